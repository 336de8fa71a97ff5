#pragma once
// The circulatory system's concept panel: the human model with its labels, the heart chosen on it
// (ActivateHeart), the labelled heart and its play button, and the blood flow animation with its
// seven texts in the player panel (CirculatorySystem, CirculatorySystemAnimations,
// ShowHeartAnimationsTexts, AnimPlayPauseTextRelated).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/transportation/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Text;
class Transform;
}  // namespace engine

namespace TransportationInAnimalsAndPlants {

// What the heart's and the kidney's animations share: the model's rotation back to zero, the clip
// list stepped by next and previous (each clip played by name), and the animated model's opening
// state played at half speed on its first frame.
void Upright(engine::Transform* t);
void PlayClipAt(engine::Animator* animator, const std::vector<std::string>& clips, int index);
void StepClip(engine::Animator* animator, const std::vector<std::string>& clips, int& counter, int by);
void PlayOpeningState(engine::Behaviour* model, const char* what);

// The player panel: play and pause freeze and resume the whole scene; the hint text slides in
// and out by its panel's two states.
class AnimPlayPauseTextRelated
    : public Lab::Thin<AnimPlayPauseTextRelated, engine::Behaviour, "AnimPlayPauseTextRelated"> {
  public:
    static constexpr const char* hintTextAppear_Clip = "HintText_Appear";
    static constexpr const char* hintTextDisppear_Clip = "HintText_Disppear";

    engine::Ref<engine::GameObject> uiCanvas;
    engine::Ref<engine::Button> playButton, pauseButton, previousButton, nextButton;
    engine::Ref<engine::Animator> textPanel;
    engine::Ref<engine::Text> hintText;
    bool isShowingText = false;

    void Start() override;
    void Play();
    void Pause();
    void ShowText(const std::string& text);
    void HideText();
    void ActivatePreviousNextButton();
    void ActivatePauseButton();
    void DeactivatePlayAndPauseButton();
    void DisappearAfterFewSec();
};

class CirculatorySystemAnimations
    : public Lab::Thin<CirculatorySystemAnimations, engine::Behaviour, "CirculatorySystemAnimations"> {
  public:
    engine::Ref<engine::GameObject> nonAnimChild;
    engine::Ref<engine::Animator> animatorCompChild;
    std::vector<std::string> circulatoryAnimationClips;
    engine::Ref<engine::Button> playAnim_Button;
    engine::Ref<AnimPlayPauseTextRelated> animPlayPauseRelated;
    // Not reset: a replay after a reset starts at the clip last reached.
    int counter = 0;

    void Start() override;
    void Button_StartPlayingAnimation();
    void Button_OnNextClicked();
    void Button_OnPreviousClicked();

  private:
    void PlayClip();
};

class CirculatorySystem : public Lab::Thin<CirculatorySystem, engine::Behaviour, "CirculatorySystem"> {
  public:
    engine::Ref<engine::GameObject> nonAnimation, animationRelated, humanModel, humanLabels, theHeart,
        theHeartLabels;
    engine::Ref<AnimPlayPauseTextRelated> animPlayPasueRel;

    void ResetCirculatorySystem();

  private:
    void SetDefaultsOfCirculatorySystem();
    engine::Routine LabelsAfterAFrame();
};

// On the heart's collider on the human model: a press chooses the heart.
class ActivateHeart : public Lab::Thin<ActivateHeart, engine::Behaviour, "ActivateHeart"> {
  public:
    engine::Ref<engine::GameObject> humanModel, humanModelLabels, heartModel, heartModelLabels,
        playAnimationButton, clickOnHeart;

    void OnMouseDown() override;
    void ActivateHeartMethod();
};

// On the animated heart: its animation's events put the seven texts in the player panel.
class ShowHeartAnimationsTexts
    : public Lab::Thin<ShowHeartAnimationsTexts, engine::Behaviour, "ShowHeartAnimationsTexts"> {
  public:
    engine::Ref<AnimPlayPauseTextRelated> animPlayPauseTextRel;
    std::string step_1 = "Lungs purify the blood by removing Carbon dioxide.";
    std::string step_2 =
        "Pure (Oxygenated)\u00a0blood is pumped to the Left Atrium. From the Left Atrium pure blood is pumped into "
        "the Left Ventricle through bicuspid valve.";
    std::string step_3 =
        "Then through the Aorta, blood goes into the Arteries and finally reaches the capillaries of the "
        "Arteries\u200b.";
    std::string step_4 =
        "Blood becomes impure due to utilisation of oxygen and addition of excretory products. Impure blood gets "
        "collected by the capillaries of the Veins, then pass-through Veins to enter the heart through Vena Cava "
        "(Superior and Inferior)\u200b";
    std::string step_5 =
        "Impure blood then goes through the Vena cava into the Right Atrium and into the Right Ventricle through "
        "tricuspid valve\u200b";
    std::string step_6 = "Pulmonary Artery takes the blood from the Right Ventricle into the Lungs to be purified.";
    std::string step_7 = "Thus, ending and beginning the blood Circulation";

    void Start() override;
    void ShowText(const std::string& text);
    void Trigger_ShowStep_1() { ShowText(step_1); }
    void Trigger_ShowStep_2() { ShowText(step_2); }
    void Trigger_ShowStep_3() { ShowText(step_3); }
    void Trigger_ShowStep_4() { ShowText(step_4); }
    void Trigger_ShowStep_5() { ShowText(step_5); }
    void Trigger_ShowStep_6() { ShowText(step_6); }
    void Trigger_ShowStep_7() { ShowText(step_7); }
    void Trigger_HideText();
};

}  // namespace TransportationInAnimalsAndPlants
