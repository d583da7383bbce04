#include "qt/store/agent_config_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>

#include "qt/host/unique_fd.hpp"
#include "qt/host/bounded_file.hpp"

namespace tarven::qt {

AgentConfigRead readAgentConfig(const QString& folder) {
    // Read in place into a buffer of fixed size: a growing one would leave
    // stray copies of the token behind.
    AgentConfigRead config{host::detail::SecretBuffer(static_cast<std::size_t>(maxAgentConfigBytes) + 1), {}};
    std::size_t size = 0;
    const host::UniqueFd opened(folder.isEmpty() ? -1
                                           : ::open(QFile::encodeName(folder).constData(),
                                                    O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (opened && ::fstat(opened.get(), &info) == 0) {
        config.folderOwner = info.st_uid;
        if (host::read_regular_file_into(opened.get(), "tarven-agent.json", config.bytes.data(), config.bytes.size(),
                                         size) != host::BoundedRead::read)
            size = 0;
    }
    config.bytes.shrink_to(size);
    return config;
}

}  // namespace tarven::qt
