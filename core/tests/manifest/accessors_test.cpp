/*
 * Tests the manifest field accessors by reading member v of a small object through the path a.b.v.
 * Each result is compared with either the value or the exact error sentence. outcome turns both
 * kinds of result into one string, so a single table can list successes and failures together. The
 * accessors use the full dotted path in messages but look up only its last segment.
 */
#include "manifest/accessors.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "manifest/errors.hpp"
#include "manifest_test_support.hpp"

namespace tarven {
namespace {

// Each accessor reads the member "v" of {"v": <json>} through the path a.b.v.
std::string outcome(const std::function<std::string(const JsonValue&, std::string_view)>& read,
                    std::string_view member_json) {
    // An empty member_json gives {} so that the member is absent.
    const JsonValue object =
        test::json_object_from(member_json.empty() ? "{}" : "{\"v\":" + std::string(member_json) + "}");
    try {
        // A value gets a leading "=" so it can never be mistaken for an error sentence.
        return "=" + read(object, "a.b.v");
    } catch (const ManifestError& failure) {
        return failure.what();
    }
}

std::string text_of(std::string value) { return value; }
std::string number_of(std::int64_t value) { return std::to_string(value); }
// Quotes a present value so an empty string stays distinct from an absent one.
std::string optional_of(const std::optional<std::string>& value) { return value ? "'" + *value + "'" : "(absent)"; }

TEST(ManifestAccessors, GiveTheValueOrTheExactSentence) {
    const auto string = [](const JsonValue& o, std::string_view p) { return text_of(require_string(o, p)); };
    const auto text = [](const JsonValue& o, std::string_view p) { return text_of(require_text(o, p)); };
    const auto sha = [](const JsonValue& o, std::string_view p) { return text_of(require_sha256(o, p)); };
    const auto size = [](const JsonValue& o, std::string_view p) { return number_of(require_size(o, p)); };
    const auto integer = [](const JsonValue& o, std::string_view p) { return number_of(require_integer(o, p)); };
    const auto date = [](const JsonValue& o, std::string_view p) { return std::to_string(require_date(o, p).day); };
    const auto optional = [](const JsonValue& o, std::string_view p) { return optional_of(optional_string(o, p)); };
    const auto optional_txt = [](const JsonValue& o, std::string_view p) { return optional_of(optional_text(o, p)); };
    // 64 uppercase hex digits, accepted and returned unchanged; a leading blank makes the same
    // digits invalid.
    const std::string hex(64, 'B');
    const std::string missing = "Manifest is missing required field 'a.b.v'";
    const std::string missing_number = "Manifest is missing required numeric field 'a.b.v'";
    // Sizes are truncated toward zero and clamped to the int64 range before the sign check, so
    // -0.7 gives 0 while -3.2 fails as -3. Integers also clamp large values, but reject fractions,
    // infinity and tiny values. string keeps blanks, while text treats blank or non-string values
    // as missing. optional_string rejects a non-string, but optional_text treats it as absent.
    const struct {
        const char* accessor_name;
        std::function<std::string(const JsonValue&, std::string_view)> read;
        std::string member_json;  // empty: no member at all
        std::string outcome;      // "=value" or the sentence
    } cases[] = {
        {"string", string, "\"  \"", "=  "},
        {"string", string, "", missing},
        {"string", string, "null", missing},
        {"text", text, "\" x \"", "= x "},
        {"text", text, "\"  \"", missing},
        {"text", text, "null", missing},
        {"text", text, "1", missing},
        {"text", text, "{}", missing},
        {"sha256", sha, "\"" + hex + "\"", "=" + hex},
        {"sha256", sha, "\" " + hex + "\"", "Manifest field 'a.b.v' is not a valid 64-character hex SHA-256 string:  " + hex},
        {"sha256", sha, "\"\"", missing},
        {"size", size, "3.9", "=3"},
        {"size", size, "-0.7", "=0"},
        {"size", size, "-0.0", "=0"},
        {"size", size, "1e300", "=9223372036854775807"},
        {"size", size, "-1e300", "Manifest field 'a.b.v' must not be negative (was -9223372036854775808)"},
        {"size", size, "-3.2", "Manifest field 'a.b.v' must not be negative (was -3)"},
        {"size", size, "\"5\"", missing_number},
        {"size", size, "", missing_number},
        {"integer", integer, "-4", "=-4"},
        {"integer", integer, "1e21", "=9223372036854775807"},
        {"integer", integer, "2.5", "Manifest field 'a.b.v' must be a whole number (was 2.5)"},
        {"integer", integer, "1e400", "Manifest field 'a.b.v' must be a whole number (was Infinity)"},
        {"integer", integer, "1e-7", "Manifest field 'a.b.v' must be a whole number (was 1.0E-7)"},
        {"integer", integer, "true", missing_number},
        {"date", date, "\" 2028-02-29 \"", "=29"},
        {"date", date, "\" 2026-02-29 \"", "a.b.v must be an ISO date such as 2026-10-16 (was ' 2026-02-29 ')"},
        {"date", date, "20261016", "Manifest is missing required field 'a.b.v'"},
        {"optional_string", optional, "\"\"", "=''"},
        {"optional_string", optional, "", "=(absent)"},
        {"optional_string", optional, "null", "=(absent)"},
        {"optional_string", optional, "false", "Manifest field 'a.b.v' must be a string when present"},
        {"optional_text", optional_txt, "\"\"", "=(absent)"},
        {"optional_text", optional_txt, "false", "=(absent)"},
        {"optional_text", optional_txt, "\" t \"", "=' t '"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome(c.read, c.member_json), c.outcome) << c.accessor_name << " on " << c.member_json;
    }
}

// Lookup uses only the text after the last dot and matches case exactly, so both paths read
// file_size, giving 4 rather than File_Size or the literal key pack.file_size.
TEST(ManifestAccessors, LookUpTheLastSegmentOfThePathExactly) {
    const JsonValue object = test::json_object_from(R"({"file_size":4,"File_Size":5,"pack.file_size":6})");
    EXPECT_EQ(require_size(object, "pack.file_size"), 4);
    EXPECT_EQ(require_size(object, "file_size"), 4);
}

}  // namespace
}  // namespace tarven
