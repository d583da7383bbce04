// Whose programs may receive a credential over plain http on this computer
// (peer_check.hpp checks it before a request is sent).
#pragma once

#include <sys/types.h>

#include <optional>

namespace tarven::host {

// This process's user and root always, and `also_trusted` when set (the
// owner of the server agent's folder, who may run the agent).
struct TrustedPeers {
    std::optional<uid_t> also_trusted;
};

}  // namespace tarven::host
