// The optimiser's context-free entry points.
#include <tarven/tarven.h>

#include <sys/stat.h>

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "capi/buffer.hpp"
#include "capi/entry_point.hpp"
#include "capi/error.hpp"
#include "optimiser/process_control.hpp"
#include "optimiser/reports.hpp"
#include "optimiser/scratch_scan.hpp"
#include "optimiser/spared_folders.hpp"

// The handle a caller gets from tarven_sys_spared_folders_new. It is read by
// tarven_sys_spared_folder and deleted by tarven_sys_spared_folders_free.
struct tarven_sys_spared_folders {
    tarven::SparedFolders folders;
};

namespace {

// Passed to scan_user_scratch with each scratch report, together with the current time and the
// spared folders.
constexpr std::uint64_t scratch_path_cap = 20000;

int refuse(tarven_error* error, std::string_view sentence) noexcept {
    tarven::set_error(error, TARVEN_E_INVALID_ARGUMENT, sentence);
    return TARVEN_E_INVALID_ARGUMENT;
}

// Shared shape of the process-control entries: out_result is checked, the control gets the pid,
// and its return value is stored. Exceptions are translated by run_entry_point.
template <class Control>
int run_control(std::int64_t pid, std::int32_t* out_result, tarven_error* error, Control control) noexcept {
    return tarven::run_entry_point(error, [&] {
        if (out_result == nullptr) return refuse(error, "out_result is required");
        *out_result = control(pid);
        return int{TARVEN_OK};
    });
}

// Shared shape of the JSON report entries. The builder runs only after out is checked, and the
// status of copy_out becomes the entry's result.
template <class Build>
int run_report(tarven_buffer* out, tarven_error* error, Build build) noexcept {
    return tarven::run_entry_point(error, [&] {
        if (out == nullptr) return refuse(error, "out is required");
        return tarven::copy_out(build(), out);
    });
}

}  // namespace

