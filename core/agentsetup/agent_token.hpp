#pragma once

// The agent's access token: 36 random bytes in URL-safe Base64 without
// padding, so always 48 characters of A-Z, a-z, 0-9, '-' and '_'. It is
// written only into the agent's configuration file.

#include <string>

#include "agentsetup/random_source.hpp"

namespace tarven::inst {

inline constexpr std::size_t kAgentTokenBytes = 36;

// A new token from `random`; what `random` throws passes on.
std::string make_agent_token(const RandomSource& random);

}  // namespace tarven::inst
