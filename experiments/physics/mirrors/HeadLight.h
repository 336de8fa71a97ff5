#pragma once
// The head-light scenario: for each reflector (plane, convex, concave) a short sequence in which the
// camera flies up to the head light, the cover opens, the reflector is placed, the cover closes, the
// camera flies back, and the lit head light, its light cone and the lit person change to the
// reflector's. `HeadLightAnimationEvents` passes the cover animation's callbacks on.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/physics/mirrors/Frame.h"
#include "experiments/physics/mirrors/LabFrame.h"

namespace engine {
class Animator;
}

namespace Mirrors {

class HeadLightActivity : public Lab::Thin<HeadLightActivity, engine::Behaviour, "HeadLightActivity">,
                          public IActivity {
  public:
    engine::Ref<CustomSceneManager> SceneOwner;
    engine::Ref<engine::Animator> HeadLightCover;
    std::vector<engine::Ref<engine::GameObject>> HeadLightGlass;
    std::vector<engine::Ref<engine::GameObject>> headlight;
    std::vector<engine::Ref<engine::GameObject>> lightCone;
    std::vector<std::shared_ptr<engine::Texture2D>> HumanTexture;
    engine::Ref<engine::GameObject> HumanModel;
    engine::Ref<engine::Transform> CameraObject;
    engine::Ref<engine::Transform> CameraDefaultPosition;
    engine::Ref<engine::Transform> CameraClosePosition;
    float CameraSpeed = 2;
    float t = 0;
    int sceneIndex = 1;
    bool moveCamera = false;
    bool animationRunning = false;
    engine::Vector3 CamStartPosition, CamEndtPosition;
    int headlightIndex = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnUIUpdate(const std::string& evt) override;
    // Puts the scenario back to its start: the shown sequence forgotten, so the first reflector's
    // sequence plays again.
    void Reset() override;

    void ShowHeadLightSequence(int index);
    void SelectSubActivityButton(int index);
    void SelectSceneButton(int index);
    void EnableSubActivityButton(bool flag);
    void ChangeHeadGlass();
    void ChangeHeadLight();
    void ChangeHeadCone();
    void HideAllCones();
    void HideAllHeadLights();
    void HideAllHeadLightGlass();
    void ShowHeadCoverOpened();
    void ShowHeadCoverClosed();
    void OnHeadCoverOpened() { ChangeHeadGlass(); }
    void OnHeadGlassPlaced() { ShowHeadCoverClosed(); }
    void OnHeadCoverClosed();

  private:
    engine::Routine StartWait();
    engine::Routine CloseWait();
    engine::Routine AwayWait();
    void Fly(engine::Vector3 from, engine::Vector3 to);
    void HideAll();
    class CamController* Cam() const;
};

// On the animated cover: the animation's three callbacks, passed to the activity.
class HeadLightAnimationEvents
    : public Lab::Thin<HeadLightAnimationEvents, engine::Behaviour, "HeadLightAnimationEvents"> {
  public:
    engine::Ref<HeadLightActivity> activity;
    void OnOpened() {
        if (activity) activity->OnHeadCoverOpened();
    }
    void OnGlassPlaced() {
        if (activity) activity->OnHeadGlassPlaced();
    }
    void OnClosed() {
        if (activity) activity->OnHeadCoverClosed();
    }
};

}  // namespace Mirrors
