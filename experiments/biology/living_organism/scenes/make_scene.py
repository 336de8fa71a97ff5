#!/usr/bin/env python3
"""Writes LivingOrganism.json: living organisms and their surroundings in one scene. The student
chooses a child (a boy or a girl) and a habitat: the desert or the mountain, where the child is
dressed for it in a clothes shop and then meets the camel and the cactus, or the polar bear and the
pine tree; or the water, where the ocean holds an octopus and a coral and the lake a water hyacinth.
Each organism opens as a model to turn round, with its labels and the parts that say how it suits
its home. The living-organisms tab holds the signs of life and two quizzes. For the window: the
stage's floor and wall, every child, organism and habitat made as smooth meshes, a screen laid out
against 1920 x 1080.
"""
from scenes import apparatus, camera as views, camera_card, geometry as g, mcq, screens, ui
from scenes import habitats as H, out_path, pointers, tour, write_json
from scenes.core import O, R, bind, refs, set_active
from scenes.emitters import particles
from scenes.infopanels import titled
from scenes.namespace import Namespace
from scenes.props import hidden, made
import shapes as S

NS = "LivingOrganism."
ns = Namespace(NS)
prop, group = apparatus.prop, apparatus.group
Btn, Label, Panel, Notice = ui.button_at, ui.text_at, ui.panel, ui.notice
NAVY = [0.13, 0.19, 0.3, 1]
GREEN = [0.12, 0.45, 0.18, 1]
ORANGE = [0.62, 0.3, 0.02, 1]
YELLOW = [1, 0.85, 0.1, 1]


def collider(o, size, center):
    o["components"].append(apparatus.box_collider(size, center))
    return o


plate, bubble = pointers.board, pointers.speech_bubble


# --- the camera, the stage, the views ------------------------------------------------------------

FRONT = ((0, 2.1, -8.2), (8, 0, 0))
PLACES = {"Front": FRONT, "Left": ((-7.5, 2.6, -5), (10, 56, 0)), "Right": ((7.5, 2.6, -5), (10, -56, 0)),
          "Top": ((0, 9.5, -3.5), (62, 0, 0))}
# The view buttons and the zoom on a white card of their own: the zoom's caption reads over any
# habitat.
rig = camera_card.CameraCard(NS, PLACES, (0, 1.2, 0),
                             lambda *a, **k: Btn(*a, locked=ui.LOCKED_GREY, **k),
                             [0.72, 0.84, 0.95, 1])
cam, target, poses = rig.camera, rig.target, rig.poses
lftr, zoom = rig.controls, rig.zoom
stage = group("Stage", (0, 0, 0), [prop("StageFloor", "plane", (0, 0, 0), (3, 1, 3), [0.62, 0.64, 0.6, 1]),
                                   prop("StageWall", "cube", (0, 6, 8), (34, 12, 0.2), [0.8, 0.86, 0.9, 1])])

# --- the screen's frame --------------------------------------------------------------------------

TOP_HINT = ((0, -130), (1100, 64), ui.T, ui.T)
guidance_panel = Notice("GuidancePanel", "Select the character and then select the habitat.",
                        ((0, -210), (1100, 70), ui.T, ui.T), size=28, color=ui.YELLOW, active=False,
                        text_name="GuidanceText")
habitats_tab = Btn("Habitats", "Habitats", ((330, -30), (250, 60), ui.TL, ui.TL), color=NAVY, size=26)
living_tab = Btn("LivingOrganisms", "Living organisms", ((600, -30), (300, 60), ui.TL, ui.TL), color=NAVY, size=26)
tab_row = ui.group("TabRow", [habitats_tab, living_tab])
habi_hint = Notice("HabitatHint", "Click the boy or the girl, then the desert, the mountain or the water.",
                   TOP_HINT, size=26)
living_hint = Notice("LivingHint", "Read what every living thing does, then try a quiz.", TOP_HINT, size=26,
                     active=False)
instruction = Notice("ChooseCharacter", "Who will visit the habitats? Click the boy or the girl.",
                     ((0, 30), (900, 64), ui.B, ui.B), size=26, color=ui.YELLOW)


def back(name, words="Back"):
    return Btn(name, words, ((24, 24), (300, 64), ui.BL, ui.BL), color=NAVY, size=26, active=False)


# --- the chooser: the two children and the three habitats ----------------------------------------

def tile(name, x, kids, comps=(), active=True, clickable=True):
    """A habitat's picture: a round board on a pedestal with the habitat in small on it."""
    board = H.mesh(name + "Board", g.revolve([(0, 0), (1.5, 0), (1.5, 0.12), (0, 0.12)], 48).outward(),
                   "tile-board", [0.4, 0.3, 0.22, 1])
    stand = apparatus.rod(name + "Pedestal", (0, -1.2, 0), (0, 0, 0), 0.6, [0.45, 0.42, 0.4, 1])
    t = group(name, (x, 1.2, 2.0), [stand, board] + kids, comps=comps, active=active)
    t["components"].append(apparatus.box_collider((3.2, 2.2, 3.2), (0, 1.0, 0), active=clickable))
    return t


DUNE_SAND = [0.93, 0.78, 0.5, 1]
desert_tile = tile("DesertPicture", -4.2, [
    H.mesh("DesertTileSand", g.implicit(g.ellipsoid_field((0, 0.12, 0), (1.4, 0.3, 1.4)), (0, 0.13, 0), reach=1.6),
           "tile-dune", DUNE_SAND),
    H.cactus("TileCactus", (0.5, 0.35, -0.2), 0.45), H.camel("TileCamel", (-0.3, 0.3, -0.3), 0.38)], clickable=False)
mountain_tile = tile("MountainPicture", 0, [
    H.mesh("MountainTileSnow", g.revolve([(0, 0.12), (1.45, 0.12), (1.45, 0.16), (0, 0.16)], 48).outward(),
           "tile-snow", [0.95, 0.97, 1, 1]),
    H.peak("TilePeak", (0.2, 0.16, 0.5), 1.6, 0.9), H.pine_tree("TilePine", (-0.8, 0.16, -0.5), 0.4)], clickable=False)
sea_tile = tile("AquaticPicture", 4.2, [
    H.mesh("AquaticTileWater", g.revolve([(0, 0.12), (1.45, 0.12), (1.45, 0.22), (0, 0.22)], 48).outward(),
           "tile-water", [0.2, 0.5, 0.85, 1]),
    H.octopus("TileOctopus", (-0.4, 0.22, 0.1), 0.35), H.coral("TileCoral", (0.6, 0.22, 0.3), 0.45)])
desert_title = plate("DesertTitle", "Desert", (-4.2, 0.6, 1.37))
mountain_title = plate("MountainTitle", "Mountain", (0, 0.6, 1.37))
aqua_title = plate("AquaticTitle", "Water", (4.2, 0.6, 1.37))

# The two children: each figure is a button (a click on it presses it).
girl_ring = H.mesh("GirlChosen", g.revolve([(0.36, 0), (0.45, 0), (0.45, 0.03), (0.36, 0.03), (0.36, 0)], 40).outward(),
                   "chosen-ring", YELLOW) | {"active": False}
boy_fig = collider(S.person("Boy", pos=(-1.3, 0, -2.6), kids=[plate("BoyName", "Boy", (0, 0.12, -0.45), 0.2)]),
                   (0.8, 1.4, 0.6), (0, 0.7, 0))
girl_fig = collider(S.person("Girl", girl=True, pos=(1.3, 0, -2.6),
                             kids=[plate("GirlName", "Girl", (0, 0.12, -0.45), 0.2), girl_ring]),
                    (0.8, 1.4, 0.6), (0, 0.7, 0))
for f in (boy_fig, girl_fig):
    f["components"] += [{"type": "Button"}, ns.comp("CharacterButton")]
chooser = group("Chooser", (0, 0, 0), [desert_tile, mountain_tile, sea_tile, desert_title, mountain_title,
                                       aqua_title, boy_fig, girl_fig])

# --- the desert ----------------------------------------------------------------------------------

