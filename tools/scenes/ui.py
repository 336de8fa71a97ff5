"""Screen elements laid out against a 1920 x 1080 canvas: boxes by anchor, texts, buttons, sliders,
cards, and the canvas itself (scaled with the window from that reference size)."""
from .core import O, R, component

REFERENCE = (1920, 1080)
# A canvas scaled with the window from the reference size, width and height weighed alike.
SCALER = {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": list(REFERENCE),
          "matchWidthOrHeight": 0.5}

INK = [0.1, 0.12, 0.18, 1]
WHITE = [1, 1, 1, 1]
BLUE = [0.18, 0.42, 0.8, 1]
NAVY = [0.13, 0.19, 0.3, 0.95]
PANEL = [1, 1, 1, 0.97]
YELLOW = [1, 0.96, 0.78, 0.96]
ORANGE = [1, 0.55, 0.1, 1]
RED = [0.85, 0.35, 0.2, 1]
GREY = [0.75, 0.78, 0.84, 1]
RESET_RED = [0.7, 0.2, 0.1, 1]  # white on it reads at 6:1
DISABLED = [0.62, 0.62, 0.62, 1]  # a locked control greyed, its white caption still readable

# Anchors: centre, the corners, the middles of the edges.
C, TL, TR, BL, BR, T, B, L, RIGHT = (0.5, 0.5), (0, 1), (1, 1), (0, 0), (1, 0), (0.5, 1), (0.5, 0), (0, 0.5), (1, 0.5)
FULL = ((0, 0), (0, 0), (0, 0), C, (1, 1))


def top_strip(h, y=0, inset=10):
    return ((0, -y), (-2 * inset, h), (0, 1), (0.5, 1), (1, 1))


def bottom_strip(h, y=0, inset=10):
    return ((0, y), (-2 * inset, h), (0, 0), (0.5, 0), (1, 0))


def rect(o, pos=(0, 0), size=(100, 30), anchor=C, pivot=C, anchor_max=None):
    """Places a screen element: anchored at `anchor` (to `anchor_max` when it stretches)."""
    o["rect"] = {"anchoredPosition": list(pos), "sizeDelta": list(size), "anchorMin": list(anchor),
                 "anchorMax": list(anchor_max or anchor), "pivot": list(pivot)}
    return o


def at(o, pos, size, anchor=C, pivot=None):
    """Places a screen element by one of its corners (or edges' middles): its `anchor` point (its
    pivot too, unless told) `pos` from the same point of its parent."""
    return rect(o, pos, size, anchor, pivot or anchor)


def fill(o, inset=0):
    """Stretches a screen element over its parent, `inset` in from each edge."""
    return rect(o, size=(-2 * inset, -2 * inset), anchor=(0, 0), anchor_max=(1, 1))


def paint(o, color):
    """A plain colour behind a screen element: its picture's colour, or a new picture under it."""
    img = component(o, "Image")
    if img is not None:
        img["color"] = list(color)
    else:
        o["components"].insert(0, {"type": "Image", "color": list(color)})
    return o


def text(name, caption="", size=24, color=INK, align="MiddleCenter", hit=True, **kw):
    """Words on the screen; with `hit=False` a click passes through them to what lies under them."""
    words = {"type": "Text", "text": caption, "fontSize": size, "color": list(color), "alignment": align}
    if not hit:
        words["raycastTarget"] = False
    return O(name, [words], ui=True, **kw)


def button(name, caption, kids=(), size=24, color=BLUE, calls=(), ink=WHITE, **kw):
    """A button: its picture, the Button, and its caption filling it as child 0, in `ink` (white
    unless told: a light button wants dark letters)."""
    cap = fill(text(name + "Text", caption, size=size, color=ink))
    return O(name, [{"type": "Image", "color": list(color)}, {"type": "Button", "onClick": list(calls)}],
             [cap] + list(kids), ui=True, **kw)


LOCKED_GREY = [0.45, 0.45, 0.5, 1]


def control(name, caption, calls=(), size=22, active=True, color=BLUE, locked=LOCKED_GREY, ink=WHITE):
    """A bench button that shows `locked` grey while the tour or a step locks it (its caption in `ink`)."""
    b = button(name, caption, calls=calls, size=size, active=active, color=color, ink=ink)
    b["components"][1]["colors"] = {"disabledColor": list(locked)}
    return b


