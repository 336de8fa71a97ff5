#!/usr/bin/env python3
"""The tick-box toggle, built here: its tick is the graphic the toggle shows while on and sits in its
box, the box and the words are where they are asked to be, and the toggle belongs to its group or
calls its method only when given one."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import tickbox  # noqa: E402
from scenes.core import O, R, call, component, find  # noqa: E402


class TickBox(unittest.TestCase):
    def test_the_tick_in_its_box_is_what_the_toggle_shows(self):
        t = tickbox.tick_box("Answer", "Germs", box=(10, 44), check=(9, 26), words=(34, 78), size=26)
        box, check = find(t, "AnswerBox"), find(t, "AnswerBox/AnswerCheck")
        self.assertEqual(component(t, "Toggle")["graphic"], R(check, "Image"))
        self.assertEqual((box["rect"]["anchoredPosition"], box["rect"]["sizeDelta"]), ([10, 0], [44, 44]))
        self.assertEqual((check["rect"]["anchoredPosition"], check["rect"]["sizeDelta"]), ([9, 0], [26, 26]))
        words = find(t, "AnswerLabel")
        self.assertEqual(component(words, "Text")["text"], "Germs")
        self.assertEqual((words["rect"]["anchoredPosition"], words["rect"]["sizeDelta"]), ([34, 0], [-78, 0]))

    def test_a_toggle_joins_its_group_or_calls_its_method_only_when_given_one(self):
        group, lab = O("Options", [{"type": "ToggleGroup"}], ui=True), O("Lab")
        switch = [call(lab, "Lab.Road", "ToggleConstantSpeed")]
        for name, kw, joined, calls in [("InGroup", {"group": group}, R(group, "ToggleGroup"), None),
                                        ("Switch", {"calls": switch}, None, switch),
                                        ("Plain", {}, None, None)]:
            with self.subTest(name):
                toggle = component(tickbox.tick_box(name, name, **kw), "Toggle")
                self.assertEqual(toggle.get("group"), joined)
                self.assertEqual(toggle.get("onValueChanged"), calls)


if __name__ == "__main__":
    unittest.main()
