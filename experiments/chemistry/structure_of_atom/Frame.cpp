/*
 * Switches the lab between the bench with the apparatus, the zoomed gold atoms and the quiz by
 * showing and hiding scene objects, and runs a guided tour over the same controls. GameManagerSOA
 * keeps what a switch must give back: its Start stores the lab's sky and background before
 * ChangeSkybox replaces them, and QuizButton stores the camera's pose for RutherfordButton. The
 * tour is a chain of stages: a step's handler returns unless its own stage is current, then swaps
 * the hint and moves the stage on. While the tour runs, presses on the foil and the sound button
 * go through it, so that they can advance the chain.
 */
#include "experiments/chemistry/structure_of_atom/Frame.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/structure_of_atom/Quiz.h"
#include "experiments/chemistry/structure_of_atom/Scattering.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/common/WayBack.h"

namespace StructureOfAtom {

namespace {
using kit::Show;
// Null unless the tour is running, so callers use it both as the test for the tour and as the way
// to reach it.
InstructionDataScriptStructureOfAtom* Tour() { return InstructionDataScriptStructureOfAtom::On(); }
MouseMovement* Cam() { return MouseMovement::instance.get(); }
void Orbit(bool on) {
    if (MouseMovement* c = Cam()) c->set_enabled(on);
}
void ZoomTo(float fov) {
    if (MouseMovement* c = Cam()) c->TourZoom(fov);
}
// Sound has two ends here, the listener on the main camera and the apparatus's own audio source.
// Both are looked up on each call, and one that is absent is skipped.
void Listener(bool on) {
    if (auto* cam = engine::Camera::main())
        if (auto* l = cam->GetComponent<engine::AudioListener>()) l->set_enabled(on);
    if (auto* r = RutherfordUsecase::Get(); r && r->audioSor) r->audioSor->set_enabled(on);
}

// The chain's places, in the order the hints come.
enum Stage { kObjective = 1, kLeft, kFront, kZoom, kOrbit, kPlay, kLabels, kPath, kMute, kFoil, kRays, kQuiz };
// How long the tour's turn rests on the right side before it comes back to the front.
constexpr float kTurnSeconds = 2.0f;
}  // namespace

// --- the view controller -----------------------------------------------------------------------------

void GameManagerSOA::Awake() {
    Thin::Awake();
    if (auto* cam = engine::Camera::main()) cameraStartPos = cam->transform()->position();
}

void GameManagerSOA::Start() {
    // Set quietly: the slider's own handler reports the student's move, not the lab's start.
    if (SliderDis && SlideTarget) SliderDis->SetValueWithoutNotify(SlideTarget->transform()->localPosition.y);
    if (auto* cam = engine::Camera::main()) {
        cameraStartTransform = cam->transform();
        // Taken before any view switch can overwrite the colour; EnableRutherford puts it back.
        labBackground_ = cam->backgroundColor;
    }
    labSky_ = engine::RenderSettings::skybox;
    isSoundOn = true;
}

void GameManagerSOA::Update() {
    if (SliderDis) m_Speed = SliderDis->value();
    // The slider is polled each frame and its value becomes the target's local height, with x and
    // z fixed: a value of 0.3 puts it at (-0.17, 0.3, -0.24). Start first sets the slider from the
    // target's own height, so the first frame does not make it jump.
    if (SlideTarget) SlideTarget->transform()->localPosition = engine::Vector3(-0.17f, m_Speed, -0.24f);
    // A press on the gold foil opens the zoomed view, whether or not the camera may turn just now.
    if (!engine::Input::GetMouseButtonDown(0) || !rutherfordCase || !rutherfordCase->activeInHierarchy()) return;
    engine::Camera* cam = engine::Camera::main();
    engine::RaycastHit hit;
    // The ray reaches 100 units, and the object it reports must carry the GoldFoil tag; a hit on
    // anything else is ignored.
    if (cam && engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 100) &&
        hit.collider && hit.collider->gameObject()->CompareTag("GoldFoil")) {
        // During the tour only GoldFoilClick gets the press, and it refuses it before the foil's
        // stage, so the zoomed view cannot open early. Otherwise the press goes through the orbit
        // camera, which comes back to EnterZoomedView; the direct call serves a scene without that
        // camera.
        if (auto* t = Tour())
            t->GoldFoilClick();
        else if (MouseMovement* m = Cam())
            m->GoldFoilEvent();
        else
            EnterZoomedView();
    }
}

// Undoes EnterZoomedView. It is also the last step of RutherfordButton, and the tour calls it to
// lock the lab and to leave the zoomed view.
void GameManagerSOA::EnableRutherford() {
    for (auto* o : {chemistryLab.get(), rutherfordCase.get(), PlayButton.get(), CameraButtons.get()}) Show(o, true);
    kit::ShowAll(UITriggerObjects, true);
    Show(TitleObj, false);
    Show(GridofAtoms, false);
    // The slider's parent is switched rather than the slider, so whatever is grouped with it goes
    // too.
    if (SliderDis) Show(SliderDis->transform()->parent() ? SliderDis->transform()->parent()->gameObject() : nullptr, false);
    // The lab's own sky again: the space sky belongs to the atoms and the quiz.
    if (labSky_) engine::RenderSettings::skybox = labSky_;
    if (auto* cam = engine::Camera::main()) cam->backgroundColor = labBackground_;
}

void GameManagerSOA::EnterZoomedView() {
    ChangeSkybox();
    Show(chemistryLab, false);
    Show(TitleObj, true);
    Show(rutherfordCase, false);
    Show(GridofAtoms, true);
    Show(PlayButton, false);
    Show(CameraButtons, false);
    if (SliderDis) Show(SliderDis->transform()->parent() ? SliderDis->transform()->parent()->gameObject() : nullptr, true);
    kit::ShowAll(UITriggerObjects, false);
    // Must follow the line that hides the whole list, or this one object would be hidden again.
    // The size test guards index 1 when the list holds fewer than two entries.
    if (UITriggerObjects.size() > 1) Show(UITriggerObjects[1], true);
    kit::ReportStep(kGoldFoilStep);
}

void GameManagerSOA::RutherfordButton() {
    for (auto* o : {rutherfordCase.get(), GridofAtoms.get(), chemistryLab.get(), UICanvas.get()}) Show(o, true);
    // The quiz's atom stands in the room, beside the apparatus: it goes with the quiz and comes back
    // with it. The camera goes back to where the student left it, and turns on from there.
    if (UIQuiz* q = UIQuiz::Get()) Show(q->atomicObj, false);
    // There is a stored pose only if QuizButton ran since the last return; without one the camera
    // stays where it is.
    if (engine::Camera* cam = engine::Camera::main(); cam && benchView_) {
        cam->transform()->SetPosition(benchView_->first);
        cam->transform()->SetRotation(benchView_->second);
    }
    // Emptied so that the next visit to the quiz stores a fresh pose.
    benchView_.reset();
    Orbit(true);
    // Comes after the pose is restored, so that the orbit goes on from the student's view and not
    // from the quiz's.
    if (MouseMovement* m = Cam()) m->TakeUpFromHere();
    Show(quizCase, false);
    Show(GridofAtoms, false);
    EnableRutherford();
}

void GameManagerSOA::QuizButton() {
    for (auto* o : {rutherfordCase.get(), GridofAtoms.get(), chemistryLab.get(), UICanvas.get()}) Show(o, false);
    // The orbit goes off before the quiz places the camera, so that the mouse cannot turn it away
    // from the quiz's atom.
    Orbit(false);
    // Stored before PlaceCamera moves the camera, and only if nothing is stored yet: a second
    // press with the quiz already open would otherwise replace the student's view with the quiz's
    // own.
    if (engine::Camera* cam = engine::Camera::main(); cam && !benchView_)
        benchView_ = std::make_pair(cam->transform()->position(), cam->transform()->rotation());
    Show(quizCase, true);
    // Each time, not only the first: the student may have turned the view since.
    if (UIQuiz* q = UIQuiz::Get()) {
        q->PlaceCamera();
        Show(q->atomicObj, true);
    }
    ChangeSkybox();
    kit::ReportStep(kQuizStep);
}

// Without a space sky the lab's sky and background both stay. The background follows the sky's
// _Color only if the material has that property.
void GameManagerSOA::ChangeSkybox() {
    if (!spaceSkyBox) return;
    engine::RenderSettings::skybox = spaceSkyBox;
    if (auto* cam = engine::Camera::main(); cam && spaceSkyBox->HasProperty("_Color"))
        cam->backgroundColor = spaceSkyBox->GetColor("_Color");
}

void GameManagerSOA::RestartScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void GameManagerSOA::ResetCamera() {
    if (!cameraStartTransform) return;
    engine::Transform* t = transform();
    t->SetPosition(cameraStartTransform->position());
    t->SetRotation(cameraStartTransform->rotation());
}

void GameManagerSOA::ShowSoundFace(int i) {
    if (!soundButton) return;
    // Face 0 means sound on and 1 means off; Sound passes only these two. If the picture is
    // missing the old sprite stays, and the words below still change.
    if (i < static_cast<int>(soundTextures.size()) && soundTextures[i]) soundButton->sprite = soundTextures[i];
    // The face's words say it too, for a scene without the two pictures.
    kit::SetText(kit::FindTextComponent(soundButton->gameObject()), i == 0 ? "Sound: on" : "Sound: off");
}

void GameManagerSOA::Sound(bool on) {
    ShowSoundFace(on ? 0 : 1);
    Listener(on);
}

void GameManagerSOA::SoundSetting() {
    // In the tour the button mutes whatever isSoundOn holds and leaves that flag alone; Muted then
    // advances the chain if the mute stage is current. Outside it, each press flips the flag.
    if (auto* t = Tour()) {
        Sound(false);
        t->Muted();
        return;
    }
    isSoundOn = !isSoundOn;
    Sound(isSoundOn);
}

// Only logs and reports the step. The move itself is made in Update, which reads the slider every
// frame.
void GameManagerSOA::SliderValueChange(float fl) {
    engine::Log::Info("value is : " + std::to_string(fl));
    kit::ReportStep(kSliderStep);
}

void GameManagerSOA::MoveGrid(float sl) {
    if (!SlideTarget) return;
    engine::Vector3 p = SlideTarget->transform()->position() * 2;
    p.y += sl;
    SlideTarget->transform()->SetPosition(p);
}

// --- the screen manager --------------------------------------------------------------------------------

void UIManager::Start() {
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) Show(backButton, false);
}

void UIManager::CloseMe() {
    engine::Log::Info("this function use to close the application");
    kit::TakeTheWayBack(kModule);
}

void UIManager::PlayPause() { engine::Log::Info("this function use to play pause the game"); }

void UIManager::Reset() { engine::Log::Info("this function use to reset the use-case"); }

// --- the tour ----------------------------------------------------------------------------------------

kit::FirstVisitProfile TourProfile() {
    kit::FirstVisitProfile p;
    p.objectiveTarget = {0, -1250};
    // Entered in the running scene by the module's own InstructionClick, not by a key and a reload.
    p.names.enter = "EnterByReload";
    p.names.objectivePanel = "objective";
    p.names.objectiveRect = "objectivePanel";
    p.names.instructionButton = "instructionB";
    p.names.exitControl = "exitIMode";
    p.names.guidedImage = "instructionImg";
    p.names.imageEffect = "postProcessing";
    p.names.guidedProfile = "instructionMode";
    p.names.exit = "ExitInstructionMode";
    p.names.objectiveNext = "ObjectiveNextClick";
    return p;
}

void InstructionDataScriptStructureOfAtom::InstructionClick() {
    if (isInstructionClick) return;  // a second press starts nothing again
    Show(instructionsParentCanvas, true);
    LateInstructions();
}

// Takes the view buttons, the orbit and the zoom controls from the student, so that the chain
// decides what can be pressed. ObjectiveNextClick and LeftViewShown hand back one view button at a
// time, while the tour's own handlers do the zoom and the turn.
void InstructionDataScriptStructureOfAtom::LockLab() {
    if (auto* v = CameraSwitchC::Get())
        for (engine::Button* b : {v->frontButton.get(), v->leftButton.get(), v->rightButton.get()}) Usable(b, false);
    Orbit(false);
    if (MouseMovement* c = Cam()) {
        if (c->cameraZoomInOutSlider) c->cameraZoomInOutSlider->interactable = false;
        Usable(c->cameraZoomIn.get(), false);
        Usable(c->cameraZoomOut.get(), false);
    }
    // Brings the bench back, so that a tour begun from the zoomed view still starts at the
    // apparatus.
    if (auto* g = GameManagerSOA::Get()) g->EnableRutherford();
}

void InstructionDataScriptStructureOfAtom::ReloadToLeave() {
    // The time scale is static and belongs to no scene object, so it is set to normal before the
    // reload; a paused or slowed clock could otherwise carry over.
    engine::Time::timeScale = 1;
    FirstVisitGuide::ReloadToLeave();
}

void InstructionDataScriptStructureOfAtom::ExitInstructionMode() { ExitClick(); }

void InstructionDataScriptStructureOfAtom::ObjectiveNextClick() {
    // Hidden before the stage is tested, so the panel closes even when the chain has already moved
    // on.
    Show(objectivePanel, false);
    if (!At(kObjective)) return;
    Show(camLeftI, true);
    if (auto* v = CameraSwitchC::Get()) Usable(v->leftButton.get(), true);
    MoveTo(kLeft);
}

