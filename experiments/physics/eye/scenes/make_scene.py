#!/usr/bin/env python3
"""Writes Eye.json, the human-eye lab on the scene library's tabbed lab: two tabs, "Eye & it's
working" (the model eye opened by a slider and its parts named by labels; a candle's image formed on
the retina) and "Correction of Eye Defects" (myopia, hypermetropia and presbyopia, both at once),
where the student shows where the image forms without a lens, then puts lenses from a tray before
the eye and watches the eye's view blur or clear, and ends with quizzes. The tour leads through all
five. Laid out against 1920 x 1080; every builder is the scene library's, this file holds the
bench's data. The content build runs it.
"""
import functools

from scenes import apparatus, chembench, geometry, kit, labframe, out_path, questions, ui, write_json
from scenes import eyeball, meshes as M, realsize, viewpoints
from scenes.animators import state
from scenes.core import O, R, bind, call
from scenes.curves import move, show, with_curves
from scenes.labels import text3d

NS = "Eye."
EYE = (0.25, 0.28, 0)   # the model eye of the defect benches, looking along -x
R_EYE = eyeball.RADIUS
LENS_X = 0.18           # the eye's own lens
RETINA_X = 0.355
CORRECT_X = 0.0         # where a lens is held before the eye
WHITE = [0.97, 0.96, 0.93, 1]
GLASS = eyeball.GLASS
RAY = [1.0, 0.85, 0.1, 1]
WOOD, METAL, DARK = apparatus.WOOD, apparatus.METAL, apparatus.DARK
WAX = [0.96, 0.94, 0.85, 1]
FLAME = [1.0, 0.6, 0.1, 1]


# ---- shapes ------------------------------------------------------------------------------------------
def shape(name, mesh, label, pos, color, rot=(0, 0, 0), scale=(1, 1, 1), active=True):
    return apparatus.prop(name, M.asset(mesh, label), pos, scale, color, rot, active=active)


def rays(name, paths):
    """A ray diagram as one mesh: a thin tube along each path, hidden until the bench shows it."""
    tubes = [geometry.sweep(p, 0.0022, sides=6, smooth=False) for p in paths]
    return shape(name, tubes[0].merged(*tubes[1:]), name.lower(), (0, 0, 0), RAY, active=False)


real_part = functools.partial(realsize.part, NS)  # a part of the lab drawn by its mesh at its real size


def stand(name, pos, height, top=0.02):
    """A stand on the table: a round foot and a rod up to `height`."""
    x, _, z = pos
    return apparatus.group(name, (x, 0, z), [
        apparatus.prop(name + "Foot", "cylinder", (0, 0.006, 0), (0.08, 0.006, 0.08), DARK),
        apparatus.rod(name + "Rod", (0, 0.01, 0), (0, height - top, 0), 0.006, METAL)])


# ---- the pictures the eye sees --------------------------------------------------------------------
def picture(name, far, ghost=False):
    """What the eye looks at, drawn from blocks on its backdrop, none on another: a house and a tree
    far off, or a page of a book. A ghost copy (the blur's) is drawn only while the view is blurred."""
    def block(n, pos, size, color, kids=()):
        c = list(color[:3]) + [0 if ghost else color[3]]
        return ui.rect(O(n, [{"type": "Image", "color": c, "raycastTarget": False}], list(kids), ui=True), pos, size)
    if far:
        wall = block("Wall", (-50, -20), (110, 50), [0.9, 0.75, 0.55, 1], [
            block("Door", (-20, -10), (22, 30), [0.4, 0.25, 0.1, 1]),
            block("Window", (25, 5), (20, 20), [0.3, 0.5, 0.85, 1])])
        kids = [block("Ground", (0, -65), (300, 40), [0.4, 0.7, 0.35, 1]), wall,
                block("Roof", (-50, 18), (130, 26), [0.7, 0.2, 0.15, 1]),
                block("Trunk", (80, -30), (16, 30), [0.45, 0.3, 0.15, 1]),
                block("Crown", (80, 15), (70, 60), [0.2, 0.55, 0.2, 1])]
        back = block("Sky", (0, 0), (300, 170), [0.75, 0.88, 1, 1], kids)
    else:
        kids = [block("Heading", (0, 60), (200, 18), [0.15, 0.2, 0.45, 1])]
        kids += [block("Line%d" % i, (-30, 30 - 20 * i), (200, 8), [0.2, 0.2, 0.2, 1]) for i in range(5)]
        kids += [block("Figure", (105, -5), (70, 80), [0.85, 0.45, 0.2, 1])]
        back = block("Page", (0, 0), (300, 170), [1, 1, 0.96, 1], kids)
    return ui.rect(O(name, [{"type": "CanvasGroup"}], [back], ui=True), (0, 0), (300, 170))


