/*
 * Starts, watches, stops and releases child processes through posix_spawn. proc_spawn builds a
 * NUL-terminated argument vector, can route the child's standard output and error into one pipe,
 * and hands back a ChildProcess; proc_read drains that pipe, proc_wait collects the exit status by
 * blocking or by polling, and proc_kill signals the child. The reaped flag, set only by proc_wait,
 * is checked before each later use of the pid. proc_release must be the last call on a handle: it
 * closes the pipe, passes an unreaped child to a detached waiting thread and frees the handle.
 */
#include "qt/host/linux_process_service.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "qt/host/member_support.hpp"

// Passed unchanged to posix_spawn, so every child gets this process's environment.
extern char** environ;

namespace tarven::host {
namespace detail {
namespace {

// The file actions of one spawn, destroyed with it.
class SpawnActions {
public:
    // Pairs init with destroy so each early return from proc_spawn still releases the actions.
    SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

void close_if_open(int descriptor) noexcept {
    if (descriptor != -1) ::close(descriptor);
}

// A normal exit gives its code 0 to 255; death by signal gives the negated signal number, so
// SIGKILL (9) yields -9; anything else yields -1.
std::int32_t exit_code_of(int wait_status) noexcept {
    if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
    if (WIFSIGNALED(wait_status)) return -WTERMSIG(wait_status);
    return -1;
}

void sleep_ms(long milliseconds) noexcept {
    // The whole value goes into the nanosecond field, which POSIX keeps below one second, so
    // callers must pass under 1000.
    timespec rest{0, milliseconds * 1'000'000L};
    // nanosleep writes the unslept time back into `rest`, so an interrupted sleep resumes with
    // only the remainder.
    while (::nanosleep(&rest, &rest) == -1 && errno == EINTR) {
    }
}

}  // namespace

std::int32_t proc_spawn(void*, const tarven_process_spec* spec, void** out_process) {
    return without_exceptions([&]() -> std::int32_t {
        std::vector<std::string> arguments;
        arguments.reserve(spec->argc);
        for (std::size_t i = 0; i < spec->argc; ++i) {
            const auto text = path_text(spec->argv[i].data, spec->argv[i].length);
            if (!text) return TARVEN_SERVICE_IO_ERROR;
            arguments.push_back(*text);
        }
        std::vector<char*> argv;
        // Built only after every push_back, so no later growth of `arguments` can move the texts
        // these pointers refer to.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const auto working_dir = path_text(spec->working_dir.data, spec->working_dir.length);
        if (!working_dir) return TARVEN_SERVICE_IO_ERROR;

        SpawnActions actions;
        int pipe_ends[2] = {-1, -1};
        if (spec->capture != 0) {
            // Both ends close on exec so that no other child started meanwhile
            // inherits them; dup2 gives this child plain descriptors 1 and 2.
            if (::pipe2(pipe_ends, O_CLOEXEC) == -1) return status_of_last_error();
            ::posix_spawn_file_actions_adddup2(actions.get(), pipe_ends[1], 1);
            ::posix_spawn_file_actions_adddup2(actions.get(), pipe_ends[1], 2);
            ::posix_spawn_file_actions_addclose(actions.get(), pipe_ends[1]);
        }
        // An empty working folder leaves the child in this process's current folder.
        if (!working_dir->empty()) {
            ::posix_spawn_file_actions_addchdir_np(actions.get(), working_dir->c_str());
        }
        pid_t pid = 0;
        const int failure =
            ::posix_spawn(&pid, argv[0], actions.get(), nullptr, argv.data(), environ);
        // The parent's copy of the write end is closed whether or not the spawn worked; otherwise
        // reads would never see end of output after the child exits.
        close_if_open(pipe_ends[1]);
        if (failure != 0) {
            close_if_open(pipe_ends[0]);
            // posix_spawn returns its error number instead of setting errno, hence
            // status_from_errno rather than status_of_last_error.
            return status_from_errno(failure);
        }
        *out_process = new ChildProcess{pid, pipe_ends[0], false, 0};
        return TARVEN_SERVICE_OK;
    });
}

std::int32_t proc_read(void*, void* process, void* buffer, std::size_t capacity,
                       std::size_t* out_count) {
    const auto* child = static_cast<ChildProcess*>(process);
    // Without a capture pipe, reading behaves like an output already at its end.
    if (child->output == -1) {
        *out_count = 0;
        return TARVEN_SERVICE_OK;
    }
    const ssize_t count = retry_interrupted([&] { return ::read(child->output, buffer, capacity); });
    if (count == -1) return status_of_last_error();
    *out_count = static_cast<std::size_t>(count);
    return TARVEN_SERVICE_OK;
}

std::int32_t proc_wait(void*, void* process, std::int32_t timeout_ms, std::int32_t* out_exited,
                       std::int32_t* out_exit_code) {
    auto* child = static_cast<ChildProcess*>(process);
    // A negative timeout waits without limit; zero checks once: the deadline is already reached
    // after the first WNOHANG call returns 0.
    const bool blocking = timeout_ms < 0;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(blocking ? 0 : timeout_ms);
    // Once reaped, the stored status answers every later wait without calling waitpid on a pid
    // that may now belong to another process.
    while (!child->reaped) {
        int status = 0;
        const pid_t result = ::waitpid(child->pid, &status, blocking ? 0 : WNOHANG);
        if (result == child->pid) {
            child->reaped = true;
            child->wait_status = status;
            break;
        }
        // An interrupted waitpid is simply repeated; with WNOHANG a result of 0 means the child is
        // still running.
        if (result == -1 && errno != EINTR) return status_of_last_error();
        if (blocking) continue;
        if (std::chrono::steady_clock::now() >= deadline) {
            *out_exited = 0;
            return TARVEN_SERVICE_OK;
        }
        // Polling step: a 12 ms timeout checks roughly every 5 ms until the deadline passes.
        sleep_ms(5);
    }
    *out_exited = 1;
    *out_exit_code = exit_code_of(child->wait_status);
    return TARVEN_SERVICE_OK;
}

std::int32_t proc_kill(void*, void* process, std::int32_t force) {
    const auto* child = static_cast<ChildProcess*>(process);
    // A reaped child's pid may already be reused, so no signal is sent.
    if (child->reaped) return TARVEN_SERVICE_OK;
    // ESRCH means the process is already gone, which counts as success; force picks SIGKILL over
    // SIGTERM.
    if (::kill(child->pid, force != 0 ? SIGKILL : SIGTERM) == -1 && errno != ESRCH) {
        return status_of_last_error();
    }
    return TARVEN_SERVICE_OK;
}

void proc_release(void*, void* process) {
    auto* child = static_cast<ChildProcess*>(process);
    close_if_open(child->output);
    if (!child->reaped) {
        // The child runs on; someone must still collect it so that it never
        // stays a zombie.
        const pid_t pid = child->pid;
        try {
            // std::thread's constructor can throw, which the catch below absorbs, so release never
            // throws.
            std::thread([pid] { retry_interrupted([&] { return ::waitpid(pid, nullptr, 0); }); })
                .detach();
        } catch (...) {
            // Without a thread the child is collected by nobody; nothing else
            // can be done here.
        }
    }
    delete child;
}

}  // namespace detail

tarven_process_service make_linux_process_service() noexcept {
    using namespace detail;
    return tarven_process_service{TARVEN_PROCESS_SERVICE_SIZE, nullptr, proc_spawn, proc_read,
                                  proc_wait, proc_kill, proc_release};
}

}  // namespace tarven::host
