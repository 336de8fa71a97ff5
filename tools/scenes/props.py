"""Props a bench shapes for itself from the geometry's meshes: `made` (a prop drawn by a mesh made at
its real size), `ellipsoid` (the smooth oval most living things are modelled from), `unit_part` (a part
the student clicks, its mesh fitted into the unit box its collider takes), `particles` (a mist, a
spray or a shower that the bench plays) and `hidden` (an object that waits, off, for its step)."""
import math

from . import apparatus, emitters, geometry as G, meshes as M
from .core import O


def hidden(o):
    """`o`, off as the scene starts."""
    o["active"] = False
    return o


def ellipsoid(radii, seg=20, at=None):
    """A closed, smooth ellipsoid mesh of half-axes `radii` about the origin (or about `at`)."""
    profile = [(math.sin(math.pi * i / 12), -math.cos(math.pi * i / 12)) for i in range(13)]
    mesh = G.revolve(profile, seg, crease=80).outward().moved(scale=radii)
    return mesh if at is None else mesh.moved(offset=at)


def made(name, mesh, label, pos=(0, 0, 0), color=(1, 1, 1, 1), rot=(0, 0, 0), active=True, like=None):
    """A prop drawn by a mesh made at its real size about its own origin."""
    return apparatus.prop(name, M.asset(mesh, label, like), pos, (1, 1, 1), color, rot, active)


def unit_part(name, mesh, label, pos, color, tag=None, collider=True, active=True):
    """A part the student clicks: its mesh (made at its real size with its foot at `pos`) drawn in a
    unit box scaled back to its size, so that a box collider of size 1 fits round it; its outline and
    collider start off, and its tag is set when the bench tells its parts apart by their tags."""
    lo, hi = mesh.bounds()
    size = [max(hi[i] - lo[i], 0.01) for i in range(3)]
    centre = [(hi[i] + lo[i]) / 2 for i in range(3)]
    unit = mesh.moved(offset=[-c for c in centre]).moved(scale=[1 / s for s in size])
    o = apparatus.prop(name, M.asset(unit, label, "cube"), [pos[i] + centre[i] for i in range(3)], size, color,
                       active=active)
    if tag:
        o["tag"] = tag
    o["components"].append({"type": "MeshOutline", "enabled": False})
    if collider:
        o["components"].append({"type": "BoxCollider", "size": [1, 1, 1], "enabled": False})
    return o


def particles(name, pos, colour, size, speed=0.1, life=0.6, rate=30, loop=True, active=True):
    """An emitter the bench plays (never on its own as the scene starts): particles of `size` leaving
    at `speed`, living `life` seconds, `rate` a second."""
    return O(name, [emitters.particles(colour, size, life, speed, rate, playOnAwake=False, loop=loop, duration=1)],
             pos=pos, active=active)