"""The shapes of the living-organisms scene: children to dress, their costumes on rails and the clothes
shop (the habitats' organisms and grounds are the scene library's `habitats`). Each piece stands on
the ground (y = 0) at its own place; a made piece is a group of smooth meshes."""
import functools

from scenes import anatomy, apparatus, geometry as g, pointers
from scenes.props import made
from scenes.habitats import ball, mesh

prop, group = apparatus.prop, apparatus.group

SKIN = [0.86, 0.66, 0.5, 1]
HAIR = [0.16, 0.1, 0.07, 1]


# Every child is made of the same few meshes: each is made once.
torso_mesh = functools.lru_cache(None)(anatomy.torso_mesh)
head_mesh = functools.lru_cache(None)(anatomy.head_mesh)
hand_mesh = functools.lru_cache(None)(anatomy.hand_mesh)


@functools.lru_cache(None)
def limb_mesh(points, radii):
    return anatomy.limb_mesh(list(points), list(radii))


# --- children and their clothes ------------------------------------------------------------------

# The costumes: (shirt, sleeves, legs, extras) colours and the pieces they add.
OUTFITS = {
    "plain": {"shirt": [0.85, 0.2, 0.2, 1], "legs": [0.2, 0.3, 0.6, 1], "arms": "skin"},
    "desert1": {"shirt": [0.97, 0.96, 0.92, 1], "legs": [0.97, 0.96, 0.92, 1], "arms": "shirt", "robe": True,
                "headcloth": [0.97, 0.96, 0.92, 1]},
    "desert2": {"shirt": [0.93, 0.86, 0.66, 1], "legs": [0.93, 0.88, 0.74, 1], "arms": "shirt", "kurta": True,
                "sunhat": [0.85, 0.72, 0.42, 1]},
    "mountain1": {"shirt": [0.72, 0.12, 0.12, 1], "legs": [0.25, 0.22, 0.2, 1], "arms": "shirt", "coat": True,
                  "woolhat": [0.95, 0.85, 0.2, 1], "boots": [0.3, 0.18, 0.1, 1]},
    "mountain2": {"shirt": [0.15, 0.35, 0.7, 1], "legs": [0.2, 0.2, 0.24, 1], "arms": "shirt", "coat": True,
                  "hood": [0.95, 0.93, 0.9, 1], "scarf": [0.2, 0.6, 0.3, 1], "boots": [0.2, 0.2, 0.22, 1]},
}
GIRL_SHIRT = {"plain": [0.9, 0.4, 0.65, 1], "desert1": None, "desert2": [0.98, 0.8, 0.55, 1], "mountain1": None,
              "mountain2": [0.6, 0.2, 0.55, 1]}


@functools.lru_cache(None)
def robe_mesh(bottom=0.08, flare=0.27):
    """A long loose robe from the shoulders down to the ankles."""
    return g.revolve([(0, bottom), (flare, bottom), (0.21, 0.9), (0.2, 1.2), (0.2, 1.44), (0, 1.46)], 40) \
        .outward().moved(scale=(1, 1, 0.62))


@functools.lru_cache(None)
def skirt_mesh():
    return g.revolve([(0, 0.55), (0.27, 0.55), (0.17, 0.96), (0, 0.96)], 40).outward().moved(scale=(1, 1, 0.7))


@functools.lru_cache(None)
def hair_mesh(girl):
    parts = [g.ellipsoid_field((0, 1.74, 0.01), (0.105, 0.1, 0.115))]
    if girl:
        # Long hair down her back and over her shoulders, so she reads as a girl from the front.
        parts += [g.ellipsoid_field((0, 1.56, 0.07), (0.11, 0.2, 0.06)),
                  g.ellipsoid_field((-0.1, 1.58, 0.0), (0.045, 0.17, 0.07)),
                  g.ellipsoid_field((0.1, 1.58, 0.0), (0.045, 0.17, 0.07)),
                  g.ellipsoid_field((0, 1.67, 0.11), (0.05, 0.06, 0.05))]
    f = g.smooth_cut(g.smooth_union(parts, 0.03), g.ellipsoid_field((0, 1.62, -0.08), (0.1, 0.12, 0.09)), 0.02)
    return g.implicit(f, (0, 1.68, 0.03), reach=0.4)


