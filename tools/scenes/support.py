"""What holds up each part a scene shows: every visible mesh must rest on, hang from or be held by
something, through a chain of contacts down to the ground (the room's floor, walls and tables: the
meshes with a face of a square metre, or a quarter of the largest one's). Two meshes are in contact when their world boxes lie within a small gap of each other.

`floating(objects)` lists the groups of visible meshes that reach the ground by no chain of contacts,
as the scene starts. Boxes are axis-aligned round each mesh as placed, so a tilted part counts as
touching a little sooner than it does: the check finds parts in the air, not near misses.

Deliberate exceptions (a label beside a part, a field line or arrow of a diagram, a hand showing a
rule) are listed, with their reason, in `floating_exceptions.txt` beside this file:
`<scene file> <object path> # reason` (a path ending in "*" takes every name it starts; the scene
file "*" every scene, for the parts of a bench the scene library builds). Its "pending" lines name parts that float and are still
to be mended; a pending line whose part no longer floats is an error, so that list only shrinks.
"""
import math
import os

# The box of each primitive mesh in its own space (a made mesh stands in for one, `meshes.asset`).
PRIMITIVE = {
    "cube": ((-0.5, -0.5, -0.5), (0.5, 0.5, 0.5)),
    "sphere": ((-0.5, -0.5, -0.5), (0.5, 0.5, 0.5)),
    "cylinder": ((-0.5, -1, -0.5), (0.5, 1, 0.5)),
    "capsule": ((-0.5, -1, -0.5), (0.5, 1, 0.5)),
    "plane": ((-5, 0, -5), (5, 0, 5)),
    "quad": ((-0.5, -0.5, 0), (0.5, 0.5, 0)),
}
GAP = 0.01           # metres between two boxes that still touch
GAP_SHARE = 0.02     # and this share of the smaller box's size, for benches drawn larger
GROUND_FACE = 1.0    # square metres: a slab this large is floor, wall or table top
GROUND_SHARE = 0.25  # or this share of the scene's largest slab
EXCEPTIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "floating_exceptions.txt")


def _mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def _local(t):
    px, py, pz = (t.get("position") or [0, 0, 0])
    rx, ry, rz = [math.radians(v) for v in (t.get("rotation") or [0, 0, 0])]
    sx, sy, sz = (t.get("scale") or [1, 1, 1])
    cx, sxn, cy, syn, cz, szn = math.cos(rx), math.sin(rx), math.cos(ry), math.sin(ry), math.cos(rz), math.sin(rz)
    # The engine turns about z, then x, then y.
    X = [[1, 0, 0], [0, cx, -sxn], [0, sxn, cx]]
    Y = [[cy, 0, syn], [0, 1, 0], [-syn, 0, cy]]
    Z = [[cz, -szn, 0], [szn, cz, 0], [0, 0, 1]]
    R = [[sum(Y[i][k] * sum(X[k][m] * Z[m][j] for m in range(3)) for k in range(3)) for j in range(3)] for i in range(3)]
    return [[R[0][0] * sx, R[0][1] * sy, R[0][2] * sz, px],
            [R[1][0] * sx, R[1][1] * sy, R[1][2] * sz, py],
            [R[2][0] * sx, R[2][1] * sy, R[2][2] * sz, pz],
            [0, 0, 0, 1]]


def _primitive(asset):
    name = asset.rsplit("/", 1)[-1]
    return name.split(".", 1)[0].split("-", 1)[0]


def visible_boxes(objects):
    """(path, world box) of each mesh shown as the scene starts, outside the screens' canvases."""
    out = []
    identity = [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]

    def go(o, path, parent):
        if o.get("active", True) is False:
            return
        types = {c["type"]: c for c in o.get("components", [])}
        if "Canvas" in types or "rect" in o:
            return
        path = path + "/" + o["name"] if path else o["name"]
        m = _mul(parent, _local(o.get("transform") or {}))
        renderer, mesh = types.get("MeshRenderer"), types.get("MeshFilter", {}).get("sharedMesh", {}).get("asset")
        box = PRIMITIVE.get(_primitive(mesh)) if mesh else None
        if renderer and renderer.get("enabled", True) is not False and box:
            corners = [[box[i][0], box[j][1], box[k][2]] for i in (0, 1) for j in (0, 1) for k in (0, 1)]
            world = [[sum(m[r][c] * p[c] for c in range(3)) + m[r][3] for r in range(3)] for p in corners]
            out.append((path, ([min(w[r] for w in world) for r in range(3)], [max(w[r] for w in world) for r in range(3)])))
        for k in o.get("children", []):
            go(k, path, m)

    for o in objects:
        go(o, "", identity)
    return out


