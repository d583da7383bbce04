/*
 * Answers yes-or-no questions about one path by asking Fs::stat for its kind and turning any
 * IoError into "missing", so callers never see an error for a path they cannot inspect.
 */
#include "serverfolder/file_tests.hpp"

namespace tarven::inst {
namespace {

FileKind kind_or_missing(const Fs& fs, std::string_view path) {
    try {
        return fs.stat(path, true);
    } catch (const IoError&) {
        return FileKind::missing;
    }
}

}  // namespace

bool is_regular_file(const Fs& fs, std::string_view path) {
    return kind_or_missing(fs, path) == FileKind::file;
}

bool is_directory(const Fs& fs, std::string_view path) {
    return kind_or_missing(fs, path) == FileKind::folder;
}

bool ends_with(std::string_view text, std::string_view suffix) noexcept {
    // The size check comes before substr so that a suffix longer than the text gives false instead
    // of a range error; an empty suffix matches every text.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace tarven::inst
