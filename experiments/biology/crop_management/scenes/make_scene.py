#!/usr/bin/env python3
"""Writes CropManagement.json, the farm of module CropManagement: a field between a barn, a shed and
fences under the sky, where each card of the seven stages brings its own scene to life (the soil
worked with humus and water, the plough, hoe and cultivator, the seed drill and the sowing hand,
manure and fertilizer, the water wheel, sprinklers and drip lines, weeding by hand and by spray, the
sickle and the harvester); the stage panels with their cards, the stage bar, the previews, the
score board, the information panel that walks through the game, and the guidance. Laid out against
1920 x 1080. This file holds only the farm's data. The content build runs it.
"""
import math

from scenes import apparatus, camera, drawn_picture, farm, guidance, out_path, screens, ui, write_json
from scenes.animators import Toggle
from scenes.core import O, R, bind, bind_each, call, set_active
from scenes.curves import turn
from scenes.emitters import particles

NS = "CropManagement."
GM = NS + "GameManager"
TITLE = "Crop Management"
PLAN = ("Crop Management: grow a crop from bare soil to harvest. In each of the seven stages choose "
        "one way of working the field, watch it on the farm, then Proceed. Every choice scores the "
        "crop's health and the farm's productivity.")

# The field: x across (-6..6), z along (-10..14); machines start at its near end facing +z.
FIELD = (12, 24)
FIELD_AT = (0, 0, 2)
NEAR = FIELD_AT[2] - FIELD[1] / 2


def ids(objs):
    return [R(o) for o in objs]


# ---- the farm around the field -----------------------------------------------------------------------

surroundings = apparatus.group("Farm", (0, 0, 0), [
    farm.ground("Ground", size=(90, 90), centre=(0, 10)),
    farm.barn("Barn", (-15, 0, 6), turn=90),
    farm.shed("Shed", (14, 0, -4), turn=-90),
    farm.fence("FenceLeft", (-7.5, -11), (-7.5, 16)),
    farm.fence("FenceRight", (7.5, -11), (7.5, 16)),
    farm.fence("FenceFar", (-7.5, 16), (7.5, 16)),
    farm.heap("StrawHeap", (12, 0, 2), 1.0, 1.0, farm.STRAW, "straw-heap"),
] + [farm.acoustics.tree("Tree%d" % (i + 1), p, 6, 2.2) for i, p in
     enumerate(((-20, 0, 20), (-11, 0, 22), (10, 0, 24), (20, 0, 14), (-22, 0, -6)))])

# ---- the land as each stage leaves it (LandChanging) --------------------------------------------------

bare, _ = farm.field("BareLand", FIELD_AT, FIELD, rows=12, soil=farm.DRY_SOIL, ridges=False)
tilled, _ = farm.field("TilledLand", FIELD_AT, FIELD, rows=12, active=False)
sown, _ = farm.field("SownLand", FIELD_AT, FIELD, rows=12, crop=farm.seedling, every=1.0,
                     crop_kw={"height": 0.08}, active=False)
# The furrow the hands work along (x = 0.5) is left to their cards' own plants; the harvester
# takes the ripe crop itself.
HAND_ROW = 6
growing, _ = farm.field("GrowingCrop", FIELD_AT, FIELD, rows=12, crop=farm.wheat, every=1.0,
                        crop_kw={"height": 0.5, "ripe": False}, active=False, bare_rows=(HAND_ROW,))
ripe, _ = farm.field("RipeCrop", FIELD_AT, FIELD, rows=12, crop=farm.wheat, every=0.6, crop_kw={"height": 0.9},
                     active=False, bare_rows=(HAND_ROW,))
# The field the harvest leaves: each furrow cut to its stubble, the sheaves of the cut wheat along
# its near edge.
harvested, _ = farm.field("HarvestedField", FIELD_AT, FIELD, rows=12, active=False)
harvested["children"] += [
    apparatus.prop("HarvestedStubble%d" % (r + 1), "cube", (-FIELD[0] / 2 + FIELD[0] / 12 * (r + 0.5), 0.13, 0),
                   (0.3, 0.03, FIELD[1] - 0.4), farm.STRAW) for r in range(12)]


def sheaf(name, pos):
    """Cut wheat bound standing in a sheaf: its stalks leaning in to the band round their middle."""
    stalks = []
    for j in range(6):
        a = math.tau * j / 6
        stalk = farm.wheat("%sStalk%d" % (name, j + 1), (0.07 * math.cos(a), 0, 0.07 * math.sin(a)), 0.8)
        stalk["transform"]["rotation"] = [-10 * math.sin(a), 0, 10 * math.cos(a)]
        stalks.append(stalk)
    band = apparatus.prop(name + "Band", "cylinder", (0, 0.4, 0), (0.1, 0.02, 0.1), farm.WOOD)
    return apparatus.group(name, pos, stalks + [band])


