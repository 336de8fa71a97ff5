#!/usr/bin/env python3
"""Writes FocalLengthLens.json, the lens bench of module focalLengthLens: a table with an optical
bench and its metre scale, the convex lens on its holder, a white screen on a stand, a bottle as
the distant object, the object and image needles on their stands, and the devices the lens comes
out of (camera, telescope, magnifying glass; study glasses on the concave tab). On screen: the
tabs, the rough focal-length entry, the six-row reading table, the needle view with the eye
slider, and the u-v and 1/u-1/v graphs, laid out against 1920 x 1080.

Bench coordinates: 1 unit = 1 m along x; the lens stands at x = -0.3 for the rough focal length
and at x = 0 for the readings. Run it from any folder after changing the scene.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, out_path, tour, ui, write_json  # noqa: E402
from scenes import camera as cams  # noqa: E402
from scenes.animators import Anim, St, When  # noqa: E402
from scenes.core import O, R, bind, call  # noqa: E402
from scenes.curves import move  # noqa: E402

P = "focalLengthLens."
ROWS = 6
GLASS, WHITE, DARK, METAL = [0.62, 0.85, 0.98, 1], [0.97, 0.97, 0.95, 1], [0.15, 0.15, 0.18, 1], apparatus.METAL
BOTTLE, NEEDLE, RAIL = [0.15, 0.55, 0.3, 1], [0.85, 0.2, 0.15, 1], [0.35, 0.37, 0.42, 1]
# A button that cannot be used yet is drawn darker, its caption still readable.
DISABLED = [0.45, 0.45, 0.5, 1]
DARK_RED = [0.7, 0.15, 0.1, 1]
ROUGH_LENS_X, LENS_X, BENCH_Y = -0.3, 0.0, 0.05


def box(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "size": list(size), "center": list(center)}


def stand(name, x, kids, comps=(), active=True, tag=None, rod=(0.1, 0.07)):
    """A bench saddle with a rod (its middle's height and half length): what every bench piece stands on."""
    o = apparatus.group(name, (x, BENCH_Y, 0), [apparatus.prop(name + "Saddle", "cube", (0, 0.015, 0), (0.06, 0.03, 0.1), METAL),
                                                apparatus.prop(name + "Rod", "cylinder", (0, rod[0], 0), (0.012, rod[1], 0.012), METAL)]
                        + kids, comps=comps, active=active)
    if tag:
        o["tag"] = tag
    return o


# The bench: a rail on the table with its metre scale (a tick every 5 cm, longer every 10 cm).
ticks = [apparatus.prop("Tick%d" % i, "cube", (-0.7 + 0.05 * i, 0.05, -0.075 + (0.008 if i % 2 else 0)),
                       (0.003, 0.002, 0.016 if i % 2 else 0.03), DARK) for i in range(29)]
marks = [O("Mark%d" % i, [{"type": "TextMesh", "text": str(20 * i), "characterSize": 0.014, "anchor": "MiddleCenter",
                           "fontSize": 48, "color": [0, 0, 0, 1]}], pos=(-0.7 + 0.2 * i, 0.052, -0.115), rot=(90, 0, 0))
         for i in range(8)]
bench = apparatus.group("OpticalBench", (0, 0, 0), [
    apparatus.prop("Rail", "cube", (0, 0.025, 0), (1.5, 0.04, 0.09), RAIL),
    apparatus.prop("Scale", "cube", (0, 0.048, -0.1), (1.46, 0.003, 0.1), WHITE)] + ticks + marks)
table = apparatus.table("Table", top=0, size=(2.4, 0.06, 1.0))

# The lens on its holder: out of sight in its device until a device is chosen.
lens = stand("ConvexLens", -0.62, [apparatus.prop("LensGlass", "sphere", (0, 0.2, 0), (0.012, 0.13, 0.13), GLASS),
                                  apparatus.prop("LensRim", "cylinder", (0, 0.2, 0), (0.135, 0.004, 0.135), METAL, rot=(0, 0, 90))],
             comps=[box((0.08, 0.3, 0.16), (0, 0.15, 0))])
lens_reset = O("LensResetPos", pos=(-0.62, BENCH_Y, 0))
lens_set = O("LensSetPos", pos=(ROUGH_LENS_X, BENCH_Y, 0))
lens_stand = O("LensStandPos", pos=(LENS_X, BENCH_Y, 0))

# The rough focal length: the screen, and the bottle that is sent far away.
sharp = apparatus.group("Sharp", (0, 0, 0), [apparatus.prop("ImageBody", "cube", (-0.004, -0.015, 0), (0.002, 0.06, 0.035), BOTTLE),
                                             apparatus.prop("ImageNeck", "cube", (-0.004, -0.055, 0), (0.002, 0.025, 0.012), BOTTLE)])
blurred = apparatus.prop("Blurred", "sphere", (-0.004, -0.02, 0), (0.002, 0.06, 0.06), [0.6, 0.75, 0.62, 0.5], active=False)
image = apparatus.group("BottleImage", (0, 0.2, 0), [sharp, blurred])
# The screen close up, from beside the lens's side of it: the inset camera rides on the screen's
# stand and draws into the panel at the top right (where the needle view shows later).
SCREEN_CAM_RECT = [1480 / 1920, (1080 - 120 - 40 - 190) / 1080, 420 / 1920, 190 / 1080]
screen_cam = O("ScreenCamera", [{"type": "Camera", "fieldOfView": 46, "depth": 1, "nearClipPlane": 0.02,
                                 "clearFlags": "SolidColor", "backgroundColor": [0.74, 0.79, 0.86, 1], "rect": SCREEN_CAM_RECT}],
               pos=(-0.18, 0.2, -0.15), rot=(0, 50, 0), active=False)
screen = stand("Screen", 0.25, [apparatus.prop("Board", "cube", (0, 0.2, 0), (0.006, 0.18, 0.22), WHITE), image, screen_cam],
               comps=[box((0.06, 0.32, 0.24), (0, 0.16, 0))], tag="Clickable")
bottle = apparatus.group("Bottle", (-0.7, 0.0, 0.25), [apparatus.prop("BottleBody", "cylinder", (0, 0.09, 0), (0.06, 0.09, 0.06), BOTTLE),
                                                      apparatus.prop("BottleNeck", "cylinder", (0, 0.2, 0), (0.022, 0.03, 0.022), BOTTLE)])
infinity = O("InfinityPos", pos=(-9, 0.0, 4))
rough = O("RoughFocalSetup", [], [screen, bottle])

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
IMAGE_WAIT, IMAGE_SET = (0.2, 0, WAIT_Z), (LENS_X + 0.1, BENCH_Y, 0)
# A stand lights up while it stands where it belongs (its trigger in the place's, within 3 mm).
STAND_LIT = [0.95, 0.75, 0.15, 1]


def stand_trigger(prefix, saddle):
    return O(prefix + "StandTrigger", [{"type": "BoxCollider", "size": [0.002, 0.01, 0.02], "isTrigger": True},
                                       {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                                       {"type": P + "StandTriggerCheck", "standRenderer": R(saddle, "MeshRenderer"),
                                        "standHighlightMat": {"colors": {"_Color": STAND_LIT}},
                                        "standMat": {"colors": {"_Color": METAL}}}],
             pos=(0, 0.01, 0), layer=2)


def needle_stand(name, prefix, at, tip):
    o = stand(name, 0, [apparatus.prop(prefix + "Needle", "cylinder", (0, tip - BENCH_Y - NEEDLE_HALF, 0),
                                       (0.004, NEEDLE_HALF, 0.004), NEEDLE)],
              comps=[box((0.06, 0.32, 0.12), (0, 0.16, 0))], tag="Clickable" if prefix == "ImageNeedle" else None,
              rod=(0.045, 0.03))
    for k in o["children"][:2]:
        k["name"] = k["name"].replace(name, prefix)
    o["children"].append(stand_trigger(prefix, o["children"][0]))
    o["transform"]["position"] = list(at)
    o["components"][-1]["enabled"] = False  # clickable in the bench's order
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
targets = [O(n, [{"type": "BoxCollider", "size": [0.004, 0.01, 0.04], "isTrigger": True}], pos=(-5, BENCH_Y + 0.01, 0), layer=2)
           for n in ("BenchCol_Object_Left", "Image_BenchCol_Object_Right")]


def carry(stand_path, wait, at, length=1.4):
    """A stand lifted off the table, over the bench and set down on it."""
    up = 0.08
    return move(stand_path, (0, wait), (0.35, (wait[0], wait[1] + up, wait[2])), (0.85, (at[0], at[1] + up, at[2])), (1.15, at))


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

# The devices the lens comes out of, on the table in front of the bench.
camera = apparatus.group("Camera", (-0.45, 0, -0.3), [
    apparatus.prop("CameraBody", "cube", (0, 0.05, 0), (0.16, 0.1, 0.07), DARK),
    apparatus.prop("CameraLens", "cylinder", (0, 0.05, -0.05), (0.06, 0.03, 0.06), METAL, rot=(90, 0, 0))],
    comps=[{"type": P + "ApplicationSelect", "lensCol": R(lens)}, box((0.18, 0.16, 0.14), (0, 0.07, -0.02))])
telescope = apparatus.group("Telescope", (0, 0, -0.3), [
    apparatus.prop("Tube", "cylinder", (0, 0.14, 0), (0.05, 0.14, 0.05), [0.9, 0.9, 0.92, 1], rot=(0, 0, 75)),
    apparatus.prop("Tripod", "cylinder", (0.02, 0.05, 0), (0.015, 0.05, 0.015), DARK)],
    comps=[{"type": P + "ApplicationSelect", "lensCol": R(lens)}, box((0.3, 0.22, 0.1), (0, 0.12, 0))])
glass = apparatus.group("MagnifyingGlass", (0.45, 0, -0.3), [
    apparatus.prop("GlassRing", "cylinder", (0, 0.1, 0), (0.11, 0.005, 0.11), BOTTLE, rot=(90, 0, 0)),
    apparatus.prop("GlassLens", "cylinder", (0, 0.1, 0), (0.1, 0.006, 0.1), GLASS, rot=(90, 0, 0)),
    apparatus.prop("Handle", "cylinder", (0, 0.02, 0), (0.02, 0.04, 0.02), [0.45, 0.25, 0.12, 1])],
    comps=[{"type": P + "ApplicationSelect", "lensCol": R(lens)}, box((0.14, 0.2, 0.04), (0, 0.08, 0))])
study = apparatus.group("Study_Glasses", (0, 0, -0.3), [
    apparatus.prop("LeftGlass", "cylinder", (-0.045, 0.08, 0), (0.07, 0.004, 0.05), GLASS, rot=(90, 0, 0)),
    apparatus.prop("RightGlass", "cylinder", (0.045, 0.08, 0), (0.07, 0.004, 0.05), GLASS, rot=(90, 0, 0)),
    apparatus.prop("Bridge", "cube", (0, 0.085, 0), (0.03, 0.006, 0.006), DARK)],
    comps=[{"type": P + "ApplicationSelect", "lensCol": R(lens)}, box((0.18, 0.08, 0.04), (0, 0.08, 0))])
# A device's lens comes out of it onto the table beside it (in front of the bench, nearer the student).
LENS_OUT = (0.2, 0, -0.1)
for device, own in ((camera, "CameraLens"), (telescope, None), (glass, "GlassLens"), (study, "RightGlass")):
    device["children"].append(O("LensOut", pos=LENS_OUT))
    select = device["components"][0]
    select["lensOutPos"] = R(device["children"][-1])
    if own:
        select["deviceLens"] = R(next(k for k in device["children"] if k["name"] == own))
convex_devices = O("ConvexApplications", [], [camera, telescope, glass])
concave_devices = O("ConcaveApplications", [], [study], active=False)
applications = O("LensApplications", [], [convex_devices, concave_devices])
# The concave lens as it stands on the bench at L2 (placed by the concave table's set button).
concave_on_bench = stand("ConcaveLensOnBench", 0.2, [apparatus.prop("ConcaveBenchGlass", "sphere", (0, 0.2, 0), (0.02, 0.12, 0.12),
                                                                   [0.78, 0.7, 0.98, 1])], active=False)
concave_lens = stand("ConcaveLens_Stand", 0.6, [apparatus.prop("ConcaveGlass", "sphere", (0, 0.2, 0), (0.02, 0.12, 0.12),
                                                               [0.78, 0.7, 0.98, 1])],
                     comps=[box((0.08, 0.3, 0.14), (0, 0.15, 0))], active=False)

cam = cams.main((-0.42, 0.62, -1.05), (27, 24, 0), fov=50)
front = O("CamFrontPos", pos=(-0.42, 0.62, -1.05), rot=(27, 24, 0))
left = O("CamLeftPos", pos=(-1.5, 0.5, -0.6), rot=(17, 60, 0))
right = O("CamRightPos", pos=(1.5, 0.5, -0.6), rot=(17, -60, 0))
# From above, the bench above the reading table and below the entry.
top = O("CamTopPos", pos=(0.1, 1.9, -0.27), rot=(88, 0, 0))
# The zoom onto the scale, over the piece being read (its x follows that piece).
zoom = O("CamZoomPos", pos=(-0.2, 0.44, -0.375), rot=(55, 0, 0))
# The zoom along the bench, low and close in front of the needles (its x follows the bench slider).
bench_pose = O("BenchLeftZoomPos", pos=(-0.3, 0.40, -0.72), rot=(21, 0, 0))
target = O("CameraTarget", pos=(0.1, 0.1, 0))
light = cams.sun((0, 3, 0), (45, 65, 0), cams.WARM_SUN)
# A weaker light from the bench's far end, so what the inset sees from there is lit too.
fill_light = O("Fill Light", [{"type": "Light", "lightType": "Directional", "intensity": 0.45,
                               "color": [0.95, 0.97, 1, 1]}], pos=(1, 2, 0), rot=(30, 250, 0))
manager = O("LensManager")
table_ctl = O("ReadingTable")
tabs = O("Tabs")


def m(method, arg=None):
    return call(manager, P + "LensManenger", method, arg)


def t(method, arg=None):
    return call(table_ctl, P + "ReadingTableController", method, arg)


def field(name, calls=()):
    caption = ui.fill(ui.text(name + "Text", "", 24), 6)
    # Tinted so that an open field shows on the white panels.
    return O(name, [{"type": "Image", "color": [0.82, 0.89, 1, 1]},
                    {"type": "InputField", "textComponent": R(caption, "Text"), "contentType": "DecimalNumber",
                     "onEndEdit": list(calls)}], [caption], ui=True)


# The screen.
# A tab opens afresh: it is stored for the next load, and the scene reloads onto it.
convex_tab = ui.button("ConvexTab", "Convex lens", calls=[call(tabs, P + "SelectTab", "ConvexLensSelect"), m("ResetScene")])
concave_tab = ui.button("ConcaveTab", "Concave lens", calls=[call(tabs, P + "SelectTab", "ConcaveLensSelect"), m("ResetScene")])
tab_bar = O("TabBar", [], [convex_tab, concave_tab], ui=True)
title = ui.text("Title", "Focal length of a convex lens by the u-v method", 30)
lens_name = ui.text("LensName", "Click a device to take out its lens", 26)
concave_note = ui.paint(O("ConcavePopUp", [], [ui.fill(ui.text("ConcavePopUpText",
                                                               "A concave lens forms no real image alone: its focal length is "
                                                               "found with a convex lens beside it", 22), 8)], ui=True, active=False), ui.YELLOW)
# Held on a reading's button that does not open yet.
set_object_warning = ui.paint(O("SetObjectWarning", [], [ui.fill(ui.text("SetObjectWarningText",
                                                                         "Type the image distance of this reading first", 22), 6)],
                                ui=True, active=False), ui.YELLOW)
lens_pop = ui.paint(O("LensPopUp", [], [ui.fill(ui.text("LensPopUpText", "Send the object to infinity first", 22), 6)],
                      ui=True, active=False), ui.YELLOW)
infinity_button = ui.button("InfinityButton", "Send the object to infinity", calls=[m("ObjectAtInfinity")], active=False)
reading_button = ui.button("ReadingButton", "Enter focal length", calls=[m("ReadingTabelClick")], active=False)
focal_field = field("FocalLengthField")
answer = ui.paint(O("AnswerPopUp", [], [ui.fill(ui.text("AnswerText", "", 24, color=ui.WHITE), 4)], ui=True, active=False),
                  [0.1, 0.45, 0.2, 1])
try_again = ui.button("TryAgainButton", "Try again", calls=[m("TryAgianFocalLegthMeaseure")], color=DARK_RED)
wrong = O("WrongPopUp", [], [try_again], ui=True, active=False)
entry = ui.paint(O("FocalLengthEntry", [], [ui.text("EntryLabel", "Rough focal length f (cm)", 24), focal_field,
                                            ui.button("SubmitButton", "Submit", calls=[m("FocalLengthSubmit")]), answer, wrong],
                   ui=True, active=False), ui.PANEL)

# The reading table: a header and six rows (row button, u, v typed, 1/u, 1/v, f).
COLS = [("Row", 84), ("U", 106), ("V", 130), ("OneByU", 110), ("OneByV", 110), ("F", 110)]
HEAD = {"Row": "Reading", "U": "u (cm)", "V": "v (cm)", "OneByU": "1/u (1/m)", "OneByV": "1/v (1/m)", "F": "f (cm)"}
header = O("Header", [], [ui.text("Head" + c, HEAD[c], 20) for c, _ in COLS], ui=True)
rows, row_buttons, fields, cells = [], [], [], {c: [] for c, _ in COLS}
for i in range(ROWS):
    b = ui.button("Row%d" % i, str(i + 1), calls=[t("SetObject", i)])
    b["components"][1]["interactable"] = i == 0
    b["components"][1]["colors"] = {"disabledColor": DISABLED}
    f = field("V%d" % i, [t("OnValuaChange")])
    kids = [b]
    for c, _ in COLS[1:]:
        if c == "V":
            kids.append(f)
        else:
            txt = ui.text("%s%d" % (c, i), "", 22)
            cells[c].append(txt)
            kids.append(txt)
    b["components"].append({"type": P + "SetObjectWarning"})
    row_buttons.append(b)
    fields.append(f)
    rows.append(O("Reading%d" % i, [], kids, ui=True))
selected = ui.text("SelectedRow", "", 22)
calculate = ui.button("CalculateButton", "Calculate mean f", calls=[t("MeanFocalLengthCal")], active=False)
mean_label = ui.text("MeanLabel", "Mean f (cm)", 22)
mean = ui.text("MeanF", "", 24)
ref_label = ui.text("ReferenceLabel", "From the lens formula", 22)
ref_mean = ui.text("ReferenceF", "", 24)
graph_uv = ui.button("GraphUVButton", "u-v graph", calls=[t("GraphClick")])
graph_uv["components"][1]["interactable"] = False
graph_uv["components"][1]["colors"] = {"disabledColor": DISABLED}
graph_lin = ui.button("GraphLinearButton", "1/u-1/v graph", calls=[t("GraphLinear")])
reading_table = ui.paint(O("ReadingTablePanel", [], [header] + rows + [selected, calculate, mean_label, mean, ref_label,
                                                                       ref_mean, graph_uv, graph_lin], ui=True), ui.PANEL)

# The concave table: three rows (row button, O, I1 typed, L2, u, I' typed, v, f).
CCOLS = [("Row", 70), ("O", 72), ("I1", 96), ("L2", 78), ("CU", 66), ("IDash", 96), ("CV", 78), ("CF", 78)]
CHEAD = {"Row": "Reading", "O": "O (cm)", "I1": "I1 (cm)", "L2": "L2 (cm)", "CU": "u (cm)", "IDash": "I' (cm)",
         "CV": "v (cm)", "CF": "f (cm)"}
cheader = O("ConcaveHeader", [], [ui.text("CHead" + c, CHEAD[c], 18) for c, _ in CCOLS], ui=True)
crows, crow_buttons, i1_fields, idash_fields, ccells = [], [], [], [], {c: [] for c, _ in CCOLS}
for i in range(3):
    b = ui.button("CRow%d" % i, str(i + 1), calls=[t("SetObject", i)])
    b["components"][1]["interactable"] = i == 0
    b["components"][1]["colors"] = {"disabledColor": DISABLED}
    f1 = field("I1_%d" % i, [t("OnValuechangeConcave")])
    f2 = field("IDash%d" % i, [t("OnValueChangeIDash")])
    kids = [b]
    for c, _ in CCOLS[1:]:
        if c == "I1":
            kids.append(f1)
        elif c == "IDash":
            kids.append(f2)
        else:
            txt = ui.text("%s%d" % (c, i), "", 22)
            ccells[c].append(txt)
            kids.append(txt)
    b["components"].append({"type": P + "SetObjectWarning"})
    crow_buttons.append(b)
    i1_fields.append(f1)
    idash_fields.append(f2)
    crows.append(O("ConcaveReading%d" % i, [], kids, ui=True))
cselected = ui.text("SelectedConcaveRow", "", 22)
set_concave = ui.button("SetConcaveLensButton", "Set concave lens", calls=[t("SetConcaveLens")], active=False, size=22)
ccalculate = ui.button("CalculateConcaveButton", "Calculate mean f", calls=[t("MeanFocalLConcave")], active=False, size=22)
cmean = ui.text("ConcaveMeanF", "", 24)
cref = ui.text("ConcaveReferenceF", "", 24)
concave_table = ui.paint(O("ConcaveTablePanel", [], [
    ui.text("ConcaveTableTitle", "Concave lens beside the convex lens (lens at 0 cm)", 20), cheader] + crows + [
    cselected, set_concave, ccalculate, ui.text("ConcaveMeanLabel", "Mean f (cm)", 22), cmean,
    ui.text("ConcaveReferenceLabel", "Concave lens's f", 22), cref], ui=True, active=False), ui.PANEL)


STROKE, TILT = 13, 40  # a chevron's strokes: their length, and how far each is turned


def chevron(name, up=False, active=True):
    """An arrow head of two white strokes, pointing down (or up). The second stroke hangs from the
    first, turned back twice as far, so that the two meet at the tip."""
    tilt = TILT if up else -TILT
    right = ui.paint(O(name + "Right", [{"type": "Image"}], ui=True), ui.WHITE)
    right["transform"] = {"rotation": [0, 0, -2 * tilt]}
    left = ui.paint(O(name + "Left", [{"type": "Image"}], [right], ui=True), ui.WHITE)
    left["transform"] = {"rotation": [0, 0, tilt]}
    return O(name, [], [left], ui=True, active=active)


def chevron_rects(path, up=False):
    name = path.rsplit("/", 1)[-1]
    tilt = math.radians(TILT if up else -TILT)
    half = STROKE / 2 * math.cos(tilt)  # each stroke's middle from the tip, along x
    left = path + "/" + name + "Left"
    return {path: ((0, 0), (40, 40), ui.C, ui.C), left: ((-half, 0), (STROKE, 4), ui.C, ui.C),
            left + "/" + name + "Right": ((2 * half * math.cos(tilt), -2 * half * math.sin(tilt)), (STROKE, 4), ui.C, ui.C)}


def readings_bar_of(name, caption):
    """The bar under a reading table: its caption and the arrow that drops the table down or folds it
    away (pointing down while the table is folded)."""
    arrow = ui.button(name + "Button", "", [chevron(name + "Arrow")], calls=[m("DropDwonClick")], size=20)
    return ui.paint(O(name, [], [ui.text(name + "Label", caption, 22, color=ui.WHITE), arrow], ui=True, active=False),
                    ui.NAVY)


readings_bar = readings_bar_of("ReadingsBar", "Reading table")
concave_readings_bar = readings_bar_of("ConcaveReadingsBar", "Concave lens readings")

# Guided instructions: a start button per tab, one end button, and the card the cards show on.
guide_next = ui.button("GuideNext", "Next", size=22)
guide = ui.paint(O("InstructionCard", [], [ui.text("GuideText", "", 22, color=ui.WHITE), guide_next], ui=True, active=False),
                 [0.1, 0.22, 0.4, 0.95])
inst_managers = O("Instructions")
guide_start = ui.button("GuidedButton", "Guide me", calls=[call(tabs, P + "SelectTab", "InstructionClick")], size=22)
guide_start_concave = ui.button("GuidedConcaveButton", "Guide me", calls=[call(tabs, P + "SelectTab", "InstructionClickConcave")],
                                size=22, active=False)
guide_end = ui.button("EndGuideButton", "End guide", calls=[call(tabs, P + "SelectTab", "EndInstructions")], size=22,
                      color=DARK_RED, active=False)

# The needle view: the image needle's tip, seen by the inset camera from beyond the bench's end, and
# the inverted image of the object needle drawn over it. Its middle is left clear for the camera.
PANEL_DARK = [0.08, 0.1, 0.14, 0.92]
needle_view = O("NeedleView", [], [
    ui.paint(O("NeedleViewTop", [], ui=True), PANEL_DARK),
    ui.paint(O("NeedleViewBottom", [], ui=True), PANEL_DARK),
    ui.text("NeedleViewLabel", "Needle view: move your eye", 20, color=ui.WHITE),
    O("NeedlePicture", [], [ui.paint(O("NeedleImage", [{"type": "Image"}], ui=True), [0.1, 0.3, 0.8, 1])], ui=True),
    ui.slider("EyeSlider", -1, 1, 0, calls=[call(table_ctl, P + "NeedleImageController", "EyeSliderMoved")])],
    ui=True, active=False)
# The inset camera draws into the needle view's middle (its rectangle in the 1920 x 1080 layout:
# the view's top right corner 20 px in and 120 px down, 420 x 290, the middle 40 px under its top).
INSET_RECT = [1480 / 1920, (1080 - 120 - 40 - 190) / 1080, 420 / 1920, 190 / 1080]
inset_cam = O("InsetCamera", [{"type": "Camera", "fieldOfView": 4, "depth": 1, "nearClipPlane": 0.02, "clearFlags": "SolidColor",
                               "backgroundColor": [0.74, 0.79, 0.86, 1], "rect": INSET_RECT}],
              pos=(0.95, AXIS_Y, 0), rot=(0, 270, 0), active=False)


def graph_panel(name, title_text, close_calls, toggles):
    circle = ui.paint(O(name + "Circle", [{"type": "Image"}], ui=True, active=False), ui.WHITE)
    bar = ui.paint(O(name + "Bar", [{"type": "Image"}], ui=True, active=False), ui.WHITE)
    lx = ui.text(name + "LabelX", "", 18, color=ui.WHITE, active=False)
    ly = ui.text(name + "LabelY", "", 18, color=ui.WHITE, active=False)
    area = ui.paint(O(name + "Area", [], [O(name + "Reference", [], ui=True), O(name + "Student", [], ui=True),
                                          O(name + "Labels", [], ui=True), circle, bar, lx, ly], ui=True), [0.1, 0.12, 0.2, 1])
    buttons = [ui.button(name + n, caption, calls=[c], size=20) for n, caption, c in toggles]
    panel = ui.paint(O(name, [], [ui.text(name + "Title", title_text, 24, color=ui.WHITE), area,
                                  ui.button(name + "Close", "Close", calls=close_calls, color=DARK_RED, size=20)] + buttons,
                       ui=True, active=False), ui.NAVY[:3] + [1])  # opaque: no ghost of the table under it
    return panel, area, circle, bar, lx, ly


uv_panel, uv_area, uv_circle, uv_bar, uv_lx, uv_ly = graph_panel(
    "GraphUV", "v against u (cm)", [t("GraphClick")],
    [("Reference", "Lens formula", t("QuilletGraphShow")), ("Mine", "My readings", t("UserGraph"))])
lin_panel, lin_area, lin_circle, lin_bar, lin_lx, lin_ly = graph_panel(
    "GraphLinear", "1/v against 1/u (1/m)", [t("GraphLinear")],
    [("Reference", "Lens formula", t("QuilletGraphLinear")), ("Mine", "My readings", t("UserGraphLiner"))])

# The bench camera's four views.
VIEWS = [("FrontView", "Front"), ("LeftView", "Left"), ("RightView", "Right"), ("TopView", "Top")]
view_buttons = [ui.button(n + "Button", c, calls=[call(cam, P + "CameraController", n)], size=20) for n, c in VIEWS]
zoom_button = ui.button("ZoomButton", "Zoom In", calls=[call(cam, P + "CameraController", "ScaleZoomPos")], size=20)
view_buttons.append(zoom_button)
reset_button = ui.button("ResetButton", "Reset", calls=[call(optical, P + "LensNeedleStandSet", "SetupReset"), m("ResetScene")],
                         size=20, color=DARK_RED)
views = O("Views", [], view_buttons + [reset_button], ui=True)
tab_parent = O("TabParent", [], [tab_bar, views], ui=True)
tab_toggle = ui.button("TabMoveButton", "", [chevron("TabUp", up=True), chevron("TabDown", active=False)],
                       calls=[call(tabs, P + "SelectTab", "TabMoveUpDown")], size=20)
# The zoom along the bench: its button and the slider that moves the camera along it.
bench_zoom_button = ui.button("BenchZoomButton", "Zoom In", calls=[call(cam, P + "CameraController", "BenchLeftZoomPos")],
                              size=20)
bench_slider = ui.slider("BenchSlider", -5, 7, -3)
bench_slider["components"][0]["interactable"] = False
bench_slider["components"].append({"type": P + "BenchCamera", "benchSlider": R(bench_slider, "Slider")})
bench_slider["components"][0]["onValueChanged"] = [call(bench_slider, P + "BenchCamera", "CameraSliderDrag")]
bench_zoom = ui.paint(O("BenchZoom", [], [ui.text("BenchZoomLabel", "Along the bench", 20), bench_zoom_button, bench_slider],
                        ui=True, active=False), ui.PANEL)
MINI_MAP = (30, 360, 400, 200)  # left, top, width, height in the 1920 x 1080 layout; a 40 px bar on top
MINI_MAP_RECT = [MINI_MAP[0] / 1920, (1080 - MINI_MAP[1] - MINI_MAP[3]) / 1080, MINI_MAP[2] / 1920, (MINI_MAP[3] - 40) / 1080]
mini_map_cam = O("MiniMapCamera", [{"type": "Camera", "orthographic": True, "orthographicSize": 0.32, "depth": 1,
                                    "clearFlags": "SolidColor", "backgroundColor": [0.74, 0.79, 0.86, 1], "rect": MINI_MAP_RECT}],
                 pos=(0, 1.5, -0.1), rot=(90, 0, 0), active=False)
mini_map_button = ui.button("MiniMapButton", "Hide", calls=[t("MiniMapClick")], size=20)
mini_map = O("MiniMap", [], [ui.paint(O("MiniMapTop", [], ui=True), PANEL_DARK),
                             ui.text("MiniMapLabel", "The bench from above", 20, color=ui.WHITE), mini_map_button],
             ui=True, active=False)
screen_view = O("ScreenView", [], [ui.paint(O("ScreenViewTop", [], ui=True), PANEL_DARK),
                                    ui.text("ScreenViewLabel", "The screen, close up", 20, color=ui.WHITE)],
                ui=True, active=False)
canvas = ui.canvas("Canvas", [mini_map, readings_bar, concave_readings_bar, screen_view, tab_parent, tab_toggle, title, lens_name, concave_note, lens_pop, set_object_warning, bench_zoom, infinity_button, reading_button, entry,
                              reading_table, concave_table, needle_view, uv_panel, lin_panel, guide_start,
                              guide_start_concave, guide_end, guide], sorting=1)
canvas["layer"] = 5

TL, TR, BL, BR, B, T, C, L, RIGHT = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L, ui.RIGHT
SCREEN = {
    "TabParent": ((0, 0), (0, 200), (0, 1), T, (1, 1)),
    # The top row starts right of the app's Back (tools/scenes/layout.py BACK_CORNER).
    "TabParent/TabBar": ((320, -20), (460, 64), TL, TL),
    "TabParent/TabBar/ConvexTab": ((0, 0), (220, 64), TL, TL),
    "TabParent/TabBar/ConcaveTab": ((240, 0), (220, 64), TL, TL),
    "TabMoveButton": ((796, -20), (64, 64), TL, TL),
    "Title": ((-30, -20), (760, 44), TR, TR),
    "LensName": ((-30, -70), (760, 40), TR, TR),
    "ConcavePopUp": ((0, 80), (560, 110), B, B),  # on the table below the bench, clear of the mini-map
    "LensPopUp": ((-500, 130), (460, 50), B, B),
    "SetObjectWarning": ((-20, 556), (720, 50), BR, BR),
    "BenchZoom": ((20, 20), (420, 120), BL, BL),
    "BenchZoom/BenchZoomLabel": ((14, -8), (220, 40), TL, TL),
    "BenchZoom/BenchZoomButton": ((-14, -8), (150, 48), TR, TR),
    "BenchZoom/BenchSlider": ((0, 18), (380, 30), B, B),
    "InfinityButton": ((-500, 40), (400, 70), B, B),
    "ReadingButton": ((-80, 40), (400, 70), B, B),
    "FocalLengthEntry": ((30, -130), (560, 240), TL, TL),
    "FocalLengthEntry/EntryLabel": ((0, -12), (520, 40), T, T),
    "FocalLengthEntry/FocalLengthField": ((-110, -64), (260, 56), T, T),
    "FocalLengthEntry/SubmitButton": ((150, -64), (200, 56), T, T),
    "FocalLengthEntry/AnswerPopUp": ((-110, 20), (300, 56), B, B),
    "FocalLengthEntry/WrongPopUp": ((150, 20), (200, 56), B, B),
    "FocalLengthEntry/WrongPopUp/TryAgainButton": ((0, 0), (200, 56), C, C),
    "ReadingTablePanel": ((-20, 76), (720, 470), BR, BR),
    "ReadingTablePanel/Header": ((0, -10), (700, 40), T, T),
    "ReadingTablePanel/SelectedRow": ((20, 112), (300, 36), BL, BL),
    "ReadingTablePanel/CalculateButton": ((-20, 108), (260, 44), BR, BR),
    "ReadingTablePanel/MeanLabel": ((20, 64), (200, 36), BL, BL),
    "ReadingTablePanel/MeanF": ((220, 64), (130, 36), BL, BL),
    "ReadingTablePanel/ReferenceLabel": ((370, 64), (230, 36), BL, BL),
    "ReadingTablePanel/ReferenceF": ((-14, 64), (90, 36), BR, BR),
    "ReadingTablePanel/GraphUVButton": ((20, 12), (240, 44), BL, BL),
    "ReadingTablePanel/GraphLinearButton": ((280, 12), (240, 44), BL, BL),
    "MiniMap": ((MINI_MAP[0], -MINI_MAP[1]), (MINI_MAP[2], 40), TL, TL),
    "MiniMap/MiniMapTop": ((0, 0), (MINI_MAP[2], 40), T, T),
    "MiniMap/MiniMapLabel": ((12, 0), (260, 32), L, L),
    "MiniMap/MiniMapButton": ((-4, 0), (100, 34), RIGHT, RIGHT),
    "ScreenView": ((-20, -120), (420, 230), TR, TR),
    "ScreenView/ScreenViewTop": ((0, 0), (420, 40), T, T),
    "ScreenView/ScreenViewLabel": ((0, -4), (400, 32), T, T),
    "NeedleView": ((-20, -120), (420, 290), TR, TR),
    "NeedleView/NeedleViewTop": ((0, 0), (420, 40), T, T),
    "NeedleView/NeedleViewLabel": ((0, -4), (400, 32), T, T),
    "NeedleView/NeedlePicture": ((0, -40), (420, 190), T, T),
    "NeedleView/NeedlePicture/NeedleImage": ((0, 35), (8, 70), C, C),
    "NeedleView/NeedleViewBottom": ((0, 0), (420, 60), B, B),
    "NeedleView/EyeSlider": ((0, 15), (360, 30), B, B),
}
for bar in ("ReadingsBar", "ConcaveReadingsBar"):
    SCREEN.update({
        bar: ((-20, 20), (720, 50), BR, BR),
        bar + "/" + bar + "Label": ((20, 0), (400, 44), L, L),
        bar + "/" + bar + "Button": ((-8, 0), (64, 40), RIGHT, RIGHT),
    })
    SCREEN.update(chevron_rects(bar + "/" + bar + "Button/" + bar + "Arrow"))
x = 10
for c, w in COLS:
    SCREEN["ReadingTablePanel/Header/Head" + c] = ((x, 0), (w, 40), L, L)
    x += w + 8
for i in range(ROWS):
    SCREEN["ReadingTablePanel/Reading%d" % i] = ((0, -52 - 46 * i), (700, 42), T, T)
    x = 10
    for c, w in COLS:
        name = {"Row": "Row%d", "V": "V%d"}.get(c, c + "%d") % i
        SCREEN["ReadingTablePanel/Reading%d/%s" % (i, name)] = ((x, 0), (w, 40), L, L)
        x += w + 8
for g in ("GraphUV", "GraphLinear"):
    SCREEN.update({
        # Over the reading table's own rectangle: none of the table (its header) shows above it.
        g: ((-20, 76), (720, 470), BR, BR),
        g + "/" + g + "Title": ((0, -10), (600, 40), T, T),
        g + "/" + g + "Area": ((40, 10), (560, 300), C, C),
        g + "/" + g + "Close": ((-16, -10), (120, 44), TR, TR),
        g + "/" + g + "Reference": ((-110, 12), (200, 44), B, B),
        g + "/" + g + "Mine": ((110, 12), (200, 44), B, B),
    })
    for part, rect in (("Reference", ((0, 0), (0, 0), BL, BL, (1, 1))), ("Student", ((0, 0), (0, 0), BL, BL, (1, 1))),
                       ("Labels", ((0, 0), (0, 0), BL, BL, (1, 1))), ("Circle", ((0, 0), (11, 11), BL, C)),
                       ("Bar", ((0, 0), (10, 3), BL, C)), ("LabelX", ((0, -24), (80, 26), BL, C)), ("LabelY", ((-36, 0), (80, 26), BL, C))):
        SCREEN[g + "/" + g + "Area/" + g + part] = rect
SCREEN.update({
    "ConcaveTablePanel": ((-20, 76), (720, 400), BR, BR),
    "ConcaveTablePanel/ConcaveTableTitle": ((0, -8), (680, 34), T, T),
    "ConcaveTablePanel/ConcaveHeader": ((0, -46), (700, 40), T, T),
    "ConcaveTablePanel/SelectedConcaveRow": ((20, 112), (250, 36), BL, BL),
    "ConcaveTablePanel/SetConcaveLensButton": ((280, 108), (200, 44), BL, BL),
    "ConcaveTablePanel/CalculateConcaveButton": ((-20, 108), (200, 44), BR, BR),
    "ConcaveTablePanel/ConcaveMeanLabel": ((20, 40), (170, 36), BL, BL),
    "ConcaveTablePanel/ConcaveMeanF": ((195, 40), (110, 36), BL, BL),
    "ConcaveTablePanel/ConcaveReferenceLabel": ((330, 40), (220, 36), BL, BL),
    "ConcaveTablePanel/ConcaveReferenceF": ((-14, 40), (110, 36), BR, BR),
    "GuidedButton": ((880, -20), (200, 64), TL, TL),
    "GuidedConcaveButton": ((880, -20), (200, 64), TL, TL),
    "EndGuideButton": ((880, -20), (200, 64), TL, TL),
    "InstructionCard": ((0, -190), (600, 170), T, T),
    "InstructionCard/GuideText": ((0, -10), (570, 100), T, T),
    "InstructionCard/GuideNext": ((-16, 12), (140, 44), BR, BR),
})
x = 10
for c, w in CCOLS:
    SCREEN["ConcaveTablePanel/ConcaveHeader/CHead" + c] = ((x, 0), (w, 40), L, L)
    x += w + 8
for i in range(3):
    SCREEN["ConcaveTablePanel/ConcaveReading%d" % i] = ((0, -92 - 46 * i), (700, 42), T, T)
    x = 10
    for c, w in CCOLS:
        name = {"Row": "CRow%d", "I1": "I1_%d", "IDash": "IDash%d"}.get(c, c + "%d") % i
        SCREEN["ConcaveTablePanel/ConcaveReading%d/%s" % (i, name)] = ((x, 0), (w, 40), L, L)
        x += w + 8
SCREEN["TabParent/Views"] = ((70, -120), (840, 56), T, T)
for i, (n, _) in enumerate(VIEWS + [("Zoom", ""), ("Reset", "")]):
    SCREEN["TabParent/Views/%sButton" % n] = ((140 * i, 0), (130, 56), L, L)
for arrow in ("TabUp", "TabDown"):
    SCREEN.update(chevron_rects("TabMoveButton/" + arrow, up=arrow == "TabUp"))
ui.lay(canvas, SCREEN)
# Guided mode locks the tabs, views and reset: locked, they darken with their captions readable.
for b in [convex_tab, concave_tab, reset_button, bench_zoom_button] + view_buttons:
    ui.tints(b)

manager["components"] = [
    {"type": P + "LensManenger", "lensName": R(lens_name, "Text"), "infinityButton": R(infinity_button),
     "bottleObject": R(bottle), "infinityPos": R(infinity), "roughFocalSetup": R(rough), "roughFScreenObj": R(screen),
     "convexLen": R(lens), "objMoveSpeed": 2.5, "tableReading_Convex": R(entry), "readingTButton": R(reading_button),
     "answerRightWrongPop": R(answer), "wrongFocalLegthPopUP": R(wrong), "folcaLengthIField": R(focal_field, "InputField"),
     "opticalSetup": R(optical), "rightColor": [0.1, 0.45, 0.2, 1], "wrongColor": [0.7, 0.15, 0.1, 1], "convexLensStandPos": R(lens_stand),
     "miniCam": R(screen_view), "miniCamera": R(screen_cam), "setObjectWarningMssg": R(set_object_warning),
     "benchZoomBLeft": R(bench_zoom), "objectSetConvexP": R(readings_bar), "objectSetConcaveP": R(concave_readings_bar),
     "dropdownArrow": R(readings_bar["children"][1]["children"][1]), "dropdownChildPanel": R(reading_table),
     "dropdownArrow_Concave": R(concave_readings_bar["children"][1]["children"][1]),
     "dropdownChildPanel_Concave": R(concave_table)},
    {"type": P + "ImageBlurController", "bottleImage": R(image), "screenObj": R(screen), "lens": R(lens)}]
# The screen and the image needle are dragged along the bench.
DRAG = {"type": P + "DragableObject", "dragAxis": "X", "roughMinX": ROUGH_LENS_X + 0.03, "roughMaxX": 0.8,
        "benchMinX": LENS_X + 0.03, "benchMaxX": 0.8}
screen["components"].insert(0, dict(DRAG))
image_needle["components"].insert(0, dict(DRAG, enabled=False))  # once its stand is on the bench
optical["components"].append({"type": P + "LensNeedleStandSet", "lensStandAnim": R(optical, "Animator"),
                              "needleStandCol": [R(object_needle, "BoxCollider"), R(image_needle, "BoxCollider"),
                                                 R(lens_standd, "BoxCollider")],
                              "concaveStandCol": R(concave_lens, "BoxCollider"),
                              "imageNeedleDrag": R(image_needle, P + "DragableObject")})
lens["components"].insert(0, {"type": P + "ConvexLensClick", "opticalBenchSetup": R(rough), "lensApplication": R(applications),
                              "convexLens": R(lens), "convexlensSetPos": R(lens_set), "convexLensResetPos": R(lens_reset),
                              "convexLensPop_up": R(lens_pop)})
# The lens is clickable once a device is chosen.
lens["components"][-1]["enabled"] = False
lens["active"] = False
rough["active"] = False
table_ctl["components"] = [
    {"type": P + "ReadingTableController", "tableUText": [R(c, "Text") for c in cells["U"]],
     "tableOneByUText": [R(c, "Text") for c in cells["OneByU"]], "tableOnebyVText": [R(c, "Text") for c in cells["OneByV"]],
     "focalLengthText": [R(c, "Text") for c in cells["F"]], "imageDistInutF": [R(f, "InputField") for f in fields],
     "objectSetButtons": [R(b, "Button") for b in row_buttons], "meanFocalLText": R(mean, "Text"),
     "meanFocalLTextQuillet": R(ref_mean, "Text"), "objectSetDistText": R(selected, "Text"),
     "calculateFocalB": R(calculate), "readingPanel": R(reading_table), "graphUAndVB": R(graph_uv, "Button"), "objectStand": R(object_needle),
     "imageStand": R(image_needle), "imageSetStandCol_Left": R(targets[0]), "imageSetStandCol_Right": R(targets[1]),
     "lensX": LENS_X, "miniMapPanel": R(mini_map), "miniMapCam": R(mini_map_cam),
     "miniMapButtonText": R(mini_map_button["children"][0], "Text"), "graphPanel": R(uv_panel), "graphPanelLinear": R(lin_panel),
     "o_NOnePosText": [R(c, "Text") for c in ccells["O"]], "lTwo_ConcavePosText": [R(c, "Text") for c in ccells["L2"]],
     "uValue_Concave": [R(c, "Text") for c in ccells["CU"]], "vValue_Concave": [R(c, "Text") for c in ccells["CV"]],
     "focalConcaveText": [R(c, "Text") for c in ccells["CF"]], "lTwo_ConvexLensInputF": [R(f, "InputField") for f in i1_fields],
     "iDashInputF": [R(f, "InputField") for f in idash_fields], "objectSetButtons_Concave": [R(b, "Button") for b in crow_buttons],
     "meanFocalLConcaveText": R(cmean, "Text"), "meanFocalLConcaveTextQuillet": R(cref, "Text"),
     "objectSetDistText_Concave": R(cselected, "Text"), "setConcaveLensB": R(set_concave), "calFocalConaveB": R(ccalculate),
     "readingPanelConcave": R(concave_table), "concaveStand": R(concave_lens), "concaveStand_Pos": R(concave_on_bench)},
    {"type": P + "NeedleImageController", "needleStand": R(image_needle),
     "needleInverseImage": R(needle_view["children"][3]["children"][0]), "needleSpriteParent": R(needle_view),
     "cameraRightView_Insect": R(inset_cam), "imageNeedle": R(image_needle["children"][2]), "axisY": AXIS_Y,
     "objectTipAbove": OBJECT_TIP, "needleHalfLength": NEEDLE_HALF},
    {"type": P + "Window_Graph", "graphContainer": R(uv_area), "quilletGraphC": R(uv_area["children"][0]),
     "userGraphC": R(uv_area["children"][1]), "labelContainer": R(uv_area["children"][2]), "circleTemplate": R(uv_circle),
     "dotTemplate": R(uv_bar), "labelTemplateX": R(uv_lx), "labelTemplateY": R(uv_ly)},
    {"type": P + "Window_GraphLinear", "graphContainer": R(lin_area), "quilletGraphC": R(lin_area["children"][0]),
     "userGraphC": R(lin_area["children"][1]), "labelContainer": R(lin_area["children"][2]), "circleTemplate": R(lin_circle),
     "dotTemplate": R(lin_bar), "labelTemplateX": R(lin_lx), "labelTemplateY": R(lin_ly)}]
reading_table["active"] = False
tabs["components"] = [{"type": P + "SelectTab", "tabButtons": [R(convex_tab, "Button"), R(concave_tab, "Button")],
                       "title": R(title, "Text"), "convexTitle": "Focal length of a convex lens by the u-v method",
                       "concaveTitle": "Focal length of a concave lens beside a convex lens",
                       "lensApplications": [R(convex_devices), R(concave_devices)], "lensCommonAppl": R(applications),
                       "concaveLens": R(concave_lens), "concaveContexPop": R(concave_note),
                       "instButton": R(guide_start), "instButtonConcave": R(guide_start_concave),
                       "viewButtons": [R(b, "Button") for b in view_buttons + [bench_zoom_button]], "resetB": R(reset_button, "Button"),
                       "applicationCol": [R(camera), R(telescope), R(glass)], "applicationColConcave": [R(study)],
                       "tabParent": R(tab_parent), "tabMoveToggleB": R(tab_toggle), "tabUpMove": R(tab_toggle["children"][1]),
                       "tabDownMove": R(tab_toggle["children"][2])}]

# The guided cards. A card moves on with its action: a device or lens click, a drag (the cards at 9
# and 19 of the convex tab, 4, 14 and 20 of the concave tab), the eye slider (card 21), or the
# button it names; the others with Next.
CARD_UI = tour.card_place((0.5, 1), (-300, -360), (300, -190), hand=False)


def cards(steps):
    return [tour.instruction(text_, CARD_UI, button=button) for text_, button in steps]


CONVEX_CARDS = cards([
    ("Click the camera to take out its lens.", None),
    ("Click the lens to take it out of the camera.", None),
    ("Send the bottle far away: click Send the object to infinity.", infinity_button),
    ("Click the lens again to stand it before the screen.", None),
    ("The bottle now stands far away: the lens throws its image onto the white screen.", None),
    ("Light from so far off comes together at the lens's focus, a focal length behind it.", None),
    ("The screen shows the bottle's image: a blur, or sharp and upside down.", None),
    ("The scale under the bench reads distances in centimetres.", None),
    ("Where the image is sharp, the screen stands at the focus.", None),
    ("Drag the screen along the bench until the bottle's image is sharp.", None),
    ("Click Enter focal length.", reading_button),
    ("Type the distance from the lens to the screen and click Submit.", entry["children"][2]),
    ("Click the lens stand in front of the bench to set it on the bench.", None),
    ("Click the lens to put it on its stand.", None),
    ("Click the object needle's stand to set it on the bench.", None),
    ("Click reading 1 in the table: the object needle moves u to the left of the lens.", row_buttons[0]),
    ("Click the image needle's stand to set it on the bench.", None),
    ("The lens forms an inverted image of the object needle; the image needle's tip must stand at it.", None),
    ("Move your eye: if tip and image part, there is parallax. With none, the tip's distance is v.", None),
    ("Drag the image needle along the bench towards the image.", None),
    ("Click Right to look along the needles.", view_buttons[2]),
    ("Move the eye slider and the needle until image and tip move together.", None),
    ("Type v for reading 1, then take the other readings the same way.", None),
])
CONCAVE_CARDS = cards([
    ("Click the study glasses to take out the convex lens.", None),
    ("Click the lens to take it out.", None),
    ("Send the bottle far away: click Send the object to infinity.", infinity_button),
    ("Click the lens again to stand it before the screen.", None),
    ("Drag the screen along the bench until the bottle's image is sharp.", None),
    ("Click Enter focal length.", reading_button),
    ("Type the distance from the lens to the screen and click Submit.", entry["children"][2]),
    ("Click the lens stand in front of the bench to set it on the bench.", None),
    ("Click the lens to put it on its stand.", None),
    ("Click the object needle's stand to set it on the bench.", None),
    ("Click reading 1 in the concave table: the object needle moves to O.", crow_buttons[0]),
    ("Click the image needle's stand to set it on the bench.", None),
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
displayer = {"type": "InstructionDisplayer", "instruction_Text": R(guide["children"][0], "Text"),
             "nextButton": R(guide_next, "Button")}
guide["components"].append(displayer)
convex_mgr = O("ConvexInstructions", [{"type": "InstructionsManager", "uIInstructionDisplayer": R(guide, "InstructionDisplayer"),
                                       "startInstruction_Btn": R(guide_start, "Button"), "endInstruction_Btn": R(guide_end),
                                       "allInstructions": CONVEX_CARDS}])
concave_mgr = O("ConcaveInstructions", [{"type": "InstructionsManager", "uIInstructionDisplayer": R(guide, "InstructionDisplayer"),
                                         "startInstruction_Btn": R(guide_start_concave, "Button"), "endInstruction_Btn": R(guide_end),
                                         "allInstructions": CONCAVE_CARDS}])
inst_managers["children"] = [convex_mgr, concave_mgr]
manager["components"][0].update({"instMang": R(convex_mgr, "InstructionsManager"),
                                  "instMangConcave": R(concave_mgr, "InstructionsManager"),
                                  "instructionB": R(guide_start), "endInsB": R(guide_end),
                                  "instructionB_Concave": R(guide_start_concave), "endInsB_Concave": R(guide_end)})
cam["components"].append({"type": P + "CameraController", "target": R(target, "Transform"), "mainCam": R(cam),
                          "camFrontPos": R(front), "camLeftPos": R(left), "camRightPos": R(right), "camTopPos": R(top),
                          "frontButton": R(view_buttons[0], "Button"), "leftButton": R(view_buttons[1], "Button"),
                          "rightButton": R(view_buttons[2], "Button"), "topButton": R(view_buttons[3], "Button"),
                          "camZoomPos": R(zoom), "zoomTargets": [R(screen), R(image_needle)],
                          "zoomButtonText": R(zoom_button["children"][0], "Text"), "benchLeftZoomPos": R(bench_pose),
                          "benchcLeftzoomButtonText": R(bench_zoom_button["children"][0], "Text")})

scene = {"objects": [cam, light, fill_light, table, bench, lens, lens_reset, lens_set, lens_stand, rough, infinity, optical, applications,
                     concave_lens, concave_on_bench, front, left, right, top, zoom, bench_pose, target, inset_cam, mini_map_cam, inst_managers, manager, table_ctl, tabs, canvas]}
write_json(out_path(__file__, "FocalLengthLens.json"), scene)
