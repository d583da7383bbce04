/*
 * Starts fake_agent.py in a forked child, optionally as another user, inside a fresh temporary
 * folder, and reads the port the child prints. After that, the test talks to the agent only
 * through that folder: script writes the answers there, and requests parses the tab-separated log
 * the agent writes. The destructor kills the child and removes the folder.
 */
#include "fake_agent.hpp"

#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarven::test {
namespace {

// getline drops a trailing empty field, so one is added back. For example, "a,b," gives a, b and
// "", and an empty line gives no fields.
std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(line);
    while (std::getline(stream, field, separator)) fields.push_back(field);
    if (!line.empty() && line.back() == separator) fields.emplace_back();
    return fields;
}

// Decodes pairs of hex digits; a lone final digit is ignored.
std::string from_hex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

}  // namespace

// Each failing step returns early with port_ still 0, so started() reports false.
FakeAgent::FakeAgent(std::string token, std::optional<uid_t> run_as) : token_(std::move(token)) {
    char pattern[] = "/tmp/tarven-agent-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    // The other user owns the folder, so the child can still write its log there after dropping
    // root.
    if (run_as && ::chown(folder_.c_str(), *run_as, *run_as) != 0) return;
    int out[2];
    if (::pipe(out) != 0) return;
    const std::string script = std::string(TARVEN_TEST_SOURCE_DIR) + "/fake_agent.py";
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        // Groups are dropped before the uid, because root's right to change them is gone once
        // setresuid succeeds. Exit 126 means dropping failed and 127 means exec failed; in both
        // cases no port line reaches the pipe.
        if (run_as && (::setgroups(0, nullptr) != 0 || ::setresgid(*run_as, *run_as, *run_as) != 0 ||
                       ::setresuid(*run_as, *run_as, *run_as) != 0))
            ::_exit(126);
        ::execl("/usr/bin/python3", "python3", script.c_str(), folder_.c_str(), token_.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    FILE* from_agent = ::fdopen(out[0], "r");
    // Blocks until the child writes "port N" or its end of the pipe closes; anything else leaves
    // port_ at 0.
    if (from_agent != nullptr && std::fscanf(from_agent, "port %d", &port_) != 1) port_ = 0;
    if (from_agent != nullptr) std::fclose(from_agent);
}

FakeAgent::~FakeAgent() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

// An empty `token` means the agent's own token.
std::string FakeAgent::config(std::string_view token) const {
    return "{\"listenPort\":" + std::to_string(port_) + ",\"token\":\"" +
           std::string(token.empty() ? std::string_view(token_) : token) + "\"}";
}

void FakeAgent::script(std::string_view json_list) const {
    const std::string temporary = folder_ + "/script.tmp";
    // The script is written to a temporary file and renamed within the folder, so the agent never
    // reads a half-written script.
    std::ofstream(temporary) << json_list;
    std::filesystem::rename(temporary, folder_ + "/script.json");
}

std::string FakeAgent::raw_log() const {
    std::ifstream log(folder_ + "/requests.log", std::ios::binary);
    std::ostringstream text;
    text << log.rdbuf();
    return text.str();
}

std::vector<AgentRequestLog> FakeAgent::requests() const {
    std::vector<AgentRequestLog> requests;
    std::istringstream log(raw_log());
    for (std::string line; std::getline(log, line);) {
        const std::vector<std::string> fields = split(line, '\t');
        // Lines without exactly five fields are skipped. The fields are the method, the path,
        // comma-separated header names, "1" for a valid bearer, and the body in hex.
        if (fields.size() != 5) continue;
        requests.push_back({fields[0], fields[1], split(fields[2], ','), fields[3] == "1",
                            from_hex(fields[4])});
    }
    return requests;
}

}  // namespace tarven::test
