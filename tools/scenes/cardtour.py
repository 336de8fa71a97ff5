"""A one-bench lab whose tour is a list of cards (the kit's `InstructionsManager`), as the
see-saw and the vectors board have it: `Frame` makes the screen's corner (reset and the tour's
buttons at the top right, the view column under them with the zoom slider and its + and -, the
zoom and orbit hints under those), the objective and the card the tour shows its cards on;
`camera` the orbiting camera on the views; `tour` the manager with its cards, its start, leave
and objective's Next."""
from . import camera as cameras, tour as tours, ui
from .core import O, R, bind, call, find

TR = ui.TR
IM = "InstructionsManager"


class Frame:
    """The corner pieces: the view column's top at `top` (from the screen's top), the hints
    `hint` high under the zoom, each with a button of its own (caption "Zoom", "Orbit") with
    `hint_buttons`; the tour's card `card_y` up from the bottom left; `locked` the tint of a
    locked zoom button."""

    def __init__(self, objective, top, card_y, hint_words, hint=70, hint_buttons=False,
                 locked=None):
        self.reset = ui.button_at("ResetButton", "Reset", ((-24, -20), (160, 56), TR, TR), size=22,
                                  color=ui.RESET_RED, locked=ui.LOCKED_GREY)
        self.start = ui.button_at("GuidedTourButton", "Guided tour",
                                  ((-196, -20), (200, 56), TR, TR), size=22)
        self.leave = ui.button_at("ExitTourButton", "Exit tour", ((-196, -20), (200, 56), TR, TR),
                                  size=22, active=False)
        self.column, self.views, self.zoom, self.zoom_panel = cameras.view_column(zoom_at=ui.FULL)
        self.column["rect"]["anchoredPosition"] = [-30, top]
        self.zoom["rect"]["anchoredPosition"] = [-30, top - 290]
        caption = find(self.zoom_panel, "ZoomLabel")
        caption["rect"]["anchoredPosition"] = [-30, top - 256]
        ui.paint(caption, ui.PANEL)
        self.zoom_in, self.zoom_out = (
            ui.button_at(name, said, ((x, top - 330), (60, 46), TR, TR), size=26, locked=locked)
            for name, said, x in (("ZoomInButton", "+", -100), ("ZoomOutButton", "\u2212", -30)))
        self.zoom_panel["children"] += [self.zoom_in, self.zoom_out]
        self.hints = [ui.notice(name, said, ((-30, top - 390), (420, hint), TR, TR), size=22,
                                color=ui.YELLOW, active=False)
                      for name, said in zip(("ZoomHint", "OrbitHint"), hint_words)]
        if hint_buttons:
            for h, said in zip(self.hints, ("Zoom", "Orbit")):
                ui.lay(h, {h["name"] + "Text": ui.top_strip(56, 4)})
                h["children"].append(ui.button_at(h["name"] + "Button", said,
                                                  ((0, 6), (140, 42), ui.B, ui.B), size=22))
        self.objective = ui.panel("ObjectivePanel", [
            ui.text_at("ObjectiveText", objective, ((0, -10), (-40, 130), ui.TL, ui.T, TR), 22),
            ui.button_at("ObjectiveNext", "Next", ((0, 14), (160, 48), ui.B, ui.B), size=22)],
            ui.YELLOW, active=False, where=((0, 0), (760, 230), ui.C, ui.C))
        self.card_y = card_y
        self.displayer = tours.displayer("TourCard", ((24, card_y), (560, 170), ui.BL, ui.BL),
                                         ((0, 24), (-32, -60), (0, 0), ui.C, (1, 1)),
                                         ((-12, 10), (140, 44), ui.BR, ui.BR))

    def corner(self):
        """The column with the zoom's holder after it, then the hints."""
        return [self.column, self.zoom_panel] + self.hints

    def camera(self, ns, places, target_at, comp="CameraSwitch", **main):
        """The main camera at the front view (`places`: view -> (position, rotation)) orbiting a
        "Target" at `target_at`, zoomed by the slider and the + and -, and the view switch (its
        component `comp`) on the view buttons. Gives (camera, target, poses, switch)."""
        poses = cameras.poses(places)
        target = O("Target", pos=target_at)
        mouse = ns + "MouseMovement"
        cam = cameras.main(*places["Front"], comps=[
            {"type": mouse, "target": R(target), "cameraZoomInOutSlider": R(self.zoom, "Slider"),
             "cameraZoomInButton": R(self.zoom_in, "Button"),
             "cameraZoomOutButton": R(self.zoom_out, "Button")},
            {"type": ns + "MouseCursor"}], **main)
        switch = cameras.switch(O("CameraSwitch"), ns, poses, self.views, cam, caption=None,
                                comp=comp)
        self.zoom["components"][0]["onValueChanged"] = [
            call(cam, mouse, "SliderValueCameraChanged", 0)]
        bind(self.zoom_in, call(cam, mouse, "CameraZoomIn"))
        bind(self.zoom_out, call(cam, mouse, "CameraZoomOut"))
        return cam, target, poses, switch

    def tour(self, cards, on_start=(), after_start=(), on_objective=()):
        """The manager of the tour's `cards` (each its name, words, the button that moves it on or
        None, and the calls its Next makes), shown on the tour's card; Guided tour makes `on_start`,
        starts the tour, then makes `after_start`; the objective's Next shows the first card, then
        makes `on_objective`."""
        place = tours.card_place((0, 0), (24, self.card_y), (584, self.card_y + 170), hand=False)
        manager = tours.manager(IM, self.displayer, self.start, self.leave, [
            tours.instruction(card[1], place, name=card[0], button=card[2],
                              nexts=card[3] if len(card) > 3 else ())
            for card in cards])
        manager["components"][0]["objectivePanel"] = R(self.objective)
        bind(self.start, *on_start, call(manager, IM, "OnClick_StartToShowInstruction"),
             *after_start)
        bind(self.leave, call(manager, IM, "OnClick_EndToShowInstruction"))
        bind(find(self.objective, "ObjectiveNext"),
             call(manager, IM, "OnClick_ShowNextInst_FromObjectivePanel"), *on_objective)
        return manager
