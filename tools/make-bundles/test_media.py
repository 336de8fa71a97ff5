#!/usr/bin/env python3
"""Gathering the modules' media from planted trees: each module's videos and sounds are found in its
own folder, and a name two modules make, a name that would leave the resources folder, a malformed
entry or a media file that fails to run stops the build with the file named; the words a lab's
videos draw read at the size its scene shows them in a 1366 x 768 window; and a video's note shows,
frame by frame, while the thing it names does."""
import json
import os
import re
import subprocess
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


ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SMALL_WINDOW = (1366, 768)
LEAST_LETTERS = 14  # pixels, as the window's legibility check asks of the screen's own texts


def video_screens(objects, named=None):
    """(object name, clip, width and height on the 1920 x 1080 canvas) of each video screen below
    `objects`: a player whose clip is its own asset, its own script's (by the clip's name or its
    file) or the script's on the object above it (the panel that names the picture it plays on)."""
    for o in objects:
        components = o.get("components", [])
        script = next((c["videoName"] for c in components if "videoName" in c), None) or next(
            (c["videoFile"][:-len(".mp4")] for c in components if c.get("videoFile", "").endswith(".mp4")), None)
        player = next((c for c in components if c["type"] == "VideoPlayer"), None)
        if player:
            asset = player.get("clip", {}).get("asset", "")
            clip = script or (asset[:-len(".mp4")] if asset.endswith(".mp4") else named)
            if clip:
                r = o["rect"]
                if r.get("anchorMin", [0.5, 0.5]) != r.get("anchorMax", [0.5, 0.5]):
                    raise AssertionError("%s: a stretched screen, its width is not its own" % o["name"])
                yield o["name"], clip, r["sizeDelta"]
        yield from video_screens(o.get("children", []), script)


class WordsInTheLabsVideos(unittest.TestCase):
    # (module, its scene file): the labs whose videos are drawn for the size they show them at.
    LABS = [("experiments/biology/cell_structure", "CellStructure.json"),
            ("experiments/biology/cons_plants_animals", "ConsPlantsAnimals2.json"),
            ("experiments/biology/control_and_coordination", "ControlAndCoordination.json"),
            ("experiments/biology/gtkp_classification_activities", "GTKPClassificationActivities.json"),
            ("experiments/biology/modes_of_reproduction", "Modes_Of_Reproduction.json"),
            ("experiments/biology/nutrients_in_plants", "Nutrients_In_Plants.json"),
            ("experiments/biology/reproduction_module", "Asexual_Reproduction.json"),
            ("experiments/biology/reproduction_module", "Fertilisation.json"),
            ("experiments/biology/respiration", "Respiration.json"),
            ("experiments/physics/centripetal_force", "CentripetalForce.json"),
            ("experiments/physics/dc_motor", "DCMotor.json"),
            ("experiments/physics/earthquake", "Earthquake.json"),
            ("experiments/physics/electric_current", "ElectricCurrent.json"),
            ("experiments/physics/lenses", "Lenses.json"),
            ("experiments/physics/momentum", "Momentum.json"),
            ("experiments/physics/prism", "Prism.json"),
            ("experiments/physics/sound", "Sound.json")]

    def test_each_word_a_video_draws_reads_where_the_lab_shows_it(self):
        videos, _ = make_demo_media.gather(ROOT)
        for module, scene_file in self.LABS:
            out = tempfile.mkdtemp()
            # As the content build runs a scene source: with the scene library on the path.
            subprocess.run([sys.executable, os.path.join(ROOT, module, "scenes", "make_scene.py"), "--out", out],
                           check=True, env=dict(os.environ, PYTHONPATH=os.path.join(ROOT, "tools")))
            with open(os.path.join(out, scene_file)) as f:
                screens = list(video_screens(json.load(f)["objects"]))
            self.assertTrue(screens, module)
            for name, clip, (width, height) in screens:
                # The canvas scales with the window from 1920 x 1080; the clip fills its screen, so a
                # screen flatter than the clip squashes its words to the screen's height.
                clip_w, clip_h = make_demo_media.demo_media.SIZE
                shown = min(width / clip_w, height / clip_h) * SMALL_WINDOW[0] / 1920
                sizes = [int(m) for item in videos[clip][1] if isinstance(item, str)
                         for m in re.findall(r"fontsize=(\d+)", item)]
                with self.subTest(module=module, screen=name, clip=clip):
                    self.assertTrue(sizes)
                    self.assertGreaterEqual(min(sizes) * shown, LEAST_LETTERS,
                                            "its smallest words, %d px in the clip" % min(sizes))



