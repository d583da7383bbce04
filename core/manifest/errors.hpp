// The two failures of manifest reading. Both carry a finished English
// sentence as their message.
#pragma once

#include <stdexcept>

namespace tarven {

// A member of the manifest is missing or malformed. Inside an essential block
// it refuses the whole manifest; inside an optional block the reader turns it
// into a warning and drops that block.
class ManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A present value breaks a rule of an optional block. The manifest reader
// always catches it and drops the block with a warning.
class RuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarven
