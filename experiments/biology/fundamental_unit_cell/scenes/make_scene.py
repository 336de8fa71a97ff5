#!/usr/bin/env python3
"""Writes FundamentalUnitCell.json, the 3D cell viewer: an animal cell in its see-through membrane,
its parts labelled around it, that the student turns by a drag and zooms by the wheel, a pinch, the
zoom slider and its + and - buttons; a column of its parts, each brought out of the cell to the
front for a close look and put back; Reset puts the view back as it opened. Laid out against
1920 x 1080. This file holds only the viewer's data. The content build runs it.
"""
import math

from scenes import apparatus, camera, geometry, labels, meshes, out_path, screens, ui, write_json
from scenes.core import O, R, bind, call, find, set_active
from scenes.organelles import RIBOSOME, er, golgi, mitochondrion

NS = "FundamentalUnitCell."
CAM = NS + "CameraMouseControll"
TITLE = "The animal cell: the fundamental unit of life"
HINT = "Drag to turn the cell. Scroll, pinch or press + and - to zoom."

# The camera's rest pose (where it opens: its reset returns there, the zoom with it) and the cell on its
# line of sight, DIST ahead.
REST = (1140.893, 588.0887, 133.6229)
REST_TURN = (33.056, -12.529, 0)  # the rest rotation's pitch and yaw
DIST = 7.0
Y_SPEED = 120  # the camera's up-and-down gain, as the camera has it
p, yw = math.radians(REST_TURN[0]), math.radians(REST_TURN[1])
AHEAD = (math.cos(p) * math.sin(yw), -math.sin(p), math.cos(p) * math.cos(yw))
CENTRE = tuple(r + DIST * a for r, a in zip(REST, AHEAD))

# Colours of the textbook's cell.
MEMBRANE = [0.98, 0.72, 0.7, 0.3]
NUCLEUS = [0.5, 0.35, 0.78, 0.65]
NUCLEOLUS = [0.3, 0.12, 0.45, 1]
LYSOSOME = [0.85, 0.25, 0.35, 1]
VACUOLE = [0.55, 0.8, 1, 0.75]
LABEL = [0.97, 0.97, 0.92, 1]
LINE = [0.85, 0.85, 0.8, 1]
CARD = [0.1, 0.12, 0.2, 1]
prop = apparatus.prop
# A round see-through body where a sphere primitive stood: a fine mesh that draws evenly through
# its own far side, for the nucleus and the vacuoles.
BALL = meshes.asset(geometry.implicit(geometry.ellipsoid_field((0, 0, 0), (0.5, 0.5, 0.5))), "ball", "sphere")


# --- the cell ------------------------------------------------------------------------------------
# In the cell's own space x runs right and y up on the screen at the rest pose, z away from the camera.
membrane = prop("CellMembrane", meshes.asset(meshes.cell(1.6, 0.8, 0.03, seed=3), "cell"), (0, 0, 0), (1, 1, 1),
                MEMBRANE)
nucleus = apparatus.group("Nucleus", (-0.25, 0.1, 0.1), [
    prop("NuclearEnvelope", BALL, (0, 0, 0), (0.9, 0.9, 0.9), NUCLEUS),
    prop("Nucleolus", "sphere", (0.08, 0.05, -0.05), (0.3, 0.3, 0.3), NUCLEOLUS)])
mitos = [mitochondrion("Mitochondrion%d" % (k + 1), pos, rot) for k, (pos, rot) in enumerate([
    ((0.75, 0.45, -0.2), (0, 0, 60)), ((0.9, -0.35, 0.1), (20, 0, -40)), ((-0.95, -0.45, -0.1), (0, 30, 100)),
    ((0.2, -0.7, -0.3), (60, 0, 10))])]
