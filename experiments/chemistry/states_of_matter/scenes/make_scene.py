#!/usr/bin/env python3
"""Writes StatesOfMatter.json, the bench of module StatesOfMatter, in three sections the bar at the
top switches between: the states section (four beakers of ice, water, ethanol and air whose
molecules the pointer magnifies and which tilt when clicked), the phase section (a shelf of four
containers, one burner under a tripod and the picked container's bench: ice, ethanol beside water,
iodine, dry ice, with a thermometer panel, a phase-change panel and a tablet on the bench) and the
experiment section (a gas container with two pumps, an outlet and a tablet of sliders and
readouts); each section has its guided tour of cards. Laid out against 1920 x 1080. This file holds
only the bench's data. The content build runs it.
"""
import math
import random

from scenes import apparatus, camera, geometry, guidance, labels, out_path, screens, ui, write_json
from scenes import meshes as M
from scenes.animators import After, When
from scenes.core import O, R, bind, bind_each, call
from scenes.kit import animator
from scenes.curves import move, show, turn
from scenes.emitters import particles

NS = "StatesOfMatter."
TITLE = "States of Matter"
# Layers: the magnified beakers, the gas container's caps and outlet, the molecules (on the layer the
# pointer passes through, so they never come between it and what it rests on) and the walls that
# hold them in.
MAGNIFY, GAS_RELEASE, MOLECULES, WALLS = 12, 13, 2, 11
SECTIONS = ("1. States", "2. Phase", "3. Experiment")

ICE = [0.82, 0.93, 1, 0.85]
ETHANOL = [0.93, 0.9, 0.7, 0.5]
H2O = [0.2, 0.45, 0.95, 1]
C2H5OH = [0.95, 0.6, 0.15, 1]
O2 = [0.85, 0.25, 0.2, 1]
N2 = [0.3, 0.55, 0.3, 1]
# Each gas of the container is the colour of its pump (the tour names the red and the blue cap).
GAS_A, GAS_B = [0.85, 0.3, 0.25, 1], [0.25, 0.45, 0.85, 1]
IODINE = [0.35, 0.1, 0.45, 1]
VIOLET = [0.6, 0.3, 0.75, 0.35]
STEAM = [0.95, 0.97, 1, 0.35]
BUBBLE = [0.9, 0.95, 1, 0.6]
DRY_ICE = [0.96, 0.97, 0.98, 1]
INK = ui.INK
rng = random.Random(60)


def molecule(name, pos, size, color, comps=(), body=True, kinematic=False, gravity=True):
    """A molecule: a ball, and its rigid body when the bench moves it by pushes."""
    m = apparatus.prop(name, "sphere", pos, (size, size, size), color, layer=MOLECULES)
    if body:
        m["components"] += [{"type": "Rigidbody", "isKinematic": kinematic, "useGravity": gravity, "drag": 2,
                             "collisionDetectionMode": "ContinuousSpeculative"},
                            {"type": "SphereCollider", "radius": 0.5}]
    m["components"] += list(comps)
    return m


def scatter(n, half, low, high):
    return [(rng.uniform(-half, half), rng.uniform(low, high), rng.uniform(-half, half)) for _ in range(n)]


def cage(name, center, half_w, half_h):
    """Walls round the molecules of a model (no picture): a floor, four sides and a lid."""
    t = 0.03
    walls = [((0, -half_h, 0), (2 * half_w, t, 2 * half_w)), ((0, half_h, 0), (2 * half_w, t, 2 * half_w)),
             ((-half_w, 0, 0), (t, 2 * half_h, 2 * half_w)), ((half_w, 0, 0), (t, 2 * half_h, 2 * half_w)),
             ((0, 0, -half_w), (2 * half_w, 2 * half_h, t)), ((0, 0, half_w), (2 * half_w, 2 * half_h, t))]
    kids = [O("%sWall%d" % (name, i), [{"type": "BoxCollider", "size": list(s)}], pos=p, layer=WALLS)
            for i, (p, s) in enumerate(walls)]
    return O(name, [], kids, pos=center)


TABLET_AT = (0.55, -0.3, 0.1)  # beside the bench, on the table, turned to the student


def tablet(name, pos, words, states, rot=(-15, -20, 0), shown=None, active=True):
    """A tablet on a stand on the bench: its dark screen and the phase-change diagrams its animator
    shows one at a time (`words`: diagram name -> text); `states`: trigger -> diagram."""
    stand = apparatus.block(name + "Stand", (0, 0.06, 0.03), (0.04, 0.12, 0.04), apparatus.DARK, rot=(0, rot[1], 0))
    body = apparatus.block(name + "Body", (0, 0.26, 0), (0.5, 0.3, 0.02), apparatus.DARK, rot=rot)
    screen = O(name, [], [], pos=(0, 0.26, -0.012), rot=rot)
    screen["children"] = [labels.text3d(d, said, (0, 0, -0.004), 0.0078, ui.WHITE, font=48, active=d == shown)
                          for d, said in words.items()]
    sts = [{"name": "Idle"}] + [{"name": d, "length": 0.5, "curves": [show(k, (0, k == d)) for k in words]}
                                for d in dict.fromkeys(states.values())]
    moves = [When("AnyState", d, t) for t, d in states.items()]
    screen["components"].append(animator(name, sts, moves, triggers=states))
    return apparatus.group(name + "Holder", pos, [screen, stand, body], active=active), screen


def tilt_once(name, tilt):
    """The animator of a beaker set on a flask: its one state tips it over the flask and back."""
    tip = turn("", (0, (0, 0, 0)), (0.75, (0, 0, 35)), (1.5, (0, 0, 0)))
    return animator(name, [{"name": "Idle"}, {"name": tilt, "length": 1.5, "curves": [tip]}])


def label(name, words, pos, size=0.005, active=True, card=False):
    """A label in the world; on a white card (behind it, turned to the camera) where what lies behind
    it is dark."""
    if card:
        return labels.on_card(name, words, pos, size, INK, active)
    return labels.ink(name, words, pos, size, active, INK)


# ---------------------------------------------------------------- the screen, common to the sections

section_buttons = [ui.button(n.split(". ")[1] + "Button", n, size=26) for n in SECTIONS]
arrow = ui.button("PanelOpen", "\u25b2", kids=[ui.paint(O("Image", ui=True), [0, 0, 0, 0])], color=ui.NAVY, size=18)
main_panel = ui.paint(O("MainPanel", [], section_buttons + [arrow], ui=True), [0.13, 0.19, 0.3, 0.9])
ui.lay(main_panel, {**{b["name"]: ((290 * i - 290, 0), (270, 64), ui.C, ui.C) for i, b in enumerate(section_buttons)},
                    "PanelOpen": ((0, -6), (60, 24), ui.B, ui.T),
                    "PanelOpen/Image": ((0, 0), (28, 14), ui.C, ui.C)})
ui.rect(main_panel, (0, 360), (900, 84))

reset = ui.button_at("ResetButton", "Reset", ((24, 24), (180, 60), ui.BL, ui.BL),
                     color=ui.RESET_RED)
pause = ui.button_at("PauseButton", "Pause", ((224, 24), (180, 60), ui.BL, ui.BL))
tour_button = ui.button_at("TourButton", "Guided tour", ((-24, 24), (220, 60), ui.BR, ui.BR))
exit_tour = ui.button_at("ExitTourButton", "Exit tour", ((-264, 24), (200, 60), ui.BR, ui.BR),
                         color=ui.RESET_RED, active=False)
