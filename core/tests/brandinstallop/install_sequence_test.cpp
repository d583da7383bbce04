// Brand installs that succeed, step by step against scripted servers: the
// requests in order, the result JSON, the progress phases and what lands in
// the mods folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brand_op_fixture.hpp"

namespace tarven::test {
namespace {

using ::testing::ElementsAre;

constexpr std::size_t kChunk = 65536;

std::string jar_url(std::string_view jar) {
    return "https://downloads.example/" + std::string(jar);
}
const std::string kFabricApiUrl = "https://downloads.example/fabric-api-0.92.0.jar";

TEST_F(BrandOpTest, InstallsASingleJarBrandWithOneRequest) {
    create("merrin");
    driver().then(Response::ok(fixture("merrin-1.3.jar").bytes, kChunk));
    const RecordedStep last = driver().run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    ASSERT_EQ(driver().requests().size(), 1u);
    const RecordedStep request = driver().requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, jar_url("merrin-1.3.jar"));
    EXPECT_THAT(request.headers,
                ElementsAre(Header{"User-Agent", "TarvenStore/0.9.0"}, Header{"Accept", "*/*"},
                            Header{"Accept-Encoding", "identity"}, Header{"Accept-Language", "*"}));
    EXPECT_EQ(result_json(),
              R"({"ok":true,"operation":"brand_install","block":"merrin","version":"1.3","own_jar":")" +
                  host_.path("pack/mods/merrin-1.3.jar") +
                  R"(","installed":["merrin-1.3.jar"],"removed":[],"kept":[],"leftover":[],"fabric_api":"NOT_NEEDED","message":"Merrin 1.3 is installed.","past_commit":true})");
    EXPECT_EQ(host_.dir.read("pack/mods/merrin-1.3.jar"), fixture("merrin-1.3.jar").bytes);
    EXPECT_FALSE(host_.dir.exists("work/merrin-package.jar"));
    EXPECT_FALSE(host_.dir.exists("work/merrin-package.jar.part"));
    EXPECT_FALSE(host_.dir.exists("work/unpack-merrin"));
    EXPECT_TRUE(driver().waits().empty());
    EXPECT_EQ(open_handles(host_.fs), 0);
}

TEST_F(BrandOpTest, PlacesFabricApiFirstWhenTheBrandNeedsItAndItIsAbsent) {
    params_.flags = TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN;
    create("vobble");
    bool placed_before_package = false;
    Response package = Response::ok(fixture("vobble-2.0.jar").bytes, kChunk);
    package.after_chunk = [&](tarven_op*, std::size_t index) {
        if (index == 0) placed_before_package = host_.dir.exists("pack/mods/fabric-api-0.92.0.jar");
    };
    driver().then(Response::ok(fixture("fabric-api.jar").bytes, kChunk)).then(package);

    const RecordedStep last = driver().run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    ASSERT_EQ(driver().requests().size(), 2u);
    EXPECT_EQ(driver().requests()[0].url, kFabricApiUrl);
    EXPECT_EQ(driver().requests()[1].url, jar_url("vobble-2.0.jar"));
    EXPECT_EQ(driver().requests()[1].failure_code, 0);
    EXPECT_EQ(driver().requests()[1].message, "");
    EXPECT_TRUE(placed_before_package);
    EXPECT_EQ(host_.dir.read("pack/mods/fabric-api-0.92.0.jar"), fixture("fabric-api.jar").bytes);
    EXPECT_EQ(host_.dir.read("pack/mods/vobble-2.0.jar"), fixture("vobble-2.0.jar").bytes);
    EXPECT_FALSE(host_.dir.exists("work/fabric-api.jar"));
    EXPECT_FALSE(host_.dir.exists("work/fabric-api.jar.part"));
    EXPECT_THAT(result_json(), ::testing::HasSubstr(R"("fabric_api":"INSTALLED","message":"Vobble! 2.0 is installed.","past_commit":true})"));
}

TEST_F(BrandOpTest, ReportsPhasesInOrderAndPassesTheCommitPointInTheLastCall) {
    params_.flags = TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN;
    create("vobble");
    bool committed_before_last_call = true;
    driver()
        .then(Response::ok(fixture("fabric-api.jar").bytes, kChunk))
        .then(Response::ok(fixture("vobble-2.0.jar").bytes, kChunk))
        .before_next(3, [&](tarven_op*) { committed_before_last_call = past_commit(); });
    ASSERT_EQ(driver().run().kind, TARVEN_STEP_DONE);

    const auto fabric = static_cast<std::uint64_t>(fixture("fabric-api.jar").size);
    const auto vobble = static_cast<std::uint64_t>(fixture("vobble-2.0.jar").size);
    EXPECT_THAT(phases_,
                ElementsAre(Phase{1, 0, fabric}, Phase{1, 65536, fabric}, Phase{1, 131072, fabric},
                            Phase{1, fabric, fabric}, Phase{2, 0, vobble}, Phase{2, 65536, vobble},
                            Phase{2, 131072, vobble}, Phase{2, vobble, vobble}, Phase{3, 0, 0},
                            Phase{4, 0, 0}, Phase{5, 0, 0}, Phase{8, 0, 0}));
    EXPECT_FALSE(committed_before_last_call);
    EXPECT_TRUE(past_commit());
}

