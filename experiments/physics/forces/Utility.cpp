/*
 * Builds the cloth's grid mesh, copies meshes and does small pieces of vector, matrix and box
 * arithmetic. The functions keep no state between calls, apart from the random generator at the
 * end. Both mesh makers fill in vertices and triangles first and recompute bounds and normals
 * last, because those are derived from the geometry.
 */
#include "experiments/physics/forces/Utility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace forces {

using engine::Vector3;

std::shared_ptr<engine::Mesh> Utility::CreateClothMesh(int rows, int columns) {
    // Both counts are divisors below, in the spacing and in the texture coordinates, so zero must
    // not get through.
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Cloth";
    const float dx = 10.f / static_cast<float>(columns), dz = 10.f / static_cast<float>(rows);
    mesh->vertices.reserve(static_cast<size_t>((rows + 1) * (columns + 1)));
    // Vertex (r, c) lands at index r * (columns + 1) + c, which the triangles rely on. With 2
    // columns, dx is 5 and a row's x values run 5, 0, -5.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) mesh->vertices.push_back({5 - c * dx, 0, 5 - r * dz});
    std::vector<int>& triangles = mesh->triangles.edit();
    triangles.reserve(static_cast<size_t>(rows * columns * 6));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // With 2 columns, the quad at r = 0, c = 1 has a = 1 and b = 4, giving triangles (1,
            // 4, 5) and (1, 5, 2). Both wind the same way, so the quad's two normals agree.
            int a = r * (columns + 1) + c, b = (r + 1) * (columns + 1) + c;
            triangles.insert(triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    // A texture's (0, 0) at column 0, row 0.
    std::vector<engine::Vector2> uv;
    uv.reserve(mesh->vertices.size());
    // Same loop order as the vertices, so that uv[i] belongs to vertices[i].
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c)
            uv.push_back({static_cast<float>(c) / columns, static_cast<float>(r) / rows});
    mesh->set_uv(uv);
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<engine::Mesh> Utility::DeepCopyMesh(const engine::Mesh& mesh) {
    auto copy = std::make_shared<engine::Mesh>();
    copy->name = mesh.name;
    copy->vertices = mesh.vertices;
    copy->triangles = mesh.triangles;
    copy->RecalculateBounds();
    copy->RecalculateNormals();
    return copy;
}

float Utility::CotTheda(Vector3 v, Vector3 w) {
    // For (1, 0, 0) and (1, 1, 0) the dot is 1 and the cross has length 1: cotangent 1, an angle
    // of 45 degrees. Parallel vectors make the divisor zero, so the result is then not finite.
    return Vector3::Dot(v, w) / Vector3::Cross(v, w).magnitude();
}

Matrix4x4 Utility::ScaleMatrixByFloat(const Matrix4x4& m, float f) {
    Matrix4x4 out;
    for (int i = 0; i < 16; ++i) out.m[i] = m.m[i] * f;
    return out;
}

Matrix4x4 Utility::AddMatrices(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 out;
    for (int i = 0; i < 16; ++i) out.m[i] = lhs.m[i] + rhs.m[i];
    return out;
}

bool Utility::IsPointInCube(Vector3 point, Vector3 extent) {
    // The comparisons are strict: a point on a face counts as outside, and a zero half-size lets
    // no point in.
    return std::fabs(point.x) < extent.x && std::fabs(point.y) < extent.y && std::fabs(point.z) < extent.z;
}

float Utility::RayBoxIntersect(Vector3 rpos, Vector3 rdir, Vector3 vmin, Vector3 vmax) {
    const float p[3] = {rpos.x, rpos.y, rpos.z}, d[3] = {rdir.x, rdir.y, rdir.z};
    const float lo[3] = {vmin.x, vmin.y, vmin.z}, hi[3] = {vmax.x, vmax.y, vmax.z};
    // The interval starts as the whole line, and each axis narrows it to the stretch between its
    // two planes.
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    for (int a = 0; a < 3; ++a) {
        // A zero direction component divides to infinities. With p = 0 between -1 and 1 they have
        // opposite signs and the axis narrows nothing; with p = 2 they have the same sign, the
        // interval empties and the ray misses.
        float t1 = (lo[a] - p[a]) / d[a], t2 = (hi[a] - p[a]) / d[a];
        tmin = std::max(tmin, std::min(t1, t2));
        tmax = std::min(tmax, std::max(t1, t2));
    }
    // From (-5, 0, 0) along (1, 0, 0) to a box from -1 to 1, the interval is 4 to 6 and 4 is
    // returned. The value counts lengths of rdir, so it is a distance when rdir has unit length.
    if (tmin > tmax || tmax < 0) return -1;
    return tmin;
}

engine::Vector2 Utility::GetMeshExtent(const engine::Mesh& mesh, float) {
    // The first vertex seeds the minima and maxima below, so there must be one.
    if (mesh.vertices.empty()) return {};
    float x0 = mesh.vertices[0].x, x1 = x0, z0 = mesh.vertices[0].z, z1 = z0;
    for (const Vector3& v : mesh.vertices) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        z0 = std::min(z0, v.z);
        z1 = std::max(z1, v.z);
    }
    return {x1 - x0, z1 - z0};
}

std::mt19937& Utility::rng() {
    // Seeded once, on the first call. The reference matters: callers advance this one state, where
    // a copy would repeat its numbers.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace forces
