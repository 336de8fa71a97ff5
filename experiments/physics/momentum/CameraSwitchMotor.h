#pragma once
// The bench's views: Front and Top are view points the main camera follows smoothly (one pair per
// car; each travels along the track with its car, so the followed car stays in view as it drives,
// whichever way the car faces); Left and Right are
// the cameras riding with the cars, which hide the bench's panels and pause the orbit. The
// car-follow buttons choose which car's pair the overview follows; a reset puts every view point
// back where it started. The overview keeps both cars in sight: when the other car drives out of
// the followed car's view (car 2 sent on to the far wall), the camera slides and draws back until
// both fit between the screen's left edge and the controls down its right side.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/physics/momentum/LabFrame.h"

namespace Momentum {

class CameraSwitchMotor : public Lab::Thin<CameraSwitchMotor, kit::ViewSwitch, "CameraSwitchMotor"> {
  public:
    bool isCarView = false;
    bool m_bFollowLeftCar = true;
    engine::Ref<engine::GameObject> camLeft, camRight;
    std::vector<engine::Ref<engine::Transform>> Front, Top;  // [0] left car, [1] right car
    float damping = 5, rotationDamping = 10;
    engine::Ref<engine::Transform> viewPoint;
    // Where the cars may show, as fractions of the half-width left and right of the screen's middle
    // (the view buttons and the zoom stand down the right side), and a car's half-length.
    float sightLeft = 0.86f, sightRight = 0.58f, carHalfLength = 2.3f, maxDrawBack = 60;

    void Start() override;
    void LateUpdate() override;
    void FrontCamera() { FrontView(); }
    void SetViewPoint();
    void RestoreInitValues();
    void BackupInitValues();
    // The orbited pose becomes the followed view point of the current overview.
    void SetViewPosition(engine::Vector3 pos, engine::Quaternion rot);

  protected:
    void ApplyRig(kit::CameraView view) override;

  private:
    // How far the followed car has travelled from where it started.
    engine::Vector3 Travel() const;
    // How far the camera at `from`, turned `rot`, moves (along its right and drawn back from the
    // cars) so that both cars show within the sight; zero while they already do.
    engine::Vector3 BothCarsInSight(engine::Vector3 from, engine::Quaternion rot) const;
    float lensFov_ = 0;  // the camera's own field of view: a zoom in narrows it on purpose
    kit::CameraView view_ = kit::CameraView::Front;
    std::optional<engine::Vector3> orbitCentre_;  // where the orbit's centre stood at the start
    struct Pose {  // local to the view point's parent (a car)
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    std::vector<Pose> frontInit_, topInit_;
};

}  // namespace Momentum
