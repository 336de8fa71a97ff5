#!/usr/bin/env python3
"""Regenerates every module's scenes (experiments/<area>/<module>/scenes/make_scene.py) into a
temporary folder and fails when a committed scene file differs from what its source writes now,
when a module's manifest names a scene file that is not there, or when a screen laid out against
1920 x 1080 has visible elements on each other (or partly off the screen) at 1920 x 1080 or
1280 x 720 as the scene starts.

usage: tools/scenes/check.py        (run the sources again with `python3 .../make_scene.py` to mend)
"""
import glob
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from scenes import layout  # noqa: E402


def main():
    problems = []
    sources = sorted(glob.glob(os.path.join(ROOT, "experiments", "*", "*", "scenes", "make_scene.py")))
    for source in sources:
        folder = os.path.dirname(source)
        with tempfile.TemporaryDirectory() as out:
            run = subprocess.run([sys.executable, source, "--out", out], capture_output=True, text=True)
            if run.returncode != 0:
                problems.append("%s failed:\n%s" % (os.path.relpath(source, ROOT), run.stderr))
                continue
            for name in sorted(os.listdir(out)):
                committed = os.path.join(folder, name)
                with open(os.path.join(out, name), "rb") as f:
                    fresh = f.read()
                old = open(committed, "rb").read() if os.path.exists(committed) else None
                if old != fresh:
                    problems.append("stale: %s (run %s)" % (os.path.relpath(committed, ROOT),
                                                             os.path.relpath(source, ROOT)))
    for manifest in sorted(glob.glob(os.path.join(ROOT, "experiments", "*", "*", "module.json"))):
        with open(manifest) as f:
            module = json.load(f)
        for scene in module.get("scenes", []):
            if not os.path.isfile(os.path.join(os.path.dirname(manifest), scene)):
                problems.append("%s names a missing scene %s" % (os.path.relpath(manifest, ROOT), scene))
    for scene in sorted(glob.glob(os.path.join(ROOT, "experiments", "*", "*", "scenes", "*.json"))):
        with open(scene) as f:
            objects = json.load(f)["objects"]
        problems += ["%s: %s" % (os.path.relpath(scene, ROOT), p) for p in layout.check(objects)]
    for p in problems:
        print(p, file=sys.stderr)
    print("%d scene sources, %d problems" % (len(sources), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
