"""Bench pieces of the magnet benches: bar magnets with their red north and blue south halves and
their letters, pins, a compass with its card, a stand with a sliding clamp, a bowl, a sheet of paper,
a candle, a coil on an iron bar with its switch, an AC regulator and a hammer machine. Each piece is
a group whose origin is its foot (or, for a magnet, its centre), built on apparatus' meshes."""
from . import apparatus
from .core import O
from .labels import text3d

RED = [1, 0.42, 0.36, 1]
BLUE = [0.42, 0.62, 1, 1]
INK = [0.03, 0.03, 0.06, 1]
STEEL = [0.72, 0.74, 0.78, 1]
IRON = [0.38, 0.39, 0.42, 1]
COPPER = [0.85, 0.45, 0.2, 1]
WHITE = [1, 1, 1, 1]
PAPER = [0.96, 0.95, 0.9, 1]
WAX = [0.97, 0.93, 0.8, 1]
CLAY = [0.7, 0.42, 0.25, 1]


PLATE = [0.98, 0.96, 0.9, 1]  # the pale plate a pole's letter is printed on


def pole_letter(name, letter, pos, thick, unit=1.0, plate=False, active=True):
    """A pole's letter in dark ink lying on a magnet's top face (`pos` on the face, `thick` the bar's
    thickness). With `plate` it is printed smaller on a pale plate inside the face, so that it reads
    however the face is lit and never overhangs the face's edge onto a shaded side."""
    if not plate:
        return text3d(name, letter, (pos[0], pos[1] + 0.001 * unit, pos[2]), size=thick * 0.5, color=INK, font=40,
                      rot=(90, 0, 0), active=active)
    # The letter's face looks up, so the plate lies behind it along its local +z.
    card = apparatus.prop(name + "Plate", "cube", (0, 0, 0.001 * unit), (thick * 0.9, thick * 0.9, 0.001 * unit),
                          PLATE)
    o = text3d(name, letter, (pos[0], pos[1] + 0.0016 * unit, pos[2]), size=thick * 0.4, color=INK, font=40,
               rot=(90, 0, 0), active=active, kids=[card])
    return o


def bar_magnet(name, length=0.16, thick=0.025, north_right=True, comps=(), pos=(0, 0, 0), rot=(0, 0, 0),
               letters=True, active=True, unit=1.0, plates=False):
    """A bar magnet along local x, its centre at the origin: the north half red, the south half blue,
    "N" and "S" on its top face (on pale plates with `plates`). `unit` draws it in other units (the
    attraction bench's magnets are drawn 8 of their own units long under a parent scaled down)."""
    L, T = length * unit, thick * unit
    n = 1 if north_right else -1
    kids = [apparatus.prop(name + "North", "cube", (n * L / 4, 0, 0), (L / 2, T, T), RED),
            apparatus.prop(name + "South", "cube", (-n * L / 4, 0, 0), (L / 2, T, T), BLUE)]
    if letters:
        # Dark letters on the top face: the halves' red and blue are light enough to read them on.
        kids += [pole_letter(name + "N", "N", (n * L / 4, T / 2, 0), T, unit, plates),
                 pole_letter(name + "S", "S", (-n * L / 4, T / 2, 0), T, unit, plates)]
    o = apparatus.group(name, pos, kids, rot=rot, comps=comps, active=active)
    return o


def magnet_collider(o, length=0.16, thick=0.025, unit=1.0, active=True):
    """A click box round a bar magnet made by bar_magnet (switched off until a step turns it on without
    `active`)."""
    o["components"].append(apparatus.box_collider((length * unit, thick * unit * 1.6, thick * unit * 1.6),
                                                   active=active))
    return o


def pin(name, pos, yaw=0, length=0.035, active=True):
    """A steel pin lying along its local z (a rotation of -90 about x stands it up), its head at +z."""
    return apparatus.group(name, pos, [
        apparatus.prop(name + "Shank", "cylinder", (0, 0, 0), (0.0025, length / 2, 0.0025), STEEL, rot=(90, 0, 0)),
        apparatus.prop(name + "Head", "sphere", (0, 0, length / 2), (0.006, 0.006, 0.006), STEEL)],
        rot=(0, yaw, 0), active=active)


