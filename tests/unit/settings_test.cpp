/*
 * Checks the reading and writing of single INI values on real files in a temporary folder. Tests
 * put exact bytes in place with SetFile, call ReadIniString or WriteIniString, and compare the
 * bytes that File returns, so line endings and comments count too. A write answers with the text 1
 * for success and 0 for failure. The code page is a global that tests switch and TearDown puts
 * back. The death tests write in a child process, whose user or limits can be changed without harm
 * to the parent.
 */
#include "support/settings.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "platform/code_page.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using basFunc::ReadIniString;
using basFunc::WriteIniString;
using platform::CodePage;
using testing::ElementsAre;

class Settings : public testing::Test {
protected:
    void TearDown() override { platform::AnsiCodePage = CodePage::Utf8; }

    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next call.
    void SetFile(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    std::string File() const {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    }
    std::u16string Read(const std::u16string& section, const std::u16string& key) const {
        return ReadIniString(section, key, u"default", path);
    }

    // Must be declared before file and path, whose initialisers use it.
    TemporaryFolder folder;
    fs::path file = folder.Path() / "zarnip.ini";
    std::u16string path = folder.Path().u16string() + u"\\zarnip.ini";
};

TEST_F(Settings, RoundTripsInEachCodePage) {
    // In code page 932 these characters end in the bytes of "]", "[" and "\".
    const std::tuple<CodePage, std::u16string, std::string> cases[] = {
        {CodePage::Utf8, u"ゾé😀", "ゾé😀"},
        {CodePage::Japanese, u"ゾー表", "\x83\x5D\x81\x5B\x95\x5C"},
        {CodePage::Western, u"€é", "\x80\xE9"},
    };
    for (const auto& [page, text, bytes] : cases) {
        platform::AnsiCodePage = page;
        // One text serves as file name, section, key and value, so each of them has to survive the
        // code page.
        file = folder.Path() / text;
        path = folder.Path().u16string() + u'\\' + text;
        EXPECT_EQ(WriteIniString(text, text, text, path), u"1");
        EXPECT_EQ(File(), "["s + bytes + "]\r\n" + bytes + "=" + bytes + "\r\n");
        EXPECT_EQ(Read(text, text), text);
    }
}

TEST_F(Settings, APathThatTheCodePageCannotExpressNamesNoFile) {
    platform::AnsiCodePage = CodePage::Western;
    // Lies where a write would land if the characters of the other path below were simply replaced
    // by question marks.
    file = folder.Path() / "??.ini";
    EXPECT_EQ(WriteIniString(u"s", u"日", u"本", file.u16string()), u"1");
    // Keys and values, unlike paths, do get question marks: the line is stored as ?=?, and the
    // search for the key looks for ? as well.
    EXPECT_EQ(ReadIniString(u"s", u"日", u"default", file.u16string()), u"?");

    path = folder.Path().u16string() + u"\\日本.ini";
    EXPECT_EQ(Read(u"s", u"?"), u"default");
    EXPECT_EQ(WriteIniString(u"s", u"k", u"v", path), u"0");
    EXPECT_EQ(File(), "[s]\r\n?=?\r\n");
    EXPECT_THAT(folder.Names(), ElementsAre("??.ini"));
}

TEST_F(Settings, SecondBytesAreNotFoldedLikeLetters) {
    platform::AnsiCodePage = CodePage::Japanese;
    // Alone, 0x41 and 0x61 are A and a; here they are second bytes of two different characters.
    // Folding case byte by byte would make the keys equal and return upper.
    SetFile("[s]\n\x83\x41=upper\n\x83\x61=lower\n");
    EXPECT_EQ(Read(u"s", u"ヂ"), u"lower");
}

TEST_F(Settings, ReadsAnOrdinaryFile) {
    EXPECT_EQ(Read(u"view", u"a"), u"default");
    // Covers a byte order mark, blanks around names, a commented key, a value that contains an
    // equals sign, and a repeated key, of which the first counts.
    SetFile("\xEF\xBB\xBF[ View ]\r\n;b=comment\n\tA = x = y \r\na=second\nempty=\n[other]\nb=2");
    EXPECT_EQ(Read(u"VIEW", u" a"), u"x = y");
    EXPECT_EQ(Read(u"view", u"empty"), u"");
    EXPECT_EQ(Read(u"view", u"b"), u"default");
    EXPECT_EQ(Read(u"view", u";b"), u"default");
    EXPECT_EQ(Read(u"other", u"b"), u"2");
    EXPECT_EQ(ReadIniString(u"none", u"b", u"", path), u"");
}

TEST_F(Settings, AWriteLeavesEveryOtherLineAlone) {
    // A replaced value keeps the blanks and the line ending around it, even when other lines end
    // differently. A new key goes behind the last line of its section that is not blank, and takes
    // over the file's line ending. A key above the first header belongs to no section, so the
    // fifth case appends a new [s]. The last case finds the key in the second of two equal
    // sections.
    const std::pair<std::string, std::string> cases[] = {
        {"; \xFF\r\n[S]\n K = old \r\nk=2\n", "; \xFF\r\n[S]\n K = new \r\nk=2\n"},
        {"[s]\nk=\r\nx=1\n", "[s]\nk=new\r\nx=1\n"},
        {"[s]\na=1\n\n; t\n[t]\nk=1\n", "[s]\na=1\nk=new\n\n; t\n[t]\nk=1\n"},
        {"[s]\r\na=1", "[s]\r\na=1\r\nk=new\r\n"},
        {"k=1\n[t]\nk=2", "k=1\n[t]\nk=2\n[s]\nk=new\n"},
        {"[s]\n[t]\n[s]\nk=old", "[s]\n[t]\n[s]\nk=new"},
    };
    for (const auto& [before, after] : cases) {
        SetFile(before);
        EXPECT_EQ(WriteIniString(u"s", u"k", u"new", path), u"1");
        EXPECT_EQ(File(), after);
    }
}

TEST_F(Settings, AWriteKeepsLinksAndTheNinePermissionBits) {
    SetFile("[s]\n");
    // The leading 7 sets the set-user-ID, set-group-ID and sticky bits, which must be gone after
    // the write.
    fs::permissions(file, fs::perms{07750});
    fs::create_symlink(file, folder.Path() / "link");
    EXPECT_EQ(WriteIniString(u"s", u"k", u"v", (folder.Path() / "link").u16string()), u"1");
    // Replacing the link itself would have left the old bytes in the file it points to.
    EXPECT_EQ(File(), "[s]\nk=v\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms{0750});
}

TEST_F(Settings, ALongValueIsCutTo254Bytes) {
    WriteIniString(u"s", u"k", std::u16string(300, u'x'), path);
    EXPECT_EQ(Read(u"s", u"k"), std::u16string(254, u'x'));

    platform::AnsiCodePage = CodePage::Japanese;
    // The x takes one byte and each further character two: 1 + 126 * 2 = 253. Byte 254 is half a
    // character, which reads back as U+FFFD.
    WriteIniString(u"s", u"k", u"x"s + std::u16string(200, u'表'), path);
    EXPECT_EQ(Read(u"s", u"k"), u"x"s + std::u16string(126, u'表') + u"\uFFFD");
}

TEST_F(Settings, RefusesWhatWouldChangeTheStructure) {
    SetFile("[s]\nk=1\n");
    // Written as they stand, these would start a new line, close the header too early, move the
    // equals sign, or read back as a comment, a header or an empty name. The suffix on the last
    // value keeps its null character in the string.
    const std::u16string cases[][3] = {
        {u"s", u"k", u"v\nadmin=1"}, {u"s", u"k", u"v\r"},   {u"s\n", u"k", u"v"},
        {u"s", u"a\rb", u"v"},       {u"a]b", u"k", u"v"},   {u"s", u"a=b", u"v"},
        {u"s", u"", u"v"},           {u"s", u" ", u"v"},     {u"s", u" [t", u"v"},
        {u"s", u";k", u"v"},         {u"s", u"k", u"a\0b"s},
    };
    for (const auto& [section, key, value] : cases) {
        EXPECT_EQ(WriteIniString(section, key, value, path), u"0");
        EXPECT_EQ(File(), "[s]\nk=1\n");
    }
}

TEST_F(Settings, AWriteFailsWhereThereCanBeNoFile) {
    // Here zarnip.ini would have to be a folder, and the write must not create it.
    EXPECT_EQ(WriteIniString(u"s", u"k", u"v", path + u"\\inner.ini"), u"0");
    EXPECT_THAT(folder.Names(), ElementsAre());
    fs::create_directory(file);
    EXPECT_EQ(WriteIniString(u"s", u"k", u"v", path), u"0");
    EXPECT_THAT(folder.Names(), ElementsAre("zarnip.ini"));
}

TEST_F(Settings, APathThroughAMissingFolderDoesNotReachTheFile) {
    SetFile("[keep]\nx=1\n");
    // Tidying the path as mere text would cancel missing against the two dots and reach the file.
    // Followed step by step, it stops at the folder that does not exist.
    const std::u16string detour = folder.Path().u16string() + u"\\missing\\..\\zarnip.ini";
    EXPECT_EQ(WriteIniString(u"s", u"k", u"v", detour), u"0");
    EXPECT_EQ(File(), "[keep]\nx=1\n");
}

// Each obstacle is set up in a child process, which exits with the digit that the write returns.
class SettingsDeathTest : public Settings {
protected:
    void ExpectHarmlessFailure(auto obstacle) {
        SetFile("[s]\nk=old\n");
        // The exit status is the character code of the answer, hence the comparison with '0'.
        EXPECT_EXIT((obstacle(), std::_Exit(WriteIniString(u"s", u"k", u"new", path).at(0))),
                    testing::ExitedWithCode('0'), "");
        // The obstacle may have taken away the right to read, which File needs, or to write, which
        // the next SetFile needs.
        fs::permissions(file, fs::perms{0600});
        EXPECT_EQ(File(), "[s]\nk=old\n");
        // No half-written temporary file may stay behind either.
        EXPECT_THAT(folder.Names(), ElementsAre("zarnip.ini"));
    }
};

TEST_F(SettingsDeathTest, AFullDiskLeavesTheOldFileWhole) {
    ExpectHarmlessFailure([] {
        // Passing the size limit raises this signal, which would kill the child; when it is
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fiveBytes{5, 5};
        setrlimit(RLIMIT_FSIZE, &fiveBytes);
    });
}

TEST_F(SettingsDeathTest, AnUnreadableOrProtectedFileIsNotReplaced) {
    // Lets another user create and replace files in the folder, so that only the permissions of
    // the file itself stand in the way.
    fs::permissions(folder.Path(), fs::perms::all);
    for (const fs::perms permissions : {fs::perms{0222}, fs::perms{0444}}) {
        ExpectHarmlessFailure([&] {
            fs::permissions(file, permissions);
            constexpr uid_t nobody = 65534;  // permissions do not stop root
            if (geteuid() == 0 && setuid(nobody) != 0) std::abort();
        });
    }
}

TEST_F(SettingsDeathTest, AWriteKeepsOwnerAndGroupWhereTheWriterMay) {
    constexpr uid_t root = 0, owner = 1001, colleague = 1002, stranger = 1003;
    constexpr gid_t team = 2001, everyone = 2002;
    // Root may give the file back to its owner and group. The colleague cannot give it away but
    // belongs to the team and so keeps the group; the stranger can do neither.
    const std::tuple<uid_t, gid_t, uid_t, gid_t> cases[] = {
        // The writer and a further group of theirs; the file's owner and group afterwards.
        {root, everyone, owner, team},
        {colleague, team, colleague, team},
        {stranger, everyone, stranger, everyone},
    };
    fs::permissions(folder.Path(), fs::perms::all);
    SetFile("[s]\n");
    fs::permissions(file, fs::perms{0666});
    const auto writeAs = [&](uid_t user, gid_t group) {
        // setuid comes last, because it gives up the root rights that the other two calls need.
        if (setgroups(1, &group) != 0 || setgid(everyone) != 0 || setuid(user) != 0) std::abort();
        std::_Exit(WriteIniString(u"s", u"k", u"v", path).at(0));
    };
    for (const auto& [writer, group, newOwner, newGroup] : cases) {
        // Also undoes the change of owner and group from the round before.
        if (chown(file.c_str(), owner, team) != 0) GTEST_SKIP() << "only root can give a file away";
        EXPECT_EXIT(writeAs(writer, group), testing::ExitedWithCode('1'), "");
        struct stat status {};
        stat(file.c_str(), &status);
        EXPECT_EQ(std::pair(status.st_uid, status.st_gid), std::pair(newOwner, newGroup));
    }
}

TEST_F(Settings, AFileOfArbitraryBytesStillWorks) {
    // The suffix keeps the bytes after the null character. With no letter a in the alphabet, the
    // key absent cannot arise by chance.
    const std::string alphabet = "[]=;\n\n\r sk\0\x83\x95\xE8\xFF"s;
    // The fixed seed makes each run try the same files, so a failure can be repeated.
    std::mt19937 random(1);
    for (const CodePage page : {CodePage::Utf8, CodePage::Japanese, CodePage::Western}) {
        platform::AnsiCodePage = page;
        for (int round = 0; round < 20; ++round) {
            std::string bytes = "[s]\n";
            while (bytes.size() < 500) bytes += alphabet[random() % alphabet.size()];
            SetFile(bytes);
            EXPECT_EQ(Read(u"s", u"absent"), u"default");
            EXPECT_EQ(WriteIniString(u"s", u"k", u"v", path), u"1");
            EXPECT_EQ(Read(u"s", u"k"), u"v");
        }
    }
}

}  // namespace
