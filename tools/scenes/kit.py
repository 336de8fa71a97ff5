"""One builder per lab kit family, making exactly the shape the kit's class reads (by child index
where the class reads children by index). `ns` is the module's namespace with its dot
("ChangesAroundUs."), under which the module registers the kit's classes."""
from .animators import state
from . import meshes
from .core import O, R, bind, call
from . import ui

# Collider sizes in the part's own space: a primitive mesh of scale 1 fills a unit box (a cylinder
# or capsule is two units tall), so a capsule of these sizes covers what the student sees.
FITTED = {"cylinder": (0.5, 2), "capsule": (0.5, 2), "sphere": (0.5, 1), "cube": (0.5, 1), "plane": (0.5, 1),
          "quad": (0.5, 1)}
# A part drawn by its children, not by a mesh of its own: a capsule round a hand-sized piece.
UNFITTED = (0.2, 0.5)


def anim(name, states, params=(), transitions=(), default=None, idle=True, layers=(), enabled=True):
    """An animator with one base layer (and `layers` after it): "Idle" first (or the state named by
    `idle`; none when it is off), then `states` (names, (name, length) pairs or state() records);
    `default` is the state it starts in."""
    def as_state(s):
        if isinstance(s, dict):
            return s
        if isinstance(s, (tuple, list)):
            return state(*s)
        return state(s)

    first = [state(idle if isinstance(idle, str) else "Idle")] if idle else []
    layer = {"name": "Base Layer", "states": first + [as_state(s) for s in states]}
    if transitions:
        layer["transitions"] = list(transitions)
    if default:
        layer["defaultState"] = default
    controller = {"name": name, "layers": [layer] + list(layers)}
    if params:
        controller["parameters"] = list(params)
    a = {"type": "Animator", "runtimeAnimatorController": controller}
    if not enabled:
        a["enabled"] = False
    return a


def fitted(mesh):
    """The capsule (radius, height) fitted round a primitive mesh, or round the primitive a made mesh
    stands in for."""
    return FITTED.get(mesh) or FITTED.get(meshes.like(mesh), (0.5, 1))


def fit_collider(o, mesh):
    """Fits a part's capsule round its primitive mesh (or the primitive a made mesh stands in for)."""
    for c in o["components"]:
        if c["type"] == "CapsuleCollider":
            c["radius"], c["height"] = fitted(mesh)
        elif c["type"] == "BoxCollider":
            c["size"] = [1, 1, 1]
    return o


def part(ns, name, triggers, states=(), kids=(), pos=None, toggle=None, outline=True, events=None, extra=(),
         animator=True, collider=True):
    """A part the student clicks (`InteractiveObjectTrigger`): each click fires the next of `triggers`;
    its capsule is switched on when the part is awaited and fitted round its mesh by bench.look();
    `states` are its animator's states besides "Idle" (default: one per trigger)."""
    c = {"type": ns + "InteractiveObjectTrigger"}
    for i, t in enumerate(triggers):
        c["animationTrigger" + ("" if i == 0 else str(i + 1))] = t
    if toggle is None and len(triggers) > 1:
        toggle = len(triggers)
    if toggle:
        c["toggle"] = toggle
    r, h = UNFITTED
    comps = [c] + ([{"type": "CapsuleCollider", "radius": r, "height": h, "enabled": False}] if collider else [])
    if outline:
        comps.append({"type": "MeshOutline", "enabled": False})
    if animator:
        events = events or {}
        names = list(states) if states else list(triggers)
        comps.append(anim(name, [state(s, 1, events.get(s, ())) if isinstance(s, str) else s for s in names]))
    return O(name, comps + list(extra), kids, pos=pos)


def clips(part, **curves):
    """Gives the states of a part's animator their curves: clips(part, elementToStand=[...])."""
    from .curves import with_curves
    states = {s["name"]: s for s in
              next(c for c in part["components"] if c["type"] == "Animator")["runtimeAnimatorController"]["layers"][0][
                  "states"]}
    for name, cs in curves.items():
        with_curves(states[name], *cs)
    return part


def prompt(name, caption, active=False, button="OK"):
    """A prompt card: arrow (child 0), box with its text (child 1), actions (child 2) whose child 1
    is the button that acts (the kit wires it)."""
    return O(name, [], [O(name + "Arrow", ui=True), O(name + "Box", [], [ui.text(name + "Text", caption)], ui=True),
                        O(name + "Actions", [], [O(name + "Spacer", ui=True), ui.button(name + "Start", button)],
                          ui=True)], active=active, ui=True)


