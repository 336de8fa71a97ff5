#!/usr/bin/env python3
"""Writes MO1.json: the bacteria and virus browser. A lab bench with a compound microscope, a glass
slide and the samples of the open topic; the topic bar at the top left (Bacteria, Virus, each
opening Concept, Useful, Harmful), the examples of the open topic at the bottom, the title at the
top, the camera views, the zoom slider and the guided tour on the right, the bench controls at the
bottom left. The microscope view (the sample's group of cells on a dark disc, one cell on a light
disc with its labels) lies far from the bench, where the camera flies through the eyepiece.
"""
import math

from scenes import apparatus, browser, camera as camera_views, labels, out_path, ui, write_json
from scenes.animators import Pulse, St, When
from scenes.core import O, R, bind, call
from scenes.namespace import Namespace
from scenes.topicparts import clickable as part_of, done
from scenes.curves import move, show, turn

NS = "MO1."
BROWN = [0.45, 0.3, 0.16, 1]
MUD = [0.5, 0.38, 0.22, 0.9]
APPLE = [0.78, 0.12, 0.1, 1]
CURD = [0.97, 0.96, 0.9, 1]
BREAD = [0.85, 0.62, 0.32, 1]
CHEESE = [0.98, 0.82, 0.25, 1]
LEMON = [0.98, 0.88, 0.2, 1]
PIZZA = [0.9, 0.45, 0.2, 1]
PAPER = [0.95, 0.95, 0.97, 1]
BACK_DARK = [0.05, 0.06, 0.1, 1]
BACK_LIGHT = [0.9, 0.94, 0.98, 1]
VIEW = (0, 0, 40)          # the microscope view's centre, far from the bench
SLIDE_REST = (-0.05, 0, -0.12)
STAGE = (0.3, 0.221, 0.08)  # the slide on the microscope's stage
MICROSCOPE = (0.3, 0, 0.1)
SLIDE_TAG = (0, 0.013, -0.06)               # the slide's label, in front of it on the bench
SLIDE_TAG_ON_STAGE = (-0.21, 0.005, -0.04)  # and left of the stage, once the slide is on it


ns = Namespace(NS)
comp = ns.comp
label = labels.ink
# The bench's labels: the letter size that reads at 1366 x 768 from the front view.
BENCH_LETTERS = 0.007
# What the student reads each sample as.
SAMPLE_NAMES = {"DirtyWater": "Dirty water"}


# ----- what the student clicks ----------------------------------------------------------------------

def sample(kind, name, obj_name, look, pos, said):
    """A sample on the bench (the step's `obj_name`), drawn as what it is (a bowl of mud, an apple, a
    beaker of dirty water), under its name `said`."""
    shape, color = look
    over = (SLIDE_REST[0], 0.12, SLIDE_REST[2])
    if shape == "beaker":
        kids = [apparatus.beaker(name + "Beaker", (0, 0, 0), 0.09, 0.035, 0.6, color)]
        size, center = (0.08, 0.1, 0.08), (0, 0.05, 0)
    elif shape == "bowl":
        kids = [apparatus.prop(name + "Bowl", "cylinder", (0, 0.02, 0), (0.1, 0.02, 0.1), [0.85, 0.85, 0.88, 1]),
                apparatus.prop(name + "Fill", "cylinder", (0, 0.035, 0), (0.085, 0.008, 0.085), color)]
        size, center = (0.11, 0.05, 0.11), (0, 0.025, 0)
    elif shape == "round":
        kids = [apparatus.prop(name + "Body", "sphere", (0, 0.035, 0), (0.07, 0.07, 0.07), color),
                apparatus.prop(name + "Stalk", "cylinder", (0, 0.075, 0), (0.006, 0.01, 0.006), BROWN)]
        size, center = (0.08, 0.09, 0.08), (0, 0.04, 0)
    elif shape == "slab":
        kids = [apparatus.prop(name + "Body", "cube", (0, 0.02, 0), (0.09, 0.04, 0.06), color)]
        size, center = (0.1, 0.05, 0.07), (0, 0.02, 0)
    else:  # a flat sheet
        kids = [apparatus.prop(name + "Body", "cube", (0, 0.003, 0), (0.09, 0.006, 0.09), color)]
        size, center = (0.1, 0.02, 0.1), (0, 0.005, 0)
    # Its name stands in front of it, low, where the next sample's does not reach; it goes with the
    # sample when the sample is lifted over the slide.
    words = label(name + "Label", said, (0, 0.012, -0.075), BENCH_LETTERS)
    BENCH_LABELS.append(words)
    kids = kids + [words]
    # Its click lifts it over the slide, holds it there and puts it back; a Reset on the way puts it
    # back at once (its Idle holds its place on the bench).
    pick = St("Pick", 1.2, done(1.2), [move("", (0, pos), (0.4, over), (0.8, over), (1.2, pos))])
    return part_of(ns, kind, name, obj_name, pick, size=size, center=center, kids=kids, pos=pos, back=True)



