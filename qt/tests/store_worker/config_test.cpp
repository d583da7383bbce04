// The launcher configuration through the worker, read back with Python's
// json module and checked with stat and sha256sum.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "store_fixture.hpp"

namespace tarven::test {
namespace {

using qt::StoreWorker;

// Drives the launcher configuration through the store worker: writes are posted as closures, and
// the relay records the signals they emit. After each save, Python's json module compares the file
// key by key with its earlier state, stat checks the mode, and sha256 hashes show that refused
// writes left the bytes untouched. The config file holds six keys, so a save must change one and
// keep the other five. Unreadable files are tested as regular files, a FIFO and symlinks, each of
// which must be kept beside the new file under a numbered name.
const char* const original = R"({
  "pack_path": "/games/minecraft",
  "manifest_url": "https://updates.example.net/m.json",
  "auto_update": true,
  "language": "fr",
  "linked_server_url": "https://linked.example.net",
  "agent_folder": "/srv/agent"
})";

// Python's verdict: "ok" when every key of `before` but `key` is unchanged in
// `after` and `after[key]` equals the JSON value `expected`.
std::string pythonVerdict(const TempDir& scratch, const std::string& before, const std::string& after,
                          const std::string& key, const std::string& expected) {
    // In the script, bad lists every key of the old file, other than the key being checked, whose
    // value changed or vanished; the verdict is ok only if that list is empty and the key holds
    // the expected JSON.
    const std::string script = scratch.write(
        "verdict.py",
        "import json,sys\n"
        "b=json.load(open(sys.argv[1])); a=json.load(open(sys.argv[2])); k=sys.argv[3]\n"
        "bad=[x for x in b if x!=k and a.get(x)!=b[x]]\n"
        "ok=not bad and k in a and a[k]==json.loads(sys.argv[4])\n"
        "print('ok' if ok else 'differs: %r %r' % (bad, a.get(k)))\n");
    // Each argument is wrapped in single quotes for the shell, so none of them may contain a
    // single quote.
    const std::string command =
        "/usr/bin/python3 '" + script + "' '" + before + "' '" + after + "' '" + key + "' '" + expected + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    // Returning "no python" makes the "ok" expectation fail with a readable reason.
    if (pipe == nullptr) return "no python";
    char line[512] = {};
    // Only the first output line is read, at most 511 characters, and trailing newlines are
    // stripped.
    const char* got = std::fgets(line, sizeof line, pipe);
    ::pclose(pipe);
    std::string verdict = got == nullptr ? "" : got;
    while (!verdict.empty() && verdict.back() == '\n') verdict.pop_back();
    return verdict;
}

// An empty settings file, for a verdict that only looks at one key.
std::string before(const TempDir& scratch) { return scratch.write("before.json", "{}"); }

