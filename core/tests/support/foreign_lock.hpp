// util-linux flock(1) holding a lock file from another process, the way a
// second copy of the program would.
#pragma once

#include <sys/types.h>

#include <string>

namespace tarven::test {

class ForeignLockHolder {
public:
    // Returns once the other process holds the lock.
    explicit ForeignLockHolder(const std::string& lock_file);
    ForeignLockHolder(const ForeignLockHolder&) = delete;
    ForeignLockHolder& operator=(const ForeignLockHolder&) = delete;
    ~ForeignLockHolder() { release(); }

    // Ends the other process and with it its hold on the lock.
    void release();

private:
    pid_t pid_ = -1;
};

}  // namespace tarven::test
