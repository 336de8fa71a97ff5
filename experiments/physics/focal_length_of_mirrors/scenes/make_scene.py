#!/usr/bin/env python3
"""Writes FocalLengthOfMirrors.json, the mirror bench of module FocalLengthOfMirrors: a table with
an optical bench and its metre scale (0 to 120 cm, the mirror or the lens at the 50 cm mark), and
two experiments, one shown at a time. The concave mirror: a spoon, a microscope and a make-up
mirror; the rough stage (the mirror, a white screen on a stand with its scale, a tree sent far
away); the real stage (the mirror carried from the table to its bench stand, the object and image
needles). The convex mirror: a spoon, a parking mirror and a bike mirror; the convex lens focused
the same way; the lens, the convex mirror and the needles on the bench. On screen: the tabs, the
views, each experiment's controls, its observation table, the object positions, the image needle
and eye sliders, the needle view, and the concave mirror's graph board in the scene.

Bench coordinates: 1 cm of the scale = 0.045 units along x; the 50 cm mark at x = 0.
Run it from any folder after changing the scene.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, guidance, out_path, ui, write_json  # noqa: E402
from scenes import camera as cams  # noqa: E402
from scenes.core import O, R, call, find  # noqa: E402

P = "FocalLengthOfMirrors."
CM = 0.045
METAL, DARK, WHITE = apparatus.METAL, [0.15, 0.15, 0.18, 1], [0.97, 0.97, 0.95, 1]
SILVER, GLASS, NEEDLE = [0.82, 0.86, 0.9, 1], [0.62, 0.85, 0.98, 1], [0.85, 0.2, 0.15, 1]
RAIL, WOOD, LEAF = [0.35, 0.37, 0.42, 1], [0.45, 0.28, 0.14, 1], [0.2, 0.55, 0.25, 1]
DARK_RED = [0.7, 0.15, 0.1, 1]
BENCH_Y = 0.12


# The layer of what the rough stage's inset camera does not draw: the mirror (or the lens) it looks
# through at the screen, and the tree.
UNSEEN_BY_SCREEN_INSET = 8
SCREEN_INSET_MASK = ~((1 << UNSEEN_BY_SCREEN_INSET) | (1 << 5))
# The rough inset's picture, under its title bar (the panel at the top right, 460 x 320, 20 from the
# right, 140 from the top, in the 1920 x 1080 layout).
ROUGH_INSET_RECT = [1440 / 1920, 620 / 1080, 460 / 1920, 276 / 1080]


def on_layer(o, layer):
    o["layer"] = layer
    for k in o.get("children", []):
        on_layer(k, layer)


def x_of(cm):
    return (cm - 50) * CM


def box(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "size": list(size), "center": list(center)}


def stand(name, x, kids, comps=(), active=True, z=0):
    """A bench saddle with a rod, what every bench piece stands on."""
    return apparatus.group(name, (x, BENCH_Y, z), [
        apparatus.prop(name + "Saddle", "cube", (0, 0.04, 0), (0.2, 0.08, 0.32), METAL),
        apparatus.prop(name + "Rod", "cylinder", (0, 0.3, 0), (0.04, 0.25, 0.04), METAL)] + kids,
        comps=list(comps), active=active)


def mirror_disc(name, y=0.75, radius=0.5, color=SILVER):
    """A round mirror facing +x in its rim."""
    return apparatus.group(name, (0, y, 0), [
        apparatus.prop(name + "Face", "cylinder", (0, 0, 0), (radius, 0.02, radius), color, rot=(0, 0, 90)),
        apparatus.prop(name + "Rim", "cylinder", (-0.02, 0, 0), (radius + 0.04, 0.015, radius + 0.04), DARK, rot=(0, 0, 90))])


def lens_disc(name):
    return apparatus.group(name, (0, 0.75, 0), [
        apparatus.prop(name + "Glass", "sphere", (0, 0, 0), (0.06, 0.5, 0.5), GLASS),
        apparatus.prop(name + "Rim", "cylinder", (0, 0, 0), (0.52, 0.012, 0.52), METAL, rot=(0, 0, 90))])


def needle(name, x, color=NEEDLE):
    return stand(name, x, [apparatus.prop(name + "Pin", "cylinder", (0, 0.72, 0), (0.015, 0.18, 0.015), color)],
                 comps=[box((0.22, 1.0, 0.34), (0, 0.45, 0))])


# Per object: the eye's height over the bench in the view along it, per object position (the
# mirror's size moves its centre), and the needle view's parallax speed per position.
EYE = {"Spoon": (1.02, 0.003), "Microscope": (1.01, 0.002), "MakeupMirror": (1.03, 0.003), "ParkingLight": (1.02, 0.002),
       "BulletBike": (1.01, 0.002)}


# The table and the bench: a rail with its scale (a tick every 5 cm, a number every 10 cm).
table = apparatus.table("Table", top=0, size=(9, 0.12, 5))
ticks = [apparatus.prop("Tick%d" % i, "cube", (x_of(5 * i), 0.125, -0.3 + (0.02 if i % 2 else 0)),
                        (0.008, 0.004, 0.05 if i % 2 else 0.09), DARK) for i in range(25)]
numbers = [O("Mark%d" % i, [{"type": "TextMesh", "text": str(10 * i), "characterSize": 0.05, "anchor": "MiddleCenter",
                             "fontSize": 48, "color": [0, 0, 0, 1]}], pos=(x_of(10 * i), 0.13, -0.45), rot=(90, 0, 0))
           for i in range(13)]
bench = apparatus.group("OpticalBench", (0, 0, 0), [
    apparatus.prop("Rail", "cube", (x_of(60), 0.06, 0), (5.5, 0.12, 0.3), RAIL),
    apparatus.prop("Scale", "cube", (x_of(60), 0.12, -0.36), (5.5, 0.01, 0.28), WHITE)] + ticks + numbers)

cam = cams.main((0.3, 3.2, -6.4), (24, 5, 0), fov=50)
light = cams.sun((0, 6, 0), (40, -60, 0), cams.WARM_SUN)
front = O("CamFrontPos", pos=(0.3, 3.2, -6.4), rot=(24, 5, 0))
left = O("CamLeftPos", pos=(-5.2, 2.2, -3.6), rot=(16, 55, 0))
# The right view looks along the bench from its far end, at the needles' tips and the mirror: where
# the eye stands to remove the parallax.
# (The real stage's bench stands 0.5 nearer, brought forward when it opens.)
ZR = -0.5
right = O("CamRightPos", pos=(4.3, 1.02, ZR), rot=(2, 270, 0))
right_poses = {k: O("RightPos" + k, pos=(4.3, EYE[k][0], ZR), rot=(2, 270, 0)) for k in EYE}
# The inset's pivot turns by half the eye's turn off the bench's line, within its base.
inset_pivot = O("InsetPivot")
inset_base = O("InsetPivotBase", [], [inset_pivot], pos=(4.3, 1.02, ZR), rot=(0, 270, 0))
inset_front = O("InsetFrontPos", pos=(4.3, 1.02, ZR), rot=(0, 270, 0))
# The inset camera draws into the needle view's middle (its rectangle in the 1920 x 1080 layout).
inset_cam = O("InsetCamera", [{"type": "Camera", "fieldOfView": 2, "depth": 1, "clearFlags": "SolidColor",
                               "backgroundColor": [0.86, 0.89, 0.93, 1],
                               "rect": [1480 / 1920, 240 / 1080, 420 / 1920, 146 / 1080]}],
              pos=(4.3, 1.02, ZR), rot=(0, 270, 0), active=False)
# The convex experiment's left view looks along the bench from its near end, at the object needle; the
# inset's pivot for it stands there.
convex_left = O("ConvexLeftPos", pos=(-4.3, 1.02, ZR), rot=(2, 90, 0))
convex_pivot = O("ConvexInsetPivot")
convex_base = O("ConvexInsetPivotBase", [], [convex_pivot], pos=(-4.3, 1.02, ZR), rot=(0, 90, 0))
# The opposite view's inset looks where the eye looks, magnified (it takes the main camera's pose).
opposite_cam = O("InsetOppositeCamera", [{"type": "Camera", "fieldOfView": 10, "depth": 1, "clearFlags": "SolidColor",
                                          "backgroundColor": [0.86, 0.89, 0.93, 1],
                                          "rect": [1480 / 1920, 240 / 1080, 420 / 1920, 146 / 1080]}],
                 pos=(4.3, 1.02, ZR), rot=(0, 270, 0), active=False)
opposite_cam["components"].append({"type": P + "FollowMainCamTransform", "mainCam": R(cam)})
top = O("CamTopPos", pos=(0.4, 7.5, -0.4), rot=(86, 0, 0))
zoom_in = O("RoughZoomInPos", pos=(-0.2, 1.5, -2.4), rot=(14, 25, 0))
graph_pose = O("GraphCamPos", pos=(0.45, 3.85, 0.2), rot=(0, 0, 0))
target = O("CameraTarget", pos=(0.4, 0.3, 0))

# The graph board, standing behind the bench.
graph_lines = {n: O(n, [{"type": "LineRenderer", "startWidth": 0.02, "endWidth": 0.02, "startColor": c, "endColor": c,
                         "material": {"colors": {"_Color": c}}}], active=False)
               for n, c in (("ReferenceLine", [0.1, 0.55, 0.2, 1]), ("StudentLine", [0.1, 0.3, 0.85, 1]))}
GX, GY, GZ, GW, GH = -1.0, 3.0, 5.0, 2.8, 1.6


def text3d(name, pos, size=0.035, anchor="MiddleCenter", text="", color=(0, 0, 0, 1)):
    return O(name, [{"type": "TextMesh", "text": text, "characterSize": size, "anchor": anchor, "fontSize": 48,
                     "color": list(color)}], pos=pos)


def marker(name, size, colour, label_at, ink):
    # A point of a curve: its "u, v" label first (shown by the labels button, in a darker ink of the
    # curve's colour so that it reads on the white board; the formula's above right of its points,
    # the student's below left, so that the two curves' labels keep apart), then its dot.
    return O(name, [], [text3d("Label", label_at[:3], 0.018, label_at[3], color=ink),
                        apparatus.prop("Dot", "sphere", (0, 0, 0), (size, size, size), colour)], active=False)


ref_points = [marker("ReferencePoint%d" % i, 0.06, [0.1, 0.55, 0.2, 1], (0.05, 0.06, -0.01, "MiddleLeft"), [0.02, 0.2, 0.05, 1])
              for i in range(6)]
user_points = [marker("StudentPoint%d" % i, 0.07, [0.1, 0.3, 0.85, 1], (-0.05, -0.06, -0.01, "MiddleRight"), [0.04, 0.14, 0.5, 1])
               for i in range(6)]
for line, points in ((graph_lines["ReferenceLine"], ref_points), (graph_lines["StudentLine"], user_points)):
    line["components"].append({"type": P + "GraphLine", "pointTransformsList": [R(p, "Transform") for p in points]})


hticks = [text3d("XTick%d" % k, (GX + GW * k / 5, GY - 0.12, GZ - 0.02)) for k in range(6)]
vticks = [text3d("YTick%d" % k, (GX - 0.25, GY + GH * k / 5, GZ - 0.02)) for k in range(6)]
graph_origin = O("GraphOrigin", pos=(GX, GY, GZ))
graph_board = apparatus.group("GraphBoard", (0, 0, 0), [
    apparatus.prop("Board", "cube", (GX + GW / 2 - 0.1, GY + GH / 2, GZ + 0.03), (GW + 1.1, GH + 1.0, 0.02), WHITE),
    apparatus.prop("AxisX", "cube", (GX + GW / 2, GY, GZ - 0.005), (GW, 0.012, 0.01), DARK),
    apparatus.prop("AxisY", "cube", (GX, GY + GH / 2, GZ - 0.005), (0.012, GH, 0.01), DARK),
    text3d("HeadingX", (GX + GW / 2, GY - 0.3, GZ - 0.02), 0.045), text3d("HeadingY", (GX + 0.1, GY + GH + 0.22, GZ - 0.02), 0.045),
    graph_origin, graph_lines["ReferenceLine"], graph_lines["StudentLine"],
    text3d("TitleUV", (GX + GW / 2, GY + GH + 0.3, GZ - 0.02), 0.045, text="v against u"),
    text3d("TitleInverse", (GX + GW / 2, GY + GH + 0.3, GZ - 0.02), 0.045, text="1/v against 1/u")] +
    hticks + vticks + ref_points + user_points,
    active=False)
# The camera's poses on the board: all of it, and close on the third points (moved there as it zooms).
graph_zoom_pose = O("GraphZoomCamPos", pos=(0.45, 3.85, 3.0), rot=(0, 0, 0), active=False)


def everyday(name, kind, focal, pos, parts, size, center):
    y, dy = EYE[kind]
    heights = [round(y + dy * k, 3) for k in range(6)]
    speeds = [round(0.22 + 0.02 * k, 3) for k in range(6)]
    return apparatus.group(name, pos, parts, comps=[
        {"type": P + "RealLifeObjects", "objectType": kind,
         "focalData": [{"focalLength": f, "measureScaleFactor": 1} for f in focal],
         "mainCam_Y_pos_Left": heights, "mainCam_Y_pos_Right": heights, "parallexSpeeds_ParentPanningSpeed": speeds,
         "Left_ParentPanningSpeed": speeds[:3], "Right_ParentPanningSpeed": speeds[:3]}, box(size, center)])



def spoon(name, pos, focal):
    return everyday(name, "Spoon", focal, pos, [
        # Lying on the table: its bowl and handle both on the top.
        apparatus.prop(name + "Handle", "cube", (0.35, 0.02, 0), (0.6, 0.04, 0.08), SILVER),
        apparatus.prop(name + "Bowl", "sphere", (-0.12, 0.04, 0), (0.34, 0.08, 0.24), SILVER)], (1.0, 0.2, 0.3), (0.15, 0.06, 0))


def microscope(name, pos, focal):
    return everyday(name, "Microscope", focal, pos, [
        apparatus.prop(name + "Foot", "cube", (0, 0.04, 0), (0.4, 0.08, 0.3), DARK),
        apparatus.prop(name + "Arm", "cube", (0.12, 0.35, 0), (0.08, 0.6, 0.1), DARK),
        apparatus.prop(name + "Tube", "cylinder", (0, 0.58, 0), (0.09, 0.18, 0.09), DARK),
        # The bracket at the arm's top that holds the tube over the mirror.
        apparatus.prop(name + "TubeHolder", "cube", (0.06, 0.62, 0), (0.05, 0.08, 0.06), DARK),
        apparatus.prop(name + "Mirror", "cylinder", (0, 0.16, 0), (0.14, 0.01, 0.14), SILVER, rot=(30, 0, 0))],
        (0.45, 0.8, 0.35), (0, 0.38, 0))


def disc_on_stick(name, kind, pos, focal, stick, face=SILVER):
    return everyday(name, kind, focal, pos, [
        apparatus.prop(name + "Stick", "cylinder", (0, stick / 2, 0), (0.04, stick / 2, 0.04), DARK),
        apparatus.prop(name + "Glass", "cylinder", (0, stick + 0.16, 0), (0.34, 0.02, 0.34), face, rot=(90, 0, 0)),
        apparatus.prop(name + "Frame", "cylinder", (0, stick + 0.16, 0.015), (0.38, 0.015, 0.38), DARK, rot=(90, 0, 0))],
        (0.42, stick + 0.36, 0.2), (0, (stick + 0.36) / 2, 0))


def tree(name, x):
    return apparatus.group(name, (x, 0, 0.2), [
        apparatus.prop(name + "Trunk", "cylinder", (0, 0.35, 0), (0.08, 0.35, 0.08), WOOD),
        apparatus.prop(name + "Crown", "sphere", (0, 0.95, 0), (0.5, 0.55, 0.5), LEAF)])


CONCAVE, CONVEX = "Concave", "Convex"
STEP0 = {CONCAVE: 0, CONVEX: 15}  # each experiment's first guidance step
HELP = "ContextualHelpSystem"
# The guidance canvas; its content is filled in at the end (its steps name the controls).
help_canvas = O("ContextualHelp")


def report(k):
    """A scene listener reporting guidance step k."""
    return call(help_canvas, HELP, "StopIfShowingAndMoveToShowNext", k)


def label(name, text_, pos, anchor="MiddleCenter"):
    """A label of the bench, facing the front camera."""
    return O(name, [{"type": "TextMesh", "text": text_, "characterSize": 0.028, "anchor": anchor, "fontSize": 48,
                     "color": [0.1, 0.12, 0.18, 1]}], pos=pos, rot=(20, 5, 0))


uimanager = O("UIManager")
usecase = O("UseCase")
tables = O("ObservationTables")


def experiment(exp):
    concave = exp == CONCAVE
    root = O(exp + "MirrorExperiment", active=concave)
    ctl = P + ("ConcaveMirExpController" if concave else "ConvexMirExpController")
    rough_cls = P + exp + "M_FindingRoughFocalLength"
    real_cls = P + exp + "M_FindingRealFocalLength"

    def r(method, arg=None):
        return call(root, rough_cls, method, arg)

    # The everyday objects.
    if concave:
        things = [spoon("Spoon", (-2.2, 0, -1.6), [10, 11, 12]), microscope("Microscope", (0.3, 0, -1.6), [8, 9]),
                  disc_on_stick("MakeupMirror", "MakeupMirror", (2.6, 0, -1.6), [15, 16], 0.35)]
    else:
        things = [spoon("Spoon", (-2.2, 0, -1.6), [20]),
                  disc_on_stick("ParkingMirror", "ParkingLight", (0.3, 0, -1.6), [25], 0.9, [0.95, 0.6, 0.2, 1]),
                  disc_on_stick("BikeMirror", "BulletBike", (2.6, 0, -1.6), [10], 0.5)]
    for t in things:
        t["components"].append({"type": P + "OnClickOnCollider", "onClickOnCollider": [report(STEP0[exp])]})
    objects = O("RealLifeObjects", [], things)

    # The rough stage: the mirror (or the lens), the screen with its scale, the tree far away.
    element = stand(exp + "RoughElement", 0, [mirror_disc(exp + "RoughMirror") if concave else lens_disc(exp + "RoughLens")])
    picture = apparatus.group("ImageOnScreen", (-0.03, 0.75, 0), [
        apparatus.prop("ImageCrown", "sphere", (0, -0.06, 0), (0.01, 0.2, 0.2), LEAF),
        apparatus.prop("ImageTrunk", "cube", (0, 0.12, 0), (0.01, 0.16, 0.04), WOOD)])
    for part in picture["children"]:
        part["components"][0]["material"]["colors"]["_Color"][3] = 0.1
    marks = [O("Cm%d" % (7 + k), pos=(-(7 + k) * CM, 0.2, -0.25)) for k in range(34)]
    scale_bar = apparatus.prop("ScaleBar", "cube", (-20 * CM, 0.2, -0.25), (40 * CM, 0.01, 0.12), [1, 0.95, 0.7, 1])
    scale_ticks = [apparatus.prop("ScaleTick%d" % k, "cube", (-k * CM * 5, 0.21, -0.25), (0.006, 0.005, 0.1), DARK) for k in range(9)]
    scale = O("MeasuringScale", [{"type": P + "MeasuringScale", "valuesFrom_7": [R(m) for m in marks]}],
              [scale_bar] + scale_ticks + marks, active=False)
    board = apparatus.prop("ScreenBoard", "cube", (0, 0.75, 0), (0.02, 0.7, 0.8), WHITE)
    # The rough stage's inset: the screen seen face on from behind the mirror (or the lens), which that
    # camera does not draw; it moves with the screen.
    rough_cam = O(exp + "ScreenInsetCamera", [{"type": "Camera", "fieldOfView": 24, "depth": 1, "clearFlags": "SolidColor",
                                               "backgroundColor": [0.5, 0.56, 0.64, 1], "cullingMask": SCREEN_INSET_MASK,
                                               "rect": ROUGH_INSET_RECT}],
                  pos=(-1.3, 0.75, 0), rot=(0, 90, 0), active=False)
    screen = stand(exp + "Screen", 1.8, [board, picture, scale, rough_cam],
                   comps=[{"type": P + "DragableObject", "minX": 0.2, "maxX": 3.0}, box((0.24, 1.2, 0.84), (0, 0.6, 0))])
    big = tree(exp + "FarTree", 3.6)
    big["components"].append({"type": P + "BigObject", "mirrorExpType": exp + "Mirror", "infnityXpos": 14, "moveSeconds": 3})
    rough = O("RoughSetup", [], [element, screen, big])

    # The real stage.
    on_bench = stand(exp + "BenchMirror" if concave else "ConvexBenchLens", 0,
                     [mirror_disc(exp + "BenchMirrorDisc") if concave else lens_disc("ConvexBenchLensDisc")], active=False)
    object_needle = needle("ObjectNeedle", x_of(75))
    image_needle = needle("ImageNeedle", x_of(95), [0.15, 0.3, 0.85, 1])
    object_needle["active"] = image_needle["active"] = False
    # The object needle's image, inverted, where the mirror forms it; it slides across the bench with
    # the eye's move unless the image needle stands where it forms.
    # Its tip comes down to just above the image needle's.
    image_pin = apparatus.prop("ImagePin", "cylinder", (0, 1.07, 0), (0.015, 0.16, 0.015), NEEDLE)
    image = O(exp + "ImageOfNeedle", [{"type": P + "MirrorImageFromation", "imageSprite": R(image_pin),
                                       "imgLocalPos": [0, 1.07, 0], "unitsPerViewPixel": 0.0004}], [image_pin],
              pos=(x_of(95), BENCH_Y, 0), rot=(0, 90, 0), active=False)
    real_kids = [on_bench, object_needle, image_needle, image]
    convex_mirror = None
    if not concave:
        convex_mirror = stand("ConvexMirrorStand", x_of(65), [mirror_disc("ConvexMirrorDisc", radius=0.35, color=[0.75, 0.8, 0.95, 1])],
                              active=False)
        real_kids.append(convex_mirror)
    real = O("RealSetup", [], real_kids)
    # The mirror (or the lens) lies on the table until it is carried to its bench stand.
    piece_cls = P + ("ConcaveMirror_OnTable" if concave else "ConvexLens_OnTable")
    piece = apparatus.group(exp + "OnTable", (-3.2, 0, -1.4), [
        apparatus.prop(exp + "OnTableDisc", "cylinder", (0, 0.05, 0), (0.5, 0.05, 0.5), SILVER if concave else GLASS)],
        comps=[{"type": piece_cls, "destinationObject": R(on_bench), "moveUpHeight": 0.8, "speed": 2.5,
                "onMovementDone_Event": [report(10 if concave else 20)]},
               box((1.0, 0.2, 1.0), (0, 0.05, 0))])
    piece["components"].append({"type": P + "ObjectOnTable", "onMouseClick_Event": [call(piece, piece_cls, "HideContextualHelp")]})
    # The needle stands stand on the table beside it, each carried to its place on the bench by a
    # click; the image needle comes back here at every new object position.
    real_cls_ = P + exp + "M_FindingRealFocalLength"
    needle_pieces = {}
    # They lie right of the bench's middle, clear of the observation table the student keeps open.
    for kind, x, color, done in (("Object", 1.6, NEEDLE, [call(real, real_cls_, "ShowImageOfObjectNeedle")]),
                                 ("Image", 2.2, [0.15, 0.3, 0.85, 1], [])):
        on_bench_needle = object_needle if kind == "Object" else image_needle
        needle_pieces[kind] = apparatus.group(kind + "NeedleOnTable", (x, 0, -1.4), [
            apparatus.prop(kind + "NeedleOnTableSaddle", "cube", (0, 0.04, 0), (0.2, 0.08, 0.32), METAL),
            apparatus.prop(kind + "NeedleOnTableRod", "cylinder", (0, 0.3, 0), (0.04, 0.25, 0.04), METAL),
            apparatus.prop(kind + "NeedleOnTablePin", "cylinder", (0, 0.72, 0), (0.015, 0.18, 0.015), color)],
            comps=[{"type": P + "NeeddleStand_OnTable", "destinationObject": R(on_bench_needle), "moveUpHeight": 0.8, "speed": 2.5,
                    "applyOffsetOnReset": kind == "Image", "onMovementDone_Event": done},
                   box((0.22, 1.0, 0.34), (0, 0.45, 0))])
    table_kids = [piece, needle_pieces["Object"], needle_pieces["Image"]]
    mirror_back = None
    if not concave:
        # The convex mirror's stand lies here until it is carried to the bench, and again once sent back.
        mirror_back = apparatus.group("ConvexMirrorOnTable", (1.0, 0, -1.4), [
            apparatus.prop("ConvexMirrorOnTableSaddle", "cube", (0, 0.04, 0), (0.2, 0.08, 0.32), METAL),
            apparatus.prop("ConvexMirrorOnTableRod", "cylinder", (0, 0.3, 0), (0.04, 0.25, 0.04), METAL),
            mirror_disc("ConvexMirrorOnTableDisc", radius=0.35, color=[0.75, 0.8, 0.95, 1])],
            comps=[{"type": P + "MirrorStand_OnTable", "destinationObject": R(convex_mirror), "moveUpHeight": 0.8,
                    "speed": 2.5}, box((0.4, 1.2, 0.4), (0, 0.6, 0))])
        convex_mirror["components"] = [{"type": P + "Convex_MirrorStand", "mirrorOnTable": R(mirror_back, P + "MirrorStand_OnTable"),
                                        "imageNeedleStand": R(needle_pieces["Image"])}, box((0.4, 1.2, 0.4), (0, 0.6, 0))]
        table_kids.append(mirror_back)
    on_table = O("ObjectsOnTable", [], table_kids)
    pieces = {"type": P + "StandsAndNeedleAtTable"}
    if concave:
        pieces.update({"needleStand_1": R(needle_pieces["Object"], P + "NeeddleStand_OnTable"),
                       "needleStand_2": R(needle_pieces["Image"], P + "NeeddleStand_OnTable"),
                       "mirrorOnTable": R(piece, piece_cls), "mirrorDestination": R(on_bench)})
    else:
        pieces.update({"mirrorStand_Convex": R(mirror_back, P + "MirrorStand_OnTable"),
                       "leftNeedleObject": R(needle_pieces["Object"], P + "NeeddleStand_OnTable"),
                       "rightNeedleObject": R(needle_pieces["Image"], P + "NeeddleStand_OnTable"),
                       "convexLensOnTable": R(piece, piece_cls), "lensDestination": R(on_bench)})
    on_table["components"].append(pieces)
    # A line from the image needle's tip down to the bench's scale, where its reading is taken.
    drop = O("ReadingLine", [{"type": "LineRenderer", "startWidth": 0.006, "endWidth": 0.006, "startColor": [0.2, 0.2, 0.25, 1],
                              "endColor": [0.2, 0.2, 0.25, 1], "material": {"colors": {"_Color": [0.2, 0.2, 0.25, 1]}}},
                             {"type": P + "RayCotroller", "tipPoint": R(image_needle["children"][2]), "pivotPoint": R(bench["children"][1]),
                              "verticalToNextPoint": True}])
    image_needle["children"].append(drop)
    caption = O(exp + "MirrorText", [{"type": "TextMesh", "text": "", "characterSize": 0.035, "anchor": "MiddleCenter",
                                      "fontSize": 48, "color": [0.1, 0.12, 0.18, 1]}], pos=(0, 1.45, 0.2), rot=(0, 20, 0))
    # The mirror's label beside it: its caption names the chosen mirror above.
    labels = [label(exp + "MirrorLabel" if concave else "ConvexLensLabel", "Concave mirror" if concave else "Convex lens",
                    (-0.12, 0.95, 0), "MiddleRight"),
              label("ScreenLabel", "Screen", (0, 1.3, -0.3)), label("TreeLabel", "Distant object", (0, 1.7, 0) if concave else (-1.1, 0.5, -0.6)),
              # The needles stand close at some positions: their labels at two heights.
              label("ObjectNeedleLabel", "Object needle", (0, 1.0, -0.3)), label("ImageNeedleLabel", "Image needle", (0, 1.5, -0.3))]
    element["children"].append(labels[0])
    screen["children"].append(labels[1])
    big["children"].append(labels[2])
    # The rough inset does not draw the tree itself either (nor their labels): only the screen and
    # the tree's image on it.
    for o in (element, big):
        on_layer(o, UNSEEN_BY_SCREEN_INSET)
    object_needle["children"].append(labels[3])
    image_needle["children"].append(labels[4])
    bench_label = label(exp + "BenchMirrorLabel" if concave else "ConvexBenchLensLabel",
                        "Concave mirror" if concave else "Convex lens", (-0.12, 0.95, 0), "MiddleRight")
    on_bench["children"].append(bench_label)
    labels.append(bench_label)
    if convex_mirror:
        mirror_label = label("ConvexMirrorLabel", "Convex mirror", (0, 1.25, -0.3))
        convex_mirror["children"].append(mirror_label)
        labels.append(mirror_label)
    root["children"] = [objects, rough, real, on_table, caption]
    return dict(root=root, ctl=ctl, rough_cls=rough_cls, real_cls=real_cls, r=r, objects=objects, rough=rough, real=real,
                on_table=on_table, needle_pieces=needle_pieces, element=element, screen=screen, board=board, picture=picture, scale=scale, big=big, labels=labels,
                on_bench=on_bench, object_needle=object_needle, image_needle=image_needle, convex_mirror=convex_mirror,
                piece=piece, piece_cls=piece_cls, caption=caption, mirror_back=mirror_back, image=image, rough_cam=rough_cam)


ex = {e: experiment(e) for e in (CONCAVE, CONVEX)}


def field(name, calls=(), width=None):
    caption = ui.fill(ui.text(name + "Text", "", 20), 4)
    return O(name, [{"type": "Image", "color": [1, 1, 1, 1]},
                    {"type": "InputField", "textComponent": R(caption, "Text"), "contentType": "DecimalNumber",
                     "onEndEdit": list(calls)}], [caption], ui=True)


CONCAVE_COLS = [("ObjectNeedle", "Object needle"), ("Mirror", "Mirror"), ("ImageNeedle", "Image needle"), ("U", "u (cm)"),
                ("V", "v (cm)"), ("OneByV", "1/v"), ("OneByU", "1/u"), ("F", "f (cm)")]
CONVEX_COLS = [("ObjectNeedle", "Object needle"), ("Lens", "Lens"), ("Mirror", "Mirror"), ("ImageNeedle", "Image needle"),
               ("R", "R (cm)"), ("F", "f (cm)")]
SCREEN = {}
TL, TR, BL, BR, B, T, C, L, R_ = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L, ui.RIGHT


def controls(exp):
    e = ex[exp]
    concave = exp == CONCAVE
    r = e["r"]
    u = exp + "UI"
    s0 = STEP0[exp]
    rough_ui = O(u + "Rough", [], [
        ui.button("InfinityButton", "Send the tree to infinity", calls=[r("Button_SetObjectAtInfinity"), report(s0 + 1)], size=22),
        ui.button("MeasureButton", "Bring the scale", calls=[r("Button_MeasureFocalLength")] + ([report(2)] if concave else []),
                  size=22),
        ui.button("ZoomInButton", "Zoom in", calls=[r("Button_ZoomIn")] + ([report(3)] if concave else []), size=22),
        ui.button("ZoomOutButton", "Zoom out", calls=[r("Button_ZoomOut")] + ([report(4)] if concave else []), size=22,
                  active=False)], ui=True, active=False)
    bench_zoom = O(exp + "BenchZoom", ui=True)
    zoom_pose = O(exp + "BenchZoomPos", pos=(1.1, 1.7, -3.2) if concave else (0.5, 2.3, -4.6), rot=(17, 0, 0))
    e["zoom_pose"] = zoom_pose
    ZB = P + "OpticalBenchWithScale"
    bench_zoom["children"] = [ui.button("BenchZoomIn", "Zoom on the bench", size=22, active=False),
                              ui.button("BenchZoomOut", "Zoom out", size=22, active=False)]
    # Each runs its calls through its wrapper, which takes the button's click.
    for b, calls in zip(bench_zoom["children"], ([call(bench_zoom, ZB, "Button_ZoomIn")] + ([report(8)] if concave else []),
                                                 [call(bench_zoom, ZB, "Button_ZoomOut")])):
        b["components"].append({"type": P + "WorldSpaceButton", "onClickOfButton": calls, "buttonChild": R(b, "Button")})
    bench_zoom["components"] = [{"type": ZB, "zoomInButton": R(bench_zoom["children"][0]),
                                 "zoomOutButton": R(bench_zoom["children"][1]), "zoomAtOpticalBenchTransfrom": R(zoom_pose),
                                 "normalZoomPosTransform": R(front)}]
    table_button = ui.button("ReadingTableButton", "Observation table", calls=[r("Button_ReadingTable"), report(5 if concave else 17)],
                             size=22, active=False)
    hint = ui.text("Hint", "Click an everyday object with a %s mirror" % exp.lower(), 24)

    # The observation table.
    cols = CONCAVE_COLS if concave else CONVEX_COLS
    tcls = P + ("ConcaveObservationTable" if concave else "ConvexObservationTable")
    panel = O(exp + "Table", ui=True, active=False)
    rcls = P + ("TableRow_ConcaveTable" if concave else "TableRow_ConvexTable")
    rough_field = field("RoughField")
    header = O("Header", [], [ui.text("Head" + c, h, 18) for c, h in cols], ui=True)
    rows, row_comps = [], []
    for i in range(6 if concave else 3):
        row = O("Row%d" % i, [], [ui.text("RowNo%d" % i, str(i + 1), 20)], ui=True)
        fields = {}
        for c, _ in cols:
            calls = []
            if concave and c == "ImageNeedle":
                calls = [call(row, rcls, "OnImageNeedleValueChanged"), r("HideContextualHelp")]
            if not concave and c in ("Mirror", "ImageNeedle"):
                calls = [call(row, rcls, "OnValueChanged")]
            if not concave and c == "ImageNeedle":
                calls.append(call(e["piece"], e["piece_cls"], "HideContextualHelp"))
            f = field(c + str(i), calls)
            fields[c] = f
            row["children"].append(f)
        names = (["objectNddel_InField", "concaveMirror_InField", "imageNeedle_InField", "u_cm_InField", "v_cm_InField",
                  "one_by_v_InField", "ony_by_u_InField", "finalEquation_InField"] if concave else
                 ["leftObjectPos_InputField", "convexLensPos_InputField", "convexMirror_Pos_InputField",
                  "rightImageNeedle_InputField", "radius_InputField", "focalLength_F_InField"])
        comp = {"type": rcls}
        for (c, _), n in zip(cols, names):
            comp[n] = R(fields[c], "InputField")
        row["components"].insert(0, comp)
        rows.append(row)
        row_comps.append(R(row, rcls))
    verdict = ui.text("Verdict", "", 24)
    verdict_more = ui.text("VerdictMore", "", 20)
    result = ui.text("Result", "", 20)
    kids = [ui.text("TableTitle", "Observation table: %s mirror" % exp.lower(), 24), ui.text("RoughLabel", "Rough focal length (cm)", 20),
            rough_field, ui.button("SubmitButton", "Submit", calls=[call(panel, tcls, "Button_SubmitRoughFocalLength")], size=20),
            ui.button("HintButton", "Hint", calls=[call(panel, tcls, "Button_ShowHint")], size=20, color=ui.NAVY),
            verdict, verdict_more, header] + rows + [
        ui.button("CalculateButton", "Calculate mean f", calls=[call(panel, tcls, "Button_CalculateFinalResult")] +
                  ([] if concave else [report(24)]), size=20), result,
        ui.button("CloseButton", "Close", calls=[call(panel, tcls, "Button_CrossButton")] + ([r("HideContextualHelp")] if concave else []),
                  size=20, color=DARK_RED)]
    comp = {"type": tcls, "roughFocalLengthInputField": R(rough_field, "InputField"), "rightWrongText": R(verdict, "Text"),
            "rightWrongDescriptionText": R(verdict_more, "Text"), "tableRows": row_comps,
            "pieceOnTable": R(e["piece"], e["piece_cls"]), "standsAndNeedles": R(e["on_table"], P + "StandsAndNeedleAtTable"),
            "opticalBenchWithScale": R(bench_zoom, ZB), "acceptedStep": 6 if concave else 18}
    graph_ui = None
    if concave:
        uv = ui.button("GraphUVButton", "u-v graph", calls=[call(panel, tcls, "Button_ShowGraph_u_vs_v")], size=20)
        inv = ui.button("GraphInverseButton", "1/u-1/v graph", calls=[call(panel, tcls, "Button_ShowGraph_1byU_vs_1byV")], size=20)
        for b in (uv, inv):
            b["components"][1]["colors"] = {"disabledColor": ui.DISABLED}
            # While the graph board is filmed the bench's zoom buttons have nothing to zoom on.
            b["components"][1]["onClick"].append({"target": R(bench_zoom, ZB), "method": "ToggleZoomInOutButton",
                                                  "arguments": [False, False]})
        kids += [uv, inv]
        comp.update({"resultDescription_f1_f2_etc_Text": R(result, "Text"), "graphButton_u_vs_v": R(uv, "Button"),
                     "graphButton_1byU_vs_1byV": R(inv, "Button"), "readingTableButton": R(table_button)})
    else:
        focal_line = ui.text("ConvexFocal", "", 20)
        correct = ui.text("CorrectFocal", "", 20, active=False)
        graph_button = ui.button("GraphButton", "Graph", calls=[call(panel, tcls, "Button_ShowGraph")], size=20)
        graph_button["components"][1]["colors"] = {"disabledColor": ui.DISABLED}
        kids += [focal_line, correct, graph_button]
        comp.update({"meanResult_Text": R(result, "Text"), "convexMirroFocalLength_Text": R(focal_line, "Text"),
                     "correctFocalLengthText": R(correct, "Text"), "graphButton": R(graph_button, "Button")})
    panel["children"] = kids
    panel["components"] = [comp]
    ui.paint(panel, ui.PANEL)

    # The object positions.
    lcls = P + exp + "_SetObjecPosDropDown"
    plist = O(exp + "Positions", ui=True, active=False)
    options = [ui.button("Option%d" % i, "", calls=[call(plist, lcls, "Button_OnClickOptionsButtons", i),
                                                     report(11) if concave else r("HideContextualHelp")], size=20)
               for i in range(6 if concave else 3)]
    option_list = O("Options", [], options, ui=True, active=False)
    heading = ui.button("PositionHeading", "Object Position = ?", calls=[call(plist, lcls, "Button_DropDownButton")], size=20,
                        color=ui.NAVY)
    plist["children"] = [heading, option_list]
    plist["components"] = [{"type": lcls, "optionButtons": [R(b, "Button") for b in options],
                            "headingText": R(heading["children"][0], "Text"), "listRoot": R(option_list),
                            "realFocalLength": R(e["real"], e["real_cls"]),
                            "imageNeedle_OnTable": R(e["needle_pieces"]["Image"], P + "NeeddleStand_OnTable")}]
    if not concave:
        plist["components"][0]["mirrorStandOnTable"] = R(e["convex_mirror"])
    comp["dropDownOptions"] = R(plist, lcls)

    # The image needle's slider and the needle view with the eye slider.
    reading = ui.text("NeedleReading", "Image needle", 20, color=ui.WHITE)
    lo, hi = (55, 120) if concave else (60, 120)
    nslider = ui.slider("NeedleSlider", lo, hi, 95,
                        calls=[call(e["image_needle"], P + "NeedleStand", "OnNiddleSliderValueChanged"), report(12 if concave else 22)])
    needle_panel = ui.paint(O(exp + "NeedleControls", [], [reading, nslider], ui=True, active=False), ui.NAVY)
    # The camera slid along the bench (cm either way from the view it stands at), with the needles.
    slide = ui.slider("CameraPosSlider", -40, 40, 0, calls=[call(cam, P + "CameraMotion", "OnSliderValueChange_SetCameraPosition")])
    slide_panel = ui.paint(O(exp + "BenchSlide", [], [ui.text("BenchSlideLabel", "Along the bench", 20), slide], ui=True,
                             active=False), ui.PANEL)
    e["image_needle"]["components"].insert(0, {"type": P + "NeedleStand", "needleSlider": R(nslider, "Slider"),
                                                "mirrorImage": R(e["image"], P + "MirrorImageFromation"),
                                                "readingText": R(reading, "Text"), "startSpread": 0.25 if concave else 0.5,
                                                "minX": x_of(lo), "maxX": x_of(hi)})
    return dict(rough_ui=rough_ui, bench_zoom=bench_zoom, table_button=table_button, hint=hint, panel=panel, plist=plist, graph_ui=graph_ui,
                needle_panel=needle_panel, slide_panel=slide_panel, slide=slide, tcls=tcls, verdict=verdict)


cc = {e: controls(e) for e in (CONCAVE, CONVEX)}

# The needle view: the image needle's tip and the inverted image of the object needle.
view_tip = ui.paint(O("NeedleTip", [{"type": "Image"}], ui=True), NEEDLE)
view_img = ui.paint(O("NeedleImage", [{"type": "Image"}], ui=True), [0.1, 0.3, 0.8, 1])
eye = ui.slider("EyeSlider", -1, 1, 0, calls=[call(cam, P + "EyeSlider", "OnSliderValueChanged")])
eye_reset = ui.button("EyeReset", "Reset: click twice", calls=[call(cam, P + "EyeSlider", "Button_ResetRotation")], size=18,
                      color=ui.NAVY)
PANEL_DARK = [0.08, 0.1, 0.14, 0.95]
inset_caption = ui.text("InsetCaption", "", 18, color=ui.WHITE, align="MiddleRight")
needle_picture = ui.paint(O("NeedlePicture", [], [view_tip, view_img], ui=True), PANEL_DARK)
# The middle is left clear: the inset camera draws there when the eye looks along the bench.
needle_view = O("NeedleView", [], [
    ui.paint(O("NeedleViewTop", [], [ui.text("NeedleViewLabel", "Needle view: move your eye", 20, color=ui.WHITE,
                                             align="MiddleLeft"), inset_caption], ui=True), PANEL_DARK),
    needle_picture,
    ui.paint(O("NeedleViewBottom", [], [eye, eye_reset], ui=True), PANEL_DARK)], ui=True)
# The rough stage's inset: its title over the screen inset camera's picture.
rough_inset = O("RoughInset", [], [ui.paint(O("RoughInsetTop", [], [ui.text("RoughInsetLabel", "The screen, seen from the mirror", 20,
                                                                             color=ui.WHITE, align="MiddleLeft")], ui=True),
                                            PANEL_DARK)], ui=True, active=False)
inset_view = O("InsetView", [{"type": P + "InsetViewController", "roughFocal_Inset": R(rough_inset), "realFocal_Inset": R(needle_view),
                              "roughFocal_InsetCameras": [R(ex[e]["rough_cam"]) for e in (CONCAVE, CONVEX)]}],
               [rough_inset, needle_view], ui=True, active=False)

# The zoom slider (the field of view, zoomed in to the right) and the button that takes the zoom back
# once zoomed far in.
zoom_slider = ui.slider("ZoomSlider", 20, 120, 50, calls=[call(cam, P + "CameraController", "ValueSliderCheck")])
comp_of_slider = zoom_slider["components"][0]
comp_of_slider["direction"] = "RightToLeft"
zoom_label = ui.text("ZoomLabel", "Zoom", 20)
zoom_reset = ui.button("ResetZoom", "Zoom back", calls=[call(cam, P + "ToggleZoomInOutButtons", "SetZoomInOutSliderValueToDefault")],
                       size=18, active=False)
zoom_controls = ui.paint(O("ZoomControls", [], [zoom_label, zoom_reset, zoom_slider], ui=True), ui.PANEL)

# Graph controls of the concave mirror.
G = P + "WorldGraph"
graph_ui = O("GraphControls", [], [
    ui.button("ToggleReference", "Mirror formula", calls=[call(tables, G, "Button_ToggleQuilletGraph")], size=20),
    ui.button("ToggleStudent", "My readings", calls=[call(tables, G, "Button_ToggleUserGraph")], size=20),
    ui.button("TogglePointLabels", "Point values", calls=[call(tables, G, "Button_ToggleGrapPoints")], size=20),
    ui.button("ToggleZoom", "Zoom on point 3", calls=[call(tables, G, "Toggle_ZoomedCam")], size=20),
    ui.button("CloseGraph", "Close graph", calls=[call(tables, G, "OnClickCloseGraph"), {
        "target": R(cc[CONCAVE]["bench_zoom"], P + "OpticalBenchWithScale"), "method": "ToggleZoomInOutButton",
        "arguments": [True, False]}], size=20, color=DARK_RED)],
    ui=True, active=False)
def comp_of(o, kind):
    return next(c for c in o["components"] if c["type"] == kind)


# The convex table's screen graph: each reading's focal length against the object needle's place.
def graph_label(name):
    return O(name, [{"type": "Text", "text": "0", "fontSize": 18, "color": ui.INK, "alignment": "MiddleCenter"}],
             active=False, ui=True, size=(80, 24))


def graph_dash(name, size):
    return O(name, [{"type": "Image", "color": ui.INK}], active=False, ui=True, size=size)


convex_container = O("graphContainer", [{"type": "Image", "color": [0.96, 0.97, 0.99, 1]}],
                     [graph_label("labelTemplateX"), graph_label("labelTemplateY"), graph_dash("dashTemplateX", (2, 8)),
                      graph_dash("dashTemplateY", (8, 2))], ui=True)
for k in convex_container["children"]:
    k["rect"].update(anchorMin=[0, 0], anchorMax=[0, 0])
convex_graph = ui.paint(O("ConvexGraph", [{"type": P + "GraphDrawer", "color": [0.1, 0.2, 0.6, 1]}], [
    ui.text("ConvexGraphTitle", "f (cm) of each reading", 22), ui.text("ConvexGraphX", "Object needle (cm)", 20),
    ui.text("ConvexGraphY", "f (cm)", 20), convex_container,
    ui.button("CloseConvexGraph", "Back to the table", calls=[call(tables, P + "GraphsManager", "Button_CloseGraphButton")],
              size=20, color=DARK_RED)], ui=True, active=False), ui.PANEL)
cc[CONVEX]["convex_graph"] = convex_graph


comp_of(cc[CONCAVE]["panel"], cc[CONCAVE]["tcls"])["worldGraphUIObject"] = R(graph_ui)

concave_tab = ui.button("ConcaveTab", "Concave mirror", calls=[
    call(usecase, P + "UseCaseExperimentController", "Button_ConcaveMirror_Setup"),
    call(uimanager, P + "UIManager", "SaveTabKeyValue", 1),
    call(uimanager, P + "UIManager", "Toggle_ConcaveOrConvex_Instruction", True)])
convex_tab = ui.button("ConvexTab", "Convex mirror", calls=[
    call(usecase, P + "UseCaseExperimentController", "Button_ConvexMirror_Setup"),
    call(uimanager, P + "UIManager", "SaveTabKeyValue", 2),
    call(uimanager, P + "UIManager", "Toggle_ConcaveOrConvex_Instruction", False)])

# Instruction cards: one sequence per experiment on one card; a card moves on with the button it
# names, with the choice of an object (card 0), the accepted rough value (card 5), the piece's
# arrival on the bench (card 6), or with Next.
guide_next = ui.button("GuideNext", "Next", size=22)
guide_card = ui.paint(O("InstructionCard", [], [ui.text("GuideText", "", 22, color=ui.WHITE), guide_next], ui=True,
                        active=False), [0.1, 0.22, 0.4, 0.95])
guide_card["components"].append({"type": "InstructionDisplayer", "instruction_Text": R(guide_card["children"][0], "Text"),
                                 "nextButton": R(guide_next, "Button")})
guide_start = ui.button("GuideButton", "Guide me", calls=[call(uimanager, P + "UIManager", "Button_StartInstruction")], size=22)
guide_end = ui.button("EndGuideButton", "End guide", size=22, color=DARK_RED, active=False)
CARD_UI = {"displayerAnchorMin": [0.5, 1], "displayerAnchorMax": [0.5, 1], "displayerMinOffset": [-330, -310],
           "displayerMaxOffset": [330, -160]}


def cards(exp, steps):
    c = cc[exp]
    panel = c["panel"]
    named = {"infinity": c["rough_ui"]["children"][0], "measure": c["rough_ui"]["children"][1], "table": c["table_button"],
             "heading": c["plist"]["children"][0], "calculate": next(k for k in panel["children"] if k["name"] == "CalculateButton")}
    out = []
    for text_, button in steps:
        card = {"instruction": text_, "instructionType": "UI", "waitDuration": 0, "uiData": CARD_UI}
        if button:
            card["goToNextInstruction_Button"] = R(named[button], "Button")
        out.append(card)
    return out


piece_word = {CONCAVE: "mirror", CONVEX: "lens"}
managers = {}
for e, objects_text, reading_text in (
        (CONCAVE, "the spoon, the microscope or the make-up mirror",
         "Type the image needle's reading in the row of that position: v and f follow."),
        (CONVEX, "the spoon, the parking mirror or the bike mirror",
         "Type the mirror's and the image needle's readings in the row: R and f = R/2 follow.")):
    steps = [("Click %s." % objects_text, None),
             ("Click Send the tree to infinity.", "infinity"),
             ("Click Bring the scale.", "measure"),
             ("Slide the screen until the tree's image on it is sharp, then click Next.", None),
             ("Click Observation table.", "table"),
             ("Type the distance from the %s to the screen and click Submit." % piece_word[e], None),
             ("Close the table and click the %s and the object needle on the table to put them on the bench." % piece_word[e], None),
             ("Click Object Position and choose a position, then click the image needle on the table.", "heading"),
             ("Move the image needle and your eye until the needle view shows no parallax, then click Next.", None),
             (reading_text + " Then click Next.", None),
             ("Do the same for every position, then click Calculate mean f.", "calculate"),
             ("Compare your mean with the %s mirror's focal length." % e.lower(), None)]
    managers[e] = O(e + "Instructions", [{"type": "InstructionsManager", "uIInstructionDisplayer": R(guide_card, "InstructionDisplayer"),
                                           "startInstruction_Btn": R(guide_start, "Button"), "endInstruction_Btn": R(guide_end),
                                           "allInstructions": cards(e, steps)}], active=e == CONCAVE)
guide_end["components"][1]["onClick"] = [call(managers[CONCAVE], "InstructionsManager", "OnClick_EndToShowInstruction")]
restart = ui.button("RestartButton", "Restart", calls=[call(uimanager, P + "UIManager", "Button_RestartSimulation")], size=22,
                    color=DARK_RED)
labels_button = ui.button("LabelsButton", "Labels", calls=[call(uimanager, P + "ToggleLabels", "Button_ToggleLables")], size=22,
                          color=ui.NAVY)
CC = P + "CameraController"
# Each view: its side (CameraRotationView) and the inset camera's index (left 1, right 2, front 3, top 4).
VIEWS = [("FrontView", "Front", 1, 3), ("LeftView", "Left", 3, 1), ("RightView", "Right", 4, 2), ("TopView", "Top", 2, 4)]
view_buttons = [ui.button(n + "Button", c, calls=[
    call(cam, CC, n), call(cam, CC, "SetCameraRotationView", k), call(cam, P + "SetCameraLimits", "SetCameraLeftRightInsetCameraAndView"),
    call(cam, P + "CameraInsetManager", "LTFR_Set_InsetCam", i),
    call(cam, P + "ToggleZoomInOutButtons", "ShowHideZoomInOROut", False),
    call(cam, P + "ToggleZoomInOutButtons", "SetZoomInOutSliderValueToDefault")] + [
    call(ex[e]["image"], P + "MirrorImageFromation", "CheckForParallexMovementActivation") for e in (CONCAVE, CONVEX)], size=20)
    for n, c, k, i in VIEWS]
views = O("Views", [], view_buttons, ui=True)
view_caption = ui.text("ViewCaption", "", 20)
specific = {}
for e in (CONCAVE, CONVEX):
    c = cc[e]
    specific[e] = O(e + "UI", [], [c["hint"], c["rough_ui"], c["bench_zoom"], c["table_button"], c["plist"], c["needle_panel"],
                                   c["slide_panel"], c["panel"]] +
                    ([c["convex_graph"]] if e == CONVEX else []), ui=True, active=e == CONCAVE)
canvas = ui.canvas("Canvas", [concave_tab, convex_tab, restart, guide_start, guide_end, labels_button, views, view_caption,
                              specific[CONCAVE], specific[CONVEX], inset_view, zoom_controls, graph_ui, guide_card], sorting=1)
canvas["layer"] = 5

SCREEN.update({
    # The top row starts right of the app's Back (tools/scenes/layout.py BACK_CORNER).
    "ConcaveTab": ((320, -20), (230, 60), TL, TL),
    "ConvexTab": ((570, -20), (230, 60), TL, TL),
    "RestartButton": ((820, -20), (160, 60), TL, TL),
    "GuideButton": ((1000, -20), (180, 60), TL, TL),
    "EndGuideButton": ((1000, -20), (180, 60), TL, TL),
    "LabelsButton": ((1200, -20), (150, 60), TL, TL),
    "InstructionCard": ((0, -160), (660, 150), T, T),
    "InstructionCard/GuideText": ((0, -8), (630, 90), T, T),
    "InstructionCard/GuideNext": ((-14, 10), (130, 42), BR, BR),
    "Views": ((-20, -20), (480, 60), TR, TR),
    "ViewCaption": ((-20, -90), (300, 36), TR, TR),
    "InsetView": ((0, 0), (0, 0), BL, BL, (1, 1)),
    "InsetView/RoughInset": ((-20, -140), (460, 320), TR, TR),
    "InsetView/RoughInset/RoughInsetTop": ((0, 0), (460, 44), T, T),
    "InsetView/RoughInset/RoughInsetTop/RoughInsetLabel": ((12, 0), (436, 40), L, L),
    "ZoomControls": ((-320, 20), (440, 64), BR, BR),
    "ZoomControls/ZoomLabel": ((10, 0), (120, 44), L, L),
    "ZoomControls/ResetZoom": ((10, 0), (120, 44), L, L),
    "ZoomControls/ZoomSlider": ((-16, 0), (270, 28), R_, R_),
    "InsetView/NeedleView": ((-20, -650), (420, 250), TR, TR),
    "InsetView/NeedleView/NeedleViewTop": ((0, 0), (420, 44), T, T),
    "InsetView/NeedleView/NeedleViewTop/NeedleViewLabel": ((12, 0), (270, 40), L, L),
    "InsetView/NeedleView/NeedleViewTop/InsetCaption": ((-12, 0), (120, 40), R_, R_),
    "InsetView/NeedleView/NeedlePicture": ((0, 10), (300, 140), C, C),
    "InsetView/NeedleView/NeedlePicture/NeedleTip": ((0, -36), (8, 64), C, C),
    "InsetView/NeedleView/NeedlePicture/NeedleImage": ((0, 32), (8, 64), C, C),
    "InsetView/NeedleView/NeedleViewBottom": ((0, 0), (420, 60), B, B),
    "InsetView/NeedleView/NeedleViewBottom/EyeSlider": ((14, 0), (230, 28), L, L),
    "InsetView/NeedleView/NeedleViewBottom/EyeReset": ((-10, 0), (160, 44), R_, R_),
    "GraphControls": ((-20, 20), (260, 340), BR, BR),
    "GraphControls/ToggleReference": ((0, -0), (260, 56), T, T),
    "GraphControls/ToggleStudent": ((0, -70), (260, 56), T, T),
    "GraphControls/TogglePointLabels": ((0, -140), (260, 56), T, T),
    "GraphControls/ToggleZoom": ((0, -210), (260, 56), T, T),
    "GraphControls/CloseGraph": ((0, -280), (260, 56), T, T),
})
for i in range(4):
    SCREEN["Views/%sButton" % VIEWS[i][0]] = ((120 * i, 0), (110, 60), L, L)
for e in (CONCAVE, CONVEX):
    u, concave = e + "UI", e == CONCAVE
    cols = CONCAVE_COLS if concave else CONVEX_COLS
    n = 6 if concave else 3
    width = 1160 if concave else 900
    col_w = (width - 80 - 8 * len(cols)) // len(cols)
    SCREEN.update({
        u: ((0, 0), (0, 0), BL, BL, (1, 1)),
        u + "/Hint": ((0, -100), (820, 40), T, T),
        u + "/%sUIRough" % e: ((20, 20), (900, 64), BL, BL),
        u + "/%sUIRough/InfinityButton" % e: ((0, 0), (330, 64), L, L),
        u + "/%sUIRough/MeasureButton" % e: ((345, 0), (250, 64), L, L),
        u + "/%sUIRough/ZoomInButton" % e: ((610, 0), (180, 64), L, L),
        u + "/%sUIRough/ZoomOutButton" % e: ((610, 0), (180, 64), L, L),
        u + "/ReadingTableButton": ((-20, 20), (280, 64), BR, BR),
        u + "/%sBenchZoom" % e: ((20, 20), (300, 64), BL, BL),
        u + "/%sBenchZoom/BenchZoomIn" % e: ((0, 0), (300, 64), L, L),
        u + "/%sBenchZoom/BenchZoomOut" % e: ((0, 0), (300, 64), L, L),
        u + "/%sPositions" % e: ((-20, -150), (420, 56), TR, TR),
        u + "/%sPositions/PositionHeading" % e: ((0, 0), (420, 56), T, T),
        u + "/%sPositions/Options" % e: ((0, -60), (420, 50 * n), T, T),
        u + "/%sNeedleControls" % e: ((-20, -540), (420, 100), TR, TR),
        u + "/%sNeedleControls/NeedleReading" % e: ((0, -6), (400, 36), T, T),
        u + "/%sNeedleControls/NeedleSlider" % e: ((0, 16), (360, 28), B, B),
        u + "/%sBenchSlide" % e: ((360, 20), (560, 64), BL, BL),
        u + "/%sBenchSlide/BenchSlideLabel" % e: ((10, 0), (190, 44), L, L),
        u + "/%sBenchSlide/CameraPosSlider" % e: ((-16, 0), (320, 28), R_, R_),
        u + "/%sTable" % e: ((20, 100), (width, 200 + 46 * n + 90), BL, BL),
        u + "/%sTable/TableTitle" % e: ((16, -10), (560, 36), TL, TL),
        u + "/%sTable/RoughLabel" % e: ((16, -56), (280, 44), TL, TL),
        u + "/%sTable/RoughField" % e: ((300, -56), (150, 44), TL, TL),
        u + "/%sTable/SubmitButton" % e: ((470, -56), (130, 44), TL, TL),
        u + "/%sTable/HintButton" % e: ((615, -56), (90, 44), TL, TL),
        u + "/%sTable/Verdict" % e: ((720, -52), (220, 30), TL, TL),
        u + "/%sTable/VerdictMore" % e: ((720, -84), (220, 26), TL, TL),
        u + "/%sTable/CloseButton" % e: ((-16, -10), (120, 44), TR, TR),
        u + "/%sTable/Header" % e: ((0, -120), (width - 20, 44), T, T),
        u + "/%sTable/CalculateButton" % e: ((16, 56), (220, 44), BL, BL),
        u + "/%sTable/Result" % e: ((250, 56), (width - 270, 44), BL, BL),
    })
    for i in range(n):
        SCREEN[u + "/%sPositions/Options/Option%d" % (e, i)] = ((0, -50 * i), (420, 46), T, T)
    x = 80
    for c, _ in cols:
        SCREEN[u + "/%sTable/Header/Head%s" % (e, c)] = ((x, 0), (col_w, 44), L, L)
        x += col_w + 8
    for i in range(n):
        SCREEN[u + "/%sTable/Row%d" % (e, i)] = ((0, -170 - 46 * i), (width - 20, 42), T, T)
        SCREEN[u + "/%sTable/Row%d/RowNo%d" % (e, i, i)] = ((10, 0), (60, 40), L, L)
        x = 80
        for c, _ in cols:
            SCREEN[u + "/%sTable/Row%d/%s%d" % (e, i, c, i)] = ((x, 0), (col_w, 40), L, L)
            x += col_w + 8
    if concave:
        SCREEN[u + "/%sTable/GraphUVButton" % e] = ((16, 8), (200, 42), BL, BL)
        SCREEN[u + "/%sTable/GraphInverseButton" % e] = ((230, 8), (220, 42), BL, BL)
        SCREEN[u + "/%sTable/Result" % e] = ((250, 56), (width - 270, 44), BL, BL)
    else:
        SCREEN[u + "/%sTable/ConvexFocal" % e] = ((16, 8), (520, 42), BL, BL)
        SCREEN[u + "/%sTable/CorrectFocal" % e] = ((-16, 8), (330, 42), BR, BR)
        SCREEN[u + "/%sTable/Result" % e] = ((250, 56), (width - 270 - 200, 44), BL, BL)
        SCREEN[u + "/%sTable/GraphButton" % e] = ((-16, 56), (180, 44), BR, BR)
        SCREEN[u + "/ConvexGraph"] = ((20, 100), (900, 428), BL, BL)
        SCREEN[u + "/ConvexGraph/ConvexGraphTitle"] = ((16, -10), (560, 36), TL, TL)
        SCREEN[u + "/ConvexGraph/ConvexGraphY"] = ((16, -56), (160, 30), TL, TL)
        SCREEN[u + "/ConvexGraph/ConvexGraphX"] = ((0, 10), (300, 30), B, B)
        SCREEN[u + "/ConvexGraph/graphContainer"] = ((110, -100), (600, 240), TL, TL)
        SCREEN[u + "/ConvexGraph/CloseConvexGraph"] = ((-16, -10), (260, 44), TR, TR)
ui.lay(canvas, SCREEN)
for b in view_buttons + [concave_tab, convex_tab]:
    ui.tints(b)

# The components.
for e in (CONCAVE, CONVEX):
    x, c = ex[e], cc[e]
    x["root"]["components"] = [{
        "type": x["ctl"], "realLifeObjects": R(x["objects"]), "opticalBenchSetup": R(bench), "findingRoughFocalLengthSetup": R(x["rough"]),
        "findingRealFocalLengthSetup": R(x["real"]), "objectsOnTheTableParent": R(x["on_table"]),
        "readingTableButton": R(c["table_button"]), "UI_FindingRoughFocalLength": R(c["rough_ui"]),
        "UI_FindingRealFocalLength": R(c["needle_panel"]), "cameraPosSliderPanel": R(c["slide_panel"]),
        "mirrorText": R(x["caption"], "TextMesh"), "hintText": R(c["hint"], "Text"),
        "roughHint": "Send the tree to infinity, then slide the screen until its image is sharp",
        "realHint": "Click the %s and the object needle on the table: they go to the bench. Then choose a position" % (
            "mirror" if e == CONCAVE else "lens"),
        "benchHint": "Choose a position, carry the image needle from the table, remove the parallax and type its reading"
        if e == CONCAVE else "Choose a position; take the mirror off, carry the image needle, put the mirror back, type the readings",
        "roughFocalLength": R(x["root"], x["rough_cls"]),
        "realFocalLength": R(x["real"], x["real_cls"]), "stageSteps": [0, 1, 11] if e == CONCAVE else [15, 16, 21]}, {
        "type": x["rough_cls"], "concaveMirror": R(x["element"]), "screenForImage": R(x["screen"]), "screenBoard": R(x["board"]),
        "imageFormingInMirror": R(x["picture"]["children"][0]), "placeToInfinityButton": R(c["rough_ui"]["children"][0]),
        "zoomInButton": R(c["rough_ui"]["children"][2]), "zoomOutButton": R(c["rough_ui"]["children"][3]),
        "bigObject": R(x["big"], P + "BigObject"), "measuringScale": R(x["scale"], P + "MeasuringScale")}]
    real = {"type": x["real_cls"], "mirrorStand": R(x["on_bench"]), "needleStand_1": R(x["object_needle"]),
            "needleStand_2": R(x["image_needle"], P + "NeedleStand"), "mirrorOnTable": R(x["on_bench"]["children"][2])}
    if x["convex_mirror"]:
        real["convexMirrorStand"] = R(x["convex_mirror"])
        real["convexMirrorOnTable"] = R(x["mirror_back"])
    x["real"]["components"] = [real]
    # The bench is shared: the objects stage hides it.
    x["objects"]["active"] = True
    x["rough"]["active"] = x["real"]["active"] = x["on_table"]["active"] = False
bench["active"] = False

uimanager["components"] = [{"type": P + "ToggleLabels", "labels": [R(l) for e in (CONCAVE, CONVEX) for l in ex[e]["labels"]]},
                           {"type": P + "UIManager", "concaveTab_Button": R(concave_tab, "Button"),
                            "convexTab_Button": R(convex_tab, "Button"), "insetViewCont": R(inset_view),
                            "instructionManager_Concave": R(managers[CONCAVE], "InstructionsManager"),
                            "instructionManager_Convex": R(managers[CONVEX], "InstructionsManager")}]
uimanager["children"] = [managers[CONCAVE], managers[CONVEX]]
usecase["components"] = [{"type": P + "UseCaseExperimentController",
                          "concaveMirror_Exp_Parent": R(ex[CONCAVE]["root"], P + "ConcaveMirExpController"),
                          "convexMirror_Exp_Parent": R(ex[CONVEX]["root"], P + "ConvexMirExpController"),
                          "concaveSpecificUIParent": R(specific[CONCAVE]), "convexSpecificUIParent": R(specific[CONVEX]),
                          "cameraNormalPos": R(front), "cameraConvexPos": R(front)}]
tables["components"] = [
    {"type": P + "ObservationTablesController", "concaveTable": R(cc[CONCAVE]["panel"], cc[CONCAVE]["tcls"]),
     "convexTable": R(cc[CONVEX]["panel"], cc[CONVEX]["tcls"])},
    {"type": G, "graphRoot": R(graph_board), "origin": R(graph_origin), "graphLine_Quillet": R(graph_lines["ReferenceLine"]),
     "graphLine_User": R(graph_lines["StudentLine"]), "graphCamPose": R(graph_pose),
     "graphCam": R(graph_pose), "zoomedCam": R(graph_zoom_pose),
     "graph_u_vs_v": R(find(graph_board, "TitleUV")), "graph_1byU_vs_1byV": R(find(graph_board, "TitleInverse")),
     "headingHorizontal": R(graph_board["children"][3], "TextMesh"), "headingVertical": R(graph_board["children"][4], "TextMesh"),
     "graphPoints_Quillet": [R(p) for p in ref_points], "graphPoints_User": [R(p) for p in user_points],
     "horizontalTexts": [R(t, "TextMesh") for t in hticks], "verticalTexts": [R(t, "TextMesh") for t in vticks],
     "width": GW, "height": GH},
    {"type": P + "GraphsManager", "convexGraph": R(cc[CONVEX]["convex_graph"], P + "GraphDrawer")},
    {"type": P + "NewWay_ParallexSystem", "paralexImgOfNeedle": R(view_img), "needleTip": R(view_tip)}]
comp_of(cc[CONCAVE]["panel"], cc[CONCAVE]["tcls"])["worldGraph"] = R(tables, G)
cam["components"] += [
    {"type": CC, "target": R(target, "Transform"), "mainCam": R(cam), "camFrontPos": R(front), "camLeftPos": R(left),
     "camRightPos": R(right), "camTopPos": R(top), "frontButton": R(view_buttons[0], "Button"),
     "leftButton": R(view_buttons[1], "Button"), "rightButton": R(view_buttons[2], "Button"),
     "topButton": R(view_buttons[3], "Button"), "cameraViewText": R(view_caption, "Text"), "devValueMultiplier": 4,
     "cameraZoomInOutSlider": R(zoom_slider, "Slider")},
    {"type": P + "ToggleZoomInOutButtons", "mainZoomInOutSlider": R(zoom_slider, "Slider"), "zoomInButtons": [R(zoom_label)],
     "zoomOutButtons": [R(zoom_reset)], "defaultFieldOfView": 50},
    {"type": P + "SetCamera_LTFR_Objects", "default_Left": R(left), "convexM_Left": R(convex_left)},
    {"type": P + "CameraMotion", "normalPosRot": R(front), "roughFocal_ZoomInTransform": R(zoom_in),
     "roughFocal_ZoomOutTransform": R(front), "moveInDuration": 1.5,
     "concave_CameraPosSlider": R(cc[CONCAVE]["slide"], "Slider"), "convex_CameraPosSlider": R(cc[CONVEX]["slide"], "Slider")},
    {"type": P + "EyeSlider", "sliderComp": R(eye, "Slider")},
    {"type": P + "SetCameraLimits", "rightCamTransform": R(inset_pivot), "leftCamTransform": R(convex_pivot),
     "insetCam_MainView": R(inset_cam), "insetCam_OppositeView": R(opposite_cam),
     "insetViewTexts": [R(inset_caption, "Text")], "topView_Normal": R(top), "topView_Concave": R(top), "topView_Convex": R(top)},
    {"type": P + "CameraInsetManager", "insetCamera": R(inset_cam), "insetCamTrans_Concave": R(inset_pivot),
     "insetCamTrans_Convex": R(convex_pivot), "insetFallback": R(needle_picture), "frontCamPos_Concave": R(inset_front),
     "spoon_MainCam_Concave_Transform": R(right_poses["Spoon"]), "microscope_MainCam_Concave_Transform": R(right_poses["Microscope"]),
     "makeupMirror_MainCam_Concave_Transform": R(right_poses["MakeupMirror"]),
     "spoon_MainCam_Convex_Transform": R(right_poses["Spoon"]), "parkingMirror_MainCam_Convex_Transform": R(right_poses["ParkingLight"]),
     "bikeMirror_MainCam_Convex_Transform": R(right_poses["BulletBike"]),
     "spoon_Concave_Six_PosRot_Transforms": [R(inset_front)], "microscope_Concave_Six_PosRot_Transforms": [R(inset_front)],
     "mackupMirror_Concave_Six_PosRot_Transforms": [R(inset_front)]}]

S = guidance.step
STEPS = {CONCAVE: [
    S("Choose", "Click an everyday object with a concave mirror: the spoon, the microscope or the make-up mirror."),
    S("Infinity", "Click Send the tree to infinity.", ui_target=cc[CONCAVE]["rough_ui"]["children"][0]),
    S("Scale", "Click Bring the scale: it lies along the screen's stand.", ui_target=cc[CONCAVE]["rough_ui"]["children"][1]),
    S("ZoomIn", "Click Zoom in to see the mirror, the screen and the scale.", ui_target=cc[CONCAVE]["rough_ui"]["children"][2]),
    S("Sharp", "Slide the screen until the tree's image on it is sharp, then click Zoom out."),
    S("Table", "Click Observation table.", ui_target=cc[CONCAVE]["table_button"]),
    S("Rough", "Type the distance from the mirror to the screen, read on the scale, and click Submit."),
    S("CloseTable", "Close the table."),
    S("BenchZoom", "Click Zoom on the bench."),
    S("Mirror", "Click the mirror and the object needle on the table: each goes to its place on the bench."),
    S("MirrorStands", "The mirror is carried to its stand."),
    S("Position", "Click Object Position, choose a position, then click the image needle on the table: it goes to the bench."),
    S("Parallax", "Move the image needle until the needle view shows no parallax as you move your eye."),
    S("Reading", "Type the image needle's reading in the row of that position."),
    S("Mean", "Read every position, click Calculate mean f and open the graphs. Then try the Convex mirror tab.")],
    CONVEX: [
    S("Choose", "Click an everyday object with a convex mirror: the spoon, the parking mirror or the bike mirror."),
    S("Infinity", "Click Send the tree to infinity.", ui_target=cc[CONVEX]["rough_ui"]["children"][0]),
    S("Table", "Click Bring the scale, slide the screen until the tree's image on it is sharp, then click Observation table."),
    S("Rough", "Type the distance from the lens to the screen and click Submit."),
    S("Lens", "Close the table, then click the lens and the object needle on the table: each goes to its place on the bench."),
    S("LensStands", "The lens is carried to its stand."),
    S("Position", "Choose a position, then click the image needle on the table (take the convex mirror off the bench first)."),
    S("Parallax", "Move the image needle until the needle view shows no parallax as you move your eye."),
    S("Reading", "Put the convex mirror back on the bench, then type its and the image needle's readings in that row."),
    S("Mean", "Read every position, then click Calculate mean f.")]}
help_id = help_canvas["id"]
help_canvas.update(guidance.windows(
    "Focal length of mirrors: find the focal length of a concave and of a convex mirror. First a rough value from the "
    "image of a far object, then the u-v method on the optical bench, without parallax.",
    hint_rect=((20, -132), (460, 120), TL, TL),
    tabs=[guidance.tab("Concave mirror", STEPS[CONCAVE]), guidance.tab("Convex mirror", STEPS[CONVEX])]))
help_canvas["id"] = help_id
# The toast above the bench's controls and tables, below the hint line.
ui.rect(next(k for k in help_canvas["children"] if k["name"] == "Toast"), (0, -150), (900, 60), T, T)

scene = {"objects": [cam, light, table, bench, ex[CONCAVE]["root"], ex[CONVEX]["root"], graph_board, front, left, right, top,
                     zoom_in, graph_pose, graph_zoom_pose, ex[CONCAVE]["zoom_pose"], ex[CONVEX]["zoom_pose"], target, uimanager, usecase, tables, canvas,
                     inset_base, inset_front, inset_cam, convex_left, convex_base, opposite_cam] + list(right_poses.values()) + [
                     help_canvas]}
write_json(out_path(__file__, "FocalLengthOfMirrors.json"), scene)
