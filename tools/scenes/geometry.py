"""Triangle meshes made from a few numbers, for apparatus a student recognises: surfaces of revolution
from a profile (glassware with its wall thickness, bulbs, lenses, mirrors), tubes swept along curves
(wires, tubing, tubules, nerves), rounded boxes (meters, cases, batteries) and smooth organic shapes
(organs, cells) from implicit surfaces.

Every mesh is in the engine's frame (left-handed, y up, metres) and closed, its triangles facing out:
for a triangle (a, b, c), (b - a) x (c - a) points away from the solid. The same numbers give the
same mesh, to the last bit, on every run."""
import math

TAU = 2 * math.pi


class Mesh:
    """Positions, normals (one per position), optional uvs and colours, and triangles (index triples)."""

    def __init__(self, positions=None, normals=None, triangles=None, uvs=None, colors=None):
        self.positions = positions or []
        self.normals = normals or []
        self.triangles = triangles or []
        self.uvs = uvs or []
        self.colors = colors or []

    def add(self, p, n, uv=None):
        self.positions.append(tuple(p))
        self.normals.append(tuple(n))
        if uv is not None:
            self.uvs.append(tuple(uv))
        return len(self.positions) - 1

    def merged(self, *others):
        """This mesh and `others` as one (each keeps its own triangles; uvs only if all have them)."""
        out = Mesh()
        keep_uvs = all(len(m.uvs) == len(m.positions) for m in (self,) + others)
        keep_colors = any(m.colors for m in (self,) + others)
        for m in (self,) + others:
            base = len(out.positions)
            out.positions += m.positions
            out.normals += m.normals
            if keep_uvs:
                out.uvs += m.uvs
            if keep_colors:
                out.colors += m.colors or [(1, 1, 1, 1)] * len(m.positions)
            out.triangles += [(a + base, b + base, c + base) for a, b, c in m.triangles]
        return out

    def painted(self, color):
        """The same mesh with every vertex of colour `color` (r, g, b, a)."""
        out = Mesh(list(self.positions), list(self.normals), list(self.triangles), list(self.uvs))
        out.colors = [tuple(color)] * len(self.positions)
        return out

    def moved(self, offset=(0, 0, 0), scale=(1, 1, 1), rot=None):
        """Scaled, then turned by `rot` (a function of a vector), then moved by `offset`; normals follow
        (through the inverse of the scale)."""
        out = Mesh(triangles=list(self.triangles), uvs=list(self.uvs), colors=list(self.colors))
        sx, sy, sz = scale
        for (x, y, z), (nx, ny, nz) in zip(self.positions, self.normals):
            p = (x * sx, y * sy, z * sz)
            n = _unit((nx / sx, ny / sy, nz / sz))
            if rot:
                p, n = rot(p), rot(n)
            out.positions.append((p[0] + offset[0], p[1] + offset[1], p[2] + offset[2]))
            out.normals.append(n)
        if sx * sy * sz < 0:
            out.triangles = [(a, c, b) for a, b, c in out.triangles]
        return out

    def in_frame(self, pos, scale):
        """The mesh as an object placed at `pos` with `scale` draws it in its parent's space: a mesh
        made at its real size can stand in for a primitive, its object keeping the primitive's place,
        scale, animations and fitted collider."""
        inv = tuple(1.0 / s for s in scale)
        return self.moved(tuple(-p * i for p, i in zip(pos, inv)), inv)

    def bounds(self):
        lo = tuple(min(p[i] for p in self.positions) for i in range(3))
        hi = tuple(max(p[i] for p in self.positions) for i in range(3))
        return lo, hi

    def volume(self):
        """Signed volume: positive when the triangles face out."""
        v = 0.0
        P = self.positions
        for a, b, c in self.triangles:
            (ax, ay, az), (bx, by, bz), (cx, cy, cz) = P[a], P[b], P[c]
            v += ax * (by * cz - bz * cy) - ay * (bx * cz - bz * cx) + az * (bx * cy - by * cx)
        return v / 6

    def outward(self):
        """The same closed mesh with its triangles turned to face out."""
        if self.volume() < 0:
            self.triangles = [(a, c, b) for a, b, c in self.triangles]
        return self


