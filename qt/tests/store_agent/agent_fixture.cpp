/*
 * Creates numbered scratch folders for the agent tests, one holding a tarven-agent.json and one
 * left empty, and finds a loopback port that was free when checked and is closed again.
 */
#include "agent_fixture.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

namespace tarven::test {

QString AgentSide::agentFolder(const std::string& config) {
    // One counter serves both kinds of folder, so names never repeat: agentFolder and then
    // emptyFolder give agent-1 and empty-2.
    const std::string name = "agent-" + std::to_string(++folders_);
    scratch_.write(name + "/tarven-agent.json", config.empty() ? agent_.config() : config);
    return QString::fromStdString(scratch_ / name);
}

QString AgentSide::emptyFolder() {
    const std::string name = "empty-" + std::to_string(++folders_);
    std::filesystem::create_directories(scratch_ / name);
    return QString::fromStdString(scratch_ / name);
}

int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // sin_port stays 0 from the value-initialisation, so bind picks any free port; if bind or
    // getsockname fails, 0 is returned.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

}  // namespace tarven::test
