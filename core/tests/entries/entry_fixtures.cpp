/*
 * Builds the shared fixtures for the entry-point tests. One part fills a manifest template's
 * placeholders and parses it into a handle. Another writes jars by piping a tab-separated plan to
 * a Python script. Two more read JSON back through Python: a canonical round trip and the text of
 * one member.
 */
#include "entry_fixtures.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "entries/python_json.hpp"
#include "manifest/reader.hpp"
#include "ops/manifest_handle.hpp"

namespace tarven::entrytest {
namespace {

// Replaces every occurrence of name with value and returns the result.
std::string replaced(std::string text, std::string_view name, std::string_view value) {
    // The search resumes after the inserted value, so a value that contains name is not matched
    // again; replacing "{plumet}" with "1.4" at 40 resumes the search at 43.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
        text.replace(at, name.size(), value);
    }
    return text;
}

const char* const manifest_template = R"({
  "schema": 3,
  "pack": {"id": "tarven-pack", "latest": "6.2.0", "published_at": "2026-11-20T09:00:00Z",
           "summary": "s", "download_url": "https://updates.example.net/pack.zip",
           "file_name": "pack.zip", "file_size": 10,
           "sha256": "4862f447f2c7f272fa2f4aaf89dadb3b1ac09105bd5864f8d1a0c9452bb0a226",
           "changelog_url": "https://updates.example.net/changelog.html"},
  "plumet": {"mod_id": "plumet", "latest": "{plumet}",
             "download_url": "https://updates.example.net/plumet.zip", "file_name": "plumet.zip",
             "file_size": 10, "sha256": "e2b3b938379346c87ade69fa247c3a727e2df1865e25a5a65345ea814b80bc1e",
             "jars": {"plumet": {"path": "mods/plumet.jar", "version": "{plumet}", "file_size": 5,
                                 "sha256": "6c52f7d8c1daca4ba8ab588703e70227d52c40d5411ca0824d5b1b739e99ae11"}}},
  "zenth": {"mod_id": "zenth", "latest": "2.0",
            "download_url": "https://updates.example.net/zenth.zip", "file_name": "zenth.zip",
            "file_size": 10, "sha256": "e2b3b938379346c87ade69fa247c3a727e2df1865e25a5a65345ea814b80bc1e",
            "jars": {"zenth": {"path": "mods/zenth.jar", "version": "2.0", "file_size": 5,
                               "sha256": "6c52f7d8c1daca4ba8ab588703e70227d52c40d5411ca0824d5b1b739e99ae11"}},
            "retired": {"date": "2026-12-01", "remove_after": "{remove_after}",
                        "notice_url": "https://updates.example.net/zenth-retired.html"}}
})";

}  // namespace

ManifestHandle make_manifest(std::string_view plumet_latest, std::string_view zenth_remove_after) {
    // The placeholders are filled one at a time: first the plumet version, then the removal date.
    const std::string text =
        replaced(replaced(manifest_template, "{plumet}", plumet_latest), "{remove_after}", zenth_remove_after);
    // The parsed manifest is wrapped in a heap tarven_manifest that the handle owns.
    return ManifestHandle(new tarven_manifest{parse_manifest(text)});
}

void write_jars(const std::vector<JarSpec>& jars) {
    std::string plan;
    // One line per jar: path, mod id and version, separated by tabs.
    for (const JarSpec& jar : jars) plan += jar.path + "\t" + jar.mod_id + "\t" + jar.version + "\n";
    const std::string command =
        "/usr/bin/python3 " TARVEN_SOURCE_DIR "/core/tests/entries/tools/make_jars.py";
    // The script reads the plan on its standard input, so the jars are written by one Python run.
    FILE* pipe = popen(command.c_str(), "w");
    ASSERT_NE(pipe, nullptr) << command;
    fwrite(plan.data(), 1, plan.size(), pipe);
    // A nonzero exit from the script fails the test here, before any test reads the jars.
    ASSERT_EQ(pclose(pipe), 0) << "make_jars.py failed";
}

std::string python_round_trip(std::string_view json) { return test::python_canonical_json(json); }

std::string python_text_member(std::string_view json, std::string_view key) {
    // The input is decoded as ASCII, so the JSON must give non-ASCII text as escapes; the key is
    // placed between single quotes in the script.
    const auto output = test::run_python_script(
        "import json,sys\n"
        "t=sys.stdin.buffer.read().decode('ascii')\n"
        "sys.stdout.buffer.write(json.loads(t)['" + std::string(key) + "'].encode('utf-8'))",
        json);
    // With no output, the failure is recorded and an empty string is returned so the caller can go
    // on.
    if (!output) ADD_FAILURE() << "python3 is needed as the JSON oracle";
    return output.value_or("");
}

}  // namespace tarven::entrytest
