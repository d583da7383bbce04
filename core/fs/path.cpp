/*
 * Works on path text alone, accepting '/' and '\' everywhere and recognising a drive prefix "X:".
 * split_path produces the PathParts that join_path_parts and is_within consume. is_within compares
 * normalised components, so both sides must be split first.
 */
#include "fs/path.hpp"

#include <algorithm>

namespace tarven::inst {
namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Trailing separators dropped, but never the first character: "/" stays "/".
std::string_view without_trailing_separators(std::string_view path) {
    while (path.size() > 1 && is_separator(path.back())) path.remove_suffix(1);
    return path;
}

std::size_t last_separator(std::string_view path) { return path.find_last_of("/\\"); }

}  // namespace

// "C:\mods" gives '\'; "C:\mods/x" and "" both give '/'.
char separator_for(std::string_view path) noexcept {
    const bool has_backslash = path.find('\\') != std::string_view::npos;
    const bool has_slash = path.find('/') != std::string_view::npos;
    return has_backslash && !has_slash ? '\\' : '/';
}

// path_join("C:\mods", "a/b.jar") gives "C:\mods\a\b.jar". A folder already ending in a separator
// gets none added: "/" with "x" gives "/x".
std::string path_join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    const char separator = separator_for(folder);
    std::string joined(folder);
    if (!is_separator(folder.back())) joined.push_back(separator);
    for (char c : name) joined.push_back(is_separator(c) ? separator : c);
    return joined;
}

// "/a/b/" is trimmed to "/a/b" and gives "/a". "C:\x" has its separator at 2 after ':', so it
// gives "C:\". "/x" gives "/", and "x" gives "".
std::string parent_folder(std::string_view path) {
    if (path.empty()) return {};
    path = without_trailing_separators(path);
    const std::size_t at = last_separator(path);
    if (at == std::string_view::npos) return {};
    if (at == 0) return "/";
    if (at == 2 && path[1] == ':') return std::string(path.substr(0, 3));
    return std::string(path.substr(0, at));
}

// "/a/b/" gives "b"; "/" gives "", since nothing follows its only separator.
std::string file_name(std::string_view path) {
    path = without_trailing_separators(path);
    const std::size_t at = last_separator(path);
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

PathParts split_path(std::string_view path) {
    PathParts result;
    std::size_t rest = 0;
    // "C:\x" takes the root "C:\"; "C:x" takes "C:" and parsing resumes at 2.
    if (path.size() >= 2 && path[1] == ':' && is_ascii_letter(path[0])) {
        rest = path.size() >= 3 && is_separator(path[2]) ? 3 : 2;
        result.root = std::string(path.substr(0, rest));
    } else if (!path.empty() && is_separator(path[0])) {
        result.root.push_back('/');
        rest = 1;
    }
    // The `<=` bound lets the piece after the last separator be read; rest then reaches size + 1
    // and the loop ends. A trailing separator yields an empty piece, which is skipped.
    while (rest <= path.size()) {
        std::size_t end = path.find_first_of("/\\", rest);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view piece = path.substr(rest, end - rest);
        rest = end + 1;
        if (piece.empty() || piece == ".") continue;
        // "/../a" gives root "/" and parts ["a"]; "../a" gives ["..", "a"]; "a/../../b" gives
        // ["..", "b"].
        if (piece == "..") {
            if (!result.parts.empty() && result.parts.back() != "..") {
                result.parts.pop_back();
            } else if (result.root.empty()) {
                result.parts.emplace_back("..");
            }
            continue;
        }
        result.parts.emplace_back(piece);
    }
    return result;
}

std::string join_path_parts(const PathParts& path, char separator) {
    std::string joined = path.root;
    for (std::size_t i = 0; i < path.parts.size(); ++i) {
        if (i > 0) joined.push_back(separator);
        joined += path.parts[i];
    }
    return joined;
}

// The comparison is byte for byte, so "C:" and "c:" differ, and so do roots "C:" and "C:\".
bool is_within(const PathParts& path, const PathParts& base) {
    return path.root == base.root && path.parts.size() >= base.parts.size() &&
           std::equal(base.parts.begin(), base.parts.end(), path.parts.begin());
}

}  // namespace tarven::inst
