// The pack folders and update zips of the whole-pack update tests: an
// installed pack 1.0 with the player's own files around it, and zips of pack
// 2.0 and of broken or hostile packs, built once per program by Python.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/pack_update.hpp"
#include "pack_fixtures.hpp"
#include "support/test_host.hpp"

namespace tarven::packtest {

// The owned list that the pack 2.0 zip carries, as it is written back.
inline constexpr std::string_view kNewOwnedList =
    "mods/pravine-varro-core-1.1+mc1.21.jar\nconfig/pack.txt\noptions.txt\nmods/same.jar\nshaderpacks/\n";

// One of: "pack-2.0" (the update), "derived" (no owned list), "empty-list",
// "tamsel", "tamsel-uncovered", "two-cores", "missing-file", "not-utf8",
// "escaping", "folder-entry", "dotted-names".
const BuiltZip& update_zip(std::string_view name);

// Copies the zip into the host's folder as dl/<name>.zip and gives its path.
std::string put_update_zip(const test::TestHost& host, std::string_view name);

// Lays out <host>/mc as pack 1.0 left it, with the player's files around it.
void lay_out_installed_pack(const test::TestHost& host);

// The snapshot of <host>/mc without pravine-backups.
Snapshot pack_root_without_backups(const test::TestHost& host);

// Names in the host's folder that begin "pravine-staging-".
std::vector<std::string> staging_leftovers(const test::TestHost& host);

}  // namespace tarven::packtest
