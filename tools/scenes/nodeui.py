"""Screen pieces as nodes of the scene builder (`builder.Scene`), for a lab whose screens are trees of
nodes: `canvas`, `screen_panel` (the light panel under a group of controls), `labelled` texts, `note`
(a panel of words that opens over the screen), `slider_with_track`, `tour_card`; the boxes a layout
table places them in (`tour_cards`, `line_of`); a graph's texts placed from its lower left corner
(`corner`, `graph_text`), and whole graphs: a line graph on its panel (`graph_panel`) and one with
its axes' numbered labels (`counted_graph`); a factor panel's buttons with their notes
(`factor_notes`), a graph menu's numbered buttons (`menu_buttons`) and the least size of a screen's
letters (`least_letters`)."""
from . import core, ui
from .builder import R, button_node, call, rect, text_node


def canvas(s, name="Canvas"):
    """A screen canvas laid out against 1920 x 1080, drawn over the scene."""
    return s.node(name, [{"type": "Canvas", "sortingOrder": 1}], rect=rect(0, 0, 1920, 1080), layer=5)


def screen_panel(s, name):
    """A light panel under a group of controls (drawn first, so behind them)."""
    return s.node(name, [{"type": "Image", "color": [0.96, 0.97, 1, 0.94], "raycastTarget": False}], rect=rect())


def labelled(s, names):
    """Texts by (name, words): name -> its node."""
    return {n: text_node(s, n, c) for n, c in names}


def note(s, name, words, color=(1, 1, 1, 1), text_name=None):
    """A panel that opens over the screen, its words filling it (no picture of its own without `color`)."""
    words_node = text_node(s, text_name or name + "Text", words)
    words_node.rect = rect(full=True)
    return s.node(name, [{"type": "Image", "color": list(color)}] if color else [], [words_node], rect=rect(),
                  active=False)


def slider_with_track(name, lo, hi, value, whole=True, on_change=()):
    """A slider the window draws (track, fill, handle)."""
    node = ui.slider(name, lo, hi, value, whole=whole)
    node["components"][0].update(wholeNumbers=whole, onValueChanged=list(on_change))
    return node


def tour_card(s, name, caption):
    """A tour card: its text, a spacer and the action holder whose second child is the action button."""
    action = button_node(s, name + "Action", caption="Do it")
    holder = s.node(name + "Actions", rect=rect(), children=[s.node(name + "Spacer", rect=rect()), action])
    return s.node(name, [], [text_node(s, name + "Text", caption), s.node(name + "Gap", rect=rect()), holder],
                  rect=rect(), active=False)


def tour_cards(prefix, count, at, width, button_x, button="Action"):
    """The tour's cards, one over the other: the text in the upper part, the button at the lower right."""
    (x, y), places = at, {}
    for k in range(count):
        name = "%s%d" % (prefix, k)
        places.update({name: (at, (width, 110)), name + "Text": ((x, y + 20), (width - 20, 60)),
                       name + button: ((x + button_x, y - 32), (140, 34))})
    return places


def line_of(names, first, step, size):
    """The boxes of elements in a row or a column: the first centred at `first`, each next `step` (dx, dy)
    on (a name None leaves its place empty)."""
    return {n: ((first[0] + step[0] * k, first[1] + step[1] * k), size) for k, n in enumerate(names) if n}


def corner(x, y, w, h):
    """A box by its centre, measured from the graph's lower left corner."""
    return {"anchoredPosition": [x, y], "sizeDelta": [w, h], "anchorMin": [0, 0], "anchorMax": [0, 0]}


def graph_text(s, name, caption="", where=None, size=None):
    """A text of a graph, placed by its centre from the graph's lower left corner, in letters of its own size."""
    t = text_node(s, name, caption)
    if where:
        t.rect = corner(*where)
    if size:
        t.comps[0].update({"fontSize": size, "resizeTextForBestFit": False})
    return t


