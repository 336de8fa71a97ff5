#pragma once
// Scene data only: which animation relay and object name a clickable model belongs to.
#include <string>

#include "experiments/biology/mo1/LabFrame.h"

namespace MO1 {

class ObjectClickEvent : public Lab::Thin<ObjectClickEvent, engine::Behaviour, "ObjectClickEvent"> {
  public:
    engine::Ref<AnimationHandler> _AnimatorHanlder;
    std::string objectName;
};

}  // namespace MO1
