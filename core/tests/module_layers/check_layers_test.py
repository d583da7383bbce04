#!/usr/bin/env python3
"""The layer check against small core trees, each with one planted breach."""

import tempfile
import unittest
from pathlib import Path

import check_layers


def make_tree(root, depends=None, files=None):
    """Every module of the layer table as an empty folder, with the given
    DEPENDS lines and source files."""
    depends = depends or {}
    for modules in check_layers.LAYERS.values():
        for module in modules:
            folder = root / module
            folder.mkdir()
            line = f"tarven_core_module({module}"
            if module in depends:
                line += " DEPENDS " + " ".join(depends[module])
            (folder / "CMakeLists.txt").write_text(line + ")\n")
    for path, text in (files or {}).items():
        (root / path).write_text(text)


class LayerCheckTest(unittest.TestCase):
    def breaches(self, **tree):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            make_tree(root, **tree)
            return check_layers.breaches(root)

    def test_a_sound_tree_passes(self):
        self.assertEqual(self.breaches(depends={"fs": ["text"], "ops": ["fs", "manifest"],
                                                "entries": ["ops", "capi"]},
                                       files={"ops/op.cpp": '#include "fs/fs.hpp"\n',
                                              "entries/x_entries.cpp": 'extern "C" int tarven_x(void) {\n'}), [])

    def test_each_planted_breach_is_named(self):
        cases = [
            ("a cycle", dict(depends={"text": ["json"], "json": ["text"]}),
             "dependency cycle: json -> text -> json"),
            ("a cycle across layers", dict(depends={"ops": ["agent"], "agent": ["ops"]}),
             "dependency cycle"),
            ("an upward dependency", dict(depends={"manifest": ["ops"]}),
             "manifest (formats and domain rules) depends on ops (operations), a higher layer"),
            ("an undeclared include", dict(files={"catalog/search.cpp": '#include "json/json_value.hpp"\n'}),
             "catalog/search.cpp: includes from json, which catalog does not declare in DEPENDS"),
            ("an entry point outside entries",
             dict(files={"ops/x_entries.cpp": 'TARVEN_API int tarven_op_x(tarven_op* op) {\n'}),
             "ops/x_entries.cpp: defines a C entry point"),
            ("an unknown dependency", dict(depends={"zip": ["unzip"]}),
             "zip: depends on unzip, which is no module"),
        ]
        for name, tree, expected in cases:
            with self.subTest(name):
                found = self.breaches(**tree)
                self.assertTrue(any(expected in line for line in found), found)

    def test_a_module_outside_the_table_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            make_tree(root)
            (root / "extra").mkdir()
            (root / "extra" / "CMakeLists.txt").write_text("tarven_core_module(extra)\n")
            self.assertIn("extra: in no layer", " ".join(check_layers.breaches(root)))


if __name__ == "__main__":
    unittest.main()
