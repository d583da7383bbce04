#include "editjson/printer.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "editjson/reader.hpp"
#include "utf16.hpp"

namespace tarven::editjson {
namespace {

using testing::u16;

std::string pretty(std::string_view utf8) {
    return write_pretty(parse(u16(utf8)));
}

TEST(EditJsonPrinter, LaysOutTheDocumentInTheFixedForm) {
    EXPECT_EQ(pretty(R"({"name":"x","list":[1,{"a":true}],"empty":{},"n":null})"),
              "{\n"
              "  \"name\": \"x\",\n"
              "  \"list\": [\n"
              "    1,\n"
              "    {\n"
              "      \"a\": true\n"
              "    }\n"
              "  ],\n"
              "  \"empty\": {},\n"
              "  \"n\": null\n"
              "}\n");
}

TEST(EditJsonPrinter, PrintsScalarsAndEmptyContainersAloneOnTheirLine) {
    const struct {
        const char* input;
        const char* printed;
    } cases[] = {
        {"{}", "{}\n"},       {" [ ] ", "[]\n"},     {"\"s\"", "\"s\"\n"}, {"1.50", "1.50\n"},
        {"true", "true\n"},   {"false", "false\n"},  {"null", "null\n"},   {"[[],{}]", "[\n  [],\n  {}\n]\n"},
        {"{\"\":0}", "{\n  \"\": 0\n}\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pretty(c.input), c.printed) << c.input;
    }
}

TEST(EditJsonPrinter, WritesNumbersWithTheirOwnText) {
    EXPECT_EQ(pretty("[1.50,1E2,007,-0,5.,1e400]"), "[\n  1.50,\n  1E2,\n  007,\n  -0,\n  5.,\n  1e400\n]\n");
    EXPECT_EQ(write_pretty(number_from_int(-42)), "-42\n");
    EXPECT_EQ(write_pretty(number_from_double(1e7)), "1.0E7\n");
}

TEST(EditJsonPrinter, EscapesOnlyWhatJsonRequires) {
    const struct {
        std::string input;
        std::string escaped;
    } cases[] = {
        {"", ""},
        {"\t\n\r\"\\", "\\t\\n\\r\\\"\\\\"},
        {"\x08\x0C\x01\x1F", "\\u0008\\u000c\\u0001\\u001f"},
        {std::string(1, '\0'), "\\u0000"},
        {"/\x7F", "/\x7F"},
        {"\xC3\xA9\xF0\x9F\x98\x80", "\xC3\xA9\xF0\x9F\x98\x80"},
        {"\xFF\x80\xED\xA0\x80", "\xFF\x80\xED\xA0\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json_escape(c.input), c.escaped);
    }
}

TEST(EditJsonPrinter, WriteValueIndentsForItsDepthWithoutFinalLineFeed) {
    std::string out = "prefix ";
    write_value(out, parse(u"[1]"), 2);
    EXPECT_EQ(out, "prefix [\n      1\n    ]");
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string python_pretty(const std::filesystem::path& file) {
    const std::string command = "python3 '" + std::string(TARVEN_TEST_DATA_DIR) + "/pretty_oracle.py' '" +
                                file.string() + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return {};
    }
    std::string out;
    char chunk[4096];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, pipe.get())) {
        out.append(chunk, got);
    }
    return out;
}

// Python's own reader and indenting writer lay out these documents exactly
// as the printer must (their numbers are in Python's canonical form and their
// strings hold no \b or \f, where Python chooses other spellings).
TEST(EditJsonPrinter, AgreesWithPythonsIndentedWriter) {
    const std::filesystem::path fixtures = std::filesystem::path(TARVEN_TEST_DATA_DIR) / "pretty";
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fixtures)) {
        const std::string expected = python_pretty(entry.path());
        if (expected.empty()) {
            GTEST_SKIP() << "python3 is not available to print " << entry.path();
        }
        EXPECT_EQ(pretty(read_file(entry.path())), expected) << entry.path();
        ++compared;
    }
    EXPECT_GE(compared, 4);
}

}  // namespace
}  // namespace tarven::editjson
