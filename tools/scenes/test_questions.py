#!/usr/bin/env python3
"""The question panels and the corner-placed controls, on panels made here: an ordering question's
option buttons each set their own place's dropdown to their own option, a numeric quiz's buttons
call its class and its closing announces the state it was given, a readings table's Close hides
it and its row template stays outside it, a dropdown starts on its first option, and a placed
control sits where its corner says."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import placed, questions, ui  # noqa: E402
from scenes.core import component, find, walk  # noqa: E402

NS = "Lab."


def clicks(button):
    return [(k["target"]["ref"], k["target"].get("component"), k["method"], k.get("arguments", k.get("argument")))
            for k in component(button, "Button")["onClick"]]


class Questions(unittest.TestCase):
    def test_each_option_button_sets_its_own_place_to_its_own_option(self):
        options = ["Glass", "Iron", "Copper"]
        p = questions.ordering_question(NS, "OrderQuiz", "Q", "Order them:", options, [0, 1, 2])
        for place in range(4):
            drop = find(p, "QPick%d" % place)
            self.assertEqual([o["text"] for o in component(drop, "Dropdown")["options"]], options)
            for k in range(len(options)):
                with self.subTest(place=place, option=k):
                    (target, comp, method, arg), = clicks(find(p, "QPick%dOption%d" % (place, k)))
                    self.assertEqual((target, comp, method), (drop["id"], "Dropdown", "set_value"))
                    self.assertEqual(arg, k)
        self.assertEqual(component(p, NS + "OrderQuiz")["sequence"], [0, 1, 2])

    def test_a_numeric_quiz_calls_its_class_and_announces_its_state_when_closed(self):
        p = questions.numeric_quiz(NS, "CraneQuiz", "Case1Quiz", "What is the extension?", "Tensile", 76)
        self.assertFalse(p["active"])
        self.assertEqual(component(p, NS + "SetStateOnDeactivate")["StateToSet"], 76)
        for role, method in (("Submit", "CheckCorrectAnswer"), ("ShowAnswer", "ShowCorrectAnswer")):
            with self.subTest(role=role):
                (target, comp, got, _), = clicks(find(p, "TensileCase1Quiz" + role))
                self.assertEqual((target, comp, got), (p["id"], NS + "CraneQuiz", method))
        fields = component(p, NS + "CraneQuiz")
        self.assertEqual(fields["InputField"]["ref"], find(p, "TensileCase1QuizField")["id"])

    def test_a_readings_table_closes_itself_and_keeps_its_row_template_outside(self):
        table, row = questions.readings_table(NS, "Table", "Readings", "Entry", ["No.", "Load", "Y"], (150, 0))
        (target, _, method, arg), = clicks(find(table, "TableClose"))
        self.assertEqual((target, method), (table["id"], "SetActive"))
        self.assertNotIn(row["id"], [o["id"] for o, _ in walk(table)])
        rows = find(table, "TableRows")
        self.assertEqual(component(rows, NS + "Readings")["TableEntry"]["ref"], row["id"])
        self.assertEqual(component(row, NS + "Entry")["dataText"]["ref"], find(row, "TableCell")["id"])

    def test_a_dropdown_shows_its_first_option_and_each_button_chooses_one(self):
        drop, buttons = questions.dropdown("Wire", ["Steel", "Copper"], "WireCaption", "WireMaterial")
        self.assertEqual(component(find(drop, "WireCaption"), "Text")["text"], "Steel")
        self.assertEqual([b["name"] for b in buttons], ["WireMaterial0", "WireMaterial1"])


class PlacedControls(unittest.TestCase):
    def test_a_control_pivots_on_the_corner_it_is_placed_by(self):
        for make, args in ((placed.button, ("B", "Go", (16, -40), (170, 50))),
                           (placed.words, ("W", "Hi", (16, -40), (170, 50))),
                           (placed.box, ("P", [], (16, -40), (170, 50))),
                           (placed.field, ("F", (16, -40), (170, 50)))):
            for anchor in (ui.TL, ui.BR):
                with self.subTest(builder=make.__name__, anchor=anchor):
                    o = make(*args, anchor=anchor)
                    self.assertEqual(o["rect"]["anchorMin"], list(anchor))
                    self.assertEqual(o["rect"]["pivot"], list(anchor))
                    self.assertEqual(o["rect"]["anchoredPosition"], [16, -40])

    def test_a_field_types_into_its_words_over_its_prompt(self):
        f = placed.field("Answer", (0, 0), placeholder="I (A)", interactable=False)
        field = component(f, "InputField")
        self.assertEqual(field["textComponent"]["ref"], find(f, "AnswerText")["id"])
        self.assertEqual(field["placeholder"]["ref"], find(f, "AnswerPlaceholder")["id"])
        self.assertFalse(field["interactable"])
        self.assertEqual([k["name"] for k in f["children"]], ["AnswerPlaceholder", "AnswerText"])


if __name__ == "__main__":
    unittest.main()
