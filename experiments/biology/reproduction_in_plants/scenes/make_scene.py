#!/usr/bin/env python3
"""Writes ReproductionInPlants.json: reproduction in plants in one scene over a home bench. From the
menu the student opens a topic: vegetative propagation (a machete cuts a sugarcane over four pots, a
question, the pieces sprout as a calendar runs), fragmentation (spirogyra breaking in a dish), spore
formation (a question on bread mould), budding in yeast (six ordered clicks on the bench, an hour on
the clock, the slide under the microscope and a model of budding with its stage slider),
pollination (a honeybee, a butterfly, a kingfisher and a sparrow carrying pollen between two
flowers, each with its quiz), fertilisation (a picture and a quiz) and seed dispersal (a matching
quiz of seeds to their ways of spreading). One back button closes a topic, one reset starts it
again. For the window: the models made as smooth meshes on the scene library, a screen laid out
against 1920 x 1080.
"""
import math

from scenes import apparatus, camera as views, drawn_picture, geometry as g, screens
from scenes import meshes as M, out_path, pointers, tour, ui, write_json
from scenes.animators import After
from scenes.core import O, R, bind, bind_each, call, set_active
from scenes.curves import move, scale, show, turn
from scenes.namespace import Namespace

NS = "ReproductionInPlants."
ns = Namespace(NS)
prop, group, rod = apparatus.prop, apparatus.group, apparatus.rod
Btn, Label, Panel = ui.button_at, ui.text_at, ui.panel
PICS = "textures/ReproductionInPlants/"

# Every topic stands in front of the one camera (only one shows at a time), centred on this x.
CX = -2.202475
TOP = 1.243091  # the potting bench's top: the sugarcane topic's root stands on it
CLAY, SOIL, CANE, CANE_NODE = [0.72, 0.38, 0.22, 1], [0.3, 0.2, 0.12, 1], [0.62, 0.7, 0.3, 1], [0.45, 0.5, 0.2, 1]
LEAF, STEM, WOOD, STEEL = [0.22, 0.62, 0.22, 1], [0.3, 0.55, 0.2, 1], [0.55, 0.38, 0.22, 1], [0.7, 0.72, 0.75, 1]
GLASS, WATER, GRASS = [0.85, 0.93, 1, 0.35], [0.55, 0.75, 0.95, 0.6], [0.42, 0.68, 0.3, 1]
GREEN_BTN, ORANGE = [0.12, 0.45, 0.18, 1], [0.62, 0.3, 0.02, 1]


def mesh(name, m, label, color, pos=(0, 0, 0), rot=(0, 0, 0), active=True):
    return apparatus.look(O(name, active=active), M.asset(m, label), pos, (1, 1, 1), color, rot)


def blob(name, centre, radii, label, color, pos=(0, 0, 0), rot=(0, 0, 0), active=True):
    m = g.implicit(g.ellipsoid_field((0, 0, 0), radii), reach=max(radii) * 1.6)
    return mesh(name, m, label, color, pos or centre, rot, active)


def anim(name, params, states, transitions, default="Idle"):
    return {"type": "Animator", "runtimeAnimatorController": {
        "name": name, "parameters": params,
        "layers": [{"name": "Base Layer", "defaultState": default, "states": states, "transitions": transitions}]}}


def state(name, length=1, curves=(), events=(), loop=False):
    s = {"name": name, "length": length, "curves": list(curves)}
    if events:
        s["events"] = [{"time": t, "functionName": f} for t, f in events]
    if loop:
        s["loop"] = True
    return s


# --- the camera --------------------------------------------------------------------------------

FRONT = ((CX, 1.8, -4.0), (12, 0, 0))
PLACES = {"Front": FRONT, "Left": ((CX - 2.6, 1.7, -2.4), (12, 48, 0)), "Right": ((CX + 2.6, 1.7, -2.4), (12, -48, 0)),
          "Top": ((CX, 4.2, -1.2), (65, 0, 0))}
column, view_btns, zoom, zoom_panel = views.view_column(lambda *a, **k: Btn(*a, locked=ui.LOCKED_GREY, **k))
# A light backing under the view buttons and the zoom, so its caption reads over a garden or a wall.
lftr_back = Panel("LFTRBack", [], color=[1, 1, 1, 0.85], where=((-20, -100), (160, 310), ui.TR, ui.TR))
lftr = ui.group("LFTR", [lftr_back, column, zoom_panel])
cam, target, poses, cam_switch = views.orbit(NS, (CX, 1.0, 0), PLACES, view_btns, None, zoom, fov=45, clear="Skybox",
                                             mouse={"minZoomV": 25, "maxZoomV": 80}, on_zoom="SliderZoom", cursor=True)
poses_holder = O("CameraPoses", [], list(poses.values()))

# --- the home bench ----------------------------------------------------------------------------

bench_room = apparatus.lab_room("BenchRoom", 0.0, (2.6, 1.0), (2.3, 0.8), at=(CX, 0, 0))
BENCH_TOP = 0.8
home_props = [apparatus.microscope("HomeMicroscope", (CX + 0.95, BENCH_TOP, 0.2)),
              apparatus.beaker("HomeBeaker", (CX - 1.05, BENCH_TOP, 0.25), liquid=0.4),
              apparatus.flask("HomeFlask", (CX - 0.8, BENCH_TOP, 0.3))]
bio_lab = O("BioLab1", [], [bench_room] + home_props)

# --- vegetative propagation in sugarcane ---------------------------------------------------------


def pot_mesh():
    """A clay flower pot: a tapering wall with a rolled rim, open at the top."""
    out = [(0.0, 0.0), (0.085, 0.0), (0.115, 0.17), (0.125, 0.175), (0.125, 0.2), (0.108, 0.2), (0.1, 0.18),
           (0.072, 0.015), (0.0, 0.015)]
    return g.revolve(out, 32).outward()


def soil_mesh():
    return g.revolve([(0.0, 0.0), (0.1, 0.0), (0.1, 0.012), (0.0, 0.018)], 32).outward()


def cane_piece(name, length, pos, rot=(0, 0, 0), tilt=0):
    """A length of sugarcane along x with a node (a darker ring) at its middle and a bud on it. The
    length and its node lie in a holder of their own ("<name>Cane", turned `tilt` degrees about z),
    so a planted piece leans into its pot while the shoot added to the piece grows upright."""
    body = rod(name + "Stem", (-length / 2, 0, 0), (length / 2, 0, 0), 0.022, CANE)
    node = rod(name + "Node", (-0.008, 0, 0), (0.008, 0, 0), 0.025, CANE_NODE)
    return group(name, pos, [group(name + "Cane", (0, 0, 0), [body, node], rot=(0, 0, tilt))], rot=rot)


# A piece planted leans into its pot: lying flat it was longer than the pot's mouth and lay across the
# rim. At this lean its length fits inside the mouth, its node at the soil.
PLANTED_TILT = 55


def sprout(name):
    """A shoot from the node's bud: a stalk and leaves. Its holder stands turned as the growth turns
    it, and the shoot inside is turned back, so growing only makes it bigger."""
    leaves = [mesh("%sLeaf%d" % (name, k), g.implicit(g.ellipsoid_field((0, 0, 0), (0.008, 0.045, 0.016)), reach=0.08),
                   "leaf", LEAF, (0.012 * math.cos(a), 0.05, 0.012 * math.sin(a)), (0, math.degrees(a), 25))
              for k, a in enumerate((0.3, 2.4, 4.4))]
    stalk = rod(name + "Stalk", (0, 0, 0), (0, 0.05, 0), 0.005, STEM)
    inner = group(name + "Shoot", (0, 0, 0), [stalk] + leaves, rot=(53.934, 0, 0))
    holder = group(name, (0, 0.02, 0), [group(name + "Upright", (0, 0, 0), [inner], rot=(0, 0, -16.742))],
                   rot=(-53.934, 0, 16.742))
    return holder


POT_X = [-0.45, -0.15, 0.15, 0.45]
CANE_Y = 0.42  # the stem's height above the bench, on its two stands
pots, pot_colliders, pieces, sprouts, pot_holders = [], [], [], [], []
for k, x in enumerate(POT_X, 1):
    piece = cane_piece("Pot%dPiece" % k, 0.29, (0, CANE_Y, 0))
    bud = sprout("Pot%dSprout" % k)
    piece["children"].append(bud)
    sprouts.append(bud)
    cane = "Pot%dPiece/Pot%dPieceCane" % (k, k)
    fall = [move("Pot%dPiece" % k, (0, (0, CANE_Y, 0)), (0.6, (0, 0.19, 0))),
            turn(cane, (0, (0, 0, 0)), (0.6, (0, 0, PLANTED_TILT)))]
    back = [move("Pot%dPiece" % k, (0, (0, CANE_Y, 0)), (0.05, (0, CANE_Y, 0))),
            turn(cane, (0, (0, 0, 0)), (0.05, (0, 0, 0)))]
    cane_anim = anim("Pot%dCane" % k, [{"name": "isCut", "type": "Bool"}, {"name": "Start", "type": "Trigger"}],
                     [state("Idle", 0.1, back), state("Fall", 0.6, fall), state("Planted", 1, [
                         move("Pot%dPiece" % k, (0, (0, 0.19, 0)), (1, (0, 0.19, 0))),
                         turn(cane, (0, (0, 0, PLANTED_TILT)), (1, (0, 0, PLANTED_TILT)))])],
                     [{"from": "Idle", "to": "Fall", "conditions": [{"mode": "If", "parameter": "isCut"}]},
                      After("Fall", "Planted"),
                      {"from": "AnyState", "to": "Idle", "conditions": [{"mode": "If", "parameter": "Start"}]}])
    soil = mesh("Pot%dSoil" % k, soil_mesh(), "soil", SOIL, (0, 0.175, 0))
    body = mesh("Pot%dBody" % k, pot_mesh(), "flower-pot", CLAY)
    body["components"].append({"type": "MeshOutline", "enabled": False})
    if k == 3:
        # Pot 3 stands on a saucer that plays its cut; the pot itself takes the click.
        body["tag"] = "pot3"
        body["components"].append(apparatus.box_collider((0.25, 0.2, 0.25), (0, 0.1, 0)))
        saucer = mesh("Pot3", g.revolve([(0, 0), (0.13, 0), (0.14, 0.012), (0.0, 0.008)], 32).outward(), "saucer",
                      CLAY, (x, 0, 0))
        body["transform"] = {"position": [0, 0.008, 0]}
        soil["transform"]["position"] = [0, 0.183, 0]
        saucer["components"].append(cane_anim)
        saucer["children"] = [body, soil, piece]
        pot_holders.append(saucer)
    else:
        body["transform"] = {"position": [x, 0, 0]}
        body["name"] = "Pot%d" % k
        body["tag"] = "pot%d" % k
        body["components"] += [apparatus.box_collider((0.25, 0.2, 0.25), (0, 0.1, 0)), cane_anim]
        body["children"] = [soil, piece]
        pot_holders.append(body)
    pot_colliders.append(R(body, "BoxCollider"))
    pots.append(body)
    pieces.append(piece)

