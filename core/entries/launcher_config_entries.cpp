// The launcher-configuration entry points: two pure conversions and the load
// and save of the file through the host's file service.
#include <string>

#include <tarven/tarven.h>

#include "capi/buffer.hpp"
#include "capi/context.hpp"
#include "capi/lone_surrogate.hpp"
#include "entries/arguments.hpp"
#include "entries/text_entry.hpp"
#include "fs/fs.hpp"
#include "fs/path.hpp"
#include "launcher/launcher_config.hpp"

namespace {

// Larger files count as unreadable and give the defaults.
constexpr std::uint64_t max_config_bytes = 4 * 1024 * 1024;

// Writes TARVEN_E_ENCODING with the sentence and returns that status, so a caller can return the
// result directly.
int refuse_encoding(tarven_error* error, std::string_view sentence) {
    tarven::set_error(error, TARVEN_E_ENCODING, sentence);
    return TARVEN_E_ENCODING;
}

// TARVEN_OK when the context has a file service with the 0.3 members.
int require_config_files(const tarven_context* ctx, tarven_error* error) {
    // The null context is refused first, so fs_service and has_fs_0_3 are only asked about a real
    // context.
    if (ctx == nullptr) return tarven::refuse_argument(error, "ctx is required");
    if (tarven::fs_service(ctx) != nullptr && tarven::has_fs_0_3(ctx)) return TARVEN_OK;
    tarven::set_error(error, TARVEN_E_UNSUPPORTED,
                      "the host's file service does not provide the 0.3 members this call needs");
    return TARVEN_E_UNSUPPORTED;
}

// The file's bytes, or the empty text for anything but a readable regular
// file of at most 4 MiB.
std::string read_config_bytes(const tarven::inst::Fs& fs, std::string_view path) {
    // Any kind other than FileKind::file yields the empty text without a read being attempted.
    if (fs.stat(path, true) != tarven::inst::FileKind::file) return {};
    try {
        // Only IoError is turned into the empty text; any other exception reaches the entry
        // point's handler. The empty text then parses as the defaults.
        return fs.read_all(path, max_config_bytes);
    } catch (const tarven::inst::IoError&) {
        return {};
    }
}

}  // namespace

extern "C" {

// A pure conversion that needs no context: the host's file bytes are parsed into the
// configuration, which is then rendered as state JSON.
TARVEN_API int tarven_config_from_file(const char* file_bytes, uint64_t file_bytes_length,
                                       tarven_buffer* out_state_json, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        if (!tarven::text_given(file_bytes, file_bytes_length) || out_state_json == nullptr) {
            return tarven::refuse_argument(error, "file_bytes and out_state_json are required");
        }
        const auto config = tarven::config_parse_file(tarven::text_of(file_bytes, file_bytes_length));
        return tarven::copy_out(tarven::config_to_state_json(config), out_state_json);
    });
}

// Writes 1 or 0 to report whether config_file_holds_object accepts the bytes.
TARVEN_API int tarven_config_file_holds_object(const char* file_bytes, uint64_t file_bytes_length,
                                               int32_t* out_holds_object, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        if (!tarven::text_given(file_bytes, file_bytes_length) || out_holds_object == nullptr) {
            return tarven::refuse_argument(error, "file_bytes and out_holds_object are required");
        }
        *out_holds_object = tarven::config_file_holds_object(tarven::text_of(file_bytes, file_bytes_length)) ? 1 : 0;
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_config_to_file(const char* state_json, uint64_t state_json_length,
                                     tarven_buffer* out_text, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        if (!tarven::text_given(state_json, state_json_length) || out_text == nullptr) {
            return tarven::refuse_argument(error, "state_json and out_text are required");
        }
        // The state JSON becomes a configuration and then file text. The encoding check runs on
        // that final text, before anything is copied out.
        const std::string text = tarven::config_file_text(
            tarven::config_from_state_json(tarven::text_of(state_json, state_json_length)));
        if (tarven::has_lone_surrogate(text)) {
            return refuse_encoding(error,
                                   "the settings hold a lone UTF-16 surrogate and cannot be written as UTF-8");
        }
        return tarven::copy_out(text, out_text);
    });
}

TARVEN_API int tarven_config_load(tarven_context* ctx, const char* path, uint64_t path_length,
                                  tarven_buffer* out_state_json, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        // The context check comes before the argument checks. A null ctx therefore answers "ctx is
        // required" even when path is missing too.
        if (const int status = require_config_files(ctx, error); status != TARVEN_OK) return status;
        if (!tarven::text_present(path, path_length) || out_state_json == nullptr) {
            return tarven::refuse_argument(error, "path and out_state_json are required");
        }
        const tarven::inst::Fs fs(ctx);
        // An unreadable, missing or oversized file does not fail this call. It loads as the
        // defaults.
        const std::string bytes = read_config_bytes(fs, tarven::text_of(path, path_length));
        return tarven::copy_out(tarven::config_to_state_json(tarven::config_parse_file(bytes)), out_state_json);
    });
}

TARVEN_API int tarven_config_save(tarven_context* ctx, const char* path, uint64_t path_length,
                                  const char* state_json, uint64_t state_json_length, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        if (const int status = require_config_files(ctx, error); status != TARVEN_OK) return status;
        if (!tarven::text_present(path, path_length) || !tarven::text_given(state_json, state_json_length)) {
            return tarven::refuse_argument(error, "path and state_json are required");
        }
        const std::string text = tarven::config_file_text(
            tarven::config_from_state_json(tarven::text_of(state_json, state_json_length)));
        // The check runs before any folder is created or any file written, so a refused save
        // leaves the disk untouched.
        if (tarven::has_lone_surrogate(text)) {
            return refuse_encoding(error, "the settings hold a lone UTF-16 surrogate and are not written");
        }
        const std::string_view target = tarven::text_of(path, path_length);
        const tarven::inst::Fs fs(ctx);
        // A parent folder is created first only when the path has one; a bare file name skips this
        // step. Errors from creating the folder or writing the file propagate to run_text_entry.
        if (const std::string folder = tarven::inst::parent_folder(target); !folder.empty()) fs.create_folder(folder);
        fs.write_atomically(target, text);
        return int{TARVEN_OK};
    });
}

}  // extern "C"