def tints(o, normal=WHITE, highlighted=None, pressed=None, selected=None, disabled=DISABLED):
    """A control's state tints (multiplied into its picture's colour). Locked controls stay opaque and
    only darken, so their caption keeps its contrast."""
    def grey(c, f):
        return [c[0] * f, c[1] * f, c[2] * f, c[3]]
    for c in o["components"]:
        if c["type"] in ("Button", "Toggle", "Slider", "InputField", "Dropdown"):
            c["colors"] = {"normalColor": list(normal), "highlightedColor": list(highlighted or grey(normal, 0.92)),
                           "pressedColor": list(pressed or grey(normal, 0.8)),
                           "selectedColor": list(selected or normal), "disabledColor": list(disabled)}
    return o


def legible_tints(root, *more):
    """Gives every control below `root` (and each of `more`) that has no tints of its own the
    legible locked tint."""
    for o in (root,) + more:
        if any(c["type"] in ("Button", "Toggle") and "colors" not in c
               for c in o.get("components", [])):
            tints(o)
        for k in o.get("children", []):
            legible_tints(k)
    return root


def text_at(name, caption, where, size=24, color=INK, align="MiddleCenter", active=True, hit=True):
    """A text placed by `where` (rect()'s arguments); with `hit=False` clicks pass through it."""
    return rect(text(name, caption, size=size, color=color, align=align, active=active, hit=hit), *where)


def button_at(name, caption, where, calls=(), color=BLUE, size=24, active=True, locked=None,
              ink=WHITE):
    """A button placed by `where` (rect()'s arguments); `locked` is its picture's colour while it
    cannot be used (so that its caption stays readable), `ink` its caption's (as `button`'s)."""
    b = rect(button(name, caption, size=size, color=color, calls=calls, active=active, ink=ink), *where)
    if locked is not None:
        b["components"][1]["colors"] = {"disabledColor": list(locked)}
    return b


def field_at(name, where, calls=(), size=24, inset=6, color=WHITE, content="DecimalNumber", ink=INK):
    """A field the student types in (an InputField of `content`, "DecimalNumber" unless told) placed by
    `where`, its words ("<name>Text", `size`, in `ink`) `inset` in from its edges; `calls` run as the
    typing ends."""
    words = fill(text(name + "Text", "", size, ink), inset)
    return rect(O(name, [{"type": "Image", "color": list(color)},
                         {"type": "InputField", "textComponent": R(words, "Text"), "contentType": content,
                          "onEndEdit": list(calls)}], [words], ui=True), *where)


def panel(name, kids=(), color=PANEL, active=True, where=((0, 0), (400, 200), C, C)):
    """A box of one colour holding `kids`, placed by `where` (rect()'s arguments)."""
    return rect(O(name, [{"type": "Image", "color": list(color)}], list(kids), active=active, ui=True), *where)


def notice(name, said, where, inset=(20, 10), size=22, color=PANEL, ink=INK, align="MiddleCenter", active=True,
           text_name=None, hit=True):
    """A box of one colour (`panel`) placed by `where`, with its words over it (child 0, "<name>Text"
    unless named), `inset` (x, y) in from its edges; with `hit=False` a click passes through both."""
    words = text_at(text_name or name + "Text", said, ((0, 0), (-inset[0], -inset[1]), (0, 0), C, (1, 1)), size, ink,
                    align, hit=hit)
    box = panel(name, [words], color, active, where)
    if not hit:
        box["components"][0]["raycastTarget"] = False
    return box


def quiet(*parts):
    """Parts a press passes through (a caption read over the view, a notice over the bench): their pictures
    and words take no click."""
    for o in parts:
        for c in o["components"]:
            if c["type"] in ("Image", "Text"):
                c["raycastTarget"] = False
    return parts


def leader(name, start, end, width=3, color=INK):
    """A straight line on the screen from `start` to `end` (points from the middle of its parent): a
    thin picture turned along them."""
    import math
    dx, dy = end[0] - start[0], end[1] - start[1]
    o = rect(O(name, [{"type": "Image", "color": list(color), "raycastTarget": False}], ui=True),
             ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2), (math.hypot(dx, dy), width))
    o["rect"]["rotation"] = [0, 0, math.degrees(math.atan2(dy, dx))]
    return o


