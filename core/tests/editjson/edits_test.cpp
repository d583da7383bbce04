/*
 * Tests the C entry point tarven_editjson_apply, which applies a JSON array of set and remove
 * edits to a JSON document. On success it returns the result pretty-printed with two-space indents
 * and a final newline in a tarven_buffer the caller frees; on failure it returns a status and a
 * message in a tarven_error record. run_edits makes one call and checks the contract shared by
 * every case, and the cases table pins each document, edit list, status and result. The remaining
 * tests cover null pointers, the record's struct_size handling and the cutting of long messages.
 */
#include <tarven/editjson.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

struct Outcome {
    int status = -1;
    std::string text;     // the result on status 0
    std::string message;  // the error record's message
};

// Copies the text and message out so the buffer can be freed before returning; the EXPECTs inside
// check the contract for every case.
Outcome run_edits(std::string_view json, std::string_view edits) {
    tarven_buffer out{};
    tarven_error error{};
    // A whole struct_size lets the library write the record; a shorter one leaves the record
    // untouched.
    error.struct_size = sizeof error;
    Outcome outcome;
    outcome.status = tarven_editjson_apply(json.data(), json.size(), edits.data(), edits.size(), &out, &error);
    // The record's code equals the returned status, 0 included.
    EXPECT_EQ(error.code, outcome.status);
    outcome.message = error.message;
    if (outcome.status == TARVEN_OK) {
        // The buffer holds a NUL one byte past its length.
        EXPECT_EQ(out.data[out.length], '\0');
        outcome.text.assign(out.data, out.length);
        tarven_buffer_free(&out);
    } else {
        EXPECT_EQ(out.data, nullptr) << "a failed call wrote out_text";
    }
    return outcome;
}

struct Case {
    const char* document;
    const char* edits;
    int status;
    const char* expected;  // the printed result on status 0, else the message
};