@functools.lru_cache(None)
def headcloth_mesh():
    return g.implicit(g.smooth_union([g.ellipsoid_field((0, 1.76, 0.01), (0.125, 0.11, 0.13)),
                                      g.ellipsoid_field((0, 1.6, 0.1), (0.13, 0.16, 0.05))], 0.04), (0, 1.7, 0.03),
                      reach=0.4)


def brim_hat(color):
    return [mesh("Brim", g.revolve([(0, 1.79), (0.24, 1.79), (0.24, 1.8), (0, 1.81)], 40).outward(), "hat-brim",
                 color),
            mesh("Crown", g.revolve([(0, 1.79), (0.11, 1.79), (0.1, 1.9), (0, 1.91)], 32).outward(), "hat-crown",
                 color)]


def person(name, girl=False, outfit="plain", pos=(0, 0, 0), scale=0.72, rot=(0, 0, 0), comps=(), active=True,
           kids=()):
    """A child facing the student (toward -z), `scale` of a grown-up's size, in a costume of OUTFITS."""
    o = OUTFITS[outfit]
    shirt = list(GIRL_SHIRT.get(outfit) or o["shirt"]) if girl else o["shirt"]
    arms = SKIN if o["arms"] == "skin" else shirt
    parts = [mesh(name + "Torso", torso_mesh(), "torso", shirt), mesh(name + "Head", head_mesh(), "head", SKIN),
             mesh(name + "Hair", hair_mesh(girl), "girl-hair" if girl else "boy-hair", HAIR)]
    legs = SKIN if girl and outfit == "plain" else o["legs"]
    for side, word in ((-1, "Right"), (1, "Left")):
        parts += [mesh(name + word + "Arm", limb_mesh(((side * 0.22, 1.44, 0), (side * 0.27, 1.17, 0.02),
                                                      (side * 0.29, 0.93, 0)), (0.055, 0.046, 0.037)),
                       "arm", arms),
                  mesh(name + word + "Hand", hand_mesh(side), "hand", SKIN),
                  mesh(name + word + "Leg", limb_mesh(((side * 0.09, 0.9, 0), (side * 0.095, 0.5, 0.01),
                                                      (side * 0.1, 0.09, 0)), (0.078, 0.06, 0.048)),
                       "leg", legs),
                  made(name + word + "Foot", g.rounded_box((0.1, 0.08, 0.25), 0.03), "shoe",
                       (side * 0.1, 0.04, -0.05), o.get("boots", [0.15, 0.15, 0.18, 1]))]
    if girl and outfit == "plain":
        parts.append(mesh(name + "Skirt", skirt_mesh(), "skirt", [0.45, 0.25, 0.6, 1]))
    if o.get("robe"):
        parts.append(mesh(name + "Robe", robe_mesh(), "robe", shirt))
    if o.get("kurta"):
        parts.append(mesh(name + "Kurta", robe_mesh(0.55, 0.24), "kurta", shirt))
    if o.get("coat"):
        parts.append(mesh(name + "Coat", robe_mesh(0.7, 0.24).moved(scale=(1.12, 1, 1.2)), "coat", shirt))
    if o.get("headcloth"):
        parts.append(mesh(name + "Headcloth", headcloth_mesh(), "headcloth", o["headcloth"]))
    if o.get("sunhat"):
        parts += [dict(p, name=name + p["name"]) for p in brim_hat(o["sunhat"])]
    if o.get("woolhat"):
        parts += [mesh(name + "WoolHat", g.revolve([(0, 1.74), (0.115, 1.74), (0.11, 1.82), (0.06, 1.88), (0, 1.89)],
                                                    32).outward(), "wool-hat", o["woolhat"]),
                  ball(name + "Bobble", (0, 1.91, 0), (0.06, 0.06, 0.06), [0.95, 0.95, 0.95, 1])]
    if o.get("hood"):
        parts.append(mesh(name + "Hood", g.revolve([(0, 1.62), (0.17, 1.6), (0.16, 1.8), (0.05, 1.88), (0, 1.88)],
                                                   32).outward().moved(scale=(1, 1, 1.1), offset=(0, 0, 0.03)),
                          "hood", o["hood"]))
    if o.get("scarf"):
        parts.append(mesh(name + "Scarf", g.revolve([(0, 1.42), (0.11, 1.44), (0.12, 1.52), (0, 1.54)], 32).outward(),
                          "scarf", o["scarf"]))
    inner = group(name + "Figure", (0, 0, 0), parts, scale=[scale] * 3)
    return group(name, pos, [inner] + list(kids), rot=rot, comps=comps, active=active)


