/*
 * Builds the manifest that a brand-install test runs against, and drives tarven_op_brand_install
 * through its C entry points. The constructor writes a player's jar into the pack's mods folder
 * and publishes the plumet, merrin and vobble blocks plus a Fabric API block, with sizes and
 * digests taken from the fixture files. It points params_ at that manifest and at record_phase,
 * passing this fixture as the user pointer. A test may edit the string members before create or
 * try_create, because those rebuild the views in params_ just before the call. driver() then wraps
 * the resulting op_, and the destructor frees it.
 */
#include "brand_op_fixture.hpp"

#include <memory>

#include "support/c_view.hpp"
#include "support/op_outcome.hpp"

namespace tarven::test {

// The fixture set is built once, on the first call, from the generator script in the source tree,
// and later calls share it. Every block below takes its size and digests from here, so a
// regenerated fixture keeps the manifest matching it.
const FixtureFile& fixture(std::string_view name) {
    static const FixtureFiles files(TARVEN_SOURCE_DIR "/core/tests/brandinstallop/tools/make_fixtures.py");
    return files.at(name);
}

namespace {

// The size and SHA-256 are those of fixture `jar`, while `path` is where the jar is meant to land,
// so a published name can differ from the fixture's name.
JarEntry jar_entry(std::string_view block, std::string_view mod_id, std::string_view path,
                   std::string_view jar, std::string_view version) {
    const FixtureFile& file = fixture(jar);
    return JarEntry{std::string(block), std::string(mod_id), std::string(path),
                    std::string(version), file.size, file.sha256};
}

// The mod id is the block name, and the single jar goes to mods/<jar>; unlike plumet_block, this
// also publishes a SHA-512.
BrandInfo single_jar_block(std::int32_t kind, std::string_view block, std::string_view jar,
                           std::string_view version) {
    const FixtureFile& file = fixture(jar);
    BrandInfo brand;
    brand.kind = kind;
    brand.block = std::string(block);
    brand.mod_id = std::string(block);
    brand.latest = std::string(version);
    brand.download_url = "https://downloads.example/" + std::string(jar);
    brand.file_name = std::string(jar);
    brand.file_size = file.size;
    brand.sha256 = file.sha256;
    brand.sha512 = file.sha512;
    brand.jars = {jar_entry(block, block, "mods/" + std::string(jar), jar, version)};
    return brand;
}

}  // namespace

BrandInfo merrin_block(std::string_view jar) {
    return single_jar_block(4, "merrin", jar, "1.3");
}

BrandInfo vobble_block() {
    return single_jar_block(5, "vobble", "vobble-2.0.jar", "2.0");
}

// One zip package carries two jars: the plumet jar, and lib.jar under mod id lib. Size and SHA-256
// are the zip's own; no SHA-512 is set.
BrandInfo plumet_block() {
    const FixtureFile& file = fixture("plumet-1.3.zip");
    BrandInfo brand;
    brand.kind = 0;
    brand.block = "plumet";
    brand.mod_id = "plumet";
    brand.latest = "1.3";
    brand.download_url = "https://downloads.example/plumet-1.3.zip";
    brand.file_name = "plumet-1.3.zip";
    brand.file_size = file.size;
    brand.sha256 = file.sha256;
    brand.jars = {jar_entry("plumet", "plumet", "mods/plumet-1.3.jar", "plumet-1.3.jar", "1.3"),
                  jar_entry("plumet", "lib", "mods/lib.jar", "lib-2.0.jar", "2.0")};
    return brand;
}

FabricApiInfo fabric_api_block() {
    const FixtureFile& file = fixture("fabric-api.jar");
    FabricApiInfo info;
    info.mod_id = "fabric-api";
    info.latest = "0.92.0";
    info.download_url = "https://downloads.example/fabric-api-0.92.0.jar";
    info.file_name = "fabric-api-0.92.0.jar";
    info.file_size = file.size;
    info.sha256 = file.sha256;
    info.sha512 = file.sha512;
    return info;
}

BrandOpTest::BrandOpTest()
    : pack_root_(host_.path("pack")), work_dir_(host_.path("work")) {
    // File calls are confined to the host's folder before anything is written. player-mod.jar is a
    // file the install did not put there.
    host_.fs.confine_to(host_.dir.path());
    host_.dir.write("pack/mods/player-mod.jar", fixture("other-mod.jar").bytes);
    manifest_.manifest.brands = {plumet_block(), merrin_block(), vobble_block()};
    manifest_.manifest.fabric_api = fabric_api_block();
    params_.struct_size = sizeof params_;
    params_.manifest = &manifest_;
    params_.consent = TARVEN_CONSENT_USER;
    params_.target = TARVEN_TARGET_CLIENT;
    params_.progress = &BrandOpTest::record_phase;
    // record_phase gets `this` back as its user pointer to find the fixture.
    params_.user = this;
    tarven_error_init(&error_);
}

BrandOpTest::~BrandOpTest() {
    tarven_op_free(op_);
}

// This is static so it fits the C callback type. It logs every report, then runs on_phase, which
// tests use to cancel at a chosen phase.
void BrandOpTest::record_phase(void* user, std::uint32_t phase, std::uint64_t done,
                               std::uint64_t total) {
    auto& test = *static_cast<BrandOpTest*>(user);
    test.phases_.push_back({phase, done, total});
    if (test.on_phase) test.on_phase(phase);
}

int BrandOpTest::try_create() {
    params_.block = view_of(block_);
    params_.pack_root = view_of(pack_root_);
    params_.work_dir = view_of(work_dir_);
    params_.lock_path = view_of(lock_path_);
    params_.installed_jar = view_of(installed_jar_);
    params_.user_agent = view_of(user_agent_);
    // The error is reset so that error_.message belongs to this call only.
    tarven_error_init(&error_);
    return tarven_op_brand_install(host_.context(), &params_, &op_, &error_);
}

tarven_op* BrandOpTest::create(std::string_view block) {
    block_ = std::string(block);
    const int status = try_create();
    EXPECT_EQ(status, TARVEN_OK) << error_.message;
    return op_;
}

// The driver is made once, for whatever op_ is at that moment. Tests that free op_ and create
// again build their own ExchangeDriver for the new operation.
ExchangeDriver& BrandOpTest::driver() {
    if (!driver_) driver_ = std::make_unique<ExchangeDriver>(op_);
    return *driver_;
}

std::string BrandOpTest::result_json(int* status) { return install_result_or_message(op_, status); }

bool BrandOpTest::past_commit() { return past_commit_of(op_) == 1; }

void BrandOpTest::install_jar(std::string_view file_name, std::string_view fixture_name) {
    host_.dir.write("pack/mods/" + std::string(file_name), fixture(fixture_name).bytes);
}

int BrandOpTest::next_status(tarven_step& step) {
    // The step is zeroed and sized on each call, and the error is cleared, so nothing from an
    // earlier step leaks into this one.
    step = tarven_step{};
    step.struct_size = TARVEN_STEP_SIZE;
    tarven_error_init(&error_);
    return tarven_op_next(op_, &step, &error_);
}

}  // namespace tarven::test
