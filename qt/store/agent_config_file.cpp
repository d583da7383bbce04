#include "store/agent_config_file.hpp"

#include <QDir>

#include "store/regular_file.hpp"

namespace tarven::qt {

host::detail::SecretBuffer readAgentConfig(const QString& folder) {
    // Read in place into a buffer of fixed size: a growing one would leave
    // stray copies of the token behind.
    host::detail::SecretBuffer config(static_cast<std::size_t>(maxAgentConfigBytes) + 1);
    std::size_t size = 0;
    if (folder.isEmpty() ||
        readRegularFileInto(QDir(folder).filePath(QStringLiteral("tarven-agent.json")), config.data(), config.size(),
                            size) != RegularFileRead::Status::Read)
        size = 0;
    config.shrink_to(size);
    return config;
}

}  // namespace tarven::qt
