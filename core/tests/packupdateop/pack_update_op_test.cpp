// The pack update driven through the C entry points: the zip is made by the
// system's `zip`, its digest comes from sha256sum and a scripted server
// delivers it; the pack root is compared before and after.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "exchange_driver/exchange_driver.hpp"
#include "fs/fs.hpp"
#include "install/mods_folder_lock.hpp"
#include "ops/manifest_handle.hpp"
#include "support/c_view.hpp"
#include "support/op_outcome.hpp"
#include "support/phase_reports.hpp"
#include "support/test_host.hpp"
#include "support/tool_digest.hpp"

namespace tarven::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::size_t kChunk = 4096;
const std::string kZipUrl = "https://updates.example.net/pack/tarven-pack-6.2.0.zip";
const std::string kTimestamp = "20261214T093000Z";

// The files of `tree` (relative path to bytes) packed by `zip` without folder
// entries; returns the archive's bytes.
std::string zip_of(const std::map<std::string, std::string>& tree) {
    // The files go under src/ and the archive sits beside that folder, so the zip never tries to
    // pack itself.
    TempDir dir;
    for (const auto& [path, bytes] : tree) dir.write("src/" + path, bytes);
    // The command changes into src first, so the archive holds paths relative to the pack root. -D
    // leaves out folder entries and -X leaves out extra file attributes, so only the files and
    // their bytes go in.
    const std::string command =
        "cd '" + (dir / "src") + "' && zip -q -X -r -D '" + (dir / "pack.zip") + "' .";
    // A failed zip throws here instead of passing an empty or partial archive to the update.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("zip failed: " + command);
    return dir.read("pack.zip");
}

// Every file and folder below `root` with the files' bytes, leaving out the
// backups, which an update keeps whatever happens, and the lock file.
std::map<std::string, std::string> tree_of(const std::string& root) {
    namespace fs = std::filesystem;
    // Keys in a std::map stay sorted, so two snapshots compare equal with == whatever order the
    // directory walk visits entries in.
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        // An rfind at position 0 is a prefix test. disable_recursion_pending also skips everything
        // inside the backups folder, not just the folder entry itself.
        if (relative.rfind("pravine-backups", 0) == 0) {
            it.disable_recursion_pending();
            continue;
        }
        if (relative == ".tarven-mods.lock") continue;
        if (it->is_directory()) {
            // A folder is kept as "name/" with empty bytes, so a folder the update creates or
            // removes shows up in the comparison even when it is empty.
            tree[relative + "/"] = "";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream bytes;
            // The whole file is read in binary mode, so bytes are compared exactly, line endings
            // included.
            bytes << in.rdbuf();
            tree[relative] = bytes.str();
        }
    }
    return tree;
}

class PackUpdateTest : public ::testing::Test {
protected:
    PackUpdateTest() {
        // The installed pack: one owned file, a player's file where the new
        // pack puts one of its own, and a mod of the player's.
        host_.dir.write("mc/pravine-owned.txt", "config/settings.txt\n");
        // Only config/settings.txt is listed as owned, so config/extra.txt counts as the player's
        // file.
        host_.dir.write("mc/config/settings.txt", "old settings");
        host_.dir.write("mc/config/extra.txt", "the player's own extra");
        host_.dir.write("mc/mods/player-mod.jar", "not a pack file");
        // pravine.json records 6.1.0 as the installed version, and that version names the backup
        // folder as 6.1.0-<timestamp>.
        host_.dir.write("mc/pravine.json",
                        "{\n  \"pack_path\": \"x\",\n  \"installed_pack_version\": \"6.1.0\"\n}\n");
        // The new pack's owned list adds config/extra.txt, the file the player already has. The
        // update must therefore move the player's copy aside before placing its own, and this is
        // what later appears in player_backed_up.
        zip_ = zip_of({{"pravine-owned.txt", "config/settings.txt\nconfig/extra.txt\n"},
                       {"config/settings.txt", "new settings"},
                       {"config/extra.txt", "pack extra"}});

        manifest_.manifest.pack.latest = "6.2.0";
        manifest_.manifest.pack.download_url = kZipUrl;
        // Size and digest come from the very archive that is served below. The digest is made by
        // the sha256sum tool, not by the engine's own hashing, so the check is against an outside
        // reference.
        manifest_.manifest.pack.file_size = static_cast<std::int64_t>(zip_.size());
        manifest_.manifest.pack.sha256 = digest_by_tool("sha256sum", zip_);

        host_.fs.confine_to(host_.dir.path());
        params_.struct_size = sizeof params_;
        params_.manifest = &manifest_;
        params_.pack_root = view_of(pack_root_);
        params_.work_dir = view_of(work_dir_);
        params_.timestamp = view_of(kTimestamp);
        // record_phase appends each progress call to the vector that user points at; tests read
        // the order back with phases_of.
        params_.progress = &record_phase;
        params_.user = &phases_;
    }

