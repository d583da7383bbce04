/*
 * Binds a TestHost's fakes into the core's host-services record. The callbacks receive the host as
 * their user pointer, and context() builds the context lazily from whichever services the host's
 * switches leave on.
 */
#include "support/test_host.hpp"

#include <gtest/gtest.h>

#include "qt/host/linux_fs_service.hpp"

namespace tarven::test {
namespace {

// A null text is logged as an empty line; otherwise exactly `length` bytes are kept, so embedded
// NULs survive.
void log_line(void* user, std::int32_t level, const char* text, std::size_t length) {
    static_cast<TestHost*>(user)->log.lines.push_back(
        {level, std::string(text == nullptr ? "" : text, text == nullptr ? 0 : length)});
}

std::int64_t wall_clock(void* user, std::int32_t* ok) {
    const FakeClock& clock = static_cast<TestHost*>(user)->clock;
    *ok = clock.wall_known ? 1 : 0;
    return clock.wall_seconds;
}

std::uint64_t monotonic_ms(void* user) { return static_cast<TestHost*>(user)->clock.monotonic_ms; }

}  // namespace

tarven_fs_service TestHost::make_plain_fs() { return host::make_linux_fs_service(); }

tarven_context* TestHost::context() {
    // Once a context exists, the switches and fs_size are no longer read.
    if (context_) return context_.get();
    tarven_fs_service fs_record = fs.record(fs_size);
    tarven_secret_service secret_record = secrets.record();
    tarven_crypto_service crypto_record = random.record();
    const tarven_host_services services{
        TARVEN_HOST_SERVICES_SIZE,
        this,
        with_log ? log_line : nullptr,
        with_clocks ? wall_clock : nullptr,
        with_clocks ? monotonic_ms : nullptr,
        with_fs ? &fs_record : nullptr,
        with_secrets ? &secret_record : nullptr,
        nullptr,
        with_crypto ? &crypto_record : nullptr,
    };
    tarven_error error;
    tarven_error_init(&error);
    tarven_context* made = nullptr;
    const int status = tarven_context_new(&services, &made, &error);
    // A refusal fails the test without stopping it; context_ then stays null, so the next call
    // tries again.
    EXPECT_EQ(status, TARVEN_OK) << error.message;
    context_.reset(made);
    return made;
}

}  // namespace tarven::test
