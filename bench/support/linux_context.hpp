// A core context for benchmarks that touch real files.
#pragma once

#include <tarven/tarven.h>

namespace tarven::bench {

// A context over the Linux file service and nothing else, freed with the
// object.
class LinuxContext {
public:
    // Throws std::runtime_error with the core's message when it refuses.
    LinuxContext();
    ~LinuxContext();
    LinuxContext(const LinuxContext&) = delete;
    LinuxContext& operator=(const LinuxContext&) = delete;

    tarven_context* get() const noexcept { return context_; }

private:
    tarven_context* context_ = nullptr;
};

}  // namespace tarven::bench
