"""The guided tour (the kit's tour family, `GuidedTour`, a module's `InstructionDataScript`): its
screen (the tour button, the exit button, the banner, the objective with its next button, the
camera lesson's hints) and the tour script wired to them; the tours of cards a bench's script
shows itself (`Cards`, the motor and induction benches'); and the instruction cards of an
`InstructionsManager` (`instruction`, `displayer`, `manager`; the tab holders' `camera_cards` and
`reverting`).

The camera lesson's hints are named by the fields the tour reads ("leftClickI" ... "cubeClickI");
the zoom and orbit hints carry the button that takes their step for the student (a touch screen
has no wheel), which `script` finds inside them."""
from .core import O, R, bind, call, component, set_active
from . import ui
from .camera import VIEW_RECTS

HINTS = ("leftClickI", "frontClickI", "camZoomClickI", "camOrbitClickI", "cubeClickI")
# The step each lesson hint's own button takes.
HINT_STEPS = {"camZoomClickI": "CameraZoomInOut", "camOrbitClickI": "CameraOrbitClick"}
# The lesson's words in the shape most labs show it: hint -> (its text, its button's caption).
LESSON = {"leftClickI": ("Click the left view", None), "frontClickI": ("Click the front view", None),
          "camZoomClickI": ("Zoom in and out", "Zoom"), "camOrbitClickI": ("Drag to orbit", "Orbit"),
          "cubeClickI": ("Now follow the experiments", None)}
# Where those hints stand against 1920 x 1080: beside the view buttons at the right edge, the orbit
# and the last one over the bench.
LESSON_RECTS = {
    "leftClickI": ((-210, 250), (420, 50), ui.RIGHT, ui.RIGHT),
    "frontClickI": ((-210, 300), (420, 50), ui.RIGHT, ui.RIGHT),
    "camZoomClickI": ((-210, -10), (420, 110), ui.RIGHT, ui.RIGHT),
    "camZoomClickI/camZoomText": ui.top_strip(50, 6),
    "camZoomClickI/ZoomHintButton": ((0, 6), (140, 44), ui.B, ui.B),
    "camOrbitClickI": ((0, 200), (460, 110), ui.C, ui.C),
    "camOrbitClickI/camOrbitText": ui.top_strip(50, 6),
    "camOrbitClickI/OrbitHintButton": ((0, 6), (140, 44), ui.B, ui.B),
    "cubeClickI": ((0, 260), (560, 50), ui.C, ui.C),
}
# The tour button and the exit button share the top right corner, the banner below them.
BUTTON_RECTS = {
    "TourButton": ((-24, -20), (200, 56), ui.TR, ui.TR),
    "ExitTourButton": ((-24, -20), (200, 56), ui.TR, ui.TR),
    "TourBanner": ((-24, -86), (374, 40), ui.TR, ui.TR),
}


def card_place(anchor, low, high, hand=True):
    """Where the kit's `InstructionsManager` shows a card ("uiData"): its displayer's corners at
    `low` and `high` from the screen's `anchor`, the pointing hand over its top edge (unless not
    `hand`)."""
    place = {"displayerAnchorMin": list(anchor), "displayerAnchorMax": list(anchor), "displayerMinOffset": list(low),
             "displayerMaxOffset": list(high)}
    if hand:
        place.update(handAnchorMin=[0.5, 1], handAnchorMax=[0.5, 1], handMinOffset=[-12, 0], handMaxOffset=[12, 24])
    return place


def instruction(text, place, wait=0, name=None, button=None, nexts=()):
    """One card of an `InstructionsManager`'s list: its text where `place` shows it, after `wait`
    seconds; its `name` (the one the code moves the tour to), the `button` whose press moves it on,
    the calls its Next makes (`nexts`), each where it has one."""
    card = {"instruction": text, "instructionType": "UI", "waitDuration": wait, "uiData": place}
    if name:
        card["name"] = name
    if button is not None:
        card["goToNextInstruction_Button"] = R(button, "Button")
    if nexts:
        card["onClickNextBtn_Events"] = list(nexts)
    return card


def displayer(name, where, text_where, next_where, color=ui.NAVY, size=22):
    """The card an `InstructionsManager` shows its cards on (`InstructionDisplayer`): a panel placed
    by `where`, hidden until the tour starts, with the card's words ("GuideText") and its Next
    ("GuideNext")."""
    words = ui.text_at("GuideText", "", text_where, size, ui.WHITE)
    next_button = ui.button_at("GuideNext", "Next", next_where, size=size)
    card = ui.panel(name, [words, next_button], color, False, where)
    card["components"].append({"type": "InstructionDisplayer", "instruction_Text": R(words, "Text"),
                               "nextButton": R(next_button, "Button")})
    return card


