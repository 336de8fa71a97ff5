#pragma once
// The four fixed views of the biology and bench-optics labs (a lab's CameraSwitch): each view
// button glides the main camera, over camMoveSpeed seconds, to its pose object's local position
// and local Euler angles taken as world values. In the guided tour the left and then the front
// view are camera steps (ViewSwitch keeps them). A lab's own extras (another front pose while a
// model is shown, what its instruction mode does after a view) are its hooks.
#include <functional>

#include "experiments/kit/camera/ViewSwitch.h"

namespace kit {

// Glides `camera` to a pose object's local position and local Euler angles taken as world values;
// `done` runs when the position has arrived.
void GlideToPose(engine::GameObject* camera, engine::GameObject* pose, float positionSeconds,
                 float rotationSeconds, std::function<void()> done = {});

class CameraViews : public ViewSwitch {
  public:
    // The four markers are the scene's objects "FrontPos", "LeftPos", "RightPos" and "TopPos",
    // found on the first frame (a lab whose scene does not set them).
    bool markersByName = false;

    CameraViews();
    void Start() override;

    // Glides the main camera to a pose object; `done` runs when the position has arrived.
    void MoveCameraTo(engine::GameObject* pose, float positionSeconds, float rotationSeconds,
                      std::function<void()> done = {});

  protected:
    void ApplyRig(CameraView view) override;
    // The pose of a view (default the four pose objects).
    virtual engine::GameObject* PoseFor(CameraView view) const;
    // After a view's move has started.
    virtual void AfterViewMove(CameraView) {}
};

}  // namespace kit
