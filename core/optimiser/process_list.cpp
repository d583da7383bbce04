/*
 * Builds ProcessInfo entries by scanning a proc folder: each entry whose name parses as a positive
 * number and whose folder belongs to the real uid is read for its exe link, comm name, resident
 * size and start time. The application key and protection flag come from the process rules applied
 * to that path and name. Unreadable parts stay empty or absent instead of dropping the process.
 */
#include "optimiser/process_list.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "optimiser/process_rules.hpp"

namespace tarven {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const noexcept { ::closedir(dir); }
};

std::string read_link(const std::string& path) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t got = ::readlink(path.c_str(), target.data(), target.size());
        if (got < 0) return {};
        // readlink writes no terminator and truncates silently, so a result that fills the buffer
        // may be cut: the buffer doubles, 256 to 512, and the read repeats.
        if (static_cast<std::size_t>(got) < target.size()) {
            target.resize(static_cast<std::size_t>(got));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

std::optional<std::uint64_t> resident_bytes(const std::string& statm_path, long page_size) {
    std::ifstream in(statm_path);
    std::uint64_t total = 0;
    std::uint64_t resident = 0;
    in >> total >> resident;
    // Pages to bytes: 300 resident pages of 4096 bytes give 1228800; a failed read or zero counts
    // as absent.
    if (!in || resident == 0) return std::nullopt;
    return resident * static_cast<std::uint64_t>(page_size);
}

}  // namespace

std::string listed_app_key(std::string_view path) {
    std::string key = app_key_of_path(path);
    // Without a known app folder the last path component is the key: /usr/bin/foo gives foo.
    if (!key.empty() || path.empty()) return key;
    const std::size_t separator = path.find_last_of("/\\");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::vector<ProcessInfo> list_user_processes_in(const std::string& proc_root) {
    const std::int64_t own_pid = ::getpid();
    const uid_t uid = ::getuid();
    const long page_size = ::sysconf(_SC_PAGESIZE);
    std::vector<ProcessInfo> processes;
    if (uid == 0) return processes;

    std::unique_ptr<DIR, DirCloser> dir(::opendir(proc_root.c_str()));
    if (!dir) return processes;
    while (const dirent* entry = ::readdir(dir.get())) {
        const long long pid = std::strtoll(entry->d_name, nullptr, 10);
        if (pid < 1) continue;
        const std::string folder = proc_root + "/" + entry->d_name;
        struct stat status {};
        // An entry that vanished since readdir fails stat here and is skipped.
        if (::stat(folder.c_str(), &status) != 0 || status.st_uid != uid) continue;

        ProcessInfo info;
        info.pid = pid;
        info.path = read_link(folder + "/exe");
        info.name = read_first_line(folder + "/comm").value_or(std::string());
        info.rss = resident_bytes(folder + "/statm", page_size);
        info.app = listed_app_key(info.path);
        // An empty path from an unreadable exe link makes the process protected.
        info.is_protected = is_protected_process(info.pid, own_pid, info.name, info.path);
        info.start_time = read_start_time_at(folder);
        processes.push_back(std::move(info));
    }
    return processes;
}

std::vector<ProcessInfo> list_user_processes() { return list_user_processes_in("/proc"); }

}  // namespace tarven
