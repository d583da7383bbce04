"""Writes a test program's jars and packages with zipfile and lists them for
support/fixture_files.cpp: one line per file, name, size, SHA-256, SHA-512."""
import hashlib
import os
import zipfile


def write_packages(out, packages):
    """Each package is a zip of (entry, source) pairs, where source names a jar
    already in `out` (None: a small text); no pairs make a file that is no zip."""
    for name, entries in packages.items():
        path = os.path.join(out, name)
        if not entries:
            with open(path, "wb") as bad:
                bad.write(b"this is not a zip archive at all")
            continue
        with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_DEFLATED) as package:
            for entry, source in entries:
                if source is None:
                    data = b"readme"
                else:
                    with open(os.path.join(out, source), "rb") as jar:
                        data = jar.read()
                package.writestr(entry, data)


def build(out, jars, write_jar, packages):
    """Writes every jar of `jars` (name: arguments of write_jar after the
    path), then the packages, and prints the listing."""
    os.makedirs(out, exist_ok=True)
    for name, spec in jars.items():
        write_jar(os.path.join(out, name), *spec)
    write_packages(out, packages)
    for name in list(jars) + list(packages):
        with open(os.path.join(out, name), "rb") as made:
            data = made.read()
        print("\t".join([name, str(len(data)), hashlib.sha256(data).hexdigest(),
                         hashlib.sha512(data).hexdigest()]))