def eye_view(name, caption, far, blur, where):
    """A card with what the eye sees, blurred by the eye camera's blur: its caption above the view
    (the sharp picture, child 0, and four ghosts of it)."""
    view = ui.rect(O(name + "View", [], [picture(name + ("Sharp" if i == 0 else "Ghost%d" % i), far, i > 0)
                                     for i in range(5)],
                     ui=True), (0, -20), (300, 170))
    card = ui.panel(name, [ui.text_at(name + "Caption", caption, ((0, -8), (340, 34), ui.T, ui.T), size=22), view],
                    where=where)
    cam = O(name + "Camera", [{"type": "Camera", "enabled": False, "fieldOfView": 40},
                              {"type": NS + "CameraBlur", "blur": blur, "view": R(view)}],
            pos=(EYE[0], EYE[1], EYE[2]), rot=(0, -90, 0))
    return card, cam


# ---- the benches ---------------------------------------------------------------------------------
def bench_screen(name, kids):
    """A bench's own screen (its panels and quizzes go with the bench)."""
    return ui.canvas(name + "Screen", kids, sorting=2)


def target():
    return O("target", pos=(0, 0.3, 0))


def eye_bench():
    """The labelled eye: the model opened by the slider (its upper half lifted away), each part named
    by a label on a ring round it with a line to the part."""
    eye, parts, _ = eyeball.model_eye("ModelEye", (0, 0.3, 0), 0.13, opened=True)
    anim = kit.anim("ModelEye", [state("OpenEye", 1)], idle=False, default="OpenEye")
    with_curves(anim["runtimeAnimatorController"]["layers"][0]["states"][0],
                move("ModelEyeScleraTop", (0, (0, 0, 0)), (1, (0, 0.16, 0))))
    eye["components"].append(anim)
    slider = ui.slider("OpenSlider", 0, 1, 0)
    slider_panel = ui.panel("OpenPanel", [ui.text_at("OpenCaption", "Drag to open the eye", ((0, -6), (380, 34), ui.T,
                                                                                              ui.T), size=22),
                                          ui.rect(slider, (0, 18), (360, 28), ui.B, ui.B)],
                            where=((-24, -330), (420, 90), ui.RIGHT, ui.RIGHT))
    # Both low at the right, under the labels' columns, which stand wider apart when the camera is
    # nearer (the tour's zoom lesson).
    tour_hint = ui.notice("SliderTourHint", "Drag the slider to its end to open the eye.", ((-24, -420), (440, 70),
                                                                                             ui.RIGHT, ui.RIGHT),
                          color=ui.YELLOW, active=False)
    icon = ui.button("LabelIcon", "Part", size=20, color=ui.NAVY)
    ui.rect(icon, (0, 0), (210, 40))
    icons = ui.group("LabelIcons", [], ui.FULL)
    # Narrow enough to leave the left column of labels whole beside it.
    info_text = ui.text_at("InfoText", "", ((0, 20), (360, 150), ui.C, ui.C), size=22)
    close = ui.button_at("CloseInfo", "Close", ((0, 12), (140, 46), ui.B, ui.B), size=22)
    info = ui.panel("InfoPopup", [info_text, close], active=False, where=((24, 60), (400, 260), ui.L, ui.L))
    bind(close, call(info, None, "SetActive", False))
    screen = bench_screen("Eye", [icons, slider_panel, tour_hint, info, ui.group("Templates", [icon], active=False)])
    infos = {
        "Cornea": "The cornea is the clear front window of the eye. Most of the bending of light happens here.",
        "Iris": "The iris is the coloured ring of muscle that controls the size of the pupil.",
        "Pupil": "The pupil is the opening in the iris that lets light into the eye.",
        "Lens": "The eye lens is a convex lens that focuses light on the retina.",
        "Ciliary Muscles": "The ciliary muscles change the thickness of the lens to focus near and far objects.",
        "Retina": "The retina is the screen of light-sensitive cells on which the image forms.",
    }
    # The labels in two columns beside the eye: the front parts on the left, the back parts on the right.
    columns = [(-0.36, ["Suspensory Ligament", "Ciliary Muscles", "Lens", "Cornea", "Iris", "Pupil"]),
               (0.36, ["Retina", "Blood Vessels", "Optic Nerve", "Fovea Centralis", "Choroid", "Sclera"])]
    markers = []
    lower = next(k for k in eye["children"] if k["name"].endswith("ScleraBottom"))
    for x, names in columns:
      for row, part in enumerate(names):
        obj = parts.get(part) or (lower if part == "Sclera" else None)
        at = (x, 0.3 + 0.17 - 0.07 * row, -0.02)
        m = O("Marker " + part, [
            {"type": NS + "LabeledObject", "mainCanvas": R(screen), "m_targetIconOnScreen": R(icon), "SectorName": part,
             "size": 20, "InfoText": infos.get(part, ""), "InfoTextContainer": R(info_text, "Text"),
             "m_edgeBuffer": 40},
            {"type": "LineRenderer", "startWidth": 0.002, "endWidth": 0.002, "startColor": [0.2, 0.2, 0.2, 1], "endColor": [0.2, 0.2, 0.2, 1]},
            {"type": NS + "RenderLine", "targetPoint": R(obj)}], pos=at)
        markers.append(m)
    eye["components"].append({"type": NS + "SliderControlledAnimation", "slider": R(slider, "Slider"),
                              "animationClip": "OpenEye", "InstructionParent": R(tour_hint),
                              "firstGuidedText": "Drag the slider to open the eye, then click a label to learn about "
                                                 "that part.",
                              "infrenceText": "Light enters through the cornea and pupil; the lens focuses it on the "
                                              "retina, and the optic nerve carries the picture to the brain."})
    holder = stand("ModelStand", (0, 0, 0), 0.17)
    return O("EyeBench", [], [O("Nothing"), O("NoDiagrams"), target(), holder, eye, *markers, screen], active=False)


