#!/usr/bin/env python3
"""Writes the two scenes of module ElectricCurrent:

- ElectricCurrent.json, the electron-flow bench: a battery that slides onto its contact, a wire of
  copper or aluminium through a selector of three resistors to a bulb, two cut-away views of the
  wire (before and after the resistor) with the electrons inside, still without the battery and
  drifting with it, the atom view of the conductor, the conventional current's arrow, the start
  panel and the twelve-step tour;
- ElectricCurrentMotor.json, the module's older motor bench, on the scene library's motor bench
  (tools/scenes/motor.py) with this module's copy of the family.

Bench coordinates of the electron-flow bench: 1 unit = 1 m, the wire along x at y = 0.06, the
battery sliding along x onto its contact at x = -0.36. The content build runs it.
"""
from scenes import apparatus, guidance, lights, motor, out_path, ui, write_json
from scenes import camera as cams
from scenes import lesson as lesson_ui
from scenes import tour as tour_ui
from scenes.core import O, R, call, find
from scenes.namespace import Namespace

NS = "ElectricCurrent."
ns = Namespace(NS)
COPPER, ALUMINIUM = [0.85, 0.5, 0.22, 1], [0.78, 0.8, 0.84, 1]
ELECTRON, DARK = [0.15, 0.45, 1, 1], [0.15, 0.15, 0.18, 1]
BOARD = [0.9, 0.83, 0.7, 1]
BROWN = [0.55, 0.27, 0.07, 1]
WIRE_Y = 0.06
TL, TR, BL, B, T, C, L = ui.TL, ui.TR, ui.BL, ui.B, ui.T, ui.C, ui.L

# ---- the electron-flow bench ----

table = apparatus.table(top=0, size=(2.6, 0.06, 1.6))
board = apparatus.prop("Board", "cube", (0, 0.02, 0), (1.8, 0.04, 0.9), BOARD)
cap = O("batteryCap", [{"type": "BoxCollider", "size": [0.04, 0.1, 0.1], "isTrigger": True}],
        [apparatus.prop("CapPlate", "cube", (0, 0, 0), (0.02, 0.08, 0.08), motor.METAL)],
        pos=(-0.36, WIRE_Y + 0.03, -0.2))
battery_start = O("BatteryStart", pos=(-0.7, WIRE_Y + 0.03, -0.2))
battery_seat = O("BatterySeat", pos=(-0.5, WIRE_Y + 0.03, -0.2))
battery = apparatus.group("Battery", (-0.7, WIRE_Y + 0.03, -0.2), [
    apparatus.prop("BatteryBody", "cylinder", (0, 0, 0), (0.09, 0.12, 0.09), [0.2, 0.2, 0.22, 1], rot=(0, 0, 90)),
    apparatus.prop("BatteryBand", "cylinder", (0.09, 0, 0), (0.092, 0.03, 0.092), motor.ORANGE, rot=(0, 0, 90))],
    comps=[{"type": "BoxCollider", "size": [0.27, 0.09, 0.09]}, apparatus.kinematic()])
battery["tag"] = "Clickable"
ns.add(battery, "BatteryMove", batteryObject=R(battery), batteryStartPos=R(battery_start), batterySeatPos=R(battery_seat))


def stretch(name, x0, x1, z):
    return apparatus.prop(name, "cube", ((x0 + x1) / 2, WIRE_Y, z), (abs(x1 - x0), 0.014, 0.014), COPPER)


wire = O("Wire", [], [stretch("WireToResistor", -0.34, -0.02, -0.2), stretch("WireToBulb", 0.12, 0.5, -0.2),
                      apparatus.prop("WireUp", "cube", (0.55, WIRE_Y, 0.0), (0.014, 0.014, 0.4), COPPER),
                      stretch("WireBack", -0.8, 0.55, 0.2),
                      apparatus.prop("WireDown", "cube", (-0.8, WIRE_Y, 0.0), (0.014, 0.014, 0.4), COPPER),
                      # on to the back of the battery seated on its contact, so the closed circuit has no gap
                      stretch("WireToBattery", -0.807, -0.61, -0.2)])
wire_before, wire_after = (O(name, [{"type": "BoxCollider", "size": [0.3, 0.05, 0.06]}, ns.comp(kind)],
                             pos=(x, WIRE_Y, -0.2))
                           for name, kind, x in (("WireBefore", "WireClickBefore", -0.18),
                                                 ("WireAfter", "WireClickAfter", 0.3)))

