// Running a piece of a test in a forked child, so that it can "crash": the
// child ends with _exit at a chosen moment, leaving its files exactly as a
// killed program would, and the parent inspects what is left.
#pragma once

#include <functional>

namespace tarven::test {

// The exit code of a simulated crash.
inline constexpr int crash_exit_code = 86;

struct ChildOutcome {
    // The child ended through a simulated crash (exit code 86).
    bool crashed = false;
    // The child ran `body` to its end without an exception (exit code 0).
    bool completed = false;
    // Exit code, or -signal when a signal ended the child.
    int exit_code = 0;
};

// Forks, runs `body` in the child and waits for it. The child ends with code 0
// when `body` returns, 1 when it throws, and 86 when a fault injector crashed
// it. GoogleTest assertions inside `body` are not seen by the parent: return
// what matters through files, or assert after the call.
ChildOutcome run_in_child(const std::function<void()>& body);

// True inside a child started by `run_in_child`: only there may an injector
// end the process.
bool in_forked_child() noexcept;

}  // namespace tarven::test
