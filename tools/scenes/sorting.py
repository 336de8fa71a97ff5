"""The colour-sorting games of the plant chapter (the kit's `SortingGame`: a lab's RootsGM, PartsLeafsGM,
PuzzleGM), laid out against 1920 x 1080 below a lab's tab bar: the colour type buttons down the left
with Submit and Reset under them and the verdict panel below, the plant pictures (each on its card,
the object that takes the colour tag, with its name under it), and for the two-type games a row per
type into which each plant's result (its name) moves when it is coloured.

`two_types` and `habits` give (the screen, the game's component); the lab puts the component on an
object of its own and binds nothing more: every control of the screen calls the game.
"""
import os
import sys

from . import ui, write_bytes
from .core import O, R, asset_names, bind, call, set_active

# Black on the game's grey (a picked type, an unusable Submit) still reads at 5:1.
INK = [0, 0, 0, 1]
GREEN_PANEL = [0.86, 0.96, 0.86, 1]
RED_PANEL = [1, 0.9, 0.88, 1]
# Behind a game's screen, so that a lab's bench does not show through it.
BACKDROP = [0.9, 0.94, 0.98, 1]
PICTURES = "textures/Plants/"


def _rgba(c):
    return list(c) + [1] * (4 - len(c))


def tabs(rows):
    """The tab bar the games lie under: a navy tab a row of (name, caption), right of the app's Back."""
    return [ui.button_at(name, caption, ((320 + i * 300, -20), (280, 60), ui.TL, ui.TL), color=ui.NAVY, size=26)
            for i, (name, caption) in enumerate(rows)]


def type_button(name, caption, colour, where, size=26):
    """A type button: white (the game greys the one picked), a swatch of its colour at its left and
    its name beside it."""
    swatch = ui.at(O(name + "Swatch", [{"type": "Image", "color": _rgba(colour), "raycastTarget": False}], ui=True),
                   (10, 0), (52, 52), ui.L)
    words = ui.rect(ui.text(name + "Text", caption, size=size, color=INK, align="MiddleLeft"), (36, 0), (-92, 0), (0, 0), ui.C,
                    (1, 1))
    b = O(name, [{"type": "Image", "color": list(ui.WHITE)}, {"type": "Button"}], [words, swatch], ui=True)
    return ui.rect(b, *where)


def picture(plant, asset, caption, where, side, size=26):
    """A plant's card (the object whose tag the game sets): its picture, a button the student taps, and
    its name under it."""
    pic = ui.at(O(plant + "Img", [{"type": "Image", "sprite": {"asset": PICTURES + asset}, "color": list(ui.WHITE)},
                                  {"type": "Button"}], ui=True), (0, 0), (side, side), ui.T)
    name = ui.at(ui.text(plant + "Name", caption, size=size), (0, -(side + 4)), (side + 40, 40), ui.T)
    card = O(plant + "Object", [], [pic, name], ui=True)
    return ui.rect(card, *where), pic


def verdicts(prefix, where, right, wrong, has_next):
    """The Correct and Wrong panels, each with its words and (where the game has it) its Next."""
    panels = []
    for kind, said, colour in (("Correct", right, GREEN_PANEL), ("Wrong", wrong, RED_PANEL)):
        words = ui.text_at(prefix + kind + "Text", said, ((0, -14), (-30, 150), ui.T, ui.T, (1, 1)), size=24)
        words["rect"]["anchorMin"] = [0, 1]
        kids = [words]
        if has_next:
            kids.append(ui.button_at(prefix + kind + "Next", "Next", ((0, 16), (180, 56), ui.B, ui.B), size=26))
        panels.append(ui.panel(prefix + kind, kids, colour, active=False, where=where))
    return panels


def _column(prefix, types, top, width=300, height=76):
    """The type buttons down the left, then Submit and Reset; gives (buttons, submit, reset, next y)."""
    buttons = []
    y = top
    for name, caption, colour in types:
        buttons.append(type_button(name, caption, colour, ((40, -y), (width, height), ui.TL, ui.TL)))
        y += height + 12
    y += 10
    submit = ui.button_at(prefix + "Submit", "Submit", ((40, -y), (width, 64), ui.TL, ui.TL), size=28)
    y += 76
    reset = ui.button_at(prefix + "Reset", "Reset", ((40, -y), (width, 64), ui.TL, ui.TL), color=ui.RESET_RED,
                         size=28)
    return buttons, submit, reset, y + 84


def _wire(game, ns_cls, buttons, selects, pics, taps, submit, reset, panels, has_next):
    for b, m in zip(buttons, selects):
        bind(b, call(game, ns_cls, m))
    for p, m in zip(pics, taps):
        bind(p, call(game, ns_cls, m))
    bind(submit, call(game, ns_cls, "Answer"))
    # Reset starts the game again and puts the verdict away with it.
    bind(reset, call(game, ns_cls, "ResetGame"), *[set_active(p, False) for p in panels])
    if has_next:
        for p in panels:
            bind(p["children"][1], call(game, ns_cls, "Next_Function"))


