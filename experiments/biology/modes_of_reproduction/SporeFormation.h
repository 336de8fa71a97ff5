#pragma once
// Spore formation: mould grows on bread in three bench scenes (a slice left out, kept moist, then
// sprayed and kept warm), each ending with its information card, and the zoomed sporangium last.
#include <memory>

#include "engine/core/Math.h"
#include "experiments/biology/modes_of_reproduction/Activity.h"
#include "experiments/biology/modes_of_reproduction/LabFrame.h"

namespace engine {
class Renderer;
class Texture2D;
}  // namespace engine

namespace Modes_Of_Reproduction {

class SporeFormation : public Lab::Thin<SporeFormation, Activity, "SporeFormation"> {
  public:
    engine::Ref<engine::GameObject> breadScene1, breadScene2, breadScene3;
    engine::Ref<engine::Animator> animator1, animator2, animator3;
    engine::Ref<engine::GameObject> infoPanel1, infoPanel2, infoPanel3;
    Objects sceneTitle;
    engine::Ref<engine::MeshOutline> bread1, bread2, sprayBottle;
    engine::Ref<engine::Renderer> mold1rend, mold2rend;
    std::shared_ptr<engine::Texture2D> mold1, mold2, mold3;
    engine::Ref<AnimationReset> scene2, scene3;
    engine::Ref<engine::GameObject> sporangiumModel, sporangiumTitle, labelsBtn;
    engine::Ref<engine::GameObject> breadPos, platePos;
    engine::Vector3 originalPos1, originalPos2;

    void Start() override;
    void Update() override;
    void Scene1();
    void OnNext();
    void OnNext2();
    void OnClickZoomIn();
    void GoBack();
    void ResetSporeFormation();
    void ActivateInfo1();
    void ActivateInfo2();
    void ActivateInfo3();
    void ChangeTexture1();
    void ChangeTexture2();

  private:
    void Scene2();
    void Scene3();
    void Title(int k, bool on);
    void Begin(const engine::Ref<engine::Animator>& a, const engine::Ref<engine::MeshOutline>& outline,
               const char* said, const char* texture, float textureDelay, const char* card, float cardDelay);
};

// The third scene's clip reaches the activity through this: the mould spreads when the spray has
// settled on the bread.
class MouldEvents : public Lab::Thin<MouldEvents, engine::Behaviour, "MouldEvents"> {
  public:
    engine::Ref<SporeFormation> spores;

    void ChangeTexture2();
};

}  // namespace Modes_Of_Reproduction
