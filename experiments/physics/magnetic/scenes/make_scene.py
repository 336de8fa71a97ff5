#!/usr/bin/env python3
"""Writes Magnetic.json: the magnet lab, its two tabs ("Magnetic Field", "Magnetic Force") and six
experiments under the activity switch "Main", the straight conductor's bench (a vertical wire through
a cardboard sheet, battery holder with four cells, plug key, ammeter, rheostat, bulb, compass, iron
filings, the tapping hand and the right-hand-rule hand) and its guided-tour hints.
The benches find their screen controls by their place under the object "UIManager" (its child 0,
the panel root, and that root's children by index), so the panel root's children are made in that
order. For the window: a camera on the bench, a light, the table, each part as a primitive mesh with
its click collider fitted round it, and a screen laid out against 1920 x 1080.

Run it from any folder after changing the layout; the scene file is committed next to it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, camera, kit, labframe, out_path, tour, ui, write_json  # noqa: E402
from scenes.core import O, R, bind, call, find  # noqa: E402
from scenes.curves import move, show  # noqa: E402

NS = "Magnetic."
C, TL, TR, BL, BR, T, B, L, RIGHT, FULL = ui.C, ui.TL, ui.TR, ui.BL, ui.BR, ui.T, ui.B, ui.L, ui.RIGHT, ui.FULL
Rect = ui.rect
COPPER = [0.85, 0.45, 0.2, 1]
WIRE = [0.75, 0.15, 0.1, 1]
CARD = [0.93, 0.9, 0.82, 1]
FILINGS = [0.3, 0.3, 0.32, 1]
SKIN = [0.93, 0.74, 0.6, 1]
FLOW = [1, 0.75, 0.1, 0.85]
EXPERIMENTS = ["Straight Conductor", "Circular Coil", "Solenoid", "Toroid", "Current Carrying Rod",
               "Motion of Charged Particles"]


def Part(name, trigger, kids=(), next_action="", states=None, extra=()):
    p = kit.part(NS, name, [trigger], states or [trigger], kids, extra=extra)
    p["components"][0]["nextaction"] = next_action
    return p


def Empty(name):
    return O(name, active=False, ui=True)


# ---- the screen: the panel root's children, by index ----

uim = ui.canvas("UIManager")
tab_bar = Rect(labframe.tab_bar(), (380, -20), (620, 60), TL, TL)
pause = Rect(ui.button("PauseButton", "Pause"), (-244, -20), (150, 56), TR, TR)
tour_btn, exit_tour, banner = tour.buttons()
labels_btn = Rect(ui.button("LabelsButton", "Labels", calls=[call(uim, NS + "UIManager", "ToggleLabels")]), (-404, -20),
                  (150, 56), TR, TR)
zoom_in, zoom_out = ui.button("ZoomIn", "+"), ui.button("ZoomOut", "-")
zoom_slider = Rect(ui.slider("ZoomSlider", 20, 120, 60), (-24, -64), (170, 20), RIGHT, RIGHT)
top_bar = ui.fill(O("TopBar", [], [pause, labels_btn, tour_btn, exit_tour, ui.paint(banner, ui.YELLOW), zoom_in, zoom_out,
                                   zoom_slider], ui=True))
ui.lay(top_bar, dict(tour.BUTTON_RECTS, ZoomIn=labframe.ZOOM_RECTS["ZoomIn"], ZoomOut=labframe.ZOOM_RECTS["ZoomOut"]))

reset = labframe.reset()

# The bench controls (child 3): the tap and current buttons carry the sequencer's "Tap" and
# "ShowArrow" steps; the compass position slider sends its stations.
tap_btn = Rect(ui.button("Tap", "Tap the cardboard", active=False), (0, 0), (300, 56), T, T)
tap_btn["components"].append({"type": NS + "InteractiveObjectTrigger", "animationTrigger": "Tap"})
current_btn = Rect(ui.button("ShowArrow", "Show Current", active=False), (0, -62), (300, 56), T, T)
current_btn["components"].append({"type": NS + "InteractiveObjectTrigger", "animationTrigger": "ShowArrow"})
compass_slider = ui.slider("CompassSlider", 0, 8, 0, whole=True, active=False)
compass_slider["children"].append(ui.rect(ui.text("CompassCaption", "Compass position", size=22), (0, 34), (300, 30),
                                          T, T))
Rect(compass_slider, (0, -210), (300, 28), T, T)
slots = [Empty("Slot%d" % i) for i in range(15)]
create_btn = Rect(ui.button("CreateMagnet", "Soft-iron cylinder in / out", size=22, active=False), (0, -122), (300, 52),
                  T, T)
ring_button = Rect(ui.button("MetalicRing", "Metallic ring in / out", size=22, active=False), (0, -122), (300, 52), T, T)
# The rod's bench: the cells out of the holder (3/8), the magnet's poles reversed (3/14); the rod bench
# binds them itself.
remove_btn = Rect(ui.button("RemoveBattery", "Remove the cells", size=22, active=False), (0, -122), (300, 52), T, T)
reverse_btn = Rect(ui.button("ReverseMagnet", "Reverse the magnet", size=22, active=False), (0, -176), (300, 52), T, T)
slots[3], slots[4], slots[6], slots[7], slots[13] = tap_btn, current_btn, create_btn, ring_button, compass_slider
slots[8], slots[14] = remove_btn, reverse_btn
# Below the app's Back, its slots closer together so that it still ends where the resistance panel begins.
controls = Rect(O("BenchControls", [], slots, ui=True), (24, -132), (320, 228), TL, TL)

# The inference tray (child 4): the tray itself (child 0) shows while the panel is up.
head = ui.rect(ui.text("Heading", "", size=28), (0, -8), (-20, 44), TL, T, TR)
head["components"][0]["fontStyle"] = "Bold"
message = ui.rect(ui.text("Message", "", size=22), (0, 10), (-40, 100), BL, B, BR)
tray = ui.fill(ui.paint(O("Tray", [], [head, message], active=False, ui=True), [1, 1, 1, 0.95]))
notch = Rect(ui.button("Notch", "^"), (0, 0), (80, 30), T, B)
moves = [{"from": "Down", "to": "inferencePanelUp", "conditions": [{"mode": "If", "parameter": "Up"}]},
         {"from": "inferencePanelUp", "to": "Down", "conditions": [{"mode": "IfNot", "parameter": "Up"}]}]
panel_anim = kit.anim("InferencePanel", [kit.state("Down", 0.3), kit.state("inferencePanelUp", 0.3)],
                      [{"name": "Up", "type": "Bool"}], moves, "Down", idle=False)
states = panel_anim["runtimeAnimatorController"]["layers"][0]["states"]
states[0]["curves"] = [show("Tray", (0, False))]
states[1]["curves"] = [show("Tray", (0, True))]
inference = ui.group("InferencePanel", [tray, Empty("MessageSlot"), notch], ((0, 40), (900, 170), B, B),
                     comps=[panel_anim])
inference["components"].append({"type": NS + "InferencePanelSetText", "HeadingText": R(head, "Text"),
                                "MessageText": R(message, "Text"), "NotchButton": R(notch, "Button")})

instructions = ui.fill(O("ExperimentInstructions", ui=True))

cam_views, view_buttons = camera.view_buttons(size=22)
ui.lay([cam_views], camera.VIEW_RECTS)

objective_next = Rect(ui.button("ObjectiveNext", "Next"), (0, 16), (160, 52), B, B)
objective = Rect(ui.paint(O("ObjectivePanel", [], [
    ui.rect(ui.text("ObjectiveText", "Objective: find the magnetic field of a current and the force a field "
                                     "exerts on a current. Choose a tab above, then an experiment.", size=24),
            (0, -14), (-40, 140), TL, T, TR), objective_next], ui=True), ui.PANEL), (0, 80), (640, 240), C, C)
lesson = tour.lesson(color=ui.YELLOW)
left_i, front_i, zoom_i, orbit_i, cube_i = ui.lay(list(lesson.values()), dict(
    tour.LESSON_RECTS, frontClickI=((-210, 310), (420, 50), RIGHT, RIGHT),
    camZoomClickI=((-210, -110), (420, 110), RIGHT, RIGHT), cubeClickI=((0, 270), (560, 50), B, B)))

congrats = kit.congratulations()
ui.lay([congrats], kit.CONGRATULATIONS_RECTS)

# The rheostat (child 14): its inner group's first child is the slider (the contact's place).
res_slider = Rect(ui.slider("ResistanceSlider", -0.2936, 0.2936, -0.2936), (0, -50), (300, 28), T, T)
res_slider["components"].append({"type": NS + "ResistanceGamobjectMove"})
res_slider["components"][0]["onValueChanged"] = [call(res_slider, NS + "ResistanceGamobjectMove", "Move")]
res_inner = ui.fill(O("ResistanceInner", [], [res_slider, Rect(ui.text("ResistanceCaption", "Rheostat", size=22),
                                                               (0, -4), (300, 34), T, T)], ui=True))
resistance = Rect(O("Resistance", [], [res_inner], active=False, ui=True), (24, -360), (320, 90), TL, TL)

# The introduction (child 15): child 0 -> child 0 is its text.
start_text = ui.fill(ui.text("StartInfoText", "", size=21, align="UpperLeft"), 14)
start_close = Rect(ui.button("StartInfoClose", "OK"), (0, 12), (140, 48), B, B)
start_info = Rect(ui.paint(O("StartInfo", [], [ui.rect(O("StartInfoBox", [], [start_text], ui=True), (0, 30), (0, -70),
                                                       BL, C, TR), start_close], active=False, ui=True), ui.PANEL),
                  (-220, 150), (560, 330), RIGHT, RIGHT)


def Dial(name, caption, x):
    needle = ui.rect(ui.paint(O(name + "Needle", ui=True), ui.RED), (0, 0), (6, 60), C, (0.5, 0))
    label = ui.rect(ui.text(name + "Label", caption, size=22), (0, 8), (140, 30), B, B)
    return Rect(ui.paint(O(name, [], [needle, label], active=False, ui=True), ui.PANEL), (x, 24), (150, 150), BR, BR)


compass_dial = Dial("CompassDial", "Compass", -24)
ammeter_dial = Dial("AmmeterDial", "Ammeter (A)", -190)


def Prompt(name, caption, where, button="OK", pre=0):
    p = kit.prompt(name, caption, active=False, button=button)
    ui.lay([p], kit.prompt_rects(name, (420, 130), where))
    ui.paint(p, ui.YELLOW)
    if not pre:
        return p
    # A hint group whose hint is its child `pre` (the scripts read it by index).
    return ui.fill(O(name + "Group", [], [Empty(name + "Slot%d" % i) for i in range(pre)] + [p], active=False, ui=True))


arrow_hint = Rect(ui.paint(ui.text("ShowArrowHint", "Click Show Current to see the current's direction.", size=20,
                                   active=False), ui.YELLOW), (340, -176), (420, 56), TL, TL)
compass_hint = Prompt("CompassHint", "Move the compass round the wire.", ((340, -250), TL, TL), "Move", pre=3)
battery_hint = Prompt("BatteryHint", "Put the cell in the holder.", ((0, -40), C, C), "Insert")
rheostat_hint = Prompt("RheostatHint", "Set the rheostat.", ((340, -360), TL, TL), "Set", pre=2)
turns_hint = Prompt("TurnsHint", "Change the number of turns of the coil.", ((340, -460), TL, TL), "Change", pre=4)
tap_hint = Prompt("TapHint", "Tap the cardboard to settle the iron filings.", ((340, -132), TL, TL), "Tap")
observation = Rect(ui.paint(ui.text("Observation", "Observe the iron filings form circles round the wire.",
                                    active=False), ui.YELLOW), (0, 330), (700, 50), B, B)
hints = ui.whole("StraightHints", [arrow_hint, compass_hint, battery_hint, rheostat_hint, turns_hint, tap_hint,
                                   observation])
observe = Rect(ui.paint(ui.text("ObserveHint", "Observe the iron filings.", active=False), ui.YELLOW), (0, 390),
               (600, 50), B, B)
zoom_text = ui.fill(ui.text("ZoomText", "", size=40), 20)
zoom_panel = Rect(ui.paint(O("ZoomPanel", [], [zoom_text], active=False, ui=True), ui.PANEL), (0, 0), (1200, 300), C, C)
zoom_manager = ui.fill(O("InstructionZoomManager", [{"type": NS + "ZoomManager", "Target": R(zoom_text, "Text"),
                                                     "Panel": R(zoom_panel)}], [zoom_panel], ui=True))
start_hint = Rect(ui.paint(ui.text("StartHint", "Choose Magnetic Field or Magnetic Force above to begin.", size=22),
                           ui.YELLOW), (380, -230), (620, 44), TL, TL)  # below the tab's hint box


# The charged-particle panel (child 18): the particle buttons and the six launch buttons in a row
# (child 0), the board flip (child 1); each button's hint is its child 1, whose child 2 -> 1 acts.
def ParticleButton(name, caption, y):
    b = Rect(ui.button(name, caption, size=22, kids=[kit.prompt(name + "Hint", "", active=False)]), (0, y),
             (300, 48), T, T)
    ui.lay([b], {name + "/" + k: v for k, v in
                                  kit.prompt_rects(name + "Hint", (380, 120), ((10, 0), RIGHT, L)).items()})
    ui.paint(find(b, name + "Hint"), ui.YELLOW)
    return b


LAUNCHES = [("EOption1", "Electron from outside"), ("EOption2", "Electron from inside"),
            ("POption1", "Proton from outside"), ("POption2", "Proton from inside"),
            ("NOption1", "Neutron from outside"), ("NOption2", "Neutron from inside")]
particle_row = ui.fill(O("ParticleButtons", [], [
    ParticleButton("ElectronButton", "Electron", 0), ParticleButton("ProtonButton", "Proton", -54),
    ParticleButton("NeutronButton", "Neutron", -108)] +
    [ParticleButton(n, c, -176 - 54 * i) for i, (n, c) in enumerate(LAUNCHES)], ui=True))
flip_btn = ParticleButton("FlipBoardButton", "Flip the board", -520)
particle_panel = ui.group("ParticlePanel", [particle_row, flip_btn], ((24, -132), (320, 580), TL, TL), False)
for n in ("ElectronButton", "ProtonButton", "NeutronButton", "FlipBoardButton"):
    find(particle_panel, n if n == "FlipBoardButton" else "ParticleButtons/" + n)
for n, c in (("ElectronButton", "Choose the electron."), ("ProtonButton", "Choose the proton."),
             ("NeutronButton", "Choose the neutron."), ("FlipBoardButton", "Flip the board to reverse the field.")):
    path = n if n == "FlipBoardButton" else "ParticleButtons/" + n
    find(particle_panel, path + "/" + n + "Hint/" + n + "HintBox/" + n + "HintText")["components"][0]["text"] = c
for n, c in LAUNCHES:
    find(particle_panel, "ParticleButtons/%s/%sHint/%sHintBox/%sHintText" % (n, n, n, n))["components"][0]["text"] = (
        "Launch the " + c.lower() + " the field.")

# The number of turns (child 15): its inner group's first child is the slider (0, 0.5, 1), released
# to the nearest of the three.
turns_caption = Rect(ui.text("TurnsValue", "High", size=22), (0, -4), (300, 34), T, T)
turns_slider = Rect(ui.slider("TurnsSlider", 0, 1, 1), (0, -50), (300, 28), T, T)
turns_slider["components"].append({"type": NS + "SliderSnapScript", "text": R(turns_caption, "Text")})
# The magnet size (child 17): a toggle between the small and the big magnet.
size_caption = Rect(ui.text("MagnetSizeCaption", "Magnet size", size=22), (0, -4), (300, 34), T, T)
size_btn = Rect(ui.button("MagnetSizeButton", "Small", size=22), (0, -42), (300, 48), T, T)
size_btn["components"].append({"type": NS + "SliderNo4Magnet", "text": R(size_btn["children"][0], "Text")})
bind(size_btn, call(size_btn, NS + "SliderNo4Magnet", "Magsizetoogle"))
magnet_size = Rect(O("MagnetSize", [], [size_caption, size_btn], active=False, ui=True), (24, -460), (320, 90), TL, TL)
turns_group = ui.group("Turns", [ui.whole("TurnsInner", [turns_slider, turns_caption])],
                       ((24, -460), (320, 90), TL, TL), False)
root = ui.fill(O("PanelRoot", [], [
    tab_bar, top_bar, reset, controls, inference, cube_i, cam_views, objective, left_i, front_i, zoom_i, orbit_i,
    instructions, congrats, resistance, turns_group, compass_dial, magnet_size, particle_panel, zoom_manager, observe,
    start_info, ammeter_dial, hints, Empty("Slot24"), start_hint], ui=True))
uim["children"] = [root]
ORDER = [k["name"] for k in root["children"]]
assert (ORDER.index("ExperimentInstructions"), ORDER.index("Resistance"), ORDER.index("Turns"), ORDER.index("CompassDial"),
        ORDER.index("MagnetSize"), ORDER.index("ParticlePanel"), ORDER.index("StartInfo"), ORDER.index("AmmeterDial"),
        ORDER.index("StartHint")) == (12, 14, 15, 16, 17, 18, 21, 22, 25)

# Templates: the tab button (caption, prompt; a tab's row becomes child 2), the row of a tab's
# experiments, the tour's bubble (pointer, text panel, button box whose child holds the button).
bubble = kit.instruction_bubble()
templates, tab_prefab, row_prefab = labframe.templates(row_height=260, bubble=bubble)
bench_templates = O("BenchTemplates", [], [], active=False)

# ---- the straight conductor's bench (bench-local: the table top at y 0) ----

HEIGHT = 0.7          # the vertical wire
BOARD_Y = 0.3        # the cardboard sheet
STATION_R = 0.24      # the compass stations round the wire
COIL_R = 0.16         # the circular coil
TOROID_R = 0.2        # the toroid's ring
LEAD_END = (0.66, 0.01, -0.1)  # where the loose lead ends on the table, clear of the cardboard


def Wire(name, a, b, color=WIRE, radius=0.012):
    """A straight wire from a to b as a thin cylinder."""
    d = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(x * x for x in d))
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    if abs(d[1]) > 1e-6 and abs(d[0]) < 1e-6 and abs(d[2]) < 1e-6:
        rot = (0, 0, 0)
    elif abs(d[2]) < 1e-6:
        rot = (0, 0, 90)
    else:
        rot = (90, 0, 0)
    o = apparatus.prop(name, "cylinder", mid, (radius, length / 2, radius), color, rot)
    return o


def MakeBench(coil, solenoid=False, toroid=False, rod=False):
    """A circuit bench: the straight conductor's, or (coil) the circular coil's, or (rod) the
    current-carrying rod's."""
    wires = {n: Wire(n, a, b) for n, a, b in (
        ("WireFront", (-0.75, 0.02, -0.35), (0.75, 0.02, -0.35)),
        ("WireRightBack", (0.75, 0.02, -0.35), (0.75, 0.02, 0)),
        ("WireUp", (0.75, 0.02, 0), (0.75, HEIGHT, 0)),
        ("WireTop", (0.75, HEIGHT, 0), (0, HEIGHT, 0)),
        ("WireLeftBack", (-0.75, 0.02, -0.35), (-0.75, 0.02, 0)),
        ("WireBase", (-0.75, 0.02, 0), (0, 0.02, 0)))}
    for w in wires.values():
        next(c for c in w["components"] if c["type"] == "MeshRenderer")["enabled"] = False
    three_v = [wires[n] for n in ("WireFront", "WireRightBack", "WireUp", "WireTop", "WireLeftBack", "WireBase")]
    empty_holder = [wires[n] for n in ("WireRightBack", "WireUp", "WireTop", "WireBase")]

    if rod:
        rod_parts, flow, rod_refs = RodParts()
    elif toroid:
        conductor, flow, coils, loose_coil, iron, arrows = ToroidParts()
    elif solenoid:
        conductor, flow, coils, loose_coil, iron, arrows = SolenoidParts()
    elif coil:
        conductor, flow, coils, loose_coil = CoilParts()
    elif not rod:
        conductor = apparatus.prop("StraightWire", "cylinder", (0, HEIGHT / 2, 0), (0.016, HEIGHT / 2, 0.016), COPPER)
        flow = apparatus.prop("CurrentCylinder", "cylinder", (0, HEIGHT / 2, 0), (0.03, HEIGHT / 2 - 0.02, 0.03),
                              FLOW)
    # The lead not yet connected lies on the table from the circuit's corner to its copper end, beside
    # the cardboard (not across it): the click lifts the end up to the top of the conductor.
    placeholder = apparatus.rod("LooseWire", (0.75, 0.01, -0.35), LEAD_END, 0.008, [0.6, 0.6, 0.62, 1])

    # The filings (hidden until the cardboard gets them): rings round the wire that the tap settles.
    plane = apparatus.prop("IronFilings", "cylinder", (0, BOARD_Y + 0.009, 0), (0.31, 0.002, 0.31), CARD, active=False)
    for i, r in enumerate((0.27, 0.21, 0.15, 0.09, 0.05)):
        plane["children"].append(apparatus.prop("FilingsRing%d" % i, "cylinder", (0, 0.1 * (i + 1), 0),
                                                (r / 0.31, 1, r / 0.31), FILINGS if i % 2 == 0 else CARD))
    card = Part("Carboard", "CardBord")
    apparatus.look(card, "cube", (0, BOARD_Y, 0), (0.9, 0.015, 0.7), CARD)
    kit.clips(card, CardBord=[show("../IronFilings", (0, False), (0.5, True))])
    legs = [apparatus.prop("BoardLeg%d" % i, "cylinder", (x, BOARD_Y / 2, z), (0.015, BOARD_Y / 2, 0.015), apparatus.METAL)
            for i, (x, z) in enumerate(((-0.4, -0.3), (0.4, -0.3), (-0.4, 0.3), (0.4, 0.3)))]

    # The circular coil's controller takes its wire as "WireShow"; the solenoid's, the toroid's and the
    # others' as "WireActive".
    circular = coil and not (rod or solenoid or toroid)
    wire_part = Part("Wire", "WireConnect", next_action="WireShow" if circular else "WireActive")
    end = (LEAD_END[0] - 0.06, 0.015, LEAD_END[2])  # the capsule lying, its radius 1.5 cm
    apparatus.look(wire_part, "capsule", end, (0.03, 0.08, 0.03), COPPER, (0, 0, 90))
    # Up beside the cardboard first, then across to the conductor's top.
    kit.clips(wire_part, WireConnect=[move("", (0, end), (0.5, (end[0], HEIGHT + 0.08, end[2])), (1, (0.04, HEIGHT, 0)))])

    # The plug key: brass plate, and the plug the student pushes in; it closes the circuit 2 s later.
    plug = Part("Plug", "PlugIn", next_action="closed" if coil else "Plug",
                extra=[] if coil else [{"type": NS + "Ledon"}])
    apparatus.look(plug, "cylinder", (-0.2, 0.16, -0.35), (0.025, 0.06, 0.025), apparatus.DARK)
    kit.clips(plug, PlugIn=[move("", (0, (-0.2, 0.16, -0.35)), (1, (-0.2, 0.08, -0.35)))])
    key_base = apparatus.prop("KeyBase", "cube", (-0.2, 0.02, -0.35), (0.16, 0.04, 0.1), apparatus.BRASS)

    # The ammeter: a box, its face and the needle that turns by the current (10 I - 47 degrees).
    needle_mesh = apparatus.prop("NeedleMesh", "cube", (0, 0.035, 0), (0.005, 0.07, 0.004), [0.85, 0.1, 0.1, 1])
    ammeter_needle = O("Ammeterneedle", [], [needle_mesh])
    ammeter_needle["transform"] = {"position": [0.2, 0.1, -0.392], "rotation": [0, 0, -47]}
    lead = apparatus.prop("AmmeterLead", "cylinder", (0.29, 0.05, -0.35), (0.006, 0.05, 0.006), WIRE, active=False)
    ammeter = Part("Ammeter", "AmmeterConnect", [lead])
    apparatus.look(ammeter, "cube", (0.2, 0.09, -0.35), (0.2, 0.18, 0.08), [0.2, 0.22, 0.3, 1])
    # Its children keep their own shape: the lead sits beside the box, not scaled by it.
    lead["transform"] = {"position": [0.5, -0.2, 0], "scale": [0.03, 0.28, 0.075]}
    kit.clips(ammeter, AmmeterConnect=[show("AmmeterLead", (0, False), (0.5, True))])
    ammeter_face = apparatus.prop("AmmeterFace", "cylinder", (0.2, 0.1, -0.391), (0.13, 0.002, 0.13), ui.WHITE, (90, 0, 0))

    # The rheostat: a coil on a bar; the sliding contact moves along it with the slider (its local x).
    rheostat = Part("Rheostat", "RheostatConnect")
    apparatus.look(rheostat, "cylinder", (0.45, 0.06, -0.6), (0.05, 0.32, 0.05), [0.62, 0.45, 0.25, 1], (0, 0, 90))
    kit.clips(rheostat, RheostatConnect=[move("", (0, (0.45, 0.06, -0.6)), (0.5, (0.45, 0.09, -0.6)),
                                              (1, (0.45, 0.06, -0.6)))])
    contact = apparatus.prop("RheostatContact", "cube", (-0.2936, 0.12, 0), (0.03, 0.05, 0.06), apparatus.DARK)
    slide = O("RheostatSlide", [], [contact])
    slide["transform"] = {"position": [0.45, 0, -0.6]}

    bulb = apparatus.prop("Bulb", "sphere", (0.95, 0.12, -0.2), (0.08, 0.1, 0.08), [1, 0.95, 0.7, 0.9])
    if coil:
        bulb["components"].append({"type": NS + "Ledon"})
    bulb_base = apparatus.prop("BulbBase", "cylinder", (0.95, 0.03, -0.2), (0.05, 0.03, 0.05), apparatus.METAL)


    def Cell(i, volts):
        """Cell i of the holder: inside it at the start (12 V with all four); "Default" takes it out beside
        the holder, "Play" puts it back and sets its voltage."""
        inside = (-0.62 + 0.075 * i, 0.06, -0.35)
        outside = (-0.62 + 0.075 * i, 0.03, -0.55)
        name = "battery" if i == 1 else "Cell%d" % i
        o = O(name, [{"type": NS + "BatteryInteraction"}, {"type": NS + "SetBatteryVolt", "volt": volts},
                     {"type": "CapsuleCollider", "radius": 0.5, "height": 2, "enabled": False},
                     kit.anim(name, [kit.state("Play", 0.6, [(0.6, "setvolt12")]), kit.state("Default", 0.6)])])
        apparatus.look(o, "cylinder", inside, (0.03, 0.03, 0.03), [0.15, 0.15, 0.18, 1], (0, 0, 90))
        kit.clips(o, Play=[move("", (0, outside), (0.6, inside))], Default=[move("", (0, inside), (0.6, outside))])
        return o


    holder = O("BatteryHolder", [{"type": NS + "BatteryInteraction"}, {"type": NS + "SetBatteryVolt", "voltzero": 0},
                                 {"type": "CapsuleCollider", "radius": 0.5, "height": 1},
                                 kit.anim("BatteryHolder", [kit.state("Play", 0.5), kit.state("Back", 0.5)])])
    apparatus.look(holder, "cube", (-0.51, 0.03, -0.35), (0.34, 0.06, 0.1), [0.25, 0.3, 0.45, 1])
    cells = [Cell(i, 3 * i) for i in range(1, 5)]

    # The compass on the board: its body, and its needle (child 1), which the field turns.
    compass_needle = apparatus.prop("CompassNeedle", "cube", (0, 0.012, 0), (0.012, 0.004, 0.1), [0.85, 0.1, 0.1, 1])
    compass = O("Compass", [], [apparatus.prop("CompassBody", "cylinder", (0, 0, 0), (0.12, 0.01, 0.12), ui.WHITE),
                                compass_needle])
    OFF_BOARD = (-0.95, 0.02, 0.25)
    compass["transform"] = {"position": list(OFF_BOARD)}
    stations = [O("Station0", pos=OFF_BOARD)]
    if toroid:
        # Six stations outside the ring (no field there), eight round its tube, where the field is.
        for k in range(1, 15):
            r, a = (0.33, math.radians(150 - 30 * (k - 1))) if k <= 6 else (TOROID_R, math.radians(90 - 45 * (k - 7)))
            stations.append(O("Station%d" % k, pos=(r * math.cos(a), BOARD_Y + 0.01, r * math.sin(a))))
    else:
        for k in range(1, 9):
            a = math.radians(90 - 45 * (k - 1))
            stations.append(O("Station%d" % k, pos=(STATION_R * math.cos(a), BOARD_Y + 0.01, STATION_R * math.sin(a))))
    station_group = O("CompassStations", [], stations)

    # The hand that taps the cardboard, and the right hand round the wire (thumb along the current).
    tap_hand = O("TapHand", [{"type": "CapsuleCollider", "radius": 0.5, "height": 2, "enabled": False},
                             kit.anim("TapHand", [kit.state("Take 001", 1), kit.state("Default", 0.2)])], active=False)
    apparatus.look(tap_hand, apparatus.hand_in_capsule((0.05, 0.09, 0.05)), (0.3, BOARD_Y + 0.2, -0.2), (0.05, 0.09, 0.05),
                   SKIN, (0, 0, 90))
    kit.clips(tap_hand, **{"Take 001": [move("", (0, (0.3, BOARD_Y + 0.2, -0.2)), (0.25, (0.3, BOARD_Y + 0.05, -0.2)),
                                             (0.5, (0.3, BOARD_Y + 0.2, -0.2)), (0.75, (0.3, BOARD_Y + 0.05, -0.2)),
                                             (1, (0.3, BOARD_Y + 0.2, -0.2)))]})


    def Label3D(name, caption, pos):
        return O(name, [{"type": "TextMesh", "text": caption, "characterSize": 0.04, "anchor": "MiddleCenter",
                         "color": ui.INK}, {"type": NS + "CameraLookAt"}, {"type": NS + "Label"}],
                 active=False, pos=pos, tag="Label")


    if rod:
        return RodBench(rod_parts, flow, rod_refs, wire_part, placeholder, plug, key_base, ammeter, ammeter_face,
                        ammeter_needle, rheostat, slide, contact, bulb, bulb_base, holder, cells, wires, three_v,
                        empty_holder)
    hand_labels = [Label3D("CurrentLabel", "Current I", (0.12, 0.25, 0)), Label3D("FieldLabel", "Field B", (0.16, 0, 0))]
    fist = apparatus.prop("Fist", "sphere", (0, 0, 0), (0.12, 0.1, 0.12), SKIN)
    thumb = apparatus.prop("Thumb", "capsule", (0.0, 0.1, -0.05), (0.025, 0.06, 0.025), SKIN)
    hand_rule = O("HandRule", [kit.anim("HandRule", [kit.state("Take 001", 1), kit.state("Default", 0.2)]),
                               {"type": NS + "handlabel", "labels": [R(l) for l in hand_labels]}],
                  [fist, thumb] + hand_labels, active=False, pos=(0, 0.78, 0))

    probe = ProbeCompass(bulb, toroid) if solenoid or toroid else []

    bench = O("ToroidBench" if toroid else "SolenoidBench" if solenoid else "CircularCoilBench" if coil
              else "StraightConductorBench", [],
              ([loose_coil] if coil and loose_coil else []) + ([iron] + arrows if solenoid else []) +
              (list(iron) + arrows if toroid else []) + [
        card, plane, conductor, flow, wire_part, placeholder, plug, key_base, ammeter, ammeter_face, ammeter_needle, rheostat,
        slide, bulb, bulb_base, holder] + cells + [compass, station_group, tap_hand, hand_rule] + legs +
        list(wires.values()) + probe, active=False)
    bench["transform"] = {"position": [-0.79, -0.3, 0]}
    controller = {"type": NS + ("ToroidController" if toroid else "SolenoidController" if solenoid
                                else "CircularLoopController" if coil
                                else "StraightConductorController"),
                  "WiresMat": [R(w) for w in three_v],
         "allwires": [R(w) for w in three_v], "leftsidewire": [R(w) for w in empty_holder],
         "leftsidewire3V": [R(w) for w in three_v], "batterys": [R(holder)] + [R(c) for c in cells],
         "Diablewire": R(placeholder), "Cyilender": R(flow), "rod": R(contact), "Ammeterneedle": R(ammeter_needle),
         "Led": R(bulb), "Plane": R(plane), "Carboard": R(card), "Tap_hand": R(tap_hand), "HandRule": R(hand_rule),
         "Compass": R(compass), "Compassneedle": R(compass_needle)}
    bench["components"] = [controller,
                           {"type": NS + "CompassMovementScript", "Compass": R(compass),
                            "position": [R(s) for s in stations]},
                           {"type": NS + "ButtonController"}]
    if coil:
        controller.update(Coils=[R(c) for c in coils], Coil=R(conductor))
        if loose_coil:
            controller["DisableCoil"] = R(loose_coil)
        if solenoid or toroid:
            controller.update(LedOnScrptGameOb=R(bulb), M_F_Arrow=[R(a) for a in arrows])
        if solenoid:
            controller["Metallic_Cylinder"] = R(iron)
        if toroid:
            ring, holder_ring = iron
            controller.update(Metalic_Ring=R(ring), disablemetalicring=R(holder_ring))
        del controller["Carboard"]
        bench["components"].append({"type": NS + "SetCurrentVoltage"})
    else:
        bench["components"].append({"type": NS + "MeasurementComponent", "parent": R(bench)})
    for c in cells + [holder]:
        volt = next(x for x in c["components"] if x["type"] == NS + "SetBatteryVolt")
        volt["Parent" if coil else "magnaticFieldCommon"] = R(bench)
    for o in probe:
        for c in o["components"] + [k for child in o.get("children", []) for k in child["components"]]:
            if c["type"] in (NS + "CompassMove", NS + "CompassMoveToroid", NS + "SetCompassinToroid"):
                c["Parent"] = R(bench)
            if c["type"] == NS + "CompassInteractionScript":
                c["Toroid" if toroid else "parent"] = R(bench)
    return bench


