/*
 * Carries out a whole-pack update in a fixed order: unpack the zip into staging, note each zip
 * entry's size and CRC, list the staged files, refuse reserved brand jars, place covered files
 * into the pack root, delete files that only the old list owned, sweep superseded module jars,
 * write the new owned list and check the result. Every change to an existing path in the pack root
 * is recorded in PackUndo first. old_index_ and new_index_ answer coverage for the plan's old and
 * new lists, and the stage callback hears each step's name.
 */
#include "pack/pack_apply.hpp"

#include <algorithm>
#include <unordered_set>

#include "fs/joinable_entries.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"
#include "manifest/brand_table.hpp"
#include "mods/brand_mod_ids.hpp"
#include "mods/mod_jar.hpp"
#include "zip/extract.hpp"

namespace tarven::inst {
namespace {

// One spelling per pack-relative path, so "mods/./a.jar" and "mods\a.jar" meet "mods/a.jar".
std::string normalised(std::string_view relative) { return staged_name(relative); }

// "tamsel" plus every brand row's built-in ids; duplicates stay, as the list is only tested for
// membership.
ModIdList reserved_mod_ids() {
    ModIdList ids = {"tamsel"};
    for (const BrandBlockSpec& row : manifest_brand_table()) {
        const ModIdList& builtin = builtin_brand_mod_ids(row.key);
        ids.insert(ids.end(), builtin.begin(), builtin.end());
    }
    return ids;
}

}  // namespace

// fs, plan, undo, result and stage are held by reference and must outlive run; the two indexes are
// built here from the plan's lists.
PackApply::PackApply(const Fs& fs, PackApplyFolders folders, const PackUpdatePlan& plan, PackUndo& undo,
                     PackUpdateResult& result, const PackStageCallback& stage)
    : fs_(fs),
      folders_(std::move(folders)),
      plan_(plan),
      undo_(undo),
      result_(result),
      stage_(stage),
      old_index_(plan.old_list),
      new_index_(plan.new_list) {}

void PackApply::report(const char* name) const {
    // With no callback set, steps run unreported.
    if (stage_) stage_(name);
}

void PackApply::run(const ZipArchive& zip, std::string_view zip_path) {
    report("extract");
    extract_zip_safely(fs_, zip_path, folders_.staging);
    for (const ZipEntry& entry : zip.entries()) {
        // Keyed as the staged files are found, so "mods/./a.jar" is looked up as "mods/a.jar".
        if (!entry.name.ends_with('/')) {
            expected_entries_[staged_name(entry.name)] = {entry.uncompressed_size, entry.crc32};
        }
    }
    collect_staged_files(folders_.staging, "");
    // The refusal comes before any placing, so at that point only staging holds the unpacked
    // files, as its message says.
    refuse_brand_jars();
    report("place");
    place_all();
    report("remove-old");
    remove_old();
    report("sweep");
    sweep();
    report("record-owned");
    record_owned_list();
    report("verify-placed");
    verify_placed();
}

void PackApply::collect_staged_files(const std::string& folder, const std::string& prefix) {
    for (const DirEntry& entry : joinable_entries(fs_, folder)) {
        // Relative names always use '/'; symlinks and anything that is neither file nor folder are
        // left out of staged_files_.
        const std::string relative = prefix.empty() ? entry.name : prefix + "/" + entry.name;
        if (entry.kind == FileKind::folder) {
            collect_staged_files(path_join(folder, entry.name), relative);
        } else if (entry.kind == FileKind::file) {
            staged_files_.push_back(relative);
        }
    }
}

std::string PackApply::target_of(const std::string& relative) const {
    const auto found = plan_.entry_targets.find(relative);
    // Staged names with no mapping in entry_targets are placed at their own path.
    return found == plan_.entry_targets.end() ? relative : found->second;
}

void PackApply::refuse_brand_jars() const {
    const ModIdList reserved = reserved_mod_ids();
    for (const std::string& relative : staged_files_) {
        if (relative == kOwnedListFileName) continue;
        // Only staged files whose target the new list covers and whose name ends ".jar" (any case)
        // are opened; a jar with no readable identity passes.
        if (!new_index_.covers(target_of(relative)) || !ends_with_ignore_case(relative, ".jar")) continue;
        const std::optional<ModIdentity> identity =
            read_jar_mod_identity(fs_, path_join(folders_.staging, relative));
        if (!identity || !name_in_list_ci(identity->mod_id, reserved)) continue;
        throw VerificationError("Refusing to apply the pack update: it carries " + relative + ", a jar for mod " +
                                identity->mod_id +
                                ", and Tarven installs that only when the player asks for it. Nothing in " +
                                folders_.pack_root + " was changed.");
    }
}

void PackApply::place_all() {
    for (const std::string& relative : staged_files_) {
        // The staged owned list is never placed; record_owned_list writes the pack root's copy.
        if (relative == kOwnedListFileName) continue;
        place_file(relative);
    }
}

void PackApply::place_file(const std::string& relative) {
    const std::string target = target_of(relative);
    // A staged file that the new list does not cover at its target is left unplaced, without an
    // error.
    if (!new_index_.covers(target)) return;
    const std::string full_target = path_join(folders_.pack_root, target);
    const std::string staged = path_join(folders_.staging, relative);
    // The lookup is by staged name, not by target, matching how expected_entries_ was keyed in
    // run.
    const auto found = expected_entries_.find(relative);
    if (found == expected_entries_.end()) {
        // Extraction writes only what the zip lists, so this is a file the unpacking did not account for.
        throw VerificationError("Refusing to apply the pack update: " + relative +
                                " was unpacked but no entry of the zip carries it under that name.");
    }
    const SizeAndCrc& expected = found->second;
    verify_file_crc(fs_, staged, expected, relative);

    std::uint64_t size = 0;
    // Comparing sizes first spares a full CRC read of a target that plainly differs.
    const bool identical = fs_.stat(full_target, true, &size) == FileKind::file && size == expected.size &&
                           size_and_crc_of(fs_, full_target) == expected;
    // A differing existing target is moved aside only when the old list did not own it; a file the
    // old pack owned is simply overwritten.
    if (!identical && fs_.stat(full_target, false) != FileKind::missing && !old_index_.covers(target)) {
        set_player_file_aside(full_target, target);
    }
    const std::string folder = parent_folder(full_target);
    if (!folder.empty() && undo_.remember_new_folders(folder)) fs_.create_folder(folder);
    // Target and temporary are both recorded before anything is written, so undo can put back or
    // remove either.
    undo_.remember_original(full_target);

    const std::string temporary = full_target + ".tarven-tmp";
    undo_.remember_original(temporary);
    try {
        fs_.copy_file(staged, temporary, true);
        // Checking the temporary catches a cut-short copy before it replaces the target.
        verify_file_crc(fs_, temporary, expected, target);
        fs_.move(temporary, full_target, true);
    } catch (...) {
        // The removal's result is not checked, so the exception that got here is the one rethrown.
        fs_.service().remove(fs_.service().user, temporary.data(), temporary.size());
        throw;
    }
    // Kept normalised so remove_old can match it against the old list's spelling.
    placed_.push_back(normalised(target));
}

void PackApply::set_player_file_aside(const std::string& full_target, const std::string& target) {
    // An earlier ".player-backup" holds the player's older copy: it is never overwritten.
    std::string backup = full_target + ".player-backup";
    // Tries ".player-backup", then "-2", "-3" and so on, taking the first missing name.
    for (int n = 2; fs_.stat(backup, false) != FileKind::missing; ++n) {
        backup = full_target + ".player-backup-" + std::to_string(n);
    }
    fs_.move(full_target, backup, false);
    undo_.record_move(full_target, backup);
    result_.player_backed_up.push_back(target);
}

void PackApply::remove_old() {
    // Whatever the new pack covers or this update placed stays, however the old list spells it.
    const std::unordered_set<std::string> placed(placed_.begin(), placed_.end());
    for (const std::string& entry : plan_.old_list) {
        // Skipped: folder entries, anything the new list covers, and anything placed under another
        // spelling, such as old "mods/./a.jar" when "mods/a.jar" was placed.
        if (entry.ends_with('/') || new_index_.covers(entry) || placed.contains(normalised(entry))) continue;
        const std::string path = path_join(folders_.pack_root, entry);
        const FileKind kind = fs_.stat(path, false);
        // Missing paths and folders are left alone.
        if (kind == FileKind::missing || kind == FileKind::folder) continue;
        undo_.remember_original(path);
        fs_.remove_file(path);
    }
}

void PackApply::sweep() {
    // In each module folder, a pack jar whose module has a current jar in the plan but a different
    // file name is deleted, unless the new list names it exactly.
    for (const std::string& module_folder : plan_.module_folders) {
        const std::string folder = path_join(folders_.pack_root, module_folder);
        if (fs_.stat(folder, true) != FileKind::folder) continue;
        for (const DirEntry& entry : joinable_entries(fs_, folder)) {
            const std::string path = path_join(folder, entry.name);
            if (fs_.stat(path, true) != FileKind::file) continue;
            const std::optional<PackJarName> jar = parse_pack_jar_name(entry.name);
            if (!jar) continue;
            const auto current = plan_.module_jars.find({module_folder, jar->module});
            // Jars of modules the plan does not know are kept, and so is the current jar itself.
            if (current == plan_.module_jars.end() || current->second.file_name == entry.name) continue;
            // No separator is added, so this matches new-list entries only when module_folder
            // already ends with '/'.
            const std::string relative = module_folder + entry.name;
            if (new_index_.lists_exactly(relative)) continue;
            undo_.remember_original(path);
            fs_.remove_file(path);
            result_.removed_superseded.push_back(relative);
        }
    }
}

void PackApply::record_owned_list() const {
    // An empty new list writes nothing, leaving any earlier list file as it was.
    if (plan_.new_list.empty()) return;
    std::string text;
    // One entry a line with "\n", which parse_owned_list reads back unchanged.
    for (const std::string& entry : plan_.new_list) text += entry + "\n";
    fs_.write_atomically(path_join(folders_.pack_root, kOwnedListFileName), text);
}

void PackApply::verify_placed() const {
    // Entries are checked at their own paths, not through entry_targets.
    for (const std::string& entry : plan_.new_list) {
        if (entry.ends_with('/')) continue;
        const std::string path = path_join(folders_.pack_root, entry);
        if (fs_.stat(path, true) != FileKind::file) {
            throw IoError(5, "Post-apply verification failed: expected pack-owned file missing after placement: " +
                                 path);
        }
    }
    for (const std::string& module_folder : plan_.module_folders) {
        const std::string folder = path_join(folders_.pack_root, module_folder);
        if (fs_.stat(folder, true) != FileKind::folder) continue;
        // Grouped by module, so "varro-core-1.0+mc1.20.jar" beside "varro-core-1.1+mc1.20.jar"
        // fails; the map is ordered, so the duplicate module that sorts first is the one reported.
        std::map<std::string, std::vector<std::string>> jars_by_module;
        for (const DirEntry& entry : joinable_entries(fs_, folder)) {
            if (fs_.stat(path_join(folder, entry.name), true) != FileKind::file) continue;
            if (const std::optional<PackJarName> jar = parse_pack_jar_name(entry.name)) {
                jars_by_module[jar->module].push_back(entry.name);
            }
        }
        for (const auto& [module, names] : jars_by_module) {
            if (names.size() < 2) continue;
            std::string joined;
            for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
            throw IoError(5, "Post-apply verification failed: " + folder + " still contains " +
                                 std::to_string(names.size()) + " jars for pack module '" + module + "' (" + joined +
                                 "). Fabric refuses to load two jars declaring the same mod id, so Minecraft would "
                                 "not start. The previous state is in the backup at " +
                                 folders_.backup + ".");
        }
    }
}

}  // namespace tarven::inst
