#!/usr/bin/env python3
"""Writes FishFarming.json, the fish farming game: a farm pond with its fish, the feeder and the pH and
salinity meters on the bank, and the five stages of the game along the bottom of the screen (the
method, the fishery, the oxygen with the pH and salinity sliders, the clarity and the hardness of the
water). Each card brings its own part of the farm to life beside the pond; the walk-through of the
information panel plays one game for the student. Laid out against 1920 x 1080; this file holds only
the farm's data.
"""
import functools
import math

from scenes import apparatus, camera, geometry, guidance, labels, materials, out_path, screens, tour, ui, write_json
from scenes.animators import Anim, St
from scenes.core import O, R, bind, call, set_active
from scenes.livestock import fish, pond, pond_feeder, school
from scenes.curves import turn
from scenes.farm import closing_strip, farmyard_sound, stage_bar_looks

NS = "FishFarming."
GM = NS + "GameManager"
TITLE = "Fish Farming"
PLAN = ("Fish Farming: run a fish farm in five stages. In each stage pick a card, watch the farm change, then "
        "press Proceed. Every choice scores health and productivity out of 5.")

GRASS = [0.42, 0.62, 0.3, 1]
CONCRETE = [0.72, 0.72, 0.7, 1]
SEA = [0.16, 0.4, 0.62, 1]
LEAF = [0.2, 0.5, 0.22, 1]
BARK = [0.42, 0.3, 0.18, 1]
SILVER = [0.72, 0.76, 0.8, 1]
WHITE = [0.95, 0.95, 0.95, 1]
PLASTIC = [0.95, 0.85, 0.2, 1]
SCREEN = [0.08, 0.12, 0.1, 1]
READOUT = [0.45, 1, 0.55, 1]

# The two water materials the salinity slider and the water buttons tint (blue follows the salinity).
WATER_MATERIALS = {"PondWater": [0.25, 0.55, 0.4, 0.6], "TankWater": [0.25, 0.55, 0.4, 0.6]}


water_material = functools.partial(materials.shared, "Fish")


def tree(name, pos, height=2.4, crown=1.4):
    return apparatus.group(name, pos, [
        apparatus.prop("Trunk", "cylinder", (0, height / 2, 0), (0.22, height / 2, 0.22), BARK),
        apparatus.prop("Crown", "sphere", (0, height + crown * 0.35, 0), (crown, crown, crown), LEAF)])


def meter(name, pos, caption, reading, toward=1, reach=0.4):
    """A water meter on its post at the bank: a case with its screen, whose reading the game writes,
    and its probe on a cable down into the water."""
    case = apparatus.block("Case", (0, 1.6, 0), (1.9, 1.3, 0.2), PLASTIC)
    screen = apparatus.prop("Screen", "cube", (0, 1.75, -0.11), (1.6, 0.7, 0.02), SCREEN)
    value = labels.text3d("Reading", reading, (0, 1.75, -0.125), size=0.13, color=READOUT)
    name_plate = labels.ink(caption.replace(" ", "") + "Caption", caption, (0, 1.18, -0.11), size=0.075)
    post = apparatus.prop("Post", "cylinder", (0, 0.5, 0.12), (0.12, 0.5, 0.12), apparatus.METAL)
    # The probe hangs in the pond `toward` (+1: the pond lies to the right).
    cable = apparatus.rod("Cable", (0.8 * toward, 0.96, 0.0), (1.7 * toward, 0.2, reach), 0.025, apparatus.RUBBER)
    probe = apparatus.prop("Probe", "cylinder", (1.7 * toward, 0.2, reach), (0.08, 0.12, 0.08), apparatus.DARK)
    return apparatus.group(name, pos, [post, case, screen, value, name_plate, cable, probe]), value


