// The release order of the mods' release names: numbers first; among equal
// numbers the plain release, then its hotfix, then the letter releases 'a' to
// 'z', each followed by its own hotfix:
//   1.2.3 < 1.2.3-hotfix < 1.2.3a < 1.2.3a-hotfix < 1.2.3b < 1.2.4
// A build suffix after '+' is ignored. Texts that are not release names are
// compared as plain version texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "version/invalid_version.hpp"

namespace tarven {

// A release name: digits ('.' digits)*, then at most one letter 'a'..'z',
// then at most one "-hotfix".
struct ReleaseName {
    std::string numeric;      // "1.2.3"
    std::int32_t letter = 0;  // 0 for none, 1..26 for 'a'..'z'
    bool hotfix = false;
};

// The text before its first '+', trimmed of bytes up to 0x20; absent stays absent.
std::optional<std::string> release_text(std::optional<std::string_view> text);

// The release name that `text` spells exactly, or nothing.
std::optional<ReleaseName> parse_release_name(std::string_view text);

// -1, 0 or 1 in the release order. Throws InvalidVersion (labels "a" and "b")
// when a text is neither a release name nor a plain version text.
int compare_versions_hotfix(std::optional<std::string_view> a, std::optional<std::string_view> b);

// As compare_versions_hotfix, but nothing where that would throw InvalidVersion.
std::optional<int> try_compare_versions_hotfix(std::optional<std::string_view> a,
                                               std::optional<std::string_view> b);

}  // namespace tarven
