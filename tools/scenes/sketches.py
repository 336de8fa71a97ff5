"""Pictures drawn as shape lists (what `drawn_picture` and the bundle's vector pictures read:
"rect", "circle", "line", "poly" in the picture's unit square, y down): `face` (a person's head and
shoulders), `car_behind` (a car on the road behind, seen from the front) and `flip` (shapes upside
down about a height, the inverted image a mirror or lens forms)."""

P_SKIN, P_HAIR, P_CLOTH, P_EYE = (0.93, 0.75, 0.6), (0.3, 0.2, 0.14), (0.85, 0.3, 0.4), (0.15, 0.12, 0.12)


def flip(shapes, cy):
    """The shapes upside down about height cy (an inverted image)."""
    out = []
    for sh in shapes:
        if sh[0] == "circle":
            out.append(("circle", sh[1], 2 * cy - sh[2], sh[3], sh[4]))
        elif sh[0] == "rect":
            _, x0, y0, x1, y1, c, col = sh
            out.append(("rect", x0, 2 * cy - y1, x1, 2 * cy - y0, c, col))
        else:
            out.append((sh[0], [(x, 2 * cy - y) for x, y in sh[1]]) + tuple(sh[2:]))
    return out


def face(cx, cy, k, light=1.0):
    """A person's head and shoulders, k times the plane mirror's size, centred at (cx, cy)."""
    def tint(c):
        return tuple(min(1.0, v * light) for v in c)
    return [("rect", cx - 0.32 * k, cy + 0.16 * k, cx + 0.32 * k, cy + 0.6 * k, 0.12 * k, tint(P_CLOTH)),
            ("circle", cx, cy - 0.04 * k, 0.24 * k, tint(P_HAIR)),
            ("circle", cx, cy, 0.2 * k, tint(P_SKIN)),
            ("circle", cx - 0.07 * k, cy - 0.03 * k, 0.025 * k, P_EYE),
            ("circle", cx + 0.07 * k, cy - 0.03 * k, 0.025 * k, P_EYE),
            ("line", [(cx - 0.07 * k, cy + 0.08 * k), (cx, cy + 0.11 * k), (cx + 0.07 * k, cy + 0.08 * k)], 0.02 * k,
             P_EYE)]


def car_behind(cx, cy, k):
    """A car on the road behind, k times the plane mirror's size."""
    return [("rect", cx - 0.3 * k, cy - 0.1 * k, cx + 0.3 * k, cy + 0.16 * k, 0.06 * k, (0.2, 0.4, 0.85)),
            ("rect", cx - 0.2 * k, cy - 0.26 * k, cx + 0.2 * k, cy - 0.08 * k, 0.06 * k, (0.25, 0.45, 0.9)),
            ("rect", cx - 0.16 * k, cy - 0.22 * k, cx + 0.16 * k, cy - 0.11 * k, 0.03 * k, (0.8, 0.9, 1.0))] + [
        # its lamps, then its wheels
        ("circle", cx + side * 0.22 * k, cy - 0.0 * k, 0.05 * k, (1.0, 0.95, 0.6)) for side in (-1, 1)] + [
        ("circle", cx + side * 0.2 * k, cy + 0.17 * k, 0.07 * k, (0.1, 0.1, 0.12)) for side in (-1, 1)]