def ProbeCompass(bulb, toroid):
    """The clickable compass of the solenoid and the toroid, beside the board until a click places it:
    at the solenoid's left end, or inside the toroid's ring (in front); its needle (child 1) then
    follows the field toward the target points; the clips' events say where it stands."""
    y = BOARD_Y + 0.01
    if toroid:
        rest, placed, outside, size = (0.55, 0.02, 0.35), (0, y + 0.045, -TOROID_R), (0.38, y, -0.1), 0.06
        targets = [O("FieldTarget", pos=(0.3, y + 0.045 + 0.008, -TOROID_R))]
        clips = {"CompassIn": [move("", (0, rest), (1, placed))], "CompassOut": [move("", (0, placed), (1, rest))],
                 "Compass_Toroid_noRod": [move("", (0, rest), (1, outside))],
                 "Compass_Toroid_noRod_Back": [move("", (0, outside), (1, rest))]}
        states = [kit.state("CompassIn", 1, [(0, "onuicompass"), (1, "SetinToroid")]),
                  kit.state("CompassOut", 1, [(0, "SetoutToroid"), (1, "offuicompass")]),
                  kit.state("Compass_Toroid_noRod", 1, [(0, "onuicompass")]),
                  kit.state("Compass_Toroid_noRod_Back", 1, [(1, "offuicompass")])]
    else:
        rest, placed, size = (-0.55, 0.02, 0.35), (-0.42, y, 0), 0.1
        targets = [O("FieldTargetRight", pos=(0.7, y + 0.012, 0)), O("FieldTargetLeft", pos=(-0.7, y + 0.012, 0))]
        clips = {"CompassPlace": [move("", (0, rest), (1, placed))], "CompassRemove": [move("", (0, placed), (1, rest))]}
        states = [kit.state("CompassPlace", 1, [(0, "setcompassonBoard"), (1, "leftmove")]),
                  kit.state("CompassRemove", 1, [(1, "setcompassoffBoard")])]
    needle = apparatus.prop("ProbeNeedle", "cube", (0, 0.012 * size / 0.1, 0), (0.012 * size / 0.1, 0.004, size),
                            [0.85, 0.1, 0.1, 1])
    follower = {"type": NS + ("CompassMoveToroid" if toroid else "CompassMove"), "ledon": R(bulb, NS + "Ledon")}
    if toroid:
        follower["target_h"] = R(targets[0])
    else:
        follower.update(target_h=R(targets[0]), target_h1=R(targets[1]))
    needle["components"].append(follower)
    click = {"type": NS + "CompassInteractionScript", "animationTrigger": "CompassIn" if toroid else "CompassPlace",
             "animationTrigger2": "CompassOut" if toroid else "CompassRemove"}
    click["toggle1" if toroid else "toggle"] = True
    comps = [click, {"type": "BoxCollider", "size": [2.4 * size, 0.05, 2.4 * size], "center": [0, 0.01, 0]},
             kit.anim("ProbeCompass", states)]
    if toroid:
        comps.append({"type": NS + "SetCompassinToroid", "CompassNeedle": R(needle)})
    compass = O("ProbeCompass", comps, [
        apparatus.prop("ProbeBody", "cylinder", (0, 0, 0), (1.2 * size, 0.01, 1.2 * size), [0.95, 0.93, 0.85, 1]),
        needle], pos=rest)
    kit.clips(compass, **clips)
    return [compass] + targets


