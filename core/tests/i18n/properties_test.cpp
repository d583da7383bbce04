#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/properties.hpp"
#include "support/hex_text.hpp"
#include "text/utf.hpp"
#include "tests/text/oracle_run.hpp"

namespace tarven::i18n {
namespace {

using test::utf16_hex;

// The parser reads UTF-16 units as Java does, so UTF-8 test text is converted first.
MessageCatalog parse(std::string_view utf8) { return parse_properties(java::utf8_to_utf16(utf8)); }

TEST(Properties, ReadsThePartsOfALine) {
    const struct {
        const char* text;
        MessageCatalog expected;
    } cases[] = {
        {"a=b", {{"a", "b"}}},
        {"a = b", {{"a", "b"}}},
        {"a:b", {{"a", "b"}}},
        {"a b", {{"a", "b"}}},
        {"  a   =   b", {{"a", "b"}}},
        {"a\tb", {{"a", "b"}}},
        {"a", {{"a", ""}}},
        {"a=", {{"a", ""}}},
        {"=b", {{"", "b"}}},
        {"a\\tb", {{"a\tb", ""}}},
        {"a=b  ", {{"a", "b  "}}},
        {"a=b # x", {{"a", "b # x"}}},
        {"a==b", {{"a", "=b"}}},
        {"a = = b", {{"a", "= b"}}},
        {"a\\=b=c", {{"a=b", "c"}}},
        {"a\\ b=c", {{"a b", "c"}}},
        {"a\\:b\\#c=\\\\", {{"a:b#c", "\\"}}},
        {"k\xE3\x80\x80=v", {{"k\xE3\x80\x80", "v"}}},  // U+3000 is no blank here
        {"a=\\u00e9", {{"a", "\xC3\xA9"}}},
        {"a=\\u00E9", {{"a", "\xC3\xA9"}}},
        {"a=\\uD83D\\uDE00", {{"a", "\xF0\x9F\x98\x80"}}},
        {"a=\\uD800", {{"a", "\xED\xA0\x80"}}},
        {"a=\\n\\r\\f\\q", {{"a", "\n\r\fq"}}},
        {"a=1\na=2", {{"a", "2"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse(c.text), c.expected) << c.text;
    }
}

TEST(Properties, JoinsAndDropsLines) {
    const struct {
        const char* text;
        MessageCatalog expected;
    } cases[] = {
        {"# note\n   ! note\na=b", {{"a", "b"}}},
        {"# note ends in \\\na=b", {{"a", "b"}}},
        {"a=one\\\n   two", {{"a", "onetwo"}}},
        {"a=one\\\\\nb=two", {{"a", "one\\"}, {"b", "two"}}},
        {"a=one\\\r\n  two\rb=1\r\nc=2\n", {{"a", "onetwo"}, {"b", "1"}, {"c", "2"}}},
        {"a=one\\\n\nb=2", {{"a", "one"}, {"b", "2"}}},
        {"\\\n# now a comment\na=b", {{"a", "b"}}},
        {"a\\\n#b", {{"a#b", ""}}},
        {"\n\n  \t\f\r\n", {}},
        {"a=b\\", {{"a", "b"}}},
        {"\\", {{"", ""}}},
        {"# no line end", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse(c.text), c.expected) << c.text;
    }
}

TEST(Properties, RefusesAMalformedUnicodeEscape) {
    for (const char* text : {"a=\\u00g9", "a=\\u12", "a\\u12=3456", "ok=1\nb=\\u"}) {
        try {
            parse(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const PropertiesError& error) {
            EXPECT_STREQ(error.what(), "Malformed \\uxxxx encoding.");
        }
    }
    // unescape_properties decodes the escapes of a single piece of text.
    EXPECT_EQ(unescape_properties(u"x\\u0041\\\\"), "xA\\");
}

// ---- Java's own reader as the oracle -------------------------------------

// The same line the oracle prints for a text.
std::string describe(std::u16string_view text) {
    std::vector<std::pair<std::u16string, std::u16string>> pairs;
    try {
        for (const auto& [key, value] : parse_properties(text)) {
            pairs.emplace_back(java::utf8_to_utf16(key), java::utf8_to_utf16(value));
        }
    } catch (const PropertiesError& error) {
        return std::string("!") + error.what();
    }
    std::sort(pairs.begin(), pairs.end());
    std::string line;
    for (const auto& [key, value] : pairs) {
        line += (line.empty() ? "" : ",") + utf16_hex(key) + "=" + utf16_hex(value);
    }
    return line;
}

std::vector<std::u16string> random_texts(std::size_t count) {
    // Units that steer the reader: separators, blanks, escapes, line ends,
    // comment marks, hex digits and non-ASCII, with plain letters between.
    std::u16string alphabet = u"ab=: \t\f\\\\\\\n\r\n#!u0eFgtn\u00E9\u3000";
    alphabet += {char16_t{0xD83D}, char16_t{0xDE00}};  // the halves of a pair, apart or together
    // The fixed seed makes the texts the same on every run; each is 0 to 24 units long.
    std::mt19937 random(1114);
    std::vector<std::u16string> texts;
    for (std::size_t i = 0; i < count; ++i) {
        std::u16string text(random() % 25, u'a');
        for (char16_t& unit : text) {
            unit = alphabet[random() % alphabet.size()];
        }
        texts.push_back(text);
    }
    return texts;
}

TEST(Properties, AgreesWithJavaPropertiesLoad) {
    const char* java = "/usr/bin/java";
    if (!std::filesystem::exists(java)) {
        GTEST_SKIP() << "no JDK at /usr/bin/java; install default-jdk-headless for this check";
    }
    // Hand-picked texts, most of them trailing backslashes before different line ends, come before
    // the random ones.
    std::vector<std::u16string> texts = {
        u"a=b", u"a\\=b=c", u"a = = b", u"\\", u"\\\n", u"\\\r\n", u"\\\r", u"a\\\n", u"a\\\r\n b",
        u"\\\n#c\nx", u"\\\n\n#c", u"#c\\\nx=1", u"a=\\u12", u"a=\\uD83D\\uDE00", u"!x\r\n\r\n y :z",
    };
    for (auto& text : random_texts(2000)) {
        texts.push_back(std::move(text));
    }
    // A random suffix keeps concurrent runs from sharing the input file.
    const auto input = std::filesystem::temp_directory_path() /
                       ("tarven-properties-" + std::to_string(std::random_device{}()));
    {
        std::ofstream file(input);
        for (const auto& text : texts) {
            file << utf16_hex(text) << '\n';
        }
    }
    const std::string oracle = std::string(TARVEN_SOURCE_DIR) + "/core/tests/i18n/PropertiesOracle.java";
    const auto output = test::run_and_capture(std::string(java) + " '" + oracle + "' '" + input.string() + "'");
    // The input is removed before the check on output, so a failed oracle run leaves no file
    // behind.
    std::filesystem::remove(input);
    ASSERT_TRUE(output.has_value()) << "the Java oracle did not run";

    std::istringstream lines(*output);
    std::string expected;
    for (const auto& text : texts) {
        // The oracle must print one line for every text, in order.
        ASSERT_TRUE(std::getline(lines, expected));
        ASSERT_EQ(describe(text), expected) << "text units " << utf16_hex(text);
    }
}

}  // namespace
}  // namespace tarven::i18n
