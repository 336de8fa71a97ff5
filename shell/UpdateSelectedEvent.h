#pragma once
// Raises its event in every frame in which its object is the selected control and already was in
// the frame before (so a handler that selects another field does not also fire that field's event
// in the same frame). The sign-in form's keyboard moves are bound to it.
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace shell {

class UpdateSelectedEvent : public engine::Behaviour {
  public:
    engine::Event<> onUpdateSelected;

    void Update() override;
    void OnDisable() override { wasSelected_ = false; }

  private:
    bool wasSelected_ = false;
};

}  // namespace shell
