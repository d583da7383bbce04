// Opening archives: finding the end record, the central directory checks and
// the refusals, on archives from Python's zipfile and Info-ZIP, patched where
// no tool writes the case.

#include <gtest/gtest.h>

#include <functional>

#include "archive_bytes.hpp"
#include "fs/io_error.hpp"
#include "zip/zip_archive.hpp"
#include "zip_test_host.hpp"

namespace tarven::ziptest {
namespace {

using inst::ZipArchive;
using inst::ZipFormatError;

// Returns the ZipFormatError message, or "opened" when opening succeeds, so a comparison with the
// expected sentence shows what happened. Each format error must also report kind 5. Other
// exception types propagate.
std::string format_error_of(ZipTestHost& host, const std::string& path) {
    try {
        ZipArchive archive(host.fs_layer(), path);
    } catch (const ZipFormatError& e) {
        EXPECT_EQ(e.kind(), 5);
        return e.what();
    }
    return "opened";
}

TEST(ZipOpen, EmptyArchiveHasNoEntriesAndFindsNothing) {
    ZipTestHost host;
    const std::string path = host.python_zip("empty", "empty.zip");
    // 22 bytes is an end record with no comment and no entries.
    ASSERT_EQ(host.bytes_of("empty.zip").size(), 22U);
    const ZipArchive archive(host.fs_layer(), path);
    EXPECT_TRUE(archive.entries().empty());
    EXPECT_EQ(archive.find(""), nullptr);
}

TEST(ZipOpen, LongestCommentIsSearchedThrough) {
    ZipTestHost host;
    const ZipArchive archive(host.fs_layer(), host.python_zip("comment", "c.zip"));
    ASSERT_EQ(archive.entries().size(), 1U);
    // read_all gets 100 as its size limit, above the 5 bytes of "alpha".
    EXPECT_EQ(archive.read_all(archive.entries()[0], 100), "alpha");
}

TEST(ZipOpen, OnlyAnEndRecordThatEndsAtTheFileEndCounts) {
    ZipTestHost host;
    // The comment holds a later end record whose comment would run past the end.
    const ZipArchive archive(host.fs_layer(), host.python_zip("end_in_comment", "e.zip"));
    ASSERT_EQ(archive.entries().size(), 1U);
    EXPECT_EQ(archive.entries()[0].name, "a.txt");

    // Bytes after the end record's comment: no record ends at the file's end.
    host.python_zip("empty", "trailing.zip");
    // One appended byte means no end record ends at the file's end anymore.
    const std::string trailing = host.put("trailing.zip", host.bytes_of("trailing.zip") + "x");
    EXPECT_EQ(format_error_of(host, trailing), "zip END header not found");
}

TEST(ZipOpen, FileLayerFailuresKeepTheirOwnErrors) {
    ZipTestHost host;
    try {
        // A missing file must raise IoError of kind 1 with the file layer's own message, not a
        // ZipFormatError.
        ZipArchive archive(host.fs_layer(), host.path("missing.zip"));
        FAIL() << "opened a missing file";
    } catch (const ZipFormatError&) {
        FAIL() << "a missing file is not a format error";
    } catch (const inst::IoError& e) {
        EXPECT_EQ(e.kind(), 1);
        EXPECT_EQ(std::string(e.what()), "Not a regular file: " + host.path("missing.zip"));
    }
}

// A patch of a two-entry archive from Python, and the sentence it must give.
struct OpenCase {
    const char* name;
    // Edits the archive bytes in place before they are written back as patched.zip.
    std::function<void(std::string&)> patch;
    const char* sentence;
};

void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << c.name;
}

class ZipOpenRefusals : public testing::TestWithParam<OpenCase> {};

TEST_P(ZipOpenRefusals, GiveTheirSentence) {
    ZipTestHost host;
    host.put("a.txt", "alpha");
    host.put("b.txt", "beta beta beta beta");
    // The base archive holds 22 central headers. records_missing and header_past_the_directory
    // rely on that count through central_header_at(z, 21).
    host.python_zip("levels", "base.zip", "a.txt b.txt");
    std::string bytes = host.bytes_of("base.zip");
    GetParam().patch(bytes);
    EXPECT_EQ(format_error_of(host, host.put("patched.zip", bytes)), GetParam().sentence);
}

std::size_t end_at(const std::string& z) {
    return end_record_at(z);
}

// Field offsets are relative to the start of the end record that end_record_at finds.
void set_end_u16(std::string& z, std::size_t field, std::uint16_t value) {
    put_u16(z, end_at(z) + field, value);
}

void set_end_u32(std::string& z, std::size_t field, std::uint32_t value) {
    put_u32(z, end_at(z) + field, value);
}

// The replacement has the same length as name_bytes, so no size or offset in the archive shifts.
void set_name(std::string& z, std::string_view name_bytes) {
    // Overwrites the start of the first entry's name ("stored/a.txt").
    z.replace(central_header_at(z, 0) + central_field::name, name_bytes.size(), name_bytes);
}

// Every case patches a fresh copy of the same base archive. Values of 0xFFFF or 0xFFFFFFFF in
// counts, sizes or offsets must be refused as ZIP64, and non-zero disk fields as split archives.
// file_of_21_bytes is one byte short of a 22-byte end record.
INSTANTIATE_TEST_SUITE_P(
    Patched, ZipOpenRefusals,
    testing::Values(
        OpenCase{"empty_file", [](std::string& z) { z.clear(); }, "zip END header not found"},
        OpenCase{"file_of_21_bytes", [](std::string& z) { z = z.substr(z.size() - 21); }, "zip END header not found"},
        OpenCase{"no_end_record", [](std::string& z) { z[end_at(z)] = 'Q'; }, "zip END header not found"},
        OpenCase{"count_ffff", [](std::string& z) { set_end_u16(z, end_field::records, 0xFFFF); },
                 "ZIP64 archives are not supported"},
        OpenCase{"directory_size_sentinel",
                 [](std::string& z) { set_end_u32(z, end_field::directory_size, 0xFFFFFFFF); },
                 "ZIP64 archives are not supported"},
        OpenCase{"directory_offset_sentinel",
                 [](std::string& z) { set_end_u32(z, end_field::directory_offset, 0xFFFFFFFF); },
                 "ZIP64 archives are not supported"},
        OpenCase{"this_disk", [](std::string& z) { set_end_u16(z, end_field::this_disk, 1); },
                 "split ZIP archives are not supported"},
        OpenCase{"directory_disk", [](std::string& z) { set_end_u16(z, end_field::directory_disk, 1); },
                 "split ZIP archives are not supported"},
        OpenCase{"records_here_differ", [](std::string& z) { set_end_u16(z, end_field::records_here, 3); },
                 "split ZIP archives are not supported"},
        OpenCase{"directory_overlaps_end_record",
                 [](std::string& z) {
                     const std::uint32_t size = get_u32(z, end_at(z) + end_field::directory_size);
                     // One byte more makes the directory's announced extent run into the end
                     // record.
                     set_end_u32(z, end_field::directory_size, size + 1);
                 },
                 "invalid END header (bad central directory offset)"},
        OpenCase{"empty_directory_with_records", [](std::string& z) { set_end_u32(z, end_field::directory_size, 0); },
                 "invalid CEN header (bad signature)"},
        OpenCase{"directory_shorter_than_a_header",
                 [](std::string& z) { set_end_u32(z, end_field::directory_size, 45); },
                 "invalid CEN header (bad signature)"},
        OpenCase{"central_signature", [](std::string& z) { z[central_header_at(z, 0)] = 'Q'; },
                 "invalid CEN header (bad signature)"},
        OpenCase{"second_central_signature", [](std::string& z) { z[central_header_at(z, 1) + 3] = 9; },
                 "invalid CEN header (bad signature)"},
        OpenCase{"records_missing",
                 [](std::string& z) {
                     // 22 records announced, 22 in the directory: cut the directory to 21.
                     const std::size_t last = central_header_at(z, 21);
                     const std::uint32_t offset = get_u32(z, end_at(z) + end_field::directory_offset);
                     // The directory size becomes the distance from its start to header 21, so
                     // only 21 headers fit while 22 are announced.
                     set_end_u32(z, end_field::directory_size, static_cast<std::uint32_t>(last - offset));
                 },
                 "invalid CEN header (bad signature)"},
        OpenCase{"compressed_size_sentinel",
                 [](std::string& z) { put_u32(z, central_header_at(z, 1) + central_field::compressed, 0xFFFFFFFF); },
                 "ZIP64 archives are not supported"},
        OpenCase{"uncompressed_size_sentinel",
                 [](std::string& z) { put_u32(z, central_header_at(z, 1) + central_field::uncompressed, 0xFFFFFFFF); },
                 "ZIP64 archives are not supported"},
        OpenCase{"local_offset_sentinel",
                 [](std::string& z) { put_u32(z, central_header_at(z, 1) + central_field::local_offset, 0xFFFFFFFF); },
                 "ZIP64 archives are not supported"},
        OpenCase{"header_past_the_directory",
                 [](std::string& z) { put_u16(z, central_header_at(z, 21) + central_field::name_length, 0xFFFF); },
                 "invalid CEN header (bad header size)"},
        OpenCase{"name_not_utf8", [](std::string& z) { set_name(z, "\xFF\xFE"); },
                 "invalid CEN header (bad entry name)"},
        OpenCase{"name_overlong_slash", [](std::string& z) { set_name(z, "\xC0\xAF"); },
                 "invalid CEN header (bad entry name)"},
        OpenCase{"name_encoded_surrogate", [](std::string& z) { set_name(z, "\xED\xA0\x80"); },
                 "invalid CEN header (bad entry name)"}),
    [](const testing::TestParamInfo<OpenCase>& param_info) { return std::string(param_info.param.name); });

TEST(ZipOpen, ZeroRecordsMeanEmptyWhateverTheDirectoryHolds) {
    ZipTestHost host;
    host.put("a.txt", "alpha");
    host.python_zip("levels", "base.zip", "a.txt");
    std::string bytes = host.bytes_of("base.zip");
    // Both counts are set to 0, and the archive must list nothing even though the directory still
    // holds headers.
    set_end_u16(bytes, end_field::records, 0);
    set_end_u16(bytes, end_field::records_here, 0);
    const ZipArchive archive(host.fs_layer(), host.put("zero.zip", bytes));
    EXPECT_TRUE(archive.entries().empty());
}

TEST(ZipOpen, CountSmallerThanTheHeadersListsOnlyThatMany) {
    ZipTestHost host;
    host.put("a.txt", "alpha");
    host.python_zip("levels", "base.zip", "a.txt");
    std::string bytes = host.bytes_of("base.zip");
    set_end_u16(bytes, end_field::records, 3);
    set_end_u16(bytes, end_field::records_here, 3);
    const ZipArchive archive(host.fs_layer(), host.put("three.zip", bytes));
    // A count of 3 lists exactly the first three headers in directory order; the rest of the
    // directory is ignored.
    ASSERT_EQ(archive.entries().size(), 3U);
    EXPECT_EQ(archive.entries()[2].name, "1/a.txt");
}

TEST(ZipOpen, DuplicateNamesAreKeptAndFindGivesTheFirst) {
    ZipTestHost host;
    // "dup", "other", "dup" as hex
    const ZipArchive archive(host.fs_layer(), host.python_zip("names", "d.zip", "647570 6f74686572 647570"));
    ASSERT_EQ(archive.entries().size(), 3U);
    // find returns the first entry of a duplicated name.
    EXPECT_EQ(archive.find("dup"), &archive.entries()[0]);
    // The third entry is still listed and can be read through its own record.
    EXPECT_EQ(archive.read_all(archive.entries()[2], 100), "entry 2");
    // find matches whole names only, never a prefix.
    EXPECT_EQ(archive.find("du"), nullptr);
}

TEST(ZipOpen, EveryEntryIsListedWhereverTheCentralDirectoryStarts) {
    // Central records of 46 + 2 to 4 bytes: with 83 entries the directory
    // still lies in the last 4 KiB with the end record, with 84 it starts
    // just before them.
    for (const int count : {1, 83, 84, 400}) {
        SCOPED_TRACE(std::to_string(count) + " entries");
        ZipTestHost host;
        // With 400 entries the directory starts well before the last 4 KiB.
        const ZipArchive archive(host.fs_layer(), host.python_zip("many", "many.zip", std::to_string(count)));
        ASSERT_EQ(archive.entries().size(), static_cast<std::size_t>(count));
        EXPECT_EQ(archive.entries().front().name, "e0");
        EXPECT_EQ(archive.entries().back().name, "e" + std::to_string(count - 1));
    }
}

TEST(ZipOpen, Zip64ArchivesFromRealToolsAreRefused) {
    ZipTestHost host;
    host.put("s.txt", "small text\n");
    // zip's -fz option forces ZIP64 records.
    host.run_here("zip -q -fz fz.zip s.txt");
    EXPECT_EQ(format_error_of(host, host.path("fz.zip")), "ZIP64 archives are not supported");

    // 65,535 entries put 0xFFFF in the 16-bit count, the same value as the count_ffff case.
    EXPECT_EQ(format_error_of(host, host.python_zip("many", "many.zip", "65535")), "ZIP64 archives are not supported");
}

TEST(ZipOpen, Zip64RecordsWithoutSentinelsAreIgnored) {
    ZipTestHost host;
    // Info-ZIP reading from a pipe adds a ZIP64 end record but no sentinel.
    host.run_here("seq 1 50000 | zip -q - - > piped-in.zip");
    const ZipArchive piped(host.fs_layer(), host.path("piped-in.zip"));
    ASSERT_EQ(piped.entries().size(), 1U);
    std::string expected;
    for (int i = 1; i <= 50000; ++i) {
        expected += std::to_string(i) + "\n";
    }
    // The limit is exactly the expected size, so the entry must fit within it.
    EXPECT_EQ(piped.read_all(piped.entries()[0], expected.size()), expected);

    const ZipArchive forced(host.fs_layer(), host.python_zip("force_zip64", "forced.zip"));
    ASSERT_EQ(forced.entries().size(), 1U);
    // The forced ZIP64 archive's single entry must read as 26,000 bytes under a 1 MiB limit.
    EXPECT_EQ(forced.read_all(forced.entries()[0], 1 << 20).size(), 26000U);
}

}  // namespace
}  // namespace tarven::ziptest