def pins(prefix, places, yaws=None):
    """Pins at `places`, each turned about the vertical by its yaw (a scatter when none is given)."""
    yaws = yaws or [(37 * i) % 180 for i in range(len(places))]
    return [pin("%s%d" % (prefix, i), p, yaws[i % len(yaws)]) for i, p in enumerate(places)]


def marker(name, pos, rot=(0, 0, 0)):
    """An empty place the code sends a piece to."""
    return apparatus.group(name, pos, [], rot=rot)


def compass(name, pos, radius=0.06, comps=(), letters_at=0.75, needle=0.7, letter_size=0.09):
    """A compass: a brass case, a white card with N, E, S, W (`letters_at` of the radius out, each
    `letter_size` of the radius high), and its needle (red end north, reaching `needle` of the radius
    out). The card turns with the case (the student turns the whole compass)."""
    kids = [apparatus.prop(name + "Case", "cylinder", (0, 0.006, 0), (radius * 2, 0.006, radius * 2),
                           apparatus.BRASS),
            apparatus.prop(name + "Card", "cylinder", (0, 0.0125, 0), (radius * 1.8, 0.0008, radius * 1.8), WHITE),
            apparatus.prop(name + "NeedleN", "cube", (0, 0.016, radius * needle / 2), (0.008, 0.003, radius * needle),
                           RED),
            apparatus.prop(name + "NeedleS", "cube", (0, 0.016, -radius * needle / 2), (0.008, 0.003, radius * needle),
                           [0.2, 0.2, 0.22, 1])]
    r = letters_at
    # 1.7 mm over the card's top (0.0133): at 0.2 mm the window's depth buffer could not part the far
    # letter from the card, which drew over it.
    for letter, (x, z) in zip("NESW", [(0, r), (r, 0), (0, -r), (-r, 0)]):
        kids.append(text3d(name + letter, letter, (x * radius, 0.015, z * radius), size=radius * letter_size,
                           color=[0.05, 0.05, 0.08, 1], rot=(90, 0, 0)))
    o = apparatus.group(name, pos, kids, comps=comps)
    o["components"].append(apparatus.box_collider((radius * 2, 0.03, radius * 2), (0, 0.01, 0)))
    return o


def stand(name, pos, height=0.4, reach=0.14, comps=()):
    """A retort stand: its base and rod (the rod at the base's back); the clamp is made apart (it slides)."""
    return apparatus.group(name, pos, [
        apparatus.prop(name + "Base", "cube", (0, 0.008, 0), (0.16, 0.016, 0.12), [0.25, 0.25, 0.28, 1]),
        apparatus.prop(name + "Rod", "cylinder", (-reach, height / 2, 0), (0.012, height / 2, 0.012), STEEL)],
        comps=comps)


def bowl(name, pos, radius=0.05, comps=(), kids=()):
    """A shallow clay bowl."""
    return apparatus.group(name, pos, [
        apparatus.prop(name + "Body", "cylinder", (0, 0.015, 0), (radius * 2, 0.015, radius * 2), CLAY)] + list(kids),
        comps=comps)


def paper(name, pos, size=(0.14, 0.1), comps=()):
    """A sheet of paper with a few torn scraps on it."""
    kids = [apparatus.prop(name + "Sheet", "cube", (0, 0.001, 0), (size[0], 0.002, size[1]), PAPER)]
    for i, (x, z) in enumerate([(-0.03, 0.02), (0.02, -0.015), (0.035, 0.025)]):
        kids.append(apparatus.prop("%sScrap%d" % (name, i), "cube", (x, 0.003, z), (0.012, 0.002, 0.009), WHITE,
                                   rot=(0, 25 * i, 0)))
    return apparatus.group(name, pos, kids, comps=comps)


