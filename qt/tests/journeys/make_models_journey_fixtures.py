#!/usr/bin/env python3
"""Builds what the update journey serves and reads.

Usage: make_models_journey_fixtures.py <base manifest> <files folder> <https origin> <notes folder>

Into <files folder>:
  steady/merrin-1.2.0.jar  merrin 1.2.0, to put in a mods folder
  steady/merrin-1.3.0.jar  merrin 1.3.0, the package the list offers
  steady.json              a product list offering merrin 1.3.0 from /files/steady/
Into <notes folder> (release notes read from a folder):
  brands.json              merrin's entry
  merrin.json              releases 1.3.0 and 1.2.5, each with its own summary
"""
import hashlib
import json
import os
import sys
import zipfile

base, files, origin, notes = sys.argv[1:5]


def jar(name, version):
    path = os.path.join(files, "steady", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_STORED) as z:
        z.writestr("fabric.mod.json", json.dumps({"schemaVersion": 1, "id": "merrin", "version": version}))
        z.writestr("assets/padding.bin", os.urandom(800))
    return path


jar("merrin-1.2.0.jar", "1.2.0")
package = open(jar("merrin-1.3.0.jar", "1.3.0"), "rb").read()
document = json.load(open(base))
document.pop("tamsel", None)
document["merrin"] = {"mod_id": "merrin", "latest": "1.3.0", "download_url": origin + "/files/steady/merrin-1.3.0.jar",
                      "file_name": "merrin-1.3.0.jar", "file_size": len(package),
                      "sha256": hashlib.sha256(package).hexdigest()}
with open(os.path.join(files, "steady.json"), "w") as f:
    json.dump(document, f, indent=1)

os.makedirs(notes, exist_ok=True)
with open(os.path.join(notes, "brands.json"), "w") as f:
    json.dump({"schema": 1, "default": "merrin",
               "brands": [{"id": "merrin", "name": "Merrin", "feed": "changelog_feed/merrin/{lang}.json"}]}, f)


def release(version, date, title, summary):
    return {"version": version, "date": date, "type": "feature", "title": title, "summary": summary,
            "sections": [{"title": "Changes", "items": [title + "."]}]}


with open(os.path.join(notes, "merrin.json"), "w") as f:
    json.dump({"lang": "en", "updated": "2026-11-20", "title": "What's new in Merrin", "brand": "merrin",
               "groups": [{"label": "November", "summary": "Two releases",
                           "releases": [release("1.3.0", "2026-11-20", "Quicker worlds", "Worlds open sooner."),
                                        release("1.2.5", "2026-11-02", "A crash mended",
                                                "No crash when a world closes.")]}]}, f)
