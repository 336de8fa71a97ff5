#pragma once
// The crane benches: a wire of a chosen material and radius lifts containers; each lift is a
// process state on which the bench takes a reading (the extension on the crane's inset, a row of its
// table), and the quizzes after it release the next lift. After every container of a material the
// bench sets up the next cycle; after four materials it asks the final question.
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/elasticity/LabFrame.h"
#include "experiments/physics/elasticity/StressMath.h"

namespace engine {
class Animator;
class Dropdown;
class Slider;
}  // namespace engine

namespace Elasticity {

// What a crane bench publishes for its quizzes, tables and inset.
struct CraneReadings {
    std::vector<std::vector<Cell>> tableEntries;  // every row since the bench was set up
    Cell DeltaL;                                  // the extension of the last lift
    float YoungsModulus = 0, ShearModulus = 0;    // the moduli at the last lift
    std::vector<Cell> insetValues;                // the crane inset's list (the last extension)
};

class CraneBench : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> InitialLength, InitialRadius;
    engine::Ref<engine::Dropdown> WireMaterial;
    float SteelY = 200, CopperY = 117, AluminumY = 69, TungstenY = 411;
    float SteelT = 77, CopperT = 44, AluminumT = 26, TungstenT = 161;
    float Y = 0, T = 0;
    int quizesDone = 0, materialsDone = 0, containersDone = 0;
    engine::Ref<engine::Animator> CraneAnimator;
    engine::Ref<engine::GameObject> FinalQuiz;
    engine::Ref<engine::Component> MassText, InitialLengthText;
    engine::Ref<engine::GameObject> FirstInstruction;
    std::vector<int> DoneMaterials;
    // The wire's material buttons and its radius and length sliders: locked from a lift's reading
    // until its questions are answered, so the wire the panel names is the one they ask about.
    std::vector<engine::Ref<engine::GameObject>> wireControls;

    void Start() override;
    // The chosen material's moduli (dropdown index 0 steel, 1 tungsten, 2 aluminium, 3 copper);
    // another index keeps the last ones.
    void ChangeDeltaIndex();
    void OnPStateChange(PSTATE announced);
    engine::Routine ChangeState(float seconds, PSTATE state);
    void EndExperimentInstruction();
    static float RoundDouble(float value, int digits) { return RoundTo(value, digits); }
    // The readings of this bench's kind (the tensile and the shearing bench each keep their own).
    virtual CraneReadings& Readings() = 0;

  protected:
    virtual const char* ExperimentName() const = 0;
    // The lift this state is, or null.
    virtual const Lift* LiftOf(PSTATE state) const = 0;
    // What the bench does on each state once the reading is taken (its counters).
    virtual void AfterReading(PSTATE state) = 0;
    void TakeReading(const Lift& lift, bool setsLength);
    void LockWire(bool locked);
    float Deviation();
    // Counts the material of the cycle just closed; true when it is a new one.
    void CountMaterial();
    // The state that last gave a reading, until its container is done: a repeated announcement of
    // the same lift takes no second row.
    PSTATE lastLift_ = PSTATE::NULL_;

  private:
    std::mt19937 rng_{std::random_device{}()};
};

class TensileStress : public Lab::Thin<TensileStress, CraneBench, "TensileStress"> {
  public:
    static inline CraneReadings readings;
    engine::Ref<engine::GameObject> Container1, Container2, Container3, Container4;
    engine::Ref<engine::GameObject> Container1Set, Container2Set, Container3Set, Container4Set;
    CraneReadings& Readings() override { return readings; }

  protected:
    const char* ExperimentName() const override { return kTensile; }
    const Lift* LiftOf(PSTATE state) const override;
    void AfterReading(PSTATE state) override;

  private:
    engine::Routine ContainersBack();
};

class ShearingStress : public Lab::Thin<ShearingStress, CraneBench, "ShearingStress"> {
  public:
    static inline CraneReadings readings;
    engine::Ref<engine::GameObject> SetARHS, SetALHS, SetBRHS, SetBLHS, SetCRHS, SetCLHS;
    CraneReadings& Readings() override { return readings; }

  protected:
    const char* ExperimentName() const override { return kShearing; }
    const Lift* LiftOf(PSTATE state) const override;
    void AfterReading(PSTATE state) override;

  private:
    // The two quizzes of a lift, each counted once.
    bool quiz1_ = false, quiz2_ = false;
    std::mt19937 pick_{std::random_device{}()};
};

}  // namespace Elasticity
