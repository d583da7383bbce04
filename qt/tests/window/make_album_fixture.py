#!/usr/bin/env python3
"""Writes an album site folder for the page tests and the screenshots.

Usage: make_album_fixture.py <folder> <number of recipes>

Card 0 is a crafting recipe with nine cells and a count of 2, card 1 tells
how to obtain its item, card 2 has no recipe information, card 3 is named
"<b>x</b>", card 4 carries katakana and card 5 Latin capitals; the rest are
crafting recipes over the first items. Every item has its own small PNG.
"""
import json
import os
import struct
import sys
import zlib

folder, total = sys.argv[1], int(sys.argv[2])


def png(red, green, blue):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    size = 8
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    rows = b"".join(b"\x00" + bytes([red, green, blue]) * size for _ in range(size))
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


named = [
    ("オークの原木", "Oak Log"),
    ("ダイヤモンド", "Diamond"),
    ("岩盤", "Bedrock"),
    ("<b>x</b>", "<b>x</b>"),
    ("オークの板材", "Oak Planks"),
    ("RGBランプ", "RGB Lamp"),
]
items = {}
for i in range(total):
    ja, en = named[i] if i < len(named) else ("レシピ%03d" % i, "Recipe %03d" % i)
    items["item_%d" % i] = [ja, en, "tex_%d" % i]

cards = []
for i in range(total):
    category = i % 4
    if i == 0:
        cards.append([category, "item_0", ["item_4", "item_4", "", "item_4", "item_4", "", "", "", "item_5"], 2])
    elif i == 1:
        cards.append([category, "item_1", None, 1, "地下深くの洞窟で見つかる。"])
    elif i == 2:
        cards.append([category, "item_2"])
    elif i == 4:
        cards.append([category, "item_4", ["item_0"], 4, "", "オーク"])
    else:
        cards.append([category, "item_%d" % i, ["item_0", "", "item_4"], 1])

master = {"cats": [["Merrin"], ["ZENTH"], ["Plumet"], ["Fennick"]], "items": items, "cards": cards}
os.makedirs(os.path.join(folder, "data"), exist_ok=True)
with open(os.path.join(folder, "data", "recipes.json"), "w", encoding="utf-8") as out:
    json.dump(master, out, ensure_ascii=False)
pictures = os.path.join(folder, "assets", "img", "recipes")
os.makedirs(pictures, exist_ok=True)
for i in range(total):
    with open(os.path.join(pictures, "tex_%d.png" % i), "wb") as out:
        out.write(png((37 * i) % 256, (91 * i + 60) % 256, 200))
