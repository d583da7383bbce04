#!/usr/bin/env python3
"""Writes raw DEFLATE streams made by zlib, and what they decode to, for the
decoder's differential test.

usage: deflate_cases.py <out-folder>

Writes each original once as <data>.data, each stream as <case>.deflate, and
cases.txt with one line per case: the case name and the name of its original.
"""
import os
import random
import sys
import zlib

STRATEGIES = {
    "default": zlib.Z_DEFAULT_STRATEGY,
    "filtered": zlib.Z_FILTERED,
    "huffman": zlib.Z_HUFFMAN_ONLY,
    "rle": zlib.Z_RLE,
    "fixed": zlib.Z_FIXED,
}


def text(size, rng):
    words = ["mod", "jar", "block", "the", "fabric", "loader", "install", "crafting",
             "table", "\n", "redstone", "a", "of", "emerald", "{", "}", "version", "1.20.4"]
    out = " ".join(rng.choices(words, k=size // 5 + 1)).encode()
    return out[:size]


def runs(size, rng):
    out = bytearray()
    while len(out) < size:
        out += bytes([rng.randrange(4)]) * rng.randrange(1, 2000)
    return bytes(out[:size])


def noise(size, rng):
    return rng.randbytes(size)


def deflate(data, level, strategy):
    c = zlib.compressobj(level, zlib.DEFLATED, -15, 8, strategy)
    return c.compress(data) + c.flush()


def main():
    out = sys.argv[1]
    rng = random.Random(1951)
    lines = []

    def original(name, data):
        with open(os.path.join(out, name + ".data"), "wb") as f:
            f.write(data)
        return name

    def emit(name, data_name, stream):
        with open(os.path.join(out, name + ".deflate"), "wb") as f:
            f.write(stream)
        lines.append(f"{name} {data_name}")

    small = [0, 1, 32767, 32768, 32769, 65535, 65536, 65537]
    kinds = {"text": text, "runs": runs, "noise": noise}
    for kind, make in kinds.items():
        for size in small:
            data = make(size, rng)
            data_name = original(f"{kind}-{size}", data)
            for level in range(10):
                for sname, strategy in STRATEGIES.items():
                    emit(f"{kind}-{size}-{level}-{sname}", data_name, deflate(data, level, strategy))
        # About 10 MiB, once per strategy.
        big = make(10 * 1024 * 1024 + 123, rng)
        big_name = original(f"{kind}-10MiB", big)
        for sname, strategy in STRATEGIES.items():
            emit(f"{kind}-10MiB-6-{sname}", big_name, deflate(big, 6, strategy))

    # Flushes in the middle put stored and empty blocks at every bit offset.
    data = text(100000, rng)
    c = zlib.compressobj(6, zlib.DEFLATED, -15)
    stream = b""
    for i in range(0, len(data), 7001):
        stream += c.compress(data[i:i + 7001])
        stream += c.flush(zlib.Z_FULL_FLUSH if (i // 7001) % 2 else zlib.Z_SYNC_FLUSH)
    stream += c.flush()
    emit("text-flushes", original("text-flushes", data), stream)

    with open(os.path.join(out, "cases.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
