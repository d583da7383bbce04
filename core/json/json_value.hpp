// The core's JSON value: null, boolean, number (a double), string (UTF-8),
// array, or object whose members keep document order and have unique keys.
//
// A value takes 16 bytes: a string of up to 14 bytes sits inside it, a longer
// one in one heap block of exactly its size; an array or an object owns one
// heap block holding its children side by side, sized exactly by the reader.
// Values own everything they point to, so they may be copied (deeply) and
// moved (cheaply) between documents freely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tarven {

enum class JsonKind : std::int32_t {
    null = 0,
    boolean = 1,
    number = 2,
    string = 3,
    array = 4,
    object = 5,
};

namespace json_detail {

// Text kept in the first 15 bytes of a 16-byte slot: up to 14 bytes inline
// with their length in byte 14, or a pointer to a heap block {size, bytes}
// with byte 14 set to kHeapText. Byte 15 belongs to the slot's owner.
inline constexpr std::size_t kInlineTextCapacity = 14;
inline constexpr std::size_t kTextLengthByte = 14;
inline constexpr unsigned char kHeapText = 0xFF;

// `raw` must hold no text yet.
void text_store(unsigned char* raw, std::string_view text);
void text_release(unsigned char* raw) noexcept;
std::string_view text_view(const unsigned char* raw) noexcept;

// Leading part of an array's or object's heap block; the children follow.
// Blocks come from allocate_bytes (std::malloc; std::bad_alloc when out of
// memory) and go back through std::free. Values hold no pointer into
// themselves, so a block's children may be moved bit by bit (realloc).
struct BlockHeader {
    std::size_t size;
    std::size_t capacity;
};

void* allocate_bytes(std::size_t size);
void* reallocate_bytes(void* memory, std::size_t size);

}  // namespace json_detail

// A member's key: UTF-8 bytes, read as a std::string_view.
class JsonKey {
public:
    JsonKey() noexcept : raw_{} {}
    JsonKey(std::string_view text) : raw_{} { json_detail::text_store(raw_, text); }
    JsonKey(const char* text) : JsonKey(std::string_view(text)) {}
    JsonKey(const std::string& text) : JsonKey(std::string_view(text)) {}
    JsonKey(const JsonKey& other) : JsonKey(other.view()) {}
    JsonKey(JsonKey&& other) noexcept {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        std::memset(other.raw_, 0, sizeof other.raw_);
    }
    JsonKey& operator=(const JsonKey& other);
    JsonKey& operator=(JsonKey&& other) noexcept;
    ~JsonKey() {
        if (raw_[json_detail::kTextLengthByte] == json_detail::kHeapText) json_detail::text_release(raw_);
    }

    std::string_view view() const noexcept { return json_detail::text_view(raw_); }
    operator std::string_view() const noexcept { return view(); }
    const char* data() const noexcept { return view().data(); }
    std::size_t size() const noexcept { return view().size(); }
    bool empty() const noexcept { return view().empty(); }

    friend bool operator==(const JsonKey& a, const JsonKey& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const JsonKey& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const JsonKey& a, const char* b) noexcept { return a.view() == b; }
    friend bool operator==(const JsonKey& a, const std::string& b) noexcept { return a.view() == b; }
    friend auto operator<=>(const JsonKey& a, const JsonKey& b) noexcept { return a.view() <=> b.view(); }
    friend std::ostream& operator<<(std::ostream& out, const JsonKey& key);

private:
    alignas(8) unsigned char raw_[16];
};

struct JsonMember;

