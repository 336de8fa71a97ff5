#!/usr/bin/env python3
"""Writes GettingTOKnowPlants.json, the parts of plants: the activities a tab opens (the framework's
activity switcher shows the one whose name the tab raises): a young plant in a glass jar of water
whose root, stem, leaves and flower the student finds by tapping them; a twig whose leaf, tapped,
opens a leaf on its stand with its six parts to find; and the roots and leaf-venation games, each a
sorting game of the scene library (pick a colour type, tap the plants, Submit, Next). This file holds
only the lab's data. The content build runs it.
"""
import functools
import math

from scenes import apparatus, camera, materials, orbiting, out_path, screens, sorting, tour, ui, write_json
from scenes.core import O, R, bind, bind_each, call, component, set_active

NS = "GettingTOKnowPlants."

# The tabs: each button's name is the activity it opens.
TABS = [("PartsOfPlant", "Parts of a plant"), ("PartsOfLeaf", "Parts of a leaf"), ("RootsGame", "Roots"),
        ("VenationGame", "Leaf venation")]

# Each part's own material, shared by the part's meshes and its highlighter, written beside the scene.
MATERIALS = {"Root": (0.92, 0.86, 0.66, 1), "Stem": (0.36, 0.6, 0.24, 1), "Leaf": (0.26, 0.58, 0.2, 1),
             "Flower": (0.95, 0.3, 0.45, 1), "Petiole": (0.42, 0.62, 0.25, 1), "Lamina": (0.3, 0.65, 0.24, 1),
             "Midrib": (0.78, 0.9, 0.55, 1), "Vein": (0.7, 0.86, 0.5, 1), "Apex": (0.2, 0.5, 0.16, 1),
             "Margin": (0.16, 0.42, 0.14, 1), "Twig": (0.3, 0.6, 0.22, 1)}
# What each part does, shown on its card when the student finds it.
PLANT_PARTS = [("Root", "Root: holds the plant in the ground and takes in water."),
               ("Stem", "Stem: holds up the leaves and flowers and carries water up."),
               ("Leaf", "Leaf: makes the plant's food from sunlight."),
               ("Flower", "Flower: makes the seeds of new plants.")]
LEAF_PARTS = [("Petiole", "Petiole: the stalk that joins the leaf to the stem."),
              ("Lamina", "Lamina: the broad, flat green part of the leaf."),
              ("Midrib", "Midrib: the thick vein down the middle of the leaf."),
              ("Vein", "Veins: the thin lines that carry water through the leaf."),
              ("Apex", "Apex: the tip of the leaf."),
              ("Margin", "Margin: the edge of the leaf.")]


material = functools.partial(materials.shared, "Plants")


def wear(o, part):
    """Gives an object (or the mesh under a tube) the part's shared material."""
    target = o if component(o, "MeshRenderer") else o["children"][0]
    component(target, "MeshRenderer")["material"] = material(part)
    return target


def clickable(o, part, cards):
    """Makes a mesh a part the student finds: its collider over its mesh, the highlighter that turns
    its material red under the pointer and, when pressed, shows and tags its card."""
    target = wear(o, part)
    target["components"] += [{"type": "BoxCollider", "size": [1, 1, 1]}, {
        "type": NS + "Highliter", "rendererd": material(part), "LeafImages": R(cards[part])}]
    return target


# The cards' column starts under the heading (which reaches down to 164): from 150 the first card's
# top ran under the heading's box.
CARDS_TOP = 176


def found_cards(prefix, parts, top=CARDS_TOP):
    """The cards of the parts to find, hidden until each is found, down the left of the screen."""
    return {name: ui.notice(prefix + name + "Card", said, ((30, -(top + k * 92)), (520, 82), ui.TL, ui.TL),
                            active=False)
            for k, (name, said) in enumerate(parts)}


