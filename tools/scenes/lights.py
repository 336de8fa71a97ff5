"""The lights a bench part gives off besides the room's sun: a lit bulb's glow, an LED's, a room's
lamp."""


def point(intensity, reach, color):
    """A point Light of `intensity` reaching `reach` metres, in `color` (a code that lights it may
    start it at 0 and 0)."""
    return {"type": "Light", "lightType": "Point", "intensity": intensity, "range": reach, "color": list(color)}
