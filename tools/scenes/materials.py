"""A material as a renderer or a lab's script field holds it: the colour it tints, the name a script
finds it by, and any more of its settings (its floats, an emission colour); and the material files
a lab's renderers share by reference, which its script recolours once for all of them."""
import json
import os


def material(color, name=None, **more):
    """A material of `color` ("_Color"), named `name` where a script looks it up by name, with `more`
    of its settings as they stand ("floats", "emissionColor")."""
    m = {"colors": {"_Color": list(color)}}
    if name:
        m["name"] = name
    m.update(more)
    return m


def shared(folder, name):
    """The reference to the lab's material file `name`, under textures/`folder`/Materials/ (which the
    app serves beside a scene and the bundle carries as the lab's own)."""
    return {"asset": "textures/%s/Materials/%s.json" % (folder, name)}


def write_shared(scene_path, folder, colours):
    """Writes each material of `colours` (name: colour) beside the scene, as `shared` names it."""
    from . import write_bytes
    for name, colour in colours.items():
        write_bytes(os.path.join(os.path.dirname(scene_path), "textures", folder, "Materials", name + ".json"),
                    (json.dumps({"name": name, "colors": {"_Color": list(colour)}}) + "\n").encode())
