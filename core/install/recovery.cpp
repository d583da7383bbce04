#include "install/recovery.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "capi/context.hpp"
#include "fs/joinable_entries.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"
#include "install/journal.hpp"
#include "install/journal_confinement.hpp"
#include "install/journal_drop.hpp"

namespace tarven::inst {
namespace {

constexpr std::uint64_t journal_cap = 268435456;  // 256 MiB
constexpr std::string_view work_prefix = ".tarven-";
constexpr int warning_level = 3;

bool is_work_name(std::string_view name) { return name.starts_with(work_prefix); }

bool is_journal_name(std::string_view name) {
    return is_work_name(name) && name.size() > work_prefix.size() && name.ends_with(".journal");
}

bool is_stray_name(std::string_view name) {
    return is_work_name(name) &&
           (ends_with_ignore_case(name, ".jar.part") || ends_with_ignore_case(name, ".jar.old") ||
            ends_with_ignore_case(name, ".tarven-tmp"));
}

// The installer makes files only. A folder at one of its names was put there
// by someone else; recovery passes over it with a word in the host's log, so
// that one stray folder does not stop every later install.
class Recovery {
public:
    Recovery(const Fs& fs, std::string_view mods_folder) : fs_(fs), mods_(mods_folder) {}

    bool run() {
        bool did_something = false;
        for (const DirEntry& entry : joinable_entries(fs_, mods_)) {
            if (!is_journal_name(entry.name)) continue;
            const std::string path = path_join(mods_, entry.name);
            if (fs_.stat(path, true) != FileKind::file) {
                pass_over(path, "is not a file, so it is no install journal");
                continue;
            }
            handle_journal(path);
            did_something = true;
        }
        for (const DirEntry& entry : joinable_entries(fs_, mods_)) {
            if (!is_stray_name(entry.name)) continue;
            const std::string path = path_join(mods_, entry.name);
            if (kept_.contains(entry.name)) continue;
            if (entry.kind == FileKind::folder) {
                pass_over(path, "is a folder, not one of the installer's work files");
                continue;
            }
            fs_.remove_file(path);
            did_something = true;
        }
        return did_something;
    }

private:
    void pass_over(std::string_view path, std::string_view why) const {
        host_log(fs_.context(), warning_level,
                 std::string(path) + " " + std::string(why) + "; recovery of " + mods_ + " passed over it.");
    }

    // What stands at `path`, links not followed; a folder is logged as passed over.
    FileKind kind_of(std::string_view path) const {
        const FileKind kind = fs_.stat(path, false);
        if (kind == FileKind::folder) pass_over(path, "is a folder, not a file an install made");
        return kind;
    }

    void remove_if_not_folder(std::string_view path) const {
        const FileKind kind = kind_of(path);
        if (kind != FileKind::missing && kind != FileKind::folder) fs_.remove_file(path);
    }

    // A symbolic link that points nowhere exists too.
    bool exists(std::string_view path) const { return fs_.stat(path, false) != FileKind::missing; }

    // Past the commit point: only the stale jars moved aside are left to go.
    void finish(const Journal& journal) const {
        for (const JournalAside& aside : journal.asides) remove_if_not_folder(aside.aside);
    }

    // Before the commit point: take the new jars out and put the stale ones
    // back. Returns false when a folder stands where a stale jar goes back.
    bool undo(const Journal& journal) {
        bool all_back = true;
        for (auto place = journal.places.rbegin(); place != journal.places.rend(); ++place) {
            const FileKind target = kind_of(place->target);
            if (target == FileKind::missing || target == FileKind::folder) continue;
            bool target_holds_new_jar = false;
            if (place->new_name) {
                target_holds_new_jar = !exists(place->part);
            } else {
                target_holds_new_jar = std::any_of(
                    journal.asides.begin(), journal.asides.end(),
                    [&](const JournalAside& a) { return a.stale == place->target && exists(a.aside); });
            }
            if (target_holds_new_jar) fs_.remove_file(place->target);
        }
        for (const JournalAside& aside : journal.asides) {
            const FileKind kind = kind_of(aside.aside);
            if (kind == FileKind::missing || kind == FileKind::folder) continue;
            const FileKind stale = kind_of(aside.stale);
            if (stale == FileKind::folder) {
                all_back = false;
                continue;
            }
            if (stale != FileKind::missing) fs_.remove_file(aside.stale);
            fs_.move(aside.aside, aside.stale, false);
        }
        return all_back;
    }

    void handle_journal(const std::string& path) {
        const Journal journal =
            confine_to_mods_folder(fs_, mods_, path, parse_journal(fs_.read_all(path, journal_cap)));
        if (journal.committed) {
            finish(journal);
        } else if (!undo(journal)) {
            // The journal and every file it names stay for a later recovery,
            // once the folder is gone: the stale jar is not lost as a stray,
            // and no part goes missing while the journal still names it.
            for (const std::string& part : journal.part_files) kept_.insert(file_name(part));
            for (const JournalAside& aside : journal.asides) kept_.insert(file_name(aside.aside));
            host_log(fs_.context(), warning_level,
                     path + " was kept, with the files it names, until the folder at a stale jar's name is gone.");
            return;
        }
        for (const std::string& part : journal.part_files) remove_if_not_folder(part);
        drop_journal(fs_, path);  // last, so an interrupted recovery finds it again
    }

    const Fs& fs_;
    std::string mods_;
    std::set<std::string> kept_;  // names of files a kept journal still needs
};

}  // namespace

bool recover_interrupted_commits(const Fs& fs, std::string_view mods_folder) {
    if (fs.stat(mods_folder, true) != FileKind::folder) return false;
    return Recovery(fs, mods_folder).run();
}

}  // namespace tarven::inst
