/*
 * Spawns flock(1) on the lock file with its output sent into a pipe. The constructor returns after
 * reading "held" from that pipe, which proves the lock was taken. release kills and reaps that
 * process, dropping the lock.
 */
#include "support/foreign_lock.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tarven::test {

ForeignLockHolder::ForeignLockHolder(const std::string& lock_file) {
    int pipe_ends[2];
    EXPECT_EQ(pipe(pipe_ends), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, stdout becomes the pipe's write end and the read end is closed, so the parent
    // is the only reader.
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    // --no-fork: the holder is this very process, so reaping it frees the lock.
    const char* argv[] = {"flock", "--no-fork", "-n", lock_file.c_str(), "sh", "-c", "echo held; exec sleep 60",
                          nullptr};
    const int spawned = posix_spawnp(&pid_, "flock", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its own write end, so if the child exits without writing, read sees end of
    // file instead of blocking.
    close(pipe_ends[1]);
    EXPECT_EQ(spawned, 0) << "flock(1) is needed";
    char word[5] = {};
    // With -n, flock gives up at once on a held lock and never runs the echo, so "held" arrives
    // only once the lock is taken.
    EXPECT_EQ(read(pipe_ends[0], word, 4), 4) << "flock(1) did not take the lock";
    EXPECT_STREQ(word, "held");
    close(pipe_ends[0]);
}

void ForeignLockHolder::release() {
    // After a release pid_ is -1, so the destructor's second call does nothing.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace tarven::test
