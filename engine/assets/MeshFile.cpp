/*
 * Turns the bytes of a binary glTF file into one Mesh, or into an error text that names the file.
 * The container's header is checked first, then the parser builds a model, and a Reader walks the
 * scene's nodes, multiplying transforms down the tree and appending the triangle pieces it meets
 * to the same mesh. Elements stands between the Reader and the raw buffers: Open proves that an
 * accessor's bytes are in range, and Get then reads without checks. Normals and UVs are completed
 * after the walk, once it is known which pieces brought their own.
 */
#include "engine/assets/MeshFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>

#include "engine/assets/GltfModel.h"

namespace engine {

namespace {

constexpr std::uint32_t kMagic = 0x46546C67;  // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;

// Puts four bytes together lowest first, whatever the machine's own order: 67 6C 54 46 gives
// 0x46546C67. Nothing is checked here, so at + 4 must not exceed the size.
std::uint32_t U32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// A column-major 4x4 transform, as glTF writes node matrices.
struct Affine {
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The right-hand transform acts first: (parent * child).Point(p) is
    // parent.Point(child.Point(p)), up to rounding. The element at a row and column sits at
    // m[column * 4 + row], which puts the translation in m[12] to m[14].
    Affine operator*(const Affine& o) const {
        Affine r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                double s = 0;
                for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
                r.m[c * 4 + row] = s;
            }
        return r;
    }
    Vector3 Point(const Vector3& p) const {
        return {static_cast<float>(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]),
                static_cast<float>(m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]),
                static_cast<float>(m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14])};
    }
    // Normals go through the inverse transpose; for the rotations and scales nodes carry, the
    // cofactor matrix is that up to a positive factor, and the normal is normalised after.
    Vector3 Normal(const Vector3& n) const {
        const double a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
        const double co[9] = {e * i - f * h, -(d * i - f * g), d * h - e * g,
                              -(b * i - c * h), a * i - c * g, -(a * h - b * g),
                              b * f - c * e, -(a * f - c * d), a * e - b * d};
        Vector3 r{static_cast<float>(co[0] * n.x + co[3] * n.y + co[6] * n.z),
                  static_cast<float>(co[1] * n.x + co[4] * n.y + co[7] * n.z),
                  static_cast<float>(co[2] * n.x + co[5] * n.y + co[8] * n.z)};
        const float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
        return len > 1e-20f ? Vector3{r.x / len, r.y / len, r.z / len} : Vector3{0, 1, 0};
    }
    // Taken from the upper 3x3 alone, since a translation cannot mirror. A scale of (-1, 1, 1)
    // gives -1, and the negative sign tells Primitive that the node turns the winding round.
    double Determinant() const {
        return m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
               m[8] * (m[1] * m[6] - m[5] * m[2]);
    }
};

// A full matrix wins over the separate parts. A part that is absent or has the wrong length stays
// the identity.
Affine NodeTransform(const tinygltf::Node& n) {
    Affine t;
    if (n.matrix.size() == 16) {
        for (int i = 0; i < 16; ++i) t.m[i] = n.matrix[static_cast<std::size_t>(i)];
        return t;
    }
    Affine tr, ro, sc;
    if (n.translation.size() == 3)
        for (int i = 0; i < 3; ++i) tr.m[12 + i] = n.translation[static_cast<std::size_t>(i)];
    if (n.rotation.size() == 4) {
        double x = n.rotation[0], y = n.rotation[1], z = n.rotation[2], w = n.rotation[3];
        const double len = std::sqrt(x * x + y * y + z * z + w * w);
        // The formulas below hold for a unit quaternion, so the stored one is scaled to length 1
        // first. One of length zero is left alone; its products vanish and the result is no
        // rotation.
        if (len > 1e-12) x /= len, y /= len, z /= len, w /= len;
        ro.m[0] = 1 - 2 * (y * y + z * z), ro.m[1] = 2 * (x * y + z * w), ro.m[2] = 2 * (x * z - y * w);
        ro.m[4] = 2 * (x * y - z * w), ro.m[5] = 1 - 2 * (x * x + z * z), ro.m[6] = 2 * (y * z + x * w);
        ro.m[8] = 2 * (x * z + y * w), ro.m[9] = 2 * (y * z - x * w), ro.m[10] = 1 - 2 * (x * x + y * y);
    }
    if (n.scale.size() == 3)
        for (int i = 0; i < 3; ++i) sc.m[i * 5] = n.scale[static_cast<std::size_t>(i)];
    // A point is scaled, then turned, then moved; in another order the scale or the rotation would
    // act on the offset too.
    return tr * ro * sc;
}

