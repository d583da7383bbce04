#!/usr/bin/env python3
"""Builds the benchmark's brand package: a zip of 20 jars of about 2.5 MiB
each (random, so they do not shrink), and prints one line per jar and one for
the package: path, size, SHA-256 (tab-separated)."""
import hashlib
import io
import json
import os
import sys
import zipfile


def main(out):
    jars = []
    for i in range(20):
        mod_id = "plumet" if i == 0 else "dep%02d" % i
        buffer = io.BytesIO()
        with zipfile.ZipFile(buffer, "w", compression=zipfile.ZIP_DEFLATED) as jar:
            jar.writestr("fabric.mod.json", json.dumps({"id": mod_id, "version": "1.0"}))
            jar.writestr("classes.bin", os.urandom(5 * 1024 * 1024 // 2))
        jars.append(("mods/%s-1.0.jar" % mod_id, mod_id, buffer.getvalue()))
    package = os.path.join(out, "plumet-1.0.zip")
    with zipfile.ZipFile(package, "w", compression=zipfile.ZIP_DEFLATED) as zip_file:
        for path, _, data in jars:
            zip_file.writestr(path, data)
    for path, mod_id, data in jars:
        print("\t".join([path, mod_id, str(len(data)), hashlib.sha256(data).hexdigest()]))
    data = open(package, "rb").read()
    print("\t".join([package, "package", str(len(data)), hashlib.sha256(data).hexdigest()]))


if __name__ == "__main__":
    main(sys.argv[1])
