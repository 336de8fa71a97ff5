/*
 * Turns meshes into OpenGL vertex and index buffers and keeps them from frame to frame, one entry
 * per mesh address. Get compares an entry with its mesh at most once a frame, by owner, list
 * addresses and lengths and now and then by a hash of the contents, and calls Upload when they
 * differ. Upload refuses lists that cannot be drawn, fills the buffers and works out the bounds,
 * the winding and whether the shape is a box. Entries do not keep their meshes alive: Collect
 * drops the ones whose mesh is gone, Clear drops them all. Buffers are made and deleted here, so
 * the OpenGL context must be current for these calls.
 */
#include "engine/window/MeshCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/window/GlFunctions.h"

namespace engine::window {

namespace {

// One vertex as the buffer holds it.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};
static_assert(sizeof(Vertex) == 36, "vertices are packed as the drawer's pointers expect");

// How often (in frames) a mesh's contents are hashed to find an edit made in place.
constexpr long long kHashEvery = 120;

template <class T>
void HashBytes(uint64_t& h, const std::vector<T>& v) {
    // The raw bytes are hashed, so values that compare equal but differ in bits, such as 0 and -0,
    // hash differently; the price is only one more upload.
    const auto* p = reinterpret_cast<const uint8_t*>(v.data());
    const size_t n = v.size() * sizeof(T);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    // The length goes in too, so that bytes moving from the end of one list to the start of the
    // next still change the hash.
    h = (h ^ n) * 1099511628211ull;
}

// Covers the five lists Upload reads. A list that Upload starts to use must be added here, or
// edits made in place to it go unseen.
uint64_t Hash(const Mesh& m) {
    uint64_t h = 1469598103934665603ull;
    HashBytes(h, m.vertices.list());
    HashBytes(h, m.normals.list());
    HashBytes(h, m.triangles.list());
    HashBytes(h, m.colors.list());
    HashBytes(h, m.UvChannel(0));
    return h;
}

// The gate for all that follows: the later steps start from vertices[0], take the triangles in
// threes and index the vertices without checking, so an empty list, a stray index or a leftover
// corner must be refused here.
bool Drawable(const Mesh& mesh) {
    const int n = mesh.vertexCount();
    if (n == 0 || mesh.triangles.empty() || mesh.triangles.size() % 3 != 0) return false;
    return std::all_of(mesh.triangles.begin(), mesh.triangles.end(), [n](int i) { return i >= 0 && i < n; });
}

// Texture coordinates for a mesh that has none (the built-in primitives): each vertex projected
// along its normal's main axis onto the mesh's box, so a picture covers each face once.
Vector2 ProjectedUv(const Vector3& v, const Vector3& n, const Vector3& lo, const Vector3& hi) {
    // Maps a..b to 0..1: 0 between -1 and 3 gives 0.25. An axis along which the mesh is flat gives
    // the middle instead of a division by zero.
    auto unit = [](float x, float a, float b) { return b - a > 1e-6f ? (x - a) / (b - a) : 0.5f; };
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    // Ties go to y, then to x. A mesh without normals arrives here with (0, 1, 0) for each vertex,
    // so it is projected from above.
    if (ay >= ax && ay >= az) return {unit(v.x, lo.x, hi.x), unit(v.z, lo.z, hi.z)};
    if (ax >= az) return {unit(v.z, lo.z, hi.z), unit(v.y, lo.y, hi.y)};
    return {unit(v.x, lo.x, hi.x), unit(v.y, lo.y, hi.y)};
}

// Whether the triangles close round solids that all wind the same way (see GpuMesh::closed).
// Corners at the same place are one corner, as a cube's faces each have their own vertices.
int ClosedWinding(const Mesh& m) {
    // Compared bit by bit: only exactly equal coordinates make one corner. Vertices a rounding
    // error apart stay two, which leaves the edges between their triangles unmatched and the mesh
    // not closed.
    struct Place {
        uint32_t bits[3];
        bool operator==(const Place& o) const { return std::equal(bits, bits + 3, o.bits); }
    };
    struct PlaceHash {
        size_t operator()(const Place& p) const {
            uint64_t h = 1469598103934665603ull;
            for (uint32_t x : p.bits) h = (h ^ x) * 1099511628211ull;
            return static_cast<size_t>(h);
        }
    };
    std::unordered_map<Place, uint32_t, PlaceHash> places;
    std::vector<uint32_t> corner(m.vertices.size());
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const float xyz[3] = {m.vertices[i].x + 0.f, m.vertices[i].y + 0.f, m.vertices[i].z + 0.f};  // -0 is 0
        Place p;
        std::memcpy(p.bits, xyz, sizeof p.bits);
        // A new place gets the count of places before it as its number, a known one keeps its own:
        // the 24 vertices of a cube with separate faces become corners 0 to 7.
        corner[i] = places.try_emplace(p, static_cast<uint32_t>(places.size())).first->second;
    }
    // Every edge met as often one way as the other.
    std::unordered_map<uint64_t, int> edges;
    // The start corner sits in the high half and the end corner in the low one, so the way back is
    // found by swapping the halves.
    auto key = [](uint32_t a, uint32_t b) { return static_cast<uint64_t>(a) << 32 | b; };
    const auto& t = m.triangles;
    for (size_t i = 0; i < t.size(); i += 3)
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t a = corner[static_cast<size_t>(t[i + k])], b = corner[static_cast<size_t>(t[i + (k + 1) % 3])];
            // An edge between two vertices at one place has no direction and would count as its
            // own way back. A triangle with corners a, a, b still adds a to b and b to a, which
            // cancel.
            if (a != b) ++edges[key(a, b)];
        }
    for (const auto& [e, count] : edges) {
        auto back = edges.find(key(static_cast<uint32_t>(e), static_cast<uint32_t>(e >> 32)));
        if (back == edges.end() || back->second != count) return 0;
    }
    // Each solid (the triangles joined by corners) must enclose room, all wound the same way.
    std::vector<uint32_t> parent(places.size());
    for (uint32_t i = 0; i < parent.size(); ++i) parent[i] = i;
    // Follows the parents up to the corner that stands for the whole solid, shortening the path as
    // it goes so that later lookups stay quick.
    auto root = [&](uint32_t x) {
        while (parent[x] != x) x = parent[x] = parent[parent[x]];
        return x;
    };
    // Joins each triangle's second and third corners to its first. Solids that touch at a single
    // corner therefore count as one.
    for (size_t i = 0; i < t.size(); i += 3)
        for (size_t k = 1; k < 3; ++k)
            parent[root(corner[static_cast<size_t>(t[i + k])])] = root(corner[static_cast<size_t>(t[i])]);
    Vector3 lo = m.vertices[0], hi = m.vertices[0];
    for (const Vector3& v : m.vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    // A closed surface has the same volume from whatever point it is measured; the middle of the
    // box keeps the numbers small, so a mesh far from its origin loses less precision.
    const Vector3 mid = (lo + hi) * 0.5f;
    std::unordered_map<uint32_t, double> volume;  // six times each solid's, signed by its winding
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = m.vertices[static_cast<size_t>(t[i])] - mid, b = m.vertices[static_cast<size_t>(t[i + 1])] - mid,
                      c = m.vertices[static_cast<size_t>(t[i + 2])] - mid;
        // The product is six times the signed volume of the tetrahedron from the middle to the
        // triangle. Over a closed cube of side 1 these add up to 6 or -6, depending on the
        // winding.
        volume[root(corner[static_cast<size_t>(t[i])])] += static_cast<double>(Vector3::Dot(a, Vector3::Cross(b, c)));
    }
    const double size = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
    // Scales with the cube of the largest side, so the test does not depend on the mesh's units: a
    // size of 2 gives 8e-6. A sheet with two faces back to back passes the edge test but encloses
    // nothing, and ends here.
    const double least = 1e-6 * size * size * size;
    int sign = 0;
    for (const auto& [solid, v] : volume) {
        const int s = v > least ? 1 : v < -least ? -1 : 0;
        if (s == 0 || (sign != 0 && s != sign)) return 0;
        sign = s;
    }
    return sign;
}

