"""The tour of the labs whose `Instructions` component holds each of its cards in a field of its own
(the flame test's, the mole's): a card per field at one place of the screen, with its words and, on
a card the tour can do for the student, a Next that calls the card's method; the darker look of the
screen while the tour runs (`Tour` gathers them with the tour's buttons and its objective, and wires
them to the lab's `Instructions`); and the view switch that glides the camera to each view's pose."""
from .core import O, R, bind, bind_each, call
from . import tour, ui
from .animators import state
from .kit import anim

LOOK = {"name": "Instruction",
        "settings": {"vignette.intensity": 0.4, "colorGrading.saturation": -30}}


def cards(table, at, size=22):
    """The hidden cards of `table`, each (field, words, the method its Next calls, or None for a
    step the student does); a card is named as its field with a capital ("ZoomI" for "zoomI") and
    placed by `at` (ui.at's arguments). Gives the cards by field and each Next with its method."""
    placed, nexts = {}, []
    for field, said, method in table:
        name = field[0].upper() + field[1:]
        kids = [ui.rect(ui.text(name + "Text", said, size=size), *ui.top_strip(90, 6))]
        if method:
            nxt = ui.button_at(name + "Next", "Next", ((0, 10), (140, 46), ui.B, ui.B), size=size)
            kids.append(nxt)
            nexts.append((nxt, method))
        placed[field] = ui.at(ui.paint(O(name, [], kids, ui=True, active=False), ui.YELLOW), *at)
    return placed, nexts


class Tour:
    """The tour's pieces: its button and exit at the top right, the objective (its animator shows it)
    with its Next, the cards of `table` placed by `card_at` (cards()'s) and the look (look()'s);
    `guide` puts the tour's `Instructions` on an object wired to them."""

    def __init__(self, said, objective_at, table, card_at, width=240, lines=120):
        self.button, self.leave, _ = tour.buttons()
        for b in (self.button, self.leave):
            ui.at(b, (-30, -20), (width, 56), ui.TR)
        shown = anim("Objective", [state("Objective", 0.5)], default="Objective", idle=False, enabled=False)
        self.objective, self.objective_next = tour.objective(said, objective_at, lines=lines, size=26, active=False,
                                                             comps=[shown])
        self.cards, self.nexts = cards(table, card_at)
        self.look = look()

    def guide(self, kind, button, leave, methods, **fields):
        """The object "Instructions" with the tour's component `kind`: the tour's button and exit (in
        the fields `button` and `leave`), objective, look and cards by their fields, and `fields`; the
        button, the exit and the objective's Next call `methods`, each card's Next its own."""
        guide = O("Instructions", [dict({"type": kind, button: R(self.button), leave: R(self.leave),
                                         "objective": R(self.objective), "postProcessing": R(self.look)}, **fields,
                                        **{f: R(c) for f, c in self.cards.items()})])
        bind_each([self.button, self.leave, self.objective_next], guide, kind, methods)
        wire(guide, kind, self.nexts)
        return guide


def look(name="TourLook"):
    """The post-processing volume the tour turns on: the bench dimmed and greyed round its card."""
    profile = dict(LOOK, settings=dict(LOOK["settings"]))
    return O(name, [{"type": "PostProcessVolume", "sharedProfile": profile}], active=False)


def wire(guide, kind, nexts):
    """Each card's Next calls its method of `guide`'s component `kind`."""
    for nxt, method in nexts:
        bind(nxt, call(guide, kind, method))


def view_switch(kind, cam, poses, buttons, caption, speed=1):
    """The object "CameraSwitch" with its component `kind`: a view's button glides `cam` to the
    view's pose ("Front" -> "frontCamGO", the button's method "FrontCameraView") and `caption`
    names the view."""
    comp = {"type": kind, "mainCam": R(cam), "camMoveSpeed": speed,
            "camViewText": R(caption, "Text")}
    comp.update({v.lower() + "CamGO": R(p) for v, p in poses.items()})
    comp.update({v.lower() + "Button": R(b, "Button") for v, b in buttons.items()})
    switch = O("CameraSwitch", [comp])
    for v, b in buttons.items():
        bind(b, call(switch, kind, v + "CameraView"))
    return switch
