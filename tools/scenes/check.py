#!/usr/bin/env python3
"""Checks the modules' scenes as the build made them (build/content/experiments/<area>/<module>/
scenes/): fails when a module's manifest names a scene its scenes/make_scene.py did not write, when
a clickable part has no mesh of its own or a capsule not fitted round it, when a screen laid out
against 1920 x 1080 (on every screen canvas the scene shows as it runs, a bench's that a tab holder or
a step sequencer copies included) has visible elements on each other (or partly off the screen) at
1920 x 1080 or 1280 x 720 as the scene starts or the bench's copy opens, when it has a control or a
text of its own, shown or not, in the corner the app's Back button takes (layout.BACK_CORNER), or when a part the scene shows as it starts rests
on, hangs from or is held by nothing (`support.py`, with its exceptions in floating_exceptions.txt).
Elements still to move out of the corner are listed in tools/scenes/back_corner_pending.txt
("<scene path>: <element path>" a line), and elements on each other or off the screen still to be
parted or judged in tools/scenes/overlap_pending.txt ("<scene path>: <what the check reports>"
without its window size); a listed one no longer found fails too, so the lists only shrink.

usage: tools/scenes/check.py [--root TREE] [--content DIR] [experiments/<area>/<module>...]
  DIR is the build's content folder (build/content of the source tree unless given); without
  modules, every module is checked. TREE is another source tree whose modules are checked (the
  scaffold's scratch tree).
"""
import glob
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from scenes import layout, support  # noqa: E402


def part_problems(objects):
    """Clickable parts (an InteractiveObjectTrigger with a collider) without a mesh of their own to
    fit the collider to, or whose capsule is not the one fitted round their mesh."""
    from scenes.kit import fitted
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
            elif capsule and (capsule.get("radius"), capsule.get("height")) != fitted(mesh):
                out.append("%s: its capsule is not fitted round its %s" % (path, mesh))
        for k in o.get("children", []):
            go(k, path)

    for o in objects:
        go(o, "")
    return out


PENDING = os.path.join(ROOT, "tools", "scenes", "back_corner_pending.txt")
OVERLAP_PENDING = os.path.join(ROOT, "tools", "scenes", "overlap_pending.txt")


def unsized(problem):
    """An overlap check's report without the window size it was found at."""
    head, _, size = problem.rpartition(" at ")
    return head if head and "x" in size and size.replace("x", "").isdigit() else problem


def read_pending(path=PENDING):
    """(scene path, entry) pairs of a pending list: elements still to move out of the back corner
    (PENDING) or reports of the overlap check still to part or judge (OVERLAP_PENDING)."""
    out = set()
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith("#") and ": " in line:
                    scene, element = line.split(": ", 1)
                    out.add((scene, element))
    return out


def against_pending(name, reports, key, pending, path, gone):
    """The reports of scene `name` whose entry (`key` of the report) `pending` does not list, then one
    for each entry listed for it that no report has any more (`gone` says what it no longer does)."""
    keys = {key(p) for p in reports}
    out = [p for p in reports if (name, key(p)) not in pending]
    out += ["%s is listed in %s but %s: take it off the list" % (entry, os.path.relpath(path, ROOT), gone)
            for listed, entry in sorted(pending) if listed == name and entry not in keys]
    return out


def main(argv):
    root = ROOT
    if "--root" in argv:
        at = argv.index("--root")
        root = os.path.abspath(argv[at + 1])
        del argv[at:at + 2]
    content = os.path.join(root, "build", "content")
    if "--content" in argv:
        at = argv.index("--content")
        content = os.path.abspath(argv[at + 1])
        del argv[at:at + 2]
    modules = [os.path.normpath(os.path.join(root, m)) for m in argv] or sorted(
        os.path.dirname(os.path.dirname(p))
        for p in glob.glob(os.path.join(root, "experiments", "*", "*", "scenes", "make_scene.py")))
    exceptions, problems = support.read_exceptions()
    scenes = 0
    pending = read_pending()
    overlap_pending = read_pending(OVERLAP_PENDING)
    for module in modules:
        relative = os.path.relpath(module, root)
        built = os.path.join(content, relative)
        manifest = {}
        if os.path.isfile(os.path.join(module, "module.json")):  # the kit's reference module has none
            with open(os.path.join(module, "module.json")) as f:
                manifest = json.load(f)
        for scene in manifest.get("scenes", []):
            if not os.path.isfile(os.path.join(built, scene)):
                problems.append("%s/module.json names %s, which is not in %s (is the content built?)" % (
                    relative, scene, built))
        for scene in sorted(glob.glob(os.path.join(built, "scenes", "*.json"))):
            scenes += 1
            with open(scene) as f:
                objects = json.load(f)["objects"]
            name = os.path.join(relative, "scenes", os.path.basename(scene))
            corner = " lies in the app's back corner"
            found = against_pending(name, layout.check(objects), unsized, overlap_pending, OVERLAP_PENDING,
                                    "the check no longer finds it")
            found += part_problems(objects) + support.problems(os.path.basename(scene), objects, exceptions)
            found += against_pending(name, layout.back_corner_problems(objects), lambda p: p.split(corner)[0],
                                     pending, PENDING, "no longer lies in the app's back corner")
            problems += ["%s: %s" % (name, p) for p in found]
    for p in problems:
        print(p, file=sys.stderr)
    print("%d modules, %d scenes, %d problems" % (len(modules), scenes, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
