"""The farm's pieces, each a shape a student names: the grass ground with distant hills and the sky
over it, a field bed with its furrows and the crop at each stage (seedlings, wheat, weeds), fences,
a barn and an open shed, a farmer in his hat with his hand tools (hoe, sickle), the tractor with
its plough, cultivator or seed drill, the combine harvester with its turning reel, the water wheel
with its buckets, sprinkler heads on their risers and drip lines. Sizes are real, in metres; each
stands on y = 0 of its own group (the ground's top) and faces +z unless told, so that a machine
the kit drives forward drives along +z.

The farming games' machinery (`kit/farming`) reads these by their parts: `tractor` returns the
machine and its wheels (`TractorTire`), `harvester` its reel (the `HarvesterMachineRoller`),
`water_wheel` the wheel and its bucket holders (`MoterModel`, `Particle`: child 0 of each holder is
its pouring water), `sprinklers` the heads (`Nozel`)."""
import math

from . import acoustics
from . import geometry as g
from . import meshes as M
from .apparatus import barrel, block, group, prop, rod, tube
from . import drawn_picture
from . import ui
from .core import O

GRASS = [0.36, 0.6, 0.25, 1]
HILL = [0.42, 0.62, 0.36, 1]
SOIL = [0.45, 0.31, 0.2, 1]
DRY_SOIL = [0.66, 0.53, 0.38, 1]
WET_SOIL = [0.33, 0.22, 0.14, 1]
SKY = [0.56, 0.77, 0.95, 1]
SUN = [1, 0.97, 0.9, 1]
LEAF = [0.28, 0.62, 0.2, 1]
WEED = [0.45, 0.55, 0.12, 1]
STRAW = [0.9, 0.78, 0.4, 1]
GRAIN = [0.86, 0.68, 0.28, 1]
WOOD = [0.55, 0.38, 0.22, 1]
BARN_RED = [0.66, 0.16, 0.12, 1]
TRIM = [0.95, 0.93, 0.88, 1]
ROOF = [0.35, 0.33, 0.32, 1]
TIN = [0.7, 0.72, 0.74, 1]
TRACTOR_RED = [0.78, 0.14, 0.1, 1]
HARVESTER_GREEN = [0.16, 0.5, 0.22, 1]
HOPPER = [0.2, 0.42, 0.75, 1]
RUBBER = [0.1, 0.1, 0.1, 1]
HUB = [0.95, 0.78, 0.15, 1]
STEEL = [0.62, 0.64, 0.68, 1]
GLASS = [0.7, 0.85, 0.95, 0.45]
WATER = [0.35, 0.62, 0.92, 0.8]
PIPE = [0.2, 0.22, 0.25, 1]
SKIN = [0.78, 0.58, 0.42, 1]


def _made(name, mesh, label, color, pos=(0, 0, 0), rot=(0, 0, 0), active=True):
    return prop(name, M.asset(mesh, label), pos, (1, 1, 1), color, rot, active)


# ---- ground and sky ----------------------------------------------------------------------------------

def sky_camera_background():
    """The clear colour of a farm camera: a fair-weather sky."""
    return list(SKY)


def sun(pos=(0, 10, 0), rot=(48, -35, 0), intensity=1.1):
    """The sun over the farm."""
    return O("Sun", [{"type": "Light", "lightType": "Directional", "intensity": intensity, "color": list(SUN)}],
             pos=pos, rot=rot)


def ground(name="Ground", size=(80, 80), centre=(0, 0), hills=True):
    """The grass ground, its top on y = 0, with low green hills along its far edge."""
    w, d = size
    kids = [prop(name + "Grass", "cube", (centre[0], -0.1, centre[1]), (w, 0.2, d), GRASS)]
    if hills:
        for k, (dx, r, h) in enumerate(((-0.3, 9, 3.5), (0.05, 12, 5), (0.35, 8, 3))):
            hill = g.revolve([(0, 0), (r, 0), (r * 0.8, h * 0.35), (r * 0.45, h * 0.8), (0, h)], 32).outward()
            kids.append(_made("%sHill%d" % (name, k + 1), hill, "hill", HILL,
                              (centre[0] + dx * w, 0, centre[1] + d / 2 - r * 0.7)))
    return group(name, (0, 0, 0), kids)


# ---- fields and crops --------------------------------------------------------------------------------

def _blade_tuft(height, spread, blades=5):
    # Long pointed leaves fanning out from one foot: a seedling, a weed.
    parts = []
    for i in range(blades):
        a = 2 * math.pi * i / blades
        tip = (spread * math.cos(a), height * (0.8 + 0.2 * (i % 2)), spread * math.sin(a))
        parts.append(g.sweep([(0, 0, 0), (tip[0] * 0.4, tip[1] * 0.6, tip[2] * 0.4), tip], 0.006 + height * 0.02,
                             sides=6))
    return parts[0].merged(*parts[1:])


