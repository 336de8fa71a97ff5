"""The tabbed lab (the kit's labframe, tabtree, sequencer and zoom families): the tab bar and the
templates the lab copies per tab (the tab button with its prompt, a group's row, the step bubble),
the zoom controls, the enlarged-instruction panel, the frame's `UIManager` (`TabbedLabUI`) over
them, the experiments (`StepSequencer`, a module's `ExperimentObject`) and their `Controller`."""
import json

from .core import O, R
from . import camera, kit, tour, ui

C, TL, T, BL, BR, FULL = ui.C, ui.TL, ui.T, ui.BL, ui.BR, ui.FULL


def tab_bar(spacing=16):
    """The bar the lab hangs a tab button per group in, left to right."""
    return O("TabBar", [{"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "UpperLeft"}], ui=True)


def templates(tab_width=300, row_height=240, bubble=None, extra=()):
    """The inactive templates: the tab button (caption, prompt; a tab's row becomes its child 2) in
    navy, turning blue while its experiment runs, the row of a group's experiment buttons opening
    below it, the step bubble (`bubble`, kit.instruction_bubble's shape) and then `extra`; the tab,
    the row and the bubble laid out, the tab's prompt below and right of its button, so that
    neither the next tab nor the button's row covers it; every control locked legibly."""
    tab = ui.tints(kit.tab_prefab(), normal=ui.NAVY, highlighted=[0.2, 0.29, 0.45, 1], disabled=ui.BLUE)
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
    """The zoom slider in its grey holder and the zoom in and out buttons."""
    button = button or ui.button
    slider = O("ZoomSlider", [{"type": "Slider", "minValue": lo, "maxValue": hi, "value": value}], ui=True)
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


def controller(ns, manager, experiments, name="Controller", **fields):
    """The experiments under the `Controller` that shows one at a time."""
    return O(name, [dict({"type": ns + "Controller", "uiManager": R(manager, ns + "UIManager")}, **fields)],
             list(experiments))


# The frame's screen pieces laid out as most tabbed labs lay them out: the tour's buttons at the
# top right, the view buttons, zoom and the camera lesson's hints at the right edge, the
# congratulations in the middle.
SHELL_RECTS = dict(tour.BUTTON_RECTS, **tour.LESSON_RECTS, **ZOOM_RECTS, **camera.VIEW_RECTS,
                   **kit.CONGRATULATIONS_RECTS)
