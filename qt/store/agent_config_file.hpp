// The server agent's configuration file in the folder the user chose. Its
// bytes hold the agent's token, so they live only in a buffer that is wiped
// when it goes away.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

#include <QString>

#include "qt/host/secret_buffer.hpp"

namespace tarven::qt {

// The largest configuration file that is read.
inline constexpr std::int64_t maxAgentConfigBytes = 65536;

struct AgentConfigRead {
    // The file's whole content, or empty.
    host::detail::SecretBuffer bytes;
    // The owner of the folder the bytes came from: the agent may run as that
    // user. No value when the folder could not be opened or its owner is
    // one a sandbox hides.
    std::optional<uid_t> folderOwner;
    // A tarven-agent.json is there but was not read: it is a link, or it
    // belongs to neither the user nor the folder's owner.
    bool refused = false;
};

// The whole of `<folder>/tarven-agent.json` when it is a regular file of at
// most maxAgentConfigBytes owned by the user or by the folder's owner;
// anything else (no folder, no file, a link, another user's file, a FIFO, a
// folder, a larger file, a failed read) gives empty bytes. The folder is
// opened once, and its owner and the file with its owner are taken from that
// one descriptor, so they cannot come from two different folders. Never
// blocks.
AgentConfigRead readAgentConfig(const QString& folder);

}  // namespace tarven::qt
