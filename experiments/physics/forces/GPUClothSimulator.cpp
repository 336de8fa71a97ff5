/*
 * Runs a cloth as a set of particles on a compute program and writes the result into a front and a
 * back mesh every frame. Start builds the particles, the constraints and the buffers, and Update
 * does nothing unless all of that succeeded. Between frames the positions and velocities rest in
 * the object's local space. Update takes them to world space, uploads them, runs as many fixed
 * steps as the elapsed time allows, reads them back and returns them to local space. Each step
 * gathers colliders and pinned particles afresh, and the pointer can add one grabbed particle to
 * the pins.
 */
#include "experiments/physics/forces/GPUClothSimulator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/forces/ClothSolver.h"
#include "experiments/physics/forces/Edge.h"
#include "experiments/physics/forces/Utility.h"

namespace forces {

namespace {

using engine::ComputeBuffer;
using engine::Vector3;
using engine::Vector4;

// An object's local-to-world map, taken once per frame rather than walked up the parents per
// particle: world = origin + x axis x + y axis y + z axis z, and its inverse.
struct Affine {
    // The three axes are the images of the unit vectors less the origin, so they carry the
    // object's rotation and scale together, parents included.
    Vector3 origin, ax, ay, az;
    // Each row is perpendicular to two of the axes and scaled so that its dot product with the
    // third is 1. That is what lets InverseVector undo Vector with three dot products.
    Vector3 ix, iy, iz;  // rows of the inverse of (ax ay az)
    bool invertible = false;

