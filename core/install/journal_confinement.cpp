#include "install/journal_confinement.hpp"

#include <initializer_list>
#include <string>
#include <utility>

#include "capi/context.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"

namespace tarven::inst {
namespace {

// Directly inside the mods folder: spelt as the commit spells it, or else
// whose folder the host says is the mods folder itself.
bool lies_in(const Fs& fs, std::string_view mods_folder, std::string_view path) {
    const std::string name = file_name(path);
    // The path layer reads '\\' as a separator, the disk does not: the raw
    // text after the last '/' must be that same plain name.
    const std::size_t slash = path.rfind('/');
    const std::string_view raw = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!is_plain_file_name(name) || raw != name) return false;
    if (path == path_join(mods_folder, name)) return true;
    try {
        return fs.same_file(parent_folder(path), mods_folder);
    } catch (const IoError&) {
        return false;  // a planted path must not stop every later repair
    }
}

constexpr int warning_level = 3;

enum class Role { part, aside, jar };

bool fits(const Fs& fs, std::string_view mods, std::string_view path, Role role) {
    const std::string name = file_name(path);
    switch (role) {
        case Role::part:
            if (!name.starts_with(".tarven-") || !name.ends_with(".jar.part")) return false;
            break;
        case Role::aside:
            if (!name.starts_with(".tarven-") || !name.ends_with(".jar.old")) return false;
            break;
        case Role::jar:
            if (!ends_with_ignore_case(name, ".jar")) return false;
            break;
    }
    return lies_in(fs, mods, path);
}

struct Check {
    const Fs& fs;
    std::string_view mods;
    std::string_view journal_path;

    // True when every path of the record fits its role; otherwise logs the
    // first that does not and leaves the record alone.
    bool record_fits(std::string_view kind,
                     std::initializer_list<std::pair<std::string_view, Role>> paths) const {
        for (const auto& [path, role] : paths) {
            if (fits(fs, mods, path, role)) continue;
            host_log(fs.context(), warning_level,
                     std::string(journal_path) + ": the " + std::string(kind) + " record naming " +
                         std::string(path) +
                         " was left alone, because that is not one of the installer's own files "
                         "directly inside " +
                         std::string(mods) + ".");
            return false;
        }
        return true;
    }
};

}  // namespace

Journal confine_to_mods_folder(const Fs& fs, std::string_view mods_folder, std::string_view journal_path,
                               const Journal& journal) {
    const Check check{fs, mods_folder, journal_path};
    Journal kept;
    kept.committed = journal.committed;
    for (const std::string& part : journal.part_files) {
        if (check.record_fits("part", {{part, Role::part}})) kept.part_files.push_back(part);
    }
    for (const JournalAside& aside : journal.asides) {
        if (check.record_fits("aside", {{aside.stale, Role::jar}, {aside.aside, Role::aside}})) {
            kept.asides.push_back(aside);
        }
    }
    for (const JournalPlace& place : journal.places) {
        if (check.record_fits("place", {{place.target, Role::jar}, {place.part, Role::part}})) {
            kept.places.push_back(place);
        }
    }
    return kept;
}

}  // namespace tarven::inst
