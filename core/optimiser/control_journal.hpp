// The control record on disk, so that a run that crashed or was killed leaves
// nothing stopped or slowed for good: each run keeps its own journal file in
// the program's data folder while its record is not empty, and the next run
// undoes what a journal of a run that is gone lists.
//
// A journal is text, one fact a line, numbers in decimal:
//   tarven optimiser journal 1
//   boot <the kernel's boot id>
//   owner <pid> <start time>            the run that writes it
//   focus-began <start-time clock>      while the focus mode is on
//   paused <pid> <start time>
//   demoted <pid> <start time> [<thread id that was batch before>...]
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fs/unique_fd.hpp"
#include "optimiser/control_record.hpp"
#include "optimiser/process_tree.hpp"

namespace tarven {

// The file name of the journal of the run `owner`.
std::string journal_file_name(const StartedProcess& owner);

// The journal text of `record`, written by `owner` during the boot `boot_id`.
std::string journal_text(const ControlRecord& record, const StartedProcess& owner, std::string_view boot_id);

struct Journal {
    std::string boot_id;
    std::optional<StartedProcess> owner;
    ControlRecord record;
};

// Reads a journal text; lines it does not understand are left out, and a
// text without the first line gives an empty journal.
Journal parse_journal(std::string_view text);

// The kernel's id of the current boot; empty when it cannot be read.
std::string current_boot_id();

// This run's journal file.
class JournalFile {
public:
    // From now on `save` writes into `folder`, which must be a folder of the
    // real user. False (and nothing kept) when it is not.
    bool keep_in(const std::string& folder);

    // Replaces the file by the journal of `record`, owner-only from its first
    // byte, or removes it when the record is empty. Does nothing before
    // `keep_in`; a failure to write is ignored.
    void save(const ControlRecord& record) const;

private:
    UniqueFd folder_;
    std::string name_;
    StartedProcess owner_;
    std::string boot_id_;
};

}  // namespace tarven
