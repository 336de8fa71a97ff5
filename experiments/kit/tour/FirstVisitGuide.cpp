/*
 * Carries a bench into its guided mode across a scene reload, using one stored preference as the
 * message. EnterClick stores "1" and reloads the active scene; Start in the fresh scene consumes
 * that value and calls LateInstructions, which sets up the panels, the image effect and the locks.
 * The key must be written before the reload, because the new scene's Start is what reads it. The
 * presets supply each bench's key, panel target and names.
 */
#include "experiments/kit/tour/FirstVisitGuide.h"

#include "engine/core/Log.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidanceHandOver.h"

namespace kit {

namespace {
// Sets what every bench must choose; the rest keeps the profile's defaults until a preset changes
// it. Keys have to differ between benches, or one bench would consume the other's request.
FirstVisitProfile Preset(const char* key, engine::Vector2 target) {
    FirstVisitProfile p;
    p.key = key;
    p.objectiveTarget = target;
    return p;
}
}  // namespace

FirstVisitProfile FirstVisitProfile::Momentum() {
    FirstVisitProfile p = Preset("momentum", {0, -1350});
    p.names.objectiveRect = "objeciveTransform";
    p.names.exitControl = "exitInstructionButton";
    p.names.guidedImage = "instructionImage";
    p.names.imageEffect = "postProceesing";
    p.names.guidedProfile = "instructionProfile";
    p.names.exit = "ExitInstructionClick";
    p.names.objectiveNext = "ObjectiveNextClick";
    return p;
}

FirstVisitProfile FirstVisitProfile::TerminalVelocity() {
    FirstVisitProfile p = Preset("tv", {0, -550});
    p.names.objectiveRect = "objectiveTransform";
    p.names.exitControl = "exitInstructionMode";
    p.names.guidedImage = "instructionImage";
    p.names.imageEffect = "postProcessing";
    p.names.guidedProfile = "instructionMode";
    p.names.exit = "ExitInstructionMode";
    p.names.objectiveNext = "ObjectiveNextClick";
    return p;
}

FirstVisitProfile FirstVisitProfile::MerryGoRound() {
    FirstVisitProfile p = Preset("centripetal", {0, -1000});
    // Logged only when Start finds no key. That same start then stores "0", so later starts stay
    // quiet while the key exists.
    p.missingKeyLog = "player pref is not there";
    p.names.objectiveRect = "objectivePanelRect";
    p.names.exitControl = "exitInstructionPanel";
    p.names.guidedImage = "instructionModeImage";
    p.names.imageEffect = "postProcessingObject";
    p.names.guidedProfile = "instructionMode";
    p.names.enter = "InstructionModeClick";
    p.names.exit = "ExitInstructionMode";
    p.names.objectiveNext = "ObjectiveButtonClick";
    return p;
}

FirstVisitProfile FirstVisitProfile::Diver() {
    FirstVisitProfile p = Preset("peke", {0, -1000});
    p.names.objectiveRect = "objectiveTransform";
    p.names.exitControl = "exitInstructionMode";
    p.names.guidedImage = "instrcutionImage";
    p.names.imageEffect = "postProcessing";
    p.names.guidedProfile = "instructionMode";
    p.names.exit = "ExitInstructionMode";
    p.names.objectiveNext = "ObjectiveClick";
    return p;
}

FirstVisitProfile FirstVisitProfile::Manometer() {
    FirstVisitProfile p = Preset("manometer", {0, -1250});
    // With this off, Start returns on a missing key before ConsumeFirstVisitKey can store "0", so
    // the key first appears when a click writes it.
    p.createMissingKey = false;
    p.names.objectiveRect = "objectiveTransform";
    p.names.instructionButton = "instrusctionButton";
    p.names.exitControl = "exitInstruction";
    p.names.guidedImage = "instructionImage";
    p.names.imageEffect = "postProcessVolume";
    p.names.guidedProfile = "instructionModeProfile";
    p.names.exit = "ExitInstructionMode";
    p.names.objectiveNext = "ObjectiveNextInstruction";
    return p;
}

FirstVisitProfile FirstVisitProfile::HydraulicLift() {
    FirstVisitProfile p = Preset("hydrauliclift", {0, -400});
    p.names.objectiveRect = "objectiveTransform";
    p.names.exitControl = "exitInstructionMode";
    p.names.guidedImage = "instructionImage";
    p.names.imageEffect = "postProcessing";
    p.names.guidedProfile = "instructionMode";
    p.names.exit = "ExitInstructionMode";
    p.names.objectiveNext = "ObjectiveNextClick";
    return p;
}

FirstVisitProfile FirstVisitProfile::MeasuringTools() {
    FirstVisitProfile p = Preset("measuringtools", {0, -950});
    p.names.objectiveRect = "objectiveTransform";
    p.names.exitControl = "exitInstructionMode";
    p.names.guidedImage = "instructionImage";
    p.names.imageEffect = "postProcessVolume";
    p.names.guidedProfile = "instructionModeProfile";
    p.names.exit = "ExitInstructionMode";
    p.names.objectiveNext = "ObjectiveNextClick";
    return p;
}

// Answers true once per request: a stored "1" becomes "0" and returns true, and the next call
// returns false. A missing key is created as "0" and so falls through to false. Any value other
// than "1" counts as a normal start and is left as it is.
bool ConsumeFirstVisitKey(const std::string& key, const std::string& missingLog) {
    if (!engine::Prefs::HasKey(key)) {
        if (!missingLog.empty()) engine::Log::Info(missingLog);
        engine::Prefs::SetString(key, "0");
    }
    if (engine::Prefs::GetString(key) != "1") return false;
    // Consumed here, so a reset, the exit or the next visit starts the bench normally.
    engine::Prefs::SetString(key, "0");
    return true;
}

void FirstVisitGuide::Usable(engine::Selectable* control, bool on) {
    if (control) control->interactable = on;
}

// On a first visit with the momentum preset the key is missing, becomes "0" and the bench starts
// normally; after EnterClick it reads "1" and the guided mode opens.
void FirstVisitGuide::Start() {
    if (settings.key.empty()) {
        engine::Log::Warning("FirstVisitGuide on '" + gameObject()->name +
                             "' has no key: its guided mode cannot survive the reload");
        return;
    }
    // A bench that never creates its key reads a missing one as a normal start.
    if (!settings.createMissingKey && !engine::Prefs::HasKey(settings.key)) return;
    if (ConsumeFirstVisitKey(settings.key, settings.missingKeyLog)) LateInstructions();
}

void FirstVisitGuide::EnterClick() {
    // Without a key the reload would lose the request and only restart the bench, so the click
    // does nothing.
    if (settings.key.empty()) return;
    engine::Prefs::SetString(settings.key, "1");
    ReloadBench();
}

// An empty key skips only the write; the reload still happens. Start has already put the key back
// to "0" in a guided load, so the write here repeats that value unless something has set it since.
void FirstVisitGuide::ExitClick() {
    ReloadToLeave();
    if (!settings.key.empty()) engine::Prefs::SetString(settings.key, "0");
}

void FirstVisitGuide::ReloadBench() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

// Runs from Start, after the key is consumed, so it works on a freshly loaded scene. Each object
// is optional: one left unset is skipped and the rest of the mode still starts.
void FirstVisitGuide::LateInstructions() {
    isInstructionClick = true;
    stage_ = 1;
    // Hidden while guided, so the mode can't be entered a second time from this button.
    if (instructionButton) instructionButton->gameObject()->SetActive(false);
    Show(exitControl, true);
    Show(guidedImage, true);
    Show(objectivePanel, true);
    // Slides the panel from where the scene placed it to the preset's anchored position in one
    // second, for example to (0, -1350) on the momentum bench.
    if (objectiveRect) engine::DOAnchorPos(objectiveRect.get(), settings.objectiveTarget, 1);
    // Both are needed: without a guided profile the effect keeps the one it has instead of being
    // given an empty one.
    if (imageEffect && guidedProfile) imageEffect->set_profile(guidedProfile);
    // The chain's hints lead alone for this load (the reload that leaves the guided mode brings the
    // guidance back), also when the guidance starts after this.
    TourTakesTheLead();
    LockLab();
}

}  // namespace kit
