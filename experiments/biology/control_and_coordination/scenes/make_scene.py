#!/usr/bin/env python3
"""Writes ControlAndCoordination.json: the control and coordination lab with its tab bar (animal and
plant rows), the brain models and the brain-parts quiz, the hand and neuron views, the reflex arc
with its stimuli and videos, the plant videos, and the one back button that steps back a level.
For the window: the laboratory room, each model made of primitive meshes (clickable parts with
colliders fitted round them), and a screen laid out against 1920 x 1080.
"""
import functools
import math

from scenes import apparatus, camera as views, drawn_picture, film, labels, orbiting, out_path, tour
from scenes import ui, write_json
from scenes.animators import Anim, St, Toggle, When
from scenes.core import O, R, bind, refs, set_active, walk
from scenes.curves import colour, move, show, turn
from scenes.namespace import Namespace
from scenes.props import hidden
from scenes.brain import (BRAIN, CEREBELLUM_AT, CEREBELLUM_HALF, CORD, FOLD, HEMI, HEMI_Z, MEDULLA, STEM,
                          TEMPORAL_AT, TEMPORAL_HALF, brain_stem, cerebellum, hemisphere, on_ellipsoid)

NS = "ControlAndCoordination."
ns = Namespace(NS)
prop, group = apparatus.prop, apparatus.group
SKIN = [0.87, 0.68, 0.53, 1]
GREEN = [0.12, 0.45, 0.18, 1]


def Click(o, kind, size=(1, 1, 1), center=(0, 0, 0), **fields):
    """A part the student clicks: its class (`fields` its own) and a box collider round it (in its own
    space)."""
    o["components"].insert(0, ns.comp(kind, **fields))
    o["components"].append({"type": "BoxCollider", "size": list(size), "center": list(center)})
    return o


LOCKED = [0.6, 0.6, 0.6, 1]  # a locked button darkens, its caption still readable
Btn = functools.partial(ui.button_at, locked=LOCKED)
Label, Panel, Whole, SetActive = ui.text_at, ui.panel, ui.whole, set_active


# --- camera, room ----------------------------------------------------------------------------

camera = views.main((0, 1.6, -2.2), (12, 0, 0), background=None, clear="Skybox")
target = O("CameraTarget", pos=(0, 1.1, 0.3))
pose = views.poses({"Front": ((0, 1.6, -2.2), (12, 0, 0)), "Left": ((-2.0, 1.6, -1.2), (12, 55, 0)),
                    "Right": ((2.0, 1.6, -1.2), (12, -55, 0)), "Top": ((0, 3.6, -0.6), (70, 0, 0))})
cam_rest = O("CameraRestPos", pos=(0, 1.6, -2.2), rot=(12, 0, 0))
poses = O("CameraPoses", [], list(pose.values()) + [cam_rest])
# The side walls close the room round the side views, which looked past the back wall's end onto
# the empty sky; they stand clear of the cameras (at x = -2 and 2) and of the table. The ceiling and
# the front wall close it for the zoom, which reaches 120 degrees: so far out the views saw the sky
# over the walls and, from the side views, the world past the side walls' front ends.
room = apparatus.lab_room("SimulationLab", 0.3, (3.6, 1.4), (3.3, 1.1), side_x=2.8, side_depth=6.0, closed=True)

# --- brain -----------------------------------------------------------------------------------

# The brain (the scene library's, in its own frame: x toward the back, y up, z toward the subject's
# right) is turned so that the student sees its left side (the front to the left) from a little above.
BRAIN_AT, BRAIN_TURN, BRAIN_SCALE = (0, 1.45, 0.3), (-16, 14, 0), 1.25


def in_brain(name, kids, at=BRAIN_AT, scale=BRAIN_SCALE, comps=(), turn=BRAIN_TURN):
    return group(name, at, kids, turn, comps=comps, scale=[scale] * 3)


def world(p):
    """Where a point of the brain's frame is in the lab."""
    q = apparatus.turned(tuple(x * BRAIN_SCALE for x in p), BRAIN_TURN)
    return tuple(BRAIN_AT[i] + q[i] for i in range(3))


# The body with its brain in place; a click on the brain opens the structure of the brain.
# A bust facing the student: shoulders and arms, the head see-through with its face, so that the
# brain is seen inside it from the front.
SHIRT = [0.3, 0.45, 0.7, 1]
SIDES = ((-1, "Left"), (1, "Right"))
body = group("Body", (0, 0, 0.6), [
    prop("BodyTorso", "capsule", (0, 1.15, 0), (0.42, 0.35, 0.25), SHIRT),
    prop("BodyShoulders", "capsule", (0, 1.36, 0), (0.16, 0.34, 0.16), SHIRT, (0, 0, 90)),
    *[prop("BodyArm" + w, "capsule", (s * 0.33, 1.12, 0), (0.12, 0.24, 0.12), SHIRT, (0, 0, s * 6)) for s, w in SIDES],
    prop("BodyHead", "sphere", (0, 1.68, 0), (0.32, 0.36, 0.32), [0.95, 0.82, 0.72, 0.45]),
    *[prop("BodyEye" + w, "sphere", (s * 0.06, 1.66, -0.15), (0.035, 0.025, 0.02), [0.15, 0.12, 0.1, 1])
      for s, w in SIDES],
    prop("BodyNose", "sphere", (0, 1.62, -0.16), (0.03, 0.05, 0.03), [0.9, 0.7, 0.6, 1]),
    *[prop("BodyEar" + w, "sphere", (s * 0.16, 1.67, 0), (0.03, 0.07, 0.05), SKIN) for s, w in SIDES],
    prop("BodyNeck", "cylinder", (0, 1.47, 0), (0.1, 0.06, 0.1), SKIN)])
# Its spinal cord reaches down into the body.
brain_in_body = in_brain("BrainInBody", [hemisphere("BrainInBodyLeft", -1, folds=False),
                                         hemisphere("BrainInBodyRight", 1, folds=False),
                                         cerebellum("BrainInBodyCerebellum"), *brain_stem("BrainInBody")[:2],
                                         apparatus.rod("BrainInBodySpinalCord", CORD[0], (0.17, -1.3, 0), 0.045, STEM)],
                         at=(0, 1.77, 0.01), scale=0.17, turn=(0, -90, 0),
                         comps=[ns.comp("BrainTransition"),
                                {"type": "BoxCollider", "size": [1.2, 1.0, 1.0], "center": [0, -0.1, 0]}])
# What to do here, above the head (it goes with the body).
body_hint = labels.text3d("BrainInBodyHint", "Click the brain to see its parts", (0, 2.0, 0.55), 0.018, ui.INK)
brain_with_body = O("BrainWithBody", [], [body, group("BrainHolder", (0, 0, 0.6), [brain_in_body]), body_hint],
                    active=False)


