# Prints a JSON file the way the order-keeping printer lays it out, using
# Python's own reader and writer: two-space indents, ": " after keys, UTF-8
# left unescaped, one final line feed.
import json
import sys

with open(sys.argv[1], encoding="utf-8") as source:
    value = json.load(source)
sys.stdout.buffer.write((json.dumps(value, indent=2, ensure_ascii=False) + "\n").encode("utf-8"))
