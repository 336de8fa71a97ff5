#!/usr/bin/env python3
"""Writes SeparationOfSubstances.json, the separation lab on the scene library's tabbed lab
(tools/scenes/labframe.py): the tab bar ("Traditional Methods" opens threshing, winnowing and
sieving; "Magnetic Separation" is one experiment), each experiment's bench on the table with the
parts the student clicks in order, the step bubble, laid out against 1920 x 1080. This file holds
only the lab's data. The content build runs it.
"""
import math

from scenes import apparatus, kit, labels, labframe, out_path, ui, viewpoints, write_json
from scenes import geometry as g
from scenes import meshes as M
from scenes.core import O, R, call, component, find
from scenes.curves import held, move, scale, show, turn
from scenes.materials import material
from scenes.tiles import tile

NS = "SeparationOfSubstances."
WHEAT_MILL = "WheatMill"
TABS = {"Traditional Methods": ["Threshing", "Winnowing", "Sieving"], "Sedimentation, Decantation & Filtration": None,
        "Evaporation & Condensation": None, "Magnetic Separation": None, "Saturated & Unsaturated Solution": None}

STRAW, GRAIN, HUSK = (0.86, 0.72, 0.36, 1), (0.78, 0.55, 0.22, 1), (0.93, 0.86, 0.62, 1)
WOOD, SACK, SHEET = apparatus.WOOD, (0.62, 0.5, 0.33, 1), (0.35, 0.45, 0.6, 1)
FLOUR, BRAN, STEEL = (0.96, 0.94, 0.88, 1), (0.62, 0.44, 0.24, 1), (0.7, 0.72, 0.75, 1)
SAND, IRON, RED = (0.87, 0.76, 0.5, 1), (0.22, 0.22, 0.24, 1), (0.82, 0.12, 0.1, 1)
# The muddy water darker than the tan bench behind it, which a lighter, clearer brown melted into.
WATER, MUDDY, SOIL = apparatus.WATER, (0.5, 0.3, 0.08, 0.95), (0.42, 0.3, 0.18, 1)
SALT, GLASSROD, PAPER = (0.97, 0.97, 0.97, 1), (0.85, 0.93, 1, 0.6), (0.97, 0.96, 0.9, 1)


def Part(name, trigger, seconds, look, curves, kids=()):
    """A part the student clicks once: its trigger plays a clip of `seconds` (`curves`, keyed in
    seconds); `look` is apparatus.look's mesh, place, scale, colour and turn."""
    return Steps(name, [(trigger, seconds, curves)], look, kids)


def Pile(name, trigger, seconds, pos, size, color, curves):
    """A pile the student clicks once, drawn and clicked by its own mesh: it lies gathered to nothing
    (HIDDEN of its size) until a step before grows it (grown()); its clip then moves it."""
    return Part(name, trigger, seconds, ("sphere", pos, hidden(size), color), curves)


def hidden(size):
    """A pile's scale before a step brings it: its height, and no width to see."""
    return (0.001, size[1], 0.001)


def grown(path, size, at):
    """The curve that brings the pile at `path` (of `size`) into sight at `at` seconds."""
    return scale(path, (0, hidden(size)), (at, hidden(size)), (at + 0.1, tuple(size)))


def made(mesh, label, scl):
    """A mesh made at its real size round its own origin, for an object of scale `scl` that stands in
    for a cylinder: wherever the object is placed or moved, the mesh is drawn there."""
    return M.asset(mesh.in_frame((0, 0, 0), scl), label, "cylinder")


def heap(name, pos, size, color, active=True):
    """A heap of grain, flour or filings (hidden when a step brings it into sight)."""
    return apparatus.prop(name, "sphere", pos, size, color, active=active)


def sack(pos):
    """An open jute sack on the table that the gathered grain goes into; a click makes it see-through,
    to see the grain in it, and the next one plain again."""
    body = M.asset(g.vessel([(0, 0), (0.13, 0.01), (0.15, 0.12), (0.12, 0.3)], 0.01), "sack")
    o = apparatus.prop("Sack", body, pos, (1, 1, 1), SACK)
    o["components"] += [{"type": NS + "MakeTransparent", "Normal": material(SACK),
                         "Transparent": material(list(SACK[:3]) + [0.35]), "change": True},
                        {"type": "SphereCollider", "radius": 0.16, "center": [0, 0.15, 0], "enabled": False}]
    return o


def Bench(name, parts, props, comps=()):
    """An experiment's bench: its parts (in the order of their indices in the step list), then what
    only makes up the picture; `comps` its controller."""
    return O(name + "Bench", list(comps), parts + props, active=False)


def Steps(name, states, look, kids=()):
    """A part the student clicks more than once: `states` is a (trigger, seconds, curves) per click,
    in order; `look` as Part's."""
    part = kit.part(NS, name, [t for t, _, _ in states], states=[(t, sec) for t, sec, _ in states],
                    kids=list(kids))
    apparatus.look(part, *look)
    return kit.clips(part, **{t: c for t, _, c in states})


def glass_part(name, states, foot, radius, height, kids=(), rot=(0, 0, 0)):
    """A beaker the student clicks, drawn and clicked by its own glass: it stands in for a cylinder
    round its middle; `kids` are (maker, offset from its foot, size) in the bench's metres, placed in
    its scaled space."""
    scl = (2 * radius, height / 2, 2 * radius)
    mesh = M.asset(M.beaker(radius, height).in_frame((0, height / 2, 0), scl), "beaker", "cylinder")
    placed = [make(tuple(o / k for o, k in zip((off[0], off[1] - height / 2, off[2]), scl)),
                   tuple(v / k for v, k in zip(size, scl))) for make, off, size in kids]
    return Steps(name, states, (mesh, middle(foot, height), scl, apparatus.GLASS_WALL, rot), kids=placed)


def middle(foot, height):
    return (foot[0], foot[1] + height / 2, foot[2])


def liquid(name, color, active=True, mesh="cylinder"):
    """A liquid (or a layer; a heap, of a sphere) in a vessel, for glass_part's `kids`."""
    return lambda pos, size: apparatus.prop(name, mesh, pos, size, color, active=active)


def beaker_prop(name, foot, radius, height, kids=()):
    """A beaker that only makes up the picture, with what is in it (children in the bench's metres
    from its foot)."""
    glass = apparatus.shaped(name + "Glass", M.beaker(radius, height), "beaker", (0, height / 2, 0),
                             (2 * radius, height / 2, 2 * radius), apparatus.GLASS_WALL)
    return apparatus.group(name, foot, [glass] + list(kids))


def thermometer(hottest, slider, foot=(-0.32, 0, 0.3)):
    """The thermometer's readout box on the bench, its 3D text towards the student: 25 \u00b0C at first,
    rising as the flame (`slider`) heats it, up to `hottest`."""
    name = "ThermometerReading"
    face = labels.text3d(name + "Text", "25\u00b0C", (0, 0.05, -0.031), size=0.012, font=48, color=(0.1, 0.9, 0.3, 1))
    box = apparatus.prop(name + "Box", "cube", (0, 0.05, 0), (0.16, 0.1, 0.06), apparatus.DARK)
    return apparatus.group(name, foot, [box, face], comps=[{
        "type": NS + "Thermameter", "speed": 0.1, "Temp_limit_Max": hottest, "Temp_limit_Min": 25,
        "slider": R(slider, "Slider"), "displayText": R(face, "TextMesh")}])


def bench_clock(at):
    """The bench's clock, its green reading on its dark body, which the steps start and speed up."""
    clock = apparatus.group("BenchClock", at, [
        apparatus.prop("ClockBody", "cube", (0, 0.06, 0), (0.2, 0.12, 0.05), apparatus.DARK),
        kit.stopwatch(NS + "ClockController", "Stopwatch", pos=(0, 0.06, -0.027))])
    clock["children"][1]["children"][0]["components"][0].update(characterSize=0.014, fontSize=48, anchor="MiddleCenter",
                                                                color=[0.1, 0.9, 0.3, 1])
    return clock


# The thermometer's name over its reading, left of the tripod, which stands nearer the camera: over
# the reading's middle its last letters went behind the tripod's plate.
THERMOMETER_LABEL_AT = (-0.42, 0.16, 0.3)