# The stem's ends on their stands, beyond the pots; the machete over it.
stands = [group("Stand%s" % side, (sx, 0, 0), [rod("Stand%sPost" % side, (0, 0, 0), (0, CANE_Y - 0.022, 0), 0.012, WOOD),
                                               prop("Stand%sFoot" % side, "cube", (0, 0.01, 0), (0.08, 0.02, 0.08), WOOD)])
          for side, sx in (("Left", -0.66), ("Right", 0.66))]
stem_ends = [cane_piece("StemEnd%s" % side, 0.08, (sx, CANE_Y, 0)) for side, sx in (("Left", -0.635), ("Right", 0.635))]
cut_lines = [prop("CutLine%d" % k, "cube", (x, CANE_Y, 0), (0.004, 0.05, 0.05), [0.95, 0.92, 0.7, 1], active=False)
             for k, x in enumerate((-0.3, 0.0, 0.3, 0.6), 1)]


REST = (0.8, 0.012, 0.15)  # the machete lies flat on the bench beside the right stand, its blade to the front
REST_TURN = (90, 0, 0)


def machete():
    blade = mesh("MacheteBlade", g.rounded_box((0.04, 0.3, 0.006), 0.003, steps=2), "machete-blade", STEEL, (0, -0.15, 0))
    handle = rod("MacheteHandle", (0, 0, 0), (0, 0.11, 0), 0.014, [0.25, 0.15, 0.08, 1])
    return group("Machete", REST, [blade, handle], rot=REST_TURN)


def chop(k):
    x = (-0.3, 0.0, 0.3, 0.6)[k - 1]
    over, down = (x, CANE_Y + 0.42, -0.02), (x, CANE_Y + 0.17, -0.02)
    return state("Cut%d" % k, 2.5, [move("Machete", (0, REST), (0.6, over), (1.0, down), (1.3, over), (2.2, REST)),
                                    turn("Machete", (0, REST_TURN), (0.6, (0, 0, 0)), (2.2, (0, 0, 0)), (2.5, REST_TURN)),
                                    show("CutLine%d" % k, (0, False), (1.0, True), (2.2, False))])


mach = machete()
machete_holder = O("MacheteHolder", [anim("Machete", [{"name": "PotNumber", "type": "Int"},
                                                      {"name": "Cut", "type": "Trigger"},
                                                      {"name": "alreadyCut", "type": "Bool"}],
                                          [state("Idle", 1, [move("Machete", (0, REST), (1, REST))])] +
                                          [chop(k) for k in range(1, 5)],
                                          [{"from": "AnyState", "to": "Cut%d" % k,
                                            "conditions": [{"mode": "If", "parameter": "Cut"},
                                                           {"mode": "Equals", "parameter": "PotNumber", "threshold": k}]}
                                           for k in range(1, 5)] + [After("Cut%d" % k, "Idle") for k in range(1, 5)])],
                   [mach] + cut_lines)

# The spare pot 4 shown at the end in place of the fourth pot, its piece planted.
temp_piece = cane_piece("TempPiece", 0.29, (0, 0.19, 0), tilt=PLANTED_TILT)
temp_sprout = sprout("TempSprout")
temp_piece["children"].append(temp_sprout)
# It is see-through as the cut pots beside it are (their alpha is the lab's 100 of 255), the piece
# planted in it in sight: a solid pot in their row hid it.
temp_cane = mesh("TempCane", pot_mesh(), "flower-pot", CLAY[:3] + [100 / 255], (POT_X[3], 0, 0), active=False)
temp_cane["children"] = [mesh("TempSoil", soil_mesh(), "soil", SOIL, (0, 0.175, 0)), temp_piece]
# White words on navy plates of their own, so they read over any colour.
veg_labels = O("VegLabels", [], [pointers.plate_label(n, words, at, 0.01) for n, words, at in (
    ("LabelStem", "Sugarcane stem", (-0.45, CANE_Y + 0.1, -0.05)),
    ("LabelNode", "Node with a bud", (0.15, CANE_Y + 0.1, -0.05)),
    ("LabelPot", "Pot of soil", (0.45, 0.28, -0.16)))])
# The potting bench is the root's own, in the root's space: the growth brings the root forward and
# enlarges it, and the pots stay on their bench instead of hanging in the air in front of it.
potting_bench = [prop("PottingBench", "cube", (0, -0.03, 0), (1.9, 0.06, 0.7), WOOD),
                 prop("PottingBenchLegs", "cube", (0, (TOP - 0.06) / 2 - TOP, 0), (1.7, TOP - 0.06, 0.5),
                      [0.45, 0.3, 0.18, 1])]
veg_root_kids = potting_bench + pot_holders + stands + stem_ends + [machete_holder, temp_cane, veg_labels]
veg_root = O("VegetativePropagationRoot", [], veg_root_kids, pos=(CX, TOP, -1.0), active=False)
garden = O("gardenScene", [], [
    prop("GardenGround", "plane", (CX, 0, 0), (1.2, 1, 1.2), GRASS),
    prop("GardenHedge", "cube", (CX, 0.9, 1.8), (9, 1.8, 0.6), [0.2, 0.45, 0.18, 1])], active=False)

# --- fragmentation ---------------------------------------------------------------------------------


def filament(name, cells, pos):
    kids = [rod("%sCell%d" % (name, i), (0.04 * i, 0, 0), (0.04 * i + 0.036, 0, 0), 0.01, [0.3, 0.65, 0.25, 1])
            for i in range(cells)]
    return group(name, pos, kids)


# The dish and its spirogyra drawn two and a half times their size, as through a hand lens; each
# filament breaks in two and the halves drift apart, again and again.
MAG = 2.5
dish_kids = [
    mesh("FragDishGlass", g.revolve([(0, 0), (0.3, 0), (0.3, 0.05), (0.29, 0.05), (0.29, 0.006), (0, 0.006)], 48).outward(),
         "petri-dish", GLASS),
    mesh("FragDishWater", g.revolve([(0, 0), (0.288, 0), (0.288, 0.03), (0, 0.03)], 48).outward(), "water", WATER,
         (0, 0.006, 0))]
FY = 0.02
halves = []
for i in range(3):
    z = -0.12 + 0.12 * i
    halves += [filament("Filament%dA" % i, 5, (-0.2, FY, z)), filament("Filament%dB" % i, 5, (0.0, FY, z))]
dish = group("FragDish", (CX, BENCH_TOP, 0), dish_kids + halves, scale=(MAG, MAG, MAG))
frag_anim = anim("Fragment", [], [state("Break", 4, [move("FragDish/Filament%dB" % i, (0, (0.0, FY, -0.12 + 0.12 * i)),
                                                          (2, (0.05, FY, -0.12 + 0.12 * i + 0.02)),
                                                          (4, (0.0, FY, -0.12 + 0.12 * i))) for i in range(3)],
                                          loop=True)], [], "Break")
frag_root = O("FragmentationRoot", [frag_anim], [apparatus.lab_room("FragRoom", 0.0, (2.6, 1.0), (2.3, 0.8),
                                                                    at=(CX, 0, 0)), dish], active=False)

# --- budding in yeast: the bench items ---------------------------------------------------------------
# Each item where it rests on the bench, its foot on the top; its step puts it back there.
ITEMS = [("Water", "water", (-0.5, 0.0, -0.15)), ("Sugar", "sugar", (-0.3, 0.0, -0.2)),
         ("YeastPacket", "yeast", (-0.1, 0.0125, -0.22)), ("Stirrer", "stirrer", (0.3, 0.006, -0.2)),
         ("Dropper", "dropper", (0.45, 0.0, -0.18)), ("Slab", "slab", (0.62, 0.0, -0.2))]


def jug(name, pos):
    body = mesh(name, g.vessel(M.beaker_profile(0.045, 0.16), 0.003, segments=24), "jug", GLASS, pos)
    body["children"] = [mesh(name + "Water", M.beaker_liquid(0.045, 0.16, 0.7), "water", WATER)]
    return body


def jar(name, pos, fill_color):
    body = mesh(name, g.revolve([(0, 0), (0.04, 0), (0.04, 0.08), (0.0, 0.08)], 24).outward(), "jar",
                fill_color, pos)
    body["children"] = [prop(name + "Lid", "cylinder", (0, 0.085, 0), (0.085, 0.005, 0.085), [0.9, 0.3, 0.2, 1])]
    return body


bench_items = [jug("Water", (0, 0, 0)), jar("Sugar", (0, 0, 0), [0.96, 0.96, 0.94, 1]),
               mesh("YeastPacket", g.rounded_box((0.1, 0.025, 0.07), 0.004, steps=2), "yeast-packet",
                    [0.86, 0.72, 0.4, 1]),
               # The glass rod and the dropper a little stouter than real ones, so that they read on the
               # bench and take a press.
               rod("Stirrer", (0, 0.006, 0), (0.2, 0.006, 0), 0.006, GLASS),
               group("Dropper", (0, 0, 0), [rod("DropperTube", (0, 0.012, 0), (0.09, 0.012, 0), 0.007, GLASS),
                                            rod("DropperBulb", (0.09, 0.012, 0), (0.12, 0.012, 0), 0.012,
                                                [0.8, 0.2, 0.2, 1], "capsule")]),
               apparatus.slide("Slab", (0, 0, 0), cover=False)]