def prompt_rects(name, size=(420, 130), where=((0, 14), ui.TL, ui.BL)):
    """Lays a prompt out as one card above its owner's top left corner (by default)."""
    pos, anchor, pivot = where
    own = name.split("/")[-1]  # `name` may be the prompt's path under its root
    at = name + "/" + own
    return {name: (pos, size, anchor, pivot), at + "Arrow": ((30, 0), (24, 24), ui.BL, ui.C),
            at + "Box": ui.top_strip(size[1] - 56, 6),
            at + "Box/" + own + "Text": ui.FULL,
            at + "Actions": ui.bottom_strip(50, 6),
            at + "Actions/" + own + "Spacer": ((0, 0), (10, 10), ui.BL, ui.BL),
            at + "Actions/" + own + "Start": ((-4, 0), (120, 44), ui.BR, ui.BR)}


def tab_prefab(caption="Tab"):
    """The tab button the lab copies per tab: caption (child 0), its prompt (child 1); the lab hangs a
    group's row under it as child 2."""
    return O("TabPrefab", [{"type": "Image", "color": ui.NAVY}, {"type": "Button", "onClick": []}],
             [ui.text("TabPrefabText", caption, size=22, color=ui.WHITE), prompt("TabHint", "")], ui=True)


def row_prefab():
    """The row of a group's experiment buttons, opened when its tab is clicked."""
    return O("RowPrefab", [{"type": "VerticalLayoutGroup", "spacing": 6, "childAlignment": "UpperLeft",
                            "childControlWidth": True}], active=False, ui=True)


def reset_button(next_caption="Next experiment", hint_caption="Click here to reset the experiment", caption="Reset"):
    """The reset button: the tour's next-experiment prompt (child 0), the reset hint (child 1), its
    caption (child 2)."""
    return O("ResetButton", [{"type": "Image", "color": ui.RED}, {"type": "Button", "onClick": []}],
             [prompt("NextExperimentHint", next_caption), prompt("ResetHint", hint_caption),
              ui.fill(ui.text("ResetCaption", caption, size=26, color=ui.WHITE))], ui=True)


def instruction_bubble(name="WorldSpaceInstruction", caption="Do it"):
    """The tour's bubble at the awaited part: pointer (child 0), panel with the step's text (child 1),
    actions with the button that acts for the student (child 2). The pointer sits on the part and
    takes no press: the student's click on it reaches the part."""
    pointer = ui.paint(O("Pointer", ui=True), ui.ORANGE)
    pointer["components"][0]["raycastTarget"] = False
    return O(name, [], [pointer,
                        ui.paint(O("Panel", [], [ui.text("BubbleText")], ui=True), ui.YELLOW),
                        O("BubbleActions", [], [ui.button("BubbleButton", caption)], ui=True)], ui=True)


BUBBLE_RECTS = {
    "Pointer": ((0, 0), (28, 28), ui.C, ui.C),
    "Panel": ((0, 0), (440, 90), ui.C, (0, 0)),
    "Panel/BubbleText": ((0, 0), (-24, -12), ui.BL, ui.C, ui.TR),
    "BubbleActions": ((0, 0), (150, 46), ui.C, (0, 1)),
    "BubbleActions/BubbleButton": ui.FULL,
}


def inference_panel(ns, heading="", message=""):
    """The sliding inference tray: heading (child 0), message (child 1), notch (child 2); its animator
    has the bool "Up" and the state "inferencePanelUp"."""
    head = ui.text("Heading", heading, size=28)
    head["components"][0]["fontStyle"] = "Bold"
    msg, notch = ui.text("Message", message), ui.button("Notch", "^")
    up = [{"name": "Up", "type": "Bool"}]
    moves = [{"from": "Down", "to": "inferencePanelUp", "conditions": [{"mode": "If", "parameter": "Up"}]},
             {"from": "inferencePanelUp", "to": "Down", "conditions": [{"mode": "IfNot", "parameter": "Up"}]}]
    o = O("InferencePanel", [{"type": "Image", "color": [1, 1, 1, 0.9]},
                             anim("InferencePanel", [state("Down", 0.5), state("inferencePanelUp", 0.5)], up, moves,
                                  "Down", idle=False)], [head, msg, notch], ui=True)
    o["components"].append({"type": ns + "InferencePanelSetText", "HeadingText": R(head, "Text"),
                            "MessageText": R(msg, "Text"), "NotchButton": R(notch, "Button")})
    return o


