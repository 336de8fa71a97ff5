#!/usr/bin/env python3
"""Writes InclinedPlane.json, the inclined plane lab: two experiments, each its own tab.

"Concept": a box pushed up a plank onto a dock (load) or lowered down it (unload); the factor bar
under the bench opens a slider for the plank's height and length, the box's mass and the two
coefficients of friction, and the gravity chooser picks the Moon, Mars, the Earth or Jupiter; the
student drags the force and lets go, and the box moves once the force is enough. "Playground": a
wedge pushed under a heavy cabinet, with the cabinet's and the wedge's masses, the wedge's angle and
two coefficients. Both show the force arrow (green once it is enough), the bar graph of the forces,
the free-body view and the weight's components.

Every builder is the scene library's; this file holds only the lab's data.
"""
import re

from scenes import apparatus, kit, labels, labframe, out_path, screens, ui, write_json
from scenes.animators import state
from scenes.core import O, R, bind, call
from scenes.curves import colour
from scenes.presses import on, press

NS = "InclinedPlane."
WOOD, DARK, METAL = apparatus.WOOD, apparatus.DARK, apparatus.METAL
RED, GREEN, BLUE = [0.85, 0.2, 0.15, 1], [0.15, 0.6, 0.25, 1], [0.2, 0.4, 0.85, 1]
BRICK = [0.7, 0.42, 0.32, 1]
def text3d(name, caption, pos, active=True, size=None):
    return labels.text3d(name, caption, pos, size or 0.02, ui.INK, active=active)


def arrow(name, length, tint, rot=(0, 0, 0), pos=(0, 0, 0), active=True, coloured=False):
    """The scene library's arrow; a `coloured` one turns green or red by its animator's "Arrow_Green"
    and "Arrow_Red"."""
    comps = []
    if coloured:
        paint = lambda c: [colour(name + "Shaft", (0, c)), colour(name + "Head", (0, c))]  # noqa: E731
        comps.append(kit.anim(name, [state("Arrow_Red", 0.2, curves=paint(tuple(RED))),
                                     state("Arrow_Green", 0.2, curves=paint(tuple(GREEN)))], default="Arrow_Red"))
    return apparatus.arrow(name, length, tint, rot, pos, active, comps=comps)


def hint(name, caption, where):
    """A yellow hint card the tour shows beside a control."""
    card = ui.note(name, caption)
    card["components"].append({"type": NS + "InstructionZoom"})
    return ui.at(card, *where)


def marker(name):
    """The small marker at a panel button's child 1: the tour's pointer or the chosen state."""
    return ui.note(name, "\u25b6", ((-40, 0), (34, 34), ui.L, ui.RIGHT), 24, color=ui.ORANGE)


def panel_button(name, caption):
    return ui.button(name, caption, [marker(name + "Marker")], size=22)


def factor_button(name, caption, lo, hi, value, whole, tour_hint=None):
    """A factor button: its caption (child 0), its pop-up slider with the value text (child 1) and,
    when the tour points at it, its hint (child 2)."""
    b = ui.button(name, caption, size=22)
    s = ui.slider(name + "Slider", lo, hi, value, whole=whole)
    val = ui.text(name + "Value")
    pop = ui.panel(name + "PopUp", [ui.text(name + "PopCaption", caption, size=22), val, s],
                   active=False, where=((0, 66), (300, 96), ui.T, ui.B))
    ui.lay(pop, {name + "PopCaption": ((10, -6), (-100, 34), ui.TL, ui.TL, (1, 1)),
                 name + "Value": ((-10, -6), (90, 34), ui.TR, ui.TR),
                 name + "Slider": ((0, 12), (-30, 26), ui.BL, ui.B, ui.BR)})
    b["children"].append(pop)
    if tour_hint:
        b["children"].append(ui.note(name + "Hint", tour_hint, ((0, 170), (300, 60), ui.T, ui.B),
                                     20))
    return b, s, val


