/*
 * Prints random Value trees, reads each printing back and requires the same tree bit for bit, then
 * requires a reprinting to match the first printing byte for byte. TreeMaker draws from an mt19937
 * seeded per test case, so each seed from 1 to 300 gives a repeatable tree; expect_same_tree walks
 * both trees in step and labels any difference with its path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "editjson/printer.hpp"
#include "editjson/reader.hpp"
#include "text/utf.hpp"

namespace tarven::editjson {
namespace {

// Random trees whose strings and keys hold what the printer must escape or
// keep raw: control bytes, quotes, backslashes, multi-byte UTF-8 and the
// three-byte form of a lone surrogate.
class TreeMaker {
public:
    explicit TreeMaker(unsigned seed) : random_(seed) {}

    Value make(int depth) {
        // The top is always an array or object; from depth 6 on only scalars are picked, so
        // containers sit at depths 0 to 5. Case 3 is a default Value, which reads back as null.
        switch (depth == 0 ? 4 + pick(2) : pick(depth >= 6 ? 4 : 6)) {
        case 0: return number();
        case 1: return string_node();
        case 2: {
            Value node;
            node.kind = Kind::boolean;
            node.boolean = pick(2) == 1;
            return node;
        }
        case 3: return Value{};
        case 4: {
            Value node;
            node.kind = Kind::array;
            for (int count = pick(8); count > 0; --count) {
                node.elements.push_back(make(depth + 1));
            }
            return node;
        }
        default: {
            Value node;
            node.kind = Kind::object;
            // count runs down from at most 7 to 1, so each key ends in a different single digit;
            // keys must differ because the reader folds repeated keys.
            for (int count = pick(8); count > 0; --count) {
                std::string key = text() + std::to_string(count);  // distinct within the object
                node.members.push_back(Member{std::move(key), make(depth + 1)});
            }
            return node;
        }
        }
    }

private:
    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    std::string text() {
        static const char* const pieces[] = {"a", "Z", " ", "\"", "\\", "/", "\t", "\n", "\r", "\x08",
                                             "\x0C", "\x01", "\x1F", "\x7F", "\xC3\xA9", "\xE6\x97\xA5",
                                             "\xF0\x9F\x98\x80", "\xED\xA0\x80", "u0041", "{", "]", ","};
        std::string out;
        for (int count = pick(6); count > 0; --count) {
            out += pieces[pick(static_cast<int>(std::size(pieces)))];
        }
        // One string in eight ends in a NUL byte, which the printer must escape and the reader
        // must restore.
        if (pick(8) == 0) {
            out += '\0';
        }
        return out;
    }

    Value string_node() {
        Value node;
        node.kind = Kind::string;
        node.text = text();
        return node;
    }

    Value number() {
        static const char* const texts[] = {"0", "-0", "007", "1.50", "1E2", "1e+05", "-.5", "5.", "5.e3",
                                            "1e400", "-1e-400", "123456789012345678901234567890"};
        if (pick(2) == 0) {
            // Half the numbers come from number_from_int over non-negative int64 values; the other
            // half parse fixed texts, so their text and double are what the reader gives.
            return number_from_int(std::uniform_int_distribution<std::int64_t>()(random_));
        }
        return parse(java::utf8_to_utf16(texts[pick(static_cast<int>(std::size(texts)))]));
    }

    std::mt19937 random_;
};

void expect_same_tree(const Value& a, const Value& b, const std::string& where) {
    ASSERT_EQ(a.kind, b.kind) << where;
    EXPECT_EQ(a.text, b.text) << where;
    EXPECT_EQ(a.boolean, b.boolean) << where;
    // Numbers compare by their bytes, so -0 against 0 and the infinities from 1e400 must come back
    // exactly.
    EXPECT_EQ(std::memcmp(&a.number, &b.number, sizeof a.number), 0) << where;
    ASSERT_EQ(a.elements.size(), b.elements.size()) << where;
    for (std::size_t i = 0; i < a.elements.size(); ++i) {
        expect_same_tree(a.elements[i], b.elements[i], where + "[" + std::to_string(i) + "]");
    }
    ASSERT_EQ(a.members.size(), b.members.size()) << where;
    for (std::size_t i = 0; i < a.members.size(); ++i) {
        EXPECT_EQ(a.members[i].key, b.members[i].key) << where;
        expect_same_tree(a.members[i].value, b.members[i].value, where + "/" + a.members[i].key);
    }
}

TEST(EditJsonRoundTrip, PrintedDocumentsReadBackIdentically) {
    std::size_t printed_bytes = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const Value tree = TreeMaker(seed).make(0);
        const std::string printed = write_pretty(tree);
        // The lenient decoder, because a lone surrogate is printed in its
        // three-byte form, which strict UTF-8 refuses.
        const Value again = parse(java::utf8_to_utf16(printed));
        expect_same_tree(tree, again, "seed " + std::to_string(seed));
        printed_bytes += printed.size();
        EXPECT_EQ(write_pretty(again), printed);
    }
    EXPECT_GT(printed_bytes, 100000u) << "the trees are too small to show much";
}

}  // namespace
}  // namespace tarven::editjson