// One accessor's elements, every byte of them checked to lie inside its buffer.
class Elements {
  public:
    // Goes from accessor to buffer view to buffer, checking each index before it is followed. The
    // object keeps a pointer into the model's buffer, so the model must outlive it unchanged, and
    // after a false return Get must not be called.
    bool Open(const tinygltf::Model& model, int index, std::string& error) {
        if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size())
            return Fail(error, "names accessor " + std::to_string(index) + ", which it does not have");
        const tinygltf::Accessor& a = model.accessors[static_cast<std::size_t>(index)];
        const std::string which = "accessor " + std::to_string(index);
        if (a.sparse.isSparse) return Fail(error, which + " is sparse, which meshes here are not");
        if (a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= model.bufferViews.size())
            return Fail(error, which + " has no buffer view");
        const tinygltf::BufferView& v = model.bufferViews[static_cast<std::size_t>(a.bufferView)];
        if (v.buffer < 0 || static_cast<std::size_t>(v.buffer) >= model.buffers.size())
            return Fail(error, which + "'s buffer view has no buffer");
        const auto& data = model.buffers[static_cast<std::size_t>(v.buffer)].data;
        const int compSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
        const int comps = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
        if (compSize <= 0 || comps <= 0 || comps > 4) return Fail(error, which + " has an unknown element type");
        componentType_ = a.componentType;
        comps_ = static_cast<std::size_t>(comps);
        count_ = a.count;
        const std::size_t elem = comps_ * static_cast<std::size_t>(compSize);
        // A byteStride of 0 means packed elements, so the step is then the element's own size.
        stride_ = v.byteStride ? v.byteStride : elem;
        if (stride_ < elem) return Fail(error, which + "'s elements overlap (stride below their size)");
        // Overflow-safe: every quantity is compared before it is added.
        if (v.byteOffset > data.size() || v.byteLength > data.size() - v.byteOffset)
            return Fail(error, which + "'s buffer view runs past the end of its buffer");
        // For a count of 0, the count_ - 1 below would wrap round to a huge number, so the empty
        // case leaves first.
        if (count_ == 0) return Fail(error, which + " has no elements");
        if (a.byteOffset > v.byteLength) return Fail(error, which + " starts past the end of its buffer view");
        // The last element needs only its own bytes, not a whole stride. With 76 bytes of room, a
        // stride of 32 and elements of 12, (76 - 12) / 32 is 2, so 3 elements fit: 2 * 32 + 12 =
        // 76. Dividing avoids the product of count and stride, which could overflow.
        const std::size_t room = v.byteLength - a.byteOffset;
        if (room < elem || (count_ - 1) > (room - elem) / stride_)
            return Fail(error, which + " runs past the end of its buffer view");
        base_ = data.data() + v.byteOffset + a.byteOffset;
        normalized_ = a.normalized;
        return true;
    }

    std::size_t count() const { return count_; }
    std::size_t components() const { return comps_; }
    int componentType() const { return componentType_; }
    bool normalized() const { return normalized_; }

    // Component c of element i as a number; integer kinds scaled to 0..1 (or -1..1) when `unit`.
    double Get(std::size_t i, std::size_t c, bool unit) const {
        // Nothing is tested here: i must be below count() and c below components() after an Open
        // that succeeded.
        const unsigned char* p = base_ + i * stride_;
        switch (componentType_) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                // Copied through memcpy because the offset and stride may leave the value
                // unaligned for a direct read.
                std::memcpy(&f, p + c * 4, 4);
                return f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return unit ? p[c] / 255.0 : p[c];
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                const auto s = static_cast<signed char>(p[c]);
                // -128 / 127 lies just below -1, hence the clamp; the 16-bit case does the same
                // for -32768.
                return unit ? std::max(s / 127.0, -1.0) : s;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t s;
                std::memcpy(&s, p + c * 2, 2);
                return unit ? s / 65535.0 : s;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                std::int16_t s;
                std::memcpy(&s, p + c * 2, 2);
                return unit ? std::max(s / 32767.0, -1.0) : s;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t s;
                std::memcpy(&s, p + c * 4, 4);
                return s;
            }
            default: return 0;
        }
    }

  private:
    static bool Fail(std::string& error, const std::string& why) {
        error = why;
        return false;
    }
    const unsigned char* base_ = nullptr;
    std::size_t stride_ = 0, count_ = 0, comps_ = 0;
    int componentType_ = 0;
    bool normalized_ = false;
};

