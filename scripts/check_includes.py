#!/usr/bin/env python3
"""Checks the include graph of src/: no loop between units, and no include against the floors.

A unit is a header and the source file of the same name (foo.h + foo.cpp count as one), so a
loop through a .cpp counts too. Floors, from the bottom: core, then win32 (the Windows-only
toolkit), then the subsystems in the order of FLOORS, then ui and the tools on top.

Usage: check_includes.py [SRC_DIR]     (default: src/ beside this script's folder)
       check_includes.py --self-test   (shows that a loop and an upward include are caught)
"""
import os
import re
import sys
import tempfile

# Bottom first, as the libraries link. A unit may include its own folder and the floors below
# its own; folders that share a floor do not include each other. A folder missing from the table
# is refused, so a new folder gets its floor on purpose.
FLOORS = [
    ["core"],
    ["win32"],  # the Windows toolkit under every window
    ["storage"],
    ["player", "dialogs"],
    ["activation"],  # the dispatcher and scheduler start the player
    ["capture"],
    ["hook"],  # the hook library reads the activation table and records captures
    ["wizards"],
    ["editor"],  # the command editor reuses wizard panels
    ["ui", "locator", "guide"],  # the program body and the separate tools
]

# Loops known and being broken elsewhere; each entry is the set of units of one loop, and any
# loop made only of units of one entry is let through. Keep this list short and say why.
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def floor_of(folder):
    for level, folders in enumerate(FLOORS):
        if folder in folders:
            return level
    return None


def unit_of(path):
    """'editor/foo_win32.cpp' -> 'editor/foo_win32'."""
    return os.path.splitext(path)[0]


def read_graph(src):
    """{unit: {included unit: first 'file -> include' seen}} for every .h/.cpp under src."""
    graph = {}
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            unit = unit_of(rel)
            edges = graph.setdefault(unit, {})
            with open(full, encoding="latin-1") as f:
                text = f.read()
            for target in INCLUDE.findall(text):
                if not os.path.exists(os.path.join(src, target)):
                    continue  # a generated or build-tree header, not a unit of src/
                to = unit_of(target)
                if to != unit:
                    edges.setdefault(to, f"{rel} -> {target}")
    for edges in list(graph.values()):
        for to in edges:
            graph.setdefault(to, {})
    return graph


def loops(graph):
    """The strongly connected components with more than one unit (Tarjan, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return found


def problems(src):
    graph = read_graph(src)
    out = []
    for component in loops(graph):
        members = set(component)
        links = [graph[u][v] for u in component for v in sorted(graph[u]) if v in members]
        out.append("include loop: " + ", ".join(component) + "\n    " + "\n    ".join(links))
    for unit in sorted(graph):
        folder = unit.split("/")[0] if "/" in unit else ""
        level = floor_of(folder)
        if level is None:
            out.append(f"{unit}: folder '{folder}' has no floor in check_includes.py")
            continue
        for to, where in sorted(graph[unit].items()):
            target = to.split("/")[0] if "/" in to else ""
            target_level = floor_of(target)
            if target != folder and target_level is not None and target_level >= level:
                out.append(f"upward include: {where}")
    return out


def self_test():
    """A small tree with one loop and two includes against the floors: exactly
    the three faults; then, with them taken out, nothing."""
    files = {
        "core/a.h": '#include "core/b.h"\n',
        "core/b.h": "",
        "core/b.cpp": '#include "core/b.h"\n#include "core/a.h"\n',  # core/a <-> core/b through the .cpp
        "player/p.h": '#include "activation/w.h"\n',  # player sits below activation
        "activation/w.h": '#include "player/q.h"\n',
        "player/q.h": '#include "dialogs/d.h"\n',  # a neighbour on the same floor
        "dialogs/d.h": "",
    }
    with tempfile.TemporaryDirectory() as src:
        for rel, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            with open(os.path.join(src, rel), "w") as f:
                f.write(text)
        found = problems(src)
        expected_loop = [p for p in found if p.startswith("include loop: core/a, core/b")]
        expected_up = [p for p in found if p == "upward include: player/p.h -> activation/w.h"]
        expected_side = [p for p in found if p == "upward include: player/q.h -> dialogs/d.h"]
        if len(found) != 3 or not expected_loop or not expected_up or not expected_side:
            print("self-test failed; found:\n" + "\n".join(found))
            return 1
        # And a clean tree passes.
        os.remove(os.path.join(src, "core/b.cpp"))
        os.remove(os.path.join(src, "player/p.h"))
        with open(os.path.join(src, "player/q.h"), "w") as f:
            f.write("")
        found = problems(src)
        if found:
            print("self-test failed on a clean tree; found:\n" + "\n".join(found))
            return 1
    print("check_includes self-test passed")
    return 0


def main(argv):
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    found = problems(src)
    for p in found:
        print(p)
    if found:
        print(f"{len(found)} include problem(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
