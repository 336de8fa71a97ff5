#pragma once
// The outline of an object the student should click next: switched on, it is drawn 2.5 s later;
// switched off, it goes at once and a show still pending is cancelled. An object built of parts
// (a mat of threads, a signboard on its post) has no shape of its own to outline: its parts' shapes
// are outlined with it: every part, or the ones the scene names (a signboard's board, not the post
// behind it, whose line would be drawn across the board).
#include "engine/render/MeshOutline.h"
#include "engine/render/OutlineAnimation.h"
#include <vector>

#include "engine/routines/Routine.h"
#include "experiments/biology/mo2/LabFrame.h"

namespace MO2 {

class Outline : public Lab::Thin<Outline, engine::MeshOutline, "Outline"> {
  public:
    static constexpr float kShowDelay = 2.5f;

    std::vector<engine::Ref<engine::GameObject>> drawnParts;  // empty: every part with a shape

    bool WantsShown() const override { return isActiveAndEnabled() && due_; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Drawn now, or taken off the drawing (with its parts' outlines).
    void Draw();
    void Undraw();
    // The outlines of the parts drawn with it (none when the object has a shape of its own).
    const std::vector<engine::Ref<engine::MeshOutline>>& parts() const { return parts_; }

  private:
    bool due_ = false;
    std::vector<engine::Ref<engine::MeshOutline>> parts_;
    engine::Coroutine pending_;
    engine::Routine ShowLater();
};

// The glow, beside the outline effect on the camera: the engine's pulse of the first line colour.
class OutlineAnimation : public Lab::Thin<OutlineAnimation, engine::OutlineAnimation, "OutlineAnimation"> {};

}  // namespace MO2