def name_label(name, text, pos):
    """A name on the bench (tagged "Label": the labels button shows and hides them all), turned to
    the camera."""
    return labels.text3d(name, text, pos, size=0.012, font=48, color=labels.DARK_INK, active=False, tag="Label",
                         comps=[{"type": NS + "CameraLookAt"}])


# Threshing: a bunch of wheat lies on the sheet; the stick beats it twice and the grains fall off
# the ears onto the sheet; then the grains are gathered into the sack.
STALKS = [(-0.05 + 0.025 * i, 3 - 1.5 * i) for i in range(5)]
stalks = [apparatus.prop("Stalk%d" % i, "cylinder", (0, 0.02, z), (0.012, 0.3, 0.012), STRAW,
                         (0, tilt, 90)) for i, (z, tilt) in enumerate(STALKS)]
ears = [apparatus.prop("Ear%d" % i, "capsule", (-0.36, 0.03, z), (0.035, 0.07, 0.035), GRAIN,
                       (0, tilt, 90)) for i, (z, tilt) in enumerate(STALKS)]
wheat_bunch = apparatus.group("WheatBunch", (-0.05, 0.02, 0), stalks + [
    O("Ears", [], ears),
    apparatus.prop("Tie", "cylinder", (0.05, 0.02, 0), (0.035, 0.012, 0.08), SACK, (0, 0, 90))])


# The stick lies on the left, so that the tour's bubble beside it keeps off the camera controls.
STICK_REST = ((-0.65, 0.05, -0.3), (0, 0, -80))
STICK_UP = ((-0.3, 0.45, -0.1), (0, 0, -20))
STICK_DOWN = ((0.0, 0.12, -0.05), (0, 0, -75))
# The gathered grain ends down in the sack, narrower than its mouth.
GRAINS_AT, GRAINS_IN_SACK = (-0.35, 0.02, -0.2), (0.62, 0.1, 0.25)
GRAINS_SIZE, GRAIN_HEAP_SIZE = (0.24, 0.04, 0.14), (0.26, 0.06, 0.26)

threshing = Bench("Threshing", [
    Part("Stick", "beatStalks", 3, ("cylinder", STICK_REST[0], (0.03, 0.35, 0.03), WOOD, STICK_REST[1]),
         [move("", (0, STICK_REST[0]), (0.6, STICK_UP[0]), (1.0, STICK_DOWN[0]), (1.5, STICK_UP[0]),
               (1.9, STICK_DOWN[0]), (3, STICK_REST[0])),
          turn("", (0, STICK_REST[1]), (0.6, STICK_UP[1]), (1.0, STICK_DOWN[1]), (1.5, STICK_UP[1]),
               (1.9, STICK_DOWN[1]), (3, STICK_REST[1])),
          grown("../Grains", GRAINS_SIZE, 1.0),
          show("../WheatBunch/Ears", (0, True), (1.9, False))]),
    Pile("Grains", "gatherGrains", 2, GRAINS_AT, GRAINS_SIZE, GRAIN,
         [move("", (0, GRAINS_AT), (1, (0.2, 0.45, 0.1)), (1.5, (0.62, 0.4, 0.25)), (2, GRAINS_IN_SACK))]),
], [apparatus.prop("Sheet", "cube", (0, 0.004, 0), (1.7, 0.008, 0.9), SHEET), wheat_bunch,
    sack((0.62, 0, 0.25))])

# Winnowing: the basket of threshed grain is lifted and tipped in the breeze: the light husk is
# blown away to the side, the heavier grain falls straight down into a heap; then it is gathered.
BASKET_REST, BASKET_UP = ((-0.1, 0.05, 0), (0, 0, 0)), ((-0.1, 0.42, 0), (0, 0, -28))  # up in sight, below the tabs
# Emptied, it is set down at the back, behind the heap, clear of the heap the student clicks next and of the sack.
BASKET_DOWN = (-0.02, 0.05, 0.34)
basket_mesh = g.vessel([(0, 0), (0.22, 0.015), (0.3, 0.05), (0.33, 0.09)], 0.008, lip=True)
husk_bits = [apparatus.prop("Husk%d" % i, "cube", (0.05 * (i - 2), 0.075, 0.04 * ((i * 7) % 5 - 2)),
                            (0.05, 0.006, 0.025), HUSK, (0, 30 * i, 0)) for i in range(5)]
basket_husk = O("Husk", [], husk_bits)
GRAIN_HEAP_AT = (-0.1, 0.02, 0)

winnowing = Bench("Winnowing", [
    Part("Basket", "winnow", 3.5,
         (made(basket_mesh, "winnowing_basket", (0.66, 0.05, 0.66)), BASKET_REST[0],
          (0.66, 0.05, 0.66), STRAW, BASKET_REST[1]),
         [move("", (0, BASKET_REST[0]), (1, BASKET_UP[0]), (3, BASKET_UP[0]), (3.5, BASKET_DOWN)),
          turn("", (0, BASKET_REST[1]), (1, BASKET_UP[1]), (1.4, (0, 0, -22)), (1.8, (0, 0, -30)), (2.2, (0, 0, -22)),
               (3, BASKET_UP[1]), (3.5, (0, 0, 0))),
          move("Husk", (0, (0, 0, 0)), (1.2, (0, 0, 0)), (3, (1.4, -0.6, 0.4))),
          show("Husk", (0, True), (3.1, False)),
          show("Grain", (0, True), (1.8, False)),
          show("../Chaff", (0, False), (2.8, True)),
          grown("../GrainHeap", GRAIN_HEAP_SIZE, 1.6)],
         kids=[heap("Grain", (0, 0.06, 0), (0.45, 0.04, 0.45), GRAIN), basket_husk]),
    Pile("GrainHeap", "gatherGrains", 2, GRAIN_HEAP_AT, GRAIN_HEAP_SIZE, GRAIN,
         [move("", (0, GRAIN_HEAP_AT), (1, (0.2, 0.45, 0.15)), (1.5, (0.62, 0.4, 0.25)), (2, GRAINS_IN_SACK))]),
], [apparatus.prop("Sheet", "cube", (0, 0.004, 0), (1.7, 0.008, 0.9), SHEET),
    heap("Chaff", (0.7, 0.015, -0.3), (0.3, 0.03, 0.2), HUSK, active=False), sack((0.62, 0, 0.25))])

# The wind: a table fan upwind of the sheet (its blades still, or turning round as it blows), a wind
# gauge whose needle swings further with each stronger wind, and the husk's drift at each wind, from
# calm (the husk falls with the grain) to the fan at high (carried far off the sheet).
FAN_AT = (-0.85, 0, -0.05)
blades = apparatus.group("Blades", (0.02, 0, 0), [
    apparatus.prop("Blade%d" % i, "cube", (0, 0.07 * math.cos(i * 2.0944),
                                           0.07 * math.sin(i * 2.0944)),
                   (0.006, 0.12, 0.05), (0.3, 0.55, 0.85, 1), (i * 120, 0, 0)) for i in range(3)]
    + [apparatus.prop("Hub", "cylinder", (0, 0, 0), (0.05, 0.012, 0.05), STEEL, (0, 0, 90))])
fan = apparatus.group("Fan", FAN_AT, [
    apparatus.prop("FanBase", "cylinder", (0, 0.012, 0), (0.2, 0.012, 0.2), STEEL),
    apparatus.prop("FanPole", "cylinder", (0, 0.16, 0), (0.03, 0.15, 0.03), STEEL),
    apparatus.group("FanHead", (0, 0.36, 0), [
        apparatus.prop("FanMotor", "cylinder", (-0.04, 0, 0), (0.09, 0.04, 0.09), STEEL, (0, 0, 90)),
        apparatus.prop("FanGuard", "cylinder", (0.03, 0, 0), (0.3, 0.004, 0.3), (0.85, 0.87, 0.9, 0.35), (0, 0, 90)),
        blades])],
    comps=[kit.anim("FanAnimator", [{"name": "Fan", "length": 0.5, "loop": True}],
                    idle="FanDefault")])
