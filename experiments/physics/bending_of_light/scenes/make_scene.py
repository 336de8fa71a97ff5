#!/usr/bin/env python3
"""Writes BendingOfLight.json, the refraction bench of module BendingOfLight: a sheet of white paper on
the table, a laser pointer on a swing arm that pivots at the point of incidence, the media on the far
side of that point (a glass slab, a small tank of water, a small tank of boiling water on its hot
plate) and the large tanks round the laser for the denser-to-rarer setting (vegetable oil, water,
boiling water), the normal with the angle marks and their labels, a target board on the far side,
the protractor and the scale; on the screen the medium buttons, the two settings, the measuring
controls and the entry panel, the views and the zoom, the start panel (video, simulation,
assessment), the guidance and the guided mode's hints, laid out against 1920 x 1080.

Bench coordinates: 1 unit = 10 cm; the paper lies at y = 0, the beam runs 8 mm above it, the point
of incidence is at (0, beam, 1) and the medium's face there is the plane x = 0 (its normal +x). The
slab and the small tanks are 5 cm thick (x from 0 to 0.5). The content build runs it.
"""
import math

from scenes import apparatus, geometry, guidance, labels, meshes, out_path, rays, screens, ui, write_json
from scenes import camera as cams, lights, lines, panels
from scenes import lesson as lesson_ui
from scenes.core import O, R, bind, call
from scenes.presses import on, press

NS = "BendingOfLight."
TITLE = "Bending of Light"
TL, TR, BL, BR, B, T, C, L, RT = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L, ui.RIGHT
PAPER, DARK, METAL = [0.97, 0.97, 0.94, 1], apparatus.DARK, apparatus.METAL
LASER_RED = [1, 0.08, 0.05, 1]
GLASS = [0.7, 0.9, 0.95, 0.45]
WATER = [0.45, 0.7, 0.95, 0.45]
HOT_WATER = [0.6, 0.75, 0.95, 0.5]
OIL = [0.95, 0.8, 0.25, 0.5]
TANK_WALL = [0.85, 0.95, 1, 0.25]
INK = labels.DARK_INK
BLUE_INK = [0.1, 0.25, 0.7, 1]
BEAM = 0.08
O_AT = (0.0, BEAM, 1.0)
THICK = 0.5  # the slab, 5 cm
BEAM_LAYER = 8
MARKS_Y = 0.3  # the angle marks and the normal, above every medium's top, so the top view shows them over the glass
INDEX = {"Oil": 1.5, "Water": 1.33, "BoilingWater": 1.31}


def turned(deg, v=(1, 0, 0)):
    """v turned by deg about the up axis, as the engine turns it (x towards -z for a positive turn)."""
    a = math.radians(deg)
    x, y, z = v
    return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))


box = apparatus.box_collider


def face(name, pos, size, outward=(1, 0, 0)):
    """A face the beam's line casts meet (on the beam's own layer): a thin box whose inner side lies
    at `pos`, its thickness beyond it along `outward`."""
    return O(name, [box(size, tuple(size[k] / 2 * outward[k] for k in range(3)))], pos=pos,
             layer=BEAM_LAYER)


def flat(name, caption, pos, size=0.0125, color=INK, active=True, anchor="MiddleCenter", rot=(90, 0, 0)):
    """A label lying on the paper, read from above (from the side it faces where turned by `rot`)."""
    return labels.text3d(name, caption, pos, size, color, font=48, active=active, rot=rot, anchor=anchor)


def line(name, points, color, width=0.02, world=True, active=True):
    return lines.line(name, color, width, points, world, True, active=active)


def slab_mesh(x0, x1, y0, y1, z0, z1):
    """A box from (x0, y0, z0) to (x1, y1, z1) as a mesh of six faces."""
    m = geometry.Mesh()
    corners = {(i, j, k): (x1 if i else x0, y1 if j else y0, z1 if k else z0) for i in (0, 1) for j in (0, 1)
               for k in (0, 1)}
    for axis in range(3):
        for side in (0, 1):
            n = [0, 0, 0]
            n[axis] = 1 if side else -1
            quad = []
            for a in (0, 1):
                for b in (0, 1):
                    idx = [0, 0, 0]
                    idx[axis] = side
                    others = [q for q in range(3) if q != axis]
                    idx[others[0]], idx[others[1]] = a, b
                    quad.append(m.add(corners[tuple(idx)], n))
            p0, p1, p2, p3 = quad
            tri = [(p0, p1, p3), (p0, p3, p2)]
            if (axis == 1) == bool(side):  # keep every face turned outwards
                tri = [(p0, p3, p1), (p0, p2, p3)]
            m.triangles += tri
    return m


# ---- the laser on its swing arm ---------------------------------------------------------------
# The arm pivots at the point of incidence; at rest (yaw 180) its local +x runs back along the bench
# to the laser, whose nose sends the beam along local -x into the medium.
NOSE = 0.16
laser_body = apparatus.rod("LaserBody", (NOSE + 0.04, 0, 0), (0.9, 0, 0), 0.032, DARK)
laser_nose = apparatus.rod("LaserNoseCone", (NOSE, 0, 0), (NOSE + 0.04, 0, 0), 0.02, METAL)
laser_switch = apparatus.block("LaserSwitch", (0.6, 0.035, 0), (0.06, 0.012, 0.03), [0.8, 0.1, 0.1, 1])
laser_arm = apparatus.prop("LaserArm", "cube", (0.5, 0.004 - BEAM, 0), (0.85, 0.006, 0.07), [0.85, 0.85, 0.8, 1])
laser_clamp = apparatus.block("LaserClamp", (0.55, (0.004 - BEAM) / 2, 0), (0.05, BEAM - 0.01, 0.05), METAL)
nose_point = O("LaserNose", pos=(NOSE, 0, 0))
arrows = O("LaserArrows", [], [
    apparatus.arrow("TurnArrow" + n, 0.12, [0.95, 0.55, 0.1, 1], rot=(0, yaw, 0), pos=(0.82, 0.012 - BEAM, z),
                    thick=0.022)
    for n, yaw, z in (("Up", -90, 0.05), ("Down", 90, -0.05))])
laser_label = flat("LaserLabel", "Laser", (0.55, 0.02, -0.12), active=False)
# The way the beam would go on without a medium, dotted grey along the incident ray (so the shift of
# the emergent ray shows against it).
guide_points = [(-0.06 * k - (0.03 if s else 0), 0, 0) for k in range(35) for s in (0, 1)]
dotted = O("DottedGuide", [], [line("Dash%d" % k, [guide_points[2 * k], guide_points[2 * k + 1]], [0.45, 0.45, 0.5, 1],
                                    0.008, world=False) for k in range(35)])
laser = O("Laser", [box((0.8, 0.1, 0.12), (0.55, 0, 0))],
          [laser_arm, laser_clamp, laser_body, laser_nose, laser_switch, nose_point, arrows, laser_label, dotted], pos=O_AT, rot=(0, 180, 0))
