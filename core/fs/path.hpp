#pragma once

// Path texts as the installer handles them: UTF-8 bytes, either separator,
// Windows drive prefixes understood, never touching the file system.

#include <string>
#include <string_view>
#include <vector>

namespace tarven::inst {

// A path split into its root ("", "/", "C:" or "C:" plus its separator) and
// its normalised components.
struct PathParts {
    std::string root;
    std::vector<std::string> parts;

    friend bool operator==(const PathParts&, const PathParts&) = default;
};

// A backslash for a path that holds backslashes and no slash, else a slash.
char separator_for(std::string_view path) noexcept;

// `name` appended to `folder` with the folder's separator; separators inside
// `name` are rewritten to match. An empty folder gives `name` unchanged.
std::string path_join(std::string_view folder, std::string_view name);

// The folder part of `path`: "" when it has none, "/" for a path right under
// the root, "C:\" for a path right under a drive.
std::string parent_folder(std::string_view path);

// The last component of `path`, trailing separators ignored.
std::string file_name(std::string_view path);

// Splits and normalises: "." and empty pieces vanish, ".." removes the
// previous component, and at the top it is kept only for relative paths.
PathParts split_path(std::string_view path);

std::string join_path_parts(const PathParts& path, char separator);

// True when `path` is `base` or lies below it, compared byte for byte.
bool is_within(const PathParts& path, const PathParts& base);

}  // namespace tarven::inst
