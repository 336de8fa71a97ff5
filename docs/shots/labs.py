#!/usr/bin/env python3
"""Shoots each lab's README picture as a student sees it in the app, at 1366 x 768 under Xvfb: signed
in to the demo school, the lab opened from its tile (the app's Back on it), its own walk up to the
place that docs/shots/labs.txt names, then the shot (the scenario's `shot`).

    docs/shots/labs.py [--bin BUILD/bin] [--into DIR] [WALK...]   (all of labs.txt, or the walks named)

--into writes the pictures into DIR (as MODULE-PICTURE), to look at before they replace the READMEs'.

    docs/shots/labs.py --check                (shoots nothing: every anchor is where labs.txt says)
    docs/shots/labs.py --anchor WALK N        (the place naming the walk's line N, for a new entry)

A line of labs.txt: the walk (from the source folder), the picture to write beside the module's
README, and where in the walk to shoot: `start` (as the lab opens) or `before` the texts of walk lines
(see labs.txt). Texts, not line numbers: a walk that gains lines keeps its shots where they were, and
one edited under an anchor stops with an error naming it rather than shooting somewhere else."""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HERE = os.path.dirname(os.path.abspath(__file__))


class ListError(Exception):
    pass


def read_list(path=os.path.join(HERE, "labs.txt")):
    """labs.txt's entries as (walk, picture, place): place is None for the lab as it opens, else the
    anchor's texts (the parts between " | ")."""
    out = []
    with open(path) as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            words = line.split(None, 3)
            if len(words) == 3 and words[2] == "start":
                out.append((words[0], words[1], None))
            elif len(words) == 4 and words[2] == "before":
                parts = [part.strip() for part in words[3].split(" | ")]
                if not all(parts):
                    raise ListError("labs.txt:%d: an empty part in the anchor" % number)
                out.append((words[0], words[1], parts))
            else:
                raise ListError("labs.txt:%d: needs '<walk> <picture> start' or "
                                "'<walk> <picture> before <line>[ | <line>...]'" % number)
    return out


def road_into(module_json):
    with open(module_json) as f:
        module = json.load(f)
    with open(os.path.join(ROOT, "content/demo/into-lab.scenario")) as f:
        road = f.read()
    for field in ("subject", "topics", "title"):
        road = road.replace("{%s}" % field, module[field])
    return road


def walk_lines(walk):
    with open(walk) as f:
        return [line.rstrip("\n") for line in f]


def resolve(walk, place, lines=None):
    """The index of the walk line the shot goes before (None: as the lab opens). The first part of
    the anchor is a line the walk holds once; each further part is the first line with that text
    after the one before. A part the walk lacks, or a first part it holds twice, is an error: a walk
    edited under an anchor stops the shot rather than moving it."""
    if place is None:
        return None
    lines = walk_lines(walk) if lines is None else lines
    texts = [line.strip() for line in lines]
    first = [i for i, t in enumerate(texts) if t == place[0]]
    name = os.path.relpath(walk, ROOT)
    if not first:
        raise ListError("%s has no line '%s' (the shot's anchor): the walk changed under it" % (name, place[0]))
    if len(first) > 1:
        raise ListError("%s has the line '%s' (the shot's anchor) %d times, at lines %s: anchor on a line it "
                        "holds once" % (name, place[0], len(first), ", ".join(str(i + 1) for i in first)))
    at = first[0]
    for part in place[1:]:
        after = next((i for i in range(at + 1, len(texts)) if texts[i] == part), None)
        if after is None:
            raise ListError("%s has no line '%s' after line %d '%s' (the shot's anchor): the walk changed "
                            "under it" % (name, part, at + 1, texts[at]))
        at = after
    return at


