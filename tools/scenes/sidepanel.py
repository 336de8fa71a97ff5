"""A bench's side panel and the controls on it, as the benches that keep their controls down the
screen's left have them: `side` (the white panel under the app's Back, its title on top), `label`,
`buttons` (a button a line of a table), `pairs` (buttons two to a line), `readings` (a caption
on the left and its value on the right, line under line), `slider_panel`
(a caption, its value and the slider on a light box), `choice` (a caption with a button per option
under it, the options a dropdown's), `answer_field`, `question` (a numeric question's panel: the
question, its field, Submit, Show answer, Close and the right and wrong marks), `marks_fields` (the
fields its component reads the marks by) and `hint` (a yellow card of the tour)."""
from . import ui
from .core import O, R, bind, call

# The side panels start below the corner the app's Back button keeps (its lower edge at 105 of
# 1080, the corner it keeps free to 125).
TOP = 130
TITLE = ((0, -10), (400, 40), ui.T, ui.T)
RIGHT_MARK, WRONG_MARK = [0.08, 0.42, 0.16, 1], [0.7, 0.14, 0.1, 1]


def label(name, caption, size=22, align="MiddleLeft", **kw):
    """A line of words, to the left unless told."""
    return ui.text(name, caption, size=size, align=align, **kw)


def side(name, title, kids, rects, height, title_name=None, top=TOP):
    """The panel `name` at the screen's left, `height` high under the Back corner, its title first
    ("<title_name>", 28 points, centred on top) and `kids` under it laid out by `rects`."""
    title_name = title_name or name.replace("Panel", "Title")
    panel = ui.paint(O(name, [], [label(title_name, title, 28, "MiddleCenter"), *kids], ui=True),
                     ui.PANEL)
    ui.lay(panel, dict({title_name: TITLE}, **rects))
    return ui.at(panel, (24, -top), (420, height), ui.TL)


def buttons(table, size=22):
    """A button for each (name, caption) of `table`, in its order."""
    return [ui.button(name, caption, size=size) for name, caption in table]


def pairs(rows, size=(180, 50), inset=20):
    """The rects of buttons two to a line: each row the left one's name, the right one's (either
    None for none) and the line's height from the panel's top."""
    rects = {}
    for left, right, y in rows:
        if left:
            rects[left] = ((inset, y), size, ui.TL, ui.TL)
        if right:
            rects[right] = ((-inset, y), size, ui.TR, ui.TR)
    return rects


def readings(rows, y, step, label_w, value_w, height=32, size=22, values=None,
             names=("%sLabel", "%sValue")):
    """The labels of `rows` (each a name and its caption) down the panel's left from `y`, `step`
    apart, and, for the names in `values` (all unless told), their values at the right of each
    line; `names` makes a label's and a value's object name of a row's. Gives (the labels, the
    values by the rows' names, their rects)."""
    values = [n for n, _ in rows] if values is None else values
    labels = [label(names[0] % n, t, size) for n, t in rows]
    shown = {n: label(names[1] % n, "", size, "MiddleRight") for n in values}
    rects = {}
    for i, (n, _) in enumerate(rows):
        rects[names[0] % n] = ((20, y - step * i), (label_w, height), ui.TL, ui.TL)
        if n in shown:
            rects[names[1] % n] = ((-20, y - step * i), (value_w, height), ui.TR, ui.TR)
    return labels, shown, rects


def slider_panel(prefix, caption, slider, value_w=None, label_w=240, name=None, shows=""):
    """A light box ("<prefix>Panel" unless named), hidden until its button opens it, with its
    caption ("<prefix>Label") at the top left, the slider's value ("<prefix>Value", `value_w` wide;
    none without it; `shows` at first) at the top right and the slider along the bottom. Gives (the
    box, the value's text or None)."""
    value = label(prefix + "Value", shows, 22, "MiddleRight") if value_w else None
    kids = [label(prefix + "Label", caption), *([value] if value else []), slider]
    box = ui.paint(O(name or prefix + "Panel", [], kids, active=False, ui=True), ui.LIGHT_FACE)
    rects = {prefix + "Label": ((12, -4), (label_w, 30), ui.TL, ui.TL),
             slider["name"]: ((0, 10), (340, 26), ui.B, ui.B)}
    if value:
        rects[prefix + "Value"] = ((-12, -4), (value_w, 30), ui.TR, ui.TR)
    ui.lay(box, rects)
    return box, value


def hint(name, caption, at=((140, 40), ui.B), size=(560, 96), active=False):
    """A yellow hint card of the tour, placed by `at` (its position and anchor)."""
    c = ui.paint(O(name, [], [ui.fill(ui.text(name + "Text", caption, 22), 10)], active=active,
                   ui=True), ui.YELLOW)
    return ui.at(c, at[0], size, at[1])


def hints(prefix, table, **kw):
    """The hint cards of a table of (number, words), each "<prefix><number>"."""
    return [hint("%s%d" % (prefix, n), words, **kw) for n, words in table]


