"""Screen pieces the benches' own panels share: the glow that marks the control a step waits for, the
controls locked until their step frees them, and the readings grid (a heading row, then per row
its label and one text cell per column)."""
from . import ui
from .core import O


def glow(name, pos, size, anchor=ui.TL):
    """An orange mark beside a control, hidden until the bench shows it to say "press this next"."""
    return ui.at(O(name, [{"type": "Image", "color": ui.ORANGE}], active=False, ui=True), pos, size, anchor)


def locked(*buttons):
    """Buttons the student cannot press until the bench makes them interactable."""
    for b in buttons:
        b["components"][1]["interactable"] = False
    return buttons


def grid(prefix, heads, rows, keys, width, caption="", size=18, row_height=34):
    """A readings grid laid out from its parent's top left, one column `width` wide per heading:
    the heading row ("<prefix>Head<i>"), then per row its label ("<prefix>Row<row>") and a cell per
    key ("<prefix><key><row>", showing `caption` until the bench writes it). Returns the grid's
    elements in that order and the cells by key, each key's cells in the rows' order."""
    kids = [ui.at(ui.text("%sHead%d" % (prefix, i), h, size=size), (10 + i * width, -8), (width, 30), ui.TL)
            for i, h in enumerate(heads)]
    cells = {key: [] for key in keys}
    for r, row in enumerate(rows):
        y = -44 - r * row_height
        kids.append(ui.at(ui.text("%sRow%s" % (prefix, row), row, size=size), (10, y), (width, 30), ui.TL))
        for i, key in enumerate(keys):
            cell = ui.at(ui.text("%s%s%s" % (prefix, key, row), caption, size=size), (10 + (i + 1) * width, y),
                         (width, 30), ui.TL)
            cells[key].append(cell)
            kids.append(cell)
    return kids, cells


def hint_bar(name, said, where, widths, button=None, size=22, high=60):
    """A tour hint on a pale yellow bar placed by `where`, hidden until the tour shows it: its words
    ("<name>Text", `size`) across the bar, `widths[1]` wide in its middle, or, when it carries a
    `button` (placed by its maker at the bar's right end) that takes the step for the student,
    `widths[0]` wide from 16 in at its left, beside the button."""
    if button is None:
        words = ui.text_at(name + "Text", said, ((0, 0), (widths[1], high), ui.C, ui.C), size)
        kids = [words]
    else:
        words = ui.text_at(name + "Text", said, ((16, 0), (widths[0], high), ui.L, ui.L), size,
                           align="MiddleLeft")
        kids = [words, button]
    return ui.rect(ui.paint(O(name, [], kids, ui=True, active=False), ui.YELLOW), *where)
