#pragma once
// The atom model the atom labs draw: a nucleus packed of proton and neutron balls, shells as rings
// (each a line of points round the atom) with their electrons on them, the rings turning, the
// label read from the camera. A module binds these under its own names and registers what they
// make through the hooks.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kit {

// Turns `t` to be read from the main camera: it looks along the line from the camera to it, so a
// 3D text faces the student the right way round.
void FaceAwayFromCamera(engine::Transform* t);

// A label (or an electron) that keeps its face to the main camera, late in each frame (after the
// camera has moved).
class ReadFromCamera : public engine::Behaviour {
  public:
    void LateUpdate() override;
};

// One shell: `NumberOfSphere` electrons on a ring of `segments` + 1 points. The ring is drawn, and
// its electrons copied from `electron`, on its first frame (so a count set as the ring is switched
// on is the one drawn), or again by `CreatePoints`, which first removes the electrons it made.
class ElectronShell : public engine::Behaviour {
  public:
    int NumberOfSphere = 0;
    int segments = 35;
    float xradius = 0.31f;
    float yradius = 0.31f;
    // 0: the ring lies in the local x-z plane (seen edge-on from the side, from above as a circle);
    // 1: in the local x-y plane (a circle facing the camera down z).
    int plane = 0;
    // The local scale of each electron; 0 keeps the template's.
    float electronScale = 0;
    engine::Ref<engine::GameObject> electron;
    std::vector<engine::Ref<engine::GameObject>> instantiatedObjs;

    void Start() override;
    // Draws the ring and places the electrons anew.
    void CreatePoints();
    // The ring's point i in local space (the first point sits 20 degrees round, as the labs draw).
    engine::Vector3 Point(int i) const;
    bool drawn() const { return drawn_; }

  protected:
    // A placed electron, for a module that keeps a list of what it made (labels shown on hover, the
    // electron that moves in a bond).
    virtual void OnElectronPlaced(engine::GameObject* /*placed*/) {}

  private:
    bool drawn_ = false;
};

// An atom: its rings (`parentorbit`, innermost first), how many of them show and their electrons.
// `ActivatingOrbits` shows the atom and its first `numberOfOrbit` rings with their counts; each
// frame the rings turn `ringSpeed` degrees a second about their own axis, neighbours the other way,
// and the label `textProName` is turned to be read from the main camera.
class AtomModel : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> parentorbit;
    int numberOfOrbit = 0;
    std::vector<int> orbitElectrons;
    engine::Ref<engine::GameObject> textProName;
    float ringSpeed = 10;
    // The rings turn about their own up axis (0, rings in x-z) or forward axis (1, rings in x-y).
    int ringAxis = 0;

    void Update() override;
    // Shows the atom and its rings. Rings the scene lacks and counts it does not give are reported
    // once and left out (a ring with no count shows no electrons), never read past the end.
    void ActivatingOrbits();
    // The element's shells: `numberOfOrbit` and `orbitElectrons` from the counts, then shown; rings
    // already drawn are drawn again with their new counts and rings past the counts hidden.
    void ShowShells(const std::vector<int>& shells);

  protected:
    // Each frame's own work of a module's atom (after the rings and the label).
    virtual void OnFrame() {}
};

// A nucleus packed of `protons` and `neutrons` balls copied from the two templates under its own
// object, filling a ball of `radius` (local units) whatever the count, protons and neutrons mixed
// evenly. A nucleus of more than `maxShown` nucleons is drawn with `maxShown` balls in the same
// proportion. Built on its first frame and by `Build` (which removes the balls it made before).
class NucleusModel : public engine::Behaviour {
  public:
    int protons = 1;
    int neutrons = 0;
    engine::Ref<engine::GameObject> proton;
    engine::Ref<engine::GameObject> neutron;
    float radius = 0.5f;
    int maxShown = 40;
    std::vector<engine::Ref<engine::GameObject>> nucleons;

    void Start() override;
    void Build();
    // Counts and Build at once (an element chosen).
    void SetCounts(int protonCount, int neutronCount);
};

// Where the balls of a packed nucleus sit: `count` centres within a ball of `radius`, the first at
// the middle, and the size of each ball so that neighbours touch and overlap a little.
std::vector<engine::Vector3> NucleonCentres(int count, float radius);
float NucleonSize(int count, float radius);
// Of `count` balls, which are protons when `protons` of `count` are: spread evenly through them.
bool IsProton(int index, int protons, int count);

// A point moving round an ellipse: the x and z half-axes of the path in the object's local space.
struct OrbitRotation {
    float xAxis = 1;
    float yAxis = 1;
    // The point at progress t (0..1) as (x, y) of the ellipse.
    engine::Vector2 Evaluate(float t) const;
};

// Moves `orbitingObject` round `orbitPath` once every `orbitPeriod` seconds while `orbitActive`
// (a period below 0.1 s runs at 0.1 s).
class OrbitMotion : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> orbitingObject;
    OrbitRotation orbitPath;
    float orbitProgress = 0;
    float orbitPeriod = 3;
    bool orbitActive = true;

    void Start() override;
    void SetOrbitingObjectPosition();
    engine::Routine AnimateOrbit();
};

}  // namespace kit