view_names = ("Front", "Left", "Right", "Top")
views = {v: ui.button(v + "ViewButton", v + " view") for v in view_names}
reset_view = ui.button("ResetViewButton", "Reset view")
view_box = O("CamViewButtons", [], list(views.values()) + [reset_view], ui=True)
ui.lay(view_box, {b["name"]: ((i * 176, 0), (166, 56), ui.L, ui.L) for i, b in enumerate(view_box["children"])})
ui.rect(view_box, (0, 24), (870, 56), ui.B, ui.B)

# ---------------------------------------------------------------- 1. States: the four beakers

BEAKER_R, BEAKER_H = 0.09, 0.24
STATES_AT = {"Ice": -0.45, "Water": -0.15, "Ethanol": 0.15, "Air": 0.45}


def structure(kind, level_h):
    """The molecules of a beaker's content, in the content's own (unscaled) space."""
    if kind == "Ice":
        pts = [(x * 0.032, y * 0.032, z * 0.032) for x in (-1.5, -0.5, 0.5, 1.5) for y in (-1, 0, 1) for z in
               (-1.5, -0.5, 0.5, 1.5)]
        return [molecule("Ice%d" % i, p, 0.022, H2O, [{"type": NS + "ObjectShake1", "shakeAmount": 0.0015}],
                         body=False) for i, p in enumerate(pts)]
    # The others move about: how many, their size and colour (air's a nitrogen to three oxygens'),
    # how far each shakes, how far they keep from the content's top and bottom.
    n, size, colour, shake, margin = {"Water": (30, 0.022, H2O, 0.006, 0.015),
                                      "Ethanol": (22, 0.026, C2H5OH, 0.007, 0.015),
                                      "Air": (12, 0.02, None, 0.02, 0.02)}[kind]
    return [molecule("%s%d" % (kind, i), p, size, colour or (O2 if i % 4 == 0 else N2),
                     [{"type": NS + "ObjectShake", "shakeAmount": shake}], body=False)
            for i, p in enumerate(scatter(n, 0.06, -level_h / 2 + margin, level_h / 2 - margin))]


# The pointer's pictures, drawn into the bundle (vector_pictures names them); the bench's beakers
# load theirs from the app's resources.
MAGNIFIER_CURSOR = {"asset": "textures/MagnifyingGlassCursor.png"}
HAND_CURSOR = {"asset": "textures/HandCursor.png"}
ARROW_CURSOR = {"asset": "textures/DefaultCursor.png"}
magnifier = O("MagnifyMolecularStructure", [{"type": NS + "MagnifyMolecularStructure",
                                             "magnifyingGlass": MAGNIFIER_CURSOR, "defaultCursor": ARROW_CURSOR}])
structures = {}


def tilting_beaker(kind, x):
    """A beaker on the "Magnify" layer named after what it holds ("IceBeaker"): its content (child 0,
    the renderer the magnified molecules replace) with the molecules below it, then its glass; its
    animator tilts it on its trigger and tells the frame at the tilt's end."""
    name = kind + "Beaker"
    level = BEAKER_H * (0.95 if kind == "Air" else 0.6)
    w = 2 * BEAKER_R - 0.02
    colour = {"Ice": ICE, "Water": apparatus.WATER, "Ethanol": ETHANOL}.get(kind)
    if kind == "Ice":
        content = apparatus.block(kind + "Content", (0, level / 2 + 0.005, 0), (w * 0.85, level, w * 0.85), ICE)
        scale = (w * 0.85, level, w * 0.85)
    elif colour:
        content = apparatus.shaped(kind + "Content", M.beaker_liquid(BEAKER_R, BEAKER_H, level), "beaker-liquid",
                                   (0, level / 2 + 0.005, 0), (w, level / 2, w), colour)
        scale = (w, level / 2, w)
    else:
        content = O(kind + "Content", pos=(0, level / 2 + 0.005, 0))
        scale = (1, 1, 1)
    s = O(kind + "Structure", [], structure(kind, level), active=False,
          scale=(1 / scale[0], 1 / scale[1], 1 / scale[2]))
    content["children"].append(s)
    structures[kind] = s
    glass = apparatus.shaped(name + "Glass", M.beaker(BEAKER_R, BEAKER_H), "beaker", (0, BEAKER_H / 2, 0),
                             (2 * BEAKER_R, BEAKER_H / 2, 2 * BEAKER_R), apparatus.GLASS_WALL)
    trigger = kind.lower() + "tilt"
    tilt = {"name": "Tilt", "length": 1.6, "events": [{"time": 1.6, "functionName": "TiltAnimationDone"}],
            "curves": [turn("", (0, (0, 0, 0)), (0.8, (0, 0, 28)), (1.6, (0, 0, 0)))]}
    tilting = animator(name, [{"name": "Idle"}, tilt],
                       [When("Idle", "Tilt", trigger), After("Tilt", "Idle")], triggers=[trigger])
    return O(name, [{"type": "BoxCollider", "size": [2 * BEAKER_R, BEAKER_H, 2 * BEAKER_R],
                     "center": [0, BEAKER_H / 2, 0]},
                    tilting, {"type": NS + "OnAnimationDone",
                              "magnifyScript": R(magnifier, NS + "MagnifyMolecularStructure")}],
             [content, glass], pos=(x, 0, 0), layer=MAGNIFY)


beakers = [tilting_beaker(k, x) for k, x in STATES_AT.items()]
state_labels = [label(k + "Label", k, (x, BEAKER_H + 0.05, 0), 0.008) for k, x in STATES_AT.items()]
states_root = O(SECTIONS[0], [], beakers + state_labels + [magnifier])

# ---------------------------------------------------------------- 2. Phase: shelf, burner, benches

BENCH_AT = (0, 0.3, -0.05)   # the gauze top, the picked container's bench stands on it
flame = O("Flame", active=False)
burner = apparatus.burner("Burner", (BENCH_AT[0], 0, BENCH_AT[2]), flame=flame)
flame["transform"]["position"] = [0, 0.255, 0]
flame["transform"]["scale"] = [0.04, 0.035, 0.04]
# A flame's shape (in the frame of the capsule it stands for): wide and round at the burner's mouth,
# drawn up to a tip, its blue inner cone at its foot.
FLAME_OUTER = [(0.0, -1.0), (0.3, -0.92), (0.48, -0.6), (0.5, -0.25), (0.38, 0.25), (0.18, 0.7), (0.0, 1.0)]
FLAME_INNER = [(0.0, -0.95), (0.28, -0.85), (0.3, -0.55), (0.16, -0.1), (0.0, 0.15)]
next(c for c in flame["components"] if c["type"] == "MeshFilter")["sharedMesh"] = {
    "asset": M.asset(geometry.revolve(FLAME_OUTER, 24).outward(), "flame", "capsule")}
flame["children"] = flame.get("children", []) + [apparatus.prop(
    "FlameCone", M.asset(geometry.revolve(FLAME_INNER, 24).outward(), "flame-cone", "capsule"), (0, 0, 0),
    color=[0.3, 0.45, 1, 0.85])]
burner["components"] += [{"type": "BoxCollider", "size": [0.14, 0.26, 0.14], "center": [0, 0.13, 0]}]
tripod = apparatus.tripod("Tripod", (BENCH_AT[0], 0, BENCH_AT[2]), height=0.3, radius=0.13)

phase_screen_kids = []


def screen_text(name, words, where, size=26):
    t = ui.note(name, words, where, size)
    phase_screen_kids.append(t)
    return t


