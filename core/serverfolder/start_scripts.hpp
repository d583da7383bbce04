#pragma once

// A server folder's own start scripts: which files they are, in which order
// they are tried, how their lines are read and which line starts Java.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"

namespace tarven::inst {

// The largest start script (and server.properties) read.
inline constexpr std::uint64_t kServerTextFileMaxBytes = 268435456;

struct StartScript {
    std::string path;  // the folder and the name joined
    std::string name;  // as the listing gave it

    friend bool operator==(const StartScript&, const StartScript&) = default;
};

// True when `a` sorts before `b` by Java's String.compareTo: UTF-16 units of
// the leniently decoded texts, a prefix first.
bool java_string_less(std::string_view a, std::string_view b);

// ".bat" scripts before the rest, each group in Java's order of the names
// with ASCII letters lowered.
bool start_script_less(const StartScript& a, const StartScript& b);

// The regular files named "*.bat" or "*.sh" (any letter case), in
// start-script order, names that compare equal in listing order. An
// unlistable folder gives none.
std::vector<StartScript> find_start_scripts(const Fs& fs, std::string_view folder);

// The file's bytes, unchanged. Throws the file layer's IoError, and
// IoError(5, "Input length = 1") for bytes that are not UTF-8.
std::string read_script_text(const Fs& fs, std::string_view path);

// The text split at LF, CR and CRLF, bytes unchanged; a line end at the very
// end adds no empty line.
std::vector<std::string> script_lines(std::string_view text);

// The lines of the file as read by read_script_text; throws what it throws.
std::vector<std::string> read_script_lines(const Fs& fs, std::string_view path);

// What follows the command word "java" on a script line (after any leading
// quotes, apostrophes and '@'), or none when the line runs no plain "java".
std::optional<std::string> java_command_of_line(std::string_view line);

// True when some start script holds a line that runs "java"; scripts that
// cannot be read are passed over.
bool has_java_start_script(const Fs& fs, std::string_view folder);

}  // namespace tarven::inst