# The box each item takes its press in, in the item's own space. The stirrer, the dropper's tube and
# the slide's glass are scaled primitives (a rod 2 long and 1 across, a unit cube), so their boxes
# are in those units: a few centimetres round the thin glass, the dropper's covering its bulb too,
# the slide's standing higher than the glass, which the camera sees nearly edge on.
BOXES = {"Water": ((0.1, 0.17, 0.1), (0, 0.085, 0)), "Sugar": ((0.09, 0.1, 0.09), (0, 0.045, 0)),
         "YeastPacket": ((0.105, 0.03, 0.075), (0, 0, 0)), "Stirrer": ((2.5, 2.1, 2.5), (0, 0, 0)),
         "Dropper": ((2.5, 3.6, 2.5), (0, 0, 0)), "Slab": ((1.12, 10, 1.35), (0, 4, 0))}
# What each item's click takes: the dropper and the slab their first mesh, outlined (a group's own
# outline has no mesh of its own).
clicked = []
for item, (name, tag, pos) in zip(bench_items, ITEMS):
    item["tag"] = tag
    item["transform"] = dict(item.get("transform", {}), position=list(pos))
    box = apparatus.box_collider(*BOXES[name])
    if name in ("Dropper", "Slab"):
        item["components"] = [c for c in item["components"] if c.get("type") != "MeshOutline"]
        item["children"][0]["components"] += [{"type": "MeshOutline", "enabled": False}, box]
        item["children"][0]["tag"] = tag
    else:
        item["components"].append(box)
        if not any(c.get("type") == "MeshOutline" for c in item["components"]):
            item["components"].append({"type": "MeshOutline", "enabled": False})
    clicked.append(item["children"][0] if name in ("Dropper", "Slab") else item)
MIX = (0.1, 0.0, -0.05)  # the beaker the culture is mixed in
mix_beaker = apparatus.beaker("MixBeaker", MIX, height=0.14, radius=0.06, liquid=0.0)
culture = mesh("Culture", M.beaker_liquid(0.06, 0.14, 0.5), "culture", [0.85, 0.78, 0.55, 0.85])
mix_beaker["children"].append(culture)
# The water the jug pours, in the beaker until the stirring mixes it into the culture; the jug is
# left with a little. The beaker stood empty through the three pours, the jug full after its own.
poured = mesh("PouredWater", M.beaker_liquid(0.06, 0.14, 0.4), "water", WATER, active=False)
mix_beaker["children"].append(poured)
LOW, FULL = (1, 0.01, 1), (1, 1, 1)
POURED = "MixBeaker/PouredWater"
# The drop the dropper puts on the slide, shown by the dropper's step.
drop = prop("CultureDrop", "sphere", (0.62, 0.004, -0.2), (0.012, 0.004, 0.012), [0.85, 0.78, 0.55, 1], active=False)
clock_box = mesh("BenchClock", g.rounded_box((0.16, 0.1, 0.05), 0.01, steps=2), "bench-timer", [0.15, 0.15, 0.18, 1],
                 (-0.7, 0.05, 0.1))


def step_curves(k):
    """Step k of the preparation: the item goes to the beaker (and back), or to the slide."""
    name, _, pos = ITEMS[k - 1]
    over = (MIX[0] - 0.05, 0.2, MIX[2])
    if k in (1, 2, 3):
        tip = [move(name, (0, pos), (0.7, over), (1.6, over), (2.2, pos)),
               turn(name, (0, (0, 0, 0)), (0.7, (0, 0, 70)), (1.6, (0, 0, 70)), (2.2, (0, 0, 0)))]
        if k == 1:
            tip += [show(POURED, (0, False), (0.8, True)), scale(POURED, (0, LOW), (0.8, LOW), (1.6, FULL)),
                    scale("Water/WaterWater", (0, FULL), (0.8, FULL), (1.6, (1, 0.2, 1)))]
        return tip
    if k == 4:
        # The rod lies along x, which a quarter turn about z of its upright cylinder is: it stirs leaning
        # from there and lies down again where it was, instead of standing on its end on the bench.
        lying = (0, 0, 90)
        return [show(POURED, (0, False)),  # the culture takes its place as the stirring begins
                move(name, (0, pos), (0.6, (MIX[0] - 0.1, 0.1, MIX[2])), (2.0, (MIX[0] - 0.1, 0.1, MIX[2])), (2.6, pos)),
                turn(name, (0, lying), (0.6, (0, 0, 60)), (1.0, (0, 60, 60)), (1.4, (0, -60, 60)),
                     (2.0, (0, 0, 60)), (2.6, lying))]
    if k == 5:
        slide_at = ITEMS[5][2]
        return [move(name, (0, pos), (0.6, (MIX[0] - 0.05, 0.18, MIX[2])), (1.2, (MIX[0] - 0.05, 0.1, MIX[2])),
                     (1.8, (slide_at[0] - 0.06, 0.08, slide_at[2])), (2.6, pos)), show("CultureDrop", (0, False), (1.8, True))]
    stage = (0.95 - 0.0, 0.225, 0.18)
    return [move(name, (0, pos), (1.2, (pos[0], 0.3, pos[2])), (2.0, stage)),
            move("CultureDrop", (0, (pos[0], 0.004, pos[2])), (1.2, (pos[0], 0.304, pos[2])),
                 (2.0, (stage[0], stage[1] + 0.004, stage[2])))]


STEP_EVENTS = {6: [(2.0, "ShowBtn")]}
# The stirring's end outlines nothing: the next item is outlined once the clock has run its hour.
NEXT_AT_END = {1, 2, 3, 5, 6}
bench_anim = anim("YeastBench", [{"name": "SeqNum", "type": "Int"}],
                  [state("Idle", 1, [show(POURED, (0, False)), scale("Water/WaterWater", (0, FULL))])] +
                  [state("Step%d" % k, 2.6 if k != 6 else 2.0, step_curves(k),
                         STEP_EVENTS.get(k, []) + ([(2.6 if k != 6 else 2.0, "EnableHighlightAfterAnim")]
                                                   if k in NEXT_AT_END else []))
                   for k in range(1, 7)],
                  [{"from": "AnyState", "to": "Step%d" % k,
                    "conditions": [{"mode": "Equals", "parameter": "SeqNum", "threshold": k}]} for k in range(1, 7)] +
                  [{"from": "AnyState", "to": "Idle", "conditions": [{"mode": "Equals", "parameter": "SeqNum",
                                                                        "threshold": 0}]}])
budding_root = O("BuddingRoot", [bench_anim], bench_items + [mix_beaker, drop, clock_box], active=False,
                 pos=(CX, BENCH_TOP, 0))

# --- the yeast-cell model ------------------------------------------------------------------------------
# The wall lets the nucleus inside show through: the stages' words speak of it (it divides, each part
# takes one), and an opaque wall hid it.
YEAST = [0.93, 0.86, 0.62, 0.55]
NUCLEUS = [0.55, 0.35, 0.6, 1]


def yeast_cell(name, pos, r=0.12):
    return group(name, pos, [blob(name + "Wall", (0, 0, 0), (r, r * 0.85, r * 0.85), "yeast-cell", YEAST, (0, 0, 0)),
                             blob(name + "Nucleus", (0, 0, 0), (r * 0.3, r * 0.3, r * 0.3), "nucleus", NUCLEUS,
                                  (0, 0, -r * 0.5))])


STAGES = [("A yeast cell", [yeast_cell("Stage0Cell", (0, 0, 0))]),
          ("A small bud grows out of the cell", [yeast_cell("Stage1Cell", (0, 0, 0)),
                                                 yeast_cell("Stage1Bud", (0.13, 0.06, 0), 0.04)]),
          ("The bud grows and the nucleus divides", [yeast_cell("Stage2Cell", (0, 0, 0)),
                                                     yeast_cell("Stage2Bud", (0.16, 0.07, 0), 0.07)]),
          ("Each part takes a nucleus", [yeast_cell("Stage3Cell", (0, 0, 0)), yeast_cell("Stage3Bud", (0.19, 0.08, 0), 0.1)]),
          ("Buds on buds: a chain of yeast cells", [yeast_cell("Stage4Cell", (0, 0, 0)),
                                                    yeast_cell("Stage4Bud", (0.2, 0.08, 0), 0.1),
                                                    yeast_cell("Stage4Bud2", (0.33, 0.18, 0), 0.06)])]
plinth = mesh("ModelPlinth", g.revolve([(0, 0), (0.3, 0), (0.3, 0.06), (0.06, 0.14), (0.06, 0.8), (0.16, 0.86),
                                        (0.16, 0.9), (0, 0.9)], 40).outward(), "plinth", [0.3, 0.32, 0.38, 1])
# The cells drawn twice their size over the plinth, a model to look at from the front.
stage_objects = [group("YeastStage%d" % i, (0, 1.105, 0), kids, active=i == 0, scale=(2, 2, 2))
                 for i, (_, kids) in enumerate(STAGES)]
budding_model = O("BuddingModel", [ns.comp("Yeast")], [plinth] + stage_objects, active=False, pos=(CX, 0, 0))

# --- pollination --------------------------------------------------------------------------------------
PETAL, CENTRE = [0.95, 0.55, 0.2, 1], [0.55, 0.3, 0.05, 1]


def flower(name, pos, colour):
    petals = [blob("%sPetal%d" % (name, k), (0, 0, 0), (0.09, 0.02, 0.045), "petal", colour,
                   (0.09 * math.cos(a), 0, 0.09 * math.sin(a)), (0, -math.degrees(a), 0))
              for k, a in enumerate(i * math.pi / 4 for i in range(8))]
    head = group(name + "Head", (0, 0.9, 0), petals + [blob(name + "Centre", (0, 0, 0), (0.06, 0.035, 0.06), "anther",
                                                            CENTRE, (0, 0.01, 0))], rot=(-20, 0, 0))
    return group(name, pos, [rod(name + "Stem", (0, 0, 0), (0, 0.9, 0), 0.012, STEM),
                             blob(name + "Leaf", (0, 0, 0), (0.09, 0.01, 0.03), "leaf", LEAF, (0.07, 0.4, 0)), head])


