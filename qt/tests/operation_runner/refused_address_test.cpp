// The refused server address in every form a connection reaches it by, and
// names that lead there: in a network and mount namespace of its own, a child
// process gives the loopback device the refused address (and its NAT64 form),
// listens on it, and maps names to it in an /etc/hosts of its own; the
// exchange must refuse each name with the URL policy's sentence, and the
// listeners must see no connection.
#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <linux/ipv6.h>

#include "qt/host/http_exchange.hpp"
#include "qt/host/linux_host.hpp"
#include "qt/host/operation_runner.hpp"
#include "qt/host/refused_address.hpp"
#include "qt/host/url_policy.hpp"
#include "scripted_operation.hpp"

namespace tarven::test {
namespace {

using host::detail::is_refused_address;
using host::detail::is_url_allowed;
using host::detail::refused_url_reason;

sockaddr_storage socket_address(const char* ip, std::uint16_t port, socklen_t& length) {
    sockaddr_storage storage{};
    sockaddr_in ipv4{};
    sockaddr_in6 ipv6{};
    if (::inet_pton(AF_INET, ip, &ipv4.sin_addr) == 1) {
        ipv4.sin_family = AF_INET;
        ipv4.sin_port = htons(port);
        std::memcpy(&storage, &ipv4, sizeof ipv4);
        length = sizeof ipv4;
    } else if (::inet_pton(AF_INET6, ip, &ipv6.sin6_addr) == 1) {
        ipv6.sin6_family = AF_INET6;
        ipv6.sin6_port = htons(port);
        std::memcpy(&storage, &ipv6, sizeof ipv6);
        length = sizeof ipv6;
    } else {
        ADD_FAILURE() << "not an address: " << ip;
        length = 0;
    }
    return storage;
}

TEST(RefusedAddress, EveryFormThatReachesIt) {
    const struct {
        const char* ip;
        bool refused;
    } cases[] = {
        {"203.0.113.177", true},
        {"::ffff:203.0.113.177", true},
        {"::ffff:cb00:71b1", true},
        {"64:ff9b::203.0.113.177", true},
        {"64:ff9b::cb00:71b1", true},
        // Neighbours, and forms that no route turns into the IPv4 address.
        {"203.0.113.178", false},
        {"177.113.0.203", false},
        {"::203.0.113.177", false},
        {"::ffff:203.0.113.178", false},
        {"64:ff9b::203.0.113.178", false},
        {"64:ff9b:1::203.0.113.177", false},
        {"64:ff9a::203.0.113.177", false},
        {"::ffff:0:203.0.113.177", false},
        {"127.0.0.1", false},
        {"::1", false},
    };
    for (const auto& c : cases) {
        socklen_t length = 0;
        const sockaddr_storage address = socket_address(c.ip, 443, length);
        EXPECT_EQ(is_refused_address(reinterpret_cast<const sockaddr*>(&address), length), c.refused) << c.ip;
        // A length too short for the family reads nothing.
        EXPECT_FALSE(is_refused_address(reinterpret_cast<const sockaddr*>(&address), length - 1)) << c.ip;
        // The URL policy refuses the same literals.
        const bool bracketed = std::strchr(c.ip, ':') != nullptr;
        const std::string url = std::string("https://") + (bracketed ? "[" : "") + c.ip + (bracketed ? "]" : "") + "/m.json";
        EXPECT_EQ(is_url_allowed(url), !c.refused) << url;
    }
    sockaddr_storage other{};
    other.ss_family = AF_UNIX;
    EXPECT_FALSE(is_refused_address(reinterpret_cast<const sockaddr*>(&other), sizeof other));
    EXPECT_FALSE(is_refused_address(nullptr, 0));
}

// What the child saw for one name.
struct NameOutcome {
    std::string name;
    int result = -1;       // the transfer result the operation got; -1: none
    std::string reason;
    int accepted = -1;     // connections the listener saw meanwhile
    int oracle = -1;       // connections it saw from a plain connect to the name
};

constexpr const char* refused_ipv4_text = "203.0.113.177";
constexpr const char* refused_nat64_text = "64:ff9b::cb00:71b1";

// Brings up the loopback device and gives it `ipv4` (a /32) and `ipv6` (a /128).
bool set_up_loopback(const char* ipv4, const char* ipv6) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    ok = ok && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    // An alias label adds the address beside 127.0.0.1.
    ifreq alias{};
    std::strncpy(alias.ifr_name, "lo:1", IFNAMSIZ - 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, ipv4, &address.sin_addr);
    std::memcpy(&alias.ifr_addr, &address, sizeof address);
    ok = ok && ::ioctl(fd, SIOCSIFADDR, &alias) == 0;
    ::inet_pton(AF_INET, "255.255.255.255", &address.sin_addr);
    std::memcpy(&alias.ifr_netmask, &address, sizeof address);
    ok = ok && ::ioctl(fd, SIOCSIFNETMASK, &alias) == 0;
    const int index = static_cast<int>(::if_nametoindex("lo"));
    ::close(fd);
    const int fd6 = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd6 < 0) return false;
    in6_ifreq request6{};
    ::inet_pton(AF_INET6, ipv6, &request6.ifr6_addr);
    request6.ifr6_prefixlen = 128;
    request6.ifr6_ifindex = index;
    ok = ok && ::ioctl(fd6, SIOCSIFADDR, &request6) == 0;
    ::close(fd6);
    return ok;
}