def slide_on_bench(kind, name, obj_name, rest=SLIDE_REST, slide_anim=True, tag=None):
    """The glass slide: covered when its sample is on it ("isClose"), carried onto the stage when
    clicked ("toStage"). Its label `tag` (a child's name) stands in front of it on the bench and
    goes beside the stage with it, where neither the stage's clips nor the arm hide it."""
    cover = name + "Cover"
    at_rest = [move(tag, (0, SLIDE_TAG))] if tag else []
    to_stage = [move(tag, (0, SLIDE_TAG), (1.2, SLIDE_TAG_ON_STAGE))] if tag else []
    covered = St("Covered", 0.3, curves=[show(cover, (0, True)), move("", (0, rest))] + at_rest)
    on_stage = St("OnStage", 1.2, done(1.2), [show(cover, (0, slide_anim)),
                                              move("", (0, rest), (0.6, (rest[0], 0.3, rest[2])), (1.2, STAGE))]
                  + to_stage)
    idle = St("Idle", 0.1, curves=[show(cover, (0, False)), move("", (0, rest))] + at_rest)
    trans = [When("Idle", "Covered", "isClose"), When("Covered", "OnStage", "toStage"), When("Idle", "OnStage", "toStage"),
             When("Covered", "Idle", "isClose", False), When("OnStage", "Idle", "toStage", False)]
    if not slide_anim:  # a slide with its specimen made: straight onto the stage
        trans = [When("Idle", "OnStage", "toStage"), When("OnStage", "Idle", "toStage", False)]
    o = part_of(ns, kind, name, obj_name, None, condition="toStage", params=["isClose"], animating=True,
                  extra_states=[covered, on_stage], transitions=trans, size=(0.08, 0.02, 0.03), center=(0, 0.004, 0),
                  pos=rest, kids=apparatus.slide(name + "Piece", (0, 0, 0))["children"])
    o["components"][3]["runtimeAnimatorController"]["layers"][0]["states"][0] = idle
    for k in o["children"]:
        if k["name"].endswith("Cover"):
            k["name"] = cover
    return o


def microscope(kind, name):
    focus = St("Focus", 1.0, done(1.0), [turn(name + "Body" + "Knob", (0, (0, 0, 90)), (1.0, (360, 0, 90)), smooth=False)])
    return part_of(ns, kind, name, "Microscope", focus, size=(0.24, 0.5, 0.32), center=(0, 0.24, 0.04), pos=MICROSCOPE,
                   kids=apparatus.microscope(name + "Body", (0, 0, 0))["children"])


def stopwatch(kind, name, pos):
    """The milk-to-curd clock: a click starts it; its hand goes round once."""
    run = St("Run", 1.5, done(1.5), [turn(name + "Hand", (0, (0, 0, 0)), (1.5, (0, 0, -360)), smooth=False)])
    kids = [apparatus.prop(name + "Case", "cylinder", (0, 0.05, 0), (0.1, 0.01, 0.1), [0.2, 0.5, 0.3, 1], (90, 0, 0)),
            apparatus.prop(name + "Face", "cylinder", (0, 0.05, -0.011), (0.085, 0.002, 0.085), [1, 1, 1, 1], (90, 0, 0)),
            O(name + "Hand", [], [apparatus.prop(name + "HandBar", "cube", (0, 0.018, 0), (0.004, 0.036, 0.002),
                                                 [0.8, 0.1, 0.1, 1])], pos=(0, 0.05, -0.014)),
            apparatus.prop(name + "Milk", "cylinder", (0.09, 0.03, 0), (0.06, 0.03, 0.06), CURD)]
    return part_of(ns, kind, name, "StopWatch", run, size=(0.2, 0.1, 0.06), center=(0.04, 0.05, 0), kids=kids, pos=pos)


# ----- the microscope view --------------------------------------------------------------------------

def cells(name, shape, color, count, spread, size):
    """A cluster of cells or virus particles, drawn by their shape round its group's middle."""
    kids = []
    for i in range(count):
        a = 2.399963 * i
        r = spread * math.sqrt((i + 0.5) / count)
        p = (r * math.cos(a), r * math.sin(a), 0.1 * ((i * 7) % 3 - 1))
        kids += particle("%s%d" % (name, i + 1), shape, color, p, size, 37 * i)
    return O(name, [], kids, pos=(0, 0, 0))


def particle(name, shape, color, p, size, spin):
    if shape == "rod":
        return [apparatus.prop(name, "capsule", p, (size * 0.5, size, size * 0.5), color, (0, 0, spin))]
    if shape == "spiral":
        pts = [(p[0] + size * 0.35 * math.cos(t * 1.3), p[1] + size * (t / 6 - 0.8), p[2] + size * 0.35 * math.sin(t * 1.3))
               for t in range(10)]
        return [apparatus.tube(name, pts, size * 0.12, color, thin=True)]
    if shape == "virus":
        kids = [apparatus.prop(name, "sphere", p, (size,) * 3, color)]
        for k in range(6):
            a = k * math.pi / 3
            kids.append(apparatus.prop(name + "Spike%d" % k, "sphere",
                                       (p[0] + 0.55 * size * math.cos(a), p[1] + 0.55 * size * math.sin(a), p[2]),
                                       (size * 0.25,) * 3, [0.85, 0.2, 0.2, 1]))
        return kids
    if shape == "phage":
        return [apparatus.prop(name, "sphere", p, (size * 0.8,) * 3, color),
                apparatus.rod(name + "Tail", (p[0], p[1] - 0.4 * size, p[2]), (p[0], p[1] - 1.3 * size, p[2]),
                              size * 0.12, [0.4, 0.4, 0.5, 1])]
    return [apparatus.prop(name, "sphere", p, (size,) * 3, color)]


