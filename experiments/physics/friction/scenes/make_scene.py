#!/usr/bin/env python3
"""Writes Friction.json, the friction lab of module Friction: two media chosen by the buttons at the
top. "Solid": three wooden crates of 10, 50 and 100 kg on a rack beside a long desk; the student puts
one on the desk, sets the push strength, chooses one of five desk surfaces and pushes it with the
hand (or in slow motion), watching the push and friction arrows, then puts it back. "Air": a ball and
a feather in a tall glass chamber over a crate, dropped with 0 %, 50 % or 100 % of the air in it,
with a stopwatch and the weight and air-resistance arrows. The guided tour leads through both.

Every builder is the scene library's; this file holds only the lab's data.
"""
from scenes import apparatus, camera, geometry, guidance, meshes, out_path, screens, tour, ui, write_json
from scenes.animators import After, Anim, St, When
from scenes.core import O, R, bind, call, set_active
from scenes.namespace import Namespace
from scenes.presses import on, press
from scenes.curves import move, turn
from scenes.emitters import particles
from scenes.labels import text3d

NS = "Friction."
WOOD, DARK, METAL = apparatus.WOOD, apparatus.DARK, apparatus.METAL
RED, BLUE = [0.85, 0.15, 0.1, 1], [0.15, 0.35, 0.9, 1]
CRATE = [0.78, 0.58, 0.33, 1]
SKIN, SLEEVE = [0.93, 0.75, 0.6, 1], [0.25, 0.35, 0.6, 1]
TL, TR, BL, BR, B, T, C, L, RIGHT = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L, ui.RIGHT

# ---- the solid medium: the desk, its five surfaces, the crates and the hand ---------------------------
DESK = (48.0, 1.0, 8.0)          # the desk top, its upper face at y = 0, from x = -16 to x = 32
DESK_X = 8.0
PUSH_FACE = -13.0                 # every crate on the desk has its left face here, the hand behind it
SURFACES = [  # caption of the button, look, friction of the desk's physics material
    ("Greasy", [0.93, 0.86, 0.45, 1], 0.03),
    ("Oily", [0.62, 0.45, 0.2, 1], 0.06),
    ("Smooth", [0.86, 0.74, 0.56, 1], 0.15),
    ("Slightly Rough", [0.7, 0.6, 0.45, 1], 0.35),
    ("Very Rough", [0.5, 0.5, 0.48, 1], 0.6)]


def desk_mesh(label, mesh):
    return meshes.asset(mesh.in_frame((0, 0, 0), DESK), "desk-" + label, "cube")


smooth_mesh = desk_mesh("smooth", geometry.rounded_box(DESK, 0.12, steps=2))
slightly_rough_mesh = desk_mesh("slightly-rough", geometry.bumpy_slab(DESK, 1.6, 0.06, 0.3))
very_rough_mesh = desk_mesh("very-rough", geometry.bumpy_slab(DESK, 1.3, 0.16, 1.0))


def desk_and_floor(prefix, material):
    """The desk, smooth as the bench starts (`material` its physics material), its four legs and the
    floor under it; the desk and the floor catch the crates."""
    desk = apparatus.prop(prefix + "Desk", smooth_mesh, (DESK_X, -DESK[1] / 2, 0), DESK, SURFACES[2][1], comps=[
        {"type": "BoxCollider", "material": {"asset": material, "staticFriction": 0.15, "dynamicFriction": 0.15}}])
    legs = [apparatus.block(prefix + "DeskLeg%d" % i, (DESK_X + x, -4.5, z), (0.8, 7, 0.8), WOOD)
            for i, (x, z) in enumerate(((-23, -3.4), (23, -3.4), (-23, 3.4), (23, 3.4)))]
    floor = apparatus.prop(prefix + "Floor", "cube", (10, -8.25, 0), (110, 0.5, 40), [0.72, 0.74, 0.7, 1])
    floor["components"].append({"type": "BoxCollider"})
    return desk, legs, floor


desk, legs, floor = desk_and_floor("", "physics/Smooth")
rack = apparatus.group("Rack", (-24, 0, 0), [
    apparatus.block("RackTop", (0, -0.4, 0), (12, 0.8, 6), WOOD),
    *[apparatus.block("RackLeg%d" % i, (x, -4.4, z), (0.7, 7.2, 0.7), WOOD)
      for i, (x, z) in enumerate(((-5.4, -2.4), (5.4, -2.4), (-5.4, 2.4), (5.4, 2.4)))]])
wall = apparatus.prop("EndWall", "cube", (44, -3, 0), (1, 10, 20), [0.86, 0.84, 0.8, 1])
wall["components"].append({"type": "BoxCollider"})


def trigger(name, tag, pos, size):
    return O(name, [{"type": "BoxCollider", "isTrigger": True, "size": list(size)}], pos=pos, tag=tag)


desk_trig = trigger("DeskTrigger", "DeskTrig", (DESK_X + 4, 1.5, 0), (40, 3, 8))   # past the push's start
table_end = trigger("TableEndTrigger", "TableEnd", (32.3, 1.5, 0), (0.6, 3, 8))
wall_trig = trigger("WallTrigger", "Wall", (42.8, -5.5, 0), (1.4, 5, 20))

# The crates: each on the rack, carried onto the desk by its animator's move bool and back by its
# back bool; arrows ride along (push on its left face, friction under it pointing back).
CRATES = [  # class, field prefix, caption, mass, size, place on the rack, the animator's bools
    ("TenKGBoxMove", "ten", "10 kg", 10, 1.4, -28.0, "TBoxMove", "TBoxMoveBack"),
    ("FiftyKGBOxMove", "fifty", "50 kg", 50, 2.2, -24.6, "FBoxMove", "FBoxMoveBack"),
    ("HundredKGBoxMove", "hundred", "100 kg", 100, 3.0, -20.4, "HBoxMove", "HBoxMoveBack")]
crates, box_hovers = {}, {}


def crate(cls, prefix, caption, mass, size, rack_x, move_bool, back_bool):
    name, face = prefix.capitalize(), -size / 2  # its parts' names start with its prefix; `face` its front
    start, on_desk = (rack_x, size / 2, 0), (PUSH_FACE + size / 2, size / 2, 0)
    over = ((rack_x + on_desk[0]) / 2, size / 2 + 3, 0)
    push = apparatus.arrow(name + "PushArrow", 3.2, BLUE, pos=(face - 3.4, 0, face - 0.05), active=False, thick=0.16)
    friction = apparatus.arrow(name + "FrictionArrow", 2.6, RED, rot=(0, 180, 0), pos=(face, face + 0.15, face - 0.05),
                               active=False, thick=0.16)
    # The small crate's plate and label fill more of its face, so that its mass reads from the desk.
    # On the larger crates the letters stay within the plate: they run about 0.47 of their line wide,
    # the line four character sizes, with a twentieth of the plate's width spare each side. (The
    # small crate's mass, kept legible from the student's seat, is wider than the crate itself.)
    small = size < 2
    plate_w = size * (0.94 if small else 0.9)
    letters = 0.09 * size * 1.55 if small else min(0.09 * size, 0.9 * plate_w / (0.47 * 4 * len(caption)))
    label = text3d(name + "MassLabel", caption, (0, 0, face - 0.05), letters)
    plate = apparatus.block(name + "MassPlate", (0, 0, face - 0.02),
                            (plate_w, size * (0.5 if small else 0.36), 0.03), [1, 1, 1, 1])
    slats = [apparatus.block(name + "Slat%d" % i, (0, y, face - 0.03), (size * 0.96, size * 0.1, 0.04),
                             [0.6, 0.42, 0.22, 1]) for i, y in enumerate((size * 0.38, -size * 0.38))]
    body = apparatus.block(name + "Crate", (0, 0, 0), (size, size, size), CRATE, comps=[{"type": "BoxCollider"}])
    states = [St("AtStart", 0.1, curves=[move("", (0, start)), turn("", (0, (0, 0, 0)))])] + [
        St(state, 1.2, curves=[move("", (0, a), (0.6, over), (1.2, b)), turn("", (0, (0, 0, 0)), (1.2, (0, 0, 0)))])
        for state, a, b in (("ToDesk", start, on_desk), ("ToStart", on_desk, start))]
    anim = Anim(name + "Carry", [move_bool, back_bool], states,
                [When("AtStart", "ToDesk", move_bool), When("ToDesk", "ToStart", back_bool),
                 When("ToStart", "ToDesk", move_bool)], default="AtStart")
    o = O(name + "KgBox", [anim, {"type": "Rigidbody", "mass": mass, "isKinematic": True, "constraints": 112},
                           {"type": "BoxCollider", "size": [size, size, size]}],
          [body, *slats, plate, label, push, friction], pos=start)
    start_marker = O(name + "BoxStartPos", pos=start)
    hover = ui.note(name + "BoxHover", "%s crate: click to put it on the desk, click again to take it off" % caption,
                    ((0, -180), (760, 50), T, T))
    o["components"].append({"type": NS + cls, prefix + "KgBoxObject": R(o), prefix + "BoxStartPos": R(start_marker),
                            "rb": R(o, "Rigidbody"), "boxAnim": R(o, "Animator"), "redArrowFriction": R(friction),
                            "blueArrowPushForce": R(push), "boxMouseOverMessg": R(hover)})
    crates[prefix], box_hovers[prefix] = (o, start_marker), hover
    return o


