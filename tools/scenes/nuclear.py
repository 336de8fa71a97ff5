"""Nuclear equations written in chalk on a board, as a student reads them: `nuclide` (mass number
over atomic number at the left of the symbol), `chalk` (a sign of the equation) and `equation`
(parent -> product + what is given off), the product's numbers left for the student to find."""
from . import labels
from .core import O

CHALK = [1, 1, 1, 1]
BIG, SMALL = 0.016, 0.009  # the symbols' letters and the numbers'


def nuclide(name, mass, number, symbol, x, texts=None):
    """A nucleus written as on the board: mass number over atomic number, then the symbol. `texts`
    receives the three text objects by role when given."""
    parts = [labels.ink(name + "Mass", mass, (x, 0.032, 0), SMALL, color=CHALK,
                        anchor="MiddleRight"),
             labels.ink(name + "Number", number, (x, -0.018, 0), SMALL, color=CHALK,
                        anchor="MiddleRight"),
             labels.ink(name + "Symbol", symbol, (x + 0.005, 0.005, 0), BIG, color=CHALK,
                        anchor="MiddleLeft")]
    if texts is not None:
        texts.update(zip(("mass", "number", "symbol"), parts))
    return parts


def chalk(name, said, x):
    return labels.ink(name, said, (x, 0.005, 0), BIG, color=CHALK)


def equation(name, parent, product_texts, rest):
    """parent -> product (X over Y, '?') + what is given off (each a nucleus (mass, number, symbol,
    name), with how many when a fifth element says so, or a symbol); `product_texts` receives the
    product's texts by role."""
    kids = nuclide(name + "Parent", *parent, -0.4)
    kids.append(chalk(name + "Arrow", "\u2192", -0.22))
    kids += nuclide(name + "Product", "X", "Y", "?", -0.1, product_texts)
    x = 0.05
    for r in rest:
        kids.append(chalk(name + "Plus%d" % len(kids), "+", x))
        x += 0.07
        if isinstance(r, tuple):
            if len(r) > 4:
                kids.append(chalk(name + r[3] + "Count", r[4], x - 0.01))
                x += 0.045
            kids += nuclide(name + r[3], r[0], r[1], r[2], x + 0.04)
            x += 0.16
        else:
            kids.append(chalk(name + "Gamma", r, x))
            x += 0.08
    return O(name, [], kids, pos=(0, 0, 0))
