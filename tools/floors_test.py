#!/usr/bin/env python3
"""The floors check on small trees: each fault it must find, and a clean tree it must pass."""

import os
import subprocess
import sys
import tempfile
import unittest

FLOORS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "floors.py")

README = """# src

## Floors

| floor | folders |
|---|---|
| 1 | `core` |
| 2 | `model` |
| 3 | `ui` |
"""


def make_tree(root, cmake, files):
    os.makedirs(os.path.join(root, "src"))
    with open(os.path.join(root, "src", "README.md"), "w") as f:
        f.write(README)
    with open(os.path.join(root, "src", "CMakeLists.txt"), "w") as f:
        f.write(cmake)
    for path, text in files.items():
        full = os.path.join(root, "src", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    subprocess.run(["git", "init", "-q"], cwd=root, check=True)
    subprocess.run(["git", "add", "-A"], cwd=root, check=True)


def run(root):
    r = subprocess.run([sys.executable, FLOORS, "--root", root], capture_output=True, text=True)
    return r.returncode, r.stdout


GOOD_CMAKE = """quarvo_library(quarvo_core DIR core DEPENDS Qt6::Core)
quarvo_library(quarvo_model DIR model DEPENDS quarvo_core Qt6::Core
               TEST_DEPENDS quarvo_core_testsupport)
quarvo_library(quarvo_ui DIR ui DEPENDS quarvo_model quarvo_core Qt6::Widgets)
"""
GOOD_FILES = {
    "core/Core.h": "#pragma once\n",
    "model/Model.cpp": '#include "model/Model.h"\n#include "core/Core.h"\n',
    "model/Model.h": "#pragma once\n",
    "ui/Window.cpp": '#include "model/Model.h"\n',
    # A test may reach higher: tests are not on the floors.
    "core/Core_test.cpp": '#include "ui/Window.h"\n',
}


class Floors(unittest.TestCase):
    def check(self, cmake, files):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, cmake, files)
            return run(root)

    def test_a_tree_on_its_floors_passes(self):
        status, out = self.check(GOOD_CMAKE, GOOD_FILES)
        self.assertEqual(status, 0, out)

    def test_each_fault_is_named(self):
        cases = [
            ("an include from a higher floor", GOOD_CMAKE,
             dict(GOOD_FILES, **{"model/Model.cpp": '#include "ui/Window.h"\n#include "core/Core.h"\n'}),
             "src/model/Model.cpp:1: includes ui/Window.h (floor 3 above 2)"),
            ("a library declared before one it links",
             GOOD_CMAKE.replace("DEPENDS quarvo_core Qt6::Core\n", "DEPENDS quarvo_ui quarvo_core Qt6::Core\n", 1),
             GOOD_FILES, "quarvo_model is declared before quarvo_ui"),
            ("a test dependency declared later",
             GOOD_CMAKE.replace("quarvo_core_testsupport", "quarvo_ui"), GOOD_FILES,
             "quarvo_model is declared before quarvo_ui"),
            ("a link no include reaches",
             GOOD_CMAKE + "quarvo_library(quarvo_app DIR ui/app DEPENDS quarvo_core Qt6::Core)\n"
             "target_link_libraries(quarvo_app PUBLIC quarvo_model)\n",
             dict(GOOD_FILES, **{"ui/app/Main.cpp": '#include "core/Core.h"\n'}),
             "quarvo_app links quarvo_model, which none of its includes reaches"),
            ("a folder without a floor", GOOD_CMAKE, dict(GOOD_FILES, **{"tools/Tool.cpp": "\n"}),
             "src/tools/Tool.cpp: its folder has no floor"),
        ]
        for name, cmake, files, fault in cases:
            with self.subTest(name):
                status, out = self.check(cmake, files)
                self.assertEqual(status, 1, out)
                self.assertIn(fault, out)


if __name__ == "__main__":
    unittest.main()
