#pragma once
// A spare experiment holder: each time it is shown it makes a fresh copy of its experiment and places
// the orbit centre and the four view markers for it (the concept bench's column, or the other one);
// its reset button makes the copy again, and hiding it drops the copy.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/static_kinetic_friction/LabFrame.h"

namespace engine {
class Button;
}  // namespace engine

namespace Static_Kinetic_Friction {

struct HolderMarks {
    engine::Vector3 target, front, top, left, right;
};
// Where the markers go for a holder of that name ("Concept", or any other).
HolderMarks MarksFor(const std::string& holderName);

class ExperimentObjectS_KController
    : public Lab::Thin<ExperimentObjectS_KController, engine::Behaviour, "ExperimentObjectS_KController"> {
  public:
    engine::Ref<engine::Button> ResetButton;
    engine::Ref<engine::GameObject> target, front, top, left, right;
    engine::Ref<engine::GameObject> ExperimentPrefab;
    engine::Ref<engine::GameObject> child;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reset();

  private:
    void Make();
    void Drop();
};

}  // namespace Static_Kinetic_Friction
