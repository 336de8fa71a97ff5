#pragma once
// The readouts' hover help: the pointer over the ETA, the acceleration or the assumed average speed
// shows its message, and leaving hides it. The average speed's message is about the assumed speed,
// so it is not offered while the car runs at a constant speed.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/physics/time_speed_distance/LabFrame.h"

namespace TimeSpeedDistance {

class HoverMessage : public engine::Behaviour, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> message;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;

  protected:
    virtual bool Offered() const { return true; }
};

class EtaMouseOver : public Lab::Thin<EtaMouseOver, HoverMessage, "EtaMouseOver"> {};
class AccelarationMouseOver : public Lab::Thin<AccelarationMouseOver, HoverMessage, "AccelarationMouseOver"> {};
class AverageSpeedMouseOver : public Lab::Thin<AverageSpeedMouseOver, HoverMessage, "AverageSpeedMouseOver"> {
  protected:
    bool Offered() const override;
};

}  // namespace TimeSpeedDistance