bool write_text(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// Enters new network and mount namespaces (and a user namespace when not
// root), with an /etc/hosts of `hosts_path` seen only here.
bool enter_namespaces(const std::string& hosts_path) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const int flags = CLONE_NEWNET | CLONE_NEWNS | (uid == 0 ? 0 : CLONE_NEWUSER);
    if (::unshare(flags) != 0) return false;
    if (uid != 0 && !(write_text("/proc/self/setgroups", "deny") &&
                      write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") &&
                      write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n")))
        return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(hosts_path.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) == 0;
}

// Binds `fd` to `address`. A new IPv6 address stays tentative for a moment
// even on the loopback device, and cannot be bound until the kernel has
// made it usable; the deadline only bounds a hang.
bool bind_when_usable(int fd, const sockaddr_storage& address, socklen_t length) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return true;
        if (errno != EADDRNOTAVAIL || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A non-blocking listener on `ip`, port chosen by the kernel; -1 on failure.
int listen_on(const char* ip, std::uint16_t& port) {
    socklen_t length = 0;
    sockaddr_storage address = socket_address(ip, 0, length);
    const int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int one = 1;
    if (address.ss_family == AF_INET6) ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
    if (!bind_when_usable(fd, address, length) || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.ss_family == AF_INET ? reinterpret_cast<sockaddr_in&>(address).sin_port
                                              : reinterpret_cast<sockaddr_in6&>(address).sin6_port);
    return fd;
}

// Accepts whatever connections wait, and counts them.
int accept_waiting(int listener) {
    int count = 0;
    for (;;) {
        const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) return count;
        ::close(peer);
        ++count;
    }
}

// A plain connection to `name`:`port`, resolved as any program would.
bool connect_by_name(const std::string& name, std::uint16_t port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool connected = false;
    for (const addrinfo* at = found; at != nullptr && !connected; at = at->ai_next) {
        const int fd = ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
        if (fd < 0) continue;
        connected = ::connect(fd, at->ai_addr, at->ai_addrlen) == 0;
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return connected;
}

// Hands the report to the parent and ends the child.
[[noreturn]] void finish(int out, const std::ostringstream& report, int code) {
    const std::string text = report.str();
    if (::write(out, text.data(), text.size()) != static_cast<ssize_t>(text.size())) code = 3;
    ::_exit(code);
}

// The child's part: set up the namespaces, try each name through the
// runner, and write one line per name to `out`. Never returns.
[[noreturn]] void try_names_in_namespace(int out, const std::string& hosts_path) {
    std::ostringstream report;
    if (!enter_namespaces(hosts_path)) {
        report << "setup namespaces " << std::strerror(errno) << "\n";
        finish(out, report, 2);
    }
    if (!set_up_loopback(refused_ipv4_text, refused_nat64_text)) {
        report << "setup loopback " << std::strerror(errno) << "\n";
        finish(out, report, 2);
    }
    std::uint16_t ipv4_port = 0;
    std::uint16_t nat64_port = 0;
    const int ipv4_listener = listen_on(refused_ipv4_text, ipv4_port);
    const int nat64_listener = listen_on(refused_nat64_text, nat64_port);
    if (ipv4_listener < 0 || nat64_listener < 0) {
        report << "setup listeners " << std::strerror(errno) << "\n";
        finish(out, report, 2);
    }
    const auto host = host::make_linux_host("");
    const struct {
        const char* name;
        int listener;
        std::uint16_t port;
    } names[] = {
        {"retired.test", ipv4_listener, ipv4_port},
        {"mapped.test", ipv4_listener, ipv4_port},
        {"nat64.test", nat64_listener, nat64_port},
    };
    for (const auto& n : names) {
        const std::string url = "https://" + std::string(n.name) + ":" + std::to_string(n.port) + "/m.json";
        ScriptedOperation* op = nullptr;
        // The total limit only bounds a hang; a connection that was made is
        // waiting in the listener's queue by the time the exchange ends.
        tarven_op* handle = ScriptedOperation::make_handle({http_step(url, 0, 3000)}, &op);
        host::run_operation(*host, handle, nullptr);
        NameOutcome outcome;
        if (!op->ends.empty()) {
            outcome.result = op->ends.front().result;
            outcome.reason = op->ends.front().reason;
        }
        tarven_op_free(handle);
        outcome.accepted = accept_waiting(n.listener);
        outcome.oracle = connect_by_name(n.name, n.port) ? accept_waiting(n.listener) : 0;
        report << n.name << "\t" << outcome.result << "\t" << outcome.accepted << "\t" << outcome.oracle << "\t"
               << outcome.reason << "\n";
    }
    finish(out, report, 0);
}

std::vector<NameOutcome> parse_report(const std::string& text) {
    std::vector<NameOutcome> outcomes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        NameOutcome outcome;
        std::string result, accepted, oracle;
        if (!std::getline(fields, outcome.name, '\t') || !std::getline(fields, result, '\t') ||
            !std::getline(fields, accepted, '\t') || !std::getline(fields, oracle, '\t'))
            continue;
        std::getline(fields, outcome.reason);
        outcome.result = std::stoi(result);
        outcome.accepted = std::stoi(accepted);
        outcome.oracle = std::stoi(oracle);
        outcomes.push_back(outcome);
    }
    return outcomes;
}

TEST(RefusedAddress, ANameThatLeadsThereIsNeverConnected) {
    char folder_template[] = "/tmp/tarven-refused-XXXXXX";
    ASSERT_NE(::mkdtemp(folder_template), nullptr);
    const std::string hosts_path = std::string(folder_template) + "/hosts";
    ASSERT_TRUE(write_text(hosts_path.c_str(),
                           "127.0.0.1 localhost\n"
                           "::1 localhost\n" +
                               std::string(refused_ipv4_text) + " retired.test\n" +
                               "::ffff:" + refused_ipv4_text + " mapped.test\n" +
                               refused_nat64_text + " nat64.test\n"));
    int pipe_fds[2];
    ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe_fds[0]);
        try_names_in_namespace(pipe_fds[1], hosts_path);
    }
    ::close(pipe_fds[1]);
    std::string report;
    char piece[4096];
    for (ssize_t got; (got = ::read(pipe_fds[0], piece, sizeof piece)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        report.append(piece, static_cast<std::size_t>(got));
    }
    ::close(pipe_fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::unlink(hosts_path.c_str());
    ::rmdir(folder_template);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child said: " << report;

    const std::vector<NameOutcome> outcomes = parse_report(report);
    ASSERT_EQ(outcomes.size(), 3u) << report;
    for (const NameOutcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        EXPECT_EQ(outcome.oracle, 1) << "the name must lead to the listener for this test to mean anything";
        EXPECT_EQ(outcome.accepted, 0) << "a connection was made to the refused address";
        EXPECT_EQ(outcome.result, TARVEN_TRANSFER_REFUSED);
        EXPECT_EQ(outcome.reason, refused_url_reason);
    }
}

}  // namespace
}  // namespace tarven::test
