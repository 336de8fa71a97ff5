"""The tab-holder frame (the kit's holders family): each tab's holder (`ExperimentHolder`, a module's
`ExperimentObject`) builds a fresh copy of its experiment's bench and screen panel from their
templates every time its tab is opened; the tabs (`TabMethods`) switch the holders; the
surroundings (`EnvironmentChangeController`) and the camera's places
(`CameraPositionChangeController`) are set per experiment. `Frame` is the screen and camera the
tab-holder labs share."""
from .core import O, R, bind, call, component, set_active
from . import apparatus, camera as camera_views, screens, tour, ui

VIEWS = ("Top", "Left", "Right", "Front")


def surroundings(ns, lab=(), sky=(), floor=()):
    """The surroundings a holder switches: the laboratory room's objects, the sky's, the floor's."""
    return O("Environment", [{"type": ns + "EnvironmentChangeController", "PhysicLab": [R(o) for o in lab],
                              "ChemistryLab": [], "Sky": [R(o) for o in sky], "cd": [R(o) for o in floor]}],
             list(lab) + list(sky) + list(floor))


def positions(ns, poses, target):
    """The camera's view poses and orbit target that a holder places for its experiment."""
    return O("CameraPositions", [dict({"type": ns + "CameraPositionChangeController",
                                       "Target": R(target, "Transform")},
                                      **{v: R(poses[v], "Transform") for v in VIEWS})])


def world(ns, places, target_at, lab, floor_y):
    """The holders' world: orbit target, view poses and their holder, surroundings (lab, sky, floor), places."""
    target = O("OrbitTarget", pos=target_at)
    poses = camera_views.poses(places)
    sky = O("Sky", [], [apparatus.prop("SkyDome", "sphere", (0, 0, 0), (40, 40, 40), [0.55, 0.75, 0.95, 1])],
            active=False)
    floor = apparatus.prop("Floor", "plane", (0, floor_y, 0.5), (3, 1, 3), [0.55, 0.58, 0.62, 1])
    return (target, poses, O("CameraPoses", [], list(poses.values())),
            surroundings(ns, lab=[lab], sky=[sky], floor=[floor]), positions(ns, poses, target))


def holder(ns, name, template, ui_template, ui_holder, environment, positions_, places, target, active=False,
           **fields):
    """A tab's holder: the bench and screen templates it copies (the screen's copy under
    `ui_holder`), the view places (view -> position) and orbit target it sets."""
    c = {"type": ns + "ExperimentObject", "ExperimentTemplate": R(template), "ExperimentUITemplate": R(ui_template),
         "ExperimentUIDuplicate": R(ui_holder),
         "environmentChange": R(environment, ns + "EnvironmentChangeController"),
         "cameraPositionChangeController": R(positions_, ns + "CameraPositionChangeController"),
         "Target": list(target)}
    c.update({v: list(places[v]) for v in VIEWS})
    c.update(fields)
    return O(name, [c], active=active)


def experiments(ns, tabs, holders_, calls=()):
    """The holders under "Experiments" with the tab switch; each tab (its name that of its holder)
    opens its holder, then makes the calls `calls(experiments, tab)` gives."""
    o = O("Experiments", [{"type": ns + "TabMethods", "TabObjects": [R(t) for t in tabs], "SubTabObjects": [],
                           "ExperimentObject": [R(h) for h in holders_], "ExperimentUI": []}], list(holders_))
    for tab in tabs:
        bind(tab, call(o, ns + "TabMethods", "SetTabon", R(tab)), call(o, ns + "TabMethods", "SetExperimentobjectOn", R(tab)),
             *(calls(o, tab) if calls else ()))
    return o


# The camera lesson's hints: (text, whether the hint has a Done button).
LESSON = {"leftClickI": ("Press the Left view button.", None),
          "frontClickI": ("Now press the Front view button.", None),
          "camZoomClickI": ("Turn the mouse wheel to zoom, then press Done.", "ZoomDone"),
          "camOrbitClickI": ("Drag on the bench to turn round it, then press Done.", "OrbitDone"),
          "cubeClickI": ("Well done. Open an experiment tab to begin.", None)}
