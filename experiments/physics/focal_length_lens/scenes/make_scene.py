#!/usr/bin/env python3
"""Writes FocalLengthLens.json, the lens bench of module focalLengthLens: a table with an optical
bench and its metre scale, the convex lens on its holder, a white screen on a stand, a bottle as
the distant object, the object and image needles on their stands, and the devices the lens comes
out of (camera, telescope, magnifying glass; study glasses on the concave tab). On screen: the
tabs, the rough focal-length entry, the six-row reading table, the needle view with the eye
slider, and the u-v and 1/u-1/v graphs, laid out against 1920 x 1080.

Bench coordinates: 1 unit = 1 m along x; the lens stands at x = -0.3 for the rough focal length
and at x = 0 for the readings. The content build runs it.
"""
import math

from scenes import apparatus, geometry, insets, labels, out_path, tour, ui, write_json
from scenes import camera as cams
from scenes.animators import Anim, St, When
from scenes.core import O, R, call
from scenes.curves import move
from scenes.namespace import Namespace

P = "focalLengthLens."
own = Namespace(P)
ROWS = 6
GLASS, WHITE, DARK, METAL = [0.62, 0.85, 0.98, 1], [0.97, 0.97, 0.95, 1], [0.15, 0.15, 0.18, 1], apparatus.METAL
BOTTLE, NEEDLE = [0.15, 0.55, 0.3, 1], [0.85, 0.2, 0.15, 1]
# A button that cannot be used yet is drawn darker, its caption still readable.
DISABLED = [0.45, 0.45, 0.5, 1]
DARK_RED = [0.7, 0.15, 0.1, 1]
ROUGH_LENS_X, LENS_X, BENCH_Y = -0.3, 0.0, 0.05


box = apparatus.box_collider


def stand(name, x, kids, comps=(), active=True, tag=None, rod=(0.1, 0.07), pos=None, parts=None):
    """A bench saddle with a rod (its middle's height and half length): what every bench piece stands
    on, at `x` on the bench (or at `pos`); its saddle and rod named after `parts` (or it)."""
    return apparatus.saddle_stand(name, pos or (x, BENCH_Y, 0), kids, (0.06, 0.03, 0.1), (0.012,) + rod, comps,
                                  active, parts, tag=tag)


# The bench: a rail on the table with its metre scale (a tick every 5 cm, longer every 10 cm).
marks = [labels.text3d("Mark%d" % i, str(20 * i), (-0.7 + 0.2 * i, 0.052, -0.115), 0.014, font=48, rot=(90, 0, 0))
         for i in range(8)]
bench = apparatus.optical_bench(((0, 0.025, 0), (1.5, 0.04, 0.09)), ((0, 0.048, -0.1), (1.46, 0.003, 0.1)),
                                [-0.7 + 0.05 * i for i in range(29)], (0.05, -0.075), (0.003, 0.002, 0.03),
                                (0.016, 0.008), marks)
table = apparatus.table(top=0, size=(2.4, 0.06, 1.0))

# The lens on its holder: out of sight in its device until a device is chosen. It is the device's
# lens, so about as wide as the camera's and the glass's (6 and 10 cm): at 13 cm it came out of the
# camera twice the size of the camera's own lens.
lens = stand("ConvexLens", -0.62, [
    apparatus.prop("LensGlass", "sphere", (0, 0.2, 0), (0.008, 0.075, 0.075), GLASS),
    apparatus.prop("LensRim", "cylinder", (0, 0.2, 0), (0.079, 0.004, 0.079), METAL, rot=(0, 0, 90))],
    comps=[box((0.08, 0.3, 0.16), (0, 0.15, 0))], active=False)
lens_reset = O("LensResetPos", pos=(-0.62, BENCH_Y, 0))
lens_set = O("LensSetPos", pos=(ROUGH_LENS_X, BENCH_Y, 0))
lens_stand = O("LensStandPos", pos=(LENS_X, BENCH_Y, 0))

# The rough focal length: the screen, and the bottle that is sent far away.
sharp = apparatus.group("Sharp", (0, 0, 0), [
    apparatus.prop("ImageBody", "cube", (-0.004, -0.015, 0), (0.002, 0.06, 0.035), BOTTLE),
    apparatus.prop("ImageNeck", "cube", (-0.004, -0.055, 0), (0.002, 0.025, 0.012), BOTTLE)])
blurred = apparatus.prop("Blurred", "sphere", (-0.004, -0.02, 0), (0.002, 0.06, 0.06), [0.6, 0.75, 0.62, 0.5],
                         active=False)
image = apparatus.group("BottleImage", (0, 0.2, 0), [sharp, blurred])
# The insets draw into the panel at the top right (its rectangle in the 1920 x 1080 layout: the
# panel's top right corner 20 px in and 120 px down, 420 x 290, the middle 40 px under its top): the
# screen close up, then the needle view.
INSET_RECT = [1480 / 1920, (1080 - 120 - 40 - 190) / 1080, 420 / 1920, 190 / 1080]
INSET_BACK = [0.74, 0.79, 0.86, 1]  # behind what the insets show


def inset(name, fov, pos, rot):
    return insets.camera(name, INSET_RECT, pos, rot, INSET_BACK, fieldOfView=fov, nearClipPlane=0.02)


# The screen close up, from beside the lens's side of it: the inset camera rides on the screen's stand.
screen_cam = inset("ScreenCamera", 46, (-0.18, 0.2, -0.15), (0, 50, 0))
screen = stand("Screen", 0.25, [apparatus.prop("Board", "cube", (0, 0.2, 0), (0.006, 0.18, 0.22), WHITE), image,
                                screen_cam], comps=[box((0.06, 0.32, 0.24), (0, 0.16, 0))], tag="Clickable")
bottle = apparatus.group("Bottle", (-0.7, 0.0, 0.25), [
    apparatus.prop("BottleBody", "cylinder", (0, 0.09, 0), (0.06, 0.09, 0.06), BOTTLE),
    apparatus.prop("BottleNeck", "cylinder", (0, 0.2, 0), (0.022, 0.03, 0.022), BOTTLE)])
