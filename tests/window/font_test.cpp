/*
 * Checks that CreateGothicFont fills in the caller's LOGFONTA and makes a matching Qt font. The
 * fixture supplies the running application that Qt needs for fonts; the last test goes without it
 * on purpose.
 */
#include <QFontMetricsF>

#include "platform/code_page.h"
#include "render/gothic_font.h"
#include "window/game.h"

namespace {

using namespace std::string_literals;
using namespace platform;

class Font : public Game {
    void TearDown() override { AnsiCodePage = CodePage::Utf8; }
};

TEST_F(Font, FillsTheRecordAndKeepsWhatIsTheCallers) {
    const std::pair<CodePage, std::string> cases[] = {
        {CodePage::Japanese, "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E\0"s},
        {CodePage::Western, "?? ????\0"s},
        {CodePage::Utf8, "ＭＳ ゴシック\0"s},
    };
    for (const auto& [page, face] : cases) {
        AnsiCodePage = page;
        LOGFONTA record{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, {}};
        // The filler shows how far the name is written: the Japanese one takes 13 bytes and a
        // null, so 18 of the 32 bytes must still be x.
        record.lfFaceName.fill('x');
        EXPECT_NE(basMain::CreateGothicFont(record, 0), NoFont);

        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, name] = record;
        // The four 9s that remain are weight, italic, underline and strike-out, which the caller
        // chooses. Height, width and the rest are overwritten.
        EXPECT_EQ((std::vector<int>{a, b, c, d, e, f, g, h, i, j, k, l, m}),
                  (std::vector<int>{18, 8, 0, 0, 9, 9, 9, 9, 1, 0, 0, 0, 0}));
        EXPECT_EQ(std::string(name.begin(), name.end()), face + std::string(32 - face.size(), 'x'));
    }
}

TEST_F(Font, EachCallMakesARealFontOfThatSizeAndStyle) {
    AnsiCodePage = CodePage::Japanese;
    LOGFONTA record{};
    // This pointer is read again after the second call, so making another font must not move or
    // replace the first.
    const QFont* plain = FindFont(basMain::CreateGothicFont(record, 0));
    record.lfWeight = 700;
    record.lfItalic = record.lfUnderline = record.lfStrikeOut = 1;
    const QFont* fancy = FindFont(basMain::CreateGothicFont(record, 0));
    ASSERT_TRUE(plain && fancy);

    EXPECT_EQ(plain->family().toStdString(), "ＭＳ ゴシック");
    // Font metrics vary a little with the rasteriser, hence the tolerances around 18 and 8 pixels.
    EXPECT_NEAR(QFontMetricsF(*plain).height(), 18, 1);
    EXPECT_NEAR(QFontMetricsF(*plain).horizontalAdvance(u'x'), 8, 0.5);
    EXPECT_FALSE(plain->bold() || plain->italic() || plain->underline() || plain->strikeOut());
    EXPECT_TRUE(fancy->bold() && fancy->italic() && fancy->underline() && fancy->strikeOut());
}

// A plain TEST creates no application, so no font can be made, yet the record must be filled
// before the call gives up.
TEST(FontWithoutDesktop, FailsButStillFillsTheRecord) {
    LOGFONTA record{};
    EXPECT_EQ(basMain::CreateGothicFont(record, 0), NoFont);
    EXPECT_EQ(record.lfHeight, 18);
}

}  // namespace
