/*
 * Decides, before anything is moved, which jars a brand install places, which installed jars it
 * moves aside and which it keeps. plan_install refuses an update whose jar has vanished. It places
 * the brand's own jar and marks all of the brand's installed jars stale. Each bundled dependency
 * goes to plan_dependency, which compares the installed copies with the packaged version. Finally
 * every placement target that already exists must be one of the stale paths. The returned lists
 * feed commit directly.
 */
#include "brandinstall/install_plan.hpp"

#include "brandinstall/commit.hpp"
#include "brandinstall/content_checks.hpp"
#include "brandinstall/work_names.hpp"
#include "fs/path.hpp"
#include "version/release_order.hpp"

namespace tarven::inst {
namespace {

// A negative result means the installed version sorts before the bundled one. An empty result
// means the two cannot be compared, and the callers below treat that as not older.
std::optional<int> compare_installed(const ModJar& installed, const JarEntry& entry) {
    return try_compare_versions_hotfix(installed.version, entry.version);
}

void plan_dependency(const Fs& fs, std::string_view mods, std::string_view staging, const std::string& display,
                     const JarEntry& entry, InstallPlan& plan) {
    // Finds every installed jar that declares the dependency's mod id.
    const std::vector<ModJar> found = list_mod_jars(fs, mods, {entry.mod_id});
    if (found.empty()) {
        plan.placements.push_back(make_placement(staging, mods, entry));
        return;
    }
    if (found.size() == 1) {
        const std::optional<int> order = compare_installed(found.front(), entry);
        // Only a comparable, strictly older single copy is replaced. An equal, newer or
        // incomparable copy is kept, and `comparable` records which case applied. For example,
        // installed 0.5 against bundled 0.6 gives a negative order and a replacement, while 0.6
        // against 0.6 gives 0 and a KeptJar.
        if (order && *order < 0) {
            plan.placements.push_back(make_placement(staging, mods, entry));
            plan.stale.push_back(found.front().path);
        } else {
            plan.kept.push_back(KeptJar{entry.mod_id, file_name(found.front().path), found.front().version,
                                        entry.version, order.has_value()});
        }
        return;
    }
    // With two or more copies, every one must be comparable and older. A single copy that is not
    // older, or cannot be compared, refuses the install. `copies` collects "name (version)" texts
    // for the message.
    bool all_older = true;
    std::vector<std::string> copies;
    for (const ModJar& jar : found) {
        const std::optional<int> order = compare_installed(jar, entry);
        all_older = all_older && order && *order < 0;
        copies.push_back(file_name(jar.path) + " (" + jar.version.value_or("no version") + ")");
    }
    if (!all_older) {
        throw IoError(5, "Refusing to install " + display + ": " + std::string(mods) + " already holds " +
                             std::to_string(found.size()) + " jars declaring " + entry.mod_id + " \u2014 " +
                             join_texts(copies, ", ") +
                             ". Fabric refuses to load two jars declaring the same mod id, and at least one of "
                             "these is not older than the " + entry.version + " that " + display +
                             " bundles, so Tarven will not choose which of them to delete. Remove the copy you do "
                             "not want, then try again. Nothing was changed.");
    }
    // Every copy is older, so the one bundled jar replaces them all and a single copy remains.
    plan.placements.push_back(make_placement(staging, mods, entry));
    for (const ModJar& jar : found) plan.stale.push_back(jar.path);
}

}  // namespace

InstallPlan plan_install(const Fs& fs, std::string_view mods_folder, std::string_view staging_folder,
                         const BrandInfo& brand, const ModIdList& own_ids, const std::optional<ModJar>& replacing) {
    const std::string mods(mods_folder);
    const std::string display = brand_display_name(brand);
    const std::vector<ModJar> installed = list_mod_jars(fs, mods, own_ids);
    // The jar an update replaces must still be among the brand's installed jars. same_path lets a
    // differently spelled path to the same file count.
    if (replacing) {
        bool still_there = false;
        for (const ModJar& jar : installed) still_there = still_there || same_path(fs, jar.path, replacing->path);
        if (!still_there) {
            throw IoError(5, display + " is no longer installed in " + mods + " (expected " +
                                 file_name(replacing->path) +
                                 "), so there is nothing to update. Nothing was installed \u2014 an automatic "
                                 "update must never become a first install.");
        }
    }

    InstallPlan plan;
    const JarEntry& own = main_jar(brand);
    // The own jar is placed first, and all of the brand's installed jars become stale whatever
    // their version.
    plan.placements.push_back(make_placement(staging_folder, mods, own));
    for (const ModJar& jar : installed) plan.stale.push_back(jar.path);
    for (const JarEntry& entry : brand.jars) {
        // Compared by address, so only the main entry itself is skipped, not an entry that merely
        // has equal content.
        if (&entry != &own) plan_dependency(fs, mods, staging_folder, display, entry, plan);
    }

    // A target that already exists is allowed only when it is also a stale path, which the commit
    // moves aside. For example, a stale installed brand-1.0.jar may give its name to the new
    // brand-1.0.jar, while an unrelated file of that name refuses the install.
    for (const Placement& placement : plan.placements) {
        if (fs.stat(placement.target, false) == FileKind::missing) continue;
        bool replaced = false;
        for (const std::string& path : plan.stale) replaced = replaced || same_path(fs, placement.target, path);
        if (!replaced) {
            throw IoError(5, "Refusing to install " + display + ": " + placement.target +
                                 " already exists and is not a jar this install replaces (it does not declare " +
                                 placement.jar.mod_id + " at an older version). Nothing in " + mods +
                                 " was changed.");
        }
    }
    return plan;
}

}  // namespace tarven::inst