crate_objects = [crate(*c) for c in CRATES]
# The pushing hand reaches along the desk to the crate, fingers first (a half turn about y after the
# quarter turn about z points them at the crate; the palm stays down): its mesh runs from the wrist
# 2.73 behind its place to the fingertips 2.06 ahead, so the tips wait just behind the push face
# and the wrist meets the arm. Beside the crate (z 0.5) it keeps the mass plate in sight.
hand_mesh = apparatus.hand_in_capsule((1.2, 2.0, 1.2), curl=0.1)
hand = apparatus.prop("Hand", hand_mesh, (PUSH_FACE - 2.1, 1.1, 0.5), (1.2, 2.0, 1.2), SKIN, (0, 180, 90))
# The arm reaches down from above, clear of the crates still on the rack.
sleeve = apparatus.rod("Sleeve", (PUSH_FACE - 5.0, 1.1, 0.5), (PUSH_FACE - 5.6, 4.8, 0.5), 0.45, SLEEVE)
hand_rig = apparatus.group("PushingHand", (0, 0, 0), [hand, sleeve], comps=[
    Anim("Push", [], [St("Idle", 0.1), St("Push", 0.5, curves=[
        move("", (0, (0, 0, 0)), (0.12, (0.5, 0, 0)), (0.5, (0, 0, 0)))])],
         [When("Idle", "Push", "HandMove"), After("Push", "Idle")], triggers=["HandMove"]),
    {"type": "CapsuleCollider", "radius": 0.8, "height": 6, "direction": 0, "center": [PUSH_FACE - 3.4, 1.3, 0.5]}])
solid_object = O("SolidObject", [], [floor, desk, *legs, rack, wall, desk_trig, table_end, wall_trig, *crate_objects, hand_rig,
                                     *[m for _, m in crates.values()]])

# ---- the air medium: the chamber, the ball, the feather and the crate they land in --------------------
AIR_X = 120.0
TOP = 66.0
chamber_profile = [(6.0, 0.0), (6.0, 72.0)]
chamber = apparatus.shaped("ChamberGlass", geometry.vessel(chamber_profile, 0.12, segments=40), "chamber",
                           (0, 36, 0), (12, 36, 12), apparatus.GLASS_WALL)
chamber_base = apparatus.barrel("ChamberBase", (0, -0.6, 0), (13.4, 0.6, 13.4), DARK)
chamber_lid = apparatus.barrel("ChamberLid", (0, 72.4, 0), (13.2, 0.4, 13.2), DARK)
pump = apparatus.group("AirPump", (10, 0, -2), [
    apparatus.barrel("PumpBody", (0, 2.2, 0), (2.6, 2.2, 2.6), [0.3, 0.45, 0.75, 1]),
    apparatus.rod("PumpRod", (0, 4.4, 0), (0, 6.4, 0), 0.2, METAL),
    apparatus.rod("PumpHandle", (-1.2, 6.4, 0), (1.2, 6.4, 0), 0.25, DARK)])
hose = apparatus.tube("PumpHose", [(10, 0.6, -2), (8.5, 0.3, -2), (6.6, 0.3, -1.5), (6.2, 1.2, -1)], 0.25, DARK)
feather_shape = geometry.smooth_union([geometry.ellipsoid_field((0, 0, 0), (0.32, 1.3, 0.06)),
                                       geometry.capsule_field((0, -1.6, 0), (0, 1.2, 0), 0.05)], 0.05)
feather_mesh = geometry.implicit(feather_shape, reach=1.8, level=3, steps=28)


def ball_and_feather(prefix, x, y, ball_size, feather_size, tagged=True):
    """The ball and the feather let go side by side, `x` either side of the chamber's middle at height
    `y`; tagged, the chamber's triggers know them."""
    ball = O(prefix + "Ball", [{"type": "Rigidbody", "mass": 1, "isKinematic": True},
                               {"type": "SphereCollider", "radius": 0.5}], tag="BallTrig" if tagged else None)
    apparatus.look(ball, "sphere", (-x, y, 0), (ball_size,) * 3, [0.9, 0.35, 0.1, 1])
    feather = apparatus.prop(prefix + "Feather", meshes.asset(feather_mesh, "feather"), (x, y, 0), (feather_size,) * 3,
                             [0.96, 0.96, 0.92, 1], (0, 0, 20), tag="FeatherTrig" if tagged else None,
                             comps=[{"type": "Rigidbody", "mass": 0.02, "isKinematic": True},
                                    {"type": "BoxCollider", "size": [0.7, 3.0, 0.2]}])
    return ball, feather


ball, feather = ball_and_feather("", 2.2, TOP, 2.4, 2)
whole_crate = apparatus.group("WholeCrate", (0, 0, 0), [
    apparatus.block("CrateWhole", (0, 1.5, 0), (7, 3, 5), CRATE),
    *[apparatus.block("CrateSlat%d" % i, (0, y, -2.53), (6.8, 0.3, 0.06), [0.6, 0.42, 0.22, 1])
      for i, y in enumerate((0.8, 2.2))]])
broken_crate = apparatus.group("BrokenCrate", (0, 0, 0), [
    apparatus.block("CrateFloor", (0, 0.2, 0), (7, 0.4, 5), CRATE),
    apparatus.block("CrateSideL", (-3.2, 1.2, 0), (0.4, 2.4, 5), CRATE, rot=(0, 0, 14)),
    apparatus.block("CrateSideR", (3.3, 1.0, 0), (0.4, 2.0, 5), CRATE, rot=(0, 0, -22)),
    apparatus.block("CrateBoard1", (-0.8, 0.7, -0.6), (4.2, 0.3, 1.2), [0.6, 0.42, 0.22, 1], rot=(0, 20, 12)),
    apparatus.block("CrateBoard2", (1.2, 0.6, 1.0), (3.6, 0.3, 1.2), [0.6, 0.42, 0.22, 1], rot=(0, -30, -8))],
    active=False)
crate_info = ui.note("CrateHover", "The crate the ball and the feather land in",
                     ((0, -180), (560, 50), T, T))
landing = O("LandingCrate", [{"type": "BoxCollider", "isTrigger": True, "size": [7, 1.2, 5], "center": [0, 3.5, 0]},
                             {"type": NS + "ObjectMouseHover", "objectInfo": R(crate_info),
                              "boxWithFracture": R(broken_crate), "boxWithoutFracture": R(whole_crate)}],
            [whole_crate, broken_crate,
             O("CrateTop", [apparatus.box_collider((7, 2.9, 5), (0, 1.45, 0))])], pos=(0, 0, 0))
breakpoint_mark = O("Breakpoint", active=False, pos=(0, 3, 0))
# The two set-ups: a caption for each (they fall together without air; the ball lands first with it).
together = text3d("TogetherSetUp", "In a vacuum\nthey fall together", (-19, 54, 0), 0.7, DARK)
apart = text3d("ApartSetUp", "Air holds\nthe feather back", (-19, 54, 0), 0.7, DARK, active=False)
air_floor = apparatus.prop("AirFloor", "cube", (0, -1.2, 0), (60, 0.4, 40), [0.72, 0.74, 0.7, 1])
air_object = O("AirObject", [], [air_floor, chamber_base, chamber, chamber_lid, pump, hose, landing, ball, feather,
                                 breakpoint_mark, together, apart], pos=(AIR_X, 0, 0), active=False)