incidence_ref = O("IncidenceReference", pos=O_AT, rot=(0, 90, 0))
incidence_point = O("IncidencePoint", pos=O_AT)
# The guided mode's poses of the laser: 20 degrees into the slab, 45 degrees in the tank (past the
# critical angle of vegetable oil).
pose_rare = O("LaserPoseRare", pos=O_AT, rot=(0, 200, 0))
pose_dense = O("LaserPoseDense", pos=O_AT, rot=(0, 225, 0))

# ---- the media ---------------------------------------------------------------------------------
HALF_W = 0.6  # the small media are 12 cm wide (z from 0.4 to 1.6)
Z0, Z1 = 1 - HALF_W, 1 + HALF_W


def small_tank(name, liquid, bubbles=False, plate=False):
    h = 0.2
    walls = [apparatus.prop(name + w, "cube", p, s, TANK_WALL) for w, p, s in (
        ("Front", (-0.005, h / 2, 1), (0.01, h, 2 * HALF_W + 0.02)), ("Back", (THICK + 0.005, h / 2, 1),
                                                                   (0.01, h, 2 * HALF_W + 0.02)),
        ("Left", (THICK / 2, h / 2, Z1 + 0.005), (THICK, h, 0.01)), ("Right", (THICK / 2, h / 2, Z0 - 0.005),
                                                                     (THICK, h, 0.01)))]
    body = apparatus.prop(name + "Liquid", "cube", (THICK / 2, 0.08, 1), (THICK, 0.16, 2 * HALF_W), liquid)
    kids = walls + [body, face(name + "FarFace", (THICK, BEAM, 1), (0.01, 0.3, 2 * HALF_W))]
    if bubbles:
        kids += [apparatus.prop(name + "Bubble%d" % k, "sphere", (0.08 + 0.07 * (k % 5), 0.03 + 0.025 * (k % 4),
                                                                 Z0 + 0.12 + 0.11 * k), (0.018, 0.018, 0.018),
                                [0.9, 0.95, 1, 0.7]) for k in range(9)]
    if plate:
        kids.append(apparatus.block(name + "HotPlate", (THICK / 2, -0.004, 1), (THICK + 0.1, 0.008, 2 * HALF_W + 0.1),
                                    [0.75, 0.2, 0.1, 1]))
    return O(name, [], kids, active=False)


glass = O("GlassSlab", [], [apparatus.prop("GlassBlock", "cube", (THICK / 2, 0.075, 1), (THICK, 0.15, 2 * HALF_W), GLASS),
                            face("GlassFarFace", (THICK, BEAM, 1), (0.01, 0.3, 2 * HALF_W))])
water_tank = small_tank("WaterTank", WATER)
boiling_tank = small_tank("BoilingWaterTank", HOT_WATER, bubbles=True, plate=True)

# The large tanks of the denser-to-rarer setting: round the laser, their face at x = 0.
LX0, LZ0, LZ1, LH = -1.3, 0.2, 1.8, 0.25


def large_tank(name, liquid, bubbles=False):
    walls = [apparatus.prop(name + w, "cube", p, s, TANK_WALL) for w, p, s in (
        ("Face", (0.005, LH / 2, 1), (0.01, LH, LZ1 - LZ0)), ("BackWall", (LX0 - 0.005, LH / 2, 1), (0.01, LH, LZ1 - LZ0)),
        ("LeftWall", ((LX0) / 2, LH / 2, LZ1 + 0.005), (-LX0, LH, 0.01)),
        ("RightWall", ((LX0) / 2, LH / 2, LZ0 - 0.005), (-LX0, LH, 0.01)))]
    body = apparatus.prop(name + "Liquid", "cube", (LX0 / 2, 0.1, 1), (-LX0, 0.2, LZ1 - LZ0), liquid)
    faces = [face(name + "BackFace", (LX0, BEAM, 1), (0.01, 0.3, LZ1 - LZ0), (-1, 0, 0)),
             face(name + "LeftFace", (LX0 / 2, BEAM, LZ1), (-LX0, 0.3, 0.01), (0, 0, 1)),
             face(name + "RightFace", (LX0 / 2, BEAM, LZ0), (-LX0, 0.3, 0.01), (0, 0, -1))]
    kids = walls + [body] + faces
    if bubbles:
        kids += [apparatus.prop(name + "Bubble%d" % k, "sphere", (LX0 + 0.1 + 0.11 * k, 0.04 + 0.03 * (k % 4),
                                                                 LZ0 + 0.15 + 0.13 * (k % 11)), (0.02, 0.02, 0.02),
                                [0.9, 0.95, 1, 0.7]) for k in range(11)]
    return O(name, [], kids, active=False)


oil_large = large_tank("OilTankLarge", OIL)
water_large = large_tank("WaterTankLarge", WATER)
boiling_large = large_tank("BoilingWaterTankLarge", HOT_WATER, bubbles=True)
glass_large = O("GlassLarge", active=False)
block_width = O("BlockWidth", [], [
    apparatus.prop("WidthBar", "cube", (THICK / 2, 0.002, Z0 - 0.08), (THICK, 0.002, 0.006), BLUE_INK),
    flat("WidthText", "5 cm", (THICK / 2, 0.004, Z0 - 0.14), 0.011, BLUE_INK)], active=False)
object_label = flat("MediumLabel", "Medium", (THICK / 2, 0.17, Z1 + 0.1), active=False)

# ---- the normal and the angle marks ------------------------------------------------------------
# The normal's object keeps its width on its local x (the bench widens it with the zoom), so it is
# turned to lie along the bench's x.
# The normal, dashed, drawn over the media (its dashes are drawn lines, not parts of the bench).
normal = O("NormalLine", [], [line("NormalDash%d" % k, [(0, 0, -0.7 + 0.1 * k), (0, 0, -0.64 + 0.1 * k)], BLUE_INK, 0.008,
                                   world=False) for k in range(15)], pos=(0, MARKS_Y - 0.01, 1), rot=(0, 90, 0),
           scale=(0.125, 1, 1))
normal_label = flat("NormalLabel", "Normal", (0.95, MARKS_Y, 1.06), 0.011, BLUE_INK)


def arc(name, base, turn, radius, color):
    o = O(name, [{"type": "LineRenderer", "startWidth": 0.01, "endWidth": 0.01, "startColor": list(color),
                  "endColor": list(color), "useWorldSpace": True,
                  "material": {"colors": {"_Color": list(color)}}}], pos=(0, 0, 0))
    o["components"].append({"type": NS + "AngleArc", "baseSign": base, "turnSign": turn, "radius": radius,
                            "normal": R(incidence_point, "Transform")})
    return o


