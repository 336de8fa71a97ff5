#pragma once
// Displacement: five beakers of water, A to E, one test each of zinc, iron and copper. For the
// current beaker the student drags the spoon of its salt over it and tips it in, watches the
// solution take its colour while the stirrer turns, then adds the metal: where the metal is the more
// reactive one the colour changes and copper settles at the bottom; where it is not, nothing
// changes. The inference panel rises with the beaker's result; "Next beaker" moves on. Two boards
// open beside the bench: the reactivity series and the inference.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/materials/Carried.h"
#include "experiments/chemistry/materials/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Collider;
class MeshRenderer;
class RectTransform;
class Text;
}  // namespace engine

namespace Materials {

class DisplacementController
    : public Lab::Thin<DisplacementController, engine::Behaviour, "DisplacementController"> {
  public:
    bool isBeakerA = false, isBeakerB = false, isBeakerC = false, isBeakerD = false, isBeakerE = false;
    bool isCSulphate = false, isZGranule = false, isINail = false, iszSulphate = false, isCTurning = false,
         isISulphate = false;
    int stepsCount = 0;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> stepsText, stepTextSec, equetionsText;
    engine::Ref<engine::RectTransform> reactionInfo, substanceDelay;
    engine::Ref<engine::Text> beakerLable, reactionInfoText;
    engine::Ref<engine::GameObject> topArrowButton, downArrowButton;
    engine::Ref<engine::GameObject> reactiveSeries, reactiveSeriesButton, inferenceInfo, inferenceButton;
    bool isReactiveSeriesE = false, isInferenceE = false;
    float spoonDMin = -1, spoonDMax = -0.8f;
    engine::Ref<engine::Animator> stirrerAnim;
    std::vector<engine::Ref<engine::MeshRenderer>> beakerWater;
    std::vector<engine::Ref<engine::GameObject>> beakerOutline, differentSpoons, spoonObject, substanceOne,
        substanceOnePos, substanceTwo, substanceTwoPos, substanceTwoParent;

    void Start() override;

    void StepsClick();
    void TopArrowClick();
    void DownArrowClick();
    void ReactiveSeriesEnable();
    void InferenceEnable();
    void BeakerA() { SelectBeaker(0); }
    void BeakerB() { SelectBeaker(1); }
    void BeakerC() { SelectBeaker(2); }
    void BeakerD() { SelectBeaker(3); }
    void BeakerE() { SelectBeaker(4); }
    void CommonSelection();
    void ResetDisplacementReaction();

    // The pour step of a tipped spoon: what has fallen into the current beaker from it is let go.
    void PourStep();
    // The current beaker (0 A ... 4 E), -1 before the first.
    int Current() const;
    bool* BeakerFlag(int k);
    // The colour a beaker's routine gives its water, on the renderer of that beaker.
    void PaintBeaker(int k, engine::Color c);
    // Lets the spoon at `k` be taken (its collider on).
    void EnableSpoon(int k, bool on = true);
    // Shows the beaker's result on the inference panel, which rises and falls again after 5 s.
    void ShowInference(int k);

  private:
    void SelectBeaker(int k);
    void Release(int k, bool two, bool dissolve, bool lay);
    void CloseInferenceQuietly();
    engine::Routine InferenceDown(float seconds);
    engine::Routine ObserveSecond(float seconds);
    engine::GameObject* Item(const std::vector<engine::Ref<engine::GameObject>>& v, int k) const;
    std::vector<engine::Color> water_;
};

// One beaker's reactions: the two things it takes, by their tags, and the routines that colour its
// water and grow its copper. Each beaker binds it under its own name.
class BeakerReactions : public engine::Behaviour {
  public:
    int beaker = 0;  // 0 A ... 4 E
    float factorOne = 0, factorTwo = 0;
    engine::Color tint{1, 1, 1, 0};
    engine::Ref<engine::GameObject> bottomCopper, bottomCopperScale;

    void OnTriggerEnter(engine::Collider* other) override;
    // Back to clear water, no copper, nothing running.
    void ResetBeaker();

  private:
    engine::Routine ColourUp();
    engine::Routine ColourDown();
    engine::Routine Dissolved(int item, bool two);
    engine::Routine StirrerBackAfter(float seconds);
};

class BeakerAController : public Lab::Thin<BeakerAController, BeakerReactions, "BeakerAController"> {
  public:
    BeakerAController() { beaker = 0; }
};
class BeakerBController : public Lab::Thin<BeakerBController, BeakerReactions, "BeakerBController"> {
  public:
    BeakerBController() { beaker = 1; }
};
class BeakerCController : public Lab::Thin<BeakerCController, BeakerReactions, "BeakerCController"> {
  public:
    BeakerCController() { beaker = 2; }
};
class BeakerDController : public Lab::Thin<BeakerDController, BeakerReactions, "BeakerDController"> {
  public:
    BeakerDController() { beaker = 3; }
};
class BeakerEController : public Lab::Thin<BeakerEController, BeakerReactions, "BeakerEController"> {
  public:
    BeakerEController() { beaker = 4; }
};

// A spoon the student carries over the current beaker; low over it, the spoon tips and pours.
class SpoonPickUpAddDrop : public Lab::Thin<SpoonPickUpAddDrop, CarriedPart, "SpoonPickUpAddDrop"> {
  public:
    engine::Vector3 currentPos;
    engine::Vector3 spoonRot{0, 0, -70}, spoonOriginalRot;
    engine::Ref<engine::GameObject> spoonDragPanel;
    // Below this world height (and over the current beaker) the spoon tips.
    float tipBelowY = -0.25f;

    void Start() override;
    void Update() override;
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // Low over the current beaker: tipped to pour.
    bool Tipped() const;

  private:
    engine::Routine PourAfter(float seconds);
    engine::Routine HomeAfterPouring(float seconds);
};

// The HTML colour "#RRGGBB" of the beakers' routines, at alpha `a`.
engine::Color HtmlColour(const char* hex, float a);

}  // namespace Materials
