#pragma once

// The records a brand install is built from and hands back: the caller's
// options, each staged jar with the place it goes, the installed dependency
// jars it keeps, and what the commit did.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "manifest/brand_info.hpp"

namespace tarven::inst {

struct InstallOptions {
    // The folder under which the install makes its work folder; required.
    std::string work_parent;
    // The mods-folder lock file; empty means ".tarven-mods.lock" beside the mods folder.
    std::string lock_path;
    std::uint32_t lock_timeout_ms = 15000;
    // Called once after every staged jar stands in place, before the checks
    // that lead to the commit point. Empty in normal use.
    std::function<void()> after_renames;
    // Called as each stage begins: "verify-package", "unpack",
    // "verify-contents", "commit". It may throw to stop the install.
    std::function<void(const std::string& stage)> on_stage;
};

// One staged jar and where it goes.
struct Placement {
    JarEntry jar;        // the manifest's entry it places
    std::string source;  // the staged jar in the work folder
    std::string target;  // its path in the mods folder
};

// An installed dependency jar that the install keeps instead of replacing.
struct KeptJar {
    std::string mod_id;                  // as the manifest's jar entry gives it
    std::string file_name;               // of the installed jar
    std::optional<std::string> version;  // what that jar declares, if anything
    std::string bundled_version;         // the package's version of the dependency
    bool comparable = false;             // whether the two versions could be compared

    friend bool operator==(const KeptJar&, const KeptJar&) = default;
};

struct BrandInstallResult {
    std::string own_jar;                 // full path of the brand's own jar
    std::string version;                 // the manifest's version of the brand's own jar
    std::vector<std::string> installed;  // file names of every placed jar, in placement order
    std::vector<std::string> removed;    // file names of jars gone rather than replaced by the same name
    std::vector<std::string> leftover;   // aside files that could not be deleted after the commit
    std::vector<KeptJar> kept;

    friend bool operator==(const BrandInstallResult&, const BrandInstallResult&) = default;
};

}  // namespace tarven::inst
