"""Texts in the bench's own space (the engine's `TextMesh`): a flask's letter, a bottle's label, a
clock's face, a caption beside an arrow. A line is `size` x `font` / 10 m high (the window draws it
at that height where the camera sees it), so a label is sized by `size` alone."""
from .core import O

INK = [0, 0, 0, 1]


def text3d(name, text, pos=None, size=0.02, color=INK, font=40, anchor="MiddleCenter", comps=(), kids=(),
           active=True, rot=None, tag=None, layer=None, **fields):
    """A TextMesh of `text` at `pos` (`rot`), `size` its characterSize, in `color`, `anchor`ed there (on
    the render `layer` where given); `fields` more of the TextMesh's own ("richText", "lineSpacing"),
    `comps` components after it."""
    mesh = dict({"type": "TextMesh", "text": text, "fontSize": font, "characterSize": size, "anchor": anchor,
                 "color": list(color)}, **fields)
    return O(name, [mesh] + list(comps), list(kids), active=active, pos=pos, rot=rot, tag=tag, layer=layer)


DARK_INK = [0.05, 0.05, 0.08, 1]


def ink(name, text, pos, size=0.02, active=True, color=DARK_INK, **more):
    """A dark label on the bench in the labs' usual letters (`text3d` with font 48)."""
    return text3d(name, text, pos, size, color, font=48, active=active, **more)


def on_card(name, text, pos, size=0.02, color=DARK_INK, active=True, card=(3, 8, 6), depth=0.004, behind=0.01,
            **more):
    """A dark label (`ink`) on a white card just behind it, so that it reads on grass, soil, sky or in
    a dark cupboard. `card` gives, in letter sizes, the card's width a letter of the longest line,
    the margin added to it and its height a line; `depth` its thickness and `behind` how far it
    stands behind the words."""
    from .apparatus import prop  # apparatus itself letters its parts with text3d
    lines = text.split("\n")
    per_letter, margin, line_height = card
    width = max(len(line) for line in lines) * per_letter * size + margin * size
    back = prop(name + "Card", "cube", (0, 0, behind), (width, line_height * size * len(lines), depth), [1, 1, 1, 1])
    return ink(name, text, pos, size, active, color, kids=[back], **more)