infinity = O("InfinityPos", pos=(-9, 0.0, 4))
rough = O("RoughFocalSetup", [], [screen, bottle], active=False)

# The readings: the object needle and the image needle, each on its short stand. The lens's axis is
# 20 cm over the stands' feet; the object needle's tip stands 3 cm above it. The image needle's tip is
# set to the height of the image's tip, which hangs below the axis as far as the lens enlarges it.
AXIS_Y, OBJECT_TIP, NEEDLE_HALF = BENCH_Y + 0.2, 0.03, 0.08
# Once the rough focal length is accepted the bench is built stand by stand: the lens stand, the
# object needle's and the image needle's wait on the table in front of the bench, and a click carries
# each onto the bench (the bench's animator). Where each waits and where it lands:
WAIT_Z = -0.28
LENS_STAND_WAIT, LENS_STAND_SET = (-0.12, 0, WAIT_Z), (LENS_X, BENCH_Y, 0)
OBJECT_WAIT, OBJECT_SET = (-0.4, 0, WAIT_Z), (LENS_X - 0.25, BENCH_Y, 0)
# The image needle's stand waits right of the lens stand's place, left of where the reading tables
# come down: at 0.2 it waited behind them when its turn came.
IMAGE_WAIT, IMAGE_SET = (0.08, 0, WAIT_Z), (LENS_X + 0.1, BENCH_Y, 0)
# A stand lights up while it stands where it belongs (its trigger in the place's, within 3 mm).
STAND_LIT = [0.95, 0.75, 0.15, 1]


def needle_stand(name, prefix, at, tip):
    o = stand(name, 0, [apparatus.prop(prefix + "Needle", "cylinder", (0, tip - BENCH_Y - NEEDLE_HALF, 0),
                                       (0.004, NEEDLE_HALF, 0.004), NEEDLE)],
              # clickable in the bench's order
              comps=[box((0.06, 0.32, 0.12), (0, 0.16, 0), active=False)],
              tag="Clickable" if prefix == "ImageNeedle" else None, rod=(0.045, 0.03), pos=at, parts=prefix)
    o["children"].append(O(prefix + "StandTrigger", [
        {"type": "BoxCollider", "size": [0.002, 0.01, 0.02], "isTrigger": True}, apparatus.kinematic(),
        own.comp("StandTriggerCheck", standRenderer=R(o["children"][0], "MeshRenderer"),
                 standHighlightMat={"colors": {"_Color": STAND_LIT}}, standMat={"colors": {"_Color": METAL}})],
        pos=(0, 0.01, 0), layer=2))
    return o


object_needle = needle_stand("NeedleStand", "ObjectNeedle", OBJECT_WAIT, AXIS_Y + OBJECT_TIP)
image_needle = needle_stand("NeedleStand_2", "ImageNeedle", IMAGE_WAIT, AXIS_Y)
# The lens stand: a bench saddle with a sleeve that the lens holder's rod drops into.
lens_standd = apparatus.group("LensStandd", LENS_STAND_WAIT, [
    apparatus.prop("LensStandSaddle", "cube", (0, 0.015, 0), (0.064, 0.031, 0.104), DARK),
    apparatus.prop("LensStandSleeve", "cylinder", (0, 0.06, 0), (0.022, 0.03, 0.022), DARK),
    apparatus.prop("LensStandScrew", "cylinder", (0, 0.075, -0.014), (0.008, 0.006, 0.008), METAL, rot=(90, 0, 0))],
    comps=[box((0.07, 0.1, 0.11), (0, 0.05, 0))])
# Where each needle's stand belongs for the row chosen (placed by the reading table).
targets = [O(n, [{"type": "BoxCollider", "size": [0.004, 0.01, 0.04], "isTrigger": True}], pos=(-5, BENCH_Y + 0.01, 0),
             layer=2) for n in ("BenchCol_Object_Left", "Image_BenchCol_Object_Right")]


def carry(stand_path, wait, at, length=1.4):
    """A stand lifted off the table, over the bench and set down on it."""
    up = 0.08
    return move(stand_path, (0, wait), (0.35, (wait[0], wait[1] + up, wait[2])), (0.85, (at[0], at[1] + up, at[2])),
                (1.15, at))


def rests(frm, to):
    return {"from": frm, "to": to, "hasExitTime": True, "exitTime": 1}


stands_anim = Anim("BenchStands", ["SetLens", "SetNeedle", "SetNeedle2", "ConcaveLens"], [
    St("Idle"),
    St("LensStandCarry", 1.4, [(1.15, "NeedleColEnable")], [carry("LensStandd", LENS_STAND_WAIT, LENS_STAND_SET)]),
    St("LensStandSet"),
    St("ObjectNeedleCarry", 1.4, [(1.15, "NeedleSet")], [carry("NeedleStand", OBJECT_WAIT, OBJECT_SET)]),
    St("ObjectNeedleSet"),
    St("ImageNeedleCarry", 1.4, [(1.15, "NeedleChilColEnable"), (1.15, "NextButtonEnable")],
       [carry("NeedleStand_2", IMAGE_WAIT, IMAGE_SET)]),
    St("ImageNeedleSet")],
    [When("Idle", "LensStandCarry", "SetLens"), rests("LensStandCarry", "LensStandSet"),
     When("LensStandSet", "ObjectNeedleCarry", "SetNeedle"), rests("ObjectNeedleCarry", "ObjectNeedleSet"),
     When("ObjectNeedleSet", "ImageNeedleCarry", "SetNeedle2"), rests("ImageNeedleCarry", "ImageNeedleSet")])
optical = O("OpticalSetup", [stands_anim], [lens_standd, object_needle, image_needle] + targets, active=False)

# The devices the lens comes out of, on the table in front of the bench. A device's lens comes out of
# it onto the table beside it (in front of the bench, nearer the student).
LENS_OUT = (0.2, 0, -0.1)


def device(name, x, parts, size, center, lens_part=None):
    out = O("LensOut", pos=LENS_OUT)
    select = own.comp("ApplicationSelect", lensCol=R(lens), lensOutPos=R(out))
    if lens_part:
        select["deviceLens"] = R(next(k for k in parts if k["name"] == lens_part))
    return apparatus.group(name, (x, 0, -0.3), parts + [out], comps=[select, box(size, center)])


