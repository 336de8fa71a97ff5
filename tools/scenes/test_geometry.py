#!/usr/bin/env python3
"""The geometry library's meshes: closed and facing out, glass as thick as asked, the same bytes on
every run, and mesh files that read back as written; scenes name them so that the content build can
find and pack them."""
import math
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import geometry as g  # noqa: E402
from scenes import glb, meshes as M  # noqa: E402
from scenes import apparatus  # noqa: E402


def shapes():
    """One of each kind the library makes."""
    return {
        "beaker": M.beaker(0.12, 0.3),
        "beaker liquid": M.beaker_liquid(0.12, 0.3, 0.15),
        "test tube": M.test_tube(0.03, 0.3),
        "round flask": M.round_flask(0.1, 0.025, 0.12),
        "conical flask": M.conical_flask(0.08, 0.18, 0.02),
        "volumetric flask": M.volumetric_flask(0.06, 0.01, 0.15),
        "measuring cylinder": M.measuring_cylinder(0.025, 0.25),
        "funnel": M.funnel(0.06, 0.12, 0.008, 0.05),
        "burette": M.burette(0.008, 0.5),
        "pipette": M.pipette(0.004, 0.4, 0.012),
        "bulb": M.bulb(0.02, 0.008, 0.015),
        "converging lens": M.lens(0.05, 0.004, 0.12),
        "diverging lens": M.lens(0.05, 0.012, -0.12),
        "mirror": M.mirror(0.05, 0.004, 0.3),
        "wire": g.sweep([(0, 0, 0), (0.1, 0.05, 0), (0.2, 0, 0.05), (0.2, 0.2, 0.1)], 0.004),
        "rounded box": g.rounded_box((0.1, 0.05, 0.08), 0.01),
        "sharp box": g.rounded_box((0.1, 0.05, 0.08), 0),
        "half shell": g.half_shell(1.2, 2.2),
        "flame": g.flame(),
        "burner flame": g.flame(burner=True),
        "bumpy slab": g.bumpy_slab((2.0, 0.1, 1.0), 0.4, 0.05, 1.0),
        "glass prism": g.extruded([(0, 0), (0.1, 0), (0.05, 0.0866)], 0.06),
        "protractor plate, drawn the other way round": g.extruded([(0.1, 0), (0, 0.1), (-0.1, 0), (-0.1, -0.01), (0.1, -0.01)], 0.002),
        "kidney": M.kidney(0.41, 0.72, 0.3),
        "heart": M.heart(),
        "cell": M.cell(),
        "open hand": M.hand(),
        "car tyre": g.revolve([(0, -0.03), (0.2, -0.03), (0.3, -0.02), (0.3, 0.02), (0.2, 0.03), (0, 0.03)]).outward(),
    }


