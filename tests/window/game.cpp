/*
 * Runs the real game from a script. This code defines the platform's clock functions itself, so
 * that reading the time after a frame hands control to the next step. Steps only queue input on
 * the window; the game's own event processing delivers it, in the order posted. While no frames
 * run, a timer in Run takes over and moves the script on.
 */
#include "window/game.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtEvents>

#include "app/startup.h"
#include "platform/clock.h"

namespace {

constexpr QPoint BoardCorner{9, 9};

// Global because the free clock functions have no fixture to ask; Game's constructor resets it.
ScriptedClock scriptedClock;

// The event is made only on delivery: mouse events that exist together share one position.
template <typename Event>
void Post(QWidget& window, auto... arguments) {
    // The arguments are copied now, so moving the pointer later does not change events that are
    // still waiting.
    const auto deliver = [&window, arguments...] {
        Event event(arguments...);
        QApplication::sendEvent(window.windowHandle(), &event);
    };
    QMetaObject::invokeMethod(&window, deliver, Qt::QueuedConnection);
}

}  // namespace

// A frame reads the clock twice: as it starts, and once it has been shown.
std::uint32_t platform::GetTickCount() {
    ScriptedClock& clock = scriptedClock;
    // The first read of a pair returns the plain time, the second goes on below. InFrame is
    // flipped before a step runs, so the reads must keep coming in pairs.
    if (!std::exchange(clock.InFrame, !clock.InFrame)) return clock.Now;
    // Without scripted work a frame takes no time.
    if (!clock.Work.empty()) {
        clock.Now += clock.Work.front();
        clock.Work.pop_front();
    }
    ++clock.Frames;
    // The step runs before the time is returned, so what it posts is waiting when the frame
    // processes its events.
    clock.OnFrameShown();
    return clock.Now;
}

void platform::SleepEx(std::uint32_t milliseconds, bool alertable) {
    EXPECT_FALSE(alertable);
    scriptedClock.Sleeps.push_back(milliseconds);
    // Moving the clock on stands in for the wait; the next frame starts at the time a real sleep
    // would have ended.
    scriptedClock.Now += milliseconds;
}

Game::Game() : clock(scriptedClock) {
    clock = {};
    // These globals outlive a test and would carry its land, view and selection into the next.
    basMain::LandMap = {};
    basMain::OriginX = basMain::OriginY = 0;
    basMain::SelectionStart = basMain::SelectionEnd = NoPoint;

    // Qt reads both variables when the application is created, so they must be set before that.
    // Scale 1 makes window coordinates equal to screenshot pixels.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    application_.emplace();
    basMain::Main();
    window = QApplication::topLevelWidgets().constFirst();
}

void Game::Then(Step step) {
    steps_.push_back(std::move(step));
}

void Game::Wait(int steps) {
    while (steps-- > 0) Then([] {});
}

void Game::StartOn(Land land) {
    Then([this] { Click(); });
    // Starting play makes new land, so the map can be covered only after the first frame. The
    // cover is visible from the second on.
    Then([land] { CoverMap(CellOf(land)); });
}

void Game::Run() {
    // This timer fires on every round of event processing. Several rounds without a frame mean
    // that the game is idle or waits in its menu.
    constexpr int roundsToSettle = 5;
    int rounds = 0;
    clock.OnFrameShown = [&] {
        rounds = 0;
        TakeStep();
    };
    QTimer idle;
    QObject::connect(&idle, &QTimer::timeout, [&] {
        // Calls the hook directly, so Frames and the clock do not change. The hook sets rounds
        // back to 0, and counting starts again for the next step.
        if (++rounds == roundsToSettle) clock.OnFrameShown();
    });
    idle.start(0);
    platform::RunUntilClosed();
    EXPECT_TRUE(steps_.empty()) << "the game ended early";
}

void Game::TakeStep() {
    if (steps_.empty()) return Close();
    // Taken off the queue before it runs, so a step may itself add others.
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    step();
}

void Game::MoveTo(platform::Point onBoard) {
    pointer_ = BoardCorner + QPoint(onBoard.X, onBoard.Y);
    PostMouse(QEvent::MouseMove, Qt::NoButton);
}

void Game::Press(Qt::MouseButton button) {
    // Qt lists a pressed button among the held ones in its own press event, but no longer in its
    // release.
    buttons_.setFlag(button);
    PostMouse(QEvent::MouseButtonPress, button);
}

void Game::Release(Qt::MouseButton button) {
    buttons_.setFlag(button, false);
    PostMouse(QEvent::MouseButtonRelease, button);
}

void Game::Click(Qt::MouseButton button) {
    Press(button);
    Release(button);
}

void Game::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    Post<QKeyEvent>(*window, QEvent::KeyPress, key, modifiers);
}

void Game::KeyUp(int key) {
    Post<QKeyEvent>(*window, QEvent::KeyRelease, key, Qt::NoModifier);
}

void Game::RepeatKey(int key) {
    // Auto-repeat arrives as pairs of release and press, both flagged by the last argument.
    for (const auto type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        Post<QKeyEvent>(*window, type, key, Qt::NoModifier, "", true);
    }
}

void Game::Close() {
    Post<QCloseEvent>(*window);
}

void Game::Choose(const QString& caption) {
    QMenu* menu = OpenMenu();
    ASSERT_TRUE(menu);
    for (QAction* item : menu->actions()) {
        if (item->text() != caption) continue;
        const QPointF at = menu->actionGeometry(item).center();
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Sent directly instead of queued, so the menu has handled the click when Choose
            // returns.
            QMouseEvent event(type, at, menu->mapToGlobal(at), Qt::LeftButton, {}, {});
            QApplication::sendEvent(menu, &event);
        }
    }
}

QMenu* Game::OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// What has really been painted, without asking the window to paint.
QImage Game::Screen() const {
    return window->screen()->grabWindow(window->winId()).toImage();
}

QRgb Game::BoardPixel(platform::Point at) const {
    return Screen().pixel(BoardCorner + QPoint(at.X, at.Y));
}

std::string Game::LabelAt(QPoint corner) const {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // A hidden label still has its text. If none is found, the sentence returned below shows
        // up in the failed comparison.
        if (label->pos() == corner && label->isHidden()) return label->text().toStdString();
    }
    return "no hidden label there";
}

void Game::PostMouse(QEvent::Type type, Qt::MouseButton button) {
    const QPointF onScreen = window->mapToGlobal(pointer_);
    Post<QMouseEvent>(*window, type, pointer_, onScreen, button, buttons_, Qt::NoModifier);
}
