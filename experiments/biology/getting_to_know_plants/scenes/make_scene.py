#!/usr/bin/env python3
"""Writes GettingTOKnowPlants.json, the parts of plants: the activities a tab opens (the framework's
activity switcher shows the one whose name the tab raises): the roots game and the leaf-venation game,
each a sorting game of the scene library (pick a colour type, tap the plants, Submit, Next). This file
holds only the lab's data. Run it from any folder after changing it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import camera, out_path, sorting, ui, write_json  # noqa: E402
from scenes.core import O, R, bind, call  # noqa: E402

NS = "GettingTOKnowPlants."
TITLE = "Getting to Know Plants"

# The tabs: each button's name is the activity it opens.
TABS = [("RootsGame", "Roots"), ("VenationGame", "Leaf venation")]


def activity(name, kids, active=False):
    return O(name, [{"type": NS + "TopicActivity"}], kids, active=active)


def roots_game():
    game = O("RootsGM")
    screen, comp = sorting.two_types("RootsScreen", game, NS + "RootsGM", sorting.ROOT_HEADING, sorting.ROOT_TYPES,
                                     sorting.ROOT_PLANTS, sorting.ROOT_NOTE)
    game["components"].append(comp)
    return activity("RootsGame", [game, ui.canvas("RootsCanvas", [screen])], active=True)


def venation_game():
    game = O("PartsLeafsGM")
    screen, comp = sorting.two_types("VenationScreen", game, NS + "PartsLeafsGM", sorting.VENATION_HEADING,
                                     sorting.VENATION_TYPES, sorting.VENATION_PLANTS, sorting.VENATION_NOTE, side=220)
    game["components"].append(comp)
    return activity("VenationGame", [game, ui.canvas("VenationCanvas", [screen])])


tabs = [ui.button_at(n, c, ((320 + i * 300, -20), (280, 60), ui.TL, ui.TL), color=ui.NAVY, size=26)
        for i, (n, c) in enumerate(TABS)]
title = ui.text_at("Title", TITLE, ((-30, -24), (460, 56), ui.TR, ui.TR), size=34, align="MiddleRight")
restart = ui.button_at("StartAgain", "Start again", ((-30, 30), (240, 60), ui.BR, ui.BR), color=ui.RESET_RED, size=26)
frame_canvas = ui.canvas("FrameCanvas", tabs + [title, restart], sorting=5)
cam = camera.main(pos=(0, 1.2, -2.2), rot=(18, 0, 0), background=(0.9, 0.94, 0.98, 1))
manager = O("UIManager", [{"type": NS + "UIManager", "tabularButtons": [R(t, "Button") for t in tabs],
                           "backButton": R(restart), "cameraPart": R(cam)}])
bind(restart, call(manager, NS + "UIManager", "RestartScene"))
switcher = O("Activities", [{"type": "Controller"}], [roots_game(), venation_game()])

scene = {"objects": [O("EventManager", [{"type": "EventManager"}]), cam, camera.sun(), manager, frame_canvas, switcher,
                     O("EventSystem", [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}])]}
path = out_path(__file__, "GettingTOKnowPlants.json")
write_json(path, scene)
sorting.pictures_beside(path, scene)
