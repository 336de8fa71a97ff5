#pragma once
// The outline of an object the student should click next: switched on, it is drawn 2.5 s later;
// switched off, it goes at once and a show still pending is cancelled.
#include "engine/render/MeshOutline.h"
#include "engine/render/OutlineAnimation.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/mo2/LabFrame.h"

namespace MO2 {

class Outline : public Lab::Thin<Outline, engine::MeshOutline, "Outline"> {
  public:
    static constexpr float kShowDelay = 2.5f;

    bool WantsShown() const override { return isActiveAndEnabled() && due_; }
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool due_ = false;
    engine::Coroutine pending_;
    engine::Routine ShowLater();
};

// The glow, beside the outline effect on the camera: the engine's pulse of the first line colour.
class OutlineAnimation : public Lab::Thin<OutlineAnimation, engine::OutlineAnimation, "OutlineAnimation"> {};

}  // namespace MO2
