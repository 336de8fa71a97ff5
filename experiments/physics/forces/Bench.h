#pragma once
// The bench: a lamp the student lights with a button, and the reading that counts the presses.
#include "engine/core/GameObject.h"
#include "experiments/physics/forces/LabFrame.h"

namespace engine {
class Text;
}

namespace forces {

class Bench : public Lab::Thin<Bench, engine::Behaviour, "Bench"> {
  public:
    engine::Ref<engine::GameObject> lamp;
    engine::Ref<engine::Text> reading;
    int presses = 0;

    void Start() override;
    // The button: the lamp lit, one press more.
    void Press();
    // The reset button: the lamp out, the count back to none.
    void ResetBench();

  private:
    void ShowReading();
};

}  // namespace forces
