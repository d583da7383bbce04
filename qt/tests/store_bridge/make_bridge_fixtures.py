#!/usr/bin/env python3
"""Builds what the store bridge's tests serve and read.

Usage: make_bridge_fixtures.py <base manifest> <files folder> <https origin>

Into <files folder>:
  <brand>-<version>.jar  small jars of the brands (fabric.mod.json id and version)
  old/<brand>-1.0.jar    version 1.0 of fennick, merrin and vobble, to put in a mods folder
  list.json              merrin 1.3, the third-party vobble 1.0 and fennick 2.0, fennick's
                         package served corrupted (/corrupt/)
  updates.json           version 2.0 of fennick, merrin and vobble, merrin's package served
                         corrupted
  slow.json              merrin with 2 MiB that do not compress, sent slowly (/drip/)
  refused.json           JSON that is no product list
"""
import hashlib
import json
import os
import sys
import zipfile

base, files, origin = sys.argv[1], sys.argv[2], sys.argv[3]


def jar(name, mod_id, version, padding):
    path = os.path.join(files, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_STORED) as z:
        z.writestr("fabric.mod.json", json.dumps({"schemaVersion": 1, "id": mod_id, "version": version}))
        z.writestr("assets/padding.bin", os.urandom(padding))
    return path


def block(mod_id, version, path, route):
    data = open(path, "rb").read()
    return {"mod_id": mod_id, "latest": version, "download_url": origin + route + os.path.basename(path),
            "file_name": "%s-%s.jar" % (mod_id, version), "file_size": len(data),
            "sha256": hashlib.sha256(data).hexdigest()}


def manifest(name, blocks):
    document = json.load(open(base))
    document.pop("tamsel", None)
    document.update(blocks)
    with open(os.path.join(files, name), "w") as f:
        json.dump(document, f, indent=1)


merrin = block("merrin", "1.3", jar("merrin-1.3.jar", "merrin", "1.3", 1000), "/files/")
newer = {}
for brand in ("fennick", "merrin", "vobble"):
    jar("old/%s-1.0.jar" % brand, brand, "1.0", 100)
    newer[brand] = jar("%s-2.0.jar" % brand, brand, "2.0", 1000)
vobble = block("vobble", "1.0", jar("vobble-1.0.jar", "vobble", "1.0", 1000), "/files/")
manifest("list.json", {"merrin": merrin, "vobble": vobble,
                       "fennick": block("fennick", "2.0", newer["fennick"], "/corrupt/")})
manifest("updates.json", {"fennick": block("fennick", "2.0", newer["fennick"], "/files/"),
                          "merrin": block("merrin", "2.0", newer["merrin"], "/corrupt/"),
                          "vobble": block("vobble", "2.0", newer["vobble"], "/files/")})

big = jar("merrin-big.jar", "merrin", "1.3", 2 * 1024 * 1024)
manifest("slow.json", {"merrin": block("merrin", "1.3", big, "/drip/")})

with open(os.path.join(files, "refused.json"), "w") as f:
    f.write("[1, 2, 3]")