SAND = [0.9, 0.76, 0.5, 1]
desert_bg = hidden(group("DesertBackground", (0, 0, 0), [
    H.ground("DesertSand", SAND), H.backdrop("DesertSky", [0.96, 0.92, 0.8, 1]),
    prop("DesertSun", "cylinder", (5, 6.5, 5.9), (1.4, 0.02, 1.4), [1, 0.9, 0.3, 1], rot=(90, 0, 0)),
    H.dune("DuneLeft", (-6, 0.02, 4), (3.5, 1.2, 1.8)), H.dune("DuneRight", (5.5, 0.02, 4.5), (4, 1.5, 2)),
    H.dune("DuneMiddle", (0, 0.02, 5), (3, 0.8, 1.2))]))
DESERT_SPOT = (0, 0.02, -1.5)
camel_pic = hidden(collider(H.camel("CamelPicture", (-4.2, 0.02, 1.0), 0.9), (3.0, 2.6, 1.0), (-0.3, 1.2, 0)))
cactus_pic = hidden(collider(H.cactus("CactusPicture", (4.4, 0.02, 1.5), 0.9), (1.4, 2.0, 0.6), (0, 1.0, 0)))


def ring(name):
    r = H.mesh(name, g.revolve([(0.42, 0), (0.55, 0), (0.55, 0.03), (0.42, 0.03), (0.42, 0)], 40).outward(), "click-ring", YELLOW)
    return collider(r, (1.1, 0.1, 1.1), (0, 0.02, 0))


def plain_child(name, girl, said, spot):
    """The chosen child as the habitat first shows them: in everyday clothes, saying what they need,
    a yellow ring at their feet to click."""
    rng = ring(name + "Ring")
    speech, _ = bubble(name + "Speech", said, (0, 1.95, 0), 2.9)
    fig = collider(S.person(name, girl, pos=spot, kids=[rng, speech], active=False), (0.8, 1.4, 0.6), (0, 0.7, 0))
    return fig, rng, speech


d_boy, d_boy_ring, d_boy_speech = plain_child("DesertBoy", False, "Phew, it is hot!\nI need clothes for the desert.",
                                              DESERT_SPOT)
d_girl, d_girl_ring, d_girl_speech = plain_child("DesertGirl", True, "Phew, it is hot!\nI need clothes for the desert.",
                                                 DESERT_SPOT)
DESERT_SPEECH = ["Loose white cotton keeps me cool:\nit lets the air through.",
                 "It covers my skin and head\nfrom the hot sun and sand.",
                 "Now click the camel or the cactus\nto see how they live here."]
d_speech, d_pages = bubble("DesertSpeech", "", (0, 1.95, -1.5), 3.4, pages=DESERT_SPEECH)
d_dressed_figs = [S.person(n, girl, o, DESERT_SPOT, active=False) for n, girl, o in
                  (("DesertBoyRobe", False, "desert1"), ("DesertBoyKurta", False, "desert2"),
                   ("DesertGirlRobe", True, "desert1"), ("DesertGirlKurta", True, "desert2"))]
d_dressed = hidden(group("DesertDressed", (0, 0, 0), d_dressed_figs + [d_speech]))

# The desert's shop, outside and inside.
d_front = S.shop_front("DesertShopFront", (0, 0, 2.0), [0.92, 0.82, 0.62, 1], YELLOW, active=False,
                       kids=[plate("DesertShopSign", "Clothes Shop", (0, 2.6, -1.25), 0.3, [0.6, 0.2, 0.15, 1])])


def shop_inside(name, wall, items):
    """A shop's inside: its wall and floor, a rail of two costumes for each child (`items`: the
    child's (outfit, colour) pairs), the mirror, the child without costume and, once one is picked,
    the child wearing it; a sign that says to click the dressed child."""
    rooms = [prop(name + "Wall", "cube", (0, 2.5, 3.0), (14, 5, 0.2), wall),
             prop(name + "Floor", "cube", (0, 0.01, 0.5), (14, 0.02, 6), [0.55, 0.4, 0.3, 1])]
    mirror = group(name + "Mirror", (0, 0, 0), [prop(name + "MirrorFrame", "cube", (2.6, 1.2, 2.8), (1.0, 2.2, 0.1),
                                                     [0.45, 0.3, 0.18, 1]),
                                                prop(name + "MirrorGlass", "cube", (2.6, 1.2, 2.74), (0.85, 2.0, 0.02),
                                                     [0.8, 0.9, 0.95, 1])])
    corners = {}
    for who, girl in (("Boy", False), ("Girl", True)):
        kinds = items[who]
        rail = S.rail(name + who + "Rail", (-2.6, 0.02, 1.5))
        clothes = [S.garment(name + who + "Costume%d" % (k + 1), kind, color, (-3.0 + 0.85 * k, 1.45, 1.5))
                   for k, (kind, color) in enumerate(kinds)]
        plain = collider(S.person(name + who, girl, pos=(0, 0.02, 0.3)), (0.8, 1.4, 0.6), (0, 0.7, 0))
        dressed = [collider(S.person(name + who + "In%d" % (k + 1), girl, outfit, (0, 0.02, 0.3), active=False),
                            (0.8, 1.4, 0.6), (0, 0.7, 0))
                   for k, (outfit, _) in enumerate(kinds)]
        corner = group(name + who + "Corner", (0, 0, 0), [rail] + clothes + [plain] + dressed, active=not girl)
        corners[who] = (corner, rail, clothes, plain, dressed)
    arrow = hidden(group(name + "Arrow", (0, 0, 0), [
        made(name + "ArrowHead", g.revolve([(0, 0), (0.16, 0.3), (0, 0.3)], 24).outward(), "arrow-head", (0, 1.45, 0.3),
             YELLOW),
        plate(name + "ArrowWords", "Click me!", (0, 1.95, 0.3), 0.22, YELLOW, [0.1, 0.1, 0.1, 1])]))
    inside = hidden(group(name, (0, 0, -2.0), rooms + [mirror, corners["Boy"][0], corners["Girl"][0], arrow]))
    return inside, corners, mirror, arrow


D_ITEMS = {"Boy": [("desert1", [0.97, 0.96, 0.92, 1]), ("desert2", [0.93, 0.86, 0.66, 1])],
           "Girl": [("desert1", [0.97, 0.96, 0.92, 1]), ("desert2", [0.98, 0.8, 0.55, 1])]}
d_inside, d_corners, d_mirror, d_arrow = shop_inside("DesertShopInside", [0.96, 0.88, 0.7, 1], D_ITEMS)

desert_back = back("DesertBack", "Back to habitats")
desert_done = Notice("DesertDone", "Well dressed for the desert! Click the camel or the cactus to meet them.",
                     ((0, 24), (1100, 80), ui.B, ui.B), size=26, color=ui.YELLOW, active=False)

# --- the mountain --------------------------------------------------------------------------------

SNOW = [0.95, 0.97, 1, 1]
mountain_bg = hidden(group("MountainBackground", (0, 0, 0), [
    H.ground("MountainSnow", SNOW), H.backdrop("MountainSky", [0.7, 0.8, 0.95, 1]),
    H.peak("PeakLeft", (-6, 0.02, 4.5), 5.5, 3.2), H.peak("PeakMiddle", (0, 0.02, 5.2), 7, 3.6),
    H.peak("PeakRight", (6.5, 0.02, 4.5), 5, 3.0), H.pine_tree("BackPine1", (-2.6, 0.02, 3.2), 0.7),
    H.pine_tree("BackPine2", (3.0, 0.02, 3.4), 0.8)]))
bear_pic = hidden(collider(H.polar_bear("PolarBearPicture", (-4.4, 0.02, 1.0), 0.8), (2.6, 1.6, 1.0), (-0.3, 0.8, 0)))
tree_pic = hidden(collider(H.pine_tree("PineTreePicture", (4.4, 0.02, 1.5), 1.0), (2.4, 3.2, 2.4), (0, 1.6, 0)))
m_boy, m_boy_ring, m_boy_speech = plain_child("MountainBoy", False, "Brrr, it is freezing!\nI need warm clothes.",
                                              DESERT_SPOT)
