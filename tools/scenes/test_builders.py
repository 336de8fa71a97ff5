#!/usr/bin/env python3
"""The screen builders the labs share, on screens made here: the topic browser's chrome (what its
canvas draws over what, what its bridge and buttons are wired to, with and without a labels
button), the tree's parking places, the chemistry bench's clear inference tray (its texts show
only while it is up, and it lets presses through unless told) and the benches' readings grid (a
row per item under the headings, a cell per column, each where its row and column meet), the
tab bar with rows of sub-tabs (each row under its own tab, hidden until opened), a typed field
and the guide's card and managers (each wired to its own words and buttons), a bench's tour of
cards (each card's button its own step, every piece laid out and named in its script), a guidance
tab's steps (given whole or by name and hint, in their order), the tab holders' frame (its top
buttons side by side with or without sound, each wired) and their tour (each card's control and
object in its place of the manager's lists), and the benches' field lines (a line at every height
and depth, each spanning its ends, named by both), and a tabbed experiment's step order (each step's
part by its place among the bench's parts, depth first, of the kinds the lab names), the card tour
(a Next only on the cards the tour can do, each calling its own method; each view button gliding to
its own pose), the kit's animator (started in its first state, naming only what it has) and a
husbandry game's walk-through (the game's controls pressed in its order, each stage named, the
words of a game of one total or of two), and a
slider's knob (seen on a dark panel and a light one, its grip on its face), and a button's caption (in
the ink asked for, reading on its face), and a drawn picture (written beside the scene that names
it by the asset it gives back)."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import apparatus, browser, camera, chembench, guidance, holders, labframe, panels, tour, ui  # noqa: E402
from scenes import livestock  # noqa: E402
from scenes.core import O, call, component  # noqa: E402

NS = "Lab."
VIEWS = {"Front": ((0, 1, -2), (20, 0, 0)), "Left": ((-2, 1, 0), (20, 90, 0)), "Right": ((2, 1, 0), (20, -90, 0)),
         "Top": ((0, 3, 0), (89, 0, 0))}


def wired(**chrome):
    """A chrome wired to a bridge, a camera orbiting a target and its canvas with one screen piece."""
    c = browser.Chrome(NS, "Bridge", "Learn to move the camera.", **chrome)
    bridge, holder, target = O("UIStateBridge"), O("CameraSwitch"), O("Target")
    cam = camera.main((0, 1, -2), (20, 0, 0))
    c.wire(bridge, holder, camera.poses(VIEWS), cam, target)
    canvas = c.canvas([O("Title", ui=True)], controls=[O("Panel", ui=True)], on_top=[O("Templates", ui=True)])
    return c, bridge, cam, canvas


def clicks(button):
    return [(k["target"]["ref"], k["method"]) for k in component(button, "Button")["onClick"]]


class BrowserChrome(unittest.TestCase):
    def test_the_canvas_draws_back_to_front(self):
        # The splash fades the whole screen: drawn last, over everything; the tour's screen (its
        # banner and objective) under the lab's pieces; the lab's own top pieces over the lesson.
        for labels in (True, False):
            with self.subTest(labels=labels):
                c, _, _, canvas = wired(labels=labels)
                names = [k["name"] for k in canvas["children"]]
                self.assertEqual(names[0], "TourScreen")
                self.assertEqual(names[-1], "Splash")
                self.assertLess(names.index("Title"), names.index("CamViewButtons"))
                self.assertLess(names.index("ResetButton"), names.index("Panel"))
                self.assertLess(names.index("TourButton"), names.index("Templates"))
                self.assertEqual("ShowLabelsButton" in names, labels)

    def test_the_controls_call_the_bridge_and_the_camera(self):
        c, bridge, cam, _ = wired()
        self.assertEqual(clicks(c.reset), [(bridge["id"], "onResetButtonPress")])
        self.assertEqual(clicks(c.labels), [(bridge["id"], "ShowLabels")])
        orbit = component(cam, NS + "MouseMovement")
        self.assertEqual(orbit["cameraZoomInOutSlider"]["ref"], c.zoom["id"])
        changed = component(c.zoom, "Slider")["onValueChanged"]
        self.assertEqual([(k["target"]["ref"], k["target"]["component"], k["method"]) for k in changed],
                         [(cam["id"], NS + "MouseMovement", "SliderZoom")])
        self.assertIsNone(component(cam, NS + "MouseCursor"))

    def test_the_bridge_is_told_only_of_what_the_chrome_has(self):
        for labels, zoom_holder in ((True, None), (False, "MagnificationControl")):
            with self.subTest(labels=labels):
                c = browser.Chrome(NS, "Bridge", "said", labels=labels, zoom_holder=zoom_holder)
                fields = c.bridge(extra=1)
                self.assertEqual(fields["resetBtn"]["ref"], c.reset["id"])
                self.assertEqual(fields["splashImg"]["ref"], c.splash["id"])
                self.assertEqual("showLblBtn" in fields and "showLblText" in fields, labels)
                self.assertEqual(fields["extra"], 1)
                # A zoom in a holder is drawn (and hidden) with its holder.
                self.assertIs(c.zoom_box is c.zoom, zoom_holder is None)

    def test_each_topic_gets_two_places_of_its_own(self):
        parking = browser.Parking()
        first, second = parking.topic("Algae"), parking.topic("Fungi")
        holder = parking.holder()
        self.assertEqual([k["name"] for k in holder["children"]],
                         ["AlgaeTopParking", "AlgaeBottomParking", "FungiTopParking", "FungiBottomParking"])
        refs = [f[k]["ref"] for f in (first, second) for k in ("generatedTopButton", "generatedBottomButton")]
        self.assertEqual(refs, [k["id"] for k in holder["children"]])
        self.assertFalse(holder["active"])


class StepOrder(unittest.TestCase):
    def test_each_step_is_its_parts_place_depth_first_among_the_named_kinds(self):
        def part(name, kind="InteractiveObjectTrigger", kids=()):
            return O(name, [{"type": NS + kind}], list(kids))
        bench = O("Bench", [], [part("Cell", kids=[part("Cap")]), O("Board", [], [part("Plug", "draganddrop")]),
                                part("Key")])
        self.assertEqual(labframe.step_order(NS, bench, ["Key", "Cell", "Cap"]), [2, 0, 1])
        self.assertEqual(labframe.step_order(NS, bench, ["Key", "Plug"], ("InteractiveObjectTrigger", "draganddrop")),
                         [3, 2])
        with self.assertRaises(ValueError):  # a step whose part the bench lacks stops the build
            labframe.step_order(NS, bench, ["Plug"])

    def test_a_sequencer_of_shown_parts_counts_none_under_a_hidden_object(self):
        def part(name, kids=(), active=True):
            return O(name, [{"type": NS + "InteractiveObjectTrigger"}], list(kids), active=active)
        bench = O("Bench", [], [part("Lid", [part("Knob")], active=False), part("Key")], active=False)
        self.assertEqual(labframe.step_order(NS, bench, ["Key"], shown_only=True), [0])  # the bench's own hiding aside
        self.assertEqual(labframe.step_order(NS, bench, ["Key", "Knob"]), [2, 1])
        with self.assertRaises(ValueError):
            labframe.step_order(NS, bench, ["Knob"], shown_only=True)


class InferenceTray(unittest.TestCase):
    def test_its_texts_show_only_while_it_is_up(self):
        for passes in (True, False):
            with self.subTest(passes_clicks=passes):
                tray = chembench.inference(NS, passes_clicks=passes)
                image = component(tray, "Image")
                self.assertEqual(image["color"][3], 0)
                self.assertEqual(image.get("raycastTarget", True), not passes)
                states = component(tray, "Animator")["runtimeAnimatorController"]["layers"][0]["states"]
                shown = {s["name"]: {c["path"]: c["keys"][0][1] for c in s["curves"]} for s in states}
                self.assertEqual(shown["inferencePanelUp"], {"Heading": True, "Message": True})
                self.assertTrue(all(v == {"Heading": False, "Message": False}
                                    for name, v in shown.items() if name != "inferencePanelUp"))


class ReadingsGrid(unittest.TestCase):
    def test_each_cell_stands_where_its_row_and_column_meet(self):
        # A bench's table reads a column of cells per key, in its rows' order: a cell in the wrong
        # list, or two cells in one place, shows a reading against the wrong flask.
        for prefix, rows, keys, width in (("Table", "ABCDE", ["Volume", "Usertime"], 110), ("", "EFG", ["First"], 130)):
            with self.subTest(prefix=prefix):
                kids, cells = panels.grid(prefix, ["Flask"] + keys, rows, keys, width, caption="-")
                self.assertEqual(list(cells), keys)
                places = {k["name"]: tuple(k["rect"]["anchoredPosition"]) for k in kids}
                self.assertEqual(len(places), len(kids))  # every element named once
                self.assertEqual(len(set(places.values())), len(kids))  # and no two in one place
                for c, key in enumerate(keys, 1):
                    self.assertEqual([k["name"] for k in cells[key]], [prefix + key + r for r in rows])
                    for r, (row, cell) in enumerate(zip(rows, cells[key])):
                        # the cell lines up with its heading above and its row's label on the left
                        self.assertEqual(places[prefix + key + row][0], places["%sHead%d" % (prefix, c)][0])
                        self.assertEqual(places[prefix + key + row][1], places[prefix + "Row" + row][1])
                        self.assertEqual(component(cell, "Text")["text"], "-")


class TabRows(unittest.TestCase):
    def test_each_row_opens_under_its_own_tab(self):
        # A row that stands under the next tab, or shows from the start, offers a sub-tab the student
        # reads as another tab's.
        for width, counts in ((250, (1, 3, 1)), (220, (3, 3))):
            with self.subTest(width=width, counts=counts):
                tabs = [("Tab%d" % i, "Tab %d" % i, "Row%d" % i, [("Sub%d_%d" % (i, k), "Sub") for k in range(n)])
                        for i, n in enumerate(counts)]
                buttons, rows, subs = ui.tab_rows(tabs, ui.button_at, width=width)
                self.assertEqual([len(r["children"]) for r in rows], list(counts))
                lefts = [b["rect"]["anchoredPosition"][0] for b in buttons]
                # the tabs side by side, none over the next
                self.assertTrue(all(b - a >= width for a, b in zip(lefts, lefts[1:])))
                for left, row, row_buttons in zip(lefts, rows, subs):
                    self.assertFalse(row["active"])
                    self.assertEqual(row["rect"]["anchoredPosition"][0], left)
                    self.assertLess(row["rect"]["anchoredPosition"][1], -20 - 56)  # below the tab bar
                    self.assertEqual(row["children"], row_buttons)


class TypedFieldAndGuide(unittest.TestCase):
    def test_a_field_shows_what_is_typed_in_its_own_words(self):
        # A field whose InputField wrote into another element's text would show the number typed
        # somewhere else, or nowhere.
        for size, inset in ((24, 6), (20, 4)):
            with self.subTest(size=size, inset=inset):
                calls = [{"target": {"ref": 1}, "method": "Typed"}]
                f = ui.field_at("Reading", ((10, 0), (120, 40), ui.L, ui.L), calls, size, inset)
                field = component(f, "InputField")
                words = f["children"][0]
                self.assertEqual(field["textComponent"]["ref"], words["id"])
                self.assertEqual(component(words, "Text")["fontSize"], size)
                self.assertEqual(words["rect"]["sizeDelta"], [-2 * inset, -2 * inset])
                self.assertEqual(field["onEndEdit"], calls)
                self.assertEqual(f["rect"]["anchoredPosition"], [10, 0])

    def test_the_guide_shows_its_cards_on_its_card_and_is_run_by_its_buttons(self):
        # A manager pointed at another card, or started by another tab's button, shows its cards
        # where the student does not look, or never.
        card = tour.displayer("Card", ((0, -160), (660, 150), ui.T, ui.T), ((0, -8), (630, 90), ui.T, ui.T),
                              ((-14, 10), (130, 42), ui.BR, ui.BR))
        shown = component(card, "InstructionDisplayer")
        words, next_button = card["children"]
        self.assertFalse(card["active"])
        self.assertEqual(shown["instruction_Text"], {"ref": words["id"], "component": "Text"})
        self.assertEqual(shown["nextButton"], {"ref": next_button["id"], "component": "Button"})
        start, end = ui.button("Start", "Guide me"), ui.button("End", "End guide")
        cards = [tour.instruction("Click the lens.", tour.card_place((0.5, 1), (-300, -360), (300, -190)))]
        manager = component(tour.manager("Guide", card, start, end, cards), "InstructionsManager")
        self.assertEqual(manager["uIInstructionDisplayer"]["ref"], card["id"])
        self.assertEqual(manager["startInstruction_Btn"], {"ref": start["id"], "component": "Button"})
        self.assertEqual(manager["endInstruction_Btn"], {"ref": end["id"]})
        self.assertEqual(manager["allInstructions"], cards)


class BenchTour(unittest.TestCase):
    """The tour of cards the motor and induction benches build (tour.Cards)."""
    HINTS = [("leftI", "Press Left.", None), ("zoomI", "Zoom in.", "Zoom"), ("chooseI", "Choose a bench.", None),
             ("batteryI", "Drag the battery.", "DragBattery")]

    def built(self, **args):
        script = O("Tour")
        control = lambda name, caption, calls, active=True: ui.button(name, caption, calls=calls, active=active)  # noqa: E731
        return script, tour.Cards(control, lambda m: call(script, NS + "Tour", m), "Watch the coil.", self.HINTS,
                                  **args)

    def test_each_card_takes_its_own_step_and_every_way_out_leaves_the_tour(self):
        # A card whose button called another card's step, or an exit that did not leave, walks the
        # student to the wrong step or keeps the tour on.
        for args, caption, suffix in (({"done": "Well done."}, "Show me", "ShowMe"),
                                      ({"captions": {"zoomI": "Zoom for me"}, "button": "Button",
                                        "side": ("chooseI",)}, "Zoom for me", "Button")):
            with self.subTest(args=args):
                script, t = self.built(begin="Enter", start="FirstCard", leave="Leave", **args)
                me = script["id"]
                self.assertEqual(clicks(t.button), [(me, "Enter")])
                self.assertEqual(clicks(t.objective["children"][1]), [(me, "FirstCard")])
                self.assertEqual(t.holder["children"], [t.objective])
                cards = dict(t.hints, **t.side)
                self.assertEqual(list(cards), [f for f, _, _ in self.HINTS if f in t.hints] +
                                 [f for f, _, _ in self.HINTS if f in t.side])
                for field, text, method in self.HINTS:
                    card = cards[field]
                    self.assertFalse(card["active"])
                    self.assertEqual(component(card["children"][0], "Text")["text"], text)
                    if method is None:
                        self.assertEqual(len(card["children"]), 1)
                    else:
                        b = card["children"][1]
                        self.assertEqual(b["name"], field + suffix)
                        self.assertEqual(clicks(b), [(me, method)])
                    if field == "zoomI":
                        self.assertEqual(component(b["children"][0], "Text")["text"], caption)
                # The side hints wait on their own panel, the others on the tour's, the closing card last.
                self.assertEqual(t.panel["children"], list(t.hints.values()) + ([t.done] if t.done else []))
                self.assertEqual(t.side_panel and t.side_panel["children"], list(t.side.values()) or None)
                self.assertFalse(t.leave["active"])
                self.assertEqual(component(t.leave, "Image")["color"], ui.RESET_RED)
                ways_out = [t.leave] + ([t.done["children"][1]] if t.done else [])
                self.assertTrue(all(clicks(b) == [(me, "Leave")] for b in ways_out))

    def test_the_script_finds_every_piece_where_it_stands(self):
        # Every piece laid out (none left at the default place), the lifted card higher than the
        # others, and each field of the script pointing at its own piece.
        for args in ({"done": "Well done."}, {"side": ("chooseI",)}):
            with self.subTest(args=args):
                _, t = self.built(**args)
                canvas = ui.canvas("Canvas", [t.button, t.banner, t.leave, t.holder, t.panel] +
                                   ([t.side_panel] if t.side_panel else []))
                ui.lay(canvas, t.rects(-540, ((0, 0), (10, 10), ui.C, (0.5, 3)), lift={"batteryI": 600},
                                       side_at=((350, -240), (420, 160), ui.TL, ui.TL)))
                unplaced = []

                def walk(o, path):
                    if "anchorMin" not in o["rect"]:
                        unplaced.append(path)
                    for k in o["children"]:
                        walk(k, path + "/" + k["name"])
                for top in canvas["children"]:
                    walk(top, top["name"])
                self.assertEqual(unplaced, [])
                self.assertEqual(t.hints["batteryI"]["rect"]["anchoredPosition"][1], 600)
                self.assertEqual(t.hints["zoomI"]["rect"]["anchoredPosition"][1], 0)
                fields = t.fields(button="enter", leave="leave", banner="banner", objective="card",
                                  holder="slides", panel="panel")
                self.assertEqual(fields["slides"], {"ref": t.holder["id"], "component": "RectTransform"})
                for field, piece in (("enter", t.button), ("leave", t.leave), ("banner", t.banner),
                                     ("card", t.objective), ("panel", t.panel)):
                    self.assertEqual(fields[field], {"ref": piece["id"]})
                for field, _, _ in self.HINTS:
                    self.assertEqual(fields[field]["ref"], dict(t.hints, **t.side)[field]["id"])
                if t.side:
                    # Side hints with nowhere to stand are named, not left at the screen's middle.
                    with self.assertRaisesRegex(ValueError, "chooseI"):
                        t.rects(-540, ((0, 0), (10, 10), ui.C, ui.C))

    def test_the_look_gives_the_tour_its_profile_on_its_own_volume(self):
        volume, fields = tour.look("volume")
        self.assertEqual(fields["volume"], {"ref": volume["id"]})
        # The tour starts from the profile the volume holds.
        self.assertEqual(component(volume, "PostProcessVolume")["sharedProfile"], fields["normalProfile"])


class GuidanceTab(unittest.TestCase):
    def test_a_tab_keeps_its_steps_in_order_whether_given_whole_or_by_name_and_hint(self):
        # The bench reports its steps by name: a step lost, reordered or with another's hint shows
        # the student the wrong hint.
        target = O("Beaker")
        steps = guidance.tab("Bench", [guidance.step("Pour", "Pour it.", target=target), ("Stir", "Stir it."),
                                       ("Heat", "Heat it.", "BottomLeft")])["tabSpecificData"]["highlightingData"]
        self.assertEqual([(s["objectName"], s["sideHintText"], s["hintAppearType"]) for s in steps],
                         [("Pour", "Pour it.", "TopRight"), ("Stir", "Stir it.", "TopRight"),
                          ("Heat", "Heat it.", "BottomLeft")])
        self.assertEqual(steps[0]["highlightObject"], {"ref": target["id"]})


class HoldersFrame(unittest.TestCase):
    def test_a_frame_with_or_without_sound_keeps_its_buttons_apart_and_wired(self):
        # Without a sound button the reset takes its place beside Pause: a reset left where the sound
        # stood leaves a hole, one over Pause hides it; the frame's manager must not name a sound it
        # lacks. The lesson's words and the lab's objective are the lab's own.
        for sound in (True, False):
            with self.subTest(sound=sound):
                frame = holders.Frame(NS, "Open a tab.", sound=sound, objective_name="BackBoard",
                                      objective_align="MiddleLeft", lesson_end="Open the first tab.")
                poses = {v: O("Cam%sPos" % v) for v in holders.FRAME_VIEWS}
                frame.camera(poses, ((0, 1, -2), (20, 0, 0)), O("Target"))
                top = [frame.pause, frame.sound, frame.reset] if sound else [frame.pause, frame.reset]
                panel = O("Panel1.1", ui=True)
                canvas = ui.canvas("Canvas", top + [frame.controls_hint, frame.lab_objective, frame.instruction_image,
                                                    panel] +
                                   list(frame.hints.values()) + list(frame.view_buttons.values()))
                frame.wire(canvas, poses, [O("1.1")], [ui.button("Tab", "1.1")])
                # The controls hint is drawn over the pieces the lab lists after it (a tab's panel).
                self.assertIs(canvas["children"][-1], frame.controls_hint)
                self.assertIn(panel, canvas["children"])
                lefts = sorted(b["rect"]["anchoredPosition"][0] - b["rect"]["sizeDelta"][0] for b in top)
                rights = sorted(b["rect"]["anchoredPosition"][0] for b in top)
                # Side by side from the right edge, 10 apart, none over another.
                self.assertEqual([l - r for r, l in zip(rights, lefts[1:])], [10] * (len(top) - 1))
                frame_manager = component(canvas, NS + "UIManager")
                self.assertEqual("S_Sound" in frame_manager, sound)
                if sound:
                    self.assertEqual(clicks(frame.sound), [(canvas["id"], "SoundOnOff")])
                self.assertEqual(clicks(frame.reset), [(canvas["id"], "resetexperiment")])
                words = frame.lab_objective["children"][0]
                self.assertEqual((words["name"], component(words, "Text")["alignment"]),
                                 ("BackBoardText", "MiddleLeft"))
                slid = component(canvas, NS + "InstructionDataScript")["objectivePanleTransform"]
                self.assertEqual(slid["ref"], frame.lab_objective["id"])
                last = frame.hints["cubeClickI"]["children"][0]
                self.assertEqual(component(last, "Text")["text"], "Open the first tab.")
                # The tour of cards: the lab's part first (it clears the bench), then the first card.
                manager = tour.reverting(NS, O("InstructionsManager"), frame.card, [])
                frame.start_tour(canvas, manager)
                # While the tour runs its button gives way to "Exit tour" and the lesson's goes.
                self.assertEqual(clicks(frame.tour_button), [(manager["id"], "StartInstruction"),
                                                             (frame.tutorial_button["id"], "SetActive"),
                                                             (manager["id"], "OnClick_StartToShowInstruction"),
                                                             (manager["id"], "ShowNextInstruction")])
                cards = component(manager, "InstructionsManager")
                self.assertEqual((cards["startInstruction_Btn"]["ref"], cards["endInstruction_Btn"]["ref"]),
                                 (frame.tour_button["id"], frame.exit_tour["id"]))
                self.assertEqual(clicks(frame.tutorial_button)[0], (frame.tour_button["id"], "SetActive"))
                self.assertEqual(clicks(frame.exit_tour), [(canvas["id"], "ExitInstructionMode")])
                self.assertEqual(frame.controller["instructionsManager"]["ref"], manager["id"])


    def test_its_canvas_holds_each_piece_once_over_the_tabs_and_its_exit_can_be_the_labs_own(self):
        # A piece listed twice is drawn twice, a lab without sound must not list its missing button, the
        # view buttons stand over the tabs' panels and the controls hint over everything; a lab whose
        # exit undoes its own tour (the cards' hooks) makes those calls instead of the lesson's exit.
        for sound in (True, False):
            with self.subTest(sound=sound):
                frame = holders.Frame(NS, "Open a tab.", sound=sound)
                bar, panels_ = O("TabBar", ui=True), [O("Panel1.1", ui=True), O("Panel1.2", ui=True)]
                canvas = frame.canvas([bar], panels_)
                kids = canvas["children"]
                self.assertEqual(len(kids), len({k["id"] for k in kids if k}))
                self.assertEqual((kids[0], kids[-1]), (bar, frame.controls_hint))
                self.assertEqual(frame.sound in kids, sound)
                self.assertLess(max(kids.index(p) for p in panels_),
                                min(kids.index(b) for b in frame.view_buttons.values()))
                poses = {v: O("Cam%sPos" % v) for v in holders.FRAME_VIEWS}
                frame.camera(poses, ((0, 1, -2), (20, 0, 0)), O("Target"))
                manager = tour.reverting(NS, O("InstructionsManager"), frame.card, [])
                frame.start_tour(canvas, manager, exits=[call(manager, NS + "RevertInstruction", "StopInstruction")])
                self.assertEqual(clicks(frame.exit_tour), [(manager["id"], "StopInstruction")])


    def test_its_world_switches_the_lab_the_sky_and_the_floor_and_places_each_view(self):
        # The holders switch the surroundings by their lists (the sky hidden until an outdoor tab
        # shows it) and set each view's pose and the orbit target through the camera's places.
        lab = O("PhysicsLab")
        target, poses, held, environment, places = holders.world(NS, VIEWS, (0, 0.5, 0), lab, -0.8)
        switched = component(environment, NS + "EnvironmentChangeController")
        sky, floor = environment["children"][1:]
        self.assertEqual([r["ref"] for r in switched["PhysicLab"] + switched["Sky"] + switched["cd"]],
                         [lab["id"], sky["id"], floor["id"]])
        self.assertFalse(sky["active"])
        self.assertEqual(floor["transform"]["position"][1], -0.8)
        self.assertEqual(held["children"], list(poses.values()))
        placed = component(places, NS + "CameraPositionChangeController")
        self.assertEqual({v: placed[v]["ref"] for v in holders.VIEWS}, {v: poses[v]["id"] for v in holders.VIEWS})
        self.assertEqual(placed["Target"]["ref"], target["id"])


class HoldersTour(unittest.TestCase):
    """The tab-holder labs' tour of instruction cards (tour.camera_cards, tour.reverting)."""

    def test_a_card_back_frees_the_control_and_the_object_of_that_card(self):
        # The holders' tour reads its per-card lists by the card's place: a list a card out of step
        # frees the next card's control, or shows the zoom's object on the orbit's card.
        place = tour.card_place((0.5, 0), (-450, 140), (450, 236))
        views = {v: ui.button(v + "ViewButton", v) for v in ("Left", "Front")}
        tab = ui.button("Tab", "1.1")
        for names in (tour.CAMERA_CARDS, None):
            with self.subTest(names=names):
                manager, shown_on = O("InstructionsManager"), O("Card", ui=True)
                first = tour.camera_cards(NS, manager, place, "the lab", views, "the flasks", names=names)
                own = O("Card6", [{"type": NS + "Hook"}], active=False)
                cards = first + [(tour.instruction("Open the tab.", place, button=tab), tab, None),
                                 (tour.instruction("Watch.", place), None, own)]
                tour.reverting(NS, manager, shown_on, cards)
                shows, reverts = manager["components"]
                self.assertEqual(shows["uIInstructionDisplayer"], {"ref": shown_on["id"],
                                                                   "component": "InstructionDisplayer"})
                self.assertEqual(shows["allInstructions"], [c for c, _, _ in cards])
                self.assertEqual(reverts["type"], NS + "RevertInstruction")
                self.assertEqual(reverts["instructionsManager"], {"ref": manager["id"],
                                                                  "component": "InstructionsManager"})
                zoom, orbit = manager["children"]
                self.assertEqual([c["type"] for o in (zoom, orbit) for c in o["components"]],
                                 [NS + "EnableScroll", NS + "EnableOrbit"])
                self.assertFalse(zoom["active"] or orbit["active"])
                buttons = [None, views["Left"], views["Front"], None, None, tab, None]
                objects = [None, None, None, zoom, orbit, None, own]
                self.assertEqual(reverts["CurrentButton"], [b and {"ref": b["id"], "component": "Button"}
                                                            for b in buttons])
                self.assertEqual(reverts["CurrentOB"], [o and {"ref": o["id"]} for o in objects])
                # A card's own press moves it on: the view cards wait for their buttons.
                moved_by = [c.get("goToNextInstruction_Button") for c, _, _ in cards]
                self.assertEqual(moved_by, reverts["CurrentButton"])
                self.assertEqual([c.get("name") for c, _, _ in first], list(names or [None] * 5))
                self.assertIn("the lab", first[0][0]["instruction"])
                self.assertIn("the flasks", first[3][0]["instruction"])


