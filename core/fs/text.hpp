#pragma once

// Small text helpers shared by every installer step, on UTF-8 byte strings.

#include <exception>
#include <string>
#include <string_view>

#include "text/file_names.hpp"  // ends_with_ignore_case

namespace tarven::inst {

// Java's trim: bytes up to 0x20 dropped at both ends.
std::string trim_copy(std::string_view text);

// Empty or Java whitespace only.
bool is_blank(std::string_view text);

// A-Z lowered, every other byte kept.
std::string lower_copy(std::string_view text);

// The trimmed message of a caught exception, or "an unexpected problem".
std::string error_text(const std::exception& error);

}  // namespace tarven::inst
