"""The topic browsers' screen (the kit's browser family) around a lab's benches: `Chrome` (reset and
labels at the bottom left, the view buttons and the zoom slider at the right edge, the camera
lesson, the tour's sliding screen, the splash the bridge fades through, then the view switch, the
orbit camera, the bridge's calls, the tour script and the canvas wired to them), `Bars` (the bar of
topics at the top left and the bar of examples at the bottom, with the button templates the bridge
copies into them), `Parking` (where the tree's generated buttons wait) and `title` (the title card
a topic writes its name on)."""
from .core import O, R, bind, call, find, set_active
from . import apparatus, camera, tour, ui

# The browser marks its buttons black and red; the tint darkens the red so that a white caption reads on it.
MARK_TINT = [0.8, 0.8, 0.8, 1]
TITLE = [0.12, 0.16, 0.26, 0.95]


def splash():
    """The clear image the bridge fades through between the bench and a close view."""
    return ui.fill(O("Splash", [{"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False}], active=False,
                     ui=True))


def title(said, at=(0, -20), width=620):
    """The title card at the top (hidden until a topic opens) and its text. Gives (card, text)."""
    text = ui.fill(ui.text("ScreenTitle", said, 34, ui.WHITE))
    return ui.rect(ui.paint(O("TitlePanel", [], [text], active=False, ui=True), TITLE), at, (width, 64), ui.T,
                   ui.T), text


def light_button(name, caption, where, size=24, active=True):
    """A white control with a black caption, placed by `where` (ui.rect's arguments): the bridge marks
    the chosen one red, the others white. Locked (in the tour) it darkens only a little, so that black
    on the darkened red still reads."""
    b = ui.rect(ui.button(name, caption, size=size, color=ui.WHITE, active=active, ink=ui.INK_BLACK), *where)
    return ui.tints(b, disabled=[0.92, 0.92, 0.92, 1])


UNDER_TITLE = ((0, -100), (1000, 64), ui.T, ui.T)


def hint(name, words, where=UNDER_TITLE):
    """A tour hint or topic panel of a browser lab: white words on the title's navy, under the title
    unless `where` (ui.rect's arguments) puts it elsewhere; hidden until the tour shows it."""
    return ui.rect(ui.paint(O(name, [], [ui.fill(ui.text(name + "Text", words, 28, ui.WHITE))], active=False, ui=True),
                            TITLE), *where)


def step_panels(name, rows, where=UNDER_TITLE):
    """A topic's tour panels (`hint`s), one a row of (words, what its step awaits: an object's name, or
    "" for a button): gives the panels and the steps' records that name them."""
    panels = [hint("%sPanel%d" % (name, k), words, where) for k, (words, _) in enumerate(rows)]
    return panels, [{"objNames": obj, "instructionPnls": R(p)} for (_, obj), p in zip(rows, panels)]


def next_on(panel, name):
    """A Next at the right end of a hint or topic panel (hint()'s), added to it; gives the
    button."""
    button = ui.button_at(name, "Next", ((-10, 0), (120, 48), ui.RIGHT, ui.RIGHT))
    panel["children"].append(button)
    return button


def close_up_buttons():
    """The microscope labs' buttons at the bottom right, each hidden until the bridge shows it:
    Microscope view (on the bench), then Show Labels, One back and Full back (in a close view, Full
    back where Microscope view stood). Gives the four in that order."""
    where = lambda y: ((-24, y), (260, 60), ui.BR, ui.BR)  # noqa: E731
    return [ui.button_at("MicroscopeViewButton", "Microscope view", where(110),
                         color=[0.1, 0.45, 0.3, 1], active=False),
            ui.button_at("TagButton", "Show Labels", where(180), active=False),
            ui.button_at("OneBackButton", "One back", where(250), active=False),
            ui.button_at("FullBackButton", "Full back", where(110), active=False)]


def close_up_fields(tag, one_back, full_back):
    """The bridge's fields for the close view's Show Labels (and its caption), One back and Full back."""
    return {"tagButton": R(tag, "Button"), "showTagText": R(tag["children"][0], "Text"),
            "oneBackButton": R(one_back, "Button"), "fullBackButton": R(full_back, "Button")}


# The four views round such a bench, as (position, rotation).
BENCH_VIEWS = {"Front": ((0, 0.62, -0.85), (30, 0, 0)), "Left": ((-1.1, 0.7, 0.05), (25, 90, 0)),
               "Right": ((1.1, 0.7, 0.05), (25, -90, 0)), "Top": ((0, 1.6, 0.05), (89, 0, 0))}


def bench_room(table=(2.2, 0.8, 1.0), wall_z=0.9, width=4, depth=3):
    """The microscope labs' bench, a cabinet `table` big with its top at 0, and the lab round it
    ("LabModel3d"): the back wall at `wall_z` and the floor, `width` wide and `depth` deep. Gives
    (table, lab)."""
    lab = O("LabModel3d", [], [
        apparatus.prop("BackWall", "cube", (0, 0.9, wall_z), (width, 2, 0.05), [0.93, 0.9, 0.84, 1]),
        apparatus.prop("Floor", "cube", (0, -0.8, 0), (width, 0.02, depth), [0.6, 0.6, 0.62, 1])])
    return apparatus.table("Table", 0, table), lab


class Chrome:
    """What every browser screen has: `reset`, `labels` (unless not `labels`), `splash`, `views` with
    `view_buttons`, `zoom` (in a holder `zoom_holder` names, if any, with `zoom_caption` over it
    where given), `lesson` (painted
    `lesson_color`) and `tour` (tour.Sliding with the objective `said`). `wire` puts the view switch,
    the orbit and the bridge's calls on them, `script` the tour, `canvas` lays the screen out."""

    def __init__(self, ns, bridge_type, said, lesson_color=ui.PANEL, labels=True, zoom_holder=None,
                 zoom_caption=None):
        self.ns, self.bridge_type = ns, ns + bridge_type
        self.reset = ui.button_at("ResetButton", "Reset", ((24, 40), (160, 56), ui.BL, ui.BL), color=ui.RESET_RED)
        self.labels = ui.button_at("ShowLabelsButton", "Hide Labels", ((24, 110), (220, 56), ui.BL, ui.BL),
                                   active=False) if labels else None
        self.splash = splash()
        self.views, self.view_buttons = camera.view_buttons()
        self.zoom = ui.rect(ui.slider("ZoomSlider", 20, 70, 60), (-24, -120), (220, 30), ui.RIGHT, ui.RIGHT)
        # A caption over the slider says what it does, on a card of its own like the view's caption,
        # so it reads over whatever the bench shows behind it; it comes and goes with the slider's holder.
        caption = [ui.paint(ui.text_at("ZoomCaption", zoom_caption, ((-24, -80), (220, 36), ui.RIGHT, ui.RIGHT),
                                       size=24), ui.PANEL)] if zoom_caption else []
        if caption and not zoom_holder:
            raise ValueError("Chrome: a zoom caption needs the zoom's holder (zoom_holder) to come and go with")
        self.zoom_box = ui.whole(zoom_holder, caption + [self.zoom]) if zoom_holder else self.zoom
        self.lesson = tour.lesson(color=lesson_color)
        self.tour = tour.Sliding(said)

    def bridge(self, **fields):
        """The bridge's fields for the chrome's labels button, reset and splash, then `fields`."""
        own = {"resetBtn": R(self.reset, "Button"), "splashImg": R(self.splash, "Image")}
        if self.labels:
            own.update(showLblBtn=R(self.labels, "Button"), showLblText=R(self.labels["children"][0], "Text"))
        return dict(own, **fields)

    def wire(self, bridge, holder, poses, cam, target, cursor=False, view_caption=False, **switch):
        """Reset and labels call the bridge; the view buttons glide `cam` between `poses` (the switch
        on `holder`, `switch` more of its fields; with `view_caption` it writes the view's name on
        the caption under the buttons); the camera orbits `target`, zoomed by the slider (with the
        module's mouse cursor when `cursor`)."""
        bind(self.reset, call(bridge, self.bridge_type, "onResetButtonPress", True))
        if self.labels:
            bind(self.labels, call(bridge, self.bridge_type, "ShowLabels"))
        caption = find(self.views, "CameraViewCaption") if view_caption else None
        camera.switch(holder, self.ns, poses, self.view_buttons, cam, caption=caption, **switch)
        cam["components"].append({"type": self.ns + "MouseMovement", "target": R(target, "Transform"),
                                  "cameraZoomInOutSlider": R(self.zoom, "Slider"), "minZoomV": 20, "ZoomMinBound": 20})
        if cursor:
            cam["components"].append({"type": self.ns + "MouseCursor"})
        self.zoom["components"][0]["onValueChanged"] = [call(cam, self.ns + "MouseMovement", "SliderZoom")]

    def cell_view(self, name, prefix, kids, centre, lab_target, **fields):
        """An example that opens a cell view: `kids` in the view `prefix` + "View" at `centre` (hidden
        until the example opens), the camera's pose `prefix` + "Camera" in front of it and the orbit's
        target `prefix` + "Target" on it; the orbit turns back to `lab_target` when it closes; `fields`
        are the example's others. The view buttons stand aside while it is open: each flew the camera
        back to the bench and left the cell out of the window (the drag still turns round it and the
        zoom still nears it). Gives (example, [view, pose, target])."""
        view = O(prefix + "View", [], kids, pos=centre, active=False)
        pose = O(prefix + "Camera", pos=(centre[0], centre[1], centre[2] - 6.5))
        target = O(prefix + "Target", pos=centre)
        ex = O(name, [dict({"type": self.ns + "Example", "exampleName": name, "cellSphereTrans": R(view),
                            "cellCameraView": R(pose), "_cellTarget": R(target), "_labTarget": R(lab_target)},
                           objectsToDisable=[R(self.views)], **fields)])
        return ex, [view, pose, target]

    def script(self, holder, hints=None, **fields):
        """The tour script on `holder`; `hints` the lab's own hints it names by their fields."""
        fields.update({k: R(v) for k, v in (hints or {}).items()})
        return self.tour.script(holder, self.ns, self.lesson, **fields)

    def ends(self, script, rows):
        """Each row's Next, (end, Next, panel), tells the tour `script` its step `end` is done (unless
        it is empty) and takes its panel down."""
        for end, button, panel in rows:
            told = [call(script, self.ns + "InstructionDataScript", end)] if end else []
            bind(button, *told, set_active(panel, False))

    def canvas(self, screen, controls=(), on_top=(), views=(), locked=(), rects=None):
        """The canvas, back to front: the tour's screen, the lab's `screen`, the view buttons (and
        `views`, more of them), the zoom, labels and reset, the lab's `controls`, the tour's buttons,
        the lesson, `on_top` and the splash; the chrome's controls and `locked` tinted so that a
        locked one stays readable; laid out as the browser tour lays it (and by `rects`)."""
        t = self.tour
        own = [self.views, *views, self.zoom_box] + ([self.labels] if self.labels else []) + [self.reset]
        c = ui.canvas("Canvas", [t.screen, *screen, *own, *controls, t.button, t.leave, *self.lesson.values(),
                                 *on_top, self.splash])
        ui.legible_tints(t.button)
        for o in [self.views, self.reset] + ([self.labels] if self.labels else []) + list(locked):
            ui.legible_tints(o)
        ui.lay(c, dict(tour.Sliding.RECTS, **(rects or {})))
        return c


class Bars:
    """The bar of the tree's topics at the top left and of the open topic's examples at the bottom,
    and the templates the bridge copies into them (they lie clear of the app's Back): a topic button
    over the holder of its sub-topics, an example button. `bridge` gives the bridge's fields."""

    def __init__(self, ns, spacing=16, examples_width=780, holder_width=220, example_size=24, example_width=240):
        row = lambda name, size, at, anchor: ui.rect(O(name, [{  # noqa: E731
            "type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "UpperLeft"}], ui=True),
            at, size, anchor, anchor)
        self.top = row("TopBar", (700, 56), (24, -140), ui.TL)
        self.top["components"].append({"type": ns + "ButtonComponentBase", "childHolder": R(self.top)})
        self.bottom = row("ExampleBar", (examples_width, 56), (0, 40), ui.B)
        holder = ui.rect(O("Holder", [{"type": "VerticalLayoutGroup", "spacing": 6, "childAlignment": "UpperLeft"}],
                           ui=True), (0, -62), (holder_width, 190), ui.TL, ui.TL)
        button = ui.tints(ui.fill(ui.button("TopicButton", "Topic", size=26, color=[0, 0, 0, 1])), MARK_TINT)
        self.top_template = ui.rect(O("TopButtonTemplate", [], [holder, button], active=False, ui=True), (320, -140),
                                    (holder_width, 56), ui.TL, ui.TL)
        self.top_template["components"].append({"type": ns + "ButtonComponentBase", "button": R(button, "Button"),
                                                 "childHolder": R(holder)})
        self.bottom_template = ui.rect(ui.tints(ui.button("ExampleButtonTemplate", "Example", size=example_size,
                                                          color=[0, 0, 0, 1], active=False), MARK_TINT),
                                       (320, -220), (example_width, 56), ui.TL, ui.TL)

    def bridge(self):
        return {"topButtonTemplate": R(self.top_template), "bottomButtonTemplate": R(self.bottom_template),
                "showcaseTop": R(self.top), "showcaseBottom": R(self.bottom)}


class Parking:
    """Where each topic's generated top and bottom buttons wait: `park(name)` gives a place,
    `holder()` the inactive object that holds them all."""

    def __init__(self):
        self.places = []

    def park(self, name):
        o = O(name, [], ui=True)
        self.places.append(o)
        return o

    def topic(self, name):
        """A topic's generated buttons' fields."""
        return {"generatedTopButton": R(self.park(name + "TopParking")),
                "generatedBottomButton": R(self.park(name + "BottomParking"))}

    def holder(self):
        return O("Parking", [], self.places, active=False, ui=True)
