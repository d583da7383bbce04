"""Checks freedesktop Trash folders against the files a test expects in them.

usage: trash_check.py CHECK [-- CHECK]...
  where CHECK is [--top TOPDIR] TRASH ORIGINAL:INODE...

Each original path must be gone, its file must sit in TRASH/files under its
own name with the same inode (renamed, not copied), and TRASH/info must hold
its .trashinfo: "[Trash Info]", then a percent-encoded Path= of the original
(absolute, or with --top relative to the top directory TOPDIR of a top
directory's trash) and a DeletionDate= in YYYY-MM-DDThh:mm:ss. Nothing else
may be in the Trash. Prints what is wrong and exits 1, or exits 0.
"""
import os
import re
import sys
import urllib.parse


def check(arguments):
    top = None
    if arguments[:1] == ["--top"]:
        top, arguments = arguments[1], arguments[2:]
    trash = arguments[0]
    expected = {}
    for argument in arguments[1:]:
        path, inode = argument.rsplit(":", 1)
        expected[os.path.basename(path)] = (path, int(inode))
    problems = []
    files = sorted(os.listdir(os.path.join(trash, "files")))
    infos = sorted(os.listdir(os.path.join(trash, "info")))
    if files != sorted(expected):
        problems.append(f"files: {files}, expected {sorted(expected)}")
    if infos != sorted(name + ".trashinfo" for name in expected):
        problems.append(f"info: {infos}")
    for name, (original, inode) in expected.items():
        if os.path.lexists(original):
            problems.append(f"{original} is still there")
        trashed = os.path.join(trash, "files", name)
        if os.path.lexists(trashed) and os.lstat(trashed).st_ino != inode:
            problems.append(f"{trashed} is a copy, not the original file")
        info_path = os.path.join(trash, "info", name + ".trashinfo")
        if not os.path.exists(info_path):
            continue
        with open(info_path, encoding="utf-8") as info:
            lines = info.read().splitlines()
        if not lines or lines[0] != "[Trash Info]":
            problems.append(f"{info_path} does not start with [Trash Info]")
        fields = dict(line.split("=", 1) for line in lines[1:] if "=" in line)
        path_value = fields.get("Path", "")
        recorded = urllib.parse.unquote(path_value)
        if top is not None and not recorded.startswith("/"):
            recorded = os.path.join(top, recorded)
        elif top is not None:
            recorded = None  # a top directory's trash records relative paths
        if recorded != original or " " in path_value:
            problems.append(f"{info_path}: Path={path_value!r} for {original!r}")
        if not re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d", fields.get("DeletionDate", "")):
            problems.append(f"{info_path}: DeletionDate={fields.get('DeletionDate')!r}")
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