def group_object(kind, obj_name, shape, color, single):
    """The group the student clicks in the microscope view: its cells, and the single cell it opens."""
    g = cells(obj_name + "Cells", shape, color, 14, 1.1, 0.28)
    # Under the group, what a click on it does: with only the name over a dark disc and "Full back",
    # a student had no sign that the cells open one of their kind.
    hint = label(obj_name + "ClickHint", "Click the group of cells to look at one of them.", (0, -1.75, -0.3), 0.042,
                 color=[1, 1, 1, 1])
    o = part_of(ns, kind, obj_name, obj_name, None, size=(2.6, 2.6, 0.6), kids=[g, hint], pos=VIEW, active=False,
                  isActivation=True)
    o["components"][0].update(activateObject=[R(single)], deactivateObjects=[R(o)])
    return o


# The one cell on show: drawn larger than in its group (a rod or a spiral long, a round cell wide).
ONE_SIZE = {"rod": 1.2, "spiral": 1.2}
SPIN = 25
AXIS = (-math.sin(math.radians(SPIN)), math.cos(math.radians(SPIN)))  # a rod's long axis, its top end up


def spiral_point(t, size):
    return (size * 0.35 * math.cos(t * 1.3), size * (t / 6 - 0.8), size * 0.35 * math.sin(t * 1.3))


def whip(start, along, n):
    """A flagellum: a thin wavy line out of the cell from `start`, along the direction `along`."""
    across = (along[1], -along[0])
    return [(start[0] + along[0] * 0.15 * k + across[0] * 0.07 * math.sin(k * 1.6),
             start[1] + along[1] * 0.15 * k + across[1] * 0.07 * math.sin(k * 1.6), start[2]) for k in range(n)]


def cell_parts(name, shape, size, parts):
    """What the one cell is made of beyond its body (the nucleoid or genetic material, a flagellum, a
    phage's tail), and the point each label's line ends at, on the part it names and on the side
    the student sees."""
    r = size / 2
    dark = [0.35, 0.2, 0.45, 1]
    if shape == "rod":
        end = (-AXIS[0] * size, -AXIS[1] * size, 0)
        lash = whip(end, (-AXIS[0], -AXIS[1]), 7)
        side = (AXIS[1] * r / 2 + AXIS[0] * 0.3, -AXIS[0] * r / 2 + AXIS[1] * 0.3, 0)
        kids = [apparatus.prop(name + "Nucleoid", "sphere", (0, 0, -0.22), (0.5, 0.32, 0.26), dark, (0, 0, SPIN + 90))]
        low = (AXIS[1] * r / 2 - AXIS[0] * 0.6, -AXIS[0] * r / 2 - AXIS[1] * 0.6, 0)
        tips = {"Nucleoid": (0, 0, -0.36), "Genetic material": (0, 0, -0.36), "Cell wall": side, "Capsid": side,
                "Envelope": low, "Cytoplasm": (-AXIS[0] * 0.5, -AXIS[1] * 0.5, -r / 2 - 0.02)}
    elif shape == "spiral":
        top = spiral_point(9, size)
        lash = whip(top, (0, 1), 8)
        kids = []
        near = spiral_point(4, size)
        tips = {"Cell wall": (near[0], near[1], near[2] - 0.15), "Cytoplasm": spiral_point(5, size)}
    else:  # a round cell or particle (a phage's head is smaller, over its tail)
        r = r * (0.8 if shape == "phage" else 1)
        lash = None
        at = (0.24 * r, 0.16 * r, -0.86 * r)
        kids = [apparatus.prop(name + "Nucleoid", "sphere", at, (0.55 * r, 0.4 * r, 0.33 * r), dark)]
        front = math.sqrt(r * r - 0.16 * r * r - 0.2 * r * r)
        # The capsid's and the envelope's lines end on the faces the student sees: on the particle's
        # rim and on a spike's edge they ended on the outline, short of the parts they name.
        tips = {"Nucleoid": (at[0], at[1], -r - 0.04), "Genetic material": (at[0], at[1], -r - 0.04),
                "Cell wall": (r * 0.82, r * 0.57, 0), "Capsid": (0.5 * r, 0.45 * r, -0.74 * r),
                "Cytoplasm": (0.4 * r, -0.45 * r, -front - 0.03), "Tail": (0, -0.85 * size, -0.1)}
        if shape == "virus":
            # The envelope: a clear coat round the capsid, the spikes standing half out of it.
            coat = 0.55 * size
            kids.append(apparatus.prop(name + "Envelope", "sphere", (0, 0, 0), (2 * coat,) * 3, [1, 0.9, 0.75, 0.35]))
            tips["Envelope"] = (0.76 * coat, -0.57 * coat, -0.31 * coat)  # in the rim it shows as, past the capsid
    if lash and any(p.startswith("Flagell") for p in parts):
        kids.append(apparatus.tube(name + "Flagellum", lash, 0.03, [0.85, 0.8, 0.55, 1], thin=True))
        tips["Flagellum"] = tips["Flagella"] = lash[4]
    return kids, tips


