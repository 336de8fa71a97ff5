"""The sound benches' pieces, each a shape a student names: a tuning fork on its resonance box (the
prongs as parts of their own, so they can vibrate), a rubber-headed hammer hanging from a stand, a
whiteboard on feet for a wave, people dressed for the park (and a child who covers his ears), a
tree, a park bench, an elephant, rolling ground and a camp fire; and the waves drawn on a board
(`wave_line` with its animator, `polyline` and `sine` for a picture of one) and the hammer's strike
(`hammer_anim`). Sizes are real, in metres; each stands on y = 0 of its own group unless told."""
import math

from . import anatomy
from . import geometry as g
from . import meshes as M
from .apparatus import group, prop, rod
from .animators import After, St
from .core import O

WOOD = [0.62, 0.43, 0.24, 1]
STEEL = [0.78, 0.8, 0.84, 1]
RUBBER = [0.18, 0.18, 0.2, 1]
BOARD = [0.97, 0.97, 0.95, 1]
FRAME = [0.35, 0.37, 0.42, 1]


def made(name, mesh, label, color, pos=(0, 0, 0), rot=(0, 0, 0), active=True):
    return prop(name, M.asset(mesh, label), pos, (1, 1, 1), color, rot, active)


# ---- the tuning forks --------------------------------------------------------------------------------

def tuning_fork(name, prong, gap, comps=(), active=True):
    """A steel fork on a wooden resonance box: the box on y = 0, the stem into its lid, the U of the
    fork and its two prongs ("ProngLeft", "ProngRight", `prong` long, `gap` apart) standing up."""
    r = 0.008 + 0.01 * prong  # a longer fork is thicker
    box_size = (0.22 + 0.4 * prong, 0.09, 0.12)
    lid = box_size[1]
    stem_top = lid + 0.07
    bend = stem_top + gap / 2 + r
    base = g.sweep([(-gap / 2 - r, bend + 0.01, 0), (-gap / 2 - r, bend - 0.015, 0), (0, stem_top, 0),
                    (gap / 2 + r, bend - 0.015, 0), (gap / 2 + r, bend + 0.01, 0)], r)
    stem = g.sweep([(0, lid - 0.01, 0), (0, stem_top + 0.005, 0)], r * 0.9)
    kids = [made(name + "Box", g.rounded_box(box_size, 0.01).moved((0, lid / 2, 0)), "resonance-box", WOOD),
            made(name + "Stem", stem, "fork-stem", STEEL),
            made(name + "Bend", base, "fork-bend", STEEL)]
    for side, word in ((-1, "Left"), (1, "Right")):
        x = side * (gap / 2 + r)
        prong_mesh = g.sweep([(0, 0, 0), (0, prong, 0)], r)
        kids.append(made("Prong" + word, prong_mesh, "fork-prong", STEEL, (x, bend, 0)))
    return group(name, (0, 0, 0), kids, active=active, comps=comps)


def fork_top(prong, gap):
    """How high a fork of `tuning_fork`'s sizes reaches above its box's base, and the height of the
    middle of its prongs."""
    r = 0.008 + 0.01 * prong
    bend = 0.09 + 0.07 + gap / 2 + r
    return bend + prong, bend + prong / 2


def hammer(name, length, comps=(), active=True):
    """A rubber-headed hammer hanging from its pivot (the group's origin): a wooden handle `length`
    down to a rubber head lying along x."""
    handle = g.sweep([(0, 0, 0), (0, -length, 0)], 0.008)
    head = g.sweep([(-0.045, -length, 0), (0.045, -length, 0)], 0.028)
    ring = g.sweep([(0, 0.012, -0.01), (0, 0.012, 0.01)], 0.014)
    return group(name, (0, 0, 0), [made(name + "Handle", handle, "hammer-handle", WOOD),
                                    made(name + "Head", head, "hammer-head", [0.75, 0.12, 0.1, 1]),
                                    made(name + "Ring", ring, "hammer-eye", STEEL)], active=active, comps=comps)


def hammer_stand(name, height, reach):
    """A stand for the hanging hammer: a heavy foot, an upright rod `height` tall and an arm `reach`
    long along +x at its top, whose end carries the pivot."""
    foot = g.rounded_box((0.16, 0.02, 0.16), 0.006).moved((0, 0.01, 0))
    upright = g.sweep([(0, 0.01, 0), (0, height, 0)], 0.008)
    arm = g.sweep([(0, height, 0), (reach, height, 0)], 0.007)
    return group(name, (0, 0, 0), [made(name + "Foot", foot, "stand-foot", FRAME),
                                    made(name + "Rod", upright, "stand-rod", STEEL),
                                    made(name + "Arm", arm, "stand-arm", STEEL)])


