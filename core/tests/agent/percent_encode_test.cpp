// Query texts are encoded as Java's URLEncoder does, lone surrogates included.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "agent/agent_request.hpp"
#include "support/hex_text.hpp"
#include "text/oracle_run.hpp"
#include "text/utf.hpp"

namespace tarven::test {
namespace {

// Texts mixing kept characters, spaces, ASCII punctuation and controls,
// other BMP characters, surrogate pairs and lone surrogates.
std::vector<std::u16string> random_texts(std::size_t count) {
    // The fixed seed gives the same 3000 texts on every run, so a failing text can be reproduced.
    std::mt19937 random(20240501);
    const std::u16string kept = u"azAZ09-._*";
    std::vector<std::u16string> texts;
    for (std::size_t n = 0; n < count; ++n) {
        std::u16string text;
        // Lengths run from 0 to 11 UTF-16 units, so some texts are empty.
        const std::size_t length = random() % 12;
        for (std::size_t i = 0; i < length; ++i) {
            switch (random() % 7) {
            case 0: text += kept[random() % kept.size()]; break;
            case 1: text += u' '; break;
            // ASCII from 1 to 0x7F, with NUL left out.
            case 2: text += static_cast<char16_t>(1 + random() % 0x7F); break;
            // Case 3 covers the BMP below the surrogates, and case 4 covers 0xE000 to 0xFFFF. Case
            // 5 adds a valid pair. The default case adds any single surrogate, which may stand
            // alone or pair up with a neighbour by chance.
            case 3: text += static_cast<char16_t>(0x80 + random() % (0xD800 - 0x80)); break;
            case 4: text += static_cast<char16_t>(0xE000 + random() % 0x2000); break;
            case 5:
                text += static_cast<char16_t>(0xD800 + random() % 0x400);
                text += static_cast<char16_t>(0xDC00 + random() % 0x400);
                break;
            default: text += static_cast<char16_t>(0xD800 + random() % 0x800); break;
            }
        }
        texts.push_back(text);
    }
    return texts;
}

TEST(PercentEncode, MatchesJavaUrlEncoder) {
    const std::vector<std::u16string> texts = random_texts(3000);
    std::string input;
    // Each text goes to the Java side as hex of its UTF-16 units on its own line, so lone
    // surrogates reach the encoder unchanged.
    for (const std::u16string& text : texts) input += utf16_hex(text) + "\n";
    // Debian's JDK 17: the JDK 25 encoder drops some lone high surrogates
    // instead of writing '?' for them.
    const auto java = find_jdk17_java();
    // With no JDK 17 the test is skipped rather than failed.
    if (!java) GTEST_SKIP() << "no JDK 17 on this machine";
    const ScratchFile file(input);
    const auto output = run_and_capture(*java + " " +
                                        shell_quoted(TARVEN_SOURCE_DIR "/core/tests/agent/oracles/JavaUrlEncode.java") +
                                        " " + shell_quoted(file.path().string()));
    ASSERT_TRUE(output.has_value());
    std::vector<std::string> expected;
    std::istringstream lines(*output);
    for (std::string line; std::getline(lines, line);) expected.push_back(line);
    ASSERT_EQ(expected.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The encoder takes UTF-8 bytes. A lone surrogate reaches it as a three-byte form, as the
        // fixed cases below show.
        EXPECT_EQ(percent_encode(java::utf16_to_utf8(texts[i])), expected[i])
            << "text " << utf16_hex(texts[i]);
    }
}

TEST(PercentEncode, FixedCases) {
    EXPECT_EQ(percent_encode("a b/c"), "a+b%2Fc");
    // A complete three-byte lone surrogate becomes '?', written %3F. A two-byte start of one is
    // escaped byte by byte.
    EXPECT_EQ(percent_encode("\xED\xA0\x80x"), "%3Fx");  // a lone high surrogate
    EXPECT_EQ(percent_encode("\xED\xA0"), "%ED%A0");     // too short to be one
    EXPECT_EQ(percent_encode("\xED\x9F\xBF"), "%ED%9F%BF");
    // '~' is escaped along with the other punctuation. Letters, digits and "-._*" are the
    // characters kept as they are.
    EXPECT_EQ(percent_encode("~!'()"), "%7E%21%27%28%29");
}

}  // namespace
}  // namespace tarven::test
