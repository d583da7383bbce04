// Reading and writing the versioned records that cross the C interface. Each
// begins with `uint32_t struct_size`, the bytes the caller's record really
// has; the core never touches a byte beyond it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace tarven {

// Copies a caller's parameter record into `copy`: a zeroed record of the
// core's own size filled with the smaller of both sizes, its `struct_size`
// then set to the core's size. Fields that an older caller does not have read
// as zero, so they take their defaults; a newer caller's extra bytes are
// ignored. Returns false, leaving `copy` zeroed, for a null record or one
// whose `struct_size` is below 4: the entry point then refuses with
// "params is required".
template <class Record>
bool copy_params(const Record* caller, Record& copy) noexcept {
    static_assert(std::is_trivially_copyable_v<Record>);
    copy = Record{};
    if (caller == nullptr || caller->struct_size < sizeof(std::uint32_t)) return false;
    const std::size_t size = std::min<std::size_t>(caller->struct_size, sizeof(Record));
    std::memcpy(static_cast<void*>(&copy), caller, size);
    copy.struct_size = sizeof(Record);
    return true;
}

// Writes an output record back: `mine` (which the core filled starting from a
// zeroed record) goes into the caller's record up to the smaller of both
// sizes, the size field included, so the caller's `struct_size` afterwards
// holds the core's own size. The caller's size must be at least 4: entry
// points refuse smaller records before they get here.
template <class Record>
void write_out_record(Record mine, Record* caller) noexcept {
    static_assert(std::is_trivially_copyable_v<Record>);
    const std::size_t size = std::min<std::size_t>(caller->struct_size, sizeof(Record));
    mine.struct_size = sizeof(Record);
    std::memcpy(static_cast<void*>(caller), &mine, size);
}

}  // namespace tarven
