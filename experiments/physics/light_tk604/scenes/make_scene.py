#!/usr/bin/env python3
"""Writes Light_TK604.json, the light lab: its tabs ("Path of Light": "Bending of Tunnel", "Periscope";
"Reflection": "Laws of Reflection", "Regular & Irregular Reflection"; "Prism"; "Mirrors & Lenses") under the activity
switch "Main", each activity a bench the sequencer copies and its own controller runs.

"Bending of Tunnel": three pipe sections on stands with a lamp at the far end, two joints and a
control point either side of each.

"Laws of Reflection": a drawing board on the table with a plane mirror standing in its holder at
the back; a laser pointer on a swing arm and a target on a second arm, both pivoting at the point
where the beam meets the mirror, so that swinging either changes the angle; the traced beam is
drawn as a red line, the normal with the two readouts at the point of incidence, a glow where the
beam meets the target, a protractor, labels, and the panel where the student types i and r.

"Periscope": the sea in a tank with a ship on its surface and a submarine under it, whose periscope
tube rises with its two mirrors at 45 degrees; the cabin inside the submarine with the eyepiece; the
periscope's view on the screen and the ray drawn through the tube.

"Regular & Irregular Reflection": a lakeside by day or in the evening, its water still (the far
bank's image upside down in it) or wavy, and the panel of the two ray diagrams.

"Prism": a torch, a glass prism and a white screen on the table, the second prism waiting at the
front, and the beams: white into the first prism, the seven colours fanning onto the screen, the
colours between the prisms and the white light after the second.

"Mirrors & Lenses": two paper strips with a code in tiny print, a concave and a convex lens, a convex
and a concave mirror on their handles, a stand that holds one over a strip at five heights, a window
whose shutters open onto the sun and its rays; on the screen the device choices, the view through a
device, the height slider and the four ray diagrams.

Every builder is the scene library's; this file holds only the lab's data.
"""
import functools

from scenes import apparatus, drawn_picture, geometry, kit, labels, labframe, lakeside, lines, meshes
from scenes import out_path, screens, ui, viewpoints, write_json
from scenes.core import O, R, bind, call
from scenes.curves import move, with_curves

NS = "Light_TK604."
C, TL, T, B, BL, BR = ui.C, ui.TL, ui.T, ui.B, ui.BL, ui.BR
WOOD, DARK, METAL = apparatus.WOOD, apparatus.DARK, apparatus.METAL
PAPER = [0.97, 0.97, 0.94, 1]
SILVER = [0.78, 0.84, 0.9, 1]
LASER_RED = [1, 0.1, 0.08, 1]
INK = ui.INK


box = apparatus.box_collider
# A label lying on the board, read from above.
flat_text = functools.partial(labels.text3d, size=0.012, color=labels.DARK_INK, rot=(90, 0, 0))


# ---- Bending of Tunnel ---------------------------------------------------------------------------
# Three grey pipe sections in a line on their stands, a lamp glowing at the far end; the student
# looks in at the near end. The closer joint turns the middle and far sections, the further joint the
# far one; each joint has a control point on either side (hold it to bend the tunnel that way).

TUNNEL_Y, SECTION, R_IN, R_OUT = 0.2, 0.4, 0.07, 0.085
PIPE = [0.55, 0.57, 0.6, 1]


def pipe(name, z0=0.0):
    """A hollow pipe section from z0 to z0 + SECTION along z, its axis through the object's origin."""
    ring = geometry.revolve([(R_IN, 0), (R_OUT, 0), (R_OUT, SECTION), (R_IN, SECTION), (R_IN, 0)], segments=32)
    mesh = ring.moved((0, 0, z0), rot=lambda v: (v[0], -v[2], v[1]))
    return apparatus.prop(name, meshes.asset(mesh, "tunnel", "cylinder"), (0, 0, 0), (1, 1, 1), PIPE)


def stand(name, z):
    return apparatus.block(name, (0, (R_OUT - TUNNEL_Y) / 2 - R_OUT, z), (0.05, TUNNEL_Y - R_OUT, 0.05), DARK)


def control_point(name, x, bend, index):
    drag = {"type": NS + "ObjectDrag", "name": bend, "indexOfBlendShape": index, "speed": 4}
    return apparatus.prop(name, "sphere", (x, 0, 0), (0.045, 0.045, 0.045), [0.95, 0.6, 0.1, 1],
                          comps=[{"type": "SphereCollider", "radius": 0.5}, drag])


lamp = O("Lamp", [], [apparatus.prop("LampGlow", "cylinder", (0, 0, 0), (0.12, 0.004, 0.12), [1, 0.95, 0.55, 1],
                                     rot=(90, 0, 0)),
                      apparatus.prop("LampCase", "cylinder", (0, 0, 0.012), (0.18, 0.01, 0.18), DARK, rot=(90, 0, 0))],
         pos=(0, 0, SECTION + 0.01), active=False)
up1, down1 = control_point("up1", 0.14, "Bend", 2), control_point("down1", -0.14, "normal", 2)
up2, down2 = control_point("up2", 0.14, "Bend", 3), control_point("down2", -0.14, "normal", 3)
# The tour's bubbles point at a control point from just above it, leaving the point itself clear.
up1_at, down1_at = O("UpOneBubbleAnchor", pos=(0.14, 0.06, 0)), O("DownOneBubbleAnchor", pos=(-0.14, 0.06, 0))
up2_at, down2_at = O("UpTwoBubbleAnchor", pos=(0.14, 0.06, 0)), O("DownTwoBubbleAnchor", pos=(-0.14, 0.06, 0))
further = O("FurtherJoint", [], [pipe("FarSection"), stand("FarStand", SECTION / 2), lamp], pos=(0, 0, SECTION))
closer = O("CloserJoint", [], [pipe("MiddleSection"), stand("MiddleStand", SECTION / 2), further,
                               O("FurtherControls", [], [up1, down1, up1_at, down1_at], pos=(0, 0, SECTION))])
tunnel = O("Tunnel", [], [pipe("NearSection", -SECTION), stand("NearStand", -SECTION / 2), closer,
                          O("CloserControls", [], [up2, down2, up2_at, down2_at])], pos=(0, TUNNEL_Y, -0.4))
for p_ in (up1, down1, up2, down2):
    p_["components"][-1]["target"] = R(tunnel, NS + "TunnelShape")
tunnel["components"].append({"type": NS + "TunnelShape", "CloserJoint": R(closer), "FurtherJoint": R(further)})

ray_btn = ui.button_at("RayDiagramButton", "Ray diagram", ((-24, 30), (190, 60), BR, BR), size=22)
bend_btn = ui.button_at("BendTunnelButton", "Bend tunnel", ((-24, 104), (190, 60), BR, BR), size=22)
bend_btn["children"].append(ui.note("BendTunnelHint", "Bend the tunnel",
                                    ((-12, 0), (200, 44), ui.L, ui.RIGHT), 20))
light_text = ui.at(ui.paint(ui.text("StraightLineText", "Light travels in straight lines: round a bend in the tunnel "
                                    "it cannot reach your eye.", size=24, active=False), ui.YELLOW),
                   (0, -240), (760, 80), T)
tunnel_canvas = screens.canvas("TunnelCanvas", [ray_btn, bend_btn, light_text], sorting=2)
tunnel_bench = O("TunnelBench", [], [tunnel, tunnel_canvas], active=False)
tunnel_bench["components"].append({
    "type": NS + "BendingLightController", "RayDiagram": R(ray_btn, "Button"), "BendTunnel": R(bend_btn, "Button"),
    "BendButtons": [R(up1), R(down1), R(up2), R(down2)], "lighttext": R(light_text),
    "Tunnel": R(tunnel, NS + "TunnelShape"), "Emitter": R(lamp), "LeftArrowUp": R(up1_at),
    "LeftArrowdown": R(down1_at), "RightArrowup": R(up2_at), "RightArrowdown": R(down2_at)})

