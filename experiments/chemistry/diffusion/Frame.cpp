/*
 * Connects the screen's controls, the camera and the guided tour to the bench. An activity button
 * leads to one shared entry routine that resets the bench, remembers the choice, restyles the
 * buttons and swaps objects and panels; the caller then sets the camera and the guidance step. The
 * guided tour is a chain of hooks, each hiding its own hint, showing the next and unlocking just
 * the control that step needs. The remembered activity carries the choice through the scene
 * reloads that the resets use.
 */
#include "experiments/chemistry/diffusion/Frame.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/common/WayBack.h"

namespace Diffusion {

namespace {
// Null buttons are skipped here, so the list version below and the tour's hooks can pass scene
// references that were not set.
void Interactable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}
void Interactable(const std::vector<engine::Ref<engine::Button>>& bs, bool on) {
    for (auto& b : bs) Interactable(b.get(), on);
}
// Gives the tour only while the guided mode is on, so `if (auto* tour = Tour())` both tests the
// mode and fetches the object.
InstructionDataDiffusion* Tour() { return InGuidedMode() ? InstructionDataDiffusion::instance.get() : nullptr; }
}  // namespace

// A tour object in the scene is not enough; the mode must also have been entered. A true result
// therefore means that the instance exists, which UIManager::Update relies on.
bool InGuidedMode() {
    auto* t = InstructionDataDiffusion::instance.get();
    return t && t->isInstructionClick;
}

// --- the screen ------------------------------------------------------------------------------

void UIManager::Awake() {
    // The first one published stays (a second screen in the scene does not take over).
    if (!instance) Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void UIManager::Start() {
    // The guided mode opens in the air activity, whichever of the two starts first.
    if (InGuidedMode()) return;
    // Outside the guided mode the last activity is opened again, which is how a reset comes back
    // to where it was. In guided mode BeforeTourStarts opens the air instead.
    CheckForSceneStat(engine::SceneManager::GetActiveScene(), engine::LoadSceneMode::Single);
}

// Turns the stored name back into an activity and presses its button. The names must match those
// from ActivityName; other text falls through to the activity set on the bench, or to air without
// a bench. The load mode is only logged.
void UIManager::CheckForSceneStat(const engine::Scene& scene, engine::LoadSceneMode mode) {
    if (!scene.IsValid()) {
        engine::Log::Info("scene is not loaded");
        return;
    }
    engine::Log::Info(std::string("scenne name :") + (mode == engine::LoadSceneMode::Single ? "Single" : "Additive"));
    std::string remembered = engine::Prefs::GetString(kActivityKey);
    if (remembered == "DiffusionInAir") return PressModeButton(ActiveScene::DiffusionInAir);
    if (remembered == "DiffusionInLiquid") return PressModeButton(ActiveScene::DiffusionInLiquid);
    if (remembered == "AmmoniumChlorideExperiment") {
        engine::Log::Info("callling");
        return PressModeButton(ActiveScene::AmmoniumChlorideExperiment);
    }
    // Nothing remembered: the activity the bench is set to.
    auto* app = AppManager::instance.get();
    PressModeButton(app ? app->activeEnvironment : ActiveScene::DiffusionInAir);
}

void UIManager::PressModeButton(ActiveScene activity) {
    // Through the button, so whatever else the scene binds to it runs as on a click.
    const auto i = static_cast<size_t>(activity);
    // The list is indexed by the enum's values: 0 air, 1 ammonium chloride, 2 liquid. When the
    // list is too short or the entry is empty, the activity's method is called directly below.
    if (i < modeSelectionList.size() && modeSelectionList[i]) return modeSelectionList[i]->onClick.Invoke();
    if (activity == ActiveScene::DiffusionInLiquid) return LiquidDiffusion();
    if (activity == ActiveScene::AmmoniumChlorideExperiment) return AmmoniumChlorideExperiment();
    AirDiffusion();
}

// ShowRingWithGas awaits this twice in a row, so a change here moves both the ring's label and its
// reset button.
engine::Routine UIManager::Wait() {
    engine::Log::Info("calling");
    co_await engine::WaitForSeconds(5);
}

// Marks one entry and puts the others back to plain, so a single call moves the mark. An index
// that fits no entry, such as -1, clears the marks of the whole list.
void MarkButton(const std::vector<engine::Ref<engine::Button>>& list, int marked) {
    const engine::Color kMarked{0x58 / 255.f, 0x5E / 255.f, 0x55 / 255.f, 1};  // "#585E55"
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        engine::Button* b = list[i].get();
        if (!b) continue;
        const bool on = i == marked;
        if (auto* img = b->GetComponent<engine::Image>()) img->color = on ? kMarked : engine::Color{1, 1, 1, 1};
        // The caption found may be another kind of text component; the cast then gives null and
        // only the image is recoloured.
        if (auto* t = dynamic_cast<engine::Text*>(kit::FindTextComponent(b->gameObject()))) {
            t->color = on ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
            t->fontStyle = on ? engine::FontStyle::Bold : engine::FontStyle::Normal;
        }
    }
}

