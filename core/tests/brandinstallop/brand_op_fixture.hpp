// A brand install driven through the C entry points in a test host's folder:
// jars and packages built by tools/make_fixtures.py (Python's zipfile), a
// manifest that publishes them, and snapshots of the mods folder.
#pragma once

#include <gtest/gtest.h>
#include <tarven/tarven.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange_driver/exchange_driver.hpp"
#include "manifest/brand_info.hpp"
#include "manifest/fabric_api.hpp"
#include "ops/manifest_handle.hpp"
#include "support/fixture_files.hpp"
#include "support/folder_snapshot.hpp"
#include "support/open_handles.hpp"
#include "support/phase_reports.hpp"
#include "support/test_host.hpp"

namespace tarven::test {

// The fixture named `name`, such as "merrin-1.3.jar" or "plumet-1.3.zip".
const FixtureFile& fixture(std::string_view name);

// Brand blocks as a manifest publishes them, for the fixture packages.
BrandInfo merrin_block(std::string_view jar = "merrin-1.3.jar");
BrandInfo vobble_block();
BrandInfo plumet_block();
FabricApiInfo fabric_api_block();

using Phase = PhaseReport;
using Snapshot = FolderSnapshot;

class BrandOpTest : public ::testing::Test {
public:
    BrandOpTest();
    ~BrandOpTest() override;

    // Sets `params_` for `block` and makes the operation; fails the test when
    // the entry refuses.
    tarven_op* create(std::string_view block);
    // The status of tarven_op_brand_install for the current `params_`;
    // `error_` holds its message.
    int try_create();
    ExchangeDriver& driver();
    // tarven_op_install_result's JSON, or its refusal's message.
    std::string result_json(int* status = nullptr);
    bool past_commit();
    // The file put into the pack's mods folder.
    void install_jar(std::string_view file_name, std::string_view fixture_name);
    Snapshot mods() const { return snapshot_of(host_.path("pack/mods")); }
    // Steps the operation once without answering; returns the status.
    int next_status(tarven_step& step);

    TestHost host_;
    tarven_manifest manifest_;
    std::string block_;
    std::string pack_root_;
    std::string work_dir_;
    std::string lock_path_;
    std::string installed_jar_;
    std::string user_agent_;
    tarven_brand_install_params params_{};
    std::vector<Phase> phases_;
    // Runs inside the progress callback with the phase being reported.
    std::function<void(std::uint32_t phase)> on_phase;
    tarven_op* op_ = nullptr;
    tarven_error error_{};

private:
    static void record_phase(void* user, std::uint32_t phase, std::uint64_t done,
                             std::uint64_t total);
    std::unique_ptr<ExchangeDriver> driver_;
};

}  // namespace tarven::test
