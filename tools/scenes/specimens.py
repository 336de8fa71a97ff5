"""Specimens of the plant and animal groups a classification lab shows, shaped from the geometry at
their real look: sponges and cnidarians, flatworms, roundworms and ringed worms, the chordates'
simplest, algae, liverworts, a water fern and a fern, and a rock to set them on. Each function gives
one mesh (or a tuple of meshes, one a colour) about its own foot (y = 0 is where it rests), a few
tenths of a unit across, so a model stands on its display stand and a plant on its tray."""
import math

from . import apparatus, geometry as G
from .props import ellipsoid


def turn(euler):
    """The turn of a transform with these Euler angles (degrees), as mesh.moved takes it."""
    return lambda v: apparatus.turned(v, euler)


def merged(parts):
    return parts[0].merged(*parts[1:])


def wave(length, amp, turns, n=14, y=0.02, z_amp=0.0):
    """A path lying along x on the ground, waving sideways."""
    return [(-length / 2 + length * k / (n - 1), y, amp * math.sin(turns * 2 * math.pi * k / (n - 1)) +
             z_amp * math.cos(turns * math.pi * k / (n - 1))) for k in range(n)]


# --- sponges, cnidarians ----------------------------------------------------------------------------

def sycon():
    """A vase sponge: an upright tube open at the top (the osculum), wider at its middle, on a foot."""
    outside = [(0.0, 0.0), (0.03, 0.0), (0.05, 0.06), (0.065, 0.16), (0.055, 0.26), (0.04, 0.31)]
    body = G.vessel(outside, 0.012, lip=True, segments=28)
    pores = [ellipsoid((0.008, 0.008, 0.004), 8, (0.062 * math.cos(a), 0.09 + 0.05 * (k % 3), 0.062 * math.sin(a)))
             for k, a in enumerate(i * 0.9 for i in range(14))]
    return merged([body] + pores)


def spongilla():
    """A freshwater sponge: a crust with finger-like branches rising from it."""
    base = ellipsoid((0.11, 0.025, 0.08), 20, (0, 0.02, 0))
    fingers = []
    for k, (x, z, h, lean) in enumerate(((-0.06, 0.0, 0.17, -0.03), (0.0, 0.02, 0.22, 0.0), (0.06, -0.01, 0.16, 0.04),
                                         (0.02, -0.05, 0.13, 0.02), (-0.03, 0.05, 0.12, -0.02))):
        pts = [(x + lean * t * t, 0.02 + h * t, z) for t in (0, 0.35, 0.7, 1.0)]
        fingers.append(G.sweep(pts, 0.018, sides=10, radii=[0.022, 0.019, 0.016, 0.013]))
    return merged([base] + fingers)


def tentacle_ring(y, radius, n, length, thick, droop=0.5, lift=0.6):
    out = []
    for k in range(n):
        a = 2 * math.pi * k / n
        c, s = math.cos(a), math.sin(a)
        pts = [(radius * c, y, radius * s), ((radius + length * 0.5) * c, y + length * lift, (radius + length * 0.5) * s),
               ((radius + length) * c, y + length * (lift - droop), (radius + length) * s)]
        out.append(G.sweep(pts, thick, sides=8, radii=[thick, thick * 0.8, thick * 0.45]))
    return out


def anemone():
    """A sea anemone: a thick column on its foot, the crown of tentacles round its mouth."""
    column = G.revolve([(0, 0), (0.06, 0), (0.055, 0.08), (0.05, 0.14), (0.065, 0.17), (0, 0.175)], 24, crease=60)
    return merged([column] + tentacle_ring(0.17, 0.05, 16, 0.07, 0.008))


