#pragma once
// The decay runs: the decay type (one decay of the chosen parent, or the chain of uranium-238 down to
// lead-206 a press at a time, with its chart), the field the particles fly through (electric plates
// or a magnet), the decay button with the particles' flights, and the curved track of the single-stage
// particles.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/radioactivity/LabFrame.h"

namespace engine {
class Animator;
class Button;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace Radioactivity {

// One step of the chain: the nucleus it leaves, and whether it gave off an alpha or a beta particle
// (the particle's index in its array, the digit of its animation's name).
struct ChainStep {
    const char* nucleus;
    bool alpha;
    int particle;
    int digit;
};
// The fourteen steps from uranium-238 to lead-206 (step k is row k - 1).
const std::vector<ChainStep>& Chain();
// The mass and atomic number of the nucleus of chain step k (1 to 14), from the scene's table.
std::pair<int, int> ChainNumbers(int k);

class Decay : public Lab::Thin<Decay, engine::Behaviour, "Decay"> {
  public:
    engine::Ref<engine::GameObject> startDecayButton;
    std::vector<engine::Ref<engine::GameObject>> alpha, beta, components, arrows;
    engine::Ref<engine::GameObject> gamma, betaCobalt;
    engine::Ref<engine::Animator> uraniumAnim, carbonAnim, cobaltAnim;
    engine::Ref<engine::ParticleSystem> alphaDecay, betaDecay, gamaDecay;
    engine::Ref<engine::GameObject> alphaRay_Electric, betaRay_Electric, gammaRay_Electric, alphaRay_Magnetic,
        betaRay_Magnetic, gammaRay_Magnetic, heliumSingleStage;
    int decaySteps = 1;
    bool isDecay = false;

    void StartDecay();
    // Every particle back at rest.
    void ChangeAnimationState();
    // The decay button usable or not.
    void DecayButton(bool on);
    void Caption(const char* text);
    void HidePaths();
    // The three path objects of a field.
    std::vector<engine::GameObject*> Paths(bool electric) const;
    static Decay* Get() { return instance.get(); }

    // Ten seconds after the first single-stage decay (a delayed call by name).
    void ReportWatch();

  private:
    void SingleStage();
    void ChainStepNow();
};

class DecayTypes : public Lab::Thin<DecayTypes, engine::Behaviour, "DecayTypes"> {
  public:
    bool isSingleStageD = true, isMultiStageD = false;
    engine::Ref<engine::GameObject> singleStageButton, multiStageButton, multiStageGraph;

    void Start() override;
    void SingleStageDecay();
    void MultiStageDecay();
    void ReportChain();
    static DecayTypes* Get() { return instance.get(); }
    static bool Multi() { return instance && instance->isMultiStageD; }

  private:
    bool started_ = false;
};

class TypesFields : public Lab::Thin<TypesFields, engine::Behaviour, "TypesFields"> {
  public:
    engine::Ref<engine::GameObject> electricCkt, magneticCkt, electricFieldB, magneticFieldB;
    bool isElectricField = true;

    // The field the bench opens with is marked on its button, as a chosen one is.
    void Start() override;
    void ElectrciFieldSelected();
    void MagneticFieldSelected();
    static TypesFields* Get() { return instance.get(); }
    static bool Electric() { return !instance || instance->isElectricField; }

  private:
    void Select(bool electric);
};

class ComponentMovePathDraw : public Lab::Thin<ComponentMovePathDraw, engine::Behaviour, "ComponentMovePathDraw"> {
  public:
    engine::Ref<engine::GameObject> point1, point2, point3, alphaObject, betaObject, gammaLineRay;
    engine::Vector3 alphaStartPos, betaStartPos;
    engine::Ref<engine::LineRenderer> lrAlpha;
    float vertexCount = 12, ratio = 0, componentMoveSpeed = 0.3f, reachDistance = 0;
    engine::Ref<engine::ParticleSystem> gammaParticle;

    void Update() override;
    static ComponentMovePathDraw* Get() { return instance.get(); }
};

// The quadratic Bezier points between three control points: for t = 0.5/n, then in steps of 1/n
// while t < 1 (none for n <= 0).
std::vector<engine::Vector3> BezierPoints(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float n);

// Colours a choice button's picture (selected or not).
void Tint(engine::GameObject* button, bool selected);
// A control usable or not; nothing for a null one.
void Usable(engine::GameObject* control, bool on);

}  // namespace Radioactivity
