/*
 * Reads the essential pack, launcher and tamsel blocks through the accessors. Each member is read
 * in the order written, and the first ManifestError thrown leaves the function uncaught. Required
 * texts must not be blank, digests must be 64 hex digits as written, and sizes are non-negative
 * 64-bit numbers. The launcher also reads an optional "native" object into one build per known
 * platform.
 */
#include "manifest/essential_blocks.hpp"

#include <array>
#include <string>
#include <string_view>

#include "manifest/accessors.hpp"
#include "manifest/errors.hpp"
#include "manifest/json_kinds.hpp"
#include "manifest/text_rules.hpp"

namespace tarven::manifest_detail {
namespace {

// Every member name in this build's messages carries the platform, for example
// "launcher.native.linux.sha256".
NativeBuild read_native_build(const JsonValue& build, std::string_view platform) {
    const std::string prefix = "launcher.native." + std::string(platform) + ".";
    NativeBuild native;
    native.platform = std::string(platform);
    native.download_url = require_text(build, prefix + "download_url");
    native.file_name = require_text(build, prefix + "file_name");
    native.file_size = require_size(build, prefix + "file_size");
    native.sha256 = require_sha256(build, prefix + "sha256");
    native.min_os = optional_text(build, prefix + "min_os");
    native.arch = optional_text(build, prefix + "arch");
    return native;
}

std::vector<NativeBuild> read_native_builds(const JsonValue& launcher) {
    const JsonValue* native = json_object_get(launcher, "native");
    // A missing "native" member gives an empty list rather than a failure.
    if (native == nullptr) return {};
    if (!is_object(*native)) {
        throw ManifestError("Manifest field 'launcher.native' must be an object when present");
    }
    // A fixed order, whatever the order in the manifest; other platforms are ignored.
    constexpr std::array<std::string_view, 3> platforms{"macos", "windows", "linux"};
    std::vector<NativeBuild> builds;
    for (const std::string_view platform : platforms) {
        const JsonValue* build = json_object_get(*native, platform);
        // A platform key that is absent is skipped, so the list holds between none and three
        // builds.
        if (build == nullptr) continue;
        if (!is_object(*build)) {
            throw ManifestError("Manifest field " + quote_text(prefix_text("launcher.native.", platform)) +
                                " must be an object");
        }
        builds.push_back(read_native_build(*build, platform));
    }
    return builds;
}

}  // namespace

PackRelease read_pack_release(const JsonValue& pack) {
    PackRelease release;
    release.id = require_text(pack, "pack.id");
    release.latest = require_text(pack, "pack.latest");
    // published_at is only required to be non-blank text; it is not parsed as a date.
    release.published_at = require_text(pack, "pack.published_at");
    release.title = optional_text(pack, "pack.title");
    release.summary = require_text(pack, "pack.summary");
    release.download_url = require_text(pack, "pack.download_url");
    release.file_name = require_text(pack, "pack.file_name");
    release.file_size = require_size(pack, "pack.file_size");
    release.sha256 = require_sha256(pack, "pack.sha256");
    release.changelog_url = require_text(pack, "pack.changelog_url");
    return release;
}

LauncherRelease read_launcher_release(const JsonValue& launcher) {
    LauncherRelease release;
    release.latest = require_text(launcher, "launcher.latest");
    release.download_url = require_text(launcher, "launcher.download_url");
    release.file_name = require_text(launcher, "launcher.file_name");
    release.file_size = require_size(launcher, "launcher.file_size");
    release.sha256 = require_sha256(launcher, "launcher.sha256");
    release.notes = require_text(launcher, "launcher.notes");
    // The native builds are read last, so a fault in the launcher's own members is reported before
    // any native one.
    release.native = read_native_builds(launcher);
    return release;
}

TamselRelease read_tamsel_release(const JsonValue& tamsel) {
    TamselRelease release;
    // In this block mod_id is optional: a missing, non-string or blank value gives nothing instead
    // of failing.
    release.mod_id = optional_text(tamsel, "tamsel.mod_id");
    release.latest = require_text(tamsel, "tamsel.latest");
    release.download_url = require_text(tamsel, "tamsel.download_url");
    release.file_name = require_text(tamsel, "tamsel.file_name");
    release.file_size = require_size(tamsel, "tamsel.file_size");
    release.sha256 = require_sha256(tamsel, "tamsel.sha256");
    return release;
}

}  // namespace tarven::manifest_detail