# The phase-change panel (left) and the thermometer panel (right), each with its tab that slides it
# in and out; they slide in when a container is picked.
def slide_panel(name, title, kids, x, pivot, tab_side):
    tab = ui.button("HideShowPanel", "\u25c0" if tab_side > 0 else "\u25b6",
                    kids=[ui.paint(O("Image", ui=True), [0, 0, 0, 0])], color=ui.NAVY, size=26)
    p = ui.paint(O(name, [], [ui.rect(ui.text(name + "Title", title, size=28), (0, -10), (-20, 44), ui.T, ui.T,
                                      (1, 1))] + kids + [tab], ui=True), ui.PANEL)
    p["children"][0]["rect"]["anchorMin"] = [0, 1]
    # The tab stands outside the panel's edge, beside it: over the edge it covered the panel's words.
    ui.rect(tab, (tab_side * 60, 0), (60, 120), (1 if tab_side > 0 else 0, 0.5), (1 if tab_side > 0 else 0, 0.5))
    ui.rect(p, (x, 0), (320, 400), ui.C, pivot)
    return p, tab


# The picture the experiments set to the change under way takes no room of its own; the changes
# are listed under the title, and the tablet on the bench names the one happening.
diagram_image = ui.rect(O("PhaseChangeImage", [{"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": False}],
                          ui=True), (0, 10), (280, 20), ui.B, ui.B)
legend = ui.rect(ui.text("PhaseChangeLegend", "Melting: solid to liquid\nBoiling: liquid to gas\n"
                         "Condensation: gas to liquid\nSublimation: solid to gas\nDeposition: gas to solid",
                         size=22, align="UpperLeft"), (10, -70), (290, 200), ui.T, ui.T)
phase_panel, phase_tab = slide_panel("PhaseChange", "Phase changes", [diagram_image, legend], -940, (1, 0.5), 1)


# The thermometer shows the readings of the experiment on the burner only (the picked container
# shows them and hides the others'): the ice's, or the ethanol's and the water's, from the top of
# the panel; the iodine and the dry ice have none, and the panel says so.
def reading_line(name, said, words, y):
    """A reading's caption over its value, hidden until its container is picked."""
    return [ui.text_at(name + "Caption", said, ((0, y), (280, 34), ui.T, ui.T), 22, active=False),
            ui.text_at(name + "Reading", words, ((0, y - 30), (280, 40), ui.T, ui.T), 26,
                       active=False)]


ice_lines = reading_line("Ice", "Ice and its water", "0 \u00b0 C   273.15K", -50)  # the ice at its melting point
# The ethanol experiment writes its two readings when its bench is shown.
ethanol_lines = reading_line("Ethanol", "Ethanol", "", -50) + reading_line("Water", "Water", "", -140)
ice_reading, ethanol_reading, water_reading = ice_lines[1], ethanol_lines[1], ethanol_lines[3]
no_reading = ui.text_at("NoReading", "This change has no thermometer reading: watch the tablet.",
                        ((0, -50), (280, 110), ui.T, ui.T), 22, active=False)
readings = {"Ice": ice_lines, "Ethanol": ethanol_lines, "Iodine": [no_reading], "DryIce": [no_reading]}
temp_panel, temp_tab = slide_panel("Temperature", "Thermometer", ice_lines + ethanol_lines + [no_reading], 940,
                                   (0, 0.5), -1)
phase_ui = ui.whole("PhaseChangeUI", [phase_panel, temp_panel])
phase_screen_kids.append(phase_ui)

DONE_AT = ((-590, 255), (700, 90))  # where an experiment says it is over
ice_done, ethanol_done, droplets, iodine_done, dry_done = [screen_text(n, said, where, 24) for n, said, where in (
    ("IceResetMessage", "The ice has melted and its water has boiled. Pick the container again to start again.", DONE_AT),
    ("EthanolResetMessage", "The ethanol has boiled first. Click the cold water beaker to cool the vapour.", DONE_AT),
    ("WaterDropletsMessage", "Water droplets form on the cold flask: condensation.", ((0, -250), (700, 70))),
    ("IodineResetMessage", "Iodine crystals are back on the cold flask: deposition.", DONE_AT),
    ("DryIceResetMessage", "The dry ice turns straight into gas: sublimation.", DONE_AT))]
over_texts = {key: screen_text(key + "Label", said, ((0, -330), (700, 56))) for key, said in (
    ("Ice", "Ice: melting and boiling"), ("Ethanol", "Ethanol and water: boiling and condensation"),
    ("Iodine", "Iodine: sublimation and deposition"), ("DryIce", "Dry ice: sublimation"))}


def bench_beaker(name, pos, r, h, liquid=None, level=0.5, colour=apparatus.WATER, active=True):
    kids = [apparatus.shaped(name + "Glass", M.beaker(r, h), "beaker", (0, h / 2, 0), (2 * r, h / 2, 2 * r),
                             apparatus.GLASS_WALL)]
    if liquid:
        lh = h * level
        kids.append(apparatus.shaped(name + "Liquid", M.beaker_liquid(r, h, lh), "beaker-liquid", (0, lh / 2 + 0.005, 0),
                                     (2 * r - 0.02, lh / 2, 2 * r - 0.02), colour))
    return apparatus.group(name, pos, kids, active=active)


def bubbles(name, n, r, top):
    return [O("%s%d" % (name, i), [], [
        apparatus.prop("%s%dBall%d" % (name, i, k), "sphere", p, (0.012,) * 3, BUBBLE)
        for k, p in enumerate(scatter(4 + 3 * i, r * 0.6, 0.01, top))], active=False)
        for i in range(n)]


def vapour(name, n, half, low, high, colour=STEAM, size=0.05):
    return O(name, [], [apparatus.prop("%sPuff%d" % (name, k), "sphere", p, (size,) * 3, colour)
                        for k, p in enumerate(scatter(n, half, low, high))], active=False)


def model(name, n, half, low, high, colour, kinematic=False, shake=False, grid=None):
    """A molecular model: balls with rigid bodies under one root that pushes them at random."""
    pts = grid or scatter(n, half, low, high)
    comps = [{"type": NS + "ObjectShake", "shakeAmount": 0.002}] if shake else []
    return O(name, [{"type": NS + "RandomizeForce", "speed": 0.3, "enabled": not kinematic}],
             [molecule("%s%d" % (name, i), p, 0.018, colour, comps, kinematic=kinematic) for i, p in enumerate(pts)],
             active=False)


def hover(name, size, center, comps):
    return O(name, [{"type": "BoxCollider", "size": list(size), "center": list(center), "isTrigger": True}] + comps)


# -- the ice
ICE_R, ICE_H = 0.085, 0.2
# The cubes lie tumbled, their rounded edges and turned faces catching the light as ice does.
ice_cubes = [apparatus.block("IceCube%d" % i, p, (0.05, 0.05, 0.05), ICE, rot=r, bevel=0.01) for i, (p, r) in
             enumerate([((-0.03, 0.03, -0.02), (12, 35, 8)), ((0.03, 0.03, 0.02), (-10, 62, 14)),
                        ((0.0, 0.08, 0.0), (28, -25, 35))])]
ice_levels = [apparatus.shaped("WaterLevel%d" % i, M.beaker_liquid(ICE_R, ICE_H, lh),
                              "beaker-liquid", (0, lh / 2 + 0.005, 0),
                              (2 * ICE_R - 0.02, lh / 2, 2 * ICE_R - 0.02), apparatus.WATER,
                              active=False)
              for i, lh in enumerate(ICE_H * (0.08 + 0.1 * i) for i in range(5))]
