#!/usr/bin/env python3
"""Writes Earthquake.json, the scene of module Earthquake. Stage one: a model earth built from the
inside out, its inner core on a stand, the two halves of the outer core and of the mantle standing
apart until their buttons close them round it, then the crust with its oceans and continents. Stage
two: a town on a cut-away block of the ground (soil and rock layers), the hypocentre and epicentre
marked on the cut face, P and S waves spreading from the hypocentre, a seismograph, and each
strength's damaged town. The start panel (video, simulation, assessment), the guided tour with its
hints, the guidance, laid out against 1920 x 1080. This file holds only the scene's data.
"""
import math

from scenes import apparatus, camera, geometry, guidance, lesson as lesson_ui, out_path, skydive, ui, write_json  # noqa: E501
from scenes import screens
from scenes.animators import Anim, St
from scenes.core import O, R, bind, call, find
from scenes.presses import on, press
from scenes.props import made
from scenes.curves import scale
from scenes.emitters import particles
from scenes.lines import line
from scenes.town import town

NS = "Earthquake."
TITLE = "Earthquake"
PLAN = ("Earthquake: build the earth from its inner core outwards, then visit a town and set off a light, a "
        "moderate and a strong earthquake: watch the P and S waves spread from the hypocentre.")
STEPS = [("OuterCoreIn", "Press Outer core: its two halves close round the inner core."),
         ("MantleIn", "Press Mantle when the outer core is in place."),
         ("CrustFormed", "Press Crust to form the earth's crust."),
         ("LandClicked", "Press Visit the town to go to a town on the land."),
         ("LightQuake", "Set off a light earthquake."),
         ("LayersView", "Watch the waves from the earth layers view."),
         ("QuakeReset", "Press Reset earthquake to rebuild the town."),
         ("StrongerQuake", "Now try a moderate or a strong earthquake.")]

# ---- stage one: the earth's layers --------------------------------------------------------------
INNER, OUTER, MANTLE, CRUST = 1.2, 2.2, 3.6, 3.8
CORE_COL, OUTER_COL, MANTLE_COL = [1, 0.85, 0.25, 1], [1, 0.5, 0.1, 1], [0.72, 0.28, 0.14, 1]
OCEAN, LAND = [0.2, 0.45, 0.85, 1], [0.3, 0.6, 0.25, 1]


def half(name, r_in, r_out, colour, side, apart, mover):
    """One half of a layer, its cut face toward the other half, standing `apart` from the earth's
    centre until the lab's `mover` closes it."""
    mesh = made(name + "Shell", geometry.half_shell(r_in, r_out), name.lower() + " half", color=colour,
                rot=(0, 0, -90 * side), like="sphere")
    return O(name, [{"type": NS + mover}], [mesh], pos=(side * apart, EARTH_Y, 0))


EARTH_Y = 4.5
stand = O("EarthStand", [], [
    apparatus.block("StandBase", (0, 0.1, 0), (3, 0.2, 3), [0.3, 0.25, 0.2, 1]),
    apparatus.rod("StandPole", (0, 0.2, 0), (0, EARTH_Y - INNER * 0.9, 0), 0.12, [0.6, 0.6, 0.62, 1])])
inner_core = apparatus.prop("InnerCore", "sphere", (0, EARTH_Y, 0), (2 * INNER,) * 3, CORE_COL)
outer_l, outer_r, mantle_l, mantle_r = [
    half(layer + side, r_in, r_out, colour, sign, apart, mover)
    for layer, r_in, r_out, colour, apart, mover in (("OuterCore", INNER, OUTER, OUTER_COL, 4.2, "OuterCoreMove"),
                                                      ("Mantle", OUTER, MANTLE, MANTLE_COL, 8.6, "MantleMove"))
    for side, sign in (("Left", -1), ("Right", 1))]
markers = {n: O(n, pos=h["transform"]["position"]) for n, h in (
    ("OuterCoreLeftStartPos", outer_l), ("OuterCoreRightStartPos", outer_r), ("MantleLeftPos", mantle_l),
    ("MantleRightPos", mantle_r))}
continents = [apparatus.prop("Continent%d" % i, "sphere", p, s, LAND, rot=r) for i, (p, s, r) in enumerate([
    ((0.26, 0.18, -0.36), (0.3, 0.26, 0.08), (-20, -35, 0)), ((-0.24, 0.06, -0.4), (0.24, 0.36, 0.08), (-5, 30, 0)),
    ((0.04, -0.27, -0.39), (0.3, 0.2, 0.08), (35, -5, 0)), ((-0.05, 0.46, 0.0), (0.34, 0.06, 0.3), (0, 0, 0))])]