def image_bench():
    """A candle before the eye: lighting it, then the rays from its tip and foot through the eye's lens
    to the retina, where its image stands small and upside down."""
    cx = -0.35  # near enough that the candle's image stands tall enough on the retina to make out
    wax = geometry.revolve([(0, 0), (0.02, 0), (0.02, 0.16), (0, 0.16)], 24).outward()
    lit = real_part("Candle", ["LightCandle"], wax, "candle", (cx, 0.1, 0), WAX,
                    kids=[apparatus.rod("CandleWick", (0, 0.16, 0), (0, 0.175, 0), 0.0015, DARK),
                          apparatus.prop("CandleFlame", "sphere", (0, 0.19, 0), (0.018, 0.035, 0.018), FLAME,
                                         active=False)])
    kit.clips(lit, LightCandle=[show("CandleParts/CandleFlame", (0, True))])
    tip, foot = (cx, 0.3, 0), (cx, 0.12, 0)
    centre = (LENS_X, EYE[1], 0)
    def on_retina(p):
        slope = (centre[1] - p[1]) / (centre[0] - p[0])
        return (RETINA_X, centre[1] + slope * (RETINA_X - centre[0]), 0)
    rt, rf = on_retina(tip), on_retina(foot)
    paths = [[tip, centre, rt], [foot, centre, rf], [tip, (LENS_X, tip[1], 0), rt]]
    eye, parts, _ = eyeball.model_eye("ImageEye", EYE)
    # From the bench's front the back of the eye is seen from its side: its choroid and retina, opaque,
    # stood between the student and the image formed on them.
    for layer, alpha in (("Choroid", 0.12), ("Retina", 0.22)):
        renderer = next(c for c in parts[layer]["components"] if c["type"] == "MeshRenderer")
        colours = renderer.setdefault("material", {}).setdefault("colors", {})
        colours["_Color"] = list(colours.get("_Color", [1, 1, 1, 1])[:3]) + [alpha]
    rays_obj = rays("ImageRays", paths)
    image = apparatus.group("RetinaImage", (0, 0, 0), [
        apparatus.rod("ImageCandle", (RETINA_X - 0.008, rf[1], 0), (RETINA_X - 0.008, rt[1] + 0.006, 0), 0.006, WAX),
        apparatus.prop("ImageFlame", "sphere", (RETINA_X - 0.008, rt[1], 0), (0.011, 0.016, 0.011), FLAME)],
        active=False)
    globe = geometry.revolve(geometry.arc(0, 0, R_EYE * 1.02, -90, 90, 16), 32).outward()
    watch = real_part("EyeToWatch", ["ShowRays"], globe, "eye-globe", EYE, [0.95, 0.93, 0.9, 0.12],
                      extra=[{"type": NS + "ObserveTrigger", "observeTime": 4}])
    kit.clips(watch, ShowRays=[show("../ImageRays", (0, True)), show("../RetinaImage", (0.5, True))])
    quiz = questions.choice_quiz(NS, "ImageQuiz", "What kind of image forms on the retina?",
                       ["Real and inverted", "Virtual and erect", "Real and erect", "Virtual and inverted"],
                       "Real and inverted")
    screen = bench_screen("Image", [quiz])
    sub = {"type": NS + "SubExperimentController", "FirstQuiz": R(quiz)}
    return O("ImageBench", [sub], [O("Nothing"), O("NoDiagrams"), target(), stand("CandleStand", (cx, 0, 0), 0.1),
                                   stand("EyeStand", EYE, EYE[1] - R_EYE), lit, eye, watch, rays_obj, image, screen],
             active=False)


