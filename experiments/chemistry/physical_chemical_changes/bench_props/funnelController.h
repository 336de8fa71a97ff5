#pragma once
// Shows the filter funnel.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class funnelController : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> funal;
    void funalon();
};
