"""Keyframed curves for the clips of animator states and legacy clips: what a student sees move.

    state("TesttubeToStand", 2, events=[(2, "OnStand")],
          curves=[move("TestTube", (0, (0.3, 0.1, 0)), (2, (0, 0.45, 0))),
                  show("TestTube/Bubbles", (0, False), (1.5, True))])

A curve's `path` is below the object that carries the animator ("" for that object); keys are
(time in seconds, value) pairs in time order. A state given no length lasts until its last key;
the labs give every step its length, so the steps' timing does not depend on the keys.
"""


def _keys(keys):
    out = []
    for t, v in keys:
        out.append([t, list(v) if isinstance(v, tuple) else v])
    return out


def curve(path, prop, *keys, interpolation=None):
    """A curve of any property the engine animates (see engine/anim/AnimationCurve.h)."""
    c = {"property": prop, "keys": _keys(keys)}
    if path:
        c["path"] = path
    if interpolation:
        c["interpolation"] = interpolation
    return c


def move(path, *keys, smooth=True):
    """Local position keys: (time, (x, y, z)). Smooth by default, so apparatus eases in and out."""
    return curve(path, "localPosition", *keys, interpolation="smooth" if smooth else None)


def turn(path, *keys, smooth=True):
    """Local rotation keys in Euler degrees: (time, (x, y, z))."""
    return curve(path, "localEulerAngles", *keys, interpolation="smooth" if smooth else None)


def scale(path, *keys, smooth=True):
    """Local scale keys: (time, (x, y, z))."""
    return curve(path, "localScale", *keys, interpolation="smooth" if smooth else None)


def show(path, *keys):
    """Active keys: (time, True/False); each holds until the next."""
    return curve(path, "active", *keys)


def colour(path, *keys, prop="_Color"):
    """Material colour keys: (time, (r, g, b, a)) or (time, "#RRGGBB")."""
    return curve(path, "material." + prop, *keys)


def value(path, prop, *keys):
    """Material number keys (for example "_Brightness"): (time, number)."""
    return curve(path, "material." + prop, *keys)


def weight(path, shape, *keys):
    """Blend-shape weight keys (0 to 100): (time, number)."""
    return curve(path, "blendShape." + shape, *keys)


def with_curves(state, *curves):
    """Adds curves to a state record (or a clip record) made elsewhere; returns it."""
    state.setdefault("curves", []).extend(curves)
    return state


def pour(rest, over, tilt, rest_rot=(0, 0, 0), length=1):
    """A vessel lifted from `rest` to `over` what it pours into, tipped `tilt` degrees about z (negative
    tips its mouth towards +x), held while it pours, and put back where it was, over `length` s."""
    t = [k * length for k in (0, 0.3, 0.45, 0.75, 1)]
    tipped = (rest_rot[0], rest_rot[1], rest_rot[2] + tilt)
    return [move("", (t[0], tuple(rest)), (t[1], tuple(over)), (t[3], tuple(over)), (t[4], tuple(rest))),
            turn("", (t[0], tuple(rest_rot)), (t[1], tuple(rest_rot)), (t[2], tipped), (t[3], tipped),
                 (t[4], tuple(rest_rot)))]


def carry(rest, to, via=None, length=1):
    """A part carried from `rest` to `to` (over `via` half-way) in `length` s, where it stays."""
    keys = [(0, tuple(rest))] + ([(0.5 * length, tuple(via))] if via else []) + [(length, tuple(to))]
    return [move("", *keys)]


def flame(path, full=1.0, start=0.0, length=1):
    """A burner's flame lit: shown, its `_Flame_Size` growing from `start` to `full` in `length` s."""
    return [show(path, (0, True)), value(path, "_Flame_Size", (0, start), (length, full))]


def held(rest, at, times, turned=None, upright=(0, 0, 0), path=""):
    """A part taken from `rest` to `at` by the first of `times` (s), held there until the second and
    put back by the third; where `turned` is given, turned from `upright` to it and back on the same
    beats (a bottle tipped over a flask, a tube emptied into another)."""
    t1, t2, t3 = times
    out = [move(path, (0, tuple(rest)), (t1, tuple(at)), (t2, tuple(at)), (t3, tuple(rest)))]
    if turned is not None:
        out.append(turn(path, (0, tuple(upright)), (t1, tuple(turned)), (t2, tuple(turned)), (t3, tuple(upright))))
    return out