def lens_mesh(kind, radius=0.07):
    return geometry.lens(radius, 0.006, 0.16 if kind == "convex" else -0.16)


def bifocal_mesh(radius=0.07):
    """A bifocal lens: concave for far things, with a convex reading segment at its foot (the lens
    stands with its axis along x, its foot towards -x before it is turned upright)."""
    far = geometry.lens(radius, 0.006, -0.16)
    near = geometry.lens(radius * 0.36, 0.008, 0.05).moved((-radius * 0.5, 0, 0))
    return far.merged(near)


def lens_before_eye(name, kind):
    """A lens held before the eye (axis along x)."""
    mesh = bifocal_mesh() if kind == "bifocal" else lens_mesh(kind)
    return shape(name, mesh, kind + "-lens", (CORRECT_X, EYE[1], 0), GLASS if kind != "bifocal" else [0.8, 0.7, 1, 0.5],
                 rot=(0, 0, 90), active=False)


def ray_paths(source, heights, focus, lens_bend, to_retina=True):
    """Rays from `source` (a point, or None for a far object: rays parallel to the axis) through a lens
    before the eye (bending each ray's height by `lens_bend` per metre to the eye lens) and the eye's
    lens to the focus on the axis, then on to the retina where the focus is before it."""
    y0 = EYE[1]
    out = []
    for h in heights:
        start = (-0.65, y0 + h, 0) if source is None else source
        at_lens = (CORRECT_X, y0 + h, 0)
        at_eye = (LENS_X, y0 + h * (1 + lens_bend * (LENS_X - CORRECT_X)), 0)
        f = (focus, y0, 0)
        path = [start, at_lens, at_eye, f]
        if to_retina and focus < RETINA_X:
            t = (RETINA_X - focus) / (focus - at_eye[0])
            path.append((RETINA_X, y0 + (y0 - at_eye[1]) * t, 0))
        out.append(path)
    return out