ice_bubbles = bubbles("IceBubbles", 4, ICE_R, 0.06)
light_vapour = vapour("LightVapour", 5, 0.05, ICE_H + 0.02, ICE_H + 0.12)
heavy_vapour = vapour("HeavyVapour", 10, 0.07, ICE_H + 0.02, ICE_H + 0.2)
ice_grid = [(x * 0.026, 0.02 + y * 0.026, z * 0.026) for y in range(5) for x in (-2, -1, 0, 1, 2)
            for z in (-2, -1, 0, 1, 2) if x * x + z * z <= 5][:85]
ice_model = model("IceModel", 85, 0, 0, 0, H2O, kinematic=True, shake=True, grid=ice_grid)
ice_cage = cage("IceCage", (0, 0.2, 0), 0.07, 0.2)
ice_glass = bench_beaker("IceContainer", (0, 0, 0), ICE_R, ICE_H)
ice_tablet, ice_screen = tablet("IceTablet", TABLET_AT, {
    "Fusion": "Melting (fusion)\nsolid to liquid at 0 \u00b0C", "Vapourisation": "Boiling (vaporisation)\nliquid to gas at 100 \u00b0C"},
    {"fusion": "Fusion", "vapourisation": "Vapourisation"})
ice_hover = hover("IceHover", (0.2, 0.22, 0.2), (0, 0.11, 0), [])
ice_bench = O("IceBench", [{
    "type": NS + "Experiment2", "phaseChangeDiagrams": [{"name": "Melting"}, {"name": "Boiling"}],
    "phaseChangeImage": R(diagram_image, "Image"), "waterLevels": [R(o) for o in ice_levels],
    "bubbles": [R(o) for o in ice_bubbles], "iceCubes": [R(o) for o in ice_cubes],
    "lightVapourEffect": R(light_vapour), "heavyVapourEffect": R(heavy_vapour), "structureRoot": R(ice_model),
    "ipad": R(ice_screen), "fireEffect": R(flame), "resetMessage": R(ice_done),
    "temperatureText": R(ice_reading, "Text")}],
    [ice_glass, ice_hover, ice_model, ice_cage, light_vapour, heavy_vapour, ice_tablet] + ice_cubes
    + ice_levels + ice_bubbles, pos=BENCH_AT, active=False)

# -- ethanol beside water
SMALL_R, SMALL_H = 0.05, 0.13
# The ethanol stands at the left of the pair, the water at the right.
PAIR = {"Ethanol": (-0.06, ETHANOL, C2H5OH, [0.95, 0.9, 0.6, 0.35]), "Water": (0.06, apparatus.WATER, H2O, STEAM)}


def beside(o, x):
    """One of the pair's things moved to its side of the bench."""
    o["transform"] = {"position": [x, 0, 0]}
    return o


eth_beaker, wat_beaker = [bench_beaker(k + "Beaker", (x, 0, 0), SMALL_R, SMALL_H, True, 0.55, c)
                          for k, (x, c, _, _) in PAIR.items()]
eth_model, wat_model = [beside(model(k + "Model", 22, 0.03, 0.015, 0.06, m), x) for k, (x, _, m, _) in PAIR.items()]
eth_cage, wat_cage = [cage(k + "Cage", (x, 0.1, 0), 0.04, 0.1) for k, (x, *_) in PAIR.items()]
eth_bubbles, wat_bubbles = [[beside(b, x) for b in bubbles(k + "Bubbles", 3, SMALL_R, 0.06)]
                            for k, (x, *_) in PAIR.items()]
eth_vapour, wat_vapour = [beside(vapour(k + "Vapour", 5, 0.03, SMALL_H + 0.02, SMALL_H + 0.12, v, 0.04), x)
                          for k, (x, _, _, v) in PAIR.items()]
droplets_inside = vapour("initial", 8, 0.05, -0.02, 0.02, [0.6, 0.8, 1, 0.9], 0.012)
droplets_final = vapour("final", 8, 0.05, -0.02, 0.02, [0.6, 0.8, 1, 0.9], 0.016)
eth_flask = apparatus.flask("RoundBottomFlask", (0.0, SMALL_H + 0.005, 0), radius=0.06, neck=0.05,
                            liquid_color=[0.2, 0.4, 0.95, 0.5])
eth_flask["children"] += [droplets_inside, droplets_final]
eth_flask["components"].append({"type": "SphereCollider", "radius": 0.06, "center": [0, 0.06, 0]})
eth_flask["active"] = False


def neck_top(y, radius, neck, neck_r=0.025):
    """The height of a round flask's mouth (the flask's foot at `y`): its ball up to where the neck
    leaves it, then the neck."""
    return y + radius + math.sqrt(radius * radius - neck_r * neck_r) + neck + radius * 0.2


# The cold water stands on the flask's mouth.
coolant_in_place = bench_beaker("CoolantInPosition", (0.0, neck_top(SMALL_H + 0.005, 0.06, 0.05), 0), 0.045, 0.08,
                                True, 0.7,
                                [0.55, 0.75, 1, 0.7], active=False)
coolant = bench_beaker("CoolantBeaker", (0.25, -0.3, -0.12), 0.06, 0.14, True, 0.7,
                       [0.55, 0.75, 1, 0.7], active=False)
for c in (coolant, coolant_in_place):
    c["components"] += [{"type": "BoxCollider", "size": [0.1, 0.12, 0.1], "center": [0, 0.06, 0]}]
coolant_in_place["components"].append(tilt_once("CoolantTilt", "watercoolanttilt"))
eth_tablet, _ = tablet("EthanolTablet", TABLET_AT, {
    "Boiling": "Ethanol boils first (78 \u00b0C),\nthen water (100 \u00b0C)",
    "Condensation": "Condensation\ngas to liquid on the cold flask"},
    {"condensation": "Condensation"}, shown="Boiling", active=False)
eth_hover = hover("EthanolHover", (0.24, 0.15, 0.12), (0, 0.075, 0), [])
eth_bench = O("EthanolBench", [], [eth_beaker, wat_beaker, eth_hover, eth_model, wat_model, eth_cage, wat_cage,
                                   eth_vapour, wat_vapour, eth_flask, coolant, coolant_in_place, eth_tablet]
              + eth_bubbles + wat_bubbles, pos=BENCH_AT, active=False)
eth_comp = {"type": NS + "ExperimentEthanol", "phaseChangeDiagram": {"name": "Boiling"},
            "phaseChangeImage": R(diagram_image, "Image"), "burner": R(burner, NS + "OnBurnerClick"),
            "ipad": R(eth_tablet), "bubblesEthanol": [R(o) for o in eth_bubbles],
            "bubblesWater": [R(o) for o in wat_bubbles], "vapoursEthanol": R(eth_vapour), "vapoursWater": R(wat_vapour),
            "molecularStructureEthanol": R(eth_model), "molecularStructureWater": R(wat_model),
            "ethanolTempText": R(ethanol_reading, "Text"), "waterTempText": R(water_reading, "Text"),
            "roundBottomFlask": R(eth_flask), "waterCoolant": R(coolant), "resetMessage": R(ethanol_done),
            "waterDropletsMessage": R(droplets)}
eth_bench["components"].append(eth_comp)
for c in (coolant, coolant_in_place):
    c["components"].append({"type": NS + "WaterCoolant", "coolantBeakerInPosition": R(coolant_in_place),
                            "coolWaterScript": R(eth_bench, NS + "ExperimentEthanol")})

# -- iodine
IOD_R, IOD_H = 0.07, 0.12
iod_beaker = bench_beaker("IodineBeaker", (0, 0, 0), IOD_R, IOD_H)
crystal_pieces = [apparatus.block("IodinePiece%d" % i, (x, 0.012, z), (0.02, 0.02, 0.02), IODINE)
                  for i, (x, z) in enumerate([(-0.03, 0), (0, 0.02), (0.03, -0.01), (-0.01, -0.03), (0.02, 0.03),
                                              (0.0, -0.005)])]