# ---- the farm that is always there: the pond, its fish, the feeder and the two meters ----
# The ground reaches past the view's top corners and every side the camera orbits to: its far edge
# and the sky beyond it showed at the top corners.
ground = apparatus.prop("Ground", "cube", (0, -0.05, 4), (260, 0.1, 260), GRASS)
main_pond = pond("FarmPond", (0, 0, 0), (7, 4.5), 0.45, water_material("PondWater"))
fish_school = school("PondFish", (0, 0, 0), 1.6, 5, 0.22)
ph_meter, ph_reading = meter("PhMeter", (-5.0, 0, -1.2), "pH meter", "7.0")
salt_meter, salt_reading = meter("SalinityMeter", (5.0, 0, 2.6), "Salinity meter", "40.0", toward=-1, reach=-0.7)
feeder = pond_feeder("Feeder", (2.2, 0, -3.0))
# The shed stands at the farm's back: in front, the extensive method's big pond lay behind it and the
# shed stood in its water.
shed = apparatus.group("Shed", (-7, 0, 9.5), [
    apparatus.block("Walls", (0, 1.1, 0), (3, 2.2, 2.4), [0.85, 0.8, 0.7, 1]),
    apparatus.prop("Roof", "cube", (0, 2.3, 0), (3.4, 0.2, 2.8), [0.6, 0.25, 0.2, 1]),
    apparatus.prop("Door", "cube", (0, 0.8, -1.22), (0.8, 1.6, 0.04), BARK)])
farm = apparatus.group("Farm", (0, 0, 0), [ground, main_pond, fish_school, ph_meter, salt_meter, feeder, shed,
                                          tree("Tree1", (-12, 0, 6)), tree("Tree2", (14.5, 0, 9.5), 2.8, 1.6)])

# ---- the land visuals: the farm as the game goes on ----
lands = [
    # The sign stands right of the pH meter, on the pond's front bank: in front of the meter it stood
    # over the meter's post.
    apparatus.group("Land0Pond", (0, 0, 0), [
        apparatus.prop("PondSign", "cube", (-2.5, 0.6, -2.9), (0.08, 1.2, 0.08), BARK),
        apparatus.block("PondSignBoard", (-2.5, 1.25, -2.95), (1.3, 0.55, 0.06), WHITE),
        labels.ink("PondSignText", "Fish pond", (-2.5, 1.25, -2.99), size=0.08)]),
    apparatus.group("Land1Fingerlings", (0, 0, 0), [
        school("Fingerlings", (-1.8, 0, 0.8), 0.8, 6, 0.2, 0.45, 8, SILVER),
        apparatus.barrel("SeedBucket", (-3.7, 0.3, -2.8), (0.5, 0.3, 0.5), [0.2, 0.45, 0.85, 1])]),
    apparatus.group("Land2Grown", (0, 0, 0), [school("GrownFish", (1.2, 0, 0.3), 1.2, 6, 0.22, 1.4, 14)]),
    apparatus.group("Land3Harvest", (0, 0, 0), [
        apparatus.barrel("Basket1", (-1.5, 0.25, -3.0), (0.7, 0.25, 0.7), [0.7, 0.55, 0.3, 1]),
        apparatus.barrel("Basket2", (-0.5, 0.25, -3.1), (0.7, 0.25, 0.7), [0.7, 0.55, 0.3, 1]),
        fish("HarvestFish1", (-1.5, 0.55, -3.0), 30, 1.2),
        fish("HarvestFish2", (-0.5, 0.55, -3.1), 120, 1.2),
        apparatus.rod("NetPole", (3.6, 0.0, 2.6), (4.3, 1.4, 2.6), 0.04, BARK)]),
]

# ---- the cards' scenes, one per card (the soft water has none) ----
TANK = [(1.3, 0.0), (1.3, 0.9)]


def tank_water():
    o = apparatus.shaped("TankWater", geometry.filling(TANK, 0.12, 0.78), "tankwater", (0, 0.45, 0), (2.6, 0.45, 2.6),
                         (1, 1, 1, 1))
    o["components"][0]["material"] = water_material("TankWater")
    return o


sea = apparatus.group("Sea", (0, 0, 0), [
    # The sea from the beach to the horizon, as wide as the ground: a strip of it ended at the top corners.
    apparatus.prop("SeaWater", "cube", (0, 0.1, 73), (260, 0.2, 120), SEA),
    apparatus.prop("Beach", "cube", (0, 0.05, 12.5), (260, 0.1, 1.2), [0.9, 0.82, 0.6, 1])])
