#!/usr/bin/env python3
"""Writes SortingOfMaterials_TR417.json, the sorting bench of module SortingOfMaterials_TR417:
thirteen everyday objects on a table with their name labels; the bench each one opens (torch,
hammer, water bowl, stirrer and the object's own sample) with the animations that try it and call
the bench's hooks at their key moments; the quiz panel of six answer groups and the results table;
the camera, the view buttons, the guided tour with its cards, and the guidance, laid out against
1920 x 1080. This file holds only the bench's data. The content build runs it.
"""
import functools
import math

from scenes import apparatus, camera, geometry, guidance, kit, labframe, out_path, toggles, tour, ui
from scenes import screens, viewpoints, write_json
from scenes import meshes as M
from scenes.core import O, R, bind, bind_each, call, find
from scenes.curves import held, move, show, turn
from scenes.labels import text3d
from scenes.materials import material
from scenes.emitters import particles
from scenes.tiles import tile

NS = "SortingOfMaterials_TR417."
GLASS = [0.78, 0.9, 0.97, 0.35]
# Clear water, thin enough that a sample sunk to the bowl's bottom shows through its surface.
WATER = [0.45, 0.7, 0.95, 0.3]
WATER_TOP = [0.55, 0.78, 0.98, 0.25]

# ---- the table's objects ------------------------------------------------------------------------
# (class, name on the quiz panel, object, how it looks: (kind, size, colour), its quiz groups, how the
# hammer treats it (None: not struck), what its sample does in the water, its stirrer)
GROUPS = ("MadeOf", "Hardness", "Shine", "Transparency", "Solubility", "FloatOrSink")
ALL = GROUPS
OBJECTS = [
    ("Beaker", "Beaker", "Beaker", ("beaker", (0.045, 0.11), GLASS), ALL, "tap", "sink", None),
    ("Book", "Book", "Book", ("book", (0.15, 0.03, 0.2), [0.62, 0.84, 0.62, 1]),
     ("MadeOf", "Hardness", "Shine", "Transparency", "FloatOrSink"), "tap", "sink", None),
    ("Chalk", "Chalk", "Chalk", ("stick", (0.012, 0.08), [0.97, 0.97, 0.94, 1]), ALL, "break", "sink", None),
    ("Soap", "Soap", "Soap", ("block", (0.09, 0.035, 0.06), [0.95, 0.6, 0.7, 1]), ALL, "dent", "soap", None),
    ("Coin", "Coin", "Coin", ("disc", (0.024, 0.003), [0.85, 0.7, 0.3, 1]), ALL, "tap", "sink", None),
    ("Eraser", "Eraser", "Eraser", ("block", (0.06, 0.016, 0.025), [0.95, 0.95, 0.95, 1]), ALL, "tap", "sink", None),
    ("Sponge", "Sponge", "Sponge", ("block", (0.1, 0.04, 0.07), [0.98, 0.85, 0.25, 1]), ALL, "squash", "sink", None),
    ("Mud", "Mud", "Mud", ("lump", (0.09, 0.035, 0.07), [0.42, 0.3, 0.18, 1]),
     ("MadeOf", "Shine", "Transparency", "Solubility"), None, "mud", "mud"),
    ("Salt", "Salt", "Salt", ("dish", (0.05, 0.008), [0.92, 0.92, 0.95, 1]), ("MadeOf", "Shine", "Solubility"), None,
     "salt", "salt"),
    ("Vinegar", "Vinegar", "Vinegar", ("bottle", (0.03, 0.16), [0.95, 0.88, 0.6, 0.8]),
     ("MadeOf", "Transparency", "Solubility"), None, "vinegar", "vinegar"),
    ("CoconutOil", "Coconut Oil", "CoconutOil", ("bottle", (0.03, 0.14), [0.98, 0.96, 0.85, 0.85]),
     ("MadeOf", "Transparency", "Solubility"), None, "oil", "oil"),
    ("MatchBox", "Match Box", "MatchBox", ("block", (0.055, 0.016, 0.036), [0.85, 0.25, 0.15, 1]), ALL, "tap",
     "float", None),
    ("Cloth", "Cloth", "Cloth", ("block", (0.14, 0.012, 0.12), [0.55, 0.75, 0.95, 1]),
     ("MadeOf", "Shine", "Transparency", "Solubility", "FloatOrSink"), None, "sink", None),
]
# The answers each group offers (the quiz compares these texts).
ANSWERS = {"MadeOf": ["Glass", "Paper", "Metal", "Rubber", "Cotton", "Wood", "Other"],
           "Hardness": ["Hard", "Soft"], "Shine": ["Lustrous", "Non Lustrous"],
           "Transparency": ["Transparent", "Translucent", "Opaque"], "Solubility": ["Soluble", "InSoluble"],
           "FloatOrSink": ["Float", "Sink"]}
QUESTIONS = {"MadeOf": "What is it made of?", "Hardness": "Is it hard or soft?", "Shine": "Does it shine?",
             "Transparency": "Can you see through it?", "Solubility": "Does it dissolve in water?",
             "FloatOrSink": "Does it float or sink?"}


PAGE = [0.97, 0.95, 0.88, 1]
PRINT = [0.38, 0.38, 0.42, 1]
BAND = [0.22, 0.42, 0.28, 1]


def book(name, size, colour):
    """A closed book, its foot at its origin: the hard covers and the spine in `colour` round the
    block of pages, whose cream edges show on three sides, a dark band across the front cover."""
    w, h, d = size
    board = 0.003
    return [apparatus.block(name + "Pages", (0.002, h / 2, 0),
                            (w - 0.008, h - 2 * board, d - 0.008), PAGE, bevel=0.001),
            apparatus.block(name + "BackCover", (0, board / 2, 0), (w, board, d), colour, bevel=0.001),
            apparatus.block(name + "FrontCover", (0, h - board / 2, 0), (w, board, d), colour, bevel=0.001),
            apparatus.block(name + "Spine", (-w / 2 + 0.002, h / 2, 0), (0.005, h, d), colour, bevel=0.002),
            apparatus.block(name + "Band", (0.004, h + 0.0004, d * 0.28), (w * 0.7, 0.0008, 0.012), BAND, bevel=0)]


def top_of(kind, size):
    """How high an object of this kind and size stands."""
    return {"stick": 2 * size[0], "dish": 0.03}.get(kind, size[1])


