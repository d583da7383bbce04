# For each line "<encoded hex>" prints the hex of urllib's percent-decoding of
# those bytes; for each line "url <address>" prints the scheme, the host and
# the decoded last path segment, separated by tabs.
import sys
from urllib.parse import unquote, unquote_to_bytes, urlsplit

with open(sys.argv[1], encoding="ascii") as lines:
    for line in lines:
        line = line.rstrip("\n")
        if line.startswith("url "):
            parts = urlsplit(line[4:])
            print(parts.scheme + "\t" + parts.hostname + "\t" + unquote(parts.path.rsplit("/", 1)[1]))
        else:
            print(unquote_to_bytes(bytes.fromhex(line)).hex())
