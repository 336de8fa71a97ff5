#pragma once
// A pH readout: shows `phValue` with one decimal every frame.
#include "engine/core/Behaviour.h"

namespace kit {

class PHMeter : public engine::Behaviour {
  public:
    engine::Ref<engine::Component> value;
    float phValue = 0;
    void Update() override;
};

}  // namespace kit