def Half(name, side):
    """A hemisphere of the model that fades (each of its pieces, the folds' lines to their own colour)
    while its bool is set."""
    p = hemisphere(name, side)
    word = "Left" if side < 0 else "Right"
    curves, back = [], []
    for o, path in walk(p):
        if any(c["type"] == "MeshRenderer" for c in o["components"]):
            path = path.split("/", 1)[1] if "/" in path else ""  # from the part (the part itself at "")
            col = FOLD if "Sulcus" in o["name"] else BRAIN
            curves.append(colour(path, (0, tuple(col)), (0.6, tuple(col[:3] + [0.15]))))
            back.append(colour(path, (0, tuple(col))))
    p["components"].append(Toggle(name, "BrainAlpha" + word, "Faded", on_len=0.6, curves=curves, back=back))
    # The box stops above the cerebellum, so that a click there reaches it.
    return Click(p, "BrainAnimation" + word, (0.96, 0.7, 0.96), (0, 0.15, 0), anim=R(p, "Animator"))


left_half, right_half = Half("LeftHemisphere", -1), Half("RightHemisphere", 1)
# The cerebellum's box reaches a little behind it, where the camera sees it from above, and no lower
# than its own bottom: below, it stood before the spinal cord and took the cord's clicks.
CEREBELLUM_BOX = dict(size=(1, 0.8, 1), center=(0.08, -0.1, 0))
# The cerebellum and the medulla glow under the pointer; a click fades one away, the next brings it back.
cerebellum_part = ns.add(Click(cerebellum("Cerebellum"), "BrainColorToggle", FadeTime=1, **CEREBELLUM_BOX),
                         "Emission_On_Hover")
pons, medulla, cord = brain_stem("")
medulla["name"] = "MedullaOblongata"
medulla = ns.add(Click(medulla, "BrainColorToggle", FadeTime=1), "Emission_On_Hover")
pons["name"], cord["name"] = "Pons", "SpinalCord"


def Still(o):
    """A rod that takes a click and does nothing with it, so that the click is not taken by a part
    behind it."""
    o["components"].append({"type": "BoxCollider", "size": [1, 2, 1], "center": [0, 0, 0]})
    return o


Still(cord)
brain_model = in_brain("BrainModel", [left_half, right_half, cerebellum_part, pons, medulla, cord])


def Pointer(name, words, at, to, right):
    """A label beside the brain with a line from its end to the part it names (`to`, a list)."""
    lines = [apparatus.rod("%sLine%d" % (name, k + 1), (0, 0, 0), tuple(p[i] - at[i] for i in range(3)), 0.004,
                           ui.INK) for k, p in enumerate(to)]
    text = labels.text3d(name + "Text", words, (0.03 if right else -0.03, 0, 0), 0.02, ui.INK,
                         anchor="MiddleLeft" if right else "MiddleRight")
    return O(name, [], [text] + lines, pos=at)


def plus(a, b):
    return tuple(a[i] + b[i] for i in range(3))


def before_brain(x, y):
    """A place for a label in the plane before the brain square to the front view's line of sight
    (the camera looks 12 degrees down), so that every label reads the same size."""
    return (x, y, -0.1 + (y - 1.3) * math.tan(math.radians(12)))


left_top = world(plus(on_ellipsoid(HEMI, -0.35, 60, -1), (0, 0, -HEMI_Z)))
right_top = world(plus(on_ellipsoid(HEMI, -0.2, 10, 1), (0, 0, HEMI_Z)))
cb = world(plus(CEREBELLUM_AT, on_ellipsoid(CEREBELLUM_HALF, 0.55, 80, -1, 1.0)))
med = world(plus(tuple((MEDULLA[0][i] + MEDULLA[1][i]) / 2 for i in range(3)), (0, 0, -0.06)))
crd = world(plus(tuple(CORD[0][i] * 0.4 + CORD[1][i] * 0.6 for i in range(3)), (0, 0, -0.04)))
brain_labels = O("BrainLabels", [], [
    Pointer("CerebrumLabel", "Cerebrum", before_brain(-0.85, 1.95), [left_top, right_top], False),
    Pointer("CerebellumLabel", "Cerebellum", before_brain(0.85, cb[1] - 0.08), [cb], True),
    Pointer("MedullaLabel", "Medulla oblongata", before_brain(-0.6, med[1] - 0.05), [med], False),
    Pointer("SpinalCordLabel", "Spinal cord", before_brain(0.6, crd[1] + 0.02), [crd], True)], active=False)
structure = O("StructureOfBrain", [], [brain_model, brain_labels], active=False)
# The lobes coloured on a cerebrum a little larger than the model, which it covers.
LOBES = [("Parietal", (0, 0, 0), (1.04, 1.04, 1.04), [0.35, 0.6, 0.9, 1]),
         ("Frontal", (-0.25, -0.01, 0), (0.34 / 0.55 * 1.06, 1.03, 1.03), [0.95, 0.45, 0.35, 1]),
         ("Occipital", (0.4, -0.03, 0), (0.19 / 0.55 * 1.05, 0.8, 0.95), [0.95, 0.8, 0.3, 1])]
lobes = []
for side, word in ((-1, "Left"), (1, "Right")):
    for n, at, grow, c in LOBES:
        half = tuple(HEMI[i] * grow[i] for i in range(3))
        lobes.append(prop(word + n + "Lobe", "sphere", (at[0], at[1], side * HEMI_Z + at[2]), [2 * h for h in half], c))
    t_at = (TEMPORAL_AT[0], TEMPORAL_AT[1], side * (HEMI_Z + TEMPORAL_AT[2]))
    t_size = [2 * (h * 1.06) for h in TEMPORAL_HALF]
    lobes.append(prop(word + "TemporalLobe", "sphere", t_at, t_size, [0.45, 0.8, 0.4, 1]))
coloured = O("ColourfulBrain", [], [in_brain("ColourfulCerebrum", lobes)], active=False)
coloured_label = hidden(Label("ColourfulBrainLabel", "Frontal (red), parietal (blue), temporal (green) and occipital "
                                                     "(yellow) lobes", ((0, 130), (900, 40), ui.B, ui.B), size=22))
brain_set = O("BiolabSetup", [], [], active=False)
# The quiz's brain: the same model, its cerebrum, cerebellum and medulla each one answer.
quiz_cerebrum = group("QuizCerebrum", (0, 0, 0), [hemisphere("QuizLeftHemisphere", -1),
                                                  hemisphere("QuizRightHemisphere", 1)])