class Shapes(unittest.TestCase):
    def test_every_shape_is_closed_and_faces_out(self):
        for name, m in shapes().items():
            with self.subTest(name):
                self.assertTrue(g.edges_closed(m), "has holes or a triangle wound the wrong way")
                self.assertGreater(m.volume(), 0, "faces in")
                self.assertEqual(len(m.normals), len(m.positions))
                for n in m.normals:
                    self.assertAlmostEqual(math.sqrt(sum(c * c for c in n)), 1, places=5)

    def test_glass_has_its_wall_thickness(self):
        # A beaker's glass is its side and foot, each the wall thick: their volume is the wall's area
        # times its thickness; a solid beaker (or a skin of no thickness) would be far off.
        r, h = 0.1, 0.2
        for wall in (0.002, 0.004):
            m = g.vessel([(0, 0), (r, 0), (r, h)], wall, lip=False, segments=96)
            expect = (2 * math.pi * r * h + math.pi * r * r) * wall
            self.assertAlmostEqual(m.volume() / expect, 1, delta=0.05)
        # The liquid fills the hollow, not the glass: the inner radius at its surface.
        liquid = M.beaker_liquid(r, h, 0.1)
        lo, hi = liquid.bounds()
        self.assertAlmostEqual(hi[0], r - M.WALL, delta=0.001)
        self.assertAlmostEqual(hi[1], 0.1, places=6)
        self.assertAlmostEqual(lo[1], M.WALL, places=6)

    def test_a_tube_ends_round(self):
        # A straight tube of radius r and length L: a cylinder and a ball's worth of ends.
        r, length = 0.1, 1.0
        m = g.sweep([(0, 0, 0), (0, length, 0)], r, sides=32, smooth=False)
        lo, hi = m.bounds()
        self.assertAlmostEqual(lo[1], -r, places=6)
        self.assertAlmostEqual(hi[1], length + r, places=6)
        expect = math.pi * r * r * length + 4 / 3 * math.pi * r ** 3
        self.assertAlmostEqual(m.volume() / expect, 1, delta=0.05)

    def test_lenses_bulge_or_hollow_with_their_curvature(self):
        for curvature, thicker_in_middle in ((0.12, True), (-0.12, False)):
            m = M.lens(0.05, 0.006, curvature)
            centre = max(p[1] for p in m.positions if math.hypot(p[0], p[2]) < 1e-9)
            edge = max(p[1] for p in m.positions if abs(math.hypot(p[0], p[2]) - 0.05) < 1e-6)
            self.assertEqual(centre > edge, thicker_in_middle)
            # The cap's height is the sphere's sag over the lens's radius.
            sag = 0.12 - math.sqrt(0.12 ** 2 - 0.05 ** 2)
            self.assertAlmostEqual(abs(centre - edge), sag, places=6)

    def test_a_stand_in_keeps_its_primitives_frame(self):
        m = M.beaker(0.12, 0.3).in_frame((0, 0.15, 0), (0.24, 0.15, 0.24))
        lo, hi = m.bounds()
        self.assertAlmostEqual(lo[1], -1, places=6)  # a cylinder runs from -1 to 1
        self.assertAlmostEqual(hi[1], 1.04, delta=0.02)  # the lip stands a little above the side
        self.assertAlmostEqual(hi[2], 0.5, delta=0.02)


class Files(unittest.TestCase):
    def test_same_numbers_give_the_same_bytes(self):
        a, b = shapes(), shapes()
        for name in a:
            self.assertEqual(glb.encode(a[name]), glb.encode(b[name]), name)
        self.assertEqual(M.asset(a["beaker"], "beaker", "cylinder"), M.asset(b["beaker"], "beaker", "cylinder"))

    def test_a_file_reads_back_as_written(self):
        m = shapes()["wire"]
        pos, tris = glb.decode(glb.encode(m))
        self.assertEqual(tris, [tuple(t) for t in m.triangles])
        for p, q in zip(pos, m.positions):
            for x, y in zip(p, q):
                self.assertAlmostEqual(x, y, places=5)

    def test_a_mesh_names_the_primitive_it_stands_in_for(self):
        m = shapes()["beaker"]
        self.assertEqual(M.like(M.asset(m, "beaker", "cylinder")), "cylinder")
        self.assertIsNone(M.like(M.asset(m, "beaker")))
        self.assertIsNone(M.like("cylinder"))
        with self.assertRaises(ValueError):
            M.asset(m, "beaker", "teapot")

    def test_a_scene_writes_the_meshes_it_names_beside_it(self):
        bench = apparatus.beaker("Beaker", (0, 0, 0))
        scene = {"objects": [bench]}
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "Bench.json")
            sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
            import scenes
            scenes.write_json(path, scene)
            names = M.named_in(scene)
            self.assertEqual(len(names), 2)  # the glass and the liquid
            for n in names:
                with open(os.path.join(folder, *n.split("/")), "rb") as f:
                    self.assertEqual(f.read()[:4], b"glTF")
            scene["objects"].append({"components": [{"type": "MeshFilter",
                                                     "sharedMesh": {"asset": "meshes/never-made.glb"}}]})
            with self.assertRaises(KeyError):
                scenes.write_json(path, scene)

    def test_seeds_for_the_readers_fuzzing(self):
        with tempfile.TemporaryDirectory() as folder:
            here = os.path.dirname(os.path.abspath(__file__))
            subprocess.run([sys.executable, os.path.join(here, "meshes.py"), "--seeds", folder], check=True)
            self.assertGreaterEqual(len(os.listdir(folder)), 4)


if __name__ == "__main__":
    unittest.main()
