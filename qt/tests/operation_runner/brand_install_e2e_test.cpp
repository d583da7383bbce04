// The install road end to end over real HTTPS: the manifest is fetched (and
// then found current with its ETag), and a brand is installed from it into a
// temporary Minecraft folder, also when the server cuts the body, is busy,
// redirects, or sends an encoded body that must be refused.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "runner_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using tarven::host::OperationResult;
using tarven::host::run_operation;
using tarven::test::digest_by;
using tarven::test::ManifestFetch;
using tarven::test::read_file;

// What one install run leaves behind: the runner's outcome, the JSON from
// tarven_op_install_result, and the distinct progress stages in the order they arrived.
struct Installed {
    OperationResult run;
    std::string json;
    std::vector<std::uint32_t> stages;
};

// Collects only the names directly inside `folder`, not below it, so a test can tell exactly which
// jars the mods folder ends up holding; directory_iterator throws if the folder is missing.
std::set<std::string> names_in(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class BrandInstallEndToEnd : public tarven::test::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        // The jars of the installer's own tests, made by Python's zipfile.
        const std::string tool =
            std::string(TARVEN_SOURCE_DIR) + "/core/tests/brandinstall/tools/make_fixtures.py";
        const std::string command =
            "/usr/bin/python3 '" + tool + "' '" + server_.folder() + "/files' >/dev/null";
        // A failing script stops the fixture here, because every test below needs merrin-1.3.jar
        // and other-mod.jar in the files folder.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        jar_ = server_.folder() + "/files/merrin-1.3.jar";
    }

    // A manifest publishing Merrin 1.3 at `path` of the test server.
    std::string manifest_for(const std::string& path) const {
        std::string text = read_file(std::string(TARVEN_SOURCE_DIR) + "/core/tests/ops/data/small_manifest.json");
        // Cuts the shared manifest just before its last closing brace so that one more entry can
        // be appended and the object closed again; the file must end with that brace.
        text.erase(text.rfind('}'));
        // Size and SHA-256 come from the jar on disk, so the installer's check passes only when
        // exactly those bytes arrive.
        text += ",\n \"merrin\": {\"mod_id\": \"merrin\", \"latest\": \"1.3\", \"download_url\": \"" +
                server_.https(path) + "\", \"file_name\": \"merrin-1.3.jar\", \"file_size\": " +
                std::to_string(fs::file_size(jar_)) + ", \"sha256\": \"" + digest_by("sha256sum", jar_) +
                "\"}\n}\n";
        return text;
    }

    // Fetches /manifest/<name> with `etag`; the run must end done.
    ManifestFetch fetch(const std::string& name, const std::string& etag) {
        // Only the run's end is checked here; manifest, not_modified and etag are left to each
        // test.
        ManifestFetch fetched = fetch_manifest(server_.https("/manifest/" + name), etag);
        EXPECT_EQ(fetched.run.kind, TARVEN_STEP_DONE) << fetched.run.message;
        return fetched;
    }

    // Installs Merrin from `manifest` into a new Minecraft folder `name`
    // that already holds another mod.
    Installed install(const tarven_manifest* manifest, const std::string& name) {
        // Each call uses a fresh folder, so rounds never see each other's mods. The pre-placed
        // other-mod.jar shows whether installing leaves existing mods alone.
        minecraft_ = server_.folder() + "/" + name;
        fs::create_directories(minecraft_ + "/mods");
        fs::copy_file(server_.folder() + "/files/other-mod.jar", minecraft_ + "/mods/other-mod.jar");
        const std::string work = server_.folder() + "/work-" + name;
        const std::string block = "merrin";
        tarven_brand_install_params params{};
        // The braces zero every field, and struct_size is then taken from the struct itself.
        params.struct_size = sizeof params;
        params.manifest = manifest;
        params.block = {block.data(), block.size()};
        params.pack_root = {minecraft_.data(), minecraft_.size()};
        params.work_dir = {work.data(), work.size()};
        params.consent = TARVEN_CONSENT_USER;
        params.target = TARVEN_TARGET_CLIENT;
        Installed installed;
        // Records a stage only when it differs from the last one, so repeated reports within a
        // stage collapse into one entry; the byte counts are ignored. A captureless lambda
        // converts to the plain function pointer the C interface takes.
        params.progress = [](void* user, std::uint32_t stage, std::uint64_t, std::uint64_t) {
            auto& stages = *static_cast<std::vector<std::uint32_t>*>(user);
            if (stages.empty() || stages.back() != stage) stages.push_back(stage);
        };
        // The callback casts this pointer back to std::vector<std::uint32_t>, so the two types
        // must match.
        params.user = &installed.stages;
        tarven_op* op = nullptr;
        tarven_error error;
        tarven_error_init(&error);
        EXPECT_EQ(tarven_op_brand_install(context_, &params, &op, &error), TARVEN_OK) << error.message;
        // The result is read only after the run, so the JSON describes the finished install,
        // whether it succeeded or failed.
        installed.run = run_operation(*host_, op, nullptr);
        tarven_buffer json{};
        EXPECT_EQ(tarven_op_install_result(op, &json, &error), TARVEN_OK) << error.message;
        // A null data pointer, left by a failed result call on the zeroed buffer, becomes an empty
        // string rather than a construction from null.
        installed.json.assign(json.data == nullptr ? "" : json.data, json.length);
        tarven_buffer_free(&json);
        tarven_op_free(op);
        return installed;
    }

    std::string mods() const { return minecraft_ + "/mods"; }

    std::string jar_;
    std::string minecraft_;
};

