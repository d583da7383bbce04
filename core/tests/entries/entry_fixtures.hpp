// Shared pieces of the install and folder entry-point tests: calling an entry
// point and reading what it gave back, manifests as the host holds them, jars
// written with Python's zipfile, and Python's json module as the oracle.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tarven/tarven.h>

#include "support/folder_snapshot.hpp"
#include "support/manifest_ptr.hpp"
#include "support/test_host.hpp"

namespace tarven::entrytest {

// What an entry point returned: its status, the error record's sentence, and
// the result text (the canary "untouched" when the buffer was left alone).
struct Answer {
    int status = -1;
    std::string message;
    std::string json;
};

inline constexpr std::string_view untouched = "untouched";

// Calls `entry(out_json, error)` with a full error record and a canary
// buffer, and frees what it wrote.
template <class Entry>
Answer call(Entry&& entry) {
    tarven_error error;
    tarven_error_init(&error);
    char canary[] = "untouched";
    tarven_buffer out{canary, sizeof canary - 1};
    Answer answer;
    answer.status = std::forward<Entry>(entry)(&out, &error);
    answer.message = error.message;
    answer.json.assign(out.data, out.length);
    if (out.data != canary) tarven_buffer_free(&out);
    return answer;
}

using ManifestHandle = test::ManifestPtr;

// A manifest offering plumet `plumet_latest` and zenth 2.0, whose zenth block
// carries a retired notice with the given removal date ("YYYY-MM-DD").
ManifestHandle make_manifest(std::string_view plumet_latest = "1.4",
                             std::string_view zenth_remove_after = "2027-03-01");

// One jar to write: its path, the mod id and version its fabric.mod.json
// declares (an empty version is left out).
struct JarSpec {
    std::string path;
    std::string mod_id;
    std::string version;
};

// Writes the jars with one run of tools/make_jars.py.
void write_jars(const std::vector<JarSpec>& jars);

// What a folder holds: every entry below it by relative path, as
// "file:<content>", "folder" or "link:<target>".
using Snapshot = test::FolderSnapshot;
using test::describe;
using test::snapshot_of;

// The text as Python's json.loads reads it and json.dumps writes it back,
// compact and ASCII-escaped; the byte-for-byte check of a compact result.
std::string python_round_trip(std::string_view json);

// The text member `key` of the object as Python's json.loads reads it, in
// UTF-8: shows that the escapes of a sentence decode to its very bytes.
std::string python_text_member(std::string_view json, std::string_view key);

}  // namespace tarven::entrytest
