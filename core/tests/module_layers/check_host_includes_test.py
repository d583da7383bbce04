#!/usr/bin/env python3
"""The host include check against a small project tree, each case with one
planted breach."""

import tempfile
import unittest
from pathlib import Path

import check_host_includes

# A sound tree: a core module with internals, the public header, a core
# test helper, host parts and their tests, and the allowed test double.
SOUND = {
    "core/include/tarven/tarven.h": "",
    "core/fs/CMakeLists.txt": "tarven_core_module(fs)\n",
    "core/fs/unique_fd.hpp": "",
    "core/optimiser/CMakeLists.txt": "tarven_core_module(optimiser)\n",
    "core/optimiser/scratch_scan.hpp": "",
    "core/ops/CMakeLists.txt": "tarven_core_module(ops)\n",
    "core/ops/operation.hpp": "",
    "core/tests/support/temp_dir.hpp": "#include <string>\n#include \"temp_parts.hpp\"\n",
    "core/tests/support/temp_parts.hpp": "#include <tarven/tarven.h>\n",
    "core/tests/support/leaky.hpp": "#include \"fs/unique_fd.hpp\"\n",
    "qt/host/unique_fd.hpp": "#include <unistd.h>\n",
    "qt/optimiser/trash_move.hpp": "",
    "qt/optimiser/trash_move.cpp": ('#include "qt/optimiser/trash_move.hpp"\n#include <QFile>\n'
                                    '#include <tarven/tarven.h>\n#include "tarven/tarven.h"\n'
                                    '#include "qt/host/unique_fd.hpp"\n#include "trash_move.moc"\n'),
    "qt/optimiser/task_gate.cpp": '#include "trash_move.hpp"\n',
    "qt/tests/support/printers.hpp": "",
    "qt/tests/optimiser/trash_test.cpp": ('#include "qt/tests/support/printers.hpp"\n'
                                          '#include "core/tests/support/temp_dir.hpp"\n'
                                          '#include "qt/optimiser/trash_move.hpp"\n'),
    "qt/tests/operation_runner/scripted_operation.hpp": '#include "core/ops/operation.hpp"\n',
    "qt/tests/operation_runner/scripted_operation.cpp": '#include "scripted_operation.hpp"\n',
}


class HostIncludeCheckTest(unittest.TestCase):
    def breaches(self, extra):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for path, text in {**SOUND, **extra}.items():
                (root / path).parent.mkdir(parents=True, exist_ok=True)
                (root / path).write_text(text)
            return check_host_includes.breaches(root)

    def test_a_sound_tree_passes(self):
        self.assertEqual(self.breaches({}), [])

    def test_each_planted_breach_is_named(self):
        cases = [
            ("a core internal spelt from the core's root",
             {"qt/store/private_files.cpp": '#include "fs/unique_fd.hpp"\n'},
             "qt/store/private_files.cpp: fs/unique_fd.hpp reaches into the core's internals"),
            ("a core internal spelt from the project root",
             {"qt/optimiser/trash_move.cpp": '#include "core/optimiser/scratch_scan.hpp"\n'},
             "qt/optimiser/trash_move.cpp: core/optimiser/scratch_scan.hpp reaches into the core's internals"),
            ("a core internal in angle brackets",
             {"qt/host/bounded_file.cpp": "#include <fs/unique_fd.hpp>\n"},
             "qt/host/bounded_file.cpp: fs/unique_fd.hpp spells a project header as a system one"),
            ("a host header without its layer",
             {"qt/app/program.cpp": '#include "optimiser/trash_move.hpp"\n'},
             'optimiser/trash_move.hpp names no layer (core/optimiser or qt/optimiser): '
             'spell it "qt/optimiser/trash_move.hpp"'),
            ("a relative path",
             {"qt/tests/optimiser/tidy_test.cpp": '#include "../support/printers.hpp"\n'},
             "../support/printers.hpp is a relative path"),
            ("a bare name found elsewhere",
             {"qt/tests/optimiser/rows_test.cpp": '#include "printers.hpp"\n'},
             "printers.hpp is not beside it"),
            ("a test's header in the program",
             {"qt/app/main.cpp": '#include "qt/tests/support/printers.hpp"\n'},
             "qt/app/main.cpp: qt/tests/support/printers.hpp brings a test's header into the program"),
            ("a core test helper that shows internals",
             {"qt/tests/optimiser/leak_test.cpp": '#include "core/tests/support/leaky.hpp"\n'},
             "core/tests/support/leaky.hpp shows the core's internals: "
             "core/tests/support/leaky.hpp includes fs/unique_fd.hpp"),
            ("a core test helper in the program",
             {"qt/app/main.cpp": '#include "core/tests/support/temp_dir.hpp"\n'},
             "qt/app/main.cpp: core/tests/support/temp_dir.hpp brings a test's header into the program"),
            ("an unknown public header",
             {"qt/app/main.cpp": '#include <tarven/nothing.h>\n'},
             "tarven/nothing.h is no public header"),
            ("a public header by its path",
             {"qt/app/main.cpp": '#include "core/include/tarven/tarven.h"\n'},
             'spell a public header "tarven/..."'),
            ("a test double outside the list",
             {"qt/tests/operation_runner/other_operation.hpp": '#include "core/ops/operation.hpp"\n'},
             "other_operation.hpp: core/ops/operation.hpp reaches into the core's internals"),
            ("a folder of neither layer",
             {"qt/app/main.cpp": '#include "support/temp_dir.hpp"\n'},
             "support/temp_dir.hpp names no layer"),
        ]
        for name, extra, expected in cases:
            with self.subTest(name):
                found = self.breaches(extra)
                self.assertTrue(any(expected in line for line in found), found)

    def test_a_listed_exception_that_is_gone_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for path, text in SOUND.items():
                if "scripted_operation" in path:
                    continue
                (root / path).parent.mkdir(parents=True, exist_ok=True)
                (root / path).write_text(text)
            self.assertIn("listed in CORE_INTERNALS_ALLOWED but no such file",
                          " ".join(check_host_includes.breaches(root)))


if __name__ == "__main__":
    unittest.main()