m_girl, m_girl_ring, m_girl_speech = plain_child("MountainGirl", True, "Brrr, it is freezing!\nI need warm clothes.",
                                                 DESERT_SPOT)
m_dressed_figs = [S.person(n, girl, o, DESERT_SPOT, active=False) for n, girl, o in
                  (("MountainBoyCoat", False, "mountain1"), ("MountainBoyParka", False, "mountain2"),
                   ("MountainGirlCoat", True, "mountain1"), ("MountainGirlParka", True, "mountain2"))]
m_speech1, _ = bubble("MountainSpeech1", "Thick wool traps warm air\nand keeps the cold out.", (0, 0, 0), 3.4,
                      active=False)
m_speech2, _ = bubble("MountainSpeech2", "Now click the polar bear or\nthe pine tree to see them.", (0, 0, 0), 3.4,
                      active=False)
m_speech = group("MountainSpeech", (0, 1.95, -1.5), [m_speech1, m_speech2])
m_dressed = hidden(group("MountainDressed", (0, 0, 0), m_dressed_figs + [m_speech]))
m_front = S.shop_front("MountainShopFront", (0, 0, 2.0), [0.55, 0.38, 0.25, 1], YELLOW, active=False,
                       kids=[plate("MountainShopSign", "Clothes Shop", (0, 2.6, -1.25), 0.3, [0.6, 0.2, 0.15, 1])])
M_ITEMS = {"Boy": [("mountain1", [0.72, 0.12, 0.12, 1]), ("mountain2", [0.15, 0.35, 0.7, 1])],
           "Girl": [("mountain1", [0.72, 0.12, 0.12, 1]), ("mountain2", [0.6, 0.2, 0.55, 1])]}
m_inside, m_corners, m_mirror, m_arrow = shop_inside("MountainShopInside", [0.78, 0.68, 0.55, 1], M_ITEMS)
mountain_back = back("MountainBack", "Back to habitats")
mountain_done = Notice("MountainDone", "Warm enough for the mountain! Click the polar bear or the pine tree.",
                       ((0, 24), (1100, 80), ui.B, ui.B), size=26, color=ui.YELLOW, active=False)

# --- the organisms' models -----------------------------------------------------------------------

HOT = [1, 0.85, 0.1, 1]


def name_label(name, words, at, part, target):
    """A label on a model: its words on a plate beside the part, a thin line to it; the labels
    button hides and shows them all. The label turns about its part to face the camera, so that
    from a side view its plate stands clear of the model instead of edge-on inside it, and its line
    still ends at the part."""
    tip = (part[0] - at[0], part[1] - at[1], part[2] - at[2])
    # The line leaves from the plate's edge towards the part: from its middle it ran across the
    # words, and the letter it crossed was lost ("Nee le leaves").
    height = 0.22
    half_w, half_h = (0.6 * height * len(words) + height) / 2, 0.8 * height
    reach = min(half_w / abs(tip[0]) if tip[0] else 1e9, half_h / abs(tip[1]) if tip[1] else 1e9, 1)
    off = (-tip[0], -tip[1], -tip[2])
    line = apparatus.rod(name + "Line", (off[0] + tip[0] * reach, off[1] + tip[1] * reach, off[2]), (0, 0, 0), 0.012,
                         NAVY)
    # The label's turn points the Shown group's forward at the camera; the plate reads from its back.
    facing = group(name + "Facing", (0, 0, 0), [plate(name + "Plate", words, off, height), line], rot=(0, 180, 0))
    shown = group(name + "Shown", (0, 0, 0), [facing])
    return O(name, [{"type": "Label", "labelText": words, "target": R(target), "lookTowardsCamera": True}], [shown],
             pos=part)


def model(name, organism, parts):
    """A model view: the organism on its round stand; its labels, its parts (yellow beads, each
    opening its panel and moving the camera close), their close-up poses. A close-up keeps the
    model's other beads in sight above the text panels at the foot of the screen, so that each can
    be clicked from it."""
    label_objs, beads, panels, closes = [], [], [], []
    for key, (heading, words, at, label_at, close) in parts.items():
        pnl = titled(name + key + "Info", heading, words, ((-24, -120), (460, 250), ui.RIGHT, ui.RIGHT),
                     ((0, -16), (440, 44), ui.T, ui.T), ((0, 16), (420, 170), ui.B, ui.B))
        cpose = O(name + key + "Close", pos=close[0], rot=close[1])
        beads.append(prop(name + key + "Spot", "sphere", at, (0.16, 0.16, 0.16), HOT))
        beads[-1]["components"] += [ns.comp("EnableInfoPanel", infoPanel=R(pnl), camPosTree=R(cpose)),
                                    {"type": "SphereCollider", "radius": 0.9}]
        label_objs.append(name_label(name + key + "Label", heading, label_at, at, beads[-1]))
        panels.append(pnl)
        closes.append(cpose)
    view = hidden(group(name, (0, 0, 0), [H.plinth(name + "Stand", (0, 0, 0)), organism] + beads + label_objs + closes))
    return view, panels


CAMEL = {"Hump": ("Hump", "The hump stores fat. The camel lives on it for days when there is no food.",
                  (0.05, 2.48, -0.2), (1.4, 3.3, -0.2), ((0.4, 2.5, -4.8), (12, 0, 0))),
         "Feet": ("Wide padded feet", "Broad soft feet spread the camel's weight, so it does not sink into the sand.",
                  (-0.55, 0.32, -0.3), (-2.3, 1.35, -0.3), ((-0.8, 1.2, -3.6), (8, 0, 0))),
         "Legs": ("Long legs", "Long legs keep its body high above the hot sand.",
                  (0.58, 0.9, -0.28), (2.2, 1.1, -0.3), ((1.2, 1.3, -4.0), (6, 0, 0)))}
camel_model, camel_panels = model("CamelModel", H.camel("Camel", (0.2, 0.25, 0), 1.0), CAMEL)
CACTUS = {"Spines": ("Spines", "Its leaves are spines: they lose little water and keep animals away.",
                     (0.28, 1.95, -0.28), (1.6, 2.4, -0.3), ((0.3, 2.0, -4.8), (10, 0, 0))),
          "Stem": ("Thick green stem", "The fleshy stem stores water and makes food for the plant; a waxy skin "
                   "keeps the water in.", (-0.05, 1.2, -0.33), (-1.9, 1.4, -0.3), ((-0.2, 1.5, -4.2), (4, 0, 0))),
          "Roots": ("Long roots", "Its roots spread wide and deep to take in every drop of rain.",
                    (0.3, 0.3, -0.3), (1.8, 0.5, -0.3), ((0.3, 0.8, -4.0), (4, 0, 0)))}
cactus_model, cactus_panels = model("CactusModel", H.cactus("Cactus", (0, 0.25, 0), 1.2), CACTUS)
BEAR = {"Fur": ("Thick white fur", "Thick fur and fat under the skin keep it warm; white hides it on the snow.",
                (0.1, 1.75, -0.45), (1.6, 2.5, -0.3), ((0.3, 2.1, -4.2), (8, 0, 0))),
        "Paws": ("Wide paws", "Big paws with rough pads grip the ice and help it swim.",
                 (-0.7, 0.35, -0.4), (-2.3, 0.6, -0.3), ((-0.8, 1.0, -3.6), (6, 0, 0))),
        "Nose": ("Keen nose", "It smells seals from far away across the ice.",
                 (-1.5, 1.08, -0.08), (-2.4, 1.9, -0.3), ((-1.5, 1.6, -3.4), (6, 0, 0)))}
bear_model, bear_panels = model("BearModel", H.polar_bear("PolarBear", (0.2, 0.25, 0), 1.0), BEAR)
PINE = {"Needles": ("Needle leaves", "Thin waxy needles lose little water and hold little snow.",
                    (0.55, 2.1, -0.55), (2.0, 2.6, -0.3), ((0.6, 2.4, -4.4), (8, 0, 0))),
        "Shape": ("Cone shape", "Sloping branches let the snow slide off without breaking them.",
                  (-0.95, 0.95, -0.4), (-2.4, 1.3, -0.3), ((-0.6, 1.6, -4.6), (6, 0, 0)))}
