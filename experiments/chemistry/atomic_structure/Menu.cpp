/*
 * Runs the bonding lab's opening menu, its screen slots, its loading bar and the rings drawn round
 * its buttons. Starting the menu sets its flags, camera, colours and positions, then opens the
 * tour if the stored key asks for it. Each frame the menu moves its three buttons, casts a ray
 * from the pointer, and hands the name of a clicked object to GameManager as the chosen scene. The
 * flags isMenuScreen, isMenuItemsMoving and isInstructionScreen decide which of those steps run,
 * so they must be set before anything that reads them.
 */
#include "experiments/chemistry/atomic_structure/Menu.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/atomic_structure/GameManager.h"
#include "experiments/chemistry/atomic_structure/Models.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/WayBack.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/kit/tour/GuidanceHandOver.h"

namespace AtomicStructure {

namespace {

// The raycast takes no layer filter, so this is compared with the object hit; a hit on another
// layer ends picking for that frame.
constexpr int kMenuLayer = 9;

// Switches drawing alone: the object stays active, unlike one hidden by deactivating it. A null
// object or one without a renderer is skipped.
void Renders(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* r = go->GetComponent<engine::Renderer>()) r->set_enabled(on);
}

}  // namespace

// --- the menu --------------------------------------------------------------------------------------

void MenuManager::Start() {
    isMenuItemsMoving = true;
    // Must be true before DisplayInstructions runs below, or that call would store the tour key
    // and reload the scene instead of opening the panel.
    isMenuScreen = true;
    isInstructionScreen = false;
    if (camSlider) kit::Show(camSlider->gameObject(), false);
    mainCamera = engine::Ref<engine::GameObject>(kit::FindActive("Main Camera", this));
    if (mainCamera) {
        mainCamera->transform()->SetPosition(MenuCameraPos);
        mainCamera->transform()->SetEulerAngles(MenuCameraRot);
    }
    Colour();
    // Places the buttons once here because Update returns early while the tour is open and would
    // leave them where the scene put them.
    Place();
    if (kit::ConsumeFirstVisitKey(kTourKey)) {
        engine::Log::Info("instruction screen start");
        DisplayInstructions();
    } else if (postProcessVolume) {
        postProcessVolume->sharedProfile = normalProfile;
    }
}

// All or nothing: with fewer than four colours nothing is painted. Each bond object shares the
// colour of the button at its index, 0 ionic, 1 covalent, 2 metallic.
void MenuManager::Colour() {
    if (buttonColors.size() < 4) {
        kit::ReportMissing("the menu's four colours", this);
        return;
    }
    Paint(IonicButton.get(), buttonColors[0]);
    Paint(CovalentButton.get(), buttonColors[1]);
    Paint(MetallicButton.get(), buttonColors[2]);
    Paint(finalButton.get(), buttonColors[3]);
    for (size_t i = 0; i < 3 && i < bondObjs.size(); ++i) Paint(bondObjs[i].get(), buttonColors[i]);
}

// Positions are absolute and depend only on the counters, so a paused button resumes where it
// stopped. At counter 0 the covalent button is at (0, 0, width); at a quarter turn it is at
// (height, height, 0), with the metallic one mirrored at (-height, height, 0).
void MenuManager::Place() {
    auto at = [](engine::GameObject* go, engine::Vector3 p) {
        if (go) go->transform()->SetPosition(p);
    };
    const float ti = timeCounterIonic, tc = timeCounterCov, tm = timeCounterMet;
    at(IonicButton.get(), {std::cos(ti), height * std::sin(ti), width * std::cos(ti)});
    at(CovalentButton.get(), {height * std::sin(tc), height * std::sin(tc), width * std::cos(tc)});
    at(MetallicButton.get(), {-height * std::sin(tm), height * std::sin(tm), width * std::cos(tm)});
}

void MenuManager::Update() {
    if (isInstructionScreen) return;
    if (isMenuItemsMoving) {
        const float dt = engine::Time::deltaTime;
        timeCounterIonic += dt * speedI;
        timeCounterCov += dt * speedC;
        timeCounterMet += dt * speedM;
        Place();
    }
    if (!isMenuScreen) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 100.0f)) return;
    engine::GameObject* go = hit.gameObject();
    if (!go || go->layer != kMenuLayer) return;
    // isMouseClick latches the first pick, so later clicks are ignored until it is cleared.
    if (engine::Input::GetMouseButtonDown(0) && !isMouseClick) {
        // The object's name is the choice itself, so renaming a menu object changes what
        // SettingScene receives.
        SceneName = go->name;
        isMouseClick = true;
        isMenuScreen = false;
        if (GameManager* gm = GameManager::instance.get()) gm->SettingScene(SceneName);
    }
    // Reached by hovering as well as clicking; pointing at a menu object is enough to halt the
    // motion, and this repeats each frame the pointer stays there.
    StopMoving();
}

void MenuManager::StopMoving() {
    isMenuItemsMoving = false;
    for (auto& t : textObjs) kit::Show(t, true);
    for (size_t i = 0; i < 3 && i < bondObjs.size(); ++i) kit::Show(bondObjs[i], true);
    Renders(IonicButton.get(), false);
    Renders(CovalentButton.get(), false);
    Renders(MetallicButton.get(), false);
}