# The cut-away of the wire at the back: pressed, its sleeve, copper core and electrons show; pressed
# again they hide (it starts hidden; its collider stays on the wire so it can be pressed).
SLEEVE = [0.95, 0.95, 0.9, 0.35]
section = apparatus.prop("WireSection", "cylinder", (0.3, WIRE_Y, 0.2), (0.06, 0.15, 0.06), SLEEVE, rot=(0, 0, 90))
section["components"] += [{"type": "CapsuleCollider", "radius": 0.5, "height": 2}, ns.comp("OnclickAction")]
section["children"] = [apparatus.prop("WireSectionCore", "cylinder", (0, 0, 0), (0.45, 1.02, 0.45), COPPER)] + [
    apparatus.prop("WireSectionElectron%d" % k, "sphere", (0.35 * (k % 2 * 2 - 1), -0.6 + 0.4 * k, 0),
                   (0.35, 0.13, 0.35), ELECTRON) for k in range(4)]
# A cell on its cradle in front of the bench: dragged sideways it turns round, showing its raised
# positive end and its flat negative end.
cell = apparatus.group("CellUpClose", (0.38, 0.1, -0.58), [
    apparatus.prop("CellBody", "cylinder", (0, 0, 0), (0.08, 0.1, 0.08), [0.2, 0.2, 0.22, 1], rot=(0, 0, 90)),
    apparatus.prop("CellBand", "cylinder", (0.07, 0, 0), (0.082, 0.03, 0.082), motor.ORANGE, rot=(0, 0, 90)),
    apparatus.prop("CellPositiveEnd", "cylinder", (0.11, 0, 0), (0.03, 0.012, 0.03), [0.85, 0.12, 0.1, 1],
                   rot=(0, 0, 90)),
    apparatus.prop("CellNegativeEnd", "cylinder", (-0.101, 0, 0), (0.07, 0.002, 0.07), motor.METAL, rot=(0, 0, 90))],
    comps=[{"type": "BoxCollider", "size": [0.24, 0.09, 0.09]}])
cell["components"] += [ns.comp("RotateBattery", battery=R(cell)), ns.comp("Battery")]
cradle = apparatus.prop("CellCradle", "cube", (0.38, 0.03, -0.58), (0.16, 0.06, 0.07), [0.35, 0.35, 0.38, 1])


def resistor(name, bands):
    kids = [apparatus.prop(name + "Body", "cylinder", (0, 0, 0), (0.05, 0.06, 0.05), [0.85, 0.75, 0.55, 1],
                           rot=(0, 0, 90))]
    kids += [apparatus.prop("%sBand%d" % (name, i), "cylinder", (-0.03 + 0.02 * i, 0, 0), (0.052, 0.005, 0.052), c,
                            rot=(0, 0, 90)) for i, c in enumerate(bands)]
    return apparatus.group(name, (0.05, WIRE_Y, -0.2), kids, active=False)


r10 = resistor("Resistor10", [BROWN, DARK, DARK])
r15 = resistor("Resistor15", [BROWN, [0.1, 0.6, 0.2, 1], DARK])
r20 = resistor("Resistor20", [[0.85, 0.15, 0.1, 1], DARK, DARK])
selector = apparatus.prop("ResistorSelector", "cube", (0.05, 0.03, -0.2), (0.18, 0.02, 0.1), [0.35, 0.35, 0.38, 1])
glass = apparatus.prop("BulbGlass", "sphere", (0.55, 0.16, -0.2), (0.12, 0.14, 0.12), [0.75, 0.75, 0.7, 1])
holder = apparatus.prop("BulbHolder", "cylinder", (0.55, 0.08, -0.2), (0.06, 0.03, 0.06), motor.METAL)
light = O("HalogenLight", [lights.point(0, 0, [1, 0.85, 0.5, 1])], pos=(0.55, 0.2, -0.2), active=False)
flow_arrow = apparatus.bar_arrow("ConventionalCurrentArrow", (0.3, WIRE_Y + 0.05, -0.2), 0.2, [0.9, 0.1, 0.1, 1], active=False)