pine_model, pine_panels = model("PineModel", H.pine_tree("PineTree", (0, 0.25, 0), 1.2), PINE)
OCTOPUS = {"Arms": ("Eight arms", "Its arms have suckers to hold on to rocks and catch crabs and fish.",
                    (-0.9, 0.45, -0.6), (-2.3, 0.9, -0.6), ((-0.8, 1.4, -4.0), (10, 0, 0))),
           "Eyes": ("Big eyes", "Large eyes see in the dim light deep in the sea.",
                    (0.25, 1.0, -0.4), (1.8, 1.5, -0.4), ((0.3, 1.5, -3.4), (8, 0, 0)))}
octo_model, octo_panels = model("OctopusModel", H.octopus("Octopus", (0, 0.25, 0), 1.2), OCTOPUS)
HYACINTH = {"Floats": ("Spongy stalks", "Swollen stalks full of air keep the plant afloat.",
                       (0.25, 1.05, -0.25), (1.2, 1.7, -0.5), ((0.3, 1.4, -3.2), (8, 0, 0))),
            "Roots": ("Roots in the water", "Its roots hang in the water and take in what it needs from it.",
                      (0.12, 0.45, -0.15), (-1.3, 0.4, -0.5), ((0, 0.8, -3.2), (4, 0, 0)))}
tank = prop("HyacinthTank", "cube", (0, 0.75, 0), (1.4, 1.0, 1.4), [0.45, 0.7, 0.9, 0.45])
hya_model, hya_panels = model("HyacinthModel", group("HyacinthOnWater", (0, 0, 0), [
    tank, H.hyacinth("Hyacinth", (0, 1.25, 0), 1.1)]), HYACINTH)
coral_model = hidden(group("CoralModel", (0, 0, 0), [H.plinth("CoralModelStand", (0, 0, 0)),
                                                  H.coral("Coral", (0, 0.25, 0), 1.3)]))
# The ink leaves from under the eyes towards the student and billows over the mantle, so the octopus
# hides behind it; from behind the mantle, rising there, none of it was seen.
ink = O("Ink", [particles((0.08, 0.06, 0.1, 0.85), 0.4, 2.5, 0.45, 50, (55, 0.15), playOnAwake=False, loop=True,
                          duration=1)], pos=(0, 0.55, -0.5), rot=(-60, 0, 0), active=False)

octo_model["children"].append(ink)

TITLES = {k: hidden(Label(k + "Title", w, ((0, -24), (700, 70), ui.T, ui.T), size=44)) for k, w in (("Camel", "Camel"), ("Cactus", "Cactus"), ("Bear", "Polar bear"),
                                                  ("Pine", "Pine tree"), ("Octopus", "Octopus"), ("Coral", "Coral"),
                                                  ("Hyacinth", "Water hyacinth"))}
TEXTS = {"Camel": "The camel lives in the hot, dry desert. It can go for days without water. Click a yellow dot.",
         "Cactus": "The cactus grows where it hardly ever rains. Click a yellow dot to see how it keeps water.",
         "Bear": "The polar bear lives on the snow and ice of the cold north. Click a yellow dot.",
         "Pine": "The pine tree grows on cold, snowy mountain slopes. Click a yellow dot.",
         "Octopus": "The octopus lives on the sea bed among the rocks. Press Squirt ink to see it hide.",
         "Hyacinth": "The water hyacinth floats on lakes and ponds. Click a yellow dot."}
MODEL_TEXTS = {k: Notice(k + "Text", w, ((0, 24), (900, 110), ui.B, ui.B), size=24, active=False)
               for k, w in TEXTS.items()}
# A model's way out says where it leads: a bare "Back" beside the app's own Back reads as leaving the lab.
# The water's views (the ocean, the lake, and the octopus, coral and hyacinth models) all lead back
# to its choice of ocean or lake, under the chooser's "Water".
backs = {k: back(k + "Back", words) for k, words in (
    ("Camel", "Back to the desert"), ("Cactus", "Back to the desert"), ("Bear", "Back to the mountain"),
    ("Pine", "Back to the mountain"), ("Water", "Back to the water"), ("Hyacinth", "Back to the water"),
    ("Aquatic", "Back to habitats"), ("Ocean", "Back to the water"), ("Lake", "Back to the water"))}

labels_button = Btn("LabelButton", "Hide Labels", ((-24, 24), (240, 64), ui.BR, ui.BR), size=26)
reset_view = Btn("ResetView", "Front view", ((-280, 24), (220, 64), ui.BR, ui.BR), size=26)
model_hint = Notice("ModelHint", "Drag to turn the model; the slider zooms.", ((0, 150), (760, 56), ui.B, ui.B),
                    size=24, color=ui.YELLOW)
model_controls = ui.group("ModelControls", [labels_button, reset_view, model_hint], active=False)
ink_button = Btn("InkButton", "Squirt ink", ((-24, 100), (240, 64), ui.BR, ui.BR), size=26, color=ORANGE,
                 active=False)
labels_manager = pointers.labels_manager(labels_button)

CORAL_PAGES = ["Corals are animals: each branch is made of tiny polyps.",
               "The polyps build hard cups of lime round their soft bodies.",
               "Tiny algae live inside them and make food from sunlight.",
               "So corals grow in clear, warm, shallow sea water.",
               "A coral reef gives fish and crabs food and places to hide.",
               "Waves break on reefs, which shelters the shore.",
               "Hot or dirty water kills corals: the reef turns white."]
coral_pages = [Label("CoralPage%d" % (k + 1), "%d of %d.  %s" % (k + 1, len(CORAL_PAGES), w),
                     ((0, 30), (420, 160), ui.C, ui.C), size=26) | {"active": k == 0}
               for k, w in enumerate(CORAL_PAGES)]
coral_info = Panel("CoralInfo", [Label("CoralInfoHeading", "About corals", ((0, -16), (440, 44), ui.T, ui.T),
                                       size=30)] + coral_pages,
                   active=False, where=((-24, -120), (460, 300), ui.RIGHT, ui.RIGHT))
coral_next = Btn("CoralNext", "Next", ((110, 20), (180, 56), ui.B, ui.B), size=24)
coral_prev = Btn("CoralPrev", "Previous", ((-110, 20), (180, 56), ui.B, ui.B), size=24, locked=ui.LOCKED_GREY)
coral_prev["components"][1]["interactable"] = False
coral_info_btns = ui.group("CoralPageButtons", [coral_prev, coral_next], ((-24, -330), (460, 100), ui.RIGHT, ui.RIGHT),
                           active=False)

# --- the water -----------------------------------------------------------------------------------

ocean_pic = hidden(collider(group("OceanPicture", (-2.6, 0, 2.0), [
    apparatus.rod("OceanPedestal", (0, 0, 0), (0, 1.2, 0), 0.6, [0.45, 0.42, 0.4, 1]),
    H.mesh("OceanBoard", g.revolve([(0, 1.2), (1.5, 1.2), (1.5, 1.45), (0, 1.45)], 48).outward(), "ocean-board",
           [0.1, 0.3, 0.7, 1]),
    H.octopus("OceanTileOctopus", (-0.3, 1.45, 0.2), 0.35), H.coral("OceanTileCoral", (0.6, 1.45, 0.3), 0.4)]),
    (3.2, 2.6, 3.2), (0, 1.3, 0)))
lake_pic = hidden(collider(group("LakePicture", (2.6, 0, 2.0), [
    apparatus.rod("LakePedestal", (0, 0, 0), (0, 1.2, 0), 0.6, [0.45, 0.42, 0.4, 1]),
    H.mesh("LakeBoard", g.revolve([(0, 1.2), (1.5, 1.2), (1.5, 1.32), (0, 1.32)], 48).outward(), "lake-board",
           [0.35, 0.6, 0.3, 1]),
    H.mesh("LakeBoardWater", g.revolve([(0, 1.32), (1.0, 1.32), (1.0, 1.36), (0, 1.36)], 48).outward(),
           "lake-board-water", [0.3, 0.6, 0.8, 1]),
    H.hyacinth("LakeTileHyacinth", (0, 1.36, 0), 0.6, roots=False)]), (3.2, 2.4, 3.2), (0, 1.2, 0)))
