#pragma once

// Splits the rest of a script's java line into arguments the way the agent
// will pass them: blanks separate, double quotes group and are dropped, a
// backslash is an ordinary character.

#include <string>
#include <string_view>
#include <vector>

namespace tarven::inst {

// `a"b c"d` gives the single token "ab cd"; `""` gives one empty token.
std::vector<std::string> split_command_line(std::string_view text);

// Java's equalsIgnoreCase(token, "pause"), which also matches U+017F (long s)
// in the fourth place.
bool is_pause_word(std::string_view token);

// True when the text holds a character that ends a line for Java's regular
// expressions (LF, CR, U+0085, U+2028, U+2029): such a text is not one line.
bool holds_java_line_terminator(std::string_view text) noexcept;

}  // namespace tarven::inst
