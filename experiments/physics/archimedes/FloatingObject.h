#pragma once
// Makes a rigid object float, tilt and sink in a body of water: a few sample points (voxels) spread
// through its collider each carry a share of the buoyant force, scaled by how deep the point lies
// under the surface. The full force is the weight of the water the object's volume (mass / density)
// would displace, so an object denser than the water sinks and a lighter one rides with that share
// of itself under the surface. Stones (tagged "Rock") that land in it add their mass.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/archimedes/LabFrame.h"

namespace engine {
class Collider;
class Rigidbody;
class WaterVolume;
}  // namespace engine

namespace Archimedes {

class FloatingObject : public Lab::Thin<FloatingObject, engine::Behaviour, "FloatingObject"> {
  public:
    float density = 0.75f;  // in the water's density units
    bool calculateDensity = false;
    float normalizedVoxelSize = 0.5f;
    float dragInWater = 1, angularDragInWater = 1;
    engine::Ref<engine::WaterVolume> water;
    engine::Vector3 voxelSize;
    std::vector<engine::Vector3> voxels;  // in the object's own space
    float objectVolume = 0;
    float initialDrag = 0, initialAngularDrag = 0;
    engine::Vector3 originalRotation;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;

    void Setdensity(float value) { density = value; }
    // The share of the voxels under the surface in the last physics step (0 out of the water).
    float submerged = 0;

    // The buoyancy share of a voxel whose centre lies `depth` under the surface (negative: above it),
    // for voxels `height` high: 0 fully above, 1 fully under, 0.5 at the surface.
    static float SubmergedShare(float depth, float height);

  private:
    void BuildVoxels();
    engine::Collider* collider_ = nullptr;
    engine::Rigidbody* body_ = nullptr;
};

}  // namespace Archimedes
