#include "support/sandbox.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_command.hpp"

namespace tarven::test {

namespace {

constexpr const char* inside_variable = "TARVEN_SANDBOX_INSIDE";
constexpr const char* other_variable = "TARVEN_SANDBOX_OTHER_PID";
constexpr const char* keep_variable = "TARVEN_SANDBOX_KEEP";
constexpr int mount_failed = 97;

// The private /tmp hides whatever lay in the real one, the test program
// itself included when its checkout is there: the folder named by
// TARVEN_SANDBOX_KEEP is bound back in from the real /tmp, reached through an
// open descriptor of it (a path mount must not resolve to its text).
constexpr std::string_view private_tmp =
    "exec 9</tmp\n"
    "mount -t tmpfs -o mode=1777 tarven-sandbox /tmp || exit 97\n"
    "if [ -n \"$TARVEN_SANDBOX_KEEP\" ]; then\n"
    "  mkdir -p \"/tmp/$TARVEN_SANDBOX_KEEP\" &&\n"
    "  mount --no-canonicalize --bind \"/proc/self/fd/9/$TARVEN_SANDBOX_KEEP\" \"/tmp/$TARVEN_SANDBOX_KEEP\" || exit 97\n"
    "fi\n"
    "exec 9<&-\n";

// $0 is a label, "$@" the command to run. As root: mount, start the other
// user's sleep, drop to uid 65534. pid 1 stays a shell that waits for the
// test, so the test is neither pid 1 nor alone.
std::string root_script() {
    return std::string(private_tmp) +
    "setpriv --reuid=65533 --regid=65533 --clear-groups sleep 600 </dev/null &\n"
    "exec setpriv --reuid=65534 --regid=65534 --clear-groups env TARVEN_SANDBOX_INSIDE=1 "
    "TARVEN_SANDBOX_OTHER_PID=$! TMPDIR=/tmp /bin/sh -c '\"$@\"; exit $?' sandbox-init \"$@\"\n";
}

// Otherwise: mount as root of a user namespace, then map ourselves back to
// our own ids in a nested one, so that the test runs as itself.
std::string user_script() {
    const std::string ids = "--map-user=" + std::to_string(::getuid()) + " --map-group=" + std::to_string(::getgid());
    return std::string(private_tmp) +
           "exec unshare --user " + ids + " env TARVEN_SANDBOX_INSIDE=1 TMPDIR=/tmp /bin/sh -c "
           "'\"$@\"; exit $?' sandbox-init \"$@\"\n";
}

std::vector<std::string> launcher_arguments() {
    std::vector<std::string> args = {"unshare"};
    if (::getuid() != 0) args.emplace_back("--map-root-user");
    for (const char* option : {"--pid", "--fork", "--kill-child", "--mount", "--mount-proc", "--"}) {
        args.emplace_back(option);
    }
    args.emplace_back("/bin/sh");
    args.emplace_back("-c");
    args.emplace_back(::getuid() == 0 ? root_script() : user_script());
    args.emplace_back("sandbox");
    return args;
}

// The first folder below /tmp on the way to this program, when it lies there.
void keep_own_checkout() {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string_view tmp = "/tmp/";
    if (self.compare(0, tmp.size(), tmp) != 0) return;
    const std::string top = self.substr(tmp.size(), self.find('/', tmp.size()) - tmp.size());
    ::setenv(keep_variable, top.c_str(), 1);
}

// Runs argv as run_command does, from this checkout.
int run(const std::vector<std::string>& args, bool quiet) {
    keep_own_checkout();
    return run_command(args, quiet);
}

// Whether a sandbox can be made here; probed once per program.
const std::string& unavailable_reason() {
    static const std::string reason = [] {
        std::vector<std::string> probe = launcher_arguments();
        probe.emplace_back("/bin/true");
        const int code = run(probe, true);
        if (code == 0) return std::string();
        if (code == -1) return std::string("no sandbox: `unshare` cannot be started here");
        if (code == mount_failed) return std::string("no sandbox: a private /tmp cannot be mounted here");
        return std::string("no sandbox: new PID and mount namespaces are not permitted here (unshare exit ") +
               std::to_string(code) + ")";
    }();
    return reason;
}

}  // namespace

SandboxEntry enter_sandbox() {
    SandboxEntry entry;
    if (const char* inside = std::getenv(inside_variable); inside != nullptr && std::string_view(inside) == "1") {
        entry.inside = true;
        return entry;
    }
    entry.unavailable = unavailable_reason();
    if (!entry.unavailable.empty()) return entry;

    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> args = launcher_arguments();
    args.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
    args.push_back(std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name());
    entry.exit_code = run(args, false);
    return entry;
}

std::optional<pid_t> other_user_process() {
    const char* value = std::getenv(other_variable);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return static_cast<pid_t>(std::atoll(value));
}

}  // namespace tarven::test
