#!/usr/bin/env python3
"""Writes PlantClassification.json: the plant chapter's classification games on one screen with a tab
per game: the plant-habit puzzle (fifteen plants coloured herb, shrub, creeper, climber or tree) and
the earlier root and venation games. This file holds only the games' data; the screens are the scene
library's sorting games. The content build runs it.
"""
from scenes import camera, out_path, sorting, ui, write_json
from scenes.screens import event_system
from scenes.core import O, bind, set_active

NS = "PlantClassification."
TITLE = "Plant Classification"

games = {n: O(n) for n in ("PuzzleGM", "RootsGM", "PartsLeafsGM")}
habits, puzzle = sorting.habits("HabitsScreen", games["PuzzleGM"], NS + "PuzzleGM", sorting.HABIT_HEADING,
                                sorting.HABIT_TYPES, sorting.HABIT_PICTURES, sorting.HABIT_ORDER)
roots, roots_game = sorting.two_types("RootsScreen", games["RootsGM"], NS + "RootsGM", sorting.ROOT_HEADING,
                                      sorting.ROOT_TYPES, sorting.ROOT_PLANTS, sorting.ROOT_NOTE, has_next=False)
leaves, leaves_game = sorting.two_types("VenationScreen", games["PartsLeafsGM"], NS + "PartsLeafsGM",
                                        sorting.VENATION_HEADING, sorting.VENATION_TYPES, sorting.VENATION_PLANTS,
                                        sorting.VENATION_NOTE, has_next=False, side=220)
for g, comp in ((games["PuzzleGM"], puzzle), (games["RootsGM"], roots_game), (games["PartsLeafsGM"], leaves_game)):
    g["components"].append(comp)
screens = [habits, roots, leaves]
for s in screens[1:]:
    s["active"] = False

TABS = [("HabitsTab", "Plant habits"), ("RootsTab", "Roots"), ("VenationTab", "Leaf venation")]
tabs = sorting.tabs(TABS)
# The open tab is underlined in orange, so the student sees which game the screen is.
marks = [ui.paint(ui.at(O(n + "Mark", ui=True, active=i == 0), (320 + i * 300, -84), (280, 10), ui.TL, ui.TL),
                  ui.ORANGE) for i, (n, _c) in enumerate(TABS)]
for tab, screen, mark in zip(tabs, screens, marks):
    bind(tab, *[set_active(s, s is screen) for s in screens], *[set_active(m, m is mark) for m in marks])
title = ui.text_at("Title", TITLE, ((-30, -24), (460, 56), ui.TR, ui.TR), size=34, align="MiddleRight")
canvas = ui.canvas("Canvas", screens + tabs + marks + [title])

scene = {"objects": [camera.main(pos=(0, 1, -3), background=(0.9, 0.94, 0.98, 1)), canvas] + list(games.values())
         + [event_system()]}
path = out_path(__file__, "PlantClassification.json")
write_json(path, scene)
sorting.pictures_beside(path, scene)
