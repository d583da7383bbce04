// An open descriptor owned from the moment `open` returns it, so that no
// early return and no exception (an allocation that fails after a lock was
// taken, say) can leak it, or the lock it holds.
#pragma once

#include <unistd.h>

namespace tarven::host::detail {

class OwnedDescriptor {
public:
    explicit OwnedDescriptor(int descriptor) noexcept : descriptor_(descriptor) {}
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    ~OwnedDescriptor() {
        if (descriptor_ != -1) ::close(descriptor_);
    }

    bool valid() const noexcept { return descriptor_ != -1; }
    int get() const noexcept { return descriptor_; }
    // Hands the descriptor on; this object no longer closes it.
    int release() noexcept {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return descriptor;
    }

private:
    int descriptor_;
};

}  // namespace tarven::host::detail
