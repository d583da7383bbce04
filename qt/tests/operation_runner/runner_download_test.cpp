// Downloads driven by run_operation over real HTTPS, with the faults the
// exchange and the operation must handle between them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "qt/host/http_exchange.hpp"
#include "runner_fixture.hpp"

namespace {

using namespace std::chrono;
using tarven::host::OperationResult;
using tarven::host::run_operation;
using tarven::test::digest_by;
using tarven::test::random_content;
using tarven::test::read_file;

// Each test gets a fresh host, context and server from RunnerTest; this fixture adds a shorthand
// for running an operation and a check of what one download left on disk.
class RunnerDownload : public tarven::test::RunnerTest {
protected:
    // The default null passes no cancel flag to run_operation.
    OperationResult run(tarven_op* op, const std::atomic<bool>* cancel = nullptr) {
        return run_operation(*host_, op, cancel);
    }

    // Compares against expected.bin, which start_download rewrites for each download, so this must
    // follow the start_download of the same content. The last check requires that no ".part" file
    // is left beside the destination once the run has ended.
    void expect_installed(const std::string& content) {
        EXPECT_EQ(read_file(dest()), content);
        EXPECT_EQ(digest_by("sha256sum", dest()), digest_by("sha256sum", server_.folder() + "/expected.bin"));
        EXPECT_FALSE(tarven::test::file_exists(dest() + ".part"));
    }
};

TEST_F(RunnerDownload, FetchesVerifiesAndSendsOnlyTheStepsHeaders) {
    // 3 << 20 is 3 MiB. Each test uses its own seed, so no two tests share content.
    const std::string content = random_content(3 << 20, 1);
    server_.add_file("f.bin", content);
    tarven_op* op = start_download(server_.https("/files/f.bin"), content);
    const OperationResult result = run(op);
    // The operation is freed before the first ASSERT below, so a failed assertion cannot return
    // early and leak it.
    tarven_op_free(op);
    EXPECT_EQ(result.kind, TARVEN_STEP_DONE) << result.message;
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.message, "");
    expect_installed(content);

    // Exactly one request means the download neither retried nor resumed. The header names are
    // compared as an ordered, exact list, so any extra header fails the test.
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    std::vector<std::string> names;
    for (const auto& header : requests[0].headers) names.push_back(header.first);
    const std::vector<std::string> expected = {"Host", "User-Agent", "Accept", "Accept-Encoding",
                                               "Accept-Language"};
    EXPECT_EQ(names, expected);
    // "identity" asks the server for the body without any content encoding.
    EXPECT_EQ(requests[0].header("Accept-Encoding"), "identity");
}

TEST_F(RunnerDownload, ResumesWithRangeAfterTheBodyIsCut) {
    // 2 << 20 is 2 MiB.
    const std::string content = random_content(2 << 20, 2);
    server_.add_file("f.bin", content);
    tarven_op* op = start_download(server_.https("/cut/f.bin"), content);
    const OperationResult result = run(op);
    tarven_op_free(op);
    EXPECT_EQ(result.kind, TARVEN_STEP_DONE) << result.message;
    expect_installed(content);
    const auto requests = server_.requests();
    // The first request fetches from the start and the second must resume.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("Range"), "");
    const std::string range = requests[1].header("Range");
    ASSERT_TRUE(range.starts_with("bytes=")) << range;
    // substr(6) skips "bytes=", and stol stops at the '-'. For example, "bytes=1048576-" gives
    // 1048576, which is greater than 0.
    EXPECT_GT(std::stol(range.substr(6)), 0) << "the kept bytes are not fetched again";
}

TEST_F(RunnerDownload, WaitsOutRetryAfterAndFollowsRedirectsItself) {
    const std::string content = random_content(100000, 3);
    server_.add_file("f.bin", content);
    // The number in the path is the count of busy answers sent before the file is served.
    tarven_op* busy = start_download(server_.https("/busy/1/f.bin"), content);
    const auto start = steady_clock::now();
    const OperationResult waited = run(busy);
    tarven_op_free(busy);
    EXPECT_EQ(waited.kind, TARVEN_STEP_DONE) << waited.message;
    EXPECT_GE(steady_clock::now() - start, milliseconds(1000)) << "Retry-After: 1 honoured";
    expect_installed(content);

    // Removing the installed copy makes the redirect download install the file again. Otherwise
    // expect_installed could pass on the first copy alone.
    ASSERT_EQ(::unlink(dest().c_str()), 0);
    tarven_op* moved = start_download(server_.https("/redirect/f.bin"), content);
    const OperationResult followed = run(moved);
    tarven_op_free(moved);
    EXPECT_EQ(followed.kind, TARVEN_STEP_DONE) << followed.message;
    expect_installed(content);
    const auto requests = server_.requests();
    // Requests add up over both runs: two from the busy path (the busy answer, then the file) and
    // two from the redirect. That is why the redirect pair sits at indices 2 and 3.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2].path, "/redirect/f.bin");
    EXPECT_EQ(requests[3].path, "/files/f.bin");
}