def white_board(name, width, height, legs=0.12, kids=()):
    """A whiteboard standing on two feet, its writing face toward -z; `kids` hang on its face (their
    positions from the board's centre)."""
    feet = [prop(name + "Foot" + s, "cube", (x, 0.01, 0), (0.06, 0.02, 0.22), FRAME)
            for s, x in (("L", -width / 2 + 0.05), ("R", width / 2 - 0.05))]
    posts = [prop(name + "Post" + s, "cube", (x, (legs + height) / 2 + 0.01, 0.02), (0.03, legs + height, 0.03), FRAME)
             for s, x in (("L", -width / 2 + 0.05), ("R", width / 2 - 0.05))]
    centre = legs + height / 2
    face = prop(name + "Face", "cube", (0, centre, 0), (width, height, 0.015), BOARD)
    holder = group(name + "Writing", (0, centre, -0.012), list(kids))
    return group(name, (0, 0, 0), feet + posts + [face, holder])


# ---- the park -------------------------------------------------------------------------------------

SHIRTS = {"man": [0.2, 0.36, 0.62, 1], "woman": [0.7, 0.2, 0.35, 1], "child": [0.95, 0.7, 0.15, 1]}
TROUSERS = [0.2, 0.22, 0.28, 1]
SHOES = [0.12, 0.1, 0.1, 1]
HAIR = [0.16, 0.11, 0.08, 1]


def _dress(figure, shirt, trousers=TROUSERS, gloves=None):
    for kid in figure["children"]:
        n = kid["name"]
        colour = shirt if n.endswith("Torso") or n.endswith("Arm") else trousers if n.endswith("Leg") \
            else SHOES if n.endswith("Foot") else gloves if n.endswith("Hand") else None
        if colour is not None:
            for c in kid["components"]:
                if c["type"] == "MeshRenderer":
                    c["material"]["colors"]["_Color"] = list(colour)
    return figure


def person(name, who, pos, turn=0, scale=1.0, comps=(), active=True, dress=None):
    """A dressed person (`who`: "man", "woman" or "child") standing on the ground at `pos`, facing
    the student turned `turn` degrees; `dress` (shirt, trousers, gloves) an outfit of its own."""
    figure = _dress(anatomy.body(name + "Figure"), *(dress or (SHIRTS[who],)))
    hair = g.ellipsoid_field((0, 1.775, 0.025), (0.1, 0.055, 0.1))
    figure["children"].append(made(name + "Hair", g.implicit(hair, (0, 1.775, 0.025), 0.2), "hair", HAIR))
    if who == "woman":
        skirt = g.revolve([(0, 0.55), (0.3, 0.55), (0.2, 0.98), (0, 0.98)], 32).outward()
        long_hair = g.smooth_union([g.ellipsoid_field((0, 1.7, 0.04), (0.11, 0.11, 0.1)),
                                    g.ellipsoid_field((0, 1.52, 0.08), (0.1, 0.14, 0.05))], 0.05)
        figure["children"] += [made(name + "Skirt", skirt, "skirt", SHIRTS[who]),
                               made(name + "LongHair", g.implicit(long_hair, (0, 1.62, 0.05), 0.3), "long-hair", HAIR)]
    figure["transform"] = {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [scale, scale, scale]}
    return group(name, pos, [figure], rot=(0, turn, 0), active=active, comps=comps)


def child_covering_ears(name, pos, scale=0.62, active=True, turn=0):
    """The child with both hands raised to his ears: the figure of `person` with its arms bent up,
    turned `turn` degrees as `person` turns."""
    figure = _dress(anatomy.body(name + "Figure"), SHIRTS["child"])
    keep = [k for k in figure["children"] if not (k["name"].endswith("Arm") or k["name"].endswith("Hand"))]
    for side, word in ((-1, "Right"), (1, "Left")):
        arm = anatomy.limb_mesh([(side * 0.22, 1.44, 0), (side * 0.3, 1.3, -0.08), (side * 0.14, 1.62, -0.02)],
                                [0.05, 0.042, 0.034])
        hand = g.implicit(g.ellipsoid_field((side * 0.115, 1.7, 0), (0.035, 0.07, 0.05)), (side * 0.115, 1.7, 0), 0.1)
        keep += [made(name + word + "Arm", arm, "arm", SHIRTS["child"]), made(name + word + "Hand", hand, "hand",
                                                                              anatomy.SKIN)]
    figure["children"] = keep
    figure["transform"] = {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [scale, scale, scale]}
    return group(name, pos, [figure], rot=(0, turn, 0), active=active)


