"""Writes Asexual_Reproduction.json, the asexual reproduction stories: a menu of three stories on the
lab table. Binary fission: an amoeba in a dish; a click splits it in two, the eye then opens its
stages one by one on the stage slider. Budding: a yeast cell; a click grows its bud, the eye opens
the budding stages. Cloning: the white sheep and the black-faced sheep each give their cell; once both
have, a timed run of three messages over the animation panel and the cloning video, then the
surrogate mother and the cloned lamb. Back returns to the menu, Reset reloads the stories; the camera views
and zoom; guided mode leads through binary fission. This file holds only the scene's data."""

from scenes import apparatus, camera, drawn_picture, out_path, sceneswitch, screens, tour, ui, write_json
from scenes import geometry as g, micrographs as mg, orbiting
from scenes.animators import Anim, St, When
from scenes.core import O, R, bind, call, component, refs, set_active
from scenes.curves import move, scale
from scenes.props import hidden, made

NS = "Reproduction_Module."
Y = 0.95  # the samples' height, on their stand on the table
PICTURES = "sprites/Reproduction_Module/"

NUCLEUS, YEAST = [0.42, 0.3, 0.6, 1], [0.92, 0.84, 0.6, 1]
WHITE_WOOL, GREY_WOOL = [0.96, 0.95, 0.91, 1], [0.72, 0.7, 0.66, 1]
WHITE_FACE, BLACK_FACE = [0.93, 0.85, 0.8, 1], [0.14, 0.13, 0.13, 1]

BINARY_STAGES = [
    ("The amoeba grows to its full size and\ncopies its nucleus's material.", 1.0, 0.0),
    ("The nucleus stretches and divides\ninto two.", 1.15, 0.25),
    ("The cell grows long, a nucleus at\neach end.", 1.35, 0.55),
    ("The cytoplasm pinches in at the\nmiddle.", 1.45, 0.8),
    ("Two daughter amoebae, each a whole\nnew organism.", 1.5, 1.0),
]
BUDDING_STAGES = [
    ("A full-grown yeast cell.", 0.0),
    ("A small bulge, the bud, grows out of\nits side.", 0.3),
    ("The nucleus divides; one nucleus\nmoves into the bud.", 0.55),
    ("The bud grows nearly as big as the\nparent.", 0.8),
    ("The bud breaks away, or stays on and\nbuds again: a chain.", 1.0),
]
MESSAGES = ["A body cell of the white sheep gives its nucleus: all the genes of the new lamb.",
            "The egg of the black-faced sheep has its own nucleus taken out, then the white sheep's nucleus is "
            "put in.",
            "The egg grows into an embryo, which is placed in the womb of a third sheep, the surrogate mother."]


def stage_view(name, heading, stages, picture_of, slider_name, step_names):
    """A stage view: the pictures and descriptions (one shown at a time by the stage slider), the
    slider and its previous and next buttons."""
    pictures, texts = [], []
    for k, stage in enumerate(stages):
        words, asset = stage[0], PICTURES + "%s%d.png" % (name.lower(), k)
        drawn_picture(asset, 160, 120, picture_of(*stage[1:]), background=(0.97, 0.98, 1.0))
        pic = ui.rect(O("%sPicture%d" % (name, k), [{"type": "Image", "sprite": {"asset": asset},
                                                     "preserveAspect": True}], ui=True, active=k == 0),
                      (0, 60), (420, 300), ui.C, ui.C)
        pictures.append(pic)
        texts.append(ui.text_at("%sText%d" % (name, k), words, ((0, -140), (620, 90), ui.C, ui.C), 24))
        texts[-1]["active"] = k == 0
    slider = ui.rect(ui.slider(slider_name, 0, 4, 0, whole=True), (0, -210), (420, 30), ui.C, ui.C)
    prev = ui.button_at(step_names[0], "Previous", ((-330, -210), (180, 56), ui.C, ui.C), size=24)
    nxt = ui.button_at(step_names[1], "Next stage", ((330, -210), (200, 56), ui.C, ui.C), size=24)
    title = ui.text_at(name + "Title", heading,
                       ((0, 240), (620, 50), ui.C, ui.C), 30)
    view = ui.panel(name, [title] + pictures + texts + [slider, prev, nxt], ui.PANEL, False,
                    ((0, -10), (900, 600), ui.C, ui.C))
    return view, pictures, texts, slider, prev, nxt