def single_cell(name, shape, color, parts):
    """One cell, large, with its labels (hidden until the tag button shows them): each label stands in
    the right-hand column, level with the part it names in the cell's order from top to bottom, with
    a line to it."""
    size = ONE_SIZE.get(shape, 1.8)
    body = particle(name + "Body", shape, color, (0, 0, 0), size, SPIN)
    kids, tips = cell_parts(name, shape, size, parts)
    # The labels belong to their cell: the tag button shows every label group of the topic, and only
    # the cell on show shows its own.
    rows = sorted(range(len(parts)), key=lambda i: -tips[parts[i]][1])
    words = []
    for row, i in enumerate(rows):
        t, y = parts[i], 0.9 - 0.6 * row
        words.append(label("%sTag%d" % (name, i), t, (LABEL_X, y, -0.3), 0.03))
        words.append(apparatus.rod("%sTagLine%d" % (name, i), (LABEL_X - 0.04 * len(t) - 0.06, y, -0.3), tips[t], 0.008,
                                   LINE_INK))
    tags = O(name + "Tags", [], words, active=False)
    return O(name, [], body + kids + [tags], pos=VIEW, active=False), tags


LABEL_X = 2.0
LINE_INK = [0.15, 0.15, 0.2, 1]


# ----- the topics -----------------------------------------------------------------------------------

# topic class, clickable class, caption, branch, samples (name, look), slide name, the microscope view by
# sample (sample, group name, field names, shape, colour, title-less parts), the steps, the tour's panels
BACTERIA_SHAPES = {"Mud": ("GSpherical", "groupSphericalshape", "singleCocci", "extraMud", "cocci", [0.3, 0.6, 0.3, 1],
                           ["Cell wall", "Cytoplasm", "Nucleoid"]),
                   "Apple": ("GRod", "groupRodshape", "singleRod", "extraApple", "rod", [0.7, 0.4, 0.7, 1],
                             ["Flagellum", "Cell wall", "Nucleoid"]),
                   "DirtyWater": ("GSpiral", "groupSpiral", "singleSpiral", "extraWater", "spiral", [0.2, 0.5, 0.8, 1],
                                  ["Flagella", "Cell wall", "Cytoplasm"])}
HARMFUL_SHAPES = {"Water": ("GCholera", "groupCholera", "singleCholera", "extraDrop", "rod", [0.3, 0.7, 0.9, 1],
                            ["Flagellum", "Cell wall"]),
                  "Paper": ("GTB", "groupTB", "singleTB", "extraTissue", "rod", [0.8, 0.3, 0.3, 1], ["Cell wall", "Cytoplasm"]),
                  "Pizza": ("GFood", "groupFood", "singleFood", "extraPizza", "cocci", [0.6, 0.7, 0.2, 1],
                            ["Cell wall", "Nucleoid"]),
                  "Lemon": ("GLemon", "groupLemon", "singleLemon", "extraOrange", "rod", [0.9, 0.6, 0.1, 1],
                            ["Flagellum", "Cell wall"])}
VIRUS_SLIDES = {"Slide1": ("groupInfluenza", "singleInfluenza", "virus", [0.5, 0.6, 0.9, 1]),
                "Slide2": ("groupHeptaticsC", "singleHeptaticsC", "virus", [0.9, 0.6, 0.3, 1]),
                "Slide3": ("groupBacteriophage", "singleBacteriophage", "phage", [0.6, 0.6, 0.7, 1]),
                "Slide4": ("groupEbola", "singleEbola", "rod", [0.7, 0.3, 0.5, 1]),
                "Slide5": ("groupCorona", "singleCorona", "virus", [0.8, 0.8, 0.8, 1]),
                "Slide6": ("groupAdeno", "singleAdeno", "virus", [0.4, 0.8, 0.5, 1])}
HARMFUL_VIRUS_SLIDES = {"Slide3": ("groupCorona", "singleCorona", "virus", [0.8, 0.8, 0.8, 1]),
                        "Slide4": ("groupMosanic", "singleMosanic", "rod", [0.3, 0.7, 0.3, 1]),
                        "Slide5": ("groupHepatits", "singleHepatits", "virus", [0.9, 0.5, 0.3, 1]),
                        "Slide6": ("groupPolio", "singlePolio", "virus", [0.7, 0.5, 0.9, 1])}
VIRUS_PARTS = ["Capsid", "Genetic material", "Envelope"]
PHAGE_PARTS = ["Capsid", "Genetic material", "Tail"]  # a bacteriophage has no envelope

SAMPLE_LOOKS = {"Mud": ("bowl", MUD), "Apple": ("round", APPLE), "DirtyWater": ("beaker", [0.45, 0.4, 0.25, 0.75]),
                "Curd": ("bowl", CURD), "Bread": ("slab", BREAD), "Cheese": ("slab", CHEESE),
                "Water": ("beaker", apparatus.WATER), "Lemon": ("round", LEMON), "Pizza": ("slab", PIZZA),
                "Paper": ("sheet", PAPER)}
SAMPLE_X = (-0.5, -0.36, -0.22, -0.64)


