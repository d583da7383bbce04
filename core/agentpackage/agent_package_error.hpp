#pragma once

// A downloaded agent package that is not the one the update manifest
// describes, or that cannot be used. The message is the whole content.

#include <stdexcept>

namespace tarven::inst {

class AgentPackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarven::inst