ocean_caption = hidden(plate("OceanCaption", "Ocean", (-2.6, 0.6, 1.37)))
lake_caption = hidden(plate("LakeCaption", "Lake", (2.6, 0.6, 1.37)))
underwater = hidden(group("UnderwaterBackground", (0, 0, 0), [
    H.ground("SeaBed", [0.85, 0.78, 0.6, 1]), H.backdrop("SeaWater", [0.1, 0.35, 0.6, 1]),
    H.seaweed("Seaweed1", (-6, 0.02, 3), 2.2), H.seaweed("Seaweed2", (-5.4, 0.02, 3.5), 1.6),
    H.seaweed("Seaweed3", (6, 0.02, 3.2), 2.0), H.seaweed("Seaweed4", (1, 0.02, 4.5), 1.4)]))
octo_pic = hidden(collider(H.octopus("OctopusPicture", (-3.6, 0.02, 0.5), 0.9), (2.6, 1.4, 2.6), (0, 0.6, 0)))
coral_pic = hidden(collider(H.coral("CoralPicture", (3.4, 0.02, 1.0), 1.0), (2.0, 1.8, 1.2), (0.3, 0.8, 0)))
lake_water = hidden(group("LakeWater", (0, 0, 0), [
    H.ground("LakeShore", [0.4, 0.62, 0.32, 1]),
    prop("LakePool", "cube", (0, 0.45, 0.5), (9, 0.9, 5), [0.3, 0.6, 0.85, 0.55]),
    H.backdrop("LakeSky", [0.75, 0.88, 0.98, 1])]))
floating_hya = hidden(collider(H.hyacinth("FloatingHyacinth", (0, 0.9, -0.5), 1.2, roots=False), (1.4, 1.0, 1.4),
                            (0, 0.4, 0)))
rooted_hya = hidden(collider(H.hyacinth("HyacinthWithRoots", (0, 0.9, -0.5), 1.2), (1.4, 1.9, 1.4), (0, 0, 0)))
lake_water["children"] += [rooted_hya, plate("LakeSign", "Click the water hyacinth", (-3.5, 1.3, -1.6), 0.22)]

# --- the living-organisms part and its quizzes ---------------------------------------------------

SIGNS = [("Living things need food", "Food gives them the energy to live, grow and move."),
         ("Living things respire", "They breathe in air and use its oxygen to get energy from food."),
         ("Living things grow", "A seedling grows into a tree; a calf grows into a cow."),
         ("Living things reproduce", "They make more of their own kind: seeds, eggs or young ones."),
         ("Living things respond", "A plant turns to the light; we pull our hand from a hot pan."),
         ("Living things excrete", "They get rid of the wastes their bodies make."),
         ("Living things move", "Animals move from place to place; plants move their parts.")]
pages = [Panel("Sign%d" % (k + 1), [Label("Sign%dHeading" % (k + 1), h, ((0, -20), (900, 56), ui.T, ui.T), size=34),
                                    Label("Sign%dText" % (k + 1), t, ((0, 20), (860, 100), ui.B, ui.B), size=28)],
               active=False, where=((0, 60), (960, 200), ui.C, ui.C)) for k, (h, t) in enumerate(SIGNS)]
pager_prev = Btn("SignPrevious", "Previous", ((-330, -120), (240, 64), ui.C, ui.C), size=26)
pager_next = Btn("SignNext", "Next sign", ((330, -120), (240, 64), ui.C, ui.C), size=26)
quiz_repro_btn = Btn("ReproductionQuizButton", "Reproduction quiz", ((-200, -230), (340, 70), ui.C, ui.C), size=26,
                     color=GREEN)
quiz_resp_btn = Btn("RespirationQuizButton", "Respiration quiz", ((200, -230), (340, 70), ui.C, ui.C), size=26,
                    color=GREEN)
child_tab = ui.group("LivingButtons", [pager_prev, pager_next, quiz_repro_btn, quiz_resp_btn])
living_part = ui.group("LivingPart", pages + [child_tab], active=False)

QUIZZES = {
    "Reproduction": ("Reproduction", "Living things make more of their own kind. Answer four questions, then "
                     "submit to see which you got right.", [
                         ("Which of these grows from a seed?", ["A stone", "A mango tree", "A cloud", "A chair"], 2),
                         ("A hen reproduces by laying...", ["seeds", "spores", "eggs", "leaves"], 3),
                         ("Young ones of a cow are called...", ["calves", "kittens", "puppies", "chicks"], 1),
                         ("Why do living things reproduce?", ["To sleep", "To get warm", "To find water",
                                                              "So that their kind goes on"], 4)]),
    "Respiration": ("Respiration", "Living things take in air to get energy from food. Answer four questions, "
                    "then submit.", [
                        ("Which gas do we breathe in to get energy?", ["Oxygen", "Carbon dioxide", "Nitrogen",
                                                                       "Smoke"], 1),
                        ("A fish takes oxygen from water through its...", ["fins", "scales", "gills", "tail"], 3),
                        ("Plants take in air through tiny pores in their...", ["roots", "leaves", "flowers",
                                                                               "seeds"], 2),
                        ("An earthworm breathes through its...", ["nose", "lungs", "mouth", "moist skin"], 4)])}


# Each quiz on the board, its right answers in green.
repro_quiz, repro_info, repro_grid = mcq.board(ns, "Reproduction", *QUIZZES["Reproduction"], color=GREEN)
resp_quiz, resp_info, resp_grid = mcq.board(ns, "Respiration", *QUIZZES["Respiration"], color=GREEN)
quiz_back = back("QuizBack", "Leave the quiz")
quizzes = ui.group("Quizzes", [Panel("QuizBoard", [repro_quiz, resp_quiz], color=[1, 1, 1, 0.95],
                                     where=((0, -30), (1240, 800), ui.C, ui.C))])
repro_quiz["rect"]["anchoredPosition"] = [0, 0]
resp_quiz["rect"]["anchoredPosition"] = [0, 0]

# --- the tour of the camera controls -------------------------------------------------------------

camera_tour = tour.CameraTour(
    tour.camera_words("the habitats", "the stage",
                      "That is the camera. Leave the tour to choose a child."),
    # The banner in the top row, right of the tabs: lower, it stood over the mountain's peak, and
    # under the habitat hint it hid the guidance line ("Select the character...") that shows there.
    "Find out where plants and animals live, and how each suits its home.", "card",
    ((24, 60), ui.L), ((930, -30), (480, 60), ui.TL, ui.TL), 190)

# --- the canvas ----------------------------------------------------------------------------------

canvas = ui.canvas("UICanvas", [living_part, quizzes, instruction, habi_hint, living_hint, tab_row, desert_done,
                                mountain_done] + list(TITLES.values()) + list(MODEL_TEXTS.values()) +
                   camel_panels + cactus_panels + bear_panels + pine_panels + octo_panels + hya_panels +
                   [coral_info, coral_info_btns, model_controls, ink_button, desert_back, mountain_back] +
                   list(backs.values()) + [quiz_back, lftr, guidance_panel] + camera_tour.screen +
                   list(camera_tour.hints.values()))
quizzes["children"][0]["active"] = False


def opaque(o):
    """Every panel drawn solid: the stage's words and the models' labels never show through one."""
    for c in o.get("components", []):
        if c["type"] == "Image" and 0.9 <= c.get("color", [1, 1, 1, 1])[3] < 1:
            c["color"] = c["color"][:3] + [1]
    for k in o.get("children", []):
        opaque(k)


opaque(canvas)
tour_obj = camera_tour.script(O("InstructionDataScript"), NS)

# --- the components ------------------------------------------------------------------------------

frame = O("LivingOrganismFrame")
habitat_c = O("HabitatChooser")
quiz_c = O("QuizFrame")
shop_exits = O("ShopExits")
comp = ns.add  # comp(o, "Kind", field=...): o with the module's component added


def T(o, kind):
    return R(o, NS + kind)


