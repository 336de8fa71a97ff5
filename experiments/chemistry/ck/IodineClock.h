#pragma once
// The iodine clock benches (iodide ion and potassium iodide): the step engine with its board and
// guidance reports, the parts the student presses, the stopwatch with the note-time panel and the
// flasks' colour change, the burette, the measuring cylinder with the flasks it makes up, and the
// magnetic stirrer. Each class reads its bench's differences from the engine's profile.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/ck/IodineProfile.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/kit/stopwatch/ClockController.h"

namespace engine {
class Animator;
class Renderer;
class Image;
}  // namespace engine

namespace CK {

class InteractiveObjectTriggerExp_2;
class ClockController1_2_1;
class ExperimentObject;

// A liquid's level: "_FillAmount" of its renderer's first material (smaller shows more liquid).
float LevelOf(engine::Renderer* r);
void SetLevel(engine::Renderer* r, float v);

class ExperimentObjectEx_2
    : public Lab::Thin<ExperimentObjectEx_2, engine::Behaviour, "ExperimentObjectEx_2"> {
  public:
    // "IodideIon" or "PotassiumIodide" (set on the scene; an older scene without it is told by name).
    std::string variant;
    std::vector<engine::Ref<InteractiveObjectTriggerExp_2>> refObjects, refObjects1;
    std::vector<int> sequence;
    std::vector<engine::Ref<InteractiveObjectTriggerExp_2>> interactionSequence;
    int currentObjectIndex = 0;
    engine::Coroutine blinkingRoutine;
    engine::Ref<ExperimentObject> experimentObject;
    engine::Ref<ClockController1_2_1> clockController1_2_1;
    bool colliderclicked = false;
    engine::Ref<engine::GameObject> blackboard;
    bool boolfordisplayincontexthelp = false;
    bool doonce = false;
    engine::Ref<engine::GameObject> display;
    engine::Ref<engine::Animator> BeadA, BeadB, BeadC, BeadD, BeadE, BeadNorm;

    void Start() override;
    // The board stands outside the bench's copy: a bench put away takes its recipes with it.
    void OnDestroy() override;

    const IodineProfile& profile() const;
    // Writes the board (the recipes of this bench).
    void SetBoard(const std::string& text);
    void InitSequence();
    void CallInitSequence();
    void TriggerEvent(const std::string& eventName);
    void Reset();
    void StopBlinking(engine::GameObject* g);
    // The trigger of the current step, or null.
    InteractiveObjectTriggerExp_2* Current() const;
    // Moves the step on by one and arms it (the stirrers, the note-time button).
    void AdvanceTo(int index);
    engine::Animator* Bead(char which) const;
    // Step routines waiting for their animations (one per event).
    int runningSteps() const { return running_; }

  private:
    engine::Routine SwitchToNext(std::vector<engine::Ref<engine::GameObject>> parts, std::string eventName);
    engine::Routine BeadRun(engine::Ref<engine::Animator> bead, IodineProfile::Run run);
    void CardSet(int card);
    void WriteBoard();
    void Report();
    int running_ = 0;
    static inline const ExperimentObjectEx_2* boardOwner_ = nullptr;
};

class InteractiveObjectTriggerExp_2
    : public Lab::Thin<InteractiveObjectTriggerExp_2, engine::Behaviour, "InteractiveObjectTriggerExp_2"> {
  public:
    std::string animationTrigger;
    engine::Ref<ExperimentObjectEx_2> exp_object;

    void OnMouseDown() override;
    // The guided card's twin: the same handling, not counted as the student's press.
    void OnMouseDownn();
    void Interact(const std::string& str);

  private:
    void Press(bool byStudent);
};

class NoteTime1_2_1;

// The iodine clock's stopwatch: the kit's, started by the experiment's calls (each start from 00:00,
// the face to the nearest second, StopClock back to 00:00); a start opens the note-time panel again.
class ClockController1_2_1
    : public Lab::Thin<ClockController1_2_1, kit::ClockController, "ClockController1_2_1"> {
  public:
    engine::Ref<NoteTime1_2_1> noteTime1_2_1;

    ClockController1_2_1() { profile = kit::StopwatchProfile::Called(); }

  protected:
    void OnStarted() override;
};

class NoteTime1_2_1 : public Lab::Thin<NoteTime1_2_1, engine::Behaviour, "NoteTime1_2_1"> {
  public:
    std::vector<std::string> Time;
    engine::Ref<ClockController1_2_1> clockController1_2_1;
    engine::Ref<ExperimentObjectEx_2> experimentObjectEx_2;
    std::vector<engine::Color> colors;
    engine::Ref<engine::Image> noteTimeButton;
    bool clicked = false;
    engine::Ref<engine::Component> readoutText;
    engine::Ref<engine::GameObject> Buttonhighlt;

    void Update() override;
    void NoteTime();
    void NoteTimeInstruction();
    void Timetake(engine::Component* text);
    void NotetimecolorDefault();

  private:
    void Note(bool byStudent);
};

// The note-time panel's holders, found by type by the panels.
class IodideIonController : public Lab::Thin<IodideIonController, engine::Behaviour, "IodideIonController"> {
  public:
    engine::Ref<NoteTime1_2_1> noteTime1_2_1;
};
class PossatisumController
    : public Lab::Thin<PossatisumController, IodideIonController, "PossatisumController"> {};

class ColorChange1_2_1 : public Lab::Thin<ColorChange1_2_1, engine::Behaviour, "ColorChange1_2_1"> {
  public:
    engine::Ref<engine::Animator> animator;
    std::string time;
    engine::Ref<ClockController1_2_1> clockController;
    bool doonce = false;