def anchor_for(lines, target):
    """A place naming line `target` (0-based) by texts, as resolve reads them: the line alone when the
    walk holds it once, else the nearest line before it that the walk holds once, then lines on to it.
    Comments only where no step will do: a comment is reworded more freely than a step."""
    texts = [line.strip() for line in lines]
    count = {}
    for t in texts:
        count[t] = count.get(t, 0) + 1

    def chain_through(usable):
        chain, cur = [target], target
        while count[texts[cur]] > 1:
            # A line before `cur` leads to it when `cur` is the first line of its text after that one.
            low = max(0, max([i for i in range(cur) if texts[i] == texts[cur]], default=0))
            lines_before = [i for i in range(low, cur) if usable(texts[i])]
            unique = [i for i in reversed(lines_before) if count[texts[i]] == 1]
            if unique:
                chain.insert(0, unique[0])
                break
            if not lines_before:
                return None
            cur = lines_before[0]
            chain.insert(0, cur)
        return [texts[i] for i in chain]

    place = chain_through(lambda t: t and not t.startswith("#")) or chain_through(bool)
    if not place:
        raise ListError("no line before line %d to anchor on" % (target + 1))
    return place


def walk_until(walk, target, lines=None):
    """The walk's lines before line index `target` (none for None, as the lab opens), without its
    legible lines (a picture, not a check: the walk's checks run in the tests), after the lines that
    say how the student reaches its scene from the one the app opens ("# reached by: LINE")."""
    lines = walk_lines(walk) if lines is None else lines
    before = lines if target is None else lines[:target]
    reached = [line[len("# reached by: "):] for line in before if line.startswith("# reached by: ")]
    kept = [] if target is None else [line for line in before if line.split()[:1] != ["legible"]]
    return (reached + ["wait 0.5"] if reached else []) + kept


def scenario_for(walk, picture, place, into=None):
    """(the picture's path, the scenario that shoots it): the road into the lab, its walk up to the place."""
    module = os.path.dirname(os.path.dirname(os.path.join(ROOT, walk)))
    target = os.path.join(into, os.path.basename(module) + "-" + picture) if into else os.path.join(module, picture)
    path = os.path.join(ROOT, walk)
    lines = walk_lines(path)
    scenario = road_into(os.path.join(module, "module.json")) + "\n".join(walk_until(path, resolve(path, place, lines), lines))
    return target, scenario + "\nwait 0.2\nshot %s\n" % target


def shoot(walk, picture, place, bin_dir, into=None):
    target, scenario = scenario_for(walk, picture, place, into)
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


def check(entries):
    """Every entry's walk and anchor, as the shots would read them: the problems."""
    problems = []
    for walk, picture, place in entries:
        path = os.path.join(ROOT, walk)
        if not os.path.isfile(path):
            problems.append("%s: no such walk (for %s)" % (walk, picture))
            continue
        try:
            resolve(path, place)
        except ListError as e:
            problems.append("%s (for %s)" % (e, picture))
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", default=os.path.join(ROOT, "build/bin"))
    parser.add_argument("--into")
    parser.add_argument("--list", default=os.path.join(HERE, "labs.txt"), help=argparse.SUPPRESS)
    parser.add_argument("--check", action="store_true",
                        help="shoot nothing: fail unless every walk of the list holds its anchor")
    parser.add_argument("--anchor", nargs=2, metavar=("WALK", "LINE"),
                        help="print the place naming the walk's line LINE (its number), for a new entry")
    parser.add_argument("walks", nargs="*")
    args = parser.parse_args()
    try:
        if args.anchor:
            walk, number = args.anchor
            lines = walk_lines(os.path.join(ROOT, walk))
            if not number.isdigit() or not 1 <= int(number) <= len(lines):
                sys.exit("%s has no line %s" % (walk, number))
            print("before " + " | ".join(anchor_for(lines, int(number) - 1)))
            return
        entries = read_list(args.list)
    except ListError as e:
        sys.exit(str(e))
    problems = check(entries)
    if problems or args.check:
        for p in problems:
            print(p, file=sys.stderr)
        sys.exit(1 if problems else 0)
    chosen = [entry for entry in entries if not args.walks or entry[0] in args.walks]
    failed = [entry[0] for entry in chosen if not shoot(*entry, os.path.abspath(args.bin),
                                                          args.into and os.path.abspath(args.into))]
    if failed:
        sys.exit("not shot: " + " ".join(failed))


if __name__ == "__main__":
    main()
