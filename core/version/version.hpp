// Version texts such as "1.2.10": dot-separated non-negative numbers, read
// into components and ordered numerically ("1.0" equals "1", "1.2.10" is above
// "1.2.9"). Texts may be absent (std::nullopt); an absent and a blank text are
// refused alike wherever a version is required.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "version/invalid_version.hpp"

namespace tarven {

// The components of `text`, trimmed of bytes up to 0x20 and split at every
// '.'. Each piece must be one or more decimal digits of the Basic Multilingual
// Plane ("١.٢" reads as 1.2) and stay below 2^31. `label` names the text in the
// error sentence. Throws InvalidVersion.
std::vector<std::int32_t> parse_version(std::string_view label, std::optional<std::string_view> text);

// -1, 0 or 1 as `a` is below, equal to or above `b`; a missing trailing
// component counts as 0. Throws InvalidVersion (labels "a" and "b").
int compare_versions(std::optional<std::string_view> a, std::optional<std::string_view> b);

// True when `candidate` is above `current`, or when there is no current
// version (absent or blank). Throws InvalidVersion (labels "candidate" and
// "current"); the candidate is checked even when there is no current version.
bool is_newer_version(std::optional<std::string_view> candidate,
                      std::optional<std::string_view> current);

}  // namespace tarven