arcs = {n: arc(n, b, t, r, c) for n, b, t, r, c in (
    ("IAngleDraw", -1, 1, 0.22, [0.85, 0.3, 0.05, 1]), ("IAngleDrawMinus", -1, -1, 0.22, [0.85, 0.3, 0.05, 1]),
    ("RAngleDraw", 1, 1, 0.22, [0.1, 0.5, 0.15, 1]), ("RAngleDrawMinus", 1, -1, 0.22, [0.1, 0.5, 0.15, 1]),
    ("RlAngleDraw", -1, -1, 0.26, [0.5, 0.1, 0.6, 1]), ("RlAngleDrawMinus", -1, 1, 0.26, [0.5, 0.1, 0.6, 1]))}
R_POS = {"IUp": (-0.34, 0.01, 0.1), "IDown": (-0.34, 0.01, -0.1), "RUp": (0.34, 0.01, 0.1), "RDown": (0.34, 0.01, -0.1),
         "RlUp": (-0.36, 0.01, 0.22), "RlDown": (-0.36, 0.01, -0.22)}
angle_labels = {n: flat(n + "Text", t, (0, 0, 0), 0.012, c) for n, t, c in (
    ("IAngleUp", "i = 0\u00b0", [0.55, 0.15, 0.0, 1]), ("IAngleDown", "i = 0\u00b0", [0.55, 0.15, 0.0, 1]),
    ("RAngleUp", "r = 0\u00b0", [0.05, 0.4, 0.1, 1]), ("RAngleDown", "r = 0\u00b0", [0.05, 0.4, 0.1, 1]))}
label_objs = {n: O(n, [], [angle_labels[n]], pos=R_POS[p], active=False)
              for n, p in (("IAngleUp", "IUp"), ("IAngleDown", "IDown"), ("RAngleUp", "RUp"), ("RAngleDown", "RDown"))}
i_and_r = O("IAndRAngle", [], list(label_objs.values()) + list(arcs.values()), pos=(O_AT[0], MARKS_Y, O_AT[2]))
emergence_mark = O("EmergenceMark", [], [line("EmergenceNormal%d" % k, [(-0.2 + 0.1 * k, MARKS_Y - BEAM, 0),
                                                                      (-0.14 + 0.1 * k, MARKS_Y - BEAM, 0)],
                                              BLUE_INK, 0.008, world=False) for k in range(4)], pos=(THICK, BEAM, 1))
angle_world = O("AngleWorldUI", [], [i_and_r, emergence_mark, normal_label])
exit_marker = O("PTrigger_Two", [box((0.06, 0.3, 0.06), trigger=True)], pos=(THICK, BEAM, 1), layer=2)

# ---- the target --------------------------------------------------------------------------------
TX = 1.3
TARGET_Z = [1.0, 1.3, 0.6, 0.45, 1.55, 0.3, 1.72]
rings = [apparatus.prop("TargetRing%d" % k, "cylinder", (-0.011 - 0.001 * k, BEAM, 0), (d, 0.001, d), col, rot=(0, 0, 90))
         for k, (d, col) in enumerate([(0.3, [0.95, 0.95, 0.95, 1]), (0.22, [0.85, 0.15, 0.12, 1]),
                                       (0.14, [0.95, 0.95, 0.95, 1]), (0.06, [0.85, 0.15, 0.12, 1])])]
target_board = apparatus.prop("TargetBoard", "cube", (0, 0.17, 0), (0.02, 0.34, 0.36), [0.3, 0.3, 0.32, 1])
target_foot = apparatus.prop("TargetFoot", "cube", (0.04, 0.01, 0), (0.12, 0.02, 0.3), METAL)
target_label = flat("TargetLabel", "Target", (0.14, 0.02, 0), active=False, rot=(90, -90, 0))
target = O("Target", [box((0.03, 0.34, 0.36), (0, 0.17, 0))], [target_board, target_foot] + rings + [target_label],
           pos=(TX, 0, TARGET_Z[0]), layer=BEAM_LAYER)
target_poses = [O("TargetPos%d" % k, pos=(TX, 0, z)) for k, z in enumerate(TARGET_Z)]
glow = O("FlareGlow", [lights.point(0, 0.3, LASER_RED)],
         [apparatus.prop("GlowDot", "sphere", (0, 0, 0), (0.04, 0.04, 0.04), [1, 0.35, 0.25, 1])], active=False)

beam = line("LaserBeam", [O_AT, O_AT, O_AT, O_AT], LASER_RED, 0.025)

# ---- the critical-angle pictures ---------------------------------------------------------------
# For each liquid and side: the beam from the laser to the point of incidence at the critical angle,
# the refracted ray grazing along the face, the faint reflected ray, and its angle named.
crit_pictures, crit_markers = {}, {}
for key, n in INDEX.items():
    c = math.degrees(math.asin(1 / n))  # the critical angle: sin c = 1 / n
    for side, sign in (("Down", 1), ("Up", -1)):
        d = turned(sign * c)
        o = O_AT
        graze = turned(sign * 90)
        refl = (-d[0], d[1], d[2])
        kids = [line("Incident", [tuple(o[k] - d[k] * 0.9 for k in range(3)), o], LASER_RED, 0.025),
                line("Grazing", [o, tuple(o[k] + graze[k] * 0.75 for k in range(3))], LASER_RED, 0.02),
                line("Reflected", [o, tuple(o[k] + refl[k] * 0.8 for k in range(3))], [1, 0.45, 0.4, 0.6], 0.012),
                # named on the air's side, clear of the laser lying in the tank
                flat("CriticalText", "Critical angle c = %.1f\u00b0" % c, (0.55, BEAM + 0.01, 1 + 0.35 * sign), 0.013,
                     [0.6, 0.05, 0.05, 1])]
        crit_pictures[key + side] = O("CriticalAngle%s%s" % (key, side), [], kids, active=False)
        crit_markers[key + side] = O("CriticalPose%s%s" % (key, side), pos=O_AT, rot=(0, 180 + sign * c, 0))

# ---- the protractor and the scale --------------------------------------------------------------
# The protractor: the scene library's, lying flat on the paper (its own frame stands upright, so a
# holder turns it down onto the bench); its marked spots are the point of incidence and the point
# where the beam leaves the slab.
PR = 0.75
protractor, pparts, protractor_drag = rays.drag_protractor(NS, "Protractor", (0.3, 0.3, 0), PR, 1.3)
pparts["rot"]["children"][0]["components"][0]["material"]["colors"]["_Color"] = [0.97, 0.98, 1, 0.22]
prot_move_pos = O("ProtractorMovePos", pos=(0, O_AT[2], 0))
# It lies on the top of the media (so it is seen over the glass), the beam under its clear plastic.
protractor_place = O("ProtractorPlace", [], [protractor, prot_move_pos], pos=(0, 0.27, 0), rot=(90, 0, 0))
spot = O("PTrigger", [box((0.06, 0.3, 0.06), trigger=True)], pos=O_AT, layer=2)

# The scale: a clear 15 cm ruler with a millimetre at every tick and the centimetres numbered.
SL = 1.5
ticks = [slab_mesh(0.01 * k - 0.0015, 0.01 * k + 0.0015, 0, 0.003, 0,
                   0.06 if k % 10 == 0 else (0.045 if k % 5 == 0 else 0.03)) for k in range(0, 151)]
