"""The adolescence set's scenes (the physical-changes, hormonal-changes, metamorphosis and
classification-activities modules, the kit's `AdolescenceSet`): one room whose activities a tab
opens, one at a time, each standing at the middle of the room:

- `age_stages`: a boy and a girl at birth (in their cot), at 8, 10, 14 and 18 years, stepped by
  Younger and Older with the age slider following, the changes of each age labelled beside them
  (the Labels switch shows and hides them) and, where the module has them, the notes of each age on
  the screen;
- `sex_board`: the sex-determination board on its easel: the father's X and Y, the mother's two X,
  picked by the buttons under it, and the children the pairs make on its shelf;
- `glands`: a man and a woman, see-through, their glands inside; a gland clicked opens its
  close-up (a second camera on the gland's model on its plinth, its hormones on the screen);
- `metamorphosis`: a potted plant on a table with the butterfly's stage on its leaf, stepped by
  Previous and Next with the stage's caption, and Look closer bringing the plant to the front;
- `video`: the lab's film on a screen panel, with its pause.

A module's source calls `build` with its namespace, texts and activities; this file holds the
pieces, the module's source only its differences."""

import functools

from . import anatomy, apparatus, camera, geometry as g, labels, meshes as M, tour, ui
from .core import O, R, bind, call, component, set_active
from .film import screen as film_screen

prop, group = apparatus.prop, apparatus.group
FLOOR = [0.62, 0.6, 0.56, 1]
WALL = [0.9, 0.9, 0.86, 1]
WOOD = [0.55, 0.38, 0.22, 1]
INK = [0.08, 0.08, 0.12, 1]
BOARD = [0.12, 0.32, 0.2, 1]
CHALK = [0.97, 0.97, 0.92, 1]
PICKED = [0.98, 0.85, 0.32, 1]
FATHER = [0.25, 0.5, 0.95, 1]
MOTHER = [0.95, 0.4, 0.6, 1]
# The pick buttons in the parents' colours, dark enough for their white captions.
FATHER_BUTTON, MOTHER_BUTTON = [0.12, 0.3, 0.7, 1], [0.62, 0.16, 0.36, 1]
SHIRT_BOY, SHIRT_GIRL = [0.3, 0.55, 0.85, 1], [0.9, 0.45, 0.6, 1]
TROUSERS, SKIRT = [0.2, 0.25, 0.4, 1], [0.55, 0.3, 0.65, 1]
HAIR = [0.22, 0.14, 0.08, 1]
SEE_THROUGH = [0.88, 0.72, 0.6, 0.3]
# Where the camera looks from at rest and which point it turns round.
TARGET = (0, 0.95, 0)
REST = ((0, 1.35, -3.9), (6, 0, 0))
# The rest view's field of view: the camera starts there and Reset view brings it back.
REST_FOV = 45
PLACES = {"Front": REST, "Left": ((-3.9, 1.35, 0.0), (6, 90, 0)), "Right": ((3.9, 1.35, 0.0), (6, -90, 0)),
          "Top": ((0, 4.6, -1.2), (72, 0, 0))}
# Where a close-up's gland stands, away from the room, and its camera.
CLOSE_AT = (40, 0, 0)

# --- people -------------------------------------------------------------------------------------------


@functools.lru_cache(None)  # every bearded figure shares it
def beard_mesh():
    """A full beard in the figure's own space (1.8 m tall): round the jaw from ear to ear and over the
    chin, standing a little proud of the skin, open above the mouth's corners and behind the jaw."""
    f = g.smooth_union([g.ellipsoid_field((0, 1.64, -0.018), (0.093, 0.074, 0.098)),
                        g.ellipsoid_field((0, 1.6, -0.075), (0.05, 0.04, 0.04))], 0.02)
    f = g.smooth_cut(f, lambda x, y, z: 1.655 - y, 0.01)  # nothing above the mouth
    f = g.smooth_cut(f, lambda x, y, z: 0.025 - z, 0.01)  # nor on the back of the neck
    return g.implicit(f, (0, 1.61, -0.04), reach=0.16)


@functools.lru_cache(None)
def long_hair_mesh():
    """A woman's long hair in the figure's own space (1.8 m tall), drawn for a see-through body: over
    the crown from a hairline above the forehead (lower behind), and a lock either side of the face
    down to the shoulders. Nothing hangs behind the face or the neck, where it would show through
    the skin as a hood."""
    E = g.ellipsoid_field
    crown = g.smooth_cut(E((0, 1.715, 0.01), (0.106, 0.127, 0.116)), lambda x, y, z: (y - 1.755) + 0.35 * z, 0.01)
    hair = g.implicit(crown, (0, 1.8, 0.01), reach=0.3)
    for side in (-1, 1):
        lock = g.smooth_union([E((side * 0.1, 1.66, 0.015), (0.032, 0.11, 0.062)),
                               E((side * 0.112, 1.53, 0.02), (0.028, 0.06, 0.05))], 0.03)
        hair = hair.merged(g.implicit(lock, (side * 0.104, 1.62, 0.017), reach=0.3))
    return hair


@functools.lru_cache(None)
def bust_mesh():
    """A young woman's chest under her shirt, in the figure's own space."""
    f = g.smooth_union([g.ellipsoid_field((x, 1.3, -0.092), (0.07, 0.06, 0.04)) for x in (-0.07, 0.07)], 0.05)
    return g.implicit(f, (0, 1.3, -0.092), reach=0.2)


def dressed(name, height, girl, shoulders=1.0, active=True, pos=(0, 0, 0), comps=(), beard=False, grown=False):
    """A child or young person `height` m tall facing the student, in a shirt and trousers (a boy) or
    a shirt and a skirt with long hair (a girl); `shoulders` widens the body (a young man's), `beard`
    gives a boy his beard and `grown` a girl her chest and wider hips."""
    body = anatomy.body(name)
    for kid in body["children"]:
        n = kid["name"][len(name):]
        colour = {"Torso": SHIRT_GIRL if girl else SHIRT_BOY, "RightArm": SHIRT_GIRL if girl else SHIRT_BOY,
                  "LeftArm": SHIRT_GIRL if girl else SHIRT_BOY, "RightLeg": TROUSERS, "LeftLeg": TROUSERS,
                  "RightFoot": INK, "LeftFoot": INK}.get(n)
        if colour and not (girl and "Leg" in n):
            paint(kid, colour)
    extra = [prop(name + "Hair", "sphere", (0, 1.74, 0.015), (0.21, 0.17, 0.22), HAIR)]
    if girl:
        skirt = M.asset(g.revolve([(0, 0.6), (0.27, 0.6), (0.2, 0.98), (0, 0.98)]), "skirt")
        extra += [prop(name + "LongHair", "capsule", (0, 1.58, 0.07), (0.2, 0.16, 0.08), HAIR),
                  prop(name + "Skirt", skirt, (0, 0, 0), (1.2, 1, 1.08) if grown else (1, 1, 1), SKIRT)]
        if grown:
            extra.append(prop(name + "Bust", M.asset(bust_mesh(), "bust"), (0, 0, 0), (1, 1, 1), SHIRT_GIRL))
    elif beard:
        extra.append(prop(name + "Beard", M.asset(beard_mesh(), "beard"), (0, 0, 0), (1, 1, 1), HAIR))
    body["children"] += extra
    s = height / 1.8
    body["transform"] = {"position": list(pos), "rotation": [0, 0, 0], "scale": [s * shoulders, s, s]}
    body["active"] = active
    body["components"] = list(comps)
    return body


