// The server, agent and tool entry points through the C interface.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "mods/jar_tools.hpp"
#include "ops/manifest_handle.hpp"
#include "package_fixture.hpp"
#include "recipes/recipe_table.hpp"
#include "recipes/recipes_json.hpp"
#include "support/test_host.hpp"
#include "support/tool_digest.hpp"

namespace tarven::test {
namespace {

struct Answer {
    int status = 0;
    std::string text;  // the JSON, the 0/1 out value, or the error sentence
};

// The buffer is read and freed only on TARVEN_OK. On any other status the answer is the error
// sentence and the buffer is left alone.
Answer json_answer(int status, tarven_buffer& buffer, const tarven_error& error) {
    Answer answer{status, status == TARVEN_OK ? std::string(buffer.data, buffer.length) : error.message};
    if (status == TARVEN_OK) tarven_buffer_free(&buffer);
    return answer;
}

Answer server_brands(tarven_context* ctx, std::string_view dir) {
    tarven_buffer out{};
    tarven_error error;
    tarven_error_init(&error);
    const int status = tarven_server_brands(ctx, dir.data(), dir.size(), &out, &error);
    return json_answer(status, out, error);
}

Answer agent_status(tarven_context* ctx, std::string_view folder, const tarven_manifest* manifest) {
    tarven_buffer out{};
    tarven_error error;
    tarven_error_init(&error);
    const int status = tarven_agent_status(ctx, folder.data(), folder.size(), manifest, &out, &error);
    return json_answer(status, out, error);
}

Answer apply_staged(tarven_context* ctx, std::string_view folder) {
    tarven_buffer out{};
    tarven_error error;
    tarven_error_init(&error);
    const int status = tarven_apply_staged_agent(ctx, folder.data(), folder.size(), &out, &error);
    return json_answer(status, out, error);
}

Answer tool_installed(tarven_context* ctx, std::string_view game_dir, std::string_view id) {
    // Starting at 7 rather than 0 or 1 shows whether a failing call wrote to the out value; the
    // failure text carries that value after a bar.
    int32_t installed = 7;
    tarven_error error;
    tarven_error_init(&error);
    const int status = tarven_tool_installed(ctx, game_dir.data(), game_dir.size(), id.data(), id.size(),
                                             &installed, &error);
    return {status, status == TARVEN_OK ? std::to_string(installed) : std::string(error.message) + "|" +
                                                                           std::to_string(installed)};
}

Answer is_server_folder(tarven_context* ctx, std::string_view folder) {
    // Seeded with 7 for the same reason, though only the success text shows it.
    int32_t is_server = 7;
    tarven_error error;
    tarven_error_init(&error);
    const int status = tarven_is_server_folder(ctx, folder.data(), folder.size(), &is_server, &error);
    return {status, status == TARVEN_OK ? std::to_string(is_server) : std::string(error.message)};
}

// Every entry point checks, in this order, that a context is given, that the host's file service
// is new enough, and only then its own arguments.
TEST(ServerEntries, SharedRulesComeBeforeEachEntrysOwnCheck) {
    TestHost old_host;
    // A file service of only the minimum size lacks the members the install engine needs, so every
    // entry point refuses it as unsupported.
    old_host.fs_size = TARVEN_FS_SERVICE_MIN_SIZE;
    const std::string no_ctx = "ctx is required";
    const std::string old_fs = "the host's file service does not provide the 0.3 members the install engine needs";
    const struct {
        const char* label;
        std::function<int(tarven_context*, tarven_error*)> call;
        const char* own_refusal;
    } cases[] = {
        {"is_server_folder", [](tarven_context* c, tarven_error* e) { return tarven_is_server_folder(c, "x", 1, nullptr, e); },
         "out_is_server is required"},
        {"server_brands", [](tarven_context* c, tarven_error* e) { return tarven_server_brands(c, nullptr, 0, nullptr, e); },
         "server_dir and out_json are required"},
        {"agent_status", [](tarven_context* c, tarven_error* e) { return tarven_agent_status(c, "", 0, nullptr, nullptr, e); },
         "out_json is required"},
        {"apply_staged_agent",
         [](tarven_context* c, tarven_error* e) {
             tarven_buffer out{};
             return tarven_apply_staged_agent(c, "", 0, &out, e);
         },
         "folder and out_json are required"},
        {"tool_installed",
         [](tarven_context* c, tarven_error* e) {
             int32_t installed = 0;
             return tarven_tool_installed(c, nullptr, 0, "sodium", 6, &installed, e);
         },
         "game_dir and out_installed are required"},
    };
    TestHost host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        tarven_error error;
        tarven_error_init(&error);
        EXPECT_EQ(c.call(nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_EQ(error.message, no_ctx);
        EXPECT_EQ(c.call(old_host.context(), &error), TARVEN_E_UNSUPPORTED);
        EXPECT_EQ(error.message, old_fs);
        // With a proper host, each call trips its own argument check, since each case leaves out a
        // different required argument.
        EXPECT_EQ(c.call(host.context(), &error), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_EQ(error.message, std::string(c.own_refusal));
    }
    tarven_error error;
    tarven_error_init(&error);
    // The tool catalogue takes no context, so only the out buffer is checked. On success the
    // catalogue matches recipes_catalog_json().
    EXPECT_EQ(tarven_tool_catalog_json(nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "out_json is required");
    tarven_buffer out{};
    ASSERT_EQ(tarven_tool_catalog_json(&out, &error), TARVEN_OK);
    EXPECT_EQ(std::string(out.data, out.length), recipes_catalog_json());
    tarven_buffer_free(&out);
}

TEST(ServerEntries, ServerFolderAndItsBrands) {
    TestHost host;
    // Python builds the two jars, each with a fabric.mod.json, into the test folder when build()
    // is called.
    modstest::PythonJars jars(host.dir.path());
    jars.add(host.path("srv/mods/merrin.jar"), {{"fabric.mod.json", R"({"schemaVersion":1,"id":"merrin"})"}});
    jars.add(host.path("srv/mods/vobble.jar"), {{"fabric.mod.json", R"({"schemaVersion":1,"id":"vobble"})"}});
    jars.build();
    host.dir.write("plain/readme.txt", "x");
    // srv, holding these mod jars, counts as a server folder. A plain folder and an empty path
    // both answer 0 without an error.
    EXPECT_EQ(is_server_folder(host.context(), host.path("srv")).text, "1");
    EXPECT_EQ(is_server_folder(host.context(), host.path("plain")).text, "0");
    EXPECT_EQ(is_server_folder(host.context(), "").text, "0");
    // Only merrin comes back as a brand, not vobble, even though both jars are in the mods folder.
    EXPECT_EQ(server_brands(host.context(), host.path("srv")).text, R"({"brands":["merrin"]})");
    EXPECT_EQ(server_brands(host.context(), host.path("plain")).text, R"({"brands":[]})");
}

class AgentEntries : public ::testing::Test {
protected:
    // The agent jars are built once for the whole suite into a scratch folder and kept by version.
    // The empty version is used below for an installed jar whose version cannot be read.
    static void SetUpTestSuite() {
        scratch_ = new TempDir;
        jars_ = new std::map<std::string, std::string>(
            agenttest::agent_jars_bytes(scratch_->path(), {"1.2.0", "1.3.0", ""}));
    }
    static void TearDownTestSuite() {
        delete jars_;
        delete scratch_;
    }

    AgentEntries() {
        // Every test starts from a manifest whose agent release is 1.3.0.
        manifest_.manifest.agent = AgentRelease{"1.3.0", "https://example.invalid/a.zip", "a.zip", 10, std::string(64, 'a')};
    }

    void set_folder(const std::map<std::string, std::string>& files) {
        // Clearing the folder first keeps one case's jars from leaking into the next. An unknown
        // version key makes at() throw.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        for (const auto& [name, version] : files) host_.dir.write("srv/" + name, jars_->at(version));
    }

    static TempDir* scratch_;
    static std::map<std::string, std::string>* jars_;
    TestHost host_;
    // Members are initialised in declaration order and host_ is declared first, so this path comes
    // from this test's own host.
    std::string folder_ = host_.path("srv");
    tarven_manifest manifest_{};
};

TempDir* AgentEntries::scratch_ = nullptr;
std::map<std::string, std::string>* AgentEntries::jars_ = nullptr;

TEST_F(AgentEntries, StatusTable) {
    const std::string f = folder_;
    // A manifest with no agent block, which the status treats the same as no manifest at all.
    const tarven_manifest without_agent{};
    const struct {
        const char* label;
        std::map<std::string, std::string> files;  // name -> jar version
        std::string folder;
        const tarven_manifest* manifest;
        std::string json;
    } cases[] = {
        {"no folder given", {}, "", &manifest_,
         R"({"status":"NOT_SET_UP","installed":null,"latest":"1.3.0","folder":null,"staged":null})"},
        {"no manifest", {}, f, nullptr,
         R"({"status":"UNAVAILABLE","installed":null,"latest":null,"folder":")" + f + R"(","staged":null})"},
        {"no agent block", {}, f, &without_agent,
         R"({"status":"UNAVAILABLE","installed":null,"latest":null,"folder":")" + f + R"(","staged":null})"},
        {"folder missing", {}, f + "/gone", &manifest_,
         R"({"status":"FOLDER_MISSING","installed":null,"latest":"1.3.0","folder":")" + f + R"(/gone","staged":null})"},
        {"older installed", {{"tarven-agent.jar", "1.2.0"}}, f, &manifest_,
         R"({"status":"OUTDATED","installed":"1.2.0","latest":"1.3.0","folder":")" + f + R"(","staged":null})"},
        {"current, staged", {{"tarven-agent.jar", "1.3.0"}, {"tarven-agent.next.jar", "1.2.0"}}, f, &manifest_,
         R"({"status":"CURRENT","installed":"1.3.0","latest":"1.3.0","folder":")" + f + R"(","staged":"1.2.0"})"},
        {"staged, installed unreadable", {{"tarven-agent.jar", ""}, {"tarven-agent.next.jar", "1.3.0"}}, f, &manifest_,
         R"({"status":"NOT_SET_UP","installed":null,"latest":"1.3.0","folder":")" + f + R"(","staged":"1.3.0"})"},
    };
    // Each case checks a full JSON answer. A missing folder or manifest is still TARVEN_OK, with
    // the state given in the status field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        set_folder(c.files);
        const Answer answer = agent_status(host_.context(), c.folder, c.manifest);
        EXPECT_EQ(answer.status, TARVEN_OK);
        EXPECT_EQ(answer.text, c.json);
    }
    set_folder({{"tarven-agent.jar", "1.2.0"}});
    // A latest version that cannot be read is not a status of its own but an internal failure.
    manifest_.manifest.agent->latest = "1.x";
    EXPECT_EQ(agent_status(host_.context(), f, &manifest_).status, TARVEN_E_INTERNAL);
}

TEST_F(AgentEntries, ApplyingAStagedAgent) {
    set_folder({{"tarven-agent.jar", "1.2.0"}});
    // With no staged tarven-agent.next.jar, nothing is applied.
    EXPECT_EQ(apply_staged(host_.context(), folder_).text, R"({"applied":false})");
    set_folder({{"tarven-agent.jar", "1.2.0"}, {"tarven-agent.next.jar", "1.3.0"}});
    // The staged jar replaces tarven-agent.jar byte for byte and is gone afterwards, and its
    // version is reported.
    EXPECT_EQ(apply_staged(host_.context(), folder_).text, R"({"applied":true,"version":"1.3.0"})");
    EXPECT_EQ(host_.dir.read("srv/tarven-agent.jar"), jars_->at("1.3.0"));
    EXPECT_FALSE(host_.dir.exists("srv/tarven-agent.next.jar"));
}

TEST(ToolEntries, InstalledOnlyWithTheRecipesSizeAndDigest) {
    // Both recipes expect these 2048 bytes and their SHA-512, which is taken by the sha512sum tool
    // rather than by the core.
    static const std::string body = patterned_bytes(2048);
    static const std::string sha512 = digest_by_tool("sha512sum", body);
    static const std::vector<OptimisationRecipe> table = {
        {"fastrender", "Fast Render", 0, "1.0", "fast.jar", 2048, sha512, "https://cdn.example.org/fast.jar", false,
         "MIT"},
        {"softlight", "Soft Light", 1, "2", "soft.zip", 2048, sha512, "https://cdn.example.org/soft.zip", false, "MIT"},
    };
    // The override swaps in this two-entry table as the catalogue; it is reset to nullptr at the
    // end.
    set_recipe_table_override(&table);
    TestHost host;
    const std::string game = host.path("game");
    std::string tampered = body;
    // One flipped bit keeps the size at 2048, so softlight fails on the digest alone.
    tampered[100] ^= 1;
    host.dir.write("game/mods/fast.jar", body);
    host.dir.write("game/shaderpacks/soft.zip", tampered);
    // Spaces around the id are trimmed before the lookup.
    EXPECT_EQ(tool_installed(host.context(), game, "  fastrender ").text, "1");
    EXPECT_EQ(tool_installed(host.context(), game, "softlight").text, "0");
    // The error sentence quotes the id untrimmed, and the out value keeps its 7.
    EXPECT_EQ(tool_installed(host.context(), game, " nosuch ").text, "tool_id is not in the catalogue:  nosuch |7");
    EXPECT_EQ(tool_installed(host.context(), game, " nosuch ").status, TARVEN_E_INVALID_ARGUMENT);

    // One extra byte changes the size. The log is cleared so that only the next call's file use is
    // checked.
    host.dir.write("game/mods/fast.jar", body + "x");
    host.fs.reset_log();
    EXPECT_EQ(tool_installed(host.context(), game, "fastrender").text, "0");
    // No open call is made at all: a size that differs from the recipe decides the answer without
    // reading the file.
    for (const FsCall& call : host.fs.calls()) EXPECT_NE(call.member, FsMember::open) << describe(call);
    set_recipe_table_override(nullptr);
}

}  // namespace
}  // namespace tarven::test
