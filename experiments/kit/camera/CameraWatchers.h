#pragma once
// Watchers that move a lab's instruction cards on when the student zooms in (CameraZoomDetect) or
// finishes a turn of the camera (CameraOrbitDetect). Each looks at the input once a frame and
// reports once, then switches itself off: a release or a wheel step is one report, however many
// physics steps the frame holds. The lab enables a watcher for its card.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace framework {
class InstructionsManager;
}

namespace kit {

class CameraStepWatcher : public engine::Behaviour {
  public:
    engine::Ref<framework::InstructionsManager> instManager;
    void Update() override;

  protected:
    virtual bool Seen() const = 0;
    virtual void Report() = 0;
    // The lab's two camera hint objects: 0 the zoom hint, 1 the orbit hint.
    virtual engine::GameObject* HintObject(int) const { return nullptr; }
    void NextCard();
    void ShowHint(int index, bool shown);
};

class CameraZoomWatcher : public CameraStepWatcher {
  public:
    std::optional<float> onlyBelowFieldOfView;  // the lab's zoom counts only below this view

  protected:
    bool Seen() const override;
    void Report() override;
};

class CameraOrbitWatcher : public CameraStepWatcher {
  protected:
    bool Seen() const override;
    void Report() override;
    // The lab's orbit-done step, then its camera component to switch off.
    virtual void OrbitDone() {}
    virtual void DisableCamera() {}
};

}  // namespace kit