def paint(o, colour):
    r = next(c for c in o["components"] if c["type"] == "MeshRenderer")
    r.setdefault("material", {}).setdefault("colors", {})["_Color"] = list(colour)
    return o


def cot(name, babies):
    """A baby's cot on its four legs, the mattress and the rails, the babies lying on it."""
    kids = [prop(name + "Leg%d" % k, "cube", (x, 0.2, z), (0.05, 0.4, 0.05), WOOD)
            for k, (x, z) in enumerate([(-0.55, -0.3), (0.55, -0.3), (-0.55, 0.3), (0.55, 0.3)])]
    kids += [prop(name + "Base", "cube", (0, 0.42, 0), (1.15, 0.04, 0.65), WOOD),
             prop(name + "Mattress", "cube", (0, 0.47, 0), (1.08, 0.06, 0.58), [0.95, 0.95, 1, 1]),
             prop(name + "RailBack", "cube", (0, 0.6, 0.31), (1.15, 0.3, 0.03), WOOD),
             prop(name + "RailLeft", "cube", (-0.56, 0.6, 0), (0.03, 0.3, 0.65), WOOD),
             prop(name + "RailRight", "cube", (0.56, 0.6, 0), (0.03, 0.3, 0.65), WOOD)]
    return group(name, (0, 0, 0), kids + babies)


def baby(name, girl, x):
    """A newborn, 0.5 m long, lying on its back on the mattress, its head to the left."""
    b = dressed(name, 0.5, girl)
    # Lying on its back along the mattress, its feet to the right: up turned to the left, its face up.
    b["transform"] = {"position": [0.25, 0.54, x], "rotation": [90, -90, 0], "scale": [0.3, 0.28, 0.3]}
    for kid in b["children"]:
        if kid["name"].endswith(("Hair", "LongHair", "Skirt")):
            kid["active"] = False
    return b


# The ages: the stage's field, the age the student reads, each figure's height and what changes.
AGES = [("ModelB", "At birth", None, []),
        ("Model8", "8 years", (1.25, 1.24), ["Grows taller every year"]),
        ("Model10", "10 years", (1.38, 1.4), [("Girls often grow faster now", "girl")]),
        ("Model14", "14 years", (1.62, 1.58), ["Voice cracks and deepens", "Hips widen, breasts develop"]),
        ("Model18", "18 years", (1.76, 1.63), ["Shoulders broaden, beard grows", "Adult height reached"])]


def age_stages(ns, age_labels=None, show_changes=False):
    """The age-stages activity: the stage models (birth shown), the changes' labels governed by the
    Labels switch, the age slider with Younger and Older, Reset; with `age_labels` (the notes of each
    age on the screen) the module's `PhysicalLabelManager` shows the note of the age the slider says;
    with `show_changes` the figures show the changes their labels name (the girl's chest and hips
    from 14, the young man's beard at 18).
    Gives (the activity, its screen's pieces, the labels that face the camera)."""
    models, change_labels, facing = [], [], []
    for k, (field, age, heights, changes) in enumerate(AGES):
        if heights is None:
            kids = [cot(field + "Cot", [baby(field + "Boy", False, -0.13), baby(field + "Girl", True, 0.13)])]
        else:
            kids = [dressed(field + "Boy", heights[0], False, shoulders=1.15 if k == 4 else 1.0, pos=(-0.45, 0, 0),
                            beard=show_changes and k == 4),
                    dressed(field + "Girl", heights[1], True, pos=(0.45, 0, 0), grown=show_changes and k >= 3)]
        # The age on a sign standing in front of them.
        kids += [prop(field + "SignPost", "cube", (0, 0.18, -0.58), (0.04, 0.36, 0.04), WOOD),
                 prop(field + "SignBoard", "cube", (0, 0.42, -0.62), (0.5, 0.16, 0.02), [0.98, 0.96, 0.88, 1]),
                 labels.text3d(field + "Age", age, (0, 0.42, -0.635), 0.02, INK, font=48)]
        words = []
        for j, said in enumerate(changes):
            # A change of one of them stands beside that one (the boy on the left); the others by turns.
            said, side = said if isinstance(said, tuple) else (said, "boy" if j == 0 else "girl")
            left = side == "boy"
            w = labels.text3d(field + "Change%d" % (j + 1), said, ((-0.85 if left else 0.85), 1.0 - 0.1 * j, 0),
                              0.015, INK, font=48, anchor="MiddleRight" if left else "MiddleLeft")
            words.append(w)
        kids += words
        change_labels += words
        facing += words
        models.append(group(field, (0, 0, 0), kids, active=k == 0))
    holder = group("AgeModels", (0, 0, 0), models)
    slider = ui.slider("AgeSlider", 1, 5, 1, whole=True)
    ticks = [ui.text_at("AgeTick%d" % (k + 1), age, ((-280 + 140 * k, 0), (130, 34), ui.B, ui.B), size=22,
                        color=ui.WHITE) for k, (_, age, _, _) in enumerate(AGES)]
    younger = ui.button_at("YoungerButton", "Younger", ((-520, 60), (200, 60), ui.B, ui.B), size=26)
    older = ui.button_at("OlderButton", "Older", ((520, 60), (200, 60), ui.B, ui.B), size=26)
    reset = ui.button_at("AgeResetButton", "Reset", ((760, 60), (200, 60), ui.B, ui.B), color=ui.RESET_RED, size=26)
    switch = labels_switch("AgeLabelsSwitch", "Labels", ((-760, 60), (200, 60), ui.B, ui.B))
    track = ui.group("AgeTrack", [ui.rect(slider, (0, 48), (600, 30), ui.B, ui.B)] + ticks,
                     ((0, 30), (760, 110), ui.B, ui.B))
    pieces = [ui.paint(ui.group("AgeBar", [], ((0, 0), (1920, 160), ui.B, ui.B)), ui.NAVY), track, younger, older,
              reset, switch]
    activity = O("AgeStagesActivity", [], [holder])
    activity["components"].append({"type": ns + "PhyChange", **{f: R(m) for f, m in zip([a[0] for a in AGES], models)},
                                   "AgeSlider": R(slider, "Slider")})
    switch["components"].append({"type": ns + "TagOnOff", "Label_": [R(w) for w in change_labels],
                                 "Button_": R(switch, "Toggle")})
    bind(older, call(activity, ns + "PhyChange", "clickInc"))
    bind(younger, call(activity, ns + "PhyChange", "clickDec"))
    bind(reset, call(activity, ns + "PhyChange", "ClickReset"))
    if age_labels:
        # Under the title's band (higher, the title covered the note's top).
        notes = [ui.notice("AgeNote%d" % (k + 1), said, ((30, -200), (520, 120), ui.TL, ui.TL), size=24,
                           active=k == 0) for k, said in enumerate(age_labels)]
        pieces += notes
        activity["components"].append({"type": ns + "PhysicalLabelManager", "Labels": [R(n) for n in notes],
                                       "AgeSlider": R(slider, "Slider")})
    return activity, pieces, facing


