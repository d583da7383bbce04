// Owning a manifest the core handed over: it goes back through the public
// free entry, never through delete.
#pragma once

#include <memory>

#include <tarven/tarven.h>

namespace tarven::test {

struct ManifestFree {
    void operator()(tarven_manifest* manifest) const { tarven_manifest_free(manifest); }
};
using ManifestPtr = std::unique_ptr<tarven_manifest, ManifestFree>;

}  // namespace tarven::test