def seedling(name, pos, height=0.12):
    """A young crop plant: a green tuft of leaves."""
    return group(name, pos, [_made(name + "Leaves", _blade_tuft(height, height * 0.35), "seedling", LEAF)])


def weed(name, pos, height=0.16, comps=(), active=True):
    """A weed among the crop: a yellow-green spreading tuft (tagged "Weed")."""
    o = group(name, pos, [_made(name + "Leaves", _blade_tuft(height, height * 0.8, 7), "weed", WEED)],
              comps=comps, active=active)
    o["tag"] = "Weed"
    return o


def wheat(name, pos, height=0.9, comps=(), active=True, ripe=True):
    """A wheat plant: its straw stalk and the long ear of grain on top (tagged "Wheat"); a collider
    box round it so the reel or a blade that meets it knows."""
    colour = GRAIN if ripe else LEAF
    ear = g.implicit(g.ellipsoid_field((0, height - 0.07, 0), (0.018, 0.075, 0.018)), (0, height - 0.07, 0), 0.1)
    kids = [rod(name + "Stalk", (0, 0, 0), (0, height - 0.13, 0), 0.006, STRAW if ripe else LEAF),
            _made(name + "Ear", ear, "wheat-ear", colour)]
    collider = {"type": "BoxCollider", "size": [0.08, height, 0.08], "center": [0, height / 2, 0]}
    o = group(name, pos, kids, comps=[collider] + list(comps), active=active)
    o["tag"] = "Wheat"
    return o


def field(name, pos, size=(8, 6), rows=6, soil=SOIL, ridges=True, crop=None, every=0.5, crop_kw=None,
          comps=(), active=True, bare_rows=()):
    """A field bed: a slab of worked soil `size` (x across, z along), its top 4 cm above the grass,
    with `rows` raised furrows running along z and, when `crop` is a maker (`seedling`, `wheat`,
    `weed`), a plant on each furrow every `every` metres but on the furrows `bare_rows` (their
    indices; a scene's own plants stand there). Returns the field and its plants."""
    w, d = size
    top = 0.04
    kids = [prop(name + "Bed", "cube", (0, top / 2, 0), (w, top, d), soil)]
    plants = []
    gap = w / rows
    for r in range(rows):
        x = -w / 2 + gap * (r + 0.5)
        if ridges:
            # A raised furrow along z, unturned, so that a strip stretched along z stretches it too.
            kids.append(block(name + "Ridge%d" % (r + 1), (x, top + 0.04, 0), (gap * 0.5, 0.08, d - 0.2),
                              [c * 0.8 for c in soil[:3]] + [1], bevel=0.03))
        if crop and r not in bare_rows:
            n = int((d - 0.4) / every) + 1
            for k in range(n):
                z = -d / 2 + 0.2 + k * every
                p = crop("%sPlant%d_%d" % (name, r + 1, k + 1), (x, top + (0.06 if ridges else 0), z),
                         **(crop_kw or {}))
                plants.append(p)
    kids += plants
    return group(name, pos, kids, comps=comps, active=active), plants


# ---- fences, barn, shed ------------------------------------------------------------------------------

def fence(name, a, b, height=1.1, step=2.0):
    """A wooden fence from a to b (points on the ground): posts every `step` metres, two rails."""
    ax, az = a
    bx, bz = b
    length = math.hypot(bx - ax, bz - az)
    n = max(1, int(round(length / step)))
    kids = []
    for i in range(n + 1):
        t = i / n
        x, z = ax + (bx - ax) * t, az + (bz - az) * t
        kids.append(block(name + "Post%d" % (i + 1), (x, height / 2, z), (0.12, height, 0.12), WOOD))
    turn = math.degrees(math.atan2(bx - ax, bz - az))
    for k, y in enumerate((height * 0.45, height * 0.85)):
        kids.append(block(name + "Rail%d" % (k + 1), ((ax + bx) / 2, y, (az + bz) / 2), (0.05, 0.1, length), WOOD,
                          rot=(0, turn, 0)))
    return group(name, (0, 0, 0), kids)


def _gable(width, depth, rise, thickness=0.08):
    # Two roof boards meeting along the ridge, overhanging the walls a little.
    half = width / 2 + 0.3
    slope = math.hypot(half, rise)
    angle = math.degrees(math.atan2(rise, half))
    return slope, angle


