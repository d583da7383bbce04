// A brand block of the manifest, read and checked: everything needed to
// install the brand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "time/local_date.hpp"

namespace tarven {

// One mod jar that a brand's package puts into the mods folder.
struct JarEntry {
    std::string block;    // the block key, trimmed
    std::string mod_id;   // the entry's key in "jars", trimmed, not blank
    std::string path;     // as written: "mods/" and a file name ending ".jar"
    std::string version;  // trimmed, not blank
    std::int64_t file_size = 0;
    std::string sha256;   // 64 hex digits, trimmed, letter case as written
};

// A brand that is being withdrawn.
struct RetiredInfo {
    java::LocalDate date;          // the day the brand was retired
    java::LocalDate remove_after;  // not before `date`: its files may be removed after it
    std::string notice_url;        // trimmed, absolute https
};

struct BrandInfo {
    std::int32_t kind = 0;      // the row's kind in the brand-block table
    std::string block;          // the block key, trimmed
    std::string mod_id;         // trimmed, not blank
    std::string latest;         // trimmed, not blank
    std::string download_url;   // trimmed, absolute https
    std::string file_name;      // trimmed, plain, ".jar" for single-jar rows, else ".zip"
    std::int64_t file_size = 0;
    std::string sha256;         // 64 hex digits, trimmed, letter case as written
    std::vector<JarEntry> jars; // at least one; one of them is the brand's own jar
    std::optional<RetiredInfo> retired;
    std::optional<std::string> sha512;  // 128 hex digits, lower case
    std::optional<std::string> source;
    std::optional<std::string> project_url;
    std::optional<std::string> license;
    std::optional<bool> hosted_by_tarven;
};

}  // namespace tarven
