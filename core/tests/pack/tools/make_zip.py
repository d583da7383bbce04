#!/usr/bin/env python3
"""Writes zips with Python's zipfile from a spec read on standard input: a
line "@ <path in hex>" starts an archive, then one line per entry, "<name in
hex> <content in hex>", DEFLATE-compressed; a name ending in '/' gives a
folder entry. For each archive it prints "@", its SHA-256, and then for each
entry its name in hex, its size and its CRC-32."""
import hashlib
import sys
import zipfile
import zlib


def write(out, items):
    with zipfile.ZipFile(out, "w", compression=zipfile.ZIP_DEFLATED) as archive:
        for name, content in items:
            if name.endswith("/"):
                archive.writestr(zipfile.ZipInfo(name), b"")
            else:
                archive.writestr(name, content)
    with open(out, "rb") as f:
        print("@", hashlib.sha256(f.read()).hexdigest())
    with zipfile.ZipFile(out) as archive:
        for info in archive.infolist():
            print(info.filename.encode().hex(), info.file_size, zlib.crc32(archive.read(info)) & 0xFFFFFFFF)


def main():
    archives = []
    for line in sys.stdin.read().splitlines():
        if not line.strip():
            continue
        first, _, second = line.partition(" ")
        if first == "@":
            archives.append((bytes.fromhex(second).decode("utf-8"), []))
        else:
            archives[-1][1].append((bytes.fromhex(first).decode("utf-8"), bytes.fromhex(second)))
    for out, items in archives:
        write(out, items)


if __name__ == "__main__":
    main()
