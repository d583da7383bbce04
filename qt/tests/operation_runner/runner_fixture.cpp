/*
 * Supplies the shared helpers and the RunnerTest fixture for the operation-runner tests. The
 * fixture's host trusts only the test server's certificate, and a core context is built from that
 * host's services before each test and freed after it. start_download writes the expected content
 * to the server folder as expected.bin and hashes it with the sha256sum and sha512sum tools. It
 * then creates a download operation expecting that size and those digests. fetch_manifest runs a
 * manifest operation to its end and copies out its result, and open_exchange takes an operation's
 * next step.
 */
#include "runner_fixture.hpp"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace tarven::test {

// Runs `tool 'path'` and keeps the first whitespace-separated word of its output, at most 199
// characters, which is where these tools print the hex digest. It returns "" if the pipe cannot be
// opened or nothing is read.
std::string digest_by(const std::string& tool, const std::string& path) {
    FILE* pipe = ::popen((tool + " '" + path + "'").c_str(), "r");
    if (pipe == nullptr) return {};
    char hex[200] = {};
    const int fields = std::fscanf(pipe, "%199s", hex);
    ::pclose(pipe);
    return fields == 1 ? hex : "";
}

// The same size and seed always give the same bytes. Each byte is the low 8 bits of one 32-bit
// mt19937 output.
std::string random_content(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string content(size, '\0');
    for (char& c : content) c = static_cast<char>(random());
    return content;
}

// A file that cannot be opened yields an empty string, the same as an empty file.
std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// "Exists" here means openable for reading.
bool file_exists(const std::string& path) { return std::ifstream(path).good(); }

void RunnerTest::SetUp() {
    // A fatal failure here makes gtest skip the test body; TearDown still runs.
    ASSERT_TRUE(server_.started()) << "the Python test server did not start";
    host_ = host::make_linux_host(server_.certificate());
    tarven_error error;
    tarven_error_init(&error);
    ASSERT_EQ(tarven_context_new(host_->services(), &context_, &error), TARVEN_OK) << error.message;
}

void RunnerTest::TearDown() { tarven_context_free(context_); }

// A failure to create the operation is recorded and returns a ManifestFetch whose result fields
// keep their defaults.
ManifestFetch RunnerTest::fetch_manifest(const std::string& url, const std::string& etag) {
    tarven_manifest_fetch_params params{};
    // struct_size tells the core which version of the params struct it is given.
    params.struct_size = sizeof params;
    params.url = {url.data(), url.size()};
    params.etag = {etag.data(), etag.size()};
    tarven_op* op = nullptr;
    tarven_error error;
    tarven_error_init(&error);
    ManifestFetch fetched;
    if (tarven_op_manifest_fetch(context_, &params, &op, &error) != TARVEN_OK) {
        ADD_FAILURE() << error.message;
        return fetched;
    }
    fetched.run = host::run_operation(*host_, op, nullptr);
    // The result is read only after a finished run, matching the note on ManifestFetch.
    if (fetched.run.kind == TARVEN_STEP_DONE) {
        tarven_manifest* manifest = nullptr;
        // -1 stays in place if the call fails to set the flag, so an unset flag can be told apart
        // from 0 and 1.
        std::int32_t not_modified = -1;
        tarven_view tag{};
        EXPECT_EQ(tarven_op_manifest_result(op, &manifest, &not_modified, &tag, &error), TARVEN_OK)
            << error.message;
        fetched.manifest.reset(manifest);
        fetched.not_modified = not_modified;
        // A null view becomes "", since assigning from a null pointer is not allowed. The ETag is
        // copied into the struct before the operation is freed.
        fetched.etag.assign(tag.data == nullptr ? "" : tag.data, tag.length);
    }
    tarven_op_free(op);
    return fetched;
}

tarven_op* RunnerTest::start_download(const std::string& url, const std::string& content,
                                      const DownloadSettings& settings) {
    const std::string staged = server_.folder() + "/expected.bin";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the tools hash it.
    std::ofstream(staged, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    const std::string sha256 = digest_by("sha256sum", staged);
    const std::string sha512 = digest_by("sha512sum", staged);
    // Kept in a local so the view given in params stays valid during tarven_op_download.
    const std::string destination = dest();
    tarven_download_params params{};
    params.struct_size = sizeof params;
    params.url = {url.data(), url.size()};
    params.dest_path = {destination.data(), destination.size()};
    params.expected_size = static_cast<std::int64_t>(content.size());
    params.sha256_hex = {sha256.data(), sha256.size()};
    params.sha512_hex = {sha512.data(), sha512.size()};
    params.max_attempts = settings.max_attempts;
    params.retry_delay_ms = settings.retry_delay_ms;
    params.total_timeout_ms = settings.total_timeout_ms;
    tarven_op* op = nullptr;
    tarven_error error;
    tarven_error_init(&error);
    // On failure the EXPECT records it and the returned operation stays null.
    EXPECT_EQ(tarven_op_download(context_, &params, &op, &error), TARVEN_OK) << error.message;
    return op;
}

tarven_step RunnerTest::open_exchange(tarven_op* op) {
    tarven_step step{};
    // The step's size field has to be set before the core fills the step.
    step.struct_size = TARVEN_STEP_SIZE;
    tarven_error error;
    tarven_error_init(&error);
    EXPECT_EQ(tarven_op_next(op, &step, &error), TARVEN_OK) << error.message;
    EXPECT_EQ(step.kind, TARVEN_STEP_HTTP);
    return step;
}

}  // namespace tarven::test