def find_screen(prefix, heading, cards, enough_text, next_tab, next_caption, found_kind, parts_with_tint):
    """A find step's screen: what to find, the cards, the circlet (all found) and Submit, the button
    on to the next activity, and Reset, which takes the tags off and hides the cards again."""
    head = ui.notice(prefix + "Heading", heading, ((0, -100), (1000, 64), ui.T, ui.T), size=26)
    circlet = ui.notice(prefix + "Circlet", enough_text, ((30, -(CARDS_TOP + len(cards) * 92 + 10)), (520, 70), ui.TL, ui.TL),
                        size=26, color=sorting.GREEN_PANEL, active=False)
    go_on = ui.button_at(next_tab, next_caption, ((0, 0), (520, 64), ui.C, ui.C), size=26)
    submit = ui.group(prefix + "Submit", [go_on], ((30, -(CARDS_TOP + len(cards) * 92 + 90)), (520, 64), ui.TL, ui.TL),
                      active=False)
    reset = ui.button_at(prefix + "Reset", "Reset", ((30, 130), (200, 60), ui.BL, ui.BL), color=ui.RESET_RED, size=26)
    finder = O(prefix + "Finder", [{"type": NS + found_kind, "Submit": R(submit), "Circlet": R(circlet)}])
    bind(reset, *[call(p, NS + "Highliter", "ResetTag") for p in parts_with_tint],
         *[set_active(c, False) for c in cards.values()], set_active(submit, False), set_active(circlet, False))
    return [head] + list(cards.values()) + [circlet, submit, reset], finder, go_on


def plant_in_jar(cards):
    """A young plant standing in a glass jar of water, held in its mouth by a cotton plug: its tap root
    with side roots in the water, the stem out of the jar, four leaves, the flower at the top."""
    kids = [apparatus.beaker("Jar", (0, 0, 0), liquid=0.72)]
    root_pts = [(0, 0.34, 0), (0.005, 0.2, 0), (-0.004, 0.08, 0), (0, 0.012, 0)]
    root = apparatus.tube("Root", root_pts, 0.009, MATERIALS["Root"])
    kids.append(root)
    parts = [clickable(root, "Root", cards)]
    # The root's collider round its points, 5 cm out (the tube's mesh is drawn at its real size).
    lo = [min(p[i] for p in root_pts) - 0.05 for i in range(3)]
    hi = [max(p[i] for p in root_pts) + 0.05 for i in range(3)]
    box = component(root["children"][0], "BoxCollider")
    box["center"], box["size"] = [(lo[i] + hi[i]) / 2 for i in range(3)], [hi[i] - lo[i] for i in range(3)]
    for i, (dx, y) in enumerate(((-0.06, 0.26), (0.065, 0.22), (-0.05, 0.15), (0.055, 0.1))):
        side = apparatus.tube("SideRoot%d" % i, [(0, y, 0), (dx * 0.6, y - 0.03, 0), (dx, y - 0.07, 0.005)], 0.004,
                              MATERIALS["Root"], thin=True)
        wear(side, "Root")
        kids.append(side)
    # The stem runs into the flower's heart, which it holds up.
    stem = apparatus.rod("Stem", (0, 0.33, 0), (0, 0.95, 0), 0.014, MATERIALS["Stem"])
    # A plug of cotton wool in the jar's mouth holds the plant upright.
    kids.append(apparatus.prop("CottonPlug", "cylinder", (0, 0.305, 0), (0.21, 0.012, 0.21), (0.96, 0.95, 0.9, 1)))
    kids.append(stem)
    parts.append(clickable(stem, "Stem", cards))
    for i, (side, y) in enumerate(((-1, 0.5), (1, 0.58), (-1, 0.7), (1, 0.78))):
        leaf = apparatus.prop("Leaf%d" % i, "sphere", (side * 0.095, y, 0), (0.19, 0.07, 0.012), MATERIALS["Leaf"],
                              (0, 0, side * 18))
        kids.append(leaf)
        parts.append(clickable(leaf, "Leaf", cards))
    petals = [apparatus.prop("Petal%d" % k, "sphere", (0.045 * math.cos(a), 0.95 + 0.045 * math.sin(a), -0.01),
                             (0.07, 0.045, 0.012), MATERIALS["Flower"], (0, 0, math.degrees(a)))
              for k, a in enumerate(2 * math.pi * i / 6 for i in range(6))]
    flower = apparatus.group("Flower", (0, 0, 0), petals + [apparatus.prop("FlowerCentre", "sphere", (0, 0.95, -0.012),
                                                                            (0.04, 0.04, 0.03), (0.98, 0.82, 0.25, 1))])
    kids.append(flower)
    parts += [clickable(p, "Flower", cards) for p in petals]
    return apparatus.group("PlantInJar", (0, 0, 0), kids), parts