camera = device("Camera", -0.45, [
    apparatus.prop("CameraBody", "cube", (0, 0.05, 0), (0.16, 0.1, 0.07), DARK),
    apparatus.prop("CameraLens", "cylinder", (0, 0.05, -0.05), (0.06, 0.03, 0.06), METAL, rot=(90, 0, 0))],
    (0.18, 0.16, 0.14), (0, 0.07, -0.02), "CameraLens")
telescope = device("Telescope", 0, [
    apparatus.prop("Tube", "cylinder", (0, 0.14, 0), (0.05, 0.14, 0.05), [0.9, 0.9, 0.92, 1], rot=(0, 0, 75)),
    apparatus.prop("Tripod", "cylinder", (0.02, 0.05, 0), (0.015, 0.05, 0.015), DARK)],
    (0.3, 0.22, 0.1), (0, 0.12, 0))
glass = device("MagnifyingGlass", 0.45, [
    apparatus.prop("GlassRing", "cylinder", (0, 0.1, 0), (0.11, 0.005, 0.11), BOTTLE, rot=(90, 0, 0)),
    apparatus.prop("GlassLens", "cylinder", (0, 0.1, 0), (0.1, 0.006, 0.1), GLASS, rot=(90, 0, 0)),
    apparatus.prop("Handle", "cylinder", (0, 0.02, 0), (0.02, 0.04, 0.02), [0.45, 0.25, 0.12, 1])],
    (0.14, 0.2, 0.04), (0, 0.08, 0), "GlassLens")
study = device("Study_Glasses", 0, [
    apparatus.prop("LeftGlass", "cylinder", (-0.045, 0.08, 0), (0.07, 0.004, 0.05), GLASS, rot=(90, 0, 0)),
    apparatus.prop("RightGlass", "cylinder", (0.045, 0.08, 0), (0.07, 0.004, 0.05), GLASS, rot=(90, 0, 0)),
    apparatus.prop("Bridge", "cube", (0, 0.085, 0), (0.03, 0.006, 0.006), DARK)],
    (0.18, 0.08, 0.04), (0, 0.08, 0), "RightGlass")
convex_devices = O("ConvexApplications", [], [camera, telescope, glass])
concave_devices = O("ConcaveApplications", [], [study], active=False)
applications = O("LensApplications", [], [convex_devices, concave_devices])


# A diverging lens, thin in the middle and thick at its rim, its axis along the bench, held at the
# top of its stand's rod.
GLASS_AT = (0, 0.2, 0)
CONCAVE_GLASS = geometry.lens(0.06, 0.005, -0.25).moved(GLASS_AT, rot=lambda p: (-p[1], p[0], p[2]))


def concave_stand(name, glass_name, x, comps=()):
    """The concave lens on its holder."""
    return stand(name, x, [apparatus.shaped(glass_name, CONCAVE_GLASS, "concave-lens", GLASS_AT, (0.02, 0.12, 0.12),
                                            [0.78, 0.7, 0.98, 1], like="sphere")],
                 comps=comps, active=False)


concave_on_bench = concave_stand("ConcaveLensOnBench", "ConcaveBenchGlass", 0.2)
concave_lens = concave_stand("ConcaveLens_Stand", "ConcaveGlass", 0.6, [box((0.08, 0.3, 0.14), (0, 0.15, 0))])

cam = cams.main((-0.42, 0.62, -1.05), (27, 24, 0), fov=50)
# The views; from above, the bench above the reading table and below the entry.
poses = cams.poses({"Front": ((-0.42, 0.62, -1.05), (27, 24, 0)), "Left": ((-1.5, 0.5, -0.6), (17, 60, 0)),
                    "Right": ((1.5, 0.5, -0.6), (17, -60, 0)), "Top": ((0.1, 1.9, -0.27), (88, 0, 0))})
# The zoom onto the scale, over the piece being read (its x follows that piece).
zoom = O("CamZoomPos", pos=(-0.2, 0.44, -0.375), rot=(55, 0, 0))
# The zoom along the bench, low and close in front of the needles (its x follows the bench slider).
bench_pose = O("BenchLeftZoomPos", pos=(-0.3, 0.40, -0.72), rot=(21, 0, 0))
target = O("CameraTarget", pos=(0.1, 0.1, 0))
light = cams.sun((0, 3, 0), (45, 65, 0), cams.WARM_SUN)
# A weaker light from the bench's far end, so what the inset sees from there is lit too.
fill_light = cams.sun((1, 2, 0), (30, 250, 0), [0.95, 0.97, 1, 1], 0.45, "Fill Light")
manager, table_ctl, tabs = O("LensManager"), O("ReadingTable"), O("Tabs")
lens_call = own.on(manager, "LensManenger")
table_call = own.on(table_ctl, "ReadingTableController")
tab = own.on(tabs, "SelectTab")
TL, TR, BL, BR, B, T, C, L, RIGHT = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L, ui.RIGHT
WHOLE = ((0, 0), (0, 0), BL, BL, (1, 1))


def field(name, calls, where):
    # Tinted so that an open field shows on the white panels.
    return ui.field_at(name, where, calls, color=[0.82, 0.89, 1, 1])


# The screen.
# A tab opens afresh: it is stored for the next load, and the scene reloads onto it.
convex_tab, concave_tab = [ui.button_at(kind + "Tab", kind + " lens", ((x, 0), (220, 64), TL, TL),
                                        [tab(kind + "LensSelect"), lens_call("ResetScene")])
                           for kind, x in (("Convex", 0), ("Concave", 240))]
# The top row starts right of the app's Back (tools/scenes/layout.py BACK_CORNER).
tab_bar = ui.group("TabBar", [convex_tab, concave_tab], ((320, -20), (460, 64), TL, TL))
title = ui.text_at("Title", "Focal length of a convex lens by the u-v method", ((-30, -20), (760, 44), TR, TR), 30)
lens_name = ui.text_at("LensName", "Click a device to take out its lens", ((-30, -70), (760, 40), TR, TR), 26)
# In the sky over the bench, under the view buttons and left of the needle view: on the table below
# the bench it covered the object needle's stand, waiting there to be clicked.
concave_note = ui.notice("ConcavePopUp", "A concave lens forms no real image alone: its focal length is found with a "
                         "convex lens beside it", ((-20, -190), (560, 90), T, T), (16, 12), color=ui.YELLOW,
                         active=False)
