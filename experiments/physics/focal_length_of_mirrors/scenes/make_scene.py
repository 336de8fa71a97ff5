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
The content build runs it.
"""
from scenes import apparatus, guidance, insets, labels, out_path, tour, ui, write_json
from scenes.lines import line
from scenes import camera as cams
from scenes.core import O, R, call, component, find, walk
from scenes.namespace import Namespace
from scenes.presses import on

P = "FocalLengthOfMirrors."
own = Namespace(P)
CM = 0.045
METAL, DARK, WHITE = apparatus.METAL, [0.15, 0.15, 0.18, 1], [0.97, 0.97, 0.95, 1]
SILVER, GLASS, NEEDLE = [0.82, 0.86, 0.9, 1], [0.62, 0.85, 0.98, 1], [0.85, 0.2, 0.15, 1]
WOOD, LEAF = [0.45, 0.28, 0.14, 1], [0.2, 0.55, 0.25, 1]
DARK_RED, BLUE_NEEDLE, CONVEX_SILVER = [0.7, 0.15, 0.1, 1], [0.15, 0.3, 0.85, 1], [0.75, 0.8, 0.95, 1]
PANEL_DARK, INSET_BACK = [0.08, 0.1, 0.14, 0.95], [0.86, 0.89, 0.93, 1]
BENCH_Y = 0.12
TL, TR, BL, BR, B, T, C, L, RIGHT = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L, ui.RIGHT
WHOLE = ((0, 0), (0, 0), BL, BL, (1, 1))

# The layer of what the rough stage's inset camera does not draw: the mirror (or the lens) it looks
# through at the screen, and the tree.
UNSEEN_BY_SCREEN_INSET = 8
SCREEN_INSET_MASK = ~((1 << UNSEEN_BY_SCREEN_INSET) | (1 << 5))
# The rough inset's picture, under its title bar (the panel at the top right, 460 x 320, 20 from the
# right, 140 from the top, in the 1920 x 1080 layout).
ROUGH_INSET_RECT = [1440 / 1920, 620 / 1080, 460 / 1920, 276 / 1080]
# The needle view's middle, where the inset cameras draw (in the 1920 x 1080 layout).
NEEDLE_INSET_RECT = [1480 / 1920, 240 / 1080, 420 / 1920, 146 / 1080]


def x_of(cm):
    return (cm - 50) * CM


box = apparatus.box_collider


def stand(name, x, kids, comps=(), active=True, y=BENCH_Y, z=0):
    """A bench saddle with a rod, what every bench piece stands on (on the table at y 0)."""
    return apparatus.saddle_stand(name, (x, y, z), kids, (0.2, 0.08, 0.32), (0.04, 0.3, 0.25), comps, active)


def mirror_disc(name, y=0.75, radius=0.5, color=SILVER):
    """A round mirror facing +x in its rim."""
    return apparatus.group(name, (0, y, 0), [
        apparatus.prop(name + "Face", "cylinder", (0, 0, 0), (radius, 0.02, radius), color, rot=(0, 0, 90)),
        apparatus.prop(name + "Rim", "cylinder", (-0.02, 0, 0), (radius + 0.04, 0.015, radius + 0.04), DARK,
                       rot=(0, 0, 90))])


def lens_disc(name):
    return apparatus.group(name, (0, 0.75, 0), [
        apparatus.prop(name + "Glass", "sphere", (0, 0, 0), (0.06, 0.5, 0.5), GLASS),
        apparatus.prop(name + "Rim", "cylinder", (0, 0, 0), (0.52, 0.012, 0.52), METAL, rot=(0, 0, 90))])


def needle(name, x, color=NEEDLE, comps=(), y=BENCH_Y, z=0, active=True):
    pin = apparatus.prop(name + "Pin", "cylinder", (0, 0.72, 0), (0.015, 0.18, 0.015), color)
    return stand(name, x, [pin], comps=list(comps) + [box((0.22, 1.0, 0.34), (0, 0.45, 0))], active=active, y=y, z=z)


def text3d(name, pos, size=0.035, anchor="MiddleCenter", text="", color=(0, 0, 0, 1), rot=None):
    return labels.text3d(name, text, pos, size, color, font=48, anchor=anchor, rot=rot)


def label(name, text_, pos, anchor="MiddleCenter"):
    """A label of the bench, facing the front camera."""
    return text3d(name, pos, 0.028, anchor, text_, ui.INK, rot=(20, 5, 0))


# Per object: the eye's height over the bench in the view along it, per object position (the
# mirror's size moves its centre), and the needle view's parallax speed per position.
EYE = {"Spoon": (1.02, 0.003), "Microscope": (1.01, 0.002), "MakeupMirror": (1.03, 0.003),
       "ParkingLight": (1.02, 0.002), "BulletBike": (1.01, 0.002)}


# The table and the bench: a rail with its scale (a tick every 5 cm, a number every 10 cm).
table = apparatus.table("Table", top=0, size=(9, 0.12, 5))
numbers = [text3d("Mark%d" % i, (x_of(10 * i), 0.13, -0.45), 0.05, text=str(10 * i), rot=(90, 0, 0))
           for i in range(13)]
# The view along the bench puts the figures away with the labels (they stood one over the other).
scale_numbers = O("ScaleNumbers", [], numbers)
bench = apparatus.optical_bench(((x_of(60), 0.06, 0), (5.5, 0.12, 0.3)), ((x_of(60), 0.12, -0.36), (5.5, 0.01, 0.28)),
                                [x_of(5 * i) for i in range(25)], (0.125, -0.3), (0.008, 0.004, 0.09), (0.05, 0.02),
                                [scale_numbers], active=False)

cam = cams.main((0.3, 3.2, -6.4), (24, 5, 0), fov=50)
light = cams.sun((0, 6, 0), (40, -60, 0), cams.WARM_SUN)
# The right view looks along the bench from its far end, at the needles' tips and the mirror: where
# the eye stands to remove the parallax.
# (The real stage's bench stands 0.5 nearer, brought forward when it opens.)
ZR = -0.5
front, left, right, top = cams.poses({
    "Front": ((0.3, 3.2, -6.4), (24, 5, 0)), "Left": ((-5.2, 2.2, -3.6), (16, 55, 0)),
    "Right": ((4.3, 1.02, ZR), (2, 270, 0)), "Top": ((0.4, 7.5, -0.4), (86, 0, 0))}).values()
right_poses = {k: O("RightPos" + k, pos=(4.3, EYE[k][0], ZR), rot=(2, 270, 0)) for k in EYE}
# The inset's pivot turns by half the eye's turn off the bench's line, within its base.
inset_pivot = O("InsetPivot")
inset_base = O("InsetPivotBase", [], [inset_pivot], pos=(4.3, 1.02, ZR), rot=(0, 270, 0))
inset_front = O("InsetFrontPos", pos=(4.3, 1.02, ZR), rot=(0, 270, 0))
inset_cam = insets.camera("InsetCamera", NEEDLE_INSET_RECT, (4.3, 1.02, ZR), (0, 270, 0), INSET_BACK, fieldOfView=2)
# The convex experiment's left view looks along the bench from its near end, at the object needle; the
# inset's pivot for it stands there.
convex_left = O("ConvexLeftPos", pos=(-4.3, 1.02, ZR), rot=(2, 90, 0))
convex_pivot = O("ConvexInsetPivot")
convex_base = O("ConvexInsetPivotBase", [], [convex_pivot], pos=(-4.3, 1.02, ZR), rot=(0, 90, 0))
# The opposite view's inset looks where the eye looks, magnified (it takes the main camera's pose).
opposite_cam = insets.camera("InsetOppositeCamera", NEEDLE_INSET_RECT, (4.3, 1.02, ZR), (0, 270, 0), INSET_BACK,
                             fieldOfView=10)
own.add(opposite_cam, "FollowMainCamTransform", mainCam=R(cam))
zoom_in = O("RoughZoomInPos", pos=(-0.2, 1.5, -2.4), rot=(14, 25, 0))
graph_pose = O("GraphCamPos", pos=(0.45, 3.85, 0.2), rot=(0, 0, 0))
target = O("CameraTarget", pos=(0.4, 0.3, 0))

# The graph board, standing behind the bench.
GX, GY, GZ, GW, GH = -1.0, 3.0, 5.0, 2.8, 1.6


def marker(name, size, colour, label_at, ink):
    # A point of a curve: its "u, v" label first (shown by the labels button, in a darker ink of the
    # curve's colour so that it reads on the white board; the formula's above right of its points,
    # the student's below left, so that the two curves' labels keep apart), then its dot.
    return O(name, [], [text3d("Label", label_at[:3], 0.018, label_at[3], color=ink),
                        apparatus.prop("Dot", "sphere", (0, 0, 0), (size, size, size), colour)], active=False)


# Each curve: its line and its six points.
CURVES = {"Reference": ([0.1, 0.55, 0.2, 1], 0.06, (0.05, 0.06, -0.01, "MiddleLeft"), [0.02, 0.2, 0.05, 1]),
          "Student": ([0.1, 0.3, 0.85, 1], 0.07, (-0.05, -0.06, -0.01, "MiddleRight"), [0.04, 0.14, 0.5, 1])}
points = {k: [marker("%sPoint%d" % (k, i), size, colour, at, ink) for i in range(6)]
          for k, (colour, size, at, ink) in CURVES.items()}
graph_lines = {k: line(k + "Line", CURVES[k][0], active=False, comps=[own.comp(
    "GraphLine", pointTransformsList=[R(p, "Transform") for p in points[k]])]) for k in CURVES}
hticks = [text3d("XTick%d" % k, (GX + GW * k / 5, GY - 0.12, GZ - 0.02)) for k in range(6)]
vticks = [text3d("YTick%d" % k, (GX - 0.25, GY + GH * k / 5, GZ - 0.02)) for k in range(6)]
graph_origin = O("GraphOrigin", pos=(GX, GY, GZ))
heading_x = text3d("HeadingX", (GX + GW / 2, GY - 0.3, GZ - 0.02), 0.045)
heading_y = text3d("HeadingY", (GX + 0.1, GY + GH + 0.22, GZ - 0.02), 0.045)
graph_board = apparatus.group("GraphBoard", (0, 0, 0), [
    apparatus.prop("Board", "cube", (GX + GW / 2 - 0.1, GY + GH / 2, GZ + 0.03), (GW + 1.1, GH + 1.0, 0.02), WHITE),
    apparatus.prop("AxisX", "cube", (GX + GW / 2, GY, GZ - 0.005), (GW, 0.012, 0.01), DARK),
    apparatus.prop("AxisY", "cube", (GX, GY + GH / 2, GZ - 0.005), (0.012, GH, 0.01), DARK),
    heading_x, heading_y, graph_origin, graph_lines["Reference"], graph_lines["Student"],
    text3d("TitleUV", (GX + GW / 2, GY + GH + 0.3, GZ - 0.02), 0.045, text="v against u"),
    text3d("TitleInverse", (GX + GW / 2, GY + GH + 0.3, GZ - 0.02), 0.045, text="1/v against 1/u")] +
    hticks + vticks + points["Reference"] + points["Student"], active=False)
# The camera's poses on the board: all of it, and close on the third points (moved there as it zooms).
graph_zoom_pose = O("GraphZoomCamPos", pos=(0.45, 3.85, 3.0), rot=(0, 0, 0), active=False)


def everyday(name, kind, focal, pos, parts, size, center):
    y, dy = EYE[kind]
    heights = [round(y + dy * k, 3) for k in range(6)]
    speeds = [round(0.22 + 0.02 * k, 3) for k in range(6)]
    return apparatus.group(name, pos, parts, comps=[own.comp(
        "RealLifeObjects", objectType=kind, focalData=[{"focalLength": f, "measureScaleFactor": 1} for f in focal],
        mainCam_Y_pos_Left=heights, mainCam_Y_pos_Right=heights, parallexSpeeds_ParentPanningSpeed=speeds,
        Left_ParentPanningSpeed=speeds[:3], Right_ParentPanningSpeed=speeds[:3]), box(size, center)])


def spoon(name, pos, focal):
    return everyday(name, "Spoon", focal, pos, [
        # Lying on the table: its bowl and handle both on the top.
        apparatus.prop(name + "Handle", "cube", (0.35, 0.02, 0), (0.6, 0.04, 0.08), SILVER),
        apparatus.prop(name + "Bowl", "sphere", (-0.12, 0.04, 0), (0.34, 0.08, 0.24), SILVER)],
        (1.0, 0.2, 0.3), (0.15, 0.06, 0))


def microscope(name, pos, focal):
    return everyday(name, "Microscope", focal, pos, [
        apparatus.prop(name + "Foot", "cube", (0, 0.04, 0), (0.4, 0.08, 0.3), DARK),
        apparatus.prop(name + "Arm", "cube", (0.12, 0.35, 0), (0.08, 0.6, 0.1), DARK),
        apparatus.prop(name + "Tube", "cylinder", (0, 0.58, 0), (0.09, 0.18, 0.09), DARK),
        # The bracket at the arm's top that holds the tube over the mirror.
        apparatus.prop(name + "TubeHolder", "cube", (0.06, 0.62, 0), (0.05, 0.08, 0.06), DARK),
        apparatus.prop(name + "Mirror", "cylinder", (0, 0.16, 0), (0.14, 0.01, 0.14), SILVER, rot=(30, 0, 0))],
        (0.45, 0.8, 0.35), (0, 0.38, 0))


def disc_on_stick(name, kind, pos, focal, stick, face=SILVER, frame=DARK, rim=0.38):
    return everyday(name, kind, focal, pos, [
        apparatus.prop(name + "Stick", "cylinder", (0, stick / 2, 0), (0.04, stick / 2, 0.04), DARK),
        apparatus.prop(name + "Glass", "cylinder", (0, stick + 0.16, 0), (0.34, 0.02, 0.34), face, rot=(90, 0, 0)),
        apparatus.prop(name + "Frame", "cylinder", (0, stick + 0.16, 0.015), (rim, 0.015, rim), frame,
                       rot=(90, 0, 0))],
        (0.42, stick + 0.36, 0.2), (0, (stick + 0.36) / 2, 0))


CONCAVE, CONVEX = "Concave", "Convex"
BOTH = (CONCAVE, CONVEX)
STEP0 = {CONCAVE: 0, CONVEX: 15}  # each experiment's first guidance step
# The guidance canvas; its content is filled in at the end (its steps name the controls).
help_canvas = O("ContextualHelp")
# report(k): a scene listener reporting guidance step k.
report = on(help_canvas, "ContextualHelpSystem", "StopIfShowingAndMoveToShowNext")

uimanager, usecase, tables = O("UIManager"), O("UseCase"), O("ObservationTables")


# Each table's columns: the name of its cells, their heading and the row's field of them.
COLS = {CONCAVE: [("ObjectNeedle", "Object needle", "objectNddel_InField"),
                  ("Mirror", "Mirror", "concaveMirror_InField"),
                  ("ImageNeedle", "Image needle", "imageNeedle_InField"), ("U", "u (cm)", "u_cm_InField"),
                  ("V", "v (cm)", "v_cm_InField"), ("OneByV", "1/v", "one_by_v_InField"),
                  ("OneByU", "1/u", "ony_by_u_InField"), ("F", "f (cm)", "finalEquation_InField")],
        CONVEX: [("ObjectNeedle", "Object needle", "leftObjectPos_InputField"),
                 ("Lens", "Lens", "convexLensPos_InputField"),
                 ("Mirror", "Mirror", "convexMirror_Pos_InputField"),
                 ("ImageNeedle", "Image needle", "rightImageNeedle_InputField"), ("R", "R (cm)", "radius_InputField"),
                 ("F", "f (cm)", "focalLength_F_InField")]}
ZB = P + "OpticalBenchWithScale"


# The convex table's screen graph: each reading's focal length against the object needle's place, the
# templates of its labels and dashes in its plotting area.
convex_container = ui.rect(O("graphContainer", [{"type": "Image", "color": [0.96, 0.97, 0.99, 1]}], [
    O(name, [{"type": "Text", "text": "0", "fontSize": 18, "color": ui.INK, "alignment": "MiddleCenter"}],
      active=False, ui=True, size=(80, 24)) for name in ("labelTemplateX", "labelTemplateY")] + [
    O(name, [{"type": "Image", "color": ui.INK}], active=False, ui=True, size=size)
    for name, size in (("dashTemplateX", (2, 8)), ("dashTemplateY", (8, 2)))], ui=True),
    (110, -100), (600, 240), TL, TL)
for k in convex_container["children"]:
    k["rect"].update(anchorMin=[0, 0], anchorMax=[0, 0])
convex_graph = ui.panel("ConvexGraph", [
    ui.text_at("ConvexGraphTitle", "f (cm) of each reading", ((16, -10), (560, 36), TL, TL), 22),
    ui.text_at("ConvexGraphX", "Object needle (cm)", ((0, 10), (300, 30), B, B), 20),
    ui.text_at("ConvexGraphY", "f (cm)", ((16, -56), (160, 30), TL, TL), 20), convex_container,
    ui.button_at("CloseConvexGraph", "Back to the table", ((-16, -10), (260, 44), TR, TR),
                 [call(tables, P + "GraphsManager", "Button_CloseGraphButton")], DARK_RED, 20)],
    active=False, where=((20, 100), (900, 428), BL, BL))
own.add(convex_graph, "GraphDrawer", color=[0.1, 0.2, 0.6, 1])


def experiment(exp):
    concave = exp == CONCAVE
    piece = "mirror" if concave else "lens"
    root = O(exp + "MirrorExperiment", active=concave)
    rough_cls = P + exp + "M_FindingRoughFocalLength"
    real_cls = P + exp + "M_FindingRealFocalLength"

    # The everyday objects.
    if concave:
        things = [spoon("Spoon", (-2.2, 0, -1.6), [10, 11, 12]), microscope("Microscope", (0.3, 0, -1.6), [8, 9]),
                  disc_on_stick("MakeupMirror", "MakeupMirror", (2.6, 0, -1.6), [15, 16], 0.35)]
    else:
        things = [spoon("Spoon", (-2.2, 0, -1.6), [20]),
                  disc_on_stick("ParkingMirror", "ParkingLight", (0.3, 0, -1.6), [25], 0.9, CONVEX_SILVER,
                                [0.95, 0.6, 0.2, 1], 0.44),  # a road mirror: silver glass in an orange hood
                  disc_on_stick("BikeMirror", "BulletBike", (2.6, 0, -1.6), [10], 0.5)]
    objects = O("RealLifeObjects", [], things)

    # The rough stage: the mirror (or the lens), the screen with its scale, the tree far away. Each
    # piece's label stands beside it (its caption names the chosen mirror above).
    title = ("Concave mirror" if concave else "Convex lens", (-0.12, 0.95, 0), "MiddleRight")
    disc = mirror_disc if concave else lens_disc
    element = stand(exp + "RoughElement", 0, [disc(exp + ("RoughMirror" if concave else "RoughLens")),
                                              label(exp + ("MirrorLabel" if concave else "LensLabel"), *title)])
    picture = apparatus.group("ImageOnScreen", (-0.03, 0.75, 0), [
        apparatus.prop("ImageCrown", "sphere", (0, -0.06, 0), (0.01, 0.2, 0.2), LEAF[:3] + [0.1]),
        apparatus.prop("ImageTrunk", "cube", (0, 0.12, 0), (0.01, 0.16, 0.04), WOOD[:3] + [0.1])])
    marks = [O("Cm%d" % (7 + k), pos=(-(7 + k) * CM, 0.2, -0.25)) for k in range(34)]
    scale = O("MeasuringScale", [own.comp("MeasuringScale", valuesFrom_7=[R(m) for m in marks])], [
        apparatus.prop("ScaleBar", "cube", (-20 * CM, 0.2, -0.25), (40 * CM, 0.01, 0.12), [1, 0.95, 0.7, 1])] + [
        apparatus.prop("ScaleTick%d" % k, "cube", (-k * CM * 5, 0.21, -0.25), (0.006, 0.005, 0.1), DARK)
        for k in range(9)] + marks, active=False)
    board = apparatus.prop("ScreenBoard", "cube", (0, 0.75, 0), (0.02, 0.7, 0.8), WHITE)
    # The rough stage's inset: the screen seen face on from behind the mirror (or the lens), which that
    # camera does not draw; it moves with the screen.
    rough_cam = insets.camera(exp + "ScreenInsetCamera", ROUGH_INSET_RECT, (-1.3, 0.75, 0), (0, 90, 0),
                              [0.5, 0.56, 0.64, 1], fieldOfView=24, cullingMask=SCREEN_INSET_MASK)
    screen_label = label("ScreenLabel", "Screen", (0, 1.3, -0.3))
    screen = stand(exp + "Screen", 1.8, [board, picture, scale, rough_cam, screen_label],
                   comps=[own.comp("DragableObject", minX=0.2, maxX=3.0), box((0.24, 1.2, 0.84), (0, 0.6, 0))])
    big = apparatus.group(exp + "FarTree", (3.6, 0, 0.2), [
        apparatus.prop(exp + "FarTreeTrunk", "cylinder", (0, 0.35, 0), (0.08, 0.35, 0.08), WOOD),
        apparatus.prop(exp + "FarTreeCrown", "sphere", (0, 0.95, 0), (0.5, 0.55, 0.5), LEAF)])
    own.add(big, "BigObject", mirrorExpType=exp + "Mirror", infnityXpos=14, moveSeconds=3)
    big["children"].append(label("TreeLabel", "Distant object", (0, 1.7, 0) if concave else (-1.1, 0.5, -0.6)))
    # The rough inset does not draw the tree itself either (nor their labels): only the screen and
    # the tree's image on it.
    for o in (element, big):
        for part, _ in walk(o):
            part["layer"] = UNSEEN_BY_SCREEN_INSET
    rough_setup = O("RoughSetup", [], [element, screen, big], active=False)

    # The real stage. The needles stand close at some positions: their labels at two heights.
    on_bench_name = exp + ("BenchMirror" if concave else "BenchLens")
    bench_label = label(on_bench_name + "Label", *title)
    on_bench = stand(on_bench_name, 0, [disc(on_bench_name + "Disc"), bench_label], active=False)
    object_needle = needle("ObjectNeedle", x_of(75), active=False)
    image_needle = needle("ImageNeedle", x_of(95), BLUE_NEEDLE, active=False)
    # The object needle's image, inverted, where the mirror forms it; it slides across the bench with
    # the eye's move unless the image needle stands where it forms.
    # Its tip comes down to just above the image needle's.
    image_pin = apparatus.prop("ImagePin", "cylinder", (0, 1.07, 0), (0.015, 0.16, 0.015), NEEDLE)
    image = O(exp + "ImageOfNeedle", [own.comp("MirrorImageFromation", imageSprite=R(image_pin),
                                               imgLocalPos=[0, 1.07, 0], unitsPerViewPixel=0.0004)], [image_pin],
              pos=(x_of(95), BENCH_Y, 0), rot=(0, 90, 0), active=False)
    real = O("RealSetup", [], [on_bench, object_needle, image_needle, image], active=False)
    convex_mirror = convex_label = mirror_back = None
    if not concave:
        convex_label = label("ConvexMirrorLabel", "Convex mirror", (0, 1.25, -0.3))
        convex_mirror = stand("ConvexMirrorStand", x_of(65), [
            mirror_disc("ConvexMirrorDisc", radius=0.35, color=CONVEX_SILVER), convex_label], active=False)
        real["children"].append(convex_mirror)
    # The mirror (or the lens) lies on the table until it is carried to its bench stand.
    piece_cls = "ConcaveMirror_OnTable" if concave else "ConvexLens_OnTable"
    on_table_piece = apparatus.group(exp + "OnTable", (-3.2, 0, -1.4), [
        apparatus.prop(exp + "OnTableDisc", "cylinder", (0, 0.05, 0), (0.5, 0.05, 0.5), SILVER if concave else GLASS)],
        comps=[own.comp(piece_cls, destinationObject=R(on_bench), moveUpHeight=0.8, speed=2.5,
                        onMovementDone_Event=[report(10 if concave else 20)]), box((1.0, 0.2, 1.0), (0, 0.05, 0))])
    own.add(on_table_piece, "ObjectOnTable",
            onMouseClick_Event=[own.call(on_table_piece, piece_cls, "HideContextualHelp")])
    # The needle stands stand on the table beside it, each carried to its place on the bench by a
    # click; the image needle comes back here at every new object position. They lie right of the
    # bench's middle, clear of the observation table the student keeps open.
    needle_pieces = {kind: needle(kind + "NeedleOnTable", x, color, [own.comp(
        "NeeddleStand_OnTable", destinationObject=R(to), moveUpHeight=0.8, speed=2.5,
        applyOffsetOnReset=kind == "Image", onMovementDone_Event=done)], y=0, z=-1.4)
        for kind, x, color, to, done in (
            ("Object", 1.6, NEEDLE, object_needle, [own.call(real, exp + "M_FindingRealFocalLength",
                                                             "ShowImageOfObjectNeedle")]),
            ("Image", 2.2, BLUE_NEEDLE, image_needle, []))}
    on_table = O("ObjectsOnTable", [], [on_table_piece, needle_pieces["Object"], needle_pieces["Image"]], active=False)
    stand_of = {k: R(needle_pieces[k], P + "NeeddleStand_OnTable") for k in needle_pieces}
    if concave:
        own.add(on_table, "StandsAndNeedleAtTable", needleStand_1=stand_of["Object"], needleStand_2=stand_of["Image"],
                mirrorOnTable=R(on_table_piece, P + piece_cls), mirrorDestination=R(on_bench))
    else:
        # The convex mirror's stand lies here until it is carried to the bench, and again once sent back.
        mirror_back = stand("ConvexMirrorOnTable", 1.0, [
            mirror_disc("ConvexMirrorOnTableDisc", radius=0.35, color=CONVEX_SILVER)],
            comps=[own.comp("MirrorStand_OnTable", destinationObject=R(convex_mirror), moveUpHeight=0.8, speed=2.5),
                   box((0.4, 1.2, 0.4), (0, 0.6, 0))], y=0, z=-1.4)
        convex_mirror["components"] = [
            own.comp("Convex_MirrorStand", mirrorOnTable=R(mirror_back, P + "MirrorStand_OnTable"),
                     imageNeedleStand=R(needle_pieces["Image"])), box((0.4, 1.2, 0.4), (0, 0.6, 0))]
        on_table["children"].append(mirror_back)
        own.add(on_table, "StandsAndNeedleAtTable", mirrorStand_Convex=R(mirror_back, P + "MirrorStand_OnTable"),
                leftNeedleObject=stand_of["Object"], rightNeedleObject=stand_of["Image"],
                convexLensOnTable=R(on_table_piece, P + piece_cls), lensDestination=R(on_bench))
    # A line from the image needle's tip down to the bench's scale, where its reading is taken.
    image_needle["children"] += [
        line("ReadingLine", [0.2, 0.2, 0.25, 1], 0.006, comps=[own.comp(
            "RayCotroller", tipPoint=R(image_needle["children"][2]), pivotPoint=R(bench["children"][1]),
            verticalToNextPoint=True)]),
        label("ImageNeedleLabel", "Image needle", (0, 1.5, -0.3))]
    object_needle["children"].append(label("ObjectNeedleLabel", "Object needle", (0, 1.0, -0.3)))
    mirror_text = text3d(exp + "MirrorText", (0, 1.45, 0.2), color=ui.INK, rot=(0, 20, 0))
    # The chosen mirror's name stands over its mirror while that stands on the bench: carried there,
    # or (concave) on the rough stage's stand; not over an empty place, nor over the convex lens.
    homes = [on_bench, element] if concave else [convex_mirror]
    anchors = [O(exp + "MirrorNameAt%d" % k, pos=(0, 1.33, 0.2)) for k in range(len(homes))]
    for home, anchor in zip(homes, anchors):
        home["children"].append(anchor)
    name_anchors = [R(anchor, "Transform") for anchor in anchors]
    root["children"] = [objects, rough_setup, real, on_table, mirror_text]

    u = exp + "UI"
    s0 = STEP0[exp]
    finding = own.on(root, exp + "M_FindingRoughFocalLength")

    def then(k):
        """Only the concave guide moves on with the scale and zoom buttons."""
        return [report(k)] if concave else []

    rough_ui = ui.group(u + "Rough", [
        ui.button_at(name, caption, ((x, 0), (width, 64), L, L), [finding(method)] + more, size=22, active=shown)
        for name, caption, x, width, method, more, shown in (
            ("InfinityButton", "Send the tree to infinity", 0, 330, "Button_SetObjectAtInfinity", [report(s0 + 1)],
             True),
            ("MeasureButton", "Bring the scale", 345, 250, "Button_MeasureFocalLength", then(2), True),
            ("ZoomInButton", "Zoom in", 610, 180, "Button_ZoomIn", then(3), True),
            ("ZoomOutButton", "Zoom out", 610, 180, "Button_ZoomOut", then(4), False))],
        ((20, 20), (900, 64), BL, BL), active=False)
    zoom_pose = O(exp + "BenchZoomPos", pos=(1.1, 1.7, -3.2) if concave else (0.5, 2.3, -4.6), rot=(17, 0, 0))
    bench_zoom = ui.group(exp + "BenchZoom", where=((20, 20), (300, 64), BL, BL))
    # Each runs its calls through its wrapper, which takes the button's click.
    for name, caption, calls in (
            ("BenchZoomIn", "Zoom on the bench", [call(bench_zoom, ZB, "Button_ZoomIn")] + then(8)),
            ("BenchZoomOut", "Zoom out", [call(bench_zoom, ZB, "Button_ZoomOut")])):
        b = ui.button_at(name, caption, ((0, 0), (300, 64), L, L), size=22, active=False)
        bench_zoom["children"].append(own.add(b, "WorldSpaceButton", onClickOfButton=calls, buttonChild=R(b, "Button")))
    bench_zoom["components"] = [{"type": ZB, "zoomInButton": R(bench_zoom["children"][0]),
                                 "zoomOutButton": R(bench_zoom["children"][1]),
                                 "zoomAtOpticalBenchTransfrom": R(zoom_pose), "normalZoomPosTransform": R(front)}]
    table_button = ui.button_at("ReadingTableButton", "Observation table", ((-20, 20), (280, 64), BR, BR),
                                [finding("Button_ReadingTable"), report(5 if concave else 17)], size=22, active=False)
    hint = ui.text_at("Hint", "Click an everyday object with a %s mirror" % exp.lower(), ((0, -100), (820, 40), T, T))

    # The observation table: its rough value, its rows of fields and its result.
    cols = COLS[exp]
    n = 6 if concave else 3
    width = 1160 if concave else 900
    col_w = (width - 80 - 8 * len(cols)) // len(cols)
    tname = "ConcaveObservationTable" if concave else "ConvexObservationTable"
    tcls = P + tname
    rcls = P + ("TableRow_ConcaveTable" if concave else "TableRow_ConvexTable")
    panel = ui.panel(exp + "Table", active=False, where=((20, 100), (width, 200 + 46 * n + 90), BL, BL))
    tcall = own.on(panel, tname)

    def cell(k, h=40):
        return ((80 + k * (col_w + 8), 0), (col_w, h), L, L)

    rows = []
    for i in range(n):
        row = ui.group("Row%d" % i, [ui.text_at("RowNo%d" % i, str(i + 1), ((10, 0), (60, 40), L, L), 20)],
                       ((0, -170 - 46 * i), (width - 20, 42), T, T))
        # The typed needle readings tell the row; the convex mirror's too.
        typed = ({"ImageNeedle": [call(row, rcls, "OnImageNeedleValueChanged"), finding("HideContextualHelp")]}
                 if concave else
                 {"Mirror": [call(row, rcls, "OnValueChanged")],
                  "ImageNeedle": [call(row, rcls, "OnValueChanged"),
                                  call(on_table_piece, P + piece_cls, "HideContextualHelp")]})
        fields = {c: ui.field_at(c + str(i), cell(k), typed.get(c, []), 20, 4) for k, (c, _, _) in enumerate(cols)}
        row["children"] += list(fields.values())
        row["components"].insert(0, dict({"type": rcls}, **{f: R(fields[c], "InputField") for c, _, f in cols}))
        rows.append(row)
    rough_field = ui.field_at("RoughField", ((300, -56), (150, 44), TL, TL), size=20, inset=4)
    verdict = ui.text_at("Verdict", "", ((720, -52), (220, 30), TL, TL))
    verdict_more = ui.text_at("VerdictMore", "", ((720, -84), (220, 26), TL, TL), 20)
    result = ui.text_at("Result", "", ((250, 56), (width - 270 - (0 if concave else 200), 44), BL, BL), 20)
    panel["children"] = [
        ui.text_at("TableTitle", "Observation table: %s mirror" % exp.lower(), ((16, -10), (560, 36), TL, TL)),
        ui.text_at("RoughLabel", "Rough focal length (cm)", ((16, -56), (280, 44), TL, TL), 20), rough_field,
        ui.button_at("SubmitButton", "Submit", ((470, -56), (130, 44), TL, TL),
                     [tcall("Button_SubmitRoughFocalLength")], size=20),
        ui.button_at("HintButton", "Hint", ((615, -56), (90, 44), TL, TL), [tcall("Button_ShowHint")], ui.NAVY, 20),
        verdict, verdict_more,
        ui.group("Header", [ui.text_at("Head" + c, h, cell(k, 44), 18) for k, (c, h, _) in enumerate(cols)],
                 ((0, -120), (width - 20, 44), T, T))] + rows + [
        ui.button_at("CalculateButton", "Calculate mean f", ((16, 56), (220, 44), BL, BL),
                     [tcall("Button_CalculateFinalResult")] + ([] if concave else [report(24)]), size=20), result,
        ui.button_at("CloseButton", "Close", ((-16, -10), (120, 44), TR, TR),
                     [tcall("Button_CrossButton")] + ([finding("HideContextualHelp")] if concave else []),
                     DARK_RED, 20)]
    comp = {"type": tcls, "roughFocalLengthInputField": R(rough_field, "InputField"),
            "rightWrongText": R(verdict, "Text"), "rightWrongDescriptionText": R(verdict_more, "Text"),
            "tableRows": [R(row, rcls) for row in rows],
            "pieceOnTable": R(on_table_piece, P + piece_cls),
            "standsAndNeedles": R(on_table, P + "StandsAndNeedleAtTable"),
            "opticalBenchWithScale": R(bench_zoom, ZB), "acceptedStep": 6 if concave else 18}
    if concave:
        # While the graph board is filmed the bench's zoom buttons have nothing to zoom on.
        uv, inv = [ui.button_at(name, caption, where, [
            tcall(method), call(bench_zoom, ZB, "ToggleZoomInOutButton", False, False)], size=20, locked=ui.DISABLED)
                   for name, caption, where, method in (
                       ("GraphUVButton", "u-v graph", ((16, 8), (200, 42), BL, BL), "Button_ShowGraph_u_vs_v"),
                       ("GraphInverseButton", "1/u-1/v graph", ((230, 8), (220, 42), BL, BL),
                        "Button_ShowGraph_1byU_vs_1byV"))]
        panel["children"] += [uv, inv]
        comp.update({"resultDescription_f1_f2_etc_Text": R(result, "Text"), "graphButton_u_vs_v": R(uv, "Button"),
                     "graphButton_1byU_vs_1byV": R(inv, "Button"), "readingTableButton": R(table_button)})
    else:
        focal_line = ui.text_at("ConvexFocal", "", ((16, 8), (520, 42), BL, BL), 20)
        correct = ui.text_at("CorrectFocal", "", ((-16, 8), (330, 42), BR, BR), 20, active=False)
        graph_button = ui.button_at("GraphButton", "Graph", ((-16, 56), (180, 44), BR, BR), [tcall("Button_ShowGraph")],
                                    size=20, locked=ui.DISABLED)
        panel["children"] += [focal_line, correct, graph_button]
        comp.update({"meanResult_Text": R(result, "Text"), "convexMirroFocalLength_Text": R(focal_line, "Text"),
                     "correctFocalLengthText": R(correct, "Text"), "graphButton": R(graph_button, "Button")})
    panel["components"].append(comp)

    # The object positions.
    lcls = P + exp + "_SetObjecPosDropDown"
    plist = ui.group(exp + "Positions", where=((-20, -150), (420, 56), TR, TR), active=False)
    options = [ui.button_at("Option%d" % i, "", ((0, -50 * i), (420, 46), T, T), [
        call(plist, lcls, "Button_OnClickOptionsButtons", i), report(11) if concave else finding("HideContextualHelp")],
        size=20) for i in range(n)]
    option_list = ui.group("Options", options, ((0, -60), (420, 50 * n), T, T), active=False)
    heading = ui.button_at("PositionHeading", "Object Position = ?", ((0, 0), (420, 56), T, T),
                           [call(plist, lcls, "Button_DropDownButton")], ui.NAVY, 20)
    plist["children"] = [heading, option_list]
    plist["components"] = [{"type": lcls, "optionButtons": [R(b, "Button") for b in options],
                            "headingText": R(heading["children"][0], "Text"), "listRoot": R(option_list),
                            "realFocalLength": R(real, real_cls),
                            "imageNeedle_OnTable": R(needle_pieces["Image"], P + "NeeddleStand_OnTable")}]
    if not concave:
        plist["components"][0]["mirrorStandOnTable"] = R(convex_mirror)
    comp["dropDownOptions"] = R(plist, lcls)

    # The image needle's slider and the needle view with the eye slider.
    reading = ui.text_at("NeedleReading", "Image needle", ((0, -6), (400, 36), T, T), 20, ui.WHITE)
    lo, hi = (55, 120) if concave else (60, 120)
    nslider = ui.rect(ui.slider("NeedleSlider", lo, hi, 95, calls=[
        call(image_needle, P + "NeedleStand", "OnNiddleSliderValueChanged"), report(12 if concave else 22)]),
        (0, 16), (360, 28), B, B)
    needle_panel = ui.panel(exp + "NeedleControls", [reading, nslider], ui.NAVY, False,
                            ((-20, -540), (420, 100), TR, TR))
    # The camera slid along the bench (cm either way from the view it stands at), with the needles.
    slide = ui.rect(ui.slider("CameraPosSlider", -40, 40, 0, calls=[
        call(cam, P + "CameraMotion", "OnSliderValueChange_SetCameraPosition")]), (-16, 0), (320, 28), RIGHT, RIGHT)
    slide_panel = ui.panel(exp + "BenchSlide", [
        ui.text_at("BenchSlideLabel", "Along the bench", ((10, 0), (190, 44), L, L), 20), slide],
        active=False, where=((360, 20), (560, 64), BL, BL))
    image_needle["components"].insert(0, own.comp(
        "NeedleStand", needleSlider=R(nslider, "Slider"), mirrorImage=R(image, P + "MirrorImageFromation"),
        readingText=R(reading, "Text"), startSpread=0.25 if concave else 0.5, minX=x_of(lo), maxX=x_of(hi)))

    # The experiment's stages, wired to its bench and its screen.
    root["components"] = [own.comp(
        exp + "MirExpController", realLifeObjects=R(objects), opticalBenchSetup=R(bench),
        findingRoughFocalLengthSetup=R(rough_setup), findingRealFocalLengthSetup=R(real),
        objectsOnTheTableParent=R(on_table), readingTableButton=R(table_button), UI_FindingRoughFocalLength=R(rough_ui),
        UI_FindingRealFocalLength=R(needle_panel), cameraPosSliderPanel=R(slide_panel),
        mirrorText=R(mirror_text, "TextMesh"), mirrorNameAnchors=name_anchors, hintText=R(hint, "Text"),
        roughHint="Send the tree to infinity, then slide the screen until its image is sharp",
        realHint="Click the %s and the object needle on the table: they go to the bench. Then choose a "
                 "position" % piece,
        benchHint="Choose a position, carry the image needle from the table, remove the parallax and type its reading"
        if concave else "Choose a position; take the mirror off, carry the image needle, put the mirror back, type the "
                        "readings",
        roughFocalLength=R(root, rough_cls), realFocalLength=R(real, real_cls),
        stageSteps=[0, 1, 11] if concave else [15, 16, 21]), {
        "type": rough_cls, "concaveMirror": R(element), "screenForImage": R(screen), "screenBoard": R(board),
        "imageFormingInMirror": R(picture["children"][0]), "placeToInfinityButton": R(rough_ui["children"][0]),
        "zoomInButton": R(rough_ui["children"][2]), "zoomOutButton": R(rough_ui["children"][3]),
        "bigObject": R(big, P + "BigObject"), "measuringScale": R(scale, P + "MeasuringScale")}]
    real["components"] = [{"type": real_cls, "mirrorStand": R(on_bench), "needleStand_1": R(object_needle),
                           "needleStand_2": R(image_needle, P + "NeedleStand"),
                           "mirrorOnTable": R(on_bench["children"][2])}]
    if convex_mirror:
        real["components"][0].update(convexMirrorStand=R(convex_mirror), convexMirrorOnTable=R(mirror_back))
    labels_ = [element["children"][3], screen_label, big["children"][-1], object_needle["children"][-1],
               image_needle["children"][-1], bench_label] + ([convex_label] if convex_label else [])
    # The mirror's name goes with them: it shows only while its place over the mirror does.
    labels_ += anchors
    specific = ui.group(exp + "UI", [hint, rough_ui, bench_zoom, table_button, plist, needle_panel, slide_panel,
                                     panel] + ([] if concave else [convex_graph]), WHOLE, concave)
    return dict(root=root, labels=labels_, ui=specific, panel=panel, tcls=tcls, rough_ui=rough_ui,
                table_button=table_button, plist=plist, bench_zoom=bench_zoom, slide=slide, zoom_pose=zoom_pose,
                image=image, rough_cam=rough_cam, word=piece)


ex = {e: experiment(e) for e in BOTH}

# The needle view: the image needle's tip and the inverted image of the object needle.
view_tip = ui.rect(O("NeedleTip", [{"type": "Image", "color": NEEDLE}], ui=True), (0, -36), (8, 64))
view_img = ui.rect(O("NeedleImage", [{"type": "Image", "color": [0.1, 0.3, 0.8, 1]}], ui=True), (0, 32), (8, 64))
eye = ui.rect(ui.slider("EyeSlider", -1, 1, 0, calls=[call(cam, P + "EyeSlider", "OnSliderValueChanged")]),
              (14, 0), (230, 28), L, L)
eye_reset = ui.button_at("EyeReset", "Reset: click twice", ((-10, 0), (160, 44), RIGHT, RIGHT),
                         [call(cam, P + "EyeSlider", "Button_ResetRotation")], ui.NAVY, 18)
inset_caption = ui.text_at("InsetCaption", "", ((-12, 0), (120, 40), RIGHT, RIGHT), 18, ui.WHITE, "MiddleRight")
needle_picture = ui.panel("NeedlePicture", [view_tip, view_img], PANEL_DARK, where=((0, 10), (300, 140), C, C))
# The middle is left clear: the inset camera draws there when the eye looks along the bench.
needle_view = ui.group("NeedleView", [
    ui.panel("NeedleViewTop", [ui.text_at("NeedleViewLabel", "Needle view: move your eye", ((12, 0), (270, 40), L, L),
                                          20, ui.WHITE, "MiddleLeft"), inset_caption],
             PANEL_DARK, where=((0, 0), (420, 44), T, T)),
    needle_picture,
    ui.panel("NeedleViewBottom", [eye, eye_reset], PANEL_DARK, where=((0, 0), (420, 60), B, B))],
    ((-20, -650), (420, 250), TR, TR))
# The rough stage's inset: its title over the screen inset camera's picture.
rough_inset = ui.group("RoughInset", [ui.panel("RoughInsetTop", [
    ui.text_at("RoughInsetLabel", "The screen, seen from the mirror", ((12, 0), (436, 40), L, L), 20, ui.WHITE,
               "MiddleLeft")], PANEL_DARK, where=((0, 0), (460, 44), T, T))], ((-20, -140), (460, 320), TR, TR), False)
inset_view = ui.group("InsetView", [rough_inset, needle_view], WHOLE, False, [own.comp(
    "InsetViewController", roughFocal_Inset=R(rough_inset), realFocal_Inset=R(needle_view),
    roughFocal_InsetCameras=[R(ex[e]["rough_cam"]) for e in BOTH])])

# The zoom slider (the field of view, zoomed in to the right) and the button that takes the zoom back
# once zoomed far in.
zoom_slider = ui.rect(ui.slider("ZoomSlider", 20, 120, 50, calls=[
    call(cam, P + "CameraController", "ValueSliderCheck")]), (-16, 0), (270, 28), RIGHT, RIGHT)
zoom_slider["components"][0]["direction"] = "RightToLeft"
zoom_label = ui.text_at("ZoomLabel", "Zoom", ((10, 0), (120, 44), L, L), 20)
zoom_reset = ui.button_at("ResetZoom", "Zoom back", ((10, 0), (120, 44), L, L),
                          [call(cam, P + "ToggleZoomInOutButtons", "SetZoomInOutSliderValueToDefault")], size=18,
                          active=False)
zoom_controls = ui.panel("ZoomControls", [zoom_label, zoom_reset, zoom_slider], where=((-320, 20), (440, 64), BR, BR))

# Graph controls of the concave mirror.
G = P + "WorldGraph"
graph_ui = ui.group("GraphControls", [
    ui.button_at(name, caption, ((0, -70 * k), (260, 56), T, T), calls, colour, 20)
    for k, (name, caption, calls, colour) in enumerate((
        ("ToggleReference", "Mirror formula", [call(tables, G, "Button_ToggleQuilletGraph")], ui.BLUE),
        ("ToggleStudent", "My readings", [call(tables, G, "Button_ToggleUserGraph")], ui.BLUE),
        ("TogglePointLabels", "Point values", [call(tables, G, "Button_ToggleGrapPoints")], ui.BLUE),
        ("ToggleZoom", "Zoom on point 3", [call(tables, G, "Toggle_ZoomedCam")], ui.BLUE),
        ("CloseGraph", "Close graph", [call(tables, G, "OnClickCloseGraph"),
                                       call(ex[CONCAVE]["bench_zoom"], ZB, "ToggleZoomInOutButton", True, False)],
         DARK_RED)))], ((-20, 20), (260, 340), BR, BR), False)
component(ex[CONCAVE]["panel"], ex[CONCAVE]["tcls"]).update(worldGraphUIObject=R(graph_ui), worldGraph=R(tables, G))

# The tabs: each sets its experiment up and shows its own instructions.
use_case = own.on(usecase, "UseCaseExperimentController")
ui_manager = own.on(uimanager, "UIManager")
concave_tab, convex_tab = [
    ui.button_at(exp + "Tab", exp + " mirror", ((x, -20), (230, 60), TL, TL), [
        use_case("Button_%sMirror_Setup" % exp), ui_manager("SaveTabKeyValue", k),
        ui_manager("Toggle_ConcaveOrConvex_Instruction", exp == CONCAVE)])
    # The top row starts right of the app's Back (tools/scenes/layout.py BACK_CORNER).
    for exp, x, k in ((CONCAVE, 320, 1), (CONVEX, 570, 2))]

# Instruction cards: one sequence per experiment on one card; a card moves on with the button it
# names, with the choice of an object (card 0), the accepted rough value (card 5), the piece's
# arrival on the bench (card 6), or with Next.
guide_card = tour.displayer("InstructionCard", ((0, -160), (660, 150), T, T), ((0, -8), (630, 90), T, T),
                            ((-14, 10), (130, 42), BR, BR), [0.1, 0.22, 0.4, 0.95])
guide_start = ui.button_at("GuideButton", "Guide me", ((1000, -20), (180, 60), TL, TL),
                           [ui_manager("Button_StartInstruction")], size=22)
guide_end = ui.button_at("EndGuideButton", "End guide", ((1000, -20), (180, 60), TL, TL), color=DARK_RED, size=22,
                         active=False)
CARD_UI = tour.card_place((0.5, 1), (-330, -310), (330, -160), hand=False)
managers = {}
for e, objects_text, reading_text in (
        (CONCAVE, "the spoon, the microscope or the make-up mirror",
         "Type the image needle's reading in the row of that position: v and f follow."),
        (CONVEX, "the spoon, the parking mirror or the bike mirror",
         "Type the mirror's and the image needle's readings in the row: R and f = R/2 follow.")):
    c, word = ex[e], ex[e]["word"]
    steps = [("Click %s." % objects_text, None),
             ("Click Send the tree to infinity.", c["rough_ui"]["children"][0]),
             ("Click Bring the scale.", c["rough_ui"]["children"][1]),
             ("Slide the screen until the tree's image on it is sharp, then click Next.", None),
             ("Click Observation table.", c["table_button"]),
             ("Type the distance from the %s to the screen and click Submit." % word, None),
             ("Close the table and click the %s and the object needle on the table to put them on the bench." % word,
              None),
             ("Click Object Position and choose a position, then click the image needle on the table.",
              c["plist"]["children"][0]),
             ("Move the image needle and your eye until the needle view shows no parallax, then click Next.", None),
             (reading_text + " Then click Next.", None),
             ("Do the same for every position, then click Calculate mean f.", find(c["panel"], "CalculateButton")),
             ("Compare your mean with the %s mirror's focal length." % e.lower(), None)]
    managers[e] = tour.manager(e + "Instructions", guide_card, guide_start, guide_end,
                               [tour.instruction(text_, CARD_UI, button=b) for text_, b in steps], e == CONCAVE)
guide_end["components"][1]["onClick"] = [call(managers[CONCAVE], "InstructionsManager", "OnClick_EndToShowInstruction")]
restart = ui.button_at("RestartButton", "Restart", ((820, -20), (160, 60), TL, TL),
                       [ui_manager("Button_RestartSimulation")], DARK_RED, 22)
labels_button = ui.button_at("LabelsButton", "Labels", ((1200, -20), (150, 60), TL, TL),
                             [call(uimanager, P + "ToggleLabels", "Button_ToggleLables")], ui.NAVY, 22)
CC = P + "CameraController"
# Each view: its side (CameraRotationView) and the inset camera's index (left 1, right 2, front 3, top 4).
VIEWS = [("FrontView", "Front", 1, 3), ("LeftView", "Left", 3, 1), ("RightView", "Right", 4, 2),
         ("TopView", "Top", 2, 4)]
view_buttons = [ui.button_at(n + "Button", caption, ((120 * j, 0), (110, 60), L, L), [
    call(cam, CC, n), call(cam, CC, "SetCameraRotationView", k),
    call(cam, P + "SetCameraLimits", "SetCameraLeftRightInsetCameraAndView"),
    call(cam, P + "CameraInsetManager", "LTFR_Set_InsetCam", i),
    call(cam, P + "ToggleZoomInOutButtons", "ShowHideZoomInOROut", False),
    call(cam, P + "ToggleZoomInOutButtons", "SetZoomInOutSliderValueToDefault")] + [
    call(ex[e]["image"], P + "MirrorImageFromation", "CheckForParallexMovementActivation") for e in BOTH], size=20)
    for j, (n, caption, k, i) in enumerate(VIEWS)]
view_caption = ui.text_at("ViewCaption", "", ((-20, -90), (300, 36), TR, TR), 20)
canvas = ui.canvas("Canvas", [concave_tab, convex_tab, restart, guide_start, guide_end, labels_button,
                              ui.group("Views", view_buttons, ((-20, -20), (480, 60), TR, TR)), view_caption,
                              ex[CONCAVE]["ui"], ex[CONVEX]["ui"], inset_view, zoom_controls, graph_ui, guide_card],
                   sorting=1)
canvas["layer"] = 5
for b in view_buttons + [concave_tab, convex_tab]:
    ui.tints(b)

uimanager["components"] = [own.comp("ToggleLabels", labels=[R(k) for e in BOTH for k in ex[e]["labels"]],
                                    scaleNumbers=R(scale_numbers)),
                           own.comp("UIManager", concaveTab_Button=R(concave_tab, "Button"),
                                    convexTab_Button=R(convex_tab, "Button"), insetViewCont=R(inset_view),
                                    instructionManager_Concave=R(managers[CONCAVE], "InstructionsManager"),
                                    instructionManager_Convex=R(managers[CONVEX], "InstructionsManager"))]
uimanager["children"] = [managers[CONCAVE], managers[CONVEX]]
own.add(usecase, "UseCaseExperimentController",
        concaveMirror_Exp_Parent=R(ex[CONCAVE]["root"], P + "ConcaveMirExpController"),
        convexMirror_Exp_Parent=R(ex[CONVEX]["root"], P + "ConvexMirExpController"),
        concaveSpecificUIParent=R(ex[CONCAVE]["ui"]), convexSpecificUIParent=R(ex[CONVEX]["ui"]),
        cameraNormalPos=R(front), cameraConvexPos=R(front))
tables["components"] = [
    own.comp("ObservationTablesController", concaveTable=R(ex[CONCAVE]["panel"], ex[CONCAVE]["tcls"]),
             convexTable=R(ex[CONVEX]["panel"], ex[CONVEX]["tcls"])),
    {"type": G, "graphRoot": R(graph_board), "origin": R(graph_origin),
     "graphLine_Quillet": R(graph_lines["Reference"]), "graphLine_User": R(graph_lines["Student"]),
     "graphCamPose": R(graph_pose),
     "graphCam": R(graph_pose), "zoomedCam": R(graph_zoom_pose),
     "graph_u_vs_v": R(find(graph_board, "TitleUV")), "graph_1byU_vs_1byV": R(find(graph_board, "TitleInverse")),
     "headingHorizontal": R(heading_x, "TextMesh"), "headingVertical": R(heading_y, "TextMesh"),
     "graphPoints_Quillet": [R(p) for p in points["Reference"]], "graphPoints_User": [R(p) for p in points["Student"]],
     "horizontalTexts": [R(t, "TextMesh") for t in hticks], "verticalTexts": [R(t, "TextMesh") for t in vticks],
     "width": GW, "height": GH},
    own.comp("GraphsManager", convexGraph=R(convex_graph, P + "GraphDrawer")),
    own.comp("NewWay_ParallexSystem", paralexImgOfNeedle=R(view_img), needleTip=R(view_tip))]
cam["components"] += [
    {"type": CC, "target": R(target, "Transform"), "mainCam": R(cam), "camFrontPos": R(front), "camLeftPos": R(left),
     "camRightPos": R(right), "camTopPos": R(top), "cameraViewText": R(view_caption, "Text"), "devValueMultiplier": 4,
     **{v.lower() + "Button": R(b, "Button") for (_, v, _, _), b in zip(VIEWS, view_buttons)},
     "cameraZoomInOutSlider": R(zoom_slider, "Slider")},
    own.comp("ToggleZoomInOutButtons", mainZoomInOutSlider=R(zoom_slider, "Slider"), zoomInButtons=[R(zoom_label)],
             zoomOutButtons=[R(zoom_reset)], defaultFieldOfView=50),
    own.comp("SetCamera_LTFR_Objects", default_Left=R(left), convexM_Left=R(convex_left)),
    own.comp("CameraMotion", normalPosRot=R(front), roughFocal_ZoomInTransform=R(zoom_in),
             roughFocal_ZoomOutTransform=R(front), moveInDuration=1.5,
             concave_CameraPosSlider=R(ex[CONCAVE]["slide"], "Slider"),
             convex_CameraPosSlider=R(ex[CONVEX]["slide"], "Slider")),
    own.comp("EyeSlider", sliderComp=R(eye, "Slider")),
    own.comp("SetCameraLimits", rightCamTransform=R(inset_pivot), leftCamTransform=R(convex_pivot),
             insetCam_MainView=R(inset_cam), insetCam_OppositeView=R(opposite_cam),
             insetViewTexts=[R(inset_caption, "Text")], topView_Normal=R(top), topView_Concave=R(top),
             topView_Convex=R(top)),
    own.comp("CameraInsetManager", insetCamera=R(inset_cam), insetCamTrans_Concave=R(inset_pivot),
             insetCamTrans_Convex=R(convex_pivot), insetFallback=R(needle_picture), frontCamPos_Concave=R(inset_front),
             **{"%s_MainCam_%s_Transform" % (field, exp): R(right_poses[kind]) for field, exp, kind in (
                 ("spoon", CONCAVE, "Spoon"), ("microscope", CONCAVE, "Microscope"),
                 ("makeupMirror", CONCAVE, "MakeupMirror"), ("spoon", CONVEX, "Spoon"),
                 ("parkingMirror", CONVEX, "ParkingLight"), ("bikeMirror", CONVEX, "BulletBike"))},
             **{field + "_Concave_Six_PosRot_Transforms": [R(inset_front)]
                for field in ("spoon", "microscope", "mackupMirror")})]

S = guidance.step
rough_ui = {e: ex[e]["rough_ui"]["children"] for e in BOTH}
STEPS = {CONCAVE: [
    S("Choose", "Click an everyday object with a concave mirror: the spoon, the microscope or the make-up mirror."),
    S("Infinity", "Click Send the tree to infinity.", ui_target=rough_ui[CONCAVE][0]),
    S("Scale", "Click Bring the scale: it lies along the screen's stand.", ui_target=rough_ui[CONCAVE][1]),
    S("ZoomIn", "Click Zoom in to see the mirror, the screen and the scale.", ui_target=rough_ui[CONCAVE][2]),
    S("Sharp", "Slide the screen until the tree's image on it is sharp, then click Zoom out."),
    S("Table", "Click Observation table.", ui_target=ex[CONCAVE]["table_button"]),
    S("Rough", "Type the distance from the mirror to the screen, read on the scale, and click Submit."),
    S("CloseTable", "Close the table."),
    S("BenchZoom", "Click Zoom on the bench."),
    S("Mirror", "Click the mirror and the object needle on the table: each goes to its place on the bench."),
    S("MirrorStands", "The mirror is carried to its stand."),
    S("Position", "Click Object Position, choose a position, then click the image needle on the table: it goes to "
                  "the bench."),
    S("Parallax", "Move the image needle until the needle view shows no parallax as you move your eye."),
    S("Reading", "Type the image needle's reading in the row of that position."),
    S("Mean", "Read every position, click Calculate mean f and open the graphs. Then try the Convex mirror tab.")],
    CONVEX: [
    S("Choose", "Click an everyday object with a convex mirror: the spoon, the parking mirror or the bike mirror."),
    S("Infinity", "Click Send the tree to infinity.", ui_target=rough_ui[CONVEX][0]),
    S("Table", "Click Bring the scale, slide the screen until the tree's image on it is sharp, then click "
               "Observation table."),
    S("Rough", "Type the distance from the lens to the screen and click Submit."),
    S("Lens", "Close the table, then click the lens and the object needle on the table: each goes to its place on "
              "the bench."),
    S("LensStands", "The lens is carried to its stand."),
    S("Position", "Choose a position, then click the image needle on the table (take the convex mirror off the bench "
                  "first)."),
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
ui.rect(find(help_canvas, "Toast"), (0, -150), (900, 60), T, T)

scene = {"objects": [cam, light, table, bench, ex[CONCAVE]["root"], ex[CONVEX]["root"], graph_board, front, left, right,
                     top, zoom_in, graph_pose, graph_zoom_pose, ex[CONCAVE]["zoom_pose"], ex[CONVEX]["zoom_pose"],
                     target, uimanager, usecase, tables, canvas, inset_base, inset_front, inset_cam, convex_left,
                     convex_base, opposite_cam] + list(right_poses.values()) + [help_canvas]}
write_json(out_path(__file__, "FocalLengthOfMirrors.json"), scene)