quiz_pons, quiz_medulla, _ = brain_stem("Quiz")
quiz_medulla["name"] = "QuizMedulla"
quiz_brain_parts = [Click(quiz_cerebrum, "AnswerSelectionControl", (1.1, 0.47, 0.92), (0, 0.145, 0),
                          objAnswerType="Cerebrum"),
                    # Narrower than the model's: the camera sees this one from level with it, and a
                    # box as wide as the cerebellum stood before the cord's stub.
                    Click(cerebellum("QuizCerebellum"), "AnswerSelectionControl", (1, 0.8, 0.6), (0.08, -0.1, 0),
                          objAnswerType="Cerebellum"),
                    Click(quiz_medulla, "AnswerSelectionControl", objAnswerType="Medulla_Oblongata")]
# It stands on the bench (the lab is shown round the quiz), the cord's stub on the table top.
quiz_cord = Still(apparatus.rod("QuizSpinalCord", CORD[0], (0.15, -0.8, 0), 0.045, STEM))
brain_for_activity = O("BrainForActivity", [], [in_brain("QuizBrain", quiz_brain_parts + [quiz_pons, quiz_cord],
                                                         at=(0, 1.6, 0.3), scale=1.0)], active=False)
brain_parent = O("BrainParent", [], [brain_with_body, structure, coloured, brain_set, brain_for_activity],
                 active=False)

# The brain's screens: its first screen (two ways in), the sub-heading, the labels and colour buttons.
sub_heading = hidden(Label("SubHeading", "Brain", ((0, -100), (700, 50), ui.T, ui.T), size=30))
to_model = Btn("BrainModelButton", "Parts of the Brain", ((0, 40), (360, 60), ui.C, ui.C))
to_quiz = Btn("BrainQuizButton", "Brain Quiz", ((0, -40), (360, 60), ui.C, ui.C), color=GREEN)
first_screen = Panel("BrainFirstScreen", [Label("BrainFirstText", "The brain", ((0, -20), (400, 40), ui.T, ui.T),
                                                size=30), to_model, to_quiz], where=((0, 0), (520, 300), ui.C, ui.C))
toggle_labels = Btn("ToggleLabelsButton", "Labels", ((-30, 40), (180, 56), ui.BR, ui.BR), active=False)
colour_btn = Btn("ColourfulBrainButton", "Coloured lobes", ((-230, 40), (240, 56), ui.BR, ui.BR), active=False)
cross_brain = Btn("CrossBrain", "Close", ((-490, 40), (160, 56), ui.BR, ui.BR), active=False)

# The quiz: the question's picture and video, a hint, a row of six marks, the results.
q_image = Panel("QuestionImage", color=ui.WHITE, where=((30, 200), (420, 120), ui.L, ui.L))
# Each question's words come and go with its video (the quiz shows one question's video at a time),
# on the question's picture above it.
QUESTIONS = ["Which part of the brain keeps the body's balance and posture? Click it.",
             "Which part of the brain thinks, remembers and feels? Click it.",
             "Which part of the brain controls breathing and the heartbeat? Click it.",
             "Which part of the brain moves the muscles we move at will? Click it.",
             "Which part of the brain makes our movements smooth, like walking in a straight line? Click it.",
             "Which part of the brain controls swallowing, coughing and vomiting? Click it."]
hint = ui.notice("HintImage", "The cerebrum is the large folded top, the cerebellum lies at the back below it, the "
                              "medulla joins the spinal cord.", ((30, 80), (420, 80), ui.L, ui.L), size=20,
                 color=ui.YELLOW, active=False, text_name="HintText")
hint_btn = Btn("HintButton", "Hint", ((30, 10), (140, 50), ui.L, ui.L), size=22)
# A small point (answered or open) beside a larger mark (right or wrong), so the two read apart.
points = [Panel("Point%d" % k, color=ui.WHITE, where=((18, 0), (14, 14), ui.L, ui.L)) for k in range(1, 7)]
marks = [Panel("Mark%d" % k, color=ui.WHITE, where=((70, 0), (30, 30), ui.L, ui.L)) for k in range(1, 7)]
names = [Label("Answer%d" % k, "", ((120, 0), (220, 30), ui.L, ui.L), size=20, align="MiddleLeft") for k in range(1, 7)]
rows = [ui.group("AnswerRow%d" % (k + 1), row, ((0, -40 - k * 40), (360, 36), ui.T, ui.T))
        for k, row in enumerate(zip(points, marks, names))]
marks_panel = Panel("MarksPanel", [Label("MarksTitle", "Answers", ((0, -8), (300, 30), ui.T, ui.T), size=22)] + rows,
                    where=((-200, 40), (380, 300), ui.RIGHT, ui.RIGHT))


def Video(name, video, where, inset=20, size=22, kids=(), missing=None):
    """A video screen (hidden) playing `video`: the player on its raw image, the text it writes when
    the clip is missing (child 0, "<video>Missing" unless named), then `kids`."""
    missing = Label(missing or video + "Missing", "", ((0, 0), (-inset, -inset), (0, 0), ui.C, (1, 1)), size=size)
    return film.screen(NS, name, video, where, missing, active=False, kids=kids)


videos_q = [Video("QuestionVideo%d" % (k + 1), "BrainQuestion%d" % (k + 1), ((30, -150), (420, 236), ui.L, ui.L), 10,
                  18, [Label("Question%dText" % (k + 1), QUESTIONS[k], ((0, 350), (400, 110), ui.C, ui.C), size=22)],
                  "QuestionVideo%dMissing" % (k + 1)) for k in range(6)]
submit = Btn("SubmitButton", "Submit", ((-200, -160), (180, 56), ui.RIGHT, ui.RIGHT), color=GREEN, active=False)
results = ui.notice("ResultsPanel", "Your answers are marked above: green for a right answer, red for a wrong one.",
                    ((0, 120), (760, 100), ui.B, ui.B), (30, 20), active=False, text_name="ResultsText")
questions_panel = Whole("QuestionsPanel", [q_image, hint, hint_btn, marks_panel, submit] + videos_q, active=False)
brain_ui = Whole("BrainUI", [first_screen, toggle_labels, colour_btn, cross_brain, coloured_label, questions_panel,
                             results], active=False)

# --- structure of neuron ---------------------------------------------------------------------

SKIN_SEE = "materials/ControlAndCoordination/HandSkin"
# The hand on the bench, palm down, its back tipped toward the student: palm, fingers, thumb and
# wrist, the nerve inside showing as the skin fades (each piece fades, and comes back opaque). What
# to click next is a line of 3D text beside the model it is about (it comes and goes with it).
skin_pieces = [prop("Palm", "cube", (0, 0, 0), (0.32, 0.08, 0.36), SKIN)] + [
    prop("Finger%d" % k, "capsule", (-0.12 + 0.08 * k, 0, 0.27), (0.065, 0.11, 0.065), SKIN, (90, 0, 0))
    for k in range(4)] + [
    prop("Thumb", "capsule", (-0.2, 0, 0.02), (0.065, 0.1, 0.065), SKIN, (90, -50, 0)),
    prop("Wrist", "cylinder", (0, 0, -0.3), (0.24, 0.13, 0.1), SKIN, (90, 0, 0))]