# ---- Laws of Reflection -------------------------------------------------------------------------
# Heights above the board's face: the beam runs 6 cm up; both arms pivot on the board at the
# mirror's face.
BOARD_TOP = 0.01
MIRROR_Z = 0.097
BEAM = 0.06

board = apparatus.block("DrawingBoard", (0, BOARD_TOP / 2, -0.12), (0.9, BOARD_TOP, 0.56), PAPER)
stand = apparatus.block("MirrorHolder", (0, BOARD_TOP + 0.015, 0.11), (0.38, 0.03, 0.04), WOOD)
glass = apparatus.prop("MirrorGlass", "cube", (0, 0, 0), (0.34, 0.12, 0.006), SILVER)
backing = apparatus.prop("MirrorBacking", "cube", (0, 0, 0.005), (0.34, 0.12, 0.004), [0.5, 0.12, 0.1, 1])
mirror = O("Mirror", [box((0.34, 0.12, 0.006))], [glass, backing], pos=(0, BOARD_TOP + 0.03 + 0.06, MIRROR_Z + 0.003),
           tag="Mirror")

laser_anchor = O("LaserBubbleAnchor", pos=(0, BEAM, -0.34))
laser_arm = apparatus.prop("LaserArm", "cube", (0, 0.002, -0.19), (0.03, 0.004, 0.38), [0.85, 0.85, 0.8, 1])
laser_arm["children"].append(laser_anchor)
emitter = lines.line("Emitter", LASER_RED, 0.004, glow=True)
emitter["transform"] = {"position": [0, BEAM, -0.232], "rotation": [0, 0, 0]}
emitter["components"].append({"type": NS + "ProjectileReflectionEmitter", "line": R(emitter, "LineRenderer")})
laser = O("Laser_Object", [box((0.05, 0.07, 0.17), (0, BEAM - 0.01, -0.32)),
                           {"type": NS + "RotateOnDrag", "rotSpeed": 10, "MouseScriptToggle": True}], [
    laser_arm,
    apparatus.rod("LaserBody", (0, BEAM, -0.40), (0, BEAM, -0.25), 0.015, DARK),
    apparatus.rod("LaserNose", (0, BEAM, -0.25), (0, BEAM, -0.238), 0.008, METAL),
    apparatus.block("LaserButton", (0, BEAM + 0.016, -0.33), (0.012, 0.004, 0.02), [0.8, 0.1, 0.1, 1]),
    apparatus.block("LaserStand", (0, 0.023, -0.32), (0.03, 0.04, 0.05), METAL),
    emitter,
    flat_text("LaserLabel", "Laser", (0, 0.006, -0.45), active=False)], pos=(0, BOARD_TOP, MIRROR_Z), rot=(0, 30, 0))

target_anchor = O("TargetBubbleAnchor", pos=(0, BEAM + 0.06, -0.3))
target_arm = apparatus.prop("TargetArm", "cube", (0, 0.002, -0.17), (0.03, 0.004, 0.34), [0.85, 0.85, 0.8, 1])
target_arm["children"].append(target_anchor)
rings = [apparatus.prop("TargetRing%d" % i, "cylinder", (0, BEAM, -0.3 + 0.0015 * (i + 1)), (d, 0.0015, d), c,
                        rot=(90, 0, 0))
         for i, (d, c) in enumerate([(0.1, [0.95, 0.95, 0.95, 1]), (0.07, [0.85, 0.15, 0.12, 1]),
                                     (0.04, [0.95, 0.95, 0.95, 1]), (0.015, [0.85, 0.15, 0.12, 1])])]
target = O("Target", [box((0.1, 0.1, 0.02), (0, BEAM, -0.3)),
                      {"type": NS + "RotateOnDrag", "rotSpeed": 10, "MouseScriptToggle": True}], [
    target_arm,
    apparatus.rod("TargetPost", (0, 0.004, -0.31), (0, BEAM - 0.05, -0.31), 0.006, METAL),
    apparatus.block("TargetFoot", (0, 0.008, -0.31), (0.05, 0.008, 0.04), METAL),
    *rings,
    flat_text("TargetLabel", "Target", (0, 0.006, -0.4), active=False)], pos=(0, BOARD_TOP, MIRROR_Z), rot=(0, -30, 0),
    tag="Target")
glow = apparatus.prop("GlowDot", "sphere", (0, 0, 0), (0.012, 0.012, 0.012), [1, 0.3, 0.2, 1], active=False)

readouts = O("Readouts", [], [
    labels.text3d("ReadoutRight", "", (0.012, 0, -0.13), 0.0105, INK, anchor="MiddleLeft", rot=(90, 0, 0)),
    labels.text3d("ReadoutLeft", "", (-0.012, 0, -0.13), 0.0105, INK, anchor="MiddleRight", rot=(90, 0, 0))])
normal = O("NormalLine", [], [readouts, apparatus.rod("NormalRod", (0, 0, 0), (0, 0, -0.2), 0.0015, [0.1, 0.2, 0.7, 1]),
                              flat_text("NormalLabel", "Normal", (0, 0, -0.25), active=False)], active=False)

protractor = O("Protractor", [], [
    apparatus.prop("ProtractorDisc", "cylinder", (0, 0, 0), (0.2, 0.001, 0.2), [0.75, 0.9, 1, 0.6]),
    O("ProtractorMarks", [], [flat_text("Mark%d" % a, str(a), (0.085 * s, 0.002, -0.085 * c), size=0.008)
                              for a, s, c in ((0, 0, 1), (30, 0.5, 0.866), (60, 0.866, 0.5), (90, 1, 0))],
      active=False)], pos=(-0.33, BOARD_TOP + 0.001, -0.3))
mirror_label = flat_text("MirrorLabel", "Plane mirror", (0.26, BOARD_TOP + 0.002, 0.05), active=False)


# The activity's own screen: the angle panel (the typed angles, Measure and Check), the error panel,
# the labels button, the way back from the measuring view and the hint to choose the top view.
def field_row(name, caption, y):
    field = ui.field_at(name, ((-16, y), (110, 52), ui.RIGHT, ui.RIGHT), content="IntegerNumber", size=26)
    words = ui.text_at(name + "Caption", caption, ((16, y), (190, 52), ui.L, ui.L), size=22, align="MiddleLeft")
    return field, words


i_field, i_words = field_row("IncidenceField", "Angle of incidence i", 40)
r_field, r_words = field_row("ReflectionField", "Angle of reflection r", -24)
measure_mark = ui.at(ui.text("MeasureMark", "\u2714", size=24, color=ui.WHITE, active=False), (-8, 0), (30, 40),
                     ui.RIGHT)
measure_hint = ui.note("MeasureHint", "Click Measure", ((0, -64), (200, 40), B, T), 20)
measure = ui.button_at("MeasureButton", "Measure", ((16, 16), (140, 52), BL, BL), size=22)
measure["children"] = [measure_mark, measure_hint, measure["children"][0]]
check_hint = ui.note("CheckHint", "Click Check", ((0, -64), (200, 40), B, T), 20)
check = ui.at(ui.button("CheckButton", "Check", size=22, kids=[check_hint]), (-16, 16), (140, 52),
              BR)
angle_panel = ui.panel("AnglePanel", [
    ui.text_at("AnglePanelTitle", "Measure the angles", ((0, -10), (-20, 40), TL, T, (1, 1)), size=24),
    i_words, i_field, r_words, r_field, measure, check], [0.84, 0.89, 0.96, 1], active=False, where=((24, -200), (340, 270), TL, TL))