// One Reader serves one mesh. Read has to succeed before FinishNormals and FinishUvs, which work
// on the mesh it stored in out_ and on the notes it gathered for each piece. The model and the
// limits are held by reference and must outlive it, and the counters are never reset.
class Reader {
  public:
    Reader(const tinygltf::Model& model, const MeshFileLimits& limits) : model_(model), limits_(limits) {}

    // Expects an empty mesh. Walks the default scene, or the first one if that index is not valid;
    // nodes outside the chosen scene add nothing. On false the mesh may already hold some pieces,
    // so the caller has to drop it.
    bool Read(Mesh& out, std::string& error) {
        out_ = &out;
        const auto& scenes = model_.scenes;
        if (!scenes.empty()) {
            const std::size_t s =
                model_.defaultScene >= 0 && static_cast<std::size_t>(model_.defaultScene) < scenes.size()
                    ? static_cast<std::size_t>(model_.defaultScene)
                    : 0;
            for (int n : scenes[s].nodes)
                if (!Node(n, Affine{}, 0, error)) return false;
        } else {
            // A file with no scene: its meshes as they are.
            for (std::size_t m = 0; m < model_.meshes.size(); ++m)
                if (!MeshAt(static_cast<int>(m), Affine{}, error)) return false;
        }
        if (out.vertices.empty()) return Fail(error, "holds no triangles");
        // Vertices of pieces without colours were given white. If no piece brought colours, the
        // whole list goes and the material's colour stands alone.
        if (!anyColors_) out.colors.clear();
        return true;
    }

  private:
    static bool Fail(std::string& error, const std::string& why) {
        error = why;
        return false;
    }
    // Room for `more` elements, growing by at least half so that many small pieces stay linear.
    template <class V>
    static void Room(V& v, std::size_t more) {
        // With size 90, capacity 100 and 20 to add, this reserves max(110, 150) = 150. Reserving
        // the bare 110 would copy the whole list again for nearly every small piece.
        if (v.capacity() - v.size() < more)
            v.reserve(std::max(v.size() + more, v.capacity() + v.capacity() / 2));
    }

    // Places the node's mesh, then its children, depth first. Transforms are baked into the
    // vertices, so a mesh named by two nodes is appended twice.
    bool Node(int index, const Affine& parent, int depth, std::string& error) {
        if (index < 0 || static_cast<std::size_t>(index) >= model_.nodes.size())
            return Fail(error, "names node " + std::to_string(index) + ", which it does not have");
        // Node trees that loop or share children would be visited without end.
        if (++visited_ > limits_.maxNodes || depth > 64)
            return Fail(error, "has more nodes to visit than the " + std::to_string(limits_.maxNodes) +
                                   " a mesh file may place (or its nodes form a loop)");
        const tinygltf::Node& n = model_.nodes[static_cast<std::size_t>(index)];
        const Affine here = parent * NodeTransform(n);
        if (n.mesh >= 0 && !MeshAt(n.mesh, here, error)) return false;
        for (int c : n.children)
            if (!Node(c, here, depth + 1, error)) return false;
        return true;
    }

    bool MeshAt(int index, const Affine& t, std::string& error) {
        if (index < 0 || static_cast<std::size_t>(index) >= model_.meshes.size())
            return Fail(error, "names mesh " + std::to_string(index) + ", which it does not have");
        for (const auto& p : model_.meshes[static_cast<std::size_t>(index)].primitives)
            if (!Primitive(p, t, error)) return false;
        return true;
    }