def look(name, kind, size, colour, pos, active=True):
    """An object as it sits on the table (or on the bench), its collider round what the student sees.
    `pos` is where its foot stands."""
    x, y, z = pos
    if kind in ("book", "page"):
        # Made of several pieces: the object stands at its foot, its collider round the whole.
        if kind == "book":
            pieces = book(name, size, colour)
        else:  # a page torn from the book: a cream sheet with lines of print on it
            w, h, d = size
            pieces = [apparatus.block(name + "Sheet", (0, h / 2, 0), (w, h, d), PAGE, bevel=0)] + [
                apparatus.block("%sLine%d" % (name, i), (0, h + 0.0002, d / 2 - 0.014 - i * 0.0105),
                                (w * (0.72 if i % 4 != 3 else 0.45), 0.0004, 0.0028), PRINT,
                                bevel=0) for i in range(8)]
        return apparatus.group(name, (x, y, z), pieces, active=active, comps=[
            {"type": "BoxCollider", "size": list(size), "center": [0, size[1] / 2, 0]}])
    if kind == "block":
        o = apparatus.block(name, (x, y + size[1] / 2, z), size, colour, active=active)
    elif kind == "stick":
        r, length = size
        o = apparatus.barrel(name, (x, y + r, z), (2 * r, length / 2, 2 * r), colour, rot=(0, 0, 90), active=active)
    elif kind == "disc":
        r, h = size
        o = apparatus.barrel(name, (x, y + h / 2, z), (2 * r, h / 2, 2 * r), colour, active=active)
    elif kind == "beaker":
        r, h = size
        o = apparatus.shaped(name, M.beaker(r, h), "beaker", (0, h / 2, 0), (2 * r, h / 2, 2 * r), colour,
                             active=active)
    elif kind == "bottle":
        # A round body with shoulders narrowing to a neck and its cap's rim.
        r, h = size
        profile = [(0.0, 0.0), (r * 0.9, 0.0), (r, r * 0.1), (r, h * 0.62), (r * 0.75, h * 0.74),
                   (r * 0.4, h * 0.8), (r * 0.4, h), (0.0, h)]
        o = apparatus.shaped(name, geometry.revolve(profile, 32).outward(), "bottle", (0, h / 2, 0),
                             (2 * r, h / 2, 2 * r), colour, active=active)
        o["children"].append(apparatus.prop(name + "Cap", "cylinder", (0, 0.95, 0), (0.42, 0.08, 0.42),
                                            [0.85, 0.2, 0.15, 1]))
        o["children"].append(apparatus.prop(name + "Label", "cylinder", (0, -0.2, 0), (1.02, 0.3, 1.02),
                                            [1, 1, 1, 1]))
    elif kind == "dish":
        r, h = size
        o = apparatus.barrel(name, (x, y + h / 2, z), (2 * r, h / 2, 2 * r), [0.8, 0.9, 0.95, 0.6], active=active)
        # The heap of salt in the dish, drawn in the dish's frame.
        o["children"].append(apparatus.prop(name + "Heap", "sphere", (0, 1.6, 0), (0.7, 2.4, 0.7), colour))
    else:  # a lump of mud
        mesh = geometry.implicit(geometry.ellipsoid_field((0, 0, 0), tuple(s / 2 for s in size)),
                                 reach=max(size), level=3)
        o = apparatus.shaped(name, mesh, "lump", (0, 0, 0), size, colour, like="sphere", active=active)
    if kind in ("beaker", "bottle", "lump"):
        # Made where the primitive would stand at the origin, then set in its place.
        o["transform"]["position"] = [x, y + size[1] / 2, z]
    # The collider fills a unit box of the primitive the object stands for (a cylinder's is two high).
    o["components"].append({"type": "BoxCollider", "size": [1, 1, 1] if kind in ("block", "lump") else [1, 2, 1]})
    return o


# Two rows along the table: seven at the back, six in front between them.
PLACES = [(-0.72 + 0.24 * i, 0, 0.14) for i in range(7)] + [(-0.6 + 0.24 * i, 0, -0.1) for i in range(6)]

table_objects = []
labels = []
for (cls, said, name, (kind, size, colour), groups, hammer, water, stirrer), place in zip(OBJECTS, PLACES):
    o = look(name, kind, size, colour, place)
    table_objects.append(o)
    top = top_of(kind, size)
    # Over each object, but a bottle's name at its foot, clear of the names behind it.
    label_at = (place[0], 0.012, place[2] - 0.06) if kind == "bottle" else (place[0], top + 0.03, place[2])
    text = text3d(name + "LabelText", said, size=0.007, color=ui.INK)
    labels.append(O(name + "Label", [{"type": "Label", "labelText": said, "target": R(o), "lookTowardsCamera": True}],
                    [O(name + "LabelShown", [], [text])], pos=label_at))
table_group = O("TableObjects", [], table_objects + labels)

# ---- the bench ----------------------------------------------------------------------------------
SPOT = (-0.05, 0, -0.05)   # where the chosen object's sample lies
BOWL = (0.25, 0, -0.05)    # the water bowl
BOWL_R, BOWL_H = 0.1, 0.08
WATER_LEVEL = 0.055


# The bench's animators play their first state once the bench switches them on.
state = kit.event_state
animator = functools.partial(kit.animator, enabled=False)


# The torch stands on its tail; clicked, it lifts, leans over the sample and shines on it, then goes
# back. Its light and its beam are lit while it shines.
TORCH_AT = (-0.4, 0, -0.05)
torch_profile = [(0.0, 0.0), (0.016, 0.0), (0.016, 0.12), (0.026, 0.15), (0.026, 0.17), (0.0, 0.17)]
torch_mesh = geometry.revolve(torch_profile, 32).outward()
beam_mesh = geometry.revolve([(0.0, 0.0), (0.024, 0.0), (0.09, 0.3), (0.0, 0.3)], 24).outward()
beam = O("Beam", [{"type": "MeshRenderer", "material": material([1, 0.95, 0.6, 0.35])},
                  {"type": "MeshFilter", "sharedMesh": {"asset": M.asset(beam_mesh, "beam")}}], pos=(0, 0.17, 0),
         active=False)
