#include "optimiser/memory_info.hpp"

#include <fstream>
#include <limits>

namespace tarven {

MemoryInfo read_memory_info_from(const std::string& path) {
    MemoryInfo info;
    std::ifstream in(path);
    std::string word;
    std::uint64_t kibibytes = 0;
    // Word, number, then the rest of the line (the unit is not looked at);
    // a later line with the same word wins.
    while (in >> word >> kibibytes) {
        if (word == "MemTotal:") {
            info.total = kibibytes * 1024;
        } else if (word == "MemAvailable:") {
            info.available = kibibytes * 1024;
        }
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return info;
}

MemoryInfo read_memory_info() { return read_memory_info_from("/proc/meminfo"); }

}  // namespace tarven