crust = apparatus.prop("Crust", "sphere", (0, 0, 0), (0, 0, 0), OCEAN)
crust["children"] = continents  # drawn on the crust's surface, in its unit sphere
crust_anim = Anim("CrustForming", [], [St("Forming", 2.5, events=[(2.5, "CrustMoved")],
                                          curves=[scale("Crust", (0, (0, 0, 0)), (2.5, (2 * CRUST,) * 3))])],
                  [], default="Forming", enabled=False)
# The ripple over the finished earth: one puff of small sparks spreading over its top for a second.
# Left to the emitter's defaults it sent metre-wide balls rising for ever from the globe over the
# title and the layer's card.
ripple_ps = particles((0.7, 0.85, 1, 1), size=0.15, life=1.2, speed=1.6, rate=0, cone=(85, 0.2), playOnAwake=False,
                      loop=False, duration=1)
ripple_ps["emission"]["bursts"] = [{"time": 0, "count": 40}]
ripple = O("Ripple", [ripple_ps], pos=(0, CRUST, 0))

earth = O("Earth", [{"type": "SphereCollider", "radius": CRUST, "enabled": False}, crust_anim], [crust, ripple],
          pos=(0, EARTH_Y, 0))
earth_layers = O("EarthLayers", [], [stand, inner_core, outer_l, outer_r, mantle_l, mantle_r, earth,
                                     *markers.values()])

# ---- stage two: the town on its cut-away ground -------------------------------------------------
CX = 100.0  # the town stands away from the earth model, so each camera sees only its own stage
GW, GD, GH = 12.0, 6.0, 5.0
ROCKS = [("Topsoil", 0.5, [0.42, 0.32, 0.2, 1]), ("Clay", 1.0, [0.6, 0.42, 0.28, 1]),
         ("Sandstone", 1.5, [0.72, 0.6, 0.42, 1]), ("Bedrock", 2.0, [0.45, 0.42, 0.42, 1])]
ground_kids, top = [], 0.0
for n, thick, col in ROCKS:
    ground_kids.append(apparatus.block(n, (0, top - thick / 2, 0), (GW, thick, GD), col))
    top -= thick
ground_kids.append(apparatus.block("Grass", (0, 0.02, 0), (GW, 0.04, GD), [0.35, 0.6, 0.28, 1]))
ground_kids.append(apparatus.block("TownRoad", (0, 0.05, -0.6), (GW, 0.02, 0.6), [0.3, 0.3, 0.32, 1]))
ground = O("CutAwayGround", [], ground_kids)


# The street view looks from behind the street: the flats show their windows that way too.
before, after_light, after_mod, after_strong = [town(n, d, back_windows=True) for n, d in (
    ("BuildingsBefore", 0), ("BuildingsLight", 1), ("BuildingsModerate", 2), ("BuildingsStrong", 3))]
trees = [skydive.tree("CityTree%d" % i, (x, 0.04, z), height=1.1) for i, (x, z) in enumerate(
    [(-5.5, 1.8), (-2.3, 2.0), (2.2, 1.9), (5.4, 1.7)])]

# The cut face's markers and waves, on a canvas over the face (100 canvas units a metre).
FACE_Z = -GD / 2 - 0.02
PX = 100.0
# light, moderate, strong: deeper for stronger; the strong one's epicentre label left of the
# seismograph's (at 330 the two labels stood over each other)
HYPO = [(-300.0, 60.0), (100.0, -60.0), (180.0, -150.0)]
GROUND_TOP = GH / 2 * PX  # the canvas's middle is the ground's middle


def marker(name, said, colour, pos, active, words_y):
    """A mark on the cut face with its label `words_y` above (below, when negative) its middle."""
    dot = ui.at(O(name + "Dot", [{"type": "Image", "color": list(colour)}], ui=True), (0, 0), (36, 36), ui.C, ui.C)
    words = ui.paint(ui.at(ui.text(name + "Text", said, size=40), (0, words_y), (360, 60), ui.C, ui.C), ui.PANEL)
    return O(name, [], [dot, words], ui=True, active=active, pos=pos, size=(40, 40))