    ~PackUpdateTest() override { tarven_op_free(op_); }

    // The op is built through the C entry point and wrapped in an ExchangeDriver. Responses are
    // queued on the returned driver with then() before run() plays them.
    ExchangeDriver& start() {
        tarven_error error;
        tarven_error_init(&error);
        const int status = tarven_op_pack_update(host_.context(), &params_, &op_, &error);
        EXPECT_EQ(status, TARVEN_OK) << error.message;
        driver_ = std::make_unique<ExchangeDriver>(op_);
        return *driver_;
    }

    // This builds the expected result for a failed op: the message appears as both message and
    // detail. It is pasted in without escaping, so it only fits messages with no quotes or
    // backslashes.
    std::string failure_json(std::string_view kind, const std::string& message) const {
        return R"({"ok":false,"kind":")" + std::string(kind) + R"(","refusal":null,"message":")" +
               message + R"(","detail":")" + message + R"(","past_commit":false})";
    }

    TestHost host_;
    std::string pack_root_ = host_.path("mc");
    std::string work_dir_ = host_.path("work");
    std::string zip_;
    tarven_manifest manifest_{};
    tarven_pack_update_params params_{};
    std::vector<PhaseReport> phases_;
    // The entry point fills this in during start(); it stays null when creation is refused.
    tarven_op* op_ = nullptr;
    std::unique_ptr<ExchangeDriver> driver_;
};

TEST_F(PackUpdateTest, DownloadsAndAppliesThePackEndToEnd) {
    ExchangeDriver& driver = start();
    driver.then(Response::ok(zip_, kChunk));
    // run() plays the queued response and returns the last step the op reported.
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    // There is exactly one request, because the digest matched the first download and no second
    // try was made.
    ASSERT_EQ(driver.requests().size(), 1u);
    EXPECT_EQ(driver.requests()[0].url, kZipUrl);
    EXPECT_EQ(driver.requests()[0].header("User-Agent"), "TarvenStore/0.9.0");
    // The backup folder is named after the installed 6.1.0 and the fixed timestamp.
    const std::string backup = pack_root_ + "/pravine-backups/6.1.0-" + kTimestamp;
    EXPECT_EQ(install_result_of(op_),
              R"({"ok":true,"operation":"pack_update","new_version":"6.2.0","backup_path":")" +
                  backup +
                  R"(","player_backed_up":["config/extra.txt"],"removed_superseded":[],)"
                  R"("past_commit":false})");
    EXPECT_EQ(past_commit_of(op_), 0);
    // Progress is reported for phases 2, 6, 7 and 8 in that order, and the final report carries
    // zero for both done and total.
    EXPECT_THAT(phases_of(phases_), ElementsAre(2u, 6u, 7u, 8u));
    EXPECT_EQ(phases_.back(), (PhaseReport{8, 0, 0}));

    EXPECT_EQ(host_.dir.read("mc/config/settings.txt"), "new settings");
    EXPECT_EQ(host_.dir.read("mc/config/extra.txt"), "pack extra");
    // The player's own extra.txt is kept beside the pack's copy under the .player-backup suffix,
    // matching player_backed_up in the result.
    EXPECT_EQ(host_.dir.read("mc/config/extra.txt.player-backup"), "the player's own extra");
    // A file named in neither owned list is left alone.
    EXPECT_EQ(host_.dir.read("mc/mods/player-mod.jar"), "not a pack file");
    EXPECT_EQ(host_.dir.read("mc/pravine-backups/6.1.0-" + kTimestamp + "/config/settings.txt"),
              "old settings");
    EXPECT_THAT(host_.dir.read("mc/pravine.json"),
                HasSubstr("\"installed_pack_version\": \"6.2.0\""));
    // Both the finished zip and its .part file are gone from the work folder after success.
    EXPECT_FALSE(host_.dir.exists("work/pack-update.zip"));
    EXPECT_FALSE(host_.dir.exists("work/pack-update.zip.part"));
}