def labels_switch(name, caption, where):
    """A toggle drawn as a button with a tick box: on, the labels show."""
    tick = ui.rect(O(name + "Tick", [{"type": "Image", "color": list(ui.ORANGE)}], ui=True), (14, 0), (28, 28),
                   ui.L, ui.L)
    box = ui.rect(O(name + "Box", [{"type": "Image", "color": [1, 1, 1, 1]}], [tick], ui=True), (12, 0), (36, 36),
                  ui.L, ui.L)
    cap = ui.rect(ui.text(name + "Text", caption, size=26, color=ui.WHITE), (26, 0), (130, 50), ui.C, ui.C)
    t = O(name, [{"type": "Image", "color": list(ui.BLUE)}, {"type": "Toggle", "isOn": True, "graphic": R(tick, "Image")}],
          [box, cap], ui=True)
    return ui.at(t, *where)


# --- the sex-determination board -----------------------------------------------------------------------


def chromosome(name, kind, pos, colour, height=0.22, active=True):
    """A chromosome as the board draws it: X two arms crossed at their middle, Y three arms meeting
    a third of the way down."""
    h, r = height / 2, height * 0.09
    if kind == "X":
        fields = [g.capsule_field((-h * 0.55, -h, 0), (h * 0.55, h, 0), r),
                  g.capsule_field((h * 0.55, -h, 0), (-h * 0.55, h, 0), r)]
        centre = (0, 0, 0)
    else:
        j = (0, h * 0.25, 0)
        fields = [g.capsule_field(j, (-h * 0.5, h, 0), r), g.capsule_field(j, (h * 0.5, h, 0), r),
                  g.capsule_field(j, (0, -h, 0), r)]
        centre = j
    mesh = g.implicit(g.smooth_union(fields, r * 0.6), centre, reach=height)
    return prop(name, M.asset(mesh, "chromosome" + kind), pos, (1, 1, 1), colour, active=active)


def sex_board(ns):
    """The sex-determination board on its easel, standing on the floor: the father's side (X and Y)
    and the mother's (two X), the children's shelf with a girl or a boy for each pair, and the
    screen's pick buttons (the father's first, then the mother's), See the child and Reset. Gives
    (the activity, its screen's pieces, the labels that face the camera)."""
    legs = [apparatus.rod("EaselLeft", (-0.75, 0, 0.25), (-0.62, 2.0, 0.05), 0.03, WOOD),
            apparatus.rod("EaselRight", (0.75, 0, 0.25), (0.62, 2.0, 0.05), 0.03, WOOD),
            apparatus.rod("EaselBack", (0, 0, 0.75), (0, 1.95, 0.1), 0.03, WOOD)]
    face = prop("BoardFace", "cube", (0, 1.45, 0.02), (1.6, 1.1, 0.04), BOARD)
    frame = prop("BoardFrame", "cube", (0, 1.45, 0.045), (1.7, 1.2, 0.02), WOOD)
    shelf = prop("ChildrenShelf", "cube", (0, 0.55, -0.1), (1.7, 0.04, 0.4), WOOD)
    shelf_legs = [prop("ShelfLeg%d" % k, "cube", (x, 0.265, -0.1), (0.05, 0.53, 0.05), WOOD) for k, x in
                  enumerate((-0.8, 0.8))]
    z = -0.02
    write = lambda n, s, p, size=0.04: labels.text3d(n, s, p, size, CHALK, font=48)
    texts = [write("FatherHeading", "Father (XY)", (-0.45, 1.85, z), 0.022),
             write("MotherHeading", "Mother (XX)", (0.45, 1.85, z), 0.022),
             # between the letters and the children's labels (lower, it sat on them)
             write("BoardHint", "One from each parent makes the child", (0, 1.13, z), 0.014)]
    male_x = chromosome("MaleX", "X", (-0.6, 1.5, z), FATHER)
    male_y = chromosome("MaleY", "Y", (-0.3, 1.5, z), FATHER)
    female_x1 = chromosome("FemaleX1", "X", (0.3, 1.5, z), MOTHER)
    female_x2 = chromosome("FemaleX2", "X", (0.6, 1.5, z), MOTHER)
    # A chalk disc behind each chromosome picked in this turn, so the board shows the pair that makes
    # the child (the picks are buttons under the board).
    picked = {n: prop(n + "Picked", "cylinder", (x, 1.5, -0.006), (0.22, 0.003, 0.22), PICKED, rot=(90, 0, 0),
                      active=False)
              for n, x in (("MaleX", -0.6), ("MaleY", -0.3), ("FemaleX1", 0.3), ("FemaleX2", 0.6))}
    # Each father's and mother's chromosome under its letter; the mother's are picked in a turn's second half.
    letters = [write("MaleXLetter", "X", (-0.6, 1.28, z), 0.03), write("MaleYLetter", "Y", (-0.3, 1.28, z), 0.03),
               write("FemaleX1Letter", "X", (0.3, 1.28, z), 0.03), write("FemaleX2Letter", "X", (0.6, 1.28, z), 0.03)]
    children, facing = [], []
    for k, (field, girl, pair) in enumerate([("girl1", True, "Girl\nX + X"), ("girl2", True, "Girl\nX + X"),
                                            ("boy1", False, "Boy\nY + X"), ("boy2", False, "Boy\nY + X")]):
        x = -0.6 + 0.4 * k
        child = dressed(field, 0.3, girl, pos=(x, 0.57, -0.1), active=False)
        tag = labels.text3d(field + "Label", pair, (0, 2.3, 0), 0.015 / (0.3 / 1.8), CHALK, font=48)
        child["children"].append(tag)
        children.append(child)
        facing.append(tag)
    holder = group("Children", (0, 0, 0), children)
    board = group("SexBoard", (0, 0, 0.3), legs + [face, frame, shelf] + shelf_legs + texts + letters +
                  list(picked.values()) + [male_x, male_y, female_x1, female_x2, holder])
    father = ui.group("FatherPicks", [
        ui.button_at("FatherXButton", "Father gives X", ((-170, 0), (320, 60), ui.C, ui.C), color=FATHER_BUTTON,
                     size=26),
        ui.button_at("FatherYButton", "Father gives Y", ((170, 0), (320, 60), ui.C, ui.C), color=FATHER_BUTTON,
                     size=26)], ((-420, 60), (680, 70), ui.B, ui.B))
    mother = ui.group("MotherPicks", [
        ui.button_at("MotherX1Button", "Mother gives her first X", ((-190, 0), (360, 60), ui.C, ui.C),
                     color=MOTHER_BUTTON, size=24),
        ui.button_at("MotherX2Button", "Mother gives her second X", ((190, 0), (360, 60), ui.C, ui.C),
                     color=MOTHER_BUTTON, size=24)], ((-420, 60), (760, 70), ui.B, ui.B), active=False)
    result = ui.button_at("SeeChildButton", "See the child", ((260, 60), (260, 60), ui.B, ui.B), size=26)
    reset = ui.button_at("BoardResetButton", "Reset", ((540, 60), (220, 60), ui.B, ui.B), color=ui.RESET_RED, size=26)
    hint = ui.notice("BoardHintText", "Pick the father's chromosome, then the mother's, then press See the child. "
                     "Four children fit on the shelf.", ((0, 175), (1100, 64), ui.B, ui.B), size=24)
    kind = ns + "DOSui"
    board["components"].append({"type": kind, "MaleX": R(father), "MaleY": R(father), "FemaleX1": R(mother),
                                "FemaleX2": R(mother), **{f: R(c) for f, c in zip(("girl1", "girl2", "boy1", "boy2"),
                                                                                   children)}})
    fx, fy = father["children"]
    mx1, mx2 = mother["children"]
    mark = lambda *on: [set_active(o, n in on) for n, o in picked.items()]
    bind(fx, call(board, kind, "MaleXclick"), *mark("MaleX"))
    bind(fy, call(board, kind, "MaleYclick"), *mark("MaleY"))
    bind(mx1, call(board, kind, "FemaleX1click"), set_active(picked["FemaleX1"], True),
         set_active(picked["FemaleX2"], False))
    bind(mx2, call(board, kind, "FemaleX2click"), set_active(picked["FemaleX2"], True),
         set_active(picked["FemaleX1"], False))
    bind(result, call(board, kind, "Resultcase"))
    activity = O("SexBoardActivity", [{"type": ns + "Reset", "parent": R(holder)}], [board])
    bind(reset, call(board, kind, "ClickReset"), call(activity, ns + "Reset", "SetChildFalse"),
         set_active(father, True), set_active(mother, False), *mark())
    return activity, [ui.paint(ui.group("BoardBar", [], ((0, 0), (1920, 130), ui.B, ui.B)), ui.NAVY), father, mother,
                      result, reset, hint], facing