def coral():
    """A branching coral: a stem that forks twice, and forks again."""
    parts = []

    def branch(p, direction, length, r, depth):
        q = tuple(p[i] + direction[i] * length for i in range(3))
        parts.append(G.sweep([p, q], r, sides=8, radii=[r, r * 0.8]))
        if depth == 0:
            parts.append(ellipsoid((r, r, r), 8, q))
            return
        for turn in (-0.55, 0.55):
            d = (direction[0] + turn * (0.6 if depth % 2 else 0.2), direction[1], direction[2] + turn * (0.2 if depth % 2 else 0.6))
            n = math.sqrt(sum(v * v for v in d))
            branch(q, tuple(v / n for v in d), length * 0.75, r * 0.75, depth - 1)
    branch((0, 0, 0), (0, 1, 0), 0.09, 0.02, 3)
    return merged(parts)


def hydra():
    """A hydra: a slender stalk on its basal disc, a ring of long thin tentacles at its top."""
    disc = ellipsoid((0.025, 0.008, 0.025), 12, (0, 0.008, 0))
    stalk = G.sweep([(0, 0.01, 0), (0.01, 0.1, 0), (0, 0.2, 0)], 0.014, sides=12, radii=[0.012, 0.016, 0.014])
    head = ellipsoid((0.018, 0.02, 0.018), 12, (0, 0.21, 0))
    return merged([disc, stalk, head] + tentacle_ring(0.22, 0.012, 7, 0.11, 0.004, droop=0.9, lift=0.5))


# --- worms --------------------------------------------------------------------------------------

def tapeworm():
    """A tapeworm: the small head with its suckers, then a long ribbon of flat segments growing wider."""
    segs, x = [], -0.28
    for k in range(22):
        w = 0.006 + 0.0013 * k
        segs.append(ellipsoid((0.013, 0.003, w), 10, (x, 0.004, 0.03 * math.sin(k * 0.45))))
        x += 0.025
    head = ellipsoid((0.012, 0.008, 0.01), 10, (-0.3, 0.008, 0))
    return merged([head] + segs)


def liver_fluke():
    """A liver fluke: a flat leaf-shaped body with its cone-shaped front and the oral sucker."""
    body = ellipsoid((0.12, 0.012, 0.055), 22, (0, 0.012, 0))
    cone = ellipsoid((0.035, 0.01, 0.02), 12, (-0.12, 0.012, 0))
    sucker = ellipsoid((0.008, 0.006, 0.008), 8, (-0.15, 0.018, 0))
    return merged([body, cone, sucker])


def planaria():
    """A planarian: a flat gliding body with its arrow-shaped head and two ear-like auricles."""
    body = ellipsoid((0.13, 0.01, 0.03), 20, (0, 0.01, 0))
    head = ellipsoid((0.03, 0.01, 0.045), 14, (-0.12, 0.01, 0))
    return merged([body, head])


def planaria_eyes():
    return merged([ellipsoid((0.006, 0.004, 0.006), 8, (-0.125, 0.02, side * 0.015)) for side in (-1, 1)])


def thread_worm(length, thick, turns, amp):
    """A round worm: a smooth tube tapering at both ends, lying in waves."""
    pts = wave(length, amp, turns, 16, y=thick)
    radii = [thick * (0.35 + 0.65 * math.sin(math.pi * k / 15)) for k in range(16)]
    return G.sweep(pts, thick, sides=10, radii=radii)


def filarial_worm():
    return thread_worm(0.5, 0.004, 2.5, 0.05)


def ascaris():
    return thread_worm(0.42, 0.016, 1.2, 0.05)


def ringed_worm(length, thick, turns, amp, rings=24, ring_thick=1.12):
    """A segmented worm: its tube, and a ring at every segment."""
    pts = wave(length, amp, turns, 16, y=thick)
    radii = [thick * (0.45 + 0.55 * math.sin(math.pi * k / 15)) for k in range(16)]
    body = G.sweep(pts, thick, sides=12, radii=radii)
    path = G.smooth_path(pts)
    ring_parts = []
    for k in range(1, rings):
        i = int(k * (len(path) - 1) / rings)
        p = path[i]
        t = k / rings
        r = thick * (0.45 + 0.55 * math.sin(math.pi * t)) * ring_thick
        ring_parts.append(ellipsoid((r * 0.25, r, r), 10, p))
    return body, merged(ring_parts)