    explicit Affine(const engine::Transform& t) {
        origin = t.TransformPoint({});
        ax = t.TransformPoint({1, 0, 0}) - origin;
        ay = t.TransformPoint({0, 1, 0}) - origin;
        az = t.TransformPoint({0, 0, 1}) - origin;
        // The determinant is the signed volume spanned by the axes. An object scaled to zero along
        // one axis has volume 0 and no inverse; one mirrored by a negative scale has a negative
        // volume and still has one, hence the absolute value.
        float det = Vector3::Dot(ax, Vector3::Cross(ay, az));
        invertible = std::fabs(det) > 1e-12f;
        if (invertible) {
            ix = Vector3::Cross(ay, az) / det;
            iy = Vector3::Cross(az, ax) / det;
            iz = Vector3::Cross(ax, ay) / det;
        }
    }
    // For directions and velocities: the origin is left out, so moving the object does not change
    // them.
    Vector3 Vector(Vector3 v) const { return ax * v.x + ay * v.y + az * v.z; }
    Vector3 Point(Vector3 p) const { return origin + Vector(p); }
    // Without an inverse this gives the zero vector rather than dividing by a vanishing
    // determinant.
    Vector3 InverseVector(Vector3 v) const {
        return invertible ? Vector3{Vector3::Dot(ix, v), Vector3::Dot(iy, v), Vector3::Dot(iz, v)} : Vector3{};
    }
    Vector3 InversePoint(Vector3 p) const { return InverseVector(p - origin); }
};

// Rounds up so that a partly filled last group still runs: 121 particles at 8 a group make (121 +
// 7) / 8 = 16 groups, and the 7 spare threads do nothing. A count of 0 gives 0 groups.
int Groups(int count, int size) { return size > 0 ? (count + size - 1) / size : 0; }

std::shared_ptr<ComputeBuffer> Buffer(int count, int stride) { return std::make_shared<ComputeBuffer>(count, stride); }

Vector4 Four(Vector3 v) { return {v.x, v.y, v.z, 0}; }

// Keys in the order they were first added (the solver's constraints come out in first-seen order).
template <class V>
struct OrderedEdges {
    // The vector holds the order and the map holds each edge's index in it. Entries are not
    // removed, so the indices stay valid as the vector grows.
    std::vector<std::pair<Edge, V>> entries;
    std::unordered_map<Edge, size_t, EdgeComparer, EdgeComparer> where;
    // Null when the edge is absent. The pointer leads into the vector, so a later Add may leave it
    // dangling; use it before adding again.
    V* Find(const Edge& e) {
        auto it = where.find(e);
        return it == where.end() ? nullptr : &entries[it->second].second;
    }
    // Call only after Find has returned null. The map keeps the first index for a repeated edge
    // while the vector would still grow by a second entry.
    V& Add(const Edge& e, V v) {
        where.emplace(e, entries.size());
        return entries.emplace_back(e, std::move(v)).second;
    }
};

// Corner numbers within a triangle, not vertex indices: each pair picks one of its three sides.
const std::array<std::pair<int, int>, 3> kTriangleEdges{{{0, 1}, {0, 2}, {1, 2}}};

}  // namespace

// SetupComputeBuffers sizes its buffers from the counts StartUp works out, so the order matters,
// and a failure in the first skips the second.
void GPUClothSimulator::Start() { running_ = StartUp() && SetupComputeBuffers(); }

bool GPUClothSimulator::StartUp() {
    auto* filter = GetComponent<engine::MeshFilter>();
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!filter || !renderer) {
        kit::ReportMissing(std::string("a ") + (filter ? "MeshRenderer" : "MeshFilter") +
                               " on the cloth; the cloth stays as it is",
                           this);
        return false;
    }
    if (useExistingMesh) {
        mesh = filter->mesh();
        if (!mesh || mesh->vertexCount() == 0) {
            kit::ReportMissing("the cloth's own mesh (useExistingMesh is set); the cloth stays as it is", this);
            return false;
        }
    } else {
        mesh = Utility::CreateClothMesh(rows, columns);
        filter->set_mesh(mesh);
    }
    numParticles = mesh->vertexCount();
    positions.assign(numParticles, {});
    velocities.assign(numParticles, {});
    // UpdatePositions multiplies velocity by this, so 1 leaves a particle that touches nothing at
    // its full speed.
    frictions.assign(numParticles, 1.f);
    deltaPositionArray.assign(numParticles, {});
    deltaPosUintArray.assign(numParticles, {0, 0, 0});
    deltaCounterArray.assign(numParticles, 0);
    // Needs the mesh chosen above, whose triangles and vertices it copies.
    CreateBackSide();
    for (int i = 0; i < numParticles; ++i) positions[i] = mesh->vertices[i];
    // Written as a negated comparison so that a NaN mass is caught along with zero and negative
    // ones. The fallback of 2 gives an inverse mass of 0.5.
    if (!(vertexMass > 0)) {
        engine::Log::Warning("cloth '" + gameObject()->name + "': a vertex mass of " + std::to_string(vertexMass) +
                             " has no inverse; the particles weigh 2 each");
        vertexMass = 2;
    }
    invMass = 1.f / vertexMass;
    triangles.clear();
    const int n = numParticles;
    // Every mesh triangle is kept, even a degenerate one, so that an index into this list is also
    // the triangle's index in the mesh. PointerAndKeys relies on that to turn a ray hit into a
    // vertex.
    for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
        Triangle tri(mesh->triangles[t], mesh->triangles[t + 1], mesh->triangles[t + 2]);
        triangles.push_back(tri);
        // The constraint builders index positions with these numbers unchecked, so a bad index
        // must end the start here.
        for (int v : tri.vertices)
            if (v < 0 || v >= n) {
                engine::Log::Error("cloth '" + gameObject()->name + "': triangle " + std::to_string(t / 3) +
                                   " names vertex " + std::to_string(v) + " of " + std::to_string(n) +
                                   "; the cloth stays as it is");
                return false;
            }
    }
    // The solver works in world space, so rest lengths and angles are measured there: on an object
    // scaled by 2, an edge of local length 1 rests at length 2. The positions then go back to
    // local space, because Update begins by taking them to world space. The rest values are not
    // measured again if the scale changes later.
    Affine toWorld(*transform());
    for (Vector3& p : positions) p = toWorld.Point(p);
    AddDistanceConstraints();
    AddBendingConstraints();
    for (Vector3& p : positions) p = toWorld.InversePoint(p);
    return true;
}

void GPUClothSimulator::CreateBackSide() {
    auto* go = engine::GameObject::Create("back");
    // The child sits on its parent with no offset, turn or scale of its own, so both meshes can
    // take the same local vertices.
    go->transform()->SetParent(transform(), false);
    go->transform()->localPosition = {};
    go->transform()->localRotation = engine::Quaternion::identity();
    go->transform()->localScale = Vector3::one();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->set_sharedMaterials(GetComponent<engine::MeshRenderer>()->sharedMaterials());
    auto* filter = go->AddComponent<engine::MeshFilter>();
    auto* collider = go->AddComponent<engine::MeshCollider>();
    reverseMesh = Utility::DeepCopyMesh(*mesh);
    reverseMesh->name = mesh->name + " back";
    std::vector<int>& triangles = reverseMesh->triangles.edit();
    // Swapping two corners reverses the winding, (0, 1, 2) to (1, 0, 2), so the copy faces the
    // other way. The order of the triangles stays, so a hit on either side names the same
    // triangle.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) std::swap(triangles[t], triangles[t + 1]);
    reverseMesh->RecalculateNormals();
    filter->set_mesh(reverseMesh);
    collider->sharedMesh = reverseMesh;
    back_ = go;
}