# ---- the camera and its poses -------------------------------------------------------------------------
target = O("OrbitTarget", pos=(DESK_X - 6, 0, 0))
POSES = {
    "FrontPosSolid": ((DESK_X - 4, 9, -38), (12, 0, 0)),
    "FrontPosAir": ((AIR_X, 42, -100), (8, 0, 0)),
    "LeftPosAir": ((AIR_X - 100, 42, 0), (8, 90, 0)),
    "RightPosAir": ((AIR_X + 100, 42, 0), (8, -90, 0)),
    "TopPosAir": ((AIR_X, 130, -10), (84, 0, 0)),
    "AirStartPos": ((AIR_X, 50, -96), (0, 0, 0)),
    "AirLastPos": ((AIR_X, 22, -50), (12, 0, 0)),
    "AirCloseViewPos": ((AIR_X, 12, -28), (18, 0, 0)),
}
poses = camera.poses(POSES, "%s")
cam = camera.main(POSES["FrontPosSolid"][0], POSES["FrontPosSolid"][1],
                  background=[0.8, 0.86, 0.92, 1], nearClipPlane=0.3, farClipPlane=400)
post = O("PostProcessing", [{"type": "PostProcessVolume"}])

# ---- the screen ---------------------------------------------------------------------------------------
# Laid out against 1920 x 1080: the app's back button keeps the top left corner; the media buttons and
# the tour's at the top, the views and the zoom down the right edge, each medium's controls in one
# panel along the bottom, each hint over the control it asks for.
uim, media, guide, views_holder = O("UIManager"), O("MediumSelection"), O("GuidedTour"), O("CameraViews")
desk_ctl = O("DeskSurfaces")
BOTTOM_ROW = 150
INSTRUCTIONS = "InstructionDataScriptFriction"


own = Namespace(NS)
c = own.call


def on_row(name, caption, x, width, size=22, high=56, **kw):
    """A button along the bottom row of a medium's panel, `x` in from its left."""
    return ui.button_at(name, caption, ((x, 24), (width, high), BL, BL), size=size, **kw)


def surface_choice(prefix, where):
    """The list the surface opener shows, placed by `where`: a button for each of the surfaces."""
    buttons = [ui.button_at(prefix + n.replace(" ", ""), n, ((0, -10 - 58 * i), (260, 50), T, T),
                            size=22) for i, (n, _, _) in enumerate(SURFACES)]
    return buttons, ui.panel(prefix + "List", buttons, active=False, where=where)


def medium_panel(name, kids, width=1560, active=False):
    """A medium's controls in one panel along the bottom of the screen."""
    return ui.panel(name, kids, active=active, where=((0, 20), (width, BOTTOM_ROW), B, B))


title = ui.text_at("Title", "Friction", ((320, -24), (220, 56), TL, TL), 34)
solid_button = ui.white_button("SolidButton", "Solid medium", ((-150, -24), (280, 60), T, T),
                               [c(media, "SolidAirMediumSelection", "SolidMediumSelect")])
air_button = ui.white_button("AirButton", "Air medium", ((150, -24), (280, 60), T, T),
                             [c(media, "SolidAirMediumSelection", "AirMediumSelect")])
reset = ui.button_at("ResetButton", "Reset", ((-300, -24), (170, 60), TR, TR),
                     [c(uim, "UIManager", "Reset")], ui.RESET_RED)
tour_button = ui.button_at("TourButton", "Guided tour", ((-30, -24), (250, 60), TR, TR),
                           [c(guide, INSTRUCTIONS, "InstructionClick")])
exit_tour = ui.button_at("ExitTourButton", "Leave the tour", ((-30, -24), (250, 60), TR, TR),
                         [c(guide, INSTRUCTIONS, "ResetSceneI")], active=False)
banner = ui.note("TourBanner", "Guided tour", ((0, -100), (300, 50), T, T), 24)
views, view_buttons = camera.view_buttons()
ui.lay(views, {k.split("/", 1)[1]: r for k, r in camera.VIEW_RECTS.items() if "/" in k})
ui.rect(views, (-24, 140), (170, 290), RIGHT, RIGHT)
zoom_box, zoom_out, zoom_slider, zoom_in = ui.zoom_row(
    ("ZoomContainer", "ZoomCaption", "ZoomOut", "ZoomSlider", "ZoomIn"), 20, 70, 60,
    ((-24, -120), (420, 56), TR, TR))

# The solid medium's panel along the bottom.
force_label, force_minus, force_slider, force_plus, force_caption = ui.amount(
    ("ForceLabel", "ForceMinus", "ForceSlider", "ForcePlus", "ForceCaption"), "Push strength", 0, 5,
    "-")
# The slider's step (0 to 5), kept for the readout's code but hidden: the student reads the newtons.
force_level = ui.text_at("ForceLevel", "0", ((90, 84), (220, 26), BL, BL), 20, [0.3, 0.3, 0.35, 1], active=False)
surface_name = ui.text_at("SurfaceName", "Smooth Surface", ((540, -12), (320, 34), TL, TL))
opener = on_row("SurfaceOpener", "Choose surface", 560, 280)
surface_buttons, surface_list = surface_choice("Surface", ((-140, 180), (280, 300), B, B))
push = on_row("PushButton", "Push", 880, 170, 28, 70)
slow = on_row("SlowButton", "Slow motion", 1066, 180)
pause = on_row("PauseButton", "Pause", 1262, 120, calls=[c(uim, "UIManager", "PlayPauseGame")])
put_back = ui.button_at("PutBackButton", "Put the crate back", ((880, -12), (500, 40), TL, TL),
                        size=22, active=False)
force_msg = ui.note("ForceMissing", "Choose a push strength first", ((40, 186), (380, 50), B, B))
box_msg = ui.note("BoxMissing", "Put a crate on the desk first", ((430, 186), (380, 50), B, B))
push_ready = ui.note("PushReady", "Push the crate", ((40, 186), (300, 50), B, B))
hand_info = ui.note("HandHover", "Click the hand to push", ((0, -180), (360, 50), T, T))
solid_panel = medium_panel("SolidPanel", [force_label, force_minus, force_slider, force_plus,
                                          force_caption, force_level, surface_name, opener, push,
                                          slow, pause, put_back])

# The air medium's panel.
air_label, air_minus, air_slider, air_plus, air_value = ui.amount(
    ("AirLabel", "AirMinus", "AirSlider", "AirPlus", "AirValue"), "Air in the chamber", 0, 2, "0%")
assumption_b = on_row("AssumptionButton", "Assumptions", 540, 200)
drop_b = on_row("DropButton", "Drop", 760, 160, 28, 70)
slow_drop = on_row("SlowDropButton", "Slow-motion drop", 936, 230)
play_b = on_row("PlayButton", "Play", 1182, 110, active=False)
pause_b = on_row("PauseDropButton", "Pause", 1182, 110)
stopwatch_label = ui.text_at("StopwatchLabel", "Feather's fall (s : ms)",
                             ((-20, -12), (230, 30), TR, TR), 20)
stopwatch = ui.text_at("Stopwatch", "00 : 000", ((-20, 24), (230, 56), BR, BR), 34)
# The forces on the feather: its weight down, the air's resistance up, growing as it falls.
weight_arrow = ui.rect(ui.paint(O("WeightArrow", ui=True, active=False), BLUE),
                       (-70, 150), (14, 100), B, (0.5, 1))
air_arrow = ui.rect(ui.paint(O("AirResistanceArrow", ui=True, active=False), RED),
                    (70, 150), (14, 100), B, (0.5, 0))
air_arrow_caption = ui.rect(ui.text("AirResistanceCaption", "Air resistance", size=22, color=RED,
                                    active=False), (60, 12), (170, 30), B, B)
weight_caption = ui.text_at("WeightCaption", "Weight", ((-70, 12), (120, 30), B, B), 22, BLUE)
forces_title = ui.text_at("ForcesTitle", "Forces on the feather", ((0, -8), (280, 32), T, T), 22)
forces = ui.panel("ForcesOnFeather", [forces_title, weight_caption, weight_arrow, air_arrow,
                                      air_arrow_caption], where=((-20, 180), (300, 330), BR, BR))
air_panel = medium_panel("AirPanel", [air_label, air_minus, air_slider, air_plus, air_value,
                                      assumption_b, drop_b, slow_drop, play_b, pause_b,
                                      stopwatch_label, stopwatch, forces])
air_hover = ui.note("AirHover", "Take air out of the chamber or let it back in",
                    ((-560, 186), (540, 50), B, B))
assumptions = ui.notice("AssumptionPanel", "We assume: both are let go at the same moment from the "
                        "same height, the chamber holds no wind, and 0 % means all the air is "
                        "pumped out.", ((0, 60), (760, 220), C, C), (40, 30), 24, active=False,
                        text_name="AssumptionText")

