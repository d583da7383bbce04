// Reading single facts of a task from its /proc stat file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarven {

// The kernel's start time of a process or thread (field 22 of its stat file,
// in clock ticks since boot). Together with the pid it names one process:
// a pid can be reused, a pid with its start time cannot.
using StartTime = std::uint64_t;

// Field `field` (1-based, counted as proc(5) counts them, 3 or above) of a
// stat text; the command name in field 2 may hold blanks and parentheses, so
// the fields are counted after its last ')'.
std::optional<std::string> stat_field(std::string_view stat_text, int field);

// The start time of the process `pid`, read from /proc/<pid>/stat; absent
// when the process is gone or the file cannot be read.
std::optional<StartTime> read_start_time(std::int64_t pid);

// The same for the process whose /proc folder is `folder`.
std::optional<StartTime> read_start_time_at(const std::string& folder);

// The state letter of the process `pid` (field 3: 'S', 'T', 'Z', ...);
// absent when it cannot be read.
std::optional<char> read_state(std::int64_t pid);

// The parent's pid (field 4) of the process whose /proc folder is `folder`.
std::optional<std::int64_t> read_parent_at(const std::string& folder);

// The current time on the clock that start times are counted on: a process
// started from now on has a start time of at least this.
StartTime start_time_now();

// The whole first line of a small file, without its line end; absent when
// the file cannot be opened.
std::optional<std::string> read_first_line(const std::string& path);

}  // namespace tarven
