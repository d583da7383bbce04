#include "json/json_value.hpp"

#include <gtest/gtest.h>

#include "json/json_reader.hpp"

namespace tarven {
namespace {

TEST(JsonObjectGet, NullMembersCountAsAbsent) {
    const JsonValue object = parse_json_object(u"{\"a\":1,\"n\":null,\"s\":\"x\"}");
    ASSERT_NE(json_object_get(object, "a"), nullptr);
    EXPECT_EQ(json_object_get(object, "a")->number(), 1.0);
    EXPECT_EQ(json_object_get(object, "s")->text(), "x");
    EXPECT_EQ(json_object_get(object, "n"), nullptr);
    EXPECT_EQ(json_object_get(object, "missing"), nullptr);
    EXPECT_EQ(json_object_get(object, "A"), nullptr);
    EXPECT_EQ(json_object_get(json_string_value("a"), "a"), nullptr);
    EXPECT_EQ(json_object_get(parse_json(u"[{\"a\":1}]"), "a"), nullptr);
}

TEST(JsonObjectSet, ReplacesInPlaceOrAppends) {
    JsonValue object = parse_json_object(u"{\"a\":1,\"b\":2,\"c\":3}");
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
    EXPECT_EQ(s.number(), 0.0);
    const JsonValue n = json_number_value(-2.5);
    EXPECT_EQ(n.kind(), JsonKind::number);
    EXPECT_TRUE(n.text().empty());
    const JsonValue o = json_empty_object();
    EXPECT_EQ(o.kind(), JsonKind::object);
    EXPECT_TRUE(o.members().empty());
    EXPECT_EQ(static_cast<int>(JsonKind::object), 5);
}

TEST(JsonCopy, IsDeep) {
    const JsonValue original = parse_json_object(u"{\"list\":[{\"k\":\"v\"}]}");
    JsonValue copy = json_copy(original);
    copy.members()[0].value.elements()[0].members()[0].value = json_string_value("changed");
    EXPECT_EQ(original.members()[0].value.elements()[0].members()[0].value.text(), "v");
}

}  // namespace
}  // namespace tarven
