#pragma once

// The install state the store shows for a brand, decided from three facts:
// whether a Minecraft folder is known, the version the brand's installed jar
// declares and the latest version the update manifest offers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarven::inst {

enum class InstallState : std::int32_t {
    unavailable = 0,                // no folder, or no version known at all
    not_installed = 1,              // a version is offered and none is installed
    up_to_date = 2,                 // the installed version is not older than the latest
    update_available = 3,           // the latest version is newer than the installed one
    installed_version_unclear = 4,  // installed, but not comparable with the latest (or none offered)
};

struct InstallDecision {
    InstallState state = InstallState::unavailable;
    // Trimmed; present when a folder is known and a non-blank version is installed.
    std::optional<std::string> installed_version;
    // Trimmed; present when a non-blank latest version is known.
    std::optional<std::string> available_version;

    friend bool operator==(const InstallDecision&, const InstallDecision&) = default;
};

// Never fails but for memory. Versions are compared in the mods' release
// order (hotfix and letter releases understood, "+..." build suffixes ignored);
// an installed version newer than the latest counts as up to date.
InstallDecision decide_install_state(bool folder_known, std::optional<std::string_view> installed,
                                     std::optional<std::string_view> latest);

// "UNAVAILABLE", "NOT_INSTALLED", "UP_TO_DATE", "UPDATE_AVAILABLE" or
// "INSTALLED_VERSION_UNCLEAR"; any value outside the enumeration gives
// "UNAVAILABLE".
std::string_view install_state_name(InstallState state) noexcept;

}  // namespace tarven::inst
