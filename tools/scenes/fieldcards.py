"""The tour of the labs whose `Instructions` component holds each of its cards in a field of its own
(the flame test's, the mole's): a card per field at one place of the screen, with its words and, on
a card the tour can do for the student, a Next that calls the card's method; the darker look of the
screen while the tour runs; and the view switch that glides the camera to each view's pose."""
from .core import O, R, bind, call
from . import ui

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