error_text = ui.fill(ui.text("ErrorText", "", size=22), 8)
error_panel = ui.panel("ErrorPanel", [error_text], ui.YELLOW, active=False, where=((24, -484), (340, 90), TL, TL))
labels_btn = ui.button_at("ShowLabelsButton", "Hide Labels", ((-24, 30), (190, 60), BR, BR), size=22)
back_btn = ui.button_at("BenchViewButton", "Back to the bench", ((-24, 104), (240, 60), BR, BR), size=22)
top_hint = ui.note("TopViewHint", "Choose Top View to turn the laser and the target",
                   ((0, -240), (640, 50), T, T), 24, active=True)
reflection_canvas = screens.canvas("ReflectionCanvas", [angle_panel, error_panel, labels_btn, back_btn, top_hint],
                                   sorting=2)

reflection = O("ReflectionBench", [], [board, stand, mirror, laser, target, glow, normal, protractor, mirror_label,
                                       reflection_canvas], active=False)
RC = NS + "ReflectionController"
reflection["components"].append({
    "type": RC, "ResetCamBtn": R(back_btn), "emitter": R(emitter, NS + "ProjectileReflectionEmitter"),
    "NormalLine": R(normal), "topViewInst": R(top_hint), "Laser": R(laser), "Target": R(target),
    "ErrorPanel": R(error_panel), "ErrorText": R(error_text, "Text"), "CheckValue": R(check, "Button"),
    "MeasureValue": R(measure, "Button"), "ShowLabelBtn": R(labels_btn, "Button"), "GlowDot": R(glow),
    "AnglePanel": R(angle_panel), "Protector": R(protractor), "Mirror": R(mirror),
    "Panel_I": R(i_field, "Image"), "Panel_R": R(r_field, "Image"),
    "IncidentAngleField": R(i_field, "InputField"), "RefravtiveAngleField": R(r_field, "InputField"),
    "Lables": [R(o) for o in (mirror_label, laser["children"][-1], target["children"][-1], normal["children"][2])],
    "text1": R(readouts["children"][0], "TextMesh"), "text2": R(readouts["children"][1], "TextMesh")})
bind(back_btn, call(reflection, RC, "CameraReset"))

# ---- Regular & Irregular Reflection ------------------------------------------------------------
# The scene library's lakeside: grassy banks round a lake, a house and two trees on the far bank, their
# image in still water or glints on wavy water, the sky by day or in the evening.
banks, lake_bed, far_side, plane_water, wavy_water, day, evening = lakeside.lake()


PICS = "textures/Light_TK604/"
ARROW = (0.85, 0.1, 0.1)


def ray(points, w=0.012):
    """A ray along `points` with its arrowhead at the end."""
    (x0, y0), (x1, y1) = points[-2], points[-1]
    d = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    ux, uy = (x1 - x0) / d, (y1 - y0) / d
    head = [(x1, y1), (x1 - 0.05 * ux + 0.025 * uy, y1 - 0.05 * uy - 0.025 * ux),
            (x1 - 0.05 * ux - 0.025 * uy, y1 - 0.05 * uy + 0.025 * ux)]
    return [("line", points, w, ARROW), ("poly", head, ARROW)]


regular = [("rect", 0.05, 0.72, 0.95, 0.8, 0.0, (0.55, 0.6, 0.68))]
for x in (0.32, 0.5, 0.68):
    regular += ray([(x - 0.25, 0.2), (x, 0.72)]) + ray([(x, 0.72), (x + 0.25, 0.2)])
bumps = [(0.05 + 0.9 * i / 40, 0.74 + 0.035 * (1 if i % 4 < 2 else -1) * (i % 2)) for i in range(41)]
irregular = [("poly", bumps + [(0.95, 0.85), (0.05, 0.85)], (0.55, 0.6, 0.68))]
for x, (dx, dy) in ((0.3, (-0.1, -0.5)), (0.5, (0.32, -0.35)), (0.7, (0.05, -0.52))):
    irregular += ray([(x - 0.25, 0.2), (x, 0.72)]) + ray([(x, 0.72), (x + dx, 0.72 + dy)])
drawn_picture(PICS + "RegularReflection.png", 256, 256, regular, background=(1, 1, 1))
drawn_picture(PICS + "IrregularReflection.png", 256, 256, irregular, background=(1, 1, 1))


def diagram(name, picture, caption):
    return ui.group(name, [ui.rect(O(name + "Picture", [{"type": "Image", "sprite": {"asset": PICS + picture}}], ui=True),
                                   (0, 0), (300, 300), T, T),
                           ui.text_at(name + "Caption", caption, ((0, 20), (-40, 70), BL, B, BR), size=22)],
                    ((0, 10), (-40, -140), BL, (0.5, 0.5), (1, 1)), active=False)


close_btn = ui.button_at("CloseDiagramButton", "Close", ((0, 16), (160, 52), B, B), size=22)
diagram_panel = ui.panel("RayDiagramPanel", [
    ui.text_at("RayDiagramTitle", "Ray diagram", ((0, -12), (-20, 44), TL, T, (1, 1)), size=26),
    diagram("RegularDiagram", "RegularReflection.png",
            "Still water: a smooth surface reflects parallel rays parallel (regular reflection)"),
    diagram("IrregularDiagram", "IrregularReflection.png",
            "Wavy water: an uneven surface scatters the rays (irregular, diffused reflection)"),
    close_btn], active=False, where=((0, 40), (560, 560), C, C))


def scene_button(name, caption, hint, row):
    """A bench button down its panel at `row` (0 at the top): child 0 the mark of what is chosen,
    child 1 its tour hint, then its caption."""
    b = ui.button_at(name, caption, ((0, -14 - 64 * row), (210, 52), T, T), size=22)
    # The mark keeps to the button's right edge, clear of the longest caption ("Without mirrors").
    mark = ui.at(ui.text(name + "Mark", "\u2714", size=24, color=ui.WHITE, active=False), (-3, 0), (24, 40), ui.RIGHT)
    tip = ui.note(name + "Hint", hint, ((12, 0), (260, 44), ui.RIGHT, ui.L), 20)
    b["children"] = [mark, tip, b["children"][0]]
    return b


scene_btns = [scene_button("StillWaterButton", "Still water", "See the still water", 0),
              scene_button("WavyWaterButton", "Wavy water", "Make the water wavy", 1),
              scene_button("EveningButton", "Evening", "See the lake in the evening", 2),
              scene_button("DayButton", "Day", "Back to daylight", 3),
              scene_button("RayDiagramButton", "Ray diagram", "Open the ray diagram", 4)]
scene_btns[0]["children"][0]["active"] = True  # still water at first
scene_btns[3]["components"][1]["interactable"] = False  # by day at first
scene_panel = ui.panel("LakeControls", scene_btns, [0.84, 0.89, 0.96, 1], where=((24, -200), (240, 340), TL, TL))
lake_canvas = screens.canvas("LakeCanvas", [scene_panel, diagram_panel], sorting=2)
lake = O("LakeBench", [], [*banks, lake_bed, *far_side, plane_water, wavy_water, day, evening, lake_canvas],
         active=False)
RI = NS + "RegularIrregularReflection"
still_b, wavy_b, evening_b, day_b, diagram_b = scene_btns
lake["components"].append({
    "type": RI, "StillWaterBtn": R(still_b, "Button"), "WavyWaterBtn": R(wavy_b, "Button"),
    "EveningSceneBtn": R(evening_b, "Button"), "DaySceneBtn": R(day_b, "Button"),
    "RayDiagramBtn": R(diagram_b, "Button"), "ClosePanelBtn": R(close_btn, "Button"),
    "Planewater": R(plane_water), "Wavywater": R(wavy_water), "Day": R(day), "Evening": R(evening),
    "Panel": R(diagram_panel), "Image_IR": R(diagram_panel["children"][2]), "Image_R": R(diagram_panel["children"][1])})