def candle(name, pos, height=0.08, lit=True):
    """A wax candle on its saucer, its flame lit."""
    kids = [apparatus.prop(name + "Saucer", "cylinder", (0, 0.003, 0), (0.06, 0.003, 0.06), [0.8, 0.8, 0.82, 1]),
            apparatus.prop(name + "Wax", "cylinder", (0, height / 2 + 0.006, 0), (0.025, height / 2, 0.025), WAX),
            apparatus.prop(name + "Flame", "sphere", (0, height + 0.02, 0), (0.012, 0.026, 0.012), apparatus.FLAME,
                           active=lit)]
    return apparatus.group(name, pos, kids)


def coil_on_bar(name, pos, length=0.2, turns=10, comps=()):
    """An iron bar wound with copper wire, on two small blocks."""
    kids = [apparatus.prop(name + "Bar", "cylinder", (0, 0.035, 0), (0.02, length / 2, 0.02), IRON, rot=(0, 0, 90)),
            apparatus.prop(name + "BlockL", "cube", (-length / 2 + 0.01, 0.012, 0), (0.02, 0.024, 0.03), apparatus.WOOD),
            apparatus.prop(name + "BlockR", "cube", (length / 2 - 0.01, 0.012, 0), (0.02, 0.024, 0.03), apparatus.WOOD)]
    for i in range(turns):
        x = -length * 0.35 + i * length * 0.7 / (turns - 1)
        kids.append(apparatus.prop("%sTurn%d" % (name, i), "cylinder", (x, 0.035, 0), (0.03, 0.003, 0.03), COPPER,
                                   rot=(0, 0, 90)))
    return apparatus.group(name, pos, kids, comps=comps)


def switch_box(name, pos, caption="Switch", comps=()):
    """A switch on its box: the lamp on its top shows red (off) or green (on); its box takes the click."""
    lamp = apparatus.prop(name + "Lamp", "cylinder", (0, 0.045, 0), (0.03, 0.006, 0.03), RED)
    o = apparatus.group(name, pos, [
        apparatus.prop(name + "Box", "cube", (0, 0.02, 0), (0.08, 0.04, 0.06), [0.22, 0.22, 0.25, 1]), lamp,
        text3d(name + "Caption", caption, (0, 0.02, -0.031), size=0.004, color=WHITE, rot=(0, 0, 0))], comps=comps)
    o["components"].append(apparatus.box_collider((0.08, 0.05, 0.06), (0, 0.025, 0)))
    return o, lamp


def hammer_machine(name, pos, comps=()):
    """A hammer machine: its base and anvil, the frame, the hammer (head on its shaft) that moves up and
    down above the anvil; returns the machine and the hammer. The anvil is half a bar magnet long, so
    that the pins hanging from a magnet's ends laid on it hang clear of it as the student sees them."""
    hammer = apparatus.group(name + "Hammer", (0, 0.2, 0), [
        apparatus.prop(name + "HammerShaft", "cylinder", (0, 0.06, 0), (0.012, 0.06, 0.012), apparatus.WOOD),
        apparatus.prop(name + "HammerHead", "cube", (0, 0, 0), (0.07, 0.035, 0.035), [0.3, 0.3, 0.33, 1])])
    machine = apparatus.group(name, pos, [
        apparatus.prop(name + "Base", "cube", (0, 0.01, 0), (0.24, 0.02, 0.14), [0.3, 0.32, 0.36, 1]),
        apparatus.prop(name + "Anvil", "cube", (0, 0.04, 0), (0.08, 0.04, 0.06), [0.2, 0.2, 0.22, 1]),
        apparatus.prop(name + "Post", "cube", (-0.1, 0.16, 0), (0.02, 0.28, 0.04), [0.3, 0.32, 0.36, 1]),
        apparatus.prop(name + "Arm", "cube", (-0.045, 0.3, 0), (0.13, 0.02, 0.04), [0.3, 0.32, 0.36, 1]),
        hammer], comps=comps)
    return machine, hammer


