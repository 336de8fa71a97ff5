"""The four views round a bench the view buttons glide the camera to: the front, the left and right
sides (one the other's mirror across the bench's middle) and the top, each looking down at its own
pitch."""


def around(front, side, top, yaw=90):
    """The views by name, each a (position, rotation) pair: `front`, `side` (the right one's place;
    the left one stands mirrored at -x) and `top` each a (position, pitch); the sides turned `yaw`
    degrees in towards the bench."""
    (fp, fa), ((sx, sy, sz), sa), (tp, ta) = front, side, top
    return {"Front": (fp, (fa, 0, 0)), "Left": ((-sx, sy, sz), (sa, yaw, 0)), "Right": ((sx, sy, sz), (sa, -yaw, 0)),
            "Top": (tp, (ta, 0, 0))}
