#!/usr/bin/env python3
"""Packs a content bundle: a folder holding a "bundle.json" and the scene and asset files it lists
becomes a zip archive with the same entries. The archive is byte for byte the same on every run
(fixed entry times, sorted entries). The demo bundles are packed in memory by make_demo_content.py
with build_entries().

usage: tools/make-bundles/make_bundles.py FOLDER BUNDLE
"""
import io
import json
import os
import sys
import zipfile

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


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    data = build(argv[0])
    with open(argv[1], "wb") as f:
        f.write(data)
    print("%s (%d bytes)" % (argv[1], len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