def bars(names):
    """The bar graph: one locked slider a force, its caption and its value."""
    rows, sliders, values = [], [], []
    for i, (n, cap, tint) in enumerate(names):
        s = screens.reading_bar(n, 0, 100, tint)
        v = ui.text(n + "Value", "0.0", size=22, align="MiddleRight")
        rows += [ui.at(ui.text(n + "Caption", cap, size=22, align="MiddleLeft"), (12, -46 - 70 * i), (220, 30), ui.TL),
                 ui.at(v, (-12, -46 - 70 * i), (110, 30), ui.TR),
                 ui.rect(s, (0, -80 - 70 * i), (-24, 20), ui.TL, ui.T, ui.TR)]
        sliders.append(s)
        values.append(v)
    p = ui.paint(O("BarGraphPanel", [], [ui.at(ui.text("BarGraphTitle", "Forces (N)"), (0, -8), (300, 30), ui.T)]
                   + rows, active=False, ui=True), ui.PANEL)
    return ui.at(p, (24, -250), (400, 60 + 70 * len(names)), ui.TL), sliders, values


def force_row(name, caption):
    """The force slider (whole newtons) under the bar graph, what the load needs under its caption,
    its readout beside it from the first press and its tour hint below it."""
    s = ui.slider(name, 0, 100, whole=True)
    readout = ui.text(name + "Readout", "0")
    display = ui.panel(name + "Display", [ui.fill(readout)], ui.YELLOW, False, ((10, 0), (110, 40), ui.RIGHT, ui.L))
    need = ui.at(ui.text(name + "Need", size=22), (0, -34), (380, 30), ui.T)
    row_hint = hint(name + "Hint", "Drag the force, then let go",
                    ((0, -10), (380, 40), ui.B, ui.T))
    row = ui.paint(O(name + "Row", [], [
        ui.at(ui.text(name + "Caption", caption, size=22), (0, -4), (380, 30), ui.T), need,
        ui.rect(s, (0, 10), (-30, 28), ui.BL, ui.B, ui.BR), display, row_hint], ui=True), ui.PANEL)
    return ui.at(row, (24, -620), (400, 110), ui.TL), s, readout, display, row_hint, need


def pushing_hand(name, pos):
    """The hand that pushes a box up its slope: a palm on a sleeved arm, shown while it pushes."""
    return apparatus.group(name, pos, [
        apparatus.prop(name + "Palm", "sphere", (0, 0, 0), (0.05, 0.06, 0.06), [0.93, 0.75, 0.6, 1]),
        apparatus.prop(name + "Arm", "cylinder", (-0.1, 0, 0), (0.04, 0.08, 0.04), [0.25, 0.35, 0.6, 1], (0, 0, 90))],
        active=False)


# ---- the concept bench ---------------------------------------------------------------------------
METRE = 0.12
DOCK_FRONT = 0.4
planks = []
for i in (1, 2, 3):
    board = apparatus.prop("Plank%dBoard" % i, "cube", (0.3, 0.01, 0), (0.6, 0.02, 0.26), WOOD)
    board["components"] += [{"type": "BoxCollider"}, {"type": NS + "ApplyColliderToMesh"}]
    planks.append(apparatus.group("Plank%d" % i, (0, 0, 0), [board], active=i == 1))
dock = apparatus.prop("Dock", "cube", (DOCK_FRONT + 0.3, METRE / 2, 0), (0.6, METRE, 0.5), BRICK)
box_mesh = apparatus.prop("Box", "cube", (0, 0, 0), (0.1, 0.1, 0.1), [0.75, 0.55, 0.3, 1])
hand = pushing_hand("PushHand", (-0.09, 0.01, 0))
force_arrow = arrow("ForceArrow", 0.3, RED, pos=(0.06, 0.0, 0), active=False, coloured=True)
components = [apparatus.group("Components" + way, (0, 0, 0), [
                  arrow(way + "Along", 0.2, BLUE, (0, 0, 180), (-0.06, 0, 0)),
                  arrow(way + "Into", 0.2, BLUE, (0, 0, -90), (0, -0.06, 0)),
                  text3d(way + "ComponentsLabel", said, (0, 0.16, 0))], active=False)
              for way, said in (("Load", "mg sin\u03b8 and mg cos\u03b8"), ("Unload", "mg sin\u03b8 pulls it down"))]
