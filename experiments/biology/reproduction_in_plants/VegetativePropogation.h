#pragma once
// Vegetative propagation in sugarcane: the machete cuts the cane over each of four pots, one click
// a pot; seven seconds after the fourth click a question asks which pot will grow, any pot answers
// it, and the planted pieces sprout and grow while the calendar runs. Reset, or closing the topic,
// puts everything back.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/biology/reproduction_in_plants/LabFrame.h"

namespace engine {
class Animator;
class BoxCollider;
class Collider;
}  // namespace engine

namespace ReproductionInPlants {

class VegetativePropogation : public Lab::Thin<VegetativePropogation, engine::Behaviour, "VegetativePropogation"> {
  public:
    int potcount = 0;
    int insSeq = 0;
    bool callOnce = false;
    bool animationOnGoing = false;
    engine::Ref<engine::Animator> macheteAnim;
    std::vector<engine::Ref<engine::Collider>> potColliders;
    std::vector<engine::Ref<engine::GameObject>> pots;
    std::vector<engine::Ref<engine::GameObject>> questionTxt;
    std::vector<engine::Ref<engine::GameObject>> growPlant;
    engine::Ref<engine::GameObject> questionPanel, calender, endText, labels, tempCane;
    std::vector<engine::Ref<engine::GameObject>> cutLines;
    engine::Vector3 initPos, initSize{1, 1, 1};
    std::vector<engine::Vector3> defpos, defrot, defscale;
    std::vector<engine::Ref<engine::Transform>> children;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void IncrementInsNum(int num);
    void EnableCertainOutline(int num);
    void SetCameraView(engine::Vector3 view);
    // The same for a scene binding, which passes numbers.
    void SetCameraViewAt(float x, float y, float z) { SetCameraView({x, y, z}); }
    void ResetFunc();

    void ResetColliders();
    void ResetOutline();
    void ResetCuts();
    void ResetAllAnimators();
    void ResetPotColor();
    void PositionReset();

  private:
    bool started_ = false;
    // Each pot's own colour as the scene made it: a cut pot shows it see-through and a reset gives it
    // back (plain white stood for a textured pot's tint, and turned these terracotta pots white).
    std::vector<engine::Color> potColours_;
    void SetPotColour(size_t pot, float alpha);
    engine::Routine CutSequence(engine::Ref<engine::Animator> pot, int p);
    engine::Routine QuestionStart();
    engine::Routine QuestionEnd();
    // Pot k's cut (1 to 4) by the student's click or the tour's step; `outline` marks the pot that
    // answered the question.
    void TakePot(int k, engine::GameObject* hit, bool outline);
    // The cane animator of pot k: on the collider's object, for pot 3 on its parent.
    engine::Animator* CaneOf(int k) const;
    engine::GameObject* Root() const;
    void Outline(int k, bool on);
};

}  // namespace ReproductionInPlants