// Gives each distinct edge one constraint, with its present length as rest length; positions must
// be in world space. Two triangles that share a side have 6 sides but yield 5 constraints, since
// the shared side would otherwise pull twice.
void GPUClothSimulator::AddDistanceConstraints() {
    OrderedEdges<bool> edges;
    for (const Triangle& t : triangles)
        for (auto [i, j] : kTriangleEdges) {
            Edge e(t.vertices[i], t.vertices[j]);
            // A degenerate triangle's edge from a vertex to itself has no length to keep.
            if (e.IsLoop() || edges.Find(e)) continue;
            edges.Add(e, true);
        }
    distanceConstraints.clear();
    for (const auto& [e, _] : edges.entries)
        distanceConstraints.push_back(
            {{e.startIndex, e.endIndex}, Vector3::Distance(positions[e.startIndex], positions[e.endIndex])});
    numDistanceConstraints = static_cast<int>(distanceConstraints.size());
}

// Makes one constraint for each edge shared by two usable triangles: the two corners off the edge,
// the edge's ends, and the angle between the triangles' normals at rest. Like the distance
// constraints it needs world positions.
void GPUClothSimulator::AddBendingConstraints() {
    OrderedEdges<std::vector<int>> sharing;  // edge -> the triangles on it, by index into `triangles`
    for (size_t t = 0; t < triangles.size(); ++t)
        for (auto [i, j] : kTriangleEdges) {
            Edge e(triangles[t].vertices[i], triangles[t].vertices[j]);
            if (std::vector<int>* list = sharing.Find(e)) {
                // A degenerate triangle (a, a, b) meets edge a-b twice. Listing it once keeps it
                // from passing for two triangles and pairing with itself.
                if (std::find(list->begin(), list->end(), static_cast<int>(t)) == list->end())
                    list->push_back(static_cast<int>(t));
            } else {
                sharing.Add(e, {static_cast<int>(t)});
            }
        }
    bendingConstraints.clear();
    bendingQ.clear();
    for (const auto& [e, list] : sharing.entries) {
        if (list.size() < 2) continue;  // a border edge
        // The first two triangles on the edge give its two corners off it; a degenerate triangle
        // has none (both its other corners are on the edge), and then the edge does not bend.
        int corner[2] = {-1, -1};
        // Only the first two triangles count; where three or more meet at an edge, the later ones
        // add no bending there.
        for (int k = 0; k < 2; ++k)
            for (int v : triangles[list[k]].vertices)
                if (v != e.startIndex && v != e.endIndex) {
                    corner[k] = v;
                    break;
                }
        // Equal corners mean two triangles on the same three vertices, which have no second wing
        // to bend.
        if (corner[0] < 0 || corner[1] < 0 || corner[0] == corner[1]) continue;
        Vector3 p0 = positions[corner[0]], p1 = positions[corner[1]];
        Vector3 p2 = positions[e.startIndex], p3 = positions[e.endIndex];
        // The edge is taken in opposite directions in the two products, so that a flat pair gives
        // parallel normals and an angle of 0. With the edge from (0,0,0) to (0,1,0) and corners at
        // x = -1 and x = 1, both normals are (0,0,1).
        Vector3 nA = Vector3::Cross(p2 - p0, p3 - p0), nB = Vector3::Cross(p3 - p1, p2 - p1);
        // A triangle of no area has no normal, so no angle to keep.
        if (nA.sqrMagnitude() < 1e-18f || nB.sqrMagnitude() < 1e-18f) continue;
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos
        // returns NaN; the clamp prevents that.
        float cosine = std::clamp(Vector3::Dot(nA.normalized(), nB.normalized()), -1.f, 1.f);
        bendingConstraints.push_back({corner[0], corner[1], e.startIndex, e.endIndex, std::acos(cosine)});
        // Pushed together with the constraint and skipped together with it, so matrix i belongs to
        // bending constraint i. Keep the two lists in step.
        bendingQ.push_back(IsometricBendingMatrix(p0, p1, p2, p3));
    }
    numBendingConstraints = static_cast<int>(bendingConstraints.size());
}

