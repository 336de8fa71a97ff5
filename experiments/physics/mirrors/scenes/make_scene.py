#!/usr/bin/env python3
"""Writes Mirrors.json, the mirrors lab of module Mirrors: one scene with several scene roots shown
one at a time. Root 0 is the lab ray bench: a plane, a convex and a concave mirror on a stand at the
end of an optical bench, with marked places for a candle; for each place the bench shows the image
the mirror forms, the rays of the ray diagram and the candle lit. The scenario roots (dressing table,
head light, rear mirror) follow. On screen: the activity buttons, the mirror and ray buttons, the
camera views and zoom, the instruction mode, laid out against 1920 x 1080.

Bench coordinates: 1 unit = 1 m, the mirror's pole at x = 0 facing -x, the principal axis along x at
AXIS_Y; f = 20 cm for the curved mirrors. Images and rays come from the mirror formula
1/v + 1/u = 1/f (real positive). The content build runs it.
"""
from scenes import apparatus, drawn_picture, guidance, labels, lights, out_path, screens, ui, write_json
from scenes import neighbourhood
from scenes import camera as cams
from scenes.animators import After, Anim, St, When
from scenes.core import O, R, component, find, set_active
from scenes.namespace import Namespace
from scenes.rays import describe, image_of, mirror_rays
from scenes.sketches import car_behind, face, flip
from scenes.curves import curve

NS = "Mirrors."
own = Namespace(NS)
F = 0.2
AXIS_Y = 0.2
CANDLE_H = 0.06
BENCH_LEFT = -0.75
WAX, FLAME, IMAGE = [0.96, 0.93, 0.82, 1], [1, 0.6, 0.1, 1], [1, 0.55, 0.15, 0.75]
SILVER, METAL, DARK, RAIL = [0.75, 0.85, 0.92, 0.55], apparatus.METAL, [0.15, 0.15, 0.18, 1], [0.35, 0.37, 0.42, 1]
RAY_COLOURS = [[0.85, 0.1, 0.1, 1], [0.1, 0.3, 0.9, 1], [0.03, 0.45, 0.16, 1]]
VIRTUAL = [0.35, 0.35, 0.4, 1]
BUTTON, SELECTED = [0.2, 0.42, 0.75, 1], [0.05, 0.1, 0.25, 1]
TL, TR, BL, BR, B, T, C, L, RIGHT = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L, ui.RIGHT

# The candle's places before each mirror (u in m, from the pole), and the words for what forms.
MIRRORS = [
    ("PlaneMirror", "Plane mirror", None, [0.3, 0.2, 0.1]),
    ("ConvexMirror", "Convex mirror", -F, [0.6, 0.3, 0.1]),
    ("ConcaveMirror", "Concave mirror", F, [0.6, 0.4, 0.3, 0.2, 0.1]),
]


def line(name, points, colour, width=0.0035):
    return apparatus.line(name, points, colour, width)


def label(name, text, pos, size=0.012, colour=(0, 0, 0, 1), facing=False):
    """A label on the bench; a `facing` one turns to the camera."""
    return labels.text3d(name, text, pos, size, colour, font=48, comps=[{"type": NS + "Billboard"}] if facing else ())


def wax(name, x, scale=1.0, colour=WAX):
    """A candle's wax standing on the axis at x, scaled by the magnification m (negative: upside
    down, hanging from the axis)."""
    h = CANDLE_H * abs(scale)
    y = AXIS_Y + (h / 2 if scale > 0 else -h / 2)
    return apparatus.prop(name, "cylinder", (x, y, 0), (0.016 * abs(scale) + 0.004, h / 2, 0.016 * abs(scale) + 0.004),
                          colour)


def candle(name, x):
    """A candle on its holder: the object's origin at the wax's foot, on the axis."""
    return apparatus.group(name, (x, AXIS_Y, 0), [
        apparatus.prop("Holder", "cylinder", (0, -AXIS_Y / 2, 0), (0.006, AXIS_Y / 2, 0.006), METAL),
        apparatus.prop("HolderFoot", "cylinder", (0, -AXIS_Y + 0.004, 0), (0.03, 0.004, 0.03), DARK),
        apparatus.prop("Wax", "cylinder", (0, CANDLE_H / 2, 0), (0.02, CANDLE_H / 2, 0.02), WAX),
        apparatus.prop("Wick", "cylinder", (0, CANDLE_H + 0.004, 0), (0.002, 0.004, 0.002), DARK)])


# ---- the lab bench (root 0) ----

MIRROR_X = 0.3  # where the pole stands on the table
MARK_SIZE = 0.008
lab = O("LabBench")


def textures(prefix, n):
    return [{"asset": "textures/Mirrors/%s_%d.png" % (prefix, i + 1)} for i in range(n)]


def slotted_glass(name, mesh, pos, scale, colour):
    """A mirror's glass: its renderer's material slot gets the reflection the bench draws on it."""
    return apparatus.look(O(name, [{"type": "MeshRenderer", "materials": [{}]}]), mesh, pos, scale, colour)