fs_load = text3d("FrictionLabelLoad", "f<sub>s</sub>", (-0.1, 0.09, 0))
fs_unload = text3d("FrictionLabelUnload", "f<sub>s</sub>", (0.1, 0.09, 0), active=False)
component_load = apparatus.group("LoadPicture", (0, 0, 0), [fs_load])
component_unload = apparatus.group("UnloadPicture", (0, 0, 0), [fs_unload], active=False)
holder = O("BoxHolder", [apparatus.kinematic(), {"type": "BoxCollider", "size": [0.1, 0.1, 0.1]},
                         {"type": NS + "StopBoxObjectScript"}],
           [box_mesh, hand, force_arrow, *components, component_load, component_unload], pos=(-0.1, 0.06, 0))
angle_text = text3d("AngleLabel", "0\u00b0", (-0.25, 0.03, -0.3))
ground = apparatus.prop("Ground", "cube", (0, -0.01, 0), (3.0, 0.02, 1.4), [0.84, 0.86, 0.78, 1])
truck = [apparatus.prop("DockSteps", "cube", (DOCK_FRONT + 0.62, 0.02, 0), (0.08, 0.04, 0.5), BRICK),
         apparatus.prop("DockPlaque", "cube", (DOCK_FRONT + 0.3, 0.05, -0.252), (0.4, 0.075, 0.002), [1, 1, 1, 1]),
         text3d("DockLabel", "Loading dock", (DOCK_FRONT + 0.3, 0.05, -0.256), size=0.011)]


def side_panel(buttons):
    """The bench's buttons down its pale side panel at the right."""
    side = O("SidePanel", [], buttons, ui=True)
    ui.lay(side, {b["name"]: ((0, -10 - 62 * i), (260, 52), ui.T, ui.T) for i, b in enumerate(buttons)})
    return ui.at(ui.paint(side, [1, 1, 1, 0.6]), (-230, -150), (280, 18 + 62 * len(buttons)), ui.TR)


def bench_canvas(name, pieces):
    """A bench's screen canvas: its bar graph, force row, side panel, factor bar and free-body view."""
    return screens.canvas(name, [pieces[k] for k in ("bar_panel", "force", "side", "row", "free_panel")], sorting=2)


def bench_controls(prefix, lead, reset, bar_rows, force_caption, first_hint=False):
    """What both benches' screens hold: the side panel of the bench's `lead` buttons, then Show
    Components, Free body diagram, Bar graph and `reset` (its name and caption; the tour's hint is its
    child 0), the note of what to do first (with `first_hint`), the bar graph of `bar_rows`, the force
    row and the free-body view's Back. Gives them by role."""
    c = dict(comp=panel_button(prefix + "ComponentsButton", "Show Components"),
             free=panel_button(prefix + "FreeBodyButton", "Free body diagram"),
             graph=panel_button(prefix + "GraphButton", "Bar graph"), reset=panel_button(*reset))
    c["reset"]["children"].insert(0, c["reset"]["children"].pop())
    c["side"] = side_panel(list(lead) + [c["comp"], c["free"], c["graph"], c["reset"]])
    if first_hint:
        # Under the lab's title and above where the bar graph opens (the bench's code shows it
        # outside the tour).
        c["first_hint"] = ui.note("FirstHint", "", ((24, -196), (460, 46), ui.TL, ui.TL))
    c["bar_panel"], c["bar_sliders"], c["bar_values"] = bars(bar_rows)
    c.update(zip(("force", "force_slider", "force_readout", "force_display", "force_hint", "force_need"),
                 force_row(prefix + "ForceSlider", force_caption)))
    c["back"] = ui.button(prefix + "BackButton", "Back", size=22)
    c["back"]["children"].append(marker(prefix + "BackMarker"))
    return c


