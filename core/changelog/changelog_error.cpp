#include "changelog/changelog_error.hpp"

namespace tarven::changelog {

// Defined here so that the class's type information lives in one place.
ChangelogError::~ChangelogError() = default;

}  // namespace tarven::changelog
