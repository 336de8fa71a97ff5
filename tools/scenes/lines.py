"""Lines the window draws through points (`LineRenderer`): a ray, a graph's curve, an axis."""
from .core import O


def line(name, colour, width=0.02, points=None, world=None, glow=False, comps=(), active=True, loop=False):
    """A line `width` wide in one colour, through `points` when given (in the world's space, or its
    object's, as `world` says), closed back to its first point when `loop`; a glowing one also lights
    in its colour. `comps` after it."""
    c = {"type": "LineRenderer", "startWidth": width, "endWidth": width, "startColor": list(colour),
         "endColor": list(colour)}
    if world is not None:
        c["useWorldSpace"] = world
    if points is not None:
        c["positions"] = [list(p) for p in points]
    if loop:
        c["loop"] = True
    c["material"] = {"colors": {"_Color": list(colour)}}
    if glow:
        c["material"]["colors"]["_EmissionColor"] = list(colour)
    return O(name, [c] + list(comps), active=active)
