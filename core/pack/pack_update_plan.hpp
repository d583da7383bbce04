#pragma once

// What a whole-pack update decides before it changes anything: the old and
// new owned lists, where the pack's files go, and which jars are the pack's
// module jars. Refusals raised here leave the pack root untouched.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fs/fs.hpp"
#include "pack/owned_list.hpp"
#include "pack/pack_jar_name.hpp"
#include "zip/zip_archive.hpp"

namespace tarven::inst {

struct PackUpdatePlan {
    OwnedList old_list;  // of the pack root
    OwnedList new_list;  // of the zip, or derived from its top-level jars
    // Unpacked path (staged_name of the zip entry) to pack-relative target;
    // filled only for a derived list.
    std::map<std::string, std::string> entry_targets;
    // Pack-relative folders ending '/', in order of first appearance.
    std::vector<std::string> module_folders;
    // (module folder, module) to the new list's jar for it.
    std::map<std::pair<std::string, std::string>, PackJarName> module_jars;
};

// The path a zip entry unpacks to, relative to the folder it is unpacked
// into, with '/' between its parts: "mods/./a.jar", "x/../a.jar" and
// "mods\\a.jar" give "mods/a.jar" and "a.jar". Every lookup of a staged file
// goes through this one spelling.
std::string staged_name(std::string_view entry_name);

// Reads both lists and derives what follows from them. The zip's list must be
// UTF-8 and no entry of either list may reach outside the pack root; both are
// refused with a VerificationError naming the list (and the entry).
PackUpdatePlan plan_pack_update(const Fs& fs, std::string_view pack_root, const ZipArchive& zip);

// The old list, then each module folder it does not list exactly.
std::vector<std::string> backup_entries(const PackUpdatePlan& plan);

}  // namespace tarven::inst