def CoilParts():
    """The circular coil upright through the cardboard (its three numbers of turns as one, two and three
    loops, the medium one shown), the current marker round it, and the coil waiting on the table."""
    def Loop(name, z, color=COPPER, r=COIL_R, thick=0.012):
        n = 18
        segs = []
        for k in range(n):
            t = 2 * math.pi * k / n
            segs.append(apparatus.prop("%sSeg%d" % (name, k), "cylinder", (r * math.cos(t), BOARD_Y + r * math.sin(t), z),
                                       (thick, math.pi * r / n * 1.05, thick), color, (0, 0, math.degrees(t))))
        return O(name, [], segs)
    coils = [O("CoilTurns%d" % i, [], [Loop("Loop%d_%d" % (i, j), 0.02 * (j - i / 2)) for j in range(i + 1)],
               active=i == 1) for i in range(3)]
    coil = O("Coil", [], coils, active=False)
    flow = O("CurrentCylinder", [{"type": "MeshRenderer", "enabled": False,
                                  "material": {"colors": {"_Color": FLOW}}},
                                 {"type": "MeshFilter", "sharedMesh": {"asset": "sphere"}}],
             [Loop("FlowLoop", -0.04, FLOW, COIL_R, 0.02)], active=False)
    flow["transform"] = {"position": [0, 0, 0], "scale": [0.001, 0.001, 0.001]}
    loose = Part("LooseCoil", "CoilPlace", [apparatus.prop("LooseCoilMark", "sphere", (0, 1.5, 0), (0.3, 0.3, 0.3),
                                                            [0.6, 0.6, 0.62, 1])], next_action="enablecoil")
    apparatus.look(loose, "cylinder", (-0.55, 0.02, 0.35), (0.2, 0.01, 0.2), [0.72, 0.5, 0.3, 1])
    kit.clips(loose, CoilPlace=[move("", (0, (-0.55, 0.02, 0.35)), (1, (-0.2, 0.25, 0.2)))])
    return coil, flow, coils, loose


