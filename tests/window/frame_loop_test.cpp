/*
 * Checks the loop that plays the game: its timing, scrolling, starting, stopping and painting.
 * Each step runs when a frame has been shown, and the input it posts is handled before the next
 * frame. That makes frame counts exact: a script knows in which frame an event takes effect. Once
 * the steps run out, the window is closed.
 */
#include <gmock/gmock.h>

#include <QEvent>

#include "window/game.h"

namespace {

using FrameLoop = Game;
using basMain::LandMap;
using basMain::ViewOrigin;
using testing::ElementsAre;

TEST_F(FrameLoop, SleepsWhatIsLeftOfFiftyMillisecondsAcrossTheWrapAround) {
    // Frame 1 takes no time and sleeps 50, which leaves the clock 5 below its maximum. Frame 2
    // then takes 10 and wraps to 4; only an unsigned difference still gives 10 and a sleep of 40.
    // Frames of 50 or 500 do not sleep at all.
    clock.Now = 0xFFFF'FFFF - 55;
    clock.Work = {0, 10, 49, 50, 500, 1};
    Then([&] { Click(); });
    Wait(5);
    Run();
    EXPECT_EQ(clock.Frames, 6);
    EXPECT_THAT(clock.Sleeps, ElementsAre(50, 40, 1, 49));
}

TEST_F(FrameLoop, EachArrowScrollsAStepAFrameUpToItsBound) {
    const std::tuple<int, MapPoint, int> arrows[] = {{Qt::Key_Up, {-1, -1}, 17},
                                                     {Qt::Key_Right, {1, -1}, 22},
                                                     {Qt::Key_Down, {1, 1}, 30},
                                                     {Qt::Key_Left, {-1, 1}, 20}};
    for (const auto& [key, by, mostSteps] : arrows) {
        // Held since before the click, so even the first frame scrolls.
        Then([this, held = key] {
            KeyDown(held, Qt::ShiftModifier);
            Click();
        });
        // Two frames more than the arrow has steps show that the view stays at its bound.
        for (int frame = 1; frame <= mostSteps + 2; ++frame) {
            const int taken = std::min(frame, mostSteps);
            const MapPoint expected{by.X * taken, 26 + by.Y * taken};
            Then([=] { EXPECT_EQ(ViewOrigin(), expected); });
        }
        // The arrow is not released. The next round starts a new play, which must begin at (0, 26)
        // again.
        Then([&] { KeyDown(Qt::Key_Escape); });
    }
    Run();
}

TEST_F(FrameLoop, OnlyARealReleaseStopsTheScrollButThatOfAnyKey) {
    StartOn(Land::Sand);
    Then([&] {
        // Down replaces Left as the key that scrolls; the two do not add up.
        KeyDown(Qt::Key_Left);
        KeyDown(Qt::Key_Down);
    });
    Then([&] { RepeatKey(Qt::Key_Down); });
    Then([&] { KeyDown(Qt::Key_Percent); });  // Qt's code for it is ours for the left arrow
    Then([&] { RepeatKey(Qt::Key_Percent); });
    Then([&] { KeyUp(Qt::Key_Percent); });
    Wait(1);
    Then([&] {
        // Four frames scrolled, from (0, 26) to (4, 30), before the release of the other key
        // stopped the view.
        EXPECT_EQ(ViewOrigin(), (MapPoint{4, 30}));
        RepeatKey(Qt::Key_Down);
    });
    Run();
    EXPECT_EQ(ViewOrigin(), (MapPoint{5, 31})) << "the arrow that is still held scrolls again";
}

TEST_F(FrameLoop, EscStopsPlayAndOnlyThenAClickMakesNewLand) {
    LandGrid first;
    Then([&] { Click(); });
    Then([&] {
        first = LandMap;
        MoveTo(CentreOf({20, 15}));
        Click();
        // This scrolls the view, so that the last step can tell that a new play resets it to (0,
        // 26).
        KeyDown(Qt::Key_Down);
    });
    Then([&] {
        KeyDown(Qt::Key_Escape);
        KeyUp(Qt::Key_Escape);
    });
    Then([&] {
        EXPECT_EQ(clock.Frames, 2);
        EXPECT_TRUE(LandMap == first) << "a click on the road; in play";
        EXPECT_EQ(BoardPixel({496, 56}), CursorRed) << "the cursor stays";
        Click();
    });
    Then([&] {
        EXPECT_FALSE(LandMap == first);
        EXPECT_EQ(ViewOrigin(), (MapPoint{0, 26}));
    });
    Run();
}

TEST_F(FrameLoop, OneEscEndsANestedPlayAndTheOneAroundIt) {
    StartOn(Land::Sand);
    Then([&] {
        // Both events are handled after the same frame, so the click starts a second play before
        // the first loop has returned.
        KeyDown(Qt::Key_Escape);
        Click();
    });
    Then([&] {
        EXPECT_EQ(LandMap(0, 0), CellOf(Land::Forest));
        KeyDown(Qt::Key_Escape);
    });
    Wait(1);
    Run();
    // Two frames of the outer play and one of the inner. A fourth would mean that the outer loop
    // went on after the inner had ended.
    EXPECT_EQ(clock.Frames, 3);
}

TEST_F(FrameLoop, AClickBehindTheCloseStartsNothing) {
    StartOn(Land::Sand);
    Then([&] {
        // The close ends play, and a click while nothing is played normally starts it.
        Close();
        Click();
    });
    Run();
    EXPECT_EQ(clock.Frames, 2);
}

TEST_F(FrameLoop, NorDoesOneThatWasWaitingBeforeIt) {
    StartOn(Land::Sand);
    Then([&] {
        Click();
        Close();
    });
    Run();
    EXPECT_EQ(clock.Frames, 2);
}

TEST_F(FrameLoop, StartsOnlyOnALeftPressAndReleaseOnTheBoard) {
    Then([&] { Click(Qt::MiddleButton); });
    Then([&] {
        MoveTo({0, 0});
        Press();
        MoveTo({-1, 0});
        Release();
    });
    Then([&] {
        // The board is 768 by 338 pixels, so x = 768 is just outside and (767, 337) is its last
        // pixel.
        MoveTo({768, 337});
        Press();
        MoveTo({767, 337});
        Release();
    });
    Then([&] {
        MoveTo({40, 400});
        Click();
    });
    Then([&] {
        EXPECT_EQ(clock.Frames, 0);
        MoveTo({767, 337});
        Click();
    });
    Run();
    EXPECT_EQ(clock.Frames, 1);
}

struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        Paints += event->type() == QEvent::Paint;
        // Returning false passes the event on, so the board still paints itself.
        return false;
    }
    int Paints = 0;
};

TEST_F(FrameLoop, PaintsTheBoardOnceAFrame) {
    PaintCounter counter;
    StartOn(Land::Sand);
    Then([&] { window->findChild<QWidget*>()->installEventFilter(&counter); });
    for (int x = 0; x < 9; ++x) Then([this, x] { MoveTo({x * 40, 100}); });
    // The filter is installed once frame 2 has been shown, so it sees frames 3 to 12. The nine
    // moves in between must not add paints of their own.
    Then([&] { EXPECT_EQ(counter.Paints, 10); });
    Run();
}

}  // namespace
