#!/usr/bin/env python3
"""The catalogue's lab icons: every module with a bundle has a motif chosen for it (none falls back to
its subject's atom, leaf or flask, so a new module gets its own), every row of the choice names a real
module and motif, and every motif draws inside its tile and shows on it."""
import glob
import json
import os
import sys
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import vector_pictures as vp  # noqa: E402


def modules(root=ROOT):
    out = []
    for path in sorted(glob.glob(os.path.join(root, "experiments", "*", "*", "module.json"))):
        with open(path, encoding="utf-8") as f:
            m = json.load(f)
        if m.get("bundle"):
            out.append((os.path.relpath(os.path.dirname(path), root), m))
    return out


def pixels(data):
    """The RGBA rows of a PNG `vector_pictures.png` wrote (one IDAT, no row filters)."""
    width, height = int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
    start = data.index(b"IDAT") + 4
    length = int.from_bytes(data[start - 8:start - 4], "big")
    raw = zlib.decompress(data[start:start + length])
    stride = 1 + 4 * width
    return [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


class EachLabHasItsMotif(unittest.TestCase):
    def test_no_module_falls_back_to_its_subjects_motif(self):
        fallen = ["%s (bundle %s)" % (folder, m["bundle"]) for folder, m in modules() if vp.chosen_motif(m["bundle"]) is None]
        self.assertEqual([], fallen, "give each a row in BUNDLE_MOTIF (tools/make-bundles/vector_pictures.py)")

    def test_each_chosen_motif_is_drawn(self):
        unknown = ["%s -> %s" % (m["bundle"], vp.chosen_motif(m["bundle"])) for _, m in modules()
                   if vp.chosen_motif(m["bundle"]) not in vp.MOTIFS]
        self.assertEqual([], unknown)

    def test_each_row_names_a_module(self):
        bundles = {m["bundle"] for _, m in modules()}
        self.assertEqual([], sorted(set(vp.BUNDLE_MOTIF) - bundles), "rows for bundles no module has")

    def test_a_new_module_without_a_row_is_caught(self):
        # The fallback the first test looks for: a bundle no row or word names.
        self.assertIsNone(vp.chosen_motif("brand_new_lab"))
        self.assertEqual("atom", vp.motif_of("brand_new_lab", "Physics"))


class EachMotifFitsItsTile(unittest.TestCase):
    def test_every_shape_lies_inside_the_unit_square(self):
        # The icon insets the square by its margin inside the rounded tile and the picture by its own,
        # so a shape past the square's edge would be cut off by the tile's corner or the picture's edge.
        outside = []
        for name, motif in sorted(vp.MOTIFS.items()):
            for shape in motif():
                x0, y0, x1, y1 = vp._extent(shape)
                if min(x0, y0) < -1e-9 or max(x1, y1) > 1 + 1e-9:
                    outside.append("%s: %s reaches (%.2f, %.2f)-(%.2f, %.2f)" % (name, shape[0], x0, y0, x1, y1))
        self.assertEqual([], outside)

    def test_every_icon_keeps_its_corners_clear_and_shows_its_motif(self):
        colour = (0.3, 0.5, 0.8)
        blank = pixels(vp.draw(32, 32, vp.icon_shapes(colour, "atom")[:1], samples=1))
        for name in sorted(vp.MOTIFS):
            with self.subTest(motif=name):
                rows = pixels(vp.draw(32, 32, vp.icon_shapes(colour, name), samples=1))
                corners = [rows[y][4 * x + 3] for y in (0, 31) for x in (0, 31)]
                self.assertEqual([0, 0, 0, 0], corners, "the tile's corners stay see-through")
                changed = sum(1 for r, b in zip(rows, blank) for x in range(32) if r[4 * x:4 * x + 4] != b[4 * x:4 * x + 4])
                self.assertGreater(changed, 32, "the motif shows on its tile")


if __name__ == "__main__":
    unittest.main()