# Both labels under their marks: the epicentre's in the topsoil under the surface, where above the
# ground it covered the town's damaged houses and flats; the hypocentre's under its mark, clear of it.
hypo = marker("HypocentrePanel", "Hypocentre (focus)", [0.9, 0.1, 0.1, 1], HYPO[0], False, -54)
epi = marker("EpicentrePanel", "Epicentre", [1, 0.75, 0.1, 1], (HYPO[0][0], GROUND_TOP - 24), False, -70)
face_canvas = O("CutFaceCanvas", [{"type": "Canvas", "renderMode": "WorldSpace"}], [hypo, epi], ui=True,
                size=(GW * PX, GH * PX))
face_canvas["transform"] = {"position": [0, -GH / 2, FACE_Z - 0.01], "scale": [1 / PX] * 3}


def rings(name, centre, colour, radii, speed):
    """Wave fronts round the hypocentre on the cut face: circles that grow outward, again and again,
    the widest reaching no higher than just under the ground's top (above it, it peeked out at the
    block's front edge in the top view and stood over the grass). Below and beside, a front runs
    along the block's bottom and ends rather than out past them: the deep ones hung in the air
    under the ground."""
    cx, cy = centre[0] / PX, centre[1] / PX - GH / 2
    reach = -cy - 0.4  # the top camera sees over the edge that far down
    radii = [r * min(1.0, reach / max(radii)) for r in radii]
    edge = 0.05
    low, left, right = -GH - cy + edge, -GW / 2 - cx + edge, GW / 2 - cx - edge

    def front(r, a):
        x, y = r * math.cos(a * math.pi / 24), r * math.sin(a * math.pi / 24)
        return [min(max(x, left), right), max(y, low), 0]
    kids = [line("%sFront%d" % (name, k), colour, 0.06, [front(r, a) for a in range(48)], world=False, loop=True)
            for k, r in enumerate(radii)]
    grow = Anim(name + "Spread", [], [St("Spread", speed, curves=[scale("", (0, (0.2, 0.2, 1)), (speed, (1, 1, 1)))],
                                         loop=True)], [], default="Spread")
    return O(name, [grow], kids, pos=(cx, cy, FACE_Z - 0.03), active=False)


P_COL, S_COL = [0.2, 0.5, 1, 1], [1, 0.3, 0.15, 1]
p_sprites = [rings("PWaves%d" % i, HYPO[i], P_COL, [0.7, 1.4, 2.1, 2.8, 3.5][:3 + i], 1.0) for i in range(3)]
s_sprites = [rings("SWaves%d" % i, HYPO[i], S_COL, [0.6, 1.2, 1.8, 2.4, 3.0][:3 + i], 1.6) for i in range(3)]


def wave_caption(name, said, colour):
    c = O(name, [{"type": "Canvas", "renderMode": "WorldSpace"}], [
        ui.paint(ui.fill(ui.text(name + "Text", said, size=36, color=ui.WHITE), 6), list(colour))], ui=True,
        size=(560, 60))
    c["transform"] = {"position": [-GW / 2 + 3.0, -GH + 0.45, FACE_Z - 0.02], "scale": [1 / PX] * 3}
    return c


# The seismograph beside the town: its drum's trace is the P-wave line.
# Low enough to lie close on the drum's curve.
trace = [(-0.38, 0, 0), (-0.22, 0.13, 0), (-0.07, -0.15, 0), (0.08, 0.15, 0), (0.23, -0.12, 0), (0.38, 0, 0)]
trace_line = line("SeismographTrace", [0.1, 0.1, 0.12, 1], 0.03, world=False)
trace_line["components"].append({"type": NS + "PWaveGenerator", "positions": [list(p) for p in trace],
                                 "lineDrawSpeed": 1, "lrPwave": R(trace_line, "LineRenderer")})
p_container = O("PWaveContainer", [], p_sprites + [wave_caption("PWaveCaption", "P waves: push and pull, fastest",
                                                                 [0.08, 0.3, 0.75, 1]), trace_line], active=False)
s_container = O("SWaveContainer", [], s_sprites + [wave_caption("SWaveCaption", "S waves: shake side to side, slower",
                                                                 [0.7, 0.15, 0.05, 1])], active=False)
