#!/usr/bin/env python3
"""The props a bench shapes for itself: a clicked part's mesh fits the unit box its collider takes and
stands where the mesh stood; an ellipsoid has the half-axes asked for about its centre; an emitter
waits for the bench to play it. And the classroom skeleton: each bone a clip names by its path is
the bone of that name, so a clip turns what it means to."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import geometry, props, skeleton  # noqa: E402
from scenes.core import component, find  # noqa: E402


class UnitPart(unittest.TestCase):
    def test_the_mesh_fills_the_unit_box_and_stands_where_it_was_made(self):
        for size, foot in (((0.2, 0.04, 0.08), (0, 0.8, 0)), ((0.03, 0.12, 0.05), (-0.3, 0.8, 0.2)),
                           ((0.1, 0.004, 0.1), (0.1, 0.9, -0.1))):  # a thin card still gets a collider's depth
            with self.subTest(size=size):
                mesh = geometry.rounded_box(size, 0.001, steps=1).moved((0.01, size[1] / 2, 0))
                lo, hi = mesh.bounds()
                part = props.unit_part("Part", mesh, "part", foot, [1, 1, 1, 1], tag="Pot")
                t = part["transform"]
                for i in range(3):
                    want = max(hi[i] - lo[i], 0.01)
                    self.assertAlmostEqual(t["scale"][i], want, places=4)
                    self.assertAlmostEqual(t["position"][i], foot[i] + (hi[i] + lo[i]) / 2, places=4)
                self.assertEqual(part["tag"], "Pot")
                self.assertEqual(component(part, "BoxCollider"), {"type": "BoxCollider", "size": [1, 1, 1],
                                                                  "enabled": False})
                self.assertFalse(component(part, "MeshOutline")["enabled"])

    def test_without_a_tag_or_a_collider_it_carries_neither(self):
        mesh = geometry.rounded_box((0.1, 0.1, 0.1), 0.01, steps=1)
        part = props.unit_part("Part", mesh, "part", (0, 0, 0), [1, 1, 1, 1], collider=False)
        self.assertNotIn("tag", part)
        self.assertIsNone(component(part, "BoxCollider"))


class Shapes(unittest.TestCase):
    def test_an_ellipsoid_has_its_half_axes_about_its_centre(self):
        for radii, at in (((0.1, 0.02, 0.05), None), ((0.03, 0.03, 0.03), (0.2, -0.1, 0.05))):
            with self.subTest(radii=radii, at=at):
                lo, hi = props.ellipsoid(radii, 16, at).bounds()
                centre = at or (0, 0, 0)
                for i in range(3):
                    self.assertAlmostEqual(hi[i] - centre[i], radii[i], places=3)
                    self.assertAlmostEqual(centre[i] - lo[i], radii[i], places=3)

    def test_an_emitter_waits_for_the_bench(self):
        for loop in (True, False):
            mist = props.particles("Mist", (0, 1, 0), (1, 1, 1, 0.5), 0.01, loop=loop, active=False)
            main = component(mist, "ParticleSystem")["main"]
            self.assertFalse(main["playOnAwake"])
            self.assertEqual(main["loop"], loop)
            self.assertFalse(mist["active"])


class Skeleton(unittest.TestCase):
    def test_each_path_a_clip_names_reaches_its_bone(self):
        root, bones = skeleton.skeleton("Skeleton")
        self.assertEqual(set(skeleton.PATHS), set(bones))
        for key, path in skeleton.PATHS.items():
            with self.subTest(bone=key):
                self.assertIs(find(root, path), bones[key])


if __name__ == "__main__":
    unittest.main()
