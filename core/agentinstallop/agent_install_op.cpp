/*
 * Builds the agent install operation. plan_agent_install validates the C parameters and copies
 * what the run needs, touching no file. AgentInstallOp then runs as a ComposedOp. start_stage
 * checks the folder for the chosen mode and starts a child download of the package into the work
 * folder. The base then calls on_download_done or on_download_failed. on_download_done runs
 * install, update or stage, maps each exception class to a failure code and kind, and records the
 * success JSON. Once the download has started, each outcome removes the package and its ".part".
 */
#include "agentinstallop/agent_install_op.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "agentinstallop/agent_install.hpp"
#include "agentinstallop/agent_install_result.hpp"
#include "agentpackage/agent_package_error.hpp"
#include "agentpackage/staging.hpp"
#include "agentsetup/random_source.hpp"
#include "capi/context.hpp"
#include "fs/fs.hpp"
#include "fs/path.hpp"
#include "ops/composed_op.hpp"
#include "ops/manifest_handle.hpp"
#include "ops/param_text.hpp"
#include "ops/user_agent.hpp"
#include "serverfolder/server_folder.hpp"

namespace tarven {
namespace {

constexpr std::string_view kPackageName = "tarven-agent.zip";

// The parameters that survive construction.
struct AgentInstallPlan {
    AgentRelease release;
    std::string server_dir;
    std::string work_dir;
    std::string user_agent;
    std::uint32_t mode = TARVEN_AGENT_MODE_INSTALL;
    bool leave_scripts = false;
};

AgentInstallPlan plan_agent_install(const tarven_context& context, const tarven_agent_install_params& params) {
    // Checked before params.manifest is dereferenced on the next line.
    if (params.manifest == nullptr) throw std::invalid_argument("manifest is required");
    const std::optional<AgentRelease>& agent = params.manifest->manifest.agent;
    if (!agent) throw std::invalid_argument("the manifest publishes no agent");
    // STAGE is the highest accepted mode; any larger value is refused here, so set_up's default
    // branch means stage.
    if (params.mode > TARVEN_AGENT_MODE_STAGE) {
        throw std::invalid_argument("mode must be one of the TARVEN_AGENT_ values");
    }
    if (!has_fs_0_3(&context)) {
        throw std::invalid_argument("the install engine needs the host file service with the 0.3 members");
    }
    const tarven_crypto_service* crypto = crypto_service(&context);
    // Only a first install needs random bytes, so update and stage pass without a crypto service.
    if (params.mode == TARVEN_AGENT_MODE_INSTALL && (crypto == nullptr || crypto->random_bytes == nullptr)) {
        throw std::invalid_argument(
            "the host provides no random_bytes (tarven_crypto_service), which an agent set-up needs for its token");
    }
    AgentInstallPlan plan;
    plan.release = *agent;
    plan.server_dir = param_text(params.server_dir, "server_dir");
    plan.work_dir = param_text(params.work_dir, "work_dir");
    plan.mode = params.mode;
    plan.leave_scripts = (params.flags & TARVEN_AGENT_LEAVE_SCRIPTS) != 0;
    plan.user_agent = param_text(params.user_agent, "user_agent");
    // An empty user agent is replaced by what checked_user_agent gives for an empty text.
    if (plan.user_agent.empty()) plan.user_agent = checked_user_agent("");
    // Checked after all texts are copied; both folders must be non-empty.
    if (plan.server_dir.empty() || plan.work_dir.empty()) {
        throw std::invalid_argument("server_dir and work_dir are required");
    }
    return plan;
}

class AgentInstallOp final : public ComposedOp {
public:
    AgentInstallOp(const tarven_context& context, AgentInstallPlan plan, tarven_progress_fn progress,
                   void* progress_user)
        : ComposedOp(context, progress, progress_user), plan_(std::move(plan)), fs_(&context) {}

private:
    void start_stage() override {
        if (plan_.mode == TARVEN_AGENT_MODE_INSTALL) {
            // Install needs a recognised server folder; update and stage only need the path to be
            // a folder.
            if (!inst::is_server_folder(fs_, plan_.server_dir)) {
                record_failure(install_failure::refused, "NOT_SERVER_FOLDER", "not a server folder",
                               "not a server folder");
                return;
            }
        } else if (fs_.stat(plan_.server_dir, true) != inst::FileKind::folder) {
            record_failure(install_failure::refused, "FOLDER_MISSING", "the server folder is no longer there",
                           "the server folder is no longer there");
            return;
        }
        // The work folder is created before the package path is built, so the download has a place
        // to write work_dir/tarven-agent.zip.
        fs_.create_folder(plan_.work_dir);
        package_path_ = inst::path_join(plan_.work_dir, kPackageName);
        // The download is given the release's size and SHA-256, so a mismatch can arrive as
        // TARVEN_HTTP_FAIL_SIZE or _DIGEST. set_up verifies the package again before using it.
        start_child_download(plan_.release.download_url, package_path_, plan_.release.file_size,
                             plan_.release.sha256, std::nullopt, plan_.user_agent, progress_phase::package_download);
    }