def shown_while_up(panel, *parts):
    """Hides `parts` (children of an inference_panel) but while its animator is in "inferencePanelUp"."""
    from .curves import show
    for st in panel["components"][1]["runtimeAnimatorController"]["layers"][0]["states"]:
        st.setdefault("curves", []).extend(show(p["name"], (0, st["name"] == "inferencePanelUp")) for p in parts)
    for p in parts:
        p["active"] = False
    return panel


def notch_rect(size=(80, 30), right=False):
    """The inference notch beside the tray's left end (or, for a lab with its own buttons there, its
    `right` end), on its bottom line: on top of the tray it stood mid-screen over the apparatus once
    the tray was down; down here it meets only the table's front (the lab's Reset keeps the corner
    to its left)."""
    return ((8, 0), size, ui.BR, ui.BL) if right else ((-8, 0), size, ui.BL, ui.BR)


INFERENCE_RECTS = {
    "InferencePanel/Heading": ui.top_strip(44, 8),
    "InferencePanel/Message": ((0, 10), (-40, 86), ui.BL, ui.B, ui.BR),
    "InferencePanel/Notch": notch_rect(),
}


def congratulations(caption="Congratulations! You have completed the demonstration."):
    """The tour's end: its text (child 0), actions (child 1) whose child 1 is the OK that reloads."""
    return ui.paint(O("Congratulations", [], [ui.text("CongratsText", caption),
                                              O("CongratsActions", [], [O("CongratsSpacer", ui=True),
                                                                        ui.button("CongratsOK", "OK")], ui=True)],
                      active=False, ui=True), ui.PANEL)


CONGRATULATIONS_RECTS = {
    "Congratulations": ((0, 40), (760, 260), ui.C, ui.C),
    "Congratulations/CongratsText": ui.top_strip(150, 20),
    "Congratulations/CongratsActions": ui.bottom_strip(70, 10),
    "Congratulations/CongratsActions/CongratsSpacer": ((0, 0), (10, 10), ui.BL, ui.BL),
    "Congratulations/CongratsActions/CongratsOK": ((0, 0), (160, 56), ui.C, ui.C),
}


def stopwatch(type_name, name="Stopwatch", count_down=0, speed_up=False, pos=None, reading="00:00"):
    """A bench stopwatch (`ClockController` under the module's name): the face it writes "mm:ss" on
    is its first child with a text."""
    clock = {"type": type_name}
    if count_down:
        clock.update(isCountDown=True, countDownDuration=count_down, defaultDuration=count_down)
    if speed_up:
        clock["haveToSpeedUp"] = True
    return O(name, [clock], [O(name + "Face", [{"type": "TextMesh", "text": reading}])], pos=pos)


def time_lapse(pos, target, comp, width=180, size=20, stacked=False):
    """A bench stopwatch's time-lapse buttons at `pos` (top left): "Time lapse", then "Real time"
    beside it (or under it, `stacked`), and the "x20" mark right of the first, shown while the
    stopwatch runs fast. The buttons call `comp`'s TimeLapse on `target`; the caller hands the mark
    to whatever shows it."""
    x, y = pos
    on = ui.at(ui.button("TimeLapseOn", "Time lapse", size=size), (x, y), (width, 48), ui.TL)
    off_at = (x, y - 58) if stacked else (x + width + 10, y)
    off = ui.at(ui.button("TimeLapseOff", "Real time", size=size), off_at, (width, 48), ui.TL)
    mark_x = x + width + 10 if stacked else x + 2 * width + 20
    mark = ui.at(ui.paint(ui.text("TimeLapseMark", "x20", size=size), ui.YELLOW), (mark_x, y), (70, 48), ui.TL)
    mark["active"] = False
    bind(on, call(target, comp, "TimeLapse", "Start"))
    bind(off, call(target, comp, "TimeLapse", "Stop"))
    return on, off, mark


HEAT_MODES = ("Radiation", "Convection", "Conduction")


