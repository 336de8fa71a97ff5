#!/usr/bin/env python3
"""Writes SpecificAndLatentHeat.json: one bench where a beaker of ice cubes (or, in a second run, of
water) is heated over a burner to vapour, with the experiment clock, the thermometer's reading and
three temperature graphs on the tablet beside it.

The student picks the ice beaker, chooses how many cubes go in, puts the filled beaker on the
tripod, puts the thermometer in, lights the burner, chooses the flame and presses Set; the graphs
fill and mark each change of phase with the heat taken so far. The water beaker is filled from the
jug the same way.

Every builder is the scene library's; this file holds only the bench's data.
"""
from scenes import apparatus, camera, guidance, kit, labels, out_path, screens, tour, ui, write_json
from scenes.animators import When, state
from scenes.core import O, R, bind, call
from scenes.presses import on, press
from scenes.namespace import Namespace
from scenes.curves import move, turn

NS = "SpecificAndLatentHeat."
GLASS, WATER, DARK = apparatus.GLASS, apparatus.WATER, apparatus.DARK
ICE = [0.85, 0.95, 1, 0.85]
CUBES = 4  # the bench holds up to four cubes (or 400 ml of water)
STAND = (0.1, 0.32, 0.5)  # where a filled beaker stands: on the tripod over the burner
ICE_AT, WATER_AT = (-0.45, 0, 0.45), (-0.8, 0, 0.45)


c = Namespace(NS).comp  # a component of this module


# ---- the bench -----------------------------------------------------------------------------------
BEAKER = (0.2, 0.12, 0.2)  # the glass's scale: 0.2 m across, 0.24 m high


def in_beaker(pos, size):
    """A place (from the middle of the beaker's floor) and a size, in metres, as the beaker's scaled
    space holds them: given in that space as metres, the cubes were specks and the water a thin
    disc hanging half way up the glass."""
    return ((pos[0] / BEAKER[0], -1 + pos[1] / BEAKER[1], pos[2] / BEAKER[2]),
            tuple(size[i] / BEAKER[i] for i in range(3)))


