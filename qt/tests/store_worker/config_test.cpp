// The launcher configuration through the worker, read back with Python's
// json module and checked with stat and sha256sum.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "store_fixture.hpp"

namespace tarven::test {
namespace {

using qt::StoreWorker;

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
    const std::string script = scratch.write(
        "verdict.py",
        "import json,sys\n"
        "b=json.load(open(sys.argv[1])); a=json.load(open(sys.argv[2])); k=sys.argv[3]\n"
        "bad=[x for x in b if x!=k and a.get(x)!=b[x]]\n"
        "ok=not bad and k in a and a[k]==json.loads(sys.argv[4])\n"
        "print('ok' if ok else 'differs: %r %r' % (bad, a.get(k)))\n");
    const std::string command =
        "python3 '" + script + "' '" + before + "' '" + after + "' '" + key + "' '" + expected + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return "no python";
    char line[512] = {};
    const char* got = std::fgets(line, sizeof line, pipe);
    ::pclose(pipe);
    std::string verdict = got == nullptr ? "" : got;
    while (!verdict.empty() && verdict.back() == '\n') verdict.pop_back();
    return verdict;
}

unsigned modeOf(const std::string& path) {
    struct stat info {};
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
        std::filesystem::copy_file(before, path, std::filesystem::copy_options::overwrite_existing);
        ::chmod(path.c_str(), 0644);
        const std::string digest = sha256Of(path);
        run->relay().clear();
        run->post(c.write);
        ASSERT_TRUE(run->relay().waitForTasks(1));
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
    ASSERT_EQ(run->relay().names(), (QStringList{"configLoaded", "preferencesLoaded", "taskFinished", "configLoaded",
                                                 "preferencesLoaded", "taskFinished"}));
    EXPECT_EQ(events[0].args, (QVariantList{"/games/minecraft", "https://updates.example.net/m.json", "fr"}));
    EXPECT_EQ(events[1].args, (QVariantList{true, "/srv/agent"}));
    EXPECT_EQ(events[3].args[0], QVariant(QString())) << "a null pack_path reads as empty";
    EXPECT_EQ(events[4].args[0], QVariant(true)) << "no file: automatic updates stay on";
}

}  // namespace
}  // namespace tarven::test
