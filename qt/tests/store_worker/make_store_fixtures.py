#!/usr/bin/env python3
"""Builds what the store worker's tests serve and read.

Usage: make_store_fixtures.py <base manifest> <files folder> <https origin>

Into <files folder>: merrin-1.3.jar (a small jar of the brand), merrin-big.jar
(the same brand with 2 MiB that do not compress), and the product lists
good.json (Merrin at /files/merrin-1.3.jar and the third-party Vobble),
slow.json (Merrin's big jar, sent slowly through /drip/) and three.json.
Release notes beside them: changelog_feed/brands.json and one feed per brand
and language at changelog_feed/<lang>/<id>.json.
"""
import hashlib
import json
import os
import sys
import zipfile

base, files, origin = sys.argv[1], sys.argv[2], sys.argv[3]


def jar(name, padding):
    path = os.path.join(files, name)
    with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_STORED) as z:
        z.writestr("fabric.mod.json", json.dumps({"schemaVersion": 1, "id": "merrin", "version": "1.3"}))
        z.writestr("assets/padding.bin", os.urandom(padding))
    return path


def block(path, route):
    data = open(path, "rb").read()
    return {"mod_id": "merrin", "latest": "1.3", "download_url": origin + route + os.path.basename(path),
            "file_name": "merrin-1.3.jar", "file_size": len(data),
            "sha256": hashlib.sha256(data).hexdigest()}


def manifest(name, blocks):
    document = json.load(open(base))
    document.update(blocks)
    with open(os.path.join(files, name), "w") as f:
        json.dump(document, f, indent=1)


small = jar("merrin-1.3.jar", 1000)
big = jar("merrin-big.jar", 2 * 1024 * 1024)
vobble = {"mod_id": "vobble", "latest": "1.0", "download_url": origin + "/files/vobble-1.0.jar",
          "file_name": "vobble-1.0.jar", "file_size": 10, "sha256": "0" * 64}
manifest("good.json", {"merrin": block(small, "/files/"), "vobble": vobble})
manifest("slow.json", {"merrin": block(big, "/drip/")})

feeds = os.path.join(files, "changelog_feed")
brands = [{"id": i, "name": n, "feed": "changelog_feed/{lang}/" + i + ".json"}
          for i, n in (("merrin", "Merrin"), ("plumet", "Plumet"), ("zenth", "ZENTH"))]
os.makedirs(os.path.join(feeds, "pt-br"), exist_ok=True)
json.dump({"schema": 1, "brands": brands, "default": "merrin"}, open(os.path.join(feeds, "brands.json"), "w"))
for entry in brands:
    feed = {"lang": "pt-br", "updated": "2026-11-30", "title": entry["name"] + " pt-br", "brand": entry["id"],
            "groups": [{"label": "Novembro", "releases": [{"version": "1.3", "date": "2026-11-30"}]}]}
    json.dump(feed, open(os.path.join(feeds, "pt-br", entry["id"] + ".json"), "w"))
