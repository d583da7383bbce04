// The decoder against zlib: streams that zlib made at every level and
// strategy decode to exactly the bytes that were compressed.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "inflate_harness.hpp"
#include "support/temp_dir.hpp"
#include "test_tools.hpp"

namespace tarven::ziptest {
namespace {

TEST(InflateAgainstZlib, EveryLevelStrategyAndSourcePieceSizeDecodesByteForByte) {
    const test::TempDir cases;
    // The Python tool writes the streams and data files into the temporary directory. cases.txt
    // lists each stream's name and the name of the data it must decode to.
    run_or_fail(python() + " " + tool_path("deflate_cases.py") + " " + shell_quote(cases.path()));
    std::ifstream list(cases / "cases.txt");
    std::string line;
    std::string data_name;
    std::string data;
    int checked = 0;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string name;
        std::string wanted_data;
        fields >> name >> wanted_data;
        // The data file is reread only when the line's data name differs from the previous line's.
        if (wanted_data != data_name) {
            data = read_file(cases / (wanted_data + ".data"));
            data_name = wanted_data;
        }
        // Under sanitizers every 10MiB case but one is skipped.
        if (kSanitized && name.find("10MiB") != std::string::npos && name != "text-10MiB-6-default") {
            continue;
        }
        const std::string stream = read_file(cases / (name + ".deflate"));
        SCOPED_TRACE(name);

        // A cap of exactly the data size must not trip.
        const InflateRun run = run_inflate(stream, data.size());
        ASSERT_FALSE(run.error) << *run.error;
        ASSERT_EQ(run.returned, data.size());
        ASSERT_TRUE(run.output == data) << "output differs";
        for (const auto& [offset, count] : run.pieces) {
            ASSERT_LE(count, 32768U);
            // Each sink piece must lie inside one 64 KiB span of output offsets, be at most 32,768
            // bytes and be non-empty.
            ASSERT_LE(offset % 65536 + count, 65536U) << "a piece crosses the end of the ring";
            ASSERT_GT(count, 0U);
        }
        // One byte under the size must fail, and whatever reached the sink must be a prefix of the
        // data.
        if (!data.empty() && (data.size() <= 65537 || name == "text-10MiB-6-default")) {
            const InflateRun over = run_inflate(stream, data.size() - 1);
            ASSERT_TRUE(over.error);
            ASSERT_EQ(*over.error, "the entry expands to more than the allowed size");
            ASSERT_TRUE(data.starts_with(over.output));
        }
        ++checked;
    }
    // Requiring over 1,200 checked cases makes a short or empty list fail.
    EXPECT_GT(checked, 1200);

    // Odd piece sizes move every refill of the input buffer to a new bit offset.
    const std::string flushed_data = read_file(cases / "text-flushes.data");
    const std::string flushed_stream = read_file(cases / "text-flushes.deflate");
    for (const std::size_t piece : {1U, 3U, 7U, 8U, 9U, 4093U}) {
        const InflateRun run = run_inflate(flushed_stream, UINT64_MAX, piece);
        ASSERT_FALSE(run.error) << *run.error;
        EXPECT_TRUE(run.output == flushed_data) << "piece " << piece;
    }
}

}  // namespace
}  // namespace tarven::ziptest