torch_light = O("TorchLight", [{"type": "Light", "lightType": "Spot", "intensity": 1, "range": 1, "spotAngle": 40,
                                "enabled": False, "color": [1, 0.95, 0.8, 1]}], pos=(0, 0.17, 0), rot=(-90, 0, 0))
torch_rest = (TORCH_AT[0], 0, TORCH_AT[2])
# Leaning at 125 degrees its beam comes down 0.285 m along x from where it is held: on the sample.
torch_over = (SPOT[0] - 0.285, 0.2, SPOT[2])
torch = O("Torch", [{"type": "MeshRenderer", "material": material([0.2, 0.22, 0.26, 1])},
                    {"type": "MeshFilter", "sharedMesh": {"asset": M.asset(torch_mesh, "torch")}},
                    {"type": "BoxCollider", "size": [0.06, 0.17, 0.06], "center": [0, 0.085, 0]},
                    animator("Torch", [state("Torch", 4, [(0.8, "TurnFlashLightOnOff", True), (1.0, "MakeBeakerShine"),
                                                          (3.0, "TurnOffEmissionForBeaker"),
                                                          (3.1, "TurnFlashLightOnOff", False),
                                                          (4.0, "MakeOtherChildsClickable")],
                                                [*held(torch_rest, torch_over, (0.8, 3.1, 4), (0, 0, -125)),
                                                 show("Beam", (0, False), (0.8, True), (3.1, False))])])],
          [beam, torch_light], pos=torch_rest, active=False)
torch["components"].append({"type": NS + "Torch", "torchLight": R(torch_light, "Light"),
                            "torchAnimator": R(torch, "Animator")})

# The hammer rests on its face with its grip on the table, the grip's end at its pivot; it is lifted
# over the sample and strikes it with the animation the chosen object gives it. In its own frame the
# handle runs along +y and the head across its top end, its striking face towards +x.
HAMMER_AT = (-0.25, 0.012, -0.22)
STEEL = [0.58, 0.6, 0.64, 1]
HANDLE_WOOD = [0.78, 0.56, 0.33, 1]
GRIP = [0.12, 0.12, 0.14, 1]
HANDLE_TOP = 0.195
FACE_OUT = 0.048  # from the handle's axis to the striking face
handle_mesh = geometry.revolve([(0.0, 0.0), (0.0105, 0.0), (0.012, 0.006), (0.012, 0.09), (0.0085, 0.13),
                                (0.009, HANDLE_TOP), (0.0, HANDLE_TOP + 0.01)], 24).outward()
grip_mesh = geometry.revolve([(0.0, 0.003), (0.0125, 0.004), (0.0132, 0.012), (0.0132, 0.078), (0.0125, 0.085),
                              (0.0, 0.086)], 24).outward()
hammer_parts = [
    apparatus.prop("HammerGrip", M.asset(grip_mesh, "hammer-grip"), (0, 0, 0), color=GRIP),
    # The head: a steel bar across the handle's end, the round face on one side, the peen on the other.
    apparatus.block("HammerHead", (-0.004, HANDLE_TOP, 0), (0.074, 0.026, 0.026), STEEL, bevel=0.004),
    apparatus.barrel("HammerFace", (FACE_OUT - 0.008, HANDLE_TOP, 0), (0.032, 0.008, 0.032), STEEL, rot=(0, 0, 90)),
    apparatus.block("HammerPeen", (-0.049, HANDLE_TOP, 0), (0.016, 0.012, 0.03), STEEL, bevel=0.003),
]
hammer = O("Hammer", [{"type": "MeshRenderer", "material": material(HANDLE_WOOD)},
                      {"type": "MeshFilter", "sharedMesh": {"asset": M.asset(handle_mesh, "hammer-handle")}},
                      {"type": "BoxCollider", "size": [0.1, 0.23, 0.04], "center": [0, 0.11, 0]},
                      {"type": "Animator", "enabled": False},
                      {"type": NS + "Hammer", "canBeClicked": True}],
           hammer_parts, pos=HAMMER_AT, rot=(0, 0, -78), active=False)
hammer["components"][-1]["_animator"] = R(hammer, "Animator")
# Turned so far that its face meets the table a hand's length from the grip.
HAMMER_REST_ROT = (0, 0, -78)


def hammer_controller(name, struck, hit_events, end_events):
    """The hammer's animation for one object: lifted over the sample (0.8 s), raised, struck at 1.4 s
    with its handle level and its face flat on the sample where `struck` says (how high it stands
    there, and how far along x from the sample's spot), lifted again and put back at 3 s; the events
    of the strike and of the end."""
    top, along = struck
    over = (SPOT[0] + along - HANDLE_TOP, top + FACE_OUT, SPOT[2])
    up = (0, 0, -50)
    down = (0, 0, -90)
    return {"name": name, "layers": [{"name": "Base Layer", "defaultState": "Strike", "states": [state(
        "Strike", 3, [(1.4, e[0]) + tuple(e[1:]) for e in hit_events] + [(3.0,) + tuple(e) for e in end_events],
        [move("", (0, HAMMER_AT), (0.8, over), (2.3, over), (3, HAMMER_AT)),
         turn("", (0, HAMMER_REST_ROT), (0.8, up), (1.2, up), (1.4, down), (1.8, up), (2.3, up),
              (3, HAMMER_REST_ROT))])]}]}


END = [("MakeOtherChildsClickable",), ("MakeNonClickable",), ("MakeElementObjectClickable",)]
HAMMERS = {
    "tap": ([], END),
    "break": ([("ChalkHammerHitEvent",)], END[:2] + [("MakeBrokenChalkInteractable",)]),
    "dent": ([("SoapHammerHitEvent",)], END[:2] + [("MakeSoftSoapInteractable",)]),
    "squash": ([("SpongeHammerHitEvent",)], [("SpongeRegainEvent",)] + END),
}

# The water bowl: a wide glass dish of water; the water's body and its surface take the colours of
# what goes into it, and it can bubble.
bowl_outside = [(0.0, 0.0), (BOWL_R * 0.7, 0.0), (BOWL_R * 0.9, 0.01), (BOWL_R, BOWL_H * 0.5), (BOWL_R, BOWL_H)]
bowl_glass = apparatus.shaped("BowlGlass", geometry.vessel(bowl_outside, 0.004), "bowl", (0, BOWL_H / 2, 0),
                              (2 * BOWL_R, BOWL_H / 2, 2 * BOWL_R), GLASS)
