/*
 * Reruns the current gtest test in a fresh user namespace through `unshare ... env`. A marker
 * variable and the extra variables go in as env assignments, followed by the program's own path
 * and a filter naming only that test. The inner run sees the marker and takes the test's inside
 * branch.
 */
#include "support/user_namespace.hpp"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <gtest/gtest.h>

#include "support/run_command.hpp"

namespace tarven::test {
namespace {

constexpr const char* inside_variable = "TARVEN_OWN_USER_NAMESPACE";

// Ending on `env` lets the NAME=VALUE words that follow set the inner environment before the
// command runs.
std::vector<std::string> launcher() { return {"unshare", "--user", "--map-current-user", "env"}; }

// Whether such a namespace can be made here; probed once per program.
const std::string& unavailable_reason() {
    // The probe runs `true` through the same launcher once; the static local caches the reason,
    // and an empty string means usable.
    static const std::string reason = [] {
        std::vector<std::string> probe = launcher();
        probe.emplace_back("true");
        const int code = run_command(probe, true);
        if (code == 0) return std::string();
        if (code == -1) return std::string("no user namespace: `unshare` cannot be started here");
        // Any other code means unshare started but the namespace or the id mapping could not be
        // made.
        return "no user namespace: `unshare --user --map-current-user` failed here (exit " + std::to_string(code) + ")";
    }();
    return reason;
}

}  // namespace

bool inside_own_user_namespace() {
    const char* inside = std::getenv(inside_variable);
    return inside != nullptr && std::string_view(inside) == "1";
}

UserNamespaceRun run_again_in_own_user_namespace(const std::vector<std::pair<std::string, std::string>>& environment) {
    UserNamespaceRun result;
    result.unavailable = unavailable_reason();
    if (!result.unavailable.empty()) return result;
    std::vector<std::string> args = launcher();
    args.push_back(std::string(inside_variable) + "=1");
    for (const auto& [name, value] : environment) args.push_back(name + "=" + value);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    args.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
    args.push_back(std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name());
    result.exit_code = run_command(args, false);
    return result;
}

}  // namespace tarven::test
