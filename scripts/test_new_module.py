#!/usr/bin/env python3
"""The scaffold's output, built and walked. The build writes a module of each frame with
tools/new-module into a scratch tree (build/scaffold), makes their scenes and bundles with the
content build's own steps into the scratch tree's content/ and compiles the modules into an app of
their own; this runs each module's scenario in that app on its built scene, headless and, where Xvfb
is installed, in a window at 1920 x 1080 and 1366 x 768 for its `legible` lines, holds the scratch
tree to the module dialect and the built scenes to the scene checks, and reads each bundle as the
demo content's catalogue does.

    python3 scripts/test_new_module.py APP SCRATCH_ROOT
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "make-bundles"))
import make_demo_content  # noqa: E402

APP = SCRATCH = None
MODULES = [("physics/scaffold_plain", "ScaffoldPlain"), ("physics/scaffold_motor", "ScaffoldMotor"),
           ("physics/scaffold_tabbed", "ScaffoldTabbed")]


def run_app(scene, scenario, extra=(), env=None):
    with tempfile.TemporaryDirectory() as data:
        r = subprocess.run([APP, scene, "--scenario", scenario, "--fast", "--data-dir", data, *extra],
                           capture_output=True, text=True, timeout=600, env=env)
    return r.returncode, r.stdout + r.stderr


class Xvfb:
    """A virtual display on a free number, for the window runs."""

    def __init__(self):
        self.proc = None
        self.display = None

    def start(self):
        program = shutil.which("Xvfb")
        if not program:
            return False
        for n in range(120 + os.getpid() % 50, 400, 7):
            if os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
                continue
            proc = subprocess.Popen([program, ":%d" % n, "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                                     "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if proc.poll() is not None or os.path.exists("/tmp/.X11-unix/X%d" % n):
                    break
                time.sleep(0.05)
            if proc.poll() is None and os.path.exists("/tmp/.X11-unix/X%d" % n):
                self.proc, self.display = proc, ":%d" % n
                return True
            if proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
                proc.wait()
        return False

    def stop(self):
        if self.proc:
            self.proc.send_signal(signal.SIGTERM)
            self.proc.wait()


class Scaffold(unittest.TestCase):
    def paths(self, folder, name):
        built = os.path.join(SCRATCH, "content", "experiments", folder, "scenes", name + ".json")
        return built, os.path.join(SCRATCH, "experiments", folder, "scenes", name + ".scenario")

    def test_each_frame_walks_its_scenario_headless(self):
        for folder, name in MODULES:
            with self.subTest(module=name):
                code, out = run_app(*self.paths(folder, name), extra=["--headless"])
                self.assertEqual(code, 0, out)
                self.assertNotIn("threw", out)

    def test_each_frame_is_legible_in_a_window(self):
        display = Xvfb()
        if not display.start():
            self.skipTest("Xvfb is not installed")
        try:
            env = dict(os.environ, DISPLAY=display.display)
            env.pop("WAYLAND_DISPLAY", None)
            for folder, name in MODULES:
                for width, height in ((1920, 1080), (1366, 768)):
                    with self.subTest(module=name, size=(width, height)), tempfile.TemporaryDirectory() as d:
                        settings = os.path.join(d, "settings.json")
                        with open(settings, "w") as f:
                            json.dump({"screenWidth": width, "screenHeight": height}, f)
                        code, out = run_app(*self.paths(folder, name), extra=["--settings", settings], env=env)
                        self.assertEqual(code, 0, out)
                        self.assertNotIn("legible: not checked", out)
                        self.assertIn("legible at %d x %d" % (width, height), out)
        finally:
            display.stop()

    def test_the_scratch_modules_speak_the_dialect(self):
        r = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "check_modules.py"), "--root", SCRATCH,
                            "--allow", os.devnull], capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stdout)

    def test_the_scratch_modules_are_formatted(self):
        program = shutil.which("clang-format")
        if not program:
            self.skipTest("clang-format is not installed")
        for folder, _ in MODULES:
            base = os.path.join(SCRATCH, "experiments", folder)
            for name in sorted(os.listdir(base)):
                if name.endswith((".h", ".cpp")):
                    with self.subTest(file=os.path.join(folder, name)):
                        r = subprocess.run([program, "--dry-run", "--Werror", "--style=file:" +
                                            os.path.join(ROOT, ".clang-format"), os.path.join(base, name)],
                                           capture_output=True, text=True)
                        self.assertEqual(r.returncode, 0, r.stderr)

    def test_the_built_scenes_pass_the_scene_checks(self):
        r = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "scenes", "check.py"), "--root", SCRATCH,
                            "--content", os.path.join(SCRATCH, "content")] +
                           ["experiments/" + folder for folder, _ in MODULES], capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)

    def test_each_manifest_is_a_bundle_of_the_demo_content(self):
        saved = make_demo_content.ROOT
        make_demo_content.ROOT = SCRATCH
        try:
            found = {m["module"]: m for m in make_demo_content.manifests()}
            for folder, name in MODULES:
                with self.subTest(module=name):
                    self.assertIn(name, found)
                    m = found[name]
                    built = os.path.join(SCRATCH, "content", "server", "files", "bundles", m["bundle"] + ".bundle")
                    self.assertTrue(os.path.isfile(built), built)
                    files = make_demo_content.bundle_files(os.path.join(SCRATCH, "content"), m)
                    self.assertEqual(json.loads(files["bundle.json"])["scenes"], ["scenes/%s.json" % name])
                    entry = make_demo_content.use_case(m, 1, "1", True)
                    self.assertEqual(entry["Module"], m["title"])
        finally:
            make_demo_content.ROOT = saved


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    APP, SCRATCH = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
