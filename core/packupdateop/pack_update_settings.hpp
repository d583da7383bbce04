// What a pack update is asked to do, read and checked from its parameter
// record before anything else happens.
#pragma once

#include <tarven/tarven.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "manifest/manifest.hpp"

namespace tarven {

struct PackUpdateSettings {
    PackRelease pack;  // the manifest's pack block, copied
    std::string pack_root;
    std::string work_dir;
    std::string lock_path;          // empty: the default beside <pack_root>/mods
    std::string installed_version;  // empty: read it from the pack state file
    std::string timestamp;          // the backup's label
    std::string user_agent;         // with its default applied
    std::uint32_t timeout_ms = 0;   // with its default applied
};

// Reads `params`; touches no file. Throws std::invalid_argument, in this
// order: "manifest is required"; "the install engine needs the host file
// service with the 0.3 members"; a view with a null pointer and a length; the
// user agent's sentence; "pack_root, work_dir and timestamp are required";
// a timestamp that is not a plain name; an installed version that could not
// be part of a folder name.
PackUpdateSettings read_pack_update_settings(const tarven_context& context,
                                             const tarven_pack_update_params& params);

// The backup folder is named "<version>-<label>" inside the pack's backups
// folder, so both halves must keep it there.

// Text that can stand inside one folder name: no '/', '\' and no byte below 0x20.
bool fits_in_folder_name(std::string_view text) noexcept;

// A folder name of its own: fits_in_folder_name and neither "." nor "..".
bool is_plain_name(std::string_view text) noexcept;

}  // namespace tarven
