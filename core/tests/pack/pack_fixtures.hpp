// Zips and jars built by Python's zipfile (tools/make_zip.py), and folder
// snapshots for comparing end states.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/folder_snapshot.hpp"

namespace tarven::packtest {

struct ZipItem {
    std::string name;  // ending '/' for a folder entry
    std::string bytes;
};

struct BuiltZip {
    std::string path;
    std::string sha256;  // as Python's hashlib gives it
    // Entry name to (size, CRC-32) as Python's zlib gives them.
    std::map<std::string, std::pair<std::uint64_t, std::uint32_t>> entries;
};

// Writes the zip at `path` (its folder must exist).
BuiltZip make_zip(const std::string& path, const std::vector<ZipItem>& items);

// Writes several zips with one run of Python, in order.
std::vector<BuiltZip> make_zips(const std::vector<std::pair<std::string, std::vector<ZipItem>>>& zips);

// The bytes of a jar whose fabric.mod.json declares `mod_id` (and version
// 1.0); built once per program for the ids the tests use.
const std::string& jar_with_mod_id(std::string_view mod_id);

// Every entry below `folder`: "file:<bytes>", "folder" or "link:<target>".
using Snapshot = test::FolderSnapshot;
using test::describe;
using test::snapshot_of;

// Output of a shell command, which must succeed.
std::string run_command(const std::string& command);

}  // namespace tarven::packtest