def graph_panel(s, gname, plotter, title, xcap, ycap, heights, places, area_at=(80, 100), area_size=(400, 320)):
    """A line graph of 500 x 500 on its white panel (which cuts off what strays out of it): its
    background, the plotting area (`area_size`, its lower left corner at `area_at`) that the
    `plotter` component (a full type, or None for a graph drawn by others) draws in, the axes, the
    value labels up the left at `heights` and the labels along the foot at `places` (four of each
    for a graph that places its own), the bold title and the axes' captions. Gives (graph, panel,
    value labels, foot labels)."""
    (ax, ay), (aw, ah) = area_at, area_size
    area = s.node(gname + "Area", rect=dict(corner(ax, ay, aw, ah), pivot=[0, 0]))
    v = [graph_text(s, "%sV%d" % (gname, i), size=16) for i in range(len(heights) or 4)]
    sl = [graph_text(s, "%sS%d" % (gname, i), size=16) for i in range(len(places) or 4)]
    for t, y in zip(v, heights):
        t.rect = corner(ax - 38, ay + y, 72, 28)
    for t, x in zip(sl, places):
        t.rect = corner(ax + x, ay - 18, 64, 28)
    y_axis = s.node(gname + "YAxis", [{"type": "Image", "color": [0, 0, 0, 1]}],
                    rect=dict(corner(0, 0, 2, ah), pivot=[0.5, 0]))
    axes = s.node(gname + "Axes", [{"type": "Image", "color": [0, 0, 0, 1]}], [y_axis],
                  rect=dict(corner(ax, ay, aw, 2), pivot=[0, 0.5]))
    captions = [graph_text(s, gname + "Caption0", title, (250, 475, 480, 34), 20),
                graph_text(s, gname + "Caption1", xcap, (ax + aw / 2, 42, 300, 26), 20),
                graph_text(s, gname + "Caption2", ycap, (ax + 150, ay + ah + 16, 380, 24), 20)]
    captions[0].comps[0]["fontStyle"] = "Bold"
    kids = [s.node(gname + "Background", [{"type": "Image", "color": [1, 1, 1, 1], "raycastTarget": False}],
                   rect=rect(full=True)), area, axes,
            s.node(gname + "ValueAxis", rect=rect(full=True), children=v),
            s.node(gname + "FloorAxis", rect=rect(full=True), children=sl)] + captions
    comps = [{"type": plotter, "graphContainer_d": R(area, "RectTransform")}] if plotter else []
    g = s.node(gname + "Graph", comps, kids, rect=rect(0, 0, 500, 500))
    panel = s.node(gname + "Panel", [{"type": "Image", "color": [1, 1, 1, 1]}, {"type": "RectMask2D"}], [g],
                   rect=rect(0, 0, 500, 500))  # at the place of "Graphs"
    return g, panel, v, sl


def counted_graph(s, gname, plotter, prefix, title, xcap, ycap):
    """A graph of 500 x 500 on white that the `plotter` component draws in its 400 x 400 area (its
    lower left corner at (100, 60)), ten labels along each axis that it numbers ("<prefix>X0" ...,
    "<prefix>Y0" ..., a label every 40 px, "0" at the origin), its title and the axes' captions.
    Gives (graph, x labels, y labels)."""
    area = s.node(gname + "Area", rect=dict(corner(100, 60, 400, 400), pivot=[0, 0]))
    xs = [graph_text(s, "%sX%d" % (prefix, k), "" if k else "0", (100 + 40 * k, 44, 44, 24), 14) for k in range(10)]
    ys = [graph_text(s, "%sY%d" % (prefix, k), "" if k else "0", (56, 60 + 40 * k, 84, 24), 14) for k in range(10)]
    words = [graph_text(s, gname + "Title", title, (272, 482, 500, 30)),
             graph_text(s, gname + "XCaption", xcap, (300, 18, 200, 26)),
             graph_text(s, gname + "YCaption", ycap, (110, 466, 160, 24))]
    graph = s.node(gname, [{"type": "Image", "color": [1, 1, 1, 1]}, {"type": "RectMask2D"},
                           {"type": plotter, "graphContainer_d": R(area, "RectTransform"),
                            "circleSpriteColor": [0, 0, 0, 1]}], [area] + xs + ys + words, rect=rect(0, 0, 0, 0))
    return graph, xs, ys


def least_letters(least, objects):
    """Every screen text of `objects` (scene objects as written) at `least` points or more (a text
    without its size is counted at 18). Gives the objects."""
    for top in objects:
        for o, _ in core.walk(top):
            for c in o["components"]:
                if c["type"] == "Text":
                    c["fontSize"] = max(c.get("fontSize", 18), least)
    return objects


def factor_notes(s, factor, comp, notes):
    """A factor panel's buttons ("FactorButton<i>") from (caption, words): each calls its panel's
    `comp` "ToggleSlider" with its number and carries its note, the pop-up it opens, as its child 1."""
    return [button_node(s, "FactorButton%d" % i, [call(factor, comp, "ToggleSlider", i)], cap,
                        children=[note(s, "FactorPopUp%d" % i, words)]) for i, (cap, words) in enumerate(notes)]


def menu_buttons(s, holder, comp, names):
    """A graph menu's buttons (name, caption), numbered from 1: each says its number and its picture
    to the menu (`comp` on `holder`, which paints them), the menu holding their pictures."""
    buttons = []
    for i, (name, cap) in enumerate(names, 1):
        b = button_node(s, name, [], cap)
        b.comps[1]["onClick"] = [call(holder, comp, "buttonpress", i), call(holder, comp, "buttoncolor", R(b, "Image"))]
        # The menu paints its buttons reddish and green; locked, they only darken a little, so their
        # black captions stay readable on either.
        b.comps[1]["colors"] = dict(ui.LIGHT_TINTS, disabledColor=[0.92, 0.92, 0.92, 1])
        buttons.append(b)
    holder.comps = [{"type": comp, "image1": [R(b, "Image") for b in buttons]}]
    return buttons
