"""A module's own classes in its scene: the components and calls a scene source names with the
module's prefix ("MO1.Example"), so that a source need not spell the prefix on each."""
from .core import call


class Namespace:
    def __init__(self, ns):
        self.ns = ns

    def comp(self, kind, **fields):
        """A component of the module's class `kind`, with its fields."""
        return dict({"type": self.ns + kind}, **fields)

    def add(self, o, kind, **fields):
        """`o` with a component of the module's class `kind` added last."""
        o["components"].append(self.comp(kind, **fields))
        return o

    def call(self, target, kind, method, *args):
        """A persistent call of `method` on `target`'s component of the module's class `kind`."""
        return call(target, self.ns + kind, method, *args)

    def on(self, target, kind):
        """The calls of `target`'s component of the module's class `kind`, by method and arguments:
        `ev = ns.on(events, "UIEventHandler")`, then `ev("LoadScene", 0)`."""
        return lambda method, *args: call(target, self.ns + kind, method, *args)
