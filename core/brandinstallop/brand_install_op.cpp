/*
 * Runs a brand install as a staged composed operation. The constructor reads the parameters and
 * the manifest's brand and Fabric API entries. start_stage then dispatches on stage_ through
 * check, package download and install. check either refuses or picks one of two paths: a user
 * install, which may first download Fabric API, or an automatic update, which must recognise the
 * installed jar. Child downloads report back through on_download_done and on_download_failed,
 * which use fabric_step_ to tell the Fabric API jar from the package. install maps install_brand's
 * exceptions to failure kinds and removes the package files in every outcome.
 */
#include "brandinstallop/brand_install_op.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "brandinstall/fabric_api.hpp"
#include "brandinstall/install_brand.hpp"
#include "brandinstallop/brand_install_json.hpp"
#include "brandinstallop/brand_install_sentences.hpp"
#include "capi/context.hpp"
#include "fs/fs.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"
#include "install/mods_folder_lock.hpp"
#include "manifest/brand_table.hpp"
#include "mods/brand_mod_ids.hpp"
#include "mods/mod_jar.hpp"
#include "mods/mods_scan.hpp"
#include "ops/composed_op.hpp"
#include "ops/manifest_handle.hpp"
#include "ops/param_text.hpp"
#include "ops/user_agent.hpp"
#include "text/trim.hpp"

namespace tarven {
namespace {

namespace sentences = brand_sentences;

// Used when params.timeout_ms is 0.
constexpr std::uint32_t default_lock_timeout_ms = 15000;

// Codes passed to set_refusal, each numbered explicitly.
enum Refusal : std::uint32_t {
    consent_required = 0,
    third_party_notice = 1,
    client_only = 2,
    no_manifest_block = 3,
    no_pack_folder = 4,
};

class BrandInstallOp final : public ComposedOp {
public:
    BrandInstallOp(const tarven_context& context, const tarven_brand_install_params& params,
                   std::string block, const BrandBlockSpec& spec);

private:
    // The stage that the next start_stage call runs. Each step sets it after it has scheduled its
    // own work.
    enum class Stage : std::uint32_t { check = 0, package_download = 1, install = 2 };

    void start_stage() override;
    void on_download_done() override;
    void on_download_failed(int code, const std::string& message) override;

    void check();
    void check_user_install();
    void check_automatic_update();
    void start_fabric_api_download();
    void download_package();
    void install();
    void on_installer_stage(const std::string& stage);

    std::string display() const { return std::string(spec_.display); }
    std::string lock_path() const { return mods_lock_path(lock_path_, mods_dir_); }
    // For block "x" this is <work_dir>/unpack-x. It becomes install_brand's work_parent, and
    // WorkFolder makes its numbered folders inside it.
    std::string unpack_folder() const { return inst::path_join(work_dir_, "unpack-" + block_); }
    void remove_fabric_api_files() const;
    void remove_package_files() const;

