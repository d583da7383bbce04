#!/usr/bin/env python3
"""The benchmark's mods folder and its Python yardstick.

  mods_jars.py make <folder> <count>   writes <count> jars of 5 to 50 entries,
                                       each with a top-level fabric.mod.json
  mods_jars.py scan <folder> <repeats> reads fabric.mod.json from every jar
                                       with zipfile and json, <repeats> times,
                                       and prints the fastest pass in seconds
"""
import json
import os
import random
import sys
import time
import zipfile

BRANDS = ["plumet", "zenth", "quorine", "fennick", "merrin", "vobble", "tamsel"]


def make(folder, count):
    rng = random.Random(20261214)
    os.makedirs(folder, exist_ok=True)
    for i in range(count):
        # Three jars per brand; the rest are other people's mods.
        mod_id = BRANDS[i % 7] if i < 21 else "othermod-%d" % i
        metadata = json.dumps({
            "schemaVersion": 1, "id": mod_id, "version": "1.%d.%d" % (i % 5, i),
            "name": "Mod %d" % i, "description": "A mod for the benchmark. " * 4,
            "depends": {"fabricloader": ">=0.15", "minecraft": "~1.21"},
            "breaks": {"oldmod": "*"},
        }, indent=2)
        entries = rng.randint(5, 50)
        where = rng.randint(0, entries - 1)
        with zipfile.ZipFile(os.path.join(folder, "mod-%03d.jar" % i), "w", zipfile.ZIP_DEFLATED) as jar:
            for e in range(entries):
                if e == where:
                    jar.writestr("fabric.mod.json", metadata)
                size = rng.randint(200, 4000)
                body = bytes(rng.choice(b"abcdefghijklmnop\x00\x01\x02\xca\xfe") for _ in range(size))
                jar.writestr("net/example/mod%d/Class%d.class" % (i, e), body)


def scan(folder, repeats):
    names = sorted(n for n in os.listdir(folder) if n.lower().endswith(".jar"))
    best = None
    for _ in range(repeats):
        start = time.perf_counter()
        ids = []
        for name in names:
            with zipfile.ZipFile(os.path.join(folder, name)) as jar:
                ids.append(json.loads(jar.read("fabric.mod.json").decode("utf-8", "replace"))["id"])
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    print("%.9f %d" % (best, len(ids)))


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], int(sys.argv[3]))
    else:
        scan(sys.argv[2], int(sys.argv[3]))
