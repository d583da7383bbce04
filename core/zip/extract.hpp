#pragma once

#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

// Unpacks the zip archive at `zip_path` into the folder `target` (made with
// its parents when missing) and writes nothing outside it. Every name is
// judged before the first file is written: an empty, absolute or escaping
// name, a NUL byte, a colon below the target, or two entries naming the same
// file (also when they differ only in letter case) raise ZipSlipError and
// leave the target as it was. While writing, an existing symbolic link on
// the way raises ZipSlipError, and a file where a folder is needed or a
// folder where a file goes raises IoError (kind 5). Entries are written as
// plain files and folders; links, times and permissions are not restored.
// What was written before a failure stays: callers extract into a folder of
// their own and remove it when anything fails.
void extract_zip_safely(const Fs& fs, std::string_view zip_path, std::string_view target);

}  // namespace tarven::inst