def garment_outline(kind):
    if kind in ("desert1",):
        return [(-0.12, 0.3), (0.12, 0.3), (0.3, 0.1), (0.32, -0.55), (-0.32, -0.55), (-0.3, 0.1)]
    if kind == "desert2":
        return [(-0.12, 0.3), (0.12, 0.3), (0.34, 0.14), (0.26, -0.3), (-0.26, -0.3), (-0.34, 0.14)]
    return [(-0.14, 0.3), (0.14, 0.3), (0.4, 0.12), (0.36, -0.25), (-0.36, -0.25), (-0.4, 0.12)]


def garment(name, kind, color, pos):
    """A costume hanging from the rail on its hanger, facing the student; it is what the student clicks."""
    body = made(name, g.extruded(garment_outline(kind), 0.05), "garment-" + kind, pos, color, like="cube")
    body["children"].append(apparatus.rod(name + "Hook", (0, 0.3, 0), (0, 0.42, 0), 0.008, [0.5, 0.5, 0.55, 1]))
    return body


def rail(name, pos, width=1.6, height=1.9):
    """A clothes rail: two posts on feet and the bar the hangers hang from."""
    steel = [0.55, 0.57, 0.6, 1]
    x = width / 2
    return group(name, pos, [apparatus.rod(name + "PostL", (-x, 0, 0), (-x, height, 0), 0.025, steel),
                             apparatus.rod(name + "PostR", (x, 0, 0), (x, height, 0), 0.025, steel),
                             apparatus.rod(name + "Bar", (-x, height, 0), (x, height, 0), 0.02, steel),
                             apparatus.rod(name + "FootL", (-x, 0.02, -0.25), (-x, 0.02, 0.25), 0.03, steel),
                             apparatus.rod(name + "FootR", (x, 0.02, -0.25), (x, 0.02, 0.25), 0.03, steel)])


def shop_front(name, pos, color, sign_color, door_comps=(), active=True, kids=()):
    """A small clothes shop from outside: walls, a sloping roof, a shop window, its door (which the
    student clicks to go in) in a frame of `sign_color`, and a board by it that says to click it."""
    walls = prop(name + "Walls", "cube", (0, 1.5, 0), (4.4, 3.0, 2.4), color)
    roof = made(name + "Roof", g.extruded([(-2.5, 0), (2.5, 0), (0, 1.1)], 2.8), "shop-roof", (0, 3.0, 0),
                [0.6, 0.2, 0.15, 1], like="cube")
    window = prop(name + "Window", "cube", (-1.2, 1.5, -1.22), (1.4, 1.1, 0.05), [0.65, 0.85, 0.95, 1])
    door = prop(name + "Door", "cube", (0.9, 1.05, -1.23), (1.0, 2.1, 0.06), [0.45, 0.28, 0.15, 1])
    door["components"] += list(door_comps)
    knob = ball(name + "Knob", (0.5, 1.05, -1.28), (0.08, 0.08, 0.08), [0.9, 0.8, 0.3, 1])
    # The door is the one way in, and nothing else on the front says so.
    frame = prop(name + "DoorFrame", "cube", (0.9, 1.12, -1.215), (1.24, 2.24, 0.03), sign_color)
    hint = pointers.board(name + "Hint", "Click the door\nto go in", (-0.95, 0.55, -1.45), 0.22, sign_color,
                          [0.1, 0.1, 0.1, 1])
    return group(name, pos, [walls, roof, window, door, knob, frame, hint] + list(kids), active=active)
