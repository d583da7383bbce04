/*
 * Holds the fixed table of languages and picks a row from a tag. find_language matches a trimmed,
 * lower-cased code exactly; resolve_language maps a system tag through a few aliases and falls
 * back to English; preferred_language tries the user's choice first. Every returned pointer or
 * reference points into the one static table.
 */
#include "i18n/language.hpp"

#include <vector>

#include "text/trim.hpp"

namespace tarven::i18n {

std::span<const Language> languages() {
    // Built once and never resized, so pointers and references to its rows stay valid for the
    // whole run.
    static const std::vector<Language> table = {
        {"ja", "日本語", false},
        {"en", "English", false},
        {"es", "Español", false},
        {"fr", "Français", false},
        {"zh", "中文（简体）", false},
        {"ko", "한국어", false},
        {"pt-br", "Português (Brasil)", false},
        {"it", "Italiano", false},
        {"ar", "العربية", true},
        {"ru", "Русский", false},
        {"id", "Bahasa Indonesia", false},
        {"de", "Deutsch", false},
        {"tr", "Türkçe", false},
    };
    return table;
}

const Language* find_language(std::optional<std::string_view> tag) {
    if (!tag.has_value()) {
        return nullptr;
    }
    // Trimming and lowering first lets " EN " match the "en" row.
    const std::string code = java::ascii_lower(java::trim(*tag));
    for (const Language& language : languages()) {
        if (language.code == code) {
            return &language;
        }
    }
    return nullptr;
}

const Language& resolve_language(std::optional<std::string_view> system_tag) {
    // "en" is a row of the table, so this lookup is never null.
    const Language& english = *find_language("en");
    if (!system_tag.has_value()) {
        return english;
    }
    // Only lower-cased here; find_language trims, and a mapped code without a row ends as English
    // at the last step.
    std::string tag = java::ascii_lower(*system_tag);
    if (tag.size() == 2) {
        // Codes the platform still reports in their withdrawn forms.
        if (tag == "in") {
            tag = "id";
        } else if (tag == "iw") {
            tag = "he";
        } else if (tag == "ji") {
            tag = "yi";
        } else if (tag == "pt") {
            // A bare "pt" (or "PT") goes straight to the "pt-br" row, which the table has.
            return *find_language("pt-br");
        }
    }
    const Language* found = find_language(tag);
    return found != nullptr ? *found : english;
}

const Language& preferred_language(std::optional<std::string_view> chosen_tag,
                                   std::optional<std::string_view> system_tag) {
    // An absent or unknown choice falls through to the system tag.
    if (const Language* chosen = find_language(chosen_tag)) {
        return *chosen;
    }
    return resolve_language(system_tag);
}

}  // namespace tarven::i18n