# ---- Prism ---------------------------------------------------------------------------------------
# On the table: a torch on its stand at the left, a glass prism (apex up, its edges along z) on a
# holder, a white screen on its stand at the right; the second prism, apex down on its own holder,
# waits at the front of the table until the student places it between the first and the screen.
# The beams run 12 cm above the table; the spectrum fans downwards, red the least bent.

GLASS = [0.8, 0.92, 1, 0.45]
SPECTRUM = [(0.85, 0.1, 0.1), (1, 0.5, 0.05), (1, 0.92, 0.1), (0.15, 0.7, 0.2), (0.1, 0.4, 0.95),
            (0.3, 0.15, 0.65), (0.55, 0.2, 0.85)]  # red ... violet
BEAM_Y = 0.12
P1, P2_AT, P2_AWAY, SCREEN_X = (-0.2, 0.0), (0.1, 0.0), (0.1, -0.3), 0.45


def prism_mesh(down=False):
    """A triangular glass prism 10 cm long, its edges along z, apex up (or down), centred on its middle."""
    r, half = 0.055, 0.05
    m = geometry.revolve([(0, -half), (r, -half), (r, half), (0, half)], segments=3)
    # The turn axis y becomes z; the first corner points up (down).
    turn = (lambda v: (-v[2], -v[0], v[1])) if down else (lambda v: (v[2], v[0], v[1]))
    return m.moved(rot=turn)


def beam_rod(name, a, b, colour, radius=0.0025):
    return apparatus.rod(name, a, b, radius, list(colour) + [1])


torch = O("Torch", [], [
    apparatus.rod("TorchBody", (-0.62, BEAM_Y, 0), (-0.48, BEAM_Y, 0), 0.022, [0.15, 0.2, 0.5, 1]),
    apparatus.rod("TorchHead", (-0.48, BEAM_Y, 0), (-0.45, BEAM_Y, 0), 0.03, METAL),
    apparatus.block("TorchStand", (-0.54, (BEAM_Y - 0.022) / 2, 0), (0.04, BEAM_Y - 0.022, 0.04), DARK)])
prism1 = O("FirstPrism", [], [apparatus.prop("FirstPrismGlass", meshes.asset(prism_mesh(), "prism", "cylinder"),
                                             (P1[0], BEAM_Y, P1[1]), (1, 1, 1), GLASS),
                              apparatus.block("FirstPrismHolder", (P1[0], (BEAM_Y - 0.048) / 2, 0),
                                              (0.06, BEAM_Y - 0.048, 0.06), WOOD)])
# The screen turned towards the prisms and the student, so that its lit face shows.
SCREEN_TURN = (0, -35, 0)
screen = O("Screen", [], [apparatus.block("ScreenBoard", (0, 0.15, 0), (0.01, 0.22, 0.3), [0.97, 0.97, 0.97, 1]),
                          apparatus.block("ScreenFoot", (0, 0.02, 0), (0.08, 0.04, 0.12), DARK)],
           pos=(SCREEN_X, 0, 0), rot=SCREEN_TURN)
# The second prism: the part the student presses, drawn by its glass where a cube of PRISM2_SIZE
# would stand; its holder hangs below it in its (scaled) frame; its clip carries it onto the line
# of the beams.
PRISM2_Y, PRISM2_SIZE = BEAM_Y - 0.025, (0.11, 0.11, 0.1)
away, placed = (P2_AWAY[0], PRISM2_Y, P2_AWAY[1]), (P2_AT[0], PRISM2_Y, P2_AT[1])
prism2 = kit.part(NS, "SecondPrism", ["Prisum"], pos=away)
apparatus.look(prism2, meshes.asset(prism_mesh(down=True).moved(away).in_frame(away, PRISM2_SIZE), "prism", "cube"),
               away, PRISM2_SIZE, GLASS)
HOLDER_H = PRISM2_Y - 0.055
prism2["children"].append(apparatus.block("SecondPrismHolder", (0, (HOLDER_H / 2 - PRISM2_Y) / PRISM2_SIZE[1], 0),
                                          (0.05 / PRISM2_SIZE[0], HOLDER_H / PRISM2_SIZE[1], 0.05 / PRISM2_SIZE[2]), WOOD))
kit.clips(prism2, Prisum=[move("", (0, away), (1.2, placed))])

exit1 = (P1[0] + 0.03, BEAM_Y - 0.005, 0)
torch_light = O("TorchLight", [], [beam_rod("WhiteBeam", (-0.45, BEAM_Y, 0), (P1[0] - 0.03, BEAM_Y, 0), (1, 1, 0.9))],
                active=False)
bands = [apparatus.block("Band%d" % k, (SCREEN_X - 0.008, BEAM_Y - 0.012 * k, 0), (0.002, 0.012, 0.06),
                         list(c) + [1], rot=SCREEN_TURN) for k, c in enumerate(SPECTRUM)]
prism1_light = O("SpectrumLight", [], [
    beam_rod("Colour%d" % k, exit1, (SCREEN_X - 0.007, BEAM_Y - 0.012 * k, 0), c) for k, c in enumerate(SPECTRUM)]
    + bands, active=False)
entry2 = (P2_AT[0] - 0.025, BEAM_Y - 0.03, 0)
prism2_light = O("BetweenPrismsLight", [], [
    beam_rod("Between%d" % k, exit1, (entry2[0], entry2[1] - 0.004 * k, 0), c) for k, c in enumerate(SPECTRUM)],
    active=False)
white_spot = apparatus.block("WhiteSpot", (SCREEN_X - 0.008, BEAM_Y - 0.045, 0), (0.002, 0.03, 0.04), [1, 1, 0.95, 1],
                             rot=SCREEN_TURN)
prism2_white = O("RecombinedLight", [], [beam_rod("WhiteOut", (P2_AT[0] + 0.03, BEAM_Y - 0.045, 0),
                                                  (SCREEN_X - 0.007, BEAM_Y - 0.045, 0), (1, 1, 0.9)), white_spot],
                 active=False)

torch_on = ui.button_at("TorchOnButton", "Torch on", ((-24, 30), (190, 60), BR, BR), size=22)
# Beside the button, not above it: above lies "Torch off", which would cover the hint.
torch_on["children"].append(ui.note("TorchOnHint", "Switch the torch on",
                                    ((-12, 0), (240, 44), ui.L, ui.RIGHT), 20))
torch_off = ui.button_at("TorchOffButton", "Torch off", ((-24, 104), (190, 60), BR, BR), size=22)
prism_canvas = screens.canvas("PrismCanvas", [torch_on, torch_off], sorting=2)
prism_bench = O("PrismBench", [], [torch, prism1, screen, prism2, torch_light, prism1_light, prism2_light, prism2_white,
                                   prism_canvas], active=False)
prism_bench["components"].append({
    "type": NS + "PrismController", "Torchlight": R(torch_light), "Prism1Light": R(prism1_light),
    "Prism2Light": R(prism2_light), "Prism2WhiteLight": R(prism2_white), "TorchToggle": R(torch_on, "Button"),
    "ToggleOff": R(torch_off, "Button")})

# ---- Periscope -----------------------------------------------------------------------------------
# The sea in a tank on the table with a sky behind it, a ship sailing on its surface and a submarine
# under it. The periscope's tube (seen through, so that its mirrors and the ray show) rises out of the
# submarine's tower: its top opening faces the ship, its eyepiece the other way, a plane mirror at 45
# degrees in each bend. Inside the submarine: the cabin with the eyepiece hanging from its beam.
SEA_TOP = 0.4
SUB_X, SUB_DEEP, SUB_UP = 0.3, 0.1, 0.18  # the depth slider: the submarine's height, its top periscope depth
TUBE_TOP, TUBE_BOTTOM = 0.255, 0.05  # the tube's bends above the submarine's middle
HULL = [0.25, 0.3, 0.36, 1]