# The cut-away views above the two stretches: the conductor's tube and its electron sets.
def electron_set(name, x0, speed_set, active):
    kids, markers = [], []
    for k in range(4):
        markers.append(O("%sStart%d" % (name, k), pos=(x0 - 0.02, 0, 0)))
        kids.append(apparatus.prop("%sElectron%d" % (name, k), "sphere", (x0 + 0.06 * k, 0.012 * ((k % 2) * 2 - 1), 0),
                                   (0.02, 0.02, 0.02), ELECTRON))
        if speed_set:
            kids[-1]["components"] += [{"type": "SphereCollider", "radius": 0.5}, apparatus.kinematic(),
                                       ns.comp("ElectronsCollisionCheck", startingPos=R(markers[-1]))]
    # The drifting set is turned about the upright so that its electrons, moving along its own x, drift
    # from the bulb towards the battery's positive end: against the conventional current's arrow.
    return O(name, [ns.comp("ElectronsMove", electrons=[R(k) for k in kids])] if speed_set else [], kids + markers,
             active=active, rot=(0, 180, 0) if speed_set else None)


def view(name, suffix, x):
    """A cut-away view: the copper and aluminium tubes, each metal's electrons without the battery and
    drifting with it (by "CWithout", "CWith", "AWithout", "AWith"), the end the drifting ones wrap at."""
    sets = {kind + w: electron_set(name + kind + w + "B", -0.1, w == "With", kind == "C" and w == "Without")
            for kind in ("C", "A") for w in ("Without", "With")}
    tubes = [apparatus.prop(metal + "_" + suffix, "cylinder", (0, 0, 0), (0.08, 0.14, 0.08), colour[:3] + [0.35],
                            rot=(0, 0, 90), active=metal == "Copper")
             for metal, colour in (("Copper", COPPER), ("Aluminium", ALUMINIUM))]
    end = O(name + "End", [{"type": "BoxCollider", "size": [0.02, 0.1, 0.1], "isTrigger": True}], pos=(-0.13, 0, 0),
            tag="electronTrigger")
    return apparatus.group(name, (x, 0.32, -0.2), tubes + list(sets.values()) + [end], active=False), sets


before, before_sets = view("BeforeResistorView", "B", -0.18)
after, after_sets = view("AfterResistorView", "A", 0.3)
# Set into the near face of the resistor's body (radius 0.025), so they read as in it, not beside it.
inside = apparatus.group("ElectronsInsideResistor", (0.05, WIRE_Y, -0.222), [
    apparatus.prop("InsideElectron%d" % k, "sphere", (-0.03 + 0.03 * k, 0, 0), (0.012, 0.012, 0.012), ELECTRON)
    for k in range(3)], active=False)


# The atom view: atoms whose electrons orbit and hop between them.
def atoms(name, colour, active):
    group_kids = []
    for a in range(3):
        atom = "%sAtom%d" % (name, a)
        slots = [O("%sSlot%d" % (atom, j), pos=(0.07 * (1 if j == 0 else -1), 0, 0)) for j in range(2)]
        electrons = [apparatus.prop("%sElectron%d" % (atom, j), "sphere", (0.07 * (1 if j == 0 else -1), 0, 0),
                                    (0.022, 0.022, 0.022), ELECTRON) for j in range(2)]
        for e, s in zip(electrons, slots):
            ns.add(e, "Electron", rotationSpeed=120, defaultPosition=R(s))
        group_kids.append(apparatus.group(atom, (0.2 * a, 0, 0), [
            apparatus.prop(atom + "Nucleus", "sphere", (0, 0, 0), (0.05, 0.05, 0.05), colour)] + electrons + slots))
    return apparatus.group(name, (-0.2, 0.55, 0.3), group_kids, active=active,
                           comps=[ns.comp("ElectronController", timeInterval=4, atoms=[R(a) for a in group_kids])])


copper_atoms = atoms("CopperAtoms", COPPER, True)
aluminium_atoms = atoms("AluminiumAtoms", ALUMINIUM, False)

cam = cams.main((0, 1.0, -1.7), (28, 0, 0), fov=50)
VIEWS = {"Front": ((0, 1.0, -1.7), (28, 0, 0)), "Left": ((-1.6, 0.9, -0.9), (25, 55, 0)),
         "Right": ((1.6, 0.9, -0.9), (25, -55, 0)), "Top": ((0, 2.2, -0.2), (84, 0, 0))}
poses = cams.poses(VIEWS)
target = O("CameraTarget", pos=(0, 0.2, 0))
sun = cams.sun((0, 3, 0), (35, 10, 0), cams.WARM_SUN)

manager, app_ui, tour_obj, lesson = O("AppManager"), O("AppUI", [ns.comp("AppUI")]), O("Tour"), O("Lesson")
manage = ns.on(manager, "AppManager")
guide = ns.on(tour_obj, "InstructionDataScriptCurrent")

