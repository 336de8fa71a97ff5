#!/usr/bin/env python3
"""Gathering the modules' media from planted trees: each module's videos and sounds are found in its
own folder, and a name two modules make, a name that would leave the resources folder, a malformed
entry or a media file that fails to run stops the build with the file named."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_demo_media  # noqa: E402


class Gathering(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        return root

    def test_each_module_contributes_its_own(self):
        root = self.tree({
            "experiments/physics/a/media.py": "from demo_media import box\nVIDEOS = {'A-film': (3, [box(0, 0, 4, 4, 'red')])}\n",
            "experiments/biology/b/media.py": "SOUNDS = {'hum': [0.0, 0.5]}\n",
            "experiments/biology/c/module.json": "{}\n"})
        videos, sounds = make_demo_media.gather(root)
        self.assertEqual(["A-film"], list(videos))
        self.assertEqual(3, videos["A-film"][0])
        self.assertEqual({"hum": [0.0, 0.5]}, sounds)

    def test_bad_tables_name_the_file(self):
        cases = [
            ("two modules, one video", {"experiments/physics/a/media.py": "VIDEOS = {'X': (2, [])}\n",
                                        "experiments/physics/b/media.py": "VIDEOS = {'X': (2, [])}\n"},
             "experiments/physics/b/media.py: the video 'X' is already made by experiments/physics/a/media.py"),
            ("a shared sound taken", {"experiments/physics/a/media.py": "SOUNDS = {'click': []}\n"},
             "already made by tools/make-bundles/demo_media.py"),
            ("a path for a name", {"experiments/physics/a/media.py": "VIDEOS = {'../../etc/x': (2, [])}\n"},
             "is not a plain file name"),
            ("a folder for a name", {"experiments/physics/a/media.py": "SOUNDS = {'sub/x': []}\n"},
             "is not a plain file name"),
            ("no length", {"experiments/physics/a/media.py": "VIDEOS = {'X': [box for box in []]}\n"},
             "is not (seconds, drawing)"),
            ("not a table", {"experiments/physics/a/media.py": "VIDEOS = ['X']\n"}, "VIDEOS is not a table"),
            ("fails to run", {"experiments/physics/a/media.py": "VIDEOS = {'X': (2, undefined())}\n"},
             "experiments/physics/a/media.py: could not be read: NameError"),
        ]
        for what, files, message in cases:
            with self.subTest(what):
                with self.assertRaises(SystemExit) as caught:
                    make_demo_media.gather(self.tree(files))
                self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