nerve_in_hand = prop("NerveInHand", "cylinder", (0, 0.01, 0), (0.02, 0.3, 0.02), [1, 0.85, 0.2, 1], (90, 0, 0))
hand = group("Hand", (0, 0.95, 0.2), skin_pieces + [nerve_in_hand] + [
    # Above and behind the hand (0.6 up, 0.8 back, upright): in the front view, and out of the
    # camera's sight once it flies down to the hand.
    labels.text3d("HandHint", "Click the hand to look at the nerves in it", (0, 0.12, 0.99), 0.026, ui.INK,
                  rot=(30, 0, 0))], rot=(-30, 0, 0))
FADED_SKIN = SKIN[:3] + [0.25]
hand["components"] = [ns.comp("Hand_Movement", SkinMaterial={"asset": SKIN_SEE}),
                      {"type": "BoxCollider", "size": [0.45, 0.2, 0.8], "center": [0, 0, 0]},
                      Toggle("Hand", "hand_Alphachange", "Fading", on_len=1.2,
                             curves=[colour(p["name"], (0, tuple(SKIN)), (1.2, tuple(FADED_SKIN)))
                                     for p in skin_pieces],
                             back=[colour(p["name"], (0, tuple(SKIN))) for p in skin_pieces])]

MYELIN = [0.96, 0.93, 0.82, 1]
AXON_LENGTH = 0.62


def Neuron(name, x, colour_=(1, 0.85, 0.3, 1)):
    """A nerve cell lying along x: the cell body with its nucleus and branching dendrites, the axon
    in its myelin sheath (gaps between the sheath's pieces), and the axon's branched endings."""
    c, L = list(colour_), AXON_LENGTH
    kids = [prop(name + "Body", "sphere", (0, 0, 0), (0.16, 0.15, 0.14), c),
            prop(name + "Nucleus", "sphere", (0, 0.005, -0.06), (0.065, 0.065, 0.04), [0.5, 0.3, 0.6, 1])]
    for k, a in enumerate((105, 140, 175, 210, 245, 70, 290)):
        r = math.radians(a)
        d = (math.cos(r), math.sin(r), 0)
        fork = (0.2 * d[0], 0.2 * d[1], 0.02 * (k % 3 - 1))
        kids.append(apparatus.tube("%sDendrite%d" % (name, k + 1), [(0.07 * d[0], 0.07 * d[1], 0), fork], 0.009, c))
        for j, turn_ in enumerate((-28, 28)):
            t = math.radians(a + turn_)
            kids.append(apparatus.rod("%sDendrite%dBranch%d" % (name, k + 1, j + 1), fork,
                                      (fork[0] + 0.07 * math.cos(t), fork[1] + 0.07 * math.sin(t), fork[2]),
                                      0.005, c, "capsule"))
    kids.append(apparatus.rod(name + "Axon", (0.07, 0, 0), (L, 0, 0), 0.011, c))
    for k in range(4):
        x0 = 0.13 + k * (L - 0.2) / 4
        kids.append(apparatus.rod("%sMyelin%d" % (name, k + 1), (x0, 0, 0), (x0 + 0.08, 0, 0), 0.026, MYELIN,
                                  "capsule"))
    for k, a in enumerate((-35, 0, 35)):
        t = math.radians(a)
        end = (L + 0.08 * math.cos(t), 0.08 * math.sin(t), 0)
        kids += [apparatus.rod("%sEnding%d" % (name, k + 1), (L, 0, 0), end, 0.006, c, "capsule"),
                 prop("%sKnob%d" % (name, k + 1), "sphere", end, (0.03, 0.03, 0.03), c)]
    return group(name, (x, 1.1, 0.3), kids)


# The first one's endings reach the second one's dendrites.
neuron_a, neuron_b = Neuron("NeuronA", -0.62), Neuron("NeuronB", 0.3)
neuron_double = O("ConnectedNeurons", [ns.comp("Neuron_Next"),
                                       {"type": "BoxCollider", "size": [1.75, 0.5, 0.3], "center": [0.05, 1.1, 0.3]}],
                  [neuron_a, neuron_b, labels.text3d("NeuronsHint", "Click the neurons to see a nerve meet a muscle",
                                                     (0.05, 1.5, 0.3), 0.018, ui.INK)], active=False)
# The muscle: a bundle of fibres, striped across, where the second neuron's endings meet it.
muscle = group("Muscle", (0.82, 1.1, 0.3), [
    prop("MuscleFibre%d" % (k + 1), "capsule", (0, 0.07 * (k - 1), 0.02 * (k % 2)), (0.08, 0.3, 0.08),
         [0.75 - 0.05 * k, 0.25, 0.25, 1], (0, 0, 90)) for k in range(3)] + [
    prop("MuscleStripe%d" % (k + 1), "cube", (-0.24 + 0.08 * k, 0, -0.045), (0.008, 0.22, 0.01),
         [0.5, 0.12, 0.12, 1]) for k in range(7)])
# The junction's chain: the detailed neuron, then (after its click) its twin moved to the target, whose
# endings reach the dendrites of the second neuron, whose endings meet the muscle; one neuron's
# length apart, as the connected neurons are, so no cell body sits on another's axon.
CHAIN_STEP = 0.92
NEURON2_X = 0.82 - 0.15 - (AXON_LENGTH + 0.08)  # its endings reach the muscle's near end
DETAILED_X = NEURON2_X - 2 * CHAIN_STEP
detailed1 = Neuron("DetailedNeuron1", DETAILED_X, (0.95, 0.75, 0.3, 1))
detailed1["components"] = [ns.comp("Detailed_neuron2"),
                           {"type": "BoxCollider", "size": [0.95, 0.45, 0.3], "center": [0.27, 0, 0]},
                           {"type": "MeshOutline", "enabled": True}]
neuron1_moved = hidden(Neuron("Neuron1", DETAILED_X, (0.95, 0.75, 0.3, 1)))
neuron2 = hidden(Neuron("Neuron2", NEURON2_X, (0.9, 0.6, 0.25, 1)))
junction_target = O("JunctionTarget", pos=(NEURON2_X - CHAIN_STEP, 1.1, 0.3))
detailed_folder = O("DetailedNeuronObject", [], [detailed1, neuron1_moved, neuron2, muscle, junction_target],
                    active=False)
# Where the junction's folder rests (the way back puts the folder there): its own place, the origin.
neuron_retain = O("DetailedNeuronRest", pos=(0, 0, 0))
neuron_parent = O("StructureOfNeuronParent", [], [hand, neuron_double, detailed_folder, neuron_retain], active=False)
cross1, cross2 = [Btn("CrossNeuron%d" % k, "Close", ((-30, 40), (160, 56), ui.BR, ui.BR), active=False) for k in (1, 2)]
neuron_back = Btn("NeuronBack", "Back to neurons", ((-210, 40), (260, 56), ui.BR, ui.BR), active=False)
neuron_ui = Whole("NeuronUI", [cross1, cross2, neuron_back])

