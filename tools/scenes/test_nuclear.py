#!/usr/bin/env python3
"""Nuclear equations on the board: each sign, count and nucleus of an equation stands clear of the
next along its line, whatever the symbols' lengths (a two-letter symbol ran into the "+" after it)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import nuclear  # noqa: E402
from scenes.core import component  # noqa: E402

LETTER = 3  # a letter's width in letter sizes, as the labels' cards reckon it


def extent(o):
    mesh = component(o, "TextMesh")
    x, width = o["transform"]["position"][0], len(mesh["text"]) * LETTER * mesh["characterSize"]
    left = {"MiddleLeft": x, "MiddleRight": x - width}.get(mesh["anchor"], x - width / 2)
    return left, left + width


def blocks(equation):
    """The equation's pieces along its line: a nucleus (its numbers and its symbol) is one piece."""
    pieces = {}
    for o in equation["children"]:
        key = o["name"]
        for role in ("Mass", "Number", "Symbol"):
            if key.endswith(role):
                key = key[:-len(role)]
        left, right = extent(o)
        was = pieces.get(key, (left, right))
        pieces[key] = (min(was[0], left), max(was[1], right))
    return sorted(pieces.items(), key=lambda kv: kv[1][0])


class Equations(unittest.TestCase):
    def test_each_piece_ends_before_the_next_begins(self):
        he, e = ("4", "2", "He", "Alpha"), ("0", "-1", "e", "Beta")
        cases = [  # name, parent, what is given off
            ("Alpha", ("238", "92", "U"), [he]),
            ("Beta", ("14", "6", "C"), [e]),
            ("BetaGamma", ("60", "27", "Co"), [e, "\u03b3"]),
            ("Chain", ("238", "92", "U"), [he + ("8",), e + ("6",)]),
            ("TwoLetters", ("226", "88", "Ra"), [he, ("4", "2", "He", "Alpha2")])]
        for name, parent, rest in cases:
            with self.subTest(name=name):
                pieces = blocks(nuclear.equation(name, parent, {}, rest))
                for (a, (_, end)), (b, (start, _)) in zip(pieces, pieces[1:]):
                    self.assertLess(end, start, "%s runs into %s" % (a, b))


if __name__ == "__main__":
    unittest.main()
