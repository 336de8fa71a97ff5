#!/usr/bin/env python3
"""The demo content's videos and sounds, gathered from the modules: each module that has any keeps
them in its own folder's media.py (experiments/<area>/<module>/media.py), drawn and synthesised with
the toolkit of demo_media.py, as
    VIDEOS = {"FileName": (seconds, drawing)}   written to resources/FileName.mp4, and served by the
                                                development server as server/files/videos/FileName.mp4
                                                (what a phone downloads: its labs read their videos
                                                from the device, not from the app's own folder)
    SOUNDS = {"name": samples}                  written to resources/sounds/name.wav
The labs' shared sounds (demo_media.shared_sounds) go to resources/sounds/ as well, with the screen
font the labs load by name (a copy of the system's DejaVu Sans) and the pointer's pictures under
Textures/ (drawn by vector_pictures). Two modules naming the same file is an error, not a silent
overwrite. Every run makes the same bytes.

usage: tools/make-bundles/make_demo_media.py --content DIR
"""
import concurrent.futures
import glob
import importlib.util
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import demo_media  # noqa: E402
import vector_pictures  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
# A file name a module may give: no folders, nothing that leaves resources/.
SAFE_NAME = re.compile(r"^[A-Za-z0-9][A-Za-z0-9 _.&-]*$")


def media_files(root=ROOT):
    return sorted(glob.glob(os.path.join(root, "experiments", "*", "*", "media.py")))


def load(path, root=ROOT):
    """One module's media.py, run as a module of its own (its name from its folder)."""
    rel = os.path.relpath(path, root)
    name = "media_" + "_".join(os.path.dirname(rel).split(os.sep)[1:])
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    try:
        spec.loader.exec_module(module)
    except Exception as e:  # a broken media file names itself, not just a traceback
        raise SystemExit("%s: could not be read: %s: %s" % (rel, type(e).__name__, e))
    return rel, module


def gather(root=ROOT):
    """Every module's videos and sounds: ({name: (seconds, drawing)}, {name: samples}), each name
    checked and owned by one module."""
    videos, sounds, owner = {}, {}, {}
    for name in demo_media.shared_sounds():
        owner[("sound", name)] = "tools/make-bundles/demo_media.py"
    for path in media_files(root):
        rel, module = load(path, root)
        for kind, table, into in (("video", "VIDEOS", videos), ("sound", "SOUNDS", sounds)):
            items = getattr(module, table, {})
            if not isinstance(items, dict):
                raise SystemExit("%s: %s is not a table of names" % (rel, table))
            for name, value in items.items():
                if not isinstance(name, str) or not SAFE_NAME.match(name) or ".." in name:
                    raise SystemExit("%s: the %s name %r is not a plain file name" % (rel, kind, name))
                if (kind, name) in owner:
                    raise SystemExit("%s: the %s %r is already made by %s" % (rel, kind, name, owner[(kind, name)]))
                if kind == "video" and not (isinstance(value, tuple) and len(value) == 2 and value[0] > 0):
                    raise SystemExit("%s: the video %r is not (seconds, drawing)" % (rel, name))
                owner[(kind, name)] = rel
                into[name] = value
    return videos, sounds


# The screen font a lab loads from the app's resources by name (the sorting lab gives it to every
# screen text): the system's DejaVu Sans, the face the window draws its texts in.
SCREEN_FONTS = {"Fonts & Materials/Fonts/OpenSans-Regular SDF 1.ttf": demo_media.FONT}


def copy_fonts(folder):
    for name, source in SCREEN_FONTS.items():
        if not os.path.isfile(source):
            print("make_demo_media: no %s on this system; the font resource '%s' is left out" % (source, name),
                  file=sys.stderr)
            continue
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        part = path + ".part"
        shutil.copyfile(source, part)
        os.replace(part, path)


def write_rest(folder, sounds):
    """Everything but the videos: the sounds, the font, the pointer's pictures."""
    os.makedirs(os.path.join(folder, "sounds"), exist_ok=True)
    for name, samples in {**demo_media.shared_sounds(), **sounds}.items():
        demo_media.write_wav(os.path.join(folder, "sounds", name + ".wav"), samples)
    copy_fonts(folder)
    for name, picture in vector_pictures.CURSORS.items():
        path = os.path.join(folder, *name.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".part", "wb") as f:
            f.write(picture())
        os.replace(path + ".part", path)


def served_folder(content):
    """Where the development server serves the videos from (/files/videos/)."""
    return os.path.join(content, "server", "files", "videos")


def make_video(path, served, seconds, drawing):
    """One video into the app's folder, and the same bytes where the server serves it."""
    demo_media.make_video(path, seconds, drawing)
    part = served + ".part"
    shutil.copyfile(path, part)
    os.replace(part, served)


def jobs(content, root=ROOT):
    """The media's work as separate calls (function, arguments), so that the content build can run
    the videos side by side; each writes its own files only. A served video no module makes any
    more is taken away here (the catalogue's step leaves that folder to this one)."""
    folder = os.path.join(content, "resources")
    served = served_folder(content)
    os.makedirs(folder, exist_ok=True)
    os.makedirs(served, exist_ok=True)
    videos, sounds = gather(root)
    for n in os.listdir(served):
        if not n.endswith(".mp4") or n[:-len(".mp4")] not in videos:
            os.remove(os.path.join(served, n))
    out = [(make_video, (os.path.join(folder, name + ".mp4"), os.path.join(served, name + ".mp4"), seconds, drawing))
           for name, (seconds, drawing) in videos.items()]
    return out + [(write_rest, (folder, sounds))]


def build_media(content, root=ROOT):
    """All of it, the videos side by side (each ffmpeg runs one thread, so its bytes never vary)."""
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for done in [pool.submit(function, *args) for function, args in jobs(content, root)]:
            done.result()


def main(argv):
    if argv[:1] != ["--content"] or len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    build_media(os.path.abspath(argv[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