kit.clips(fan, Fan=[turn("FanHead/Blades", (0, (0, 0, 0)), (0.25, (180, 0, 0)), (0.5, (360, 0, 0)), smooth=False)])
DIAL_AT = (-0.55, 0, 0.4)
# The needle's angle at each wind, calm first (the gauge faces the front camera).
DIAL_ANGLES = [(name, 70 - 35 * i) for i, name in enumerate(["DialAnimWinnowing", "Dail2", "Dial3", "Dial4", "Dial5"])]
dial = apparatus.group("WindGauge", DIAL_AT, [
    apparatus.prop("GaugePost", "cylinder", (0, 0.1, 0), (0.025, 0.1, 0.025), WOOD),
    apparatus.prop("GaugeFace", "cylinder", (0, 0.3, 0), (0.22, 0.006, 0.22), (0.97, 0.97, 0.93, 1), (90, 0, 0)),
    apparatus.group("Needle", (0, 0.3, -0.01), [apparatus.prop("NeedleBar", "cube", (0, 0.05, 0), (0.012, 0.1, 0.004),
                                                               RED)], rot=(0, 0, DIAL_ANGLES[0][1]))],
    comps=[kit.anim("GaugeAnimator", [(name, 0.5) for name, _ in DIAL_ANGLES[1:]], idle=DIAL_ANGLES[0][0])])
kit.clips(dial, **{name: [turn("Needle", (0, (0, 0, angle)), (0.5, (0, 0, angle)))] for name, angle in DIAL_ANGLES})
# The husk's drift, calm first: bits down the wind, further and higher off the sheet as it blows harder.
husk_drifts = [apparatus.group("HuskDrift%d" % level, (0, 0, 0), [
    apparatus.prop("Bit%d" % i, "cube", (-0.05 + (0.12 + 0.1 * i) * level * 0.6 + 0.03 * i,
                                         0.03 + 0.05 * level * (i % 3) * 0.5, 0.05 * ((i * 3) % 5 - 2)),
                   (0.05, 0.006, 0.025), HUSK, (10 * i, 30 * i, 15 * level)) for i in range(6)], active=False)
               for level in range(5)]
# Their names stand beside them, at the height of the fan's head and the gauge's face: above them
# they stood under the open row of traditional methods (its Winnowing button over "Wind gauge").
winnowing["children"] += [fan, dial, name_label("GaugeLabel", "Wind gauge", (DIAL_AT[0] + 0.3, 0.3, DIAL_AT[2])),
                          name_label("FanLabel", "Fan", (FAN_AT[0] + 0.22, 0.36, FAN_AT[2]))] + husk_drifts

# Sieving: flour with bran is poured into the sieve over the bowl; the sieve is shaken: fine flour
# falls through into the bowl, the bran stays on the mesh.
bowl_mesh = g.vessel([(0, 0), (0.12, 0.01), (0.2, 0.08), (0.24, 0.14)], 0.006, lip=True)
# The jar stands left of the bowl, so that the tour's bubble beside it keeps off the camera controls.
JAR_REST, JAR_POUR = ((-0.55, 0.12, 0), (0, 0, 0)), ((-0.3, 0.42, 0), (0, 0, -110))

# The sieve is drawn and clicked by its own mesh, its rim with the handle, which stands in for a
# cylinder of SIEVE_SCALE round its middle; what lies in it is placed in that scaled space.
SIEVE_SCALE = (0.4, 0.035, 0.4)
SIEVE_AT = (0, 0.235, 0)
sieve_mesh = g.vessel([(0.2, -0.035), (0.2, 0.035)], 0.006, lip=True).merged(
    g.sweep([(-0.2, 0.0, 0), (-0.33, 0.02, 0), (-0.46, 0.045, 0)], 0.014))


def in_sieve(size):
    """A size in the sieve's scaled space."""
    return tuple(v / k for v, k in zip(size, SIEVE_SCALE))


def on_mesh(height):
    """A height above the sieve's mesh, in its scaled space."""
    return (0, (height - 0.031) / SIEVE_SCALE[1], 0)


sieve_kids = [apparatus.prop("Mesh", "cylinder", on_mesh(0), in_sieve((0.4, 0.002, 0.4)), (0.45, 0.47, 0.5, 0.8)),
              heap("Mixture", on_mesh(0.016), in_sieve((0.3, 0.035, 0.3)), (0.86, 0.8, 0.68, 1), active=False),
              heap("Bran", on_mesh(0.008), in_sieve((0.22, 0.015, 0.22)), BRAN, active=False)]
sieving = Bench("Sieving", [
    Part("FlourJar", "pourFlour", 2.5, ("cylinder", JAR_REST[0], (0.16, 0.12, 0.16), (0.9, 0.9, 0.85, 0.7), JAR_REST[1]),
         [*held(JAR_REST[0], JAR_POUR[0], (1, 2, 2.5), JAR_POUR[1], JAR_REST[1]),
          show("Contents", (0, True), (1.6, False)),
          show("../Sieve/Mixture", (0, False), (1.4, True))],
         kids=[heap("Contents", (0, 0.3, 0), (0.85, 0.5, 0.85), (0.86, 0.8, 0.68, 1))]),
    Part("Sieve", "shakeSieve", 3, (made(sieve_mesh, "sieve", SIEVE_SCALE), SIEVE_AT, SIEVE_SCALE, STEEL),
         [move("", (0, SIEVE_AT), *[(0.3 * (i + 1), (0.05 * (-1) ** i, SIEVE_AT[1], 0)) for i in range(9)],
               (3, SIEVE_AT)),
          scale("Mixture", (0, in_sieve((0.3, 0.035, 0.3))), (2.6, in_sieve((0.001, 0.001, 0.001)))),
          show("Bran", (0, False), (0.8, True)),
          scale("Bran", (0, in_sieve((0.05, 0.005, 0.05))), (2.6, in_sieve((0.22, 0.015, 0.22)))),
          show("../Flour", (0, False), (0.4, True)),
          scale("../Flour", (0, (0.05, 0.01, 0.05)), (2.8, (0.3, 0.05, 0.3)))],
         kids=sieve_kids),
], [apparatus.prop("Bowl", made(bowl_mesh, "bowl", (1, 1, 1)), (0, 0, 0), (1, 1, 1), (0.3, 0.5, 0.75, 1)),
    heap("Flour", (0, 0.05, 0), (0.3, 0.05, 0.3), FLOUR, active=False)])

# Magnetic separation: iron filings are shaken from their jar onto the sand in the dish; the magnet
# is moved over the mixture and the filings cling to its ends, the sand stays in the dish.
dish_mesh = g.vessel([(0, 0), (0.2, 0.005), (0.24, 0.04)], 0.005, lip=True)
magnet_mesh = g.sweep([(-0.06, -0.12, 0), (-0.06, 0.02, 0), (0, 0.08, 0), (0.06, 0.02, 0), (0.06, -0.12, 0)], 0.022)
# The parts the tour points at lie left of the dish, so that its bubble keeps off the camera controls.
MAGNET_REST, MAGNET_LOW = (-0.35, 0.14, -0.32), (0.05, 0.2, 0)
FILINGS_JAR = ((-0.55, 0.1, 0), (0, 0, 0)), ((-0.3, 0.36, 0), (0, 0, -115))
specks = [heap("Speck%d" % i, (0.045 * ((i * 3) % 7 - 3), 0.028, 0.04 * ((i * 5) % 7 - 3)), (0.03, 0.01, 0.03), IRON)
          for i in range(12)]
# The magnet's children are in its own space, scaled (0.15, 0.12, 0.15): its ends are at x = +-0.4,
# y = -1.
magnet_kids = [apparatus.prop("Tip%d" % i, "cylinder", (x, -0.95, 0), (0.32, 0.09, 0.32), STEEL)
               for i, x in enumerate((-0.4, 0.4))]
magnet_kids.append(O("Clung", [], [heap("Clung%d" % i, (x + 0.08 * k, -1.1, 0.08 * k), (0.16, 0.14, 0.16), IRON)
                                    for i, x in enumerate((-0.4, 0.4)) for k in (-1, 0, 1)], active=False))
