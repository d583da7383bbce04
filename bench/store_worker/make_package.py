#!/usr/bin/env python3
"""Makes the benchmark's brand package and product list.

Usage: make_package.py <base manifest> <files folder> <https origin> <MiB>

Writes <files folder>/merrin-big.jar (a jar of the brand holding <MiB> MiB of
bytes that do not compress) and big.json, a product list publishing it.
"""
import hashlib
import json
import os
import sys
import zipfile

base, files, origin, mib = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
path = os.path.join(files, "merrin-big.jar")
with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_STORED) as z:
    z.writestr("fabric.mod.json", json.dumps({"schemaVersion": 1, "id": "merrin", "version": "1.3"}))
    with z.open("assets/padding.bin", "w", force_zip64=True) as padding:
        for _ in range(mib):
            padding.write(os.urandom(1 << 20))
digest = hashlib.sha256()
with open(path, "rb") as f:
    for chunk in iter(lambda: f.read(1 << 20), b""):
        digest.update(chunk)
document = json.load(open(base))
document["merrin"] = {"mod_id": "merrin", "latest": "1.3", "download_url": origin + "/files/merrin-big.jar",
                      "file_name": "merrin-1.3.jar", "file_size": os.path.getsize(path),
                      "sha256": digest.hexdigest()}
with open(os.path.join(files, "big.json"), "w") as f:
    json.dump(document, f)
