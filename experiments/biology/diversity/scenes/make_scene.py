#!/usr/bin/env python3
"""Writes Diversity.json, the diversity in living organisms browser: a biology lab whose two kingdom
buttons unfold the plant groups and the animal phyla. An animal phylum opens its panel (sponges and
cnidarians beside their sea-bed habitat with clickable name boards), a specimen its model on a
display stand with its part labels and key characteristics; the vertebrates open one panel per
class. A plant group unfolds its specimens: each opens on a tray on the lab table (its pond, soil
or forest floor with a name board), its board opens the model, the model its key panel. Two guided
tours (the animal and the plant kingdom) lead through the controls one at a time. Every model is
shaped from the scene library's geometry; the screen is laid out against 1920 x 1080.
"""
import math

from scenes import apparatus, camera as views, labels, out_path, pointers, screens, ui
from scenes import orbiting, specimens as S, write_json
from scenes.core import O, R, call, component, set_active
from scenes.infopanels import titled
from scenes.namespace import Namespace
from scenes.props import made
from tours import Btn, calls

NS = "Diversity."
ns = Namespace(NS)
OPEN_TAB, TAB_LOCKED = [1, 0.88, 0.45, 1], [0.85, 0.85, 0.88, 1]  # an open tab's face, a locked one's
TOP = 0.8  # the lab table's top, where the stands and trays rest
GREEN, DARK_GREEN = [0.3, 0.62, 0.25, 1], [0.16, 0.42, 0.16, 1]
WATER = [0.35, 0.6, 0.8, 1]
SOIL = [0.42, 0.3, 0.18, 1]
SAND = [0.85, 0.78, 0.58, 1]


def stand(name, at=(0, 0, 0)):
    """A round display stand on the floor whose top is the lab table's height."""
    return apparatus.group(name, at, [
        apparatus.prop(name + "Foot", "cylinder", (0, 0.02, 0), (0.5, 0.02, 0.5), [0.3, 0.32, 0.36, 1]),
        apparatus.prop(name + "Post", "cylinder", (0, 0.4, 0), (0.12, 0.38, 0.12), [0.45, 0.47, 0.52, 1]),
        apparatus.prop(name + "Top", "cylinder", (0, TOP - 0.02, 0), (0.9, 0.02, 0.9), [0.9, 0.9, 0.92, 1])])


def board(name, caption, at, comps=(), height=0.16, active=True):
    """A name board on its post, planted at `at` (its foot on the ground there): the student clicks the
    board (hidden unless `active`). Gives (the post, the board)."""
    x, y, z = at
    post = apparatus.prop(name + "Post", "cylinder", (x, y + height / 2, z), (0.008, height / 2, 0.008),
                          [0.5, 0.36, 0.2, 1])
    width = max(0.24, 0.021 * len(caption) + 0.04)  # the board holds its name with a margin
    plate = apparatus.prop(name + "Plate", "cube", (0, 0, 0.006), (width, 0.07, 0.008), [1, 0.98, 0.9, 1])
    text = labels.text3d(name + "Text", caption, (0, 0, 0), 0.0105, labels.DARK_INK, font=48)
    sign = O(name, [{"type": "BoxCollider", "size": [width, 0.07, 0.02]}] + list(comps), [plate, text],
             pos=(x, y + height + 0.035, z), active=active)
    return [post, sign]


def pointer(name, words, at, to, right=False, size=0.014):
    """A part label beside the model, which the labels button shows and hides."""
    return pointers.pointer(name, words, at, to, size, 0.0025, right, gap=0.01, font=48)


# --- the animal kingdom: phyla, their specimens and the key characteristics --------------------

