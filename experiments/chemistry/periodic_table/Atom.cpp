/*
 * Animates an atom's nucleus as a restless cluster of small spheres and rebuilds its meshes as it
 * moves. Each frame Update makes sure there are enough positions, nudges some targets, eases the
 * current positions towards them and writes one placement per nucleon. Draw then bakes the
 * placements into one mesh for protons and one for neutrons. In the shared position lists the
 * protons come first and the neutrons follow, and one random generator serves all atoms.
 */
#include "experiments/chemistry/periodic_table/Atom.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Mesh.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace PeriodicTable {

namespace {

// Created at first use from a random device; Seed replaces that start with a repeatable one.
std::mt19937& NucleonRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

float Uniform01() { return std::uniform_real_distribution<float>(0.f, 1.f)(NucleonRandom()); }

// Draws points in the cube around the sphere until one falls inside, which spreads them evenly
// through the volume. About half the tries succeed.
engine::Vector3 InsideUnitSphere() {
    std::uniform_real_distribution<float> axis(-1.f, 1.f);
    engine::Vector3 p;
    do p = {axis(NucleonRandom()), axis(NucleonRandom()), axis(NucleonRandom())};
    while (p.magnitude() > 1.f);
    return p;
}

engine::Vector3 OnUnitSphere() {
    engine::Vector3 p;
    // A point almost at the centre has no dependable direction to normalise, so it is drawn again.
    do p = InsideUnitSphere();
    while (p.magnitude() < 1e-3f);
    return p.normalized();
}

// A few rings of a few segments: a nucleus holds up to some three hundred of them.
struct LowSphere {
    std::vector<engine::Vector3> vertices, normals;
    std::vector<int> triangles;
    LowSphere() {
        const int rings = 6, segments = 8;
        const float pi = 3.14159265f;
        for (int r = 0; r <= rings; ++r) {
            float phi = pi * r / rings;
            // Runs one past the last segment, so each ring repeats its first point at the seam: 7
            // rings of 9 points make 63 vertices.
            for (int s = 0; s <= segments; ++s) {
                float theta = 2 * pi * s / segments;
                engine::Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
                // On a sphere of radius 1 the position is also the outward normal.
                vertices.push_back(n);
                normals.push_back(n);
            }
        }
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                // Here a is a corner on this ring and b the one below it, 9 further on: ring 1,
                // segment 2 gives a = 11 and b = 20, and the triangles 11, 12, 20 and 20, 12, 21.
                int a = r * (segments + 1) + s, b = a + segments + 1;
                triangles.insert(triangles.end(), {a, a + 1, b, b, a + 1, b + 1});
            }
    }
};

const LowSphere& Sphere() {
    static const LowSphere sphere;
    return sphere;
}

// Covers a share of the remaining distance, not a fixed step, so it slows as it nears the goal.
// The cap at 1 prevents overshooting on a long frame.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float fraction) {
    return from + (to - from) * std::min(1.f, fraction);
}

}  // namespace

void Atom::Seed(unsigned seed) { NucleonRandom().seed(seed); }

void Atom::OnEnable() {
    Radius = 0.1f;
    Refresh();
    atomScale = {0.001f, 0.001f, 0.001f};
    transform()->localScale = {0.01f, 0.01f, 0.01f};
    if (!ScaleTransform && transform()->parent()) ScaleTransform = transform()->parent()->gameObject();
}

void Atom::Refresh() {
    // Ten orientations are drawn once and shared out by index, so the spheres do not spin from
    // frame to frame.
    if (randomRotations.empty())
        for (int i = 0; i < 10; ++i)
            randomRotations.push_back(
                engine::Quaternion::Euler(Uniform01() * 360.f, Uniform01() * 360.f, Uniform01() * 360.f));
    const size_t count = static_cast<size_t>(std::max(0, NumProtons) + std::max(0, NumNeutrons));
    // Called every frame, so it returns early while the stored positions still cover the total.
    if (!nucleusTargetPositions.empty() && nucleusTargetPositions.size() >= count) return;
    nucleusTargetPositions.assign(count, {});
    nucleusCurrentPositions.assign(count, {});
    protonMatrixes.assign(static_cast<size_t>(std::max(0, NumProtons)), {});
    neutronMatrixes.assign(static_cast<size_t>(std::max(0, NumNeutrons)), {});
    for (size_t i = 0; i < count; ++i) {
        nucleusTargetPositions[i] = OnUnitSphere();
        // Starting five times further out makes the nucleons fly together into the nucleus.
        nucleusCurrentPositions[i] = nucleusTargetPositions[i] * 5.f;
    }
}

