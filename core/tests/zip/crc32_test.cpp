/*
 * Checks crc32_update, which continues a running CRC-32 from the value passed in (0 to start). It
 * is tested against the standard check value and against Python's zlib.crc32 on random data of
 * many sizes. Each buffer is also fed in uneven pieces, and the piecewise and whole results must
 * agree.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "support/temp_dir.hpp"
#include "test_tools.hpp"
#include "zip/crc32.hpp"

namespace tarven::ziptest {
namespace {

TEST(Crc32, CheckValueInOnePieceAndInMany) {
    const std::string digits = "123456789";
    // 0xCBF43926 is the standard CRC-32 check value for "123456789".
    EXPECT_EQ(crc32_update(0, digits.data(), digits.size()), 0xCBF43926U);
    std::uint32_t crc = 0;
    for (const char c : digits) {
        crc = crc32_update(crc, &c, 1);
    }
    EXPECT_EQ(crc, 0xCBF43926U);
    // Zero bytes leave the running value unchanged, even with a null pointer.
    EXPECT_EQ(crc32_update(0x1234U, digits.data(), 0), 0x1234U);
    EXPECT_EQ(crc32_update(0, nullptr, 0), 0U);
}

TEST(Crc32, MatchesPythonZlibOnRandomData) {
    const test::TempDir folder;
    std::mt19937 random(32);
    const std::vector<std::size_t> sizes{0, 1, 15, 16, 17, 31, 4095, 3 * 4096 - 1, 3 * 4096 + 17, 65537,
                                        10 * 1024 * 1024 + 5};
    std::vector<std::uint32_t> ours;
    std::string names;
    for (const std::size_t size : sizes) {
        std::string data(size, '\0');
        for (char& c : data) {
            c = static_cast<char>(random());
        }
        // Whole, and in uneven pieces so that the 16-byte steps start at every alignment.
        std::uint32_t crc = 0;
        std::size_t at = 0;
        // step cycles from 1 to 37, so pieces run from 7 to 259 bytes, with the last piece cut to
        // what remains.
        for (std::size_t step = 1; at < data.size(); step = step % 37 + 1) {
            const std::size_t count = std::min(step * 7, data.size() - at);
            crc = crc32_update(crc, data.data() + at, count);
            at += count;
        }
        EXPECT_EQ(crc32_update(0, data.data(), data.size()), crc) << "size " << size;
        ours.push_back(crc);
        const std::string name = "r" + std::to_string(size);
        write_file(folder / name, data);
        names += " " + shell_quote(folder / name);
    }
    // Python prints one decimal CRC per file in argument order, which is the order of sizes read
    // back below.
    run_or_fail(python() + " -c 'import sys, zlib; [print(zlib.crc32(open(p, \"rb\").read())) for p in sys.argv[1:]]'" +
                names + " > " + shell_quote(folder / "out"));
    std::istringstream expected(read_file(folder / "out"));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        std::uint32_t value = 0;
        expected >> value;
        EXPECT_EQ(ours[i], value) << "size " << sizes[i];
    }
}

}  // namespace
}  // namespace tarven::ziptest