def sheep(name, pos, wool, face):
    """A sheep standing on the table: its woolly body (bumps of fleece on it), its head with two ears
    held out sideways, and four thin legs, the head and legs in `face`."""
    x, y, z = pos
    fleece = [g.ellipsoid_field((x, y + 0.21, z), (0.16, 0.085, 0.085))]
    fleece += [g.ellipsoid_field((x + dx, y + 0.21 + dy, z + dz), (0.05, 0.045, 0.045))
               for dx, dy, dz in ((-0.1, 0.05, 0.03), (-0.1, 0.05, -0.03), (0, 0.07, 0.035), (0, 0.07, -0.035),
                                  (0.09, 0.06, 0.03), (0.09, 0.06, -0.03), (-0.14, 0.0, 0), (0.05, -0.03, 0.06),
                                  (0.05, -0.03, -0.06), (-0.06, -0.03, 0.06), (-0.06, -0.03, -0.06))]
    body = g.smooth_union(fleece, 0.025)
    kids = [made(name + "Body", g.implicit(body, (x, y + 0.22, z), reach=0.3), "sheep-fleece", color=wool)]
    head = g.smooth_union([g.ellipsoid_field((x + 0.2, y + 0.29, z), (0.05, 0.04, 0.035)),
                           g.ellipsoid_field((x + 0.245, y + 0.27, z), (0.035, 0.028, 0.026))], 0.02)
    kids.append(made(name + "Head", g.implicit(head, (x + 0.215, y + 0.28, z), reach=0.12), "sheep-head", color=face))
    for side in (-1, 1):
        kids.append(made(name + "Ear%d" % side, g.sweep([(x + 0.19, y + 0.31, z + side * 0.03),
                                                        (x + 0.18, y + 0.305, z + side * 0.07)], 0.009), "sheep-ear",
                         color=face))
    for k, (dx, dz) in enumerate(((-0.1, -0.045), (-0.1, 0.045), (0.1, -0.045), (0.1, 0.045))):
        kids.append(made(name + "Leg%d" % k, g.sweep([(x + dx, y + 0.16, z + dz), (x + dx, y, z + dz)], 0.013), "leg",
                         color=face))
    return apparatus.group(name, (0, 0, 0), kids)


def dish(name, x):
    """A glass dish on its stand: the sample lies in it."""
    return apparatus.group(name, (x, 0, 0), [
        apparatus.barrel(name + "Stand", (0, 0.82, 0), (0.14, 0.08, 0.14), [0.35, 0.37, 0.42, 1]),
        apparatus.barrel(name + "Glass", (0, 0.875, 0), (0.34, 0.03, 0.34), [0.8, 0.9, 0.95, 0.5])])


# A Petri dish's glass (its outside from the axis at the floor up to the rim) and the water in it.
# Wide enough for both daughters once they have moved apart (the halves' clip moves each 0.12 out).
DISH_OUTSIDE, DISH_WALL, DISH_WATER = [(0.0, 0.0), (0.3, 0.0), (0.305, 0.004), (0.305, 0.075)], 0.004, 0.066
POND_WATER = [0.62, 0.8, 0.95, 0.35]
# A living amoeba's grey-blue cytoplasm, see-through enough for its nucleus to show.
CYTOPLASM = [0.66, 0.78, 0.88, 0.6]
# An amoeba's half (x > 0 the right one, the left mirrored): a flat body the nucleus sits in, and the
# blunt pseudopodia it pushes out over the dish's floor, (from, to, thickness) along it; the whole
# flattened to `AMOEBA_FLAT` of its height, as a living amoeba lies spread on glass.
AMOEBA_BODY = ((0.035, 0, 0), (0.075, 0.03, 0.07))
PSEUDOPODIA = {1: [((0.06, 0, 0.01), (0.14, 0, 0.035), 0.026), ((0.04, 0, -0.04), (0.09, 0, -0.105), 0.022),
                   ((0.02, 0, 0.05), (0.06, 0, 0.1), 0.018)],
               -1: [((-0.06, 0, -0.01), (-0.135, 0, -0.05), 0.025), ((-0.04, 0, 0.04), (-0.11, 0, 0.09), 0.021),
                    ((-0.03, 0, -0.05), (-0.045, 0, -0.11), 0.017)]}
AMOEBA_FLAT = 0.55


