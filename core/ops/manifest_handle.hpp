// The C face of a parsed update manifest: `tarven_manifest` owns one
// Manifest. Whoever hands a manifest to the host makes one of these with new;
// tarven_manifest_free deletes it.
#pragma once

#include <tarven/tarven.h>

#include "manifest/manifest.hpp"

struct tarven_manifest {
    tarven::Manifest manifest;
};
