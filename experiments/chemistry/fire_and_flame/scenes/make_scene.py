#!/usr/bin/env python3
"""Writes FireAndFlame.json: the fire and flame lab on the scene library's tabbed lab. "Fire" holds
the fuel test (materials carried to a lit burner), the candle under three cylinders, the paper cups
over two burners and, under "Controlling fire", a model building on fire and an electric fire put
out by water or carbon dioxide; "Flame" holds the dark room with its light switch and the candle
flame with its zones. Each bench shows its fire-triangle sides (fuel, oxygen, heat) on a card at
the left. The camera lesson and the tour lead through the seven experiments, a narration card at
the bottom naming each next thing to do.

Every builder is the scene library's; this file holds the lab's data: the benches, their clips,
their cards and the tour's narration.
"""
import functools
import math

from scenes import apparatus, chembench, geometry, kit, labframe, lights, out_path, ui, viewpoints
from scenes import write_json
from scenes import meshes as M
from scenes.core import O, R, component, find
from scenes.emitters import particles
from scenes.tiles import tile
from scenes.curves import colour, move, scale, show, turn

NS = "FireAndFlame."
WAX = [0.96, 0.94, 0.86, 1]
PAPER = [0.97, 0.97, 0.93, 1]
ASH = [0.25, 0.24, 0.23, 1]
WOOD = apparatus.WOOD
STONE = [0.55, 0.55, 0.53, 1]
IRON = [0.42, 0.43, 0.46, 1]
FLAME_OUTER = [1, 0.62, 0.15, 0.9]
FLAME_INNER = [1, 0.92, 0.45, 1]
FLAME_CORE = [0.25, 0.2, 0.3, 0.9]
FLAME_BLUE = [0.45, 0.65, 1, 0.55]
FLAME_OUTER_ZONE = [1, 0.8, 0.45, 0.4]  # the candle's outer zone: faint, where the wax burns completely
OXYGEN_BLUE = [0.4, 0.75, 1, 0.9]
FIRE = [0.72, 0.25, 0.05, 1]  # a fire triangle that burns


# ---- a flame: a teardrop of light, its bright heart inside ---------------------------------------

def _teardrop(radius, height):
    """A flame's shape: round at its foot, drawn up to a point (made at its real size)."""
    pts = [(0.0, 0.0)]
    for i in range(1, 7):
        a = math.pi / 2 * i / 6
        pts.append((radius * math.sin(a), radius * (1 - math.cos(a))))
    for i in range(1, 9):
        f = i / 8
        pts.append((radius * (1 - f) ** 1.6, radius + (height - radius) * f))
    pts[-1] = (0.0, height)
    return geometry.revolve(pts, 24, crease=80).outward()


FLAME_MESH = M.asset(_teardrop(0.5, 2.0).moved((0, -1.0, 0)), "flame-teardrop", "capsule")


def flame(name, pos, size, active=True, zones=False, comps=()):
    """A flame standing at `pos` (its foot), `size` its (width, height): an orange teardrop round a
    yellow heart; with `zones` a candle's three zones: the faint outer one, the bright yellow middle
    one and the dark inner one round the wick, a little blue at its foot."""
    w, h = size
    if zones:
        kids = [apparatus.prop(name + "Luminous", FLAME_MESH, (0, -0.1, 0), (0.78, 0.82, 0.78), FLAME_INNER),
                apparatus.prop(name + "Core", FLAME_MESH, (0, -0.55, 0), (0.32, 0.32, 0.32), FLAME_CORE),
                apparatus.prop(name + "Base", "sphere", (0, -0.82, 0), (0.7, 0.2, 0.7), FLAME_BLUE)]
    else:
        kids = [apparatus.prop(name + "Heart", FLAME_MESH, (0, -0.12, 0), (0.6, 0.7, 0.6), FLAME_INNER)]
    o = apparatus.prop(name, FLAME_MESH, (pos[0], pos[1] + h / 2, pos[2]), (w, h / 2, w),
                       FLAME_OUTER_ZONE if zones else FLAME_OUTER, active=active)
    o["children"] = kids
    o["components"].extend(comps)
    return o


def clips(part, **curves):
    """kit.clips, each state lasting as long as its curves run (a part's states last 1 s unless told)."""
    kit.clips(part, **curves)
    for c in part["components"]:
        if c["type"] == "Animator":
            for st in c["runtimeAnimatorController"]["layers"][0]["states"]:
                ends = [k[0] for cv in st.get("curves", []) for k in cv["keys"]]
                if ends and max(ends) > st.get("length", 1):
                    st["length"] = max(ends)
    return part


def shaped_part(part, real_mesh, label, foot, size, colour_):
    """A part drawn by a mesh made at its real size, standing with its foot at `foot`, `size` its
    (width, height): the part stands in for a cylinder of that size (its centre half-way up), so its
    capsule is the fitted one. Gives the part's scale, for placing its children (`inside`)."""
    w, h = size
    sc = (w, h / 2, w)
    centre = (foot[0], foot[1] + h / 2, foot[2])
    apparatus.look(part, M.asset(real_mesh.in_frame((0, h / 2, 0), sc), label, "cylinder"), centre, sc, colour_)
    return sc


def inside(o, sc):
    """A child made at its real size and place (from its parent's origin) put in a scaled parent's space."""
    t = o.setdefault("transform", {})
    if "position" in t:
        t["position"] = [p / k for p, k in zip(t["position"], sc)]
    t["scale"] = [v / k for v, k in zip(t.get("scale", [1, 1, 1]), sc)]
    return o


def bunsen_flame(name, pos, size):
    """A burner's flame with its air hole open: a pale blue cone round a bright blue inner one."""
    w, h = size
    o = apparatus.prop(name, FLAME_MESH, (pos[0], pos[1] + h / 2, pos[2]), (w, h / 2, w), FLAME_BLUE, active=False)
    o["children"] = [apparatus.prop(name + "Inner", FLAME_MESH, (0, -0.35, 0), (0.55, 0.45, 0.55),
                                    [0.35, 0.5, 1, 0.9])]
    return o


# ---- the screen cards -----------------------------------------------------------------------------

CARD_AT = ((24, -470), (380, 330), ui.TL)
SIDE_W, SIDE_H = 104, 54
triangle = functools.partial(tile, color=FIRE, ink=ui.WHITE, active=False)  # the fire triangle, shown once it burns


def side(name, caption):
    """A fire-triangle side: a tile whose colour (and picture) is its state, its caption on it."""
    return tile(name, caption, [0.15, 0.3, 0.7, 1], ink=ui.WHITE, words=name + "Caption")


def card(name, title, kids, rects, active=False):
    """A bench's card at the left, its title at its top; `rects` lay its pieces out in it."""
    c = ui.paint(O(name, [], [ui.text(name + "Title", title, align="MiddleLeft")] + list(kids),
                   active=active, ui=True), ui.PANEL)
    ui.at(c, *CARD_AT)
    return ui.lay(c, dict({name + "Title": ((14, -8), (-28, 40), ui.TL, (0, 1), ui.TR)}, **rects))


def row_of(names, y, x0=14, w=SIDE_W, gap=12):
    return {n: ((x0 + i * (w + gap), y), (w, SIDE_H), ui.TL, (0, 1), None) for i, n in enumerate(names)}


def lay_rects(rects):
    """The rects as ui.lay takes them: a stretching rect's anchor's far corner only where it has one."""
    return {k: (pos, size, anchor, pivot) + (() if amax is None else (amax,))
            for k, (pos, size, anchor, pivot, amax) in rects.items()}


# ---- Fuel: materials to a lit burner ---------------------------------------------------------------