seismo_x = GW / 2 - 0.55
# A drum of paper on its axle between two posts, and a pen on its arm resting on the drum's front,
# where the trace is drawn.
DRUM_Y, DRUM_R, METAL = 0.4, 0.3, [0.45, 0.46, 0.5, 1]
seismograph = O("Seismograph", [], [
    apparatus.block("SeismographFoot", (0.05, 0.02, 0.02), (1.4, 0.04, 0.76), [0.3, 0.3, 0.32, 1]),
    *[apparatus.block("SeismographPost%d" % k, (x, DRUM_Y / 2 + 0.02, 0), (0.05, DRUM_Y + 0.04, 0.08), METAL)
      for k, x in enumerate((-0.53, 0.53))],
    apparatus.rod("SeismographAxle", (-0.56, DRUM_Y, 0), (0.56, DRUM_Y, 0), 0.03, METAL),
    apparatus.rod("SeismographDrum", (-0.48, DRUM_Y, 0), (0.48, DRUM_Y, 0), DRUM_R, [0.97, 0.97, 0.93, 1]),
    apparatus.block("SeismographPenPost", (0.66, DRUM_Y / 2 + 0.02, -DRUM_R - 0.06), (0.05, DRUM_Y + 0.04, 0.05),
                    METAL),
    apparatus.rod("SeismographPenArm", (0.66, DRUM_Y, -DRUM_R - 0.06), (0.4, DRUM_Y, -DRUM_R - 0.06), 0.015, METAL),
    apparatus.rod("SeismographPen", (0.4, DRUM_Y, -DRUM_R - 0.06), (0.38, DRUM_Y, -DRUM_R - 0.005), 0.02,
                  [0.8, 0.15, 0.15, 1])],
    pos=(seismo_x, 0.04, -2.6))
trace_line["transform"] = {"position": [seismo_x, 0.04 + DRUM_Y, -2.6 - DRUM_R - 0.01]}
seismo_label = O("SeismographLabel", [{"type": "Canvas", "renderMode": "WorldSpace"}], [
    ui.paint(ui.fill(ui.text("SeismographLabelText", "Seismograph", size=30), 4), ui.PANEL)], ui=True, size=(220, 48))
seismo_label["transform"] = {"position": [seismo_x, 0.04 + DRUM_Y + DRUM_R + 0.2, -2.68], "scale": [1 / PX] * 3}
# The sun shines on the town's cut-face side; the street view looks from the other side, where the
# flats stood nearly black: a softer light from behind the street lights what that view sees.
back_light = camera.sun(pos=(0, 6, 6), rot=(35, 160, 0), intensity=0.55, name="StreetLight")
city = O("CityScene", [], [ground, before, after_light, after_mod, after_strong, *trees, face_canvas, p_container,
                           s_container, seismograph, seismo_label, back_light], pos=(CX, 0, 0), active=False)

# ---- the screen -----------------------------------------------------------------------------------
title = ui.paint(ui.text_at("Title", TITLE, ((0, -16), (420, 56), ui.T, ui.T), size=36), ui.PANEL)
reset_scene = ui.button_at("ResetSceneButton", "Reset", ((-284, -20), (160, 56), ui.TR, ui.TR), color=ui.RESET_RED)
INFOS = [("InnerCoreInfo", "Inner core", "A solid ball of iron and nickel at the centre, about 5 400 °C: "
          "the pressure there keeps it solid.", True),
         ("OuterCoreInfo", "Outer core", "Liquid iron and nickel, about 2 200 km thick. Its flow makes the "
          "earth's magnetic field.", False),
         ("MantleInfo", "Mantle", "Hot rock, about 2 900 km thick, flowing very slowly. It carries the plates "
          "of the crust.", False),
         ("CrustInfo", "Crust", "The thin rocky skin we live on: 5 to 70 km thick. Its plates move, and "
          "where they slip, earthquakes start.", False)]
# The layer's card stands at the top, between the app's Back and the title: at the left's middle it
# lay over the mantle's left half and the outer core's, the parts the student closes round the core.
INFO_W, INFO_H = 440, 226
info_kids = [ui.rect(ui.paint(O(n, [], [
    ui.at(ui.text(n + "Heading", head, size=30), (0, -12), (INFO_W - 40, 44), ui.T, ui.T),
    ui.at(ui.text(n + "Text", said), (0, -60), (INFO_W - 40, 156), ui.T, ui.T)],
    ui=True, active=shown), ui.PANEL), (0, 0), (INFO_W, INFO_H))
             for n, head, said, shown in INFOS]
