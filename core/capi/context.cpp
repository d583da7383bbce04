/*
 * Builds a tarven_context from the host's services record. tarven_context_new starts from a zeroed
 * context whose service records carry this build's sizes. fill_context then copies the host's
 * top-level record, plus each service record whose pointer the record reaches whole, into the
 * context's own fields, and points the services at those copies. A service record below its
 * minimum size refuses the whole call, and the partial context is freed. The accessors below read
 * only these copies and presence flags.
 */
#include "capi/context.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "capi/entry_point.hpp"
#include "capi/records.hpp"

namespace tarven {
namespace {

// A service pointer counts only when the services record reaches it whole.
template <class Pointer>
Pointer reached(const tarven_host_services& host, Pointer tarven_host_services::*field,
                std::size_t end_offset) noexcept {
    // A pointer that ends past struct_size lies beyond what the host supplied, so that service
    // counts as absent. Example: struct_size 56 reaches fs (end 48) and secret (end 56), but not
    // process or crypto.
    return host.struct_size >= end_offset ? host.*field : nullptr;
}

std::unique_ptr<tarven_context> make_empty_context() {
    auto context = std::make_unique<tarven_context>();
    context->services.struct_size = TARVEN_HOST_SERVICES_SIZE;
    context->fs.struct_size = TARVEN_FS_SERVICE_SIZE;
    context->secret.struct_size = TARVEN_SECRET_SERVICE_SIZE;
    context->process.struct_size = TARVEN_PROCESS_SERVICE_SIZE;
    context->crypto.struct_size = TARVEN_CRYPTO_SERVICE_SIZE;
    return context;
}

int refuse(tarven_error* error, std::string_view sentence) noexcept {
    set_error(error, TARVEN_E_INVALID_ARGUMENT, sentence);
    return TARVEN_E_INVALID_ARGUMENT;
}

bool has_all_0_3_members(const tarven_fs_service& fs) noexcept {
    return fs.stat_kind != nullptr && fs.list_dir != nullptr && fs.remove_dir != nullptr &&
           fs.read_at != nullptr && fs.same_file != nullptr;
}

// Fills the context from the host's records; returns a status and a refusal.
int fill_context(tarven_context& context, const tarven_host_services& host,
                 tarven_error* error) {
    if (host.struct_size < TARVEN_HOST_SERVICES_MIN_SIZE) {
        return refuse(error, "tarven_host_services.struct_size is too small");
    }
    tarven_host_services& services = context.services;
    // The copy still carries the host's own service addresses, so all four are nulled here and are
    // set again below only to the context's copies.
    copy_record(host, services);
    const auto* fs = reached(host, &tarven_host_services::fs, 48);
    const auto* secret = reached(host, &tarven_host_services::secret, 56);
    const auto* process = reached(host, &tarven_host_services::process, 64);
    const auto* crypto = reached(host, &tarven_host_services::crypto, 72);
    services.fs = nullptr;
    services.secret = nullptr;
    services.process = nullptr;
    services.crypto = nullptr;

    // Services are checked in the order crypto, fs, secret, process. The first record that is too
    // small decides the refusal sentence.
    if (crypto != nullptr) {
        if (crypto->struct_size < TARVEN_CRYPTO_SERVICE_SIZE) {
            return refuse(error, "tarven_crypto_service.struct_size is too small");
        }
        copy_record(*crypto, context.crypto);
        context.has_crypto = true;
        services.crypto = &context.crypto;
    }
    if (fs != nullptr) {
        // Only the file service accepts a record between its minimum and full size. Such a record
        // is kept, but it never counts as interface 0.3.
        if (fs->struct_size < TARVEN_FS_SERVICE_MIN_SIZE) {
            return refuse(error, "tarven_fs_service.struct_size is too small");
        }
        copy_record(*fs, context.fs);
        context.has_fs = true;
        context.has_fs_0_3 =
            fs->struct_size >= TARVEN_FS_SERVICE_SIZE && has_all_0_3_members(context.fs);
        services.fs = &context.fs;
    }
    if (secret != nullptr) {
        if (secret->struct_size < TARVEN_SECRET_SERVICE_SIZE) {
            return refuse(error, "tarven_secret_service.struct_size is too small");
        }
        copy_record(*secret, context.secret);
        context.has_secret = true;
        services.secret = &context.secret;
    }
    if (process != nullptr) {
        if (process->struct_size < TARVEN_PROCESS_SERVICE_SIZE) {
            return refuse(error, "tarven_process_service.struct_size is too small");
        }
        copy_record(*process, context.process);
        context.has_process = true;
        services.process = &context.process;
    }
    return TARVEN_OK;
}

}  // namespace

const tarven_fs_service* fs_service(const tarven_context* context) noexcept {
    return context != nullptr && context->has_fs ? &context->fs : nullptr;
}

const tarven_secret_service* secret_service(const tarven_context* context) noexcept {
    return context != nullptr && context->has_secret ? &context->secret : nullptr;
}

const tarven_process_service* process_service(const tarven_context* context) noexcept {
    return context != nullptr && context->has_process ? &context->process : nullptr;
}

const tarven_crypto_service* crypto_service(const tarven_context* context) noexcept {
    return context != nullptr && context->has_crypto ? &context->crypto : nullptr;
}

bool has_fs_0_3(const tarven_context* context) noexcept {
    return context != nullptr && context->has_fs && context->has_fs_0_3;
}

void host_log(const tarven_context* context, int level, std::string_view text) noexcept {
    if (context == nullptr || context->services.log == nullptr) return;
    // The text goes out with its length, so it need not be NUL-terminated.
    context->services.log(context->services.user, level, text.data(), text.size());
}

std::optional<std::int64_t> host_wall_clock(const tarven_context* context) noexcept {
    if (context == nullptr || context->services.wall_clock == nullptr) return std::nullopt;
    std::int32_t ok = 0;
    const std::int64_t seconds = context->services.wall_clock(context->services.user, &ok);
    // A zero ok flag means the time is unknown, so the seconds are dropped.
    if (ok == 0) return std::nullopt;
    return seconds;
}

std::optional<std::uint64_t> host_monotonic_ms(const tarven_context* context) noexcept {
    if (context == nullptr || context->services.monotonic_ms == nullptr) return std::nullopt;
    // This clock has no ok flag, so every value it returns is taken as valid.
    return context->services.monotonic_ms(context->services.user);
}

}  // namespace tarven

extern "C" int tarven_context_new(const tarven_host_services* host, tarven_context** out,
                                  tarven_error* error) {
    return tarven::run_entry_point(error, [&]() -> int {
        if (out == nullptr) return tarven::refuse(error, "out is required");
        auto context = tarven::make_empty_context();
        // A null host is accepted and gives a zeroed context, with no services, log or clocks.
        if (host != nullptr) {
            const int status = tarven::fill_context(*context, *host, error);
            if (status != TARVEN_OK) return status;
        }
        *out = context.release();
        return TARVEN_OK;
    });
}

// Deleting a null pointer does nothing, so a null context may be passed.
extern "C" void tarven_context_free(tarven_context* context) { delete context; }
