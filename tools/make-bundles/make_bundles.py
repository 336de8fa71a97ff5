#!/usr/bin/env python3
"""Builds the demo content bundles: each folder under content/demo/bundles/ (a "bundle.json" and
the scene files it lists) becomes content/server/files/bundles/<folder>.bundle, a zip archive with
the same entries. The archives are byte for byte the same on every run (fixed entry times, sorted
entries), so rebuilding changes nothing unless a scene changed.

usage: tools/make-bundles/make_bundles.py [--check]
  --check   build into memory and fail if a committed bundle differs
"""
import io
import json
import os
import sys
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCES = os.path.join(ROOT, "content", "demo", "bundles")
TARGET = os.path.join(ROOT, "content", "server", "files", "bundles")
STAMP = (2024, 1, 1, 0, 0, 0)


def build(folder):
    """The bundle of a folder holding a "bundle.json" and the files it lists."""
    manifest_path = os.path.join(folder, "bundle.json")

    def read(entry):
        with open(os.path.join(folder, *entry.split("/")), "rb") as f:
            return f.read()

    return build_entries(read, manifest_path)


def build_entries(read, manifest_path):
    """The bundle whose "bundle.json" and listed files `read(entry)` gives (bytes); `manifest_path`
    names the manifest in messages."""
    if isinstance(read, dict):
        files = read
        read = lambda entry: files[entry]
    manifest_bytes = read("bundle.json")
    manifest = json.loads(manifest_bytes)
    entries = {"bundle.json": manifest_bytes}
    for entry in manifest.get("scenes", []) + manifest.get("assets", []):
        parts = entry.split("/")
        if entry.startswith("/") or "\\" in entry or any(p in ("", ".", "..") for p in parts):
            raise SystemExit("%s: unsafe entry name %r" % (manifest_path, entry))
        data = read(entry)
        if entry.endswith(".json"):
            json.loads(data)  # a scene that is not JSON would be refused by the app
        entries[entry] = data
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name in sorted(entries):
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, entries[name])
    return out.getvalue()


def main():
    check = "--check" in sys.argv[1:]
    os.makedirs(TARGET, exist_ok=True)
    stale = []
    for name in sorted(os.listdir(SOURCES)):
        folder = os.path.join(SOURCES, name)
        if not os.path.isfile(os.path.join(folder, "bundle.json")):
            continue
        data = build(folder)
        target = os.path.join(TARGET, name + ".bundle")
        old = open(target, "rb").read() if os.path.exists(target) else None
        if check:
            if old != data:
                stale.append(target)
            continue
        if old != data:
            with open(target, "wb") as f:
                f.write(data)
        print("%s (%d bytes)" % (os.path.relpath(target, ROOT), len(data)))
    if stale:
        print("out of date: " + ", ".join(os.path.relpath(s, ROOT) for s in stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