// Whether the mesh is the built-in cylinder as made (three rings of 25 vertices a lathe, the side
// and the two caps, in one colour), whose triangles can be taken every few sides.
bool IsBuiltInCylinder(const Mesh& m) {
    // Made on the first call and kept for comparison. The sizes are compared before the vertices,
    // which keeps std::equal within both lists.
    static const std::shared_ptr<Mesh> cylinder = Mesh::CreatePrimitive(PrimitiveType::Cylinder);
    return m.colors.empty() && m.vertices.size() == cylinder->vertices.size() && m.triangles == cylinder->triangles &&
           std::equal(m.vertices.begin(), m.vertices.end(), cylinder->vertices.begin(),
                      [](const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; });
}

// The cylinder's triangles with every `step`-th side: each lathe's rings as it lays them out.
void CoarseCylinder(int step, std::vector<int>& out) {
    // A ring has one vertex more than it has sides, so the last side ends on a vertex of its own
    // instead of wrapping round to the first.
    constexpr int ring = GpuMesh::kRoundSides + 1;
    for (int base : {0, 2 * ring, 4 * ring})
        for (int s = 0; s < GpuMesh::kRoundSides; s += step) {
            // The last step is cut short at the ring's end if the sides do not divide evenly. With
            // rings of 25 and a step of 4, the first side is the triangles 0, 25, 4 and 4, 25, 29.
            const int a = base + s, b = a + ring, next = std::min(s + step, GpuMesh::kRoundSides) - s;
            for (int k : {a, b, a + next, a + next, b, b + next}) out.push_back(k);
        }
}

