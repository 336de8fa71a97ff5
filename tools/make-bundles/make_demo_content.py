#!/usr/bin/env python3
"""Builds the demo content into a content folder (the build's is build/content/; nothing of it is
kept in the repository):

- experiments/<area>/<module>/scenes/: each module's scenes (and the kit's reference module's),
  written by its scenes/make_scene.py;
- server/: the development server's root: the hand-written school, users and settings of
  content/server/, the subject icons, and from the modules' manifests (experiments/*/*/module.json)
  - files/bundles/<bundle>.bundle: each module's scenes, each with what an experiment scene needs
    inside the app (the back button to the experiment list and the sign-on component), and the
    "bundle.json" naming them;
  - files/icons/, files/simulation/: each catalogue entry's icon and picture in its colour;
  - files/videos/: the modules' videos, as a phone downloads them (the media step writes them);
  - subjects.json, the catalogue: every module under its subject, then the entries of
    content/demo/coming_soon.json (not built yet, no bundle), with a bundle's "Version" taken from
    the built bundle's bytes, so that a changed bundle is downloaded again;
- resources/: the app's own folder: the modules' videos and sounds (each module's media.py,
  gathered by make_demo_media.py) and the labs' shared sounds.

Every file is the same, byte for byte, on every run from the same sources.

usage: tools/make-bundles/make_demo_content.py [--content DIR] [--root TREE] [STEP]
  (no step)                      everything, the modules' scenes in parallel
  --scenes experiments/A/M       one folder's scenes (its built folder emptied first)
  --bundle experiments/A/M       one module's bundle and pictures, from its built scenes
  --server                       the server root's other files and the catalogue, from the built
                                 bundles; bundles, pictures and scene folders no module names go
  --media                        the videos and sounds of resources/
DIR defaults to build/content of the source tree. TREE is another tree whose experiments/ are read
(the scaffold's scratch tree); the scene library, the school and the server files stay this tree's.
"""
import concurrent.futures
import glob
import hashlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))  # the tree whose modules are read (--root)
TOOLS = os.path.join(ROOT, "tools")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "tools", "quillet-server"))
import make_bundles  # noqa: E402
import make_demo_media  # noqa: E402
import make_demo_pictures  # noqa: E402
import vector_pictures  # noqa: E402
from scenes import layout  # noqa: E402  (the back button's place, the corner the labs keep free)
from scenes import write_bytes as write  # noqa: E402
from scenes.core import asset_names, largest_id  # noqa: E402
from scenes.meshes import named_in  # noqa: E402

DEMO = os.path.join(ROOT, "content", "demo")
SERVER_SOURCE = os.path.join(ROOT, "content", "server")  # the hand-written part of the server root
DEFAULT_CONTENT = os.path.join(ROOT, "build", "content")
SUBJECTS = ["Physics", "Chemistry", "Biology"]  # the catalogue's order; each gets ids from 100 * (place + 1)
STANDARD, BOARD = 9, "CBSE"
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(oid, name, caption, pos, size, font=26):
    return {"id": oid, "name": name, "layer": 5, "rect": {"anchoredPosition": pos, "sizeDelta": size},
            "components": [{"type": "Text", "text": caption, "fontSize": font, "alignment": "MiddleCenter"}]}