jar_rest, jar_pour = FILINGS_JAR
magnetic = Bench("Magnetic Separation", [
    Part("FilingsJar", "addFilings", 2.5, ("cylinder", jar_rest[0], (0.12, 0.1, 0.12), (0.8, 0.85, 0.9, 0.6), jar_rest[1]),
         [*held(jar_rest[0], jar_pour[0], (1, 2, 2.5), jar_pour[1], jar_rest[1]),
          show("Contents", (0, True), (1.6, False)),
          scale("../Dish/Filings", (0, (0.001, 1, 0.001)), (1.2, (0.001, 1, 0.001)), (1.8, (1, 1, 1)))],
         kids=[heap("Contents", (0, 0.25, 0), (0.85, 0.4, 0.85), IRON)]),
    Part("Magnet", "moveMagnet", 3.5, (made(magnet_mesh, "horseshoe_magnet", (0.15, 0.12, 0.15)),
                                       MAGNET_REST, (0.15, 0.12, 0.15), RED),
         [move("", (0, MAGNET_REST), (0.8, (0.1, 0.35, 0)), (1.3, MAGNET_LOW), (1.8, (-0.1, 0.2, 0.05)),
               (2.3, (0.1, 0.2, -0.05)), (3, (0.1, 0.45, 0)), (3.5, (0.35, 0.45, 0))),
          show("Clung", (0, False), (1.5, True)),
          show("../Dish/Filings", (0, True), (2.2, False))],
         kids=magnet_kids),
], [apparatus.group("Dish", (0, 0, 0), [
    apparatus.prop("Glass", made(dish_mesh, "dish", (1, 1, 1)), (0, 0, 0), (1, 1, 1), (0.9, 0.92, 0.95, 1)),
    heap("Sand", (0, 0.015, 0), (0.36, 0.02, 0.36), SAND),
    apparatus.group("Filings", (0, 0, 0), specks)])])
# Before the jar is tipped the filings are gathered to nothing in the middle of the dish.
magnetic["children"][-1]["children"][-1]["transform"]["scale"] = [0.001, 1, 0.001]

# ---- the screen pieces the experiments' controllers use ----
# The caption at the bottom says what to do now.
# A held text shows enlarged on a phone.
caption = ui.rect(tile("Caption", "", ui.PANEL, size=26, inset=10, active=False), (-230, 40), (860, 70), ui.B, ui.B)
# The task of the experiment slides in at the top; its notch (bottom right) brings it back.
start = kit.start_panel(NS)
caption["children"][0]["components"].append({"type": NS + "InstructionZoom"})
start["children"][0]["children"][0]["components"].append({"type": NS + "InstructionZoom"})
ui.lay(start, {"StartMessage": ((60, -96), (900, 150), ui.T, ui.T), "StartNotch": ((-384, 30), (150, 56), ui.BR, ui.BR)})
ui.fill(start)
inference = kit.inference_tray(NS)
inference["rect"]["anchoredPosition"] = [100, 130]
# Raised over the bottom row, its notch goes right of its foot: left of it the reset card's start
# button covered it.
ui.lay(inference, {"Notch": kit.notch_rect((120, 34), right=True)})
# The sound button (the lab opens quiet) and the hint button, beside the labels button.
sound = ui.at(ui.button("SoundButton", "Sound", size=22), (-564, 30), (150, 56), ui.BR)
hint = ui.at(ui.button("HintButton", "Hint", size=22), (-24, 30), (150, 56), ui.BR)


def pointer(name, said, at):
    """A tour pointer at a button (its child 0, hidden until the tour's step shows it)."""
    return ui.at(tile(name, said, ui.YELLOW, size=20, inset=4, active=False), at, (240, 50), ui.T, ui.B)


hint["children"].insert(0, pointer("HintPointer", "Click the hint button", (0, 66)))
audio = O("AudioManager", [{"type": NS + "AudioMAnager", "AudioButton": R(sound, "Button")}])


def slider_hint(name, said):
    """The hint beside a slider (its panel's child 1), gone once the slider is moved."""
    return ui.at(tile(name, said, ui.YELLOW, size=20, inset=4), (376, 0), (300, 60), ui.L, ui.L)


def slider_panel(name, caption_, lo, hi, value, said, ends=()):
    """A slider on its panel on the left under the objective, hidden until its experiment shows it:
    caption (child 0), hint (child 1), slider (child 2), then the names of its `ends` over them (a
    flame's knob at the left is the lowest flame, not none)."""
    slider = ui.slider(name + "Slider", lo, hi, value, whole=True)
    hint_ = slider_hint(name + "Hint", said)
    caption_ = ui.rect(ui.text(name + "Caption", caption_, size=22), *ui.top_strip(34, 6))
    ends = [ui.at(ui.text(name + end, end, size=18), (x, 42), (80, 22), ui.B) for end, x in zip(ends, (-110, 110))]
    panel = O(name, [], [caption_, hint_, ui.at(slider, (0, 16), (300, 28), ui.B)] + ends, active=False,
              ui=True)
    return slider, ui.at(ui.paint(panel, ui.PANEL), (24, -560), (360, 100), ui.TL)


# The two sieving benches' buttons.
flour_button = ui.at(ui.button("FlourSieveButton", "Sieve flour", size=22), (0, 0), (170, 56), ui.L)
mill_button = ui.at(ui.button("WheatMillButton", "Wheat mill", size=22), (180, 0), (170, 56), ui.L)
# In the tour the flour sieve's end points at the wheat mill (the button's child 1).
mill_button["children"].insert(1, pointer("WheatMillPointer", "Click to sieve the milled wheat", (0, 66)))
chooser = ui.at(O("SievingChoice", [], [flour_button, mill_button], active=False, ui=True), (24, -560), (360, 56),
                ui.TL)
mill_slider, mill_panel = slider_panel("ShakeSpeed", "Shaking speed", 1, 3, 2, "Slide to shake faster or slower")
mill_panel["rect"]["anchoredPosition"] = [24, -630]
# Its hint below it, in the left column: beside it, it would cover the fine strainer from an orbited view.
ui.at(mill_panel["children"][1], (0, -8), (360, 60), ui.B, ui.T)
wind_slider, wind_panel = slider_panel("Wind", "Wind", 0, 4, 0, "Slide to make the wind blow")
wind_panel["rect"]["sizeDelta"] = [360, 140]
wind_label = ui.at(ui.text("WindLabel", "O: Calm Enviroment", size=22), (0, -46), (340, 30), ui.T)
wind_label["components"][0]["richText"] = False  # the fan's speed is written in angle brackets
wind_panel["children"].append(wind_label)
settle = ui.at(ui.button("SedimentationButton", "Let it settle", size=22, active=False), (24, -560), (300, 60), ui.TL)
settle["children"].append(slider_hint("SettleHint", "Click to leave the mixture to settle"))
settle["children"][1]["active"] = False
# Locked until the soil has been stirred in: below it, where its hint comes, a note says so, so that
# the greyed button reads as waiting, not broken. Both stay in the left column: beside the button they
# would cover the dish of soil.
settle["children"].append(tile("SettleWaits", "Comes once the soil is stirred in", ui.PANEL, size=20, inset=4))
for below in settle["children"][1:]:
    ui.at(below, (0, -8), (300, 60), ui.B, ui.T)
(heat_slider, heat_panel), (sat_slider, sat_panel) = [
    slider_panel(name, "Burner flame", 1, 5, 3, "Slide to change the flame", ("Low", "High"))
    for name in ("BurnerFlame", "SaltBurnerFlame")]

def opening(bench, controller, start, inference, later=None, **refs):
    """A bench's controller (`refs` its own fields) with its opening instruction and its closing
    inference, then the texts it shows `later`."""
    heading, message = inference
    bench["components"].append({"type": NS + controller, **refs, "startInstruction": start,
                                "inferenceHeading": heading, "inferenceMessage": message, **(later or {})})


# ---- Sedimentation, decantation and filtration ----
# Soil is spooned into the water and stirred; the muddy water is left to settle (the clock runs
# fast), the clear water poured off into the second beaker, then through the filter paper.
SPOON_REST, ROD_REST = ((-0.62, 0.02, -0.2), (0, 0, 80)), ((-0.35, 0.01, -0.3), (0, 90, 90))
B0, B1, B2 = (-0.2, 0, 0), (0.2, 0, 0), (0.62, 0, 0)
FUNNEL_AT = (0.62, 0.42, 0)
FUNNEL_FOOT = 0.24  # the stem's end, inside the third beaker
# What is in the first beaker, in its scaled space (it stands in for a cylinder of (0.24, 0.15, 0.24)).
MUD_SIZE, MURK_SIZE = (0.5, 0.2, 0.5), (0.9375, 0.513, 0.9375)
MURK_AT, SEDIMENT_AT = (0, -0.467, 0), (0, -0.867, 0)


