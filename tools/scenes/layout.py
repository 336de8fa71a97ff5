"""The screen as a window of a given size shows it: every screen element's box, solved from its
anchors, pivot, position and size the way the UI places it, and the visible elements that overlap.

A canvas with a "ScaleWithScreenSize" scaler is laid out in its reference size scaled to the window
(width and height weighed by `matchWidthOrHeight`); without one, in window pixels."""
import math

SIZES = ((1920, 1080), (1280, 720))


def _canvas_size(canvas, window):
    scaler = next((c for c in canvas["components"] if c["type"] == "CanvasScaler"), None)
    if not scaler or scaler.get("uiScaleMode") != "ScaleWithScreenSize":
        return window
    ref = scaler.get("referenceResolution", [800, 600])
    m = scaler.get("matchWidthOrHeight", 0)
    scale = math.pow(2, (1 - m) * math.log2(window[0] / ref[0]) + m * math.log2(window[1] / ref[1]))
    return (window[0] / scale, window[1] / scale)


def _box(o, parent):
    r = o.get("rect")
    if r is None:
        return parent
    px, py, pw, ph = parent
    amin, amax = r.get("anchorMin", [0.5, 0.5]), r.get("anchorMax", r.get("anchorMin", [0.5, 0.5]))
    pivot = r.get("pivot", [0.5, 0.5])
    pos, delta = r.get("anchoredPosition", [0, 0]), r.get("sizeDelta", [100, 100])
    x0, x1 = px + amin[0] * pw, px + amax[0] * pw
    y0, y1 = py + amin[1] * ph, py + amax[1] * ph
    w, h = x1 - x0 + delta[0], y1 - y0 + delta[1]
    cx = x0 + (x1 - x0) * pivot[0] + pos[0]
    cy = y0 + (y1 - y0) * pivot[1] + pos[1]
    return (cx - w * pivot[0], cy - h * pivot[1], w, h)


def _shows(o):
    for c in o["components"]:
        if c.get("enabled", True) is False:
            continue
        if c["type"] == "Text" and c.get("text"):
            return True
        if c["type"] in ("Image", "RawImage") and c.get("color", [1, 1, 1, 1])[3] > 0.01:
            return True
    return False


def _laid_out_by_group(parent):
    return any(c["type"] in ("HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup")
               for c in parent["components"])


def boxes(canvas, window, path=None):
    """(path, box, object) of every active element of `canvas` that shows something, in a window of
    `window` pixels; boxes are in canvas units, origin at the bottom left. Paths start at `path`, the
    canvas's own (its name unless given)."""
    w, h = _canvas_size(canvas, window)
    root = canvas["name"] if path is None else path
    out = []

    def go(o, path, parent_box, parent, in_control):
        if not o.get("active", True):
            return
        box = _box(o, parent_box)
        x, y, bw, bh = box
        off_screen = x >= w or y >= h or x + bw <= 0 or y + bh <= 0  # slid away until wanted
        if _shows(o) and not off_screen and not in_control and not (parent is not None and _laid_out_by_group(parent)):
            out.append((path, box, o))
        # A slider's or scroll view's parts are drawn on each other by design.
        control = in_control or any(c["type"] in ("Slider", "Scrollbar", "ScrollRect") for c in o["components"])
        for k in o["children"]:
            go(k, path + "/" + k["name"], box, o, control)

    for k in canvas["children"]:
        go(k, root + "/" + k["name"], (0, 0, w, h), canvas, False)
    return out


def _backdrop(o):
    """A plain picture or panel: it shows an image and no words, and is pressed for nothing."""
    types = {c["type"] for c in o["components"] if c.get("enabled", True) is not False}
    return not types & (_READ_OR_PRESSED | {"ScrollRect"})


# Upper bounds of the app's sans-serif advances, in ems: capitals and digits, a space, the rest.
_WIDE, _SPACE, _NARROW = 0.75, 0.35, 0.62
_LINE = 1.25  # a line's height, in ems, over its ascent and descent


