// The one rule for names that become a single file name on the disk, and the
// letter-case-blind ending test that goes with it. The manifest reader, the
// brand install, zip extraction, the commit journal's confinement and the
// pack's owned list all ask these, so a name one of them refuses is refused by
// every other.
#pragma once

#include <cstddef>
#include <string_view>

namespace tarven {

// The longest file name that Linux file systems take.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// True for a name that can only ever mean one file directly inside a folder,
// the same on every system a pack is shared with: not empty, not "." or "..",
// no two dots in a row, no '/', '\' or ':' (so no drive), no control byte
// (NUL included) or DEL, no trailing '.' or blank (which some systems drop),
// and at most kMaxFileNameBytes bytes.
bool is_plain_file_name(std::string_view name) noexcept;

// True when the text's last bytes equal `suffix`, ASCII letters folded on both
// sides; every other byte must match exactly.
bool ends_with_ignore_case(std::string_view text, std::string_view suffix) noexcept;

}  // namespace tarven