def parts_of_plant():
    cards = found_cards("Plant", PLANT_PARTS)
    plant, parts = plant_in_jar(cards)
    screen, finder, go_on = find_screen("Plant", "Tap each part of the plant: the root, the stem, a leaf and the flower.",
                                        cards, "You found all four parts!", "PartsOfLeaf", "On to the parts of a leaf",
                                        "RootsCirclet", parts)
    bench = O("PlantBench", [], [apparatus.table("Table", size=(3, 0.1, 1.6)), plant])
    return activity("PartsOfPlant", [bench, finder, ui.canvas("PlantCanvas", screen)], active=True), go_on


def leaf_on_stand(cards):
    """A big leaf held upright by its petiole in a wooden stand, facing the student: lamina, midrib,
    veins, apex and margin."""
    kids = [apparatus.block("LeafStand", (0, 0.03, 0), (0.16, 0.06, 0.1), [0.55, 0.38, 0.22, 1])]
    petiole = apparatus.rod("Petiole", (0, 0.04, 0), (0, 0.2, 0), 0.008, MATERIALS["Petiole"])
    lamina = apparatus.prop("Lamina", "sphere", (0, 0.52, 0), (0.34, 0.66, 0.01), MATERIALS["Lamina"])
    midrib = apparatus.rod("Midrib", (0, 0.2, -0.006), (0, 0.8, -0.006), 0.006, MATERIALS["Midrib"])
    kids += [petiole, lamina, midrib]
    parts = [clickable(petiole, "Petiole", cards), clickable(lamina, "Lamina", cards),
             clickable(midrib, "Midrib", cards)]
    for k, y in enumerate((0.3, 0.4, 0.5, 0.6, 0.7)):
        half = 0.17 * math.sqrt(max(0.0, 1 - ((y - 0.52) / 0.33) ** 2)) * 0.85
        for side in (-1, 1):
            vein = apparatus.rod("Vein%d%s" % (k, "L" if side < 0 else "R"), (0, y, -0.007),
                                 (side * half, y + 0.06, -0.007), 0.003, MATERIALS["Vein"])
            kids.append(vein)
            parts.append(clickable(vein, "Vein", cards))
    apex = apparatus.prop("Apex", "sphere", (0, 0.82, -0.004), (0.05, 0.06, 0.014), MATERIALS["Apex"])
    edge = [(0.17 * math.sin(t), 0.52 + 0.33 * math.cos(t), -0.002) for t in (2 * math.pi * i / 40 for i in range(41))]
    margin = apparatus.tube("Margin", edge, 0.005, MATERIALS["Margin"], thin=True)
    kids += [apex, margin]
    parts += [clickable(apex, "Apex", cards), clickable(margin, "Margin", cards)]
    # Boxes that do not steal each other's presses: the margin's is its right edge, in front of the
    # lamina's; the lamina's stands a little right of the midrib, so its middle is blade, not vein.
    box = component(margin["children"][0], "BoxCollider")
    box["center"], box["size"] = [0.17, 0.52, -0.004], [0.04, 0.36, 0.016]
    lamina_box = component(lamina, "BoxCollider")
    lamina_box["center"] = [0.05, 0, 0]
    # Half as big again as life, so that its thin veins and its edge can be tapped.
    return apparatus.group("LeafOnStand", (0, 0, 0), kids, active=False, scale=(1.5,) * 3), parts


def twig():
    """A twig of four leaves in a little pot: the leaf the student taps opens the big leaf."""
    pot = apparatus.beaker("TwigPot", (0, 0, 0), height=0.12, radius=0.07, liquid=0.6)
    stem_pts = [(0, 0.01, 0), (0, 0.3, 0), (0.03, 0.6, 0)]
    branch = apparatus.tube("TwigStem", stem_pts, 0.01, MATERIALS["Twig"])
    leaves = [apparatus.prop("TwigLeaf%d" % i, "sphere", (side * 0.1 + (0.01 if y > 0.45 else 0), y, 0),
                             (0.2, 0.08, 0.012), MATERIALS["Leaf"], (0, 0, side * 20))
              for i, (side, y) in enumerate(((-1, 0.3), (1, 0.4), (-1, 0.5), (1, 0.58)))]
    return apparatus.group("Twig", (0, 0, 0), [pot, branch] + leaves), leaves


