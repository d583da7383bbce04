/*
 * Creates a uniquely named folder under TMPDIR, or under /tmp when TMPDIR is unset or empty, and
 * removes it recursively on destruction. Every helper builds its path through `operator/` by plain
 * string joining.
 */
#include "support/temp_dir.hpp"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace tarven::test {

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                          "/tarven-test-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place inside the string's buffer, so `pattern` holds the real
    // name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    // canonical resolves links and relative pieces, so path() is absolute and free of links.
    path_ = std::filesystem::canonical(pattern).string();
}

TempDir::~TempDir() {
    // Errors are swallowed because a destructor must not throw; a folder that cannot be removed is
    // left behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::operator/(std::string_view relative) const {
    return path_ + "/" + std::string(relative);
}

std::string TempDir::write(std::string_view relative, std::string_view content) const {
    const std::string target = *this / relative;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("could not write " + target);
    return target;
}

std::string TempDir::read(std::string_view relative) const {
    const std::string source = *this / relative;
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error("could not read " + source);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TempDir::exists(std::string_view relative) const {
    std::error_code ignored;
    // symlink_status does not follow the last link, so a dangling link counts as present; any
    // error reads as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(*this / relative, ignored));
}

}  // namespace tarven::test