def _unit(v):
    n = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    return (v[0] / n, v[1] / n, v[2] / n) if n > 1e-20 else (0.0, 1.0, 0.0)


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


# ---------------------------------------------------------------------------------------------------
# Surfaces of revolution

def revolve(profile, segments=48, crease=35, deform=None):
    """The surface swept by `profile` (a list of (r, y) points, r >= 0) turned once about the y axis.
    A profile that starts and ends on the axis (r = 0) makes a closed solid; it runs up the outside
    and back down any inside, so that the solid lies on its right. Where the profile turns by more
    than `crease` degrees the edge stays sharp; elsewhere the shading is smooth. `deform(x, y, z)`
    may move each vertex afterwards (a beaker's spout)."""
    pts = [(max(0.0, float(r)), float(y)) for r, y in profile]
    seg_n = []
    for (r0, y0), (r1, y1) in zip(pts, pts[1:]):
        seg_n.append(_unit2((y1 - y0, -(r1 - r0))))
    length = [0.0]
    for (r0, y0), (r1, y1) in zip(pts, pts[1:]):
        length.append(length[-1] + math.hypot(r1 - r0, y1 - y0))
    total = length[-1] or 1.0
    cos_crease = math.cos(math.radians(crease))

    def end_normal(k, i):
        """The normal at point i for segment k (smooth where the profile bends gently)."""
        own = seg_n[k]
        other = k - 1 if i == k else k + 1
        if 0 <= other < len(seg_n):
            o = seg_n[other]
            if own[0] * o[0] + own[1] * o[1] >= cos_crease:
                return _unit2((own[0] + o[0], own[1] + o[1]))
        return own

    mesh = Mesh()
    angles = [TAU * j / segments for j in range(segments + 1)]
    for k in range(len(pts) - 1):
        rings = []
        for i in (k, k + 1):
            r, y = pts[i]
            nr, ny = end_normal(k, i)
            ring = []
            for j, a in enumerate(angles):
                c, s = (1.0, 0.0) if j == segments else (math.cos(a), math.sin(a))
                p = (r * c, y, r * s)
                n = (nr * c, ny, nr * s)
                if deform:
                    p = deform(*p)
                ring.append(mesh.add(p, n, (j / segments, length[i] / total)))
            rings.append((r, ring))
        (ra, a), (rb, b) = rings
        if ra < 1e-12 and rb < 1e-12:
            continue
        for j in range(segments):
            # Solid on the profile's right: (a_j, b_j, a_j+1) faces out (see the module's note).
            if ra >= 1e-12:
                mesh.triangles.append((a[j], b[j], a[j + 1]))
            if rb >= 1e-12:
                mesh.triangles.append((a[j + 1], b[j], b[j + 1]))
    return mesh


def _unit2(v):
    n = math.hypot(v[0], v[1])
    return (v[0] / n, v[1] / n) if n > 1e-20 else (1.0, 0.0)


def offset_profile(profile, d):
    """The profile moved `d` to its left (into the solid's hollow for an outside running up): each
    point along the mean of its segments' normals, lengthened so that the wall keeps its thickness
    at a corner."""
    pts = [(float(r), float(y)) for r, y in profile]
    normals = [_unit2((y1 - y0, -(r1 - r0))) for (r0, y0), (r1, y1) in zip(pts, pts[1:])]
    out = []
    for i, (r, y) in enumerate(pts):
        ns = [normals[k] for k in (i - 1, i) if 0 <= k < len(normals)]
        m = _unit2((sum(n[0] for n in ns), sum(n[1] for n in ns)))
        cos_half = max(0.3, m[0] * ns[0][0] + m[1] * ns[0][1])
        out.append((max(0.0, r - d * m[0] / cos_half), y - d * m[1] / cos_half))
    return out


