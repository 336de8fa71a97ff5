#!/usr/bin/env python3
"""Writes Heredity_And_Evolution.json: the heredity and evolution lab. A bench with a microscope, a
hair on its stand and a glass slide; a tab bar (Heredity, Evolution) whose rows open the activities:
the monohybrid crosses of pea plants (C, c) and guinea pigs (B, b) with their Punnett squares and
ratio quizzes, the dihybrid cross, sex determination, the hair-to-DNA microscope chain and its
parts quiz, the evolution of the horse, homologous organs and a multiple-choice quiz. The camera
views, the zoom slider and the guided tour of the camera controls sit on the right.
"""
import math

from scenes import apparatus, camera as camera_views, curves, kit, orbiting, out_path, tour, ui
from scenes import drawn_picture, write_json
from scenes.core import O, R, bind, bind_each, call, refs, set_active
from scenes.materials import material
from scenes.namespace import Namespace

NS = "Heredity_And_Evolution."
C, TL, TR, BL, BR, T, B, L = ui.C, ui.TL, ui.TR, ui.BL, ui.BR, ui.T, ui.B, ui.L
ns = Namespace(NS)
comp = ns.add  # comp(o, "Kind", field=...): o with the module's component added
PAGE = [0.97, 0.97, 0.95, 1]
SHEET = [1, 1, 1, 1]
BOX = [0.86, 0.9, 0.96, 1]
GREEN = [0.16, 0.5, 0.24, 1]
VIOLET = [0.45, 0.25, 0.65, 1]
BROWN = [0.4, 0.26, 0.16, 1]
HAIR = [0.1, 0.06, 0.03, 1]  # near black: a hair reads on the pale slide and over the wood
DIM = [0.3, 0.32, 0.36, 1]
ORANGE = [0.62, 0.3, 0.02, 1]
RED = [0.7, 0.15, 0.1, 1]
HINT = [1, 0.96, 0.78, 1]
RIGHT_MARK = [0.2, 0.7, 0.3, 1]
WRONG_MARK = [0.85, 0.2, 0.2, 1]
CLEAR = [1, 1, 1, 0]
TILE = [0.78, 0.84, 0.9, 1]
BACK = O("Back", [])
VIEWS = O("CameraSwitch", [])


def Btn(name, caption, pos=(0, 0), size=(220, 56), color=ui.BLUE, anchor=C, font=24, calls=(), ink=None,
        sprite=None, **kw):
    """A button placed by its `anchor` point (its centre unless told); `ink` its caption's colour,
    `sprite` its picture's name."""
    b = ui.at(ui.button(name, caption, size=font, color=color, calls=list(calls), **kw), pos, size, anchor)
    if ink is not None:
        b["children"][0]["components"][0]["color"] = ink
    if sprite is not None:
        b["components"][0]["sprite"] = {"name": sprite}
    return b


def Txt(name, caption, pos=(0, 0), size=(1300, 60), font=26, color=ui.INK, anchor=C, active=True):
    return ui.at(ui.text(name, caption, size=font, color=color, active=active), pos, size, anchor)


def Box(name, color, pos, size, kids=(), active=True, tap=False, anchor=C):
    """A box of one colour placed by its `anchor` point (its centre unless told); one the student taps
    is a button."""
    comps = [{"type": "Image", "color": color}] + ([{"type": "Button"}] if tap else [])
    return ui.at(O(name, comps, kids, active=active, ui=True), pos, size, anchor)


XRAY_BONE, XRAY_FLESH, XRAY_DARK = (0.86, 0.9, 0.94), (0.22, 0.29, 0.38), ((0.04, 0.07, 0.12), (0.09, 0.13, 0.2))
# Each fore-limb from the shoulder down (picture heights, y down): the upper arm, the forearm, the
# digits' length, how far they fan (radians), the bones' thickness; the bat's fingers hold a wing,
# the whale's lie in a flipper.
LIMBS = {"Cat": (0.26, 0.26, 0.2, 0.5, 0.045), "Rabbit": (0.24, 0.32, 0.2, 0.35, 0.04),
         "Crocodile": (0.2, 0.2, 0.24, 1.2, 0.05), "Whale": (0.14, 0.16, 0.42, 0.35, 0.06),
         "Bat": (0.16, 0.3, 0.42, 1.7, 0.035)}


def xray_picture(animal):
    """An animal's X-ray as the homologous organs activity shows it: pale bones on dark. Each limb has
    our arm's plan (one upper-arm bone, two forearm bones, the wrist's small bones, five digits); the
    snake shows its backbone and ribs, no limbs."""
    asset = "textures/Heredity/xray%s.png" % animal
    shapes = []
    if animal == "Snake":
        spine = [(0.5 + 0.22 * math.sin(k * 0.5), 0.06 + k * 0.055) for k in range(17)]
        for x, y in spine:
            shapes += [("line", [(x - 0.1, y - 0.02), (x, y), (x + 0.1, y - 0.02)], 0.012, XRAY_BONE),
                       ("circle", x, y, 0.022, XRAY_BONE)]
        return drawn_picture(asset, 256, 256, shapes, background=XRAY_DARK)
    upper, fore, digit, fan, thick = LIMBS[animal]
    elbow, wrist = 0.06 + upper, 0.06 + upper + fore
    tips = []
    for k in range(5):
        a = -fan / 2 + fan * k / 4
        reach = digit * (0.55 if k == 0 else 1.0)  # the thumb short
        base = (0.5 + (k - 2) * 0.018, wrist + 0.045)
        tips.append((base, (base[0] + reach * math.sin(a), base[1] + reach * math.cos(a))))
    if animal == "Whale":
        shapes.append(("poly", [(0.44, wrist - 0.04), (0.56, wrist - 0.04), (0.68, wrist + 0.2), (0.56, 0.97),
                                (0.44, 0.97), (0.32, wrist + 0.2)], XRAY_FLESH))
    if animal == "Bat":
        shapes.append(("poly", [(0.5, 0.08)] + [t for _, t in tips[1:]] + [(0.5, wrist)], XRAY_FLESH))
    shapes += [("circle", 0.5, 0.06, thick * 0.9, XRAY_BONE), ("line", [(0.5, 0.06), (0.5, elbow)], thick, XRAY_BONE),
               ("line", [(0.49, elbow + 0.012), (0.47, wrist)], thick * 0.5, XRAY_BONE),
               ("line", [(0.515, elbow + 0.012), (0.535, wrist)], thick * 0.5, XRAY_BONE)]
    shapes += [("circle", 0.46 + 0.027 * k, wrist + 0.02, 0.016, XRAY_BONE) for k in range(4)]
    for base, tip in tips:
        # A digit's bones: its long bone and two small ones, a gap at each joint.
        for t0, t1 in ((0.0, 0.45), (0.5, 0.74), (0.79, 1.0)):
            a = (base[0] + (tip[0] - base[0]) * t0, base[1] + (tip[1] - base[1]) * t0)
            b = (base[0] + (tip[0] - base[0]) * t1, base[1] + (tip[1] - base[1]) * t1)
            shapes.append(("line", [a, b], thick * 0.4, XRAY_BONE))
    return drawn_picture(asset, 256, 256, shapes, background=XRAY_DARK)


def Page(name, title, kids=()):
    """A page of an activity: an opaque sheet over the bench with its title at the top and a button
    back to the bench in its corner."""
    head = Txt(name + "Title", title, (0, -40), (1200, 60), 32, anchor=T)
    close = Btn(name + "Close", "Back to the bench", (-20, -20), (230, 50), DIM, TR, 20,
                calls=[ns.call(BACK, "Back", "GoBackToMainScreen")])
    return Box(name, PAGE, (0, -30), (1560, 860), [head] + list(kids) + [close], active=False)


def Said(name, title, words, buttons):
    """A page that says `words` (its text "<name>Text") over its `buttons`."""
    return Page(name, title, [Txt(name + "Text", words, (0, 60))] + list(buttons))


def Own(o, type_name):
    """The module component of that type on `o`."""
    return next(c for c in o["components"] if c["type"] == NS + type_name)


# ----- the box quizzes (Punnett squares) -----

BOX_NAMES = ("First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eight", "Nine", "Ten", "Eleven",
             "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen")
# By the square's side: the first box's centre, the step between boxes, a box's size, the gametes'
# font, the top gametes' height and the side ones' place, the tokens' font, the answer buttons' first
# place, step, size and font.
SQUARES = {2: ((-110, 120), (220, 200), (200, 180), 30, 230, -360, 40, (420, 200), 90, (220, 70), 30),
           4: ((-330, 190), (185, 106), (170, 96), 24, 268, -490, 20, (480, 190), 100, (260, 70), 22)}