HINTS = [  # the tour script's field, the hint, its words and where it shows
    ("camZoomI", "CamZoomHint", "Zoom with the wheel or the + and - buttons (or click here)",
     ((-24, -190), (560, 56), TR, TR)),
    ("camOrbitI", "CamOrbitHint", "Drag over the bench to look around (or click here)",
     ((0, -180), (560, 56), T, T)),
    ("fiftyBoxClickI", "FiftyBoxHint", "Click the 50 kg crate to put it on the desk",
     ((-560, -180), (500, 56), T, T)),
    ("forceSliderI", "ForceHint", "Set a push strength with the slider or +",
     ((-600, 186), (440, 56), B, B)),
    ("surfaceEnableI", "SurfaceOpenHint", "Open the surface list", ((-140, 186), (300, 56), B, B)),
    ("greesySurfaceI", "GreasyHint", "Choose the greasy surface", ((-460, 400), (330, 56), B, B)),
    ("palyGameI", "PushHint", "Press Push to push the crate", ((185, 186), (380, 56), B, B)),
    ("resetBoxPosI", "PutBackHint", "Bring the crate back to try again",
     ((185, 186), (440, 56), B, B)),
    ("slowMotionI", "SlowHint", "Push it in slow motion", ((375, 186), (300, 56), B, B)),
    # Under Reset, below the zoom row (between them it lay over the zoom's caption and its -).
    ("resetClickI", "ResetHint", "Press Reset", ((-260, -190), (240, 56), TR, TR)),
    ("airClickI", "AirHint", "Now choose the air medium", ((150, -100), (360, 56), T, T)),
    ("leftCamI", "LeftViewHint", "Look from the left", ((-220, 180), (280, 56), RIGHT, RIGHT)),
    ("frontCamI", "FrontViewHint", "Back to the front view",
     ((-220, 180), (300, 56), RIGHT, RIGHT)),
    ("assumptionI", "AssumptionHint", "Read the assumptions", ((-140, 186), (300, 56), B, B)),
    ("increaseAirI", "IncreaseAirHint", "Let some air into the chamber",
     ((-600, 186), (420, 56), B, B)),
    ("objectDropI", "DropHint", "Drop the ball and the feather", ((60, 186), (380, 56), B, B)),
    ("observeDropI", "ObserveHint", "Watch which one lands first", ((0, -180), (420, 56), T, T)),
    ("slowMotionDropI", "SlowDropHint", "Drop them again in slow motion",
     ((270, 186), (440, 56), B, B)),
    ("instructionDoneM", "TourDone", "Well done! Air holds the feather back; on a rougher desk a "
     "crate stops sooner. Leave the tour to try it yourself.", ((0, 40), (820, 110), C, C))]
hints = {f: ui.note(n, t, where) for f, n, t, where in HINTS}
for f, method in (("camZoomI", "CameraZoomInOut"), ("camOrbitI", "CameraOrbit")):
    hints[f]["components"].append({"type": "Button", "onClick": [c(guide, INSTRUCTIONS, method)]})
# Above the screen's top edge until the tour slides it down by 1200 (its pivot far below it).
objective, objective_ok = tour.objective("Objective: see how the surface and the mass change how far a pushed crate "
                                         "slides, and how air holds a falling feather back",
                                         ((0, 0), (760, 220), ui.T, (0.5, -2.1)), lines=120, size=26)
bind(objective_ok, c(guide, INSTRUCTIONS, "ObjectiveClick"))
choose = ui.note("ChooseMedium", "Choose the solid or the air medium above to start",
                 ((0, -110), (640, 56), T, T), 26, active=True)
touch_hint = ui.note("TouchHint", "On a touch screen pinch to zoom and drag one finger to look "
                     "around (click to close)", ((0, -240), (900, 56), T, T))
touch_hint["components"].append({"type": "Button", "onClick": [set_active(touch_hint, False)]})

switch = O("SceneSwitch", [{"type": NS + "SceneSwitch"}])
to_drop = ui.button_at("DropBenchButton", "Drop bench", ((24, -236), (200, 50), TL, TL),
                       [call(switch, NS + "SceneSwitch", "Open", "DropBench")], size=20)
to_cards = ui.button_at("OlderBenchButton", "Older bench", ((234, -236), (200, 50), TL, TL),
                        [call(switch, NS + "SceneSwitch", "Open", "FrictionCards")], size=20)
canvas = screens.canvas("Canvas", [title, to_drop, to_cards, solid_button, air_button, reset,
                                   tour_button, exit_tour, banner, views, zoom_box, solid_panel,
                                   surface_list, air_panel, assumptions, force_msg, box_msg, push_ready,
                                   hand_info, air_hover, choose, crate_info, *box_hovers.values(),
                                   *hints.values(), objective, touch_hint], sorting=1)

# ---- the components and their bindings ---------------------------------------------------------------
F = NS + "FrictionHandler"


def surface_handler(holder, desk_, name_text, opener_, list_, buttons, prefix, asset_of, **fields):
    """The desk's surfaces on `holder`: each surface button gives the desk its look, its mesh and the
    friction of its physics material (`asset_of` names the material's asset)."""
    holder["components"] = [dict({
        "type": F, "Desk": R(desk_), "SurfaceName": R(name_text, "Text"), "_renderer": R(desk_, "MeshRenderer"),
        "materials": [{"name": prefix + n.replace(" ", ""), "colors": {"_Color": col}} for n, col, _ in SURFACES],
        "pMaterials": [{"asset": "physics/" + asset_of(n), "staticFriction": mu, "dynamicFriction": mu}
                       for n, _, mu in SURFACES],
        "ArrowC": R(opener_), "Surfaces": R(list_), "surfaceButton": [R(b, "Button") for b in buttons],
        "smoothMesh": {"asset": smooth_mesh}, "slightlyRoughMesh": {"asset": slightly_rough_mesh},
        "veryRoughMesh": {"asset": very_rough_mesh}}, **fields)]
    for b, op in zip(buttons, ("GreasySelected", "OilySelected", "SmothSelected", "SlightlyRoughSelected",
                               "VeryRoughSelected")):
        bind(b, call(holder, F, op))


surface_handler(desk_ctl, desk, surface_name, opener, surface_list, surface_buttons, "Desk",
                lambda n: n.replace(" ", ""), dropArrowButton=R(opener, "Button"))
values_obj = O("ForceReadout", [{"type": NS + "GetValues", "forceValue": R(force_level, "Text"),
                                  "sliderForApplyForce": R(force_slider, "Slider"), "Surfaces": R(surface_list),
                                  "ArrowC": R(opener, "Button"), "Arrow": R(opener, "Button")}])
bind(opener, c(values_obj, "GetValues", "SelectSUrfaces"))
solid_ctl = O("SolidMedium", [{"type": NS + "SolidMediumController", "forceSlider": R(force_slider, "Slider"),
                                "forceIncreaseButton": R(force_plus, "Button"),
                                "forceDecreaseButton": R(force_minus, "Button"), "forceSetMessage": R(force_msg),
                                "boxSetMessage": R(box_msg), "forceValue": R(force_caption, "Text")}])
force_slider["components"][0]["onValueChanged"] = [c(solid_ctl, "SolidMediumController", "ChangeForceSlider", 0)]
press(own.on(solid_ctl, "SolidMediumController"), (force_plus, "IncreaseForce"), (force_minus, "DecreaseForce"))
hand_rig["components"].append({"type": NS + "HandMove", "handObject": R(hand_rig), "handAnim": R(hand_rig, "Animator"),
                               "handMouseHoverInfo": R(hand_info), "resetBoxButton": R(put_back)})
press(own.on(hand_rig, "HandMove"), (push, "HandPush"), (slow, "SlowMotionPlay"), (put_back, "ResetBoxPo"))
push["components"].append({"type": NS + "UIMouseHover", "hoverInfo": R(push_ready)})

G = NS + "GravitationalHandler"
drop_obj = O("DropBench", [{
    "type": G, "assumptionPanel": R(assumptions), "timerValue": R(stopwatch, "Text"),
    "weightArrowBlue": R(weight_arrow), "airFrictionArrowRed": R(air_arrow), "airFrictionText": R(air_arrow_caption),
    "assumptionButton": R(assumption_b, "Button"), "_feather": R(feather), "_ball": R(ball),
    "_ball_rigidbody": R(ball, "Rigidbody"), "_feather_rigidbody": R(feather, "Rigidbody"),
    "breakpoint": R(breakpoint_mark), "airBarSlider": R(air_slider, "Slider"),
    "increaseAirButton": R(air_plus, "Button"), "decreaseAirButton": R(air_minus, "Button"),
    "playPauseButton": R(play_b), "pauseButton": R(pause_b), "slowMotionButton": R(slow_drop, "Button"),
    "fallButton": R(drop_b, "Button"), "fetherWithBall": R(together), "fetherWithouthBall": R(apart)}])