# phylum: (component, button caption, panel text, characteristics, specimens)
# specimen: (object name, caption, open method, mesh maker, colour, part labels)
# Specimen models drawn broader and thicker than their maker's mesh (x, y, z), so they read from the front.
MODEL_STRETCH = {"tapeworm": (1, 2.5, 2.5)}
PHYLA = [
    ("Porifera", "Porifera", "Porifera: the sponges. Simple animals with a body full of pores, fixed to rocks "
     "under water. Water flows in through the pores and out of the opening at the top.",
     ["Pore-bearing body, fixed to one place", "Cellular level of organisation", "Water canals bring in food "
      "and oxygen", "Skeleton of spicules or spongin", "Mostly marine"],
     [("sycon", "Sycon", "OnClickTopImage", "sycon", [0.9, 0.78, 0.5, 1],
       [("Osculum", (0.14, 0.3, 0), (0.04, 0.31, 0)), ("Pores", (-0.16, 0.14, 0), (-0.06, 0.12, 0))]),
      ("spongilla", "Spongilla", "OnClickBottomImage", "spongilla", [0.55, 0.7, 0.35, 1],
       [("Finger-like branch", (0.2, 0.22, 0), (0.02, 0.22, 0)), ("Crust on the rock", (-0.2, 0.05, 0),
                                                                    (-0.08, 0.03, 0))])]),
    ("Coelenterata", "Coelenterata", "Coelenterata: hollow-bodied animals of the water with tentacles round "
     "the mouth, armed with stinging cells.",
     ["Body of two layers round a hollow cavity", "Tentacles with stinging cells", "Radial symmetry",
      "Tissue level of organisation", "Live alone or in colonies"],
     [("anemone", "Sea anemone", "OnClickModel1", "anemone", [0.9, 0.45, 0.5, 1],
       [("Tentacles", (0.2, 0.24, 0), (0.1, 0.2, 0)), ("Column", (-0.18, 0.08, 0), (-0.05, 0.08, 0))]),
      ("corals", "Coral", "OnClickModel2", "coral", [0.95, 0.55, 0.3, 1],
       [("Branches of a colony", (0.18, 0.2, 0), (0.05, 0.2, 0))]),
      ("hydra", "Hydra", "OnClickModel3", "hydra", [0.45, 0.7, 0.4, 1],
       [("Tentacles", (0.2, 0.26, 0), (0.09, 0.22, 0)), ("Body column", (-0.16, 0.12, 0), (-0.012, 0.12, 0)),
        ("Basal disc", (0.16, 0.02, 0), (0.02, 0.01, 0))])]),
    ("Platyhelminthes", "Platyhelminthes", "Platyhelminthes: the flatworms. Soft bodies flattened from top to "
     "bottom; many live inside other animals.",
     ["Body flattened from top to bottom", "Bilateral symmetry", "No true body cavity",
      "Many are parasites (tapeworm, liver fluke)", "Some live freely (planaria)"],
     [("tapeworm", "Tapeworm", "OnClickModel1", "tapeworm", [0.95, 0.92, 0.8, 1],
       [("Head with suckers", (-0.2, 0.12, 0), (-0.3, 0.03, 0)), ("Segments", (0.2, 0.1, 0), (0.2, 0.02, 0.04))]),
      ("liverfluke", "Liver fluke", "OnClickModel2", "liver_fluke", [0.85, 0.6, 0.45, 1],
       [("Oral sucker", (-0.2, 0.1, 0), (-0.15, 0.02, 0)), ("Flat leaf-like body", (0.15, 0.1, 0), (0.05, 0.02, 0))]),
      ("planaria", "Planaria", "OnClickModel3", "planaria", [0.5, 0.4, 0.35, 1],
       [("Eye spots", (-0.2, 0.1, 0), (-0.125, 0.02, 0.015)), ("Flat body", (0.15, 0.1, 0), (0.05, 0.015, 0))])]),
    ("Nematoda", "Nematoda", "Nematoda: the roundworms. Long round bodies pointed at both ends; many cause "
     "diseases in people.",
     ["Round, long body, pointed at both ends", "Bilateral symmetry", "A body cavity that is not true",
      "Mostly parasites (filarial worm, ascaris)", "Separate males and females"],
     [("filarialworm", "Filarial worm", "OnClickFilarialWorm", "filarial_worm", [0.95, 0.95, 0.92, 1],
       [("Thread-like body", (0.2, 0.1, 0), (0.1, 0.006, 0.0))]),
      ("ascarisworm", "Ascaris", "OnClickAscarisWorm", "ascaris", [0.93, 0.72, 0.68, 1],
       [("Pointed end", (-0.22, 0.1, 0), (-0.2, 0.015, 0)), ("Round body", (0.16, 0.1, 0), (0.05, 0.03, 0.04))])]),
    ("Annelida", "Annelida", "Annelida: the ringed worms. Their bodies are made of many ring-like segments, "
     "in soil, fresh water and the sea.",
     ["Body of many ring-like segments", "True body cavity", "Bilateral symmetry",
      "On land, in fresh water and in the sea", "Earthworm, leech, nereis"],
     [("leech", "Leech", "OnClickModel1", "leech", [0.25, 0.2, 0.15, 1],
       [("Front sucker", (-0.22, 0.1, 0), (-0.155, 0.01, 0)), ("Hind sucker", (0.22, 0.1, 0), (0.155, 0.012, 0))]),
      ("neris", "Nereis", "OnClickModel2", "nereis", [0.7, 0.3, 0.3, 1],
       [("Parapodia (side feet)", (0.2, 0.1, 0), (0.06, 0.012, 0.03)), ("Segments", (-0.2, 0.1, 0), (-0.1, 0.02, 0))]),
      ("earthworm", "Earthworm", "OnClickModel3", "earthworm", [0.85, 0.55, 0.55, 1],
       [("Segments", (-0.2, 0.1, 0), (-0.1, 0.02, 0)), ("Clitellum band", (0.2, 0.1, 0), (0.08, 0.03, 0.0))])]),
    ("Arthropoda", "Arthropoda", "Arthropoda: animals with jointed legs, the largest group of animals: insects, "
     "spiders, crabs, centipedes and prawns.",
     ["Jointed legs", "Hard outer skeleton (exoskeleton)", "Segmented body", "Open circulatory system",
      "The largest group of animals"], []),
    ("Mollusca", "Mollusca", "Mollusca: soft-bodied animals, most with a hard shell: snails, mussels, "
     "octopuses.", ["Soft body, not segmented", "Most have a shell", "A muscular foot to move",
                    "Snail, mussel, octopus"], []),
    ("Echinodermata", "Echinodermata", "Echinodermata: spiny-skinned animals of the sea: starfish, sea urchins.",
     ["Spiny skin", "Only in the sea", "Water-filled tube feet to move", "Radial symmetry as adults"], []),
    ("Protochordata", "Protochordata", "Protochordata: sea animals with a notochord, a rod along the back, "
     "for at least part of their lives.",
     ["A notochord along the back at some stage", "Only in the sea", "Balanoglossus, amphioxus"],
     [("balanoglosus", "Balanoglossus", "OnClickBalanoglosses", "balanoglossus", [0.95, 0.75, 0.4, 1],
       [("Proboscis", (-0.26, 0.1, 0), (-0.2, 0.02, 0)), ("Collar", (-0.1, 0.12, 0), (-0.16, 0.03, 0)),
        ("Trunk", (0.18, 0.1, 0), (0.1, 0.02, 0))]),
      ("amphioxus", "Amphioxus", "OnClickAmphioxus", "amphioxus", [0.95, 0.8, 0.78, 1],
       [("Pointed head end", (-0.22, 0.1, 0), (-0.15, 0.024, 0)), ("Tail fin", (0.22, 0.1, 0), (0.16, 0.03, 0))])]),
    ("Vertebrata", "Vertebrata", None, None, []),
]
# Each phylum's button opens it by its own method.
OPEN = {"Porifera": "OnClickPolifera", "Coelenterata": "OnClickCoelentarata"}
# The scene names of the phylum's panel, stage and characteristics in the shared components.
PREFIX = {"Porifera": "polifera", **{p: p.lower() for p in ("Coelenterata", "Platyhelminthes", "Nematoda", "Annelida",
                                                             "Protochordata", "Arthropoda", "Mollusca",
                                                             "Echinodermata")}}
# The vertebrate classes, in the order of their buttons' row; the tour visits them through the
# index order 0, 3, 1, 4, 2, 5 of `vertibretaChilds`, which the row is listed in below.
CLASSES = [("cyclostomata", "Cyclostomata", "Jawless fish-like animals with a sucking round mouth: lamprey, hagfish.",
            ["No jaws, a round sucking mouth", "Skeleton of cartilage", "Live in water, many as parasites"]),
           ("pisces", "Pisces", "Fish: they breathe through gills and swim with fins.",
            ["Streamlined body with scales", "Breathe with gills", "Fins to swim", "Cold-blooded"]),
           ("amphibia", "Amphibia", "Amphibians live both in water and on land: frogs, toads, salamanders.",
            ["Moist skin without scales", "Lay eggs in water", "Lungs as adults, gills as tadpoles",
             "Cold-blooded"]),
           ("reptilia", "Reptilia", "Reptiles crawl: snakes, lizards, turtles, crocodiles.",
            ["Dry skin with scales", "Breathe with lungs", "Lay eggs with a tough shell", "Cold-blooded"]),
           ("aves", "Aves", "Birds: feathers, wings and a beak.",
            ["Body covered with feathers", "Forelimbs are wings", "Lay eggs with a hard shell", "Warm-blooded"]),
           ("mammalia", "Mammalia", "Mammals feed their young on milk.",
            ["Hair on the skin", "Mammary glands feed the young on milk", "Most give birth to live young",
             "Warm-blooded"])]
VERTEBRATE_ROW_ORDER = ["cyclostomata", "amphibia", "aves", "pisces", "reptilia", "mammalia"]
# The groups the topic frame browses, by their subtopics' component.
SUBTOPICS = {"Porifera": "PoriferaSubTopic", "Coelenterata": "CoelenterataSubTopic",
             "Platyhelminthes": "PlatyHelminthesSubTopic", "Gymnosperms": "GymnospermSubTopic"}

# --- the plant kingdom ---------------------------------------------------------------------------
# group: (button, caption, guidance text, its specimens)
GROUPS = [("Thallophyta", "Thallophyta", "Thallophyta: plants with no roots, stems or leaves; mostly in water. "
           "Choose spirogyra or chara.", ["spirogyra", "chara"]),
          ("Bryophyta", "Bryophyta", "Bryophyta: small plants of damp places, the amphibians of the plant "
           "kingdom. Choose riccia or marchantia.", ["riccia", "marchantia"]),
          ("Pteridophyta", "Pteridophyta", "Pteridophyta: plants with roots, stems and leaves but no seeds. "
           "Choose marsilea or fern.", ["marsilea", "fern"]),
          ("Gymnosperms", "Gymnosperms", "Seed plants, here by how long they live: perennial, biennial, annual.",
           ["perennial", "biennial", "annual"])]
