"""The hints of a lab's own guided tour: words on a notice where the tour shows them, hidden until
their step, and for a step the tour can take for the student its button, which calls the tour's
method."""
from . import ui
from .core import bind, call


def hint(name, said, where, button=None, tour=None, size=24, color=ui.YELLOW, inset=(20, 10), shift=None,
         button_at=((-12, 0), (170, 50), ui.RIGHT, ui.RIGHT), button_size=20, button_color=ui.BLUE):
    """A hint `name` placed by `where`: its words (`inset` in from its edges, moved by `shift` when it
    has a button) and, with `button` (caption, method), the button placed by `button_at` in it,
    calling `method` on `tour` (the object and its component's type)."""
    h = ui.notice(name, said, where, inset, size, color, active=False)
    if button:
        if shift:
            h["children"][0]["rect"]["anchoredPosition"] = list(shift)
        b = ui.button_at(name + "Button", button[0], button_at, size=button_size, color=button_color)
        if tour:
            bind(b, call(tour[0], tour[1], button[1]))
        h["children"].append(b)
    return h
