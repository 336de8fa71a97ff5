#pragma once
// A screen element that grows and shrinks with the wheel while the pointer is over it, never below
// its first size nor past `maxZoom` times it; and a part that only notes the pointer's contact.
#include "engine/core/Math.h"
#include "engine/ui/IScrollHandler.h"
#include "experiments/biology/why_we_fall_ill/LabFrame.h"

namespace Why_We_Fall_Ill {

class Zoom : public Lab::Thin<Zoom, engine::Behaviour, "Zoom">, public engine::IScrollHandler {
  public:
    engine::Vector3 initialScale;  // the element's scale when made
    float Zoomspeed = 0.1f;
    float maxZoom = 10;

    void Awake() override;
    void OnScroll(engine::PointerEventData& eventData) override;
};

class Obj_Instractions : public Lab::Thin<Obj_Instractions, engine::Behaviour, "Obj_Instractions"> {
  public:
    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseOver() override;
};

}  // namespace Why_We_Fall_Ill