class FieldLines(unittest.TestCase):
    def test_a_line_at_every_height_and_depth_spans_its_ends(self):
        blue = [0.35, 0.55, 1, 0.6]
        for ys, zs in (((0.3, 0.4), (-0.08, 0.08)), ((0.2, 0.25, 0.3), (0,))):
            with self.subTest(ys=ys, zs=zs):
                group = apparatus.field_lines("Flux", -0.2, 0.6, ys, zs, blue, active=False)
                self.assertFalse(group["active"])
                lines = {k["name"]: k for k in group["children"]}
                self.assertEqual(sorted(lines), sorted("FluxLine%d_%d" % (i, j) for i in range(len(ys))
                                                       for j in range(len(zs))))
                for i, y in enumerate(ys):
                    for j, z in enumerate(zs):
                        line = lines["FluxLine%d_%d" % (i, j)]
                        for got, want in zip(line["transform"]["position"] + line["transform"]["scale"][:1],
                                             (0.2, y, z, 0.8)):
                            self.assertAlmostEqual(got, want)
                        self.assertEqual(component(line, "MeshRenderer")["material"]["colors"]["_Color"], blue)



class FirstVisitScreen(unittest.TestCase):
    def test_each_hint_and_its_button_call_the_tour_and_stay_hidden(self):
        lab = O("Lab")
        calls = lambda m: call(lab, NS + "Guide", m)  # noqa: E731
        hints = [("leftI", "LeftHint", "Press Left view"), ("doneI", "Done", "Well done")]
        pieces, hint_of, rects = tour.first_visit(calls, "Objective: learn", "NextStep", hints,
                                                  ((0, 190), (820, 64), ui.B, ui.B),
                                                  buttons=(("leftI", "LeftForMe", "Do it for me", "DoLeft"),))
        self.assertEqual([h["name"] for h in pieces["hints"]], ["LeftHint", "Done"])
        self.assertTrue(all(h["active"] is False for h in pieces["hints"]))
        self.assertIs(hint_of["leftI"], pieces["hints"][0])
        forme = next(k for k in hint_of["leftI"]["children"] if k["name"] == "LeftForMe")
        self.assertEqual(component(forme, "Button")["onClick"][0]["method"], "DoLeft")
        nxt = next(k for k in pieces["objective"]["children"] if k["name"] == "ObjectiveButton")
        self.assertEqual(component(nxt, "Button")["onClick"][0]["method"], "NextStep")
        self.assertIn("LeftHint/LeftForMe", rects)
        self.assertIn("LeftHint/LeftHintText", rects)
        self.assertFalse(pieces["exit"].get("active", True))
        # A hint's words take its width left of its button: a long hint is not squeezed into a column
        # that spills over what lies above and below it.
        from scenes import layout
        hint = (0, 0, 820, 64)
        words = layout._box(ui.rect(O("W", ui=True), *rects["LeftHint/LeftHintText"]), hint)
        button = layout._box(ui.rect(O("B", ui=True), *rects["LeftHint/LeftForMe"]), hint)
        self.assertLessEqual(words[0] + words[2], button[0])
        self.assertGreaterEqual(words[0], 0)
        self.assertGreater(words[2], 820 / 2)
        self.assertLessEqual(words[3], 64)


    def test_the_guided_modes_fields_come_in_its_order_and_its_buttons_start_and_stop_it(self):
        lab = O("Lab")
        calls = lambda m: call(lab, NS + "Guide", m)  # noqa: E731
        hints = [("leftI", "LeftHint", "Press Left view"), ("doneI", "Done", "Well done")]
        cases = [  # start, stop, the field names given, the fields wanted in order
            ("Begin", "End", {}, ["objectivePanel", "objectiveTransform", "instructionButton",
                                  "exitInstruction", "instructionImage", "leftI", "doneI"]),
            (None, None, {"button": "instrusctionButton", "leave": "exitInstructionPanel"},
             ["objectivePanel", "objectiveTransform", "instrusctionButton", "exitInstructionPanel",
              "instructionImage", "canCollider", "funnelPos", "leftI", "doneI"])]
        for start, stop, names, want in cases:
            with self.subTest(start=start):
                guide = tour.FirstVisit(calls, "Objective: learn", "NextStep", hints,
                                        ((0, 190), (820, 64), ui.B, ui.B), start, stop)
                between = {"canCollider": 1, "funnelPos": 2} if names else {}
                fields = guide.fields(**names, **between)
                self.assertEqual(list(fields), want)
                self.assertEqual(fields["leftI"]["ref"], guide.hint_of["leftI"]["id"])
                drawn = guide.hints + [guide.objective, guide.banner, guide.button, guide.exit]
                self.assertEqual(guide.pieces(), drawn)
                for b, method in ((guide.button, start), (guide.exit, stop)):
                    clicks = component(b, "Button").get("onClick", [])
                    self.assertEqual([c["method"] for c in clicks], [method] if method else [])