TEST_F(RunnerDownload, AnEncodedBodyIsRefusedNotDecoded) {
    const std::string content = random_content(50000, 4);
    server_.add_file("f.bin", content);
    tarven_op* op = start_download(server_.https("/gzip/f.bin"), content);
    const OperationResult result = run(op);
    tarven_op_free(op);
    EXPECT_EQ(result.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(result.code, TARVEN_HTTP_FAIL_REFUSED) << result.message;
    // A refused body leaves nothing at the destination.
    EXPECT_FALSE(tarven::test::file_exists(dest()));
}

TEST_F(RunnerDownload, AnUntrustedCertificateFailsTheSecureConnection) {
    host_ = tarven::host::make_linux_host("");  // libcurl's own trust: not the test certificate
    const std::string content = random_content(1000, 5);
    server_.add_file("f.bin", content);
    // With max_attempts of 1 there is a single attempt. The server records no request because the
    // connection fails before any HTTP is sent.
    tarven_op* op = start_download(server_.https("/files/f.bin"), content, {.max_attempts = 1});
    const OperationResult result = run(op);
    tarven_op_free(op);
    EXPECT_EQ(result.code, TARVEN_HTTP_FAIL_TRANSPORT) << result.message;
    EXPECT_TRUE(server_.requests().empty());
}

// A listener on 127.0.0.2 that records whether anyone connected.
class Listener {
public:
    // The port field stays zero, so the kernel picks a free port, and getsockname reads it back.
    // The socket is non-blocking, so connected() can poll without hanging. The calls' results are
    // not checked here; the test asserts that the port is nonzero.
    Listener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(0x7f000002);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 4);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { ::close(socket_); }
    int port() const { return port_; }
    // Makes one non-blocking accept. A connection already queued is accepted, closed and reported;
    // otherwise accept returns -1 at once and the answer is false.
    bool connected() const {
        const int peer = ::accept(socket_, nullptr, nullptr);
        if (peer == -1) return false;
        ::close(peer);
        return true;
    }

private:
    int socket_ = -1;
    int port_ = 0;
};

TEST_F(RunnerDownload, PlainHttpReachesOnlyThisComputer) {
    const std::string content = random_content(70000, 6);
    server_.add_file("f.bin", content);

    // The exchange serves whatever URL it is given; the core's own https rule
    // is bypassed by swapping the address of an open step.
    tarven_op* allowed = start_download(server_.https("/files/f.bin"), content);
    // Takes the operation's first step, points it at the plain-http URL of the same server and
    // performs it directly, with no body and no cancel flag. run() then continues the operation
    // from the step after it. http_url must outlive the call because step.url only views it.
    tarven_step step = open_exchange(allowed);
    const std::string http_url = server_.http("/files/f.bin");
    step.url = {http_url.data(), http_url.size()};
    tarven::host::detail::perform_http_step(*host_, allowed, step, nullptr, 0, nullptr);
    const OperationResult done = run(allowed);
    tarven_op_free(allowed);
    EXPECT_EQ(done.kind, TARVEN_STEP_DONE) << done.message;
    expect_installed(content);
    // The single request is the plain-http one, so the rest of the run issued none.
    EXPECT_EQ(server_.requests().size(), 1u);

    Listener elsewhere;
    ASSERT_NE(elsewhere.port(), 0);
    tarven_op* refused =
        start_download(server_.https("/files/f.bin"), content, {.max_attempts = 1});
    step = open_exchange(refused);
    const std::string far_url = "http://127.0.0.2:" + std::to_string(elsewhere.port()) + "/f.bin";
    step.url = {far_url.data(), far_url.size()};
    tarven::host::detail::perform_http_step(*host_, refused, step, nullptr, 0, nullptr);
    const OperationResult failed = run(refused);
    tarven_op_free(refused);
    // The refusal surfaces as a transport failure whose message carries the exchange's own reason
    // text.
    EXPECT_EQ(failed.code, TARVEN_HTTP_FAIL_TRANSPORT);
    EXPECT_NE(failed.message.find(tarven::host::detail::refused_url_reason), std::string::npos)
        << failed.message;
    // Any connection attempt would still be queued on the listener's socket, so connected() would
    // see it.
    EXPECT_FALSE(elsewhere.connected()) << "nothing may be sent to a refused address";
}