extern "C" {

TARVEN_API int tarven_sys_pause_process(int64_t pid, int32_t* out_result, tarven_error* error) {
    // A lambda is used because pause_process is also called with a start time, so its name cannot
    // be passed as directly as resume_process is.
    return run_control(pid, out_result, error, [](std::int64_t target) { return tarven::pause_process(target); });
}

TARVEN_API int tarven_sys_pause_started_process(int64_t pid, uint64_t start_time, int32_t* out_result,
                                                tarven_error* error) {
    // start_time is captured by value, so the callable still takes only the pid that run_control
    // passes.
    return run_control(pid, out_result, error,
                       [start_time](std::int64_t target) { return tarven::pause_process(target, start_time); });
}

TARVEN_API int tarven_sys_resume_process(int64_t pid, int32_t* out_result, tarven_error* error) {
    return run_control(pid, out_result, error, tarven::resume_process);
}

TARVEN_API int tarven_sys_focus_process(int64_t pid, int32_t* out_result, tarven_error* error) {
    return run_control(pid, out_result, error, tarven::focus_process);
}

// This entry skips run_entry_point. It clears the error itself and calls process_control_level
// with no exception translation around it.
TARVEN_API int tarven_sys_control_level(int32_t* out_result, tarven_error* error) {
    tarven::clear_error(error);
    if (out_result == nullptr) return refuse(error, "out_result is required");
    *out_result = tarven::process_control_level();
    return TARVEN_OK;
}

TARVEN_API int tarven_sys_resume_all(tarven_error* error) {
    return tarven::run_entry_point(error, [] {
        tarven::resume_all_processes();
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_sys_keep_control_journal(const char* folder, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        if (folder == nullptr) return refuse(error, "folder is required");
        // A false result from keep_control_journal is reported as TARVEN_E_IO with its own
        // sentence, not as an argument error.
        if (!tarven::keep_control_journal(folder)) {
            tarven::set_error(error, TARVEN_E_IO, "the journal folder is not a folder of this user");
            return int{TARVEN_E_IO};
        }
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_sys_restore_control_journal(const char* text, size_t length, int32_t* out_result,
                                                  tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        if (out_result == nullptr) return refuse(error, "out_result is required");
        // A null text is accepted only with length 0. It is then replaced by "", so the
        // string_view is never built from a null pointer.
        if (text == nullptr && length > 0) return refuse(error, "text is required");
        *out_result = tarven::restore_from_journal(std::string_view(text == nullptr ? "" : text, length));
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_sys_process_list_json(tarven_buffer* out, tarven_error* error) {
    return run_report(out, error, [] {
        // The process list, front process, focus state and paused set are read one after another
        // and combined into a single report.
        const auto processes = tarven::list_user_processes();
        const auto front = tarven::front_process();
        const auto focus = tarven::focus_state();
        const auto paused = tarven::paused_processes();
        return tarven::process_report_json(processes, front, focus, paused);
    });
}

TARVEN_API int tarven_sys_scratch_report_json(tarven_buffer* out, tarven_error* error) {
    // Same report with no spared folder: the sparing entry receives nullptr and builds an empty
    // spared list.
    return tarven_sys_scratch_report_json_sparing(nullptr, out, error);
}

TARVEN_API int tarven_sys_scratch_report_json_sparing(const char* spared_folder, tarven_buffer* out,
                                                     tarven_error* error) {
    return run_report(out, error, [spared_folder] {
        // The age reference for the scan is the wall clock at the moment the report is built.
        const std::int64_t now = std::time(nullptr);
        std::vector<std::string> spared;
        if (spared_folder != nullptr) spared.emplace_back(spared_folder);
        return tarven::scratch_report_json(tarven::scan_user_scratch(now, scratch_path_cap, spared));
    });
}

TARVEN_API int tarven_sys_spared_folders_new(const char* const* spared_folders, size_t count,
                                             tarven_sys_spared_folders** out, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        if (out == nullptr) return refuse(error, "out is required");
        if (spared_folders == nullptr && count != 0) return refuse(error, "spared_folders is required");
        std::vector<std::string> extra;
        // Null entries are skipped, so count 3 with one null pointer yields two spared folders. A
        // null array is allowed only with count 0.
        for (size_t i = 0; i < count; ++i) {
            if (spared_folders[i] != nullptr) extra.emplace_back(spared_folders[i]);
        }
        *out = new tarven_sys_spared_folders{tarven::SparedFolders(extra)};
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_sys_spared_folder(const tarven_sys_spared_folders* folders, const char* name,
                                        uint64_t name_length, uint64_t device, uint64_t inode,
                                        int32_t* out_spared, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        if (folders == nullptr || out_spared == nullptr || (name == nullptr && name_length != 0)) {
            return refuse(error, "folders and out_spared are required");
        }
        // The stat record starts zeroed and only device and inode are set, so the SparedFolders
        // checks see only those two fields.
        struct stat status {};
        status.st_dev = static_cast<dev_t>(device);
        status.st_ino = static_cast<ino_t>(inode);
        // With no name (length 0) only the folder identity is asked about. With a name, spares
        // gets both the name and the identity.
        const bool spared = name == nullptr
                                ? folders->folders.is_spared_folder(status)
                                : folders->folders.spares(std::string_view(name, static_cast<std::size_t>(name_length)),
                                                          status);
        *out_spared = spared ? 1 : 0;
        return int{TARVEN_OK};
    });
}

// delete on a null pointer is a no-op, so freeing a null handle is allowed.
TARVEN_API void tarven_sys_spared_folders_free(tarven_sys_spared_folders* folders) { delete folders; }

TARVEN_API int tarven_sys_scratch_file_old(int64_t read_time, int64_t change_time, int64_t now,
                                           int32_t* out_old, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        if (out_old == nullptr) return refuse(error, "out_old is required");
        *out_old = tarven::scratch_file_old(read_time, change_time, now) ? 1 : 0;
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_sys_memory_report_json(tarven_buffer* out, tarven_error* error) {
    return run_report(out, error, [] { return tarven::memory_report_json(tarven::read_memory_info()); });
}

}  // extern "C"