bool GPUClothSimulator::SetupComputeBuffers() {
    if (!PBDClothSolver) {
        kit::ReportMissing("the compute program PBDClothSolver; the cloth stays as it is", this);
        return false;
    }
    // The negated comparison catches NaN as well, with which the stepping loop in Update would
    // never run.
    if (!(timestep > 0)) {
        engine::Log::Warning("cloth '" + gameObject()->name + "': a time step of " + std::to_string(timestep) +
                             " s would never end a frame; it steps 0.02 s");
        timestep = 0.02f;
    }
    // Each cloth binds its own buffers: a program shared by two cloths would mix them.
    solver = std::make_shared<engine::ComputeShader>(*PBDClothSolver);
    engine::ComputeShader& cs = *solver;

    // The second argument is the size of one record in bytes: 12 for three floats or for two
    // indices and a length, 20 for four indices and an angle, 4 for a single number. It has to
    // match the struct that SetData copies from.
    positionsBuffer = Buffer(numParticles, 12);
    projectedPositionsBuffer = Buffer(numParticles, 12);
    velocitiesBuffer = Buffer(numParticles, 12);
    frictionsBuffer = Buffer(numParticles, 4);
    deltaPositionsBuffer = Buffer(numParticles, 12);
    deltaPositionsUIntBuffer = Buffer(numParticles, 12);
    deltaCounterBuffer = Buffer(numParticles, 4);
    distanceConstraintsBuffer = Buffer(numDistanceConstraints, 12);
    bendingConstraintsBuffer = Buffer(numBendingConstraints, 20);
    // Update uploads positions and velocities again in world space before the first step, and
    // ApplyExplicitEuler then writes the projected positions, so these local values serve only as
    // a first fill.
    positionsBuffer->SetData(positions);
    projectedPositionsBuffer->SetData(positions);
    velocitiesBuffer->SetData(velocities);
    frictionsBuffer->SetData(frictions);
    deltaPositionsBuffer->SetData(deltaPositionArray);
    deltaPositionsUIntBuffer->SetData(deltaPosUintArray);
    deltaCounterBuffer->SetData(deltaCounterArray);
    distanceConstraintsBuffer->SetData(distanceConstraints);
    bendingConstraintsBuffer->SetData(bendingConstraints);
    bendingQBuffer = Buffer(numBendingConstraints, static_cast<int>(sizeof(Matrix4x4)));
    bendingQBuffer->SetData(bendingQ);

    applyExternalForcesKernel = cs.FindKernel("ApplyExternalForces");
    dampVelocitiesKernel = cs.FindKernel("DampVelocities");
    applyExplicitEulerKernel = cs.FindKernel("ApplyExplicitEuler");
    projectConstraintDeltasKernel = cs.FindKernel("ProjectConstraintDeltas");
    averageConstraintDeltasKernel = cs.FindKernel("AverageConstraintDeltas");
    updatePositionsKernel = cs.FindKernel("UpdatePositions");
    satisfySphereCollisionsKernel = cs.FindKernel("SatisfySphereCollisions");
    satisfyCubeCollisionsKernel = cs.FindKernel("SatisfyCubeCollisions");
    satisfyPointConstraintsKernel = cs.FindKernel("SatisfyPointConstraints");
    for (int k : {applyExternalForcesKernel, dampVelocitiesKernel, applyExplicitEulerKernel,
                  projectConstraintDeltasKernel, averageConstraintDeltasKernel, updatePositionsKernel,
                  satisfySphereCollisionsKernel, satisfyCubeCollisionsKernel, satisfyPointConstraintsKernel})
        if (k < 0) {
            engine::Log::Error("cloth '" + gameObject()->name + "': its program '" + PBDClothSolver->name +
                               "' lacks a kernel; the cloth stays as it is");
            return false;
        }

    // Group counts follow the program's own group size: another one would leave particles out.
    unsigned gx = 0, gy = 0, gz = 0;
    // The size is read from one kernel and used for all of them, so the kernels must share one
    // group size.
    cs.GetKernelThreadGroupSizes(applyExternalForcesKernel, gx, gy, gz);
    if (static_cast<int>(gx) != workGroupSize) {
        engine::Log::Warning("cloth '" + gameObject()->name + "': workGroupSize " + std::to_string(workGroupSize) +
                             " is not the program's " + std::to_string(gx) + " threads a group; it uses " +
                             std::to_string(gx));
        workGroupSize = static_cast<int>(gx);
    }

    cs.SetInt("numParticles", numParticles);
    cs.SetInt("numDistanceConstraints", numDistanceConstraints);
    cs.SetInt("numBendingConstraints", numBendingConstraints);
    cs.SetInt("numAllConstraints", numDistanceConstraints + numBendingConstraints);
    // The collision and pin counts start at zero because SetupCollisionComputeBuffers sets them
    // only when there is something to list.
    cs.SetInt("numCollidableSpheres", 0);
    cs.SetInt("numCollidableCubes", 0);
    cs.SetInt("numPointConstraints", 0);

    // Buffers are bound per kernel, and those bound here stay the same objects for the cloth's
    // life. The sphere, cube and pin kernels are bound in SetupCollisionComputeBuffers instead, as
    // their lists are remade each step.
    cs.SetBuffer(applyExternalForcesKernel, "velocities", velocitiesBuffer);
    cs.SetBuffer(dampVelocitiesKernel, "velocities", velocitiesBuffer);
    cs.SetBuffer(applyExplicitEulerKernel, "positions", positionsBuffer);
    cs.SetBuffer(applyExplicitEulerKernel, "projectedPositions", projectedPositionsBuffer);
    cs.SetBuffer(applyExplicitEulerKernel, "velocities", velocitiesBuffer);
    for (int k : {projectConstraintDeltasKernel, averageConstraintDeltasKernel}) {
        cs.SetBuffer(k, "projectedPositions", projectedPositionsBuffer);
        cs.SetBuffer(k, "deltaPos", deltaPositionsBuffer);
        cs.SetBuffer(k, "deltaPosAsInt", deltaPositionsUIntBuffer);
        cs.SetBuffer(k, "deltaCount", deltaCounterBuffer);
    }
    cs.SetBuffer(projectConstraintDeltasKernel, "distanceConstraints", distanceConstraintsBuffer);
    cs.SetBuffer(projectConstraintDeltasKernel, "bendingConstraints", bendingConstraintsBuffer);
    cs.SetBuffer(projectConstraintDeltasKernel, "bendingQ", bendingQBuffer);
    cs.SetBuffer(updatePositionsKernel, "positions", positionsBuffer);
    cs.SetBuffer(updatePositionsKernel, "projectedPositions", projectedPositionsBuffer);
    cs.SetBuffer(updatePositionsKernel, "velocities", velocitiesBuffer);
    cs.SetBuffer(updatePositionsKernel, "frictions", frictionsBuffer);

    // Must follow the workGroupSize correction above, or the counts would be worked out for the
    // wrong group size.
    numGroups_Vertices = Groups(numParticles, workGroupSize);
    numGroups_DistanceConstraints = Groups(numDistanceConstraints, workGroupSize);
    numGroups_BendingConstraints = Groups(numBendingConstraints, workGroupSize);
    // Rounds the sum, not each part: 5 edges and 1 bending pair fit in one group of 8, while
    // adding the two separate counts would give 2. The kernel tells the kinds apart by thread
    // number, edges first.
    numGroups_AllConstraints = Groups(numDistanceConstraints + numBendingConstraints, workGroupSize);
    return true;
}

