/*
 * Checks the manifest brand table and its key lookup. The table must hold seven rows in kind
 * order, and each row must carry the expected key, display name and four flags. The lookup trims
 * surrounding whitespace and folds ASCII case, and refuses punctuation, non-ASCII bytes and the
 * empty key. A found row is a pointer into the table itself.
 */
#include "manifest/brand_table.hpp"

#include <gtest/gtest.h>

namespace tarven {
namespace {

TEST(ManifestBrandTable, HoldsTheSevenRowsInKindOrder) {
    // The position in this array is the kind the matching table row must carry, so reordering
    // either side breaks the kind check.
    const struct {
        std::string_view key, display;
        bool single_jar, client_only, third_party, needs_fabric_api;
    } expected[] = {
        {"plumet", "Plumet", false, false, false, false},  {"zenth", "ZENTH", false, false, false, false},
        {"quorine", "QUORINE", false, false, false, false}, {"fennick", "Fennick", true, false, false, false},
        {"merrin", "Merrin", true, false, false, false},   {"vobble", "Vobble!", true, true, true, true},
        {"tamsel", "Tamsel", true, true, false, false},
    };
    const auto table = manifest_brand_table();
    ASSERT_EQ(table.size(), 7u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        // The kind equals the row position, so fennick at index 3 must have kind 3; the reader
        // tests index parsed brands by kind on the same basis.
        EXPECT_EQ(table[i].kind, static_cast<std::int32_t>(i));
        EXPECT_EQ(table[i].key, expected[i].key);
        EXPECT_EQ(table[i].display, expected[i].display);
        EXPECT_EQ(table[i].single_jar, expected[i].single_jar);
        EXPECT_EQ(table[i].client_only, expected[i].client_only);
        EXPECT_EQ(table[i].third_party, expected[i].third_party);
        EXPECT_EQ(table[i].needs_fabric_api, expected[i].needs_fabric_api);
    }
}

// Only keys match, not display names: "Vobble!" is refused for its '!', and a trailing non-ASCII
// byte pair is not trimmed like ASCII whitespace.
TEST(ManifestBrandByKey, TrimsAndFoldsAsciiOnly) {
    const struct {
        std::string_view key;
        const char* found;  // the row's key, or null
    } cases[] = {
        {"merrin", "merrin"},     {"  merrin ", "merrin"},   {"MERRIN", "merrin"},   {"\tvobble\n", "vobble"},
        {"merrin.", nullptr},     {"nivlen", nullptr},       {"Vobble!", nullptr},   {"merrin\xC2\xA0", nullptr},
        {"", nullptr},            {"TaMsEl", "tamsel"},
    };
    for (const auto& c : cases) {
        const BrandBlockSpec* row = manifest_brand_by_key(c.key);
        if (c.found == nullptr) {
            EXPECT_EQ(row, nullptr) << c.key;
        } else {
            ASSERT_NE(row, nullptr) << c.key;
            EXPECT_EQ(row->key, c.found);
        }
    }
    // The lookup returns the table's own row, so the pointer equals the address of row 3.
    EXPECT_EQ(manifest_brand_by_key("fennick"), &manifest_brand_table()[3]);
}

}  // namespace
}  // namespace tarven
