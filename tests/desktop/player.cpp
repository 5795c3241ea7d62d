/*
 * Turns a user's actions, given in board pixels and map cells, into events on the desktop, and
 * reads the results from screen captures. The window must have been found first, because positions
 * are worked out from its place and scale_. Waiting polls a condition and throws when it does not
 * come true in time, which fails the test with the name of what was missing.
 */
#include "desktop/player.h"

using platform::Point;

void Player::Launch(int displayScale) {
    scale_ = displayScale;
    const std::filesystem::path copy = installFolder.Path() / "quorvel";
    std::filesystem::copy_file(QUORVEL_EXECUTABLE, copy);
    std::vector<std::string> command = desktop.Environment();
    command.insert(command.end(), {"QT_SCALE_FACTOR=" + std::to_string(scale_), copy});
    game.emplace(command, workFolder.Path(), "/dev/null");
    AwaitWindow();
}

void Player::AwaitWindow() {
    Await("the window",
          [&] { return desktop.TitleOf(window = desktop.ActiveWindow()) == "Quorvel"; });
    // A window can be active before it is painted. Row 400 lies below the board, which ends at 9 +
    // 338 = 347, so play cannot draw over this pixel.
    Await("its picture", [&] {
        const platform::Rect area = desktop.AreaOf(window);
        return desktop.Capture({area.X + 40 * scale_, area.Y + 400 * scale_, 1, 1}).Row(0)[0] ==
               platform::White;
    });
}

void Player::StartPlay() {
    MoveTo(CentreOf({20, 30}));
    Click();
    // The cursor's appearance is the sign that play is running; before the click there is none to
    // wait for, hence the plain MoveTo above.
    PointAt({20, 30});
}

void Player::CloseAndExpectSuccess() {
    desktop.AskToClose(window);
    EXPECT_EQ(game->ExitStatus(), 0);
}

// The board starts 9 pixels inside the window. At scale 2 board pixel (111, 55) is 240 right of
// and 128 below the window's corner.
Point Player::OnScreen(Point onBoard) const {
    const platform::Rect area = desktop.AreaOf(window);
    return {area.X + (9 + onBoard.X) * scale_, area.Y + (9 + onBoard.Y) * scale_};
}

void Player::PointAt(MapPoint cell) {
    MoveTo(CentreOf(cell));
    Await("the cursor", [&] { return HasCursor(CentreOf(cell)); });
}

void Player::Click(MouseButton button) {
    desktop.SetButton(button, true);
    desktop.SetButton(button, false);
}

void Player::Tap(const char* key) {
    desktop.SetKey(key, true);
    desktop.SetKey(key, false);
}

Point Player::ItemOf(Tool tool) {
    AwaitMenu(true);
    const platform::Rect menu = desktop.AreaOf(desktop.OpenMenu());
    // Aims at the middle of one of three equal bands: for a menu 90 high, the values 0, 1 and 2
    // give 15, 45 and 75.
    return {menu.X + menu.Width / 2, menu.Y + menu.Height * (2 * static_cast<int>(tool) + 1) / 6};
}

void Player::Choose(Tool tool) {
    Click(MouseButton::Right);
    desktop.MoveTo(ItemOf(tool));
    Click();
    AwaitMenu(false);
}

void Player::AwaitMenu(bool open) {
    Await("the menu", [&] { return (desktop.OpenMenu() != 0) == open; });
}

platform::Surface Player::Board() const {
    const Point corner = OnScreen({0, 0});
    return desktop.Capture({corner.X, corner.Y, 768 * scale_, 338 * scale_});
}

bool Player::HasCursor(Point centre) const {
    const platform::Surface board = Board();
    const auto isRed = [&](int dx, int dy) {
        return board.Row((centre.Y + dy) * scale_)[(centre.X + dx) * scale_] == CursorRed;
    };
    return isRed(-16, 0) && isRed(0, -8) && isRed(16, 0) && isRed(0, 8);
}

// Looks at the middle of the tile, which the cursor never covers.
void Player::AwaitTile(Point centre, Point sprite) const {
    Await("a tile at " + std::to_string(centre.X) + ", " + std::to_string(centre.Y), [&] {
        const platform::Surface board = Board();
        for (int y = -2; y <= 2; ++y) {
            for (int x = -8; x < 8; ++x) {
                const auto shown = board.Row((centre.Y + y) * scale_)[(centre.X + x) * scale_];
                if (shown != Sheet().Row(sprite.Y + 7 + y)[sprite.X + 16 + x]) return false;
            }
        }
        return true;
    });
}

void Player::Await(const std::string& what, const std::function<bool()>& condition) {
    if (!Eventually(condition)) throw std::runtime_error("waited in vain for " + what);
}
