// Readers of one member of a manifest object. Each takes the enclosing object
// and a dotted field path (such as "pack.file_size"): the path names the field
// in the message, and the member looked up is the text after its last dot.
// A member holding JSON null counts as missing. Failures are ManifestError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json/json_value.hpp"
#include "time/local_date.hpp"

namespace tarven {

// The member's string as written, blank allowed.
std::string require_string(const JsonValue& object, std::string_view path);

// The member's string as written (not trimmed); a blank string counts as missing.
std::string require_text(const JsonValue& object, std::string_view path);

// A require_text value that, as written, is exactly 64 hexadecimal digits.
std::string require_sha256(const JsonValue& object, std::string_view path);

// A number cut toward zero to 64 bits (NaN gives 0, out-of-range saturates);
// refused only when the result is negative, so fractions pass silently.
std::int64_t require_size(const JsonValue& object, std::string_view path);

// A finite whole number, converted to 64 bits the same way; the sign is left
// to the caller.
std::int64_t require_integer(const JsonValue& object, std::string_view path);

// A string that, trimmed, is a yyyy-mm-dd date.
java::LocalDate require_date(const JsonValue& object, std::string_view path);

// Nothing when the member is missing, else its string as written (blank
// allowed); refused when it is present and not a string.
std::optional<std::string> optional_string(const JsonValue& object, std::string_view path);

// Nothing when the member is missing, not a string or blank; else its string
// as written. Never fails.
std::optional<std::string> optional_text(const JsonValue& object, std::string_view path);

}  // namespace tarven