crystals_root = O("IodineCrystalsRoot", [], crystal_pieces)
iod_gas = O("IodineGasModel", [], [O("Spheres", [{"type": NS + "RandomizeForce", "speed": 0.3}],
                                     [molecule("Iodine%d" % i, p, 0.018, IODINE, gravity=True)
                                      for i, p in enumerate(scatter(14, 0.04, 0.03, 0.09))])], active=False)
iod_cage = cage("IodineCage", (0, 0.07, 0), 0.055, 0.06)
# The magnified solid stands on the table in front of the shelf, clear of the burner, its name on a
# plaque on its stand's face (a label above it would cross the shelf and the tripod behind).
solid_model = O("IodineSolidModel", [], [
    apparatus.block("IodineSolidStand", (0, 0.03, 0), (0.3, 0.06, 0.12), apparatus.WOOD)] + [
    molecule("IodineSolid%d" % i, (x * 0.025, 0.072 + y * 0.025, z * 0.025), 0.02, IODINE, body=False)
    for i, (x, y, z) in enumerate([(x, y, z) for x in (-1, 0, 1) for y in (0, 1) for z in (-1, 0, 1)])] + [
    label("IodineSolidLabel", "Solid iodine", (0, 0.03, -0.072), 0.0065, card=True)], pos=(-0.38, -0.3, -0.2))
iod_initial = vapour("InitialVapours", 4, 0.04, 0.03, 0.08, VIOLET, 0.04)
iod_all = vapour("AllVapours", 8, 0.05, 0.03, 0.11, VIOLET, 0.05)
iod_top = vapour("TopEffects", 4, 0.03, IOD_H, IOD_H + 0.04, VIOLET, 0.04)
iod_deposit = O("IodineCrystals", [], [apparatus.block("Deposit%d" % i, (x, 0.005, z), (0.015, 0.01, 0.015), IODINE)
                                       for i, (x, z) in enumerate([(-0.02, 0), (0.02, 0.01), (0, -0.02)])],
                active=False)
iod_label = label("IodineCrystalsLabel", "Iodine crystals", (0.19, 0.05, -0.03), 0.009, active=False, card=True)
ice_beaker_in_place = bench_beaker("IceBeakerInPosition", (0, 0.16, 0), 0.045, 0.08, True, 0.7, ICE)
ice_beaker_in_place["components"] += [
    {"type": "BoxCollider", "size": [0.09, 0.08, 0.09], "center": [0, 0.04, 0]},
    tilt_once("IceTilt", "IodineCrystalsTilt")]
iod_flask = apparatus.flask("IodineFlask", (0, IOD_H + 0.002, 0), radius=0.06, neck=0.08,
                            liquid_color=[0.85, 0.93, 1, 0.5])
iod_flask["children"] += [iod_deposit, iod_label, ice_beaker_in_place]
iod_flask["active"] = False
ice_for_iodine = bench_beaker("IceBeaker", (0.25, -0.3, -0.12), 0.06, 0.12, True, 0.7, ICE,
                              active=False)
ice_for_iodine["components"].append({"type": "BoxCollider", "size": [0.12, 0.12, 0.12], "center": [0, 0.06, 0]})
iod_tablet, iod_screen = tablet("IodineTablet", TABLET_AT, {
    "Sublimation": "Sublimation\nsolid straight to gas", "Deposition": "Deposition\ngas straight to solid"},
    {"sublimation": "Sublimation", "deposition": "Deposition"}, active=False)
iod_hover = hover("IodineHover", (0.16, 0.13, 0.16), (0, 0.065, 0), [])
iod_bench = O("IodineBench", [{
    "type": NS + "ExperimentIodine", "phaseChangeImage": R(diagram_image, "Image"),
    "phaseChangeDiagram": {"name": "Sublimation"}, "coolingDiagram": {"name": "Deposition"},
    "initialVapours": R(iod_initial), "allVapours": R(iod_all), "topEffects": R(iod_top), "molecularStructure": R(iod_gas),
    "solidMolecularStructure": [R(solid_model)], "iodineSpheresRoot": R(crystals_root), "iodineCoolant": R(ice_for_iodine),
    "roundBottomFlask": R(iod_flask), "iodineCrystals": R(iod_deposit), "iodineCrystalsLabel": R(iod_label),
    "ipad": R(iod_screen), "resetMessage": R(iodine_done)}],
    [iod_beaker, iod_hover, crystals_root, iod_gas, iod_cage, solid_model, iod_initial, iod_all,
     iod_top, iod_flask, ice_for_iodine, iod_tablet], pos=BENCH_AT, active=False)
for c in (ice_for_iodine, ice_beaker_in_place):
    c["components"].append({"type": NS + "IodineCoolant", "iodineExperimentScript": R(iod_bench, NS + "ExperimentIodine")})

# -- dry ice
dish = apparatus.shaped("DryIceDish", M.beaker(0.09, 0.05, with_spout=False), "beaker", (0, 0.025, 0),
                        (0.18, 0.025, 0.18), apparatus.GLASS_WALL)
dry_pieces = [apparatus.block("DryIcePiece%d" % i, (x, 0.015, z), (0.035, 0.025, 0.03), DRY_ICE)
              for i, (x, z) in enumerate([(-0.03, 0), (0.02, 0.02), (0.025, -0.025), (-0.01, -0.03)])]


def fog(name):
    return O(name, [particles(STEAM, 0.04, 3, 0.05, cone=(25, 0.06), playOnAwake=True, loop=True, duration=3)],
             pos=(0, 0.04, 0))


fog1, fog2 = fog("DryIceVapour"), fog("DryIceVapour2")
dry_bench = O("DryIceBench", [{"type": NS + "ExperimentDryIce", "vapourparticleEffect": R(fog1, "ParticleSystem"),
                               "vapourparticleEffect2": R(fog2, "ParticleSystem"), "phaseChangeDiagram": {"name": "Sublimation"},
                               "phaseChangeImage": R(diagram_image, "Image"), "resetMessage": R(dry_done)}],
              [dish, fog1, fog2] + dry_pieces, pos=BENCH_AT, active=False)

# -- the shelf: the four containers the student picks from
benches = {"Ice": ice_bench, "Ethanol": eth_bench, "Iodine": iod_bench, "DryIce": dry_bench}
SHELF_Z = 0.2
shelf = apparatus.block("Shelf", (-0.56, 0.02, SHELF_Z), (0.7, 0.04, 0.2), apparatus.WOOD)
picks = {}
HIGHLIGHT = {"name": "Highlight", "colors": {"_Color": [1, 0.85, 0.3, 0.55]}}
GLASS_MAT = {"name": "Glass", "colors": {"_Color": list(apparatus.GLASS_WALL)}}
ICE_GLASS_MAT = {"name": "IceGlass", "colors": {"_Color": list(apparatus.GLASS_WALL)}}
for i, (key, contents) in enumerate((("Ice", ICE), ("Ethanol", ETHANOL), ("Iodine", IODINE), ("DryIce", DRY_ICE))):
    x = -0.8 + i * 0.16
    cup = bench_beaker(key + "Cup", (0, 0, 0), 0.05, 0.11, True, 0.5, contents)
    glass = cup["children"][0]
    name = "Experiment - " + key
    o = O(name, [{"type": "BoxCollider", "size": [0.12, 0.12, 0.12], "center": [0, 0.06, 0]}], [cup],
          pos=(x, 0.04, SHELF_Z))
    others = [b for k, b in benches.items() if k != key]
    o["components"] += [
        {"type": NS + "EnableDisable", "enable": [R(benches[key])] + [R(t) for t in readings[key]],
         "disable": [R(b) for b in others] + [R(t) for k, lines in readings.items() if k != key for t in lines
                                              if t not in readings[key]]},
        {"type": NS + "SelectBeakers", "beakers": [R(glass, "MeshRenderer")], "highlightMaterial": HIGHLIGHT,
         "originalMaterial": GLASS_MAT, "originalMaterial2": ICE_GLASS_MAT, "overheadCanvas": R(over_texts[key]),
         "phaseChangeUIRoot": R(phase_ui), "iceScript": R(ice_bench, NS + "Experiment2"),
         "ethanolScript": R(eth_bench, NS + "ExperimentEthanol"), "iodineScript": R(iod_bench, NS + "ExperimentIodine"),
         "burnerScript": R(burner, NS + "OnBurnerClick")}]
    picks[key] = o
