#pragma once
// The bonding lab's atoms (the kit's atom model under the lab's names, registering what they make
// with the lab's controller), the copper lattice with its free electrons, and their drift.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/atomic_structure/LabFrame.h"
#include "experiments/kit/atoms/AtomModel.h"
#include "experiments/kit/camera/PointerFlag.h"

namespace AtomicStructure {

// An atom the scenes describe: where it stands, its shells, its nucleus and its symbol.
struct DataOrbit {
    engine::Vector3 scale{1, 1, 1};
    engine::Vector3 pos;
    engine::Vector3 angle;
    std::vector<int> orbitSize;
    engine::Color atomColor = engine::Color::white();
    std::string atomName;
    engine::Vector3 sizeOfSphere;
    engine::Vector3 sizeNucleous{0.3f, 0.3f, 0.3f};
    engine::Vector3 pipePos;
};

// An ion sphere of the ionic scene: its place and size, colour, and its label before and after the
// electron has moved.
struct AtomsGeneration {
    engine::Vector3 posAtom;
    engine::Vector3 beforeSizeAtom{1, 1, 1};
    engine::Vector3 afterSizeAtom{1, 1, 1};
    std::string nameAtom;
    engine::Color aColor = engine::Color::white();
    std::string nameAtomAfter;
    // Where the name stands, in the sphere's own units: beside it on the far side from its partner,
    // so that "Na+" and "Cl-" stay apart once the ions touch. Zero leaves the template's place.
    engine::Vector3 labelAt{0, 0, 0};
};

class AtomicStructureScript : public Lab::Thin<AtomicStructureScript, kit::AtomModel, "AtomicStructureScript"> {
  public:
    engine::Ref<engine::GameObject> pipeObj;
    engine::Color pipecolor = engine::Color::white();

    void Awake() override;
    void Start() override;

  protected:
    void OnFrame() override;
};

// A ring: its electrons' labels join the labels the pointer shows, and sodium's and chlorine's
// outer electrons are marked for the ionic bond.
class OrbitManager : public Lab::Thin<OrbitManager, kit::ElectronShell, "OrbitManager"> {
  protected:
    void OnElectronPlaced(engine::GameObject* placed) override;
};

class OrbitMotion : public Lab::Thin<OrbitMotion, kit::OrbitMotion, "OrbitMotion"> {};
// The lab's 3D labels, read from wherever the student has turned the view.
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::ReadFromCamera, "CameraLookAt"> {};

// The copper lattice: the outer atoms of a Width x Height x Depth block, then 54 free electrons.
class MetallicBondScript : public Lab::Thin<MetallicBondScript, engine::Behaviour, "MetallicBondScript"> {
  public:
    engine::Ref<engine::GameObject> atom, electron;
    int Width = 3, Height = 3, Depth = 3;
    engine::Ref<engine::GameObject> parentAtoms;
    engine::Ref<engine::GameObject> kattleObj;
    engine::Color colorAtoms = engine::Color::white();
    engine::Color colorElectrons = engine::Color::white();
    engine::Ref<engine::GameObject> AtomsText;
    engine::Ref<engine::GameObject> electronsObj;
    // Where the lattice stands once built and its size.
    engine::Vector3 latticePosition{-0.69f, -0.51f, 0.461f};
    float latticeScale = 0.3f;
    float atomSize = 0.9f;
    int freeElectrons = 54;
    engine::Vector3 electronsStart{1.61f, 1.227f, 1.499f};

    void GridOfAtoms();
    void AddingElectrons();
    bool electronsAdded() const { return electronsAdded_; }

  private:
    bool electronsAdded_ = false;
};

// The number of atoms the lattice rule builds: the points of the block not inside it.
int LatticeAtomCount(int width, int height, int depth);

// A free electron drifting through the lattice to a fresh point every 15 s (the first after 2 s).
class ElectronsMovementScript
    : public Lab::Thin<ElectronsMovementScript, engine::Behaviour, "ElectronsMovementScript"> {
  public:
    engine::Vector3 newPosition;
    float randX = 0, randY = 0, randZ = 0;

    void Start() override;
    void Update() override;
    void ChangePos();
};

// An electron that keeps its face (its label) to the camera.
class ElectronScript : public Lab::Thin<ElectronScript, engine::Behaviour, "ElectronScript"> {
  public:
    std::string labelString;
    void Update() override;
};

// The pointer flags: the overlay alone (the pivot camera's touch orbit), and the overlay or a
// collider with the hand pointer over the 3D objects.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class MouseCursorChange : public Lab::Thin<MouseCursorChange, kit::PointerFlag, "MouseCursorChange"> {
  public:
    MouseCursorChange() { mode = Mode::OverlayOrCollider; }
};

// The first material's colour of an object's renderer.
void Paint(engine::GameObject* go, engine::Color c);

}  // namespace AtomicStructure