TEST_F(BrandOpTest, SkipsTheFabricApiDownloadWhenAJarAlreadyProvidesIt) {
    install_jar("FabricAPI.jar", "fabric-api-upper.jar");
    params_.flags = TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN;
    create("vobble");
    driver().then(Response::ok(fixture("vobble-2.0.jar").bytes));
    ASSERT_EQ(driver().run().kind, TARVEN_STEP_DONE);
    ASSERT_EQ(driver().requests().size(), 1u);
    EXPECT_EQ(driver().requests()[0].url, jar_url("vobble-2.0.jar"));
    EXPECT_THAT(result_json(), ::testing::HasSubstr(R"("fabric_api":"ALREADY_PRESENT")"));
    EXPECT_FALSE(host_.dir.exists("pack/mods/fabric-api-0.92.0.jar"));
}

TEST_F(BrandOpTest, InstallsWithoutFabricApiWhenTheManifestPublishesNone) {
    manifest_.manifest.fabric_api.reset();
    params_.flags = TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN;
    create("vobble");
    driver().then(Response::ok(fixture("vobble-2.0.jar").bytes));
    ASSERT_EQ(driver().run().kind, TARVEN_STEP_DONE);
    EXPECT_EQ(driver().requests().size(), 1u);
    EXPECT_THAT(result_json(), ::testing::HasSubstr(R"("fabric_api":"NOT_PUBLISHED")"));
    EXPECT_EQ(host_.dir.read("pack/mods/vobble-2.0.jar"), fixture("vobble-2.0.jar").bytes);
}

TEST_F(BrandOpTest, AnAutomaticUpdateReplacesTheInstalledJar) {
    install_jar("merrin-1.2.jar", "merrin-1.2.jar");
    installed_jar_ = host_.path("pack/mods/merrin-1.2.jar");
    params_.consent = TARVEN_CONSENT_AUTO_UPDATE;
    create(" MERRIN ");
    driver().then(Response::ok(fixture("merrin-1.3.jar").bytes));
    ASSERT_EQ(driver().run().kind, TARVEN_STEP_DONE);

    EXPECT_THAT(result_json(),
                ::testing::HasSubstr(R"("installed":["merrin-1.3.jar"],"removed":["merrin-1.2.jar"],)"));
    EXPECT_FALSE(host_.dir.exists("pack/mods/merrin-1.2.jar"));
    EXPECT_EQ(host_.dir.read("pack/mods/merrin-1.3.jar"), fixture("merrin-1.3.jar").bytes);
    EXPECT_EQ(host_.dir.read("pack/mods/player-mod.jar"), fixture("other-mod.jar").bytes);
}

TEST_F(BrandOpTest, KeepsAnInstalledDependencyAndSaysWhy) {
    install_jar("lib-2.0.jar", "lib-2.0.jar");
    create("plumet");
    driver().then(Response::ok(fixture("plumet-1.3.zip").bytes));
    ASSERT_EQ(driver().run().kind, TARVEN_STEP_DONE);
    EXPECT_THAT(result_json(),
                ::testing::HasSubstr(
                    R"("kept":[{"mod_id":"lib","file_name":"lib-2.0.jar","version":"2.0","bundled_version":"2.0","comparable":true}])"));
    EXPECT_FALSE(host_.dir.exists("work/plumet-package.zip"));
    EXPECT_FALSE(host_.dir.exists("work/unpack-plumet"));
}

TEST_F(BrandOpTest, AKeptDependencyWithoutAVersionIsNotComparable) {
    install_jar("lib.jar", "lib-noversion.jar");
    create("plumet");
    driver().then(Response::ok(fixture("plumet-1.3.zip").bytes));
    ASSERT_EQ(driver().run().kind, TARVEN_STEP_DONE);
    EXPECT_THAT(result_json(), ::testing::HasSubstr(R"("version":null,"bundled_version":"2.0","comparable":false)"));
}

}  // namespace
}  // namespace tarven::test
