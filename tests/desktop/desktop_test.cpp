/*
 * Plays the built game in a real window on a virtual desktop and checks what the screen shows. A
 * typical test launches, starts play, chooses a tool and points at cells, waiting for visible
 * effects in between. Where the order in which the game finds its events is the point, they are
 * sent while it is frozen. The later groups cover closing in various states, a Wayland session and
 * a start without a display.
 */
#include <gmock/gmock.h>

#include "desktop/player.h"

namespace {

using platform::Point;
using platform::Surface;
using testing::ElementsAre;
using RealWindow = Player;

// In the first land of every run these cells, and those from Near to Corner, are grassland.
constexpr MapPoint Near{25, 37};
constexpr MapPoint Corner{26, 38};
constexpr MapPoint Far{35, 30};

bool AreSame(const Surface& a, const Surface& b) {
    return std::equal(a.Row(0), a.Row(a.Height()), b.Row(0));
}

TEST_F(RealWindow, PlaysAWholeGameAndLeavesNoFiles) {
    Launch();
    EXPECT_TRUE(AreSame(Board(), Surface(768, 338, platform::Black)));
    StartPlay();
    AwaitTile(MapPoint{20, 15}, sprite::Road);
    AwaitTile(Corner, sprite::Grassland);

    Choose(Tool::Commercial);
    PointAt(Near);
    desktop.SetButton(MouseButton::Left, true);
    // PointAt waits for the cursor at Corner. The release applies the rectangle that the last
    // frame left, so it must not come before the game has followed the pointer.
    PointAt(Corner);
    desktop.SetButton(MouseButton::Left, false);
    for (const MapPoint cell : {Near, {26, 37}, {25, 38}, Corner}) {
        AwaitTile(cell, sprite::Commercial);
    }
    AwaitTile(MapPoint{27, 38}, sprite::Grassland);

    // At the upper bound the map has moved down by 17 steps of 16 pixels.
    desktop.SetKey("Up", true);
    // Without the 272 pixels of scroll these two middles lie at (176, -96) and (160, -104): cell
    // (0, 15), a road cell on the map's edge, and (-1, 15), just outside it.
    AwaitTile(Point{176, 176}, sprite::Road);
    AwaitTile(Point{160, 168}, sprite::Filler);
    desktop.SetKey("Up", false);

    Tap("Escape");
    Click();
    // At the upper bound this pixel, (496, 64), belongs to cell (3, -2), which is off the map, so
    // road here means that the new play has its view back at the start.
    AwaitTile(MapPoint{20, 15}, sprite::Road);
    CloseAndExpectSuccess();
    EXPECT_THAT(installFolder.Names(), ElementsAre("quorvel"));
    EXPECT_THAT(workFolder.Names(), ElementsAre());
}

TEST_F(RealWindow, HasAFixedSizeAndNoMaximiseButton) {
    Launch();
    const std::vector<long> sizes = desktop.Property(window, "WM_NORMAL_HINTS");
    // Items 5 to 8 are the least width and height, then the greatest width and height. at(9) only
    // marks the end, and throws if the property is too short.
    EXPECT_THAT(std::vector(&sizes.at(5), &sizes.at(9)), ElementsAre(787, 463, 787, 463));
    // With bit 0 clear, the functions listed are the allowed ones.
    constexpr long all = 1, minimise = 8, maximise = 16, close = 32;
    const long functions = desktop.Property(window, "_MOTIF_WM_HINTS").at(1);
    EXPECT_EQ(functions & (all | minimise | maximise | close), minimise | close);
}

TEST_F(RealWindow, TheMenuOpensAtThePointerAndAfterItThePointerIsWhereItReallyIs) {
    Launch();
    StartPlay();
    Choose(Tool::Demolish);
    PointAt(Near);
    Click(MouseButton::Right);
    AwaitMenu(true);
    const platform::Rect menu = desktop.AreaOf(desktop.OpenMenu());
    EXPECT_EQ((Point{menu.X, menu.Y}), OnScreen(CentreOf(Near)));
    MoveTo(CentreOf(Far));
    Tap("Escape");
    // Nothing moves the pointer after Escape, so the game has to find out by itself that it went
    // to Far while the menu was open.
    Await("the cursor, with no move", [&] { return HasCursor(CentreOf(Far)); });
    Click();
    AwaitTile(Far, sprite::Wasteland);
    AwaitTile(Near, sprite::Grassland);
}

TEST_F(RealWindow, OnlyAClickOnAnItemChoosesAndNoneReachesTheBoard) {
    Launch();
    StartPlay();
    Choose(Tool::Commercial);
    PointAt(Near);

    desktop.SetButton(MouseButton::Right, true);
    const Point item = ItemOf(Tool::Demolish);
    for (int wiggle = 0; wiggle < 10; ++wiggle) desktop.MoveTo({item.X + wiggle, item.Y});
    desktop.SetButton(MouseButton::Right, false);
    MoveTo(CentreOf(Far));
    Click();
    AwaitMenu(false);

    // Two things are checked from here. Corner turning commercial shows that the release over
    // Demolish chose nothing, and Far still being grassland shows that the click outside the menu
    // only shut it.
    PointAt(Corner);
    Click();
    AwaitTile(Corner, sprite::Commercial);
    AwaitTile(Far, sprite::Grassland);
}

TEST_F(RealWindow, ADoubleClickAppliesTheToolTwice) {
    Launch();
    StartPlay();
    Choose(Tool::Demolish);
    PointAt(Far);
    Click();
    AwaitTile(Far, sprite::Wasteland);
    Choose(Tool::Residential);
    PointAt(Far);
    // Qt reports the second press of a quick pair as a double click, not as a press. It has to
    // count all the same, or the cell would stop at sand.
    Click();
    Click();
    AwaitTile(Far, sprite::Grassland);  // by way of sand
}

TEST_F(RealWindow, ADragReleasedOutsideTheWindowIsApplied) {
    Launch();
    StartPlay();
    Choose(Tool::Commercial);
    PointAt(Near);
    desktop.SetButton(MouseButton::Left, true);
    PointAt(Corner);
    MoveTo({224, 600});
    Await("the cursor to leave", [&] { return !HasCursor(CentreOf(Corner)); });
    desktop.SetButton(MouseButton::Left, false);
    // By the projection (224, 600) is the middle of cell (45, 57), below the window. A drag from
    // (25, 37) that still follows the pointer covers (27, 39), which a rectangle ending at Corner,
    // (26, 38), would miss.
    AwaitTile(MapPoint{27, 39}, sprite::Commercial);
}

TEST_F(RealWindow, MinimisingEndsADrag) {
    Launch();
    StartPlay();
    Choose(Tool::Commercial);
    PointAt(Near);
    desktop.SetButton(MouseButton::Left, true);
    PointAt(Corner);
    desktop.Minimise(window);
    Await("the window to go", [&] { return !desktop.IsShown(window); });
    // The server ends the button's grab once the window is unmapped, so the game cannot count on
    // being told of this release.
    desktop.SetButton(MouseButton::Left, false);
    desktop.Activate(window);
    AwaitTile(Near, sprite::Commercial);
}

TEST_F(RealWindow, LosingTheKeyboardStopsTheScroll) {
    Launch();
    StartPlay();
    // The game finds the key press and the loss of the keyboard together when it goes on. The
    // release comes after the other window has become active, so it goes there and the game gets
    // no key-up.
    game->WhileFrozen([&] {
        desktop.SetKey("Up", true);
        const WindowId other = desktop.OpenOtherWindow({50, 50});
        Await("the other window", [&] { return desktop.ActiveWindow() == other; });
        desktop.SetKey("Up", false);
    });
    // Each move takes a frame at least, so a stuck key would have reached the upper bound by now
    // and brought the map's rim into view.
    for (int move = 0; move < 20; ++move) PointAt(move % 2 == 0 ? Far : Near);
    EXPECT_NE(Board().Row(168)[160], Sheet().Row(7)[16]);
}

TEST_F(RealWindow, ShowsItsLastPictureWhenUncoveredOrRestored) {
    Launch();
    StartPlay();
    const Surface picture = Board();
    Tap("Escape");

    desktop.OpenOtherWindow({1900, 1150});
    Await("the cover", [&] { return !AreSame(Board(), picture); });
    desktop.Activate(window);
    Await("the uncovered picture", [&] { return AreSame(Board(), picture); });

    desktop.Minimise(window);
    Await("the window to go", [&] { return !desktop.IsShown(window); });
    desktop.Activate(window);
    Await("the restored picture", [&] { return AreSame(Board(), picture); });
}

TEST_F(RealWindow, AtDoubleScaleIsSharpAndPicksExactly) {
    Launch(2);
    StartPlay();
    AwaitTile(MapPoint{20, 15}, sprite::Road);
    const Surface board = Board();
    int blurred = 0;
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            blurred += board.Row(y)[x] != board.Row(y / 2 * 2)[x / 2 * 2];
        }
    }
    EXPECT_EQ(blurred, 0);

    // Board pixel (110, 55) is the last of its row in one diamond, and (111, 55) is in the next.
    const Point next = OnScreen({111, 55});
    // At scale 2 this is board position 110.5, which must count as 110. That is 14 right and 7
    // down in its box, where 2 * 7 < 14 fails and the pick is Left; at 111, 14 < 15 holds and it
    // is Up.
    desktop.MoveTo({next.X - 1, next.Y});
    Await("the left diamond", [&] { return HasCursor({96, 56}); });
    desktop.MoveTo(next);
    Await("the right diamond", [&] { return HasCursor({112, 48}); });
}

