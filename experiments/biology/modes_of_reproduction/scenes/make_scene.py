#!/usr/bin/env python3
"""Writes Modes_Of_Reproduction.json, the bench of module Modes_Of_Reproduction: a lamp on a table, a button that lights it and a
reading that counts the presses, a reset button, and the guidance with its two steps, laid out
against 1920 x 1080. This file holds only the bench's data. Run it from any folder after changing it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, camera, guidance, out_path, ui, write_json  # noqa: E402
from scenes.core import O, R, bind, call  # noqa: E402

NS = "Modes_Of_Reproduction."
TITLE = "Modes of Reproduction"
PLAN = "Modes of Reproduction: press the button to light the lamp, then reset the bench."
STEPS = [("Press", "Press the button to light the lamp."),
         ("Reset", "Press Reset to put the lamp out.")]

lamp = apparatus.prop("Lamp", "sphere", (0, 0.35, 0), (0.3, 0.3, 0.3), (1, 0.85, 0.3, 1), active=False)
bench = O("Bench", [], [apparatus.table(), apparatus.prop("LampStand", "cylinder", (0, 0.1, 0), (0.1, 0.1, 0.1),
                                                         (0.4, 0.4, 0.45, 1)), lamp])

title = ui.rect(ui.text("Title", TITLE, size=40), (0, -30), (900, 60), ui.T, ui.T)
reading = ui.rect(ui.text("Reading", "", size=30), (0, 120), (900, 50), ui.B, ui.B)
press = ui.rect(ui.button("PressButton", "Press"), (-120, 40), (200, 60), ui.B, ui.B)
reset = ui.rect(ui.button("ResetButton", "Reset", color=ui.RESET_RED), (120, 40), (200, 60), ui.B, ui.B)
screen = ui.canvas("Canvas", [title, reading, press, reset])
bench["components"].append({"type": NS + "Bench", "lamp": R(lamp), "reading": R(reading, "Text")})
bind(press, call(bench, NS + "Bench", "Press"))
bind(reset, call(bench, NS + "Bench", "ResetBench"))

help_canvas = guidance.windows(PLAN, tabs=[guidance.tab(TITLE, [guidance.step(n, h) for n, h in STEPS])])

scene = {"objects": [camera.main(pos=(0, 1.2, -3), rot=(15, 0, 0)), camera.sun(), bench, screen, help_canvas,
                     O("EventSystem", [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}])]}
write_json(out_path(__file__, "Modes_Of_Reproduction.json"), scene)
