#!/usr/bin/env python3
"""The kit parts drawn by a mesh at its real size: each stands in for a cube of its mesh's size, its
capsule along the mesh's longest side about the mesh's middle (a mesh off its origin moves the
capsule with it), and what it carries hangs under a holder that undoes the part's scale."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import geometry, realsize  # noqa: E402
from scenes.core import component, find  # noqa: E402
from scenes.apparatus import prop  # noqa: E402

NS = "Lab."


def scale_of(o):
    return o["transform"]["scale"]


class RealSizePart(unittest.TestCase):
    def test_capsule_lies_along_the_longest_side_about_the_mesh_middle(self):
        for size, lift, longest in (((0.2, 0.04, 0.08), 0.0, 0), ((0.03, 0.12, 0.05), 0.06, 1),
                                    ((0.02, 0.03, 0.3), 0.015, 2)):
            with self.subTest(size=size):
                mesh = geometry.rounded_box(size, 0.005, steps=1).moved((0, lift, 0))
                p = realsize.part(NS, "Lens", ["Pick"], mesh, "lens", (0, 0, 0), [1, 1, 1, 1])
                capsule = component(p, "CapsuleCollider")
                self.assertEqual(capsule["direction"], longest)
                for got, want in zip(scale_of(p), size):
                    self.assertAlmostEqual(got, want, places=4)
                # The capsule's centre is in the part's own units: the mesh's middle over its size.
                self.assertAlmostEqual(capsule["center"][1], round(lift / size[1], 4), places=3)
                self.assertEqual(p["children"], [])

    def test_what_it_carries_hangs_unscaled_under_its_holder(self):
        mesh = geometry.rounded_box((0.1, 0.02, 0.05), 0.004, steps=1)
        label = prop("Tag", "cube", (0, 0.02, 0), (0.01, 0.01, 0.01), [0, 0, 0, 1])
        p = realsize.part(NS, "Bulb", ["Pick"], mesh, "bulb", (0, 0, 0), [1, 1, 1, 1], kids=[label])
        holder = find(p, "BulbParts")
        self.assertIs(find(holder, "Tag"), label)
        for part_scale, undone in zip(scale_of(p), scale_of(holder)):
            self.assertAlmostEqual(part_scale * undone, 1, places=2)
        empty = realsize.part(NS, "Cell", ["Pick"], mesh, "cell", (0, 0, 0), [1, 1, 1, 1], holder=True)
        self.assertEqual(find(empty, "CellParts")["children"], [])


if __name__ == "__main__":
    unittest.main()
