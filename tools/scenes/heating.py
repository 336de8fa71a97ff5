"""The heating apparatus of a bench, in the shapes the kit's heating family reads: `knob` (a burner's
knob, each click turning it on or off), `flame` (the kit's flame, "Bunsane_Plane Variant", over the
burner, drawn only while it burns), `heater` (a burner with its knob and flame under a tripod) and
`thermometer` (a thermometer whose mercury line, "Mercury_Line_2", rises by its state; the lab's
`ThermometerUtils` reads it)."""
from . import apparatus, kit
from .animators import state
from .core import O
from .curves import move, scale, turn, value

GLASS = apparatus.GLASS
MERCURY = [0.75, 0.1, 0.1, 1]
RISE = 8  # seconds the mercury takes from the start mark to the top of the scale
STEP = 1  # seconds of a part's own step clip


def knob(ns, name, triggers, pos):
    """A burner knob: each click turns it (on, then off)."""
    k = kit.part(ns, name, triggers, toggle=2)
    apparatus.look(k, "cylinder", pos, (0.05, 0.015, 0.05), [0.8, 0.15, 0.12, 1], (90, 0, 0))
    on, off = triggers
    return kit.clips(k, **{on: [turn("", (0, (90, 0, 0)), (STEP, (90, 0, 90)))],
                           off: [turn("", (0, (90, 0, 90)), (STEP, (90, 0, 0)))]})


def flame(x, z, top):
    """The burner's flame ("Bunsane_Plane Variant"): drawn only while the burner burns."""
    # Drawn from its foot at the barrel's top, as tall as the burner's heat makes it (0.3 to 1 of this).
    f = apparatus.prop("Bunsane_Plane Variant", "capsule", (x, top + 0.2, z), (0.06, 0.2, 0.06), apparatus.FLAME)
    f["components"][0]["enabled"] = False
    f["components"][0]["material"]["floats"] = {"_Flame_Size": 0.3}
    return f


def thermometer(ns, name, bulb_at, length, start, top, state_name, events=(), extra_states=()):
    """A thermometer standing in a beaker: its glass, its bulb and the mercury line ("Mercury_Line_2",
    whose "_tile" is the reading) that its rise state drives from `start` to `top`."""
    x, y, z = bulb_at
    line = apparatus.prop("Mercury_Line_2", "cylinder", (0, 0.02, 0), (0.008, 0.02, 0.008), MERCURY)
    line["components"][0]["material"]["floats"] = {"_tile": start}
    grown = 0.02 + (length / 2 - 0.02) * 0.9
    t = O(name, [{"type": ns + "ThermometerUtils"},
                 kit.anim(name, [state(state_name, RISE, list(events), curves=[
                     value("Mercury_Line_2", "_tile", (0, start), (RISE, top)),
                     scale("Mercury_Line_2", (0, (0.008, 0.02, 0.008)), (RISE, (0.008, grown, 0.008))),
                     move("Mercury_Line_2", (0, (0, 0.02, 0)), (RISE, (0, grown, 0)))])] + list(extra_states))],
          [apparatus.prop(name + "Glass", "cylinder", (0, length / 2, 0), (0.022, length / 2, 0.022), GLASS),
           apparatus.prop(name + "Bulb", "sphere", (0, 0, 0), (0.028, 0.028, 0.028), MERCURY), line],
          pos=(x, y, z))
    return t


def heater(ns, prefix, x, z, knob_name, triggers, tripod_height=0.3):
    """A burner on the bench with its knob and flame, a tripod over it."""
    top = 0.2
    return [apparatus.burner(prefix + "Burner", (x, 0, z), height=top), flame(x, z, top),
            knob(ns, knob_name, triggers, (x + 0.1, 0.04, z - 0.02)),
            apparatus.tripod(prefix + "Tripod", (x, 0, z), height=tripod_height, radius=0.13)]
