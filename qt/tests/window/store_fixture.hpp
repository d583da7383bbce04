// A believable store for pictures of the window: the Discover line-up, a
// chosen folder, brand rows in every state, release notes and an arcade over
// a small catalogue.
#pragma once

#include "stand_in_store.hpp"

namespace tarven::qt::test {

void fillWithFixture(StandInStore& store);

}  // namespace tarven::qt::test