def _inked(o, box):
    """The part of `box` a line of plain words inks: its words' width and line, set by their
    alignment, when they fit on one line (words set to fit their box only ever shrink); the whole
    box for anything else (a picture, a control, words that wrap, rich text)."""
    types = {c["type"]: c for c in o["components"] if c.get("enabled", True) is not False}
    text = types.get("Text")
    if text is None or set(types) - {"Text"} or "<" in text.get("text", ""):
        return box
    words = text.get("text", "")
    if "\n" in words:
        return box
    em = text.get("fontSize", 14)
    width = sum(em * (_WIDE if ch.isupper() or ch.isdigit() else _SPACE if ch == " " else _NARROW) for ch in words)
    x, y, w, h = box
    if width >= w:
        return box
    height = min(h, em * _LINE)
    align = text.get("alignment", "UpperLeft")
    x = x if align.endswith("Left") else x + w - width if align.endswith("Right") else x + (w - width) / 2
    y = y + h - height if align.startswith("Upper") else y if align.startswith("Lower") else y + (h - height) / 2
    return (x, y, width, height)


def _within(inner, outer, slack):
    return (outer[0] - slack <= inner[0] and inner[0] + inner[2] <= outer[0] + outer[2] + slack and
            outer[1] - slack <= inner[1] and inner[1] + inner[3] <= outer[1] + outer[3] + slack)


def overlaps(canvas, window, slack=0.5, path=None):
    """Pairs of visible elements of which neither holds the other whose boxes overlap, and elements
    reaching outside the canvas (paths as in `boxes`)."""
    found = []
    w, h = _canvas_size(canvas, window)
    items = boxes(canvas, window, path)
    for path, (x, y, bw, bh), _ in items:
        if x < -slack or y < -slack or x + bw > w + slack or y + bh > h + slack:
            found.append("%s leaves the screen at %dx%d" % (path, window[0], window[1]))
    for i, (pa, box_a, oa) in enumerate(items):
        for pb, box_b, ob in items[i + 1:]:
            if pb.startswith(pa + "/") or pa.startswith(pb + "/"):
                continue
            if _backdrop(oa) and _within(box_b, box_a, slack):  # drawn on it, in full
                continue
            a, b = _inked(oa, box_a), _inked(ob, box_b)
            if (a[0] + slack < b[0] + b[2] and b[0] + slack < a[0] + a[2] and
                    a[1] + slack < b[1] + b[3] and b[1] + slack < a[1] + a[3]):
                found.append("%s overlaps %s at %dx%d" % (pa, pb, window[0], window[1]))
    return found


def laid_out(canvas):
    """A canvas laid out against the reference size, scaled with the window."""
    return any(c["type"] == "CanvasScaler" and c.get("uiScaleMode") == "ScaleWithScreenSize"
               for c in canvas["components"])


def check(objects, sizes=SIZES):
    """What overlaps or leaves the screen on the scene's canvases laid out against 1920 x 1080, each
    as it shows when it first does: every screen canvas the scene shows as it runs
    (`shown_screen_canvases`), a bench's as its copy opens, at the copy's path."""
    problems = []
    for path, canvas in shown_screen_canvases(objects):
        if not laid_out(canvas):
            continue
        for size in sizes:
            problems += overlaps(canvas, size, path=path)
    return problems


# The app's back button: every lab the app opens carries it at the top left of the screen, over the
# lab's own screens (tools/make-bundles/make_demo_content.py places it by this rect, on a canvas laid
# out against 1920 x 1080). A lab keeps that corner free of its controls and texts: BACK_CORNER, the
# button's box with a margin, in canvas units from the bottom left.
BACK_BUTTON_RECT = {"anchoredPosition": [-800, 470], "sizeDelta": [240, 70]}
BACK_CORNER = (0, 1080 - 125, 300, 125)
_READ_OR_PRESSED = {"Text", "Button", "Slider", "InputField", "Toggle", "Dropdown", "Scrollbar"}
# A layout group lays out the controls a lab puts in it as it runs (a bar of topic buttons).
_FILLED = {"HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup"}


