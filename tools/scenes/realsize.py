"""Kit parts drawn by a mesh made at their real size (a lens, a bulb, a compass): the part stands in
for a cube of the mesh's size, so the window's fit of its capsule and its scale stay a cube's."""
from . import apparatus, kit, meshes


def part(ns, name, triggers, mesh, label, pos, color, rot=(0, 0, 0), kids=(), holder=False, **fields):
    """A kit part (`kit.part`, with `fields`) drawn by `mesh`, named `label` among the meshes, at
    `pos` turned by `rot`: its capsule is the one fitted round a cube of the mesh's size, along the
    mesh's longest side, about the mesh's middle. What it carries (`kids`, at their real size in
    the part's space) hangs under "<name>Parts", which undoes the part's scale; `holder` makes that
    holder even with nothing in it yet."""
    lo, hi = mesh.bounds()
    size = tuple(round(max(h - l, 0.004), 5) for h, l in zip(hi, lo))
    centre = [round((h + l) / 2 / z, 4) for h, l, z in zip(hi, lo, size)]
    extra = []
    if kids or holder:
        parts = apparatus.group(name + "Parts", (0, 0, 0), list(kids))
        parts["transform"]["scale"] = [round(1 / z, 5) for z in size]
        extra = [parts]
    p = kit.part(ns, name, list(triggers), kids=extra, **fields)
    asset = meshes.asset(mesh.in_frame((0, 0, 0), size), label, "cube")
    apparatus.look(p, asset, pos, size, color, rot)
    for c in p["components"]:
        if c["type"] == "CapsuleCollider":
            c.update(center=centre, direction=max(range(3), key=lambda i: size[i]))
    return p
