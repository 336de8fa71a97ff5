#pragma once
// The asexual reproduction stories: the binary fission and budding samples (a click plays the
// sample, moves the guided cards on when guided mode is on, takes the outline off and shows the eye
// button 2 s later); the cloning story (the two goats' eggs, three timed messages over the animation
// panel, the video, the end panel and the lamb) with its pause; the guided chain that unlocks the
// story buttons one after another; the budding slide under the microscope; and the small helpers.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/reproduction_module/Guided.h"
#include "experiments/biology/reproduction_module/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Light;
class MeshOutline;
class Transform;
}  // namespace engine

namespace framework {
class InstructionsManager;
}

namespace Reproduction_Module {

// A clickable sample of a story.
class StorySample : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> eyeButton;
    engine::Ref<framework::InstructionsManager> _Instruction;
    engine::Ref<Instruction_> refInstraction;
    engine::Ref<engine::GameObject> _Sample;
    engine::Ref<engine::MeshOutline> outline;
    // The sample stands still (its animator off) until it is first played.
    bool stillUntilPlayed = false;

    void Start() override;
    void OnMouseDown() override;
    // Plays the sample: its animation, the eye button after 2 s, its outline off.
    void Play();
    void returnAnim();

  private:
    engine::Routine EyeButton();
};

class Binary : public Lab::Thin<Binary, StorySample, "Binary"> {
  public:
    Binary() { stillUntilPlayed = true; }
    void PlayAnim() { Play(); }
};

class Budding : public Lab::Thin<Budding, StorySample, "Budding"> {
  public:
    void playAnim() { Play(); }
};

class wait_for_second : public Lab::Thin<wait_for_second, engine::Behaviour, "wait_for_second"> {
  public:
    engine::Ref<engine::GameObject> anim1Panel, newAnimPanel, heading, animPanel, animPanel4;
    std::vector<engine::Ref<engine::GameObject>> playPause, Messages;
    engine::Ref<engine::GameObject> goat1, goat2, goat1Button, goat2Button, goat1Placeholder, goat2PlaceHolder;
    engine::Ref<engine::GameObject> cameraViewButtons, tabsContainer, backToFirstScreen, resetB, ChildShip;
    engine::Ref<engine::Button> ParentSheepButton;
    // The story's own video panel; unset: the scene's published one.
    engine::Ref<kit::MoviePanel> videoPanel;
    bool isPlay = false;

    void Start() override;
    void Update() override;
    void DisableElements();
    void animPanels();
    void Panel4();
    void ShowChildSheep();
    void PlayPause();
    void ReloadScene();

  private:
    kit::MoviePanel* Panel() const;
    engine::Routine MessageDisplay();
    engine::Routine lateCall4();
};

// A donor goat: its egg released; the second release of the two moves the story on, once.
class EggReleaseControl : public Lab::Thin<EggReleaseControl, engine::Behaviour, "EggReleaseControl"> {
  public:
    engine::Ref<wait_for_second> AnimBeginControl;
    engine::Ref<EggReleaseControl> otherGoatEggControl;
    bool isEggReleased = false;

    void OnDisable() override { isEggReleased = false; }
    void ReleaseEgg();
    bool CheckEggRelease() const { return otherGoatEggControl && otherGoatEggControl->isEggReleased; }
    void GoToNextPart();

  private:
    bool nextPartDue_ = false;
};

class Animation : public Lab::Thin<Animation, engine::Behaviour, "Animation"> {
  public:
    engine::Ref<engine::Animator> anim;
    void Start() override;
    void Panel4Egg3();
    void ReturnEgg3();
    void Panel5Goat1();
};

class Box : public Lab::Thin<Box, engine::Behaviour, "Box"> {
  public:
    engine::Ref<engine::GameObject> box;
    void BoxOn();
    void BoxOff();
};

class CenteeMove : public Lab::Thin<CenteeMove, engine::Behaviour, "CenteeMove"> {
  public:
    engine::Ref<engine::Transform> targetEnd, targetStart;
    float speed = 0, speed1 = 100000;
    void Update() override { OnEntry(); }
    void OnEntry();
    void OnExit();
};

// The asexual scene's guided chain: each step frees the next story button, in guided mode only.
class Intruction_Manager : public Lab::Thin<Intruction_Manager, engine::Behaviour, "Intruction_Manager"> {
  public:
    engine::Ref<engine::GameObject> displayMenu;
    engine::Ref<engine::Button> asexualReproductionButton, binnaryButton, buddingButton, cloningButton, nextButton1,
        PreviousButton1, nextButton2, PreviousButton2, BackButton, resetButton, WGoat, BGoat, tubeButton, doneButton;
    engine::Ref<Instruction_> refInstraction;
    engine::Ref<framework::InstructionsManager> _Instruction;
    bool backCheck1 = false, backCheck2 = false;

    void MainScreen();
    void Display_asexual();
    void I_asexual();
    void I_EyeButton() { Swap(nextButton1, binnaryButton); }
    void I_NextButton() { Swap(PreviousButton1, nextButton1); }
    void I_Previous();
    void I_Back();
    void I_Budding();
    void I_EyeButton2() { Swap(nextButton2, buddingButton); }
    void I_NextButton2() { Swap(PreviousButton2, nextButton2); }
    void I_Previous2();
    void I_Back2();
    void I_Cloning();
    void I_Bgoat() { Swap(WGoat, BGoat); }
    void I_Wgoat() { Swap(tubeButton, WGoat); }
    void I_tube() { Swap(doneButton, tubeButton); }
    void I_DoneButton() { Swap(resetButton, doneButton); }
    void ToggleButton(engine::Button* button);

  private:
    bool Guided() const { return refInstraction && refInstraction->isInstructionsOn; }
    // In guided mode: `on` usable, `off` not.
    bool Swap(const engine::Ref<engine::Button>& on, const engine::Ref<engine::Button>& off);
};

namespace slide {

// The budding slide under the microscope: the slide placed, a click on it plays it, the eye then
// opens the stage view (the stage slider's models and descriptions) under the spotlights.
class Budding : public Lab::Thin<Budding, engine::Behaviour, "SlideBudding"> {
  public:
    engine::Ref<engine::GameObject> active, microScopeSetup;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> eye, eyeRegeneration, label, labelsBtn;
    std::vector<engine::Ref<engine::GameObject>> parentAndChildTabsAndLab;
    engine::Ref<engine::GameObject> slider, description, model, title;
    std::vector<engine::Ref<engine::Light>> spotlight;

    void Update() override;
    void OnClickBudding();
    void ActivateEye();
    void OnClickEye();
    void GoBack();

  private:
    void Spotlights(bool on);
};

}  // namespace slide

}  // namespace Reproduction_Module
