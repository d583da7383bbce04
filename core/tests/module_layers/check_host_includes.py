#!/usr/bin/env python3
"""Holds the host (qt/) to the core's public interface and to includes that
name their layer:

- "tarven/..." (or <tarven/...>): a public header in core/include/tarven/;
- "qt/...": a host header, spelt from the project root (never "qt/tests/..."
  outside the host's tests);
- a bare file name: a file beside the including one (or a .moc file);
- in the host's tests also "core/tests/...": the core tests' helpers, when
  they show no core internals themselves;
- the core's internals ("core/<module>/...") only from the test files listed
  in CORE_INTERNALS_ALLOWED.

Anything else is a breach: a core folder spelt as if it were a root
("fs/unique_fd.hpp"), a host folder without "qt/" (which could be the
core's folder of the same name), a relative path.

    check_host_includes.py <project root>

Prints each breach and exits 1 when there is any."""

import re
import sys
from pathlib import Path

# Test files that must be a core object themselves: the scripted operation
# is an Operation, so that the runner can be driven through steps that no
# real operation gives.
CORE_INTERNALS_ALLOWED = {
    "qt/tests/operation_runner/scripted_operation.hpp",
    "qt/tests/operation_runner/scripted_operation.cpp",
}

SOURCE_SUFFIXES = {".c", ".cc", ".cpp", ".h", ".hpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def core_modules(root):
    return {cmake.parent.name for cmake in (root / "core").glob("*/CMakeLists.txt")}


def host_parts(root):
    return {folder.name for folder in (root / "qt").iterdir() if folder.is_dir()}


def includes(path):
    return INCLUDE.findall(path.read_text(errors="replace"))


def leaked_internals(root, header, seen=None):
    """The includes of a core test helper (and of the helpers beside it that
    it includes) that are not public, not beside it and not the system's."""
    seen = seen if seen is not None else set()
    if header in seen:
        return []
    seen.add(header)
    found = []
    for quote, name in includes(header):
        if name.startswith("tarven/") or (quote == "<" and not is_project_name(root, name)):
            continue
        if "/" not in name and (header.parent / name).is_file():
            found += leaked_internals(root, header.parent / name, seen)
            continue
        found.append(f"{header.relative_to(root)} includes {name}")
    return found


def is_project_name(root, name):
    first = name.split("/", 1)[0]
    return "/" in name and (first in core_modules(root) or first in host_parts(root) or first in ("qt", "core"))


def judge(root, source, quote, name):
    """None when the include is sound, else why not."""
    relative = source.relative_to(root).as_posix()
    in_tests = relative.startswith("qt/tests/")
    first = name.split("/", 1)[0]
    if name.startswith("tarven/"):
        if (root / "core" / "include" / name).is_file():
            return None
        return "is no public header of the core (core/include/tarven/)"
    if quote == "<":
        if not is_project_name(root, name):
            return None
        return "spells a project header as a system one"
    if "/" not in name:
        if name.endswith(".moc") or (source.parent / name).is_file():
            return None
        return "is not beside it: spell it from the project root"
    if ".." in name.split("/") or name.startswith("./"):
        return "is a relative path: spell it from the project root"
    if first == "qt":
        if not (root / name).is_file():
            return "names no host file"
        if name.startswith("qt/tests/") and not in_tests:
            return "brings a test's header into the program"
        return None
    if first == "core":
        if not (root / name).is_file():
            return "names no core file"
        if name.startswith("core/tests/"):
            if not in_tests:
                return "brings a test's header into the program"
            leaks = leaked_internals(root, root / name)
            return None if not leaks else "shows the core's internals: " + "; ".join(leaks)
        if name.startswith("core/include/"):
            return 'spell a public header "tarven/..."'
        if relative in CORE_INTERNALS_ALLOWED:
            return None
        return "reaches into the core's internals: use the public interface (tarven/)"
    if first in core_modules(root) and (root / "core" / name).is_file():
        return "reaches into the core's internals: use the public interface (tarven/)"
    if first in host_parts(root):
        return f'names no layer (core/{first} or qt/{first}): spell it "qt/{name}"'
    return "names no layer: spell it from the project root"


def breaches(root):
    found = []
    for source in sorted((root / "qt").rglob("*")):
        if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
            continue
        for quote, name in includes(source):
            why = judge(root, source, quote, name)
            if why:
                found.append(f"{source.relative_to(root)}: {name} {why}")
    for allowed in sorted(CORE_INTERNALS_ALLOWED):
        if not (root / allowed).is_file():
            found.append(f"{allowed}: listed in CORE_INTERNALS_ALLOWED but no such file")
    return found


def main(argv):
    if len(argv) != 2:
        print("usage: check_host_includes.py <project root>", file=sys.stderr)
        return 2
    found = breaches(Path(argv[1]))
    for line in found:
        print(line)
    if found:
        return 1
    print("host includes: the core's public interface and names of their layer only")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