def bench_topic(t):
    """One step-driven topic: its bench (samples, slide, microscope), its microscope view, its steps
    and its tour panels. Returns the topic object and what the scene places."""
    name, cls, kind = t["name"], t["cls"], t["click"]
    bench_kids, clicks, view_objs, fields = [], [], [], {}
    samples = t.get("samples", [])
    for i, s in enumerate(samples):
        o = sample(kind, "%s%s" % (name, s), s, SAMPLE_LOOKS[s], (SAMPLE_X[i], 0, -0.12), SAMPLE_NAMES.get(s, s))
        bench_kids.append(o)
        clicks.append(o)
    if t.get("stopwatch"):
        sw = stopwatch(kind, name + "StopWatch", (-0.42, 0, 0.12))
        bench_kids.insert(0, sw)
        clicks.insert(0, sw)
    # The label button's labels belong to what they name: shown with their bench, the slide's going
    # with it onto the stage.
    slides = t.get("slides", ["Slide"])
    for j, sname in enumerate(slides):
        rest = SLIDE_REST if len(slides) == 1 else (-0.6 + 0.1 * j, 0, -0.02)
        sl = slide_on_bench(kind, name + sname, sname, rest, slide_anim=len(slides) == 1,
                            tag=None if len(slides) > 1 else name + "SlideLabel")
        if len(slides) > 1:
            # Each slide's number stands on it, large enough to tell the six apart.
            sl["children"].append(label(name + sname + "Name", sname[-1], (0.02, 0.02, -0.016), 0.009))
        else:
            sl["children"].append(label(name + "SlideLabel", "Glass slide", SLIDE_TAG, BENCH_LETTERS))
            BENCH_LABELS.append(sl["children"][-1])
        bench_kids.append(sl)
        clicks.append(sl)
    if len(slides) > 1:
        bench_kids.append(label(name + "SlidesLabel", "Glass slides", (-0.6 + 0.05 * (len(slides) - 1), 0.013, -0.08),
                                BENCH_LETTERS))
        BENCH_LABELS.append(bench_kids[-1])
    scope = microscope(kind, name + "Microscope")
    scope["children"].append(label(name + "MicroscopeLabel", "Microscope", (0.22, 0.3, 0), BENCH_LETTERS))
    BENCH_LABELS.append(scope["children"][-1])
    bench_kids.append(scope)
    clicks.append(scope)
    def drop(key, field):
        """What a sample leaves on the slide, shown once it is put there: on the slide itself, so that it
        rides with the slide onto the stage instead of staying on the table."""
        on_slide = len(slides) == 1
        at = (0, 0.005, 0) if on_slide else (SLIDE_REST[0], 0.005, SLIDE_REST[2])
        extra = apparatus.prop(name + field, "cylinder", at, (0.018, 0.002, 0.018), SAMPLE_LOOKS[key][1], active=False)
        (sl["children"] if on_slide else bench_kids).append(extra)
        fields[field] = R(extra)

    for key, field in t.get("particles", {}).items():
        drop(key, field)
    # The groups under the microscope: the samples' (with what each leaves), then the virus slides'.
    views = [(g, g_field, s_field, shape, color, parts, key, extra)
             for key, (g, g_field, s_field, extra, shape, color, parts) in t.get("views", {}).items()]
    views += [(g, g_field, s_field, shape, color, PHAGE_PARTS if shape == "phage" else VIRUS_PARTS, None, None)
              for g_field, s_field, shape, color, g in t.get("virus_views", [])]
    for g_name, g_field, s_field, shape, color, parts, key, extra_field in views:
        single, tags = single_cell(name + s_field, shape, color, parts)
        group = group_object(kind, g_name, shape, color, single)
        view_objs += [group, single]
        clicks.append(group)
        fields[g_field], fields[s_field] = R(group), R(single)
        fields.setdefault("_tags", []).append(tags)
        if extra_field:
            drop(key, extra_field)
    bench = O(name + "Bench", [], bench_kids, active=False)
    by_name = {c["components"][0]["objectName"]: c for c in clicks}
    steps = [{"isUIActivated": offers, "uiObjects": [R(MICROSCOPE_BUTTON)] if offers else [],
              "objNames": list(names), "outlinesObjs": [R(by_name[n], "MeshOutline") for n in names],
              "uiAnimators": []} for names, offers in t["steps"]]
    panels, instructions = browser.step_panels(name, t["tour"], ((0, -100), (900, 64), ui.T, ui.T))
    topic = O(name, [comp(cls, topicName=t["caption"], stateObjects=R(bench), mainCameraTrans=R(CAMERA),
                          bridge=R(BRIDGE, NS + "MO1UIStateBridge"), uiConnect=R(BRIDGE, NS + "MO1UIStateBridge"),
                          cameraSwitch=R(VIEWS_HOLDER, NS + "CameraSwitch"), blackSphere=R(BLACK), whiteSphere=R(WHITE),
                          cellTissueView=R(CELL_VIEW), microscopeZoomView=R(ZOOM_VIEW), labCenterTarget=R(LAB_CENTER),
                          cellTissueTarget=R(VIEW_TARGET), titlePnl=R(TITLE_PANEL), screenTitle=R(SCREEN_TITLE, "Text"),
                          clickableObjects=[R(c, NS + kind) for c in clicks], cellSequences=steps,
                          instructionSequences=instructions, topicInfo=t["info"], **PARKING.topic(name))])
    c = topic["components"][0]
    tags = fields.pop("_tags", [])
    c.update(fields)
    for i, tg in enumerate(tags):
        c[t.get("tag_fields", ["tags%d" % (j + 1) for j in range(len(tags))])[i]] = R(tg)
    slide_obj = next((x for x in clicks if x["components"][0]["objectName"] == "Slide"), None)
    if slide_obj is not None:
        c["slideAnim"] = R(slide_obj, "Animator")
    for x in clicks:
        x["components"][0]["cellTopic"] = R(topic, NS + cls)
    return topic, bench, view_objs, panels


PARKING = browser.Parking()
BENCH_LABELS = []  # the labels of every bench, which the label button shows and hides


