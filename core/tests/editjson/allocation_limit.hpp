#pragma once
// A limit on the test program's allocations through operator new, so that a
// test can make the n-th allocation of one call fail.

namespace tarven::editjson::testing {

// Allows `count` more allocations, after which every one throws
// std::bad_alloc; a negative count lifts the limit.
void limit_allocations(long count);

}  // namespace tarven::editjson::testing
