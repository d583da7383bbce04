#!/usr/bin/env python3
"""Builds the pack-update benchmark's data in <folder>: template/ (a pack root
holding pack 1.0: 2000 small owned files in 20 folders and its owned list)
and pack-2.0.zip (the same 2000 paths with new contents and its owned list).
Prints the zip's path and SHA-256. The contents are fixed from run to run."""
import hashlib
import os
import random
import sys
import zipfile


def main():
    folder = sys.argv[1]
    rng = random.Random(2000)
    words = ["stone", "torch", "shader", "render", "chunk", "mob", "light", "fog", "sky", "block"]
    paths = ["config/group%02d/file%03d.json" % (g, f) for g in range(20) for f in range(100)]
    owned = "".join(p + "\n" for p in paths)
    template = os.path.join(folder, "template")
    for path in paths:
        full = os.path.join(template, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(" ".join(rng.choice(words) for _ in range(rng.randint(80, 300))))
    with open(os.path.join(template, "pravine-owned.txt"), "w") as f:
        f.write(owned)
    zip_path = os.path.join(folder, "pack-2.0.zip")
    with zipfile.ZipFile(zip_path, "w", compression=zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("pravine-owned.txt", owned)
        for path in paths:
            archive.writestr(path, " ".join(rng.choice(words) for _ in range(rng.randint(80, 300))))
    with open(zip_path, "rb") as f:
        print(zip_path, hashlib.sha256(f.read()).hexdigest())


if __name__ == "__main__":
    main()