def vessel(outside, wall, lip=True, segments=48, deform=None):
    """A glass vessel of wall thickness `wall` from its outside profile (from the axis at the bottom
    up to the rim, r >= 0): the outside, a rounded rim (rolled out as a lip when `lip`), and the
    inside back down to the axis, one closed solid."""
    inner = offset_profile(outside, wall)
    rim_r, rim_y = outside[-1]
    in_r, in_y = inner[-1]
    rim = []
    # The rim rounds over from the outside to the inside; a lip rolls a little outward first.
    cr, cy = (rim_r + in_r) / 2, (rim_y + in_y) / 2
    half = max(wall / 2, 1e-4)
    bulge = wall * 0.8 if lip else 0.0
    for i in range(1, 6):
        t = math.pi * i / 6
        rim.append((cr + math.cos(t) * half + bulge * math.sin(t), cy + math.sin(t) * half))
    profile = [(0.0, outside[0][1])] + list(outside[1:]) + rim + list(reversed(inner[1:])) + [(0.0, inner[0][1])]
    if inner[0][0] > 1e-9:
        profile[-1:] = [(inner[0][0], inner[0][1]), (0.0, inner[0][1])]
    return revolve(profile, segments, deform=deform).outward()


def flame(height=2.0, radius=0.5, segments=28, burner=False):
    """A flame in a capsule primitive's frame (`height` tall about its middle), drawn in to a tip: a
    fire's is round at its foot and widest a quarter of the way up; a burner's (`burner`) stands on
    the barrel's mouth as wide as it and narrows from there."""
    h, r = height, radius
    if burner:
        profile = [(0, 0), (0.9 * r, 0), (r, 0.12 * h), (0.75 * r, 0.5 * h), (0.35 * r, 0.82 * h), (0, h)]
    else:
        profile = [(0, 0), (0.55 * r, 0.04 * h), (r, 0.25 * h), (0.85 * r, 0.5 * h), (0.45 * r, 0.8 * h), (0, h)]
    return revolve(profile, segments).outward().moved((0, -h / 2, 0))


def filling(outside, wall, level, segments=48):
    """The liquid in a vessel of that outside and wall, filled to height `level` (from the outside's
    foot): the hollow's shape below the level, closed by a flat surface."""
    inner = offset_profile(outside, wall)
    pts = []
    for (r0, y0), (r1, y1) in zip(inner, inner[1:]):
        if not pts:
            pts.append((r0, y0))
        if y1 >= level > y0 or (y1 >= level and y0 >= level):
            t = 0 if y1 == y0 else (level - y0) / (y1 - y0)
            t = max(0.0, min(1.0, t))
            pts.append((r0 + (r1 - r0) * t, level))
            break
        pts.append((r1, y1))
    profile = [(0.0, inner[0][1])] + pts[1:] + [(0.0, pts[-1][1])]
    if inner[0][0] > 1e-9:
        profile = [(0.0, inner[0][1])] + pts + [(0.0, pts[-1][1])]
    return revolve(profile, segments).outward()


