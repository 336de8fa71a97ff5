"""Circuit symbols drawn on cards in the bench's space (metres): the symbols' strokes (each (x0, y0,
x1, y1) from the card's middle: `CELL_SYMBOL`, `BATTERY_SYMBOL`, `KEY_SYMBOL`, `BULB_SYMBOL`,
`WIRE_SYMBOL`; `ring` a circle of them), `card` (a symbol card standing on its foot, its name under
the symbol) and `layout_card` (a circuit's loop drawn on a card lying on the table, with its
caption)."""
import math

from . import apparatus
from .labels import DARK_INK, text3d

WHITE = [0.97, 0.97, 0.95, 1]
DARK = apparatus.DARK


def card(name, pos, caption, strokes, active=False, width=0.13):
    """A symbol card standing on its foot: the symbol drawn in dark strokes (each (x0, y0, x1, y1) on
    the card, metres from its middle) and its name under it."""
    kids = [apparatus.block(name + "Foot", (0, 0.005, 0.01), (width * 0.6, 0.01, 0.04), DARK),
            apparatus.prop(name + "Card", "cube", (0, 0.055, 0), (width, 0.09, 0.004), WHITE)]
    for i, (x0, y0, x1, y1) in enumerate(strokes):
        kids.append(apparatus.rod("%sStroke%d" % (name, i), (x0, 0.065 + y0, -0.003), (x1, 0.065 + y1, -0.003),
                                  0.0016, DARK_INK))
    if caption:
        kids.append(text3d(name + "Name", caption, (0, 0.02, -0.004), 0.008, DARK_INK))
    return apparatus.group(name, pos, kids, active=active)


def ring(r, n=16, cx=0.0, cy=0.0):
    pts = [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]
    return [(a[0], a[1], b[0], b[1]) for a, b in zip(pts, pts[1:])]


CELL_SYMBOL = [(-0.05, 0, -0.006, 0), (-0.006, -0.018, -0.006, 0.018), (0.006, -0.009, 0.006, 0.009),
               (0.006, 0, 0.05, 0)]
BATTERY_SYMBOL = [(-0.05, 0, -0.02, 0), (-0.02, -0.018, -0.02, 0.018), (-0.01, -0.009, -0.01, 0.009),
                  (0.01, -0.018, 0.01, 0.018), (0.02, -0.009, 0.02, 0.009), (0.02, 0, 0.05, 0),
                  (-0.01, 0, 0.01, 0)]
KEY_SYMBOL = [(-0.05, 0, -0.015, 0), (0.015, 0, 0.05, 0), (-0.015, 0.004, -0.015, -0.004),
              (0.015, 0.004, 0.015, -0.004), (-0.012, 0.012, 0.012, 0.012)]
BULB_SYMBOL = [(-0.05, 0, -0.018, 0), (0.018, 0, 0.05, 0), (-0.013, -0.013, 0.013, 0.013),
               (-0.013, 0.013, 0.013, -0.013)] + ring(0.018)
WIRE_SYMBOL = [(-0.05, 0, 0.05, 0)]


def layout_card(name, pos, caption):
    """The circuit's diagram on a card, shown until the circuit is made."""
    return apparatus.group(name, pos, [
        apparatus.block(name + "Card", (0, 0.003, 0), (0.36, 0.006, 0.2), WHITE),
        apparatus.rod(name + "Loop1", (-0.14, 0.007, -0.07), (0.14, 0.007, -0.07), 0.002, DARK_INK),
        apparatus.rod(name + "Loop2", (0.14, 0.007, -0.07), (0.14, 0.007, 0.07), 0.002, DARK_INK),
        apparatus.rod(name + "Loop3", (0.14, 0.007, 0.07), (-0.14, 0.007, 0.07), 0.002, DARK_INK),
        apparatus.rod(name + "Loop4", (-0.14, 0.007, 0.07), (-0.14, 0.007, -0.07), 0.002, DARK_INK),
        text3d(name + "Caption", caption, (0, 0.008, 0), 0.012, DARK_INK, rot=(90, 0, 0))])
