#!/usr/bin/env python3
"""Writes Magnetic.json: the magnet lab, its two tabs ("Magnetic Field", "Magnetic Force") and six
experiments under the activity switch "Main", the straight conductor's bench (a vertical wire through
a cardboard sheet, battery holder with four cells, plug key, ammeter, rheostat, bulb, compass, iron
filings, the tapping hand and the right-hand-rule hand) and its guided-tour hints.
The benches find their screen controls by their place under the object "UIManager" (its child 0,
the panel root, and that root's children by index), so the panel root's children are made in that
order. For the window: a camera on the bench, a light, the table, each part as a primitive mesh with
its click collider fitted round it, and a screen laid out against 1920 x 1080.
"""
import math

from scenes import apparatus, camera, currentfield, kit, labframe, out_path, tour, ui, write_json
from scenes.animators import When
from scenes.core import O, R, bind, bind_each, walk
from scenes.curves import show
from scenes.currentfield import COPPER, NEEDLE, refs
from scenes.magnets import POLE_N
from scenes.namespace import Namespace

NS = "Magnetic."
ns = Namespace(NS)
C, TL, TR, BL, BR, T, B, L, RIGHT = ui.C, ui.TL, ui.TR, ui.BL, ui.BR, ui.T, ui.B, ui.L, ui.RIGHT


def Empty(name):
    return O(name, active=False, ui=True)


# ---- the screen: the panel root's children, by index ----

uim = ui.canvas("UIManager")
tab_bar = ui.at(labframe.tab_bar(), (380, -20), (620, 60), TL)
pause = ui.button("PauseButton", "Pause")
tour_btn, exit_tour, banner = tour.buttons()
labels_btn = ui.button("LabelsButton", "Labels", calls=[ns.call(uim, "UIManager", "ToggleLabels")])
zoom_in, zoom_out = ui.button("ZoomIn", "+"), ui.button("ZoomOut", "-")
zoom_slider = ui.slider("ZoomSlider", 20, 120, 60)
top_bar = ui.whole("TopBar", [pause, labels_btn, tour_btn, exit_tour, ui.paint(banner, ui.YELLOW), zoom_in, zoom_out,
                              zoom_slider])
ui.lay(top_bar, dict(tour.BUTTON_RECTS, ZoomIn=labframe.ZOOM_RECTS["ZoomIn"], ZoomOut=labframe.ZOOM_RECTS["ZoomOut"],
                     PauseButton=((-244, -20), (150, 56), TR, TR), LabelsButton=((-404, -20), (150, 56), TR, TR),
                     ZoomSlider=((-24, -64), (170, 20), RIGHT, RIGHT)))

reset = labframe.reset()

# The bench controls (child 3), each in the slot its bench reads: the tap and current buttons carry
# the sequencer's "Tap" and "ShowArrow" steps; the rod's bench binds its own two (the cells out of the
# holder, the magnet's poles reversed); the compass position slider (slot 13) sends its stations.
BENCH_BUTTONS = {3: ("Tap", "Tap the cardboard", 0, 56, 24), 4: ("ShowArrow", "Show Current", -62, 56, 24),
                 6: ("CreateMagnet", "Soft-iron cylinder in / out", -122, 52, 22),
                 7: ("MetalicRing", "Metallic ring in / out", -122, 52, 22),
                 8: ("RemoveBattery", "Remove the cells", -122, 52, 22),
                 14: ("ReverseMagnet", "Reverse the magnet", -176, 52, 22)}
slots = [Empty("Slot%d" % i) for i in range(15)]
for i, (name, caption, y, height, size) in BENCH_BUTTONS.items():
    slots[i] = ui.button_at(name, caption, ((0, y), (300, height), T, T), size=size, active=False)
tap_btn, current_btn, create_btn, ring_btn, remove_btn, reverse_btn = (slots[i] for i in BENCH_BUTTONS)
for b in (tap_btn, current_btn):
    ns.add(b, "InteractiveObjectTrigger", animationTrigger=b["name"])
slots[13] = compass_slider = ui.at(ui.slider("CompassSlider", 0, 8, 0, whole=True, active=False), (0, -210),
                                   (300, 28), T)
compass_slider["children"].append(ui.text_at("CompassCaption", "Compass position", ((0, 34), (300, 30), T, T), size=22))
# Below the app's Back, its slots closer together so that it still ends where the resistance panel begins.
controls = ui.group("BenchControls", slots, ((24, -132), (320, 228), TL, TL))

