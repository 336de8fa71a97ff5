#pragma once
// The browsers' camera views (a module's CameraSwitch): the four views of the kit's camera family
// with their guided-tour steps, plus the front view after a delay, the view into the microscope's
// eyepiece and any pose object the topics fly to. A module's extra (the lab model hidden in a
// magnified view) is a hook.
#include "engine/routines/Routine.h"
#include "experiments/kit/camera/CameraViews.h"

namespace kit {

class BrowserCameraSwitch : public CameraViews {
  public:
    // Seconds a move to a given pose waits before it starts (a copy whose moves follow the splash).
    float setViewDelay = 0;

    // Front view whose move and turn start after `delayTime` seconds; its tour step at once.
    void DelayedFrontView(float delayTime);
    // Front view, then the camera moves on to the eye position (turned like the front pose).
    void scopeView(engine::GameObject* eyePosition);
    void SetCameraView(engine::GameObject* target);

  protected:
    // Before a move to a given pose.
    virtual void BeforeSetCameraView(engine::GameObject* /*target*/) {}

  private:
    engine::Routine SetCameraViewLater(engine::GameObject* target);
};

}  // namespace kit