OVER_BURNER = (0, 0.31, 0.3)
MATERIALS = [  # name, fuel, look (mesh, scale, colour), where it lies and how it is turned
    ("Paper", True, ("cube", (0.12, 0.004, 0.09), PAPER), (-0.3, 0.002, 0.08), (0, 0, 0)),
    ("Wood", True, ("cube", (0.14, 0.04, 0.05), WOOD), (-0.16, 0.02, 0.04), (0, 0, 0)),
    ("Stone", False, ("sphere", (0.07, 0.05, 0.07), STONE), (0.16, 0.025, 0.04), (0, 0, 0)),
    ("Iron Nail", False, ("cylinder", (0.012, 0.06, 0.012), IRON), (0.3, 0.006, 0.08), (0, 0, 90)),
]


def fuel_bench(panel, sides, fire_triangle, ticks):
    parts = []
    burner = kit.part(NS, "Burner", ["lightBunsen"], animator=False)
    barrel = (0.045, 0.11, 0.045)
    apparatus.look(burner, "cylinder", (0, 0.11, 0.3), barrel, apparatus.BRASS)
    apparatus.dress(burner, "burner")
    burner_flame = inside(bunsen_flame("BurnerFlame", (0, 0.11, 0), (0.04, 0.13)), barrel)
    burner["children"].append(burner_flame)
    parts.append(burner)
    states = [kit.state("lightBunsen", 1.2, [(0.5, "HeatOnlyOn"), (1.0, "DIsbleBurner")],
                        [show("Burner/BurnerFlame", (0, False), (0.3, True)),
                         scale("Burner/BurnerFlame", (0.3, tuple(v * 0.4 for v in burner_flame["transform"]["scale"])),
                               (1.0, tuple(burner_flame["transform"]["scale"])))])]
    for name, fuel, (mesh, size, col), rest, rot in MATERIALS:
        trigger = name.replace(" ", "") + "ToBurner"
        p = kit.part(NS, name, [trigger], animator=False)
        apparatus.look(p, mesh, rest, size, col, rot)
        over = (OVER_BURNER[0], OVER_BURNER[1] + size[1], OVER_BURNER[2])
        lifted = (rest[0] * 0.5, 0.45, rest[2] + 0.1)
        curves = [move(name, (0, rest), (0.6, lifted), (1.1, over), (4.0, over), (4.6, lifted), (5.2, rest))]
        if fuel:
            top = size[1] / 2 if mesh == "cube" else size[1]
            p["children"].append(inside(flame(name + "Flame", (0, top, 0), (0.07, 0.14), active=False), size))
            curves += [show(name + "/" + name + "Flame", (0, False), (1.2, True), (3.6, False)),
                       colour(name, (0, tuple(col)), (1.4, tuple(col)), (3.6, tuple(ASH)))]
            events = [(1.1, "FuelOn"), (1.2, "HeatOn"), (3.6, "HeatOff")]
        else:
            events = [(1.2, "HeatOnlyOn")]
        states.append(kit.state(trigger, 5.4, events, curves))
        parts.append(p)
    comps = [{"type": NS + "FuelInteractivity", "panel": R(panel), "fuel": R(sides[0], "Image"),
              "Oxygen": R(sides[1], "Image"), "Heat": R(sides[2], "Image"), "FireTriangle": R(fire_triangle),
              "imageTick": [R(t) for t in ticks], "objFuel": ["Paper", "Wood"], "objNonFuel": ["Stone", "Iron Nail"]},
             kit.anim("FuelBench", states)]
    # The burner's flame is its own child: the bench's clips reach it by path.
    return O("1.1.1", comps, parts, active=False)


fuel_sides = [side("FuelSide", "Fuel"), side("OxygenSide", "Oxygen"), side("HeatSide", "Heat")]
fuel_triangle = triangle("FuelTriangle", "Fire triangle: it burns!")
fuel_ticks = []
fuel_rows = []
for i, (name, fuel, _, _, _) in enumerate(MATERIALS):
    row = O("Row" + str(i), [], [ui.text("RowName" + str(i), name, size=22, align="MiddleLeft")], ui=True)
    tick = tile(name, "tried", [0.1, 0.45, 0.18, 1], size=20, ink=ui.WHITE, words=name + "Tick", active=False)
    row["children"].append(tick)
    ui.lay(row, {"RowName" + str(i): ((0, 0), (170, 36), ui.L, (0, 0.5)), name: ((-4, 0), (90, 32), ui.RIGHT, (1, 0.5))})
    fuel_ticks.append(tick)
    fuel_rows.append(row)
fuel_card = card("FuelCard", "Which of these burn?", fuel_sides + [fuel_triangle] + fuel_rows, lay_rects(dict(
    row_of(["FuelSide", "OxygenSide", "HeatSide"], -56),
    FuelTriangle=((14, -118), (-28, 40), ui.TL, (0, 1), ui.TR),
    **{"Row%d" % i: ((14, -166 - 38 * i), (-28, 36), ui.TL, (0, 1), ui.TR) for i in range(4)})))


# ---- Oxygen: a candle under three cylinders --------------------------------------------------------

def candle(name, pos, height=0.12, lit=True, zones=False, flame_size=(0.02, 0.06)):
    """A candle on its saucer, its wick, and its flame (shown when `lit`)."""
    kids = [apparatus.prop(name + "Saucer", "cylinder", (0, 0.004, 0), (0.09, 0.004, 0.09), [0.8, 0.8, 0.82, 1]),
            apparatus.barrel(name + "Wax", (0, height / 2 + 0.008, 0), (0.035, height / 2, 0.035), WAX),
            apparatus.prop(name + "Wick", "cylinder", (0, height + 0.014, 0), (0.003, 0.008, 0.003),
                           [0.1, 0.1, 0.1, 1])]
    f = flame(name + "Flame", (0, height + 0.018, 0), flame_size, active=lit, zones=zones)
    kids.append(f)
    return apparatus.group(name, pos, kids), f


CANDLE_AT = (0, 0, 0.3)
CYLINDERS = [  # part, trigger, where it waits, its look (radius, height), open at the top
    ("Cylinder", "CylinderToCandel", (-0.3, 0, 0.2), (0.07, 0.24), True),
    ("Cylinder_1", "Cylinder1ToCandel", (0.24, 0, 0.2), (0.07, 0.18), False),
    ("Cylinder_2", "Cylinder2ToCandel", (0.42, 0, 0.25), (0.09, 0.32), False),
]


def jar_mesh(radius, height, open_top, wall=0.004):
    """A glass jar standing on its mouth (closed at its top), or, `open_top`, a chimney open at both
    ends whose foot is notched, so that air comes in below."""
    r, t = radius, wall
    if open_top:
        prof = [(r - t, 0.012), (r, 0.012), (r, height), (r - t, height)]
        return geometry.revolve(prof + [prof[0]], 32, crease=60)
    prof = [(0, height - t), (r - t, height - t), (r - t, 0), (r, 0), (r, height - 0.012), (r - 0.012, height),
            (0, height)]
    return geometry.revolve(prof, 32, crease=50).outward()


