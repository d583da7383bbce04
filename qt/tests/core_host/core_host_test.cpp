/*
 * Checks the C helpers that join the Qt program to the core library: the host's context and CA
 * bundle path, how a core error's fixed message buffer becomes text, how a core-owned buffer is
 * copied and handed back, and that the random fill covers large requests. The tests share no state
 * and run in any order.
 */
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "qt/core_host/core_results.hpp"
#include "qt/core_host/fill_random.hpp"
#include "qt/core_host/tarven_host.hpp"

namespace {

using namespace tarven::qt;

// An empty CA bundle path is kept as empty, and a given path is passed through unchanged to the
// Linux services.
TEST(TarvenHost, CreatesTheContextOverTheLinuxServices) {
    TarvenHost host("");
    EXPECT_NE(host.context(), nullptr);
    EXPECT_TRUE(host.startError().isEmpty());
    EXPECT_EQ(host.linuxHost().ca_bundle_path(), "");
    EXPECT_EQ(TarvenHost("/tmp/ca.pem").linuxHost().ca_bundle_path(), "/tmp/ca.pem");
}

// Builds a core error whose message holds `message`'s bytes. Zeroing first makes every shorter
// message end in a NUL, while a message as long as the buffer or longer fills it with none.
tarven_error error_with(const std::string& message) {
    tarven_error error;
    tarven_error_init(&error);
    std::memset(error.message, 0, sizeof error.message);
    std::memcpy(error.message, message.data(), std::min(message.size(), sizeof error.message));
    return error;
}

TEST(CoreErrorText, TakesTheMessageUpToItsNulOrTheFallback) {
    const QString fallback = "Tarven.Core could not start";
    EXPECT_EQ(coreErrorText(error_with(""), fallback), fallback);
    EXPECT_EQ(coreErrorText(error_with("ctx is required"), fallback), "ctx is required");
    EXPECT_EQ(coreErrorText(error_with("caf\xc3\xa9"), fallback), QString::fromUtf8("caf\xc3\xa9"));
    const tarven_error full = error_with(std::string(600, 'x'));
    // With no NUL in the buffer, the text is the whole buffer and nothing past it: 600 bytes
    // given, 512 read.
    EXPECT_EQ(coreErrorText(full, fallback), QString(512, 'x')) << "no NUL: all 512 bytes";
}

// Both the empty and the filled buffer must come back with null data and zero length, so the
// caller can never release them twice.
TEST(TakeCoreBuffer, CopiesAndAlwaysReleases) {
    tarven_buffer empty{nullptr, 0};
    EXPECT_TRUE(takeCoreBuffer(empty).isEmpty());
    EXPECT_EQ(empty.data, nullptr);
    EXPECT_EQ(empty.length, 0u);

    tarven_buffer filled{static_cast<char*>(std::malloc(4)), 4};
    // The embedded NUL shows that the copy goes by the buffer's length, not by C-string end.
    std::memcpy(filled.data, "a\0bc", 4);
    EXPECT_EQ(takeCoreBuffer(filled), QByteArray("a\0bc", 4));
    EXPECT_EQ(filled.data, nullptr);
    EXPECT_EQ(filled.length, 0u);
}

TEST(FillRandom, FillsLargeBuffersAndAcceptsAnEmptyRequest) {
    // A zero-length request with a null buffer and null context still reports success.
    EXPECT_EQ(fillRandom(nullptr, nullptr, 0), 0);
    // Two 1 MiB buffers (1 << 20 = 1048576 bytes), large enough to catch a fill that stops short.
    std::string first(1 << 20, '\0');
    std::string second(1 << 20, '\0');
    ASSERT_EQ(fillRandom(nullptr, first.data(), first.size()), 0);
    ASSERT_EQ(fillRandom(nullptr, second.data(), second.size()), 0);
    EXPECT_NE(first, second);
    // The tail is filled too: no run of 64 zero bytes anywhere.
    EXPECT_EQ(first.find(std::string(64, '\0')), std::string::npos);
}

}  // namespace