// Finds the list's button under the pointer, marks it and returns its index, or returns -1 and
// leaves the marks alone. The answer depends on where the pointer is and not on who called, which
// is why SetTemperature has a fallback.
int UIManager::SetButtonColor(const std::vector<engine::Ref<engine::Button>>& list) {
    engine::PointerEventData pointer(engine::EventSystem::current.get());
    pointer.position = engine::Vector2(engine::Input::mousePosition.x, engine::Input::mousePosition.y);
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(pointer, hits);
    engine::Log::Info("raycast count : " + std::to_string(hits.size()));
    for (size_t h = 0; h < hits.size() && h < 2; ++h)
        engine::Log::Info("raycast " + std::to_string(h) + " : " + hits[h].gameObject->name);
    // The hit is often a caption or an image inside a button, so each hit is followed up through
    // its parents until one is in the list. The hits are taken in the order given, and the first
    // match wins.
    for (const auto& hit : hits)
        for (engine::Transform* t = hit.gameObject->transform(); t; t = t->parent())
            for (int i = 0; i < static_cast<int>(list.size()); ++i)
                if (list[i] && list[i]->gameObject() == t->gameObject()) {
                    MarkButton(list, i);
                    return i;
                }
    return -1;
}

// The stored activity lasts through reloads but not past quitting: the next start opens in the air
// activity.
void UIManager::OnApplicationQuit() { engine::Prefs::SetString(kActivityKey, "DiffusionInAir"); }

void UIManager::Update() {
    // Done each frame, so the activity buttons come back by themselves after the guided mode had
    // locked them.
    if (!InGuidedMode()) {
        Interactable(modeSelectionList, true);
        return;
    }
    auto* tour = InstructionDataDiffusion::instance.get();
    // This lock has to come before the check below. amoChloExpStarted is still set when the ring
    // has been watched, so the list is disabled first and the liquid's button then enabled again;
    // the other way round it would stay locked.
    if (AnimationEventReceiver::amoChloExpStarted || AnimationEventReceiver::liquidExpStarted)
        Interactable(modeSelectionList, false);
    if (modeSelectionList.size() < 3) return;
    if (tour->isObserveAmmoniaDone) {
        // After the ring has been watched only entry 2, the liquid, can be chosen.
        Interactable(modeSelectionList[2].get(), true);
        Interactable(modeSelectionList[0].get(), false);
        Interactable(modeSelectionList[1].get(), false);
    } else {
        // Entry 1, the ammonium chloride, is not touched here; ObserveMoluculesAtTempChange
        // unlocks it and this method leaves that in place.
        Interactable(modeSelectionList[2].get(), false);
    }
}

