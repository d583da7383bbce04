#pragma once

// Lists the jars of a mods folder that carry one of a brand's mod ids. Only
// reads: it changes no file and takes no lock, so callers that need the folder
// to hold still take the mods-folder lock themselves.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"
#include "mods/brand_mod_ids.hpp"

namespace tarven::inst {

struct ModJar {
    std::string path;  // the mods folder joined with the file name
    std::string mod_id;
    std::optional<std::string> version;

    friend bool operator==(const ModJar&, const ModJar&) = default;
};

// The game folder's "mods" subfolder.
std::string mods_folder_of(std::string_view game_folder);

// Every regular file (links followed) named "*.jar" in any case, in plain byte
// order of names, whose declared id is in `ids` (trimmed, ASCII case ignored).
// A missing, unreadable or non-folder mods folder gives an empty list; jars
// without an identity, and names a join would split (joinable_entries), are
// passed over. A listed jar whose kind cannot be read ends the scan with the
// file layer's IoError.
std::vector<ModJar> list_mod_jars(const Fs& fs, std::string_view mods_folder, const ModIdList& ids);

// Every jar list_mod_jars would give for some id: each listed jar's identity
// read once, so that several questions can be answered from one pass.
std::vector<ModJar> scan_mod_jars(const Fs& fs, std::string_view mods_folder);

// The jars of `scanned` (a scan_mod_jars result) whose id is in `ids`, in the
// same order: what list_mod_jars gives for `ids` over the same folder.
std::vector<ModJar> select_mod_jars(const std::vector<ModJar>& scanned, const ModIdList& ids);

// The first jar list_mod_jars would give, or none.
std::optional<ModJar> first_brand_jar(const Fs& fs, std::string_view mods_folder, const ModIdList& ids);

}  // namespace tarven::inst