# A screen kept outside the canvases that a lab copies onto one as it runs: (component field naming
# the screen, field naming the element of a canvas the copy goes under). A tab holder's panel.
COPIED_SCREENS = (("ExperimentUITemplate", "ExperimentUIDuplicate"),)
# Component fields naming a bench that the component's object copies under itself as its experiment
# opens ("<Bench>(Clone)"): a tab holder's, a step sequencer's. A canvas of the bench shows as the copy's.
COPIED_BENCHES = ("ExperimentTemplate", "ExperimentPrefab")


def shown_screen_canvases(objects):
    """(path, canvas) of every screen canvas the scene shows as it runs: its top-level ones, those
    inside its objects, and those of a bench a holder copies under itself, at the copy's path
    ("<holder>/<Bench>(Clone)/..."). A canvas inside a canvas is laid out as part of it, and one in
    world space (with all it holds) is a label in the room, not on the screen."""
    copies = {}  # bench id -> paths of the holders that copy it under themselves

    def index(o, path):
        for c in o.get("components", []):
            for field in COPIED_BENCHES:
                ref = c.get(field)
                if isinstance(ref, dict) and ref.get("ref") is not None:
                    copies.setdefault(ref["ref"], []).append(path)
        for k in o.get("children", []):
            index(k, path + "/" + k["name"])

    for o in objects:
        index(o, o["name"])
    out = []

    def walk(o, path, benches):
        canvas = next((c for c in o.get("components", []) if c["type"] == "Canvas"), None)
        if canvas is not None:
            if canvas.get("renderMode", "ScreenSpaceOverlay") != "WorldSpace":
                out.append((path, o))
            return
        for k in o.get("children", []):
            visit(k, path + "/" + k["name"], benches)

    def visit(o, path, benches):
        holders = copies.get(o.get("id"))
        if holders is None:
            walk(o, path, benches)
        for holder in holders or ():
            if o.get("id") not in benches:  # a bench copying itself would never end
                walk(o, holder + "/" + o["name"] + "(Clone)", benches + (o.get("id"),))

    for o in objects:
        visit(o, o["name"], ())
    return out


def back_corner_problems(objects):
    """The controls and texts of the scene's screens laid out against 1920 x 1080 that lie in the
    app's back corner, shown now or not (a card or a panel the lab shows later lies there as well):
    every screen canvas it shows as it runs (`shown_screen_canvases`, a bench's copied canvas at the
    copy's path), and a screen the lab copies onto one, where the copy lies ("<Name>(Clone)")."""
    found = []
    cx, cy, cw, ch = BACK_CORNER
    placed = {}  # id -> (path, box) of every element of a judged canvas

    def go(o, path, parent_box, held):
        box = _box(o, parent_box)
        placed[o.get("id")] = (path, box)
        x, y, bw, bh = box
        types = {c["type"] for c in o["components"] if c.get("enabled", True) is not False}
        judged = (types & (_READ_OR_PRESSED | _FILLED)) and not held and bw > 0.5 and bh > 0.5
        if judged and x < cx + cw and cx < x + bw and y < cy + ch and cy < y + bh:
            found.append("%s lies in the app's back corner (the top left %d x %d of 1920 x 1080)" % (path, cw, ch))
        # A control's own caption and parts go with it.
        inner = held or bool(types & (_READ_OR_PRESSED - {"Text"}))
        for k in o["children"]:
            go(k, path + "/" + k["name"], box, inner)

    for canvas_path, canvas in shown_screen_canvases(objects):
        if not laid_out(canvas):
            continue
        w, h = _canvas_size(canvas, SIZES[0])
        for k in canvas["children"]:
            go(k, canvas_path + "/" + k["name"], (0, 0, w, h), False)
    on_canvas = set(placed)
    by_id = {}
    stack = list(objects)
    while stack:
        o = stack.pop()
        by_id[o.get("id")] = o
        stack += o.get("children", [])
    for o in list(by_id.values()):
        for c in o.get("components", []):
            for screen_field, under_field in COPIED_SCREENS:
                screen, under = (c.get(f) for f in (screen_field, under_field))
                if not (isinstance(screen, dict) and isinstance(under, dict)):
                    continue
                template, holder = by_id.get(screen.get("ref")), placed.get(under.get("ref"))
                if template is not None and holder is not None and template.get("id") not in on_canvas:
                    go(template, holder[0] + "/" + template["name"] + "(Clone)", holder[1], False)
    return found


