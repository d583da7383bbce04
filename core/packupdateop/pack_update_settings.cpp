/*
 * Turns the C parameter record into PackUpdateSettings and touches no file. The manifest and the
 * 0.3 file service are checked first, then each text is read through param_text, then the required
 * fields and folder-name rules are checked. The first rule that fails supplies the sentence that
 * is thrown.
 */
#include "packupdateop/pack_update_settings.hpp"

#include <algorithm>
#include <stdexcept>

#include "capi/context.hpp"
#include "ops/manifest_handle.hpp"
#include "ops/param_text.hpp"
#include "ops/user_agent.hpp"
#include "pack/pack_update.hpp"

namespace tarven {
namespace {

// Fifteen seconds, used when timeout_ms is zero.
constexpr std::uint32_t kDefaultLockTimeoutMs = 15000;

}  // namespace

bool fits_in_folder_name(std::string_view text) noexcept {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // The cast to unsigned char keeps bytes 0x80 and above from reading as negative, so UTF-8
        // text passes and only bytes 0x00 to 0x1F are refused with '/' and '\\'.
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
}

bool is_plain_name(std::string_view text) noexcept {
    // Empty text passes this check. The timestamp is refused empty before it gets here, while an
    // empty installed_version is allowed.
    return text != "." && text != ".." && fits_in_folder_name(text);
}

PackUpdateSettings read_pack_update_settings(const tarven_context& context,
                                             const tarven_pack_update_params& params) {
    if (params.manifest == nullptr) throw std::invalid_argument("manifest is required");
    if (!has_fs_0_3(&context)) {
        throw std::invalid_argument(
            "the install engine needs the host file service with the 0.3 members");
    }

    PackUpdateSettings settings;
    // The pack block is copied, so the settings do not depend on the manifest handle afterwards.
    settings.pack = params.manifest->manifest.pack;
    settings.pack_root = param_text(params.pack_root, "pack_root");
    settings.work_dir = param_text(params.work_dir, "work_dir");
    settings.lock_path = param_text(params.lock_path, "lock_path");
    settings.installed_version = param_text(params.installed_version, "installed_version");
    settings.timestamp = param_text(params.timestamp, "timestamp");
    settings.user_agent = checked_user_agent(param_text(params.user_agent, "user_agent"));
    // Zero picks the default; any other value is kept as given.
    settings.timeout_ms = params.timeout_ms == 0 ? kDefaultLockTimeoutMs : params.timeout_ms;

    if (settings.pack_root.empty() || settings.work_dir.empty() || settings.timestamp.empty()) {
        throw std::invalid_argument("pack_root, work_dir and timestamp are required");
    }
    // An empty problem text means the root is accepted.
    if (std::string problem = inst::unreadable_pack_root_problem(settings.pack_root); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    if (!is_plain_name(settings.timestamp)) {
        throw std::invalid_argument(
            "timestamp must be a plain name for the backup folder: not \".\" or \"..\", and "
            "without '/', '\\' or control characters");
    }
    // Empty passes here, meaning the version is read later from the pack state file.
    if (!fits_in_folder_name(settings.installed_version)) {
        throw std::invalid_argument(
            "installed_version names the backup folder, so it must not hold '/', '\\' or "
            "control characters");
    }
    return settings;
}

}  // namespace tarven
