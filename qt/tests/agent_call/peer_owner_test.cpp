// Finding who owns the socket at the other end of a connection on this
// computer: the kernel's table lines read back, and real listeners of this
// user and of another one (uid 65534) over IPv4, IPv6 and a dual-stack
// socket, and of another one seen from a sandbox that hides them.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "qt/host/peer_check.hpp"
#include "qt/host/tcp_socket_table.hpp"
#include "core/tests/support/user_namespace.hpp"

namespace tarven::test {
namespace {

using host::detail::socket_owner_in_table;
using host::detail::table_endpoint;

// The uid that these tests give to another user's listener.
constexpr uid_t nobody = 65534;

// The storage starts zeroed, and the port is stored in network order. If inet_pton rejects `ip`,
// the address stays all zero.
sockaddr_storage ipv4_address(const char* ip, std::uint16_t port) {
    sockaddr_storage storage{};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, ip, &address.sin_addr);
    std::memcpy(&storage, &address, sizeof address);
    return storage;
}

sockaddr_storage ipv6_address(const char* ip, std::uint16_t port) {
    sockaddr_storage storage{};
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(port);
    ::inet_pton(AF_INET6, ip, &address.sin6_addr);
    std::memcpy(&storage, &address, sizeof address);
    return storage;
}

TEST(SocketTable, EndpointsAsTheKernelWritesThem) {
    // The kernel prints each 32-bit word as a number; this machine is little-endian.
    ASSERT_EQ(htonl(1), 0x01000000u) << "the expected texts below are those of a little-endian machine";
    const auto v4 = table_endpoint(ipv4_address("127.0.0.1", 8931));
    EXPECT_EQ(v4.in_tcp, "0100007F:22E3");
    // In the tcp6 table, the same endpoint appears as an IPv4-mapped address written as four
    // words.
    EXPECT_EQ(v4.in_tcp6, "0000000000000000FFFF00000100007F:22E3");
    // A mapped IPv6 address yields the same two texts as plain IPv4, so a connection to a
    // dual-stack socket can be found in either table.
    const auto mapped = table_endpoint(ipv6_address("::ffff:127.0.0.1", 8931));
    EXPECT_EQ(mapped.in_tcp, v4.in_tcp);
    EXPECT_EQ(mapped.in_tcp6, v4.in_tcp6);
    const auto v6 = table_endpoint(ipv6_address("::1", 80));
    // A pure IPv6 address has no tcp form.
    EXPECT_EQ(v6.in_tcp, "");
    EXPECT_EQ(v6.in_tcp6, "00000000000000000000000001000000:0050");
    // A socket that is not IP gets no table text.
    sockaddr_storage unix_socket{};
    unix_socket.ss_family = AF_UNIX;
    EXPECT_EQ(table_endpoint(unix_socket).in_tcp6, "");
}

TEST(SocketTable, OwnerOfTheExactLine) {
    const std::string table =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:22E3 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 71 1 0 100 0 0 10 0\n"
        "   1: 0100007F:22E3 0100007F:A1B2 06 00000000:00000000 03:00001770 00000000     0        0 0 3 0\n"
        "   2: 0100007F:A1B2 0100007F:22E3 01 00000000:00000000 00:00000000 00000000     0        0 90 1 0\n"
        "   3: 0100007F:22E3 0100007F:A1B2 01 00000000:00000000 00:00000000 00000000 65534        0 91 1 0\n"
        "   4: 0100007F:22E3 0100007F:C3D4 0C 00000000:00000000 02:00000064 00000000  1000        0 0\n"
        "   5: 0100007F:22E3 0100007F:E5F6 01 00000000:00000000 00:00000000 00000000  x12        0 93\n";
    const struct {
        const char* local;
        const char* remote;
        std::optional<std::uint32_t> owner;
    } cases[] = {
        // The TIME_WAIT line before it shows uid 0 and stands for no socket.
        {"0100007F:22E3", "0100007F:A1B2", 65534},
        {"0100007F:A1B2", "0100007F:22E3", 0},
        // A connection still waiting to be accepted shows the listener's owner.
        {"0100007F:22E3", "0100007F:C3D4", 1000},
        {"0100007F:22E3", "00000000:0000", 1000},
        {"0100007F:22E3", "0100007F:E5F6", std::nullopt},
        {"0100007F:22E3", "0100007F:0001", std::nullopt},
        {"0100007F:22E", "0100007F:A1B2", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(socket_owner_in_table(table, c.local, c.remote), c.owner) << c.local << " " << c.remote;
    }
    // An empty table yields no owner.
    EXPECT_EQ(socket_owner_in_table("", "0100007F:22E3", "0100007F:A1B2"), std::nullopt);
    EXPECT_EQ(socket_owner_in_table(table.substr(0, table.find("   3:")), "0100007F:22E3", "0100007F:A1B2"),
              std::nullopt);
}

// A listening socket made by a child process, as this user or as `owner`.
class Listener {
public:
    // The child drops to `owner` if given, binds port 0, listens with a backlog of 4, sends the
    // port through the pipe, then pauses until the destructor kills it. If any step fails the
    // child exits, and port() stays 0.
    Listener(int family, const char* ip, bool dual_stack, std::optional<uid_t> owner) {
        int pipe_fds[2];
        if (::pipe(pipe_fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipe_fds[0]);
            if (owner && (::setresgid(*owner, *owner, *owner) != 0 || ::setresuid(*owner, *owner, *owner) != 0))
                ::_exit(1);
            const int fd = ::socket(family, SOCK_STREAM, 0);
            if (family == AF_INET6) {
                // With dual_stack, IPV6_V6ONLY is cleared so that a socket bound to "::" also
                // accepts IPv4 clients.
                const int v6_only = dual_stack ? 0 : 1;
                ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &v6_only, sizeof v6_only);
            }
            sockaddr_storage address = family == AF_INET ? ipv4_address(ip, 0) : ipv6_address(ip, 0);
            socklen_t length = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
            if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 4) != 0 ||
                ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
                ::_exit(1);
            std::uint16_t port = family == AF_INET ? reinterpret_cast<sockaddr_in&>(address).sin_port
                                                   : reinterpret_cast<sockaddr_in6&>(address).sin6_port;
            port = ntohs(port);
            if (::write(pipe_fds[1], &port, sizeof port) != sizeof port) ::_exit(1);
            // pause keeps the listening socket open until SIGKILL arrives.
            for (;;) ::pause();
        }
        ::close(pipe_fds[1]);
        // The parent closed its write end first. A child that exits without writing therefore
        // gives end of file here instead of a read that never returns.
        if (pid_ > 0 && ::read(pipe_fds[0], &port_, sizeof port_) != sizeof port_) port_ = 0;
        ::close(pipe_fds[0]);
    }
    ~Listener() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    std::uint16_t port() const { return port_; }

private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};