shelf_labels = [label(k + "ShelfLabel", said, (picks[k]["transform"]["position"][0], 0.2, SHELF_Z), 0.008)
                for k, said in (("Ice", "Ice"), ("Ethanol", "Ethanol\nwater"), ("Iodine", "Iodine"),
                                ("DryIce", "Dry ice"))]
burner["components"].append({"type": NS + "OnBurnerClick", "fireEffect": R(flame), "handCursor": HAND_CURSOR,
                             "mainExperimentScript": R(ice_bench, NS + "Experiment2"),
                             "ethanolExperimentScript": R(eth_bench, NS + "ExperimentEthanol"),
                             "iodineExperimentScript": R(iod_bench, NS + "ExperimentIodine")})

# What the pointer shows on the bench: the molecules of what it rests on.
for hov, shown, hidden in ((ice_hover, [ice_model], ice_cubes + ice_levels),
                           (eth_hover, [eth_model, wat_model], []), (iod_hover, [iod_gas], [])):
    hov["components"].append({
        "type": NS + "ShowMolecularStructure", "phaseChangePanel": R(phase_panel),
        "temperaturePanel": R(temp_panel), "showSprite": {"name": "Show"},
        "hideSprite": {"name": "Hide"}, "structure": [R(o) for o in shown],
        "disableRenderer": [R(o, "MeshRenderer") for o in hidden]})
bind(phase_tab, call(ice_hover, NS + "ShowMolecularStructure", "HideShowPhaseChangePanel"))
bind(temp_tab, call(ice_hover, NS + "ShowMolecularStructure", "HideShowTemperaturePanel"))

phase_screen = ui.canvas("PhaseScreen", phase_screen_kids, sorting=1)
phase_root = O(SECTIONS[1], [], [shelf, burner, tripod, ice_bench, eth_bench, iod_bench, dry_bench, phase_screen]
               + list(picks.values()) + shelf_labels, active=False)

# ---------------------------------------------------------------- 3. Experiment: the gas container

GAS_AT = (0, 0, 0)
CONTAINER_R, CONTAINER_H = 0.12, 0.4
cylinder = apparatus.shaped("ContainerGlass", M.measuring_cylinder(CONTAINER_R, CONTAINER_H), "measuring-cylinder",
                            (0, CONTAINER_H / 2, 0), (2 * CONTAINER_R, CONTAINER_H / 2, 2 * CONTAINER_R),
                            apparatus.GLASS_WALL)
lid = apparatus.barrel("ContainerLid", (0, CONTAINER_H + 0.01, 0), (2 * CONTAINER_R + 0.02, 0.01, 2 * CONTAINER_R + 0.02),
                       apparatus.METAL)
gas_cage = cage("GasCage", (0, CONTAINER_H / 2, 0), CONTAINER_R - 0.02, CONTAINER_H / 2 - 0.01)
container = O("Container", [], [cylinder, lid, gas_cage])
gas_start = [molecule("GasA" if i < 5 else "GasB", p, 0.022, GAS_A if i < 5 else GAS_B, gravity=False)
             for i, p in enumerate(scatter(9, 0.06, -0.1, 0.1))]
gas_root = O("Gas", [{"type": NS + "RandomizeForce", "speed": 2.7}], gas_start, pos=(0, 0.15, 0))
gas_a = molecule("GasATemplate", (-0.05, 0.12, 0), 0.022, GAS_A, gravity=False)
gas_b = molecule("GasBTemplate", (0, 0, 0), 0.022, GAS_B, gravity=False)
gas_a["active"] = gas_b["active"] = False


def pump(name, x, colour):
    """A pump of its gas's colour, the cap the student clicks brighter than its body (the tour names
    the red and the blue cap)."""
    body = apparatus.barrel(name + "Body", (0, 0.15, 0), (0.06, 0.15, 0.06), [c * 0.7 for c in colour[:3]] + [1])
    cap = apparatus.barrel(name.replace("Pump", "Gas Cap "), (0, 0.32, 0), (0.09, 0.02, 0.09), colour,
                           layer=GAS_RELEASE, comps=[{"type": "BoxCollider", "size": [1.2, 1.5, 1.2]}])
    hose = apparatus.tube(name + "Hose", [(0, 0.05, 0), (-x * 0.3, 0.02, 0), (-x * 0.6, 0.1, 0)], 0.008, apparatus.RUBBER)
    return apparatus.group(name, (x, 0, 0), [body, cap, hose]), cap


pump_a, cap_a = pump("Pump1", -0.32, GAS_A)
pump_b, cap_b = pump("Pump2", 0.32, GAS_B)
# A press on a cap pushes it down and lets it spring back.
PUMP_STATES = [{"name": "Pump" + k, "length": 0.6, "curves": [move(
    "Pump%d/Gas Cap %d" % (n, n), (0, (0, 0.32, 0)), (0.3, (0, 0.25, 0)), (0.6, (0, 0.32, 0)))]}
    for n, k in ((1, "A"), (2, "B"))]
PUMP_MOVES = [When("AnyState", "PumpA", "pumpA"), When("AnyState", "PumpB", "pumpB"),
              {"from": "PumpA", "to": "Idle", "hasExitTime": True},
              {"from": "PumpB", "to": "Idle", "hasExitTime": True}]
pumps = O("Pumps", [animator("Pumps", [{"name": "Idle"}] + PUMP_STATES, PUMP_MOVES,
                             triggers=("pumpA", "pumpB"))], [pump_a, pump_b])
outlet = apparatus.barrel("Outlet2", (0, 0.06, -CONTAINER_R - 0.03), (0.05, 0.03, 0.05), apparatus.BRASS,
                          rot=(90, 0, 0), layer=GAS_RELEASE, comps=[{"type": "BoxCollider", "size": [1.4, 1.4, 1.4]}])
puff_a, puff_b = [dict(vapour("Gas%sOutlet" % k, 5, 0.03, 0.04, 0.1, c[:3] + [0.5], 0.03),
                        transform={"position": [0, 0, -CONTAINER_R - 0.08]}) for k, c in (("A", GAS_A), ("B", GAS_B))]
container_labels = [label("GasALabel", "Gas A", (-0.32, 0.4, 0), 0.009), label("GasBLabel", "Gas B", (0.32, 0.4, 0), 0.009),
                    label("OutletLabel", "Outlet", (0.14, 0.06, -CONTAINER_R - 0.05), 0.009)]

temperature_slider = ui.slider("TemperatureSlider", 250, 400, 298, whole=True)
volume_slider = ui.slider("VolumeSlider", 400, 1000, 1000, whole=True)
gas_texts = {n: ui.text(n, said, size=28) for n, said in (("TemperatureText", "24 \u00b0 C   (298K)"),
                                                           ("PressureText", "2.20ATM"), ("VolumeText", "1000mL"))}