def shell_objects(base, guidance=None):
    """The app's objects of an experiment scene, with ids from `base` on: the back button at the top
    left (where the labs leave room for it) and the sign-on component with its screens. `guidance`,
    the id of the scene's object holding the guidance system (if any), is brought to the front when
    the sign-on background goes."""
    i = lambda n: base + n
    reorder = {"type": "ReorderCanvasBySSOAuthBg"}
    if guidance is not None:
        reorder["onBackgroundHidden"] = [{"target": {"ref": guidance, "component": "ContextualHelpSystem"},
                                          "method": "ReorderToBringCanvasToFront"}]
    scaler = {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080],
              "matchWidthOrHeight": 0.5}
    experiment_ui = {
        "id": i(0), "name": "ExperimentUI", "layer": 5, "rect": FULL,
        "components": [{"type": "Canvas", "sortingOrder": 20}, scaler, {"type": "GraphicRaycaster"}],
        "children": [
            {"id": i(1), "name": "BackButton", "layer": 5,
             "rect": dict(layout.BACK_BUTTON_RECT),
             "components": [{"type": "Image", "color": [0.13, 0.19, 0.3, 0.95]},
                            {"type": "Button", "onClick": [{"target": {"ref": i(1), "component": "ExperimentBackButton"},
                                                            "method": "GoBack"}]},
                            {"type": "ExperimentBackButton"}],
             "children": [dict(text(i(2), "Text", "Back", [0, 0], [0, 0]), rect=FULL)]},
        ],
    }
    experiment_ui["children"][0]["children"][0]["components"][0]["color"] = [1, 1, 1, 1]  # white on navy
    sso = {
        "id": i(10), "name": "SSOAuth", "layer": 5,
        "components": [{"type": "SSOAuth", "bgObject": {"ref": i(12)}, "appExpiryBox": {"ref": i(13)},
                        "appExpiryText": {"ref": i(14), "component": "Text"}, "onValidateSucess": [],
                        "doValidateInEditor": True, "fieldsToUse": {"UID": "UID", "userName": "userName"}}],
        "children": [{
            "id": i(11), "name": "SSOCanvas", "layer": 5, "rect": FULL,
            "components": [{"type": "Canvas", "sortingOrder": 30}, dict(scaler), {"type": "GraphicRaycaster"}],
            "children": [
                {"id": i(12), "name": "SSOAuthBackground", "layer": 5, "rect": FULL,
                 "components": [{"type": "Image"}, reorder],
                 "children": [text(i(15), "CheckingText", "Checking your account ...", [0, 200], [900, 60], 30)]},
                {"id": i(13), "name": "AppExpiryBox", "active": False, "layer": 5,
                 "rect": {"anchoredPosition": [0, 0], "sizeDelta": [900, 300]}, "components": [{"type": "Image"}],
                 "children": [
                     text(i(14), "AppExpiryText", "", [0, 50], [860, 140]),
                     {"id": i(16), "name": "RetryButton", "layer": 5,
                      "rect": {"anchoredPosition": [0, -100], "sizeDelta": [260, 70]},
                      "components": [{"type": "Image"},
                                     {"type": "Button", "onClick": [{"target": {"ref": i(10), "component": "SSOAuth"},
                                                                     "method": "RetryAuth"}]}],
                      "children": [dict(text(i(17), "Text", "Retry", [0, 0], [0, 0]), rect=FULL)]},
                 ]},
            ],
        }],
    }
    return [experiment_ui, sso]


def component_holder(objects, type_name):
    """The id of the first object (depth first) with a component of that type, or None."""
    for o in objects:
        if any(c.get("type") == type_name for c in o.get("components", [])):
            return o.get("id")
        found = component_holder(o.get("children", []), type_name)
        if found is not None:
            return found
    return None


def has_event_system(objects):
    return any(c.get("type") == "EventSystem" for o in objects for c in o.get("components", [])) or any(
        has_event_system(o.get("children", [])) for o in objects)