ticks = meshes.asset(ticks[0].merged(*ticks[1:]).painted((0.05, 0.05, 0.1, 1)), "ruler-ticks",
                     "cube")
scale_rot = O("ScaleRot", [box((SL + 0.1, 0.03, 0.3), (SL / 2, 0.01, 0.14))], [
    apparatus.prop("RulerBody", "cube", (SL / 2, 0.004, 0.14), (SL + 0.1, 0.008, 0.3), [0.99, 0.99, 0.93, 0.35]),
    apparatus.prop("RulerTicks", ticks, (0, 0.009, 0), (1, 1, 1), [0.05, 0.05, 0.1, 1])] +
    [flat("Cm%d" % k, str(k), (0.1 * k, 0.012, 0.1), 0.007) for k in range(0, 16)] +
    [flat("RulerUnit", "cm", (SL / 2, 0.012, 0.22), 0.008)])
scale_move = O("Scale", [], [scale_rot], pos=(0.2, 0.002, 0.25), active=False)
scale_start = O("ScaleStartPos", pos=(0.2, 0.002, 0.25))
scale_move_pos = O("ScaleMovePos", pos=(0, 0, 0.1))
scale_rotate_pos = O("ScaleRotatePos", rot=(0, -20, 0))

measure_plane = apparatus.prop("MeasurePlane", "cube", (0.3, 0.0015, 1), (3.6, 0.001, 2.4), [0.93, 0.96, 1, 1],
                               active=False)
paper = apparatus.prop("Paper", "cube", (0.2, 0.001, 1), (5.4, 0.002, 3.0), PAPER)
table = apparatus.table(size=(8, 0.2, 5.5))

bench = O("RefractionBench", [], [table, paper, measure_plane, laser, incidence_ref, incidence_point, pose_rare, pose_dense,
                                  glass, water_tank, boiling_tank, oil_large, water_large, boiling_large, glass_large,
                                  block_width, object_label, normal, angle_world, exit_marker, target, glow, beam]
          + target_poses + list(crit_pictures.values()) + list(crit_markers.values())
          + [protractor_place, spot, scale_move, scale_start])
scale_move["children"] += [scale_move_pos, scale_rotate_pos]

# ---- the screen --------------------------------------------------------------------------------


def button(name, caption, where, calls=(), size=22, color=ui.BLUE, active=True):
    return ui.button_at(name, caption, where, calls=calls, size=size, color=color, active=active, locked=ui.DISABLED)


def info(name, said, where):
    return ui.notice(name, said, where, size=20, color=ui.YELLOW, active=False)


# The medium panel (left), its hover pictures beside it. The top row starts right of the app's Back
# (tools/scenes/layout.py BACK_CORNER).
# Each medium's button and its row on the panel: glass and vegetable oil share a place, the setting
# shows one of them (vegetable oil in the tanks).
medium_buttons = [("GlassButton", "Glass", 0), ("VegetableOilButton", "Vegetable Oil", 0), ("WaterButton", "Water", 1),
                  ("BoilingWaterButton", "Boiling Water", 2), ("WithoutMediumButton", "Without Medium", 3)]
# Dark words on a light face: locked, the face only greys a little, so the words still read.
LIGHT_LOCKED = [0.82, 0.82, 0.82, 1]
mb = {n: ui.white_button(n, c, ((0, -56 - 64 * row), (236, 54), T, T), size=22,
                         disabled=LIGHT_LOCKED) for n, c, row in medium_buttons}
mb["VegetableOilButton"]["active"] = False
hover_text = {"GlassButton": "Glass: a slab of glass, refractive index 1.5",
              "VegetableOilButton": "Vegetable oil: refractive index 1.5",
              "WaterButton": "Water: refractive index 1.33",
              "BoilingWaterButton": "Boiling water: refractive index 1.31",
              "WithoutMediumButton": "Air alone: the beam goes straight on"}
# Just below the side hint's box (its bottom at 184), so the first card leaves its corner readable.
hover_info = {n: info(n + "Info", hover_text[n], ((300, -188 - 64 * row), (380, 110), TL, TL))
              for n, _, row in medium_buttons}
medium_title = ui.text_at("MediumTitle", "Medium", ((0, -8), (240, 40), T, T), 24, ui.WHITE)
medium_panel = ui.panel("MediumPanel", [medium_title] + list(mb.values()), ui.NAVY,
                        where=((24, -150), (260, 320), TL, TL))
name_plate = ui.notice("MediumName", "Glass", ((24, -484), (260, 46), TL, TL), size=24)
index_text = ui.text_at("IndexText", "1.5", ((0, -34), (260, 34), T, T))
index_row = ui.group("IndexRow", [
    ui.text_at("IndexLabel", "Refractive index n =", ((0, 0), (260, 34), T, T), 22), index_text],
    ((24, -536), (260, 70), TL, TL))

# The two settings (top), with their hover pictures: one place for both, below the side hint and left
# of the controls panel (under their buttons they hung beneath the one and the other).
rarer_b, denser_b = [ui.white_button(n, c, ((x, -16), (250, 56), TR, TR), size=22,
                                     disabled=LIGHT_LOCKED)
                     for n, c, x in (("RarerToDenserButton", "Rarer to Denser", -290),
                                     ("DenserToRarerButton", "Denser to Rarer", -24))]
SETTING_INFO = ((-300, -196), (380, 110), TR, TR)
rarer_info = info("RarerInfo", "The laser in air shines into the medium: the beam bends towards "
                  "the normal", SETTING_INFO)
denser_info = info("DenserInfo", "The laser in the liquid shines out into air: the beam bends away "
                   "from the normal", SETTING_INFO)

# The readout of the angle of incidence and the refraction readout, under the title.
incident_readout = ui.text_at("IncidentAngleText", "Incident Angle=0.00", ((0, 0), (420, 56), C, C),
                             26, ui.WHITE)
refracted_readout = ui.text_at("RefractedAngleText", "", ((0, -60), (420, 36), C, C), 22, ui.WHITE)
readouts = ui.panel("Readouts", [incident_readout, refracted_readout], ui.NAVY,
                    where=((640, -16), (420, 56), TL, TL))
title = ui.text_at("Title", TITLE, ui.FULL, 30, ui.WHITE)
title_box = ui.panel("TitleBox", [title], ui.NAVY, where=((320, -16), (300, 56), TL, TL))

