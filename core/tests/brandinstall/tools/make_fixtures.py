#!/usr/bin/env python3
"""Builds the jars and packages of the brand-install tests with zipfile and
prints one line per file: name, size, SHA-256, SHA-512 (tab-separated)."""
import json
import os
import sys
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "tools"))
import zip_fixtures  # noqa: E402


def mod_json(mod_id, version, breaks=None):
    meta = {"schemaVersion": 1}
    if mod_id is not None:
        meta["id"] = mod_id
    if version is not None:
        meta["version"] = version
    if breaks:
        meta["breaks"] = breaks
    return json.dumps(meta).encode()


def jar_bytes(path, mod_id, version, breaks=None, padding=0):
    with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_DEFLATED) as jar:
        if mod_id is not None or version is not None:
            jar.writestr("fabric.mod.json", mod_json(mod_id, version, breaks))
        jar.writestr("assets/readme.txt", "x" * padding + path)


JARS = {
    "plumet-1.2.jar": ("plumet", "1.2"),
    "plumet-1.3.jar": ("plumet", "1.3"),
    "plumet-breaks.jar": ("plumet", "1.3", {"rival": "*", "other": ">=2", "feud": ["<1", "*"]}),
    "plumet-core.jar": ("plumet-core", "1.3"),
    "lib-1.0.jar": ("lib", "1.0"),
    "lib-2.0.jar": ("lib", "2.0"),
    "lib-9.0.jar": ("lib", "9.0"),
    "lib-beta.jar": ("lib", "1.0-beta"),
    "lib-noversion.jar": ("lib", None),
    "lib-blank.jar": (" Lib ", "2.0 "),
    "rival.jar": ("rival", "1"),
    "feud.jar": ("feud", "3"),
    "merrin-1.2.jar": ("merrin", "1.2"),
    "merrin-1.3.jar": ("merrin", "1.3"),
    "noid.jar": (None, None),
    "other.jar": ("zzz", "1"),
    "other-mod.jar": ("other", "5"),
    "fabric-api.jar": ("fabric-api", "0.92.0 "),
    "fabric-api-upper.jar": ("Fabric-API", "0.92.0"),
    "fabric-api-old.jar": ("fabric-api", "0.91.0"),
}

PACKAGES = {
    "plumet-1.3.zip": [("mods/plumet-1.3.jar", "plumet-1.3.jar"), ("mods/lib.jar", "lib-2.0.jar")],
    "plumet-breaks.zip": [("mods/plumet-1.3.jar", "plumet-breaks.jar"), ("mods/lib.jar", "lib-2.0.jar")],
    "plumet-extra.zip": [("mods/plumet-1.3.jar", "plumet-1.3.jar"), ("mods/lib.jar", "lib-2.0.jar"),
                         ("mods/README.txt", None), ("mods/textures/a.png", None),
                         ("mods/extra/old.JAR", "lib-1.0.jar")],
    "plumet-slip.zip": [("mods/plumet-1.3.jar", "plumet-1.3.jar"), ("../x", None)],
    "plumet-notzip.zip": [],
}


if __name__ == "__main__":
    zip_fixtures.build(sys.argv[1], JARS, jar_bytes, PACKAGES)