    void Update() override;
    void defaultstate();
};

class MeasuringCylinder1_2_1;

// The burette over the reaction flasks: fills at its fill steps, pours at its pour steps (the
// flask's colour-change time set, the flask filled, the stopwatch started 2 s after the pour).
class BureteInsideLiquid : public Lab::Thin<BureteInsideLiquid, engine::Behaviour, "BureteInsideLiquid"> {
  public:
    engine::Ref<engine::Renderer> BuretLiquid;
    engine::Ref<ExperimentObjectEx_2> experimentObjectEx_2;
    engine::Ref<ClockController1_2_1> clockController1_2_1;
    std::vector<engine::Ref<ColorChange1_2_1>> colorChange1_2_1;
    engine::Ref<MeasuringCylinder1_2_1> measuringCylinder1_2_1;
    bool firsttime = true, secondtime = false;
    bool doonce = false;

    void Riseup();
    void PourDown();
    bool SecondRun() const { return !(firsttime && !secondtime); }

  private:
    engine::Routine LerpBuret(engine::Ref<engine::Renderer> r, float to, float time);
    engine::Routine LerpBuretDown(engine::Ref<engine::Renderer> r, float to, float time);
};
class BuretInsideLiquid2 : public Lab::Thin<BuretInsideLiquid2, BureteInsideLiquid, "BuretInsideLiquid2"> {};

// The measuring cylinder and the flasks it makes up; the reaction flasks the burette fills.
class MeasuringCylinder1_2_1
    : public Lab::Thin<MeasuringCylinder1_2_1, engine::Behaviour, "MeasuringCylinder1_2_1"> {
  public:
    engine::Ref<engine::Renderer> Liquid_;
    engine::Ref<engine::Renderer> FlaskALiquid, FlaskBLiquid, FlaskCLiquid, FlaskDLiquid, FlaskELiquid,
        FlaskFLiquid, FlaskGLiquid, FlaskHLiquid, FlaskILiquid;
    engine::Ref<ExperimentObjectEx_2> experimentObjectEx_2;

    void SetLiquidInMeasuringCylinder(int value);
    void MeasuringCylinder2Zero() { SetLiquidInMeasuringCylinder(0); }
    void AddSolutioninFlask();
    void ResetFasktoZeroml();
    // The burette's pour into reaction flask `letter`.
    void FillReactionFlask(char letter);
    void SetfaskEto50ml() { FillReactionFlask('E'); }
    void SetfaskFto50ml() { FillReactionFlask('F'); }
    void SetfaskGto50ml() { FillReactionFlask('G'); }
    engine::Renderer* Flask(char letter) const;
    const IodineProfile& profile() const;

  private:
    engine::Routine Tween(engine::Ref<engine::Renderer> r, float to, float k, float limit, float wait,
                          bool snapOnTarget);
    engine::Routine Drain(engine::Ref<engine::Renderer> r);
    void StartTween(engine::Renderer* r, float to);
};
class MeasuringCylinder1_2_2
    : public Lab::Thin<MeasuringCylinder1_2_2, MeasuringCylinder1_2_1, "MeasuringCylinder1_2_2"> {
  public:
    void SetFaskFto100ml() { FillReactionFlask('F'); }
    void SetFaskGto100ml() { FillReactionFlask('G'); }
    void SetFaskHto100ml() { FillReactionFlask('H'); }
    void SetFaskIto100ml() { FillReactionFlask('I'); }
};

// A bottle's clip fills the cylinder with the volume of the current step.
class FillingofSoluctioinMeasuringCylinder
    : public Lab::Thin<FillingofSoluctioinMeasuringCylinder, engine::Behaviour,
                       "FillingofSoluctioinMeasuringCylinder"> {
  public:
    engine::Ref<ExperimentObjectEx_2> experimentObjectEx_2;
    engine::Ref<MeasuringCylinder1_2_1> measuringCylinder1_2_1;
    void pourInMeasuringCylinder();
};
class FillingSoluctioninMasuringCylinder1_2_2
    : public Lab::Thin<FillingSoluctioninMasuringCylinder1_2_2, FillingofSoluctioinMeasuringCylinder,
                       "FillingSoluctioninMasuringCylinder1_2_2"> {};

// On a stock flask: its clip, poured into the burette, fills the burette (the clip's event reaches
// only the flask's own components).
class PourIntoBurette : public Lab::Thin<PourIntoBurette, engine::Behaviour, "PourIntoBurette"> {
  public:
    engine::Ref<BureteInsideLiquid> burette;
    void Riseup() {
        if (burette) burette->Riseup();
    }
};

// The magnetic stirrer: its bead turns or comes out at the stirring steps.
class InteractiononStrirrMachine
    : public Lab::Thin<InteractiononStrirrMachine, engine::Behaviour, "InteractiononStrirrMachine"> {
  public:
    engine::Ref<engine::Animator> Bead;
    engine::Ref<ExperimentObjectEx_2> experimentObjectEx_2;

    void OnMouseDown() override;
    void OnMouseDownn();
    void Interact(const std::string& str);

  private:
    void PlayBead();
};
class InteractionStireMachine1_2_2
    : public Lab::Thin<InteractionStireMachine1_2_2, InteractiononStrirrMachine,
                       "InteractionStireMachine1_2_2"> {};

}  // namespace CK
