// Asking the host whether it offers owner-only files changes nothing and
// tells the project's host from one that knows only the first four modes.
#include "agentsetup/owner_only_files.hpp"

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/folder_snapshot.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

TEST(OwnerOnlyFiles, AskedOfTheFolderWhateverItsSpellingWithoutChangingIt) {
    test::TestHost host;
    host.fs.confine_to(host.dir.path());
    host.dir.write("srv/mods/keep", "");
    ASSERT_EQ(::symlink(host.path("srv").c_str(), host.path("link").c_str()), 0);
    const test::FolderSnapshot before = test::snapshot_of(host.dir.path());
    const Fs fs(host.context());
    for (const std::string& folder : {host.path("srv"), host.path("srv/"), host.path("link")}) {
        SCOPED_TRACE(folder);
        host.fs.clear_faults();
        host.fs.confine_to(host.dir.path());
        EXPECT_TRUE(host_offers_owner_only_files(fs, folder));
        host.fs.offer_open_modes_up_to(TARVEN_OPEN_CREATE_NEW);
        EXPECT_FALSE(host_offers_owner_only_files(fs, folder));
    }
    EXPECT_EQ(test::snapshot_of(host.dir.path()), before);
}

}  // namespace
}  // namespace tarven::inst