caption = ui.text_at("ConductorText", "Conductor : Copper", ((0, -52), (320, 40), T, T), 26)
change = ui.rect(ui.control("ChangeConductorButton", "Change conductor",
                            [manage("ChangeConductor")]), (0, -100), (300, 56), T, T)
RESISTORS = ((10, "ClickResistorOne"), (15, "ClickResistorSecound"), (20, "ClickResistorThird"))
# Dark captions: the buttons are tinted grey (unselected) and orange (selected).
res_buttons = [ui.rect(ui.control("Resistor%dButton" % r, "%d ohm" % r, [manage(m)], size=18,
                                  color=[169 / 255, 169 / 255, 169 / 255, 1], locked=[0.88, 0.88, 0.88, 1], ink=ui.INK),
                       (-108 + 108 * i, -170), (100, 56), T, T)
               for i, (r, m) in enumerate(RESISTORS)]
flows = ns.on(app_ui, "AppUI")
# The battery tints the show button grey while it is out and white while it is on its contact: a black
# caption reads on both, and locking it does not darken it further.
show_flow, hide_flow = [
    ui.rect(ui.control(n + "FlowButton", n + " conventional current", [flows(m)], active=n == "Show", **look),
            (0, -240), (320, 56), T, T)
    for n, m, look in (("Show", "ShowConventionCurrent", dict(ink=[0, 0, 0, 1], locked=[1, 1, 1, 1])),
                       ("Hide", "HideConvectionalFlow", {}))]
# A grey panel below the app's Back (layout.BACK_CORNER): the conventional-current button turns
# white when the battery is on its contact, and would not show as a button on a white one.
controls = ui.panel("Controls", [ui.text_at("ControlsTitle", "Circuit", ((0, -8), (300, 40), T, T)),
                                 caption, change] + res_buttons + [show_flow, hide_flow], ui.GREY,
                    where=((30, -130), (340, 445), TL, TL))
reset = ui.rect(ui.control("ResetButton", "Reset", [manage("Reset")], color=ui.RESET_RED), (0, 0), (160, 56), L, L)
lesson_b = ui.rect(ui.control("LessonButton", "Lesson", [
    ns.call(lesson, "ComponentButtonClickElectricCurrent", "BackToComponentPanel")]),
    (170, 0), (160, 56), L, L)
# The way to the module's other bench: the app opens the student here, the last of the bundle's
# scenes.
switch = O("SceneSwitch", [ns.comp("SceneSwitch")])
to_motor = ui.rect(ui.control("MotorBenchButton", "Motor bench", [
    ns.call(switch, "SceneSwitch", "Open", "ElectricCurrentMotor")]), (340, 0), (180, 56), L, L)
bar = ui.group("TimeBar", [reset, lesson_b, to_motor], ((30, 30), (520, 56), BL, BL))
view_buttons = {n: ui.rect(ui.control(n + "ViewButton", n,
                                      [ns.call(cam, "CameraSwitchC", n + "View")]),
                           (140 * k, 0), (130, 56), L, L) for k, n in enumerate(VIEWS)}
view_buttons["Left"]["components"][1]["onClick"].append(guide("LeftViewChosen"))
view_buttons["Front"]["components"][1]["onClick"].append(guide("FrontViewChosen"))
views = ui.group("Views", list(view_buttons.values()), ((-30, -470), (560, 56), TR, TR))
title = ui.notice("Title", "Electric Current", ((310, -20), (420, 64), TL, TL), (0, 0), 30)
legend = ui.panel("Legend", [ui.text_at(
    "LegendText", "Press a wire to look inside it.\nDrag the cell to turn it round.\nBlue dots: "
    "electrons", ((0, 0), (330, 90), C, C), 20, align="MiddleLeft")],
    where=((-30, -100), (360, 100), TR, TR))


def atom_picture(metal, hover, field, colour, count, where):
    """A metal's atom to point at (placed by `where`), and the line it shows while pointed at."""
    centre = ui.text_at(metal + "Centre", "%s: %d electrons round each nucleus" % (metal, count),
                        ((0, 20), (340, 90), B, B), 20, active=False)
    words = ui.fill(ui.text(metal + "PictureText", metal + " atom", 20, color=ui.WHITE))
    picture = ui.rect(O(metal + "AtomPicture", [ns.comp(hover, **{field: R(centre)})], [words],
                        ui=True), *where)
    return ui.paint(picture, colour), centre