def SolenoidParts():
    """The solenoid lying on the board along x (its three numbers of turns as 6, 9 and 12 loops, the
    high one shown), the current marker along it, the soft-iron cylinder beside it and the field arrows
    (hidden until the current flows)."""
    r = 0.09

    def Loops(name, n, color=COPPER, thick=0.01):
        loops = []
        for j in range(n):
            x = -0.25 + 0.5 * j / max(1, n - 1)
            segs = [apparatus.prop("%s_%dSeg%d" % (name, j, k), "cylinder",
                                   (x, BOARD_Y + 0.01 + r + r * math.sin(2 * math.pi * k / 14), r * math.cos(2 * math.pi * k / 14)),
                                   (thick, math.pi * r / 14 * 1.05, thick), color, (math.degrees(2 * math.pi * k / 14), 0, 0))
                    for k in range(14)]
            loops.append(O("%s_%d" % (name, j), [], segs))
        return O(name, [], loops)

    coils = [Loops("Copper_Spring_S", 6), Loops("Copper_Spring_M", 9), Loops("Copper_Spring_L", 12)]
    coils[0]["active"] = coils[1]["active"] = False
    coil = O("Coil", [], coils)
    flow = O("CurrentCylinder", [], [apparatus.prop("FlowRod", "cylinder", (0, BOARD_Y + 0.01 + r, 0),
                                                    (0.02, 0.27, 0.02), FLOW, (0, 0, 90))], active=False)
    iron = O("Metallic_Cylinder", [kit.anim("Metallic_Cylinder", [kit.state("metallic_cylinder", 1),
                                                                   kit.state("reset", 1)])])
    apparatus.look(iron, "cylinder", (0.6, BOARD_Y + 0.01 + r, 0), (0.05, 0.2, 0.05), apparatus.METAL, (0, 0, 90))
    kit.clips(iron, metallic_cylinder=[move("", (0, (0.6, BOARD_Y + 0.01 + r, 0)), (1, (0, BOARD_Y + 0.01 + r, 0)))],
              reset=[move("", (0, (0, BOARD_Y + 0.01 + r, 0)), (1, (0.6, BOARD_Y + 0.01 + r, 0)))])
    arrows = []
    for i, (y, z) in enumerate(((r, 0), (2.4 * r, 0), (-0.2 * r, 0.22), (-0.2 * r, -0.22))):
        arrows.append(O("FieldArrow%d" % i, [], [
            apparatus.prop("FieldArrow%dShaft" % i, "cylinder", (0, BOARD_Y + 0.01 + y, z), (0.008, 0.3, 0.008),
                           [0.15, 0.35, 0.9, 1], (0, 0, 90)),
            apparatus.prop("FieldArrow%dTip" % i, "capsule", (0.32, BOARD_Y + 0.01 + y, z), (0.02, 0.03, 0.02),
                           [0.15, 0.35, 0.9, 1], (0, 0, 90))], active=False))
    return coil, flow, coils, None, iron, arrows


