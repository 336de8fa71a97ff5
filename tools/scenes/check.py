#!/usr/bin/env python3
"""Regenerates every module's scenes (experiments/<area>/<module>/scenes/make_scene.py) into a
temporary folder and fails when a committed scene file differs from what its source writes now,
when a module's manifest names a scene file that is not there, when a clickable part has no mesh of
its own or a capsule not fitted round it, or when a screen laid out against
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


def part_problems(objects):
    """Clickable parts (an InteractiveObjectTrigger with a collider) without a mesh of their own to
    fit the collider to, or whose capsule is not the one fitted round their mesh."""
    from scenes.kit import FITTED
    out = []

    def go(o, path):
        path = path + "/" + o["name"] if path else o["name"]
        types = {c["type"]: c for c in o.get("components", [])}
        trigger = any(t.endswith("InteractiveObjectTrigger") for t in types)
        capsule = types.get("CapsuleCollider")
        if trigger and (capsule or "BoxCollider" in types):
            mesh = types.get("MeshFilter", {}).get("sharedMesh", {}).get("asset")
            if not mesh:
                out.append("%s: a clickable part without a mesh of its own to fit its collider to" % path)
            elif capsule and (capsule.get("radius"), capsule.get("height")) != FITTED.get(mesh, (0.5, 1)):
                out.append("%s: its capsule is not fitted round its %s" % (path, mesh))
        for k in o.get("children", []):
            go(k, path)

    for o in objects:
        go(o, "")
    return out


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
        found = layout.check(objects) + part_problems(objects)
        problems += ["%s: %s" % (os.path.relpath(scene, ROOT), p) for p in found]
    for p in problems:
        print(p, file=sys.stderr)
    print("%d scene sources, %d problems" % (len(sources), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