# --- reflex arc ------------------------------------------------------------------------------

ICE_REST, BURNER_REST = (-0.5, 0.82, 0.2), (0.5, 0.8, 0.2)
# A chosen stimulus slides under the hand (over the bench's middle) before the hand comes down to it.
UNDER_HAND = 0.0
STEAM_AT = (0, 0.17, 0)  # the vapour over the block, in the set-up's frame
# The set-up stands where its rest point is (the way back puts it there), the ice and its steam in it.
ice = prop("DryIce", "cube", (0, 0, 0), (0.3, 0.14, 0.2), [0.9, 0.96, 1, 0.9])
steam = prop("Steam", "sphere", STEAM_AT, (0.25, 0.2, 0.2), [1, 1, 1, 0.5])
to_hand = UNDER_HAND - ICE_REST[0]
steam["components"].append(Toggle("Steam", "BoolForSteam", "Steaming", on_len=2, back=[show("", (0, True))], curves=[
    move("", (0, STEAM_AT), (1, (to_hand,) + STEAM_AT[1:]), (2, (to_hand,) + STEAM_AT[1:]))]))
ice["components"].append(Anim("DryIce", ["BoolForIce"], [St("Idle"), St("Ice_anim", 2, curves=[
    move("", (0, (0, 0, 0)), (1, (to_hand, 0, 0)), (2, (to_hand, 0, 0)))])], [When("Idle", "Ice_anim", "BoolForIce")]))
ice = Click(ice, "IceScript")
# The flame sits on the barrel; the burner's own animation lights it once under the hand, and the
# controller puts it out with the burner's return.
flame = prop("Flame", "capsule", (0, 0.34, 0), (0.08, 0.12, 0.08), [1, 0.72, 0.15, 0.9], active=False)
burner = apparatus.burner("Burner", BURNER_REST)
burner["children"].append(flame)
under = (UNDER_HAND,) + BURNER_REST[1:]
burner["components"] = [ns.comp("BurnerScript"),
                        {"type": "BoxCollider", "size": [0.16, 0.3, 0.16], "center": [0, 0.14, 0]},
                        Anim("Burner", ["BoolForBurner"], [St("Idle"), St("Burner_anim", 2, curves=[
                            move("", (0, BURNER_REST), (1, under), (2, under)),
                            show("Flame", (0, False), (1, True))])],
                             [When("Idle", "Burner_anim", "BoolForBurner")])]
flame_holder = O("FlameHolder", [Anim("Flame", ["BoolForFlameThrower"], [St("Idle"), St("Burner_Flames", 2, loop=True)],
                                      [When("Idle", "Burner_Flames", "BoolForFlameThrower")])], [], pos=BURNER_REST)

TILT = -30  # the hand's tip toward the bench, its back to the camera
# Near: the palm just over the flame's tip and the vapour's top.
HAND_UP, HAND_NEAR = (0, 1.35, 0.2), (0, 1.19, 0.2)
# Palm down, fingers toward the student and the forearm behind, tipped up so the camera sees a hand.
reflex_hand = group("ReflexHand", HAND_UP, [prop("ReflexPalm", "cube", (0, 0, 0), (0.28, 0.07, 0.32), SKIN)] +
                    [prop("ReflexFinger%d" % k, "capsule", (-0.1 + 0.07 * k, 0, -0.24), (0.06, 0.1, 0.06), SKIN,
                          (90, 0, 0)) for k in range(4)] +
                    [prop("ReflexThumb", "capsule", (-0.18, 0, -0.06), (0.06, 0.09, 0.06), SKIN, (0, 0, 60)),
                     prop("ReflexForearm", "cylinder", (0, 0, 0.36), (0.2, 0.2, 0.12), SKIN, (90, 0, 0))],
                    rot=(TILT, 0, 0))
reflex_hand["components"] = [Anim("ReflexHand", ["HandanimationBool", "ReturnToOriginal", "Transittion"], [
    St("Idle", curves=[move("", (0, HAND_UP))]),
    St("Reflex", 2, curves=[move("", (0, HAND_UP), (0.8, HAND_NEAR), (1.0, HAND_NEAR), (1.3, (0, 1.5, 0.2)),
                                 (2, HAND_UP))])],
    [When("Idle", "Reflex", "HandanimationBool"), When("Reflex", "Idle", "HandanimationBool", False)])]
fire_setup = O("FireSetup", [], [burner, flame_holder])
ice_setup = O("DryIceSetup", [], [ice, steam], pos=ICE_REST)
ice_rest, burner_rest, flame_rest = O("DryIceRest", pos=ICE_REST), O("BurnerRest", pos=BURNER_REST), \
    O("FlameRest", pos=BURNER_REST)
reflex_parent = O("ReflexactionParent", [ns.comp("ZelkAnimationresetScript")],
                  [ice_setup, fire_setup, reflex_hand, ice_rest, burner_rest, flame_rest], active=False)

# Slow motion: a lamp switch beside its name. Its two faces: off, an unlit lamp; on, the lamp lit,
# so that a student sees the bench is slowed. The name stands on a plain panel of its own (a caption
# on a picture could not be judged for contrast).
SLOW_OFF, SLOW_ON = "sprites/ControlAndCoordination/slow_off.png", "sprites/ControlAndCoordination/slow_on.png"
# Each face: the rim's colour, the lamp's radius and colour, the colour of the ring round it.
for face, (rim, r, lamp, ring) in {SLOW_OFF: ((0.13, 0.19, 0.3), 0.3, (0.35, 0.4, 0.5), (0.6, 0.65, 0.72)),
                                   SLOW_ON: ((0.08, 0.42, 0.2), 0.32, (1.0, 0.88, 0.3), (1, 1, 1))}.items():
    drawn_picture(face, 64, 64, [("circle", 0.5, 0.5, 0.46, rim), ("circle", 0.5, 0.5, r, lamp),
                                 ("ring", 0.5, 0.5, r, 0.05, ring)])
slow = Btn("SlowMotionButton", "", ((-30, 40), (56, 56), ui.BR, ui.BR))
slow["components"][0].update({"color": [1, 1, 1, 1], "sprite": {"asset": SLOW_OFF}})
slow_label = ui.notice("SlowMotionLabel", "Slow motion", ((-96, 40), (190, 56), ui.BR, ui.BR), (16, 0))
reflex_hint = ui.notice("ReflexHint", "Click the dry ice or the burner: watch the hand pull away.",
                        ((0, 40), (700, 70), ui.B, ui.B))