# The inference tray (child 4): the tray itself (child 0) shows while the panel is up.
head = ui.text_at("Heading", "", ((0, -8), (-20, 44), TL, T, TR), size=28)
head["components"][0]["fontStyle"] = "Bold"
message = ui.text_at("Message", "", ((0, 10), (-40, 100), BL, B, BR), size=22)
tray = ui.panel("Tray", [head, message], [1, 1, 1, 0.95], False, ui.FULL)
notch = ui.button_at("Notch", "^", kit.notch_rect())
panel_anim = kit.anim("InferencePanel", [kit.state("Down", 0.3, curves=[show("Tray", (0, False))]),
                                         kit.state("inferencePanelUp", 0.3, curves=[show("Tray", (0, True))])],
                      [{"name": "Up", "type": "Bool"}],
                      [When("Down", "inferencePanelUp", "Up"), When("inferencePanelUp", "Down", "Up", False)], "Down",
                      idle=False)
inference = ui.group("InferencePanel", [tray, Empty("MessageSlot"), notch], ((0, 40), (900, 170), B, B), comps=[
    panel_anim, ns.comp("InferencePanelSetText", HeadingText=R(head, "Text"), MessageText=R(message, "Text"),
                        NotchButton=R(notch, "Button"))])

instructions = ui.whole("ExperimentInstructions")

cam_views, view_buttons = camera.view_buttons(size=22)
ui.lay([cam_views], camera.VIEW_RECTS)

objective_next = ui.button_at("ObjectiveNext", "Next", ((0, 16), (160, 52), B, B))
objective = ui.panel("ObjectivePanel", [
    ui.text_at("ObjectiveText", "Objective: find the magnetic field of a current and the force a field exerts on a "
                                "current. Choose a tab above, then an experiment.", ((0, -14), (-40, 140), TL, T, TR)),
    objective_next], where=((0, 80), (640, 240), C, C))
lesson = tour.lesson(color=ui.YELLOW)
# The zoom and orbit lessons' hints stand over the sky at the top left, under the tabs and clear of the
# Back corner: low on the right the zoom's lay over the LED and the rheostat, the orbit's in the middle
# over the conductor, and the zoomed view brings the lead to the conductor's top up the right.
left_i, front_i, zoom_i, orbit_i, cube_i = ui.lay(list(lesson.values()), dict(
    tour.LESSON_RECTS, frontClickI=((-210, 310), (420, 50), RIGHT, RIGHT),
    camZoomClickI=((360, -130), (420, 110), TL, TL), camOrbitClickI=((360, -130), (460, 110), TL, TL),
    cubeClickI=((0, 270), (560, 50), B, B)))

congrats = kit.congratulations()
ui.lay([congrats], kit.CONGRATULATIONS_RECTS)

# The rheostat (child 14): its inner group's first child is the slider (the contact's place).
res_slider = ns.add(ui.at(ui.slider("ResistanceSlider", -0.2936, 0.2936, -0.2936), (0, -50), (300, 28), T),
                    "ResistanceGamobjectMove")
res_slider["components"][0]["onValueChanged"] = [ns.call(res_slider, "ResistanceGamobjectMove", "Move")]
resistance = ui.group("Resistance", [ui.whole("ResistanceInner", [
    res_slider, ui.text_at("ResistanceCaption", "Rheostat", ((0, -4), (300, 34), T, T), size=22)])],
    ((24, -360), (320, 90), TL, TL), False)

# The introduction (child 21): child 0 -> child 0 is its text.
start_text = ui.fill(ui.text("StartInfoText", "", size=21, align="UpperLeft"), 14)
start_close = ui.button_at("StartInfoClose", "OK", ((0, 12), (140, 48), B, B))
start_box = ui.group("StartInfoBox", [start_text], ((0, 30), (0, -70), BL, C, TR))
start_info = ui.panel("StartInfo", [start_box, start_close], active=False,
                      where=((-220, 150), (560, 330), RIGHT, RIGHT))


def Dial(name, caption, x):
    needle = ui.panel(name + "Needle", color=ui.RED, where=((0, 0), (6, 60), C, (0.5, 0)))
    label = ui.text_at(name + "Label", caption, ((0, 8), (140, 30), B, B), size=22)
    return ui.panel(name, [needle, label], active=False, where=((x, 24), (150, 150), BR, BR))


