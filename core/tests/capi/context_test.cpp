#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "capi/context.hpp"

namespace {

// Every member points at a function that is never meant to run: the context
// only copies records, and a member beyond a record's size must read as null.
int32_t fs_open_stub(void*, const char*, size_t, uint32_t, void**) { return 0; }
void unlock_stub(void*, void*) {}
int32_t stat_stub(void*, const char*, size_t, int32_t, int32_t*, uint64_t*) { return 0; }
int32_t list_stub(void*, const char*, size_t, tarven_list_dir_fn, void*) { return 0; }
int32_t path_stub(void*, const char*, size_t) { return 0; }
int32_t read_at_stub(void*, void*, uint64_t, void*, size_t, size_t*) { return 0; }
int32_t same_stub(void*, const char*, size_t, const char*, size_t, int32_t*) { return 0; }
int32_t random_stub(void*, void*, size_t) { return 0; }
int32_t get_stub(void*, const char*, size_t, const char*, size_t, void*, size_t, size_t*) {
    return 0;
}
int32_t spawn_stub(void*, const tarven_process_spec*, void**) { return 0; }
void log_stub(void*, int32_t, const char*, size_t) {}
int64_t clock_stub(void*, int32_t* ok) {
    *ok = 1;
    return 1234;
}
uint64_t monotonic_stub(void*) { return 99; }

// Records as a host lays them out, with room past the full size so that a
// "newer" host can claim a larger struct_size.
struct Host {
    struct {
        tarven_fs_service record;
        unsigned char newer_fields[48];
    } fs{};
    tarven_secret_service secret{};
    tarven_process_service process{};
    tarven_crypto_service crypto{};
    tarven_host_services services{};