reflex_ui = Whole("ReflexactionUI", [slow_label, slow, reflex_hint], active=False)

VIDEO_NAMES = ["Reflex_Ice_1", "Reflex_Ice_2", "Reflex_Ice_3", "Reflex_Ice_Full", "Reflex_Burner_1",
               "Reflex_Burner_2", "Reflex_Burner_3", "Reflex_Burner_Full"]
reflex_videos = [Video(n, n, ((0, 60), (960, 480), ui.C, ui.C)) for n in VIDEO_NAMES]
ice_parts, ice_full, burner_parts, burner_full = reflex_videos[0:3], reflex_videos[3], reflex_videos[4:7], \
    reflex_videos[7]
text_panel = ui.notice("ReflexTextPanel", "", ((0, 40), (1100, 130), ui.B, ui.B), (30, 20), active=False,
                       text_name="ReflexCaption")
caption = text_panel["children"][0]
prev_btn = Btn("PreviousVideo", "Previous", ((30, 0), (180, 56), ui.L, ui.L), active=False)
next_btn = Btn("NextVideo", "Next", ((-30, 0), (180, 56), ui.RIGHT, ui.RIGHT), active=False)
video_back = Btn("VideoBack", "Back to the bench", ((-210, -20), (280, 56), ui.TR, ui.TR))
reflex_video_parent = Whole("ReflexVideoParent", reflex_videos + [text_panel, prev_btn, next_btn, video_back],
                            active=False)

# --- plants ----------------------------------------------------------------------------------

PLANT_VIDEOS = ["Phototropism", "Geotropism", "Hydrotropism", "Chemotropism", "Thigmonasty"]
plant_videos = [Video(n + "Video", n, ((0, 0), (960, 480), ui.C, ui.C)) for n in PLANT_VIDEOS]
plant_buttons = [Btn(n + "Button", n, ((0, -60 - k * 64), (320, 56), ui.T, ui.T), size=22)
                 for k, n in enumerate(PLANT_VIDEOS)]
plants_ui = Panel("PlantsUI", [Label("PlantsTitle", "Movements in plants", ((0, -12), (400, 40), ui.T, ui.T),
                                     size=28)] + plant_buttons, where=((0, -20), (420, 420), ui.C, ui.C))
plants_parent = Whole("PlantsParent", [plants_ui] + plant_videos, active=False)
for b, v in zip(plant_buttons, plant_videos):
    bind(b, SetActive(plants_ui, False), SetActive(v, True))

# --- the tab bar -----------------------------------------------------------------------------

(animals, plants), (animal_row, plant_row), ((brain_tab, neuron_tab, reflex_tab), plant_tabs) = ui.tab_rows([
    ("AnimalsTab", "Animals", "AnimalChildTab", [("BrainTab", "Brain"), ("NeuronTab", "Structure of Neuron"),
                                                 ("ReflexTab", "Reflex Action")]),
    ("PlantsTab", "Plants", "PlantChildTab", [("PlantTab%d" % (k + 1), c) for k, c in enumerate(
        ("Tropic movements", "Plant hormones", "Nastic movements"))])], Btn, width=220, row_height=170)
tabs = ui.group("TabsContainer", [animals, plants, animal_row, plant_row])
ALL_TABS = [animals, plants, brain_tab, neuron_tab, reflex_tab]
# The way back restores a tab's picture to its button's normal colour: the tabs draw that colour.
for t in ALL_TABS + plant_tabs:
    t["components"][1]["transition"] = "None"
    t["components"][1]["colors"]["normalColor"] = list(ui.NAVY)
# The lab's own way back, to the choice of topics: named for where it goes, apart from the app's Back
# (top left), which leaves the lab.
back = Btn("BackButton", "Back to topics", ((-30, -20), (170, 56), ui.TR, ui.TR), color=ui.NAVY, size=20)
reset = Btn("ResetButton", "Reset", ((30, 40), (150, 56), ui.BL, ui.BL), color=[0.7, 0.2, 0.12, 1])
camera_buttons, view_btns, zoom, zoom_panel = views.view_column(Btn)
# The zoom's caption on white: the room's right wall behind it is in shadow.
ui.paint(zoom_panel["children"][0], ui.WHITE)
back_to_first = O("BackToFirstScreen", active=False, ui=True)

# The objective, and the guided tour of the camera controls that its button starts: left view, front
# view, zoom, turn. The tour locks the lab's tabs and parts; leaving it reloads the lab.
camera_tour = tour.CameraTour(
    tour.camera_words("the bench"),
    "Find out how the brain, the nerves and the reflexes control and coordinate the body.",
    "board", ((24, 110), ui.BL), ((160, -20), (480, 60), ui.T, ui.T), 30, size=22, button=Btn)
canvas = ui.canvas("UICanvas", [tabs, brain_ui, neuron_ui, reflex_ui, reflex_video_parent, plants_parent, sub_heading,
                                camera_buttons, zoom_panel, back, reset, back_to_first] +
                   camera_tour.screen + list(camera_tour.hints.values()))

# --- the components --------------------------------------------------------------------------

frame = O("ControlAndCoordinationFrame")
cam_switch = ns.add(views.switch(O("CameraSwitch"), NS, pose, view_btns, camera), "MouseCursor")
CS = R(cam_switch, NS + "CameraSwitch")
orbiting.zoom_orbit(camera, NS, target, zoom, cursor=False)
camera["components"] += [
    ns.comp("Camera_AnimationScript", MainCamera=R(camera, "Camera"), ResetPositionTransform=R(cam_rest),
            cameraSwitchScript=CS, anim=R(camera, "Animator")),
    dict(Anim("CameraPath", ["Camera_Movement"], [St("Idle"), St("CameraMovement", 2, curves=[
        move("", (0, (0, 1.6, -2.2)), (2, (0, 1.35, -0.6))), turn("", (0, (12, 0, 0)), (2, (30, 0, 0)))])], []),
         enabled=False)]

# Brain.
labels_on = O("LabelsOn", [ns.comp("LabelsToggleScriptForBrain", LabelsTOSetOff=[R(brain_labels)], IsLabelOn=False,
                                   ColourfulBrain=R(coloured), ColorfulBrainLabel=R(coloured_label),
                                   mouseMovementscript=R(camera, NS + "MouseMovement"))])
brain_in_body["components"][0].update(
    brainWithBody=R(brain_with_body), brainLobesIncluded=R(structure), bioLabSimulastion=R(room), BioLab=R(brain_set),
    BrainLable=R(toggle_labels), crossButtonStructureOfBrain=R(cross_brain, "Button"),
    ToggleLabelButton=R(colour_btn, "Button"), MainCamera=R(camera, "Camera"), SubheadingText=R(sub_heading, "Text"))
