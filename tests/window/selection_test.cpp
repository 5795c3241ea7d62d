/*
 * Checks how a rectangle of land is selected by dragging and changed by the current tool, and how
 * the menu, Esc and loss of the keyboard interfere. Most tests cover the map with sand, which the
 * first tool turns into grassland, so the cells that changed show what was selected. Presses and
 * moves posted together are handled after the same frame; where they are split over steps, the
 * frame between them matters.
 */
#include "window/game.h"

namespace {

using basMain::LandMap;
using basMain::SelectionEnd;
using basMain::SelectionStart;

class Selection : public Game {
protected:
    // Whether `land` covers exactly this rectangle, and no other cell.
    static bool Covers(Land land, MapPoint first, MapPoint last) {
        // Runs to 64, one beyond the last cell of the map, so that a change spilling over the rim
        // is noticed.
        for (int x = 0; x <= 64; ++x) {
            for (int y = 0; y <= 64; ++y) {
                const bool inside = x >= first.X && x <= last.X && y >= first.Y && y <= last.Y;
                // Compares both ways: a cell inside that differs fails just like one outside that
                // matches.
                if ((LandMap(x, y) == CellOf(land)) != inside) return false;
            }
        }
        return true;
    }

    bool ShowsInvertedSand(MapPoint cell) const {
        const auto [x, y] = CentreOf(cell);
        // The exclusive or flips red, green and blue but leaves alpha as it is.
        return BoardPixel({x, y - 3}) == (Sheet().Row(4)[192 + 16] ^ 0xFFFFFF);
    }