def lab_mirror(key, title, f, places):
    """One mirror on its stand with, for each of its places, the marker a click moves the candle to,
    the candle, and the image with its rays (shown while the candle stands there)."""
    glass = slotted_glass("Glass", "cube" if f is None else "sphere",
                          (MIRROR_X + (0.0 if f is None else (0.012 if f > 0 else -0.004)), AXIS_Y, 0),
                          (0.006, 0.26, 0.24) if f is None else (0.03, 0.26, 0.26), SILVER)
    stand = apparatus.group("MirrorStand", (MIRROR_X, 0, 0), [
        apparatus.prop("Foot", "cube", (0, 0.006, 0), (0.08, 0.012, 0.12), DARK),
        apparatus.prop("Rod", "cylinder", (0, AXIS_Y / 2, 0), (0.01, AXIS_Y / 2, 0.01), METAL)])
    # The letters stand on the table before the rail, clear of the stand's foot: the renderer leaves
    # out a letter the table cuts into, so their middle is raised by more than half a letter
    # (characterSize x font / 10).
    mark_y = MARK_SIZE * 48 / 10 / 2 + 0.006
    marks = [label("PoleMark", "P", (MIRROR_X - 0.02, mark_y, -0.2), size=MARK_SIZE)]
    if f is not None:
        marks += [label(n + "Mark", n, (MIRROR_X + x, mark_y, -0.2), size=MARK_SIZE)
                  for n, x in (("F", -f), ("C", -2 * f))]
    marks.append(label("MirrorName", title, (MIRROR_X, AXIS_Y + 0.19, 0), size=0.011))
    markers, candles, images, rays = [], [], [], []
    for i, u in enumerate(places):
        x = MIRROR_X - u
        markers.append(apparatus.look(O("pos_%d" % (i + 1), [{"type": "BoxCollider"}]), "cube", (x, 0.004, -0.05),
                                      (0.035, 0.008, 0.035), [1, 1, 1, 1]))
        candles.append(candle("Candle%d" % (i + 1), x))
        v, m = image_of(f, u)
        kids = [] if v is None else [wax("ImageCandle", MIRROR_X - v, m, IMAGE)]
        # High enough over the mirror's name that the right view, which sees it behind the name, keeps them apart.
        kids.append(label("ImageText", describe(f, u), (MIRROR_X - 0.45, AXIS_Y + 0.40, 0), size=0.009))
        ray_objs = []
        for k, ray in enumerate(mirror_rays(f, u, MIRROR_X, CANDLE_H, AXIS_Y, BENCH_LEFT)):
            if ray is not None:
                path, behind = ray
                ray = O("Ray%d" % (k + 1), [], [line("Path", path, RAY_COLOURS[k])] +
                        ([line("Behind", behind, VIRTUAL, 0.0018)] if behind else []))
            ray_objs.append(ray)
        images.append(O("Image%d" % (i + 1), [], kids + [r for r in ray_objs if r], active=False))
        rays.append({"rays": [R(r) if r else None for r in ray_objs]})
    glow = O("CandleLight", [], [
        apparatus.prop("Flame", "sphere", (0, CANDLE_H + 0.016, 0), (0.012, 0.024, 0.012), FLAME),
        O("Light", [lights.point(1.2, 0.6, [1, 0.8, 0.5, 1])], pos=(0, CANDLE_H + 0.02, 0))],
        pos=(MIRROR_X - places[0], AXIS_Y, 0), active=False)
    controller = O("Controller", [
        own.comp("ReflectionAndMirrorController", SceneOwner=R(lab, NS + "CustomSceneManager"),
                 MirrorTexture=textures(key, len(places)), Bottles=[R(c) for c in candles],
                 mirrors=[R(im) for im in images], mirrorGlass=R(glass, "MeshRenderer"), MirrorTextureSlotIndex=0,
                 Rays=rays, positions=[R(mk, "Transform") for mk in markers], bottleLight=R(glow),
                 RayShowButton={"name": "RayShown"}, RayHideButton={"name": "RayHidden"},
                 RayDisableButton={"name": "RayNone"}),
        own.comp("InteractiveGameObject", hoverColor=[1, 0.85, 0.1, 1], defaultColor=[1, 1, 1, 1])])
    return O(key, [], [controller, stand, glass] + marks + [
        O("Markers", [], markers), O("Candles", [], candles), O("Images", [], images), glow],
        active=key == "PlaneMirror")


# Shown once per installation on Android: how the view turns and zooms by touch.
touch_hint = ui.notice("MobileControlMessage", "Drag one finger to turn the view, pinch to zoom",
                       ((0, 30), (600, 70), B, B), (16, 16), color=ui.YELLOW, active=False)
# The developer's overlay of the camera's orbit angles (Left Shift + F1 shows and hides its panel).
angles_texts = [ui.text_at(name, caption, ((x, y), (w, 36), TL, TL), 20, align="MiddleLeft")
                for name, caption, x, y, w in (("AnglesYawLabel", "Yaw", 14, -6, 120), ("AnglesYaw", "", 140, -6, 140),
                                               ("AnglesPitchLabel", "Pitch", 14, -48, 120),
                                               ("AnglesPitch", "", 140, -48, 140))]
angles_panel = ui.panel("AnglesPanel", angles_texts, where=((0, 0), (300, 90), C, C))
angles = ui.group("CameraAnglesDebugger", [angles_panel], ((360, 30), (300, 90), BL, BL), comps=[own.comp(
    "Debugger", child=R(angles_panel), txt1=R(angles_texts[1], "Text"), txt2=R(angles_texts[3], "Text"))])


def rig(pos, default_pitch, default_yaw, distance, fov, **limits):
    """A root's camera: the rig the controller turns (named "CamObject", as the zoom buttons find it)
    with its camera `distance` behind it."""
    cam = cams.main((0, 0, -distance), fov=fov)
    return O("CamObject", [own.comp("CamController", **dict(
        {"DefaultZoom": fov, "DefaultAngleX": default_pitch, "DefaultAngleY": default_yaw, "yMinLimit": 0,
         "yMaxLimit": 90, "xMinLimit": -60, "xMaxLimit": 90, "mobileControlMessage": R(touch_hint)}, **limits))],
             [cam], pos=pos, rot=(default_pitch, default_yaw, 0))


def manager(cam, cards_canvas, cards, index=1, subs=(), light=0.82):
    return own.comp("CustomSceneManager", subActivity=[R(s, "Transform") for s in subs], SceneUIIndex=index,
                    hasCameraViewUI=index == 0, RenderSettingLightIntesity=light, cam=R(cam, NS + "CamController"),
                    instructions=[R(c) for c in cards], InstrcuctionCanvas2D=R(cards_canvas))


# The table reaches past the convex mirror's C, 40 cm behind the pole, so that its letter stands on it.
table = apparatus.table("Table", top=0, size=(1.5, 0.04, 0.5))
table["transform"]["position"][0] = 0.05
rail = apparatus.group("OpticalBench", (0, 0, 0), [
    apparatus.prop("Rail", "cube", (-0.2, 0.002, 0), (1.1, 0.004, 0.05), RAIL),
    line("PrincipalAxis", [(BENCH_LEFT, AXIS_Y, 0), (0.55, AXIS_Y, 0)], [0.25, 0.25, 0.3, 1], 0.003)])