void GPUClothSimulator::Update() {
    if (!running_) return;
    engine::ComputeShader& cs = *solver;
    // Taken once and used both ways. The object moves further down, and the way back must use the
    // map the positions came in with.
    Affine frame(*transform());
    // Because the particles were kept in local space, moving or turning the object between frames
    // carries the whole cloth along, its velocities turned with it.
    for (Vector3& p : positions) p = frame.Point(p);
    for (Vector3& v : velocities) v = frame.Vector(v);
    positionsBuffer->SetData(positions);
    velocitiesBuffer->SetData(velocities);

    // Sent every frame, so a setting changed while the cloth runs takes effect in the next steps.
    cs.SetVector("gravity", Four(gravity));
    cs.SetFloat("invMass", invMass);
    cs.SetFloat("stretchStiffness", distanceStretchStiffness);
    cs.SetFloat("compressionStiffness", distanceCompressionStiffness);
    cs.SetFloat("bendingStiffness", bendingStiffness);
    // Declared settings the kernels honour: how the cloth bends, how damping damps and by how much.
    cs.SetInt("bendingMethod", static_cast<int>(bendingMethod));
    cs.SetInt("dampingMethod", static_cast<int>(dampingMethod));
    cs.SetFloat("dampingStiffness", dampingStiffness);

    // Time left over is carried to the next frame. With a step of 0.02 s, a frame of 0.05 s runs
    // two steps and leaves about 0.01 s; a frame of 0.005 s may run none, and the cloth then keeps
    // its shape.
    nextFrameTime += engine::Time::deltaTime;
    while (nextFrameTime > 0 && nextFrameTime >= timestep) {
        nextFrameTime -= timestep;
        SolverStep();
    }
    // Comes after the steps, so a grab or a drag worked out here is used by the steps of the next
    // frame.
    if (enableMouseInteraction) PointerAndKeys();

    positionsBuffer->GetData(positions);
    velocitiesBuffer->GetData(velocities);

    // With nothing pinned the object goes where the cloth went, so that its place (and what the
    // camera or a label follows) stays with the cloth.
    Vector3 offset;
    // Only the preset type decides this; custom indices and a grabbed particle do not stop the
    // object from following.
    bool follow = pointConstraintType == PointConstraintType::none;
    if (follow) {
        Vector3 c = GetComponent<engine::MeshRenderer>()->bounds().center;
        offset = c - transform()->position();
    }
    // Taking the offset off here and adding it to the object below cancel out, so no particle
    // moves in the world. With an unturned, unscaled object at x = 0 and an offset of 1, a
    // particle at x = 1.5 is stored as 0.5, and the object goes to x = 1.
    for (Vector3& p : positions) p = frame.InversePoint(p - offset);
    // A velocity has no place, so the offset does not enter.
    for (Vector3& v : velocities) v = frame.InverseVector(v);
    if (follow) transform()->SetPosition(transform()->position() + offset);

    mesh->vertices = positions;
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    reverseMesh->vertices = positions;
    std::vector<Vector3> back(mesh->normals.size());
    // Both meshes share their vertex order, so the back's normals are the front's negated, with no
    // second calculation from the triangles.
    for (size_t i = 0; i < back.size(); ++i) back[i] = -mesh->normals[i];
    reverseMesh->normals = std::move(back);
    reverseMesh->RecalculateBounds();
    // PointerAndKeys casts its ray against these two colliders, so they are given the deformed
    // meshes. A cloth without a front collider is still simulated.
    if (auto* front = GetComponent<engine::MeshCollider>()) front->sharedMesh = mesh;
    if (back_)
        if (auto* backCollider = back_->GetComponent<engine::MeshCollider>()) backCollider->sharedMesh = reverseMesh;
}

