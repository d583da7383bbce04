/*
 * Tests read_server_port against the rules of Java's Properties format and integer parsing.
 * Escapes and continuation lines are decoded and Unicode digits count. A value that is missing,
 * unparsable or out of range, such as 0 or 70000, falls back to 25565. The same table is sent,
 * hex-encoded, to a Java oracle program, so both sides must agree whenever a JDK is present.
 */
#include "serverfolder/server_port.hpp"

#include <gtest/gtest.h>

#include "serverfolder/agent_setup_error.hpp"
#include "support/hex_text.hpp"
#include "support/test_host.hpp"
#include "text/oracle_run.hpp"

namespace tarven::inst {
namespace {

struct PortCase {
    std::string file;
    std::string expected;  // the port, or '!' and the AgentSetupError message
};

const std::vector<PortCase>& port_cases() {
    static const std::vector<PortCase> cases = {
        {"server-port= +443 \n", "443"},
        {"server-port=\\u0664\\u0664\\u0663\n", "443"},  // Arabic-Indic digits
        {"server-port=\\uff18\\uff10\n", "80"},          // full-width digits
        {"server-port=0\n", "25565"},
        {"server-port=70000\n", "25565"},
        {"server-port=abc\n", "25565"},
        {"server-port=+\n", "25565"},
        {"server-port=-1\n", "25565"},
        {"server-port=\n", "25565"},
        {"server-port=2147483648\n", "25565"},
        {"server-port=+-5\n", "25565"},
        {"motd=A server\nmax-players=20\n", "25565"},
        {"# server-port=1\nserver-port  :  65535\n", "65535"},
        {"server-port 8\\\n   0\n", "80"},
        {"server-port=1\nserver-port=2\r\n", "2"},
        {"server-port=12\xE9\n", "25565"},  // one Latin-1 byte, not a digit
        {"motd=\\uZZZZ\nserver-port=1\n", "!Malformed \\uxxxx encoding."},
    };
    return cases;
}

// Puts the outcome in the form of the expected column: the port in decimal, or '!' followed by the
// error message. Success and failure can then be compared with one EXPECT_EQ.
std::string port_or_error(const Fs& fs, const std::string& folder) {
    try {
        return std::to_string(read_server_port(fs, folder));
    } catch (const AgentSetupError& error) {
        return std::string("!") + error.what();
    }
}

TEST(ServerPort, ReadsServerPortByJavaRules) {
    test::TestHost host;
    const Fs fs(host.context());
    for (std::size_t i = 0; i < port_cases().size(); ++i) {
        const std::string folder = "case" + std::to_string(i);
        host.dir.write(folder + "/server.properties", port_cases()[i].file);
        EXPECT_EQ(port_or_error(fs, host.path(folder)), port_cases()[i].expected) << port_cases()[i].file;
    }
    host.dir.write("none/readme.txt", "");
    EXPECT_EQ(read_server_port(fs, host.path("none")), 25565) << "no server.properties";
    // A directory named server.properties is treated as if no file were there.
    host.dir.write("folder/server.properties/x", "");
    EXPECT_EQ(read_server_port(fs, host.path("folder")), 25565) << "a folder named server.properties";
}

TEST(ServerPort, AgreesWithJava) {
    std::string input;
    // Each file goes to the oracle as one hex line, so newlines and backslashes inside it survive.
    // Its answers must come back one line per case, in the same order.
    for (const PortCase& c : port_cases()) input += test::hex_of(c.file) + "\n";
    const std::vector<std::string> java = test::java_program_lines(
        std::string(TARVEN_SOURCE_DIR) + "/core/tests/serverfolder/ServerPortOracle.java", input);
    // An empty answer is taken to mean there is no JDK, and the test is skipped rather than
    // failed.
    if (java.empty()) GTEST_SKIP() << "no JDK on this machine";
    ASSERT_EQ(java.size(), port_cases().size());
    for (std::size_t i = 0; i < java.size(); ++i) EXPECT_EQ(java[i], port_cases()[i].expected) << port_cases()[i].file;
}

}  // namespace
}  // namespace tarven::inst
