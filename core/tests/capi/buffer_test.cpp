#include <string>

#include <gtest/gtest.h>

#include "capi/buffer.hpp"
#include "capi/lone_surrogate.hpp"
#include "capi/status.hpp"

namespace {

TEST(CopyOut, CopiesTheTextWithATrailingNul) {
    tarven_buffer buffer{nullptr, 0};
    ASSERT_EQ(tarven::copy_out(std::string("a\0b", 3), &buffer), TARVEN_OK);
    ASSERT_NE(buffer.data, nullptr);
    EXPECT_EQ(buffer.length, 3u);
    EXPECT_EQ(std::string(buffer.data, 4), std::string("a\0b\0", 4));
    tarven_buffer_free(&buffer);
}

TEST(CopyOut, AnEmptyTextGivesOneNulByte) {
    tarven_buffer buffer{nullptr, 7};
    ASSERT_EQ(tarven::copy_out({}, &buffer), TARVEN_OK);
    ASSERT_NE(buffer.data, nullptr);
    EXPECT_EQ(buffer.length, 0u);
    EXPECT_EQ(buffer.data[0], '\0');
    tarven_buffer_free(&buffer);
}

TEST(BufferFree, ReleasesOnceAndResetsTheFields) {
    tarven_buffer buffer{nullptr, 0};
    ASSERT_EQ(tarven::copy_out("text", &buffer), TARVEN_OK);
    tarven_buffer_free(&buffer);
    EXPECT_EQ(buffer.data, nullptr);
    EXPECT_EQ(buffer.length, 0u);
    tarven_buffer_free(&buffer);  // a second call does nothing (ASan checks)
    tarven_buffer_free(nullptr);
}

TEST(Version, IsTheSameStaticTextEveryTime) {
    EXPECT_STREQ(tarven_version(), "0.9.0");
    EXPECT_EQ(tarven_version(), tarven_version());
    EXPECT_EQ(tarven_interface_number(), 9);
}

TEST(LoneSurrogate, FindsTheThreeByteFormOfASurrogate) {
    struct Case {
        std::string text;
        bool expected;
    };
    const Case cases[] = {
        {"", false},
        {"\xED\xA0", false},             // too short to hold a whole form
        {"\xED\xA0\x80", true},          // U+D800
        {"a\xED\xBF\xBFz", true},        // U+DFFF
        {"\xED\x9F\xBF", false},         // U+D7FF, a real character
        {"ab\xED\xA0", false},           // 0xED too close to the end
        {"\xE2\x82\xAC plain", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tarven::has_lone_surrogate(c.text), c.expected) << testing::PrintToString(c.text);
    }
}

TEST(Status, MapsFileKindsAndServiceStatuses) {
    const int service_to_c[][2] = {
        {TARVEN_SERVICE_OK, TARVEN_OK},
        {TARVEN_SERVICE_NOT_FOUND, TARVEN_E_NOT_FOUND},
        {TARVEN_SERVICE_NO_SPACE, TARVEN_E_NO_SPACE},
        {TARVEN_SERVICE_IN_USE, TARVEN_E_LOCKED},
        {TARVEN_SERVICE_ACCESS_DENIED, TARVEN_E_IO},
        {TARVEN_SERVICE_IO_ERROR, TARVEN_E_IO},
        {TARVEN_SERVICE_EXISTS, TARVEN_E_IO},
        {TARVEN_SERVICE_BUFFER_TOO_SMALL, TARVEN_E_BUFFER_TOO_SMALL},
        {42, TARVEN_E_IO},
    };
    for (const auto& row : service_to_c) {
        EXPECT_EQ(tarven::status_for_service(row[0]), row[1]) << row[0];
    }
    EXPECT_EQ(tarven::status_for_io_kind(1), TARVEN_E_NOT_FOUND);
    EXPECT_EQ(tarven::status_for_io_kind(2), TARVEN_E_NO_SPACE);
    EXPECT_EQ(tarven::status_for_io_kind(3), TARVEN_E_LOCKED);
    EXPECT_EQ(tarven::status_for_io_kind(5), TARVEN_E_IO);
    EXPECT_EQ(tarven::status_for_io_kind(7), TARVEN_E_IO);
}

}  // namespace
