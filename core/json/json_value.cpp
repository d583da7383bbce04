/*
 * Implements JsonValue storage inside its fixed raw_ bytes, with a kind byte alongside. Booleans
 * and numbers live inline. Strings go through text_store, which keeps short text inline with a
 * length byte and longer text in a size-prefixed heap block marked kHeapText. Arrays and objects
 * hold a pointer to a malloc'd BlockHeader followed by their items: block_from builds these at
 * exact size, append_to_block grows them by doubling, and destroy_block frees them. Copying is
 * deep, and release frees by kind and zeroes raw_.
 */
#include "json/json_value.hpp"

#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <utility>

namespace tarven {
namespace json_detail {

void* allocate_bytes(std::size_t size) {
    void* const memory = std::malloc(size);
    // Blocks are freed with std::free, so they must come from these wrappers, which turn a failed
    // allocation into std::bad_alloc.
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

void* reallocate_bytes(void* memory, std::size_t size) {
    // When realloc fails it leaves the original memory allocated, so after the throw the caller
    // still owns `memory`.
    void* const moved = std::realloc(memory, size);
    if (moved == nullptr) throw std::bad_alloc();
    return moved;
}

namespace {

// memcpy reads and writes the pointer without assuming raw is suitably aligned.
void store_pointer(unsigned char* raw, const void* pointer) noexcept { std::memcpy(raw, &pointer, sizeof pointer); }

void* load_pointer(const unsigned char* raw) noexcept {
    void* pointer = nullptr;
    std::memcpy(&pointer, raw, sizeof pointer);
    return pointer;
}

}  // namespace

void text_store(unsigned char* raw, std::string_view text) {
    // Any previous heap text is not released, so raw must not already hold one; both callers here
    // store into zeroed bytes.
    if (text.size() <= kInlineTextCapacity) {
        if (!text.empty()) std::memcpy(raw, text.data(), text.size());
        raw[kTextLengthByte] = static_cast<unsigned char>(text.size());
        return;
    }
    // The heap layout is a std::size_t length followed by the bytes; the pointer then fills the
    // start of raw.
    auto* const block = static_cast<unsigned char*>(::operator new(sizeof(std::size_t) + text.size()));
    const std::size_t size = text.size();
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, text.data(), size);
    store_pointer(raw, block);
    raw[kTextLengthByte] = kHeapText;
}

void text_release(unsigned char* raw) noexcept {
    // The length byte is reset, so a second release frees nothing and the view becomes empty.
    if (raw[kTextLengthByte] == kHeapText) ::operator delete(load_pointer(raw));
    raw[kTextLengthByte] = 0;
}

std::string_view text_view(const unsigned char* raw) noexcept {
    const unsigned char length = raw[kTextLengthByte];
    // Any length byte other than the kHeapText marker is an inline length.
    if (length != kHeapText) return {reinterpret_cast<const char*>(raw), length};
    const auto* const block = static_cast<const unsigned char*>(load_pointer(raw));
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    return {reinterpret_cast<const char*>(block + sizeof size), size};
}

}  // namespace json_detail

namespace {

using json_detail::BlockHeader;

template <typename Item>
Item* items_of(BlockHeader* block) noexcept {
    // Items begin immediately after the header.
    return reinterpret_cast<Item*>(block + 1);
}

template <typename Item>
BlockHeader* allocate_block(std::size_t capacity) {
    return ::new (json_detail::allocate_bytes(sizeof(BlockHeader) + capacity * sizeof(Item))) BlockHeader{0, capacity};
}

template <typename Item>
void destroy_block(BlockHeader* block) noexcept {
    // A null block stands for an empty container. Only the first `size` items were constructed, so
    // only they are destroyed.
    if (block == nullptr) return;
    Item* const items = items_of<Item>(block);
    for (std::size_t i = 0; i < block->size; ++i) items[i].~Item();
    std::free(block);
}

// A block of exactly `source.size()` children, built by `make` from each
// source item; a failure part-way frees what was built.
template <typename Item, typename Source, typename Make>
BlockHeader* block_from(std::span<Source> source, Make make) {
    // An empty source yields a null block rather than an allocation.
    if (source.empty()) return nullptr;
    BlockHeader* const block = allocate_block<Item>(source.size());
    Item* const items = items_of<Item>(block);
    try {
        for (Source& item : source) {
            ::new (items + block->size) Item(make(item));
            // size is counted up only after each successful construction, so the cleanup below
            // destroys exactly the items already built.
            ++block->size;
        }
    } catch (...) {
        destroy_block<Item>(block);
        throw;
    }
    return block;
}

// Appends by move, doubling the capacity when the block is full.
template <typename Item>
BlockHeader* append_to_block(BlockHeader* block, Item&& item) {
    if (block != nullptr && block->size < block->capacity) {
        ::new (items_of<Item>(block) + block->size) Item(std::move(item));
        ++block->size;
        return block;
    }
    const std::size_t size = block == nullptr ? 0 : block->size;
    // The capacity goes 4, 8, 16, and so on; an empty or null block starts at 4.
    BlockHeader* const grown = allocate_block<Item>(size == 0 ? 4 : size * 2);
    Item* const from = block == nullptr ? nullptr : items_of<Item>(block);
    Item* const to = items_of<Item>(grown);
    // Moving keys and values cannot throw.
    for (std::size_t i = 0; i < size; ++i) ::new (to + i) Item(std::move(from[i]));
    ::new (to + size) Item(std::move(item));
    grown->size = size + 1;
    // This destroys the moved-from originals and frees the old block.
    destroy_block<Item>(block);
    return grown;
}

}  // namespace

JsonKey& JsonKey::operator=(const JsonKey& other) {
    // Copying into a temporary first leaves *this unchanged if the copy throws.
    if (this != &other) *this = JsonKey(other);
    return *this;
}

JsonKey& JsonKey::operator=(JsonKey&& other) noexcept {
    if (this != &other) {
        json_detail::text_release(raw_);
        // Zeroing the source afterwards clears its length byte, so it no longer owns the heap
        // text.
        std::memcpy(raw_, other.raw_, sizeof raw_);
        std::memset(other.raw_, 0, sizeof other.raw_);
    }
    return *this;
}

std::ostream& operator<<(std::ostream& out, const JsonKey& key) { return out << key.view(); }

JsonValue::JsonValue(const JsonValue& other) : raw_{} {
    // Strings, arrays and objects are copied deeply; every other kind is plain bytes and is copied
    // whole, kind byte included.
    switch (other.kind()) {
        case JsonKind::string:
            json_detail::text_store(raw_, other.text());
            break;
        case JsonKind::array:
            set_block(block_from<JsonValue>(std::span<const JsonValue>(other.elements()),
                                            [](const JsonValue& item) { return JsonValue(item); }));
            break;
        case JsonKind::object:
            set_block(block_from<JsonMember>(std::span<const JsonMember>(other.members()),
                                             [](const JsonMember& item) { return JsonMember(item); }));
            break;
        default:
            std::memcpy(raw_, other.raw_, sizeof raw_);
            return;
    }
    // The kind byte is set only after the payload is in place.
    raw_[kKindByte] = other.raw_[kKindByte];
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) *this = JsonValue(other);
    return *this;
}

