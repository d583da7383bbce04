#include "qt/store/agent_config_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "qt/host/unique_fd.hpp"
#include "qt/host/bounded_file.hpp"
#include "qt/host/unknown_owner.hpp"

namespace tarven::qt {
namespace {

constexpr const char* configName = "tarven-agent.json";

}  // namespace

AgentConfigRead readAgentConfig(const QString& folder) {
    // Read in place into a buffer of fixed size: a growing one would leave
    // stray copies of the token behind.
    AgentConfigRead config{host::detail::SecretBuffer(static_cast<std::size_t>(maxAgentConfigBytes) + 1), {}, false};
    std::size_t size = 0;
    const host::UniqueFd opened(folder.isEmpty() ? -1
                                           : ::open(QFile::encodeName(folder).constData(),
                                                    O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (opened && ::fstat(opened.get(), &info) == 0) {
        if (!host::is_unknown_owner(info.st_uid)) config.folderOwner = info.st_uid;
        struct stat file {};
        const host::BoundedRead read = host::read_regular_file_into(opened.get(), configName, config.bytes.data(),
                                                                    config.bytes.size(), size, &file);
        // The token is the user's to send only when the file is the user's
        // or the folder owner's, the one who runs the agent: anyone else's
        // file could name a listener of theirs. In a folder another user
        // owns, a file of the user's counts only with no other name: a hard
        // link there could be the user's private file under another name.
        const bool usersFolder = config.folderOwner && *config.folderOwner == ::geteuid();
        const bool usersFile = file.st_uid == ::geteuid() && (usersFolder || file.st_nlink == 1);
        const bool ownersFile = !host::is_unknown_owner(file.st_uid) &&
                                (usersFile || (config.folderOwner && file.st_uid == *config.folderOwner));
        if (read != host::BoundedRead::read || !ownersFile) size = 0;
        if (read == host::BoundedRead::read && !ownersFile) config.refused = true;
        // Only to say why nothing was read: the decision is the reader's.
        struct stat entry {};
        if (read == host::BoundedRead::not_opened &&
            ::fstatat(opened.get(), configName, &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(entry.st_mode))
            config.refused = true;
    }
    config.bytes.shrink_to(size);
    return config;
}

}  // namespace tarven::qt
