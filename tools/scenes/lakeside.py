"""A lakeside a student looks at across a table, for reflection by still and wavy water: `lake` (grassy
banks round a lake, a house and two trees on the far bank; still water holding the far bank's image
upside down, wavy water breaking it into glints; a blue sky and a high sun by day, an orange sky and a
low sun in the evening), on `cottage` and `tree`, each of which a `flip` of -1 hangs upside down for
its image in the water."""
from . import apparatus
from .core import O

GRASS = [0.36, 0.6, 0.3, 1]


def cottage(name, pos, k=1.0, flip=1):
    """A cottage `k` times its size: walls, a roof ridge, a door; `flip` -1 hangs it upside down."""
    x, y, z = pos
    h = 0.14 * k
    return O(name, [], [
        apparatus.block(name + "Walls", (x, y + flip * h / 2, z), (0.22, h, 0.14), [0.93, 0.88, 0.76, 1]),
        apparatus.prop(name + "Roof", "cube", (x, y + flip * (h + 0.035 * k), z), (0.24, 0.07 * k, 0.07 * k),
                       [0.65, 0.2, 0.15, 1], rot=(45, 0, 0)),
        apparatus.block(name + "Door", (x, y + flip * h * 0.3, z - 0.071), (0.04, h * 0.6, 0.004),
                        [0.4, 0.25, 0.15, 1])])


def tree(name, pos, k=1.0, flip=1):
    """A tree `k` times its height: trunk and crown; `flip` -1 hangs it upside down."""
    x, y, z = pos
    return O(name, [], [
        apparatus.rod(name + "Trunk", (x, y, z), (x, y + flip * 0.09 * k, z), 0.012, [0.45, 0.3, 0.18, 1]),
        apparatus.prop(name + "Crown", "sphere", (x, y + flip * 0.14 * k, z), (0.12, 0.12 * k, 0.12),
                       [0.2, 0.5, 0.22, 1])])


def sky(name, colour, sun, sun_colour, active):
    """A sky behind the far bank in `colour`, with its sun at `sun`."""
    return O(name, [], [apparatus.prop(name + "Sky", "cube", (0, 0.9, 1.0), (8, 3.6, 0.05), colour),
                        apparatus.prop(name + "Sun", "sphere", sun, (0.16, 0.16, 0.16), sun_colour)], active=active)


def lake(bank=0.12, half_width=0.55, near=-0.4, far=0.05):
    """The lakeside: the banks (their top `bank` above the table) round a lake `half_width` each side of
    the middle from `near` to `far`, its bed, the far bank's house and trees, the still water with
    their image, the wavy water (hidden) and the day's and the evening's skies (the evening's hidden).
    Gives (banks, bed, far side, still water, wavy water, day, evening)."""
    def bank_(name, x0, x1, z0, z1):
        return apparatus.block(name, ((x0 + x1) / 2, bank / 2, (z0 + z1) / 2), (x1 - x0, bank, z1 - z0), GRASS)

    banks = [bank_("FarBank", -1.6, 1.6, far, 0.9), bank_("NearBank", -1.6, 1.6, -0.9, near),
             bank_("LeftBank", -1.6, -half_width, near, far), bank_("RightBank", half_width, 1.6, near, far)]
    lake_bed = apparatus.block("LakeBed", (0, 0.005, (near + far) / 2), (2 * half_width, 0.01, far - near),
                               [0.12, 0.22, 0.3, 1])
    surface = bank - 0.012
    far_side = [cottage("House", (0.1, bank, 0.25)), tree("TreeLeft", (-0.3, bank, 0.2)),
                tree("TreeRight", (0.42, bank, 0.3))]
    # The image in still water: the far bank upside down under the surface, squeezed into the lake's depth.
    image = [cottage("HouseImage", (0.1, surface, 0.0), 0.6, -1), tree("TreeLeftImage", (-0.3, surface, -0.02), 0.6, -1),
             tree("TreeRightImage", (0.42, surface, 0.02), 0.6, -1)]
    still = O("StillWater", [], [
        apparatus.prop("StillSurface", "cube", (0, surface, (near + far) / 2), (2 * half_width, 0.002, far - near),
                       [0.55, 0.75, 0.9, 0.35]), *image])
    waves = [apparatus.rod("Wave%d" % i, (-half_width, surface, near + 0.02 + 0.04 * i),
                           (half_width, surface, near + 0.02 + 0.04 * i), 0.012, [0.3, 0.5, 0.68, 1])
             for i in range(11)]
    glints = [apparatus.prop("Glint%d" % i, "cube", (-0.45 + 0.09 * i, surface + 0.013, near + 0.05 + 0.033 * (i % 4)),
                             (0.03, 0.002, 0.008), [0.95, 0.97, 1, 1], rot=(0, 20 * (i % 3 - 1), 0)) for i in range(11)]
    wavy = O("WavyWater", [], waves + glints, active=False)
    day = sky("Day", [0.55, 0.78, 0.96, 1], (-0.9, 1.0, 0.95), [1, 0.95, 0.6, 1], True)
    evening = sky("Evening", [1.0, 0.72, 0.5, 1], (0.8, 0.3, 0.95), [1, 0.45, 0.15, 1], False)
    return banks, lake_bed, far_side, still, wavy, day, evening
