#!/usr/bin/env python3
"""Writes FlameTest.json, the bench of module FlameTest: a lab table with a Bunsen burner, a platinum
wire loop on its handle lying on a rest, and ten salt dishes on two trays (the five of the learn set
in front, labelled; the five more of the quiz behind), each with its flame colour and inference; the
learn and quiz buttons, the step hints, the quiz's answer panel and score table, the view buttons and
zoom, and the guidance, laid out against 1920 x 1080. This file holds only the bench's data. The content
build runs it.
"""
import functools
import math

from scenes import apparatus, camera, geometry, guidance, labels, orbitcam, out_path, ui, viewpoints
from scenes import screens, write_json
from scenes import fieldcards, meshes as M, toggles
from scenes.apparatus import local
from scenes.core import O, R, bind, bind_each, call
from scenes.curves import move
from scenes.emitters import particles
from scenes.kit import anim
from scenes.animators import state

NS = "FlameTest."
TITLE = "Flame test"

# The salts in plate order: the first five are the learn set (the second, calcium, is the tour's),
# the last one the tour's quiz salt. Name (the quiz's answers are these), flame colour in words,
# the flame's colour, the salt's own colour in the dish, what the student learns from it.
SALTS = [
    ("Sodium Salt", "golden yellow", [1.0, 0.78, 0.08, 0.85], [0.97, 0.97, 0.95, 1],
     "Sodium chloride colours the flame a bright golden yellow. The yellow is so strong that a trace of "
     "sodium hides the colours of other metals."),
    ("Calcium Salt", "brick red", [0.9, 0.3, 0.12, 0.85], [0.95, 0.95, 0.93, 1],
     "Calcium chloride gives a brick-red (orange-red) flame."),
    ("Potassium Salt", "lilac", [0.75, 0.55, 0.95, 0.8], [0.96, 0.96, 0.98, 1],
     "Potassium chloride gives a pale lilac flame, best seen through blue glass that hides any yellow "
     "from sodium."),
    ("Copper Salt", "blue-green", [0.1, 0.8, 0.65, 0.85], [0.25, 0.5, 0.9, 1],
     "Copper sulphate gives a blue-green flame."),
    ("Barium Salt", "apple green", [0.55, 0.9, 0.25, 0.85], [0.95, 0.95, 0.93, 1],
     "Barium chloride gives a pale apple-green flame."),
    ("Lithium Salt", "crimson", [0.85, 0.05, 0.25, 0.85], [0.96, 0.96, 0.96, 1],
     "Lithium chloride gives a crimson flame."),
    ("Strontium Salt", "scarlet red", [1.0, 0.12, 0.08, 0.85], [0.95, 0.95, 0.95, 1],
     "Strontium chloride gives a scarlet-red flame."),
    ("Caesium Salt", "blue-violet", [0.45, 0.4, 1.0, 0.8], [0.96, 0.96, 0.97, 1],
     "Caesium chloride gives a blue-violet flame."),
    ("Rubidium Salt", "red-violet", [0.8, 0.2, 0.55, 0.85], [0.96, 0.95, 0.96, 1],
     "Rubidium chloride gives a red-violet flame."),
    ("Iron Salt", "orange-gold", [1.0, 0.6, 0.2, 0.85], [0.55, 0.8, 0.45, 1],
     "Iron(II) sulphate gives an orange-gold flame with sparks."),
]
LEARN = 5
PLAN = ("Flame test: choose a salt, light the Bunsen burner, dip the wire loop in the salt and hold it in "
        "the flame. Each metal colours the flame in its own way. Learn the five salts, then try the quiz: "
        "name the salt from its flame.")
