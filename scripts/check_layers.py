#!/usr/bin/env python3
"""Fails when a folder of engine/ includes a folder above it in the layer order of the README's
layout table, or when a family of the lab kit (experiments/kit/<family>) includes a family that
includes it back, directly or through others.

    python3 scripts/check_layers.py [--kit-report-only]

With --kit-report-only the kit's loops are printed but do not fail the check.
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")
# Rows of the layout table: | `engine/core` | 1 | what it holds |
ROW = re.compile(r"^\|\s*`engine/([a-z_]+)`\s*\|\s*(\d+)\s*\|")
SYSTEM = ("framework/", "shell/", "experiments/", "tools/", "tests/", "bench/", "fuzz/")


def includes(folder):
    """(file, line number, included path) for every quoted include under folder."""
    for dirpath, _, files in os.walk(os.path.join(ROOT, folder)):
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m:
                        yield os.path.relpath(path, ROOT), number, m.group(1)


def read_layers():
    layers = {}
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        for line in f:
            m = ROW.match(line)
            if m:
                layers[m.group(1)] = int(m.group(2))
    return layers


def check_engine(layers):
    problems = []
    engine = os.path.join(ROOT, "engine")
    for folder in sorted(os.listdir(engine)):
        if not os.path.isdir(os.path.join(engine, folder)):
            continue
        if folder not in layers:
            problems.append(f"engine/{folder}: not in the README's layout table; give it a layer")
            continue
        for path, number, target in includes(f"engine/{folder}"):
            if target.startswith(SYSTEM):
                problems.append(f"{path}:{number}: includes {target}: the engine includes no system code")
                continue
            if not target.startswith("engine/"):
                continue
            other = target.split("/")[1]
            if other == folder or other not in layers:
                continue
            if layers[other] > layers[folder]:
                problems.append(
                    f"{path}:{number}: includes {target}: engine/{other} (layer {layers[other]}) "
                    f"is above engine/{folder} (layer {layers[folder]})")
    return problems


def kit_loops():
    """Groups of kit families that include each other (strongly connected, more than one)."""
    kit = os.path.join(ROOT, "experiments", "kit")
    if not os.path.isdir(kit):
        return []
    families = sorted(d for d in os.listdir(kit) if os.path.isdir(os.path.join(kit, d)))
    edges = defaultdict(dict)
    for family in families:
        for path, number, target in includes(f"experiments/kit/{family}"):
            parts = target.split("/")
            if len(parts) > 3 and parts[:2] == ["experiments", "kit"] and parts[2] != family:
                edges[family].setdefault(parts[2], f"{path}:{number}: includes {target}")

    # Tarjan's strongly connected components.
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in edges[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for family in families:
        if family not in index:
            visit(family)
    out = []
    for group in sorted(groups):
        lines = [f"kit families {', '.join(group)} include each other{{}}:"]
        for a in group:
            for b, where in sorted(edges[a].items()):
                if b in group:
                    lines.append(f"  {where}")
        out.append("\n".join(lines))
    return out


def main():
    kit_report_only = "--kit-report-only" in sys.argv[1:]
    layers = read_layers()
    if not layers:
        print("README.md: no engine rows with a layer in the layout table")
        return 1
    failed = False
    for problem in check_engine(layers):
        print(problem)
        failed = True
    for loop in kit_loops():
        print(loop.format(" (reported only until the kit's loop is broken)" if kit_report_only else ""))
        failed = failed or not kit_report_only
    if not failed:
        print("layers: engine folders include only downward")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
