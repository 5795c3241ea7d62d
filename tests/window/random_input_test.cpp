/*
 * Feeds the game a long stream of random mouse and key events and checks after each step that its
 * global state still makes sense. Steps check first and then post four more events, so each check
 * sees the result of the events before it. Counters make sure that the run reached play,
 * selections and the menu.
 */
#include <array>
#include <random>

#include "window/game.h"

namespace {

class RandomInput : public Game {
protected:
    int Between(int least, int most) {
        // Both bounds can occur. Plain modulo gives the same numbers with any standard library,
        // which its distributions do not promise.
        return least + static_cast<int>(random_() % static_cast<unsigned>(most - least + 1));
    }

    auto OneOf(const auto& choices) { return choices[random_() % choices.size()]; }

    void DoAnything() {
        static constexpr std::array keys = {Qt::Key_Left, Qt::Key_Up,     Qt::Key_Right,
                                            Qt::Key_Down, Qt::Key_Escape, Qt::Key_Return,
                                            Qt::Key_Shift};
        static constexpr std::array buttons = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                               Qt::RightButton, Qt::MiddleButton};
        // clang-format off
        switch (Between(0, 5)) {
            case 0:  return Press(OneOf(buttons));
            case 1:  return Release(OneOf(buttons));
            case 2:  return KeyDown(OneOf(keys));
            case 3:  return KeyUp(OneOf(keys));
            // Cases 4 and 5 both move, a third of all events. The ranges reach beyond the 768 by
            // 338 board on every side.
            default: return MoveTo({Between(-100, 900), Between(-100, 450)});
        }
        // clang-format on
    }

private:
    // The fixed seed repeats the same events in each run, so a failure can be reproduced.
    std::mt19937 random_{2026};
};

void ExpectSoundState() {
    using namespace basMain;
    // A selection has either both ends or neither.
    const bool none = SelectionStart == NoPoint && SelectionEnd == NoPoint;
    EXPECT_TRUE(none || (WholeMap.Contains(SelectionStart) && WholeMap.Contains(SelectionEnd)));
    // The limits are where scrolling from (0, 26) ends: 17 steps up give (-17, 9) with the sum -8,
    // and 22 to the right give (22, 4) with the difference 18.
    EXPECT_TRUE(OriginX + OriginY >= -8 && OriginX + OriginY <= 86);
    EXPECT_TRUE(OriginX - OriginY >= -66 && OriginX - OriginY <= 18);
}

TEST_F(RandomInput, TenThousandEventsKeepTheSelectionSound) {
    int selections = 0;
    int menus = 0;
    const Step step = [&] {
        ExpectSoundState();
        // A menu must never be open over a selection.
        EXPECT_FALSE(OpenMenu() && basMain::HasSelection());
        selections += basMain::HasSelection();
        menus += OpenMenu() != nullptr;
        for (int event = 0; event < 4; ++event) DoAnything();
    };
    // 2500 rounds of four events make the ten thousand; the copies of the step share the counters
    // by reference.
    for (int round = 0; round < 2500; ++round) Then(step);
    Run();
    // The run is only worth something if it went everywhere.
    EXPECT_GT(clock.Frames, 100);
    EXPECT_GT(selections, 100);
    EXPECT_GT(menus, 20);
}

}  // namespace
