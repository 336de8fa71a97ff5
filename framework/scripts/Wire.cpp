/*
 * Builds the ring objects once at the start, then re-aims them every frame so they follow points
 * that move. The two steps share `rings`, where entry i belongs to entry i of `points`. While
 * `mainPoint` is empty the rings stay as they were.
 */
#include "framework/scripts/Wire.h"

#include <algorithm>
#include <string>

#include "engine/assets/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace framework {

void Wire::Start() {
    rings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        auto* ring = engine::GameObject::Create("Connecting ring #" + std::to_string(i));
        ring->transform()->SetParent(transform(), false);
        auto* cylinder = engine::GameObject::Create("Cylinder");
        cylinder->transform()->SetParent(ring->transform(), false);
        cylinder->transform()->localPosition = {0, 1, 0};
        cylinder->transform()->localScale = {radius, 1, radius};
        cylinder->AddComponent<engine::MeshFilter>()->sharedMesh = cylinderMesh;
        cylinder->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(lineMat);
        // Added even when the point itself is empty, so that the indexes of `rings` and `points`
        // keep matching.
        rings.emplace_back(ring);
    }
}

void Wire::Update() {
    auto* main = mainPoint.get();
    if (!main) return;
    engine::Vector3 to = main->transform()->position();
    // Points added after the start have no ring; only the rings made are moved.
    size_t count = std::min(points.size(), rings.size());
    for (size_t i = 0; i < count; ++i) {
        auto* point = points[i].get();
        auto* ring = rings[i].get();
        if (!point || !ring) continue;
        auto* t = ring->transform();
        engine::Vector3 from = point->transform()->position();
        t->SetPosition(from);
        t->localScale.y = 2 * engine::Vector3::Distance(from, to);
        t->LookAt(to, engine::Vector3::up());
        // `LookAt` aims the ring's forward axis at the main point; the quarter turn about x then
        // lays its y axis, the stretched one, along that line.
        t->Rotate(engine::Vector3::right(), 90, true);
    }
}

}  // namespace framework
