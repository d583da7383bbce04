#pragma once

// Jar metadata is not always clean UTF-8, so it is decoded leniently: every
// ill-formed sequence becomes one U+FFFD, the longest valid prefix of a broken
// sequence counting as one, and decoding resumes at the byte that broke it.

#include <string>
#include <string_view>

namespace tarven::inst {

std::u16string utf8_to_utf16_lenient(std::string_view bytes);

}  // namespace tarven::inst