def barn(name, pos, size=(6, 4, 8), turn=0, colour=BARN_RED):
    """A barn: red walls with white trim, a gabled roof, a big double door in front (facing -z)."""
    w, h, d = size
    rise = w * 0.35
    slope, angle = _gable(w, d, rise)
    kids = [block(name + "Walls", (0, h / 2, 0), (w, h, d), colour)]
    # The gable ends, stepped boards up to the ridge.
    for end, z in (("Front", -d / 2), ("Back", d / 2)):
        for k in range(4):
            f = (k + 0.5) / 4
            kids.append(block("%s%sGable%d" % (name, end, k + 1), (0, h + rise * (k / 4) + rise / 8, z * 0.995),
                              (w * (1 - f) + 0.2, rise / 4, 0.1), colour))
    for side, s in (("Left", -1), ("Right", 1)):
        kids.append(block(name + side + "Roof", (s * (w / 4 + 0.15), h + rise / 2, 0), (slope + 0.05, 0.1, d + 0.6),
                          ROOF, rot=(0, 0, -s * angle)))
    kids += [block(name + "Door", (0, h * 0.35, -d / 2 - 0.03), (w * 0.45, h * 0.7, 0.06), [0.5, 0.12, 0.1, 1]),
             block(name + "DoorTrimTop", (0, h * 0.7 + 0.05, -d / 2 - 0.05), (w * 0.5, 0.1, 0.06), TRIM),
             block(name + "DoorCross1", (0, h * 0.35, -d / 2 - 0.07), (0.1, h * 0.78, 0.04), TRIM,
                   rot=(0, 0, math.degrees(math.atan2(w * 0.45, h * 0.7)))),
             block(name + "DoorCross2", (0, h * 0.35, -d / 2 - 0.07), (0.1, h * 0.78, 0.04), TRIM,
                   rot=(0, 0, -math.degrees(math.atan2(w * 0.45, h * 0.7)))),
             block(name + "Loft", (0, h + rise * 0.35, -d / 2 - 0.03), (w * 0.18, w * 0.18, 0.06), TRIM)]
    return group(name, pos, kids, rot=(0, turn, 0))


def shed(name, pos, size=(4, 2.6, 3), turn=0):
    """An open shed: four wooden posts under a sloping tin roof."""
    w, h, d = size
    kids = []
    for i, (x, z) in enumerate(((-w / 2, -d / 2), (w / 2, -d / 2), (-w / 2, d / 2), (w / 2, d / 2))):
        hh = h if z < 0 else h - 0.4
        kids.append(block(name + "Post%d" % (i + 1), (x, hh / 2, z), (0.15, hh, 0.15), WOOD))
    angle = math.degrees(math.atan2(0.4, d))
    kids.append(block(name + "Roof", (0, h - 0.15, 0), (w + 0.5, 0.06, math.hypot(d, 0.4) + 0.4), TIN,
                      rot=(-angle, 0, 0)))
    return group(name, pos, kids, rot=(0, turn, 0))


# ---- people and hand tools ---------------------------------------------------------------------------

def straw_hat(name, head_top=1.83, scale=1.0):
    """A wide straw hat whose crown sits on the head."""
    hat = g.revolve([(0, -0.01), (0.24, -0.01), (0.24, 0.0), (0.1, 0.03), (0.09, 0.12), (0, 0.12)], 32).outward()
    return _made(name, hat, "straw-hat", STRAW, (0, (head_top - 0.06) * scale, 0))


def farmer(name, pos, turn=0, scale=1.0, hat=True, comps=(), active=True, tool=None, dress=None):
    """A farmer standing on the ground, facing -z turned `turn` degrees (180: facing +z, the way a
    machine works), in his hat, holding `tool` (a tool group placed in his hands) when given, in the
    `dress` of `acoustics.person` where given."""
    man = acoustics.person(name, "man", (0, 0, 0), scale=scale, dress=dress)
    figure = man["children"][0]
    if hat:
        figure["children"].append(straw_hat(name + "Hat"))
    kids = [man]
    if tool is not None:
        kids.append(tool)
    return group(name, pos, kids, rot=(0, turn, 0), comps=comps, active=active)


def hoe(name, pos=(0, 0, 0), rot=(0, 0, 0), length=1.3):
    """A hoe: a wooden handle with the iron blade at its foot, set at right angles."""
    return group(name, pos, [rod(name + "Handle", (0, 0.05, 0), (0, length, 0), 0.018, WOOD),
                             block(name + "Blade", (0, 0.05, 0.09), (0.2, 0.04, 0.18), STEEL)], rot=rot)