bench = MakeBench(False)
coil_bench = MakeBench(True)
solenoid_bench = MakeBench(True, solenoid=True)


def ToroidParts():
    """The toroid lying on the board round the wire's place (its three numbers of turns as 12, 18 and
    24 loops round the ring, the high one shown), the current marker, the metallic ring with its place
    on the table, and the field arrow along the ring."""
    tube = 0.05

    def Loops(name, n):
        loops = []
        for j in range(n):
            t = 2 * math.pi * j / n
            cx, cz = TOROID_R * math.cos(t), TOROID_R * math.sin(t)
            segs = [apparatus.prop("%s_%dSeg%d" % (name, j, k), "cylinder",
                                   (cx + tube * math.cos(2 * math.pi * k / 10) * math.cos(t),
                                    BOARD_Y + 0.01 + tube + tube * math.sin(2 * math.pi * k / 10),
                                    cz + tube * math.cos(2 * math.pi * k / 10) * math.sin(t)),
                                   (0.006, math.pi * tube / 10 * 1.1, 0.006), COPPER,
                                   (0, -math.degrees(t), math.degrees(2 * math.pi * k / 10)))
                    for k in range(10)]
            loops.append(O("%s_%d" % (name, j), [], segs))
        return O(name, [], loops)

    coils = [Loops("copper_ring_coil_S", 12), Loops("copper_ring_coil_M", 18), Loops("copper_ring_coil_L", 24)]
    coils[0]["active"] = coils[1]["active"] = False
    coil = O("Coil", [], coils)
    flow = O("CurrentCylinder", [], [apparatus.prop("FlowRing", "cylinder", (0, BOARD_Y + 0.01 + tube, 0),
                                                    (2 * TOROID_R + 0.02, 0.004, 2 * TOROID_R + 0.02), FLOW)],
             active=False)
    ring = apparatus.prop("Metalic_Ring", "cylinder", (0, BOARD_Y + 0.01 + tube, 0), (2 * TOROID_R, 0.02, 2 * TOROID_R),
                          apparatus.METAL, active=False)
    place = apparatus.prop("MetalicRingPlace", "cylinder", (-0.55, 0.02, 0.35), (0.2, 0.02, 0.2), apparatus.METAL)
    arrow = O("FieldArrow", [], [
        apparatus.prop("FieldArrowShaft", "cube", (0, BOARD_Y + 0.01 + 2.4 * tube, -TOROID_R), (0.3, 0.012, 0.012),
                       [0.15, 0.35, 0.9, 1]),
        apparatus.prop("FieldArrowTip", "capsule", (0.17, BOARD_Y + 0.01 + 2.4 * tube, -TOROID_R), (0.02, 0.03, 0.02),
                       [0.15, 0.35, 0.9, 1], (0, 0, 90))], active=False)
    return coil, flow, coils, None, (ring, place), [arrow]