harvested["children"] += [sheaf("Sheaf%d" % (k + 1), (-4.5 + 3 * k, 0.04, -FIELD[1] / 2 + 1.2)) for k in range(4)]
lands = [bare, tilled, sown, growing, ripe, harvested]


# ---- the card scenes (SceneInteractivity) -------------------------------------------------------------
# Each card's object: child 0 what stands, child 1 what the camera rides on, and below it the
# camera's anchor (child 1/0, or 1/0/0 on a machine whose child 0 is its mount).

def anchor(name, pos=(0, 0, 0)):
    return O(name + "CameraAnchor", pos=pos)


def mount(name, pos=(0, 2, 0)):
    """A machine's child 0: the holder of the camera's anchor."""
    return apparatus.group(name + "Mount", pos, [anchor(name)])


def still_card(name, setting, pos=(0, 0, 0), comps=(), more=()):
    """A card whose scene stands still: its setting, and the camera's anchor on a post of its own
    (then `more`, moving parts its component `comps` drives)."""
    return apparatus.group(name, (0, 0, 0), [apparatus.group(name + "Setting", (0, 0, 0), setting),
                                             apparatus.group(name + "Rig", pos, [anchor(name)])] + list(more),
                           active=False, comps=list(comps))


def moving_card(name, setting, rider, comp):
    """A card whose scene moves: its setting, and the machine or worker the camera rides on, driven by
    the card's component `comp`."""
    return apparatus.group(name, (0, 0, 0), [apparatus.group(name + "Setting", (0, 0, 0), setting), rider],
                           active=False, comps=[comp])


def strip(name, rows=4, width=4.0, x=0.0, soil=farm.SOIL, crop=None, crop_kw=None):
    """The worked soil left behind a machine: a furrowed strip one metre long that the machine
    stretches from its start to where it is."""
    bed, _ = farm.field(name, (x, 0.005, NEAR + 1), (width, 1.0), rows=rows, soil=soil, crop=crop, crop_kw=crop_kw)
    return bed


def soil_card(name, humus, water):
    kids = []
    for i in range(6):
        x = -4 + 1.6 * i
        if humus:
            kids.append(farm.heap("%sHumus%d" % (name, i + 1), (x, 0.04, NEAR + 3), 0.45, 0.3, (0.24, 0.16, 0.08, 1),
                                  "humus"))
        if water:
            kids.append(apparatus.prop("%sPuddle%d" % (name, i + 1), "cylinder", (x + 0.7, 0.045, NEAR + 4.5),
                                       (0.9, 0.004, 0.6), farm.WATER))
        if not humus and not water:
            kids.append(apparatus.prop("%sCrack%d" % (name, i + 1), "cube", (x, 0.042, NEAR + 3.5), (0.05, 0.004, 1.4),
                                       (0.45, 0.35, 0.25, 1), rot=(0, 25 * (1 if i % 2 else -1), 0)))
    worker = farm.farmer(name + "Farmer", (1.5, 0, NEAR + 2.5), turn=160, tool=farm.hoe(name + "Hoe", (0.3, 0, -0.25),
                                                                                        rot=(-20, 0, 0)))
    if water:
        kids.append(farm.sack(name + "WaterPot", (2.3, 0, NEAR + 2.2), (0.75, 0.45, 0.2, 1)))
    return still_card(name, kids + [worker], (0, 2, NEAR))


def tractor_card(name, implement, x=2.0):
    machine, parts = farm.tractor(name + "Tractor", (x, 0, NEAR + 1.5), implement=implement)
    machine["children"].insert(0, mount(name, (0, 2, 0)))
    bed = strip(name + "Worked", rows=4, width=1.8, x=x)
    comp = {"type": NS + ("SeedDrillTractor" if implement == "seed_drill" else "Tractor"),
            "TractorModel": R(machine), "TractorTire": ids(parts["wheels"]), "WorkedLand": R(bed)}
    if implement == "seed_drill":
        comp["Particles"] = R(parts["seeds"])
    return moving_card(name, [bed], machine, comp)


def hoe_card(name):
    worker = farm.farmer(name + "Farmer", (1.0, 0, NEAR + 1.2), turn=180,
                         tool=farm.hoe(name + "Hoe", (0.3, 0, -0.35), rot=(-25, 0, 0)))
    worker["children"].insert(0, mount(name, (0, 1.6, 0)))
    bed = strip(name + "Worked", rows=2, width=1.2, x=1.0)
    return moving_card(name, [bed], worker, {"type": NS + "ManualPloughHoe", "ManualModel": R(worker),
                                             "ForwardSpeed": 0.3, "WorkedLand": R(bed)})