def oxygen_bench(panel, sides, fire_triangle):
    lamp, lamp_flame = candle("Candle", CANDLE_AT)
    molecules = [O("OxygenMolecules%d" % k, [particles(OXYGEN_BLUE, 0.015, 1.2, 0.08, 50, (40, 0.08))],
                   pos=(0.12 * (k * 2 - 3), 0.06, 0.3), active=False) for k in (1, 2)]
    parts = []
    for name, trigger, rest, (r, h), open_top in CYLINDERS:
        p = kit.part(NS, name, [trigger], states=[trigger, "reverse"])
        shaped_part(p, jar_mesh(r, h, open_top), "jar-%s" % name.lower(), rest, (2 * r, h), apparatus.GLASS_WALL)
        rest = tuple(p["transform"]["position"])
        over = (CANDLE_AT[0], h / 2, CANDLE_AT[2])
        up = (rest[0] * 0.5, h + 0.2, rest[2])
        above = (over[0], h + 0.14, over[2])
        clips(p, **{trigger: [move("", (0, rest), (0.5, up), (1.0, above), (1.4, over))],
                    "reverse": [move("", (0, over), (0.5, above), (1.0, up), (1.4, rest))]})
        parts.append(p)
    comps = [{"type": NS + "OxygenInteractivity", "panel": R(panel), "oxygen": R(sides[0], "Image"),
              "heat": R(sides[1], "Image"), "candleFlame": R(lamp_flame),
              "animationObject": [R(parts[0]), R(parts[1])],
              "oxygenParticle1": R(molecules[0], "ParticleSystem"), "oxygenParticle2": R(molecules[1], "ParticleSystem"),
              "FireTriangle": R(fire_triangle)}]
    return O("1.1.2", comps, [lamp] + molecules + parts, active=False)


oxygen_sides = [side("OxygenLeft", "Oxygen"), side("HeatLeft", "Heat")]
# The fire triangle here is a bar that shrinks as the flame weakens (its caption stays beside it).
oxygen_triangle = ui.paint(O("OxygenTriangle", [], ui=True), FIRE)
oxygen_card = card("OxygenCard", "Does a fire need air?", oxygen_sides + [
    ui.text("OxygenTriangleCaption", "Fire:", size=22, align="MiddleLeft"), oxygen_triangle, ui.text(
        "OxygenNote", "Open chimney, small jar, large jar: cover the candle with each in turn.", size=22,
        align="UpperLeft")], lay_rects(dict(
            row_of(["OxygenLeft", "HeatLeft"], -56),
            OxygenTriangleCaption=((14, -118), (70, 40), ui.TL, (0, 1), None),
            OxygenTriangle=((90, -118), (250, 40), ui.TL, (0, 1), None),
            OxygenNote=((14, -170), (-28, 120), ui.TL, (0, 1), ui.TR))))


# ---- Heat: paper cups over two burners -------------------------------------------------------------

def tripod_burner(prefix, x, light_state):
    """A burner under a tripod with its gauze; its flame, its part."""
    stand = apparatus.tripod(prefix + "Tripod", (x, 0, 0.3), radius=0.1)
    barrel = (0.04, 0.09, 0.04)
    b = chembench.part(NS, prefix.replace("Stand", "Burner"), [light_state], "cylinder", (x, 0.09, 0.3), barrel,
                       apparatus.BRASS)
    apparatus.dress(b, "burner")
    f = inside(bunsen_flame(b["name"] + "Flame", (0, 0.09, 0), (0.035, 0.1)), barrel)
    b["children"].append(f)
    clips(b, **{light_state: [show(f["name"], (0, False), (0.3, True))]})
    return stand, b, f


CUP_W, CUP_H = 0.1, 0.11


def paper_cup(name, trigger, rest, seat, water, burn_state):
    """A paper cup (a part) carried from the table onto the gauze; with `water` its three water
    levels, the water's surface and its smoke; its burn clip chars it and shows its flame."""
    p = kit.part(NS, name, [trigger], states=[trigger, burn_state])
    cup = geometry.revolve([(0, 0), (0.035, 0), (0.05, CUP_H), (0.046, CUP_H), (0.031, 0.004), (0, 0.004)], 32,
                           crease=50).outward()
    sc = shaped_part(p, cup, "paper-cup", rest, (CUP_W, CUP_H), PAPER)
    # Its children are placed from the cup's centre, half-way up.
    lift = -CUP_H / 2
    kids = [flame(name + "Flame", (0, 0.07 + lift, 0), (0.1, 0.13), active=False)]
    levels = [apparatus.prop("WaterLevel%d" % k, "cylinder", (0, y / 2 + 0.004 + lift, 0),
                             (0.07 + y * 0.25, y / 2, 0.07 + y * 0.25), apparatus.WATER, active=(k == 0))
              for k, y in enumerate((0.085, 0.06, 0.035))] if water else []
    if water:
        surface = apparatus.prop("WaterSurface", "cylinder", (0, 0.09 + lift, 0), (0.088, 0.002, 0.088),
                                 [0.5, 0.75, 1, 0.8])
        smoke = O("Smoke", [particles([0.8, 0.8, 0.8, 0.6], 0.04, 1.5, 0.15, 20, (10, 0.03))], pos=(0, 0.12 + lift, 0),
                  active=False)
        kids += levels + [surface, smoke]
    p["children"] = [inside(k, sc) for k in kids]
    r0 = tuple(p["transform"]["position"])
    s0 = (seat[0], seat[1] + CUP_H / 2, seat[2])
    clips(p, **{trigger: [move("", (0, r0), (0.5, (r0[0], 0.5, r0[2])), (1.0, (s0[0], 0.5, s0[2])), (1.5, s0))],
                burn_state: [show(name + "Flame", (0, True), (4, False)),
                             colour("", (0, tuple(PAPER)), (3, tuple(ASH)))]})
    return p, levels, (kids[-2] if water else None), (kids[-1] if water else None)


def heat_bench(panel, sides, triangles, clock, fast):
    stand1, burner1, flame1 = tripod_burner("Stand1", -0.3, "lightBunsen1")
    stand2, burner2, flame2 = tripod_burner("Stand2", 0.3, "lightBunsen2")
    # The cups and the thermometer wait nearer the middle: further out, the heat card at the left
    # covered a third of the cup with water at 1366 x 768, the first part the student presses.
    cup1, levels, surface, smoke = paper_cup("Paper_Glass1", "PaperGlass1ToBurner1", (-0.3, 0, 0.05),
                                             (-0.3, 0.31, 0.3), True, "Glass1Burn")
    cup2, _, _, _ = paper_cup("Paper_Glass2", "PaperGlass2ToBurner2", (0.3, 0, 0.05), (0.3, 0.31, 0.3), False,
                              "Glass2Burn")
    thermometer = O("Thermometer", [kit.anim("Thermometer", [kit.state("Ph_meterToBurner", 1.5, curves=[
        move("", (0, (-0.1, 0.02, 0.15)), (0.7, (-0.25, 0.6, 0.3)), (1.5, (-0.33, 0.345, 0.29))),
        turn("", (0, (0, 0, 90)), (1.5, (0, 0, 0)))])])], [
        apparatus.prop("ThermometerTube", "cylinder", (0, 0.09, 0), (0.012, 0.09, 0.012), apparatus.GLASS),
        apparatus.prop("ThermometerBulb", "sphere", (0, 0.0, 0), (0.018, 0.018, 0.018), [0.85, 0.2, 0.15, 1])],
        pos=(-0.1, 0.02, 0.15), rot=(0, 0, 90))
    ash1 = apparatus.prop("Ash1", "cylinder", (0.3, 0.315, 0.3), (0.07, 0.006, 0.07), ASH, active=False)
    ash2 = apparatus.prop("Ash2", "cylinder", (-0.3, 0.315, 0.3), (0.07, 0.006, 0.07), ASH, active=False)
    comps = [{"type": NS + "HeatInteractivity", "panel": R(panel),
              "heat1": R(sides["HeatEmpty"], "Image"), "fuel1": R(sides["FuelEmpty"], "Image"),
              "heat2": R(sides["HeatWater"], "Image"), "fuel2": R(sides["FuelWater"], "Image"),
              "burnerFlame1": R(flame1), "burnerFlame2": R(flame2), "paperGlass1": R(cup1), "paperGlass2": R(cup2),
              "paperGlass1Smoke": R(smoke), "phMeter": R(thermometer), "phTextMeter": R(find(panel, "MeterReading"), "Text"),
              "clock": R(clock, NS + "ClockController"), "waterPlane": R(surface), "fastForwardSprit": R(fast),
              "WaterLevel": [R(lv) for lv in levels], "FireTriangle1": R(triangles[1]), "FireTriangle2": R(triangles[0]),
              "Residues1": R(ash1), "Residues2": R(ash2)}]
    return O("1.1.3", comps, [stand1, stand2, cup1, cup2, burner1, burner2, thermometer, ash1, ash2], active=False)


