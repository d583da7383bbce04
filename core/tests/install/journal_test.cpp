/*
 * These tests pin down the journal's text form. format_journal writes a header line, then
 * tab-separated part, aside and place records, and a commit line only when the journal is
 * committed. parse_journal reads that text back into the same Journal and drops any line it cannot
 * use rather than failing. require_recordable_mods_folder refuses a mods path that this line
 * format could not hold.
 */
#include "install/journal.hpp"

#include <gtest/gtest.h>

#include "fs/io_error.hpp"

namespace tarven::inst {
namespace {

// One own jar replacing an older one by another name, and a dependency
// replacing an older jar of the same name, before the commit point.
Journal merrin_update() {
    // Journal fields, in brace order, are part_files, asides as (from, to) pairs, places as
    // (target, flag, part) triples, and committed.
    Journal journal;
    journal.part_files = {"/g/mods/.tarven-merrin-0.jar.part", "/g/mods/.tarven-merrin-1.jar.part"};
    journal.asides = {{"/g/mods/merrin-1.2.jar", "/g/mods/.tarven-merrin-2.jar.old"},
                      {"/g/mods/lib.jar", "/g/mods/.tarven-merrin-3.jar.old"}};
    journal.places = {{"/g/mods/merrin-1.3.jar", true, "/g/mods/.tarven-merrin-0.jar.part"},
                      {"/g/mods/lib.jar", false, "/g/mods/.tarven-merrin-1.jar.part"}};
    return journal;
}

// Records come out grouped as every part, then every aside, then every place, each group in its
// vector's order; a place's flag is written as 1 or 0.
constexpr std::string_view merrin_text =
    "tarven-journal 1\n"
    "part\t/g/mods/.tarven-merrin-0.jar.part\n"
    "part\t/g/mods/.tarven-merrin-1.jar.part\n"
    "aside\t/g/mods/merrin-1.2.jar\t/g/mods/.tarven-merrin-2.jar.old\n"
    "aside\t/g/mods/lib.jar\t/g/mods/.tarven-merrin-3.jar.old\n"
    "place\t/g/mods/merrin-1.3.jar\t1\t/g/mods/.tarven-merrin-0.jar.part\n"
    "place\t/g/mods/lib.jar\t0\t/g/mods/.tarven-merrin-1.jar.part\n";

TEST(FormatJournal, WritesTabSeparatedRecordsAndTheCommitLine) {
    Journal journal = merrin_update();
    EXPECT_EQ(format_journal(journal), merrin_text);
    // Committing changes nothing but the trailing commit line.
    journal.committed = true;
    EXPECT_EQ(format_journal(journal), std::string(merrin_text) + "commit\n");
    // An empty journal still gets its header line, so even an empty journal's text is never empty.
    EXPECT_EQ(format_journal(Journal{}), "tarven-journal 1\n");
}

TEST(ParseJournal, ReadsBackWhatFormatWrote) {
    Journal journal = merrin_update();
    // The round trip must hold both before and past the commit point.
    EXPECT_EQ(parse_journal(format_journal(journal)), journal);
    journal.committed = true;
    EXPECT_EQ(parse_journal(format_journal(journal)), journal);
}

TEST(ParseJournal, PassesOverDamagedLines) {
    struct Case {
        std::string name, text;
        Journal expected;
    };
    // Parsing reads from the second line on, whatever the first holds. A record counts only with
    // its exact field count: part 2, aside 3, place 4. Commit counts even with extra fields. A
    // trailing CR spoils the line, and names are case-sensitive. Only a flag of exactly 1 is true,
    // and empty fields are kept as empty strings.
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"any first line is skipped",
         "garbage\npart\t/m/.tarven-a-0.jar.part\n",
         {{"/m/.tarven-a-0.jar.part"}, {}, {}, false}},
        {"a record on the first line is not read", "part\t/m/a\n", {}},
        {"last line without LF", "h\ncommit", {{}, {}, {}, true}},
        {"commit with extra fields", "h\ncommit\tnow\n", {{}, {}, {}, true}},
        {"commit ending in CR", "h\ncommit\r\n", {}},
        {"record ending in CR", "h\npart\t/m/x\r\n", {}},
        {"wrong field counts", "h\npart\na\tb\naside\t/m/a\nplace\t/m/t\t1\nplace\t/m/t\t1\tp\tq\n", {}},
        {"flag other than 1",
         "h\nplace\t/t\tyes\t/p\nplace\t/u\t\t/q\nplace\t/v\t1\t/r\n",
         {{}, {}, {{"/t", false, "/p"}, {"/u", false, "/q"}, {"/v", true, "/r"}}, false}},
        {"empty fields kept", "h\naside\t\t\n", {{}, {{"", ""}}, {}, false}},
        {"empty lines and unknown records", "h\n\n\nnote\tx\nCOMMIT\n", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_journal(c.text), c.expected) << c.name;
    }
}

// A path free of tab, LF and CR passes. Each refused path throws IoError whose sentence names the
// folder twice and says nothing was changed.
TEST(RequireRecordableModsFolder, RefusesTabsAndLineBreaks) {
    EXPECT_NO_THROW(require_recordable_mods_folder("/home/p/.minecraft/mods"));
    for (const std::string mods : {"/a\tb/mods", "/a\nb/mods", "/a\rb/mods"}) {
        try {
            require_recordable_mods_folder(mods);
            ADD_FAILURE() << "accepted " << mods;
        } catch (const IoError& error) {
            EXPECT_EQ(error.kind(), 5);
            EXPECT_EQ(std::string(error.what()),
                      "The mods folder " + mods +
                          " has a tab or line break in its path, which the install journal cannot record. "
                          "Nothing in " +
                          mods + " was changed.");
        }
    }
}

}  // namespace
}  // namespace tarven::inst
