"""The shared scene library: what every module's scenes/make_scene.py builds its scene files with.

A module's scene source holds only its bench's data and imports the library with

    import os, sys
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
    import scenes

Scene sources write next to themselves, or into the folder after `--out` (how the staleness check
regenerates them without touching the tree).
"""
import json
import os
import sys


def out_path(source, name):
    """Where the scene source `source` (its __file__) writes the file `name`."""
    argv = sys.argv[1:]
    if "--out" in argv:
        folder = argv[argv.index("--out") + 1]
    else:
        folder = os.path.dirname(os.path.abspath(source))
    return os.path.join(folder, name)


def write_json(path, data, ensure_ascii=True):
    """Writes a scene file the way every generated scene is kept: compact, a final newline; the meshes
    it names go into "meshes/" beside it, and the pictures it names that the content draws (a play
    button's face, a seed) beside it as the bundle carries them."""
    from . import meshes
    meshes.write_beside(path, data)
    _pictures_beside(path, data)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, separators=(",", ":"), ensure_ascii=ensure_ascii)
        f.write("\n")


def write_bytes(path, data):
    """Writes bytes through a temporary file, leaving a file that already holds them as it is (so
    the build sees nothing changed)."""
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)


# Pictures a module's scene source describes for itself (a mirror's reflection at each place): asset
# name -> (width, height, shapes, background), drawn by write_json where the scene names them.
_DRAWN = {}


def drawn_picture(asset, width, height, shapes, background=None):
    """A picture of this lab's own, from a vector description (shapes as `vector_pictures` reads
    them): write_json draws it beside the scene when the scene names `asset` ("textures/..." or
    "sprites/..."), and the bundle carries it from there. Gives `asset`, for the scene to name."""
    if not asset.startswith(("textures/", "sprites/")) or ".." in asset.split("/") or "\\" in asset:
        raise ValueError("a drawn picture lies under textures/ or sprites/: %r" % asset)
    _DRAWN[asset] = (width, height, shapes, background)
    return asset


def _pictures_beside(scene_path, data):
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "make-bundles"))
    import vector_pictures
    from .core import asset_names
    folder = os.path.dirname(os.path.abspath(scene_path))
    pictures = vector_pictures.named_pictures(data)
    for a in asset_names(data):
        if a in _DRAWN and a not in pictures:
            width, height, shapes, background = _DRAWN[a]
            pictures[a] = vector_pictures.draw(width, height, shapes, background=background)
    for rel, png in pictures.items():
        write_bytes(os.path.join(folder, *rel.split("/")), png)