def heat_quiz(ns, questions, arrows, reveal, instructions, caption="Ways heat travels:", text=None, button=None,
              pictures=None, answer_pictures=None):
    """The heat-transfer picture quiz (a module's `QuizController`) in the shape the kit's quiz reads:
    the three answer buttons (mark, caption), four pages "Quiz1" ... "Quiz4" (picture "Quiz<n>Image"
    with its title, then per way of heat a frame "Q<n><Mode>Box", its slot "<Mode>FillArea" (label,
    tick) and the sentence it belongs to; page 3 ends with "AnswerArrows" (`arrows` shown), page 4
    keeps "Quiz4Reveal" (`reveal`) as its child 2), the answer panel and Submit, Next, Exit, Show
    answer, Done. `questions` holds four (title, [(mode, sentence)] * 3). `text` and `button` make
    the texts and the buttons; `pictures` (four assets, heat_quiz_pictures) puts each question's picture
    on its page as "Quiz<n>Picture", after the page's other parts; `answer_pictures` (two assets,
    heat_quiz_answer_pictures) are the first two pages' answer pictures, each page's picture then
    holding its key ("Quiz<n>Key", shown with the answer: each way of heat in its marks' colour).
    Returns the controller's component and the screen's elements in drawing order."""
    text, button = text or ui.text, button or ui.button
    full = dict(size=(0, 0), anchor=(0, 0), anchor_max=(1, 1))
    answers = {m: O(m, [{"type": "Image"}, {"type": "Button"}], [
        ui.rect(O(m + "Marker", [{"type": "Image"}], ui=True), (14, 0), (14, 14), (0, 0.5), anchor_max=(0, 0.5)),
        text(m + "Caption", m)], ui=True) for m in HEAT_MODES}
    pages, first_slots = [], {}
    for q, (title, rows) in enumerate(questions, 1):
        heading = text("Quiz%dTitle" % q, title)
        heading["components"][0].update({"fontSize": 24, "fontStyle": "Bold", "resizeTextForBestFit": False})
        kids = [O("Quiz%dImage" % q, [{"type": "Image", "color": [0.99, 0.97, 0.9, 1]}], [heading], ui=True)]
        for mode, _ in rows:
            tick = ui.rect(text("Q%d%sTick" % (q, mode), "\u2714", active=False), (-16, 0), (28, 28), (1, 0.5),
                           anchor_max=(1, 0.5))
            tick["components"][0].update({"color": [0, 0.45, 0, 1], "fontSize": 22})
            # The box is drawn by its own frame: the slot's picture only shows once it holds an answer.
            slot = O(mode + "FillArea", [{"type": "Image", "enabled": False}, {"type": "Button"}],
                     [ui.rect(text("Q%d%sLabel" % (q, mode)), **full), tick], ui=True)
            if q == 1:
                first_slots[mode] = slot
            kids += [O("Q%d%sBox" % (q, mode), [{"type": "Image", "color": [0.8, 0.84, 0.9, 1]}], ui=True), slot]
        kids += [text("Q%d%sWhat" % (q, mode), what) for mode, what in rows]
        if q == 3:
            kids.append(O("AnswerArrows", [], [text("Arrows", arrows, active=False)], ui=True))
        if q == 4:
            kids[1:1] = [O("Quiz4Spacer", ui=True), O("Quiz4Reveal", [], [ui.rect(text("Quiz4RevealText", reveal), **full)],
                                                         active=False, ui=True)]
        if pictures:
            kids.append(O("Quiz%dPicture" % q, [{"type": "Image", "color": [1, 1, 1, 1], "preserveAspect": True,
                                                  "raycastTarget": False, "sprite": {"asset": pictures[q - 1]}}],
                      [heat_quiz_key(q, text)] if answer_pictures and q <= len(answer_pictures) else [], ui=True))
        pages.append(O("Quiz%d" % q, [], kids, active=q == 1, ui=True))
    panel = O("AnswerPanel", [], [ui.rect(text("AnswerPanelText"), **full)], active=False, ui=True)
    submit, nxt = button("QuizSubmit", "Submit"), button("QuizNext", "Next", active=False)
    leave, show, last = button("QuizExit", "Exit", active=False), button("ShowAnswer", "Show answer", active=False), \
        button("QuizDone", "Done")
    # The tour's line fills its strip: left at a text's own size it wraps a word a line.
    guide = O("QuizInstructions", [], [ui.fill(text("QuizInstructionsText", instructions))], ui=True)
    c = {"type": ns + "QuizController"}
    for m in HEAT_MODES:
        k = m.lower()
        c.update({k + "Button": R(answers[m], "Button"), k + "FillArea": R(first_slots[m], "Button"),
                  k + "TickMark": R(first_slots[m]["children"][1])})
    c.update(submitButton=R(submit, "Button"), nextButton=R(nxt, "Button"), exitQuizButton=R(leave, "Button"),
             showAnswer=R(show, "Button"), answerPanel=R(panel),
             **{"quiz%dAnswer" % q: {"asset": a} if a else {"name": "quiz%dAnswer" % q}
                for q, a in enumerate(answer_pictures or ["", ""], 1)}, lastNext=R(last, "Button"), InstructionParent=R(guide),
             **{"quiz%d" % q: R(p) for q, p in enumerate(pages, 1)})
    return c, [text("AnswersCaption", caption), *answers.values(), *pages, panel, submit, nxt, leave, show, last, guide]