TEST_F(PackUpdateTest, AFailureWhilePlacingPutsThePackBackAsItWas) {
    // The snapshot is taken before start. Backups are left out of tree_of, so equality afterwards
    // means every pack file and folder is back exactly as it was.
    const auto before = tree_of(pack_root_);
    // Each rename touching config/settings.txt fails with access denied, which makes the placing
    // of the new files fail.
    host_.fs.fail_matching(FsMember::rename, "mc/config/settings.txt",
                           TARVEN_SERVICE_ACCESS_DENIED);
    ExchangeDriver& driver = start();
    driver.then(Response::ok(zip_, kChunk));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_INSTALL);
    EXPECT_THAT(last.message, ::testing::StartsWith("The pack update failed and was rolled back: "));
    EXPECT_THAT(last.message, HasSubstr("access denied"));
    // The failure JSON carries the same rolled-back sentence as the step message.
    EXPECT_EQ(install_result_of(op_), failure_json("INSTALL", last.message));
    EXPECT_EQ(tree_of(pack_root_), before);
    // Phase 8 is never reported when placing fails.
    EXPECT_THAT(phases_of(phases_), ElementsAre(2u, 6u, 7u));
    // The downloaded zip is removed on this failure too.
    EXPECT_FALSE(host_.dir.exists("work/pack-update.zip"));
}

// Recording the state comes after the new pack is in place: the sentence
// must not claim a roll-back.
TEST_F(PackUpdateTest, AFailureAfterPlacingSaysTheNewPackStays) {
    // Only the rename onto pravine.json fails, so the new pack files are already placed when the
    // failure happens.
    host_.fs.fail_matching(FsMember::rename, "mc/pravine.json", TARVEN_SERVICE_ACCESS_DENIED);
    ExchangeDriver& driver = start();
    driver.then(Response::ok(zip_, kChunk));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, 16);
    EXPECT_THAT(last.message, ::testing::StartsWith("The pack update placed the new pack but could not finish: "));
    // The message names both where the new pack now is and where the previous pack was backed up.
    EXPECT_THAT(last.message, HasSubstr("access denied. The new pack stays in " + pack_root_ +
                                        "; the previous one is in the backup at " + pack_root_ +
                                        "/pravine-backups/6.1.0-" + kTimestamp + "."));
    // The placed file keeps its new content; nothing is rolled back.
    EXPECT_EQ(host_.dir.read("mc/config/settings.txt"), "new settings");
}

TEST_F(PackUpdateTest, APackRootThatIsNotUtf8IsRefusedBeforeTheDownload) {
    // A lone 0xFF byte is never valid UTF-8.
    const std::string bad_root = host_.path("mc\xff");
    params_.pack_root = view_of(bad_root);
    tarven_error error;
    tarven_error_init(&error);
    EXPECT_NE(tarven_op_pack_update(host_.context(), &params_, &op_, &error), TARVEN_OK);
    // The message shows the bad byte escaped as \xFF. The refusal comes straight from the entry
    // point, so no op is made and nothing reaches the driver.
    EXPECT_EQ(std::string(error.message), "The pack folder " + host_.path("mc\\xFF") +
                                              " has a path that is not valid UTF-8, so Tarven could not record "
                                              "its pack state. Nothing was changed.");
    EXPECT_EQ(op_, nullptr);
}

