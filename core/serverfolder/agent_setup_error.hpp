#pragma once

// The error of setting the agent up in a server folder: the folder holds
// something the set-up cannot work with. The message is the whole content.

#include <stdexcept>

namespace tarven::inst {

class AgentSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarven::inst
