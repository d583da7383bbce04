// The reader's stack of children of the containers still open. The children
// of the innermost one sit on top; its closing bracket moves them, bit by bit,
// into one block of exactly their number. When they fill the whole stack and
// are many (a big top-level array), the stack's own buffer becomes that block,
// shrunk in place, so the largest container is never held twice.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <utility>

#include "json/json_value.hpp"

namespace tarven::json_detail {

template <typename Item>
class ChildStack {
public:
    ChildStack() = default;
    ChildStack(const ChildStack&) = delete;
    ChildStack& operator=(const ChildStack&) = delete;
    ~ChildStack() {
        for (Item& item : items()) item.~Item();
        std::free(buffer_);
    }

    std::size_t size() const { return size_; }
    std::span<Item> items() { return {data(), size_}; }

    void push(Item&& item) {
        if (size_ == capacity_) grow();
        ::new (data() + size_) Item(std::move(item));
        ++size_;
    }

    void pop() {
        --size_;
        data()[size_].~Item();
    }

    // The block of the items from `base` up, which leave the stack; nullptr
    // when there are none.
    BlockHeader* take_block(std::size_t base) {
        const std::size_t count = size_ - base;
        if (count == 0) return nullptr;
        if (base == 0 && count * sizeof(Item) >= kAdoptBytes) {
            auto* const block = static_cast<BlockHeader*>(reallocate_bytes(buffer_, bytes_for(count)));
            *block = BlockHeader{count, count};
            buffer_ = nullptr;
            size_ = 0;
            capacity_ = 0;
            return block;
        }
        auto* const block = ::new (allocate_bytes(bytes_for(count))) BlockHeader{count, count};
        std::memcpy(static_cast<void*>(block + 1), static_cast<const void*>(data() + base), count * sizeof(Item));
        size_ = base;
        return block;
    }

private:
    // Below this the stack keeps its buffer for the containers still to come.
    static constexpr std::size_t kAdoptBytes = 64 * 1024;

    static std::size_t bytes_for(std::size_t count) { return sizeof(BlockHeader) + count * sizeof(Item); }

    // No items before the first growth: stepping past the header of a null
    // buffer would be undefined.
    Item* data() {
        if (buffer_ == nullptr) return nullptr;
        return reinterpret_cast<Item*>(static_cast<BlockHeader*>(buffer_) + 1);
    }

    void grow() {
        const std::size_t capacity = capacity_ == 0 ? 64 : capacity_ * 2;
        buffer_ = reallocate_bytes(buffer_, bytes_for(capacity));
        capacity_ = capacity;
    }

    void* buffer_ = nullptr;  // room for a BlockHeader, then the items
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace tarven::json_detail
