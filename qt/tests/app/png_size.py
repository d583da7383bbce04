#!/usr/bin/env python3
"""Prints "WIDTHxHEIGHT" from a PNG file's IHDR chunk; fails on anything else."""
import struct
import sys

with open(sys.argv[1], "rb") as handle:
    head = handle.read(24)
if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
    sys.exit("not a PNG file")
width, height = struct.unpack(">II", head[16:24])
print(f"{width}x{height}")