# --- glands --------------------------------------------------------------------------------------------

# name, label, where in a 1.8 m body, size, colour, which bodies, what it makes
GLANDS = [("Pituitary", "Pituitary gland", (0, 1.66, 0.0), (0.03, 0.025, 0.03), [0.85, 0.3, 0.3, 1], "both",
           "Pituitary gland: under the brain. Its growth hormone makes the body grow; it also tells the other "
           "glands when to work."),
          ("Thyroid", "Thyroid gland", (0, 1.47, -0.04), (0.08, 0.04, 0.035), [0.9, 0.5, 0.2, 1], "both",
           "Thyroid gland: in the neck. Its thyroxine controls how fast the body uses food; it needs iodine."),
          ("Pancreas", "Pancreas", (0.03, 1.06, 0.0), (0.16, 0.035, 0.04), [0.95, 0.75, 0.3, 1], "both",
           "Pancreas: behind the stomach. Its insulin keeps the sugar in the blood right."),
          ("Adrenal", "Adrenal glands", (0, 1.12, 0.05), (0.16, 0.03, 0.03), [0.6, 0.35, 0.75, 1], "both",
           "Adrenal glands: on top of the kidneys. Their adrenalin readies the body to act in fear or anger."),
          ("Testis", "Testes", (0, 0.88, -0.03), (0.08, 0.04, 0.04), [0.3, 0.55, 0.9, 1], "man",
           "Testes: in a boy. At puberty they make testosterone: the voice deepens, the beard and body hair "
           "grow."),
          ("Ovary", "Ovaries", (0, 0.95, 0.0), (0.16, 0.03, 0.03), [0.95, 0.4, 0.65, 1], "woman",
           "Ovaries: in a girl. At puberty they make oestrogen: the breasts develop and the monthly cycle "
           "begins.")]


def gland_mesh(name, butterfly=False):
    """A gland's shape in the unit box its size stretches (so the in-body gland and its close-up
    share it, and the collider of a unit sphere fits it): the pituitary a pea on its stalk, the
    thyroid two lobes joined at the neck (with `butterfly`, the butterfly a student knows: each lobe
    a broad upper wing leaning out over a smaller lower one, the narrow bridge between them low
    across the middle), the pancreas a tapering leaf, and the paired glands two of a kind, as a
    student sees them drawn in a book."""
    E, C = g.ellipsoid_field, g.capsule_field

    def one(field, centre):
        return g.implicit(field, centre, reach=1.0, level=3)
    if name == "Thyroid" and butterfly:
        def wing(s):
            return one(g.smooth_union([C((0.17 * s, -0.02, 0), (0.32 * s, 0.3, 0), 0.17),
                                       E((0.2 * s, -0.28, 0), (0.14, 0.2, 0.3))], 0.1), (0.22 * s, -0.02, 0))
        m = wing(1).merged(wing(-1), one(C((-0.16, -0.12, 0), (0.16, -0.12, 0), 0.1), (0, -0.12, 0)))
    elif name == "Pituitary":
        m = one(g.smooth_union([E((0, -0.12, 0), (0.45, 0.36, 0.45)), C((0, 0.1, 0), (0, 0.45, 0), 0.1)], 0.08),
                (0, -0.1, 0))
    elif name == "Thyroid":
        lobe = lambda s: one(E((0.3 * s, 0.02, 0), (0.19, 0.47, 0.42)), (0.3 * s, 0.02, 0))
        m = lobe(1).merged(lobe(-1), one(C((-0.3, -0.2, 0), (0.3, -0.2, 0), 0.12), (0, -0.2, 0)))
    elif name == "Pancreas":
        m = one(g.smooth_union([E((-0.3, -0.02, 0), (0.2, 0.5, 0.48)), C((-0.25, 0, 0), (0.36, 0.1, 0), 0.34)], 0.12),
                (-0.15, 0, 0))
    else:
        # a pair: the adrenals caps leaning in, the testes and the ovaries ovals apart
        apart, radii = {"Adrenal": (0.32, (0.17, 0.46, 0.44)), "Testis": (0.25, (0.23, 0.47, 0.42)),
                        "Ovary": (0.36, (0.13, 0.42, 0.42))}[name]
        m = one(E((apart, 0, 0), radii), (apart, 0, 0)).merged(one(E((-apart, 0, 0), radii), (-apart, 0, 0)))
    return M.asset(m, "gland" + name, "sphere")


# The close-up's gland at most this long and this tall (m), so that the close-up camera sees it
# whole between the title and the words.
CLOSE_UP_LENGTH, CLOSE_UP_HEIGHT = 0.42, 0.22