captions = [ui.text(n, said, size=22) for n, said in (("TemperatureCaption", "Temperature"),
                                                       ("PressureCaption", "Pressure"), ("VolumeCaption", "Volume"))]
tablet_panel = ui.paint(O("Tablet", [], [ui.rect(ui.text("TabletTitle", "Gas container", size=30), (0, -10), (400, 44),
                                                 ui.T, ui.T)] + captions + list(gas_texts.values())
                          + [temperature_slider, volume_slider], ui=True), ui.PANEL)
ui.lay(tablet_panel, {"TemperatureCaption": ((0, -60), (400, 32), ui.T, ui.T),
                      "TemperatureText": ((0, -94), (400, 38), ui.T, ui.T),
                      "TemperatureSlider": ((0, -140), (360, 24), ui.T, ui.T),
                      "VolumeCaption": ((0, -180), (400, 32), ui.T, ui.T),
                      "VolumeText": ((0, -214), (400, 38), ui.T, ui.T),
                      "VolumeSlider": ((0, -260), (360, 24), ui.T, ui.T),
                      "PressureCaption": ((0, -300), (400, 32), ui.T, ui.T),
                      "PressureText": ((0, -334), (400, 40), ui.T, ui.T)})
ui.rect(tablet_panel, (24, 90), (420, 390), ui.L, ui.L)
limit_text = ui.note("GasLimitText", "The container is full: let some gas out first.",
                     ((0, 250), (760, 60)), 26)
tablet_canvas = ui.canvas("TabletCanvas", [tablet_panel, limit_text], sorting=1)
exp3 = O("Experiment3", [{
    "type": NS + "Experiment3", "mainContainer": R(container), "gasCage": R(gas_cage), "gasA": R(gas_a), "gasB": R(gas_b), "gasRoot": R(gas_root),
    "gasAOutletParticles": R(puff_a), "gasBOutletParticles": R(puff_b),
    "temperatureText": R(gas_texts["TemperatureText"], "Text"), "pressureText": R(gas_texts["PressureText"], "Text"),
    "volumeText": R(gas_texts["VolumeText"], "Text"), "gasLimitText": R(limit_text),
    "gasPumpAnimator": R(pumps, "Animator"),
    "gasMeshes": [R(cap_a, "BoxCollider"), R(cap_b, "BoxCollider"), R(outlet, "BoxCollider")],
    "tabletCanvas": R(tablet_canvas, "GraphicRaycaster")}])
for slider, method in ((temperature_slider, "TemperatureSlider"), (volume_slider, "VolumeSlider")):
    slider["components"][0]["onValueChanged"] = [call(exp3, NS + "Experiment3", method)]
pump_gas = O("PumpGas", [{"type": NS + "PumpGas", "experiment3Script": R(exp3, NS + "Experiment3"),
                          "handCursor": HAND_CURSOR}])
exp_root = O(SECTIONS[2], [], [apparatus.group("GasContainer", GAS_AT, [container, gas_root, pumps, outlet, puff_a,
                                                                         puff_b] + container_labels),
                               gas_a, gas_b, exp3, pump_gas, tablet_canvas], active=False)

# ---------------------------------------------------------------- the tours

def card(name, said, button=None, index=None, target=None):
    # With a button, the text keeps above it: two lines of it (a narrow window wraps it) would run
    # under the button.
    kids = [ui.rect(ui.text(name + "Text", said, size=26), (0, 30) if button else (0, 14),
                    (-40, -70) if button else (-40, -60), (0, 0), ui.C, (1, 1))]
    if button:
        b = ui.rect(ui.button(name + "Next", button), (0, 14), (200, 52), ui.B, ui.B)
        bind(b, call(target, target["components"][-1]["type"], "InstructionNextClick", index))
        kids.append(b)
    c = ui.paint(O(name, [], kids, active=False, ui=True), ui.YELLOW)
    return ui.rect(c, (0, 104), (900, 150), ui.B, ui.B)


CLOSING = [("7. Left View", "Press Left view to see the bench from the left."),
           ("8. Front View", "Press Front view to come back to the front."),
           ("9. PAN", "Drag on the bench to turn round it."),
           ("10. Zoom", "Zoom in and out with the mouse wheel."),
           ("11. Reset", "Press Reset view to put the camera back."),
           ("12. Congrats", "Well done! You have finished the tour of this section. Press Exit tour to go on.")]


def tour_canvas(name, owner, opening):
    """A section's tour: its cards by number and title, the frame round the view buttons and the
    band behind the cards."""
    cards = [card(cname, said, button, index, owner) for cname, said, button, index in opening]
    if name != "StatesTour":
        cards += [card(c, s) for c, s in CLOSING]
    # A yellow frame round the view buttons, drawn round them and not over them.
    bars = []
    for i, (pos, size, anchor) in enumerate((((0, 0), (0, 6), ui.T), ((0, 0), (0, 6), ui.B), ((0, 0), (6, 0), ui.L),
                                             ((0, 0), (6, 0), ui.RIGHT))):
        bar = ui.paint(O("Edge%d" % i, ui=True), [1, 0.8, 0.1, 1])
        bar["components"][0]["raycastTarget"] = False
        stretch = (1, anchor[1]) if size[1] == 6 else (anchor[0], 1)
        start = (0, anchor[1]) if size[1] == 6 else (anchor[0], 0)
        bars.append(ui.rect(bar, pos, size, start, anchor, stretch))
    frame = ui.rect(O("CameraViewButtons", [], bars, active=False, ui=True), (0, 14), (890, 76), ui.B, ui.B)
    band = ui.rect(ui.paint(O("Background", active=False, ui=True), [0.1, 0.12, 0.18, 0.35]), (0, 94), (960, 170),
                   ui.B, ui.B)
    band["components"][0]["raycastTarget"] = False
    return ui.canvas(name, [band, frame] + cards, sorting=3)


states_tour = tour_canvas("StatesTour", magnifier, [
    ("1. Objective", "Find out how the molecules of a solid, a liquid and a gas are arranged.", "Next", 0),
    ("2. Hover Over Beaker", "Rest the pointer on the water beaker, then move it away.", None, None),
    ("3. Click on Beaker", "Click the water beaker to tilt it.", None, None),
    ("4. Left View", "Press Left view to see the beakers from the left.", None, None),
    ("5. Front View", "Press Front view to come back to the front.", None, None),
    ("6. PAN", "Drag on the bench to turn round it.", None, None),
    ("7. Zoom", "Zoom in and out with the mouse wheel.", None, None),
    ("8. Reset", "Press Reset view to put the camera back.", None, None),
    ("9. Congrats", "Well done! You have finished the tour of the states. Press Exit tour to go on.", None, None)])
ice_pick = picks["Ice"]
phase_tour = tour_canvas("PhaseTour", ice_pick, [
    ("1. Objective", "Heat ice, ethanol and water, iodine and dry ice, and watch them change state.", "Next", 0),
    ("2. Click on container", "Click the ice on the shelf to put it over the burner.", None, None),
    ("3. Burner", "Click the burner to light it.", None, None),
    ("4. Hover Mouse", "Rest the pointer on the beaker to see its molecules, then move it away.", None, None),
    ("5. Tablet", "The thermometer panel shows the temperature; the tablet names the change of state.", "Next", 4),
    ("6. Settings", "Try the other containers too.", "Next", 5)])