# A step whose words a hint on the bench already gives at the bottom of the screen (the dish's, the
# burner's, the wire's, the inference's Reset, the quiz's own panel) counts without a hint of its
# own: one hint at a time there, not two alike. After the flame the guidance rests on "FlameSeen".
QUIET = {"dontShowContextualHelp": True}
STEPS = [guidance.step("SelectSalt", "Click a salt dish to choose the salt to test.", **QUIET),
         ("SodiumChosen", "You chose the sodium salt."),
         guidance.step("LightBurner", "Click the Bunsen burner to light it.", **QUIET),
         guidance.step("DipWire", "Click the wire loop to dip it in the salt.", **QUIET),
         ("HoldInFlame", "Press Hold in flame to put the loop in the flame."),
         ("OtherSaltChosen", "Watch the colour of the flame."),
         guidance.step("OtherSaltBurner", "Light the burner, dip the wire loop in the salt and hold it in the flame.",
                       **QUIET),
         guidance.step("FlameSeen", "Read what the flame's colour tells you.", **QUIET)]

# ---- places on the bench (metres; the table's top at 0.8) -----------------------------------------
TOP = 0.8
BURNER_AT = (-0.12, TOP, 0.0)
BARREL = 0.22
FLAME_AT = (BURNER_AT[0], TOP + BARREL, BURNER_AT[2])
# A selected dish stands beside the burner at this local place of the dishes' holder (the plates'
# code puts it there), so the holder stands where that place is the spot beside the burner.
BESIDE = (-0.795, 0.007, -0.833)
SPOT = (0.05, TOP, -0.2)
SALTS_AT = tuple(s - b for s, b in zip(SPOT, BESIDE))
PLATE_S = 0.008  # the plates' scale: the label's place beside the burner is given in this frame
ROWS_Z, ROW_X = (0.18, 0.38), (0.08, 0.24, 0.4, 0.56, 0.72)
TRAY_H = 0.007
# The loop held in the flame is this local place of the wire's holder, turned (0, 180, 90): its
# handle then points along -x from the loop.
IN_FLAME, IN_FLAME_ROT = (-6.279, 2.525, 2.336), (0, 180, 90)
LOOP = 0.345  # from the handle's end to the loop
FLAME_TIP = (FLAME_AT[0], FLAME_AT[1] + 0.1, FLAME_AT[2])
WIRE_AT = tuple(t - d - f for t, d, f in zip(FLAME_TIP, (LOOP, 0, 0), IN_FLAME))
REST = (-0.55, TOP + 0.028, -0.32)  # the handle's end, lying on its rest


# ---- the burner and its flames ------------------------------------------------------------------
def flame_mesh(height, radius, squash=1.0):
    profile = [(0, 0), (0.55 * radius, 0.04 * height), (radius, 0.25 * height), (0.85 * radius, 0.5 * height),
               (0.45 * radius, 0.8 * height), (0, height)]
    return geometry.revolve(profile, 28).outward().moved(scale=(1, 1, squash))


blue = apparatus.prop("BurnerFlameCone", M.asset(flame_mesh(0.1, 0.028, 1.4), "burner-flame", "sphere"),
                      (0, 0, 0), (1, 1, 1), [0.35, 0.55, 1, 0.7])
burner_flame = apparatus.group("BurnerFlame", (0, 0, 0), [blue], active=False,
                               scale=(0.7, 1.2, 0.5))
tap = apparatus.prop("GasTap", "cube", (0.03, 0.03, -0.03), (0.05, 0.008, 0.012), apparatus.DARK, rot=(0, 45, 0))
hose = apparatus.tube("GasHose", [(0.02, 0.03, 0.0), (0.05, 0.008, 0.3), (0.1, 0.008, 0.56), (1.0, 0.008, 0.6)], 0.008,
                      [0.85, 0.45, 0.15, 1])
burner = apparatus.burner("BunsenBurner", BURNER_AT, height=BARREL, comps=[
    apparatus.box_collider((0.15, 0.26, 0.15), (0, 0.13, 0), active=False)])
burner["children"].append(tap)
# The hose runs from the burner to the gas valve on the table; it stays put when the burner turns.
gas = apparatus.group("GasSupply", BURNER_AT, [hose, apparatus.block("GasValve", (1.02, 0.03, 0.6), (0.05, 0.06, 0.05),
                                                                    apparatus.DARK)])