heat_sides = {n: side(n, c) for n, c in (("FuelWater", "Fuel"), ("HeatWater", "Heat"), ("FuelEmpty", "Fuel"),
                                          ("HeatEmpty", "Heat"))}
heat_triangles = [triangle("TriangleWater", "It burns"), triangle("TriangleEmpty", "It burns")]
heat_clock = ui.text("ClockText", "00:00", size=28)
heat_clock["components"].append({"type": NS + "ClockController", "timerText": R(heat_clock, "Text"), "enabled": False})
heat_fast = tile("FastForward", ">> x3", ui.BLUE, ink=ui.WHITE, words="FastText", active=False)
heat_card = card("HeatCard", "Cup with water / empty cup", list(heat_sides.values()) + heat_triangles + [
    ui.text("WaterCupName", "With water", size=22, align="MiddleLeft"),
    ui.text("EmptyCupName", "Empty", size=22, align="MiddleLeft"),
    ui.text("MeterCaption", "Water (\u00b0C):", size=22, align="MiddleLeft"),
    ui.text("MeterReading", "25", size=26), heat_clock, heat_fast], lay_rects(dict(
        WaterCupName=((14, -52), (140, 36), ui.TL, (0, 1), None),
        FuelWater=((150, -50), (100, 40), ui.TL, (0, 1), None), HeatWater=((260, -50), (100, 40), ui.TL, (0, 1), None),
        TriangleWater=((14, -96), (-28, 36), ui.TL, (0, 1), ui.TR),
        EmptyCupName=((14, -142), (140, 36), ui.TL, (0, 1), None),
        FuelEmpty=((150, -140), (100, 40), ui.TL, (0, 1), None), HeatEmpty=((260, -140), (100, 40), ui.TL, (0, 1), None),
        TriangleEmpty=((14, -186), (-28, 36), ui.TL, (0, 1), ui.TR),
        MeterCaption=((14, -234), (180, 36), ui.TL, (0, 1), None), MeterReading=((200, -234), (80, 36), ui.TL, (0, 1), None),
        ClockText=((14, -280), (130, 40), ui.TL, (0, 1), None), FastForward=((160, -282), (120, 36), ui.TL, (0, 1), None))))


# ---- Controlling fire: a building and an electric fire ---------------------------------------------

def drop(name, tag, colour_):
    """A drop (or puff) the nozzle throws: a small sphere that flies straight and lives briefly."""
    d = apparatus.prop(name, "sphere", (0, -5, 0), (0.025, 0.025, 0.025), colour_, active=False)
    d["tag"] = tag
    d["components"] += [{"type": "SphereCollider", "radius": 0.5},
                        {"type": "Rigidbody", "useGravity": False, "mass": 0.01}]
    return d


def fire_spot(name, pos, size=(0.07, 0.12)):
    """One flame of a fire: its particles, its picture and the trigger the agent's drops hit."""
    f = flame(name, pos, size)
    f["components"] += [particles([1, 0.6, 0.15, 0.9], 0.05, 0.5, 0.3, 30, (15, 0.04)), {"type": NS + "FireOFF"},
                        {"type": "BoxCollider", "size": [3, 1.6, 3], "isTrigger": True}]
    return f


def nozzle(name, pos, drop_template, drop_speed, kids, rot=(0, 0, 0), sides=None, icon=None):
    """What the student drags: its body (taking the press), its thrower at its mouth, its spray."""
    n = apparatus.group(name, pos, kids, rot=rot, comps=[
        {"type": "BoxCollider", "size": [0.12, 0.12, 0.3], "center": [0, 0, 0.05]},
        {"type": NS + "MouseDetect", "heat": R(sides[0], "Image"), "oxygen": R(sides[1], "Image"),
         "fuel": R(sides[2], "Image"), "fireicon": R(icon, "Image")}])
    thrower = O("Thrower", [{"type": NS + "ThrowObject", "objectThrow": R(drop_template), "speed": drop_speed}],
                pos=(0, 0, 0.2))
    # An emitter throws along its own up: turned to the mouth's forward, the spray leaves where the
    # nozzle points (unturned, it rose to the ceiling whatever the aim).
    spray = O(name + "Spray", [particles([0.8, 0.9, 1, 0.7], 0.03, 0.4, 2, 60, (8, 0.01))], pos=(0, 0, 0.2),
              rot=(90, 0, 0), active=False)
    # The drop's template waits, hidden, beside its thrower.
    n["children"] += [thrower, spray, drop_template]
    return n, spray


HOSE = [0.88, 0.82, 0.64, 1]  # a canvas fire hose
REEL = [0.78, 0.12, 0.08, 1]
BRANCH_MESH = M.asset(geometry.revolve([(0, 0), (0.021, 0), (0.021, 0.012), (0.009, 0.1), (0.011, 0.104),
                                        (0.011, 0.11), (0, 0.11)], 24, crease=50).outward(), "hose-branch",
                      "cylinder")
COIL_MESH = M.ring(0.068, 0.009, "hose-coil", segments=48)


def aimed(frm, to):
    """The turn that points an object's forward (+z) from `frm` to `to`."""
    d = [b - a for a, b in zip(frm, to)]
    return (-math.degrees(math.atan2(d[1], math.hypot(d[0], d[2]))), math.degrees(math.atan2(d[0], d[2])), 0)


def hose_reel(name, pos):
    """A hose reel on its stand: two red flanges, the hose wound round the drum between them."""
    hub = 0.12
    kids = [apparatus.barrel(name + "Flange%d" % k, (x, hub, 0), (0.21, 0.006, 0.21), REEL, rot=(0, 0, 90))
            for k, x in enumerate((-0.068, 0.068))]
    kids += [apparatus.prop(name + "Coil%d" % k, COIL_MESH, (-0.054 + 0.018 * k, hub, 0), (1, 1, 1), HOSE,
                            rot=(0, 0, 90)) for k in range(7)]
    kids += [apparatus.rod(name + "Leg%d" % k, (sx * 0.08, 0, sz * 0.07), (sx * 0.08, hub, 0), 0.007, apparatus.DARK)
             for k, (sx, sz) in enumerate(((-1, -1), (-1, 1), (1, -1), (1, 1)))]
    kids.append(apparatus.rod(name + "Axle", (-0.09, hub, 0), (0.09, hub, 0), 0.012, apparatus.METAL))
    return apparatus.group(name, pos, kids)


