#pragma once
// The plane-mirror simulator: a pen before the mirror and its image behind it; a click on one of
// five markers glides the pen there, its image glides to the matching place behind the mirror, and
// the mirror shows the reflection texture of that place and pen size.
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
class Camera;
}
namespace kit {
class PointerFlag;
}

namespace Mirrors {

// The reflection textures of one pen size, one per place.
struct MTexture {
    std::vector<std::shared_ptr<engine::Texture2D>> MirrorTexture;
};

// The place a simulator marker's collider name picks ("Pos_1" .. "Pos_5", exactly); -1 for others.
int SimMarkerPosition(const std::string& colliderName);

class SimController : public Lab::Thin<SimController, engine::Behaviour, "SimController">, public IActivity {
  public:
    engine::Ref<CustomSceneManager> SceneOwner;
    engine::Ref<engine::Transform> PEN, PEN2;
    std::vector<engine::Ref<engine::Transform>> pos, pos2;
    std::vector<engine::Ref<engine::Transform>> pen, pen2;
    std::vector<MTexture> TexturePack;
    engine::Ref<engine::Transform> Mirror;
    engine::Ref<kit::PointerFlag> mouseCursor;
    engine::Ref<engine::Camera> cam;
    float speed = 1;
    bool FreeformCameraActive = false;
    int TextureIndex = 0;
    engine::Ref<engine::Transform> targetPos, targetPos2, targetPen, targetPen2;
    int currentPosIndex = -1;
    int currentSizeIndex = -1;
    bool objectMove = false;
    engine::Vector3 startPos, endPos, startPosPen2, endPosPen2;
    float startTime = 0;
    float journeyLength = 0, journeyLength2 = 0;
    bool initiated = false;

    void Start() override;
    void Update() override;

    void OnUIUpdate(const std::string& evt) override;
    void Reset() override;

    void ChangePosition(int index);
    void UpdatePos();
    void UpdateSize();
    void InitSetup() { ChangePosition(0); }
    void OnAppResetHandler() { Reset(); }
    void ChangeSize(int) {}
    void OnSubActivity() {}
    // What a press of the primary button at that screen point does.
    void PressAt(engine::Vector3 screenPoint);

  private:
    void ApplyTexture();
};

}  // namespace Mirrors