def salt_flame(i, colour):
    cone = apparatus.prop("Flame%dCone" % i, M.asset(flame_mesh(0.24, 0.05, 2.0), "salt-flame", "sphere"),
                          (0, 0, 0), (1, 1, 1), colour)
    sparks = particles([min(1, c + 0.15) for c in colour[:3]] + [0.9], 0.01, 0.6, 0.25, playOnAwake=False, loop=True,
                       duration=1)
    return O("Flame%d" % i, [sparks], [cone], active=False)


salt_flames = [salt_flame(i, s[2]) for i, s in enumerate(SALTS)]
flames = apparatus.group("Flames", FLAME_AT, [burner_flame] + salt_flames)


# ---- the salt dishes ----------------------------------------------------------------------------
DISH = geometry.revolve([(0, 0), (0.05, 0), (0.058, 0.012), (0.055, 0.012), (0.047, 0.003), (0, 0.003)], 40).outward()
HEAP = geometry.revolve([(0, 0.003), (0.034, 0.003), (0.02, 0.011), (0, 0.015)], 28).outward()
K = 1 / PLATE_S


def plate(i, salt):
    name, colour_words, _, powder, _ = salt
    row, col = divmod(i, 5)
    at = local((ROW_X[col], TOP + TRAY_H, ROWS_Z[row]), SALTS_AT)
    # The plate is turned (90, 0, 0) and scaled PLATE_S; its dish and salt undo both, so they are
    # drawn at their real size.
    dish = apparatus.prop("Dish", M.asset(DISH, "salt-dish"), (0, 0, 0), (K, K, K), [0.93, 0.94, 0.96, 1],
                          rot=(-90, 0, 0))
    heap = apparatus.prop("Salt", M.asset(HEAP, "salt-heap"), (0, 0, 0), (K, K, K), powder, rot=(-90, 0, 0))
    # Its name on a white card standing on the bench in front of the dish, turned to the student; far
    # enough out that, turned to a side view, no part of it is behind its dish. The label's scale
    # undoes the plate's, so the card is drawn at its real size.
    # The card is a little wider than its word (0.015 m a letter of these): the longest name's card
    # and its neighbour's, each turned to the camera, keep a gap between them on the 0.16 m row.
    word = name.replace(" Salt", "")
    card = apparatus.block("Card", (0, 0, 0.002), (0.015 * len(word) + 0.02, 0.033, 0.002), [0.98, 0.98, 0.96, 1])
    # Turned to the camera, a card faces away from the sun in the side views: it glows a little of
    # itself, so that it stays white there and does not read as a grey patch.
    card["components"][0]["material"]["colors"]["_EmissionColor"] = [0.55, 0.55, 0.53, 1]
    label = labels.ink("Label", word, (0, -0.155 * K, -0.009 * K), size=0.0058, rot=(-50, 0, 0), kids=[card])
    label["components"].append({"type": NS + "NameCard"})
    label["transform"]["scale"] = [K, K, K]
    return O("Plate%d" % i, [{"type": NS + "Plate", "plateName": name, "flameColor": colour_words,
                              "flame": R(salt_flames[i]), "saltInferenceText": R(inferences[i])},
                             apparatus.box_collider((0.13 * K, 0.13 * K, 0.03 * K), (0, 0, -0.012 * K))],
             [dish, heap, label], pos=at, rot=(90, 0, 0), scale=[PLATE_S] * 3,
             active=i < LEARN)  # the quiz's salts come out with the quiz


# ---- the screen ---------------------------------------------------------------------------------
notice = functools.partial(ui.notice, size=24, color=ui.YELLOW, active=False)  # the bench's notices, hidden at first
INFER_AT = ((-24, 200), (520, 190), ui.BR, ui.BR)
inferences = [notice("Inference%d" % i, "<b>%s: %s flame</b>\n%s" % (s[0], s[1], s[4]), INFER_AT, size=22,
                     color=ui.PANEL) for i, s in enumerate(SALTS)]