// The entry common to the three activities. AirDiffusion reads activeEnvironment before calling,
// because it is overwritten here.
void UIManager::Enter(ActiveScene activity) {
    auto* app = AppManager::instance.get();
    // A dip left half done (its bag hidden with the activity, its clip's end never coming) is
    // given up, so that the bag can be dipped again.
    AnimationEventReceiver::liquidExpStarted = false;
    if (app) {
        app->activeEnvironment = activity;
        // The ring has no timer of its own to restart, so entering it leaves the time as it is.
        if (activity != ActiveScene::AmmoniumChlorideExperiment) ResetTimer();
        // The liquid's timer counts from its first dip: its dips start again with it.
        if (activity == ActiveScene::DiffusionInLiquid) app->StartLiquidAfresh();
        // So does the air's, from the gas let in and the lid opened.
        if (activity == ActiveScene::DiffusionInAir) app->StartAirAfresh();
    }
    // Stored on each entry, so that a reset, which reloads the scene, returns to this activity
    // through CheckForSceneStat.
    engine::Prefs::SetString(kActivityKey, ActivityName(activity));
    const int chosen = static_cast<int>(activity);
    // Buttons stand in the enum's order. Child 0 of a button holds its caption and child 1 is the
    // mark shown only on the chosen one, so the child order in the scene matters.
    for (int i = 0; i < static_cast<int>(modeSelectionList.size()); ++i) {
        engine::Button* b = modeSelectionList[i].get();
        if (!b) continue;
        bool on = i == chosen;
        kit::Show(kit::ChildIfAny(b->gameObject(), 1), on);
        if (auto* caption = kit::FindTextComponent(kit::ChildIfAny(b->gameObject(), 0)))
            if (auto* t = dynamic_cast<engine::Text*>(caption)) t->fontStyle = on ? engine::FontStyle::Bold : engine::FontStyle::Normal;
        if (auto* img = b->GetComponent<engine::Image>()) img->color = on ? clickColor : unClickColor;
    }
    // One group of objects and, below, one panel is shown for the activity; the other two are
    // hidden in the same pass.
    if (app) {
        kit::Show(app->airMoleculeObjects, activity == ActiveScene::DiffusionInAir);
        kit::Show(app->ammoniumChlorideObjects, activity == ActiveScene::AmmoniumChlorideExperiment);
        kit::Show(app->liquidMoleculeObjects, activity == ActiveScene::DiffusionInLiquid);
    }
    if (activity == ActiveScene::AmmoniumChlorideExperiment && diffusionInAirUI)
        engine::Log::Info(std::string("ui active self :") + (diffusionInAirUI->activeSelf() ? "True" : "False"));
    kit::Show(diffusionInAirUI, activity == ActiveScene::DiffusionInAir);
    kit::Show(ammoniumDiffusionUI, activity == ActiveScene::AmmoniumChlorideExperiment);
    kit::Show(diffusionLiquidUI, activity == ActiveScene::DiffusionInLiquid);
}

// comingBack is worked out before Enter changes the activity. Opening the scene in air, or
// pressing the air button while already there, is no return: the bench starts again but the
// guidance keeps its step.
void UIManager::AirDiffusion() {
    auto* app = AppManager::instance.get();
    const bool comingBack = app && app->activeEnvironment != ActiveScene::DiffusionInAir;
    Enter(ActiveScene::DiffusionInAir);
    if (auto* cam = MouseMovement::instance.get()) cam->CameraSettingsForAir();
    // Back from another activity the gas and the lid start again: so does the guidance, at the gas
    // (or at the container, when its molecules were never shown).
    if (comingBack) kit::JumpToStep(app->isMoleculeVisible ? kReleaseGas : kClickContainer);
}

// The guidance jumps to opening the first bottle, while the step saved for resuming is the earlier
// one, choosing this activity.
void UIManager::AmmoniumChlorideExperiment() {
    Enter(ActiveScene::AmmoniumChlorideExperiment);
    if (auto* tour = Tour()) tour->OnAmmoniaEntered();
    if (auto* cam = MouseMovement::instance.get()) cam->CameraSettingsForAmoChoExp();
    kit::JumpToStep(kOpenBottleOne);
    kit::SaveResumeStep(kChooseAmmonia, false);
}

// Here the step jumped to and the step saved for resuming are the same, the cold dip.
void UIManager::LiquidDiffusion() {
    Enter(ActiveScene::DiffusionInLiquid);
    if (auto* tour = Tour()) tour->OnLiquidEntered();
    if (auto* cam = MouseMovement::instance.get()) cam->CameraSettingsForLiquid();
    kit::JumpToStep(kDipCold);
    kit::SaveResumeStep(kDipCold, false);
}

