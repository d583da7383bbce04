/*
 * Starts a child with posix_spawn and keeps its pid until the child is reaped; optionally the
 * child's standard output is captured through a close-on-exec pipe. wait sets pid_ to -1, so the
 * destructor kills and reaps only a child still running, then closes the read end.
 */
#include "child_process.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>

extern char** environ;

namespace tarven::qt::album::test {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, bool pipeOutput) {
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    int ends[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // O_CLOEXEC keeps both pipe ends out of the child except the dup2 copy on its standard output.
    if (pipeOutput && ::pipe2(ends, O_CLOEXEC) == 0) {
        ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        output_ = ends[0];
    }
    // posix_spawn (not posix_spawnp) takes args[0] as a path; PATH is not searched.
    if (::posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) {
        pid_ = -1;
    }
    ::posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or readByte would never see end of file after the child
    // exits.
    if (ends[1] >= 0) {
        ::close(ends[1]);
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        killAndWait(SIGKILL);
    }
    if (output_ >= 0) {
        ::close(output_);
    }
}

int ChildProcess::readByte() {
    unsigned char byte = 0;
    ssize_t got = 0;
    do {
        got = ::read(output_, &byte, 1);
    } while (got < 0 && errno == EINTR);
    // End of output and read errors both give -1.
    return got == 1 ? byte : -1;
}

int ChildProcess::killAndWait(int signal) {
    ::kill(pid_, signal);
    return wait();
}

int ChildProcess::wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
}

}  // namespace tarven::qt::album::test
