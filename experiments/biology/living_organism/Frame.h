#pragma once
// The scene's frame: the guidance panel, the habitat chooser, the character choice, the model hint
// and the hooks the instruction cards call.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/living_organism/LabFrame.h"

namespace LivingOrganism {

// The scene's screen frame: the guidance panel and its timed hides, the tab buttons, the quiz flag and
// the costume-pick counter of a shop visit.
class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    float guidanceTextDelay = 4;
    int clothSelCount = 0;
    bool isQuiz = false;
    std::vector<engine::Ref<engine::Button>> tabularButtons;
    engine::Ref<engine::GameObject> backButton, guidanceTextPanel;
    engine::Ref<engine::Text> guidanceText_;

    void Awake() override;
    void Start() override;
    void EnableGuidanceText(bool isGEnabel);
    void DisableGPanel();
    void DisableGuidanceDelay();
    void QuizPress();
    // Shows the panel with `text` and schedules its hide (each call its own).
    void ShowMessage(const std::string& text);
};

// The habitat chooser: the characters, the three habitats and the hints of the two parts of the scene.
class habitat : public Lab::Thin<habitat, engine::Behaviour, "habitat"> {
  public:
    engine::Ref<engine::GameObject> boy_, girl_, instruction, desert_, mountain, sea, desertTitle, mounTitle, aquaTitle, habiGuideTxt, livingOrgGuideTxt;
    engine::Ref<engine::Button> boyBtn, girlBtn, habi;
    engine::Ref<engine::Slider> GetSlider;
    engine::Ref<MouseMovement> mouseMovement;
    engine::Ref<camel> getCamel;

    void Start() override;
    void habitatFalse();
    void habitatTrue();
    void instructionFalse();
  private:
    engine::Routine HabitatHint();
};

// The boy chosen: the habitats made clickable, the choice written to both shop exits.
class boy : public Lab::Thin<boy, engine::Behaviour, "boy"> {
  public:
    bool isBoi = false;
    engine::Ref<engine::Button> boi;
    engine::Ref<engine::GameObject> instruction, girl_, desert_, mountain, insBg;
    engine::Ref<girl> GetGirl;

    void Awake() override;
    void boiTrue();
};

// The girl chosen: both habitats made clickable, the choice written to both shop exits.
class girl : public Lab::Thin<girl, engine::Behaviour, "girl"> {
  public:
    bool isGirl = false;
    engine::Ref<engine::GameObject> girlImg, instruction, boy_, desert_, mountain;
    engine::Ref<boy> GetBoy;

    void girlTrue();
};

// The model views' hint: hidden 5 s after each model opens.
class Guidancetext : public Lab::Thin<Guidancetext, engine::Behaviour, "Guidancetext"> {
  public:
    engine::Ref<engine::GameObject> modelGuideTxt;

    void Awake() override;
    void modelTxtFalse();
  private:
    engine::Routine HideHint();
};

// Moves the instruction cards on, only while their background shows.
class LivingOrgIns : public Lab::Thin<LivingOrgIns, engine::Behaviour, "LivingOrgIns"> {
  public:
    engine::Ref<framework::InstructionsManager> GetInstructionsManager;
    engine::Ref<engine::GameObject> InsBg;

    void CheckForNextIns();
};

// What the instruction cards switch off, and put back.
class InsManager : public Lab::Thin<InsManager, engine::Behaviour, "InsManager"> {
  public:
    std::vector<engine::Ref<engine::Button>> disableButtons;
    std::vector<engine::Ref<engine::GameObject>> disableObjects, disableObjects2, resetTrueObj, resetFalseObj;
    engine::Ref<engine::GameObject> labelBtn;
    engine::Ref<engine::Slider> GetSlider;

    void buttonOff();
    void objectsOff();
    void objectsOff2();
    void InsReset();
};

// A character figure standing in the scene that is a button: a click on the figure presses its button
// (which a locked choice leaves unpressed).
class CharacterButton : public Lab::Thin<CharacterButton, engine::Behaviour, "CharacterButton"> {
  public:

    void OnMouseDown() override;
};

}  // namespace LivingOrganism
