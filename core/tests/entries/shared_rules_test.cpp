/*
 * Checks two rules that all the install entry points share: the context is judged before any other
 * argument, and the error record is reset on entry. `entries` wraps each entry point in a lambda
 * with one common signature, so both tests can loop over the same table. The first test crosses
 * every entry with three bad contexts and both argument shapes, and expects the same status and
 * message every time, an untouched output and no file-service calls. The second test checks that a
 * stale error is cleared on success, that an undersized record is left alone, and that a missing
 * record changes nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <tarven/tarven.h>

#include "entry_fixtures.hpp"
#include "support/test_host.hpp"

namespace tarven::entrytest {
namespace {

// Each entry point called with otherwise valid arguments, or, when `bare`,
// with every argument after the context missing.
using Entry = std::function<int(tarven_context*, bool bare, tarven_buffer*, tarven_error*)>;

// One row of the table; gives_json is false only for an entry that writes no out buffer, and the
// second test compares it with whether out.data was set.
struct NamedEntry {
    const char* name;
    Entry entry;
    bool gives_json = true;
};

// `folder` is a pack root with a backup at pravine-backups/b; `manifest`
// outlives the entries.
std::vector<NamedEntry> entries(const std::string& folder, const tarven_manifest* manifest) {
    // `folder` is captured by value because the lambdas outlive the reference parameter;
    // `manifest` is captured as a raw pointer, so the caller's handle must stay alive while the
    // entries are used.
    return {
        {"tarven_brand_state",
         [folder](tarven_context* ctx, bool bare, tarven_buffer* out, tarven_error* error) {
             // In bare mode every pointer is null and every length 0; otherwise the folder, a
             // six-byte name and the out buffer are passed.
             return bare ? tarven_brand_state(ctx, nullptr, 0, nullptr, nullptr, 0, nullptr, error)
                         : tarven_brand_state(ctx, folder.data(), folder.size(), nullptr, "plumet", 6, out, error);
         }},
        {"tarven_choose_pack_root",
         [folder](tarven_context* ctx, bool bare, tarven_buffer* out, tarven_error* error) {
             // For this entry and the next, bare mode drops only the out buffer and still passes
             // the folder.
             return tarven_choose_pack_root(ctx, folder.data(), folder.size(), bare ? nullptr : out, error);
         }},
        {"tarven_inspect_pack_root",
         [folder](tarven_context* ctx, bool bare, tarven_buffer* out, tarven_error* error) {
             return tarven_inspect_pack_root(ctx, folder.data(), folder.size(), bare ? nullptr : out, error);
         }},
        {"tarven_find_pack_roots",
         [folder](tarven_context* ctx, bool bare, tarven_buffer* out, tarven_error* error) {
             // Bare mode also changes the leading integer from 3 to 9, besides dropping out.
             return tarven_find_pack_roots(ctx, bare ? 9 : 3, folder.data(), folder.size(), nullptr, 0, 0,
                                           bare ? nullptr : out, error);
         }},
        {"tarven_recover_mods_dir",
         [folder](tarven_context* ctx, bool bare, tarven_buffer* out, tarven_error* error) {
             // The path is built inside the lambda so its storage lives for the whole call.
             const std::string mods = folder + "/mods";
             return bare ? tarven_recover_mods_dir(ctx, nullptr, 0, nullptr, 0, nullptr, error)
                         : tarven_recover_mods_dir(ctx, mods.data(), mods.size(), nullptr, 0, out, error);
         }},
        {"tarven_restore_backup",
         [folder](tarven_context* ctx, bool bare, tarven_buffer*, tarven_error* error) {
             // This backup folder is the one the second test fills; the entry takes no out buffer,
             // hence the unnamed parameter and gives_json false.
             const std::string backup = folder + "/pravine-backups/b";
             return bare ? tarven_restore_backup(ctx, nullptr, 0, nullptr, 0, error)
                         : tarven_restore_backup(ctx, backup.data(), backup.size(), folder.data(), folder.size(),
                                                 error);
         },
         false},
        {"tarven_move_brand_jars",
         [folder, manifest](tarven_context* ctx, bool bare, tarven_buffer* out, tarven_error* error) {
             // The manifest is passed with a count of 1; the other optional pointer and length
             // pairs stay null and 0 in both modes.
             return bare ? tarven_move_brand_jars(ctx, nullptr, 0, nullptr, 0, nullptr, nullptr, 0, nullptr, 0, error)
                         : tarven_move_brand_jars(ctx, folder.data(), folder.size(), manifest, 1, out, nullptr, 0,
                                                  nullptr, 0, error);
         }},
    };
}

TEST(InstallEntryRules, TheContextIsCheckedBeforeAnythingElse) {
    test::TestHost old_host;
    old_host.fs_size = 112;  // a file service of the interface before 0.3
    test::TestHost no_files;
    // A host with with_fs false hands over a context that has no file service at all.
    no_files.with_fs = false;
    // A null context must give an invalid-argument status, while both host contexts give
    // unsupported with one shared message.
    const struct {
        const char* name;
        tarven_context* ctx;
        int status;
        const char* message;
    } contexts[] = {
        {"no context", nullptr, TARVEN_E_INVALID_ARGUMENT, "ctx is required"},
        {"a file service without the 0.3 members", old_host.context(), TARVEN_E_UNSUPPORTED,
         "the host's file service does not provide the 0.3 members the install engine needs"},
        {"no file service", no_files.context(), TARVEN_E_UNSUPPORTED,
         "the host's file service does not provide the 0.3 members the install engine needs"},
    };
    const ManifestHandle manifest = make_manifest();
    // The folder path is never reached, because every entry must refuse at the context check.
    for (const auto& [entry_name, entry, gives_json] : entries(old_host.path("game"), manifest.get())) {
        for (const auto& c : contexts) {
            // Bare calls lack other arguments too; getting the same status and message in both
            // shapes shows that the context is checked first.
            for (const bool bare : {false, true}) {
                SCOPED_TRACE(testing::Message() << entry_name << ", " << c.name << (bare ? ", bare" : ""));
                // Named in the capture: clang 14 cannot capture a structured binding.
                const Answer answer = call([&, &run_entry = entry](tarven_buffer* out, tarven_error* error) {
                    return run_entry(c.ctx, bare, out, error);
                });
                EXPECT_EQ(answer.status, c.status);
                EXPECT_EQ(answer.message, c.message);
                // `untouched` shows that no entry wrote its out buffer on refusal.
                EXPECT_EQ(answer.json, untouched);
            }
        }
    }
    // The old host's file service records every call, so an empty list proves no entry used the
    // undersized service.
    EXPECT_TRUE(old_host.fs.calls().empty());
}

TEST(InstallEntryRules, AnErrorRecordIsClearedAndAShortOneLeftAlone) {
    test::TestHost host;
    // A jar in mods and a matching one in the backup let every entry succeed with its valid
    // arguments.
    host.dir.write("game/mods/a.jar", "a");
    host.dir.write("game/pravine-backups/b/mods/a.jar", "a");
    const ManifestHandle manifest = make_manifest();
    for (const auto& [entry_name, entry, gives_json] : entries(host.path("game"), manifest.get())) {
        SCOPED_TRACE(entry_name);
        tarven_error error;
        tarven_error_init(&error);
        // A stale code and message, both of which a successful call must clear.
        error.code = 6;
        std::snprintf(error.message, sizeof error.message, "stale");
        tarven_buffer out{};
        EXPECT_EQ(entry(host.context(), false, &out, &error), TARVEN_OK);
        EXPECT_EQ(error.code, 0);
        EXPECT_STREQ(error.message, "");
        EXPECT_EQ(out.data != nullptr, gives_json);
        // The buffer is freed so the same `out` can be reused below.
        tarven_buffer_free(&out);

        // With struct_size one below TARVEN_ERROR_SIZE the entry leaves the record alone, so code
        // stays 6; the message is empty only because the successful call cleared it.
        error.struct_size = TARVEN_ERROR_SIZE - 1;
        error.code = 6;
        EXPECT_EQ(entry(nullptr, false, &out, &error), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_EQ(error.code, 6);
        EXPECT_STREQ(error.message, "");
        // With no error record the status is unchanged and out.data is still null.
        EXPECT_EQ(entry(nullptr, false, &out, nullptr), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_EQ(out.data, nullptr);
    }
}

}  // namespace
}  // namespace tarven::entrytest