def animated(o, state, length, *curves):
    """An object whose own animator plays `state` with these curves."""
    a = kit.anim(o["name"], [(state, length)])
    with_curves(a["runtimeAnimatorController"]["layers"][0]["states"][1], *curves)
    o["components"].append(a)
    return o


def mirror_45(name, y, away):
    """A plane mirror at 45 degrees in a bend of the tube, sliding in from the side at the design."""
    return O(name, [], [
        apparatus.prop(name + "Glass", "cube", (0, 0, 0), (0.03, 0.002, 0.022), SILVER, rot=(0, 0, -45)),
        apparatus.prop(name + "Back", "cube", (0.001, -0.001, 0), (0.03, 0.001, 0.022), [0.5, 0.12, 0.1, 1],
                       rot=(0, 0, -45))], pos=(0, y, away))


sea = O("Sea", [], [
    apparatus.block("SeaBed", (0, 0.01, 0), (1.5, 0.02, 0.5), [0.76, 0.68, 0.48, 1]),
    apparatus.prop("SeaWater", "cube", (0, SEA_TOP / 2, 0), (1.5, SEA_TOP, 0.5), [0.2, 0.45, 0.72, 0.4]),
    apparatus.prop("SeaSurface", "cube", (0, SEA_TOP, 0), (1.5, 0.002, 0.5), [0.45, 0.7, 0.9, 0.5]),
    apparatus.prop("SeaSky", "cube", (0, 0.7, 0.6), (3.2, 1.4, 0.05), [0.62, 0.8, 0.96, 1]),
    O("Ship", [], [
        apparatus.block("ShipHull", (-0.3, SEA_TOP + 0.01, 0), (0.3, 0.05, 0.08), [0.45, 0.2, 0.18, 1]),
        apparatus.block("ShipDeck", (-0.3, SEA_TOP + 0.037, 0), (0.3, 0.006, 0.08), [0.6, 0.6, 0.6, 1]),
        apparatus.block("ShipCabin", (-0.33, SEA_TOP + 0.065, 0), (0.1, 0.05, 0.06), [0.85, 0.85, 0.82, 1]),
        apparatus.rod("ShipFunnel", (-0.24, SEA_TOP + 0.04, 0), (-0.24, SEA_TOP + 0.11, 0), 0.014, [0.2, 0.2, 0.2, 1])]),
    labels.text3d("ShipLabel", "Enemy ship", (-0.34, SEA_TOP + 0.11, -0.05), 0.008, labels.DARK_INK)])

TUBE = [0.7, 0.72, 0.75, 0.35]
top_mirror, bottom_mirror = mirror_45("Mirror", TUBE_TOP, -0.12), mirror_45("Mirror1", TUBE_BOTTOM, -0.12)
# Each mirror slides into its bend of the tube, the bottom one after the top one.
for m_, clip, slid, y in ((top_mirror, "Mirror", 2, TUBE_TOP), (bottom_mirror, "Mirror_1", 4, TUBE_BOTTOM)):
    animated(m_, clip, slid + 2, move("", (0, (0, y, -0.12)), (slid, (0, y, -0.12)), (slid + 2, (0, y, 0))))
pipe_obj = O("Pipe", [], [
    apparatus.rod("TubeUpright", (0, TUBE_BOTTOM, 0), (0, TUBE_TOP, 0), 0.012, TUBE),
    apparatus.rod("TubeTop", (-0.035, TUBE_TOP, 0), (0.012, TUBE_TOP, 0), 0.014, TUBE),
    apparatus.rod("TubeBottom", (-0.012, TUBE_BOTTOM, 0), (0.035, TUBE_BOTTOM, 0), 0.014, TUBE),
    top_mirror, bottom_mirror], pos=(0, -0.16, 0))
animated(pipe_obj, "Pipe", 2, move("", (0, (0, -0.16, 0)), (2, (0, 0, 0))))
hatch = kit.part(NS, "Hatch", ["RoomActivate"], pos=(0, 0.062, -0.021))
apparatus.look(hatch, "cube", (0, 0.062, -0.021), (0.03, 0.035, 0.004), [0.85, 0.7, 0.2, 1])
kit.clips(hatch, RoomActivate=[move("", (0, (0, 0.062, -0.021)), (1, (0.034, 0.062, -0.021)))])  # it slides open
submarine = O("Submarine", [], [
    apparatus.rod("SubHull", (-0.18, 0, 0), (0.18, 0, 0), 0.045, HULL, mesh="capsule"),
    apparatus.block("SubTower", (0, 0.062, 0), (0.08, 0.05, 0.04), HULL),
    apparatus.block("SubFin", (-0.22, 0, 0), (0.04, 0.06, 0.006), HULL),
    hatch, pipe_obj], pos=(SUB_X, SUB_DEEP, 0))

# The ray drawn at periscope depth: from the ship to the top mirror, down the tube, out to the eye;
# without mirrors it runs straight on into the tube's wall.
ty, by = SUB_UP + TUBE_TOP, SUB_UP + TUBE_BOTTOM
ray_3d = O("MirrorRayDiagram", [], [
    apparatus.rod("RayFromShip", (-0.15, ty, 0), (SUB_X, ty, 0), 0.005, LASER_RED),
    apparatus.rod("RayDownTube", (SUB_X, ty, 0), (SUB_X, by, 0), 0.005, LASER_RED),
    apparatus.rod("RayToEye", (SUB_X, by, 0), (SUB_X + 0.09, by, 0), 0.005, LASER_RED),
    labels.text3d("RayBlocked", "Without mirrors the light goes straight on into the tube's wall",
                  (0.05, ty + 0.06, -0.05), 0.008, labels.DARK_INK),
    labels.text3d("RayMirrorsLabel", "Two plane mirrors at 45\u00b0", (SUB_X + 0.02, ty + 0.05, -0.05), 0.008,
                  labels.DARK_INK, anchor="MiddleLeft"),
    labels.text3d("RayEyeLabel", "Eye", (SUB_X + 0.1, by, -0.05), 0.008, [1, 1, 1, 1], anchor="MiddleLeft")],
    active=False)

# Inside the submarine: the cabin's floor and wall, the periscope's shaft on its bracket and the eyepiece under it;
# lowering it ("Pipe_Up") brings it to the student's eye.
# The eyepiece is one made mesh (its box, lens, handles and the column up into the shaft), so that
# its capsule is fitted round all of it; its object stands at the middle of that mesh.
EYE_UP, EYE_DOWN = (0, 0.45, 0.05), (0, 0.3, 0.05)
EYE_MID, EYE_SIZE = (0, 0.13, -0.03), (0.33, 0.26, 0.12)
eye_mesh = geometry.rounded_box((0.14, 0.08, 0.08), 0.01).moved((0, 0.04, -0.03)).merged(
    geometry.sweep([(0, 0.06, 0), (0, 0.26, 0)], 0.03), geometry.sweep([(0, 0.04, -0.07), (0, 0.04, -0.085)], 0.018),
    geometry.sweep([(-0.07, 0.03, -0.03), (-0.15, 0.03, -0.03)], 0.012),
    geometry.sweep([(0.07, 0.03, -0.03), (0.15, 0.03, -0.03)], 0.012))
eye_at = [tuple(a + b for a, b in zip(at, EYE_MID)) for at in (EYE_UP, EYE_DOWN)]
eyepiece = kit.part(NS, "Eyepiece", ["Pipe_Up"], pos=eye_at[0])
apparatus.look(eyepiece, meshes.asset(eye_mesh.moved(EYE_UP).in_frame(eye_at[0], EYE_SIZE), "eyepiece", "cube"),
               eye_at[0], EYE_SIZE, DARK)
