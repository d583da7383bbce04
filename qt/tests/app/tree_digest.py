#!/usr/bin/env python3
"""Prints one SHA-256 per folder tree named, one a line, over each entry's
relative path, kind, mode, and a file's bytes or a link's target, walked in name order without
following links."""
import hashlib
import os
import stat
import sys


def digest(root):
    total = hashlib.sha256()
    for folder, folders, files in os.walk(root, followlinks=False):
        folders.sort()
        for name in sorted(folders + files):
            path = os.path.join(folder, name)
            info = os.lstat(path)
            total.update(os.path.relpath(path, root).encode() + b"\0")
            total.update(b"%o\0" % info.st_mode)
            if stat.S_ISLNK(info.st_mode):
                total.update(os.readlink(path).encode())
            elif stat.S_ISREG(info.st_mode):
                with open(path, "rb") as handle:
                    total.update(hashlib.sha256(handle.read()).digest())
    return total.hexdigest()


if __name__ == "__main__":
    for root in sys.argv[1:]:
        print(digest(root))