scenes = [
    apparatus.group("ExtensivePond", (-12, 0, 1.5), [
        pond("BigPond", (0, 0, 0), (5.5, 5), 0.4, water_material("TankWater"), bank=[0.5, 0.45, 0.3, 1]),
        school("FewFish", (0, 0, 0), 1.6, 3, 0.2)]),
    # Back from the bank, where they stand clear of the water readings' panel over the right of the farm.
    apparatus.group("IntensiveTanks", (10, 0, 5), [
        apparatus.group("Tank%d" % k, (0, 0, z), [
            apparatus.shaped("TankWall", geometry.vessel(TANK, 0.12, lip=False), "tank", (0, 0.45, 0),
                             (2.6, 0.45, 2.6), CONCRETE),
            tank_water(),
            school("TankFish", (0, 0, 0), 0.7, 7, 0.5, 0.7, 6)]) for k, z in enumerate((-1.6, 1.6))]),
    apparatus.group("MarineCage", (0, 0, 0), [
        sea, apparatus.barrel("CageRing", (6, 0.28, 15.5), (3.2, 0.08, 3.2), [0.9, 0.9, 0.9, 1]),
        apparatus.prop("CageNet", "cylinder", (6, 0.2, 15.5), (3.0, 0.02, 3.0), [0.25, 0.3, 0.3, 1])]),
    apparatus.group("InlandRiver", (0, 0, 0), [
        apparatus.prop("River", "cube", (-17, 0.03, 4), (4, 0.06, 30), [0.3, 0.55, 0.7, 1]),
        apparatus.group("Reeds", (-14.6, 0, 0), [
            apparatus.prop("Reed%d" % k, "cylinder", (0, 0.5, -6 + 1.4 * k), (0.08, 0.5, 0.08), [0.45, 0.6, 0.2, 1])
            for k in range(6)])]),
    apparatus.group("Estuary", (0, 0, 0), [
        apparatus.prop("Brackish", "cube", (-14, 0.04, 11.5), (8, 0.08, 4), [0.35, 0.5, 0.5, 1]),
        tree("Mangrove1", (-16, 0, 11), 1.6, 1.3), tree("Mangrove2", (-12.5, 0, 12), 1.8, 1.2)]),
    apparatus.group("OxygenLow", (0, 0, 0), [fish("Gasping%d" % k, (-1 + k, 0.42, -0.8), 90 * k, 1.0)
                                             for k in range(3)]),
    apparatus.group("OxygenHigh", (0.8, 0, 1.0), [
        apparatus.prop("FloatLeft", "capsule", (-0.5, 0.48, 0), (0.25, 0.7, 0.25), WHITE, (90, 0, 0)),
        apparatus.prop("FloatRight", "capsule", (0.5, 0.48, 0), (0.25, 0.7, 0.25), WHITE, (90, 0, 0)),
        apparatus.block("Motor", (0, 0.75, 0), (0.5, 0.3, 0.4), [0.3, 0.3, 0.35, 1]),
        apparatus.group("PaddleWheel", (0, 0.5, 0.95), [
            apparatus.prop("Axle", "cylinder", (0, 0, 0), (0.08, 0.6, 0.08), apparatus.METAL, (0, 0, 90))] + [
            apparatus.prop("Paddle%d" % k, "cube", (0, 0, 0), (0.9, 0.5, 0.05), [0.2, 0.4, 0.8, 1], (45 * k, 0, 0))
            for k in range(4)], comps=[Anim("Paddles", [], [St("Turn", 1.5, curves=[turn(
                "", (0, (0, 0, 0)), (0.75, (180, 0, 0)), (1.5, (360, 0, 0)), smooth=False)], loop=True)], [],
                default="Turn")]),
        apparatus.group("Bubbles", (0, 0.47, 1.0), [
            apparatus.prop("Bubble%d" % k, "sphere", (0.4 * math.cos(k), 0, 0.3 * math.sin(k * 2)), (0.12, 0.06, 0.12),
                           WHITE) for k in range(6)])]),
    apparatus.group("ClearWater", (0, 0, 0), [
        apparatus.rod("SecchiRope", (-2.2, 0.95, 1.2), (-2.2, 0.15, 1.2), 0.015, WHITE),
        apparatus.prop("SecchiDisc", "cylinder", (-2.2, 0.14, 1.2), (0.45, 0.01, 0.45), WHITE),
        apparatus.rod("SecchiPole", (-3.9, 0.1, 1.2), (-2.2, 0.95, 1.2), 0.03, BARK)]),
    apparatus.group("CloudyWater", (0, 0, 0), [
        apparatus.prop("Algae%d" % k, "cylinder", (-2.5 + 1.2 * k, 0.5, 1.2 - 0.8 * (k % 2)), (0.8, 0.01, 0.6),
                       [0.3, 0.55, 0.15, 1]) for k in range(5)]),
    apparatus.group("LimeSacks", (0, 0, 0), [
        apparatus.block("Sack1", (5.2, 0.25, 2.6), (0.8, 0.5, 0.55), WHITE),
        apparatus.block("Sack2", (5.2, 0.75, 2.6), (0.8, 0.5, 0.55), WHITE),
        apparatus.shaped("LimeHeap", geometry.revolve([(0.0, 0.0), (0.7, 0.0), (0.0, 0.5)]).outward(), "heap",
                         (5.2, 0, 1.4), (1, 1, 1), [0.93, 0.93, 0.9, 1])]),
]
# The lands and the cards' scenes wait hidden until the game shows them.
for o in lands + scenes:
    o["active"] = False