rough_er = er("EndoplasmicReticulum", (-0.25, 0.1, 0.1), 0.6)
golgi_body = golgi("GolgiBody", (0.45, 0.05, -0.35))
free_ribosomes = apparatus.group("Ribosomes", (0, 0, 0), [
    prop("Ribosome%d" % (k + 1), "sphere", pos, (0.07, 0.07, 0.07), RIBOSOME) for k, pos in enumerate([
        (0.5, 0.7, -0.1), (0.6, 0.65, 0.2), (-0.4, -0.75, 0.2), (0.05, 0.8, 0.1), (1.1, 0.1, -0.2),
        (-0.7, 0.65, -0.3)])])
lysosomes = apparatus.group("Lysosomes", (0, 0, 0), [
    prop("Lysosome%d" % (k + 1), "sphere", pos, (0.2, 0.2, 0.2), LYSOSOME)
    for k, pos in enumerate([(0.45, -0.5, -0.4), (-0.75, -0.55, 0.35), (1.05, 0.35, 0.2)])])
vacuoles = apparatus.group("Vacuoles", (0, 0, 0), [
    prop("Vacuole%d" % (k + 1), BALL, pos, (0.32, 0.32, 0.32), VACUOLE)
    for k, pos in enumerate([(-0.45, -0.72, -0.4), (0.1, 0.6, -0.45)])])

# Labels round the cell, each with a line to its part: (name, words, label's place, the part's point).
LABELS = [
    ("CellMembraneLabel", "Cell membrane", (-2.2, 1.25, 0), (-1.1, 0.75, -0.2)),
    ("NucleusLabel", "Nucleus", (-2.2, 0.55, 0), (-0.7, 0.3, -0.2)),
    ("NucleolusLabel", "Nucleolus", (-2.2, -0.05, 0), (-0.17, 0.15, -0.05)),
    ("EndoplasmicReticulumLabel", "Endoplasmic reticulum", (-2.2, -0.65, 0), (-0.85, -0.1, 0.1)),
    ("VacuoleLabel", "Vacuole", (-2.2, -1.25, 0), (-0.58, -0.8, -0.4)),
    ("MitochondrionLabel", "Mitochondrion", (2.2, 1.25, 0), (0.75, 0.45, -0.2)),
    ("RibosomesLabel", "Ribosomes", (2.2, 0.55, 0), (0.6, 0.65, 0.2)),
    ("GolgiBodyLabel", "Golgi body", (2.2, -0.05, 0), (0.45, -0.1, -0.35)),
    ("LysosomeLabel", "Lysosome", (2.2, -0.65, 0), (0.45, -0.5, -0.4)),
    ("CytoplasmLabel", "Cytoplasm", (2.2, -1.25, 0), (0.6, -0.9, 0.0)),
]
label_objects, label_lines = [], []
for name, words, at, to in LABELS:
    left = at[0] < 0
    label_objects.append(labels.text3d(name, words, at, 0.05, LABEL, font=48,
                                       anchor="MiddleRight" if left else "MiddleLeft"))
    start = (at[0] + (0.08 if left else -0.08), at[1], at[2])
    label_lines.append(apparatus.rod(name + "Line", start, to, 0.008, LINE))
cell = apparatus.group("AnimalCell", CENTRE, [membrane, nucleus, rough_er, golgi_body, free_ribosomes, lysosomes,
                                              vacuoles] + mitos + label_objects + label_lines, rot=REST_TURN)