plates = [plate(i, s) for i, s in enumerate(SALTS)]
tray1, tray2 = [apparatus.block(n, (0.4, TOP + TRAY_H / 2, z), (0.8, TRAY_H, 0.17), apparatus.WOOD, active=shown)
                for n, z, shown in (("SaltTray", ROWS_Z[0], True), ("QuizSaltTray", ROWS_Z[1], False))]
salts_holder = apparatus.group("Salts", SALTS_AT, plates)

# ---- the wire -----------------------------------------------------------------------------------
handle = apparatus.barrel("Handle", (0, 0.06, 0), (0.016, 0.06, 0.016), [0.15, 0.2, 0.45, 1])
rod = apparatus.rod("Rod", (0, 0.12, 0), (0, LOOP - 0.006, 0), 0.0012, [0.8, 0.8, 0.82, 1])
ring = [(0.006 * math.sin(a * math.tau / 12), LOOP + 0.006 * math.cos(a * math.tau / 12), 0) for a in range(13)]
loop = apparatus.prop("Loop", M.asset(geometry.sweep(ring, 0.0012, sides=8), "wire-loop"), (0, 0, 0), (1, 1, 1),
                      [0.8, 0.8, 0.82, 1])
salt_on_loop = apparatus.prop("SaltOnLoop", "sphere", (0, LOOP, 0), (0.01, 0.01, 0.01), [0.95, 0.95, 0.92, 1],
                              active=False)
rest_local = local(REST, WIRE_AT)
OVER = (SPOT[0] - LOOP, TOP + 0.1, SPOT[2])  # the handle's end when the loop is over the dish
over = local(OVER, WIRE_AT)
dipped = local((OVER[0], TOP + 0.022, OVER[2]), WIRE_AT)
up = local((OVER[0], TOP + 0.15, OVER[2]), WIRE_AT)
lifted = local((REST[0], TOP + 0.1, REST[2]), WIRE_AT)
dip = state("wireAnimation", 2.0, events=[(2.0, "SaltCollected")],
            curves=[move("", (0, rest_local), (0.6, lifted), (1.2, over), (1.6, dipped), (2.0, up))])
wire = O("PlatinumWire", [{"type": NS + "WireController"},
                          apparatus.box_collider((0.05, 0.37, 0.05), (0, 0.18, 0), active=False),
                          anim("Wire", [dip], default="wireAnimation", idle=False, enabled=False)],
         [handle, rod, loop, salt_on_loop], pos=rest_local, rot=IN_FLAME_ROT)
wire_rig = apparatus.group("WireRig", WIRE_AT, [wire])
wire_rest = apparatus.group("WireRest", (REST[0] + 0.05, TOP, REST[2]), [
    apparatus.block("RestBack", (0, 0.01, 0), (0.03, 0.02, 0.05), apparatus.WOOD),
    apparatus.block("RestFront", (0.2, 0.0135, 0), (0.03, 0.027, 0.05), apparatus.WOOD)])

# Side walls with their windows: the side views look across the bench at one of them (the Left view
# from behind the burner's side looks forward along the right one, so it runs on past the front view).
room = apparatus.lab_room("Room", 0.15, (2.0, 1.1), (1.8, 1.0), wall_z=0.75, side_x=2.4, side_depth=7.0)

# ---- screen controls ----------------------------------------------------------------------------
learn_btn = ui.button_at("LearnButton", "Learn", ((-110, -20), (200, 56), ui.T, ui.T))
quiz_btn = ui.button_at("QuizButton", "Quiz", ((110, -20), (200, 56), ui.T, ui.T))
identify = notice("IdentifySaltText", "Quiz: which metal's salt gave this flame colour?", ((0, -84), (760, 50), ui.T,
                                                                                        ui.T))
