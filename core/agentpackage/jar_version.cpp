/*
 * Reads the version an agent jar declares. It checks that the path is a regular file, opens it as
 * a zip and finds the manifest entry, by exact name or else by a case-insensitive match. It reads
 * at most kJarManifestMaxBytes of that entry and hands the bytes to
 * manifest_implementation_version. Any exception on that path gives no version.
 */
#include "agentpackage/jar_version.hpp"

#include "agentpackage/jar_manifest.hpp"
#include "fs/path.hpp"
#include "serverfolder/file_tests.hpp"
#include "text/trim.hpp"
#include "zip/zip_archive.hpp"

namespace tarven::inst::agentpackage {
namespace {

constexpr std::string_view kManifestEntry = "META-INF/MANIFEST.MF";

// The exact lookup comes first. The scan then takes the first entry whose name matches ignoring
// case, such as meta-inf/manifest.mf; the size test passes over names of another length before the
// case-insensitive comparison.
const ZipEntry* find_manifest(const ZipArchive& archive) {
    if (const ZipEntry* exact = archive.find(kManifestEntry)) return exact;
    for (const ZipEntry& entry : archive.entries()) {
        if (entry.name.size() == kManifestEntry.size() && java::equals_ignore_case(entry.name, kManifestEntry)) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> jar_implementation_version(const Fs& fs, std::string_view jar) noexcept {
    try {
        if (!is_regular_file(fs, jar)) return std::nullopt;
        const ZipArchive archive(fs, jar);
        const ZipEntry* manifest = find_manifest(archive);
        if (manifest == nullptr) return std::nullopt;
        return manifest_implementation_version(archive.read_all(*manifest, kJarManifestMaxBytes));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// path_join runs outside jar_implementation_version's own guard, so anything it throws is caught
// here to keep the noexcept promise.
std::optional<std::string> installed_version(const Fs& fs, std::string_view server_folder) noexcept {
    try {
        return jar_implementation_version(fs, path_join(server_folder, "tarven-agent.jar"));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tarven::inst::agentpackage