    inst::Fs fs_;
    Stage stage_ = Stage::check;
    std::string block_;
    std::string pack_root_;
    std::string work_dir_;
    std::string lock_path_;
    std::string installed_jar_;
    std::string user_agent_;
    std::string mods_dir_;
    std::string package_path_;
    std::string fabric_api_path_;
    // Reported in the result JSON. Only the user-install path and the Fabric API step change it.
    std::string fabric_api_result_ = "NOT_NEEDED";
    const BrandBlockSpec& spec_;
    std::optional<BrandInfo> brand_;
    std::optional<FabricApiInfo> fabric_api_;
    std::optional<inst::ModJar> replacing_;
    std::uint32_t consent_;
    std::uint32_t target_;
    std::uint32_t flags_;
    std::uint32_t timeout_ms_;
    // True while the running child download is the Fabric API jar, and both download callbacks
    // branch on it.
    bool fabric_step_ = false;
};

BrandInstallOp::BrandInstallOp(const tarven_context& context,
                               const tarven_brand_install_params& params, std::string block,
                               const BrandBlockSpec& spec)
    : ComposedOp(context, params.progress, params.user),
      fs_(&context),
      block_(std::move(block)),
      pack_root_(param_text(params.pack_root, "pack_root")),
      work_dir_(param_text(params.work_dir, "work_dir")),
      lock_path_(param_text(params.lock_path, "lock_path")),
      installed_jar_(param_text(params.installed_jar, "installed_jar")),
      user_agent_(param_text(params.user_agent, "user_agent")),
      spec_(spec),
      consent_(params.consent),
      target_(params.target),
      flags_(params.flags),
      timeout_ms_(params.timeout_ms == 0 ? default_lock_timeout_ms : params.timeout_ms) {
    // A user agent that is not acceptable is refused by the download factory.
    if (user_agent_.empty()) user_agent_ = checked_user_agent("");
    // Every download and work path below is joined under work_dir, so an empty one is refused
    // here.
    if (work_dir_.empty()) throw std::invalid_argument("work_dir is required");
    const Manifest& manifest = params.manifest->manifest;
    // brand_ stays empty when the manifest lacks the entry, and check then refuses with
    // no_manifest_block instead of throwing here.
    if (const BrandInfo* entry = manifest.find_brand_entry(spec_.kind)) brand_ = *entry;
    fabric_api_ = manifest.fabric_api;
    // For example, block "x" gives <work_dir>/x-package.jar for a single-jar brand and
    // x-package.zip otherwise.
    package_path_ = inst::path_join(work_dir_, block_ + (spec_.single_jar ? "-package.jar"
                                                                          : "-package.zip"));
    fabric_api_path_ = inst::path_join(work_dir_, "fabric-api.jar");
}

void BrandInstallOp::start_stage() {
    switch (stage_) {
        case Stage::check: return check();
        case Stage::package_download: return download_package();
        case Stage::install: return install();
    }
}

void BrandInstallOp::check() {
    // Refusals come in this order: no pack folder, no manifest entry, then a client-only brand
    // with a server target. Only after these does consent pick the path.
    if (pack_root_.empty()) return set_refusal(no_pack_folder, sentences::no_pack_folder(display()));
    if (!brand_) return set_refusal(no_manifest_block, sentences::no_manifest_block(display()));
    if (spec_.client_only && target_ == TARVEN_TARGET_SERVER) {
        return set_refusal(client_only, sentences::client_only(display()));
    }
    mods_dir_ = inst::mods_folder_of(pack_root_);
    if (consent_ == TARVEN_CONSENT_USER) return check_user_install();
    check_automatic_update();
}

void BrandInstallOp::check_user_install() {
    // A third-party brand needs the caller's flag confirming that the notice was shown.
    if (spec_.third_party && (flags_ & TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN) == 0) {
        return set_refusal(third_party_notice, sentences::third_party_notice(display()));
    }
    fabric_api_result_ = "NOT_NEEDED";
    // Checked here without the lock. place_if_missing checks again under the lock once the
    // download has finished.
    if (spec_.needs_fabric_api) {
        if (inst::has_fabric_api(fs_, mods_dir_)) {
            fabric_api_result_ = "ALREADY_PRESENT";
        } else if (fabric_api_) {
            return start_fabric_api_download();
        } else {
            fabric_api_result_ = "NOT_PUBLISHED";  // the brand goes in without it
        }
    }
    // With stage_ set, the next start_stage call begins the package download.
    stage_ = Stage::package_download;
}

void BrandInstallOp::start_fabric_api_download() {
    // The download goes into work_dir, which may not exist yet.
    fs_.create_folder(work_dir_);
    start_child_download(fabric_api_->download_url, fabric_api_path_, fabric_api_->file_size,
                         fabric_api_->sha256, fabric_api_->sha512, user_agent_,
                         progress_phase::fabric_api_download);
    // Only now that the child runs: should starting it throw, a later call
    // must come back here rather than install the brand without Fabric API.
    stage_ = Stage::package_download;
    fabric_step_ = true;
}

void BrandInstallOp::check_automatic_update() {
    // An update goes ahead only when the given installed jar declares one of the brand's mod ids,
    // compared with case ignored. Its path, id and version then become replacing_, which
    // plan_install checks again under the lock. Every other case, an empty installed_jar included,
    // asks for consent.
    if (!installed_jar_.empty()) {
        const std::optional<inst::ModIdentity> identity =
            inst::read_jar_mod_identity(fs_, installed_jar_);
        if (identity &&
            inst::name_in_list_ci(identity->mod_id, inst::brand_mod_ids(block_, brand_->mod_id))) {
            replacing_ = inst::ModJar{installed_jar_, identity->mod_id, identity->version};
            stage_ = Stage::package_download;
            return;
        }
    }
    set_refusal(consent_required, sentences::consent_required(display()));
}

void BrandInstallOp::download_package() {
    fs_.create_folder(work_dir_);
    start_child_download(brand_->download_url, package_path_, brand_->file_size, brand_->sha256,
                         brand_->sha512, user_agent_, progress_phase::package_download);
    // Once the package download completes, the install stage runs. Clearing fabric_step_ makes the
    // callbacks read the completion as the package.
    stage_ = Stage::install;
    fabric_step_ = false;
}

void BrandInstallOp::on_download_done() {
    if (!fabric_step_) return;  // the package is there: the install stage follows
    fabric_step_ = false;
    // Fabric API is placed under its own lock before the brand install begins. Either way the
    // downloaded files are removed, and a failure is recorded with the error's text.
    try {
        inst::InstallOptions options;
        options.lock_path = lock_path();
        options.lock_timeout_ms = timeout_ms_;
        const bool placed =
            inst::fabricapi::place_if_missing(fs_, mods_dir_, fabric_api_path_, *fabric_api_, options);
        // place_if_missing returns false when a jar declaring fabric-api appeared after
        // check_user_install looked.
        fabric_api_result_ = placed ? "INSTALLED" : "ALREADY_PRESENT";
        remove_fabric_api_files();
    } catch (const std::exception& error) {
        remove_fabric_api_files();
        record_failure(install_failure::fabric_api, "FABRIC_API",
                       sentences::fabric_api_failed(display()), inst::error_text(error));
    }
}

void BrandInstallOp::on_download_failed(int code, const std::string& message) {
    // A failed Fabric API download removes its files. Cancellation is reported as CANCELLED and
    // any other error as FABRIC_API.
    if (fabric_step_) {
        fabric_step_ = false;
        remove_fabric_api_files();
        if (code == TARVEN_HTTP_FAIL_CANCELLED) {
            return record_failure(install_failure::cancelled, "CANCELLED",
                                  sentences::cancelled(display()), message);
        }
        return record_failure(install_failure::fabric_api, "FABRIC_API",
                              sentences::fabric_api_failed(display()), message);
    }
    // An interrupted package download keeps its part file for a later resume.
    switch (code) {
        case TARVEN_HTTP_FAIL_CANCELLED:
            return record_failure(install_failure::cancelled, "CANCELLED",
                                  sentences::cancelled(display()), message);
        // A size or digest failure means the bytes did not match the manifest, so it is a
        // verification failure. Other codes are passed through as the failure code.
        case TARVEN_HTTP_FAIL_SIZE:
        case TARVEN_HTTP_FAIL_DIGEST:
            return record_failure(install_failure::verification, "VERIFICATION",
                                  sentences::checks_failed(display()), message);
        default:
            return record_failure(code, "DOWNLOAD", sentences::download_failed(display(), message),
                                  message);
    }
}

// Every outcome removes the package files. The handlers go from specific to general, so a
// CancelledError thrown by on_installer_stage becomes CANCELLED with no detail text.
void BrandInstallOp::install() {
    try {
        inst::InstallOptions options;
        options.work_parent = unpack_folder();
        options.lock_path = lock_path();
        options.lock_timeout_ms = timeout_ms_;
        // Captures this. The callback runs only inside install_brand during this call.
        options.on_stage = [this](const std::string& stage) { on_installer_stage(stage); };
        const inst::BrandInstallResult result =
            inst::install_brand(fs_, mods_dir_, package_path_, *brand_, replacing_, options);
        remove_package_files();
        record_success(brand_install_json(block_, spec_.display, result, fabric_api_result_));
        return;
    } catch (const inst::CancelledError&) {
        remove_package_files();
        record_failure(install_failure::cancelled, "CANCELLED", sentences::cancelled(display()), "");
    } catch (const inst::ConflictError& error) {
        remove_package_files();
        record_failure(install_failure::conflict, "CONFLICT", error.what(), error.what());
    } catch (const inst::VerificationError& error) {
        remove_package_files();
        record_failure(install_failure::verification, "VERIFICATION",
                       sentences::checks_failed(display()), error.what());
    } catch (const inst::LockedError& error) {
        remove_package_files();
        record_failure(install_failure::locked, "LOCKED", error.what(), error.what());
    } catch (const std::exception& error) {
        remove_package_files();
        record_failure(install_failure::install, "INSTALL",
                       sentences::install_failed(display(), error), error.what());
    }
}

void BrandInstallOp::on_installer_stage(const std::string& stage) {
    // Tested before the commit point is marked: up to there nothing in the
    // mods folder has changed, and after it nothing is asked again.
    if (cancel_requested()) throw inst::CancelledError();
    // verify-contents has no progress phase of its own, so only the cancellation test applies to
    // it.
    if (stage == "verify-package") {
        report_progress(progress_phase::package_check);
    } else if (stage == "unpack") {
        report_progress(progress_phase::unpack);
    } else if (stage == "commit") {
        // Marked before the commit progress is reported. The composed operation adds past_commit
        // to the result.
        mark_past_commit();
        report_progress(progress_phase::commit);
    }
}

// Removes both the finished jar and its .part name.
void BrandInstallOp::remove_fabric_api_files() const {
    try {
        fs_.remove_file(fabric_api_path_);
        fs_.remove_file(fabric_api_path_ + ".part");
    } catch (const std::exception&) {
        // Left-over download files do no harm; the next install reuses the names.
    }
}

// Also removes the unpack folder, which a WorkFolder may have left behind when its own removal
// failed.
void BrandInstallOp::remove_package_files() const {
    try {
        fs_.remove_file(package_path_);
        fs_.remove_file(package_path_ + ".part");
        fs_.remove_all(unpack_folder());
    } catch (const std::exception&) {
        // As above: nothing depends on these being gone.
    }
}

}  // namespace

// Every check that needs no disk access throws std::invalid_argument here, so a bad call never
// creates an operation. The block key is trimmed and lowered before lookup, so " Foo " finds the
// row "foo".
std::unique_ptr<Operation> make_brand_install_op(const tarven_context& context,
                                                 const tarven_brand_install_params& params) {
    if (params.manifest == nullptr) throw std::invalid_argument("manifest is required");
    std::string block = java::ascii_lower(java::trim(param_text(params.block, "block")));
    const BrandBlockSpec* spec = manifest_brand_by_key(block);
    if (spec == nullptr) {
        throw std::invalid_argument("block is not a brand this build knows: " + block);
    }
    if (params.consent != TARVEN_CONSENT_USER && params.consent != TARVEN_CONSENT_AUTO_UPDATE) {
        throw std::invalid_argument("consent must be one of the TARVEN_CONSENT_ values");
    }
    // Any target value above TARVEN_TARGET_SERVER is refused.
    if (params.target > TARVEN_TARGET_SERVER) {
        throw std::invalid_argument("target must be TARVEN_TARGET_CLIENT or TARVEN_TARGET_SERVER");
    }
    if (fs_service(&context) == nullptr || !has_fs_0_3(&context)) {
        throw std::invalid_argument(
            "the install engine needs the host file service with the 0.3 members");
    }
    return std::make_unique<BrandInstallOp>(context, params, std::move(block), *spec);
}

}  // namespace tarven
