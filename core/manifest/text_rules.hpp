// Small text functions from which the manifest's sentences and checks are
// built. None of them fails except by running out of memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/file_names.hpp"  // is_plain_file_name, ends_with_ignore_case
#include "time/local_date.hpp"

namespace tarven {

// The text unchanged when its last byte is '.', '!' or '?', else the text
// followed by "." (so an empty text gives ".").
std::string end_sentence(std::string_view text);

// The text between two apostrophes.
std::string quote_text(std::string_view text);

// `text` followed by `tail`.
std::string join_text(std::string_view text, std::string_view tail);

// `head` followed by `text`.
std::string prefix_text(std::string_view head, std::string_view text);

// The member name a dotted field path looks up: the text after the last '.',
// or the whole path when it has none.
std::string field_key(std::string_view path);

// The text trimmed (bytes up to 0x20 at both ends) and read as a yyyy-mm-dd
// date; nothing when it is no date.
std::optional<java::LocalDate> parse_date_text(std::string_view text);

// True when the text is exactly `length` bytes of 0-9, A-F or a-f.
bool is_hex_of_length(std::string_view text, std::size_t length);

// The text after its first '/', or the whole text when it has none: the file
// name of a path such as mods/<file>.jar.
std::string after_first_slash(std::string_view text);

}  // namespace tarven
