"""Python's own UTF-8 codec as a reference.

Each input line is a mode letter and hex bytes:
  D <hex bytes>   strict decode; prints "-" when refused, else UTF-16LE hex
  E <hex units>   UTF-16LE units to UTF-8 keeping lone surrogates; prints hex
"""
import sys

with open(sys.argv[1]) as lines:
    out = []
    for line in lines:
        mode, _, data = line.rstrip("\n").partition(" ")
        raw = bytes.fromhex(data)
        if mode == "D":
            try:
                out.append(raw.decode("utf-8").encode("utf-16-le", "surrogatepass").hex())
            except UnicodeDecodeError:
                out.append("-")
        else:
            out.append(raw.decode("utf-16-le", "surrogatepass").encode("utf-8", "surrogatepass").hex())
sys.stdout.write("\n".join(out) + "\n")
