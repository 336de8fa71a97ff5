#!/usr/bin/env python3
"""Writes Door.json, the turning effect of a force on a door: a wooden door hung on two hinges in a
doorway of a room's wall, a brass knob that can sit at four places from the hinge (100, 66.66, 33.33
and 0 cm), and a sign on the floor in front of the wall. The student presses the sign to walk up to
the door, chooses the knob's place, clicks the knob (the door swings to that place's pose) or swipes
it upwards (the door is pushed on its hinge by the same 2 N and turns by what the torque gives it),
reads the force and the torque, and closes the door. The screen: the place buttons, the readouts,
the close button, reset, the guided tour with its hints, and the guidance with its steps. Laid out
against 1920 x 1080 (the app's Back keeps the top-left corner). This file holds only the bench's data.
"""
from scenes import apparatus, camera, guidance, labels, out_path, room, screens, tour, ui, write_json
from scenes.core import O, R, bind
from scenes.presses import press
from scenes.namespace import Namespace

own = Namespace("Door.")
TITLE = "Turning effect: the door"
PLAN = ("The same force turns a door more the farther from the hinge it pushes: torque = force x distance "
        "from the hinge. Walk up to the door, put the handle at one of four places and open the door with "
        "2 N each time.")
STEPS = [("Approach", "Click the sign in front of the wall to walk up to the door."),
         ("FirstOpen", "Click the handle, or swipe it upwards, to open the door."),
         ("ReadFirst", "Read the force applied and the torque it generated."),
         ("Close", "Press Close the door."),
         ("ChoosePosition", "Move the handle to another place on the door."),
         ("SecondOpen", "Open the door again with the same 2 N."),
         ("ReadSecond", "Compare the torque: the nearer the hinge, the smaller it is.")]

# --- the door in its wall (metres; the wall's front face at z = 0) -------------------------------
WIDTH, HEIGHT = 1.1, 2.1
LEAF = (1.05, 2.07, 0.04)
HINGE = (-0.525, 0, 0.05)      # the hinge line, down the doorway's left edge
KNOB_Y = 1.0
PLACES = [1.0, 0.6666, 0.3333, 0.0]   # metres from the hinge line
OPEN_TURN = [-90, -60, -30, 0]       # each place's pose: 2, 1.33, 0.67 and 0 Nm turn it so far

# The wall and the floor in front reach past the view's edges from where the student starts, 6.5 m
# back: at 8 m wide, 3 m high and 4 m deep the room stood like a stage on the sky, its floor's front
# edge across the bottom of the window.
wall = room.doorway_wall("Room", WIDTH, HEIGHT, wall=(16.0, 5.0, 0.2), back=7.5)
face = -LEAF[2] / 2
leaf = apparatus.block("DoorLeaf", (LEAF[0] / 2, LEAF[1] / 2 + 0.01, 0), LEAF, room.DOOR_WOOD)
# Two raised panels on the door's face, so that it reads as a door and not a board.
panels = [apparatus.block("DoorPanel%d" % i, (LEAF[0] / 2, y, face - 0.004), (0.78, h, 0.008), [0.66, 0.43, 0.24, 1])
          for i, (y, h) in enumerate(((0.5, 0.7), (1.55, 0.75)))]
places = [O("HandlePlace%d" % (i + 1), pos=(d, KNOB_Y, face)) for i, d in enumerate(PLACES)]
# Each place is numbered on the door under it, and the handle's distance written over it, dark on
# a cream plate (dark ink on the wood itself would not read).
PLATE = [0.97, 0.95, 0.88, 1]
numbers = [labels.ink("PlaceNumber%d" % (i + 1), str(i + 1), (max(d, 0.05), KNOB_Y - 0.11, face - 0.014), 0.012,
                      active=False, kids=[apparatus.block("PlaceNumberPlate%d" % (i + 1), (0, 0, 0.003),
                                                          (0.1, 0.085, 0.002), PLATE)]) for i, d in enumerate(PLACES)]
distance = labels.ink("HandleDistance", "100 cm", (-0.04, 0.09, -0.02), 0.012, active=False, anchor="MiddleRight",
                      kids=[apparatus.block("HandleDistancePlate", (-0.115, 0, 0.012), (0.25, 0.06, 0.002), PLATE)])
handle = room.knob_handle("Handle", (PLACES[0], KNOB_Y, face), comps=[own.comp("ClickHandleOpenDoor")],
                          kids=[distance])
