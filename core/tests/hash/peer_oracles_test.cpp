// Digests compared with other implementations on this machine: Python's
// hashlib for every short length fed in random pieces, coreutils for files
// whose sizes sit at the edges of the chunks a file reader uses.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "hash/hex.hpp"
#include "hash/sha256.hpp"
#include "hash/sha512.hpp"
#include "peer_programs.hpp"

namespace tarven {
namespace {

using testing::program_available;
using testing::random_bytes;
using testing::run_and_capture;
using testing::ScratchFolder;
using testing::shell_quoted;

// The hex digests of one message under both algorithms, compared field by field.
struct Digests {
    std::string sha256;
    std::string sha512;
};

// Feeds `message` in pieces whose sizes come from `next_piece`.
template <typename NextPiece>
Digests digests_in_pieces(std::string_view message, NextPiece next_piece) {
    Sha256State state256;
    Sha512State state512;
    sha256_init(state256);
    sha512_init(state512);
    std::size_t at = 0;
    while (at < message.size()) {
        // The last piece is clamped to the bytes that remain. A zero from next_piece passes an
        // empty update and the loop asks again.
        const std::size_t piece = std::min(next_piece(), message.size() - at);
        sha256_update(state256, message.data() + at, piece);
        sha512_update(state512, message.data() + at, piece);
        at += piece;
    }
    return {to_hex(sha256_final(state256)), to_hex(sha512_final(state512))};
}

TEST(PeerOracles, EveryLengthUpTo300InRandomPiecesMatchesHashlib) {
    if (!program_available("python3")) {
        GTEST_SKIP() << "python3 is not installed, so there is no hashlib to compare with";
    }
    // A fixed seed fixes the message and the order of piece sizes for every run.
    std::mt19937_64 random(20261214);
    const std::string message = random_bytes(300, random);
    ScratchFolder folder;
    // The script reads the message file. Its output is parsed below as one line per prefix: the
    // length, then the SHA-256 hex, then the SHA-512 hex.
    const auto script = std::string(TARVEN_SOURCE_DIR) + "/core/tests/hash/prefix_digests.py";
    const auto output = run_and_capture("python3 " + shell_quoted(script) + " " +
                                       shell_quoted(folder.write("message", message).string()));
    // An empty optional means the script could not be run or captured, so nothing can be compared.
    ASSERT_TRUE(output.has_value());

    // Pieces around both block sizes, and zero-length pieces among them.
    const std::size_t piece_sizes[] = {0, 1, 55, 56, 63, 64, 65, 111, 112, 127, 128, 129};
    std::istringstream lines(*output);
    std::size_t length = 0;
    Digests expected;
    int rows = 0;
    // Reading stops at the end of the output or at the first line that does not parse. The row
    // count checked afterwards catches either case.
    while (lines >> length >> expected.sha256 >> expected.sha512) {
        ++rows;
        // Each row is checked against the first `length` bytes of the one random message.
        const std::string_view prefix(message.data(), length);
        SCOPED_TRACE("length " + std::to_string(length));
        const Digests whole = {sha256_digest_hex(prefix), sha512_digest_hex(prefix)};
        EXPECT_EQ(whole.sha256, expected.sha256);
        EXPECT_EQ(whole.sha512, expected.sha512);
        const Digests one_by_one = digests_in_pieces(prefix, [] { return std::size_t{1}; });
        EXPECT_EQ(one_by_one.sha256, expected.sha256);
        EXPECT_EQ(one_by_one.sha512, expected.sha512);
        // The sizes are drawn from the same engine that made the message, so the sequence of piece
        // sizes stays fixed from run to run.
        const Digests mixed = digests_in_pieces(prefix, [&] { return piece_sizes[random() % 12]; });
        EXPECT_EQ(mixed.sha256, expected.sha256);
        EXPECT_EQ(mixed.sha512, expected.sha512);
    }
    // 301 rows means every length from 0 to 300 inclusive was reported and checked.
    EXPECT_EQ(rows, 301);
}

TEST(PeerOracles, FilesAtChunkEdgesMatchCoreutils) {
    if (!program_available("sha256sum") || !program_available("sha512sum")) {
        GTEST_SKIP() << "sha256sum or sha512sum is not installed";
    }
    // The sizes sit one byte either side of a single 64 KiB chunk and of sixteen chunks. The final
    // size adds 129 bytes, just past one SHA-512 block.
    constexpr std::size_t chunk = 64 * 1024;
    const std::size_t sizes[] = {chunk - 1, chunk, chunk + 1, 16 * chunk - 1, 16 * chunk,
                                 16 * chunk + 1, 16 * chunk + 129};
    std::mt19937_64 random(7);
    ScratchFolder folder;
    std::vector<std::string> contents;
    std::string file_list;
    for (std::size_t size : sizes) {
        contents.push_back(random_bytes(size, random));
        // Each file is named by its size. All the quoted paths go on one command line, so each
        // tool hashes them in this order.
        file_list += " " + shell_quoted(folder.write(std::to_string(size), contents.back()).string());
    }
    const auto sums256 = run_and_capture("sha256sum" + file_list);
    const auto sums512 = run_and_capture("sha512sum" + file_list);
    ASSERT_TRUE(sums256.has_value() && sums512.has_value());

    std::istringstream lines256(*sums256), lines512(*sums512);
    for (const std::string& content : contents) {
        std::string expected256, expected512, name;
        // Each tool prints a digest and then the file name. The name is read only to move past it,
        // because the output order already matches `contents`.
        lines256 >> expected256 >> name;
        lines512 >> expected512 >> name;
        SCOPED_TRACE("file of " + std::to_string(content.size()) + " bytes");
        const Digests read_in_chunks = digests_in_pieces(content, [] { return chunk; });
        EXPECT_EQ(read_in_chunks.sha256, expected256);
        EXPECT_EQ(read_in_chunks.sha512, expected512);
        // 8191 is a multiple of neither 64 nor 128, so the pieces keep straddling block edges at
        // shifting offsets.
        const Digests odd_chunks = digests_in_pieces(content, [] { return std::size_t{8191}; });
        EXPECT_EQ(odd_chunks.sha256, expected256);
        EXPECT_EQ(odd_chunks.sha512, expected512);
    }
}

}  // namespace
}  // namespace tarven