copper_pic, copper_centre = atom_picture("Copper", "MouseHoverOnSpriteCopper", "copperAtomCentre",
                                         BROWN, 29, ((10, -10), (160, 80), TL, TL))
aluminium_pic, aluminium_centre = atom_picture("Aluminium", "MouseHoverrOnAluminium",
                                               "aluminiumAtomCentre", [0.3, 0.33, 0.4, 1], 13,
                                               ((-10, -10), (160, 80), TR, TR))
atoms_panel = ui.panel("Atoms", [copper_pic, aluminium_pic, copper_centre, aluminium_centre],
                       where=((-30, -215), (360, 230), TR, TR))

HINTS = [
    ("cameraLeftClickI", "Look at the circuit from the side: press Left.", None),
    ("cameraFrontClickI", "Now back to the front: press Front.", None),
    ("cameraZoomInOutI", "Zoom in with the mouse wheel.", "CameraZoomClick"),
    ("cameraOrbitI", "Drag on the bench to turn round it, then let go.", "CameraOrbitClick"),
    ("wireClickFirstI", "Press the wire before the resistor to look inside it.", "WireClickInstruction"),
    ("batteryDragI", "Drag the battery onto its contact to close the circuit.", "DragBatteryInstruction"),
    ("resistorFirstClickI", "Choose the 10 ohm resistor: the electrons drift and the bulb lights.", None),
    ("resistorSecoundClickI", "Choose the 15 ohm resistor: a slower drift, a dimmer bulb.", None),
    ("conventionalFlowI", "Press Show conventional current: it runs against the electrons.", None),
    ("changeConductorClickI", "Press Change conductor to try aluminium.", None),
]
tour = tour_ui.Cards(ui.control, guide, "A current is electrons drifting through a wire. See how the resistor and "
                     "the conductor change their pace and the bulb's brightness.", HINTS,
                     "Well done: a current is a drift of electrons, slower through more resistance.",
                     objective_shown=False)

lesson_canvas = lesson_ui.canvas(
    lesson, NS + "ComponentButtonClickElectricCurrent", NS + "VideoProgressBar", "Electric Current", "electric-current",
    "Video: what an electric current is", "https://assessments.quillet.example/electric-current", length=98)[0]

canvas = ui.canvas("Canvas", [title, controls, bar, views, legend, atoms_panel, tour.button, tour.banner, tour.leave,
                              tour.holder, tour.panel], sorting=1)
canvas["layer"] = 5
SCREEN = motor.tour_screen(tour, -590, -1200)
# The tour's cards sit 110 lower than the motor bench's (180 over the bottom edge), under the cell on
# its cradle in front of the bench, which they covered, and 60 to the right, clear of the row of Reset,
# Lesson and Motor bench; the battery's card stays where it was.
SCREEN.update({"TourPanel": ((60, 70), (900, 150), B, B),
               "TourPanel/batteryDragI": ((-60, motor.CARD_LIFT["batteryDragI"] + 110), (900, 150), C, C)})
ui.lay(canvas, SCREEN)

ns.add(manager, "AppManager", conductors=[COPPER, ALUMINIUM], beforeResistorContainer=R(before),
       afterResistorContainer=R(after), Halogen_light=R(light, "Light"), battery=R(battery), flowArrow=R(flow_arrow),
       wire=R(wire), bulbGlass=R(glass), cableNamingText=R(caption, "Text"), resistorSelector=R(selector),
       changeConductorButton=R(change), resetButton=R(reset), backButton=R(lesson_b), motorBenchButton=R(to_motor),
       copperAtom=R(copper_atoms), aluminiumAtom=R(aluminium_atoms), resistor150ohm=R(r10), resistor330ohm=R(r15),
       resistor430ohm=R(r20), electronsInsideResistor=R(inside), convectionalFlowB=R(show_flow),
       hideconvectionalFlowB=R(hide_flow),
       **{side + kind + "B": R(o) for side, sets in (("before", before_sets), ("after", after_sets))
          for kind, o in sets.items()},
       **{"resistor%dButton" % r: R(b) for r, b in zip((10, 15, 20), res_buttons)})