def notice_card(name, where, size=24):
    """A displayer with no Next, for a tour whose cards move on by the controls they ask for: the
    card's words on a pale yellow notice placed by `where`, hidden until the tour starts."""
    card = ui.notice(name, "", where, (30, 16), size, [1, 0.96, 0.78, 1], active=False)
    card["components"].append({"type": "InstructionDisplayer",
                               "instruction_Text": R(card["children"][0], "Text")})
    return card


def manager(name, shown_on, start, end, cards, active=True):
    """An `InstructionsManager`: its `cards` (instruction()'s) shown on the displayer `shown_on`,
    started by the button `start` and ended by `end`."""
    return O(name, [{"type": "InstructionsManager", "uIInstructionDisplayer": R(shown_on, "InstructionDisplayer"),
                     "startInstruction_Btn": R(start, "Button"), "endInstruction_Btn": R(end),
                     "allInstructions": list(cards)}], active=active)


def started(name, shown_on, start, end, cards, banner=None, before=(), after=()):
    """An `InstructionsManager` (manager()'s) its tour's buttons run: `start` makes the calls
    `before`, shows the first card and makes the calls `after`; `end` ends the tour; the `banner`
    is shown while it runs."""
    m = manager(name, shown_on, start, end, cards)
    if banner is not None:
        m["components"][0]["instructionBackground"] = R(banner)
    bind(start, *before, call(m, "InstructionsManager", "OnClick_StartToShowInstruction"),
         call(m, "InstructionsManager", "ShowNextInstruction"), *after)
    bind(end, call(m, "InstructionsManager", "OnClick_EndToShowInstruction"))
    return m


# The names a tab-holder lab's tour gives its first cards (camera_cards).
CAMERA_CARDS = ("Welcome", "LeftView", "FrontView", "Zoom", "Orbit")


def camera_cards(ns, manager, place, lab, views, zoomed="the bench", names=CAMERA_CARDS):
    """The first cards of a tab-holder lab's tour, shown where `place` says, as `reverting` takes them
    (each its instruction, the control that moves it on, its own object): the welcome to `lab`, the
    left and the front view (each moved on by its button of `views`), the zoom onto `zoomed` and the
    orbit, these two with an object of their own under `manager` that lets the wheel, or the drag,
    move the camera while their card is up. `names` names the cards (None: unnamed)."""
    zoom = O("ZoomCard", [{"type": ns + "EnableScroll"}], active=False)
    orbit = O("OrbitCard", [{"type": ns + "EnableOrbit"}], active=False)
    manager["children"] += [zoom, orbit]
    cards = [("The guided tour shows you round %s. Press Next." % lab, None, None),
             ("Press the Left view button to look from the left.", views["Left"], None),
             ("Press the Front view button to look from the front again.", views["Front"], None),
             ("Turn the mouse wheel to zoom in on %s." % zoomed, None, zoom),
             ("Drag on the bench to turn the camera round it.", None, orbit)]
    return [(instruction(text, place, name=name, button=button), button, obj)
            for (text, button, obj), name in zip(cards, names or [None] * len(cards))]


def reverting(ns, manager, displayer, cards):
    """Puts a tab-holder lab's tour on `manager` (its object "InstructionsManager"): the kit's
    `InstructionsManager` showing the `cards` (each its instruction, the control whose press moves
    it on, the card's own object, or None) on `displayer` in their order, and the lab's
    `RevertInstruction`, which as each card comes up frees its control and shows its object, and
    locks and hides the card's before. Gives `manager`."""
    manager["components"] = [
        {"type": "InstructionsManager", "uIInstructionDisplayer": R(displayer, "InstructionDisplayer"),
         "allInstructions": [card for card, _, _ in cards]},
        {"type": ns + "RevertInstruction", "instructionsManager": R(manager, "InstructionsManager"),
         "CurrentButton": [R(b, "Button") if b else None for _, b, _ in cards],
         "CurrentOB": [R(o) if o else None for _, _, o in cards]}]
    return manager


