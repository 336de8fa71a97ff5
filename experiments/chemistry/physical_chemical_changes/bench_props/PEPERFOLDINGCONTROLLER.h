#pragma once
// Shows the folded filter paper in the funnel.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class PEPERFOLDINGCONTROLLER : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> funalpeper;
    void funelpeperon();
};
