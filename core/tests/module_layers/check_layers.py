#!/usr/bin/env python3
"""Checks the core's module graph: every module sits in one layer, depends
only on its own layer or lower ones, declares each module it includes from,
and no dependency cycle exists; C entry points are defined only in the C
boundary's basics (capi) and in entries.

    check_layers.py <core folder>

Prints each breach and exits 1 when there is any."""

import re
import sys
from pathlib import Path

# Lowest first. A module may depend on its own layer or a lower one.
LAYERS = {
    "basics": ["text", "json", "editjson", "uri", "url", "hash", "zip", "fs",
               "time", "version", "i18n", "capi"],
    "formats and domain rules": ["manifest", "catalog", "changelog", "recipes",
                                 "mods", "install", "brandinstall", "folders",
                                 "pack", "serverfolder", "agentpackage",
                                 "agentsetup", "agent", "optimiser", "launcher"],
    "operations": ["ops", "brandinstallop", "packupdateop", "toolinstallop",
                   "agentinstallop"],
    "entry points": ["entries"],
}
# Where functions of the C interface may be defined.
ENTRY_MODULES = {"capi", "entries"}

MODULE_CALL = re.compile(r"tarven_core_module\(\s*([a-z0-9_]+)([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z0-9_]+)/', re.M)
C_DEFINITION = re.compile(r'^(?:extern "C"|TARVEN_API)[^;{]*\btarven_[a-z0-9_]+\([^;]*?\)\s*\{', re.M)


def layer_of():
    rank = {}
    for index, modules in enumerate(LAYERS.values()):
        for module in modules:
            rank[module] = index
    return rank


def read_modules(core):
    """{module: (declared dependencies, folder)} from each folder's CMakeLists.txt."""
    modules = {}
    for cmake in sorted(core.glob("*/CMakeLists.txt")):
        folder = cmake.parent
        match = MODULE_CALL.search(cmake.read_text())
        if not match:
            continue
        words = match.group(2).split()
        depends = []
        if "DEPENDS" in words:
            for word in words[words.index("DEPENDS") + 1:]:
                if word.isupper():
                    break
                depends.append(word)
        modules[match.group(1)] = (depends, folder)
    return modules


def find_cycle(graph):
    """One dependency cycle as a list of modules, or None."""
    state = {}
    path = []

    def visit(node):
        state[node] = "open"
        path.append(node)
        for next_node in graph.get(node, []):
            if state.get(next_node) == "open":
                return path[path.index(next_node):] + [next_node]
            if next_node not in state:
                found = visit(next_node)
                if found:
                    return found
        path.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def breaches(core):
    rank = layer_of()
    layer_names = list(LAYERS)
    modules = read_modules(core)
    found = []
    for name, (depends, folder) in sorted(modules.items()):
        if folder.name != name:
            found.append(f"{folder.name}/: builds tarven_{name}; a module's target is named for its folder")
        if name not in rank:
            found.append(f"{name}: in no layer (add it to LAYERS in {Path(__file__).name})")
            continue
        for dep in depends:
            if dep not in modules:
                found.append(f"{name}: depends on {dep}, which is no module")
            elif dep in rank and rank[dep] > rank[name]:
                found.append(f"{name} ({layer_names[rank[name]]}) depends on {dep} "
                             f"({layer_names[rank[dep]]}), a higher layer")
        for source in sorted(folder.glob("*.[ch]pp")):
            text = source.read_text(errors="replace")
            for included in sorted(set(INCLUDE.findall(text))):
                if included != name and included in modules and included not in depends:
                    found.append(f"{source.relative_to(core)}: includes from {included}, "
                                 f"which {name} does not declare in DEPENDS")
            if name not in ENTRY_MODULES and C_DEFINITION.search(text):
                found.append(f"{source.relative_to(core)}: defines a C entry point; "
                             f"they live in entries/")
    for module in rank:
        if module not in modules:
            found.append(f"{module}: in a layer but no folder builds it")
    cycle = find_cycle({name: depends for name, (depends, _) in modules.items()})
    if cycle:
        found.append("dependency cycle: " + " -> ".join(cycle))
    return found


def main(argv):
    if len(argv) != 2:
        print("usage: check_layers.py <core folder>", file=sys.stderr)
        return 2
    found = breaches(Path(argv[1]))
    for line in found:
        print(line)
    if found:
        return 1
    print("core modules: layered, declared and free of cycles")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
