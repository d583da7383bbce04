// The owned lists name the files an update may replace or delete: an entry
// that is a hostile name refuses the update before any change, whichever of
// the two lists carries it.
#include <gtest/gtest.h>

#include <string>

#include "fs/io_error.hpp"
#include "pack/owned_list.hpp"
#include "pack/pack_update.hpp"
#include "pack_update_fixtures.hpp"
#include "support/hostile_names.hpp"

namespace tarven::inst {
namespace {

TEST(OwnedListHostileNames, EveryOneThatLeavesThePackRootRefusesTheUpdateBeforeAnyChange) {
    test::TestHost host;
    const Fs fs(host.context());
    const std::string root = host.path("mc");
    const std::string zip = packtest::put_update_zip(host, "derived");
    packtest::lay_out_installed_pack(host);
    const packtest::Snapshot before = packtest::snapshot_of(host.dir.path());
    int refused_end_to_end = 0;
    for (const test::HostileName& hostile : test::hostile_names()) {
        SCOPED_TRACE(hostile.label);
        if (hostile.resolves_inside) continue;
        EXPECT_FALSE(owned_entry_stays_inside(hostile.name));
        // Breaks and blanks at a line's ends are the list's own syntax.
        if (parse_owned_list(hostile.name) != OwnedList{hostile.name}) continue;
        const std::string list = host.dir.read("mc/pravine-owned.txt");
        host.dir.write("mc/pravine-owned.txt", list + hostile.name + "\n");
        EXPECT_THROW(apply_pack_update(fs, root, zip, packtest::update_zip("derived").sha256, "2.0", "1.0", "L", {}),
                     VerificationError);
        host.dir.write("mc/pravine-owned.txt", list);
        EXPECT_EQ(packtest::snapshot_of(host.dir.path()), before);
        ++refused_end_to_end;
    }
    EXPECT_GT(refused_end_to_end, 10);
}

}  // namespace
}  // namespace tarven::inst