exp_tour = tour_canvas("ExperimentTour", exp3, [
    ("1. Objective", "Pump gas into a closed container and see how its pressure changes.", "Next", 0),
    ("2. Gas A", "Click the red cap to pump in gas A.", None, None),
    ("3. Gas B", "Click the blue cap to pump in gas B.", None, None),
    ("4. Gas Outlet", "Click the outlet to let some gas out.", None, None),
    ("5. Tablet", "Move the sliders to change the temperature and the volume; watch the pressure.", "Next", 4),
    ("6. Settings", "Try pumping and letting gas out again.", "Next", 5)])

tour_buttons = [reset_view, reset, pause] + section_buttons + [views["Top"], views["Front"], views["Right"],
                                                               views["Left"]]
post = O("PostProcessing", [{"type": "PostProcessVolume"}])
PROFILE = {"name": "GuidedTour", "settings": {"vignette.intensity": 0.35}}
TARGET = (0, 0.3, 0)
target = O("Target", pos=TARGET)
cam = camera.main((0, 0.615, -1.261), (14, 0, 0), comps=[{"type": NS + "MouseMovement", "target": R(target),
                                                        "ignoreDragsFromScreenControls": True}])
# Each section's own script: its tour, and the camera it turns.
for owner, canvas_, comp in ((magnifier, states_tour, "MagnifyMolecularStructure"), (ice_pick, phase_tour, "SelectBeakers"),
                             (exp3, exp_tour, "Experiment3")):
    c = next(x for x in owner["components"] if x.get("type") == NS + comp)
    c.update({"instructionCanvas": R(canvas_), "instructionIconCanvas": R(tour_button),
              "instructionButtons": [R(b, "Button") for b in tour_buttons], "instructionModeProfile": PROFILE,
              "postProcessVolume": R(post), "expCamera": R(cam, NS + "MouseMovement")})
magnifier["components"][0]["structures"] = [R(structures[k]) for k in ("Ice", "Water", "Ethanol", "Air")]
ice_pick["components"][-1]["meshes"] = [R(picks[k], "BoxCollider") for k in ("Ice", "Ethanol", "Iodine", "DryIce")]

# ---------------------------------------------------------------- the frame

roots = (states_root, phase_root, exp_root)
for i, b in enumerate(section_buttons):
    b["components"].append({"type": NS + "EnableDisable", "enable": [R(roots[i])],
                            "disable": [R(r) for j, r in enumerate(roots) if j != i]})
    bind(b, call(b, NS + "EnableDisable", "CallEnableDisable"), call(b, NS + "EnableDisable", "GetCurrentExperiment"),
         call(magnifier, NS + "MagnifyMolecularStructure", "DisableAnimationWhenSwitching"))
frame = O("Frame", [
    {"type": NS + "UIManager", "states": R(section_buttons[0], "Button"), "phases": R(section_buttons[1], "Button"),
     "experiment": R(section_buttons[2], "Button"), "highlightedButtonColor": [1, 0.88, 0.45, 1],
     "defaultButtonColor": list(ui.BLUE), "highlightedTextColor": list(INK), "defaultTextColor": [1, 1, 1, 1],
     "exitInstruction": R(exit_tour)},
    {"type": NS + "OnStart", "mainPanel": R(main_panel), "openSprite": {"name": "Open"}, "closeSprite": {"name": "Close"},
     "cameras": [R(cam, NS + "MouseMovement")]}])
UIM, ONS = NS + "UIManager", NS + "OnStart"
bind_each([reset, pause, tour_button], frame, UIM, ["Reset", "PlayPause", "PlayInstrutions"])
bind(exit_tour, call(frame, UIM, "ExitInstructions"), call(frame, UIM, "Reset"))
bind(arrow, call(frame, ONS, "OpenClosePanel"))
MAG, SEL, EXP = NS + "MagnifyMolecularStructure", NS + "SelectBeakers", NS + "Experiment3"
# The view buttons turn the camera; the Left and Front ones, and Reset view, also answer the
# cards of whichever tour is running.
TOUR_FLAGS = {"Left": (3, 6), "Front": (4, 7)}
for v, b in views.items():
    calls = [call(frame, ONS, "ShowCameraView", v)]
    if v in TOUR_FLAGS:
        s, o = TOUR_FLAGS[v]
        calls += [call(magnifier, MAG, "InstructionNextClick", s), call(ice_pick, SEL, "InstructionNextClick", o),
                  call(exp3, EXP, "InstructionNextClick", o)]
    bind(b, *calls)
bind(reset_view, call(frame, ONS, "ShowCameraView", "Front"), call(magnifier, MAG, "InstructionNextClick", 7),
     call(ice_pick, SEL, "InstructionNextClick", 10), call(exp3, EXP, "InstructionNextClick", 10))

screen = screens.canvas("Canvas", [main_panel, view_box, reset, pause, tour_button, exit_tour], sorting=1)

# ---------------------------------------------------------------- the guidance

PLAN = ("States of Matter: magnify the molecules of a solid, a liquid and a gas; heat ice, ethanol, water, iodine "
        "and dry ice and watch them change state; pump gas into a container and read its pressure.")
STEPS = [
    ("IceTilted", "Rest the pointer on a beaker to magnify its molecules; click the ice beaker to tilt it."),
    ("WaterTilted", "Click the water beaker: its molecules slide past one another."),
    ("EthanolTilted", "Click the ethanol beaker."),
    ("AirTilted", "Click the air beaker: its molecules are far apart. Then open 2. Phase."),
    ("IcePicked", "Click the ice on the shelf of 2. Phase to put it over the burner."),
    ("IceHeated", "Click the burner to light it under the ice."),
    ("IceWatched", "Watch the ice melt and the water boil on the thermometer panel.", {"autoGoToNextAfterSecs": 20}),
    ("IodinePicked", "Click the iodine on the shelf."),
    ("IodineHeated", "Click the burner to heat the iodine."),
    ("IodineWatched", "The iodine turns straight into a violet gas: sublimation.", {"autoGoToNextAfterSecs": 12}),
    ("IceBeakerBrought", "Click the beaker of ice to cool the flask."),
    ("IceBeakerTilted", "Click the ice beaker on the flask."),
    ("EthanolPicked", "Click the ethanol and water on the shelf."),
    ("EthanolHeated", "Click the burner to heat them together."),
    ("CoolantBrought", "When the water boils, click the cold water beaker to cool the vapour."),
    ("CondensationSeen", "Water droplets form on the cold flask: condensation.", {"autoGoToNextAfterSecs": 12}),
    ("DryIcePicked", "Click the dry ice on the shelf: it sublimes on its own. Then open 3. Experiment."),
    ("GasAPumped", "Click the red cap of 3. Experiment to pump gas A into the container."),
    ("GasBPumped", "Click the blue cap to pump gas B."),
    ("SlidersMoved", "Move the temperature or the volume slider and watch the pressure."),
]
help_canvas = guidance.one_tab(PLAN, TITLE, [guidance.step(*s[:2], **(s[2] if len(s) > 2 else {}))
                                             for s in STEPS])

# Each section's button starts the guidance at that section's first step (as the scene opens the
# remembered section, and after a reset in it).
for b, first in zip(section_buttons, ("IceTilted", "IcePicked", "GasAPumped")):
    b["components"][1]["onClick"].append(call(help_canvas, "ContextualHelpSystem", "StopAndShowByTabButtons",
                                              [s[0] for s in STEPS].index(first)))

scene = {"objects": [cam, target, camera.sun(), apparatus.table(), states_root, phase_root, exp_root, frame, post,
                     screen, states_tour, phase_tour, exp_tour, help_canvas, screens.event_system()]}
write_json(out_path(__file__, "StatesOfMatter.json"), scene)
