/*
 * Checks the decision that turns three inputs into an InstallDecision: whether the game folder is
 * known, the installed version text and the latest version text. It also checks the names given to
 * each state. Each table row is compared with the whole decision, so the trimmed versions reported
 * back are tested along with the state. The rows with an unknown folder report unavailable and
 * drop the installed version. Blank text counts as absent. Versions compare by their numeric
 * parts, so 1.9 is older than 1.10.
 */
#include "mods/install_state.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarven::inst {
namespace {

using Text = std::optional<std::string_view>;
using Version = std::optional<std::string>;
// Stands for absent text or an absent version, for both optional types used in the table.
constexpr auto none = std::nullopt;

TEST(InstallState, DecidesFromTheFolderAndBothVersions) {
    // Each row holds the three inputs to decide_install_state, then the expected state and the two
    // expected versions. The expected versions are trimmed, and a blank latest version comes back
    // as none, as in the row with " ".
    const struct {
        bool folder_known;
        Text installed;
        Text latest;
        InstallState state;
        Version installed_version;
        Version available_version;
    } cases[] = {
        {false, "1.0", "1.4", InstallState::unavailable, none, "1.4"},
        {false, none, none, InstallState::unavailable, none, none},
        {true, none, "1.4", InstallState::not_installed, none, "1.4"},
        {true, "  \t", "1.4", InstallState::not_installed, none, "1.4"},
        {true, none, none, InstallState::unavailable, none, none},
        {true, none, "  ", InstallState::unavailable, none, none},
        {true, "1.9", "1.10", InstallState::update_available, "1.9", "1.10"},
        {true, "1.2.0", "1.2", InstallState::up_to_date, "1.2.0", "1.2"},
        {true, "2.0", "1.0", InstallState::up_to_date, "2.0", "1.0"},
        {true, "1.2", "1.2a", InstallState::update_available, "1.2", "1.2a"},
        {true, "1.2", "1.2-hotfix", InstallState::update_available, "1.2", "1.2-hotfix"},
        {true, "1.2-hotfix", "1.2", InstallState::up_to_date, "1.2-hotfix", "1.2"},
        {true, "1.2a", "1.2-hotfix", InstallState::up_to_date, "1.2a", "1.2-hotfix"},
        {true, "1.2+mc1.20", "1.2+mc1.21", InstallState::up_to_date, "1.2+mc1.20", "1.2+mc1.21"},
        {true, "1.2+mc1.21", "1.3+mc1.20", InstallState::update_available, "1.2+mc1.21", "1.3+mc1.20"},
        {true, "v1.2", "1.3", InstallState::installed_version_unclear, "v1.2", "1.3"},
        {true, "1.2-beta", "1.3", InstallState::installed_version_unclear, "1.2-beta", "1.3"},
        {true, "1.2", "latest", InstallState::installed_version_unclear, "1.2", "latest"},
        {true, "1.2", none, InstallState::installed_version_unclear, "1.2", none},
        {true, "1.2", " ", InstallState::installed_version_unclear, "1.2", none},
        {true, " 1.2 ", "\t1.3\n", InstallState::update_available, "1.2", "1.3"},
    };
    // A failing row prints its three inputs, with "(none)" for an absent one, so the row can be
    // found in the table.
    for (const auto& c : cases) {
        const InstallDecision expected{c.state, c.installed_version, c.available_version};
        EXPECT_EQ(decide_install_state(c.folder_known, c.installed, c.latest), expected)
            << c.folder_known << " '" << c.installed.value_or("(none)") << "' '"
            << c.latest.value_or("(none)") << "'";
    }
}

TEST(InstallState, NamesEachStateAndTreatsUnknownValuesAsUnavailable) {
    EXPECT_EQ(install_state_name(InstallState::unavailable), "UNAVAILABLE");
    EXPECT_EQ(install_state_name(InstallState::not_installed), "NOT_INSTALLED");
    EXPECT_EQ(install_state_name(InstallState::up_to_date), "UP_TO_DATE");
    EXPECT_EQ(install_state_name(InstallState::update_available), "UPDATE_AVAILABLE");
    EXPECT_EQ(install_state_name(InstallState::installed_version_unclear), "INSTALLED_VERSION_UNCLEAR");
    // Values outside the enumeration, above and below it, get the name of unavailable rather than
    // no name.
    EXPECT_EQ(install_state_name(static_cast<InstallState>(7)), "UNAVAILABLE");
    EXPECT_EQ(install_state_name(static_cast<InstallState>(-1)), "UNAVAILABLE");
}

}  // namespace
}  // namespace tarven::inst