    // Appends one piece to the end of the mesh: its vertices with whatever normals, UVs and
    // colours it has, then its triangles. The vertex attributes are opened and compared with the
    // position count before anything is appended; the indices are checked after. A mode of -1,
    // which tinygltf gives a primitive before one is set, counts as triangles. Other modes, strips
    // and fans among them, add nothing and are no error.
    bool Primitive(const tinygltf::Primitive& p, const Affine& t, std::string& error) {
        // Points and lines draw nothing a bench shows; they are passed over.
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) return true;
        // Counts placements, so one mesh named by many nodes uses up the limit as fast as many
        // meshes would.
        if (++primitives_ > limits_.maxPrimitives)
            return Fail(error, "has more than the " + std::to_string(limits_.maxPrimitives) +
                                   " mesh pieces a mesh file may hold");
        auto attr = [&](const char* name) {
            auto it = p.attributes.find(name);
            return it == p.attributes.end() ? -1 : it->second;
        };
        Elements pos;
        if (attr("POSITION") < 0) return Fail(error, "has a mesh piece without positions");
        if (!pos.Open(model_, attr("POSITION"), error)) return false;
        if (pos.componentType() != TINYGLTF_COMPONENT_TYPE_FLOAT || pos.components() != 3)
            return Fail(error, "has positions that are not three floats");
        Mesh& m = *out_;
        const std::size_t first = m.vertices.size();
        // Earlier pieces passed this same test, so first is at most maxVertices and the
        // subtraction cannot wrap, whereas first + count could.
        if (pos.count() > limits_.maxVertices - first)
            return Fail(error, "has more than the " + std::to_string(limits_.maxVertices) +
                                   " vertices a mesh file may hold");
        const std::size_t n = pos.count();

        Elements nrm, uv, col;
        const bool hasNormals = attr("NORMAL") >= 0;
        if (hasNormals) {
            if (!nrm.Open(model_, attr("NORMAL"), error)) return false;
            if (nrm.componentType() != TINYGLTF_COMPONENT_TYPE_FLOAT || nrm.components() != 3 || nrm.count() != n)
                return Fail(error, "has normals that are not three floats per vertex");
        }
        const bool hasUv = attr("TEXCOORD_0") >= 0;
        if (hasUv) {
            if (!uv.Open(model_, attr("TEXCOORD_0"), error)) return false;
            if (uv.components() != 2 || uv.count() != n || uv.componentType() == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
                return Fail(error, "has texture coordinates that are not two numbers per vertex");
        }
        const bool hasColors = attr("COLOR_0") >= 0;
        if (hasColors) {
            if (!col.Open(model_, attr("COLOR_0"), error)) return false;
            if ((col.components() != 3 && col.components() != 4) || col.count() != n ||
                col.componentType() == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
                return Fail(error, "has vertex colours that are not three or four numbers per vertex");
        }

        Room(m.vertices.edit(), n);
        Room(m.colors.edit(), n);
        // Only pieces that have normals append any, so until FinishNormals runs this list can be
        // shorter than the vertex list.
        if (hasNormals) Room(m.normals.edit(), n);
        Room(uvs_, n);

        // glTF is right-handed; the engine's frame is glTF's with x mirrored, which turns every
        // triangle's winding, so each is written back to front to keep facing out.
        const bool flips = t.Determinant() < 0;
        for (std::size_t i = 0; i < n; ++i) {
            Vector3 v{static_cast<float>(pos.Get(i, 0, false)), static_cast<float>(pos.Get(i, 1, false)),
                      static_cast<float>(pos.Get(i, 2, false))};
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
                return Fail(error, "has a position that is not a number");
            // The result is tested again because a finite position can overflow float once
            // transformed: 1e30 scaled by 1e10 becomes infinite.
            v = t.Point(v);
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
                return Fail(error, "places a vertex at no finite position");
            m.vertices.push_back({-v.x, v.y, v.z});
            if (hasNormals) {
                Vector3 w{static_cast<float>(nrm.Get(i, 0, false)), static_cast<float>(nrm.Get(i, 1, false)),
                          static_cast<float>(nrm.Get(i, 2, false))};
                if (!std::isfinite(w.x) || !std::isfinite(w.y) || !std::isfinite(w.z)) w = {0, 1, 0};
                w = t.Normal(w);
                m.normals.push_back({-w.x, w.y, w.z});
            }
            if (hasUv) {
                // Integer UVs are read as fractions, an unsigned byte of 255 as 1.0; floats pass
                // unscaled.
                const bool unit = uv.componentType() != TINYGLTF_COMPONENT_TYPE_FLOAT;
                float s = static_cast<float>(uv.Get(i, 0, unit)), r = static_cast<float>(uv.Get(i, 1, unit));
                if (!std::isfinite(s) || !std::isfinite(r)) s = r = 0;
                // glTF's v runs down the picture; the engine's runs up.
                uvs_.push_back({s, 1 - r});
            }
            Color c = Color::white();
            if (hasColors) {
                const bool unit = col.componentType() != TINYGLTF_COMPONENT_TYPE_FLOAT;
                float k[4] = {1, 1, 1, 1};
                for (std::size_t j = 0; j < col.components(); ++j) {
                    const float x = static_cast<float>(col.Get(i, j, unit));
                    // Values outside 0..1 are clamped, and one that is not finite counts as 1.
                    // With three components the alpha keeps its starting 1.
                    k[j] = std::isfinite(x) ? std::clamp(x, 0.f, 1.f) : 1.f;
                }
                c = {k[0], k[1], k[2], k[3]};
                anyColors_ = true;
            }
            m.colors.push_back(c);
        }
        pieceHasNormals_.push_back({first, n, hasNormals});
        // Pads with (0, 0) up to the new vertex count. Without this a later piece's UVs would
        // slide onto this piece's vertices, and SetUVs would refuse the list for its length.
        if (!hasUv) uvs_.resize(m.vertices.size(), Vector2{0, 0});
        anyUv_ = anyUv_ || hasUv;

        // Triangles: the index list, or the vertices in order.
        std::vector<std::uint32_t> idx;
        if (p.indices >= 0) {
            Elements ix;
            if (!ix.Open(model_, p.indices, error)) return false;
            const int ct = ix.componentType();
            if (ix.components() != 1 || (ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                                         ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
                                         ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT))
                return Fail(error, "has indices that are not unsigned whole numbers");
            if (ix.count() > limits_.maxIndices - m.triangles.size())
                return Fail(error, "has more than the " + std::to_string(limits_.maxIndices / 3) +
                                       " triangles a mesh file may hold");
            idx.reserve(ix.count());
            for (std::size_t i = 0; i < ix.count(); ++i) {
                // A double holds every 32-bit index exactly. The limit is this piece's own n, not
                // the mesh's total, so a piece cannot reach into another's vertices.
                const double v = ix.Get(i, 0, false);
                if (v >= static_cast<double>(n))
                    return Fail(error, "has an index " + std::to_string(static_cast<std::uint64_t>(v)) +
                                           " past its " + std::to_string(n) + " vertices");
                idx.push_back(static_cast<std::uint32_t>(v));
            }
        } else {
            if (n > limits_.maxIndices - m.triangles.size())
                return Fail(error, "has more than the " + std::to_string(limits_.maxIndices / 3) +
                                       " triangles a mesh file may hold");
            for (std::size_t i = 0; i < n; ++i) idx.push_back(static_cast<std::uint32_t>(i));
        }
        if (idx.size() % 3 != 0) return Fail(error, "has a triangle list whose length is not a multiple of 3");
        std::vector<int>& triangles = m.triangles.edit();
        Room(triangles, idx.size());
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            // The file counts from the piece's own first vertex, so first is added: with first =
            // 100, the triangle 0, 1, 2 is normally stored as 100, 102, 101.
            const int a = static_cast<int>(first + idx[i]), b = static_cast<int>(first + idx[i + 1]),
                      c = static_cast<int>(first + idx[i + 2]);
            // A mirroring node turns the winding once and the mirrored x turns it back, so here
            // the file's order is kept.
            if (flips) {
                triangles.insert(triangles.end(), {a, b, c});
            } else {
                triangles.insert(triangles.end(), {a, c, b});
            }
        }
        return true;
    }