def arc(cx, cy, radius, a0, a1, steps):
    """Points of a circle's arc (degrees from +r, counter-clockwise in the r-y plane)."""
    return [(cx + radius * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + radius * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def lens(radius, thickness, curvature, segments=48, steps=12):
    """A lens about the y axis: `radius` across, `thickness` where it is thinnest (the edge of a
    converging lens, the middle of a diverging one), each face a sphere's cap of radius `curvature`
    (positive: bulging, a converging lens; negative: hollow, a diverging one)."""
    R = abs(curvature)
    full = R - math.sqrt(max(R * R - radius * radius, 0.0))
    face = []
    for i in range(steps + 1):
        r = radius * i / steps
        s = R - math.sqrt(max(R * R - r * r, 0.0))
        face.append((r, thickness / 2 + (full - s if curvature > 0 else s)))
    top = list(reversed(face))  # from the edge in to the axis, on top
    bottom = [(r, -h) for r, h in face]  # from the axis out to the edge, below
    return revolve(bottom + top, segments, crease=30).outward()


def mirror_shell(radius, thickness, curvature, segments=48, steps=12):
    """A curved mirror's glass: a sphere's cap `radius` across and `thickness` thick, hollow towards
    +y when `curvature` is positive (concave seen from above), towards -y when negative; 0 is flat."""
    def sag(r):
        if not curvature:
            return 0.0
        R = abs(curvature)
        s = R - math.sqrt(max(R * R - r * r, 0.0))
        return s if curvature > 0 else -s
    face = [(radius * i / steps, sag(radius * i / steps)) for i in range(steps + 1)]
    bottom = [(r, y - thickness / 2) for r, y in face]
    top = [(r, y + thickness / 2) for r, y in reversed(face)]
    return revolve(bottom + top, segments, crease=30).outward()


# ---------------------------------------------------------------------------------------------------
# Tubes along curves

def smooth_path(points, per=6):
    """A Catmull-Rom curve through `points` (a smooth bend at each), `per` steps a stretch."""
    pts = [tuple(map(float, p)) for p in points]
    if len(pts) < 3:
        return pts
    out = []
    ext = [pts[0]] + pts + [pts[-1]]
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for s in range(per):
            t = s / per
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(3)))
    out.append(pts[-1])
    return out


