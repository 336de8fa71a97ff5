/*
 * Holds a mesh's lists, computes what follows from them, and builds the built-in shapes. Each
 * SetUVs overload ends in SetChannel, which stores four-component values whatever width was handed
 * in. The recalculations read the public lists as they stand at the call, so they have to be
 * called again after vertices or triangles change. Primitives are assembled from quads, a grid or
 * lathed profiles with their normals written directly, then kept as templates from which callers
 * get copies.
 */
#include "engine/assets/Mesh.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// A linear search, so among duplicate names the lowest index wins.
int Mesh::GetBlendShapeIndex(const std::string& name) const {
    for (size_t i = 0; i < blendShapeNames.size(); ++i)
        if (blendShapeNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Mesh::GetBlendShapeName(int index) const {
    if (index < 0 || index >= blendShapeCount()) return {};
    return blendShapeNames[static_cast<size_t>(index)];
}

// A refusal leaves the channel's old data in place. An empty list is accepted whatever the vertex
// count, and empties the channel.
bool Mesh::SetChannel(int channel, std::vector<Vector4> data) {
    if (channel < 0 || channel >= kUvChannels) {
        Log::Error("mesh '" + name + "': UV channel " + std::to_string(channel) + " is out of range 0..7");
        return false;
    }
    // Scene data may give the UVs before the vertices; the count is checked once both are known.
    if (!data.empty() && !vertices.empty() && data.size() != vertices.size()) {
        Log::Error("mesh '" + name + "': " + std::to_string(data.size()) + " UVs for " +
                   std::to_string(vertices.size()) + " vertices");
        return false;
    }
    uvs_[static_cast<size_t>(channel)] = std::move(data);
    return true;
}

// Pads each pair to (x, y, 0, 0), since all channels share one storage type. SetChannel's answer
// is dropped here, so a refusal is reported in the log alone.
void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
    std::vector<Vector4> d;
    d.reserve(uvs.size());
    for (auto v : uvs) d.push_back({v.x, v.y, 0, 0});
    SetChannel(channel, std::move(d));
}

void Mesh::SetUVs(int channel, const std::vector<Vector3>& uvs) {
    std::vector<Vector4> d;
    d.reserve(uvs.size());
    for (auto v : uvs) d.push_back({v.x, v.y, v.z, 0});
    SetChannel(channel, std::move(d));
}

void Mesh::SetUVs(int channel, const std::vector<Vector4>& uvs) { SetChannel(channel, uvs); }

std::vector<Vector4> Mesh::GetUVs(int channel) const {
    if (channel < 0 || channel >= kUvChannels) return {};
    return uvs_[static_cast<size_t>(channel)].list();
}

// The static empty list gives an out-of-range channel something to refer to that outlives the
// call.
const std::vector<Vector4>& Mesh::UvChannel(int channel) const {
    static const std::vector<Vector4> none;
    if (channel < 0 || channel >= kUvChannels) return none;
    return uvs_[static_cast<size_t>(channel)].list();
}

std::vector<Vector2> Mesh::uv() const {
    std::vector<Vector2> out;
    for (auto& v : uvs_[0]) out.push_back({v.x, v.y});
    return out;
}

// The origin need not lie inside a closed mesh: faces turned away from it add volume, faces turned
// towards it subtract, and the excess cancels. The triangle (1,0,0), (0,1,0), (0,0,1) has a dot
// product of 1 and adds 1/6.
float Mesh::SignedVolume() const {
    double sum = 0;
    const int n = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // a bad index adds nothing
        const Vector3 p = vertices[a], q = vertices[b], r = vertices[c];
        sum += Vector3::Dot(p, Vector3::Cross(q, r)) / 6.0;
    }
    return static_cast<float>(sum);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from the first vertex instead of zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (auto& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sum(vertices.size());
    const int n = vertexCount();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        // The cross product's length is twice the face's area: the weight comes with it.
        Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        sum[a] += face;
        sum[b] += face;
        sum[c] += face;
    }
    for (size_t i = 0; i < sum.size(); ++i) {
        // Faces back to back can cancel to a sum of zero; the threshold keeps that from being
        // divided by its own length.
        float m = sum[i].magnitude();
        sum[i] = m > 1e-12f ? sum[i] / m : Vector3::up();
    }
    normals = std::move(sum);
}

// The asset's name and its blend-shape names survive this.
void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    triangles.clear();
    colors.clear();
    for (auto& c : uvs_) c.clear();
    bounds = {};
}

namespace {

// The corners go round the face and the quad is split along a-c: a cube's second face has base 4
// and adds 4, 5, 6, 4, 6, 7. Quads share no corners, because a vertex carries one normal, so a
// cube has 24 vertices.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    int base = m.vertexCount();
    for (auto v : {a, b, c, d}) {
        m.vertices.push_back(v);
        m.normals.push_back(n);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) m.triangles.push_back(base + i);
}

// A surface of revolution around Y from a profile of (radius, height, normal radial, normal up).
struct ProfilePoint {
    float r, y, nr, ny;
};