  public:
    struct Piece {
        std::size_t first, count;
        bool hasNormals;
    };
    // Normals for pieces that came without: each vertex the area-weighted mean of its faces'.
    void FinishNormals() {
        Mesh& m = *out_;
        bool all = std::all_of(pieceHasNormals_.begin(), pieceHasNormals_.end(), [](const Piece& p) { return p.hasNormals; });
        // With normals on every piece the list already has one per vertex, in vertex order.
        if (all) return;
        // Sums are made for all pieces, and those of pieces with their own normals are ignored
        // below. No vertex belongs to two pieces, so one piece's faces never bend another's
        // normals.
        std::vector<Vector3> computed(m.vertices.size(), Vector3{0, 0, 0});
        for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
            const auto a = static_cast<std::size_t>(m.triangles[i]), b = static_cast<std::size_t>(m.triangles[i + 1]),
                       c = static_cast<std::size_t>(m.triangles[i + 2]);
            const Vector3 e1 = m.vertices[b] - m.vertices[a], e2 = m.vertices[c] - m.vertices[a];
            // Left-handed frame, clockwise from the front: the outward normal is e1 x e2.
            const Vector3 f = Vector3::Cross(e1, e2);
            for (auto k : {a, b, c}) computed[k] = computed[k] + f;
        }
        std::vector<Vector3> normals(m.vertices.size(), Vector3{0, 1, 0});
        // Walks the shorter stored list while i walks the vertices. For pieces of 4 with, 3
        // without and 2 with normals the list holds 6: vertices 0 to 3 take entries 0 to 3, and
        // vertices 7 and 8 take entries 4 and 5.
        std::size_t next = 0;
        for (const Piece& p : pieceHasNormals_) {
            for (std::size_t i = p.first; i < p.first + p.count; ++i) {
                if (p.hasNormals) {
                    normals[i] = m.normals[next++];
                } else {
                    const float len = computed[i].magnitude();
                    normals[i] = len > 1e-20f ? computed[i] / len : Vector3{0, 1, 0};
                }
            }
        }
        m.normals = std::move(normals);
    }
    // Leaves channel 0 empty when no piece had UVs. Otherwise the padding done in Primitive has
    // kept uvs_ as long as the vertex list, as SetUVs demands.
    void FinishUvs() {
        if (anyUv_) out_->SetUVs(0, uvs_);
    }

  private:
    const tinygltf::Model& model_;
    const MeshFileLimits& limits_;
    Mesh* out_ = nullptr;
    std::size_t visited_ = 0, primitives_ = 0;
    bool anyColors_ = false, anyUv_ = false;
    std::vector<Vector2> uvs_;
    std::vector<Piece> pieceHasNormals_;
};

}  // namespace

