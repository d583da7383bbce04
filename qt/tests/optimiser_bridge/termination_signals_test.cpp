// What a second signal of the same kind does while the program gives back.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "qt/optimiser/termination_signals.hpp"

namespace {

// In a child: installs the handlers, raises `signal` twice and then says it
// is still there. True when it said so.
bool outlivesTheSecond(int signal) {
    int report[2];
    if (::pipe(report) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        tarven::qt::quitOnTerminationSignals();
        ::raise(signal);
        ::raise(signal);
        const char alive = 'a';
        [[maybe_unused]] const ssize_t written = ::write(report[1], &alive, 1);
        ::_exit(0);
    }
    ::close(report[1]);
    char said = 0;
    const bool alive = child > 0 && ::read(report[0], &said, 1) == 1;
    ::close(report[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    return alive;
}

TEST(TerminationSignals, OnlyTheProgramsOwnBrokenPipesAreCaughtAgain) {
    // SIGPIPE comes again from the program's own writes while it gives back
    // (its log on a closed stderr): that must not end it halfway. A second
    // SIGTERM is someone who wants it gone at once.
    EXPECT_TRUE(outlivesTheSecond(SIGPIPE));
    EXPECT_FALSE(outlivesTheSecond(SIGTERM));
}

}  // namespace