kit.clips(eyepiece, Pipe_Up=[move("", (0, eye_at[0]), (2, eye_at[1]))])
room = O("Room", [], [
    apparatus.block("CabinFloor", (0, 0.01, 0), (1.4, 0.02, 0.7), [0.35, 0.37, 0.4, 1]),
    apparatus.block("CabinWall", (0, 0.55, 0.3), (1.4, 1.1, 0.02), [0.55, 0.6, 0.62, 1]),
    # the periscope's shaft, held by its bracket on the wall, the eyepiece's column sliding in it
    apparatus.rod("PeriscopeShaft", (0, 0.52, 0.05), (0, 1.0, 0.05), 0.036, METAL),
    apparatus.block("ShaftBracket", (0, 0.95, 0.17), (0.06, 0.05, 0.24), METAL),
    *[apparatus.rod("CabinPipe%d" % i, (-0.7, 0.5 - 0.07 * i, 0.28), (0.7, 0.5 - 0.07 * i, 0.28), 0.012,
                    [0.6, 0.35, 0.2, 1]) for i in range(3)],
    eyepiece])

# The periscope's view at the side of the screen: the ship over the sea in the eyepiece's cross-hairs; without
# mirrors (its child 1) only the dark inside of the tube.
view = [("rect", 0, 0, 1, 0.55, 0.0, (0.62, 0.8, 0.96)), ("rect", 0, 0.55, 1, 1, 0.0, (0.2, 0.45, 0.72)),
        ("poly", [(0.22, 0.5), (0.78, 0.5), (0.72, 0.6), (0.28, 0.6)], (0.45, 0.2, 0.18)),
        ("rect", 0.38, 0.38, 0.52, 0.5, 0.0, (0.9, 0.9, 0.88)), ("rect", 0.6, 0.32, 0.65, 0.5, 0.0, (0.2, 0.2, 0.2)),
        ("line", [(0.5, 0), (0.5, 1)], 0.006, (0.1, 0.1, 0.1)), ("line", [(0, 0.5), (1, 0.5)], 0.006, (0.1, 0.1, 0.1))]
drawn_picture(PICS + "PeriscopeView.png", 256, 256, view, background=(0.62, 0.8, 0.96))
dark = ui.paint(ui.text("DarkTube", "Only the dark inside of the tube: no light from the ship reaches the eye",
                        size=22, color=ui.WHITE, active=False), [0.05, 0.05, 0.07, 1])
render_image = ui.panel("PeriscopeView", [
    ui.rect(O("PeriscopeViewPicture", [{"type": "Image", "sprite": {"asset": PICS + "PeriscopeView.png"}}], ui=True),
            (0, 14), (240, 240), B, B),
    ui.rect(dark, (0, 14), (240, 240), B, B),
    ui.text_at("PeriscopeViewTitle", "Through the periscope", ((0, -8), (-20, 40), TL, T, (1, 1)), size=22)],
    where=((-24, 20), (280, 310), BR, BR))

with_btn, without_btn, under_btn = [scene_button(n, c, h, row) for row, (n, c, h) in enumerate([
    ("WithMirrorButton", "With mirrors", "Build it with two plane mirrors"),
    ("WithoutMirrorButton", "Without mirrors", "Or build it without mirrors"),
    ("UnderwaterButton", "Go under water", "Now go under water")])]
under_btn["components"][1]["interactable"] = False
depth_slider = ui.slider("DepthSlider", SUB_DEEP, SUB_UP, SUB_DEEP)
depth = ui.group("DepthContainer", [
    ui.text_at("DepthCaption", "Raise the submarine", ((0, -4), (210, 30), T, T), size=20),
    ui.note("DepthHint", "Drag to periscope depth", ((12, 0), (260, 44), ui.RIGHT, ui.L), 20),
    ui.at(depth_slider, (0, 10), (190, 24), B, B)], ((0, -206), (210, 76), T, T), active=False)
diagram_btn = scene_button("RayDiagramButton", "Ray diagram", "Open the ray diagram", 4)
# In the depth slider's place: the slider goes as the hatch opens, before the ray diagram comes. The
# panel fits what it shows (the controller's controlsPanel), so no empty place waits for either.
diagram_btn["rect"]["anchoredPosition"] = [0, -206]
periscope_panel = ui.panel("PeriscopeControls", [with_btn, without_btn, under_btn, depth, diagram_btn],
                           [0.84, 0.89, 0.96, 1], where=((24, -200), (240, 370), TL, TL))
periscope_canvas = screens.canvas("PeriscopeCanvas", [periscope_panel, render_image], sorting=2)
periscope_bench = O("PeriscopeBench", [], [sea, submarine, ray_3d, room, periscope_canvas], active=False)
periscope_bench["components"].append({
    "type": NS + "Periscopecontroller", "RayDiagramBtn": R(diagram_btn, "Button"),
    "Underwater": R(under_btn, "Button"), "WithMirrorBtn": R(with_btn, "Button"),
    "WithoutMirrorBtn": R(without_btn, "Button"), "DepthSlider": R(depth_slider, "Slider"), "Room": R(room),
    "sliderContainer": R(depth), "Submarine": R(submarine), "Pipe": R(pipe_obj), "Mirror": R(top_mirror),
    "Mirror1": R(bottom_mirror), "sea": R(sea), "MirrorRayDiagram": R(ray_3d), "RenderImage": R(render_image),
    "controlsPanel": R(periscope_panel, "RectTransform")})

# ---- Mirrors & Lenses ----------------------------------------------------------------------------
# A detective's mission on the table: two paper strips with a code in tiny print, the four devices
# laid out in front of them (a concave and a convex lens, a convex and a concave mirror, each on its
# handle and named), a window behind with its shutters closed, and a stand that holds a device over a
# strip, its clamp at one of five heights. The devices' views, the heights and the ray diagrams are
# on the screen.
STRIP_Z, STRIP_X = -0.08, (-0.16, 0.16)
LENS_GLASS = [0.6, 0.8, 0.95, 0.7]
MIRROR_FACE = [0.85, 0.9, 0.95, 1]


def strip(name, x):
    """A paper strip lying on the table, fresh (its tiny print as dark lines) and, hidden, burnt."""
    lines = [apparatus.prop("Print%d" % i, "cube", (-0.05 + 0.034 * i, 0.0012, 0), (0.022, 0.0004, 0.004), INK)
             for i in range(4)]
    fresh = O("Fresh", [], [apparatus.prop("PaperFace", "cube", (0, 0.0005, 0), (0.17, 0.001, 0.04), PAPER)] + lines)
    burnt = O("Burnt", [], [apparatus.prop("CharredFace", "cube", (0, 0.0005, 0), (0.17, 0.001, 0.04),
                                           [0.18, 0.14, 0.12, 1]),
                            apparatus.prop("BurntHole", "cylinder", (0, 0.0011, 0), (0.03, 0.0004, 0.03),
                                           [0.05, 0.04, 0.04, 1])], active=False)
    return O(name, [], [fresh, burnt], pos=(x, 0, STRIP_Z))


def device(name, caption, x, lens, face):
    """A device lying on the table on its handle: a lens (clear glass, thick or thin in the middle) or
    a mirror (a silvered face on a dark back), its name on the table before it."""
    kids = [apparatus.rod(name + "Handle", (0, 0, -0.04), (0, 0, -0.1), 0.006, DARK)]
    if lens:
        kids.append(apparatus.prop(name + "Glass", "sphere", (0, 0, 0), (0.08, 0.012 if face else 0.006, 0.08),
                                   LENS_GLASS))
    else:
        kids += [apparatus.prop(name + "Face", "cylinder", (0, 0.002, 0), (0.08, 0.002, 0.08), MIRROR_FACE),
                 apparatus.prop(name + "Back", "cylinder", (0, -0.001, 0), (0.082, 0.003, 0.082), [0.3, 0.3, 0.33, 1])]
    # Two lines (the kind, then lens or mirror), large enough to read from the far side of the table,
    # clear of the handle's end: a letter the handle cuts into is not drawn.
    label = labels.text3d(name + "Label", caption.replace(" ", "\n"), (x, 0.002, -0.49), 0.0125, labels.DARK_INK,
                          rot=(90, 0, 0))
    return O(name, [], kids, pos=(x, 0.006, -0.3)), label


