/*
 * Takes the agent jar and README out of a package zip. Every entry name is checked first, so one
 * unsafe name refuses the whole archive before any file is created. Then each wanted entry is
 * found by its version-based name and streamed into a freshly created destination. unpack and
 * unpack_jar differ only in whether the README is copied, and each opens the archive once for both
 * the checks and the copies.
 */
#include "agentpackage/package_entries.hpp"

#include "agentpackage/agent_package_error.hpp"
#include "agentpackage/part_files.hpp"

namespace tarven::inst::agentpackage {
namespace {

void refuse_unsafe_names(const ZipArchive& archive) {
    for (const ZipEntry& entry : archive.entries()) {
        if (!is_safe_entry_name(entry.name)) {
            throw AgentPackageError("the archive has an unsafe entry name, so it was refused");
        }
    }
}

}  // namespace

// Splits the name at each '/' and rejects any segment equal to "..". For example "a/../b" has the
// segments a, .. and b and is refused, while "a/..b" and "a//b" (which has an empty segment) pass.
bool is_safe_entry_name(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // Backslash and ':' are refused anywhere in the name, which rules out Windows separators and
    // drive prefixes such as C:.
    if (name.find_first_of("\\:") != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        const std::string_view segment =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// release.latest goes in as is, so a version of 1.2 gives tarven-agent-1.2/tarven-agent-1.2.jar.
std::string jar_entry_name(const AgentRelease& release) {
    return "tarven-agent-" + release.latest + "/tarven-agent-" + release.latest + ".jar";
}

std::string readme_entry_name(const AgentRelease& release) {
    return "tarven-agent-" + release.latest + "/README.md";
}

void copy_entry(const Fs& fs, const ZipArchive& archive, std::string_view name, std::string_view destination) {
    const ZipEntry* entry = archive.find(name);
    // The lookup with a trailing '/' finds a folder entry of that name, and the next test turns it
    // into the same "has no" error as a missing entry.
    if (entry == nullptr) entry = archive.find(std::string(name) + "/");
    if (entry == nullptr || entry->name.ends_with('/')) {
        throw AgentPackageError("the archive has no " + std::string(name));
    }
    // open_fresh_output removes any file already at destination, so the entry replaces it rather
    // than being written into it.
    OutputFile out = open_fresh_output(fs, destination);
    archive.read(*entry, [&](const char* bytes, std::size_t count) { out.write(std::string_view(bytes, count)); },
                 kPackageEntryMaxBytes);
    out.flush();
    out.close();
}

void unpack(const Fs& fs, std::string_view package, const AgentRelease& release, std::string_view jar_destination,
            std::string_view readme_destination) {
    const ZipArchive archive(fs, package);
    refuse_unsafe_names(archive);
    copy_entry(fs, archive, jar_entry_name(release), jar_destination);
    copy_entry(fs, archive, readme_entry_name(release), readme_destination);
}

void unpack_jar(const Fs& fs, std::string_view package, const AgentRelease& release,
                std::string_view jar_destination) {
    const ZipArchive archive(fs, package);
    refuse_unsafe_names(archive);
    copy_entry(fs, archive, jar_entry_name(release), jar_destination);
}

}  // namespace tarven::inst::agentpackage
