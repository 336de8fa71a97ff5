#pragma once
// A bench's guided mode that lasts one load of its scene (a module's InstructionData... class). Its
// button writes "1" under the profile's key and reloads; the load that finds "1" enters the mode and
// writes "0" back, so a reset, the exit or a later visit starts the bench normally. Entering: the
// guided flag on, the button hidden, the exit and the guided picture shown, the objective panel
// slid to the profile's target, the guided image profile on, and the module's controls locked
// (its `LockLab`). The module's chain of hints then runs on `At`/`MoveTo`: a step acts only in
// guided mode and at its place in the chain.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ReflectFwd.h"

namespace engine {
class Button;
class PostProcessProfile;
class PostProcessVolume;
class Selectable;
}  // namespace engine

namespace kit {

// One bench's guided mode: its key, where its objective panel slides, and the names its scene gives
// the family's fields and operations. The presets are the benches that carry one.
struct FirstVisitProfile {
    std::string key;                      // "1" or "0" in the key-value store
    engine::Vector2 objectiveTarget{0, 0};  // the objective panel's anchored position, reached in 1 s
    std::string missingKeyLog;            // logged when a first visit creates the key ("" for none)
    bool createMissingKey = true;         // false: a first visit leaves the store without the key
    struct Names {
        std::string objectivePanel = "objectivePanel", objectiveRect, instructionButton = "instructionButton",
                    exitControl, guidedImage, imageEffect, guidedProfile;
        std::string enter = "InstructionClick", exit, objectiveNext;
    } names;

    static FirstVisitProfile Momentum();
    static FirstVisitProfile TerminalVelocity();
    static FirstVisitProfile MerryGoRound();
    static FirstVisitProfile Diver();
    static FirstVisitProfile Manometer();
    static FirstVisitProfile HydraulicLift();
    static FirstVisitProfile MeasuringTools();
};

class FirstVisitGuide : public engine::Behaviour {
  public:
    FirstVisitProfile settings;
    bool isInstructionClick = false;  // the guided flag
    engine::Ref<engine::GameObject> objectivePanel;
    engine::Ref<engine::RectTransform> objectiveRect;
    engine::Ref<engine::Button> instructionButton;
    engine::Ref<engine::GameObject> exitControl, guidedImage;
    engine::Ref<engine::PostProcessVolume> imageEffect;
    std::shared_ptr<engine::PostProcessProfile> guidedProfile;

    // The first frame: a missing key is created at "0"; "1" enters the mode and is written back "0".
    void Start() override;
    // The instruction button: "1" under the key, then the reload that enters the mode.
    void EnterClick();
    // The exit: the reload that leaves the mode, the key left at "0".
    void ExitClick();
    // Enters the mode now (the load that found "1").
    void LateInstructions();
    // The chain's step now waited for (0 outside guided mode, 1 the objective's next button).
    int Stage() const { return stage_; }

    // Makes a control usable or not; nothing for a null one.
    static void Usable(engine::Selectable* control, bool on);

  protected:
    // The module's controls, every one locked on entering.
    virtual void LockLab() {}
    // The reload of the bench (entering and leaving); by default the active scene loads again.
    virtual void ReloadBench();
    virtual void ReloadToLeave() { ReloadBench(); }
    bool At(int stage) const { return isInstructionClick && stage_ == stage; }
    void MoveTo(int stage) { stage_ = stage; }

  private:
    int stage_ = 0;
};

// Reads the key of a mode that lasts one load: a missing key is created at "0" (logging `missingLog`
// when it is not empty); true when it held "1", which is then written back "0".
bool ConsumeFirstVisitKey(const std::string& key, const std::string& missingLog = "");

// Gives a module's guided-mode class, registered by `b` (its `kit::ClassOf<Lab, T>()`), the
// family's fields and operations under the names its profile gives them; the module adds its hints
// and chain operations to what this returns.
template <class T>
engine::ClassBuilder<T> FirstVisitGuideFields(engine::ClassBuilder<T> b, const FirstVisitProfile& p) {
    const FirstVisitProfile::Names& n = p.names;
    b.Field(n.objectivePanel, &FirstVisitGuide::objectivePanel)
        .Field(n.objectiveRect, &FirstVisitGuide::objectiveRect)
        .Field(n.instructionButton, &FirstVisitGuide::instructionButton)
        .Field(n.exitControl, &FirstVisitGuide::exitControl)
        .Field(n.guidedImage, &FirstVisitGuide::guidedImage)
        .Field(n.imageEffect, &FirstVisitGuide::imageEffect)
        .Field(n.guidedProfile, &FirstVisitGuide::guidedProfile)
        .Method(n.enter, &FirstVisitGuide::EnterClick)
        .Method(n.exit, &FirstVisitGuide::ExitClick);
    return b;
}

}  // namespace kit