class WhatTheLabsVideosShowWhen(unittest.TestCase):
    # (video, the thing, its box on the clip, the note that names it, the note's box clear of the
    # other things drawn, moments to look at): a note comes and goes with the thing it names.
    NOTES = [("InVitro", "the mother's womb", (420, 60, 160, 120), "its note", (445, 190, 155, 24),
              (18.5, 19.5, 23.5)),
             # The egg in the dish, left of where the fertilised egg and then its cells stand, over
             # the dish; its note above where it came from.
             ("InVitro", "the egg from the mother", (260, 170, 20, 28), "its note", (30, 132, 220, 20),
              (5, 13.5, 14.5, 18))]

    @staticmethod
    def drawn_in(frame, box):
        """Whether anything but the clip's plain background is drawn in the box."""
        x0, y0, w, h = box
        sky = tuple(int(make_demo_media.demo_media.SKY[2 + 2 * k:4 + 2 * k], 16) for k in range(3))
        return sum(1 for row in frame[y0:y0 + h] for p in row[x0:x0 + w]
                   if sum(abs(p[k] - sky[k]) for k in range(3)) > 120) > 20

    def test_a_note_shows_while_the_thing_it_names_does(self):
        videos, _ = make_demo_media.gather(ROOT)
        for clip, thing, thing_box, note, note_box, moments in self.NOTES:
            seconds, drawing = videos[clip]
            seen = set()
            for t in moments:
                frame = make_demo_media.demo_media.frame_at(seconds, drawing, t)
                shown = self.drawn_in(frame, thing_box)
                seen.add(shown)
                with self.subTest(clip=clip, thing=thing, at=t):
                    self.assertEqual(shown, self.drawn_in(frame, note_box),
                                     "%s %s while %s %s" % (note, "is missing" if shown else "shows", thing,
                                                            "shows" if shown else "is not yet there"))
            self.assertEqual({True, False}, seen, "the moments see %s both come and be absent" % thing)


class VideosAPhoneDownloads(unittest.TestCase):
    """A phone's labs read their videos from the device, which the app's first scenes fill from the
    server: every video a lab plays must be listed there and served where the list says."""

    @staticmethod
    def listed_on(scene):
        with open(os.path.join(ROOT, scene), encoding="utf-8") as f:
            objects = json.load(f)["objects"]
        out = []
        stack = list(objects)
        while stack:
            o = stack.pop()
            stack.extend(o.get("children", []))
            for c in o.get("components", []):
                out.extend(c.get("VideoURLs", []))
        return out

    def test_the_first_scenes_list_every_video_the_labs_play(self):
        made = {"/files/videos/%s.mp4" % name for name in make_demo_media.gather(ROOT)[0]}
        for scene in ("content/app/UI.json", "content/app/LoadAssetBundle.json"):
            with self.subTest(scene):
                listed = self.listed_on(scene)
                self.assertEqual(len(listed), len(set(listed)), "%s lists a video twice" % scene)
                self.assertEqual([], sorted(made - set(listed)),
                                 "%s's VideoURLs miss these videos the labs play" % scene)
                self.assertEqual([], sorted(set(listed) - made),
                                 "%s's VideoURLs name videos no module makes" % scene)

    def test_each_video_is_served_as_the_app_keeps_it_and_no_other(self):
        root = tempfile.mkdtemp()
        os.makedirs(os.path.join(root, "experiments", "physics", "a"))
        with open(os.path.join(root, "experiments", "physics", "a", "media.py"), "w") as f:
            f.write("from demo_media import box\nVIDEOS = {'Film': (1, [box(0, 0, 4, 4, 'red')])}\n")
        content = os.path.join(root, "content")
        served = make_demo_media.served_folder(content)
        os.makedirs(served)
        with open(os.path.join(served, "Gone.mp4"), "wb") as f:
            f.write(b"a video no module makes any more")
        make_demo_media.build_media(content, root)
        with open(os.path.join(content, "resources", "Film.mp4"), "rb") as kept, \
                open(os.path.join(served, "Film.mp4"), "rb") as sent:
            self.assertEqual(kept.read(), sent.read())
        self.assertEqual(["Film.mp4"], sorted(os.listdir(served)))


class TheReflexArcHoldsToTheHand(unittest.TestCase):
    # The reflex videos' hand reaches for the stimulus and is pulled back; the names of the cord and
    # of the motor neuron (x, y, w, h on the clip) stay clear of it, and the motor neuron's end stays
    # on the arm wherever the arm is.
    NAMES = {"Spinal cord": (12, 156, 100, 20), "relay neuron": (14, 180, 106, 20), "Motor neuron": (150, 110, 112, 20)}
    MOMENTS = [("Reflex_Burner_Full", (0.2, 6, 13.5)), ("Reflex_Ice_Full", (0.2, 6, 13.5)),
               ("Reflex_Burner_3", (0.5, 3.5)), ("Reflex_Ice_1", (0.2, 3.5))]
    SKIN, MOTOR = (0xe0, 0xac, 0x85), (0xc9, 0x7a, 0x7a)

    @staticmethod
    def near(p, colour):
        return sum(abs(p[k] - colour[k]) for k in range(3)) < 40

    def test_the_names_stay_clear_of_the_hand_and_the_motor_neuron_ends_on_it(self):
        videos, _ = make_demo_media.gather(ROOT)
        for clip, moments in self.MOMENTS:
            seconds, drawing = videos[clip]
            for t in moments:
                frame = make_demo_media.demo_media.frame_at(seconds, drawing, t)
                with self.subTest(clip=clip, at=t):
                    for name, (x0, y0, w, h) in self.NAMES.items():
                        covered = sum(1 for row in frame[y0:y0 + h] for p in row[x0:x0 + w] if self.near(p, self.SKIN))
                        self.assertEqual(0, covered, "the hand covers the name %r" % name)
                    ends = [(x, y) for y in range(len(frame) - 3) for x, p in enumerate(frame[y])
                            if self.near(p, self.MOTOR) and any(self.near(frame[y + k][x], self.SKIN) for k in (1, 2, 3))]
                    self.assertTrue(ends, "the motor neuron ends in the air, off the arm")


if __name__ == "__main__":
    unittest.main()