def hose_nozzle(name, pos, sides, icon, tag, aim_at, reel_at):
    """A fire hose's branch pipe (what the student drags), pointing at `aim_at`, its hose running off
    along the table to the reel at `reel_at`. The nozzle's origin is its back, where the hose joins
    it: the drag turns it about that joint, so the hose, which lies still, stays joined."""
    body = [apparatus.prop(name + "Coupling", "cylinder", (0, 0, 0.008), (0.052, 0.008, 0.052), apparatus.METAL,
                           rot=(90, 0, 0)),
            apparatus.barrel(name + "Grip", (0, 0, 0.052), (0.046, 0.036, 0.046), apparatus.RUBBER, rot=(90, 0, 0)),
            apparatus.prop(name + "Branch", BRANCH_MESH, (0, 0, 0.088), (1, 1, 1), apparatus.BRASS, rot=(90, 0, 0))]
    n, spray = nozzle(name, pos, drop("Bullet" if tag == "Bullet" else "WaterDrop", tag, [0.35, 0.6, 1, 0.9]), 6,
                      body, rot=aimed(pos, aim_at), sides=sides, icon=icon)
    next(c for c in n["components"] if c["type"] == "BoxCollider").update(size=[0.09, 0.09, 0.24], center=[0, 0, 0.1])
    for kid in n["children"]:
        if kid["name"] in ("Thrower", name + "Spray"):
            kid["transform"]["position"] = [0, 0, 0.2]
    # From the joint back and down to the table, along it, and up onto the reel's drum.
    back = [a - b for a, b in zip(pos, aim_at)]
    k = 0.05 / math.sqrt(sum(c * c for c in back))
    rx, _, rz = reel_at
    run = [pos, tuple(p + c * k for p, c in zip(pos, back)), (pos[0] - 0.05, 0.035, pos[2] - 0.06),
           (pos[0] - 0.09, 0.012, pos[2] - 0.04), (rx + 0.02, 0.012, rz - 0.16), (rx, 0.014, rz - 0.09),
           (rx, 0.06, rz - 0.055)]
    hose = apparatus.tube(name + "Hose", run, 0.012, HOSE)
    return n, spray, hose


def extinguisher(name, pos, sides, icon, tag):
    """A carbon dioxide extinguisher held by its horn: the cylinder below it, the horn pointing where
    the drag aims, the thrower at its mouth (on the aiming axis, so its puffs go where it points)."""
    body = [apparatus.barrel(name + "Body", (0, -0.16, -0.08), (0.09, 0.14, 0.09), [0.82, 0.1, 0.08, 1]),
            apparatus.prop(name + "Valve", "cylinder", (0, -0.01, -0.08), (0.03, 0.02, 0.03), apparatus.METAL),
            apparatus.prop(name + "Pipe", "cylinder", (0, -0.005, -0.03), (0.012, 0.05, 0.012), apparatus.DARK,
                           rot=(90, 0, 0)),
            apparatus.prop(name + "Horn", "cylinder", (0, 0, 0.06), (0.035, 0.06, 0.035), apparatus.DARK,
                           rot=(90, 0, 0))]
    n, spray = nozzle(name, pos, drop("CurrentBullet" if tag == "CurrentBullet" else "Bullet", tag,
                                      [0.95, 0.95, 0.97, 0.8]), 6, body, sides=sides, icon=icon)
    box = next(c for c in n["components"] if c["type"] == "BoxCollider")
    box.update(size=[0.12, 0.34, 0.3], center=[0, -0.1, 0])
    return n, spray


def house(name):
    """A model house: walls, roof, door, two windows."""
    walls = [apparatus.block(name + "Walls", (0, 0.13, 0.62), (0.34, 0.26, 0.24), [0.82, 0.72, 0.58, 1]),
             apparatus.prop(name + "Roof", "cube", (0, 0.29, 0.62), (0.38, 0.06, 0.28), [0.55, 0.22, 0.16, 1]),
             apparatus.prop(name + "Door", "cube", (0, 0.065, 0.498), (0.06, 0.12, 0.008), WOOD)]
    return walls + [apparatus.prop("%sWindow%d" % (name, k), "cube", (x, 0.17, 0.498), (0.07, 0.06, 0.008),
                                   [0.15, 0.1, 0.08, 1]) for k, x in enumerate((-0.1, 0.1))]


def fire_card(prefix, title, result, note):
    """A fire's card at the left: its fire-triangle sides, the fire's icon, the `note`, the water and
    carbon dioxide buttons and the `result` it ends with; gives the card and those pieces."""
    sides = [side(prefix + "Heat", "Heat"), side(prefix + "Oxygen", "Oxygen"), side(prefix + "Fuel", "Fuel")]
    icon = tile(prefix + "FireIcon", "The fire burns", FIRE, ink=ui.WHITE)
    water, co2 = ui.button("ButtonWater", "Water", size=22), ui.button("ButtonCO2", "CO\u2082", size=22)
    done = tile(prefix + "Result", result, ui.YELLOW, size=20, active=False)
    said = ui.text(prefix + "Note", note, size=20, align="UpperLeft")
    return card(prefix + "Card", title, sides + [icon, said, water, co2, done], lay_rects(dict(
        row_of([s["name"] for s in sides], -56),
        **{icon["name"]: ((14, -118), (-28, 36), ui.TL, (0, 1), ui.TR),
           said["name"]: ((14, -160), (-28, 52), ui.TL, (0, 1), ui.TR),
           "ButtonWater": ((14, -218), (168, 52), ui.TL, (0, 1), None),
           "ButtonCO2": ((198, -218), (168, 52), ui.TL, (0, 1), None),
           # The result stands inside the card's foot, under the buttons (at y -12 it hung below
           # the card).
           done["name"]: ((14, 12), (-28, 44), ui.BL, (0, 0), ui.BR)}))), sides, icon, (water, co2), done


building_card, building_sides, building_icon, (b_water, b_co2), building_result = fire_card(
    "Building", "A building on fire", "The fire is out: its heat was taken away.",
    "Choose water or carbon dioxide, then drag the nozzle towards the flames.")
electric_card, electric_sides, electric_icon, (e_water, e_co2), electric_result = fire_card(
    "Electric", "An electric heater on fire", "Never use water here: it carries the current!",
    "Choose water or carbon dioxide, then drag it towards the flames.")


REEL_AT = (-0.38, 0, 0.36)  # the hose reel of both fires, left of the house and of the switchboard


def building_bench(cam):
    fires = [fire_spot("BuildingFire%d" % k, p) for k, p in
             enumerate([(-0.1, 0.145, 0.49), (0.1, 0.145, 0.49), (0.04, 0.32, 0.6)])]
    # The hose's nozzle stands off to the left of the house and points at it across the table, so a
    # student sees it from the side as a nozzle on a hose (pointing away from the view, it read as a
    # red drum seen end on); its hose runs back to the reel.
    hose, hose_spray, hose_run = hose_nozzle("moving_part", (-0.2, 0.1, 0.12), building_sides, building_icon,
                                             "Bullet", (0, 0.17, 0.49), REEL_AT)
    ext, ext_spray = extinguisher("Fire Extinguisher", (0.24, 0.3, 0.1), building_sides, building_icon, "Bullet")
    reel = hose_reel("HoseReel", REEL_AT)
    ctrl = {"type": NS + "BuildingInteractivity", "panel": R(building_card), "waterNozel": R(hose),
            "waterHose": R(hose_run),
            "watterParticles": R(hose_spray), "co2Cylinder": R(ext), "co2Particles": R(ext_spray),
            "cameraObject": R(cam, "Camera"), "btnCO2": R(b_co2, "Button"), "btnWater": R(b_water, "Button"),
            "uiPanel": R(building_result), "fireParticles": [R(f, "ParticleSystem") for f in fires],
            "co2ResultText": "The fire is out: the carbon dioxide shut out its oxygen."}
    bench = O("1.2.1", [ctrl], house("House") + fires + [reel, hose_run, hose, ext], active=False)
    for n in (hose, ext):
        component(n, NS + "MouseDetect")["building"] = R(bench, NS + "BuildingInteractivity")
    return bench