# The bench controls (right), each with its row in their column: a control and the one that ends it
# share a row, one of them shown at a time.
CRIMSON = [0.6, 0.1, 0.1, 1]
CONTROLS = [("MeasureButton", "Measure", ui.BLUE, True, 0),
            ("MeasureExitButton", "Stop measuring", ui.RESET_RED, False, 0),
            ("SetTargetButton", "Move target", ui.BLUE, True, 1), ("ShowLabelsButton", "Show labels", ui.BLUE, True, 2),
            ("HideLabelsButton", "Hide labels", ui.BLUE, False, 2), ("ResetButton", "Reset", ui.RESET_RED, True, 4),
            ("GuideButton", "Guided mode", ui.NAVY, True, 5),
            ("ExitGuideButton", "Leave guided mode", ui.RESET_RED, False, 5),
            ("CriticalAngleButton", "Critical angle", CRIMSON, False, 3),
            ("ExitCriticalButton", "Back to the laser", CRIMSON, False, 3)]
(measure_b, measure_exit, set_target, show_labels, hide_labels, reset_b, guide_b, guide_exit, critical_b,
 critical_exit) = [button(n, c, ((0, -12 - 64 * row), (236, 54), T, T), color=col, active=a)
                   for n, c, col, a, row in CONTROLS]
protractor_b = button("ProtractorButton", "Protractor", ((0, -10), (236, 50), T, T))
scale_b = button("ScaleButton", "Scale", ((0, -122), (236, 50), T, T))
scale_move_b = button("ScaleMoveButton", "Move scale", ((-60, -178), (112, 50), T, T), size=18)
scale_turn_b = button("ScaleTurnButton", "Turn scale", ((60, -178), (112, 50), T, T), size=18)
move_border = ui.panel("MoveBorder", [], [1, 0.8, 0.2, 1], where=((-60, -175), (118, 6), T, T))
turn_border = ui.panel("TurnBorder", [], [1, 0.8, 0.2, 1], False, ((60, -175), (118, 6), T, T))
prot_number_b = button("ProtractorNumberButton", "0\u2013180", ((-60, -66), (112, 50), T, T),
                       size=18)
prot_turn_b = button("ProtractorTurnButton", "Turn", ((60, -66), (112, 50), T, T), size=18)
# Tall enough to hold the scale's row (it hung below the panel's foot).
p_and_s = ui.panel("MeasureTools", [protractor_b, prot_number_b, prot_turn_b, scale_b, move_border,
                                    turn_border, scale_move_b, scale_turn_b], ui.NAVY, False,
                   ((-24, -560), (260, 244), TR, TR))
controls = ui.panel("Controls", [measure_b, measure_exit, set_target, show_labels, hide_labels,
                                 critical_b, critical_exit, reset_b, guide_b, guide_exit],
                    [0.13, 0.19, 0.3, 0.6], where=((-24, -150), (260, 400), TR, TR))

# The views and the zoom (bottom right).
view_names = ["Top", "Front", "Left", "Right"]
view_b = {n: button(n + "ViewButton", n, ((12 + 126 * k, -25), (118, 50), L, L), size=20)
          for k, n in enumerate(view_names)}
cam_caption = ui.text_at("CamViewText", "Top View", ((0, -6), (500, 40), T, T), 24, ui.WHITE)
views = ui.panel("CamButtons", [cam_caption] + list(view_b.values()), ui.NAVY,
                 where=((-24, 24), (520, 110), BR, BR))
zoom_in = button("ZoomInButton", "+", ((-10, 0), (50, 50), RT, RT), size=28)
zoom_out = button("ZoomOutButton", "\u2212", ((100, 0), (50, 50), L, L), size=28)
zoom_slider = ui.rect(ui.slider("ZoomSlider", 0.5, 2.95, 1.25), (40, 0), (260, 24), C, C)
zoom_label = ui.text_at("ZoomLabel", "Zoom", ((10, 0), (80, 40), L, L), 22, ui.WHITE)
zoom = ui.panel("ZoomControls", [zoom_label, zoom_out, zoom_slider, zoom_in], ui.NAVY, False,
                ((-24, 146), (520, 64), BR, BR))
drag_hint = ui.notice("UseTopViewHint", "Choose Top View to turn the laser",
                      ((0, -210), (520, 56), T, T), size=24, color=ui.YELLOW, active=False)


# The entry panel: the rarer-to-denser fields and the denser-to-rarer ones, the check buttons, the close.
def field_row(name, caption, y):
    # Black words: they read on the white, the green and the red the check paints the field.
    f = ui.field_at(name, ((-20, y), (120, 50), RT, RT), content="Standard", ink=[0, 0, 0, 1])
    w = ui.text_at(name + "Caption", caption, ((20, y), (300, 50), L, L), size=22, align="MiddleLeft")
    return [w, f]


rare_rows = (field_row("IncidenceField", "Angle of incidence i (\u00b0)", 110) +
             field_row("RefractionField", "Angle of refraction r (\u00b0)", 55) +
             field_row("EmergenceField", "Angle of emergence e (\u00b0)", 0) +
             field_row("ShiftField", "Lateral shift d (cm)", -55))
check_rare = button("CheckRareButton", "Check", ((0, 14), (160, 52), B, B))
# The hands that point at Close, one in each setting's entries, beside the button.
hand_rare, hand_dense = [ui.notice(n, "Close \u2191", ((-10, 22), (120, 40), TR, TR), size=20, color=ui.YELLOW,
                                   active=False) for n in ("HandRare", "HandDense")]
rare_group = ui.group("RarerEntries", rare_rows + [check_rare, hand_rare], ((0, -80), (480, 310), T, T))
dense_rows = (field_row("IncidenceDenseField", "Angle of incidence i (\u00b0)", 60) +
              field_row("ReflectiveField", "Angle of the ray leaving (\u00b0)", 0))
check_dense = button("CheckDenseButton", "Check", ((0, 14), (160, 52), B, B))
dense_group = ui.group("DenserEntries", dense_rows + [check_dense, hand_dense], ((0, -80), (480, 310), T, T),
                       False)
close_b = button("CloseEntriesButton", "Close", ((-10, -10), (120, 46), TR, TR), size=20, color=ui.RESET_RED)
entry_title = ui.text_at("EntryTitle", "Measure and type the angles", ((20, -14), (330, 40), TL, TL), size=22,
                         align="MiddleLeft")
entry_panel = ui.panel("AngleMeasure", [entry_title, close_b, rare_group, dense_group], [0.9, 0.93, 0.98, 0.97],
                       active=False, where=((20, 20), (480, 400), BL, BL))
corr_rare = [ui.text("Corrected%d" % k, "", 22, align="MiddleLeft") for k in range(4)]
corr_dense = [ui.text("CorrectedDense%d" % k, "", 22, align="MiddleLeft") for k in range(2)]
corrected_rare = ui.panel("CorrectedRarer", corr_rare, active=False, where=((520, 20), (440, 190), BL, BL))
corrected_dense = ui.panel("CorrectedDenser", corr_dense, active=False, where=((520, 20), (440, 110), BL, BL))
# The slide-in messages wait above the screen's top edge and come down into view.
tolerance_msg, close_msg, lock_msg = [
    ui.notice(n, said, ((0, 0), (w, 64), T, B), size=24, color=ui.YELLOW) for n, said, w in (
        ("ToleranceMessage", "Green: within one degree (or a tenth of a centimetre). Red: read it again.", 900),
        ("CloseMessage", "Press Close on the entry panel", 900),
        ("LaserLockMessage", "The laser is locked while you measure: close the entry panel to turn it again", 1000))]