water_body = apparatus.shaped("WaterInsideBowl", geometry.filling(bowl_outside, 0.004, WATER_LEVEL), "bowl-water",
                              (0, WATER_LEVEL / 2 + 0.002, 0), (2 * BOWL_R - 0.01, WATER_LEVEL / 2, 2 * BOWL_R - 0.01),
                              WATER)
water_top = apparatus.barrel("WaterSurface", (0, WATER_LEVEL + 0.002, 0), (2 * BOWL_R - 0.012, 0.001,
                                                                           2 * BOWL_R - 0.012), WATER_TOP)
bubbles = O("Bubbles", [particles([1, 1, 0.85, 0.9], 0.01, playOnAwake=False, loop=True, duration=1)],
            pos=(0, WATER_LEVEL, 0), active=False)
bowl = O("WaterBowl", [{"type": NS + "WaterBowl", "waterInsideBowl": R(water_body, "MeshRenderer"),
                        "waterDayTimePro": R(water_top, "MeshRenderer"),
                        "waterInsideBowlMat": material(WATER),
                        "waterDayTimeProMat": material(WATER_TOP), "bubbles": R(bubbles)}],
         [bowl_glass, water_body, water_top, bubbles], pos=BOWL, active=False)

# What each sample does: where it ends in the water and the hooks it calls on the way.
SINK_TO = (BOWL[0], 0.01, BOWL[2])
FLOAT_TO = (BOWL[0], WATER_LEVEL - 0.004, BOWL[2])
POUR_AT = (BOWL[0] - 0.11, 0.2, BOWL[2])
WATERS = {
    "sink": ("drop", SINK_TO, [(3.0, "TurnOnTogglePanel")]),
    "float": ("drop", FLOAT_TO, [(3.0, "TurnOnTogglePanel")]),
    "soap": ("drop", SINK_TO, [(2.2, "SoapEffects"), (2.4, "ChangeWaterColorToSoap"), (2.8, "EnableSoapMsg"),
                               (3.0, "TurnOnTogglePanel")]),
    "mud": ("drop", SINK_TO, [(3.0, "MakeStrirrerInteractable")]),
    "salt": ("tip", None, [(3.0, "MakeStrirrerInteractable")]),
    "vinegar": ("pour", None, [(1.2, "PlayVinegarDroppingEffect"), (2.0, "ChangeWaterColorToYellow"),
                               (3.0, "MakeStrirrerInteractable")]),
    "oil": ("pour", None, [(1.2, "PlayCoconutDroppingEffect"), (2.0, "TurnOnWaterBubbles"),
                           (3.0, "MakeStrirrerInteractable")]),
}
# What the stirrer's stirring does to the water.
STIRS = {"mud": ["ChangeWaterColorToMud"], "salt": ["DisableSaltInBowl"], "vinegar": [],
         "oil": ["TurnOffWaterBubbles"]}


def sample_animation(name, rest, way, to, events, rest_rot=(0, 0, 0)):
    """The sample's move into the water: dropped (lifted over the bowl, let go into it), tipped (a
    spoon's salt falling in) or poured (a bottle tilted over the bowl and set back)."""
    over = (BOWL[0], 0.2, BOWL[2])
    if way == "drop":
        curves = [move("", (0, rest), (1.2, over), (1.6, over), (2.4, to), (3, to))]
    elif way == "tip":
        curves = [move("", (0, rest), (1.2, over), (3, over)),
                  move("SaltFalling", (0, (0, 0.02, 0)), (1.6, (0, 0.02, 0)), (2.4, (0, -0.17, 0)),
                       (3, (0, -0.17, 0)))]
    else:
        curves = held(rest, POUR_AT, (1.0, 2.4, 3), (0, 0, -110), rest_rot)
    return animator(name, [state("Drop", 3, events, curves)])


def into_water(o, name, cls, way, to, events):
    """The sample (or the piece the hammer leaves) the student puts into the water: its move there and
    the bench's hooks on it."""
    rest, rest_rot = tuple(o["transform"]["position"]), tuple(o["transform"]["rotation"])
    o["components"] += [sample_animation(name, rest, way, to, events, rest_rot),
                        {"type": NS + "ChildElementsController", "experimentObjectType": cls, "canBeClicked": False}]
    o["components"][-1]["_animator"] = R(o, "Animator")


# The samples that are not the object itself: a torn page of the book, a smaller beaker, a scrap of
# the cloth (its colour the cloth's).
SAMPLE_LOOKS = {"Book": ("page", (0.075, 0.0015, 0.095), PAGE), "Beaker": ("beaker", (0.03, 0.07), GLASS),
                "Cloth": ("block", (0.07, 0.006, 0.06), None)}
