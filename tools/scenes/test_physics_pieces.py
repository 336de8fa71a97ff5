#!/usr/bin/env python3
"""The bench pieces whose shape comes from a little arithmetic, on pieces made here: the driving
tracks' centre lines (as long as asked, the hill flat at its ends and 9 m at its top) and a track's
finish arch where a car's nose has run the track's length; a lightning stroke's path (from its
start to its end, its corners within their swing); a water slide's points (A highest, each lower
than the last, the water at height 0); the circuit benches of the magnetic field (each kind its
controller and its compass stations round the conductor); and an inverted picture (a shape flipped
twice is itself, a box keeps its height)."""
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import currentfield, rides, roads, sketches, storm  # noqa: E402
from scenes.core import component, find  # noqa: E402
from scenes.namespace import Namespace  # noqa: E402


def run_length(pts):
    return sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))


class TrackLines(unittest.TestCase):
    def test_each_line_runs_as_long_as_asked_and_forward(self):
        for name, pts, length in [("straight", roads.straight_line(312.0, 8.0), 312.0),
                                  ("curvy", roads.curvy_line(length=324.0), 324.0),
                                  ("hill", roads.hill_line(length=312.0), 312.0)]:
            with self.subTest(name):
                self.assertGreaterEqual(run_length(pts), length - 1e-9)
                self.assertLess(run_length(pts), length + 10)  # one step past it at most
                self.assertTrue(all(b[2] > a[2] for a, b in zip(pts, pts[1:])), "the road goes back on itself")

    def test_the_curvy_line_lies_where_curvy_x_says(self):
        for x, _, z in roads.curvy_line():
            self.assertAlmostEqual(x, roads.curvy_x(z))

    def test_the_hill_is_flat_at_its_ends_and_9_m_at_its_top(self):
        for z, height in [(0, 0.0), (49, 0.0), (110, 9.0), (170, 9.0), (230, 0.0), (300, 0.0)]:
            with self.subTest(z=z):
                self.assertAlmostEqual(roads.hill_height(z), height)
        self.assertTrue(0 < roads.hill_height(80) < 9)

    def test_the_finish_stands_where_the_cars_nose_has_run_the_tracks_length(self):
        pts = roads.straight_line()
        track = roads.track("T", pts, 3046, 2.1, trigger="Stop")
        finish = find(track, "TFinish")
        self.assertAlmostEqual(finish["transform"]["position"][2], 304.6 + 2.1)
        self.assertIsNotNone(component(find(finish, "Stop"), "BoxCollider"))
        self.assertEqual([k["name"] for k in track["children"][:3]], ["TRoad", "TStart", "TFinish"])
        hill = roads.track("H", roads.hill_line(), 3000, 2.1, y_at=roads.hill_height)
        at = find(hill, "HFinish")["transform"]["position"]
        self.assertAlmostEqual(at[1], roads.hill_height(at[2]))


class StrokePath(unittest.TestCase):
    def test_a_zigzag_runs_from_its_start_to_its_end_in_its_legs(self):
        a, b = (0.8, 53.4, 29.5), (0, 36.8, 30)
        for legs, swing in [(7, 1.2), (9, 1.4), (2, 0.5)]:
            with self.subTest(legs=legs):
                pts = storm.zigzag(a, b, legs, swing, 4)
                self.assertEqual(len(pts), legs + 1)
                self.assertEqual((pts[0], pts[-1]), (a, b))
                for k, p in enumerate(pts[1:-1], 1):
                    straight_x = a[0] + (b[0] - a[0]) * k / legs
                    self.assertLessEqual(abs(p[0] - straight_x), swing + 1e-9)

    def test_a_storm_cloud_holds_the_labs_charges(self):
        s = storm.Storm("Lab.")
        cloud = s.cloud("C", (0, 50, 30))
        c = component(cloud, "Lab.Cloud")
        self.assertEqual(c["chargeProfile"]["ref"], s.profile["id"])
        self.assertEqual(len(find(cloud, "ChargesOnCloudEdges")["children"]), 12)
        self.assertNotIn("chargesOnCloudEdges", component(s.cloud("D", (0, 0, 0), edges=False), "Lab.Cloud"))


    def test_a_bolt_draws_a_white_stroke_in_a_glow_that_shows(self):
        # A line is drawn in its colour times its material's tint: a tint of the glow's own colour
        # squared its alpha, and the glow did not show against the sky.
        b = storm.bolt("B", storm.zigzag((0, 10, 0), (0, 0, 0), 4, 1, 1), branches=[(1, [(2, 6, 0)])])
        for line in b["children"]:
            with self.subTest(line=line["name"]):
                r = component(line, "LineRenderer")
                tint = r["material"]["colors"]["_Color"]
                drawn = [c * t for c, t in zip(r["startColor"], tint)]
                if "Glow" in line["name"]:
                    self.assertGreaterEqual(drawn[3], 0.5)
                else:
                    self.assertEqual(drawn, [1, 1, 1, 1])
        names = [k["name"] for k in b["children"]]
        self.assertLess(names.index("BGlow"), names.index("BCore"), "the glow under the stroke")


