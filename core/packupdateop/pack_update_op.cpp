#include "packupdateop/pack_update_op.hpp"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "fs/fs.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"
#include "install/mods_folder_lock.hpp"
#include "manifest/text_rules.hpp"
#include "mods/mods_scan.hpp"
#include "ops/composed_op.hpp"
#include "pack/pack_update.hpp"
#include "pack/pack_state.hpp"
#include "packupdateop/pack_update_result.hpp"
#include "packupdateop/pack_update_settings.hpp"

namespace tarven {
namespace {

constexpr std::string_view kZipName = "pack-update.zip";

// The installer's own sentences reach the player; a library's wording
// ("map::at", "std::bad_alloc") does not.
std::string installer_text(const std::exception& error) {
    if (dynamic_cast<const inst::IoError*>(&error) != nullptr) return inst::error_text(error);
    return "an unexpected problem";
}

// One download of the zip, then the whole update inside the handler that
// receives it.
class PackUpdateOp final : public ComposedOp {
public:
    PackUpdateOp(const tarven_context& context, PackUpdateSettings settings,
                 tarven_progress_fn progress, void* progress_user)
        : ComposedOp(context, progress, progress_user),
          settings_(std::move(settings)),
          zip_path_(inst::path_join(settings_.work_dir, kZipName)) {}

private:
    void start_stage() override {
        inst::Fs(&context()).create_folder(settings_.work_dir);
        start_child_download(settings_.pack.download_url, zip_path_, settings_.pack.file_size,
                             settings_.pack.sha256, std::nullopt, settings_.user_agent,
                             progress_phase::package_download);
    }

    void on_download_failed(int code, const std::string& message) override {
        // The part file stays for a later resume.
        if (code == TARVEN_HTTP_FAIL_CANCELLED) {
            record_failure(install_failure::cancelled, "CANCELLED", message, message);
        } else if (code == TARVEN_HTTP_FAIL_SIZE || code == TARVEN_HTTP_FAIL_DIGEST ||
                   code == install_failure::verification) {
            record_failure(install_failure::verification, "VERIFICATION", message, message);
        } else {
            record_failure(code, "DOWNLOAD", message, message);
        }
    }

    void on_download_done() override {
        std::string result_json;
        // The lock is gone by the time a failure is recorded.
        try {
            result_json = update_under_lock();
        } catch (const inst::PackUpdateNotRolledBack& error) {
            return fail(install_failure::install, "INSTALL", not_rolled_back_sentence(error));
        } catch (const inst::CancelledError&) {
            return fail(install_failure::cancelled, "CANCELLED",
                        "The update was cancelled. Your pack folder was not touched.");
        } catch (const inst::HashMismatchError& error) {
            return fail(install_failure::verification, "VERIFICATION", error.what());
        } catch (const inst::VerificationError& error) {
            return fail(install_failure::verification, "VERIFICATION", error.what());
        } catch (const inst::LockedError& error) {
            return fail(install_failure::locked, "LOCKED", error.what());
        } catch (const std::exception& error) {
            return fail(install_failure::install, "INSTALL",
                        "The pack update failed and was rolled back: " + installer_text(error));
        }
        record_success(std::move(result_json));
    }

    std::string update_under_lock() {
        const inst::Fs fs(&context());
        const inst::ModsFolderLock lock(
            fs, mods_lock_path(settings_.lock_path, inst::mods_folder_of(settings_.pack_root)),
            settings_.timeout_ms);
        const inst::PackUpdateResult result = inst::apply_pack_update(
            fs, settings_.pack_root, zip_path_, settings_.pack.sha256, settings_.pack.latest,
            installed_version(fs), settings_.timestamp,
            [this](const char* stage) { on_update_stage(stage); });
        remove_zip();
        return pack_update_result_json(result);
    }

    // The version that names the backup. One read from the pack state file
    // that could lead the backup out of the backups folder counts as unknown.
    std::string installed_version(const inst::Fs& fs) const {
        if (!settings_.installed_version.empty()) return settings_.installed_version;
        const inst::PackState state =
            inst::read_pack_state(fs, inst::path_join(settings_.pack_root, inst::kPackStateFileName));
        if (state.installed_pack_version && fits_in_folder_name(*state.installed_pack_version)) {
            return *state.installed_pack_version;
        }
        return {};
    }

    // Cancel is honoured until the backup is made; from unpacking on the
    // update runs to its end, where its own undo covers any failure.
    void on_update_stage(std::string_view stage) {
        if (cancel_requested() && (stage == "verify" || stage == "backup")) {
            throw inst::CancelledError();
        }
        if (stage == "backup") {
            report_progress(progress_phase::backup);
        } else if (stage == "place") {
            report_progress(progress_phase::apply_update);
        }
    }

    // Says what is left when the pack root was not put back as it was.
    std::string not_rolled_back_sentence(const inst::PackUpdateNotRolledBack& error) const {
        const std::string reason = end_sentence(inst::error_text(error));
        if (error.new_pack_in_place()) {
            return "The pack update placed the new pack but could not finish: " + reason + " The new pack stays in " +
                   settings_.pack_root + "; the previous one is in the backup at " + error.backup_path() + ".";
        }
        std::string left;
        for (const std::string& path : error.left_as_is()) left += (left.empty() ? "" : ", ") + path;
        return "The pack update failed and could not be wholly rolled back: " + reason +
               " These are left as they are: " + left + ". The previous pack is in the backup at " +
               error.backup_path() + ".";
    }

    void fail(int code, std::string_view kind, const std::string& message) {
        remove_zip();
        record_failure(code, std::string(kind), message, message);
    }

    // Best effort: the first removal that fails ends it without a word.
    void remove_zip() const noexcept {
        try {
            const inst::Fs fs(&context());
            fs.remove_file(zip_path_);
            fs.remove_file(zip_path_ + ".part");
        } catch (...) {
        }
    }

    PackUpdateSettings settings_;
    std::string zip_path_;
};

}  // namespace

std::unique_ptr<Operation> make_pack_update_op(const tarven_context& context,
                                               const tarven_pack_update_params& params) {
    return std::make_unique<PackUpdateOp>(context, read_pack_update_settings(context, params),
                                          params.progress, params.user);
}

}  // namespace tarven
