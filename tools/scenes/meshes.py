"""The meshes the scene library's apparatus is drawn with, and how scenes name them.

A scene names a mesh as it names a primitive: {"asset": "meshes/cylinder.beaker-1a2b3c4d5e.glb"}, the
primitive it stands in for first (if any), then what it is. The name ends with a hash of the file's bytes, so two labs that make the same beaker share one name and a changed
mesh never hides behind an old one. The files are made when a scene source runs and written into
"meshes/" beside the scene files that name them (scenes.write_json does it); the content build packs
those a module's scenes name into its bundle. No mesh file is kept in the repository.

A mesh that stands in for a primitive keeps the primitive's frame (geometry.Mesh.in_frame): its object
keeps the place, scale, animations and fitted collider the primitive had, so the labs' hit volumes do
not move when their look changes.

usage: tools/scenes/meshes.py --seeds FOLDER   writes a few mesh files (the mesh reader's fuzz seeds)
"""
import hashlib
import math
import os
import sys

if __package__ in (None, ""):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    from scenes import geometry as g  # noqa: E402
    from scenes import glb  # noqa: E402
    from scenes.core import asset_names  # noqa: E402
else:
    from . import geometry as g
    from . import glb
    from .core import asset_names

FOLDER = "meshes/"
PRIMITIVES = ("cube", "sphere", "cylinder", "capsule", "plane", "quad")
_made = {}  # asset name -> bytes


def asset(mesh, label, like=None, uvs=False):
    """The asset name of `mesh` (its bytes kept until the scene is written); `like` names the primitive
    in whose frame it was made, for the collider a clickable part fits round it. Its texture
    coordinates are left out unless `uvs` (a picture on a mesh without them is projected onto it),
    which keeps the bundles small."""
    if like is not None and like not in PRIMITIVES:
        raise ValueError("%s: %r is not a primitive" % (label, like))
    if not uvs and mesh.uvs:
        mesh = g.Mesh(mesh.positions, mesh.normals, mesh.triangles, None, mesh.colors)
    data = glb.encode(mesh)
    name = "%s%s%s-%s.glb" % (FOLDER, like + "." if like else "", label, hashlib.sha256(data).hexdigest()[:10])
    _made[name] = data
    return name


def like(name):
    """The primitive a mesh asset stands in for (None for a primitive's own name or a free mesh)."""
    if not is_mesh(name):
        return None
    head = name[len(FOLDER):].split(".", 1)[0]
    return head if head in PRIMITIVES and "." in name[len(FOLDER):-4] else None


def is_mesh(name):
    return isinstance(name, str) and name.startswith(FOLDER) and name.endswith(".glb")


def named_in(data):
    """Every mesh asset name in a scene's data, in order of first mention."""
    return [a for a in asset_names(data) if is_mesh(a)]


def write_beside(scene_path, data):
    """Writes the meshes `data` names into "meshes/" beside the scene file; a name made by no scene
    source of this run is an error that says which."""
    names = named_in(data)
    if not names:
        return
    folder = os.path.join(os.path.dirname(os.path.abspath(scene_path)), FOLDER.rstrip("/"))
    os.makedirs(folder, exist_ok=True)
    for n in names:
        if n not in _made:
            raise KeyError("%s names the mesh %s, which no scene source made" % (scene_path, n))
        from scenes import write_bytes
        write_bytes(os.path.join(folder, n[len(FOLDER):]), _made[n])


# ---------------------------------------------------------------------------------------------------
# Glassware, each from the outside profile of the real thing (metres; foot at y = 0)

WALL = 0.0025  # laboratory glass, thin enough to see through, thick enough to show its rim


def beaker_profile(radius, height):
    """A beaker's outside: a flat foot with a rounded heel, straight sides."""
    heel = min(radius * 0.12, 0.012)
    return [(0.0, 0.0)] + [(radius - heel + heel * math.sin(a), heel - heel * math.cos(a))
                           for a in (i * math.pi / 8 for i in range(5))] + [(radius, height)]


