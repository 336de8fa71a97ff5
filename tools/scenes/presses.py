"""`press`: a bench's buttons that each call a method of one component of the lab, bound from a
table of the buttons and their methods instead of a `bind` line each; `on` makes the calls of a
component whose type the source spells whole."""
import functools

from .core import bind, call


def on(target, kind, *first):
    """The calls of `target`'s component of type `kind`, by method and arguments; with `first`, the
    method (and its first arguments) every call names, so that a call gives only what differs."""
    return functools.partial(call, target, kind, *first)


def press(calls, *rows):
    """Binds each row's button (a row: the button, the method, then the method's arguments if it
    takes any) to `calls(method, *arguments)`; `calls` makes the call to the component, as `on`
    or `Namespace.on(target, kind)` does. Gives the buttons."""
    for button, method, *args in rows:
        bind(button, calls(method, *args))
    return [row[0] for row in rows]