TEST_F(BrandInstallEndToEnd, FetchesTheManifestAndInstallsTheBrand) {
    server_.add_file("m.json", manifest_for("/files/merrin-1.3.jar"));
    const ManifestFetch fetched = fetch("m.json", "");
    ASSERT_NE(fetched.manifest, nullptr);
    EXPECT_EQ(fetched.not_modified, 0);
    EXPECT_EQ(fetched.etag, "\"v1\"");

    // Sending the first ETag back yields a not-modified answer that carries no manifest, so the
    // first fetch's manifest is the one installed.
    const ManifestFetch again = fetch("m.json", fetched.etag);
    EXPECT_EQ(again.manifest, nullptr);
    EXPECT_EQ(again.not_modified, 1);

    const Installed installed = install(fetched.manifest.get(), "minecraft");
    EXPECT_NE(installed.json.find("\"ok\":true"), std::string::npos) << installed.json;
    EXPECT_EQ(digest_by("sha256sum", mods() + "/merrin-1.3.jar"), digest_by("sha256sum", jar_));
    // Only the new jar joins the existing mod, and no temporary or partial file remains in mods.
    EXPECT_EQ(names_in(mods()), (std::set<std::string>{"merrin-1.3.jar", "other-mod.jar"}));
    // Download, check, unpack, commit, finished.
    EXPECT_EQ(installed.stages, (std::vector<std::uint32_t>{2, 3, 4, 5, 8}));
}

// Each path prefix makes the test server misbehave in one way: cut ends the body early, busy/1
// answers busy once, redirect points to /files, and gzip sends an encoded body. The first three
// must still install after a second request; gzip must fail after a single one.
TEST_F(BrandInstallEndToEnd, ServerFaultsOnTheWay) {
    const struct {
        const char* path;
        bool ok;
        std::vector<std::string> requested;  // the package's requests, in order
    } cases[] = {
        {"/cut/merrin-1.3.jar", true, {"/cut/merrin-1.3.jar", "/cut/merrin-1.3.jar"}},
        {"/busy/1/merrin-1.3.jar", true, {"/busy/1/merrin-1.3.jar", "/busy/1/merrin-1.3.jar"}},
        {"/redirect/merrin-1.3.jar", true, {"/redirect/merrin-1.3.jar", "/files/merrin-1.3.jar"}},
        {"/gzip/merrin-1.3.jar", false, {"/gzip/merrin-1.3.jar"}},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Each round publishes its own manifest name and installs into its own folder, so nothing
        // carries across rounds.
        const std::string name = "m" + std::to_string(++round) + ".json";
        server_.add_file(name, manifest_for(c.path));
        const std::size_t before = server_.requests().size();
        const ManifestFetch fetched = fetch(name, "");
        ASSERT_NE(fetched.manifest, nullptr);
        const Installed installed = install(fetched.manifest.get(), "minecraft" + std::to_string(round));

        std::vector<tarven::test::LoggedRequest> package;
        const auto requests = server_.requests();
        // Starting at before + 1 skips the manifest fetch's request and keeps only the package's.
        // For example, with 5 requests logged earlier, index 5 is the manifest and indices 6
        // onward are the jar.
        for (std::size_t i = before + 1; i < requests.size(); ++i) package.push_back(requests[i]);
        std::vector<std::string> paths;
        for (const auto& request : package) paths.push_back(request.path);
        EXPECT_EQ(paths, c.requested);

        if (c.ok) {
            EXPECT_NE(installed.json.find("\"ok\":true"), std::string::npos) << installed.json;
            EXPECT_EQ(digest_by("sha256sum", mods() + "/merrin-1.3.jar"), digest_by("sha256sum", jar_));
            EXPECT_EQ(names_in(mods()), (std::set<std::string>{"merrin-1.3.jar", "other-mod.jar"}));
        } else {
            EXPECT_NE(installed.json.find("\"ok\":false"), std::string::npos) << installed.json;
            EXPECT_NE(installed.json.find("\"kind\":\"DOWNLOAD\""), std::string::npos) << installed.json;
            // A refused download leaves the mods folder as it was, holding only the pre-placed
            // jar.
            EXPECT_EQ(names_in(mods()), std::set<std::string>{"other-mod.jar"});
        }
        if (std::string(c.path).starts_with("/cut/")) {
            ASSERT_EQ(package.size(), 2u);
            const std::string range = package[1].header("Range");
            ASSERT_TRUE(range.starts_with("bytes=")) << range;
            // substr(6) drops the "bytes=" prefix, and stol reads the start offset, stopping at
            // the dash.
            EXPECT_GT(std::stol(range.substr(6)), 0) << "the bytes already there are kept";
        }
    }
}

}  // namespace