def _largest_face(b):
    d = sorted(b[1][i] - b[0][i] for i in range(3))
    return d[1] * d[2]


def _touch(a, b):
    size = min(max(a[1][i] - a[0][i] for i in range(3)), max(b[1][i] - b[0][i] for i in range(3)))
    gap = GAP + GAP_SHARE * size
    return all(a[0][i] - gap <= b[1][i] and b[0][i] - gap <= a[1][i] for i in range(3))


def floating(objects):
    """The groups of meshes (their paths) that no chain of contacts joins to the ground."""
    boxes = visible_boxes(objects)
    if not boxes:
        return []
    n = len(boxes)
    face = [_largest_face(b) for _, b in boxes]
    # The ground: the room's floor, walls and tables, drawn as slabs that need no legs of their own.
    reached = {i for i in range(n) if face[i] >= min(GROUND_FACE, GROUND_SHARE * max(face))}
    todo = list(reached)
    while todo:
        i = todo.pop()
        for j in range(n):
            if j not in reached and _touch(boxes[i][1], boxes[j][1]):
                reached.add(j)
                todo.append(j)
    left = [i for i in range(n) if i not in reached]
    groups, seen = [], set()
    for i in left:
        if i in seen:
            continue
        group, todo = [i], [i]
        seen.add(i)
        while todo:
            k = todo.pop()
            for j in left:
                if j not in seen and _touch(boxes[k][1], boxes[j][1]):
                    seen.add(j)
                    group.append(j)
                    todo.append(j)
        groups.append(sorted(boxes[g][0] for g in group))
    return groups


def read_exceptions(path=EXCEPTIONS):
    """{(scene file, path prefix): (reason, pending)}, and the malformed lines. A line is
    `[pending] <scene file> <object path prefix> # reason`; one without a reason is malformed."""
    out, problems = {}, []
    if not os.path.exists(path):
        return out, problems
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            body, _, reason = text.partition("#")
            pending = body.startswith("pending ")
            words = (body[len("pending "):] if pending else body).split(None, 1)
            if len(words) != 2 or not reason.strip():
                problems.append("%s:%d: needs '[pending] <scene file> <object path> # reason'" % (
                    os.path.basename(path), number))
                continue
            out[(words[0], words[1].strip())] = (reason.strip(), pending)
    return out, problems


def _under(path, prefix):
    """The path is the prefix's object or below it; a prefix ending in "*" names objects by the start
    of their name ("SmallCoilLetter*")."""
    if prefix.endswith("*"):
        return path.startswith(prefix[:-1])
    return path == prefix or path.startswith(prefix + "/")


def problems(scene_file, objects, exceptions):
    """A line for each floating group of the scene that no exception covers, and for each pending
    exception of the scene whose part floats no longer."""
    # A line for scene "*" holds in every scene (the parts of a bench the scene library builds).
    listed = {p: pending for (s, p), (_, pending) in exceptions.items() if s in (scene_file, "*")}
    own = {p for (s, p) in exceptions if s == scene_file}
    out, used = [], set()
    for group in floating(objects):
        covering = [a for a in listed if any(_under(path, a) for path in group)]
        used.update(covering)
        if all(any(_under(path, a) for a in covering) for path in group):
            continue
        more = " (and %d more parts with it)" % (len(group) - 1) if len(group) > 1 else ""
        out.append("%s rests on, hangs from or is held by nothing%s" % (group[0], more))
    for prefix, pending in sorted(listed.items()):
        if pending and prefix in own and prefix not in used:
            out.append("%s rests on something now: take its pending line off floating_exceptions.txt" % prefix)
    return out