slider = R(zoom, "Slider")
mm = R(cam, NS + "MouseMovement")
quiz_board = quizzes["children"][0]
comp(frame, "UIManager", tabularButtons=[R(habitats_tab, "Button"), R(living_tab, "Button")],
     guidanceTextPanel=R(guidance_panel), guidanceText_=R(guidance_panel["children"][0], "Text"))
comp(frame, "Guidancetext", modelGuideTxt=R(model_hint))
insbg = O("InstructionBackground", active=False)
comp(frame, "LivingOrgIns", InsBg=R(insbg))
comp(frame, "InsManager", GetSlider=slider, labelBtn=R(model_controls))
comp(frame, "InfoPanelList", camelInfo=refs(camel_panels), cactusLabelInfo=refs(cactus_panels),
     poralBearLabelInfo=refs(bear_panels), pineTreeLabelInfo=refs(pine_panels),
     hyacinthLabelInfo=refs(hya_panels), octopusLabelInfo=refs(octo_panels))
comp(habitat_c, "habitat", boy_=R(boy_fig), girl_=R(girl_fig), boyBtn=R(boy_fig, "Button"),
     girlBtn=R(girl_fig, "Button"), habi=R(pager_next, "Button"), instruction=R(instruction), desert_=R(desert_tile),
     mountain=R(mountain_tile), sea=R(sea_tile), desertTitle=R(desert_title), mounTitle=R(mountain_title),
     aquaTitle=R(aqua_title), habiGuideTxt=R(habi_hint), livingOrgGuideTxt=R(living_hint), GetSlider=slider,
     mouseMovement=mm, getCamel=T(camel_pic, "camel"))
comp(boy_fig, "boy", boi=R(boy_fig, "Button"), instruction=R(instruction), girl_=R(girl_fig), desert_=R(desert_tile),
     mountain=R(mountain_tile), insBg=R(insbg), GetGirl=T(girl_fig, "girl"))
comp(girl_fig, "girl", girlImg=R(girl_ring), instruction=R(instruction), boy_=R(boy_fig), desert_=R(desert_tile),
     mountain=R(mountain_tile), GetBoy=T(boy_fig, "boy"))
bind(girl_fig, ns.call(girl_fig, "girl", "girlTrue"))

# The desert.
comp(d_speech, "SpeechBubble", text=refs(d_pages), spechBubble=R(d_speech))
comp(desert_tile, "desert", habiGuideText=R(habi_hint), dsert=R(desert_tile), sea=R(sea_tile), mountain=R(mountain_tile), bck=R(tab_row),
     childTab=R(tab_row), desrtTitle=R(desert_title), mounTitle=R(mountain_title), aquaTitle=R(aqua_title),
     desertBg=R(desert_bg), bckDesert1=R(desert_back), camel_=R(camel_pic), cactus_=R(cactus_pic),
     boySpeech=R(d_boy_speech), girlSpeech=R(d_girl_speech), cameraViewBtns=R(lftr), desertTxt=R(desert_done),
     boy_=R(boy_fig), boy1=R(d_boy), boy0=R(d_boy_ring), girl2=R(d_girl), girl0=R(d_girl_ring), girlBtn=R(girl_fig),
     boyBtn=R(boy_fig, "Button"), girlBttn=R(girl_fig, "Button"), desertBoycol1=R(d_boy), desertBoycol2=R(d_boy_ring),
     desertGirlcol1=R(d_girl), desertGirlcol2=R(d_girl_ring), boyCol1=R(d_dressed), boyCol2=R(d_speech),
     girlCol1=R(d_dressed), girlCol2=R(d_speech), desertShopInside=R(d_inside), mountainShopInside=R(m_inside),
     GetSlider=slider, mouseMovement=mm, OrgIns=T(frame, "LivingOrgIns"), girl_=T(girl_fig, "girl"),
     GetBoy=T(boy_fig, "boy"), GetSpeechBubble=T(d_speech, "SpeechBubble"))
SHOP_OUTSIDE_HIDES = dict(camel_=R(camel_pic), cactus_=R(cactus_pic), polarBear_=R(bear_pic), pineTree_=R(tree_pic),
                          desertBg=R(desert_bg), mountainBg=R(mountain_bg))
for o in (d_boy, d_boy_ring, d_girl, d_girl_ring):
    comp(o, "clothShop", boy_=R(d_boy), girl_=R(d_girl),
         desertBck=R(desert_back), shopOutside=R(d_front), **SHOP_OUTSIDE_HIDES)


def wire_shop(inside, corners, front, arrow, select_kind, exit_obj, exit_kind, back_obj):
    """A shop's door, its costumes and its dressed children, wired to the habitat's shop exit."""
    door = front["children"][3]
    boy_corner, boy_rail, boy_clothes, boy_plain, boy_dressed = corners["Boy"]
    girl_corner, girl_rail, girl_clothes, girl_plain, girl_dressed = corners["Girl"]
    comp(door, "clothShopInside", shopInside=R(inside), shopOutside=R(front),
         desertShopItems=refs(boy_clothes + girl_clothes) + [R(boy_plain), R(girl_plain)],
         desertShopItemsOff=refs(boy_dressed + girl_dressed) + [R(arrow)], boy0=R(boy_corner),
         girl0=R(girl_corner), GetBoy=T(boy_fig, "boy"))
    collider(door, (1, 1, 1), (0, 0, 0))
    # The desert's costumes know their way back as the camel's, the mountain's as the bear's.
    back_field = "camelBck" if select_kind == "ClothSelectButton" else "bearBck"
    for d in boy_dressed + girl_dressed:
        comp(d, select_kind, shopExit=T(exit_obj, exit_kind), charachters=[R(boy_plain), R(girl_plain)],
             **{back_field: R(back_obj)})
    return boy_clothes, girl_clothes, boy_dressed, girl_dressed, boy_rail, girl_rail


d_bclothes, d_gclothes, d_bdressed, d_gdressed, d_brail, d_grail = wire_shop(
    d_inside, d_corners, d_front, d_arrow, "ClothSelectButton", shop_exits, "desertShopExit", backs["Camel"])
m_bclothes, m_gclothes, m_bdressed, m_gdressed, m_brail, m_grail = wire_shop(
    m_inside, m_corners, m_front, m_arrow, "ClothSelectButtonMountain", shop_exits, "MountainShopExit", backs["Bear"])
desert_select = T(d_bdressed[0], "ClothSelectButton")
mountain_select = T(m_bdressed[0], "ClothSelectButtonMountain")
for clothes, gclothes, bdressed, gdressed, brail, grail, mirror in (
        (d_bclothes, d_gclothes, d_bdressed, d_gdressed, d_brail, d_grail, d_mirror),
        (m_bclothes, m_gclothes, m_bdressed, m_gdressed, m_brail, m_grail, m_mirror)):
    arrow = d_arrow if mirror is d_mirror else m_arrow
    comp(clothes[0], "desertBoy1", desertCloth1=R(clothes[0]), desertCloth2=R(clothes[1]), boy1=R(bdressed[0]),
         boy2=R(bdressed[1]), girlColth=R(brail), girlColth2=R(mirror), shopBck=R(arrow), selectButton=desert_select,
         buttonMountain=mountain_select)
    comp(clothes[1], "desertboy2", desertBoy1_=T(clothes[0], "desertBoy1"))
    comp(gclothes[0], "desertGirl1", desertG1=R(gdressed[0]), desertG2=R(gdressed[1]), desertBoy1_=R(bdressed[0]),
         desertBoy2=R(bdressed[1]), desertGcolth1=R(gclothes[0]), desertGcolth2=R(gclothes[1]),
         desertBoycloth1=R(grail), desertBoycloth2=R(mirror), shopBck=R(arrow), selectButton=desert_select,
         buttonMountain=mountain_select)
    comp(gclothes[1], "desertGirl2", GetdesertGirl1=T(gclothes[0], "desertGirl1"))
    for c in clothes + gclothes:
        collider(c, (1, 1, 1), (0, 0, 0))