def concept_screen():
    fb = [factor_button("HeightButton", "Height (m)", 1, 3, 1, True, "Set the plank's height"),
          factor_button("LengthButton", "Length (m)", 0, 15, 5, True, "Set the plank's length"),
          factor_button("MassButton", "Mass (kg)", 1, 100, 10, True, "Set the box's mass"),
          factor_button("MuStaticButton", "\u03bc<sub>s</sub>", 0, 1, 0.1, False, "Set the static friction"),
          factor_button("MuKineticButton", "\u03bc<sub>k</sub>", 0, 1, 0.1, False)]
    angle_value = ui.text("AngleValue", "0\u00b0", size=26)
    gravity_btn = ui.button("GravityButton", "Gravity", size=22)
    gravity_buttons = [
        ui.button("Gravity" + n, "%s %.1f" % (n, g), [marker("Gravity%sMarker" % n)], size=20)
        for n, g in (("Moon", 1.6), ("Mars", 3.7), ("Earth", 9.8), ("Jupiter", 24.8))]
    gravity_panel = ui.paint(O("GravityPanel", [], gravity_buttons, active=False, ui=True), ui.PANEL)
    ui.lay(gravity_panel, {b["name"]: ((0, -8 - 56 * i), (200, 48), ui.T, ui.T) for i, b in enumerate(gravity_buttons)})
    ui.at(gravity_panel, (0, 66), (220, 236), ui.T, ui.B)
    gravity_btn["children"].append(gravity_panel)
    row = O("FactorBar", [], [b for b, _, _ in fb] + [ui.at(angle_value, (0, 0), (100, 56), ui.L), gravity_btn],
            ui=True)
    rects = {b["name"]: ((170 * i + 10, 0), (160, 56), ui.L, ui.L) for i, (b, _, _) in enumerate(fb)}
    rects.update({"AngleValue": ((860, 0), (100, 56), ui.L, ui.L), "GravityButton": ((970, 0), (170, 56), ui.L, ui.L)})
    ui.lay(row, rects)
    ui.at(row, (160, 30), (1150, 56), ui.B)
    load_b, unload_b = panel_button("LoadButton", "Load"), panel_button("UnloadButton", "Unload")
    for b, text in ((load_b, "Push the box up"), (unload_b, "Lower the box down")):
        b["children"].append(ui.note(b["name"] + "Hint", text, ((-8, 0), (230, 44), ui.L, ui.RIGHT),
                                     20))
    c = bench_controls("", [load_b, unload_b], ("ResetBoxButton", "Reset box"), [
        ("AppliedBar", "Applied force F", RED), ("WeightBar", "mg sin\u03b8", BLUE),
        ("StaticBar", "Static friction f<sub>s</sub>", GREEN),
        ("KineticBar", "Kinetic friction f<sub>k</sub>", [0.9, 0.6, 0.1, 1])], "Applied force F (N)", first_hint=True)
    fb_load = ui.fill(O("FreeBodyLoad", [], [ui.at(ui.text("FreeBodyLoadText", "Pushing up: F against mg sin\u03b8 + f"),
                                                   (0, -20), (560, 40), ui.T),
                                             ui.at(ui.paint(O("FreeBodyLoadBox", ui=True), WOOD), (0, 0), (90, 70)),
                                             ui.at(ui.paint(O("FreeBodyLoadF", ui=True), RED), (45, 0), (130, 10), ui.C,
                                                   (0, 0.5)),
                                             ui.at(ui.paint(O("FreeBodyLoadW", ui=True), BLUE), (0, -35), (10, 110), ui.C,
                                                   (0.5, 1))], ui=True))
    fb_unload = ui.fill(O("FreeBodyUnload", [], [ui.at(ui.text("FreeBodyUnloadText",
                                                                "Lowering: f + F hold back mg sin\u03b8"),
                                                        (0, -20), (560, 40), ui.T),
                                                 ui.at(ui.paint(O("FreeBodyUnloadBox", ui=True), WOOD), (0, 0),
                                                       (90, 70)),
                                                 ui.at(ui.paint(O("FreeBodyUnloadW", ui=True), BLUE), (0, -35), (10, 110),
                                                       ui.C, (0.5, 1))], active=False, ui=True))
    free_panel = ui.panel("FreeBodyView", [fb_load, fb_unload,
                                           ui.at(c["back"], (0, 16), (160, 52), ui.B)],
                          color=ui.WHITE, active=False, where=((0, 40), (620, 360), ui.C, ui.C))
    return dict(c, fb=fb, angle_value=angle_value, gravity_btn=gravity_btn, gravity_buttons=gravity_buttons,
                gravity_panel=gravity_panel, row=row, load=load_b, unload=unload_b, fb_load=fb_load,
                fb_unload=fb_unload, free_panel=free_panel)


