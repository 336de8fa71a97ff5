"""The tissue explorers (`kit/tissue`): the pieces a tissue screen is drawn with (a sheet of cells in a
shape, a long cell, a reading card, a clickable label card with its pointer line, a clickable part of
a group's mesh, a potted plant whose roots stand in water), and the explorer's screen controls in the
shape `kit::TissueExplorer` reads (caption, parent and child buttons, back, cross, reset, labels).
Sizes are metres in the space of the screen's root."""
import math

from . import apparatus, geometry, labels, ui
from . import meshes as M
from .core import O, R

INK = [0.05, 0.06, 0.1, 1]
CARD = [0.97, 0.97, 0.93, 1]
WALL = [0.35, 0.55, 0.2, 1]           # a cell's wall, seen edge on
NUCLEUS = [0.42, 0.18, 0.5, 1]
MERISTEM = [0.72, 0.88, 0.55, 1]      # the small, packed, dividing cells
POINTER = [0.15, 0.15, 0.2, 1]


def _cell(name, pos, size, color, nucleus, round_cell=False, seed=1):
    """One cell: a rounded box (or a soft round body) of `size` in `color`, and its nucleus, if any,
    on its face toward the student. Gives its objects."""
    x, y, z = pos
    if round_cell:
        r = min(size[0], size[1]) / 2
        mesh = M.cell(r, squash=size[1] / size[0], bumps=0.05, seed=seed % 5)
        body = apparatus.prop(name, M.asset(mesh, "cell"), pos, (1, 1, size[2] / (2 * r)), color)
    else:
        body = apparatus.block(name, pos, size, color, bevel=min(size) * 0.25)
    out = [body]
    if nucleus:
        n = min(size[0], size[1]) * 0.38
        out.append(apparatus.prop(name + "Nucleus", "sphere", (x, y, z - size[2] / 2), (n, n, n * 0.6), nucleus))
    return out


def cells(name, pos, grid, size, color, nucleus=NUCLEUS, gap=0.004, keep=None, round_cells=False, depth=None,
          corners=None):
    """A sheet of cells facing the student: `grid` (columns, rows) of cells `size` (width, height)
    apart by `gap`, centred on `pos`, those where `keep(column, row)` holds (all by default); with
    `corners` (a colour), the walls thickened where the cells' corners meet."""
    cols, rows = grid
    w, h = size
    d = depth or min(w, h)
    kids = []
    for r in range(rows):
        for c in range(cols):
            if keep and not keep(c, r):
                continue
            x = (c - (cols - 1) / 2) * (w + gap)
            y = (r - (rows - 1) / 2) * (h + gap)
            kids += _cell("%sCell%d_%d" % (name, c, r), (x, y, 0), (w, h, d), color, nucleus, round_cells,
                          seed=c * 7 + r)
    if corners:
        blob = min(w, h) * 0.28
        for r in range(rows + 1):
            for c in range(cols + 1):
                x = (c - cols / 2) * (w + gap)
                y = (r - rows / 2) * (h + gap)
                kids.append(apparatus.prop("%sCorner%d_%d" % (name, c, r), "sphere", (x, y, -d / 2),
                                           (blob, blob, d * 0.6), corners))
    return apparatus.group(name, pos, kids)


def long_cell(name, a, b, radius, color, rings=0, ring_color=None, plates=0, plate_color=None):
    """A long cell or vessel from `a` to `b` (a xylem vessel with its rings of thickening, a sieve tube
    with its sieve plates across it)."""
    kids = [apparatus.rod(name + "Wall", a, b, radius, color)]
    for kind, count, c in (("Ring", rings, ring_color), ("Plate", plates, plate_color)):
        for i in range(count):
            t = (i + 1) / (count + 1)
            p = tuple(a[k] + (b[k] - a[k]) * t for k in range(3))
            grow = 1.12 if kind == "Ring" else 1.02
            h = 0.004 if kind == "Ring" else 0.003
            kids.append(apparatus.prop("%s%s%d" % (name, kind, i), "cylinder", p,
                                       (2 * radius * grow, h, 2 * radius * grow), c or color))
    return apparatus.group(name, (0, 0, 0), kids)