# The tour's look: the volume takes the tour's profile when it starts.
post, look = tour_ui.look()
ns.add(tour_obj, "InstructionDataScriptCurrent",
       **tour.fields(objective="objectivePanel", done="instructionDoneMI", banner="instructionImage",
                     button="instructionButton", leave="exitInstructionMode", holder="objectiveTransform"),
       batteryObject=R(battery), batteryMovePos=R(battery_seat), wireColBefore=R(wire_before),
       wireColAfter=R(wire_after), mainCam=R(cam), **{v.lower() + "ViewButton": R(b) for v, b in view_buttons.items()},
       **look)
# The view buttons call the switch themselves (above), so it is given none to bind.
cams.switch(cam, NS, poses, {}, cam, speed=None, comp="CameraSwitchC", target=R(target, "Transform"),
            OrbittingToggle=True, minZoomV=30, maxZoomV=70)

# The guidance: the bench reports these steps by their numbers. The wires report theirs whenever
# they are pressed, so the conventional current's hint can come up with the battery still out (where
# its button does nothing): it names the battery.
GUIDANCE = [
    ("SeatBattery", "Drag the battery onto its contact to close the circuit."),
    ("Resistor10", "Choose the 10 ohm resistor."),
    ("WireBefore", "Click the wire before the resistor to look inside it."),
    ("WireAfter", "Now click the wire after the resistor."),
    ("ConventionalCurrent", "With the battery on its contact, show the conventional current."),
    ("BatteryAgain", "Click the battery to take a closer look."),
    ("OtherResistors", "Try the 15 and 20 ohm resistors: the electrons drift slower, the bulb dims."),
    ("Conductor", "Change the conductor to aluminium."),
    ("Done", "Well done: the current is the drift of electrons through the wire."),
]
help_canvas = guidance.one_tab(
    "Electric current: seat the battery, then watch the electrons drift through copper and aluminium wires past "
    "the resistor you choose.", "ElectricCurrent", GUIDANCE, hint_rect=((-30, -545), (420, 120), TR, TR))
flow = {"objects": [cam, sun, table, board, cap, battery_start, battery_seat, battery, wire, wire_before, wire_after,
                    section, cell, cradle, r10, r15, r20, selector, glass, holder, light, flow_arrow, before, after,
                    inside, copper_atoms, aluminium_atoms, post, target] + list(poses.values()) + [
    manager, app_ui, tour_obj, lesson, canvas, lesson_canvas, help_canvas, switch]}
write_json(out_path(__file__, "ElectricCurrent.json"), flow)

# ---- the older motor bench ----

MOTOR = dict(title="Electric Motor", legend="Yellow: current in the coil\nBlue: magnetic field",
             objective="A current in a coil between magnets feels a force: the coil turns. See how the battery and "
                       "the magnets decide which way it turns.",
             done="Well done: the motor turns while a current flows in a magnetic field.",
             hints=motor.tour_hints(field_steps=False), slow_motion=False, older=True, first_visit_key=False,
             lesson_class="ComponentButtonClickDCMotor", video="dc-motor", video_title="Video: how a DC motor works",
             assessment="https://assessments.quillet.example/dc-motor",
             # The horseshoe's two cards stand right of and below the battery, which lies low at the
             # front of the view: in the middle they covered its holder.
             card_shift={"horsheoMagnetI": 300, "horshoeMagnetDragI": 300},
             card_lift={"horsheoMagnetI": -50, "horshoeMagnetDragI": -50},
             # The hand a little lower and its caption higher over it: seen from the side the thumb
             # clears the words, and the words stay below the tour's banner. Over the magnet's back
             # half: seen from the right, the coil's far letters B and C pass clear of the fingers
             # (over its front half they went behind them, their boards drawn over the fingers).
             hand_at=(0.85, 0.62, 0.15), hand_caption_lift=0.17,
             # The motor benches' darker north red: on the lighter one the white "N" fell under 4.5:1
             # as the field lines moved behind it.
             north_colour=motor.NORTH_RED)
motor_scene = motor.bench(NS, MOTOR)
# The way back to the electron-flow bench, at the end of the bench's row of pause, reset and lesson.
back_switch = O("SceneSwitch", [{"type": NS + "SceneSwitch"}])
to_flow = ui.at(ui.control("ElectronFlowButton", "Electron flow", [call(back_switch, NS + "SceneSwitch", "Open",
                                                                           "ElectricCurrent")]), (680, 0), (180, 56), L)
find(motor_scene["objects"], "Canvas/TimeBar")["children"].append(to_flow)
motor_scene["objects"].append(back_switch)
write_json(out_path(__file__, "ElectricCurrentMotor.json"), motor_scene)