// Whether the triangles are the faces of the mesh's box, whole: every vertex on a corner, every
// triangle on one face, each face's triangles as large as the face, closed round it.
bool IsBox(const Mesh& m, Vector3 lo, Vector3 hi, int closed) {
    const float a[3] = {lo.x, lo.y, lo.z}, b[3] = {hi.x, hi.y, hi.z};
    if (closed == 0 || !(b[0] > a[0] && b[1] > a[1] && b[2] > a[2])) return false;
    auto at = [&](const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    // Exact comparison works because lo and hi were taken from these same vertices.
    for (const Vector3& v : m.vertices)
        for (int k = 0; k < 3; ++k)
            if (at(v, k) != a[k] && at(v, k) != b[k]) return false;
    double area[6] = {};  // the faces at lo.x, hi.x, lo.y, hi.y, lo.z, hi.z
    const auto& t = m.triangles;
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 p = m.vertices[static_cast<size_t>(t[i])],
                      q = m.vertices[static_cast<size_t>(t[i + 1])],
                      r = m.vertices[static_cast<size_t>(t[i + 2])];
        // Numbered as in `area`: a triangle lying wholly at hi.y has k = 1 and becomes face 3. One
        // that lies in no face, such as a cut through the inside, rules the box out.
        int face = -1;
        for (int k = 0; k < 3 && face < 0; ++k)
            if (at(p, k) == at(q, k) && at(q, k) == at(r, k)) face = 2 * k + (at(p, k) == b[k] ? 1 : 0);
        if (face < 0) return false;
        area[face] += 0.5 * static_cast<double>(Vector3::Cross(q - p, r - p).magnitude());
    }
    for (int k = 0; k < 3; ++k) {
        // The face's area is the product of the other two extents: in a box of 2 x 1 x 3 the faces
        // across x must each sum to 3, within a small share for rounding.
        const double side =
            static_cast<double>(b[(k + 1) % 3] - a[(k + 1) % 3]) * (b[(k + 2) % 3] - a[(k + 2) % 3]);
        for (int s = 0; s < 2; ++s)
            if (std::fabs(area[2 * k + s] - side) > 1e-4 * side) return false;
    }
    return true;
}