// Judges by the last four characters alone, in any case, so "a.GLB" passes; nothing is opened.
bool MeshFile::Names(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".glb";
}

MeshFileResult MeshFile::Read(std::string_view bytes, const std::string& where, const MeshFileLimits& limits) {
    MeshFileResult r;
    // Each failure leaves through here, so a result with an error never carries a mesh.
    auto fail = [&](const std::string& why) {
        r.mesh.reset();
        r.error = "mesh file '" + where + "' " + why;
        return r;
    };
    if (bytes.size() > limits.maxBytes)
        return fail("holds " + std::to_string(bytes.size()) + " bytes, more than the " +
                    std::to_string(limits.maxBytes) + " a mesh file may hold");
    // The container is looked at before the parser sees it, so a file that is not one is named so.
    if (bytes.size() < 20 || U32(bytes, 0) != kMagic) return fail("is not a binary glTF file");
    // The 20 bytes asked for above are the 12-byte file header and the first chunk's 8-byte
    // header, which covers each offset U32 reads here.
    if (U32(bytes, 4) != 2) return fail("is glTF version " + std::to_string(U32(bytes, 4)) + ", not 2");
    // Equality also shows that the size fits in 32 bits, so the cast to unsigned int in
    // LoadGltfFromMemory loses nothing.
    if (U32(bytes, 8) != bytes.size())
        return fail("is cut short or padded: its header gives " + std::to_string(U32(bytes, 8)) +
                    " bytes, the file holds " + std::to_string(bytes.size()));
    // The size is at least 20 by now, so the subtraction cannot wrap. In a file of 120 bytes this
    // chunk may claim at most 100.
    if (U32(bytes, 16) != kJsonChunk || U32(bytes, 12) == 0 || U32(bytes, 12) > bytes.size() - 20)
        return fail("has no readable description chunk");

    // Must outlive the Reader, which refers to it. The mesh gets its own copies of the numbers, so
    // the model can end with this call.
    tinygltf::Model model;
    std::string error, warning;
    if (!LoadGltfFromMemory(model, bytes, error, warning))
        return fail("could not be read: " + (error.empty() ? std::string("no reason given") : error));
    auto mesh = std::make_shared<Mesh>();
    Reader reader(model, limits);
    // Growing the lists can throw, std::bad_alloc for one; that becomes an ordinary error result.
    try {
        if (!reader.Read(*mesh, error)) return fail(error);
    } catch (const std::exception& e) {
        return fail(std::string("could not be read: ") + e.what());
    }
    // These wait for the whole walk: normals need the final triangles, UVs the full padded list,
    // and the bounds the final vertices.
    reader.FinishNormals();
    reader.FinishUvs();
    mesh->RecalculateBounds();
    r.mesh = std::move(mesh);
    return r;
}

}  // namespace engine