def earthworm():
    body, rings = ringed_worm(0.46, 0.014, 1.0, 0.04)
    band = ellipsoid((0.02, 0.017, 0.017), 12, G.smooth_path(wave(0.46, 0.04, 1.0, 16, y=0.014))[30])
    return body, rings, band


def leech():
    """A leech: a flattened ringed body with a sucker at each end, the hind one the larger."""
    body, rings = ringed_worm(0.3, 0.02, 0.5, 0.03, rings=18)
    body = body.moved(scale=(1, 0.6, 1))
    rings = rings.moved(scale=(1, 0.6, 1))
    front = ellipsoid((0.012, 0.008, 0.012), 10, (-0.155, 0.008, 0.0))
    back = ellipsoid((0.022, 0.01, 0.022), 12, (0.155, 0.01, 0.0))
    return merged([body, front, back]), rings


def nereis():
    """A sandworm: a ringed body with a paddle-like parapodium on each side of every segment."""
    body, _ = ringed_worm(0.4, 0.012, 1.0, 0.03, rings=20)
    path = G.smooth_path(wave(0.4, 0.03, 1.0, 16, y=0.012))
    feet = []
    for k in range(1, 20):
        p = path[int(k * (len(path) - 1) / 20)]
        for side in (-1, 1):
            feet.append(ellipsoid((0.004, 0.004, 0.014), 8, (p[0], p[1], p[2] + side * 0.02)))
    return body, merged(feet)


def balanoglossus():
    """An acorn worm: the acorn-shaped proboscis, the collar behind it and the long trunk."""
    proboscis = ellipsoid((0.035, 0.018, 0.018), 14, (-0.2, 0.018, 0))
    collar = G.revolve([(0.0, -0.02), (0.022, -0.02), (0.024, 0.0), (0.022, 0.02), (0.0, 0.02)], 16).moved(
        rot=turn((0, 0, 90)), offset=(-0.16, 0.022, 0))
    trunk = G.sweep([(-0.14, 0.02, 0), (-0.02, 0.02, 0.02), (0.1, 0.016, -0.02), (0.2, 0.01, 0.01)], 0.018, sides=12,
                    radii=[0.02, 0.018, 0.014, 0.008])
    return merged([proboscis, collar, trunk])


def amphioxus():
    """A lancelet: a small fish-shaped body, pointed at both ends, flattened from side to side."""
    body = ellipsoid((0.16, 0.022, 0.01), 22, (0, 0.024, 0))
    fin = ellipsoid((0.1, 0.008, 0.003), 14, (0.02, 0.046, 0))
    tail = ellipsoid((0.03, 0.02, 0.003), 10, (0.15, 0.024, 0))
    return merged([body, fin, tail])


# --- lower plants -----------------------------------------------------------------------------

def filament(cells, cell_len, radius, y=None):
    """A spirogyra filament lying along x: its cells end to end. Gives (the cells, the spiral bands)."""
    y = radius if y is None else y
    x0 = -cells * cell_len / 2
    walls, bands = [], []
    for k in range(cells):
        a = x0 + k * cell_len
        walls.append(G.revolve([(0, 0), (radius, 0.0), (radius, cell_len * 0.96), (0, cell_len * 0.96)], 16).moved(
            rot=turn((0, 0, -90)), offset=(a, y, 0)))
        pts = [(a + cell_len * t / 24, y + radius * 0.7 * math.cos(t * 0.8), radius * 0.7 * math.sin(t * 0.8))
               for t in range(25)]
        bands.append(G.sweep(pts, radius * 0.12, sides=6))
    return merged(walls), merged(bands)


def chara():
    """A stonewort: an upright stem with whorls of short branchlets at its nodes."""
    stem = G.sweep([(0, 0, 0), (0.005, 0.15, 0), (0, 0.3, 0)], 0.006, sides=8)
    whorls = []
    for k, y in enumerate((0.08, 0.16, 0.24, 0.3)):
        for j in range(6):
            a = 2 * math.pi * j / 6 + k * 0.4
            length = 0.06 - 0.01 * k
            pts = [(0, y, 0), (length * 0.6 * math.cos(a), y + 0.02, length * 0.6 * math.sin(a)),
                   (length * math.cos(a), y + 0.005, length * math.sin(a))]
            whorls.append(G.sweep(pts, 0.003, sides=6))
    return merged([stem] + whorls)


