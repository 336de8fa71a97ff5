#!/usr/bin/env python3
"""Bench apparatus of the scene library, built here: the tower crane's lift sets its hook's bar on
the load and the load on its place on the platform, and its "Default" puts every load back; Newton's
cradle hangs its balls in a row about its middle, each arm with its own ball; a galvanometer's needle
in its pivot starts from its old place turned half round, and a meter without a letter has none on
its dial; a tag's card is as wide as asked; each plug of a resistance box comes out of its own hole
and goes back into it; an everyday object of an unknown kind is refused by name; the draggable
protractor draws both its scales and its drag component reaches its parts; a held part's clip keeps
it at its place between the middle beats and brings it back to rest at the last."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import scenes  # noqa: E402
from scenes import cranes, electric, everyday, induction, pendulums, rays  # noqa: E402
from scenes.core import O, component, find  # noqa: E402

NS = "Lab."


def clip(o, state):
    """The curves of one state of `o`'s animator, by (path, property): their keys."""
    layer = component(o, "Animator")["runtimeAnimatorController"]["layers"][0]
    st = next(s for s in layer["states"] if s["name"] == state)
    return {(c.get("path", ""), c["property"]): c["keys"] for c in st.get("curves", [])}


def at(keys, t):
    return next(v for k, v in keys if abs(k - t) < 1e-9)


class TowerCrane(unittest.TestCase):
    LOADS = [((-1.6, 0.25, 0), (3.6, 0.55, 0)), ((0.5, 0.25, 0), (3.6, 1.05, 0))]

    def build(self):
        parts = [O("Load%d" % k) for k in range(len(self.LOADS))]
        return parts, cranes.tower_crane("Site", [(p, g, top) for p, (g, top) in zip(parts, self.LOADS)], 3.2)

    def test_each_lift_sets_the_hook_on_its_load_and_the_load_on_the_platform(self):
        parts, crane = self.build()
        for part, (ground, top) in zip(parts, self.LOADS):
            with self.subTest(load=part["name"]):
                c = clip(crane, "Lift" + part["name"])
                trolley, hook = c[("SiteTrolley", "localPosition")], c[("SiteTrolley/SiteHook", "localPosition")]
                # The trolley runs from over the load to over its place; at the pick-up and the set-down
                # the hook's bar (0.18 under the hook) lies on the load's top (a load is 0.5 high).
                self.assertAlmostEqual(at(trolley, 0)[0], ground[0])
                self.assertAlmostEqual(at(trolley, 3.0)[0], top[0])
                self.assertAlmostEqual(4.5 + at(hook, 0.6)[1] - 0.18, ground[1] + 0.25)
                self.assertEqual(at(c[(part["name"], "localPosition")], 3.0), list(top))
                self.assertAlmostEqual(4.5 + at(hook, 3.0)[1] - 0.18, top[1] + 0.25)

    def test_default_puts_every_load_back_on_the_ground(self):
        parts, crane = self.build()
        c = clip(crane, "Default")
        for part, (ground, _) in zip(parts, self.LOADS):
            self.assertEqual(c[(part["name"], "localPosition")], [[0, list(ground)]])


class NewtonsCradle(unittest.TestCase):
    def test_the_balls_hang_in_a_row_about_the_middle_each_on_its_own_arm(self):
        for balls, r, gap in ((5, 0.06, 0.0005), (4, 0.05, 0.001)):
            with self.subTest(balls=balls):
                _, arms, vacuum = pendulums.newtons_cradle(NS, balls=balls, ball_r=r, string=0.5, gap=gap)
                xs = [a["transform"]["position"][0] for a in arms]
                self.assertAlmostEqual(sum(xs), 0)
                for left, right in zip(xs, xs[1:]):
                    self.assertAlmostEqual(right - left, 2 * r + gap)
                for k, a in enumerate(arms, 1):
                    ball = find(a, "Bob-%d" % k)
                    self.assertEqual(component(a, NS + "NewtonsCradle")["Bob"]["ref"], ball["id"])
                    self.assertEqual(ball["transform"]["position"], [0, -0.5, 0])
                self.assertFalse(vacuum["active"])


