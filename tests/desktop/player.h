#pragma once

#include <gtest/gtest.h>

#include "common.h"
#include "desktop/desktop.h"

// Where the flat tiles lie in the sprite sheet.
namespace sprite {
inline constexpr platform::Point Filler{0, 0};
inline constexpr platform::Point Grassland{32, 0};
inline constexpr platform::Point Wasteland{128, 0};
inline constexpr platform::Point Commercial{160, 0};
inline constexpr platform::Point Road{288, 40};
}  // namespace sprite

// Plays a lone copy of the real executable. Positions are board pixels. Whatever waits for the game
// throws if it waits in vain.
class Player : public testing::Test {
protected:
    enum class Tool { Residential, Commercial, Demolish };

    void Launch(int displayScale = 1);
    void AwaitWindow();
    void StartPlay();
    void CloseAndExpectSuccess();

    platform::Point OnScreen(platform::Point onBoard) const;
    void MoveTo(platform::Point onBoard) { desktop.MoveTo(OnScreen(onBoard)); }
    // Also waits for the cursor to arrive, which shows that play runs and has caught up.
    void PointAt(MapPoint cell);
    void Click(MouseButton button = MouseButton::Left);
    void Tap(const char* key);
    platform::Point ItemOf(Tool tool);
    void Choose(Tool tool);
    void AwaitMenu(bool open);

    platform::Surface Board() const;
    bool HasCursor(platform::Point centre) const;
    void AwaitTile(platform::Point centre, platform::Point sprite) const;
    void AwaitTile(MapPoint cell, platform::Point sprite) const {
        AwaitTile(CentreOf(cell), sprite);
    }
    static void Await(const std::string& what, const std::function<bool()>& condition);

    Desktop desktop;
    TemporaryFolder installFolder;
    TemporaryFolder workFolder;
    std::optional<Process> game;
    WindowId window = 0;

private:
    int scale_ = 1;
};
