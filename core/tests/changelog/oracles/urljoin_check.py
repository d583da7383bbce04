# For each line "update<TAB>relative path<TAB>derived address" prints
# "<urljoin(update, path)><TAB><the derived address resolved the same way>",
# so that two spellings of one address (such as "a/./b" and "a/b") compare equal.
import sys
from urllib.parse import urljoin, urlsplit, urlunsplit

with open(sys.argv[1], encoding="utf-8") as lines:
    for line in lines:
        update, path, derived = line.rstrip("\n").split("\t")
        parts = urlsplit(derived)
        root = urlunsplit((parts.scheme, parts.netloc, "/", "", ""))
        rest = urlunsplit(("", "", parts.path.lstrip("/"), parts.query, parts.fragment))
        print(urljoin(update, path) + "\t" + urljoin(root, rest))