// Runs one fixed step. Forces and damping change velocities, the Euler kernel predicts positions
// from them, the iterations correct the prediction, and UpdatePositions derives the new velocity
// from the distance actually moved. It must come last, since it also makes the projected positions
// the current ones.
void GPUClothSimulator::SolverStep() {
    engine::ComputeShader& cs = *solver;
    ++stepsRun;
    cs.SetFloat("dt", timestep);
    cs.Dispatch(applyExternalForcesKernel, numGroups_Vertices);
    if (dampingMethod != DampingMethod::noDamping) cs.Dispatch(dampVelocitiesKernel, numGroups_Vertices);
    cs.Dispatch(applyExplicitEulerKernel, numGroups_Vertices);
    // Sets the counts, group counts and bindings that the tests and dispatches below depend on, so
    // it has to come before them.
    SetupCollisionComputeBuffers();
    for (int i = 0; i < iterationNum; ++i) {
        cs.Dispatch(projectConstraintDeltasKernel, numGroups_AllConstraints);
        // Must follow each projection pass, as it applies the sums and clears them. If two
        // constraints push a particle by 0.2 and 0.4 along one axis, it moves (0.2 + 0.4) / 2 =
        // 0.3.
        cs.Dispatch(averageConstraintDeltasKernel, numGroups_Vertices);
        if (numCollidableSpheres > 0) cs.Dispatch(satisfySphereCollisionsKernel, numGroups_Vertices);
        if (numCollidableCubes > 0) cs.Dispatch(satisfyCubeCollisionsKernel, numGroups_Vertices);
    }
    // Pins run after the last iteration, so whatever the constraints and collisions did to a
    // pinned particle is overruled before UpdatePositions takes the result.
    if (numPointConstraints > 0) {
        // If interaction is switched off during a grab, the particle remains in the pin list but
        // gets no further movement from the pointer.
        bool grabbed = enableMouseInteraction && tempPointConstraint != -1;
        cs.SetBool("hasTempPointConstraint", grabbed);
        cs.SetInt("tempPointConstraint", grabbed ? tempPointConstraint : -1);
        if (grabbed) cs.SetVector("deltaPointConstraint", Four(deltaPointConstraint));
        cs.Dispatch(satisfyPointConstraintsKernel, numGroups_PointConstraints);
    }
    cs.Dispatch(updatePositionsKernel, numGroups_Vertices);
}

