#!/usr/bin/env python3
"""The tours' builders, on tours made here: a guided mode shows its cards where its card stands
(whatever corner of the card its place names), a tour of cards starts with the lab's own calls
around the manager's and ends by the manager, a tour of field cards holds each card in its field
and each Next calls its method, a camera tour's hints are a notice or a panel whose button takes
the hint's step (or the lab's own hint), and its Start moves the objective on and goes; and a part
label's words stand on the side they are told, its line reaching the part, a name plate running
under its words from where they start."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import fieldcards, pointers, tour, ui  # noqa: E402
from scenes.freeing import freeing_tour  # noqa: E402
from scenes.core import O, R, call, component  # noqa: E402


def clicks(button):
    return [(k["target"]["ref"], k["method"]) for k in component(button, "Button")["onClick"]]


class GuidedModeCards(unittest.TestCase):
    def test_the_cards_show_where_the_card_stands(self):
        for where, low, high in [
                (((40, 110), (460, 240), ui.BL, ui.BL), [40, 110], [500, 350]),
                (((40, 0), (440, 260), ui.L, ui.L), [40, -130], [480, 130]),
                (((-30, -20), (400, 200), ui.TR, ui.TR), [-430, -220], [-30, -20])]:
            with self.subTest(anchor=where[2]):
                mode = tour.GuidedMode(where)
                place = mode.card(None)["uiData"]
                self.assertEqual(place["displayerAnchorMin"], list(where[2]))
                self.assertEqual((place["displayerMinOffset"], place["displayerMaxOffset"]), (low, high))
                self.assertTrue(all(isinstance(v, int) for v in low + high))
                self.assertEqual(mode.displayer["rect"]["anchoredPosition"], list(where[0]))


class ToursOfCards(unittest.TestCase):
    def test_the_start_makes_the_labs_calls_around_the_managers(self):
        lab = O("Lab")
        start, end = ui.button("Start", "Start"), ui.button("End", "End")
        card = tour.displayer("Card", ui.FULL, ui.FULL, ui.FULL)
        banner = ui.text("Banner")
        m = tour.started("Manager", card, start, end, [], banner, before=[call(lab, "Lab", "Lock")],
                         after=[call(lab, "Lab", "Dim")])
        me, lab_id = m["id"], lab["id"]
        self.assertEqual(clicks(start), [(lab_id, "Lock"), (me, "OnClick_StartToShowInstruction"),
                                         (me, "ShowNextInstruction"), (lab_id, "Dim")])
        self.assertEqual(clicks(end), [(me, "OnClick_EndToShowInstruction")])
        self.assertEqual(component(m, "InstructionsManager")["instructionBackground"]["ref"], banner["id"])


class ToursThatFreeControls(unittest.TestCase):
    def test_each_control_is_marked_with_its_cards_number_and_moves_it_on_where_told(self):
        left, play = ui.button("Left", "Left"), ui.button("Play", "Play")
        start, end = ui.button("Start", "Start"), ui.button("End", "End")
        card = tour.notice_card("Card", ui.FULL)
        cards = [("Press Left.", left, True), ("Click the heart.", None, False),
                 ("Press Play and watch.", play, False), ("That was the tour.", None, False)]
        at_top = tour.card_place(ui.T, (0, 0), (10, 10))
        low = tour.card_place(ui.B, (0, 0), (10, 10))
        for place, places in [(at_top, [at_top] * 4),
                              (lambda k, text: low if text.startswith("Press") else at_top,
                               [low, at_top, low, at_top])]:
            with self.subTest(place=places):
                for b in (left, play):
                    b["components"] = [c for c in b["components"] if c["type"] != "InstructionUI"]
                m = freeing_tour("Manager", card, start, end, cards, place)
                shown = component(m, "InstructionsManager")["allInstructions"]
                self.assertEqual([c["instruction"] for c in shown], [text for text, _, _ in cards])
                self.assertEqual([c["uiData"] for c in shown], places)
                # Only a control whose press moves its card on is the card's button; every control
                # the tour names carries its card's number.
                buttons = [c.get("goToNextInstruction_Button", {}).get("ref") for c in shown]
                self.assertEqual(buttons, [left["id"], None, None, None])
                marks = [component(b, "InstructionUI")["instructionIndex"] for b in (left, play)]
                self.assertEqual(marks, [0, 2])

    def test_given_its_opening_the_start_makes_it_and_the_end_ends_the_tour(self):
        lab = O("Lab")
        start, end = ui.button("Start", "Start"), ui.button("End", "End")
        m = freeing_tour("Manager", tour.notice_card("Card", ui.FULL), start, end, [("Go on.", None, False)],
                         ui.FULL, ["OnClick_StartToShowInstruction", call(lab, "Lab", "Lock"), "ShowNextInstruction"])
        me = m["id"]
        self.assertEqual(clicks(start), [(me, "OnClick_StartToShowInstruction"), (lab["id"], "Lock"),
                                         (me, "ShowNextInstruction")])
        self.assertEqual(clicks(end), [(me, "OnClick_EndToShowInstruction")])


class ToursOfFieldCards(unittest.TestCase):
    def test_the_guide_holds_each_card_in_its_field_and_each_next_calls_its_method(self):
        cards = [("zoomI", "Move the Zoom slider.", "onClickZoomNext"), ("doneI", "Well done.", None)]
        t = fieldcards.Tour("Objective: look.", ((0, 0), (700, 200), ui.C), cards, ((0, 0), (400, 120), ui.L, ui.L))
        g = t.guide("Lab.Instructions", "instructions", "exitInstructions", ["Start", "Leave", "ObjectiveNext"],
                    reset=R(t.button))
        comp, me = component(g, "Lab.Instructions"), g["id"]
        self.assertEqual({f: comp[f]["ref"] for f in ("zoomI", "doneI", "instructions", "exitInstructions",
                                                        "objective", "postProcessing", "reset")},
                         {"zoomI": t.cards["zoomI"]["id"], "doneI": t.cards["doneI"]["id"],
                          "instructions": t.button["id"], "exitInstructions": t.leave["id"],
                          "objective": t.objective["id"], "postProcessing": t.look["id"], "reset": t.button["id"]})
        for button, method in ((t.button, "Start"), (t.leave, "Leave"), (t.objective_next, "ObjectiveNext")):
            self.assertEqual(clicks(button), [(me, method)])
        # A card the student takes the step of has no Next; the other's Next calls its own method.
        self.assertEqual([k["name"] for k in t.cards["doneI"]["children"]], ["DoneIText"])
        self.assertEqual(clicks(t.cards["zoomI"]["children"][1]), [(me, "onClickZoomNext")])
        # Hidden until the tour shows them, the objective by its animator.
        self.assertFalse(any(o["active"] for o in (t.leave, t.objective, *t.cards.values())))
        self.assertIsNotNone(component(t.objective, "Animator"))


class CameraTours(unittest.TestCase):
    def make(self, hints, start=True, slides=True):
        camera_tour = tour.CameraTour(hints, "Look round.", "card", ((24, 60), ui.L),
                                      ((0, -20), (480, 60), ui.T, ui.T), 100, start=start)
        holder = O("Tour")
        camera_tour.script(holder, "Lab.", slides=slides)
        return camera_tour, holder, component(holder, "Lab.InstructionDataScript")

    def test_the_hints_take_their_steps(self):
        camera_tour, holder, script = self.make(tour.camera_words("the bench"))
        for key, field in zip(camera_tour.hints, tour.HINTS):
            hint = camera_tour.hints[key]
            with self.subTest(hint=key):
                self.assertEqual(script[field]["ref"], hint["id"])
                self.assertFalse(hint["active"])
                buttons = [k for k in hint["children"] if component(k, "Button")]
                self.assertEqual(len(buttons), 1 if field in tour.HINT_STEPS else 0)
                if buttons:
                    self.assertEqual(clicks(buttons[0]), [(holder["id"], tour.HINT_STEPS[field])])

    def test_a_hint_the_lab_made_is_kept(self):
        own = {key: ui.text("Own" + key) for key in tour.camera_words("the bench")}
        camera_tour, _, script = self.make(own)
        self.assertEqual([script[f]["ref"] for f in tour.HINTS], [own[k]["id"] for k in own])

    def test_the_start_and_the_next_move_the_objective_on(self):
        for start, slides in ((True, True), (False, False)):
            with self.subTest(start=start):
                camera_tour, holder, script = self.make(tour.camera_words("the bench"), start, slides)
                self.assertEqual(clicks(camera_tour.next), [(holder["id"], "ObejctiveNextClick")])
                if start:
                    # The Start goes once it has taken the lesson on: left up it asks again for
                    # what was done; the banner's words stay.
                    me = camera_tour.start["id"]
                    self.assertEqual(clicks(camera_tour.start),
                                     [(holder["id"], "ObejctiveNextClick"), (me, "SetActive")])
                    self.assertIs(component(camera_tour.start, "Button")["onClick"][1]["argument"], False)
                self.assertEqual(camera_tour.start is not None, start)
                self.assertEqual("objectivePanleTransform" in script, slides)
                self.assertEqual(camera_tour.screen[0], camera_tour.objective)


class ScriptsOfTheirOwn(unittest.TestCase):
    def test_a_script_of_its_own_name_is_wired_by_its_own_methods(self):
        """A lab whose tour script has a class and method names of its own says them to the script
        once: the component is of that class and every button calls it by the lab's names (the other
        roles keep the common ones)."""
        for kind, methods, want in [
                ("InstructionDataScript", None,
                 ["InstructionClick", "ExitInstructionMode", "ObejctiveNextClick", "CameraZoomInOut",
                  "CameraOrbitClick"]),
                ("InstructionDataOwn", {"leave": "LeaveGuidedMode", "next": "ObjectiveClick",
                                        "camOrbitClickI": "CameraOrbit"},
                 ["InstructionClick", "LeaveGuidedMode", "ObjectiveClick", "CameraZoomInOut", "CameraOrbit"])]:
            with self.subTest(kind=kind):
                lesson = tour.lesson()
                enter, leave, banner, objective, nxt = (ui.button(n, n) for n in ("In", "Out", "B", "O", "N"))
                holder = O("Tour")
                tour.script(holder, "Lab.", enter, leave, banner, objective, lesson, nexts=[nxt], kind=kind,
                            **({"methods": methods} if methods else {}))
                self.assertEqual([c["type"] for c in holder["components"]], ["Lab." + kind])
                hint_buttons = [tour._button_in(lesson[f]) for f in tour.HINT_STEPS]
                called = [clicks(b) for b in [enter, leave, nxt] + hint_buttons]
                self.assertEqual(called, [[(holder["id"], m)] for m in want])


class PartLabels(unittest.TestCase):
    def test_the_words_stand_on_their_side_and_the_line_reaches_the_part(self):
        at, to = (0.2, 1.0, 0), (0.1, 0.9, 0)
        for right, pos, anchor in ((True, [0.03, 0, 0], "MiddleLeft"), (False, [-0.03, 0, 0], "MiddleRight"),
                                   (None, [0, 0.03, 0], "MiddleCenter")):
            with self.subTest(right=right):
                label = pointers.pointer("Tag", "Part", at, to, 0.01, 0.002, right, gap=0.03)
                text, line = label["children"][0]["children"]
                self.assertEqual(text["transform"]["position"], pos)
                self.assertEqual(component(text, "TextMesh")["anchor"], anchor)
                # The line is a rod from the label's place to the part, centred half way.
                mid = [(to[i] - at[i]) / 2 for i in range(3)]
                for got, want in zip(line["transform"]["position"], mid):
                    self.assertAlmostEqual(got, want)
                self.assertEqual(component(label, "Label")["labelText"], "Part")

    def test_a_plate_runs_under_its_words_from_where_they_start(self):
        # The words' end at the label's place lies 0.6 of their height inside the plate's edge.
        for left, edge in ((True, -1), (False, 1), (None, 0)):
            with self.subTest(left=left):
                label = pointers.plate_label("Name", "Lungs", (0, 0, 0), 0.01, left)
                plate = label["children"][0]
                h, w = 0.048, plate["transform"]["scale"][0]
                x = plate["transform"]["position"][0]
                if left is None:
                    self.assertEqual(x, 0)
                else:
                    self.assertAlmostEqual(x + edge * w / 2, edge * 0.6 * h)


if __name__ == "__main__":
    unittest.main()