// A client socket connected to `ip`:`port`; -1 when the connection failed.
int connected(int family, const char* ip, std::uint16_t port) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is given in host order; ipv4_address and ipv6_address convert it.
    sockaddr_storage address = family == AF_INET ? ipv4_address(ip, port) : ipv6_address(ip, port);
    const socklen_t length = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(PeerSocketOwner, RealListenersOfThisUserAndOfAnother) {
    ASSERT_EQ(::geteuid(), 0u) << "a listener of another user needs root to start";
    const struct {
        const char* what;
        int listen_family;
        const char* listen_ip;
        bool dual_stack;
        int connect_family;
        const char* connect_ip;
    } cases[] = {
        {"IPv4", AF_INET, "127.0.0.1", false, AF_INET, "127.0.0.1"},
        {"IPv6", AF_INET6, "::1", false, AF_INET6, "::1"},
        {"dual-stack, reached over IPv4", AF_INET6, "::", true, AF_INET, "127.0.0.1"},
    };
    for (const auto& c : cases) {
        // Each case runs once with a listener of this user and once with a listener of uid 65534.
        // The expected owner is the listener's uid, and this user's when `owner` is empty.
        for (const std::optional<uid_t> owner : {std::optional<uid_t>(), std::optional<uid_t>(nobody)}) {
            SCOPED_TRACE(std::string(c.what) + (owner ? " as uid 65534" : " as this user"));
            const Listener listener(c.listen_family, c.listen_ip, c.dual_stack, owner);
            ASSERT_NE(listener.port(), 0);
            // The listener never accepts. The client's peer is therefore a connection still
            // waiting in the backlog, which shows the listener's owner.
            const int fd = connected(c.connect_family, c.connect_ip, listener.port());
            ASSERT_GE(fd, 0);
            EXPECT_EQ(host::detail::peer_socket_owner(fd), owner.value_or(::geteuid()));
            ::close(fd);
        }
    }
}

TEST(PeerSocketOwner, TrustedOwners) {
    using host::detail::is_trusted_owner;
    const uid_t self = ::geteuid();
    // This user and root are trusted even with an empty list; any other uid is trusted only when
    // it is listed.
    EXPECT_TRUE(is_trusted_owner(self, {}));
    EXPECT_TRUE(is_trusted_owner(0, {}));
    EXPECT_FALSE(is_trusted_owner(4242, {}));
    EXPECT_TRUE(is_trusted_owner(4242, {4242}));
    EXPECT_FALSE(is_trusted_owner(4243, {4242}));
}

TEST(PeerSocketOwner, AnOwnerASandboxHidesIsNeverTrusted) {
    // Inside a namespace that maps only this user, another user's listener
    // and a folder of a third account both show the overflow uid: equal
    // numbers, different people.
    constexpr uid_t other = 4242;
    constexpr uid_t overflow = 65534;
    // The outer run, as root, starts a listener as uid 4242 and runs this test again inside a user
    // namespace, passing the port in TARVEN_TEST_PORT. The test passes only if that inner run
    // exits with 0.
    if (!inside_own_user_namespace()) {
        ASSERT_EQ(::geteuid(), 0u) << "a listener of another user needs root to start";
        const Listener listener(AF_INET, "127.0.0.1", false, other);
        ASSERT_NE(listener.port(), 0);
        const auto run = run_again_in_own_user_namespace({{"TARVEN_TEST_PORT", std::to_string(listener.port())}});
        // The test is skipped where a user namespace cannot be made.
        if (!run.unavailable.empty()) GTEST_SKIP() << run.unavailable;
        ASSERT_EQ(run.exit_code, 0) << "the test failed in its namespace (see above)";
        return;
    }
    // Reached only inside the namespace, where the outer run set TARVEN_TEST_PORT.
    const int fd = connected(AF_INET, "127.0.0.1", static_cast<std::uint16_t>(std::atoi(std::getenv("TARVEN_TEST_PORT"))));
    ASSERT_GE(fd, 0);
    // The namespace maps only this user, so uid 4242 shows as the overflow uid.
    EXPECT_EQ(host::detail::peer_socket_owner(fd), overflow);
    ::close(fd);
    using host::detail::is_trusted_owner;
    // The overflow uid is never trusted, even when it is listed, while this user's own uid still
    // is.
    EXPECT_FALSE(is_trusted_owner(overflow, {}));
    EXPECT_FALSE(is_trusted_owner(overflow, {overflow}));
    EXPECT_TRUE(is_trusted_owner(::geteuid(), {overflow}));
}

}  // namespace
}  // namespace tarven::test