# ---- the screen ----
STAGES = [("Method", "How will you raise the fish?", [(0, "Extensive"), (1, "Intensive")]),
          ("Fishery", "Where is the fishery?", [(2, "Marine Fisheries"), (3, "Inland Fisheries"), (4, "Estuarine")]),
          ("Oxygen", "Oxygen in the water", [(5, "Low"), (6, "High")]),
          ("Clarity", "How clear is the water?", [(7, "Transparent"), (8, "Translucent")]),
          ("Hardness", "How hard is the water?", [(9, "Hard"), (10, "Soft")])]
PANEL_W, PANEL_H, GAP = 352, 344, 14  # tall enough that a third card stands clear of the chosen one's caption
CARD_FACE = [0.16, 0.36, 0.6, 1]
GO_GREEN = [0.1, 0.45, 0.22, 1]

card_buttons = {}
stage_panels, previews, proceeds, stage_cards = [], [], [], []
for k, (name, question, cards) in enumerate(STAGES):
    kids = [ui.text_at("Title", "%d. %s" % (k + 1, name), ((0, -8), (PANEL_W - 20, 40), ui.T, ui.T), 28),
            ui.text_at("Question", question, ((0, -50), (PANEL_W - 20, 34), ui.T, ui.T), 24)]
    for i, (index, text) in enumerate(cards):
        b = ui.button_at({"Low": "LowOxygen", "High": "HighOxygen"}.get(text, text.replace(" ", "")) + "Card", text, ((0, -92 - 60 * i), (PANEL_W - 60, 52), ui.T, ui.T),
                         color=CARD_FACE, size=26)
        ui.tints(b)
        card_buttons[index] = b
        kids.append(b)
    proceed = ui.button_at("Proceed", "Proceed", ((0, 14), (220, 54), ui.B, ui.B), color=GO_GREEN, size=26,
                           active=False)
    preview_text = ui.fill(ui.text("ChosenText", "", color=ui.WHITE), 6)
    preview = ui.panel("Chosen", [ui.group("Holder", [preview_text])], ui.NAVY, active=False,
                       where=((0, 14), (PANEL_W - 40, 54), ui.B, ui.B))
    kids += [proceed, preview]
    x = -2 * (PANEL_W + GAP) + k * (PANEL_W + GAP)
    panel = ui.panel("Stage%d%s" % (k + 1, name), kids, ui.PANEL, active=False,
                     where=((x, 12), (PANEL_W, PANEL_H), ui.B, ui.B))
    stage_panels.append(panel)
    previews.append(preview)
    proceeds.append(proceed)
    stage_cards.append(ui.panel("StageCard%d" % (k + 1), [ui.fill(ui.text("StageName", "%d. %s" % (k + 1, name), 24,
                                                                          [202 / 255, 212 / 255, 224 / 255, 1]), 4)],
                                ui.NAVY, where=((330 + k * 214, -24), (204, 50), ui.TL, ui.TL)))