def sowing_card(name):
    even = farm.seed_drop(name + "EvenSeeds", (0.35, 0.0, 0.3), width=0.5)
    broadcast = apparatus.group(name + "Broadcast", (0.2, 1.2, 0.3), [
        O(name + "BroadcastSeeds", [particles(farm.GRAIN, 0.03, 0.8, 1.5, 80, (45, 0.05), emitting=False,
                                              playOnAwake=True, loop=True, duration=1, gravityModifier=0.8)])])
    worker = farm.farmer(name + "Farmer", (1.0, 0, NEAR + 1.2), turn=180)
    worker["children"].insert(0, mount(name, (0, 1.6, 0)))
    worker["children"] += [even, broadcast, farm.sack(name + "SeedBag", (0.35, 0.6, 0.05), (0.85, 0.8, 0.6, 1))]
    bed = farm.field(name + "Rows", (1.0, 0.005, NEAR + 4), (1.2, 7), rows=2)[0]
    return moving_card(name, [bed], worker, {"type": NS + "SowSeedsHandManually", "HandModel": R(worker),
                                             "Particles1": R(even), "Particles2": R(broadcast)})


def manure_card(name):
    heaps = [farm.heap("%sHeap%d" % (name, i + 1), (-4 + 2 * (i % 5), 0.04, NEAR + 2 + 3 * (i // 5)), 0.5, 0.35)
             for i in range(10)]
    cart = apparatus.group(name + "Cart", (-3, 0, NEAR - 1.5), [
        apparatus.block(name + "CartBox", (0, 0.75, 0), (1.4, 0.5, 1.0), farm.WOOD),
        farm.heap(name + "CartLoad", (0, 1.0, 0), 0.6, 0.3),
        apparatus.rod(name + "CartAxle", (-0.85, 0.45, 0), (0.85, 0.45, 0), 0.04, farm.PIPE),
        apparatus.barrel(name + "CartWheelL", (-0.8, 0.45, 0), (0.9, 0.04, 0.9), farm.WOOD, rot=(0, 0, 90)),
        apparatus.barrel(name + "CartWheelR", (0.8, 0.45, 0), (0.9, 0.04, 0.9), farm.WOOD, rot=(0, 0, 90))])
    worker = farm.farmer(name + "Farmer", (-1.5, 0, NEAR + 1), turn=200, tool=farm.hoe(name + "Fork", (0.3, 0, -0.3),
                                                                                     rot=(-20, 0, 0)))
    return still_card(name, heaps + [cart, worker], (0, 2, NEAR))


def fertilizer_card(name):
    sacks = [farm.sack("%sSack%d" % (name, i + 1), (-1 + 0.5 * i, 0, NEAR - 0.8)) for i in range(3)]
    grains = [apparatus.prop("%sGranules%d" % (name, i + 1), "cube", (-4 + 2 * i, 0.045, NEAR + 3), (1.2, 0.006, 3.0),
                             (0.93, 0.93, 0.96, 1)) for i in range(5)]
    worker = farm.farmer(name + "Farmer", (1.0, 0, NEAR + 1.0), turn=180)
    return still_card(name, sacks + grains + [worker], (0, 2, NEAR))


def wheel_card(name):
    wheel, parts = farm.water_wheel(name + "WaterWheel", (-9.2, 0, NEAR + 6))
    comp = {"type": NS + "MoterRotateTraditional", "MoterModel": R(parts["wheel"]), "Particle": ids(parts["holders"])}
    flow = apparatus.prop(name + "Flow", "cube", (-6.0, 0.047, NEAR + 6), (0.6, 0.006, 1.0), farm.WATER)
    rows = [apparatus.prop("%sWetRow%d" % (name, i + 1), "cube", (-5.5 + i, 0.047, NEAR + 6), (0.35, 0.006, 8),
                           farm.WATER) for i in range(4)]
    bullock = apparatus.group(name + "Ox", (-11.2, 0, NEAR + 6), [
        apparatus.block(name + "OxBody", (0, 1.0, 0), (0.6, 0.7, 1.6), (0.82, 0.78, 0.7, 1)),
        apparatus.block(name + "OxHead", (0, 1.25, 0.95), (0.35, 0.35, 0.45), (0.82, 0.78, 0.7, 1))] + [
        apparatus.rod("%sOxLeg%d" % (name, i + 1), (sx * 0.22, 0.0, sz * 0.6), (sx * 0.22, 0.7, sz * 0.6), 0.06,
                      (0.7, 0.66, 0.6, 1)) for i, (sx, sz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)))])
    return still_card(name, [flow, bullock] + rows, (-8, 2, NEAR + 2), [comp], [wheel])


def sprinkler_card(name):
    spr, heads = farm.sprinklers(name + "Sprinklers", (0, 0, 0),
                                 heads=[(x, NEAR + z) for x in (-3, 3) for z in (4, 12, 20)])
    return still_card(name, [spr], (0, 3, NEAR), [{"type": NS + "NozelRotation", "Nozel": ids(heads)}])


def drip_card(name):
    lines = farm.drip_lines(name + "Lines", FIELD_AT, FIELD, rows=12)
    tank = apparatus.group(name + "Tank", (-7, 0, NEAR - 1), [
        apparatus.barrel(name + "TankBody", (0, 1.6, 0), (1.0, 0.5, 1.0), (0.2, 0.25, 0.3, 1)),
        apparatus.rod(name + "TankLeg", (0, 0, 0), (0, 1.1, 0), 0.08, farm.PIPE),
        apparatus.rod(name + "TankPipe", (0, 1.1, 0), (0, 0.09, 0), 0.04, farm.PIPE),
        apparatus.rod(name + "TankFeed", (0, 0.09, 0), (1.0, 0.09, 0.9), 0.04, farm.PIPE)])
    return still_card(name, [lines, tank], (0, 2, NEAR))


def weed_row(name, x, weeds):
    """A row of young wheat with weeds among it; a weed falls ("Fall") when the tool touches it."""
    plants, falls = [], []
    for k in range(14):
        z = NEAR + 1.0 + 0.45 * k
        if k % 2 == 1:
            anim = Toggle(name + "Fall", "Fall", "Fallen", curves=[turn("", (0, (0, 0, 0)), (0.4, (0, 0, 85)))],
                          back=[turn("", (0, (0, 0, 85)), (0.4, (0, 0, 0)))])
            w = farm.weed("%sWeed%d" % (name, k + 1), (x + 0.12, 0.045, z),
                          comps=[anim, {"type": "BoxCollider", "size": [0.2, 0.2, 0.2], "center": [0, 0.1, 0]}]) \
                if weeds else farm.wheat("%sWheat%d" % (name, k + 1), (x, 0.045, z), 0.8, comps=[anim])
            falls.append(w)
            plants.append(w)
        if weeds:
            plants.append(farm.wheat("%sCrop%d" % (name, k + 1), (x - 0.15, 0.045, z), 0.45, ripe=False))
    return plants, falls


def hand_card(name, weeding):
    x = 0.5
    plants, falls = weed_row(name, x, weeding)
    tool = farm.hoe(name + "Khurpi", (0.25, 0, -0.35), rot=(-35, 0, 0), length=0.6) if weeding else \
        farm.sickle(name + "Sickle", (0.3, 0.75, -0.3), rot=(0, 0, -70))
    blade = tool["children"][1]
    blade["components"] += [{"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": True},
                            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                            {"type": NS + "RemoveWeedsCutter"}]
    worker = farm.farmer(name + "Farmer", (x + 0.6, 0, NEAR + 0.6), turn=-90, tool=tool)
    # The worker moves along his left: turned a quarter, his left is the row (+z).
    worker["transform"]["rotation"] = [0, 90, 0]
    worker["children"][0]["transform"]["rotation"] = [0, 0, 0]
    worker["children"].insert(0, mount(name, (0, 1.6, 0)))
    comp = {"type": NS + ("HandWeeding" if weeding else "HandCutting"), "HandModel": R(worker),
            "GrassAnimator": [R(p, "Animator") for p in falls]}
    return moving_card(name, plants, worker, comp)


def weedicide_card(name):
    tank = apparatus.block(name + "SprayTank", (0, 1.25, 0.2), (0.4, 0.55, 0.22), (0.85, 0.2, 0.2, 1))
    lance = apparatus.rod(name + "Lance", (0.3, 1.0, -0.1), (0.45, 0.5, -0.9), 0.015, farm.STEEL)
    mist = O(name + "Mist", [particles((0.85, 0.95, 0.85, 0.7), 0.08, 0.8, 0.8, 50, (25, 0.03), playOnAwake=True,
                                       loop=True, duration=1, gravityModifier=0.3)], pos=(0.45, 0.5, -0.9),
             rot=(-30, 0, 0))

    worker = farm.farmer(name + "Farmer", (1.0, 0, NEAR + 1.5), turn=180)
    worker["children"] += [tank, lance, mist]
    crop = [farm.wheat("%sCrop%d" % (name, k + 1), (1.2 + 0.3 * (k % 2), 0.045, NEAR + 2.5 + 0.5 * k), 0.45,
                       ripe=False) for k in range(10)]
    return still_card(name, crop + [worker], (0, 2, NEAR))


def harvester_card(name):
    reel_comps = [{"type": "BoxCollider", "size": [3.4, 0.9, 0.9], "isTrigger": True},
                  {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                  {"type": NS + "HarvesterMachineRoller"}]
    machine, parts = farm.harvester(name + "Combine", (2.0, 0, NEAR - 2.5), reel_comps=reel_comps)
    machine["children"].insert(0, mount(name, (0, 3, 0)))
    # The wheat it cuts is the ripe field's own (the land the weeding stage leaves).
    stubble = [apparatus.prop("%sStubble%d" % (name, r + 1), "cube", (1.5 + r, 0.05, NEAR + 12), (0.15, 0.02, 23.5),
                              farm.STRAW) for r in range(3)]
    comp = {"type": NS + "Tractor", "TractorModel": R(machine), "TractorTire": ids(parts["wheels"])}
    return moving_card(name, stubble, machine, comp)


cards = [
    soil_card("WaterHumus", True, True), soil_card("HumusOnly", True, False), soil_card("NoHumusNoWater", False, False),
    tractor_card("Plough", "plough"), hoe_card("HoeWork"), tractor_card("Cultivator", "cultivator"),
    tractor_card("SeedDrill", "seed_drill"), sowing_card("HandSowing"),
    manure_card("Manure"), fertilizer_card("Fertilizer"),
    wheel_card("TraditionalIrrigation"), sprinkler_card("Sprinklers"), drip_card("Drip"),
    hand_card("HandWeeding", True), weedicide_card("Weedicide"),
    hand_card("SickleHarvest", False), harvester_card("Harvester"),
]

# ---- camera poses (CameraTransform): world places, each looking at its card ---------------------------

POSES = [  # (name, position, rotation in degrees)
    ("SoilPose", (0, 4.5, NEAR - 6), (30, 0, 0)),
    ("TillingPose", (7, 4.5, NEAR - 4), (28, -40, 0)),
    ("SowingPose", (7, 4.5, NEAR - 4), (28, -40, 0)),
    ("WheelPose", (-3, 4.0, NEAR - 1), (25, -50, 0)),
    ("SprinklerPose", (0, 7, NEAR - 8), (25, 0, 0)),
    ("DripPose", (-4, 3.5, NEAR - 3), (30, 25, 0)),
    ("Overview", (0, 11, NEAR - 15), (27, 0, 0)),
    ("HandSowingPose", (4.0, 2.4, NEAR - 1.2), (22, -55, 0)),
    ("HandWeedingPose", (3.5, 2.2, NEAR - 0.5), (25, -60, 0)),
    ("HarvesterPose", (9, 6, NEAR - 9), (28, -35, 0)),
    ("SicklePose", (3.5, 2.2, NEAR - 0.5), (25, -60, 0)),
]
poses = [O(n, pos=p, rot=r) for n, p, r in POSES]
pose_holder = O("CameraPoses", [], poses)

view = O("View", [{"type": NS + "ViewPort"}])
cam = camera.main(pos=POSES[6][1], rot=POSES[6][2], fov=70, background=farm.sky_camera_background(),
                  comps=[{"type": "AudioListener"}])

# ---- the screen ---------------------------------------------------------------------------------------

STAGES = [  # (bar caption, the question, cards (button name, caption))
    ("Soil", "How will you prepare the soil?",
     [("AddWaterHumus", "Add Water + Humus"), ("AddHumusOnly", "Add only Humus and no Water"),
      ("NoHumusNoWater", "No Humus + No Water")]),
    ("Tilling", "How will you till the land?", [("PloughCard", "Plough"), ("HoeCard", "Hoe"),
                                                 ("CultivatorCard", "Cultivator")]),
    ("Sowing", "How will you sow the seeds?", [("SeedDrillCard", "Seed drill"), ("ManuallyCard", "Manually")]),
    ("Manuring", "What will you feed the soil?", [("ManureCard", "Manure"), ("FertilizerCard", "Fertilizer")]),
    ("Irrigation", "How will you water the crop?", [("TraditionalCard", "Traditional"),
                                                     ("SprinklersCard", "Sprinklers"), ("DripCard", "Drip")]),
    ("Weeding", "How will you remove the weeds?", [("HandWeedingCard", "Traditional "),
                                                    ("WeedicideCard", "Weedicide")]),
    ("Harvest", "How will you harvest the crop?", [("SickleCard", "Sickle"), ("HarvesterCard", "Harvester")]),
]
CARD_BLUE = [58 / 255, 66 / 255, 82 / 255, 1]  # the game's unselected card, under light captions
CARD_CHOSEN = [0, 112 / 255, 150 / 255, 1]  # the game's chosen card
PANEL_BG = [0.1, 0.15, 0.22, 0.88]
WHITE = ui.WHITE
GO = [0.7, 0.29, 0.0, 1]  # the buttons that go on: white on it reads at 5:1
LIGHT = [222 / 255, 228 / 255, 236 / 255, 1]

card_buttons = {}  # card button index -> object


def card_button(name, caption, y, locked=None):
    return ui.button_at(name, caption.strip(), ((30, y), (460, 64), ui.TL, ui.TL), color=CARD_BLUE,
                        size=26, locked=locked, ink=LIGHT)


proceeds = []
stage_panels = []
equidistant = None  # the sowing stage's spacing slider
index = 0
for k, (bar, question, stage_cards) in enumerate(STAGES):
    kids = [ui.text_at("Question", question, ((30, -20), (460, 80), ui.TL, ui.TL), size=28, color=WHITE)]
    y = -110
    for name, caption in stage_cards:
        b = card_button(name, caption, y)
        card_buttons[index] = b
        index += 1
        kids.append(b)
        y -= 80
    if k == 2:
        random_button = card_button("RandomButton", "Random", y, locked=ui.LOCKED_GREY)
        card_buttons[8] = random_button
        index = 9
        kids.append(random_button)
        y -= 80
        equidistant = ui.rect(ui.slider("Equidistant", 0, 30, 0, calls=[]), (0, 10), (400, 26), ui.B, ui.B)
        slider_frame = ui.panel("SliderFrame", [
            ui.text_at("SliderLabel", "Equidistant: slide the spacing", ((0, -8), (440, 40), ui.T, ui.T),
                       color=LIGHT), equidistant], color=CARD_BLUE, where=((30, y), (460, 100), ui.TL, ui.TL))
        kids.append(slider_frame)
        y -= 120
    proceed = ui.button_at("Proceed%d" % (k + 1), "Proceed", ((30, y - 10), (220, 64), ui.TL, ui.TL),
                           color=GO, size=26, active=False)
    proceeds.append(proceed)
    kids.append(proceed)
    stage_panels.append(ui.panel("Stage%dPanel" % (k + 1), kids, PANEL_BG,
                                 active=False, where=((20, -140), (520, -y + 100), ui.TL, ui.TL)))

start_button = ui.button_at("StartButton", "Start", ((-120, 40), (220, 70), ui.B, ui.B), color=GO, size=28)
info_button = ui.button_at("InformationButton", "Show me how", ((120, 40), (220, 70), ui.B, ui.B), color=ui.BLUE,
                           size=26)
info_image = ui.rect(O("InfoGlow", [{"type": "Image", "color": [1, 1, 1, 0.0]}], ui=True), (0, 0), (10, 10))
opening = ui.panel("OpeningPanel", [
    ui.text_at("OpeningTitle", TITLE, ((0, -30), (900, 70), ui.T, ui.T), size=44, color=WHITE),
    ui.text_at("OpeningText", "Take a field from bare soil to harvest: prepare the soil, till it, sow, manure, "
               "irrigate, weed and harvest. Choose a way in each stage, watch it on the farm, then Proceed. "
               "Each choice scores the crop's health and the farm's productivity, each out of 5.",
               ((0, -110), (860, 200), ui.T, ui.T), size=28, color=WHITE),
    start_button, info_button, info_image], PANEL_BG, where=((0, 0), (960, 460), ui.C, ui.C))

board_button = ui.button_at("ScoreBoardButton", "Show score board", ((0, 0), (270, 64), ui.B, ui.B),
                            color=ui.BLUE, size=26)
play_again = ui.button_at("PlayAgainButton", "Play again", ((0, 0), (210, 64), ui.B, ui.B), color=GO, size=26)
closing = farm.closing_strip("Your crop is harvested!", "See how healthy your crop grew and how productive your farm "
                             "was.", [board_button, play_again], PANEL_BG, WHITE)
panels = [opening] + stage_panels + [closing]

# The stage bar along the top, right of the app's Back; the previews along the bottom.
stage_cards = []
previews = []
for k, (bar, _, _) in enumerate(STAGES):
    stage_cards.append(ui.notice("StageCard%d" % (k + 1), bar, ((330 + 200 * k, -25), (190, 56), ui.TL, ui.TL), (0, 0),
                                 24, CARD_BLUE, LIGHT, text_name="StageName"))
    previews.append(ui.panel("Preview%d" % (k + 1), [ui.group("PreviewHolder", [
        ui.text_at("PreviewText", "", ((0, 0), (-12, -8), (0, 0), ui.C, (1, 1)), size=22, color=WHITE)])],
        PANEL_BG, active=False, where=((20 + 270 * k, 20), (260, 70), ui.BL, ui.BL)))
TOTALS = [("Health", -10), ("Productivity", -60)]  # each total's line on the bar's panel
health, productivity = [ui.text_at(n, "0", ((-20, y), (110, 44), ui.TR, ui.TR), size=30, color=WHITE)
                        for n, y in TOTALS]
totals_box = ui.panel("Totals", [
    ui.text_at(n + "Label", n, ((20, y), (200, 44), ui.TL, ui.TL), size=28, color=WHITE, align="MiddleLeft")
    for n, y in TOTALS] + [health, productivity], PANEL_BG, where=((-20, -95), (340, 114), ui.TR, ui.TR))
score_glow = ui.panel("ScoreHighLight", [], [1, 0.8, 0.2, 0.9], active=False,
                      where=((-16, -91), (348, 6), ui.TR, ui.TR))
top_bottom = ui.group("CommonTopBottomDetails", stage_cards + previews + [totals_box, score_glow])

# The score board: its rows (child 0/0) and the totals (child 0/1: productivity, health), in its
# columns (name, middle, width).
COLUMNS = [("Choice", -300, 300), ("Productivity", 120, 200), ("Health", 320, 200)]
rows = ui.rect(O("Rows", [{"type": "VerticalLayoutGroup", "spacing": 6, "childAlignment": "UpperCenter",
                          "childForceExpandHeight": False, "childControlHeight": False}], ui=True),
               (0, -130), (860, 560), ui.T, ui.T)
totals = ui.group("TotalsRow", [ui.text_at(n + "Total", "0/40", ((x, 0), (w, 50), ui.C, ui.C), size=30, color=WHITE)
                                for n, x, w in COLUMNS[1:]], ((0, 70), (860, 60), ui.B, ui.B))
board = ui.group("Board", [rows, totals])
close_board = ui.button_at("CloseBoard", "Close", ((-20, -20), (160, 60), ui.TR, ui.TR), color=ui.RESET_RED, size=26)
# The board stands left of the middle: the walk-through's card at the bottom right stays up beside it.
score_panel = ui.panel("ScorePanel", [
    board,
    ui.text_at("BoardTitle", "Score board", ((0, -20), (500, 56), ui.T, ui.T), size=36, color=WHITE),
    ui.text_at("TotalLabel", "Total", ((-370, 70), (300, 60), ui.B, ui.B), size=30, color=WHITE),
    *[ui.text_at(n + "Head", n, ((x, -80), (w, 44), ui.T, ui.T), size=26, color=LIGHT) for n, x, w in COLUMNS],
    close_board], [0.08, 0.12, 0.18, 1], active=False, where=((-170, -20), (1000, 860), ui.C, ui.C))
row_template = ui.rect(O("ScoreRow", [], [
    ui.text_at("Row" + n, "", ((x, 0), (w, 46), ui.C, ui.C), size=26, color=WHITE) for n, x, w in COLUMNS],
    active=False, ui=True), (0, 0), (860, 50), ui.T, ui.T)

# The information panel: cards that walk through the game and press its buttons as they go.
INFO = [
    "This walk shows one way through the game. Press Next to go on.",
    "Each stage offers ways of working the field; the farm shows the one you choose.",
    "The farm opens on the first stage: preparing the soil.",
    "A card in each stage shows its work on the farm; Proceed scores it.",
    "Soil: water and humus together make the soil rich and moist.",
    "Proceed scores the choice: health and productivity, each out of 5.",
    "Tilling: the cultivator loosens the soil evenly.",
    "Proceed to sowing.",
    "Sowing by hand throws the seeds along the row.",
    "The seed drill drops the seeds in rows at a spacing.",
    "The slider sets the spacing between the seeds.",
    "Proceed to manuring.",
    "Manure feeds the soil and keeps it healthy.",
    "Proceed to irrigation.",
    "Drip irrigation gives each plant water at its root.",
    "Proceed to weeding.",
    "Weedicide clears the weeds across the field.",
    "Proceed to harvest.",
    "The harvester cuts the ripe wheat as it drives.",
    "Proceed to see the harvest in.",
    "The crop is in. The score board adds up every choice.",
    "The score board lists each choice and its scores.",
    "The board closes; the totals stay on the bar.",
    "Now play the game yourself: Close starts it afresh.",
]
info_cards = [ui.panel("Info%d" % (k + 1), [
    ui.text_at("InfoText", said, ((0, -20), (520, 150), ui.T, ui.T), size=26, color=ui.INK),
    ui.button_at("InfoNext", "Next", ((-20, 20), (160, 60), ui.BR, ui.BR), color=ui.BLUE, size=26,
                 active=k + 1 < len(INFO)),
    ui.button_at("InfoClose", "Close", ((20, 20), (160, 60), ui.BL, ui.BL), color=ui.RESET_RED, size=26)],
    ui.YELLOW, active=False, where=((-20, 200), (580, 270), ui.BR, ui.BR)) for k, said in enumerate(INFO)]
information = ui.group("InformationPanel", info_cards, active=False)

# The pause button wears its face, as the farm's pause shows it: two bars while the farm works, a
# play arrow while it stands (a caption "Pause" would still read so with the farm paused).
PAUSE_FACE, PLAY_FACE = "sprites/Farm/Pause.png", "sprites/Farm/Play.png"
WHITE_RGB = tuple(ui.WHITE[:3])
drawn_picture(PAUSE_FACE, 160, 60, [("rect", 0.3, 0.18, 0.44, 0.82, 0.02, WHITE_RGB),
                                    ("rect", 0.56, 0.18, 0.7, 0.82, 0.02, WHITE_RGB)], background=ui.BLUE[:3])
drawn_picture(PLAY_FACE, 160, 60, [("poly", [(0.34, 0.16), (0.34, 0.84), (0.8, 0.5)], WHITE_RGB)],
              background=ui.BLUE[:3])
pause = ui.button_at("PauseButton", "Pause", ((-20, 120), (160, 60), ui.BR, ui.BR), color=ui.WHITE, size=26)
pause["components"][0]["sprite"] = {"asset": PAUSE_FACE}
pause["children"] = []
touch_hint = ui.notice("TouchControls", "Drag a finger to look round; pinch to zoom.", ((0, 200), (640, 90), ui.B, ui.B),
                       size=26, color=ui.YELLOW, active=False, text_name="TouchText")

screen = ui.canvas("Canvas", [top_bottom] + panels + [row_template, score_panel, information, pause, touch_hint])
# The walk-through locks the game's buttons it presses: locked, their captions still read.
ui.legible_tints(screen)

# ---- the game and its bindings ------------------------------------------------------------------------

ordered_buttons = [card_buttons[i] for i in sorted(card_buttons)]
farm_sound = farm.farmyard_sound()
manager = O("GameManager", [{
    "type": GM,
    "ScenePanel": ids(panels), "BottomPreviewPanel": ids(previews), "CardCurrentPanel": ids(stage_cards),
    "card_ho": farm.stage_bar_looks(stage_cards, CARD_BLUE),
    **dict(zip(("btn_02", "btn_02_ho"), farm.choice_looks([random_button, slider_frame], CARD_BLUE, CARD_CHOSEN))),
    "ProceedObj": ids(proceeds), "SceneInteractivity": ids(cards), "LandChanging": ids(lands),
    "ClickInfoDetails": [R(b, "Button") for b in ordered_buttons], "CameraTransform": [R(p, "Transform") for p in poses],
    "TopBottomPanel": R(top_bottom), "InformationPanel": R(information),
    "Health": R(health, "Text"), "Productivity": R(productivity, "Text"),
    "ScorePanel": R(score_panel), "ScoreHighLight": R(score_glow), "Equidistant": R(equidistant, "Slider"),
    "InformationChild": ids(info_cards), "TextScorePanelPrefab": R(row_template),
    "mobileControlMessage": R(touch_hint), "EnvironmentAudio": R(farm_sound, "AudioSource"),
}, {"type": NS + "PlayPause", "BtnPlayPaues": R(pause, "Button"),
                                    "play_btn": {"asset": PLAY_FACE}, "pause_btn": {"asset": PAUSE_FACE}}])

# A proceed starts the next stage's work, so it runs a paused farm again (its pause button then reads
# as running).
for p in [start_button] + proceeds:
    bind(p, call(manager, GM, "ProceedButton"), call(manager, NS + "PlayPause", "Resume"))
bind(info_button, call(manager, GM, "InformationButton", R(info_image, "Image")))
# The board opens over the closing strip, whose words and Play again would peek out beside it: the
# strip steps aside while the board shows and comes back when it closes.
bind(board_button, call(manager, GM, "OpenClickHearButton"), set_active(closing, False))
bind(close_board, call(manager, GM, "CloseClickHearButton"), set_active(closing, True))
bind(play_again, call(manager, GM, "PlayAgain", R(play_again, "Button")))
bind(pause, call(manager, NS + "PlayPause", "ClickPlayPause"))
equidistant["components"][0]["onValueChanged"] = [call(manager, GM, "SliderOfEquidistant")]
for c in info_cards:
    bind_each(c["children"][1:3], manager, GM, ["InstructionNextButton", "closeInformationButton"])

# The buttons the walk-through presses, in its order (entry 7 is the slider it sets to 10).
by_caption = {b["children"][0]["components"][0]["text"]: b for b in ordered_buttons}
walk = [start_button, by_caption["Add Water + Humus"], proceeds[0], by_caption["Cultivator"], proceeds[1],
        by_caption["Manually"], by_caption["Seed drill"], equidistant, proceeds[2], by_caption["Manure"], proceeds[3],
        by_caption["Drip"], proceeds[4], by_caption["Weedicide"], proceeds[5], by_caption["Harvester"], proceeds[6],
        board_button, close_board]
manager["components"][0]["AllButton"] = ids(walk)

# Steps the game reports (OpenedFarm, PlayedStage, ScoreBoard, the last also by a harvest's jump),
# with hints between them that go on by themselves.
STEPS = [guidance.step("OpenedFarm", "Press Start to walk out to the field."),
         # Both timed hints are the first stage's: a proceed within their seconds takes them down.
         guidance.step("ChooseCard", "Choose a card in the stage's panel: the farm shows it at work.",
                       autoGoToNextAfterSecs=6),
         guidance.step("ProceedHint", "Press Proceed to score your choice and go on.", autoGoToNextAfterSecs=6),
         guidance.step("PlayedStage", "Go on stage by stage: choose a card, watch it, then Proceed."),
         guidance.step("Harvest", "Go on through the stages to the harvest."),
         guidance.step("ScoreBoard", "Open the score board to see how your crop did.")]
# The game plan lies wholly over the opening panel: inside it, the panel's frame and its words
# showed round and through the plan.
help_canvas = guidance.windows(PLAN, hint_rect=((-20, -230), (460, 110), ui.TR, ui.TR),
                               tabs=[guidance.tab(TITLE, STEPS)], plan_rect=((0, 0), (980, 480)))

scene = {"objects": [cam, farm.sun(), surroundings, O("Land", [], lands), O("Cards", [], cards), pose_holder, view,
                     manager, farm_sound, screen, help_canvas, screens.event_system()]}
write_json(out_path(__file__, "CropManagement.json"), scene)
