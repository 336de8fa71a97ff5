/*
 * Carries the amoeba activity from the bench to the slide view and back, through behaviours that
 * reach each other by their shared instance pointers. The dropper must be pressed and the glass
 * slide placed before SlideClick accepts a press. AmoebaSlideShow then swaps the views and starts
 * the plasma texture cycle, and AmoebaExit brings the bench back.
 */
#pragma once
// Heterotrophic nutrition in amoeba: water dropped on a glass slide, the slide under the
// microscope, then the slide view with the amoeba ingesting, digesting, absorbing and egesting a
// food particle, a caption per stage and a quiz at the end.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/life_processes/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Material;
class Text;
}  // namespace engine

namespace LifeProcesses {

class HetetrophicController
    : public Lab::Thin<HetetrophicController, engine::Behaviour, "HetetrophicController"> {
  public:
    engine::Ref<engine::GameObject> biologyLab, microscopicView, heteroscopicModel;
    bool isMicroScopicView = false;
    engine::Ref<engine::GameObject> exitRessetAndPlayPanel;
    engine::Ref<engine::GameObject> quizPanel;

    void AmoebaSlideShow();
    void HetrophicReset();
    void ExitQuiz();
};

class WaterDropperSelect : public Lab::Thin<WaterDropperSelect, engine::Behaviour, "WaterDropperSelect"> {
  public:
    engine::Ref<engine::GameObject> objcetClickkMessg;
    engine::Ref<engine::Animator> waterDropAnim, glassSlideAnim;
    engine::Ref<engine::GameObject> waterDrop;
    // isDropperSel makes a second press harmless; isSlideReady, set by PlaceGlassSlide, is what
    // SlideClick checks. HetrophicReset clears both.
    bool isDropperSel = false, isSlideReady = false;

    void OnMouseDown() override;
    void EnableWaterDropSlide();
    void PlaceGlassSlide();
};

class SlideClick : public Lab::Thin<SlideClick, engine::Behaviour, "SlideClick"> {
  public:
    engine::Ref<engine::Animator> slideAnim;
    bool isSlideClick = false;
    engine::Ref<engine::GameObject> microScopicButton;

    void OnMouseDown() override;
    void EnableMichroScopicB();
};

class AmoebaController : public Lab::Thin<AmoebaController, engine::Behaviour, "AmoebaController"> {
  public:
    std::shared_ptr<engine::Material> plasmaGel;
    float plasmaGelTillingC = 2;
    engine::Ref<engine::Animator> amoebaAnim;
    engine::Ref<engine::Button> resetAmoebaB, exitAmoebaB;

    void Start() override;
    void AmoebaReset();
    // Runs one second after AmoebaReset, which invokes it by name, so a rename must change that
    // string too. It sets the movement bool that AmoebaReset cleared.
    void AmoebaResetDelay();
    void AmoebaExit();
    // One step of the plasma's texture scale: 3, 4, 5, 6, 3, ...
    void PlasmaStep();
    engine::Routine PlasmaGelMovement();
    void StartPlasmaCycle();

  private:
    // Kept so that StartPlasmaCycle can stop the running loop, which has no end of its own.
    engine::Coroutine plasmaCycle_;
};

class AmoebaAnimationStep : public Lab::Thin<AmoebaAnimationStep, engine::Behaviour, "AmoebaAnimationStep"> {
  public:
    engine::Ref<engine::GameObject> stepNamepanel, stepdiscriptionPanel;
    engine::Ref<engine::Text> aStepsName, stepText;

    void EnableNameSteps();
    void DisabelNameSteps();
    void Ingestion();
    void Digestion();
    void Absorption();
    void Egestion();
    void Assimilation() {}
    // Takes the quiz under quizPanel, falls back on the shared QuizUI instance, and starts it
    // afresh with Retry.
    void QuizModeOn();

  private:
    void Caption(const char* title, const char* text);
};

}  // namespace LifeProcesses
