// Replaces the global operator new and delete of the test program. Kept in a
// file of its own, apart from any code that allocates, so that the compiler
// sees no new and delete pair to inline across.

#include "allocation_limit.hpp"

#include <cstdlib>
#include <new>

namespace {

long allocations_left = -1;

}  // namespace

namespace tarven::editjson::testing {

void limit_allocations(long count) {
    allocations_left = count;
}

}  // namespace tarven::editjson::testing

void* operator new(std::size_t size) {
    if (allocations_left == 0) {
        throw std::bad_alloc();
    }
    if (allocations_left > 0) {
        --allocations_left;
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
