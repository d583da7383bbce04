// Everything a core test needs from a host, ready to hand to the core:
//
//   tarven::test::TestHost host;                    // Linux files in a temp dir
//   host.fs.confine_to(host.dir.path());            // nothing may leave it
//   host.fs.fail_matching(FsMember::rename, ".jar", TARVEN_SERVICE_ACCESS_DENIED);
//   tarven_context* ctx = host.context();           // made on first use
//   ... call the core with ctx ...
//   EXPECT_EQ(host.dir.read("mods/a.jar"), "...");
//   SCOPED_TRACE(host.fs.describe_log());
//
// A crash test runs the code in a forked child and inspects what is left:
//
//   tarven::test::TestHost host;
//   host.fs.crash_at(7);
//   const auto outcome = tarven::test::run_in_child([&] { run_install(host.context()); });
//   ASSERT_TRUE(outcome.crashed);
//   // the parent's own context still works: recover and compare the folder
//
// The child's calls are logged in the child only. To crash at every call of a
// scenario, run it once in the parent to learn K = host.fs.call_count(), then
// for k = 1..K restore the fixture, `crash_at(k)` and run it in a child.
//
// The services: the file service through `fs` (a FaultInjectingFs over the
// Linux one), wall and monotonic clocks from `clock`, random bytes from
// `random`, the keyring from `secrets`, log lines into `log`; no process
// service. Switch any of them off, or shrink the file record, before the
// first `context()` call.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <tarven/tarven.h>

#include "support/fault_injecting_fs.hpp"
#include "support/fake_services.hpp"
#include "support/forked_child.hpp"
#include "support/fs_calls.hpp"
#include "support/temp_dir.hpp"

namespace tarven::test {

class TestHost {
public:
    TestHost() = default;
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    TempDir dir;
    FaultInjectingFs fs;
    FakeClock clock;
    DeterministicRandom random;
    MemorySecrets secrets;
    LogCapture log;

    bool with_fs = true;
    // 112 gives a file service without the interface-0.3 members.
    std::uint32_t fs_size = TARVEN_FS_SERVICE_SIZE;
    bool with_secrets = true;
    bool with_crypto = true;
    bool with_clocks = true;
    bool with_log = true;

    // The context over the services above, made on the first call and freed
    // with the host. Fails the test when the core refuses it.
    tarven_context* context();

    // `dir.path()` + "/" + relative.
    std::string path(std::string_view relative) const { return dir / relative; }

    // The Linux file service without the decorator: for preparing and
    // inspecting files without adding to the call log.
    const FsCalls& plain_files() const { return plain_calls_; }

private:
    struct ContextDeleter {
        void operator()(tarven_context* context) const { tarven_context_free(context); }
    };

    tarven_fs_service plain_fs_ = make_plain_fs();
    FsCalls plain_calls_{plain_fs_};
    std::unique_ptr<tarven_context, ContextDeleter> context_;

    static tarven_fs_service make_plain_fs();
};

}  // namespace tarven::test
