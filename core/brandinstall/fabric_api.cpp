/*
 * Installs the Fabric API jar into a mods folder when no jar there declares the mod id.
 * place_if_missing takes the mods-folder lock, repairs interrupted commits and returns false at
 * once if a scan finds fabric-api. Otherwise verify_download checks the download against the
 * manifest. copy_and_check then writes it to a freshly named part file inside the mods folder and
 * re-hashes it, and the part is moved onto the manifest's file name. A failed copy or move removes
 * the part file before the original error goes on.
 */
#include "brandinstall/fabric_api.hpp"

#include <optional>

#include "brandinstall/work_names.hpp"
#include "fs/path.hpp"
#include "install/mods_folder_lock.hpp"
#include "install/recovery.hpp"
#include "mods/mod_jar.hpp"
#include "mods/mods_scan.hpp"

namespace tarven::inst {
namespace {

// Appended to the refusal messages below so each one tells the user that nothing was placed.
constexpr std::string_view kNotInstalled = "; Fabric API was not installed.";

// Checks run cheapest first: size, SHA-256, the optional SHA-512, then the jar's own metadata. The
// first mismatch throws. A negative manifest size never matches, so an unpublished size refuses
// the download rather than skipping the check.
void verify_download(const Fs& fs, std::string_view download, const FabricApiInfo& fabric) {
    const std::string not_installed(kNotInstalled);
    const std::uint64_t size = fs.regular_file_size(download);
    // The sign test comes before the cast, because a negative size cast to uint64 becomes a huge
    // number instead of a mismatch.
    if (fabric.file_size < 0 || size != static_cast<std::uint64_t>(fabric.file_size)) {
        throw VerificationError("The downloaded Fabric API is " + std::to_string(size) +
                                " bytes, but the manifest publishes " + std::to_string(fabric.file_size) +
                                not_installed);
    }
    if (!same_digest(fs.sha256_of(download), fabric.sha256)) {
        throw VerificationError("SHA-256 mismatch for Fabric API " + fabric.file_name + " (expected " +
                                fabric.sha256 + ")" + not_installed);
    }
    // SHA-512 is compared only when the manifest publishes one.
    if (fabric.sha512 && !same_digest(fs.sha512_of(download), *fabric.sha512)) {
        throw VerificationError("SHA-512 mismatch for Fabric API " + fabric.file_name + " (expected " +
                                *fabric.sha512 + ")" + not_installed);
    }
    // Matching digests prove the bytes are the published ones. This step also requires the jar
    // itself to declare fabric-api, and a jar with no readable identity counts as a mismatch.
    const std::optional<ModIdentity> identity = read_jar_mod_identity(fs, download);
    if (!identity || identity->mod_id != "fabric-api") {
        throw VerificationError("The downloaded Fabric API declares " +
                                (identity ? identity->mod_id : std::string("no mod id")) + ", not fabric-api" +
                                not_installed);
    }
    // A jar that declares no version fails here too, and the message then shows "null" for it.
    if (!identity->version || *identity->version != fabric.latest) {
        throw VerificationError("The downloaded Fabric API declares version " + identity->version.value_or("null") +
                                ", but the manifest publishes " + fabric.latest + not_installed);
    }
}

// The copy is hashed again, so bytes that changed between the checked download and the part file
// never reach the target name.
void copy_and_check(const Fs& fs, std::string_view download, const std::string& part, const FabricApiInfo& fabric,
                    std::string_view mods) {
    {
        OutputFile out = fs.open_output(part, open_exclusive);
        fs.for_each_chunk(download, [&](std::string_view chunk) { out.write(chunk); });
        // Flushed and closed inside the inner scope so the part file is complete before sha256_of
        // reads it.
        out.flush();
        out.close();
    }
    if (!same_digest(fs.sha256_of(part), fabric.sha256)) {
        throw VerificationError("The Fabric API copy in " + std::string(mods) +
                                " did not match the manifest's SHA-256" + std::string(kNotInstalled));
    }
}

}  // namespace

// Scans the folder and hands the result to the vector overload, so both overloads apply one test.
bool has_fabric_api(const Fs& fs, std::string_view mods_folder) {
    return has_fabric_api(scan_mod_jars(fs, mods_folder));
}

bool has_fabric_api(const std::vector<ModJar>& scanned) {
    // Any jar matching the id counts, however many copies the scan found.
    return !select_mod_jars(scanned, {"fabric-api"}).empty();
}

namespace fabricapi {

// The lock and recovery come before the presence scan, so a half-finished commit is repaired
// before it is counted. The scan comes before verification, so an already present Fabric API costs
// no hashing.
bool place_if_missing(const Fs& fs, std::string_view mods_folder, std::string_view downloaded_path,
                      const FabricApiInfo& fabric, const InstallOptions& options) {
    const std::string mods(mods_folder);
    const ModsFolderLock lock(fs, mods_lock_path(options.lock_path, mods), options.lock_timeout_ms);
    recover_interrupted_commits(fs, mods);
    if (has_fabric_api(fs, mods)) return false;
    verify_download(fs, downloaded_path, fabric);

    // The manifest's name becomes a path in the mods folder, so it is refused before path_join
    // unless is_plain_file_name accepts it.
    if (!is_plain_file_name(fabric.file_name)) {
        throw VerificationError("The manifest names the Fabric API jar " + fabric.file_name +
                                ", which is not a plain file name" + std::string(kNotInstalled));
    }
    const std::string target = path_join(mods, fabric.file_name);
    // Any entry already at the name blocks the install. The scan found no fabric-api, so whatever
    // holds the name is something else, and it is left in place.
    if (fs.stat(target, false) != FileKind::missing) {
        throw VerificationError("A file named " + fabric.file_name + " is already in " + mods +
                                " and it is not Fabric API. Pelmont Store left it alone, and Fabric API was not "
                                "installed.");
    }
    // The folder may not exist yet, since has_fabric_api answers false for a missing mods folder.
    fs.create_folder(mods);
    std::int32_t counter = 0;
    const std::string part = unique_work_name(fs, mods, ".tarven-fabric-api-", ".jar.part", counter);
    try {
        copy_and_check(fs, downloaded_path, part, fabric, mods);
        // The move must not replace anything, so the target stays free of the part unless the move
        // succeeds.
        fs.move(part, target, false);
    } catch (...) {
        // Errors from the cleanup are swallowed so that the original failure is the one rethrown.
        try {
            fs.remove_file(part);
        } catch (const std::exception&) {
            // The next recovery removes a stray part.
        }
        throw;
    }
    return true;
}

}  // namespace fabricapi
}  // namespace tarven::inst