def pointed_label(name, said, at, to, box=(200, 40), size=20, line=INK, spot=10):
    """A label over a picture that names a part of it: its words on a white box at `at` and a line from
    the box's edge to a spot at `to` (both from the middle of the picture the label lies on). The
    label is a holder the picture's size puts at its middle, so what scales the holder scales the
    label's box, line and spot with the picture."""
    dx, dy = to[0] - at[0], to[1] - at[1]
    reach = min((box[0] / 2 + 2) / abs(dx) if dx else float("inf"), (box[1] / 2 + 2) / abs(dy) if dy else float("inf"))
    edge = (at[0] + dx * min(reach, 1), at[1] + dy * min(reach, 1))
    card = notice(name + "Box", said, (at, box, C, C), inset=(8, 4), size=size)
    dot = rect(O(name + "Spot", [{"type": "Image", "color": list(line), "raycastTarget": False}], ui=True), to,
               (spot, spot))
    return rect(O(name, [], [leader(name + "Line", edge, to, color=line), dot, card], ui=True), size=(0, 0))


def banner(name, said, where, size=26, inset=(20, 10), active=False):
    """The words that say a tour or guided mode is on ("Guided tour"), placed by `where`: a yellow
    notice with dark letters, shown by the tour (hidden until then unless told). In the navy of the
    labs' buttons, with white letters, it read as one more button, which did nothing when pressed."""
    return notice(name, said, where, inset, size, YELLOW, INK, active=active)


def group(name, kids=(), where=FULL, active=True, comps=()):
    """A holder of screen elements with no picture of its own, placed by `where` (rect()'s
    arguments; over the whole of its parent unless told)."""
    return rect(O(name, list(comps), list(kids), active=active, ui=True), *where)


def tab_rows(tabs, button, x=300, width=250, row_height=None, color=NAVY):
    """A tab bar along the top, right of the app's Back: each tab (name, caption, its row's name,
    its sub-tabs as (name, caption)) a button `width` wide with the row of its sub-tabs under it,
    hidden until the tab opens it (`row_height` high, 60 a sub-tab unless told). `button` makes the
    buttons as button_at does. Gives (the tab buttons, the rows, each row's buttons)."""
    buttons, rows, subs = [], [], []
    for i, (name, caption, row_name, row) in enumerate(tabs):
        left = x + i * (width + 12)
        buttons.append(button(name, caption, ((left, -20), (width, 56), TL, TL), color=color))
        subs.append([button(n, c, ((0, -k * 58), (width + 40, 52), TL, TL), color=color, size=22)
                     for k, (n, c) in enumerate(row)])
        rows.append(group(row_name, subs[-1], ((left, -86), (width + 40, row_height or 60 * len(row)), TL, TL),
                          active=False))
    return buttons, rows, subs


def whole(name, kids=(), active=True):
    """A holder of screen elements stretched over the whole screen."""
    return fill(O(name, [], list(kids), active=active, ui=True))


def slider(name, lo, hi, value=0, whole=False, calls=(), handle=True, color=BLUE, **kw):
    """A horizontal slider the window draws: its track (child 0), the fill up to the value (child 1,
    in its area) and, for one the student drags, a handle (child 2, in its area)."""
    s = {"type": "Slider", "minValue": lo, "maxValue": hi, "value": value}
    if whole:
        s["wholeNumbers"] = True
    if calls:
        s["onValueChanged"] = list(calls)
    fill_part = rect(O("Fill", [{"type": "Image", "color": list(color)}], ui=True), size=(0, 0), anchor=(0, 0),
                     anchor_max=(0, 1))
    kids = [fill(paint(O("Background", ui=True), GREY)), fill(O("Fill Area", [], [fill_part], ui=True))]
    s["fillRect"] = R(fill_part, "RectTransform")
    if handle:
        handle_ = knob()
        kids.append(fill(O("Handle Slide Area", [], [handle_], ui=True)))
        s["handleRect"] = R(handle_, "RectTransform")
    return O(name, [s], kids, ui=True, **kw)