FLOWER_A, FLOWER_B = (CX - 0.35, 0, 0), (CX + 0.35, 0, 0)


def insect(name, body_c, wing_c, big=1.0):
    s = 0.03 * big
    wings = [blob("%sWing%d" % (name, i), (0, 0, 0), (s * 0.9, s * 0.1, s * 0.6), "wing", wing_c,
                  (0, s * 0.6, side * s * 0.7), (side * 20, 0, 0)) for i, side in enumerate((-1, 1))]
    return [blob(name + "Body", (0, 0, 0), (s * 1.4, s * 0.6, s * 0.6), "insect-body", body_c),
            blob(name + "Head", (0, 0, 0), (s * 0.5, s * 0.5, s * 0.5), "head", [0.1, 0.1, 0.1, 1], (s * 1.5, 0.005, 0))] + wings


def wing_outline(centre, radii, tilt, n=20):
    """A wing's outline in the x-z plane: an ellipse (convex, as a flat slab needs) about `centre`,
    turned by `tilt` degrees."""
    t = math.radians(tilt)
    pts = [(radii[0] * math.cos(a), radii[1] * math.sin(a)) for a in (2 * math.pi * k / n for k in range(n))]
    return [(centre[0] + x * math.cos(t) - z * math.sin(t), centre[1] + x * math.sin(t) + z * math.cos(t)) for x, z in pts]


def flat_wing(outline, lift=0.0, mirror=False):
    """A thin slab of the outline lying flat (x along the body, z out to the side), `lift` above the
    body's middle; `mirror` puts it on the other side."""
    slab = g.extruded(outline, 0.0015).moved(rot=lambda v: (v[0], v[2], v[1]))  # x-y outline onto x-z
    return slab.moved((0, lift, 0), (1, 1, -1 if mirror else 1))


# Each side's wings raised this far from flat: held up in a V, their faces turn to the camera in
# front of the meadow (flat, they were seen edge on).
BUTTERFLY_SPREAD = 60


def butterfly(name, body_c, wing_c, edge_c, s=0.06):
    """A butterfly as a student knows one: a thin dark body (head, thorax, long abdomen) with two
    clubbed feelers, and on each side two broad coloured wings, the forewing reaching forward past
    the head and the rounder hindwing behind it, dark edged with pale spots. Each side's wings are
    one object ("<name>WingsLeft"/"Right") turned about the body, so a flight can flap them."""
    body = [blob(name + "Abdomen", (0, 0, 0), (s * 0.95, s * 0.16, s * 0.16), "insect-body", body_c, (-s * 0.75, 0, 0)),
            blob(name + "Body", (0, 0, 0), (s * 0.45, s * 0.22, s * 0.22), "insect-body", body_c),
            blob(name + "Head", (0, 0, 0), (s * 0.2, s * 0.2, s * 0.2), "head", [0.1, 0.1, 0.1, 1], (s * 0.6, 0.002, 0))]
    for side, sz in (("Left", 1), ("Right", -1)):
        tip = (s * 1.9, s * 0.55, sz * s * 0.45)
        body += [rod(name + "Feeler" + side, (s * 0.7, s * 0.1, sz * s * 0.06), tip, s * 0.025, body_c),
                 blob(name + "FeelerClub" + side, (0, 0, 0), (s * 0.07, s * 0.07, s * 0.07), "head", body_c, tip)]
    fore = wing_outline((s * 0.35, s * 1.25), (s * 0.62, s * 1.25), 28)
    hind = wing_outline((-s * 0.45, s * 0.95), (s * 0.62, s * 0.9), -18)
    edge = wing_outline((s * 0.75, s * 1.95), (s * 0.34, s * 0.55), 28)  # the forewing's dark tip
    spots = [wing_outline((s * x, s * z), (s * 0.1, s * 0.1), 0, 10) for x, z in ((0.8, 1.95), (0.58, 2.15), (-0.5, 1.4))]
    wings = []
    # A turn about the body by minus the spread lifts the left (+z) side's wings.
    for side, mirror, spread in (("Left", False, -BUTTERFLY_SPREAD), ("Right", True, BUTTERFLY_SPREAD)):
        parts = [mesh(name + side + "Forewing", flat_wing(fore, 0.001, mirror), "butterfly-forewing", wing_c),
                 mesh(name + side + "Hindwing", flat_wing(hind, 0.0, mirror), "butterfly-hindwing", wing_c),
                 mesh(name + side + "WingTip", flat_wing(edge, 0.0022, mirror), "butterfly-wingtip", edge_c)]
        parts += [mesh("%s%sSpot%d" % (name, side, k), flat_wing(o, 0.0034, mirror), "butterfly-spot",
                       [0.98, 0.96, 0.88, 1]) for k, o in enumerate(spots)]
        wings.append(group(name + "Wings" + side, (0, s * 0.1, 0), parts, rot=(spread, 0, 0)))
    return body + wings


def flapping(name, seconds, beat=0.3, down=25, up=85):
    """The butterfly's wings beating for `seconds`: each side between `down` and `up` degrees."""
    def keys(sz):
        return [(k * beat / 2, ((up if k % 2 else down) * sz, 0, 0)) for k in range(int(seconds / beat * 2) + 1)]
    return [turn("%sModel/%sWingsLeft" % (name, name), *keys(-1)), turn("%sModel/%sWingsRight" % (name, name), *keys(1))]


def bird(name, body_c, belly_c, size=1.0):
    s = 0.05 * size
    return [blob(name + "Body", (0, 0, 0), (s * 1.4, s * 0.8, s * 0.8), "bird-body", body_c),
            blob(name + "Belly", (0, 0, 0), (s * 1.0, s * 0.5, s * 0.6), "bird-belly", belly_c, (0, -s * 0.3, 0)),
            blob(name + "Head", (0, 0, 0), (s * 0.55, s * 0.55, s * 0.55), "bird-head", body_c, (s * 1.4, s * 0.5, 0)),
            rod(name + "Beak", (s * 1.9, s * 0.5, 0), (s * 2.6 * (1.4 if name == "Kingfisher" else 1.0), s * 0.45, 0),
                s * 0.12, [0.15, 0.1, 0.05, 1], "capsule"),
            blob(name + "Wing", (0, 0, 0), (s * 1.1, s * 0.15, s * 0.5), "wing", body_c, (-s * 0.2, s * 0.5, 0)),
            blob(name + "Tail", (0, 0, 0), (s * 0.8, s * 0.1, s * 0.3), "tail", body_c, (-s * 1.8, s * 0.2, 0))]


AGENTS = [("Honeybee", insect("Honeybee", [0.95, 0.75, 0.1, 1], [0.9, 0.95, 1, 0.6])),
          ("Butterfly", butterfly("Butterfly", [0.12, 0.1, 0.08, 1], [0.15, 0.45, 0.95, 1], [0.08, 0.08, 0.12, 1])),
          ("Kingfisher", bird("Kingfisher", [0.1, 0.45, 0.8, 1], [0.95, 0.55, 0.2, 1])),
          ("Sparrow", bird("Sparrow", [0.5, 0.35, 0.2, 1], [0.85, 0.8, 0.7, 1], 0.8))]
A_TOP, B_TOP = (FLOWER_A[0], 0.95, FLOWER_A[2] - 0.05), (FLOWER_B[0], 0.95, FLOWER_B[2] - 0.05)
agents = []
for name, kids in AGENTS:
    body = group(name + "Model", (0, 0, 0), kids, scale=(2, 2, 2))
    fly = [move(name + "Model", (0, (CX - 1.4, 1.5, -0.3)), (1.5, A_TOP), (2.5, A_TOP), (4.0, B_TOP), (5.0, B_TOP),
                (6.0, (CX + 1.4, 1.5, -0.3))),
           turn(name + "Model", (0, (0, 0, 0)), (2.5, (0, 0, 0)), (4.0, (0, 0, 0)), (6.0, (0, 0, 10)))]
    if name == "Butterfly":
        fly += flapping(name, 6)
    a = O(name, [anim(name + "Fly", [], [state(name + "Visit", 6, fly), state("Resting", 1)],
                      [After(name + "Visit", "Resting")], name + "Visit")], [body], active=False)
    a["components"].append(ns.comp("BirdAnimator", BirdAnimationController=R(a, "Animator")))
    agents.append(a)
pollination_root = O("PollinationRoot", [], [prop("MeadowGround", "plane", (CX, 0, 0), (1.2, 1, 1.2), GRASS),
                                             prop("MeadowHedge", "cube", (CX, 0.9, 1.8), (9, 1.8, 0.6),
                                                  [0.2, 0.45, 0.18, 1]),
                                             flower("FlowerA", FLOWER_A, PETAL),
                                             flower("FlowerB", FLOWER_B, [0.9, 0.3, 0.45, 1])] + agents, active=False)
camera_position = O("PollinationCameraPosition", pos=(CX, 1.2, -1.5))
screen_target = O("PollinationScreenTarget", pos=(CX, 0.9, 0))

# --- seed dispersal: a dandelion clock on the meadow -------------------------------------------------
# It stands left of the seed cards, under the ways' buttons, in sight: behind the cards only its
# stem showed, a bare stalk under a card.
DANDELION_X = CX - 2.6
seed_kids = [rod("DandelionStem", (DANDELION_X, 0, 0.3), (DANDELION_X, 0.7, 0.3), 0.008, STEM),
             blob("DandelionClock", (0, 0, 0), (0.08, 0.08, 0.08), "dandelion-clock", [0.95, 0.95, 0.92, 0.9],
                  (DANDELION_X, 0.76, 0.3)),
             prop("SeedGround", "plane", (CX, 0, 0), (1.2, 1, 1.2), GRASS)]
