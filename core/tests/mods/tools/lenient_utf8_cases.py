#!/usr/bin/env python3
"""Prints random byte strings and how Python decodes them with errors='replace'.

Python replaces each maximal ill-formed subpart with one U+FFFD, the rule the
lenient jar-metadata decoder follows. Each line: the bytes in hexadecimal, a
tab, the UTF-16LE code units of the decoded text in hexadecimal.
Usage: lenient_utf8_cases.py <count> <seed>
"""
import random
import sys

# Bytes where the decoding rules change, plus a few plain ones.
INTERESTING = [0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
               0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF]


def main(count, seed):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        length = rng.randint(0, 12)
        data = bytes(rng.choice(INTERESTING) for _ in range(length))
        decoded = data.decode("utf-8", "replace").encode("utf-16-le")
        out.append(data.hex() + "\t" + decoded.hex())
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(int(sys.argv[1]), int(sys.argv[2]))