press(on(drop_obj, G), (drop_b, "PlayPause"), (play_b, "PlayPause"), (pause_b, "PauseScene"),
      (slow_drop, "PlaySlowMotion"), (assumption_b, "AssumptionClick"))
air_obj = O("AirAmount", [{"type": NS + "VaccumeAir", "airRemoveSlider": R(air_slider, "Slider"),
                            "ForceValue0": R(air_value, "Text")}])
press(own.on(air_obj, "VaccumeAir"), (air_plus, "AireBarIncreasefun"), (air_minus, "AireBarDecreasefun"))
air_slider["components"].append({"type": NS + "AirMouseHover", "hoverUI": R(air_hover)})

uim["components"] = [{"type": NS + "UIManager", "playPauseButton": R(push), "resetButton": R(reset, "Button"),
                      "slowButton": R(slow, "Button"), "pauseCaption": R(pause["children"][0], "Text"),
                      "buttonClickColor": [0.55, 0.78, 1, 1], "buttonUnClickColor": [1, 1, 1, 1]}]
media["components"] = [{"type": NS + "SolidAirMediumSelection", "solidButton": R(solid_button),
                        "airButton": R(air_button), "solidPanel": R(solid_panel), "airPanel": R(air_panel),
                        "solidObject": R(solid_object), "airObject": R(air_object), "mediumPrompt": R(choose)}]
guide["components"] = [dict({"type": NS + "InstructionDataScriptFriction", "instructionImage": R(banner),
                             "instructionButton": R(tour_button), "exitInstructionMode": R(exit_tour),
                             "objectivePanel": R(objective), "objectiveTrans": R(objective, "RectTransform"),
                             "postProcessing": R(post, "PostProcessVolume"),
                             "instructionModeProfile": {"name": "GuidedTour"}},
                            **{f: R(h) for f, h in hints.items()})]
cam["components"].append({"type": NS + "MouseMovement", "target": R(target, "Transform"),
                          "cameraZoomInOutSlider": R(zoom_slider, "Slider"), "cameraZoomInButton": R(zoom_in, "Button"),
                          "cameraZoomOutButton": R(zoom_out, "Button"), "cameraSliderContainer": R(zoom_box),
                          "mobileControlMessage": R(touch_hint)})
camera.zoom_by(cam, NS, zoom_slider, zoom_in, zoom_out, 0)
V = NS + "CameraSwitchFriction"
views_holder["components"] = [dict({"type": V, "mainCam": R(cam), "camMoveSpeed": 1,
                                    "cameraViewText": R(views["children"][-1], "Text")},
                                   **{k[0].lower() + k[1:]: R(o) for k, o in poses.items()},
                                   **{v.lower() + "Button": R(b, "Button") for v, b in view_buttons.items()})]
for v, b in view_buttons.items():
    bind(b, call(views_holder, V, v + "View"))

# ---- the guidance ---------------------------------------------------------------------------------------
PLAN = ("Friction: choose the solid medium to push crates over five desk surfaces, or the air medium to drop a "
        "ball and a feather with and without air. The guided tour shows you round.")
# Until a medium is chosen the lab's own prompt ("Choose the solid or the air medium ...") is the one
# card: the first step shows no hint of its own, and choosing a medium jumps to that medium's first step.
SOLID_STEPS = [guidance.step("MediumChosen", "", dontShowContextualHelp=True),
               ("HundredKgOnDesk", "Click the 100 kg crate to put it on the desk."),
               ("PushStrengthRead", "Raise the push strength with the slider or +."),
               ("HundredKgPushed", "Push the crate with the hand or Push."),
               ("SurfaceListOpened", "Open the surface list and choose another surface."),
               ("TenKgMoved", "Try the 10 kg crate on the same surface."),
               # Left by choosing the air medium (its first step is jumped to): the air's steps name a
               # chamber the solid bench does not show.
               ("AirMediumNext", "Now choose Air medium above to drop a ball and a feather.")]
AIR_STEPS = [("AirAmountSet", "Let air into the chamber with +."),
             ("Dropped", "Drop the ball and the feather and watch which lands first.")]
help_canvas = guidance.windows(PLAN, hint_rect=((24, -132), (520, 100), ui.TL, ui.TL),
                               tabs=[guidance.tab("Solid medium", SOLID_STEPS), guidance.tab("Air medium", AIR_STEPS)])

scene = {"objects": [cam, target, *poses.values(), camera.sun((0, 30, 0)), solid_object,
                     air_object, post, uim, media, guide, views_holder, solid_ctl, values_obj, desk_ctl, drop_obj,
                     air_obj, O("MouseCursor", [{"type": NS + "MouseCursor"}]), switch, canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "Friction.json"), scene)


