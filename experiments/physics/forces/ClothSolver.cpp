#include "experiments/physics/forces/ClothSolver.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/compute/ComputeShader.h"
#include "experiments/physics/forces/ClothRecords.h"

namespace forces {

namespace {

using engine::ComputeDispatch;
using engine::Vector3;

// How far past the mean correction a particle moves (1: the mean; below 2 to stay stable).
constexpr float kRelaxation = 1.5f;

Vector3 Xyz(engine::Vector4 v) { return {v.x, v.y, v.z}; }

void ApplyExternalForces(const ComputeDispatch& d) {
    int n = d.Int("numParticles");
    Vector3 g = Xyz(d.Vector("gravity"));
    float dt = d.Float("dt");
    auto v = d.Buffer<Vector3>("velocities", n);
    for (int id = 0; id < d.threadCount() && id < n; ++id) v[id] += g * dt;
}

void DampVelocities(const ComputeDispatch& d) {
    int n = d.Int("numParticles");
    int method = d.Int("dampingMethod");
    float k = std::clamp(d.Float("dampingStiffness"), 0.f, 1.f);
    auto v = d.Buffer<Vector3>("velocities", n);
    if (method == 1) {
        for (int id = 0; id < d.threadCount() && id < n; ++id) v[id] *= 1 - k;
        return;
    }
    // The mean velocity is the cloth's motion as a whole, which this damping leaves alone (a GPU
    // form reduces it in a pass of its own).
    Vector3 mean;
    for (int i = 0; i < n; ++i) mean += v[i];
    if (n > 0) mean = mean / static_cast<float>(n);
    for (int id = 0; id < d.threadCount() && id < n; ++id) v[id] += (mean - v[id]) * k;
}

void ApplyExplicitEuler(const ComputeDispatch& d) {
    int n = d.Int("numParticles");
    float dt = d.Float("dt");
    auto x = d.Buffer<Vector3>("positions", n);
    auto p = d.Buffer<Vector3>("projectedPositions", n);
    auto v = d.Buffer<Vector3>("velocities", n);
    for (int id = 0; id < d.threadCount() && id < n; ++id) p[id] = x[id] + v[id] * dt;
}

bool InRange(int i, int n) { return i >= 0 && i < n; }

void ProjectConstraintDeltas(const ComputeDispatch& d) {
    int n = d.Int("numParticles");
    int nd = d.Int("numDistanceConstraints");
    int all = d.Int("numAllConstraints");
    int nb = d.Int("numBendingConstraints");
    float stretch = d.Float("stretchStiffness"), compress = d.Float("compressionStiffness");
    float bend = d.Float("bendingStiffness");
    float w = d.Float("invMass");
    auto p = d.Buffer<Vector3>("projectedPositions", n);
    auto delta = d.Buffer<Vector3>("deltaPos", n);
    d.Buffer<UInt3Struct>("deltaPosAsInt", n);
    auto count = d.Buffer<int>("deltaCount", n);
    auto dist = d.Buffer<DistanceConstraintStruct>("distanceConstraints", nd);
    auto bending = d.Buffer<BendingConstraintStruct>("bendingConstraints", nb);
    bool isometric = d.Int("bendingMethod") == 1;
    auto qs = isometric ? d.Buffer<Matrix4x4>("bendingQ", nb) : std::span<Matrix4x4>{};
    // Stretch corrections are counted for the average; bending ones, gentle and many, ride along
    // uncounted, or they would water down every edge's pull.
    auto add = [&](int i, Vector3 c) {
        delta[i] += c;
        ++count[i];
    };
    auto addBend = [&](int i, Vector3 c) { delta[i] += c; };
    for (int id = 0; id < d.threadCount() && id < all; ++id) {
        if (id < nd) {
            const DistanceConstraintStruct& c = dist[id];
            int a = c.edge.startIndex, b = c.edge.endIndex;
            if (!InRange(a, n) || !InRange(b, n) || a == b) continue;
            Vector3 ab = p[a] - p[b];
            float len = ab.magnitude();
            if (len < 1e-7f) continue;  // no direction to pull along
            float stretchBy = len - c.restLength;
            float k = stretchBy > 0 ? stretch : compress;
            // Equal masses: each end moves half the way.
            Vector3 move = ab / len * (stretchBy * k * 0.5f);
            add(a, -move);
            add(b, move);
            continue;
        }
        if (id - nd >= nb) continue;
        const BendingConstraintStruct& c = bending[id - nd];
        int i0 = c.index0, i1 = c.index1, i2 = c.index2, i3 = c.index3;
        if (!InRange(i0, n) || !InRange(i1, n) || !InRange(i2, n) || !InRange(i3, n)) continue;
        if (isometric) {
            const Matrix4x4& Q = qs[id - nd];
            const int at[4] = {i2, i3, i0, i1};
            Vector3 g[4];
            float energy = 0, sum = 0;
            for (int j = 0; j < 4; ++j) {
                for (int k = 0; k < 4; ++k) g[j] += p[at[k]] * Q(j, k);
                energy += Vector3::Dot(g[j], p[at[j]]);
                sum += g[j].sqrMagnitude();
            }
            if (sum < 1e-12f) continue;
            float s = -0.5f * energy / sum * bend;
            for (int j = 0; j < 4; ++j) addBend(at[j], g[j] * s);
            continue;
        }
        // The dihedral constraint on the shared edge (i2, i3), i0 and i1 the corners off it; with
        // i2 as the origin, n1 and n2 face the same way when the pair lies flat.
        Vector3 e = p[i3] - p[i2], a = p[i0] - p[i2], b = p[i1] - p[i2];
        Vector3 ca = Vector3::Cross(e, a), cb = Vector3::Cross(e, b);
        float la = ca.magnitude(), lb = cb.magnitude();
        if (la < 1e-9f || lb < 1e-9f) continue;
        Vector3 n1 = ca / la, n2 = cb / lb;
        float cosine = std::clamp(Vector3::Dot(n1, n2), -1.f, 1.f);
        // Minus the gradients of cos(angle between n1 and n2) by each corner (the formulation of
        // the position-based dynamics paper, whose angle is this one's complement).
        Vector3 qa = (Vector3::Cross(e, n2) + Vector3::Cross(n1, e) * cosine) / la;
        Vector3 qb = (Vector3::Cross(e, n1) + Vector3::Cross(n2, e) * cosine) / lb;
        Vector3 qe = -(Vector3::Cross(a, n2) + Vector3::Cross(n1, a) * cosine) / la -
                     (Vector3::Cross(b, n1) + Vector3::Cross(n2, b) * cosine) / lb;
        Vector3 qo = -qa - qb - qe;
        float sum = qa.sqrMagnitude() + qb.sqrMagnitude() + qe.sqrMagnitude() + qo.sqrMagnitude();
        if (sum < 1e-12f) continue;
        // The flat pair's n1 and n2 are opposed in that paper's angle, equal here: rest angle r here
        // is pi - r there.
        float angle = std::acos(cosine), rest = 3.14159265f - c.restAngle;
        float s = -std::sqrt(std::max(0.f, 1 - cosine * cosine)) * (angle - rest) / sum * bend;
        (void)w;  // equal masses: the weights cancel
        addBend(i0, qa * s);
        addBend(i1, qb * s);
        addBend(i3, qe * s);
        addBend(i2, qo * s);
    }
}

void AverageConstraintDeltas(const ComputeDispatch& d) {
    int n = d.Int("numParticles");
    auto p = d.Buffer<Vector3>("projectedPositions", n);
    auto delta = d.Buffer<Vector3>("deltaPos", n);
    auto asInt = d.Buffer<UInt3Struct>("deltaPosAsInt", n);
    auto count = d.Buffer<int>("deltaCount", n);
    for (int id = 0; id < d.threadCount() && id < n; ++id) {
        // Over-relaxed: the mean of several constraints' corrections undershoots each of them.
        p[id] += delta[id] * (kRelaxation / static_cast<float>(std::max(count[id], 1)));
        delta[id] = {};
        asInt[id] = {0, 0, 0};
        count[id] = 0;
    }
}

// A projected position inside a shape goes out of it (`PushOut` returns false for one outside) and
// the particle takes the contact's friction.
template <class Shape, class PushOut>
void SatisfyCollisions(const ComputeDispatch& d, const char* countName, const char* bufferName, PushOut pushOut) {
    int n = d.Int("numParticles");
    int shapes = d.Int(countName);
    auto p = d.Buffer<Vector3>("projectedPositions", n);
    auto list = d.Buffer<Shape>(bufferName, shapes);
    auto f = d.Buffer<float>("frictions", n);
    for (int id = 0; id < d.threadCount() && id < n; ++id)
        for (int s = 0; s < shapes; ++s)
            if (pushOut(list[s], p[id])) f[id] = kContactFriction;
}

void SatisfySphereCollisions(const ComputeDispatch& d) {
    SatisfyCollisions<CollidableSphereStruct>(
        d, "numCollidableSpheres", "collidableSpheres", [](const CollidableSphereStruct& sphere, Vector3& p) {
            Vector3 out = p - sphere.center;
            float len = out.magnitude();
            if (len >= sphere.radius) return false;
            // A particle at the very centre leaves upwards.
            p = sphere.center + (len > 1e-7f ? out / len : Vector3::up()) * sphere.radius;
            return true;
        });
}

void SatisfyCubeCollisions(const ComputeDispatch& d) {
    SatisfyCollisions<CollidableCubeStruct>(
        d, "numCollidableCubes", "collidableCubes", [](const CollidableCubeStruct& cube, Vector3& p) {
            Vector3 local = p - cube.center, e = cube.extent;
            float depth[3] = {e.x - std::fabs(local.x), e.y - std::fabs(local.y), e.z - std::fabs(local.z)};
            if (depth[0] <= 0 || depth[1] <= 0 || depth[2] <= 0) return false;
            // Out by the nearest face.
            int axis = depth[0] < depth[1] ? (depth[0] < depth[2] ? 0 : 2) : (depth[1] < depth[2] ? 1 : 2);
            if (axis == 0) local.x = local.x < 0 ? -e.x : e.x;
            if (axis == 1) local.y = local.y < 0 ? -e.y : e.y;
            if (axis == 2) local.z = local.z < 0 ? -e.z : e.z;
            p = cube.center + local;
            return true;
        });
}

void SatisfyPointConstraints(const ComputeDispatch& d) {
    int n = d.Int("numParticles");
    int np = d.Int("numPointConstraints");
    bool grabbed = d.Bool("hasTempPointConstraint");
    int temp = d.Int("tempPointConstraint");
    Vector3 move = grabbed ? Xyz(d.Vector("deltaPointConstraint")) : Vector3{};
    auto x = d.Buffer<Vector3>("positions", n);
    auto p = d.Buffer<Vector3>("projectedPositions", n);
    auto pins = d.Buffer<int>("pointConstraints", np);
    for (int id = 0; id < d.threadCount() && id < np; ++id) {
        int i = pins[id];
        if (!InRange(i, n)) continue;
        p[i] = grabbed && i == temp ? x[i] + move : x[i];
    }
}

void UpdatePositions(const ComputeDispatch& d) {
    int n = d.Int("numParticles");
    float dt = d.Float("dt");
    auto x = d.Buffer<Vector3>("positions", n);
    auto p = d.Buffer<Vector3>("projectedPositions", n);
    auto v = d.Buffer<Vector3>("velocities", n);
    auto f = d.Buffer<float>("frictions", n);
    for (int id = 0; id < d.threadCount() && id < n; ++id) {
        v[id] = (p[id] - x[id]) / dt * f[id];
        x[id] = p[id];
        f[id] = 1;
    }
}

}  // namespace

Matrix4x4 IsometricBendingMatrix(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    // Corners in the order x0, x1 (the edge), x2, x3 (off it).
    Vector3 e0 = p3 - p2, e1 = p0 - p2, e2 = p1 - p2, e3 = p0 - p3, e4 = p1 - p3;
    float areas = 0.5f * (Vector3::Cross(e0, e1).magnitude() + Vector3::Cross(e0, e2).magnitude());
    Matrix4x4 q;
    if (areas < 1e-12f) return q;
    float c01 = Utility::CotTheda(e0, e1), c02 = Utility::CotTheda(e0, e2);
    float c03 = Utility::CotTheda(-e0, e3), c04 = Utility::CotTheda(-e0, e4);
    const float K[4] = {c03 + c04, c01 + c02, -c01 - c03, -c02 - c04};
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k) q(j, k) = K[j] * K[k];
    return Utility::ScaleMatrixByFloat(q, 3.f / areas);
}

void DefineClothSolver() {
    engine::ComputeProgram program;
    program.threadGroupSize = kClothSolverGroupSize;
    program.kernels = {{"ApplyExternalForces", ApplyExternalForces},
                       {"DampVelocities", DampVelocities},
                       {"ApplyExplicitEuler", ApplyExplicitEuler},
                       {"ProjectConstraintDeltas", ProjectConstraintDeltas},
                       {"AverageConstraintDeltas", AverageConstraintDeltas},
                       {"SatisfySphereCollisions", SatisfySphereCollisions},
                       {"SatisfyCubeCollisions", SatisfyCubeCollisions},
                       {"SatisfyPointConstraints", SatisfyPointConstraints},
                       {"UpdatePositions", UpdatePositions}};
    engine::ComputeShader::Define(kClothSolverProgram, std::move(program));
}

}  // namespace forces
