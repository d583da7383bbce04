#pragma once

// The agent's configuration and start scripts reach their names only whole:
// each is written to a hidden temporary beside its target
// ("." + name + ".tarven-tmp"), synced, closed and then renamed into place,
// so a crash leaves the old file or the whole new one, never a part.

#include <cstdint>
#include <string>
#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

// The hidden temporary of `name` in `folder`.
std::string hidden_temporary_path(std::string_view folder, std::string_view name);

// Creates `name` in `folder` holding `bytes`. The temporary is opened with
// `open_mode` (open_exclusive, or open_private for a secret) after any stale
// one is removed, and renamed without replacing: a name that exists, or
// appears meanwhile, is refused with the file layer's "already exists"
// IoError (kind 6). Every failure removes the temporary and passes on.
void create_whole_file(const Fs& fs, std::string_view folder, std::string_view name, std::string_view bytes,
                       std::uint32_t open_mode);

// As create_whole_file, but replaces the file of that name, whose
// permission bits the new file keeps where the host offers that.
void replace_whole_file(const Fs& fs, std::string_view folder, std::string_view name, std::string_view bytes);

}  // namespace tarven::inst