    Host() {
        fs.record = {TARVEN_FS_SERVICE_SIZE, nullptr, fs_open_stub, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, path_stub, path_stub, nullptr, nullptr,
                     unlock_stub, stat_stub, list_stub, path_stub, read_at_stub, same_stub};
        std::memset(fs.newer_fields, 0xCD, sizeof fs.newer_fields);
        secret = {TARVEN_SECRET_SERVICE_SIZE, nullptr, get_stub, nullptr, nullptr};
        process = {TARVEN_PROCESS_SERVICE_SIZE, nullptr, spawn_stub, nullptr, nullptr, nullptr,
                   nullptr};
        crypto = {TARVEN_CRYPTO_SERVICE_SIZE, nullptr, random_stub};
        services = {TARVEN_HOST_SERVICES_SIZE, this,     log_stub, clock_stub, monotonic_stub,
                    &fs.record,                &secret,  &process, &crypto};
    }
};

tarven_context* const sentinel = reinterpret_cast<tarven_context*>(0x5E);

struct Created {
    int status;
    std::string message;
    tarven_context* context;
};

Created create(const tarven_host_services* services) {
    tarven_error error;
    tarven_error_init(&error);
    tarven_context* context = sentinel;
    const int status = tarven_context_new(services, &context, &error);
    return {status, error.message, context};
}

struct ContextDeleter {
    void operator()(tarven_context* context) const { tarven_context_free(context); }
};
using ContextPtr = std::unique_ptr<tarven_context, ContextDeleter>;

ContextPtr accept(const tarven_host_services* services) {
    Created created = create(services);
    EXPECT_EQ(created.status, TARVEN_OK) << created.message;
    EXPECT_NE(created.context, sentinel);
    return ContextPtr(created.status == TARVEN_OK ? created.context : nullptr);
}

TEST(ContextNew, WithoutServicesRecordHasNoService) {
    ContextPtr context = accept(nullptr);
    ASSERT_TRUE(context);
    EXPECT_FALSE(context->has_fs || context->has_fs_0_3 || context->has_secret ||
                 context->has_process || context->has_crypto);
    EXPECT_EQ(context->services.struct_size, 72u);
    EXPECT_EQ(context->fs.struct_size, 152u);
    EXPECT_EQ(context->secret.struct_size, 40u);
    EXPECT_EQ(context->process.struct_size, 56u);
    EXPECT_EQ(context->crypto.struct_size, 24u);
    EXPECT_EQ(tarven::fs_service(context.get()), nullptr);
    EXPECT_FALSE(tarven::host_wall_clock(context.get()).has_value());
}

TEST(ContextNew, AFullHostGivesEveryServiceThroughItsOwnCopies) {
    auto host = std::make_unique<Host>();
    ContextPtr context = accept(&host->services);
    ASSERT_TRUE(context);
    host.reset();  // the host may free its records once the context exists
    EXPECT_TRUE(context->has_fs && context->has_fs_0_3 && context->has_secret &&
                context->has_process && context->has_crypto);
    EXPECT_EQ(context->services.fs, &context->fs);
    EXPECT_EQ(context->services.crypto, &context->crypto);
    EXPECT_EQ(tarven::fs_service(context.get())->open, &fs_open_stub);
    EXPECT_EQ(tarven::secret_service(context.get())->get, &get_stub);
    EXPECT_EQ(tarven::process_service(context.get())->spawn, &spawn_stub);
    EXPECT_EQ(tarven::crypto_service(context.get())->random_bytes, &random_stub);
    EXPECT_EQ(tarven::host_wall_clock(context.get()), 1234);
    EXPECT_EQ(tarven::host_monotonic_ms(context.get()), 99u);
}

TEST(ContextNew, ServicesRecordSizes) {
    struct Case {
        uint32_t size;
        bool accepted;
        bool monotonic;
        bool fs;
    };
    const Case cases[] = {
        {31, false, false, false}, {32, true, false, false}, {36, true, false, false},
        {40, true, true, false},   {47, true, true, false},  {48, true, true, true},
        {500, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Host host;
        host.services.struct_size = c.size;
        Created created = create(&host.services);
        ContextPtr owned(created.status == TARVEN_OK ? created.context : nullptr);
        if (!c.accepted) {
            EXPECT_EQ(created.status, TARVEN_E_INVALID_ARGUMENT);
            EXPECT_EQ(created.message, "tarven_host_services.struct_size is too small");
            EXPECT_EQ(created.context, sentinel);
            continue;
        }
        ASSERT_EQ(created.status, TARVEN_OK);
        EXPECT_EQ(owned->services.struct_size, 72u);
        EXPECT_EQ(owned->services.log, &log_stub);
        EXPECT_EQ(owned->services.monotonic_ms != nullptr, c.monotonic);
        EXPECT_EQ(owned->has_fs, c.fs);
        EXPECT_EQ(owned->services.fs != nullptr, c.fs);
    }
}

TEST(ContextNew, FileServiceSizes) {
    struct Case {
        uint32_t size;
        bool has_0_3;
    };
    for (const Case c : {Case{112, false}, Case{120, false}, Case{151, false}, Case{152, true},
                         Case{200, true}}) {
        SCOPED_TRACE(c.size);
        Host host;
        host.fs.record.struct_size = c.size;
        ContextPtr context = accept(&host.services);
        ASSERT_TRUE(context);
        EXPECT_TRUE(context->has_fs);
        EXPECT_EQ(context->has_fs_0_3, c.has_0_3);
        EXPECT_EQ(tarven::has_fs_0_3(context.get()), c.has_0_3);
        EXPECT_EQ(context->fs.struct_size, 152u);
        EXPECT_EQ(context->fs.unlock, &unlock_stub);
        if (c.size == 112) {
            EXPECT_EQ(context->fs.stat_kind, nullptr);
            EXPECT_EQ(context->fs.same_file, nullptr);
        }
    }
}

TEST(ContextNew, AMissing0_3MemberLeavesTheFlagOff) {
    Host host;
    host.fs.record.same_file = nullptr;
    ContextPtr context = accept(&host.services);
    ASSERT_TRUE(context);
    EXPECT_TRUE(context->has_fs);
    EXPECT_FALSE(context->has_fs_0_3);
}

TEST(ContextNew, RefusesRecordsTooSmallInTheOrderCryptoFileSecretProcess) {
    struct Case {
        uint32_t crypto, fs, secret, process;
        const char* message;
    };
    const Case cases[] = {
        {23, 100, 39, 55, "tarven_crypto_service.struct_size is too small"},
        {24, 111, 39, 55, "tarven_fs_service.struct_size is too small"},
        {24, 112, 39, 55, "tarven_secret_service.struct_size is too small"},
        {24, 112, 40, 55, "tarven_process_service.struct_size is too small"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Host host;
        host.crypto.struct_size = c.crypto;
        host.fs.record.struct_size = c.fs;
        host.secret.struct_size = c.secret;
        host.process.struct_size = c.process;
        const Created created = create(&host.services);
        EXPECT_EQ(created.status, TARVEN_E_INVALID_ARGUMENT);
        EXPECT_EQ(created.message, c.message);
        EXPECT_EQ(created.context, sentinel);
    }
}

TEST(ContextNew, AServicePointerTheRecordDoesNotReachIsNotChecked) {
    Host host;
    host.services.struct_size = 64;  // reaches process but not crypto
    host.crypto.struct_size = 1;
    ContextPtr context = accept(&host.services);
    ASSERT_TRUE(context);
    EXPECT_TRUE(context->has_process);
    EXPECT_FALSE(context->has_crypto);
}

TEST(ContextNew, OutIsRequired) {
    tarven_error error;
    tarven_error_init(&error);
    EXPECT_EQ(tarven_context_new(nullptr, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "out is required");
}

TEST(ContextNew, AShortErrorRecordIsLeftAloneButTheStatusStands) {
    Host host;
    host.services.struct_size = 31;
    tarven_error error;
    std::memset(&error, 0xAA, sizeof error);
    error.struct_size = 519;
    const tarven_error before = error;
    tarven_context* context = sentinel;
    EXPECT_EQ(tarven_context_new(&host.services, &context, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(std::memcmp(&error, &before, sizeof error), 0);
    EXPECT_EQ(context, sentinel);
    tarven_context_free(nullptr);
}

}  // namespace