compass_dial = Dial("CompassDial", "Compass", -24)
ammeter_dial = Dial("AmmeterDial", "Ammeter (A)", -190)


def Prompt(name, caption, where, button, pre):
    p = ui.paint(kit.prompt(name, caption, active=False, button=button), ui.YELLOW)
    ui.lay([p], kit.prompt_rects(name, (420, 130), where))
    if not pre:
        return p
    # A hint group whose hint is its child `pre` (the scripts read it by index).
    return ui.whole(name + "Group", [Empty(name + "Slot%d" % i) for i in range(pre)] + [p], active=False)


def Note(name, said, where, size=24, active=False):
    """A line of the lab's own on yellow."""
    return ui.rect(ui.paint(ui.text(name, said, size=size, active=active), ui.YELLOW), *where)


# The tour's hints, by name: (caption, where, its button, the slots before it in its group).
PROMPTS = [("CompassHint", "Move the compass round the wire.", ((340, -250), TL, TL), "Move", 3),
           ("BatteryHint", "Put the cell in the holder.", ((0, -40), C, C), "Insert", 0),
           ("RheostatHint", "Set the rheostat.", ((340, -360), TL, TL), "Set", 2),
           ("TurnsHint", "Change the number of turns of the coil.", ((340, -460), TL, TL), "Change", 4),
           ("TapHint", "Tap the cardboard to settle the iron filings.", ((340, -132), TL, TL), "Tap", 0),
           ("CreateMagnetHint", "Slide the soft-iron cylinder into the coil.", ((340, -180), TL, TL), "Slide", 1),
           ("RingHint", "Put the metallic ring into the toroid.", ((340, -180), TL, TL), "Put in", 1),
           ("MagnetSizeHint", "Change the size of the magnet.", ((340, -460), TL, TL), "Change", 2),
           ("ReverseMagnetHint", "Reverse the poles of the magnet.", ((340, -300), TL, TL), "Reverse", 2),
           ("RemoveBatteryHint", "Take the cells out of the holder.", ((340, -180), TL, TL), "Remove", 1)]
prompts = {p[0]: Prompt(*p) for p in PROMPTS}
arrow_hint = Note("ShowArrowHint", "Click Show Current to see the current's direction.",
                  ((340, -176), (420, 56), TL, TL), 20)
# The two iron-filings captions on the table's front edge, under the bench: higher up they stood over
# the ammeter.
observation = Note("Observation", "Observe the iron filings form circles round the wire.", ((0, 110), (700, 50), B, B))
hints = ui.whole("StraightHints", [arrow_hint] + list(prompts.values())[:5] + [observation] +
                 list(prompts.values())[5:])
observe = Note("ObserveHint", "Observe the iron filings.", ((0, 172), (600, 50), B, B))
zoom_manager = labframe.zoom_manager(NS)
start_hint = Note("StartHint", "Choose Magnetic Field or Magnetic Force above to begin.",
                  ((380, -230), (620, 44), TL, TL), 22, active=True)  # below the tab's hint box


# The charged-particle panel (child 18): the particle buttons and the six launch buttons in a row
# (child 0), the board flip (child 1); each button's hint is its child 1, whose child 2 -> 1 acts.
def ParticleButton(name, caption, y, hint):
    b = ui.at(ui.button(name, caption, [ui.paint(kit.prompt(name + "Hint", hint), ui.YELLOW)], size=22), (0, y),
              (300, 48), T)
    return ui.lay(b, kit.prompt_rects(name + "Hint", (380, 120), ((10, 0), RIGHT, L)))


PARTICLES = [("ElectronButton", "Electron", "Choose the electron."), ("ProtonButton", "Proton", "Choose the proton."),
             ("NeutronButton", "Neutron", "Choose the neutron.")]
LAUNCHES = [("EOption1", "Electron from outside"), ("EOption2", "Electron from inside"),
            ("POption1", "Proton from outside"), ("POption2", "Proton from inside"),
            ("NOption1", "Neutron from outside"), ("NOption2", "Neutron from inside")]
