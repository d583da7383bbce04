#include "brand_op_fixture.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarven::test {
namespace {

tarven_view view_of(const std::string& text) {
    return {text.data(), static_cast<std::uint64_t>(text.size())};
}

std::string read_whole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::map<std::string, FixtureFile, std::less<>> build_fixtures() {
    const TempDir dir;
    const std::string command = "python3 '" + std::string(TARVEN_SOURCE_DIR) +
                                "/core/tests/brandop/tools/make_fixtures.py' '" + dir.path() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string listing;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
        listing.append(buffer, got);
    }
    std::map<std::string, FixtureFile, std::less<>> files;
    std::istringstream lines(listing);
    std::string name;
    FixtureFile file;
    while (lines >> name >> file.size >> file.sha256 >> file.sha512) {
        file.bytes = read_whole(std::filesystem::path(dir.path()) / name);
        files[name] = file;
    }
    if (files.empty()) throw std::runtime_error("no fixtures from " + command);
    return files;
}

JarEntry jar_entry(std::string_view block, std::string_view mod_id, std::string_view path,
                   std::string_view jar, std::string_view version) {
    const FixtureFile& file = fixture(jar);
    return JarEntry{std::string(block), std::string(mod_id), std::string(path),
                    std::string(version), file.size, file.sha256};
}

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

const FixtureFile& fixture(std::string_view name) {
    static const std::map<std::string, FixtureFile, std::less<>> files = build_fixtures();
    const auto found = files.find(name);
    if (found == files.end()) throw std::runtime_error("no fixture " + std::string(name));
    return found->second;
}

BrandInfo merrin_block(std::string_view jar) {
    return single_jar_block(4, "merrin", jar, "1.3");
}

BrandInfo vobble_block() {
    return single_jar_block(5, "vobble", "vobble-2.0.jar", "2.0");
}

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

Snapshot snapshot_of(const std::string& folder) {
    namespace fs = std::filesystem;
    Snapshot snapshot;
    if (!fs::exists(fs::symlink_status(folder))) return snapshot;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(entry.path(), folder).string();
        snapshot[relative] =
            entry.is_directory() ? std::string("folder") : "file:" + read_whole(entry.path());
    }
    return snapshot;
}

int open_handles(const FaultInjectingFs& fs) {
    int open = 0;
    for (const FsCall& call : fs.calls()) {
        if (call.member == FsMember::open || call.member == FsMember::lock) {
            if (call.status == 0) ++open;
        } else if (call.member == FsMember::close || call.member == FsMember::unlock) {
            --open;
        }
    }
    return open;
}

BrandOpTest::BrandOpTest()
    : pack_root_(host_.path("pack")), work_dir_(host_.path("work")) {
    host_.fs.confine_to(host_.dir.path());
    host_.dir.write("pack/mods/player-mod.jar", fixture("other-mod.jar").bytes);
    manifest_.manifest.brands = {plumet_block(), merrin_block(), vobble_block()};
    manifest_.manifest.fabric_api = fabric_api_block();
    params_.struct_size = sizeof params_;
    params_.manifest = &manifest_;
    params_.consent = TARVEN_CONSENT_USER;
    params_.target = TARVEN_TARGET_CLIENT;
    params_.progress = &BrandOpTest::record_phase;
    params_.user = this;
    tarven_error_init(&error_);
}

BrandOpTest::~BrandOpTest() {
    tarven_op_free(op_);
}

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
    tarven_error_init(&error_);
    return tarven_op_brand_install(host_.context(), &params_, &op_, &error_);
}

tarven_op* BrandOpTest::create(std::string_view block) {
    block_ = std::string(block);
    const int status = try_create();
    EXPECT_EQ(status, TARVEN_OK) << error_.message;
    return op_;
}

ExchangeDriver& BrandOpTest::driver() {
    if (!driver_) driver_ = std::make_unique<ExchangeDriver>(op_);
    return *driver_;
}

std::string BrandOpTest::result_json(int* status) {
    tarven_buffer buffer{};
    tarven_error error;
    tarven_error_init(&error);
    const int answer = tarven_op_install_result(op_, &buffer, &error);
    if (status != nullptr) *status = answer;
    if (answer != TARVEN_OK) return error.message;
    std::string json(buffer.data, buffer.length);
    tarven_buffer_free(&buffer);
    return json;
}

bool BrandOpTest::past_commit() {
    std::int32_t past = -1;
    tarven_error error;
    tarven_error_init(&error);
    EXPECT_EQ(tarven_op_past_commit(op_, &past, &error), TARVEN_OK);
    return past == 1;
}

void BrandOpTest::install_jar(std::string_view file_name, std::string_view fixture_name) {
    host_.dir.write("pack/mods/" + std::string(file_name), fixture(fixture_name).bytes);
}

int BrandOpTest::next_status(tarven_step& step) {
    step = tarven_step{};
    step.struct_size = TARVEN_STEP_SIZE;
    tarven_error_init(&error_);
    return tarven_op_next(op_, &step, &error_);
}

}  // namespace tarven::test