def tree(name, pos, height=4.0, crown=1.4):
    """A tree: a trunk tapering up into a round leafy crown."""
    trunk = g.revolve([(0, 0), (0.2, 0), (0.13, height * 0.6), (0.1, height * 0.72), (0, height * 0.72)], 16).outward()
    blobs = [g.ellipsoid_field((0, height - crown * 0.8, 0), (crown, crown * 0.8, crown)),
             g.ellipsoid_field((crown * 0.5, height - crown * 1.1, 0.2), (crown * 0.7, crown * 0.6, crown * 0.7)),
             g.ellipsoid_field((-crown * 0.5, height - crown * 1.0, -0.2), (crown * 0.7, crown * 0.6, crown * 0.7))]
    centre = (0, height - crown * 0.9, 0)
    leaves = g.implicit(g.smooth_union(blobs, 0.4), centre, crown * 2.2)
    return group(name, pos, [made(name + "Trunk", trunk, "trunk", [0.42, 0.28, 0.16, 1]),
                             made(name + "Crown", leaves, "crown", [0.25, 0.55, 0.22, 1])])


def park_bench(name, pos, turn=0):
    """A park bench: two iron ends on the ground, slatted seat and back."""
    kids = []
    for s, x in (("L", -0.75), ("R", 0.75)):
        kids += [prop(name + "Leg" + s, "cube", (x, 0.22, 0), (0.05, 0.44, 0.45), FRAME),
                 prop(name + "Rest" + s, "cube", (x, 0.62, 0.2), (0.05, 0.4, 0.05), FRAME)]
    for k in range(3):
        kids.append(prop(name + "Seat%d" % k, "cube", (0, 0.46, -0.15 + k * 0.15), (1.7, 0.04, 0.12), WOOD))
    for k in range(2):
        kids.append(prop(name + "Back%d" % k, "cube", (0, 0.62 + k * 0.16, 0.23), (1.7, 0.1, 0.04), WOOD))
    return group(name, pos, kids, rot=(0, turn, 0))


def notice_board(name, pos, width, height, posts=1.0, kids=(), turn=0):
    """A notice board on two posts in the ground: its face toward -z, `kids` on its face (positions
    from the face's centre)."""
    centre = posts + height / 2
    parts = [prop(name + "Post" + s, "cube", (x, (posts + height) / 2, 0.05), (0.08, posts + height, 0.08), WOOD)
             for s, x in (("L", -width / 2 - 0.04), ("R", width / 2 + 0.04))]
    parts += [prop(name + "Frame", "cube", (0, centre, 0.03), (width + 0.04, height + 0.06, 0.04), WOOD),
              prop(name + "Face", "cube", (0, centre, 0.0), (width, height, 0.02), BOARD),
              group(name + "Writing", (0, centre, -0.015), list(kids))]
    return group(name, pos, parts, rot=(0, turn, 0))


# ---- the elephants' field ----------------------------------------------------------------------------

ELEPHANT_GREY = [0.52, 0.5, 0.5, 1]


def elephant_mesh():
    """An elephant 2.8 m tall facing +z, its feet on y = 0: body, head, trunk, ears, four legs, tusks
    and tail, each a smooth piece, joined into one mesh."""
    body = g.implicit(g.smooth_union([g.ellipsoid_field((0, 1.75, 0), (0.85, 0.8, 1.45)),
                                      g.ellipsoid_field((0, 2.15, 1.5), (0.55, 0.6, 0.55))], 0.35),
                      (0, 1.85, 0.4), 2.4, level=4, steps=40)
    trunk = g.sweep([(0, 2.0, 1.95), (0, 1.55, 2.2), (0, 1.0, 2.22), (0, 0.55, 2.12), (0, 0.4, 2.0)], 0.16,
                    radii=[0.2, 0.16, 0.12, 0.09, 0.08])
    pieces = [body, trunk]
    for side in (-1, 1):
        ear = g.implicit(g.ellipsoid_field((side * 0.62, 2.15, 1.25), (0.08, 0.55, 0.45)), (side * 0.62, 2.15, 1.25),
                         0.7)
        pieces.append(ear)
        tusk = g.sweep([(side * 0.22, 1.75, 1.85), (side * 0.26, 1.45, 2.15), (side * 0.22, 1.45, 2.4)], 0.05,
                       radii=[0.06, 0.045, 0.02])
        pieces.append(tusk)
        for z in (-0.85, 0.85):
            pieces.append(g.sweep([(side * 0.48, 1.45, z), (side * 0.5, 0.6, z), (side * 0.5, 0.12, z)], 0.26,
                                  radii=[0.3, 0.25, 0.24]))
    pieces.append(g.sweep([(0, 1.9, -1.4), (0, 1.5, -1.6), (0, 1.0, -1.62)], 0.04))
    return pieces[0].merged(*pieces[1:])


