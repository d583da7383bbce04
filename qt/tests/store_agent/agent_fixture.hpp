// What the agent tests share: a stand-in agent per test with its token, an
// agent folder whose tarven-agent.json speaks for it, and a port on which
// nothing listens.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <QString>

#include "qt/tests/agent_call/fake_agent.hpp"
#include "core/tests/support/temp_dir.hpp"

namespace tarven::test {

inline constexpr std::string_view agentToken = "tok-Wm47-keep-out-of-sight";

class AgentSide {
public:
    AgentSide() : agent_(std::string(agentToken)) {}

    FakeAgent& agent() { return agent_; }
    // A new folder below the scratch folder holding `config` as its
    // tarven-agent.json; the agent's own configuration by default.
    QString agentFolder(const std::string& config = {});
    // A folder below the scratch folder without tarven-agent.json.
    QString emptyFolder();
    const TempDir& scratch() const { return scratch_; }

private:
    FakeAgent agent_;
    TempDir scratch_;
    int folders_ = 0;
};

// A loopback port on which nothing listens (just bound and closed again).
int closedPort();

}  // namespace tarven::test
