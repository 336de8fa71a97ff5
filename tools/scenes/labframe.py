"""The tabbed lab (the kit's labframe, tabtree, sequencer and zoom families): the tab bar and the
templates the lab copies per tab (the tab button with its prompt, a group's row, the step bubble),
the zoom controls, the enlarged-instruction panel, the frame's `UIManager` (`TabbedLabUI`) over
them, the experiments (`StepSequencer`, a module's `ExperimentObject`) and their `Controller`."""
import json

from .core import O, R, bind, call
from . import camera, kit, tour, ui

C, TL, T, BL, BR, FULL = ui.C, ui.TL, ui.T, ui.BL, ui.BR, ui.FULL
TAB_LOCKED = [0.17, 0.2, 0.27, 1]  # a locked tab: dark slate, its white caption still reads


def tab_bar(spacing=16):
    """The bar the lab hangs a tab button per group in, left to right."""
    return O("TabBar", [{"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "UpperLeft"}], ui=True)


def templates(tab_width=300, row_height=240, bubble=None, extra=()):
    """The inactive templates: the tab button (caption, prompt; a tab's row becomes its child 2) in
    blue, dark while it is locked (its experiment runs, or the tour asks for another tab), the row of a group's experiment buttons opening
    below it, the step bubble (`bubble`, kit.instruction_bubble's shape) and then `extra`; the tab,
    the row and the bubble laid out, the tab's prompt below and right of its button, so that
    neither the next tab nor the button's row covers it; every control locked legibly."""
    # The tab a student can press is the bright one: the tour locks all the others, so the one its card
    # asks for stands out among them.
    tab = ui.tints(kit.tab_prefab(), normal=ui.BLUE, disabled=TAB_LOCKED)
    tab["components"][0]["color"] = ui.WHITE
    row = kit.row_prefab()
    t = O("Templates", [], [tab, row] + ([bubble] if bubble else []) + list(extra), active=False)
    rects = {"TabPrefab": ((0, 0), (tab_width, 56), C, C), "TabPrefab/TabPrefabText": FULL,
             "RowPrefab": ((0, -8), (0, row_height), BL, T, BR)}
    rects.update({"TabPrefab/" + k: v for k, v in kit.prompt_rects("TabHint", (380, 130)).items()})
    rects["TabPrefab/TabHint"] = ((-20, -4), (380, 130), BR, (0, 1))
    if bubble:
        rects[bubble["name"]] = FULL
        rects.update({bubble["name"] + "/" + k: v for k, v in kit.BUBBLE_RECTS.items()})
    ui.lay(t, rects)
    ui.paint(tab["children"][1], ui.PANEL)
    ui.legible_tints(t)
    return t, tab, row


# The zoom buttons and the slider under the view buttons at the right edge.
ZOOM_RECTS = {"ZoomIn": ((-114, -10), (80, 56), ui.RIGHT, ui.RIGHT), "ZoomOut": ((-24, -10), (80, 56), ui.RIGHT, ui.RIGHT),
              "CamSliderContainer": ((-24, -64), (170, 20), ui.RIGHT, ui.RIGHT), "CamSliderContainer/ZoomSlider": FULL}


def reset(where=((30, 30), (170, 60), BL, BL)):
    """The reset button (kit.reset_button) in red at the bottom left, its prompts on cards above it."""
    r = ui.rect(kit.reset_button(), *where)
    r["components"][0]["color"] = ui.RESET_RED
    ui.lay(r, dict(kit.prompt_rects("NextExperimentHint"), **kit.prompt_rects("ResetHint"), ResetCaption=FULL))
    for p in r["children"][:2]:
        ui.paint(p, ui.PANEL)
    return r


def zoom(lo=-40, hi=60, value=0, button=None):
    """The zoom slider in its grey holder and the zoom in and out buttons. The slider has its fill
    and handle, so that the student sees how far the view is zoomed and where to drag."""
    button = button or ui.button
    slider = ui.slider("ZoomSlider", lo, hi, value)
    return (ui.paint(O("CamSliderContainer", [], [slider], ui=True), ui.GREY), slider, button("ZoomIn", "+"),
            button("ZoomOut", "-"))


def zoom_manager(ns, size=40):
    """The panel that shows a held instruction enlarged (on a phone): its frame's text."""
    text = ui.fill(ui.text("ZoomText", "", size=size), 20)
    panel = ui.rect(ui.paint(O("ZoomPanel", [], [text], active=False, ui=True), ui.PANEL), (0, 0), (1200, 300))
    return ui.fill(O("InstructionZoomManager", [{"type": ns + "ZoomManager", "Target": R(text, "Text"),
                                                 "Panel": R(panel)}], [panel], ui=True))


def ui_manager(holder, ns, tabs, tab_bar_, tab, row, reset, pause=None, congratulations=None, zoom_=None, views=None,
               **fields):
    """Puts the frame's `UIManager` on `holder`: the tab tree (`tabs`: group -> its experiments, or
    None for a group that is one experiment), the tab bar and templates, reset and pause, the
    congratulations, the zoom controls (zoom()'s four, the holder None where the slider has none)
    and the view buttons' holder."""
    c = {"type": ns + "UIManager"}
    if tabs is not None:  # else the module's settings hold the tree
        c["labConfigJson"] = json.dumps({"levels": 2, "mainTabs": [
            dict({"name": g}, **({"subTabs": [{"name": n} for n in subs]} if subs else {})) for g, subs in tabs.items()]})
    c.update(tabParent=R(tab_bar_), tabPrefab=R(tab), subTabParentPrefab=R(row), resetButton=R(reset, "Button"))
    if pause is not None:
        c["pauseButton"] = R(pause, "Button")
    if congratulations is not None:
        c["congratulationsMessage"] = R(congratulations)
    if zoom_ is not None:
        container, slider, zoom_in, zoom_out = zoom_
        c.update(cameraZoomInOutSlider=R(slider, "Slider"), cameraZoomInButton=R(zoom_in, "Button"),
                 cameraZoomOutButton=R(zoom_out, "Button"))
    if views is not None:
        c["CamViewButtons"] = R(views)
    if zoom_ is not None and container is not None:
        c["CamSliderContainer"] = R(container)
    c.update(fields)
    holder["components"].append(c)
    return holder


def experiment(ns, name, bench, sequence, reset, bubble=None, instructions=None, steps=None, holds=True, **fields):
    """An experiment the controller shows by name: its bench (a template the sequencer copies, held
    under it unless not `holds`), the order its parts are awaited in, the reset button, the step
    bubble and where it is shown, the bubble's text per step."""
    c = {"type": ns + "ExperimentObject", "ExperimentPrefab": R(bench), "sequence": list(sequence),
         "resetButton": R(reset, "Button")}
    if instructions is not None:
        c["experimentInstructionUIParent"] = R(instructions)
    if bubble is not None:
        c["instructionPrefab"] = R(bubble)
    if steps is not None:
        c["instructionSequence"] = list(steps)
    c.update(fields)
    return O(name, [c], [bench] if holds else [], active=False)


def step_order(ns, bench, names, kinds=("InteractiveObjectTrigger",), shown_only=False):
    """The step order of an experiment: for each step's part (by name), its index among the bench's
    parts (objects with one of `kinds`, under the module's namespace) in the order the sequencer
    finds them, depth first; with `shown_only`, for a sequencer that finds only the parts shown (none
    below a hidden object but the bench)."""
    types = {ns + k for k in kinds}
    found = []

    def visit(o):
        if shown_only and o is not bench and not o.get("active", True):
            return
        if any(c["type"] in types for c in o["components"]):
            found.append(o["name"])
        for k in o["children"]:
            visit(k)
    visit(bench)
    return [found.index(n) for n in names]


def controller(ns, manager, experiments, name="Controller", **fields):
    """The experiments under the `Controller` that shows one at a time."""
    return O(name, [dict({"type": ns + "Controller", "uiManager": R(manager, ns + "UIManager")}, **fields)],
             list(experiments))


# The frame's screen pieces laid out as most tabbed labs lay them out: the tour's buttons at the
# top right, the view buttons, zoom and the camera lesson's hints at the right edge, the
# congratulations in the middle.
SHELL_RECTS = dict(tour.BUTTON_RECTS, **tour.LESSON_RECTS, **ZOOM_RECTS, **camera.VIEW_RECTS,
                   **kit.CONGRATULATIONS_RECTS)


def speed_panel(name, caption, lo, hi, value, at, anchor=BL, panel=None, caption_name=None):
    """A bench's speed slider on a panel with its caption, hidden until a bench needs it (the frame
    sets the game clock from it); `panel` and `caption_name` name them where the lab's own names
    are not `name`'s "Controller" and "Caption"."""
    slider = ui.slider(name + "Slider", lo, hi, value, whole=True)
    panel = ui.at(ui.paint(O(panel or name + "Controller", [], [
        ui.rect(ui.text(caption_name or name + "Caption", caption, size=22), *ui.top_strip(34, 6)),
        ui.at(slider, (0, 44), (252, 28), ui.B)], active=False, ui=True), ui.PANEL), at, (300, 112), anchor)
    return slider, panel


class Shell:
    """The tabbed lab's screen and frame as most tabbed labs make them, with a lab's differences as
    arguments: the canvas ("Canvas") with the tab bar, pause, zoom, the view buttons, reset, the
    objective panel and its Next, the camera lesson, the tour's buttons and the congratulations;
    optionally a title, the labels button (on "BottomPanel"), the burner's and the titration's
    speed sliders, the held instruction's zoom panel, and the lab's own screen pieces (`head` first,
    `extra` after reset and the sliders, `after_objective` after the objective). Then `templates`,
    `manager`, `experiment`, `controller` and `scene` make the frame around the lab's benches.

    `objective_at` is the objective panel's (position, size, anchor); `burner` the burner slider's
    (low, high, start); `banner_under_tabs` draws the tour's banner under the tab bar (for a bar whose
    last tab's hint reaches the banner)."""

    def __init__(self, ns, objective, objective_at, objective_lines=96, tab_width=900, title=None, labels=False,
                 burner=None, titration=False, extra=(), after_objective=(), zoom_panel=False, objective_comps=(),
                 rects=None, head=(), banner_under_tabs=False):
        self.ns = ns
        self.tab_bar = ui.at(tab_bar(), (300, -20), (tab_width, 60), TL)
        self.pause = ui.at(ui.button("PauseButton", "Pause"), (-244, -20), (150, 56), ui.TR)
        self.zoom = zoom()
        self.zoom_box, self.zoom_slider, self.zoom_in, self.zoom_out = self.zoom
        self.views, self.view_buttons = camera.view_buttons()
        self.reset = reset()
        self.congrats = kit.congratulations()
        self.instructions = ui.fill(O("ExperimentInstructions", ui=True))
        self.objective, self.objective_next = tour.objective(objective, objective_at, objective_lines,
                                                             objective_comps)
        self.lesson = tour.lesson(color=ui.YELLOW)
        self.tour_btn, self.exit_tour, self.banner = tour.buttons()
        # Under the app's Back, which keeps the top left corner.
        head = list(head) + ([ui.at(ui.text("ScreenTitle", title, size=30), (24, -132), (260, 56), TL)] if title
                             else [])
        self.labels_button = self.camera_panels = None
        if labels:
            self.labels_button = ui.at(ui.button("LabelsButton", "Labels", size=22), (-204, 30), (150, 56), BR)
            self.camera_panels = O("BottomPanel", [], [self.labels_button], ui=True)
        self.burner_slider = self.burner_panel = self.titration_slider = self.titration_panel = None
        if burner:
            self.burner_slider, self.burner_panel = speed_panel("BurnerHeat", "Burner heat", *burner, at=(24, 330))
        if titration:
            self.titration_slider = ui.slider("TitrationSlider", 0, 2, 0)
            self.titration_panel = ui.at(O("TitrationSpeedController", [], [ui.fill(self.titration_slider)],
                                           active=False, ui=True), (24, 460), (260, 24), BL)
        optional = [p for p in (self.burner_panel, self.titration_panel) if p]
        banner = ui.paint(self.banner, ui.YELLOW)
        # `banner_under_tabs`: drawn before the tab bar, so that a tab's hint hanging below and right
        # of a tab near the right edge lies whole over the banner, not under it.
        first, last = ([banner], []) if banner_under_tabs else ([], [banner])
        self.canvas = ui.canvas("Canvas", first + head + [
            self.tab_bar, self.pause, self.zoom_box, self.zoom_in, self.zoom_out, self.views,
            *([self.camera_panels] if labels else []), self.reset, *optional, *extra, self.instructions,
            self.objective, *after_objective, *self.lesson.values(), self.tour_btn, self.exit_tour,
            *last, self.congrats, *([zoom_manager(ns)] if zoom_panel else [])], sorting=1)
        ui.lay(self.canvas, dict(SHELL_RECTS, **({"BottomPanel": FULL} if labels else {}), **(rects or {})))
        ui.legible_tints(self.canvas)

    def templates(self, benches, observe=False):
        """The templates with the step bubble, the observe card when the lab's parts have observe
        steps ("ObserveCard", below the tab bar), then the benches."""
        self.bubble = kit.instruction_bubble()
        self.observe = None
        if observe:
            self.observe = ui.paint(O("ObserveCard", [], [ui.fill(ui.text("ObserveText", "", size=22), 8)], ui=True),
                                    ui.YELLOW)
        t, self.tab_prefab, self.row_prefab = templates(
            bubble=self.bubble, extra=([self.observe] if observe else []) + list(benches))
        if observe:
            ui.lay(t, {"ObserveCard": ((0, -180), (520, 70), T, T)})
        self.templates_ = t
        return t

    def manager(self, tabs=None, **fields):
        """The frame's `UIManager` over the shell, its labels button and speed sliders wired; `tabs`
        the tab tree, as ui_manager takes it (None where the module's settings hold it)."""
        ns = self.ns
        if self.camera_panels:
            fields["BottomPanel"] = R(self.camera_panels)
        if self.burner_slider:
            fields.update(BurnerHeatControlSlider=R(self.burner_slider, "Slider"),
                          BurnerHeatController=R(self.burner_panel))
        if self.titration_slider:
            fields.update(TitrationSpeedControlSlider=R(self.titration_slider, "Slider"),
                          TitrationSpeedController=R(self.titration_panel))
        m = ui_manager(O("UIManager"), ns, tabs, self.tab_bar, self.tab_prefab, self.row_prefab, self.reset, self.pause,
                       self.congrats, self.zoom, self.views, **fields)
        if self.labels_button:
            bind(self.labels_button, call(m, ns + "UIManager", "ShowLabels"))
        if self.burner_slider:
            self.burner_slider["components"][0]["onValueChanged"] = [call(m, ns + "UIManager", "ControlBurnerHeat")]
        self.manager_ = m
        return m

    def experiment(self, name, bench, sequence, steps, **fields):
        """An experiment of the lab whose bench stays among the templates."""
        return experiment(self.ns, name, bench, sequence, self.reset, self.bubble, self.instructions, steps,
                          holds=False, **fields)

    def scene(self, controller, target_at, views, room=(), canvases=(), extra=(), event_system=True, orbit=None,
              tour_fields=None):
        """The scene: the bus, the camera at the front view (`views`: view -> (position, rotation))
        orbiting `target_at` with its view switch (`orbit` more fields of its orbit controller), the
        sun, the lab's `room`, the frame, its canvas and the lab's `canvases`, the controller, the
        tour (wired to the manager, `tour_fields` more fields of its script) and the lab's `extra`
        objects before the templates."""
        ns = self.ns
        main_cam, target, poses, switch_views = camera.orbit(ns, target_at, views, self.view_buttons, self.views,
                                                             self.zoom_slider, mouse=orbit)
        tour_obj = tour.script(O("InstructionMode"), ns, self.tour_btn, self.exit_tour, self.banner, self.objective,
                               self.lesson, nexts=[self.objective_next], ui_manager=self.manager_,
                               **(tour_fields or {}))
        return {"objects": [O("EventManager", [{"type": ns + "EventManager"}]), main_cam, target, *poses.values(),
                            camera.sun(), *room, self.manager_, self.canvas, *canvases, controller, switch_views,
                            O("MouseCursor", [{"type": ns + "MouseCursor"}]), tour_obj, *extra, self.templates_,
                            *([O("EventSystem", [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}])]
                              if event_system else [])]}