# --- the close-ups: each part brought out of the cell to the front, its name and work under it ---
# (name, button's caption, the part in the cell it leaves from, what it is, its words)
front = O("CloseUpPoint", pos=(0, 0.15, 3.2))  # a child of the camera: the close-up stays in front of it
CLOSE_UPS = [
    ("Nucleus", "Nucleus", "AnimalCell/Nucleus",
     [prop("CloseNucleusEnvelope", BALL, (0, 0, 0), (0.8, 0.8, 0.8), NUCLEUS),
      prop("CloseNucleolus", "sphere", (0.08, 0.05, -0.05), (0.28, 0.28, 0.28), NUCLEOLUS)],
     "Nucleus\nholds the chromosomes\nand controls the cell"),
    ("Mitochondrion", "Mitochondrion", "AnimalCell/Mitochondrion1",
     [mitochondrion("CloseMitochondrion", (0, 0, 0), (0, 0, 90), 2.4, [0.95, 0.5, 0.2, 0.55])],
     "Mitochondrion\nreleases energy from food"),
    ("EndoplasmicReticulum", "Endoplasmic reticulum", "AnimalCell/EndoplasmicReticulum",
     [apparatus.group("CloseER", (0, 0, 0), [er("CloseERFolds", (0.4, 0.05, 0), 0.38)])],
     "Endoplasmic reticulum\ncarries materials; the ribosomes\non it make proteins"),
    ("GolgiBody", "Golgi body", "AnimalCell/GolgiBody",
     [golgi("CloseGolgi", (0, 0.1, 0), 1.4)],
     "Golgi body\npacks and sends out\nwhat the cell makes"),
    ("Lysosome", "Lysosome", "AnimalCell/Lysosomes/Lysosome1",
     [prop("CloseLysosome", "sphere", (0, 0, 0), (0.55, 0.55, 0.55), LYSOSOME)],
     "Lysosome\ndigests worn-out parts and germs"),
    ("Vacuole", "Vacuole", "AnimalCell/Vacuoles/Vacuole1",
     [prop("CloseVacuole", BALL, (0, 0.1, 0), (0.6, 0.6, 0.6), [0.3, 0.55, 0.9, 0.75])],
     "Vacuole\nstores water, food and waste"),
]


close_ups, captions, cards = [], [], []
for name, _, source, shapes, words in CLOSE_UPS:
    # On a dark card, so that it reads over the cell behind it; low enough that the card stays under
    # the cell's lowest labels and their lines, which it would otherwise hide.
    size, lines = 0.03, words.split("\n")
    width, height = max(map(len, lines)) * 2.15 * size + 6 * size, len(lines) * 6.5 * size + 4 * size
    card = prop(name + "CloseUpCard", "cube", (0, 2 * size - height / 2, 0.01), (width, height, 0.005), CARD)
    caption = labels.text3d(name + "CloseUpCaption", words, (0, -0.95, 0), size, LABEL, font=48,
                            anchor="UpperCenter", kids=[card])
    captions.append(caption)
    cards.append(card)
    o = apparatus.group(name + "CloseUp", CENTRE, shapes + [caption], rot=REST_TURN, active=False)
    o["components"].append({"type": NS + "CenterMove", "targetEnd": R(front, "Transform"), "speed": 8,
                            "targetStart": R(find([cell], source), "Transform")})
    close_ups.append(o)
# The captions lie square to the view, upright in it: turned towards the camera instead, a card below
# the middle of the view would skew and roll as the student looks from above.
close_up_holder = O("CloseUps", [{"type": NS + "LabelsLookAtCamera", "alongView": True,
                                  "allLbls": [R(o, "Transform") for o in captions]}], close_ups)

cam = camera.main(pos=REST, rot=REST_TURN, background=[0.07, 0.09, 0.15, 1])
cam["children"] = [front]
close_up_holder["components"][0]["target"] = R(cam, "Transform")

# --- the screen ------------------------------------------------------------------------------------
# The title on a navy band of its own: the cell zoomed in fills the top of the view, and its
# membrane's light rim behind the words took their contrast away.
title_band = ui.panel("TitleBand", [ui.text_at("Title", TITLE, ((0, 0), (940, 60)), size=40, color=ui.WHITE)],
                      ui.NAVY, where=((0, -26), (960, 68), ui.T, ui.T))
title_band["components"][0]["raycastTarget"] = False
hint = ui.text_at("Hint", HINT, ((0, 36), (1000, 44), ui.B, ui.B), size=26, color=ui.WHITE)
ZOOM_START = 60
slider = ui.rect(ui.slider("ZoomSlider", 20, 80, ZOOM_START, calls=[call(cam, CAM, "SliderZoom")]),
                 (-110, 73), (240, 30), ui.BR, ui.BR)
