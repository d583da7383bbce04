/*
 * Raises the refusals a brand package can meet before the mods folder is touched, each ending with
 * the sentence from nothing_changed. check_jar_ownership and check_jar_names look only at the
 * manifest's jar list; verify_contents checks each staged jar in turn and then looks for unlisted
 * ones; check_breaks_conflicts reads the main jar's breaks and searches the installed jars for
 * them. main_jar and list_package_files serve the other checks.
 */
#include "brandinstall/content_checks.hpp"

#include <algorithm>
#include <set>

#include "brandinstall/work_names.hpp"
#include "fs/joinable_entries.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"
#include "mods/mod_jar.hpp"
#include "mods/mods_scan.hpp"
#include "text/trim.hpp"

namespace tarven::inst {
namespace {

std::string nothing_changed(std::string_view mods) { return " Nothing in " + std::string(mods) + " was changed."; }

void verify_listed_jar(const Fs& fs, const BrandInfo& brand, const JarEntry& entry, std::string_view staging,
                       std::string_view mods) {
    const std::string path = path_join(staging, entry.path);
    std::uint64_t size = 0;
    if (fs.stat(path, false, &size) != FileKind::file) {
        throw VerificationError(brand.file_name + " does not contain " + entry.path + ", which its manifest lists." +
                                nothing_changed(mods));
    }
    // A negative published size can never match, and is refused before the cast would turn it into
    // a huge unsigned value.
    if (entry.file_size < 0 || size != static_cast<std::uint64_t>(entry.file_size)) {
        throw VerificationError(entry.path + " inside " + brand.file_name + " is " + std::to_string(size) +
                                " bytes, but the manifest publishes " + std::to_string(entry.file_size) + "." +
                                nothing_changed(mods));
    }
    // Size is compared first, so a wrong-sized file is refused without being hashed.
    if (!same_digest(fs.sha256_of(path), entry.sha256)) {
        throw VerificationError("SHA-256 mismatch for " + entry.path + " inside " + brand.file_name + " (expected " +
                                entry.sha256 + ")." + nothing_changed(mods));
    }
    // A jar whose identity cannot be read is reported as declaring "nothing".
    const std::optional<ModIdentity> identity = read_jar_mod_identity(fs, path);
    if (!identity || !name_in_list_ci(identity->mod_id, {entry.mod_id})) {
        throw VerificationError("Refusing to install " + entry.path + ": its fabric.mod.json declares mod id " +
                                (identity ? identity->mod_id : std::string("nothing")) +
                                ", but the manifest lists it as " + entry.mod_id + "." + nothing_changed(mods));
    }
    // The declared version must equal the manifest's exactly; a jar declaring none prints as
    // "null".
    if (!identity->version || *identity->version != entry.version) {
        throw VerificationError("Refusing to install " + entry.path + ": it declares version " +
                                identity->version.value_or("null") + ", but the manifest lists " +
                                entry.version + "." + nothing_changed(mods));
    }
}

}  // namespace

void check_jar_ownership(const BrandInfo& brand, const ModIdList& own_ids, std::string_view mods_folder) {
    const std::string display = brand_display_name(brand);
    const ModIdList others = other_brands_mod_ids(brand.block);
    for (const JarEntry& entry : brand.jars) {
        // Another brand's id is refused under any role, even as a dependency.
        if (name_in_list_ci(entry.mod_id, others)) {
            throw VerificationError("Refusing to install " + display + ": its package lists a jar for mod id " +
                                    entry.mod_id +
                                    ", which belongs to another product that Tarven only installs when the "
                                    "player asks for it." + nothing_changed(mods_folder));
        }
        // Only the entry with the brand's mod id may name an own id; with own_ids [a, a-core] and
        // mod_id a, an entry for a-core is refused.
        if (!name_in_list_ci(entry.mod_id, {brand.mod_id}) && name_in_list_ci(entry.mod_id, own_ids)) {
            throw VerificationError("Refusing to install " + display + ": its package lists " + entry.mod_id +
                                    " as a bundled dependency, but that is one of " + display +
                                    "'s own mod ids [" + join_texts(own_ids, ", ") + "]." +
                                    nothing_changed(mods_folder));
        }
    }
}

void check_jar_names(const BrandInfo& brand, std::string_view mods_folder) {
    for (const JarEntry& entry : brand.jars) {
        const std::string_view path = entry.path;
        // Only the part after the five-byte "mods/" prefix is tested as a plain file name; "x.jar"
        // without the prefix already fails starts_with.
        const bool in_mods_folder = path.starts_with("mods/") && is_plain_file_name(path.substr(5));
        if (!in_mods_folder) {
            throw VerificationError("Refusing to install " + brand_display_name(brand) + ": its manifest lists the jar " +
                                    entry.path + ", which is not a plain file name inside mods/." +
                                    nothing_changed(mods_folder));
        }
    }
}

const JarEntry& main_jar(const BrandInfo& brand) {
    for (const JarEntry& entry : brand.jars) {
        // The first match wins, so a second entry declaring the brand's id is never the main jar.
        if (java::equals_ignore_case(entry.mod_id, brand.mod_id)) return entry;
    }
    throw VerificationError(brand.block + ".mod_id has no jar of its own");
}

void verify_contents(const Fs& fs, const BrandInfo& brand, std::string_view staging_folder,
                     std::string_view mods_folder) {
    // Listed jars are all checked before unlisted ones are sought, so a missing or altered listed
    // jar is reported first.
    for (const JarEntry& entry : brand.jars) verify_listed_jar(fs, brand, entry, staging_folder, mods_folder);

    const std::string package_mods = path_join(staging_folder, "mods");
    // A package without a mods folder carries no unlisted jars.
    if (fs.stat(package_mods, true) != FileKind::folder) return;
    std::set<std::string> listed;
    // Manifest paths such as "mods/x.jar" have the same shape as list_package_files builds with
    // the "mods" prefix.
    for (const JarEntry& entry : brand.jars) listed.insert(entry.path);
    std::vector<std::string> names = list_package_files(fs, package_mods, "mods");
    // Sorted so that among several unlisted jars the same one is always named.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        // Only names ending in .jar, case ignored, count; the listing recurses, so mods/sub/y.jar
        // is caught too.
        if (!ends_with_ignore_case(name, ".jar") || listed.contains(name)) continue;
        throw VerificationError("Refusing to install " + brand.file_name + ": it carries " + name +
                                ", which its manifest does not list. The manifest's list is the whole of what "
                                "Tarven installs, so a package holding more than it describes is not installed "
                                "at all." + nothing_changed(mods_folder));
    }
}

