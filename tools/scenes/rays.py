"""Ray diagrams of a spherical mirror on an optical bench (the mirrors labs'): `image_of` (where the
image of an object stands and how large, by the mirror formula), `describe` (the image in words)
and `mirror_rays` (the three rays from the object's tip, reflected, with their extensions behind
the mirror where the image is virtual); and `drag_protractor`, the protractor a student drags over
an optics bench to read the angles."""
import math

from . import apparatus
from .core import R

PROTRACTOR_SCALES = ("sprites/protractor-0.png", "sprites/protractor-180.png")


def image_of(f, u):
    """(v, m) of an object u before a mirror of focal length f (None: plane); v None at infinity."""
    if f is None:
        return -u, 1.0
    if abs(u - f) < 1e-9:
        return None, None
    v = f * u / (u - f)
    return v, -v / u


def describe(f, u):
    """The image's kind, size and place in the words the bench shows."""
    v, m = image_of(f, u)
    if v is None:
        return "At F: the rays leave parallel - no image"
    kind = "Real, inverted" if v > 0 else "Virtual, erect"
    size = "same size" if abs(abs(m) - 1) < 1e-6 else ("magnified" if abs(m) > 1 else "diminished")
    return "%s, %s (v = %d cm)" % (kind, size, round(v * 100))


def unit(d):
    n = math.hypot(*d)
    return (d[0] / n, d[1] / n)


def mirror_rays(f, u, world_x, h, axis_y, left):
    """The three rays from the tip of an object `h` high, u before a mirror of focal length f (None:
    plane) whose pole stands at `world_x` on the axis at height `axis_y`, the bench's left end at
    `left`: each (points of the incident and reflected ray, points of its backward extension behind
    the mirror or None), or None where that ray does not exist for this place."""
    v, m = image_of(f, u)
    tip = (-u, h)
    image = None if v is None else (-v, m * h)

    def hit_through(px):
        """Where the line from (px, 0) through the tip meets the mirror (x = 0)."""
        if abs(tip[0] - px) < 1e-9:
            return None
        t = (0 - px) / (tip[0] - px)
        return (0, t * tip[1])

    # Ray 1 parallel to the axis, ray 2 to the pole, ray 3 through (or towards) the focus.
    hits = [(0, h), (0, 0), None if f is None else hit_through(-f)]
    out = []
    for hit in hits:
        if hit is None or abs(hit[1]) > 0.13:
            out.append(None)
            continue
        if image is None:
            # At F the reflected rays leave parallel to the ray through C.
            d = unit((-2 * f - tip[0], 0 - tip[1]))
            if d[0] > 0:
                d = (-d[0], -d[1])
        elif image[0] < 0:
            d = unit((image[0] - hit[0], image[1] - hit[1]))
        else:
            d = unit((hit[0] - image[0], hit[1] - image[1]))
        reach = (left + 0.05 - hit[0]) / d[0] if d[0] < 0 else 0.3
        if image is not None and image[0] < 0:
            reach = max(reach, math.hypot(image[0] - hit[0], image[1] - hit[1]) + 0.05)
        end = (hit[0] + d[0] * reach, hit[1] + d[1] * reach)
        end = (end[0], max(-0.18, min(0.2, end[1])))
        pts = [(world_x + p[0], axis_y + p[1], 0) for p in (tip, hit, end)]
        back = None
        if image is not None and image[0] > 0:
            back = [(world_x + p[0], axis_y + p[1], 0) for p in (hit, image)]
        out.append((pts, back))
    return out


def drag_protractor(ns, name, pos, radius, rot_speed, active=False):
    """The protractor a student drags over an optics bench: the scene library's protractor, its two
    printed scales (numbered from either end, drawn as the lab's own pictures), on the lab's
    `ProtractorDrag` (the scales, the normal lines, the turn and its four presets). Gives the
    protractor, its parts and that component, for the fields a bench adds to it."""
    from . import drawn_picture
    scale0, scale180 = PROTRACTOR_SCALES
    for path, zero_right in zip(PROTRACTOR_SCALES, (True, False)):
        drawn_picture(path, 640, 320, apparatus.protractor_printing(zero_right))
    protractor, parts = apparatus.protractor(name, pos, radius, scale0=scale0, scale180=scale180, active=active)
    drag = {"type": ns + "ProtractorDrag", "protractorScale": R(parts["image"], "Image"),
            "scale0": {"asset": scale0}, "scale180": {"asset": scale180}, "normalLine": R(parts["normal"]),
            "normaLineVertical": R(parts["vertical"]), "normalLineHorizontal": R(parts["horizontal"]),
            "protractorRot": R(parts["rot"]), "protRotVectors": [R(p) for p in parts["presets"]],
            "rotSpeedP": rot_speed, "totalProCount": 4}
    protractor["components"].append(drag)
    return protractor, parts, drag
