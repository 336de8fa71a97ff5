#!/usr/bin/env python3
"""The small bench builders labs are written with: the four views round a bench (the sides mirrored
and turned in towards it), particle emitters (only the modules asked for), a tour hint's button
(where it stands, what it calls, the words moved aside for it) and an animator state whose events
carry an argument, and a table of buttons each bound to its own method."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import kit, tourhints, ui, viewpoints  # noqa: E402
from scenes.core import O, component  # noqa: E402
from scenes.emitters import particles  # noqa: E402
from scenes import presses  # noqa: E402
from scenes.core import call  # noqa: E402


class Views(unittest.TestCase):
    def test_sides_mirror_each_other_and_face_the_bench(self):
        for yaw in (90, 62):
            with self.subTest(yaw=yaw):
                views = viewpoints.around(((0, 0.6, -0.6), 12), ((0.9, 0.5, 0.4), 22), ((0, 1.3, 0.5), 88), yaw=yaw)
                self.assertEqual(list(views), ["Front", "Left", "Right", "Top"])
                self.assertEqual(views["Front"], ((0, 0.6, -0.6), (12, 0, 0)))
                self.assertEqual(views["Left"], ((-0.9, 0.5, 0.4), (22, yaw, 0)))
                self.assertEqual(views["Right"], ((0.9, 0.5, 0.4), (22, -yaw, 0)))
                self.assertEqual(views["Top"], ((0, 1.3, 0.5), (88, 0, 0)))


class Emitters(unittest.TestCase):
    def test_only_the_modules_asked_for(self):
        cases = [  # arguments, main module, emission, shape
            (dict(color=(1, 1, 1, 1), size=0.01), {"startSize": 0.01, "startColor": [1, 1, 1, 1]}, None, None),
            (dict(color=(1, 0.6, 0.1, 0.9), size=0.05, life=0.5, speed=0.3, rate=30, cone=(15, 0.04)),
             {"startSize": 0.05, "startColor": [1, 0.6, 0.1, 0.9], "startLifetime": 0.5, "startSpeed": 0.3},
             {"rateOverTime": 30}, {"angle": 15, "radius": 0.04}),
            (dict(color=(1, 1, 1, 1), size=0.01, playOnAwake=False, loop=True, duration=1),
             {"startSize": 0.01, "startColor": [1, 1, 1, 1], "playOnAwake": False, "loop": True, "duration": 1},
             None, None),
            # an emitter its script starts, the window's own size and colour
            (dict(rate=80, emitting=False, playOnAwake=False), {"playOnAwake": False},
             {"rateOverTime": 80, "enabled": False}, None)]
        for args, main, emission, shape in cases:
            with self.subTest(args=args):
                c = particles(**args)
                self.assertEqual(c["type"], "ParticleSystem")
                self.assertEqual(c["main"], main)
                self.assertEqual(c.get("emission"), emission)
                self.assertEqual(c.get("shape"), shape)


class TourHints(unittest.TestCase):
    def test_a_hint_the_tour_can_take_calls_its_method(self):
        tour = O("Tour")
        h = tourhints.hint("zoomI", "Zoom in", ((0, 0), (600, 60), ui.T, ui.T), ("Zoom", "CameraZoom"),
                           (tour, "Lab.Tour"), shift=(-100, 0), button_at=((-10, 0), (200, 52), ui.RIGHT, ui.RIGHT))
        words, button = h["children"]
        self.assertFalse(h["active"])
        self.assertEqual(words["rect"]["anchoredPosition"], [-100, 0])
        self.assertEqual(button["name"], "zoomIButton")
        self.assertEqual(button["rect"]["anchoredPosition"], [-10, 0])
        self.assertEqual([(k["target"]["ref"], k["target"].get("component"), k["method"])
                          for k in component(button, "Button")["onClick"]], [(tour["id"], "Lab.Tour", "CameraZoom")])

    def test_a_hint_without_a_step_is_its_words_alone(self):
        h = tourhints.hint("leftI", "Press Left", ((0, 0), (600, 60), ui.T, ui.T), shift=(-100, 0))
        self.assertEqual([k["name"] for k in h["children"]], ["leftIText"])
        self.assertNotEqual(h["children"][0]["rect"]["anchoredPosition"], [-100, 0])


class EventStates(unittest.TestCase):
    def test_an_event_keeps_its_argument_only_when_it_has_one(self):
        s = kit.event_state("Torch", 4, [(0.8, "Light", True), (4.0, "Done")], loop=True)
        self.assertEqual(s["events"], [{"time": 0.8, "functionName": "Light", "argument": True},
                                       {"time": 4.0, "functionName": "Done"}])
        self.assertTrue(s["loop"])
        self.assertNotIn("curves", s)
        self.assertEqual(kit.animator("Torch", [s], enabled=False)["enabled"], False)
        self.assertNotIn("enabled", kit.animator("Torch", [s]))


class Presses(unittest.TestCase):
    def test_each_button_calls_its_own_method_with_its_arguments(self):
        lab, stop, faster = O("Lab"), ui.button("Stop", "Stop"), ui.button("Faster", "Faster")
        pressed = presses.press(presses.on(lab, "Lab.Motor"), (stop, "Stop"), (faster, "Speed", 2))
        self.assertEqual(pressed, [stop, faster])
        self.assertEqual([component(b, "Button")["onClick"] for b in (stop, faster)],
                         [[call(lab, "Lab.Motor", "Stop")], [call(lab, "Lab.Motor", "Speed", 2)]])

    def test_the_calls_of_one_method_give_only_their_argument(self):
        lab = O("Lab")
        cases = [  # what `on` fixes, what the call gives, the call it makes
            (("Lab.Motor",), ("Stop",), call(lab, "Lab.Motor", "Stop")),
            (("Lab.Motor", "Speed"), (2,), call(lab, "Lab.Motor", "Speed", 2)),
            (("Lab.Motor", "Speed"), (), call(lab, "Lab.Motor", "Speed")),
            (("Lab.Motor", "Set", "Speed"), (2,), call(lab, "Lab.Motor", "Set", "Speed", 2))]
        for fixed, given, made in cases:
            with self.subTest(fixed=fixed, given=given):
                self.assertEqual(presses.on(lab, *fixed)(*given), made)


if __name__ == "__main__":
    unittest.main()