void GPUClothSimulator::SetupCollisionComputeBuffers() {
    engine::ComputeShader& cs = *solver;
    std::vector<CollidableSphereStruct> spheres;
    std::vector<CollidableCubeStruct> cubes;
    for (const auto& ref : collidableObjects) {
        engine::GameObject* go = ref.get();
        // Skips references to objects that are gone, and objects switched off by their own flag.
        if (!go || !go->activeSelf()) continue;
        auto* collider = go->GetComponent<engine::Collider>();
        engine::Transform* t = go->transform();
        // Sizes are given in world units. A sphere takes its scale from the x axis alone; a box is
        // passed as half extents, so size 3 at scale 2 gives 3 to each side of the centre. Objects
        // with neither collider add nothing.
        if (auto* s = dynamic_cast<engine::SphereCollider*>(collider))
            spheres.push_back({t->position() + s->center, t->lossyScale().x * s->radius});
        else if (auto* b = dynamic_cast<engine::BoxCollider*>(collider))
            cubes.push_back({t->position() + b->center, Vector3::Scale(t->lossyScale(), b->size) * 0.5f});
    }
    // A list's old buffer goes; a new one is made and bound only when the list holds something.
    auto rebuild = [&](auto& records, std::shared_ptr<ComputeBuffer>& buffer, int& count, const char* countName,
                       const char* bufferName, int kernel) {
        if (buffer) buffer->Release();
        buffer.reset();
        count = static_cast<int>(records.size());
        // The program keeps its previous count in this case, but SolverStep tests the count kept
        // here and does not dispatch the kernel at zero.
        if (count == 0) return;
        buffer = Buffer(count, static_cast<int>(sizeof(records[0])));
        buffer->SetData(records);
        cs.SetInt(countName, count);
        cs.SetBuffer(kernel, "projectedPositions", projectedPositionsBuffer);
        cs.SetBuffer(kernel, bufferName, buffer);
        cs.SetBuffer(kernel, "frictions", frictionsBuffer);
    };
    rebuild(spheres, collidableSpheresBuffer, numCollidableSpheres, "numCollidableSpheres", "collidableSpheres",
            satisfySphereCollisionsKernel);
    rebuild(cubes, collidableCubesBuffer, numCollidableCubes, "numCollidableCubes", "collidableCubes",
            satisfyCubeCollisionsKernel);
    // Refills the pin list and its count, from which the buffer below is sized.
    AddPointConstraints();
    if (pointConstraintsBuffer) pointConstraintsBuffer->Release();
    pointConstraintsBuffer.reset();
    if (numPointConstraints > 0) {
        pointConstraintsBuffer = Buffer(numPointConstraints, 4);
        pointConstraintsBuffer->SetData(pointConstraints);
        cs.SetInt("numPointConstraints", numPointConstraints);
        cs.SetBuffer(satisfyPointConstraintsKernel, "positions", positionsBuffer);
        cs.SetBuffer(satisfyPointConstraintsKernel, "projectedPositions", projectedPositionsBuffer);
        cs.SetBuffer(satisfyPointConstraintsKernel, "pointConstraints", pointConstraintsBuffer);
        numGroups_PointConstraints = Groups(numPointConstraints, workGroupSize);
    }
}

// Rebuilds the list from three sources: the preset, the custom indices and the grabbed particle.
// An index named by two of them is listed twice.
void GPUClothSimulator::AddPointConstraints() {
    std::vector<int> list;
    auto pin = [&](int i) {
        // Indices outside the mesh are dropped, so a preset can be used with an existing mesh that
        // has fewer vertices than rows and columns imply.
        if (i >= 0 && i < numParticles) list.push_back(i);
    };
    switch (pointConstraintType) {
        case PointConstraintType::none:
            break;
        case PointConstraintType::topRow:
            // Vertices run row by row with columns + 1 in each. With 5 rows and 5 columns this
            // pins 30 to 35.
            for (int c = 0; c <= columns; ++c) pin(rows * (columns + 1) + c);
            break;
        case PointConstraintType::topCorners_1:
            // Fixed indices that do not follow rows and columns. They are the four corners of a
            // grid with 5 rows and 5 columns, 6 vertices to a row.
            for (int i : {0, 30, 35, 5}) pin(i);
            break;
        case PointConstraintType::leftRow:
            // The first vertex of each row: 0, 6, 12 and so on up to 30 for 5 rows and 5 columns.
            for (int r = 0; r <= rows; ++r) pin(r * (columns + 1));
            break;
        case PointConstraintType::leftCorners:
            pin(0);
            pin(rows * (columns + 1));
            break;
    }
    for (int i : pointConstraintCustomIndices) pin(i);
    // Adding the grabbed particle makes the list non-empty, so the pin kernel runs during a drag
    // even when nothing else is pinned.
    if (tempPointConstraint != -1) pin(tempPointConstraint);
    pointConstraints = std::move(list);
    numPointConstraints = static_cast<int>(pointConstraints.size());
}

