// The Python test server (test_server.py) in a child process, with its own
// folder, certificate and request log. Starting one sets NO_PROXY and clears
// the proxy variables, so that libcurl never sends this loopback traffic
// through a proxy of the environment.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace tarven::test {

struct LoggedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    long body_length = 0;
    // The value of the first header of that name (compared ignoring case).
    std::string header(std::string_view name) const;
};

class TestServer {
public:
    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    bool started() const { return https_port_ != 0; }
    // "https://127.0.0.1:<port>" + path.
    std::string https(std::string_view path) const;
    // "http://127.0.0.1:<port>" + path.
    std::string http(std::string_view path) const;
    // The server's certificate, the only one the tests trust.
    std::string certificate() const { return folder_ + "/cert.pem"; }
    // Puts a file below files/ (making its subfolders) and returns its path.
    std::string add_file(std::string_view name, std::string_view content) const;
    // The path of the served file `name` below files/, as add_file makes it.
    std::string file(std::string_view name) const;
    // Every later request for exactly `path` waits `milliseconds` first.
    void set_delay(std::string_view path, int milliseconds) const;
    const std::string& folder() const { return folder_; }
    // Every request so far, in order.
    std::vector<LoggedRequest> requests() const;
    // How many requests so far had exactly this path (e.g. "/files/a.jar").
    int requestsFor(std::string_view path) const;

private:
    std::string folder_;
    pid_t pid_ = -1;
    int https_port_ = 0;
    int http_port_ = 0;
};

}  // namespace tarven::test