def stir(rest, at, length=3):
    """A glass rod lifted from its rest into the beaker at `at`, stirred round, and put back."""
    down = (at[0], at[1], at[2])
    keys = [(0, rest[0]), (0.6, (at[0], at[1] + 0.3, at[2]))] + [
        (0.6 + 0.3 * (i + 1), (down[0] + 0.04 * ((i % 2) * 2 - 1), down[1], down[2] + 0.03 * ((i % 3) - 1)))
        for i in range(6)] + [(length - 0.4, (at[0], at[1] + 0.3, at[2])), (length, rest[0])]
    return [move("", *keys), turn("", (0, rest[1]), (0.6, (0, 0, 8)), (length - 0.4, (0, 0, 8)), (length, rest[1]))]


def scoop(rest, over, length=2.5):
    """A spoon lifted from its rest over a beaker, tipped, and put back."""
    return [move("", (0, rest[0]), (0.8, over), (1.7, over), (length, rest[0])),
            turn("", (0, rest[1]), (0.8, (0, 0, 0)), (1.2, (0, 0, -60)), (1.7, (0, 0, -60)), (length, rest[1]))]


def spoon(name, rest, states):
    return Steps(name, states, ("capsule", rest[0], (0.03, 0.09, 0.02), STEEL, rest[1]))


def rod(name, rest, states):
    return Steps(name, states, ("cylinder", rest[0], (0.012, 0.16, 0.012), GLASSROD, rest[1]))


filtration_clock = bench_clock((1.1, 0, 0.4))
filtration = Bench("Filtration", [
    spoon("Spoon", SPOON_REST, [("Spoon", 2.5, scoop(SPOON_REST, (B0[0], 0.42, B0[2])) + [
        show("../Beaker/Mud", (0, False), (1.3, True))])]),
    rod("Splinter", ROD_REST, [("Splinter", 3, stir(ROD_REST, (B0[0], 0.2, B0[2])) + [
        scale("../Beaker/Mud", (0, MUD_SIZE), (1.5, (0.001, 0.001, 0.001))),
        # The muddy water takes the clear water's place (drawn with it, the clear water hid the murk).
        show("../Beaker/Murk", (0, False), (1.0, True)), show("../Beaker/Water", (0, True), (1.0, False))])]),
    glass_part("Beaker", [
        ("Beaker_Water_Color", 4, [scale("Murk", (0, MURK_SIZE), (4, (MURK_SIZE[0], 0.02, MURK_SIZE[2]))),
                                   move("Murk", (0, MURK_AT), (4, SEDIMENT_AT)),
                                   show("Water", (0, False), (0.3, True)),  # clear above the settling soil
                                   show("Sediment", (0, False), (0.3, True)),
                                   scale("Sediment", (0, (0.9, 0.01, 0.9)), (4, (0.9, 0.1, 0.9)))]),
        ("Beaker", 3, [*held(middle(B0, 0.3), (0.05, 0.45, 0), (1, 2.2, 3), (0, 0, -70)),
                       scale("Water", (0, (0.92, 0.5, 0.92)), (2.2, (0.92, 0.2, 0.92))),
                       move("Water", (0, (0, -0.45, 0)), (2.2, (0, -0.75, 0))),
                       scale("../Beaker1/Water", (0, (0.001, 0.001, 0.001)), (1.2, (0.9, 0.05, 0.9)),
                             (2.2, (0.9, 0.25, 0.9))),
                       move("../Beaker1/Water", (0, (0, -0.95, 0)), (2.2, (0, -0.7, 0)))])],
        B0, 0.12, 0.3, [(liquid("Water", WATER), (0, 0.08, 0), (0.22, 0.075, 0.22)),
                        (liquid("Murk", MUDDY, active=False), (0, 0.08, 0), (0.225, 0.077, 0.225)),
                        (liquid("Mud", SOIL, False, "sphere"), (0, 0.17, 0), (0.12, 0.03, 0.12)),
                        (liquid("Sediment", SOIL, active=False), (0, 0.02, 0), (0.22, 0.003, 0.22))]),
    glass_part("Beaker1", [
        ("Beaker1", 3.5, [*held(middle(B1, 0.28), (0.43, 0.6, 0), (1, 2.6, 3.5), (0, 0, -75)),
                          scale("Water", (0, (0.9, 0.25, 0.9)), (2.6, (0.001, 0.001, 0.001))),
                          show("../Residue", (0, False), (1.4, True)),
                          show("../Drip", (0, False), (1.2, True), (3.2, False)),
                          scale("../Filtrate", (0, (0.001, 0.001, 0.001)), (1.4, (0.2, 0.004, 0.2)),
                                (3.4, (0.2, 0.05, 0.2))),
                          move("../Filtrate", (0, (B2[0], 0.01, 0)), (3.4, (B2[0], 0.05, 0)))])],
        B1, 0.11, 0.28, [(liquid("Water", (0.45, 0.6, 0.85, 0.7)), (0, 0.01, 0), (0.001, 0.001, 0.001))]),
], [beaker_prop("Beaker2", B2, 0.11, 0.28),
    apparatus.prop("Filtrate", "cylinder", (B2[0], 0.01, 0), (0.001, 0.001, 0.001), WATER),
    apparatus.stand_and_clamp("FunnelStand", (B2[0] - 0.13, 0, 0.0), height=0.5, clamp_at=0.3, reach=0.18,
                              grip=0.012),
    apparatus.prop("Funnel", M.asset(M.funnel(0.09, 0.22, 0.012, 0.12), "funnel", "cylinder"),
                   (FUNNEL_AT[0], FUNNEL_FOOT, 0), (1, 1, 1), apparatus.GLASS_WALL),
    apparatus.prop("FilterPaper", M.asset(g.vessel([(0, 0), (0.08, 0.09)], 0.002, lip=False), "filter_paper",
                                          "cylinder"), (FUNNEL_AT[0], FUNNEL_FOOT + 0.125, 0), (1, 1, 1), PAPER),
    apparatus.prop("Residue", "sphere", (FUNNEL_AT[0], FUNNEL_FOOT + 0.14, 0), (0.04, 0.015, 0.04), SOIL, active=False),
    apparatus.prop("Drip", "cylinder", (FUNNEL_AT[0], 0.2, 0), (0.006, 0.06, 0.006), WATER, active=False),
    apparatus.prop("SoilDish", "cylinder", (SPOON_REST[0][0], 0.01, 0.05), (0.16, 0.01, 0.16), SOIL),
    filtration_clock,
    name_label("BeakerLabel", "Muddy water", (B0[0], 0.4, -0.15)),
    name_label("FilterLabel", "Filter paper", (FUNNEL_AT[0], 0.55, -0.15)),
    name_label("ClockLabel", "Clock", (1.1, 0.2, 0.4))])
opening(filtration, "FiltrationController", "Prepare a mixture of soil with water and understand the three-step "
        "process to separate both components from the mixture.",
        ("Sedimentation", "When the heavier component in a mixture settles after water is added to it, the process is "
                          "called sedimentation."),
        {"stageHeadings": ["Decantation", "Filtration"],
         "stageMessages": ["When the top layer component from the mixture of the water (along with the sand) is "
                           "removed, the process is called decantation.",
                           "Filtration is a process used to separate solids from liquids or gases using a filter "
                           "medium that allows the fluid (liquids, gases) to pass through but not the solid. It is "
                           "used for separating fine insoluble solid particles from the liquid."]},
        SedimentationBtn=R(settle, "Button"), waitsNote=R(settle["children"][2]), startsClock=["Spoon"],
        stageSteps=[3, 4])

# ---- Evaporation and condensation ----
# Salt is spooned into the water on the tripod and stirred in; the burner heats it (its flame on the
# slider); the thermometer shows the water heating up to boiling; the cold dish held over the steam
# lets it condense and drip into the empty beaker, and the salt is left behind.
TRIPOD_TOP = 0.3
EV = (0, TRIPOD_TOP + 0.01, 0)
EV_CATCH = (0.5, 0, 0)
THERMO_REST = ((-0.52, 0.012, 0.2), (0, 0, 90))
THERMO_IN = ((0.05, EV[1] + 0.3, 0.02), (0, 0, 10))
DISH_REST = ((0.45, 0.03, -0.32), (0, 0, 0))
DISH_OVER = ((0.12, EV[1] + 0.42, 0), (0, 0, -25))


