// The core's side of `tarven_context`: the copies of the host's service
// records and which of them are present. Core code reaches the host through
// these helpers or the fields directly; a context never changes after
// `tarven_context_new`, so reading it needs no lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <tarven/tarven.h>

struct tarven_context {
    // Struct size 72. Its four service pointers point at the copies below
    // (or are null), never at the host's own records, which the host may free.
    tarven_host_services services;
    tarven_fs_service fs;            // struct size 152; members the host's record
    tarven_secret_service secret;    // did not reach are null
    tarven_process_service process;
    tarven_crypto_service crypto;
    bool has_fs;
    bool has_fs_0_3;  // the five members of interface 0.3 are all there
    bool has_secret;
    bool has_process;
    bool has_crypto;
};

namespace tarven {

// The service records, or null when the context is null or lacks the service.
const tarven_fs_service* fs_service(const tarven_context* context) noexcept;
const tarven_secret_service* secret_service(const tarven_context* context) noexcept;
const tarven_process_service* process_service(const tarven_context* context) noexcept;
const tarven_crypto_service* crypto_service(const tarven_context* context) noexcept;

// True when the file service has its interface-0.3 members.
bool has_fs_0_3(const tarven_context* context) noexcept;

// Writes one line to the host's log; does nothing without a log member.
void host_log(const tarven_context* context, int level, std::string_view text) noexcept;

// Seconds since 1970 from the host's wall clock; none when the host has no
// clock or says the time is unknown.
std::optional<std::int64_t> host_wall_clock(const tarven_context* context) noexcept;

// The host's monotonic milliseconds; none when it has no such clock.
std::optional<std::uint64_t> host_monotonic_ms(const tarven_context* context) noexcept;

}  // namespace tarven