d_boy_robe, d_boy_kurta, d_girl_robe, d_girl_kurta = d_dressed_figs
comp(shop_exits, "desertShopExit", desertBoy1_=R(d_boy_robe), desertBoy2=R(d_boy_kurta), desertGirl1_=R(d_girl_robe),
     desertGirl2_=R(d_girl_kurta), boy_=R(d_dressed), girl_=R(d_dressed), desertSpecch=R(d_boy_speech),
     desertSpecch2=R(d_girl_speech), desertBoyCloth1=R(d_inside), desertBoyCloth2=R(d_front),
     desertGirlCloth1=R(d_arrow), desertGirlColth2=R(d_front), desertBoyCloth0=R(d_boy_ring),
     desertGirlColth0=R(d_girl_ring), camel_=R(camel_pic), cactus_=R(cactus_pic), completedTxt=R(desert_done),
     desertBg=R(desert_bg), desertBck=R(desert_back), shopInside=R(d_inside), boyBtn=R(boy_fig, "Button"),
     girlBtn=R(girl_fig, "Button"), GetSpeechBubble=T(d_speech, "SpeechBubble"))
comp(d_girl_robe, "girl1Exit", shopExit=T(shop_exits, "desertShopExit"))
comp(d_girl_kurta, "girl2Exit", shopExit=T(shop_exits, "desertShopExit"))
bind(desert_back, ns.call(desert_tile, "desert", "desertFalse"))

# The mountain.
comp(m_speech, "MountainSpeechBubble", specchBubble=R(m_speech), specch1=R(m_speech1), specch2=R(m_speech2))
comp(mountain_tile, "mountainj", habiGuideText=R(habi_hint), mountain=R(mountain_tile), desert_=R(desert_tile), sea=R(sea_tile),
     parentTab=R(tab_row), backApplication=R(tab_row), desertTitle=R(desert_title), mounTitle=R(mountain_title),
     aquaTitle=R(aqua_title), mountainBg=R(mountain_bg), desertBck=R(mountain_back), pineTree_=R(tree_pic),
     bear=R(bear_pic), boySpeech=R(m_boy_speech), girlSpecch=R(m_girl_speech), mountainTxt=R(mountain_done),
     boy_=R(boy_fig), boy1=R(m_boy), boy0=R(m_boy_ring), girl_=R(girl_fig), girl2=R(m_girl), girl0=R(m_girl_ring),
     boycol1=R(m_dressed), boycol2=R(m_speech1), girlcol1=R(m_dressed), girlcol2=R(m_speech2),
     boyBtn=R(boy_fig, "Button"), girlBtn=R(girl_fig, "Button"), mounBoyCol1=R(m_boy), mounBoyCol2=R(m_boy_ring),
     mounGirlCol1=R(m_girl), mounGirlCol2=R(m_girl_ring), GetSlider=slider, GetGirl=T(girl_fig, "girl"),
     GetBoy=T(boy_fig, "boy"))
for o in (m_boy, m_boy_ring, m_girl, m_girl_ring):
    comp(o, "clothShopMoun", boy_=R(m_boy), girl_=R(m_girl),
         desertBck=R(mountain_back), bckBtn=R(mountain_back), shopOustideMountain=R(m_front), **SHOP_OUTSIDE_HIDES)
m_boy_coat, m_boy_parka, m_girl_coat, m_girl_parka = m_dressed_figs
comp(shop_exits, "MountainShopExit", mountainBoy1=R(m_boy_coat), mountainBoy2=R(m_boy_parka),
     mountainGirl1=R(m_girl_coat), mountainGirl2=R(m_girl_parka), mountainBoyCol1=R(m_inside),
     mountainBoyCol2=R(m_front), mountainGirlCol1=R(m_arrow), mountainGirlCol2=R(m_front),
     mountainBoyCol0=R(m_boy_ring), mountainGirlCol0=R(m_girl_ring), polarBear_=R(bear_pic), pineTree_=R(tree_pic),
     completedTxt=R(mountain_done), moutainBg=R(mountain_bg), desertBack=R(mountain_back), boy_=R(m_dressed),
     girl_=R(m_dressed), mountainSpeech1=R(m_boy_speech), mountainSpeech2=R(m_girl_speech),
     boyBtn=R(boy_fig, "Button"), girlBtn=R(girl_fig, "Button"), speechBubble=T(m_speech, "MountainSpeechBubble"))
bind(mountain_back, ns.call(mountain_tile, "mountainj", "moutainFalse"))

# The organisms of the land.
CAM_FIELDS = dict(mouseMovement=mm, cameraSwitch=R(cam, NS + "CameraSwitch"), slider=R(lftr), GetSlider=slider)
comp(camel_pic, "camel", camelModel=R(camel_model), camelImg=R(camel_pic), cactusImg=R(cactus_pic),
     desertBck=R(desert_back), camelBck=R(backs["Camel"]), boy_=R(d_dressed), girl_=R(d_dressed),
     labelBtn=R(model_controls), desertBg=R(desert_bg), boy1=R(d_boy), girl1=R(d_girl), desertBoy1_=R(d_boy_robe),
     desertboy2_=R(d_boy_kurta), desertgirl1=R(d_girl_robe), desertgirl2=R(d_girl_kurta), shopInside=R(d_inside),
     desertTxt=R(desert_done), camelTitle=R(TITLES["Camel"]), cactusTitle=R(TITLES["Cactus"]),
     shopInsideTxt=R(d_speech), modelTxt=R(MODEL_TEXTS["Camel"]), GetDesert=T(desert_tile, "desert"),
     GetGuidancetext=T(frame, "Guidancetext"), **CAM_FIELDS)
CAMEL_REF = T(camel_pic, "camel")
comp(cactus_pic, "cactus", cactusModel=R(cactus_model), cactusImg=R(cactus_pic), camelImg=R(camel_pic),
     desertBck=R(desert_back), cactusBck=R(backs["Cactus"]), boy_=R(d_dressed), girl_=R(d_dressed),
     desertBg=R(desert_bg), boy1=R(d_boy), girl1=R(d_girl), desertBoy1_=R(d_boy_robe), desertBoy2=R(d_boy_kurta),
     desertGirl1_=R(d_girl_robe), desertGirl2_=R(d_girl_kurta), labelBtn=R(model_controls), shopInside=R(d_inside),
     desertTxt=R(desert_done), cactusTitle=R(TITLES["Cactus"]), modelTxt=R(MODEL_TEXTS["Cactus"]), camel_=CAMEL_REF,
     GetDesert=T(desert_tile, "desert"), GetGuidancetext=T(frame, "Guidancetext"))
comp(bear_pic, "polarBear", bearModel=R(bear_model), bearImg=R(bear_pic), treeImg=R(tree_pic),
     desertbck=R(mountain_back), bearbck=R(backs["Bear"]), boy_=R(m_dressed), girl_=R(m_dressed),
     mountainBg=R(mountain_bg), labelBtn=R(model_controls), mounBoy1=R(m_boy_coat), mounBoy2=R(m_boy_parka),
     mounGirl1=R(m_girl_coat), mounGirl2=R(m_girl_parka), shopInside=R(m_inside), boy2=R(m_boy), girl2=R(m_girl),
     mountainTxt=R(mountain_done), bearTitle=R(TITLES["Bear"]), shopInsideTxt=R(m_speech),
     modelTxt=R(MODEL_TEXTS["Bear"]), camel_=CAMEL_REF, GetMountainj=T(mountain_tile, "mountainj"),
     GetGuidancetext=T(frame, "Guidancetext"), GetSlider=slider)
comp(tree_pic, "pineTree", treeModel=R(pine_model), treeImg=R(tree_pic), bearImg=R(bear_pic),
     desertbck=R(mountain_back), treebck=R(backs["Pine"]), boy_=R(m_dressed), girl_=R(m_dressed),
     mountainBg=R(mountain_bg), boy2=R(m_boy), girl2=R(m_girl), shopInside=R(m_inside), mountainTxt=R(mountain_done),
     pineTitle=R(TITLES["Pine"]), labelBtn=R(model_controls), modelTxt=R(MODEL_TEXTS["Pine"]), camel_=CAMEL_REF,
     GetGuidancetext=T(frame, "Guidancetext"), GetSlider=slider)
