#!/usr/bin/env python3
"""Builds the demo content from the modules' manifests (experiments/<area>/<module>/module.json):

- each module's bundle folder content/demo/bundles/<bundle>/: its scenes, each with what an
  experiment scene needs inside the app (the back button to the experiment list and the sign-on
  component), and the "bundle.json" naming them; make_bundles.py packs the folders into
  content/server/files/bundles/<bundle>.bundle;
- the demo school's catalogue (content/server/subjects.json): every module under its subject, then
  the entries of content/demo/coming_soon.json (not built yet, no bundle), with a bundle's
  "Version" taken from its content so that a changed bundle is downloaded again;
- each entry's icon and picture (content/server/files/icons/, files/simulation/) in its colour.

usage: tools/make-bundles/make_demo_content.py [--check]
  --check   build into memory and fail if a committed file differs or a stale file is left
"""
import glob
import hashlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "tools", "quillet-server"))
import make_bundles  # noqa: E402
from make_demo_pictures import picture  # noqa: E402
from scenes.core import largest_id  # noqa: E402

DEMO = os.path.join(ROOT, "content", "demo")
FOLDERS = os.path.join(DEMO, "bundles")
FILES = os.path.join(ROOT, "content", "server", "files")
SUBJECTS_FILE = os.path.join(ROOT, "content", "server", "subjects.json")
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
             "rect": {"anchoredPosition": [-800, 470], "sizeDelta": [240, 70]},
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


def bundle_folder(m):
    """The files of a module's bundle folder (relative path -> text)."""
    files = {}
    names = []
    for scene_path in m["scenes"]:
        with open(os.path.join(m["folder"], scene_path), encoding="utf-8") as f:
            scene = json.load(f)
        objects = scene["objects"]
        base = (largest_id(objects) // 1000 + 1) * 1000
        objects.extend(shell_objects(base, component_holder(objects, "ContextualHelpSystem")))
        if not has_event_system(objects):
            objects.append({"id": base + 100, "name": "EventSystem",
                            "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]})
        name = "scenes/" + os.path.basename(scene_path)
        names.append(name)
        files[name] = dumps(scene)
    files["bundle.json"] = dumps({"name": m["bundle"], "scenes": names})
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


def build():
    """Every demo content file this script owns (path -> bytes), and the bundle folders it owns."""
    out = {}
    modules = manifests()
    with open(os.path.join(DEMO, "coming_soon.json"), encoding="utf-8") as f:
        coming = json.load(f)
    versions = {}
    for m in modules:
        folder = os.path.join(FOLDERS, m["bundle"])
        for relative, content in bundle_folder(m).items():
            out[os.path.join(folder, relative)] = content.encode("utf-8")
        packed = make_bundles.build_entries({r: out[os.path.join(folder, r)] for r in bundle_folder(m)},
                                            os.path.join(folder, "bundle.json"))
        out[os.path.join(make_bundles.TARGET, m["bundle"] + ".bundle")] = packed
        versions[m["bundle"]] = version_of(packed)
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
        for e, _ in entries:
            seed = sum(map(ord, e["bundle"]))
            out[os.path.join(FILES, "icons", e["bundle"] + ".png")] = picture(64, 64, rgb(e["colour"]), seed)
            out[os.path.join(FILES, "simulation", e["bundle"] + ".png")] = picture(320, 180, rgb(e["colour"]),
                                                                                   seed + 3)
    out[SUBJECTS_FILE] = (json.dumps({"demo": catalogue}, indent=2, ensure_ascii=False) + "\n").encode("utf-8")
    return out, {m["bundle"] for m in modules}


def stale_leftovers(owned_bundles):
    """Bundle folders and packed bundles no manifest names any more (a module renamed or removed)."""
    left = []
    for name in sorted(os.listdir(FOLDERS)) if os.path.isdir(FOLDERS) else []:
        if name not in owned_bundles and os.path.isdir(os.path.join(FOLDERS, name)):
            left.append(os.path.join(FOLDERS, name))
    for name in sorted(os.listdir(make_bundles.TARGET)) if os.path.isdir(make_bundles.TARGET) else []:
        if name.endswith(".bundle") and name[:-len(".bundle")] not in owned_bundles:
            left.append(os.path.join(make_bundles.TARGET, name))
    return left


def main():
    check = "--check" in sys.argv[1:]
    files, owned = build()
    stale = []
    for path, data in sorted(files.items()):
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == data:
            continue
        if check:
            stale.append(os.path.relpath(path, ROOT))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print(os.path.relpath(path, ROOT))
    # Inside a bundle folder only what the folder's bundle.json names belongs.
    for bundle in sorted(owned):
        folder = os.path.join(FOLDERS, bundle)
        for dirpath, _, names in os.walk(folder):
            for n in names:
                p = os.path.join(dirpath, n)
                if p not in files:
                    stale.append(os.path.relpath(p, ROOT) + " (not in the bundle)")
    for left in stale_leftovers(owned):
        stale.append(os.path.relpath(left, ROOT) + " (no module names it)")
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        print("run tools/make-bundles/make_demo_content.py and remove what no module names", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