# The water readings, with the oxygen stage: the pH and salinity sliders, their readouts and scores.
ph_slider = ui.rect(ui.slider("PhSlider", 0, 14, 7.0), (90, -40), (290, 30), ui.TL, ui.TL)
salt_slider = ui.rect(ui.slider("SalinitySlider", 0, 1, 0.4), (90, -130), (290, 30), ui.TL, ui.TL)
ph_text = ui.text_at("PhText", "7.0", ((396, -36), (90, 36), ui.TL, ui.TL), 26)
salt_text = ui.text_at("SalinityText", "40.0", ((396, -126), (90, 36), ui.TL, ui.TL), 26)
ph_score = ui.text_at("PhScore", "5/5", ((300, -80), (100, 34), ui.TL, ui.TL), 26)
salt_score = ui.text_at("SalinityScore", "5/5", ((300, -170), (100, 34), ui.TL, ui.TL), 26)
readings = ui.panel("WaterReadings", [
    ui.text_at("PhLabel", "pH", ((14, -36), (70, 36), ui.TL, ui.TL), 26, align="MiddleLeft"), ph_slider, ph_text,
    ui.text_at("PhScoreLabel", "pH score", ((14, -80), (280, 34), ui.TL, ui.TL), 24, align="MiddleLeft"), ph_score,
    ui.text_at("SalinityLabel", "Salt", ((14, -126), (76, 36), ui.TL, ui.TL), 26, align="MiddleLeft"), salt_slider,
    salt_text,
    ui.text_at("SalinityScoreLabel", "Salinity score", ((14, -170), (280, 34), ui.TL, ui.TL), 24, align="MiddleLeft"),
    salt_score,
    ui.text_at("WaterHint", "Best: pH 6.8 to 7.2, salt 30 to 50", ((0, 10), (480, 34), ui.B, ui.B), 24)],
    ui.PANEL, where=((1.5 * (PANEL_W + GAP), PANEL_H + 10), (500, 250), ui.B, ui.B))
stage_panels[2]["children"].append(readings)

# The running totals, top right.
health = ui.text_at("HealthValue", "0", ((-30, -24), (90, 44), ui.TR, ui.TR), 30)
productivity = ui.text_at("ProductivityValue", "0", ((-30, -72), (90, 44), ui.TR, ui.TR), 30)
totals = ui.panel("Totals", [
    ui.text_at("HealthLabel", "Health", ((20, -24), (200, 44), ui.TL, ui.TL), 28, align="MiddleLeft"), health,
    ui.text_at("ProductivityLabel", "Productivity", ((20, -72), (200, 44), ui.TL, ui.TL), 28, align="MiddleLeft"),
    productivity], ui.PANEL, where=((-20, -90), (330, 124), ui.TR, ui.TR))

# The opening panel and the closing panel.
start = ui.button_at("StartButton", "Start the farm", ((0, 30), (300, 60), ui.B, ui.B), size=28)
opening = ui.panel("OpeningPanel", [
    ui.text_at("OpeningTitle", "Fish Farming", ((0, -20), (700, 56), ui.T, ui.T), 40),
    ui.text_at("OpeningText", "Choose how to raise fish in five stages: the method, the fishery and the oxygen, "
               "clarity and hardness of the water. Each choice scores health and productivity out of 5.",
               ((0, 0), (760, 120), ui.C, ui.C), 26), start], ui.PANEL, where=((0, 12), (900, 330), ui.B, ui.B))
board_button = ui.button_at("ScoreBoardButton", "Score board", ((0, 0), (240, 60), ui.B, ui.B), size=28)
again = ui.button_at("PlayAgainButton", "Play again", ((0, 0), (240, 60), ui.B, ui.B), color=ui.RESET_RED, size=28)
# Below the title and the reset view button.
closing = closing_strip("Your fish farm is running", "Open the score board to see how each choice scored.",
                        [board_button, again], ui.PANEL, ui.INK, top=-150)

# The score board: its rows, the totals pair (productivity, health), the headings; the close button.
COLS = ((0, 330), (340, 180), (530, 160))
row_template = ui.at(O("ScoreRow", [{"type": "Image", "color": [0.93, 0.95, 0.98, 1]}],
                       [ui.at(ui.text("Choice", "", 26, align="MiddleLeft"), (12, 0), (COLS[0][1], 44), ui.L),
                        ui.at(ui.text("Productivity", "", 26), (COLS[1][0], 0), (COLS[1][1], 44), ui.L),
                        ui.at(ui.text("Health", "", 26), (COLS[2][0], 0), (COLS[2][1], 44), ui.L)],
                       ui=True, active=False), (30, -120), (700, 44), ui.TL)