class SlidePoints(unittest.TestCase):
    def test_a_slide_runs_down_from_its_top_to_the_water(self):
        for i in range(3):
            with self.subTest(slide=i):
                pts, zero = rides.slide_profile(i)
                self.assertEqual(len(pts), 5)  # A to E
                heights = [y for _, y in pts]
                self.assertEqual(heights, sorted(heights, reverse=True))
                self.assertAlmostEqual(heights[0], rides.TUBE_TOPS[i] - rides.TUBE_HALF)
                self.assertAlmostEqual(heights[-1], zero)  # E at the water


class CircuitBenches(unittest.TestCase):
    def test_each_kind_has_its_controller_and_its_compass_stations(self):
        ns = Namespace("Lab.")
        for kind, controller, stations in [("straight", "StraightConductorController", 9),
                                           ("coil", "CircularLoopController", 9),
                                           ("solenoid", "SolenoidController", 9),
                                           ("toroid", "ToroidController", 15),
                                           ("rod", "CurrentCarryingController", 0)]:
            with self.subTest(kind):
                bench = currentfield.circuit_bench(ns, kind)
                self.assertIsNotNone(component(bench, "Lab." + controller))
                holder = next((k for k in bench["children"] if k["name"] == "CompassStations"), None)
                self.assertEqual(len(holder["children"]) if holder else 0, stations)
                # The cells' holder and its four cells, each giving its voltage to the bench.
                cells = [k for k in bench["children"] if component(k, "Lab.SetBatteryVolt")]
                self.assertEqual(len(cells), 5)

    def test_the_field_stations_stand_round_the_wire_on_the_board(self):
        stations = find(currentfield.circuit_bench(Namespace("Lab."), "straight"), "CompassStations")["children"]
        for s in stations[1:]:
            x, y, z = s["transform"]["position"]
            self.assertAlmostEqual(math.hypot(x, z), currentfield.STATION_R)
            self.assertAlmostEqual(y, currentfield.BOARD_Y + 0.01)


def rounded(value):
    """A shape with its numbers rounded, so that two drawn by other sums compare equal."""
    if isinstance(value, (list, tuple)):
        return tuple(rounded(v) for v in value)
    return round(value, 9) if isinstance(value, float) else value


class FlippedPicture(unittest.TestCase):
    def test_a_shape_flipped_twice_is_itself_and_a_box_keeps_its_height(self):
        shapes = sketches.face(0.5, 0.42, 1.0) + sketches.car_behind(0.5, 0.66, 0.8)
        self.assertEqual(rounded(sketches.flip(sketches.flip(shapes, 0.5), 0.5)), rounded(shapes))
        self.assertNotEqual(rounded(sketches.flip(shapes, 0.5)), rounded(shapes))
        flipped = sketches.flip([("rect", 0.2, 0.1, 0.4, 0.3, 0.0, (1, 1, 1))], 0.5)[0]
        self.assertEqual(rounded(flipped[1:5]), (0.2, 0.7, 0.4, 0.9))  # its top still above its bottom


if __name__ == "__main__":
    unittest.main()
