#pragma once

// Where Minecraft keeps its folder on each desktop system, and the first of
// those places that exists or is already a pack root.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"

namespace tarven::inst {

// Desktop systems by their os code; every other value means Linux.
inline constexpr std::uint32_t os_macos = 1;
inline constexpr std::uint32_t os_windows = 2;
inline constexpr std::uint32_t os_linux = 3;

// Appends `path` unless the same bytes are already in `paths`.
void append_unique(std::vector<std::string>& paths, std::string path);

// The usual Minecraft folders for the system, most likely first, each once.
// Only texts: nothing is tested. `appdata` matters on Windows only.
std::vector<std::string> default_minecraft_folders(std::uint32_t os, std::string_view home,
                                                   std::string_view appdata);

// The first default folder that is a folder (links followed), or none.
std::optional<std::string> first_existing_minecraft_folder(const Fs& fs, std::uint32_t os,
                                                           std::string_view home,
                                                           std::string_view appdata);

// The first default folder that passes require_pack_root, or none.
std::optional<std::string> first_default_pack_root(const Fs& fs, std::uint32_t os,
                                                   std::string_view home, std::string_view appdata);

}  // namespace tarven::inst