def parts_of_leaf():
    cards = found_cards("Leaf", LEAF_PARTS)
    big, parts = leaf_on_stand(cards)
    small, leaves = twig()
    # Right of the middle: in the middle it covered the way on to the roots game under the cards.
    hint = ui.notice("TwigHint", "Tap a leaf of the twig to see it up close.", ((220, 230), (900, 64), ui.B, ui.B),
                     size=28)
    for leaf in leaves:
        leaf["components"] += [{"type": "BoxCollider", "size": [1, 1, 1]}, {
            "type": NS + "ImageContoller", "EnableLeaf": R(big), "DisableLeaf": R(small)}]
    screen, finder, go_on = find_screen("Leaf", "Tap each part of the leaf: petiole, lamina, midrib, veins, apex and "
                                        "margin.", cards, "You found all six parts!", "RootsGame",
                                        "On to the roots game", "Circlets", parts)
    back = ui.button_at("BackToTwig", "Back to the twig", ((250, 130), (280, 60), ui.BL, ui.BL), size=26)
    bind(back, set_active(big, False), set_active(small, True))
    # The hint on a canvas of the twig's own: it goes with the twig while the big leaf is up close and
    # comes back with it. The way back to the twig on the big leaf's: it shows only while there is a
    # twig to go back to.
    small["children"].append(ui.canvas("TwigHintCanvas", [hint]))
    big["children"].append(ui.canvas("BackToTwigCanvas", [back]))
    # What to tap on the leaf stands with the leaf: over the twig it asked for parts not yet shown.
    heading = screen.pop(0)
    big["children"].append(ui.canvas("LeafHeadingCanvas", [heading]))
    bench = O("LeafBench", [], [apparatus.table("Table", size=(3, 0.1, 1.6)), small, big])
    return activity("PartsOfLeaf", [bench, finder, ui.canvas("LeafCanvas", screen)]), go_on


def activity(name, kids, active=False):
    return O(name, [{"type": NS + "TopicActivity"}], kids, active=active)


def sorting_game(name, manager, heading, types, plants, note, **layout):
    """A colour-sorting game (the scene library's) on a canvas of its own, run by its `manager`."""
    game = O(manager)
    screen, comp = sorting.two_types(name[:-4] + "Screen", game, NS + manager, heading, types, plants, note, **layout)
    game["components"].append(comp)
    return activity(name, [game, ui.canvas(name[:-4] + "Canvas", [screen])])


tabs = sorting.tabs(TABS)
plant_activity, to_leaf = parts_of_plant()
leaf_activity, to_roots = parts_of_leaf()
restart = ui.button_at("StartAgain", "Start again", ((-30, 30), (240, 60), ui.BR, ui.BR), color=ui.RESET_RED, size=26)

# The camera: the orbit round the plant, the four views, the zoom slider (its value is the field of
# view) with its two buttons, and the guided tour's camera lesson.
PLACES = {"Front": ((0, 0.6, -2.1), (4, 0, 0)), "Left": ((-2.0, 0.6, 0.1), (4, 90, 0)),
          "Right": ((2.0, 0.6, 0.1), (4, -90, 0)), "Top": ((0, 2.4, -0.3), (80, 0, 0))}
