/*
 * Defines, by name, the zips the pack update tests apply, and lays out the installed pack 1.0 they
 * apply them to. All zips are built in a single make_zips run on the first update_zip call and
 * cached, with their hashes and entry tables, for the rest of the program. put_update_zip copies
 * one into the test host so each test works on its own file. pack_root_without_backups and
 * staging_leftovers inspect what an update left behind.
 */
#include "pack_update_fixtures.hpp"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "pack/pack_state.hpp"

namespace tarven::packtest {
namespace {

using Items = std::vector<ZipItem>;

// Returns a fresh map on each call. update_zip calls it twice and relies on both maps iterating in
// the same sorted key order to pair each name with its built zip.
std::map<std::string, Items, std::less<>> zip_specs() {
    const std::string core = "mods/pravine-varro-core-1.1+mc1.21.jar";
    // The core jar here carries version 1.1, one step above the 1.0 jar that
    // lay_out_installed_pack installs. "two-cores" also names a second core jar, and the "tamsel"
    // zips embed a real jar from jar_with_mod_id.
    return {
        {"pack-2.0",
         {{"pravine-owned.txt", std::string(kNewOwnedList)},
          {core, "core 1.1"},
          {"config/pack.txt", "pack config"},
          {"options.txt", "pack options"},
          {"mods/same.jar", "same bytes"},
          {"shaderpacks/", ""},
          {"shaderpacks/a/b.txt", "shader"},
          {"notcovered.txt", "not covered"}}},
        {"derived", {{"a.jar", "A"}, {"b.txt", "B"}, {"sub/c.jar", "C"}}},
        {"empty-list", {{"pravine-owned.txt", "# nothing\n"}, {"readme.txt", "R"}}},
        {"tamsel",
         {{"pravine-owned.txt", "mods/\n"}, {"mods/a.txt", "A"}, {"mods/helper.jar", jar_with_mod_id(" Tamsel ")}}},
        {"tamsel-uncovered",
         {{"pravine-owned.txt", "mods/a.txt\n"}, {"mods/a.txt", "A"}, {"extras/helper.jar", jar_with_mod_id(" Tamsel ")}}},
        {"two-cores",
         {{"pravine-owned.txt", core + "\nmods/varro-core-1.0+mc1.21.jar\n"},
          {core, "core 1.1"},
          {"mods/varro-core-1.0+mc1.21.jar", "core 1.0 again"}}},
        {"missing-file", {{"pravine-owned.txt", "config/pack.txt\nconfig/absent.txt\n"}, {"config/pack.txt", "new"}}},
        {"not-utf8", {{"pravine-owned.txt", "mods/a.jar\n\xc3\x28\n"}, {"mods/a.jar", "A"}}},
        {"escaping", {{"pravine-owned.txt", "mods/a.jar\nmods/../../outside.txt\n"}, {"mods/a.jar", "A"}}},
        {"folder-entry", {{"pravine-owned.txt", "mods/\n"}, {"mods/a.jar", "new A"}, {"mods/b.jar", "new B"}}},
        // Names that extraction resolves: their files belong at mods/a.jar and b.jar.
        {"dotted-names", {{"pravine-owned.txt", "mods/a.jar\nb.jar\n"}, {"mods/./a.jar", "A"}, {"x/../b.jar", "B"}}},
    };
}

}  // namespace

// The folder is a function static declared before the map, so it is constructed first and
// destroyed last, outliving the paths the map holds.
const BuiltZip& update_zip(std::string_view name) {
    static const test::TempDir folder;
    static const std::map<std::string, BuiltZip, std::less<>> zips = [] {
        std::vector<std::pair<std::string, Items>> specs;
        for (const auto& [zip_name, items] : zip_specs()) specs.push_back({folder / (zip_name + ".zip"), items});
        const std::vector<BuiltZip> built = make_zips(specs);
        std::map<std::string, BuiltZip, std::less<>> by_name;
        std::size_t i = 0;
        // built[i] matches the i-th spec because make_zips returns archives in request order.
        for (const auto& entry : zip_specs()) by_name[entry.first] = built[i++];
        return by_name;
    }();
    const auto found = zips.find(name);
    if (found == zips.end()) throw std::runtime_error("no update zip " + std::string(name));
    return found->second;
}

// The copy overwrites any earlier one, so a test may put the same zip twice, and the cached
// original is not changed by what a test does to its copy.
std::string put_update_zip(const test::TestHost& host, std::string_view name) {
    const std::string path = host.path("dl/" + std::string(name) + ".zip");
    std::filesystem::create_directories(host.path("dl"));
    std::filesystem::copy_file(update_zip(name).path, path, std::filesystem::copy_options::overwrite_existing);
    return path;
}

void lay_out_installed_pack(const test::TestHost& host) {
    host.dir.write("mc/pravine-owned.txt",
                   "mods/pravine-varro-core-1.0+mc1.21.jar\nmods/old-only.jar\nconfig/pack.txt\n");
    host.dir.write("mc/mods/pravine-varro-core-1.0+mc1.21.jar", "core 1.0");
    host.dir.write("mc/mods/old-only.jar", "old only");
    host.dir.write("mc/mods/varro-core-0.9+mc1.21.jar", "core 0.9");
    host.dir.write("mc/mods/player.jar", "player mod");
    host.dir.write("mc/mods/same.jar", "same bytes");
    host.dir.write("mc/config/pack.txt", "edited by the player");
    host.dir.write("mc/options.txt", "player options");
    host.dir.write("mc/options.txt.player-backup", "older player backup");
    host.dir.write("mc/pravine.json",
                   "{\"pack_path\":\"/old\",\"installed_pack_version\":\"1.0\",\"installed_launcher_version\":\"L1\","
                   "\"auto_update_enabled\":true,\"last_check_at\":\"yesterday\"}");
}

// Everything whose name starts with pravine-backups is dropped, so snapshots taken before and
// after an update can compare equal whatever lands under that folder.
Snapshot pack_root_without_backups(const test::TestHost& host) {
    Snapshot snapshot = snapshot_of(host.path("mc"));
    std::erase_if(snapshot, [](const auto& entry) { return entry.first.starts_with("pravine-backups"); });
    return snapshot;
}

// Only the top level of the host folder is listed; subfolders are not searched.
std::vector<std::string> staging_leftovers(const test::TestHost& host) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(host.dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("pravine-staging-")) names.push_back(name);
    }
    return names;
}

}  // namespace tarven::packtest
