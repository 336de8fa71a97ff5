#!/usr/bin/env python3
"""Writes PhysicsLabScene.json, the laws of motion bench: the three laws as main tabs, each with its
experiments, one experiment open at a time under "Main".

"Cardboard & Coin" (first law, inertia of rest): a card lies beside a glass tumbler on the lab's
table with a coin beside it. The student clicks the card (it is laid over the tumbler's mouth), then
the coin (it is laid on the card), sets the flick's strength and presses Flick: a finger flicks the
card; a slow push carries the coin along, a quick flick leaves it to drop into the tumbler.

Every builder is the scene library's; this file holds only the bench's data.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, geometry, kit, labframe, meshes, out_path, ui, write_json  # noqa: E402
from scenes.animators import state  # noqa: E402
from scenes.core import O, R, bind, call  # noqa: E402
from scenes.curves import move, show  # noqa: E402

NS = "LawsOfMotion."
TABLE_TOP = 0.8
CARD = [0.76, 0.6, 0.4, 1]
COIN = [0.85, 0.68, 0.25, 1]
SKIN = [0.93, 0.75, 0.6, 1]
MARK = [1, 0.55, 0.1, 1]

# ---- the cardboard and coin bench (its frame: the tumbler's foot at the origin) -----------------
RIM, GLASS_R, FOOT_R = 0.11, 0.04, 0.03
CARD_SIDE, CARD_T, COIN_R, COIN_T = 0.12, 0.003, 0.012, 0.003
CARD_START, COIN_START = (-0.17, CARD_T / 2, -0.02), (-0.07, COIN_T / 2, -0.11)
CARD_ON = (0, RIM + CARD_T / 2, 0)
COIN_ON = (0, RIM + CARD_T + COIN_T / 2, 0)


def marker(name, scale, active):
    """A small orange ball over a part, the next thing to click (kept its size under the part's scale)."""
    lift = 0.035
    return apparatus.prop(name, "sphere", (0, lift / scale[1], 0),
                          (0.012 / scale[0], 0.012 / scale[1], 0.012 / scale[2]), MARK, active=active)


tumbler = geometry.vessel([(0.0, 0.0), (FOOT_R, 0.0), (GLASS_R, RIM)], 0.003, lip=False)
glass = apparatus.group("Glass", (0, 0, 0), [
    apparatus.shaped("GlassBody", tumbler, "tumbler", (0, RIM / 2, 0), (2 * GLASS_R, RIM / 2, 2 * GLASS_R),
                     apparatus.GLASS_WALL),
    O("GlassDetector", [{"type": NS + "CheckStatusScene", "size": [0.1, 0.03, 0.1]}], pos=(0, RIM + CARD_T / 2, 0))],
    comps=[apparatus.kinematic()])
glass["components"][0]["mass"] = 20

card = kit.part(NS, "CardBoard", ["BoardClicked"],
                states=[state("BoardClicked", 1.5, curves=[move("", (0, CARD_START), (0.6, (CARD_START[0], 0.2,
                                                                                             CARD_START[2])),
                                                               (1.5, CARD_ON))])])
card_scale = (CARD_SIDE, CARD_T, CARD_SIDE)
apparatus.look(card, "cube", CARD_START, card_scale, CARD)
card["children"] = [marker("CardMarker", card_scale, True), O("TrackPoint")]
card["components"].append({"type": "Rigidbody", "isKinematic": True, "useGravity": False, "mass": 5})

coin = kit.part(NS, "Coin", ["CoinClicked"],
                states=[state("CoinClicked", 1.5, curves=[move("", (0, COIN_START), (0.6, (COIN_START[0], 0.22,
                                                                                          COIN_START[2])),
                                                              (1.5, COIN_ON))])])
coin_scale = (2 * COIN_R, COIN_T / 2, 2 * COIN_R)
apparatus.look(coin, "cylinder", COIN_START, coin_scale, COIN)
coin["children"] = [marker("CoinMarker", coin_scale, False)]
coin["components"].append({"type": "Rigidbody", "isKinematic": True, "useGravity": False, "mass": 5})

# The finger that flicks: it waits at the card's near edge and snaps forward on "Flicked".
FINGER_AT = (-CARD_SIDE / 2 - 0.075, RIM + 0.012, 0)
finger = apparatus.prop("Finger", apparatus.hand_in_capsule((0.05, 0.07, 0.05), curl=0.1), FINGER_AT,
                        (0.05, 0.07, 0.05), SKIN, (0, 0, -90), active=False)
finger["components"].append(kit.anim("Finger", [
    state("Flick", 0.6, curves=[move("", (0, FINGER_AT), (0.3, (FINGER_AT[0] + 0.03, FINGER_AT[1], 0)),
                                     (0.6, FINGER_AT))])],
    params=[{"name": "Flicked", "type": "Trigger"}],
    transitions=[{"from": "Idle", "to": "Flick", "conditions": [{"mode": "If", "parameter": "Flicked"}]},
                 {"from": "Flick", "to": "Idle", "hasExitTime": True, "exitTime": 1}]))

# The flick panel (a screen canvas of the bench): the strength, then Flick with its tour hint.
strength = ui.slider("FlickSlider", 0, 1, 0)
flick = ui.button("FlickButton", "Flick", size=26)
# The hint stands left of the button, clear of the strength's slider.
flick["children"].append(ui.at(ui.paint(ui.text("FlickHint", "Drag the strength, then press Flick", size=22,
                                                active=False), ui.YELLOW), (-16, 0), (300, 70), ui.L, ui.RIGHT))
flick_panel = ui.at(ui.paint(O("FlickPanel", [], [
    ui.rect(ui.text("FlickCaption", "Strength of the flick", size=24), *ui.top_strip(36, 8)),
    ui.at(ui.text("FlickSlow", "slow push", size=20, align="MiddleLeft"), (16, -48), (160, 28), ui.TL),
    ui.at(ui.text("FlickQuick", "quick flick", size=20, align="MiddleRight"), (-16, -48), (160, 28), ui.TR),
    ui.at(strength, (0, -92), (380, 28), ui.T),
    ui.at(flick, (0, 14), (180, 56), ui.B)], active=False, ui=True), ui.PANEL), (-40, 220), (440, 200), ui.BR)
flick_canvas = ui.canvas("CoinCanvas", [flick_panel], sorting=2)

coin_bench = O("CoinBench", [], [glass, card, coin, finger, flick_canvas], pos=(0, TABLE_TOP, 0), active=False)
coin_bench["components"] += [
    {"type": NS + "ObjectClick", "highlightInstrText": ["Click the cardboard to lay it over the tumbler.",
                                                       "Click the coin to place it on the cardboard."]},
    {"type": NS + "TabCoinFlick", "cCoinCanvas": R(flick_panel), "gCoin": R(coin), "gCardBoard": R(card),
     "Hand": R(finger)},
    {"type": NS + "AddForce", "mainParent": R(coin_bench), "nextButton": R(flick, "Button"),
     "rb": R(card, "Rigidbody"), "gFlickSlider": R(strength, "Slider"), "Hand": R(finger), "Glass": R(glass),
     "sideForce": 10}]
bind(flick, call(coin_bench, NS + "AddForce", "Addforce"))


# ---- the screen: the message box of the idle hints and the inference panel ----------------------
def inference_tray():
    """The inference panel (kit.inference_panel's shape): its heading (on its plate, child 0) and its
    message (on its tray, child 1) show only while it is up; the notch stays to bring the last
    inference back."""
    p = kit.inference_panel(NS)
    p["components"][0]["color"] = [1, 1, 1, 0]
    head, msg = p["children"][0], p["children"][1]
    plate = ui.paint(O("HeadingPlate", [], [ui.fill(head, 4)], ui=True), ui.YELLOW)
    tray = ui.paint(O("Tray", [], [ui.fill(msg, 10)], ui=True), ui.YELLOW)
    p["children"][0], p["children"][1] = plate, tray
    for st in p["components"][1]["runtimeAnimatorController"]["layers"][0]["states"]:
        up = st["name"] == "inferencePanelUp"
        st.setdefault("curves", []).extend([show("HeadingPlate", (0, up)), show("Tray", (0, up))])
    plate["active"] = tray["active"] = False
    return ui.rect(p, (0, 16), (1100, 200), ui.B, ui.B)


message_box = ui.at(ui.paint(O("CustomMessageBox", [], [ui.fill(ui.text("CustomMessageText", "", size=24), 12)],
                               ui=True), ui.YELLOW), (496, -495.1), (460, 100), ui.TR)
shell = labframe.Shell(NS, "Newton's laws of motion: choose a law, then one of its experiments, and watch how bodies "
                           "keep their state of rest or motion.", ((120, -110), (560, 180), ui.T), tab_width=760,
                       title="Laws of Motion", extra=[message_box], after_objective=[inference_tray()],
                       rects={"InferencePanel/HeadingPlate": ((0, 146), (460, 44), ui.B, ui.B),
                              "InferencePanel/Notch": kit.INFERENCE_RECTS["InferencePanel/Notch"],
                              "InferencePanel/Tray": ((0, 10), (-40, 130), ui.BL, ui.B, ui.BR)})
shell.templates([coin_bench])
manager = shell.manager(customMessageBox=R(message_box))
coin_exp = shell.experiment("Cardboard & Coin", coin_bench, [0, 1],
                            ["Click the cardboard to lay it over the tumbler.",
                             "Click the coin to place it on the cardboard."])
lab = apparatus.lab_room("PhysicsLab", 0, (2.4, 1.2), (2.2, 1.0), wall_z=1.2)
controller = labframe.controller(NS, manager, [coin_exp], name="Main", PhysicsLab=R(lab),
                                 SwitchCamera=R(shell.views), ZoomSliderGameObj=R(shell.zoom_box))
scene = shell.scene(controller, (0, TABLE_TOP + 0.07, 0), {
    "Front": ((0, TABLE_TOP + 0.3, -0.62), (22, 0, 0)), "Left": ((-0.62, TABLE_TOP + 0.3, 0), (22, 90, 0)),
    "Right": ((0.62, TABLE_TOP + 0.3, 0), (22, -90, 0)), "Top": ((0, TABLE_TOP + 0.75, 0), (88, 0, 0))},
    room=[lab])
write_json(out_path(__file__, "PhysicsLabScene.json"), scene)
