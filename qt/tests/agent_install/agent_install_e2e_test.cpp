// The agent install end to end through the Linux host: the package is built
// at test time and served over HTTPS; the install writes a configuration
// whose bytes, given to an agent call, reach the stand-in agent with the
// right token. The token appears in no log line, result or step message.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "qt/tests/agent_call/fake_agent.hpp"
#include "qt/host/linux_host.hpp"
#include "qt/host/operation_runner.hpp"
#include "qt/tests/support/test_server.hpp"

namespace tarven::test {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes, so line endings and any trailing newline are kept exactly; a file
// that cannot be opened gives an empty string.
std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the coreutils sha256sum through a shell and keeps only its first word, which is the
// 64-character hex digest; "%64s" stops at 64 characters so the 65-byte buffer, zeroed up front,
// always ends in a terminator.
std::string sha256sum(const std::string& path) {
    FILE* pipe = ::popen(("sha256sum '" + path + "'").c_str(), "r");
    char hex[65] = {};
    // An empty string comes back when the pipe could not be opened or nothing could be read, so a
    // bad hash shows up later as a manifest mismatch, not a crash.
    const bool read = pipe != nullptr && std::fscanf(pipe, "%64s", hex) == 1;
    if (pipe != nullptr) ::pclose(pipe);
    return read ? hex : "";
}

// The view only borrows the string's bytes, so the string must outlive every use of the view.
tarven_view view_of(std::string_view text) { return {text.data(), text.size()}; }

// Everything the process writes to standard error while it lives, for
// looking through the host's log lines afterwards.
class CapturedStderr {
public:
    // Redirects file descriptor 2 itself, so writes from C, C++ and any library that writes
    // straight to fd 2 all land in the file.
    explicit CapturedStderr(std::string path) : path_(std::move(path)) {
        // Flushing first sends output already buffered to the old target rather than into the
        // capture.
        std::fflush(stderr);
        // Keeps a duplicate of the original stderr so restore can put it back; the file's own
        // descriptor is closed once fd 2 refers to it.
        saved_ = ::dup(2);
        const int file = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, 2);
        ::close(file);
    }
    ~CapturedStderr() { restore(); }
    // Restores before reading so everything buffered is flushed into the file and the text is
    // complete; anything written afterwards goes to the real stderr again.
    std::string text() {
        restore();
        return read_file(path_);
    }

private:
    // Safe to call twice: saved_ is set to -1 after the first restore, so the destructor after
    // text() does nothing.
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    std::string path_;
    int saved_ = -1;
};

// The outcome of running one operation: the runner's final step, plus the operation's result JSON,
// which stays empty if fetching it failed.
struct Finished {
    host::OperationResult run;
    std::string result;
};

// Runs the operation to its end on the host, then reads its result with the install getter when
// install_result is set, or the generic JSON getter otherwise; the buffer and the operation are
// freed either way, so op must not be used after this call.
Finished finish(const host::LinuxHost& host, tarven_op* op, bool install_result) {
    Finished finished;
    finished.run = host::run_operation(host, op, nullptr);
    tarven_buffer buffer{};
    tarven_error error;
    tarven_error_init(&error);
    const int status = install_result ? tarven_op_install_result(op, &buffer, &error)
                                      : tarven_op_result_json(op, &buffer, &error);
    EXPECT_EQ(status, TARVEN_OK) << error.message;
    if (status == TARVEN_OK) finished.result.assign(buffer.data, buffer.length);
    tarven_buffer_free(&buffer);
    tarven_op_free(op);
    return finished;
}

