/*
 * Checks the pretty printer: its fixed layout with two spaces per level and one member or element
 * per line, numbers printed from their kept text, string escaping that touches only what JSON
 * requires, indenting for a given depth, and agreement with a Python oracle over data files. Most
 * cases go through the reader first, so a failure here can also come from parsing.
 */
#include "editjson/printer.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editjson/reader.hpp"
#include "utf16.hpp"

namespace tarven::editjson {
namespace {

using testing::u16;

// Converts to UTF-16 because parse takes UTF-16 units; write_pretty ends its output with a line
// feed, as every expected string shows.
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
    // Each parsed number reappears exactly as written, so 007, 5. and 1e400 survive; a number
    // built from a double prints the text number_from_double gave it, here 1.0E7.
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

// Depth 2 puts the element six spaces in and the closing bracket four, two spaces per level, and
// the output is appended to what the string already holds.
TEST(EditJsonPrinter, WriteValueIndentsForItsDepthWithoutFinalLineFeed) {
    std::string out = "prefix ";
    write_value(out, parse(u"[1]"), 2);
    EXPECT_EQ(out, "prefix [\n      1\n    ]");
}

std::string read_all(FILE* stream) {
    std::string out;
    char chunk[4096];
    // fread returns zero at end of stream or on error, and either ends the loop.
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, stream)) {
        out.append(chunk, got);
    }
    return out;
}

std::string read_file(const std::filesystem::path& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    // A file that cannot be opened reads as empty text.
    return file ? read_all(file.get()) : std::string();
}

// Python's printing of each file, in order; empty when Python cannot run.
std::vector<std::string> python_pretty(const std::vector<std::filesystem::path>& files) {
    std::string command = "/usr/bin/python3 '" + std::string(TARVEN_TEST_DATA_DIR) + "/pretty_oracle.py'";
    for (const auto& file : files) {
        command += " '" + file.string() + "'";
    }
    // Standard error is discarded, so an interpreter that cannot run shows only as empty output;
    // every path is wrapped in single quotes for the shell.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), pclose);
    const std::string all = pipe ? read_all(pipe.get()) : std::string();
    std::vector<std::string> printed;
    // The oracle ends each printing with a NUL byte; only pieces followed by a NUL are kept, so a
    // cut-off last piece is dropped.
    for (std::size_t start = 0, end; (end = all.find('\0', start)) != std::string::npos; start = end + 1) {
        printed.push_back(all.substr(start, end - start));
    }
    return printed;
}

// Python's own reader and indenting writer lay out these documents exactly
// as the printer must (their numbers are in Python's canonical form and their
// strings hold no \b or \f, where Python chooses other spellings).
TEST(EditJsonPrinter, AgreesWithPythonsIndentedWriter) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TARVEN_TEST_DATA_DIR) / "pretty")) {
        files.push_back(entry.path());
    }
    ASSERT_GE(files.size(), 4u);
    const std::vector<std::string> expected = python_pretty(files);
    if (expected.empty()) {
        GTEST_SKIP() << "python3 could not be run as the oracle";
    }
    // Equal counts make each expected printing line up with its file by index.
    ASSERT_EQ(expected.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(pretty(read_file(files[i])), expected[i]) << files[i];
    }
}

}  // namespace
}  // namespace tarven::editjson
