// The system's memory figures from /proc/meminfo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarven {

struct MemoryInfo {
    // "MemAvailable:" × 1024; absent when the line is missing or unreadable.
    std::optional<std::uint64_t> available;
    // "MemTotal:" × 1024; absent likewise.
    std::optional<std::uint64_t> total;
};

MemoryInfo read_memory_info();

// The same from another file: for tests only.
MemoryInfo read_memory_info_from(const std::string& path);

}  // namespace tarven