lab_rig = rig((-0.12, AXIS_Y, 0), 14, 0, 1.25, 50)
lab_subs = [lab_mirror(*m) for m in MIRRORS]
lab["children"] = [table, rail, lab_rig] + lab_subs


# ---- the scenario roots: dressing table (1), head light (2), rear mirror (3); the simulator (4) ----

FLOOR, WOOD_DARK, CLOTH = [0.8, 0.78, 0.74, 1], [0.35, 0.22, 0.12, 1], [0.7, 0.25, 0.45, 1]
GLASS_SHADES = [[0.78, 0.86, 0.92, 1], [0.7, 0.8, 0.9, 1], [0.82, 0.88, 0.95, 1]]
KINDS = ["Plane", "Convex", "Concave"]


# The pictures on the rear mirrors' glass: what each mirror shows at each place, drawn by the content
# build. A plane mirror shows the same size upright image, a convex one a smaller upright one (and more
# round it), a concave one an enlarged upright image up close and an inverted one farther off. The
# dressing table's glass carries no picture: the girl's reflection in it is her own figure.
ROOM, ROAD, SKY, GRASS = ((0.93, 0.9, 0.84), (0.8, 0.76, 0.7)), (0.36, 0.37, 0.4), (0.62, 0.8, 0.95), (0.45, 0.65, 0.35)

# Image size against the plane mirror's, and upright or not, per mirror and place (1 nearest).
IMAGES = {"Plane": [(1.0, False), (0.8, False), (0.62, False)], "Convex": [(0.62, False), (0.46, False), (0.34, False)],
          "Concave": [(1.45, False), (0.9, True), (0.55, True)]}
for kind, images in IMAGES.items():
    for n, (k, inverted) in enumerate(images, 1):
        road = [("poly", [(0.0, 1.0), (1.0, 1.0), (0.62, 0.45), (0.38, 0.45)], ROAD),
                ("line", [(0.5, 0.5), (0.5, 1.0)], 0.02, (1, 1, 1))] + car_behind(0.5, 0.66, k * (1.3 - 0.25 * n))
        drawn_picture("textures/Mirrors/RearMirror_%s_%d.png" % (kind, n), 128, 128,
                      flip(road, 0.5) if inverted else road, background=(SKY, GRASS))
# The person in the headlight's beam: dim in a plane reflector's scattered light, brighter in the convex
# one's, brightest in the concave one's beam.
for n, light in enumerate((0.55, 0.8, 1.15), 1):
    drawn_picture("textures/Mirrors/HeadLight_Person_%d.png" % n, 128, 128, face(0.5, 0.42, 1.0, light),
                  background=((0.18 * light, 0.2 * light, 0.26 * light), (0.1, 0.1, 0.14)))
# The pen's image in the plane mirror: as long as the pen, smaller on the glass the farther it stands.
for size, length in (("Small", 0.5), ("Medium", 0.66), ("Large", 0.82)):
    for n in range(1, 6):
        h = length * (1.1 - 0.14 * n)
        pen = [("rect", 0.5 - 0.04, 0.5 - h / 2, 0.5 + 0.04, 0.5 + h / 2, 0.03, (0.2, 0.35, 0.8)),
               ("poly", [(0.46, 0.5 + h / 2), (0.54, 0.5 + h / 2), (0.5, 0.5 + h / 2 + 0.07)], (0.9, 0.8, 0.6)),
               ("rect", 0.5 - 0.045, 0.5 - h / 2, 0.5 + 0.045, 0.5 - h / 2 + 0.08, 0.02, (0.12, 0.12, 0.15))]
        drawn_picture("textures/Mirrors/Pen_%s_%d.png" % (size, n), 128, 128, pen, background=ROOM)


CHEST = 1.3  # a grown-up's chest above the feet, in the scene library's person


def figure(name, pos, scale=1.0, rot=(0, 0, 0), active=True, colour=CLOTH, whole=False, long_hair=True):
    """A person (the origin at the chest), a girl's size at scale 1: her upper body only, as a mirror
    frames her, or `whole` down to the shoes."""
    k = 0.78 * scale
    body = neighbourhood.person(name + "Body", (0, -CHEST * k, 0), colour, [0.2, 0.2, 0.25, 1], scale=k,
                                long_hair=long_hair)
    if not whole:
        shown = body["children"][0]
        shown["children"] = [c for c in shown["children"] if not c["name"].endswith(("Leg", "Shoe"))]
    return apparatus.group(name, pos, [body], rot=rot, active=active)


def scenario_glass(name, kind, pos, size, kids, rot=(0, 0, 0)):
    """One of a scenario's three mirrors: its glass first (the renderer whose slot gets the
    reflection), then what the student sees in it."""
    glass = slotted_glass("Glass", "cube" if kind == "Plane" else "sphere", (0, 0, 0),
                          (size[0], size[1], 0.01 if kind == "Plane" else 0.05), GLASS_SHADES[KINDS.index(kind)])
    return apparatus.group(name, pos, [glass] + kids, rot=rot, active=kind == "Plane")


def flat(o, depth=0.04):
    """An image drawn on the glass: the figure pressed flat against it."""
    o["transform"]["scale"] = [1, 1, depth]
    return o


# Root 1: the dressing table. The girl stands at one of three places before the mirror (all within
# the concave mirror's focus, as at a make-up mirror), the camera looks over her shoulder.
DT_WORDS = ["Plane mirror: erect image, as large as the girl, as far behind the mirror",
            "Convex mirror: erect, smaller image - more of the room fits in",
            "Concave mirror, close up: erect, magnified image"]
dt_mirrors = [scenario_glass(kind + "Mirror", kind, (0, 1.25, 0.79), (0.64, 0.82), [
    flat(figure("Reflection", (0, -0.2 if kind != "Concave" else -0.05, -0.04), scale)),
    label("MirrorWords", words, (0, 0.52, -0.05), size=0.012)])
    for kind, scale, words in zip(KINDS, (0.55, 0.3, 0.95), DT_WORDS)]