toroid_bench = MakeBench(True, toroid=True)


# ---- the current-carrying rod's bench ----

ROD_Y = 0.3           # the rod's height, between the magnet's poles
POLE_N, POLE_S = [0.85, 0.15, 0.12, 1], [0.15, 0.3, 0.85, 1]
HAND_A = (-85.315, -333.118, -213.87)     # the hand-rule model's pose with the poles as they start
HAND_AT = (0.55, 0.5, -0.3)               # where that pose puts the hand on the bench
HAND_LOCAL = (-1.838, -0.092, 1.171)      # the pose's place, from the hand's anchor


def _rot(e):
    """The rotation matrix of Euler angles in degrees, applied Z, then X, then Y."""
    x, y, z = (math.radians(a) for a in e)
    rx = [[1, 0, 0], [0, math.cos(x), -math.sin(x)], [0, math.sin(x), math.cos(x)]]
    ry = [[math.cos(y), 0, math.sin(y)], [0, 1, 0], [-math.sin(y), 0, math.cos(y)]]
    rz = [[math.cos(z), -math.sin(z), 0], [math.sin(z), math.cos(z), 0], [0, 0, 1]]
    mul = lambda a, b: [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]
    return mul(ry, mul(rx, rz))


def _along(u):
    """Euler angles that turn a capsule's long axis (y) along the direction u."""
    n = math.sqrt(sum(c * c for c in u))
    u = [c / n for c in u]
    a = math.degrees(math.acos(max(-1, min(1, u[1]))))
    b = math.degrees(math.atan2(u[0], u[2])) if abs(u[1]) < 0.9999 else 0
    return (a, b, 0)


def HandModel():
    """The left hand of the rule, mirrored as the pose draws it: the first finger along the field
    (down, north pole above), the second along the current in the rod (toward the student), the
    thumb along the rod's push; each finger in its quantity's colour."""
    r = _rot(HAND_A)
    kids = [apparatus.prop("Palm", "sphere", (0, 0, 0), (0.07, 0.05, 0.07), SKIN)]
    for name, world, color in (("ThumbForce", (1, 0, 0), [0.1, 0.62, 0.25, 1]),
                               ("FirstFingerField", (0, -1, 0), POLE_S),
                               ("SecondFingerCurrent", (0, 0, -1), FLOW)):
        # The hand's own direction for a bench direction: through the pose's rotation, then the mirror.
        local = [sum(r[k][i] * world[k] for k in range(3)) for i in range(3)]
        local[0] = -local[0]
        kids.append(apparatus.prop(name, "capsule", tuple(0.085 * c for c in local), (0.026, 0.075, 0.026), color,
                                   _along(local)))
    hand = O("HandRule", [kit.anim("HandRule", [kit.state("Default", 0.2), kit.state("Take 001", 1),
                                                kit.state("Take 001 0", 1)])], kids, active=False)
    hand["transform"] = {"position": list(HAND_LOCAL), "rotation": list(HAND_A), "scale": [-1.2, 1.2, 1.2]}
    anchor = O("HandRuleAnchor", [], [hand], pos=tuple(HAND_AT[i] - HAND_LOCAL[i] for i in range(3)))
    return anchor, hand


def Magnet(name, half_gap, thick, depth, length, active=True):
    """A horseshoe magnet lying on its side: the north pole piece above the rod, the south below, the
    bend beyond the rod's swing (+x)."""
    return O(name, [], [
        apparatus.prop(name + "North", "cube", (0, half_gap + thick / 2, 0), (length, thick, depth), POLE_N),
        apparatus.prop(name + "South", "cube", (0, -half_gap - thick / 2, 0), (length, thick, depth), POLE_S),
        apparatus.prop(name + "Bend", "cube", (length / 2 + thick / 2, 0, 0), (thick, 2 * (half_gap + thick), depth),
                       [0.55, 0.55, 0.6, 1])], active=active)


def RodParts():
    """The stand with its top bar at the wire's height, the rod on two leads from it (the assembly
    that swings about the bar), the current arrow on the rod, and the two magnets on their block."""
    # The stand stands behind and to the left, clear of the rod's swing and of the student's view.
    stand = [apparatus.prop("StandPost", "cylinder", (-0.3, HEIGHT / 2, 0.3), (0.02, HEIGHT / 2, 0.02), apparatus.METAL),
             apparatus.prop("StandArm", "cylinder", (-0.15, HEIGHT, 0.3), (0.02, 0.15, 0.02), apparatus.METAL, (0, 0, 90)),
             apparatus.prop("StandBar", "cylinder", (0, HEIGHT, 0), (0.02, 0.3, 0.02), apparatus.METAL, (90, 0, 0)),
             apparatus.prop("StandBase", "cube", (-0.3, 0.01, 0.3), (0.2, 0.02, 0.2), apparatus.DARK),
             apparatus.prop("MagnetBlock", "cube", (0.03, (ROD_Y - 0.13) / 2, 0), (0.3, ROD_Y - 0.13, 0.2),
                            [0.72, 0.6, 0.45, 1])]
    drop = HEIGHT - ROD_Y
    arrow_head = apparatus.prop("RodArrowHead", "cube", (0, -drop, -0.31), (0.05, 0.05, 0.05), FLOW, (0, 45, 0))
    flow = O("CurrentOnRod", [], [
        apparatus.prop("RodFlow", "cylinder", (0, -drop, 0), (0.035, 0.27, 0.035), FLOW, (90, 0, 0)), arrow_head],
        active=False)
    rod_mesh = apparatus.prop("Rod", "cylinder", (0, -drop, 0), (0.022, 0.26, 0.022), COPPER, (90, 0, 0))
    leads = [apparatus.prop("RodLead%d" % i, "cylinder", (0, -drop / 2, z), (0.005, drop / 2, 0.005), WIRE)
             for i, z in enumerate((-0.2, 0.2))]
    assembly = O("RodToMove", [], leads + [rod_mesh, flow], pos=(0, HEIGHT, 0))
    small = Magnet("Magnet_S", 0.075, 0.04, 0.16, 0.34)
    big = Magnet("Magnet_L", 0.075, 0.055, 0.28, 0.38, active=False)
    magnet = O("MagnetAssembly", [], [small, big], pos=(0, ROD_Y, 0))
    hand_anchor, hand = HandModel()
    return stand + [assembly, magnet, hand_anchor], flow, dict(rodtoMove=assembly, magnets=[small, big],
                                                              magnetGameOB=magnet, HandRule=hand)


def RodBench(parts, flow, refs, wire_part, placeholder, plug, key_base, ammeter, ammeter_face, ammeter_needle,
             rheostat, slide, contact, bulb, bulb_base, holder, cells, wires, three_v, empty_holder):
    bench = O("CurrentCarryingRodBench", [], parts + [
        wire_part, placeholder, plug, key_base, ammeter, ammeter_face, ammeter_needle, rheostat, slide, bulb,
        bulb_base, holder] + cells + list(wires.values()), active=False)
    bench["transform"] = {"position": [-0.79, -0.3, 0]}
    bench["components"] = [
        {"type": NS + "CurrentCarryingController", "WiresMat": [R(w) for w in three_v],
         "allwires": [R(w) for w in three_v], "leftsidewire": [R(w) for w in empty_holder],
         "leftsidewire3V": [R(w) for w in three_v], "batterys": [R(holder)] + [R(c) for c in cells],
         "LedOnScrptGameOb": R(bulb), "Led": R(bulb), "Ammeterneedle": R(ammeter_needle), "rod": R(contact),
         "rodtoMove": R(refs["rodtoMove"]), "disablwwire": R(placeholder), "HandRule": R(refs["HandRule"]),
         "magnets": [R(m) for m in refs["magnets"]], "magnetGameOB": R(refs["magnetGameOB"]),
         "currentonrod": R(flow)},
        {"type": NS + "ButtonController"}, {"type": NS + "SetCurrentVoltage"}]
    for c in cells + [holder]:
        next(x for x in c["components"] if x["type"] == NS + "SetBatteryVolt")["Parent"] = R(bench)
    return bench


