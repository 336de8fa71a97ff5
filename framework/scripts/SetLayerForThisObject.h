#pragma once
// Puts its object on the layer named `layerName` when it starts.
#include <string>

#include "engine/core/Behaviour.h"

namespace framework {

class SetLayerForThisObject : public engine::Behaviour {
  public:
    std::string layerName;
    void Start() override;
};

}  // namespace framework
