/*
 * Checks manifest_implementation_version, which reads Implementation-Version from a manifest's
 * main section, against fixed expectations and against Java's own manifest reader. The fixed cases
 * in manifest_cases feed both the expected-value test and the Java comparison. generated_manifest
 * adds seeded random manifests to the comparison until there are 3000 inputs. java_answers runs
 * one JVM over the whole batch, and each Java-backed test skips itself when no answers come back.
 * The last test makes the same kind of comparison for decode_utf8_replacing on short byte strings.
 */
#include "agentpackage/jar_manifest.hpp"

#include <gtest/gtest.h>

#include <random>

#include "agentpackage/utf8_replacing.hpp"
#include "java_oracle.hpp"

namespace tarven::inst::agentpackage {
namespace {

// One fixed case: a label printed on failure, the manifest bytes, and the version expected, or
// nullopt where no version may come out.
struct ManifestCase {
    const char* label;
    std::string bytes;
    std::optional<std::string> version;
};

std::string repeated(char c, std::size_t count) { return std::string(count, c); }

// Header lines "X-Pad: aaa…" that fill `length` bytes (at least 9)
// including their CRLF.
std::string padding_lines(std::size_t length) {
    std::string out;
    while (length > 0) {
        std::size_t take = length;
        // Each line is at most 400 bytes. When a 400-byte line would leave a remainder under 9, a
        // 300-byte line is taken instead, so the last line can still hold "X-Pad: " and its CRLF.
        // Example: 405 gives 300 then 105, and 8164 gives twenty 400-byte lines then one of 164.
        if (length > 400) take = length - 400 < 9 ? 300 : 400;
        // "X-Pad: " is 7 bytes and CRLF is 2, so take - 9 filler bytes make the line exactly take
        // bytes long.
        out += "X-Pad: " + repeated('a', take - 9) + "\r\n";
        length -= take;
    }
    return out;
}

const std::vector<ManifestCase>& manifest_cases() {
    // Built once on first use and shared by both tests that read it.
    static const std::vector<ManifestCase> cases = [] {
        // The X-Long line is 8 + 592 = 600 bytes. The two name cases put the accepted name length
        // at 70. "X: " plus 508 bytes makes a 511-byte line, so its CR is the 512th byte; the two
        // cases built on it differ only in whether the next line may open an entry section. In the
        // 8192 case the first line is 29 bytes and the padding 8164, so CR is byte 8192 and LF
        // byte 8193.
        std::vector<ManifestCase> list = {
            {"plain", "Manifest-Version: 1.0\r\nImplementation-Version: 1.4.2\r\n\r\n", "1.4.2"},
            {"lower-case name", "implementation-version: 1.4.2\n", "1.4.2"},
            {"given twice", "Implementation-Version: 1.0\nIMPLEMENTATION-VERSION: 2.0\n", "2.0"},
            {"trimmed", "Implementation-Version:   3.1 \t\n", "3.1"},
            {"blank", "Implementation-Version:  \n", std::nullopt},
            {"continued", "Implementation-Version: 1.4\n .2\n", "1.4.2"},
            {"continued twice over CR", "Implementation-Version: 1\r .4\r .2\r", "1.4.2"},
            {"no final line end", "Manifest-Version: 1.0\nImplementation-Version: 1.4.2", std::nullopt},
            {"600-byte line", "Implementation-Version: 1.0\nX-Long: " + repeated('a', 592) + "\n", std::nullopt},
            {"no blank after colon", "Implementation-Version:1.0\n", std::nullopt},
            {"no colon", "Implementation-Version: 1.0\nnonsense\n", std::nullopt},
            {"71-character name", "Implementation-Version: 1.0\n" + repeated('N', 71) + ": x\n", std::nullopt},
            {"70-character name", "Implementation-Version: 1.0\n" + repeated('N', 70) + ": x\n", "1.0"},
            {"continuation first", " x\nImplementation-Version: 1.0\n", std::nullopt},
            {"version in an entry section only", "A: b\n\nName: x\nImplementation-Version: 1.0\n", std::nullopt},
            {"entry sections read on",
             "Implementation-Version: 1.0\n\n\nname: a/b\n c\nX: y\n\nNAME: d\n",
             "1.0"},
            {"bad entry section start", "Implementation-Version: 1.0\n\nX: y\n", std::nullopt},
            {"bad header in an entry section", "Implementation-Version: 1.0\n\nName: a\nbad\n", std::nullopt},
            {"replacement characters", "Implementation-Version: 1.\xC0\xAF\xF0\x9F\x98\x80\n", "1.\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x9F\x98\x80"},
            {"a line of 511 bytes then CRLF ends the section at the LF",
             "Implementation-Version: 1.0\nX: " + repeated('a', 508) + "\r\nName: z\n", "1.0"},
            {"a line of 511 bytes then CRLF, then a header", "Implementation-Version: 1.0\nX: " + repeated('a', 508) + "\r\nY: z\n", std::nullopt},
            {"CRLF across the 8192nd byte",
             "Implementation-Version: 1.0\r\n" + padding_lines(8191 - 29 + 2) + "Z: z\r\n", "1.0"},
            {"empty", "", std::nullopt},
        };
        return list;
    }();
    return cases;
}

TEST(JarManifest, ReadsTheMainSectionLikeJava) {
    for (const ManifestCase& c : manifest_cases()) {
        // The label is streamed so a failing case names itself, and EXPECT lets every case report
        // rather than stopping at the first.
        EXPECT_EQ(manifest_implementation_version(c.bytes), c.version) << c.label;
    }
}

// Manifests built from pieces near every rule's edge: names of 0 to 72
// characters and odd bytes, values with malformed UTF-8, lines near the
// 512-byte buffer, every line end, continuations, entry sections, a missing
// final line end, and sizes of several kilobytes.
std::string generated_manifest(std::mt19937& random) {
    // pick(n) yields 0 to n-1 from the shared generator, so the whole manifest depends only on the
    // generator's state.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    static const char* const line_ends[] = {"\n", "\r\n", "\r"};
    static const char* const names[] = {"Implementation-Version", "implementation-version", "Manifest-Version",
                                        "Created-By", "X_y-9", "Name", "Bad.Name", "\xC3\x84", "", "A B"};
    static const char* const values[] = {"1.4.2", " 2.0 ", "", " ", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                         "v\xE2\x80\xA8", "3\xF0\x9F", "\t"};
    // One line end is chosen per manifest. line_end keeps it seven times in eight and otherwise
    // draws any of the three, so some manifests mix line ends.
    const char* eol = line_ends[pick(3)];
    const auto line_end = [&] { return pick(8) == 0 ? line_ends[pick(3)] : eol; };
    std::string out;
    // One manifest in twenty opens with a continuation line, which has no header before it to
    // continue.
    if (pick(20) == 0) out += std::string(" stray") + line_end();
    // One in six starts with 7600 to 8199 bytes of padding, so later lines fall across the
    // 8192-byte mark.
    if (pick(6) == 0) out += padding_lines(7600 + static_cast<std::size_t>(pick(600)));
    // sections is 0 to 2, so the loop writes the main section and up to two entry sections.
    const int sections = pick(3);
    for (int section = 0; section <= sections; ++section) {
        if (section > 0) {
            // Entry sections open with a Name header in either case, continued onto a second line
            // one time in four.
            out += pick(2) ? "Name: " : "name: ";
            out += "dir/x";
            if (pick(4) == 0) out += std::string(line_end()) + " more";
            out += line_end();
        }
        const int headers = pick(5);
        for (int h = 0; h < headers; ++h) {
            // Half the headers are Implementation-Version, a quarter take a name from the list,
            // and a quarter are runs of 66 to 72 'n' characters around the 70-character limit.
            switch (pick(4)) {
                case 0: out += names[pick(10)]; break;
                case 1: out += repeated('n', static_cast<std::size_t>(66 + pick(7))); break;
                default: out += "Implementation-Version";
            }
            // One header in twelve has no blank after its colon.
            out += pick(12) == 0 ? ":" : ": ";
            std::string value = values[pick(10)];
            // One value in five grows by 470 to 519 bytes, bringing its line near the 512-byte
            // buffer.
            if (pick(5) == 0) value += repeated('v', static_cast<std::size_t>(470 + pick(50)));
            out += value;
            while (pick(4) == 0) out += std::string(line_end()) + " " + values[pick(10)];
            out += line_end();
        }
        // A blank line always separates sections; after the last section it appears one time in
        // three. One time in ten, an extra line end adds another blank line.
        if (section < sections || pick(3) == 0) out += line_end();
        if (pick(10) == 0) out += line_end();
    }
    // One in six ends with a version header that has no line end.
    if (pick(6) == 0) out += "Implementation-Version: 7.7";
    return out;
}

TEST(JarManifest, AgreesWithJavaOnThePartCasesAndGeneratedManifests) {
    std::vector<std::string> inputs;
    for (const ManifestCase& c : manifest_cases()) inputs.push_back(c.bytes);
    // The fixed seed makes the generated manifests the same on every run, so a failing index and
    // its hex dump can be reproduced.
    std::mt19937 random(20261214);
    while (inputs.size() < 3000) inputs.push_back(generated_manifest(random));
    // Java answers with one line per input, in input order.
    const std::vector<std::string> java = agenttest::java_answers("manifest", inputs);
    if (java.empty()) GTEST_SKIP() << "no JDK on this machine";
    ASSERT_EQ(java.size(), inputs.size());
    int with_version = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::optional<std::string> ours = manifest_implementation_version(inputs[i]);
        // Our answer is put in the same form as Java's lines: "=" and the version's hex, or "-"
        // for none.
        const std::string ours_text = ours ? "=" + test::hex_of(*ours) : "-";
        // ASSERT stops at the first disagreement and prints that input's hex.
        ASSERT_EQ(ours_text, java[i]) << "manifest " << i << ": " << test::hex_of(inputs[i]);
        with_version += ours ? 1 : 0;
    }
    // Both outcomes must be well represented for the comparison to mean much.
    EXPECT_GT(with_version, 300);
    EXPECT_LT(with_version, 2700);
}

TEST(Utf8Replacing, AgreesWithJavaByteForByteOnBoundaryBytes) {
    static const unsigned char boundary[] = {0x00, 0x7F, 0x80, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xED,
                                             0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0xA0, 0x9F, 0x8F, 0x90, 0x41};
    // Inputs are 1 to 8 bytes long, each byte drawn from the boundary list, 50000 inputs in all.
    std::mt19937 random(1214);
    std::vector<std::string> inputs;
    while (inputs.size() < 50000) {
        std::string bytes(1 + random() % 8, '\0');
        for (char& c : bytes) c = static_cast<char>(boundary[random() % std::size(boundary)]);
        inputs.push_back(bytes);
    }
    // These fixed checks run before the JDK check, so they hold even where the Java comparison is
    // skipped.
    EXPECT_EQ(decode_utf8_replacing("\xE0\x80" "A"), "\xEF\xBF\xBD\xEF\xBF\xBD" "A");
    EXPECT_EQ(decode_utf8_replacing("\xED\xA0\x80"), "\xEF\xBF\xBD");
    EXPECT_EQ(decode_utf8_replacing("\xF0\x9F\x98"), "\xEF\xBF\xBD");
    const std::vector<std::string> java = agenttest::java_answers("utf8", inputs);
    if (java.empty()) GTEST_SKIP() << "no JDK on this machine";
    ASSERT_EQ(java.size(), inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        ASSERT_EQ(test::hex_of(decode_utf8_replacing(inputs[i])), java[i]) << test::hex_of(inputs[i]);
    }
}

}  // namespace
}  // namespace tarven::inst::agentpackage