TRAY = (-0.35, 0.045, -0.12)  # its last letter clear of the inference panel's notch at the bottom's middle


def tray(lenses):
    """The tray of lenses to try, each a part named by what its press takes away, with its letter."""
    kids = [apparatus.block("TrayBoard", (0, -0.035, 0), (0.7, 0.02, 0.16), WOOD)]
    for i, (obj, trigger, kind, letter) in enumerate(lenses):
        x = -0.27 + 0.135 * i
        # Its letter on a white card standing on the board before it.
        kids += [apparatus.block(obj + "Tag", (x, -0.0, -0.07), (0.07, 0.05, 0.003), WHITE),
                 text3d(obj + "Letter", letter, (x, -0.0, -0.0725), 0.008, [0, 0, 0, 1])]
        mesh = bifocal_mesh(0.05) if kind == "bifocal" else lens_mesh(kind, 0.05)
        kids.append(real_part(obj, [trigger], mesh, kind + "-tray-lens", (x, 0.02, 0),
                              GLASS if kind != "bifocal" else [0.8, 0.7, 1, 0.6], rot=(0, 0, 90), animator=False))
    return apparatus.group("LensTray", TRAY, kids)


def defect_bench(name, far, choices, diagrams, no_lens, views, quizzes, tour_text):
    """A defect bench: the eye and what it looks at, the lenses before the eye (child 0) and their ray
    diagrams (child 1), the rays without a lens, the tray, the eye's view card(s), the two stages'
    button and the quizzes."""
    eye, _, _ = eyeball.model_eye(name + "Eye", EYE)
    lenses = apparatus.group("Lenses", (0, 0, 0), [lens_before_eye(n, k) for n, k in choices])
    diagrams_obj = apparatus.group("RayDiagrams", (0, 0, 0), [rays(name + "Diagram%d" % i, p)
                                                             for i, p in enumerate(diagrams)])
    no_lens_obj = rays(name + "NoLensRays", no_lens)
    things = []
    if far in ("far", "both"):
        things += [apparatus.block("FarHouse", (-0.7, 0.05, 0.35), (0.12, 0.1, 0.09), [0.9, 0.75, 0.55, 1]),
                   apparatus.block("FarRoof", (-0.7, 0.12, 0.35), (0.15, 0.04, 0.11), [0.7, 0.2, 0.15, 1]),
                   apparatus.prop("FarTree", "sphere", (-0.55, 0.12, 0.35), (0.08, 0.1, 0.08), [0.2, 0.55, 0.2, 1]),
                   apparatus.prop("FarTrunk", "cylinder", (-0.55, 0.03, 0.35), (0.015, 0.03, 0.015),
                                  [0.45, 0.3, 0.15, 1])]
    if far in ("near", "both"):
        things += [stand("BookStand", (-0.3, 0, 0.1), 0.2),
                   apparatus.block("Book", (-0.3, 0.28, 0.1), (0.015, 0.12, 0.09), [0.15, 0.3, 0.6, 1])]
    show_rays = ui.button_at("ShowRayButton", "Show ray diagram", ((-24, -200), (320, 60), ui.RIGHT, ui.RIGHT), size=24)
    tour_hint = ui.panel("RayTourHint", [ui.text_at("RayTourText", tour_text, ((0, 24), (560, 40), ui.C, ui.C), 22),
                                         ui.button_at("RayTourButton", "Show me", ((0, 10), (160, 46), ui.B, ui.B),
                                                      size=22)], color=ui.YELLOW, active=False,
                         where=((-24, -300), (600, 120), ui.RIGHT, ui.RIGHT))
    cards, cams = [], []
    for (n, caption, is_far, blur), where in zip(views, [((24, 130), (360, 230), ui.L, ui.L),
                                                          ((24, -110), (360, 230), ui.L, ui.L)]):
        card, cam = eye_view(n, caption, is_far, blur, where)
        cards.append(card)
        cams.append(cam)
    screen = bench_screen(name, cards + [show_rays, tour_hint] + quizzes)
    t = tray(choices_tray[name])
    sub = {"type": NS + "SubExperimentController", "ShowRayDiagram": R(show_rays, "Button"), "LensParent": R(t),
           "noLensRays": R(no_lens_obj), "FirstQuiz": R(quizzes[0]), "eyeCamera": R(cams[0], "Camera"),
           "InstructionParent": R(tour_hint), "firstStageText": tour_text,
           "secondStageText": "Now press each lens on the tray to hold it before the eye, and watch what the eye sees."}
    if len(cams) > 1:
        sub["eyeCamera2"] = R(cams[1], "Camera")
    holder = apparatus.group("LensHolder", (0, 0, 0), [stand("LensStand", (CORRECT_X, 0, 0), EYE[1] - 0.07)])
    return O(name + "Bench", [sub], [lenses, diagrams_obj, target(), stand("EyeStand", EYE, EYE[1] - R_EYE), eye,
                                     holder, no_lens_obj, *things, t, *cams, screen], active=False)


