#pragma once

// The commit journal: a brand commit lists every file it creates and every
// rename it makes in "<mods>/.tarven-<key>.journal" before it starts, and
// rewrites it with a last "commit" line at its commit point, so that a later
// run can finish or undo a commit that was interrupted.

#include <string>
#include <string_view>
#include <vector>

namespace tarven::inst {

struct JournalAside {
    std::string stale;  // the jar that stood in the way
    std::string aside;  // the ".jar.old" path it is moved to

    friend bool operator==(const JournalAside&, const JournalAside&) = default;
};

struct JournalPlace {
    std::string target;     // the jar's path in the mods folder
    bool new_name = false;  // no stale jar had the target's path
    std::string part;       // the staged copy moved onto the target

    friend bool operator==(const JournalPlace&, const JournalPlace&) = default;
};

struct Journal {
    std::vector<std::string> part_files;
    std::vector<JournalAside> asides;
    std::vector<JournalPlace> places;
    bool committed = false;

    friend bool operator==(const Journal&, const Journal&) = default;
};

// "tarven-journal 1", then one TAB-separated record per line, every line
// ending in LF. Paths are written as they are.
std::string format_journal(const Journal& journal);

// Reads back whatever records of a journal text are well formed; the first
// line is skipped whatever it holds and damaged lines are passed over.
Journal parse_journal(std::string_view text);

// Paths holding a TAB or a line break cannot be recorded in a journal.
// Throws IoError (kind 5) saying that nothing in the mods folder was changed.
void require_recordable_mods_folder(std::string_view mods_folder);

}  // namespace tarven::inst