seed_root = O("SeedDispersal", [], seed_kids, active=False)

# --- pictures ---------------------------------------------------------------------------------------


def picture(name, shapes, background=(1, 1, 1)):
    return {"asset": drawn_picture(PICS + name + ".png", 256, 256, shapes, background=background)}


MOULD = picture("BreadMould", [("rect", 0.1, 0.45, 0.9, 0.85, 0.08, (0.85, 0.65, 0.35))] +
                [("line", [(x, 0.45), (x + 0.02, 0.25)], 0.012, (0.6, 0.6, 0.6)) for x in (0.25, 0.4, 0.55, 0.7)] +
                [("circle", x + 0.02, 0.23, 0.04, (0.15, 0.15, 0.15)) for x in (0.25, 0.4, 0.55, 0.7)])
YEAST_VIEW = picture("YeastUnderMicroscope", [("circle", 0.5, 0.5, 0.48, (0.95, 0.95, 0.85))] +
                     [("circle", x, y, r, (0.85, 0.75, 0.45)) for x, y, r in
                      ((0.35, 0.4, 0.1), (0.45, 0.3, 0.05), (0.6, 0.6, 0.11), (0.72, 0.5, 0.06), (0.4, 0.7, 0.08))] +
                     [("ring", 0.5, 0.5, 0.48, 0.02, (0.2, 0.2, 0.2))], background=(0.1, 0.1, 0.1))
FERTILISE = picture("Fertilisation", [("poly", [(0.5, 0.95), (0.35, 0.6), (0.5, 0.4), (0.65, 0.6)], (0.95, 0.8, 0.4)),
                                      ("line", [(0.5, 0.1), (0.5, 0.45)], 0.03, (0.4, 0.7, 0.3)),
                                      ("circle", 0.5, 0.1, 0.05, (0.95, 0.85, 0.2)),
                                      ("line", [(0.5, 0.12), (0.48, 0.5), (0.5, 0.78)], 0.008, (0.5, 0.3, 0.1)),
                                      ("circle", 0.5, 0.8, 0.05, (0.9, 0.5, 0.6))])
SEEDS = [("Dandelion", "wind", [("line", [(0.5, 0.9), (0.5, 0.4)], 0.02, (0.5, 0.4, 0.3))] +
          [("line", [(0.5, 0.4), (0.5 + 0.3 * math.cos(a), 0.4 - 0.3 * math.sin(a))], 0.01, (0.7, 0.7, 0.7))
           for a in (0.3, 0.9, 1.57, 2.2, 2.8)]),
         ("Coconut", "water", [("circle", 0.5, 0.55, 0.35, (0.45, 0.3, 0.15)), ("circle", 0.42, 0.45, 0.04, (0.2, 0.1, 0.05))]),
         ("Xanthium", "animals", [("circle", 0.5, 0.5, 0.25, (0.55, 0.6, 0.25))] +
          [("line", [(0.5, 0.5), (0.5 + 0.35 * math.cos(a), 0.5 + 0.35 * math.sin(a))], 0.015, (0.4, 0.45, 0.15))
           for a in (i * math.pi / 6 for i in range(12))]),
         ("PeaPod", "explosion", [("poly", [(0.1, 0.5), (0.5, 0.3), (0.9, 0.5), (0.5, 0.65)], (0.4, 0.7, 0.3))] +
          [("circle", x, 0.48, 0.06, (0.55, 0.85, 0.35)) for x in (0.35, 0.5, 0.65)])]
seed_pics = [picture(n, shapes) for n, _, shapes in SEEDS]

# --- the screen --------------------------------------------------------------------------------------
title = Label("TitleText", "Reproduction in Plants", ((0, -24), (1100, 64), ui.T, ui.T), size=40)
title["components"].append(ns.comp("DynamicTitle"))
title_panel = Panel("TopPanel", [title], color=[1, 1, 1, 0.85], where=((0, -16), (1160, 90), ui.T, ui.T))

# The menu down the left, under the app's Back.
MENU_X = 24
# Each topic's button, caption and the frame's method it calls.
ASEXUAL = [("VegetativeButton", "Vegetative propagation", "VegetativePropagationClicked"),
           ("FragmentationButton", "Fragmentation", "FragmentationClicked"),
           ("FragmentationNoteButton", "About fragmentation", "FragmentationNoteClicked"),
           ("SporeButton", "Spore formation", "SpareFormationClicked"),
           ("BuddingButton", "Budding in yeast", "BuddingClicked")]
SEXUAL = [("PollinationButton", "Pollination", "PollinationClicked"),
          ("FertilizationButton", "Fertilisation", "FertilizationClicked"),
          ("FertilizationNoteButton", "About fertilisation", "FerlilizationNoteClicked"),
          ("SeedDispersalButton", "Seed dispersal", "SeedDispersalClicked")]
asexual_btns, sexual_btns = [[Btn(n, c, ((0, -64 * k), (330, 56), ui.TL, ui.TL), size=24)
                              for k, (n, c, _) in enumerate(rows)] for rows in (ASEXUAL, SEXUAL)]
# Each head's topics open beside it, from its own row: under the two heads, the asexual topics
# stood below "Sexual reproduction" and read as its own. The menu shows only on the home bench.
asexual_group = ui.group("AsexualChildButtons", asexual_btns, ((MENU_X + 370, -140), (330, 320), ui.TL, ui.TL),
                         active=False)
sexual_group = ui.group("SexualChildButtons", sexual_btns, ((0, 0), (330, 256), ui.TL, ui.TL), active=False)
sexual_menu = ui.group("SexualMenu", [sexual_group], ((MENU_X + 370, -204), (330, 256), ui.TL, ui.TL))
asexual_head, sexual_head = [Btn(n, c, ((MENU_X, y), (350, 56), ui.TL, ui.TL), size=24,
                                 color=ui.NAVY)
                             for n, c, y in (("AsexualButton", "Asexual reproduction", -140),
                                             ("SexualButton", "Sexual reproduction", -204))]
parent_btns = ui.group("ParentButtons", [asexual_head, sexual_head])
bind(asexual_head, set_active(asexual_group, True), set_active(sexual_group, False))
bind(sexual_head, set_active(sexual_group, True), set_active(asexual_group, False))
top_menu = ui.group("TopMenu", [parent_btns, asexual_group, sexual_menu])

back = Btn("BackButton", "Back a step", ((30, 30), (220, 64), ui.BL, ui.BL), size=28, color=ui.NAVY)
reset = Btn("ResetButton", "Reset", ((270, 30), (180, 64), ui.BL, ui.BL), size=28, color=ui.RESET_RED)
label_btn = Btn("LabelButton", "Labels", ((470, 30), (180, 64), ui.BL, ui.BL), size=26)


def guidance_text(i, words):
    close = Btn("Guidance%dClose" % i, "OK", ((-12, 0), (90, 48), ui.RIGHT, ui.RIGHT), size=24)
    # Above the back and reset buttons, clear of the topics' own controls along the bottom.
    p = Panel("Guidance%d" % i, [Label("Guidance%dText" % i, words, ((-50, 0), (450, 110), ui.C, ui.C), size=24,
                                       align="MiddleLeft"), close],
              color=ui.YELLOW, active=False, where=((30, 110), (580, 124), ui.BL, ui.BL))
    p["components"].append(ns.comp("GuidanceBack"))
    return p


def question(prefix, q, words, options, quiz, ui_class, top, step, height):
    """Question q of a quiz (the first shown): its words over a button per option, A, B and on, each
    calling its option's method of the quiz's `ui_class`, from `top` down, `step` apart."""
    buttons = [Btn("%sQ%dOption%s" % (prefix, q + 1, letter), "%s   %s" % (letter, o),
                   ((0, top - step * k), (640, height), ui.T, ui.T), [ns.call(quiz, ui_class, "Option" + letter)],
                   size=26, color=ui.LIGHT_FACE, ink=ui.INK) for k, (letter, o) in enumerate(zip("ABCD", options))]
    return ui.group("%sQuestion%d" % (prefix, q + 1), [Label("%sQ%dText" % (prefix, q + 1), "Question %d: %s" % (
        q + 1, words), ((0, -40), (900, 60), ui.T, ui.T), size=28)] + buttons, active=q == 0)


GUIDANCE = {0: "Click a pot: the machete cuts a piece of cane over it. Cut all four.",
            3: "Spirogyra breaks into pieces; each piece grows into a new plant.",
            4: "Click the bread to look at the mould growing on it.",
            5: "Click the outlined item to prepare the yeast: water, sugar, yeast, stirrer, dropper, slide.",
            6: "Choose a pollinator and watch it carry pollen from flower to flower.",
            7: "The pollen tube grows down the style and the male cell fuses with the egg.",
            8: "Pick a way seeds spread, then every seed that spreads that way."}
guidance = [guidance_text(i, GUIDANCE.get(i, "")) for i in range(9)]

# Vegetative propagation's question and the closing words.
q_texts = [Label("VegQuestionText", "Which pot will grow a new sugarcane plant? Click a pot.",
                 ((0, 0), (860, 70), ui.C, ui.C), size=28),
           Label("VegAnswerText", "Every pot: each piece has a node with a bud, and the bud grows into a plant.",
                 ((0, 0), (860, 70), ui.C, ui.C), size=26, active=False)]
# Under the tour's banner, as the yeast bench's words are: in the banner's place it lay under it.
veg_question = Panel("VegQuestionPanel", q_texts, color=ui.YELLOW, active=False, where=((0, -205), (900, 90), ui.T, ui.T))
# Over the bench's front, above the closing words: at the top it stood over the grown shoots.
calendar = ui.notice("Calendar", "Weeks pass: the buds sprout.", ((0, 280), (420, 70), ui.B, ui.B), size=26,
                     active=False)
end_text = ui.notice("VegEndText", "New plants from pieces of stem: vegetative propagation.",
                     ((0, 200), (900, 70), ui.B, ui.B), size=26, color=[0.85, 1, 0.85, 1], active=False)
