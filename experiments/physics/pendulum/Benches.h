#pragma once
// What the lab's three benches share: the start and end texts on the instruction and inference
// panels, the tour's hints, and a bench's end in the tour (its inference, then "instructionEnd" with
// the bench's name, which hands the tour back to the frame).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/pendulum/LabFrame.h"

namespace engine {
class Button;
class Selectable;
}  // namespace engine

namespace Pendulum {

// A bench controller's common part; each bench is one of these with its own controls.
class Bench : public engine::Behaviour {
  public:
    std::string benchName;    // the experiment: the inference's heading and the tour's hand-back
    std::string startText;    // on the instruction panel when the bench opens
    std::string inference;    // on the inference panel at the bench's end
    std::vector<engine::Ref<engine::GameObject>> tourHints;  // every hint the tour shows on this bench

    void Start() override;
    // The inference comes up once per bench; in the tour the tour moves on after it is put down.
    void Conclude();
    bool concluded() const { return concluded_; }

  protected:
    // Shows `hint` (one of `tourHints`) alone, in the tour only.
    void Hint(const engine::Ref<engine::GameObject>& hint);
    static void Lock(engine::Selectable* s, bool locked);

  private:
    engine::Routine ShowInference();
    bool concluded_ = false;
};

}  // namespace Pendulum