# ---- the guided mode's hints -------------------------------------------------------------------
# Each: its object, the guided mode's field, the words, and the hint's own button (caption, method).
HINTS = [
    ("HintLeftView", "cameraLeftClickI", "Press Left to see the bench from the side", "Do it", "ClickLeftInstruction"),
    ("HintTopView", "cameraTopClickI", "Press Top: the angles are read from above", "Do it", "ClickTopInstruction"),
    ("HintShowLabels", "showLabelsI", "Press Show labels to name the parts", "Do it", "ShowLabelInstruction"),
    ("HintHideLabels", "hideLabelsI", "Press Hide labels", "Do it", "HideLabelInstruction"),
    ("HintSetTarget", "setTargetPositionI", "Press Move target until the target stands aside", "Do it",
     "SetTargetInstruction"),
    ("HintDragLaser", "dragLaserObjectI", "Drag the laser up or down until its beam reaches the target", "Do it",
     "DragLaserInstruction"),
    ("HintZoom", "cameraZoomInOutI", "Zoom in with the wheel or the + button", "Do it", "CameraZoomInOut"),
    ("HintObserveRefraction", "observeIncidentAndRefractedAngleI",
     "Into the glass the beam bends towards the normal: r is smaller than i", "Next", "ObserveIncidentAndRefractedAngle"),
    ("HintWater", "clickWaterI", "Press Water to change the medium", "Do it", "ClickWaterInstruction"),
    ("HintDenser", "clickDensarToRareI", "Press Denser to Rarer: the laser goes into a tank of liquid", "Do it",
     "LaserDensarInstruction"),
    ("HintObserveReflection", "observeIncidentAndReflectedAngleI",
     "Past the critical angle no light leaves: it is all reflected back", "Next", "ObserveIncidentAndReflectedAngle"),
    ("HintCritical", "criticalAngleClickI", "Press Critical angle to see the beam at the critical angle", None, None),
    ("HintExitCritical", "exitCriticalClickI", "Press Back to the laser", None, None),
    ("HintRarer", "laserInRarerI", "Press Rarer to Denser to measure the slab", None, None),
    ("HintMeasure", "meassureModeI", "Press Measure", None, None),
    ("HintProtractor", "protractorI", "Press Protractor to take it out", None, None),
    ("HintMeasureAngles", "measureAngleValuesI", "Lay the protractor on the point of incidence to read i and r",
     "Next", "MeasureAngleValues"),
    ("HintProtractorNumber", "protractorNumberI", "Press 0\u2013180 to number the scale the other way", None, None),
    ("HintProtractorTurn", "prortactorRotateI", "Press Turn until the base lies along the normal", None, None),
    ("HintProtractorMove", "protractorMoveI", "Drag the protractor onto the point of incidence", "Do it",
     "ProtractorMove"),
    ("HintPan", "camPanningI", "Drag on the paper to move the view", "Do it", "CameraPanning"),
    ("HintEnterAngles", "enterAngleValuesI", "Type i, r and e, then press Next", "Next", "EnterAngleValueClick"),
    ("HintScale", "scaleToggleI", "Press Scale to take it out", None, None),
    ("HintMeasureShift", "measureLaterShiftI", "The lateral shift is the gap between the dotted line and the ray",
     "Next", "MeasureLateralShift"),
    ("HintScaleMove", "scaleMoveI", "Drag the scale to the emergent ray", "Do it", "ScaleMove"),
    ("HintScaleTurnMode", "scaleRotClickI", "Press Turn scale", None, None),
    ("HintScaleTurn", "scaleRotateI", "Drag sideways to turn the scale across the two rays", "Do it", "ScaleRotate"),
    ("HintEnterShift", "enterLateralShiftI", "Type the lateral shift in cm, then press Next", "Next", "EnterLateralShift"),
    ("HintCheck", "checkValuesI", "Press Check", None, None),
    ("HintClose", "closeInputEnterI", "Press Close on the entry panel", None, None),
    ("HintDone", "instructionDonePanelI", "That is the whole experiment. Leave guided mode to try it yourself.", None,
     None),
]
guide = O("GuidedMode")


def gm(method):
    return call(guide, NS + "InstructionDataScriptBendingOfLight", method)


def hint(name, said, caption, method):
    does = caption and button(name + "Button", caption, ((-8, 0), (140, 48), RT, RT), [gm(method)],
                              size=20)
    return panels.hint_bar(name, said, ((0, 250), (820, 64), B, B), (640, 800), does or None)


hints = {n: hint(n, w, c, m) for n, _, w, c, m in HINTS}
objective = ui.panel("ObjectivePanel", [
    ui.text_at("ObjectiveText", "Objective: see how a beam of light bends as it enters and leaves glass, water and "
               "vegetable oil, measure the angles and the lateral shift, and find when light is totally reflected.",
               ((0, 30), (-40, -80), (0, 0), C, (1, 1))),
    button("ObjectiveNext", "Next", ((0, 16), (160, 50), B, B), [gm("ObjectiveNextClick")])],
    active=False, where=((0, 0), (900, 220), T, B))
banner = ui.notice("GuidedBanner", "Guided mode", ((320, -80), (300, 46), TL, TL), size=24,
                   color=ui.ORANGE, active=False)

# ---- the start panel ---------------------------------------------------------------------------
lesson = O("Lesson")
lesson_canvas, _, _ = lesson_ui.canvas(
    lesson, NS + "ComponentButtonClickBendingOfLight", NS + "VideoProgressBar", TITLE, "bending-of-light",
    "Video: refraction of light", "https://assessments.quillet.example/bending-of-light/refraction", length=110)

canvas = screens.canvas("Canvas", [title_box, readouts, medium_panel, name_plate, index_row, rarer_b, denser_b] +
                        list(hover_info.values()) + [rarer_info, denser_info, controls, p_and_s, views, zoom, drag_hint,
                                                     entry_panel, corrected_rare, corrected_dense, tolerance_msg,
                                                     close_msg, lock_msg, banner, objective] + list(hints.values()),
                        sorting=1)
canvas["layer"] = 5

for panel, texts in (("CorrectedRarer", corr_rare), ("CorrectedDenser", corr_dense)):
    ui.lay(canvas, {panel + "/" + t["name"]: ((16, -14 - 42 * k), (420, 40), TL, TL)
                    for k, t in enumerate(texts)})

# The hover pictures on their buttons.
HOVER = {"GlassButton": "GlassMouseHover", "WaterButton": "WaterMouseHover", "VegetableOilButton": "VegetableOilMouseHover",
         "BoilingWaterButton": "BoilingWaterMouseHover", "WithoutMediumButton": "SingleMediumMouseHover"}
