// Reading entries: archives from Info-ZIP, the JDK's jar and Python's zipfile
// read back byte for byte; patched archives give the reader's sentences.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "archive_bytes.hpp"
#include "fs/io_error.hpp"
#include "zip/zip_archive.hpp"
#include "zip_test_host.hpp"

namespace tarven::ziptest {
namespace {

using inst::ZipArchive;
using inst::ZipEntry;
using inst::ZipFormatError;

// Deterministic noise: the same seed gives the same bytes, each char keeping the low eight bits of
// one 32-bit Mersenne Twister draw.
std::string random_bytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

std::string counting_text(int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) {
        text += "line " + std::to_string(i) + " of the mod's notes\n";
    }
    return text;
}

// Source files of the real-tool archives, by name.
std::map<std::string, std::string> write_sources(ZipTestHost& host) {
    // Large compressible text, incompressible noise, an empty file and a file two folders down, so
    // recursive tools also write folder entries for sub/ and sub/deeper/.
    std::map<std::string, std::string> files{
        {"notes.txt", counting_text(20000)},
        // Random data deflates to stored blocks inside DEFLATE, larger than the input.
        {"noise.bin", random_bytes(200000, 7)},
        {"empty.txt", ""},
        {"sub/deeper/one.txt", "1"},
    };
    for (const auto& [name, bytes] : files) {
        host.put("src/" + name, bytes);
    }
    return files;
}

// Reads every entry and compares the files with their sources; folder entries
// must read as nothing. Names are matched after dropping `prefix_parts` leading
// components (Python's "<level>/" prefix).
void expect_same_files(ZipTestHost& host, const std::string& zip, const std::map<std::string, std::string>& files,
                       std::size_t expected_files, int prefix_parts = 0) {
    SCOPED_TRACE(zip);
    const ZipArchive archive(host.fs_layer(), host.path(zip));
    std::size_t compared = 0;
    for (const ZipEntry& entry : archive.entries()) {
        // The cap equals the declared size, which every intact entry must fit.
        const std::string bytes = archive.read_all(entry, entry.uncompressed_size);
        std::string name = entry.name;
        for (int i = 0; i < prefix_parts; ++i) {
            // With no '/', find gives npos and npos + 1 wraps to 0, so the name stays whole.
            name = name.substr(name.find('/') + 1);
        }
        if (name.ends_with('/')) {
            EXPECT_EQ(bytes, "") << entry.name;
            continue;
        }
        // Names outside the sources are skipped uncounted, so expected_files counts only matched
        // files.
        const auto source = files.find(name);
        if (source == files.end()) {
            continue;  // e.g. the jar's manifest
        }
        // EXPECT_TRUE, not EXPECT_EQ, so a mismatch does not print strings of up to 200000 bytes.
        EXPECT_TRUE(bytes == source->second) << entry.name << " differs";
        ++compared;
    }
    EXPECT_EQ(compared, expected_files);
}

TEST(ZipRead, InfoZipArchivesAtEveryLevelAndStreamedReadBack) {
    ZipTestHost host;
    const auto files = write_sources(host);
    // -0 stores every entry and -1 to -9 deflate with rising effort; each level must give back all
    // four files.
    for (const char* level : {"-0", "-1", "-6", "-9"}) {
        const std::string zip = std::string("info") + level + ".zip";
        host.run_here(std::string("cd src && zip -q -r ") + level + " ../" + zip + " .");
        expect_same_files(host, zip, files, files.size());
    }
    // Written to a pipe: no seeking back, so every entry has a data descriptor.
    host.run_here("cd src && zip -q -r - . | cat > ../piped.zip");
    const ZipArchive piped(host.fs_layer(), host.path("piped.zip"));
    ASSERT_NE(piped.find("notes.txt"), nullptr);
    // Bit 3 of the general-purpose flags marks the data descriptor.
    EXPECT_EQ(piped.find("notes.txt")->flags & 0x8U, 0x8U);
    expect_same_files(host, "piped.zip", files, files.size());
}

TEST(ZipRead, JarArchivesReadBack) {
    ZipTestHost host;
    const auto files = write_sources(host);
    host.run_here("jar cf made.jar -C src .");
    const ZipArchive jar(host.fs_layer(), host.path("made.jar"));
    // The jar tool adds META-INF/ and a manifest, neither of them among the sources.
    const ZipEntry* meta_inf = jar.find("META-INF/");
    ASSERT_NE(meta_inf, nullptr);
    // The JDK deflates its empty folder entries and writes descriptors.
    EXPECT_EQ(meta_inf->flags, 0x808);
    // Method 8 is deflate: two compressed bytes must inflate to nothing, and a cap of 0 must still
    // let that read pass.
    EXPECT_EQ(meta_inf->method, 8);
    EXPECT_EQ(meta_inf->compressed_size, 2U);
    EXPECT_EQ(meta_inf->uncompressed_size, 0U);
    EXPECT_EQ(jar.read_all(*meta_inf, 0), "");
    EXPECT_NE(jar.read_all(*jar.find("META-INF/MANIFEST.MF"), 4096).find("Manifest-Version: 1.0"), std::string::npos);
    expect_same_files(host, "made.jar", files, files.size());

    // --no-compress makes the JDK store its entries, covering that path too.
    host.run_here("jar --create --no-compress --file stored.jar -C src .");
    expect_same_files(host, "stored.jar", files, files.size());
}

TEST(ZipRead, PythonArchivesStoredDeflatedAtEveryLevelAndStreamedReadBack) {
    ZipTestHost host;
    const auto files = write_sources(host);
    const std::string sources = "src/notes.txt src/noise.bin src/empty.txt";
    host.python_zip("levels", "levels.zip", sources);
    // Three files under each of eleven level folders give 33 compared entries; dropping one name
    // part maps "5/notes.txt" back to "notes.txt".
    expect_same_files(host, "levels.zip", files, 3 * 11, 1);
    host.python_zip("streamed", "streamed.zip", sources);
    expect_same_files(host, "streamed.zip", files, 3);
}

TEST(ZipRead, EntriesReadInAnyOrderAndMoreThanOnce) {
    ZipTestHost host;
    const auto files = write_sources(host);
    host.run_here("cd src && zip -q -r ../a.zip .");
    const ZipArchive archive(host.fs_layer(), host.path("a.zip"));
    const ZipEntry& notes = *archive.find("notes.txt");
    const ZipEntry& noise = *archive.find("noise.bin");
    // Noise, then notes, then noise again: each read must start from its own entry's data, not
    // from where the previous read stopped.
    EXPECT_TRUE(archive.read_all(noise, noise.uncompressed_size) == files.at("noise.bin"));
    EXPECT_TRUE(archive.read_all(notes, notes.uncompressed_size) == files.at("notes.txt"));
    EXPECT_TRUE(archive.read_all(noise, noise.uncompressed_size) == files.at("noise.bin"));
}

// Returns the reader's message, "no entry <name>" when the entry is missing, or "read" when
// nothing was thrown, so one EXPECT_EQ covers every outcome.
std::string read_error_of(ZipTestHost& host, const std::string& zip, const std::string& entry_name,
                          std::uint64_t max = UINT64_MAX) {
    const ZipArchive archive(host.fs_layer(), host.path(zip));
    const ZipEntry* entry = archive.find(entry_name);
    if (entry == nullptr) {
        return "no entry " + entry_name;
    }
    try {
        archive.read_all(*entry, max);
    } catch (const ZipFormatError& e) {
        EXPECT_EQ(e.kind(), 5);
        return e.what();
    }
    return "read";
}

TEST(ZipRead, EncryptedAndForeignMethodsAreRefused) {
    ZipTestHost host;
    host.put("s.txt", "secret text");
    // -P makes Info-ZIP encrypt the entry with the password pw.
    host.run_here("zip -q -P pw enc.zip s.txt");
    EXPECT_EQ(read_error_of(host, "enc.zip", "s.txt"), "encrypted ZIP entry not supported");
    host.python_zip("method", "bz.zip", "bzip2");
    EXPECT_EQ(read_error_of(host, "bz.zip", "packed.txt"), "invalid compression method");
    host.python_zip("method", "xz.zip", "lzma");
    EXPECT_EQ(read_error_of(host, "xz.zip", "packed.txt"), "invalid compression method");
}

// Entry 0 of the base archive is "stored/notes.txt", entry 1 "0/notes.txt"
// (deflated at level 0: stored blocks), entry 6 "5/notes.txt".
struct ReadCase {
    const char* name;
    // Index into entries() of the entry to read.
    std::size_t entry;
    // Edits a copy of the base archive's bytes in place.
    std::function<void(std::string&)> patch;
    // Builds the expected message from the unpatched bytes, for sentences that quote a size or
    // CRC.
    std::function<std::string(const std::string& original)> sentence;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ZipReadRefusals : public testing::TestWithParam<ReadCase> {};

TEST_P(ZipReadRefusals, GiveTheirSentence) {
    ZipTestHost host;
    host.put("notes.txt", counting_text(3000));
    host.python_zip("levels", "base.zip", "notes.txt");
    const std::string original = host.bytes_of("base.zip");
    std::string bytes = original;
    const ReadCase& c = GetParam();
    c.patch(bytes);
    host.put("patched.zip", bytes);
    const ZipArchive archive(host.fs_layer(), host.path("patched.zip"));
    try {
        // No cap, so each refusal comes from the patch and not from a size limit.
        archive.read_all(archive.entries().at(c.entry), UINT64_MAX);
        FAIL() << "read without complaint";
    } catch (const ZipFormatError& e) {
        EXPECT_EQ(std::string(e.what()), c.sentence(original));
    }
}

std::function<std::string(const std::string&)> says(std::string sentence) {
    return [sentence](const std::string&) { return sentence; };
}

// Adds `delta` to a 32-bit field of the entry's central header, wrapping modulo 2^32: a delta of
// -1 on 0 gives 0xFFFFFFFF.
void add_to_central(std::string& z, std::size_t entry, std::size_t field, std::int64_t delta) {
    const std::size_t at = central_header_at(z, entry) + field;
    put_u32(z, at, static_cast<std::uint32_t>(get_u32(z, at) + delta));
}

// Among the patches, 0x07 as the first DEFLATE byte sets the final-block bit and the reserved
// block type 3. An extra-field length of 0xFFFF pushes the data past the file's end. Declaring one
// byte less trips the inflation limit rather than the size check, because the declared size bounds
// inflation.
INSTANTIATE_TEST_SUITE_P(
    Patched, ZipReadRefusals,
    testing::Values(
        ReadCase{"local_signature", 6, [](std::string& z) { z[local_header_at(z, 6) + 1] = 'Q'; },
                 says("invalid LOC header (bad signature)")},
        ReadCase{"local_header_cut_off_by_the_end", 6,
                 [](std::string& z) {
                     // Points the local offset 10 bytes before the end, where no whole local
                     // header fits.
                     put_u32(z, central_header_at(z, 6) + central_field::local_offset,
                             static_cast<std::uint32_t>(z.size() - 10));
                 },
                 says("invalid LOC header (bad signature)")},
        ReadCase{"data_past_the_end", 6,
                 [](std::string& z) { put_u16(z, local_header_at(z, 6) + local_field::extra_length, 0xFFFF); },
                 says("invalid LOC header (bad entry data)")},
        ReadCase{"stored_sizes_differ", 0,
                 [](std::string& z) { add_to_central(z, 0, central_field::compressed, -1); },
                 says("invalid stored entry (size mismatch)")},
        ReadCase{"declared_one_byte_short", 6,
                 [](std::string& z) { add_to_central(z, 6, central_field::uncompressed, -1); },
                 says("invalid entry compressed data (the entry expands to more than the allowed size)")},
        ReadCase{"declared_one_byte_long", 6,
                 [](std::string& z) { add_to_central(z, 6, central_field::uncompressed, 1); },
                 [](const std::string& original) {
                     // With N bytes inflated and N + 1 declared, the message reads "expected N+1
                     // but got N".
                     const std::uint32_t size = get_u32(original, central_header_at(original, 6) + central_field::uncompressed);
                     return "invalid entry size (expected " + std::to_string(size + 1) + " but got " +
                            std::to_string(size) + " bytes)";
                 }},
        ReadCase{"block_type_3", 6, [](std::string& z) { z[entry_data_at(z, 6)] = '\x07'; },
                 says("invalid entry compressed data (invalid DEFLATE block type)")},
        ReadCase{"compressed_data_cut_short", 6,
                 [](std::string& z) { add_to_central(z, 6, central_field::compressed, -40); },
                 says("invalid entry compressed data (unexpected end of compressed data)")},
        ReadCase{"crc_without_leading_zeros", 6,
                 [](std::string& z) { put_u32(z, central_header_at(z, 6) + central_field::crc, 0x0000ABCD); },
                 says("invalid entry CRC (expected 0xabcd)")},
        ReadCase{"deflated_data_byte_changed", 1,
                 [](std::string& z) { z[entry_data_at(z, 1) + 100] ^= 1; },
                 [](const std::string& original) {
                     // Entry 1 holds stored blocks, so flipping a bit at data offset 100 leaves
                     // the stream valid and only the CRC catches it; the expected CRC is the
                     // original one, in lowercase hex without leading zeros.
                     char hex[16];
                     std::snprintf(hex, sizeof hex, "%x", get_u32(original, central_header_at(original, 1) + central_field::crc));
                     return std::string("invalid entry CRC (expected 0x") + hex + ")";
                 }}),
    [](const testing::TestParamInfo<ReadCase>& param_info) { return std::string(param_info.param.name); });

TEST(ZipRead, StoredEntryWithABadCrcHandsOverEveryByteFirst) {
    ZipTestHost host;
    const std::string text = counting_text(5000);
    host.put("notes.txt", text);
    host.python_zip("levels", "base.zip", "notes.txt");
    std::string bytes = host.bytes_of("base.zip");
    // Byte 7 of the text is the 'o' of "of"; xor 0x20 makes it 'O', giving a valid stored entry
    // whose CRC no longer matches.
    bytes[entry_data_at(bytes, 0) + 7] ^= 0x20;
    host.put("patched.zip", bytes);
    const ZipArchive archive(host.fs_layer(), host.path("patched.zip"));
    std::string received;
    try {
        // Pieces reach the sink as they are read, so the changed byte arrives before the CRC is
        // checked at the end; output received before a throw must be discarded.
        archive.read(
            archive.entries()[0], [&](const char* piece, std::size_t count) { received.append(piece, count); },
            UINT64_MAX);
        FAIL() << "a changed byte went unnoticed";
    } catch (const ZipFormatError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("invalid entry CRC (expected 0x")) << e.what();
    }
    std::string expected = text;
    expected[7] ^= 0x20;
    EXPECT_TRUE(received == expected);
}

TEST(ZipRead, CapAllowsTheDeclaredSizeAndRefusesOneLessBeforeAnyByte) {
    ZipTestHost host;
    const std::string text = counting_text(100);
    host.put("notes.txt", text);
    host.python_zip("levels", "base.zip", "notes.txt");
    const ZipArchive archive(host.fs_layer(), host.path("base.zip"));
    for (const ZipEntry& entry : archive.entries()) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(archive.read_all(entry, text.size()), text);
        bool called = false;
        try {
            // One byte under the declared size is refused before the sink sees any byte, for the
            // stored entry and every deflated one.
            archive.read(entry, [&](const char*, std::size_t) { called = true; }, text.size() - 1);
            FAIL() << "the cap was not applied";
        } catch (const ZipFormatError& e) {
            EXPECT_EQ(std::string(e.what()), "The entry " + entry.name + " is larger than the allowed " +
                                                 std::to_string(text.size() - 1) + " bytes");
        }
        EXPECT_FALSE(called);
    }
}

TEST(ZipRead, SinkExceptionsPassThroughUnchanged) {
    ZipTestHost host;
    host.put("notes.txt", counting_text(100));
    host.python_zip("levels", "base.zip", "notes.txt");
    const ZipArchive archive(host.fs_layer(), host.path("base.zip"));
    // A type of the test's own: EXPECT_THROW only matches if read lets it through unwrapped, not
    // turned into a ZipFormatError.
    struct Stop {};
    for (const ZipEntry& entry : archive.entries()) {
        EXPECT_THROW(archive.read(entry, [](const char*, std::size_t) { throw Stop{}; }, UINT64_MAX), Stop);
    }
}

}  // namespace
}  // namespace tarven::ziptest
