// A fresh folder for one test, removed with everything in it at the end.
#pragma once

#include <string>
#include <string_view>

namespace tarven::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's absolute path, without a trailing slash.
    const std::string& path() const { return path_; }

    // `path()` + "/" + `relative`.
    std::string operator/(std::string_view relative) const;

    // Writes a file (creating its folders) and returns its path.
    std::string write(std::string_view relative, std::string_view content) const;

    // The whole content of a file below the folder; throws when it cannot be read.
    std::string read(std::string_view relative) const;

    // True when something (even a dangling link) is at the path.
    bool exists(std::string_view relative) const;

private:
    std::string path_;
};

}  // namespace tarven::test
