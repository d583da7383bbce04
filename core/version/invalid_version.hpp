// The error raised for a version text that is absent, blank or not a list of
// numbers; its message is a finished sentence that names the text at fault.
#pragma once

#include <stdexcept>

namespace tarven {

class InvalidVersion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarven
