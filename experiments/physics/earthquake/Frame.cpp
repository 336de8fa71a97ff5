/*
 * Runs the earthquake lab's scene: it swaps the earth for the city, rebuilds the city after an
 * earthquake, moves the city camera between fixed poses and zooms by the wheel. The classes reach
 * one another through their static instances and check them for null, so a scene may lack some of
 * them. The guided tour has no central script here; each handler, when the tour is on, hides its
 * own hint, shows the next one and frees the next button. In the city that path runs from the
 * street view to the earth layers, the light earthquake, a reset, the moderate one and a last
 * reset.
 */
#include "experiments/physics/earthquake/Frame.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/earthquake/Layers.h"
#include "experiments/physics/earthquake/Quake.h"

namespace Earthquake {

// The strings are the scene's own names for the guide's fields and methods, so they change only
// together with the scene. Whatever is not set here keeps FirstVisitProfile's default. The tour's
// constructor takes the result as its settings.
kit::FirstVisitProfile TourProfile() {
    kit::FirstVisitProfile p;
    p.key = "earthquake";
    p.objectiveTarget = {0, -330};  // slid down from above the screen into view
    p.names.objectiveRect = "objectiveTransform";
    p.names.exitControl = "exitInstructionMode";
    p.names.guidedImage = "instructionImage";
    p.names.imageEffect = "postProcessing";
    p.names.guidedProfile = "instructionMode";
    p.names.enter = "InstructionButtonClick";
    p.names.exit = "ExitInstructionMode";
    p.names.objectiveNext = "ObjectiveNextClick";
    return p;
}

namespace {
// Only switches whether the button answers; it stays visible, unlike with kit::Show. An unassigned
// button is skipped, so callers need no check of their own.
void Usable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
using Tour = InstructionDataScriptEarthquake;
}  // namespace

// ---- the scene controller ----

void UIManager::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backSceneB, false);
}

// The time scale is static state shared by the whole program, so a value left over from earlier
// would otherwise still hold here.
void UIManager::Start() { engine::Time::timeScale = 1; }

// Hands the scene over from the earth to the city. Reset does not undo this swap; ResetScene
// reloads the scene instead.
void UIManager::LandClick() {
    kit::Show(earthLayers, false);
    kit::Show(cityScene, true);
    kit::Show(mainCam, false);
    kit::Show(cityCam, true);
    if (skyBoxMaterial) engine::RenderSettings::skybox = skyBoxMaterial;
    // The land button goes with the earth it stood for: the town's own buttons take its place.
    if (auto* layers = EarthLayerMove::instance.get()) {
        kit::Show(layers->crustInfo, false);
        kit::Show(layers->landClickB, false);
    }
    kit::Show(cameraButtons, true);
    kit::Show(earthquakeButtons, true);
    kit::Show(resetButton, true);
    // The instruction button moves whether or not the tour is on, the exit control only during it.
    // Local positions are copied, so each marker must share its control's parent space or the
    // control lands elsewhere.
    if (auto* tour = Tour::instance.get()) {
        if (tour->instructionButton && tour->instructionButtonPos)
            tour->instructionButton->transform()->localPosition =
                tour->instructionButtonPos->transform()->localPosition;
        if (Tour::IsOn()) {
            Tour::Hint(&Tour::earthLandClickI, false);  // its button has gone with the earth
            Tour::Hint(&Tour::streetViewI, true);
            if (tour->exitControl && tour->exitInstructionPos)
                tour->exitControl->transform()->localPosition =
                    tour->exitInstructionPos->transform()->localPosition;
        }
    }
    kit::ReportStep(kLandClicked);
}

void UIManager::ShowPWave() { kit::Show(pWaveAniamtion, true); }
void UIManager::ShowSWave() { kit::Show(sWaveAniamtion, true); }

void UIManager::Reset() {
    auto* quake = Earthquake::instance.get();
    // What the last earthquake still had coming (its waves, its shaking, the damaged city at its
    // end) is called off first: a reset shows the city standing, and it stays standing.
    if (quake) quake->CallOff();
    if (auto* shake = CameraShake::instance.get()) shake->StopShaking();
    if (quake) {
        quake->BeforeEarthquake();
        // During the tour all three stay locked at this point; the tour block further down frees
        // the moderate one alone.
        for (auto* b : {&quake->lightEbutton, &quake->moderateEbutton, &quake->strongerEbutton})
            EarthLayerMove::Clickable(*b, !Tour::IsOn());
    }
    kit::Show(waveButtons, false);
    kit::Show(pWaveAniamtion, false);
    kit::Show(sWaveAniamtion, false);
    if (quake) {
        // The hypocentre's marker goes with the epicentre's: left up, it marked an earthquake that
        // the rebuilt town no longer has.
        kit::Show(quake->hypocentrePanel, false);
        kit::Show(quake->epiCentrePanel, false);
        kit::Show(quake->pWaveContainer, false);
        kit::Show(quake->sWAveContainer, false);
    }
    // This must come before the tour block below. In the tour EarthLayersView shows the light
    // earthquake's hint and frees its button, and the block then takes both back; in the other
    // order the light and moderate hints would show together. It also reports kLayersView, so one
    // reset reports that step first and kQuakeReset last.
    if (auto* views = CameraSwitchEarthQuake::instance.get()) views->EarthLayersView();
    if (Tour::IsOn()) {
        if (quake) quake->isLightE = quake->isModerateE = false;
        Usable(resetEarthquakebutton, false);
        Tour::Hint(&Tour::ressetEarthquakeI, false);
        Tour::Hint(&Tour::earthquakeIntensityLowI, false);
        Tour::Hint(&Tour::earthquakeIntensityMediumI, true);
        Usable(lightIntensityButton, false);
        Usable(mediumIntensityButton, true);
        // The first reset of the tour, after the light earthquake, finds this false and leaves the
        // moderate hint and button on. The reset after the moderate one finds it true, withdraws
        // both and shows the closing message. IsOn has already required an instance, hence no null
        // check.
        if (Tour::instance->isInstructionDone) {
            Tour::Hint(&Tour::earthquakeIntensityMediumI, false);
            Usable(mediumIntensityButton, false);
            Tour::Hint(&Tour::instructionDoneMessageI, true);
        }
    }
    kit::ReportStep(kQuakeReset);
}

void UIManager::ResetScene() {
    engine::Time::timeScale = 1;
    kit::LessonPanel::OpenNextOnBench();
    engine::SceneManager::ReloadActiveScene();
}

// ---- the guided mode ----

void InstructionDataScriptEarthquake::Hint(
    engine::Ref<engine::GameObject> InstructionDataScriptEarthquake::*hint, bool on) {
    // The hint is passed as a pointer to member, so callers can name one without holding the
    // tour's instance. Outside the tour the call changes nothing, not even to hide a hint.
    if (IsOn()) kit::Show(instance.get()->*hint, on);
}

void InstructionDataScriptEarthquake::ObjectiveNextClick() {
    kit::Show(objectivePanel, false);
    Hint(&Tour::clickOutertLayerI, true);
}

// Closes the lab down to a single way forward. Later steps free the buttons in turn: CityStreeView
// the basement view, EarthLayersView the light earthquake, Reset the moderate one.
void InstructionDataScriptEarthquake::LockLab() {
    if (auto* ui = UIManager::instance.get()) {
        for (auto* b : {&ui->lightIntensityButton, &ui->mediumIntensityButton, &ui->highIntensityButton,
                        &ui->resetEarthquakebutton, &ui->resetSceneB})
            Usable(*b, false);
        // backSceneB refers to a game object, not a button, so its Button has to be looked up and
        // may be absent.
        if (ui->backSceneB)
            if (auto* b = ui->backSceneB->GetComponent<engine::Button>()) b->interactable = false;
    }
    // The city's views in the tour: the street view first, the earth layers after it.
    if (auto* views = CameraSwitchEarthQuake::instance.get()) {
        Usable(views->streetViewButton, true);
        Usable(views->basementViewButton, false);
    }
}

void InstructionDataScriptEarthquake::ReloadBench() {
    if (auto* ui = UIManager::instance.get())
        ui->ResetScene();
    else
        FirstVisitGuide::ReloadBench();
}

// ---- the city's views ----

void CameraSwitchEarthQuake::Start() {
    // A camera assigned in the scene wins over the main one. If neither exists camMain stays
    // empty, and MoveTo then changes only the labels and the caption.
    if (!camMain)
        if (engine::Camera* cam = engine::Camera::main()) camMain = cam->gameObject();
    // Poses are read once, at Start: moving a marker object later does not move its view. A
    // missing marker leaves the stored position and rotation as they were.
    auto take = [](const engine::Ref<engine::GameObject>& pose, engine::Vector3& at, engine::Vector3& euler) {
        if (!pose) return;
        at = pose->transform()->localPosition;
        euler = pose->transform()->eulerAngles();
    };
    // The front marker gives the earth layers view and the right marker the street view.
    take(camFrontGO, camCrossPosition, camCrossRotation);
    take(camRightGO, camRightPosition, camRightRotation);
    take(camTopGO, camTopPosition, camTopRotation);
    kit::SetText(camViewText.get(), "Earth Layers View");
}