info_holder = ui.group("LayerInfo", info_kids, ((300, -12), (INFO_W, INFO_H), ui.TL, ui.TL), comps=[
    {"type": "Image", "color": [1, 1, 1, 0.01]}, {"type": NS + "ScaleOnMouseOver"}])
info_holder["components"][1]["infoPanel"] = R(info_holder)

LAYER_BUTTONS = [("OuterCoreButton", "Outer core", [0.75, 0.35, 0.05, 1]),
                 ("MantleButton", "Mantle", MANTLE_COL),
                 ("CrustButton", "Crust", [0.15, 0.35, 0.7, 1])]
layer_buttons = [ui.at(ui.button(n, c, color=col), (-300 + i * 300, 0), (270, 64), ui.C, ui.C)
                 for i, (n, c, col) in enumerate(LAYER_BUTTONS)]
layer_container = ui.group("LayerButtons", layer_buttons, ((0, 40), (900, 64), ui.B, ui.B))
land_button = ui.button_at("LandButton", "Visit the town", ((0, 130), (360, 64), ui.B, ui.B), color=[0.2, 0.45, 0.2, 1],
                           active=False)

QUAKES = [("LightQuakeButton", "Light earthquake", "LightEarthquake"),
          ("ModerateQuakeButton", "Moderate earthquake", "ModerateEarthquake"),
          ("StrongQuakeButton", "Strong earthquake", "StrongEarthquake")]
quake_buttons = [ui.at(ui.button(n, c, color=col), (-330 + i * 330, 0), (310, 64), ui.C, ui.C)
                 for i, ((n, c, _), col) in enumerate(zip(QUAKES, ([0.2, 0.45, 0.2, 1], [0.6, 0.32, 0.0, 1],
                                                                   [0.7, 0.2, 0.1, 1])))]
quake_container = ui.group("EarthquakeButtons", quake_buttons, ((0, 40), (990, 64), ui.B, ui.B), active=False)
reset_quake = ui.at(ui.button("ResetEarthquakeButton", "Reset earthquake", color=ui.NAVY), (0, 0), (320, 60), ui.C, ui.C)
reset_holder = ui.group("ResetEarthquake", [reset_quake], ((0, 130), (320, 60), ui.B, ui.B), active=False)
VIEWS = [("EarthLayersViewButton", "Earth layers view", "EarthLayersView"),
         ("StreetViewButton", "Street view", "CityStreeView"), ("TopViewButton", "Top view", "TopView")]
view_buttons = [ui.at(ui.button(n, c, size=22), (0, -56 - i * 64), (230, 56), ui.T, ui.T)
                for i, (n, c, _) in enumerate(VIEWS)]
view_caption = ui.at(ui.text("CameraViewCaption", "Earth Layers View"), (0, -8), (240, 40), ui.T, ui.T)
view_panel = ui.paint(ui.group("CameraButtons", [view_caption] + view_buttons, ((-24, 60), (260, 260), ui.RIGHT,
                                                                                ui.RIGHT), active=False), ui.PANEL)

# The tour: its buttons, its objective, its hints by the controls they name.
tour_btn = ui.button_at("TourButton", "Guided tour", ((-24, -20), (240, 56), ui.TR, ui.TR), color=ui.NAVY)
exit_tour = ui.button_at("ExitTourButton", "Exit tour", ((-24, -20), (240, 56), ui.TR, ui.TR), color=ui.RESET_RED,
                         active=False)
banner = ui.banner("GuidedBanner", "Guided tour", ((0, -80), (300, 46), ui.T, ui.T), size=24)
objective = ui.paint(O("ObjectivePanel", [], [
    ui.at(ui.text("ObjectiveText", "Objective: see how the earth is built, layer by layer, and how the waves of an "
                  "earthquake spread from its hypocentre and shake a town.", size=26), (0, -20), (720, 130), ui.T, ui.T),
    ui.at(ui.button("ObjectiveNext", "Next"), (0, 16), (160, 50), ui.B, ui.B)], ui=True, active=False), ui.YELLOW)
