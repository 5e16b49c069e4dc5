#!/usr/bin/env python3
"""The floors of the sources: what may include and link what.

    tools/floors.py [--root DIR]

Reads the floor table of src/README.md ("## Floors": a floor number and
the folders on it) and the libraries of src/CMakeLists.txt, and fails
(exit status 1, each fault on a line of its own) on:
  - an `#include "..."` of a source that is no test (neither `*_test.*`,
    a test support file, a file under `testsupport/` nor a benchmark,
    `*_bench.cpp`, which like a test may build its data through a higher
    floor, the program's demo database among them) whose target
    folder stands on a higher floor than the including file's;
  - a library declared before a library it links (DEPENDS, TEST_DEPENDS
    and `target_link_libraries` of the library itself): the declarations
    must be in an order of building, each after everything it links;
  - a library that links, directly or through the libraries it links, a
    library that none of its own sources reaches through its includes
    (directly, or through the libraries whose headers they include): a
    link the code does not need pulls that library and everything below
    it into every program of the library.
Exit status 2: the table or the file list could not be read.
"""

import argparse
import os
import re
import subprocess
import sys

TEST_FILE = re.compile(r"(_test\.(cpp|h)$|_bench\.cpp$|TestSupport[^/]*\.h$|TestFixture[^/]*\.h$|/testsupport/)")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LIBRARY_CALL = re.compile(r"^quarvo_library\((.*?)\)\s*$", re.S | re.M)
LINK_CALL = re.compile(r"^\s*target_link_libraries\(\s*(quarvo_\w+)\s+(.*?)\)", re.S | re.M)
KEYWORDS = {"DIR", "PCH", "TEST_SHARDS", "DEPENDS", "TEST_DEPENDS", "EXCLUDE", "OWN_TEST_MAIN"}


def read_floors(readme):
    """Folder (relative to src/) -> floor number, from the "## Floors" table."""
    floors = {}
    in_section = False
    for line in readme.splitlines():
        if line.startswith("## "):
            in_section = line.strip() == "## Floors"
            continue
        if not in_section or not line.startswith("|"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 2 or not cells[0].isdigit():
            continue
        for folder in re.findall(r"`([^`]+)`", cells[1]):
            floors[folder.strip("/")] = int(cells[0])
    return floors


def floor_of(path, floors):
    """The floor of a path relative to src/: its longest folder in the table."""
    best = None
    best_length = -1
    for folder, floor in floors.items():
        if (path == folder or path.startswith(folder + "/")) and len(folder) > best_length:
            best, best_length = floor, len(folder)
    return best


def read_libraries(cmake):
    """The libraries in declaration order: name -> (folder, excluded sub-folders, links)."""
    libraries = {}
    for call in LIBRARY_CALL.finditer(cmake):
        words = call.group(1).split()
        name = words[0]
        folder, excluded, links = None, [], []
        keyword = None
        for word in words[1:]:
            if word in KEYWORDS:
                keyword = None if word == "OWN_TEST_MAIN" else word
                continue
            if keyword == "DIR":
                folder = word
            elif keyword == "EXCLUDE":
                excluded.append(word)
            elif keyword in ("DEPENDS", "TEST_DEPENDS"):
                links.append((word, keyword == "DEPENDS"))
            if keyword in ("DIR", "PCH", "TEST_SHARDS"):
                keyword = None
        libraries[name] = {"folder": folder, "excluded": excluded, "links": links, "at": call.start()}
    # Links added to a library after its declaration.
    for call in LINK_CALL.finditer(cmake):
        name = call.group(1)
        if name in libraries:
            for word in call.group(2).split():
                if word not in ("PUBLIC", "PRIVATE", "INTERFACE"):
                    libraries[name]["links"].append((word, True))
    return libraries


def library_of(path, libraries):
    """The library a path relative to src/ belongs to (the longest folder, without its exclusions)."""
    best = None
    best_length = -1
    for name, library in libraries.items():
        folder = library["folder"]
        if not (path.startswith(folder + "/")):
            continue
        if any(path.startswith(folder + "/" + sub + "/") for sub in library["excluded"]):
            continue
        if len(folder) > best_length:
            best, best_length = name, len(folder)
    return best


def closure(graph, start):
    seen = set()
    todo = list(graph.get(start, ()))
    while todo:
        node = todo.pop()
        if node not in seen:
            seen.add(node)
            todo.extend(graph.get(node, ()))
    return seen


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    root = parser.parse_args().root
    try:
        with open(os.path.join(root, "src", "README.md"), encoding="utf-8") as f:
            floors = read_floors(f.read())
        with open(os.path.join(root, "src", "CMakeLists.txt"), encoding="utf-8") as f:
            cmake = f.read()
        files = subprocess.run(["git", "ls-files", "src"], cwd=root, check=True, capture_output=True,
                               text=True).stdout.split()
    except (OSError, subprocess.CalledProcessError) as error:
        print(f"floors: {error}", file=sys.stderr)
        return 2
    if not floors:
        print("floors: src/README.md has no floor table (## Floors)", file=sys.stderr)
        return 2
    libraries = read_libraries(cmake)
    faults = []

    # Includes across floors, and the include graph of the libraries.
    includes = {name: set() for name in libraries}
    for path in files:
        if not path.endswith((".cpp", ".h")) or TEST_FILE.search(path):
            continue
        relative = path[len("src/"):]
        own_floor = floor_of(relative, floors)
        own_library = library_of(relative, libraries)
        if own_floor is None:
            faults.append(f"{path}: its folder has no floor in src/README.md")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            target_floor = floor_of(target, floors)
            if target_floor is not None and target_floor > own_floor:
                faults.append(f"{path}:{number}: includes {target} (floor {target_floor} above {own_floor})")
            target_library = library_of(target, libraries)
            if own_library and target_library and target_library != own_library:
                includes[own_library].add(target_library)

    # The declaration order.
    order = sorted(libraries, key=lambda name: libraries[name]["at"])
    position = {name: i for i, name in enumerate(order)}
    links = {}
    for name in order:
        links[name] = set()
        for linked, production in libraries[name]["links"]:
            base = linked[: -len("_testsupport")] if linked.endswith("_testsupport") else linked
            if base not in libraries or base == name:
                continue
            if position[base] > position[name]:
                faults.append(f"src/CMakeLists.txt: {name} is declared before {base}, which it links")
            if production and linked == base:
                links[name].add(base)

    # Links the includes do not reach.
    for name in order:
        reached = closure(includes, name)
        for linked in sorted(closure(links, name) - reached):
            faults.append(f"src/CMakeLists.txt: {name} links {linked}, which none of its includes reaches")

    for fault in faults:
        print(fault)
    if faults:
        print(f"floors: {len(faults)} fault(s)", file=sys.stderr)
        return 1
    print(f"floors: {len(files)} files and {len(libraries)} libraries on their floors")
    return 0


if __name__ == "__main__":
    sys.exit(main())
