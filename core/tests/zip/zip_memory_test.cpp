// A gigabyte entry reads with the reader's fixed buffers: the peak resident
// size barely moves.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "zip/zip_archive.hpp"
#include "zip_test_host.hpp"
#include "test_tools.hpp"

namespace tarven::ziptest {
namespace {

// Peak resident kilobytes since the last reset; -1 where Linux gives none.
long peak_resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            // The VmHWM line gives kilobytes after the label; stol skips the leading spaces and
            // stops at " kB".
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Lets the peak restart from what is resident now.
bool reset_peak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    // The stream state after the flush tells whether the kernel accepted the write.
    return static_cast<bool>(clear);
}

TEST(ZipMemory, GigabyteOfZerosReadsInFixedMemory) {
    // 128 MiB under sanitizers, 1 GiB otherwise.
    const int mebibytes = kSanitized ? 128 : 1024;
    ZipTestHost host;
    host.run_here(python() +
                  " -c 'import zipfile\n"
                  "with zipfile.ZipFile(\"zeros.zip\", \"w\", zipfile.ZIP_DEFLATED, compresslevel=9) as z:\n"
                  "    with z.open(\"zeros.bin\", \"w\") as f:\n"
                  "        chunk = bytes(1 << 20)\n"
                  "        for _ in range(" + std::to_string(mebibytes) + "): f.write(chunk)'");
    const inst::ZipArchive archive(host.fs_layer(), host.path("zeros.zip"));
    const inst::ZipEntry& entry = archive.entries().at(0);
    ASSERT_EQ(entry.uncompressed_size, std::uint64_t(mebibytes) << 20);

    if (!reset_peak()) {
        GTEST_SKIP() << "this kernel cannot reset the peak resident size";
    }
    const long before = peak_resident_kib();
    std::uint64_t received = 0;
    bool all_zero = true;
    archive.read(
        entry,
        [&](const char* bytes, std::size_t count) {
            received += count;
            // Only the first and last byte of each piece are checked.
            all_zero = all_zero && bytes[0] == 0 && bytes[count - 1] == 0;
        },
        entry.uncompressed_size);
    const long after = peak_resident_kib();
    EXPECT_EQ(received, entry.uncompressed_size);
    EXPECT_TRUE(all_zero);
    // Reading the whole entry may raise the peak by less than 4 MiB (4 × 1024 KiB).
    EXPECT_LT(after - before, 4 * 1024) << "peak grew from " << before << " KiB to " << after << " KiB";
}

}  // namespace
}  // namespace tarven::ziptest