// Accessors of another kind's content read as false, 0.0 or empty.
// Copying is deep; moving is cheap and leaves null behind.
class JsonValue {
public:
    JsonValue() noexcept : raw_{} {}
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        std::memset(other.raw_, 0, sizeof other.raw_);
    }
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept {
        if (this != &other) {
            // `other` may live inside this value: take it out before letting go.
            JsonValue taken(std::move(other));
            if (owns_memory()) release();
            std::memcpy(raw_, taken.raw_, sizeof raw_);
            std::memset(taken.raw_, 0, sizeof taken.raw_);
        }
        return *this;
    }
    ~JsonValue() {
        if (owns_memory()) release();
    }

    static JsonValue make_boolean(bool value) noexcept;
    // May be infinite: "1e400" reads as +infinity.
    static JsonValue make_number(double value) noexcept;
    // UTF-8; a lone surrogate is kept in its three-byte form.
    static JsonValue make_string(std::string_view text);
    static JsonValue make_array() noexcept { return JsonValue(JsonKind::array); }
    static JsonValue make_object() noexcept { return JsonValue(JsonKind::object); }
    // Takes over a block of children of an array or object `kind` (nullptr
    // for none).
    static JsonValue adopt_block(JsonKind kind, json_detail::BlockHeader* block) noexcept;

    JsonKind kind() const noexcept { return static_cast<JsonKind>(raw_[kKindByte]); }
    bool boolean() const noexcept { return kind() == JsonKind::boolean && raw_[0] != 0; }
    double number() const noexcept;
    std::string_view text() const noexcept;
    std::span<const JsonValue> elements() const noexcept;
    std::span<JsonValue> elements() noexcept;
    std::span<const JsonMember> members() const noexcept;
    std::span<JsonMember> members() noexcept;

    // Appends to an array, or a member to an object (the caller keeps keys
    // unique); capacity grows geometrically. A value of another kind first
    // becomes an empty array or object.
    void append_element(JsonValue value);
    void append_member(JsonMember member);

private:
    static constexpr std::size_t kKindByte = 15;

    explicit JsonValue(JsonKind kind) noexcept : raw_{} { raw_[kKindByte] = static_cast<unsigned char>(kind); }
    json_detail::BlockHeader* block() const noexcept;
    void set_block(json_detail::BlockHeader* block) noexcept;
    // True for a string on the heap and for every array or object.
    bool owns_memory() const noexcept {
        const unsigned char kind = raw_[kKindByte];
        return kind > static_cast<unsigned char>(JsonKind::string) ||
               (kind == static_cast<unsigned char>(JsonKind::string) &&
                raw_[json_detail::kTextLengthByte] == json_detail::kHeapText);
    }
    void release() noexcept;

    alignas(8) unsigned char raw_[16];
};

struct JsonMember {
    JsonKey key;
    JsonValue value;
};

// An empty range points at the value itself (never null), and is never read.

inline std::span<const JsonValue> JsonValue::elements() const noexcept {
    json_detail::BlockHeader* const b = kind() == JsonKind::array ? block() : nullptr;
    if (b == nullptr) return {this, 0};
    return {reinterpret_cast<const JsonValue*>(b + 1), b->size};
}

inline std::span<JsonValue> JsonValue::elements() noexcept {
    json_detail::BlockHeader* const b = kind() == JsonKind::array ? block() : nullptr;
    if (b == nullptr) return {this, 0};
    return {reinterpret_cast<JsonValue*>(b + 1), b->size};
}

inline std::span<const JsonMember> JsonValue::members() const noexcept {
    json_detail::BlockHeader* const b = kind() == JsonKind::object ? block() : nullptr;
    if (b == nullptr) return {reinterpret_cast<const JsonMember*>(this), 0};
    return {reinterpret_cast<const JsonMember*>(b + 1), b->size};
}

inline std::span<JsonMember> JsonValue::members() noexcept {
    json_detail::BlockHeader* const b = kind() == JsonKind::object ? block() : nullptr;
    if (b == nullptr) return {reinterpret_cast<JsonMember*>(this), 0};
    return {reinterpret_cast<JsonMember*>(b + 1), b->size};
}

// The value of the member with exactly this key (bytes compared, case
// matters), or nullptr when `value` is no object, has no such member, or the
// member's value is null: a null member counts as absent. The pointer stays
// valid while `value` lives unchanged.
const JsonValue* json_object_get(const JsonValue& value, std::string_view key);

// Moves `value` into the member named `key` of `object`, keeping its place,
// or appends a new member at the end. `object` must be an object value.
void json_object_set(JsonValue& object, std::string_view key, JsonValue value);

JsonValue json_string_value(std::string_view text);
JsonValue json_number_value(double x);
JsonValue json_empty_object();

}  // namespace tarven
