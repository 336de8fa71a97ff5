"""Cameras that draw into an inset of the screen over the main camera's picture: a close view of a
needle's tip, a second angle on the bench, a mini map, a car seen from the roadside."""
from .core import O


def camera(name, rect, pos, rot=None, background=None, comps=(), active=False, **fields):
    """A camera `name` drawn after the main one (depth 1) into `rect` of the screen (its x, y, width
    and height as fractions of the screen's from its lower left, in a list or by name), on a plain
    `background` when given; `fields` the Camera's others (fieldOfView, orthographicSize,
    cullingMask), `comps` after it; hidden until the lab opens its inset unless `active`."""
    cam = {"type": "Camera", "depth": 1, "rect": rect}
    if background is not None:
        cam.update(clearFlags="SolidColor", backgroundColor=list(background))
    cam.update(fields)
    return O(name, [cam] + list(comps), pos=pos, rot=rot, active=active)