def spout(radius, height, at=0.0):
    """Pulls the top of a beaker's wall out into a pouring lip on the +x side (angle `at`)."""
    def deform(x, y, z):
        top = height - 0.025 * height / 0.3
        if y <= top:
            return (x, y, z)
        a = math.atan2(z, x) - at
        w = max(0.0, math.cos(a)) ** 6
        k = (y - top) / (height - top)
        pull = 1 + 0.12 * w * k * k
        return (x * pull, y + 0.006 * w * k, z * pull)
    return deform


def beaker(radius, height, wall=WALL, with_spout=True):
    return g.vessel(beaker_profile(radius, height), wall, lip=True,
                    deform=spout(radius, height) if with_spout else None)


def beaker_liquid(radius, height, level, wall=WALL):
    return g.filling(beaker_profile(radius, height), wall, level)


def test_tube_profile(radius, length):
    """A test tube's outside: a round bottom, then straight to the mouth (`length` above the bottom)."""
    return g.arc(0, radius, radius, -90, 0, 8)[:-1] + [(radius, radius)] + [(radius, length)]


def test_tube(radius, length, wall=WALL * 0.8):
    return g.vessel(test_tube_profile(radius, length), wall, lip=True)


def test_tube_contents(radius, length, level, wall=WALL * 0.8):
    return g.filling(test_tube_profile(radius, length), wall, level)


def round_flask_profile(radius, neck_radius, neck_length):
    """A round-bottomed flask: a ball of `radius`, the neck on top."""
    top_angle = math.degrees(math.asin(min(0.95, neck_radius / radius)))
    pts = g.arc(0, radius, radius, -90, 90 - top_angle, 14)
    neck_foot = pts[-1][1]
    return pts + [(neck_radius, neck_foot + neck_radius * 0.6), (neck_radius, neck_foot + neck_length)]


def round_flask(radius, neck_radius, neck_length, wall=WALL):
    return g.vessel(round_flask_profile(radius, neck_radius, neck_length), wall, lip=True)


def flask_liquid(radius, neck_radius, neck_length, level, wall=WALL):
    return g.filling(round_flask_profile(radius, neck_radius, neck_length), wall, level)


def conical_flask_profile(radius, height, neck_radius):
    neck = height * 0.28
    heel = radius * 0.12
    return [(0.0, 0.0), (radius - heel, 0.0), (radius, heel), (neck_radius * 1.05, height - neck),
            (neck_radius, height - neck * 0.8), (neck_radius, height)]


def conical_flask(radius, height, neck_radius, wall=WALL):
    return g.vessel(conical_flask_profile(radius, height, neck_radius), wall, lip=True)


def conical_flask_liquid(radius, height, neck_radius, level, wall=WALL):
    return g.filling(conical_flask_profile(radius, height, neck_radius), wall, level)


def volumetric_flask_profile(radius, neck_radius, neck_length):
    ball = g.arc(0, radius * 0.9, radius, -64, 84, 12)
    return [(0.0, 0.0), (ball[0][0], 0.0)] + ball[1:] + [(neck_radius, ball[-1][1] + radius * 0.1),
                                                         (neck_radius, ball[-1][1] + neck_length)]


def volumetric_flask(radius, neck_radius, neck_length, wall=WALL):
    return g.vessel(volumetric_flask_profile(radius, neck_radius, neck_length), wall, lip=True)


def measuring_cylinder_profile(radius, height):
    return [(0.0, 0.0), (radius, 0.0), (radius, height)]


def measuring_cylinder(radius, height, wall=WALL):
    body = g.vessel([(0.0, 0.012)] + measuring_cylinder_profile(radius, height)[1:], wall, lip=True,
                    deform=spout(radius, height))
    foot = g.revolve([(0.0, 0.0), (radius * 2.2, 0.0), (radius * 2.2, 0.008), (radius * 2.0, 0.012),
                      (0.0, 0.012)], 32).outward()
    return body.merged(foot)


def funnel(radius, height, stem_radius, stem_length, wall=WALL):
    cone = height - stem_length
    return g.vessel([(0.0, 0.0), (stem_radius, 0.0), (stem_radius, stem_length), (radius, stem_length + cone)],
                    wall, lip=True)


