// Readers of the manifest's essential blocks (pack, launcher, tamsel): any
// fault throws ManifestError, which refuses the whole manifest.
#pragma once

#include "json/json_value.hpp"
#include "manifest/manifest.hpp"

namespace tarven::manifest_detail {

PackRelease read_pack_release(const JsonValue& pack);
LauncherRelease read_launcher_release(const JsonValue& launcher);
TamselRelease read_tamsel_release(const JsonValue& tamsel);

}  // namespace tarven::manifest_detail