def sweep(points, radius, sides=16, smooth=True, caps=True, radii=None):
    """A tube of `radius` (or one radius a point, `radii`) along the path through `points`, bent
    smoothly at each point unless `smooth` is off, its ends rounded closed."""
    path = smooth_path(points) if smooth else [tuple(map(float, p)) for p in points]
    if radii is not None:
        # Radii follow the smoothed path by where each of its points lies along the original.
        radii = _resample(radii, len(path))
    dedup = [path[0]]
    for p in path[1:]:
        if math.dist(p, dedup[-1]) > 1e-9:
            dedup.append(p)
    path = dedup
    if len(path) < 2:
        raise ValueError("a tube needs two distinct points")
    rs = radii if radii is not None and len(radii) == len(path) else [radius] * len(path)
    tangents = []
    for i in range(len(path)):
        a = path[max(0, i - 1)]
        b = path[min(len(path) - 1, i + 1)]
        tangents.append(_unit(_sub(b, a)))
    # Parallel transport: each ring's frame turned as little as the path bends.
    t0 = tangents[0]
    helper = (0.0, 1.0, 0.0) if abs(t0[1]) < 0.9 else (1.0, 0.0, 0.0)
    u = _unit(_cross(t0, helper))
    frames = []
    for t in tangents:
        u = _unit(_sub(u, tuple(t[k] * _dot(u, t) for k in range(3))))
        v = _cross(t, u)
        frames.append((u, v))
    mesh = Mesh()
    rings = []
    for i, (p, (u, v)) in enumerate(zip(path, frames)):
        ring = []
        for j in range(sides + 1):
            a = TAU * (j % sides) / sides
            n = tuple(math.cos(a) * u[k] + math.sin(a) * v[k] for k in range(3))
            ring.append(mesh.add(tuple(p[k] + rs[i] * n[k] for k in range(3)), n, (j / sides, i / (len(path) - 1))))
        rings.append(ring)
    for a, b in zip(rings, rings[1:]):
        for j in range(sides):
            mesh.triangles += [(a[j], b[j], a[j + 1]), (a[j + 1], b[j], b[j + 1])]
    if caps:
        # Each end rounded over by a half ball of the tube's radius there (a wire's, a vessel's end).
        steps = max(2, sides // 4)
        for end, ring_i, sign in ((path[0], 0, -1), (path[-1], len(path) - 1, 1)):
            t = tangents[ring_i]
            u, v = frames[ring_i]
            r = rs[ring_i]
            prev = rings[ring_i]
            for k in range(1, steps + 1):
                phi = math.pi / 2 * k / steps
                centre = tuple(end[c] + sign * t[c] * r * math.sin(phi) for c in range(3))
                ring = []
                for j in range(sides + 1):
                    a = TAU * (j % sides) / sides
                    d = tuple(math.cos(a) * u[c] + math.sin(a) * v[c] for c in range(3))
                    n = _unit(tuple(d[c] * math.cos(phi) + sign * t[c] * math.sin(phi) for c in range(3)))
                    ring.append(mesh.add(tuple(centre[c] + r * math.cos(phi) * d[c] for c in range(3)), n,
                                         (j / sides, float(ring_i > 0))))
                for j in range(sides):
                    mesh.triangles += [(prev[j], ring[j], prev[j + 1]), (prev[j + 1], ring[j], ring[j + 1])]
                prev = ring
    mesh = _orient_by_parts(mesh, len(rings) * (sides + 1))
    return mesh


def _resample(values, n):
    if n == 1 or len(values) == 1:
        return [values[0]] * n
    out = []
    for i in range(n):
        x = i * (len(values) - 1) / (n - 1)
        k = min(int(x), len(values) - 2)
        f = x - k
        out.append(values[k] * (1 - f) + values[k + 1] * f)
    return out


def _orient_by_parts(mesh, side_vertices):
    """A tube's side and its ends, each turned out on its own by the normals it was made with (the
    side away from the path, the ends along it); a whole closed tube's volume then comes out positive."""
    side = [t for t in mesh.triangles if max(t) < side_vertices]
    caps = [t for t in mesh.triangles if max(t) >= side_vertices]
    P, N = mesh.positions, mesh.normals

    def faces_out(t):
        a, b, c = t
        f = _cross(_sub(P[b], P[a]), _sub(P[c], P[a]))
        return _dot(f, N[a]) + _dot(f, N[b]) + _dot(f, N[c]) >= 0

    def fix(tris):
        out = []
        for t in tris:
            out.append(t if faces_out(t) else (t[0], t[2], t[1]))
        return out
    mesh.triangles = fix(side) + fix(caps)
    return mesh


def extruded(outline, depth):
    """A flat slab: the convex polygon `outline` ((x, y) points in order, either way round) in the x-y
    plane, `depth` thick along z and centred on z = 0, with flat faces and sharp edges (a prism's
    glass, a protractor's plate)."""
    pts = [(float(x), float(y)) for x, y in outline]
    h = depth / 2
    mesh = Mesh()
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)

    def facing(tri, n):  # wound so that (b - a) x (c - a) points along n
        a, b, c = (mesh.positions[k] for k in tri)
        return tri if _dot(_cross(_sub(b, a), _sub(c, a)), n) > 0 else (tri[0], tri[2], tri[1])

    for z, nz in ((-h, -1.0), (h, 1.0)):
        c = mesh.add((cx, cy, z), (0, 0, nz))
        ring = [mesh.add((x, y, z), (0, 0, nz)) for x, y in pts]
        for i in range(len(ring)):
            mesh.triangles.append(facing((c, ring[i], ring[(i + 1) % len(ring)]), (0, 0, nz)))
    for i in range(len(pts)):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
        n = _unit((y1 - y0, -(x1 - x0), 0.0))
        if (x0 + x1) / 2 * n[0] - cx * n[0] + (y0 + y1) / 2 * n[1] - cy * n[1] < 0:
            n = (-n[0], -n[1], 0.0)
        q = [mesh.add((x0, y0, -h), n), mesh.add((x1, y1, -h), n), mesh.add((x1, y1, h), n), mesh.add((x0, y0, h), n)]
        mesh.triangles += [facing((q[0], q[1], q[2]), n), facing((q[0], q[2], q[3]), n)]
    return mesh

# ---------------------------------------------------------------------------------------------------
# Boxes

