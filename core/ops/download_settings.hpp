// What a download is asked to do, read and checked from its parameter record
// with every default applied.
#pragma once

#include <tarven/tarven.h>

#include <cstdint>
#include <string>

#include "ops/http_operation.hpp"

namespace tarven {

struct DownloadSettings {
    std::string url;
    std::string user_agent;  // as given; the HTTP operation checks it
    HttpLimits limits;
    std::string dest_path;
    std::int64_t expected_size = 0;
    std::string sha256_hex;  // lower case, or empty
    std::string sha512_hex;  // lower case, or empty
    std::uint32_t max_tries = 6;
    std::uint32_t verify_retries = 0;
    std::uint32_t backoff_ms = 1000;
    std::uint32_t progress_bytes = 65536;
    std::uint32_t progress_interval_ms = 100;
    bool remove_part_on_cancel = false;
    tarven_download_progress_fn progress = nullptr;
    void* progress_user = nullptr;
};

// Reads the record's fields with their defaults and checks those that only
// the download checks (see make_download); the user agent is left to the HTTP
// operation, which checks it first.
DownloadSettings read_download_settings(const tarven_download_params& params);

// Refuses what make_download refuses after the user agent.
void check_download_settings(const tarven_context& context, const DownloadSettings& settings);

// The wait before the next attempt after `tries` counted failures: the base
// doubled min(tries, 6) times, at most 60000 ms, or the server's Retry-After
// when that is longer.
std::uint32_t retry_delay_ms(std::uint32_t backoff_ms, std::uint32_t tries,
                             std::int64_t retry_after_ms);

}  // namespace tarven
