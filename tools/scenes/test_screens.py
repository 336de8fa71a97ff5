#!/usr/bin/env python3
"""A bench's screen pieces, built here: a reading bar has no handle to drag and takes no input, its
fill in the colour asked; a bench canvas gives a control without tints the legible ones and leaves
a control's own tints as they are, however deep it lies."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import screens, ui  # noqa: E402
from scenes.core import O, component, find  # noqa: E402


class ReadingBar(unittest.TestCase):
    def test_a_reading_bar_is_locked_without_a_handle(self):
        bar = screens.reading_bar("ForceBar", 0, 400, ui.RED)
        slider = component(bar, "Slider")
        self.assertIs(slider["interactable"], False)
        self.assertNotIn("handleRect", slider)
        self.assertEqual([k["name"] for k in bar["children"]], ["Background", "Fill Area"])
        self.assertEqual(component(find(bar, "Fill Area/Fill"), "Image")["color"], list(ui.RED))


class BenchCanvas(unittest.TestCase):
    def test_controls_without_tints_get_the_legible_ones_and_tinted_ones_keep_theirs(self):
        plain = ui.button("Push", "Push")
        own = ui.tints(ui.button("Pull", "Pull"), normal=ui.YELLOW)
        own_colours = dict(component(own, "Button")["colors"])
        canvas = screens.canvas("BenchCanvas", [O("Panel", [], [plain], ui=True), own], sorting=2)
        self.assertEqual(component(canvas, "Canvas")["sortingOrder"], 2)
        self.assertIn("colors", component(find(canvas, "Panel/Push"), "Button"))
        self.assertEqual(component(find(canvas, "Pull"), "Button")["colors"], own_colours)


if __name__ == "__main__":
    unittest.main()