class Closing : public Player {
protected:
    void SetUp() override { Launch(); }
};

TEST_F(Closing, WhileIdle) {
    CloseAndExpectSuccess();
}

TEST_F(Closing, InADrag) {
    StartPlay();
    desktop.SetButton(MouseButton::Left, true);
    PointAt(Near);
    CloseAndExpectSuccess();
}

TEST_F(Closing, InANestedPlay) {
    StartPlay();
    // Play runs inside the click handler. With Escape and the click both waiting, the click can be
    // handled before the first play has returned, so a second one runs inside it and closing must
    // end both.
    game->WhileFrozen([&] {
        Tap("Escape");
        Click();
    });
    PointAt(Near);
    CloseAndExpectSuccess();
}

TEST_F(Closing, UnderTheOpenMenu) {
    StartPlay();
    Click(MouseButton::Right);
    AwaitMenu(true);
    CloseAndExpectSuccess();
}

TEST_F(Closing, WithAClickBehindIt) {
    StartPlay();
    // The request is already sent here, so only the exit is awaited. A play started by the click
    // behind it must not keep the process alive.
    game->WhileFrozen([&] {
        desktop.AskToClose(window);
        Click();
    });
    EXPECT_EQ(game->ExitStatus(), 0);
}

// No compositor answers in this Wayland session, so Qt complains if it tries one.
class WaylandSession : public Player {
protected:
    void StartWith(std::initializer_list<std::string> settings) {
        std::vector<std::string> command = desktop.Environment();
        command.insert(command.end(), settings);
        command.insert(command.end(), {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0",
                                       QUORVEL_EXECUTABLE});
        game.emplace(command, workFolder.Path(), output);
    }

    std::filesystem::path output = workFolder.Path() / "output";
};

TEST_F(WaylandSession, StartsSilentlyOnX11) {
    StartWith({});
    // The window is looked for on the X server, so finding it proves which platform was used.
    AwaitWindow();
    CloseAndExpectSuccess();
    EXPECT_EQ(ContentsOf(output), "");
}

TEST_F(WaylandSession, TheUsersChoiceOfPlatformHoldsEvenIfItFails) {
    StartWith({"QT_QPA_PLATFORM=wayland"});
    EXPECT_EQ(game->ExitStatus(), 1);
    EXPECT_THAT(ContentsOf(output), testing::MatchesRegex("quorvel: no display[^\n]*\n"));
}

TEST(NoDisplay, IsSaidInOneLine) {
    const TemporaryFolder folder;
    for (const char* setting : {"NO_DISPLAY=1", "DISPLAY=:65000"}) {
        Process game({setting, QUORVEL_EXECUTABLE}, folder.Path(), folder.Path() / "output");
        EXPECT_EQ(game.ExitStatus(), 1);
        EXPECT_THAT(ContentsOf(folder.Path() / "output"),
                    testing::MatchesRegex("quorvel: no display[^\n]*\n"));
    }
}

}  // namespace