TEST_F(PackUpdateTest, ACancelAfterTheDownloadLeavesThePackUntouched) {
    const auto before = tree_of(pack_root_);
    ExchangeDriver& driver = start();
    driver.then(Response::ok(zip_, kChunk));
    // The driver cancels the op before its step at index 2, after the single scripted response.
    // The op must then fail as cancelled without making a backup.
    driver.before_next(2, [](tarven_op* op) { tarven_op_cancel(op); });
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_CANCELLED);
    const std::string message = "The update was cancelled. Your pack folder was not touched.";
    EXPECT_EQ(last.message, message);
    EXPECT_EQ(install_result_of(op_), failure_json("CANCELLED", message));
    EXPECT_EQ(tree_of(pack_root_), before);
    // No backup folder exists, so the op stopped before any backup was made.
    EXPECT_FALSE(host_.dir.exists("mc/pravine-backups"));
    // The zip is removed on this cancel, unlike a cancel during the download, which keeps the
    // .part file.
    EXPECT_FALSE(host_.dir.exists("work/pack-update.zip"));
}

// Once the backup is made the update runs to its end: a cancel then is too
// late, and the placing is still reported.
TEST_F(PackUpdateTest, ACancelAfterTheBackupDoesNotStopTheUpdate) {
    // The progress callback is a plain function pointer, so the lambda cannot capture anything.
    // The op and the phase list reach it through user instead.
    struct CancelOnBackup {
        // This points at op_ rather than copying it, because op_ is only filled in when
        // tarven_op_pack_update returns, after this struct is built.
        tarven_op** op;
        std::vector<PhaseReport>* phases;
    } state{&op_, &phases_};
    params_.user = &state;
    params_.progress = [](void* user, std::uint32_t phase, std::uint64_t done,
                          std::uint64_t total) {
        auto* cancel_on_backup = static_cast<CancelOnBackup*>(user);
        record_phase(cancel_on_backup->phases, phase, done, total);
        // The cancel comes on the phase 6 report, yet the op still finishes and reports every
        // phase up to 8.
        if (phase == 6) tarven_op_cancel(*cancel_on_backup->op);
    };
    ExchangeDriver& driver = start();
    driver.then(Response::ok(zip_, kChunk));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_THAT(phases_of(phases_), ElementsAre(2u, 6u, 7u, 8u));
    EXPECT_EQ(host_.dir.read("mc/config/settings.txt"), "new settings");
}

TEST_F(PackUpdateTest, ACancelDuringTheDownloadKeepsThePartialZip) {
    ExchangeDriver& driver = start();
    // Chunks of 64 bytes split the zip into several deliveries, so a cancel after chunk 0 arrives
    // while bytes are still outstanding.
    Response response = Response::ok(zip_, 64);
    response.after_chunk = [](tarven_op* op, std::size_t index) {
        if (index == 0) tarven_op_cancel(op);
    };
    driver.then(std::move(response));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_CANCELLED);
    EXPECT_EQ(last.message, "Download cancelled");
    // Unlike a cancel after the download, the partial file is kept in the work folder.
    EXPECT_TRUE(host_.dir.exists("work/pack-update.zip.part"));
}

TEST_F(PackUpdateTest, AnotherWriterHoldingTheLockGivesLocked) {
    // A timeout of 1 keeps the wait on the held lock short.
    params_.timeout_ms = 1;
    const inst::Fs fs(host_.context());
    // The pack root's lock file is held for the whole test, as another writer would hold it.
    // tree_of skips this same file.
    const inst::ModsFolderLock held(fs, pack_root_ + "/.tarven-mods.lock", 1000);
    ExchangeDriver& driver = start();
    driver.then(Response::ok(zip_, kChunk));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_LOCKED);
    const std::string message =
        "Another Tarven install is writing to the mods folder right now; try again in a moment.";
    EXPECT_EQ(install_result_of(op_), failure_json("LOCKED", message));
    // The zip is cleaned up even though the pack itself was never touched.
    EXPECT_FALSE(host_.dir.exists("work/pack-update.zip"));
}