def card(name, title, said, pos, width=1.3, height=0.9, size=0.011, title_size=0.016):
    """A reading card standing beside a screen's model: a white board with the title and the words,
    each line at most about 34 letters wide (the caller breaks the lines)."""
    board = apparatus.block(name + "Board", (0, 0, 0.01), (width, height, 0.02), CARD, bevel=0.01)
    top = height / 2 - 0.08
    title_text = labels.text3d(name + "Title", title, (-width / 2 + 0.06, top, -0.005), title_size, INK, font=50,
                               anchor="UpperLeft")
    words = labels.text3d(name + "Words", said, (-width / 2 + 0.06, top - 0.13, -0.005), size, INK, font=50,
                          anchor="UpperLeft", lineSpacing=1.1)
    return apparatus.group(name, pos, [board, title_text, words])


def _board(o, pos, scale, color):
    mesh = geometry.rounded_box(scale, min(scale) * 0.3, steps=3)
    return apparatus.look(o, M.asset(mesh.in_frame((0, 0, 0), scale), "block", "cube"), pos, scale, color)


def tag(ns, kind, name, words, at, spot, screen=None, caption=None, size=0.012, color=CARD, right=True):
    """A clickable label of a plant model (`kind`: the module's LabelButtonScript): a card with its
    words at `at` (the card's near end) and a pointer line from it to `spot` on the model, under a
    framework `Label` the labels button shows and hides (child 0 holds the card and the line). A
    press on the card opens `screen` with `caption` (the words by default). Gives (label, card)."""
    width = len(words) * size * 3.1 + 0.05
    height = size * 6.2
    x = width / 2 if right else -width / 2
    click = O(name + "Card", [{"type": ns + kind, "screenToShow": R(screen) if screen else None,
                               "objectName": caption or words}, {"type": "BoxCollider"}])
    _board(click, (x, 0, 0), (width, height, 0.02), color)
    text = labels.text3d(name + "Words", words, (x, 0, -0.015), size, INK, font=50)
    tip = tuple(spot[i] - at[i] for i in range(3))
    line = apparatus.rod(name + "Line", (0, 0, 0), tip, 0.004, POINTER)
    dot = apparatus.prop(name + "Dot", "sphere", tip, (0.018, 0.018, 0.018), POINTER)
    target = O(name + "Spot", pos=spot)
    shown = O(name + "Shown", [], [click, text, line, dot])
    label = O(name, [{"type": "Label", "labelText": words, "target": R(target), "lookTowardsCamera": False}],
              [shown], pos=at)
    return label, click, target


def part(ns, kind, name, pos, scale, color, screen, parent, caption, kids=()):
    """A clickable part of a group screen's mesh (`kind`: the module's P_ScreenScript): a slab drawn
    by its own mesh with its collider, holding the cells drawn on it (`kids`); a press opens
    `screen` in place of `parent`."""
    o = O(name, [{"type": ns + kind, "screenToShow": R(screen), "parent": R(parent), "objectName": caption},
                 {"type": "BoxCollider"}])
    _board(o, pos, scale, color)
    for k in kids:
        o["children"].append(k)
    return o