cs = concept_screen()
concept_canvas = bench_canvas("ConceptCanvas", cs)
concept_canvas["children"].append(cs["first_hint"])
# The bench stopwatch on a post at the back of the dock, by the plank's top: it times the box along the plank.
clock_face = text3d("BenchClockFace", "00.00", (0, 0.0, -0.018), size=0.016)
bench_clock = apparatus.group("BenchClock", (DOCK_FRONT + 0.12, METRE, 0.18), [
    apparatus.prop("BenchClockPost", "cylinder", (0, 0.06, 0), (0.012, 0.06, 0.012), METAL),
    O("BenchClockHead", [], [
        apparatus.prop("BenchClockCase", "cube", (0, 0, 0), (0.26, 0.08, 0.02), DARK),
        apparatus.prop("BenchClockScreen", "cube", (0, 0, -0.011), (0.24, 0.064, 0.002), [0.85, 0.92, 0.8, 1]),
        clock_face], pos=(0, 0.16, 0))],
    comps=[{"type": NS + "ClockController", "timerText": R(clock_face, "TextMesh")}])
concept = O("ConceptBench", [], [ground, dock, *planks, holder, angle_text, *truck, bench_clock, concept_canvas], active=False)
CB = NS + "ConceptController"
sliders = [s for _, s, _ in cs["fb"]]
values = [v for _, _, v in cs["fb"]] + [cs["angle_value"]]
concept["components"].append({
    "type": CB, "Planks": [R(p) for p in planks], "Dock": R(dock), "BoxHolder": R(holder), "Hand": R(hand),
    **{f: R(o, "Slider") for f, o in zip(("HeightSlider", "LengthSlider", "MassSlider", "MsSlider", "MkSlider"),
                                         sliders)},
    "ForceSlider": R(cs["force_slider"], "Slider"),
    **{f: R(o, "Slider") for f, o in zip(("F_Slider", "mg_Slider", "fs_Slider", "fk_Slider"), cs["bar_sliders"])},
    **{f: R(o, "Text") for f, o in zip(("FvalText", "WvalText", "fsvalText", "fkvalText"), cs["bar_values"])},
    "AngleText": R(angle_text, "TextMesh"), "FsTextLoad": R(fs_load, "TextMesh"),
    "FsTextUnload": R(fs_unload, "TextMesh"), "HeightText": R(values[0], "Text"), "LengthText": R(values[1], "Text"),
    "Components": [R(c) for c in components], "ComponentButton": R(cs["comp"], "Button"),
    "ResetBtn": R(cs["reset"], "Button"), "ComponentLoad": R(component_load), "ComponentUnLoad": R(component_unload),
    "FreeBodyLoadPanel": R(cs["fb_load"]), "FreeBodyUnloadPanel": R(cs["fb_unload"]), "Arrow": R(force_arrow),
    "ForceHint": R(cs["force_hint"]), "Clock": R(bench_clock, NS + "ClockController"),
    "FirstHint": R(cs["first_hint"], "Text"),
    "metre": METRE, "dockFront": DOCK_FRONT})


def factor_controller(bench, cls, sc, arrow_, values, **fields):
    """A bench's factor controller on its screen `sc` (`values` its factors' value texts), the force
    slider's drag detection, and the factor, free-body and graph buttons bound to it."""
    bench["components"].append(dict({
        "type": cls, "Controller": R(bench), "FactorButtons": [R(b, "Button") for b, _, _ in sc["fb"]],
        "FactorSliders": [R(s, "Slider") for _, s, _ in sc["fb"]], "FactorValues": [R(v, "Text") for v in values],
        "ForceSlider": R(sc["force_slider"], "Slider"), "ForceHint": R(sc["force_hint"]),
        "ShowConponentsbtn": R(sc["comp"], "Button"), "FreeDiagramBtn": R(sc["free"], "Button"),
        "GraphBtn": R(sc["graph"], "Button"), "BackBtn": R(sc["back"], "Button"), "ResetBtn": R(sc["reset"], "Button"),
        "freebodyPanel": R(sc["free_panel"]), "ConceptPanel": R(sc["row"]), "BarGraphPanel": R(sc["bar_panel"])},
        **fields))
    sc["force_slider"]["components"].append({
        "type": NS + "SliderDragDetection", "ForceDisplayObj": R(sc["force_display"]), "Arrow": R(arrow_),
        "Force": R(sc["force_readout"], "Text"), "Need": R(sc["force_need"], "Text"), "Controller": R(bench)})
    for i, (b, s, _) in enumerate(sc["fb"]):
        bind(b, call(bench, cls, "ToggleSlider", i))
        s["components"][0]["onValueChanged"] = [call(bench, cls, "SliderValueChange", i)]
    press(on(bench, cls), (sc["free"], "EnableFreeBodyDiagram"), (sc["back"], "DisableFreebodyDiagram"),
          (sc["graph"], "ToggleGraphPanel"))