# ---- the second scene: the drop bench with its stopwatch ----------------------------------------------
def drop_bench():
    """DropBench.json: a ball and a feather in a glass chamber over a cushion, the air slider, Fall and
    Slow fall, the stopwatch in hours, minutes and seconds, the force arrows riding on the ball and the
    feather, the pause and zoom controls; the camera orbits by the mouse."""
    top = 26.0  # low enough that the longest air arrow over the feather stays under the lid
    glass = apparatus.shaped("DropGlass", geometry.vessel([(4.0, 0.0), (4.0, 34.0)], 0.1, segments=40),
                             "drop-chamber", (0, 17, 0), (8, 17, 8), apparatus.GLASS_WALL)
    base = apparatus.barrel("DropBase", (0, -0.5, 0), (9.4, 0.5, 9.4), DARK)
    lid = apparatus.barrel("DropLid", (0, 34.3, 0), (9.2, 0.3, 9.2), DARK)
    cushion = apparatus.barrel("Cushion", (0, 0.4, 0), (7, 0.4, 7), [0.75, 0.2, 0.2, 1])
    cushion["components"].append({"type": "BoxCollider", "size": [1, 2, 1]})
    d_ball, d_feather = ball_and_feather("Drop", 1.5, top, 1.6, 1.4, tagged=False)
    bottom = O("BottomTrigger", [{"type": "BoxCollider", "isTrigger": True, "size": [7.6, 1.6, 7.6]}], pos=(0, 1.4, 0))
    mark = text3d("StopMark", "Stop!", (0, 3.5, -4.6), 0.4, RED, active=False)

    def riding(name, length, color, up, body, tail):
        """A force arrow that falls with its body, from `tail` off the body's middle, up or down."""
        return apparatus.arrow(name, length, color, rot=(0, 0, 90 if up else -90), pos=(0, top, 0), active=False,
                               thick=0.2, comps=[{"type": NS + "ComplitePlayerControlerA", "target": R(body, "Transform"),
                                                  "offset": list(tail)}])
    # The air's resistance up from the feather's tip, the weight down from under the ball.
    arrow50, arrow100, weight = (riding(n, length, color, up, body, tail) for n, length, color, up, body, tail in (
        ("AirArrow50", 2.5, RED, True, d_feather, (0, 1.6, 0)), ("AirArrow100", 5, RED, True, d_feather, (0, 1.6, 0)),
        ("WeightArrowDrop", 4, BLUE, False, d_ball, (0, -0.8, 0))))
    captions = [text3d(name, caption, off, 0.3, comps=[
        {"type": NS + "ComplitePlayerControlerA", "target": R(body, "Transform"), "offset": list(off)},
        {"type": NS + "Billboard"}]) for name, caption, body, off in (
            ("BallLabel", "Ball", d_ball, (-3.5, 0, 0)), ("FeatherLabel", "Feather", d_feather, (3.4, 1.6, 0)))]
    room = apparatus.prop("DropFloor", "cube", (0, -1, 0), (60, 0.4, 40), [0.72, 0.74, 0.7, 1])
    room["components"].append({"type": "BoxCollider"})
    bench = O("DropChamber", [], [room, base, cushion, glass, lid, d_ball, d_feather, bottom, mark, arrow50, arrow100,
                                  weight, *captions])
    d_target = O("DropTarget", pos=(0, 15, 0))
    d_cam = camera.main((0, 17, -62), (2, 0, 0), fov=50, background=[0.8, 0.86, 0.92, 1], farClipPlane=300)

    handler, frame, air_ctl, app = O("DropHandler"), O("DropFrame"), O("DropAir"), O("AppConfig")
    GA, UA = NS + "GravitationalHandlerA", NS + "UIManagerA"
    title_d = ui.text_at("DropTitle", "Drop bench: ball and feather",
                         ((320, -24), (560, 56), TL, TL), 32)
    bar_label, minus, bar, plus, bar_value = ui.amount(
        ("AirBarLabel", "AirBarMinus", "AirBar", "AirBarPlus", "AirBarValue"), "Air in the chamber",
        0, 2, "0%")
    fall = on_row("Fall", "Fall", 540, 160, 28, 70)
    slow_fall = on_row("SlowFall", "Slow fall", 716, 170)
    reset_d = on_row("Reset", "Reset", 1048, 130, color=ui.RESET_RED)
    clock = ui.text_at("StopwatchDrop", "00:00:00.00", ((-20, 24), (250, 56), BR, BR), 34)
    clock_label = ui.text_at("StopwatchDropLabel", "Time of the fall (h:min:s)",
                             ((-20, -12), (270, 30), TR, TR), 20)
    play = on_row("PlayPauseDrop", "Pause", 902, 130)
    zoom_box_d, zoom_minus, zoom_bar, zoom_plus = ui.zoom_row(
        ("ZoomBox", "ZoomBarLabel", "BtnMinus", "ZoomBar", "BtnPlus"), 20, 70, 50,
        ((-24, -24), (420, 56), TR, TR), whole=False)
    ok = ui.button_at("ok1", "OK", ((0, 20), (140, 56), B, B), size=22)
    add_air_text = ui.rect(ui.text("AddAirText", "Set the air to 0 %, 50 % or 100 % first"), *ui.top_strip(100, 10))
    add_air = ui.panel("AddAir", [add_air_text, ok], active=False,
                       where=((0, 60), (620, 200), C, C))
    legend = ui.notice("ArrowLegend", "Red: air resistance   Blue: weight",
                       ((-30, -100), (460, 50), TR, TR), (0, 0), text_name="ArrowLegendText")
    panel = medium_panel("DropPanel", [bar_label, minus, bar, plus, bar_value, fall, slow_fall,
                                       reset_d, play, clock_label, clock], 1500, True)
    d_switch = O("SceneSwitch", [{"type": NS + "SceneSwitch"}])
    d_back = ui.button_at("BackToLab", "Back to the lab", ((24, -135), (220, 50), TL, TL),
                          [call(d_switch, NS + "SceneSwitch", "Open", "Friction")], size=20)
    d_canvas = screens.canvas("Canvas", [title_d, d_back, panel, zoom_box_d, legend, add_air], sorting=1)
    clock["components"].append({"type": NS + "TimerSpeedA", "TextTimer": R(clock, "Text")})
    handler["components"] = [{
        "type": GA, "_feather": R(d_feather), "_ball": R(d_ball), "_feather_rigidbody": R(d_feather, "Rigidbody"),
        "_ball_rigidbody": R(d_ball, "Rigidbody"), "AirBar": R(bar, "Slider"), "AddAir": R(add_air),
        "Fall": R(fall, "Button"), "ok1": R(ok, "Button"), "forceArrow50": R(arrow50), "forceArrow100": R(arrow100),
        "frictionArrow": R(weight), "breakpoint": R(mark), "timerspeed": R(clock, NS + "TimerSpeedA"),
        "uIManager": R(frame, UA)}]
    for b in (fall, ok):
        bind(b, call(handler, GA, "OnClick", R(b, "Button")))
    bind(reset_d, call(handler, GA, "OnClick", R(reset_d, "Button")), call(frame, UA, "Reset"))
    bind(slow_fall, call(handler, GA, "Speedfall"))
    air_ctl["components"] = [{"type": NS + "VaccumeAirA", "AirBar": R(bar, "Slider"), "ForceValue0": R(bar_value, "Text")}]
    press(own.on(air_ctl, "VaccumeAirA"), (plus, "AireBarIncreasefun"), (minus, "AireBarDecreasefun"))
    bottom["components"].append({"type": NS + "TriggerColliderA", "_ball": R(d_ball), "breakpoint": R(mark),
                                 "timerspeed": R(clock, NS + "TimerSpeedA")})
    frame["components"] = [{"type": UA, "mouseMovement": R(d_cam, NS + "MouseMovementA"), "ZoomBar": R(zoom_bar, "Slider"),
                            "_PlayPause": R(play), "playPauseCaption": R(play["children"][0], "Text")}]
    bind(play, call(frame, UA, "PlayPause"))
    for b in (zoom_plus, zoom_minus):
        bind(b, call(frame, UA, "OnCameraInOut", R(b, "Button")))
    zoom_bar["components"][0]["onValueChanged"] = [call(frame, UA, "OnSliderChangeValues")]
    d_cam["components"].append({"type": NS + "MouseMovementA", "target": R(d_target, "Transform"),
                                "uIManager": R(frame, UA), "minZoomV": 20})
    app["components"] = [{"type": NS + "AppConfig"}]
    return {"objects": [d_cam, d_target, camera.sun((0, 30, 0)), bench, app, handler, frame, air_ctl, d_switch,
                        O("MouseCursorA", [{"type": NS + "MouseCursorA"}]), d_canvas,
                        screens.event_system()]}


write_json(out_path(__file__, "DropBench.json"), drop_bench())


# ---- the third scene: the click-to-push bench, the air medium and the instruction cards ---------------
CARD_TEXTS = [
    "These cards walk you through the older friction bench. Press Next.",
    "A wooden block waits on the rack beside the desk.",
    "Friction acts where the block rubs on the desk.",
    "The surface list shows the desks you can choose.",
    "Put the block on the desk.",
    "Choose a medium push strength.",
    "Push the block.",
    "See the push arrow and the friction arrow.",
    "Make the block ready again.",
    "Push it in slow motion.",
    "Now the air medium: a ball and a feather in a chamber.",
    "Let half the air into the chamber.",
    "Air holds the feather back more than the ball.",
    "Without air both would fall together.",
    "Try the Drop button yourself.",
    "That is the end of the cards.",
    "Reset the bench.",
]
DOING_CARDS = (5, 6, 7, 9, 10, 12, 17)  # the cards that take their step themselves ("Do it")