def lesson(words=None, text=None, button=None, color=None):
    """The camera lesson's hints: "leftClickI", "frontClickI" and "cubeClickI" a text each, the zoom
    and orbit hints a text ("camZoomText", "camOrbitText") over their button ("ZoomHintButton",
    "OrbitHintButton"). `words` changes hint -> (text, caption); `text` and `button` make the texts
    and the buttons (ui.text and ui.button by default); `color` paints each hint."""
    words = dict(LESSON, **(words or {}))
    text, button = text or ui.text, button or ui.button
    out = {}
    for name in HINTS:
        said, caption = words[name]
        if caption is None:
            o = text(name, said, active=False)
        else:
            short = name[:-len("ClickI")]  # camZoom, camOrbit
            o = O(name, [], [text(short + "Text", said), button(short[3:] + "HintButton", caption)], active=False,
                  ui=True)
        out[name] = ui.paint(o, color) if color else o
    return out


def objective(said, at, lines=96, comps=(), size=22, active=True):
    """The objective panel the tour starts from: its text ("ObjectiveText", `lines` high at the top)
    over its Next ("ObjectiveNext"), placed by `at` (position, size, anchor); hidden until the tour
    shows it unless `active`. Gives (panel, next)."""
    nxt = ui.button("ObjectiveNext", "Next")
    return ui.at(ui.paint(O("ObjectivePanel", list(comps), [
        ui.rect(ui.text("ObjectiveText", said, size=size), *ui.top_strip(lines, 10)),
        ui.at(nxt, (0, 14), (140, 50), ui.B)], ui=True, active=active), ui.PANEL), *at), nxt


class Sliding:
    """The tour of a browser lab: the tour's buttons, and its screen ("TourScreen", shown in the
    tour) with the banner and the objective on a rail ("ObjectiveSlider") that slides it away; the
    objective's text over its Next. `script` puts the tour script on a holder wired to them; `RECTS`
    lays the tour's buttons, the banner, the camera lesson's hints and the view buttons."""

    def __init__(self, said):
        self.button, self.leave, _ = buttons()
        # The banner stands in the tour's screen, which the script shows and hides, so it is shown
        # itself.
        self.banner = ui.banner("TourBanner", "Guided tour", BUTTON_RECTS["TourBanner"], inset=(20, 2), active=True)
        self.next = ui.button_at("ObjectiveNext", "Next", ((0, 24), (180, 56), ui.B, ui.B))
        self.objective = ui.rect(ui.paint(O("ObjectivePanel", [], [
            ui.text_at("ObjectiveText", said, ((0, -20), (820, 120), ui.T, ui.T), 26), self.next], ui=True), ui.PANEL),
            (0, -300), (900, 240), ui.T, ui.T)
        self.rail = ui.rect(O("ObjectiveSlider", [], [self.objective], ui=True), (0, 0), (900, 1200), ui.T, (0.5, 0))
        self.screen = ui.whole("TourScreen", [self.banner, self.rail], active=False)

    def script(self, holder, ns, hints, **fields):
        """The tour script on `holder`; the objective's rail goes with the objective, so that it
        covers nothing of the tour after it."""
        s = script(holder, ns, self.button, self.leave, self.screen, self.objective, hints, nexts=[self.next],
                   objective_rect=self.rail, **fields)
        self.next["components"][1]["onClick"].append(call(self.rail, None, "SetActive", False))
        return s