def flame_group(name, foot, width=0.6):
    """The burner's flame over its barrel: a group whose x and z scale the slider sets (value / 5),
    its cone inside, hidden until the burner is lit."""
    cone = apparatus.prop(name + "Cone", "capsule", (0, 0, 0), (0.04, 0.035, 0.04), apparatus.FLAME)
    return apparatus.group(name, (foot[0], 0.26, foot[2]), [cone], active=False,
                           scale=(width, 1, width))


def burner_part(name, foot, states):
    """The burner, clicked by its barrel (its foot beside it on the bench)."""
    part = Steps(name, states, ("cylinder", (foot[0], 0.11, foot[2]), (0.045, 0.11, 0.045), apparatus.BRASS))
    foot_mesh = apparatus.prop(name + "Foot", "cylinder", (foot[0], 0.008, foot[2]), (0.14, 0.008, 0.14),
                               apparatus.DARK)
    return part, foot_mesh


evap_flame = flame_group("Flame", (0, 0, 0))
evap_burner, evap_burner_foot = burner_part("Burner", (0, 0, 0), [
    ("Burner", 1, [show("../Flame", (0, True))]), ("BurnerOff", 1, [show("../Flame", (0, False))])])
evap_thermo = thermometer(100, heat_slider)
vapour = apparatus.group("Vapour", (0, 0.32, 0), [
    apparatus.prop("Steam%d" % i, "sphere", (0.03 * (i - 1), 0.05 * i, 0.02 * (i % 2)), (0.09, 0.05, 0.09),
                   (1, 1, 1, 0.3)) for i in range(3)], active=False)
evaporation = Bench("Evaporation", [
    spoon("Spoon_1", SPOON_REST, [("Spoon_1", 2.5, scoop(SPOON_REST, (EV[0], EV[1] + 0.45, 0)) + [
        show("../EvapBeaker/Salt", (0, False), (1.3, True))])]),
    rod("Splinter", ROD_REST, [("Splinter", 3, stir(ROD_REST, (EV[0], EV[1] + 0.2, 0)) + [
        scale("../EvapBeaker/Salt", (0, (0.1, 0.03, 0.1)), (2.4, (0.001, 0.001, 0.001)))])]),
    evap_burner,
    Steps("Thermameter", [
        ("Thermameter", 10, [move("", (0, THERMO_REST[0]), (1.5, THERMO_IN[0])),
                             turn("", (0, THERMO_REST[1]), (1.5, THERMO_IN[1]))]),
        ("ThermamerterBack", 1.5, [move("", (0, THERMO_IN[0]), (1.5, THERMO_REST[0])),
                                   turn("", (0, THERMO_IN[1]), (1.5, THERMO_REST[1]))])],
          ("cylinder", THERMO_REST[0], (0.012, 0.16, 0.012), GLASSROD, THERMO_REST[1])),
    Steps("China_dish", [
        ("China_dish", 5, [*held(DISH_REST[0], DISH_OVER[0], (1, 4.2, 5), DISH_OVER[1], DISH_REST[1]),
                           show("../Drops", (0, False), (1.4, True), (4.2, False)),
                           scale("../EvapBeaker/Water", (0, (0.22, 0.06, 0.22)), (4.2, (0.22, 0.004, 0.22))),
                           show("../EvapBeaker/Water", (0, True), (4.3, False)),
                           # The steam goes with the last of the water.
                           show("../EvapBeaker/Vapour", (0, True), (4.3, False)),
                           show("../EvapBeaker/SaltLeft", (0, False), (4, True)),
                           scale("../Condensed", (0, (0.001, 0.001, 0.001)), (1.6, (0.18, 0.004, 0.18)),
                                 (4.4, (0.18, 0.03, 0.18)))])],
          ("cylinder", DISH_REST[0], (0.2, 0.015, 0.2), (0.95, 0.95, 0.92, 1), DISH_REST[1])),
], [apparatus.tripod("Tripod", (0, 0, 0), height=TRIPOD_TOP), evap_burner_foot, evap_flame,
    beaker_prop("EvapBeaker", EV, 0.12, 0.26, [
        apparatus.prop("Water", "cylinder", (0, 0.065, 0), (0.22, 0.06, 0.22), WATER),
        apparatus.prop("Salt", "sphere", (0, 0.02, 0), (0.1, 0.03, 0.1), SALT, active=False),
        apparatus.prop("SaltLeft", "cylinder", (0, 0.008, 0), (0.2, 0.004, 0.2), SALT, active=False),
        vapour]),
    beaker_prop("CatchBeaker", EV_CATCH, 0.1, 0.22),
    apparatus.prop("Condensed", "cylinder", (EV_CATCH[0], 0.02, 0), (0.001, 0.001, 0.001), WATER),
    apparatus.group("Drops", (0, 0, 0), [apparatus.prop("Drop%d" % i, "sphere", (0.3 + 0.06 * i, 0.62 - 0.08 * i, 0),
                                                        (0.015, 0.02, 0.015), WATER) for i in range(3)], active=False),
    apparatus.prop("SaltDish", "cylinder", (SPOON_REST[0][0], 0.01, 0.05), (0.16, 0.01, 0.16), SALT),
    evap_thermo,
    name_label("EvapBeakerLabel", "Salt water", (EV[0], EV[1] + 0.36, -0.15)),
    name_label("CatchLabel", "Condensed water", (EV_CATCH[0], 0.32, -0.15)),
    name_label("ThermometerLabel", "Thermometer", THERMOMETER_LABEL_AT)])
opening(evaporation, "EvapourationController", "Dissolve a few spoons of salt in a water beaker and heat the salt "
        "solution to evaporate water to separate both components.\n\nObserve how water vapours are condensed "
        "further to collect the liquid.",
        ("Evaporation & Condensation", "The process of conversion of water into its vapour is called evaporation.\n"
                                       "The process of conversion of water vapour into its liquid form is called "
                                       "condensation."),
        slider=R(heat_slider, "Slider"), flame=R(evap_flame), Thermometer=R(evap_thermo, NS + "Thermameter"),
        boilEffect=R(vapour), startsClock=["Spoon_1"], speedsClock=["Burner", "Splinter"],
        heatsThermometer="Thermameter", coolsThermometer="ThermamerterBack")

# ---- Saturated and unsaturated solution ----
# Water is poured into the beaker on the tripod; a spoon of salt stirred in dissolves (unsaturated);
# a heap more stirred in stays partly at the bottom (saturated); the burner heats it, the thermometer
# rises, and stirring the hot solution dissolves the rest (unsaturated again).
SB = (0, TRIPOD_TOP + 0.01, 0)
JUG_REST = ((0.5, 0, -0.05), (0, 0, 0))
JUG_POUR = ((0.22, SB[1] + 0.42, 0), (0, 0, 100))
sat_flame = flame_group("Flame", (0, 0, 0))
sat_burner, sat_burner_foot = burner_part("Burner", (0, 0, 0), [("Burner", 1, [show("../Flame", (0, True))])])
sat_thermo = thermometer(60, sat_slider)
sat_label_text = labels.text3d("SaturationLabelText", "", (0, 0.03, -0.011), size=0.012, font=48,
                               color=labels.DARK_INK)
# The card stands at the front right, clear of the inference tray's notch (under it at the front
# middle, "Unsaturated" read "Unsatura") and of the glass rod at the front left.
sat_label = apparatus.group("SaturationLabel", (0.44, 0.02, -0.3), [
    apparatus.prop("SaturationLabelCard", "cube", (0, 0.03, 0), (0.3, 0.06, 0.02),
                   (1, 0.95, 0.7, 1)), sat_label_text], active=False)