HEIGHTS = (-0.045, 0, 0.045)
# The focus behind the eye's lens for each lens tried (x), and how the lens bends the rays.
MYOPIA = [("Concave_A", 0.32, 0.6), ("Concave_B", 0.335, 1.2), ("Concave_C", RETINA_X, 1.9), ("Concave_D", 0.39, 2.8),
          ("Convex_1", 0.27, -1.5)]
HYPER = [("Convex_A", 0.40, -0.4), ("Convex_B", 0.38, -0.8), ("Convex_C", RETINA_X, -1.3), ("Convex_D", 0.32, -2.0),
         ("Concave_1", 0.45, 1.0)]
NEAR = (-0.3, EYE[1], 0)
choices_tray = {
    "Myopia": [("Convex1", "Convex_1", "convex", "+"), ("Concave_A 1", "Concave_A", "concave", "A"),
               ("Concave_B 1", "Concave_B", "concave", "B"), ("Concave_C 1", "Concave_C", "concave", "C"),
               ("Concave_D 1", "Concave_D", "concave", "D")],
    "Hypermetropia": [("Concave_B 1", "Concave_1", "concave", "-"), ("Convex_A 1", "Convex_A", "convex", "A"),
                      ("Convex_B 1", "Convex_B", "convex", "B"), ("Convex_C 1", "Convex_C", "convex", "C"),
                      ("Convex_D 1", "Convex_D", "convex", "D")],
    "Both": [("Concave_Alone", "Concave_Alone", "concave", "-"), ("Convex_Alone", "Convex_Alone", "convex", "+"),
             ("Chashma", "Chasma", "bifocal", "Bi")],
}

DEFECT_PAIRS = [("A", "Myopia", "The image forms in front of the retina"),
                ("B", "Hypermetropia", "The image of a near object forms behind the retina"),
                ("C", "Concave lens", "Corrects short sight (myopia)"),
                ("D", "Convex lens", "Corrects long sight (hypermetropia)")]