class Cards:
    """The tour of a bench whose script shows cards of its own (the motor and induction benches): the
    tour button and, over it, the exit button (reset red, shown in the tour), the banner, the
    objective card ("ObjectiveCard", its text over its Next captioned "Start") on the holder
    ("ObjectiveHolder") the script slides in, and on the tour's panel ("TourPanel") a card per hint:
    its text ("<hint>Text") over the button that takes its step for the student, where the hint has
    one ("<hint><button>", "Show me" unless `captions` says), then the closing card ("TourDone", its
    `done` text over its Exit) where there is one. The `side` hints stand on a panel of their own
    ("TourSidePanel"), beside the bench's choices, since the script shows them while another card
    is up.

    `control(name, caption, calls, active=...)` is the bench's button; `step(method)` a call of the
    tour script; `hints` (field, text, method or None) in the tour's order; `begin`, `start` and
    `leave` the methods that enter the tour, leave its objective for the first card and leave it.
    `rects` lays the pieces out, `fields` names them in the script."""

    def __init__(self, control, step, objective, hints, done=None, begin="InstructionClick",
                 start="ObjectiveNextClick", leave="ExitInstructionMode", captions=None, button="ShowMe", side=(),
                 objective_shown=True, panel_shown=True):
        self.button = control("TourButton", "Guided tour", [step(begin)])
        self.banner = ui.banner("TourBanner", "Guided tour", ((0, -20), (360, 56), ui.T, ui.T))
        self.leave = ui.paint(control("ExitTourButton", "Exit tour", [step(leave)], active=False), ui.RESET_RED)
        self.objective = ui.paint(O("ObjectiveCard", [], [ui.text("ObjectiveText", objective, 24),
                                                          control("ObjectiveNext", "Start", [step(start)])], ui=True,
                                    active=objective_shown), ui.YELLOW)
        self.holder = O("ObjectiveHolder", [], [self.objective], ui=True)
        self.hints, self.side, self.stepped = {}, {}, {}
        for field, text, method in hints:
            kids = [ui.text(field + "Text", text, 22)]
            if method:
                self.stepped[field] = field + button
                kids.append(control(field + button, (captions or {}).get(field, "Show me"), [step(method)]))
            card = ui.paint(O(field, [], kids, ui=True, active=False), ui.YELLOW)
            (self.side if field in side else self.hints)[field] = card
        self.done = done and ui.paint(O("TourDone", [], [
            ui.text("TourDoneText", done, 24), control("TourDoneExit", "Exit tour", [step(leave)])], ui=True,
            active=False), ui.YELLOW)
        self.panel = O("TourPanel", [], list(self.hints.values()) + ([self.done] if done else []), ui=True,
                       active=panel_shown)
        self.side_panel = O("TourSidePanel", [], list(self.side.values()), ui=True) if side else None

    def rects(self, button_y, holder, card=(820, 760), panel_y=110, button_width=220, lift=None, side_at=None,
              shift=None):
        """Where the pieces stand against 1920 x 1080: the tour's buttons in the left column `button_y`
        from the top, the banner at the top, the objective's holder by `holder` (the card `card`
        wide, its text as wide as the second number), the tour's panel `panel_y` over the bottom
        edge with its cards, a hint's card `lift` higher where it says (so that it covers nothing of
        the part its step asks for) or `shift` to the side, the side panel by `side_at`."""
        TL, B, T, C = ui.TL, ui.B, ui.T, ui.C
        out = {
            "TourButton": ((30, button_y), (300, 56), TL, TL),
            "TourBanner": ((0, -20), (360, 56), T, T),
            "ExitTourButton": ((30, button_y), (300, 56), TL, TL),
            "ObjectiveHolder": holder,
            "ObjectiveHolder/ObjectiveCard": ((0, 0), (card[0], 260), C, C),
            "ObjectiveHolder/ObjectiveCard/ObjectiveText": ((0, -20), (card[1], 150), T, T),
            "ObjectiveHolder/ObjectiveCard/ObjectiveNext": ((0, 20), (200, 56), B, B),
            "TourPanel": ((0, panel_y), (900, 150), B, B),
        }
        if self.done:
            out.update({"TourPanel/TourDone": ((0, 0), (900, 150), C, C),
                        "TourPanel/TourDone/TourDoneText": ((0, -10), (860, 70), T, T),
                        "TourPanel/TourDone/TourDoneExit": ((0, 12), (200, 50), B, B)})
        for field in self.hints:
            out["TourPanel/" + field] = (((shift or {}).get(field, 0), (lift or {}).get(field, 0)), (900, 150), C, C)
            out["TourPanel/%s/%sText" % (field, field)] = ((0, -10), (860, 70), T, T)
            if field in self.stepped:
                out["TourPanel/%s/%s" % (field, self.stepped[field])] = ((0, 12), (button_width, 50), B, B)
        if self.side_panel is not None:
            if side_at is None:
                raise ValueError("the side hints %s have no place: give side_at" % ", ".join(self.side))
            out["TourSidePanel"] = side_at
            for field in self.side:
                out["TourSidePanel/" + field] = ((0, 0), side_at[1], C, C)
                out["TourSidePanel/%s/%sText" % (field, field)] = ((0, 0), (side_at[1][0] - 30, side_at[1][1] - 20),
                                                                   C, C)
        return out

    def fields(self, **named):
        """The tour script's fields: `named` maps a piece ("button", "leave", "banner", "objective",
        "holder", "panel", "done") to the field that holds it in the script's class; each hint's card
        (the side ones too) is in the field of the hint's name."""
        pieces = {"button": self.button, "leave": self.leave, "banner": self.banner, "objective": self.objective,
                  "holder": self.holder, "panel": self.panel, "done": self.done}
        out = {field: R(pieces[piece], "RectTransform" if piece == "holder" else None)
               for piece, field in named.items()}
        out.update({field: R(card) for field, card in list(self.hints.items()) + list(self.side.items())})
        return out