veg_ui = ui.group("VegetativeUI", [veg_question, calendar, end_text])
# What the student does in fragmentation, shown with its dish: the topic has no guidance of its own.
frag_card = ui.notice("FragmentationCard", "Watch the spirogyra filaments break into pieces: each piece grows into a "
                      "new filament. \"About fragmentation\" in the menu says more.", ((30, 110), (580, 124), ui.BL,
                                                                                          ui.BL),
                      size=24, color=ui.YELLOW, active=False)

# Fragmentation's note.
frag_note = Panel("FragmentationNote", [Label("FragNoteText", "Fragmentation: a filament of spirogyra breaks into "
                                              "pieces, and each piece grows into a new filament.",
                                              ((0, 0), (700, 120), ui.C, ui.C), size=26)],
                  active=False, where=((0, 0), (760, 160), ui.C, ui.C))

# Spore formation: the bread, the question, the result.
SPORE_OPTIONS = [("Bread mould (Rhizopus)", True), ("Fern", True), ("Mango tree", False), ("Potato", False)]
plant_btn = ui.rect(O("MouldBread", [{"type": "Image", "sprite": MOULD}, {"type": "Button"}], ui=True), (0, 0),
                    (300, 300), ui.C, ui.C)
spore_screen0 = ui.group("SporePlantScreen", [plant_btn, Label("SporePlantWords", "Bread left in a warm, damp place",
                                                               ((0, -190), (600, 50), ui.C, ui.C), size=26)],
                         ((0, 0), (700, 460), ui.C, ui.C), active=False)
opt_btns, highlights = [], []
for i, (words, _) in enumerate(SPORE_OPTIONS):
    mark = ui.panel("SporeOption%dChosen" % i, [], [0.98, 0.75, 0.2, 1], False, ui.FULL)
    b = Btn("SporeOption%d" % i, words, ((0, -110 - 70 * i), (520, 60), ui.T, ui.T), size=26,
            color=ui.LIGHT_FACE, ink=ui.INK)
    b["children"].insert(0, mark)
    opt_btns.append(b)
    highlights.append(mark)
check_btn = Btn("SporeCheck", "Check", ((0, 30), (200, 60), ui.B, ui.B), size=26, color=GREEN_BTN)
spore_screen1 = Panel("SporeQuestion", [Label("SporeQuestionText", "Which of these reproduce by spores? Choose all.",
                                              ((0, -40), (800, 50), ui.T, ui.T), size=28)] + opt_btns + [check_btn],
                      active=False, where=((0, -20), (860, 520), ui.C, ui.C))
# The marks an answer gets: its words and colour.
MARKS = (("Right", [0.55, 0.9, 0.5, 1]), ("Wrong", [1, 0.5, 0.45, 1]))
ticks, result_rows = [], []
for i, (words, _) in enumerate(SPORE_OPTIONS):
    marks = [ui.notice("Spore%s%d" % (said, i), said, ((200, 0), (110, 48), ui.C, ui.C), size=24,
                       color=colour, active=False) for said, colour in MARKS]
    ticks += marks
    words = Label("SporeResultWords%d" % i, words, ((-110, 0), (420, 48), ui.C, ui.C), size=24)
    result_rows.append(ui.group("SporeResultRow%d" % i, [words] + marks,
                                ((0, -110 - 64 * i), (760, 56), ui.T, ui.T)))
finish_spore = Btn("SporeFinish", "Finish", ((0, 30), (200, 60), ui.B, ui.B), size=26, color=GREEN_BTN)
spore_screen2 = Panel("SporeResult", [Label("SporeResultTitle", "Your choices", ((0, -40), (800, 50), ui.T, ui.T),
                                            size=28)] + result_rows + [finish_spore],
                      active=False, where=((0, -20), (860, 520), ui.C, ui.C))
spore_ui = ui.group("SpareFormationUI", [spore_screen0, spore_screen1, spore_screen2], active=False)
spore_ui["components"].append(ns.comp(
    "SporeFormation", Screens=[R(spore_screen0), R(spore_screen1), R(spore_screen2)],
    Options=[{"highlightButton": R(h), "answerID": right} for h, (_, right) in zip(highlights, SPORE_OPTIONS)],
    TickMarks=[R(t) for t in ticks], LFTR=R(lftr), TopPanel=R(top_menu)))
spore = ns.on(spore_ui, "SporeFormation")
for i, b in enumerate(opt_btns):
    bind(b, spore("SelectOption", i))
bind_each([check_btn, finish_spore, plant_btn], spore_ui, NS + "SporeFormation",
          ["CheckResult", "Finish", "PlantClicked"])

# Budding: the lab title with the clock, the buttons at the end, the microscope's view, the model.
clock_text = Label("ClockText", "00:00:00", ((0, -70), (300, 50), ui.T, ui.T), size=34)
lab_title = Panel("BuddingLabTitle", [Label("BuddingLabWords", "Yeast, sugar and warm water: watch for an hour.",
                                            ((0, -18), (540, 40), ui.T, ui.T), size=24), clock_text],
                  active=False, where=((0, -190), (580, 130), ui.T, ui.T))  # under the tour's banner
view_btn = Btn("MicroscopeViewButton", "See it under the microscope", ((0, 36), (420, 60), ui.B, ui.B), size=24)
model_btn = Btn("YeastModelButton", "How yeast buds: the model", ((0, -36), (420, 60), ui.B, ui.B), size=24,
                color=GREEN_BTN)
budding_btn = ui.group("BuddingButtons", [view_btn, model_btn], ((-30, 140), (440, 140), ui.BR, ui.BR), active=False)
micro_view = Panel("MicroscopicView", [ui.rect(O("YeastCellsPicture", [{"type": "Image", "sprite": YEAST_VIEW}], ui=True),
                                               (0, 20), (420, 420), ui.C, ui.C),
                                       Label("MicroscopicWords", "Yeast cells budding, seen under the microscope",
                                             ((0, 20), (600, 50), ui.B, ui.B), size=26)],
                   active=False, where=((0, -20), (660, 560), ui.C, ui.C))
stage_slider = ui.rect(ui.slider("BuddingSlider", 0, 4, 0, whole=True), (0, 260), (600, 36), ui.B,
                       ui.B)
descriptions = [ui.notice("YeastStageText%d" % i, words, ((0, 330), (900, 64), ui.B, ui.B), size=28, active=i == 0)
                for i, (words, _) in enumerate(STAGES)]
step_down, step_up = [Btn(n, c, ((x, 250), (70, 56), ui.B, ui.B), size=30) for n, c, x in
                      (("StageDown", "<", -350), ("StageUp", ">", 350))]
stage_back = Panel("StageControls", [], color=[1, 1, 1, 0.85], where=((0, 250), (840, 84), ui.B, ui.B))
budding_ui = ui.group("BuddingUIScreen", [stage_back, stage_slider, step_down, step_up] + descriptions, active=False)
budding_ui["components"].append(ns.comp("SliderScript", mainSlider1=R(stage_slider, "Slider"),
                                        panels1=[R(s) for s in stage_objects], discriptions1=[R(d) for d in descriptions]))
bind_each([step_up, step_down], budding_ui, NS + "SliderScript", ["valueIncreace1", "valueDecreace1"])

stage_slider["components"][0]["onValueChanged"] = [ns.call(budding_ui, "SliderScript", "sliderValueChange")]
budding_model["components"][0]["buddingSlider"] = R(stage_slider, "Slider")

# Pollination: the agents' buttons, the end screen, the four quizzes.
agent_btns, agent_bgs = [], []
for i, (name, _) in enumerate(AGENTS):
    bg = ui.panel(name + "ButtonBG", [], [0.98, 0.75, 0.2, 1], False, ((0, 0), (12, 12), (0, 0), ui.C, (1, 1)))
    # Right of the back, reset and labels buttons.
    b = Btn(name + "Button", name, ((-140 + 250 * i, 40), (230, 64), ui.B, ui.B), size=26)
    bg["rect"] = {"anchoredPosition": [0, -4], "sizeDelta": [0, 8], "anchorMin": [0, 0], "anchorMax": [1, 0],
                  "pivot": [0.5, 1]}
    b["children"].append(bg)
    agent_btns.append(b)
    agent_bgs.append(bg)
button_panel = ui.group("AgentButtons", agent_btns, active=False)
agent_title = Label("AgentTitle", "Choose a pollinator", ((235, 120), (700, 50), ui.B, ui.B), size=28)
again_btn = Btn("WatchAgain", "Watch again", ((-150, 40), (260, 64), ui.B, ui.B), size=26)
quiz_btn = Btn("TakeQuiz", "Take the quiz", ((150, 40), (260, 64), ui.B, ui.B), size=26, color=GREEN_BTN)
# Right of the flowers and above the foot of the screen, where the tour lays its step buttons and
# its hint (low down, the tour covered its words).
end_screen = Panel("AnimationEndScreen", [Label("EndScreenText", "The pollen went from one flower to the other.",
                                               ((0, -24), (640, 44), ui.T, ui.T), size=26), again_btn, quiz_btn],
                   active=False, where=((520, 260), (700, 170), ui.B, ui.B))
POLL_QUESTIONS = {
    "Honeybee": [("What sticks to the bee's hairy body?", ("Pollen", "Nectar"), 1),
                 ("Where does the bee carry the pollen?", ("To another flower", "Back to the soil"), 1)],
    "Butterfly": [("What does the butterfly drink from the flower?", ("Water", "Nectar"), 2),
                  ("Which part of the flower takes the pollen?", ("The stigma", "The leaf"), 1)],
    "Kingfisher": [("Birds that carry pollen visit flowers for...", ("Nectar", "Shade"), 1),
                   ("Pollen carried from one flower to another is...", ("Self-pollination", "Cross-pollination"), 2)],
    "Sparrow": [("Pollen sticks to the sparrow's...", ("Feathers and beak", "Feet only"), 1),
                ("Which is also a pollinating agent?", ("Wind", "Rock"), 1)]}
