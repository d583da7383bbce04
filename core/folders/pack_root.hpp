#pragma once

// Turns the folder a player picked into a pack root: the Minecraft folder
// that holds pravine.json or a mods folder with something in it. Pickers are
// often pointed at the mods folder itself, an empty Minecraft folder or a
// folder of loose jars, so every refusal is a NotAPackRoot whose sentence says
// what to choose instead. Nothing here writes; file-service failures other
// than those named below pass through as IoError.

#include <string>
#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

struct ResolvedPackRoot {
    std::string pack_root;  // normal form
    std::string chosen;     // the chosen folder, normal form
    // The chosen folder was a mods folder and its parent became the pack
    // root; otherwise pack_root equals chosen.
    bool adopted_parent_of_mods_folder = false;

    friend bool operator==(const ResolvedPackRoot&, const ResolvedPackRoot&) = default;
};

struct FolderChoice {
    std::string pack_root;
    std::string chosen;
    bool adopted_parent_of_mods_folder = false;
    // The pack root's mods subfolder is a folder (links followed).
    bool mods_folder_exists = false;
    // That folder lists nothing, or cannot be listed; false when it is missing.
    bool mods_folder_empty = false;

    friend bool operator==(const FolderChoice&, const FolderChoice&) = default;
};

// The path with empty and "." components dropped and ".." resolved as text,
// written with the path's own separator; "." when nothing is left.
std::string normalize_path(std::string_view path);

// True when `folder` is named "mods" (any ASCII case) and is the very folder
// that `parent`'s "mods" entry leads to. Failures of those tests give false.
bool is_mods_folder_of(const Fs& fs, std::string_view parent, std::string_view folder);

// True when the folder holds a regular file (links followed) whose name ends
// in ".jar" in any case. Failures give false.
bool folder_has_jar(const Fs& fs, std::string_view folder);

// Returns when `folder` holds a regular pravine.json or a mods subfolder with
// at least one entry; otherwise throws NotAPackRoot.
void require_pack_root(const Fs& fs, std::string_view folder);

// require_pack_root and resolve_pack_root as answers: NotAPackRoot gives false.
bool is_pack_root(const Fs& fs, std::string_view folder);
bool can_resolve_pack_root(const Fs& fs, std::string_view chosen);

// The pack root for a chosen folder: the folder itself when it is one, or the
// Minecraft folder above a chosen mods folder that holds jars. Throws
// NotAPackRoot.
ResolvedPackRoot resolve_pack_root(const Fs& fs, std::string_view chosen);

// As resolve_pack_root, but also accepts a Minecraft folder with nothing
// installed yet (an empty or unreadable mods folder, or none at all beside
// Minecraft's own files), so a picker can offer it. Throws NotAPackRoot.
FolderChoice inspect_folder_choice(const Fs& fs, std::string_view chosen);

// `resolved` with the facts about its pack root's mods folder added.
FolderChoice describe_choice(const Fs& fs, const ResolvedPackRoot& resolved);

}  // namespace tarven::inst