    void on_download_done() override {
        report_progress(progress_phase::unpack);
        std::string result;
        // Catch order matters: FileInUseError derives from AgentInstallError, so it must be caught
        // first or it would be reported as a refusal.
        try {
            result = set_up();
        } catch (const inst::AgentPackageError& error) {
            fail_after_download(install_failure::verification, "CHECK_FAILED", error.what());
            return;
        } catch (const inst::FileInUseError& error) {
            fail_after_download(install_failure::in_use, "IN_USE", error.what());
            return;
        } catch (const inst::AgentInstallError& error) {
            // The kind follows the mode, not the message: install reports NOT_SERVER_FOLDER, and
            // update and stage report FOLDER_MISSING.
            const char* kind = plan_.mode == TARVEN_AGENT_MODE_INSTALL ? "NOT_SERVER_FOLDER" : "FOLDER_MISSING";
            fail_after_download(install_failure::refused, kind, error.what());
            return;
        } catch (const inst::IoError& error) {
            // An I/O error during set-up is recorded with the in_use code and the DOWNLOAD kind.
            fail_after_download(install_failure::in_use, "DOWNLOAD", error.what());
            return;
        } catch (const std::exception& error) {
            // The cause (a set-up refusal, a version that cannot be compared,
            // the host's random bytes) goes to the detail; no token is ever in it.
            remove_package();
            // The user-facing message is the fixed word "unexpected".
            record_failure(install_failure::install, "FAILED", "unexpected", error.what());
            return;
        }
        // The package goes before success is recorded, matching every failure branch.
        remove_package();
        record_success(std::move(result));
    }

    void on_download_failed(int code, const std::string& message) override {
        remove_package();
        if (code == TARVEN_HTTP_FAIL_CANCELLED) {
            record_failure(install_failure::cancelled, "CANCELLED",
                           "The agent download was cancelled. Nothing was changed.", message);
        } else if (code == TARVEN_HTTP_FAIL_SIZE || code == TARVEN_HTTP_FAIL_DIGEST) {
            record_failure(install_failure::verification, "CHECK_FAILED",
                           "the download is not the agent the manifest describes", message);
        } else {
            // Any other download code is passed through as the failure code, with the download's
            // message as both text and detail.
            record_failure(code, "DOWNLOAD", message, message);
        }
    }

    std::string set_up() {
        switch (plan_.mode) {
            case TARVEN_AGENT_MODE_INSTALL:
                // Only this branch builds the random source from the context.
                return agent_install_result_json(inst::install_agent(fs_, plan_.server_dir, package_path_,
                                                                     plan_.release,
                                                                     inst::relay_random_bytes(&context()),
                                                                     plan_.leave_scripts));
            case TARVEN_AGENT_MODE_UPDATE:
                return agent_update_result_json(inst::agentpackage::update_agent(
                    fs_, plan_.server_dir, package_path_, plan_.release, plan_.leave_scripts, {}));
            default:
                return agent_stage_result_json(
                    inst::agentpackage::stage_update(fs_, plan_.server_dir, package_path_, plan_.release),
                    plan_.release.latest);
        }
    }

    void fail_after_download(int code, std::string kind, const std::string& message) {
        remove_package();
        record_failure(code, std::move(kind), message, message);
    }

    // The package and its partial file go in every outcome, so a later
    // install never resumes a download given up on.
    void remove_package() noexcept {
        // Empty until start_stage reaches the download, so a refused folder removes nothing.
        if (package_path_.empty()) return;
        // Each path is removed on its own; a failure on the package does not skip its ".part".
        for (const std::string& path : {package_path_, package_path_ + ".part"}) {
            try {
                fs_.remove_file(path);
            } catch (...) {
                // Leftovers in the work folder do no harm.
            }
        }
    }

    AgentInstallPlan plan_;
    inst::Fs fs_;
    std::string package_path_;
};

}  // namespace

std::unique_ptr<Operation> make_agent_install_op(const tarven_context& context,
                                                 const tarven_agent_install_params& params) {
    // Planning throws before any operation object exists.
    AgentInstallPlan plan = plan_agent_install(context, params);
    return std::make_unique<AgentInstallOp>(context, std::move(plan), params.progress, params.user);
}

}  // namespace tarven
