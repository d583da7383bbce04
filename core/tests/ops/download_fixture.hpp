// A download of a small known file into a test host's folder, with digests
// from the system's own sha256sum and sha512sum.
#pragma once

#include <gtest/gtest.h>
#include <tarven/tarven.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "exchange_driver/exchange_driver.hpp"
#include "support/test_host.hpp"
#include "support/tool_digest.hpp"

namespace tarven::test {

struct ProgressReport {
    std::uint64_t done;
    std::uint64_t total;
    bool operator==(const ProgressReport&) const = default;
    friend void PrintTo(const ProgressReport& report, std::ostream* out) {
        *out << "(" << report.done << ", " << report.total << ")";
    }
};

class DownloadTest : public ::testing::Test {
protected:
    DownloadTest();
    ~DownloadTest() override;

    // A download of `body_` to `dest_` with both digests, reporting progress.
    tarven_op* create();
    // The ExchangeDriver over the operation made by `create` (made on first use).
    ExchangeDriver& driver();

    std::string read(std::string_view path) const;
    bool exists(std::string_view path) const;
    std::string part_path() const { return dest_ + ".part"; }

    static const std::string& body_sha256();
    static const std::string& body_sha512();

    TestHost host_;
    std::string url_ = "https://downloads.example/files/pack.jar";
    std::string body_ = patterned_bytes(5000);
    std::string dest_;
    std::string sha256_;
    std::string sha512_;
    std::string agent_;
    tarven_download_params params_{};
    std::vector<ProgressReport> progress_;
    tarven_op* op_ = nullptr;

private:
    std::unique_ptr<ExchangeDriver> driver_;
};

}  // namespace tarven::test
