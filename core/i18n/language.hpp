// The 13 languages the program speaks. Their codes name the window's
// translations, the release-note feeds and the message catalogues; the table
// is in the order the language chooser shows it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarven::i18n {

struct Language {
    std::string code;         // ASCII, lower case: "ja", "pt-br", ...
    std::string native_name;  // the language's own name, UTF-8
    bool rtl = false;         // written right to left
};

// The table, built on first use; its rows stay valid for the whole run.
std::span<const Language> languages();

// The row whose code equals `tag` once trimmed of bytes up to 0x20 and
// ASCII-lowered; null when there is none (or `tag` is absent).
const Language* find_language(std::optional<std::string_view> tag);

// The row for a system locale's language tag, English when there is none.
// Legacy two-letter codes are mapped ("in" to Indonesian) and a bare "pt"
// means Brazilian Portuguese; tags such as "pt_BR.UTF-8" give English.
const Language& resolve_language(std::optional<std::string_view> system_tag);

// The user's explicit choice when it names a row, else the system tag's language.
const Language& preferred_language(std::optional<std::string_view> chosen_tag,
                                   std::optional<std::string_view> system_tag);

}  // namespace tarven::i18n
