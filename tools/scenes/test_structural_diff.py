#!/usr/bin/env python3
"""The structural diff on planted scenes: ids handed out anew show nothing, a changed field, a
reference to another object, an added object and siblings in another order each show once."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import structural_diff  # noqa: E402


def obj(oid, name, kids=(), **fields):
    return dict({"id": oid, "name": name, "components": [{"type": "Text", "text": name}], "children": list(kids)},
                **fields)


def scene(first=1, order=("Title", "Ok", "Cancel"), title="Title", target="Ok", extra=()):
    """A canvas with three children and a button pointing at one of them; ids from `first`."""
    ids = {n: first + i for i, n in enumerate(("Canvas", "Title", "Ok", "Cancel", "Link"))}
    kids = {n: obj(ids[n], n) for n in ("Title", "Ok", "Cancel")}
    kids["Title"]["components"][0]["text"] = title
    link = obj(ids["Link"], "Link")
    link["components"].append({"type": "Button", "target": {"ref": ids[target]}})
    return {"objects": [obj(ids["Canvas"], "Canvas", [kids[n] for n in order] + list(extra)), link]}


class StructuralDiff(unittest.TestCase):
    def test_what_shows(self):
        cases = [
            ("ids handed out anew", scene(first=100), []),
            ("a field changed", scene(title="Welcome"), ["Canvas/Title: Text.text: \"Title\" -> \"Welcome\""]),
            ("a reference to another object", scene(target="Cancel"),
             ["Link: Button.target.ref: \"Canvas/Ok\" -> \"Canvas/Cancel\""]),
            ("an object added at the end", scene(extra=[obj(50, "Help")]), ["+ Canvas/Help"]),
            ("two siblings swapped", scene(order=("Title", "Cancel", "Ok")),
             ["Canvas: children in another order: [\"Title\", \"Ok\", \"Cancel\"] -> [\"Title\", \"Cancel\", \"Ok\"]"]),
        ]
        for what, after, expected in cases:
            with self.subTest(what):
                self.assertEqual(structural_diff.diff_scene(scene(), after), expected)

    def test_an_insertion_does_not_read_as_a_reordering(self):
        after = scene()
        after["objects"][0]["children"].insert(1, obj(50, "Help"))
        self.assertEqual(structural_diff.diff_scene(scene(), after), ["+ Canvas/Help"])

    def test_top_objects_in_another_order(self):
        after = scene()
        after["objects"].reverse()
        self.assertEqual(structural_diff.diff_scene(scene(), after),
                         ["(scene): children in another order: [\"Canvas\", \"Link\"] -> [\"Link\", \"Canvas\"]"])


if __name__ == "__main__":
    unittest.main()