def look(field="postProcessVolume"):
    """The tour's look: a post-processing volume on the default profile that the tour script gives
    its tour profile (a vignette, the colours paled) while the tour is on. Gives (the volume, the
    script's fields for it, the volume's in `field`)."""
    volume = O("PostFX", [{"type": "PostProcessVolume", "sharedProfile": {"name": "Default"}}])
    return volume, {"normalProfile": {"name": "Default"}, field: R(volume),
                    "instructionModeProfile": {"name": "Instruction", "settings": {"vignette.intensity": 0.4,
                                                                                  "colorGrading.saturation": -30}}}


def buttons(text=None, button=None, start="Guided tour", leave="Exit tour"):
    """The tour button, the exit button (shown in the tour) and the banner (shown in the tour)."""
    text, button = text or ui.text, button or ui.button
    return (button("TourButton", start), button("ExitTourButton", leave, active=False),
            text("TourBanner", start, active=False))


def _button_in(o):
    """The first button at or below `o`."""
    if component(o, "Button") is not None:
        return o
    return next((b for b in (_button_in(k) for k in o["children"]) if b is not None), None)


def script(holder, ns, button, leave, banner, objective, hints, nexts=(), ui_manager=None, objective_rect=None,
           before=(), at=None, kind="InstructionDataScript", methods=None, **fields):
    """Puts the tour script on `holder` and wires the tour's screen to it: `button` enters the tour
    (after the calls `before`), `leave` leaves it, each of `nexts` moves the objective on, the zoom
    and orbit hints' buttons take their steps. `hints` maps the hint fields to their objects;
    `objective_rect` is the object whose rectangle the tour slides away (the objective's, unless the
    lab slides another); `ui_manager` the lab's tabbed frame; `at` the script's place among the
    holder's components (last by default). `kind` is the script's class in `ns` (a lab whose script
    has a name of its own); `methods` the lab's own names for what the buttons call, by role
    ("enter", "leave", "next") or by hint field."""
    calls = {"enter": "InstructionClick", "leave": "ExitInstructionMode", "next": "ObejctiveNextClick", **HINT_STEPS,
             **(methods or {})}
    kind = ns + kind
    c = {"type": kind}
    if ui_manager is not None:
        c["uiManager"] = R(ui_manager, ns + "UIManager")
    c.update(instructionButton=R(button), instructionImage=R(banner), exitInstructionMode=R(leave),
             objectivePanel=R(objective))
    if objective_rect is not None:
        c["objectivePanleTransform"] = R(objective_rect, "RectTransform")
    c.update({name: R(hints[name]) for name in HINTS})
    c.update(fields)
    holder["components"].insert(len(holder["components"]) if at is None else at, c)
    bind(button, *before, call(holder, kind, calls["enter"]))
    bind(leave, call(holder, kind, calls["leave"]))
    for n in nexts:
        bind(n, call(holder, kind, calls["next"]))
    for name in HINT_STEPS:
        b = _button_in(hints[name])
        if b is not None:
            bind(b, call(holder, kind, calls[name]))
    return holder


Sliding.RECTS = dict(VIEW_RECTS, **LESSON_RECTS, **{k: v for k, v in BUTTON_RECTS.items() if k != "TourBanner"},
                     **{"TourScreen/TourBanner": BUTTON_RECTS["TourBanner"]})


def first_visit(call_on, said, next_method, hints, where, buttons=(), leave="Leave the tour", title="Guided tour"):
    """The screen of a guided mode that lasts one load of its bench (the kit's `FirstVisitGuide`): the
    tour button, its exit and banner (shown in the tour), the objective panel with its Next (the
    method `next_method`, called by `call_on(method)`), and a yellow notice for each hint of `hints`
    ((field, name, text), at `where`, hidden until the chain shows it). `buttons` adds to a hint a
    button that does its step for the student ((field, name, caption, method)). Gives the pieces by
    role ("button", "exit", "banner", "objective", "hints"), the hints by their field, and the
    rectangles of the objective's insides and of the hints' buttons, for `ui.lay`. The button and the
    banner say `title`."""
    pieces = {"button": ui.button("TourButton", title),
              "exit": ui.button("ExitTourButton", leave, active=False),
              "banner": ui.banner("TourBanner", title, ((-330, -30), (240, 44), ui.TR, ui.TR), 24, (0, 0)),
              "objective": ui.paint(O("ObjectivePanel", [], [
                  ui.text("ObjectiveText", said, 26),
                  ui.button("ObjectiveButton", "Next", calls=[call_on(next_method)])], ui=True, active=False),
                  ui.PANEL)}
    pieces["hints"] = [ui.notice(n, t, where, (16, 10), 24, ui.YELLOW, active=False) for _, n, t in hints]
    hint_of = {f: h for (f, _, _), h in zip(hints, pieces["hints"])}
    name_of = {f: n for f, n, _ in hints}
    rects = {"ObjectivePanel/ObjectiveText": ui.top_strip(110, 12),
             "ObjectivePanel/ObjectiveButton": ((0, 18), (180, 60), ui.B, ui.B)}
    for field, name, caption, method in buttons:
        hint_of[field]["children"].append(ui.button(name, caption, size=20, calls=[call_on(method)]))
        hint = name_of[field]
        rects["%s/%s" % (hint, name)] = ((-8, 0), (200, 48), ui.RIGHT, ui.RIGHT)
        # The words fill the hint left of its button (stretched over it, not from its middle).
        rects["%s/%sText" % (hint, hint)] = ((-110, 0), (-240, -10), (0, 0), ui.C, (1, 1))
    return pieces, hint_of, rects