def elephant(name, pos, scale=1.0, kids=(), comps=(), turn=0):
    """A walking elephant: the group `name` (what walks) holding its body "<name>Body" (lifted a
    metre, its feet at the group's ground), its front and back feelers "<name>Front" and
    "<name>Back" half a metre above the ground, and `kids`."""
    body = prop(name + "Body", M.asset(elephant_mesh().moved((0, -1.0, 0)), "elephant"), (0, 1.0 * scale, 0),
                (scale, scale, scale), ELEPHANT_GREY)
    front = O(name + "Front", pos=(0, 0.5 * scale, 1.2 * scale))
    back = O(name + "Back", pos=(0, 0.5 * scale, -1.2 * scale))
    return group(name, pos, [body, front, back] + list(kids), rot=(0, turn, 0), comps=comps)


def ground_height(x, z):
    """The rolling field's height at x, z (metres): gentle swells under half a metre."""
    return 0.35 * math.sin(0.21 * x + 0.4) * math.cos(0.17 * z) + 0.2 * math.sin(0.09 * z + 0.8) - 0.05


def field_mesh(x0, x1, z0, z1, step=1.0, depth=1.0):
    """The rolling field as a closed slab: its top follows `ground_height`, its bottom flat `depth`
    below the lowest swell."""
    nx, nz = int(round((x1 - x0) / step)), int(round((z1 - z0) / step))
    mesh = g.Mesh()
    floor = -0.6 - depth
    top = {}
    for i in range(nx + 1):
        for j in range(nz + 1):
            x, z = x0 + i * step, z0 + j * step
            e = 0.05
            gx = (ground_height(x + e, z) - ground_height(x - e, z)) / (2 * e)
            gz = (ground_height(x, z + e) - ground_height(x, z - e)) / (2 * e)
            n = (-gx, 1.0, -gz)
            length = math.sqrt(sum(c * c for c in n))
            top[i, j] = mesh.add((x, ground_height(x, z), z), tuple(c / length for c in n))
    for i in range(nx):
        for j in range(nz):
            a, b, c, d = top[i, j], top[i + 1, j], top[i + 1, j + 1], top[i, j + 1]
            mesh.triangles += [(a, c, b), (a, d, c)]

    def side(points, normal):
        # A wall down from the top's edge to the flat bottom.
        idx = []
        for (x, z) in points:
            idx.append((mesh.add((x, ground_height(x, z), z), normal), mesh.add((x, floor, z), normal)))
        for (t0, b0), (t1, b1) in zip(idx, idx[1:]):
            mesh.triangles += [(t0, b0, b1), (t0, b1, t1)]
    xs = [x0 + i * step for i in range(nx + 1)]
    zs = [z0 + j * step for j in range(nz + 1)]
    side([(x, z0) for x in xs], (0, 0, -1))
    side([(x1, z) for z in zs], (1, 0, 0))
    side([(x, z1) for x in reversed(xs)], (0, 0, 1))
    side([(x0, z) for z in reversed(zs)], (-1, 0, 0))
    corners = [mesh.add((x, floor, z), (0, -1, 0)) for x, z in ((x0, z0), (x1, z0), (x1, z1), (x0, z1))]
    mesh.triangles += [(corners[0], corners[1], corners[2]), (corners[0], corners[2], corners[3])]
    return mesh.outward()


