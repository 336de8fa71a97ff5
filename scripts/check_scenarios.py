#!/usr/bin/env python3
"""Lists every shortcut a module scenario takes in place of a student's gesture, with its reason, and
fails on one that gives none. A module's scenario (experiments/<area>/<module>/scenes/*.scenario)
walks its lab by the gestures a student makes; two kinds of line do something else:

  call    a method called by name (a student calls nothing: a seeded draw, a value no gesture reaches)
  show-me a click or press on a "Show me" control (named ...ShowMe), which does the step for the student
  small-letters  a `legible small-letters PATH...` line, which leaves out the letter height of texts
          still to be made large enough to read

Such a line gives its reason in the comment lines directly above it (no blank line between). Where a
scenario belongs to a lane still rewriting it, its reasons may be given in REASONS below instead.

Each scenario of a physics module also walks, at least once, the free mode outside the tour and the
misuse of a restless student: a comment line beginning "# free:" and one beginning "# misuse:" mark
where it does. Scenarios still to gain them are listed in scripts/scenario_sections_pending.txt (one
path a line); a listed scenario that has both fails too, so the list only shrinks.

    python3 scripts/check_scenarios.py [--root DIR] [--pending FILE] [--quiet]
"""
import argparse
import glob
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Reasons kept here for lines of scenarios owned elsewhere: (scenario path, line text) -> reason.
REASONS = {
    ("experiments/biology/heredity_and_evolution/scenes/Heredity_And_Evolution.scenario",
     "click Canvas/PigCross/PigCrossFail4/PigCrossFail4ShowMe"):
        "the quiz's own Show me after a wrong answer: it shows the answer, it replaces no gesture",
}
SHOW_ME = ("ShowMe",)
SECTIONS = ("# free:", "# misuse:")
SECTION_AREAS = ("physics",)


def shortcut_kind(line):
    words = line.split()
    if not words:
        return None
    if words[0] == "call":
        return "call"
    if words[0] == "legible" and len(words) > 1:
        return "small-letters"
    if words[0] in ("click", "press") and len(words) > 1:
        path = line.split(None, 1)[1].strip().strip('"')
        if path.rsplit("/", 1)[-1].endswith(SHOW_ME):
            return "show-me"
    return None


def read_pending(path):
    if not path or not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {l.strip() for l in f if l.strip() and not l.startswith("#")}


def check_file(path, rel, pending=frozenset()):
    """(shortcuts, problems): each shortcut as (line number, kind, text, reason or None)."""
    with open(path, encoding="utf-8") as f:
        lines = [l.rstrip("\r\n") for l in f]
    shortcuts, problems = [], []
    for i, raw in enumerate(lines):
        line = raw.strip()
        kind = shortcut_kind(line) if line and not line.startswith("#") else None
        if not kind:
            continue
        notes = []
        j = i - 1
        while j >= 0 and lines[j].strip().startswith("#"):
            notes.insert(0, lines[j].strip().lstrip("#").strip())
            j -= 1
        reason = " ".join(n for n in notes if n) or REASONS.get((rel, line))
        shortcuts.append((i + 1, kind, line, reason))
        if not reason:
            problems.append("%s:%d: %s line without its reason (a comment directly above): %s" % (rel, i + 1, kind, line))
    area = rel.split("/")[1] if rel.count("/") > 1 else ""
    if area in SECTION_AREAS:
        missing = [m for m in SECTIONS if not any(l.strip().startswith(m) for l in lines)]
        if rel in pending and not missing:
            problems.append("%s: walks free mode and misuse now: take it off the pending list" % rel)
        elif rel not in pending:
            for mark in missing:
                problems.append("%s: no \"%s\" section (the walk outside the tour / a restless student's misuse)" %
                                (rel, mark))
    return shortcuts, problems


def scenarios(root):
    return sorted(glob.glob(os.path.join(root, "experiments", "*", "*", "scenes", "*.scenario")))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=ROOT)
    ap.add_argument("--pending", default=None, help="the scenarios still to gain their sections")
    ap.add_argument("--quiet", action="store_true", help="print only the problems")
    a = ap.parse_args()
    pending = read_pending(a.pending or os.path.join(a.root, "scripts", "scenario_sections_pending.txt"))
    problems = []
    for path in scenarios(a.root):
        rel = os.path.relpath(path, a.root).replace(os.sep, "/")
        shortcuts, found = check_file(path, rel, pending)
        problems += found
        if not a.quiet:
            for number, kind, text, reason in shortcuts:
                print("%s:%d: %s: %s\n    because %s" % (rel, number, kind, text, reason or "(no reason given)"))
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("%d scenario problem(s)" % len(problems), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
