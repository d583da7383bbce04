/*
 * Tests JsonValue and its helpers. json_object_get looks only at the top level of an object and
 * treats null members as absent, json_object_set replaces a value in place or appends, and the
 * makers fill only their own kind's field. The second group exercises storage: strings on both
 * sides of the inline limit, copying, moving and self-assignment for every kind, assigning a child
 * over its parent, copies outliving their document, and big containers beside small ones.
 */
#include "json/json_value.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "json/json_reader.hpp"
#include "text/utf.hpp"

namespace tarven {
namespace {

TEST(JsonObjectGet, NullMembersCountAsAbsent) {
    const JsonValue object = parse_json_object(u"{\"a\":1,\"n\":null,\"s\":\"x\"}");
    ASSERT_NE(json_object_get(object, "a"), nullptr);
    EXPECT_EQ(json_object_get(object, "a")->number(), 1.0);
    EXPECT_EQ(json_object_get(object, "s")->text(), "x");
    // A member whose value is null reads as nullptr, the same as a missing key.
    EXPECT_EQ(json_object_get(object, "n"), nullptr);
    EXPECT_EQ(json_object_get(object, "missing"), nullptr);
    // Key lookup is case-sensitive.
    EXPECT_EQ(json_object_get(object, "A"), nullptr);
    // On a non-object, and on an object nested in an array, lookup gives nullptr instead of
    // searching.
    EXPECT_EQ(json_object_get(json_string_value("a"), "a"), nullptr);
    EXPECT_EQ(json_object_get(parse_json(u"[{\"a\":1}]"), "a"), nullptr);
}

TEST(JsonObjectSet, ReplacesInPlaceOrAppends) {
    JsonValue object = parse_json_object(u"{\"a\":1,\"b\":2,\"c\":3}");
    // Replacing "b" keeps it in the middle, so the order a, b, c is unchanged.
    json_object_set(object, "b", json_string_value("two"));
    ASSERT_EQ(object.members().size(), 3u);
    EXPECT_EQ(object.members()[1].key, "b");
    EXPECT_EQ(object.members()[1].value.kind(), JsonKind::string);
    EXPECT_EQ(object.members()[1].value.text(), "two");
    EXPECT_EQ(object.members()[2].key, "c");
    json_object_set(object, "d", json_number_value(4));
    ASSERT_EQ(object.members().size(), 4u);
    EXPECT_EQ(object.members()[3].key, "d");
    EXPECT_EQ(object.members()[3].value.number(), 4.0);
}

TEST(JsonMakers, HoldOnlyTheirOwnField) {
    const JsonValue s = json_string_value("x");
    EXPECT_EQ(s.kind(), JsonKind::string);
    // Accessors for another kind's field return defaults such as 0.0 or empty text rather than
    // failing.
    EXPECT_EQ(s.number(), 0.0);
    const JsonValue n = json_number_value(-2.5);
    EXPECT_EQ(n.kind(), JsonKind::number);
    EXPECT_TRUE(n.text().empty());
    const JsonValue o = json_empty_object();
    EXPECT_EQ(o.kind(), JsonKind::object);
    EXPECT_TRUE(o.members().empty());
    // Pins the numeric value of JsonKind::object, which appears in dumps and shapes built from
    // static_cast<int>(kind()).
    EXPECT_EQ(static_cast<int>(JsonKind::object), 5);
}

TEST(JsonCopy, IsDeep) {
    const JsonValue original = parse_json_object(u"{\"list\":[{\"k\":\"v\"}]}");
    JsonValue copy = original;
    // A change four levels down in the copy must leave the original's string untouched.
    copy.members()[0].value.elements()[0].members()[0].value = json_string_value("changed");
    EXPECT_EQ(original.members()[0].value.elements()[0].members()[0].value.text(), "v");
}

}  // namespace
}  // namespace tarven