particle_buttons = [ParticleButton(n, c, -54 * i, h) for i, (n, c, h) in enumerate(PARTICLES)]
particle_row = ui.whole("ParticleButtons", particle_buttons + [
    ParticleButton(n, c, -176 - 54 * i, "Launch the " + c.lower() + " the field.")
    for i, (n, c) in enumerate(LAUNCHES)])
flip_btn = ParticleButton("FlipBoardButton", "Flip the board", -520, "Flip the board to reverse the field.")
particle_panel = ui.group("ParticlePanel", [particle_row, flip_btn], ((24, -132), (320, 580), TL, TL), False)

# The number of turns (child 15): its inner group's first child is the slider (0, 0.5, 1), released
# to the nearest of the three.
turns_caption = ui.text_at("TurnsValue", "High", ((0, -4), (300, 34), T, T), size=22, align="MiddleRight")
turns_slider = ns.add(ui.at(ui.slider("TurnsSlider", 0, 1, 1), (0, -50), (300, 28), T), "SliderSnapScript",
                      text=R(turns_caption, "Text"))
# Its name beside the value it shows, as the rheostat's and the magnet size's stand over theirs.
turns_name = ui.text_at("TurnsCaption", "Number of turns", ((0, -4), (300, 34), T, T), size=22, align="MiddleLeft")
turns_group = ui.group("Turns", [ui.whole("TurnsInner", [turns_slider, turns_caption, turns_name])],
                       ((24, -460), (320, 90), TL, TL), False)
# The magnet size (child 17): a toggle between the small and the big magnet.
size_btn = ui.button_at("MagnetSizeButton", "Small", ((0, -42), (300, 48), T, T), size=22)
ns.add(size_btn, "SliderNo4Magnet", text=R(size_btn["children"][0], "Text"))
bind(size_btn, ns.call(size_btn, "SliderNo4Magnet", "Magsizetoogle"))
magnet_size = ui.group("MagnetSize", [
    ui.text_at("MagnetSizeCaption", "Magnet size", ((0, -4), (300, 34), T, T), size=22), size_btn],
    ((24, -460), (320, 90), TL, TL), False)
root = ui.whole("PanelRoot", [
    tab_bar, top_bar, reset, controls, inference, cube_i, cam_views, objective, left_i, front_i, zoom_i, orbit_i,
    instructions, congrats, resistance, turns_group, compass_dial, magnet_size, particle_panel, zoom_manager, observe,
    start_info, ammeter_dial, hints, Empty("Slot24"), start_hint])
uim["children"] = [root]
for i, name in ((12, "ExperimentInstructions"), (14, "Resistance"), (15, "Turns"), (16, "CompassDial"),
                (17, "MagnetSize"), (18, "ParticlePanel"), (21, "StartInfo"), (22, "AmmeterDial"), (25, "StartHint")):
    assert root["children"][i]["name"] == name, name

# Templates: the tab button (caption, prompt; a tab's row becomes child 2), the row of a tab's
# experiments, the tour's bubble (pointer, text panel, button box whose child holds the button).
bubble = kit.instruction_bubble()
templates, tab_prefab, row_prefab = labframe.templates(row_height=260, bubble=bubble)

# The motion of charged particles' bench, and the relay its screen buttons press.
particle_bench = currentfield.charged_particles_bench(ns)
presses = O("ParticlePresses", [ns.comp("MotionChargedPressed")])
bind_each(particle_buttons + [flip_btn], presses, NS + "MotionChargedPressed",
          ["electronClicked", "ProtonClicked", "NeutonClicked", "Flip"])

# ---- the activities under "Main" ----

def Sequence(bench_obj, names):
    """Step indexes of the parts named, in the sequencer's count: the two screen parts (current
    arrows, tap) first, then the bench's parts in its depth-first order."""
    order = ["ShowArrow", "Tap"] + [o["name"] for o, _ in walk(bench_obj)
                                    if any(c["type"] == NS + "InteractiveObjectTrigger" for c in o["components"])]
    return [order.index(n) for n in names]


# The bench templates stand apart, so that the bench built from one is its activity's child 0 (the
# screen relays and the compass slider reach the bench there).
benches = []


