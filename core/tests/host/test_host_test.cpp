/*
 * Checks TestHost, the fake host: the context it builds, which services that context offers, and
 * how its fake files, clocks, log, random source and keyring behave. The host's settings (fs_size,
 * with_secrets, with_clocks) are changed before the first context() call, and later calls return
 * the same context. Its fakes are public members the test drives directly, such as clock and
 * random.fail.
 */
#include <string>

#include <gtest/gtest.h>

#include "capi/context.hpp"
#include "support/test_host.hpp"

namespace {

TEST(TestHost, GivesAContextWithItsServices) {
    tarven::test::TestHost host;
    tarven_context* context = host.context();
    ASSERT_NE(context, nullptr);
    // The second call returns the pointer from the first, so the context is built once.
    EXPECT_EQ(host.context(), context);
    EXPECT_TRUE(tarven::has_fs_0_3(context));
    EXPECT_NE(tarven::secret_service(context), nullptr);
    EXPECT_NE(tarven::crypto_service(context), nullptr);
    // No process service is offered.
    EXPECT_EQ(tarven::process_service(context), nullptr);

    // Files go through the injector.
    const tarven_fs_service* fs = tarven::fs_service(context);
    const std::string folder = host.path("made");
    // Service calls take the user pointer and a text pointer with a length, not a zero-terminated
    // string; the injector counts this as its one call.
    ASSERT_EQ(fs->make_dirs(fs->user, folder.data(), folder.size()), 0);
    EXPECT_TRUE(host.dir.exists("made"));
    ASSERT_EQ(host.fs.call_count(), 1);

    host.clock.wall_seconds = 42;
    // The fake clock reports exactly what is set: wall 42, and monotonic 250 after
    // advance_ms(250); wall_known false leaves the wall clock empty.
    host.clock.advance_ms(250);
    EXPECT_EQ(tarven::host_wall_clock(context), 42);
    EXPECT_EQ(tarven::host_monotonic_ms(context), 250u);
    host.clock.wall_known = false;
    EXPECT_FALSE(tarven::host_wall_clock(context).has_value());

    tarven::host_log(context, 3, "warned");
    EXPECT_EQ(host.log.lines, (std::vector<tarven::test::LogLine>{{3, "warned"}}));
}

TEST(TestHost, ServicesCanBeLeftOutOrShrunk) {
    tarven::test::TestHost host;
    // A table of the minimum size keeps the fs service but loses the 0.3 calls.
    host.fs_size = TARVEN_FS_SERVICE_MIN_SIZE;
    host.with_secrets = false;
    host.with_clocks = false;
    tarven_context* context = host.context();
    ASSERT_NE(context, nullptr);
    EXPECT_NE(tarven::fs_service(context), nullptr);
    EXPECT_FALSE(tarven::has_fs_0_3(context));
    EXPECT_EQ(tarven::secret_service(context), nullptr);
    EXPECT_FALSE(tarven::host_wall_clock(context).has_value());
}

TEST(TestHost, RandomBytesRepeatFromRunToRun) {
    tarven::test::TestHost host;
    const tarven_crypto_service* crypto = tarven::crypto_service(host.context());
    unsigned char bytes[4] = {};
    ASSERT_EQ(crypto->random_bytes(crypto->user, bytes, 3), 0);
    ASSERT_EQ(crypto->random_bytes(crypto->user, bytes + 3, 1), 0);
    // The fake yields 0, 1, 2, 3, with the count continuing across calls.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), std::string("\0\1\2\3", 4));
    // With fail set, the call returns TARVEN_SERVICE_IO_ERROR.
    host.random.fail = true;
    EXPECT_EQ(crypto->random_bytes(crypto->user, bytes, 1), TARVEN_SERVICE_IO_ERROR);
}

TEST(TestHost, TheKeyringFollowsTheContract) {
    tarven::test::TestHost host;
    const tarven_secret_service* secrets = tarven::secret_service(host.context());
    // The value holds a zero byte, so its length 7 is given explicitly.
    const std::string value("se\0cret", 7);
    ASSERT_EQ(secrets->put(secrets->user, "svc", 3, "me", 2, value.data(), value.size()), 0);

    char buffer[16] = {};
    std::size_t length = 0;
    // A 6-byte buffer is too small, yet length still reports the 7 bytes needed. A second delete,
    // and a get after it, give TARVEN_SERVICE_NOT_FOUND.
    EXPECT_EQ(secrets->get(secrets->user, "svc", 3, "me", 2, buffer, 6, &length),
              TARVEN_SERVICE_BUFFER_TOO_SMALL);
    EXPECT_EQ(length, 7u);
    ASSERT_EQ(secrets->get(secrets->user, "svc", 3, "me", 2, buffer, 7, &length), 0);
    EXPECT_EQ(std::string(buffer, length), value);

    EXPECT_EQ(secrets->delete_(secrets->user, "svc", 3, "me", 2), 0);
    EXPECT_EQ(secrets->delete_(secrets->user, "svc", 3, "me", 2), TARVEN_SERVICE_NOT_FOUND);
    EXPECT_EQ(secrets->get(secrets->user, "svc", 3, "me", 2, buffer, 16, &length),
              TARVEN_SERVICE_NOT_FOUND);
}

}  // namespace
