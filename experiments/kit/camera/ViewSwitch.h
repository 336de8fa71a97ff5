#pragma once
// Fixed camera views chosen by buttons with a caption (front, right, top, left): each sets the
// caption, lets the module place its own rigs, then tweens the main camera to the view's pose for
// whichever activity of the lab is active. In the guided tour the left view and then the front view
// are camera steps. A module subclasses it as its CameraSwitch and fills `poses`.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/tour/TourStage.h"

namespace engine {
class Button;
}

namespace kit {

enum class CameraView { Front, Right, Top, Left };

struct ViewPose {
    engine::Vector3 localPosition;
    engine::Vector3 localEuler;
    bool moveSwitchItself = false;  // the switch's own object moves instead of the main camera
};

class ViewSwitch : public engine::Behaviour, public TourViews {
  public:
    std::string bus;
    // The pose of each view by activity name; an absent pose object means "use the pose object".
    std::map<std::string, std::map<CameraView, ViewPose>> poses;
    std::string activityUsingPoseObjects;  // the activity whose front view uses camFrontPos

    engine::Ref<engine::GameObject> camFrontPos, camLeftPos, camRightPos, camTopPos;
    engine::Ref<engine::Button> frontButton, leftButton, rightButton, topButton;
    engine::Ref<engine::Component> cameraText;
    engine::Ref<engine::GameObject> mainCam;
    float camMoveSpeed = 1;
    bool isLeftView = false;
    float x = 0;
    // The guided tour's left and front steps follow the views (a copy whose tour moves on by its
    // buttons alone turns it off).
    bool tourHooks = true;
    std::string frontViewLog;  // a diagnostic line written on each front view, when set

    static ViewSwitch* Of(const std::string& channel);
    void Awake() override;

    void FrontView();
    void RightView();
    void TopView();
    void LeftView();
    void ShowView(CameraView view);

    void TourLockViews() override;
    void TourUnlockLeftView() override;
    void TourFrontView() override { FrontView(); }

  protected:
    // Places the module's own rigs for a view (the car's camera, for one). Unless a module places
    // them itself, the main camera glides to the view's marker (camFrontPos ... camTopPos).
    virtual void ApplyRig(CameraView view);
    // While true every view request is dropped: no glide, no caption, no tour step (a lab that
    // holds its camera while paused).
    virtual bool ViewsHeld() const { return false; }
    // The names of the lab's activities that are active now.
    virtual std::string ActiveActivity() const { return {}; }

  private:
    static std::map<std::string, engine::Ref<ViewSwitch>>& Switches();
};

}  // namespace kit
