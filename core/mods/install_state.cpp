/*
 * Turns the folder, installed and latest facts into an InstallDecision, checking them in a fixed
 * order, and names each state for the host.
 */
#include "mods/install_state.hpp"

#include "text/trim.hpp"
#include "version/release_order.hpp"

namespace tarven::inst {
namespace {

std::optional<std::string> trimmed_unless_blank(std::optional<std::string_view> text) {
    if (!text || java::is_blank(*text)) return std::nullopt;
    return java::trim(*text);
}

}  // namespace

InstallDecision decide_install_state(bool folder_known, std::optional<std::string_view> installed,
                                     std::optional<std::string_view> latest) {
    InstallDecision decision;
    decision.available_version = trimmed_unless_blank(latest);
    // Without a folder the state stays unavailable, yet the latest version is still reported.
    if (!folder_known) return decision;

    decision.installed_version = trimmed_unless_blank(installed);
    if (!decision.installed_version) {
        // With nothing installed and nothing offered, the state stays unavailable.
        if (decision.available_version) decision.state = InstallState::not_installed;
        return decision;
    }
    if (!decision.available_version) {
        decision.state = InstallState::installed_version_unclear;
        return decision;
    }
    // Compares latest against installed. A positive order means the latest is newer. Zero or
    // negative, as when 1.2 is installed and 1.1 offered, counts as up to date.
    const std::optional<int> order =
        try_compare_versions_hotfix(*decision.available_version, *decision.installed_version);
    if (!order) {
        decision.state = InstallState::installed_version_unclear;
    } else if (*order > 0) {
        decision.state = InstallState::update_available;
    } else {
        decision.state = InstallState::up_to_date;
    }
    return decision;
}

std::string_view install_state_name(InstallState state) noexcept {
    switch (state) {
        case InstallState::not_installed: return "NOT_INSTALLED";
        case InstallState::up_to_date: return "UP_TO_DATE";
        case InstallState::update_available: return "UPDATE_AVAILABLE";
        case InstallState::installed_version_unclear: return "INSTALLED_VERSION_UNCLEAR";
        // Leaves the switch to share the return used for values outside the enumeration.
        case InstallState::unavailable: break;
    }
    return "UNAVAILABLE";
}

}  // namespace tarven::inst