dt_places = [O("Place%d" % (i + 1), pos=(0.05, 1.0, z)) for i, z in enumerate([0.25, -0.05, -0.35])]
dt_looks = [O("Look%d" % (i + 1), pos=(x, 1.25, 0.8)) for i, x in enumerate([0.12, 0.02, -0.08])]
girl = figure("Girl", (0.05, 1.0, 0.25), 1.0, rot=(0, 180, 0), whole=True)  # her back to the camera
dt_rig = rig((0.55, 1.45, -1.3), 6, -16, 0.4, 55, xMinLimit=-60, xMaxLimit=60)
dressing = O("DressingTable", [], [
    apparatus.prop("Floor", "cube", (0, -0.01, 0), (4, 0.02, 4), FLOOR),
    apparatus.prop("Cabinet", "cube", (0, 0.375, 0.62), (1.1, 0.75, 0.45), apparatus.WOOD),
    apparatus.prop("Frame", "cube", (0, 1.25, 0.83), (0.74, 0.92, 0.04), WOOD_DARK),
    apparatus.prop("Stool", "cylinder", (-0.5, 0.23, 0.05), (0.3, 0.23, 0.3), WOOD_DARK),  # aside: she stands
    dt_rig, girl] + dt_mirrors + dt_places + dt_looks + [O("Activity")], active=False)

# Root 2: the head light of a motorbike, a person in the road before it; the camera flies in to the
# head light, the cover opens on its hinge, the reflector goes in, the cover closes, and the light
# the reflector makes falls on the person.
HL = (0, 0.9, -0.45)
HL_WORDS = ["Plane reflector: the light spreads and soon fades",
            "Convex reflector: the light spreads out widely, dim",
            "Concave reflector: a strong parallel beam that reaches far"]
HL_WORDS_Z = HL[2] - 0.8
reflectors, lit, cones = [], [], []
for k, kind in enumerate(KINDS):
    plane = kind == "Plane"
    reflectors.append(apparatus.prop(kind + "Reflector", "cylinder" if plane else "sphere",
                                     (HL[0], HL[1], HL[2] + 0.04), (0.2, 0.03, 0.2) if plane else (0.2, 0.2, 0.05),
                                     [0.85, 0.88, 0.92, 1], rot=(90, 0, 0) if plane else (0, 0, 0), active=False))
    lit.append(apparatus.prop(kind + "Lit", "sphere", (HL[0], HL[1], HL[2] - 0.09), (0.2, 0.2, 0.04),
                              [1, 0.95, 0.6, 1], active=False))
    length, width = [(1.2, 0.9), (0.8, 1.6), (2.4, 0.3)][k]
    middle = HL[2] - 0.1 - length / 2
    # The words stand at one place for each reflector, over the road between the light and the
    # person: at the long beam's middle they stood behind the person's head.
    cones.append(apparatus.group(kind + "Cone", (HL[0], HL[1] - 0.1, middle), [
        apparatus.prop("Beam", "cube", (0, 0, 0), (width, 0.25 + 0.2 * (k == 1), length),
                       [1, 0.95, 0.55, 0.35 if k == 2 else 0.2]),
        label("ConeWords", HL_WORDS[k], (0, 0.6, HL_WORDS_Z - middle), size=0.015, facing=True)], active=False))
cover = O("Cover", [], [apparatus.prop("CoverGlass", "cylinder", (0, -0.15, -0.02), (0.3, 0.01, 0.3),
                                       [0.8, 0.9, 1, 0.5], rot=(90, 0, 0))], pos=(HL[0], HL[1] + 0.15, HL[2] - 0.05))
person = figure("Person", (0, 1.1, -2.6), 1.1 / (0.78 * CHEST), colour=[0.25, 0.35, 0.6, 1], whole=True,
                long_hair=False, rot=(0, -90, 0))  # facing the motorbike
# Far enough back that the whole motorbike, both wheels and its seat, and the person stand in the
# part of the window the lab's panel leaves clear (at 2.7 m the bike's tail ran off the edge).
HL_CAM = (3.25, 1.35, -1.25)
hl_default = O("CamDefaultPose", pos=HL_CAM, rot=(9, -90, 0))
hl_close = O("CamClosePose", pos=(0.85, 1.05, -0.78), rot=(9, -90, 0))
hl_rig = rig(HL_CAM, 9, -90, 0.0, 55, xMinLimit=-150, xMaxLimit=-30)
# A motorbike a student names at a glance, its head light at the front: two wheels, the fork and
# handlebar, the frame with the engine under the tank, the seat behind it.
bike = apparatus.group("Motorbike", (0, 0, 0), [
    apparatus.prop("Wheel", "cylinder", (0, 0.32, -0.2), (0.64, 0.06, 0.64), apparatus.RUBBER, rot=(0, 0, 90)),
    apparatus.prop("RearWheel", "cylinder", (0, 0.32, 1.1), (0.64, 0.06, 0.64), apparatus.RUBBER, rot=(0, 0, 90)),
    apparatus.prop("Fork", "cube", (0, 0.62, -0.25), (0.06, 0.6, 0.06), METAL),
    apparatus.prop("Handlebar", "cube", (0, 1.0, -0.28), (0.5, 0.04, 0.04), METAL),
    apparatus.prop("Frame", "cube", (0, 0.6, 0.45), (0.08, 0.08, 1.3), METAL),
    apparatus.prop("Engine", "cube", (0, 0.45, 0.35), (0.26, 0.26, 0.4), [0.3, 0.3, 0.33, 1]),
    apparatus.prop("Tank", "cube", (0, 0.8, 0.2), (0.32, 0.22, 0.5), [0.75, 0.1, 0.1, 1]),
    apparatus.prop("Seat", "cube", (0, 0.8, 0.72), (0.28, 0.08, 0.55), [0.12, 0.12, 0.12, 1]),
    apparatus.prop("RearGuard", "cube", (0, 0.7, 1.15), (0.16, 0.04, 0.5), [0.75, 0.1, 0.1, 1]),
    apparatus.prop("Housing", "cylinder", HL, (0.32, 0.08, 0.32), [0.2, 0.2, 0.22, 1], rot=(90, 0, 0))])
