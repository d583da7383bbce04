#!/usr/bin/env python3
"""Builds the jars and packages of the brand install operation tests with
zipfile and prints one line per file: name, size, SHA-256, SHA-512."""
import json
import os
import sys
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "tools"))
import zip_fixtures  # noqa: E402


def write_jar(path, mod_id, version, breaks=None):
    meta = {"schemaVersion": 1, "id": mod_id}
    if version is not None:
        meta["version"] = version
    if breaks:
        meta["breaks"] = breaks
    with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_DEFLATED) as jar:
        jar.writestr("fabric.mod.json", json.dumps(meta))
        # Enough bytes for several progress reports of a download.
        jar.writestr("assets/padding.bin", bytes(range(256)) * 600,
                     compress_type=zipfile.ZIP_STORED)


JARS = {
    "merrin-1.2.jar": ("merrin", "1.2"),
    "merrin-1.3.jar": ("merrin", "1.3"),
    "merrin-breaks.jar": ("merrin", "1.3", {"rival": "*"}),
    "rival.jar": ("rival", "1"),
    "vobble-2.0.jar": ("vobble", "2.0"),
    "fabric-api.jar": ("fabric-api", "0.92.0"),
    "fabric-api-upper.jar": ("Fabric-API", "0.92.0"),
    "other-mod.jar": ("zzz", "1"),
    "plumet-1.3.jar": ("plumet", "1.3"),
    "lib-2.0.jar": ("lib", "2.0"),
    "lib-noversion.jar": ("lib", None),
}

PACKAGES = {
    "plumet-1.3.zip": [("mods/plumet-1.3.jar", "plumet-1.3.jar"), ("mods/lib.jar", "lib-2.0.jar")],
}


if __name__ == "__main__":
    zip_fixtures.build(sys.argv[1], JARS, write_jar, PACKAGES)