def dumps(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def manifests():
    """Every module's manifest with its folder, refused with the reason when a field is missing."""
    out = []
    for path in sorted(glob.glob(os.path.join(ROOT, "experiments", "*", "*", "module.json"))):
        with open(path, encoding="utf-8") as f:
            m = json.load(f)
        for field in ("module", "bundle", "scenes", "subject", "title", "description", "topics", "colour"):
            if field not in m:
                raise SystemExit("%s: no %r" % (os.path.relpath(path, ROOT), field))
        if m["subject"] not in SUBJECTS:
            raise SystemExit("%s: subject %r is none of %s" % (os.path.relpath(path, ROOT), m["subject"],
                                                               ", ".join(SUBJECTS)))
        if not m["scenes"]:
            raise SystemExit("%s: no scenes" % os.path.relpath(path, ROOT))
        m["folder"] = os.path.dirname(path)
        out.append(m)
    bundles = [m["bundle"] for m in out]
    if len(set(bundles)) != len(bundles):
        raise SystemExit("two modules name the same bundle: %s" % ", ".join(sorted(bundles)))
    return out


def manifest_of(module_dir):
    """The manifest of one module folder (experiments/<area>/<module>, from the source tree or absolute)."""
    folder = os.path.normpath(os.path.join(ROOT, module_dir))
    for m in manifests():
        if m["folder"] == folder:
            return m
    raise SystemExit("%s: no module.json" % os.path.relpath(folder, ROOT))


def built_folder(content, m):
    """Where the build writes a module's folder: its path in the source tree, under the content folder."""
    return os.path.join(content, os.path.relpath(m["folder"], ROOT))


def bundle_files(content, m):
    """The files of a module's bundle (entry path -> bytes), from its built scenes."""
    files = {}
    names = []
    assets = set()
    for scene_path in m["scenes"]:
        built = os.path.join(built_folder(content, m), scene_path)
        if not os.path.isfile(built):
            raise SystemExit("%s names the scene %s, which its scenes/make_scene.py did not write (%s)" % (
                os.path.relpath(os.path.join(m["folder"], "module.json"), ROOT), scene_path, built))
        with open(built, encoding="utf-8") as f:
            scene = json.load(f)
        objects = scene["objects"]
        base = (largest_id(objects) // 1000 + 1) * 1000
        objects.extend(shell_objects(base, component_holder(objects, "ContextualHelpSystem")))
        if not has_event_system(objects):
            objects.append({"id": base + 100, "name": "EventSystem",
                            "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]})
        name = "scenes/" + os.path.basename(scene_path)
        names.append(name)
        files[name] = dumps(scene).encode("utf-8")
        # The meshes a scene names lie in "meshes/" beside it, written with it; the pictures it names
        # that the content draws (a play button's face...) are drawn here.
        for mesh in named_in(objects):
            with open(os.path.join(os.path.dirname(built), *mesh.split("/")), "rb") as f:
                files[mesh] = f.read()
            assets.add(mesh)
        for path, data in vector_pictures.named_pictures(objects).items():
            files[path] = data
            assets.add(path)
        # The pictures a lab's scene source drew for itself lie beside its built scene, as it names them.
        for path in asset_names(objects):
            parts = path.split("/")
            beside = os.path.join(os.path.dirname(built), *parts)
            own = parts[0] in ("textures", "sprites") and all(p not in ("", ".", "..") for p in parts) and "\\" not in path
            if own and path not in files and os.path.isfile(beside):
                with open(beside, "rb") as f:
                    files[path] = f.read()
                assets.add(path)
    manifest = {"name": m["bundle"], "scenes": names}
    if assets:
        manifest["assets"] = sorted(assets)
    files["bundle.json"] = dumps(manifest).encode("utf-8")
    return files


def rgb(colour):
    return tuple(max(0, min(255, int(round(c * 255)))) for c in colour[:3])


def version_of(data):
    """A bundle's catalogue version: four hexadecimal digits of its content (never 0, which means none)."""
    v = int(hashlib.sha256(data).hexdigest()[:4], 16)
    return "%X" % (v or 1)


def use_case(entry, uid, version, ready):
    slug = entry["bundle"]
    return {
        "Id": uid, "Module": entry["title"], "Url": "", "IsReady": ready, "LinuxUrl": "",
        "Topics": entry["topics"], "Description": entry["description"], "InAppVideoUrl": "", "AssessmentUrl": "",
        "SimulationImageUrl": "{server}/files/simulation/%s.png" % slug, "AndroidVersion": "1.0.0",
        "MACVersion": "1.0.0", "Version": version, "IconUrl": "{server}/files/icons/%s.png" % slug, "MACUrl": "",
        "AndroidUrl": "{server}/files/bundles/%s.bundle" % slug, "ComingSoonText": None if ready else "Coming soon",
        "IsDeleted": False,
        "UseCaseQuestions": [{"Question": q["question"], "Explanation": q["explanation"], "ImageUrl": "",
                              "UseCaseQuestionAnswers": [{"Answer": a, "isCorrect": ok, "ImageUrl": ""}
                                                         for a, ok in q["answers"]]}
                             for q in entry.get("questions", [])],
    }


def pictures(files, entry):
    """An entry's icon and picture (path under server/files -> PNG bytes): what it is about (a flask,
    a magnet, a kidney...) drawn on its colour."""
    motif = vector_pictures.motif_of(entry["bundle"], entry["subject"])
    files[os.path.join("icons", entry["bundle"] + ".png")] = vector_pictures.icon(entry["colour"], motif)
    files[os.path.join("simulation", entry["bundle"] + ".png")] = vector_pictures.banner(entry["colour"], motif)


def scene_folders():
    """Every folder with a scene source (experiments/<area>/<module>, from the source tree): the
    modules, and the kit's reference module, which has scenes but no bundle."""
    return sorted(os.path.relpath(os.path.dirname(os.path.dirname(p)), ROOT)
                  for p in glob.glob(os.path.join(ROOT, "experiments", "*", "*", "scenes", "make_scene.py")))


def build_scenes(content, module_dir):
    """Runs a folder's scenes/make_scene.py into its built folder, emptied first so that a scene the
    source no longer writes does not linger."""
    folder = os.path.normpath(os.path.join(ROOT, module_dir))
    source = os.path.join(folder, "scenes", "make_scene.py")
    if not os.path.isfile(source):
        raise SystemExit("%s: no scenes/make_scene.py" % os.path.relpath(folder, ROOT))
    out = os.path.join(content, os.path.relpath(folder, ROOT), "scenes")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    # The scene library is this tree's, also for the modules of another tree (--root).
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(filter(None, [TOOLS, os.environ.get("PYTHONPATH")])))
    run = subprocess.run([sys.executable, source, "--out", out], env=env, capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit("%s failed:\n%s%s" % (os.path.relpath(source, ROOT), run.stdout, run.stderr))


def build_bundle(content, module_dir):
    """A module's bundle and its catalogue pictures, from its built scenes."""
    m = manifest_of(module_dir)
    files = os.path.join(content, "server", "files")
    write(os.path.join(files, "bundles", m["bundle"] + ".bundle"),
          make_bundles.build_entries(bundle_files(content, m), os.path.join(m["folder"], "module.json")))
    out = {}
    pictures(out, m)
    for relative, data in out.items():
        write(os.path.join(files, relative), data)


def build_server(content):
    """The rest of the server root: the hand-written files, the subject icons, the coming-soon
    entries' pictures and the catalogue, whose versions hash the built bundles. What no module or
    entry names any more (a module renamed or removed) is taken away."""
    modules = manifests()
    server = os.path.join(content, "server")
    files = os.path.join(server, "files")
    owned = set()
    for dirpath, _, names in os.walk(SERVER_SOURCE):
        for n in names:
            relative = os.path.relpath(os.path.join(dirpath, n), SERVER_SOURCE)
            with open(os.path.join(dirpath, n), "rb") as f:
                write(os.path.join(server, relative), f.read())
            owned.add(os.path.join(server, relative))
    out = {}
    for name, colour in make_demo_pictures.COLOURS.items():
        out[os.path.join("icons", name + ".png")] = vector_pictures.icon([c / 255 for c in colour],
                                                                         vector_pictures.SUBJECT_MOTIF[name])
    with open(os.path.join(DEMO, "coming_soon.json"), encoding="utf-8") as f:
        coming = json.load(f)
    versions = {}
    for m in modules:
        bundle = os.path.join(files, "bundles", m["bundle"] + ".bundle")
        if not os.path.isfile(bundle):
            raise SystemExit("%s is not built (run the bundle step of %s first)" % (
                bundle, os.path.relpath(m["folder"], ROOT)))
        with open(bundle, "rb") as f:
            versions[m["bundle"]] = version_of(f.read())
        owned.add(bundle)
        owned.update(os.path.join(files, p) for p in (os.path.join("icons", m["bundle"] + ".png"),
                                                      os.path.join("simulation", m["bundle"] + ".png")))
    catalogue = []
    for place, subject in enumerate(SUBJECTS):
        entries = [(m, True) for m in sorted(modules, key=lambda m: m["title"]) if m["subject"] == subject]
        entries += [(c, False) for c in coming if c["subject"] == subject]
        if not entries:
            continue
        catalogue.append({"Board": BOARD, "Standard": STANDARD, "Subject": subject,
                          "IconUrl": "{server}/files/icons/%s.png" % subject.lower(),
                          "UseCases": [use_case(e, 100 * (place + 1) + n + 1, versions.get(e["bundle"], "1"), ready)
                                       for n, (e, ready) in enumerate(entries)]})
        for e, ready in entries:
            if not ready:
                pictures(out, e)
    for relative, data in out.items():
        write(os.path.join(files, relative), data)
        owned.add(os.path.join(files, relative))
    subjects = os.path.join(server, "subjects.json")
    write(subjects, (json.dumps({"demo": catalogue}, indent=2, ensure_ascii=False) + "\n").encode("utf-8"))
    owned.add(subjects)
    videos = make_demo_media.served_folder(content)
    for dirpath, _, names in os.walk(server):
        if os.path.commonpath([dirpath, videos]) == videos:
            continue  # the media step's own (the videos a phone downloads)
        for n in names:
            p = os.path.join(dirpath, n)
            if p not in owned:
                os.remove(p)
    # Scene folders whose source is gone.
    sources = set(scene_folders())
    for folder in glob.glob(os.path.join(content, "experiments", "*", "*")):
        if os.path.relpath(folder, content) not in sources:
            shutil.rmtree(folder)


def build_all(content):
    """Everything, as the build makes it, side by side where the steps allow: the modules' scene
    sources (their own processes), then the videos, the rest of the media and the bundles (pure
    Python and one ffmpeg a video, so processes, not threads), then the catalogue, which hashes the
    built bundles."""
    workers = min(8, os.cpu_count() or 1)
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        for done in [pool.submit(build_scenes, content, d) for d in scene_folders()]:
            done.result()
    with concurrent.futures.ProcessPoolExecutor(max_workers=workers) as pool:
        jobs = [pool.submit(function, *args) for function, args in make_demo_media.jobs(content, ROOT)]
        jobs += [pool.submit(build_bundle, content, os.path.relpath(m["folder"], ROOT)) for m in manifests()]
        for done in jobs:
            done.result()
    build_server(content)


def main(argv):
    global ROOT
    content = DEFAULT_CONTENT
    if "--content" in argv:
        at = argv.index("--content")
        content = os.path.abspath(argv[at + 1])
        del argv[at:at + 2]
    if "--root" in argv:
        at = argv.index("--root")
        ROOT = os.path.abspath(argv[at + 1])
        del argv[at:at + 2]
    if argv[:1] == ["--scenes"] and len(argv) == 2:
        build_scenes(content, argv[1])
    elif argv[:1] == ["--bundle"] and len(argv) == 2:
        build_bundle(content, argv[1])
    elif argv == ["--server"]:
        build_server(content)
    elif argv == ["--media"]:
        make_demo_media.build_media(content, ROOT)
    elif not argv:
        build_all(content)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