def beaker(name, at, panel, stand, with_cubes, levels_name, steam_name):
    """A beaker with its cubes (stacked two by two on its floor), water levels (by cubes melted or by
    100 ml, each 4 cm deeper) and steam over its rim."""
    cubes, levels, steams = [], [], []
    if with_cubes:
        for k in range(CUBES):
            cube = apparatus.prop("IceCube%d" % k, "cube", *in_beaker(
                (-0.026 + 0.052 * (k % 2), 0.025 + 0.05 * (k // 2), 0), (0.045, 0.045, 0.045)), ICE, active=False)
            # Each cube clinks as it drops into the beaker (started by the bench, off until then).
            cube["components"] += [kit.anim("IceCube%d" % k, [state("ice-Cube%d" % k)], idle=False),
                                   {"type": "AudioSource", "clip": {"asset": "sounds/clink.wav"}, "playOnAwake": False,
                                    "enabled": False}]
            cubes.append(cube)
    for k in range(CUBES):
        levels.append(apparatus.prop("%s%d" % (levels_name, k), "cylinder", *in_beaker(
            (0, 0.02 + 0.02 * k, 0), (0.17, 0.02 + 0.02 * k, 0.17)), WATER, active=False))
        steams.append(apparatus.prop("%s%d" % (steam_name, k), "sphere", *in_beaker((0, 0.3, 0), (0.14, 0.06, 0.14)),
                                     [1, 1, 1, 0.55], active=False))
    b = O(name, [c("Beaker", panel=R(panel), standPosition=R(stand)), c("Outline"),
                 {"type": "CapsuleCollider", "radius": 0.5, "height": 2}], cubes + levels + steams)
    apparatus.look(b, "cylinder", at, BEAKER, GLASS)
    b["transform"]["position"] = [at[0], 0.12, at[2]]
    return b, cubes, levels, steams


stand_marker = O("BeakerStand", pos=(STAND[0], STAND[1] + 0.12, STAND[2]))
bubble_sets = [O("Bubbles%d" % k, [], [apparatus.prop("First%d" % k, "sphere", (0.03 * k - 0.05, 0.06, 0), (0.02, 0.02, 0.02),
                                                      [1, 1, 1, 0.8], active=False),
                                       apparatus.prop("Second%d" % k, "sphere", (0.03 * k - 0.03, 0.12, 0.02),
                                                      (0.025, 0.025, 0.025), [1, 1, 1, 0.8], active=False)],
                 pos=(STAND[0], STAND[1], STAND[2])) for k in range(CUBES)]
ice_markers = [O("IceFloor%d" % k, pos=(0, STAND[1] + 0.04 - 0.005 * k, 0)) for k in range(CUBES)]

# The screen panels the beakers open.
def amount_panel(name, caption, slider, value, button, slider_box, value_box):
    """A beaker's panel: its caption over the amount's slider (named `slider`) and value (its name and
    first words), its button (name and caption) at the foot. Gives the panel, slider, value and button."""
    s, v, b = ui.slider(slider, 1, CUBES, 1, whole=True), ui.text(*value, size=26), ui.button(*button, size=22)
    return ui.panel(name, [ui.rect(ui.text(name + "Caption", caption), *ui.top_strip(40, 8)),
                           ui.at(s, *slider_box, ui.C), ui.at(v, *value_box, ui.C), ui.at(b, (0, 12), (160, 50), ui.B)],
                    active=False, where=((24, 120), (340, 170), ui.L, ui.L)), s, v, b


ice_panel, ice_slider, ice_value, add_ice = amount_panel(
    "IcePanel", "How many ice cubes?", "IceCountSlider", ("IceCountValue", "1"), ("AddIce", "Add ice"),
    ((-40, -4), (220, 28)), ((120, -4), (60, 40)))
water_panel, water_slider, water_value, add_water = amount_panel(
    "WaterPanel", "How much water?", "WaterAmountSlider", ("WaterAmountValue", "100 ml"), ("AddWater", "Add water"),
    ((-50, -4), (200, 28)), ((110, -4), (100, 40)))
water_b, _, water_levels, water_steam = beaker("WaterBeaker", WATER_AT, water_panel, stand_marker, False, "WaterLevelW",
                                               "SteamW")
ice_b, cubes, ice_levels, ice_steam = beaker("IceBeaker", ICE_AT, ice_panel, stand_marker, True, "WaterLevel", "Steam")

burner_top = 0.2
flame = O("Flame", [], [apparatus.prop("FlameShape", "capsule", (0, 0, 0), (0.06, 0.07, 0.06), apparatus.FLAME)],
          pos=(0, burner_top + 0.07, 0), rot=(0, 0, 0), scale=(0.65, 1, 0.65), active=False)
burner_parts = apparatus.burner("BurnerBody", (0, 0, 0), height=burner_top)
flame_panel_slider = ui.slider("FlameModeSlider", 0, 1, whole=True)
set_button = ui.button("SetButton", "Set", size=22)
flame_panel = ui.panel("FlameModePanel", [
    ui.rect(ui.text("FlameModeCaption", "Flame"), *ui.top_strip(40, 8)),
    ui.at(ui.text("LowFlame", "Low", size=20), (-130, -4), (70, 36)),
    ui.at(flame_panel_slider, (0, -4), (160, 28)),
    ui.at(ui.text("HighFlame", "High", size=20), (130, -4), (70, 36)),
    ui.at(set_button, (0, 12), (160, 50), ui.B)], active=False, where=((24, 120), (340, 170), ui.L, ui.L))
burner = O("BunsenBurner", [c("BunsenBurner", flame=R(flame), flameModePanel=R(flame_panel),
                              flameModeSlider=R(flame_panel_slider, "Slider")), c("Outline"),
                            {"type": "CapsuleCollider", "radius": 0.08, "height": 0.3, "center": [0, 0.12, 0],
                             "enabled": False}],
           [burner_parts, flame], pos=(STAND[0], 0, STAND[2]), rot=(0, 0, 0), scale=(1, 1, 1))
tripod = apparatus.tripod("Tripod", (STAND[0], 0, STAND[2]), height=STAND[1], radius=0.13)

# The thermometer hangs in the clamp of a stand beside the tripod, over the beaker's place, and is
# lowered into the beaker when clicked, its clamp sliding down the stand's rod with it: it went over
# from a stand aside and stood in the beaker held by nothing.
# The mercury grows along its third axis (the heating run lengthens it by 0.3 a degree), held in a
# small frame turned so that axis runs up the glass.
mercury = apparatus.prop("MercuryColumn", "cube", (0, 0, 0), (-4.223, -4.223, -16.75), [0.75, 0.1, 0.1, 1])
mercury_frame = O("MercuryFrame", [], [mercury], pos=(0, 0.1, 0), rot=(90, 0, 0), scale=(0.002, 0.002, 0.004))
therm_at = (STAND[0] + 0.02, 0.72, STAND[2])  # the bulb, above the rim of a beaker on the tripod
therm_in = (therm_at[0], 0.42, therm_at[2])  # the bulb in the beaker, clear of its floor
GRIP_UP, REACH = 0.2, 0.38  # the clamp grips the glass's middle; the rod stands clear of the tripod
therm_stand = apparatus.stand_and_clamp("ThermometerStand", (therm_at[0] + REACH - 0.05, 0, STAND[2]), height=1.1,
                                        clamp_at=therm_at[1] + GRIP_UP, reach=REACH, grip=0.009)
therm_stand["transform"]["rotation"] = [0, 180, 0]  # reaching back towards the tripod
# The boss, the arm and the jaws go up and down with the thermometer; the base and the rod stay.
clamp_parts = [k for k in therm_stand["children"] if not k["name"].endswith(("Base", "Rod"))]
therm_stand["children"] = [k for k in therm_stand["children"] if k not in clamp_parts]
therm_clamp = O("ThermometerClamp", [], clamp_parts, pos=(REACH - 0.05, GRIP_UP - (therm_at[1] + GRIP_UP), 0),
                rot=(0, 180, 0))
thermometer = O("Thermometer", [c("ThermometerHandler"), c("Outline"),
                                {"type": "CapsuleCollider", "radius": 0.03, "height": 0.45, "center": [0, 0.2, 0],
                                 "enabled": False},
                                kit.anim("Thermometer", [state("Thermometer", 1, [(1, "BlinkBunsenBurner")], curves=[
                                    move("", (0, therm_at), (1, therm_in))])], idle=False, enabled=False)],
                [apparatus.prop("ThermometerGlass", "cylinder", (0, 0.2, 0), (0.018, 0.2, 0.018), GLASS),
                 apparatus.prop("ThermometerBulb", "sphere", (0, 0, 0), (0.024, 0.024, 0.024), [0.75, 0.1, 0.1, 1]),
                 mercury_frame, therm_clamp], pos=therm_at)

# The jug pours into the water beaker where it stands, then goes back down to its place on the bench
# once the water is in (it hung tilted in the air over the beaker until the reset).
falling = apparatus.prop("FallingWater", "cylinder", (0.12, -0.05, 0), (0.02, 0.1, 0.02), WATER, active=False)
JUG_AT, JUG_POURING = (-1.05, 0, 0.45), (-0.92, 0.32, 0.45)
jug = O("WaterJug", [c("WaterContainer"), {"type": "Animator", "runtimeAnimatorController": {
    "name": "WaterJug", "parameters": [{"name": "WaterDropped", "type": "Bool"}],
    "layers": [{"name": "Base Layer", "defaultState": "waterContainer", "states": [
        state("waterContainer"), state("Pour", 2, [(1, "ShowWaterFalling")], curves=[
            move("", (0, (-1.05, 0.1, 0.45)), (1, JUG_POURING), (2, JUG_POURING)),
            turn("", (0, (0, 0, 0)), (1, (0, 0, -60)), (2, (0, 0, -60)))]),
        state("PourBack", 1, curves=[move("", (0, JUG_POURING), (1, JUG_AT)), turn("", (0, (0, 0, -60)), (1, (0, 0, 0)))])],
        "transitions": [When("Pour", "PourBack", "WaterDropped")]}]}, "enabled": False}],
        [apparatus.prop("JugBody", "cylinder", (0, 0.1, 0), (0.12, 0.1, 0.12), GLASS), falling,
         apparatus.prop("JugWater", "cylinder", (0, 0.07, 0), (0.1, 0.07, 0.1), WATER)], pos=JUG_AT)

# The experiment clock and the captions of the phases, on the bench. The clock stands at the front
# left, before the jug, clear of the beakers (before the ice beaker it hid the cubes as they dropped in)
# and of the graphs at the right.
clock = O("ExperimentClock", [c("Timer")], [labels.text3d("ClockFace", "00:00", (0, 0, -0.03), 0.03, ui.INK, font=48),
                                            apparatus.prop("ClockCase", "cube", (0, 0, 0), (0.3, 0.14, 0.05),
                                                           [0.9, 0.95, 0.88, 1])], pos=(-0.95, 0.08, 0.1))
# The last caption shows as the burner goes out, while the water still stands in the beaker and
# goes level by level: it says what happens then ("All the water has turned to vapour" stood over a
# beaker still half full).
fusion, vapour, vapour_image = (
    labels.text3d(name, words, (STAND[0], 0.95, STAND[2]), 0.008, ui.INK, font=44, active=False)
    for name, words in (
        ("FusionCaption", "Melting: the ice takes latent heat at 0 \u00b0C"),
        ("VapourisationCaption", "Boiling: the water takes latent heat at 100 \u00b0C"),
        ("VapourCaption", "The water turns to vapour and leaves the beaker")))

# The 3D labels the Labels button shows: every part a card names, the two beakers and the jug among
# them (they stood unnamed side by side), each name clear of the others and of its part.
part_labels = O("Labels", [], [
    O(n + "Label", [c("Label", textValue=t, target=R(tgt)),
                    {"type": "TextMesh", "text": t, "characterSize": 0.02, "fontSize": 40,
                     "anchor": "MiddleCenter", "color": ui.INK},
                    {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 0]],
                     "startWidth": 0.004, "endWidth": 0.004}],
      [O(n + "LabelText")], pos=p)
    for n, t, tgt, p in (
        ("IceBeaker", "Ice beaker", ice_b, (ICE_AT[0] + 0.05, 0.36, ICE_AT[2] - 0.05)),
        ("WaterBeaker", "Water beaker", water_b, (WATER_AT[0], 0.55, WATER_AT[2] - 0.05)),
        ("Jug", "Jug of water", jug, (JUG_AT[0] - 0.1, 0.34, JUG_AT[2] - 0.05)),
        ("Burner", "Bunsen burner", burner, (STAND[0] - 0.1, 0.06, STAND[2] - 0.4)),
        ("Thermometer", "Thermometer", thermometer, (STAND[0] - 0.22, 0.86, STAND[2] - 0.1)),
        ("Tripod", "Tripod", tripod, (STAND[0] + 0.25, 0.2, STAND[2] - 0.25)))],
    active=False)

# The graph tablet at the bench's right; the close view looks straight at it.
tablet = apparatus.prop("GraphTablet", "cube", (1.05, 0.35, 0.7), (0.6, 0.4, 0.03), [0.15, 0.17, 0.2, 1], rot=(-10, 0, 0))
# Its holder: a foot on the table, a post behind and the ledge its lower edge rests on.
tablet_stand = apparatus.group("GraphTabletStand", (1.05, 0, 0.72), [
    apparatus.prop("GraphTabletStandFoot", "cube", (0, 0.01, 0.02), (0.3, 0.02, 0.22), DARK),
    apparatus.prop("GraphTabletStandPost", "cube", (0, 0.16, 0.05), (0.08, 0.3, 0.03), DARK),
    apparatus.prop("GraphTabletStandLedge", "cube", (0, 0.135, -0.02), (0.3, 0.02, 0.11), DARK)])

# ---- the screen ----------------------------------------------------------------------------------
GRAPH_AT = (-220, 20)  # left of the view buttons' column; the energy graph below


def graph(kind, comp, title, x_caption, button_field, button, method, at=GRAPH_AT):
    """A graph panel: its drawing area with the label, tick and mark templates, title and axis; its
    button (`method` of the graph's component) shows it."""
    label_y = ui.at(ui.text(kind + "LabelY", "0", size=18, color=ui.WHITE, active=False), (0, 0), (48, 22), ui.BL)
    dash_y = ui.at(ui.paint(O(kind + "DashY", ui=True, active=False), ui.INK), (0, 0), (8, 2), ui.BL)
    marks = ui.at(O(kind + "Marks", [], [O(kind + "Mark0", ui=True)] + [
        ui.at(ui.text("%sMark%d" % (kind, k), size=18, color=ui.WHITE, active=False), (0, -14), (80, 24), ui.BL)
        for k in range(1, 5)], ui=True), (0, 0), (0, 0), ui.BL)
    area = ui.rect(O(kind + "Area", [{"type": "Image", "color": [0.2, 0.24, 0.3, 1]}], [label_y, dash_y, marks], ui=True),
                   (20, -3), (-80, -102), (0, 0), ui.C, (1, 1))  # its top and foot numbers, half out, clear of
    # the title and of the marks' row over the axis's name
    panel = ui.panel("TempVs" + kind, [
        ui.rect(ui.text(kind + "Title", title, size=22, color=ui.WHITE), *ui.top_strip(36, 6)),
        area,
        ui.at(ui.text(kind + "Axis", x_caption, size=18, color=ui.WHITE), (0, 8), (300, 26), ui.B)],
        [0.12, 0.14, 0.18, 0.96], False, (at, (460, 250), ui.RIGHT, ui.RIGHT))
    panel["components"].append(c(comp, graphContainer=R(area, "RectTransform"),
                                 labelTemplateX=R(marks, "RectTransform"), labelTemplateY=R(label_y, "RectTransform"),
                                 dashTemplateY=R(dash_y, "RectTransform"),
                                 **{button_field: R(button, "Button")}))
    bind(button, call(panel, NS + comp, method))
    return panel


time_button, heat_button, energy_button = (ui.button(n + "GraphButton", n, size=20) for n in ("Time", "Heat", "Energy"))
graph_buttons = ui.at(O("GraphButtons", [], [ui.at(b, (-150 + 150 * k, 0), (140, 44)) for k, b in enumerate(
    (time_button, heat_button, energy_button))], active=False, ui=True), (-220, 190), (460, 48), ui.RIGHT)
g_time = graph("Time", "TempVsTimeGraph", "Temperature against time", "time", "temmVsTimeButton", time_button,
               "OnClickTempVsTimeButton")
g_heat = graph("Heat", "TempVsHeatGraph", "Temperature against heat supplied", "heat (kJ)", "tempVsHeatButton",
               heat_button, "OnClickTempVsHeatButton")
g_energy = graph("Energy", "TempVsEPUMGraph", "Temperature against energy per gram", "energy per unit mass (J/g)",
                 "tempVsEPUMButton", energy_button, "OnClickTempVsEnergyButton", at=(GRAPH_AT[0], GRAPH_AT[1] - 270))
enlarge = ui.at(ui.button("GraphEnlarge", "Graph close view", size=20, active=False), (-220, -420), (240, 48),
                ui.RIGHT)
# Below the app's Back.
mini_map = ui.note("MiniMap", "Close view of the graph tablet", ((24, -140), (380, 40), ui.TL, ui.TL), 20)

# Shown with a reading only (the thermometer in a beaker).
temperature_text = ui.note("TemperatureReading", "", ((0, -24), (220, 56), ui.T, ui.T), 30, color=ui.PANEL)
ice_count = ui.panel("IceCubeCount", [
    ui.at(ui.text("IceCubeCountCaption", "Ice cubes", size=20), (-40, 0), (120, 36)),
    ui.at(ui.text("IceCubeCountValue", size=26), (60, 0), (50, 36))], active=False,
    where=((260, -24), (200, 48), ui.T, ui.T))
reset_to_play = ui.note("ResetToPlay", "Press Reset to heat again", ((0, 130), (420, 46), ui.B, ui.B), 24)

play_pause = ui.button("PlayPauseButton", "Pause", size=20)
fast = ui.button("FastForwardButton", "Fast", size=20)
normal = ui.button("ReverseButton", "Normal", size=20)
reset = ui.paint(ui.button("ResetButton", "Reset", size=20), ui.RESET_RED)
labels_button = ui.button("LabelsButton", "Labels", size=20)
controls = [ui.at(b, (24 + 140 * i, 24), (130, 52), ui.BL) for i, b in enumerate(
    (play_pause, fast, normal, reset, labels_button))]

zoom_slider = ui.at(ui.slider("ZoomSlider", 20, 100, 60), (-24, -64), (170, 20), ui.RIGHT)
zoom_in = ui.at(ui.button("ZoomIn", "+"), (-114, -10), (80, 56), ui.RIGHT)
zoom_out = ui.at(ui.button("ZoomOut", "-"), (-24, -10), (80, 56), ui.RIGHT)
views, view_buttons = camera.view_buttons()
objective, objective_next = tour.objective(
    "Heat ice to vapour: see the temperature stop while the ice melts and the water boils, and work out the heat "
    "each change takes.", ((24, -120), (380, 200), ui.TL), lines=110)
lesson = tour.lesson(color=ui.YELLOW)
tour_btn, exit_tour, banner = tour.buttons()

# The tour's cards, in its order, each with its text and its Next.
CARDS = [
    ("clickIceBeakerInstruction", "Click the ice beaker.", "onClickIceBeakerNextI"),
    ("clickAddIceInstruction", "Choose the number of cubes and click Add ice.", "onClickAddIceCubeNextI"),
    ("clickIceBeakerAgainInstruction", "Click the ice beaker again to put it on the tripod.", "onClickBeakerAgainNextI"),
    ("clickThermometerInstruction", "Click the thermometer to put it into the beaker.", "onClickThermometerNextI"),
    ("clickBunsenBurnerInstruction", "Click the burner.", "onClickBunsenBurnerNextI"),
    ("clickSetFlameModeInstruction", "Choose the flame and click Set.", "onClickSetFlameModeNextI"),
    ("clickTempVsHeatGraphInstruction", "Click Heat to see temperature against heat.", "onClickTempVsHeatGraphNextI"),
    ("clickTempVsEnergyGraphInstruction", "Click Energy to see temperature against energy per gram.",
     "onClickTempVsEnergyGraphNextI"),
    ("clickGraphInstruction", "Click Graph close view.", "onClickGraphInstructionNextI"),
    ("clickGraphAgainInstruction", "Click Graph close view again to go back.", "onClickGraphAgainInstruction"),
    ("observeTabletInstruction", "Watch the graph: the line is flat while the ice melts and the water boils.",
     "onClickObserveTabletNextI"),
    ("pauseInstruction", "Click Pause to stop the time.", "onClickPauseNextI"),
    ("forwardInstruction", "Click Fast to speed the heating up.", "onClickForwardNextI"),
    ("reverseInstruction", "Click Normal to heat at normal speed.", "onClickReverseNextI"),
    ("resetInstruction", "Click Reset to clear the bench.", "onClickResetNextI"),
    ("clickWaterBeakerInstruction", "Now click the water beaker.", "onClickWaterBeakerNextI"),
    ("clickAddWaterInstruction", "Choose the amount and click Add water.", "onClickAddWaterNextI"),
    ("clickWaterBeakerAgainInstruction", "Click the water beaker again to put it on the tripod.",
     "onClickWaterBeakerAgainNextI"),
    ("congratulationsInstruction", "Congratulations! You have heated ice and water to vapour.", None),
    ("clickTempVsTimeGraphInstruction", "Click Time to see temperature against time.", None),
]
tour_obj = O("InstructionMode")
cards = {}
for name, said, next_op in CARDS:
    kids = [ui.rect(ui.text(name + "Text", said, size=22), *ui.top_strip(60, 8))]
    if next_op:
        nb = ui.at(ui.button(name + "Next", "Next", size=20), (-10, 8), (120, 44), ui.BR)
        bind(nb, call(tour_obj, NS + "InstructionDataScript", next_op))
        kids.append(nb)
    # Over the front of the table, clear of the bench's apparatus and its clock.
    cards[name] = ui.panel(name, kids, ui.YELLOW, False, ((24, 96), (620, 130), ui.BL, ui.BL))

canvas = screens.canvas("Canvas", [temperature_text, ice_count, ice_panel, water_panel, flame_panel, graph_buttons,
                                   g_time, g_heat, g_energy, enlarge, mini_map, reset_to_play, *controls, zoom_slider,
                                   zoom_in, zoom_out, views, objective, *lesson.values(), tour_btn, exit_tour,
                                   ui.paint(banner, ui.YELLOW), *cards.values()], sorting=1)
ui.lay(canvas, dict(tour.BUTTON_RECTS, **tour.LESSON_RECTS, **camera.VIEW_RECTS))

# ---- the lab -------------------------------------------------------------------------------------
close_pose = O("CamGraphClosePos", pos=(1.05, 0.45, 0.05), rot=(5, 0, 0))
main_cam, target, poses, switch = camera.orbit(
    NS, (0, 0.35, 0.5), {"Front": ((-0.1, 0.95, -1.35), (20, 0, 0)), "Left": ((-1.6, 0.95, 0.5), (20, 90, 0)),
                         "Right": ((1.6, 0.95, 0.5), (20, -90, 0)), "Top": ((0, 2.3, 0.5), (88, 0, 0))},
    view_buttons, views, zoom_slider, (zoom_in, zoom_out), camGraphClosePos=R(close_pose), miniMapTex=R(mini_map),
    graphEnlarge=R(enlarge))
bind(enlarge, call(switch, NS + "CameraSwitch", "GraphCloseView"))
manager = O("UIManager", [c("UIManager", labels=R(part_labels), playPauseButton=R(play_pause),
                            fastforwardButton=R(fast), reverseButton=R(normal), reset=R(reset))])
press(on(manager, NS + "UIManager"), (play_pause, "PauseGame"), (fast, "FastForward"),
      (normal, "Reverse"), (reset, "ResetScene"), (labels_button, "ShowLabels"))
bench = O("Bench", [
    c("PhaseChange", beakerList=[R(ice_b), R(water_b)], resetToPlay=R(reset_to_play), iceCubes=[R(x) for x in cubes],
      waterLevel=[R(x) for x in ice_levels], bubbles=[R(x) for x in bubble_sets], steam=[R(x) for x in ice_steam],
      waterLevel_water=[R(x) for x in water_levels], steam_water=[R(x) for x in water_steam], fusion=R(fusion),
      vapourisation=R(vapour), vapourisationImage=R(vapour_image), graphButtons=R(graph_buttons),
      tempVsHeat=R(g_heat), tempVsTime=R(g_time), tempVsEnergyPUM=R(g_energy), mercuryLevel=R(mercury),
      icePosArr=[R(x) for x in ice_markers]),
    c("Calculations"),
    c("SliderHandler", updatedValueText=R(ice_value, "Text"), waterValueText=R(water_value, "Text"),
      slider=R(ice_slider, "Slider"), waterSlider=R(water_slider, "Slider"), noOfIceCubeImage=R(ice_count))])
ice_slider["components"][0]["onValueChanged"] = [call(bench, NS + "SliderHandler", "OnSliderValuesChanged")]
water_slider["components"][0]["onValueChanged"] = [call(bench, NS + "SliderHandler", "WaterSliderValues")]
flame_panel_slider["components"][0]["onValueChanged"] = [call(burner, NS + "BunsenBurner", "SetFlameMode")]
press(on(bench, NS + "SliderHandler"), (add_ice, "AddIceCube"), (add_water, "AddWater"),
      (set_button, "SetButton"))
thermometer["components"][0]["temperatureText"] = R(temperature_text, "Text")
tour.script(tour_obj, NS, tour_btn, exit_tour, banner, objective, lesson, nexts=[objective_next],
            **{name: R(card) for name, card in cards.items()})
activities = O("Activities", [c("Controller", UIManager=R(manager))],
               [O("TabA", [c("TabA")]), O("TabB", [c("TabB")], active=False)])

STEPS = [("ChooseIceBeaker", "Click the ice beaker"), ("CountIceCubes", "Choose how many ice cubes"),
         ("AddIceCubes", "Add the ice cubes"), ("PlaceIceBeaker", "Put the ice beaker on the tripod"),
         ("IceThermometer", "Put the thermometer into the ice"), ("IceBurner", "Click the burner"),
         ("IceFlameMode", "Choose the flame"), ("IceSet", "Press Set to start heating"),
         ("IceHeatGraph", "Look at temperature against heat"), ("IceGraphOpened", "Look at the graph close up"),
         ("IceGraphClosed", "Back to the bench"), ("IceEnergyGraph", "Look at temperature against energy per gram"),
         ("IceTablet", "Watch the flat parts of the line"), ("IceDone", "Press Reset to heat water next"),
         ("ChooseWaterBeaker", "Click the water beaker"), ("WaterAmount", "Choose how much water"),
         ("AddWater", "Pour the water in"), ("PlaceWaterBeaker", "Put the water beaker on the tripod"),
         ("WaterThermometer", "Put the thermometer into the water"), ("WaterBurner", "Click the burner"),
         ("WaterFlameMode", "Choose the flame"), ("WaterSet", "Press Set to start heating"),
         ("WaterHeatGraph", "Look at temperature against heat"), ("WaterGraphOpened", "Look at the graph close up"),
         ("WaterGraphClosed", "Back to the bench"), ("WaterEnergyGraph", "Look at temperature against energy per gram"),
         ("WaterTablet", "Watch the flat part of the line")]
help_canvas = guidance.one_tab("Heat ice to vapour, then water: watch the temperature and the graphs.",
                               "Specific and latent heat", STEPS, hint_rect=((-250, -100), (500, 90), ui.T, ui.T))

scene = {"objects": [
    O("EventManager", [c("EventManager")]), main_cam, target, *poses.values(), close_pose,
    camera.sun(), apparatus.table(top=0, size=(2.8, 0.2, 1.4)),
    apparatus.prop("Wall", "cube", (0, 1.2, 1.6), (4, 2.6, 0.1), [0.86, 0.88, 0.84, 1]), bench,
    manager, water_b, ice_b, stand_marker, *bubble_sets, *ice_markers, burner, tripod, thermometer,
    therm_stand, jug, clock, fusion, vapour, vapour_image, part_labels, tablet, tablet_stand,
    canvas, switch, O("MouseCursor", [c("MouseCursor")]), tour_obj, activities, help_canvas]}
write_json(out_path(__file__, "SpecificAndLatentHeat.json"), scene)