def BoxQuiz(name, title, rows, cols, tokens, key, kind="QuizActivity", note="", answer="", side=2):
    """A Punnett square of `side` x `side` boxes: gametes along the top and the side, boxes the student
    taps, one answer button per token, Submit and Clear. Gives the page (its quiz component last) and
    the answer its Show me writes."""
    (x0, y0), step, box, font, top, left, token_font, (ax, ay), a_step, a_size, a_font = SQUARES[side]
    kids = [Txt(name + "Note", note, (0, -105), (1400, 50), 24, anchor=T)]
    kids += [Txt("%sCol%d" % (name, i), g, (x0 + step[0] * i, top), (box[0], 50), font, VIOLET)
             for i, g in enumerate(cols)]
    kids += [Txt("%sRow%d" % (name, i), g, (left, y0 - step[1] * i), (120, 50), font, VIOLET)
             for i, g in enumerate(rows)]
    boxes = [Box("%sBox%d" % (name, i + 1), BOX, (x0 + step[0] * (i % side), y0 - step[1] * (i // side)), box, tap=True)
             for i in range(side * side)]
    holder = ui.rect(O(name + "Tokens", [], ui=True), (0, 0), (10, 10))
    templates = [Txt("%sToken%d" % (name, j), t, (0, 0), (box[0] - 10, 60), token_font, [0.05, 0.3, 0.1, 1],
                     active=False) for j, t in enumerate(tokens)]
    for t in templates:  # a placed token lets a tap through to its box
        t["components"][0]["raycastTarget"] = False
    answers = [Btn("%sAnswer%d" % (name, j), t, pos=(ax, ay - a_step * j), size=a_size, color=GREEN, font=a_font)
               for j, t in enumerate(tokens)]
    submit = Btn(name + "Submit", "Submit", pos=(140, 60), size=(200, 60), anchor=B)
    clear = Btn(name + "Clear", "Clear", pos=(-140, 60), size=(200, 60), color=DIM, anchor=B)
    overlay = Txt(name + "Answer", answer, (0, 150), (1300, 50), 24, GREEN, anchor=B, active=False)
    page = Page(name, title, kids + boxes + [holder] + templates + answers + [submit, clear, overlay])
    fields = {"boxes": refs(boxes), "answers": refs(answers, "Button"), "ans": refs(templates), "canvas": R(holder),
              "clearBtn": R(clear, "Button"), "submitBtn": R(submit, "Button")}
    if side == 4:  # the sixteen-box square keeps its key in two lists and has no overlay of its own
        fields["question"] = {"answerID": list(key), "answerInput": [0] * 16}
    else:
        fields["Autofill"] = R(overlay)
        fields["question"] = {"answerID%d" % (i + 1): k for i, k in enumerate(key)}
    if kind == "QuizActivity":
        fields["question"].update({"answerInput%d" % (i + 1): 0 for i in range(4)})
    comp(page, kind, **fields)
    bind_each(boxes + [submit, clear], page, NS + kind, ["OnClick%sBox" % n for n in BOX_NAMES[:len(boxes)]] +
              ["Submit", "Clear"])
    return page, overlay


def RatioDisplay(page, labels):
    """The counts below a ratio quiz, one per label, as "label: n"."""
    texts = []
    for i, label in enumerate(labels):
        x = -380 + 760 * i / (len(labels) - 1)
        texts.append(Txt("%sCount%d" % (page["name"], i), "0", (x + 110, 250), (80, 50), 34, VIOLET, anchor=B))
        page["children"] += [Txt("%sLabel%d" % (page["name"], i), label, (x - 70, 250), (260, 50), 26, anchor=B),
                             texts[-1]]
    return texts


def SquareCard(name, words, buttons):
    """A wrong square's card: beside its square, over the answer buttons, so that the square's boxes
    (tinted right or wrong by the submit) stay in sight; its `buttons` stacked below its words."""
    kids = [Txt(name + "Title", "Not quite: some boxes are wrong.", (0, -30), (400, 80), 26, anchor=T),
            Txt(name + "Text", words, (0, -130), (380, 150), 22, anchor=T)]
    for k, b in enumerate(buttons):
        kids.append(ui.at(b, (0, 50 + 76 * (len(buttons) - 1 - k)), (240, 60), B))
    return Box(name, HINT, (548, -40), (456, 540), kids, active=False)


def Failure(name, retry_calls, show_calls):
    """A failure card beside its square, with Retry and Show me."""
    return SquareCard(name, "The red boxes are wrong. Try the square again, or let it fill in the answer.", [
        Btn(name + "Retry", "Retry", calls=retry_calls),
        Btn(name + "ShowMe", "Show me", color=GREEN, calls=show_calls)])


def NotQuite(prefix, words, quiz, cls):
    """The page after a wrong answer to a picture quiz: Retry asks again, Show me fills in the answer."""
    return Said(prefix + "Fail", "Not quite", words, [
        Btn(prefix + "Retry", "Retry", (-160, 70), anchor=B, calls=[call(quiz, NS + cls, "Retry")]),
        Btn(prefix + "ShowMe", "Show me", (160, 70), color=GREEN, anchor=B, calls=[call(quiz, NS + cls, "Autofill")])])


def PickQuiz(page, kind, answers, cells, options, submit, overlay, panels, **more):
    """A quiz of cells the student fills from options: the manager holding each cell's answer, and the
    script over it (`panels` the activity's intro, this page, its failure page and its pass page)."""
    comp(page, "DihybridQuizManager", Questions=[{"answerID": R(o)} for o in answers])
    comp(page, kind, panels=refs(panels), QuizManager=R(page, NS + "DihybridQuizManager"),
         SubmitButton=R(submit, "Button"), questions=refs(cells, "Button"), options=refs(options, "Button"),
         currentPanel=R(page), wrongPanel=R(panels[2]), autofill=R(overlay), resetColor=BOX, **more)


# ----- the monohybrid crosses -----

def Cross(p, trait, dom, rec, dom_name, rec_name, roads, kind, reset, tabs, genotype_counts=False):
    """One monohybrid cross (plants or animals) on its holder: pages 0..23, a later page drawing over an
    earlier one. The dominant parent's road runs through the quizzes at 1, 7, 19 and 21 (its first
    generation at 5), the recessive's through 3, 9, 15 and 17 (at 6), each quiz's failure page after
    it; both end at 23. Gives the holder, its pages and its quizzes' answers."""
    D, d = dom, rec
    DD, Dd, dd = D + D, D + d, d + d
    cross = ui.fill(O(p + "Cross", [], ui=True))
    on = ns.on(cross, kind)
    letters = [Txt("%sLetter%d" % (p, i), " ", (-420 + 280 * i, -120), (120, 60), 40, VIOLET) for i in range(4)]
    pages = {0: Page(p + "Parents", "Monohybrid cross: " + trait, [
        Txt(p + "Ask", "Choose the first parent, then cross the two.", (0, -110), anchor=T),
        Btn(p + "PickDominant", dom_name, (-280, 120), (360, 80), color=VIOLET, calls=[on("ClickVioletFlower")]),
        Btn(p + "PickRecessive", rec_name, (280, 120), (360, 80), color=DIM, calls=[on("ClickWhiteFlower")]),
        Btn(p + "Cross", "Cross them", (0, 70), (260, 64), anchor=B, calls=[on("SubmitPanel1")])] + letters)}
    done = "%s : %s = 3 : 1 and %s : %s : %s = 1 : 2 : 1." % (dom_name, rec_name, DD, Dd, dd)
    pages[23] = Page(p + "Done", "Monohybrid ratios", [
        Txt(p + "DoneText", done, (0, 80)),
        Btn(p + "Finish", "Finish", (160, 70), anchor=B, calls=[on("Finish")]),
        Btn(p + "Reset", "Start again", (-160, 70), color=DIM, anchor=B, calls=[on(reset)])])
    # Each quiz of a road: its title, tokens, key, kind, note and the answer its Show me writes, and
    # the number its retry and autofill handlers carry.
    f1 = "Cross two plants of the first generation" if p == "Pea" else "Cross two of the first generation"
    quizzes = (("Punnett square of the parents", [DD, Dd, dd], [2, 2, 2, 2], "QuizActivity",
                "Every gamete of one parent meets every gamete of the other.", "Every box is %s." % Dd, 1),
               (f1, [DD, Dd, dd], [1, 2, 2, 3], "QuizActivity", "Both parents are %s." % Dd,
                "%s, %s, %s, %s." % (DD, Dd, Dd, dd), 2),
               ("How do the second generation look?", [dom_name, rec_name], [1, 1, 1, 2], "QuizForPhenoAndGeno",
                "Tap each box and choose how it looks.", "Three %s, one %s." % (dom_name, rec_name), 4),
               ("Which genes do they carry?", [DD, Dd, dd], [1, 2, 2, 3], "QuizForGeno",
                "Tap each box and choose its pair of genes.", "%s : %s : %s = 1 : 2 : 1." % (DD, Dd, dd), 5))
    road, crosses, overlays, chain = {}, {}, [], []
    for dominant, colour, name, slots, first_gen in ((True, "Violet", roads[0], (1, 7, 19, 21), 5),
                                                     (False, "White", roads[1], (3, 9, 15, 17), 6)):
        # The first generation: all alike; picking any of them arms the cross of two of them.
        flowers = [Btn("%sOffspring%d_%d" % (p, first_gen, i), dom_name, (-450 + 300 * i, 60), (240, 90), VIOLET,
                       calls=[on("OnClickAny%sFlower" % colour)]) for i in range(4)]
        crosses[dominant] = Btn("%sCrossF1_%d" % (p, first_gen), "Cross two of them", (0, 70), (320, 64), anchor=B)
        pages[first_gen] = Page("%sFirstGeneration%d" % (p, first_gen), "The first generation", [
            Txt("%sF1Text%d" % (p, first_gen), "Every offspring is %s and looks %s. Pick one of them." % (Dd, dom_name),
                (0, -110), anchor=T)] + flowers + [crosses[dominant]])
        road[dominant] = []
        parents = ([D, D], [d, d]) if dominant else ([d, d], [D, D])
        for stage, (slot, nxt) in enumerate(zip(slots, (first_gen, slots[2], slots[3], 23))):
            title, tokens, key, quiz_kind, note, answer, n = quizzes[stage]
            q, overlay = BoxQuiz("%sQuiz%d" % (p, slot), title, *(parents if stage == 0 else ([D, d], [D, d])), tokens,
                                 key, quiz_kind, note, answer)
            if stage == 2:
                dom_count, rec_count = RatioDisplay(q, [dom_name, rec_name])
                q["components"].insert(0, {"type": NS + "PhenotypicRatio", "dominantText": R(dom_count, "Text"),
                                           "recessiveText": R(rec_count, "Text")})
                Own(q, quiz_kind)["ratio"] = R(q, NS + "PhenotypicRatio")
            if stage == 3:
                # The genotype-ratio quizzes count on the scene's first genotype display: one display
                # per cross would be read as one, so each cross's genotype page carries the same counts.
                counts = RatioDisplay(q, [DD, Dd, dd])
                if genotype_counts and dominant:
                    q["components"].insert(0, {"type": NS + "GenotypicRatio", "dominantText": R(counts[0], "Text"),
                                               "middleText": R(counts[1], "Text"),
                                               "recessiveText": R(counts[2], "Text")})
            if stage >= 2:
                Own(q, quiz_kind)["currentPanel"] = R(q)
            retry = "Retry%s%s" % (colour, n if n > 1 else "")
            pages[slot], pages[slot + 1] = q, Failure("%sFail%d" % (cross["name"], slot + 1), [on(retry)],
                                                      [ns.call(q, quiz_kind, "Autofill%d%s" % (n, name))])
            road[dominant].append(q)
            overlays.append(overlay)
            chain.append((q, nxt, slot + 1))
    pages = [pages.get(slot) or Page("%sPage%d" % (p, slot), "") for slot in range(24)]
    for q, nxt, fail in chain:
        q["components"][-1].update(nextQuiz=R(pages[nxt]), wrongPage=R(pages[fail]))
    cross["children"] = pages
    comp(cross, kind, text1=refs(letters, "Text"), panels=refs(pages),
         quizActivitys=[R(road[v][k], NS + "QuizActivity") for k in (0, 1) for v in (True, False)],
         quizPheno=[R(road[v][2], NS + "QuizForPhenoAndGeno") for v in (False, True)],
         quizGeno=[R(road[v][3], NS + "QuizForGeno") for v in (False, True)],
         back=R(BACK, NS + "Back"), cameraSwitch=R(VIEWS, NS + "CameraSwitch"), autofills=refs(overlays),
         submitF1OffspringforViolet=R(crosses[True], "Button"), submitF1OffspringforWhite=R(crosses[False], "Button"),
         parentAndChildTabs=refs(tabs))
    return cross, pages, overlays


def Clickable(name, mesh, pos, scale, color, type_name, rot=(0, 0, 0), before=(), after=(), active=True, **fields):
    """A part the student clicks: its box collider and the module's component (`before` and `after`
    the components around them)."""
    o = O(name, list(before) + [{"type": "BoxCollider"}, dict({"type": NS + type_name}, **fields)], active=active)
    apparatus.look(o, mesh, pos, scale, color, rot)
    o["components"] += list(after)
    return o


def main():
    # The 3D bench's camera, its four views and the orbit's target.
    places = {"Front": ((-0.1, 0.95, -1.25), (24, 0, 0)), "Left": ((-1.4, 0.95, 0.1), (24, 90, 0)),
              "Right": ((1.4, 0.95, 0.1), (24, -90, 0)), "Top": ((0, 2.4, 0.0), (85, 0, 0))}
    poses = camera_views.poses(places, "Pose%s")
    # Where the lab's way back puts the orbit target: the bench behind the microscope.
    target = O("CameraTarget", pos=(-0.37, -0.16, 0.71))

    # Screen: the canvas with the tab bar, the view buttons and zoom slider, the activities' pages.
    views_buttons = [Btn("View" + v, v, (-24, -170 - 66 * i), (150, 54), ui.NAVY, TR, 22)
                     for i, v in enumerate(places)]
    zoom = ui.rect(ui.slider("ZoomSlider", 20, 80, 45), (-24, 40), (300, 24), BR, BR)
    camera = orbiting.zoom_orbit(camera_views.main(*places["Front"], fov=45), NS, target, zoom,
                                 minZoomV=20)
    zoom_label = ui.paint(Txt("ZoomLabel", "Zoom", (-340, 32), (90, 40), 22, anchor=BR), SHEET)
    # The guided steps of the hair-to-DNA chain: the guide takes each step for the student, card by
    # card, with the lab's own controls locked; leaving the guide reloads the lab.
    # Beside the tour's button, in the top row: below it, it would reach over an activity's page.
    guide_button = Btn("GuideButton", "Guided steps", (-240, -24), (200, 56), ui.NAVY, TR, 22)
    guide_texts = ("The guide walks you from a hair to its DNA. It lays the hair on the slide for you.",
                   "The hair lies on the glass slide under the microscope. Next: look into the eyepiece.",
                   "An animal cell, seen through the eyepiece. Next: into its nucleus.",
                   "A chromosome from the nucleus: a long thread of DNA. Leave the guide to try it yourself.")
    guide_cards = []
    for i, caption in enumerate(guide_texts):
        kids = [Txt("GuideText%d" % i, caption, (0, -16), (520, 110), 24, anchor=T),
                Btn("GuideLeave%d" % i, "Leave guide", (-20, 20), (190, 50), RED, BR, 20)]
        if i + 1 < len(guide_texts):
            kids.append(Btn("GuideNext%d" % i, "Next", (20, 20), (160, 50), anchor=BL, font=22))
        guide_cards.append(Box("GuideCard%d" % i, SHEET, (24, 40), (560, 210), kids, active=False, anchor=L))
    # The camera tour at the top right, in the lab's white and yellow. Its zoom and turn hints have a
    # button of their own, which takes the step for the student (a touch screen has no wheel, and its
    # drag does not end the tour's turn step); the others are words on a yellow strip. In the tour
    # the objective slides away and the tour's banner carries its next step, right of the tab bar
    # (centred, it covered the Evolution tab).
    words = tour.camera_words("the bench", last="Now open Heredity and start an activity.")
    strips = {key: ui.paint(Txt("Hint_" + key, words[key][0], (0, 30), (760, 60), 26, anchor=B, active=False), HINT)
              for key in ("left", "front", "cube")}
    camera_tour = tour.CameraTour(
        {key: strips.get(key, said) for key, said in words.items()},
        "Follow how traits pass from parents to offspring, and how living things changed.", "board",
        ((24, 90), BL), ((170, -24), (520, 64), T, T), 30, at=((-24, -24), (200, 56), TR, TR), size=22,
        banner_color=SHEET, sheet=SHEET, leave_color=RED, hint_color=HINT, next_size=24,
        banner_text=(((20, 0), (300, 48), L, L), "MiddleCenter"))
    tour_button, tour_exit, objective, banner = (camera_tour.button, camera_tour.leave, camera_tour.objective,
                                                 camera_tour.banner)
    hints = {key: camera_tour.hints[key] for key in ("left", "front", "cube", "zoom", "orbit")}

    # The tab bar and its two rows (the activity switcher's children, named as the tabs).
    tabs = [Btn(t, t, (300 + 240 * i, -24), (220, 56), ui.NAVY, TL) for i, t in enumerate(("Heredity", "Evolution"))]
    rows = [ui.fill(O(t, [{"type": NS + "TabB"}], [
        Btn("%s_%d" % (t, i), caption, (300 + 230 * i, -96), (215, 50), anchor=TL, font=20)
        for i, caption in enumerate(items)], active=False, ui=True))
        for t, items in (("Heredity", ("Pea plants", "Guinea pigs", "Dihybrid cross", "Sex determination",
                                       "Hair to DNA", "DNA quiz")),
                         ("Evolution", ("Horses", "Homologous organs", "Quiz")))]
    controller = ui.fill(O("Controller", [{"type": NS + "Controller"}], rows, ui=True))
    tab_bar = ui.fill(O("TabBar", [], tabs, ui=True))
    tab_rows = [tab_bar, controller]

    # The microscope chain's screen side: titles, the exit button and the cell-level guidance.
    chain_titles = [ui.paint(Txt(name, said, (0, y), (700, 50), font, anchor=T, active=False), SHEET)
                    for name, said, y, font in (("ChainTitle", "From a hair to its DNA", -160, 30),
                                                ("CellTitle", "An animal cell: click its nucleus", -215, 26),
                                                ("ChromosomeTitle", "A chromosome: click it to see its DNA", -215, 26),
                                                ("DNATitle", "DNA: two strands wound round each other", -215, 26))]
    chain_exit = Btn("ChainExit", "Step back", (300, -24), (200, 56), RED, TL, 22, active=False)
    chain_guidance = ui.paint(Txt("ChainGuidance", "The nucleus holds the chromosomes.", (0, 90), (800, 50), 24,
                                  anchor=B, active=False), SHEET)
    # The cell's title and its line about the nucleus are the cell view's titles together: stepping back
    # to the cell shows both again.
    chain_titles[1]["active"] = True
    chain_titles[1] = ui.whole("CellTitles", [chain_titles[1], chain_guidance], active=False)
    eye_button = Btn("Eyepiece", "Look into the eyepiece", (0, 90), (360, 60), ORANGE, B, active=False)
    bench_hint = ui.paint(Txt("ChainHint", "Click the hair, then the glass slide.", (0, 160), (800, 50), 24,
                              anchor=B, active=False), SHEET)

    # Activities' screens.
    pea, pea_pages, pea_overlays = Cross("Pea", "flower colour", "C", "c", "Violet", "White", ("Violet", "White"),
                                         "MonohybridPlants", "ResetMonoHybridPlants", tab_rows, genotype_counts=True)
    pig, pig_pages, pig_overlays = Cross("Pig", "fur colour", "B", "b", "Black", "White", ("Big", "Small"),
                                         "MonohybridAnimals", "ResetMonohybridAnimals", tab_rows)

    # Dihybrid: round yellow (RRYY) by wrinkled green (rryy); the grid asks how each F2 group looks.
    di_root = ui.fill(O("Dihybrid", [], ui=True))
    di = ns.on(di_root, "Dihybrid")
    di_intro = Said("DihybridIntro", "Dihybrid cross: round yellow by wrinkled green",
                    "RRYY x rryy: every first-generation seed is RrYy, round and yellow.",
                    [Btn("DihybridNext", "Next", (0, 70), anchor=B, calls=[di("Next")])])
    groups = ("Round yellow (9)", "Round green (3)", "Wrinkled yellow (3)", "Wrinkled green (1)")
    # Each look, its colour and the colour tag the grid reads it by (yellow as "Purple", its first).
    looks = (("Round yellow", [0.98, 0.88, 0.3, 1], "Purple"), ("Round green", [0.15, 0.45, 0.15, 1], "Green"),
             ("Wrinkled yellow", [0.55, 0.42, 0.0, 1], "Pink"), ("Wrinkled green", [0.12, 0.32, 0.12, 1], "Blue"))

    def Option(name, caption, colour, i, tag=None):
        """An answer button in its look's colour, dark words on the light one."""
        return Btn(name, caption, (-480 + 320 * i, -120), (280, 64), colour, font=22,
                   ink=ui.INK if sum(colour[:3]) > 1.6 else None, tag=tag)

    cells = [Box("DihybridCell%d" % i, BOX, (-480 + 320 * i, 120), (280, 110),
                 [Txt("DihybridCellText%d" % i, g, (0, -70), (300, 40), 22)], tap=True) for i, g in enumerate(groups)]
    options = [Option("DihybridOption%d" % i, name, colour, i, tag) for i, (name, colour, tag) in enumerate(looks)]
    di_submit = Btn("DihybridSubmit", "Submit", (0, 70), anchor=B)
    di_grid = Page("DihybridGrid", "Second generation: tap a group, then how its seeds look",
                   cells + options + [di_submit])
    di_pass = Said("DihybridPass", "Right: 9 : 3 : 3 : 1", "The two traits are sorted independently of each other.",
                   [Btn("DihybridToSeeds", "Next", (0, 70), anchor=B)])
    di_fail = NotQuite("Dihybrid", "Some groups look different. Try again.", di_grid, "PhenoForDihybrid")
    di_overlay = Txt("DihybridAnswer", "9 round yellow, 3 round green, 3 wrinkled yellow, 1 wrinkled green.",
                     (0, 150), (1300, 50), 24, GREEN, anchor=B, active=False)
    di_grid["children"].append(di_overlay)
    # The Punnett square of two first-generation plants: sixteen boxes, each taking how its seed looks.
    gametes = ("RY", "Ry", "rY", "ry")
    square_key = [(0 if "Y" in a + b else 1) + (0 if "R" in a + b else 2) + 1 for a in gametes for b in gametes]
    di_square, _ = BoxQuiz("DihybridSquare", "Cross two first-generation plants (RrYy x RrYy)", gametes, gametes,
                           [look[0] for look in looks], square_key, kind="QuizActivityForDiHybrid", side=4,
                           note="Tap a box, then how a seed with those genes looks.")
    square_retry = Btn("DihybridSquareRetry", "Retry")
    di_square_fail = SquareCard("DihybridSquareFail", "The red boxes are wrong. A seed is round with at least one "
                                                      "R, yellow with at least one Y.", [square_retry])
    bind(square_retry, ns.call(di_square, "QuizActivityForDiHybrid", "Clear"), set_active(di_square_fail, False))
    Own(di_square, "QuizActivityForDiHybrid").update({"nextQuiz": R(di_grid), "wrongPage": R(di_square_fail)})
    # The seeds' pictures: which seed grows from each pair of genes (a picture grid). A chosen cell
    # shows the chosen seed's picture on its colour (hidden while the cell is empty).
    seed_cells = [Box("SeedCell%d" % i, BOX, (-480 + 320 * i, 130), (200, 120), [
        Txt("SeedCellText%d" % i, g, (0, -85), (260, 40), 26, VIOLET),
        ui.at(O("SeedPicture", [{"type": "Image", "preserveAspect": True, "raycastTarget": False}], ui=True,
                active=False), (0, 0), (100, 100), C)], tap=True)
        for i, g in enumerate(("rrYy", "RRYY", "rryy", "Rryy"))]
    seed_options = []
    for i, (name, colour, _) in enumerate(looks):
        seed = "".join(w.capitalize() for w in name.split()) + "Seed"
        o = Option("SeedOption%d" % i, name + " seed", colour, i)
        o["components"][0]["sprite"] = {"name": seed}
        # The seed's picture at the button's left, its words beside it (the content draws it).
        ui.rect(o["children"][0], (34, 0), (-76, 0), (0, 0), C, (1, 1))
        o["children"].append(ui.at(O("SeedPicture", [{"type": "Image", "raycastTarget": False, "sprite": {
            "asset": "textures/Heredity/%s.png" % seed}}], ui=True), (6, 0), (56, 56), L))
        seed_options.append(o)
    seed_submit = Btn("SeedSubmit", "Submit", (0, 70), anchor=B)
    seed_overlay = Txt("SeedAnswer", "rrYy wrinkled yellow, RRYY round yellow, rryy wrinkled green, Rryy round green.",
                       (0, 150), (1300, 50), 24, GREEN, anchor=B, active=False)
    di_seeds = Page("DihybridSeeds", "Which seed grows from each pair of genes?",
                    seed_cells + seed_options + [seed_submit, seed_overlay])
    di_seeds_fail = NotQuite("DihybridSeeds", "Look again at which letters are capitals.", di_seeds, "DihybridUIScript")
    di_seeds_pass = Said("DihybridSeedsPass", "Right: the genes decide how each seed looks",
                         "Round and yellow show whenever one capital letter is there.",
                         [Btn("DihybridFinish", "Finish", (0, 70), anchor=B, calls=[di("Finish")])])
    PickQuiz(di_seeds, "DihybridUIScript", [seed_options[k] for k in (2, 0, 3, 1)], seed_cells, seed_options,
             seed_submit, seed_overlay, [di_intro, di_seeds, di_seeds_fail, di_seeds_pass])
    bind(di_pass["children"][2], set_active(di_seeds, True))
    PickQuiz(di_grid, "PhenoForDihybrid", options, cells, options, di_submit, di_overlay, [di_intro, di_grid, di_fail,
             di_pass], purple=looks[0][1], pink=looks[2][1], blue=looks[3][1], green=looks[1][1])
    # Later pages draw over earlier ones; slot 1 is the page that Next opens.
    di_root["children"] = [di_intro, di_square, di_square_fail, di_grid, di_fail, di_pass, di_seeds, di_seeds_fail,
                           di_seeds_pass]
    comp(di_root, "Dihybrid", panels=refs(di_root["children"]), parentAndChildTabs=refs(tab_rows),
         cameraSwitch=R(VIEWS, NS + "CameraSwitch"), back=R(BACK, NS + "Back"),
         dihybrid=[R(di_seeds, NS + "DihybridUIScript")], quizScript=[R(di_seeds, NS + "DihybridUIScript")])

    # Sex determination: blood samples from a man and a woman, then which chromosomes each passes on.
    sd_root = ui.fill(O("SexDetermination", [], ui=True))
    sd = ns.on(sd_root, "SexDetermination")
    man_sample = Txt("ManSample", "Man's cells: 44 + XY", (-300, -80), (420, 50), 26, active=False)
    woman_sample = Txt("WomanSample", "Woman's cells: 44 + XX", (300, -80), (420, 50), 26, active=False)
    sd_sampling = Page("SexSampling", "Sex determination: take a blood sample from each", [
        Btn("SampleMan", "Man", (-300, 60), (300, 90), ui.NAVY, calls=[sd("OnClickMen")]),
        Btn("SampleWoman", "Woman", (300, 60), (300, 90), VIOLET, calls=[sd("OnClickWomen")]),
        man_sample, woman_sample])
    sd_boxes = [Box("SexBox%d" % i, BOX, (-450 + 300 * i, 120), (200, 120),
                    [Txt("SexBoxLabel%d" % i, label, (0, -80), (260, 40), 22)], tap=True)
                for i, label in enumerate(("Father's sperm", "Father's sperm", "Mother's egg", "Mother's egg"))]
    sd_options = [Btn("SexOption%s" % x, x + " chromosome", (-160 + 320 * i, -110), (260, 64), GREEN, sprite=x)
                  for i, x in enumerate("XY")]
    sd_submit = Btn("SexSubmit", "Submit", (0, 70), anchor=B)
    sd_guidance = Txt("SexGuidance", "Tap a box, then the chromosome it carries.", (0, -110), anchor=T, active=False)
    sd_quiz = Page("SexQuiz", "Which chromosome does each gamete carry?",
                   sd_boxes + sd_options + [sd_submit, sd_guidance])
    sd_fail = NotQuite("Sex", "Look at the samples again.", sd_quiz, "SexDeterminationQuizUI")
    sd_overlay = Txt("SexAnswer", "Sperm: X or Y. Egg: always X. So the father's sperm decides.", (0, 150),
                     (1300, 50), 24, GREEN, anchor=B, active=False)
    sd_quiz["children"].append(sd_overlay)
    sd_pass = Said("SexPass", "An X sperm gives a girl, a Y sperm a boy",
                   "Half the sperm carry X and half carry Y: boys and girls are born about equally.", [
                       Btn("SexShadowsOpen", "Match the shadows", (-180, 70), (300, 56), GREEN, B),
                       Btn("SexFinish", "Finish", (180, 70), anchor=B, calls=[sd("Finish")])])
    # The drag-and-drop panel: each picture dragged onto its shadow stays there; elsewhere it goes back.
    # The shadows stand in another order than the pictures; each says whose it is (the pictures share
    # one shape), faint on the dark.
    things = (("carrot", "Carrot", [0.7, 0.28, 0.02, 1], 2), ("car", "Car", [0.13, 0.32, 0.7, 1], 0),
              ("grapes", "Grapes", [0.5, 0.25, 0.6, 1], 3), ("dog", "Dog", [0.55, 0.38, 0.2, 1], 1))
    shadows = [Box("Shadow" + name, [0.16, 0.16, 0.18, 1], (300, 220 - 130 * row), (220, 110),
                   [ui.fill(ui.text("Shadow%sText" % name, name, size=22, color=[0.7, 0.7, 0.72, 1]))])
               for _, name, _, row in things]
    pictures = [ui.rect(O("Picture" + name, [{"type": "Image", "color": colour}, {"type": NS + "DragRelay"}],
                          [ui.fill(ui.text("Picture%sText" % name, name, size=26, color=ui.WHITE))], ui=True),
                        (-300, 220 - 130 * i), (220, 110)) for i, (_, name, colour, _) in enumerate(things)]
    sd_shadows = Page("SexShadows", "Drag each picture onto its shadow", shadows + pictures + [
        Btn("SexShadowsFinish", "Finish", (0, 70), anchor=B, calls=[sd("Finish")])])
    fields = {}
    drag = ns.on(sd_shadows, "SexDeterminationQuizManager")
    for (key, name, _, _), picture, shadow in zip(things, pictures, shadows):
        fields.update({key: R(picture), key + "Black": R(shadow)})
        Own(picture, "DragRelay").update(onDrag=[drag("Drag" + name)], onEndDrag=[drag("Drop" + name)])
    comp(sd_shadows, "SexDeterminationQuizManager", **fields)
    bind(sd_pass["children"][2], set_active(sd_shadows, True))
    sd_root["children"] = [sd_sampling, sd_quiz, sd_fail, sd_pass, sd_shadows]
    comp(sd_quiz, "SexDeteminationQuiz", Questions=[{"answerID": R(sd_options[k])} for k in (0, 1, 0, 0)])
    comp(sd_quiz, "SexDeterminationQuizUI", QuizManager=R(sd_quiz, NS + "SexDeteminationQuiz"),
         SubmitButton=R(sd_submit, "Button"), Questions=refs(sd_boxes, "Button"), Options=refs(sd_options, "Button"),
         nextPanel=R(sd_pass), wrongPanel=R(sd_fail), retryPanel=R(sd_quiz), autoFill=R(sd_overlay),
         currentPanel=R(sd_quiz), resetColor=BOX)
    comp(sd_root, "SexDetermination", panels=refs(sd_root["children"]), parentTabs=R(tab_bar),
         childTabs=R(controller), menBloodSample=R(man_sample), womenBloodSample=R(woman_sample),
         back=R(BACK, NS + "Back"), microscopeSetup=[R(bench_hint)], cameraSwitch=R(VIEWS, NS + "CameraSwitch"),
         autofills=[R(sd_overlay)], guidanceText=R(sd_guidance))

    # DNA quiz: labels; the parts are the DNA model's strands and rungs.
    dna_buttons = [Btn("DNALabel%d" % i, label, (-600, 160 - 90 * i), (360, 64), SHEET, font=22, ink=ui.INK)
                   for i, label in enumerate(("Sugar-phosphate strand", "Base pair"))]
    dna_marks = [Box("DNAMark%d" % i, [1, 1, 1, 1], (-380, 160 - 90 * i), (48, 48), active=False) for i in range(2)]
    dna_submit = Btn("DNASubmit", "Submit", (-600, -60), (200, 56))
    dna_reset = Btn("DNAReset", "Start again", (-600, -130), (200, 56), DIM)
    # Its way back under the quiz's own buttons: in the corner it would cover the tour's button.
    dna_close = Btn("DNAClose", "Back to the bench", (-600, -200), (230, 50), DIM, font=20,
                    calls=[ns.call(BACK, "Back", "GoBackToMainScreen")])
    dna_panel = ui.group("DNAQuizPanel", [
        Txt("DNAQuizTitle", "Choose a label, then click that part of the DNA", (0, -24), (900, 50), 28, anchor=T)]
        + dna_buttons + dna_marks + [dna_submit, dna_reset, dna_close], ((0, 0), (1920, 1080), C, C), active=False)

    # Evolution of the horse: four ancestors; for each, its foot and its skull among the options, each
    # part's on its side of the page.
    horses = ("Eohippus (55 million years ago)", "Mesohippus (35 million years ago)",
              "Merychippus (15 million years ago)", "Equus (today)")
    horse_images = [Txt("Horse%d" % i, h, (0, -110), (900, 60), 30, BROWN, anchor=T, active=i == 0)
                    for i, h in enumerate(horses)]
    parts = {"Foot": (-1, ui.BLUE, ("Four toes", "Three toes, middle larger", "Three toes, side ones small",
                                    "One hoof", "Two toes")),
             "Skull": (1, BROWN, ("Small skull, short face", "Longer face", "Long face, high teeth",
                                  "Long skull, grinding teeth", "Round skull"))}
    slot = {k: Box(k + "Slot", SHEET, (200 * side, 120), (240, 90), [Txt(k + "SlotText", k, (0, 70), (200, 40), 22)])
            for k, (side, _, _) in parts.items()}
    # Each option's picture in its slot: the foot or the skull the option names (drawn by the build).
    picks = {k: [ui.at(O("%sPick%d" % (k, i), [{"type": "Image", "raycastTarget": False, "sprite": {
                     "asset": "textures/Heredity/horse%s%d.png" % (k, i + 1)}}], active=False, ui=True),
                       (200 * side, 120), (84, 84), C)
                 for i in range(len(items))] for k, (side, _, items) in parts.items()}
    wrong = {k: Box(k + "Wrong", WRONG_MARK, (350 * side, 120), (30, 30), active=False)
             for k, (side, _, _) in parts.items()}
    horse_options = [Btn("%sOption%d" % (k, i), s, (560 * side, -20 - 62 * i), (420, 54), colour, font=20)
                     for k, (side, colour, items) in parts.items() for i, s in enumerate(items)]
    # Each option shows the foot or skull it names, on a pale tile at its left (the bone reads on it): the student chooses
    # among pictures, as the slot will show the one chosen.
    for option in horse_options:
        k, i = option["name"].split("Option")
        option["children"].append(ui.at(O(option["name"] + "Picture", [{"type": "Image", "raycastTarget": False,
                                                                          "color": TILE}], [
            ui.at(O(option["name"] + "Drawing", [{"type": "Image", "raycastTarget": False, "sprite": {
                "asset": "textures/Heredity/horse%s%d.png" % (k, int(i) + 1)}}], ui=True), (0, 0), (50, 50), C)],
            ui=True), (3, 0), (50, 50), L))
    confirm = Btn("HorseConfirm", "Confirm", (0, -140), (200, 56))
    prev_btn = Btn("HorsePrevious", "Previous", (-140, -240), (200, 56), DIM, active=False)
    next_btn = Btn("HorseNext", "Next", (140, -240), (200, 56), DIM)
    horses_done = Txt("HorsesDone", "All four ancestors matched: the toes became one hoof and the face grew long, "
                      "with grinding teeth.", (0, -350), (1300, 60), 24, GREEN, active=False)
    horse_page = Page("HorsesPanel", "Evolution of the horse: choose the foot and the skull of each ancestor",
                      horse_images + list(slot.values()) + picks["Foot"] + picks["Skull"] + list(wrong.values()) +
                      horse_options + [confirm, prev_btn, next_btn, horses_done])
    comp(horse_page, "EvolutionOfHorses", mainPanel=R(horse_page), endNote=R(horses_done),
         horseImages=refs(horse_images),
         previosBtn=R(prev_btn), nextBtn=R(next_btn), questions=[{"answerID1": k, "answerID2": k} for k in range(1, 5)],
         footPlaceholder=R(slot["Foot"], "Image"), skullPlaceholder=R(slot["Skull"], "Image"),
         incorrectFoot=R(wrong["Foot"], "Image"), incorrectskull=R(wrong["Skull"], "Image"),
         quizUI=R(horse_page, NS + "EOHQuizUI"), parentAndChildTabs=refs(tab_rows))
    comp(horse_page, "EOHQuizUI", QuizManager=R(horse_page, NS + "EvolutionOfHorses"), QuestionPanel=R(horse_page),
         OptionPanel=R(horse_page), Options=refs(horse_options, "Button"), selectionColor=ORANGE,
         CorrectAnswer=[0.55, 0.85, 0.55, 1], WrongAnswer=[0.95, 0.55, 0.5, 1],
         SelectionOptionListRight=refs(picks["Foot"], "Image"), SelectionOptionListLeft=refs(picks["Skull"], "Image"))
    bind_each([confirm, prev_btn, next_btn], horse_page, NS + "EvolutionOfHorses",
              ("Select", "ShowPreviousQuestion", "ShowNextQuestion"))

    # Homologous organs: six animals' fore-limb X-rays, each its caption over its picture (shown and
    # hidden with the caption).
    animals = ("Cat", "Bat", "Whale", "Rabbit", "Crocodile", "Snake")
    xrays = [Txt("Xray%s" % a, "X-ray: the %s's %s" % (a.lower(), "front limb" if a != "Snake" else "body (no limbs)"),
                 (140, 270), (800, 60), 28, BROWN, active=False)
             for a in ("Cat", "Bat", "Crocodile", "Whale", "Snake", "Rabbit")]
    for x in xrays:
        animal = x["name"][len("Xray"):]
        x["children"] = [ui.at(O(x["name"] + "Picture", [{"type": "Image", "raycastTarget": False,
                                                           "sprite": {"asset": xray_picture(animal)}}], ui=True),
                               (0, -200), (290, 290), C)]
    animal_buttons = [Box("Animal%s" % a, SHEET, (-620, 250 - 80 * i), (220, 64),
                          [ui.fill(ui.text("Animal%sText" % a, a, size=22))], tap=True) for i, a in enumerate(animals)]
    right_marks, wrong_marks = ([Box(mark + a, look, (x, 250 - 80 * i), (36, 36), active=False)
                                 for i, a in enumerate(animals)]
                                for mark, look, x in (("Right", RIGHT_MARK, -480), ("Wrong", WRONG_MARK, -430)))
    matching = Btn("Matching", "Same plan as our arm", (-60, -130), (360, 64), GREEN)
    not_matching = Btn("NotMatching", "Not the same plan", (340, -130), (360, 64), RED)
    ho_submit = Btn("OrgansSubmit", "Submit", (0, 70), anchor=B)
    # The looks an animal's box takes from its answer: light green (the same plan), light red (not the
    # same plan), dark names readable on both; plain again on a reset. Named sprites without a picture
    # left the box white whatever was answered.
    looks = {"MatchingPicture": {"asset": drawn_picture("textures/Heredity/answerSamePlan.png", 8, 8, [],
                                                        background=[0.72, 0.9, 0.72, 1])},
             "NotMatchingPicture": {"asset": drawn_picture("textures/Heredity/answerNotSamePlan.png", 8, 8, [],
                                                           background=[0.98, 0.76, 0.72, 1])},
             "NormalPicture": {"name": "NormalPicture"}}
    pictures = [ui.rect(O(n, [{"type": "Image", "color": CLEAR, "sprite": sprite}], ui=True), (0, 0), (2, 2))
                for n, sprite in looks.items()]
    organs = Page("OrgansPanel", "Homologous organs: is the limb built like our arm?",
                  xrays + animal_buttons + right_marks + wrong_marks + [matching, not_matching, ho_submit] + pictures)
    comp(organs, "HomologousOrgans", mainPanel=R(organs), xrayLabels=refs(xrays), matching=R(matching, "Button"),
         notMatching=R(not_matching, "Button"), correctImage=refs(right_marks), wrongImage=refs(wrong_marks),
         Btns=refs(animal_buttons, "Image"), matchingImage=R(pictures[0], "Image"),
         notMatchingImage=R(pictures[1], "Image"), normalBackground=R(pictures[2], "Image"),
         submit=R(ho_submit, "Button"), parentAndChildTabs=refs(tab_rows))
    bind_each(animal_buttons + [ho_submit], organs, NS + "HomologousOrgans", ["OnClick" + a for a in animals] +
              ["Submit"])

    # The multiple-choice quiz. A chosen answer turns light orange: its words are dark (on the horses'
    # dark orange they could hardly be read).
    CHOSEN = [1, 0.78, 0.46, 1]
    mcq = (("Who worked out the laws of heredity with pea plants?", ("Mendel", "Darwin", "Watson", "Lamarck"), 1),
           ("Which pair of chromosomes does a man carry?", ("XX", "XY", "YY", "XO"), 2),
           ("The wing of a bat and the arm of a man are ...", ("analogous", "vestigial", "homologous", "fossils"), 3))
    # Each question's own captions: option texts sit with the question page.
    q_blocks = [Txt("Question%d" % i, q, (0, 160), (1300, 60), 30, active=False) for i, (q, _, _) in enumerate(mcq)]
    # They stand on the option buttons, so they are drawn over them (the question panel after the option
    # panel) and let a press through to the button under them: drawn first, the white buttons hid every
    # answer's words.
    for i, (block, (_, opts, _)) in enumerate(zip(q_blocks, mcq)):
        block["children"] = [Txt("Question%dOption%d" % (i, k), o, (-330 + 660 * (k % 2), -140 - 100 * (k // 2)),
                                 (520, 50), 24) for k, o in enumerate(opts)]
        for words in block["children"]:
            words["components"][0]["raycastTarget"] = False
    q_options = [Btn("Option%d" % i, "", (-330 + 660 * (i % 2), 20 - 100 * (i // 2)), (560, 70), SHEET, ink=ui.INK)
                 for i in range(4)]
    q_prev = Btn("QuizPrevious", "Previous", (-360, 70), color=DIM, anchor=B, active=False)
    q_next = Btn("QuizNext", "Next", (-120, 70), color=DIM, anchor=B, active=False)
    q_submit = Btn("QuizSubmit", "Submit", (360, 70), anchor=B, active=False)
    q_question_panel = ui.whole("QuestionPanel", q_blocks)
    q_option_panel = ui.whole("OptionPanel", q_options)
    q_info_ok = Btn("QuizStart", "Start", (0, 70), anchor=B)
    q_info = ui.paint(ui.whole("InfoPanel", [
        Txt("QuizInfoText", "Three questions. Choose an answer; the next question follows.", (0, 60)), q_info_ok]),
        PAGE)
    results = [Box("Result%d" % i, [1, 1, 1, 1], (-200, 120 - 80 * i), (50, 50),
                   [Txt("Result%dText" % i, "Question %d" % (i + 1), (160, 0), (240, 50), 24)]) for i in range(3)]
    q_result = ui.paint(ui.whole("ResultPanel", results, active=False), PAGE)
    q_again = Btn("QuizTryAgain", "Try again", (-160, 70), color=DIM, anchor=B)
    q_answers = Btn("QuizAnswers", "Answers", (160, 70), anchor=B)
    q_result_buttons = ui.whole("ResultButtons", [q_again, q_answers], active=False)
    grid = [[Txt("Key%d_%d" % (k, q), "Answer: " + mcq[q][1][k], (0, 120 - 80 * q), (600, 50), 26, GREEN,
                 active=False) for q in range(3)] for k in range(4)]
    q_correct = ui.paint(ui.whole("CorrectAnswerPanel", [t for row in grid for t in row], active=False), PAGE)
    mcq_page = Page("QuizPanel", "Heredity and evolution quiz", [
        q_option_panel, q_question_panel, q_prev, q_next, q_submit, q_result, q_result_buttons, q_correct, q_info])
    comp(mcq_page, "QuizManager", quizUI=R(mcq_page, NS + "QuizUI"),
         questions=[{"answerID": k, "QuestionBlock": R(block)} for block, (_, _, k) in zip(q_blocks, mcq)])
    comp(mcq_page, "QuizUI", QuestionPanel=R(q_question_panel), infoPanel=R(q_info), OptionPanel=R(q_option_panel),
         ResultPanel=R(q_result), ResultButtons=R(q_result_buttons), CorrectAnswerPanel=R(q_correct),
         submitButton=R(q_submit, "Button"), nextButton=R(q_next, "Button"), prevButton=R(q_prev, "Button"),
         infoButton=R(q_info_ok, "Button"), Options=refs(q_options, "Button"), selectionColor=CHOSEN,
         Results=refs(results, "Image"), CorrectAnswer=RIGHT_MARK, WrongAnswer=WRONG_MARK,
         CorrectAnswers=[{"AllAnswers": refs(row)} for row in grid])
    bind_each([q_info_ok, q_submit, q_again, q_answers], mcq_page, NS + "QuizUI",
              ("InfoButtonClicked", "SubmitButtonClicked", "TryAgain", "ShowCorrectAnswers"))
    bind_each([q_prev, q_next], mcq_page, NS + "QuizManager", ("ShowPrevQuestion", "ShowNextQuestion"))

    # The 3D bench: a compound microscope (foot and mirror, arm, stage with its clips, tube and eyepiece,
    # nosepiece with its objectives, focus knobs), and the comb standing on its back on the table, teeth
    # up, the hair caught between two of its teeth.
    light = camera_views.sun()
    table = apparatus.table("Table", 0.0, (2.6, 0.08, 1.3), (0.62, 0.46, 0.3, 1))
    floor = apparatus.prop("Floor", "plane", (0, -0.9, 0), (3, 1, 3), [0.55, 0.58, 0.62, 1])
    slide_at, slide_size = (0.1, 0.315 + 0.006, 0.18), (0.2, 0.012, 0.08)  # on the stage, under its clips
    microscope = apparatus.drawn_microscope("Microscope", (0.1, 0, 0.2), slide=slide_size[1])
    comb = [0.2, 0.2, 0.22, 1]
    hair_stand = apparatus.group("HairStand", (-0.55, 0, 0.0), [
        apparatus.prop("CombBack", "cube", (0, 0.025, 0), (0.24, 0.05, 0.02), comb)] + [
        apparatus.prop("CombTooth%d" % k, "cube", (-0.11 + 0.02 * k, 0.07, 0), (0.006, 0.04, 0.012), comb)
        for k in range(12)])
    # The picked hair lies across the glass slide under the objective (which stands clear of the glass
    # to leave it room), its ends showing either side. The slide's own hair, which the guide lays there
    # without the picker, is a thin bar inside it, unturned in the slide's scaled space (a turned child
    # of a scaled parent is drawn out of its shape).
    glass_top, thick = slide_at[1] + slide_size[1] / 2, 0.008
    hair_model = apparatus.prop("HairModel", "cylinder", (slide_at[0], glass_top + thick / 2, slide_at[2]),
                                (thick, 0.07, thick), HAIR, (0, 0, 90), active=False)
    bar = (0.13, 0.005, 0.005)
    slide_hair = apparatus.prop("SlideHair", "cube", (0, (glass_top + bar[1] / 2 - slide_at[1]) / slide_size[1], 0),
                                [b / s for b, s in zip(bar, slide_size)], HAIR, active=False)
    # The pick carries the hair off its comb, over the bench and down onto the glass, where it lies as
    # the slide's hair model does (which takes its place as it lands).
    comb_at, comb_turn, comb_size = (-0.55, 0.095, 0.0), (0, 0, 20), (0.012, 0.1, 0.012)
    on_slide, lying = (slide_at[0], glass_top + thick / 2, slide_at[2]), (thick, 0.07, thick)
    # In from the slide's left, just over the glass: under the objective, clear of the tube.
    lifted, beside = (comb_at[0], 0.3, comb_at[2]), (on_slide[0] - 0.3, on_slide[1] + 0.03, on_slide[2])
    pick = kit.state("Pick", 5, curves=[
        curves.move("", (0, comb_at), (1, lifted), (3.5, beside), (4.6, on_slide), (5, on_slide)),
        curves.turn("", (0, comb_turn), (1, comb_turn), (3.5, (0, 0, 90)), (5, (0, 0, 90))),
        curves.scale("", (0, comb_size), (3.5, comb_size), (4.6, lying), (5, lying))])
    hair = Clickable("Hair", "cylinder", comb_at, comb_size, HAIR, "pickHair", comb_turn,
                     before=[{"type": NS + "HighlightScript", "redCol": 255, "greenCol": 230, "blueCol": 200}],
                     after=[kit.anim("HandPicksHair", [kit.state("Idle"), pick], default="Idle", enabled=False)])
    slide = Clickable("GlassSlide", "cube", slide_at, slide_size, apparatus.GLASS,
                      "sliderToMicroscope", before=[{"type": NS + "HighlightScript", "redCol": 180, "greenCol": 230,
                                                     "blueCol": 255, "enabled": False}],
                      after=[kit.anim("SlideToStage", [kit.state("Idle")], default="Idle",
                                      params=[{"name": "HairStand", "type": "Bool"}]),
                             {"type": NS + "AnimationResetScript"}])
    slide["children"].append(slide_hair)
    bench = apparatus.group("Bench", (0, 0, 0), [table, microscope, hair_stand, hair, hair_model, slide])
    microscope_setup = apparatus.group("MicroscopeSetUp", (0, 0, 0), [])
    # The zoom levels of the chain, in front of the camera's front pose. The cell see-through enough to
    # show what is in it: the nucleus (with its nucleolus) and a few mitochondria in the cytoplasm.
    cell = Clickable("AnimalCell", "sphere", (0, 0.57, -0.6), (0.42, 0.3, 0.3), [0.95, 0.75, 0.7, 0.5], "clickNucleus",
                     active=False)
    cell["children"] += [
        apparatus.prop("Nucleus", "sphere", (0.05, 0.02, -0.1), (0.32, 0.42, 0.4), [0.5, 0.25, 0.55, 1]),
        apparatus.prop("Nucleolus", "sphere", (0.08, 0.06, -0.3), (0.1, 0.14, 0.12), [0.3, 0.12, 0.35, 1])] + [
        apparatus.prop("Mitochondrion%d" % (k + 1), "capsule", (x, y, -0.15), (0.06, 0.1, 0.07), [0.9, 0.5, 0.2, 1],
                       (0, 0, turn)) for k, (x, y, turn) in enumerate(((-0.26, 0.16, 30), (-0.24, -0.18, -40),
                                                                       (0.26, -0.18, 70), (0.27, 0.17, -20)))]
    chromosome = Clickable("Chromosome", "capsule", (0, 0.55, -0.6), (0.08, 0.2, 0.08), VIOLET, "clickChromosome",
                           (0, 0, 25), active=False)
    chromosome["children"].append(apparatus.prop("ChromosomeArm", "capsule", (0, 0, 0), (1, 1, 1), VIOLET, (0, 0, -50)))
    # DNA: a double helix, its two sugar-phosphate strands (a ball per nucleotide, joined) wound
    # round each other, a base pair across between each two balls of a turn.
    STRAND, PAIR = [0.2, 0.45, 0.85, 1], [0.95, 0.6, 0.2, 1]
    atoms, strands, rungs, backbone = [], [], [], []
    for i in range(12):
        # Centred where the chain's camera looks (a little left of and above the model's place).
        y, turn = -0.15 + 0.036 * i, math.radians(36 * i)
        ends = [(-0.09 + 0.085 * math.cos(turn + k * math.pi), y, 0.085 * math.sin(turn + k * math.pi)) for k in (0, 1)]
        for end, letter in zip(ends, "AB"):
            strands.append(Clickable("Strand%s%d" % (letter, i), "sphere", end, (0.032, 0.032, 0.032), STRAND,
                                     "HighlightScript", enabled=False))
        rungs.append(Clickable("Rung%d" % i, "cube", (-0.09, y, 0), (0.16, 0.013, 0.013), PAIR, "HighlightScript",
                               (0, -36 * i, 0), enabled=False))
        atoms += strands[-2:] + rungs[-1:]
        backbone.append(ends)
    dna = apparatus.group("DNAModel", (0, 0.55, -0.6), atoms + [
        apparatus.tube("Backbone" + letter, [e[k] for e in backbone], 0.009, STRAND) for k, letter in enumerate("AB")],
        active=False)

    # The main screen: bench, tab bar, controller rows, view buttons; the microscope chain's wiring.
    side = ui.whole("SideButtons", views_buttons + [zoom, zoom_label])
    canvas = ui.canvas("Canvas", [tab_bar, controller, side, objective, banner, tour_button, tour_exit, bench_hint,
                                  eye_button, chain_exit, guide_button] + guide_cards + chain_titles +
                       list(hints.values()) + [pea, pig, di_root, sd_root, dna_panel, horse_page, organs, mcq_page])
    switch = R(VIEWS, NS + "CameraSwitch")
    structures = O("StructuresOfDNA", [ns.comp(
        "StructuresOfDNA", structuresOfDNA=refs([bench_hint, chain_titles[0], cell, chromosome, dna]),
        labAndTabs=refs(tab_rows + [bench]), animalCell=R(cell), animalCellTitle=refs(chain_titles[:2]),
        labelsLogoBtn=R(chain_guidance), panelClose=R(objective), guidanceText=R(chain_guidance))])
    Own(hair, "pickHair").update(highlightScript=R(slide), thisscriptHighlight=R(hair), animator=R(hair, "Animator"),
                                 hair=R(slide_hair), hairModel=R(hair_model))
    Own(slide, "sliderToMicroscope").update(animator1=R(slide, "Animator"), animator2=R(slide, "Animator"),
                                            eye=R(eye_button), microscopeSetUp=[R(bench_hint)], exitBtn=R(chain_exit),
                                            hair=R(slide_hair), cameraSwitch=switch)
    bind(eye_button, call(structures, NS + "StructuresOfDNA", "ClickEye"),
         call(slide, NS + "sliderToMicroscope", "DeactivateMicroscopeSetup"))
    # The nucleus's line is the cell's: it goes with the cell's title. The chromosome's own guidance
    # is its title's "click it to see its DNA".
    Own(cell, "clickNucleus").update(animalCell=R(cell), chromosome=R(chromosome), guidancetext=R(chain_titles[2]),
                                     chromosomeTitle=[R(chain_titles[2])],
                                     animalCellTitle=[R(chain_titles[1])],
                                     mainCamera=R(camera, "Camera"), cameraSwitch=switch)
    Own(chromosome, "clickChromosome").update(dna=R(dna), chromosome=R(chromosome), dnaTitle=[R(chain_titles[3])],
                                              chromosomeTitle=[R(chain_titles[2])], cameraSwitch=switch,
                                              mainCamera=R(camera, "Camera"), guidancetext=R(chain_titles[2]))
    exit_obj = O("ChainExitScript", [ns.comp(
        "exit", dnaModel=R(dna), chromosomeModel=R(chromosome), animalCell=R(cell),
        microscopeSetUpAndTabsAndLab=refs(tab_rows + [bench, bench_hint]), exitBtn=R(chain_exit),
        rightBtns=R(side), titles=refs(chain_titles), labelsLogoBtn=R(chain_guidance),
        slide=R(slide, NS + "sliderToMicroscope"), eye=R(eye_button), highlightScript=R(slide),
        thisscriptHighlight=R(hair), cubeSlide=R(slide), material=material(apparatus.GLASS))])
    bind(chain_exit, *[ns.call(exit_obj, "exit", m) for m in ("OnClickExit", "DisableTitles", "DisableLabelsLogo")])

    # The DNA quiz.
    dna_quiz = O("DNAQuizScript", [ns.comp(
        "DNAQuiz", MixMatches=[{"OptionButton": R(b, "Button"), "AnswerResult": R(m, "Image"),
                                "CorrectAnswer": refs(answer)}
                               for b, m, answer in zip(dna_buttons, dna_marks, (strands, rungs))],
        correctColor=[0.6, 0.9, 0.6, 1], wrongColor=[0.95, 0.6, 0.55, 1], correctImage={"asset": "sprites/right.png"},
        wrongImage={"asset": "sprites/wrong.png"}, models=refs(atoms),
        modelsMaterials=[material(STRAND if k in strands else PAIR) for k in atoms],
        panel=R(dna_panel)), ns.comp(
        "QuizOnDNA", panel1=R(dna_panel), dnaModel=R(dna), labAndTabsAndsideBtns=refs(tab_rows),
        turnOffMicroscopeSetUp=[R(bench), R(bench_hint), R(eye_button)], targetPosition=R(target, "Transform"),
        panelClose=R(objective), labelsLogoBtn=R(chain_guidance), mainCam=R(camera, "Camera"))])
    bind_each([dna_submit, dna_reset], dna_quiz, NS + "DNAQuiz", ("ShowResult", "ResetQuizOnDNA"))

    # The rows' buttons open their activities; the quiz has no opening operation of its own: its row
    # button shows it over the bench.
    # An activity's page hides the bench, so the views, the zoom and the camera tour (which asks for
    # the views) go with the tab bar while it is open (a view pressed beside the page turned the
    # camera behind it, the tour ran over it); the way back shows them.
    heredity, evolution = rows[0]["children"], rows[1]["children"]
    on_page = {pea["name"], pig["name"], di_root["name"], sd_root["name"], horse_page["name"], organs["name"]}
    for button, (target_, kind, method) in zip(heredity + evolution[:2], (
            (pea, "MonohybridPlants", "OnClickMonohybridPlants"),
            (pig, "MonohybridAnimals", "OnClickMonohybridAnimals"),
            (di_root, "Dihybrid", "OnClickDihybrid"), (sd_root, "SexDetermination", "OnClickSexDetermination"),
            (structures, "StructuresOfDNA", "SetActiveMicroscopeSetUp"), (dna_quiz, "QuizOnDNA", "TurnOnQuiz"),
            (horse_page, "EvolutionOfHorses", "OnClickEvolutionOfHorses"),
            (organs, "HomologousOrgans", "OnClickHomologousOrgans")), strict=True):
        away = [set_active(side, False), set_active(tour_button, False)] if target_["name"] in on_page else []
        # The blood samples' page takes the tab bar away as every other page does (its own operation
        # hides it only with the quiz): left open, a tab pressed there opened its page under this one.
        if target_ is sd_root:
            away += [set_active(tab_bar, False), set_active(controller, False)]
        bind(button, ns.call(target_, kind, method), *away)
    bind(evolution[2], set_active(mcq_page, True), set_active(tab_bar, False), set_active(controller, False),
         set_active(side, False), set_active(tour_button, False))

    comp(BACK, "Back", structureOfDNA=refs([cell, chromosome, dna, chain_exit, eye_button, bench_hint, chain_guidance]
                                           + chain_titles),
         quizOnDNA=[R(dna_panel), R(dna), R(mcq_page)], sexDeterminationPanels=refs(sd_root["children"]),
         monohybridPlants=refs(pea_pages), monohybridAnimals=refs(pig_pages),
         dihybrid=refs(di_root["children"]), labAndTabsAndsideBtns=refs(tab_rows + [side, bench, tour_button]),
         menBloodSample=R(man_sample), womenBloodSample=R(woman_sample), target=R(target, "Transform"),
         mainPanelOfEvoOfHorses=R(horse_page), mainPanelOfHomologousOrgans=R(organs),
         mouseMovement=R(camera, NS + "MouseMovement"), autofillsOfSexDetermination=[R(sd_overlay)],
         monoPlantsAutofills=refs(pea_overlays), monoAnimalsAutofills=refs(pig_overlays),
         slide=R(slide, NS + "sliderToMicroscope"), hair=R(hair, NS + "pickHair"),
         dihybrids=[R(di_seeds, NS + "DihybridUIScript")], homologousOrgans=R(organs, NS + "HomologousOrgans"),
         highlightScript=R(slide), thisscriptHighlight=R(hair), hairModel=R(hair_model),
         hairMat=material(HAIR), resetAnim=R(slide, NS + "AnimationResetScript"))
    camera_views.switch(VIEWS, NS, poses, dict(zip(places, views_buttons)), camera, speed=None)

    tour_ = camera_tour.script(
        O("InstructionDataScript"), NS,

        # The guided steps lock the view buttons the tour asks for: the guide waits for the tour's end
        # (leaving the tour reloads the lab, which shows its button again).
        before=[set_active(guide_button, False)])

    locked = tabs + [tour_button] + views_buttons
    guide = O("InstructionScript", [ns.comp(
        "InstructionScript", setBtnDisactive=refs(locked, "Button"), back=R(BACK, NS + "Back"),
        microScopeSetupObjects=[R(slide_hair)], microscopeSetup=[R(hair, "BoxCollider"), R(slide, "BoxCollider")],
        mouseController=R(camera, NS + "MouseMovement"), combHair=R(hair))])
    for b in locked:  # locked by the guide, their captions still read
        ui.tints(b)
    on_guide = ns.on(guide, "InstructionScript")
    bind(guide_button, on_guide("OnClickStartInstructions"), set_active(guide_button, False),
         set_active(guide_cards[0], True))
    steps = [[on_guide("OnClickStructureOfDna")],
             [on_guide("OnClickEye"), call(structures, NS + "StructuresOfDNA", "ClickEye")],
             [call(cell, NS + "clickNucleus", "ForInstruction")]]
    for card, following, acts in zip(guide_cards, guide_cards[1:], steps):
        bind(card["children"][2], *acts, set_active(card, False), set_active(following, True))
    for card in guide_cards:
        bind(card["children"][1], call(tour_, NS + "InstructionDataScript", "ExitInstructionMode"))

    canvas["components"].append({"type": NS + "UIManager", "experimentTabs": refs(tabs, "Button")})
    scene = {"objects": [O("EventManager", [{"type": NS + "EventManager"}]), canvas, camera, light, bench, floor,
                         microscope_setup, cell, chromosome, dna, target] + list(poses.values()) +
             [BACK, VIEWS, structures, exit_obj, dna_quiz, tour_, guide]}
    write_json(out_path(__file__, "Heredity_And_Evolution.json"), scene, ensure_ascii=False)


main()
