#pragma once
// On the sign-on background: when the background goes away, `onBackgroundHidden` tells the scene,
// which binds it to whatever comes to the front then (the guidance overlay's canvas).
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace shell {

class ReorderCanvasBySSOAuthBg : public engine::Behaviour {
  public:
    engine::Event<> onBackgroundHidden;

    void OnDisable() override;
};

}  // namespace shell
