#!/usr/bin/env python3
"""Writes the album site's files for the tests below <folder>:
data/recipes.json (the master), data/recipes.en.json and data/recipes.de.json
(overlays) and one small PNG per texture under assets/img/recipes/."""
import json
import os
import struct
import sys
import zlib

folder = sys.argv[1]


def png(red, green, blue):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", 2, 2, 8, 2, 0, 0, 0)
    rows = b"".join(b"\x00" + bytes([red, green, blue]) * 2 for _ in range(2))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


master = {
    "cats": [["Merrin"], ["ZENTH"]],
    "items": {
        "oak": ["樫", "Oak", "oak_log"],
        "plank": ["板", "Plank", "plank"],
        "stick": ["棒", "Stick", "stick"],
        "table": ["作業台", "Table", "table"],
        "gem": ["宝石", "Gem", "gem"],
    },
    "cards": [
        [0, "plank", ["oak"], 4],
        [0, "stick", ["plank", "", "", "plank"], 4],
        [1, "table", ["plank", "plank", "", "plank", "plank", "", "ghost", "", "", "oak"]],
        [1, "gem", None, 1, "Found in caves."],
        [0, "oak"],
    ],
}
overlays = {
    "en": {"cat_names": ["Merrin EN"], "items": {"oak": "Oak EN"}},
    "de": {"cat_names": ["Merrin DE"], "items": {"oak": "Eiche", "table": "Werkbank"}},
}

os.makedirs(os.path.join(folder, "data"), exist_ok=True)
with open(os.path.join(folder, "data", "recipes.json"), "w", encoding="utf-8") as out:
    json.dump(master, out, ensure_ascii=False)
for language, overlay in overlays.items():
    with open(os.path.join(folder, "data", "recipes.%s.json" % language), "w", encoding="utf-8") as out:
        json.dump(overlay, out, ensure_ascii=False)
pictures = os.path.join(folder, "assets", "img", "recipes")
os.makedirs(pictures, exist_ok=True)
for i, texture in enumerate(["oak_log", "plank", "stick", "table", "gem", "extra"]):
    with open(os.path.join(pictures, texture + ".png"), "wb") as out:
        out.write(png(40 * i, 100, 200))