def rounded_box(size, radius, steps=4):
    """A box `size` (x, y, z) across, centred on the origin, its edges and corners rounded to
    `radius` (0: sharp)."""
    h = [s / 2 for s in size]
    r = max(0.0, min(radius, *h))
    mesh = Mesh()

    def coords(half):
        if r <= 0:
            return [-half, half]
        inner = half - r
        band = [-(inner + r * math.cos(math.pi / 2 * i / steps)) for i in range(steps + 1)]
        return band + [-x for x in reversed(band)]

    axes = [coords(v) for v in h]
    for axis in range(3):
        for sign in (-1, 1):
            # The face's two in-plane axes, ordered so that u x v points out of the face.
            u_ax, v_ax = [(1, 2), (2, 0), (0, 1)][axis]
            if sign < 0:
                u_ax, v_ax = v_ax, u_ax
            us, vs = axes[u_ax], axes[v_ax]
            grid = []
            for i, uc in enumerate(us):
                row = []
                for j, vc in enumerate(vs):
                    p = [0.0, 0.0, 0.0]
                    p[axis] = sign * h[axis]
                    p[u_ax], p[v_ax] = uc, vc
                    inner = [max(-(h[k] - r), min(h[k] - r, p[k])) for k in range(3)]
                    d = [p[k] - inner[k] for k in range(3)]
                    if r > 0:
                        n = _unit(d)
                        q = tuple(inner[k] + r * n[k] for k in range(3))
                    else:
                        n = tuple(float(sign) if k == axis else 0.0 for k in range(3))
                        q = tuple(p)
                    row.append(mesh.add(q, n, (i / (len(us) - 1), j / (len(vs) - 1))))
                grid.append(row)
            for i in range(len(us) - 1):
                for j in range(len(vs) - 1):
                    a, b, c, d = grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]
                    mesh.triangles += [(a, b, c), (a, c, d)]
    return mesh.outward()


# ---------------------------------------------------------------------------------------------------
# Smooth organic shapes

def icosphere(level=3):
    """Unit sphere points and triangles, from an icosahedron split `level` times."""
    t = (1 + math.sqrt(5)) / 2
    verts = [_unit(v) for v in [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t),
                                (0, 1, -t), (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2), (10, 7, 6),
             (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11), (6, 2, 10),
             (8, 6, 7), (9, 8, 1)]
    for _ in range(level):
        mids = {}

        def mid(a, b):
            key = (a, b) if a < b else (b, a)
            if key not in mids:
                verts.append(_unit(tuple((verts[a][k] + verts[b][k]) / 2 for k in range(3))))
                mids[key] = len(verts) - 1
            return mids[key]
        nxt = []
        for a, b, c in faces:
            ab, bc, ca = mid(a, b), mid(b, c), mid(c, a)
            nxt += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
        faces = nxt
    return verts, faces


def implicit(field, centre=(0, 0, 0), reach=1.0, level=4, steps=24):
    """The surface where `field(x, y, z)` is 0 (negative inside), for a shape every point of whose
    surface can be seen from `centre`: a fine sphere's points pushed out from the centre to the
    surface, normals from the field's slope."""
    dirs, faces = icosphere(level)
    mesh = Mesh()
    cx, cy, cz = centre
    eps = reach * 1e-3
    for d in dirs:
        lo, hi = 0.0, reach
        # The first crossing going out, found by stepping, then halving.
        prev = 0.0
        for s in range(1, steps + 1):
            t = reach * s / steps
            if field(cx + d[0] * t, cy + d[1] * t, cz + d[2] * t) > 0:
                lo, hi = prev, t
                break
            prev = t
        for _ in range(30):
            m = (lo + hi) / 2
            if field(cx + d[0] * m, cy + d[1] * m, cz + d[2] * m) > 0:
                hi = m
            else:
                lo = m
        t = (lo + hi) / 2
        p = (cx + d[0] * t, cy + d[1] * t, cz + d[2] * t)
        g = (field(p[0] + eps, p[1], p[2]) - field(p[0] - eps, p[1], p[2]),
             field(p[0], p[1] + eps, p[2]) - field(p[0], p[1] - eps, p[2]),
             field(p[0], p[1], p[2] + eps) - field(p[0], p[1], p[2] - eps))
        n = _unit(g) if _dot(g, g) > 1e-30 else d
        mesh.add(p, n, (0.5 + math.atan2(d[2], d[0]) / TAU, 0.5 + math.asin(max(-1, min(1, d[1]))) / math.pi))
    mesh.triangles = list(faces)
    return mesh.outward()


