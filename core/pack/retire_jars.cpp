/*
 * Moves the jars of retired brands out of a pack's mods folder into a fresh folder under the
 * retired folder. retire_jars walks the brand table in order. It skips a brand with no retired
 * notice, or whose notice is neither due nor named in retire_now, or that has no jars. Only then
 * does it create the retired folder and a free per-brand folder named with retire_stamp. Each jar
 * is moved without replacing, and a failed move ends the whole call; jars moved earlier stay where
 * they went.
 */
#include "pack/retire_jars.hpp"

#include <algorithm>
#include <cstdio>

#include "fs/path.hpp"
#include "fs/text.hpp"
#include "mods/brand_mod_ids.hpp"
#include "mods/mods_scan.hpp"
#include "time/local_date.hpp"

namespace tarven::inst {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// The removal date itself counts as come: when today's UTC date equals remove_after, today is not
// before it, so the notice is due.
bool is_due(const RetiredInfo& notice, std::int64_t now) {
    return !java::LocalDate::from_epoch_seconds(now).is_before(notice.remove_after);
}

// `<retired>/<name>`, or the first of `<name>-2`, `<name>-3`, ... that is free.
std::string free_folder(const Fs& fs, const std::string& retired, const std::string& name) {
    std::string folder = path_join(retired, name);
    // Any existing entry, file or folder, counts as taken. Suffixes start at 2, so the unsuffixed
    // name serves as the first.
    for (int n = 2; fs.stat(folder, false) != FileKind::missing; ++n) {
        folder = path_join(retired, name + "-" + std::to_string(n));
    }
    return folder;
}

}  // namespace

std::string retire_stamp(std::int64_t now) {
    const java::LocalDate date = java::LocalDate::from_epoch_seconds(now);
    // The double modulo keeps the second of the day in 0..86399 for a time before 1970: now = -1
    // gives -1, then 86399, then 86399, that is 23:59:59 rather than a negative hour.
    const std::int64_t second_of_day = ((now % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    // %04lld only pads short years; a longer year widens the text, and 64 bytes still hold the
    // widest long long year with the rest.
    char text[64];
    std::snprintf(text, sizeof text, "%04lld%02d%02d-%02lld%02lld%02lld", static_cast<long long>(date.year),
                  date.month, date.day, static_cast<long long>(second_of_day / 3600),
                  static_cast<long long>(second_of_day / 60 % 60), static_cast<long long>(second_of_day % 60));
    return text;
}

std::vector<MovedJar> retire_jars(const Fs& fs, std::string_view pack_root, const Manifest& manifest,
                                  std::int64_t now, const std::vector<std::string>& retire_now) {
    std::vector<MovedJar> moved;
    // An empty root returns before any lookup, so no mods folder is derived from it.
    if (pack_root.empty()) return moved;
    const std::string mods = mods_folder_of(pack_root);
    for (const BrandBlockSpec& row : manifest_brand_table()) {
        const BrandInfo* block = manifest.find_brand_entry(row.kind);
        if (block == nullptr || !block->retired) continue;
        // A brand named here is moved even when its removal date has not come.
        const bool named_now = std::find(retire_now.begin(), retire_now.end(), row.key) != retire_now.end();
        if (!named_now && !is_due(*block->retired, now)) continue;
        const std::vector<ModJar> jars = list_mod_jars(fs, mods, brand_mod_ids(block->block, block->mod_id));
        // A brand with no jars gets no folder; the retired folder is created only when something
        // will move.
        if (jars.empty()) continue;
        const std::string retired = path_join(pack_root, kRetiredFolderName);
        fs.create_folder(retired);
        // With key "k" and now = 0 the folder is "k-19700101-000000", and a second retirement in
        // the same second gets "k-19700101-000000-2".
        const std::string folder = free_folder(fs, retired, std::string(row.key) + "-" + retire_stamp(now));
        fs.create_folder(folder);
        for (const ModJar& jar : jars) {
            const std::string name = file_name(jar.path);
            const std::string destination = path_join(folder, name);
            try {
                fs.move(jar.path, destination, false);
            } catch (const IoError& error) {
                // The count includes moves made for earlier brands in this call, since `moved` is
                // shared across the loop.
                throw IoError(5, "Could not move " + name + " out of the mods folder (" + error_text(error) +
                                     "). Already moved: " + std::to_string(moved.size()) + " file(s).");
            }
            moved.push_back({std::string(row.display), jar.path, destination});
        }
    }
    return moved;
}

}  // namespace tarven::inst