rod_bench = MakeBench(True, rod=True)

# ---- the activities under "Main" ----

def Sequence(bench_obj, names):
    """Step indexes of the parts named, in the sequencer's count: the two screen parts (current
    arrows, tap) first, then the bench's parts in its depth-first order."""
    from scenes.core import walk
    order = ["ShowArrow", "Tap"] + [o["name"] for o, _ in walk(bench_obj)
                                    if any(c["type"] == NS + "InteractiveObjectTrigger" for c in o["components"])]
    return [order.index(n) for n in names]


STRAIGHT_STEPS = ["Connect the wire to the top of the straight conductor.", "Connect the ammeter.",
                  "Connect the rheostat.", "Sprinkle iron filings on the cardboard.", "Put the plug in the key.",
                  "Show the direction of the current.", "Tap the cardboard."]


def Activity(name, bench_obj=None, steps=(), sequence=(), extra=(), hidden=(), buttons=()):
    comp = {"type": NS + "ExperimentObject", "sequence": list(sequence), "instructionSequence": list(steps),
            "resetButton": R(reset, "Button"), "experimentInstructionUIParent": R(instructions),
            "instructionPrefab": R(bubble), "StartInfotext": R(start_info), "ObserveInstruction": R(observe),
            "hiddenButton": [R(h) for h in hidden], "ButtonObjects": [R(b, NS + "InteractiveObjectTrigger")
                                                                      for b in buttons], "stepAnimationSeconds": 0.5}
    if bench_obj:
        comp["ExperimentPrefab"] = R(bench_obj)
    if bench_obj:
        benches.append(bench_obj)
    return O(name, [comp] + list(extra), active=False)


# The bench templates stand apart, so that the bench built from one is its activity's child 0 (the
# screen relays and the compass slider reach the bench there).
benches = []


straight = Activity("Straight Conductor", bench, STRAIGHT_STEPS,
                    Sequence(bench, ["Wire", "Ammeter", "Rheostat", "Carboard", "Plug", "ShowArrow", "Tap"]), [
    {"type": NS + "StraigtIntruction", "showarrow": R(arrow_hint), "Experimentinstruction": R(instructions),
     "CompassMove_": R(compass_hint), "batteries": R(battery_hint), "Resistanceslider": R(rheostat_hint),
     "Tap": R(tap_hint), "Observation": R(observation)}],
    hidden=[resistance, tap_btn, current_btn, compass_slider], buttons=[current_btn, tap_btn])
# ---- the motion of charged particles' bench: a board for the field region, the three particles ----

ELECTRON, PROTON, NEUTRON = [0.2, 0.45, 1, 1], [0.9, 0.2, 0.15, 1], [0.6, 0.6, 0.62, 1]


def Paths(name, bend):
    """A particle's path states: from outside the field (launch 1) and from inside it (launch 2),
    bending up or ("_Min") down by `bend`; "Default" puts it back at the board's left edge."""
    z = -0.04
    rest = (-0.75, 0, z)
    out = lambda d: [move("", (0, rest), (0.3, (-0.45, 0, z)), (0.65, (-0.12, d * 0.12, z)), (1, (0.05, d * 0.3, z)))]
    inside = lambda d: [move("", (0, (-0.1, 0, z)), (0.5, (0.12, d * 0.1, z)), (1, (0.22, d * 0.26, z)))]
    states = {"Default": [move("", (0, rest))]}
    if bend:
        states.update({name: out(1), name + "_Min": out(-1), name + "_2": inside(1), name + "_2_Min": inside(-1)})
    else:
        states.update({name: [move("", (0, rest), (1, (0.75, 0, z)))], name + "_2": [move("", (0, (-0.1, 0, z)),
                                                                                        (1, (0.75, 0, z)))]})
    return states


def ParticleObj(name, color, size, bend=True):
    states = Paths(name, bend)
    o = O(name, [kit.anim(name, [kit.state(n, 2 if n != "Default" else 0.2) for n in states], idle=False)])
    apparatus.look(o, "sphere", (-0.75, 0, -0.04), (size, size, size), color)
    kit.clips(o, **states)
    return o


electron_p, proton_p, neutron_p = (ParticleObj("Electron", ELECTRON, 0.05), ParticleObj("Proton", PROTON, 0.07),
                                   ParticleObj("Neutron", NEUTRON, 0.07, bend=False))
board = O("Board", [], [apparatus.prop("BoardFace", "cube", (0, 0, 0), (1.0, 0.62, 0.01), [0.75, 0.82, 0.95, 1])])
board["transform"] = {"position": [0, 0.0094, 0]}
GIZMO_Y, MARK = 0.4, [0.25, 0.3, 0.5, 1]


