# Helper for the crash test: reads one file over and over, writing the
# SHA-256 of every whole read to the output, until the stop file appears.
import hashlib
import os
import sys

path, output, stop = sys.argv[1:4]
with open(output, "w") as out:
    while not os.path.exists(stop):
        try:
            with open(path, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            continue
        out.write(hashlib.sha256(data).hexdigest() + "\n")
        out.flush()