# Four pictures most labs' heat-transfer quiz shows, each with its three sentences.
HEAT_QUIZ_QUESTIONS = [
    ("A pan of water heated on a stove", [("Conduction", "The pan's handle gets hot"),
                                          ("Convection", "The warm water rises"), ("Radiation", "A hand beside the flame feels warm")]),
    ("The sun and the sea shore", [("Radiation", "The sun warms the sand"), ("Conduction", "The sand warms your feet"),
                                   ("Convection", "A breeze comes in from the sea")]),
    ("A heater in a cold room", [("Convection", "Warm air goes round the room"), ("Radiation", "Its warmth on your face"),
                                 ("Conduction", "Its cover is hot to touch")]),
    ("A campfire", [("Radiation", "Your hands warm up"), ("Convection", "Smoke rises above it"),
                    ("Conduction", "An iron rod in it gets hot")])]


def heat_quiz_pictures(folder):
    """The pictures of HEAT_QUIZ_QUESTIONS drawn as this lab's own ("sprites/<folder>/HeatQuiz<n>.png"),
    for heat_quiz's `pictures`."""
    from . import drawn_picture
    from .sketches import HEAT_QUIZ_SKETCHES
    return [drawn_picture("sprites/%s/HeatQuiz%d.png" % (folder, q), 256, 256, shapes(), background=sky)
            for q, (shapes, sky) in enumerate(HEAT_QUIZ_SKETCHES, 1)]


def heat_quiz_answer_pictures(folder):
    """The answer pictures of HEAT_QUIZ_QUESTIONS' first two pages ("sprites/<folder>/HeatQuiz<n>Answer.png"),
    for heat_quiz's `answer_pictures`: the page's scene with the ways heat travels marked."""
    from . import drawn_picture
    from .sketches import HEAT_QUIZ_ANSWER_SKETCHES
    return [drawn_picture("sprites/%s/HeatQuiz%dAnswer.png" % (folder, q), 256, 256, shapes(), background=sky)
            for q, (shapes, sky) in enumerate(HEAT_QUIZ_ANSWER_SKETCHES, 1)]


def heat_quiz_key(q, text):
    """The key under page q's answer picture: each way of heat in the colour of its marks, hidden until
    the answer shows."""
    from .sketches import HEAT_WAY_COLOURS
    rows = []
    for k, mode in enumerate(HEAT_MODES):
        row = ui.rect(text("Quiz%dKey%s" % (q, mode), mode), (0, -34 * k), (0, 32), (0, 1), (0.5, 1),
                      (1, 1))
        row["components"][0].update({"color": list(HEAT_WAY_COLOURS[mode]) + [1], "fontSize": 22, "fontStyle": "Bold"})
        rows.append(row)
    return O("Quiz%dKey" % q, [], rows, active=False, ui=True)