TEST_F(PackUpdateTest, AZipWhoseDigestIsWrongTwiceIsAVerificationFailure) {
    // Sixty-four 'a' characters have the form of a SHA-256 hex digest but do not match this zip.
    manifest_.manifest.pack.sha256 = std::string(64, 'a');
    ExchangeDriver& driver = start();
    // Two responses are queued because the op downloads again after the first mismatch; the second
    // mismatch ends it, as the two recorded requests show.
    driver.then(Response::ok(zip_, kChunk)).then(Response::ok(zip_, kChunk));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_VERIFICATION);
    EXPECT_EQ(driver.requests().size(), 2u);
    EXPECT_THAT(last.message, ::testing::StartsWith("SHA-256 mismatch for pack-update.zip"));
    EXPECT_EQ(install_result_of(op_), failure_json("VERIFICATION", last.message));
    // The pack still holds its old content after the verification failure.
    EXPECT_EQ(host_.dir.read("mc/config/settings.txt"), "old settings");
}

struct UnknownVersionCase {
    const char* name;
    const char* state_file;  // null: no pravine.json
};

class PackUpdateUnknownVersionTest : public PackUpdateTest,
                                     public ::testing::WithParamInterface<UnknownVersionCase> {};

TEST_P(PackUpdateUnknownVersionTest, NamesTheBackupAfterUnknown) {
    const UnknownVersionCase& version = GetParam();
    // The fixture's state file is removed first, so the null case runs with no pravine.json at
    // all.
    std::filesystem::remove(host_.path("mc/pravine.json"));
    if (version.state_file != nullptr) host_.dir.write("mc/pravine.json", version.state_file);
    ExchangeDriver& driver = start();
    driver.then(Response::ok(zip_, kChunk));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_THAT(install_result_of(op_),
                HasSubstr("\"backup_path\":\"" + pack_root_ + "/pravine-backups/unknown-" +
                          kTimestamp + "\""));
    // Each of these versions is unusable as a folder name, so the backup falls back to
    // unknown-<timestamp> inside the backups folder.
    EXPECT_TRUE(host_.dir.exists("mc/pravine-backups/unknown-" + kTimestamp + "/config"));
    // The version that climbs out with "../" must not have created a folder at the top of the temp
    // folder.
    EXPECT_FALSE(host_.dir.exists("evil-" + kTimestamp));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackUpdateUnknownVersionTest,
    ::testing::Values(
        UnknownVersionCase{"NoStateFile", nullptr},
        UnknownVersionCase{"BlankVersion", R"({"installed_pack_version": "  "})"},
        UnknownVersionCase{"VersionLeadingOutOfTheBackups",
                           R"({"installed_pack_version": "../../../evil"})"},
        UnknownVersionCase{"VersionWithABackslash", R"({"installed_pack_version": "a\\b"})"},
        UnknownVersionCase{"VersionWithALineFeed", R"({"installed_pack_version": "6.1\n"})"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(PackUpdateTest, TheCallersInstalledVersionNamesTheBackup) {
    const std::string version = "6.0.9";
    // The caller's version takes precedence over the 6.1.0 recorded in pravine.json.
    params_.installed_version = view_of(version);
    ExchangeDriver& driver = start();
    driver.then(Response::ok(zip_, kChunk));
    ASSERT_EQ(driver.run().kind, TARVEN_STEP_DONE);
    EXPECT_TRUE(host_.dir.exists("mc/pravine-backups/6.0.9-" + kTimestamp));
}

struct RefusalCase {
    const char* name;
    bool with_manifest;
    // This is the file service size given to the TestHost; the cases below use either 112 or
    // TARVEN_FS_SERVICE_SIZE.
    std::uint32_t fs_size;
    std::string pack_root;
    std::string timestamp;
    std::string installed_version;
    std::string message;
};

const std::string kTimestampSentence =
    "timestamp must be a plain name for the backup folder: not \".\" or \"..\", and without "
    "'/', '\\' or control characters";

class PackUpdateRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PackUpdateRefusalTest, IsRefusedWithItsSentenceAndNoHandle) {
    const RefusalCase& refusal = GetParam();
    // The test uses its own host rather than the fixture, so no pack exists on disk.
    TestHost host;
    host.fs_size = refusal.fs_size;
    tarven_manifest manifest{};
    manifest.manifest.pack.download_url = kZipUrl;
    manifest.manifest.pack.file_size = 10;
    const std::string work_dir = "/games/work";
    tarven_pack_update_params params{};
    params.struct_size = sizeof params;
    params.manifest = refusal.with_manifest ? &manifest : nullptr;
    params.pack_root = view_of(refusal.pack_root);
    params.work_dir = view_of(work_dir);
    params.timestamp = view_of(refusal.timestamp);
    params.installed_version = view_of(refusal.installed_version);
    tarven_op* op = nullptr;
    tarven_error error;
    tarven_error_init(&error);

    EXPECT_EQ(tarven_op_pack_update(host.context(), &params, &op, &error),
              TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(std::string(error.message), refusal.message);
    EXPECT_EQ(op, nullptr);
    // No file-changing call reached the host, so each refusal is decided from the params and the
    // host alone.
    EXPECT_TRUE(host.fs.mutating_calls().empty());
}

// The cases show the order of the checks. NoManifest also has the short fs_size yet gets the
// manifest sentence. NoTimestamp also has an installed_version of "../x" yet gets the
// required-fields sentence.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackUpdateRefusalTest,
    ::testing::Values(
        RefusalCase{"NoManifest", false, 112, "", "", "", "manifest is required"},
        RefusalCase{"FileServiceBefore03", true, 112, "", "", "",
                    "the install engine needs the host file service with the 0.3 members"},
        RefusalCase{"NoTimestamp", true, TARVEN_FS_SERVICE_SIZE, "/games/mc", "", "../x",
                    "pack_root, work_dir and timestamp are required"},
        RefusalCase{"NoPackRoot", true, TARVEN_FS_SERVICE_SIZE, "", "t", "",
                    "pack_root, work_dir and timestamp are required"},
        RefusalCase{"TimestampDot", true, TARVEN_FS_SERVICE_SIZE, "/games/mc", ".", "",
                    kTimestampSentence},
        RefusalCase{"TimestampDotDot", true, TARVEN_FS_SERVICE_SIZE, "/games/mc", "..", "",
                    kTimestampSentence},
        RefusalCase{"TimestampWithSlash", true, TARVEN_FS_SERVICE_SIZE, "/games/mc", "x/../../y",
                    "", kTimestampSentence},
        RefusalCase{"TimestampWithBackslash", true, TARVEN_FS_SERVICE_SIZE, "/games/mc",
                    "..\\..\\y", "", kTimestampSentence},
        RefusalCase{"TimestampWithControl", true, TARVEN_FS_SERVICE_SIZE, "/games/mc",
                    std::string("2026\x1f"), "", kTimestampSentence},
        RefusalCase{"InstalledVersionWithSlash", true, TARVEN_FS_SERVICE_SIZE, "/games/mc",
                    "20261214", "../../outside",
                    "installed_version names the backup folder, so it must not hold '/', '\\' "
                    "or control characters"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Only a timestamp that is exactly "." or ".." is refused; dots inside a longer name pass.
TEST(PackUpdateParams, DotsInsideATimestampAreFine) {
    TestHost host;
    tarven_manifest manifest{};
    manifest.manifest.pack.file_size = 10;
    const std::string root = host.path("mc");
    const std::string work = host.path("work");
    const std::string timestamp = "..2026.12.14..";
    tarven_pack_update_params params{};
    params.struct_size = sizeof params;
    params.manifest = &manifest;
    params.pack_root = view_of(root);
    params.work_dir = view_of(work);
    params.timestamp = view_of(timestamp);
    tarven_op* op = nullptr;
    // No error struct is passed. Creation succeeds, and the op is freed without ever being run.
    EXPECT_EQ(tarven_op_pack_update(host.context(), &params, &op, nullptr), TARVEN_OK);
    tarven_op_free(op);
}

}  // namespace
}  // namespace tarven::test
