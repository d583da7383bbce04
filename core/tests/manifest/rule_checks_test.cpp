/*
 * Checks the field rules that each take a value and a dotted field name. Each returns the trimmed
 * value when it passes and otherwise throws RuleError with one fixed sentence naming the field.
 * The first test drives every check through a std::function in one table, using an empty refusal
 * to mark rows that must pass; the second covers the negativity check at zero and INT64_MIN.
 */
#include "manifest/rule_checks.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "manifest/errors.hpp"

namespace tarven {
namespace {

using Check = std::function<std::string(std::string_view, std::string_view)>;

// given is compared only when refusal is empty; check_name only labels the trace.
struct CheckCase {
    const char* check_name;
    Check check;
    std::string_view value;
    std::string_view given;    // the trimmed value on success
    std::string_view refusal;  // the sentence on failure
};

std::string https_with_path() { return "https://host.example/a?b#c"; }

TEST(RuleChecks, GiveTheTrimmedValueOrTheirExactSentence) {
    const std::string hex(64, 'A');
    const std::string hex_spaced = " " + hex + "\t";
    // Blank input gets the not-blank sentence before any format rule, except in check_sha256,
    // where an empty value gets the SHA-256 sentence. check_https_quoted quotes the value
    // untrimmed, spaces included. The jar check matches the extension without regard to ASCII
    // case.
    const CheckCase cases[] = {
        {"not_blank", check_not_blank, " x ", "x", ""},
        {"not_blank", check_not_blank, " \t\xE3\x80\x80", "", "f.x must not be blank"},
        // A control byte is no Java whitespace: not blank, though trimming removes it.
        {"not_blank", check_not_blank, "\x01", "", ""},
        {"https", check_https, " https://h.example/x ", "https://h.example/x", ""},
        {"https", check_https, "HTTPS://H.EXAMPLE", "HTTPS://H.EXAMPLE", ""},
        {"https", check_https, "http://h.example/x", "", "f.x must be an absolute https:// address"},
        {"https", check_https, "https:/no-host", "", "f.x must be an absolute https:// address"},
        {"https", check_https, "  ", "", "f.x must not be blank"},
        {"https_quoted", check_https_quoted, " http://h/x ", "",
         "f.x must be an absolute https:// address (was ' http://h/x ')"},
        {"https_quoted", check_https_quoted, "", "", "f.x must not be blank"},
        {"jar_name", check_jar_name, " Mod-1.2.JAR ", "Mod-1.2.JAR", ""},
        {"jar_name", check_jar_name, "mods/a.jar", "", "f.x must be a plain .jar file name (was 'mods/a.jar')"},
        {"jar_name", check_jar_name, "C:a.jar", "", "f.x must be a plain .jar file name (was 'C:a.jar')"},
        {"jar_name", check_jar_name, "a..jar", "", "f.x must be a plain .jar file name (was 'a..jar')"},
        {"jar_name", check_jar_name, "a.zip", "", "f.x must be a plain .jar file name (was 'a.zip')"},
        {"jar_name", check_jar_name, " ", "", "f.x must not be blank"},
        {"sha256", check_sha256, hex_spaced, hex, ""},
        {"sha256", check_sha256, "", "", "f.x must be a 64-character hex SHA-256 (was '')"},
        {"sha256", check_sha256, "abc", "", "f.x must be a 64-character hex SHA-256 (was 'abc')"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.check_name) + " on '" + std::string(c.value) + "'");
        if (c.refusal.empty()) {
            EXPECT_EQ(c.check(c.value, "f.x"), c.given);
        } else {
            try {
                c.check(c.value, "f.x");
                // Reached only when the check returned normally, which is itself the failure for a
                // refusing row.
                ADD_FAILURE() << "accepted";
            } catch (const RuleError& failure) {
                EXPECT_EQ(failure.what(), c.refusal);
            }
        }
    }
    // The query and fragment pass through the https check unchanged.
    EXPECT_EQ(check_https(https_with_path(), "f"), https_with_path());
}

// Zero passes, and INT64_MIN is printed in full inside the sentence.
TEST(RuleChecks, NotNegativeNamesTheNumber) {
    EXPECT_NO_THROW(check_not_negative(0, "n"));
    try {
        check_not_negative(INT64_MIN, "a.file_size");
        FAIL() << "accepted";
    } catch (const RuleError& failure) {
        EXPECT_STREQ(failure.what(), "a.file_size must not be negative (was -9223372036854775808)");
    }
}

}  // namespace
}  // namespace tarven
