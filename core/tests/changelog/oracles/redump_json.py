# Reads one JSON text per line (pure ASCII, else it fails) and prints each
# back as Python writes it compactly with ASCII escapes, keeping member order.
import json
import sys

with open(sys.argv[1], encoding="ascii") as lines:
    for line in lines:
        print(json.dumps(json.loads(line), separators=(",", ":")))