def camp_fire(name, pos, active=True, scale=None):
    """A camp fire on the ground: a ring of stones, crossed logs and its flames (`scale` times their
    size where given)."""
    kids = []
    for k in range(8):
        a = k * math.tau / 8
        kids.append(made(name + "Stone%d" % k, g.implicit(g.ellipsoid_field((0, 0, 0), (0.16, 0.1, 0.13)), (0, 0, 0),
                                                           0.2), "stone", [0.45, 0.44, 0.42, 1],
                         (0.55 * math.cos(a), 0.08, 0.55 * math.sin(a))))
    for k, turn in enumerate((0, 60, 120)):
        kids.append(rod(name + "Log%d" % k, (-0.45 * math.cos(math.radians(turn)), 0.1, -0.45 * math.sin(math.radians(turn))),
                        (0.45 * math.cos(math.radians(turn)), 0.16, 0.45 * math.sin(math.radians(turn))), 0.07,
                        [0.4, 0.25, 0.12, 1]))
    # Tongues of flame leaning and flickering apart, a yellow heart low among them.
    def tongue(height, width, lean):
        f = g.smooth_union([g.ellipsoid_field((0, height * 0.3, 0), (width, height * 0.32, width)),
                            g.capsule_field((0, height * 0.3, 0), (lean, height, 0), width * 0.25)], width * 0.6)
        return g.implicit(f, (lean * 0.3, height * 0.4, 0), height * 1.2)
    for k, (h, w, lean, turn) in enumerate(((1.1, 0.22, 0.05, 0), (0.8, 0.17, 0.12, 120), (0.7, 0.16, 0.1, 240))):
        kids.append(made(name + "Flame%d" % k, tongue(h, w, lean), "flame", [1, 0.42 + 0.08 * k, 0.08, 1], (0, 0.12, 0),
                         (0, turn, 0)))
    core = g.implicit(g.ellipsoid_field((0, 0.25, 0), (0.16, 0.25, 0.16)), (0, 0.25, 0), 0.4)
    kids.append(made(name + "FlameCore", core, "flame-core", [1, 0.88, 0.35, 1], (0, 0.12, 0)))
    return group(name, pos, kids, active=active, scale=scale)


# ---- sound waves drawn on a board, and the strike that makes them --------------------------------

def wave_anim(name, length, end_method):
    """The animator of a wave: it runs `length` seconds from being shown, then calls
    `end_method`."""
    return {"type": "Animator", "runtimeAnimatorController": {"name": name, "layers": [{
        "name": "Base Layer", "defaultState": "Run",
        "states": [St("Run", length, [(length, end_method)]), St("Done", 1)],
        "transitions": [After("Run", "Done")]}]}}


def wave_line(ns, name, width, cycles, amplitude, colour, speed, fade, length, end_method, events,
              kids=()):
    """A sound wave drawn as it travels (the lab's `WaveTrace`: `cycles` crests `amplitude` high
    across `width`, moving at `speed`, fading by `fade`), hidden until shown; it runs `length`
    seconds, then calls `end_method` of `events`."""
    thick = 0.012 if width < 1.5 else 0.02
    line = {"type": "LineRenderer", "startWidth": thick, "endWidth": thick,
            "startColor": list(colour), "endColor": list(colour), "useWorldSpace": False,
            "positions": [],
            "material": {"colors": {"_Color": list(colour), "_EmissionColor": list(colour)}}}
    trace = {"type": ns + "WaveTrace", "width": width, "cycles": cycles, "amplitude": amplitude,
             "speed": speed, "fade": fade}
    return O(name, [line, trace, wave_anim(name, length, end_method), events], list(kids),
             active=False)


def hammer_anim(name, back):
    """The hammer pulled `back` degrees from the fork, let go, hitting the prong at 0.8 s and
    settling back by 1.2 s."""
    turn = {"property": "localEulerAngles", "interpolation": "smooth",
            "keys": [[0, [0, 0, 0]], [0.4, [0, 0, -back]], [0.8, [0, 0, 0]],
                     [0.95, [0, 0, -back * 0.12]], [1.2, [0, 0, 0]]]}
    return {"type": "Animator", "runtimeAnimatorController": {
        "name": name, "parameters": [{"name": "start", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            St("Idle", 1), St("Strike", 1.2, [(0.8, "PlaySFX"), (1.2, "onComplete")], [turn])],
            "transitions": [{"from": "Idle", "to": "Strike",
                             "conditions": [{"mode": "If", "parameter": "start"}]},
                            After("Strike", "Idle")]}]}}


def polyline(points, width, colour):
    """A drawn line through `points` (a picture's shapes), one short stroke a segment (each drawn
    only where it lies)."""
    return [("line", [a, b], width, colour) for a, b in zip(points, points[1:])]


def sine(x0, x1, y0, height, cycles, n=120):
    """The points of `cycles` waves `height` high about y0 from x0 to x1."""
    return [(x0 + (x1 - x0) * i / n, y0 + height * math.sin(6.2832 * cycles * i / n))
            for i in range(n + 1)]
