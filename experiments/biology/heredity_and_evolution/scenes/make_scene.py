#!/usr/bin/env python3
"""Writes Heredity_And_Evolution.json: the heredity and evolution lab. A bench with a microscope, a
hair on its stand and a glass slide; a tab bar (Heredity, Evolution) whose rows open the activities:
the monohybrid crosses of pea plants (C, c) and guinea pigs (B, b) with their Punnett squares and
ratio quizzes, the dihybrid cross, sex determination, the hair-to-DNA microscope chain and its
parts quiz, the evolution of the horse, homologous organs and a multiple-choice quiz. The camera
views, the zoom slider and the guided tour of the camera controls sit on the right.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, camera as camera_views, kit, out_path, tour, ui, write_json  # noqa: E402
from scenes.core import O, R, bind, call  # noqa: E402
from scenes.namespace import Namespace  # noqa: E402

NS = "Heredity_And_Evolution."
PAGE = [0.97, 0.97, 0.95, 1]
SHEET = [1, 1, 1, 1]
BOX = [0.86, 0.9, 0.96, 1]
GREEN = [0.16, 0.5, 0.24, 1]
VIOLET = [0.45, 0.25, 0.65, 1]
BROWN = [0.4, 0.26, 0.16, 1]
DIM = [0.3, 0.32, 0.36, 1]
ORANGE = [0.62, 0.3, 0.02, 1]
RED = [0.7, 0.15, 0.1, 1]


def Btn(name, caption, calls=(), pos=(0, 0), size=(220, 56), color=ui.BLUE, anchor=ui.C, size_text=24):
    return ui.rect(ui.button(name, caption, size=size_text, color=color, calls=list(calls)), pos, size, anchor, anchor)


def Txt(name, caption, pos=(0, 0), size=(1300, 60), font=26, color=ui.INK, anchor=ui.C, active=True):
    t = ui.rect(ui.text(name, caption, size=font, color=color), pos, size, anchor, anchor)
    t["active"] = active
    return t


BACK = O("Back", [])


def Page(name, title, kids=(), active=False):
    """A page of an activity: an opaque sheet over the bench with its title at the top and a button
    back to the bench in its corner."""
    head = Txt(name + "Title", title, (0, -40), (1200, 60), 32, anchor=ui.T)
    close = Btn(name + "Close", "Back to the bench", [call(BACK, NS + "Back", "GoBackToMainScreen")], (-20, -20),
                (230, 50), color=DIM, anchor=ui.TR, size_text=20)
    return ui.rect(O(name, [{"type": "Image", "color": PAGE}], [head] + list(kids) + [close], active=active, ui=True),
                   (0, -30), (1560, 860))


comp = Namespace(NS).add  # comp(o, "Kind", field=...): o with the module's component added


def C(o, type_name):
    """The module component of that type on `o`."""
    return next(c for c in o["components"] if c["type"] == NS + type_name)


def M(o, method, arg=None):
    """A call of the module component `o` carries (its last one)."""
    return call(o, o["components"][-1]["type"], method, arg)


# ----- the box quizzes (Punnett squares) -----

BOX_NAMES = ("First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eight", "Nine", "Ten", "Eleven",
             "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen")

def BoxQuiz(name, title, rows, cols, tokens, key, kind="QuizActivity", note="", answer="", side=2):
    """A Punnett square of `side` x `side` boxes: gametes along the top and the side, boxes the student
    taps, one answer button per token, Submit and Clear. Returns the page (its quiz component is the
    last)."""
    boxes = []
    kids = [Txt(name + "Note", note, (0, -105), (1400, 50), 24, anchor=ui.T)]
    # (first box's centre, step between boxes, box size, label and token font) by the square's side
    (x0, y0), step, box, font = {2: ((-110, 120), (220, 200), (200, 180), 30),
                                 4: ((-330, 190), (185, 106), (170, 96), 24)}[side]
    for i, g in enumerate(cols):
        kids.append(Txt("%sCol%d" % (name, i), g, (x0 + step[0] * i, 230 if side == 2 else 268),
                        (200 if side == 2 else 170, 50), font, VIOLET))
    for i, g in enumerate(rows):
        kids.append(Txt("%sRow%d" % (name, i), g, (-360 if side == 2 else -490, y0 - step[1] * i), (120, 50), font,
                        VIOLET))
    for i in range(side * side):
        r, c = divmod(i, side)
        b = ui.rect(O("%sBox%d" % (name, i + 1), [{"type": "Image", "color": BOX}, {"type": "Button"}], ui=True),
                    (x0 + step[0] * c, y0 - step[1] * r), box)
        boxes.append(b)
        kids.append(b)
    holder = ui.rect(O(name + "Tokens", [], ui=True), (0, 0), (10, 10))
    token_font = 40 if side == 2 else 20
    templates = [Txt("%sToken%d" % (name, j), t, (0, 0), (box[0] - 10, 60), token_font, [0.05, 0.3, 0.1, 1],
                     active=False) for j, t in enumerate(tokens)]
    for t in templates:  # a placed token lets a tap through to its box
        t["components"][0]["raycastTarget"] = False
    answers = [Btn("%sAnswer%d" % (name, j), t, pos=(420, 200 - 90 * j) if side == 2 else (480, 190 - 100 * j),
                   size=(220, 70) if side == 2 else (260, 70), color=GREEN, size_text=30 if side == 2 else 22)
               for j, t in enumerate(tokens)]
    submit = Btn(name + "Submit", "Submit", pos=(140, 60), size=(200, 60), anchor=ui.B)
    clear = Btn(name + "Clear", "Clear", pos=(-140, 60), size=(200, 60), color=DIM, anchor=ui.B)
    overlay = Txt(name + "Answer", answer, (0, 150), (1300, 50), 24, GREEN, anchor=ui.B, active=False)
    kids += [holder] + templates + answers + [submit, clear, overlay]
    page = Page(name, title, kids)
    fields = {"boxes": [R(b) for b in boxes], "answers": [R(a, "Button") for a in answers],
              "ans": [R(t) for t in templates], "canvas": R(holder), "clearBtn": R(clear, "Button"),
              "submitBtn": R(submit, "Button")}
    if side == 4:  # the sixteen-box square keeps its key in two lists and has no overlay of its own
        fields["question"] = {"answerID": list(key), "answerInput": [0] * 16}
    else:
        fields["Autofill"] = R(overlay)
        fields["question"] = dict({"answerID%d" % (i + 1): k for i, k in enumerate(key)})
    if kind == "QuizActivity":
        fields["question"].update({"answerInput%d" % (i + 1): 0 for i in range(4)})
    comp(page, kind, **fields)
    for i, b in enumerate(boxes):
        bind(b, M(page, "OnClick%sBox" % BOX_NAMES[i]))
    bind(submit, M(page, "Submit"))
    bind(clear, M(page, "Clear"))
    page["quiz"] = {"overlay": overlay}
    return page


def RatioDisplay(page, labels):
    """The counts below a ratio quiz, one per label, as "label: n"."""
    texts = []
    for i, label in enumerate(labels):
        x = -380 + 760 * i / max(1, len(labels) - 1) if len(labels) > 1 else 0
        page["children"].append(Txt("%sLabel%d" % (page["name"], i), label, (x - 70, 250), (260, 50), 26, anchor=ui.B))
        t = Txt("%sCount%d" % (page["name"], i), "0", (x + 110, 250), (80, 50), 34, VIOLET, anchor=ui.B)
        page["children"].append(t)
        texts.append(t)
    return texts


def Failure(name, retry_calls, show_calls):
    """A failure page: over its quiz, with Retry and Show me."""
    retry = Btn(name + "Retry", "Retry", retry_calls, (-160, -60))
    show = Btn(name + "ShowMe", "Show me", show_calls, (160, -60), color=GREEN)
    return Page(name, "Not quite: some boxes are wrong.", [
        Txt(name + "Text", "Try the square again, or let it fill in the answer.", (0, 60)), retry, show])


def NotQuite(prefix, words, quiz, cls):
    """The page after a wrong answer to a picture quiz: Retry asks again, Show me fills in the answer."""
    return Page(prefix + "Fail", "Not quite", [
        Txt(prefix + "FailText", words, (0, 60)),
        Btn(prefix + "Retry", "Retry", [call(quiz, NS + cls, "Retry")], pos=(-160, 70), anchor=ui.B),
        Btn(prefix + "ShowMe", "Show me", [call(quiz, NS + cls, "Autofill")], pos=(160, 70), color=GREEN,
            anchor=ui.B)])


# ----- the monohybrid crosses -----

def Cross(kind, big, small, dom, rec, trait, dom_name, rec_name, open_name, reset_name):
    """One monohybrid cross (plants or animals): its panels 0..22, the finish page, the quizzes."""
    D, d = dom, rec
    p = kind  # prefix of names
    cross_obj = O(p + "Cross", [], ui=True)
    panels = [None] * 24
    letters = [Txt("%sLetter%d" % (p, i), " ", (-420 + 280 * i, -120), (120, 60), 40, VIOLET) for i in range(4)]
    first = Btn(p + "PickDominant", dom_name, pos=(-280, 120), size=(360, 80), color=VIOLET)
    second = Btn(p + "PickRecessive", rec_name, pos=(280, 120), size=(360, 80), color=DIM)
    go = Btn(p + "Cross", "Cross them", pos=(0, 70), size=(260, 64), anchor=ui.B)
    panels[0] = Page(p + "Parents", "Monohybrid cross: " + trait,
                     [Txt(p + "Ask", "Choose the first parent, then cross the two.", (0, -110), anchor=ui.T),
                      first, second, go] + letters)
    road = {}
    for violet, slot, other in ((True, 1, 5), (False, 3, 6)):
        g1, g2 = ([D, D], [d, d]) if violet else ([d, d], [D, D])
        q = BoxQuiz("%sQuiz%d" % (p, slot), "Punnett square of the parents", g1, g2,
                    [D + D, D + d, d + d], [2, 2, 2, 2], note="Every gamete of one parent meets every gamete of the other.",
                    answer="Every box is %s%s." % (D, d))
        panels[slot] = q
        road[violet] = [q]
    for violet, slot in ((True, 7), (False, 9)):
        q = BoxQuiz("%sQuiz%d" % (p, slot), "Cross two plants of the first generation" if kind == "Pea"
                    else "Cross two of the first generation", [D, d], [D, d], [D + D, D + d, d + d], [1, 2, 2, 3],
                    note="Both parents are %s%s." % (D, d), answer="%s%s, %s%s, %s%s, %s%s." % (D, D, D, d, D, d, d, d))
        panels[slot] = q
        road[violet].append(q)
    for violet, slot in ((True, 19), (False, 15)):
        q = BoxQuiz("%sQuiz%d" % (p, slot), "How do the second generation look?", [D, d], [D, d], [dom_name, rec_name],
                    [1, 1, 1, 2], kind="QuizForPhenoAndGeno", note="Tap each box and choose how it looks.",
                    answer="Three %s, one %s." % (dom_name, rec_name))
        texts = RatioDisplay(q, [dom_name, rec_name])
        ratio = {"type": NS + "PhenotypicRatio", "dominantText": R(texts[0], "Text"), "recessiveText": R(texts[1], "Text")}
        q["components"].insert(0, ratio)
        q["components"][-1]["ratio"] = R(q, NS + "PhenotypicRatio")
        q["components"][-1]["currentPanel"] = R(q)
        panels[slot] = q
        road[violet].append(q)
    for violet, slot in ((True, 21), (False, 17)):
        q = BoxQuiz("%sQuiz%d" % (p, slot), "Which genes do they carry?", [D, d], [D, d], [D + D, D + d, d + d],
                    [1, 2, 2, 3], kind="QuizForGeno", note="Tap each box and choose its pair of genes.",
                    answer="%s%s : %s%s : %s%s = 1 : 2 : 1." % (D, D, D, d, d, d))
        texts = RatioDisplay(q, [D + D, D + d, d + d])
        q["genotype"] = texts
        q["components"][-1]["currentPanel"] = R(q)
        panels[slot] = q
        road[violet].append(q)
    # The first generation: all alike; picking any of them arms the cross of two of them.
    for violet, slot, f1 in ((True, 5, 7), (False, 6, 9)):
        flowers = [Btn("%sOffspring%d_%d" % (p, slot, i), dom_name, pos=(-450 + 300 * i, 60), size=(240, 90),
                       color=VIOLET) for i in range(4)]
        cross_f1 = Btn("%sCrossF1_%d" % (p, slot), "Cross two of them", pos=(0, 70), size=(320, 64), anchor=ui.B)
        panels[slot] = Page("%sFirstGeneration%d" % (p, slot), "The first generation",
                            [Txt("%sF1Text%d" % (p, slot), "Every offspring is %s%s and looks %s. Pick one of them."
                                 % (D, d, dom_name), (0, -110), anchor=ui.T)] + flowers + [cross_f1])
        panels[slot]["flowers"] = flowers
        panels[slot]["cross"] = cross_f1
    done = Page(p + "Done", "Monohybrid ratios", [
        Txt(p + "DoneText", "%s : %s = 3 : 1 and %s%s : %s%s : %s%s = 1 : 2 : 1." % (dom_name, rec_name, D, D, D, d, d, d),
            (0, 80)),
        Btn(p + "Finish", "Finish", pos=(160, 70), anchor=ui.B), Btn(p + "Reset", "Start again", pos=(-160, 70),
                                                                      color=DIM, anchor=ui.B)])
    panels[23] = done
    for slot in range(24):
        if panels[slot] is None:
            panels[slot] = Page("%sPage%d" % (p, slot), "")
    # Order the pages so that a later page draws over an earlier one.
    cross_obj["children"] = panels
    ui.fill(cross_obj)
    return cross_obj, panels, road, (first, second, go, letters, done)


def WireCross(cross_obj, panels, road, parts, back, views, roads, open_name, reset_name, kind_name):
    first, second, go, letters, done = parts
    comp(cross_obj, kind_name, text1=[R(t, "Text") for t in letters], panels=[R(x) for x in panels],
         quizActivitys=[R(road[True][0], NS + "QuizActivity"), R(road[False][0], NS + "QuizActivity"),
                        R(road[True][1], NS + "QuizActivity"), R(road[False][1], NS + "QuizActivity")],
         quizPheno=[R(road[False][2], NS + "QuizForPhenoAndGeno"), R(road[True][2], NS + "QuizForPhenoAndGeno")],
         quizGeno=[R(road[False][3], NS + "QuizForGeno"), R(road[True][3], NS + "QuizForGeno")],
         back=R(back, NS + "Back"), cameraSwitch=R(views, NS + "CameraSwitch"),
         submitF1OffspringforViolet=R(panels[5]["cross"], "Button"),
         submitF1OffspringforWhite=R(panels[6]["cross"], "Button"),
         autofills=[q["quiz"]["overlay"] and R(q["quiz"]["overlay"]) for r in road.values() for q in r])
    bind(first, M(cross_obj, "ClickVioletFlower"))
    bind(second, M(cross_obj, "ClickWhiteFlower"))
    bind(go, M(cross_obj, "SubmitPanel1"))
    for slot, handler in ((5, "OnClickAnyVioletFlower"), (6, "OnClickAnyWhiteFlower")):
        for f in panels[slot]["flowers"]:
            bind(f, M(cross_obj, handler))
    finish, again = done["children"][2], done["children"][3]
    bind(finish, M(cross_obj, "Finish"))
    bind(again, M(cross_obj, reset_name))
    # Pass pages and failure pages of each quiz, with their retries and autofills.
    big, small = roads
    plan = {True: [(1, 5, 2, "RetryViolet", "Autofill1" + big), (7, 19, 8, "RetryViolet2", "Autofill2" + big),
                   (19, 21, 20, "RetryViolet4", "Autofill4" + big), (21, 23, 22, "RetryViolet5", "Autofill5" + big)],
            False: [(3, 6, 4, "RetryWhite", "Autofill1" + small), (9, 15, 10, "RetryWhite2", "Autofill2" + small),
                    (15, 17, 16, "RetryWhite4", "Autofill4" + small), (17, 23, 18, "RetryWhite5", "Autofill5" + small)]}
    for violet, steps in plan.items():
        for q, (slot, nxt, fail, retry, autofill) in zip(road[violet], steps):
            failure = Failure("%sFail%d" % (cross_obj["name"], fail), [M(cross_obj, retry)], [M(q, autofill)])
            panels[fail].update({k: failure[k] for k in ("components", "children")})
            panels[fail]["name"] = failure["name"]
            q["components"][-1]["nextQuiz"] = R(panels[nxt])
            q["components"][-1]["wrongPage"] = R(panels[fail])


# ----- the bench -----

def Microscope():
    """A compound microscope on the bench: foot, arm, stage, tube, eyepiece and objective."""
    parts = [apparatus.prop("MicroscopeFoot", "cube", (0, 0.03, 0), (0.34, 0.06, 0.42), DIM),
             apparatus.prop("MicroscopeArm", "cube", (0, 0.32, 0.15), (0.08, 0.55, 0.08), DIM, (-12, 0, 0)),
             apparatus.prop("MicroscopeStage", "cube", (0, 0.3, -0.02), (0.3, 0.03, 0.26), [0.15, 0.15, 0.17, 1]),
             apparatus.prop("MicroscopeTube", "cylinder", (0, 0.55, 0.02), (0.08, 0.16, 0.08), [0.85, 0.86, 0.88, 1],
                            (-12, 0, 0)),
             apparatus.prop("MicroscopeObjective", "cylinder", (0, 0.38, -0.02), (0.04, 0.05, 0.04), apparatus.METAL)]
    return apparatus.group("Microscope", (0.1, 0, 0.2), parts)


def Clickable(name, mesh, pos, scale, color, type_name, rot=(0, 0, 0), **fields):
    o = O(name, [{"type": "BoxCollider"}, dict({"type": NS + type_name}, **fields)])
    return apparatus.look(o, mesh, pos, scale, color, rot)


def main():
    # Screen: the canvas with the tab bar, the view buttons and zoom slider, the activities' pages.
    views_buttons = [Btn("View" + v, v, pos=(-24, -170 - 66 * i), size=(150, 54), color=ui.NAVY, anchor=ui.TR,
                         size_text=22) for i, v in enumerate(("Front", "Left", "Right", "Top"))]
    zoom = ui.rect(ui.slider("ZoomSlider", 20, 80, 45), (-24, 40), (300, 24), ui.BR, ui.BR)
    zoom_label = ui.paint(Txt("ZoomLabel", "Zoom", (-340, 32), (90, 40), 22, anchor=ui.BR), SHEET)
    tour_button = Btn("TourButton", "Camera tour", pos=(-24, -24), size=(200, 56), color=ORANGE, anchor=ui.TR,
                      size_text=22)
    tour_exit = Btn("ExitTour", "Leave tour", pos=(-24, -24), size=(200, 56), color=RED, anchor=ui.TR,
                    size_text=22)
    tour_exit["active"] = False
    # The guided steps of the hair-to-DNA chain: the guide takes each step for the student, card by
    # card, with the lab's own controls locked; leaving the guide reloads the lab.
    # Beside the tour's button, in the top row: below it, it would reach over an activity's page.
    guide_button = Btn("GuideButton", "Guided steps", pos=(-240, -24), size=(200, 56), color=ui.NAVY, anchor=ui.TR,
                       size_text=22)
    guide_texts = ("The guide walks you from a hair to its DNA. It lays the hair on the slide for you.",
                   "The hair lies on the glass slide under the microscope. Next: look into the eyepiece.",
                   "An animal cell, seen through the eyepiece. Next: into its nucleus.",
                   "A chromosome from the nucleus: a long thread of DNA. Leave the guide to try it yourself.")
    guide_cards = []
    for i, caption in enumerate(guide_texts):
        kids = [Txt("GuideText%d" % i, caption, (0, -16), (520, 110), 24, anchor=ui.T),
                Btn("GuideLeave%d" % i, "Leave guide", pos=(-20, 20), size=(190, 50), color=RED, anchor=ui.BR,
                    size_text=20)]
        if i + 1 < len(guide_texts):
            kids.append(Btn("GuideNext%d" % i, "Next", pos=(20, 20), size=(160, 50), anchor=ui.BL, size_text=22))
        guide_cards.append(ui.rect(O("GuideCard%d" % i, [{"type": "Image", "color": SHEET}], kids, active=False,
                                     ui=True), (24, 40), (560, 210), ui.L, ui.L))
    hints = {}
    for key, caption in (("left", "Press Left to see the bench from the left."),
                         ("front", "Press Front to come back to the front."),
                         ("cube", "Now open Heredity and start an activity.")):
        hints[key] = ui.paint(Txt("Hint_" + key, caption, (0, 30), (760, 60), 26, anchor=ui.B, active=False),
                              [1, 0.96, 0.78, 1])
    # The zoom and turn steps also have a button of their own in the hint, which takes the step for
    # the student (a touch screen has no wheel, and its drag does not end the tour's turn step).
    hint_buttons = {}
    for key, caption, act in (("zoom", "Turn the mouse wheel to zoom in or out.", "Zoom"),
                              ("orbit", "Drag on the bench to turn round it.", "Turn")):
        hint_buttons[key] = Btn("Hint_%sButton" % key, act, pos=(-8, 0), size=(150, 48), color=ORANGE,
                                anchor=ui.RIGHT, size_text=22)
        hints[key] = ui.rect(O("Hint_" + key, [{"type": "Image", "color": [1, 0.96, 0.78, 1]}], [
            Txt("Hint_%sText" % key, caption, (16, 0), (580, 60), 26, anchor=ui.L), hint_buttons[key]],
            active=False, ui=True), (0, 30), (780, 64), ui.B, ui.B)
    objective_ok = Btn("ObjectiveNext", "Next", pos=(0, 20), size=(160, 50), anchor=ui.B)
    objective = ui.rect(O("ObjectivePanel", [{"type": "Image", "color": SHEET}], [
        Txt("ObjectiveText", "Follow how traits pass from parents to offspring, and how living things changed.",
            (0, -20), (560, 110), 24, anchor=ui.T), objective_ok], ui=True), (24, 90), (600, 220), ui.BL, ui.BL)
    # In the tour the objective slides away; the tour's banner carries its next step.
    tour_start = Btn("TourStart", "Start", pos=(-10, 0), size=(140, 48), color=ORANGE, anchor=ui.RIGHT,
                     size_text=22)
    banner = ui.rect(O("TourBanner", [{"type": "Image", "color": SHEET}], [
        Txt("TourBannerText", "Camera tour", (20, 0), (300, 48), 28, ui.INK, anchor=ui.L), tour_start],
        active=False, ui=True), (0, -24), (520, 64), ui.T, ui.T)
    banner["children"][0]["rect"]["pivot"] = [0, 0.5]
    tour_start["rect"]["pivot"] = [1, 0.5]

    # The tab bar and its two rows (the activity switcher's children, named as the tabs).
    tab_names = ("Heredity", "Evolution")
    tabs = [Btn(t, t, pos=(300 + 240 * i, -24), size=(220, 56), color=ui.NAVY, anchor=ui.TL, size_text=24)
            for i, t in enumerate(tab_names)]
    for t in tabs:
        t["rect"]["pivot"] = [0, 1]
    heredity_items = ("Pea plants", "Guinea pigs", "Dihybrid cross", "Sex determination", "Hair to DNA", "DNA quiz")
    evolution_items = ("Horses", "Homologous organs", "Quiz")
    rows = {}
    for t, items in (("Heredity", heredity_items), ("Evolution", evolution_items)):
        buttons = [Btn("%s_%d" % (t, i), caption, pos=(300 + 230 * i, -96), size=(215, 50), anchor=ui.TL, size_text=20)
                   for i, caption in enumerate(items)]
        for b in buttons:
            b["rect"]["pivot"] = [0, 1]
        rows[t] = O(t, [{"type": NS + "TabB"}], buttons, active=False, ui=True)
        ui.fill(rows[t])
    controller = ui.fill(O("Controller", [{"type": NS + "Controller"}], [rows["Heredity"], rows["Evolution"]],
                           ui=True))
    tab_bar = ui.fill(O("TabBar", [], tabs, ui=True))

    # Activities' screens.
    pea, pea_panels, pea_road, pea_parts = Cross("Pea", "Violet", "White", "C", "c", "flower colour", "Violet",
                                                 "White", "OnClickMonohybridPlants", "ResetMonoHybridPlants")
    pig, pig_panels, pig_road, pig_parts = Cross("Pig", "Big", "Small", "B", "b", "fur colour", "Black", "White",
                                                 "OnClickMonohybridAnimals", "ResetMonohybridAnimals")

    # Dihybrid: round yellow (RRYY) by wrinkled green (rryy); the grid asks how each F2 group looks.
    di_root = ui.fill(O("Dihybrid", [], ui=True))
    di_intro = Page("DihybridIntro", "Dihybrid cross: round yellow by wrinkled green", [
        Txt("DihybridIntroText", "RRYY x rryy: every first-generation seed is RrYy, round and yellow.", (0, 60)),
        Btn("DihybridNext", "Next", pos=(0, 70), anchor=ui.B)])
    groups = ("Round yellow (9)", "Round green (3)", "Wrinkled yellow (3)", "Wrinkled green (1)")
    looks = (("Round yellow", [0.98, 0.88, 0.3, 1], "Yellow"), ("Round green", [0.15, 0.45, 0.15, 1], "Green"),
             ("Wrinkled yellow", [0.55, 0.42, 0.0, 1], "Pink"), ("Wrinkled green", [0.12, 0.32, 0.12, 1], "Blue"))
    cells = [ui.rect(O("DihybridCell%d" % i, [{"type": "Image", "color": BOX}, {"type": "Button"}],
                       [Txt("DihybridCellText%d" % i, g, (0, -70), (300, 40), 22)], ui=True),
                     (-480 + 320 * i, 120), (280, 110)) for i, g in enumerate(groups)]
    options = []
    for i, (name, colour, tag) in enumerate(looks):
        o = Btn("DihybridOption%d" % i, name, pos=(-480 + 320 * i, -120), size=(280, 64), color=colour, size_text=22)
        o["tag"] = tag
        if sum(colour[:3]) > 1.6:
            o["children"][0]["components"][0]["color"] = ui.INK
        options.append(o)
    di_submit = Btn("DihybridSubmit", "Submit", pos=(0, 70), anchor=ui.B)
    di_grid = Page("DihybridGrid", "Second generation: tap a group, then how its seeds look",
                   cells + options + [di_submit])
    di_pass = Page("DihybridPass", "Right: 9 : 3 : 3 : 1", [
        Txt("DihybridPassText", "The two traits are sorted independently of each other.", (0, 60)),
        Btn("DihybridToSeeds", "Next", pos=(0, 70), anchor=ui.B)])
    di_fail = NotQuite("Dihybrid", "Some groups look different. Try again.", di_grid, "PhenoForDihybrid")
    di_overlay = Txt("DihybridAnswer", "9 round yellow, 3 round green, 3 wrinkled yellow, 1 wrinkled green.",
                     (0, 150), (1300, 50), 24, GREEN, anchor=ui.B, active=False)
    di_grid["children"].append(di_overlay)
    # The Punnett square of two first-generation plants: sixteen boxes, each taking how its seed looks.
    gametes = ("RY", "Ry", "rY", "ry")
    square_key = [(0 if "Y" in a + b else 1) + (0 if "R" in a + b else 2) + 1 for a in gametes for b in gametes]
    di_square = BoxQuiz("DihybridSquare", "Cross two first-generation plants (RrYy x RrYy)", gametes, gametes,
                        [l[0] for l in looks], square_key, kind="QuizActivityForDiHybrid", side=4,
                        note="Tap a box, then how a seed with those genes looks.")
    di_square_fail = Page("DihybridSquareFail", "Not quite: some boxes are wrong.", [
        Txt("DihybridSquareFailText", "A seed is round with at least one R, yellow with at least one Y.", (0, 60)),
        Btn("DihybridSquareRetry", "Retry", [M(di_square, "Clear")], pos=(0, 70), anchor=ui.B)])
    di_square_fail["children"][2]["components"][1]["onClick"].append(call(di_square_fail, None, "SetActive", False))
    C(di_square, "QuizActivityForDiHybrid").update({"nextQuiz": R(di_grid), "wrongPage": R(di_square_fail)})
    # The seeds' pictures: which seed grows from each pair of genes (a picture grid).
    seed_genes = ("rrYy", "RRYY", "rryy", "Rryy")
    seed_key = (2, 0, 3, 1)
    # A chosen cell shows the chosen seed's picture on its colour (hidden while the cell is empty).
    seed_cells = [ui.rect(O("SeedCell%d" % i, [{"type": "Image", "color": BOX}, {"type": "Button"}],
                            [Txt("SeedCellText%d" % i, g, (0, -85), (260, 40), 26, VIOLET),
                             ui.at(O("SeedPicture", [{"type": "Image", "preserveAspect": True, "raycastTarget": False}],
                                     ui=True, active=False), (0, 0), (100, 100), ui.C)], ui=True),
                          (-480 + 320 * i, 130), (200, 120)) for i, g in enumerate(seed_genes)]
    seed_options = []
    for i, (name, colour, _) in enumerate(looks):
        o = Btn("SeedOption%d" % i, name + " seed", pos=(-480 + 320 * i, -120), size=(280, 64), color=colour,
                size_text=22)
        seed = "".join(w.capitalize() for w in name.split()) + "Seed"
        o["components"][0]["sprite"] = {"name": seed}
        # The seed's picture at the button's left, its words beside it (the content draws it).
        o["children"].append(ui.at(O("SeedPicture", [{"type": "Image", "sprite": {"asset": "textures/Heredity/%s.png" % seed},
                                                      "raycastTarget": False}], ui=True), (6, 0), (56, 56), ui.L))
        o["children"][0] = ui.rect(o["children"][0], (34, 0), (-76, 0), (0, 0), ui.C, (1, 1))
        if sum(colour[:3]) > 1.6:
            o["children"][0]["components"][0]["color"] = ui.INK
        seed_options.append(o)
    seed_submit = Btn("SeedSubmit", "Submit", pos=(0, 70), anchor=ui.B)
    seed_overlay = Txt("SeedAnswer", "rrYy wrinkled yellow, RRYY round yellow, rryy wrinkled green, Rryy round green.",
                       (0, 150), (1300, 50), 24, GREEN, anchor=ui.B, active=False)
    di_seeds = Page("DihybridSeeds", "Which seed grows from each pair of genes?",
                    seed_cells + seed_options + [seed_submit, seed_overlay])
    di_seeds_fail = NotQuite("DihybridSeeds", "Look again at which letters are capitals.", di_seeds,
                             "DihybridUIScript")
    di_seeds_pass = Page("DihybridSeedsPass", "Right: the genes decide how each seed looks", [
        Txt("DihybridSeedsPassText", "Round and yellow show whenever one capital letter is there.", (0, 60)),
        Btn("DihybridFinish", "Finish", pos=(0, 70), anchor=ui.B)])
    comp(di_seeds, "DihybridQuizManager", Questions=[{"answerID": R(seed_options[k])} for k in seed_key])
    comp(di_seeds, "DihybridUIScript", panels=[R(di_intro), R(di_seeds), R(di_seeds_fail), R(di_seeds_pass)],
         QuizManager=R(di_seeds, NS + "DihybridQuizManager"), SubmitButton=R(seed_submit, "Button"),
         questions=[R(c, "Button") for c in seed_cells], options=[R(o, "Button") for o in seed_options],
         currentPanel=R(di_seeds), wrongPanel=R(di_seeds_fail), autofill=R(seed_overlay), resetColor=BOX)
    bind(di_pass["children"][2], call(di_seeds, None, "SetActive", True))
    # Later pages draw over earlier ones; slot 1 is the page that Next opens.
    di_panels = [di_intro, di_square, di_square_fail, di_grid, di_fail, di_pass, di_seeds, di_seeds_fail,
                 di_seeds_pass]
    di_root["children"] = di_panels
    comp(di_grid, "DihybridQuizManager", Questions=[{"answerID": R(options[i])} for i in range(4)])
    comp(di_grid, "PhenoForDihybrid", panels=[R(di_intro), R(di_grid), R(di_fail), R(di_pass)],
         QuizManager=R(di_grid, NS + "DihybridQuizManager"), SubmitButton=R(di_submit, "Button"),
         questions=[R(c, "Button") for c in cells], options=[R(o, "Button") for o in options],
         currentPanel=R(di_grid), wrongPanel=R(di_fail), autofill=R(di_overlay), resetColor=BOX,
         purple=looks[0][1], pink=looks[2][1], blue=looks[3][1], green=looks[1][1])
    # The colour tags: yellow is read as "Purple" (the first colour of the grid).
    options[0]["tag"] = "Purple"

    # Sex determination: blood samples from a man and a woman, then which chromosomes each passes on.
    sd_root = ui.fill(O("SexDetermination", [], ui=True))
    man = Btn("SampleMan", "Man", pos=(-300, 60), size=(300, 90), color=ui.NAVY)
    woman = Btn("SampleWoman", "Woman", pos=(300, 60), size=(300, 90), color=VIOLET)
    man_sample = Txt("ManSample", "Man's cells: 44 + XY", (-300, -80), (420, 50), 26, active=False)
    woman_sample = Txt("WomanSample", "Woman's cells: 44 + XX", (300, -80), (420, 50), 26, active=False)
    sd_sampling = Page("SexSampling", "Sex determination: take a blood sample from each",
                       [man, woman, man_sample, woman_sample])
    boxes_labels = ("Father's sperm", "Father's sperm", "Mother's egg", "Mother's egg")
    sd_boxes = [ui.rect(O("SexBox%d" % i, [{"type": "Image", "color": BOX}, {"type": "Button"}],
                          [Txt("SexBoxLabel%d" % i, boxes_labels[i], (0, -80), (260, 40), 22)], ui=True),
                        (-450 + 300 * i, 120), (200, 120)) for i in range(4)]
    sd_options = [Btn("SexOption%s" % x, x + " chromosome", pos=(-160 + 320 * i, -110), size=(260, 64),
                      color=GREEN) for i, x in enumerate("XY")]
    for o, n in zip(sd_options, "XY"):
        o["components"][0]["sprite"] = {"name": n}
    sd_submit = Btn("SexSubmit", "Submit", pos=(0, 70), anchor=ui.B)
    sd_guidance = Txt("SexGuidance", "Tap a box, then the chromosome it carries.", (0, -110), anchor=ui.T,
                      active=False)
    sd_quiz = Page("SexQuiz", "Which chromosome does each gamete carry?", sd_boxes + sd_options + [sd_submit, sd_guidance])
    sd_fail = NotQuite("Sex", "Look at the samples again.", sd_quiz, "SexDeterminationQuizUI")
    sd_overlay = Txt("SexAnswer", "Sperm: X or Y. Egg: always X. So the father's sperm decides.", (0, 150),
                     (1300, 50), 24, GREEN, anchor=ui.B, active=False)
    sd_quiz["children"].append(sd_overlay)
    sd_pass = Page("SexPass", "An X sperm gives a girl, a Y sperm a boy", [
        Txt("SexPassText", "Half the sperm carry X and half carry Y: boys and girls are born about equally.", (0, 60)),
        Btn("SexShadowsOpen", "Match the shadows", pos=(-180, 70), size=(300, 56), color=GREEN, anchor=ui.B),
        Btn("SexFinish", "Finish", pos=(180, 70), anchor=ui.B)])
    # The drag-and-drop panel: each picture dragged onto its shadow stays there; elsewhere it goes back.
    things = (("carrot", "Carrot", [0.7, 0.28, 0.02, 1]), ("car", "Car", [0.13, 0.32, 0.7, 1]),
              ("grapes", "Grapes", [0.5, 0.25, 0.6, 1]), ("dog", "Dog", [0.55, 0.38, 0.2, 1]))
    shadow_rows = (2, 0, 3, 1)  # the shadows stand in another order than the pictures
    pictures, shadows = {}, {}
    for i, (key, name, colour) in enumerate(things):
        # Each shadow says whose it is (the pictures share one shape), faint on the dark.
        shadows[key] = ui.rect(O("Shadow" + name, [{"type": "Image", "color": [0.16, 0.16, 0.18, 1]}],
                                 [ui.fill(ui.text("Shadow%sText" % name, name, size=22, color=[0.7, 0.7, 0.72, 1]))],
                                 ui=True), (300, 220 - 130 * shadow_rows[i]), (220, 110))
        pic = ui.rect(O("Picture" + name, [{"type": "Image", "color": colour}, {"type": NS + "DragRelay"}],
                        [ui.fill(ui.text("Picture%sText" % name, name, size=26, color=ui.WHITE))], ui=True),
                      (-300, 220 - 130 * i), (220, 110))
        pictures[key] = pic
    sd_shadows = Page("SexShadows", "Drag each picture onto its shadow",
                      list(shadows.values()) + list(pictures.values()) +
                      [Btn("SexShadowsFinish", "Finish", pos=(0, 70), anchor=ui.B)])
    fields = {}
    for key, name, _ in things:
        fields[key] = R(pictures[key])
        fields[key + "Black"] = R(shadows[key])
    comp(sd_shadows, "SexDeterminationQuizManager", **fields)
    for key, name, _ in things:
        relay = C(pictures[key], "DragRelay")
        relay["onDrag"] = [call(sd_shadows, NS + "SexDeterminationQuizManager", "Drag" + name)]
        relay["onEndDrag"] = [call(sd_shadows, NS + "SexDeterminationQuizManager", "Drop" + name)]
    bind(sd_pass["children"][2], call(sd_shadows, None, "SetActive", True))
    sd_root["children"] = [sd_sampling, sd_quiz, sd_fail, sd_pass, sd_shadows]
    comp(sd_quiz, "SexDeteminationQuiz", Questions=[{"answerID": R(sd_options[0])}, {"answerID": R(sd_options[1])},
                                                    {"answerID": R(sd_options[0])}, {"answerID": R(sd_options[0])}])
    comp(sd_quiz, "SexDeterminationQuizUI", QuizManager=R(sd_quiz, NS + "SexDeteminationQuiz"),
         SubmitButton=R(sd_submit, "Button"), Questions=[R(b, "Button") for b in sd_boxes],
         Options=[R(o, "Button") for o in sd_options], nextPanel=R(sd_pass), wrongPanel=R(sd_fail),
         retryPanel=R(sd_quiz), autoFill=R(sd_overlay), currentPanel=R(sd_quiz), resetColor=BOX)

    # The microscope chain's screen side: titles, the exit button and the cell-level guidance.
    chain_titles = [ui.paint(t, SHEET) for t in [Txt("ChainTitle", "From a hair to its DNA", (0, -160), (700, 50), 30, anchor=ui.T, active=False),
                    Txt("CellTitle", "An animal cell: click its nucleus", (0, -215), (700, 50), 26, anchor=ui.T,
                        active=False),
                    Txt("ChromosomeTitle", "A chromosome: click it to see its DNA", (0, -215), (700, 50), 26,
                        anchor=ui.T, active=False),
                    Txt("DNATitle", "DNA: two strands wound round each other", (0, -215), (700, 50), 26, anchor=ui.T,
                        active=False)]]
    chain_exit = Btn("ChainExit", "Step back", pos=(300, -24), size=(200, 56), color=RED, anchor=ui.TL, size_text=22)
    chain_exit["active"] = False
    chain_guidance = ui.paint(Txt("ChainGuidance", "The nucleus holds the chromosomes.", (0, 90), (800, 50), 24,
                                  anchor=ui.B, active=False), SHEET)
    eye_button = Btn("Eyepiece", "Look into the eyepiece", pos=(0, 90), size=(360, 60), color=ORANGE, anchor=ui.B)
    eye_button["active"] = False
    bench_hint = ui.paint(Txt("ChainHint", "Click the hair, then the glass slide.", (0, 160), (800, 50), 24,
                              anchor=ui.B, active=False), SHEET)

    # DNA quiz: labels; the parts are the DNA model's strands and rungs.
    dna_labels = ("Sugar-phosphate strand", "Base pair")
    dna_buttons = [Btn("DNALabel%d" % i, l, pos=(-600, 160 - 90 * i), size=(360, 64), color=SHEET, size_text=22)
                   for i, l in enumerate(dna_labels)]
    for b in dna_buttons:
        b["children"][0]["components"][0]["color"] = ui.INK
    dna_marks = [ui.rect(O("DNAMark%d" % i, [{"type": "Image", "color": [1, 1, 1, 1]}], active=False, ui=True),
                         (-380, 160 - 90 * i), (48, 48)) for i in range(2)]
    dna_submit = Btn("DNASubmit", "Submit", pos=(-600, -60), size=(200, 56))
    dna_reset = Btn("DNAReset", "Start again", pos=(-600, -130), size=(200, 56), color=DIM)
    dna_panel = ui.rect(O("DNAQuizPanel", [], [Txt("DNAQuizTitle", "Choose a label, then click that part of the DNA",
                                                   (0, -24), (900, 50), 28, anchor=ui.T)] + dna_buttons + dna_marks +
                          [dna_submit, dna_reset,
                           # Under the quiz's own buttons: in the corner it would cover the tour's button.
                           Btn("DNAClose", "Back to the bench", [call(BACK, NS + "Back", "GoBackToMainScreen")],
                               (-600, -200), (230, 50), color=DIM, size_text=20)],
                          active=False, ui=True), (0, 0), (1920, 1080))

    # Evolution of the horse: four ancestors; for each, its foot and its skull among the options.
    horses = ("Eohippus (55 million years ago)", "Mesohippus (35 million years ago)",
              "Merychippus (15 million years ago)", "Equus (today)")
    feet = ("Four toes", "Three toes, middle larger", "Three toes, side ones small", "One hoof", "Two toes")
    skulls = ("Small skull, short face", "Longer face", "Long face, high teeth", "Long skull, grinding teeth",
              "Round skull")
    keys = ((1, 1), (2, 2), (3, 3), (4, 4))
    horse_images = [Txt("Horse%d" % i, h, (0, -110), (900, 60), 30, BROWN, anchor=ui.T, active=i == 0)
                    for i, h in enumerate(horses)]
    foot_slot = ui.rect(O("FootSlot", [{"type": "Image", "color": SHEET}],
                          [Txt("FootSlotText", "Foot", (0, 70), (200, 40), 22)], ui=True), (-200, 120), (240, 90))
    skull_slot = ui.rect(O("SkullSlot", [{"type": "Image", "color": SHEET}],
                           [Txt("SkullSlotText", "Skull", (0, 70), (200, 40), 22)], ui=True), (200, 120), (240, 90))
    foot_pics = [Txt("FootPick%d" % i, f, (-200, 120), (230, 80), 20, active=False) for i, f in enumerate(feet)]
    skull_pics = [Txt("SkullPick%d" % i, s, (200, 120), (230, 80), 20, active=False) for i, s in enumerate(skulls)]
    foot_wrong = ui.rect(O("FootWrong", [{"type": "Image", "color": [0.85, 0.2, 0.2, 1]}], active=False, ui=True),
                         (-350, 120), (30, 30))
    skull_wrong = ui.rect(O("SkullWrong", [{"type": "Image", "color": [0.85, 0.2, 0.2, 1]}], active=False, ui=True),
                          (350, 120), (30, 30))
    horse_options = ([Btn("FootOption%d" % i, f, pos=(-560, -20 - 62 * i), size=(420, 54), size_text=20)
                      for i, f in enumerate(feet)] +
                     [Btn("SkullOption%d" % i, s, pos=(560, -20 - 62 * i), size=(420, 54), color=BROWN, size_text=20)
                      for i, s in enumerate(skulls)])
    confirm = Btn("HorseConfirm", "Confirm", pos=(0, -140), size=(200, 56))
    prev_btn = Btn("HorsePrevious", "Previous", pos=(-140, -240), size=(200, 56), color=DIM)
    prev_btn["active"] = False
    next_btn = Btn("HorseNext", "Next", pos=(140, -240), size=(200, 56), color=DIM)
    horse_page = Page("HorsesPanel", "Evolution of the horse: choose the foot and the skull of each ancestor",
                      horse_images + [foot_slot, skull_slot] + foot_pics + skull_pics +
                      [foot_wrong, skull_wrong] + horse_options + [confirm, prev_btn, next_btn])
    comp(horse_page, "EvolutionOfHorses", mainPanel=R(horse_page), horseImages=[R(h) for h in horse_images],
         previosBtn=R(prev_btn), nextBtn=R(next_btn),
         questions=[{"answerID1": f, "answerID2": s} for f, s in keys],
         footPlaceholder=R(foot_slot, "Image"), skullPlaceholder=R(skull_slot, "Image"),
         incorrectFoot=R(foot_wrong, "Image"), incorrectskull=R(skull_wrong, "Image"))
    comp(horse_page, "EOHQuizUI", QuizManager=R(horse_page, NS + "EvolutionOfHorses"), QuestionPanel=R(horse_page),
         OptionPanel=R(horse_page), Options=[R(o, "Button") for o in horse_options], selectionColor=ORANGE,
         CorrectAnswer=[0.55, 0.85, 0.55, 1], WrongAnswer=[0.95, 0.55, 0.5, 1],
         SelectionOptionListRight=[R(p, "Image") for p in foot_pics],
         SelectionOptionListLeft=[R(p, "Image") for p in skull_pics])
    for p in foot_pics + skull_pics:
        p["components"].insert(0, {"type": "Image", "color": [1, 1, 1, 0]})
    horse_page["components"][1]["quizUI"] = R(horse_page, NS + "EOHQuizUI")
    bind(confirm, call(horse_page, NS + "EvolutionOfHorses", "Select"))
    bind(prev_btn, call(horse_page, NS + "EvolutionOfHorses", "ShowPreviousQuestion"))
    bind(next_btn, call(horse_page, NS + "EvolutionOfHorses", "ShowNextQuestion"))

    # Homologous organs: six animals' fore-limb X-rays.
    animals = ("Cat", "Bat", "Whale", "Rabbit", "Crocodile", "Snake")
    xray_order = ("Cat", "Bat", "Crocodile", "Whale", "Snake", "Rabbit")
    xrays = [Txt("Xray%s" % a, "X-ray: the %s's %s" % (a.lower(), "front limb" if a != "Snake" else "body (no limbs)"),
                 (140, 160), (800, 60), 28, BROWN, active=False) for a in xray_order]
    animal_buttons = [ui.rect(O("Animal%s" % a, [{"type": "Image", "color": SHEET}, {"type": "Button"}],
                                [ui.fill(ui.text("Animal%sText" % a, a, size=22))], ui=True),
                              (-620, 250 - 80 * i), (220, 64)) for i, a in enumerate(animals)]
    right_marks = [ui.rect(O("Right%s" % a, [{"type": "Image", "color": [0.2, 0.7, 0.3, 1]}], active=False, ui=True),
                           (-480, 250 - 80 * i), (36, 36)) for i, a in enumerate(animals)]
    wrong_marks = [ui.rect(O("Wrong%s" % a, [{"type": "Image", "color": [0.85, 0.2, 0.2, 1]}], active=False, ui=True),
                           (-430, 250 - 80 * i), (36, 36)) for i, a in enumerate(animals)]
    matching = Btn("Matching", "Same plan as our arm", pos=(-60, -60), size=(360, 64), color=GREEN)
    not_matching = Btn("NotMatching", "Not the same plan", pos=(340, -60), size=(360, 64), color=RED)
    ho_submit = Btn("OrgansSubmit", "Submit", pos=(0, 70), anchor=ui.B)
    pictures = [ui.rect(O(n, [{"type": "Image", "color": [1, 1, 1, 0], "sprite": {"name": n}}], ui=True),
                        (0, 0), (2, 2)) for n in ("MatchingPicture", "NotMatchingPicture", "NormalPicture")]
    organs = Page("OrgansPanel", "Homologous organs: is the limb built like our arm?",
                  xrays + animal_buttons + right_marks + wrong_marks + [matching, not_matching, ho_submit] + pictures)
    comp(organs, "HomologousOrgans", mainPanel=R(organs), xrayLabels=[R(x) for x in xrays],
         matching=R(matching, "Button"), notMatching=R(not_matching, "Button"),
         correctImage=[R(m) for m in right_marks], wrongImage=[R(m) for m in wrong_marks],
         Btns=[R(b, "Image") for b in animal_buttons], matchingImage=R(pictures[0], "Image"),
         notMatchingImage=R(pictures[1], "Image"), normalBackground=R(pictures[2], "Image"),
         submit=R(ho_submit, "Button"))
    for a, b in zip(animals, animal_buttons):
        bind(b, call(organs, NS + "HomologousOrgans", "OnClick" + a))
    bind(ho_submit, call(organs, NS + "HomologousOrgans", "Submit"))

    # The multiple-choice quiz.
    mcq = (("Who worked out the laws of heredity with pea plants?", ("Mendel", "Darwin", "Watson", "Lamarck"), 1),
           ("Which pair of chromosomes does a man carry?", ("XX", "XY", "YY", "XO"), 2),
           ("The wing of a bat and the arm of a man are ...", ("analogous", "vestigial", "homologous", "fossils"), 3))
    q_blocks = [Txt("Question%d" % i, q, (0, 160), (1300, 60), 30, active=False) for i, (q, _, _) in enumerate(mcq)]
    q_options = [Btn("Option%d" % i, "", pos=(-330 + 660 * (i % 2), 20 - 100 * (i // 2)), size=(560, 70),
                     color=SHEET) for i in range(4)]
    for o in q_options:
        o["children"][0]["components"][0]["color"] = ui.INK
    # Each question's own captions: option texts sit with the question page.
    for i, (q, opts, _) in enumerate(mcq):
        q_blocks[i]["children"] = [Txt("Question%dOption%d" % (i, k), o, (-330 + 660 * (k % 2), -140 - 100 * (k // 2)),
                                       (520, 50), 24) for k, o in enumerate(opts)]
    q_prev = Btn("QuizPrevious", "Previous", pos=(-360, 70), color=DIM, anchor=ui.B)
    q_next = Btn("QuizNext", "Next", pos=(-120, 70), color=DIM, anchor=ui.B)
    q_submit = Btn("QuizSubmit", "Submit", pos=(360, 70), anchor=ui.B)
    for b in (q_prev, q_next, q_submit):
        b["active"] = False
    q_question_panel = ui.fill(O("QuestionPanel", [], q_blocks, ui=True))
    q_option_panel = ui.fill(O("OptionPanel", [], q_options, ui=True))
    q_info_ok = Btn("QuizStart", "Start", pos=(0, 70), anchor=ui.B)
    q_info = ui.fill(O("InfoPanel", [{"type": "Image", "color": PAGE}], [
        Txt("QuizInfoText", "Three questions. Choose an answer; the next question follows.", (0, 60)), q_info_ok],
                       ui=True))
    results = [ui.rect(O("Result%d" % i, [{"type": "Image", "color": [1, 1, 1, 1]}],
                         [Txt("Result%dText" % i, "Question %d" % (i + 1), (160, 0), (240, 50), 24)], ui=True),
                       (-200, 120 - 80 * i), (50, 50)) for i in range(3)]
    q_result = ui.fill(O("ResultPanel", [{"type": "Image", "color": PAGE}], results, active=False, ui=True))
    q_again = Btn("QuizTryAgain", "Try again", pos=(-160, 70), color=DIM, anchor=ui.B)
    q_answers = Btn("QuizAnswers", "Answers", pos=(160, 70), anchor=ui.B)
    q_result_buttons = ui.fill(O("ResultButtons", [], [q_again, q_answers], active=False, ui=True))
    grid = [[Txt("Key%d_%d" % (k, q), "Answer: " + mcq[q][1][k], (0, 120 - 80 * q), (600, 50), 26, GREEN,
                 active=False) for q in range(3)] for k in range(4)]
    q_correct = ui.fill(O("CorrectAnswerPanel", [{"type": "Image", "color": PAGE}], [t for row in grid for t in row],
                          active=False, ui=True))
    mcq_page = Page("QuizPanel", "Heredity and evolution quiz",
                    [q_question_panel, q_option_panel, q_prev, q_next, q_submit, q_result, q_result_buttons,
                     q_correct, q_info])
    comp(mcq_page, "QuizManager", questions=[{"answerID": k, "QuestionBlock": R(q_blocks[i])}
                                             for i, (_, _, k) in enumerate(mcq)],
         quizUI=R(mcq_page, NS + "QuizUI"))
    comp(mcq_page, "QuizUI", QuestionPanel=R(q_question_panel), infoPanel=R(q_info), OptionPanel=R(q_option_panel),
         ResultPanel=R(q_result), ResultButtons=R(q_result_buttons), CorrectAnswerPanel=R(q_correct),
         submitButton=R(q_submit, "Button"), nextButton=R(q_next, "Button"), prevButton=R(q_prev, "Button"),
         infoButton=R(q_info_ok, "Button"), Options=[R(o, "Button") for o in q_options], selectionColor=ORANGE,
         Results=[R(r, "Image") for r in results], CorrectAnswer=[0.2, 0.7, 0.3, 1], WrongAnswer=[0.85, 0.2, 0.2, 1],
         CorrectAnswers=[{"AllAnswers": [R(t) for t in row]} for row in grid])
    bind(q_info_ok, call(mcq_page, NS + "QuizUI", "InfoButtonClicked"))
    bind(q_prev, call(mcq_page, NS + "QuizManager", "ShowPrevQuestion"))
    bind(q_next, call(mcq_page, NS + "QuizManager", "ShowNextQuestion"))
    bind(q_submit, call(mcq_page, NS + "QuizUI", "SubmitButtonClicked"))
    bind(q_again, call(mcq_page, NS + "QuizUI", "TryAgain"))
    bind(q_answers, call(mcq_page, NS + "QuizUI", "ShowCorrectAnswers"))

    # The 3D bench.
    camera = camera_views.main((-0.1, 0.95, -1.25), (24, 0, 0), fov=45)
    # Where the lab's way back puts the orbit target: the bench behind the microscope.
    target = O("CameraTarget", pos=(-0.37, -0.16, 0.71))
    poses = [O("Pose" + n, pos=p, rot=r) for n, p, r in (("Front", (-0.1, 0.95, -1.25), (24, 0, 0)),
                                                         ("Left", (-1.4, 0.95, 0.1), (24, 90, 0)),
                                                         ("Right", (1.4, 0.95, 0.1), (24, -90, 0)),
                                                         ("Top", (0, 2.4, 0.0), (85, 0, 0)))]
    light = camera_views.sun()
    table = apparatus.table("Table", 0.0, (2.6, 0.08, 1.3), (0.62, 0.46, 0.3, 1))
    floor = apparatus.prop("Floor", "plane", (0, -0.9, 0), (3, 1, 3), [0.55, 0.58, 0.62, 1])
    microscope = Microscope()
    # The comb stands on its back on the table, teeth up, the hair caught between two of its teeth.
    comb = [0.2, 0.2, 0.22, 1]
    hair_stand = apparatus.group("HairStand", (-0.55, 0, 0.0), [
        apparatus.prop("CombBack", "cube", (0, 0.025, 0), (0.24, 0.05, 0.02), comb)] + [
        apparatus.prop("CombTooth%d" % k, "cube", (-0.11 + 0.02 * k, 0.07, 0), (0.006, 0.04, 0.012), comb)
        for k in range(12)])
    hair_model = apparatus.prop("HairModel", "cylinder", (-0.05, 0.22, -0.25), (0.01, 0.12, 0.01), BROWN,
                                (0, 0, 70), active=False)
    slide_hair = apparatus.prop("SlideHair", "cylinder", (0, 0.02, 0), (0.01, 0.05, 0.01), BROWN, (90, 0, 90),
                                active=False)
    hair = Clickable("Hair", "cylinder", (-0.55, 0.095, 0.0), (0.012, 0.1, 0.012), BROWN, "pickHair", (0, 0, 20))
    hair["components"].append(kit.anim("HandPicksHair", [kit.state("Idle")], default="Idle"))
    hair["components"][-1]["enabled"] = False
    slide = Clickable("GlassSlide", "cube", (0.1, 0.33, 0.18), (0.2, 0.012, 0.08), apparatus.GLASS,
                      "sliderToMicroscope")
    slide["children"].append(slide_hair)
    slide["components"].append(kit.anim("SlideToStage", [kit.state("Idle")], params=[
        {"name": "HairStand", "type": "Bool"}], default="Idle"))
    slide["components"].append({"type": NS + "AnimationResetScript"})
    hair["components"].insert(0, {"type": NS + "HighlightScript", "redCol": 255, "greenCol": 230, "blueCol": 200})
    slide["components"].insert(0, {"type": NS + "HighlightScript", "redCol": 180, "greenCol": 230, "blueCol": 255,
                                    "enabled": False})
    bench = apparatus.group("Bench", (0, 0, 0), [table, microscope, hair_stand, hair, hair_model, slide])
    microscope_setup = apparatus.group("MicroscopeSetUp", (0, 0, 0), [], active=True)
    # The zoom levels of the chain, in front of the camera's front pose.
    # The cell see-through enough to show what is in it: the nucleus (with its nucleolus) and a few
    # mitochondria in the cytoplasm.
    cell = Clickable("AnimalCell", "sphere", (0, 0.57, -0.6), (0.42, 0.3, 0.3), [0.95, 0.75, 0.7, 0.5], "clickNucleus")
    cell["active"] = False
    cell["children"].append(apparatus.prop("Nucleus", "sphere", (0.05, 0.02, -0.1), (0.32, 0.42, 0.4),
                                           [0.5, 0.25, 0.55, 1]))
    cell["children"].append(apparatus.prop("Nucleolus", "sphere", (0.08, 0.06, -0.3), (0.1, 0.14, 0.12),
                                           [0.3, 0.12, 0.35, 1]))
    for k, (x, y, turn_) in enumerate(((-0.26, 0.16, 30), (-0.24, -0.18, -40), (0.26, -0.18, 70), (0.27, 0.17, -20))):
        cell["children"].append(apparatus.prop("Mitochondrion%d" % (k + 1), "capsule", (x, y, -0.15),
                                               (0.06, 0.1, 0.07), [0.9, 0.5, 0.2, 1], (0, 0, turn_)))
    chromosome = Clickable("Chromosome", "capsule", (0, 0.55, -0.6), (0.08, 0.2, 0.08), VIOLET, "clickChromosome",
                           (0, 0, 25))
    chromosome["active"] = False
    chromosome["children"].append(apparatus.prop("ChromosomeArm", "capsule", (0, 0, 0), (1, 1, 1), VIOLET, (0, 0, -50)))
    # DNA: a double helix, its two sugar-phosphate strands (a ball per nucleotide, joined) wound
    # round each other, a base pair across between each two balls of a turn.
    strands = []
    dna_kids = []
    backbone = []
    STRAND, PAIR = [0.2, 0.45, 0.85, 1], [0.95, 0.6, 0.2, 1]
    for i in range(12):
        # Centred where the chain's camera looks (a little left of and above the model's place).
        y, turn_ = -0.15 + 0.036 * i, math.radians(36 * i)
        ends = [(-0.09 + 0.085 * math.cos(turn_ + k * math.pi), y, 0.085 * math.sin(turn_ + k * math.pi))
                for k in (0, 1)]
        for k, (end, letter) in enumerate(zip(ends, "AB")):
            a = O("Strand%s%d" % (letter, i), [{"type": "BoxCollider"},
                                              {"type": NS + "HighlightScript", "enabled": False}])
            apparatus.look(a, "sphere", end, (0.032, 0.032, 0.032), STRAND)
            strands.append(a)
            dna_kids.append(a)
        b = O("Rung%d" % i, [{"type": "BoxCollider"}, {"type": NS + "HighlightScript", "enabled": False}])
        apparatus.look(b, "cube", (-0.09, y, 0), (0.16, 0.013, 0.013), PAIR, (0, -36 * i, 0))
        dna_kids.append(b)
        backbone.append(ends)
    for k, letter in enumerate("AB"):
        dna_kids.append(apparatus.tube("Backbone" + letter, [e[k] for e in backbone], 0.009, STRAND))
    dna = apparatus.group("DNAModel", (0, 0.55, -0.6), dna_kids, active=False)
    dna_kids = [k for k in dna_kids if not k["name"].startswith("Backbone")]
    rungs = [k for k in dna_kids if k["name"].startswith("Rung")]

    back = BACK
    views = O("CameraSwitch", [])
    mouse = camera
    # Main screen objects: bench, tab bar, controller rows, view buttons.
    side = ui.fill(O("SideButtons", [], views_buttons + [zoom, zoom_label], ui=True))
    canvas = ui.canvas("Canvas", [tab_bar, controller, side, objective, banner, tour_button, tour_exit,
                                  bench_hint, eye_button, chain_guidance, chain_exit, guide_button] + guide_cards + chain_titles +
                       list(hints.values()) + [pea, pig, di_root, sd_root, dna_panel, horse_page, organs, mcq_page])
    bind(rows["Heredity"]["children"][0], call(pea, NS + "MonohybridPlants", "OnClickMonohybridPlants"))
    bind(rows["Heredity"]["children"][1], call(pig, NS + "MonohybridAnimals", "OnClickMonohybridAnimals"))

    WireCross(pea, pea_panels, pea_road, pea_parts, back, views, ("Violet", "White"), "OnClickMonohybridPlants",
              "ResetMonoHybridPlants", "MonohybridPlants")
    WireCross(pig, pig_panels, pig_road, pig_parts, back, views, ("Big", "Small"), "OnClickMonohybridAnimals",
              "ResetMonohybridAnimals", "MonohybridAnimals")
    # The genotype-ratio quizzes count on the scene's first genotype display: one display per cross
    # would be read as one, so each cross's genotype page carries the same counts.
    geno_texts = pea_road[True][3]["genotype"]
    pea_road[True][3]["components"].insert(0, {"type": NS + "GenotypicRatio", "dominantText": R(geno_texts[0], "Text"),
                                               "middleText": R(geno_texts[1], "Text"),
                                               "recessiveText": R(geno_texts[2], "Text")})

    comp(di_root, "Dihybrid", panels=[R(p) for p in di_panels], parentAndChildTabs=[R(tab_bar), R(controller)],
         cameraSwitch=R(views, NS + "CameraSwitch"), back=R(back, NS + "Back"),
         dihybrid=[R(di_seeds, NS + "DihybridUIScript")], quizScript=[R(di_seeds, NS + "DihybridUIScript")])
    bind(rows["Heredity"]["children"][2], call(di_root, NS + "Dihybrid", "OnClickDihybrid"))
    bind(di_intro["children"][2], call(di_root, NS + "Dihybrid", "Next"))
    bind(di_seeds_pass["children"][2], call(di_root, NS + "Dihybrid", "Finish"))

    comp(sd_root, "SexDetermination", panels=[R(p) for p in sd_root["children"]], parentTabs=R(tab_bar),
         childTabs=R(controller), menBloodSample=R(man_sample), womenBloodSample=R(woman_sample),
         back=R(back, NS + "Back"), microscopeSetup=[R(bench_hint)], cameraSwitch=R(views, NS + "CameraSwitch"),
         autofills=[R(sd_overlay)], guidanceText=R(sd_guidance))
    bind(rows["Heredity"]["children"][3], call(sd_root, NS + "SexDetermination", "OnClickSexDetermination"))
    bind(man, call(sd_root, NS + "SexDetermination", "OnClickMen"))
    bind(woman, call(sd_root, NS + "SexDetermination", "OnClickWomen"))
    bind(sd_pass["children"][3], call(sd_root, NS + "SexDetermination", "Finish"))
    bind(sd_shadows["children"][-2], call(sd_root, NS + "SexDetermination", "Finish"))

    # The microscope chain.
    structures = O("StructuresOfDNA", [{"type": NS + "StructuresOfDNA",
                                        "structuresOfDNA": [R(bench_hint), R(chain_titles[0]), R(cell), R(chromosome),
                                                            R(dna)],
                                        "labAndTabs": [R(tab_bar), R(controller), R(bench)],
                                        "animalCell": R(cell), "animalCellTitle": [R(chain_titles[0]), R(chain_titles[1])],
                                        "labelsLogoBtn": R(chain_guidance), "panelClose": R(objective),
                                        "guidanceText": R(chain_guidance)}])
    bind(rows["Heredity"]["children"][4], call(structures, NS + "StructuresOfDNA", "SetActiveMicroscopeSetUp"))
    C(hair, "pickHair").update({"highlightScript": R(slide), "thisscriptHighlight": R(hair),
                                  "animator": R(hair, "Animator"), "hair": R(slide_hair), "hairModel": R(hair_model)})
    C(slide, "sliderToMicroscope").update({"animator1": R(slide, "Animator"), "animator2": R(slide, "Animator"),
                                   "eye": R(eye_button), "microscopeSetUp": [R(bench_hint)], "exitBtn": R(chain_exit),
                                   "hair": R(slide_hair), "cameraSwitch": R(views, NS + "CameraSwitch")})
    bind(eye_button, call(structures, NS + "StructuresOfDNA", "ClickEye"),
         call(slide, NS + "sliderToMicroscope", "DeactivateMicroscopeSetup"))
    C(cell, "clickNucleus").update({"animalCell": R(cell), "chromosome": R(chromosome), "guidancetext": R(chain_guidance),
                                  "chromosomeTitle": [R(chain_titles[2])], "animalCellTitle": [R(chain_titles[1])],
                                  "mainCamera": R(camera, "Camera"), "cameraSwitch": R(views, NS + "CameraSwitch")})
    C(chromosome, "clickChromosome").update({"dna": R(dna), "chromosome": R(chromosome),
                                        "chromosomeTitle": [R(chain_titles[2])], "dnaTitle": [R(chain_titles[3])],
                                        "cameraSwitch": R(views, NS + "CameraSwitch"),
                                        "mainCamera": R(camera, "Camera"), "guidancetext": R(chain_guidance)})
    exit_obj = O("ChainExitScript", [{"type": NS + "exit", "dnaModel": R(dna), "chromosomeModel": R(chromosome),
                                      "animalCell": R(cell),
                                      "microscopeSetUpAndTabsAndLab": [R(tab_bar), R(controller), R(bench), R(bench_hint)],
                                      "exitBtn": R(chain_exit), "rightBtns": R(side), "titles": [R(t) for t in chain_titles],
                                      "labelsLogoBtn": R(chain_guidance), "slide": R(slide, NS + "sliderToMicroscope"),
                                      "eye": R(eye_button), "highlightScript": R(slide), "thisscriptHighlight": R(hair),
                                      "cubeSlide": R(slide), "material": {"colors": {"_Color": apparatus.GLASS}}}])
    bind(chain_exit, call(exit_obj, NS + "exit", "OnClickExit"), call(exit_obj, NS + "exit", "DisableTitles"),
         call(exit_obj, NS + "exit", "DisableLabelsLogo"))

    # The DNA quiz.
    dna_quiz = O("DNAQuizScript", [{"type": NS + "DNAQuiz",
                                    "MixMatches": [{"OptionButton": R(dna_buttons[0], "Button"),
                                                    "AnswerResult": R(dna_marks[0], "Image"),
                                                    "CorrectAnswer": [R(s) for s in strands]},
                                                   {"OptionButton": R(dna_buttons[1], "Button"),
                                                    "AnswerResult": R(dna_marks[1], "Image"),
                                                    "CorrectAnswer": [R(r) for r in rungs]}],
                                    "correctColor": [0.6, 0.9, 0.6, 1], "wrongColor": [0.95, 0.6, 0.55, 1],
                                    "correctImage": {"name": "right"}, "wrongImage": {"name": "wrong"},
                                    "models": [R(k) for k in dna_kids],
                                    "modelsMaterials": [{"colors": {"_Color": [0.2, 0.45, 0.85, 1]}} if k["name"].startswith(
                                        "Strand") else {"colors": {"_Color": [0.95, 0.6, 0.2, 1]}} for k in dna_kids],
                                    "panel": R(dna_panel)},
                                   {"type": NS + "QuizOnDNA", "panel1": R(dna_panel), "dnaModel": R(dna),
                                    "labAndTabsAndsideBtns": [R(tab_bar), R(controller)],
                                    "turnOffMicroscopeSetUp": [R(bench), R(bench_hint), R(eye_button)], "targetPosition": R(target, "Transform"),
                                    "panelClose": R(objective), "labelsLogoBtn": R(chain_guidance),
                                    "mainCam": R(camera, "Camera")}])
    bind(rows["Heredity"]["children"][5], call(dna_quiz, NS + "QuizOnDNA", "TurnOnQuiz"))
    bind(dna_submit, call(dna_quiz, NS + "DNAQuiz", "ShowResult"))
    bind(dna_reset, call(dna_quiz, NS + "DNAQuiz", "ResetQuizOnDNA"))

    bind(rows["Evolution"]["children"][0], call(horse_page, NS + "EvolutionOfHorses", "OnClickEvolutionOfHorses"))
    horse_page["components"][1]["parentAndChildTabs"] = [R(tab_bar), R(controller)]
    bind(rows["Evolution"]["children"][1], call(organs, NS + "HomologousOrgans", "OnClickHomologousOrgans"))
    organs["components"][1]["parentAndChildTabs"] = [R(tab_bar), R(controller)]
    # The quiz has no opening operation of its own: its row button shows it over the bench.
    bind(rows["Evolution"]["children"][2], call(mcq_page, None, "SetActive", True),
         call(tab_bar, None, "SetActive", False), call(controller, None, "SetActive", False))
    for page, kind in ((pea, "MonohybridPlants"), (pig, "MonohybridAnimals")):
        page["components"][0]["parentAndChildTabs"] = [R(tab_bar), R(controller)]

    back["components"].append({
        "type": NS + "Back", "structureOfDNA": [R(cell), R(chromosome), R(dna), R(chain_exit), R(eye_button),
                                                R(bench_hint), R(chain_guidance)] + [R(t) for t in chain_titles],
        "quizOnDNA": [R(dna_panel), R(dna), R(mcq_page)], "sexDeterminationPanels": [R(p) for p in sd_root["children"]],
        "monohybridPlants": [R(p) for p in pea_panels], "monohybridAnimals": [R(p) for p in pig_panels],
        "dihybrid": [R(p) for p in di_panels], "labAndTabsAndsideBtns": [R(tab_bar), R(controller), R(side), R(bench)],
        "menBloodSample": R(man_sample), "womenBloodSample": R(woman_sample), "target": R(target, "Transform"),
        "mainPanelOfEvoOfHorses": R(horse_page), "mainPanelOfHomologousOrgans": R(organs),
        "mouseMovement": R(mouse, NS + "MouseMovement"), "autofillsOfSexDetermination": [R(sd_overlay)],
        "monoPlantsAutofills": [R(q["quiz"]["overlay"]) for r in pea_road.values() for q in r],
        "monoAnimalsAutofills": [R(q["quiz"]["overlay"]) for r in pig_road.values() for q in r],
        "slide": R(slide, NS + "sliderToMicroscope"), "hair": R(hair, NS + "pickHair"),
        "dihybrids": [R(di_seeds, NS + "DihybridUIScript")], "homologousOrgans": R(organs, NS + "HomologousOrgans"), "highlightScript": R(slide),
        "thisscriptHighlight": R(hair), "hairModel": R(hair_model),
        "hairMat": {"colors": {"_Color": BROWN}}, "resetAnim": R(slide, NS + "AnimationResetScript")})
    VIEWS = ("Front", "Left", "Right", "Top")
    camera_views.switch(views, NS, dict(zip(VIEWS, poses)), dict(zip(VIEWS, views_buttons)), camera, speed=None)
    camera["components"] += [{"type": NS + "MouseMovement", "target": R(target, "Transform"),
                              "cameraZoomInOutSlider": R(zoom, "Slider"), "minZoomV": 20},
                             {"type": NS + "MouseCursor"}]
    zoom["components"][0]["onValueChanged"] = [call(camera, NS + "MouseMovement", "SliderZoom")]
    camera["components"][0]["fieldOfView"] = 45

    tour_ = tour.script(O("InstructionDataScript"), NS, tour_button, tour_exit, banner, objective, {
        name: hints[key] for name, key in zip(tour.HINTS, ("left", "front", "zoom", "orbit", "cube"))},
        nexts=[objective_ok, tour_start], objective_rect=objective,
        # The guided steps lock the view buttons the tour asks for: the guide waits for the tour's end
        # (leaving the tour reloads the lab, which shows its button again).
        before=[call(guide_button, None, "SetActive", False)])

    guide = O("InstructionScript", [{"type": NS + "InstructionScript",
                                     "setBtnDisactive": [R(t, "Button") for t in tabs] +
                                     [R(tour_button, "Button")] + [R(b, "Button") for b in views_buttons],
                                     "back": R(back, NS + "Back"), "microScopeSetupObjects": [R(slide_hair)],
                                     "microscopeSetup": [R(hair, "BoxCollider"), R(slide, "BoxCollider")],
                                     "mouseController": R(camera, NS + "MouseMovement")}])
    for b in tabs + [tour_button] + views_buttons:  # locked by the guide, their captions still read
        ui.tints(b)
    G = Namespace(NS).on(guide, "InstructionScript")
    bind(guide_button, G("OnClickStartInstructions"), call(guide_button, None, "SetActive", False),
         call(guide_cards[0], None, "SetActive", True))
    steps = [[G("OnClickStructureOfDna")],
             [G("OnClickEye"), call(structures, NS + "StructuresOfDNA", "ClickEye")],
             [call(cell, NS + "clickNucleus", "ForInstruction")]]
    for i, acts in enumerate(steps):
        card, following = guide_cards[i], guide_cards[i + 1]
        card["children"][2]["components"][1]["onClick"] = acts + [call(card, None, "SetActive", False),
                                                                  call(following, None, "SetActive", True)]
    for card in guide_cards:
        bind(card["children"][1], call(tour_, NS + "InstructionDataScript", "ExitInstructionMode"))

    canvas["components"].append({"type": NS + "UIManager", "experimentTabs": [R(t, "Button") for t in tabs]})
    scene = {"objects": [O("EventManager", [{"type": NS + "EventManager"}]), canvas, camera, light, bench, floor,
                         microscope_setup, cell, chromosome, dna, target] + poses +
             [back, views, structures, exit_obj, dna_quiz, tour_, guide]}
    write_json(out_path(__file__, "Heredity_And_Evolution.json"), scene, ensure_ascii=False)


main()