# Every way out of a model closes its parts' panels too.
CLOSE_PANELS = ns.call(frame, "InfoPanelList", "DisableAllInfoPanels")
bind(backs["Camel"], ns.call(camel_pic, "camel", "camelModelFalse"), CLOSE_PANELS)
bind(backs["Cactus"], ns.call(cactus_pic, "cactus", "cactusModelFalse"), CLOSE_PANELS)
bind(backs["Bear"], ns.call(bear_pic, "polarBear", "bearModelFalse"), CLOSE_PANELS)
bind(backs["Pine"], ns.call(tree_pic, "pineTree", "treeModelFalse"), CLOSE_PANELS)
bind(reset_view, ns.call(camel_pic, "camel", "resetScreen"))

# The water.
comp(sea_tile, "auquatic", sea=R(sea_tile), lake_=R(lake_pic), ocean_=R(ocean_pic), bck=R(tab_row),
     bck1=R(backs["Aquatic"]), desert_=R(desert_tile), mountain=R(mountain_tile), lakeBtn=R(lake_caption),
     oceanBtn=R(ocean_caption), boy_=R(boy_fig), girl_=R(girl_fig), parentTab=R(tab_row), instruction=R(instruction),
     desertTitle=R(desert_title), mounTitle=R(mountain_title), aquaTitle=R(aqua_title), habiGuideText=R(habi_hint),
     GetSlider=slider)
bind(backs["Aquatic"], ns.call(sea_tile, "auquatic", "auquayicFalse"))
comp(ocean_pic, "ocean", coralImg=R(coral_pic), octopusImg=R(octo_pic), oceanImg=R(ocean_pic), lakeImg=R(lake_pic),
     oceanBtn=R(ocean_caption), lakeBtn=R(lake_caption), desertBck=R(backs["Aquatic"]), lakeBck=R(backs["Ocean"]),
     underwaterBg=R(underwater), GetSlider=slider)
bind(backs["Ocean"], ns.call(ocean_pic, "ocean", "oceanFalse"))
comp(lake_pic, "lake", hyacinthImg=R(floating_hya), hyacinthImg2=R(lake_water), lakeImg=R(lake_pic),
     seaImg=R(ocean_pic), desertBck=R(backs["Aquatic"]), oceanBtn=R(ocean_caption), lakeBtn=R(lake_caption),
     lakeBck=R(backs["Lake"]), hyacinthRoots=R(rooted_hya), GetSlider=slider)
bind(backs["Lake"], ns.call(lake_pic, "lake", "hyacinthFalse"))
comp(floating_hya, "hyacinth", hyacinthRoot=R(rooted_hya), hyacintImg=R(floating_hya))
WATER_MODEL_FIELDS = dict(octopusModel=R(octo_model), hyacinthModel_=R(hya_model), coralModel=R(coral_model),
                          coralInfo=R(coral_info), coralInfoBtn=R(coral_info_btns), coralImg=R(coral_pic),
                          octopusImg=R(octo_pic), inkBtn=R(ink_button), lakeBck=R(backs["Ocean"]),
                          desertBck=R(backs["Aquatic"]), freshLakeImg=R(lake_pic), freshLakeBtn=R(lake_caption),
                          OceanBtn=R(ocean_caption), oceanImg=R(ocean_pic), quitBtn=R(backs["Water"]),
                          underwaterBg=R(underwater), labelBtn=R(model_controls), octoTitle=R(TITLES["Octopus"]),
                          coralTitle=R(TITLES["Coral"]), hycaTitle=R(TITLES["Hyacinth"]))
comp(octo_pic, "octopus", modelTxt=R(MODEL_TEXTS["Octopus"]), inkParticle=R(ink, "ParticleSystem"), camel_=CAMEL_REF,
     GetLabelsManager=R(labels_manager, "LabelsManager"), GetGuidancetext=T(frame, "Guidancetext"), GetSlider=slider,
     **WATER_MODEL_FIELDS)
bind(backs["Water"], ns.call(octo_pic, "octopus", "octopusQuit"), CLOSE_PANELS)
bind(ink_button, ns.call(octo_pic, "octopus", "inkSpreadPlay"))
comp(coral_pic, "coral", coralModel=R(coral_model), coralInfo=R(coral_info), coralInfoBtn=R(coral_info_btns),
     coralImg=R(coral_pic), underwaterBg=R(underwater), octopusImg=R(octo_pic), lakeBck=R(backs["Ocean"]),
     quitBtn=R(backs["Water"]), coralTitle=R(TITLES["Coral"]), camel_=CAMEL_REF, GetSlider=slider)
comp(coral_info, "coralInfoManager", coralInfo=refs(coral_pages), nxtButton=R(coral_next, "Button"),
     bckBttn=R(coral_prev, "Button"))
cim = ns.on(coral_info, "coralInfoManager")
bind(coral_next, cim("increamentInfo"), cim("buttonSwitch"))
bind(coral_prev, cim("decreamnetInfo"), cim("buttonSwitch"))
comp(rooted_hya, "hyacinthModel", hyacinthImg=R(floating_hya), hyacinthImg2=R(lake_water), hyacinthMod=R(hya_model),
     hyaQuit=R(backs["Hyacinth"]), labelBtn=R(model_controls), lakeBck=R(backs["Lake"]), hycaTitle=R(TITLES["Hyacinth"]),
     modelTxt=R(MODEL_TEXTS["Hyacinth"]), camel_=CAMEL_REF, octo=T(octo_pic, "octopus"),
     GetGuidancetext=T(frame, "Guidancetext"), GetSlider=slider)
bind(backs["Hyacinth"], ns.call(rooted_hya, "hyacinthModel", "hyacinthModelFalse"), CLOSE_PANELS)

# The living-organisms part.
comp(living_part, "QuesManager", questions=refs(pages), count=-1)
qmgr = ns.on(living_part, "QuesManager")
bind(pager_next, qmgr("nextQues"))
bind(pager_prev, qmgr("lastQues"))
comp(quiz_c, "Reproduction", reproductionQuiz=R(repro_quiz), respirationQuiz=R(resp_quiz), reproInfo=R(repro_info),
     resInfo=R(resp_info), childTab=R(child_tab), parentTab=R(tab_row), slider=R(living_hint),
     showAnswersTab=R(repro_grid), showAnswersTab2=R(resp_grid), ques=refs(pages),
     GetQuizUI=T(repro_quiz, "QuizUI"), GetQuizManager=T(repro_quiz, "QuizManager"))
rep = ns.on(quiz_c, "Reproduction")
bind(quiz_repro_btn, ns.call(frame, "UIManager", "QuizPress"), rep("reproductionQuizTrue"), set_active(quiz_board, True),
     set_active(quiz_back, True))
bind(quiz_resp_btn, ns.call(frame, "UIManager", "QuizPress"), rep("respirationQuizTrue"), set_active(quiz_board, True),
     set_active(quiz_back, True))
bind(quiz_back, rep("quizQuit"), set_active(quiz_board, False), set_active(quiz_back, False))
hab = ns.on(habitat_c, "habitat")
bind(habitats_tab, hab("habitatFalse"), set_active(living_part, False), set_active(living_hint, False))
bind(living_tab, hab("habitatTrue"), set_active(living_part, True), qmgr("resetQues"), qmgr("nextQues"))

scene = {"objects": [cam, views.sun(), stage, target, chooser, desert_bg, camel_pic, cactus_pic, d_boy, d_girl,
                     d_dressed, d_front, d_inside, mountain_bg, bear_pic, tree_pic, m_boy, m_girl, m_dressed, m_front,
                     m_inside, camel_model, cactus_model, bear_model, pine_model, octo_model, coral_model, hya_model,
                     ocean_pic, lake_pic, ocean_caption, lake_caption, underwater, octo_pic, coral_pic, lake_water,
                     floating_hya, frame, habitat_c, quiz_c, shop_exits, insbg, labels_manager, canvas, tour_obj,
                     O("EventManager", [{"type": "EventManager"}]), screens.event_system()]
                    + list(poses.values())}
write_json(out_path(__file__, "LivingOrganism.json"), scene)
