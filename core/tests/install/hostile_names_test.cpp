// A journal is a file anything able to write into the mods folder can plant:
// a record naming a hostile jar name is left alone, and nothing changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fs/path.hpp"
#include "install/journal_confinement.hpp"
#include "text/file_names.hpp"
#include "support/folder_snapshot.hpp"
#include "support/hostile_names.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

TEST(JournalConfinementHostileNames, EveryRecordNamingOneIsLeftAlone) {
    test::TestHost host;
    host.dir.write("mods/keep.jar", "the player's");
    host.dir.write("b.jar", "outside the mods folder");
    const Fs fs(host.context());
    const std::string mods = host.path("mods");
    const test::FolderSnapshot before = test::snapshot_of(host.dir.path());
    int left_alone = 0;
    for (const test::HostileName& hostile : test::hostile_names()) {
        SCOPED_TRACE(hostile.label);
        // As a name inside the mods folder, and as a path of its own.
        for (const std::string& jar : {mods + "/" + hostile.name, hostile.name}) {
            Journal journal;
            journal.asides.push_back({jar, path_join(mods, ".tarven-1.jar.old")});
            journal.places.push_back({jar, true, path_join(mods, ".tarven-0.jar.part")});
            const Journal kept = confine_to_mods_folder(fs, mods, path_join(mods, ".tarven-0.journal"), journal);
            EXPECT_EQ(kept.asides.empty(), kept.places.empty());
            if (kept.places.empty()) {
                ++left_alone;
                continue;
            }
            // Kept only as another spelling of a plain jar name directly inside the mods folder.
            const std::filesystem::path kept_path(jar);
            EXPECT_TRUE(std::filesystem::equivalent(kept_path.parent_path(), mods)) << jar;
            EXPECT_TRUE(is_plain_file_name(kept_path.filename().string())) << jar;
        }
    }
    EXPECT_GE(left_alone, static_cast<int>(2 * test::hostile_names().size()) - 6);
    EXPECT_EQ(test::snapshot_of(host.dir.path()), before);
}

}  // namespace
}  // namespace tarven::inst
