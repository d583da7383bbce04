#!/usr/bin/env python3
"""Builds jars with Python's zipfile from a plan file.

Plan lines (tab-separated, contents in hexadecimal):
  jar <path> <stored|deflated>
  entry <name> <hex bytes> [<length>]
Each entry belongs to the jar named before it; a length pads its bytes with
spaces up to that size.
"""
import os
import sys
import zipfile


def main(plan_path):
    jars = []
    with open(plan_path, encoding="utf-8") as plan:
        for line in plan:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "jar":
                method = zipfile.ZIP_STORED if fields[2] == "stored" else zipfile.ZIP_DEFLATED
                jars.append((fields[1], method, []))
            elif fields[0] == "entry":
                content = bytes.fromhex(fields[2])
                if len(fields) > 3:
                    content = content.ljust(int(fields[3]), b" ")
                jars[-1][2].append((fields[1], content))
    for path, method, entries in jars:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with zipfile.ZipFile(path, "w", compression=method) as jar:
            for name, content in entries:
                jar.writestr(name, content)


if __name__ == "__main__":
    main(sys.argv[1])
