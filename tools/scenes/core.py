"""Scene objects as the scene loader reads them: ids handed out in the order objects are made,
references by object, persistent calls, and lookups by path."""

_next = [1]


def new_id():
    """The next object id (one sequence for every object a scene source makes)."""
    _next[0] += 1
    return _next[0] - 1


def ids_after(largest):
    """Starts the ids again after `largest` (0: a fresh scene; a scene read from a file: its largest)."""
    _next[0] = largest + 1


def O(name, comps=(), kids=(), active=True, ui=False, pos=None, tag=None, size=(100, 30), scale=None, rot=None,
      layer=None):
    """An object. `ui` gives it a screen box (`pos`, `size`); otherwise `pos`, `rot` and `scale` place it."""
    o = {"id": new_id(), "name": name, "active": active}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if ui:
        o["rect"] = {"anchoredPosition": list(pos or (0, 0)), "sizeDelta": list(size)}
    elif pos is not None or scale is not None or rot is not None:
        o["transform"] = {}
        if pos is not None:
            o["transform"]["position"] = list(pos)
        if rot is not None:
            o["transform"]["rotation"] = list(rot)
        if scale is not None:
            o["transform"]["scale"] = list(scale)
    o["components"] = list(comps)
    o["children"] = list(kids)
    return o


def R(o, comp=None):
    """A reference to an object, or to its component of type `comp`."""
    r = {"ref": o["id"]}
    if comp:
        r["component"] = comp
    return r


def refs(objects, comp=None):
    """References to each of `objects` (or to its component `comp`), in order."""
    return [R(o, comp) for o in objects]


def call(target, comp, method, arg=None, *more):
    """A persistent call: `method` of `target`'s component `comp`, with no argument, one, or one per
    parameter of a method of several (`call(o, "T", "SetBoth", True, 2)` writes "arguments")."""
    c = {"target": R(target, comp), "method": method}
    if more:
        c["arguments"] = [arg, *more]
    elif arg is not None:
        c["argument"] = arg
    return c


def set_active(o, on):
    """A persistent call that shows (or hides) `o`."""
    return call(o, None, "SetActive", on)


def component(o, type_name):
    return next((c for c in o["components"] if c["type"] == type_name), None)


def bind(button, *calls):
    """Sets what a button calls when clicked."""
    b = component(button, "Button")
    if b is None:
        raise ValueError("%s has no Button" % button["name"])
    b["onClick"] = list(calls)
    return button


def bind_each(buttons, target, comp, methods):
    """Each of `buttons` calls its own method (of `methods`, in order) of `target`'s component `comp`."""
    for b, m in zip(buttons, methods, strict=True):
        bind(b, call(target, comp, m))
    return buttons


def find(root, path):
    """The object at `path` ("A/B/C") below `root` (an object, or a scene's list of roots); a missing
    name is an error that says which."""
    o = {"name": "the scene", "children": root} if isinstance(root, list) else root
    for n in path.split("/"):
        kid = next((k for k in o["children"] if k["name"] == n), None)
        if kid is None:
            raise KeyError("%s: no child %r under %r" % (path, n, o["name"]))
        o = kid
    return o


def walk(o, path=""):
    """Every object below and including `o`, with its path from `o`'s parent."""
    here = (path + "/" if path else "") + o["name"]
    yield o, here
    for k in o["children"]:
        yield from walk(k, here)


def largest_id(objects):
    top = 0
    for o in objects:
        top = max(top, o.get("id", 0), largest_id(o.get("children", [])))
    return top


def asset_names(data):
    """Every asset a scene's data names ({"asset": ...}), in order of first mention."""
    found = []

    def visit(v):
        if isinstance(v, dict):
            a = v.get("asset")
            if isinstance(a, str) and a not in found:
                found.append(a)
            for x in v.values():
                visit(x)
        elif isinstance(v, list):
            for x in v:
                visit(x)
    visit(data)
    return found
