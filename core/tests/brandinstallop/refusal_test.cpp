// What a brand install refuses: bad parameters at construction, and the
// install rules at the first step, before anything is downloaded or written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "brand_op_fixture.hpp"

namespace tarven::test {
namespace {

TEST_F(BrandOpTest, ConstructionRefusesBadParametersInOrder) {
    struct Case {
        const char* name;
        std::function<void(BrandOpTest&)> setup;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no manifest", [](BrandOpTest& t) { t.params_.manifest = nullptr; t.block_ = "nope"; },
         "manifest is required"},
        {"unknown block", [](BrandOpTest& t) { t.block_ = " NOPE "; t.params_.consent = 0; },
         "block is not a brand this build knows: nope"},
        {"consent 0", [](BrandOpTest& t) { t.params_.consent = 0; t.params_.target = 2; },
         "consent must be one of the TARVEN_CONSENT_ values"},
        {"consent 3", [](BrandOpTest& t) { t.params_.consent = 3; },
         "consent must be one of the TARVEN_CONSENT_ values"},
        {"target 2", [](BrandOpTest& t) { t.params_.target = 2; t.work_dir_.clear(); },
         "target must be TARVEN_TARGET_CLIENT or TARVEN_TARGET_SERVER"},
        {"no work_dir", [](BrandOpTest& t) { t.work_dir_.clear(); t.pack_root_.clear(); },
         "work_dir is required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        block_ = "merrin";
        params_.consent = TARVEN_CONSENT_USER;
        params_.target = TARVEN_TARGET_CLIENT;
        params_.manifest = &manifest_;
        work_dir_ = host_.path("work");
        pack_root_ = host_.path("pack");
        c.setup(*this);
        EXPECT_EQ(try_create(), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_EQ(std::string(error_.message), c.message);
        EXPECT_EQ(op_, nullptr);
    }
    EXPECT_TRUE(host_.fs.mutating_calls().empty()) << host_.fs.describe_log();
}

TEST_F(BrandOpTest, ConstructionNeedsTheNewerFileService) {
    host_.fs_size = TARVEN_FS_SERVICE_MIN_SIZE;
    block_ = "merrin";
    work_dir_.clear();
    EXPECT_EQ(try_create(), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "the install engine needs the host file service with the 0.3 members");
}

TEST_F(BrandOpTest, ALongUnknownBlockIsCutBeforeACharacterThatWouldNotFit) {
    // 39 bytes of prefix and 470 'a' put the 3-byte euro sign at 509..511.
    block_ = std::string(470, 'a') + "\xe2\x82\xac" + std::string(100, 'a');
    EXPECT_EQ(try_create(), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(std::string(error_.message),
              "block is not a brand this build knows: " + std::string(470, 'a'));
}

struct RefusalCase {
    const char* name;
    std::function<void(BrandOpTest&)> setup;
    std::string refusal;
    std::string message;  // as JSON writes it
};

TEST_F(BrandOpTest, EachRuleRefusesAtTheFirstStepWithoutARequest) {
    const std::vector<RefusalCase> cases = {
        {"no pack folder, no block either",
         [](BrandOpTest& t) {
             t.pack_root_.clear();
             t.manifest_.manifest.brands.clear();
         },
         "NO_PACK_FOLDER",
         "Set an install location in your account first \\u2014 Pelmont Store needs to know which "
         "mods folder to put Merrin in."},
        {"no block", [](BrandOpTest& t) { t.manifest_.manifest.brands.clear(); },
         "NO_MANIFEST_BLOCK",
         "No Merrin build is published right now, so there is nothing to download."},
        {"client-only brand for a server",
         [](BrandOpTest& t) {
             t.block_ = "vobble";
             t.params_.target = TARVEN_TARGET_SERVER;
             t.params_.flags = TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN;
         },
         "CLIENT_ONLY", "Vobble! is a client-only mod: Tarven never installs it for a server."},
        {"third-party notice not shown", [](BrandOpTest& t) { t.block_ = "vobble"; },
         "THIRD_PARTY_NOTICE",
         "Vobble! is made by someone else: show the third-party notice and ask again with "
         "TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN set."},
        {"update without a jar",
         [](BrandOpTest& t) { t.params_.consent = TARVEN_CONSENT_AUTO_UPDATE; },
         "CONSENT_REQUIRED",
         "An automatic update can only replace a Merrin jar that is really in the mods folder. "
         "There is none, so nothing was installed."},
        {"update of a file that is no jar",
         [](BrandOpTest& t) {
             t.params_.consent = TARVEN_CONSENT_AUTO_UPDATE;
             t.installed_jar_ = t.host_.dir.write("pack/mods/merrin.jar", "not a zip");
         },
         "CONSENT_REQUIRED",
         "An automatic update can only replace a Merrin jar that is really in the mods folder. "
         "There is none, so nothing was installed."},
        {"update of another mod's jar",
         [](BrandOpTest& t) {
             t.params_.consent = TARVEN_CONSENT_AUTO_UPDATE;
             t.installed_jar_ = t.host_.path("pack/mods/player-mod.jar");
         },
         "CONSENT_REQUIRED",
         "An automatic update can only replace a Merrin jar that is really in the mods folder. "
         "There is none, so nothing was installed."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        tarven_op_free(op_);
        op_ = nullptr;
        manifest_.manifest.brands = {plumet_block(), merrin_block(), vobble_block()};
        params_ = tarven_brand_install_params{};
        params_.struct_size = sizeof params_;
        params_.manifest = &manifest_;
        params_.consent = TARVEN_CONSENT_USER;
        block_ = "merrin";
        pack_root_ = host_.path("pack");
        installed_jar_.clear();
        phases_.clear();
        c.setup(*this);
        ASSERT_EQ(try_create(), TARVEN_OK) << error_.message;
        const Snapshot before = mods();
        host_.fs.reset_log();

        tarven_step step;
        ASSERT_EQ(next_status(step), TARVEN_OK) << error_.message;
        EXPECT_EQ(step.kind, TARVEN_STEP_FAILED);
        EXPECT_EQ(step.failure_code, TARVEN_INSTALL_FAIL_REFUSED);
        EXPECT_EQ(result_json(), R"({"ok":false,"kind":"REFUSED","refusal":")" + c.refusal +
                                     R"(","message":")" + c.message + R"(","detail":")" +
                                     c.message + R"(","past_commit":false})");
        EXPECT_TRUE(host_.fs.mutating_calls().empty()) << host_.fs.describe_log();
        EXPECT_EQ(mods(), before);
        EXPECT_TRUE(phases_.empty());
    }
}

TEST_F(BrandOpTest, AnAutomaticUpdateIsNotAskedForTheNotice) {
    installed_jar_ = host_.dir.write("pack/mods/vobble.jar", fixture("vobble-2.0.jar").bytes);
    params_.consent = TARVEN_CONSENT_AUTO_UPDATE;
    create("vobble");
    const RecordedStep first = driver().next();
    EXPECT_EQ(first.kind, TARVEN_STEP_HTTP);
    // No Fabric API step for an update: the package comes first.
    EXPECT_EQ(first.url, "https://downloads.example/vobble-2.0.jar");
}

}  // namespace
}  // namespace tarven::test