SPECIMENS = {  # caption, key characteristics
    "spirogyra": ("Spirogyra", ["Green alga in fresh water", "Unbranched filaments of cells",
                                "Spiral ribbon-shaped chloroplasts", "No roots, stems or leaves"]),
    "chara": ("Chara", ["Green alga of fresh water", "Stem-like axis with whorls of branches at its nodes",
                        "Fixed by root-like rhizoids", "No true roots, stems or leaves"]),
    "riccia": ("Riccia", ["Liverwort of damp soil", "Flat thallus forking in two", "Rhizoids instead of roots",
                          "No vascular tissue"]),
    "marchantia": ("Marchantia", ["Liverwort of damp shady places", "Flat, forked thallus",
                                  "Umbrella-like stalks carry the sex organs", "No vascular tissue"]),
    "marsilea": ("Marsilea", ["Water fern, the water clover", "Four leaflets on a long stalk",
                              "Roots, stem and leaves, but no seeds", "Vascular tissue present"]),
    "fern": ("Fern", ["Fronds unroll from the crown", "Spores under the leaflets",
                      "Roots, stem and leaves, but no seeds", "Vascular tissue present"]),
    "perennial": ("Perennial", ["Lives for many years", "Mango tree, banyan tree"]),
    "biennial": ("Biennial", ["Lives for two years", "Radish: leaves and root the first year, flowers the second"]),
    "annual": ("Annual", ["Lives for one season", "Sunflower, marigold"]),
}


# A characteristics card right of the panel at the left that stays open under it.
BESIDE_PANEL = ((130, 0), (880, 560), ui.C, ui.C)


def key_panel(name, title, lines, close_calls, where=((0, 0), (880, 560), ui.C, ui.C), close_name=None):
    """A characteristics card: its title, the characteristics one a line, its Close."""
    close = Btn(close_name or name + "Close", "Close", ((0, 24), (200, 60), ui.B, ui.B), size=26)
    calls(close, *close_calls)
    text = "\n".join("- " + line for line in lines)
    return titled(name, title, text, where, ((0, -24), (820, 56), ui.T, ui.T), ((0, -96), (800, 340), ui.T, ui.T),
                  32, 26, "Title", kids=[close])


