// The process entry points over the host's process service.
#include <memory>

#include <tarven/tarven.h>

#include "capi/context.hpp"
#include "capi/entry_point.hpp"
#include "entries/arguments.hpp"
#include "entries/service_report.hpp"

// A started process with its own copy of the process service, so that it can
// be used and released after the context is gone.
struct tarven_process {
    tarven_process_service service;
    // The host's handle, filled in by spawn and passed back on every read, wait, kill and release.
    void* handle;
};

namespace {

// The name used when a missing process service is reported.
constexpr std::string_view process_name = "process";

// A spec is accepted when its declared size reaches the minimum layout and argv holds at least
// argc ≥ 1 entries whose first one is present text.
bool spec_usable(const tarven_process_spec* spec) {
    return spec != nullptr && spec->struct_size >= TARVEN_PROCESS_SPEC_MIN_SIZE && spec->argv != nullptr &&
           spec->argc >= 1 && tarven::text_present(spec->argv[0].data, spec->argv[0].length);
}

}  // namespace

extern "C" {

TARVEN_API int tarven_process_spawn(tarven_context* ctx, const tarven_process_spec* spec,
                                    tarven_process** out, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        const tarven_process_service* service = tarven::process_service(ctx);
        // Reports and returns a non-OK status when the context has no process service.
        const int status = tarven::require_service(ctx, service != nullptr, error, process_name);
        if (status != TARVEN_OK) return status;
        if (!spec_usable(spec) || out == nullptr) {
            return tarven::refuse_argument(error, "spec (with at least argv[0]) and out are required");
        }
        // spawn and release are both required up front. tarven_process_release calls release
        // without a check, so a process that could not be released is never created.
        if (service->spawn == nullptr || service->release == nullptr) {
            return tarven::report_missing_service(error, process_name);
        }
        // Allocated first, so that running out of memory cannot strand a child.
        auto process = std::make_unique<tarven_process>(tarven_process{*service, nullptr});
        // On a failed spawn the unique_ptr frees the wrapper as the lambda returns, and *out is
        // left untouched.
        const int host_status = service->spawn(service->user, spec, &process->handle);
        if (host_status != TARVEN_SERVICE_OK) return tarven::report_fs_status(host_status, error, "spawn");
        *out = process.release();
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_process_read(tarven_process* process, void* buffer, uint64_t capacity,
                                   uint64_t* out_read, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        if (process == nullptr || out_read == nullptr || !tarven::text_given(buffer, capacity)) {
            return tarven::refuse_argument(error, "process and out_read are required");
        }
        const tarven_process_service& service = process->service;
        if (service.read == nullptr) return tarven::report_missing_service(error, process_name);
        *out_read = 0;
        std::size_t count = 0;
        const int host_status = service.read(service.user, process->handle, buffer, capacity, &count);
        *out_read = count;
        return tarven::report_fs_status(host_status, error, "process read");
    });
}

TARVEN_API int tarven_process_wait(tarven_process* process, int32_t timeout_ms, int32_t* out_exited,
                                   int32_t* out_exit_code, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        if (process == nullptr || out_exited == nullptr || out_exit_code == nullptr) {
            return tarven::refuse_argument(error, "process, out_exited and out_exit_code are required");
        }
        const tarven_process_service& service = process->service;
        if (service.wait == nullptr) return tarven::report_missing_service(error, process_name);
        *out_exited = 0;
        *out_exit_code = 0;
        const int host_status = service.wait(service.user, process->handle, timeout_ms, out_exited, out_exit_code);
        return tarven::report_fs_status(host_status, error, "process wait");
    });
}

TARVEN_API int tarven_process_kill(tarven_process* process, int32_t force, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        if (process == nullptr) return tarven::refuse_argument(error, "process is required");
        const tarven_process_service& service = process->service;
        if (service.kill == nullptr) return tarven::report_missing_service(error, process_name);
        // force is passed through unchanged, and the host's status is reported the same way as for
        // read and wait.
        return tarven::report_fs_status(service.kill(service.user, process->handle, force), error,
                                        "process kill");
    });
}

TARVEN_API void tarven_process_release(tarven_process* process) {
    if (process == nullptr) return;
    // Uses the service copy taken at spawn, whose release was checked to be present there.
    process->service.release(process->service.user, process->handle);
    delete process;
}

}  // extern "C"
