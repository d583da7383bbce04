/*
 * Checks that the two repairs that change a pack, restoring a backup and moving brand jars, both
 * give up with TARVEN_E_LOCKED when run at once while a ForeignLockHolder keeps the mods folder's
 * lock file. Both run from two threads over one context built on the Linux file service. A
 * snapshot of the game folder taken under the lock must match the folder afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include <tarven/tarven.h>

#include "entry_fixtures.hpp"
#include "qt/host/linux_fs_service.hpp"
#include "entries/lock_wait.hpp"
#include "support/foreign_lock.hpp"
#include "support/test_host.hpp"

namespace tarven::entrytest {
namespace {

// Lets unique_ptr release a context through tarven_context_free.
struct ContextDeleter {
    void operator()(tarven_context* context) const { tarven_context_free(context); }
};

// A context over the Linux file service alone, which threads may share.
std::unique_ptr<tarven_context, ContextDeleter> linux_files_context() {
    tarven_fs_service fs = host::make_linux_fs_service();
    tarven_host_services services{};
    services.struct_size = TARVEN_HOST_SERVICES_SIZE;
    services.fs = &fs;
    tarven_context* made = nullptr;
    EXPECT_EQ(tarven_context_new(&services, &made, nullptr), TARVEN_OK);
    return std::unique_ptr<tarven_context, ContextDeleter>(made);
}

// Both repairs that change a pack wait out their limit side by side; a
// shortened limit proves the same as the 15 seconds.
TEST(RepairEntries, GiveUpWhenAnotherProcessHoldsThePacksLock) {
    ASSERT_EQ(std::uint32_t{repair_lock_timeout_ms}, repair_lock_wait_default_ms);
    // Shortens the wait for this scope only; the assertion above first ties the entry's timeout to
    // the default constant.
    const ScopedRepairLockWait short_wait(200);
    const ManifestHandle manifest = make_manifest("1.4", "2026-12-01");
    test::TestHost host;
    const std::string root = host.path("game");
    host.dir.write("game/pravine-backups/b/mods/pack.jar", "old");
    host.dir.write("game/mods/pack.jar", "new");
    write_jars({{root + "/mods/zenth.jar", "zenth", "2.0"}});
    const auto ctx = linux_files_context();
    Answer restored;
    Answer moved;
    Snapshot before;
    {
        // The lock is held only inside this block, and the thread is joined before the block ends,
        // so neither repair can still be running once the lock is let go.
        const test::ForeignLockHolder holder(root + "/.tarven-mods.lock");
        before = snapshot_of(root);
        std::thread restoring([&] {
            restored = call([&](tarven_buffer*, tarven_error* error) {
                const std::string backup = root + "/pravine-backups/b";
                return tarven_restore_backup(ctx.get(), backup.data(), backup.size(), root.data(), root.size(), error);
            });
        });
        // The move runs on this thread while the restore runs on the other, so both wait on the
        // lock over the same span.
        moved = call([&](tarven_buffer* out, tarven_error* error) {
            return tarven_move_brand_jars(ctx.get(), root.data(), root.size(), manifest.get(), 1796086861, out,
                                          nullptr, 0, nullptr, 0, error);
        });
        restoring.join();
    }
    for (const Answer* answer : {&restored, &moved}) {
        EXPECT_EQ(answer->status, TARVEN_E_LOCKED);
        EXPECT_EQ(answer->message,
                  "Another Tarven install is writing to the mods folder right now; try again in a moment.");
        // The restore passes no out buffer, so its json keeps the canary that call() seeds; the
        // move must leave its buffer unwritten as well.
        EXPECT_EQ(answer->json, untouched);
    }
    EXPECT_EQ(snapshot_of(root), before) << "nothing was touched";
}

}  // namespace
}  // namespace tarven::entrytest
