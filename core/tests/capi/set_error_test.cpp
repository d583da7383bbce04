/*
 * Tests how set_error fills a tarven_error record. It stores the code and writes the message as
 * well-formed UTF-8 of at most 511 bytes, which leaves room for a terminator in the 512-byte
 * buffer. Invalid bytes and NUL are replaced by the three-byte fffd sequence, and the text is cut
 * only after replacement and only on a character boundary. set_error, clear_error and
 * tarven_error_init all accept a null record. A record whose struct_size is short of 520 is left
 * unchanged, byte for byte.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "capi/error.hpp"

namespace {

tarven_error full_record() {
    tarven_error error;
    tarven_error_init(&error);
    return error;
}

std::string message_of(const tarven_error& error) {
    // strnlen bounds the read to the buffer, so an unterminated message still yields a string
    // instead of reading past the end.
    return std::string(error.message, ::strnlen(error.message, sizeof error.message));
}

struct CutCase {
    const char* name;
    std::string input;
    std::string expected;
};

class SetErrorCut : public testing::TestWithParam<CutCase> {};

TEST_P(SetErrorCut, WritesWellFormedTextOfAtMost511Bytes) {
    tarven_error error = full_record();
    tarven::set_error(&error, TARVEN_E_INTERNAL, GetParam().input);
    EXPECT_EQ(error.code, TARVEN_E_INTERNAL);
    EXPECT_EQ(message_of(error), GetParam().expected);
}

// Three-byte sequences used to build the cases; fffd is what set_error writes for each rejected
// byte or cut-short sequence.
const std::string euro = "\xE2\x82\xAC";
const std::string fffd = "\xEF\xBF\xBD";

std::string repeat(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Each case's name becomes its test name through the generator at the end. Overlong forms, encoded
// surrogates and values above the Unicode range lose every byte to a replacement. A sequence that
// is cut short becomes a single replacement, as the two truncated cases show. 508 bytes of text
// plus a three-byte character end exactly at byte 511, so that character fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetErrorCut,
    testing::Values(
        CutCase{"empty", "", ""},
        CutCase{"exactly511", std::string(511, 'a'), std::string(511, 'a')},
        CutCase{"ascii512", std::string(512, 'a'), std::string(511, 'a')},
        // A three-byte character at bytes 509-511 does not fit whole.
        CutCase{"characterAcrossTheCut", std::string(509, 'a') + euro + std::string(88, 'b'),
                std::string(509, 'a')},
        CutCase{"characterEndingAt511", std::string(508, 'a') + euro + "tail",
                std::string(508, 'a') + euro},
        CutCase{"fourByteCharacter", "x\xF0\x9F\x98\x80y", "x\xF0\x9F\x98\x80y"},
        CutCase{"nulByte", std::string("a\0b", 3), "a" + fffd + "b"},
        CutCase{"strayContinuation", "a\x80z", "a" + fffd + "z"},
        CutCase{"truncatedSequenceAtEnd", "a\xE2\x82", "a" + fffd},
        CutCase{"truncatedSequenceInside", "\xE2\x82z", fffd + "z"},
        CutCase{"overlongForm", "\xC0\xAF", fffd + fffd},
        CutCase{"encodedSurrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        CutCase{"aboveU10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        // Only continuation bytes: each one is replaced, then the result is cut
        // on a character boundary (170 replacements fill 510 bytes).
        CutCase{"allContinuationBytes", std::string(600, '\x80'), repeat(fffd, 170)}),
    [](const testing::TestParamInfo<CutCase>& param_info) { return param_info.param.name; });

TEST(SetError, LeavesAShortRecordUntouched) {
    tarven_error error;
    std::memset(&error, 0xAA, sizeof error);
    // 520 is the full size, as ErrorInit shows below; 519 makes the record too short, and the
    // memcmp checks that neither call writes any byte.
    error.struct_size = 519;
    error.code = 77;
    const tarven_error before = error;
    tarven::set_error(&error, TARVEN_E_INTERNAL, "ignored");
    tarven::clear_error(&error);
    EXPECT_EQ(std::memcmp(&error, &before, sizeof error), 0);
}

TEST(SetError, AcceptsANullRecord) {
    tarven::set_error(nullptr, TARVEN_E_INTERNAL, "ignored");
    tarven::clear_error(nullptr);
}

TEST(SetError, ClearingResetsCodeAndMessage) {
    tarven_error error = full_record();
    tarven::set_error(&error, TARVEN_E_IO, "failed");
    tarven::clear_error(&error);
    EXPECT_EQ(error.code, 0);
    EXPECT_EQ(error.message[0], '\0');
}

TEST(ErrorInit, ZeroesTheRecordAndSetsItsSize) {
    tarven_error error;
    std::memset(&error, 0x5A, sizeof error);
    tarven_error_init(&error);
    EXPECT_EQ(error.struct_size, 520u);
    EXPECT_EQ(error.code, 0);
    // The whole 512-byte message buffer is zeroed, not just its first byte.
    EXPECT_EQ(std::string(error.message, sizeof error.message), std::string(512, '\0'));
    // A null record must be accepted without crashing.
    tarven_error_init(nullptr);
}

}  // namespace
