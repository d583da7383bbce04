/*
 * Supplies the download fixture: the expected digests come from the system's sha256sum and
 * sha512sum over the 5000 patterned bytes the fixture serves, computed once per process in
 * function statics. The constructor fills the fixed parameter fields, create() fills the string
 * views just before the C call, and driver() makes the operation on first use. The destructor
 * frees whatever op_ holds last.
 */
#include "download_fixture.hpp"

#include <memory>

#include "support/c_view.hpp"

namespace tarven::test {
namespace {

// Progress callback: `user` is &progress_, so each report is appended in order for the tests to
// compare.
void record_progress(void* user, std::uint64_t done, std::uint64_t total) {
    static_cast<std::vector<ProgressReport>*>(user)->push_back({done, total});
}

}  // namespace

const std::string& DownloadTest::body_sha256() {
    static const std::string digest = digest_by_tool("sha256sum", patterned_bytes(5000));
    return digest;
}

const std::string& DownloadTest::body_sha512() {
    static const std::string digest = digest_by_tool("sha512sum", patterned_bytes(5000));
    return digest;
}

DownloadTest::DownloadTest() : dest_(host_.path("mods/pack.jar")) {
    sha256_ = body_sha256();
    sha512_ = body_sha512();
    host_.fs.confine_to(host_.dir.path());
    params_.struct_size = sizeof params_;
    params_.expected_size = static_cast<std::int64_t>(body_.size());
    params_.progress = &record_progress;
    params_.user = &progress_;
}

DownloadTest::~DownloadTest() {
    tarven_op_free(op_);
}

tarven_op* DownloadTest::create() {
    // Set here rather than in the constructor, so a test's edits to these strings before create()
    // take effect.
    params_.url = view_of(url_);
    params_.dest_path = view_of(dest_);
    params_.sha256_hex = view_of(sha256_);
    params_.sha512_hex = view_of(sha512_);
    params_.user_agent = view_of(agent_);
    tarven_error error;
    tarven_error_init(&error);
    const int status = tarven_op_download(host_.context(), &params_, &op_, &error);
    EXPECT_EQ(status, TARVEN_OK) << error.message;
    return op_;
}

ExchangeDriver& DownloadTest::driver() {
    // Reuses an operation a test already made with create(), so a callback can be handed op_
    // before the first run.
    if (!driver_) driver_ = std::make_unique<ExchangeDriver>(op_ != nullptr ? op_ : create());
    return *driver_;
}

std::string DownloadTest::read(std::string_view path) const {
    std::string content;
    const int status = host_.plain_files().read_file(path, content);
    EXPECT_EQ(status, TARVEN_SERVICE_OK) << "cannot read " << path;
    return content;
}

bool DownloadTest::exists(std::string_view path) const {
    std::int32_t kind = 0;
    std::uint64_t size = 0;
    return host_.plain_files().stat_kind(path, false, kind, size) == TARVEN_SERVICE_OK &&
           kind != TARVEN_KIND_MISSING;
}

}  // namespace tarven::test
