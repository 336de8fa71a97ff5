#!/usr/bin/env python3
"""Labels in the bench's space: a label on a white card has a card as wide as its longest line and
as tall as its lines, standing behind the words."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import labels  # noqa: E402
from scenes.core import component  # noqa: E402


class OnCard(unittest.TestCase):
    def test_the_card_fits_the_words_and_stands_behind_them(self):
        cases = [  # text, size, card, the card's (width, height)
            ("Salt", 0.01, (3, 8, 6), (0.2, 0.06)),
            ("Iodine\ncrystals", 0.01, (3, 8, 6), (0.32, 0.12)),
            ("Jam", 0.02, (2.7, 2, 5), (0.202, 0.1))]
        for text, size, card, (width, height) in cases:
            with self.subTest(text=text):
                o = labels.on_card("L", text, (0, 1, 0), size, card=card, depth=0.003, behind=0.01)
                self.assertEqual(component(o, "TextMesh")["text"], text)
                self.assertEqual(component(o, "TextMesh")["characterSize"], size)
                back = o["children"][0]
                self.assertEqual(back["name"], "LCard")
                w, h, d = back["transform"]["scale"]
                self.assertAlmostEqual(w, width)
                self.assertAlmostEqual(h, height)
                self.assertEqual(d, 0.003)
                self.assertGreater(back["transform"]["position"][2], 0)


if __name__ == "__main__":
    unittest.main()
