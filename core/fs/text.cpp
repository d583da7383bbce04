/*
 * Forwards to the java text helpers. error_text replaces a message that is empty after trimming
 * with a fixed phrase.
 */
#include "fs/text.hpp"

#include "text/trim.hpp"

namespace tarven::inst {

std::string trim_copy(std::string_view text) { return java::trim(text); }

bool is_blank(std::string_view text) { return java::is_blank(text); }

std::string lower_copy(std::string_view text) { return java::ascii_lower(text); }

std::string error_text(const std::exception& error) {
    std::string text = java::trim(error.what());
    return text.empty() ? "an unexpected problem" : text;
}

}  // namespace tarven::inst
