#!/usr/bin/env python3
"""Writes Light_TK604.json, the light lab: its tabs ("Reflection": "Laws of Reflection") under the
activity switch "Main", each activity a bench the sequencer copies and its own controller runs.

"Laws of Reflection": a drawing board on the table with a plane mirror standing in its holder at
the back; a laser pointer on a swing arm and a target on a second arm, both pivoting at the point
where the beam meets the mirror, so that swinging either changes the angle; the traced beam is
drawn as a red line, the normal with the two readouts at the point of incidence, a glow where the
beam meets the target, a protractor, labels, and the panel where the student types i and r.

Every builder is the scene library's; this file holds only the lab's data.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, kit, labels, labframe, out_path, ui, write_json  # noqa: E402
from scenes.core import O, R, bind, call  # noqa: E402
from scenes.curves import show  # noqa: E402

NS = "Light_TK604."
C, TL, T, B, BL, BR = ui.C, ui.TL, ui.T, ui.B, ui.BL, ui.BR
WOOD, DARK, METAL = apparatus.WOOD, apparatus.DARK, apparatus.METAL
PAPER = [0.97, 0.97, 0.94, 1]
SILVER = [0.78, 0.84, 0.9, 1]
LASER_RED = [1, 0.1, 0.08, 1]
INK = ui.INK


def box(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "size": list(size), "center": list(center)}


def flat_text(name, caption, pos, size=0.012, active=True):
    """A label lying on the board, read from above."""
    return labels.text3d(name, caption, pos, size, labels.DARK_INK, active=active, rot=(90, 0, 0))


def beam(name, width=0.004):
    return O(name, [{"type": "LineRenderer", "startWidth": width, "endWidth": width, "startColor": LASER_RED,
                     "endColor": LASER_RED, "material": {"colors": {"_Color": LASER_RED, "_EmissionColor": LASER_RED}}}])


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
emitter = beam("Emitter")
emitter["transform"] = {"position": [0, BEAM, -0.232], "rotation": [0, 0, 0]}
emitter_comp = {"type": NS + "ProjectileReflectionEmitter", "line": R(emitter, "LineRenderer")}
emitter["components"].append(emitter_comp)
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
    labels.text3d("ReadoutRight", "", (0.012, 0, -0.15), 0.008, INK, anchor="MiddleLeft", rot=(90, 0, 0)),
    labels.text3d("ReadoutLeft", "", (-0.012, 0, -0.15), 0.008, INK, anchor="MiddleRight", rot=(90, 0, 0))])
normal = O("NormalLine", [], [readouts, apparatus.rod("NormalRod", (0, 0, 0), (0, 0, -0.2), 0.0015, [0.1, 0.2, 0.7, 1]),
                              flat_text("NormalLabel", "Normal", (0, 0, -0.22), active=False)], active=False)

protractor = O("Protractor", [], [
    apparatus.prop("ProtractorDisc", "cylinder", (0, 0, 0), (0.2, 0.001, 0.2), [0.75, 0.9, 1, 0.6]),
    O("ProtractorMarks", [], [flat_text("Mark%d" % a, str(a), (0.085 * s, 0.002, -0.085 * c), 0.008)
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
measure_hint = ui.at(ui.paint(ui.text("MeasureHint", "Click Measure", size=20, active=False), ui.YELLOW),
                     (0, -64), (200, 40), B, T)
measure = ui.button("MeasureButton", "Measure", size=22)
measure["children"] = [measure_mark, measure_hint, measure["children"][0]]
check_hint = ui.at(ui.paint(ui.text("CheckHint", "Click Check", size=20, active=False), ui.YELLOW),
                   (0, -64), (200, 40), B, T)
check = ui.button("CheckButton", "Check", size=22, kids=[check_hint])
ui.at(measure, (16, 16), (140, 52), BL)
ui.at(check, (-16, 16), (140, 52), BR)
angle_panel = ui.panel("AnglePanel", [
    ui.text_at("AnglePanelTitle", "Measure the angles", ((0, -10), (-20, 40), TL, T, (1, 1)), size=24),
    i_words, i_field, r_words, r_field, measure, check], [0.84, 0.89, 0.96, 1], active=False, where=((24, -200), (340, 270), TL, TL))
error_text = ui.fill(ui.text("ErrorText", "", size=22), 8)
error_panel = ui.panel("ErrorPanel", [error_text], ui.YELLOW, active=False, where=((24, -484), (340, 90), TL, TL))
labels_btn = ui.button_at("ShowLabelsButton", "Hide Labels", ((-24, 30), (190, 60), BR, BR), size=22)
back_btn = ui.button_at("BenchViewButton", "Back to the bench", ((-24, 104), (240, 60), BR, BR), size=22)
top_hint = ui.at(ui.paint(ui.text("TopViewHint", "Choose Top View to turn the laser and the target", size=24),
                          ui.YELLOW), (0, -100), (640, 50), T)
reflection_canvas = ui.canvas("ReflectionCanvas", [angle_panel, error_panel, labels_btn, back_btn, top_hint], sorting=2)
ui.legible_tints(reflection_canvas)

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

# ---- the frame: tabs, reset, tour, camera -------------------------------------------------------
shell = labframe.Shell(NS, "Explore how light travels and how it is reflected. Choose a tab above, then an experiment.",
                       ((0, 262), (940, 270), B), objective_lines=180, tab_width=900,
                       title="Light")
shell.templates([reflection])
manager = shell.manager()
# The inference tray (kit.inference_panel's shape): its heading and its message on a card show only
# while it is up.
inference = ui.rect(kit.inference_panel(NS), (0, 16), (1000, 210), B, B)
inference["components"][0]["color"] = [1, 1, 1, 0]
head, message = inference["children"][0], inference["children"][1]
message["components"][0]["fontSize"] = 22
tray = ui.paint(O("Tray", [], [ui.fill(message, 12)], ui=True), ui.PANEL)
inference["children"][1] = tray
ui.lay(inference, {"Heading": ui.top_strip(44, 8), "Tray": ((0, 0), (0, -56), BL, (0.5, 0), (1, 1)),
                   "Notch": kit.INFERENCE_RECTS["InferencePanel/Notch"]})
for st in inference["components"][1]["runtimeAnimatorController"]["layers"][0]["states"]:
    up = st["name"] == "inferencePanelUp"
    st.setdefault("curves", []).extend([show("Heading", (0, up)), show("Tray", (0, up))])
head["active"] = tray["active"] = False
inference_canvas = ui.canvas("InferenceCanvas", [inference], sorting=3)
experiments = [shell.experiment(name, bench, [], []) for name, bench in (("Laws of Reflection", reflection),)]
controller = labframe.controller(NS, manager, experiments, name="Main")
scene = shell.scene(controller, (0, 0.05, -0.05), {
    "Front": ((0, 0.42, -0.95), (22, 0, 0)), "Left": ((-0.95, 0.38, -0.05), (20, 90, 0)),
    "Right": ((0.95, 0.38, -0.05), (20, -90, 0)), "Top": ((0, 0.95, -0.1), (88, 0, 0))},
    room=[apparatus.table(top=0, size=(3, 0.1, 1.6)),
          apparatus.prop("Floor3D", "cube", (0, -0.8, 0), (8, 0.05, 6), [0.55, 0.58, 0.62, 1]),
          apparatus.prop("BackWall", "cube", (0, 0.6, 1.2), (8, 3, 0.1), [0.86, 0.88, 0.84, 1])],
    canvases=[inference_canvas])
write_json(out_path(__file__, "Light_TK604.json"), scene)
