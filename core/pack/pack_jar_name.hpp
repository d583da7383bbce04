#pragma once

// File names of the pack's module jars:
//   <prefix><module>-<version>+mc<minecraft version>.jar
// with the prefix "pravine-varro-" or the older "varro-". The whole-pack
// update finds older jars of a module by these parts.

#include <optional>
#include <string>
#include <string_view>

namespace tarven::inst {

struct PackJarName {
    std::string prefix;  // as found: "pravine-varro-" or "varro-"
    std::string module;
    std::string version;
    std::string minecraft_version;
    std::string file_name;  // the whole name

    friend bool operator==(const PackJarName&, const PackJarName&) = default;
};

// The parts of `name`, or none when it is not a pack module jar's name (case
// counts everywhere; a name with a folder part is never one).
std::optional<PackJarName> parse_pack_jar_name(std::string_view name);

// Not empty, an ASCII digit first, then only ASCII letters, digits, '.' and '_'.
bool is_plain_version(std::string_view text);

// An ASCII letter or digit, '.' or '_'.
bool is_version_char(char c);

}  // namespace tarven::inst
