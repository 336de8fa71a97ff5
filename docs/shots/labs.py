#!/usr/bin/env python3
"""Shoots each lab's README picture as a student sees it in the app, at 1366 x 768 under Xvfb: signed
in to the demo school, the lab opened from its tile (the app's Back on it), its own walk up to the
place that docs/shots/labs.txt names, then the shot (the scenario's `shot`).

    docs/shots/labs.py [--bin BUILD/bin] [--into DIR] [WALK...]   (all of labs.txt, or the walks named)

--into writes the pictures into DIR (as MODULE-PICTURE), to look at before they replace the READMEs'.

A line of labs.txt: the walk (from the source folder), where in it to shoot (N: at its N-th legible
line, 0 as the lab opens; @K: before the walk's line K), the picture to write beside the module's
README."""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HERE = os.path.dirname(os.path.abspath(__file__))


def read_list(path=os.path.join(HERE, "labs.txt")):
    out = []
    with open(path) as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            where = words[1] if len(words) == 3 else ""
            kind, at = ("line", where[1:]) if where.startswith("@") else ("legible", where)
            if not at.isdigit():
                sys.exit("labs.txt:%d: needs '<walk> <N or @K> <picture>'" % number)
            out.append((words[0], (kind, int(at)), words[2]))
    return out


def road_into(module_json):
    with open(module_json) as f:
        module = json.load(f)
    with open(os.path.join(ROOT, "content/demo/into-lab.scenario")) as f:
        road = f.read()
    for field in ("subject", "topics", "title"):
        road = road.replace("{%s}" % field, module[field])
    return road


def walk_until(walk, at):
    """The walk's lines before the place `at` names (("legible", N): its N-th legible line, none with 0;
    ("line", K): its line K), without its legible lines (a picture, not a check: the walk's checks run
    in the tests), after the lines that say how the student reaches its scene from the one the app
    opens ("# reached by: LINE")."""
    kind, n = at
    lines, reached, seen = [], [], 0
    with open(walk) as f:
        for number, line in enumerate(f, 1):
            if line.startswith("# reached by: "):
                reached.append(line[len("# reached by: "):].rstrip("\n"))
            if kind == "line" and number >= n:
                break
            if line.split()[:1] == ["legible"]:
                seen += 1
                if kind == "legible" and seen >= n:
                    break
                continue
            lines.append(line.rstrip("\n"))
        else:
            if n:
                sys.exit("%s ends before its %s %d" % (walk, "legible line" if kind == "legible" else "line", n))
    return (reached + ["wait 0.5"] if reached else []) + (lines if n else [])


def shoot(walk, at, picture, bin_dir, into=None):
    module = os.path.dirname(os.path.dirname(os.path.join(ROOT, walk)))
    target = os.path.join(into, os.path.basename(module) + "-" + picture) if into else os.path.join(module, picture)
    scenario = road_into(os.path.join(module, "module.json")) + "\n".join(walk_until(os.path.join(ROOT, walk), at))
    scenario += "\nwait 0.2\nshot %s\n" % target
    with tempfile.NamedTemporaryFile("w", suffix=".scenario", delete=False) as f:
        f.write(scenario)
    env = dict(os.environ, QUILLET_BIN_DIR=bin_dir, QUILLET_PLATFORM="LinuxPlayer", QUILLET_AUDIO_OUTPUT="null")
    env.setdefault("QUILLET_WINDOW_QUALITY", "software")  # the look, also on a software renderer
    try:
        run = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1366x768x24", "bash",
                              os.path.join(ROOT, "scripts/demo.sh"), "--fast", "--window", "1366x768", f.name],
                             env=env, capture_output=True, text=True)
    finally:
        os.unlink(f.name)
    ok = run.returncode == 0 and "shot written to" in run.stdout
    print("%s %s" % ("shot" if ok else "FAILED", os.path.relpath(target, ROOT)))
    if not ok:
        print(run.stdout[-3000:] + run.stderr[-3000:])
    return ok


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", default=os.path.join(ROOT, "build/bin"))
    parser.add_argument("--into")
    parser.add_argument("walks", nargs="*")
    args = parser.parse_args()
    chosen = [entry for entry in read_list() if not args.walks or entry[0] in args.walks]
    failed = [entry[0] for entry in chosen if not shoot(*entry, os.path.abspath(args.bin),
                                                          args.into and os.path.abspath(args.into))]
    if failed:
        sys.exit("not shot: " + " ".join(failed))


if __name__ == "__main__":
    main()
