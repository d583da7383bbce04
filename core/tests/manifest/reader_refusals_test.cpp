// The manifest as a whole: bytes that are no JSON object, and faults in the
// essential pack, launcher and tamsel blocks, refuse it with one sentence.
#include <gtest/gtest.h>

#include "manifest/reader.hpp"
#include "manifest_test_support.hpp"

namespace tarven {
namespace {

using test::mutated;
using test::valid_manifest_text;

// Gives the ManifestError sentence from parse_manifest, or "(accepted)" when parsing succeeds, so
// a row that should fail shows up as a plain string mismatch instead of a missing throw; any other
// exception type is not caught and fails the test by itself.
std::string refusal_of(std::string_view bytes) {
    try {
        parse_manifest(bytes);
    } catch (const ManifestError& refusal) {
        return refusal.what();
    }
    return "(accepted)";
}

// Invalid UTF-8 is caught even inside an otherwise well-formed object. Text that trims to nothing
// counts as empty, and the third empty row shows the trim goes past ASCII whitespace. Next come
// JSON syntax and a top-level object. Last comes 'pack', where null or a string reads as missing,
// just as an absent key does.
TEST(ManifestRefusals, BytesThatAreNoJsonObject) {
    // A leading byte-order mark is not skipped: the parser refuses it at position 0 and quotes its
    // three bytes raw in the sentence.
    const struct {
        std::string_view bytes;
        std::string_view refusal;
    } cases[] = {
        {"{\"pack\":\"\xFF\"}", "Manifest is not valid UTF-8"},
        {"{\"pack\":\"\xED\xA0\x80\"}", "Manifest is not valid UTF-8"},
        {"", "Manifest JSON is empty"},
        {" \t\r\n ", "Manifest JSON is empty"},
        {"\xE3\x80\x80", "Manifest JSON is empty"},
        {"[]", "Manifest is not valid JSON: Expected a JSON object at the top level"},
        {"\xEF\xBB\xBF{}", "Manifest is not valid JSON: Unexpected character '\xEF\xBB\xBF' at position 0"},
        {"{\"pack\":{}", "Manifest is not valid JSON: Unexpected end of input"},
        {"{}", "Manifest is missing required object field 'pack'"},
        {"{\"pack\":null}", "Manifest is missing required object field 'pack'"},
        {"{\"pack\":\"x\"}", "Manifest is missing required object field 'pack'"},
    };
    // Streaming c.bytes names the failing row, since all rows share one loop.
    for (const auto& c : cases) EXPECT_EQ(refusal_of(c.bytes), c.refusal) << c.bytes;
}

// Each row rewrites one path of the valid base text through mutated and expects one sentence
// naming the full dotted path. A blank or wrongly typed text counts as missing. file_size is
// truncated toward zero before the sign check (-3.2 gives -3) and saturates at the int64 limit
// (-1e300 gives INT64_MIN). A numeric string is no number. sha256 is not trimmed here, so the
// leading space is quoted back, leaving two spaces after the colon.
TEST(ManifestRefusals, FaultsInEssentialBlocksNameTheField) {
    // 64 valid hex digits, so the sha256 row fails only because of its leading space.
    const std::string hex(64, 'a');
    const struct {
        std::string_view path;
        std::optional<std::string> value;
        std::string refusal;
    } cases[] = {
        {"pack.summary", "\"  \"", "Manifest is missing required field 'pack.summary'"},
        {"pack.id", std::nullopt, "Manifest is missing required field 'pack.id'"},
        {"pack.latest", "3", "Manifest is missing required field 'pack.latest'"},
        {"pack.published_at", "{}", "Manifest is missing required field 'pack.published_at'"},
        {"pack.changelog_url", "null", "Manifest is missing required field 'pack.changelog_url'"},
        {"pack.file_size", "-3.2", "Manifest field 'pack.file_size' must not be negative (was -3)"},
        {"pack.file_size", "-1e300", "Manifest field 'pack.file_size' must not be negative (was -9223372036854775808)"},
        {"pack.file_size", "\"12\"", "Manifest is missing required numeric field 'pack.file_size'"},
        {"pack.sha256", "\" " + hex + "\"",
         "Manifest field 'pack.sha256' is not a valid 64-character hex SHA-256 string:  " + hex},
        {"pack.sha256", "\"abc\"", "Manifest field 'pack.sha256' is not a valid 64-character hex SHA-256 string: abc"},
        {"launcher", "5", "Manifest field 'launcher' must be an object when present"},
        {"launcher.notes", std::nullopt, "Manifest is missing required field 'launcher.notes'"},
        {"launcher.native", "[]", "Manifest field 'launcher.native' must be an object when present"},
        {"launcher.native.linux", "5", "Manifest field 'launcher.native.linux' must be an object"},
        {"launcher.native.macos.sha256", std::nullopt,
         "Manifest is missing required field 'launcher.native.macos.sha256'"},
        {"launcher.native.windows.file_size", "true",
         "Manifest is missing required numeric field 'launcher.native.windows.file_size'"},
        {"tamsel", "[]", "Manifest field 'tamsel' must be an object when present"},
        {"tamsel.latest", "\"\"", "Manifest is missing required field 'tamsel.latest'"},
        {"tamsel.file_size", "-1", "Manifest field 'tamsel.file_size' must not be negative (was -1)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusal_of(mutated(valid_manifest_text(), c.path, c.value)), c.refusal) << c.path;
    }
}

// Accepted values pass through unchanged apart from number conversion. file_size truncates toward
// zero, so -0.5 becomes 0 and is not negative, and 1e300 saturates to INT64_MAX. An optional title
// that is blank, a number or null becomes absent instead of refusing. sha256 keeps its upper case.
TEST(ManifestRefusals, EssentialValuesAreKeptAsWritten) {
    const std::string base = valid_manifest_text();
    EXPECT_EQ(parse_manifest(mutated(base, "pack.file_size", "12.9")).pack.file_size, 12);
    EXPECT_EQ(parse_manifest(mutated(base, "pack.file_size", "-0.5")).pack.file_size, 0);
    EXPECT_EQ(parse_manifest(mutated(base, "pack.file_size", "1e300")).pack.file_size, INT64_MAX);
    for (const char* title : {"\"  \"", "7", "null"}) {
        EXPECT_FALSE(parse_manifest(mutated(base, "pack.title", title)).pack.title.has_value()) << title;
    }
    const std::string upper(64, 'C');
    EXPECT_EQ(parse_manifest(mutated(base, "pack.sha256", "\"" + upper + "\"")).pack.sha256, upper);
    // Addresses and names of the essential blocks are not judged here.
    EXPECT_EQ(parse_manifest(mutated(base, "pack.file_name", "\" ../x \"")).pack.file_name, " ../x ");

    // A null launcher means no launcher at all, while a null native block gives a launcher with an
    // empty native list.
    EXPECT_FALSE(parse_manifest(mutated(base, "launcher", "null")).launcher.has_value());
    EXPECT_TRUE(parse_manifest(mutated(base, "launcher.native", "null")).launcher->native.empty());
    // An unknown platform key is ignored even with a non-object value, and the three known builds
    // come out as macos, windows, linux; min_os and arch come from the base text, and linux has no
    // min_os.
    const Manifest with_android = parse_manifest(mutated(base, "launcher.native.android", "5"));
    ASSERT_EQ(with_android.launcher->native.size(), 3u);
    EXPECT_EQ(with_android.launcher->native[0].platform, "macos");
    EXPECT_EQ(with_android.launcher->native[1].platform, "windows");
    EXPECT_EQ(with_android.launcher->native[2].platform, "linux");
    EXPECT_EQ(with_android.launcher->native[0].min_os, "12.0");
    EXPECT_FALSE(with_android.launcher->native[2].min_os.has_value());
    EXPECT_EQ(with_android.launcher->native[2].arch, "x86_64");
}

}  // namespace
}  // namespace tarven