def amoeba_mesh(side):
    (bx, by, bz), radii = AMOEBA_BODY
    body = g.smooth_union([g.ellipsoid_field((side * bx, by, bz), radii)] +
                          [g.capsule_field(a, b, r) for a, b, r in PSEUDOPODIA[side]], 0.03)
    return g.implicit(body, (side * bx, 0, 0), reach=0.2, steps=48).moved(scale=(1, AMOEBA_FLAT, 1))


# The body's half height: it lies on the dish's floor.
AMOEBA_HALF_HEIGHT = max(p[1] for p in amoeba_mesh(1).positions)


def petri_dish(name, x, floor):
    """A glass Petri dish of water on its stand, its floor's top at `floor`: the sample lies on the
    floor under the water."""
    base = floor - DISH_WALL
    glass = g.vessel(DISH_OUTSIDE, DISH_WALL, lip=False).moved((0, base, 0))
    water = g.filling(DISH_OUTSIDE, DISH_WALL, DISH_WATER).moved((0, base, 0))
    return apparatus.group(name, (x, 0, 0), [
        apparatus.barrel(name + "Stand", (0, (0.8 + base) / 2, 0), (0.16, (base - 0.8) / 2, 0.16),
                         [0.35, 0.37, 0.42, 1]),
        made(name + "Glass", glass, "petri-dish", color=[0.85, 0.93, 1, 0.3]),
        made(name + "Water", water, "petri-dish-water", color=POND_WATER)])


def amoeba_half(word, side):
    """One half of the amoeba (its own mesh, the nucleus in it): together the two make one amoeba
    spread on the dish's floor, its pseudopodia out all round; apart, two."""
    return apparatus.group("AmoebaHalf" + word, (0, 0, 0), [
        made("Cytoplasm" + word, amoeba_mesh(side), "amoeba-" + word.lower(), color=CYTOPLASM),
        apparatus.prop("Nucleus" + word, "sphere", (side * 0.012, 0.008, 0), (0.05, 0.026, 0.05), NUCLEUS)])