slider["components"].append({"type": NS + "ZoomInOut"})
# Zoomed in towards the right, where the + button stands: left to right, a drag towards + zoomed out.
slider["components"][0]["direction"] = "RightToLeft"
zoom_in, zoom_out = (ui.button_at("Zoom%sButton" % way, said, ((x, 60), (56, 56), ui.BR, ui.BR), size=34,
                                  calls=[call(slider, NS + "ZoomInOut", "zoom" + way)])
                     for way, said, x in (("In", "+", -40), ("Out", "-", -364)))
zoom_caption = ui.text_at("ZoomLabel", "Zoom", ((-110, 120), (240, 36), ui.BR, ui.BR), color=ui.WHITE)
reset_button = ui.button_at("ResetButton", "Reset view", ((-40, 180), (280, 60), ui.BR, ui.BR), color=ui.RESET_RED)

heading = ui.text_at("PartsHeading", "Look closer at a part", ((-40, 300), (280, 44), ui.RIGHT, ui.RIGHT), size=26,
                     color=ui.WHITE)
part_buttons = [ui.button_at(name + "Button", words, ((-40, 230 - 70 * k), (280, 60), ui.RIGHT, ui.RIGHT))
                for k, (name, words, *_) in enumerate(CLOSE_UPS)]
put_back = ui.button_at("PutBackButton", "Put it back", ((-40, 230 - 70 * len(CLOSE_UPS) - 10), (280, 60), ui.RIGHT,
                                                         ui.RIGHT), color=ui.NAVY)
# The column the parts' buttons and the zoom stand in, from the heading down: the labels keep out of
# it whole, not only off each button (a label in the gap between two buttons reads as one of them).
column = ui.rect(O("ButtonColumn", ui=True), (0, 0), (400, 862), ui.BR, ui.BR)
screen = ui.canvas("Canvas", [title_band, hint, zoom_caption, zoom_out, slider, zoom_in, reset_button, heading] +
                   part_buttons + [put_back, column])

viewer = O("Viewer", [{"type": NS + "Reset", "parent": R(close_up_holder)}])
# A part comes out at the zoom the viewer opens at, the one its close-up is made for: zoomed in, the
# close-up in front of the camera grew with the view and its card ran off the foot of the window.
for b, c in zip(part_buttons, close_ups):
    bind(b, call(viewer, NS + "Reset", "SetChildFalse"), call(c, NS + "CenterMove", "OnExit"), set_active(c, True),
         call(slider, "Slider", "set_value", ZOOM_START))
bind(put_back, call(viewer, NS + "Reset", "SetChildFalse"))
bind(reset_button, call(cam, CAM, "CameraRestPos"), call(viewer, NS + "Reset", "SetChildFalse"))

cam["components"] += [
    # The sideways gain grows with the distance: at the rest distance it turns the cell as far a pixel
    # as the drag up and down does (at the up-and-down gain a drag of a few centimetres spun it round).
    {"type": CAM, "target": R(cell, "Transform"), "distance": DIST, "distanceMin": 2, "distanceMax": 15,
     "xSpeed": round(Y_SPEED / DIST, 3), "zoomslid": R(slider, "Slider"), "restoresZoom": True},
    {"type": NS + "MouseCursor"},
    {"type": NS + "LabelsLookAtCamera", "target": R(cam, "Transform"),
     "allLbls": [R(o, "Transform") for o in label_objects]},
    # Zoomed in, there is no room beside the cell for the labels: each gives way (with its line)
    # while its words would run off the window or under the screen's words and controls, or, the
    # cell turned, under the card of the part that is out.
    {"type": NS + "LabelsGiveWay", "labels": [R(o) for o in label_objects], "lines": [R(o) for o in label_lines],
     "keepClearOf": [R(o, "RectTransform") for o in screen["children"]],
     "keepClearOfCards": [R(o, "Transform") for o in cards]}]

scene = {"objects": [cam, camera.sun(pos=CENTRE, rot=(40, -30, 0)), cell, close_up_holder, viewer, screen,
                     screens.event_system()]}
write_json(out_path(__file__, "FundamentalUnitCell.json"), scene)
