"""The solar system's bodies, drawn larger than to scale so that each can be seen and clicked, for
a camera tens of units off: `at_angle` and `local` (a place on an orbit round the Sun), `ball`, the
`sun` (a glowing ball with its light), `planet` (turning; Saturn with its rings), `orbit` (a thin
ring round the Sun), `label` (a name facing the camera), the Moon's `phase_look` of a lunar day,
`ellipse` and `path_line` (a long orbit and its line), `comet` (its tail away from the Sun) and
`burst` (a flash where a body strikes). A lab's own components are named by its namespace `ns`."""
import math

from . import apparatus, geometry, meshes
from .apparatus import local  # a place as seen from the Sun (`centre`)
from .core import O, R

INK_ON_DARK = [0.95, 0.96, 1, 1]


def at_angle(radius, degrees, y=0.0, centre=(0, 0, 0)):
    """The place `degrees` round an orbit of `radius` about `centre` (from +x towards +z)."""
    a = math.radians(degrees)
    return (centre[0] + radius * math.cos(a), centre[1] + y, centre[2] + radius * math.sin(a))


def ball(name, pos, diameter, colour, comps=(), kids=(), active=True, collider=False):
    o = apparatus.prop(name, "sphere", pos, (diameter, diameter, diameter), colour, active=active)
    if collider:
        o["components"].append({"type": "SphereCollider", "radius": 0.5})
    o["components"] += list(comps)
    o["children"] += list(kids)
    return o


def sun(name="Sun", pos=None, diameter=14, comps=(), centre=(0, 0, 0)):
    """The Sun (at `centre` unless placed): a glowing ball with its light."""
    s = ball(name, centre if pos is None else pos, diameter, [1, 0.92, 0.45, 1], comps,
             collider=True)
    s["components"][0]["material"]["colors"]["_EmissionColor"] = [1, 0.6, 0.1, 1]
    s["children"].append(O(name + "Light", [{"type": "Light", "lightType": "Point",
                                             "intensity": 1.6, "range": 400,
                                             "color": [1, 0.95, 0.85, 1]}]))
    # Its own face lit from the front: no light of the Sun's own reaches its surface.
    s["children"].append(O(name + "Glow", [{"type": "Light", "lightType": "Point", "intensity": 2.2,
                                            "range": 1.3, "color": [1, 0.9, 0.5, 1]}],
                           pos=(0, 0.5, -0.85)))
    return s


def saturn_rings(name):
    return apparatus.prop(name, meshes.band(0.7, 1.25, "saturn-rings"), (0, 0, 0), (1, 1, 1),
                          [0.85, 0.78, 0.6, 0.9], rot=(18, 0, 0))


# The Earth's land: (latitude, longitude, width across the globe's diameter) of each patch. A plain
# blue ball turning on its axis shows no turn at all.
EARTH_LAND = ((10, -20, 0.5), (45, -100, 0.5), (45, 90, 0.6), (-20, -60, 0.4), (-25, 135, 0.4), (70, 0, 0.35))


def land(name, colour=(0.25, 0.6, 0.25, 1)):
    """The Earth's patches of land on a ball of diameter 1: each a flat disc lying on the surface
    (its thin axis along the radius), not a knob standing out of it."""
    kids = []
    for k, (lat, lon, width) in enumerate(EARTH_LAND):
        la, lo = math.radians(lat), math.radians(lon)
        up = (math.cos(la) * math.cos(lo), math.sin(la), math.cos(la) * math.sin(lo))
        kids.append(apparatus.prop("%s%d" % (name, k), "sphere", tuple(0.46 * u for u in up),
                                   (width, 0.3 * width, width), list(colour), rot=(0, -lon, lat - 90)))
    return kids


def planet(ns, name, diameter, colour, pos, comps=(), active=True, collider=False, with_land=False):
    """A planet turning on its axis (the lab's `PlanateRotate`), 1.4 times `diameter`; the Earth
    `with_land`, so that its turn shows."""
    diameter *= 1.4  # larger than to scale, so that every planet can be seen and clicked
    kids = [saturn_rings(name + "Rings")] if name == "Saturn" else []
    if with_land:
        kids += land(name + "Land")
    return ball(name, pos, diameter, colour,
                [{"type": ns + "PlanateRotate", "RotationSpeed": 20}] + list(comps),
                kids, active=active, collider=collider)


def orbit(name, radius, centre=(0, 0, 0), colour=(0.55, 0.65, 0.85, 1)):
    return apparatus.prop(name, meshes.ring(radius, 0.22, "orbit-%d" % radius), centre, (1, 1, 1),
                          list(colour))


