/*
 * Repaints the tank's water and works out an object's density, leaving the volume and buoyant
 * force it derives in public fields. Start has to run before CalculateDensity, because until then
 * `waterDensity` is 0 and the force comes out too low. The Select methods touch the material's
 * colour alone, so picking another water leaves the force as it was.
 */
#include "experiments/physics/archimedes/BoatSelection.h"

#include <cmath>

#include "engine/assets/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WaterVolume.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "experiments/physics/archimedes/Buoyancy.h"

namespace Archimedes {

namespace {
void Paint(engine::Renderer* r, engine::Color c) {
    if (r) r->material()->set_color(c);
}
}  // namespace

void Boat_Selection::Start() {
    if (waterVolume) waterVolume->density = deadWaterDensity;
    waterDensity = deadWaterDensity;
}

void Boat_Selection::SelectFreshWater() { Paint(WaterP.get(), FreshWater); }
void Boat_Selection::SelectSeaWater() { Paint(WaterP.get(), SeaWater); }
void Boat_Selection::SelectDeadSeaWater() { Paint(WaterP.get(), DeadSeaWater); }

engine::Color Boat_Selection::ShownWater() const {
    return WaterP ? const_cast<engine::Renderer*>(WaterP.get())->material()->color() : engine::Color{};
}

float Boat_Selection::CalculateDensity(engine::GameObject* object) {
    if (!object) return 0;
    auto* body = object->GetComponent<engine::Rigidbody>();
    auto* filter = object->GetComponent<engine::MeshFilter>();
    if (!body || !filter || !filter->sharedMesh) return 0;
    const engine::Vector3 s = object->transform()->localScale;
    objectVolume = std::fabs(filter->sharedMesh->SignedVolume()) * s.x * s.y * s.z;
    density = BoatDensity(body->mass, objectVolume);
    // Avoids dividing by zero for a massless body, a mesh enclosing nothing or a negative scale
    // product.
    if (density <= 0) return 0;
    // Replaces the mesh volume by 15.5 times itself: mass 31 and volume 2 give density 10, then 31
    // here.
    objectVolume = body->mass / density * 10;
    buoyantForce = gravity * objectVolume * (waterDensity - densityAdjustFactor - density);
    return density;
}

}  // namespace Archimedes