poll_quizzes = []
for name, _ in AGENTS:
    blocks, mark_rows, tick_objs = [], [], []
    qz = ui.rect(O(name + "Quiz", [], [], ui=True, active=False), (0, -20), (980, 560), ui.C, ui.C)
    for q, (words, opts, _) in enumerate(POLL_QUESTIONS[name]):
        blocks.append(question(name, q, words, opts, qz, "PollinationQuizUI", -130, 84, 68))
        row_marks = [ui.notice("%sQ%dMark%s%s" % (name, q + 1, "AB"[k], said), said,
                               ((250, -24 - 52 * k), (110, 44), ui.T, ui.T), color=colour,
                               active=False) for k in range(len(opts)) for said, colour in MARKS]
        tick_objs += row_marks
        mark_rows.append(ui.group("%sResultQ%d" % (name, q + 1),
                                  [Label("%sResultQ%dText" % (name, q + 1), "Question %d" % (q + 1),
                                         ((-320, -20), (220, 44), ui.T, ui.T), size=24)] +
                                  [Label("%sResultQ%d%s" % (name, q + 1, "AB"[k]), "%s  %s" % ("AB"[k], o),
                                         ((-20, -24 - 52 * k), (360, 44), ui.T, ui.T), size=22)
                                   for k, o in enumerate(opts)] + row_marks,
                                  ((0, -110 - 130 * q), (900, 120), ui.T, ui.T)))
    next_b = Btn(name + "QuizNext", "Next", ((0, 30), (200, 60), ui.B, ui.B), size=26)
    q_panel = ui.group(name + "QuestionPanel", blocks + [next_b])
    score = Label(name + "Score", "0", ((120, 40), (140, 60), ui.B, ui.B), size=40)
    finish = Btn(name + "QuizFinish", "Finish", ((0, 110), (200, 60), ui.B, ui.B), size=26, color=GREEN_BTN)
    r_panel = ui.group(name + "ResultPanel", [Label(name + "ResultTitle", "Your answers", ((0, -40), (800, 50), ui.T, ui.T),
                                                    size=28)] + mark_rows +
                       [Label(name + "ScoreWords", "Score:", ((-40, 40), (160, 60), ui.B, ui.B), size=30), score, finish],
                       active=False)
    ticks_holder = ui.group(name + "Ticks", [], comps=[ns.comp("TicksHandler", Ticks=[R(t) for t in tick_objs])])
    back_panel = Panel(name + "QuizBack", [], color=[1, 1, 1, 0.95], where=ui.FULL)
    qz["children"] = [back_panel, q_panel, r_panel, ticks_holder]
    qz["components"] = [ns.comp("PollinationQuiz", questions=[{"QuestionBlock": R(b), "answerID": a}
                                                              for b, (_, _, a) in zip(blocks, POLL_QUESTIONS[name])]),
                        ns.comp("PollinationQuizUI", EndScreen=R(end_screen), QuestionPanel=R(q_panel),
                                ResultPanel=R(r_panel), resultText=R(score, "Text"),
                                ticksHandler=R(ticks_holder, NS + "TicksHandler"))]
    bind_each([next_b, finish], qz, NS + "PollinationQuizUI", ["NextClicked", "Finish"])
    poll_quizzes.append(qz)
sexual_panel = ui.group("SexualReporductionPanel", [], active=False)
pollination_ui = ui.group("PollinationUI", [button_panel, agent_title, end_screen] + poll_quizzes, active=False)
pollination_ui["components"].append(ns.comp(
    "Pollination", BirdAnimators=[R(a, "Animator") for a in agents], AnimationEndScreen=R(end_screen),
    ButtonPanel=R(button_panel), TitleTXT=R(agent_title), TopPanelChild=R(title_panel), LFTR=R(lftr),
    TopMenu=R(top_menu), Quizes=[R(q, NS + "PollinationQuizUI") for q in poll_quizzes], ButtonBG=[R(b) for b in agent_bgs],
    MainCamera=R(cam), CameraPosition=R(camera_position, "Transform"), CamTarget=R(target, "Transform"),
    screenTarget=R(screen_target, "Transform")))
poll = ns.on(pollination_ui, "Pollination")
for i, b in enumerate(agent_btns):
    bind(b, poll("AnimateBird", i))
bind_each([again_btn, quiz_btn], pollination_ui, NS + "Pollination", ["AnimateAgain", "StartQuiz"])

# Fertilisation: the picture and the question-block quiz.
FERT_QUESTIONS = [("Where does fertilisation take place?", ("In the ovule", "In the anther", "In the petal",
                                                            "In the root"), 1),
                  ("What grows down the style to the ovule?", ("A root hair", "The pollen tube", "A new leaf",
                                                               "The sepal"), 2),
                  ("What does the fertilised egg grow into?", ("A flower", "A pollen grain", "An embryo in the seed",
                                                               "A stigma"), 3)]
fq = ui.rect(O("FertQuiz", [], [], ui=True, active=False), (0, -20), (1000, 620), ui.C, ui.C)
f_blocks = [question("Fert", q, words, opts, fq, "QuizUI", -120, 76, 64)
            for q, (words, opts, _) in enumerate(FERT_QUESTIONS)]
f_prev = Btn("FertPrev", "Previous", ((-240, 30), (200, 60), ui.B, ui.B), size=26, locked=ui.LOCKED_GREY)
f_next = Btn("FertNext", "Next", ((0, 30), (200, 60), ui.B, ui.B), size=26)
f_submit = Btn("FertSubmit", "Submit", ((240, 30), (200, 60), ui.B, ui.B), size=26, color=GREEN_BTN, active=False)
f_qpanel = ui.group("FertQuestionPanel", f_blocks)
f_close = Btn("FertQuizClose", "Close", ((0, 40), (200, 60), ui.B, ui.B), size=26, color=GREEN_BTN)
f_rpanel = ui.group("FertResultPanel", [Label("FertResultText", "The right answers: A, B and C in turn: the ovule, the "
                                              "pollen tube, an embryo in the seed.", ((0, 0), (900, 160), ui.C, ui.C),
                                              size=28), f_close], active=False)
fq["children"] = [Panel("FertQuizBack", [], color=[1, 1, 1, 0.95], where=ui.FULL),
                  f_qpanel, f_rpanel, f_prev, f_next, f_submit]
fq["components"] = [ns.comp("QuizManager", questions=[{"QuestionBlock": R(b), "answerID": a}
                                                      for b, (_, _, a) in zip(f_blocks, FERT_QUESTIONS)]),
                    ns.comp("QuizUI", QuestionPanel=R(f_qpanel), ResultPanel=R(f_rpanel),
                            submitButton=R(f_submit, "Button"), nextButton=R(f_next, "Button"),
                            prevButton=R(f_prev, "Button"))]
bind(f_close, set_active(fq, False))
fert_quiz_btn = Btn("FertQuizButton", "Take the quiz", ((0, 40), (280, 60), ui.B, ui.B), size=26, color=GREEN_BTN)
bind(fert_quiz_btn, set_active(fq, True), ns.call(fq, "QuizUI", "Init"))
fertilization = ui.group("Fertilization", [
    Panel("FertPicturePanel", [ui.rect(O("FertPicture", [{"type": "Image", "sprite": FERTILISE}], ui=True), (0, 20),
                                       (380, 380), ui.C, ui.C),
                               Label("FertWords", "Pollen on the stigma grows a tube down to the ovule.",
                                     ((0, 20), (600, 50), ui.B, ui.B), size=24)],
          where=((0, 0), (660, 500), ui.C, ui.C)), fert_quiz_btn, fq], active=False)
# Under the picture and clear of the guidance card at the left: wider and higher, it lay over both.
fert_note = Panel("FertilizationNote", [Label("FertNoteText", "After fertilisation the ovule becomes the seed and the "
                                              "ovary becomes the fruit.", ((0, 0), (560, 100), ui.C, ui.C), size=26)],
                  active=False, where=((0, -312), (600, 110), ui.C, ui.C))

# Seed dispersal: the matching quiz of seeds and their ways of spreading.
WAYS = [("wind", "By wind", [0.65, 0.85, 1, 1], "Light seeds with hairs or wings float on the wind."),
        ("water", "By water", [0.45, 0.6, 1, 1], "Seeds with a light, waterproof husk float away."),
        ("animals", "By animals", [1, 0.75, 0.45, 1], "Hooked seeds catch in fur; fruits are eaten."),
        ("explosion", "By bursting", [1, 0.6, 0.75, 1], "Dry pods burst and fling their seeds.")]
way_btns = [Btn(key, caption, ((0, -k * 70), (260, 60), ui.T, ui.T), size=24, color=colour,
                ink=ui.INK)
            for k, (key, caption, colour, _) in enumerate(WAYS)]
way_texts = [ui.notice("WayText%d" % k, words, ((0, 0), (420, 90), ui.C, ui.C), active=False)
             for k, (_, _, _, words) in enumerate(WAYS)]
option_panel = ui.group("SeedOptionPanel", [ui.group("WayButtons", way_btns, ((-420, -200), (260, 290), ui.T, ui.T)),
                                            ui.group("WayTexts", way_texts, ((-420, -510), (420, 90), ui.T, ui.T))])
images = []
for i, ((name, way, _), pic) in enumerate(zip(SEEDS, seed_pics)):
    bg = ui.panel("Seed%dBG" % i, [], ui.WHITE, True, ((0, 0), (170, 210), ui.C, ui.C))
    main = ui.rect(O("Seed%dPicture" % i, [{"type": "Image", "sprite": pic}, {"type": "Button"}], ui=True), (0, 0),
                   (130, 130), ui.C, ui.C)
    words = Label("Seed%dName" % i, name, ((0, -90), (170, 40), ui.C, ui.C), size=22)
    hint_b = Btn("Seed%dHint" % i, "?", ((72, 100), (44, 44), ui.C, ui.C), size=24, color=ORANGE)
    check, cross = [ui.notice("Seed%d%s" % (i, kind), said, ((0, -135), (110, 36), ui.C, ui.C),
                              color=colour, active=False)
                    for kind, (said, colour) in zip(("Check", "Cross"), MARKS)]
    opt = ui.group("SeedOption%d" % i, [bg, main, words, hint_b, check, cross], ((-110 + 200 * i, -40), (190, 300), ui.C,
                                                                                  ui.C))
    opt["components"].append(ns.comp("ImageOptionUI", mainButton=R(main, "Button"), optionBG=R(bg, "Image"),
                                     hintButton=R(hint_b, "Button"), buttonName=R(words, "Text"), check=R(check),
                                     cross=R(cross)))
    images.append(opt)
