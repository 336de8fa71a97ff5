#pragma once
// The lab ray bench: an object put at one of up to seven marked positions before a plane, a convex
// or a concave mirror; for each position the bench shows its image, up to three rays of the ray
// diagram, the reflection on the glass and a light at the object. One controller per mirror.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/physics/mirrors/Frame.h"
#include "experiments/physics/mirrors/LabFrame.h"

namespace engine {
class Renderer;
}

namespace kit {
class PointerFlag;
}

namespace Mirrors {

// The rays of one position: one entry per ray button; an empty entry: that ray does not exist.
struct RayLines {
    std::vector<engine::Ref<engine::GameObject>> rays;
};

// The position a marker's collider name picks ("pos_1" .. "pos_6_b", any case); -1 for others.
int MarkerPosition(const std::string& colliderName);

// The label of ray button n (from 1): "Hide Ray n" or "Show Ray n".
std::string RayLabel(bool hide, int n);

class ReflectionAndMirrorController
    : public Lab::Thin<ReflectionAndMirrorController, engine::Behaviour, "ReflectionAndMirrorController">,
      public IActivity {
  public:
    engine::Ref<CustomSceneManager> SceneOwner;
    engine::Ref<kit::PointerFlag> mouseCursor;
    engine::Ref<engine::Transform> WhiteBoard;
    std::vector<std::shared_ptr<engine::Texture2D>> WhiteboardTexture;
    std::vector<std::shared_ptr<engine::Texture2D>> MirrorTexture;
    std::vector<engine::Ref<engine::GameObject>> Bottles;
    std::vector<engine::Ref<engine::GameObject>> mirrors;
    engine::Ref<engine::Renderer> mirrorGlass;
    int MirrorTextureSlotIndex = 0;
    std::vector<RayLines> Rays;
    std::vector<engine::Ref<engine::Button>> RayButtons;
    std::vector<engine::Ref<engine::Transform>> positions;
    std::shared_ptr<engine::Sprite> RayShowButton, RayHideButton, RayDisableButton;
    engine::Ref<engine::GameObject> bottleLight;
    int positionIndex = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OnUIUpdate(const std::string& evt) override;
    void Reset() override { ChangePosition(0); }

    void ChangePosition(int index);
    void ShowHideRay(int index);
    void showAllRays();
    void UpdateMirrorTexture(int index);
    void UpdateBottleLightPosition(int index);
    void SelectSubActivityButton(int index);
    void ChangeSize(int) {}
    // The press of a marker seen through the pointer at that screen point (what Update does on a
    // press of the primary button).
    void PressAt(engine::Vector3 screenPoint);

  private:
    engine::Routine ShowCameraControlsWhenReady();
    engine::GameObject* RayAt(int position, int ray) const;
};

// A marker's colours: the bench reads hoverColor and defaultColor from the one on its own object.
class InteractiveGameObject
    : public Lab::Thin<InteractiveGameObject, engine::Behaviour, "InteractiveGameObject"> {
  public:
    engine::Color hoverColor{1, 0.92f, 0.016f, 1};
    engine::Color defaultColor{1, 1, 1, 1};
    engine::Color downColor{0.5f, 0.5f, 0.5f, 1};
    int colliderLayerIndex = 9;
    bool isSelected = false;
    void SetSelected(bool flag);
};

}  // namespace Mirrors