def see_through(name, x, girl, comps=(), long_hair=False):
    """A person 1.8 m tall whose skin is see-through, standing at `x`; a woman's hair a slab behind
    her head, or with `long_hair` drawn round her head down to her shoulders."""
    b = anatomy.body(name)
    for kid in b["children"]:
        paint(kid, SEE_THROUGH)
    if girl and long_hair:
        b["children"].append(prop(name + "Hair", M.asset(long_hair_mesh(), "long-hair"), (0, 0, 0), (1, 1, 1),
                                  HAIR[:3] + [0.75]))
    elif girl:
        b["children"].append(prop(name + "Hair", "capsule", (0, 1.62, 0.06), (0.22, 0.2, 0.1), HAIR[:3] + [0.4]))
    b["transform"] = {"position": [x, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}
    return b


def windpipe(name, colour=(0.93, 0.8, 0.78, 1)):
    """The windpipe behind a butterfly thyroid's close-up, as a child of its model (in the model's
    stretched units): a pale tube standing on the plinth, its rings of gristle a little proud of it."""
    tube = prop(name, "cylinder", (0, -0.025, 0.45), (0.26, 0.475, 0.6), list(colour))
    tube["children"] = [prop(name + "Ring%d" % k, "cylinder", (0, y, 0), (1.08, 0.04, 1.08),
                             [c * 0.9 for c in colour[:3]] + [1]) for k, y in enumerate((-0.7, -0.35, 0.35, 0.7))]
    return tube


def glands(ns, hides_scene_camera, cam, room_controls=(), long_hair=False, butterfly_thyroid=False):
    """The glands activity: a man and a woman side by side, their glands inside (red under the
    pointer, named when pressed); a press opens the gland's close-up: its camera, its model on its
    plinth and its canvas, the bodies, the overview's canvas and the room camera's controls
    (`room_controls`) hidden. Back to the bodies undoes it, the gland's name gone with it. Gives (the
    activity, the overview canvas's pieces, the close-up canvases, the labels that face the camera,
    the calls that leave any close-up)."""
    man, woman = see_through("Man", -0.45, False), see_through("Woman", 0.45, True, long_hair=long_hair)
    close_cam = O("CloseUpCamera", [{"type": "Camera", "fieldOfView": 35, "depth": 1, "clearFlags": "SolidColor",
                                     "backgroundColor": [0.16, 0.18, 0.24, 1]}],
                  pos=(CLOSE_AT[0], 1.2, -1.1), rot=(12, 0, 0), active=False)
    plinth = [prop("CloseUpPlinth", "cylinder", (CLOSE_AT[0], 0.45, 0), (0.5, 0.45, 0.5), [0.85, 0.85, 0.88, 1]),
              prop("CloseUpFloor", "cube", (CLOSE_AT[0], -0.05, 0), (4, 0.1, 4), FLOOR)]
    overview = ui.notice("GlandsHint", "Glands make hormones. Point at a gland to find it, click it to look closer.",
                         ((0, 60), (1100, 64), ui.B, ui.B), size=24)
    canvas1 = ui.canvas("GlandsCanvas", [overview])
    models, canvases, facing = [], [], []
    back_calls, backs = [], []
    for name, said, at, size, colour, who, words in GLANDS:
        shape = gland_mesh(name, butterfly=butterfly_thyroid)
        big = [s * min(CLOSE_UP_LENGTH / max(size), CLOSE_UP_HEIGHT / size[1]) for s in size]
        model = prop(name + "CloseUpModel", shape, (CLOSE_AT[0], 0.9 + big[1] / 2, 0), big, colour, active=False)
        if name == "Thyroid" and butterfly_thyroid:
            # Across the windpipe, where a student finds it in the neck.
            model["children"].append(windpipe("ThyroidWindpipe"))
        # As wide as the longest name wants and no wider: the camera lesson's hint, which stays up
        # over a close-up opened mid-lesson, stands at its right (700 wide, the title ran under it).
        title = ui.notice(name + "CloseUpTitle", said, ((0, -230), (520, 70), ui.T, ui.T), size=34)
        text = ui.notice(name + "CloseUpText", words, ((0, 150), (1100, 120), ui.B, ui.B), size=26)
        back = ui.button_at(name + "BackButton", "Back to the bodies", ((0, 50), (340, 64), ui.B, ui.B), size=26)
        cm = ui.canvas(name + "CloseUpCanvas", [title, text, back], active=False)
        backs.append((back, [set_active(close_cam, False), set_active(model, False), set_active(cm, False),
                             set_active(canvas1, True), set_active(man, True), set_active(woman, True),
                             set_active(cam, True)]))
        back_calls += [set_active(model, False), set_active(cm, False)]
        models.append(model)
        canvases.append(cm)
        for body, bx, kind in ((man, -0.45, "man"), (woman, 0.45, "woman")):
            if who not in ("both", kind):
                continue
            label = labels.text3d(name + "Label", said, (0.42 if kind == "woman" else -0.42, at[1] - 0.0, at[2] - 0.1),
                                  0.016, INK, font=48, anchor="MiddleLeft" if kind == "woman" else "MiddleRight",
                                  active=False)
            gland = prop(name, shape, at, size, colour)
            # A box the gland's own size: a sphere takes the longest side as its radius, and the
            # pancreas's would cover the adrenals behind it.
            gland["components"].append({"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0, 0]})
            comp = {"type": ns + "Pineal", "label": R(label), "CameraHormonal": R(close_cam), "Model1": R(man),
                    "Model2": R(woman), "ModelMain": R(model), "Canvas1": R(canvas1), "CanvasM": R(cm),
                    "rendererd": R(gland, "MeshRenderer")}
            if hides_scene_camera:
                comp["sceneCam"] = R(cam)
            if room_controls:
                comp["roomControls"] = [R(o) for o in room_controls]
            gland["components"].append(comp)
            body["children"] += [gland, label]
            facing.append(label)
    activity = O("GlandsActivity", [], [man, woman, close_cam] + plinth + models)
    # Any close-up left: the room as it was, its controls back, no gland's name left up.
    leave_all = [set_active(close_cam, False), set_active(canvas1, True), set_active(man, True),
                 set_active(woman, True), set_active(cam, True)] + back_calls
    tidy = [set_active(o, True) for o in room_controls] + [set_active(o, False) for o in facing]
    leave_all += tidy if room_controls else []
    for back, leave in backs:
        bind(back, *leave, *(tidy if room_controls else []))
    return activity, canvas1, canvases, facing, leave_all


# --- metamorphosis ---------------------------------------------------------------------------------------

LEAF = [0.3, 0.62, 0.22, 1]
# How far the leaf's far edge is raised towards the student (degrees about x).
LEAF_TILT = -30
STEM = [0.36, 0.5, 0.2, 1]


def caterpillar(name, length, colour, pos):
    """A caterpillar lying along the leaf: a row of round segments, its head a darker ball."""
    n = 9
    kids = [prop(name + "Seg%d" % k, "sphere", (-length / 2 + length * k / (n - 1), 0, 0),
                 (length / n * 1.5,) * 3, colour if k % 2 else [c * 0.85 for c in colour[:3]] + [1]) for k in range(n)]
    kids.append(prop(name + "Head", "sphere", (length / 2 + length / n * 0.7, length / n * 0.2, 0),
                     (length / n * 1.6,) * 3, [0.15, 0.12, 0.1, 1]))
    return group(name, pos, kids)


def butterfly(name, pos):
    """An adult butterfly resting on the leaf, wings open: the body, two fore and two hind wings,
    the antennae."""
    orange, black = [0.98, 0.55, 0.12, 1], [0.1, 0.08, 0.08, 1]
    kids = [prop(name + "Body", "capsule", (0, 0.03, 0), (0.025, 0.08, 0.025), black, rot=(0, 0, 90)),
            prop(name + "ForeLeft", "sphere", (0.02, 0.04, 0.07), (0.12, 0.01, 0.12), orange, rot=(0, 30, 0)),
            prop(name + "ForeRight", "sphere", (0.02, 0.04, -0.07), (0.12, 0.01, 0.12), orange, rot=(0, -30, 0)),
            prop(name + "HindLeft", "sphere", (-0.05, 0.035, 0.055), (0.08, 0.01, 0.09), orange, rot=(0, -20, 0)),
            prop(name + "HindRight", "sphere", (-0.05, 0.035, -0.055), (0.08, 0.01, 0.09), orange, rot=(0, 20, 0)),
            apparatus.rod(name + "AntennaLeft", (0.07, 0.04, 0.005), (0.13, 0.09, 0.03), 0.003, black),
            apparatus.rod(name + "AntennaRight", (0.07, 0.04, -0.005), (0.13, 0.09, -0.03), 0.003, black)]
    return group(name, pos, kids)


def pointed_leaf_mesh(length=0.42, width=0.22, thick=0.012, points=24):
    """A broad leaf lying flat along x from its base (x = 0) to its pointed apex (x = `length`), widest
    a third of the way out, `thick` through along y."""
    half = width / 2
    # t**0.6 * (1 - t), widest at t = 0.375: a rounded base and a tip that ends in a point.
    top = [(length * t, half * (t ** 0.6 * (1 - t)) / (0.375 ** 0.6 * 0.625))
           for t in (k / points for k in range(points + 1))]
    outline = top + [(x, -y) for x, y in reversed(top[1:-1])]
    mesh = g.extruded(outline, thick)
    # Made in the x-y plane, turned to lie in x-z (a quarter turn about x keeps its faces' winding).
    mesh.positions = [(x, z, -y) for x, y, z in mesh.positions]
    mesh.normals = [(x, z, -y) for x, y, z in mesh.normals]
    return mesh


def metamorphosis(ns, caption_size=30, pointed_leaf=False):
    """The metamorphosis activity: on a table, a potted plant with one broad leaf, the stage on it
    (eggs; a young caterpillar; a fully grown one; the pupa in its cocoon hanging under the leaf; the
    butterfly), the animator showing the stage "Condition" names; Previous, Next, Reset and the
    caption; Look closer brings the plant to the front, its hint fading, and names the parts on
    arrival, Step back returns it. Gives (the activity, its screen's pieces, the calls of Step back)."""
    # The table comes with the plant when the student looks closer, so nothing hangs in the air.
    table = [prop("MetaTable", "cube", (0, 0.7, 0), (1.2, 0.06, 0.7), WOOD),
             prop("MetaTableLegs", "cube", (0, 0.335, 0), (1.0, 0.67, 0.5), [0.45, 0.32, 0.2, 1])]
    top = 0.73
    pot = prop("Pot", M.asset(g.revolve([(0, -1), (0.38, -1), (0.5, 1), (0, 1)]), "pot", "cylinder"), (0, top + 0.1, 0),
               (0.26, 0.1, 0.26), [0.72, 0.36, 0.2, 1])
    # The leaf a little below the camera's eye, its far edge raised (about its midrib, along x) so
    # that its top and the stage on it face the student: level, it was seen edge on and the eggs
    # could not be seen.
    stem = apparatus.rod("PlantStem", (0, top + 0.19, 0), (0, top + 0.42, 0), 0.012, STEM)
    leaf_y = top + 0.42
    if pointed_leaf:
        # A leaf a student names as one: its blade narrowing to a pointed apex, the midrib down it
        # (an ellipsoid's round end read as a ball at the tip).
        # Turned about the middle of the blade, where the stages on it lie.
        leaf = group("BroadLeaf", (0.16, leaf_y, 0), [
            prop("LeafBlade", M.asset(pointed_leaf_mesh(thick=0.018), "leafblade"), (-0.21, 0, 0), (1, 1, 1), LEAF),
            apparatus.rod("Midrib", (-0.21, 0.009, 0), (0.19, 0.009, 0), 0.004, [0.45, 0.72, 0.3, 1])],
            rot=(LEAF_TILT, 0, -6))
    else:
        leaf = prop("BroadLeaf", "sphere", (0.16, leaf_y, 0), (0.42, 0.02, 0.22), LEAF, rot=(LEAF_TILT, 0, -6))
    on = 0.012

    def on_leaf(stage):
        """A stage that lies on the leaf, made about the midrib, tilted with the leaf."""
        return group(stage["name"], (0, leaf_y, 0), [dict(stage, name=stage["name"] + "Body")], rot=(LEAF_TILT, 0, 0))
    stages = [
        on_leaf(group("Eggs", (0, 0, 0), [prop("Egg%d" % k, "sphere", (0.1 + 0.025 * (k % 3), on, -0.02 + 0.025 * (k // 3)),
                                               (0.018, 0.022, 0.018), [0.97, 0.95, 0.8, 1]) for k in range(6)])),
        on_leaf(caterpillar("YoungCaterpillar", 0.08, [0.55, 0.8, 0.3, 1], (0.18, on + 0.006, 0))),
        on_leaf(caterpillar("GrownCaterpillar", 0.2, [0.35, 0.65, 0.2, 1], (0.16, on + 0.014, 0))),
        group("Pupa", (0, 0, 0), [apparatus.rod("PupaThread", (0.2, leaf_y - 0.01, 0), (0.2, leaf_y - 0.05, 0), 0.002,
                                                [0.9, 0.9, 0.85, 1]),
                                  prop("Cocoon", "capsule", (0.2, leaf_y - 0.11, 0), (0.05, 0.065, 0.05),
                                       [0.7, 0.62, 0.4, 1])]),
        # its body resting on the leaf
        on_leaf(butterfly("Butterfly", (0.16, on - 0.016, 0)))]
    for k, s in enumerate(stages):
        s["active"] = k == 0
    states = [{"name": "Idle", "length": 1}]
    transitions = []
    for k in range(5):
        curves = [{"path": stages[j]["name"], "property": "active", "keys": [[0, k == j]]} for j in range(5)]
        states.append({"name": "Stage%d" % k, "length": 0.5, "curves": curves})
        transitions.append({"from": "AnyState", "to": "Stage%d" % k,
                            "conditions": [{"mode": "Equals", "parameter": "Condition", "threshold": k}]})
    animator = {"type": "Animator", "runtimeAnimatorController": {
        "name": "Metamorphosis", "parameters": [{"name": "Condition", "type": "Int", "defaultInt": 0}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states, "transitions": transitions}]}}
    caption = ui.notice("StageCaption", "Egg", ((0, 175), (900, 70), ui.B, ui.B), size=caption_size)
    plant = group("LifeCycle", (0, 0, 0), table + [pot, stem, leaf] + stages, comps=[animator])
    plant["components"].append({"type": ns + "AnimationControlMeta", "Stage": R(caption["children"][0], "Text")})
    near = O("LifeCycleNear", pos=(0, 0.0, -2.5))
    far = O("LifeCycleFar", pos=(0, 0, 0))
    names = [labels.text3d("CycleLabel1", "Egg, larva, pupa, adult:\nfour stages of one life", (0.1, leaf_y + 0.24, -0.05),
                           0.008, INK, font=48)]
    parts = group("LifeCycleNames", (0, 0, 0), names, active=False)
    plant["children"].append(parts)
    fade = ui.notice("LookCloserHint", "A closer look at the leaf", ((0, -200), (640, 60), ui.T, ui.T), size=24,
                     active=False)
    plant["components"].append({"type": ns + "CenteeMove", "targetEnd": R(near, "Transform"), "speed": 2,
                                "targetStart": R(far, "Transform"), "img": R(fade, "Image"), "Comb": R(parts)})
    prev = ui.button_at("PrevStageButton", "Previous stage", ((-420, 60), (260, 60), ui.B, ui.B), size=26)
    nxt = ui.button_at("NextStageButton", "Next stage", ((-140, 60), (260, 60), ui.B, ui.B), size=26)
    closer = ui.button_at("LookCloserButton", "Look closer", ((140, 60), (260, 60), ui.B, ui.B), size=26)
    back = ui.button_at("StepBackButton", "Step back", ((420, 60), (260, 60), ui.B, ui.B), size=26)
    reset = ui.button_at("StageResetButton", "Reset", ((680, 60), (200, 60), ui.B, ui.B), color=ui.RESET_RED, size=26)
    meta, move = ns + "AnimationControlMeta", ns + "CenteeMove"
    bind(nxt, call(plant, meta, "Onclickanim"))
    bind(prev, call(plant, meta, "Onclickprev"))
    bind(reset, call(plant, meta, "AnimReset"), call(plant, move, "OnExit"), set_active(parts, False),
         set_active(fade, False))
    bind(closer, call(plant, move, "onClickX"), set_active(fade, True))
    step_back = [call(plant, move, "OnExit"), set_active(parts, False), set_active(fade, False)]
    bind(back, *step_back)
    activity = O("MetamorphosisActivity", [], [plant, near, far])
    return activity, [ui.paint(ui.group("StageBar", [], ((0, 0), (1920, 130), ui.B, ui.B)), ui.NAVY), caption, prev,
                      nxt, closer, back, reset, fade], step_back


# --- the film ----------------------------------------------------------------------------------------------


def video(ns, name):
    """The lab's film on a screen over the room, looping while shown, with its pause and restart.
    Gives (the activity, its screen's pieces)."""
    missing = ui.text_at("FilmMissing", "", ((0, 0), (900, 200), ui.C, ui.C), 26, color=ui.WHITE)
    # Under the title's band (40 px higher, the film's frame covered the title).
    screen = film_screen(ns, "FilmScreen", name, ((0, -5), (1120, 630), ui.C, ui.C), missing, shows_itself=False)
    pause = ui.button_at("FilmPauseButton", "Pause / play", ((0, 60), (280, 60), ui.B, ui.B), size=26)
    bind(pause, call(screen, ns + "videoScript", "PauseAndplay"))
    frame = ui.paint(ui.group("FilmFrame", [], ((0, -5), (1160, 670), ui.C, ui.C)), ui.NAVY)
    return O("VideoActivity"), [frame, screen, pause]


# --- the frame ----------------------------------------------------------------------------------------------


def walls(out=4.5, height=5):
    """The room's four walls, `out` from its middle: beyond the camera's turn round the target (3.9),
    so that a drag turning the view any way round looks at the room (with the wall behind the
    target only, a drag of half a turn put the camera behind it, in a grey nothing). They cast no
    shadow, so the light still falls on the benches; the three the light does not reach glow a
    little in their colour, so that they read as the room's walls rather than as dark panels."""
    sides = [("BackWall", (0, height / 2, out), (12, height, 0.1)), ("FrontWall", (0, height / 2, -out), (12, height, 0.1)),
             ("LeftWall", (-out, height / 2, 0), (0.1, height, 10)), ("RightWall", (out, height / 2, 0), (0.1, height, 10))]
    made = []
    for name, at, size in sides:
        w = prop(name, "cube", at, size, WALL)
        for c in w["components"]:
            if c["type"] == "MeshRenderer":
                c["castShadows"] = False
                if name != "BackWall":
                    c["material"]["colors"]["_EmissionColor"] = [v * 0.5 for v in WALL[:3]] + [1]
        made.append(w)
    return made


def build(ns, title, objective, tabs, reset_caption, age_labels=None, hides_scene_camera=False,
          long_captions=False, notice=None, film=None, look_camera=False, show_changes=False,
          close_up_hides_room=False, long_hair=False, butterfly_thyroid=False, pointed_leaf=False,
          tour_leaves_close_up=False):
    """The whole scene: the room, the camera with its rest pose, views, zoom and the guided tour's
    camera lesson, the title, the tab per activity (`tabs`: (activity kind, caption), the first
    open), Reset (`reset_caption`), and each activity's bench and screen. `notice` is a line shown
    as the scene opens that hides itself after two seconds; `film` the name of the film of the
    video activity; `show_changes` has the age stages' figures show the changes their labels name;
    `close_up_hides_room` has a gland's close-up hide the room camera's controls (which move a camera
    it does not show) and its way back take the gland's name down; `long_hair` draws the glands
    woman's hair round her head to her shoulders; `butterfly_thyroid` shapes the thyroid as a
    butterfly, its close-up across the windpipe; `pointed_leaf` gives the butterfly's plant a leaf
    with a pointed apex and a midrib instead of the flattened ball; `tour_leaves_close_up` has the
    tour's button and the camera lesson's buttons first leave a gland's close-up and the butterfly's
    closer look, so the lesson moves the room the student sees."""
    target = O("Target", pos=TARGET)
    zoom = ui.rect(ui.slider("ZoomSlider", 20, 70, REST_FOV, whole=True), (-24, -150), (220, 30), ui.RIGHT, ui.RIGHT)
    zoom_in = ui.button_at("ZoomInButton", "Zoom in", ((-24, -200), (106, 50), ui.RIGHT, ui.RIGHT), size=20)
    zoom_out = ui.button_at("ZoomOutButton", "Zoom out", ((-138, -200), (106, 50), ui.RIGHT, ui.RIGHT), size=20)
    rest_button = ui.button_at("RestViewButton", "Reset view", ((-24, -260), (220, 50), ui.RIGHT, ui.RIGHT), size=22)
    pos, rot = REST
    cam_kind = ns + "CameraMouseControll"
    cam = camera.main(pos, rot, fov=REST_FOV, background=(0.82, 0.87, 0.93, 1), comps=[
        {"type": cam_kind, "target": R(target, "Transform"), "distance": 3.9, "distanceMin": 1.2, "distanceMax": 8,
         "zoomslid": R(zoom, "Slider"), "ZoomMinBound": 20, "ZoomMaxBound": 70},
        {"type": ns + "MouseCursor"}])
    zoom["components"][0]["onValueChanged"] = [call(cam, cam_kind, "SliderZoom")]
    bind(zoom_in, call(cam, cam_kind, "zoomin"))
    bind(zoom_out, call(cam, cam_kind, "zoomOut"))
    views, view_buttons = camera.view_buttons()
    poses = camera.poses(PLACES)
    rig = O("CameraRig", [], [target] + list(poses.values()))
    camera.switch(rig, ns, poses, view_buttons, cam, caption=views["children"][-1])
    # The rest pose is the front view: its caption says so again after Reset view. The zoom goes back
    # with the pose: a view zoomed in stayed zoomed in, the sex board's names under the title banner.
    bind(rest_button, call(cam, cam_kind, "CameraRestPos"), call(zoom, "Slider", "set_value", float(REST_FOV)),
         call(views["children"][-1], "Text", "SetText", "Front View"))
    room = O("Room", [], [prop("Floor", "cube", (0, -0.05, 0), (12, 0.1, 10), FLOOR)] + walls())

    facing, activities, screens = [], [], []
    leave_close_up = []
    step_back = []
    extra_canvases = []
    for kind, caption in tabs:
        if kind == "AgeStages":
            a, pieces, f = age_stages(ns, age_labels, show_changes)
        elif kind == "SexBoard":
            a, pieces, f = sex_board(ns)
        elif kind == "Glands":
            room_controls = [views, zoom, zoom_in, zoom_out, rest_button] if close_up_hides_room else ()
            a, c1, cms, f, leave_close_up = glands(ns, hides_scene_camera, cam, room_controls=room_controls,
                                                   long_hair=long_hair, butterfly_thyroid=butterfly_thyroid)
            pieces = []
            extra_canvases += [c1] + cms
            a["children"] += [c1] + cms
        elif kind == "Metamorphosis":
            a, pieces, step_back = metamorphosis(ns, caption_size=28 if long_captions else 32,
                                                 pointed_leaf=pointed_leaf)
            f = []
        elif kind == "Video":
            a, pieces = video(ns, film)
            f = []
        else:
            raise ValueError("no activity %r" % kind)
        facing += f
        first = not activities
        a["active"] = first
        screen = ui.canvas(kind + "Screen", pieces, active=first) if pieces else None
        activities.append((kind, caption, a, screen))

    tab_buttons = []
    for k, (kind, caption, a, screen) in enumerate(activities):
        b = ui.button_at(kind + "Tab", caption, ((320 + k * 270, -20), (255, 60), ui.TL, ui.TL), color=ui.NAVY, size=24)
        calls = list(leave_close_up)
        for other_kind, _, other, other_screen in activities:
            calls.append(set_active(other, other is a))
            if other_screen is not None:
                calls.append(set_active(other_screen, other is a))
        bind(b, *calls)
        tab_buttons.append(b)

    title_text = ui.notice("Title", title, ((0, -120), (1000, 60), ui.T, ui.T), size=30, color=ui.NAVY, ink=ui.WHITE)
    leave = ui.button_at("ResetButton", reset_caption, ((-24, 180), (240, 60), ui.BR, ui.BR), color=ui.RESET_RED,
                         size=24)
    frame_holder = O("Frame", [{"type": ns + "Reset"}, {"type": ns + "UIManager", "backButton": R(leave)}])
    bind(leave, call(frame_holder, ns + "Reset", "sceneReset"))

    lesson = camera_lesson(ns, rig)
    guide = tour.Sliding(objective)
    post, post_fields = tour.look(field="postProcessingObject")
    tour_holder = O("Tour")
    guide.script(tour_holder, ns, lesson, **post_fields)
    if tour_leaves_close_up and (leave_close_up or step_back):
        # The lesson's views and zoom move the room's camera, which a close-up does not show: the tour's
        # button and each hint's button (a gland may be pressed mid-lesson) first go back to the room.
        # The butterfly's plant steps back too: brought to the front, its caption of the four stages
        # stood under the lesson's hints.
        hint_buttons = [kid for hint in lesson.values() for kid in hint.get("children", [])
                        if component(kid, "Button") is not None]
        for b in [guide.button] + hint_buttons:
            component(b, "Button")["onClick"][:0] = leave_close_up + step_back
    controls = ui.group("CameraControls", [views, zoom, zoom_in, zoom_out, rest_button, guide.button, guide.leave])
    kids = [guide.screen, title_text] + tab_buttons + [controls, leave] + list(lesson.values())
    if notice:
        kids.append(opening_notice(ns, notice))
    frame_canvas = ui.canvas("FrameCanvas", kids, sorting=5)
    for o in [views, guide.button, zoom_in, zoom_out, rest_button] + tab_buttons:
        ui.legible_tints(o)
    IN_CONTROLS = ("CamViewButtons", "TourButton", "ExitTourButton")
    ui.lay(frame_canvas, {("CameraControls/" + k if k.split("/")[0] in IN_CONTROLS else k): v
                          for k, v in dict(tour.Sliding.RECTS, **LESSON_RECTS).items()})
    looks = [{"type": ns + "LabelsLookAtCamera", "target": R(cam, "Transform"), "allLbls": [R(o, "Transform")
                                                                                             for o in facing]}]
    if look_camera:
        looks.append({"type": ns + "LabelsLookCamera", "target": R(cam, "Transform"), "allLbls": []})
    labels_holder = O("LabelsFacing", looks)
    objects = [O("EventManager", [{"type": "EventManager"}]), cam, rig, camera.sun(pos=(0, 5, -2), rot=(45, -25, 0)), post, tour_holder, frame_holder, room,
               labels_holder] + [a for _, _, a, _ in activities] + [s for _, _, _, s in activities if s is not None] + [
        frame_canvas, O("EventSystem", [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}])]
    return {"objects": objects}


def opening_notice(ns, said):
    """A line over the room as the scene opens, gone after two seconds."""
    o = ui.notice("OpeningNotice", said, ((0, 320), (900, 64), ui.C, ui.C), size=26)
    o["components"].append({"type": ns + "SetActiveFalseObjs"})
    return o


# The camera lesson: each hint carries the button that takes its step (the lesson moves on by its
# buttons alone here: the views and the wheel do not move it).
LESSON_WORDS = [("leftClickI", "Look from the left", "Left view"), ("frontClickI", "Now from the front", "Front view"),
                ("camZoomClickI", "Zoom in and out", "Zoom"), ("camOrbitClickI", "Drag to orbit", "Orbit"),
                ("cubeClickI", "Now try the activities", None)]
LESSON_RECTS = {
    "leftClickI": ((-270, 250), (420, 110), ui.RIGHT, ui.RIGHT),
    "leftClickI/leftText": ui.top_strip(50, 6),
    "leftClickI/LeftHintButton": ((0, 6), (160, 44), ui.B, ui.B),
    "frontClickI": ((-270, 250), (420, 110), ui.RIGHT, ui.RIGHT),
    "frontClickI/frontText": ui.top_strip(50, 6),
    "frontClickI/FrontHintButton": ((0, 6), (160, 44), ui.B, ui.B),
    "camZoomClickI": ((-270, 250), (420, 110), ui.RIGHT, ui.RIGHT),
    "camOrbitClickI": ((0, 200), (460, 110), ui.C, ui.C),
    "cubeClickI": ((0, 260), (560, 50), ui.C, ui.C),
}


def camera_lesson(ns, rig):
    """The hints of the camera lesson, each with its step's button: the left and front views glide
    the camera and show the next hint; zoom and orbit are the tour's own steps."""
    out = {}
    for name, said, caption in LESSON_WORDS:
        short = name[:-len("ClickI")]
        if caption is None:
            out[name] = ui.paint(ui.text(name, said, active=False), ui.PANEL)
            continue
        text = ui.text(short + "Text", said)
        button_name = {"left": "LeftHintButton", "front": "FrontHintButton"}.get(short, short[3:] + "HintButton")
        out[name] = ui.paint(O(name, [], [text, ui.button(button_name, caption)], active=False, ui=True), ui.PANEL)
    left_b, front_b = out["leftClickI"]["children"][1], out["frontClickI"]["children"][1]
    bind(left_b, call(rig, ns + "CameraSwitch", "LeftView"), set_active(out["leftClickI"], False),
         set_active(out["frontClickI"], True))
    bind(front_b, call(rig, ns + "CameraSwitch", "FrontView"), set_active(out["frontClickI"], False),
         set_active(out["camZoomClickI"], True))
    return out