HINT_AT = ((0, 150), (700, 56), ui.B, ui.B)
select_hint = notice("SelectSaltHint", "Click a salt dish to choose a salt.", HINT_AT, active=True)
burner_hint = notice("TurnOnBurnerHint", "Click the Bunsen burner to light it.", HINT_AT)
wire_hint = notice("ClickOnWireHint", "Click the wire loop to dip it in the salt.", HINT_AT)
hold = ui.button_at("HoldInFlameButton", "Hold in flame", ((0, 150), (320, 60), ui.B, ui.B), color=ui.ORANGE,
                    active=False)
info = notice("InfoText", "Learn: each of the five salts colours the flame. Choose one, light the burner, dip the "
                          "wire and hold it in the flame.", ((24, -150), (460, 130), ui.TL, ui.TL), active=True,
              size=22, color=ui.PANEL)
reset_pop = notice("ResetPopUp", "Press Reset to test another salt.", ((0, 220), (560, 56), ui.B, ui.B))
reset_btn = ui.button_at("ResetButton", "Reset", ((-24, 40), (200, 60), ui.BR, ui.BR), color=ui.RESET_RED)

# The quiz: the count of questions, the answer panel, the score table.
count_text = ui.text_at("QuestionCountText", "0", ((120, 0), (60, 40), ui.L, ui.L), size=24)
question_count = ui.paint(O("QuestionCount", [], [
    ui.text_at("QuestionCountLabel", "Answered:", ((12, 0), (110, 40), ui.L, ui.L), size=24, align="MiddleLeft"),
    count_text, ui.text_at("QuestionCountOf", "of 10", ((180, 0), (80, 40), ui.L, ui.L), size=24)],
    ui=True, active=False), ui.PANEL)
ui.at(question_count, (24, -140), (280, 50), ui.TL)
answers = O("Answers", [{"type": "ToggleGroup", "allowSwitchOff": True}], [], ui=True)

