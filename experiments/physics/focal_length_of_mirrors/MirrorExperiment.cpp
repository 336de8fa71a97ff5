/*
 * Drives the mirror bench from tab press to measuring stage: a tab button activates one
 * experiment's controller, a press on an everyday object draws a focal length for it, and the
 * controller shows or hides groups of scene objects to match. ActiveExperiment() decides which
 * controller a press applies to, by what is active in the scene. The inset, camera and tables are
 * reached through their `instance` pointers and serve both experiments, so a change of tab has to
 * set them up again. Preferences carry the chosen tab and a waiting request for the guide across a
 * reload of the scene.
 */
#include "experiments/physics/focal_length_of_mirrors/MirrorExperiment.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/focal_length_of_mirrors/BenchPieces.h"
#include "experiments/physics/focal_length_of_mirrors/InsetCameras.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/ObservationTables.h"
#include "experiments/physics/focal_length_of_mirrors/RealFocalLength.h"
#include "experiments/physics/focal_length_of_mirrors/RoughFocalLength.h"
#include "framework/instructions/InstructionsManager.h"

namespace FocalLengthOfMirrors {

using kit::Show;

// The time scale is global and may have been left at 0 by a pause, so it is put back to 1 before
// anything timed is started.
void UIManager::Start() {
    engine::Time::timeScale = 1;
    lastTabValue = engine::Prefs::GetInt(concaveOrConvex_Key, 0);
    // The tab is set after 0.1 s and the guide opens after 0.2 s. That order matters: StartCards
    // skips a card manager that is not active, so the tab's experiment has to be in place first.
    Invoke("SetAsPerLastSelectedTab", 0.1f);
    ToggleInsetViewCont(false);
    // The guide asked for on a bench already under way: it opens once the tab is set again.
    if (engine::Prefs::GetString(kGuideOnLoadKey, "0") == "1") {
        // Cleared before the guide opens, so one request opens it on one load and an ordinary
        // restart later does not.
        engine::Prefs::SetString(kGuideOnLoadKey, "0");
        StartCoroutine([](UIManager* self) -> engine::Routine {
            co_await engine::WaitForSeconds(0.2f);
            self->StartCards(0);
        }(this));
    }
}

// Static, so it can be asked without a UIManager. A controller that has no instance counts as not
// active.
bool UIManager::IsConcaveMirrorExpActive() {
    auto* c = ConcaveMirExpController::instance.get();
    return c && c->IsActive();
}

bool UIManager::IsConvexMirrorExpActive() {
    auto* c = ConvexMirExpController::instance.get();
    return c && c->IsActive();
}

// Changes the stored value alone: lastTabValue keeps what Start read, which is the tab this load
// opens with.
void UIManager::SaveTabKeyValue(int tabIndex) { engine::Prefs::SetInt(concaveOrConvex_Key, tabIndex); }

// Goes through the tab button's own click, so that whatever is attached to the button runs as for
// a real press. A value of 0, the default when nothing is stored, presses neither.
void UIManager::SetAsPerLastSelectedTab() {
    if (lastTabValue == 2 && convexTab_Button)
        convexTab_Button->onClick.Invoke();
    else if (lastTabValue == 1 && concaveTab_Button)
        concaveTab_Button->onClick.Invoke();
    // Written after the click, so the stored tab ends as the value Start read even if a click
    // handler stored something else.
    engine::Prefs::SetInt(concaveOrConvex_Key, lastTabValue);
}

// Loading the active scene again drops the stage, the chosen object and the cards; what has to
// outlast it must be in the preferences first.
void UIManager::Button_RestartSimulation() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void UIManager::SetGamePausedState(bool paused) { engine::Time::timeScale = paused ? 0.f : 1.f; }

void UIManager::ToggleInsetViewCont(bool isActive) {
    // Read before Show changes it: afterwards a first showing and a repeated one would look the
    // same.
    const bool wasShown = insetViewCont && insetViewCont->activeSelf();
    Show(insetViewCont, isActive);
    // Shown again while already shown (the stage has moved on): the panel follows the stage now,
    // as a fresh showing does.
    if (isActive && wasShown)
        if (auto* view = insetViewCont->GetComponent<InsetViewController>()) view->CheckForInsetActivation();
    // The inset camera draws on the screen itself: it goes with its view (a view button brings it back).
    if (auto* inset = CameraInsetManager::instance.get()) {
        if (!isActive) inset->ShowInsetCamera(false);
        inset->RefreshDrawing();
    }
}

namespace {
// Cards count as running once their start button has been hidden. A manager that is inactive or
// has no start button counts as not running.
bool Running(framework::InstructionsManager* m) {
    if (!m || !m->gameObject()->activeInHierarchy()) return false;
    auto* start = m->startInstruction_Btn.get();
    return start && !start->gameObject()->activeSelf();
}
framework::InstructionsManager* RunningCards() {
    auto* ui = UIManager::instance.get();
    if (!ui) return nullptr;
    for (auto* m : {ui->instructionManager_Concave.get(), ui->instructionManager_Convex.get()})
        if (Running(m)) return m;
    return nullptr;
}
}  // namespace

// Picks the guide's first card from the stage. Before a choice it is 0; in the 1.5 s after the
// press it is 1; in the rough stage it is 1 while the button that sends the tree far away is still
// shown.
int UIManager::CardForStage() {
    MirrorExpController* exp = ActiveExperiment();
    if (!exp || exp->experimentState == ExperimentState::None) return 0;
    if (exp->experimentState == ExperimentState::SelectingRealLifeObjects) {
        // Chosen, with its bench on its way: the card asks for the tree's button the bench brings,
        // not for the object the student has just clicked.
        RealLifeObjects* chosen = exp->currentSelectedObj.get();
        return chosen && chosen->choicePending ? 1 : 0;
    }
    // The rough stage with the tree still near: its first card asks for the button still there.
    FindingRoughFocalLength* rough = exp->roughFocalLength.get();
    if (exp->experimentState == ExperimentState::FindingRoughFocalLengths && rough &&
        rough->placeToInfinityButton && rough->placeToInfinityButton->activeInHierarchy())
        return 1;
    // Reached in the real stage, and in the rough stage once that button is gone.
    // Button_StartInstruction then reloads the scene instead of opening a card.
    return -1;
}

void UIManager::Button_StartInstruction() {
    // Pressed with the experiment under way, the first card asked for an object already chosen
    // and later ones for buttons gone: the guide starts at the card of the stage reached, or, where
    // no card fits, on the bench started afresh.
    const int card = CardForStage();
    if (card < 0) {
        // Stored before the load, since Start of the reloaded scene looks for it to open the
        // guide.
        engine::Prefs::SetString(kGuideOnLoadKey, "1");
        Button_RestartSimulation();
        return;
    }
    StartCards(card);
}

void UIManager::StartCards(int card) {
    bool started = false;
    for (auto* m : {instructionManager_Concave.get(), instructionManager_Convex.get()}) {
        // The manager of the tab not chosen is inactive and is passed over. If neither is active
        // nothing starts, and the tabs below stay usable.
        if (!m || !m->gameObject()->activeInHierarchy()) continue;
        m->OnClick_StartToShowInstruction();
        // The cards start at once: the objective is the hint above the bench.
        if (card > 0 && m->instructionCounter < card) m->instructionCounter = card - 1;
        // The counter was put one short of the card, so this call makes the last step and shows
        // it. For card 1, a counter of 0 stays 0 and then moves on; a counter already at `card` or
        // beyond is left alone.
        if (m->instructionCounter < card) m->ShowNextInstruction();
        started = true;
    }
    // The guide leads through the experiment it was started in until its end reloads the lab: the
    // other tab pressed mid-guide put its cards away, with the hints standing aside for them, and
    // left the student with neither.
    if (started)
        for (auto* tab : {concaveTab_Button.get(), convexTab_Button.get()})
            if (tab) tab->interactable = false;
}

// Sets both managers at once, so that with both present exactly one is active. StartCards and
// RunningCards rely on that to find the cards of the chosen tab.
void UIManager::Toggle_ConcaveOrConvex_Instruction(bool concave) {
    if (instructionManager_Concave) instructionManager_Concave->gameObject()->SetActive(concave);
    if (instructionManager_Convex) instructionManager_Convex->gameObject()->SetActive(!concave);
}

// The card is compared first, so an action done out of the guide's order, or with no guide
// running, moves nothing.
void UIManager::AdvanceInstructionsAt(int card) {
    if (auto* m = RunningCards(); m && m->instructionCounter == card) m->ShowNextInstruction();
}

int UIManager::CurrentCard() {
    auto* m = RunningCards();
    return m ? m->instructionCounter : -1;
}

// Follows what is active at the moment of the call, so the answer changes as soon as a tab swaps
// the two controllers. The concave one is asked first and would win if both were active. Callers
// have to handle null.
MirrorExpController* ActiveExperiment() {
    if (UIManager::IsConcaveMirrorExpActive()) return ConcaveMirExpController::instance.get();
    if (UIManager::IsConvexMirrorExpActive()) return ConvexMirExpController::instance.get();
    return nullptr;
}

// Relies on experimentType, which the derived class sets in Awake. The convex reading table button
// hidden here comes back when the rough stage is shown.
void MirrorExpController::Start() {
    experimentState = ExperimentState::SelectingRealLifeObjects;
    if (experimentType == MirrorExperimentType::ConvexMirror) Show(readingTableButton, false);
}

// Call it before the controller is deactivated. The active test keeps an experiment that is out of
// view from recording a step the student reached in the other one.
void MirrorExpController::NoteReachedStep() {
    if (gameObject()->activeInHierarchy()) reachedStep = kit::GuidanceCounter();
}

void MirrorExpController::Show_RealLifeObjects() {
    Show(realLifeObjects, true);
    for (auto* r : {&opticalBenchSetup, &findingRoughFocalLengthSetup, &findingRealFocalLengthSetup,
                    &objectsOnTheTableParent, &UI_FindingRoughFocalLength, &UI_FindingRealFocalLength,
                    &cameraPosSliderPanel})
        Show(*r, false);
}

void MirrorExpController::ShowAsLeft() {
    // ExperimentState::None counts as stage 0 too, so a controller whose Start has not set its
    // state yet still shows its objects.
    const int stage = experimentState == ExperimentState::FindingRealFocalLengths    ? 2
                      : experimentState == ExperimentState::FindingRoughFocalLengths ? 1
                                                                                     : 0;
    // Takes the later of the stage's first step and the step noted on leaving: with a stage
    // starting at 11, a noted 13 resumes at 13, while -1 (nothing noted) resumes at 11. A stage
    // without an entry in stageSteps makes no jump.
    if (stage < static_cast<int>(stageSteps.size()))
        kit::JumpToStep(std::max(stageSteps[stage], reachedStep));
    // The convex bench is looked along from its near end once its rough value is accepted.
    auto* tables = ObservationTablesController::instance.get();
    // The real stage implies an accepted rough value. The table is consulted for the rough stage,
    // where the value may be accepted before the stage changes.
    const bool accepted = stage == 2 || (tables && tables->convexTable && tables->convexTable->accepted);
    if (auto* left = SetCamera_LTFR_Objects::instance.get()) {
        if (accepted && experimentType == MirrorExperimentType::ConvexMirror)
            left->Set_ConvexM_Left();
        else
            left->SetAllDefault();
    }
    if (stage == 0) {
        Show_RealLifeObjects();
        if (auto* ui = UIManager::instance.get()) ui->ToggleInsetViewCont(false);
        // With no object's bench to bring back, the shared bench and the needle view below are
        // left untouched.
        return;
    }
    Show(opticalBenchSetup, true);
    const bool real = experimentState == ExperimentState::FindingRealFocalLengths;
    // The rough stage's inset is shown while its setup is (until the rough value is accepted).
    const bool rough = !real && findingRoughFocalLengthSetup && findingRoughFocalLengthSetup->activeSelf();
    if (auto* ui = UIManager::instance.get()) ui->ToggleInsetViewCont(real || rough);
    // The needle view is one instance for both experiments, so it may still hold the other one's
    // needle. In the real stage it is handed this experiment's own needle and that needle's sharp
    // position.
    NeedleStand* needle = realFocalLength ? realFocalLength->needleStand_2.get() : nullptr;
    if (auto* view = NewWay_ParallexSystem::instance.get(); view && needle && real)
        view->SetTargetNeedleAndPosX(needle, needle->sharpImageNeedlePos);
}

// Opens the bench after a choice. The convex tab moved the camera to its own place, so that
// experiment first brings it back to the normal one. The real stage's setup is shown already here,
// while its controls are not.
void MirrorExpController::Show_FindingRoughFocalLengthSetup() {
    if (experimentType == MirrorExperimentType::ConvexMirror)
        if (auto* motion = CameraMotion::instance.get()) motion->Button_SetCameraToNormalPosRot();
    for (auto* r : {&readingTableButton, &findingRoughFocalLengthSetup, &UI_FindingRoughFocalLength,
                    &opticalBenchSetup, &findingRealFocalLengthSetup, &objectsOnTheTableParent})
        Show(*r, true);
    Show(realLifeObjects, false);
    if (hintText) kit::SetText(hintText.get(), roughHint);
    // The inset of the rough stage: the screen seen from the mirror.
    if (auto* ui = UIManager::instance.get()) ui->ToggleInsetViewCont(true);
}

// Swaps the rough stage's setup and controls for the real stage's hint, leaving the bench shown.
// It does not change experimentState: that is for the caller to do.
void MirrorExpController::Show_FindingRealFocalLenghtSetup() {
    BringThemToTheFront();
    if (hintText) kit::SetText(hintText.get(), realHint);
    Show(realLifeObjects, false);
    Show(findingRoughFocalLengthSetup, false);
    Show(UI_FindingRoughFocalLength, false);
    // The rough stage's inset goes with it; the needle view comes when the piece is on the bench.
    if (auto* ui = UIManager::instance.get()) ui->ToggleInsetViewCont(false);
}

// Front means a smaller local z, so a negative amount moves the object back.
void MirrorExpController::BringTransformToFront(engine::Transform* t, float amount) {
    if (!t) return;
    engine::Vector3 p = t->localPosition;
    p.z -= amount;
    t->localPosition = p;
}

void MirrorExpController::BringThemToTheFront() {
    // The shift is relative, so a second pass would add to the first: a bench at z 2 goes to 1.5
    // and must stay there however often the stage is shown.
    if (takenFront) return;
    for (auto* r : {&opticalBenchSetup, &findingRealFocalLengthSetup, &objectsOnTheTableParent})
        if (*r) BringTransformToFront((*r)->transform(), 0.5f);
    takenFront = true;
}

void MirrorExpController::ToggleParallexErrorSlider(bool isActive, engine::GameObject* stand) {
    auto* slider = ParallexErrorSlider::instance.get();
    if (!slider) {
        kit::ReportMissing("the parallax-error slider", this);
        return;
    }
    slider->gameObject()->SetActive(isActive);
    // Hiding the slider also drops its target, so it does not hold on to a stand it no longer
    // serves.
    slider->SetTarget(isActive ? stand : nullptr);
}

void MirrorExpController::ResetSetup() {
    for (auto* r : {&opticalBenchSetup, &findingRealFocalLengthSetup, &objectsOnTheTableParent})
        if (*r) {
            BringTransformToFront((*r)->transform(), -1);
            (*r)->SetActive(false);
        }
}

// Spreads one draw to everything that depends on it: this controller, the rough stage and the
// table of its own experiment. It runs at the press, before the bench appears, so the bench opens
// with the values in place.
void MirrorExpController::SetCurrentObjectFocalData(const ObjectFocalLengthData& data) {
    currentFocalLength = data.focalLength;
    currentSelectedObjetFactor = data.measureScaleFactor;
    if (auto* rough = roughFocalLength.get()) {
        rough->SetSelectedObjectFactor(data.measureScaleFactor);
        // The rough stage's mark takes whole numbers and the fraction is cut, not rounded: 12.7
        // becomes 12. The tables get the full value.
        rough->SetCurrentFocalLengthValueTransform(static_cast<int>(data.focalLength));
    }
    if (auto* tables = ObservationTablesController::instance.get()) {
        if (experimentType == MirrorExperimentType::ConcaveMirror && tables->concaveTable)
            tables->concaveTable->SetObjectSpecificRoughFocalLength(data.focalLength);
        if (experimentType == MirrorExperimentType::ConvexMirror && tables->convexTable)
            tables->convexTable->SetObjectSpecificRoughFocalLength(data.focalLength);
    }
}

// ParkingLight and BulletBike have a look in the convex experiment only; in the concave one they
// give "None" and 0, and the 0 tells SetMirrorTypeTextAndScale to leave the mirror's size alone.
MirrorExpController::MirrorLook MirrorExpController::LookFor(MirrorExperimentType experiment,
                                                             RealLifeObjectType object) {
    const bool concave = experiment == MirrorExperimentType::ConcaveMirror;
    switch (object) {
        case RealLifeObjectType::Spoon:
            return {"Spoon Mirror", 1.3f};
        case RealLifeObjectType::Microscope:
            return {"Microscope Mirror", concave ? 1.0f : 1.3f};
        case RealLifeObjectType::MakeupMirror:
            return {"Makeup Mirror", concave ? 1.6f : 1.7f};
        case RealLifeObjectType::ParkingLight:
            return concave ? MirrorLook{"None", 0} : MirrorLook{"Parking Mirror", 1.6f};
        case RealLifeObjectType::BulletBike:
            return concave ? MirrorLook{"None", 0} : MirrorLook{"Bike Mirror", 1.0f};
    }
    return {"None", 0};
}

// Runs after the frame's updates, so the name follows an anchor that has just been moved. The
// order of mirrorNameAnchors is their priority when several are shown.
void MirrorExpController::LateUpdate() {
    if (!mirrorText || mirrorNameAnchors.empty()) return;
    engine::Transform* at = nullptr;
    for (auto& a : mirrorNameAnchors)
        if (a && a->gameObject()->activeInHierarchy()) {
            at = a.get();
            break;
        }
    engine::GameObject* name = mirrorText->gameObject();
    // Switched only when its state has to change, not on each frame.
    if (name->activeSelf() != (at != nullptr)) name->SetActive(at != nullptr);
    if (at) name->transform()->SetPosition(at->position());
}

void MirrorExpController::SetMirrorTypeTextAndScale(RealLifeObjectType objectType) {
    selectedObjectType = objectType;
    MirrorLook look = LookFor(experimentType, objectType);
    if (mirrorText) kit::SetText(mirrorText.get(), look.caption);
    if (look.scale > 0)
        if (auto* real = realFocalLength.get()) real->SetMirrorScale(look.scale);
    if (auto* inset = CameraInsetManager::instance.get()) inset->TakeObjectPoses(experimentType, objectType);
}

// Pressing the tab already open also works: its step is noted again and ShowAsLeft resumes there.
// On a change of tab the first call notes the convex step, and the second finds the concave
// controller still inactive and records nothing.
void UseCaseExperimentController::Button_ConcaveMirror_Setup() {
    if (convexMirror_Exp_Parent) {
        convexMirror_Exp_Parent->NoteReachedStep();
        convexMirror_Exp_Parent->gameObject()->SetActive(false);
    }
    if (concaveMirror_Exp_Parent) concaveMirror_Exp_Parent->NoteReachedStep();
    if (concaveMirror_Exp_Parent) concaveMirror_Exp_Parent->gameObject()->SetActive(true);
    Show(concaveSpecificUIParent, true);
    Show(convexSpecificUIParent, false);
    // Comes after the activation, because what is shown here belongs to the experiment that has
    // just become the active one.
    if (concaveMirror_Exp_Parent) concaveMirror_Exp_Parent->ShowAsLeft();
    if (auto* motion = CameraMotion::instance.get())
        motion->SetCameraMotionToTransform(cameraNormalPos.get(), 2);
}

void UseCaseExperimentController::Button_ConvexMirror_Setup() {
    if (concaveMirror_Exp_Parent) {
        concaveMirror_Exp_Parent->NoteReachedStep();
        // The concave controller has to be off before ShowAsLeft runs: ActiveExperiment asks it
        // first and would otherwise go on returning it.
        concaveMirror_Exp_Parent->gameObject()->SetActive(false);
    }
    if (convexMirror_Exp_Parent) convexMirror_Exp_Parent->NoteReachedStep();
    if (convexMirror_Exp_Parent) convexMirror_Exp_Parent->gameObject()->SetActive(true);
    Show(concaveSpecificUIParent, false);
    Show(convexSpecificUIParent, true);
    if (convexMirror_Exp_Parent) convexMirror_Exp_Parent->ShowAsLeft();
    if (auto* motion = CameraMotion::instance.get())
        motion->SetCameraMotionToTransform(cameraConvexPos.get(), 2);
}

void RealLifeObjects::OnMouseDown() { OnMouseDownOnThisObject(); }

void RealLifeObjects::OnMouseDownOnThisObject() {
    MirrorExpController* exp = ActiveExperiment();
    // An empty list must be turned away here: size() - 1 below would wrap round to a huge index.
    if (!exp || choicePending || focalData.empty()) {
        if (focalData.empty()) engine::Debug::LogWarning(gameObject()->name + ": no focal data to draw from");
        return;
    }
    static std::mt19937 random(std::random_device{}());
    // The generator is shared by all objects. A nonzero seed restarts it at each press, so the
    // same seed and list draw the same entry every time.
    if (seed) random.seed(static_cast<unsigned>(seed));
    // Both ends are included: three entries give the indices 0, 1 and 2.
    std::uniform_int_distribution<size_t> pick(0, focalData.size() - 1);
    exp->SetCurrentObjectFocalData(focalData[pick(random)]);
    exp->currentSelectedObj = this;
    Show(animatorChild, true);
    // Blocks further presses on this object until the delayed call clears it, and tells
    // CardForStage that the bench is on its way.
    choicePending = true;
    Invoke("Activate_FindingFocalLengthSetup", 1.5f);
}

void RealLifeObjects::Activate_FindingFocalLengthSetup() {
    // Cleared before the early return, so the object can be pressed again even if no experiment is
    // active by now.
    choicePending = false;
    MirrorExpController* exp = ActiveExperiment();
    if (!exp) return;
    // The caption, the scale and the inset's poses are set before the bench is shown, so it does
    // not appear with the previous object's.
    exp->SetMirrorTypeTextAndScale(objectType);
    exp->Show_FindingRoughFocalLengthSetup();
    exp->experimentState = ExperimentState::FindingRoughFocalLengths;
    // The hint and the card move on with the bench: the rough stage is there only now, not at the
    // click 1.5 s before.
    if (!exp->stageSteps.empty()) kit::ReportStep(exp->stageSteps[0]);
    // Moves on from card 0, the one that asks for an object. A guide opened during the wait
    // already stands at card 1 and is left there.
    UIManager::AdvanceInstructionsAt(0);
}

void RealLifeObjects::ResetObject() { Show(animatorChild, false); }

}  // namespace FocalLengthOfMirrors
