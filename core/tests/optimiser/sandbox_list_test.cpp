// The process list and its report against /proc, read directly, with only
// the sandbox's children around.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <tarven/tarven.h>

#include "optimiser/process_list.hpp"
#include "proc_facts.hpp"
#include "sandbox_children.hpp"
#include "support/sandbox.hpp"

namespace {

using tarven::ProcessInfo;
using tarven::test::SandboxChildren;

// Returns an empty string when the file is missing.
std::string first_line(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The second statm field counts resident pages; multiplying by the page size gives the bytes the
// list reports as rss.
std::uint64_t resident_bytes(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/statm");
    std::uint64_t total = 0;
    std::uint64_t resident = 0;
    in >> total >> resident;
    return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// The script sits inside single quotes, so it must contain none. An empty string comes back if
// python cannot be started.
std::string run_python(const std::string& script, const std::string& argument) {
    const std::string command = "/usr/bin/python3 -c '" + script + "' " + argument;
    FILE* python = ::popen(command.c_str(), "r");
    std::string output;
    char chunk[4096];
    size_t got = 0;
    while (python != nullptr && (got = std::fread(chunk, 1, sizeof chunk, python)) > 0) output.append(chunk, got);
    if (python != nullptr) ::pclose(python);
    return output;
}

TEST(SandboxList, EachChildOnceAsProcShowsIt) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    // Each pid must appear at most once; emplace returning false marks a duplicate.
    const auto processes = tarven::list_user_processes();
    std::map<std::int64_t, const ProcessInfo*> by_pid;
    for (const ProcessInfo& info : processes) {
        EXPECT_TRUE(by_pid.emplace(info.pid, &info).second) << "listed twice: " << info.pid;
    }
    // The two worker-a processes share one key. The threads child has no application folder, so it
    // gets its executable's name.
    const std::map<pid_t, std::string> keys = {
        {kids.worker_a1, "worker-a"}, {kids.worker_a2, "worker-a"}, {kids.worker_b, "worker-b"},
        {kids.worker_c, "worker-c"},  {kids.shell, "gnome-shell"},  {kids.threads, "tarven_optimiser_threads_child"}};
    for (const auto& [pid, key] : keys) {
        ASSERT_TRUE(by_pid.contains(pid)) << key;
        const ProcessInfo& info = *by_pid[pid];
        const std::string folder = "/proc/" + std::to_string(pid);
        // name comes from comm, path from the exe link, and rss from statm. Only the shell, by its
        // name, is protected among these children.
        EXPECT_EQ(info.name, first_line(folder + "/comm"));
        EXPECT_EQ(info.path, std::filesystem::read_symlink(folder + "/exe").string());
        EXPECT_EQ(info.rss, resident_bytes(pid));
        EXPECT_EQ(info.app, key);
        EXPECT_EQ(info.is_protected, pid == kids.shell) << key;
    }
    // The test process, init and the zombie are listed but protected. The zombie's exe link cannot
    // be read, so its path is empty.
    for (const std::int64_t pid : {std::int64_t{::getpid()}, std::int64_t{1}, std::int64_t{kids.zombie}}) {
        ASSERT_TRUE(by_pid.contains(pid)) << pid;
        EXPECT_TRUE(by_pid[pid]->is_protected) << pid;
    }
    EXPECT_EQ(by_pid[kids.zombie]->path, "");
    // A process of another user must not be listed at all.
    if (const auto other = tarven::test::other_user_process()) {
        EXPECT_EQ(tarven::test::process_state(*other), 'S');
        EXPECT_FALSE(by_pid.contains(*other));
    }
}

TEST(SandboxList, ReportKeepsItsMemberOrder) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    tarven_buffer out{nullptr, 0};
    ASSERT_EQ(tarven_sys_process_list_json(&out, nullptr), TARVEN_OK);
    const std::string report(out.data, out.length);
    tarven_buffer_free(&out);
    // Any byte at or above 0x80 would mean unescaped text in the report.
    for (unsigned char c : report) ASSERT_LT(c, 0x80) << report;
    const std::string file = "/tmp/report.json";
    std::ofstream(file) << report;

    const std::string script =
        "import json, sys\n"
        "d = json.load(open(sys.argv[1]), object_pairs_hook=list)\n"
        "print(\",\".join(k for k, _ in d))\n"
        "for p in dict(d)[\"processes\"]:\n"
        "    q = dict(p)\n"
        "    stat = open(\"/proc/%d/stat\" % q[\"pid\"]).read().rsplit(\")\", 1)[1].split()\n"
        "    print(\",\".join(k for k, _ in p), q[\"start\"] == int(stat[19]), q[\"pid\"])\n";
    std::istringstream lines(run_python(script, file));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "processes,front,focus,paused") << report;
    std::set<pid_t> reported;
    while (std::getline(lines, line)) {
        // The start time is the kernel's, as Python reads it.
        const std::string members = "pid,name,path,rss,app,start True ";
        // Each process line must give the members in this order with a start equal to the
        // kernel's, followed by the pid.
        ASSERT_TRUE(line.starts_with(members)) << line;
        reported.insert(std::stoi(line.substr(members.size())));
    }
    // Only unprotected children appear; the shell, the test process, init and the zombie are left
    // out.
    const std::set<pid_t> expected = {kids.worker_a1, kids.worker_a2, kids.worker_b, kids.worker_c, kids.threads};
    EXPECT_EQ(reported, expected) << report;
    EXPECT_TRUE(report.ends_with(R"(],"front":null,"focus":null,"paused":[]})")) << report;
}

}  // namespace
