/*
 * Table-driven checks that a product counts as retired when its key (trimmed, lower-cased) or its
 * name (trimmed, compared ignoring case) matches a retired one, and that catalogue entries can
 * also be retired by their kind.
 */
#include <gtest/gtest.h>

#include "qt/models/retired_product.hpp"

namespace {

using tarven::qt::isRetiredCatalogEntry;
using tarven::qt::isRetiredProduct;

TEST(RetiredProduct, KeyTrimmedAndLowerCasedOrNameTrimmedIgnoringCase) {
    struct Case {
        QString key, name;
        bool retired;
    };
    // Near misses must stay unretired: a plural, an inner space, an added suffix, or two empty
    // fields. Any one matching field is enough.
    const Case cases[] = {
        {"quorine", "", true},      {" VARRO ", "", true},       {"Quorine\t", "Anything", true},
        {"", "varro", true},        {"x", " QUORINE ", true},    {"x", "qUoRiNe", true},
        {"varros", "", false},      {"quo rine", "", false},     {"merrin", "Merrin", false},
        {"", "", false},            {"x", "Varro Classic", false}, {"varro-2", "Varro 2", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRetiredProduct(c.key, c.name), c.retired) << c.key.toStdString() << "|" << c.name.toStdString();
    }
}

TEST(RetiredProduct, CatalogueEntriesAlsoByTheirKind) {
    EXPECT_TRUE(isRetiredCatalogEntry({{"id", "nivlen"}, {"kind", "RETIRED"}}));
    // The kind comparison is case-sensitive, and a retired name in another field such as
    // brand_block does not count.
    EXPECT_FALSE(isRetiredCatalogEntry({{"id", "nivlen"}, {"kind", "retired"}}));
    EXPECT_TRUE(isRetiredCatalogEntry({{"id", " Quorine "}, {"kind", "BRAND"}}));
    EXPECT_TRUE(isRetiredCatalogEntry({{"id", "other"}, {"name", "varro"}}));
    EXPECT_FALSE(isRetiredCatalogEntry({{"id", "merrin"}, {"name", "Merrin"}, {"brand_block", "varro"}}));
    EXPECT_FALSE(isRetiredCatalogEntry({}));
}

}  // namespace
