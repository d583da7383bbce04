/*
 * Compares a downloaded package with the manifest's agent block, size first and then SHA-256,
 * throwing AgentPackageError on a difference.
 */
#include "agentpackage/download_check.hpp"

#include <string>

#include "agentpackage/agent_package_error.hpp"
#include "text/trim.hpp"

namespace tarven::inst::agentpackage {

void verify_download(const Fs& fs, std::string_view package, const AgentRelease& release) {
    const std::uint64_t size = fs.regular_file_size(package);
    // A negative published size is refused outright. Testing it first also keeps the cast from
    // turning -1 into 18446744073709551615 and comparing against that.
    if (release.file_size < 0 || size != static_cast<std::uint64_t>(release.file_size)) {
        throw AgentPackageError("the download is " + std::to_string(size) + " bytes, but the manifest says " +
                                std::to_string(release.file_size));
    }
    // The file's digest is compared with the trimmed published one ignoring case, so " ABCD "
    // matches abcd. The message names neither digest.
    if (!java::equals_ignore_case(fs.sha256_of(package), java::trim(release.sha256))) {
        throw AgentPackageError("the download's SHA-256 does not match the manifest");
    }
}

}  // namespace tarven::inst::agentpackage
