#pragma once
// Marks a part whose step asks the student to watch: on "observe" (any argument) or a press on the
// part it shows the step's observe bubble after 1 s, for observeTime seconds, then removes it. With
// occurence 1 the trigger serves once and then removes itself.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

class ObserveTrigger : public engine::Behaviour {
  public:
    std::string bus;
    float observeTime = 3;
    int occurence = 1;
    engine::Ref<engine::GameObject> observeInstruction;

    void Start() override;
    void OnMouseDown() override;
    void Observe();
    engine::Routine ShowObserveInstruction();

  private:
    int listener_ = 0;
};

}  // namespace kit