def field_marks(into):
    """The field drawn over the board's face as the convention has it: crosses where it goes into the
    board, dots where it comes out. They ride with the caption that names the side (its place, not the
    board's), so the flip's caption change shows the right marks."""
    marks = []
    for i in range(15):
        x, y = -0.4 + 0.2 * (i % 5), -0.2 + 0.2 * (i // 5) + 0.0094 - GIZMO_Y
        if into:
            marks.append(apparatus.group("FieldCross%d" % i, (x, y, -0.012), [
                apparatus.prop("Stroke%d" % k, "cube", (0, 0, 0), (0.04, 0.007, 0.004), MARK, rot=(0, 0, a))
                for k, a in enumerate((45, -45))]))
        else:
            marks.append(apparatus.prop("FieldDot%d" % i, "sphere", (x, y, -0.012), (0.025, 0.025, 0.005), MARK))
    return marks


gizmo_front = O("GizmoFront", [{"type": "TextMesh", "text": "Field into the board", "characterSize": 0.035,
                                "anchor": "MiddleCenter", "color": ui.INK}], field_marks(True), pos=(0, GIZMO_Y, 0))
gizmo_back = O("GizmoBack", [{"type": "TextMesh", "text": "Field out of the board", "characterSize": 0.035,
                              "anchor": "MiddleCenter", "color": ui.INK}], field_marks(False), active=False,
               pos=(0, GIZMO_Y, 0))
particle_bench = O("ChargedParticlesBench", [], [board, gizmo_front, gizmo_back, electron_p, proton_p, neutron_p],
                   active=False)
particle_bench["transform"] = {"position": [-0.79, 0.1, 0]}
particle_bench["components"] = [{"type": NS + "MotionChardeController", "Electron": R(electron_p),
                                 "Proton": R(proton_p), "Neutron": R(neutron_p), "Board": R(board),
                                 "GizmoFront": R(gizmo_front), "GizmoBack": R(gizmo_back)}]
presses = O("ParticlePresses", [{"type": NS + "MotionChargedPressed"}])
for path, method in (("ParticleButtons/ElectronButton", "electronClicked"), ("ParticleButtons/ProtonButton", "ProtonClicked"),
                     ("ParticleButtons/NeutronButton", "NeutonClicked"), ("FlipBoardButton", "Flip")):
    bind(find(particle_panel, path), call(presses, NS + "MotionChargedPressed", method))


COIL_STEPS = [("LooseCoil", "Put the coil through the cardboard."), ("Wire", "Connect the wire to the coil."),
              ("Ammeter", "Connect the ammeter."), ("Rheostat", "Connect the rheostat."),
              ("Carboard", "Sprinkle iron filings on the cardboard."), ("Plug", "Put the plug in the key."),
              ("ShowArrow", "Show the direction of the current."), ("Tap", "Tap the cardboard.")]
circular = Activity("Circular Coil", coil_bench, [t for _, t in COIL_STEPS], Sequence(coil_bench, [n for n, _ in COIL_STEPS]), [
    {"type": NS + "CircularloopInstruction", "showarrow": R(arrow_hint), "Experimentinstruction": R(instructions),
     "CompassMove_": R(compass_hint), "batteries": R(battery_hint), "Resistanceslider": R(rheostat_hint),
     "Tap": R(tap_hint), "Observation": R(observation), "Nofturns": R(turns_hint)}],
    hidden=[resistance, tap_btn, current_btn, compass_slider, turns_group], buttons=[current_btn, tap_btn])
SOLENOID_STEPS = [("Wire", "Connect the wire to the solenoid."), ("Ammeter", "Connect the ammeter."),
                  ("Rheostat", "Connect the rheostat."), ("Plug", "Put the plug in the key."),
                  ("ShowArrow", "Show the direction of the current.")]
create_hint = Prompt("CreateMagnetHint", "Slide the soft-iron cylinder into the coil.", ((340, -180), TL, TL), "Slide",
                     pre=1)
hints["children"].append(create_hint)
solenoid = Activity("Solenoid", solenoid_bench, [t for _, t in SOLENOID_STEPS],
                    Sequence(solenoid_bench, [n for n, _ in SOLENOID_STEPS]), [
    {"type": NS + "SolenoidInstruction", "showarrow": R(arrow_hint), "Experimentinstruction": R(instructions),
     "CompassMove_": R(compass_hint), "batteries": R(battery_hint), "Resistanceslider": R(rheostat_hint),
     "Nofturns": R(turns_hint), "createelectromagnet": R(create_hint)}],
    hidden=[resistance, tap_btn, current_btn, compass_slider, turns_group, create_btn], buttons=[current_btn, tap_btn])
ring_btn = find(controls, "MetalicRing")
TOROID_STEPS = [("Wire", "Connect the wire to the toroid."), ("Ammeter", "Connect the ammeter."),
                ("Rheostat", "Connect the rheostat."), ("Plug", "Put the plug in the key."),
                ("ShowArrow", "Show the direction of the current.")]
ring_hint = Prompt("RingHint", "Put the metallic ring into the toroid.", ((340, -180), TL, TL), "Put in", pre=1)
hints["children"].append(ring_hint)
toroid = Activity("Toroid", toroid_bench, [t for _, t in TOROID_STEPS], Sequence(toroid_bench, [n for n, _ in TOROID_STEPS]), [
    {"type": NS + "toroidinstruction", "showarrow": R(arrow_hint), "Experimentinstruction": R(instructions),
     "CompassMove_": R(compass_hint), "batteries": R(battery_hint), "Resistanceslider": R(rheostat_hint),
     "Nofturns": R(turns_hint), "createelectromagnet": R(ring_hint)}],
    hidden=[resistance, tap_btn, current_btn, compass_slider, turns_group, ring_btn], buttons=[current_btn, tap_btn])
ROD_STEPS = [("Wire", "Connect the wire to the stand of the rod."), ("Plug", "Put the plug in the key."),
             ("ShowArrow", "Show the direction of the current.")]
size_hint = Prompt("MagnetSizeHint", "Change the size of the magnet.", ((340, -460), TL, TL), "Change", pre=2)
reverse_hint = Prompt("ReverseMagnetHint", "Reverse the poles of the magnet.", ((340, -300), TL, TL), "Reverse", pre=2)
remove_hint = Prompt("RemoveBatteryHint", "Take the cells out of the holder.", ((340, -180), TL, TL), "Remove", pre=1)
hints["children"] += [size_hint, reverse_hint, remove_hint]
rod = Activity(EXPERIMENTS[4], rod_bench, [t for _, t in ROD_STEPS], Sequence(rod_bench, [n for n, _ in ROD_STEPS]), [
    {"type": NS + "currentcarryinstruction", "showarrow": R(arrow_hint), "Experimentinstruction": R(instructions),
     "batteries": R(battery_hint), "Nofturns": R(size_hint), "Resistanceslider": R(rheostat_hint),
     "reversemagnet": R(reverse_hint), "removebattery": R(remove_hint)}],
    hidden=[resistance, current_btn, remove_btn, reverse_btn, magnet_size], buttons=[current_btn, tap_btn])
others = [circular, solenoid, toroid, rod] + [
    Activity(EXPERIMENTS[-1], particle_bench, hidden=[particle_panel])]
bench_templates["children"] = benches
main = O("Main", [{"type": NS + "Controller", "uiManager": R(uim, NS + "UIManager")}], [straight] + others)

# ---- camera, views, tour ----

main_cam, target, poses, cam_switch = camera.orbit(
    NS, (-0.79, 0.1, 0), {"Front": ((-0.79, 0.4, -1.87), (12, 0, 0)),
                          "Left": ((-4.276075, 0.6160936, 0.1172363), (15.745, 75, 0)),
                          "Right": ((1.811447, 0.1766161, -0.9484844), (3.532, -57.193, 0)),
                          "Top": ((-0.79, 2.4, -0.1), (90, 0, 0))},
    view_buttons, cam_views, zoom_slider, (zoom_in, zoom_out), pose_name="%sPos")
zoom_slider["components"][0]["onValueChanged"] = [call(main_cam, NS + "MouseMovement", "SliderZoom")]
cursor = O("MouseCursor", [{"type": NS + "MouseCursor"}])
tour_obj = tour.script(O("InstructionMode"), NS, tour_btn, exit_tour, banner, objective, lesson,
                       nexts=[objective_next], ui_manager=uim)

# The screen-side relays, and the controls bound to them.
relays = O("BenchRelays", [{"type": NS + "CurrentFlow", "text": R(current_btn["children"][0], "Text")},
                           {"type": NS + "TapScript"}])
bind(tap_btn, call(relays, NS + "TapScript", "tap"))
bind(current_btn, call(relays, NS + "CurrentFlow", "showarrow"),
     call(current_btn, NS + "InteractiveObjectTrigger", "Interact", "ShowArrow"))
compass_slider["components"].append({"type": NS + "CompassMovement"})
compass_slider["components"][0]["onValueChanged"] = [call(compass_slider, NS + "CompassMovement", "tap")]
bind(start_close, call(uim, NS + "UIManager", "CloseStartInfo"))

# Before an experiment opens, the lab's apparatus lies ready on the table (a bar magnet, a compass,
# a coil of copper wire, the cells in their box and the ammeter), so that the views and the tour's
# camera lesson look at a bench, not at an empty table; the first experiment chosen puts it away.
helix = [(-0.1 + 0.0015 * k, 0.046 + 0.04 * math.cos(k * math.pi / 16), 0.2 + 0.04 * math.sin(k * math.pi / 16))
         for k in range(0, 225)]  # seven turns, 34 cm long, resting on the table
display = apparatus.group("BenchDisplay", (-0.79, -0.3, 0), [
    apparatus.prop("DisplayMagnetNorth", "cube", (-0.45, 0.03, -0.15), (0.2, 0.06, 0.06), [0.85, 0.15, 0.12, 1]),
    apparatus.prop("DisplayMagnetSouth", "cube", (-0.25, 0.03, -0.15), (0.2, 0.06, 0.06), [0.15, 0.3, 0.8, 1]),
    apparatus.prop("DisplayCompass", "cylinder", (0.1, 0.01, -0.2), (0.12, 0.01, 0.12), ui.WHITE),
    apparatus.prop("DisplayCompassNeedle", "cube", (0.1, 0.024, -0.2), (0.012, 0.004, 0.1), [0.85, 0.1, 0.1, 1],
                   (0, 30, 0)),
    apparatus.tube("DisplayCoil", helix, 0.006, COPPER),
    apparatus.prop("DisplayCellBox", "cube", (-0.65, 0.04, 0.15), (0.3, 0.08, 0.12), [0.2, 0.24, 0.45, 1])] + [
    apparatus.prop("DisplayCell%d" % i, "cylinder", (-0.75 + 0.1 * i, 0.095, 0.15), (0.03, 0.04, 0.03), apparatus.DARK,
                   (0, 0, 90)) for i in range(3)] + [
    apparatus.prop("DisplayAmmeter", "cube", (0.5, 0.09, 0.15), (0.2, 0.18, 0.08), [0.2, 0.22, 0.3, 1]),
    apparatus.prop("DisplayAmmeterFace", "cylinder", (0.5, 0.1, 0.108), (0.14, 0.004, 0.14), ui.WHITE, (90, 0, 0))])
labframe.ui_manager(uim, NS, None, tab_bar, tab_prefab, row_prefab, reset, pause, congrats,
                    (None, zoom_slider, zoom_in, zoom_out), cam_views,
                    benchDisplay=R(display), **{v + "Pos": R(poses[v]) for v in ("Front", "Top", "Left", "Right")})

light = camera.sun()
lab = O("SimulationLab", [], [
    apparatus.prop("Table", "cube", (-0.79, -0.4, 0), (3.2, 0.2, 1.8), [0.62, 0.46, 0.3, 1]),
    apparatus.prop("Floor", "plane", (0, -1.6, 0), (3, 1, 3), [0.55, 0.58, 0.62, 1]), display])
ui.legible_tints(uim)
ui.legible_tints(templates)

scene = {"objects": [O("EventManager", [{"type": NS + "EventManager"}]), main_cam, target] + list(poses.values()) +
         [uim, main, cam_switch, cursor, tour_obj, relays, presses, templates, bench_templates, light, lab]}

write_json(out_path(__file__, "Magnetic.json"), scene, ensure_ascii=False)
