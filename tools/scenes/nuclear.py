"""Nuclear equations written in chalk on a board, as a student reads them: `nuclide` (mass number
over atomic number at the left of the symbol), `chalk` (a sign of the equation) and `equation`
(parent -> product + what is given off), the product's numbers left for the student to find; and the
bench the rays of a decay fly across: `lead_block` (the source's shield), `charged_plates` (the
electric field with its power supply), `field_magnet` (the magnetic field of a U magnet's poles) and
`detector_screen`."""
from . import apparatus, labels
from .core import O

CHALK = [1, 1, 1, 1]
LEAD = [0.32, 0.33, 0.36, 1]
BIG, SMALL = 0.016, 0.009  # the symbols' letters and the numbers'
LETTER = 3  # a letter's width, in letter sizes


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
            x += 0.16 + LETTER * BIG * (len(r[2]) - 1)  # a symbol of two letters ("He") is wider
        else:
            kids.append(chalk(name + "Gamma", r, x))
            x += 0.08
    return O(name, [], kids, pos=(0, 0, 0))


def lead_block(name, x):
    """The lead block the source sits in, at `x` on the bench: open at the top and at the front, so the
    source is seen inside; a slot in its right wall lets the rays out."""
    return apparatus.group(name, (x, 0, 0), [
        apparatus.block("LeadBase", (0, 0.03, 0), (0.2, 0.06, 0.2), LEAD),
        apparatus.block("LeadBack", (0, 0.17, 0.08), (0.2, 0.22, 0.04), LEAD),
        apparatus.block("LeadLeft", (-0.08, 0.17, 0), (0.04, 0.22, 0.2), LEAD),
        apparatus.block("LeadFront", (0, 0.1, -0.08), (0.2, 0.08, 0.04), LEAD),
        apparatus.block("LeadRightLow", (0.08, 0.125, 0), (0.04, 0.13, 0.2), LEAD),
        apparatus.block("LeadRightHigh", (0.08, 0.255, 0), (0.04, 0.05, 0.2), LEAD)])


def charged_plates(beam, x0, x1, supply_at):
    """The electric field across rays at height `beam` from `x0` to `x1` ("ElectricField"): a - plate
    above them, a + plate below, on insulating posts, each with its sign on a white tag at its front
    edge, wired to the power supply at `supply_at` behind: its wires reach the plates' back edges (the
    - one over the top plate, the + one low under the rays), so none crosses them."""
    length, mid = x1 - x0, (x0 + x1) / 2
    minus_plate = apparatus.block("MinusPlate", (mid, beam + 0.13, 0), (length, 0.01, 0.2), [0.25, 0.3, 0.4, 1])
    plus_plate = apparatus.block("PlusPlate", (mid, beam - 0.13, 0), (length, 0.01, 0.2), [0.8, 0.25, 0.2, 1])
    posts = [apparatus.barrel("Post%d" % i, (x, (beam + 0.13) / 2, 0.09), (0.012, (beam + 0.13) / 2, 0.012),
                              [0.92, 0.92, 0.88, 1]) for i, x in enumerate((x0 + 0.02, x1 - 0.02))]
    signs = [apparatus.block("MinusTag", (mid, beam + 0.16, -0.1), (0.05, 0.05, 0.004), [0.97, 0.97, 0.95, 1]),
             labels.ink("MinusSign", "\u2212", (mid, beam + 0.16, -0.103), 0.008),
             apparatus.block("PlusTag", (mid, beam - 0.16, -0.1), (0.05, 0.05, 0.004), [0.97, 0.97, 0.95, 1]),
             labels.ink("PlusSign", "+", (mid, beam - 0.16, -0.103), 0.008, color=[0.6, 0.05, 0.02, 1])]
    supply = apparatus.group("PowerSupply", supply_at, [
        apparatus.block("SupplyBox", (0, 0.06, 0), (0.2, 0.12, 0.1), [0.2, 0.22, 0.26, 1]),
        apparatus.barrel("TerminalPlus", (-0.05, 0.06, -0.055), (0.016, 0.006, 0.016), [0.85, 0.15, 0.1, 1],
                         rot=(90, 0, 0)),
        apparatus.barrel("TerminalMinus", (0.05, 0.06, -0.055), (0.016, 0.006, 0.016), [0.1, 0.1, 0.1, 1],
                         rot=(90, 0, 0))])
    sx, sz = supply_at[0], supply_at[2] - 0.06
    wires = [apparatus.tube("WirePlus", [(sx - 0.05, 0.06, sz), (sx - 0.05, 0.05, 0.15), (x0 - 0.05, 0.05, 0.15),
                                         (x0 + 0.02, beam - 0.135, 0.09)], 0.003, [0.85, 0.15, 0.1, 1]),
             apparatus.tube("WireMinus", [(sx + 0.05, 0.06, sz), (sx + 0.05, 0.36, 0.15), (x0 - 0.02, 0.36, 0.12),
                                          (x0 + 0.02, beam + 0.135, 0.09)], 0.003, [0.1, 0.1, 0.1, 1])]
    return O("ElectricField", [], [minus_plate, plus_plate, supply] + posts + signs + wires)


def field_magnet(beam, x0, x1, north_front=True):
    """The magnetic field across rays at height `beam` from `x0` to `x1` ("MagneticField", hidden): a U
    magnet with one pole in front of the rays (see-through, so the rays show behind it), the N pole
    unless `north_front` is false, and the other behind them, on their yoke, with their letters."""
    length, mid = x1 - x0, (x0 + x1) / 2
    red, blue = [0.85, 0.2, 0.2], [0.2, 0.35, 0.85]
    front, back = ("N", "S") if north_front else ("S", "N")
    front_rgb, back_rgb = (red, blue) if north_front else (blue, red)
    pole_front = apparatus.block("Pole" + front, (mid, beam, -0.14), (length, 0.26, 0.04), front_rgb + [0.3])
    pole_back = apparatus.block("Pole" + back, (mid, beam, 0.14), (length, 0.26, 0.04), back_rgb + [1])
    yoke = apparatus.block("Yoke", (mid, 0.035, 0), (length, 0.07, 0.32), [0.55, 0.56, 0.6, 1])
    word = {"N": "North", "S": "South"}
    tag_rgb = [0.6, 0.05, 0.05] if north_front else [0.08, 0.15, 0.5]
    return O("MagneticField", [], [
        pole_front, pole_back, yoke,
        apparatus.block(word[front] + "Tag", (mid - 0.25, beam + 0.09, -0.162), (0.06, 0.06, 0.003), tag_rgb + [1]),
        labels.ink(word[front] + "Letter", front, (mid - 0.25, beam + 0.09, -0.165), 0.01, color=[1, 1, 1, 1]),
        labels.ink(word[back] + "Letter", back, (mid + 0.25, beam + 0.09, 0.115), 0.014, color=[1, 1, 1, 1]),
        labels.ink("MagnetWord", "Magnet", (mid, 0.035, -0.162), 0.008)], active=False)


def detector_screen(x):
    """The detector screen the rays end on, at `x`, on its foot, turned towards the source."""
    return apparatus.group("DetectorScreen", (x, 0, 0), [
        apparatus.block("ScreenPane", (0, 0.22, 0), (0.02, 0.4, 0.3), [0.9, 1, 0.85, 1]),
        apparatus.block("ScreenFoot", (0, 0.01, 0), (0.12, 0.02, 0.2), apparatus.METAL)], rot=(0, -30, 0))