def main():
    lab = apparatus.group("Lab", (0, 0, 0), [apparatus.lab_room("LabRoom", 0.0, (2.6, 1.1), (2.4, 0.9), 1.6),
                                            apparatus.microscope("Microscope", (0.95, TOP, 0.25))])
    target = O("OrbitTarget", pos=(0, TOP + 0.12, 0))
    cam = views.main(pos=(0, 1.28, -1.25), rot=(20, 0, 0))
    poses = views.poses({"Front": ((0, 1.28, -1.25), (20, 0, 0)), "Left": ((-1.15, 1.2, -0.6), (22, 62, 0)),
                         "Right": ((1.15, 1.2, -0.6), (22, -62, 0)), "Top": ((0, 2.0, -0.2), (78, 0, 0))})
    managers = O("Managers")

    # The screen's fixed controls.
    # Locked by a tour, a kingdom's tab darkens a little only, so that dark words still read on the open one.
    plants_btn = Btn("Plantae", "Plants", ((30, -140), (230, 64), ui.TL, ui.TL), DARK_GREEN, 28, locked=TAB_LOCKED)
    animals_btn = Btn("Animalia", "Animals", ((280, -140), (230, 64), ui.TL, ui.TL), ui.NAVY, 28, locked=TAB_LOCKED)
    kingdoms = ui.group("KingdomTabs", [plants_btn, animals_btn])
    views_holder, view_buttons = views.view_buttons(caption=None)
    zoom = ui.rect(ui.slider("ZoomSlider", 20, 120, 60, whole=True), (-24, -130), (220, 30), ui.RIGHT, ui.RIGHT)
    zoom_label = ui.notice("ZoomLabel", "Zoom", ((-24, -94), (220, 34), ui.RIGHT, ui.RIGHT), size=24)
    zoom_in = Btn("ZoomInButton", "+", ((-24, -200), (100, 56), ui.RIGHT, ui.RIGHT), size=30)
    zoom_out = Btn("ZoomOutButton", "-", ((-144, -200), (100, 56), ui.RIGHT, ui.RIGHT), size=30)
    right_buttons = ui.group("RightButtons", [views_holder, zoom_label, zoom, zoom_in, zoom_out])
    ui.lay(right_buttons, {k: v for k, v in views.VIEW_RECTS.items() if not k.endswith("Caption")})
    title_bg = ui.panel("TitleBackground", [], ui.NAVY, False, ((0, -20), (620, 60), ui.T, ui.T))
    titles = ui.group("Titles", [title_bg], active=False)

    # The camera: the orbit round the table, the views, the pointer flag.
    # The orbit at the distance the camera stands from the target (at its default five metres a drag
    # threw the camera far back from the specimens).
    orbit_radius = round(math.dist(cam["transform"]["position"], target["transform"]["position"]), 3)
    orbiting.zoom_orbit(cam, NS, target, zoom, distance=orbit_radius, yMinLimit=-10, yMaxLimit=80)
    views.switch(cam, NS, poses, view_buttons, cam)
    calls(zoom_in, ns.call(cam, "MouseMovement", "Zoom", -5))
    calls(zoom_out, ns.call(cam, "MouseMovement", "Zoom", 5))

    labels_mgr = O("LabelsManager", [{"type": "LabelsManager"}])
    # The labels the labels button shows and hides, and every name board: all face the camera.
    facing = []

    # ---- the animal half ----
    reset_btn = Btn("ResetButton", "Reset", ((-690, 30), (200, 64), ui.B, ui.B), color=ui.RESET_RED, size=26)
    back_btn = Btn("BackButton", "Back to phyla", ((-460, 30), (220, 64), ui.B, ui.B), size=24)
    exit_btn = Btn("ExitButton", "Exit", ((-230, 30), (200, 64), ui.B, ui.B), size=26, active=False)
    labels_btn = Btn("LabelsButton", "Hide Labels", ((0, 30), (220, 64), ui.B, ui.B), size=26)
    labels_logo = ui.notice("LabelsLogo", "Labels", ((0, 100), (220, 34), ui.B, ui.B))
    labels_tab = ui.group("LabelsTab", [labels_btn, labels_logo], active=False)
    key_btn = Btn("KeyButton", "Key characteristics", ((335, 30), (400, 64), ui.B, ui.B), size=26, active=False)
    # The "i" badge is drawn on the key button's face and lets its clicks through to it: beside it, a
    # square of its own that looked like a button, it did nothing when pressed.
    key_badge = ui.notice("KeyBadge", "i", ((165, 0), (50, 50), ui.C, ui.C), size=28, color=ui.NAVY,
                          ink=ui.WHITE, active=False)
    for c in key_badge["components"] + key_badge["children"][0]["components"]:
        if c["type"] in ("Image", "Text"):
            c["raycastTarget"] = False
    key_btn["children"].append(key_badge)
    animal_bar = ui.group("AnimalBar", [reset_btn, back_btn, exit_btn, labels_tab, key_btn], active=False)
    component(labels_mgr, "LabelsManager")["showHideText"] = R(labels_btn["children"][0], "Text")
    calls(labels_btn, call(labels_mgr, "LabelsManager", "OnClick_ToggleShowHideLabels"))

    keys = O("KeyCharacteristics")
    backdrop = ui.panel("CharacteristicsBackdrop", [], [0.05, 0.07, 0.12, 0.12], False, ((0, 0), (1920, 1080), ui.C, ui.C))
    characteristics_cards = {}
    phylum_buttons, phylum_objs, panels, stages, specimen_caps, specimen_btns = [], {}, {}, {}, {}, {}
    animal_groups = ui.group("AnimalGroups", [])
    habitat, shapes = {}, {}  # the sea-bed habitats, and each specimen's meshes its model and its habitat share
    for k, (comp, caption, text, traits, specimens) in enumerate(PHYLA):
        b = Btn(comp, caption, ((30, -220 - k * 62), (300, 54), ui.TL, ui.TL), color=ui.NAVY, size=24)
        phylum_buttons.append(b)
        animal_groups["children"].append(b)
        if comp == "Vertebrata":
            continue
        pre = PREFIX[comp]
        holder = O(comp + "Views")
        phylum_objs[comp] = holder
        spec_buttons = [Btn(s[0] + "Button", s[1], ((30 + (i % 2) * 260, -330 - (i // 2) * 74), (240, 60), ui.TL,
                                                     ui.TL), size=24) for i, s in enumerate(specimens)]
        specimen_btns[comp] = spec_buttons
        # Hidden: the bar's Back to phyla below does the same, and two Backs beside the app's own were one
        # too many.
        back_in = Btn(comp + "PanelBack", "Back", ((0, 24), (200, 60), ui.B, ui.B), size=24, active=False)
        panel_kids = [ui.text_at(comp + "PanelTitle", caption, ((0, -20), (520, 50), ui.T, ui.T), 32),
                      ui.text_at(comp + "PanelText", text, ((0, -80), (520, 200), ui.T, ui.T), 23, align="UpperLeft"),
                      back_in] + spec_buttons
        if specimens:
            panel_kids.append(ui.text_at(comp + "Choose", "Choose a specimen:", ((0, -286), (520, 34), ui.T, ui.T),
                                         24, align="MiddleLeft"))
        panel = ui.panel(pre + "UI", panel_kids, ui.PANEL, False, ((30, -20), (560, 620), ui.L, ui.L))
        panels[comp] = panel
        # right of the phylum's panel, which stays open under it (centred, it hid the panel's right edge)
        card = key_panel(pre + "Characteristics", caption + ": key characteristics", traits,
                         [ns.call(keys, "KeyCharacteristics", "ExitCharacteristics")], where=BESIDE_PANEL)
        characteristics_cards[comp] = card
        fields = {"lab": R(lab), "parentTab": R(kingdoms), "childTab": R(animal_groups),
                  "rightButtons": R(right_buttons), "exit": R(exit_btn), "labelsTab": R(labels_tab),
                  "titles": R(titles), "titleBackground": R(title_bg), "key": R(key_btn), "characteristics": R(key_badge),
                  "backgroundCharacteristicsImage": R(backdrop), pre + "Characteristics": R(card), pre + "UI": R(panel),
                  "mainCam": R(cam)}
        if specimens:
            stage = apparatus.group(pre + "World", (0, 0, 0), [stand(comp + "Stand")], active=False)
            stages[comp] = stage
            fields[pre + "World"] = R(stage)
            for i, (obj, cap, method, maker, colour, parts) in enumerate(specimens):
                mesh = getattr(S, maker)()
                meshes = shapes[obj] = mesh if isinstance(mesh, tuple) else (mesh,)
                # A ribbon as thin as the real one's is seen from the front edge-on, a thread on its
                # stand: it is drawn broader and thicker, its length kept.
                meshes = tuple(m.moved(scale=MODEL_STRETCH[maker]) for m in meshes) if maker in MODEL_STRETCH else meshes
                shades = [colour, [c * 0.8 for c in colour[:3]] + [1], [0.2, 0.2, 0.2, 1]]
                kids = [made("%sPart%d" % (obj, j), m, "%s-%d" % (maker, j), (0, 0, 0), shades[j % 3])
                        for j, m in enumerate(meshes)]
                if maker == "planaria":
                    kids.append(made("planariaEyes", S.planaria_eyes(), "planaria-eyes", (0, 0, 0), [0.05, 0.05, 0.05, 1]))
                tags = [pointer("%sLabel%d" % (obj, j), words, (at[0], at[1] + 0.05, at[2] - 0.05), to, at[0] > 0)
                        for j, (words, at, to) in enumerate(parts)]
                facing += [t["children"][0]["children"][0] for t in tags]
                # The specimen seen life-size and more.
                model = apparatus.group("%sModel" % obj, (0, TOP, 0), kids + tags, active=False,
                                        scale=(1.4, 1.4, 1.4))
                model_field = ("Model%d" if comp == "Porifera" else "model%d") % (i + 1)
                fields[model_field] = R(model)
                stage["children"].append(model)
                cap_obj = ui.notice(obj, cap, ((0, -20), (620, 60), ui.T, ui.T), size=32, color=ui.NAVY,
                                    ink=ui.WHITE, active=False)
                titles["children"].append(cap_obj)
                specimen_caps[obj] = cap_obj
                fields[obj] = R(cap_obj)
                calls(spec_buttons[i], ns.call(holder, comp, method))
        if comp in ("Porifera", "Coelenterata"):
            ground = made(comp + "SeaBed", S.rock((0.9, 0.04, 0.6)), "seabed", (0, 0.4, 0.1), SAND)
            water = apparatus.prop(comp + "Water", "cube", (0, 1.05, 0.75), (2.4, 1.3, 0.05), [0.3, 0.55, 0.75, 1])
            hab_kids = [ground, water]
            board_fields = {}
            for i, (obj, cap, method, maker, colour, parts) in enumerate(specimens):
                x = -0.4 + 0.4 * i
                hab_kids += [made("%sInHabitat%d" % (obj, j), m, "%s-%d" % (maker, j), (x, 0.43, 0.2), colour)
                             for j, m in enumerate(shapes[obj])]
                sign = board("%sBoard" % obj, cap, (x + 0.12, 0.43, 0.05))
                hab_kids += sign
                facing.append(sign[1])
                board_fields["label%d" % (i + 1)] = sign[1]
            hab = apparatus.group(comp + "Habitat", (0, 0, 0), hab_kids, active=False)
            habitat[comp] = hab
            fields["habitat"] = R(hab)
            for name, s in board_fields.items():
                fields[name] = R(s)
            for name, s in board_fields.items():
                s["components"].append(ns.comp(comp, **fields))
        holder["components"].append(ns.comp(comp, **fields))
        calls(b, ns.call(holder, comp, OPEN.get(comp, "OnClick" + comp)))
    # The vertebrates: their classes' row beside the phyla, one panel each.
    class_btns, class_panels, class_cards = {}, {}, {}
    for k, (name, caption, text, traits) in enumerate(CLASSES):
        row = VERTEBRATE_ROW_ORDER.index(name)
        class_btns[name] = Btn(caption, caption, ((350, -220 - row * 62), (280, 54), ui.TL, ui.TL), size=24,
                               active=False)
        exit_class = Btn(name + "Exit", "Back to vertebrates", ((0, 24), (320, 60), ui.B, ui.B), size=24)
        class_panels[name] = ui.panel(name + "UI", [
            ui.text_at(name + "Title", caption, ((0, -20), (520, 50), ui.T, ui.T), 32),
            ui.text_at(name + "Text", text, ((0, -80), (520, 200), ui.T, ui.T), 23, align="UpperLeft"), exit_class],
            ui.PANEL, False, ((30, -20), (560, 420), ui.L, ui.L))

        # right of the class's panel, which stays open under it (centred, it lay over the panel's edge)
        class_cards[name] = key_panel(name + "Characteristics", caption + ": key characteristics", traits,
                                      [ns.call(keys, "KeyCharacteristics", "ExitCharacteristics")],
                                      where=BESIDE_PANEL)
    animal_groups["children"] += [class_btns[n] for n in VERTEBRATE_ROW_ORDER]
    vert_fields = {"parentTab": R(kingdoms), "childTab": R(animal_groups), "key": R(key_btn),
                   "characteristics": R(key_badge), "exitButton": R(exit_btn),
                   "backgroundCharacteristicsImage": R(backdrop)}
    for name, _, _, _ in CLASSES:
        vert_fields.update({name + "UI": R(class_panels[name]), name + "Characteristics": R(class_cards[name])})
    vert = O("VertebrataViews", [ns.comp("Vertibreta", **vert_fields)])

    # Exit, Back, the key characteristics, the zoom reset.
    exit_fields = {"exit": R(exit_btn), "labelsTab": R(labels_tab), "titleBackground": R(title_bg),
                   "parentTab": R(kingdoms), "childTab": R(animal_groups), "key": R(key_btn),
                   "characteristics": R(key_badge), "habitat1": R(habitat["Porifera"]),
                   "habitat2": R(habitat["Coelenterata"]), "mainCam": R(cam)}
    for comp, pre in PREFIX.items():
        if comp in stages:
            exit_fields[pre + "UI"] = R(panels[comp])
            exit_fields[pre + "World"] = R(stages[comp])
    exit_fields.update({obj: R(c) for obj, c in specimen_caps.items()})
    exit_fields.update({name: R(class_panels[name]) for name, _, _, _ in CLASSES})
    exits = O("Exit", [ns.comp("Exit", **exit_fields)])
    calls(exit_btn, ns.call(exits, "Exit", "SetActiveUI"), ns.call(exits, "Exit", "ShowVeribreta"))
    for name, _, _, _ in CLASSES:
        calls(class_btns[name], ns.call(vert, "Vertibreta", "OnClick" + name.capitalize()))
        calls(class_panels[name]["children"][2], ns.call(exits, "Exit", "ShowVeribreta"))

    back = O("Back", [ns.comp(
        "Back", parentTab=R(kingdoms), childTab=R(animal_groups), lab=R(lab), exit=R(exit_btn), labelsTab=R(labels_tab),
        rightButtons=R(right_buttons), titles=R(titles), titlesContent=[R(c) for c in specimen_caps.values()],
        key=R(key_btn), characteristics=R(key_badge),
        animalieCharacteristics=[R(c) for c in list(characteristics_cards.values()) + list(class_cards.values())],
        animalieUI=[R(p) for p in list(panels.values()) + list(class_panels.values())],
        animalieWorld=[R(s) for s in stages.values()] + [R(h) for h in habitat.values()], mainCam=R(cam))])
    calls(back_btn, ns.call(back, "Back", "OnClickBack"))
    for comp, panel in panels.items():
        calls(panel["children"][2], ns.call(back, "Back", "OnClickBack"))

    key_fields = {"backgroundImage": R(backdrop)}
    for comp, card in characteristics_cards.items():
        name = PREFIX[comp] + ("Charateristics" if comp == "Protochordata" else "Characteristics")
        key_fields[name] = R(card)
        key_fields[PREFIX[comp] + ("World" if comp in stages else "UI")] = R(stages.get(comp, panels[comp]))
    for name, _, _, _ in CLASSES:
        key_fields[name + "Characteristics"] = R(class_cards[name])
        key_fields[name + "UI"] = R(class_panels[name])
    keys["components"].append(ns.comp("KeyCharacteristics", **key_fields))
    calls(key_btn, ns.call(keys, "KeyCharacteristics", "ShowCharacteristics"))
    resets = O("ResetModel", [ns.comp("ResetModel", **{PREFIX[c] + "World": R(s) for c, s in stages.items()})])
    restart = O("Restart", [ns.comp("reset")])
    calls(reset_btn, ns.call(restart, "reset", "resetScene"))

    # The topic frame: the kingdoms unfold their rows, the four browsable groups report to the topics.
    sub = {t: O(t + "SubTopics") for t in SUBTOPICS}
    topics = O("Topics", [], list(sub.values()))

    # ---- the plant half ----
    plant_groups = ui.group("PlantGroups", [], active=False)
    plant_bar = ui.group("PlantBar", [], active=False)
    guides = O("GuidanceTexts")
    infos = O("Info")
    guide_texts = {}
    group_btns, spec_open, spec_close = {}, {}, {}
    for k, (gname, caption, guide, members) in enumerate(GROUPS):
        b = Btn(gname, caption, ((30, -220 - k * 62), (300, 54), ui.TL, ui.TL), color=DARK_GREEN, size=24)
        group_btns[gname] = b
        plant_groups["children"].append(b)
        guide_texts[gname] = ui.notice(gname + "Guidance", guide, ((30, -620), (600, 150), ui.TL, ui.TL), size=23,
                                       color=ui.YELLOW, active=False)
        for j, member in enumerate(members):
            cap = SPECIMENS[member][0]
            where = ((350, -220 - (k + j) * 62), (280, 54), ui.TL, ui.TL)
            spec_open[member] = Btn(cap + "Button", cap, where, size=24, active=False)
            spec_close[member] = Btn(cap + "Close", "Close " + cap, where, color=ui.RESET_RED, size=24, active=False)
            plant_groups["children"] += [spec_open[member], spec_close[member]]
    plant_info = ui.notice("PlantsInfo", "Plants make their own food. They are grouped by whether they have roots, "
                           "stems and leaves, seeds, and how long they live.", ((0, 110), (900, 90), ui.B, ui.B),
                           size=23, active=False)
    info_btn = Btn("InfoButton", "About plants", ((-440, 30), (220, 64), ui.B, ui.B), size=26)
    calls(info_btn, set_active(plant_info, True))
    info_close = Btn("InfoClose", "OK", ((-12, 0), (90, 50), ui.RIGHT, ui.RIGHT), size=22)
    plant_info["children"].append(info_close)
    calls(info_close, ns.call(infos, "info", "infoActive"))
    plant_restart = Btn("PlantRestart", "Restart", ((-660, 30), (200, 64), ui.B, ui.B), color=ui.RESET_RED, size=26)
    plant_bar["children"] += [plant_restart, info_btn]

    # Each specimen: its tray on the table (its surroundings and name board), its model on a stand,
    # its model's buttons and key panel.
    plant = {member: O(cap + "Views") for member, (cap, _) in SPECIMENS.items()}
    tray_look = {"spirogyra": WATER, "chara": WATER, "marsilea": WATER, "riccia": SOIL, "marchantia": SOIL,
                 "fern": [0.33, 0.26, 0.16, 1]}
    plant_models = {}
    # The spirogyra's cell walls let the spiral chloroplast inside them be seen.
    SPIROGYRA_WALL = [0.7, 0.9, 0.6, 0.4]

    def plant_mesh(member):
        if member == "spirogyra":
            w, bands = S.filament(6, 0.05, 0.012)
            return [(w, SPIROGYRA_WALL), (bands, [0.15, 0.55, 0.15, 1])]
        got = getattr(S, member)()
        got = got if isinstance(got, tuple) else (got,)
        return list(zip(got, [GREEN, DARK_GREEN, [0.5, 0.35, 0.2, 1]]))

    env_objs, env_labels, model_objs, key_panels, model_rows, quits, backs = {}, {}, {}, {}, {}, {}, {}
    # Each model's part labels: (words, where the words stand, the part the line points at), above the table.
    # A long name stands on the left: on the right it ran into the microscope at the table's end.
    plant_parts = {
        "spirogyra": [("Filament of cells", (-0.42, 0.1, -0.05), (-0.3, 0.06, 0)),
                      ("Spiral chloroplast", (-0.3, 0.2, -0.05), (-0.05, 0.06, 0))],
        "chara": [("Whorl of branches", (0.14, 0.5, -0.05), (0.06, 0.42, 0)),
                  ("Main axis", (-0.25, 0.22, -0.05), (0, 0.22, 0))],
        "riccia": [("Forked thallus", (-0.3, 0.2, -0.05), (-0.15, 0.04, 0))],
        "marchantia": [("Umbrella-like stalk", (-0.3, 0.32, -0.05), (-0.07, 0.25, 0.04)),
                       ("Thallus", (0.3, 0.15, -0.05), (0.15, 0.04, 0))],
        "marsilea": [("Four leaflets", (-0.32, 0.45, -0.05), (-0.17, 0.4, 0)),
                     ("Stalk", (-0.3, 0.25, -0.05), (-0.15, 0.2, 0))],
        "fern": [("Frond", (0.36, 0.52, -0.05), (0.3, 0.45, 0)), ("Leaflets", (-0.36, 0.4, -0.05), (-0.25, 0.42, 0))]}
    for member in ("spirogyra", "chara", "riccia", "marchantia", "marsilea", "fern"):
        cap, traits = SPECIMENS[member]
        tray = apparatus.prop(cap + "Tray", "cube", (0, TOP + 0.015, 0.05), (0.7, 0.03, 0.45), [0.82, 0.82, 0.85, 1])
        fill_ = apparatus.prop(cap + "TrayFill", "cube", (0, TOP + 0.032, 0.05), (0.66, 0.006, 0.41), tray_look[member])
        parts = [made("%sInTray%d_%d" % (cap, n, j), mesh, "%s-%d" % (member, j), (x, TOP + 0.035, 0.08), colour,
                      (0, 40 * n, 0))
                 for j, (mesh, colour) in enumerate(plant_mesh(member)) for n, x in enumerate((-0.16, 0.12))]
        # The board stands apart from its tray's group, so the specimen can hide it on its own.
        sign = board(cap + "Board", cap, (0.22, TOP + 0.035, -0.08), active=False)
        facing.append(sign[1])
        env_labels[member] = sign[1]
        env_objs[member] = apparatus.group(cap + "Environment", (0, 0, 0), [tray, fill_] + parts + [sign[0]],
                                           active=False)
        # The chara stands tallest: at the others' size its top stood above the window's edge.
        big = 1.6 if member == "chara" else 2.2
        model_kids = [made("%sModelPart%d" % (cap, j), mesh.moved(scale=(big, big, big)), "%s-big-%d" % (member, j),
                           (0, TOP + 0.03, 0), colour) for j, (mesh, colour) in enumerate(plant_mesh(member))]
        base = apparatus.prop(cap + "ModelBase", "cylinder", (0, TOP + 0.015, 0), (0.7, 0.015, 0.7),
                              [0.95, 0.95, 0.95, 1])
        tags = [pointer("%sLabel%d" % (cap, j), words, (at[0], TOP + at[1], at[2]), (to[0], TOP + to[1], to[2]),
                        at[0] > 0, 0.011) for j, (words, at, to) in enumerate(plant_parts[member])]
        facing += [t["children"][0]["children"][0] for t in tags]
        model_objs[member] = apparatus.group(cap + "Model", (0, 0, 0), [base] + model_kids + tags, active=False)
        plant_models[member] = model_objs[member]
        key = Btn(cap + "Key", "Key characteristics", ((300, 30), (330, 64), ui.B, ui.B), size=26)
        lab_toggle = Btn(cap + "Labels", "Hide Labels", ((0, 30), (220, 64), ui.B, ui.B), size=26)
        labels_row = ui.group(cap + "ModelButtons", [key, lab_toggle], active=False)
        model_rows[member] = labels_row
        quits[member] = Btn(cap + "Quit", "Quit model", ((-230, 30), (200, 64), ui.B, ui.B), size=26, active=False)
        # It names where it leads (the app's Back is the other one); a row up, the bottom row's left is Restart's.
        backs[member] = Btn(cap + "Back", "Back to plant groups", ((-800, 110), (300, 64), ui.B, ui.B), size=26,
                            active=False)
        key_panels[member] = key_panel(cap + "KeyPanel", cap + ": key characteristics", traits, [],
                                       where=((0, -40), (880, 520), ui.C, ui.C))
        plant_bar["children"] += [labels_row, quits[member], backs[member], key_panels[member]]

    # The spirogyra's three models: the filament, a closer look at it, one cell. They are seen from
    # the front view, farther than the filament's own view: each is drawn larger than the one
    # before, so that the closer look and the cell read as closer.
    # The one cell's labels: (words, where the words stand, the part the line points at), above the table.
    SPIROGYRA_CELL_PARTS = [("Cell wall", (0.34, 0.28, -0.05), (0.15, 0.23, -0.03)),
                            ("Spiral chloroplast", (-0.34, 0.28, -0.05), (-0.1, 0.15, -0.066)),
                            ("Nucleus", (0.34, 0.05, -0.05), (0.02, 0.12, -0.025))]
    w2, b2 = S.filament(3, 0.18, 0.045)
    w3, b3 = S.filament(1, 0.42, 0.1)
    syp_models = [model_objs["spirogyra"]]
    for n, (w, b) in enumerate(((w2, b2), (w3, b3)), start=2):
        kids = [apparatus.prop("SpirogyraModel%dBase" % n, "cylinder", (0, TOP + 0.015, 0), (0.7, 0.015, 0.7),
                               [0.95, 0.95, 0.95, 1]),
                made("SpirogyraModel%dCells" % n, w, "spirogyra-cells-%d" % n, (0, TOP + 0.03, 0), SPIROGYRA_WALL),
                made("SpirogyraModel%dBands" % n, b, "spirogyra-bands-%d" % n, (0, TOP + 0.03, 0),
                     [0.15, 0.55, 0.15, 1])]
        if n == 3:
            kids.append(made("SpirogyraNucleus", S.ellipsoid((0.025, 0.025, 0.025), 10), "nucleus",
                             (0, TOP + 0.13, 0), [0.5, 0.35, 0.6, 1]))
            # The one cell's parts, for the labels button it shows with it (which else said "Hide
            # Labels" over a cell with none).
            cell_tags = [pointer("SpirogyraCellLabel%d" % j, words, (at[0], TOP + at[1], at[2]),
                                 (to[0], TOP + to[1], to[2]), at[0] > 0, 0.011)
                         for j, (words, at, to) in enumerate(SPIROGYRA_CELL_PARTS)]
            facing.extend(t["children"][0]["children"][0] for t in cell_tags)
            kids += cell_tags
        syp_models.append(apparatus.group("SpirogyraModel%d" % n, (0, 0, 0), kids, active=False))
    # Model 1 turns into model 2 when clicked: a click box over the filament.
    syp_models[0]["components"].append({"type": "BoxCollider", "center": [0, TOP + 0.06, 0], "size": [0.8, 0.12, 0.2]})
    syp_models[1]["components"].append({"type": "BoxCollider", "center": [0, TOP + 0.06, 0], "size": [0.8, 0.12, 0.2]})
    syp_next = Btn("SpirogyraCloser", "One cell", ((300, 110), (330, 56), ui.B, ui.B), size=24, active=False)
    syp_back2 = Btn("SpirogyraWhole", "Whole filament", ((-300, 110), (330, 56), ui.B, ui.B), size=24, active=False)
    plant_bar["children"] += [syp_next, syp_back2]

    camera_switch = R(cam, NS + "CameraSwitch")
    mouse = R(cam, NS + "MouseMovement")
    component_of = {"spirogyra": "syprogya", "chara": "chara", "riccia": "riccia", "marchantia": "marchantiahara",
                    "marsilea": "marsilea", "fern": "fern"}
    label_field = {"spirogyra": "sypLabel", "chara": "chlabel", "riccia": "riLable", "marchantia": "marLabel",
                   "marsilea": "marLabel", "fern": "fnLable"}
    back_field = {"spirogyra": "backButton", "chara": "bckbuttn", "riccia": "bckBttn", "marchantia": "bckBttn",
                  "marsilea": "bckBttn", "fern": "bckbttn"}
    env_field = {"marsilea": "environmant"}
    show_tabs = {"spirogyra": "activeChildtabManager", "chara": "activeChildTabManager", "riccia": "activeChildManager",
                 "marchantia": "childTabActive", "marsilea": "childTabActive", "fern": "childTabManagerTrue"}
    for member, comp in component_of.items():
        cap = SPECIMENS[member][0]
        holder = plant[member]
        fields = {"active" if member == "spirogyra" else "activate": R(spec_open[member]),
                  "deactive" if member == "spirogyra" else "deactivate": R(spec_close[member]),
                  env_field.get(member, "environment"): R(env_objs[member]),
                  label_field[member]: R(env_labels[member]), back_field[member]: R(backs[member]),
                  "tab": R(plant_groups), "cameraTab": R(right_buttons), "panel": R(key_panels[member]),
                  "labelButton": R(model_rows[member]), "quitButton": R(quits[member]), "infoBtn": R(info_btn),
                  "cameraSwitch": camera_switch, "mouseMovement": mouse}
        if member == "spirogyra":
            fields.update(model1=R(syp_models[0]), model2=R(syp_models[1]), model3=R(syp_models[2]))
        else:
            fields["model"] = R(model_objs[member])
        holder["components"].append(ns.comp(comp, **fields))
        # The component's own True and False open and close the tray, the model's the model (spirogyra's
        # in lower case).
        on, off = ("true", "false") if member == "spirogyra" else ("True", "False")
        cl_env, cl_model = comp + off, "model" + off
        calls(spec_open[member], ns.call(holder, comp, comp + on))
        calls(spec_close[member], ns.call(holder, comp, cl_env))
        # Back goes with the tray it leaves: left on the groups it would be a second, dead Back.
        calls(backs[member], ns.call(holder, comp, cl_env), ns.call(holder, comp, show_tabs[member]),
              set_active(backs[member], False))
        calls(quits[member], ns.call(holder, comp, cl_model))
        if member in ("spirogyra", "chara"):
            # Their model's quit leaves their own back button hidden: the group row, with the specimen's
            # close button, is the way on.
            calls(quits[member], ns.call(holder, comp, show_tabs[member]))
        key, toggle = model_rows[member]["children"]
        calls(key, ns.call(holder, comp, "keyTrue"))
        calls(toggle, call(labels_mgr, "LabelsManager", "OnClick_ToggleShowHideLabels"))
        calls(key_panels[member]["children"][2], ns.call(holder, comp, "keyFalse"))
        calls(plant_restart, ns.call(holder, comp, "restart"))

    # The name boards open the models.
    label_comp = {"spirogyra": "spirogyraLabel", "chara": "charaLabel", "riccia": "riccaLabel",
                  "marchantia": "marchantiaharaLabel", "marsilea": "marsileaLabel", "fern": "fernLabel"}
    for member, comp in label_comp.items():
        ref_field = {"spirogyra": "syprogya", "marchantia": "marchantiahara"}.get(member, member)
        holder_comp = component_of[member]
        fields = {ref_field: R(plant[member], NS + holder_comp)}
        if member == "spirogyra":
            # The board opens the whole filament: the way back it offers is the tray's own, not
            # "Whole filament", which only the closer look and the one cell lead back by.
            fields.update(environment=R(env_objs[member]), bckBtn1=R(backs[member]), bckBtn2=R(backs[member]),
                          bck1=R(backs[member], "Button"), bck2=R(backs[member], "Button"))
        env_labels[member]["components"].append(ns.comp(comp, **fields))
    # Spirogyra: model 1 clicked shows model 2; its buttons switch to one cell and back.
    syp1 = O("SpirogyraModels", [ns.comp("syprogya1", model1=R(syp_models[0]), model2=R(syp_models[1]),
                                         model3=R(syp_models[2]), quitButton=R(quits["spirogyra"]),
                                         backButton=R(syp_back2), labelButton=R(model_rows["spirogyra"]),
                                         cameraSwitch=camera_switch)])
    syp_models[0]["components"].append(ns.comp(
        "modelSwitch", model1=R(syp_models[0]), model2=R(syp_models[1]), labelButton=R(syp_next),
        quitButton=R(quits["spirogyra"]), backbtn=R(syp_back2), label=R(model_rows["spirogyra"]["children"][1], "Button"),
        key=R(model_rows["spirogyra"]["children"][0], "Button"), cameraSwitch=camera_switch))
    calls(syp_next, ns.call(syp1, "syprogya1", "model3true"), set_active(syp_models[2], True),
          set_active(syp_next, False))
    calls(syp_back2, ns.call(syp1, "syprogya1", "model2false"), set_active(syp_back2, False),
          set_active(syp_models[2], False))
    calls(quits["spirogyra"], set_active(syp_models[1], False), set_active(syp_models[2], False),
          set_active(syp_next, False), set_active(syp_back2, False))
    # The tray's Back, which its models offer too, takes them and their buttons with it: the groups
    # came back under the one cell, its labels and its buttons.
    calls(backs["spirogyra"], *[set_active(o, False) for o in syp_models + [
        model_rows["spirogyra"], quits["spirogyra"], syp_next, syp_back2]])

    # The life spans: their titles over the lab, their key panels.
    span_titles = {"perennial": ["Mango tree", "Banyan tree"], "biennial": ["Radish"],
                   "annual": ["Sunflower", "Marigold"]}
    for member in ("perennial", "biennial", "annual"):
        cap, traits = SPECIMENS[member]
        group_title = ui.notice(cap + "Title", cap + " plants", ((0, -20), (620, 60), ui.T, ui.T), size=32,
                                color=DARK_GREEN, ink=ui.WHITE, active=False)
        names = [ui.notice("%sPlant%d" % (cap, i), n, ((-150 + 300 * i, -100), (280, 56), ui.T, ui.T), size=26,
                           active=False) for i, n in enumerate(span_titles[member])]
        key = Btn(cap + "KeyButton", "Key characteristics", ((300, 30), (330, 64), ui.B, ui.B), size=26, active=False)
        back_ = Btn(cap + "SpanBack", "Back to plant groups", ((-170, 30), (300, 64), ui.B, ui.B), size=26,
                    active=False)
        card = key_panel(cap + "KeyPanel", cap + " plants: key characteristics", traits, [],
                         where=((0, -40), (880, 440), ui.C, ui.C))
        plant_bar["children"] += [group_title, key, back_, card] + names
        comp = member
        title_field = {"annual": "annualTitle"}.get(member, "title")
        plant_names = {"perennial": ("mangoTitle", "banyanTitle"), "biennial": ("radishTitle",),
                       "annual": ("sunfTitle", "marigTitle")}[member]
        fields = {"activate": R(spec_open[member]), "deactivate": R(spec_close[member]), "tab": R(plant_groups),
                  "panel": R(card), "infoBtn": R(info_btn), title_field: R(group_title),
                  ("cameraTab" if member == "biennial" else "cameraTag"): R(right_buttons),
                  ({"annual": "bckbutton"}.get(member, "bckButton")): R(back_),
                  ({"annual": "keyButton"}.get(member, "keybutton")): R(key)}
        fields.update({f: R(n) for f, n in zip(plant_names, names)})
        holder = plant[member]
        holder["components"].append(ns.comp(comp, **fields))
        opens = (("annualTure", "annualFalse", "keyActive", "keyDeactivate") if member == "annual" else
                 (member + "True", member + "False", "keyTrue", "keyFalse"))
        first = [ns.call(holder, comp, "awake")] if member == "biennial" else []
        calls(spec_open[member], ns.call(holder, comp, opens[0]), set_active(key, True), set_active(back_, True))
        calls(spec_close[member], ns.call(holder, comp, opens[1]), set_active(key, False), set_active(back_, False))
        shows = {"annual": "childrenTabActive"}.get(member, "childrenTabTrue")
        calls(back_, ns.call(holder, comp, opens[1]), ns.call(holder, comp, shows), set_active(key, False),
              set_active(back_, False))
        calls(key, ns.call(holder, comp, opens[2]))
        calls(card["children"][2], ns.call(holder, comp, opens[3]))
        calls(plant_restart, ns.call(holder, comp, "restart"), set_active(key, False), set_active(back_, False))
        if first:
            calls(plants_btn, *first)

    # Restart leaves no model's buttons behind, and the groups showing.
    calls(plant_restart, *[set_active(o, False) for o in list(quits.values()) + list(backs.values()) +
                           list(model_rows.values()) + [syp_next, syp_back2]], set_active(plant_groups, True))

    # The group guidance texts and the info panel.
    guides["components"].append(ns.comp("guidanceText", ThaGuidanceText=R(guide_texts["Thallophyta"]),
                                        bryGuidanceText=R(guide_texts["Bryophyta"]),
                                        petrGuidanceText=R(guide_texts["Pteridophyta"]),
                                        gymGuidanceText=R(guide_texts["Gymnosperms"])))
    for gname, method in (("Thallophyta", "ThatextTrue"), ("Bryophyta", "brytextTrue"),
                          ("Pteridophyta", "petrTextTrue"), ("Gymnosperms", "gymnoTextTrue")):
        calls(group_btns[gname], ns.call(guides, "guidanceText", method))
    infos["components"].append(ns.comp("info", thyin=R(plant_info)))
    for member in spec_open:
        calls(spec_open[member], ns.call(guides, "guidanceText", "textFalse"))

    # The tab controllers: the kingdoms, the phyla and the plant groups.
    ctl = lambda b, kids, close: b["components"].append(ns.comp(  # noqa: E731
        "SubChildTabController", childButtons=[R(k, "Button") for k in kids],
        TabsToClose=[R(c, NS + "SubChildTabController") for c in close]))
    ctl(plants_btn, list(group_btns.values()), [animals_btn] + list(group_btns.values()))
    ctl(animals_btn, phylum_buttons, [plants_btn] + list(group_btns.values()))
    # The open kingdom's tab wears the tab bars' open look (yellow, dark words), as the labs' section bars do.
    for b in (plants_btn, animals_btn):
        b["components"][-1].update(openColor=list(OPEN_TAB), openTextColor=list(ui.INK))
    for gname, (_, _, _, members) in zip(group_btns, GROUPS):
        ctl(group_btns[gname], [spec_open[m] for m in members], [group_btns[o] for o in group_btns if o != gname])
    for comp in ("Porifera", "Coelenterata", "Platyhelminthes"):
        b = phylum_buttons[[p[0] for p in PHYLA].index(comp)]
        ctl(b, specimen_btns[comp], [])
    ctl(phylum_buttons[-1], [class_btns[n] for n in VERTEBRATE_ROW_ORDER], [])
    animal_groups["components"].append(ns.comp("ChildScript", childButtons=[R(b, "Button") for b in phylum_buttons]))
    plant_groups["components"].append(ns.comp("ChildScript", childButtons=[R(b, "Button") for b in group_btns.values()]))
    calls(plants_btn, set_active(plant_bar, True), set_active(animal_bar, False), set_active(plant_groups, True),
          set_active(animal_groups, False))
    calls(animals_btn, set_active(animal_bar, True), set_active(plant_bar, False), set_active(plant_groups, False),
          set_active(animal_groups, True), ns.call(guides, "guidanceText", "textFalse"))

    # Each subtopic's buttons: the gymnosperms' specimens, or a phylum's.
    for type_, (t, sub_kind) in enumerate(SUBTOPICS.items()):
        buttons = [spec_open[m] for m in GROUPS[3][3]] if t == "Gymnosperms" else specimen_btns[t]
        sub[t]["components"] += [
            ns.comp(sub_kind, subTopics=[{"subtopicAssociateButton": R(b, "Button")} for b in buttons]),
            ns.comp(t + "Manager", chapterSubtopic=R(sub[t], NS + sub_kind), topicType=type_)]
    topics["components"].append(ns.comp("PlantTopicsManager",
                                        allTopics=[R(sub[t], NS + t + "Manager") for t in SUBTOPICS]))

    # The cards of the tours are written by tours.py, which wires the two tour scripts.
    import tours
    screen_kids = [kingdoms, animal_groups, plant_groups, right_buttons, titles, animal_bar, plant_bar] + \
        list(guide_texts.values()) + [plant_info] + list(panels.values()) + list(class_panels.values()) + \
        [backdrop] + list(characteristics_cards.values()) + list(class_cards.values())
    context = dict(ns=ns, NS=NS, cam=cam, plants_btn=plants_btn, animals_btn=animals_btn,
                   phylum_buttons=phylum_buttons, phylum_objs=phylum_objs, specimen_btns=specimen_btns,
                   class_btns=class_btns, vertebrate_order=VERTEBRATE_ROW_ORDER, exits=exits,
                   back_btn=back_btn, reset_btn=reset_btn, exit_btn=exit_btn, key_btn=key_btn, labels_btn=labels_btn,
                   labels_logo=labels_logo, right_buttons=right_buttons, zoom=zoom, zoom_in=zoom_in, zoom_out=zoom_out,
                   animal_groups=animal_groups, habitat=habitat, group_btns=group_btns, spec_open=spec_open,
                   spec_close=spec_close, plant=plant, model_rows=model_rows, quits=quits, backs=backs,
                   plant_restart=plant_restart, env_labels=env_labels, syp_models=syp_models,
                   syp_back2=syp_back2, view_buttons=view_buttons, component_of=component_of,
                   label_comp=label_comp, plant_bar=plant_bar, plant_groups=plant_groups, show_tabs=show_tabs,
                   managers=managers, animal_bar=animal_bar)
    tour_screen = tours.build(context)
    screen = ui.canvas("Canvas", screen_kids + tour_screen)
    ui.legible_tints(screen)

    facing_comp = ns.comp("LabelsLookAtCamera", target=R(cam, "Transform"), allLbls=[R(o, "Transform") for o in facing])
    scene = {"objects": [O("EventManager", [{"type": "EventManager"}]), cam, views.sun(), target, lab,
                         O("Animals", [facing_comp], [o for o in phylum_objs.values()] + [vert, exits, back, keys,
                                                                                             resets, restart]),
                         O("AnimalWorld", [], list(stages.values()) + list(habitat.values())),
                         O("Plants", [], list(plant.values()) + [syp1, guides, infos]),
                         O("PlantWorld", [], list(env_objs.values()) + [s for s in env_labels.values()] +
                           list(model_objs.values()) + syp_models[1:]),
                         topics, labels_mgr, managers, screen] + list(poses.values()) + [screens.event_system()]}
    write_json(out_path(__file__, "Diversity.json"), scene)


if __name__ == "__main__":
    main()