class CardTour(unittest.TestCase):
    def test_only_the_cards_the_tour_can_do_have_a_next_and_each_calls_its_own_method(self):
        from scenes import fieldcards
        table = [("zoomI", "Zoom in", "onZoomNext"), ("orbitI", "Drag round", None),
                 ("doneI", "Well done", "onDoneNext")]
        cards, nexts = fieldcards.cards(table, ((24, -60), (460, 150), ui.L, ui.L))
        self.assertEqual([c["name"] for c in cards.values()], ["ZoomI", "OrbitI", "DoneI"])
        self.assertTrue(all(c["active"] is False for c in cards.values()))
        self.assertEqual([k["name"] for k in cards["orbitI"]["children"]], ["OrbitIText"])
        self.assertEqual([(b["name"], m) for b, m in nexts],
                         [("ZoomINext", "onZoomNext"), ("DoneINext", "onDoneNext")])
        fieldcards.wire(O("Guide"), NS + "Instructions", nexts)
        self.assertEqual([component(b, "Button")["onClick"][0]["method"] for b, _ in nexts],
                         ["onZoomNext", "onDoneNext"])

    def test_each_view_button_glides_to_its_own_pose(self):
        from scenes import fieldcards
        poses = {v: O(v + "Pose") for v in ("Front", "Left")}
        buttons = {v: ui.button(v + "ViewButton", v) for v in poses}
        switch = fieldcards.view_switch(NS + "CameraSwitch", O("Main Camera"), poses, buttons,
                                      ui.text("Caption"))
        comp = component(switch, NS + "CameraSwitch")
        self.assertEqual(comp["leftCamGO"]["ref"], poses["Left"]["id"])
        self.assertEqual(comp["frontButton"]["ref"], buttons["Front"]["id"])
        left = component(buttons["Left"], "Button")["onClick"][0]
        self.assertEqual(left["method"], "LeftCameraView")