namespace tarven {
namespace {

// One value of every kind, strings on both sides of the inline limit.
std::vector<JsonValue> values_of_every_kind() {
    std::vector<JsonValue> values;
    values.emplace_back();
    values.push_back(JsonValue::make_boolean(true));
    values.push_back(json_number_value(-2.5));
    values.push_back(json_string_value(""));
    // Lengths 14 and 15 sit on either side of the inline string limit.
    values.push_back(json_string_value(std::string(14, 'i')));
    values.push_back(json_string_value(std::string(15, 'h')));
    values.push_back(JsonValue::make_array());
    values.push_back(json_empty_object());
    values.push_back(parse_json(u"[1,\"a long string on the heap\",[true],{\"k\":null}]"));
    values.push_back(parse_json(u"{\"short\":\"s\",\"a key longer than fourteen\":[{\"x\":2}]}"));
    return values;
}

std::string shape_of(const JsonValue& value) {
    // Every accessor is called on every value whatever its kind, so a field left wrong by a copy
    // or move changes the shape.
    std::string out = std::to_string(static_cast<int>(value.kind())) + (value.boolean() ? "t" : "f") +
                      std::to_string(value.number()) + "<" + std::string(value.text()) + ">";
    for (const JsonValue& element : value.elements()) out += "[" + shape_of(element) + "]";
    for (const JsonMember& member : value.members()) {
        out += "{" + std::string(member.key) + ":" + shape_of(member.value) + "}";
    }
    return out;
}

TEST(JsonValueLayout, CopyMoveAndSelfAssignmentKeepEveryKind) {
    for (const JsonValue& original : values_of_every_kind()) {
        const std::string shape = shape_of(original);
        JsonValue copy(original);
        EXPECT_EQ(shape_of(copy), shape);
        JsonValue assigned = json_string_value("something else entirely, on the heap");
        assigned = copy;
        EXPECT_EQ(shape_of(assigned), shape);
        const JsonValue& alias = assigned;
        // Copy-assignment from an alias of itself must leave the value whole.
        assigned = alias;
        EXPECT_EQ(shape_of(assigned), shape);
        JsonValue& same = assigned;
        // Self move-assignment must also leave the value whole.
        assigned = std::move(same);
        EXPECT_EQ(shape_of(assigned), shape);
        JsonValue moved(std::move(copy));
        EXPECT_EQ(shape_of(moved), shape);
        // A moved-from value becomes null.
        EXPECT_EQ(copy.kind(), JsonKind::null);
        JsonValue target = parse_json(u"[[1,2],{\"a\":\"b\"}]");
        // The target held heap arrays and objects, which must be released without touching the
        // moved-in value.
        target = std::move(moved);
        EXPECT_EQ(shape_of(target), shape);
    }
}

TEST(JsonValueLayout, TakingAChildOverItsParentKeepsTheChild) {
    JsonValue value = parse_json(u"{\"inner\":[\"a string longer than fourteen\",{\"k\":[1]}]}");
    // The child lives inside the object it is moved into, so it must be taken out before the old
    // contents are released.
    value = std::move(value.members()[0].value);
    ASSERT_EQ(value.kind(), JsonKind::array);
    EXPECT_EQ(value.elements()[0].text(), "a string longer than fourteen");
    // The same case for copy-assignment from an element of the value itself.
    value = value.elements()[1];
    EXPECT_EQ(json_object_get(value, "k")->elements()[0].number(), 1.0);
}

TEST(JsonValueLayout, StringsAndKeysOnBothSidesOfTheInlineLimit) {
    // The lengths 13 to 16 surround the inline limit for both keys and values, and 200 is a long
    // string on the heap.
    for (const std::size_t length : {0u, 1u, 13u, 14u, 15u, 16u, 200u}) {
        const std::string text(length, 'x');
        const std::string json = "{\"" + text + "\":\"" + text + "\"}";
        const JsonValue value = parse_json_object(java::utf8_to_utf16(json));
        ASSERT_EQ(value.members().size(), 1u);
        EXPECT_EQ(value.members()[0].key, text) << length;
        EXPECT_EQ(value.members()[0].value.text(), text) << length;
        EXPECT_EQ(json_string_value(text).text(), text) << length;
    }
}

TEST(JsonValueLayout, ACopyOutlivesTheDocumentItCameFrom) {
    JsonValue copy;
    {
        const JsonValue document = parse_json(u"{\"list\":[\"a string longer than fourteen\",{\"k\":\"v\"}]}");
        // The copy must own its strings and children, since the document is destroyed at the end
        // of this block.
        copy = document;
    }
    EXPECT_EQ(copy.members()[0].key, "list");
    EXPECT_EQ(copy.members()[0].value.elements()[0].text(), "a string longer than fourteen");
    EXPECT_EQ(json_object_get(copy.members()[0].value.elements()[1], "k")->text(), "v");
}

// Big containers take over the reader's stack of children; the values after
// them must still read whole.
TEST(JsonValueLayout, BigContainersNextToOthersReadWhole) {
    std::string numbers;
    for (int i = 0; i < 20000; ++i) numbers += (i > 0 ? "," : "") + std::to_string(i);
    // Each 20000-number array is followed by further values (the small [1,2], then "b" and "c"),
    // which must read whole after the big one.
    const std::string json =
        "{\"a\":[[" + numbers + "],[1,2]],\"b\":[" + numbers + "],\"c\":{\"d\":[" + numbers + "]}}";
    const JsonValue value = parse_json_object(java::utf8_to_utf16(json));
    const JsonValue& a = *json_object_get(value, "a");
    ASSERT_EQ(a.elements().size(), 2u);
    ASSERT_EQ(a.elements()[0].elements().size(), 20000u);
    EXPECT_EQ(a.elements()[0].elements()[19999].number(), 19999.0);
    EXPECT_EQ(a.elements()[1].elements()[1].number(), 2.0);
    const JsonValue& b = *json_object_get(value, "b");
    ASSERT_EQ(b.elements().size(), 20000u);
    EXPECT_EQ(b.elements()[12345].number(), 12345.0);
    EXPECT_EQ(json_object_get(*json_object_get(value, "c"), "d")->elements()[7].number(), 7.0);
}

TEST(JsonValueLayout, AppendingGrowsAndKeepsOrder) {
    JsonValue array = JsonValue::make_array();
    // A hundred appends force repeated growth; the last element checks that order survived.
    for (int i = 0; i < 100; ++i) array.append_element(json_number_value(i));
    ASSERT_EQ(array.elements().size(), 100u);
    EXPECT_EQ(array.elements()[99].number(), 99.0);
    JsonValue object = json_empty_object();
    for (int i = 0; i < 40; ++i) json_object_set(object, "key number " + std::to_string(i), json_number_value(i));
    // Setting an existing key keeps the count at 40 and the value in slot 3.
    json_object_set(object, "key number 3", json_string_value("replaced"));
    ASSERT_EQ(object.members().size(), 40u);
    EXPECT_EQ(object.members()[3].value.text(), "replaced");
    EXPECT_EQ(object.members()[39].key, "key number 39");
}

}  // namespace
}  // namespace tarven
