#pragma once
// A part the student operates in a thiosulphate experiment (or the pour and shake buttons): a click
// while its capsule is on plays its `animationTrigger` through its engine and switches the capsule
// off, so a part is operated once each time its step comes.
#include <string>

#include "engine/core/Behaviour.h"
#include "experiments/chemistry/ck/LabFrame.h"

namespace CK {

class Exp_Object;
class EffectofConcController;

class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, engine::Behaviour, "InteractiveObjectTrigger"> {
  public:
    std::string animationTrigger;
    engine::Ref<Exp_Object> exp_object;
    engine::Ref<EffectofConcController> effectofConcController;

    void OnMouseDown() override;
    // The tour's twin: the same step without counting as the student's click.
    void OnMouseDownn();
    void Interact(const std::string& str);

  private:
    void Operate(bool byStudent);
};

}  // namespace CK