bind(toggle_labels, SetActive(brain_labels, True))
bind(colour_btn, ns.call(labels_on, "LabelsToggleScriptForBrain", "ColorfulBrainOn"))
# The structure's own buttons go with it: whatever leaves it (back, close) takes them away.
STRUCTURE_BUTTONS = [SetActive(o, False) for o in (cross_brain, toggle_labels, colour_btn, coloured_label)]
# The first screen comes back with the tab bar open (the way back shows it); an activity closes it.
bind(to_model, SetActive(first_screen, False), SetActive(brain_with_body, True), SetActive(brain_set, True),
     SetActive(room, True), SetActive(tabs, False))
SPRITES = "sprites/ControlAndCoordination/"
quiz_holder = O("BrainQuiz")
quiz_holder["components"] = [
    ns.comp("AnswerAssesmentControl", AnswersList=["Cerebellum", "Cerebrum", "Medulla_Oblongata", "Cerebrum",
                                                   "Cerebellum", "Medulla_Oblongata"],
            results=refs(marks, "Image"), points=refs(points, "Image"),
            AnswersToBeDisplayed=refs(names, "Text"),
            **{field: {"asset": SPRITES + png} for field, png in (
                ("rightAnswer", "right.png"), ("wrongAnswer", "wrong.png"), ("Greencolor", "green.png"),
                ("Greycolor", "grey.png"))}),
    ns.comp("QuestionsNextPlay", QuestionImage=R(q_image, "Image"), hintImage=R(hint, "Image"), hintButton=R(hint_btn, "Button"),
            results=R(results),
            Submit=R(submit, "Button"), QuestionsVideoRaawImgeParentIndividual=refs(videos_q),
            AnswerAssesmentScript=R(quiz_holder, NS + "AnswerAssesmentControl"),
            answerAssesmentControlScript=R(quiz_holder, NS + "AnswerAssesmentControl"))]
for p in quiz_brain_parts:
    p["components"][0].update(answerControl=R(quiz_holder, NS + "AnswerAssesmentControl"),
                              QuestionNextPlayScript=R(quiz_holder, NS + "QuestionsNextPlay"))
quiz_call = ns.on(quiz_holder, "QuestionsNextPlay")
bind(to_quiz, SetActive(first_screen, False), SetActive(brain_for_activity, True), SetActive(questions_panel, True),
     SetActive(tabs, False), quiz_call("OnpressActivityButton"))
bind(hint_btn, quiz_call("OnHintClicked"))
bind(submit, quiz_call("OnsubmitButtonClicked"), SetActive(brain_for_activity, False), SetActive(submit, False))

# Neurons.
hand_ref = R(hand, NS + "Hand_Movement")
back_neurons = O("BackNeurons", [ns.comp(
    "Back_neurons", HandFolder=R(hand), DetailedNeuronDoubelForlder=R(neuron_double),
    Detailedneuron1=R(detailed_folder),
    Detailedneuron2=R(neuron2), Position_retain_NeuronDetailed=R(neuron_retain), Hand_Movement=hand_ref,
    Detailedneuron2Script=R(detailed1, NS + "Detailed_neuron2"), SubheadingText=R(sub_heading, "Text"))])
# The hand-to-neurons switch sits on an object of its own: the hand's second click calls it.
hand_switch = O("HandToNeurons", [ns.comp("HandMovement2", nerveDouble=R(neuron_double), hand=R(hand),
                                          CrossNeuron1=R(cross1, "Button"))])
neuron_parent["children"].append(hand_switch)
hand["components"][0].update(
    SimulationLab=R(room), CameraAnimationScript=R(camera, NS + "Camera_AnimationScript"), anim=R(hand, "Animator"),
    CameraSwitchScript=CS, cameraButtonsParent=R(camera_buttons), tabsContainer=R(tabs), SliderParent=R(zoom_panel),
    backButton=R(back), SubHeading=R(sub_heading), animOfCamera=R(camera, "Animator"),
    SubheadingText=R(sub_heading, "Text"), HandMovement2Script=R(hand_switch, NS + "HandMovement2"))
neuron_double["components"][0].update(
    NeuronNerveDouble=R(neuron_double), Detailedneuron1=R(detailed_folder), SimulationLab=R(room),
    CrossButton=R(cross1, "Button"), crossButton2=R(cross2, "Button"), backbutton1=R(neuron_back, "Button"),
    camerSwitchScript=CS, mainCamera=R(camera, "Camera"), SubheadingText=R(sub_heading, "Text"))
detailed1["components"][0].update(target=R(junction_target), Neuron1=R(neuron1_moved), Neuron2=R(neuron2),
                                  Cross2Neuron=R(cross2, "Button"), OutlieScriptreference=R(detailed1, "MeshOutline"))
back_call = ns.on(back_neurons, "Back_neurons")
bind(cross1, back_call("Cross1Called"), SetActive(cross1, False))
bind(cross2, back_call("Cross2Called"), SetActive(cross2, False), SetActive(neuron_back, False))
bind(neuron_back, back_call("Back_Neuron_Called"), SetActive(cross2, False), SetActive(neuron_back, False))

# Reflex.
reflex_ctl = O("ReflexController")
AC, RV = R(reflex_ctl, NS + "AnimationControlScript"), R(reflex_ctl, NS + "Reflex_Videos_script")
reflex_ctl["components"] = [
    ns.comp("AnimationControlScript", DryIce={"name": "Ice_anim", "length": 2},
            Burner={"name": "Burner_anim", "length": 2}, HandAnimationSlomo={"name": "Reflex", "length": 2},
            DryIceAnimator=R(ice, "Animator"), SteamClipanimator=R(steam, "Animator"),
            BurnerAnimator=R(burner, "Animator"), BurnerFlameAnimator=R(flame_holder, "Animator"), FlamePrefab=R(flame),
            handAnimator=R(reflex_hand, "Animator"), DryIceSetup=R(ice_setup), SteamPrefab=R(steam),
            DryIceRetainPosition=R(ice_rest), ReflexTotalSetup=[R(reflex_parent), R(reflex_ui)],
            ReflexVideoParent=R(reflex_video_parent), Video1=R(burner_parts[0]), VideoNormalSpeed=R(burner_full),
            PreviousButton=R(prev_btn), NextButton=R(next_btn), TextPanel=R(text_panel),
            SlowMotionButton=R(slow, "Button"), SlowMotionONImage={"asset": SLOW_ON},
            SlowMotionOffImage={"asset": SLOW_OFF}, TabsContainer=R(tabs), IcePartsVideos=refs(ice_parts),
            IceVideoFull=R(ice_full), ResetScriptReference=R(reflex_parent, NS + "ZelkAnimationresetScript"),
            UIButtons=[R(slow), R(reflex_hint)], backButton=R(back, "Button"), ReflexVideoScriptReference=RV),
    ns.comp("Reflex_Videos_script", Video1=R(burner_parts[0]), Video2=R(burner_parts[1]), Video3=R(burner_parts[2]),
            VideoText=R(caption, "Text"), PreviousButton=R(prev_btn), NextButton=R(next_btn),
            IcePartsVideos=refs(ice_parts), AnimationControlScriptreference=AC)]
