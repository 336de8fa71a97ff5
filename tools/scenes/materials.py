"""A material as a renderer or a lab's script field holds it: the colour it tints, the name a script
finds it by, and any more of its settings (its floats, an emission colour)."""


def material(color, name=None, **more):
    """A material of `color` ("_Color"), named `name` where a script looks it up by name, with `more`
    of its settings as they stand ("floats", "emissionColor")."""
    m = {"colors": {"_Color": list(color)}}
    if name:
        m["name"] = name
    m.update(more)
    return m