def tour_steps(sample_name, group, stop=False, cells="the group of cells"):
    """The guided panels of a bench: one per action the tour awaits, in the order they come."""
    first = [("Start the milk-to-curd clock.", "StopWatch"), ("The milk is turning into curd...", "")] if stop else []
    return first + [("Put the %s on the slide: click it." % sample_name.lower(), sample_name),
                    ("Click the slide to put it under the microscope.", "Slide"),
                    ("Click the microscope to focus it.", "Microscope"),
                    ("Press Microscope view to look through the eyepiece.", ""),
                    ("Click %s to look at one of them." % cells, group),
                    ("Press One back to see the whole group again.", ""),
                    ("Press Full back to return to the bench.", ""),
                    ("Press Reset to finish this topic.", ""),
                    ("Well done! Press Next to go on.", "")]


def virus_topic(name, slides, info, **more):
    """A virus bench: its slides (slide name -> group field, single field, shape, colour) go under the
    microscope one by one, each opening its group "G..."."""
    groups = ["G" + g[5:] for g, _, _, _ in slides.values()]
    return dict(name=name, cls=name + "Topic", click="ClickableObject" + name[:2], caption=name[1:], branch="Virus",
                slides=list(slides), virus_views=[(g, s, shape, color, "G" + g[5:])
                                                  for g, s, shape, color in slides.values()],
                steps=[(list(slides), False), (["Microscope"], True), (groups, False)],
                # its first slide goes under the microscope without a sample put on it
                tour=[("Click %s to put it under the microscope." % list(slides)[0], list(slides)[0])] +
                tour_steps("", groups[0], cells="the viruses")[2:], end="On%sEnd" % name, info=info, **more)


TOPICS = [
    dict(name="BConcept", cls="BConceptTopic", click="ClickableObjectBC", caption="Concept", branch="Bacteria",
         samples=["Mud", "Apple", "DirtyWater"], views={k: BACTERIA_SHAPES[k] for k in ("Mud", "Apple", "DirtyWater")},
         steps=[(["Mud", "Apple", "DirtyWater"], False), (["Slide"], False), (["Microscope"], True),
                (["GSpherical", "GRod", "GSpiral"], False)],
         tour=tour_steps("Mud", "GSpherical"), end="OnBacteriaConceptEnd",
         info="Bacteria are single cells too small to see: they come in three shapes."),
    dict(name="BUseful", cls="BUsefulTopic", click="ClickableObjectBU", caption="Useful", branch="Bacteria",
         stopwatch=True, samples=["Curd", "Bread", "Cheese"],
         particles={"Bread": "breadParticle", "Cheese": "cheeseParticle"},
         views={"Curd": ("GBecteria", "groupCurdBecteria", "singleCurdBecteria", "curdParticle", "rod",
                         [0.85, 0.85, 0.6, 1], ["Cell wall", "Cytoplasm"])},
         steps=[(["StopWatch"], False), (["Curd", "Bread", "Cheese"], False), (["Slide"], False),
                (["Microscope"], True), (["GBecteria"], False)],
         tour=tour_steps("Curd", "GBecteria", stop=True),
         tag_fields=["tags"], end="OnBacteriaUsefulEnd",
         info="Lactobacilli turn milk into curd: bacteria that help us."),
    dict(name="BHarmful", cls="BHarmfulTopic", click="ClickableObjectBH", caption="Harmful", branch="Bacteria",
         samples=["Water", "Lemon", "Pizza", "Paper"], views={k: HARMFUL_SHAPES[k] for k in ("Water", "Paper", "Pizza", "Lemon")},
         steps=[(["Water", "Lemon", "Pizza", "Paper"], False), (["Slide"], False), (["Microscope"], True),
                (["GCholera", "GTB", "GFood", "GLemon"], False)],
         tour=tour_steps("Water", "GCholera"), end="OnBHarmfulEnd",
         info="Some bacteria cause diseases: cholera from dirty water, TB, food spoilage, citrus canker."),
    virus_topic("VConcept", VIRUS_SLIDES, "Viruses are far smaller than bacteria and live only inside cells."),
    virus_topic("VUseful", {"Slide": ("groupCowpox", "singleCowpox", "virus", [0.75, 0.65, 0.5, 1])},
                "The cowpox virus gave us the first vaccine, against smallpox.", tag_fields=["tags"]),
    virus_topic("VHarmful", HARMFUL_VIRUS_SLIDES, "Harmful viruses: corona, tobacco mosaic, hepatitis B, polio."),
]


# ----- the scene ------------------------------------------------------------------------------------

