#!/usr/bin/env python3
"""Writes test archives with Python's zipfile.

usage: zip_cases.py <case> <out.zip> [arguments]

Cases:
  empty                 no entries: the 22-byte end record alone
  comment               one entry and a comment of 65,535 bytes
  end_in_comment        one entry; the comment holds a second end record
                        whose comment length runs past the end of the file
  many <count>          <count> small entries
  force_zip64           one entry whose local header carries a ZIP64 extra
  levels <file>...      each file stored and deflated at levels 0 to 9,
                        named "<level>/<file name>" ("stored/<file name>")
  streamed <file>...    each file deflated into an unseekable stream, so
                        every entry has a data descriptor
  method <bzip2|lzma>   one entry with that method
  names <hex>...        one entry per name, given as the hex of its UTF-8
                        bytes (NUL allowed); the entry holds "entry <i>"
"""
import io
import os
import sys
import zipfile


class Unseekable(io.RawIOBase):
    def __init__(self, out):
        self.out = out

    def writable(self):
        return True

    def write(self, data):
        self.out.write(data)
        return len(data)


def main():
    case, out = sys.argv[1], sys.argv[2]
    args = sys.argv[3:]
    if case == "empty":
        zipfile.ZipFile(out, "w").close()
    elif case == "comment":
        with zipfile.ZipFile(out, "w") as z:
            z.writestr("a.txt", "alpha")
            z.comment = b"c" * 65535
    elif case == "end_in_comment":
        fake_end = b"PK\x05\x06" + bytes(16) + (500).to_bytes(2, "little")
        with zipfile.ZipFile(out, "w") as z:
            z.writestr("a.txt", "alpha")
            z.comment = b"before " + fake_end + b" after"
    elif case == "many":
        with zipfile.ZipFile(out, "w") as z:
            for i in range(int(args[0])):
                z.writestr(f"e{i}", b"")
    elif case == "force_zip64":
        with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
            with z.open("big.txt", "w", force_zip64=True) as f:
                f.write(b"forced zip64 local header\n" * 1000)
    elif case == "levels":
        with zipfile.ZipFile(out, "w") as z:
            for path in args:
                data = open(path, "rb").read()
                name = os.path.basename(path)
                z.writestr("stored/" + name, data, zipfile.ZIP_STORED)
                for level in range(10):
                    z.writestr(f"{level}/{name}", data, zipfile.ZIP_DEFLATED, level)
    elif case == "streamed":
        with open(out, "wb") as raw:
            with zipfile.ZipFile(Unseekable(raw), "w", zipfile.ZIP_DEFLATED) as z:
                for path in args:
                    with open(path, "rb") as src, z.open(os.path.basename(path), "w") as dst:
                        dst.write(src.read())
    elif case == "method":
        method = {"bzip2": zipfile.ZIP_BZIP2, "lzma": zipfile.ZIP_LZMA}[args[0]]
        with zipfile.ZipFile(out, "w", method) as z:
            z.writestr("packed.txt", "packed " * 100)
    elif case == "names":
        with zipfile.ZipFile(out, "w") as z:
            for i, hex_name in enumerate(args):
                info = zipfile.ZipInfo("placeholder")
                # Set after construction: the constructor would cut a name at NUL.
                info.filename = bytes.fromhex(hex_name).decode("utf-8")
                z.writestr(info, f"entry {i}")
    else:
        sys.exit(f"unknown case {case}")


if __name__ == "__main__":
    main()