headlight_root = O("HeadLight", [], [
    apparatus.prop("Road", "cube", (0, -0.01, -1.0), (3, 0.02, 5.6), [0.3, 0.3, 0.32, 1]),
    bike, cover, person, hl_default, hl_close, hl_rig] + reflectors + lit + cones + [O("Activity")], active=False)


def hinge(length, start, end):
    return [dict(curve("", "localEulerAngles", (0, start), (length, end)), path="")]


# The cover tips open about its hinge, stays open while the glass is placed, and closes.
OPEN, SHUT = (-100, 0, 0), (0, 0, 0)
cover_anim = Anim("HeadLightCover", ["open"], [
    St("Closed", 0.1), St("Opening", 0.6, [(0.6, "OnOpened")], hinge(0.6, SHUT, OPEN)),
    St("Open", 0.8, [(0.8, "OnGlassPlaced")], hinge(0.8, OPEN, OPEN)),
    St("Closing", 0.6, [(0.6, "OnClosed")], hinge(0.6, OPEN, SHUT))],
    [When("Closed", "Opening", "open"), After("Opening", "Open"), When("Open", "Closing", "open", False),
     After("Closing", "Closed")], default="Closed")

# Root 3: a rear-view mirror on the handlebar, seen from the rider's seat; a car follows.
RM_WORDS = ["Plane mirror: the car behind as it is, a narrow view",
            "Convex mirror: erect, smaller image - a wide view of the road behind",
            "Concave mirror: the car behind looks upside down"]


# The glass shows the car behind as its picture for the place chosen (nothing stands before it), lit
# by the daylight behind the rider: the sun falls on the mirror's back, which left its face dark.
rm_mirrors = [scenario_glass(kind + "Mirror", kind, (-0.42, 1.18, -0.2), (0.22, 0.15), [
    label("MirrorWords", words, (0, 0.14, -0.05), size=0.0035, facing=True)], rot=(0, 209, 0))
    for kind, words in zip(KINDS, RM_WORDS)]
rm_rig = rig((0, 1.4, 0.55), 14, -151, 0.0, 40, xMinLimit=-210, xMaxLimit=-90)
rear = O("RearMirror", [], [
    apparatus.prop("Road", "cube", (0, -0.01, 0), (4, 0.02, 8), [0.3, 0.3, 0.32, 1]),
    apparatus.prop("Handlebar", "cylinder", (0, 1.0, -0.05), (0.04, 0.4, 0.04), METAL, rot=(0, 0, 90)),
    apparatus.prop("Stalk", "cylinder", (-0.40, 1.03, -0.24), (0.015, 0.1, 0.015), METAL, rot=(0, 0, 20)),
    apparatus.prop("MirrorBack", "cube", (-0.428, 1.18, -0.215), (0.25, 0.18, 0.02), [0.1, 0.1, 0.12, 1],
                   rot=(0, 209, 0)),
    O("DaylightBehind", [lights.point(1.8, 2.0, [1, 1, 1, 1])], pos=(-0.15, 1.4, 0.45)),
    rm_rig] + rm_mirrors + [O("Activity")], active=False)

# Root 4: the pen and its image in a plane mirror standing on the table.
sim_places = [O("PenPlace%d" % (i + 1), pos=(-0.1 * (i + 1), 0.0, 0)) for i in range(5)]
sim_images = [O("ImagePlace%d" % (i + 1), pos=(0.1 * (i + 1), 0.0, 0)) for i in range(5)]


def pen_variants(colour):
    return [apparatus.group("Pen" + n, (0, 0, 0), [
        apparatus.prop("Barrel", "cylinder", (0, h / 2, 0), (0.014, h / 2, 0.014), colour),
        apparatus.prop("Tip", "sphere", (0, h + 0.005, 0), (0.012, 0.02, 0.012), [0.1, 0.1, 0.1, 1])],
        active=n == "Small")
        for n, h in (("Small", 0.12), ("Medium", 0.16), ("Large", 0.2))]


pen = O("PEN", [], pen_variants([0.15, 0.35, 0.85, 1]), pos=(-0.3, 0.0, 0))
pen_image = O("PEN2", [], pen_variants([0.15, 0.35, 0.85, 0.6]), pos=(0.3, 0.0, 0))
sim_markers = [apparatus.look(O("Pos_%d" % (i + 1), [{"type": "BoxCollider"}]), "cube",
                              (-0.1 * (i + 1), 0.003, -0.09), (0.04, 0.006, 0.04), [1, 1, 1, 1]) for i in range(5)]
# The marks and words stand on the table, wholly above its top (half sunk in it, their letters were
# hidden by it), turned to the camera (seen aslant, their ends were cut off).
sim_marks = [label("Mark%d" % (i + 1), "%d cm" % (10 * (i + 1)), (s * 0.1 * (i + 1), 0.02, -0.16), size=0.0042,
                   facing=True) for i in range(5) for s in (-1, 1)]
# A line on the table at each distance, from its figure across the pen's line: seen aslant, a figure
# alone stood beside the wrong place behind the mirror (the image at 40 cm by the "30 cm").
sim_ticks = [apparatus.prop("Tick%d%s" % (i + 1, "Front" if s < 0 else "Behind"), "cube",
                            (s * 0.1 * (i + 1), 0.001, -0.035), (0.003, 0.002, 0.15), DARK)
             for i in range(5) for s in (-1, 1)]
