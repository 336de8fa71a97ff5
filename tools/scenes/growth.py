"""Growth from one stage to the next as a storyboard draws it, shapes for `drawn_picture` on a unit
square (y down): the `mother` standing, her belly rounder at each of five stages; the `child` in the
womb (a ball of cells, then the curled embryo growing); a `bird` from its egg to the grown chicken."""

SKIN, DRESS, CHILD = (0.88, 0.7, 0.56), (0.35, 0.55, 0.8), (0.93, 0.62, 0.55)


def mother(k):
    """The mother standing, her belly rounder stage by stage."""
    belly = 0.06 + 0.035 * k
    return [("circle", 0.5, 0.16, 0.1, SKIN), ("rect", 0.38, 0.27, 0.62, 0.75, 0.05, DRESS),
            ("circle", 0.56, 0.52, belly, DRESS), ("rect", 0.4, 0.75, 0.47, 0.97, 0.02, SKIN),
            ("rect", 0.53, 0.75, 0.6, 0.97, 0.02, SKIN)]


def child(i):
    """The child in the womb at its stage: a ball of cells, then the curled embryo growing."""
    size = 0.08 + 0.045 * i
    out = [("circle", 0.5, 0.5, size, CHILD)]
    if i >= 2:
        out += [("circle", 0.5 + size * 0.55, 0.5 - size * 0.5, size * 0.55, CHILD)]
    if i >= 5:
        out += [("line", [(0.5 - size * 0.6, 0.5 + size * 0.6), (0.5 - size * 0.9, 0.5 + size * 0.2)], 0.04, CHILD)]
    return out


def bird(k):
    """From the egg to the grown chicken."""
    yellow, white, brown = (0.98, 0.85, 0.3), (0.97, 0.95, 0.9), (0.75, 0.45, 0.25)
    if k == 0:
        return [("circle", 0.5, 0.55, 0.28, white)]
    if k == 1:
        return [("circle", 0.5, 0.55, 0.28, white), ("line", [(0.3, 0.5), (0.45, 0.6), (0.55, 0.45), (0.7, 0.55)],
                                                    0.03, (0.4, 0.4, 0.4))]
    if k == 2:
        return [("circle", 0.5, 0.6, 0.22, yellow), ("circle", 0.62, 0.38, 0.12, yellow),
                ("poly", [(0.72, 0.38), (0.82, 0.42), (0.72, 0.44)], (0.95, 0.55, 0.1))]
    if k == 3:
        return [("circle", 0.45, 0.6, 0.25, (0.9, 0.75, 0.45)), ("circle", 0.65, 0.33, 0.12, (0.9, 0.75, 0.45)),
                ("poly", [(0.75, 0.33), (0.86, 0.37), (0.75, 0.4)], (0.95, 0.55, 0.1))]
    return [("circle", 0.45, 0.6, 0.3, brown), ("circle", 0.68, 0.3, 0.13, brown),
            ("poly", [(0.62, 0.15), (0.68, 0.08), (0.74, 0.15)], (0.85, 0.1, 0.1)),
            ("poly", [(0.79, 0.3), (0.9, 0.34), (0.79, 0.37)], (0.95, 0.55, 0.1))]
