// pravine-owned.txt: line breaks, trimming and comments, both copies, the
// covering rule and the fast index that must give the same answers.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fs/io_error.hpp"
#include "pack/owned_list.hpp"
#include "pack_fixtures.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

// The input separates entries with CRLF, a lone CR, LF, two single control bytes and three
// multi-byte sequences, and each of them ends an entry. The doubled CRLF before j gives an empty
// line that is dropped, so exactly ten entries come out.
TEST(OwnedListParse, SplitsAtEveryLineBreakOfTheSet) {
    const std::string text =
        "a\r\nb\rc\nd\x0b" "e\x0c" "f\xc2\x85g\xe2\x80\xa8h\xe2\x80\xa9i\r\n\r\nj";
    EXPECT_EQ(parse_owned_list(text), (OwnedList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
}

// Each entry begins with a byte that can also start a break, showing that only the full break
// sequences split a line.
TEST(OwnedListParse, KeepsLeadBytesThatStartNoBreak) {
    // C2 and E2 followed by other bytes are text, as is a lone 0x85.
    EXPECT_EQ(parse_owned_list("caf\xc3\xa9\n\xc2\xa0x\n\xe2\x80\xa6y\n\x85z"),
              (OwnedList{"caf\xc3\xa9", "\xc2\xa0x", "\xe2\x80\xa6y", "\x85z"}));
}

// Spaces and tabs around an entry are trimmed, and a line whose first non-blank character is '#'
// is a comment. Blank lines vanish, repeats stay in order, and a final entry with no closing break
// is kept. "./c" and backslashes are left exactly as written.
TEST(OwnedListParse, TrimsDropsCommentsAndBlanksKeepsDuplicatesAndTheLastLine) {
    EXPECT_EQ(parse_owned_list("# header\n  mods/a.jar \t\n\n   \n  #x\nconfig\\b.txt\n./c\nmods/a.jar\nlast"),
              (OwnedList{"mods/a.jar", "config\\b.txt", "./c", "mods/a.jar", "last"}));
    // Empty input, and input of only blanks and comments, give an empty list rather than an error.
    EXPECT_TRUE(parse_owned_list("").empty());
    EXPECT_TRUE(parse_owned_list("\n\n# only\n").empty());
}

// Every case is checked against both owned_list_covers and OwnedListIndex, pinning the index to
// the same answers. An entry ending in a separator covers itself and anything under it, but not
// the bare name. An entry without one covers itself and paths below it as a whole segment, so
// "config" covers config/x.txt but not configs/x.txt. Matching is case-sensitive, '/' and '\' are
// interchangeable on both sides, and "./" is not stripped.
TEST(OwnedListCovers, FollowsTheFolderAndFileRules) {
    struct Case {
        OwnedList list;
        std::string path;
        bool covered;
    };
    const Case cases[] = {
        {{"mods/"}, "mods/a.jar", true},
        {{"mods/"}, "mods/", true},
        {{"mods/"}, "mods", false},
        {{"config"}, "config", true},
        {{"config"}, "config/x.txt", true},
        {{"config"}, "configs/x.txt", false},
        {{"Mods/"}, "mods/a.jar", false},
        {{"mods\\a.jar"}, "mods/a.jar", true},
        {{"mods/a.jar"}, "mods\\a.jar", true},
        {{"mods\\"}, "mods\\sub\\b.jar", true},
        {{}, "mods/a.jar", false},
        {{"a", "b/"}, "b/c", true},
        {{"mods/a.jar"}, "mods/a.jar2", false},
        {{"./mods/a.jar"}, "mods/a.jar", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(owned_list_covers(c.list, c.path), c.covered) << c.path;
        EXPECT_EQ(OwnedListIndex(c.list).covers(c.path), c.covered) << c.path;
    }
}

// Random strings over an alphabet rich in separators often produce empty entries, doubled or
// trailing separators and mixed slashes. Seed 7 makes any failure repeatable: 300 lists of 4
// entries, probed 30 times each, give 9000 comparisons.
TEST(OwnedListCovers, TheIndexAgreesWithTheRuleOnRandomPaths) {
    std::mt19937 random(7);
    const std::string alphabet = "ab/\\";
    const auto random_text = [&](std::size_t max_length) {
        std::string text;
        // The length is drawn from 0 to max_length inclusive, so empty entries and empty paths
        // occur.
        const std::size_t length = random() % (max_length + 1);
        for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        OwnedList list;
        for (int i = 0; i < 4; ++i) list.push_back(random_text(5));
        const OwnedListIndex index(list);
        for (int probe = 0; probe < 30; ++probe) {
            const std::string path = random_text(7);
            ASSERT_EQ(index.covers(path), owned_list_covers(list, path)) << path << " in list starting " << list[0];
        }
    }
}

// Refused entries include absolute and drive-prefixed paths, any colon, an embedded NUL (kept by
// the explicit length 3), '..' segments under either separator, a control byte, and a trailing dot
// or space. "a..b/c" and "..." are refused too, so a '..' inside a name is enough.
TEST(OwnedListConfinement, RefusesEntriesThatCouldLeaveThePackRoot) {
    for (const std::string& entry : std::vector<std::string>{"/etc/passwd", "\\x", "C:/x", "C:x", "mods/a:b", std::string("a\0b", 3), "..",
                                    "../x", "mods/../../x", "mods\\..\\x", "a/..",
                                    "a..b/c", "...", "mods/a\x01.jar", "mods/a.jar.", "mods/a.jar "}) {
        EXPECT_FALSE(owned_entry_stays_inside(entry)) << entry;
    }
    // Accepted entries include a leading "./", a doubled slash and a name starting with a dot.
    for (const std::string& entry : std::vector<std::string>{"mods/", "mods/a.jar", "./config", "mods//a.jar", ".hidden"}) {
        EXPECT_TRUE(owned_entry_stays_inside(entry)) << entry;
    }
}

// fs is declared after host, so it is built from an already constructed host and its context.
class OwnedListFiles : public ::testing::Test {
protected:
    test::TestHost host;
    Fs fs{host.context()};
};

// A missing file, or a pravine-owned.txt that is a folder, reads as an empty list rather than an
// error. A last line without a break is kept.
TEST_F(OwnedListFiles, ReadsTheRootCopyOrNothing) {
    EXPECT_TRUE(read_owned_list(fs, host.path("mc")).empty());
    host.dir.write("mc/pravine-owned.txt", "mods/\r\nconfig/a.txt");
    EXPECT_EQ(read_owned_list(fs, host.path("mc")), (OwnedList{"mods/", "config/a.txt"}));
    host.dir.write("other/pravine-owned.txt/x", "");
    EXPECT_TRUE(read_owned_list(fs, host.path("other")).empty());
}

// The copy on disk is checked for UTF-8: 0xC3 followed by '(' is not a valid sequence, and the
// failure surfaces as IoError kind 5 with this message.
TEST_F(OwnedListFiles, RefusesARootCopyThatIsNotUtf8) {
    host.dir.write("mc/pravine-owned.txt", "mods/\n\xc3\x28\n");
    try {
        read_owned_list(fs, host.path("mc"));
        FAIL();
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), 5);
        EXPECT_EQ(std::string(error.what()),
                  "Input length = 1: " + host.path("mc/pravine-owned.txt") + " is not valid UTF-8");
    }
}

// Only an entry named pravine-owned.txt at the archive's top level counts; one in a subfolder is
// ignored. The zip copy is parsed without a UTF-8 check, so 0xFF survives as an entry, and
// owned_list_text_from_pack returns the raw text, comment line included.
TEST_F(OwnedListFiles, ReadsTheZipCopyAtTheTopLevelOnlyAndWithoutAUtf8Test) {
    packtest::make_zip(host.path("a.zip"), {{"sub/pravine-owned.txt", "sub/x"}, {"a.jar", "x"}});
    EXPECT_TRUE(owned_list_from_pack(ZipArchive(fs, host.path("a.zip"))).empty());
    packtest::make_zip(host.path("b.zip"), {{"pravine-owned.txt", "mods/a.jar\n\xff\n#c\n"}});
    const ZipArchive zip(fs, host.path("b.zip"));
    EXPECT_EQ(owned_list_from_pack(zip), (OwnedList{"mods/a.jar", "\xff"}));
    EXPECT_EQ(owned_list_text_from_pack(zip), "mods/a.jar\n\xff\n#c\n");
}

// 16777217 is one byte over the 16777216-byte limit, and the refusal is a ZipFormatError, not an
// IoError.
TEST_F(OwnedListFiles, RefusesAZipCopyAbove16MiB) {
    packtest::make_zip(host.path("big.zip"), {{"pravine-owned.txt", std::string(16777217, 'a')}});
    const ZipArchive zip(fs, host.path("big.zip"));
    try {
        owned_list_from_pack(zip);
        FAIL();
    } catch (const ZipFormatError& error) {
        EXPECT_EQ(std::string(error.what()), "The entry pravine-owned.txt is larger than the allowed 16777216 bytes");
    }
}

}  // namespace
}  // namespace tarven::inst