def sickle(name, pos=(0, 0, 0), rot=(0, 0, 0)):
    """A sickle: a short wooden grip and the curved steel blade."""
    arc = [(0.04 * 0 + 0.13 * math.sin(a), 0.12 + 0.13 * math.cos(a) - 0.13, 0) for a in
           [i * math.pi / 10 for i in range(0, 13)]]
    arc = [(x, y + 0.13, z) for x, y, z in arc]
    return group(name, pos, [rod(name + "Grip", (0, -0.12, 0), (0, 0.01, 0), 0.015, WOOD),
                             tube(name + "Blade", [(0, 0.01, 0)] + arc, 0.008, STEEL)], rot=rot)


# ---- machines ----------------------------------------------------------------------------------------

def _wheel(name, pos, diameter, width, tyre=RUBBER, hub=HUB):
    # A wheel whose axle is its group's x axis: the tyre and its coloured hub; turning the group
    # about the machine's axle rolls it.
    kids = [barrel(name + "Tyre", (0, 0, 0), (diameter, width / 2, diameter), tyre, rot=(0, 0, 90)),
            barrel(name + "Hub", (0, 0, 0), (diameter * 0.55, width / 2 + 0.01, diameter * 0.55), hub, rot=(0, 0, 90))]
    # Tread bars across the tyre, so the turning shows.
    for k in range(8):
        a = 2 * math.pi * k / 8
        kids.append(block("%sTread%d" % (name, k + 1), (0, diameter / 2 * math.cos(a), diameter / 2 * math.sin(a)),
                          (width * 0.95, 0.05, 0.08), RUBBER, rot=(-math.degrees(a), 0, 0)))
    return group(name, pos, kids)


def _implement(name, kind, z0):
    # What the tractor pulls, its drawbar from z0 backwards; the shares and coulters reach the soil.
    kids = [block(name + "Drawbar", (0, 0.55, z0 - 0.25), (0.12, 0.1, 0.55), STEEL),
            block(name + "Frame", (0, 0.55, z0 - 0.55), (1.6, 0.1, 0.12), STEEL)]
    if kind in ("plough", "cultivator"):
        n = 3 if kind == "plough" else 5
        for i in range(n):
            x = -0.6 + 1.2 * i / (n - 1)
            kids.append(rod("%sShank%d" % (name, i + 1), (x, 0.55, z0 - 0.55), (x, 0.06, z0 - 0.75),
                            0.035 if kind == "plough" else 0.02, STEEL))
            share = (0.22, 0.05, 0.3) if kind == "plough" else (0.08, 0.04, 0.16)
            kids.append(block("%sShare%d" % (name, i + 1), (x, 0.025, z0 - 0.8), share, [0.4, 0.4, 0.42, 1]))
    elif kind == "seed_drill":
        kids.append(block(name + "Hopper", (0, 0.9, z0 - 0.6), (1.7, 0.6, 0.5), HOPPER))
        for i in range(6):
            x = -0.75 + 0.3 * i
            kids.append(rod("%sCoulter%d" % (name, i + 1), (x, 0.6, z0 - 0.55), (x, 0.01, z0 - 0.6), 0.02, STEEL))
        for s, x in (("L", -0.95), ("R", 0.95)):
            kids.append(_wheel(name + "Wheel" + s, (x, 0.28, z0 - 0.6), 0.56, 0.12, hub=STEEL))
            kids.append(rod(name + "Stub" + s, (x * 0.9, 0.28, z0 - 0.6), (x * 0.8, 0.55, z0 - 0.6), 0.03, STEEL))
    return kids