TEST_F(RunnerDownload, ACancelDuringATransferEndsItQuickly) {
    const std::string content = random_content(4 << 20, 7);  // minutes at the drip's pace
    server_.add_file("f.bin", content);
    tarven_op* op = start_download(server_.https("/drip/f.bin"), content);
    std::atomic<bool> cancel{false};
    steady_clock::time_point set_at;
    // The thread sets the flag 400 ms into the transfer. set_at is written before the flag and
    // read only after join(), which orders the write before the read.
    std::thread canceller([&] {
        std::this_thread::sleep_for(milliseconds(400));
        set_at = steady_clock::now();
        cancel = true;
    });
    const OperationResult result = run(op, &cancel);
    const auto returned_at = steady_clock::now();
    canceller.join();
    tarven_op_free(op);
    EXPECT_EQ(result.code, TARVEN_HTTP_FAIL_CANCELLED) << result.message;
    // The whole file would take minutes at the drip's pace. Only a generous
    // bound is checked here; bench/host measures the latency itself.
    const auto latency = duration_cast<milliseconds>(returned_at - set_at).count();
    EXPECT_LT(latency, 30000) << "measured " << latency << " ms";
}

TEST_F(RunnerDownload, ACancelDuringAWaitDoesNotWaitItOut) {
    const std::string content = random_content(1000, 8);
    server_.add_file("f.bin", content);
    // 503 every time, and a base delay that makes the first wait 40 s.
    tarven_op* op = start_download(server_.https("/busy/9/f.bin"), content, {.retry_delay_ms = 20000});
    std::atomic<bool> cancel{false};
    std::thread canceller([&] {
        std::this_thread::sleep_for(milliseconds(300));
        cancel = true;
    });
    const auto start = steady_clock::now();
    const OperationResult result = run(op, &cancel);
    canceller.join();
    tarven_op_free(op);
    EXPECT_EQ(result.code, TARVEN_HTTP_FAIL_CANCELLED) << result.message;
    // Elapsed time is measured from the start of the run, so the bound covers the 300 ms before
    // the cancel plus the time taken to react to it.
    EXPECT_LT(steady_clock::now() - start, seconds(30)) << "the wait itself was 40 s";
}

TEST_F(RunnerDownload, AnOpenExchangeMakesTheRunnerFailAsInternal) {
    tarven_op* op = start_download(server_.https("/files/none"), "x");
    // The returned step is discarded, so the HTTP exchange the operation handed out is never
    // performed or ended before run_operation is called.
    open_exchange(op);
    const OperationResult result = run(op);
    tarven_op_free(op);
    EXPECT_EQ(result.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(result.code, 9);
    EXPECT_EQ(result.message,
              "internal: an HTTP exchange is open; finish it with tarven_op_http_end first");
}

TEST_F(RunnerDownload, MethodsAndBodiesReachTheServerAsGiven) {
    // POST with an empty body still sends "Content-Length: 0". PUT sends its one byte. GET leaves
    // out the body it is given and sends no Content-Length, which header() reports as "".
    const struct {
        const char* method;
        std::string body;
        long sent;
        const char* content_length;
    } cases[] = {{"POST", "", 0, "0"}, {"PUT", "x", 1, "1"}, {"GET", "ignored", 0, ""}};
    const std::string url = server_.https("/echo");
    for (const auto& c : cases) {
        // The operation's own URL and file are never fetched, because each step is redirected to
        // /echo. The operations are freed without being run, so the server sees only these three
        // requests.
        tarven_op* op = start_download(server_.https("/files/none"), "xy");
        tarven_step step = open_exchange(op);
        step.url = {url.data(), url.size()};
        // strlen gives the view its length.
        step.method = {c.method, std::strlen(c.method)};
        tarven::host::detail::perform_http_step(*host_, op, step, c.body.data(), c.body.size(),
                                                nullptr);
        tarven_op_free(op);
    }
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 3u);
    // The server records requests in arrival order, so index i pairs with case i.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i].method, cases[i].method);
        EXPECT_EQ(requests[i].body_length, cases[i].sent) << cases[i].method;
        EXPECT_EQ(requests[i].header("Content-Length"), cases[i].content_length) << cases[i].method;
    }
}

}  // namespace
