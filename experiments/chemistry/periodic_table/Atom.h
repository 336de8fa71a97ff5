#pragma once
// An element's nucleus: protons and neutrons as spheres that drift towards targets on the unit
// sphere, jitter and settle, growing in when shown and shrinking to a dot when collapsed. All
// protons are one mesh and all neutrons another, rebuilt each frame, so an atom is two draws and
// no object per nucleon.
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/periodic_table/LabFrame.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace PeriodicTable {

// One nucleon's placement: where it is drawn, turned and scaled.
struct Placement {
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale{1, 1, 1};
};

class Atom : public Lab::Thin<Atom, engine::Behaviour, "Atom"> {
  public:
    static constexpr int AtomLayer = 9;
    float Radius = 1;
    float NucleusFlowSpeed = 5;
    float NucleusJitter = 0.05f;
    float NucleusHoldShape = 0.5f;
    float NucleusChangeSpeedOdds = 0.25f;
    engine::Ref<engine::GameObject> ScaleTransform;
    bool Collapse = false;
    int NumProtons = 0;
    int NumNeutrons = 0;
    std::string NumElectrons;
    // The smallest radius of one nucleon sphere, in the atom's drawn scale.
    float nucleonRadius = 0.0008f;
    std::shared_ptr<engine::Material> ProtonMat, NeutronMat;
    // The two objects whose renderers draw the protons and the neutrons.
    engine::Ref<engine::GameObject> protonsDrawn, neutronsDrawn;

    std::vector<engine::Vector3> nucleusTargetPositions, nucleusCurrentPositions;
    std::vector<Placement> protonMatrixes, neutronMatrixes;
    std::vector<engine::Quaternion> randomRotations;
    engine::Vector3 atomScale{1, 1, 1}, finalScale{1, 1, 1};

    void OnEnable() override;
    void Update() override;
    // Makes the arrays when they are missing or too short for the counts.
    void Refresh();
    // Seeds the nucleons' random numbers (tests).
    static void Seed(unsigned seed);

  private:
    void Draw(engine::GameObject* drawn, const std::vector<Placement>& matrices,
              const std::shared_ptr<engine::Material>& material);
};

}  // namespace PeriodicTable
