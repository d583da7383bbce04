/*
 * Widens resolve_pack_root for folder pickers. When it refuses, a chosen folder that still exists
 * is accepted in two cases: a mods folder with no jars, whose parent becomes the pack root, or a
 * folder with a mods subfolder or one of Minecraft's own entries. Anything else rethrows
 * resolve_pack_root's refusal.
 */
#include <array>

#include "folders/pack_root.hpp"
#include "fs/path.hpp"

namespace tarven::inst {
namespace {

// Files and folders that only a Minecraft folder holds, so one of them marks a
// folder where nothing is installed yet as the right choice.
bool has_minecraft_traces(const Fs& fs, std::string_view folder) {
    constexpr std::array<std::string_view, 3> folders = {"versions", "saves", "resourcepacks"};
    constexpr std::array<std::string_view, 3> files = {
        "launcher_profiles.json", "options.txt", "launcher_profiles_microsoft_store.json"};
    for (std::string_view name : folders) {
        // Links are followed, and each name must be of its listed kind: a file called saves does
        // not count.
        if (fs.stat(path_join(folder, name), true) == FileKind::folder) return true;
    }
    for (std::string_view name : files) {
        if (fs.stat(path_join(folder, name), true) == FileKind::file) return true;
    }
    return false;
}

}  // namespace

FolderChoice inspect_folder_choice(const Fs& fs, std::string_view chosen) {
    try {
        return describe_choice(fs, resolve_pack_root(fs, chosen));
    } catch (const NotAPackRoot& refusal) {
        if (chosen.empty()) throw;
        const std::string normal = normalize_path(chosen);
        if (fs.stat(normal, true) != FileKind::folder) throw;

        const std::string parent = parent_folder(normal);
        // The jar test limits this branch to mods folders that resolve_pack_root refused for
        // having no jars.
        if (!parent.empty() && is_mods_folder_of(fs, parent, normal) && !folder_has_jar(fs, normal)) {
            return describe_choice(fs, {parent, normal, true});
        }
        if (fs.stat(path_join(normal, "mods"), true) == FileKind::folder ||
            has_minecraft_traces(fs, normal)) {
            return describe_choice(fs, {normal, normal, false});
        }
        throw NotAPackRoot(refusal);
    }
}

}  // namespace tarven::inst