handle["components"][0]["enabled"] = False  # the handle answers once the student has walked up
door = O("DoorPivot", [
    {"type": "BoxCollider", "size": list(LEAF), "center": [LEAF[0] / 2, LEAF[1] / 2 + 0.01, 0]},
    {"type": "Rigidbody", "mass": 1.5, "isKinematic": True, "useGravity": False, "angularDrag": 1.2, "drag": 0.5},
    {"type": "HingeJoint", "axis": [0, 1, 0], "anchor": [0, 0, 0], "useLimits": True,
     "limits": {"min": -100, "max": 100}}],
    [leaf, handle] + panels + places + numbers, pos=HINGE)
poses = [O("DoorPose%d" % (i + 1), rot=(0, t, 0)) for i, t in enumerate(OPEN_TURN)]
hinge_parts = room.hinges("Hinge", HINGE[0], HINGE[2] - LEAF[2] / 2, (0.3, 1.75), LEAF[2])
door_rig = apparatus.group("DoorRig", (0, 0, 0), [door] + poses + hinge_parts)

# The sign on the floor in front of the wall: pressed, the student walks up to the door.
SIGN = (1.5, 0, -3.2)
sign = O("DoorSign", [{"type": "BoxCollider", "size": [0.95, 1.45, 0.1], "center": [0, 0.72, 0]}], [
    apparatus.rod("SignPost", (0, 0, 0.02), (0, 1.0, 0.02), 0.025, apparatus.METAL),
    apparatus.block("SignFoot", (0, 0.02, 0.02), (0.4, 0.04, 0.3), apparatus.DARK),
    apparatus.block("SignBoard", (0, 1.2, 0), (0.9, 0.5, 0.03), [0.2, 0.45, 0.75, 1]),
    apparatus.block("SignDoor", (-0.3, 1.2, -0.02), (0.14, 0.34, 0.01), room.DOOR_WOOD),
    labels.text3d("SignText", "Walk up\nto the door", (0.08, 1.2, -0.025), 0.018, [1, 1, 1, 1], font=48)],
    pos=SIGN)
close_pose = O("CloseViewPose", pos=(0.1, 1.15, -2.55), rot=(4, 0, 0))

# --- the screen ------------------------------------------------------------------------------------
T, B, TL, TR, BR = ui.T, ui.B, ui.TL, ui.TR, ui.BR
lab = O("DoorLab")
frame_call = lambda m: own.call(lab, "DoorHandlePosition", m)  # noqa: E731

# Narrow enough to leave the tour's banner, at the top right, beside it.
title = ui.notice("TitleBar", TITLE, ((0, -14), (760, 56), T, T), (10, 6), 30)
captions = ["Place 1: 100 cm from the hinge", "Place 2: 66.66 cm", "Place 3: 33.33 cm", "Place 4: at the hinge"]
place_b = [ui.button_at("PositionButton%d" % (i + 1), c, ((0, 0), (440, 52), T, T), size=22)
           for i, c in enumerate(captions)]
set_message = ui.notice("HandleSetMessage", "Choose where the handle sits on the door",
                        ((0, -50), (480, 60), B, B), (12, 8), 22, ui.YELLOW, active=False)