FIELD = {"GlassMouseHover": "glassInfoImage", "WaterMouseHover": "waterInfoImage",
         "VegetableOilMouseHover": "vegetableOilInfoImage", "BoilingWaterMouseHover": "boilingWaterInfoImage",
         "SingleMediumMouseHover": "airInfoImage"}
for n, cls in HOVER.items():
    mb[n]["components"].append({"type": NS + cls, FIELD[cls]: R(hover_info[n])})
rarer_b["components"].append({"type": NS + "RareToDensarMouseHover", "rToDSprite": R(rarer_info)})
denser_b["components"].append({"type": NS + "DenserToRarerMouseHover", "dToRSprite": R(denser_info)})

# ---- the components ----------------------------------------------------------------------------
cam = cams.main(pos=(0.2, 3, 1), rot=(90, 0, 0), fov=45, orthographic=True, orthographicSize=1.25)
orbit_target = O("OrbitTarget", pos=(0.1, 0, 1))
cam["components"].append({"type": NS + "MouseMovement", "target": R(orbit_target, "Transform"), "distance": 3.2,
                          "yMinLimit": 5, "yMaxLimit": 85, "minZoomV": 20, "maxZoomV": 60})
pose = {"Top": ((0.2, 3, 1), (90, 0, 0)), "Front": ((0.1, 1.6, -1.8), (30, 0, 0)),
        "Left": ((-2.8, 1.6, 1), (30, 90, 0)), "Right": ((3.0, 1.6, 1), (30, -90, 0))}
pose_objs = cams.poses(pose)
pan_pos = O("CameraPanPos", pos=(0.25, 3, 0.8))
post = O("PostProcessing", [{"type": "PostProcessVolume", "sharedProfile": {"name": "Default"}}])
cursor = O("MouseCursor", [{"type": NS + "MouseCursor"}])
manager = O("Manager")


def m(cls, method, arg=None):
    return call(manager, NS + cls, method, arg) if arg is not None else call(manager, NS + cls, method)


manager["components"] = [
    {"type": NS + "MediumChange", "textRIndex": R(index_text, "Text"), "glass": R(glass), "waterTank": R(water_tank),
     "boilingWaterTank": R(boiling_tank), "glassLarge": R(glass_large), "waterTankLarge": R(water_large),
     "boilingWaterTankLarge": R(boiling_large), "oilTankLarge": R(oil_large), "singleLaser": R(laser),
     "normalLine": R(normal), "mediumName": R(name_plate), "iAndrAngle": R(i_and_r)},
    {"type": NS + "AngleCalculations",
     **{"criticalAngle_%s_%s" % (f, s): R(crit_pictures[k + s]) for k, f in (("Oil", "Oil"), ("Water", "water"),
                                                                             ("BoilingWater", "boildW"))
        for s in ("Up", "Down")},
     **{"%sCriticalAngle_%s" % (f, s): R(crit_markers[k + s]) for k, f in (("Oil", "oil"), ("Water", "water"),
                                                                          ("BoilingWater", "boiledW"))
        for s in ("Up", "Down")},
     "exitCriticalAngleB": R(critical_exit), "laserBeamOriginal": R(beam)},
    {"type": NS + "BendingOfLight", "lrLeserBeam": R(beam, "LineRenderer"), "incidencePoint": R(incidence_point, "Transform"), "laserNose": R(nose_point, "Transform"),
     "reachInMedium": 2.0, "reachOut": 1.6, "beamLayers": 1 << BEAM_LAYER,
     "rAngleImgDown": R(label_objs["RAngleDown"]), "rAngleImgUp": R(label_objs["RAngleUp"]),
     "rAnglePosUp": list(R_POS["RlUp"]), "rAnglePosDown": list(R_POS["RlDown"]),
     "rAnglePosUpStarting": list(R_POS["RUp"]), "rAnglePosDownStarting": list(R_POS["RDown"]),
     "pointLight": R(glow), "criticalAngleButton": R(critical_b), "sphereTrigger_Two": R(exit_marker)},
    {"type": NS + "UIManagerBendingOfLight", "target": R(target),
     "incidentAngleText": R(incident_readout, "Text"), "refractedAngleText": R(refracted_readout, "Text"),
     **{"%sAngleText%s" % (n[0].lower(), n[6:]): R(t, "TextMesh") for n, t in angle_labels.items()},
     "glassB": R(mb["GlassButton"], "Button"), "waterB": R(mb["WaterButton"], "Button"),
     "hotWaterB": R(mb["BoilingWaterButton"], "Button"), "vegetableOilB": R(mb["VegetableOilButton"], "Button"),
     "withoutMediumB": R(mb["WithoutMediumButton"], "Button"), "mediumUIPanel": R(medium_panel),
     "protractor": R(protractor), "blockWidth": R(block_width), "pAndsContainer": R(p_and_s),
     "measureB": R(measure_b, "Button"), "measureExitB": R(measure_exit, "Button"), "scale": R(scale_move),
     "protractorB": R(protractor_b, "Button"), "scaleB": R(scale_b, "Button"), "resetSceneButton": R(reset_b, "Button"),
     "laserInRarerB": R(rarer_b, "Button"), "laserInDensarB": R(denser_b, "Button"), "instructionB": R(guide_b, "Button"),
     "targetPositions": [R(p) for p in target_poses], "greyColor": [0.62, 0.72, 0.9, 1],
     "objectLabel": R(object_label), "leserLabel": R(laser_label), "targetLabel": R(target_label),
     "setTargetButton": R(set_target, "Button"), "showLabelB": R(show_labels, "Button"),
     "hideLabelB": R(hide_labels, "Button"), "measurePlane": R(measure_plane)},
    {"type": NS + "CameraSwitchBendingOfLight", **{"%sCam%sGO" % (n.lower(), "e" if n in ("Left", "Right") else ""):
                                                   R(pose_objs[n]) for n in pose},
     "mainCam": R(cam), "camRotationSpeed": 0.8, "CamView": R(cam_caption, "Text"), "angleWorldUI": R(angle_world),
     "normalLine": R(normal),
     **{v.lower() + "Button": R(view_b[v], "Button") for v in ("Front", "Left", "Right", "Top")},
     "camButtonC": R(views), "useTopViewDragObject": R(drag_hint), "cameraZoomContainer": R(zoom),
     "cameraZoomInOutSlider": R(zoom_slider, "Slider"), "cameraZoomIn": R(zoom_in, "Button"),
     "cameraZoomOut": R(zoom_out, "Button"), "cameraPanPos": R(pan_pos), "cam": R(cam, "Camera"),
     "panMinX": -1.5, "panMaxX": 1.5, "panY": 3, "panMinZ": 0, "panMaxZ": 2}]
