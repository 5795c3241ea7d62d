#include "platform/toolkit/event_queue.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>

namespace platform {
namespace {

void Collect(QEventLoop::ProcessEventsFlag mode) {
    QCoreApplication::processEvents(mode);
    // Left to itself, Qt frees its discarded objects only inside its own main loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void EventQueue::Post(std::function<void()> event) {
    if (closed_) return;
    waiting_.push_back(std::move(event));
    Wake();
}

void EventQueue::HandlePending() {
    Collect(QEventLoop::AllEvents);
    while (!waiting_.empty()) HandleNext();
}

void EventQueue::HandleWhile(const std::function<bool()>& condition) {
    while (!closed_ && condition()) {
        if (waiting_.empty()) {
            Collect(QEventLoop::WaitForMoreEvents);
        } else {
            HandleNext();
        }
    }
}

void EventQueue::Wake() {
    QAbstractEventDispatcher::instance()->wakeUp();
}

void EventQueue::Close() {
    closed_ = true;
    waiting_.clear();
    Wake();
}

void EventQueue::HandleNext() {
    // Taken out first, since its handler may go on to handle the events behind it.
    const std::function<void()> event = std::move(waiting_.front());
    waiting_.pop_front();
    event();
}

}  // namespace platform
