// Running one test again inside a user namespace that maps only this user's
// own ids, as a desktop sandbox (Flatpak, bubblewrap) makes: every other
// owner, of a file or of a socket, then shows as the overflow uid. The outer
// run prepares what must come from outside (another user's listener, a
// folder of another account) and hands it in through the environment; a
// process with threads cannot enter a new user namespace itself, so the test
// program is started again through `unshare --user --map-current-user`.
//
//   TEST(Suite, Name) {
//       if (!inside_own_user_namespace()) {
//           ... prepare ...
//           const UserNamespaceRun run = run_again_in_own_user_namespace({{"PORT", "8931"}});
//           if (!run.unavailable.empty()) GTEST_SKIP() << run.unavailable;
//           ASSERT_EQ(run.exit_code, 0) << "the test failed in its namespace (see above)";
//           return;
//       }
//       ... runs only inside ...
//   }
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarven::test {

struct UserNamespaceRun {
    // Why no such namespace can be made here (the test skips); empty when it ran.
    std::string unavailable;
    // The inner run's exit code: 0 when the test passed there.
    int exit_code = 0;
};

// True in the inner run.
bool inside_own_user_namespace();

// Runs the current test again in a new user namespace that maps this user's
// uid and gid to themselves only, with `environment` added, and waits for it;
// its output goes to ours.
UserNamespaceRun run_again_in_own_user_namespace(const std::vector<std::pair<std::string, std::string>>& environment = {});

}  // namespace tarven::test
