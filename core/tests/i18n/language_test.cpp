/*
 * Tests the language table and the three ways to pick a row from it. resolve_language takes a
 * system tag, find_language takes a code typed by hand, and preferred_language takes a valid
 * choice or otherwise resolves the system tag. Rows are compared by code, native name and
 * right-to-left flag. When resolve_language or preferred_language finds no match, the answer is
 * the "en" row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/language.hpp"

namespace tarven::i18n {
namespace {

using Tag = std::optional<std::string_view>;

// The rows keep a fixed order, and only "ar" is right-to-left.
TEST(Languages, TheTableHoldsThirteenRowsInChooserOrder) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ja", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {"en", "English"},
        {"es", "Espa\xC3\xB1ol"},
        {"fr", "Fran\xC3\xA7" "ais"},
        {"zh", "\xE4\xB8\xAD\xE6\x96\x87\xEF\xBC\x88\xE7\xAE\x80\xE4\xBD\x93\xEF\xBC\x89"},  // full-width ( )
        {"ko", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},
        {"pt-br", "Portugu\xC3\xAAs (Brasil)"},
        {"it", "Italiano"},
        {"ar", "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9"},
        {"ru", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"},
        {"id", "Bahasa Indonesia"},
        {"de", "Deutsch"},
        {"tr", "T\xC3\xBCrk\xC3\xA7" "e"},
    };
    const auto table = languages();
    ASSERT_EQ(table.size(), expected.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].code, expected[i].first);
        EXPECT_EQ(table[i].native_name, expected[i].second) << table[i].code;
        EXPECT_EQ(table[i].rtl, table[i].code == "ar") << table[i].code;
    }
    // A second call hands back the same storage, so references to rows stay valid.
    EXPECT_EQ(languages().data(), table.data()) << "the rows handed out must stay where they are";
}

TEST(Languages, ResolveLanguageMapsSystemTags) {
    // Codes match after trimming and lowercasing, but the legacy tags "pt" and "in" map only when
    // given without blanks, so " pt" gives "en". Underscore forms, encodings after a dot and
    // region subtags other than "pt-BR" fall back to "en", as do "iw", "ji", and empty and absent
    // tags.
    const std::pair<Tag, const char*> cases[] = {
        {"EN", "en"},    {"ja", "ja"},    {"pt", "pt-br"}, {"PT", "pt-br"},   {"pt-BR", "pt-br"},
        {"pt_BR", "en"}, {"pt_BR.UTF-8", "en"},            {"zh", "zh"},      {"zh-TW", "en"},
        {"zh_CN", "en"}, {"ja_JP.UTF-8", "en"},            {"in", "id"},      {"IN", "id"},
        {"iw", "en"},    {"ji", "en"},    {" ja ", "ja"},  {" pt", "en"},     {"pt ", "en"},
        {"ar", "ar"},    {"", "en"},      {std::nullopt, "en"},
    };
    for (const auto& [tag, code] : cases) {
        EXPECT_EQ(resolve_language(tag).code, code) << std::string(tag.value_or("(absent)"));
    }
    EXPECT_TRUE(resolve_language("AR").rtl);
}

// find_language trims ASCII blanks, newline included, and lowercases; it maps no legacy tag and
// does not trim a trailing non-ASCII character.
TEST(Languages, FindLanguageTrimsAndLowersOnly) {
    const std::pair<Tag, const char*> cases[] = {
        {" DE ", "de"}, {"pt-br", "pt-br"}, {"PT-BR\n", "pt-br"}, {"pt", nullptr},
        {"", nullptr},  {"in", nullptr},    {"de\xC2\xA0", nullptr}, {std::nullopt, nullptr},
    };
    for (const auto& [tag, code] : cases) {
        const Language* found = find_language(tag);
        SCOPED_TRACE(std::string(tag.value_or("(absent)")));
        if (code == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->code, code);
        }
    }
}

// The choice goes through find_language and the system tag through resolve_language. ("pt", "ja")
// gives "ja" because "pt" is no code, while ("pt", "pt") gives "pt-br" from the system side.
TEST(Languages, PreferredLanguageTakesAValidChoiceElseTheSystem) {
    const struct {
        Tag chosen;
        Tag system;
        const char* code;
    } cases[] = {
        {"fr", "de", "fr"}, {"xx", "de", "de"},          {"", "de", "de"},
        {"pt", "ja", "ja"},  // the choice gets no legacy mapping
        {"pt", "pt", "pt-br"}, {std::nullopt, std::nullopt, "en"}, {" Ko ", "ja_JP.UTF-8", "ko"},
        {std::nullopt, "pt_BR.UTF-8", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(preferred_language(c.chosen, c.system).code, c.code)
            << std::string(c.chosen.value_or("(absent)")) << " / " << std::string(c.system.value_or("(absent)"));
    }
}

}  // namespace
}  // namespace tarven::i18n
