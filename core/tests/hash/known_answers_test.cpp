// FIPS 180-4 example messages and the hexadecimal form of digests.
#include <gtest/gtest.h>

#include <string>

#include "hash/hex.hpp"
#include "hash/sha256.hpp"
#include "hash/sha512.hpp"

namespace tarven {
namespace {

// One published message with the lowercase hex of its SHA-256 and SHA-512 digests. The SHA-512
// string is two adjacent literals that the compiler joins.
struct KnownAnswer {
    std::string message;
    const char* sha256;
    const char* sha512;
};

// The lengths 0, 3, 56, 112 and one million bytes cover several padding cases. At 56 bytes the end
// marker and the 8-byte length no longer fit in one 64-byte block (56+1+8 = 65). At 112 bytes the
// same happens with SHA-512's 16-byte length (112+1+16 = 129).
const KnownAnswer known_answers[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
     "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
     "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
     "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
     "204a8fc6dda82f0a0ced7beb8e08a41657c16ef468b228a8279be331a703c335"
     "96fd15c13b1b07f9aa1d3bea57789ca031ad85c7a71dd70354ec631238ca3445"},
    {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1",
     "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
     "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0",
     "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973eb"
     "de0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b"},
};

TEST(KnownAnswers, OneShotDigestsMatchTheStandard) {
    for (const auto& answer : known_answers) {
        SCOPED_TRACE("message of " + std::to_string(answer.message.size()) + " bytes");
        EXPECT_EQ(sha256_digest_hex(answer.message), answer.sha256);
        EXPECT_EQ(sha512_digest_hex(answer.message), answer.sha512);
    }
}

// One-byte updates force every byte through the partial-block buffer, including the ones that
// complete a block.
TEST(KnownAnswers, StreamingOneByteAtATimeMatchesTheStandard) {
    for (const auto& answer : known_answers) {
        SCOPED_TRACE("message of " + std::to_string(answer.message.size()) + " bytes");
        Sha256State state256;
        Sha512State state512;
        sha256_init(state256);
        sha512_init(state512);
        for (char byte : answer.message) {
            sha256_update(state256, &byte, 1);
            sha512_update(state512, &byte, 1);
        }
        EXPECT_EQ(to_hex(sha256_final(state256)), answer.sha256);
        EXPECT_EQ(to_hex(sha512_final(state512)), answer.sha512);
    }
}

// The nullptr with a zero length must be accepted as a no-op. The result must then equal the
// digest of "abc", since only "ab" and "c" were fed.
TEST(KnownAnswers, EmptyUpdatesChangeNothing) {
    Sha256State state256;
    Sha512State state512;
    sha256_init(state256);
    sha512_init(state512);
    sha256_update(state256, "ab", 2);
    sha512_update(state512, "ab", 2);
    sha256_update(state256, nullptr, 0);
    sha512_update(state512, nullptr, 0);
    sha256_update(state256, "c", 1);
    sha512_update(state512, "c", 1);
    EXPECT_EQ(to_hex(sha256_final(state256)), known_answers[1].sha256);
    EXPECT_EQ(to_hex(sha512_final(state512)), known_answers[1].sha512);
}

TEST(KnownAnswers, FinalKeepsTheMessageCountAndInitStartsAfresh) {
    Sha512State state;
    sha512_init(state);
    sha512_update(state, "abc", 3);
    sha512_final(state);
    // After final, the buffer is empty while total_low still holds 3. This shows that the counter
    // counts bytes and that final does not clear it.
    EXPECT_EQ(state.buffered, 0u);
    EXPECT_EQ(state.total_low, 3u);
    // A fresh init must discard the earlier message, so finalising at once gives the empty-message
    // digest.
    sha512_init(state);
    EXPECT_EQ(to_hex(sha512_final(state)), known_answers[0].sha512);
}

TEST(KnownAnswers, Sha512CarriesTheByteCountIntoItsHighWord) {
    Sha512State state;
    sha512_init(state);
    // With the low counter at its maximum, adding 2 bytes wraps it to 1 (2^64 − 1 + 2 = 2^64 + 1)
    // and must carry 1 into total_high.
    state.total_low = ~std::uint64_t{0};
    sha512_update(state, "ab", 2);
    EXPECT_EQ(state.total_low, 1u);
    EXPECT_EQ(state.total_high, 1u);
}

TEST(Hex, WritesLowerCaseHighHalfFirst) {
    // Each byte becomes two lowercase digits, high nibble first, so 0xAB gives "ab". Both the
    // pointer form and the span form must give "" for no bytes.
    const std::uint8_t bytes[] = {0x00, 0xAB, 0xFF};
    EXPECT_EQ(to_hex(bytes, 3), "00abff");
    EXPECT_EQ(to_hex(nullptr, 0), "");
    EXPECT_EQ(to_hex(std::span<const std::uint8_t>{}), "");
}

}  // namespace
}  // namespace tarven