(concave_lens, convex_lens, convex_mirror, concave_mirror), device_labels = zip(*[device(*d) for d in (
    ("ConcaveLens", "Concave lens", -0.33, True, False), ("ConvexLens", "Convex lens", -0.11, True, True),
    ("ConvexMirror", "Convex mirror", 0.11, False, False), ("ConcaveMirror", "Concave mirror", 0.33, False, True))])
papers = [strip("Paper1", STRIP_X[0]), strip("Paper2", STRIP_X[1])]
# The stand: its foot behind the strip, its upright, and the clamp whose arm reaches over the strip.
clamp = O("Clamp", [], [apparatus.rod("ClampArm", (0, 0, 0.09), (0, 0, 0.04), 0.005, METAL)], pos=(0, 0.06, STRIP_Z))
holder = O("Holder", [], [apparatus.block("StandFoot", (0, 0.006, STRIP_Z + 0.1), (0.08, 0.012, 0.06), DARK),
                          apparatus.rod("StandRod", (0, 0.012, STRIP_Z + 0.09), (0, 0.3, STRIP_Z + 0.09), 0.005,
                                        METAL), clamp], pos=(STRIP_X[0], 0, 0), active=False)
# The window stands on the table behind the strips; its shutters closed until the sun is needed.
WIN_Z = 0.32
window_frame = O("WindowFrame", [], [
    *[apparatus.block("Window" + n, (x, y, WIN_Z), size, WOOD) for n, x, y, size in (
        ("Sill", 0, 0.01, (0.5, 0.02, 0.06)), ("LeftPost", -0.24, 0.2, (0.02, 0.4, 0.03)),
        ("RightPost", 0.24, 0.2, (0.02, 0.4, 0.03)), ("Lintel", 0, 0.4, (0.5, 0.02, 0.03)))],
    apparatus.prop("Sky", "cube", (0, 0.2, WIN_Z + 0.04), (0.46, 0.38, 0.005), [0.62, 0.82, 0.98, 1]),
    apparatus.prop("Sun", "cylinder", (0.1, 0.3, WIN_Z + 0.035), (0.08, 0.002, 0.08), [1, 0.88, 0.3, 1],
                   rot=(90, 0, 0))])
shutters = O("Shutters", [], [apparatus.block(n + "Shutter", (x, 0.2, WIN_Z - 0.01), (0.22, 0.37, 0.01), c)
                              for n, x, c in (("Left", -0.115, [0.45, 0.3, 0.2, 1]),
                                              ("Right", 0.115, [0.4, 0.27, 0.18, 1]))])
SUN_YELLOW = [1, 0.9, 0.4, 0.5]
sunray = O("Sunrays", [], [apparatus.rod("Sunray%d%d" % (i, k), (0.1 + 0.03 * k, 0.3, WIN_Z),
                                         (x + 0.03 * k, 0.01, STRIP_Z), 0.002, SUN_YELLOW)
                           for i, x in enumerate(STRIP_X) for k in (-1, 0, 1)], active=False)
sun_focus = apparatus.prop("SunFocus", "cylinder", (STRIP_X[0], 0.002, STRIP_Z), (0.012, 0.001, 0.012),
                           [1, 1, 0.7, 1], active=False)
smoke = O("Smoke", [], [apparatus.prop("Puff%d" % i, "sphere", (0.01 * (i - 1), 0.03 + 0.025 * i, 0.005 * i),
                                       (0.03 + 0.01 * i,) * 3, [0.55, 0.55, 0.58, 0.5]) for i in range(3)],
              pos=(STRIP_X[0], 0, STRIP_Z), active=False)

# The screen: the choices at the left, the device's view at the bottom right, the heights at the
# bottom centre, the ray diagrams in the middle.
lens_b, mirror_b, burn_b, diagram_b2 = [scene_button(n, c, h, row) for row, (n, c, h) in enumerate([
    ("LensButton", "Lens", "Choose a lens"), ("MirrorButton", "Mirror", "Choose a mirror"),
    ("BurnButton", "Burn the code", "Burn the strip you read"),
    ("RayDiagramButton", "Ray diagram", "Open the ray diagram")])]
mission_panel = ui.panel("MissionControls", [lens_b, mirror_b, burn_b, diagram_b2], [0.84, 0.89, 0.96, 1],
                         where=((24, -200), (240, 276), TL, TL))


def choice(name, buttons):
    return ui.panel(name, [ui.button_at(n, c, ((0, -14 - 64 * i), (240, 52), T, T), size=22)
                           for i, (n, c) in enumerate(buttons)], [0.84, 0.89, 0.96, 1], active=False,
                    where=((276, -200), (270, 28 + 64 * len(buttons)), TL, TL))


panel_lens = choice("LensChoice", [("ConcaveLensButton", "Concave lens"), ("ConvexLensButton", "Convex lens")])
panel_mirror = choice("MirrorChoice", [("ConvexMirrorButton", "Convex mirror"),
                                       ("ConcaveMirrorButton", "Concave mirror")])
panel_mirror["rect"]["anchoredPosition"] = [276, -264]
drawn_picture(PICS + "TinyPrint.png", 256, 96,
              [("rect", 0, 0, 1, 1, 0.0, (0.97, 0.97, 0.94))] +
              [("line", [(0.1 + 0.2 * i, 0.5), (0.22 + 0.2 * i, 0.5)], 0.02, (0.2, 0.2, 0.25)) for i in range(4)],
              background=(0.97, 0.97, 0.94))
CODES = ("AGENT 7: MEET AT THE OLD MILL", "CODE 4 1 9 3")


def view(name, title, big, code):
    kids = [ui.text_at(name + "Title", title, ((0, -8), (-20, 60), TL, T, (1, 1)), size=22)]
    if big:
        kids.append(ui.text_at(name + "Code", code, ((0, -30), (400, 90), C, C), size=40))
    else:
        kids.append(ui.rect(O(name + "Print", [{"type": "Image", "sprite": {"asset": PICS + "TinyPrint.png"}}],
                              ui=True), (0, -30), (120, 45), C, C))
    return ui.fill(ui.panel(name, kids, PAPER, active=False))


image_panel = ui.panel("DeviceView", [
    view("ConcaveLensView", "Through the concave lens: the print looks smaller still", False, CODES[0]),
    view("ConvexLensView", "Through the convex lens: the print is magnified", True, CODES[0]),
    view("ConvexMirrorView", "In the convex mirror: the print looks smaller still", False, CODES[1]),
    view("ConcaveMirrorView", "In the concave mirror: the print is magnified", True, CODES[1])],
    [0.3, 0.32, 0.36, 1], active=False, where=((-240, -90), (460, 240), ui.TR, ui.TR))
height_slider = ui.slider("HeightSlider", 1, 5, 1, whole=True)
# Where the handle stands at each height (empty marks: a walk drags the handle onto one).
height_slider["children"].append(ui.fill(O("Heights", [], [
    ui.rect(O("Height%d" % k, ui=True), (0, 0), (4, 4), ((k - 1) / 4, 0.5)) for k in range(1, 6)], ui=True)))
height_panel = ui.panel("HeightControls", [
    ui.text_at("HeightCaption", "Height above the strip (1 to 5)", ((0, -6), (-20, 34), TL, T, (1, 1)), size=22),
    ui.note("HeightHint", "Drag to hold it higher or lower", ((0, 8), (320, 40), T, B), 20),
    ui.at(height_slider, (0, 18), (380, 26), B, B)], [0.84, 0.89, 0.96, 1], active=False,
    where=((0, 20), (460, 96), B, B))


