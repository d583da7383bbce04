// Jars and packages built once per test program by tools/make_fixtures.py
// (Python's zipfile and hashlib), the manifest records that describe them, and
// mods-folder snapshots for comparing end states.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "manifest/brand_info.hpp"
#include "manifest/fabric_api.hpp"
#include "support/fixture_files.hpp"
#include "support/folder_snapshot.hpp"
#include "support/test_host.hpp"

namespace tarven::brandtest {

using test::FixtureFile;

// The fixture named `name` (for example "plumet-1.3.jar" or "plumet-1.3.zip").
const FixtureFile& fixture(std::string_view name);

// A jar entry of the manifest for the fixture jar `jar`, placed at `path`.
JarEntry jar_entry(std::string_view block, std::string_view mod_id, std::string_view path, std::string_view jar,
                   std::string_view version);

// Plumet 1.3 as published in "plumet-1.3.zip": its own jar and lib 2.0.
BrandInfo plumet_brand(std::string_view package = "plumet-1.3.zip", std::string_view own_jar = "plumet-1.3.jar");

// Merrin 1.3, a single-jar brand whose package is its jar.
BrandInfo merrin_brand();

// The Fabric API 0.92.0 block for the fixture "fabric-api.jar".
FabricApiInfo fabric_api_info(std::string_view jar = "fabric-api.jar");

// Writes fixture `name` to `relative` below the host's folder; returns its path.
std::string put(const test::TestHost& host, std::string_view relative, std::string_view name);

using Snapshot = test::FolderSnapshot;
using test::describe;
using test::snapshot_of;
// The snapshot without names that begin with ".tarven-".
Snapshot without_work_files(Snapshot snapshot);

}  // namespace tarven::brandtest
