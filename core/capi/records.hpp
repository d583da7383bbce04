// Reading and writing the versioned records that cross the C interface. Each
// begins with `uint32_t struct_size`, the bytes the caller's record really
// has; the core never touches a byte beyond it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace tarven {

// The widest member a record has: pointers and 64-bit counts. Every member
// is aligned to its own width, so a member that a caller's size reaches only
// in part lies wholly inside the last incomplete unit of this many bytes.
inline constexpr std::size_t record_member_unit = 8;

// Copies a caller's record into `copy`: a zeroed record of the core's own
// size filled with the smaller of both sizes, rounded down to whole units, its
// `struct_size` then set to the core's size. Fields that an older caller does
// not have read as zero, so they take their defaults, and so does a member
// the caller's size cuts through (half a pointer is no pointer); a newer
// caller's extra bytes are ignored. Every real record's size is a whole
// number of units, so a caller's own fields are never lost.
template <class Record>
void copy_record(const Record& caller, Record& copy) noexcept {
    static_assert(std::is_trivially_copyable_v<Record>);
    static_assert(alignof(Record) <= record_member_unit);
    copy = Record{};
    std::size_t size = std::min<std::size_t>(caller.struct_size, sizeof(Record));
    size -= size % record_member_unit;
    std::memcpy(static_cast<void*>(&copy), &caller, size);
    copy.struct_size = sizeof(Record);
}

// Copies a caller's parameter record as `copy_record` does. Returns false,
// leaving `copy` zeroed, for a null record or one whose `struct_size` is
// below 4: the entry point then refuses with "params is required".
template <class Record>
bool copy_params(const Record* caller, Record& copy) noexcept {
    copy = Record{};
    if (caller == nullptr || caller->struct_size < sizeof(std::uint32_t)) return false;
    copy_record(*caller, copy);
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