unsigned modeOf(const std::string& path) {
    struct stat info {};
    // The mode includes the setuid, setgid and sticky bits; a failed stat gives 0, which equals
    // neither 0600 nor 0644.
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

class LauncherConfig : public StoreWorkerTest {};

TEST_F(LauncherConfig, WritesOneKeyAndKeepsTheRest) {
    auto run = startWorker();
    const std::string path = scratch() / "launcher-config.json";
    const std::string before = scratch().write("before.json", original);
    const QString config = QString::fromStdString(path);
    const struct {
        const char* key;
        std::function<void(StoreWorker&)> write;
        const char* expected;  // JSON; empty: the write is refused
    } cases[] = {
        {"pack_path", [config](StoreWorker& w) { w.saveConfigPackPath(config, ""); }, "null"},
        {"pack_path", [config](StoreWorker& w) { w.saveConfigPackPath(config, "/x/.minecraft"); }, "\"/x/.minecraft\""},
        {"language", [config](StoreWorker& w) { w.saveConfigLanguage(config, ""); }, "\"\""},
        {"auto_update", [config](StoreWorker& w) { w.saveConfigBool(config, "auto_update", false); }, "false"},
        {"agent_folder", [config](StoreWorker& w) { w.saveConfigString(config, "agent_folder", "/opt/a"); },
         "\"/opt/a\""},
        {"auto_update", [config](StoreWorker& w) { w.saveConfigBool(config, "Auto_Update", false); }, ""},
        {"pack_path", [config](StoreWorker& w) { w.saveConfigString(config, "pack_path", "x"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.expected);
        // Each case starts again from the full six-key file at 0644, so a successful save shows up
        // as the change to 0600.
        std::filesystem::copy_file(before, path, std::filesystem::copy_options::overwrite_existing);
        ::chmod(path.c_str(), 0644);
        const std::string digest = sha256Of(path);
        run->relay().clear();
        run->post(c.write);
        ASSERT_TRUE(run->relay().waitForTasks(1));
        // An empty expected string marks a refused write.
        if (*c.expected == '\0') {
            EXPECT_EQ(run->relay().names(), (QStringList{"failed", "taskFinished"}));
            EXPECT_EQ(run->relay().events()[0].args,
                      (QVariantList{"config", "This setting is not kept in the launcher configuration."}));
            EXPECT_EQ(sha256Of(path), digest);
            EXPECT_EQ(modeOf(path), 0644u);
        } else {
            EXPECT_EQ(run->relay().names(), (QStringList{"taskFinished"}));
            EXPECT_EQ(run->relay().events()[0].args, (QVariantList{"config"}));
            EXPECT_EQ(pythonVerdict(scratch(), before, path, c.key, c.expected), "ok");
            EXPECT_EQ(modeOf(path), 0600u);
        }
    }
}

TEST_F(LauncherConfig, ReadsTheFileOrItsDefaults) {
    auto run = startWorker();
    const QString config = QString::fromStdString(scratch().write("launcher-config.json", original));
    const QString missing = QString::fromStdString(scratch() / "none/launcher-config.json");
    run->post([=](StoreWorker& w) {
        w.loadConfig(config);
        w.loadConfig(missing);
    });
    ASSERT_TRUE(run->relay().waitForTasks(2));
    const auto events = run->relay().events();
    // Each load emits configLoaded, then preferencesLoaded, then ends its task.
    ASSERT_EQ(run->relay().names(), (QStringList{"configLoaded", "preferencesLoaded", "taskFinished", "configLoaded",
                                                 "preferencesLoaded", "taskFinished"}));
    // configLoaded carries the pack path, manifest address and language, and preferencesLoaded
    // carries auto_update and agent_folder; linked_server_url appears in neither.
    EXPECT_EQ(events[0].args, (QVariantList{"/games/minecraft", "https://updates.example.net/m.json", "fr"}));
    EXPECT_EQ(events[1].args, (QVariantList{true, "/srv/agent"}));
    EXPECT_EQ(events[3].args[0], QVariant(QString())) << "a null pack_path reads as empty";
    // A file in a folder that does not exist reads as defaults rather than failing.
    EXPECT_EQ(events[4].args[0], QVariant(true)) << "no file: automatic updates stay on";
}

// What the core cannot read is never lost to a save: it stays beside the new
// file under a name of its own, exactly as it was, and the user hears of it
// once. Whatever kind of thing it is, reading it neither hangs nor aborts.
TEST_F(LauncherConfig, KeepsWhatReadingCouldNotUseBesideTheSavedFile) {
    auto run = startWorker();
    // Sixteen bytes of JSON, 4 MiB minus 17 spaces and "}\n" give 4,194,305 bytes, one more than 4
    // MiB.
    const std::string oversized = "{\"language\":\"de\"" + std::string(4 * 1024 * 1024 - 17, ' ') + "}\n";
    ASSERT_EQ(oversized.size(), 4u * 1024 * 1024 + 1);
    enum class Kind { File, Fifo, Link };
    const struct {
        const char* name;
        Kind kind;
        std::string content;  // the file's bytes, or the link's target
    } cases[] = {
        {"trailing comma", Kind::File, R"({"language":"de","agent_folder":"/srv/a",})"},
        {"byte-order mark", Kind::File, "\xEF\xBB\xBF{\"language\":\"de\"}"},
        {"malformed UTF-8", Kind::File, "{\"language\":\"d\xC3\"}"},
        {"4 MiB and one byte", Kind::File, oversized},
        {"a FIFO", Kind::Fifo, ""},
        {"a link to /dev/zero", Kind::Link, "/dev/zero"},
        {"a dangling link", Kind::Link, "/nowhere/at/all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir data;
        const std::string path = data / "launcher-config.json";
        const std::string kept = path + ".unreadable-1";
        if (c.kind == Kind::File) {
            data.write("launcher-config.json", c.content);
            ::chmod(path.c_str(), 0644);
        } else if (c.kind == Kind::Fifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else {
            ASSERT_EQ(::symlink(c.content.c_str(), path.c_str()), 0);
        }
        // Only regular files are hashed, since reading the FIFO or the endless /dev/zero link
        // would not finish.
        const std::string digest = c.kind == Kind::File ? sha256Of(path) : "";
        const QString config = QString::fromStdString(path);
        run->relay().clear();
        // Two saves run in one post: only the first finds the unreadable file and reports it, and
        // the second reads the file the first wrote.
        run->post([config](StoreWorker& w) {
            w.saveConfigPackPath(config, "/x/.minecraft");
            w.saveConfigBool(config, "auto_update", false);
        });
        ASSERT_TRUE(run->relay().waitForTasks(2));
        ASSERT_EQ(run->relay().names(), (QStringList{"failed", "taskFinished", "taskFinished"}));
        EXPECT_EQ(run->relay().events()[0].args,
                  (QVariantList{"config", "The launcher configuration could not be read; it was kept as "
                                          "launcher-config.json.unreadable-1."}));
        struct stat info {};
        // lstat examines the kept entry itself, so a kept link is seen as a link rather than as
        // its target.
        ASSERT_EQ(::lstat(kept.c_str(), &info), 0);
        if (c.kind == Kind::File) {
            EXPECT_EQ(sha256Of(kept), digest);
            EXPECT_EQ(info.st_mode & 07777, 0600u) << "it may hold a token";
        } else if (c.kind == Kind::Fifo) {
            EXPECT_TRUE(S_ISFIFO(info.st_mode));
        } else {
            // A link is kept as a link with the same target string, even when that target does not
            // exist.
            EXPECT_EQ(std::filesystem::read_symlink(kept).string(), c.content);
        }
        EXPECT_FALSE(data.exists("launcher-config.json.unreadable-2")) << "kept once";
        // The verdict compares against "{}", so it checks only that the second save landed.
        EXPECT_EQ(pythonVerdict(data, before(data), path, "auto_update", "false"), "ok");
        EXPECT_EQ(modeOf(path), 0600u);
    }
}

TEST_F(LauncherConfig, KeepsNothingWhenThereIsNothingToLose) {
    auto run = startWorker();
    // A null pointer stands for no file; the other entries are empty or valid JSON, including an
    // unknown key, and none of them should be kept.
    const char* const contents[] = {"", "{}", R"({"language":"fr","unknown":[1,2]})", nullptr};
    for (const char* content : contents) {
        SCOPED_TRACE(content ? content : "no file");
        const TempDir data;
        const std::string path = data / "launcher-config.json";
        if (content) data.write("launcher-config.json", content);
        const QString config = QString::fromStdString(path);
        run->relay().clear();
        run->post([config](StoreWorker& w) { w.saveConfigPackPath(config, "/x/.minecraft"); });
        ASSERT_TRUE(run->relay().waitForTasks(1));
        EXPECT_EQ(run->relay().names(), (QStringList{"taskFinished"}));
        EXPECT_FALSE(data.exists("launcher-config.json.unreadable-1"));
        EXPECT_EQ(modeOf(path), 0600u);
    }
}

TEST_F(LauncherConfig, AKeptCopyTakesTheNextFreeName) {
    auto run = startWorker();
    const TempDir data;
    // An older kept copy already holds the first numbered name.
    data.write("launcher-config.json.unreadable-1", "an older keep");
    const std::string path = data.write("launcher-config.json", "{,}");
    const QString config = QString::fromStdString(path);
    run->post([config](StoreWorker& w) { w.saveConfigLanguage(config, "ja"); });
    ASSERT_TRUE(run->relay().waitForTasks(1));
    // Hashes of freshly written reference files show the older copy is untouched and the broken
    // file moved to "-2".
    EXPECT_EQ(sha256Of(data / "launcher-config.json.unreadable-1"), sha256Of(data.write("older", "an older keep")));
    EXPECT_EQ(sha256Of(data / "launcher-config.json.unreadable-2"), sha256Of(data.write("broken", "{,}")));
}

}  // namespace
}  // namespace tarven::test