def potted_plant(name, pos, height=1.0, leaf=(0.28, 0.55, 0.18, 1), jar=True, active=True):
    """A young plant standing in a glass jar of water, its roots seen through the glass: the jar on the
    stand's top at `pos`, the stem rising to its bud `height` up with pairs of leaves at its nodes.
    Gives (plant, points): the points of the shoot tip, a node, the stem's side and the root tip."""
    stem = [0.35, 0.5, 0.25, 1]
    jar_h, jar_r = 0.24, 0.1
    base = 0.22
    kids = []
    if jar:
        kids.append(apparatus.beaker(name + "Jar", (0, 0, 0), height=jar_h, radius=jar_r, liquid=0.75))
    # The roots: a tap root with its branches in the water, ending in the root tip.
    tip = (0.0, 0.03, 0)
    kids.append(apparatus.tube(name + "TapRoot", [(0, base, 0), (0.01, 0.14, 0), (-0.005, 0.07, 0), tip], 0.008,
                               [0.9, 0.85, 0.7, 1]))
    for i, (dx, dy) in enumerate(((-0.06, 0.12), (0.06, 0.1), (-0.05, 0.06), (0.055, 0.05))):
        kids.append(apparatus.tube("%sRoot%d" % (name, i), [(0, base - 0.02 - i * 0.035, 0), (dx * 0.6, dy + 0.02, 0),
                                                             (dx, dy - 0.02, 0.01)], 0.004, [0.9, 0.85, 0.7, 1],
                                   thin=True))
    top = base + height * 0.78
    kids.append(apparatus.rod(name + "Stem", (0, base - 0.04, 0), (0, top, 0), 0.014, stem))
    bud = (0, top + 0.03, 0)
    kids.append(apparatus.prop(name + "Bud", "sphere", bud, (0.04, 0.06, 0.04), [0.45, 0.7, 0.3, 1]))
    nodes = [base + height * f for f in (0.3, 0.52, 0.7)]
    for i, y in enumerate(nodes):
        for side in (-1, 1):
            turn = 90 - side * 35 if i % 2 == 0 else 90 - side * 35
            # A leaf's blade faces the student, lifted from its node.
            kids.append(apparatus.prop("%sLeaf%d%s" % (name, i, "L" if side < 0 else "R"), "sphere",
                                       (side * 0.1, y + 0.03, 0 if i % 2 == 0 else 0.02),
                                       (0.19 - i * 0.025, 0.075 - i * 0.008, 0.012), leaf, (0, 0, side * 20)))
        kids.append(apparatus.prop("%sNode%d" % (name, i), "sphere", (0, y, 0), (0.034, 0.03, 0.034), stem))
    points = {"tip": bud, "node": (0.0, nodes[1], 0), "side": (0.012, base + height * 0.18, 0), "root": tip}
    return apparatus.group(name, pos, kids, active=active), points


def controls(ns, script):
    """The explorer's screen controls, placed against 1920 x 1080: the caption (hidden), the parent
    button with its two child buttons (hidden), back, reset and the labels toggle at the bottom left
    and the cross at the top right (all hidden until a branch opens). Gives the
    controls by name."""
    kind = ns + script
    caption = ui.notice("NameLabel", "", ((0, -24), (760, 72), ui.T, ui.T), size=38, color=ui.NAVY, ink=ui.WHITE,
                        active=False, text_name="NameLabelText")
    parent = ui.button_at("PlantTissuesButton", "Plant Tissues", ((0, 220), (420, 84), ui.B, ui.B), size=34)
    first = ui.button_at("MeristematicTissues", "Meristematic Tissues", ((-230, 0), (420, 72), ui.C, ui.C), size=28)
    second = ui.button_at("PermanentTissues", "Permanent Tissues", ((230, 0), (420, 72), ui.C, ui.C), size=28)
    children = ui.group("ChildButtons", [first, second], ((0, 100), (900, 80), ui.B, ui.B), active=False)
    back = ui.button_at("BackButton", "Return", ((24, 40), (180, 60), ui.BL, ui.BL), size=28, active=False)
    reset = ui.button_at("ResetButton", "Reset", ((224, 40), (180, 60), ui.BL, ui.BL), color=ui.RESET_RED, size=28,
                         active=False)
    toggle = ui.button_at("LabelsButton", "Hide Labels", ((424, 40), (240, 60), ui.BL, ui.BL), size=28, active=False)
    # Where the view buttons stand on the main screen: the cross shows only on a close view.
    cross = ui.button_at("CrossButton", "X", ((-24, -164), (84, 84), ui.TR, ui.TR), color=ui.RESET_RED, size=40,
                         active=False)
    return {"caption": caption, "parent": parent, "first": first, "second": second, "children": children,
            "back": back, "reset": reset, "toggle": toggle, "cross": cross, "kind": kind}


def ring(n, radius, start=0.0):
    """`n` points round a circle of `radius` in the screen's plane."""
    return [(radius * math.cos(start + 2 * math.pi * i / n), radius * math.sin(start + 2 * math.pi * i / n))
            for i in range(n)]