# Held on a reading's button that does not open yet.
set_object_warning = ui.notice("SetObjectWarning", "Type the image distance of this reading first",
                               ((-20, 556), (720, 50), BR, BR), (12, 12), color=ui.YELLOW, active=False)
lens_pop = ui.notice("LensPopUp", "Send the object to infinity first", ((-500, 130), (460, 50), B, B), (12, 12),
                     color=ui.YELLOW, active=False)
infinity_button = ui.button_at("InfinityButton", "Send the object to infinity", ((-500, 40), (400, 70), B, B),
                               [lens_call("ObjectAtInfinity")], active=False)
reading_button = ui.button_at("ReadingButton", "Enter focal length", ((-80, 40), (400, 70), B, B),
                              [lens_call("ReadingTabelClick")], active=False)
focal_field = field("FocalLengthField", (), ((-110, -64), (260, 56), T, T))
answer = ui.notice("AnswerPopUp", "", ((-110, 20), (300, 56), B, B), (8, 8), 24, [0.1, 0.45, 0.2, 1], ui.WHITE,
                   active=False, text_name="AnswerText")
wrong = ui.group("WrongPopUp", [ui.button_at("TryAgainButton", "Try again", ((0, 0), (200, 56), C, C),
                                             [lens_call("TryAgianFocalLegthMeaseure")], DARK_RED)],
                 ((150, 20), (200, 56), B, B), False)
entry = ui.panel("FocalLengthEntry", [
    ui.text_at("EntryLabel", "Rough focal length f (cm)", ((0, -12), (520, 40), T, T)), focal_field,
    ui.button_at("SubmitButton", "Submit", ((150, -64), (200, 56), T, T), [lens_call("FocalLengthSubmit")],
                 locked=DISABLED), answer,
    wrong],
    active=False, where=((30, -130), (560, 240), TL, TL))


def header(name, prefix, cols, heads, size, where):
    return ui.group(name, [ui.text_at(prefix + c, heads[c], ((x, 0), (w, 40), L, L), size)
                           for (c, w), x in zip(cols, lefts(cols))], where)


def lefts(cols):
    """Where each column of a table starts, 8 apart."""
    return [10 + sum(w + 8 for _, w in cols[:k]) for k in range(len(cols))]


def readings(row_name, cols, names, typed, n, top):
    """A table's rows (each `top` - 46 per row down): the reading's button, which sets the object
    needle for it (the first free), then per column a field the student types in (`typed`: column ->
    the method its edit calls) or a text the table writes. Gives the rows, their buttons, and each
    column's cells by column."""
    rows, buttons, cells = [], [], {c: [] for c, _ in cols[1:]}
    for i in range(n):
        kids = []
        for (c, w), x in zip(cols, lefts(cols)):
            name, where = names.get(c, c + "%d") % i, ((x, 0), (w, 40), L, L)
            if c == "Row":
                b = ui.button_at(name, str(i + 1), where, [table_call("SetObject", i)], locked=DISABLED)
                b["components"][1]["interactable"] = i == 0
                b["components"].append({"type": P + "SetObjectWarning"})
                buttons.append(b)
                kids.append(b)
            else:
                kids.append(field(name, [table_call(typed[c])], where) if c in typed else
                            ui.text_at(name, "", where, 22))
                cells[c].append(kids[-1])
        rows.append(ui.group(row_name % i, kids, ((0, top - 46 * i), (700, 42), T, T)))
    return rows, buttons, cells


# The reading table: a header and six rows (row button, u, v typed, 1/u, 1/v, f).
COLS = [("Row", 84), ("U", 106), ("V", 130), ("OneByU", 110), ("OneByV", 110), ("F", 110)]
HEAD = {"Row": "Reading", "U": "u (cm)", "V": "v (cm)", "OneByU": "1/u (1/m)", "OneByV": "1/v (1/m)", "F": "f (cm)"}
rows, row_buttons, cells = readings("Reading%d", COLS, {"Row": "Row%d"}, {"V": "OnValuaChange"}, ROWS, -52)
fields = cells["V"]
selected = ui.text_at("SelectedRow", "", ((20, 112), (300, 36), BL, BL), 22)
calculate = ui.button_at("CalculateButton", "Calculate mean f", ((-20, 108), (260, 44), BR, BR),
                         [table_call("MeanFocalLengthCal")], active=False)
mean = ui.text_at("MeanF", "", ((220, 64), (130, 36), BL, BL))
ref_mean = ui.text_at("ReferenceF", "", ((-14, 64), (90, 36), BR, BR))
graph_uv = ui.button_at("GraphUVButton", "u-v graph", ((20, 12), (240, 44), BL, BL), [table_call("GraphClick")],
                        locked=DISABLED)
graph_uv["components"][1]["interactable"] = False
reading_table = ui.panel("ReadingTablePanel", [header("Header", "Head", COLS, HEAD, 20, ((0, -10), (700, 40), T, T))] +
                         rows + [selected, calculate,
                                 ui.text_at("MeanLabel", "Mean f (cm)", ((20, 64), (200, 36), BL, BL), 22), mean,
                                 ui.text_at("ReferenceLabel", "From the lens formula", ((370, 64), (230, 36), BL, BL),
                                            22), ref_mean, graph_uv,
                                 ui.button_at("GraphLinearButton", "1/u-1/v graph", ((280, 12), (240, 44), BL, BL),
                                              [table_call("GraphLinear")])],
                         active=False, where=((-20, 76), (720, 470), BR, BR))

# The concave table: three rows (row button, O, I1 typed, L2, u, I' typed, v, f).
CCOLS = [("Row", 70), ("O", 72), ("I1", 96), ("L2", 78), ("CU", 66), ("IDash", 96), ("CV", 78), ("CF", 78)]
CHEAD = {"Row": "Reading", "O": "O (cm)", "I1": "I1 (cm)", "L2": "L2 (cm)", "CU": "u (cm)", "IDash": "I' (cm)",
         "CV": "v (cm)", "CF": "f (cm)"}