def tractor(name, pos=(0, 0, 0), turn=0, colour=TRACTOR_RED, implement=None, comps=(), active=True):
    """A farm tractor on its four wheels (big ones behind), bonnet, exhaust, seat and steering wheel
    under a cab roof, facing +z; behind it `implement`: "plough", "cultivator" or "seed_drill".
    Returns the tractor and its parts: "wheels" (every wheel, the drill's included), "seeds" (where
    the drill's seeds drop, a hidden holder, or None)."""
    kids = []
    wheels = []
    for s, x in (("L", -0.75), ("R", 0.75)):
        wheels.append(_wheel(name + "RearWheel" + s, (x, 0.7, -0.5), 1.4, 0.4))
        wheels.append(_wheel(name + "FrontWheel" + s, (x * 0.8, 0.36, 1.15), 0.72, 0.2))
    kids += wheels
    kids += [rod(name + "RearAxle", (-0.75, 0.7, -0.5), (0.75, 0.7, -0.5), 0.06, PIPE),
             rod(name + "FrontAxle", (-0.6, 0.36, 1.15), (0.6, 0.36, 1.15), 0.05, PIPE),
             block(name + "FrontSupport", (0, 0.46, 1.15), (0.25, 0.22, 0.25), PIPE),
             block(name + "Body", (0, 0.8, 0.4), (0.7, 0.5, 2.0), colour),
             block(name + "Bonnet", (0, 1.1, 0.85), (0.62, 0.12, 1.1), colour),
             block(name + "Grille", (0, 0.85, 1.41), (0.55, 0.4, 0.04), [0.15, 0.15, 0.15, 1]),
             rod(name + "Exhaust", (0.22, 1.15, 1.05), (0.22, 1.75, 1.05), 0.04, RUBBER),
             block(name + "Seat", (0, 1.12, -0.35), (0.42, 0.1, 0.38), RUBBER),
             block(name + "SeatBack", (0, 1.35, -0.55), (0.42, 0.4, 0.06), RUBBER),
             rod(name + "Column", (0, 1.12, 0.2), (0, 1.45, 0.02), 0.025, PIPE),
             barrel(name + "SteeringWheel", (0, 1.46, 0.01), (0.34, 0.015, 0.34), RUBBER, rot=(-30, 0, 0)),
             block(name + "Hitch", (0, 0.6, -0.85), (0.2, 0.15, 0.5), PIPE)]
    for s, x in (("L", -0.75), ("R", 0.75)):
        kids.append(block(name + "Fender" + s, (x, 1.43, -0.5), (0.45, 0.06, 1.05), colour))
        for f, z in (("Front", -0.05), ("Back", -0.95)):
            kids.append(rod(name + "Post" + s + f, (x, 1.45, z), (x, 2.32, z), 0.03, PIPE))
    kids.append(block(name + "CabRoof", (0, 2.33, -0.5), (1.75, 0.06, 1.15), TRIM))
    seeds = None
    if implement:
        kids += _implement(name + implement.title().replace("_", ""), implement, -1.1)
        if implement == "seed_drill":
            seeds = seed_drop(name + "Seeds", (0, 0.05, -1.7), width=1.5)
            kids.append(seeds)
            wheels += [k for k in kids if k["name"].startswith(name + "SeedDrillWheel")]
    return group(name, pos, kids, rot=(0, turn, 0), comps=comps, active=active), {"wheels": wheels, "seeds": seeds}


def seed_drop(name, pos, width=1.0, active=False):
    """Seeds falling in a row: a line of small grains on the soil and a falling stream (a particle
    effect) across `width`; hidden until the drill or hand drops them."""
    kids = [prop("%sGrain%d" % (name, i + 1), "sphere", (-width / 2 + width * i / 9, 0.015, 0), (0.03, 0.03, 0.03),
                 GRAIN) for i in range(10)]
    kids.append(O(name + "Fall", [{"type": "ParticleSystem", "main": {
        "playOnAwake": True, "loop": True, "duration": 1, "startSize": 0.03, "startSpeed": 0.2,
        "startLifetime": 0.5, "startColor": list(GRAIN)}, "emission": {"rateOverTime": 40},
        "shape": {"angle": 10, "radius": width / 2}}], pos=(0, 0.5, 0), rot=(90, 0, 0)))
    return group(name, pos, kids, active=active)