def choice(name, options):
    """A choice shown as its caption with a button per option under it, three to a row; each button
    sets the dropdown's value (and then runs what the bench adds to it). Gives (it, its buttons)."""
    caption = label(name + "Caption", options[0], 22, "MiddleCenter")
    buttons = [ui.button(name + "Option%d" % i, o, size=20) for i, o in enumerate(options)]
    drop = O(name, [{"type": "Image", "color": ui.LIGHT_FACE},
                    {"type": "Dropdown", "options": [{"text": o} for o in options],
                     "captionText": R(caption, "Text")}],
             [ui.fill(caption), *buttons], ui=True)
    for i, b in enumerate(buttons):
        bind(b, call(drop, "Dropdown", "set_value", i))
        ui.at(b, (-130 + 126 * (i % 3), -48 - 44 * (i // 3)), (118, 40), ui.TL)
    return drop, buttons


def answer_field(name, size=24):
    """A number field the student types into."""
    text = ui.fill(ui.text(name + "Text", "", size, align="MiddleLeft"), 6)
    return O(name, [{"type": "Image", "color": ui.LIGHT_FACE},
                    {"type": "InputField", "textComponent": R(text, "Text"),
                     "contentType": "DecimalNumber"}],
             [text], ui=True)


def question(prefix, words, field_name, place=((140, 60), ui.C), clean=None):
    """A numeric question's panel ("<prefix>Question", hidden): the question, the answer field,
    Submit, Show answer, Close and the right and wrong marks; `place` is its position and anchor,
    clear of what the student watches while answering; `clean` the component type that gives a
    clean field each time it opens, if the bench has one. Gives its pieces by name (panel, field,
    marks, submit, hint, close)."""
    field = answer_field(field_name)
    marks = {n: ui.paint(ui.text(prefix + n, t, 24, color=ui.WHITE, active=False), c)
             for n, t, c in (("Right", "\u2714 Right", RIGHT_MARK),
                             ("Wrong", "\u2716 Try again", WRONG_MARK))}
    submit, shown, close = (ui.button(prefix + n, t, size=22) for n, t in (
        ("Submit", "Submit"), ("Hint", "Show answer"), ("Close", "Close")))
    q = ui.paint(O(prefix + "Question", [], [ui.text(prefix + "QuestionText", words, 24), field,
                                             submit, shown, close, marks["Right"], marks["Wrong"]],
                   active=False, ui=True), ui.PANEL)
    ui.lay(q, {prefix + "QuestionText": ((0, -14), (620, 90), ui.T, ui.T),
               field_name: ((30, -124), (220, 50), ui.TL, ui.TL),
               prefix + "Submit": ((270, -124), (130, 50), ui.TL, ui.TL),
               prefix + "Hint": ((-30, -124), (170, 50), ui.TR, ui.TR),
               prefix + "Right": ((0, 20), (260, 40), ui.B, ui.B),
               prefix + "Wrong": ((0, 20), (260, 40), ui.B, ui.B),
               prefix + "Close": ((-20, 16), (120, 46), ui.BR, ui.BR)})
    ui.at(q, place[0], (680, 260), place[1])
    if clean:
        q["components"].append({"type": clean, "_InputField": R(field, "InputField"),
                                **marks_fields(marks, ("green", "tick"), ("red", "untick"))})
    return dict(panel=q, field=field, marks=marks, submit=submit, hint=shown, close=close)


def marks_fields(marks, right=("tick", "correct"), wrong=("untick", "wrong")):
    """The fields a bench's component reads a question's marks by: each of `right` the right mark,
    each of `wrong` the wrong one."""
    return dict({n: R(marks["Right"]) for n in right}, **{n: R(marks["Wrong"]) for n in wrong})


def toggle(name, caption, on=False):
    """A toggle: its box (the tick shown while on) and its caption to the right of it."""
    mark = ui.rect(O(name + "Check", [{"type": "Image", "color": list(ui.BLUE)}], ui=True), (0, 0),
                   (22, 22))
    box = ui.at(ui.paint(O(name + "Box", [], [mark], ui=True), ui.GREY), (8, 0), (34, 34), ui.L)
    words = ui.text_at(name + "Label", caption, ((52, 0), (280, 40), ui.L, ui.L), size=22,
                       align="MiddleLeft")
    return O(name, [{"type": "Image", "color": [0.93, 0.95, 1, 1]},
                    {"type": "Toggle", "isOn": on, "graphic": R(mark, "Image")}], [box, words],
             ui=True)


def chooser(kind, name, options, value=-1, prompt="Choose", width=300, size=22):
    """A drop-down chooser run by the lab's component `kind`: its head (the chosen option, `prompt`
    until one is) and the list of its option buttons below it, shown while open; `value` the option
    chosen at first, if any."""
    head = ui.fill(ui.button(name + "Head", prompt, size=size))
    buttons = [ui.at(ui.button(name + "Option%d" % i, o, size=size, color=ui.NAVY),
                     (0, -4 - 50 * i), (width, 46), ui.T) for i, o in enumerate(options)]
    listed = ui.at(ui.paint(O(name + "List", [], buttons, active=False, ui=True), ui.PANEL),
                   (0, -2), (width + 8, 8 + 50 * len(options)), ui.B, ui.T)
    comp = {"type": kind, "head": R(head, "Button"), "caption": R(head["children"][0], "Text"),
            "list": R(listed), "options": list(options), "prompt": prompt}
    if value >= 0:
        comp["value"] = value
    o = O(name, [comp], [head, listed], ui=True)
    for i, b in enumerate(buttons):
        bind(b, call(o, kind, "Choose", i))
    return o


def captioned_slider(name, caption, lo, hi, value, whole=True):
    """A slider ("<name>") with its caption above it, in a row ("<name>Row") as wide as its holder
    makes it. Gives (the row, the slider)."""
    s = ui.slider(name, lo, hi, value, whole=whole)
    row = O(name + "Row", [], [ui.at(label(name + "Caption", caption), (10, -4), (360, 32), ui.TL),
                               ui.at(s, (0, 8), (-30, 26), ui.B)], ui=True)
    s["rect"]["anchorMin"], s["rect"]["anchorMax"] = [0, 0], [1, 0]
    return row, s


def stacked(items, width, gap, y=-12):
    """Places `items` (each an element and its height) one under the other down the middle of their
    holder from `y`, `gap` apart, `width` wide."""
    for o, h in items:
        ui.at(o, (0, y), (width, h), ui.T)
        y -= h + gap
    return [o for o, _ in items]
