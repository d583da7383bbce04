#pragma once

// Quiet questions about one path, for code that treats what it cannot inspect
// as absent.

#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

// The path, links followed, is a regular file; false when it cannot be inspected.
bool is_regular_file(const Fs& fs, std::string_view path);

// The path, links followed, is a folder; false when it cannot be inspected.
bool is_directory(const Fs& fs, std::string_view path);

// Byte-exact suffix test.
bool ends_with(std::string_view text, std::string_view suffix) noexcept;

}  // namespace tarven::inst