std::vector<std::string> list_package_files(const Fs& fs, std::string_view folder, std::string_view prefix) {
    std::vector<std::string> files;
    for (const DirEntry& entry : joinable_entries(fs, folder)) {
        const std::string relative = std::string(prefix) + "/" + entry.name;
        const std::string path = path_join(folder, entry.name);
        // Subfolders recurse with the prefix extended, so b.jar in mods/a comes back as
        // "mods/a/b.jar".
        if (entry.kind == FileKind::folder) {
            std::vector<std::string> below = list_package_files(fs, path, relative);
            files.insert(files.end(), below.begin(), below.end());
        } else if (fs.stat(path, true) == FileKind::file) {
            files.push_back(relative);
        }
    }
    return files;
}

void check_breaks_conflicts(const Fs& fs, const BrandInfo& brand, std::string_view staging_folder,
                            std::string_view mods_folder) {
    const JarEntry& own = main_jar(brand);
    const BreaksSet breaks = read_jar_breaks(fs, path_join(staging_folder, own.path));
    // A jar declaring no breaks needs no look at the mods folder.
    if (breaks.empty()) return;
    const std::vector<ModJar> found =
        list_mod_jars(fs, mods_folder, ModIdList(breaks.begin(), breaks.end()));
    if (found.empty()) return;
    std::vector<std::string> conflicts;
    // The conflicts are named by file name, and ConflictError carries the same list.
    for (const ModJar& jar : found) conflicts.push_back(file_name(jar.path));
    const std::string display = brand_display_name(brand);
    // The wording follows the count: "that jar" for one, "those jars" otherwise.
    const std::string sentence =
        display + " cannot be used together with " + join_texts(conflicts, ", ") +
        ": Fabric Loader refuses to start the game when they are installed together. Remove " +
        (conflicts.size() == 1 ? "that jar" : "those jars") + " from " + std::string(mods_folder) +
        " first (or choose another install location), then install " + display + " again." +
        nothing_changed(mods_folder);
    throw ConflictError(sentence, std::move(conflicts));
}

}  // namespace tarven::inst