FC = NS + "FactorController"
factor_controller(concept, FC, cs, force_arrow, values, LoadBtn=R(cs["load"], "Button"),
                  UnloadBtn=R(cs["unload"], "Button"), GravityBtn=R(cs["gravity_btn"], "Button"),
                  GravityPanel=R(cs["gravity_panel"]),
                  GravityButtons=[R(b, "Button") for b in cs["gravity_buttons"]])
bind(cs["load"], call(concept, CB, "LoadToggle", 1), call(concept, FC, "LoadScene"))
bind(cs["unload"], call(concept, CB, "LoadToggle", 0), call(concept, FC, "UnloadScene"))
bind(cs["comp"], call(concept, CB, "ToggleComponents"), call(concept, FC, "ShowComponents"))
bind(cs["reset"], call(concept, CB, "ResetBox"), call(concept, CB, "ResetBoxHighlight"))
bind(cs["gravity_btn"], call(concept, FC, "EnableGravitypanel"))
for i, (b, g) in enumerate(zip(cs["gravity_buttons"], (1.6, 3.7, 9.8, 24.8))):
    bind(b, call(concept, CB, "SetGravity", g), call(concept, FC, "GravityClicked", i))

# ---- the playground --------------------------------------------------------------------------------
slope = apparatus.prop("WedgeSlope", "cube", (0.15, 0, 0), (0.3, 0.015, 0.2), [0.8, 0.62, 0.35, 1], (0, 0, 21))
slope["components"] += [{"type": "BoxCollider"}, {"type": NS + "ApplyColliderToMesh"}]
wedge_base = apparatus.prop("WedgeBase", "cube", (0.15, -0.05, 0), (0.3, 0.01, 0.2), [0.7, 0.52, 0.3, 1])
wedge_hand = pushing_hand("WedgeHand", (-0.06, 0.0, 0))
wedge_arrow = arrow("WedgeForceArrow", 0.3, RED, pos=(-0.35, 0.02, -0.12), active=False, coloured=True)
# The push's components ride with the wedge, on its slope in front, each named: left on the bench they
# stayed in the air where the wedge had been. Their names stand on white cards: bare, "Fx" lay faint on
# the wedge's wood and "Fy" on the cabinet's dark front once the wedge was under it.


def named_on_card(name, caption, pos):
    shown = re.sub("<[^>]+>", "", caption)  # the card as wide as the letters shown, not the markup
    # Letters as large as the bench's other names (on_card's letters are a size larger), the card
    # clear of the floor the wedge stands on.
    return labels.on_card(name, caption, pos, 0.0167, ui.INK, card=(3 * len(shown) / len(caption), 3, 6))



wedge_components = [apparatus.group("WedgeComponents", (0.08, 0.05, -0.22), [
    arrow("WedgeFx", 0.2, BLUE, (0, 0, 0), (0, 0, 0)), arrow("WedgeFy", 0.2, BLUE, (0, 0, 90), (0, 0, 0)),
    named_on_card("WedgeFxLabel", "F<sub>x</sub>", (0.1, -0.045, 0)),
    named_on_card("WedgeFyLabel", "F<sub>y</sub>", (0, 0.25, 0))],
    active=False)]
