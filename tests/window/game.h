#pragma once

#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QMenu>
#include <deque>
#include <functional>

#include "app/state.h"
#include "common.h"
#include "platform/toolkit/application.h"

using Step = std::function<void()>;

// What the game's clock says and what it was asked for. Nothing really waits.
struct ScriptedClock {
    std::uint32_t Now = 0;
    std::deque<std::uint32_t> Work;  // how long each of the coming frames takes
    std::vector<std::uint32_t> Sleeps;
    int Frames = 0;
    bool InFrame = false;
    Step OnFrameShown;
};

// Starts the real game off screen. Input is posted to its window and waits there until the game
// processes events.
class Game : public testing::Test {
protected:
    Game();

    // Adds a step to the script. It is taken once a frame has been shown, before that frame's
    // events; or, if no frame is running, once the game has nothing left to do. So a step sees the
    // effect of the one before it.
    void Then(Step step);
    void Wait(int steps);
    // Two steps that start play and cover the map with `land`.
    void StartOn(Land land);
    // Plays the script, closes the window and returns when the game has ended.
    void Run();

    void MoveTo(platform::Point onBoard);
    void Press(Qt::MouseButton button = Qt::LeftButton);
    void Release(Qt::MouseButton button = Qt::LeftButton);
    void Click(Qt::MouseButton button = Qt::LeftButton);
    void KeyDown(int key, Qt::KeyboardModifiers modifiers = {});
    void KeyUp(int key);
    // What the desktop sends while a key is held.
    void RepeatKey(int key);
    void Close();
    // Clicks an item of the open menu.
    static void Choose(const QString& caption);

    static QMenu* OpenMenu();
    QImage Screen() const;
    QRgb BoardPixel(platform::Point at) const;
    std::string LabelAt(QPoint corner) const;
    std::string MouseInfo() const { return LabelAt({336, 424}); }

    ScriptedClock& clock;
    QWidget* window = nullptr;

private:
    void TakeStep();
    void PostMouse(QEvent::Type type, Qt::MouseButton button);

    std::optional<platform::Application> application_;
    std::deque<Step> steps_;
    QPoint pointer_{300, 200};
    Qt::MouseButtons buttons_;
};
