// The server agent's configuration file in the folder the user chose. Its
// bytes hold the agent's token, so they live only in a buffer that is wiped
// when it goes away.
#pragma once

#include <cstdint>

#include <QString>

#include "host/secret_buffer.hpp"

namespace tarven::qt {

// The largest configuration file that is read.
inline constexpr std::int64_t maxAgentConfigBytes = 65536;

// The whole of `<folder>/tarven-agent.json` when it is a regular file of at
// most maxAgentConfigBytes; anything else (no folder, no file, a FIFO, a
// folder, a larger file, a failed read) gives an empty buffer. Never blocks.
host::detail::SecretBuffer readAgentConfig(const QString& folder);

}  // namespace tarven::qt