def label(ns, text, pos, size=1.0, colour=INK_ON_DARK):
    """A name over a body, facing the camera (the lab's `CameraLookAt`)."""
    return O(text + "Label", [{"type": "TextMesh", "text": text, "characterSize": size,
                               "fontSize": 48, "anchor": "MiddleCenter", "color": list(colour)},
                              {"type": ns + "CameraLookAt"}], pos=pos)


def dome_mesh():
    """Half a sphere of radius 0.5 round +y: the Moon's sunlit half."""
    profile = [(0.505 * math.cos(t), 0.505 * math.sin(t))
               for t in (math.pi / 2 * i / 12 for i in range(13))]
    return meshes.asset(geometry.revolve(profile, 48).outward(), "moon-lit-half", "sphere")


def phase_look(day, pos=None):
    """The Moon as it looks on a lunar day: its sunlit half turned to the Sun's side of that day
    (away from the Earth at the new moon, to the right while it waxes, facing the Earth at the full
    moon, to the left as it wanes) over the dark Moon, at `pos` where given."""
    a = 360.0 * (day % 30) / 30.0
    dark = ball("Moon", (0, 0, 0), 2.0, [0.16, 0.16, 0.18, 1])
    # The half stands a little proud of the dark Moon so it covers it; at the new moon, turned away,
    # its rim would then ring the dark Moon's edge with a bright hair, so it sinks inside instead.
    k = 1.94 if day % 30 == 0 else 2
    lit = apparatus.prop("SunlitHalf", dome_mesh(), (0, 0, 0), (k, k, k), [0.96, 0.95, 0.88, 1],
                         rot=(90, round(a, 2), 0))
    # The sunlit half shines evenly, as the Moon's face does: lit by the scene's lamp it shaded off
    # to grey on one side and the full moon read as a gibbous one.
    lit["components"][0]["material"]["colors"]["_EmissionColor"] = [0.5, 0.5, 0.46, 1]
    return O("Day%d" % day, [], [dark, lit], active=day == 15, pos=pos)


def ellipse(a, b, shift, n=64, tilt=0.0):
    """Points of an ellipse round the Sun in the orbits' plane (the Sun at one focus when
    shifted)."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, z = a * math.cos(t) + shift, b * math.sin(t)
        pts.append([round(x * math.cos(tilt) - z * math.sin(tilt), 3), 0,
                    round(x * math.sin(tilt) + z * math.cos(tilt), 3)])
    return pts


def path_line(name, pts, colour, active=True):
    """An orbit's line through `pts`, closed."""
    return O(name, [{"type": "LineRenderer", "startWidth": 0.25, "endWidth": 0.25,
                     "useWorldSpace": False, "loop": True, "positions": pts,
                     "startColor": list(colour), "endColor": list(colour),
                     "material": {"colors": {"_Color": list(colour)}}}], pos=(0, 0, 0),
             active=active)


def tail_mesh():
    """A comet's tail in a box of 1 along z: a point at the head's end (z -0.5), widening away from it
    and rounded off at its far end."""
    profile = [(0, -0.5), (0.1, -0.47), (0.24, -0.3), (0.38, 0), (0.47, 0.3), (0.5, 0.42), (0.38, 0.48),
               (0, 0.5)]
    cone = geometry.revolve(profile, 24).moved(rot=lambda v: (v[0], -v[2], v[1]))  # its axis y turned to z
    return meshes.asset(cone.outward(), "comet-tail", "sphere")


def comet(ns, name, the_sun, head=1.4, active=True, lengths=None):
    """A comet's head with its tail (the lab's `CometTail`) pointing away from `the_sun`; `lengths`
    the tail's (near the Sun, far from it) in head sizes where not the lab's own."""
    # A glowing cone along the holder's z, which the tail stretches away from the Sun.
    tail_shape = apparatus.prop(name + "TailGlow", tail_mesh(), (0, 0, 0), (1.8, 1.8, 1.0),
                                [0.85, 0.95, 1, 0.85])
    # Its own glow, sunlit or not: gas and dust the Sun's light sets shining.
    tail_shape["components"][0]["material"]["colors"]["_EmissionColor"] = [0.45, 0.65, 0.9, 1]
    fields = {"type": ns + "CometTail", "Sun": R(the_sun, "Transform")}
    if lengths:
        fields.update(nearLength=lengths[0], farLength=lengths[1])
    tail = O(name + "Tail", [fields], [tail_shape])
    return ball(name, (0, 0, 0), head, [0.85, 0.95, 1, 1], kids=[tail], active=active)


def burst(name):
    """A flash where a body strikes, hidden until it does."""
    return O(name, [], [ball(name + "Flash", (0, 0, 0), 3, [1, 0.6, 0.15, 0.9]),
                        ball(name + "Core", (0, 0, 0), 1.6, [1, 0.95, 0.6, 1])], active=False)
