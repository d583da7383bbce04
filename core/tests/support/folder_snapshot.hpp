// What a folder holds, for comparing end states: every entry below it by
// relative path, as "file:<content>", "folder" or "link:<target>".
#pragma once

#include <map>
#include <string>

namespace tarven::test {

using FolderSnapshot = std::map<std::string, std::string>;

FolderSnapshot snapshot_of(const std::string& folder);

// "a.jar = file:x" lines, for failure messages.
std::string describe(const FolderSnapshot& snapshot);

}  // namespace tarven::test