crows, crow_buttons, ccells = readings("ConcaveReading%d", CCOLS, {"Row": "CRow%d", "I1": "I1_%d", "IDash": "IDash%d"},
                                       {"I1": "OnValuechangeConcave", "IDash": "OnValueChangeIDash"}, 3, -92)
i1_fields, idash_fields = ccells["I1"], ccells["IDash"]
cselected = ui.text_at("SelectedConcaveRow", "", ((20, 112), (250, 36), BL, BL), 22)
set_concave = ui.button_at("SetConcaveLensButton", "Set concave lens", ((280, 108), (200, 44), BL, BL),
                           [table_call("SetConcaveLens")], size=22, active=False)
ccalculate = ui.button_at("CalculateConcaveButton", "Calculate mean f", ((-20, 108), (200, 44), BR, BR),
                          [table_call("MeanFocalLConcave")], size=22, active=False)
cmean = ui.text_at("ConcaveMeanF", "", ((195, 40), (110, 36), BL, BL))
cref = ui.text_at("ConcaveReferenceF", "", ((-14, 40), (110, 36), BR, BR))
concave_table = ui.panel("ConcaveTablePanel", [
    ui.text_at("ConcaveTableTitle", "Concave lens beside the convex lens (lens at 0 cm)", ((0, -8), (680, 34), T, T),
               20), header("ConcaveHeader", "CHead", CCOLS, CHEAD, 18, ((0, -46), (700, 40), T, T))] + crows + [
    cselected, set_concave, ccalculate,
    ui.text_at("ConcaveMeanLabel", "Mean f (cm)", ((20, 40), (170, 36), BL, BL), 22), cmean,
    ui.text_at("ConcaveReferenceLabel", "Concave lens's f", ((330, 40), (220, 36), BL, BL), 22), cref],
    active=False, where=((-20, 76), (720, 400), BR, BR))


STROKE, TILT = 13, 40  # a chevron's strokes: their length, and how far each is turned


def chevron(name, up=False, active=True):
    """An arrow head of two white strokes, pointing down (or up). The second stroke hangs from the
    first, turned back twice as far, so that the two meet at the tip."""
    tilt = TILT if up else -TILT
    half = STROKE / 2 * math.cos(math.radians(tilt))  # each stroke's middle from the tip, along x
    right_ = ui.rect(O(name + "Right", [{"type": "Image", "color": ui.WHITE}], ui=True),
                     (2 * half * math.cos(math.radians(tilt)), -2 * half * math.sin(math.radians(tilt))), (STROKE, 4))
    right_["transform"] = {"rotation": [0, 0, -2 * tilt]}
    left_ = ui.rect(O(name + "Left", [{"type": "Image", "color": ui.WHITE}], [right_], ui=True), (-half, 0),
                    (STROKE, 4))
    left_["transform"] = {"rotation": [0, 0, tilt]}
    return ui.rect(O(name, [], [left_], ui=True, active=active), size=(40, 40))


def readings_bar_of(name, caption):
    """The bar under a reading table: its caption and the arrow that drops the table down or folds it
    away (pointing down while the table is folded)."""
    arrow = ui.rect(ui.button(name + "Button", "", [chevron(name + "Arrow")], calls=[lens_call("DropDwonClick")],
                              size=20), (-8, 0), (64, 40), RIGHT, RIGHT)
    return ui.panel(name, [ui.text_at(name + "Label", caption, ((20, 0), (400, 44), L, L), 22, ui.WHITE), arrow],
                    ui.NAVY, False, ((-20, 20), (720, 50), BR, BR))


readings_bar = readings_bar_of("ReadingsBar", "Reading table")
concave_readings_bar = readings_bar_of("ConcaveReadingsBar", "Concave lens readings")

# Guided instructions: a start button per tab, one end button, and the card the cards show on.
guide = tour.displayer("InstructionCard", ((0, -190), (600, 170), T, T), ((0, -10), (570, 100), T, T),
                       ((-16, 12), (140, 44), BR, BR), [0.1, 0.22, 0.4, 0.95])
GUIDE_AT = ((880, -20), (200, 64), TL, TL)
guide_start = ui.button_at("GuidedButton", "Guide me", GUIDE_AT, [tab("InstructionClick")], size=22)
guide_start_concave = ui.button_at("GuidedConcaveButton", "Guide me", GUIDE_AT, [tab("InstructionClickConcave")],
                                   size=22, active=False)
guide_end = ui.button_at("EndGuideButton", "End guide", GUIDE_AT, [tab("EndInstructions")], DARK_RED, 22, False)

# The needle view: the image needle's tip, seen by the inset camera from beyond the bench's end, and
# the inverted image of the object needle drawn over it. Its middle is left clear for the camera.
PANEL_DARK = [0.08, 0.1, 0.14, 0.92]
needle_view = ui.group("NeedleView", [
    ui.panel("NeedleViewTop", color=PANEL_DARK, where=((0, 0), (420, 40), T, T)),
    ui.panel("NeedleViewBottom", color=PANEL_DARK, where=((0, 0), (420, 60), B, B)),
    ui.text_at("NeedleViewLabel", "Needle view: move your eye", ((0, -4), (400, 32), T, T), 20, ui.WHITE),
    ui.group("NeedlePicture", [ui.panel("NeedleImage", color=[0.1, 0.3, 0.8, 1], where=((0, 35), (8, 70), C, C))],
             ((0, -40), (420, 190), T, T)),
    ui.rect(ui.slider("EyeSlider", -1, 1, calls=[call(table_ctl, P + "NeedleImageController", "EyeSliderMoved")]),
            (0, 15), (360, 30), B, B)], ((-20, -120), (420, 290), TR, TR), False)
# The inset camera draws into the needle view's middle (INSET_RECT).
inset_cam = inset("InsetCamera", 4, (0.95, AXIS_Y, 0), (0, 270, 0))


