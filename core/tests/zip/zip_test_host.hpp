#pragma once

// A test host with helpers to make archives in its folder and open them.

#include <string>
#include <string_view>

#include "fs/fs.hpp"
#include "support/test_host.hpp"

namespace tarven::ziptest {

class ZipTestHost : public test::TestHost {
public:
    inst::Fs fs_layer() { return inst::Fs(context()); }

    // Runs tools/zip_cases.py `case_name` into `zip_name` in the folder, with
    // `arguments` given to the shell as they are; returns the archive's path.
    std::string python_zip(std::string_view case_name, std::string_view zip_name, std::string_view arguments = "");

    // Runs `command` in the host's folder.
    void run_here(const std::string& command) const;

    // Writes `bytes` as `name` in the folder and returns the path.
    std::string put(std::string_view name, std::string_view bytes) const { return dir.write(name, bytes); }
    std::string bytes_of(std::string_view name) const { return dir.read(name); }
};

}  // namespace tarven::ziptest