def burette(radius, length, wall=WALL):
    """A long graduated tube narrowing to a jet at the foot, the tap a short crosspiece (drawn apart)."""
    return g.vessel([(0.0, 0.0), (radius * 0.3, 0.0), (radius * 0.35, 0.04), (radius, 0.09), (radius, length)],
                    wall * 0.8, lip=True)


def pipette(radius, length, bulb_radius, wall=WALL):
    """A bulb pipette: a thin stem, the bulb a third of the way up, the stem on above it."""
    y = length * 0.3
    stem = radius
    ball = g.arc(0, y + bulb_radius, bulb_radius, -70, 70, 10)
    return g.vessel([(0.0, 0.0), (stem * 0.5, 0.0), (stem, 0.02)] + [(max(r, stem), yy) for r, yy in ball] +
                    [(stem, ball[-1][1] + 0.01), (stem, length)], wall * 0.6, lip=False)


def bulb(radius, neck_radius, neck_length):
    """A torch bulb's glass: the round globe on its neck (closed; the cap and filament are apart)."""
    top = g.arc(0, neck_length + radius * 0.8, radius, -60, 90, 12)
    return g.revolve([(0.0, 0.0), (neck_radius, 0.0), (neck_radius, neck_length)] + top, 32).outward()


def lens(radius, thickness, curvature):
    return g.lens(radius, thickness, curvature)


def mirror(radius, thickness, curvature):
    return g.mirror_shell(radius, thickness, curvature)


def ring(radius, tube, label, segments=96):
    """A thin ring lying flat (an orbit's line, an atmosphere's edge): a circle of radius `tube`
    swept round the y axis at `radius`; the asset's name in scene data."""
    profile = [(radius + tube * math.cos(a), tube * math.sin(a))
               for a in (2 * math.pi * i / 8 for i in range(9))]
    return asset(g.revolve(profile, segments).outward(), label)


def band(inner, outer, label, thick=0.02, segments=64):
    """A flat band from `inner` to `outer` round the y axis, `thick` high (a planet's rings, a belt
    of asteroids); the asset's name in scene data."""
    profile = [(inner, 0), (outer, 0), (outer, thick), (inner, thick), (inner, 0)]
    return asset(g.revolve(profile, segments).outward(), label)


# ---------------------------------------------------------------------------------------------------
# Bodies

def hand(length=0.18, curl=0.0, thumb_up=False):
    """A right hand, fingers along +y, palm facing -z, `length` from the wrist to the fingertips:
    a rounded palm, four fingers and a thumb swept along their bones, `curl` (0 open, 1 a fist)
    bending the fingers in towards the palm; `thumb_up` stands the thumb along +y beside the fist
    (the right-hand rule's pose)."""
    k = length / 0.18
    palm = g.rounded_box((0.08 * k, 0.09 * k, 0.026 * k), 0.011 * k).moved((0, 0.045 * k, 0))
    parts = [palm, g.sweep([(0, -0.02 * k, 0), (0, 0.01 * k, 0)], 0.022 * k, sides=14)]  # the wrist
    for i, (x, size) in enumerate(((-0.03, 0.85), (-0.01, 1.0), (0.01, 0.95), (0.03, 0.75))):
        seg = 0.028 * k * size
        pts = [(x * k, 0.085 * k, 0)]
        a = 0.0
        for _ in range(3):
            a += curl * math.radians(80)
            last = pts[-1]
            pts.append((last[0], last[1] + seg * math.cos(a), last[2] - seg * math.sin(a)))
        parts.append(g.sweep(pts, 0.0085 * k * (0.9 + 0.1 * size), sides=12))
    if thumb_up:
        thumb = [(0.042 * k, 0.03 * k, -0.006 * k), (0.05 * k, 0.07 * k, -0.01 * k), (0.05 * k, 0.11 * k, -0.01 * k)]
    else:
        thumb = [(0.038 * k, 0.02 * k, -0.006 * k), (0.06 * k, 0.05 * k, -0.012 * k), (0.072 * k, 0.08 * k, -0.014 * k)]
    parts.append(g.sweep(thumb, 0.0105 * k, sides=12))
    return parts[0].merged(*parts[1:])