def harvester(name, pos=(0, 0, 0), turn=0, colour=HARVESTER_GREEN, comps=(), active=True, reel_comps=()):
    """A combine harvester facing +z: the body on big front and small rear wheels, the glass cab,
    the grain tank's unloading pipe, and in front the header with its reel (a group turning about x,
    its bats across it). Returns the harvester and its parts: "wheels", "reel"."""
    wheels = []
    for s, x in (("L", -1.05), ("R", 1.05)):
        wheels.append(_wheel(name + "FrontWheel" + s, (x, 0.8, 0.8), 1.6, 0.45, hub=STEEL))
        wheels.append(_wheel(name + "RearWheel" + s, (x * 0.9, 0.5, -1.6), 1.0, 0.3, hub=STEEL))
    reel_kids = [barrel(name + "ReelShaft", (0, 0, 0), (0.12, 1.7, 0.12), STEEL, rot=(0, 0, 90))]
    for k in range(5):
        a = 2 * math.pi * k / 5
        y, z = 0.4 * math.cos(a), 0.4 * math.sin(a)
        reel_kids.append(block("%sReelBat%d" % (name, k + 1), (0, y, z), (3.4, 0.05, 0.08), [0.85, 0.7, 0.15, 1]))
        reel_kids.append(block("%sReelSpoke%dL" % (name, k + 1), (-1.6, y / 2, z / 2), (0.04, 0.4, 0.04), STEEL,
                               rot=(-math.degrees(a), 0, 0)))
        reel_kids.append(block("%sReelSpoke%dR" % (name, k + 1), (1.6, y / 2, z / 2), (0.04, 0.4, 0.04), STEEL,
                               rot=(-math.degrees(a), 0, 0)))
    reel = group(name + "Reel", (0, 0.95, 3.05), reel_kids, comps=reel_comps)
    kids = wheels + [
        rod(name + "FrontAxle", (-1.05, 0.8, 0.8), (1.05, 0.8, 0.8), 0.08, PIPE),
        rod(name + "RearAxle", (-0.95, 0.5, -1.6), (0.95, 0.5, -1.6), 0.06, PIPE),
        block(name + "Body", (0, 1.75, -0.3), (1.6, 1.9, 3.6), colour),
        block(name + "Tank", (0, 2.95, -0.8), (1.5, 0.5, 1.8), colour),
        block(name + "Cab", (0, 3.05, 0.95), (1.3, 1.1, 1.1), GLASS),
        block(name + "CabRoof", (0, 3.63, 0.95), (1.4, 0.06, 1.2), TRIM),
        rod(name + "UnloadPipe", (0.7, 3.0, -1.2), (2.2, 3.3, -1.2), 0.12, colour),
        block(name + "Feeder", (0, 0.9, 1.75), (1.0, 0.55, 1.1), colour),
        block(name + "Header", (0, 0.4, 2.75), (3.6, 0.3, 0.9), [0.85, 0.7, 0.15, 1]),
        block(name + "HeaderBack", (0, 0.75, 2.35), (3.6, 0.45, 0.1), [0.85, 0.7, 0.15, 1]),
        block(name + "ReelArmL", (-1.75, 0.75, 2.75), (0.08, 0.45, 0.7), STEEL),
        block(name + "ReelArmR", (1.75, 0.75, 2.75), (0.08, 0.45, 0.7), STEEL),
        reel]
    return group(name, pos, kids, rot=(0, turn, 0), comps=comps, active=active), {"wheels": wheels, "reel": reel}


def water_wheel(name, pos, turn=0, radius=1.2, buckets=10, pouring=6, comps=(), active=True):
    """A water wheel over a well: the wooden wheel on its axle between two posts (the wheel turns
    about its group's z axis), a ring of buckets round it, each on a holder that turns with the
    wheel (holder child 0 is its pouring water, a stream from the bucket down into the trough), the
    well's low round wall and the channel that carries the water to the field along +x.
    Returns the wheel and its parts: "wheel", "holders" (the first `pouring` pour in turn)."""
    cy = radius + 0.25
    rim = [(radius * math.cos(2 * math.pi * k / 24), radius * math.sin(2 * math.pi * k / 24), 0) for k in range(25)]
    spokes = [rod("%sSpoke%d" % (name, k + 1), (0, 0, 0),
                  (radius * math.cos(math.pi * k / 4), radius * math.sin(math.pi * k / 4), 0), 0.03, WOOD)
              for k in range(8)]
    wheel = group(name + "Wheel", (0, 0, 0), [tube(name + "Rim", rim, 0.05, WOOD),
                                              barrel(name + "Boss", (0, 0, 0), (0.25, 0.12, 0.25), WOOD,
                                                     rot=(90, 0, 0))] + spokes)
    holders = []
    for k in range(buckets):
        # Bucket k comes to the top (90 degrees) at about 1.5 + 3.5 k seconds of the wheel's turn.
        a = 90 - 10 * (1.5 + 3.5 * k) if k < pouring else 90 - 10 * (1.5 + 3.5 * k)
        ar = math.radians(a)
        bx, by = (radius + 0.1) * math.cos(ar), (radius + 0.1) * math.sin(ar)
        stream = rod("%sWater%d" % (name, k + 1), (bx * 0.97, by * 0.97, 0), (bx * 0.45, by * 0.45, 0), 0.04, WATER)
        bucket = barrel("%sBucket%d" % (name, k + 1), (bx, by, 0), (0.2, 0.1, 0.2), STEEL, rot=(0, 0, a - 90))
        holders.append(group("%sHolder%d" % (name, k + 1), (0, 0, 0), [stream, bucket]))
    # The wheel and its holders turn about the same axle point.
    hub = group(name + "Axle", (0, cy, 0), [wheel] + holders)
    well = g.revolve([(radius + 0.2, 0), (radius + 0.45, 0), (radius + 0.45, 0.35), (radius + 0.2, 0.35)], 40).outward()
    kids = [hub,
            rod(name + "Shaft", (0, cy, -0.5), (0, cy, 0.5), 0.06, PIPE),
            block(name + "PostFront", (0, cy / 2, -0.5), (0.15, cy + 0.1, 0.15), WOOD),
            block(name + "PostBack", (0, cy / 2, 0.5), (0.15, cy + 0.1, 0.15), WOOD),
            _made(name + "WellWall", well, "well", [0.6, 0.58, 0.55, 1]),
            block(name + "Trough", (0, cy + radius * 0.35, 0), (0.6, 0.12, 0.35), WOOD),
            block(name + "TroughPost", (0, (cy + radius * 0.35) / 2, 0.2), (0.08, cy + radius * 0.35, 0.08), WOOD),
            block(name + "Channel", (radius + 2.0, 0.06, 0), (3.2, 0.12, 0.35), [0.55, 0.5, 0.45, 1]),
            block(name + "ChannelWater", (radius + 2.0, 0.125, 0), (3.2, 0.02, 0.25), WATER)]
    o = group(name, pos, kids, rot=(0, turn, 0), comps=comps, active=active)
    return o, {"wheel": wheel, "holders": holders}


