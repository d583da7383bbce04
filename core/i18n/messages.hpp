// Messages looked up in the chosen language's catalogue, then in English, and
// filled with arguments by position ("{0}", "{1}", ...).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "i18n/language.hpp"
#include "i18n/properties.hpp"

namespace tarven::i18n {

// Built once, then only read: any number of threads may look messages up.
struct MessageSet {
    std::reference_wrapper<const Language> language;  // a row of languages()
    MessageCatalog messages;                          // the chosen language's
    MessageCatalog fallback;                          // English
};

// The chosen language's text for `key`, else the English one, else the key
// itself between U+2039 and U+203A ("‹key›").
std::string lookup_message(const MessageSet& set, std::string_view key);

// True when either catalogue holds `key`.
bool has_message(const MessageSet& set, std::string_view key);

// lookup_message with "{i}" replaced by arguments[i], reading the text once
// from left to right: what an argument brings in is never read again, so an
// argument holding "{1}" stays "{1}". A placeholder is exactly '{', the index
// in decimal without leading zeros, '}'; anything else ("{name}", "{ 0}",
// "{00}", an index without an argument) stays as written.
std::string format_message(const MessageSet& set, std::string_view key,
                           std::span<const std::string> arguments);

}  // namespace tarven::i18n
