// The manifest as JSON for the host: a fixed member order, every member
// written (absent values as null), no whitespace, pure ASCII, and one line
// feed at the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "manifest/manifest.hpp"

namespace tarven {

// {"ok":true,"manifest":{...}} and a line feed. The four source members of
// the brands and the Fabric API are written only when `with_sources` is true.
// Fails only by running out of memory.
std::string manifest_to_json(const Manifest& manifest, bool with_sources);

// Parses the manifest text and gives manifest_to_json of it without sources,
// or, when the manifest is refused as a whole, {"ok":false,"error":"<sentence>"}
// and a line feed.
std::string manifest_summary_json(std::string_view manifest_text);

// Appends `text` (UTF-8) as a JSON string in pure ASCII: every unit outside
// 0x20-0x7E, other than the short escapes \r \n \t, as \u and four lower-case
// hex digits. The same bytes as json_append_string.
void write_json_string(std::string& out, std::string_view text);

// Appends `name` as a JSON string and a colon.
void write_json_key(std::string& out, std::string_view name);

// Appends a signed integer in decimal.
void write_json_integer(std::string& out, std::int64_t value);

// Appends ,"source":…,"project_url":…,"license":…,"hosted_by_tarven":…
// with null for each absent fact.
void write_source_fields(std::string& out, const std::optional<std::string>& source,
                         const std::optional<std::string>& project_url, const std::optional<std::string>& license,
                         std::optional<bool> hosted_by_tarven);

}  // namespace tarven
