#!/usr/bin/env python3
"""Turns lab scenes into demo content bundles: each lab scene (the one its fixture generator
writes) gets what an experiment scene needs inside the app, the back button to the experiment list
and the sign-on component, and is written with its manifest to content/demo/bundles/<slug>/.
tools/make-bundles/make_bundles.py then packs the folders. Run both again after a lab scene changes;
`--check` fails when a folder is out of date.

usage: content/demo/make_lab_bundles.py [--check]
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUNDLES = os.path.join(ROOT, "content", "demo", "bundles")

# slug: (lab scene, scene name inside the bundle, title)
LABS = {
    "changes-around-us": ("experiments/chemistry/changes_around_us/scenes/ChangesAroundUs.json", "ChangesAroundUs",
                          "Changes Around Us"),
    "effects-of-heating": ("experiments/chemistry/effects_of_heating/scenes/EffectsofHeating.json", "EffectsofHeating",
                           "Effects of Heating"),
}

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(oid, name, caption, pos, size, font=26):
    return {"id": oid, "name": name, "layer": 5, "rect": {"anchoredPosition": pos, "sizeDelta": size},
            "components": [{"type": "Text", "text": caption, "fontSize": font, "alignment": "MiddleCenter"}]}


def shell_objects(base):
    """The app's objects of an experiment scene, with ids from `base` on."""
    i = lambda n: base + n
    experiment_ui = {
        "id": i(0), "name": "ExperimentUI", "layer": 5, "rect": FULL,
        "components": [{"type": "Canvas", "sortingOrder": 20}, {"type": "GraphicRaycaster"}],
        "children": [
            {"id": i(1), "name": "BackButton", "layer": 5,
             "rect": {"anchoredPosition": [-800, 470], "sizeDelta": [240, 70]},
             "components": [{"type": "Image"},
                            {"type": "Button", "onClick": [{"target": {"ref": i(1), "component": "ExperimentBackButton"},
                                                            "method": "GoBack"}]},
                            {"type": "ExperimentBackButton"}],
             "children": [dict(text(i(2), "Text", "Back", [0, 0], [0, 0]), rect=FULL)]},
        ],
    }
    sso = {
        "id": i(10), "name": "SSOAuth", "layer": 5,
        "components": [{"type": "SSOAuth", "bgObject": {"ref": i(12)}, "appExpiryBox": {"ref": i(13)},
                        "appExpiryText": {"ref": i(14), "component": "Text"}, "onValidateSucess": [],
                        "doValidateInEditor": True, "fieldsToUse": {"UID": "UID", "userName": "userName"}}],
        "children": [{
            "id": i(11), "name": "SSOCanvas", "layer": 5, "rect": FULL,
            "components": [{"type": "Canvas", "sortingOrder": 30}, {"type": "GraphicRaycaster"}],
            "children": [
                {"id": i(12), "name": "SSOAuthBackground", "layer": 5, "rect": FULL,
                 "components": [{"type": "Image"}, {"type": "ReorderCanvasBySSOAuthBg"}],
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


def largest_id(objects):
    top = 0
    for o in objects:
        top = max(top, o.get("id", 0), largest_id(o.get("children", [])))
    return top


def has_event_system(objects):
    return any(c.get("type") == "EventSystem" for o in objects for c in o.get("components", [])) or any(
        has_event_system(o.get("children", [])) for o in objects)


def bundle_files(slug):
    source, scene_name, _title = LABS[slug]
    with open(os.path.join(ROOT, source)) as f:
        scene = json.load(f)
    objects = scene["objects"]
    base = (largest_id(objects) // 1000 + 1) * 1000
    objects.extend(shell_objects(base))
    if not has_event_system(objects):
        objects.append({"id": base + 100, "name": "EventSystem",
                        "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]})
    manifest = {"name": slug, "scenes": ["scenes/%s.json" % scene_name]}
    return {
        "bundle.json": json.dumps(manifest, indent=1) + "\n",
        "scenes/%s.json" % scene_name: json.dumps(scene, indent=1) + "\n",
    }


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for slug in sorted(LABS):
        for relative, content in bundle_files(slug).items():
            path = os.path.join(BUNDLES, slug, relative)
            old = open(path).read() if os.path.exists(path) else None
            if old == content:
                continue
            if check:
                stale.append(os.path.relpath(path, ROOT))
                continue
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(content)
            print(os.path.relpath(path, ROOT))
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