class Meters(unittest.TestCase):
    def test_a_needle_in_its_pivot_rests_where_it_stood_turned_half_round(self):
        plain = induction.galvanometer("G", (0, 0, 0), "Needle")
        pivoted = induction.galvanometer("M", (0, 0, 0), "Needle", letter=None, pivot="Pivot")
        needle, pivot = find(plain, "Needle"), find(pivoted, "Pivot")
        self.assertEqual(pivot["transform"]["position"], needle["transform"]["position"])
        self.assertEqual(pivot["transform"]["rotation"], [0, 180, 0])
        inner = find(pivoted, "Pivot/Needle")["transform"]
        self.assertEqual((inner["position"], inner["rotation"]), ([0, 0, 0], [0, 0, 0]))
        self.assertIsNotNone(next((k for k in plain["children"] if k["name"] == "GG"), None))
        self.assertEqual([k for k in pivoted["children"] if k["name"].startswith("MG")], [])

    def test_a_tag_card_is_square_or_as_wide_as_asked(self):
        for card, size in ((0.06, [0.06, 0.06, 0.003]), ((0.42, 0.045), [0.42, 0.045, 0.003])):
            with self.subTest(card=card):
                t = induction.tag3d("Tag", "X", (0, 0, 0), card=card, role="Text")
                self.assertEqual(find(t, "TagCard")["transform"]["scale"], size)
                self.assertEqual(component(find(t, "TagText"), "TextMesh")["text"], "X")


class PlugBox(unittest.TestCase):
    def test_each_plug_comes_out_of_and_goes_back_into_its_own_hole(self):
        plugs = [("PlugOne", 1), ("PlugTwo", 2), ("PlugFive", 5)]
        box, total = electric.plug_box("Box", plugs, (0, 0, 0))
        self.assertEqual(component(find(total, "BoxTotalText"), "TextMesh")["text"], "0")
        for name, _ in plugs:
            with self.subTest(plug=name):
                x = find(box, name)["transform"]["position"][0]
                out, back = clip(box, name + "Out")[(name, "localPosition")], clip(box, name + "In")[(name, "localPosition")]
                self.assertEqual((out[0][1], out[-1][1]), ([x, 0.07, 0], [x, 0.13, 0]))
                self.assertEqual((back[0][1], back[-1][1]), ([x, 0.13, 0], [x, 0.07, 0]))
        xs = [find(box, n)["transform"]["position"][0] for n, _ in plugs]
        self.assertEqual(len(set(xs)), len(plugs))


class EverydayThings(unittest.TestCase):
    def test_each_kind_lies_where_it_is_put_and_an_unknown_one_is_refused(self):
        for kind in everyday.KINDS:
            with self.subTest(kind=kind):
                o = everyday.thing(kind, kind + "1", (0.1, 0.01, -0.2))
                self.assertEqual((o["name"], o["transform"]["position"]), (kind + "1", [0.1, 0.01, -0.2]))
        with self.assertRaisesRegex(ValueError, "Spoon"):
            everyday.thing("Spoon", "Spoon1", (0, 0, 0))


class DragProtractor(unittest.TestCase):
    def test_it_draws_both_scales_and_its_drag_reaches_its_parts(self):
        protractor, parts, drag = rays.drag_protractor(NS, "Protractor", (0, 0, 0), 0.16, 0.55)
        for path in rays.PROTRACTOR_SCALES:
            self.assertIn(path, scenes._DRAWN)
        self.assertIs(component(protractor, NS + "ProtractorDrag"), drag)
        self.assertEqual(drag["protractorScale"]["ref"], parts["image"]["id"])
        self.assertEqual([p["ref"] for p in drag["protRotVectors"]], [p["id"] for p in parts["presets"]])
        self.assertEqual(drag["rotSpeedP"], 0.55)


class HeldCurves(unittest.TestCase):
    def test_the_part_is_held_between_the_middle_beats_and_back_at_rest_at_the_last(self):
        from scenes.curves import held
        rest, at_, upright, tipped = [0.3, 0.05, 0], [0.1, 0.4, 0], [0, 90, 0], [0, 90, -100]
        move_, turn_ = held(rest, tuple(at_), (0.8, 2.2, 3), tipped, upright)
        self.assertEqual(move_["keys"], [[0, rest], [0.8, at_], [2.2, at_], [3, rest]])
        self.assertEqual(turn_["keys"], [[0, upright], [0.8, tipped], [2.2, tipped], [3, upright]])
        self.assertEqual(len(held((0, 0, 0), (1, 1, 1), (1, 2, 3))), 1)  # untipped, it only moves


if __name__ == "__main__":
    unittest.main()
