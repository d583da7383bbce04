// A brand's file name from the manifest becomes a file in the mods folder:
// every hostile name drops the block instead.
#include <gtest/gtest.h>

#include "json/json_writer.hpp"
#include "manifest/reader.hpp"
#include "manifest_test_support.hpp"
#include "support/hostile_names.hpp"

namespace tarven {
namespace {

TEST(ManifestHostileNames, EveryOneDropsTheBrandBlockThatCarriesIt) {
    const std::string opening = "The manifest's fennick block could not be used";
    for (const test::HostileName& hostile : test::hostile_names()) {
        SCOPED_TRACE(hostile.label);
        std::string json;
        json_append_string(json, hostile.name);
        const Manifest parsed = parse_manifest(test::mutated(test::valid_manifest_text(), "fennick.file_name", json));
        ASSERT_EQ(parsed.warnings.size(), 1U);
        EXPECT_EQ(parsed.warnings[0].substr(0, opening.size()), opening) << parsed.warnings[0];
        for (const BrandInfo& brand : parsed.brands) EXPECT_NE(brand.file_name, hostile.name);
    }
}

}  // namespace
}  // namespace tarven
