"""Binary glTF 2.0 files (".glb") of one triangle mesh, as the engine's mesh reader takes them.

The mesh is given in the engine's frame (left-handed, y up); glTF's is right-handed, so x is mirrored
on the way out and every triangle written back to front to keep facing out (the reader undoes both).
The bytes depend only on the mesh: no dates, no names of the machine, keys in a fixed order."""
import json
import struct

ARRAY_BUFFER = 34962
ELEMENT_ARRAY_BUFFER = 34963
FLOAT = 5126
UNSIGNED_SHORT = 5123
UNSIGNED_INT = 5125
UNSIGNED_BYTE = 5121


def _pad(data, fill):
    return data + fill * (-len(data) % 4)


def encode(mesh):
    """The .glb bytes of `mesh` (a geometry.Mesh: positions, normals, optional uvs and colours,
    triangles)."""
    n = len(mesh.positions)
    if n == 0 or not mesh.triangles:
        raise ValueError("a mesh file needs at least one triangle")
    bin_parts, views, accessors = [], [], []

    def add(data, target, accessor):
        offset = sum(len(p) for p in bin_parts)
        bin_parts.append(_pad(data, b"\0"))
        views.append({"buffer": 0, "byteOffset": offset, "byteLength": len(data), "target": target})
        accessor["bufferView"] = len(views) - 1
        accessors.append(accessor)
        return len(accessors) - 1

    pos = [(-x, y, z) for x, y, z in mesh.positions]
    # Bounds are written as float32 values so that they hold every position exactly as stored.
    lo = [struct.unpack("<f", struct.pack("<f", v))[0] for v in (min(p[i] for p in pos) for i in range(3))]
    hi = [struct.unpack("<f", struct.pack("<f", v))[0] for v in (max(p[i] for p in pos) for i in range(3))]
    attributes = {"POSITION": add(b"".join(struct.pack("<3f", *p) for p in pos), ARRAY_BUFFER,
                                  {"componentType": FLOAT, "count": n, "type": "VEC3", "min": lo, "max": hi})}
    if mesh.normals:
        attributes["NORMAL"] = add(b"".join(struct.pack("<3f", -x, y, z) for x, y, z in mesh.normals),
                                   ARRAY_BUFFER, {"componentType": FLOAT, "count": n, "type": "VEC3"})
    if mesh.uvs:
        # glTF's v runs down the picture.
        attributes["TEXCOORD_0"] = add(b"".join(struct.pack("<2f", u, 1 - v) for u, v in mesh.uvs),
                                       ARRAY_BUFFER, {"componentType": FLOAT, "count": n, "type": "VEC2"})
    if mesh.colors:
        attributes["COLOR_0"] = add(
            b"".join(struct.pack("<4B", *(max(0, min(255, int(round(c * 255)))) for c in col)) for col in mesh.colors),
            ARRAY_BUFFER, {"componentType": UNSIGNED_BYTE, "normalized": True, "count": n, "type": "VEC4"})
    flat = []
    for a, b, c in mesh.triangles:
        flat += (a, c, b)
    wide = n > 65535
    indices = add(struct.pack("<%d%s" % (len(flat), "I" if wide else "H"), *flat), ELEMENT_ARRAY_BUFFER,
                  {"componentType": UNSIGNED_INT if wide else UNSIGNED_SHORT, "count": len(flat), "type": "SCALAR"})
    binary = b"".join(bin_parts)
    doc = {"asset": {"version": "2.0", "generator": "quillet scene library"},
           "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
           "meshes": [{"primitives": [{"attributes": attributes, "indices": indices, "mode": 4}]}],
           "buffers": [{"byteLength": len(binary)}], "bufferViews": views, "accessors": accessors}
    text = _pad(json.dumps(doc, separators=(",", ":"), sort_keys=True).encode("utf-8"), b" ")
    total = 12 + 8 + len(text) + 8 + len(binary)
    return b"".join([struct.pack("<4sII", b"glTF", 2, total), struct.pack("<II", len(text), 0x4E4F534A), text,
                     struct.pack("<II", len(binary), 0x004E4942), binary])


def decode(data):
    """The positions and triangles of a .glb this module wrote, back in the engine's frame (for
    tests: what the engine will read)."""
    magic, version, total = struct.unpack_from("<4sII", data, 0)
    if magic != b"glTF" or version != 2 or total != len(data):
        raise ValueError("not a glTF 2 binary file")
    json_len, _ = struct.unpack_from("<II", data, 12)
    doc = json.loads(data[20:20 + json_len])
    bin_start = 20 + json_len + 8
    binary = data[bin_start:]

    def read(index, fmt, width):
        a = doc["accessors"][index]
        v = doc["bufferViews"][a["bufferView"]]
        count = a["count"]
        raw = binary[v["byteOffset"]:v["byteOffset"] + v["byteLength"]]
        return [struct.unpack_from("<" + fmt, raw, i * width) for i in range(count)]

    prim = doc["meshes"][0]["primitives"][0]
    pos = [(-x, y, z) for x, y, z in read(prim["attributes"]["POSITION"], "3f", 12)]
    kind = doc["accessors"][prim["indices"]]["componentType"]
    idx = [i for (i,) in read(prim["indices"], "I" if kind == UNSIGNED_INT else "H", 4 if kind == UNSIGNED_INT else 2)]
    tris = [(idx[i], idx[i + 2], idx[i + 1]) for i in range(0, len(idx), 3)]
    return pos, tris
