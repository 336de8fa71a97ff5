#pragma once
// A change to how the graphic on the same object is drawn (outline, shadow, colour fill).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

class BaseMeshEffect : public Behaviour {
  public:
    Graphic* graphic() const { return gameObject()->GetComponent<Graphic>(); }
};

}  // namespace engine