JsonValue JsonValue::make_boolean(bool value) noexcept {
    JsonValue out(JsonKind::boolean);
    out.raw_[0] = value ? 1 : 0;
    return out;
}

JsonValue JsonValue::make_number(double value) noexcept {
    JsonValue out(JsonKind::number);
    std::memcpy(out.raw_, &value, sizeof value);
    return out;
}

JsonValue JsonValue::make_string(std::string_view text) {
    JsonValue out;
    json_detail::text_store(out.raw_, text);
    out.raw_[kKindByte] = static_cast<unsigned char>(JsonKind::string);
    return out;
}

JsonValue JsonValue::adopt_block(JsonKind kind, json_detail::BlockHeader* block) noexcept {
    JsonValue out(kind);
    out.set_block(block);
    return out;
}

double JsonValue::number() const noexcept {
    // Non-number kinds read as 0.0; text() likewise gives an empty view for non-strings.
    if (kind() != JsonKind::number) return 0.0;
    double value = 0.0;
    std::memcpy(&value, raw_, sizeof value);
    return value;
}

std::string_view JsonValue::text() const noexcept {
    if (kind() != JsonKind::string) return {};
    return json_detail::text_view(raw_);
}

void JsonValue::append_element(JsonValue value) {
    // A value of any other kind is replaced by an empty array first, so appending to a number
    // discards the number.
    if (kind() != JsonKind::array) *this = make_array();
    set_block(append_to_block<JsonValue>(block(), std::move(value)));
}

void JsonValue::append_member(JsonMember member) {
    if (kind() != JsonKind::object) *this = make_object();
    set_block(append_to_block<JsonMember>(block(), std::move(member)));
}

json_detail::BlockHeader* JsonValue::block() const noexcept {
    json_detail::BlockHeader* pointer = nullptr;
    std::memcpy(&pointer, raw_, sizeof pointer);
    return pointer;
}

void JsonValue::set_block(json_detail::BlockHeader* block) noexcept { std::memcpy(raw_, &block, sizeof block); }

void JsonValue::release() noexcept {
    switch (kind()) {
        case JsonKind::string: json_detail::text_release(raw_); break;
        case JsonKind::array: destroy_block<JsonValue>(block()); break;
        case JsonKind::object: destroy_block<JsonMember>(block()); break;
        default: break;
    }
    // The whole of raw_ is zeroed, kind byte included.
    std::memset(raw_, 0, sizeof raw_);
}

const JsonValue* json_object_get(const JsonValue& value, std::string_view key) {
    for (const JsonMember& member : value.members()) {
        // The first matching key wins, and a member holding null is reported the same as a missing
        // key.
        if (member.key == key) return member.value.kind() == JsonKind::null ? nullptr : &member.value;
    }
    return nullptr;
}

void json_object_set(JsonValue& object, std::string_view key, JsonValue value) {
    for (JsonMember& member : object.members()) {
        // An existing key keeps its place and only its value changes, which matches the reader's
        // repeated-key rule; a new key is appended at the end.
        if (member.key == key) {
            member.value = std::move(value);
            return;
        }
    }
    object.append_member(JsonMember{JsonKey(key), std::move(value)});
}

JsonValue json_string_value(std::string_view text) { return JsonValue::make_string(text); }

JsonValue json_number_value(double x) { return JsonValue::make_number(x); }

JsonValue json_empty_object() { return JsonValue::make_object(); }

}  // namespace tarven
