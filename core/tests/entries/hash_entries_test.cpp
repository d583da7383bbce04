/*
 * Tests the hash entry points against known SHA-256 and SHA-512 digests. One group checks one-shot
 * hex output and its argument and capacity checks. The other checks a streaming hash: fed in
 * uneven pieces it matches the one-shot digest, it is usable again after each finish, and it
 * refuses missing arguments.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

namespace {

// FIPS 180-4 example digests of "abc" and of the empty message.
constexpr char abc_sha256[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
constexpr char abc_sha512[] =
    "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
    "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f";
constexpr char empty_sha256[] = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// The buffer is sized for the longer SHA-512 output, so either algorithm fits.
std::string hex_of(int32_t algorithm, std::string_view bytes) {
    char out[TARVEN_HASH_SHA512_HEX_CAPACITY] = {};
    EXPECT_EQ(tarven_hash_hex(algorithm, bytes.data(), bytes.size(), out, sizeof out), TARVEN_OK);
    return out;
}

TEST(HashHex, GivesTheStandardDigestsInLowerCase) {
    EXPECT_EQ(hex_of(TARVEN_HASH_SHA256, "abc"), abc_sha256);
    EXPECT_EQ(hex_of(TARVEN_HASH_SHA512, "abc"), abc_sha512);
    // 65 bytes: 64 hex digits and the closing NUL.
    char out[65];
    // Null data with length 0 hashes the empty message.
    ASSERT_EQ(tarven_hash_hex(TARVEN_HASH_SHA256, nullptr, 0, out, sizeof out), TARVEN_OK);
    EXPECT_STREQ(out, empty_sha256);
}

TEST(HashHex, RefusesBadArgumentsAndWritesNothing) {
    struct Case {
        const char* name;
        int32_t algorithm;
        const char* data;
        uint64_t length;
        uint64_t capacity;
    };
    // Each capacity is one byte short of the hex digits plus NUL, and algorithm 3 is not one of
    // the two known values.
    const Case cases[] = {
        {"SHA-256 needs 65 bytes", TARVEN_HASH_SHA256, "abc", 3, 64},
        {"SHA-512 needs 129 bytes", TARVEN_HASH_SHA512, "abc", 3, 128},
        {"unknown algorithm", 3, "abc", 3, 200},
        {"no data with a length", TARVEN_HASH_SHA256, nullptr, 3, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out(200, 'x');
        EXPECT_EQ(tarven_hash_hex(c.algorithm, c.data, c.length, out.data(), c.capacity),
                  TARVEN_E_INVALID_ARGUMENT);
        // A refused call leaves the whole buffer as it was.
        EXPECT_EQ(out, std::string(200, 'x'));
    }
    EXPECT_EQ(tarven_hash_hex(TARVEN_HASH_SHA256, "abc", 3, nullptr, 65), TARVEN_E_INVALID_ARGUMENT);
    char exact[65];
    // Exactly 65 bytes is enough for SHA-256.
    EXPECT_EQ(tarven_hash_hex(TARVEN_HASH_SHA256, "abc", 3, exact, 65), TARVEN_OK);
}

TEST(HashStream, PiecesGiveTheOneShotDigest) {
    // Pieces that straddle both block sizes (64 and 128 bytes).
    std::string message;
    // Byte values wrap as i * 7 + 3 is cut down to a char.
    for (int i = 0; i < 1000; ++i) message += static_cast<char>(i * 7 + 3);
    for (const uint32_t algorithm : {TARVEN_HASH_SHA256, TARVEN_HASH_SHA512}) {
        tarven_hash* hash = nullptr;
        ASSERT_EQ(tarven_hash_new(algorithm, &hash), TARVEN_OK);
        std::size_t at = 0;
        // Pieces grow 1, 4, 13, 40, 121, 364, which adds up to 543; the next piece is cut to the
        // 457 bytes left, for 1000 in all.
        for (std::size_t piece = 1; at < message.size(); piece = piece * 3 + 1) {
            const std::size_t n = std::min(piece, message.size() - at);
            ASSERT_EQ(tarven_hash_update(hash, message.data() + at, n), TARVEN_OK);
            at += n;
        }
        // A null, zero-length update changes nothing.
        ASSERT_EQ(tarven_hash_update(hash, nullptr, 0), TARVEN_OK);
        char out[129];
        ASSERT_EQ(tarven_hash_finish(hash, out, sizeof out), TARVEN_OK);
        // The algorithm is cast back to the signed type that hex_of takes.
        EXPECT_EQ(std::string(out), hex_of(static_cast<int32_t>(algorithm), message));
        tarven_hash_free(hash);
    }
}

TEST(HashStream, AFinishIntoTooSmallABufferStillStartsOver) {
    tarven_hash* hash = nullptr;
    ASSERT_EQ(tarven_hash_new(TARVEN_HASH_SHA256, &hash), TARVEN_OK);
    ASSERT_EQ(tarven_hash_update(hash, "a", 1), TARVEN_OK);
    ASSERT_EQ(tarven_hash_update(hash, "b", 1), TARVEN_OK);
    ASSERT_EQ(tarven_hash_update(hash, "c", 1), TARVEN_OK);
    char small[10] = "untouched";
    // The buffer is too small for 64 hex digits and NUL; it is left untouched, but the state still
    // starts over.
    EXPECT_EQ(tarven_hash_finish(hash, small, sizeof small), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(small, "untouched");
    char out[65];
    ASSERT_EQ(tarven_hash_finish(hash, out, sizeof out), TARVEN_OK);
    // The digest of the empty message shows that "abc" was dropped by the refused finish.
    EXPECT_STREQ(out, empty_sha256);
    // After a finish the same hash takes new input as a fresh message.
    ASSERT_EQ(tarven_hash_update(hash, "abc", 3), TARVEN_OK);
    ASSERT_EQ(tarven_hash_finish(hash, out, sizeof out), TARVEN_OK);
    EXPECT_STREQ(out, abc_sha256);
    tarven_hash_free(hash);
}

TEST(HashStream, RefusesMissingArguments) {
    tarven_hash* hash = nullptr;
    // An unknown algorithm leaves the out pointer null.
    EXPECT_EQ(tarven_hash_new(3, &hash), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(hash, nullptr);
    EXPECT_EQ(tarven_hash_new(TARVEN_HASH_SHA256, nullptr), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(tarven_hash_update(nullptr, "a", 1), TARVEN_E_INVALID_ARGUMENT);
    char out[65];
    EXPECT_EQ(tarven_hash_finish(nullptr, out, sizeof out), TARVEN_E_INVALID_ARGUMENT);
    ASSERT_EQ(tarven_hash_new(TARVEN_HASH_SHA512, &hash), TARVEN_OK);
    EXPECT_EQ(tarven_hash_update(hash, nullptr, 1), TARVEN_E_INVALID_ARGUMENT);
    tarven_hash_free(hash);
    // Freeing a null hash is accepted.
    tarven_hash_free(nullptr);
}

}  // namespace