// The order of the profile decides which side faces out: points running upwards give a wall that
// faces away from the axis, points running down one that faces it. With 24 segments a ring has 25
// vertices, so the second ring starts at base + 25.
void Lathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    int base = m.vertexCount();
    int ring = segments + 1;  // the seam vertex is doubled, as for texturing
    for (const auto& p : profile) {
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            float c = std::cos(a), sn = std::sin(a);
            m.vertices.push_back({p.r * c, p.y, p.r * sn});
            m.normals.push_back(Vector3{p.nr * c, p.ny, p.nr * sn});
        }
    }
    for (size_t i = 0; i + 1 < profile.size(); ++i)
        for (int s = 0; s < segments; ++s) {
            int a = base + static_cast<int>(i) * ring + s, b = a + ring;
            for (int k : {a, b, a + 1, a + 1, b, b + 1}) m.triangles.push_back(k);
        }
}

// Both halves run upwards, the bottom from -90 to 0 degrees and the top from 0 to 90, so they can
// be joined into one profile that Lathe winds outwards. Both ends are included, which makes steps
// + 1 points.
std::vector<ProfilePoint> Hemisphere(float radius, float centerY, bool top, int steps) {
    std::vector<ProfilePoint> out;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float th = top ? t * Mathf::PI / 2 : -Mathf::PI / 2 + t * Mathf::PI / 2;
        out.push_back({radius * std::cos(th), centerY + radius * std::sin(th), std::cos(th), std::sin(th)});
    }
    return out;
}

std::shared_ptr<Mesh> MakePrimitive(PrimitiveType type) {
    auto m = std::make_shared<Mesh>();
    const float h = 0.5f;
    switch (type) {
        case PrimitiveType::Cube:
            m->name = "Cube";
            AddQuad(*m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
            AddQuad(*m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
            AddQuad(*m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
            AddQuad(*m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
            AddQuad(*m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
            AddQuad(*m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
            break;
        case PrimitiveType::Quad:
            m->name = "Quad";
            AddQuad(*m, {-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}, {0, 0, -1});
            break;
        case PrimitiveType::Plane: {
            m->name = "Plane";
            const int n = 10;
            for (int z = 0; z <= n; ++z)
                for (int x = 0; x <= n; ++x) {
                    m->vertices.push_back({static_cast<float>(x) - 5.f, 0, static_cast<float>(z) - 5.f});
                    m->normals.push_back({0, 1, 0});
                }
            for (int z = 0; z < n; ++z)
                for (int x = 0; x < n; ++x) {
                    // b is the vertex one row further in z: the first cell has a = 0 and b = 11
                    // and gives the triangles 0, 11, 1 and 1, 11, 12, which face up.
                    int a = z * (n + 1) + x, b = a + n + 1;
                    for (int k : {a, b, a + 1, a + 1, b, b + 1}) m->triangles.push_back(k);
                }
            break;
        }
        case PrimitiveType::Sphere: {
            m->name = "Sphere";
            std::vector<ProfilePoint> p = Hemisphere(h, 0, false, 8);
            auto top = Hemisphere(h, 0, true, 8);
            // The top's first point is the equator the bottom already ended on; keeping it would
            // add a band of no height.
            p.insert(p.end(), top.begin() + 1, top.end());
            Lathe(*m, p, 24);
            break;
        }
        case PrimitiveType::Capsule: {
            m->name = "Capsule";
            std::vector<ProfilePoint> p = Hemisphere(h, -h, false, 6);
            auto top = Hemisphere(h, h, true, 6);
            // Here both equators stay, at -0.5 and 0.5, and the band Lathe spans between them is
            // the straight wall.
            p.insert(p.end(), top.begin(), top.end());
            Lathe(*m, p, 24);
            break;
        }
        case PrimitiveType::Cylinder:
            m->name = "Cylinder";
            // Side and caps are lathed apart, so the rim has separate vertices for the radial and
            // the vertical normal and the edge stays sharp.
            Lathe(*m, {{h, -1, 1, 0}, {h, 1, 1, 0}}, 24);
            // The caps run from the rim inwards on top and outwards below, so that every face of
            // the closed cylinder winds the same way as its side and as the sphere.
            Lathe(*m, {{h, 1, 0, 1}, {0, 1, 0, 1}}, 24);
            Lathe(*m, {{0, -1, 0, -1}, {h, -1, 0, -1}}, 24);
            break;
    }
    m->RecalculateBounds();
    return m;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    // Each shape is made once; a lab asks for hundreds, and each gets a copy sharing its lists.
    static const std::array<std::shared_ptr<const Mesh>, 6> made = [] {
        // The enum's value is the index into this array, so a new kind needs the array's size and
        // the list below extended with it.
        std::array<std::shared_ptr<const Mesh>, 6> shapes;
        for (PrimitiveType t : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                                PrimitiveType::Cube, PrimitiveType::Plane, PrimitiveType::Quad})
            shapes[static_cast<size_t>(t)] = MakePrimitive(t);
        return shapes;
    }();
    return std::make_shared<Mesh>(*made[static_cast<size_t>(type)]);
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::pair<const char*, PrimitiveType> kinds[] = {
        {"cube", PrimitiveType::Cube},         {"sphere", PrimitiveType::Sphere},
        {"cylinder", PrimitiveType::Cylinder}, {"capsule", PrimitiveType::Capsule},
        {"plane", PrimitiveType::Plane},       {"quad", PrimitiveType::Quad}};
    for (auto& [k, t] : kinds)
        if (n == k) return CreatePrimitive(t);
    return nullptr;
}

}  // namespace engine