def graph_panel(name, title_text, close_calls, toggles):
    """A graph over the reading table's own rectangle (none of the table, its header, shows above it):
    its plotting area with the templates the graph copies, and its buttons."""
    circle = ui.panel(name + "Circle", color=ui.WHITE, active=False, where=((0, 0), (11, 11), BL, C))
    bar = ui.panel(name + "Bar", color=ui.WHITE, active=False, where=((0, 0), (10, 3), BL, C))
    lx, ly = [ui.text_at(name + "Label" + axis, "", (at, (80, 26), BL, C), 18, ui.WHITE, active=False)
              for axis, at in (("X", (0, -24)), ("Y", (-36, 0)))]
    area = ui.panel(name + "Area", [ui.group(name + part, where=WHOLE) for part in ("Reference", "Student", "Labels")] +
                    [circle, bar, lx, ly], [0.1, 0.12, 0.2, 1], where=((40, 10), (560, 300), C, C))
    buttons = [ui.button_at(name + n, caption, ((x, 12), (200, 44), B, B), [c], size=20)
               for (n, caption, c), x in zip(toggles, (-110, 110))]
    panel = ui.panel(name, [ui.text_at(name + "Title", title_text, ((0, -10), (600, 40), T, T), 24, ui.WHITE), area,
                            ui.button_at(name + "Close", "Close", ((-16, -10), (120, 44), TR, TR), close_calls,
                                         DARK_RED, 20)] + buttons,
                     ui.NAVY[:3] + [1], False, ((-20, 76), (720, 470), BR, BR))  # opaque: no ghost of the table
    return panel, area, circle, bar, lx, ly


uv_panel, uv_area, uv_circle, uv_bar, uv_lx, uv_ly = graph_panel(
    "GraphUV", "v against u (cm)", [table_call("GraphClick")],
    [("Reference", "Lens formula", table_call("QuilletGraphShow")), ("Mine", "My readings", table_call("UserGraph"))])
lin_panel, lin_area, lin_circle, lin_bar, lin_lx, lin_ly = graph_panel(
    "GraphLinear", "1/v against 1/u (1/m)", [table_call("GraphLinear")],
    [("Reference", "Lens formula", table_call("QuilletGraphLinear")),
     ("Mine", "My readings", table_call("UserGraphLiner"))])

# The bench camera's four views, the zoom onto the scale and the reset in a row under the tabs.
camera_view = own.on(cam, "CameraController")
VIEWS = [("FrontViewButton", "Front", "FrontView"), ("LeftViewButton", "Left", "LeftView"),
         ("RightViewButton", "Right", "RightView"), ("TopViewButton", "Top", "TopView"),
         ("ZoomButton", "Zoom In", "ScaleZoomPos")]
view_buttons = [ui.button_at(name, caption, ((140 * i, 0), (130, 56), L, L), [camera_view(method)], size=20)
                for i, (name, caption, method) in enumerate(VIEWS)]
zoom_button = view_buttons[4]
reset_button = ui.button_at("ResetButton", "Reset", ((700, 0), (130, 56), L, L),
                            [call(optical, P + "LensNeedleStandSet", "SetupReset"), lens_call("ResetScene")],
                            DARK_RED, 20)
tab_parent = ui.group("TabParent", [tab_bar, ui.group("Views", view_buttons + [reset_button],
                                                      ((70, -120), (840, 56), T, T))],
                      ((0, 0), (0, 200), (0, 1), T, (1, 1)))
tab_toggle = ui.rect(ui.button("TabMoveButton", "", [chevron("TabUp", up=True), chevron("TabDown", active=False)],
                               calls=[tab("TabMoveUpDown")], size=20), (796, -20), (64, 64), TL, TL)
# The zoom along the bench: its button and the slider that moves the camera along it.
bench_zoom_button = ui.button_at("BenchZoomButton", "Zoom In", ((-14, -8), (150, 48), TR, TR),
                                 [camera_view("BenchLeftZoomPos")], size=20)
bench_slider = ui.rect(ui.slider("BenchSlider", -5, 7, -3), (0, 18), (380, 30), B, B)
bench_slider["components"][0]["interactable"] = False
own.add(bench_slider, "BenchCamera", benchSlider=R(bench_slider, "Slider"))
bench_slider["components"][0]["onValueChanged"] = [own.call(bench_slider, "BenchCamera", "CameraSliderDrag")]
bench_zoom = ui.panel("BenchZoom", [ui.text_at("BenchZoomLabel", "Along the bench", ((14, -8), (220, 40), TL, TL), 20),
                                    bench_zoom_button, bench_slider],
                      active=False, where=((20, 20), (420, 120), BL, BL))
MINI_MAP = (30, 360, 400, 200)  # left, top, width, height in the 1920 x 1080 layout; a 40 px bar on top
MINI_MAP_RECT = [MINI_MAP[0] / 1920, (1080 - MINI_MAP[1] - MINI_MAP[3]) / 1080, MINI_MAP[2] / 1920,
                 (MINI_MAP[3] - 40) / 1080]
mini_map_cam = insets.camera("MiniMapCamera", MINI_MAP_RECT, (0, 1.5, -0.1), (90, 0, 0), INSET_BACK,
                             orthographic=True, orthographicSize=0.32)
mini_map_button = ui.button_at("MiniMapButton", "Hide", ((-4, 0), (100, 34), RIGHT, RIGHT),
                               [table_call("MiniMapClick")], size=20)
mini_map = ui.group("MiniMap", [
    ui.panel("MiniMapTop", color=PANEL_DARK, where=((0, 0), (MINI_MAP[2], 40), T, T)),
    ui.text_at("MiniMapLabel", "The bench from above", ((12, 0), (260, 32), L, L), 20, ui.WHITE), mini_map_button],
    ((MINI_MAP[0], -MINI_MAP[1]), (MINI_MAP[2], 40), TL, TL), False)
screen_view = ui.group("ScreenView", [
    ui.panel("ScreenViewTop", color=PANEL_DARK, where=((0, 0), (420, 40), T, T)),
    ui.text_at("ScreenViewLabel", "The screen, close up", ((0, -4), (400, 32), T, T), 20, ui.WHITE)],
    ((-20, -120), (420, 230), TR, TR), False)
