// The manifest fetch through run_operation over real HTTPS: a first fetch
// with its ETag, then the conditional fetch that the server answers with 304.
#include "ops/manifest_handle.hpp"
#include "runner_fixture.hpp"

namespace {

using tarven::host::OperationResult;
using tarven::host::run_operation;

class RunnerManifest : public tarven::test::RunnerTest {
protected:
    // The base fixture's set-up runs first; then the server is given m.json, filled with the
    // core's valid test manifest, which both tests fetch under the paths /manifest/ and /interim/.
    void SetUp() override {
        RunnerTest::SetUp();
        server_.add_file("m.json", tarven::test::read_file(std::string(TARVEN_SOURCE_DIR) +
                                                           "/core/tests/manifest/data/valid_manifest.json"));
    }

    // The defaults stay in place when the operation could not be made or did not reach
    // TARVEN_STEP_DONE, so not_modified -1 tells "never read" apart from a real 0 or 1.
    struct Fetched {
        OperationResult run;
        bool got_manifest = false;
        int not_modified = -1;
        std::string etag;
    };

    Fetched fetch(const std::string& path, const std::string& etag) {
        const std::string url = server_.https(path);
        tarven_manifest_fetch_params params{};
        params.struct_size = sizeof params;
        // URL and ETag go in as views into strings that live until tarven_op_free below; an empty
        // ETag sends no If-None-Match, as the first test checks.
        params.url = {url.data(), url.size()};
        params.etag = {etag.data(), etag.size()};
        tarven_op* op = nullptr;
        tarven_error error;
        tarven_error_init(&error);
        Fetched fetched;
        // When no operation is made there is nothing to free, so the defaults go back at once.
        if (tarven_op_manifest_fetch(context_, &params, &op, &error) != TARVEN_OK) {
            ADD_FAILURE() << error.message;
            return fetched;
        }
        fetched.run = run_operation(*host_, op, nullptr);
        if (fetched.run.kind == TARVEN_STEP_DONE) {
            tarven_manifest* manifest = nullptr;
            int32_t not_modified = -1;
            tarven_view tag{};
            EXPECT_EQ(tarven_op_manifest_result(op, &manifest, &not_modified, &tag, &error), TARVEN_OK)
                << error.message;
            fetched.got_manifest = manifest != nullptr;
            fetched.not_modified = not_modified;
            // A null data pointer is swapped for an empty literal so that assign never gets a null
            // pointer.
            fetched.etag.assign(tag.data == nullptr ? "" : tag.data, tag.length);
            // The core has no free entry for a handed-over manifest yet.
            delete manifest;
        }
        // Freed on every path once made, whether or not the run finished.
        tarven_op_free(op);
        return fetched;
    }
};

TEST_F(RunnerManifest, FetchesThenLearnsThatItsCopyIsCurrent) {
    const Fetched first = fetch("/manifest/m.json", "");
    EXPECT_EQ(first.run.kind, TARVEN_STEP_DONE) << first.run.message;
    EXPECT_TRUE(first.got_manifest);
    EXPECT_EQ(first.not_modified, 0);
    EXPECT_EQ(first.etag, "\"v1\"");

    const Fetched again = fetch("/manifest/m.json", first.etag);
    EXPECT_EQ(again.run.kind, TARVEN_STEP_DONE) << again.run.message;
    EXPECT_FALSE(again.got_manifest);
    EXPECT_EQ(again.not_modified, 1);
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("If-None-Match"), "");
    EXPECT_EQ(requests[1].header("If-None-Match"), "\"v1\"");
}

// The server's first answer on this path is not the final one; the fetch must still end with the
// manifest and the ETag "v2" of the answer that follows.
TEST_F(RunnerManifest, AnInterimAnswerIsNotTakenForTheHead) {
    const Fetched fetched = fetch("/interim/m.json", "");
    EXPECT_EQ(fetched.run.kind, TARVEN_STEP_DONE) << fetched.run.message;
    EXPECT_TRUE(fetched.got_manifest);
    EXPECT_EQ(fetched.etag, "\"v2\"");
}

}  // namespace
