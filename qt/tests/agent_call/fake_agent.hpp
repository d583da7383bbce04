// The stand-in agent (fake_agent.py) in a child process, with its own
// folder, answer script and request log.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarven::test {

struct AgentRequestLog {
    std::string method;
    std::string path;
    std::vector<std::string> header_names;
    bool bearer_ok = false;
    std::string body;
};

class FakeAgent {
public:
    // Run by this process's user, or by the user `run_as` (the caller must be
    // root), who then also owns the agent's folder; such an agent cannot
    // rewrite a script of several steps, so give it one step at most.
    explicit FakeAgent(std::string token, std::optional<uid_t> run_as = std::nullopt);
    ~FakeAgent();
    FakeAgent(const FakeAgent&) = delete;
    FakeAgent& operator=(const FakeAgent&) = delete;

    bool started() const { return port_ != 0; }
    int port() const { return port_; }
    // tarven-agent.json for this agent with `token` (the agent's own by default).
    std::string config(std::string_view token = {}) const;
    // The next answers: a JSON list of script steps (see fake_agent.py).
    void script(std::string_view json_list) const;
    std::vector<AgentRequestLog> requests() const;
    // The log file's bytes as written.
    std::string raw_log() const;
    // The agent's own folder (its script and request log).
    const std::string& folder() const { return folder_; }

private:
    std::string token_;
    std::string folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace tarven::test