rows = ui.at(O("Rows", [{"type": "VerticalLayoutGroup", "spacing": 6, "childForceExpandHeight": False,
                         "childControlHeight": False, "childControlWidth": True}], [], ui=True),
             (30, -120), (700, 260), ui.TL)
board_totals = ui.at(ui.group("TotalsPair", [
    ui.at(ui.text("ProductivityTotal", "0/35", 28), (COLS[1][0], 0), (COLS[1][1], 44), ui.L),
    ui.at(ui.text("HealthTotal", "0/35", 28), (COLS[2][0], 0), (COLS[2][1], 44), ui.L)]), (30, -400), (700, 44), ui.TL)
board = ui.fill(ui.group("Board", [rows, board_totals,
                                   ui.text_at("BoardTitle", "Score board", ((0, -14), (700, 50), ui.T, ui.T), 34),
                                   ui.at(ui.text("ChoiceHeading", "Choice", 26, align="MiddleLeft"), (42, -70),
                                         (COLS[0][1], 40), ui.TL),
                                   ui.at(ui.text("ProductivityHeading", "Productivity", 26), (30 + COLS[1][0], -70),
                                         (COLS[1][1], 40), ui.TL),
                                   ui.at(ui.text("HealthHeading", "Health", 26), (30 + COLS[2][0], -70),
                                         (COLS[2][1], 40), ui.TL),
                                   ui.at(ui.text("TotalLabel", "Total", 28, align="MiddleLeft"), (42, -400),
                                         (COLS[0][1], 44), ui.TL)]))
close_board = ui.button_at("CloseScoreBoard", "Close", ((0, 20), (200, 56), ui.B, ui.B), size=26)
# Opaque: the pond's glints showed through the panels' faint see-through white.
score_panel = ui.panel("ScorePanel", [board, close_board, row_template], ui.WHITE, active=False,
                       where=((0, 120), (760, 540), ui.C, ui.C))

# The information panel: the walk-through's cards, each with its Next (the last one closes the guide).
INFO = [("Welcome", "Welcome to the fish farm. This guide plays one game for you: watch the farm and the scores."),
        ("Stages", "The game has five stages along the bottom. In each one you pick a card, then press Proceed."),
        ("Started", "The farm is open: both scores start at 0 and the first stage, the method, is shown."),
        ("Method", "Extensive farming keeps few fish in a big pond; intensive farming keeps many in tanks."),
        ("Intensive", "Intensive: many fish fed every day in concrete tanks. Productivity 5, health 3."),
        ("Scored", "Proceed scores the card and opens the next stage: where is the fishery?"),
        ("Estuarine", "Estuarine: where a river meets the sea the water is brackish. Health 4, productivity 5."),
        ("Oxygen", "Now the water. Fish need oxygen, the right pH and the right salinity."),
        ("HighOxygen", "High oxygen: an aerator stirs air into the pond. Health 5, productivity 5."),
        ("PhMeter", "The pH meter on the bank reads how acid the water is. 6.8 to 7.2 scores 5."),
        ("Alkaline", "The guide has set the pH to 10: too alkaline, so the pH score drops to 3 out of 5."),
        ("Salinity", "The salinity meter reads the salt in the water. 30 to 50 scores 5."),
        ("Bonus", "Proceeding now adds the water bonus: health 10, productivity the pH and salinity scores."),
        ("Clear", "Clear water lets sunlight in for the plants the fish feed on. Health 5, productivity 5."),
        ("NextHard", "The last stage: hard water has the calcium fish need for their bones."),
        ("Hard", "Hard water: lime keeps it so. Health 3, productivity 5."),
        ("Finished", "All five stages are scored: the farm is running."),
        ("Board", "The score board lists each choice with its scores and the totals out of 35."),
        ("YourTurn", "Now play the game yourself. Close the guide to start again.")]
# Where the cards stand: at the top right, short enough to end above the water readings' panel; the
# intensive tanks' card at the top left, since the tanks it tells of stand at the right.
CARD_AT = ((-20, -230), (540, 220), ui.TR, ui.TR)
CARD_PLACES = {"Intensive": ((20, -140), (540, 220), ui.TL, ui.TL)}
info_cards = []
for k, (name, words) in enumerate(INFO):
    last = k == len(INFO) - 1
    button = ui.button_at("CloseGuideButton" if last else "NextButton", "Close the guide" if last else "Next",
                          ((-16, 14), (260 if last else 160, 54), ui.BR, ui.BR), size=26,
                          color=ui.RESET_RED if last else ui.BLUE)
    info_cards.append(ui.panel("Info" + name, [ui.text_at("InfoText", words, ((16, 36), (-32, -86), (0, 0), ui.C,
                                                                               (1, 1)), 26), button],
                               ui.YELLOW, active=False, where=CARD_PLACES.get(name, CARD_AT)))
