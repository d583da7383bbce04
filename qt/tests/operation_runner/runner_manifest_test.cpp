// The manifest fetch through run_operation over real HTTPS: a first fetch
// with its ETag, then the conditional fetch that the server answers with 304.
#include "runner_fixture.hpp"

namespace {

using tarven::test::ManifestFetch;

// Before each test the server gets m.json, whose content is read from the source tree's valid
// manifest file.
class RunnerManifest : public tarven::test::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        server_.add_file("m.json", tarven::test::read_file(std::string(TARVEN_SOURCE_DIR) +
                                                           "/core/tests/manifest/data/valid_manifest.json"));
    }

    ManifestFetch fetch(const std::string& path, const std::string& etag) {
        return fetch_manifest(server_.https(path), etag);
    }
};

// The first, unconditional fetch parses the manifest and keeps its ETag as the header gave it,
// quotes included. The second sends that ETag, the server answers 304, and the run still finishes
// as done with no manifest and not_modified set to 1.
TEST_F(RunnerManifest, FetchesThenLearnsThatItsCopyIsCurrent) {
    const ManifestFetch first = fetch("/manifest/m.json", "");
    EXPECT_EQ(first.run.kind, TARVEN_STEP_DONE) << first.run.message;
    EXPECT_NE(first.manifest, nullptr);
    EXPECT_EQ(first.not_modified, 0);
    EXPECT_EQ(first.etag, "\"v1\"");

    const ManifestFetch again = fetch("/manifest/m.json", first.etag);
    EXPECT_EQ(again.run.kind, TARVEN_STEP_DONE) << again.run.message;
    EXPECT_EQ(again.manifest, nullptr);
    EXPECT_EQ(again.not_modified, 1);
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 2u);
    // An empty header() result means the first request sent no If-None-Match.
    EXPECT_EQ(requests[0].header("If-None-Match"), "");
    EXPECT_EQ(requests[1].header("If-None-Match"), "\"v1\"");
}

// The ETag must come from the final head on the /interim path ("v2"), not from the interim answer
// before it.
TEST_F(RunnerManifest, AnInterimAnswerIsNotTakenForTheHead) {
    const ManifestFetch fetched = fetch("/interim/m.json", "");
    EXPECT_EQ(fetched.run.kind, TARVEN_STEP_DONE) << fetched.run.message;
    EXPECT_NE(fetched.manifest, nullptr);
    EXPECT_EQ(fetched.etag, "\"v2\"");
}

}  // namespace
