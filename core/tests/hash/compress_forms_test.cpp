// The portable rounds must stay correct even where processor-specific forms
// do the work, so every form is checked here directly: on one known block,
// and against the portable form on random states and runs of blocks.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "hash/sha256_compress.hpp"
#include "hash/sha512_compress.hpp"

namespace tarven::detail {
namespace {

// A hashing routine labelled for SCOPED_TRACE, so a failure says which form produced it.
template <typename Compress>
struct Form {
    const char* name;
    Compress compress;
};

// The portable form is always listed first. The hardware form is added only when its getter
// returned a non-null pointer, as it does when the processor has support.
template <typename Compress>
std::vector<Form<Compress>> available_forms(Compress portable, Compress hardware) {
    std::vector<Form<Compress>> forms = {{"portable", portable}};
    if (hardware != nullptr) {
        forms.push_back({"hardware", hardware});
    }
    return forms;
}

TEST(CompressForms, EachSha256FormHashesThePaddedBlockOfAbc) {
    // A single padded block holding "abc": the three bytes, the 0x80 end marker, zero fill, and
    // the bit length in the final byte (3 bytes × 8 = 24).
    std::uint8_t block[64] = {'a', 'b', 'c', 0x80};
    block[63] = 24;  // the message length in bits
    // Because the message fits in one block, the chaining state after this one compression equals
    // the published digest of "abc".
    const std::array<std::uint32_t, 8> expected = {0xba7816bf, 0x8f01cfea, 0x414140de, 0x5dae2223,
                                                   0xb00361a3, 0x96177a9c, 0xb410ff61, 0xf20015ad};
    for (const auto& form : available_forms(&sha256_compress_portable, sha256_compress_hardware())) {
        SCOPED_TRACE(form.name);
        // The standard initial chaining values, reset for each form because compress updates them
        // in place.
        std::array<std::uint32_t, 8> chaining = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
        form.compress(chaining.data(), block, 1);
        EXPECT_EQ(chaining, expected);
    }
}

TEST(CompressForms, EachSha512FormHashesThePaddedBlockOfAbc) {
    std::uint8_t block[128] = {'a', 'b', 'c', 0x80};
    // SHA-512 blocks are 128 bytes long, and the length sits at the end of a 128-bit field, so 24
    // goes in the last byte.
    block[127] = 24;
    const std::array<std::uint64_t, 8> expected = {
        0xddaf35a193617aba, 0xcc417349ae204131, 0x12e6fa4e89a97ea2, 0x0a9eeee64b55d39a,
        0x2192992a274fc1a8, 0x36ba3c23a3feebbd, 0x454d4423643ce80e, 0x2a9ac94fa54ca49f};
    for (const auto& form : available_forms(&sha512_compress_portable, sha512_compress_hardware())) {
        SCOPED_TRACE(form.name);
        std::array<std::uint64_t, 8> chaining = {
            0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b, 0xa54ff53a5f1d36f1,
            0x510e527fade682d1, 0x9b05688c2b3e6c1f, 0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};
        form.compress(chaining.data(), block, 1);
        EXPECT_EQ(chaining, expected);
    }
}

// Word and BlockSize cannot be deduced from the function pointers, so callers name them
// explicitly.
template <typename Word, std::size_t BlockSize, typename Compress>
void expect_hardware_agrees_with_portable(Compress portable, Compress hardware) {
    // A fixed seed makes every trial reproducible from its trial number.
    std::mt19937_64 random(99);
    // Seventeen blocks leave room for any offset below one block plus up to sixteen blocks. For
    // example, with 128-byte blocks, offset 127 and count 16 end at byte 2175 of 2176.
    std::vector<std::uint8_t> blocks(BlockSize * 17);
    for (int trial = 0; trial < 200; ++trial) {
        std::array<Word, 8> portable_chaining;
        for (auto& word : portable_chaining) {
            word = static_cast<Word>(random());
        }
        for (auto& byte : blocks) {
            byte = static_cast<std::uint8_t>(random());
        }
        // Start mid-buffer so that unaligned loads are exercised too.
        const std::size_t offset = random() % BlockSize;
        // Between 1 and 16 blocks, so runs of several blocks go through each form's loop.
        const std::size_t count = random() % 16 + 1;
        // Both forms start from the same random state and read the same bytes.
        auto hardware_chaining = portable_chaining;
        portable(portable_chaining.data(), blocks.data() + offset, count);
        hardware(hardware_chaining.data(), blocks.data() + offset, count);
        // ASSERT ends the loop at the first disagreement instead of reporting every later trial.
        ASSERT_EQ(hardware_chaining, portable_chaining) << "trial " << trial << ", " << count << " blocks";
    }
}

TEST(CompressForms, HardwareSha256AgreesWithPortable) {
    if (sha256_compress_hardware() == nullptr) {
        GTEST_SKIP() << "this processor has no SHA extensions; only the portable form runs";
    }
    expect_hardware_agrees_with_portable<std::uint32_t, 64>(&sha256_compress_portable,
                                                            sha256_compress_hardware());
}

TEST(CompressForms, HardwareSha512AgreesWithPortable) {
    if (sha512_compress_hardware() == nullptr) {
        GTEST_SKIP() << "this processor has no form of SHA-512 of its own; only the portable form runs";
    }
    expect_hardware_agrees_with_portable<std::uint64_t, 128>(&sha512_compress_portable,
                                                             sha512_compress_hardware());
}

}  // namespace
}  // namespace tarven::detail