choices = [ui.at(toggles.answer(s[0], s[0].replace(" Salt", ""), answers), (20 + (i % 2) * 250, -(i // 2) * 50),
                 (240, 44), ui.TL) for i, s in enumerate(SALTS)]
answers["children"] = choices
ui.at(answers, (0, -70), (520, 250), ui.T)
next_btn = ui.button_at("NextButton", "Next", ((-90, 20), (160, 54), ui.B, ui.B))
finish_btn = ui.button_at("FinishButton", "Finish", ((90, 20), (160, 54), ui.B, ui.B))
quiz_ui = ui.paint(O("QuizPanel", [], [ui.text_at("QuizQuestion", "Which salt gave this flame colour?",
                                                  ((0, -14), (500, 44), ui.T, ui.T), size=26),
                                       answers, next_btn, finish_btn], ui=True, active=False), ui.PANEL)
# Under the trays and over the Reset button: higher up it lay over the front tray's last dishes.
ui.at(quiz_ui, (-24, -210), (540, 400), ui.RIGHT, ui.RIGHT)

# The score's line: each count after its caption.
score_line = [ui.text_at(n, said, ((x, -70), (w, 40), ui.TL, ui.TL), size=26, align="MiddleLeft") for n, said, x, w in (
    ("ScoreLabel", "Score:", 20, 110), ("ScoreNum", "0", 130, 100), ("AttemptedLabel", "Answered:", 250, 140),
    ("AttemptedCount", "0", 390, 80), ("CorrectLabel", "Right:", 540, 100), ("CorrectCount", "0", 640, 80))]
score_num, attempted, correct = score_line[1::2]
COLS = ((20, 60), (90, 260), (360, 90), (460, 400))  # x, width: number, chosen, score, actual salt


def row(name, cells, y, active=True, ink=ui.INK):
    kids = [ui.text_at(name + "Cell%d" % k, c, ((x, 0), (w, 36), ui.L, ui.L), size=22, align="MiddleLeft",
                       color=ink) for k, (c, (x, w)) in enumerate(zip(cells, COLS))]
    return ui.at(O(name, [], kids, ui=True, active=active), (0, y), (880, 38), ui.T)


head = row("ScoreHead", ["#", "Your answer", "Score", "The salt (its flame)"], -120, ink=ui.BLUE)
rows = [row("ScoreRow%d" % i, [str(i + 1), " ", " ", " "], -160 - i * 38, active=False) for i in range(10)]
again = ui.button_at("QuizAgainButton", "Try the quiz again", ((0, 20), (300, 54), ui.B, ui.B))
score_ui = ui.paint(O("ScorePanel", [], [
    ui.text_at("ScoreTitle", "Your score", ((0, -12), (600, 44), ui.T, ui.T), size=30), *score_line, head, *rows,
    again], ui=True, active=False), ui.PANEL)
ui.at(score_ui, (0, -30), (900, 660), ui.C)

# The guided tour: its buttons, the objective, and a card for each step (a Next on those the tour
# can do for the student). The cards stand at the left, clear of the burner, the wire and the dishes.
CARDS = [  # field, words, the Next's method (none: the student does the step)
    ("cameraViewLeftInstruction", "Press Left to see the bench from the left.", "onClickCameraLeftNext"),
    ("cameraViewFrontInstruction", "Press Front to come back to the front of the bench.", "onClickCameraFrontNext"),
    ("zoomI", "Move the Zoom slider to zoom in and out, then press Next.", "onClickZoomNext"),
    ("orbitI", "Drag on the bench to turn round it, then press Next.", "onOrbitNext"),
    ("selectSaltInstruction", "Click the calcium dish to choose it.", "onClickSelectSaltNext"),
    ("clickOnBurnerInstruction", "Click the Bunsen burner to light it.", "onClickBunsenBurnerNext"),
    ("clickonWireInstruction", "Click the wire loop to dip it in the salt.", "onClickWireNext"),
    ("clickOnImageInstruction", "Press Hold in flame to put the loop in the flame.", "onClickImageInstructionNext"),
    # Shown over the quiz's flame too, so it names no salt.
    ("observeInstruction", "Watch the flame: the salt gives it a colour of its own.", "onClickObserveNext"),
    ("resetInstruction", "Read what the flame tells you, then press Reset.", "onResetNext"),
    ("quizModeInstruction", "Now press Quiz: name the salt from its flame.", "onClickQuizNext"),
    ("selectSaltQuizInstruction", "Click the dish at the back on the right.", "onClickSelectQuizSaltNext"),
    ("questionNextInstruction", "Tick the salt you think it was, then press Next.",
     "onClickIdentifySaltInstructionNext"),
    ("congratsInstruction", "Well done: you have done a flame test and answered a question. Press Exit tour "
                            "to go on by yourself.", None),
]
CARD_AT = ((24, -60), (460, 150), ui.L, ui.L)
guided = fieldcards.Tour("Objective: see the colour each metal's salt gives a flame, then name a salt from its flame.",
                         ((0, 40), (760, 220), ui.C), CARDS, CARD_AT)

column, views, zoom_slider, zoom_panel = camera.view_column()
# The zoom's caption on the caption's panel: a side view puts a wall of the room behind it.
ui.paint(next(k for k in zoom_panel["children"] if k["name"] == "ZoomLabel"), ui.PANEL)
caption = camera.view_caption(-420)

screen = screens.canvas("Canvas", [learn_btn, quiz_btn, identify, info, select_hint, burner_hint, wire_hint, hold,
                                   reset_pop, *inferences, question_count, quiz_ui, score_ui, reset_btn, column,
                                   zoom_panel, caption, *guided.cards.values(), guided.objective, guided.button,
                                   guided.leave], sorting=1)

# ---- components ---------------------------------------------------------------------------------
TARGET = (0.1, 0.85, 0.05)  # the burner's flame, which the camera turns round
POSES = viewpoints.around(((0.1, 1.6, -0.9), 38), ((1.45, 1.35, 0.1), 24), ((0.0, 2.55, 0.05), 88))
# The dishes stand right of the burner and their row runs away from the Left view: it comes nearer
# and higher than the Right, from behind the burner's side, so that the far cards are not much
# farther than from the front and the burner hides no dish.
POSES["Left"] = ((-0.55, 1.55, 0.5), (35, 115, 0))
MM = NS + "MouseMovement"
# The orbit keeps the front view's distance from the burner, and stays above the table.
main_cam, target, poses = orbitcam.orbit_camera(NS, TARGET, POSES, zoom_slider, (20, 80, 50),
                                                distance=round(math.dist(POSES["Front"][0], TARGET), 3),
                                                yMinLimit=10, yMaxLimit=85)

switch = fieldcards.view_switch(NS + "CameraSwitchFlameTest", main_cam, poses, views, caption)

S, B, W, F, U, Q = (NS + n for n in ("SaltController", "BunsenController", "WireController", "FlameType",
                                      "UIManager", "QuizManager"))
bench = O("SaltController", [{"type": S, "plates": [R(p) for p in plates], "table": R(tray1), "table2": R(tray2),
                              "selectSaltImage": R(select_hint), "turnOnBurnerImage": R(burner_hint),
                              "clickOnWireImage": R(wire_hint), "bunsenController": R(burner, B)}])
burner["components"].insert(0, {"type": B, "saltController": R(bench, S), "flame": R(burner_flame),
                                "platinumWire": R(wire)})
wire["components"][0].update(salts=R(salt_on_loop), clickHereButton=R(hold), infoText=R(info),
                             resetPopUp=R(reset_pop))
bind(hold, call(wire, W, "OnClickHere"))
modes = O("FlameType", [{"type": F, "learnButton": R(learn_btn, "Button"), "quizButton": R(quiz_btn, "Button"),
                         "identifySaltText": R(identify), "clickedColour": [0.1, 0.45, 0.2, 1],
                         "unclickedColour": list(ui.BLUE)}])
bind_each([learn_btn, quiz_btn, again], modes, F,
          ["OnClickedLearn", "OnClickedQuiz", "OnClickedQuiz"])
manager = O("UIManager", [{"type": U}])
bind(reset_btn, call(manager, U, "Reset"))
quiz = O("QuizManager", [{"type": Q, "scoreTable": [R(r) for r in rows], "quizUI": R(quiz_ui), "scoreUI": R(score_ui),
                          "questionCount": R(question_count), "toggle": R(answers),
                          "scoreNum": R(score_num, "Text"), "questionCountText": R(count_text, "Text"),
                          "attemptedCount": R(attempted, "Text"), "correctAnswerCountText": R(correct, "Text"),
                          "nextButton": R(next_btn), "finishButton": R(finish_btn)}])
for t in choices:
    t["components"][1]["onValueChanged"] = [call(quiz, Q, "ToggleValueChanged")]
bind_each([next_btn, finish_btn], quiz, Q, ["OnClickNext", "OnClickFinish"])

I = NS + "Instructions"
guide = guided.guide(I, "instructions", "exitInstructions",
                     ["onClickInstruction", "onClickExitInstruction", "onClickObjectiveNext"],
                     calciumSalt=R(plates[1]), calciumFlame=R(salt_flames[1]), calciumSaltInference=R(inferences[1]),
                     mouseMovement=R(main_cam, MM), uIManager=R(manager, U), reset=R(reset_btn))
burner["components"][0]["instructions"] = R(guide, I)

help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((0, 24), (760, 84), ui.B, ui.B))

# A weaker light from the other side: the sun comes from the left, and the Left view looked at the
# right wall's face in its shadow.
fill = O("FillLight", [{"type": "Light", "lightType": "Directional", "intensity": 0.45, "color": [1, 1, 1, 1]}],
         pos=(0, 5, 0), rot=(35, 120, 0))
scene = {"objects": [main_cam, target, *poses.values(), camera.sun(), fill, room, burner, gas, flames, tray1, tray2,
                     salts_holder, wire_rig, wire_rest, bench, modes, manager, quiz, switch, guide, guided.look, screen,
                     help_canvas, screens.event_system()]}
write_json(out_path(__file__, "FlameTest.json"), scene)