class KitAnimator(unittest.TestCase):
    def test_it_starts_in_its_first_state_and_names_only_the_parameters_it_has(self):
        from scenes import kit
        bare = kit.animator("Tilt", [{"name": "Idle"}, {"name": "Tilt", "length": 1}])
        a = bare["runtimeAnimatorController"]
        self.assertNotIn("parameters", a)
        self.assertNotIn("transitions", a["layers"][0])
        self.assertEqual(a["layers"][0]["defaultState"], "Idle")
        driven = kit.animator("Pour", [{"name": "Rest"}], [{"from": "Rest", "to": "Rest"}],
                              triggers=["go"], bools=["held"])
        b = driven["runtimeAnimatorController"]
        self.assertEqual(b["layers"][0]["defaultState"], "Rest")
        self.assertEqual(b["parameters"],
                         [{"name": "go", "type": "Trigger"}, {"name": "held", "type": "Bool"}])


class FarmWalkThrough(unittest.TestCase):
    STAGES = [("Breed", "Which breed?"), ("Housing", "Where?"), ("Feed", "What food?"),
              ("Health care", "Care?")]
    PICKS = [("A breed.", 1), ("A house.", 4), ("A food.", 6), ("A vaccine.", 9)]
    PRESSES = [None, None, ("start",), None, ("card", 1), ("proceed", 0), ("card", 4),
               ("proceed", 1), ("card", 6), ("proceed", 2), ("card", 9), ("proceed", 3), ("board",),
               None]

    def test_the_game_is_played_in_its_order_with_the_words_of_its_totals(self):
        for health, housed, total, score in ((True, "", "totals show", "scores"),
                                             (False, ", and nests fill", "total shows", "score")):
            with self.subTest(health=health):
                walk = livestock.walk(self.STAGES, "on the farm", self.PICKS, health, housed)
                self.assertEqual([what for _, what in walk], self.PRESSES)
                said = [words for words, _ in walk]
                self.assertIn("the breed stage", said[2])
                self.assertEqual(said[3], "Choose a card and its scene appears on the farm.")
                self.assertEqual(said[4:12:2], [words for words, _ in self.PICKS])
                self.assertIn("the " + total + " at", said[5])
                self.assertEqual(said[7], "Proceed again: the housing stage is scored%s." % housed)
                self.assertIn("the feed stage", said[9])
                self.assertTrue(said[12].endswith("its %s." % score))
                # The game takes it: it talks where it says and presses where it says.
                livestock.Game("Farm.", "Farm", "Welcome", self.STAGES, [("Card", 0)] * 10, walk,
                               "Done", health=health)