information = ui.group("InformationPanel", info_cards)
# The guide not yet opened: a "New" tag on the corner of How to play (a bare orange square beside
# it read as a stray); the button's first press takes the tag away. Presses go through it to the button.
info_badge = ui.at(O("InfoBadge", [{"type": "Image", "color": ui.ORANGE, "raycastTarget": False}],
                     [ui.fill(ui.text("InfoBadgeText", "New", 18, color=ui.INK))], ui=True), (4, 12), (56, 28), ui.TL)
info_button = ui.button_at("HowToPlayButton", "How to play", ((-20, -20), (300, 56), ui.TR, ui.TR), size=26)
info_button["children"].append(info_badge)
top_bar = ui.group("CommonTopBottomDetails", [], active=False)
rest_view = ui.button_at("ResetViewButton", "Reset view", ((760, -82), (220, 50), ui.TL, ui.TL))

title = ui.text_at("Title", TITLE, ((330, -80), (400, 44), ui.TL, ui.TL), 32, align="MiddleLeft")
screen = ui.canvas("Canvas", [title, rest_view] + stage_cards + [totals, info_button, top_bar] +
                   stage_panels +
                   [opening, closing, score_panel, information])
# The walk-through locks the game's buttons it presses: locked, their captions still read.
ui.legible_tints(screen)

# ---- the game and the water's look, and their wiring ----
game = O("GameManager")
stage_locks = [O("Stage%dLock" % (k + 1)) for k in range(len(STAGES))]
# The guide plays a fresh game: every card is free again as it opens.
unlock = O("CardsUnlock", [{"type": NS + "ButtonOff"}])
volume, look_fields = tour.look()
card_list = [card_buttons[i] for i in range(11)]
lands_and_scenes = {"LandChanging": [R(l) for l in lands], "SceneInteractivity": [R(s) for s in scenes]}
farm_sound = farmyard_sound()
game["components"].append(dict({
    "type": GM,
    "ScenePanel": [R(opening)] + [R(p) for p in stage_panels] + [R(closing)],
    "BottomPreviewPanel": [R(p) for p in previews],
    "CardCurrentPanel": [R(c) for c in stage_cards], "card_ho": stage_bar_looks(stage_cards, ui.NAVY),
    "ProceedObj": [R(p) for p in proceeds], "EnvironmentAudio": R(farm_sound, "AudioSource"),
    "ClickInfoDetails": [R(b, "Button") for b in card_list],
    "TopBottomPanel": R(top_bar),
    "InformationPanel": R(information),
    "Health": R(health, "Text"), "HealthScorePoint": R(health, "Text"),
    "Productivity": R(productivity, "Text"), "ProductivityScorePoint": R(productivity, "Text"),
    "ScorePanel": R(score_panel),
    "TextScorePanel": R(row_template),
    "InformationChild": [R(c) for c in info_cards],
    "Salinity": R(salt_slider, "Slider"), "PhLevel": R(ph_slider, "Slider"),
    "PhText": R(ph_text, "Text"), "SalanityText": R(salt_text, "Text"),
    "PhValue": R(ph_reading, "TextMesh"), "SalanityValue": R(salt_reading, "TextMesh"),
    "PhScore": R(ph_score, "Text"), "SalanityScore": R(salt_score, "Text"),
}, **lands_and_scenes, **look_fields))
# The walk-through presses these in its order (the slider at entry 7 is set to pH 10).
nothing = O("NoPress")
game["components"][0]["AllButton"] = [R(o) for o in (
    start, card_buttons[1], proceeds[0], card_buttons[4], proceeds[1], card_buttons[6], nothing, ph_slider, nothing,
    proceeds[2], card_buttons[7], proceeds[3], card_buttons[9], proceeds[4], board_button, close_board)]