def regulator(name, pos, comps=()):
    """An AC regulator: a box with a dial and a lamp that shows red (off) or green (on)."""
    lamp = apparatus.prop(name + "Lamp", "cylinder", (0.03, 0.065, 0), (0.02, 0.004, 0.02), RED)
    o = apparatus.group(name, pos, [
        apparatus.prop(name + "Box", "cube", (0, 0.03, 0), (0.12, 0.06, 0.09), [0.85, 0.85, 0.8, 1]),
        apparatus.prop(name + "Dial", "cylinder", (-0.02, 0.065, 0), (0.04, 0.008, 0.04), [0.15, 0.15, 0.17, 1]),
        lamp, text3d(name + "Caption", "AC", (0, 0.03, -0.046), size=0.006, color=[0.1, 0.1, 0.1, 1])], comps=comps)
    o["components"].append(apparatus.box_collider((0.12, 0.07, 0.09), (0, 0.035, 0)))
    return o, lamp


POLE_N, POLE_S, YOKE = [0.85, 0.15, 0.12, 1], [0.15, 0.3, 0.85, 1], [0.55, 0.55, 0.6, 1]


def horseshoe(name, half_gap, thick, depth, length, active=True):
    """A horseshoe magnet lying on its side: the north pole piece above the gap (`half_gap` from its
    middle), the south below, each `thick`, `depth` deep and `length` long, and the bend joining
    them beyond their ends (+x)."""
    return O(name, [], [
        apparatus.prop(name + "North", "cube", (0, half_gap + thick / 2, 0), (length, thick, depth),
                       POLE_N),
        apparatus.prop(name + "South", "cube", (0, -half_gap - thick / 2, 0),
                       (length, thick, depth), POLE_S),
        apparatus.prop(name + "Bend", "cube", (length / 2 + thick / 2, 0, 0),
                       (thick, 2 * (half_gap + thick), depth), YOKE)], active=active)


# The electric bell's metals: brass gong and terminals, steel posts, a dark hammer, copper coils.
BELL_BRASS, BELL_STEEL, BELL_DARK = [0.85, 0.68, 0.25, 1], [0.62, 0.64, 0.68, 1], [0.22, 0.23, 0.26, 1]
BELL_COIL = [0.6, 0.25, 0.12, 1]


def electric_bell(name, pos, ringing):
    """An electric bell on its wooden base: the gong on its post, the electromagnet's two coils, the
    hammer's arm and its ball, the two screw terminals, and the rings its sound spreads in (hidden);
    `ringing` the sound it plays, silent until the lab turns it up. Gives the bell and its rings."""
    gong = apparatus.prop("Gong", "sphere", (0, 0.1, 0.025), (0.11, 0.05, 0.11), BELL_BRASS)
    kids = [apparatus.block("BellBase", (0, 0.012, 0), (0.16, 0.024, 0.1), apparatus.WOOD),
            apparatus.rod("GongPost", (0, 0.024, 0.02), (0, 0.1, 0.02), 0.006, BELL_STEEL), gong,
            apparatus.prop("CoilLeft", "cylinder", (-0.025, 0.05, -0.02), (0.022, 0.025, 0.022), BELL_COIL),
            apparatus.prop("CoilRight", "cylinder", (0.025, 0.05, -0.02), (0.022, 0.025, 0.022), BELL_COIL),
            apparatus.rod("HammerArm", (0, 0.03, -0.03), (0, 0.1, -0.012), 0.003, BELL_STEEL),
            apparatus.prop("HammerBall", "sphere", (0, 0.1, -0.01), (0.014, 0.014, 0.014), BELL_DARK),
            apparatus.prop("TerminalA", "cylinder", (-0.06, 0.03, -0.035), (0.01, 0.006, 0.01), BELL_BRASS),
            apparatus.prop("TerminalB", "cylinder", (0.06, 0.03, -0.035), (0.01, 0.006, 0.01), BELL_BRASS)]
    ripple = apparatus.prop("SoundRings", "sphere", (0, 0.1, 0.0), (0.16, 0.16, 0.16), [0.55, 0.75, 1, 0.18],
                            active=False)
    kids.append(ripple)
    bell = O(name, [{"type": "AudioSource", "playOnAwake": False, "loop": True, "volume": 0, "clip": ringing},
                    {"type": "BoxCollider", "size": [0.16, 0.13, 0.1], "center": [0, 0.065, 0]},
                    {"type": "Rigidbody", "isKinematic": True, "useGravity": False}], kids, pos=pos)
    return bell, ripple