# A click on the dry ice or the burner locks the tabs.
TABS_OF_STIMULI = dict(ParentTabs=refs(ALL_TABS[:2], "Button"), ChildrenTabs=refs(ALL_TABS[2:], "Button"))
ice["components"][0].update(AnimationControlScriptReference=AC, **TABS_OF_STIMULI)
burner["components"][0].update(animationControlScriptreference=AC, **TABS_OF_STIMULI)
bind(slow, {"target": AC, "method": "SLowMotionControl"})
bind(next_btn, {"target": RV, "method": "NextVideoButton"})
bind(prev_btn, {"target": RV, "method": "PreviousButtonCalled"})

# The back button's handler and the tabs.
frame["components"] = [ns.comp("EventManager"), ns.comp(
    "Back_Button_Functioning", AnimalChildTab=R(animal_row), PlantChildTab=R(plant_row),
    ChildTabs=refs(plant_tabs), AllTabs=refs(ALL_TABS, "Button"), TabsContainer=R(tabs),
    StructureOfNeuronTabManagerButton=R(neuron_tab, "Button"), BrainTabManager=R(brain_tab, "Button"),
    backToFirstScreen=R(back_to_first), BrainParent=R(brain_parent), BrainParentUiObject=R(brain_ui),
    Brainfirstscreen=R(first_screen), BrainWithBody=R(brain_with_body), brainWithColourfulLobes=R(structure),
    BrainColourFulLobes2=R(coloured), BiolabSetup=R(brain_set), SimulationLab=R(room), subHeading=R(sub_heading),
    Cross1Brain=R(cross_brain, "Button"), ToggleLabelsButton=R(toggle_labels, "Button"),
    subHeadingText=R(sub_heading, "Text"), brainForActivity=R(brain_for_activity), QuestionsPanel=R(questions_panel),
    Answerpanel=R(results), CameraPositionsButtonsParent=R(camera_buttons), CameraSliderParent=R(zoom_panel),
    HintFoActivity=R(hint_btn, "Button"), submitButton=R(submit, "Button"),
    QuestionNextPlayScript=R(quiz_holder, NS + "QuestionsNextPlay"),
    AnswerAssesmentControlScript=R(quiz_holder, NS + "AnswerAssesmentControl"),
    MouseMovementScript=R(camera, NS + "MouseMovement"), StructureOfNeuronParent=R(neuron_parent), HandObject=R(hand),
    neuronDoubleObject=R(neuron_double), DetailedNeuronObject=R(detailed_folder),
    cross1StructureOfNeuron=R(cross1, "Button"), cross2StructureOfNeuron=R(cross2, "Button"),
    handMovementScript=hand_ref, ReflexactionParent=R(reflex_parent), ReflexactionUI=R(reflex_ui),
    FireSetup=R(fire_setup), reflexVideoParent=R(reflex_video_parent), TextTabReflexVideos=R(text_panel),
    PreviosButtonReflexVideos=R(prev_btn), VideosReflex=refs(reflex_videos),
    Part3Videos=[R(ice_parts[2]), R(burner_parts[2])], Burner=R(burner), DryIcePrefab=R(ice_setup),
    Flames=R(flame_holder), RetainPositionBurner=R(burner_rest), RetainPositionDryice=R(ice_rest),
    RetainPositionFlames=R(flame_rest), Slowmotionbutton=R(slow, "Button"), SlowmotionOffImage={"asset": SLOW_OFF},
    HandAndimator=R(reflex_hand, "Animator"), AnimationControlScript=AC, reflexVideoScriptReference=RV,
    PlantsParent=R(plants_parent), PlantsUI=R(plants_ui), PlantsVideos=refs(plant_videos),
    CameraSwitchScript=CS, MainCamera=R(camera)),
    ns.comp("UIManager", backButton=R(back), tabularButtons=[R(animals, "Button"), R(plants, "Button")],
            tabRows=[R(animal_row), R(plant_row)])]
back_button = ns.on(frame, "Back_Button_Functioning")
for b in (back, cross_brain, video_back):
    bind(b, back_button("OnBackButtonCalled"), *STRUCTURE_BUTTONS)
bind(reset, back_button("OnResetButtonPressed"))
# A choice first leaves the activity the way back left open under the tab bar (the brain's first
# screen, the hand, the reflex bench), so that two activities never stand one over the other.
leave = back_button("LeaveActivity")
bind(brain_tab, leave, SetActive(brain_parent, True), SetActive(brain_ui, True), SetActive(first_screen, True),
     SetActive(tabs, False), SetActive(sub_heading, True))
bind(neuron_tab, leave, SetActive(neuron_parent, True), SetActive(hand, True), SetActive(tabs, False),
     SetActive(room, True))
# A choice closes its row of sub-tabs: the chosen bench is not left under an open list of buttons.
bind(reflex_tab, leave, SetActive(reflex_parent, True), SetActive(reflex_ui, True), SetActive(room, True),
     SetActive(animal_row, False))
for t in plant_tabs:
    bind(t, leave, SetActive(plants_parent, True), SetActive(plants_ui, True), SetActive(back_to_first, True),
         SetActive(plant_row, False))

# The tour, and what the tour button locks in this lab (the tabs, the parts a student clicks, reset).
tour_obj = O("InstructionDataScript", [
    ns.comp("Zelk_Script", TabsParents=refs(ALL_TABS[:2], "Button"),
            ChildTabs=refs(ALL_TABS[2:], "Button"), CameraPositionsParent=R(camera_buttons),
            Sliderparent=R(zoom_panel), BackButton=R(back)),
    ns.comp("InstructionManageScrpit", AllButtons=refs(plant_tabs, "Button") + [R(reset, "Button")],
            ColliderObjects=[], BoxColliderobjects=[R(brain_in_body), R(hand), R(ice), R(burner)])])
camera_tour.script(tour_obj, NS, at=0,
                   before=[back_button("OnPressI_For_Instruction"),
                           ns.call(tour_obj, "Zelk_Script", "IbuttonClickedInstructions"),
                           ns.call(tour_obj, "InstructionManageScrpit", "OnInstructionsCalled")])

bench = O("Bench", [], [room, target, poses, brain_parent, neuron_parent, reflex_parent, labels_on, back_neurons,
                        reflex_ctl, quiz_holder])
scene = {"objects": [camera, views.sun(), bench, frame, cam_switch, canvas, tour_obj]}
write_json(out_path(__file__, "ControlAndCoordination.json"), scene, ensure_ascii=False)