sim_mirror = slotted_glass("PlaneMirrorGlass", "cube", (0, 0.15, 0), (0.008, 0.3, 0.4), SILVER)
sim_rig = rig((-0.05, 0.1, 0), 24, 30, 1.1, 50)
simulator = O("PenSimulator", [], [
    apparatus.table("SimTable", top=0, size=(1.4, 0.04, 0.6)),
    apparatus.prop("MirrorStand", "cube", (0, 0.01, 0), (0.05, 0.02, 0.42), DARK), sim_mirror, pen, pen_image,
    label("Front", "in front of the mirror", (-0.3, 0.02, -0.22), size=0.004, facing=True),
    label("Behind", "behind the mirror", (0.3, 0.02, -0.22), size=0.004, facing=True),
    label("SimWords", "The image is as far behind the mirror as the pen is in front", (0, 0.36, 0), size=0.0045,
          facing=True),
    sim_rig] + sim_places + sim_images + [O("Markers", [], sim_markers)] + sim_marks + sim_ticks + [O("Activity")],
    active=False)

roots = [lab, dressing, headlight_root, rear, simulator]

# ---- the screen ----

events = O("UIEvents", [{"type": NS + "UIEventHandler"}])
ui_manager = O("UIManager")
ev, um = own.on(events, "UIEventHandler"), own.on(ui_manager, "UIManager")


def btn(name, caption, where, calls, size=24, colour=BUTTON):
    return ui.button_at(name, caption, where, calls, colour, size)


def column(names_captions_calls, first, step, size, font):
    """Buttons down a panel, `step` apart."""
    return [btn(n, caption, ((0, first - step * k), size, T, T), calls, font)
            for k, (n, caption, calls) in enumerate(names_captions_calls)]


activity_buttons = [btn("LabBenchButton", "Lab bench", ((320, -20), (220, 64), TL, TL), [ev("LoadScene", 0)]),
                    btn("DailyLifeButton", "Daily life", ((556, -20), (220, 64), TL, TL), [ev("LoadScene", 1)])]
lab_mirror_buttons = column([(k + "Button", t, [ev("SubActivityEvent", "show_lab_mirror_" + k[:-6].lower())])
                             for k, t, _, _ in MIRRORS], -60, 66, (260, 56), 24)
ray_buttons = [btn("RayButton%d" % n, "Hide Ray %d" % n, ((0, -320 - 66 * (n - 1)), (260, 56), T, T),
                   [ev("SubActivityEvent", "LAB_RAY_%d" % n)], 22, RAY_COLOURS[n - 1]) for n in (1, 2, 3)]
for b in ray_buttons:
    b["children"][0]["name"] = "dummyText"  # the name the bench finds its caption by
lab_panel = ui.panel("LabControls", [ui.text_at("MirrorLabel", "Mirror", ((0, -10), (260, 40), T, T))] +
                     lab_mirror_buttons + [ui.text_at("RaysLabel", "Rays", ((0, -270), (260, 40), T, T))] +
                     ray_buttons + [btn("ResetButton", "Reset", ((0, -540), (260, 60), T, T),
                                        [ev("SubActivityEvent", "RESET")], colour=ui.RESET_RED)],
                     where=((30, -120), (300, 640), TL, TL))


def scenario_panel_of(name, y, heading_name, heading, buttons):
    """A group of a scenario's buttons under its heading."""
    return ui.group(name, [ui.text_at(heading_name, heading, ((0, -8), (260, 40), T, T))] + buttons,
                    ((0, y), (300, 320 if y == 0 else 260), T, T))


scene_buttons = column([(n, t, [ev("LoadScene", i + 1)]) for i, (n, t) in enumerate(
    [("Dressing_Table", "Dressing table"), ("Head_Light", "Head light"), ("Rear_Mirror", "Rear mirror"),
     ("Pen_Simulator", "Pen and image")])], -54, 64, (260, 54), 22)
scenario_mirror_buttons = column([
    ("PlainButton", "Plane mirror", [ev("SubActivityEvent", "show_lab_mirror_plane")]),
    ("ConvexButton", "Convex mirror", [ev("SubActivityEvent", "show_lab_mirror_convex"),
                                       um("Convex_HideAppropriateContextualHelp")]),
    ("ConcaveButton", "Concave mirror", [ev("SubActivityEvent", "show_lab_mirror_concave"),
                                         um("Concave_HideAppropriateContextualHelp")])], -54, 64, (260, 54), 22)
position_buttons = column([("Position%d" % i, "Position %d" % i, [ev("SubActivityEvent", "sc_pos%d" % i)] +
                            ([um("Pos2_HideAppropriateContextualHelp")] if i == 2 else [])) for i in (1, 2, 3)],
                          -54, 64, (260, 54), 22)
mirror_panel = scenario_panel_of("Scenario_Mirror_Panel", -320, "ScenarioMirrorLabel", "Mirror",
                                 scenario_mirror_buttons)
position_panel = scenario_panel_of("Position_Panel", -580, "PositionLabel", "Place", position_buttons)
scenario_panel = ui.panel("ScenarioControls", [
    scenario_panel_of("Scene_Button_Panel", 0, "ScenariosLabel", "Scenarios", scene_buttons), mirror_panel,
    position_panel], active=False, where=((30, -120), (300, 860), TL, TL))
# Each scenario shows the groups of buttons it uses, so that none of the last one's stays: the head
# light has no places, the pen and its image neither mirrors nor places (its button is lit as the
# others are).
for b, mirrors_shown, places_shown in ((activity_buttons[1], True, True), (scene_buttons[0], True, True),
                                       (scene_buttons[1], True, False), (scene_buttons[2], True, True),
                                       (scene_buttons[3], False, False)):
    b["components"][1]["onClick"] += [set_active(mirror_panel, mirrors_shown), set_active(position_panel, places_shown)]
scene_buttons[3]["components"][1]["onClick"].append(um("SelectScenarioAcitivityButtons", 3))
scene_ui = [lab_panel, scenario_panel]

view_buttons = [btn(n + "View", n, ((110 + 124 * k, 0), (114, 56), L, L), [ev("SetCameraView" + n)], 22)
                for k, n in enumerate(("Front", "Top", "Left", "Right"))]
camera_controls = ui.panel("CameraControls", [ui.text_at("ViewsLabel", "Views", ((10, 0), (90, 60), L, L), 22)] +
                           view_buttons, where=((-30, 120), (620, 80), BR, BR))