def heat_quiz_rects(questions, pictures=False):
    """The heat-transfer quiz laid out on a whole screen: the page on the left (its picture's title, a
    row per way of heat: the sentence and its box), the answers in a column on the right, the
    judgement and the quiz's buttons below; with `pictures`, each page's picture left of its rows, the first
    two pages' keys (heat_quiz's `answer_pictures`) under theirs."""
    rects = {"AnswersCaption": ((600, 300), (300, 40)), "AnswerPanel": ((-200, -230), (600, 50)),
             "QuizInstructions": ((-200, 380), (700, 40))}
    rects.update({m: ((600, 240 - 60 * k), (260, 50)) for k, m in enumerate(HEAT_MODES)})
    rects.update({b: ((-560 + 220 * k, -330), (200, 50)) for k, b in
                  enumerate(("QuizSubmit", "QuizNext", "QuizExit", "ShowAnswer", "QuizDone"))})
    for q, (_, rows) in enumerate(questions, 1):
        page = "Quiz%d/" % q
        # The title as wide as its banner, so a short title reads on one line.
        rects.update({"Quiz%d" % q: ui.FULL, page + "Quiz%dImage" % q: ((-200, 260), (900, 60)),
                      page + "Quiz%dImage/Quiz%dTitle" % (q, q): ((0, 0), (900, 60))})
        for k, (mode, _) in enumerate(rows):
            rects.update({page + "Q%d%sWhat" % (q, mode): ((-380, 140 - 90 * k), (520, 60)),
                          page + "Q%d%sBox" % (q, mode): ((100, 140 - 90 * k), (260, 56)),
                          page + mode + "FillArea": ((100, 140 - 90 * k), (260, 56))})
        if pictures:
            # Beside the rows it asks about, below the title and clear of the sentences' strip.
            rects[page + "Quiz%dPicture" % q] = ((-800, 40), (280, 280))
        if pictures and q <= 2:
            # The answer picture's key hangs under it, as wide, a row a way of heat.
            rects[page + "Quiz%dPicture/Quiz%dKey" % (q, q)] = ((0, -6), (0, 102), (0, 0), (0.5, 1), (1, 0))
    # The current's words fill their strip as the reveal's do: left at a text's own size they stood in
    # a column a word wide, down over the verdict.
    rects.update({"Quiz3/AnswerArrows": ((-200, -150), (700, 40)), "Quiz3/AnswerArrows/Arrows": ui.FULL,
                  "Quiz4/Quiz4Reveal": ((-200, -150), (700, 40))})
    return rects


def pictured_heat_quiz(ns, folder, arrows="Warm air rises, cools and sinks: a convection current",
                       reveal="All four answered", instructions="Pick a way heat travels, then the box it belongs in"):
    """The usual heat quiz with the lab's own pictures (`folder`) on its laid-out "QuizPanel", for the lab to place."""
    comp, elements = heat_quiz(ns, HEAT_QUIZ_QUESTIONS, arrows, reveal, instructions,
                               pictures=heat_quiz_pictures(folder), answer_pictures=heat_quiz_answer_pictures(folder))
    panel = ui.paint(O("QuizPanel", [comp], elements, ui=True), [1, 1, 1, 1])
    ui.lay(panel, heat_quiz_rects(HEAT_QUIZ_QUESTIONS, pictures=True))
    return panel


def point_graph_area(inset=(-150, -130), offset=(40, 10), label_width=80, pivot=(0.5, 0.5), centred=False):
    """The plotting area of the graphs family's `PointGraph` (kit/graphs): the container it draws in,
    with the label and tick templates it copies (anchored bottom-left, their pivot written at their
    middle where `centred`), filling its panel but for `inset` (the panel's own captions and buttons
    keep the rest)."""
    label = lambda n: O(n, [{"type": "Text", "text": "0", "fontSize": 18, "color": ui.INK,
                             "alignment": "MiddleCenter"}], active=False, ui=True, size=(label_width, 24))
    dash = lambda n, size: O(n, [{"type": "Image", "color": ui.INK}], active=False, ui=True, size=size)
    container = O("graphContainer", [{"type": "Image", "color": [0.96, 0.97, 0.99, 1]}],
                  [label("labelTemplateX"), label("labelTemplateY"), dash("dashTemplateX", (2, 8)),
                   dash("dashTemplateY", (8, 2))], ui=True)
    for k in container["children"]:
        k["rect"].update(anchorMin=[0, 0], anchorMax=[0, 0], **({"pivot": [0.5, 0.5]} if centred else {}))
    ui.rect(container, offset, inset, (0, 0), pivot, (1, 1))
    return container