views, view_buttons = camera.view_buttons()
zoom = ui.rect(ui.slider("ZoomSlider", 20, 70, 45, whole=True), (-24, -120), (220, 30), ui.RIGHT, ui.RIGHT)
zoom["components"].append({"type": NS + "ZoomButton"})
zoom_in = ui.button_at("ZoomInButton", "Zoom in", ((-24, -170), (106, 50), ui.RIGHT, ui.RIGHT), size=20)
zoom_out = ui.button_at("ZoomOutButton", "Zoom out", ((-138, -170), (106, 50), ui.RIGHT, ui.RIGHT), size=20)
# The slider's value is the field of view: Zoom in lowers it (a narrower view shows the plant bigger).
bind_each((zoom_in, zoom_out), zoom, NS + "ZoomButton", ("zoomout", "zoomIn"))
target = O("Target", pos=(0, 0.5, 0))
poses = camera.poses(PLACES)
cam = camera.main(*PLACES["Front"], fov=45, background=(0.9, 0.94, 0.98, 1))
# The orbit at the distance the camera stands from the target (its default threw it back).
orbiting.zoom_orbit(cam, NS, target, zoom, slider="ZoomSlider", minZoomV=20, ZoomMinBound=20,
                    distance=round(math.dist(PLACES["Front"][0], target["transform"]["position"]),
                                   3))
rig = O("CameraRig", [], [target] + list(poses.values()))
camera.switch(rig, NS, poses, view_buttons, cam)
lesson = tour.lesson(color=ui.PANEL)
guide = tour.Sliding("Getting to Know Plants: find the parts of a plant and of a leaf, then sort plants by their "
                     "roots and leaves by their veins. First learn to move the camera: press Next.")
post, post_fields = tour.look(field="postProcessingObject")
tour_holder = guide.script(O("Tour"), NS, lesson, **post_fields)
controls = ui.group("CameraControls", [views, zoom, zoom_in, zoom_out, guide.button, guide.leave])
frame_canvas = ui.canvas("FrameCanvas", [guide.screen] + tabs + [controls, restart] + list(lesson.values()), sorting=5)
ui.legible_tints(views, guide.button, zoom_in, zoom_out, *tabs)
IN_CONTROLS = ("CamViewButtons", "TourButton", "ExitTourButton")
# The lesson's last hint stays up after the lesson: over the table's front edge, clear of the flower
# and the twig's hint, where it would lie over the parts still to be tapped.
LESSON_END = {"cubeClickI": ((0, -400), (560, 50), ui.C, ui.C),
              # Where the zoom hint stood, beside the view buttons: in the middle it hid the plant's
              # upper leaves, the very thing the student drags round.
              "camOrbitClickI": ((-210, -10), (420, 110), ui.RIGHT, ui.RIGHT)}
ui.lay(frame_canvas, {("CameraControls/" + k if k.split("/")[0] in IN_CONTROLS else k): v
                      for k, v in dict(tour.Sliding.RECTS, **LESSON_END).items()})
manager = O("UIManager", [{"type": NS + "UIManager", "tabularButtons": [R(t, "Button") for t in tabs + [to_leaf, to_roots]],
                           "backButton": R(restart), "camFrontPos": R(poses["Front"]), "cameraPart": R(cam)}])
bind(restart, call(manager, NS + "UIManager", "RestartScene"))
# The camera's controls stand only over the 3D benches; a game's screen has the whole window. Back on
# a bench the camera glides to its front view.
for t in tabs + [to_leaf, to_roots]:
    bench = t["name"] in ("PartsOfPlant", "PartsOfLeaf")
    t["components"][1].setdefault("onClick", []).append(set_active(controls, bench))
    if bench:
        t["components"][1]["onClick"] += [call(manager, NS + "UIManager", "CamFrontReset"),
                                          call(manager, NS + "UIManager", "BackFromAllTabs")]
switcher = O("Activities", [{"type": "Controller"}], [
    plant_activity, leaf_activity,
    sorting_game("RootsGame", "RootsGM", sorting.ROOT_HEADING, sorting.ROOT_TYPES, sorting.ROOT_PLANTS,
                 sorting.ROOT_NOTE),
    sorting_game("VenationGame", "PartsLeafsGM", sorting.VENATION_HEADING, sorting.VENATION_TYPES,
                 sorting.VENATION_PLANTS, sorting.VENATION_NOTE, side=220)])

scene = {"objects": [O("EventManager", [{"type": "EventManager"}]), cam, rig, camera.sun(), post, tour_holder, manager,
                     frame_canvas, switcher, screens.event_system()]}
path = out_path(__file__, "GettingTOKnowPlants.json")
write_json(path, scene)
sorting.pictures_beside(path, scene)
materials.write_shared(path, "Plants", MATERIALS)
