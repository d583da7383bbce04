/*
 * Runs a brand install from downloaded package to commit while holding the mods-folder lock. After
 * recovering interrupted commits it checks jar names and ownership, then verifies the package's
 * size and digests. It unpacks the zip, or copies a single-jar package, into a fresh work folder,
 * and checks the unpacked contents and breaks-conflicts. Finally it builds an InstallPlan and
 * passes it to commit. Each phase is announced through options.on_stage before it starts, so a
 * throwing callback stops the install before that phase. The lock and the WorkFolder release
 * themselves on every exit, exceptions included.
 */
#include "brandinstall/install_brand.hpp"

#include <stdexcept>

#include "brandinstall/commit.hpp"
#include "brandinstall/content_checks.hpp"
#include "brandinstall/install_plan.hpp"
#include "brandinstall/work_names.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"
#include "install/mods_folder_lock.hpp"
#include "install/recovery.hpp"
#include "manifest/brand_table.hpp"
#include "zip/extract.hpp"

namespace tarven::inst {
namespace {

// A fresh "tarven-<key>-<n>" folder under the work parent, removed with
// everything in it when the install ends, however it ends.
class WorkFolder {
public:
    // The parent is created first, then tarven-<key>-0, -1 and so on are probed until stat reports
    // a missing name. Only that free name is then created.
    WorkFolder(const Fs& fs, std::string_view work_parent, std::string_view key) : fs_(fs) {
        fs.create_folder(work_parent);
        const std::string prefix = "tarven-" + std::string(key) + "-";
        for (std::uint64_t n = 0;; ++n) {
            std::string candidate = path_join(work_parent, prefix + std::to_string(n));
            if (fs.stat(candidate, false) == FileKind::missing) {
                path_ = std::move(candidate);
                break;
            }
        }
        fs.create_folder(path_);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    // Removes the whole tree. Errors are swallowed because a destructor that throws during stack
    // unwinding would terminate the program.
    ~WorkFolder() {
        try {
            fs_.remove_all(path_);
        } catch (const std::exception&) {
            // A work folder outside the mods folder harms nothing where it is.
        }
    }
    const std::string& path() const noexcept { return path_; }

private:
    // Held by value so the destructor can reach the file layer.
    Fs fs_;
    std::string path_;
};

// Checks only size and digests; the jar contents are checked after unpacking. The messages promise
// an untouched mods folder because this runs before the work folder, the plan and the commit.
void verify_package(const Fs& fs, std::string_view package, const BrandInfo& brand, std::string_view mods) {
    const std::string aborting = "; aborting before making any change to " + std::string(mods);
    const std::uint64_t size = fs.regular_file_size(package);
    if (brand.file_size < 0 || size != static_cast<std::uint64_t>(brand.file_size)) {
        throw VerificationError("The downloaded " + brand.file_name + " is " + std::to_string(size) +
                                " bytes, but the manifest publishes " + std::to_string(brand.file_size) + aborting);
    }
    if (!same_digest(fs.sha256_of(package), brand.sha256)) {
        throw VerificationError("SHA-256 mismatch for " + brand.file_name + " (expected " + brand.sha256 + ")" +
                                aborting);
    }
    if (brand.sha512 && !same_digest(fs.sha512_of(package), *brand.sha512)) {
        throw VerificationError("SHA-512 mismatch for " + brand.file_name + " (expected " + *brand.sha512 + ")" +
                                aborting);
    }
}

void unpack(const Fs& fs, std::string_view package, const BrandInfo& brand, const BrandBlockSpec* row,
            const std::string& work, std::string_view mods) {
    // A single-jar package is the jar itself. It is copied to the main jar's manifest path inside
    // the work folder, so later steps find it where an unpacked zip would have put it.
    if (row && row->single_jar) {
        const std::string jar = path_join(work, main_jar(brand).path);
        fs.create_folder(parent_folder(jar));
        fs.copy_file(package, jar, false);
        return;
    }
    // Both zip error kinds are rethrown as VerificationError, so callers report a malformed or
    // escaping archive as a failed check.
    try {
        extract_zip_safely(fs, package, work);
    } catch (const ZipSlipError& error) {
        throw VerificationError("Refusing to unpack " + brand.file_name + ": " + error_text(error) +
                                ". Nothing in " + std::string(mods) + " was changed.");
    } catch (const ZipFormatError& error) {
        throw VerificationError("Refusing to unpack " + brand.file_name + ": " + error_text(error) +
                                ". Nothing in " + std::string(mods) + " was changed.");
    }
}

// on_stage may be empty, and then nothing is reported.
void report(const InstallOptions& options, const std::string& stage) {
    if (options.on_stage) options.on_stage(stage);
}

}  // namespace

BrandInstallResult install_brand(const Fs& fs, std::string_view mods_folder, std::string_view package_path,
                                 const BrandInfo& brand, const std::optional<ModJar>& replacing,
                                 const InstallOptions& options) {
    // Checked before the lock is taken, so a misconfigured call touches nothing.
    if (options.work_parent.empty()) throw std::invalid_argument("InstallOptions.work_parent is required");
    const std::string mods(mods_folder);
    const ModsFolderLock lock(fs, mods_lock_path(options.lock_path, mods), options.lock_timeout_ms);
    recover_interrupted_commits(fs, mods);

    // row is null for a block that has no brand-table row, and unpack then treats the package as a
    // zip.
    const BrandBlockSpec* row = manifest_brand_by_key(brand.block);
    const ModIdList own_ids = brand_mod_ids(brand.block, brand.mod_id);
    // Name and ownership checks run before the package is even hashed, so a clash is reported
    // without that cost.
    check_jar_names(brand, mods);
    check_jar_ownership(brand, own_ids, mods);

    report(options, "verify-package");
    verify_package(fs, package_path, brand, mods);

    // Created only after the package passes, so a refused package leaves no work folder. It is
    // destroyed after commit returns, when the function exits.
    const WorkFolder work(fs, options.work_parent, brand.block);
    report(options, "unpack");
    unpack(fs, package_path, brand, row, work.path(), mods);

    report(options, "verify-contents");
    verify_contents(fs, brand, work.path(), mods);
    check_breaks_conflicts(fs, brand, work.path(), mods);

    const InstallPlan plan = plan_install(fs, mods, work.path(), brand, own_ids, replacing);
    // Created only now, after every refusal has had its chance, because a first install may name a
    // mods folder that does not exist yet.
    fs.create_folder(mods);
    return commit(fs, mods, own_ids, brand, plan.placements, plan.stale, plan.kept, options);
}

}  // namespace tarven::inst
