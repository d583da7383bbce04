#include "mods/lenient_utf8.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "jar_tools.hpp"

namespace tarven::inst {
namespace {

std::string from_hex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

// UTF-16LE bytes in hexadecimal, as the oracle prints them.
std::u16string units_from_hex(std::string_view hex) {
    const std::string bytes = from_hex(hex);
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    return units;
}

TEST(LenientUtf8, ReplacesEachBrokenSequenceWithOneReplacementCharacter) {
    const struct {
        const char* bytes;
        std::u16string units;
    } cases[] = {
        {"plain", u"plain"},
        {"\xC3\xA9\xE2\x80\x94\xF0\x9F\x98\x80", u"\u00E9\u2014\U0001F600"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"a\x80z", u"a\uFFFDz"},                // a stray continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},          // an overlong lead cannot start anything
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},  // E0 needs A0..BF next
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // no encoded surrogates
        {"\xE2\x80z", u"\uFFFDz"},              // the valid prefix counts once
        {"\xE2\x80\xC3\xA9", u"\uFFFD\u00E9"},  // the breaking byte starts afresh
        {"\xF0\x9F\x98", u"\uFFFD"},            // cut off by the end
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xF5\xFF", u"\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_to_utf16_lenient(c.bytes), c.units) << c.bytes;
}

TEST(LenientUtf8, AgreesWithPythonsReplacingDecoder) {
    const std::string lines = modstest::run_capturing(
        modstest::python() + " " + modstest::tool("lenient_utf8_cases.py") + " 20000 7");
    std::istringstream in(lines);
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        ASSERT_EQ(utf8_to_utf16_lenient(from_hex(line.substr(0, tab))), units_from_hex(line.substr(tab + 1)))
            << "bytes " << line.substr(0, tab);
        ++checked;
    }
    EXPECT_EQ(checked, 20000);
}

}  // namespace
}  // namespace tarven::inst