def myopia_bench():
    choice = questions.choice_quiz(NS, "MyopiaChoice", "Which lens corrects myopia?",
                         ["Concave lens", "Convex lens", "Bifocal lens", "No lens"], "Concave lens")
    match = questions.match_quiz(NS, "MyopiaMatch", "Match each defect or lens with what it means", DEFECT_PAIRS, [2, 0, 3, 1],
                       next_quiz=choice)
    diagrams = [ray_paths(None, HEIGHTS, f, b) for _, f, b in MYOPIA]
    return defect_bench("Myopia", "far", [("Concave " + c, "concave") for c in "ABCD"] + [("Convex", "convex")],
                        diagrams,
                        ray_paths(None, HEIGHTS, 0.30, 0), [("FarView", "What the eye sees far away", True, 0.8)],
                        [match, choice], "Click Show ray diagram to see where the image forms.")


def hyper_bench():
    choice = questions.choice_quiz(NS, "HyperChoice", "Which lens corrects hypermetropia?",
                         ["Convex lens", "Concave lens", "Bifocal lens", "No lens"], "Convex lens")
    diagrams = [ray_paths(NEAR, HEIGHTS, f, b) for _, f, b in HYPER]
    return defect_bench("Hypermetropia", "near", [("Convex " + c, "convex") for c in "ABCD"] + [("Concave", "concave")],
                        diagrams,
                        ray_paths(NEAR, HEIGHTS, 0.42, 0), [("NearView", "What the eye sees up close", False, 0.8)],
                        [choice], "Click Show ray diagram to see where the image forms.")


def both_bench():
    choice = questions.choice_quiz(NS, "BothChoice", "Which spectacles correct both defects?",
                         ["Bifocal lens", "Concave lens", "Convex lens", "No lens"], "Bifocal lens")
    far_ok, near_ok = ray_paths(None, HEIGHTS, RETINA_X, 1.9), ray_paths(NEAR, HEIGHTS, RETINA_X, -1.3)
    diagrams = [far_ok + ray_paths(NEAR, HEIGHTS, 0.45, 1.0, False),
                ray_paths(None, HEIGHTS, 0.27, -1.5) + near_ok, far_ok + near_ok]
    return defect_bench("Both", "both", [("Concave lens", "concave"), ("Convex lens", "convex"),
                                         ("Bifocal lens", "bifocal")], diagrams,
                        ray_paths(None, HEIGHTS, 0.30, 0) + ray_paths(NEAR, HEIGHTS, 0.42, 0, False),
                        [("NearView", "What the eye sees up close", False, 0.8),
                         ("FarView", "What the eye sees far away", True, 0.8)],
                        [choice], "Click Show ray diagram to see where the images form.")


# ---- the lab ---------------------------------------------------------------------------------------
instruction_text = ui.text("InstructionMessage", "", size=22)
notch = ui.button_at("InstructionNotch", "Hint", ((0, 0), (80, 50), ui.RIGHT, ui.L), size=22)
instruction_states = [state("Idle", 0.3), state("StartInstructionOut", 0.3)]
for s in instruction_states:
    s["curves"] = [{"path": "InstructionBox", "property": "active", "keys": [[0, s["name"] == "StartInstructionOut"]]}]
instruction_box = ui.panel("InstructionBox", [ui.fill(instruction_text, 10)], ui.YELLOW, active=False,
                           where=((0, 0), (0, 0), (0, 0), ui.C, (1, 1)))
# A message, not a control: a press on it reaches the bench behind it (and slides it away).
instruction_box["components"][0]["raycastTarget"] = False
instruction_text["components"][0]["raycastTarget"] = False
instruction_panel = ui.at(O("StartInstructionPanel", [
    kit.anim("StartInstructions", instruction_states, [{"name": "IN", "type": "Bool"}], [
        {"from": "Idle", "to": "StartInstructionOut", "conditions": [{"mode": "If", "parameter": "IN"}]},
        {"from": "StartInstructionOut", "to": "Idle", "conditions": [{"mode": "IfNot", "parameter": "IN"}]}],
        "Idle", idle=False)], [instruction_box, notch], ui=True), (210, -90), (440, 100), ui.T)