def electric_heater(name, pos):
    """An electric bar heater standing on its feet: a cream case, its front a dark reflector with
    three glowing bars behind a chrome guard (a dark box alone did not say what was burning)."""
    w, h, d = 0.3, 0.15, 0.1
    up, front = 0.02 + h / 2, -d / 2
    kids = [apparatus.block(name + "Case", (0, up, 0), (w, h, d), [0.9, 0.86, 0.76, 1]),
            apparatus.block(name + "Reflector", (0, up, front - 0.001), (w - 0.04, h - 0.04, 0.006),
                            [0.32, 0.3, 0.3, 1])]
    kids += [apparatus.rod(name + "Bar%d" % k, (-w / 2 + 0.03, up + y, front - 0.008), (w / 2 - 0.03, up + y, front - 0.008),
                           0.007, [1, 0.38, 0.08, 1]) for k, y in enumerate((-0.035, 0, 0.035))]
    kids += [apparatus.rod(name + "Guard%d" % k, (x, up - h / 2 + 0.02, front - 0.02), (x, up + h / 2 - 0.02, front - 0.02),
                           0.0025, apparatus.METAL) for k, x in enumerate((-0.09, -0.045, 0, 0.045, 0.09))]
    kids += [apparatus.block(name + "Foot%d" % k, (x, 0.01, 0), (0.04, 0.02, d + 0.04), apparatus.DARK)
             for k, x in enumerate((-w / 2 + 0.04, w / 2 - 0.04))]
    kids.append(apparatus.barrel(name + "Knob", (w / 2 - 0.02, up + h / 2 + 0.006, 0.02), (0.026, 0.006, 0.026),
                                 apparatus.DARK))
    return apparatus.group(name, pos, kids)


def electric_bench(cam):
    board = [apparatus.block("SwitchBoard", (0, 0.25, 0.6), (0.5, 0.4, 0.04), [0.92, 0.92, 0.9, 1]),
             apparatus.block("Socket", (-0.1, 0.2, 0.575), (0.12, 0.12, 0.02), [0.97, 0.97, 0.97, 1]),
             apparatus.block("SocketSwitch", (-0.135, 0.2, 0.563), (0.025, 0.04, 0.01), [0.8, 0.15, 0.1, 1]),
             apparatus.block("Plug", (-0.085, 0.2, 0.555), (0.05, 0.06, 0.03), [0.15, 0.15, 0.17, 1]),
             electric_heater("Heater", (0.1, 0, 0.45)),
             apparatus.tube("Cable", [(-0.085, 0.2, 0.54), (-0.07, 0.16, 0.51), (-0.03, 0.012, 0.5),
                                      (0.06, 0.012, 0.515), (0.1, 0.04, 0.505)], 0.006, [0.1, 0.1, 0.1, 1])]
    fires = [fire_spot("ElectricFire%d" % k, p) for k, p in enumerate([(-0.08, 0.22, 0.55), (0.1, 0.16, 0.45)])]
    # Its water takes no fire here (a fire near electricity is not put out by water).
    nozzle_, spray, hose_run = hose_nozzle("Water nozel", (-0.2, 0.1, 0.12), electric_sides, electric_icon,
                                           "Untagged", (0.1, 0.14, 0.42), REEL_AT)
    # The current zigzags along the jet from the nozzle's mouth, turning with the nozzle where the drag
    # aims it (laid in the bench, it ran from the hose reel to the heater whatever the aim).
    current = O("Current", [], [apparatus.rod("CurrentBolt%d" % k, (0.012 * (-1) ** k, 0.012 * (-1) ** k, 0.2 + 0.07 * k),
                                              (-0.012 * (-1) ** k, -0.012 * (-1) ** k, 0.27 + 0.07 * k), 0.005,
                                              [1, 0.95, 0.3, 1]) for k in range(4)], active=False)
    nozzle_["children"].append(current)
    ext, ext_spray = extinguisher("Fire Extinguisher", (0.24, 0.3, 0.1), electric_sides, electric_icon,
                                  "CurrentBullet")
    ctrl = {"type": NS + "ElectricInteractivity", "panel": R(electric_card), "waterNozel": R(nozzle_),
            "waterHose": R(hose_run),
            "watterParticles": R(spray), "co2Cylinder": R(ext), "co2Particles": R(ext_spray),
            "cameraObject": R(cam, "Camera"), "btnCO2": R(e_co2, "Button"), "btnWater": R(e_water, "Button"),
            "uiPanel": R(electric_result), "fireParticles": [R(f, "ParticleSystem") for f in fires],
            "electricCurrent": R(current),
            # Put out by carbon dioxide, the card says so (it said never to use water, to a student
            # who had used none).
            "co2ResultText": "The fire is out: the carbon dioxide shut out its oxygen."}
    bench = O("1.2.2", [ctrl], board + fires + [hose_reel("HoseReel", REEL_AT), hose_run, nozzle_, ext],
              active=False)
    for n in (nozzle_, ext):
        component(n, NS + "MouseDetect")["electric"] = R(bench, NS + "ElectricInteractivity")
    return bench


# ---- Appearance of substance: a room with a light switch -------------------------------------------

appearance_card = card("AppearanceCard", "Light of their own?", [ui.text(
    "AppearanceNote", "Press the switch on the wall to turn the room light off, and again to turn it on. "
    "Which things give light of their own?", size=22, align="UpperLeft")], lay_rects(
    {"AppearanceNote": ((14, -56), (-28, 200), ui.TL, (0, 1), ui.TR)}))


# The dark room's walls (x from, to), (z from, to) and its height: round every view and the orbit.
ROOM_SPAN = ((-1.3, 1.3), (-1.0, 0.8), 2.4)
WALL, CEILING, FLOOR = [0.86, 0.84, 0.78, 1], [0.93, 0.93, 0.9, 1], [0.72, 0.6, 0.45, 1]