laser["components"].append({
    "type": NS + "LaserRotation", "laserArrows": R(arrows), "rotSpeed": 1.2, "target": R(incidence_ref, "Transform"),
    "laserObject": R(laser), "restEuler": [0, 180, 0], "minYaw": 130, "maxYaw": 230,
    **{"%sAngleImg%s" % (n[0].lower(), n[6:]): R(o) for n, o in label_objs.items()},
    "angleMeasure": R(entry_panel), "rareCText": [R(t, "Text") for t in corr_rare],
    "densarCText": [R(t, "Text") for t in corr_dense], "correctedVRarer": R(corrected_rare),
    "correctedVDensar": R(corrected_dense),
    **{n[0].lower() + n[1:]: R(a, NS + "AngleArc") for n, a in arcs.items()},
    "incidentText": R(rare_rows[1], "InputField"), "refractedText": R(rare_rows[3], "InputField"),
    "emergenceText": R(rare_rows[5], "InputField"), "lateralShiftText": R(rare_rows[7], "InputField"),
    "incidentTextDensar": R(dense_rows[1], "InputField"), "reflectiveText": R(dense_rows[3], "InputField"),
    "angleCInRarer": R(rare_group), "angleCInDensar": R(dense_group), "emergenceAngle": R(emergence_mark),
    "glassThickness": 5, "angleTolarenceMessg": R(tolerance_msg, "RectTransform"),
    "closeBWarningMssg": R(close_msg, "RectTransform"), "laserLockCloseBWMssg": R(lock_msg, "RectTransform"),
    "messageShownAt": [0, -250], "toleranceShownAt": [0, -320],
    "closeShownAt": [0, -390], "messageHiddenAt": [0, 0], "handrarer": R(hand_rare), "handDenser": R(hand_dense),
    "checkValueButton_Rarer": R(check_rare, "Button"), "checkValueButton_Denser": R(check_dense, "Button")})
scale_rot["components"].append({
    "type": NS + "ScaleMoveRotation", "scaleStartPosRot": R(scale_start), "scaleMove": R(scale_move),
    "scaleRot": R(scale_rot), "rotSpeedP": 1.3, "moveB": R(scale_move_b, "Button"), "rotateB": R(scale_turn_b, "Button"),
    "moveBoarder": R(move_border), "rotateBoarder": R(turn_border), "scaleMovePos": R(scale_move_pos),
    "scaleRotatePos": R(scale_rotate_pos)})
protractor_drag.update(protNumberB=R(prot_number_b, "Button"), protRotB=R(prot_turn_b, "Button"),
                       protractoMovePos=R(prot_move_pos))
press(on(protractor, NS + "ProtractorDrag"), (prot_number_b, "ProtractorScaleToggle"),
      (prot_turn_b, "ProtractorRotClockWise"))
guide["components"] = [{"type": NS + "InstructionDataScriptBendingOfLight", "objectivePanel": R(objective),
                        "objectiveTransform": R(objective, "RectTransform"), "objectiveShownAt": [0, -420],
                        **{field: R(hints[n]) for n, field, *_ in HINTS},
                        "instructionModeImage": R(banner), "instructionButton": R(guide_b),
                        "exitInstructionModeI": R(guide_exit), "postProcessing": R(post),
                        "instructionMode": {"name": "GuidedMode", "settings": {"vignette.intensity": 0.4,
                                                                               "colorGrading.saturation": -30}},
                        "laserCol": R(laser, "BoxCollider"), "laserObjectPos_rareM": R(pose_rare),
                        "laserObjectPos_densarM": R(pose_dense)}]

# The bindings of the screen's controls.
for n, method in (("Glass", "GlassSelected"), ("VegetableOil", "GlassSelected"),
                  ("Water", "WaterTankSelected"), ("BoilingWater", "BoilingWaterSelected"),
                  ("WithoutMedium", "WithoutMedium")):
    bind(mb[n + "Button"], m("MediumChange", method))
press(on(manager, NS + "UIManagerBendingOfLight"), (rarer_b, "LaserInRarerM"),
      (denser_b, "LaseInDensarM"), (measure_b, "MeasureToggle"), (measure_exit, "MeasureToggle"),
      (set_target, "ChangeTargetPosition"), (show_labels, "ShowLabel"), (hide_labels, "HideLabel"),
      (reset_b, "ResestScene"), (protractor_b, "ProtractorToggle"), (scale_b, "ScaleToggle"))
press(on(manager, NS + "AngleCalculations"), (critical_b, "CriticalAngleCase"),
      (critical_exit, "ExitCriticalAngle"))
press(gm, (guide_b, "InstructionButtonClick"), (guide_exit, "ExitInstructionMode"))
press(on(laser, NS + "LaserRotation"), (check_rare, "CheckValues"), (check_dense, "CheckValues"),
      (close_b, "SubmitClick"))
press(on(scale_rot, NS + "ScaleMoveRotation"), (scale_move_b, "ScaleMove"),
      (scale_turn_b, "ScaleRotating"))
CS = "CameraSwitchBendingOfLight"
press(on(manager, NS + CS), *[(view_b[n], "Camera%sView" % n) for n in view_names],
      (zoom_in, "CameraZoomIn"), (zoom_out, "CameraZoomOut"))
zoom_slider["components"][0]["onValueChanged"] = [m(CS, "SliderValueCameraChanged", 0.0)]

# ---- the guidance ------------------------------------------------------------------------------
PLAN = ("Bending of Light: shine the laser into glass, water and boiling water and watch the beam bend; measure the "
        "angles and the lateral shift; then put the laser in a tank of liquid and find the critical angle.")
STEPS = [("ChooseWater", "Press Water to shine the laser into a tank of water."),
         ("ShowLabels", "Press Show labels to name the parts."),
         ("SetTarget", "Press Move target to set the target aside."),
         ("TurnLaser", "Drag the laser up or down to change the angle of incidence."),
         ("MeasureMode", "Press Measure to measure the angles."),
         ("TurnLaserToMeasure", "Turn the laser, then let go to lock it for measuring."),
         ("TakeProtractor", "Press Protractor."),
         ("PlaceProtractor", "Drag the protractor onto the point of incidence."),
         ("ZoomIn", "Zoom in to read the protractor."),
         ("EnterIncidence", "Type the angle of incidence i."),
         ("EnterRefraction", "Type the angle of refraction r."),
         ("EnterEmergence", "Type the angle of emergence e."),
         ("TakeScale", "Press Scale."),
         ("ScaleTurnMode", "Press Turn scale."),
         ("TurnScale", "Turn the scale across the dotted line and the emergent ray."),
         ("EnterShift", "Type the lateral shift in cm."),
         ("CheckEntries", "Press Check."),
         ("LeaveMeasure", "Press Stop measuring."),
         ("ChooseOil", "In Denser to Rarer, press Vegetable Oil."),
         ("TurnLaserInTank", "Turn the laser in the tank past the critical angle.")]
help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((0, -84), (640, 100), T, T))

scene = {"objects": [cam, cams.sun(), orbit_target, bench, pan_pos]
         + list(pose_objs.values()) + [manager, guide, lesson, post, cursor, canvas, lesson_canvas, help_canvas,
                                       screens.event_system()]}
write_json(out_path(__file__, "BendingOfLight.json"), scene)