def two_types(name, game, ns_cls, heading, types, plants, note, has_next=True, side=300):
    """A game of two colour types. `types`: two (button name, caption, colour, group name, group
    heading), pink first; `plants`: (name, picture asset, caption) in slot order; `note`: what tells
    the two types apart, under the result rows. The Submit object shows once every plant is counted."""
    prefix = name
    buttons, submit, reset, y = _column(prefix, [(t[0], t[1], t[2]) for t in types], 180)
    submit["active"] = False
    n = len(plants)
    cell = 1500 // n
    pics, cards = [], []
    for k, (plant, asset, caption) in enumerate(plants):
        card, pic = picture(plant, asset, caption, ((380 + k * cell + (cell - side) // 2, -180), (side, side + 50),
                                                    ui.TL, ui.TL), side)
        cards.append(card)
        pics.append(pic)
    rows_top = 180 + side + 80
    rows, groups = [], []
    for i, (_b, _c, colour, group, group_heading) in enumerate(types):
        holder = ui.rect(O(group, [{"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": "MiddleLeft"}],
                           ui=True), (330, 0), (-340, 0), (0, 0), ui.C, (1, 1))
        holder["rect"]["pivot"] = [0, 0.5]
        holder["rect"]["anchoredPosition"] = [330, 0]
        label = ui.text_at(group + "Heading", group_heading, ((20, 0), (300, 60), ui.L, ui.L), size=26,
                           align="MiddleLeft")
        row = ui.panel(group + "Row", [label, holder], [c * 0.35 + 0.65 for c in _rgba(colour)[:3]] + [1],
                       where=((380, -(rows_top + i * 96)), (1500, 84), ui.TL, ui.TL))
        rows.append(row)
        groups.append(holder)
    # Each plant's result waits, unseen, until the game moves it into the row of its colour.
    results = [ui.notice(plant + "Results", caption, ((0, 0), (220, 56), ui.L, ui.L), inset=(10, 4), size=24,
                         color=ui.WHITE) for plant, _a, caption in plants]
    parked = O(prefix + "Unsorted", [], results, active=False, ui=True)
    note_text = ui.text_at(prefix + "Note", note, ((380, -(rows_top + 2 * 96 + 10)), (1500, 90), ui.TL, ui.TL),
                           size=26)
    panels = verdicts(prefix, ((40, -y), (300, 260), ui.TL, ui.TL),
                      "Correct! Every plant has the colour of its kind.",
                      "Not quite: some plants have the wrong colour." +
                      (" Press Next to see which." if has_next else " Change them and submit again."), has_next)
    head = ui.text_at(prefix + "Heading", heading, ((380, -100), (1500, 60), ui.TL, ui.TL), size=30)
    screen = ui.paint(ui.group(name, [head] + buttons + cards + rows + [note_text, submit, reset] + panels + [parked]),
                      BACKDROP)
    comp = {"type": ns_cls,
            "Submit": R(submit), "Correct": R(panels[0]), "Wrong": R(panels[1])}
    for (bname, *_rest), b, g in zip(types, buttons, groups):
        comp[bname] = R(b, "Image")
        comp[_rest[2]] = R(g)
    for (plant, _a, _c), pic, card, res in zip(plants, pics, cards, results):
        comp[plant + "Img"] = R(pic, "Image")
        comp[plant + "Object"] = R(card)
        comp[plant + "Results"] = R(res)
    _wire(game, ns_cls, buttons, ["Pink", "Yellow"], pics, [p[0] for p in plants], submit, reset, panels, has_next)
    return screen, comp


def habits(name, game, ns_cls, heading, types, pictures, order, side=176):
    """The plant-habit puzzle: `types` five (button name, caption, colour, select operation);
    `pictures` fifteen (slot name, picture asset, caption) in slot order, laid out in `order` (slot
    numbers, five to a row) so that no row or column gives the answer away. Submit is a button the
    game greys until the first tap."""
    prefix = name
    buttons, submit, reset, y = _column(prefix, [(t[0], t[1], t[2]) for t in types], 150, height=64)
    cells = {}
    pics = {}
    for place, slot in enumerate(order):
        row, col = divmod(place, 5)
        slot_name, asset, caption = pictures[slot]
        card, pic = picture(slot_name, asset, caption, ((420 + col * 296, -(150 + row * 272)), (side, side + 50),
                                                        ui.TL, ui.TL), side, size=24)
        cells[slot] = card
        pics[slot] = pic
    panels = verdicts(prefix, ((40, -y), (300, 1080 - y - 30), ui.TL, ui.TL),
                      "Correct! Every plant has the colour of its habit.",
                      "Not quite: some plants have the wrong colour. Press Next to see which.", True)
    head = ui.text_at(prefix + "Heading", heading, ((400, -96), (1480, 50), ui.TL, ui.TL), size=28)
    screen = ui.paint(ui.group(name, [head] + buttons + [cells[k] for k in sorted(cells)] + [submit, reset] + panels),
                      BACKDROP)
    # The game whitens and greys this Submit's picture itself: a white button with black words.
    submit["components"][0]["color"] = list(ui.WHITE)
    submit["children"][0]["components"][0]["color"] = list(INK)
    comp = {"type": ns_cls, "Submit": R(submit, "Image"), "Submitbtn": R(submit, "Button"),
            "Correct": R(panels[0]), "Wrong": R(panels[1])}
    for (bname, *_rest), b in zip(types, buttons):
        comp[bname] = R(b, "Image")
    for slot, (slot_name, _a, _c) in enumerate(pictures):
        comp[slot_name + "Img"] = R(pics[slot], "Image")
    _wire(game, ns_cls, buttons, [t[3] for t in types], [pics[k] for k in range(len(pictures))],
          [p[0] for p in pictures], submit, reset, panels, True)
    return screen, comp


# The games' content, which the plants lab and the classification games share: the types (pink
# first) and the plants in the kit's slot order.
PINK = (1, 0.240566, 0.5975661)
YELLOW = (0.8, 0.6, 0.3)
ROOT_TYPES = [("Fibrous", "Fibrous root", PINK, "Fibrous_Parent", "Fibrous roots"),
              ("Tap", "Tap root", YELLOW, "Tap_Parent", "Tap roots")]
ROOT_PLANTS = [("Mango", "MangoRoots.png", "Mango"), ("Grass", "GrassRoots.png", "Grass"),
               ("Coconut", "CoconutRoots.png", "Coconut"), ("Hibiscus", "HibiscusRoots.png", "Hibiscus")]
ROOT_HEADING = "Pick a kind of root, then tap each plant that has it."
ROOT_NOTE = ("A tap root is one main root growing down, with thin side roots. Fibrous roots are many thin "
             "roots of about the same size, growing from the foot of the stem.")
VENATION_TYPES = [("Reticulate", "Reticulate", PINK, "Reticulate_Parent", "Reticulate"),
                  ("Parallel", "Parallel", YELLOW, "Parallel_Parent", "Parallel")]
VENATION_PLANTS = [("Banana", "BananaLeaf.png", "Banana"), ("Mango", "MangoLeaf.png", "Mango"),
                   ("Jackfruit", "JackfruitLeaf.png", "Jackfruit"), ("Grass", "GrassLeaf.png", "Grass"),
                   ("Coconut", "CoconutLeaf.png", "Coconut"), ("Hibiscus", "HibiscusLeaf.png", "Hibiscus")]
VENATION_HEADING = "Pick a kind of venation, then tap each leaf that has it."
VENATION_NOTE = ("Reticulate venation: the veins branch from the midrib into a net. Parallel venation: the "
                 "veins run side by side without joining into a net.")
HABIT_TYPES = [("Pink_button", "Herb", PINK, "Pink"), ("YellowButton", "Shrub", YELLOW, "Yellow"),
               ("OrangeButton", "Creeper", (1, 0.6429817, 0.2), "Orange"),
               ("BlueButton", "Climber", (0.2, 0.2, 1), "Blue"), ("GreenButton", "Tree", (0.2, 1, 0.2), "Green")]
HABIT_PICTURES = [("Herb1", "TomatoHerb.png", "Tomato"), ("Herb2", "MintHerb.png", "Mint"),
                  ("Herb3", "WheatHerb.png", "Wheat"),
                  ("Shrub1", "RoseShrub.png", "Rose"), ("Shrub2", "LemonShrub.png", "Lemon"),
                  ("Shrub3", "HibiscusShrub.png", "Hibiscus"),
                  ("Tree1", "MangoTree.png", "Mango"), ("Tree2", "NeemTree.png", "Neem"),
                  ("Tree3", "CoconutTree.png", "Coconut"),
                  ("Creeper1", "PumpkinCreeper.png", "Pumpkin"), ("Creeper2", "WatermelonCreeper.png", "Watermelon"),
                  ("Creeper3", "SweetPotatoCreeper.png", "Sweet potato"),
                  ("Climbers1", "MoneyPlantClimber.png", "Money plant"), ("Climbers2", "GrapevineClimber.png", "Grapevine"),
                  ("Climbers3", "PeaClimber.png", "Pea")]
# Where each slot sits, five to a row: no row or column holds one habit.
HABIT_ORDER = [0, 6, 9, 3, 12, 13, 1, 7, 10, 4, 5, 14, 2, 11, 8]
HABIT_HEADING = "Pick a habit, then tap each plant that grows that way."


def pictures_beside(scene_path, data):
    """Draws the plant pictures the scene names (tools/make-bundles/plant_pictures.py) beside the
    written scene, where the bundle takes a lab's own pictures from. A picture already there and newer
    than the drawings is kept: drawing all of them takes half a minute."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "make-bundles"))
    import plant_pictures
    drawn_at = os.path.getmtime(plant_pictures.__file__)
    folder = os.path.dirname(os.path.abspath(scene_path))
    for a in asset_names(data):
        name = a[len(PICTURES):] if a.startswith(PICTURES) else None
        if name not in plant_pictures.NAMED:
            continue
        path = os.path.join(folder, *a.split("/"))
        if os.path.exists(path) and os.path.getmtime(path) >= drawn_at:
            continue
        write_bytes(path, plant_pictures.NAMED[name]())
