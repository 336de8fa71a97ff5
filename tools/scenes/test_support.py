#!/usr/bin/env python3
"""The resting check on planted scenes: a part on the table, on another part, hanging from a stand or
turned onto its side rests; one in the air, or a group of parts that touch each other but nothing
else, floats; an exception covers only what it names, and a pending one that no longer floats is
reported."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import apparatus, support  # noqa: E402


def mesh(name, primitive, pos, scale, rot=(0, 0, 0), kids=(), active=True, shown=True):
    return {"name": name, "active": active, "transform": {"position": list(pos), "rotation": list(rot), "scale": list(scale)},
            "components": [{"type": "MeshFilter", "sharedMesh": {"asset": primitive}},
                           {"type": "MeshRenderer", "enabled": shown}], "children": list(kids)}


def table():
    return mesh("Table", "cube", (0, -0.03, 0), (2, 0.06, 1))


class Resting(unittest.TestCase):
    def floats(self, *parts):
        return support.floating([table()] + list(parts))

    def test_what_rests_and_what_floats(self):
        cases = [
            ("on the table", [mesh("Beaker", "cylinder", (0, 0.1, 0), (0.1, 0.1, 0.1))], []),
            ("a primitive made mesh on the table", [mesh("Flask", "meshes/cylinder.flask-1a2b.glb", (0.3, 0.1, 0),
                                                         (0.1, 0.1, 0.1))], []),
            ("on a part on the table", [mesh("Tripod", "cube", (0, 0.1, 0), (0.2, 0.2, 0.2)),
                                        mesh("Dish", "cylinder", (0, 0.21, 0), (0.2, 0.01, 0.2))], []),
            ("in the air", [mesh("Splinter", "cylinder", (0.5, 0.4, 0), (0.01, 0.1, 0.01))], [["Splinter"]]),
            ("just off the table", [mesh("Cell", "cube", (0, 0.06, 0), (0.05, 0.05, 0.05))], [["Cell"]]),
            ("two touching in the air", [mesh("Straw", "cylinder", (0, 0.5, 0), (0.01, 0.1, 0.01)),
                                         mesh("Tip", "sphere", (0, 0.6, 0), (0.02, 0.02, 0.02))], [["Straw", "Tip"]]),
            ("hanging from a stand", [mesh("Rod", "cylinder", (0, 0.3, 0), (0.02, 0.3, 0.02)),
                                      mesh("Arm", "cube", (0.1, 0.58, 0), (0.2, 0.02, 0.02)),
                                      mesh("Bob", "sphere", (0.19, 0.45, 0), (0.04, 0.04, 0.04),
                                           kids=[]),
                                      mesh("String", "cylinder", (0.19, 0.52, 0), (0.005, 0.05, 0.005))], []),
            ("a rod lying on its side", [mesh("GlassRod", "cylinder", (0, 0.01, 0), (0.02, 0.15, 0.02), rot=(0, 0, 90))], []),
            ("hidden parts are not looked at", [mesh("Flame", "capsule", (0, 0.8, 0), (0.1, 0.1, 0.1), active=False),
                                                mesh("Steam", "sphere", (0, 0.9, 0), (0.1, 0.1, 0.1), shown=False)], []),
        ]
        for what, parts, expected in cases:
            with self.subTest(what):
                self.assertEqual(self.floats(*parts), expected)

    def test_a_child_is_placed_by_its_parents(self):
        # A stand's parts are placed inside the stand, which is turned and raised.
        stand = mesh("Stand", "cube", (0, 0.05, 0), (1, 1, 1), kids=[
            mesh("Clamp", "cube", (0, 0.5, 0), (0.1, 0.1, 0.1))])
        stand["components"] = []
        self.assertEqual(self.floats(stand), [["Stand/Clamp"]])
        stand["transform"]["position"] = [0, -0.45, 0]
        self.assertEqual(self.floats(stand), [])

    def test_exceptions_cover_what_they_name_and_pending_ones_shrink(self):
        scene = [table(), mesh("Label", "cube", (0, 0.5, 0), (0.1, 0.05, 0.01)),
                 mesh("Battery", "cube", (0.5, 0.3, 0), (0.1, 0.05, 0.05))]
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write("# a comment\nLab.json Label # the label over the bench\n"
                    "pending Lab.json Battery # the battery in the air\n"
                    "pending Lab.json Gone* # mended long ago\n"
                    "Lab.json NoReason\n")
        exceptions, bad = support.read_exceptions(f.name)
        os.unlink(f.name)
        self.assertEqual(len(bad), 1)
        self.assertEqual(support.problems("Lab.json", scene, exceptions),
                         ["Gone* rests on something now: take its pending line off floating_exceptions.txt"])
        self.assertEqual(len(support.problems("Other.json", scene, exceptions)), 2)
        # A line for every scene: a bench the scene library builds into many labs.
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write("* Label # the bench's label\npending * Gone # in no scene of this run\n")
        everywhere, _ = support.read_exceptions(f.name)
        os.unlink(f.name)
        self.assertEqual(support.problems("Any.json", scene, everywhere),
                         ["Battery rests on, hangs from or is held by nothing"])

    def test_a_library_stand_rests_with_its_clamp_empty(self):
        # Benches hidden as a lab starts escape the scene check, so the builder's own stand is
        # checked here, with nothing in its clamp to hold the jaws up.
        for what, args in [("as built", {}), ("tall, reaching far", {"height": 1.1, "clamp_at": 0.95, "reach": 0.3}),
                           ("a narrow grip", {"reach": 0.2, "grip": 0.009})]:
            with self.subTest(what):
                self.assertEqual(self.floats(apparatus.stand_and_clamp("Stand", (0, 0, 0), **args)), [])


if __name__ == "__main__":
    unittest.main()