FRAME_VIEWS = ("Front", "Right", "Top", "Left")


def lesson_hint(name, caption, button=None):
    """A camera lesson's hint card at the right edge: its text over its Done button, if any."""
    kids = [ui.rect(ui.text(name + "Text", caption, size=22), (0, -8), (-20, 50), ui.TL, ui.T, ui.TR)]
    if button:
        kids.append(ui.at(button, (0, 8), (160, 44), ui.B))
    return ui.at(O(name, [{"type": "Image", "color": ui.YELLOW}], kids, active=False, ui=True),
                 (-20, 150), (420, 120 if button else 70), ui.RIGHT)


class Frame:
    """The screen and camera of a tab-holder lab: pause, sound and reset and the tour's and the
    camera lesson's buttons at the top right, the view buttons and the zoom at the bottom right,
    the one-time controls hint (its OK calls `hint_call` on the hint's component, or hides it), the
    tour's instruction card, the camera lesson (its objective, its hints and banner; its last hint's
    words `lesson_end`, unless the usual), and the lab's objective at the bottom left (the object
    `objective_name`, its words "<objective_name>Text", where a lab's code writes on them). A lab
    without `sound` has no sound button: its reset stands in the sound's place. `camera` makes the
    main camera with its controllers; `wire`, once the lab's canvas holds the pieces, puts the
    frame's `UIManager` on it and binds the buttons; `start_tour` gives the tour button its tour of
    cards; `canvas` lays the frame's pieces on the lab's canvas."""

    def __init__(self, ns, objective, objective_at=((20, 20), (600, 96)), objective_size=20, card_size=22,
                 hint_comp=None, sound=True, objective_name="LabObjective", objective_align="MiddleCenter",
                 lesson_end=None):
        self.ns = ns
        btn = lambda name, caption, pos, size, anchor=ui.TR, active=True: ui.at(  # noqa: E731
            ui.button(name, caption, size=22, active=active), pos, size, anchor)
        self.pause = btn("PauseButton", "Pause", (-20, -20), (150, 56))
        self.sound = btn("SoundButton", "Sound", (-180, -20), (150, 56)) if sound else None
        self.reset = ui.at(ui.paint(ui.button("ResetButton", "Reset", size=22), ui.RESET_RED),
                           (-340 if sound else -180, -20), (150, 56), ui.TR)
        self.tour_button = btn("TourButton", "Guided tour", (-20, -90), (200, 50))
        self.tutorial_button = btn("CameraTutorialButton", "Camera lesson", (-230, -90), (220, 50))
        self.exit_tour = btn("ExitTourButton", "Exit tour", (-20, -90), (200, 50), active=False)
        self.exit_tutorial = btn("ExitInstructionMode", "Exit lesson", (-230, -90), (220, 50), active=False)
        self.view_buttons = {v: btn(v + "ViewButton", v, (-20 - k * 120, 20), (110, 50), ui.BR)
                             for k, v in enumerate(FRAME_VIEWS)}
        self.zoom_slider = ui.at(ui.slider("ZoomSlider", 20, 120, 50), (-74, 96), (360, 24), ui.BR)
        self.zoom_in = btn("ZoomInButton", "+", (-20, 86), (44, 44), ui.BR)
        self.zoom_out = btn("ZoomOutButton", "-", (-444, 86), (44, 44), ui.BR)
        # The one-time controls hint: the first camera control that runs shows it; OK puts it away.
        hint_ok = ui.at(ui.button("ControlsHintOK", "OK", size=22), (-10, 10), (90, 40), ui.BR)
        self.controls_hint = ui.at(O("ControlsHint", [{"type": "Image", "color": ui.YELLOW}], [
            ui.rect(ui.text("ControlsHintText", "Drag on the bench to turn it, use the wheel to zoom.", size=20),
                    (10, -8), (-20, 60), ui.TL, ui.TL, (1, 1)), hint_ok], active=False, ui=True), (20, 150), (360, 120),
            ui.BL)
        if hint_comp:
            comp, method = hint_comp(self.controls_hint)
            self.controls_hint["components"].append(comp)
            bind(hint_ok, call(self.controls_hint, comp["type"], method))
        else:
            bind(hint_ok, set_active(self.controls_hint, False))
        # The guided tour's instruction card.
        text = ui.rect(ui.text("CardText", "", size=card_size, align="MiddleLeft"), (16, 0), (-170, -16), (0, 0),
                       (0, 0.5), (1, 1))
        nxt = ui.at(ui.button("CardNext", "Next", size=22), (-12, 0), (130, 50), ui.RIGHT, ui.RIGHT)
        self.card = ui.at(O("InstructionCard", [{"type": "Image", "color": ui.YELLOW}], [text, nxt],
                            active=False, ui=True), (0, 160), (900, 96), ui.B)
        self.card["components"].append({"type": "InstructionDisplayer", "instruction_Text": R(text, "Text"),
                                        "nextButton": R(nxt, "Button")})
        # The camera lesson: its objective, then one hint per camera step.
        self.tutorial_next = ui.at(ui.button("ObjectiveNext", "Next", size=22), (0, 14), (140, 50), ui.B)
        self.tutorial_objective = ui.at(O("TutorialObjective", [{"type": "Image", "color": ui.PANEL}], [
            ui.rect(ui.text("TutorialObjectiveText", "Objective: learn to move the camera round the bench.", size=24),
                    (0, -14), (-40, 100), ui.TL, ui.T, ui.TR), self.tutorial_next], ui=True), (0, -120), (620, 190),
            ui.T)
        lesson = dict(LESSON, **({"cubeClickI": (lesson_end, None)} if lesson_end else {}))
        self.hints = {n: lesson_hint(n, said, ui.button(done, "Done", size=22) if done else None)
                      for n, (said, done) in lesson.items()}
        # Shown for the lesson: its banner (right of the app's back button, below the tab bar) and its
        # objective.
        self.instruction_image = ui.fill(O("InstructionImage", [], [
            ui.at(ui.paint(ui.text("InstructionModeBanner", "Camera lesson", size=22), ui.YELLOW), (320, -84),
                  (260, 40), ui.TL), self.tutorial_objective], active=False, ui=True))
        # The lab's objective, slid away when the lesson begins.
        self.lab_objective = ui.at(O(objective_name, [{"type": "Image", "color": ui.PANEL}], [
            ui.fill(ui.text(objective_name + "Text", objective, size=objective_size, align=objective_align), 12)],
            ui=True), objective_at[0], objective_at[1], ui.BL)

    def canvas(self, before, panel_holders):
        """The lab's canvas: `before`, the frame's pieces, the tabs' panel holders, the views, the controls hint."""
        return screens.canvas("UICanvas", list(before) + [b for b in (self.pause, self.sound, self.reset) if b] + [
            self.tour_button, self.tutorial_button, self.exit_tour, self.exit_tutorial, self.zoom_slider, self.zoom_in,
            self.zoom_out, self.lab_objective, self.card, *self.hints.values(), self.instruction_image,
            *panel_holders, *[self.view_buttons[v] for v in FRAME_VIEWS], self.controls_hint], sorting=1)

    def camera(self, poses, front, target, fov=50):
        """The main camera at the front view with its controller (views, zoom, the controls hint; the
        view and zoom buttons and reset are what the tour locks, element 5 the reset, which the tour
        frees at each experiment's end), its orbit (off until the lab turns it on) and the pointer
        guard."""
        ns = self.ns
        cam = camera_views.main(front[0], front[1], fov=fov, outline=True)
        locked = [R(self.view_buttons[v], "Button") for v in FRAME_VIEWS] + [
            R(self.zoom_in, "Button"), R(self.reset, "Button"), R(self.zoom_out, "Button")]
        self.controller = {
            "type": ns + "CameraController", "target": R(target, "Transform"), "mainCam": R(cam),
            "camFrontPos": R(poses["Front"]), "camLeftPos": R(poses["Left"]), "camRightPos": R(poses["Right"]),
            "camTopPos": R(poses["Top"]), "cameraZoomInOutSlider": R(self.zoom_slider, "Slider"),
            "cameraZoomInButton": R(self.zoom_in, "Button"), "cameraZoomOutButton": R(self.zoom_out, "Button"),
            "mobileControlMessage": R(self.controls_hint), "AlldefaultButton": locked}
        cam["components"] += [self.controller, {
            "type": ns + "MouseMovement", "enabled": False, "target": R(target, "Transform"),
            "cameraZoomInOutSlider": R(self.zoom_slider, "Slider"), "mobileControlMessage": R(self.controls_hint)},
            {"type": ns + "MouseCursor"}]
        self.camera_ = cam
        return cam

    def wire(self, canvas, poses, holders_, tabs, before=()):
        """On the lab's canvas: the frame's `UIManager` over the holders and tabs, the view switch
        (each view button moves the camera's controller too), the camera lesson (the calls `before`
        first), and pause, sound and reset."""
        ns, cam = self.ns, self.camera_
        cc = ns + "CameraController"
        # The controls hint shows over whatever the lab's canvas lists after it (the tabs' panel
        # copies among them): it is the canvas's last piece.
        kids = canvas["children"]
        if self.controls_hint in kids:
            kids.append(kids.pop(kids.index(self.controls_hint)))
        self.zoom_slider["components"][0]["onValueChanged"] = [call(cam, cc, "ValueSliderCheck")]
        bind(self.zoom_in, call(cam, ns + "MouseMovement", "CameraZoomIn"))
        bind(self.zoom_out, call(cam, ns + "MouseMovement", "CameraZoomOut"))
        canvas["components"].append({
            "type": ns + "UIManager", "resetButton": R(self.reset, "Button"), "pauseButton": R(self.pause, "Button"),
            "ExperimentObjects": [R(h) for h in holders_], "ChildTabs": [], "TabButtons": [R(t, "Button") for t in tabs],
            **({"S_Sound": R(self.sound, "Image")} if self.sound else {})})
        camera_views.switch(canvas, ns, poses, self.view_buttons, cam, speed=None)
        for v in FRAME_VIEWS:
            bind(self.view_buttons[v], call(cam, cc, v + "View"), call(canvas, ns + "CameraSwitch", v + "View"))
        # While the lesson runs the tour's button goes (leaving the lesson reloads the lab, which
        # shows it again).
        tour.script(canvas, ns, self.tutorial_button, self.exit_tutorial, self.instruction_image,
                    self.tutorial_objective, self.hints, nexts=[self.tutorial_next], objective_rect=self.lab_objective,
                    before=[set_active(self.tour_button, False), *before])
        ui_ = ns + "UIManager"
        bind(self.pause, call(canvas, ui_, "Pause"))
        if self.sound:
            bind(self.sound, call(canvas, ui_, "SoundOnOff"))
        bind(self.reset, call(canvas, ui_, "resetexperiment"))

    def start_tour(self, canvas, manager, exits=None):
        """The tour of cards on `manager` (tour.reverting's): the tour button starts it (the lab's
        `RevertInstruction` first, then the first card), its exit leaves it the way the lab's canvas
        script leaves the camera lesson (or makes the calls `exits`), and the camera's controller
        reads the manager. While the tour runs "Exit tour" stands in its button's place and the camera
        lesson's button goes: a second press of "Guided tour" would skip a card."""
        ns = self.ns
        self.controller["instructionsManager"] = R(manager, "InstructionsManager")
        component(manager, "InstructionsManager").update(startInstruction_Btn=R(self.tour_button, "Button"),
                                                          endInstruction_Btn=R(self.exit_tour))
        bind(self.tour_button, call(manager, ns + "RevertInstruction", "StartInstruction"),
             set_active(self.tutorial_button, False),
             call(manager, "InstructionsManager", "OnClick_StartToShowInstruction"),
             call(manager, "InstructionsManager", "ShowNextInstruction"))
        bind(self.exit_tour, *(exits or [call(canvas, ns + "InstructionDataScript", "ExitInstructionMode")]))