instruction_panel["components"].append({"type": NS + "StartInstructions", "MessageText": R(instruction_text, "Text"),
                                        "NotchButton": R(notch, "Button")})
inference = chembench.inference(NS, (1000, 170))

shell = labframe.Shell(NS, "See how the eye forms an image on the retina, what goes wrong in short and long "
                           "sight, and which lens puts it right.",
                       ((24, -300), (380, 230), ui.TL), objective_lines=150, tab_width=700, title=None,
                       extra=[inference, instruction_panel],
                       rects=dict(kit.INFERENCE_RECTS))
# The lens tray lies low at the left, its letters just over the reset button: the reset card waits
# higher, over the bench between the tray and the things to look at, clear of the letters.
ui.lay(shell.reset, kit.prompt_rects("ResetHint", where=((0, 188), ui.TL, ui.BL)))
benches = [eye_bench(), image_bench(), myopia_bench(), hyper_bench(), both_bench()]
shell.templates(benches, observe=True)
TABS = {"Eye & it's working": ["Eye", "Image Formation"],
        "Correction of Eye Defects": ["Myopia", "Hypermetropia & Presbyopia", "Myopia & Hypermetropia"]}
manager = shell.manager(TABS)


LENS_STEPS = ["Try this lens before the eye.", "Try lens A.", "Try lens B.", "Try lens C.", "Try lens D."]
EXPERIMENTS = [
    ("Eye", benches[0], [], [], "The eye's parts work together like a camera: the lens focuses an image on the "
                                "retina."),
    ("Image Formation", benches[1], [("Candle", "Click the candle to light it."),
                                     ("EyeToWatch", "Click the eye to see the rays from the candle.")],
     ["", "Watch the image on the retina: it is real, inverted and smaller than the candle."],
     "The eye lens forms a real, inverted and diminished image on the retina."),
    ("Myopia", benches[2], list(zip([c[0] for c in choices_tray["Myopia"]], LENS_STEPS)), [],
     "A myopic eye sees near things clearly but far things blurred: the image forms in front of the retina. A "
     "concave lens of the right power (C) corrects it."),
    ("Hypermetropia & Presbyopia", benches[3], list(zip([c[0] for c in choices_tray["Hypermetropia"]],
                                                        ["Try this lens before the eye."] + LENS_STEPS[1:])), [],
     "A hypermetropic eye sees far things clearly but near things blurred: the image forms behind the retina. A "
     "convex lens of the right power (C) corrects it; presbyopia in old age is corrected the same way."),
    ("Myopia & Hypermetropia", benches[4], [("Concave_Alone", "Try the concave lens."),
                                            ("Convex_Alone", "Try the convex lens."),
                                            ("Chashma", "Try the bifocal spectacles.")], [],
     "An eye with both defects needs bifocal lenses: the concave upper part for far things, the convex lower part "
     "for reading."),
]
experiments = []
for name, bench_, steps, observe, conclusion in EXPERIMENTS:
    fields = dict(InferenceSoftboard=conclusion)
    if observe:
        fields.update(observeInstructionPrefab=R(shell.observe), observeInstructionSequence=observe)
    experiments.append(shell.experiment(name, bench_, labframe.step_order(NS, bench_, [s[0] for s in steps]), [s[1] for s in steps],
                                        **fields))
controller = labframe.controller(NS, manager, experiments)

views = viewpoints.around(((0, 0.62, -0.85), 20.6), ((1.0, 0.52, 0), 13), ((0, 1.3, -0.05), 88))
scene = shell.scene(controller, (0, 0.3, 0), views, room=[apparatus.table(size=(3, 0.2, 2))])
write_json(out_path(__file__, "Eye.json"), scene, ensure_ascii=False)