def luminance(colour):
    """The relative luminance of an sRGB colour, as contrast ratios are reckoned."""
    lin = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in colour[:3]]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


class SliderKnob(unittest.TestCase):
    """A slider's knob, as a student looks for it on the panel it lies on: some ring of it (its face
    or its rim) stands out from the panel, its grip from its face and the track, and it stands out of
    the track above and below."""

    def test_the_knob_reads_on_dark_and_light_panels(self):
        bar = ui.slider("Bar", 0, 1, 0.5)
        knob = bar["children"][2]["children"][0]
        self.assertEqual("Handle", knob["name"])
        face = component(knob, "Image")["color"]
        rim = component(knob, "Outline")
        self.assertFalse(rim["useGraphicAlpha"])
        self.assertGreaterEqual(min(abs(d) for d in rim["effectDistance"]), 2, "a rim the eye can see")
        grip = component(knob["children"][0], "Image")
        self.assertFalse(grip["raycastTarget"], "the grip leaves the drag to the knob")
        track = component(bar["children"][0], "Image")["color"]
        fill = component(bar["children"][1]["children"][0], "Image")["color"]
        self.assertGreaterEqual(contrast(grip["color"], face), 3)
        self.assertGreaterEqual(contrast(grip["color"], track), 3)
        self.assertGreater(knob["rect"]["sizeDelta"][1], 0, "taller than the track")
        for name, panel in (("navy", ui.NAVY), ("white", ui.PANEL), ("yellow", ui.YELLOW), ("grey", ui.GREY),
                            ("black", [0, 0, 0, 1]), ("the fill", fill)):
            with self.subTest(name):
                self.assertGreaterEqual(max(contrast(face, panel), contrast(rim["effectColor"], panel)), 3)


