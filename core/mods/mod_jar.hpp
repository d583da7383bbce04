#pragma once

// What a jar says about itself in its top-level fabric.mod.json: the mod it
// provides and the mods it declares incompatible. A jar that cannot be read,
// has no such file or declares no usable id simply says nothing; callers that
// must refuse such a jar word their own sentences.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "fs/fs.hpp"
#include "json/json_value.hpp"

namespace tarven::inst {

// The largest fabric.mod.json read, uncompressed.
inline constexpr std::uint64_t kFabricModJsonMaxBytes = 8 * 1024 * 1024;

struct ModIdentity {
    std::string mod_id;                  // trimmed, never blank
    std::optional<std::string> version;  // trimmed; absent when missing or blank

    friend bool operator==(const ModIdentity&, const ModIdentity&) = default;
};

// Mod ids, unique, in ascending byte order.
using BreaksSet = std::set<std::string>;

// The bytes of the jar's top-level fabric.mod.json (a copy in a sub-folder
// does not count), or "" when it has none. The zip reader's exceptions pass
// through, also for an entry above kFabricModJsonMaxBytes.
std::string read_fabric_mod_json(const Fs& fs, std::string_view jar);

// The jar's declared id and version, or none; never throws.
std::optional<ModIdentity> read_jar_mod_identity(const Fs& fs, std::string_view jar);

// The mods whose every version the jar declares it breaks; never throws, and
// any failure gives the empty set.
BreaksSet read_jar_breaks(const Fs& fs, std::string_view jar);

// True when a "breaks" value stands for every version: the string "*"
// (trimmed), or an array holding such a value at any depth.
bool breaks_any_version(const JsonValue& value);

}  // namespace tarven::inst