def bench_hints(table, button=(140, 42), color=ui.YELLOW):
    """The hints of a bench's own tour, one a (field, words, button caption or None, where) row: a
    painted panel named after its field ("domeDragI" -> "DomeDragHint") with its words, and the
    button that takes its step under them when the row has a caption. Gives (hints by field, their
    rects for ui.lay)."""
    hints, rects = {}, {}
    for field, said, caption, where in table:
        name = field[0].upper() + field[1:-1] + "Hint"
        kids = [ui.text(name + "Text", said, size=22)]
        if caption:
            kids.append(ui.button(name + "Button", caption, size=20))
        hints[field] = ui.paint(O(name, [], kids, ui=True, active=False), color)
        rects[name] = where
        if caption:
            rects[name + "/" + name + "Text"] = ui.top_strip(56, 4)
            rects[name + "/" + name + "Button"] = ((0, 6), button, ui.B, ui.B)
        else:
            rects[name + "/" + name + "Text"] = ui.FULL
    return hints, rects


def touch_hint(said="Pinch to zoom, drag one finger to look around.", up=110):
    """The one-time touch-controls panel ("MobileControlMessage") the orbit camera offers, with its OK
    that closes it, `up` over the bottom of the screen."""
    ok = ui.at(ui.button("MobileControlOK", "OK", size=22), (-8, 0), (80, 44), ui.RIGHT)
    panel = ui.at(ui.paint(O("MobileControlMessage", [], [
        ui.rect(ui.text("MobileControlMessageText", said, size=22), (8, 0), (-112, -8), (0, 0), (0, 0.5), (1, 1)), ok],
        active=False, ui=True), ui.YELLOW), (0, up), (640, 60), ui.B)
    bind(ok, set_active(panel, False))
    return panel



ORANGE = [0.62, 0.3, 0.02, 1]
# Where a camera tour's button stands unless told: below the app's Back, which keeps the top left
# corner.
UNDER_BACK = ((24, -140), (240, 56), ui.TL, ui.TL)
# The camera tour's objective panels by shape: the panel's size, its text's place and alignment,
# its Next's place. A card or a board holds its words over its Next, a strip along an edge beside
# it.
OBJECTIVE_SHAPES = {
    "card": ((440, 230), ((0, -14), (400, 140), ui.T, ui.T), "MiddleCenter",
             ((0, 16), (140, 50), ui.B, ui.B)),
    "board": ((600, 220), ((0, -20), (560, 110), ui.T, ui.T), "MiddleCenter",
              ((0, 20), (160, 50), ui.B, ui.B)),
    "strip": ((760, 130), ((20, 0), (560, 110), ui.L, ui.L), "MiddleLeft",
              ((-16, 0), (140, 50), ui.RIGHT, ui.RIGHT)),
}


def camera_words(seen, dragged=None, last="That is the camera. Leave the tour to start the lab.", by_hint=False):
    """The camera lesson's hints as the camera tours word them, by key (or, `by_hint`, by the lesson's
    hint names, as `lesson` takes them): (words, the caption of the button that takes the step, or
    None). `seen` is what the left view shows, `dragged` what the student drags on to turn round it
    (`seen` unless told), `last` the closing hint."""
    words = {"left": ("Press Left to see %s from the left." % seen, None),
             "front": ("Press Front to come back to the front.", None),
             "zoom": ("Turn the mouse wheel to zoom in or out.", "Zoom"),
             "orbit": ("Drag on %s to turn round it." % (dragged or seen), "Turn"),
             "cube": (last, None)}
    return dict(zip(HINTS, words.values())) if by_hint else words


