/*
 * Tests copy_params, which copies a caller's size-prefixed record into a core-sized one, and
 * write_out_record, which writes a core record back into the caller's. Both go by the caller's
 * struct_size. copy_params takes only the members that lie wholly inside that size, zeroes the
 * rest, and stamps the copy with the core's own size. write_out_record writes no byte past the
 * caller's size. Params and NewerParams model a record and a longer one with an extra trailing
 * member.
 */
#include <cstring>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "capi/records.hpp"

namespace {

// A record as a later interface version might have it.
struct Params {
    uint32_t struct_size;
    uint32_t flags;
    uint64_t limit;
    const char* name;
};

// The same record with room for fields a newer caller knows of.
struct NewerParams {
    Params known;
    uint64_t unknown_to_the_core;
};

TEST(CopyParams, RefusesANullOrTooShortRecord) {
    Params copy{};
    EXPECT_FALSE(tarven::copy_params<Params>(nullptr, copy));
    // A size of 3 does not even cover the struct_size member, so the copy is refused and copy
    // stays zeroed; a size of 4 is accepted in the next test.
    Params short_record{3, 7, 8, nullptr};
    EXPECT_FALSE(tarven::copy_params(&short_record, copy));
    EXPECT_EQ(copy.flags, 0u);
}

TEST(CopyParams, FieldsBeyondTheCallersSizeReadAsZero) {
    // With struct_size 4 only the size member itself is covered, so every other member reads as
    // zero even though the caller's record holds values.
    Params caller{4, 0xAAAAAAAA, 0xBBBB, reinterpret_cast<const char*>(0x1)};
    Params copy{};
    ASSERT_TRUE(tarven::copy_params(&caller, copy));
    EXPECT_EQ(copy.struct_size, sizeof(Params));
    EXPECT_EQ(copy.flags, 0u);
    EXPECT_EQ(copy.limit, 0u);
    EXPECT_EQ(copy.name, nullptr);

    caller.struct_size = 16;  // reaches flags and limit, not name
    ASSERT_TRUE(tarven::copy_params(&caller, copy));
    EXPECT_EQ(copy.flags, 0xAAAAAAAAu);
    EXPECT_EQ(copy.limit, 0xBBBBu);
    EXPECT_EQ(copy.name, nullptr);
}

TEST(CopyParams, AMemberTheCallersSizeReachesOnlyInPartReadsAsZero) {
    // Size 12 covers flags at bytes 4 to 8 but only the first half of limit at bytes 8 to 16, so
    // limit reads as zero rather than as a partly copied value.
    Params caller{12, 0xAAAAAAAA, 0xBBBBBBBBBBBBBBBB, "n"};
    Params copy{};
    ASSERT_TRUE(tarven::copy_params(&caller, copy));
    EXPECT_EQ(copy.flags, 0xAAAAAAAAu);
    EXPECT_EQ(copy.limit, 0u);

    tarven_download_params download{};
    download.struct_size = 140;  // all of flags, half of progress
    download.flags = TARVEN_DOWNLOAD_REMOVE_PART_ON_CANCEL;
    download.progress = [](void*, uint64_t, uint64_t) {};
    download.user = &download;
    tarven_download_params download_copy{};
    ASSERT_TRUE(tarven::copy_params(&download, download_copy));
    EXPECT_EQ(download_copy.flags, TARVEN_DOWNLOAD_REMOVE_PART_ON_CANCEL);
    EXPECT_EQ(download_copy.progress, nullptr);
    EXPECT_EQ(download_copy.user, nullptr);
    // The copy's struct_size is the core's size for the record, not the caller's 140.
    EXPECT_EQ(download_copy.struct_size, TARVEN_DOWNLOAD_PARAMS_SIZE);
}

TEST(CopyParams, ANewerCallersExtraBytesAreIgnored) {
    // struct_size here also counts the extra member, but copy_params still reads only the bytes of
    // Params.
    NewerParams caller{{sizeof(NewerParams), 1, 2, "n"}, 99};
    Params copy{};
    ASSERT_TRUE(tarven::copy_params(&caller.known, copy));
    EXPECT_EQ(copy.struct_size, sizeof(Params));
    EXPECT_EQ(copy.limit, 2u);
}

TEST(WriteOutRecord, WritesNoMoreThanTheCallersSize) {
    struct {
        Params record;
        unsigned char canary[8];
    } caller{};
    std::memset(&caller, 0xCC, sizeof caller);
    // Size 8 covers struct_size and flags, so the bytes of limit and the canary after the record
    // must keep their 0xCC fill.
    caller.record.struct_size = 8;
    const Params mine{0, 5, 6, "x"};
    tarven::write_out_record(mine, &caller.record);
    // The size written is sizeof(Params), not mine's zero, so write_out_record sets the size
    // member itself.
    EXPECT_EQ(caller.record.struct_size, sizeof(Params));
    EXPECT_EQ(caller.record.flags, 5u);
    unsigned char untouched[8];
    std::memcpy(untouched, &caller.record.limit, 8);
    for (unsigned char byte : untouched) EXPECT_EQ(byte, 0xCC);
    for (unsigned char byte : caller.canary) EXPECT_EQ(byte, 0xCC);

    // The first call overwrote struct_size, so it is set again; the larger size lets name be
    // written, but still nothing past Params.
    caller.record.struct_size = sizeof(Params) + 8;  // a newer caller
    tarven::write_out_record(mine, &caller.record);
    EXPECT_EQ(caller.record.name, mine.name);
    for (unsigned char byte : caller.canary) EXPECT_EQ(byte, 0xCC);
}

}  // namespace