def diagram(name, shapes):
    sprite = {"asset": drawn_picture(PICS + name + ".png", 320, 200, shapes, background=(1, 1, 1))}
    return ui.rect(O(name, [{"type": "Image", "sprite": sprite}], ui=True, active=False), (0, 10), (480, 300), C, C)


RED = (0.85, 0.1, 0.1)
BLUE_GLASS = (0.3, 0.5, 0.85)
SILVER_LINE = (0.35, 0.38, 0.42)
ys = (0.3, 0.5, 0.7)
diagrams = [
    diagram("ConcaveLensDiagram", [("line", [(0.5, 0.15), (0.5, 0.85)], 0.02, BLUE_GLASS)] +
            [("line", [(0.05, y), (0.5, y), (0.95, 0.5 + (y - 0.5) * 2.2)], 0.008, RED) for y in ys]),
    diagram("ConvexLensDiagram", [("line", [(0.5, 0.15), (0.5, 0.85)], 0.03, BLUE_GLASS)] +
            [("line", [(0.05, y), (0.5, y), (0.78, 0.5), (0.95, 0.5 - (y - 0.5) * 0.6)], 0.008, RED) for y in ys]),
    diagram("ConcaveMirrorDiagram", [("line", [(0.8, 0.15), (0.76, 0.5), (0.8, 0.85)], 0.02, SILVER_LINE)] +
            [("line", [(0.05, y), (0.77, y), (0.45, 0.5)], 0.008, RED) for y in ys]),
    diagram("ConvexMirrorDiagram", [("line", [(0.76, 0.15), (0.8, 0.5), (0.76, 0.85)], 0.02, SILVER_LINE)] +
            [("line", [(0.05, y), (0.79, y), (0.3, 0.5 + (y - 0.5) * 3)], 0.008, RED) for y in ys])]
DIAGRAM_NAMES = ("Concave lens", "Convex lens", "Concave mirror", "Convex mirror")
diagram_choices = [ui.button_at("Diagram%d" % k, n, ((-225 + 150 * k, 16), (140, 48), B, B), size=20)
                   for k, n in enumerate(DIAGRAM_NAMES)]
close_diagram = ui.button_at("CloseDiagram", "Close", ((-12, -12), (120, 48), ui.TR, ui.TR), size=20)
diagram_panel2 = ui.panel("RayDiagramPanel", diagrams + [
    ui.text_at("DiagramTitle", "How each device turns the sun's rays", ((20, -14), (-180, 36), TL, TL, (1, 1)),
               size=22, align="MiddleLeft")] + diagram_choices + [close_diagram], ui.WHITE, active=False, where=((0, 40), (640, 480), C, C))
mission_canvas = screens.canvas("MissionCanvas", [mission_panel, panel_lens, panel_mirror, image_panel, height_panel,
                                                  diagram_panel2], sorting=2)
mission = O("MirrorsLensesBench", [], [*papers, concave_lens, convex_lens, convex_mirror, concave_mirror,
                                       *device_labels, holder, window_frame, shutters, sunray, sun_focus, smoke,
                                       mission_canvas], active=False)
LC = NS + "LenseController"
for k, b in enumerate(diagram_choices):
    bind(b, call(mission, LC, "ShowRayDiagram", k))
bind(close_diagram, call(mission, LC, "SetRayDiagramDeactivate"))
kid = {b["name"]: b for p in (panel_lens, panel_mirror) for b in p["children"]}
mission["components"].append({
    "type": LC, "PanelLense": R(panel_lens), "PanelMirror": R(panel_mirror), "Lense": R(lens_b, "Button"),
    "Mirror": R(mirror_b, "Button"), "ConcaveLenseBtn": R(kid["ConcaveLensButton"], "Button"),
    "ConvexLenseBtn": R(kid["ConvexLensButton"], "Button"), "ConcaveMirrorBtn": R(kid["ConcaveMirrorButton"], "Button"),
    "ConvexMirrorBtn": R(kid["ConvexMirrorButton"], "Button"), "RayDiagramBtn": R(diagram_b2, "Button"),
    "BurnPaperBtn": R(burn_b, "Button"), "ConvexMirror": R(convex_mirror), "ConcaveMirror": R(concave_mirror),
    "ConvexLense": R(convex_lens), "ConcaveLense": R(concave_lens), "Paper1": R(papers[0]), "Paper2": R(papers[1]),
    "Smoke": R(smoke), "ImagePanel": R(image_panel), "Holder": R(holder), "HolderClamp": R(clamp),
    "HeightPanel": R(height_panel), "HeightSlider": R(height_slider, "Slider"), "RayDiagramPanel": R(diagram_panel2),
    "Window": R(shutters), "Sunray": R(sunray), "SunFocus": R(sun_focus)})

# ---- the frame: tabs, reset, tour, camera -------------------------------------------------------
shell = labframe.Shell(NS, "Explore how light travels and how it is reflected. Choose a tab above, then an experiment.",
                       ((0, 262), (940, 270), B), objective_lines=180, tab_width=900,
                       title="Light")
shell.templates([tunnel_bench, periscope_bench, reflection, lake, prism_bench, mission])
# Four tabs between the title and the Pause button: each a little narrower than the frame's.
shell.tab_prefab["rect"]["sizeDelta"][0] = 280
manager = shell.manager()
# The inference tray (kit.inference_panel's heading, message and notch): its heading and message on a
# card that shows only while it is up.
inference = ui.rect(kit.inference_panel(NS), (0, 16), (1000, 210), B, B)
inference["components"][0].update(color=[1, 1, 1, 0], raycastTarget=False)  # only its card and notch take clicks
head, message, notch = inference["children"]
message["components"][0]["fontSize"] = 22
tray = ui.paint(O("Tray", [], [head, message], ui=True), ui.PANEL)
inference["children"] = [tray, notch]
ui.lay(inference, {"Tray": ui.FULL, "Tray/Heading": ui.top_strip(44, 8),
                   "Tray/Message": ((0, 10), (-40, -70), BL, (0.5, 0), (1, 1)),
                   # Right of the tray's foot: over its middle it stood between the devices' names.
                   "Notch": ((8, 0), (80, 30), BR, BL)})
kit.shown_while_up(inference, tray)
inference_canvas = ui.canvas("InferenceCanvas", [inference], sorting=3)
experiments = [shell.experiment(name, bench, [], []) for name, bench in (("Bending of Tunnel", tunnel_bench),
                                                                         ("Laws of Reflection", reflection),
                                                                         ("Regular & Irregular Reflection", lake))]
# The periscope's steps after its depth slider: the hatch, then the eyepiece.
experiments.insert(1, shell.experiment("Periscope", periscope_bench, [0, 1],
                                       ["Open the hatch to go inside the submarine",
                                        "Lower the eyepiece and look through the periscope"],
                                       ActiveExperiment_="PERISCOPE"))
# The prism's steps: the torch (its own, from the screen), then the second prism.
experiments.append(shell.experiment("Prism", prism_bench, [0, 0], ["", "Place the second prism upside down"],
                                    ActiveExperiment_="PRISM"))
experiments.append(shell.experiment("Mirrors & Lenses", mission, [], []))
controller = labframe.controller(NS, manager, experiments, name="Main")
views = viewpoints.around(((0, 0.42, -0.95), 22), ((0.95, 0.38, -0.05), 20), ((0, 0.95, -0.1), 88))
scene = shell.scene(controller, (0, 0.05, -0.05), views, room=[
    apparatus.table(top=0, size=(3, 0.1, 1.6)),
    apparatus.prop("Floor3D", "cube", (0, -0.8, 0), (8, 0.05, 6), [0.55, 0.58, 0.62, 1]),
    apparatus.prop("BackWall", "cube", (0, 0.6, 1.2), (8, 3, 0.1), [0.86, 0.88, 0.84, 1])], canvases=[inference_canvas])
write_json(out_path(__file__, "Light_TK604.json"), scene)
