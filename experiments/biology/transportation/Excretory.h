#pragma once
// The excretory system's concept panel: the full person with the organs of excretion, a click that
// turns to the kidney on its own with its parts named (KidneySelection), the kidney's animation with
// its four texts in the player panel (KidnyAnimations, ShowKidneyAnimationsTexts) and the
// activity's reset (ExcretorySyst).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/transportation/LabFrame.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace TransportationInAnimalsAndPlants {

class AnimPlayPauseTextRelated;

// On the clickable model: each click turns between the full model and the kidney.
class KidneySelection : public Lab::Thin<KidneySelection, engine::Behaviour, "KidneySelection"> {
  public:
    engine::Ref<engine::GameObject> fullHumanoidModel, labels, kidneyModel, kidneyPicWithParts, playButton;
    bool isOnFullModel = true;
    // The prompt to click the person: it stands with the person only, not over the kidney and its
    // animation.
    engine::Ref<engine::GameObject> clickPrompt;

    void Start() override;
    void OnMouseDown() override;
    void ShowKidneySpecific();
    void ShowFullModelSpecific();
    void ResetKidneySelect();

  private:
    void Upright();
};

class KidnyAnimations : public Lab::Thin<KidnyAnimations, engine::Behaviour, "KidnyAnimations"> {
  public:
    engine::Ref<engine::GameObject> nonAnimChild;
    engine::Ref<engine::Animator> animatorCompChild;
    std::vector<std::string> circulatoryAnimationClips;
    engine::Ref<engine::GameObject> kidneyPartsPic;
    engine::Ref<engine::Button> playAnim_Button;
    engine::Ref<AnimPlayPauseTextRelated> animPlayPauseRelated;
    int counter = 0;

    void Start() override;
    void Button_StartPlayingAnimation();
    void Button_OnNextClicked();
    void Button_OnPreviousClicked();
};

// On the animated kidney: its animation's events put the four texts in the player panel.
class ShowKidneyAnimationsTexts
    : public Lab::Thin<ShowKidneyAnimationsTexts, engine::Behaviour, "ShowKidneyAnimationsTexts"> {
  public:
    engine::Ref<AnimPlayPauseTextRelated> animPlayPauseTextRel;
    std::string kidneyText_1 = "The heart pumps blood to the Kidney via the Renal artery.";
    std::string kidneyText_2 = "Harmful substances are absorbed, and the blood is pumped via the Renal vein";
    std::string kidneyText_3 =
        "Waste and harmful substances are dissolved in water and sent to the Bladder via the Ureter";
    std::string kidneyText_4 = "The Bladder stores and removes the unwanted material as urine via the Urethra";

    void Start() override;
    void ShowText(const std::string& text);
    void Show_KidneyText_1() { ShowText(kidneyText_1); }
    void Show_KidneyText_2() { ShowText(kidneyText_2); }
    void Show_KidneyText_3() { ShowText(kidneyText_3); }
    void Show_KidneyText_4() { ShowText(kidneyText_4); }
    void Trigger_HideText();
};

class ExcretorySyst : public Lab::Thin<ExcretorySyst, engine::Behaviour, "ExcretorySyst"> {
  public:
    engine::Ref<engine::GameObject> nonAnimRelated;
    engine::Ref<KidneySelection> kidneySelection;
    engine::Ref<engine::GameObject> animationRelated;
    engine::Ref<AnimPlayPauseTextRelated> animPlayPauseRel;

    void ResetExperiment();

  private:
    void SetDefaultsOfExretorySystem();
};

}  // namespace TransportationInAnimalsAndPlants