class CameraTour:
    """The camera tour a lab offers before its bench: the objective panel ("ObjectivePanel", its
    text and its Next), the tour's button and its Leave (in one place, shown in turn), the banner
    ("TourBanner", its words and, where `start`, its Start, which takes the lesson on once the
    objective has slid away, and goes once it has) and the five hints of the camera lesson ("Hint_<key>" by
    camera_words' keys, `hint_y` over the bottom edge): a yellow notice each, the zoom and turn
    hints a panel with the button that takes their step for the student (a touch screen has no
    wheel, and its drag does not end the turn step); a hint given as an object is the lab's own.

    The objective's `words` stand on a panel of `shape` (OBJECTIVE_SHAPES) at `objective_at`
    (position, anchor); `at` places the tour button, `banner_at` the banner; `size` is the
    buttons' captions' (the objective's Next's `next_size`, where it differs), and `button` makes
    them as ui.button_at does. A lab of its own colours gives the objective's panel (`sheet`), the
    Leave button's, the banner's and the hints' (`hint_color`); `banner_text` is where the
    banner's words stand and how they align. `screen` lists the objective, the buttons and the
    banner as a canvas draws them; `script` wires them."""

    def __init__(self, hints, objective, shape, objective_at, banner_at, hint_y, at=UNDER_BACK,
                 caption="Camera tour", color=ORANGE, size=24, start=True, hint_width=760,
                 banner_color=ui.PANEL, button=ui.button_at, objective_shown=True, sheet=ui.PANEL,
                 leave_color=ui.RESET_RED, hint_color=ui.YELLOW, next_size=None,
                 banner_text=(((20, 0), (280, 48), ui.L, ui.L), "MiddleLeft")):
        panel_size, text_at, align, next_at = OBJECTIVE_SHAPES[shape]
        place, anchor = objective_at
        self.next = button("ObjectiveNext", "Next", next_at, size=next_size or size)
        words = ui.text_at("ObjectiveText", objective, text_at, size=24, align=align)
        self.objective = ui.panel("ObjectivePanel", [words, self.next], sheet, objective_shown,
                                  (place, panel_size, anchor, anchor))
        self.button = button("TourButton", caption, at, color=color, size=size)
        self.leave = button("ExitTour", "Leave tour", at, color=leave_color, size=size,
                            active=False)
        self.start = None
        if start:
            self.start = button("TourStart", "Start", ((-10, 0), (140, 48), ui.RIGHT, ui.RIGHT),
                                color=color, size=size)
        banner_words = ui.text_at("TourBannerText", caption, banner_text[0], size=28,
                                  align=banner_text[1])
        self.banner = ui.panel("TourBanner", [banner_words] + ([self.start] if start else []),
                               banner_color, False, banner_at)
        self.hints = {}
        for key, hint in hints.items():
            if isinstance(hint, dict):  # a hint the lab made itself
                self.hints[key] = hint
                continue
            name, (said, press) = "Hint_" + key, hint
            if press is None:
                self.hints[key] = ui.notice(name, said, ((0, hint_y), (hint_width, 60), ui.B, ui.B),
                                            (20, 0), 26, hint_color, active=False,
                                            text_name=name + "Text")
                continue
            self.hints[key] = ui.panel(name, [
                ui.text_at(name + "Text", said, ((16, 0), (580, 60), ui.L, ui.L), size=26),
                button(name + "Button", press, ((-8, 0), (150, 48), ui.RIGHT, ui.RIGHT),
                       color=color, size=size)],
                hint_color, False, ((0, hint_y), (780, 64), ui.B, ui.B))

        self.screen = [self.objective, self.button, self.leave, self.banner]

    def script(self, holder, ns, slides=True, **fields):
        """The tour script on `holder` (tour.script's, `fields` its further arguments), the
        objective's Next and the banner's Start moving the objective on (the Start then going); the
        objective slides away where `slides`."""
        nexts = [self.next] + ([self.start] if self.start else [])
        holder = script(holder, ns, self.button, self.leave, self.banner, self.objective,
                        dict(zip(HINTS, self.hints.values())), nexts=nexts,
                        objective_rect=self.objective if slides else None, **fields)
        if self.start:
            # Answered once it has taken the lesson on: left up, it stood over the bench through
            # the whole lesson, asking again for what was done (leaving the tour reloads the scene,
            # which brings it back for the next tour).
            component(self.start, "Button")["onClick"].append(set_active(self.start, False))
        return holder