def appearance_bench(volume):
    lamp, _ = candle("RoomCandle", (-0.2, 0, 0.35), flame_size=(0.03, 0.08))
    charcoal = apparatus.group("Charcoal", (0.2, 0, 0.35), [
        apparatus.prop("CharcoalDish", "cylinder", (0, 0.01, 0), (0.16, 0.01, 0.16), apparatus.METAL),
        apparatus.prop("CharcoalLump", "sphere", (0, 0.035, 0), (0.09, 0.05, 0.07), [0.9, 0.25, 0.05, 1]),
        apparatus.prop("CharcoalLump2", "sphere", (0.04, 0.03, 0.03), (0.06, 0.04, 0.05), [0.8, 0.2, 0.05, 1])])
    # A closed room round every view of it: its walls stand on its floor and meet its ceiling, so that
    # with the light off the window is a dark room (a floor and a back wall alone went dark as a black
    # box in the lit laboratory, seen round them at the window's edges).
    (x0, x1), (z0, z1), high = ROOM_SPAN
    wide, deep, mid = x1 - x0, z1 - z0, ((x0 + x1) / 2, (z0 + z1) / 2)
    room = [apparatus.prop("BackWall", "cube", (mid[0], high / 2, z1), (wide, high, 0.04), WALL),
            apparatus.prop("FrontWall", "cube", (mid[0], high / 2, z0), (wide, high, 0.04), WALL),
            apparatus.prop("LeftWall", "cube", (x0, high / 2, mid[1]), (0.04, high, deep), WALL),
            apparatus.prop("RightWall", "cube", (x1, high / 2, mid[1]), (0.04, high, deep), WALL),
            apparatus.prop("Ceiling", "cube", (mid[0], high, mid[1]), (wide, 0.04, deep), CEILING),
            apparatus.prop("RoomFloor", "cube", (mid[0], 0.001, mid[1]), (wide, 0.002, deep), FLOOR)]
    switch = apparatus.group("Switch 1", (0.65, 0.45, 0.775), [
        apparatus.block("SwitchPlate", (0, 0, 0), (0.09, 0.13, 0.015), [0.97, 0.97, 0.95, 1]),
        apparatus.block("SwitchKey", (0, 0.015, -0.012), (0.03, 0.05, 0.015), [0.3, 0.3, 0.32, 1])],
        comps=[{"type": NS + "SwitchAppearanceInteractivity"}, {"type": "BoxCollider", "size": [0.09, 0.13, 0.05]}])
    light = O("RoomLight", [lights.point(1.2, 3, [1, 0.97, 0.9, 1])], pos=(0, 0.9, 0.2))
    # In the dark the room and what only reflects light go dark; the flame and the glowing charcoal
    # keep their light.
    shaded = {**{w: tuple(WALL) for w in ("BackWall", "FrontWall", "LeftWall", "RightWall")},
              "Ceiling": tuple(CEILING), "RoomFloor": tuple(FLOOR),
              "RoomCandle/RoomCandleWax": tuple(WAX), "RoomCandle/RoomCandleSaucer": (0.8, 0.8, 0.82, 1),
              "Charcoal/CharcoalDish": tuple(apparatus.METAL)}
    dark = [show("RoomLight", (0, False))] + [colour(k, (0, v), (0.5, (v[0] * 0.12, v[1] * 0.12, v[2] * 0.14, 1)))
                                              for k, v in shaded.items()]
    lit = [show("RoomLight", (0, True))] + [colour(k, (0, (v[0] * 0.12, v[1] * 0.12, v[2] * 0.14, 1)), (0.5, v))
                                            for k, v in shaded.items()]
    comps = [{"type": NS + "ReflectionLightOnOff", "panel": R(appearance_card), "postProcessing": R(volume,
                                                                                                    "PostProcessVolume")},
             kit.anim("Room", [kit.state("liightOn", 0.5, curves=lit), kit.state("lightsOff", 0.5, curves=dark)])]
    bench = O("2.1", comps, room + [lamp, charcoal, switch, light], active=False)
    comps[0]["reflectionAnimation"] = R(bench)
    return bench


# ---- Candle flame: its zones, the soot, the readings -----------------------------------------------

candle_clock = ui.text("CandleClockText", "00:00", size=28)
candle_clock["components"].append({"type": NS + "ClockController", "enabled": False,
                                   "timerText": R(candle_clock, "Text")})
candle_fast = tile("CandleFastForward", ">> x4", ui.BLUE, ink=ui.WHITE, words="CandleFastText", active=False)
candle_result = tile("CandleResult", "The outer zone is the hottest; the bright middle zone leaves soot.", ui.YELLOW,
                     size=20, active=False)
candle_card = card("CandleCard", "The zones of a candle flame", [
    ui.text("Zone1Caption", "Middle zone (\u00b0C):", size=22, align="MiddleLeft"),
    ui.text("Zone1Reading", "20", size=26),
    ui.text("Zone2Caption", "Outer zone (\u00b0C):", size=22, align="MiddleLeft"),
    ui.text("Zone2Reading", "20", size=26), candle_clock, candle_fast, candle_result], lay_rects(dict(
        Zone1Caption=((14, -56), (260, 36), ui.TL, (0, 1), None), Zone1Reading=((280, -56), (80, 36), ui.TL, (0, 1), None),
        Zone2Caption=((14, -100), (260, 36), ui.TL, (0, 1), None), Zone2Reading=((280, -100), (80, 36), ui.TL, (0, 1), None),
        CandleClockText=((14, -150), (130, 40), ui.TL, (0, 1), None),
        CandleFastForward=((160, -152), (120, 36), ui.TL, (0, 1), None),
        CandleResult=((14, 12), (-28, 100), ui.BL, (0, 0), ui.BR))))


def candle_bench():
    wick_top = 0.2
    stick, stick_flame = candle("candle", (0, 0, 0.3), height=0.18, lit=False, zones=True, flame_size=(0.045, 0.14))
    stick["components"] = [{"type": NS + "CandleFlameInteractivity", "flame": R(stick_flame)},
                           apparatus.box_collider((0.1, 0.1, 0.1), (0, wick_top + 0.03, 0), trigger=True)]
    rest, at = (0.3, 0.012, 0.1), (0.065, wick_top - 0.045, 0.3)
    # The splinter: a thin stick burning at its end, held by its other end; its burning tip is what
    # enters the candle's trigger (the stick's own capsule takes the student's press).
    splinter = kit.part(NS, "Splinter", ["SplinterToCandel"], extra=[apparatus.kinematic()])
    rod = (0.008, 0.1, 0.008)
    apparatus.look(splinter, "cylinder", rest, rod, WOOD, rot=(0, 0, 80))
    splinter_flame = inside(flame("SplinterFlame", (0, 0.1, 0), (0.02, 0.05)), rod)
    tip = inside(O("SplinterTip", [{"type": "SphereCollider", "radius": 0.15}], pos=(0, 0.1, 0)), rod)
    # The splinter's glowing end: its flame goes out when the middle zone's reading ends, its glow when
    # the outer zone's does; the candle it lit burns on beside the readings it gave.
    ember = inside(apparatus.prop("SplinterEmber", "sphere", (0, 0.1, 0), (0.013, 0.013, 0.013), [1, 0.3, 0.05, 1]),
                   rod)
    splinter["children"] = [splinter_flame, ember, tip]
    clips(splinter, SplinterToCandel=[move("", (0, rest), (0.8, (0.25, 0.35, 0.3)), (1.6, at)),
                                          turn("", (0, (0, 0, 80)), (1.6, (0, 0, 40)))])
    plate = apparatus.group("GlassPlate", (0, 0.29, 0.3), [
        apparatus.prop("PlateGlass", "cube", (0, 0, 0), (0.2, 0.006, 0.12), apparatus.GLASS),
        apparatus.prop("Soot", "cylinder", (0, -0.004, 0), (0.05, 0.002, 0.05), [0.05, 0.05, 0.05, 1], active=False)])
    stand = apparatus.stand_and_clamp("PlateStand", (-0.3, 0, 0.3), height=0.4, clamp_at=0.29, reach=0.25)
    clock_comp = {"type": NS + "CandleFlameClock", "panel": R(candle_card), "clock": R(candle_clock, NS + "ClockController"),
                  "phTextMeter1": R(find(candle_card, "Zone1Reading"), "Text"),
                  "phTextMeter2": R(find(candle_card, "Zone2Reading"), "Text"),
                  "flame1": R(splinter_flame), "flame2": R(ember), "candleBlackSpot": R(find(plate, "Soot")),
                  "poPup": R(candle_result), "candelSprit": R(find(candle_result, "CandleResultText")),
                  "fastForwadSprit": R(candle_fast)}
    return O("2.2", [clock_comp], [stick, splinter, plate, stand], active=False)


# ---- the frame ------------------------------------------------------------------------------------

narration_text = ui.fill(ui.text("NarrationText", "", size=22, align="MiddleLeft"), 14)
next_button = ui.button("TourNextButton", "Next", size=22)
narration = ui.paint(O("NarrationCard", [], [narration_text, next_button], active=False, ui=True), ui.YELLOW)
# At the bottom right, clear of the bench's parts, the inference (bottom middle) and the reset's cards.
ui.at(narration, (-24, 24), (520, 120), ui.BR)
ui.lay(narration, {"NarrationText": ((14, 0), (-150, 0), ui.BL, (0, 0), ui.TR),
                   "TourNextButton": ((-12, 0), (120, 56), ui.RIGHT, (1, 0.5))})