zoom_slider = ui.rect(ui.slider("ZoomSlider", 20, 120, 50, calls=[um("SliderValueCameraChanged")]), (0, 0), (400, 30))
zoom_controls = ui.panel("ZoomControls", [
    btn("ZoomIn", "+", ((-10, 0), (70, 56), RIGHT, RIGHT), [um("CameraZoomIn")], 28), zoom_slider,
    btn("ZoomOut", "-", ((10, 0), (70, 56), L, L), [um("CameraZoomOut")], 28)], where=((-30, 30), (620, 76), BR, BR))

# The instruction mode: its background, its panel with the way out, the general cards; each root
# has its own cards on a canvas of its own, above.
instruction_obj = O("InstructionMode")
im = own.on(instruction_obj, "InstructionMode")


def card(name, text, next_calls, close_calls=None):
    """A card of the instructions: the general ones in the screen's middle with their Next, a root's
    low above the bottom with its Next and Close, left of the views and the zoom in the bottom right,
    and below the bench's markers and letters (the places a student clicks), which a taller card hid."""
    if close_calls is None:
        return ui.panel(name, [ui.text_at(name + "Text", text, ((0, -30), (840, 220), T, T), 26),
                               btn(name + "Next", "Next", ((0, 30), (220, 64), B, B), next_calls)],
                        active=False, where=((0, 0), (900, 360), C, C))
    return ui.panel(name, [ui.text_at(name + "Text", text, ((0, -12), (840, 110), T, T), 26),
                           btn(name + "Next", "Next", ((-130, 16), (220, 64), B, B), next_calls),
                           btn(name + "Close", "Close", ((130, 16), (220, 64), B, B), close_calls,
                               colour=ui.RESET_RED)], active=False, where=((-150, 24), (900, 212), B, B))


GENERAL_CARDS = [
    "A mirror reflects the light that falls on it. A plane mirror is flat; a convex mirror bulges "
    "out towards you; a concave mirror is hollowed in.",
    "On the lab bench a candle stands before the mirror. Click a marked place on the bench to move the "
    "candle there and see the image the mirror forms, with its rays.",
]
general_cards = [card("GeneralCard%d" % (i + 1), t, [im("ShowNextInstructions")]) for i, t in enumerate(GENERAL_CARDS)]
# Over the lab while the general cards show: opaque, so that the lab's texts are not half seen under
# it (the bench's own cards show with it off).
instruction_bg = ui.fill(O("InstructionBG", [{"type": "Image", "color": [0.05, 0.07, 0.12, 1]}], ui=True, active=False))
# The mode's bar stands at the top right, where the Instructions button was: the activity tabs on the
# left (Lab bench, Daily life) stay in sight and can be pressed in the mode.
instruction_panel = ui.panel("InstructionPanel", [
    ui.text_at("InstructionTitle", "Instructions", ((20, 0), (300, 60), L, L), 28, ui.WHITE),
    btn("LeaveInstructions", "Leave instructions", ((-12, 0), (300, 60), RIGHT, RIGHT), [im("HideInstruction", False)],
        colour=ui.RESET_RED)], ui.NAVY[:3] + [1], False, ((-30, -20), (760, 80), TR, TR))
general_holder = ui.group("GeneralCards", general_cards, ((0, 0), (900, 360), C, C), False)
instruction_canvas = ui.canvas("InstructionCanvas", [instruction_bg, instruction_panel, general_holder], sorting=5)
instruction_button = btn("InstructionButton", "Instructions", ((-30, -20), (240, 64), TR, TR),
                         [im("OnShowIsntructions")])
instruction_obj["components"] = [own.comp(
    "InstructionMode", instructions=[R(c) for c in general_cards], InstructionBG=R(instruction_bg),
    InstrctionMode=R(general_holder), InstructionPanel=R(instruction_panel), InstructionButton=R(instruction_button))]
instruction_obj["children"] = [instruction_canvas]

LAB_CARDS = [
    "Choose the plane, the convex or the concave mirror with the buttons on the left.",
    "The ray buttons hide and show each ray of the diagram. Reset puts the candle back at its first place.",
]
ROOT_CARDS = {
    "DressingTable": ["Choose a mirror for the dressing table and a place for the girl: see how her image changes."],
    "HeadLight": ["Choose a reflector for the head light and watch the light it throws on the road."],
    "RearMirror": ["Choose the mirror of the rear view: which one shows most of the road behind?"],
    "PenSimulator": ["Click a marker before the mirror: the pen moves there and its image moves with it."],
}
card_canvases = []
for r, cam, texts in ((lab, lab_rig, LAB_CARDS), (dressing, dt_rig, None), (headlight_root, hl_rig, None),
                      (rear, rm_rig, None), (simulator, sim_rig, None)):
    mgr = own.on(r, "CustomSceneManager")
    cards = [card("%sCard%d" % (r["name"], i + 1), t, [mgr("ShowNextInstruction")], [mgr("CloseInstructionActivity")])
             for i, t in enumerate(texts or ROOT_CARDS[r["name"]])]
    card_canvases.append(ui.canvas(r["name"] + "Cards", cards, sorting=6, active=False))
    r["components"] = [manager(cam, card_canvases[-1], cards, 0, lab_subs, 0.9) if r is lab else
                       manager(cam, card_canvases[-1], cards)]

canvas = screens.canvas("Canvas", activity_buttons + scene_ui + [camera_controls, zoom_controls, instruction_button,
                                                                 touch_hint, angles], sorting=1)
canvas["layer"] = 5