canvas = ui.canvas("Canvas", [mini_map, readings_bar, concave_readings_bar, screen_view, tab_parent, tab_toggle, title,
                              lens_name, concave_note, lens_pop, set_object_warning, bench_zoom, infinity_button,
                              reading_button, entry, reading_table, concave_table, needle_view, uv_panel, lin_panel,
                              guide_start, guide_start_concave, guide_end, guide], sorting=1)
canvas["layer"] = 5
# Guided mode locks the tabs, views and reset: locked, they darken with their captions readable.
for b in [convex_tab, concave_tab, reset_button, bench_zoom_button] + view_buttons:
    ui.tints(b)

manager["components"] = [
    own.comp("LensManenger", lensName=R(lens_name, "Text"), infinityButton=R(infinity_button), bottleObject=R(bottle),
             infinityPos=R(infinity), roughFocalSetup=R(rough), roughFScreenObj=R(screen), convexLen=R(lens),
             objMoveSpeed=2.5, tableReading_Convex=R(entry), readingTButton=R(reading_button),
             answerRightWrongPop=R(answer), wrongFocalLegthPopUP=R(wrong),
             folcaLengthIField=R(focal_field, "InputField"),
             opticalSetup=R(optical), rightColor=[0.1, 0.45, 0.2, 1], wrongColor=[0.7, 0.15, 0.1, 1],
             convexLensStandPos=R(lens_stand), miniCam=R(screen_view), miniCamera=R(screen_cam),
             setObjectWarningMssg=R(set_object_warning), benchZoomBLeft=R(bench_zoom), objectSetConvexP=R(readings_bar),
             objectSetConcaveP=R(concave_readings_bar), dropdownArrow=R(readings_bar["children"][1]["children"][1]),
             dropdownChildPanel=R(reading_table),
             dropdownArrow_Concave=R(concave_readings_bar["children"][1]["children"][1]),
             dropdownChildPanel_Concave=R(concave_table)),
    own.comp("ImageBlurController", bottleImage=R(image), screenObj=R(screen), lens=R(lens))]
# The screen and the image needle are dragged along the bench.
DRAG = own.comp("DragableObject", dragAxis="X", roughMinX=ROUGH_LENS_X + 0.03, roughMaxX=0.8, benchMinX=LENS_X + 0.03,
                benchMaxX=0.8)
screen["components"].insert(0, dict(DRAG))
image_needle["components"].insert(0, dict(DRAG, enabled=False))  # once its stand is on the bench
own.add(optical, "LensNeedleStandSet", lensStandAnim=R(optical, "Animator"),
        needleStandCol=[R(o, "BoxCollider") for o in (object_needle, image_needle, lens_standd)],
        concaveStandCol=R(concave_lens, "BoxCollider"), imageNeedleDrag=R(image_needle, P + "DragableObject"))
lens["components"].insert(0, own.comp("ConvexLensClick", opticalBenchSetup=R(rough), lensApplication=R(applications),
                                      convexLens=R(lens), convexlensSetPos=R(lens_set),
                                      convexLensResetPos=R(lens_reset), convexLensPop_up=R(lens_pop)))
# The lens is clickable once a device is chosen.
lens["components"][-1]["enabled"] = False


def texts(cells_):
    return [R(c, "Text") for c in cells_]


def inputs(fields_):
    return [R(f, "InputField") for f in fields_]


def graph_fields(area, circle, bar, lx, ly):
    return dict(graphContainer=R(area), quilletGraphC=R(area["children"][0]), userGraphC=R(area["children"][1]),
                labelContainer=R(area["children"][2]), circleTemplate=R(circle), dotTemplate=R(bar),
                labelTemplateX=R(lx), labelTemplateY=R(ly))


table_ctl["components"] = [
    own.comp("ReadingTableController", tableUText=texts(cells["U"]), tableOneByUText=texts(cells["OneByU"]),
             tableOnebyVText=texts(cells["OneByV"]), focalLengthText=texts(cells["F"]), imageDistInutF=inputs(fields),
             objectSetButtons=[R(b, "Button") for b in row_buttons], meanFocalLText=R(mean, "Text"),
             meanFocalLTextQuillet=R(ref_mean, "Text"), objectSetDistText=R(selected, "Text"),
             calculateFocalB=R(calculate), readingPanel=R(reading_table), graphUAndVB=R(graph_uv, "Button"),
             objectStand=R(object_needle), imageStand=R(image_needle), imageSetStandCol_Left=R(targets[0]),
             imageSetStandCol_Right=R(targets[1]), lensX=LENS_X, miniMapPanel=R(mini_map), miniMapCam=R(mini_map_cam),
             miniMapButtonText=R(mini_map_button["children"][0], "Text"), graphPanel=R(uv_panel),
             graphPanelLinear=R(lin_panel), o_NOnePosText=texts(ccells["O"]), lTwo_ConcavePosText=texts(ccells["L2"]),
             uValue_Concave=texts(ccells["CU"]), vValue_Concave=texts(ccells["CV"]),
             focalConcaveText=texts(ccells["CF"]), lTwo_ConvexLensInputF=inputs(i1_fields),
             iDashInputF=inputs(idash_fields), objectSetButtons_Concave=[R(b, "Button") for b in crow_buttons],
             meanFocalLConcaveText=R(cmean, "Text"), meanFocalLConcaveTextQuillet=R(cref, "Text"),
             objectSetDistText_Concave=R(cselected, "Text"), setConcaveLensB=R(set_concave),
             calFocalConaveB=R(ccalculate), readingPanelConcave=R(concave_table), concaveStand=R(concave_lens),
             concaveStand_Pos=R(concave_on_bench)),
    own.comp("NeedleImageController", needleStand=R(image_needle),
             needleInverseImage=R(needle_view["children"][3]["children"][0]), needleSpriteParent=R(needle_view),
             cameraRightView_Insect=R(inset_cam), imageNeedle=R(image_needle["children"][2]), axisY=AXIS_Y,
             objectTipAbove=OBJECT_TIP, needleHalfLength=NEEDLE_HALF),
    own.comp("Window_Graph", **graph_fields(uv_area, uv_circle, uv_bar, uv_lx, uv_ly)),
    own.comp("Window_GraphLinear", **graph_fields(lin_area, lin_circle, lin_bar, lin_lx, lin_ly))]