samples, stirrers, pieces, sample_tops = {}, {}, {}, {}
for cls, said, name, (kind, size, colour), groups, hammer_kind, water, stirrer in OBJECTS:
    way, to, events = WATERS[water]
    sample_kind, sample_size, colour_s = SAMPLE_LOOKS.get(name, (kind, size, None))
    s = look(name + "Sample", sample_kind, sample_size, colour_s or colour, SPOT, active=False)
    if sample_kind == "beaker":
        # The hammer taps the glass on its rim on the hammer's side, not into its mouth.
        r = sample_size[0]
        sample_tops[name] = (max(p[1] for p in M.beaker(*sample_size).positions if p[0] < -0.8 * r), -r)
    else:
        sample_tops[name] = (top_of(sample_kind, sample_size), 0)
    if name == "Salt":  # the salt falls from the dish into the water and dissolves there when stirred
        s["children"][-1]["name"] = "SaltFalling"
    into_water(s, name + "Sample", cls, way, to, events)
    samples[name] = s
    if stirrer:
        rod_rest = (BOWL[0] + 0.16, 0.006, BOWL[2] - 0.06)
        in_bowl = (BOWL[0], 0.025, BOWL[2])
        circle = [(0.5 + 0.25 * k, (BOWL[0] + 0.03 * math.cos(k * 1.6), 0.025, BOWL[2] + 0.03 * math.sin(k * 1.6)))
                  for k in range(7)]
        stir_events = [(2.0, h) for h in STIRS[stirrer]] + [(2.6, "TurnOnTogglePanel")]
        st = O(name + "Stirrer", [{"type": "MeshRenderer", "material": material(GLASS)},
                                  {"type": "MeshFilter", "sharedMesh": {"asset": M.asset(
                                      geometry.sweep([(0, 0, 0), (0, 0.2, 0)], 0.004, smooth=False), "stirrer")}},
                                  {"type": "BoxCollider", "size": [0.03, 0.2, 0.03], "center": [0, 0.1, 0]},
                                  animator(name + "Stirrer", [state("Stir", 2.6, stir_events, [
                                      move("", (0, rod_rest), (0.5, in_bowl), *circle, (2.3, in_bowl),
                                           (2.6, rod_rest)),
                                      turn("", (0, (90, 0, 0)), (0.5, (15, 0, 0)), (2.3, (15, 0, 0)),
                                           (2.6, (90, 0, 0)))])]),
                                  {"type": NS + "Stirrer", "experimentObjectType": "Stirrer", "canBeClicked": False}],
               pos=rod_rest, rot=(90, 0, 0), active=False)
        st["components"][-1]["animator"] = R(st, "Animator")
        stirrers[name] = st
    if hammer_kind in ("break", "dent", "squash"):
        # What the hammer leaves: the broken chalk, the dented soap, the squashed sponge.
        if hammer_kind == "break":
            p = O(name + "Broken", [], [look(name + "Piece%d" % k, "stick", (0.012, 0.035), colour,
                                             (SPOT[0] - 0.025 + 0.05 * k, 0, SPOT[2] + 0.01 * k)) for k in range(2)],
                  active=False)
            clickable = p["children"][0]
        elif hammer_kind == "dent":
            p = look(name + "Dented", "block", (0.1, 0.022, 0.065), colour, SPOT, active=False)
            clickable = p
        else:
            p = look(name + "Squashed", "block", (0.12, 0.015, 0.08), colour, SPOT, active=False)
            clickable = None
        if clickable is not None:
            into_water(clickable, name + "Piece", cls, way, to, events)
        pieces[name] = p

# The soap's lather, the vinegar's and the oil's drops, and the soap's message.
def burst(name, pos, duration, size, colour, falls=True):
    """A burst of particles played once: a soap's lather, or drops that fall into the bowl."""
    fall = {"gravityModifier": 1} if falls else {}
    return O(name, [particles(colour, size, playOnAwake=False, loop=False, duration=duration, **fall)], pos=pos,
             active=False)


OVER_BOWL = (BOWL[0] - 0.03, 0.16, BOWL[2])
ON_WATER = (BOWL[0], WATER_LEVEL, BOWL[2])
soap_particle = burst("SoapLather", ON_WATER, 2, 0.012, [1, 1, 1, 0.9], falls=False)
vinegar_drops = burst("VinegarDrops", OVER_BOWL, 1.2, 0.008, [0.95, 0.85, 0.5, 0.9])
oil_drops = burst("CoconutOilDrops", OVER_BOWL, 1.2, 0.008, [1, 0.98, 0.85, 0.9])
soap_msg = ui.at(tile("SoapMessage", "The soap dissolves: the water turns cloudy and lathers.", ui.YELLOW, size=24,
                      inset=8, active=False), (-220, -300), (500, 80), ui.TR)

# The book the page was torn from lies closed behind it on the book's bench.
book_on_bench = apparatus.group("BookOnBench", (SPOT[0] + 0.02, 0, SPOT[2] + 0.17),
                                book("BookOnBench", (0.15, 0.03, 0.2), OBJECTS[1][3][2]), rot=(0, -12, 0),
                                active=False)
rack_kids = [torch, hammer, bowl, book_on_bench] + list(samples.values()) + list(stirrers.values()) + list(pieces.values()) + \
    [soap_particle, vinegar_drops, oil_drops]
rack = O("Rack", [], rack_kids, active=False)

# ---- the screen ---------------------------------------------------------------------------------
title = ui.at(ui.text("ScreenTitle", "Sorting of materials", size=30), (0, -20), (560, 56), ui.T)
prompt = ui.at(tile("TablePrompt", "Click an object on the table to test it with the torch, the hammer and water.",
                    ui.PANEL, size=24, inset=8), (0, -86), (860, 52), ui.T)
bench_prompt = ui.at(tile("BenchPrompt", "Try the tools one at a time, the torch first; then answer the questions.",
                          ui.PANEL, size=24, inset=8, active=False), (0, -86), (860, 52), ui.T)
zoom_box, zoom_slider, zoom_in, zoom_out = labframe.zoom(20, 80, 60)
views, view_buttons = camera.view_buttons()
play_icon = ui.fill(ui.text("PlayIcon", "Play", size=24, color=ui.WHITE, active=False))
pause_icon = ui.fill(ui.text("PauseIcon", "Pause", size=24, color=ui.WHITE))
play_pause = ui.at(O("PlayPauseButton", [{"type": "Image", "color": ui.BLUE}, {"type": "Button"}],
                     [pause_icon, play_icon], ui=True), (30, 30), (170, 60), ui.BL)
# Red while it can be pressed, grey while the tour locks it (a darker red still read as a Reset to press).
reset = ui.at(ui.tints(ui.button("ResetButton", "Reset", color=ui.WHITE), normal=ui.RESET_RED, disabled=ui.LOCKED_GREY),
             (220, 30), (170, 60), ui.BL)
labels_button = ui.at(ui.button("LabelsButton", "Labels"), (410, 30), (170, 60), ui.BL)
help_button = ui.at(ui.button("HelpButton", "Help"), (600, 30), (170, 60), ui.BL)
back_button = ui.at(ui.button("BackButton", "Back", active=False), (790, 30), (170, 60), ui.BL)

# The quiz panel: the object's name, then one row a group (its question over its answers), the
# warning, Submit and Results. It stands at the left, clear of the bench in the middle, so the student
# sees the object the questions are about: the seven answers of "What is it made of?" take two lines.
QUIZ_W, ROW_H = 640, 96
# The quiz and the results stand over the bench's tools: through the usual panel's last few percent
# the torch behind the quiz showed as a faint shape.
OPAQUE_PANEL = ui.PANEL[:3] + [1]
PER_LINE, LINE_H = 4, 52  # answers on a line, a line's height


