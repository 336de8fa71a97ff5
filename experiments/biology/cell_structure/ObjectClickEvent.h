#pragma once
// Scene data only: which animation relay and object name a clickable model belongs to.
#include <string>

#include "experiments/biology/cell_structure/LabFrame.h"

namespace CellStructure {

class ObjectClickEvent : public Lab::Thin<ObjectClickEvent, engine::Behaviour, "ObjectClickEvent"> {
  public:
    engine::Ref<AnimationHandler> _AnimatorHanlder;
    std::string objectName;
};

}  // namespace CellStructure