sat_clock = bench_clock((0.32, 0, 0.3))
saturation = Bench("Saturation", [
    Steps("Jug", [("Jug", 3, [move("", (0, JUG_REST[0]), (1, JUG_POUR[0]), (2.2, JUG_POUR[0]), (3, JUG_REST[0])),
                              turn("", (0, JUG_REST[1]), (1, (0, 0, 60)), (1.4, JUG_POUR[1]), (2.2, JUG_POUR[1]),
                                   (3, JUG_REST[1])),
                              scale("../SatBeaker/Water", (0, (0.001, 0.001, 0.001)), (1.4, (0.22, 0.01, 0.22)),
                                    (2.4, (0.22, 0.06, 0.22))),
                              move("../SatBeaker/Water", (0, (0, 0.006, 0)), (2.4, (0, 0.065, 0)))])],
          (M.asset(M.beaker(0.07, 0.2).in_frame((0, 0.1, 0), (0.14, 0.1, 0.14)), "beaker", "cylinder"),
           (JUG_REST[0][0], 0.1, JUG_REST[0][2]), (0.14, 0.1, 0.14), apparatus.GLASS_WALL, JUG_REST[1])),
    spoon("Spoon", SPOON_REST, [(state, 2.5, scoop(SPOON_REST, (SB[0], SB[1] + 0.45, 0)) + [
        show("../SatBeaker/" + salt, (0, False), (1.3, True))])
        for state, salt in (("Spoon", "SaltA"), ("Spoon2", "SaltB"))]),
    rod("Splinter", ROD_REST, [(state, 3, stir(ROD_REST, (SB[0], SB[1] + 0.2, 0)) + [
        scale("../SatBeaker/" + salt, (0, before), (2.4, after))]) for state, salt, before, after in (
            ("Splinter", "SaltA", (0.08, 0.02, 0.08), (0.001, 0.001, 0.001)),
            ("Splinter1", "SaltB", (0.16, 0.04, 0.16), (0.1, 0.025, 0.1)),
            ("Splinter2", "SaltB", (0.1, 0.025, 0.1), (0.001, 0.001, 0.001)))]),
    sat_burner,
    Steps("Tharmometer", [("Tharmometer", 6, [move("", (0, THERMO_REST[0]), (1.5, THERMO_IN[0])),
                                               turn("", (0, THERMO_REST[1]), (1.5, THERMO_IN[1]))])],
          ("cylinder", THERMO_REST[0], (0.012, 0.16, 0.012), GLASSROD, THERMO_REST[1])),
], [apparatus.tripod("Tripod", (0, 0, 0), height=TRIPOD_TOP), sat_burner_foot, sat_flame,
    beaker_prop("SatBeaker", SB, 0.12, 0.26, [
        apparatus.prop("Water", "cylinder", (0, 0.006, 0), (0.001, 0.001, 0.001), WATER),
        apparatus.prop("SaltA", "sphere", (0, 0.02, 0), (0.08, 0.02, 0.08), SALT, active=False),
        apparatus.prop("SaltB", "sphere", (0, 0.025, 0), (0.16, 0.04, 0.16), SALT, active=False)]),
    apparatus.prop("SaltDish", "cylinder", (SPOON_REST[0][0], 0.01, 0.05), (0.16, 0.01, 0.16), SALT),
    sat_thermo, sat_label, sat_clock,
    name_label("SatBeakerLabel", "Salt solution", (SB[0], SB[1] + 0.36, -0.15)),
    name_label("SatThermometerLabel", "Thermometer", THERMOMETER_LABEL_AT)])
HEATED = "More amount of a substance can be dissolved further in a saturated solution by heating."
opening(saturation, "SaturationController", "Dissolve a few spoons of table salt in water until it is no longer "
        "soluble.\n\nObserve what happens when the solution with undissolved salt is put on a bunsen burner.",
        ("Saturated & Unsaturated solution", HEATED),
        {"definitionsMessage": "Unsaturated solution is a type of solution containing less amount of solute in a "
                               "given amount of solvent leaving no traces of it. Saturated solution is a type of "
                               "solution that contains the maximum amount of a solute that can be dissolved by a "
                               "given amount of solvent.", "heatingMessage": HEATED},
        slider=R(sat_slider, "Slider"), flame=R(sat_flame), Label=R(sat_label), LabelText=R(sat_label_text, "TextMesh"),
        stepLabels=["", "", "Unsaturated", "", "Saturated", "", "", "Unsaturated"], labelSeconds=3, heatingStage=5,
        startsClock=["Jug"], speedsClock=["Splinter", "Splinter1", "Splinter2"], heatsThermometer="Tharmometer")

# ---- The wheat mill ----
# Milled wheat is poured from the bag into the two dishes; a heap is put in the fine strainer and shaken
# over the bowl (the slider sets how fast): the fine flour falls through, the grain bits stay; then the
# same in the coarse strainer, whose bigger holes let more through.
STRAINER_SCALE = (0.24, 0.03, 0.24)
BOWL_AT = (0, 0, 0)
strainer_mesh = g.vessel([(0, -0.03), (0.1, -0.01), (0.12, 0.03)], 0.004, lip=True).merged(
    g.sweep([(-0.12, 0.03, 0), (-0.2, 0.04, 0), (-0.28, 0.05, 0)], 0.01))
FINE_REST, COARSE_REST = ((-0.45, 0.035, -0.25), (0, 0, 0)), ((0.45, 0.035, -0.25), (0, 0, 0))
OVER_BOWL = (0, 0.24, 0)


def in_strainer(pos, size):
    return tuple(p / k for p, k in zip(pos, STRAINER_SCALE)), tuple(v / k for v, k in zip(size, STRAINER_SCALE))


def strainer(name, rest, fill, shake, powder, bowl_heap):
    """A strainer: its first click carries it over the bowl with a heap of milled wheat in it, its
    second shakes it there (the bowl's heap grows), and it is put back with what stayed in it."""
    load_at, load_size = in_strainer((0, -0.005, 0), (0.16, 0.03, 0.16))
    left_at, left_size = in_strainer((0, -0.012, 0), (0.12, 0.015, 0.12))
    kids = [apparatus.prop("Load", "sphere", load_at, load_size, FLOUR, active=False),
            apparatus.prop("Left", "sphere", left_at, left_size, BRAN, active=False)]
    shakes = [(0.25 * (i + 1), (0.04 * (-1) ** i, OVER_BOWL[1], 0)) for i in range(11)]
    return Steps(name, [
        (fill, 2, [move("", (0, rest[0]), (1.5, OVER_BOWL), (2, OVER_BOWL)), show("Load", (0, False), (1.6, True))]),
        (shake, 3, [move("", (0, OVER_BOWL), *shakes, (3, OVER_BOWL)),
                    scale("Load", (0, load_size), (2.6, (0.001, 0.001, 0.001))), show("Left", (0, False), (1, True)),
                    show("../WheatBowl/" + bowl_heap, (0, False), (0.3, True)),
                    scale("../WheatBowl/" + bowl_heap, (0, (0.05, 0.01, 0.05)), (2.8, powder))])],
        (made(strainer_mesh, "strainer", STRAINER_SCALE), rest[0], STRAINER_SCALE, STEEL, rest[1]), kids=kids)


# The bag's name, above it, hides while the bag is moved and comes back when it rests.
bag_tag = O("BagTag", [{"type": NS + "HandleLabel"}], [
    labels.text3d("BagTagText", "Milled wheat", (0, 0, 0), size=0.012, font=48, color=labels.DARK_INK)],
    pos=(0, 0.36, 0))
bag_mesh = g.vessel([(0, 0), (0.11, 0.01), (0.13, 0.1), (0.1, 0.26)], 0.01)
BAG_REST = ((-0.75, 0, 0.15), (0, 0, 0))
wheat_mill = Bench("WheatMill", [
    Steps("WheatBag", [("Wheat_Bag_Animation", 2.5, [
        *held(BAG_REST[0], (-0.55, 0.25, 0.1), (0.8, 1.8, 2.5), (0, 0, -70), BAG_REST[1]),
        show("../Dish1/Milled", (0, False), (1.2, True)), show("../Dish2/Milled", (0, False), (1.4, True))])],
          (made(bag_mesh, "sack", (1, 1, 1)), BAG_REST[0], (1, 1, 1), SACK, BAG_REST[1]), kids=[bag_tag]),
    strainer("Stianer_2", FINE_REST, "Stianer_2", "Stianer_2_Shake", (0.2, 0.035, 0.2),
             "FinePowder"),
    strainer("Stianer", COARSE_REST, "Stianer", "Stianer_Shake", (0.24, 0.05, 0.24),
             "CoarsePowder"),
], [apparatus.prop("WheatBowl", made(bowl_mesh, "bowl", (1, 1, 1)), BOWL_AT, (1, 1, 1), (0.3, 0.5, 0.75, 1)),
    *[apparatus.group(dish, (x, 0, 0.2), [
        apparatus.prop(dish + "Plate", "cylinder", (0, 0.008, 0), (0.2, 0.008, 0.2),
                       (0.95, 0.95, 0.92, 1)),
        apparatus.prop("Milled", "sphere", (0, 0.025, 0), (0.14, 0.03, 0.14), (0.86, 0.78, 0.6, 1),
                       active=False)]) for dish, x in (("Dish1", -0.45), ("Dish2", 0.45))],
    name_label("FineLabel", "Fine strainer", (FINE_REST[0][0], 0.15, -0.25)),
    name_label("CoarseLabel", "Coarse strainer", (COARSE_REST[0][0], 0.15, -0.25))])
