/*
 * Decides whether a folder is a pack root and, for a chosen folder, which pack root it stands for.
 * resolve_pack_root normalises the choice and accepts it when require_pack_root passes. Failing
 * that, it adopts the parent of a jar-holding mods folder or throws the refusal that fits.
 * describe_choice then adds facts about the pack root's mods folder.
 */
#include "folders/pack_root.hpp"

#include "folders/refusals.hpp"
#include "fs/joinable_entries.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"

namespace tarven::inst {
namespace {

bool is_folder(const Fs& fs, std::string_view path) {
    return fs.stat(path, true) == FileKind::folder;
}

// A folder that cannot be listed counts as empty.
bool has_entries_or_unreadable_as_empty(const Fs& fs, std::string_view folder) {
    try {
        return fs.has_entries(folder);
    } catch (const IoError&) {
        return false;
    }
}

}  // namespace

std::string normalize_path(std::string_view path) {
    // For example, "a/./b/../c" becomes "a/c" in the path's own separator, and a path that reduces
    // to nothing, such as "./", becomes ".".
    std::string normal = join_path_parts(split_path(path), separator_for(path));
    return normal.empty() ? "." : normal;
}

bool is_mods_folder_of(const Fs& fs, std::string_view parent, std::string_view folder) {
    // The name is tested first, so no file call is made for other names; "Mods" and "MODS" pass
    // too.
    if (lower_copy(file_name(folder)) != "mods") return false;
    const std::string mods = path_join(parent, "mods");
    try {
        // same_file proves that folder is what parent's mods entry leads to, not merely another
        // folder with that name.
        return is_folder(fs, mods) && fs.same_file(mods, folder);
    } catch (const IoError&) {
        return false;
    }
}

bool folder_has_jar(const Fs& fs, std::string_view folder) {
    try {
        for (const DirEntry& entry : joinable_entries(fs, folder)) {
            // stat follows links, so a link to a jar counts, but a folder named like a jar does
            // not.
            if (ends_with_ignore_case(entry.name, ".jar") &&
                fs.stat(path_join(folder, entry.name), true) == FileKind::file) {
                return true;
            }
        }
    } catch (const IoError&) {
    }
    return false;
}

void require_pack_root(const Fs& fs, std::string_view folder) {
    if (folder.empty() || !is_folder(fs, folder)) throw refusal::not_a_folder(folder);
    // A regular pravine.json is enough on its own, and the mods subfolder is then not looked at.
    if (fs.stat(path_join(folder, "pravine.json"), true) == FileKind::file) return;
    const std::string mods = path_join(folder, "mods");
    if (!is_folder(fs, mods)) throw refusal::no_mods_subfolder();
    // A mods folder that cannot be listed therefore ends in the empty-mods refusal.
    if (has_entries_or_unreadable_as_empty(fs, mods)) return;
    throw refusal::empty_mods_subfolder();
}

bool is_pack_root(const Fs& fs, std::string_view folder) {
    try {
        require_pack_root(fs, folder);
        return true;
    } catch (const NotAPackRoot&) {
        return false;
    }
}

bool can_resolve_pack_root(const Fs& fs, std::string_view chosen) {
    try {
        resolve_pack_root(fs, chosen);
        return true;
    } catch (const NotAPackRoot&) {
        return false;
    }
}

ResolvedPackRoot resolve_pack_root(const Fs& fs, std::string_view chosen) {
    if (chosen.empty()) throw refusal::nothing_chosen();
    const std::string normal = normalize_path(chosen);
    if (!is_folder(fs, normal)) throw refusal::chosen_folder_gone(normal);
    if (is_pack_root(fs, normal)) return {normal, normal, false};

    const std::string parent = parent_folder(normal);
    if (!parent.empty() && is_mods_folder_of(fs, parent, normal)) {
        if (folder_has_jar(fs, normal)) return {parent, normal, true};
        throw refusal::mods_folder_without_jars(normal);
    }
    // A folder holding jars that is not a mods folder gets the loose_jars refusal before
    // require_pack_root is tried.
    if (folder_has_jar(fs, normal)) throw refusal::loose_jars();
    // Lets the rule's own sentence through; passing now means the folder
    // changed while it was being looked at.
    require_pack_root(fs, normal);
    throw refusal::unusable_folder();
}

FolderChoice describe_choice(const Fs& fs, const ResolvedPackRoot& resolved) {
    const std::string mods = path_join(resolved.pack_root, "mods");
    const bool exists = is_folder(fs, mods);
    return {resolved.pack_root,
            resolved.chosen,
            resolved.adopted_parent_of_mods_folder,
            exists,
            exists && !has_entries_or_unreadable_as_empty(fs, mods)};
}

}  // namespace tarven::inst
