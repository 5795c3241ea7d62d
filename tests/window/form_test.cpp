/*
 * Checks what the window shows at start-up, under the pointer and in its menu. The steps post
 * input and look at the painted pixels or hidden labels one step later, when the game has dealt
 * with it. Colours are compared with the tile sheet or the window's palette.
 */
#include <gmock/gmock.h>

#include <QIcon>
#include <filesystem>

#include "window/game.h"

namespace {

using Form = Game;
using testing::ElementsAre;

// QRect's right and bottom are the last pixels inside it, so both loops include them.
int Count(const QImage& image, QRect area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == colour;
    }
    return count;
}

TEST_F(Form, StartUpFindsItsFilesBesideTheExecutable) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().u16string();
    // The separator is a backslash even though the folder itself is a Linux path.
    EXPECT_EQ(basMain::SettingsFilePath, folder + u"\\zarnip.ini");
    EXPECT_EQ(basMain::DataFilePath, folder + u"\\zarnip.dat");
}

TEST_F(Form, OpensIdleWithABlackBoardAndAnEmptyPreview) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_THAT(window->windowIcon().availableSizes(),
                ElementsAre(QSize(16, 16), QSize(32, 32), QSize(48, 48)));
    EXPECT_EQ(MouseInfo(), "Label1");
    Then([&] {
        const QImage screen = Screen();
        ASSERT_EQ(screen.size(), QSize(787, 463));
        const QRgb background = window->palette().base().color().rgb();
        EXPECT_EQ(Count(screen, {9, 9, 768, 338}, platform::Black), 768 * 338);
        EXPECT_EQ(Count(screen, {9, 361, 79, 87}, background), 79 * 87);
        // Counting over the whole window as well shows that the background colour appears nowhere
        // but in the preview.
        EXPECT_EQ(Count(screen, screen.rect(), background), 79 * 87);
    });
    Run();
    EXPECT_EQ(clock.Frames, 0);
}

TEST_F(Form, TheCursorIsAThinClosedDiamondThatLeavesNoTrail) {
    const auto red = [&](QRect area) { return Count(Screen(), area, CursorRed); };
    Then([&] { Click(); });
    Then([&] {
        EXPECT_EQ(red(window->rect()), 0) << "hidden until the first frame is over";
        MoveTo({100, 60});
    });
    Then([&] {
        for (const auto corner : {platform::Point{80, 56}, {96, 48}, {112, 56}, {96, 64}}) {
            EXPECT_EQ(BoardPixel(corner), CursorRed);
        }
        // Each of the four sides has 16 pixels. A larger count would mean a thicker line or
        // remains of an earlier cursor.
        EXPECT_EQ(red(window->rect()), 4 * 16);
        EXPECT_EQ(LabelAt({96, 360}), "(100,60)3,4\r\n(3,6)Left\r\n(7,27)");
        MoveTo({0, 0});
    });
    Then([&] {
        EXPECT_EQ(BoardPixel({16, 8}), CursorRed);
        // With its right corner at (16, 8), the visible half fits into the 17 by 17 pixels at the
        // board's corner. Equal counts prove that the diamond drawn before has gone.
        EXPECT_EQ(red(window->rect()), red({9, 9, 17, 17})) << "cut off at the board's edge";
    });
    Run();
}

TEST_F(Form, ThePreviewShowsOnlyTheCellUnderThePointer) {
    // The preview's top left corner is at (9, 361) in the window.
    const auto preview = [&](int x, int y) { return Screen().pixel(9 + x, 361 + y); };
    StartOn(Land::Forest);
    Then([&] {
        EXPECT_EQ(preview(16, 22), Sheet().Row(15 + 22)[32 + 16]);
        basMain::LandMap(7, 27) = CellOf(Land::Sand);
        MoveTo(CentreOf({7, 27}));
    });
    Then([&] {
        EXPECT_EQ(preview(16, 7), Sheet().Row(7)[192 + 16]);
        // Forest had a pixel here but sand does not, so the old picture must be wiped before the
        // new one is drawn.
        EXPECT_EQ(preview(16, 22), window->palette().base().color().rgb());
    });
    Run();
}

TEST_F(Form, TheMenuShowsThreeToolsInGlyphs) {
    Then([&] { Click(Qt::RightButton); });
    Then([&] {
        ASSERT_TRUE(OpenMenu());
        QStringList shown;
        for (const QAction* item : OpenMenu()->actions()) {
            // Hidden items are skipped and a separator becomes a bar, so the joined text gives the
            // order in which the user sees them.
            if (item->isVisible()) shown += item->isSeparator() ? "|" : item->text();
        }
        EXPECT_EQ(shown.join("/").toStdString(), "開拓（宅地）/整地（商業地）/|/取り壊し");
        for (const QChar letter : shown.join("")) {
            EXPECT_TRUE(OpenMenu()->fontMetrics().inFont(letter));
        }
    });
    Run();
}

}  // namespace