# The bowl's two heaps: what the fine strainer lets through, and what the coarse one adds.
wheat_mill["children"][3]["children"] = [
    apparatus.prop("FinePowder", "sphere", (0, 0.03, 0), (0.2, 0.035, 0.2), FLOUR, active=False),
    apparatus.prop("CoarsePowder", "sphere", (0, 0.06, 0), (0.24, 0.05, 0.24), (0.9, 0.84, 0.7, 1), active=False)]
SIEVING = ("Sieving", "Items are separated based on their size difference. Sieving is used when components of a "
                      "mixture have different sizes.")


opening(wheat_mill, "WheetMillController",
        "Put a stack of wheat grains onto a slanted sieve to separate large-sized impurities.", SIEVING,
        chooser=R(chooser), FlourSieve=R(flour_button, "Button"), WheatMill=R(mill_button, "Button"),
        slider=R(mill_slider, "Slider"), sliderPanel=R(mill_panel), Stianer_S=R(wheat_mill["children"][1], "Animator"),
        Stianer_B=R(wheat_mill["children"][2], "Animator"),
        secondInstruction="Put a stack of wheat flour in a strainer and shake it continuously to separate fine flour "
                          "particles from impurities. Observe what happens when a strainer with bigger holes is used.")

# The first four benches' openings.
opening(threshing, "ThreshingController",
        "Click the stick to beat the stalks and free the grain seeds.\n\nObserve how the grain seeds are separated "
        "from the bundle of stalks.",
        ("Threshing", "Beating the stalks on a hard object is called threshing. Threshing is performed to separate "
                      "grains from stalks."))
opening(winnowing, "WinnowingController",
        "Take the grain mixture and stand on a raised platform. Tilt the plate and let the mixture slide out slowly."
        "\n\nObserve how the grain and husk are separated. Is the separation affected by air pressure?",
        ("Winnowing", "Items are separated based on their weight. Winnowing is used to separate heavier and lighter "
                      "components of a mixture by wind or by blowing air."),
        SliderParent=R(wind_panel), slider=R(wind_slider, "Slider"), Husk=[R(h) for h in husk_drifts],
        basketHusk=R(basket_husk), Fan=R(fan, "Animator"), Dial=R(dial, "Animator"), WindLabel=R(wind_label, "Text"))
opening(sieving, "SievingController",
        "Put the flour with bran into the sieve and shake it to separate the fine flour from the bran.", SIEVING,
        chooser=R(chooser), FlourSieve=R(flour_button, "Button"), WheatMill=R(mill_button, "Button"))
opening(magnetic, "MagneticController",
        "Mix some sand with iron filings and use the magnet to pull out iron filings from the mixture.",
        ("Magnetic seperation", "Using a magnet to separate magnetic materials (in a mixture) from non-magnetic "
                                "ones is called magnetic separation method."))

# Each experiment: its bench, the step list (an index per step into the bench's parts, in order) and
# the caption's text at each step.
BENCHES = [("Threshing", threshing, [0, 1], ["Click the stick to beat the bunch of wheat.",
                                             "Click the grains to gather them into the sack."]),
           ("Winnowing", winnowing, [0, 1], ["Set the wind on the slider and click the basket to winnow the grain; a strong wind winnows it by itself.",
                                             "Click the heap of grain to gather it into the sack."]),
           ("Sieving", sieving, [0, 1], ["Click the jar to pour the flour into the sieve.",
                                         "Click the sieve to shake it over the bowl."]),
           (WHEAT_MILL, wheat_mill, [0, 1, 1, 2, 2], [
               "Click the bag to pour the milled wheat into the dishes.",
               "Click the fine strainer to put a heap of milled wheat in it.",
               "Click the strainer to shake it over the bowl; the slider sets how fast.",
               "Click the coarse strainer to put a heap of milled wheat in it.",
               "Click the strainer to shake it over the bowl; the slider sets how fast."]),
           ("Sedimentation, Decantation & Filtration", filtration, [0, 1, 2, 2, 3], [
               "Click the spoon to add soil to the water in the beaker.",
               "Click the glass rod to stir the soil into the water.",
               "Wait for the \"Let it settle\" button and click it to leave the mixture to settle.",
               "Click the beaker to pour the clear water off into the second beaker.",
               "Click the beaker to pour the water through the filter paper."]),
           ("Evaporation & Condensation", evaporation, [0, 1, 2, 3, 4, 3, 2], [
               "Click the spoon to add salt to the water in the beaker.",
               "Click the glass rod to stir the salt into the water.",
               "Click the burner to light it.",
               "Click the thermometer to put it in the solution.",
               "Click the dish to hold it over the steam.",
               "Click the thermometer to take it out.",
               "Click the burner to put it out."]),
           ("Magnetic Separation", magnetic, [0, 1], ["Click the jar to add iron filings to the sand.",
                                                      "Click the magnet to move it over the mixture."]),
           ("Saturated & Unsaturated Solution", saturation, [0, 1, 2, 1, 2, 3, 4, 2], [
               "Click the jug to pour water into the beaker.",
               "Click the spoon to add a spoonful of salt.",
               "Click the glass rod to stir the salt in.",
               "Click the spoon to add a heap more salt.",
               "Click the glass rod to stir it.",
               "Click the burner to light it.",
               "Click the thermometer to put it in the solution.",
               "Click the glass rod to stir the hot solution."])]

shell = labframe.Shell(NS, "Separate mixtures as farmers, cooks and chemists do: thresh, winnow, sieve, settle and "
                           "filter, evaporate, use a magnet, and dissolve salt till no more will go.",
                       # Below the open row of traditional methods, which it would otherwise cover.
                       ((24, -300), (360, 240), ui.TL), objective_lines=160, tab_width=1150, labels=True, zoom_panel=True,
                       extra=[caption, chooser, wind_panel, mill_panel, settle, heat_panel, sat_panel, sound, hint, inference,
                              start])
shell.templates([b[1] for b in BENCHES])
# The step bubble is solid: the bench's name labels behind it do not show through its text.
shell.bubble["children"][1]["components"][0]["color"] = list(ui.YELLOW[:3]) + [1]
# Five tabs fit the bar left of the pause and tour buttons: narrower, their names on two lines.
ui.lay(shell.templates_, {"TabPrefab": ((0, 0), (210, 60), ui.C, ui.C)})
shell.tab_prefab["children"][0]["components"][0]["fontSize"] = 18
manager = shell.manager(TABS)
experiments = [shell.experiment(name, bench, sequence, steps, caption=R(caption))
               for name, bench, sequence, steps in BENCHES]
controller = labframe.controller(NS, manager, experiments)
# Near enough that the parts to click are a comfortable size, far enough that a lifted part stays
# below the tab bar and the bench labels above the inference tray.
views = viewpoints.around(((0, 0.86, -1.45), 26), ((1.45, 0.78, 0), 25), ((0, 1.7, 0), 88))
# A drag on a slider (the wind, the strainers' speed, the flame) moves the slider, not the camera.
scene = shell.scene(controller, (0, 0.1, 0), views, room=[apparatus.table()], extra=[audio],
                    orbit={"ignoreDragsFromScreenControls": True})
# The tour's labels and hint steps: the labels button's pointer is the tour's last camera-lesson hint.
labels_button = shell.labels_button
labels_button["children"].insert(0, pointer("LabelPointer", "Click the labels button", (0, 66)))
tour_obj = find(scene["objects"], "InstructionMode")
component(tour_obj, NS + "InstructionDataScript").update(
    Label=R(labels_button, "Button"), Hint=R(hint, "Button"),
    labelInstruction=R(labels_button["children"][0]))
labels_button["components"][1]["onClick"].append(call(tour_obj, NS + "InstructionDataScript", "LabelClick"))
hint["components"][1]["onClick"].append(call(tour_obj, NS + "InstructionDataScript", "HintClick"))
write_json(out_path(__file__, "SeparationOfSubstances.json"), scene)
