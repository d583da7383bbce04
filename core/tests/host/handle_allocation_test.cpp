// An open file or a held lock whose handle cannot be allocated must not stay
// open: the descriptor (and the lock on it) is let go at once.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "qt/host/linux_fs_service.hpp"
#include "support/temp_dir.hpp"

namespace {

// While set, the next allocation of exactly this many bytes fails.
thread_local std::size_t failing_size = 0;

}  // namespace

// Replaces the global allocator so that one allocation of a chosen size fails. failing_size is
// cleared before the throw, so only the first matching allocation fails. It is thread_local, so
// other threads are unaffected. A zero-byte request asks malloc for one byte, to get a unique
// non-null block.
void* operator new(std::size_t size) {
    if (failing_size != 0 && size == failing_size) {
        failing_size = 0;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
// Array allocations go through the same path, so they can take the chosen failure too.
void* operator new[](std::size_t size) { return ::operator new(size); }
// Every delete form frees with std::free to match the malloc above.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace tarven::host::detail {
namespace {

// Counts open descriptors by probing 0 to 1023 with F_GETFD. Any descriptor numbered higher is not
// seen.
int open_descriptor_count() {
    int count = 0;
    for (int descriptor = 0; descriptor < 1024; ++descriptor) count += ::fcntl(descriptor, F_GETFD) != -1 ? 1 : 0;
    return count;
}

TEST(HandleAllocation, ALockWhoseHandleCannotBeMadeIsLetGo) {
    const tarven::test::TempDir dir;
    const std::string path = dir / ".tarven-mods.lock";
    const int before = open_descriptor_count();
    void* handle = nullptr;

    // Only the allocation of the handle's size is made to fail, so the descriptor and lock are
    // already taken when it fails.
    failing_size = sizeof(FileHandle);
    EXPECT_NE(fs_lock(nullptr, path.data(), path.size(), &handle), TARVEN_SERVICE_OK);
    // Cleared again in case no allocation of that size happened, so later allocations are not
    // affected.
    failing_size = 0;

    EXPECT_EQ(handle, nullptr);
    // An unchanged count shows that the descriptor opened for the lock was closed.
    EXPECT_EQ(open_descriptor_count(), before);
    const int other = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_NE(other, -1);
    // flock locks belong to an open file description, so a new descriptor gets the exclusive lock
    // at once only if the failed call let its lock go.
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "the lock was kept";
    ::close(other);
}

TEST(HandleAllocation, AnOpenFileWhoseHandleCannotBeMadeIsClosed) {
    const tarven::test::TempDir dir;
    const std::string path = dir / "a.txt";
    const int before = open_descriptor_count();
    void* handle = nullptr;

    failing_size = sizeof(FileHandle);
    // The same check for an ordinary open: the descriptor must be closed and the handle must stay
    // null.
    EXPECT_NE(fs_open(nullptr, path.data(), path.size(), TARVEN_OPEN_WRITE, &handle), TARVEN_SERVICE_OK);
    failing_size = 0;

    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(open_descriptor_count(), before);
}

}  // namespace
}  // namespace tarven::host::detail
