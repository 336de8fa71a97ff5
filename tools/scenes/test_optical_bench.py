#!/usr/bin/env python3
"""The optical bench's pieces, built here: its scale's ticks stand where asked, every other one
shorter and set back by as much as asked, the lab's figures after them; a stand the student drags
is caught by its saddle, its rod and the kids it is held by, and by nothing else, while a fixed
stand has no collider at all."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import apparatus  # noqa: E402
from scenes.core import O, component, find  # noqa: E402


def place(o):
    return o["transform"]["position"]


def scale(o):
    return o["transform"]["scale"]


class OpticalBench(unittest.TestCase):
    XS = [-0.7 + 0.05 * i for i in range(5)]

    def build(self, numbers=()):
        return apparatus.optical_bench(((0, 0.025, 0), (1.5, 0.04, 0.09)), ((0, 0.048, -0.1), (1.46, 0.003, 0.1)),
                                       self.XS, (0.05, -0.075), (0.003, 0.002, 0.03), (0.016, 0.008), numbers)

    def test_ticks_alternate_long_and_short_at_the_places_given(self):
        bench = self.build()
        for i, x in enumerate(self.XS):
            with self.subTest(tick=i):
                tick = find(bench, "Tick%d" % i)
                long_ = i % 2 == 0
                self.assertEqual(place(tick), [x, 0.05, -0.075 if long_ else -0.075 + 0.008])
                self.assertEqual(scale(tick), [0.003, 0.002, 0.03 if long_ else 0.016])

    def test_the_rail_and_scale_come_first_and_the_figures_last(self):
        figures = [O("Mark0"), O("Mark1")]
        names = [k["name"] for k in self.build(figures)["children"]]
        self.assertEqual(names[:2], ["Rail", "Scale"])
        self.assertEqual(names[-2:], ["Mark0", "Mark1"])
        self.assertEqual(len(names), 2 + len(self.XS) + 2)


class SaddleStand(unittest.TestCase):
    def build(self, held=()):
        kids = [apparatus.prop("Lamp", "cube", (0, 0.1, 0), (0.05, 0.06, 0.06), apparatus.DARK),
                apparatus.prop("Glow", "cube", (0, 0.2, 0), (0.01, 0.08, 0.01), apparatus.BRASS)]
        return apparatus.saddle_stand("Laser", (0, 0.05, 0), kids, (0.06, 0.03, 0.1), (0.012, 0.08, 0.05),
                                      held=held)

    def test_a_held_stand_is_caught_by_its_saddle_its_rod_and_the_kids_named(self):
        stand = self.build(held=("Lamp",))
        for name, caught in [("LaserSaddle", True), ("LaserRod", True), ("Lamp", True), ("Glow", False)]:
            with self.subTest(part=name):
                self.assertEqual(component(find(stand, name), "BoxCollider") is not None, caught)

    def test_a_stand_held_by_nothing_has_no_collider(self):
        stand = self.build()
        for k in stand["children"]:
            self.assertIsNone(component(k, "BoxCollider"), k["name"])


if __name__ == "__main__":
    unittest.main()
