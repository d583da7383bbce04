#!/usr/bin/env python3
"""Writes mod jars with Python's zipfile. Each line of standard input is
'<path>\t<mod id>\t<version>'; an empty version leaves "version" out."""
import json
import os
import sys
import zipfile

for line in sys.stdin.read().splitlines():
    if not line:
        continue
    path, mod_id, version = line.split("\t")
    meta = {"schemaVersion": 1, "id": mod_id}
    if version:
        meta["version"] = version
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_DEFLATED) as jar:
        jar.writestr("fabric.mod.json", json.dumps(meta))
        jar.writestr("assets/readme.txt", os.path.basename(path))