def knob():
    """A slider's handle that reads on whatever panel it lies on: a white face (seen on a navy or a
    dark panel) in a dark rim (seen on a white one), a dark grip down its middle; it stands out
    above and below the track."""
    grip = rect(O("Grip", [{"type": "Image", "color": list(INK), "raycastTarget": False}], ui=True), size=(6, -14),
                anchor=(0.5, 0), anchor_max=(0.5, 1))
    return rect(O("Handle", [{"type": "Image", "color": list(WHITE)},
                             {"type": "Outline", "effectColor": list(INK), "effectDistance": [2, -2],
                              "useGraphicAlpha": False}], [grip], ui=True),
                size=(24, 12), anchor=(0, 0), anchor_max=(0, 1))


def canvas(name, kids=(), sorting=None, active=True, layer=None):
    """A screen canvas scaled with the window from 1920 x 1080, taking clicks (on the render `layer`
    where given)."""
    c = {"type": "Canvas"}
    if sorting is not None:
        c["sortingOrder"] = sorting
    o = O(name, [c, dict(SCALER), {"type": "GraphicRaycaster"}], kids, active=active, ui=True, size=REFERENCE,
          layer=layer)
    return rect(o, size=REFERENCE)


def on_top(o, sorting):
    """Draws a screen element (an open menu, say) and takes its clicks over every canvas sorted
    below `sorting`, its own canvas's neighbours included: a list dropped over a hint's panel is
    read and clicked whole."""
    o["components"].append({"type": "Canvas", "overrideSorting": True, "sortingOrder": sorting})
    return o


def in_line(paths, first, step, size, anchor=T):
    """The rects (as lay() takes them) of the elements at `paths` in a row or a column: the first
    at `first` from `anchor`, each next `step` (dx, dy) on, all `size`."""
    return {p: ((first[0] + k * step[0], first[1] + k * step[1]), size, anchor, anchor) for k, p in enumerate(paths)}


def lay(root, rects):
    """Places the elements below `root` (an object, or a list of the tops of the paths) named by
    path in `rects` (path -> rect() arguments)."""
    seen = set()

    def go(o, path):
        if path in rects:
            rect(o, *rects[path])
            seen.add(path)
        for k in o["children"]:
            go(k, (path + "/" if path else "") + k["name"])

    tops = root if isinstance(root, list) else root["children"]
    for k in tops:
        go(k, k["name"])
    missing = sorted(set(rects) - seen)
    if missing:
        where = ", ".join(k["name"] for k in tops) if isinstance(root, list) else root["name"]
        raise KeyError("%s: no element %s to lay out" % (where, ", ".join(missing)))
    return root


# Light screens: black captions on light controls, for labs that recolour their controls while they
# run (light_screens).
LIGHT_FACE = [0.86, 0.91, 0.98, 1]
TEXT_PANEL = [1, 1, 1, 0.92]
INK_BLACK = [0, 0, 0, 1]
LIGHT_TINTS = {"normalColor": [1, 1, 1, 1], "highlightedColor": [0.94, 0.96, 1, 1],
               "pressedColor": [0.78, 0.8, 0.85, 1], "selectedColor": [0.94, 0.96, 1, 1],
               "disabledColor": [0.7, 0.7, 0.72, 1]}
LIGHT_CONTROLS = ("Button", "Toggle", "Dropdown", "InputField")


def light_screens(objects, scaled=True):
    """Scales every screen canvas below `objects` with the window from 1920 x 1080 (unless not
    `scaled`) and colours its elements: light controls with black captions (a caption fills its
    control, a long one shrinks into its box), controls locked opaque (what lies behind does not
    show through the caption), a light panel behind a text with nothing of its own behind it (the
    bench behind it may be dark or light). What an element sets itself it keeps."""
    def visit(o, owner):
        types = {c["type"]: c for c in o["components"]}
        canvas = types.get("Canvas")
        if scaled and canvas is not None and canvas.get("renderMode", "ScreenSpaceOverlay") != "WorldSpace":
            if "CanvasScaler" not in types:
                o["components"].append(dict(SCALER))
            if "GraphicRaycaster" not in types:
                o["components"].append({"type": "GraphicRaycaster"})
        control = next((types[t] for t in LIGHT_CONTROLS if t in types), None)
        if control is not None:
            control.setdefault("colors", dict(LIGHT_TINTS))
            image = types.get("Image")
            if image is not None and control["type"] != "InputField":
                image.setdefault("color", list(LIGHT_FACE))
        text = types.get("Text")
        if text is not None:
            text.setdefault("color", list(INK_BLACK))
            text.setdefault("fontSize", 18)
            text.setdefault("resizeTextForBestFit", True)  # a long caption shrinks into its box
            text.setdefault("alignment", "MiddleLeft" if owner == "InputField" else "MiddleCenter")
            if owner is not None and "rect" in o:  # a control's caption fills it
                o["rect"] = {"anchoredPosition": [0, 0], "sizeDelta": [-6, -4], "anchorMin": [0, 0],
                             "anchorMax": [1, 1]}
            if owner is None and control is None and "Image" not in types:
                o["components"].insert(0, {"type": "Image", "color": list(TEXT_PANEL), "raycastTarget": False})
        for k in o.get("children", []):
            visit(k, control["type"] if control is not None else None)

    for o in objects:
        visit(o, None)
    return objects


