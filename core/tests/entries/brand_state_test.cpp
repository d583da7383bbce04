/*
 * Checks tarven_brand_state end to end: write_jars puts jars into folders of a test host, the call
 * answers with one JSON object about the brand, and each answer is compared byte for byte with a
 * string built by expected. The cases cover an unknown folder, several copies, a missing manifest,
 * version ordering, a first install offer, a retired brand, the row's flags, escaping of a
 * non-ASCII path and refused arguments. Answers must also come through python_round_trip
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include <tarven/tarven.h>

#include "entry_fixtures.hpp"
#include "support/test_host.hpp"

namespace tarven::entrytest {
namespace {

Answer brand_state(test::TestHost& host, std::string_view pack_root, const tarven_manifest* manifest,
                   std::string_view block) {
    // Passes each view's data and size, so neither text needs a terminating NUL.
    return call([&](tarven_buffer* out, tarven_error* error) {
        return tarven_brand_state(host.context(), pack_root.data(), pack_root.size(), manifest, block.data(),
                                  block.size(), out, error);
    });
}

// The result for a brand with the given middle members; the flags after
// "installed_copies" are plumet's unless `tail` says otherwise.
std::string expected(std::string_view block, std::string_view middle,
                     std::string_view tail =
                         R"("third_party":false,"client_only":false,"needs_fabric_api":false,)"
                         R"("fabric_api_present":false,"retired":false)") {
    // Joins the members in their fixed order, block first, then the middle members, then the
    // flags, separated by commas with no spaces.
    return "{\"block\":\"" + std::string(block) + "\"," + std::string(middle) + "," + std::string(tail) + "}";
}

TEST(BrandState, AnswersEachCaseByteForByte) {
    const ManifestHandle offers_1_4 = make_manifest("1.4");
    const ManifestHandle offers_1_10 = make_manifest("1.10");
    test::TestHost host;
    const std::string root = host.path("game");
    const std::string mods = root + "/mods";
    const std::string two = host.path("two");
    const std::string unclear = host.path("unclear");
    const std::string update = host.path("update");
    const std::string empty = host.path("empty");
    // The .keep file gives the empty folder a mods directory that holds no jar.
    host.dir.write("empty/mods/.keep", "");
    // The jar in two with another id is not counted, so installed_copies stays 2 there.
    write_jars({
        // Name order, not the order written or the versions, picks the first copy.
        {two + "/mods/plumet-b.jar", "plumet", "1.2"},
        {two + "/mods/plumet-a.jar", "plumet", "1.4"},
        {two + "/mods/other.jar", "zzz", "1.0"},
        {unclear + "/mods/plumet.jar", "plumet", "1.2"},
        {update + "/mods/plumet-1.9.jar", "plumet", "1.9"},
    });

    // The block is trimmed and lower-cased before use, as " PLUMET " and "Plumet" show. 1.10 ranks
    // above 1.9, so versions compare part by part as numbers, not as text. The retired brand's
    // expected available version is 2.0 although the manifest was made with 1.4.
    const struct {
        const char* name;
        std::string pack_root;
        const tarven_manifest* manifest;
        std::string block;
        std::string json;
    } cases[] = {
        {"no folder known yet", "", offers_1_4.get(), " PLUMET ",
         expected("plumet", R"("state":"UNAVAILABLE","installed_version":null,"available_version":"1.4",)"
                            R"("installed_jar":null,"first_install_offer":false,"is_update":false,)"
                            R"("installed_copies":0)")},
        {"two copies: the first by name decides", two, offers_1_4.get(), "plumet",
         expected("plumet", R"("state":"UP_TO_DATE","installed_version":"1.4","available_version":"1.4",)"
                            R"("installed_jar":")" + two + R"(/mods/plumet-a.jar","first_install_offer":false,)"
                            R"("is_update":false,"installed_copies":2)")},
        {"no manifest: the installed version is unclear", unclear, nullptr, "Plumet",
         expected("plumet", R"("state":"INSTALLED_VERSION_UNCLEAR","installed_version":"1.2",)"
                            R"("available_version":null,"installed_jar":")" + unclear +
                            R"(/mods/plumet.jar","first_install_offer":false,"is_update":false,)"
                            R"("installed_copies":1)")},
        {"1.10 is newer than 1.9", update, offers_1_10.get(), "plumet",
         expected("plumet", R"("state":"UPDATE_AVAILABLE","installed_version":"1.9",)"
                            R"("available_version":"1.10","installed_jar":")" + update +
                            R"(/mods/plumet-1.9.jar","first_install_offer":false,"is_update":true,)"
                            R"("installed_copies":1)")},
        {"a folder without the brand is offered a first install", empty, offers_1_4.get(), "plumet",
         expected("plumet", R"("state":"NOT_INSTALLED","installed_version":null,"available_version":"1.4",)"
                            R"("installed_jar":null,"first_install_offer":true,"is_update":false,)"
                            R"("installed_copies":0)")},
        {"a retired brand", empty, offers_1_4.get(), "zenth",
         expected("zenth", R"("state":"NOT_INSTALLED","installed_version":null,"available_version":"2.0",)"
                           R"("installed_jar":null,"first_install_offer":true,"is_update":false,)"
                           R"("installed_copies":0)",
                  R"("third_party":false,"client_only":false,"needs_fabric_api":false,)"
                  R"("fabric_api_present":false,"retired":true)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = brand_state(host, c.pack_root, c.manifest, c.block);
        ASSERT_EQ(answer.status, TARVEN_OK) << answer.message;
        EXPECT_EQ(answer.message, "");
        EXPECT_EQ(answer.json, c.json);
        EXPECT_EQ(python_round_trip(answer.json), answer.json);
    }
    // None of the calls may change anything in the host's file system.
    EXPECT_TRUE(host.fs.mutating_calls().empty()) << "the state is only read";
}

// The fabric-api jar makes fabric_api_present true; the asked brand's jar has an empty version,
// which shows as a null installed version, and with no version and no manifest the state is
// UNAVAILABLE rather than INSTALLED_VERSION_UNCLEAR.
TEST(BrandState, ReportsTheRowsFlagsAndTheFabricApi) {
    test::TestHost host;
    const std::string root = host.path("game");
    write_jars({{root + "/mods/fabric-api.jar", "fabric-api", "0.92.0"}, {root + "/mods/vobble.jar", "vobble", ""}});
    const Answer answer = brand_state(host, root, nullptr, "vobble");
    ASSERT_EQ(answer.status, TARVEN_OK) << answer.message;
    // Installed, but its jar declares no version and no release is offered.
    EXPECT_EQ(answer.json,
              expected("vobble",
                       R"("state":"UNAVAILABLE","installed_version":null,"available_version":null,)"
                       R"("installed_jar":")" + root + R"(/mods/vobble.jar","first_install_offer":false,)"
                       R"("is_update":false,"installed_copies":1)",
                       R"("third_party":true,"client_only":true,"needs_fabric_api":true,)"
                       R"("fabric_api_present":true,"retired":false)"));
}

TEST(BrandState, EscapesAFolderNameBeyondAscii) {
    test::TestHost host;
    const std::string root = host.path("Spiel \xC3\xBC");
    write_jars({{root + "/mods/plumet.jar", "plumet", "1.4"}});
    const Answer answer = brand_state(host, root, nullptr, "plumet");
    ASSERT_EQ(answer.status, TARVEN_OK) << answer.message;
    EXPECT_NE(answer.json.find("Spiel \\u00fc/mods/plumet.jar"), std::string::npos) << answer.json;
    EXPECT_EQ(python_round_trip(answer.json), answer.json);
    EXPECT_EQ(python_text_member(answer.json, "installed_jar"), root + "/mods/plumet.jar");
}

// A brand the build does not know is named trimmed and lower-cased in the message; an empty block,
// or a null one whatever its length, gets the required-argument sentence, and the out buffer is
// left untouched.
TEST(BrandState, RefusesWhatIsNotABrand) {
    test::TestHost host;
    const struct {
        const char* block;
        std::size_t length;
        const char* message;
    } cases[] = {
        {" XyZ ", 5, "block is not a brand this build knows: xyz"},
        {"", 0, "block and out_json are required"},
        {nullptr, 0, "block and out_json are required"},
        {nullptr, 6, "block and out_json are required"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Answer answer = call([&](tarven_buffer* out, tarven_error* error) {
            return tarven_brand_state(host.context(), nullptr, 0, nullptr, c.block, c.length, out, error);
        });
        EXPECT_EQ(answer.status, TARVEN_E_INVALID_ARGUMENT);
        EXPECT_EQ(answer.message, c.message);
        EXPECT_EQ(answer.json, untouched);
    }
    // A null out buffer is refused with the same sentence even when the block names a known brand.
    tarven_error error;
    tarven_error_init(&error);
    EXPECT_EQ(tarven_brand_state(host.context(), nullptr, 0, nullptr, "plumet", 6, nullptr, &error),
              TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "block and out_json are required");
}

}  // namespace
}  // namespace tarven::entrytest
