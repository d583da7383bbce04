// Running one test inside a sandbox of its own: a new PID and mount
// namespace with its own /proc and a private tmpfs over /tmp, as an
// unprivileged user. Tests that signal or re-schedule real processes use it,
// so that they only ever see their own children, and the namespace's end
// kills every child (nothing stays stopped).
//
// As root the launcher is `unshare` followed by `setpriv` to uid 65534; it
// also starts a `sleep` as uid 65533 inside, a process of another user.
// Otherwise a user namespace (root inside, to mount) and a nested one that
// maps the user to itself (no other user then).
//
//   TEST(Suite, Name) {
//       TARVEN_RUN_IN_SANDBOX();
//       ... runs only inside the sandbox ...
//   }
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace tarven::test {

struct SandboxEntry {
    // True in the sandboxed run: the test goes on with its body.
    bool inside = false;
    // Outside, when namespaces are unavailable here: why (the test skips).
    std::string unavailable;
    // Outside, the sandboxed run's exit code (0 when the test passed there).
    int exit_code = 0;
};

// Inside the sandbox: {inside = true}. Outside: runs the current test again
// inside a new sandbox and waits for it; its output goes to ours.
SandboxEntry enter_sandbox();

// Inside the sandbox: the process the launcher started as another user.
std::optional<pid_t> other_user_process();

}  // namespace tarven::test

#define TARVEN_RUN_IN_SANDBOX()                                                        \
    do {                                                                               \
        const ::tarven::test::SandboxEntry sandbox_entry = ::tarven::test::enter_sandbox(); \
        if (!sandbox_entry.inside) {                                                   \
            if (!sandbox_entry.unavailable.empty()) GTEST_SKIP() << sandbox_entry.unavailable; \
            ASSERT_EQ(sandbox_entry.exit_code, 0) << "the test failed in its sandbox (see above)"; \
            return;                                                                    \
        }                                                                              \
    } while (false)
