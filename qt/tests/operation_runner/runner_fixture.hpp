// A core context over the Linux host trusting only the test server's
// certificate, and helpers to start downloads from that server.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <tarven/tarven.h>

#include "qt/host/linux_host.hpp"
#include "qt/host/operation_runner.hpp"
#include "core/tests/support/manifest_ptr.hpp"
#include "qt/tests/support/test_server.hpp"

namespace tarven::test {

// The digest printed by `sha256sum` or `sha512sum` (the oracle) for a file.
std::string digest_by(const std::string& tool, const std::string& path);

// `size` bytes that repeat no short pattern.
std::string random_content(std::size_t size, unsigned seed);

std::string read_file(const std::string& path);
bool file_exists(const std::string& path);

// What a manifest fetch through run_operation ended with; the manifest, the
// not-modified flag and the ETag are read only when the run is done.
struct ManifestFetch {
    host::OperationResult run;
    ManifestPtr manifest;
    int not_modified = -1;
    std::string etag;
};

struct DownloadSettings {
    std::uint32_t max_attempts = 0;
    std::uint32_t retry_delay_ms = 10;
    std::uint32_t total_timeout_ms = 0;
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A download of `url` into dest(), expecting exactly `content`.
    tarven_op* start_download(const std::string& url, const std::string& content,
                              const DownloadSettings& settings = {});
    std::string dest() const { return server_.folder() + "/out/file.bin"; }

    // Fetches `url` with `etag` (empty: unconditionally) through run_operation.
    ManifestFetch fetch_manifest(const std::string& url, const std::string& etag);

    // The operation's next step, which must be an HTTP step.
    tarven_step open_exchange(tarven_op* op);

    TestServer server_;
    std::unique_ptr<host::LinuxHost> host_;
    tarven_context* context_ = nullptr;
};

}  // namespace tarven::test