    void PressOn(MapPoint cell) {
        // A press is posted at the last pointer position, so the move has to come first.
        MoveTo(CentreOf(cell));
        Press();
    }
    void ClickOn(MapPoint cell) {
        MoveTo(CentreOf(cell));
        Click();
    }
    void AskForMenu() { Click(Qt::RightButton); }
};

TEST_F(Selection, TrailsTheCursorAndIsAppliedAsTheLastFrameLeftIt) {
    StartOn(Land::Sand);
    Then([&] {
        PressOn({20, 25});
        MoveTo(CentreOf({17, 27}));
    });
    Then([&] {
        // The pointer is already on (17, 27), but the first frame of a drag still shows only its
        // anchor.
        EXPECT_EQ(MouseInfo(), "move(20,25)-(20,25)");
        EXPECT_TRUE(ShowsInvertedSand({20, 25}));
        EXPECT_FALSE(ShowsInvertedSand({17, 27}));
    });
    Then([&] {
        EXPECT_EQ(MouseInfo(), "move2(20,25)-(17,27)");
        EXPECT_TRUE(ShowsInvertedSand({17, 27}));
        // The release follows before another frame, so (30, 30) never becomes the end of the
        // selection.
        MoveTo(CentreOf({30, 30}));
        Release();
    });
    Run();
    // The drag went left and down; its corners are sorted to x from 17 to 20 and y from 25 to 27.
    EXPECT_TRUE(Covers(Land::Grassland, {17, 25}, {20, 27}));
    EXPECT_EQ(SelectionStart, NoPoint);
    EXPECT_EQ(SelectionEnd, NoPoint);
}

TEST_F(Selection, StopsAtTheRimWhenDraggedOutOfTheWindow) {
    StartOn(Land::Sand);
    Then([&] {
        PressOn({20, 25});
        MoveTo(CentreOf({90, -30}));
    });
    Then([&] {
        // The label names the real cell under the pointer, while the selection is held at (63, 0).
        EXPECT_TRUE(LabelAt({96, 360}).ends_with("(90,-30)"));
        EXPECT_EQ(Screen().pixel(9 + 16, 361 + 7), Sheet().Row(7)[192 + 16]) << "not filler";
        Release();
    });
    Wait(1);
    Run();
    EXPECT_TRUE(Covers(Land::Grassland, {20, 0}, {63, 25}));
}

TEST_F(Selection, AnchorsOnlyOnTheMap) {
    const std::pair<MapPoint, bool> cases[] = {{{0, 0}, true},   {{63, 63}, true},
                                               {{-1, 9}, false}, {{9, -1}, false},
                                               {{64, 9}, false}, {{9, 64}, false}};
    StartOn(Land::Sand);
    // The steps run only inside Run, after this loop, so they refer to the entries of `cases`,
    // which live until the test ends.
    for (const auto& test : cases) {
        Then([&] {
            // Board point (96, 56) lies 7 cells in x and 1 in y from the origin. For cell (0, 0)
            // the origin is therefore (-7, -1).
            basMain::OriginX = test.first.X - 7;
            basMain::OriginY = test.first.Y - 1;
            MoveTo({96, 56});
            Press();
        });
        Then([&] {
            EXPECT_EQ(SelectionStart, test.second ? test.first : NoPoint);
            // Ends the selection, so that the next case does not find the old one.
            Release();
        });
    }
    Run();
}

TEST_F(Selection, ARightPressCancelsItAndOtherButtonsDoNothing) {
    StartOn(Land::Sand);
    Then([&] {
        PressOn({20, 25});
        Click(Qt::MiddleButton);
        Click(Qt::BackButton);
    });
    Then([&] {
        EXPECT_EQ(SelectionStart, (MapPoint{20, 25}));
        Click(Qt::RightButton);
    });
    Then([&] {
        // In a drag the right press only cancels; it must not open the menu too, and the left
        // release that follows must change nothing.
        EXPECT_FALSE(OpenMenu());
        Release();
    });
    Wait(1);
    Run();
    EXPECT_TRUE(Covers(Land::Sand, {0, 0}, {63, 63}));
}

TEST_F(Selection, EscInADragLeavesTheRectangleForTheRelease) {
    StartOn(Land::Sand);
    Then([&] {
        PressOn({20, 25});
        MoveTo(CentreOf({22, 26}));
    });
    Then([&] { KeyDown(Qt::Key_Escape); });
    Then([&] {
        // Off the board, so the rectangle cannot come from where the button is released.
        MoveTo({-50, 100});
        Release();
    });
    Wait(1);
    Run();
    EXPECT_TRUE(Covers(Land::Grassland, {20, 25}, {22, 26}));
}

// Qt's offscreen platform goes by the rule for Wayland. Hiding stands in for a compositor that is
// late with a frame: both make the window "not exposed" and leave it the keyboard.
TEST_F(Selection, OutlastsALateFrameButNotTheLossOfTheKeyboard) {
    QWidget other;
    StartOn(Land::Sand);
    Then([&] {
        PressOn({20, 25});
        MoveTo(CentreOf({22, 26}));
    });
    Then([&] { window->hide(); });
    Then([&] {
        // The drag has neither ended nor been applied while the window is hidden.
        EXPECT_TRUE(Covers(Land::Sand, {0, 0}, {63, 63}));
        other.show();
    });
    Then([&] { EXPECT_EQ(SelectionStart, NoPoint); });
    Run();
    // Losing the keyboard ends the drag like a release: the rectangle is applied, not dropped.
    EXPECT_TRUE(Covers(Land::Grassland, {20, 25}, {22, 26}));
}

TEST_F(Selection, UsesTheToolFromTheMenuUntilPlayStartsAgain) {
    // Each use builds on the one before: grassland becomes commercial land, that becomes grassland
    // again, and demolition leaves wasteland.
    const std::pair<QString, Land> uses[] = {{"整地（商業地）", Land::Commercial},
                                             {"開拓（宅地）", Land::Grassland},
                                             {"取り壊し", Land::Wasteland}};
    StartOn(Land::Grassland);
    for (const auto& use : uses) {
        Then([&] { AskForMenu(); });
        Then([&] { Choose(use.first); });
        Then([&] { ClickOn({20, 25}); });
        Then([&] { EXPECT_EQ(LandMap(20, 25), CellOf(use.second)); });
    }
    Then([&] { KeyDown(Qt::Key_Escape); });
    StartOn(Land::Commercial);
    Then([&] { Click(); });
    Run();
    // The new play is back to the first tool, which turns commercial land into grassland.
    EXPECT_EQ(LandMap(20, 25), CellOf(Land::Grassland));
}

TEST_F(Selection, TheMenuHoldsPlayAndTakesTheKeys) {
    StartOn(Land::Sand);
    Then([&] {
        KeyDown(Qt::Key_Down);
        AskForMenu();
    });
    // The menu gets this release, not the board. The view must still not scroll once the menu has
    // closed.
    Then([&] { KeyUp(Qt::Key_Down); });
    Then([&] {
        EXPECT_EQ(clock.Frames, 2);
        KeyDown(Qt::Key_Escape);
    });
    Then([&] { RepeatKey(Qt::Key_Escape); });
    Run();
    // Two frames before the menu and two after it. Had the repeated Esc reached play, it would
    // have stopped after the third.
    EXPECT_EQ(clock.Frames, 4) << "Esc closed only the menu, even though it was held";
    EXPECT_EQ(basMain::ViewOrigin(), (MapPoint{0, 26}));
}

TEST_F(Selection, AfterTheMenuAClickCountsWhereItHappens) {
    StartOn(Land::Sand);
    Then([&] { Press(Qt::RightButton); });
    Then([&] {
        // The menu opened on the press alone, so the pointer moves and the button is released
        // while it is up.
        MoveTo({40, 400});
        Release(Qt::RightButton);
        KeyDown(Qt::Key_Escape);
    });
    Then([&] { Click(); });  // off the board
    Then([&] {
        MoveTo(CentreOf({30, 30}));
        AskForMenu();
    });
    Then([&] {
        // Moved while the menu is open. The click after it must hit (20, 25), not (30, 30), where
        // the menu was asked for.
        MoveTo(CentreOf({20, 25}));
        KeyDown(Qt::Key_Escape);
    });
    Then([&] { Click(); });
    Wait(1);
    Run();
    EXPECT_TRUE(Covers(Land::Grassland, {20, 25}, {20, 25}));
}

TEST_F(Selection, InputThatWaitedBehindTheRightPressOnlyClosesTheMenu) {
    StartOn(Land::Sand);
    Then([&] {
        AskForMenu();
        // Already queued when the menu opens, so the menu receives it and closes; play goes on.
        KeyDown(Qt::Key_Escape);
    });
    Then([&] {
        AskForMenu();
        // This click is used up closing the second menu and must not select a cell, so the map
        // stays all sand.
        ClickOn({20, 25});
    });
    Then([&] { EXPECT_EQ(clock.Frames, 4); });
    Run();
    EXPECT_TRUE(Covers(Land::Sand, {0, 0}, {63, 63}));
}

}  // namespace
