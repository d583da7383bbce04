"""Checks freedesktop Trash folders against the files a test expects in them.

usage: trash_check.py CHECK [-- CHECK]...
  where CHECK is [--any] [--top TOPDIR] TRASH [ORIGINAL:INODE]...

Each original path must be gone, its file must sit in TRASH/files with the
same inode (renamed, not copied), and TRASH/info must hold its .trashinfo:
"[Trash Info]", then a percent-encoded Path= of the whole original path
(absolute, or with --top relative to the top directory TOPDIR of a top
directory's trash) and a DeletionDate= in YYYY-MM-DDThh:mm:ss. The file keeps
its own name when "<name>.trashinfo" fits NAME_MAX; else its name is shortened
to fit, stays valid UTF-8 and keeps a short extension. Every entry of
TRASH/files must have such a record and every record its entry; without
--any nothing but the expected files may be in the Trash. Prints what is
wrong and exits 1, or exits 0.
"""
import os
import re
import sys
import urllib.parse

NAME_MAX = 255
SUFFIX = b".trashinfo"


def read_record(info_path, top, problems):
    """The original path a record names (bytes), or None when it is unfit."""
    with open(info_path, "rb") as info:
        lines = info.read().split(b"\n")
    if not lines or lines[0] != b"[Trash Info]":
        problems.append(f"{info_path} does not start with [Trash Info]")
    fields = dict(line.split(b"=", 1) for line in lines[1:] if b"=" in line)
    if not re.fullmatch(rb"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d", fields.get(b"DeletionDate", b"")):
        problems.append(f"{info_path}: DeletionDate={fields.get(b'DeletionDate')!r}")
    path_value = fields.get(b"Path", b"")
    if not path_value or b" " in path_value:
        problems.append(f"{info_path}: Path={path_value!r}")
        return None
    recorded = urllib.parse.unquote_to_bytes(path_value)
    if top is None:
        return recorded if recorded.startswith(b"/") else None
    # A top directory's trash records paths relative to it.
    return None if recorded.startswith(b"/") else os.path.join(os.fsencode(top), recorded)


def name_problem(original, name):
    """What is wrong with the trash name `name` (bytes) of `original`, or None."""
    own = os.path.basename(original)
    if len(own) + len(SUFFIX) <= NAME_MAX:
        return None if name == own else f"{name!r} is not its own name {own!r}"
    if len(name) + len(SUFFIX) > NAME_MAX:
        return f"{name!r} leaves no room for its record"
    try:
        name.decode("utf-8")
    except UnicodeDecodeError:
        return f"{name!r} is not valid UTF-8"
    extension = os.path.splitext(own)[1]
    if 0 < len(extension) <= 32 and not name.endswith(extension):
        return f"{name!r} lost the extension {extension!r}"
    return None


def check(arguments):
    any_more = arguments[:1] == ["--any"]
    if any_more:
        arguments = arguments[1:]
    top = None
    if arguments[:1] == ["--top"]:
        top, arguments = arguments[1], arguments[2:]
    trash = os.fsencode(arguments[0])
    problems = []
    if not os.path.isdir(os.path.join(trash, b"files")) or not os.path.isdir(os.path.join(trash, b"info")):
        return [f"{trash!r} is no trash folder"]
    files = set(os.listdir(os.path.join(trash, b"files")))
    records = {}
    for info_name in os.listdir(os.path.join(trash, b"info")):
        info_path = os.path.join(trash, b"info", info_name)
        if not info_name.endswith(SUFFIX):
            problems.append(f"{info_path!r} is no record")
            continue
        name = info_name[: -len(SUFFIX)]
        recorded = read_record(info_path, top, problems)
        if name not in files:
            problems.append(f"{info_path!r} records no entry")
        if recorded is not None:
            records.setdefault(recorded, []).append(name)
    recorded_names = {name for names in records.values() for name in names}
    for name in sorted(files - recorded_names):
        problems.append(f"{name!r} is in the Trash without a record")
    expected_names = set()
    for argument in arguments[1:]:
        path, inode = argument.rsplit(":", 1)
        original = os.fsencode(path)
        if os.path.lexists(original):
            problems.append(f"{original!r} is still there")
        names = records.get(original, [])
        if len(names) != 1:
            problems.append(f"{original!r} has {len(names)} records")
            continue
        name = names[0]
        expected_names.add(name)
        problem = name_problem(original, name)
        if problem:
            problems.append(problem)
        trashed = os.path.join(trash, b"files", name)
        if os.path.lexists(trashed) and os.lstat(trashed).st_ino != int(inode):
            problems.append(f"{trashed!r} is a copy, not the original file")
    if not any_more and files != expected_names:
        problems.append(f"files: {sorted(files)}, expected {sorted(expected_names)}")
    return problems


def main():
    problems = []
    group = []
    for argument in sys.argv[1:] + ["--"]:
        if argument != "--":
            group.append(argument)
            continue
        if group:
            problems += check(group)
        group = []
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
