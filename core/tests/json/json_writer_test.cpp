/*
 * Tests the JSON string writer. json_append_string must turn any byte string into a quoted literal
 * made only of ASCII. The key, optional and array helpers must append exactly the expected text. A
 * differential run checks with Python that each written literal decodes to the UTF-16 units that
 * java::utf8_to_utf16 gives for the same bytes. The single-string cases go through `written`,
 * which also proves the writer only appends to what the buffer already held.
 */
#include "json/json_writer.hpp"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/hex_text.hpp"
#include "tests/text/oracle_run.hpp"
#include "text/utf.hpp"

namespace tarven {
namespace {

using test::hex_of;

// Seeds the buffer with six characters, so a writer that cleared or overwrote it fails the prefix
// check; substr(6) then strips exactly those six characters and leaves only the appended literal.
std::string written(std::string_view text) {
    std::string out = "prefix";
    json_append_string(out, text);
    EXPECT_EQ(out.rfind("prefix", 0), 0u) << "only appends";
    return out.substr(6);
}

TEST(JsonAppendString, EscapesToPureAscii) {
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"\t\n\r", R"("\t\n\r")"},
        {std::string(1, '\0'), R"("\u0000")"},
        {"\x7F", R"("\u007f")"},
        {"\x08\x0C\x1F", R"("\u0008\u000c\u001f")"},
        {" /~", R"(" /~")"},
        {"\xC3\xA9", R"("\u00e9")"},
        {"\xE2\x82\xAC", R"("\u20ac")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
        {"\x80" "A", R"("\u0001")"},
        {"\xED\xA0\x80", R"("\ud800")"},
        {"x\xC3", R"("x\u0003")"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(written(text), expected);
}

// A key is written as the quoted name and a colon with no space; an absent optional writes null
// while an empty one writes "", so the two stay distinct.
TEST(JsonAppendKeyAndOptional, AppendExactly) {
    std::string out = "{";
    json_append_key(out, "id");
    EXPECT_EQ(out, R"({"id":)");
    out.clear();
    json_append_optional_string(out, std::nullopt);
    json_append_optional_string(out, std::string());
    json_append_optional_string(out, std::string("a"));
    EXPECT_EQ(out, R"(null"""a")");
}

TEST(JsonAppendStringArray, WritesTheKeyAndTheTextsInOrder) {
    const struct {
        std::vector<std::string> texts;
        const char* expected;
    } cases[] = {
        {{}, R"("c":[])"},
        {{"a"}, R"("c":["a"])"},
        {{"C:\\x", "", "\xC3\xBC\""}, R"("c":["C:\\x","","\u00fc\""])"},
    };
    for (const auto& c : cases) {
        std::string out;
        // The key comes first and the elements are joined by commas without spaces; an empty list
        // still gives the brackets.
        json_append_string_array(out, "c", c.texts);
        EXPECT_EQ(out, c.expected);
    }
}

// Python reads every written string back to the very units the lenient
// decoder gave, whatever bytes went in.
TEST(JsonAppendString, PythonReadsBackTheUnits) {
    const auto python = test::find_python3();
    if (!python) GTEST_SKIP() << "python3 is not installed; the differential check needs it";
    // The fixed seed makes the 5000 generated inputs the same on every run.
    std::mt19937_64 random(31337);
    std::ostringstream lines;
    std::vector<std::u16string> expected_units;
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        const std::size_t length = random() % 10;
        for (std::size_t k = 0; k < length; ++k) {
            const auto pick = random() % 3;
            // With equal chance a byte is any byte, an ASCII byte, or a byte from 0xC0 to 0xFF, so
            // malformed and cut-off sequences are common.
            text.push_back(static_cast<char>(pick == 0 ? random() % 256 : pick == 1 ? random() % 0x80 : 0xC0 + random() % 0x40));
        }
        std::string json;
        json_append_string(json, text);
        for (char c : json) ASSERT_LT(static_cast<unsigned char>(c), 0x80u) << "output is ASCII";
        lines << json << '\n';
        expected_units.push_back(java::utf8_to_utf16(text));
    }
    const test::ScratchFile file(lines.str());
    const std::string script =
        "import json,sys\n"
        "for line in open(sys.argv[1], encoding='ascii'):\n"
        "    print(json.loads(line).encode('utf-16-le','surrogatepass').hex())\n";
    const test::ScratchFile program(script);
    const auto output = test::run_and_capture(*python + " " + program.path().string() + " " + file.path().string());
    ASSERT_TRUE(output.has_value()) << "Python refused a written string";
    std::istringstream answers(*output);
    for (const auto& units : expected_units) {
        std::string got;
        std::getline(answers, got);
        std::string raw;
        // Lays each unit out low byte first, the same layout as Python's utf-16-le, so the two hex
        // strings compare directly; surrogatepass lets lone surrogates through on the Python side.
        for (char16_t u : units) {
            raw.push_back(static_cast<char>(u & 0xFF));
            raw.push_back(static_cast<char>(u >> 8));
        }
        ASSERT_EQ(got, hex_of(raw));
    }
}

}  // namespace
}  // namespace tarven
