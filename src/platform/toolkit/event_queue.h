#pragma once

#include <deque>
#include <functional>

namespace platform {

// Holds input until Qt has finished delivering it, and then runs the handlers in order. A handler
// may thus run a loop of its own, even a whole game, without leaving Qt in the middle of a click.
class EventQueue {
public:
    void Post(std::function<void()> event);

    // Handles all that is pending, without waiting for more.
    void HandlePending();
    // Handles events, sleeping between them, while `condition` holds and the queue is not closed.
    void HandleWhile(const std::function<bool()>& condition);
    // Makes a sleeping HandleWhile test its condition again.
    static void Wake();

    // Drops what is waiting, and whatever is posted later.
    void Close();

private:
    void HandleNext();

    std::deque<std::function<void()>> waiting_;
    bool closed_ = false;
};

}  // namespace platform
