/*
 * Checks verify_download against a release record built from the package file itself. A matching
 * record passes, and the digest still passes in upper case with a trailing blank. A wrong size is
 * reported with both byte counts, and a wrong digest has its own sentence. A folder given in place
 * of the file raises IoError, not a package error.
 */
#include "agentpackage/download_check.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "agentpackage/agent_package_error.hpp"
#include "package_fixture.hpp"
#include "support/test_host.hpp"

namespace tarven::inst::agentpackage {
namespace {

// An empty string means the check passed; any exception other than AgentPackageError goes on and
// fails the test.
std::string failure_of(const Fs& fs, const std::string& package, const AgentRelease& release) {
    try {
        verify_download(fs, package, release);
        return "";
    } catch (const AgentPackageError& error) {
        return error.what();
    }
}

TEST(DownloadCheck, SizeThenDigestAgainstTheAgentBlock) {
    test::TestHost host;
    const std::string package = host.dir.write("pkg.zip", std::string(1000, 'p'));
    const AgentRelease good = agenttest::release_of(package, "1.0.0");
    const Fs fs(host.context());
    EXPECT_EQ(failure_of(fs, package, good), "");

    AgentRelease shouted = good;
    for (char& c : shouted.sha256) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    shouted.sha256 += " ";
    EXPECT_EQ(failure_of(fs, package, shouted), "") << "upper case with a trailing blank";

    AgentRelease short_size = good;
    // The package is 1000 bytes, one more than the record says.
    short_size.file_size = 999;
    EXPECT_EQ(failure_of(fs, package, short_size), "the download is 1000 bytes, but the manifest says 999");

    AgentRelease other_digest = good;
    // Changing one character while staying a hex digit alters only the digest value.
    other_digest.sha256[10] = other_digest.sha256[10] == '0' ? '1' : '0';
    EXPECT_EQ(failure_of(fs, package, other_digest), "the download's SHA-256 does not match the manifest");

    std::filesystem::create_directories(host.path("folder.zip"));
    try {
        verify_download(fs, host.path("folder.zip"), good);
        FAIL() << "a folder passed";
    } catch (const IoError& error) {
        // Kind 1 with the path in the message is what a folder given as the package produces.
        EXPECT_EQ(error.kind(), 1);
        EXPECT_EQ(std::string(error.what()), "Not a regular file: " + host.path("folder.zip"));
    }
}

}  // namespace
}  // namespace tarven::inst::agentpackage
