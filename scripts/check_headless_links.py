#!/usr/bin/env python3
"""Fails when a headless binary (the test binaries but the window's, the headless app) links the
window's libraries: SDL2 or OpenGL among the shared libraries it needs, or Dear ImGui's code in it.

    python3 scripts/check_headless_links.py BINARY...
"""
import re
import subprocess
import sys

SHARED = re.compile(r"\(NEEDED\)\s+Shared library: \[(lib(?:SDL2|GL|OpenGL|EGL|GLX)[^\]]*)\]")


def problems(binary):
    out = []
    try:
        dynamic = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True, check=True).stdout
        symbols = subprocess.run(["nm", "--defined-only", binary], capture_output=True, text=True,
                                 check=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        return [f"{binary}: cannot be read ({e})"]
    for lib in SHARED.findall(dynamic):
        out.append(f"{binary}: needs {lib}")
    if "_ZN5ImGui" in symbols:
        out.append(f"{binary}: holds Dear ImGui")
    return out


def main(binaries):
    if not binaries:
        print(__doc__.strip())
        return 2
    found = [p for b in binaries for p in problems(b)]
    for p in found:
        print(p)
    if found:
        print("headless binaries link the window; link engine_window only into the app and the window tests")
        return 1
    print(f"{len(binaries)} headless binaries link no SDL, OpenGL or Dear ImGui")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