class ButtonCaption(unittest.TestCase):
    def test_a_caption_reads_on_its_buttons_face(self):
        # White letters on a white or pale face (an ink asked for and dropped) leave a blank button.
        where = ((0, 0), (200, 60), ui.C, ui.C)
        cases = [("blue", ui.button("A", "Go"), ui.WHITE),
                 ("white, dark ink", ui.button("B", "Air", color=ui.WHITE, ink=ui.INK), ui.INK),
                 ("placed, dark ink", ui.button_at("C", "50 kg", where, color=ui.WHITE, ink=ui.INK), ui.INK),
                 ("placed, pale face", ui.button_at("D", "A", where, color=ui.LIGHT_FACE, ink=ui.INK), ui.INK),
                 ("placed, red", ui.button_at("E", "Reset", where, color=ui.RESET_RED), ui.WHITE),
                 ("white control", ui.white_button("F", "Steel", where), ui.INK),
                 ("light control", browser.light_button("G", "Cells", where), ui.INK_BLACK)]
        for name, b, ink in cases:
            with self.subTest(name):
                self.assertEqual(b["children"][0]["name"], b["name"] + "Text")
                caption = component(b["children"][0], "Text")
                self.assertEqual(caption["color"], list(ink))
                self.assertGreaterEqual(contrast(caption["color"], component(b, "Image")["color"]), 4.5)


