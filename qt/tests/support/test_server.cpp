/*
 * Starts the Python test server as a child process over a fresh temporary folder and reads its two
 * ports from the first line it prints. The two sides share only that folder: files/ holds served
 * content, delays is appended to by set_delay, and requests.log is read again from the start on
 * every requests() call. started() is false when any start step fails, because the HTTPS port then
 * stays zero.
 */
#include "test_server.hpp"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarven::test {
namespace {

// The unsigned char cast keeps bytes above 127 out of tolower's negative range; texts of different
// lengths never match.
bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// getline yields no trailing empty field, so "a\tb\t" gives two fields, while "a\t\tb" gives three
// with an empty middle one.
std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(line);
    while (std::getline(stream, field, separator)) fields.push_back(field);
    return fields;
}

// Runs before fork, so the child inherits the changed environment; both spellings are set and
// overwritten.
void clear_proxies() {
    ::setenv("NO_PROXY", "127.0.0.1,localhost,::1", 1);
    ::setenv("no_proxy", "127.0.0.1,localhost,::1", 1);
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
        ::unsetenv(name);
    }
}

}  // namespace

// Scans in logged order, so with duplicate names the first wins; a missing header gives an empty
// string.
std::string LoggedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (same_ignoring_case(key, name)) return value;
    }
    return {};
}

TestServer::TestServer() {
    clear_proxies();
    char pattern[] = "/tmp/tarven-server-XXXXXX";
    // On failure folder_ stays empty and pid_ stays -1, so the destructor does nothing.
    if (::mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    std::filesystem::create_directory(folder_ + "/files");
    int out[2];
    if (::pipe(out) != 0) return;
    const std::string script = TARVEN_TEST_SERVER_SCRIPT;
    pid_ = ::fork();
    // In the child, stdout becomes the pipe's write end; execl returns only on failure, and
    // _exit(127) skips the copied process's destructors.
    if (pid_ == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        ::execl("/usr/bin/python3", "python3", script.c_str(), folder_.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // The parent closed its write end first, so a child that dies silently gives end of file
    // instead of a blocked fscanf.
    FILE* from_server = ::fdopen(out[0], "r");
    // Both numbers must match, as in "ports 4433 8080"; a partial match zeroes https_port_.
    if (from_server != nullptr &&
        std::fscanf(from_server, "ports %d %d", &https_port_, &http_port_) != 2) {
        https_port_ = 0;
    }
    if (from_server != nullptr) std::fclose(from_server);
}

// waitpid reaps the killed child, and only then is the folder removed, so the server can no longer
// write to it.
TestServer::~TestServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

std::string TestServer::https(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(https_port_) + std::string(path);
}

std::string TestServer::http(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(http_port_) + std::string(path);
}

std::string TestServer::file(std::string_view name) const { return folder_ + "/files/" + std::string(name); }

std::string TestServer::add_file(std::string_view name, std::string_view content) const {
    const std::string path = file(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    return path;
}

void TestServer::set_delay(std::string_view path, int milliseconds) const {
    std::ofstream(folder_ + "/delays", std::ios::app) << path << ' ' << milliseconds << '\n';
}

// Field 0 is the method, 1 the path, 2 the body length, and each later field is one "Name: value"
// header; shorter lines and header fields without ": " are skipped. stol throws if the length is
// not a number.
std::vector<LoggedRequest> TestServer::requests() const {
    std::vector<LoggedRequest> requests;
    std::ifstream log(folder_ + "/requests.log");
    std::string line;
    while (std::getline(log, line)) {
        const std::vector<std::string> fields = split(line, '\t');
        if (fields.size() < 3) continue;
        LoggedRequest request{fields[0], fields[1], {}, std::stol(fields[2])};
        for (std::size_t i = 3; i < fields.size(); ++i) {
            const std::size_t colon = fields[i].find(": ");
            if (colon == std::string::npos) continue;
            request.headers.emplace_back(fields[i].substr(0, colon), fields[i].substr(colon + 2));
        }
        requests.push_back(std::move(request));
    }
    return requests;
}

int TestServer::requestsFor(std::string_view path) const {
    int count = 0;
    for (const LoggedRequest& request : requests()) count += request.path == path ? 1 : 0;
    return count;
}

}  // namespace tarven::test
