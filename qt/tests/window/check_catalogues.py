#!/usr/bin/env python3
"""Checks the window's committed translation catalogues.

Usage: check_catalogues.py <source root> <lupdate>

Every catalogue names its language, the twelve translated ones leave nothing
unfinished, placeholders and product names survive translation, a
translation may equal its source only for names and a short list of labels
that a language keeps in English, each context that is in place holds its
count of messages, and lupdate finds nothing in the sources that the
catalogues lack.
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = {"ar": "ar", "de": "de_DE", "en": "en_US", "es": "es_ES", "fr": "fr_FR", "id": "id_ID",
             "it": "it_IT", "ja": "ja_JP", "ko": "ko_KR", "pt-br": "pt_BR", "ru": "ru_RU", "tr": "tr_TR",
             "zh": "zh_CN"}
NAMES = ["Pelmont Agent", "Pelmont", "Tarven.Core", "Minecraft"]
# Labels a language leaves in English on purpose.
KEPT_IN_ENGLISH = {
    "ar": {"Arcade"},
    "de": {"Arcade", "Updates", "Tools", "Album", "Agent", "Server", "Details", "Version", "Version %1",
           "Version %1 · %2", "%1 MB"},
    "es": {"Arcade", "%1 MB"}, "fr": {"Arcade", "Album", "Agent", "Version", "Version %1", "Version %1 · %2"},
    "id": {"Arcade", "Album", "Server", "%1 MB"}, "it": {"Arcade", "Album", "Server", "%1 MB"},
    "ja": {"%1 MB"}, "ko": {"Arcade"}, "pt-br": {"Arcade", "%1 MB"}, "ru": {"Arcade"}, "tr": {"Arcade", "%1 MB"},
    "zh": {"Arcade", "%1 MB"},
}
# Messages per context in each of the twelve, and in English, for the
# contexts whose texts are in place. The others join when their pages do.
COUNTS = {"Main": (2, 0), "Sidebar": (12, 2), "BrandModel": (5, 0), "LaunchService": (2, 0),
          "OptimizePage": (35, 35), "AlbumPage": (12, 0),
          "DiscoverPage": (13, 0), "ProductPage": (26, 0), "ConsentDialog": (6, 0),
          "BrandsPage": (10, 0), "UpdatesPage": (13, 0), "LibraryPage": (10, 0), "ArcadePage": (7, 0),
          "ToolsPage": (6, 0), "QObject": (19, 0), "tarven::qt::StoreBridge": (41, 0),
          "tarven::qt::StoreWorker": (18, 0), "tarven::qt::TarvenHost": (1, 0), "SettingsPage": (20, 0),
          "AgentPage": (6, 0), "StudioPage": (26, 0)}
# Translations pinned word for word.
PINNED = {("ja", "AlbumPage", "%1 recipes"): "%1 件のレシピ"}
# Names with a number that every language shows as they are.
KEPT_EVERYWHERE = {("SettingsPage", "Tarven.Core %1")}
ENGLISH_IDENTITIES = {("Sidebar", "Optimize"), ("Sidebar", "Server")}
SOURCES = ["qt/qml/Tarven/Store/qml", "qt/models", "qt/launch", "qt/store", "qt/core_host"]
# Where lupdate finds the classes that the sources' tr() calls belong to.
INCLUDES = ["-I", "."]


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            yield name, message.findtext("source"), translation.text or "", translation.get("type")


def check_catalogue(root, code, problems):
    path = os.path.join(root, "i18n", f"tarven_{code}.ts")
    tree = ET.parse(path).getroot()
    if tree.get("language") != LANGUAGES[code]:
        problems.append(f"{code}: language is {tree.get('language')}")
    if tree.get("sourcelanguage") != "en_US":
        problems.append(f"{code}: source language is {tree.get('sourcelanguage')}")
    finished = collections.Counter()
    total = collections.Counter()
    for context, source, text, kind in messages(path):
        total[context] += 1
        where = f"{code} {context} {source!r}"
        pinned = PINNED.get((code, context, source))
        if pinned is not None and text != pinned:
            problems.append(f"{where}: must read {pinned!r}")
        if code == "en":
            identity = (context, source) in ENGLISH_IDENTITIES or context == "OptimizePage"
            if identity and (kind is not None or text != source):
                problems.append(f"{where}: English must translate it to itself")
            if not identity and kind != "unfinished":
                problems.append(f"{where}: English carries only its identity messages")
            if kind is None:
                finished[context] += 1
            continue
        if kind is not None:
            problems.append(f"{where}: {kind}")
            continue
        finished[context] += 1
        for placeholder in ("%1", "%2"):
            if source.count(placeholder) != text.count(placeholder):
                problems.append(f"{where}: {placeholder} count differs")
        rest = source
        for name in NAMES:
            if name in rest:
                if name not in text:
                    problems.append(f"{where}: the name {name} is lost")
                rest = rest.replace(name, "")
        if (context, source) in KEPT_EVERYWHERE:
            if text != source:
                problems.append(f"{where}: must stay as it is")
        elif text == source and rest.strip() and source not in KEPT_IN_ENGLISH[code]:
            problems.append(f"{where}: left untranslated")
    for context, (each, english) in COUNTS.items():
        wanted = english if code == "en" else each
        if total[context] != each:
            problems.append(f"{code} {context}: {total[context]} messages, not {each}")
        if finished[context] != wanted:
            problems.append(f"{code} {context}: {finished[context]} translated, not {wanted}")


def check_nothing_missing(root, lupdate, problems):
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "tarven_de.ts")
        shutil.copy(os.path.join(root, "i18n", "tarven_de.ts"), copy)
        run = subprocess.run([lupdate, "-locations", "none", "-no-obsolete", "-source-language", "en_US",
                              "-target-language", "de_DE", *INCLUDES, *SOURCES, "-ts", copy],
                             cwd=root, capture_output=True, text=True, check=True)
        found = re.search(r"Found (\d+) source text\(s\) \((\d+) new", run.stdout + run.stderr)
        if not found:
            problems.append("lupdate reported no count:\n" + run.stdout + run.stderr)
        elif found.group(2) != "0":
            problems.append(f"lupdate found {found.group(2)} texts that the catalogues lack")
        with open(copy, encoding="utf-8") as after, \
                open(os.path.join(root, "i18n", "tarven_de.ts"), encoding="utf-8") as before:
            if after.read() != before.read():
                problems.append("lupdate changed tarven_de.ts: run it and commit the catalogues")


def main():
    root, lupdate = sys.argv[1], sys.argv[2]
    problems = []
    for code in LANGUAGES:
        check_catalogue(root, code, problems)
    check_nothing_missing(root, lupdate, problems)
    for problem in problems:
        print(problem)
    print(f"{len(LANGUAGES)} catalogues checked, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