ui.rect(objective, (0, 400), (780, 230), ui.T, ui.T)
HINTS = [("clickOutertLayerI", "Press Outer core: its two halves close round the inner core.", (-300, 130)),
         ("clickMantelLayerI", "Now press Mantle.", (0, 130)),
         ("clickCrustLayerI", "Press Crust to cover the earth.", (300, 130)),
         ("earthLandClickI", "Press Visit the town.", (0, 220)),
         ("streetViewI", "Look along the street: press Street view.", None),
         ("basementViewI", "Now look at the layers under the town: press Earth layers view.", None),
         # The earthquakes' cards stand beside Reset earthquake, which stands over the middle of
         # their buttons: the light one's over its left end, the moderate one's over all of it, they
         # hid it.
         ("earthquakeIntensityLowI", "Set off a light earthquake.", (-400, 130)),
         # right of its button, under the cut face: above it, it covered the S waves' caption
         ("ressetEarthquakeI", "Press Reset earthquake to rebuild the town.", (400, 130)),
         ("earthquakeIntensityMediumI", "Now set off a moderate earthquake.", (400, 130)),
         ("instructionDoneMessageI", "Well done: the stronger the earthquake, the deeper its waves shake the town. "
                                     "Exit the tour to try a strong one.", (0, 240))]
BESIDE_VIEWS = ((-300, 130), (420, 100), ui.RIGHT, ui.RIGHT)
hints = {field: ui.notice(field, said, (at, (460, 80), ui.B, ui.B) if at else BESIDE_VIEWS, color=ui.YELLOW,
                          active=False) for field, said, at in HINTS}
# Where the tour's button and its exit stand, both in the top right corner.
instruction_pos, exit_pos = [ui.at(O(n, ui=True), (-24, -20), (240, 56), ui.TR)
                             for n in ("InstructionButtonPos", "ExitInstructionPos")]

canvas = screens.canvas("Canvas", [title, reset_scene, info_holder, layer_container, land_button, quake_container,
                                   reset_holder, view_panel, objective, *hints.values(), tour_btn, exit_tour, banner,
                                   instruction_pos, exit_pos], sorting=1)

# ---- the cameras, the frame, the tour -------------------------------------------------------------
SPACE = [0.05, 0.07, 0.14, 1]
post = {"type": "PostProcessVolume", "sharedProfile": {"name": "Default"}}
main_cam = camera.main((0, EARTH_Y + 1.5, -17), (5, 0, 0), fov=50, background=SPACE,
                       comps=[post, {"type": NS + "MainCamZoom", "minScrollValue": 30, "maxScrollValue": 60}])
CITY_POSES = {"Cross": ((CX, 0.2, -15), (8, 0, 0)), "Street": ((CX + 0.5, 1.3, 9.0), (7, 180, 0)),
              "Top": ((CX, 14, 0.5), (88, 0, 0))}
city_poses = camera.poses(CITY_POSES, "City%sPose")
city_rest = O("CityCamPos", pos=CITY_POSES["Cross"][0])
city_cam = camera.main(*CITY_POSES["Cross"], fov=50, background=[0.55, 0.75, 0.95, 1],
                       comps=[{"type": NS + "CameraZoomInOut"}], name="CityCamera")
city_cam["active"] = False

rumble = O("Rumble", [{"type": "AudioSource", "playOnAwake": False, "loop": True, "volume": 1,
                       "clip": {"asset": "sounds/earthquake-rumble.wav"}}])
quake = O("Earthquake", [{"type": NS + "Earthquake",
                          **{"hypoCenterPos%d" % i: [x, y, 0] for i, (x, y) in enumerate(HYPO, 1)},
                          "buildingBeforeE": R(before), "buildingAfterELighter": R(after_light),
                          "buildingAfterEModerate": R(after_mod), "buildingAfterEStronger": R(after_strong),
                          "lightEbutton": R(quake_buttons[0]), "moderateEbutton": R(quake_buttons[1]),
                          "strongerEbutton": R(quake_buttons[2]), "hypocentrePanel": R(hypo), "epiCentrePanel": R(epi),
                          "pWaveContainer": R(p_container), "sWAveContainer": R(s_container),
                          "pWaveSprite": [R(s) for s in p_sprites], "sWaveSprite": [R(s) for s in s_sprites],
                          "rumble": R(rumble, "AudioSource")},
                         {"type": NS + "CameraShake", "camPos": R(city_rest)}])
QK = NS + "Earthquake"
for b, (_, _, m) in zip(quake_buttons, QUAKES):
    bind(b, call(quake, QK, m))

views = O("CameraSwitch", [{"type": NS + "CameraSwitchEarthQuake", "camFrontGO": R(city_poses["Cross"]),
                            "camRightGO": R(city_poses["Street"]), "camTopGO": R(city_poses["Top"]),
                            "camMain": R(city_cam), "streetViewButton": R(view_buttons[1], "Button"),
                            "basementViewButton": R(view_buttons[0], "Button"), "camViewText": R(view_caption, "Text"),
                            "cutFaceLabels": [R(face_canvas), R(p_container["children"][-2]),
                                              R(s_container["children"][-1])]}])
