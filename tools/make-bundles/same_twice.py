#!/usr/bin/env python3
"""Makes the whole content twice from the same sources, each time into a fresh folder, and fails
unless the two are the same byte for byte; with --built DIR, also unless the build's own content
folder (made step by step as sources changed) is the same as a fresh one. What differs is printed
as a structural diff (tools/scenes/structural_diff.py).

usage: tools/make-bundles/same_twice.py [--built DIR]
"""
import filecmp
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "scenes"))
import make_demo_content  # noqa: E402
import structural_diff  # noqa: E402


PARTS = ("experiments", "server", "resources")  # what the content tool makes (the server keeps its key beside them)


def made(root):
    out = {}
    for part in PARTS:
        out.update({os.path.join(part, n): p for n, p in structural_diff.files_under(os.path.join(root, part)).items()})
    return out


def differences(a, b):
    """Relative paths of the files that differ or are in one folder only."""
    fa, fb = made(a), made(b)
    return sorted(n for n in set(fa) | set(fb)
                  if n not in fa or n not in fb or not filecmp.cmp(fa[n], fb[n], shallow=False))


def compare(what, a, b):
    found = differences(a, b)
    if not found:
        print("%s: the same (%d files)" % (what, len(made(a))))
        return True
    print("%s: %d files differ: %s" % (what, len(found), ", ".join(found[:10])), file=sys.stderr)
    sys.stdout.flush()
    for part in PARTS:
        structural_diff.main([os.path.join(a, part), os.path.join(b, part)])
    return False


def main(argv):
    built = None
    if argv[:1] == ["--built"] and len(argv) == 2:
        built = argv[1]
    elif argv:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as work:
        first, second = os.path.join(work, "first"), os.path.join(work, "second")
        make_demo_content.build_all(first)
        make_demo_content.build_all(second)
        ok = compare("two builds from the same sources", first, second)
        if built is not None:
            ok = compare("the build's content folder against a fresh build", built, first) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