void CameraSwitchEarthQuake::MoveTo(engine::Vector3 position, engine::Vector3 euler, const char* caption,
                                    bool faceSeen) {
    // The labels switch at once, while the camera is still on its way.
    for (auto& label : cutFaceLabels) kit::Show(label, faceSeen);
    if (camMain) {
        engine::Transform* t = camMain->transform();
        // Despite its name, camRotationSpeed is the duration of both tweens: a larger value makes
        // a slower move.
        engine::DOMove(t, position, camRotationSpeed).SetEase(engine::Ease::OutExpo);
        engine::DORotate(t, euler, camRotationSpeed).SetEase(engine::Ease::OutExpo);
    }
    kit::SetText(camViewText.get(), caption);
}

void CameraSwitchEarthQuake::EarthLayersView() {
    MoveTo(camCrossPosition, camCrossRotation, "Earth Layers View", true);
    // Reset comes through here too, so in the tour this block runs again after each earthquake's
    // reset, not just on the student's click.
    if (Tour::IsOn()) {
        Usable(basementViewButton, false);
        Usable(streetViewButton, false);
        Tour::Hint(&Tour::basementViewI, false);
        Tour::Hint(&Tour::earthquakeIntensityLowI, true);
        if (auto* ui = UIManager::instance.get()) Usable(ui->lightIntensityButton, true);
    }
    kit::ReportStep(kLayersView);
}

void CameraSwitchEarthQuake::CityStreeView() {
    MoveTo(camRightPosition, camRightRotation, "Street View", false);
    if (!Tour::IsOn()) return;
    Tour::Hint(&Tour::basementViewI, true);
    Tour::Hint(&Tour::streetViewI, false);
    Usable(basementViewButton, true);
    Usable(streetViewButton, false);
}

void CameraSwitchEarthQuake::TopView() { MoveTo(camTopPosition, camTopRotation, "Top View", false); }

// ---- the zooms and the growing panel ----

namespace {
float Wheel() { return engine::Input::mouseScrollDelta.y; }
}  // namespace

void CameraZoomInOut::Update() {
    auto* ui = UIManager::instance.get();
    engine::Camera* cam = ui && ui->cityCam ? ui->cityCam->GetComponent<engine::Camera>() : nullptr;
    // Without a turn of the wheel the field of view is left untouched, even when it lies outside
    // the limits.
    if (!cam || Wheel() == 0) return;
    // Only the wheel's sign counts, so a fast roll within one frame still moves one degree.
    // Rolling up narrows the view, 45 to 44; rolling down at 60 gives 61, which is clamped back to
    // 60.
    cam->fieldOfView = std::clamp(cam->fieldOfView + (Wheel() < 0 ? 1.f : -1.f), 20.f, 60.f);
}

void MainCamZoom::Update() {
    auto* ui = UIManager::instance.get();
    engine::Camera* cam = ui && ui->mainCam ? ui->mainCam->GetComponent<engine::Camera>() : nullptr;
    if (!cam || Wheel() == 0) return;
    // Rolling up at 20.1 gives 19.85, held at the default minimum of 20. std::clamp requires
    // minScrollValue not to exceed maxScrollValue, so keep that order when changing the range.
    cam->fieldOfView =
        std::clamp(cam->fieldOfView + (Wheel() < 0 ? 0.25f : -0.25f), minScrollValue, maxScrollValue);
}

void ScaleOnMouseOver::OnPointerEnter(engine::PointerEventData&) {
    if (Tour::IsOn() || !infoPanel) return;
    // The scale is an absolute target, so entering repeatedly does not make the panel grow
    // further.
    engine::DOScale(infoPanel->transform(), 1.45f, 1).SetEase(engine::Ease::OutExpo);
}

void ScaleOnMouseOver::OnPointerExit(engine::PointerEventData&) {
    // Not barred during the tour, unlike the growing: a panel enlarged before the tour began can
    // still shrink back.
    if (infoPanel) engine::DOScale(infoPanel->transform(), 1.f, 1).SetEase(engine::Ease::OutExpo);
}

}  // namespace Earthquake
