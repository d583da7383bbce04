# Prints each JSON file named on the command line the way the order-keeping
# printer lays it out, using Python's own reader and writer: two-space
# indents, ": " after keys, UTF-8 left unescaped, one final line feed. Each
# document is followed by a NUL byte, which no printed JSON text holds.
import json
import sys

for name in sys.argv[1:]:
    with open(name, encoding="utf-8") as source:
        value = json.load(source)
    text = json.dumps(value, indent=2, ensure_ascii=False) + "\n"
    sys.stdout.buffer.write(text.encode("utf-8") + b"\0")