for b, (_, _, m) in zip(view_buttons, VIEWS):
    bind(b, call(views, NS + "CameraSwitchEarthQuake", m))

earth["components"].append({
    "type": NS + "EarthLayerMove", "outerCoreLeft": R(outer_l), "outerCoreRight": R(outer_r),
    "mantleCoreLeft": R(mantle_l), "mantleCoreRight": R(mantle_r),
    "outerCoreLeftStartPos": R(markers["OuterCoreLeftStartPos"]),
    "outerCoreRightStartPos": R(markers["OuterCoreRightStartPos"]), "mantleCoreLeftPos": R(markers["MantleLeftPos"]),
    "mantleCoreRightPos": R(markers["MantleRightPos"]), "originPos": [0, EARTH_Y, 0],
    "outerCoreButton": R(layer_buttons[0]), "mantleCoreButton": R(layer_buttons[1]), "crustButton": R(layer_buttons[2]),
    "layerButtonsContainer": R(layer_container), "innerCoreInfo": R(info_kids[0]), "outerCoreInfo": R(info_kids[1]),
    "mantleCoreInfo": R(info_kids[2]), "crustInfo": R(info_kids[3]), "crustAnim": R(earth, "Animator"),
    "ripplePS": R(ripple, "ParticleSystem"), "landClickB": R(land_button)})
bind(layer_buttons[0], call(outer_r, NS + "OuterCoreMove", "OuterCoreMoved"))
bind(layer_buttons[1], call(mantle_r, NS + "MantleMove", "MantleCoreMove"))
bind(layer_buttons[2], call(earth, NS + "EarthLayerMove", "CrustMove"))

frame = O("UIManager", [{"type": NS + "UIManager", "earthLayers": R(earth_layers), "cityScene": R(city),
                         "mainCam": R(main_cam), "cityCam": R(city_cam), "cameraButtons": R(view_panel),
                         "earthquakeButtons": R(quake_container), "resetButton": R(reset_holder),
                         **{f: R(b, "Button") for f, b in zip(("lightIntensityButton", "mediumIntensityButton",
                                                               "highIntensityButton"), quake_buttons)},
                         "resetEarthquakebutton": R(reset_quake, "Button"), "resetSceneB": R(reset_scene, "Button"),
                         "skyBoxMaterial": {"colors": {"_Color": [0.55, 0.75, 0.95, 1]}}}])
press(on(frame, NS + "UIManager"), (land_button, "LandClick"), (reset_quake, "Reset"),
      (reset_scene, "ResetScene"))

guide = O("InstructionDataScriptEarthquake", [{
    "type": NS + "InstructionDataScriptEarthquake", "objectivePanel": R(objective),
    "objectiveTransform": R(objective, "RectTransform"), "instructionButton": R(tour_btn, "Button"),
    "exitInstructionMode": R(exit_tour), "instructionImage": R(banner), "postProcessing": R(main_cam, "PostProcessVolume"),
    "instructionMode": {"name": "Instruction", "settings": {"vignette.intensity": 0.4}},
    "exitInstructionPos": R(exit_pos), "instructionButtonPos": R(instruction_pos),
    **{f: R(h) for f, h in hints.items()}}])
press(on(guide, NS + "InstructionDataScriptEarthquake"), (tour_btn, "InstructionButtonClick"),
      (exit_tour, "ExitInstructionMode"), (find(objective, "ObjectiveNext"), "ObjectiveNextClick"))

lesson = O("ComponentButtonClick")
lesson_canvas, video, _ = lesson_ui.canvas(lesson, NS + "ComponentButtonClickEarthquake", NS + "VideoProgressBar",
                                           "Earthquakes", "earthquake", "Video: inside the earth and its earthquakes",
                                           "https://assessments.quillet.example/earthquake/layers-and-waves", length=40)

help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((-24, -96), (460, 110), ui.TR, ui.TR))

scene = {"objects": [main_cam, city_cam, *city_poses.values(), city_rest, camera.sun(intensity=0.9), earth_layers, city,
                     frame, guide, quake, views, rumble, lesson, canvas, lesson_canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "Earthquake.json"), scene, ensure_ascii=False)
