#pragma once

// Hidden ".part" files: what is taken out of a package, or copied aside, is
// written to "." + name + ".part" beside its target and reaches its name only
// by a rename.

#include <string>
#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

// The folder joined with "." + name + ".part".
std::string part_path(std::string_view folder, std::string_view name);

// Deletes the file and swallows every error.
void remove_quietly(const Fs& fs, std::string_view path) noexcept;

// Removes whatever file is at `path` and creates it anew with the exclusive
// mode, so that a stale file or a planted link there is never written through.
OutputFile open_fresh_output(const Fs& fs, std::string_view path);

}  // namespace tarven::inst