def Activity(name, bench_obj, steps=(), script=None, hints=(), hidden=()):
    """An experiment: its bench, its steps as (part, the bubble's text), its tour script with the
    hints it shows by field, the controls it hides."""
    benches.append(bench_obj)
    act = labframe.experiment(NS, name, bench_obj, Sequence(bench_obj, [n for n, _ in steps]), reset, bubble,
                              instructions, [t for _, t in steps], holds=False, StartInfotext=R(start_info),
                              ObserveInstruction=R(observe), hiddenButton=refs(hidden), stepAnimationSeconds=0.5,
                              ButtonObjects=[R(b, NS + "InteractiveObjectTrigger") for b in (current_btn, tap_btn)
                                             if steps])
    if script:
        ns.add(act, script, **{field: R(o) for field, o in dict(hints).items()})
    return act


CIRCUIT_HINTS = dict(showarrow=arrow_hint, Experimentinstruction=instructions, batteries=prompts["BatteryHint"],
                     Resistanceslider=prompts["RheostatHint"])
FIELD_HINTS = dict(CIRCUIT_HINTS, CompassMove_=prompts["CompassHint"])
FILINGS_HINTS = dict(FIELD_HINTS, Tap=prompts["TapHint"], Observation=observation)
CONNECT = [("Ammeter", "Connect the ammeter."), ("Rheostat", "Connect the rheostat.")]
CLOSE = [("Plug", "Put the plug in the key."), ("ShowArrow", "Show the direction of the current.")]
FILINGS_STEPS = (CONNECT + [("Carboard", "Sprinkle iron filings on the cardboard.")] + CLOSE +
                 [("Tap", "Tap the cardboard.")])
FIELD_HIDDEN = [resistance, tap_btn, current_btn, compass_slider]
straight = Activity("Straight Conductor", currentfield.circuit_bench(ns, "straight"),
                    [("Wire", "Connect the wire to the top of the straight conductor.")] + FILINGS_STEPS,
                    "StraigtIntruction", FILINGS_HINTS, FIELD_HIDDEN)
circular = Activity("Circular Coil", currentfield.circuit_bench(ns, "coil"),
                    [("LooseCoil", "Put the coil through the cardboard."), ("Wire", "Connect the wire to the coil.")]
                    + FILINGS_STEPS, "CircularloopInstruction", dict(FILINGS_HINTS, Nofturns=prompts["TurnsHint"]),
                    FIELD_HIDDEN + [turns_group])
solenoid = Activity("Solenoid", currentfield.circuit_bench(ns, "solenoid"),
                    [("Wire", "Connect the wire to the solenoid.")] + CONNECT + CLOSE, "SolenoidInstruction",
                    dict(FIELD_HINTS, Nofturns=prompts["TurnsHint"], createelectromagnet=prompts["CreateMagnetHint"]),
                    FIELD_HIDDEN + [turns_group, create_btn])
toroid = Activity("Toroid", currentfield.circuit_bench(ns, "toroid"), [("Wire", "Connect the wire to the toroid.")] + CONNECT + CLOSE,
                  "toroidinstruction", dict(FIELD_HINTS, Nofturns=prompts["TurnsHint"],
                                            createelectromagnet=prompts["RingHint"]),
                  FIELD_HIDDEN + [turns_group, ring_btn])
rod = Activity("Current Carrying Rod", currentfield.circuit_bench(ns, "rod"),
               [("Wire", "Connect the wire to the stand of the rod.")] + CLOSE, "currentcarryinstruction",
               dict(CIRCUIT_HINTS, Nofturns=prompts["MagnetSizeHint"], reversemagnet=prompts["ReverseMagnetHint"],
                    removebattery=prompts["RemoveBatteryHint"]),
               [resistance, current_btn, remove_btn, reverse_btn, magnet_size])
particle = Activity("Motion of Charged Particles", particle_bench, hidden=[particle_panel])
bench_templates = O("BenchTemplates", [], benches, active=False)
main = labframe.controller(NS, uim, [straight, circular, solenoid, toroid, rod, particle], name="Main")

# ---- camera, views, tour ----

main_cam, target, poses, cam_switch = camera.orbit(
    NS, (-0.79, 0.1, 0), {"Front": ((-0.79, 0.4, -1.87), (12, 0, 0)),
                          "Left": ((-4.276075, 0.6160936, 0.1172363), (15.745, 75, 0)),
                          "Right": ((1.811447, 0.1766161, -0.9484844), (3.532, -57.193, 0)),
                          "Top": ((-0.79, 2.4, -0.1), (90, 0, 0))},
    view_buttons, cam_views, zoom_slider, (zoom_in, zoom_out), pose_name="%sPos")
