// Pieces of the hand-written JSON texts the core gives its host: strings,
// member keys, optional strings and whole members, always in pure ASCII. Callers write the
// brackets, commas, numbers and literals themselves, with no whitespace.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarven {

// Appends `text` (read as UTF-8 by the lenient decoder, so any bytes do) as a
// quoted JSON string: \" \\ \t \n \r for those five, printable ASCII as it
// is, every other UTF-16 unit as \u with four lower-case hex digits.
void json_append_string(std::string& out, std::string_view text);

// Appends "name": (no blank).
void json_append_key(std::string& out, std::string_view name);

// Appends the string when present, else null.
void json_append_optional_string(std::string& out, const std::optional<std::string>& value);

// Appends "name":"text", the text written as json_append_string does.
void json_append_string_member(std::string& out, std::string_view name, std::string_view text);

// Appends "name":true or "name":false.
void json_append_bool_member(std::string& out, std::string_view name, bool value);

// Appends "name":[...] with the texts written as json_append_string does,
// separated by commas; an empty list gives [].
void json_append_string_array(std::string& out, std::string_view name, std::span<const std::string> texts);

}  // namespace tarven