// Clamps first, since a colour above 1 would otherwise wrap round in a byte; 0.5 becomes 128.
uint8_t Byte(float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.f, 1.f) * 255)); }

}  // namespace

MeshCache::~MeshCache() { Clear(); }

// Null for a null mesh, when buffers are not available, or when the mesh cannot be drawn. The
// result points into the cache's entry, so it must not be held past a Collect or Clear that drops
// it.
const GpuMesh* MeshCache::Get(const std::shared_ptr<Mesh>& mesh, long long frame) {
    if (!mesh || !Gl().buffers) return nullptr;
    // A mesh that cannot be drawn gets an entry as well, so its refusal is remembered and not
    // worked out again each frame.
    Entry& e = entries_[mesh.get()];
    const Mesh& m = *mesh;
    const bool reused = e.mesh.expired() || e.mesh.lock() != mesh;  // a new mesh at a freed one's place
    // An edit made after the frame's first call is noticed in a later frame at the earliest.
    if (!reused && e.checkedFrame == frame) return e.drawable ? &e.gpu : nullptr;
    // The cheap test: a list that was reallocated or changed length shows here without reading its
    // contents. Texture coordinates take part by their number only; changes to their values are
    // left to the hash.
    const void* data[4] = {m.vertices.data(), m.normals.data(), m.triangles.data(), m.colors.data()};
    const size_t sizes[4] = {m.vertices.size(), m.normals.size(), m.triangles.size(),
                             m.colors.size() + 16 * m.UvChannel(0).size()};
    bool same = !reused && e.checkedFrame >= 0 && std::equal(data, data + 4, e.data) &&
                std::equal(sizes, sizes + 4, e.sizes);
    // Meshes are checked for edits in place in turn, not all in the same frame.
    if (same && (frame + static_cast<long long>(reinterpret_cast<uintptr_t>(mesh.get()) >> 4)) % kHashEvery == 0)
        same = Hash(m) == e.hash;
    e.checkedFrame = frame;
    if (!same) {
        e.mesh = mesh;
        std::copy(data, data + 4, e.data);
        std::copy(sizes, sizes + 4, e.sizes);
        e.hash = Hash(m);
        Upload(m, e);
    }
    return e.drawable ? &e.gpu : nullptr;
}