def sprinklers(name, pos, heads=((0, 0),), height=1.0, comps=(), active=True):
    """Sprinklers on a field: a pipe along the ground feeding risers at `heads` (x, z), each topped by
    a head with two arms that turns about its up axis, spraying fine drops. Returns the group and
    its heads."""
    kids, nozzles = [], []
    xs = [x for x, _ in heads]
    zs = [z for _, z in heads]
    kids.append(rod(name + "Main", (min(xs) - 1, 0.05, min(zs)), (max(xs) + 1, 0.05, min(zs)), 0.05, PIPE))
    for i, (x, z) in enumerate(heads):
        if z != min(zs):
            kids.append(rod("%sFeed%d" % (name, i + 1), (x, 0.05, min(zs)), (x, 0.05, z), 0.04, PIPE))
        kids.append(rod("%sRiser%d" % (name, i + 1), (x, 0.02, z), (x, height, z), 0.03, PIPE))
        spray = [O("%sSpray%d%s" % (name, i + 1, s), [{"type": "ParticleSystem", "main": {
            "playOnAwake": True, "loop": True, "duration": 1, "startSize": 0.05, "startSpeed": 2.2,
            "startLifetime": 0.9, "gravityModifier": 0.6, "startColor": list(WATER)},
            "emission": {"rateOverTime": 60}, "shape": {"angle": 6, "radius": 0.02}}],
            pos=(sx * 0.28, 0.05, 0), rot=(0, 0, -sx * 60)) for s, sx in (("L", -1), ("R", 1))]
        head = group("%sHead%d" % (name, i + 1), (x, height, z),
                     [barrel("%sHub%d" % (name, i + 1), (0, 0.03, 0), (0.1, 0.04, 0.1), HUB),
                      rod("%sArm%dL" % (name, i + 1), (0, 0.05, 0), (-0.28, 0.08, 0), 0.015, STEEL),
                      rod("%sArm%dR" % (name, i + 1), (0, 0.05, 0), (0.28, 0.08, 0), 0.015, STEEL)] + spray)
        kids.append(head)
        nozzles.append(head)
    return group(name, pos, kids, comps=comps, active=active), nozzles


def drip_lines(name, pos, size=(8, 6), rows=6, comps=(), active=True):
    """Drip irrigation: a header pipe across the field's near end and a thin black line along each
    row, with an emitter and a wet patch under it every 0.6 m."""
    w, d = size
    kids = [rod(name + "Header", (-w / 2, 0.09, -d / 2 - 0.1), (w / 2, 0.09, -d / 2 - 0.1), 0.04, PIPE)]
    gap = w / rows
    for r in range(rows):
        x = -w / 2 + gap * (r + 0.5)
        kids.append(rod("%sLine%d" % (name, r + 1), (x, 0.09, -d / 2 - 0.1), (x, 0.09, d / 2 - 0.1), 0.012, PIPE))
        for k in range(int(d / 0.6)):
            z = -d / 2 + 0.3 + 0.6 * k
            kids.append(prop("%sDrop%d_%d" % (name, r + 1, k + 1), "sphere", (x, 0.065, z), (0.05, 0.03, 0.05),
                             WATER))
    return group(name, pos, kids, comps=comps, active=active)


def heap(name, pos, radius=0.6, height=0.45, colour=(0.3, 0.22, 0.12, 1), label="manure-heap"):
    """A heap on the ground: manure, compost or grain."""
    mesh = g.revolve([(0, 0), (radius, 0.0), (radius * 0.5, height * 0.8), (0, height)], 24).outward()
    return _made(name, mesh, label, list(colour), pos)