TEST(AgentInstallE2E, InstallsFromHttpsAndTheWrittenTokenOpensTheAgent) {
    TestServer server;
    ASSERT_TRUE(server.started()) << "the Python test server did not start";
    // The package is written under the server's folder so the HTTPS address of "/files/..." serves
    // exactly this file.
    const std::string package = server.folder() + "/files/tarven-agent-1.3.0.zip";
    fs::create_directories(server.folder() + "/files");
    // The package is built now by the Python tool named by TARVEN_PACKAGE_TOOL, with 1.3.0 as its
    // version.
    const std::string make = std::string("/usr/bin/python3 '") + TARVEN_PACKAGE_TOOL + "' '" + package + "' 1.3.0";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;

    std::string manifest_text = read_file(std::string(TARVEN_SOURCE_DIR) + "/core/tests/ops/data/small_manifest.json");
    // Cutting from the last '}' to the end reopens the top-level object, so the "agent" entry can
    // be added and the object closed again.
    manifest_text.erase(manifest_text.rfind('}'));
    // Size and hash are taken from the package just built, so the install's checks of the download
    // match the real bytes.
    manifest_text += ",\n \"agent\": {\"latest\": \"1.3.0\", \"download_url\": \"" +
                     server.https("/files/tarven-agent-1.3.0.zip") +
                     "\", \"file_name\": \"tarven-agent-1.3.0.zip\", \"file_size\": " +
                     std::to_string(fs::file_size(package)) + ", \"sha256\": \"" + sha256sum(package) + "\"}\n}\n";

    const std::string server_dir = server.folder() + "/minecraft server";
    fs::create_directories(server_dir + "/mods");
    // The port given here is what the written config must carry as statusPort, checked below.
    std::ofstream(server_dir + "/server.properties") << "server-port=25570\n";
    const std::string work_dir = server.folder() + "/work";

    // The host is built to trust the test server's certificate so the HTTPS download succeeds.
    std::unique_ptr<host::LinuxHost> host = host::make_linux_host(server.certificate());
    tarven_context* context = nullptr;
    tarven_error error;
    tarven_error_init(&error);
    ASSERT_EQ(tarven_context_new(host->services(), &context, &error), TARVEN_OK) << error.message;
    tarven_manifest* manifest = nullptr;
    ASSERT_EQ(tarven_manifest_parse(context, manifest_text.data(), manifest_text.size(), &manifest, &error), TARVEN_OK)
        << error.message;

    // Capture starts before the install operation is made, so every log line of both the install
    // and the later agent call is recorded.
    CapturedStderr log(server.folder() + "/stderr.txt");
    tarven_agent_install_params params{};
    params.struct_size = sizeof params;
    params.manifest = manifest;
    params.server_dir = view_of(server_dir);
    params.work_dir = view_of(work_dir);
    params.mode = TARVEN_AGENT_MODE_INSTALL;
    tarven_op* op = nullptr;
    ASSERT_EQ(tarven_op_agent_install(context, &params, &op, &error), TARVEN_OK) << error.message;
    // The manifest is freed before the operation runs, so the run below only passes if the
    // operation does not need it any more.
    tarven_manifest_free(manifest);
    const Finished installed = finish(*host, op, true);
    ASSERT_EQ(installed.run.kind, TARVEN_STEP_DONE) << installed.run.message;
    EXPECT_TRUE(installed.result.starts_with(R"({"ok":true,"operation":"agent_install","jar":"tarven-agent.jar",)"
                                             R"("written":["tarven-agent.json","start-with-tarven.bat",)"
                                             R"("start-with-tarven.sh"],"brands":["fennick"])"))
        << installed.result;
    EXPECT_EQ(read_file(server_dir + "/tarven-agent-README.md"), "# Agent 1.3.0\n");
    EXPECT_TRUE(fs::is_regular_file(server_dir + "/tarven-agent.jar"));
    // An empty work folder shows nothing was left behind after the install.
    EXPECT_TRUE(fs::is_empty(work_dir));
    // Masking with perms::all drops bits outside the permission set; the config, which holds the
    // token, must be exactly 0600.
    EXPECT_EQ(fs::status(server_dir + "/tarven-agent.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // The stand-in agent learns the token from the written file, as the real one does.
    const std::string config = read_file(server_dir + "/tarven-agent.json");
    std::smatch found;
    // The token is 48 characters from the URL-safe base64 alphabet; the capture group gives it
    // without the quotes.
    ASSERT_TRUE(std::regex_search(config, found, std::regex("\"token\": \"([A-Za-z0-9_-]{48})\"")));
    const std::string token = found[1];
    EXPECT_NE(config.find("\"statusPort\": 25570,"), std::string::npos) << config;
    FakeAgent agent(token);
    ASSERT_TRUE(agent.started());
    const std::string call_config = std::regex_replace(config, std::regex("\"listenPort\": 0"),
                                                       "\"listenPort\": " + std::to_string(agent.port()));
    tarven_agent_call_params call{};
    call.struct_size = sizeof call;
    call.call = TARVEN_AGENT_STATUS;
    call.agent_config = view_of(call_config);
    ASSERT_EQ(tarven_op_agent_call(context, &call, &op, &error), TARVEN_OK) << error.message;
    const Finished status = finish(*host, op, false);
    EXPECT_EQ(status.run.kind, TARVEN_STEP_DONE) << status.run.message;
    EXPECT_TRUE(status.result.starts_with(R"({"failure":"NONE","http_status":200,"value":{)")) << status.result;
    ASSERT_EQ(agent.requests().size(), 1u);
    EXPECT_TRUE(agent.requests()[0].bearer_ok);

    const std::string logged = log.text();
    for (const std::string& seen : {logged, installed.result, installed.run.message, status.result,
                                    status.run.message, agent.raw_log()}) {
        EXPECT_EQ(seen.find(token), std::string::npos);
    }
    tarven_context_free(context);
}

}  // namespace
}  // namespace tarven::test
