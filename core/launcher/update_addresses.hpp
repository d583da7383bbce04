// The update addresses built into the program. To use another manifest, put
// its address into "manifest_url" of launcher-config.json, or start the
// program with --manifest-file (see the README).
#pragma once

#include <array>
#include <string_view>

namespace tarven {

// Where the update manifest is fetched from unless the user chose another
// address.
inline constexpr std::string_view default_update_address =
    "https://updates.tarven.net/store/manifest.json";

// Addresses that earlier versions used and that reading the configuration
// moves onto the default address.
inline constexpr std::array<std::string_view, 3> retired_update_addresses = {
    "https://tarven.github.io/store/manifest.json",
    "https://tarven.github.io/store-updates/manifest.json",
    "https://tarven.github.io/tarven-next/manifest.json",
};

}  // namespace tarven
