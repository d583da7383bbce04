// Making a change to a folder's names durable: a rename, a new folder.
#pragma once

#include <string>

namespace tarven::host::detail {

// The folder that holds `path`: the text before its last slash, "/" when that
// slash is the first byte, "." when there is none.
std::string parent_of(const std::string& path);

// Syncs the folder, so that the names it holds survive a power cut. Failing
// to sync leaves the change done, so callers do not report it.
void sync_folder(const std::string& folder) noexcept;

}  // namespace tarven::host::detail
