// The refusal of every release-notes function: a finished sentence for the
// user, nothing more.
#pragma once

#include <stdexcept>

namespace tarven::changelog {

class ChangelogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~ChangelogError() override;
};

}  // namespace tarven::changelog