def ellipsoid_field(centre, radii):
    cx, cy, cz = centre
    a, b, c = radii
    k = min(radii)

    def f(x, y, z):
        return (math.sqrt(((x - cx) / a) ** 2 + ((y - cy) / b) ** 2 + ((z - cz) / c) ** 2) - 1) * k
    return f


def capsule_field(a, b, radius):
    def f(x, y, z):
        p = (x - a[0], y - a[1], z - a[2])
        ab = _sub(b, a)
        t = max(0.0, min(1.0, _dot(p, ab) / (_dot(ab, ab) or 1e-12)))
        q = (p[0] - ab[0] * t, p[1] - ab[1] * t, p[2] - ab[2] * t)
        return math.sqrt(_dot(q, q)) - radius
    return f


def smooth_union(fields, k):
    """Fields joined with a fillet `k` wide where they meet."""
    def f(x, y, z):
        d = fields[0](x, y, z)
        for g in fields[1:]:
            e = g(x, y, z)
            h = max(0.0, min(1.0, 0.5 + 0.5 * (e - d) / k))
            d = e * (1 - h) + d * h - k * h * (1 - h)
        return d
    return f


def smooth_cut(field, cutter, k):
    """`field` with `cutter` carved out of it, with a fillet `k` wide."""
    def f(x, y, z):
        d, e = field(x, y, z), -cutter(x, y, z)
        h = max(0.0, min(1.0, 0.5 - 0.5 * (e - d) / k))
        return e * (1 - h) + d * h + k * h * (1 - h)
    return f


def bumpy_slab(size, spacing, height, jitter, bevel=0.12):
    """A slab of `size` (a rough desk's top) with bumps about `height` high every `spacing` over its
    upper face, their sizes and places scattered by `jitter` (0 a regular grid) the same way on every
    run; its edges rounded by `bevel`."""
    top = rounded_box(size, bevel, steps=2)
    parts, i = [], 0
    x = -size[0] / 2 + spacing / 2
    while x < size[0] / 2:
        z = -size[2] / 2 + spacing / 2
        while z < size[2] / 2:
            i += 1
            s = 0.5 + 0.5 * abs(math.sin(i * 12.9898) * 43758.5453 % 1)  # a fixed scatter of sizes
            w = spacing * (0.45 + jitter * s * 0.4)
            parts.append(rounded_box((w, height * (0.6 + 0.8 * s * jitter), w * 0.9), w / 4, steps=1)
                         .moved((x + jitter * 0.2 * math.sin(i), size[1] / 2, z)))
            z += spacing
        x += spacing
    return top.merged(*parts)


def half_shell(r_in, r_out, n=24, segments=48):
    """Half of a spherical shell between radii `r_in` and `r_out` (a layer of a cut-away globe), its
    cut face on y = 0 and its dome above: the quarter arcs of its inner and outer faces turned about
    y, `n` steps an arc."""
    arc = [k * math.pi / 2 / n for k in range(n + 1)]
    inner = [(r_in * math.sin(a), r_in * math.cos(a)) for a in arc]
    outer = [(r_out * math.sin(a), r_out * math.cos(a)) for a in arc]
    return revolve(inner + outer[::-1], segments).outward()


# ---------------------------------------------------------------------------------------------------
# Checks (for the tests and for anyone making a new shape)

def edges_closed(mesh, digits=6):
    """True when the mesh, its vertices welded by position, is closed and consistently wound: each
    edge is used once in each direction. Degenerate triangles (at poles) are left out."""
    key = {}
    ids = []
    for p in mesh.positions:
        k = tuple(round(c, digits) for c in p)
        ids.append(key.setdefault(k, len(key)))
    count = {}
    for a, b, c in mesh.triangles:
        a, b, c = ids[a], ids[b], ids[c]
        if a == b or b == c or c == a:
            continue
        for e in ((a, b), (b, c), (c, a)):
            count[e] = count.get(e, 0) + 1
    return all(count.get((b, a), 0) == n for (a, b), n in count.items())
