#pragma once

// Repairs what an interrupted brand commit left in a mods folder. Every
// install runs it first, under the mods-folder lock.

#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

// Finishes every journal that reached its commit point, undoes every other
// one, then deletes stray work files (".tarven-*" names ending in ".jar.part",
// ".jar.old" or ".tarven-tmp"). Returns true when anything was done; false
// when there was nothing to do or `mods_folder` is not a folder. Each step
// looks at the file it touches first, so running it again after it was
// interrupted reaches the same end. Only records that name the installer's
// own files directly inside `mods_folder` are acted on; any other record is
// left alone and logged. A folder at a name recovery would act on (a journal's,
// a work file's, or a path a journal names) is never its own: it is passed
// over and logged, and a journal whose stale jar cannot go back because a
// folder holds its name is kept, with its files, for a later run. Other
// file-layer failures propagate unchanged. The caller
// holds the ModsFolderLock for `mods_folder`.
bool recover_interrupted_commits(const Fs& fs, std::string_view mods_folder);

}  // namespace tarven::inst