def cards_bench():
    """FrictionCards.json: the wooden block pushed by clicks on the desk of five surfaces, the air
    chamber, the older medium buttons, the seventeen instruction cards, hover captions and a light."""
    P = "Cards"
    c_desk, c_legs, c_floor = desk_and_floor(P, "physics/smooth")
    c_rack = apparatus.block(P + "Rack", (-24, -0.4, 0), (12, 0.8, 6), WOOD)
    boxes = []
    for name, size, x in (("Ten", 1.2, -28.5), ("Fifty", 1.8, -26.2), ("Hundred", 2.4, -23.4)):
        b = apparatus.block(P + name + "KgCrate", (x, size / 2, 2), (size, size, size), CRATE)
        b["components"] += [{"type": "Rigidbody", "mass": 10, "isKinematic": True}, {"type": "BoxCollider"}]
        boxes.append(b)
    wood_start, wood_desk = (-20.0, 0.6, -1.5), (PUSH_FACE + 0.6, 0.6, -1.5)
    force_arrow = apparatus.arrow("WoodPushArrow", 1, BLUE, pos=(-0.6, 0, -0.65), active=False, thick=0.14)
    friction_arrow = apparatus.arrow("WoodFrictionArrow", 1, RED, rot=(0, 180, 0), pos=(-0.6, -0.45, -0.65),
                                     active=False, thick=0.14)
    force_text = text3d("WoodPushCaption", "Push", (-2.2, 2.2, -0.7), 0.25, [0.05, 0.15, 0.6, 1], active=False)
    friction_text = text3d("WoodFrictionCaption", "Friction", (-3.2, 1.6, -0.7), 0.25, [0.55, 0.05, 0.02, 1],
                           active=False)
    wood = O("WoodenBlock", [
        Anim("WoodCarry", [], [St("Carry", 1.2, events=[(1.2, "DisableAnimator")],
                                  curves=[move("", (0, wood_start), (0.6, (-16.5, 3, -1.5)), (1.2, wood_desk))])],
             [], default="Carry", enabled=False),
        {"type": "Rigidbody", "mass": 5, "isKinematic": True, "useGravity": False, "constraints": 112},
        {"type": "BoxCollider", "size": [1.2, 1.2, 1.2]}],
        [apparatus.block("WoodBody", (0, 0, 0), (1.2, 1.2, 1.2), [0.62, 0.42, 0.22, 1]), force_arrow, friction_arrow,
         force_text, friction_text], pos=wood_start)
    # The lab's hand, fingers first, their tips at the block's push face; its palm clear of the desk.
    c_hand_at = (PUSH_FACE - 2.1, 0.85, -1.5)
    c_hand = apparatus.prop(P + "Hand", hand_mesh, c_hand_at, (1.2, 2.0, 1.2), SKIN, (0, 180, 90), active=False)
    c_hand["components"].append(Anim("HandPush", [], [St("Hand", 0.5, curves=[
        move("", (0, c_hand_at), (0.15, (PUSH_FACE - 1.4, 0.85, -1.5)), (0.5, c_hand_at))])], [], default="Hand",
        enabled=False))
    # The lamp hangs over the desk on its cord, in the picture whether it is on or off; its light
    # shines straight down from the bulb, and the dust it shows drifts in that beam.
    lamp_at = (DESK_X - 6, 8.5, -1.5)
    lamp = apparatus.group("CardsLamp", lamp_at, [
        apparatus.rod("LampCord", (0, 0.5, 0), (0, 14, 0), 0.06, [0.15, 0.15, 0.15, 1]),
        apparatus.prop("LampShade", "cylinder", (0, 0.45, 0), (3.4, 0.7, 3.4), [0.2, 0.35, 0.3, 1]),
        apparatus.prop("LampBulb", "sphere", (0, -0.15, 0), (1, 1, 1), [1, 0.96, 0.8, 1])])
    spot = O("SpotLight", [{"type": "Light", "lightType": "Spot", "intensity": 2, "range": 40, "spotAngle": 50,
                            "color": [1, 0.95, 0.8, 1]}], pos=(lamp_at[0], lamp_at[1] - 0.2, lamp_at[2]),
             rot=(90, 0, 0), active=False)
    dust = O("DustParticles", [particles(color=[1, 0.97, 0.85, 0.8], size=0.1, life=4, speed=0.15, rate=25,
                                         cone=(20, 1.2), playOnAwake=True, loop=True, duration=2,
                                         gravityModifier=0.01)],
             pos=(lamp_at[0], lamp_at[1] - 4, lamp_at[2]), active=False)
    text_obj = ui.text_at("Text", "", ((0, -170), (800, 50), T, T), 26)
    # Lights cast no shadows here, so the lamp's beam would light the floor under the desk as if
    # through it: the floor glows its own colour instead of taking light (it looks as it did in the sun).
    floor_look = c_floor["components"][0]["material"]
    floor_look["colors"]["_EmissionColor"] = floor_look["colors"]["_Color"]
    floor_look["colors"]["_Color"] = [0, 0, 0, 1]
    c_solid = O("ClassicSolid", [], [c_floor, c_desk, *c_legs, c_rack, *boxes, wood, c_hand, lamp, spot, dust])

    # The air medium, as the lab's: its chamber, ball, feather and crate.
    c_ball, c_feather = ball_and_feather("Cards", 2.2, TOP, 2.4, 2)
    c_whole = apparatus.block("CardsCrateWhole", (0, 1.5, 0), (7, 3, 5), CRATE)
    c_broken = apparatus.group("CardsCrateBroken", (0, 0, 0), [
        apparatus.block("CardsCrateFloor", (0, 0.2, 0), (7, 0.4, 5), CRATE),
        apparatus.block("CardsCrateSide", (-3.2, 1.2, 0), (0.4, 2.4, 5), CRATE, rot=(0, 0, 14))], active=False)
    balloon_info = ui.note("BallInfo", "The ball: heavy for its size, little held back by air",
                           ((0, -110), (640, 50), T, T))
    c_ball["components"].append({"type": NS + "RedBalloonController", "imageText": R(balloon_info)})
    c_landing = O("CardsLanding", [{"type": "BoxCollider", "isTrigger": True, "size": [7, 1.2, 5], "center": [0, 3.5, 0]},
                                   {"type": NS + "ObjectMouseHover", "boxWithFracture": R(c_broken),
                                    "boxWithoutFracture": R(c_whole)}],
                  [c_whole, c_broken, O("CardsCrateTop", [apparatus.box_collider((7, 2.9, 5), (0, 1.45, 0))])])
    c_glass = apparatus.shaped("CardsGlass", geometry.vessel(chamber_profile, 0.12, segments=40), "chamber",
                               (0, 36, 0), (12, 36, 12), apparatus.GLASS_WALL)
    c_air = O("ClassicAir", [], [apparatus.prop("CardsAirFloor", "cube", (0, -1.2, 0), (60, 0.4, 40),
                                                [0.72, 0.74, 0.7, 1]),
                                 apparatus.barrel("CardsBase", (0, -0.6, 0), (13.4, 0.6, 13.4), DARK), c_glass,
                                 c_landing, c_ball, c_feather], pos=(AIR_X, 0, 0), active=False)
    c_cam = camera.main((DESK_X - 4, 9, -38), (12, 0, 0), background=[0.8, 0.86, 0.92, 1], farClipPlane=400)
    c_cam["components"].append({"type": NS + "ComplitePlayerControler", "target": R(c_feather, "Transform"),
                                "offset": [0, 6, -60], "enabled": False})

    # The screen.
    title_c = ui.text_at("CardsTitle", "Friction: the older bench",
                         ((320, -24), (400, 56), TL, TL), 32)
    air_b = ui.white_button("Air", "Air", ((120, -24), (200, 60), T, T))
    solid_b = ui.white_button("Solid", "Solid", ((-120, -24), (200, 60), T, T))
    start_cards = ui.button_at("StartCards", "Instruction cards", ((-30, -24), (280, 60), TR, TR),
                               size=22)
    # One way out of the cards for each set-up, over its own panel's right end: both stand shown while
    # the cards run, and each shows with its panel, so the student meets one "Leave the cards".
    exit_cards, exit_cards_air = [
        ui.button_at(n, "Leave the cards", ((0, 12), (280, 60), TR, BR), size=22, active=False)
        for n in ("ExitCards", "ExitCardsAir")]
    strength = ui.rect(ui.slider("Strength", 0, 3, whole=True), (90, 40), (200, 24), BL, BL)
    s_minus = ui.button_at("StrengthMinus", "-", ((20, 24), (56, 56), BL, BL), size=30)
    s_plus = ui.button_at("StrengthPlus", "+", ((304, 24), (56, 56), BL, BL), size=30)
    strengths = ("Choose a strength", "Gentle push", "Medium push", "Hard push")
    captions = [ui.rect(ui.text("Strength%d" % i, t, active=i == 0), (90, -12), (260, 34),
                        TL, TL) for i, t in enumerate(strengths)]
    need = ui.note("NeedStrength", "Choose a push strength first", ((-400, 186), (400, 50), B, B))
    resets = [ui.note("WoodReset", "Click the block to bring it back",
                      ((400, 186), (420, 50), B, B), 20)]
    reset_b = on_row("Reset", "Reset", 1012, 120, color=ui.RESET_RED)
    ready_b = on_row("Resetimage", "Ready again", 690, 180)
    slow_b = on_row("Slow", "Slow", 886, 110)
    c_opener = on_row("CardsSurfaceOpener", "Choose surface", 410, 260)
    c_surface_buttons, c_list = surface_choice("CardsSurface", ((-240, 180), (280, 300), B, B))
    c_surface_name = ui.text_at("CardsSurfaceName", "Smooth Surface",
                                ((400, -12), (300, 34), TL, TL))
    hold = on_row("HoldToShow", "Hold to see the push", 1148, 260, 20)
    light_track = ui.rect(ui.paint(O("LightSwitch", [{"type": "Button"}], [
        ui.rect(ui.paint(O("LightKnob", ui=True), ui.WHITE), (-39, 0), (34, 40), C, C),
        ui.rect(ui.text("LightOn", "On", size=20, active=False), (-27, 0), (50, 40), C, C),
        ui.text_at("LightOff", "Off", ((27, 0), (50, 40), C, C), 20)], ui=True),
        [0.78, 0.78, 0.8, 1]), (-40, 30), (120, 50), BR, BR)
    light_label = ui.text_at("LightLabel", "Lamp", ((-150, -12), (120, 34), TR, TR), 22)
    hover_panel = ui.note("WoodHover", "The wooden block: click it", ((0, -110), (420, 50), T, T))
    solid_panel_c = medium_panel("ClassicSolidPanel", [s_minus, strength, s_plus, *captions,
                                                       c_surface_name, c_opener, ready_b, slow_b,
                                                       reset_b, hold, light_label, light_track, exit_cards],
                                 1640, True)
    a_slider = ui.rect(ui.slider("CardsAirSlider", 0, 2, whole=True), (90, 0), (200, 24), L, L)
    a_minus = ui.button_at("CardsAirMinus", "-", ((20, 0), (56, 56), L, L), size=30)
    a_plus = ui.button_at("CardsAirPlus", "+", ((304, 0), (56, 56), L, L), size=30)
    a_value = ui.text_at("CardsAirValue", "0%", ((370, 0), (110, 56), L, L), 28)
    a_drop = ui.button_at("CardsDrop", "Drop", ((-20, 0), (160, 70), RIGHT, RIGHT), size=28)
    a_panel = medium_panel("ClassicAirPanel", [a_minus, a_slider, a_plus, a_value, a_drop, exit_cards_air], 700)
    card_buttons = [ui.button_at("_%dButton" % i, "Do it" if i in DOING_CARDS else "Next",
                                 ((0, 14), (160, 50), B, B), size=22)
                    for i in range(1, len(CARD_TEXTS) + 1)]
    card_objs = [ui.panel("_%d" % i, [ui.rect(ui.text("_%dText" % i, t), *ui.top_strip(80, 10)), btn],
                          ui.YELLOW, False, ((0, 0), (640, 150), C, C))
                 for i, (t, btn) in enumerate(zip(CARD_TEXTS, card_buttons), start=1)]
    cards_panel = O("_Instructions", [], card_objs[:10] + [card_objs[16]], ui=True, active=False)
    cards_panel_air = O("_InstructionsAir", [], card_objs[10:16], ui=True, active=False)
    hold_info = ui.note("HoldInfo", "Hold the button down: the push arrow shows while you hold",
                        size=20)
    c_switch = O("SceneSwitch", [{"type": NS + "SceneSwitch"}])
    c_back = ui.button_at("BackToLab", "Back to the lab", ((24, -135), (220, 50), TL, TL),
                          [call(c_switch, NS + "SceneSwitch", "Open", "Friction")], size=20)
    c_canvas = screens.canvas("Canvas", [title_c, c_back, solid_b, air_b, start_cards, solid_panel_c, c_list, a_panel, need, *resets,
                                         hover_panel, balloon_info, cards_panel, cards_panel_air,
                                         text_obj, ui.at(hold_info, (0, -230), (700, 50), T, T)], sorting=1)

    # Components.
    desk_c = O("CardsDeskSurfaces")
    surface_handler(desk_c, c_desk, c_surface_name, c_opener, c_list, c_surface_buttons, "CardsDesk",
                    lambda n: n if n != "Smooth" else "smooth")
    bind(c_opener, set_active(c_list, True))
    MO = NS + "MoveObject"
    wood["components"].append({
        "type": MO, "Objects": [R(wood)], "slider": R(strength, "Slider"),
        **{"ForceValue" + ("%d" % i if i else ""): R(t) for i, t in enumerate(captions)},
        "Messageb": R(need), "forceArrow": R(force_arrow), "frictionArrow": R(friction_arrow),
        "forceText": R(force_text), "frictionText": R(friction_text), "Hands": R(c_hand), "TenKg1": R(boxes[0]),
        "FiftyKg1": R(boxes[1]), "HundredKg1": R(boxes[2]), "ObjectWoodenResetText": R(resets[0]),
        "Reset": R(reset_b, "Button"),
        "Resetimage": R(ready_b, "Button"), "Slow": R(slow_b, "Button"), "ArrowC": R(c_opener), "Surfaces": R(c_list),
        "frictionHandler": R(desk_c, F), "boxMouseHoverPanel": R(hover_panel), "currCountdownValue": 5})
    wood["components"].append({"type": NS + "DisplayUi", "myString": "Wood on the desk: a little friction",
                                "fadeTime": 8})
    c_hand["components"].append({"type": NS + "TextUi", "myString": "The hand pushes the block", "fadeTime": 8})
    for b in boxes:
        b["components"].append({"type": NS + "Fade", "myStringT": "A crate: its damping follows the push",
                                "fadeTimeT": 8})
    c_glass["components"].append({"type": NS + "DisplayUiA", "myString": "The glass chamber", "fadeTime": 8})
    for b in (reset_b, ready_b, slow_b):
        bind(b, call(wood, MO, "OnClick", R(b, "Button")))
    helpers_c = O("CardsHelpers", [{"type": NS + "SliderValueIcnDec", "force": R(strength, "Slider")}])
    press(own.on(helpers_c, "SliderValueIcnDec"), (s_plus, "AireBarIncreasefun"), (s_minus, "AireBarDecreasefun"))
    hold["components"].append({"type": NS + "MouseOver", "imageText": R(hold_info)})
    hold["components"].append({"type": NS + "OnLongClickPressed", "requiredHoldTime": 0.4, "forceArrow": R(force_arrow),
                               "forceText": R(force_text), "currCountdownValue": 5})
    for k in light_track["children"][1:]:
        k["components"].append({"type": "CanvasGroup"})
    light_track["components"].append({
        "type": NS + "ToggleController", "toggleBgImage": R(light_track, "Image"),
        "toggle": R(light_track, "RectTransform"), "handle": R(light_track["children"][0]), "handleOffset": 4,
        "onIcon": R(light_track["children"][1], "CanvasGroup"), "offIcon": R(light_track["children"][2], "CanvasGroup"),
        "speed": 1, "SpotLight": R(spot), "DustParticles": R(dust)})
    bind(light_track, call(light_track, NS + "ToggleController", "Switching"))
    handler_c = O("CardsDrop", [{
        "type": NS + "GravitationalHandler", "_feather": R(c_feather), "_ball": R(c_ball),
        "_ball_rigidbody": R(c_ball, "Rigidbody"), "_feather_rigidbody": R(c_feather, "Rigidbody"),
        "airBarSlider": R(a_slider, "Slider"), "increaseAirButton": R(a_plus, "Button"),
        "decreaseAirButton": R(a_minus, "Button"), "fallButton": R(a_drop, "Button"), "playPauseButton": R(a_drop)}])
    bind(a_drop, call(handler_c, NS + "GravitationalHandler", "PlayPause"))
    air_c = O("CardsAir", [{"type": NS + "VaccumeAir", "airRemoveSlider": R(a_slider, "Slider"),
                            "ForceValue0": R(a_value, "Text")}])
    press(own.on(air_c, "VaccumeAir"), (a_plus, "AireBarIncreasefun"), (a_minus, "AireBarDecreasefun"))
    frame_c = O("CardsFrame", [{"type": NS + "UIManager", "ExitInstructionMode": R(exit_cards),
                                "ExitInstructionModeAir": R(exit_cards_air), "Slider": R(strength, "Slider")}])
    app_c = O("AppConfig", [{"type": NS + "AppConfig", "air": R(c_air), "solid": R(c_solid),
                             "complitePlayerControler": R(c_cam, NS + "ComplitePlayerControler")}])
    for b in (air_b, solid_b):
        bind(b, call(app_c, NS + "AppConfig", "OnClick", R(b, "Button")),
             set_active(a_panel, b is air_b), set_active(solid_panel_c, b is solid_b))
    IC = NS + "InstructionsController"
    cards_c = O("InstructionCards", [{
        "type": IC, "appConfig": R(app_c, NS + "AppConfig"), "uIManager": R(frame_c, NS + "UIManager"),
        "moveObject": R(wood, MO), "gravitationalHandler": R(handler_c, NS + "GravitationalHandler"),
        "sliderValueIcnDec": R(helpers_c, NS + "SliderValueIcnDec"), "air": R(air_b, "Button"),
        "solid": R(solid_b, "Button"), "btnPlus": R(s_plus, "Button"), "BtnMinus": R(s_minus, "Button"),
        "AireBarIncrease": R(a_plus, "Button"), "AireBarDecrease": R(a_minus, "Button"),
        "TenKg1": R(boxes[0], "BoxCollider"), "FiftyKg1": R(boxes[1], "BoxCollider"),
        "HundredKg1": R(boxes[2], "BoxCollider"), "_Instructions": R(cards_panel), "_InstructionsAir": R(cards_panel_air),
        "cards": [R(c) for c in card_objs], "cardButtons": [R(b, "Button") for b in card_buttons],
        "frictionHandler": R(desk_c, F)}])
    for b in card_buttons:
        bind(b, call(cards_c, IC, "OnClick", R(b, "Button")))
    # The cards start on the first one; on the air cards the air's panel shows too.
    bind(start_cards, call(cards_c, IC, "DisableAllUI"), set_active(card_objs[0], True), set_active(start_cards, False))
    card_buttons[10]["components"][1]["onClick"] += [set_active(a_panel, True), set_active(solid_panel_c, False)]
    for b in (exit_cards, exit_cards_air):
        bind(b, call(cards_c, IC, "EnableAllUI"), set_active(start_cards, True),
             *[set_active(c, False) for c in card_objs])
    card_buttons[15]["components"][1]["onClick"].append(set_active(start_cards, True))
    return {"objects": [c_cam, camera.sun((0, 30, 0)), c_solid, c_air, desk_c, handler_c, air_c,
                        frame_c, app_c, cards_c, helpers_c, c_switch, c_canvas,
                        screens.event_system()]}


write_json(out_path(__file__, "FrictionCards.json"), cards_bench())