void Atom::Update() {
    Refresh();
    const float dt = engine::Time::deltaTime;
    const engine::Vector3 p = transform()->position();
    for (auto& target : nucleusTargetPositions) {
        // Rolled for each nucleon in each frame; odds of 0 leave the targets still.
        if (Uniform01() >= NucleusChangeSpeedOdds) continue;
        target = target + InsideUnitSphere() * (1.f - NucleusHoldShape);
        // Wandering targets are pulled back to the unit ball, which keeps the cluster together.
        if (target.magnitude() > 1.f) target = target.normalized();
    }
    // A reference, so the assignments below change the transform itself.
    auto& local = transform()->localScale;
    if (Collapse) {
        // Collapsing closes the gap five times as fast as growing: at 60 frames a second about 8%
        // of it per frame, against under 2%.
        const float k = std::min(1.f, 5.f * dt);
        local = MoveTowards(local, {0.01f, 0.01f, 0.01f}, k);
        atomScale = MoveTowards(atomScale, {0.001f, 0.001f, 0.001f}, k);
    } else {
        const float k = std::min(1.f, dt);
        local = MoveTowards(local, {1, 1, 1}, k);
        atomScale = MoveTowards(atomScale, {1, 1, 1}, k);
    }
    engine::Vector3 world = ScaleTransform ? ScaleTransform->transform()->lossyScale() : engine::Vector3{1, 1, 1};
    finalScale = engine::Vector3::Scale(atomScale, world);
    const float flow = std::min(1.f, dt * NucleusFlowSpeed);
    const size_t protons = protonMatrixes.size();
    const size_t count = protons + neutronMatrixes.size();
    // The spheres fill the nucleus's ball (a packed cluster whatever the count), never smaller than
    // `nucleonRadius` so that the lightest nuclei still show their nucleons.
    const float packed = count ? 1.2f * Radius / std::cbrt(static_cast<float>(count)) : 0.f;
    // With 8 nucleons and Radius 0.1, packed is 1.2 * 0.1 / 2 = 0.06. The mesh has radius 1, so
    // this scale is the drawn radius.
    const engine::Vector3 sphereScale = finalScale * std::max(packed, nucleonRadius);
    for (size_t i = 0; i < nucleusCurrentPositions.size() && i < count; ++i) {
        nucleusCurrentPositions[i] = MoveTowards(nucleusCurrentPositions[i], nucleusTargetPositions[i], flow);
        // The jitter goes into the placement only, so the trembling never builds up in the stored
        // position.
        Placement m{p + (nucleusCurrentPositions[i] + InsideUnitSphere() * NucleusJitter) * (finalScale.x * Radius),
                    randomRotations[i % randomRotations.size()], sphereScale};
        (i < protons ? protonMatrixes[i] : neutronMatrixes[i - protons]) = m;
    }
    Draw(protonsDrawn.get(), protonMatrixes, ProtonMat);
    Draw(neutronsDrawn.get(), neutronMatrixes, NeutronMat);
}

void Atom::Draw(engine::GameObject* drawn, const std::vector<Placement>& matrices,
                const std::shared_ptr<engine::Material>& material) {
    if (!drawn) return;
    auto* filter = drawn->GetComponent<engine::MeshFilter>();
    auto* renderer = drawn->GetComponent<engine::MeshRenderer>();
    if (!filter || !renderer) return;
    drawn->layer = AtomLayer;
    // A nucleus shrunk below a hundredth of its size, or one with no nucleons, is not drawn at all.
    const bool shown = !matrices.empty() && atomScale.x > 0.01f;
    renderer->set_enabled(shown);
    if (!shown) return;
    if (material && renderer->sharedMaterial() != material) renderer->set_sharedMaterial(material);
    // A fresh mesh each frame, so the window uploads what moved.
    auto mesh = std::make_shared<engine::Mesh>();
    const LowSphere& s = Sphere();
    engine::Transform* t = drawn->transform();
    std::vector<engine::Vector3>& vertices = mesh->vertices.edit();
    std::vector<engine::Vector3>& normals = mesh->normals.edit();
    std::vector<int>& triangles = mesh->triangles.edit();
    vertices.reserve(matrices.size() * s.vertices.size());
    normals.reserve(matrices.size() * s.vertices.size());
    triangles.reserve(matrices.size() * s.triangles.size());
    for (const Placement& m : matrices) {
        const int base = static_cast<int>(vertices.size());
        for (size_t v = 0; v < s.vertices.size(); ++v) {
            // The placements are in world space but the mesh belongs to the drawn object, whose
            // transform is applied again at rendering, so each point is taken back into its local
            // space.
            engine::Vector3 world = m.position + m.rotation * engine::Vector3::Scale(s.vertices[v], m.scale);
            vertices.push_back(t->InverseTransformPoint(world));
            normals.push_back(t->InverseTransformDirection(m.rotation * s.normals[v]));
        }
        // Shifts the shared indices to this sphere's own vertices: the second sphere starts at 63.
        for (int i : s.triangles) triangles.push_back(base + i);
    }
    // The vertices were written directly, so the bounds have to be worked out anew for culling to
    // judge the mesh by its present place.
    mesh->RecalculateBounds();
    filter->sharedMesh = mesh;
}

}  // namespace PeriodicTable
