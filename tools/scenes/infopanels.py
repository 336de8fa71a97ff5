"""Information panels: a heading over a few lines of words, on a panel of one colour, with the
panel's own controls after them (a Close, the buttons of a card)."""
from . import ui


def titled(name, heading, words, where, heading_at, words_at, heading_size=30, words_size=24, head="Heading",
           text="Text", align="UpperLeft", kids=(), color=ui.PANEL, active=False):
    """A panel placed by `where`: its heading ("<name><head>", `heading_size` points, centred) placed
    by `heading_at`, its words ("<name><text>", `words_size` points, `align`ed) by `words_at`, then
    `kids`; hidden until the lab shows it unless `active`."""
    return ui.panel(name, [ui.text_at(name + head, heading, heading_at, heading_size),
                           ui.text_at(name + text, words, words_at, words_size, align=align)] + list(kids),
                    color, active, where)