// Reverses StopMoving after four seconds. The counters were not advanced meanwhile, so the buttons
// continue without a jump.
engine::Routine MenuManager::StartMoving() {
    co_await engine::WaitForSeconds(4);
    isMenuItemsMoving = true;
    for (auto& t : textObjs) kit::Show(t, false);
    for (size_t i = 0; i < 3 && i < bondObjs.size(); ++i) kit::Show(bondObjs[i], false);
    Renders(IonicButton.get(), true);
    Renders(CovalentButton.get(), true);
    Renders(MetallicButton.get(), true);
}

void MenuManager::OnMouseEnter() {
    if (handCursor) engine::Cursor::SetCursor(handCursor, {0, 0}, engine::CursorMode::Auto);
}

void MenuManager::OnMouseExit() { engine::Cursor::SetCursor(nullptr, {0, 0}, engine::CursorMode::Auto); }

void MenuManager::DisplayInstructions() {
    engine::Log::Info(std::string("Is menu screen : ") + (isMenuScreen ? "True" : "False"));
    if (isMenuScreen) {
        kit::TourTakesTheLead();
        kit::Show(InstructionsPanel, true);
        isInstructionScreen = true;
        kit::Show(InstructionsStartBtn, false);
        if (postProcessVolume) postProcessVolume->sharedProfile = instructionModeProfile;
        return;
    }
    // Inside a bond or the quiz: the tour starts from a fresh menu.
    engine::Prefs::SetString(kTourKey, "1");
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void MenuManager::DisplayInstructionText(const std::string& buttontype) {
    // Shows the text at the index, then advances. It stops after index 4 or at the end of the
    // list: with three texts, a fourth call leaves the third showing.
    auto next = [&] {
        if (!instructionsString.empty() && indexInstructions <= 4 &&
            indexInstructions < static_cast<int>(instructionsString.size())) {
            if (InstText) InstText->SetText(instructionsString[static_cast<size_t>(indexInstructions)]);
            ++indexInstructions;
        }
    };
    if (buttontype == "nextInstructions") {
        next();
    } else if (buttontype == "startInstructions") {
        next();
        kit::Show(InstructionsPanel, true);
        isInstructionScreen = true;
    } else {
        // Any other string closes the panel and rewinds to the first text; clearing the flag lets
        // Update run again.
        kit::Show(InstructionsPanel, false);
        indexInstructions = 0;
        isInstructionScreen = false;
    }
}

// --- the screen slots ------------------------------------------------------------------------------

engine::GameObject* UIManagerAtomicStructure::Slot(int i) {
    if (i < 0 || i >= static_cast<int>(DisbaleObject.size())) {
        kit::ReportMissing("screen slot " + std::to_string(i), this);
        return nullptr;
    }
    return DisbaleObject[static_cast<size_t>(i)].get();
}

void UIManagerAtomicStructure::DisableUI() {
    for (auto& o : DisbaleObject)
        if (o && o->activeSelf()) o->SetActive(false);
}

void UIManagerAtomicStructure::EnableUI(const std::string& buttonToEnable) {
    // Slot 8 needs at least nine entries in the list; other names do nothing.
    if (buttonToEnable == "Metallic") kit::Show(Slot(8), true);
}

void UIManagerAtomicStructure::DeactivatingChilds(engine::GameObject* obj) {
    if (!obj) return;
    // Direct children only; the object itself stays active.
    for (auto* c : obj->transform()->children()) c->gameObject()->SetActive(false);
}

void UIManagerAtomicStructure::CloseMe() {
    engine::Log::Info("this function use to close the application");
    kit::TakeTheWayBack(kModule);
}

void UIManagerAtomicStructure::PlayPause() { engine::Log::Info("play pause"); }
void UIManagerAtomicStructure::Reset() { engine::Log::Info("reset"); }

// --- the loading bar and the menu's rings ------------------------------------------------------------

void LoadingScript::Start() {
    if (slider) targetProgress = slider->value() + 1;
}

void LoadingScript::Update() {
    if (!slider) return;
    // The last step may pass the target by up to one frame's worth, since the test comes before
    // the addition.
    if (slider->value() < targetProgress) slider->set_value(slider->value() + FillSpeed * engine::Time::deltaTime);
    // Full at the bar's top (the slider holds its value there), not at an exact float.
    if (slider->value() >= slider->maxValue) kit::Show(slider->transform()->parent() ? slider->transform()->parent()->gameObject() : nullptr, false);
}

void LoadingScript::IncrementProgress(float newProgress) {
    // Counts from the current value and replaces the old target: at 0.3 with a target of 1.3,
    // adding 0.2 makes the target 0.5.
    if (slider) targetProgress = slider->value() + newProgress;
}

void ButtonProperties::Start() {
    auto* line = gameObject()->GetComponent<engine::LineRenderer>();
    if (!line) return;
    line->useWorldSpace = false;
    std::vector<engine::Vector3> ring;
    // The inclusive bound repeats the first point to close the ring: four segments give 30, 120,
    // 210, 300 and 390 degrees. The max avoids dividing by zero when segments is 0.
    for (int i = 0; i <= segments; ++i) {
        const float a = (30.0f + static_cast<float>(i) * 360.0f / static_cast<float>(std::max(segments, 1))) *
                        std::numbers::pi_v<float> / 180.0f;
        // Height is x times value, which tilts the ring about the z axis; 0 keeps it flat and 1
        // gives a 45 degree slope.
        ring.push_back({std::sin(a) * xradius, std::sin(a) * xradius * static_cast<float>(value), std::cos(a) * yradius});
    }
    line->SetPositions(ring);
}

}  // namespace AtomicStructure