water_look = O("WaterLook", [{
    "type": NS + "SliderMat", "Salinity": R(salt_slider, "Slider"),
    "ExtensiveMat": [water_material(n) for n in WATER_MATERIALS],
    "Transparent": R(card_buttons[7], "Image"), "Translucent": R(card_buttons[8], "Image"),
    "Low": R(card_buttons[5], "Image"), "High": R(card_buttons[6], "Image"),
    "Hard": R(card_buttons[9], "Image"), "Soft": R(card_buttons[10], "Image"),
    "Confirm": R(proceeds[2], "Image")}])
for k, (lock, (_, _, cards)) in enumerate(zip(stage_locks, STAGES)):
    lock["components"].append({"type": NS + "ButtonOff",
                               "ButtonElementOff": [R(card_buttons[i], "Button") for i, _ in cards]})
WATER_CALLS = {5: "ButtonMatLow", 6: "ButtonMatHight", 7: "ButtonMatTrans", 8: "ButtonMatTranslucent",
               9: "ButtonMatHard", 10: "ButtonMatSoft"}
for i, method in WATER_CALLS.items():
    bind(card_buttons[i], call(water_look, NS + "SliderMat", method))
# A proceed scores its stage once: it goes as it is pressed and its stage's cards lock, so neither a
# second press nor a late change of an earlier card can score that stage again.
for k, p in enumerate(proceeds):
    calls = [call(game, GM, "ProceedButton"), set_active(p, False), call(stage_locks[k], NS + "ButtonOff",
                                                                         "ButtonPress")]
    if k == 2:
        calls.append(call(water_look, NS + "SliderMat", "ButtonSelect"))
    bind(p, *calls)
bind(start, call(game, GM, "ProceedButton"), set_active(opening, False))
# The board opens over the closing panel and beside the water readings, which would show through it
# and under its edge: both step aside while the board shows and come back when it closes.
bind(board_button, call(game, GM, "OpenClickHearButton"), set_active(closing, False), set_active(readings, False))
bind(close_board, call(game, GM, "CloseClickHearButton"), set_active(closing, True), set_active(readings, True))
bind(again, call(game, GM, "PlayAgain", R(again, "Button")))
unlock["components"][0]["ButtonElementOn"] = [R(b, "Button") for b in card_list]
bind(info_button, call(game, GM, "InformationButton", R(info_badge, "Image")), call(unlock, NS + "ButtonOff", "ButtonPress"),
     set_active(info_badge, False))
for c in info_cards:
    b = c["children"][1]
    bind(b, call(game, GM, "closeInformationButton" if b["name"] == "CloseGuideButton" else "InstructionNextButton"))

# The game plan lies wholly over the opening panel at the bottom: above it, the panel's "Start the
# farm" stood beside the plan's own Start and began the game under the plan.
help_canvas = guidance.windows(PLAN, plan_rect=((0, -345), (920, 384)))
# The camera orbits the pond's middle as the student drags the farm (not while a water slider is
# dragged); it starts on the orbit, 12.45 m from its target along its view.
orbit_target = O("OrbitTarget", pos=(0, 0, -1.46))
cam = camera.main(pos=(0, 8, -11), rot=(40, 0, 0), fov=70, background=[0.62, 0.8, 0.95, 1], comps=[{
    "type": NS + "CameraMouseControll", "target": R(orbit_target), "distance": 12.45, "xSpeed": 12, "ySpeed": 60,
    "yMinLimit": 15, "yMaxLimit": 70, "distanceMin": 6, "distanceMax": 16,
    "PositionX": 0, "PostionY": 8, "PositionZ": -11, "RotationX": 0.34202, "RotationY": 0, "RotationZ": 0,
    "RotationWs": 0.93969}])
bind(rest_view, call(cam, NS + "CameraMouseControll", "CameraRestPos"))
for s_ in (ph_slider, salt_slider):
    s_["components"][0]["onValueChanged"] = [call(cam, NS + "CameraMouseControll", "SliderValueChange")]
scene = {"objects": [cam, orbit_target, camera.sun(), volume, farm] + lands + scenes +
         [screen, game, farm_sound, water_look] + stage_locks + [unlock, nothing, help_canvas, screens.event_system()]}
path = out_path(__file__, "FishFarming.json")
write_json(path, scene)
materials.write_shared(path, "Fish", WATER_MATERIALS)
