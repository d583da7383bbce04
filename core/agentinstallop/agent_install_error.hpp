#pragma once

// The server folder is not in a state for the agent flow that was asked for;
// nothing was changed. The message is the whole content.

#include <stdexcept>

namespace tarven::inst {

class AgentInstallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The new agent jar could not be put in place of the installed one (a
// running server may hold it); the installed jar is unchanged.
class FileInUseError : public AgentInstallError {
public:
    using AgentInstallError::AgentInstallError;
};

}  // namespace tarven::inst