cards = [fuel_card, oxygen_card, heat_card, building_card, electric_card, appearance_card, candle_card]

# The objective stands left of the tab bar's rows (which open under their tabs from x 300): as wide
# as 380 it covered the Fire row's "Heat" and "Controlling fire" until its Next.
shell = labframe.Shell(NS, "Find out what a fire needs to burn, how to put fires out safely, and what a flame "
                           "is made of.", ((24, -200), (260, 250), ui.TL), objective_lines=170,
                       extra=cards + [narration])
ui.legible_tints(shell.canvas)

views = viewpoints.around(((0, 0.62, -0.55), 28), ((0.95, 0.55, 0.25), 25), ((0, 1.35, 0.25), 88))

volume = O("PostProcessing", [{"type": "PostProcessVolume", "isGlobal": True,
                               "sharedProfile": {"asset": "fire-and-flame-look"}}])

benches = [fuel_bench(fuel_card, fuel_sides, fuel_triangle, fuel_ticks),
           oxygen_bench(oxygen_card, oxygen_sides, oxygen_triangle),
           heat_bench(heat_card, heat_sides, heat_triangles, heat_clock, heat_fast)]
shell.templates(benches)
manager = shell.manager(uIelements=[R(find(shell.canvas, "CamViewButtons"))])

STEPS = {  # experiment: (its bench, the step order by part name, the side hint of each step, inference)
    "Fuel": ("1.1.1", ["Burner", "Paper", "Wood", "Stone", "Iron Nail"],
             ["Click the burner to light it.", "Carry the paper to the flame.", "Now the wood.",
              "Now the stone.", "And the iron nail."],
             "Paper and wood burn: they are fuels. Stone and iron do not burn."),
    "Oxygen": ("1.1.2", ["Cylinder", "Cylinder_1", "Cylinder_2"],
               ["Put the open chimney over the candle.", "Now the small jar.", "Now the large jar."],
               "A flame needs air: in a closed jar it goes out once the oxygen is used up; a bigger jar holds "
               "more, so it burns a little longer."),
    "Heat": ("1.1.3", ["Paper_Glass1", "Paper_Glass2", "Burner1", "Burner2"],
             ["Put the cup with water on the first tripod.", "Put the empty cup on the second tripod.",
              "Light the first burner.", "Light the second burner."],
             "The empty cup burns at once; the water keeps the other below its ignition temperature until it "
             "has boiled away."),
    "Candle flame": ("2.2", ["Splinter"], ["Bring the burning splinter to the wick."],
                     "The outer zone burns completely and is the hottest; the middle zone glows and leaves soot."),
}

# The heat's conclusion waits until the cup with water has boiled dry and burnt (28 s after its
# burner is lit, and the second burner is lit after the first), not while the cup still holds water.
INFERENCE_WAIT = {"Heat": {"inferenceWaitTime": 30}}

all_benches = {b["name"]: b for b in benches}


NARRATIONS = [
    ("Fire", "What does a fire need? Open the Fire tab."),
    ("Fuel", "Choose Fuel: which materials burn in a flame?"),
    ("Burner", "Light the burner: heat is one side of the fire triangle."),
    ("Paper", "Carry the paper to the flame and watch the three sides."),
    ("Wood", "Now the wood: is it a fuel too?"), ("Stone", "Now the stone: does it burn?"),
    ("Iron Nail", "And the iron nail: does iron burn?"),
    ("Next experiment", "Press Next experiment to go on."),
    ("Oxygen", "Choose Oxygen: does a fire need air?"),
    ("Cylinder", "Cover the candle with the open chimney: air still comes in below."),
    ("Cylinder_1", "Now the small closed jar: watch the flame and the oxygen."),
    ("Cylinder_2", "Now the large closed jar: it holds more air."),
    ("Heat", "Choose Heat: why does one paper cup not burn?"),
    ("Paper_Glass1", "Set the cup of water over the first burner."),
    ("Paper_Glass2", "Set the empty cup over the second burner."),
    ("Burner1", "Light the burner under the cup of water."),
    ("Burner2", "Light the burner under the empty cup, and watch the clock."),
    ("Watch Heat", "The water takes the heat until it has boiled away; then the cup burns."),
    ("Controlling fire", "Open Controlling fire: how do we put fires out?"),
    ("Building On Fire", "Choose Building On Fire."),
    ("ButtonWater", "Choose water or carbon dioxide for the building."),
    ("moving_part", "Drag the hose's nozzle towards the flames and hold it there."),
    ("Fire Extinguisher", "Drag the extinguisher towards the flames and hold it there."),
    ("Electric Fire", "Choose Electric Fire."),
    ("ButtonCO2", "Choose carbon dioxide (or try water to see why it is wrong)."),
    ("Water nozel", "Drag the water nozzle towards the flames."),
    ("Flame", "Open the Flame tab."),
    ("Appearance of substance", "Choose Appearance of substance."),
    ("Switch 1", "Press the switch on the wall: off, then on again."),
    ("Candle flame", "Choose Candle flame."),
    ("Splinter", "Light the candle with the burning splinter."),
    ("Watch Candle flame", "Watch the soot on the glass and the two zone readings."),
    ("Congratulations", "Well done! Press OK to finish the tour."),
]


# The scene, then the experiments: the fire scenes aim with the main camera, which the scene makes.
scene = shell.scene(labframe.controller(NS, manager, []), (0, 0.15, 0.25), views,
                    room=chembench.room(), extra=[chembench.help_windows(
                        "Fire and flame: choose Fire or Flame in the bar above, then an experiment."
                        " Press each part the hint asks for and watch the fire triangle at the "
                        "left."), volume])
cam = find(scene["objects"], "Main Camera")
all_benches["1.2.1"] = building_bench(cam)
all_benches["1.2.2"] = electric_bench(cam)
all_benches["2.1"] = appearance_bench(volume)
all_benches["2.2"] = candle_bench()
shell.templates_["children"] += [all_benches[n] for n in ("1.2.1", "1.2.2", "2.1", "2.2")]
experiments = []
for e in ["Fuel", "Oxygen", "Heat", "Building On Fire", "Electric Fire", "Appearance of substance",
          "Candle flame"]:
    if e in STEPS:
        bench_name, order, hints, inference = STEPS[e]
        bench = all_benches[bench_name]
        seq = labframe.step_order(NS, bench, order)
        x = shell.experiment(e, bench, seq, hints,
                             guidanceTextContextual=[{"guidanceTextValue": h, "appearType": 0}
                                                     for h in hints],
                             inferenceText=inference, **INFERENCE_WAIT.get(e, {}))
        component(find(bench, order[-1]), NS + "InteractiveObjectTrigger").update(
            lastInExperiment=True, experiment=e, waitForLastStep=True)
    else:
        bench_name = {"Building On Fire": "1.2.1", "Electric Fire": "1.2.2",
                      "Appearance of substance": "2.1"}[e]
        x = shell.experiment(e, all_benches[bench_name], [], [])
    experiments.append(x)
find(scene["objects"], "Controller")["children"] = experiments
component(find(scene["objects"], "InstructionMode"), NS + "InstructionDataScript").update(
    narrationCard=R(narration), nextButton=R(next_button, "Button"),
    narrations=[{"step": s, "text": t} for s, t in NARRATIONS])
write_json(out_path(__file__, "FireAndFlame.json"), scene, ensure_ascii=False)
