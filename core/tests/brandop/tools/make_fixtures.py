#!/usr/bin/env python3
"""Builds the jars and packages of the brand install operation tests with
zipfile and prints one line per file: name, size, SHA-256, SHA-512."""
import hashlib
import json
import os
import sys
import zipfile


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


def main(out):
    os.makedirs(out, exist_ok=True)
    names = []
    for name, spec in JARS.items():
        write_jar(os.path.join(out, name), *spec)
        names.append(name)
    for name, entries in PACKAGES.items():
        with zipfile.ZipFile(os.path.join(out, name), "w", compression=zipfile.ZIP_DEFLATED) as package:
            for entry, source in entries:
                with open(os.path.join(out, source), "rb") as jar:
                    package.writestr(entry, jar.read())
        names.append(name)
    for name in names:
        with open(os.path.join(out, name), "rb") as f:
            data = f.read()
        print(name, len(data), hashlib.sha256(data).hexdigest(), hashlib.sha512(data).hexdigest())


if __name__ == "__main__":
    main(sys.argv[1])