// int values truncate toward zero (3.9 gives 3, -2.5 gives -2) and 1e30 clamps to the int64
// maximum; doubles always print with a point or in E form (1 gives 1.0). Untouched number texts
// such as 1.50, 1E2 and 007 keep their spelling. A new key goes to the end of its object, an
// existing key keeps its place, removing a missing key is no error, object, array and null ignore
// any value, unknown edit members are ignored, and later edits see earlier ones.
const Case cases[] = {
    // Set, remove, keep order and number texts.
    {R"({"a":1,"b":{"c":2}})", R"([{"op":"set","path":["b","c"],"type":"int","value":3.9}])", 0,
     "{\n  \"a\": 1,\n  \"b\": {\n    \"c\": 3\n  }\n}\n"},
    {R"({"a":1,"b":{"c":2}})",
     R"([{"op":"set","path":["b","d"],"type":"string","value":"x"},{"op":"remove","path":["a"]}])", 0,
     "{\n  \"b\": {\n    \"c\": 2,\n    \"d\": \"x\"\n  }\n}\n"},
    {R"({"z":1.50,"y":[1E2,007]})", "[]", 0, "{\n  \"z\": 1.50,\n  \"y\": [\n    1E2,\n    007\n  ]\n}\n"},
    {R"({"a":1})", R"([{"op":"remove","path":["gone"]}])", 0, "{\n  \"a\": 1\n}\n"},
    {R"({"a":1,"b":2})", R"([{"op":"set","path":["a"],"type":"array"},{"op":"set","path":["a"],"type":"null"}])",
     0, "{\n  \"a\": null,\n  \"b\": 2\n}\n"},
    {R"({"a":1})", R"([{"op":"set","path":["a"],"type":"string","value":"é\t\"","extra":1}])", 0,
     "{\n  \"a\": \"é\\t\\\"\"\n}\n"},

    // Each value type.
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"int","value":-2.5}])", 0, "{\n  \"a\": 1,\n  \"n\": -2\n}\n"},
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"int","value":1e30}])", 0,
     "{\n  \"a\": 1,\n  \"n\": 9223372036854775807\n}\n"},
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"double","value":1}])", 0, "{\n  \"a\": 1,\n  \"n\": 1.0\n}\n"},
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"double","value":12345678.9}])", 0,
     "{\n  \"a\": 1,\n  \"n\": 1.23456789E7\n}\n"},
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"bool","value":false}])", 0,
     "{\n  \"a\": 1,\n  \"n\": false\n}\n"},
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"object","value":5}])", 0, "{\n  \"a\": 1,\n  \"n\": {}\n}\n"},
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"array"}])", 0, "{\n  \"a\": 1,\n  \"n\": []\n}\n"},
    {R"({"a":1})", R"([{"op":"set","path":["a"],"type":"null","value":"ignored"}])", 0, "{\n  \"a\": null\n}\n"},

    // Refused edits.
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"bool","value":null}])", 1, "a bool edit needs true or false"},
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"Int","value":1}])", 1, "unknown edit type Int"},
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"int"}])", 1, "an int edit needs a number"},
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"int","value":"1"}])", 1, "an int edit needs a number"},
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"double","value":true}])", 1, "a double edit needs a number"},
    {R"({"a":1})", R"([{"op":"set","path":["n"],"type":"string","value":1}])", 1, "a string edit needs a string"},
    {R"({"a":{}})", R"([{"op":"set","path":["a","n"],"type":"double","value":1e400}])", 1,
     "a double edit needs a finite number for /a/n; nothing was changed"},
    {R"({"a":1})", R"([{"op":"set","path":["x","y"],"type":"null"}])", 1, "no object at /x"},
    {R"({"a":1})", R"([{"op":"set","path":["a","y"],"type":"null"}])", 1, "no object at /a"},
    {R"({"a":{"b":[]}})", R"([{"op":"remove","path":["a","b","c"]}])", 1, "no object at /a/b"},
    {"[1]", R"([{"op":"remove","path":["a"]}])", 1, "no object at "},
    {R"({"a":1})", R"([{"op":"move","path":["a"]}])", 1, "op must be set or remove"},
    {R"({"a":1})", R"([{"op":"move","path":["q","r"]}])", 1, "no object at /q"},
    {R"({"a":1})", "[", 1, "edits_json is not valid JSON: Unexpected end of input"},
    {R"({"a":1})", "{}", 1, "edits_json must be an array"},
    {R"({"a":1})", "[1]", 1, "each edit needs an op and a non-empty path array"},
    {R"({"a":1})", R"([{"op":"set","path":[]}])", 1, "each edit needs an op and a non-empty path array"},
    {R"({"a":1})", R"([{"op":null,"path":["a"]}])", 1, "each edit needs an op and a non-empty path array"},
    {R"({"a":1})", R"([{"op":"set","path":"a"}])", 1, "each edit needs an op and a non-empty path array"},
    {R"({"a":1})", R"([{"op":"set","path":[1]}])", 1, "path entries must be strings"},
    {R"({"a":{}})", R"([{"op":"set","path":["a",1]}])", 1, "path entries must be strings"},
    {R"({"a":1})", R"([{"op":"set","path":["a"]}])", 1, "a set edit needs a type"},
    {R"({"a":1})", R"([{"op":"set","path":["a"],"type":null}])", 1, "a set edit needs a type"},
    {R"({"a":1})", R"([{"op":"remove","path":["a"]},{"op":"bad","path":["a"]}])", 1, "op must be set or remove"},

    // Documents that cannot be read or written.
    {R"({"a":1} x)", "not even read", 14, "Unexpected trailing content at position 8"},
    {"\x80", "[]", 4, "json is not valid UTF-8"},
    {"\xED\xA0\x80", "[]", 4, "json is not valid UTF-8"},
    {"{}", "[\xC3]", 4, "edits_json is not valid UTF-8"},
    {R"({"a":"\ud800"})", "[]", 4, "the result holds a lone UTF-16 surrogate and cannot be written as UTF-8"},
    {R"({"a":1})", R"([{"op":"set","path":["a"],"type":"string","value":"\ud800"}])", 4,
     "the result holds a lone UTF-16 surrogate and cannot be written as UTF-8"},
    {R"({"a":1})", R"([{"op":"set","path":["\udc00"],"type":"null"}])", 4,
     "the result holds a lone UTF-16 surrogate and cannot be written as UTF-8"},
    {R"({"a":1})", R"([{"op":"set","path":["a"],"type":"string","value":"\ud83d\ude00"}])", 0,
     "{\n  \"a\": \"\xF0\x9F\x98\x80\"\n}\n"},
};