def inference_tray(ns, size=(1100, 230), lay=True, clicks_through=True):
    """The inference panel (inference_panel's shape) at the bottom middle whose heading (on its plate,
    child 0) and message (on its tray, child 1) show only while it is up; the notch stays, to bring
    the last inference back. `lay` lays the plate, the tray and the notch out in the panel (else the
    lab does); `clicks_through` lets the clear panel take no clicks, only its cards and notch."""
    from .curves import show
    p = inference_panel(ns)
    p["components"][0]["color"] = [1, 1, 1, 0]
    if clicks_through:
        p["components"][0]["raycastTarget"] = False
    head, msg = p["children"][0], p["children"][1]
    plate = ui.paint(O("HeadingPlate", [], [ui.fill(head, 4)], ui=True), ui.YELLOW)
    tray = ui.paint(O("Tray", [], [ui.fill(msg, 10)], ui=True), ui.YELLOW)
    p["children"][0], p["children"][1] = plate, tray
    for st in p["components"][1]["runtimeAnimatorController"]["layers"][0]["states"]:
        up = st["name"] == "inferencePanelUp"
        st.setdefault("curves", []).extend([show("HeadingPlate", (0, up)), show("Tray", (0, up))])
    plate["active"] = tray["active"] = False
    if lay:
        ui.lay(p, {"HeadingPlate": ui.top_strip(50, 0), "Tray": ((0, 0), (0, size[1] - 56), ui.BL, ui.B, ui.BR),
                   "Notch": notch_rect((120, 34))})
    return ui.rect(p, (0, 16), size, ui.B, ui.B)


def start_panel(ns, box=((0, 0), (900, 150)), notch_caption="Task", size=22):
    """The start-instruction panel (a module's `StartInstructions`): the message box (child 0, with its
    text) shows while the animator's bool "IN" holds it out (state "StartInstructionOut"); the notch
    button (child 1) brings the last message back. Lay the box and the notch out under the panel."""
    text = ui.text("StartMessageText", "", size=size, align="MiddleLeft")
    message_box = ui.paint(O("StartMessage", [], [ui.fill(text, 14)], active=False, ui=True), ui.YELLOW)
    notch = ui.button("StartNotch", notch_caption, size=20)
    states = [state("Hidden", 0.3), state("StartInstructionOut", 0.3)]
    for s in states:
        s["curves"] = [{"path": "StartMessage", "property": "active", "keys": [[0, s["name"] != "Hidden"]]}]
    moves = [{"from": "Hidden", "to": "StartInstructionOut", "conditions": [{"mode": "If", "parameter": "IN"}]},
             {"from": "StartInstructionOut", "to": "Hidden", "conditions": [{"mode": "IfNot", "parameter": "IN"}]}]
    return O("StartPanel", [anim("StartPanel", states, [{"name": "IN", "type": "Bool"}], moves, "Hidden", idle=False),
                            {"type": ns + "StartInstructions", "MessageText": R(text, "Text"),
                             "NotchButton": R(notch, "Button")}], [message_box, notch], ui=True)


def animator(name, states, transitions=(), triggers=(), bools=(), enabled=None):
    """An animator of one base layer in the shape its class reads, started in its first state:
    `states` as they stand (the first often a bare {"name": "Idle"}), `transitions` (When, After or
    their like), the parameters `triggers` and `bools` by name; `enabled` False for one the bench
    switches on when it plays it."""
    layer = {"name": "Base Layer", "defaultState": states[0]["name"], "states": list(states)}
    if transitions:
        layer["transitions"] = list(transitions)
    controller = {"name": name}
    params = ([{"name": t, "type": "Trigger"} for t in triggers]
              + [{"name": b, "type": "Bool"} for b in bools])
    if params:
        controller["parameters"] = params
    controller["layers"] = [layer]
    a = {"type": "Animator", "runtimeAnimatorController": controller}
    if enabled is not None:
        a["enabled"] = enabled
    return a


def event_state(name, length, events=(), curves=(), loop=False):
    """An animator state whose events may carry an argument to the method they call: each event is
    (time, method) or (time, method, argument)."""
    s = {"name": name, "length": length}
    if loop:
        s["loop"] = True
    if events:
        s["events"] = [dict({"time": e[0], "functionName": e[1]}, **({"argument": e[2]} if len(e) > 2 else {}))
                       for e in events]
    if curves:
        s["curves"] = list(curves)
    return s