wedge = apparatus.group("Wedge", (-0.7, 0.06, 0), [slope, wedge_base, wedge_hand, wedge_arrow, *wedge_components],
                        comps=[apparatus.kinematic(), apparatus.box_collider((0.3, 0.1, 0.2), (0.15, 0, 0)),
                               {"type": NS + "StopBoxObjectScript"}])
cabinet = apparatus.group("Cabinet", (0.35, 0.45, 0), [
    apparatus.prop("CabinetBody", "cube", (0, 0, 0), (0.5, 0.9, 0.4), [0.45, 0.3, 0.2, 1]),
    apparatus.prop("CabinetDoorLine", "cube", (0, 0, -0.201), (0.008, 0.85, 0.002), DARK),
    apparatus.prop("CabinetHandleL", "cube", (-0.04, 0.05, -0.205), (0.015, 0.08, 0.01), METAL),
    apparatus.prop("CabinetHandleR", "cube", (0.04, 0.05, -0.205), (0.015, 0.08, 0.01), METAL)])
cabinet_rest = O("CabinetRest", pos=(0.35, 0.45, 0))
wedge_target = O("WedgeTarget", pos=(-0.15, 0.06, 0))  # its tip 5 cm under the cabinet
# The end of the wedge's travel: its front reaches this trigger as it comes to rest under the cabinet.
wedge_end = O("WedgeEnd", [{"type": "BoxCollider", "isTrigger": True, "size": [0.05, 0.05, 0.05]}], pos=(0.175, 0.06, 0))
play_ground = apparatus.prop("PlayGround", "cube", (0, -0.01, 0), (3.0, 0.02, 1.4), [0.7, 0.66, 0.6, 1])


def playground_screen():
    fb = [factor_button("CabinetMassButton", "Cabinet (kg)", 100, 1000, 500, True, "Set the cabinet's mass"),
          factor_button("WedgeMassButton", "Wedge (kg)", 10, 200, 100, True, "Set the wedge's mass"),
          factor_button("WedgeAngleButton", "Angle", 0, 100, 0, True, "Set the wedge's angle"),
          factor_button("Mu1Button", "\u03bc<sub>1</sub>", 0, 1, 0.5, False, "Set the friction under the cabinet"),
          factor_button("Mu2Button", "\u03bc<sub>2</sub>", 0, 1, 0.5, False, "Set the friction under the wedge")]
    row = ui.group("FactorBar", [b for b, _, _ in fb], ((0, 30), (960, 56), ui.B, ui.B))
    ui.lay(row, {b["name"]: ((190 * i + 10, 0), (180, 56), ui.L, ui.L) for i, (b, _, _) in enumerate(fb)})
    c = bench_controls("Wedge", [], ("WedgeResetButton", "Reset wedge"), [
        ("WedgeAppliedBar", "Applied force F", RED), ("WedgeWeightBar", "Total weight", BLUE),
        ("WedgeNormalBar", "Total normal reaction", GREEN)], "Push on the wedge (N)")
    free_panel = ui.panel("WedgeFreeBodyView", [
        ui.at(ui.text("WedgeFreeBodyText", "The push F splits the cabinet's weight along the wedge's slope"),
              (0, -20), (580, 70), ui.T),
        ui.at(ui.paint(O("WedgeFreeBodyWedge", ui=True), [0.8, 0.62, 0.35, 1]), (0, -10), (160, 40)),
        ui.at(ui.paint(O("WedgeFreeBodyPush", ui=True), RED), (-80, -10), (120, 10), ui.C, (1, 0.5)),
        ui.at(c["back"], (0, 16), (160, 52), ui.B)], color=ui.WHITE, active=False,
        where=((0, 40), (620, 360), ui.C, ui.C))
    return dict(c, fb=fb, row=row, free_panel=free_panel)


ps = playground_screen()
play_canvas = bench_canvas("PlaygroundCanvas", ps)
playground = O("PlaygroundBench", [], [play_ground, wedge, cabinet, cabinet_rest, wedge_target, wedge_end, play_canvas],
               active=False)