// Called by CameraSwitchC::LeftView itself. Swapping the two buttons leaves the front view as the
// next one to press and stops a repeat of the left.
void InstructionDataScriptStructureOfAtom::LeftViewShown() {
    if (!At(kLeft)) return;
    Show(camLeftI, false);
    Show(camFrontI, true);
    if (auto* v = CameraSwitchC::Get()) {
        Usable(v->leftButton.get(), false);
        Usable(v->frontButton.get(), true);
    }
    MoveTo(kFront);
}

// FrontCamera does not report to the tour as LeftView does, so this handler is what moves the
// chain on from the front view.
void InstructionDataScriptStructureOfAtom::FrontCameraNextClick() {
    if (!At(kFront)) return;
    Show(camLeftI, false);
    Show(camFrontI, false);
    if (auto* v = CameraSwitchC::Get()) {
        Usable(v->leftButton.get(), false);
        Usable(v->frontButton.get(), false);
    }
    Show(camZoomI, true);
    MoveTo(kZoom);
}

void InstructionDataScriptStructureOfAtom::CameraZoomInOut() {
    if (!At(kZoom)) return;
    Show(camZoomI, false);
    Show(camOrbitI, true);
    // The tour sets the zoom itself, because LockLab has switched the zoom controls off.
    ZoomTo(50);
    if (MouseMovement* c = Cam()) c->isScrolling = true;
    MoveTo(kOrbit);
}

void InstructionDataScriptStructureOfAtom::CameraOrbit() {
    if (!At(kOrbit)) return;
    Show(camOrbitI, false);
    Show(camZoomI, false);
    isOrbitInst = true;
    Show(playClickI, true);
    Orbit(false);
    // The stage moves on before the turn starts: a second press is then refused and cannot start a
    // second turn, and a press on play during the turn already counts.
    MoveTo(kPlay);
    // The step turns the view, as its hint says: round to the right side of the apparatus and back to
    // the front, where the rest of the tour looks.
    auto* v = CameraSwitchC::Get();
    // Without the fixed views there is nothing to turn to, so the step only sets the zoom it would
    // have ended on.
    if (!v) {
        ZoomTo(60);
        return;
    }
    v->RightView();
    // The lambda is a temporary that is gone while the routine still waits, so anything it
    // captured would dangle. It captures nothing and looks the views up again after the wait.
    StartCoroutine([]() -> engine::Routine {
        co_await engine::WaitForSeconds(kTurnSeconds);
        if (auto* views = CameraSwitchC::Get()) views->FrontCamera();
        ZoomTo(60);
    }());
}

void InstructionDataScriptStructureOfAtom::Played() {
    if (!At(kPlay)) return;
    Show(playClickI, false);
    Show(HidePathClickI, true);
    MoveTo(kLabels);
}

void InstructionDataScriptStructureOfAtom::ToggleLabelClick() {
    if (!At(kLabels)) return;
    Show(HidePathClickI, false);
    Show(ShowPathClickI, true);
    MoveTo(kPath);
}

void InstructionDataScriptStructureOfAtom::TogglePathClick() {
    if (!At(kPath)) return;
    Show(ShowPathClickI, false);
    Show(MuteClickI, true);
    MoveTo(kMute);
}

// Reached from SoundSetting, which has already switched the sound off.
void InstructionDataScriptStructureOfAtom::Muted() {
    if (!At(kMute)) return;
    Show(GoldFoilClickI, true);
    Show(MuteClickI, false);
    MoveTo(kFoil);
}

void InstructionDataScriptStructureOfAtom::GoldFoilClick() {
    if (!At(kFoil)) return;
    Show(GoldFoilClickI, false);
    Show(MoveRaysClickI, true);
    // Both ways end in EnterZoomedView; the second serves a scene without the orbit camera.
    // Neither returns to GameManagerSOA::Update, which sent the press here, so there is no loop.
    if (MouseMovement* m = Cam())
        m->GoldFoilEvent();
    else if (auto* g = GameManagerSOA::Get())
        g->EnterZoomedView();
    MoveTo(kRays);
}

void InstructionDataScriptStructureOfAtom::MoveRaysClick() {
    if (!At(kRays)) return;
    // Leaves the zoomed view for the bench, so the quiz hint is shown with the apparatus back in
    // place.
    if (auto* g = GameManagerSOA::Get()) g->EnableRutherford();
    Show(MoveRaysClickI, false);
    Show(QuizClickI, true);
    // The last stage of the chain; no handler here moves on from it.
    MoveTo(kQuiz);
}

}  // namespace StructureOfAtom