def forceps(length=0.3, spread=0.026, width=0.008, grip=0.004):
    """A pair of forceps along +y, centred on the origin, `length` from the joint (-y) to the tips
    (+y): two flat arms `width` wide sprung apart in x to `spread` across their middle, joined at
    the lower end and closing to their tips `grip` apart, each tip bent in to pinch what it holds."""
    half = length / 2
    arms = []
    for s in (-1, 1):
        pts = [(0, -half + width / 2, 0), (s * spread * 0.3, -half + 0.12 * length, 0),
               (s * spread / 2, -half + 0.45 * length, 0), (s * spread * 0.3, half - 0.18 * length, 0),
               (s * (grip / 2 + width * 0.3), half - 0.04 * length, 0), (s * grip / 2, half, 0)]
        arm = g.sweep(pts, width / 2, sides=12, radii=[width / 2, width / 2, width / 2, width * 0.45,
                                                       width * 0.35, width * 0.3])
        arms.append(arm.moved(scale=(1, 1, 0.45)))  # flat strips, their broad faces to the front
    joint = g.sweep([(-width * 0.3, -half + width / 2, 0), (width * 0.3, -half + width / 2, 0)], width * 0.55,
                    sides=12)  # where the arms are riveted together
    return arms[0].merged(arms[1], joint.moved(scale=(1, 1, 0.6)))


def heart(size=0.12):
    """A heart: two rounded chambers on top narrowing to the apex, from an implicit surface."""
    s = size / 0.12
    f = g.smooth_union([g.ellipsoid_field((-0.022 * s, 0.02 * s, 0), (0.036 * s, 0.04 * s, 0.034 * s)),
                        g.ellipsoid_field((0.022 * s, 0.02 * s, 0), (0.036 * s, 0.04 * s, 0.034 * s)),
                        g.capsule_field((0, 0.01 * s, 0), (0.006 * s, -0.05 * s, 0), 0.012 * s)], 0.03 * s)
    return g.implicit(f, (0, 0.005 * s, 0), reach=0.12 * s)


def kidney(width=0.08, height=0.12, depth=0.05, dip=1):
    """A kidney's bean `width` across (x), `height` tall and `depth` thick, centred on the origin, with
    the hilum's dip carved in its inner side (+x when `dip` is 1, -x when -1)."""
    f = g.smooth_cut(g.ellipsoid_field((0, 0, 0), (width / 2, height / 2, depth / 2)),
                     g.ellipsoid_field((dip * width * 0.56, 0, 0), (width * 0.22, height * 0.2, depth)),
                     min(width, depth) * 0.15)
    return g.implicit(f, (-dip * width * 0.12, 0, 0), reach=max(width, height, depth))


def cell(radius=0.05, squash=0.8, bumps=0.06, seed=1):
    """A cell's soft body: a squashed sphere with gentle bumps (the same `seed`, the same bumps)."""
    def f(x, y, z):
        d = math.sqrt(x * x + (y / squash) ** 2 + z * z)
        wob = bumps * radius * (math.sin(7 * x / radius + seed) * math.sin(5 * z / radius + 2 * seed) +
                                0.5 * math.sin(9 * y / radius + 3 * seed))
        return d - radius - wob
    return g.implicit(f, (0, 0, 0), reach=2 * radius)


# ---------------------------------------------------------------------------------------------------
# Fuzz seeds

def seeds(folder):
    """A few mesh files unlike each other (a vessel, a tube, a box, a blob) for the reader's fuzzing."""
    os.makedirs(folder, exist_ok=True)
    shapes = {
        "beaker": g.vessel(beaker_profile(0.05, 0.1), WALL, segments=8, deform=spout(0.05, 0.1)),
        "tube": g.sweep([(0, 0, 0), (0.1, 0.05, 0), (0.2, 0, 0.05)], 0.01, sides=6),
        "box": g.rounded_box((0.1, 0.05, 0.08), 0.01, steps=2).painted((0.2, 0.3, 0.8, 1)),
        "blob": g.implicit(g.ellipsoid_field((0, 0, 0), (0.05, 0.03, 0.04)), reach=0.1, level=1),
    }
    for name, m in shapes.items():
        with open(os.path.join(folder, name + ".glb"), "wb") as f:
            f.write(glb.encode(m))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--seeds"] and len(sys.argv) == 3:
        seeds(sys.argv[2])
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