class GuidedMode:
    """A lab's guided mode of cards (the kit's `InstructionsManager`): its button
    ("GuidedModeButton") and, in its place while the mode runs, its exit ("ExitGuidedMode") at the
    top right with the banner under them, and the card ("InstructionCard", its Next `next`) placed
    by `where` (at the bottom left unless told), its words by `words_at`, `size` its letters.
    `screen` lists them as a canvas draws them. `card` makes one of the mode's cards, shown on the
    card; `manager` puts them on the manager the mode's buttons start and end."""

    def __init__(self, where=((40, 110), (460, 240), ui.BL, ui.BL),
                 words_at=((0, -16), (420, 170), ui.T, ui.T), size=24):
        (x, y), (w, h), anchor, pivot = where
        # The cards show where the card stands (its corners from its anchor), in whole pixels.
        low = (round(x - pivot[0] * w), round(y - pivot[1] * h))
        self.card_at = card_place(anchor, low, (low[0] + w, low[1] + h), hand=False)
        self.displayer = displayer("InstructionCard", where, words_at,
                                   ((0, 20), (180, 60), ui.B, ui.B), size=size)
        self.next = self.displayer["children"][1]
        self.button = ui.button_at("GuidedModeButton", "Guided mode",
                                   ((-24, -24), (260, 64), ui.TR, ui.TR), size=28)
        self.leave = ui.button_at("ExitGuidedMode", "Exit guided mode",
                                  ((-24, -24), (300, 64), ui.TR, ui.TR), color=ui.RESET_RED,
                                  size=26, active=False)
        self.banner = ui.banner("GuidedModeBanner", "Guided mode", ((-24, -96), (300, 48), ui.TR, ui.TR))
        self.screen = [self.displayer, self.banner, self.button, self.leave]

    def card(self, text, **fields):
        """One card of the mode (instruction()'s, `fields` its name, button and calls)."""
        return instruction(text, self.card_at, **fields)

    def manager(self, cards, before=()):
        """The mode's `InstructionsManager` over `cards`: the mode's button makes the calls
        `before`, then starts the cards at the first; its exit ends them."""
        return started("InstructionsManager", self.displayer, self.button, self.leave, cards,
                       self.banner, before)


class FirstVisit:
    """`first_visit`'s screen by role (`button`, `exit`, `banner`, `objective`, `hints`, with
    `hint_of` and `rects`), its tour button and exit calling the guided mode's `start` and `stop`
    methods where given; `fields` are the guided mode's script fields for them."""

    def __init__(self, call_on, said, next_method, hints, where, start=None, stop=None, **options):
        pieces, self.hint_of, self.rects = first_visit(call_on, said, next_method, hints, where,
                                                       **options)
        self.button, self.exit, self.banner, self.objective, self.hints = (
            pieces[k] for k in ("button", "exit", "banner", "objective", "hints"))
        for b, method in ((self.button, start), (self.exit, stop)):
            if method:
                bind(b, call_on(method))

    def pieces(self):
        """The hints, then the objective, banner, tour button and exit: drawn in this order, the
        objective and the buttons over the hints."""
        return self.hints + [self.objective, self.banner, self.button, self.exit]

    # The tour's button and its exit in one place at the top right, the objective over the middle
    # (where a lab does not place them itself), and the look a script gives the tour's volume while
    # the tour runs.
    CORNER = {"TourButton": ((-30, -30), (260, 64), ui.TR, ui.TR),
              "ExitTourButton": ((-30, -30), (260, 64), ui.TR, ui.TR),
              "ObjectivePanel": ((0, 300), (760, 200), ui.T, ui.C)}
    LOOK = {"name": "Instruction", "settings": {"vignette.intensity": 0.4, "colorGrading.saturation": -30}}

    def fields(self, button="instructionButton", leave="exitInstruction", banner="instructionImage",
               **between):
        """The script's fields, in the order the guided modes' scripts list them: the objective (its
        panel, then its rectangle), the tour button (`button`), its exit (`leave`) and banner
        (`banner`), the lab's own fields (`between`, in their order), then each hint by its field."""
        return {"objectivePanel": R(self.objective),
                "objectiveTransform": R(self.objective, "RectTransform"),
                button: R(self.button, "Button"), leave: R(self.exit),
                banner: R(self.banner), **between,
                **{f: R(h) for f, h in self.hint_of.items()}}