class DrawnPicture(unittest.TestCase):
    def test_the_picture_a_scene_names_by_its_given_asset_is_drawn_beside_it(self):
        # A picture not written beside its scene is a blank square on the student's screen.
        import scenes
        dot = scenes.drawn_picture("sprites/Lab/Dot.png", 8, 8, [("circle", 0.5, 0.5, 0.4, (1, 0, 0))])
        unnamed = scenes.drawn_picture("textures/Lab/Unused.png", 8, 8, [], background=(0, 0, 1))
        scene = {"objects": [O("Dot", [{"type": "Image", "sprite": {"asset": dot}}], ui=True)]}
        with tempfile.TemporaryDirectory() as folder:
            scenes.write_json(os.path.join(folder, "Lab.json"), scene)
            with open(os.path.join(folder, "sprites", "Lab", "Dot.png"), "rb") as f:
                self.assertEqual(f.read()[:8], b"\x89PNG\r\n\x1a\n")
            self.assertFalse(os.path.exists(os.path.join(folder, *unnamed.split("/"))))
        for bad in ("meshes/Dot.png", "sprites/../Dot.png", "sprites\\Dot.png"):
            with self.subTest(bad), self.assertRaises(ValueError):
                scenes.drawn_picture(bad, 8, 8, [])


if __name__ == "__main__":
    unittest.main()
