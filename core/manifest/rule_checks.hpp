// Checks of one value of an optional block. Each takes the value and the
// dotted name to put in its sentence, and throws RuleError when the value
// breaks the rule. Texts are trimmed (bytes up to 0x20 at both ends) and the
// trimmed text is what the check gives back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarven {

// "<name> must not be blank" when the text is empty or whitespace only.
std::string check_not_blank(std::string_view text, std::string_view name);

// check_not_blank, then "<name> must be an absolute https:// address" unless
// the trimmed text is an absolute URI with the scheme https and a host.
std::string check_https(std::string_view text, std::string_view name);

// As check_https, with the value as given quoted at the end of the sentence.
std::string check_https_quoted(std::string_view text, std::string_view name);

// check_not_blank, then a plain file name ending ".jar" in any letter case.
std::string check_jar_name(std::string_view text, std::string_view name);

// Exactly 64 hexadecimal digits after trimming; letter case is kept.
std::string check_sha256(std::string_view text, std::string_view name);

// "<name> must not be negative (was <n>)" when n is below zero.
void check_not_negative(std::int64_t n, std::string_view name);

}  // namespace tarven