def sack(name, pos, colour=(0.92, 0.9, 0.85, 1), turn=0):
    """A filled sack standing on the ground (fertilizer, seed)."""
    mesh = g.implicit(g.ellipsoid_field((0, 0.3, 0), (0.22, 0.3, 0.15)), (0, 0.3, 0), 0.4)
    return _made(name, mesh, "sack", list(colour), pos, rot=(0, turn, 0))


def open_sack(name, pos, grain, colour=(0.62, 0.5, 0.32, 1), turn=0):
    """An open jute sack of grain standing on the ground: a flat-bottomed bag, its top rolled down
    into a lip round the grain heaped inside (a closed sack's smooth ellipsoid reads as an egg)."""
    bag = g.revolve([(0, 0), (0.15, 0), (0.19, 0.04), (0.21, 0.18), (0.19, 0.32), (0.175, 0.37), (0.2, 0.39),
                     (0.2, 0.43), (0.16, 0.44), (0.155, 0.4), (0, 0.4)], 24).outward()
    return group(name, pos, [_made(name + "Bag", bag, "open-sack", list(colour)),
                             heap(name + "Grain", (0, 0.39, 0), radius=0.16, height=0.09, colour=grain,
                                  label="sack-grain")], rot=(0, turn, 0))


def farmyard_sound(name="FarmSound"):
    """The farm's ambient sound (the games' `EnvironmentAudio`): a breeze and birds, on a loop, quiet
    until the game plays it."""
    return O(name, [{"type": "AudioSource", "playOnAwake": False, "loop": True, "volume": 0.6,
                     "clip": {"asset": "sounds/farmyard.wav"}}])


# The picture of a stage reached in a farming game's stage bar: the proceed's green.
STAGE_REACHED = "sprites/Farm/StageReached.png"
drawn_picture(STAGE_REACHED, 16, 16, [], background=[0.05, 0.4, 0.2])


def closing_strip(title, words, buttons, colour, ink, top=-90, width=1160, height=120, active=False):
    """The closing panel ("ClosingPanel") as a strip under the stage bar, `top` from the screen's top
    against 1920 x 1080: its title ("ClosingTitle", unless None) over its words ("ClosingText") at the
    left, `buttons` placed here in a row at the right. A panel in the middle of the screen hid the
    finished farm the student had just made; below the strip it stays in sight."""
    gap = 20
    x = -gap
    for b in reversed(buttons):
        w, h = b["rect"]["sizeDelta"]
        ui.at(b, (x, 0), (w, h), ui.RIGHT)
        x -= w + gap
    text_w = width + x - gap
    kids = []
    if title is not None:
        kids.append(ui.text_at("ClosingTitle", title, ((gap, -8), (text_w, 50), ui.TL, ui.TL), 32, ink, "MiddleLeft"))
        kids.append(ui.text_at("ClosingText", words, ((gap, -58), (text_w, height - 66), ui.TL, ui.TL), 24, ink,
                               "MiddleLeft"))
    else:
        kids.append(ui.text_at("ClosingText", words, ((gap, 0), (text_w, height - 20), ui.L, ui.L), 24, ink,
                               "MiddleLeft"))
    return ui.panel("ClosingPanel", kids + list(buttons), colour, active=active,
                    where=((0, top), (width, height), ui.T, ui.T))


def solid_picture(prefix, color):
    """A small picture of `color` alone ("sprites/Farm/<prefix><rrggbb>.png"), for a farming game that
    swaps only pictures: an element's own look must be a picture too."""
    asset = "sprites/Farm/%s%02x%02x%02x.png" % ((prefix,) + tuple(int(round(v * 255)) for v in color[:3]))
    return drawn_picture(asset, 16, 16, [], background=list(color[:3]))


def dress_in_picture(elements, color, prefix):
    """Gives screen elements (each with an Image) the solid_picture of `color`, their tint white but for
    the colour's alpha; returns the picture."""
    asset = solid_picture(prefix, color)
    for element in elements:
        image = next(c for c in element["components"] if c["type"] == "Image")
        image["color"] = [1, 1, 1, color[3] if len(color) > 3 else 1]
        image["sprite"] = {"asset": asset}
    return asset


def choice_looks(elements, color, chosen):
    """Draws a farming game's spacing choices `elements` (the random button and the slider's frame)
    in `color`, and returns the game's `btn_02` and `btn_02_ho` fields, the pictures of a choice not
    made and made: without them a choice made kept the look of one not made."""
    return {"asset": dress_in_picture(elements, color, "Choice")}, {"asset": solid_picture("Choice", chosen)}


def stage_bar_looks(cards, color):
    """Draws a farming game's stage bar `cards` (screen elements with an Image) in `color`, and
    returns the game's `card_ho` field, the picture of a stage reached."""
    dress_in_picture(cards, color, "Stage")
    return {"asset": STAGE_REACHED}
