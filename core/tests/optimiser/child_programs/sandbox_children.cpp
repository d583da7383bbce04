/*
 * Starts a fixed set of child processes for tests and tears them down. The constructor copies
 * /bin/sleep under several names, spawns each copy, adds the three-thread program and a child that
 * exits at once, then waits until all have settled. The destructor kills and reaps every pid
 * recorded in started_.
 */
#include "sandbox_children.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <stdexcept>

#include "proc_facts.hpp"

extern char** environ;

namespace tarven::test {

namespace {

void copy_sleep(const std::string& target) {
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    std::filesystem::copy_file("/bin/sleep", target, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(target, std::filesystem::perms::owner_all);
}

}  // namespace

// worker-a1 and worker-a2 map to files both named worker-a in two folders, so two running
// processes share one name.
std::string SandboxChildren::copy_path(std::string_view name) {
    if (name == "worker-a1") return "/tmp/kids/a/worker-a";
    if (name == "worker-a2") return "/tmp/kids/b/worker-a";
    return "/tmp/kids/" + std::string(name);
}

SandboxChildren::SandboxChildren() {
    for (const char* name : {"worker-a1", "worker-a2", "worker-b", "worker-c", "gnome-shell"}) {
        copy_sleep(copy_path(name));
    }
    worker_a1 = start({copy_path("worker-a1"), "600"});
    worker_a2 = start({copy_path("worker-a2"), "600"});
    worker_b = start({copy_path("worker-b"), "600"});
    // chrt starts in the batch class and then runs the copy, so worker_c keeps chrt's pid.
    worker_c = start({"/usr/bin/chrt", "--batch", "0", copy_path("worker-c"), "600"});
    shell = start({copy_path("gnome-shell"), "600"});
    threads = start({TARVEN_THREADS_CHILD});
    zombie = ::fork();
    // The child exits at once and is not reaped until the destructor, so it stays a zombie;
    // recording it in started_ gets it reaped then.
    if (zombie == 0) ::_exit(0);
    started_.push_back(zombie);

    // Settled means every running child sleeps, the zombie shows 'Z', the threads child has
    // classes {0, 3, 5} and worker_c's executable is no longer chrt; a timeout throws.
    const bool ready = wait_until([&] {
        for (pid_t pid : running()) {
            if (process_state(pid) != 'S') return false;
        }
        // chrt has become worker-c, and the threads have moved themselves.
        std::error_code error;
        const auto worker_c_exe = std::filesystem::read_symlink("/proc/" + std::to_string(worker_c) + "/exe", error);
        const bool classes_set = thread_classes(threads) == std::vector<int>{0, 3, 5};
        return process_state(zombie) == 'Z' && classes_set && !error && !worker_c_exe.string().ends_with("chrt");
    });
    if (!ready) throw std::runtime_error("the sandbox children did not settle");
}

SandboxChildren::~SandboxChildren() {
    // Every recorded child, the zombie included, is killed and then reaped, so none outlives the
    // test.
    for (pid_t pid : started_) ::kill(pid, SIGKILL);
    for (pid_t pid : started_) ::waitpid(pid, nullptr, 0);
}

std::vector<pid_t> SandboxChildren::running() const {
    return {worker_a1, worker_a2, worker_b, worker_c, shell, threads};
}

pid_t SandboxChildren::start(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does no PATH search, so args[0] must be a full path; argv points into the
    // strings of args, which outlive the call.
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("could not start " + args[0]);
    }
    started_.push_back(pid);
    return pid;
}

}  // namespace tarven::test
