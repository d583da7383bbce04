/*
 * Tests the process entry points against a scripted process service. FakeProcesses fills a
 * tarven_process_service whose callbacks each log a call into calls, so tests can assert which
 * service calls the core made and in what order. The fixture builds a context that holds only that
 * service. Spawn goes through the context, while read, wait, kill and release go through the
 * returned process handle. Refusal tests check that bad arguments stop before the service is
 * called and that service statuses map to core errors and messages.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

namespace {

// A scripted process service that records what the core asks of it.
struct FakeProcesses {
    // Service calls in order; "read?" marks a read made with a handle other than the one spawn
    // gave out.
    std::vector<std::string> calls;
    // The argv texts copied at spawn.
    std::vector<std::string> spawned_argv;
    // A test sets these statuses to make spawn or wait fail.
    int spawn_status = TARVEN_SERVICE_OK;
    int wait_status = TARVEN_SERVICE_OK;
    // The bytes read serves; each read removes what it returned.
    std::string output = "hello";
    // Its address is the handle spawn hands out, so read can check that the core passes the same
    // handle back.
    int handle_token = 0;

    tarven_process_service record() {
        tarven_process_service service{};
        service.struct_size = TARVEN_PROCESS_SERVICE_SIZE;
        // user points at this object, so the fake must outlive the record and anything that calls
        // through it.
        service.user = this;
        service.spawn = [](void* user, const tarven_process_spec* spec, void** out) -> int32_t {
            auto* self = static_cast<FakeProcesses*>(user);
            self->calls.push_back("spawn");
            // A failing spawn returns before it copies argv or sets out.
            if (self->spawn_status != TARVEN_SERVICE_OK) return self->spawn_status;
            for (std::size_t i = 0; i < spec->argc; ++i) {
                self->spawned_argv.emplace_back(spec->argv[i].data, spec->argv[i].length);
            }
            *out = &self->handle_token;
            return TARVEN_SERVICE_OK;
        };
        service.read = [](void* user, void* handle, void* buffer, size_t capacity, size_t* count) -> int32_t {
            auto* self = static_cast<FakeProcesses*>(user);
            self->calls.push_back(handle == &self->handle_token ? "read" : "read?");
            *count = std::min(capacity, self->output.size());
            std::memcpy(buffer, self->output.data(), *count);
            self->output.erase(0, *count);
            return TARVEN_SERVICE_OK;
        };
        service.wait = [](void* user, void*, int32_t timeout, int32_t* exited, int32_t* code) -> int32_t {
            auto* self = static_cast<FakeProcesses*>(user);
            self->calls.push_back("wait " + std::to_string(timeout));
            // On failure, exited and code are left unwritten by the fake; the core still reports
            // zero for both.
            if (self->wait_status != TARVEN_SERVICE_OK) return self->wait_status;
            *exited = 1;
            *code = 3;
            return TARVEN_SERVICE_OK;
        };
        service.kill = [](void* user, void*, int32_t force) -> int32_t {
            static_cast<FakeProcesses*>(user)->calls.push_back("kill " + std::to_string(force));
            return TARVEN_SERVICE_OK;
        };
        service.release = [](void* user, void*) {
            static_cast<FakeProcesses*>(user)->calls.push_back("release");
        };
        return service;
    }
};

class ProcessEntries : public ::testing::Test {
protected:
    // fake is declared before record, so record's user pointer refers to a fake that is already
    // constructed.
    FakeProcesses fake;
    tarven_process_service record = fake.record();
    tarven_context* ctx = nullptr;
    tarven_error error{};

    void SetUp() override {
        tarven_error_init(&error);
        tarven_host_services services{};
        services.struct_size = TARVEN_HOST_SERVICES_SIZE;
        // services.process points at the record member, which lives as long as the fixture; every
        // other service stays zeroed.
        services.process = &record;
        ASSERT_EQ(tarven_context_new(&services, &ctx, nullptr), TARVEN_OK);
    }
    void TearDown() override { tarven_context_free(ctx); }
};

TEST_F(ProcessEntries, SpawnReadWaitKillRelease) {
    const tarven_view argv[] = {{"/usr/bin/java", 13}, {"-jar", 4}};
    tarven_process_spec spec{};
    spec.struct_size = sizeof spec;
    spec.argv = argv;
    spec.argc = 2;
    tarven_process* process = nullptr;
    ASSERT_EQ(tarven_process_spawn(ctx, &spec, &process, &error), TARVEN_OK);
    EXPECT_EQ(fake.spawned_argv, (std::vector<std::string>{"/usr/bin/java", "-jar"}));
    tarven_context_free(ctx);  // the handle carries its own copy of the service
    ctx = nullptr;

    char buffer[3];
    // Starts at 99 so that a count left unwritten would show.
    uint64_t count = 99;
    ASSERT_EQ(tarven_process_read(process, buffer, sizeof buffer, &count, &error), TARVEN_OK);
    EXPECT_EQ(std::string(buffer, count), "hel");
    int32_t exited = 7, code = 7;
    // The -1 timeout is passed to the service unchanged, as the recorded calls show.
    ASSERT_EQ(tarven_process_wait(process, -1, &exited, &code, &error), TARVEN_OK);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(code, 3);
    fake.wait_status = TARVEN_SERVICE_IO_ERROR;
    // A service I/O error becomes TARVEN_E_IO, with a message prefixed by the operation, and both
    // outputs are reset to 0.
    EXPECT_EQ(tarven_process_wait(process, 250, &exited, &code, &error), TARVEN_E_IO);
    EXPECT_STREQ(error.message, "process wait: I/O error");
    EXPECT_EQ(exited, 0);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(tarven_process_kill(process, 1, &error), TARVEN_OK);
    tarven_process_release(process);
    // There is one service call per entry call, in order, and the read used the spawned handle.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"spawn", "read", "wait -1", "wait 250", "kill 1", "release"}));
    // Releasing a null handle makes no service call.
    tarven_process_release(nullptr);
}

TEST_F(ProcessEntries, SpawnRefusals) {
    const tarven_view empty_program[] = {{"", 0}};
    const tarven_view program[] = {{"/bin/true", 9}};
    struct Case {
        const char* name;
        uint32_t struct_size;
        const tarven_view* argv;
        size_t argc;
    };
    // Each case is refused with one shared message: a struct_size of 40, a zero argc, a null argv,
    // or an empty argv[0].
    const Case cases[] = {
        {"record too small", 40, program, 1},
        {"no arguments", 48, program, 0},
        {"no argv", 48, nullptr, 1},
        {"empty program", 48, empty_program, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tarven_process_spec spec{};
        spec.struct_size = c.struct_size;
        spec.argv = c.argv;
        spec.argc = c.argc;
        tarven_process* process = nullptr;
        EXPECT_EQ(tarven_process_spawn(ctx, &spec, &process, &error), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_STREQ(error.message, "spec (with at least argv[0]) and out are required");
        EXPECT_EQ(process, nullptr);
    }
    // All of these refusals happen before the service is reached.
    EXPECT_TRUE(fake.calls.empty());

    fake.spawn_status = TARVEN_SERVICE_NOT_FOUND;
    tarven_process_spec spec{};
    spec.struct_size = sizeof spec;
    spec.argv = program;
    spec.argc = 1;
    tarven_process* process = nullptr;
    // The service's not-found status maps to TARVEN_E_NOT_FOUND with "spawn: not found", and no
    // handle is returned.
    EXPECT_EQ(tarven_process_spawn(ctx, &spec, &process, &error), TARVEN_E_NOT_FOUND);
    EXPECT_STREQ(error.message, "spawn: not found");
    EXPECT_EQ(process, nullptr);
}

TEST_F(ProcessEntries, HandleRefusals) {
    uint64_t count = 0;
    int32_t exited = 0, code = 0;
    EXPECT_EQ(tarven_process_read(nullptr, nullptr, 0, &count, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "process and out_read are required");
    EXPECT_EQ(tarven_process_wait(nullptr, 0, &exited, &code, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "process, out_exited and out_exit_code are required");
    EXPECT_EQ(tarven_process_kill(nullptr, 0, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "process is required");
}

TEST(ProcessEntriesWithoutService, ReportTheMissingService) {
    tarven_context* ctx = nullptr;
    ASSERT_EQ(tarven_context_new(nullptr, &ctx, nullptr), TARVEN_OK);
    tarven_error error;
    tarven_error_init(&error);
    tarven_process* process = nullptr;
    // With no services, the missing process service is reported even though spec is null, so that
    // check comes before the spec is examined.
    EXPECT_EQ(tarven_process_spawn(ctx, nullptr, &process, &error), TARVEN_E_UNSUPPORTED);
    EXPECT_STREQ(error.message, "the host did not provide the process service");
    tarven_context_free(ctx);
}

}  // namespace
