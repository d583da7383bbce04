#pragma once

// Moving the jars of retired brands out of a mods folder. The jars are kept,
// in `<pack root>/.tarven-retired/<brand key>-<YYYYMMDD-hhmmss>[-n]`; the
// caller holds the mods-folder lock.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"
#include "manifest/manifest.hpp"

namespace tarven::inst {

inline constexpr std::string_view kRetiredFolderName = ".tarven-retired";

struct MovedJar {
    std::string brand;  // the brand's display name, such as "Merrin"
    std::string from;   // the mods folder joined with the jar's file name
    std::string to;

    friend bool operator==(const MovedJar&, const MovedJar&) = default;
};

// Moves, without replacing, the jars of every brand whose manifest block has
// a retired notice and whose removal date has come by `now` (seconds since
// 1970 UTC), or whose key is in `retire_now` (byte-equal), one fresh folder
// per brand, in brand-table order. An empty pack root moves nothing. A move
// that fails is an IoError of kind 5, "Could not move <jar> out of the mods
// folder (<reason>). Already moved: <n> file(s)."; the jars moved before it
// stay moved. Other file failures pass on as the file layer's IoError.
std::vector<MovedJar> retire_jars(const Fs& fs, std::string_view pack_root, const Manifest& manifest,
                                  std::int64_t now, const std::vector<std::string>& retire_now);

// `now` as "YYYYMMDD-hhmmss" in UTC (the year with at least four digits).
std::string retire_stamp(std::int64_t now);

}  // namespace tarven::inst
