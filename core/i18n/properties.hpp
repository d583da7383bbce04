// `.properties` texts read by the rules of Java's Properties.load: logical
// lines with backslash continuations, '#' and '!' comments, keys ended by an
// unescaped '=', ':' or blank, and backslash escapes including "\uXXXX".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tarven::i18n {

// Key to text, both UTF-8; keys compare byte for byte.
using MessageCatalog = std::unordered_map<std::string, std::string>;

// Raised for a "\u" escape without four hexadecimal digits after it.
class PropertiesError : public std::runtime_error {
public:
    PropertiesError() : std::runtime_error("Malformed \\uxxxx encoding.") {}
};

// Reads every key and value of an already decoded text; a later key replaces
// an earlier one. Throws PropertiesError, and then nothing is returned.
MessageCatalog parse_properties(std::u16string_view text);

// Resolves the backslash escapes of one key or value and gives it as UTF-8;
// a lone surrogate keeps its three-byte form. Throws PropertiesError.
std::string unescape_properties(std::u16string_view units);

}  // namespace tarven::i18n