def asexual():
    # The room and the table (its top at 0.8).
    room = apparatus.lab_room("Lab", 0.3, (2.6, 1.0), (2.4, 0.9), 2.0)

    # Binary fission: the amoeba's two halves, together until it is played, on the floor of a dish of
    # water (a lump on the stand's grey top was no amoeba a student knew).
    halves = [amoeba_half(word, side) for word, side in (("Left", -1), ("Right", 1))]
    split = St("Divide", 3, curves=[move("AmoebaHalfLeft", (0, (0, 0, 0)), (3, (-0.12, 0, 0))),
                                   move("AmoebaHalfRight", (0, (0, 0, 0)), (3, (0.12, 0, 0))),
                                   scale("AmoebaHalfLeft", (0, (1.3, 1, 1)), (3, (1, 1, 1))),
                                   scale("AmoebaHalfRight", (0, (1.3, 1, 1)), (3, (1, 1, 1)))])
    # Its Idle holds the one amoeba together, and "Play" cleared goes back to it, so that a guided
    # mode begun after a free play asks for a division still to come.
    whole = St("Idle", curves=[move("AmoebaHalf" + w, (0, (0, 0, 0))) for w in ("Left", "Right")] +
               [scale("AmoebaHalf" + w, (0, (1, 1, 1))) for w in ("Left", "Right")])
    amoeba = O("Amoeba", [Anim("AmoebaDivides", ["Play"], [whole, split],
                               [When("Idle", "Divide", "Play"), When("Divide", "Idle", "Play", on=False)]),
                          {"type": "BoxCollider", "size": [0.5, 0.12, 0.2]}, {"type": "MeshOutline"}],
               halves, pos=(0, Y, 0))
    binary_eye = ui.button_at("BinaryEyeButton", "Look at the stages", ((0, 40), (360, 64), ui.B, ui.B), size=26,
                              active=False)
    binary_view, b_pics, b_texts, b_slider, b_prev, b_next = stage_view(
        "BinaryFissionStages", "The stages of binary fission", BINARY_STAGES, mg.amoeba_dividing, "BinarySlider", ("PreviousButton1", "NextButton1"))
    binary = O("BinaryFission", [{"type": NS + "TopicActivity"}],
               [petri_dish("AmoebaDish", 0, Y - AMOEBA_HALF_HEIGHT), amoeba], active=False)

    # Budding: a yeast cell whose bud grows when it is played.
    # The clip's scales are the bud's own, from a speck to nearly the parent's size (0.2 across); its
    # centre moves out as it grows, so that it stays on the cell's side instead of floating off it.
    grown = (0.15, 0.135, 0.135)
    speck = tuple(0.05 * v for v in grown)
    bud = apparatus.prop("Bud", "sphere", (0.1, 0, 0), speck, YEAST)
    grow = St("Grow", 3, curves=[scale("Bud", (0, speck), (3, grown)), move("Bud", (0, (0.1, 0, 0)), (3, (0.15, 0, 0)))])
    yeast = O("Yeast", [Anim("YeastBuds", ["Play"], [St("Idle", curves=[scale("Bud", (0, speck)),
                                                                         move("Bud", (0, (0.1, 0, 0)))]), grow],
                             [When("Idle", "Grow", "Play"), When("Grow", "Idle", "Play", on=False)]),
                        {"type": "BoxCollider", "size": [0.4, 0.2, 0.2]}, {"type": "MeshOutline"}],
              [apparatus.prop("YeastCell", "sphere", (0, 0, 0), (0.2, 0.18, 0.18), YEAST),
               apparatus.prop("YeastNucleus", "sphere", (0, 0.02, -0.06), (0.05, 0.05, 0.05), NUCLEUS), bud],
              pos=(0, Y + 0.03, 0))
    budding_eye = ui.button_at("BuddingEyeButton", "Look at the stages", ((0, 40), (360, 64), ui.B, ui.B), size=26,
                               active=False)
    budding_view, y_pics, y_texts, y_slider, y_prev, y_next = stage_view(
        "BuddingStages", "The stages of budding", BUDDING_STAGES, mg.yeast_budding, "BuddingSlider", ("PreviousButton2", "NextButton2"))
    budding = O("Budding", [{"type": NS + "TopicActivity"}], [dish("YeastDish", 0), yeast], active=False)

    # Cloning: the two donor ewes on the table (the story's scripts know them as its two goats), the
    # surrogate mother and the lamb hidden until the end. The lamb is white-faced, as the ewe whose
    # cell it grew from.
    white, black = sheep("WhiteGoat", (-0.55, 0.8, 0), WHITE_WOOL, WHITE_FACE), sheep("BlackGoat", (0.3, 0.8, 0),
                                                                                   GREY_WOOL, BLACK_FACE)
    mother = hidden(sheep("SurrogateMother", (-0.55, 0.8, 0), [0.8, 0.74, 0.62, 1], BLACK_FACE))
    lamb = hidden(sheep("Lamb", (0.05, 0.8, -0.1), WHITE_WOOL, WHITE_FACE))
    lamb["transform"].update(scale=[0.6, 0.6, 0.6], position=[0.0, 0.32, 0.0])
    white_btn = ui.button_at("WhiteGoatButton", "Take a cell of the white sheep", ((-300, 130), (420, 64), ui.B, ui.B),
                             size=24)
    black_btn = ui.button_at("BlackGoatButton", "Take an egg of the black-faced sheep", ((300, 130), (420, 64), ui.B, ui.B),
                             size=24)
    goat_buttons = ui.group("GoatButtons", [white_btn, black_btn], active=False)
    white_marker = O("WhiteGoatPlace", pos=(-0.5, 0.8, 0))
    black_marker = O("BlackGoatPlace", pos=(0.35, 0.8, 0))
    cloning = O("Cloning", [{"type": NS + "TopicActivity"}], [white, black, mother, lamb, white_marker, black_marker],
                active=False)

    # The cloning story's panel: the messages, the video with its play and pause, the end panel.
    # High on the wall, clear of the sheep's heads on the table below them; the last message over
    # the end's words, so that the story reads in its order from the top.
    messages = [ui.notice("Message%d" % k, m, ((0, 310), (900, 70), ui.C, ui.C), size=24, active=False)
                for k, m in enumerate(MESSAGES)]
    # The player draws on the picture it sits on; the panel names it.
    picture = ui.rect(O("VideoPicture", [{"type": "RawImage", "color": ui.WHITE},
                                         {"type": "VideoPlayer", "source": "Url", "playOnAwake": False}], ui=True),
                      (0, -60), (640, 360), ui.C, ui.C)
    video = O("CloningVideo", [{"type": NS + "videoScript", "videoName": "Cloning"}], [picture], ui=True)
    video["components"][0].update(videoImage=R(picture), moviePlayer=R(picture, "VideoPlayer"))
    pause = ui.button_at("PauseButton", "Pause", ((-120, -280), (200, 56), ui.C, ui.C), size=24)
    play = ui.button_at("PlayButton", "Play", ((120, -280), (200, 56), ui.C, ui.C), size=24, active=False)
    anim_panel = ui.panel("AnimPanel", [video, pause, play], [0, 0, 0, 0], True, ui.FULL)
    heading = ui.notice("CloningHeading", "Cloning: Dolly the sheep's way", ((0, -96), (700, 56), ui.T, ui.T), size=30,
                        color=ui.NAVY, ink=ui.WHITE, active=False)
    tube_btn = ui.button_at("TubeButton", "Place the embryo in the surrogate mother", ((0, 40), (560, 64), ui.B, ui.B),
                            size=24)
    done_btn = ui.button_at("DoneButton", "Done", ((0, 120), (200, 56), ui.B, ui.B), size=24)
    # Under the last message, which stays on the screen with it.
    panel4 = ui.group("AnimPanel4", [ui.notice("EndText", "The lamb is born: a clone of the white sheep, with all its genes.",
                                               ((0, 215), (900, 70), ui.C, ui.C), size=24), tube_btn, done_btn],
                      active=False)
    new_panel = ui.group("NewAnimPanel", messages, active=False)
    anim1 = ui.group("Anim1Panel", [new_panel, anim_panel, panel4], active=False)

    story = O("CloningStory")
    # The screen: the menu of the three stories, back, reset, the way to the organs scene.
    # The card stands lower than the lab's usual place, clear of the menu's last button (it met
    # "Human reproductive organs" at its foot).
    guided = tour.GuidedMode(where=((40, 40), (460, 240), ui.BL, ui.BL))
    tabs = [ui.button_at(n, w, ((60, 140 - 90 * k), (360, 70), ui.L, ui.L), size=26)
            for k, (n, w) in enumerate((("BinaryFission", "Binary fission"), ("Budding", "Budding"),
                                        ("Cloning", "Cloning")))]
    organs = ui.button_at("OrgansButton", "Human reproductive organs", ((60, -160), (360, 64), ui.L, ui.L), size=22,
                          color=ui.NAVY)
    sceneswitch.opens_scene(organs, NS, "Reproduction_Module")
    about = ui.button_at("AboutButton", "What is asexual reproduction?", ((60, 230), (360, 64), ui.L, ui.L), size=22,
                         color=ui.NAVY)
    menu = ui.group("DisplayMenu", tabs + [organs, about])
    info_ok = ui.button_at("AboutOk", "OK", ((0, 24), (160, 56), ui.B, ui.B), size=26)
    info = ui.panel("AsexualInfo", [
        ui.text_at("AboutTitle", "Asexual reproduction", ((0, -20), (460, 50), ui.T, ui.T), 28),
        ui.text_at("AboutText", "One parent makes new organisms on\nits own, with no germ cells: a single\n"
                   "cell splits in two (binary fission),\na bud grows out and breaks away\n(budding); a "
                   "clone is made from\none body cell.", ((0, -80), (460, 220), ui.T, ui.T), 23,
                   align="UpperCenter"), info_ok], ui.PANEL, False, ((460, 60), (500, 400), ui.L, ui.L))
    bind(info_ok, set_active(info, False))
    title = ui.notice("Title", "Asexual reproduction: one parent, no germ cells", ((0, -24), (760, 60), ui.T, ui.T),
                      size=28, color=ui.NAVY, ink=ui.WHITE)
    back = ui.button_at("BackButton", "Back to menu", ((-120, 30), (200, 64), ui.BR, ui.BR), size=26)
    reset = ui.button_at("ResetButton", "Reset", ((-340, 30), (200, 64), ui.BR, ui.BR), size=26, color=ui.RESET_RED)
    views, view_buttons = camera.view_buttons(caption=None)
    zoom = ui.rect(ui.slider("ZoomSlider", 20, 80, 50, whole=True), (-24, -120), (220, 30), ui.RIGHT, ui.RIGHT)
    zoom_label = ui.notice("ZoomLabel", "Zoom", ((-24, -84), (220, 38), ui.RIGHT, ui.RIGHT), size=24)

    cam = camera.main(pos=(0, 1.25, -1.5), rot=(14, 0, 0), outline=True)
    poses = camera.poses({"Front": ((0, 1.25, -1.5), (14, 0, 0)), "Left": ((-1.4, 1.3, -0.7), (18, 60, 0)),
                          "Right": ((1.4, 1.3, -0.7), (18, -60, 0)), "Top": ((0, 2.4, -0.2), (80, 0, 0))})
    target = O("OrbitTarget", pos=(0, Y, 0))
    camera.switch(cam, NS, poses, view_buttons, cam, caption=None)
    orbiting.zoom_orbit(cam, NS, target, zoom, minZoomV=20, maxZoomV=80)

    guide = O("Guide")
    chain = NS + "Intruction_Manager"
    card = guided.card
    cards = [
        # The Next shows only on the cards that ask for it (this one and the last): on a card that
        # asks for a control or a click, it moved the card on with the control not pressed.
        card("Guided mode walks you through binary fission. Press Next.", name="Welcome",
             nexts=[call(guide, chain, "I_asexual"), set_active(guided.next, False)]),
        card("Press Binary fission.", name="Binary", button=tabs[0]),
        card("Click the amoeba in the dish to see it divide.", name="Amoeba"),
        card("Press Look at the stages.", name="Eye", button=binary_eye),
        card("Press Next stage to go through the stages.", name="Stages", button=b_next),
        card("Press Previous to look again, then Next.", name="Previous", button=b_prev),
        card("Now explore budding and cloning on your own.", name="Done",
             nexts=[call(guide, NS + "Instruction_", "ActivateAllBtns"),
                    call(guide, NS + "Instruction_", "InstructionEnded")] +
             [call(guide, chain, "ToggleButton", R(b, "Button")) for b in tabs]),
    ]
    # Guided mode starts with the samples as they were before any play.
    manager = guided.manager(cards, [call(guide, NS + "Instruction_", "InstructionStarted"),
                                     call(guide, chain, "MainScreen"), call(amoeba, NS + "Binary", "returnAnim"),
                                     call(yeast, NS + "Budding", "returnAnim")])

    # The samples and the story wired.
    for sample, kind, eye, view, step in ((amoeba, "Binary", binary_eye, binary_view, "I_EyeButton"),
                                          (yeast, "Budding", budding_eye, budding_view, "I_EyeButton2")):
        sample["components"].insert(0, {"type": NS + kind, "eyeButton": R(eye), "_Sample": R(sample),
                                        "_Instruction": R(manager, "InstructionsManager"),
                                        "refInstraction": R(guide, NS + "Instruction_")})
        bind(eye, set_active(view, True), set_active(eye, False), call(guide, chain, step))
    slides = O("StageSliders", [{"type": NS + "SliderScript", "mainSlider1": R(b_slider, "Slider"),
                                 "panels1": refs(b_pics), "discriptions1": refs(b_texts),
                                 "mainSlider2": R(y_slider, "Slider"), "panels2": refs(y_pics),
                                 "discriptions2": refs(y_texts)}])
    for nxt, prev, k, more in ((b_next, b_prev, 1, ""), (y_next, y_prev, 2, "2")):
        bind(nxt, call(slides, NS + "SliderScript", "valueIncreace%d" % k), call(guide, chain, "I_NextButton" + more))
        bind(prev, call(slides, NS + "SliderScript", "valueDecreace%d" % k), call(guide, chain, "I_Previous" + more))
    # Previous leads to the last card, which asks for Next.
    component(b_prev, "Button")["onClick"].append(set_active(guided.next, True))

    eggs = [O("WhiteGoatEgg"), O("BlackGoatEgg")]
    # Each ewe's egg, released by its button, tells the other's.
    for egg, other, btn, step in ((eggs[0], eggs[1], white_btn, "I_Wgoat"), (eggs[1], eggs[0], black_btn, "I_Bgoat")):
        egg["components"].append({"type": NS + "EggReleaseControl",
                                  "AnimBeginControl": R(story, NS + "wait_for_second"),
                                  "otherGoatEggControl": R(other, NS + "EggReleaseControl")})
        bind(btn, call(egg, NS + "EggReleaseControl", "ReleaseEgg"), call(guide, chain, step), set_active(btn, False))
    story["components"].append({"type": NS + "wait_for_second", "anim1Panel": R(anim1), "newAnimPanel": R(new_panel),
                                "heading": R(heading), "animPanel": R(anim_panel), "animPanel4": R(panel4),
                                "playPause": [R(play), R(pause)], "Messages": refs(messages),
                                "goat1": R(white), "goat2": R(black), "goat1Button": R(white_btn),
                                "goat2Button": R(black_btn), "goat1Placeholder": R(white_marker),
                                "goat2PlaceHolder": R(black_marker), "cameraViewButtons": R(views),
                                "tabsContainer": R(menu), "backToFirstScreen": R(back), "resetB": R(reset),
                                "ParentSheepButton": R(done_btn, "Button"), "ChildShip": R(lamb),
                                "videoPanel": R(video, NS + "videoScript")})
    bind(pause, call(story, NS + "wait_for_second", "PlayPause"), set_active(pause, False), set_active(play, True))
    bind(play, call(story, NS + "wait_for_second", "PlayPause"), set_active(play, False), set_active(pause, True))
    bind(tube_btn, call(story, NS + "wait_for_second", "Panel4"), set_active(mother, True), set_active(tube_btn, False),
         call(guide, chain, "I_tube"))
    bind(done_btn, call(story, NS + "wait_for_second", "ShowChildSheep"), call(guide, chain, "I_DoneButton"),
         set_active(back, True), set_active(reset, True))
    bind(reset, call(story, NS + "wait_for_second", "ReloadScene"))
    # Back: from a story to the menu (the story and its views closed).
    bind(back, set_active(menu, True), *[set_active(o, False) for o in (binary_view, budding_view, binary_eye, budding_eye,
                                                                       goat_buttons, binary, budding, cloning)],
         call(guide, chain, "I_Back"), call(guide, chain, "I_Back2"))
    for tab, extra in zip(tabs, ([], [call(guide, chain, "I_Budding")],
                                 [call(guide, chain, "I_Cloning"), set_active(goat_buttons, True)])):
        bind(tab, set_active(menu, False), *extra)
    guide["components"] = [
        {"type": NS + "Instruction_", **{v.lower() + "Btn": R(b, "Button") for v, b in view_buttons.items()},
         "backBtn": R(back, "Button"), "resetBtn": R(reset, "Button"), "camSlider": R(zoom, "Slider"),
         "mainCam": R(cam), "instructionNext": R(guided.next, "Button")},
        {"type": chain, "displayMenu": R(info), "binnaryButton": R(tabs[0], "Button"),
         "buddingButton": R(tabs[1], "Button"), "cloningButton": R(tabs[2], "Button"),
         "nextButton1": R(b_next, "Button"), "PreviousButton1": R(b_prev, "Button"),
         "nextButton2": R(y_next, "Button"), "PreviousButton2": R(y_prev, "Button"), "BackButton": R(back, "Button"),
         "resetButton": R(reset, "Button"), "WGoat": R(white_btn, "Button"), "BGoat": R(black_btn, "Button"),
         "tubeButton": R(tube_btn, "Button"), "doneButton": R(done_btn, "Button"),
         "refInstraction": R(guide, NS + "Instruction_"), "_Instruction": R(manager, "InstructionsManager")},
        {"type": NS + "UIManager", "tabularButtons": refs(tabs, "Button")}]

    bind(about, call(guide, chain, "Display_asexual"))
    screen = ui.canvas("Canvas", [title, heading, menu, info, binary_eye, budding_eye, goat_buttons,
                                  binary_view, budding_view, anim1, back, reset, views, zoom_label,
                                  zoom] + guided.screen)
    ui.legible_tints(menu, binary_eye, budding_eye, goat_buttons, binary_view, budding_view, anim1,
                     back, reset, views, guided.button, guided.next)
    ui.lay(screen, {k: v for k, v in camera.VIEW_RECTS.items() if not k.endswith("Caption")})

    topics = O("Topics", [{"type": "Controller"}], [binary, budding, cloning])
    scene = {"objects": [O("EventManager", [{"type": "EventManager"}]), guide, cam, camera.sun(), target, room,
                         topics, story, slides] + eggs + [manager, screen] + list(poses.values()) +
             [screens.event_system()]}
    write_json(out_path(__file__, "Asexual_Reproduction.json"), scene)