// One bad edit refuses the whole call, even after valid ones. A path error names the first prefix
// that is missing or not an object, and the root shows as empty text; the path is walked before
// the op is checked, so a "move" on ["q","r"] reports /q. A document that fails to parse is
// refused before the edits are read, and a lone surrogate in a value, key or document is refused
// only when the result is written.
TEST(EditJsonApply, GivesTheStatusAndTextOfEveryCase) {
    for (const Case& c : cases) {
        const Outcome outcome = run_edits(c.document, c.edits);
        EXPECT_EQ(outcome.status, c.status) << c.document << " with " << c.edits << ": " << outcome.message;
        // On success the text is compared and the message must be empty; on failure only the
        // message is compared.
        EXPECT_EQ(c.status == 0 ? outcome.text : outcome.message, c.expected) << c.document << " with " << c.edits;
        if (c.status == 0) {
            EXPECT_STREQ(outcome.message.c_str(), "");
        }
    }
}

// A null pointer with length zero is read as empty text and fails like empty input; with a nonzero
// length, or a null out_text, the call is refused before any reading and out stays null.
TEST(EditJsonApply, NullPointersAreEmptyTextsOnlyWithLengthZero) {
    tarven_buffer out{};
    tarven_error error{};
    error.struct_size = sizeof error;
    EXPECT_EQ(tarven_editjson_apply(nullptr, 0, "[]", 2, &out, &error), TARVEN_E_PARSE);
    EXPECT_STREQ(error.message, "Unexpected end of input");
    EXPECT_EQ(tarven_editjson_apply(nullptr, 1, "[]", 2, &out, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "json, edits_json and out_text are required");
    EXPECT_EQ(tarven_editjson_apply("{}", 2, nullptr, 0, &out, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "edits_json is not valid JSON: Unexpected end of input");
    EXPECT_EQ(tarven_editjson_apply("{}", 2, nullptr, 3, &out, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "json, edits_json and out_text are required");
    EXPECT_EQ(tarven_editjson_apply("{}", 2, "[]", 2, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "json, edits_json and out_text are required");
    EXPECT_EQ(out.data, nullptr);

    // A null error record is allowed, and empty edits reprint the document.
    EXPECT_EQ(tarven_editjson_apply("{}", 2, "[]", 2, &out, nullptr), TARVEN_OK);
    EXPECT_EQ(std::string(out.data, out.length), "{}\n");
    tarven_buffer_free(&out);
}

// With a whole struct_size the record is cleared on success, code 0 and empty message; with 519 it
// is neither cleared on success nor written on failure, so the stale values stay.
TEST(EditJsonApply, ClearsTheErrorRecordOnlyWhenItIsWholeAndWritesItOnlyThen) {
    tarven_buffer out{};
    tarven_error whole{};
    whole.struct_size = sizeof whole;
    whole.code = 99;
    std::strcpy(whole.message, "stale");
    ASSERT_EQ(tarven_editjson_apply("{}", 2, "[]", 2, &out, &whole), TARVEN_OK);
    EXPECT_EQ(whole.code, 0);
    EXPECT_STREQ(whole.message, "");
    tarven_buffer_free(&out);

    tarven_error short_record{};
    short_record.struct_size = 519;
    short_record.code = 99;
    std::strcpy(short_record.message, "stale");
    EXPECT_EQ(tarven_editjson_apply("{}", 2, "[]", 2, &out, &short_record), TARVEN_OK);
    tarven_buffer_free(&out);
    EXPECT_EQ(tarven_editjson_apply("{", 1, "[]", 2, &out, &short_record), TARVEN_E_PARSE);
    EXPECT_EQ(short_record.code, 99);
    EXPECT_STREQ(short_record.message, "stale");
}

TEST(EditJsonApply, LongMessagesAreCutOnACharacterBoundary) {
    // An unknown type name is quoted whole; 300 two-byte characters overflow
    // the record's 511 bytes.
    std::string type;
    // 300 two-byte sequences make 600 bytes, far past what the message can hold after the 18-byte
    // prefix.
    for (int i = 0; i < 300; ++i) {
        type += "\xC3\xA9";
    }
    const Outcome outcome = run_edits("{}", R"([{"op":"set","path":["a"],"type":")" + type + R"("}])");
    EXPECT_EQ(outcome.status, TARVEN_E_INVALID_ARGUMENT);
    const std::string expected_start = "unknown edit type ";
    ASSERT_EQ(outcome.message.size(), 510u);  // 18 + 246 characters; 511 would split one
    // The kept part is an exact prefix of the type, 492 bytes or 246 whole sequences, so the cut
    // falls between characters.
    EXPECT_EQ(outcome.message, expected_start + type.substr(0, 492));
}

}  // namespace