grid = ui.group("SeedGrid", images, ((150, 0), (800, 320), ui.C, ui.C))
HOW = ("on the wind", "on water", "on animals", "when its pod bursts")
hint_texts = [ui.notice("SeedHint%d" % i, "Hint: it spreads %s." % HOW[i], ((0, 0), (520, 70), ui.C, ui.C), size=24,
                        active=False) for i in range(len(SEEDS))]
hint_panel = ui.group("SeedHintPanel", hint_texts, ((150, 230), (540, 80), ui.C, ui.C))
hint_panel["components"].append(ns.comp("HintShowUI", HintNames=[n for n, _, _ in SEEDS],
                                        hintTexts=[R(h) for h in hint_texts], HintTime=3, GridParent=R(grid, "Transform")))
seed_submit = Btn("SeedSubmit", "Submit", ((150, 30), (200, 60), ui.B, ui.B), size=26, color=GREEN_BTN, active=False)
seed_title = Label("SeedQuizTitle", "How does each seed travel? Pick a way, then its seeds.",
                   ((0, -130), (1000, 50), ui.T, ui.T), size=28)
seed_score = Label("SeedScore", "", ((0, 130), (400, 50), ui.B, ui.B), size=32, active=False)
top_label = Label("SeedTopLabel", "The right ways for each seed", ((0, -130), (1000, 50), ui.T,
                                                                   ui.T), size=28, active=False)

try_again = Btn("SeedTryAgain", "Try again", ((-300, 40), (220, 60), ui.B, ui.B), size=26)
show_right = Btn("SeedShowRight", "Right answers", ((0, 40), (260, 60), ui.B, ui.B), size=26)
seed_finish = Btn("SeedFinish", "Finish", ((300, 40), (220, 60), ui.B, ui.B), size=26, color=GREEN_BTN)
seed_result = ui.group("SeedResultPanel", [try_again, show_right, seed_finish], ((0, 0), (1000, 140), ui.B, ui.B),
                       active=False)
child_panel = ui.group("SeedChildPanel", [], ((0, 0), (10, 10), ui.C, ui.C), active=False)
seed_ui = ui.group("SeedDispersalUI", [seed_title, top_label, option_panel, grid, hint_panel, seed_submit, seed_score,
                                       seed_result, child_panel], active=False)
seed_ui["components"] += [
    ns.comp("SeedQuizManager", questions=[{"answerID": R(way_btns[[w for w, _, _, _ in WAYS].index(way)])}
                                          for _, way, _ in SEEDS]),
    ns.comp("SeedQuizUI", TitleTxt=R(seed_title), OptionPanel=R(option_panel), ResultPanel=R(seed_result),
            TopLabel=R(top_label), UIchildPanel=R(child_panel), LFTR=R(lftr), submitButton=R(seed_submit, "Button"),
            Questions=[R(b, "Button") for b in way_btns], Descriptions=[R(t) for t in way_texts],
            ScoreTXT=R(seed_score, "Text"))]
bind_each([try_again, show_right, seed_finish], seed_ui, NS + "SeedQuizUI",
          ["TryAgainClicked", "ShowCorrectAnswers", "Finish"])

# --- the guided tour ---------------------------------------------------------------------------------
camera_tour = tour.CameraTour(
    tour.camera_words("the bench",
                      last="Open a topic from the menu; the step buttons below take its steps."),
    "Find out how plants make new plants: from pieces of stem, spores and buds, and from flowers "
    "and seeds.", "strip", ((0, -190), ui.T), ((0, -120), (480, 60), ui.T, ui.T), 200,
    at=((-30, -30), (220, 56), ui.TR, ui.TR), caption="Guided tour", start=False, hint_width=860,
    objective_shown=False)
# The tour's own steps of the two bench topics (the student's clicks are not read in the tour).
cut_steps = [Btn("TourCutPot%d" % k, "Cut pot %d" % k, ((-700 + 150 * k, 0), (140, 52), ui.C, ui.C), size=22,
                 color=ORANGE) for k in range(1, 5)]
yeast_steps = [Btn("TourYeastStep%d" % k, "Yeast %d" % k, ((-20 + 120 * k, 0), (110, 52), ui.C, ui.C), size=22,
                   color=ORANGE) for k in range(1, 7)]
# Each topic's buttons on a white strip of their own that comes and goes with them: one strip under
# both showed empty in the topics without step buttons.
STRIP = [1, 1, 1, 0.8]
cut_strip = Panel("CutStepsStrip", [], STRIP, where=((-325, 0), (640, 70), ui.C, ui.C))
yeast_strip = Panel("YeastStepsStrip", [], STRIP, where=((400, 0), (770, 70), ui.C, ui.C))
tour_steps = ui.group("TourSteps", [cut_strip, yeast_strip] + cut_steps + yeast_steps, active=False,
                      where=((0, 130), (1560, 70), ui.B, ui.B))
canvas = ui.canvas("UICanvas", [title_panel, top_menu, veg_ui, frag_note, frag_card, spore_ui, lab_title, budding_btn, micro_view,
                                budding_ui, sexual_panel, pollination_ui, fertilization, fert_note, seed_ui, lftr, back,
                                reset, label_btn] + guidance + camera_tour.screen +
                   [tour_steps] + list(camera_tour.hints.values()))
tour_obj = O("InstructionDataScript")

# --- the frame -----------------------------------------------------------------------------------
frame = O("PlantsFrame")
instruction = ns.comp("Instruction_Script",
                      allBoxColliders=pot_colliders + [R(i, "BoxCollider") for i in clicked],
                      allOutlines=[R(p, "MeshOutline") for p in pots] +
                      [R(i, "MeshOutline") for i in clicked],


                      allButtons=[R(reset), R(label_btn)], yeastSlider=R(stage_slider, "Slider"))
frame["components"] = [ns.comp("BackButtonHandler"), ns.comp(
    "GameManager", BioLab1=R(bio_lab), gardenScene=R(garden), VegetativePropagationRoot=R(veg_root),
    FragmentationRoot=R(frag_root), FragmentationNote=R(frag_note), SpareFormationRoot=R(spore_ui),
    SpareFormationUI=R(spore_ui), BuddingRoot=R(budding_root), BuddingModel=R(budding_model),
    BuddingUIScreen=R(budding_ui), SexualReporductionPanel=R(sexual_panel), PollinationRoot=R(pollination_root),
    PollinationUI=R(pollination_ui), Fertilization=R(fertilization), FertilizationNote=R(fert_note),
    SeedDispersal=R(seed_root), SeedDispersalUI=R(seed_ui), asexual_child_btns=R(asexual_group),
    sexual_child_btns=R(sexual_group), parent_btns=R(parent_btns), slider=R(zoom, "Slider"), init_scroll_value=45,
    buddingBtn=R(budding_btn), labelBtn=R(label_btn), guidancetexts=[R(t) for t in guidance]), instruction]
# Each topic's screen elements go with its root: the tour's step buttons of the two bench topics (all
# shown at once, the yeast's stood under the sugarcane) and fragmentation's card.
frame["components"] += [ns.comp("ShownWith", follow=R(root), shown=[R(o) for o in shown])
                        for root, shown in ((veg_root, [cut_strip] + cut_steps), (budding_root, [yeast_strip] + yeast_steps),
                                            (frag_root, [frag_card]))]
gm = ns.on(frame, "GameManager")
for b, (_, _, m) in zip(asexual_btns + sexual_btns, ASEXUAL + SEXUAL):
    bind(b, gm(m))
bind_each([back, reset], frame, NS + "BackButtonHandler", ["BackButtonPressed", "ResetButtonPressed"])
bind(label_btn, call(veg_labels, None, "SetActive", True))
bind(model_btn, gm("BuddingModelScreen"))

veg_root["components"] = [ns.comp(
    "VegetativePropogation", macheteAnim=R(machete_holder, "Animator"), potColliders=pot_colliders,
    pots=[R(p) for p in pots], questionTxt=[R(t) for t in q_texts], growPlant=[R(s) for s in sprouts[:3]] + [R(temp_sprout)],
    questionPanel=R(veg_question), calender=R(calendar), endText=R(end_text), labels=R(veg_labels),
    tempCane=R(temp_cane), cutLines=[R(c) for c in cut_lines])]
budding_root["components"].append(ns.comp(
    "Budding", anim=R(budding_root, "Animator"),
    sceneItems=[R(i) for i in clicked], microscopicView=R(micro_view),
    labTitle=R(lab_title), waterRenderer=R(culture, "MeshRenderer"), benchZoom=25))
clock_box["components"].append(ns.comp("TimmerCoutDown", timerText=R(clock_text, "Text")))
bind(view_btn, ns.call(budding_root, "Budding", "ViewBtn"))
for k, b in enumerate(cut_steps, 1):
    bind(b, ns.call(veg_root, "VegetativePropogation", "IncrementInsNum", k))
for k, b in enumerate(yeast_steps, 1):
    bind(b, ns.call(budding_root, "Budding", "InsIncrement", k))

camera_tour.script(tour_obj, NS, slides=False,
                   before=[ns.call(frame, "Instruction_Script", "StartInstruction"),
                           set_active(tour_steps, True)])

scene = {"objects": [cam, views.sun(), target, poses_holder, camera_position, screen_target, bio_lab, garden, veg_root,
                     frag_root, budding_root, budding_model, pollination_root, seed_root, frame, cam_switch, canvas,
                     tour_obj, screens.event_system()]}
write_json(out_path(__file__, "ReproductionInPlants.json"), scene)
