#pragma once
// The chlorophyll experiment: three clicks on the bench's petri dish, beaker and leaf. The beaker's
// click starts the eight-hours clock; five seconds on the leaf fades and the liquid turns colour,
// and when the clock has ended the leaf flashes (by its outline) to be clicked; 1.8 s after that
// click the close-up leaf view opens. The set-up's poses come back when the screen is left
// (AnimationResetScript, the kit's pose recorder).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "experiments/biology/nutrients_in_plants/LabFrame.h"
#include "experiments/kit/common/PoseRecorder.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
}  // namespace engine

namespace Nutrients_In_Plants {

class AnimationResetScript
    : public Lab::Thin<AnimationResetScript, kit::PoseRecorder, "AnimationResetScript"> {};

class Chlorophyll_Object_Click
    : public Lab::Thin<Chlorophyll_Object_Click, engine::Behaviour, "Chlorophyll_Object_Click"> {
  public:
    static constexpr int kLastStep = 3;
    int animSeqNum = 1;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> beaker, petriDish, leaf;
    engine::Ref<engine::MeshRenderer> beakerRenderer, petriRenderer, leafRenderer;
    std::shared_ptr<engine::Material> initLeafMat;
    engine::Ref<engine::ParticleSystem> alcohol;
    bool isStartTimer = false;
    engine::Ref<engine::MeshRenderer> petriDishLiquid;
    engine::Color startColor = engine::Color::white(), endColor = engine::Color::green();
    float time = 5;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Called by the set-up's clips and the scene.
    void IncrementNumber();
    void EnableHighlightAfterAnim();
    void DisableHighlightWhileAnim();
    void AlcoholPlay() {
        if (alcohol) alcohol->Play();
    }
    void TimerWaitBtn();
    void Delay() { isStartTimer = true; }

    void HighlightFunc(engine::GameObject* obj, bool isFlashing);
    void DisableHighlight();
    void ResetFunc();

    engine::Routine TimerWait();
    engine::Routine TimerWaitPetriOut();
    engine::Routine FadeTo(float aValue, float aTime);
    engine::Routine LerpColorsOverTime(std::shared_ptr<engine::Material> m, engine::Color from,
                                       engine::Color to, float duration);

  private:
    void SetOutline(bool on);
    void Act(int step);
    std::shared_ptr<engine::Material> LiquidMaterial() const;
};

}  // namespace Nutrients_In_Plants
