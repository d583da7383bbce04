#include "toolinstallop/tool_install_op.hpp"

#include <cstddef>
#include <string>
#include <utility>

#include "ops/composed_op.hpp"
#include "toolinstallop/tool_install_plan.hpp"

namespace tarven {
namespace {

// The maker's mirror expects this agent; it is also sent to the recipe's own
// address.
constexpr std::string_view kToolUserAgent = "Tarven-Store";

constexpr int kChildStatusRefused = TARVEN_HTTP_FAIL_STATUS;
constexpr int kHttpNotFound = 404;

// Tries the addresses in order, one download each, until one delivers the
// file or fails with anything but a 404 from an address that is not the last.
class ToolInstallOp final : public ComposedOp {
public:
    ToolInstallOp(const tarven_context& context, ToolInstallPlan plan, tarven_progress_fn progress,
                  void* progress_user)
        : ComposedOp(context, progress, progress_user), plan_(std::move(plan)) {
        // A finished file that fails its check is not fetched again, and a
        // download given up on leaves nothing in the game folder.
        set_verify_restarts(0);
        set_download_flags(TARVEN_DOWNLOAD_REMOVE_PART_ON_CANCEL);
    }

private:
    const OptimisationRecipe& recipe() const { return *plan_.recipe; }

    void start_stage() override {
        start_child_download(plan_.urls[next_url_], plan_.dest_path, recipe().size, "",
                             std::string(recipe().sha512), kToolUserAgent,
                             progress_phase::package_download);
        current_url_ = next_url_;
        ++next_url_;
    }

    void on_download_done() override {
        const bool from_mirror = recipe().redistributable && current_url_ == 0;
        record_success(tool_install_result_json(recipe(), plan_.dest_path, from_mirror));
    }

    void on_download_failed(int code, const std::string& message) override {
        if (code == kChildStatusRefused && child_http_status() == kHttpNotFound &&
            next_url_ < plan_.urls.size()) {
            return;  // the loop starts the next address at once
        }
        const std::string name(recipe().name);
        if (code == TARVEN_HTTP_FAIL_CANCELLED) {
            record_failure(install_failure::cancelled, "CANCELLED", name + " download cancelled.",
                           message);
        } else if (code == TARVEN_HTTP_FAIL_SIZE || code == TARVEN_HTTP_FAIL_DIGEST) {
            record_failure(install_failure::verification, "VERIFICATION",
                           name + ": the download did not match its sha512; nothing was installed.",
                           message);
        } else {
            record_failure(code, "DOWNLOAD", name + " could not be installed: " + message, message);
        }
    }

    ToolInstallPlan plan_;
    std::size_t next_url_ = 0;
    std::size_t current_url_ = 0;
};

}  // namespace

std::unique_ptr<Operation> make_tool_install_op(const tarven_context& context,
                                                const tarven_tool_install_params& params) {
    return std::make_unique<ToolInstallOp>(context, plan_tool_install(context, params),
                                           params.progress, params.user);
}

}  // namespace tarven