// The gas gets its speed from the last temperature chosen, 10 for a temperature of 15 for example,
// before the stream starts. If `temp` is none of the three known values, the speed already set is
// kept.
void UIManager::GasButtonPressed() {
    auto* app = AppManager::instance.get();
    if (!app) return;
    if (auto speed = MoleculeSpeedFor(temp))
        if (app->gasMoleculesParent)
            if (auto* g = app->gasMoleculesParent->GetComponent<GasMolecularMovement>()) g->speed = *speed;
    engine::Log::Info("It's hurting, please leave me!!!");
    app->ReleaseGas();
}

// Also the end of the guided hint's own press. Guidance hears of each release, while the tour
// takes only the first after the container was clicked.
void UIManager::GasButtonReleased() {
    engine::Log::Info("Thanks for leaving me alone");
    if (auto* app = AppManager::instance.get()) app->DontReleaseGas();
    if (auto* tour = Tour()) tour->OnGasReleased();
    kit::ReportStep(kReleaseGas);
}

// The flag is flipped first and then passed on as the wanted state; StartAirAfresh sets it back to
// false. The tour, the guidance step and the delayed watching step follow a closing press too.
void UIManager::OpenContainer() {
    isContainerOpen = !isContainerOpen;
    if (auto* app = AppManager::instance.get()) app->OpenContainer(isContainerOpen);
    if (auto* tour = Tour()) tour->OnContainerOpened();
    kit::ReportStep(kOpenContainer);
    Invoke("ObserveTimerDalay", static_cast<float>(observeDelayCHelp));
}

// This method and the next are reached by name through Invoke, so the spelling must match the
// strings in OpenContainer and SelectionManager::HandleClick.
void UIManager::ObserveTimerDalay() { kit::ReportStepAtGate(kWatchGasSpread); }
void UIManager::ObserveTimerLiquidChelp() { kit::ReportStepAtGate(kWatchColdWater); }

// `pressed` is the place of the temperature in both button lists: 50 is 0, 15 is 1 and 1 is 2. The
// value is stored as well as applied, because GasButtonPressed reads it again when gas is next let
// in.
void UIManager::SetTemperature(float t, int pressed) {
    temp = t;
    for (int i = 0; i < static_cast<int>(tempButtons.size()); ++i)
        if (tempButtons[i]) tempButtons[i]->color = i == pressed ? clickColor : unClickColor;
    // The chosen temperature reads as chosen: the one clicked, or the one pressed for the student
    // (the guided mode's hint) when the pointer is elsewhere.
    if (SetButtonColor(tempratureButtonsList) < 0) MarkButton(tempratureButtonsList, pressed);
    // A temperature without a speed of its own moves the molecules at 10, the speed of 15. The
    // result goes to the air outside, the air in the container and the gas already let in.
    float speed = MoleculeSpeedFor(t).value_or(10.f);
    if (auto* app = AppManager::instance.get()) {
        for (auto* holder : {app->airMoleculeParent.get(), app->airMoleculesInContainerParent.get()})
            if (holder)
                if (auto* r = holder->GetComponent<RandomizeForce>()) r->speed = speed;
        if (app->gasMoleculesParent)
            if (auto* g = app->gasMoleculesParent->GetComponent<GasMolecularMovement>()) g->speed = speed;
    }
    // Only 50 moves the tour on, as it is the one temperature the tour unlocks.
    if (t == 50)
        if (auto* tour = Tour()) tour->OnTemperature50();
    kit::ReportStep(kChangeTemperature);
}

void UIManager::SetTempratureTo50() { SetTemperature(50, 0); }
void UIManager::SetTempratureTo15() { SetTemperature(15, 1); }
void UIManager::SetTempratureTo1() { SetTemperature(1, 2); }

// Pausing sets the time scale to 0, which stops the bench's timer because it adds up scaled time;
// a dip's fade switches to real time and still finishes. The play sprite is shown while paused,
// since it stands for what the next press does.
void UIManager::PlayPause() {
    m_bPause = !m_bPause;
    kit::Show(playSprite, m_bPause);
    kit::Show(pauseSprite, !m_bPause);
    engine::Time::timeScale = m_bPause ? 0.f : 1.f;
    if (auto* tour = Tour()) tour->OnPaused(m_bPause);
}