def forked_thallus(length, width, forks=2):
    """Flat ribbons forking in two again and again, lying on the ground from one centre (a liverwort)."""
    parts = []

    def lobe(p, angle, length, depth):
        q = (p[0] + length * math.cos(angle), 0.006, p[2] + length * math.sin(angle))
        mid = ((p[0] + q[0]) / 2, 0.006, (p[2] + q[2]) / 2)
        parts.append(ellipsoid((length * 0.55, 0.005, width), 12, (0, 0, 0)).moved(rot=turn((0, -math.degrees(angle), 0)),
                                                                                   offset=mid))
        if depth:
            for t in (-0.45, 0.45):
                lobe(q, angle + t, length * 0.8, depth - 1)
    for k in range(5):
        lobe((0, 0.006, 0), 2 * math.pi * k / 5, length, forks)
    return merged(parts)


def riccia():
    return forked_thallus(0.05, 0.018, 2)


def marchantia():
    """A liverwort with its umbrella-like stalks rising from the flat forked thallus."""
    thallus = forked_thallus(0.07, 0.028, 1)
    stalks = []
    for x, z in ((0.03, 0.02), (-0.035, -0.01)):
        stalks.append(G.sweep([(x, 0.006, z), (x, 0.06, z), (x, 0.1, z)], 0.003, sides=6))
        stalks.append(G.revolve([(0, 0), (0.025, 0.0), (0.02, 0.008), (0, 0.012)], 16).moved(offset=(x, 0.1, z)))
    return thallus, merged(stalks)


def marsilea():
    """A water clover: long stalks rising from the creeping stem, each with four leaflets like a clover."""
    rhizome = G.sweep([(-0.1, 0.004, 0), (0, 0.004, 0.01), (0.1, 0.004, 0)], 0.004, sides=6)
    stalks, leaves = [rhizome], []
    for k, x in enumerate((-0.07, 0.0, 0.07)):
        h = 0.15 + 0.03 * (k % 2)
        stalks.append(G.sweep([(x, 0.004, 0), (x + 0.005, h * 0.5, 0.005), (x, h, 0)], 0.003, sides=6))
        for j in range(4):
            a = math.pi / 4 + j * math.pi / 2
            leaves.append(ellipsoid((0.022, 0.003, 0.017), 12, (0, 0, 0)).moved(
                rot=turn((0, -math.degrees(a), 0)), offset=(x + 0.022 * math.cos(a), h, 0.022 * math.sin(a))))
    return merged(stalks), merged(leaves)


def fern():
    """A fern: fronds arching up and out from the crown, each a stalk with leaflets along both sides."""
    stalks, leaflets = [], []
    for k in range(5):
        a = 2 * math.pi * k / 5
        c, s = math.cos(a), math.sin(a)
        pts = [(0, 0, 0), (0.05 * c, 0.14, 0.05 * s), (0.14 * c, 0.22, 0.14 * s), (0.22 * c, 0.2, 0.22 * s)]
        stalks.append(G.sweep(pts, 0.004, sides=6, radii=[0.005, 0.004, 0.003, 0.002]))
        path = G.smooth_path(pts)
        for i in range(4, len(path) - 1, 2):
            p = path[i]
            size = 0.03 * (1 - i / len(path)) + 0.008
            for side in (-1, 1):
                off = (-s * side * size, 0, c * side * size)
                leaflets.append(ellipsoid((size * 0.45, 0.002, size * 0.16), 8, (0, 0, 0)).moved(
                    rot=turn((0, -math.degrees(a) - side * 90, 0)), offset=(p[0] + off[0], p[1], p[2] + off[2])))
    return merged(stalks), merged(leaflets)


def rock(radii=(0.18, 0.05, 0.12)):
    return ellipsoid(radii, 14, (0, radii[1] * 0.6, 0))
