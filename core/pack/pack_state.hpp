#pragma once

// The pack root's record of the pack last applied there, "pravine.json". The
// writer gives one fixed eight-line layout, byte for byte; the reader takes
// any JSON object and fills what it recognises.

#include <optional>
#include <string>
#include <string_view>

#include "fs/fs.hpp"
#include "json/json_value.hpp"

namespace tarven::inst {

// The file's name inside a pack root.
inline constexpr std::string_view kPackStateFileName = "pravine.json";

// Texts are kept as given: UTF-8, not trimmed, possibly empty.
struct PackState {
    std::optional<std::string> pack_path;
    std::optional<std::string> installed_pack_version;
    std::optional<std::string> installed_launcher_version;
    std::optional<std::string> last_check_at;
    std::optional<std::string> last_backup_path;
    bool auto_update_enabled = false;

    friend bool operator==(const PackState&, const PackState&) = default;
};

// Writes `state` to the file at `path` atomically, creating its folder when
// missing. Failures are the file layer's IoError; the previous file stays whole.
void write_pack_state(const Fs& fs, std::string_view path, const PackState& state);

// Reads the file at `path`. Anything but a regular file gives the default
// record, whose pack_path is the path's folder (or the path itself when it
// has none). A file above 256 MiB, bytes that are not UTF-8 ("Input length =
// 1") or text that is no JSON object ("Failed to parse <path>: <reason>") is
// an IoError of kind 5.
PackState read_pack_state(const Fs& fs, std::string_view path);

// "null", or the text between double quotes with TAB, LF, CR, '"' and '\'
// escaped by a backslash, other bytes below 0x20 as \u00XX (lower-case hex),
// and every other byte unchanged.
std::string json_quote_optional(const std::optional<std::string>& text);

// The member's text when `object` has a string member `name`; absent when it
// is missing, null or of another kind.
std::optional<std::string> json_optional_string(const JsonValue& object, std::string_view name);

}  // namespace tarven::inst