void GPUClothSimulator::PointerAndKeys() {
    using engine::Input;
    using engine::KeyCode;
    Vector3 pointer = Input::mousePosition;
    pointer.z = 0;
    // A press starts a grab, a release ends it, and any other frame with a grab under way turns
    // pointer travel into movement. No new grab begins while one is held.
    if (Input::GetMouseButtonDown(0) && tempPointConstraint == -1) {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        engine::Ray ray = cam->ScreenPointToRay(pointer);
        engine::RaycastHit hit;
        bool got = false;
        if (auto* front = GetComponent<engine::MeshCollider>())
            got = front->RaycastTriangles(ray, hit, engine::Physics::Infinity);
        // The back is tried only when the ray misses the front.
        if (!got && back_)
            if (auto* backCollider = back_->GetComponent<engine::MeshCollider>())
                got = backCollider->RaycastTriangles(ray, hit, engine::Physics::Infinity);
        if (got && hit.triangleIndex >= 0 && hit.triangleIndex < static_cast<int>(triangles.size())) {
            // Takes the first corner of the triangle that was hit, which need not be the one
            // nearest the pointer.
            tempPointConstraint = triangles[hit.triangleIndex].vertices[0];
            lastMousePos = pointer;
            // A zero movement holds the particle still until the first frame of dragging;
            // otherwise the last value of an earlier drag would still be in force.
            deltaPointConstraint = {};
        }
    } else if (Input::GetMouseButtonUp(0)) {
        tempPointConstraint = -1;
    } else if (tempPointConstraint != -1) {
        // A pixel of pointer travel moves the particle a millimetre along the camera's screen
        // axes (for a camera looking down -z: x the other way, y the same).
        engine::Camera* cam = engine::Camera::main();
        // Without a main camera the drag falls back to the world's x and y axes.
        Vector3 right = cam ? cam->transform()->right() : Vector3::right();
        Vector3 up = cam ? cam->transform()->up() : Vector3::up();
        deltaPointConstraint = (right * (pointer.x - lastMousePos.x) + up * (pointer.y - lastMousePos.y)) * 0.001f;
        // Remembered each frame, so the movement covers travel since the last frame and not since
        // the grab began.
        lastMousePos = pointer;
        // The keys add to the pointer's movement along world axes, whatever way the camera looks.
        // The sum is rebuilt every frame, so a held key adds 0.01 each time and does not build up.
        if (Input::GetKey(KeyCode::I)) deltaPointConstraint.z -= 0.01f;
        if (Input::GetKey(KeyCode::K)) deltaPointConstraint.z += 0.01f;
        if (Input::GetKey(KeyCode::J)) deltaPointConstraint.x += 0.01f;
        if (Input::GetKey(KeyCode::L)) deltaPointConstraint.x -= 0.01f;
        if (Input::GetKey(KeyCode::U)) deltaPointConstraint.y += 0.01f;
        if (Input::GetKey(KeyCode::O)) deltaPointConstraint.y -= 0.01f;
    }
}

// Buffers that were never made are skipped and released ones set to null, so this works after a
// failed start and does nothing on a second call.
void GPUClothSimulator::ReleaseBuffers() {
    for (auto* b : {&positionsBuffer, &projectedPositionsBuffer, &velocitiesBuffer, &frictionsBuffer,
                    &deltaPositionsBuffer, &deltaPositionsUIntBuffer, &deltaCounterBuffer, &distanceConstraintsBuffer,
                    &bendingConstraintsBuffer, &bendingQBuffer, &pointConstraintsBuffer, &collidableSpheresBuffer,
                    &collidableCubesBuffer})
        if (*b) {
            (*b)->Release();
            b->reset();
        }
}

void GPUClothSimulator::OnDestroy() {
    // Cleared before the buffers go, so that an Update after this point returns at once and does
    // not touch null buffers.
    running_ = false;
    ReleaseBuffers();
}

}  // namespace forces
