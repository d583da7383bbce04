#!/usr/bin/env python3
"""Builds what the program's journeys serve: the store bridge's fixtures, then
a Fabric API jar and the same product lists naming it.

Usage: make_journey_fixtures.py <bridge fixtures script> <base manifest> <files folder> <https origin>

Into <files folder>, beside make_bridge_fixtures.py's files:
  fabric-api-0.92.0.jar  a small jar whose fabric.mod.json names fabric-api
  journey-list.json      list.json with a fabric_api block for that jar
  journey-updates.json   updates.json with the same block
"""
import hashlib
import json
import os
import subprocess
import sys
import zipfile

bridge_script, base, files, origin = sys.argv[1:5]
subprocess.run([sys.executable, bridge_script, base, files, origin], check=True)

name = "fabric-api-0.92.0.jar"
path = os.path.join(files, name)
with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_STORED) as z:
    z.writestr("fabric.mod.json", json.dumps({"schemaVersion": 1, "id": "fabric-api", "version": "0.92.0"}))
    z.writestr("assets/padding.bin", os.urandom(500))
data = open(path, "rb").read()
fabric_api = {"mod_id": "fabric-api", "latest": "0.92.0", "download_url": origin + "/files/" + name,
              "file_name": name, "file_size": len(data), "sha256": hashlib.sha256(data).hexdigest()}

for listed in ("list.json", "updates.json"):
    document = json.load(open(os.path.join(files, listed)))
    document["fabric_api"] = fabric_api
    with open(os.path.join(files, "journey-" + listed), "w") as f:
        json.dump(document, f, indent=1)