zoom_slider["components"][0]["onValueChanged"] = [ns.call(main_cam, "MouseMovement", "SliderZoom")]
cursor = O("MouseCursor", [ns.comp("MouseCursor")])
tour_obj = tour.script(O("InstructionMode"), NS, tour_btn, exit_tour, banner, objective, lesson,
                       nexts=[objective_next], ui_manager=uim)

# The screen-side relays, and the controls bound to them.
relays = O("BenchRelays", [ns.comp("CurrentFlow", text=R(current_btn["children"][0], "Text")), ns.comp("TapScript")])
bind(tap_btn, ns.call(relays, "TapScript", "tap"))
bind(current_btn, ns.call(relays, "CurrentFlow", "showarrow"),
     ns.call(current_btn, "InteractiveObjectTrigger", "Interact", "ShowArrow"))
ns.add(compass_slider, "CompassMovement")
compass_slider["components"][0]["onValueChanged"] = [ns.call(compass_slider, "CompassMovement", "tap")]
bind(start_close, ns.call(uim, "UIManager", "CloseStartInfo"))

# Before an experiment opens, the lab's apparatus lies ready on the table (a bar magnet, a compass,
# a coil of copper wire, the cells in their box and the ammeter), so that the views and the tour's
# camera lesson look at a bench, not at an empty table; the first experiment chosen puts it away.
helix = [(-0.1 + 0.0015 * k, 0.046 + 0.04 * math.cos(k * math.pi / 16), 0.2 + 0.04 * math.sin(k * math.pi / 16))
         for k in range(0, 225)]  # seven turns, 34 cm long, resting on the table
display = apparatus.group("BenchDisplay", (-0.79, -0.3, 0), [
    apparatus.prop("DisplayMagnetNorth", "cube", (-0.45, 0.03, -0.15), (0.2, 0.06, 0.06), POLE_N),
    apparatus.prop("DisplayMagnetSouth", "cube", (-0.25, 0.03, -0.15), (0.2, 0.06, 0.06), [0.15, 0.3, 0.8, 1]),
    apparatus.prop("DisplayCompass", "cylinder", (0.1, 0.01, -0.2), (0.12, 0.01, 0.12), ui.WHITE),
    apparatus.prop("DisplayCompassNeedle", "cube", (0.1, 0.024, -0.2), (0.012, 0.004, 0.1), NEEDLE, (0, 30, 0)),
    apparatus.tube("DisplayCoil", helix, 0.006, COPPER),
    apparatus.prop("DisplayCellBox", "cube", (-0.65, 0.04, 0.15), (0.3, 0.08, 0.12), [0.2, 0.24, 0.45, 1])] + [
    apparatus.prop("DisplayCell%d" % i, "cylinder", (-0.75 + 0.1 * i, 0.095, 0.15), (0.03, 0.04, 0.03), apparatus.DARK,
                   (0, 0, 90)) for i in range(3)] + [
    apparatus.prop("DisplayAmmeter", "cube", (0.5, 0.09, 0.15), (0.2, 0.18, 0.08), [0.2, 0.22, 0.3, 1]),
    apparatus.prop("DisplayAmmeterFace", "cylinder", (0.5, 0.1, 0.108), (0.14, 0.004, 0.14), ui.WHITE, (90, 0, 0))])
labframe.ui_manager(uim, NS, None, tab_bar, tab_prefab, row_prefab, reset, pause, congrats,
                    (None, zoom_slider, zoom_in, zoom_out), cam_views,
                    benchDisplay=R(display), **{v + "Pos": R(poses[v]) for v in ("Front", "Top", "Left", "Right")})

lab = O("SimulationLab", [], [
    apparatus.prop("Table", "cube", (-0.79, -0.4, 0), (3.2, 0.2, 1.8), [0.62, 0.46, 0.3, 1]),
    apparatus.prop("Floor", "plane", (0, -1.6, 0), (3, 1, 3), [0.55, 0.58, 0.62, 1]), display])
ui.legible_tints(uim)

scene = {"objects": [O("EventManager", [ns.comp("EventManager")]), main_cam, target] + list(poses.values()) +
         [uim, main, cam_switch, cursor, tour_obj, relays, presses, templates, bench_templates, camera.sun(), lab]}

write_json(out_path(__file__, "Magnetic.json"), scene, ensure_ascii=False)