def main():
    global CAMERA, BRIDGE, VIEWS_HOLDER, BLACK, WHITE, CELL_VIEW, ZOOM_VIEW, LAB_CENTER, VIEW_TARGET, TITLE_PANEL
    global SCREEN_TITLE, MICROSCOPE_BUTTON
    LAB_CENTER = O("LabCenter", pos=(0, 0.15, 0.05))
    VIEW_TARGET = O("CellTissueTarget", pos=VIEW)
    CELL_VIEW = O("CellTissueView", pos=(VIEW[0], VIEW[1], VIEW[2] - 6.5))
    ZOOM_VIEW = O("MicroscopeZoomView", pos=(0.3, 0.62, -0.2), rot=(55, 0, 0))
    BLACK, WHITE = (apparatus.prop(shade + "Sphere", "cylinder", (VIEW[0], VIEW[1], VIEW[2] + 1.5), (7, 0.02, 7),
                                   colour, (90, 0, 0), active=False)
                    for shade, colour in (("Black", BACK_DARK), ("White", BACK_LIGHT)))
    CAMERA = camera_views.main(pos=(0, 0.62, -0.85), rot=(30, 0, 0), fov=60, outline=True)
    BRIDGE = O("UIStateBridge", [])
    VIEWS_HOLDER = O("CameraSwitch", [])

    # The screen.
    TITLE_PANEL, SCREEN_TITLE = browser.title(" Bacteria and viruses ")
    MICROSCOPE_BUTTON, tag_button, one_back, full_back = browser.close_up_buttons()
    chrome = browser.Chrome(NS, "MO1UIStateBridge", "In this tour you will learn to move the camera, then open a "
                            "topic and follow its panels: put a sample under the microscope and look at its cells.",
                            zoom_holder="ZoomControl", zoom_caption="Zoom")  # the lesson's hints on cards
    bars = browser.Bars(NS)

    topics, benches, view_objs, panels, ends = [], [], [], [], []
    for t in TOPICS:
        topic, bench, views, ps = bench_topic(t)
        topics.append(topic)
        benches.append(bench)
        view_objs += views
        panels += ps
        ends.append((t["end"], browser.next_on(ps[-1], t["name"] + "TourNext"), ps[-1]))

    # The waste-sorting scenario before the harmful bacteria's bench.
    harmful = topics[2]
    garbage, waste = [], (("Pizza", PIZZA), ("Paper", PAPER), ("Water", apparatus.WATER), ("Lemon", LEMON))
    for i, (n, colour) in enumerate(waste):
        g = ui.rect(O("Garbage" + n, [{"type": "Image", "color": colour}, {"type": "Button"},
                                      Pulse("Hint" + n, "Wobble", 1.12)],
                      [ui.fill(ui.text("Garbage%sText" % n, n, 26))], ui=True), (-330 + 220 * i, 0), (180, 120))
        garbage.append(g)
    # A slot shows the piece that landed in it: its picture and its name (the caption is written then).
    slots = [ui.rect(O("Slot%d" % (i + 1), [{"type": "Image", "color": [0.8, 0.85, 0.9, 1]}],
                       [ui.fill(ui.text("Slot%dText" % (i + 1), "", 22))], active=False, ui=True),
                     (-330 + 220 * i, 150), (120, 80)) for i in range(4)]
    bottom_pnl = ui.rect(O("GarbagePanel", [], garbage, ui=True), (0, -60), (900, 160))
    scenario_next = ui.button_at("ScenarioNext", "Next", ((0, -60), (200, 60)), active=False)
    scenario = ui.rect(ui.paint(O("WasteSorting", [], [
        ui.text_at("WasteSortingText", "Put the waste in the bins: tap each piece.", ((0, -24), (800, 50), ui.T, ui.T), 30),
        ui.rect(O("Bins", [], slots, ui=True), (0, 0), (900, 400)), bottom_pnl, scenario_next], active=False, ui=True),
        ui.PANEL), (0, -40), (1000, 520))
    scenario["components"].append(comp(
        "UIScenario", harmfulTopic=R(harmful, NS + "BHarmfulTopic"),
        **{"sprite" + n: R(g, "Image") for (n, _), g in zip(waste, garbage)},
        collectedImgs=[R(s, "Image") for s in slots],
        **{n.lower() + "Anim": R(g, "Animator") for (n, _), g in zip(waste, garbage)},
        bottomPnl=R(bottom_pnl), nextBtn=R(scenario_next), timeToComplete=0.5))
    for i, g in enumerate(garbage):
        bind(g, call(scenario, NS + "UIScenario", "OnSelectGarbage", i))
    bind(scenario_next, call(scenario, NS + "UIScenario", "OnNextBtn"))
    harmful["components"][0]["uiScenarioPnl"] = R(scenario)

    # The branches, their examples, the chapter. The chapter's bench is what the lab opens on: the
    # microscope, a glass slide and samples (not clickable, and unlabelled: the label button governs a
    # topic's bench, which brings its own), with the way in on the wall.
    def set_up(n):
        """The bench as the lab opens on it, named after `n`: the microscope, a glass slide and samples."""
        return [
            apparatus.group(n + "Microscope", MICROSCOPE, apparatus.microscope(n + "MicroscopeBody", (0, 0, 0))["children"]),
            apparatus.group(n + "Slide", SLIDE_REST, apparatus.slide(n + "SlidePiece", (0, 0, 0))["children"]),
            apparatus.group(n + "Samples", (0, 0, 0), [
                apparatus.prop(n + "CurdBowl", "cylinder", (SAMPLE_X[0], 0.02, -0.12), (0.1, 0.02, 0.1),
                               [0.85, 0.85, 0.88, 1]),
                apparatus.prop(n + "Curd", "cylinder", (SAMPLE_X[0], 0.035, -0.12), (0.085, 0.008, 0.085), CURD),
                apparatus.prop(n + "Apple", "sphere", (SAMPLE_X[1], 0.035, -0.12), (0.07, 0.07, 0.07), APPLE),
                apparatus.beaker(n + "PondWater", (SAMPLE_X[2], 0, -0.12), 0.09, 0.035, 0.6, MUD)])]

    chapter_bench = O("ChapterBench", [], set_up("Chapter") + [
        # The board hangs on the back wall.
        apparatus.prop("ChapterBoard", "cube", (0, 0.5, 0.865), (1.2, 0.5, 0.02), [0.98, 0.98, 0.94, 1]),
        label("ChapterWords", "Bacteria and viruses: choose Bacteria or Virus\nat the top left.", (0, 0.55, 0.85),
              0.007)])
    chapter = O("Chapter", [comp("MO1Chapter", topicName="Bacteria and viruses", topicInfo="Micro-organisms: bacteria and viruses.",
                                 bridge=R(BRIDGE, NS + "MO1UIStateBridge"), stateObjects=R(chapter_bench),
                                 **PARKING.topic("Chapter"))])
    # A branch's poster hangs on the back wall, low enough for the branch's view to take it in whole,
    # over the bench as the lab opened on it: the microscope and the samples stay until a topic
    # brings its own.
    poster = lambda n, words: O(n, [], set_up(n) + [  # noqa: E731
        apparatus.prop(n + "Board", "cube", (0, 0.3, 0.865), (1.2, 0.5, 0.02), [0.98, 0.98, 0.94, 1]),
        label(n + "Words", words, (0, 0.35, 0.85), 0.007)], active=False)
    bacteria_poster = poster("BacteriaPoster", "Bacteria: choose Concept, Useful or Harmful\nat the top left, "
                             "or an example below.")
    virus_poster = poster("VirusPoster", "Viruses: choose Concept, Useful or Harmful\nat the top left.")
    examples = []
    for i, (n, shape, colour) in enumerate((("Cocci", "cocci", [0.3, 0.6, 0.3, 1]), ("Bacilli", "rod", [0.7, 0.4, 0.7, 1]),
                                           ("Spirilla", "spiral", [0.2, 0.5, 0.8, 1]))):
        centre = (20 + 8 * i, 0, 40)
        ex, view = chrome.cell_view(n, n + "Cell", [apparatus.prop(n + "Disc", "cylinder", (0, 0, 1.5), (7, 0.02, 7),
                                                                    BACK_LIGHT, (90, 0, 0))]
                                    + particle(n + "Cell", shape, colour, (0, 0, 0), 1.2, 20), centre, LAB_CENTER)
        examples.append(ex)
        view_objs += view
    branches = {}
    for n, cls, st in (("Bacteria", "BacteriaTopic", bacteria_poster), ("Virus", "VirusTopic", virus_poster)):
        branches[n] = O(n, [comp(cls, topicName=n, stateObjects=R(st), bridge=R(BRIDGE, NS + "MO1UIStateBridge"),
                                 prevTopic=R(chapter, NS + "MO1Chapter"), topicInfo=n, **PARKING.topic(n))])
    branches["Bacteria"]["components"][0]["examples"] = [R(e, NS + "Example") for e in examples]
    for t, topic in zip(TOPICS, topics):
        cls = t["cls"]
        topic["components"][0]["prevTopic"] = R(branches[t["branch"]], NS + t["branch"] + "Topic")
        branches[t["branch"]]["components"][0].setdefault("subTopics", []).append(R(topic, NS + cls))
    chapter["components"][0].update(subTopics=[R(branches["Bacteria"], NS + "BacteriaTopic"),
                                               R(branches["Virus"], NS + "VirusTopic")],
                                    prevTopic=R(chapter, NS + "MO1Chapter"))

    bench, lab_model = browser.bench_room()  # a bench cabinet standing on the floor

    BRIDGE["components"].append(comp("MO1UIStateBridge", **bars.bridge(), **chrome.bridge(
        currentTopic=R(chapter, NS + "MO1Chapter"), HeadTopic=R(chapter, NS + "MO1Chapter"),
        transitionImg=R(chrome.splash, "Image"), microscopeView=R(MICROSCOPE_BUTTON, "Button"),
        tableLbls=[R(x) for x in BENCH_LABELS], **browser.close_up_fields(tag_button, one_back, full_back),
        uiElementsToHide=[R(bars.top), R(bars.bottom), R(chrome.views), R(chrome.zoom_box), R(chrome.reset)])))
    split = O("SplitManager", [comp("SplitManager", currentSplitMode="None")])

    poses = camera_views.poses(browser.BENCH_VIEWS)
    chrome.wire(BRIDGE, VIEWS_HOLDER, poses, CAMERA, LAB_CENTER, cursor=True, view_caption=True, labModel3d=R(lab_model))
    script = chrome.script(O("InstructionDataScript"), uiBridge=R(BRIDGE, NS + "MO1UIStateBridge"),
                           chapterTopic=R(chapter, NS + "MO1Chapter"))
    chrome.ends(script, ends)

    canvas = chrome.canvas([bars.top, bars.bottom, TITLE_PANEL],
                           [MICROSCOPE_BUTTON, tag_button, one_back, full_back, scenario] + panels,
                           [bars.top_template, bars.bottom_template, PARKING.holder()],
                           locked=[MICROSCOPE_BUTTON, full_back, one_back, tag_button],
                           # the zoom hint's card ends left of the zoom's own caption
                           rects={"camZoomClickI": ((-270, -10), (420, 110), ui.RIGHT, ui.RIGHT)})
    scene = {"objects": [O("EventManager", [comp("EventManager")]), canvas, CAMERA, camera_views.sun(), bench, lab_model, LAB_CENTER, VIEW_TARGET, CELL_VIEW,
                         ZOOM_VIEW, BLACK, WHITE, BRIDGE, VIEWS_HOLDER, split, script, chapter] +
             list(branches.values()) + [chapter_bench, bacteria_poster, virus_poster] + examples + topics + benches +
             list(poses.values()) + view_objs}
    write_json(out_path(__file__, "MO1.json"), scene)


if __name__ == "__main__":
    main()
