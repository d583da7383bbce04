/*
 * Tests the error types and text helpers. throw_io_error turns a kind code, a verb and a path into
 * an IoError whose message is "verb path: reason". The IoError subclasses carry fixed kinds.
 * error_text trims an exception's message, and ends_with_ignore_case compares suffixes with ASCII
 * case folding.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "fs/io_error.hpp"
#include "fs/text.hpp"

namespace tarven::inst {
namespace {

TEST(IoError, SentenceEndsWithTheKindsReason) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "Cannot delete /t/x: no such file or folder"},
        {2, "Cannot delete /t/x: no space left on the device"},
        {3, "Cannot delete /t/x: in use by another program"},
        {4, "Cannot delete /t/x: access denied"},
        {5, "Cannot delete /t/x: input/output error"},
        {6, "Cannot delete /t/x: already exists"},
        {7, "Cannot delete /t/x: input/output error"},
        {42, "Cannot delete /t/x: input/output error"},
    };
    // Kinds 1 to 6 each have their own reason. Kind 7 and the out-of-range 42 fall back to the
    // same text as kind 5.
    for (const auto& [kind, sentence] : cases) {
        try {
            // The verb and path are joined with a single space, and ": " comes before the reason.
            throw_io_error(kind, "Cannot delete", "/t/x");
        } catch (const IoError& error) {
            EXPECT_EQ(error.kind(), kind);
            EXPECT_STREQ(error.what(), sentence.c_str());
        }
    }
}

TEST(IoError, ChildrenCarryTheirKinds) {
    // These kinds match the table above: a locked file gives 3, the in-use reason, and a failed
    // verification gives 5.
    EXPECT_EQ(LockedError("x").kind(), 3);
    EXPECT_EQ(VerificationError("x").kind(), 5);
    EXPECT_EQ(ConflictError("x", {"a.jar", "b.jar"}).conflicts(),
              (std::vector<std::string>{"a.jar", "b.jar"}));
    // CancelledError needs no arguments and has a fixed message.
    EXPECT_STREQ(CancelledError().what(), "cancelled");
}

TEST(ErrorText, TrimsOrNamesAnUnexpectedProblem) {
    // Spaces, tabs, carriage returns and newlines are trimmed from both ends. A message left empty
    // becomes "an unexpected problem".
    EXPECT_EQ(error_text(std::runtime_error("  \t disk full \n")), "disk full");
    EXPECT_EQ(error_text(std::runtime_error(" \t\r\n ")), "an unexpected problem");
    EXPECT_EQ(error_text(std::runtime_error("")), "an unexpected problem");
}

TEST(EndsWithIgnoreCase, FoldsAsciiOnly) {
    EXPECT_TRUE(ends_with_ignore_case("x.JAR.Part", ".jar.part"));
    // A suffix longer than the text gives false rather than reading out of range.
    EXPECT_FALSE(ends_with_ignore_case("ar", ".jar"));
    // An empty suffix matches, even on an empty text.
    EXPECT_TRUE(ends_with_ignore_case("", ""));
    // Bytes outside ASCII are compared unchanged, so these two different byte sequences do not
    // match.
    EXPECT_FALSE(ends_with_ignore_case("x.j\xC3\x81R", ".j\xC3\xA1r"));
}

}  // namespace
}  // namespace tarven::inst