# The chosen place's button goes; the others close up under the title. After a slide of the handle
# no place is chosen and all four stand in the panel at once, so four must fit it.
place_list = ui.group("PlaceButtons", place_b, ((0, -60), (440, 240), T, T), comps=[
    {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": "UpperCenter"}])
place_panel = ui.panel("PositionPanel", [
    ui.text_at("PositionTitle", "Handle position", ((0, -10), (460, 36), T, T)), place_list,
    set_message], where=((30, -200), (500, 320), TL, TL))
force_t = ui.text_at("ForceApplied", "Force Applied: 0 N", ((0, -14), (530, 40), T, T), 26)
torque_t = ui.text_at("TorqueGenerated", "Torque Generated: 0 Nm", ((0, -62), (530, 40), T, T), 26)
rule_t = ui.text_at("TorqueRule", "Torque = force x distance from the hinge",
                    ((0, -112), (530, 34), T, T), 22)
readouts = ui.panel("ReadoutPanel", [force_t, torque_t, rule_t],
                    where=((-30, 110), (560, 170), BR, BR))
close_b = ui.button_at("CloseButton", "Close the door", ((-30, 300), (300, 64), BR, BR),
                       color=[0.65, 0.28, 0.02, 1])
how = ui.notice("HowToOpen", "Click the handle, or swipe it upwards, to open the door", ((0, 30), (760, 56), B, B),
                (12, 8), 22)
controls = ui.group("DoorControls", [place_panel, readouts, close_b, how], active=False)
reset_b = ui.button_at("ResetButton", "Reset", ((-30, -110), (260, 56), TR, TR), color=ui.RESET_RED)
# The app's own Back stands for the lab's back button.
back_b = ui.rect(O("LabBackSpot", [], ui=True), (0, 0), (1, 1), TL, TL)

g = own.on(lab, "InstructionDataScriptsDoor")
# Between the place panel's column and the readouts, at the readouts' height: clear of both.
HINT_AT = ((0, 110), (700, 64), B, B)
HINTS = [("doorCloseViewI", "WalkUpHint", "Click the sign to walk up to the door"),
         ("doorOpenStartingI", "OpenHint", "Click the handle, or swipe it upwards, to open the door"),
         ("doorCloseI", "CloseHint", "Read the torque, then press Close the door"),
         ("doorHandelSetPosI", "ThirdPlaceHint", "Move the handle to place 3"),
         ("instructionDoneMessgI", "TourDone", "Well done! The nearer the hinge, the less the door turns.")]
guide = tour.FirstVisit(
    g, "Objective: see how the distance from the hinge changes the turning effect of the same force",
    "ObjectiveNextClick", HINTS, HINT_AT,
    buttons=(("doorCloseViewI", "WalkUpForMe", "Walk up", "DoorCloseInstruction"),),
    start="InstructionClick", stop="ExitInstructionMode")

canvas = screens.canvas("Canvas", [title, controls, reset_b, back_b] + guide.pieces(), sorting=1)
ui.lay(canvas, dict(tour.FirstVisit.CORNER, **guide.rects))

# --- the components --------------------------------------------------------------------------------
post = tour.look()[0]
cam = camera.main(pos=(0, 1.5, -6.5), rot=(6, 0, 0), fov=60, comps=[own.comp("MouseCursor")])
place_panel["components"].append(own.comp("MouseHoverHandelPosSet", handelSetPositionM=R(set_message)))
sign["components"].append(own.comp("SpriteClick", container=R(controls), handleCollider=R(handle),
                                   closeViewLabels=[R(n) for n in numbers + [distance]]))
distance_text = R(distance, "TextMesh")
lab["components"] = [
    own.comp("UIManagerDoor", backButton=R(back_b), resetButton=R(reset_b)),
    own.comp("DoorHandlePosition", forceAppliedText=R(force_t, "Text"), torqueGeneratedText=R(torque_t, "Text"),
             doorHandleDistanceText=distance_text, handelSetM=R(set_message), closeDoorButton=R(close_b),
             doorCanvas=R(place_panel), forceAppliedOnHandle=2, handleDistances=[100, 66.66, 33.33, 0],
             doorObject=R(door), handleObject=R(handle), handelPos=[R(p) for p in places],
             handelPosButtons=[R(b) for b in place_b], doorRotationPos=[R(p) for p in poses]),
    own.comp("Swipe"),
    own.comp("DoorHandle", swipeControls=R(lab, "Door.Swipe"), door=R(door), forceText=R(force_t, "Text"),
             torqueText=R(torque_t, "Text"), distanceText=distance_text, mainCameraPosition=R(close_pose),
             closeDoorButton=R(close_b, "Button"), force=2, pushSeconds=0.4),
    own.comp("Door", door=R(door), swipeControls=R(lab, "Door.Swipe"), forceText=R(force_t, "Text"),
             distanceText=distance_text, torqueText=R(torque_t, "Text")),
    own.comp("InstructionDataScriptsDoor",
             **guide.fields(leave="exitInstructionMode", banner="instructionModeImage",
                            postProcessing=R(post, "PostProcessVolume"), instructionMode=tour.FirstVisit.LOOK,
                            handleCol=R(handle, "BoxCollider"))),
]
press(frame_call,
      *zip(place_b, ["FirstHandelPos", "SecoundHandelPos", "ThirdHandelPos", "FourthHandelPos"]),
      (close_b, "CloseDoor"))
bind(reset_b, own.call(lab, "UIManagerDoor", "ResetScene"))

help_canvas = guidance.windows(PLAN, hint_rect=((-30, -190), (460, 110), TR, TR), tabs=[guidance.tab(TITLE, STEPS)])

scene = {"objects": [cam, camera.sun(pos=(0, 4, -3), rot=(40, -25, 0)), wall, door_rig, sign, close_pose, lab, post,
                     canvas, help_canvas, screens.event_system()]}
write_json(out_path(__file__, "Door.json"), scene)