own.add(tabs, "SelectTab", tabButtons=[R(convex_tab, "Button"), R(concave_tab, "Button")], title=R(title, "Text"),
        convexTitle="Focal length of a convex lens by the u-v method",
        concaveTitle="Focal length of a concave lens beside a convex lens",
        lensApplications=[R(convex_devices), R(concave_devices)], lensCommonAppl=R(applications),
        concaveLens=R(concave_lens), concaveContexPop=R(concave_note), instButton=R(guide_start),
        instButtonConcave=R(guide_start_concave),
        viewButtons=[R(b, "Button") for b in view_buttons + [bench_zoom_button]], resetB=R(reset_button, "Button"),
        applicationCol=[R(camera), R(telescope), R(glass)], applicationColConcave=[R(study)], tabParent=R(tab_parent),
        tabMoveToggleB=R(tab_toggle), tabUpMove=R(tab_toggle["children"][1]), tabDownMove=R(tab_toggle["children"][2]))

# The guided cards. A card moves on with its action: a device or lens click, a drag (the cards at 9
# and 19 of the convex tab, 4, 14 and 20 of the concave tab), the eye slider (card 21), or the
# button it names; the others with Next.
CARD_UI = tour.card_place((0.5, 1), (-300, -360), (300, -190), hand=False)


def cards(steps):
    return [tour.instruction(text_, CARD_UI, button=button) for text_, button in steps]


# The cards both tabs share: the rough focal length on the screen, then the bench built.
TO_SCREEN = [("Send the bottle far away: click Send the object to infinity.", infinity_button),
             ("Click the lens again to stand it before the screen.", None)]
ROUGH_AND_BENCH = [
    ("Drag the screen along the bench until the bottle's image is sharp.", None),
    ("Click Enter focal length.", reading_button),
    ("Type the distance from the lens to the screen and click Submit.", entry["children"][2]),
    ("Click the lens stand in front of the bench to set it on the bench.", None),
    ("Click the lens to put it on its stand.", None),
    ("Click the object needle's stand to set it on the bench.", None)]
IMAGE_STAND = ("Click the image needle's stand to set it on the bench.", None)
CONVEX_CARDS = cards([
    ("Click the camera to take out its lens.", None),
    # The device's click has taken the lens out already: the lens's own click carries it to the bench.
    ("Click the lens to carry it onto the bench.", None),
    *TO_SCREEN,
    ("The bottle now stands far away: the lens throws its image onto the white screen.", None),
    ("Light from so far off comes together at the lens's focus, a focal length behind it.", None),
    ("The screen shows the bottle's image: a blur, or sharp and upside down.", None),
    ("The scale under the bench reads distances in centimetres.", None),
    ("Where the image is sharp, the screen stands at the focus.", None),
    *ROUGH_AND_BENCH,
    ("Click reading 1 in the table: the object needle moves u to the left of the lens.", row_buttons[0]),
    IMAGE_STAND,
    ("The lens forms an inverted image of the object needle; the image needle's tip must stand at it.", None),
    ("Move your eye: if tip and image part, there is parallax. With none, the tip's distance is v.", None),
    ("Drag the image needle along the bench towards the image.", None),
    ("Click Right to look along the needles.", view_buttons[2]),
    ("Move the eye slider and the needle until image and tip move together.", None),
    ("Type v for reading 1, then take the other readings the same way.", None),
])
CONCAVE_CARDS = cards([
    ("Click the study glasses to take out the convex lens.", None),
    ("Click the lens to carry it onto the bench.", None),
    *TO_SCREEN,
    *ROUGH_AND_BENCH,
    ("Click reading 1 in the concave table: the object needle moves to O.", crow_buttons[0]),
    IMAGE_STAND,
    ("A concave lens forms no real image alone: first find I1, the image of the convex lens alone.", None),
    ("Find it without parallax, as for the convex lens: its place on the scale is I1.", None),
    ("Drag the image needle to where the convex lens's image forms.", None),
    ("Type I1, the image needle's place, in the table.", None),
    ("Click Set concave lens: it stands at L2, between the lens and I1.", set_concave),
    ("The concave lens spreads the light: the image moves further away, to I'.", None),
    ("Find the new image I' without parallax.", None),
    ("v is the distance from the concave lens to I'.", None),
    ("Drag the image needle to the new image.", None),
    ("Type I': the row gives the concave lens's focal length.", None),
])
convex_mgr = tour.manager("ConvexInstructions", guide, guide_start, guide_end, CONVEX_CARDS)
concave_mgr = tour.manager("ConcaveInstructions", guide, guide_start_concave, guide_end, CONCAVE_CARDS)
inst_managers = O("Instructions", [], [convex_mgr, concave_mgr])
manager["components"][0].update({"instMang": R(convex_mgr, "InstructionsManager"),
                                  "instMangConcave": R(concave_mgr, "InstructionsManager"),
                                  "instructionB": R(guide_start), "endInsB": R(guide_end),
                                  "instructionB_Concave": R(guide_start_concave), "endInsB_Concave": R(guide_end)})
own.add(cam, "CameraController", target=R(target, "Transform"), mainCam=R(cam),
        **{"cam%sPos" % v: R(o) for v, o in poses.items()},
        **{v.lower() + "Button": R(b, "Button") for (_, v, _), b in zip(VIEWS[:4], view_buttons)},
        camZoomPos=R(zoom), zoomTargets=[R(screen), R(image_needle)],
        zoomButtonText=R(zoom_button["children"][0], "Text"), benchLeftZoomPos=R(bench_pose),
        benchcLeftzoomButtonText=R(bench_zoom_button["children"][0], "Text"))

scene = {"objects": [cam, light, fill_light, table, bench, lens, lens_reset, lens_set, lens_stand, rough, infinity,
                     optical, applications, concave_lens, concave_on_bench, *poses.values(), zoom, bench_pose,
                     target, inset_cam, mini_map_cam, inst_managers, manager, table_ctl, tabs, canvas]}
write_json(out_path(__file__, "FocalLengthLens.json"), scene)