def note(name, said, where=None, size=22, active=False, color=YELLOW, **kw):
    """Words on a ground of their own, pale yellow unless told: a hint, a hover caption, a
    message, hidden until the bench shows it unless `active`; placed by `where` (rect()'s
    arguments) if given."""
    o = paint(text(name, said, size=size, active=active, **kw), color)
    return rect(o, *where) if where else o


def white_button(name, caption, where=None, calls=(), size=24, ink=INK,
                 disabled=(0.86, 0.86, 0.86, 1)):
    """A white control with a dark caption (a medium or mode a lab marks by recolouring it),
    placed by `where` if given; locked, it dims only a little, so that its caption still reads."""
    b = button(name, caption, size=size, color=WHITE, calls=calls, ink=ink)
    tints(b, disabled=list(disabled))
    return rect(b, *where) if where else b


def amount(names, caption, lo, hi, shown, value_size=28, value_width=120):
    """An amount's controls at the left of a bottom panel, as a table of five names (caption, minus,
    slider, plus, value): its caption along the top over -, a whole-number slider from `lo` to `hi`,
    + and the value it shows (`shown` at first). Gives the five in that order."""
    label, minus, bar, plus, value = names
    return [text_at(label, caption, ((20, -12), (380, 34), TL, TL), 22),
            button_at(minus, "-", ((20, 24), (56, 56), BL, BL), size=30),
            rect(slider(bar, lo, hi, 0, whole=True), (90, 40), (220, 24), BL, BL),
            button_at(plus, "+", ((324, 24), (56, 56), BL, BL), size=30),
            text_at(value, shown, ((394, 24), (value_width, 56), BL, BL), value_size)]


def zoom_row(names, lo, hi, value, where, whole=True, caption="Zoom"):
    """The camera's zoom along a row (`names`: the row, its caption, minus, slider, plus): the
    caption at the left, - and the slider after it, + at the right end, the row placed by
    `where`. Gives the row and its minus, slider and plus."""
    row, label, minus, bar, plus = names
    kids = [text_at(label, caption, ((0, 0), (80, 56), L, L), 22),
            button_at(minus, "-", ((86, 0), (56, 56), L, L), size=30),
            rect(slider(bar, lo, hi, value, whole=whole), (152, 0), (200, 24), L, L),
            button_at(plus, "+", ((0, 0), (56, 56), RIGHT, RIGHT), size=30)]
    return group(row, kids, where), kids[1], kids[2], kids[3]


def two_faced(name, faces, where, size=24, color=BLUE):
    """A button with two captions, (name, words) each, the second hidden: the bench shows the one
    that says what a press does next (Pause or Play, Hide or Show). Placed by `where`."""
    kids = [fill(text(n, words, size=size, color=WHITE, active=k == 0))
            for k, (n, words) in enumerate(faces)]
    face = {"type": "Image", "color": list(color)}
    return rect(O(name, [face, {"type": "Button"}], kids, ui=True), *where)


def slider_panel(name, caption, bar, where, label=(12, 100), track=(110, (200, 26)), kids=(),
                 size=24):
    """A panel placed by `where` with a caption (its name and words) at its left, `label` its left
    and width, and the slider `bar` after it in the same row, `track` its left and size; `kids`
    (its buttons) after them."""
    words = at(text(caption[0], caption[1], size=size), (label[0], 0), (label[1], 40), L, L)
    kids = [words, at(bar, (track[0], 0), track[1], L, L)] + list(kids)
    return rect(paint(O(name, [], kids, ui=True), PANEL), *where)