group_rows, group_toggles, group_holders = [], {}, {}
for i, g in enumerate(GROUPS):
    answers = ANSWERS[g]
    width = 146 if len(answers) > 3 else 190
    lines = (len(answers) + PER_LINE - 1) // PER_LINE
    holder = O(g + "Answers", [{"type": "ToggleGroup", "allowSwitchOff": True}], [], ui=True)
    ts = [ui.at(toggles.answer(g + a.replace(" ", ""), a, holder, comps=[{"type": NS + "ToggleUIString", "value": a}]),
                (k % PER_LINE * (width + 4), -(k // PER_LINE) * LINE_H), (width, 44), ui.TL)
          for k, a in enumerate(answers)]
    holder["children"] = ts
    row = ui.at(O(g + "Group", [], [ui.at(ui.text(g + "Question", QUESTIONS[g], size=24, align="MiddleLeft"),
                                          (0, 0), (QUIZ_W - 40, 40), ui.TL),
                                    ui.at(holder, (0, 0), (QUIZ_W - 40, lines * LINE_H - 4), ui.BL)], ui=True,
                  active=False),
                (0, 0), (QUIZ_W - 40, ROW_H - 8 + (lines - 1) * LINE_H), ui.TL)
    group_rows.append(row)
    group_toggles[g] = ts
    group_holders[g] = row
panel_name = ui.at(ui.text("PanelName", "", size=30), (20, -16), (QUIZ_W - 40, 52), ui.TL)
# The warning stands in the gap between the last question's answers and Submit, clear of both.
warning = ui.at(ui.text("WarningMessage", "Answer every question before you submit.", size=22,
                        color=[0.7, 0.1, 0.05, 1], active=False), (20, 88), (QUIZ_W - 40, 36), ui.BL)
submit = ui.at(ui.button("SubmitButton", "Submit"), (-110, 20), (200, 58), ui.B)
show_result = ui.at(ui.button("ShowResultButton", "Results"), (110, 20), (200, 58), ui.B)
# The questions one under another: a group the object does not ask leaves no gap.
questions = ui.at(O("Questions", [{"type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperLeft"}],
                    group_rows, ui=True), (20, -80), (QUIZ_W - 40, len(GROUPS) * ROW_H + LINE_H), ui.TL)
toggle_panel = ui.at(ui.paint(O("TogglePanel", [], [panel_name, questions, warning, submit, show_result],
                                active=False, ui=True), OPAQUE_PANEL), (40, -140), (QUIZ_W, 840), ui.TL)

# The results table: a header, the rows (one a submitted object), the not-applicable reason, Back.
COLUMNS = [("Object", 190), ("Made of", 130), ("Hardness", 130), ("Shine", 170), ("Transparency", 180),
           ("Solubility", 150), ("Float or sink", 150)]
TABLE_W = sum(w for _, w in COLUMNS) + 40
xs = [20 + sum(w for _, w in COLUMNS[:k]) for k in range(len(COLUMNS))]  # each column's left edge
header = ui.at(O("ResultHeader", [{"type": "Image", "color": ui.GREY}],
                 [ui.at(ui.text("Header" + c.replace(" ", ""), c, size=22), (xs[k] - 20, 0), (w, 44), ui.L)
                  for k, (c, w) in enumerate(COLUMNS)], ui=True), (20, -70), (TABLE_W - 40, 44), ui.TL)
reason = ui.at(ui.text("ReasonForNA", "", size=22), (0, 90), (TABLE_W - 40, 36), ui.B)


row_kids, units = [], {}
name_text = ui.at(ui.text("RowObjectName", "", size=22), (0, 0), (COLUMNS[0][1], 40), ui.L)
made_text = ui.at(ui.text("RowMadeOf", "", size=22), (xs[1] - 20, 0), (COLUMNS[1][1], 40), ui.L)
row_kids += [name_text, made_text]
for k, field in enumerate(["hardness", "shine", "transparency", "solubility", "floatORSink"], start=2):
    name = "Row" + field[0].upper() + field[1:]
    t = ui.at(ui.text(name + "Text", "", size=22), (xs[k] - 20, 0), (COLUMNS[k][1], 40), ui.L)
    na = ui.at(ui.button(name + "NA", "N/A", size=20, color=ui.GREY),
               (xs[k] - 20 + (COLUMNS[k][1] - 90) / 2, 0), (90, 36), ui.L)
    find(na, name + "NAText")["components"][0]["color"] = list(ui.INK)
    row_kids += [t, na]
    units[field] = {"resultText": R(t, "Text"), "NA_Button": R(na, "Button")}
row_template = ui.at(O("ResultRow", [{"type": "Image", "color": ui.WHITE}, dict(
    {"type": NS + "ExperimentResultRow", "objectName": R(name_text, "Text"),
     "objectMadeUp": R(made_text, "Text")}, **units)], row_kids, ui=True, active=False),
    (20, -118), (TABLE_W - 40, 38), ui.TL)
rows = ui.at(O("ResultRows", [{"type": "VerticalLayoutGroup", "spacing": 2, "childForceExpandHeight": False,
                               "childControlHeight": False, "childControlWidth": True}], [], ui=True),
             (20, -118), (TABLE_W - 40, 600), ui.TL)
result_back = ui.at(ui.button("ResultBackButton", "Back to the table"), (-20, -12), (300, 54), ui.TR)
score_ui = ui.at(ui.paint(O("ScoreUI", [], [ui.at(ui.text("ResultTitle", "Your answers: wrong ones are in red",
                                                          size=28, align="MiddleLeft"), (20, -14), (800, 48), ui.TL),
                                           header, rows, row_template, reason, result_back], active=False, ui=True),
                          OPAQUE_PANEL), (40, 100), (TABLE_W, 840), ui.BL)
# The quiz's manager on an object of its own, awake from the start (its panels are hidden then).
quiz_holder = O("ExperimentQuizManager")
for b in [find(row_template, "Row%sNA" % f) for f in ("Hardness", "Shine", "Transparency", "Solubility",
                                                        "FloatORSink")]:
    bind(b, call(quiz_holder, NS + "ExperimentQuizManager", "AddReasonForNA",
                 "This property is not relevant for this object"))

# The tour's screen: its buttons and banner, the objective, the camera lesson's hints.
tour_btn, exit_tour, banner = tour.buttons()
objective, objective_next = tour.objective("Objective: test everyday objects with a torch, a hammer and water, "
                                           "then sort them by what they are made of and how they behave.",
                                           ((0, 60), (760, 220), ui.C), lines=120, size=24)
lesson = tour.lesson(color=ui.YELLOW)
card_text = ui.rect(ui.text("CardText", "", size=24, align="MiddleLeft"), (16, 0), (-40, -16), (0, 0), (0, 0.5),
                    (1, 1))
card = ui.at(O("InstructionCard", [{"type": "Image", "color": ui.YELLOW}], [card_text], active=False, ui=True),
             (-200, 120), (520, 110), ui.BR)
card["components"].append({"type": "InstructionDisplayer", "instruction_Text": R(card_text, "Text")})

canvas = ui.canvas("Canvas", [title, prompt, bench_prompt,
                              zoom_box, zoom_in, zoom_out, views, play_pause, reset, labels_button,
                              help_button, back_button, soap_msg, toggle_panel, score_ui, card, objective,
                              *lesson.values(), tour_btn, exit_tour, ui.paint(banner, ui.YELLOW)], sorting=1)
ui.lay(canvas, dict(tour.BUTTON_RECTS, **tour.LESSON_RECTS, **labframe.ZOOM_RECTS, **camera.VIEW_RECTS))
ui.legible_tints(canvas)

# ---- the scene's components -------------------------------------------------------------------
sun = camera.sun(intensity=1.0)
target = O("Target", pos=(0, 0.05, 0))
POSES = viewpoints.around(((0, 0.62, -0.9), 32), ((1.1, 0.6, -0.1), 28), ((0, 1.3, -0.02), 88))
poses = camera.poses(POSES)
hint_box = tour.touch_hint(up=210)
canvas["children"].append(hint_box)
main_cam = camera.main(*POSES["Front"], fov=60, comps=[
    {"type": NS + "MouseMovement", "target": R(target), "cameraZoomInOutSlider": R(zoom_slider, "Slider"),
     "cameraZoomInButton": R(zoom_in, "Button"), "cameraZoomOutButton": R(zoom_out, "Button"),
     "mobileControlMessage": R(hint_box)}])
camera.zoom_by(main_cam, NS, zoom_slider, zoom_in, zoom_out, 0)
switch = camera.switch(O("CameraSwitch"), NS, poses, view_buttons, main_cam, caption=find(views, "CameraViewCaption"))

labels_manager = O("LabelsManager", [{"type": "LabelsManager"}])
help_canvas = guidance.windows(
    "Sorting of materials: click an object on the table. Try it with the torch (does it shine?), the hammer "
    "(is it hard?) and the water (does it sink, float or dissolve?), then record what you found in the quiz.",
    hint_rect=((-220, -140), (500, 110), ui.TR, ui.TR),
    tabs=[guidance.tab("Sorting", [
        guidance.step("LookAtTable", "Look at the objects on the table: each one is made of something."),
        guidance.step("ChooseBook", "Click the book on the table to test it."),
        guidance.step("ShineTorch", "Click the torch: does the light make the book shine?"),
        # Each of these comes as the tool before it is clicked, while that tool is still at work.
        guidance.step("StrikeHammer", "When the torch is back, click the hammer: is the book hard or soft?"),
        guidance.step("DropSample", "When the hammer is back, click the piece of the book to put it in the water."),
        guidance.step("AnswerQuiz", "When the quiz opens, answer it, press Submit, then Results."),
        guidance.step("TryAnyObject", "Try the tools on the bench one by one, then answer the quiz.")])])
bind(help_button, call(help_canvas, "ContextualHelpSystem", "ToggleShowContextualHelp"))

# What an object's own class reads beyond the others': what its sample or the hammer leaves of it,
# its effects and the colours it turns the water.
OWN_FIELDS = {
    "Chalk": dict(chalkHammerHit=R(pieces["Chalk"])),
    "Soap": dict(soapHammerHit=R(pieces["Soap"]), soapParticle=R(soap_particle, "ParticleSystem"),
                 soapWaterMat=material([0.85, 0.88, 0.9, 0.8]),
                 soapWaterSurfaceMat=material([0.95, 0.95, 0.95, 0.8]), soapMsg=R(soap_msg)),
    "Sponge": dict(spongeHammerHit=R(pieces["Sponge"])),
    "Book": dict(bookChild=R(samples["Book"])),
    "Mud": dict(mudWaterMat=material([0.45, 0.33, 0.2, 0.9]), mudDayTimeProMat=material([0.5, 0.38, 0.24, 0.9])),
    "Salt": dict(salt=R(find(samples["Salt"], "SaltFalling"))),
    "Vinegar": dict(vinegarParticleEffect=R(vinegar_drops, "ParticleSystem"),
                    vinegarMat=material([0.85, 0.75, 0.35, 0.7]), waterDayTimeProMat=material([0.9, 0.8, 0.4, 0.7])),
    "CoconutOil": dict(coconutOilFalling=R(oil_drops, "ParticleSystem"),
                       coconutOilDayTimeMat=material([1, 0.95, 0.7, 0.9]))}
# The bench's objects, in the order the bench reads them: the beaker first, the book second.
for (cls, said, name, look_, groups, hammer_kind, water, stirrer), o in zip(OBJECTS, table_objects):
    kids = [torch] + ([hammer] if hammer_kind else []) + [bowl, samples[name]] + \
        ([book_on_bench] if name == "Book" else []) + \
        ([stirrers[name]] if stirrer else [])
    c = {"type": NS + cls, "experimentType": cls, "childObjects": [R(k) for k in kids],
         "elementProperties": [R(group_holders[g]) for g in groups], "elementName": said,
         # Its light on the sample a hand's length away, faded out before the floor a metre and a
         # half on: the table casts no shadow of the torch, and twice as strong and reaching twice as
         # far, it lay as a bright patch on the floor below the table's edge.
         "torchIntensity": 1, "torchRange": 1}
    if hammer_kind:
        c["hammerController"] = hammer_controller(name + "Hammer", sample_tops[name], *HAMMERS[hammer_kind])
    c.update(OWN_FIELDS.get(name, {}))
    o["components"].append(c)
# The beaker's glass on the bench glows while the torch shines on it.
torch["components"][-1]["beakerRenderer"] = R(samples["Beaker"], "MeshRenderer")

every_child = [torch, hammer, bowl, book_on_bench] + list(samples.values()) + list(stirrers.values()) + list(pieces.values())
manager = O("ExperimentManager", [{"type": NS + "ExperimentManager",
                                   "mainExpObjects": [R(o, NS + cls) for (cls, *_), o in zip(OBJECTS, table_objects)],
                                   "elementsChildObjects": [R(k) for k in every_child], "rack": R(rack),
                                   "mainObjectParent": R(table_group), "dircectionalLight": R(sun, "Light"),
                                   "tablePrompt": R(prompt), "benchPrompt": R(bench_prompt)}])

quiz = {"type": NS + "ExperimentQuizManager", "experimentResultRow": R(row_template, NS + "ExperimentResultRow"),
        "togglePanel": R(toggle_panel), "panelName": R(panel_name, "Text"), "scoreUI": R(score_ui),
        "scoreTableParent": R(rows), "submitButton": R(submit, "Button"),
        "showResultButton": R(show_result, "Button"), "warningMessage": R(warning),
        "reasonForNA": R(reason, "Text"), "experimentRowColour": [0.9, 0.93, 1, 1]}
FIELDS = {"MadeOf": "objectMadeUpOf", "Hardness": "hardness", "Shine": "shine", "Transparency": "transparency",
          "Solubility": "solubility", "FloatOrSink": "floatOrSink"}
HANDLERS = {"MadeOf": "OnObjectMadeToggleSelected", "Hardness": "OnHardnessToggleSelected",
            "Shine": "OnShineToggleSelected", "Transparency": "OnTransparencyToggleSelected",
            "Solubility": "OnSolubiltyToggleSelected", "FloatOrSink": "OnFloatOrSinkToggleSelected"}
for g in GROUPS:
    quiz[FIELDS[g] + "Toggle"] = [R(t, "Toggle") for t in group_toggles[g]]
    quiz[FIELDS[g] + "Parent"] = R(group_holders[g])
    for t in group_toggles[g]:
        next(c for c in t["components"] if c["type"] == "Toggle")["onValueChanged"] = [
            call(quiz_holder, NS + "ExperimentQuizManager", HANDLERS[g], R(t, "Toggle"))]
quiz_holder["components"].append(quiz)
Q = NS + "ExperimentQuizManager"
bind_each([submit, show_result, result_back], quiz_holder, Q,
          ["OnClickSubmit", "OnClickShowResult", "OnClickBackButton"])
show_result["components"][1]["interactable"] = False

# The tour's cards, one for each step after the camera's zoom lesson.
CARDS = [("Orbit", "Drag on the bench to turn the camera round the table."),
         ("Labels", "Press Labels to hide the objects' names."),
         ("Book", "Click the book on the table to test it."),
         ("Torch", "Click the torch: see whether the book shines in its light."),
         ("Hammer", "When the hammer is ready, click it: is the book hard?"),
         ("Sample", "When the page is ready, click it to put it into the water."),
         ("Quiz", "Watch the page in the water, then answer the quiz and see your results.")]
PLACE = tour.card_place((1, 0), (-720, 120), (-200, 230), hand=False)
cards = O("InstructionsManager", [{"type": "InstructionsManager",
                                   "uIInstructionDisplayer": R(card, "InstructionDisplayer"),
                                   "allInstructions": [tour.instruction(t, PLACE, name=n) for n, t in CARDS]}])
ui_manager = O("UIManager", [{"type": NS + "UIManager", "play": R(play_icon), "pause": R(pause_icon),
                              "playPauseButton": R(play_pause, "Button"), "backButton": R(back_button, "Button")}])
bind_each([play_pause, reset], ui_manager, NS + "UIManager", ["PlayPauseExperiment", "Reset"])
tour_holder = O("InstructionDataScript")
tour.script(tour_holder, NS, tour_btn, exit_tour, banner, objective, lesson,
            labelsManager=R(labels_manager, "LabelsManager"), instructionsManager=R(cards, "InstructionsManager"),
            labelsButton=R(labels_button, "Button"), resetButton=R(reset, "Button"),
            pauseButton=R(play_pause, "Button"), hammer=R(hammer), bookChild=R(samples["Book"]),
            contextualButton=R(help_button))
bind(objective_next, call(tour_holder, NS + "InstructionDataScript", "ObjectiveNextClick"))
bind(labels_button, call(labels_manager, "LabelsManager", "OnClick_ToggleShowHideLabels"),
     call(tour_holder, NS + "InstructionDataScript", "OnClickLabelInstructionButton"))
watchers = O("CameraLessons", [{"type": NS + "CameraZoom", "instManager": R(cards, "InstructionsManager")},
                               {"type": NS + "CameraOrbit", "instManager": R(cards, "InstructionsManager")}])

# The sample activities under the activity switch (nothing in the lab fires it; a scene may).
activities = O("Controller", [{"type": NS + "Controller"}],
               [O("TabA", [{"type": NS + "TabA"}], active=False), O("TabB", [{"type": NS + "TabB"}], active=False)])

room = [apparatus.table("Table", top=0.0, size=(1.8, 0.06, 0.9)),
        apparatus.prop("Floor", "cube", (0, -0.8, 0), (6, 0.05, 6), [0.7, 0.68, 0.64, 1]),
        apparatus.prop("Wall", "cube", (0, 0.6, 0.9), (6, 2.8, 0.05), [0.88, 0.9, 0.86, 1])]
room += [apparatus.prop("TableLeg", "cube", (leg_x, -0.43, leg_z), (0.05, 0.74, 0.05), [0.5, 0.38, 0.26, 1])
         for leg_x in (-0.85, 0.85) for leg_z in (-0.4, 0.4)]

scene = {"objects": [O("EventManager", [{"type": NS + "EventManager"}]), main_cam, target, *poses.values(), sun,
                     *room, table_group, rack, manager, quiz_holder, ui_manager, switch, labels_manager, cards, tour_holder,
                     watchers, activities, O("MouseCursor", [{"type": NS + "MouseCursor"}]),
                     O("ScreenFont", [{"type": NS + "ChangingScreenTextFont"}]), canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "SortingOfMaterials_TR417.json"), scene, ensure_ascii=False)
