// Files built once by a fixture script kept in the test tree. The script takes
// an output folder, writes the files there and prints one line per file:
// name, size, SHA-256 and SHA-512, separated by white space.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tarven::test {

struct FixtureFile {
    std::string bytes;
    std::int64_t size = 0;
    std::string sha256;
    std::string sha512;
};

class FixtureFiles {
public:
    // Runs the Python script at the path `script` on a fresh folder and keeps
    // every file it lists; throws when it lists none.
    explicit FixtureFiles(std::string_view script);

    // The file named `name`; throws when the script made none of that name.
    const FixtureFile& at(std::string_view name) const;

private:
    std::map<std::string, FixtureFile, std::less<>> files_;
};

}  // namespace tarven::test