# ---- guidance ----
S = guidance.step
STEPS = [
    S("LabStart", "Choose the concave mirror, then click the marker at C to move the candle there."),
    S("LabAtC", "The candle at C: its image is real, inverted and as large."),
    S("LabBetweenCAndF", "Click the marker between C and F: the image grows and moves away."),
    # The bench reports its markers only: this step stays until Daily life, whose roots start at the
    # frame's steps 5 (dressing table), 8 (head light) and 10 (rear mirror).
    S("LabRays", "Hide and show the rays with the ray buttons, try the convex and the plane mirror, then open "
                 "Daily life."),
    S("LabDone", "Open Daily life: mirrors at a dressing table, in a head light and in a rear-view mirror."),
    S("DressingPlace", "Move the girl to Position 2."),
    S("DressingConvex", "Choose the convex mirror: her image is smaller."),
    S("DressingConcave", "Choose the concave mirror: close to it, her face looks larger."),
    S("HeadLightConvex", "Choose the head light, then the convex reflector."),
    S("HeadLightConcave", "Now the concave reflector: its beam is strong and parallel."),
    S("RearPlace", "Choose the rear mirror and move the car behind to Position 2."),
    # Also shown straight after the head light's concave reflector (the frame reports step 10 there).
    S("RearConvex", "Open Rear mirror and choose the convex mirror: it shows more of the road."),
    S("RearConcave", "Choose the concave mirror: the car behind looks upside down."),
    # Shown in the pen's own scenario too: it asks for a marker there, and a marker's press ends it.
    S("Simulator", "Open Pen and image and click a marker: the pen and its image stand as far either side of "
                   "the mirror."),
]
help_canvas = guidance.windows(
    "Mirrors: a candle stands before a plane, a convex or a concave mirror. Move it along the bench and "
    "watch where its image forms, and how large it is.",
    hint_rect=((-30, -110), (520, 110), TR, TR), tabs=[guidance.tab("Mirrors", STEPS)])

# ---- the frame's components ----


def activity(r, kind, **fields):
    own.add(find(r, "Activity"), kind, SceneOwner=R(r, NS + "CustomSceneManager"), **fields)


# The place buttons show the place chosen by their pictures (the scenarios swap them): the other
# buttons' colours, drawn as pictures, and each button's own look is the unchosen one.
PLACE_LOOKS = {"DefaultButtonSprite": ("sprites/Mirrors/PlaceButton.png", BUTTON),
               "SelectedButtonSprite": ("sprites/Mirrors/PlaceButtonChosen.png", SELECTED)}
for asset, colour in PLACE_LOOKS.values():
    drawn_picture(asset, 8, 8, [], background=list(colour[:3]))
POSITION_SPRITES = {field: {"asset": asset} for field, (asset, _) in PLACE_LOOKS.items()}
for b in position_buttons:
    component(b, "Image").update(color=[1, 1, 1, 1], sprite={"asset": PLACE_LOOKS["DefaultButtonSprite"][0]})
activity(dressing, "MirrorActivity", mirrors=[R(m) for m in dt_mirrors], ObjectToMove=R(girl, "Transform"),
         ObjectPositions=[R(p, "Transform") for p in dt_places], sceneIndex=0,
         lookRotationTarget=[R(p, "Transform") for p in dt_looks], **POSITION_SPRITES)
activity(rear, "BikeMirrorActivity", mirrors=[R(m) for m in rm_mirrors], sceneIndex=2,
         MirrorTex=[{"texture": textures("RearMirror_" + k, 3), "matIndex": 0} for k in KINDS], **POSITION_SPRITES)
activity(headlight_root, "HeadLightActivity", HeadLightCover=R(cover, "Animator"),
         HeadLightGlass=[R(o) for o in reflectors], headlight=[R(o) for o in lit], lightCone=[R(o) for o in cones],
         HumanTexture=textures("HeadLight_Person", 3), HumanModel=R(person["children"][0]),
         CameraObject=R(hl_rig, "Transform"), CameraDefaultPosition=R(hl_default, "Transform"),
         CameraClosePosition=R(hl_close, "Transform"), CameraSpeed=2, sceneIndex=1)
cover["components"] = [cover_anim, own.comp("HeadLightAnimationEvents",
                                            activity=R(find(headlight_root, "Activity"), NS + "HeadLightActivity"))]
activity(simulator, "SimController", PEN=R(pen, "Transform"), PEN2=R(pen_image, "Transform"),
         pos=[R(p, "Transform") for p in sim_places], pos2=[R(p, "Transform") for p in sim_images],
         pen=[R(k, "Transform") for k in pen["children"]], pen2=[R(k, "Transform") for k in pen_image["children"]],
         TexturePack=[{"MirrorTexture": textures("Pen_" + n, 5)} for n in ("Small", "Medium", "Large")],
         Mirror=R(sim_mirror, "Transform"), cam=R(sim_rig["children"][0], "Camera"), speed=0.25, TextureIndex=0)


def buttons(bs):
    return [R(b, "Button") for b in bs]


own.add(ui_manager, "UIManager", SceneUIList=[R(p) for p in scene_ui], CameraControls=R(camera_controls),
        ZoomControls=R(zoom_controls), AcitivityButtons=buttons(activity_buttons),
        LabMirrorButtons=buttons(lab_mirror_buttons), RayButtons=buttons(ray_buttons),
        ScenarioMirrorButtons=buttons(scenario_mirror_buttons), ScenarioAcitivityButtons=buttons(scene_buttons),
        positionButtons=buttons(position_buttons), CameraZoomInOutSlider=R(zoom_slider, "Slider"))
main = O("MainController", [own.comp("MainController", scenesObject=[R(r) for r in roots],
                                     scenesNames=[r["name"] for r in roots], ActivityButtonDefaultColor=BUTTON,
                                     ActivityButtonSelectedColor=SELECTED, SubActivityButtonDefaultColor=BUTTON,
                                     SubActivityButtonSelectedColor=SELECTED)])
post = O("PostFX", [{"type": "PostProcessVolume", "sharedProfile": {"name": "Default"}},
                    own.comp("PostFX", instructionFX={"name": "Instruction", "settings": {
                        "vignette.intensity": 0.45, "colorGrading.saturation": -40}}, defaultFX={"name": "Default"})])
cursor = O("MouseCursor", [{"type": NS + "MouseCursor"}])
light = cams.sun((0, 3, 0), (50, 30, 0), cams.WARM_SUN)

scene = {"objects": [light] + roots + [main, ui_manager, events, instruction_obj, post, cursor, canvas] +
         card_canvases + [help_canvas]}
write_json(out_path(__file__, "Mirrors.json"), scene)