# Placing by centre: boxes as (centre x, centre y, width, height) against 1920 x 1080 with the
# screen's centre at 0, 0, for screens laid out as a table of centres (`lay_out`).
SCREEN = (1920, 1080)
CLICKABLE = {"Button", "Slider", "InputField", "Toggle", "Dropdown"}


def is_clickable(o):
    return any(c["type"] in CLICKABLE for c in o["components"])


def rect_of(o):
    return o.setdefault("rect", {"anchoredPosition": [0, 0], "sizeDelta": [100, 30]})


def centred_box(o, parent_box):
    """The box (centre x, centre y, width, height) of a screen element inside its parent's box."""
    r = rect_of(o)
    pcx, pcy, pw, ph = parent_box
    amin, amax = r.get("anchorMin", [0.5, 0.5]), r.get("anchorMax", r.get("anchorMin", [0.5, 0.5]))
    pivot = r.get("pivot", [0.5, 0.5])
    sd, ap = r.get("sizeDelta", [100, 30]), r.get("anchoredPosition", [0, 0])
    w = pw * (amax[0] - amin[0]) + sd[0]
    h = ph * (amax[1] - amin[1]) + sd[1]
    ref_x = pcx - pw / 2 + pw * (amin[0] + (amax[0] - amin[0]) * pivot[0])
    ref_y = pcy - ph / 2 + ph * (amin[1] + (amax[1] - amin[1]) * pivot[1])
    return (ref_x + ap[0] + (0.5 - pivot[0]) * w, ref_y + ap[1] + (0.5 - pivot[1]) * h, w, h)


def place(o, parent_box, centre, size=None):
    """Moves a screen element so that its box is centred at `centre` on the screen."""
    r = rect_of(o)
    if size:
        r["sizeDelta"] = list(size)
    cur = centred_box(o, parent_box)
    ap = r.get("anchoredPosition", [0, 0])
    r["anchoredPosition"] = [round(ap[0] + centre[0] - cur[0], 2), round(ap[1] + centre[1] - cur[1], 2)]


def quiet(o):
    """Pictures and texts of an element that takes no click let clicks through."""
    if is_clickable(o):
        return
    for c in o["components"]:
        if c["type"] in ("Image", "Text", "RawImage"):
            c["raycastTarget"] = False


def lay_out(canvas_node, cells, fixed=None, strict=True):
    """Every clickable element under a screen canvas gets a box of its own (a cell of `cells`, or
    its place in `fixed` by name: name -> (centre, size), None where the scene places it by a rule of
    its own), so that nothing lies over another's centre; the rest lets clicks through."""
    fixed = fixed or {}
    free = list(cells)
    full = (0, 0, SCREEN[0], SCREEN[1])

    def visit(o, box, in_clickable=False):
        for c in o.get("children", []):
            if "rect" not in c and c.get("transform") is not None:
                continue
            if not in_clickable:  # a clickable's own caption and marks take its clicks
                quiet(c)
            if c["name"] in fixed:
                if fixed[c["name"]] is not None:
                    centre, size = fixed[c["name"]]
                    place(c, box, centre, size)
            elif is_clickable(c):
                if free:
                    place(c, box, free.pop(0), (120, 28))
                elif strict:
                    raise RuntimeError("no screen room left for " + c["name"])
                else:  # on its holder
                    place(c, box, box[:2], (140, 30))
            visit(c, centred_box(c, box), in_clickable or is_clickable(c))

    visit(canvas_node, full)
