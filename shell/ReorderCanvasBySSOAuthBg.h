#pragma once
// On the sign-on background: when the background goes away, the guidance overlay comes to the front.
#include "engine/core/Behaviour.h"

namespace shell {

class ReorderCanvasBySSOAuthBg : public engine::Behaviour {
  public:
    void OnDisable() override;
};

}  // namespace shell
