#include "install/recovery.hpp"

#include <algorithm>
#include <string>

#include "fs/path.hpp"
#include "fs/text.hpp"
#include "install/journal.hpp"
#include "install/journal_confinement.hpp"

namespace tarven::inst {
namespace {

constexpr std::uint64_t journal_cap = 268435456;  // 256 MiB
constexpr std::string_view work_prefix = ".tarven-";

bool is_work_name(std::string_view name) { return name.starts_with(work_prefix); }

bool is_journal_name(std::string_view name) {
    return is_work_name(name) && name.size() > work_prefix.size() && name.ends_with(".journal");
}

bool is_stray_name(std::string_view name) {
    return is_work_name(name) &&
           (ends_with_ignore_case(name, ".jar.part") || ends_with_ignore_case(name, ".jar.old") ||
            ends_with_ignore_case(name, ".tarven-tmp"));
}

// A symbolic link that points nowhere exists too.
bool exists(const Fs& fs, std::string_view path) { return fs.stat(path, false) != FileKind::missing; }

// Past the commit point: only the stale jars moved aside are left to go.
void finish(const Fs& fs, const Journal& journal) {
    for (const JournalAside& aside : journal.asides) fs.remove_file(aside.aside);
}

// Before the commit point: take the new jars out and put the stale ones back.
void undo(const Fs& fs, const Journal& journal) {
    for (auto place = journal.places.rbegin(); place != journal.places.rend(); ++place) {
        if (!exists(fs, place->target)) continue;
        bool target_holds_new_jar = false;
        if (place->new_name) {
            target_holds_new_jar = !exists(fs, place->part);
        } else {
            target_holds_new_jar = std::any_of(
                journal.asides.begin(), journal.asides.end(),
                [&](const JournalAside& a) { return a.stale == place->target && exists(fs, a.aside); });
        }
        if (target_holds_new_jar) fs.remove_file(place->target);
    }
    for (const JournalAside& aside : journal.asides) {
        if (!exists(fs, aside.aside)) continue;
        if (exists(fs, aside.stale)) fs.remove_file(aside.stale);
        fs.move(aside.aside, aside.stale, false);
    }
}

void handle_journal(const Fs& fs, std::string_view mods_folder, const std::string& path) {
    const Journal journal =
        confine_to_mods_folder(fs, mods_folder, path, parse_journal(fs.read_all(path, journal_cap)));
    if (journal.committed) {
        finish(fs, journal);
    } else {
        undo(fs, journal);
    }
    for (const std::string& part : journal.part_files) fs.remove_file(part);
    fs.remove_file(path);  // last, so an interrupted recovery finds it again
}

}  // namespace

bool recover_interrupted_commits(const Fs& fs, std::string_view mods_folder) {
    if (fs.stat(mods_folder, true) != FileKind::folder) return false;
    bool did_something = false;
    for (const DirEntry& entry : fs.list(mods_folder)) {
        if (!is_journal_name(entry.name)) continue;
        handle_journal(fs, mods_folder, path_join(mods_folder, entry.name));
        did_something = true;
    }
    for (const DirEntry& entry : fs.list(mods_folder)) {
        if (!is_stray_name(entry.name)) continue;
        fs.remove_file(path_join(mods_folder, entry.name));
        did_something = true;
    }
    return did_something;
}

}  // namespace tarven::inst
