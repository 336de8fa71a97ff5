#pragma once
// An object of the kitchen the preservation examples await (a jar, a bottle, the hob's switch, a
// fridge door): a click asks the topic whether it is the awaited one; if so its outline goes, its
// clip plays (with the clips of the jars, bottles and pans it fills) and its two lists of objects
// are switched. Reset puts all of that back. One class, five copies: which example asks is `kind`.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshOutline.h"
#include "experiments/biology/mo3/PMTopic.h"

namespace MO3 {

class KitchenClickable : public Lab::Thin<KitchenClickable, engine::Behaviour, "KitchenClickable"> {
  public:
    engine::Ref<PMTopic> currTopic;
    std::string objectName;
    bool isAnimating = false;
    engine::Ref<engine::Animator> objAnimator;
    std::string condition;
    bool isActivation = false;
    std::vector<engine::Ref<engine::GameObject>> activateObject;
    std::vector<engine::Ref<engine::GameObject>> deactivateObjects;
    engine::Ref<engine::MeshOutline> outlineObj;
    // The clips a click starts besides its own.
    engine::Ref<engine::Animator> inductionAnimator, jarFillAnimator;  // sugar, pasteurization
    engine::Ref<engine::Animator> oilBottle, oilJar;                   // oil and vinegar
    engine::Ref<engine::Animator> beakerAnimator, potFillAnimator;     // pasteurization

    void Start() override;
    void OnMouseDown() override { Clicked(); }
    void Clicked();
    void OnReset();
    Preservation Kind() const { return kind_; }

  protected:
    Preservation kind_ = Preservation::ChemicalMethod;  // set by each copy

  private:
    void Play();
};

class ClickableCheMethod
    : public Lab::Thin<ClickableCheMethod, KitchenClickable, "ClickableCheMethod"> {
  public:
    ClickableCheMethod() { kind_ = Preservation::ChemicalMethod; }
};
class ClickableCommonSalt
    : public Lab::Thin<ClickableCommonSalt, KitchenClickable, "ClickableCommonSalt"> {
  public:
    ClickableCommonSalt() { kind_ = Preservation::CommonSalt; }
};
class ClickableSugar : public Lab::Thin<ClickableSugar, KitchenClickable, "ClickableSugar"> {
  public:
    ClickableSugar() { kind_ = Preservation::Sugar; }
};
class ClickableOilVinegar
    : public Lab::Thin<ClickableOilVinegar, KitchenClickable, "ClickableOilVinegar"> {
  public:
    ClickableOilVinegar() { kind_ = Preservation::OilVinegar; }
};
class ClickablePasteurization
    : public Lab::Thin<ClickablePasteurization, KitchenClickable, "ClickablePasteurization"> {
  public:
    ClickablePasteurization() { kind_ = Preservation::Pasteurization; }
};

}  // namespace MO3