PB, PF = NS + "PlayGroundController", NS + "PlaygroundFactorController"
psl = [s for _, s, _ in ps["fb"]]
playground["components"].append({
    "type": PB, **{f: R(o, "Slider") for f, o in zip(("MassSliderCabinet", "MassSliderWedge", "AngleSlider",
                                                      "M1Slider", "M2Slider"), psl)},
    "ForceSlider": R(ps["force_slider"], "Slider"),
    **{f: R(o, "Slider") for f, o in zip(("F_Slider", "mg_Slider", "N_Slider"), ps["bar_sliders"])},
    **{f: R(o, "Text") for f, o in zip(("FvalText", "WvalText", "NvalText"), ps["bar_values"])},
    "Wedge": R(wedge), "WedgeSlope": R(slope), "Cabinet": R(cabinet), "CabinetTarget": R(cabinet_rest),
    "Target": R(wedge_target), "Hand": R(wedge_hand), "Arrow": R(wedge_arrow), "ForceHint": R(ps["force_hint"]),
    "Components": [R(c) for c in wedge_components], "ComponentButton": R(ps["comp"], "Button"),
    "ResetBtn": R(ps["reset"], "Button")})
factor_controller(playground, PF, ps, wedge_arrow, [v for _, _, v in ps["fb"]])
wedge_end["components"].append({"type": NS + "DetectEndForBox", "Controller": R(playground)})
bind(ps["comp"], call(playground, PB, "ToggleComponents"), call(playground, PF, "ShowComponents"))
bind(ps["reset"], call(playground, PB, "ResetAll"))

# ---- the frame: tabs, reset, tour, camera -----------------------------------------------------------
shell = labframe.Shell(NS, "Push a box up a plank and lower it down, and push a wedge under a heavy cabinet: find the "
                           "force each needs.", ((120, -110), (560, 180), ui.T), tab_width=640, title="Inclined Plane",
                       zoom_panel=True)
shell.templates([concept, playground])
manager = shell.manager()
controller = labframe.controller(NS, manager, [shell.experiment(name, bench, [], []) for name, bench in
                                               (("Concept", concept), ("Playground", playground))], name="Main")
for panel in (concept["components"][1], playground["components"][1]):
    panel.update(CamViewButtons=R(shell.views), CamSliderContainer=R(shell.zoom_box))
scene = shell.scene(controller, (0.1, 0.1, 0), {
    "Front": ((0.1, 0.75, -1.9), (18, 0, 0)), "Left": ((-1.8, 0.7, 0), (18, 90, 0)),
    "Right": ((2.0, 0.7, 0), (18, -90, 0)), "Top": ((0.1, 2.4, 0), (88, 0, 0))},
    room=[apparatus.prop("Floor3D", "cube", (0, -0.05, 0), (8, 0.05, 6), [0.78, 0.74, 0.68, 1]),
          apparatus.prop("BackWall", "cube", (0, 1.2, 1.4), (8, 2.6, 0.1), [0.86, 0.88, 0.84, 1])])
# Each bench's own camera, handed over as its experiment opens: the concept bench keeps the lab's
# views; the playground's wedge and cabinet are seen closer and lower.
named = {o["name"]: o for o in scene["objects"]}
VIEWS = ("Front", "Left", "Right", "Top")
concept["components"][0].update(CamTarget=R(named["Target"]), **{v + "Pos": R(named["Cam%sPos" % v]) for v in VIEWS})
# The front stands back far enough that the cabinet stands whole, clear of the side panel.
play_poses = {"Target": ((-0.1, 0.3, 0), (0, 0, 0)), "Front": ((-0.15, 0.5, -2.15), (7, 0, 0)),
              "Left": ((-1.75, 0.5, 0), (12, 90, 0)), "Right": ((1.6, 0.5, 0), (12, -90, 0)), "Top": ((-0.1, 2.1, 0), (88, 0, 0))}
play_pose_objects = {k: O("Playground" + k + ("" if k == "Target" else "Pos"), pos=p, rot=r) for k, (p, r) in play_poses.items()}
playground["components"][0].update(CamTarget=R(play_pose_objects["Target"]),
                                   **{v + "Pos": R(play_pose_objects[v]) for v in VIEWS})
scene["objects"] += list(play_pose_objects.values())
write_json(out_path(__file__, "InclinedPlane.json"), scene)
