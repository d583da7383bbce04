// The server-folder and agent entry points.
#include <string>

#include <tarven/tarven.h>

#include "agentpackage/staging.hpp"
#include "capi/buffer.hpp"
#include "entries/arguments.hpp"
#include "entries/install_entry.hpp"
#include "json/json_writer.hpp"
#include "ops/manifest_handle.hpp"
#include "entries/agent_status.hpp"
#include "serverfolder/installed_brands.hpp"
#include "serverfolder/server_folder.hpp"

extern "C" {

// Answers 1 or 0 through out_is_server. The folder text goes to is_server_folder without a
// presence check; only a missing output pointer is refused.
TARVEN_API int tarven_is_server_folder(tarven_context* ctx, const char* folder, uint64_t folder_length,
                                       int32_t* out_is_server, tarven_error* error) {
    return tarven::run_install_entry(error, [&] {
        // Whatever require_install_fs refuses is reported before any argument is looked at.
        if (const int status = tarven::require_install_fs(ctx, error); status != TARVEN_OK) return status;
        if (out_is_server == nullptr) return tarven::refuse_argument(error, "out_is_server is required");
        const tarven::inst::Fs fs(ctx);
        *out_is_server = tarven::inst::is_server_folder(fs, tarven::text_of(folder, folder_length)) ? 1 : 0;
        // Written as int{...} so that every return in the lambda deduces the same int type.
        return int{TARVEN_OK};
    });
}

// Writes an object whose only member, brands, is the string array that installed_brands finds
// under server_dir.
TARVEN_API int tarven_server_brands(tarven_context* ctx, const char* server_dir, uint64_t server_dir_length,
                                    tarven_buffer* out_json, tarven_error* error) {
    return tarven::run_install_entry(error, [&] {
        if (const int status = tarven::require_install_fs(ctx, error); status != TARVEN_OK) return status;
        if (out_json == nullptr || !tarven::text_present(server_dir, server_dir_length)) {
            return tarven::refuse_argument(error, "server_dir and out_json are required");
        }
        const tarven::inst::Fs fs(ctx);
        std::string json = "{";
        tarven::json_append_string_array(json, "brands",
                                         tarven::inst::installed_brands(fs, tarven::text_of(server_dir, server_dir_length)));
        json += '}';
        return tarven::copy_out(json, out_json);
    });
}

// The manifest is optional: without one, the status JSON is built with no agent release; with one,
// its manifest's agent member is used. An empty folder text is not refused here.
TARVEN_API int tarven_agent_status(tarven_context* ctx, const char* folder, uint64_t folder_length,
                                   const tarven_manifest* manifest, tarven_buffer* out_json, tarven_error* error) {
    return tarven::run_install_entry(error, [&] {
        if (const int status = tarven::require_install_fs(ctx, error); status != TARVEN_OK) return status;
        if (out_json == nullptr) return tarven::refuse_argument(error, "out_json is required");
        const tarven::inst::Fs fs(ctx);
        // Named so that the conditional below has an empty release to pick when manifest is null.
        const std::optional<tarven::AgentRelease> none;
        const std::string json = tarven::agent_status_json(fs, tarven::text_of(folder, folder_length),
                                                           manifest == nullptr ? none : manifest->manifest.agent);
        return tarven::copy_out(json, out_json);
    });
}

// Promotes a staged agent package in folder, if promote_staged finds one, and reports the outcome
// as an object.
TARVEN_API int tarven_apply_staged_agent(tarven_context* ctx, const char* folder, uint64_t folder_length,
                                         tarven_buffer* out_json, tarven_error* error) {
    return tarven::run_install_entry(error, [&] {
        if (const int status = tarven::require_install_fs(ctx, error); status != TARVEN_OK) return status;
        if (out_json == nullptr || !tarven::text_present(folder, folder_length)) {
            return tarven::refuse_argument(error, "folder and out_json are required");
        }
        const tarven::inst::Fs fs(ctx);
        // Whether a version came back is exactly what is reported as applied.
        const std::optional<std::string> version =
            tarven::inst::agentpackage::promote_staged(fs, tarven::text_of(folder, folder_length));
        std::string json = "{";
        tarven::json_append_bool_member(json, "applied", version.has_value());
        // Only when applied is true does the object gain a version member, after a comma that
        // keeps the two members apart.
        if (version) {
            json += ',';
            tarven::json_append_string_member(json, "version", *version);
        }
        json += '}';
        return tarven::copy_out(json, out_json);
    });
}

}  // extern "C"