void UIManager::Reset() {
    kit::ResumeHereAfterReload(kResetAirBench);
    // The time scale belongs to the engine and not to the scene, so a reset made while paused
    // would otherwise load a bench that stands still.
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void UIManager::CloseMe() {
    engine::Log::Info("this function use to close the application");
    // The lab's own close control takes the app's way back, which puts back what the lab changed.
    kit::TakeTheWayBack(kModule);
}

// Stops the count but keeps the time reached; ResetTimer also clears it.
void UIManager::StopTimer() {
    if (auto* app = AppManager::instance.get()) app->timerStarts = false;
}

// Both activities share one timer, so both of their fields are put back to zero, even when there
// is no bench.
void UIManager::ResetTimer() {
    if (auto* app = AppManager::instance.get()) {
        app->timerStarts = false;
        app->timerText = 0;
    }
    kit::SetText(timerTextComponent.get(), "0.00");
    kit::SetText(timerInLiquidTextComponent.get(), "0.00");
}

// Called from DippedOut with the new count. The panel is updated in both modes; the tour decides
// from the count whether another dip is needed.
void UIManager::ColdWaterDipUI(float count) {
    kit::SetText(dipTextInColdWater.get(), DipsText(count));
    if (auto* tour = Tour()) tour->OnColdDipDone(count);
}

void UIManager::HotWaterDipUI(float count) {
    kit::SetText(dipTextInHotWater.get(), DipsText(count));
    if (auto* tour = Tour()) tour->OnHotDipDone(count);
}

// --- the camera ------------------------------------------------------------------------------

kit::CameraProfile CameraProfile() {
    // The step-orbit bench of 20 to 70 degrees, whose zoom buttons reach 100 and whose wheel marks
    // the zoom on every notch; its tour's camera steps are the lab's.
    kit::CameraProfile p = kit::CameraProfile::StepOrbitBench(20, 70);
    p.zoomButtonGuards = std::make_pair(20.f, 100.f);
    p.wheelMarks = kit::CameraProfile::MarksScrolling::Always;
    return p;
}

void MouseMovement::Start() {
    kit::OrbitZoomCamera::Start();
    kit::Show(cameraSliderContainer, true);
}

// The target is replaced even when there is no pose; the camera then stays where it is and turns
// about the new target. The pose is applied before TakeUpFromHere, which has to read the final
// placement.
void MouseMovement::SetUpFor(engine::Transform* t, engine::GameObject* pose) {
    target = t;
    engine::Camera* cam = engine::Camera::main();
    if (cam && pose) {
        cam->transform()->SetPosition(pose->transform()->position());
        cam->transform()->SetEulerAngles(pose->transform()->eulerAngles());
    }
    // The first turn goes on from where the pose put the camera, at its distance from the target.
    TakeUpFromHere();
}

// Sets only the upper tilt limit. The ring does the same, while the liquid sets only the lower
// one; the other limit keeps its value.
void MouseMovement::CameraSettingsForAir() {
    yMaxLimit = 50;
    SetUpFor(targetDiffusionInAir.get(), camFrontDiffusion.get());
}

void MouseMovement::CameraSettingsForAmoChoExp() {
    yMaxLimit = 50;
    SetUpFor(targetAmmoniumChlorideExperiment.get(), camFrontPosAmmon.get());
}

void MouseMovement::CameraSettingsForLiquid() {
    yMinLimit = 10;
    SetUpFor(targetDiffusionInLiquid.get(), camFrontPosLiquid.get());
}

// Moves the tour from the zoom hint to the orbit hint. It acts only while the zoom hint is up, so
// further zooming changes nothing, and isMouseOrbit shuts it off once the orbit lesson is over.
void MouseMovement::ZoomMarked() {
    auto* tour = Tour();
    if (!tour || isMouseOrbit) return;
    if (tour->camZoomClickI && tour->camZoomClickI->activeSelf()) {
        engine::Log::Info("ggg");
        kit::Show(tour->camZoomClickI, false);
        kit::Show(tour->camOrbitClickI, true);
    }
}

// An orbit counts only after zooming: AfterTourStarts clears isScrolling, and until it is set
// again the release is ignored. isMouseOrbit keeps the lesson from ending twice.
void MouseMovement::OrbitReleased() {
    auto* tour = Tour();
    if (!tour || !isScrolling || isMouseOrbit) return;
    engine::Log::Info("hhh");
    tour->EndOrbitLesson();
}

// The bench's flag has the opposite sense: ReleaseGas clears moveItRandom, so the gas drifts while
// it is streaming in, and DontReleaseGas sets it again. Without a bench the gas drifts.
bool GasMolecularMovement::Drifts() const {
    auto* app = AppManager::instance.get();
    return !app || !app->moveItRandom;
}

// --- the guided mode -------------------------------------------------------------------------

InstructionDataDiffusion::InstructionDataDiffusion() {
    enterOnLoadKey = kGuidedKey;
    objectiveOutPosition = engine::Vector2(0, -1250);
    zoomLessonFieldOfView = 50;
}

// UIManager::Start returns early in guided mode, so the air activity is opened from here.
void InstructionDataDiffusion::BeforeTourStarts() {
    if (auto* ui = UIManager::instance.get()) ui->AirDiffusion();
}

// Locks the camera, the buttons and the clickable colliders so that the student starts with
// nothing but the objective. The later hooks unlock one control at a time, so a control added to
// the screen should be locked here too.
void InstructionDataDiffusion::AfterTourStarts() {
    auto* cam = MouseMovement::instance.get();
    if (cam) {
        // Cleared so that a zoom made before the tour cannot count as its zoom lesson.
        cam->isScrolling = false;
        cam->TourZoom(60);
        cam->set_enabled(false);
        Interactable(cam->cameraZoomInButton.get(), false);
        Interactable(cam->cameraZoomOutButton.get(), false);
        if (cam->cameraZoomInOutSlider) cam->cameraZoomInOutSlider->interactable = false;
    }
    if (auto* ui = UIManager::instance.get()) {
        Interactable(ui->playPauseButton.get(), false);
        Interactable(ui->resetButton.get(), false);
        if (ui->backButton) Interactable(ui->backButton->GetComponent<engine::Button>(), false);
        Interactable(ui->modeSelectionList, false);
        Interactable(ui->tempratureButtonsList, false);
        Interactable(ui->gasRealeseButton.get(), false);
        Interactable(ui->containerOpenButton.get(), false);
        kit::Show(ui->colliderRoom, false);
    }
    kit::ShowAll(classRoomColliders, false);
    // Hidden until EndOrbitLesson shows it, so the container cannot be clicked before the camera
    // lessons are over.
    kit::Show(glassContainerCollider, false);
}

// The panel closes in either mode; the camera and the zoom hint follow only in guided mode.
void InstructionDataDiffusion::ObjectiveClick() {
    kit::Show(objectivePanel, false);
    if (!isInstructionClick) return;
    if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(true);
    kit::Show(camZoomClickI, true);
}

void InstructionDataDiffusion::CameraOrbit() { EndOrbitLesson(); }

// Reached from a finished orbit or directly through CameraOrbit. It marks the lesson as over,
// makes the container clickable with its hint and brings the camera back to the front view.
void InstructionDataDiffusion::EndOrbitLesson() {
    auto* cam = MouseMovement::instance.get();
    if (cam) cam->isMouseOrbit = true;
    kit::Show(camOrbitClickI, false);
    if (auto* ui = UIManager::instance.get()) kit::Show(ui->colliderRoom, true);
    kit::Show(glassContainerCollider, true);
    kit::Show(onBoxI, true);
    // The hints above go on even without a camera; only the camera's return needs one.
    if (!cam) return;
    // Control by hand is switched off before the glide, so that the mouse and the glide do not
    // move the camera at once.
    cam->set_enabled(false);
    kit::GlideToPose(cam->gameObject(), cam->camFrontPos.get(), 1, 1);
    cam->TourZoom(60);
}

// isOnBox notes that the next gas release belongs to the tour. Hiding the collider also keeps a
// second click from reaching ShowMolecules, which would hide the molecules again.
void InstructionDataDiffusion::OnContainerClicked() {
    isOnBox = true;
    kit::Show(glassContainerCollider, false);
    kit::Show(onBoxI, false);
    if (auto* ui = UIManager::instance.get()) Interactable(ui->gasRealeseButton.get(), true);
    kit::Show(pressGassRealeseI, true);
}

// Stands in for holding the gas button: it presses, and releases two seconds later by method name.
void InstructionDataDiffusion::CylinderGassPressedInstr() {
    if (auto* ui = UIManager::instance.get()) ui->GasButtonPressed();
    Invoke("CylinderGassRealesedInstr", 2);
}

// Goes through the button's own handler, so the tour and the guidance see the same release as from
// a real button.
void InstructionDataDiffusion::CylinderGassRealesedInstr() {
    if (auto* ui = UIManager::instance.get()) ui->GasButtonReleased();
}

// Takes one release only. The guard is cleared at once, so a later release does not bring the
// lid's hint back.
void InstructionDataDiffusion::OnGasReleased() {
    if (!isOnBox) return;
    isOnBox = false;
    auto* ui = UIManager::instance.get();
    if (ui) Interactable(ui->gasRealeseButton.get(), false);
    kit::Show(pressGassRealeseI, false);
    kit::Show(openCintainerI, true);
    if (ui) Interactable(ui->containerOpenButton.get(), true);
}

// The button is locked after one press because it is a toggle: a second press would close the lid
// while the gas is to be watched.
void InstructionDataDiffusion::OnContainerOpened() {
    kit::Show(openCintainerI, false);
    if (auto* ui = UIManager::instance.get()) Interactable(ui->containerOpenButton.get(), false);
    kit::Show(observeGassMoleculeI, true);
}

void InstructionDataDiffusion::ObserveAirMolecules() {
    kit::Show(observeGassMoleculeI, false);
    // Only the pause is asked for now; the play's hint comes with the pause (both at once asked for a
    // Play the button did not yet offer).
    kit::Show(pauseGameI, true);
    if (auto* ui = UIManager::instance.get()) Interactable(ui->playPauseButton.get(), true);
}

// Called by PlayPause with the new state. Pausing swaps the hint to play; playing again locks the
// button and unlocks only entry 0 of the temperatures, which is 50.
void InstructionDataDiffusion::OnPaused(bool paused) {
    if (paused) {
        kit::Show(pauseGameI, false);
        kit::Show(playGameI, true);
        return;
    }
    kit::Show(playGameI, false);
    auto* ui = UIManager::instance.get();
    if (!ui) return;
    Interactable(ui->playPauseButton.get(), false);
    if (!ui->tempratureButtonsList.empty()) Interactable(ui->tempratureButtonsList[0].get(), true);
    kit::Show(changeTempI, true);
}

// Locks the temperature again after use, so the hint to watch the change is not followed by
// another press.
void InstructionDataDiffusion::OnTemperature50() {
    if (auto* ui = UIManager::instance.get(); ui && !ui->tempratureButtonsList.empty())
        Interactable(ui->tempratureButtonsList[0].get(), false);
    kit::Show(changeTempI, false);
    kit::Show(observeTempChangeI, true);
}

// Entry 1 is the ammonium chloride's button, the only way on from here.
void InstructionDataDiffusion::ObserveMoluculesAtTempChange() {
    kit::Show(ammoniaClickI, true);
    if (auto* ui = UIManager::instance.get(); ui && ui->modeSelectionList.size() > 1)
        Interactable(ui->modeSelectionList[1].get(), true);
    kit::Show(observeTempChangeI, false);
}

// Sets the order of the bottles: the first can be clicked and the second cannot until
// OnBottleOneEmptied enables it.
void InstructionDataDiffusion::OnAmmoniaEntered() {
    kit::Show(ammoniaClickI, false);
    if (auto* app = AppManager::instance.get()) {
        if (app->bottleColOne) app->bottleColOne->set_enabled(true);
        if (app->bottleColTwo) app->bottleColTwo->set_enabled(false);
    }
    kit::Show(bottleOneI, true);
    if (auto* ui = UIManager::instance.get()) Interactable(ui->modeSelectionList, false);
}

// The bottle's collider goes off, so that it cannot be clicked again during its clip or after it.
void InstructionDataDiffusion::OnBottleOneClicked() {
    kit::Show(bottleOneI, false);
    if (auto* app = AppManager::instance.get(); app && app->bottleColOne) app->bottleColOne->set_enabled(false);
    if (auto* ui = UIManager::instance.get()) Interactable(ui->modeSelectionList, false);
}

// The hint's way to pick the bottle. It repeats what HandleClick does for a click on it, flag and
// animator included, and then runs the same hook.
void InstructionDataDiffusion::BottleOneClicked() {
    auto* app = AppManager::instance.get();
    if (app && app->ammoniumChlorideAnimator) app->ammoniumChlorideAnimator->SetBool("bottle1Selected", true);
    AnimationEventReceiver::amoChloExpStarted = true;
    OnBottleOneClicked();
}

// Called from Bottle1Event, at the end of the clip and not at the click, so the second bottle
// opens only after the first is done.
void InstructionDataDiffusion::OnBottleOneEmptied() {
    if (auto* app = AppManager::instance.get(); app && app->bottleColTwo) app->bottleColTwo->set_enabled(true);
    kit::Show(bottleTwoI, true);
}

void InstructionDataDiffusion::OnBottleTwoClicked() {
    kit::Show(bottleTwoI, false);
    if (auto* app = AppManager::instance.get(); app && app->bottleColTwo) app->bottleColTwo->set_enabled(false);
    if (auto* ui = UIManager::instance.get()) Interactable(ui->modeSelectionList, false);
}

// The second bottle's counterpart of BottleOneClicked; both must keep in step with HandleClick.
void InstructionDataDiffusion::BottleTwoClicked() {
    auto* app = AppManager::instance.get();
    if (app && app->ammoniumChlorideAnimator) app->ammoniumChlorideAnimator->SetBool("bottle2Selected", true);
    AnimationEventReceiver::amoChloExpStarted = true;
    OnBottleTwoClicked();
}

void InstructionDataDiffusion::OnRingFormed() { kit::Show(tubeClickI, true); }

// Disabling the pipe's collider stops another click from switching the view back to smoke while
// the molecules are to be watched.
void InstructionDataDiffusion::OnTubeView() {
    if (auto* sel = SelectionManager::instance.get(); sel && sel->glassPipeCol) sel->glassPipeCol->set_enabled(false);
    kit::Show(tubeClickI, false);
    kit::Show(observeAmmoniumI, true);
}

// The flag unlocks the liquid's button from UIManager::Update, on its next run, so no button is
// touched here.
void InstructionDataDiffusion::ObserveAmmonium() {
    isObserveAmmoniaDone = true;
    kit::Show(observeAmmoniumI, false);
    kit::Show(diffusionLiquidI, true);
}

// With the flag cleared, UIManager::Update locks the liquid's button again on its following runs.
void InstructionDataDiffusion::OnLiquidEntered() {
    isObserveAmmoniaDone = false;
    kit::Show(diffusionLiquidI, false);
    kit::Show(dipBeakerOneI, true);
    if (auto* ui = UIManager::instance.get()) Interactable(ui->modeSelectionList, false);
}

void InstructionDataDiffusion::OnColdDip() { kit::Show(dipBeakerOneI, false); }

// OnColdDip hid the hint for the time of the dip. A count of 1 brings it back for another dip; at
// 2 it stays hidden and the hot beaker's hint comes up.
void InstructionDataDiffusion::OnColdDipDone(float count) {
    bool done = count >= 2;
    kit::Show(dipBeakerOneI, !done);
    if (done) kit::Show(dipBeakerTwoI, true);
}

void InstructionDataDiffusion::OnHotDip() { kit::Show(dipBeakerTwoI, false); }

// The same rule for the hot beaker, where the second dip leads on to the closing comparison.
void InstructionDataDiffusion::OnHotDipDone(float count) {
    bool done = count >= 2;
    kit::Show(dipBeakerTwoI, !done);
    if (done) kit::Show(observeDiffusionLiquidI, true);
}

void InstructionDataDiffusion::CompareDipping() {
    kit::Show(observeDiffusionLiquidI, false);
    kit::Show(instructionDoneI, true);
}

// Air is stored first because the reloaded scene opens the stored activity. The time scale is
// restored for the case that the tour was left while paused.
void InstructionDataDiffusion::LeaveGuidedMode() {
    engine::Time::timeScale = 1;
    engine::Prefs::SetString(kActivityKey, "DiffusionInAir");
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace Diffusion
