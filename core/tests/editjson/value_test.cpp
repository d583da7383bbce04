/*
 * Checks the Value helpers: number_from_int and number_from_double pair each number's text with
 * its double, while set_member, find_member and remove_member keep an object's members in order
 * and match keys byte for byte. object_abc builds the shared three-member object, with each
 * member's value the character code of its key.
 */
#include "editjson/value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tarven::editjson {
namespace {

std::vector<std::string> keys_of(const Value& object) {
    std::vector<std::string> keys;
    for (const Member& member : object.members) {
        keys.push_back(member.key);
    }
    return keys;
}

Value object_abc() {
    Value object;
    object.kind = Kind::object;
    for (const char* key : {"a", "b", "c"}) {
        // key[0] converts to an integer, so a gets 97, b 98 and c 99.
        set_member(object, key, number_from_int(key[0]));
    }
    return object;
}

// INT64_MAX has no exact double, so its value rounds up to 9223372036854775808.0 while the text
// keeps every digit.
TEST(EditJsonValue, NumbersFromIntegersHavePlainDecimalText) {
    const struct {
        std::int64_t integer;
        const char* text;
        double value;
    } cases[] = {
        {0, "0", 0.0},
        {-42, "-42", -42.0},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807", 9223372036854775808.0},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808", -9223372036854775808.0},
    };
    for (const auto& c : cases) {
        const Value node = number_from_int(c.integer);
        EXPECT_EQ(node.kind, Kind::number);
        EXPECT_EQ(node.text, c.text);
        EXPECT_EQ(node.number, c.value);
    }
}

// A whole double still shows .0, 1e7 switches to the exponent form 1.0E7, and -0.0 keeps its sign
// in text and value.
TEST(EditJsonValue, NumbersFromDoublesHaveJavaText) {
    const struct {
        double number;
        const char* text;
    } cases[] = {{0.5, "0.5"}, {1e7, "1.0E7"}, {1.0, "1.0"}, {-0.0, "-0.0"}, {0.001, "0.001"}};
    for (const auto& c : cases) {
        const Value node = number_from_double(c.number);
        EXPECT_EQ(node.kind, Kind::number);
        EXPECT_EQ(node.text, c.text);
        EXPECT_EQ(std::signbit(node.number), std::signbit(c.number));
    }
}

TEST(EditJsonValue, SetReplacesInPlaceOrAppends) {
    Value object = object_abc();
    // Replacing b keeps it between a and c; only a new key is appended at the end.
    set_member(object, "b", Value{});
    EXPECT_EQ(keys_of(object), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(find_member(object, "b")->kind, Kind::null);

    set_member(object, "d", number_from_int(4));
    EXPECT_EQ(keys_of(object), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(find_member(object, "d")->text, "4");
}

TEST(EditJsonValue, RemoveTakesOutTheMemberAndIgnoresMissingKeys) {
    Value object = object_abc();
    remove_member(object, "b");
    EXPECT_EQ(keys_of(object), (std::vector<std::string>{"a", "c"}));
    remove_member(object, "zz");
    // Removing an absent key, even the empty one, leaves the object as it was.
    remove_member(object, "");
    EXPECT_EQ(keys_of(object), (std::vector<std::string>{"a", "c"}));
}

TEST(EditJsonValue, KeysMatchByteForByte) {
    Value object = object_abc();
    set_member(object, "", number_from_int(0));
    const Value& constant = object;
    EXPECT_EQ(find_member(constant, "A"), nullptr);
    EXPECT_EQ(find_member(constant, "a "), nullptr);
    // An embedded NUL is part of the key, so the two bytes a and NUL do not match a.
    EXPECT_EQ(find_member(constant, std::string_view("a\0", 2)), nullptr);
    ASSERT_NE(find_member(constant, ""), nullptr);
    EXPECT_EQ(find_member(constant, "")->text, "0");
}

}  // namespace
}  // namespace tarven::editjson
