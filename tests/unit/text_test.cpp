/*
 * Checks the string helpers, the swap and the conversion between UTF-16 and the ANSI code pages.
 * The conversions read the page from a global, which the tests set before each call.
 */
#include "support/text.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "support/path.h"
#include "support/swap.h"

namespace {

using namespace std::string_literals;
using platform::CodePage;

TEST(Text, AFolderEndsInExactlyOneBackslash) {
    EXPECT_EQ(basFunc::AddPathSeparator(u"C:\\"), u"C:\\");
    EXPECT_EQ(basFunc::AddPathSeparator(u"C:\\game"), u"C:\\game\\");
    // A slash does not count as a separator, and an empty path still gets its backslash.
    EXPECT_EQ(basFunc::AddPathSeparator(u"/"), u"/\\");
    EXPECT_EQ(basFunc::AddPathSeparator(u""), u"\\");
}

TEST(Text, IsCutAtItsFirstNull) {
    EXPECT_EQ(basFunc::CutAtNull(u"abc"), u"abc");
    // The s suffix keeps the nulls inside the literal; without it the string would already end at
    // the first one.
    EXPECT_EQ(basFunc::CutAtNull(u"abc\0d\0"s), u"abc");
    EXPECT_EQ(basFunc::CutAtNull(u"\0abc"s), u"");
}

TEST(SwapLong, ExchangesTwoVariablesAndSparesOne) {
    std::int32_t a = 1;
    std::int32_t b = -2;
    basFunc::SwapLong(a, b);
    // Swapping a variable with itself must keep its value; a swap by exclusive or would leave 0
    // here.
    basFunc::SwapLong(a, a);
    EXPECT_EQ(std::pair(a, b), std::pair(-2, 1));
}

class CodePages : public testing::Test {
    // The page outlives a test, so it is put back for those that follow.
    void TearDown() override { platform::AnsiCodePage = CodePage::Utf8; }
};

TEST_F(CodePages, ACharacterThatIsLackingBecomesOneQuestionMark) {
    // The emoji takes two UTF-16 units but yields one question mark. In the Japanese page 表 ends
    // in 0x5C, the byte of a backslash, and must still come out whole.
    const std::tuple<CodePage, std::u16string, std::string> cases[] = {
        {CodePage::Utf8, u"é😀"s + char16_t{0xD800} + u"x", "é😀?x"},
        {CodePage::Western, u"€é表😀x", "\x80\xE9??x"},
        {CodePage::Japanese, u"表¥😀\\", "\x95\x5C??\\"},
    };
    for (const auto& [page, text, bytes] : cases) {
        platform::AnsiCodePage = page;
        EXPECT_EQ(platform::ToAnsi(text), bytes);
    }
}

TEST_F(CodePages, ABadByteSwallowsNothingBehindIt) {
    // 0xE8 and 0x95 announce further bytes that do not follow, and 0x81 has no character in the
    // Western page. The null and the z behind them must survive, and so must a bad byte at the
    // very end be reported.
    const std::pair<CodePage, std::string> cases[] = {{CodePage::Utf8, "a\xE8\0z\xE8"s},
                                                      {CodePage::Western, "a\x81\0z\x81"s},
                                                      {CodePage::Japanese, "a\x95\0z\x95"s}};
    for (const auto& [page, bytes] : cases) {
        platform::AnsiCodePage = page;
        EXPECT_EQ(platform::FromAnsi(bytes), u"a\uFFFD\0z\uFFFD"s);
    }
}

}  // namespace