void MeshCache::Upload(const Mesh& m, Entry& e) {
    e.drawable = Drawable(m);
    // Buffers from an earlier upload stay in the entry; Get withholds them while `drawable` is
    // false, and a later upload fills them again.
    if (!e.drawable) return;
    ++uploads_;
    const size_t n = m.vertices.size();
    // A list counts only when it has one item per vertex. Otherwise the defaults below stand in:
    // an upward normal, white, and projected coordinates.
    const bool normals = m.normals.size() == n, colors = m.colors.size() == n;
    const std::vector<Vector4>& uv = m.UvChannel(0);
    const bool uvs = uv.size() == n;
    Vector3 lo = m.vertices[0], hi = m.vertices[0];
    for (const Vector3& v : m.vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    std::vector<Vertex> vertices(n);
    float radius2 = 0;
    const Vector3 centre = (lo + hi) * 0.5f;
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = m.vertices[i];
        const Vector3 nrm = normals ? m.normals[i] : Vector3{0, 1, 0};
        const Vector2 t = uvs ? Vector2{uv[i].x, uv[i].y} : ProjectedUv(p, nrm, lo, hi);
        const Color c = colors ? m.colors[i] : Color::white();
        vertices[i] = {{p.x, p.y, p.z}, {nrm.x, nrm.y, nrm.z}, {t.x, t.y}, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}};
        radius2 = std::max(radius2, (p - centre).sqrMagnitude());
    }
    GpuMesh& g = e.gpu;
    // Buffer names are made once per entry; uploading again replaces the contents under the same
    // name.
    if (!g.vertexBuffer) Gl().GenBuffers(1, &g.vertexBuffer);
    if (!g.indexBuffer) Gl().GenBuffers(1, &g.indexBuffer);
    Gl().BindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    Gl().BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    // With 65536 vertices the highest index is 65535, the largest that 16 bits hold.
    g.shortIndices = n <= 65536;
    // The cylinder's coarser lists follow its own in the same buffer.
    std::vector<int> coarse;
    // Reset first, as the entry may have held a cylinder before.
    g.coarse = {};
    if (IsBuiltInCylinder(m))
        for (int step = 2; step <= 4; ++step) {
            GpuMesh::Range& r = g.coarse[static_cast<size_t>(step - 2)];
            // Counted in indices, not bytes, from the start of the buffer. With 24 sides, steps 2,
            // 3 and 4 add 216, 144 and 108 indices, one list after the other.
            r.first = static_cast<int>(m.triangles.size() + coarse.size());
            CoarseCylinder(step, coarse);
            r.count = static_cast<int>(m.triangles.size() + coarse.size()) - r.first;
        }
    Gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    if (g.shortIndices) {
        std::vector<uint16_t> indices(m.triangles.begin(), m.triangles.end());
        indices.insert(indices.end(), coarse.begin(), coarse.end());
        Gl().BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                        GL_STATIC_DRAW);
    } else {
        std::vector<int> indices(m.triangles);
        indices.insert(indices.end(), coarse.begin(), coarse.end());
        Gl().BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                        GL_STATIC_DRAW);
    }
    // While a buffer stays bound, OpenGL takes vertex and index pointers as offsets into it, which
    // would misread drawing from plain memory.
    Gl().BindBuffer(GL_ARRAY_BUFFER, 0);
    Gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    g.vertexCount = static_cast<int>(n);
    // Leaves out the coarser lists, so drawing the whole mesh stops before them.
    g.indexCount = static_cast<int>(m.triangles.size());
    g.normals = normals;
    g.colors = colors;
    g.centre = centre;
    g.radius = std::sqrt(radius2);
    g.foot = lo.y;
    g.top = hi.y;
    g.lo = lo;
    g.hi = hi;
    g.closed = ClosedWinding(m);
    g.box = IsBox(m, lo, hi, g.closed);
    // Small meshes also keep their corners in memory. For the others the ranges below run from end
    // to end and so empty whatever an earlier upload left.
    const bool kept =
        m.triangles.size() <= 3 * static_cast<size_t>(GpuMesh::kKeptTriangles) && coarse.empty();
    g.positions.assign(kept ? m.vertices.begin() : m.vertices.end(), m.vertices.end());
    g.triangles.assign(kept ? m.triangles.begin() : m.triangles.end(), m.triangles.end());
}

void MeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            // The buffers go before the entry, which holds the only record of their names here. A
            // mesh address may be reused later, and Get then starts a new entry.
            GpuMesh& g = it->second.gpu;
            if (g.vertexBuffer) Gl().DeleteBuffers(1, &g.vertexBuffer);
            if (g.indexBuffer) Gl().DeleteBuffers(1, &g.indexBuffer);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// The cache remains usable: the next Get finds no entry and uploads the mesh again.
void MeshCache::Clear() {
    if (Gl().buffers)
        for (auto& [ptr, e] : entries_) {
            if (e.gpu.vertexBuffer) Gl().DeleteBuffers(1, &e.gpu.vertexBuffer);
            if (e.gpu.indexBuffer) Gl().DeleteBuffers(1, &e.gpu.indexBuffer);
        }
    entries_.clear();
}

}  // namespace engine::window
