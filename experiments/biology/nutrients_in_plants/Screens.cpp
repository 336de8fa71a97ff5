/*
 * Switches the module between its screens by showing and hiding scene objects, and routes the back
 * and reset buttons. A screen method resets the camera, hides the other screens through
 * DeactivateAllScreens, then shows its own objects, so order matters: later calls override what
 * earlier ones left. CheckState, run from the back button's handler list, uses currentScreen to
 * pick the way back. isInstructionStarted changes the same methods for the demonstration: no
 * guidance, no orbiting, locked pause buttons.
 */
#include "experiments/biology/nutrients_in_plants/Screens.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/nutrients_in_plants/Camera.h"
#include "framework/labels/Label.h"
#include "framework/labels/LabelsManager.h"
#include "experiments/kit/common/Children.h"

namespace Nutrients_In_Plants {

// --- the back and reset buttons ---------------------------------------------------------------

void HandlerList::Add(const void* owner, const std::string& name, std::function<void()> run) {
    // Duplicates are kept: the same owner and name added twice runs twice a press and takes two
    // Remove calls to clear.
    handlers_.push_back({owner, name, std::move(run)});
}

void HandlerList::Remove(const void* owner, const std::string& name) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
        if (it->owner == owner && it->name == name) {
            // Walking backwards finds the latest match. A reverse iterator's base() points one
            // element further on, so std::next is applied first. With A, B, A in the list,
            // removing A leaves A, B.
            handlers_.erase(std::next(it).base());
            return;
        }
}

void HandlerList::Run() const {
    // A handler may add or remove handlers (a screen it opens registers its reset): the run is of
    // the list as it was pressed.
    auto copy = handlers_;
    // Handlers added during the run wait for the next press, and removed ones still run in this
    // one. The test skips an empty function, whose call would throw.
    for (auto& h : copy)
        if (h.run) h.run();
}

int HandlerList::Count(const void* owner, const std::string& name) const {
    return static_cast<int>(std::count_if(handlers_.begin(), handlers_.end(), [&](const Handler& h) {
        return h.owner == owner && h.name == name;
    }));
}

void BackScript::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        kit::Show(backApplication, false);
}

// --- the screens ------------------------------------------------------------------------------

const char* ButtonsScript::NameOf(GameState s) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a state is added.
    switch (s) {
        case GameState::MainScreen:
            return "MainScreen";
        case GameState::Chlorophyll_SetupScreen:
            return "Chlorophyll_SetupScreen";
        case GameState::Chlorophyll_LeafScreen:
            return "Chlorophyll_LeafScreen";
        case GameState::CO2_SetupScreen:
            return "CO2_SetupScreen";
        case GameState::CO2_LeafScreen:
            return "CO2_LeafScreen";
        case GameState::Hetero_MainScreen:
            return "Hetero_MainScreen";
        case GameState::Light_Screen:
            return "Light_Screen";
    }
    return "?";
}

void ButtonsScript::Awake() {
    // A duplicate returns before it can touch the screens the first switcher manages.
    if (instance && instance.get() != this) {
        engine::Log::Warning("ButtonsScript on '" + gameObject()->name +
                             "': a second screen switcher; it removes itself");
        engine::Destroy(gameObject());
        return;
    }
    Thin::Awake();
    // With false the number is ignored: every parent screen is hidden, yet the lab is shown.
    Activate_Obj_Screen(0, false);
    currentScreen = GameState::MainScreen;
    kit::Show(cameraViewBtns, false);
    kit::Show(labelBtn, false);
}

void ButtonsScript::Start() {
    auto* back = BackScript::instance.get();
    if (!back) {
        kit::ReportMissing("the back and reset buttons' BackScript", this);
        return;
    }
    // The handlers hold a Ref instead of a bare this, so a press after the switcher is gone finds
    // null and does nothing.
    engine::Ref<ButtonsScript> self(this);
    back->btnAction.Add(this, "CheckState", [self] {
        if (auto* s = self.get()) s->CheckState();
    });
    back->resetAction.Add(this, "LeafReset", [self] {
        if (auto* s = self.get()) s->LeafReset();
    });
    registered_ = true;
}

void ButtonsScript::OnDestroy() {
    // There is nothing to undo unless Start found a BackScript and registered. The owner and names
    // below must match those given to Add.
    if (!registered_) return;
    if (auto* back = BackScript::instance.get()) {
        back->btnAction.Remove(this, "CheckState");
        back->resetAction.Remove(this, "LeafReset");
    }
}

void ButtonsScript::SetOrbit(bool on) {
    if (auto* m = mouseMovement.get()) m->canCamMove = on;
}

void ButtonsScript::ShowLabelButton() {
    kit::Show(labelBtn, true);
    if (auto* labels = labelsManager.get()) labels->ShowAsTheButtonSays();
}

// Leaves orbiting locked, so a screen that allows it has to call SetOrbit after this.
void ButtonsScript::SetCameraValues() {
    if (slider) slider->set_value(static_cast<float>(init_SliderValue));
    if (auto* c = cameraSwitch.get()) c->FrontView();
    SetOrbit(false);
}

// The loop hides the lab and Activate_Obj_Screen shows it again, so callers that want it gone hide
// it afterwards. The parent buttons and slider also end up shown, while currentScreen and the
// guidance panels stay untouched.
void ButtonsScript::DeactivateAllScreens() {
    if (auto* c = cameraSwitch.get()) c->FrontView();
    for (auto* o : {&lab, &CL_Label_panel, &co2_label_panel, &chlorophyll_leaf, &chlorophyllSetup,
                    &cameraViewBtns, &CO2_leaf, &CO2_Setup, &co2_leaf_panel, &cl_leaf_panel, &labelBtn})
        kit::Show(*o, false);
    Activate_Obj_Screen(0, false);
    Autotroph_Activate_Screen(0, false);
    ParentBtnActiveState(true);
    kit::Show(sliderObj, true);
}

void ButtonsScript::Activate_Obj_Screen(int screen_number, bool isActivated) {
    kit::Show(lab, true);
    for (int i = 0; i < static_cast<int>(parent_screen_objs.size()); ++i)
        kit::Show(parent_screen_objs[i], isActivated && i == screen_number);
}

void ButtonsScript::Autotroph_Activate_Screen(int screen_number, bool isActivated) {
    for (int i = 0; i < static_cast<int>(autotroph_objs.size()); ++i)
        kit::Show(autotroph_objs[i], isActivated && i == screen_number);
}

// Child buttons are only ever hidden here: true brings back the parent buttons alone.
void ButtonsScript::ParentBtnActiveState(bool answer) {
    kit::Show(parent_btn, answer);
    if (!answer) kit::ShowAll(child_btns, false);
}

// During the demonstration all panels are hidden whatever num is; otherwise showing one hides the
// rest.
void ButtonsScript::EnableSpecificGuidance(int num) {
    if (isInstructionStarted) {
        GuidanceFalse();
        return;
    }
    for (int i = 0; i < static_cast<int>(guidancePanels.size()); ++i) kit::Show(guidancePanels[i], i == num);
    isGuidance = true;
}

void ButtonsScript::GuidanceFalse() {
    kit::ShowAll(guidancePanels, false);
    isGuidance = false;
}

// Parent screen 0 goes with the autotroph screens, where 0 is water, 1 light, 2 carbon dioxide and
// 3 chlorophyll. The parent buttons stay shown here, as only the child ones are hidden.
void ButtonsScript::Water_Screen() {
    SetCameraValues();
    DeactivateAllScreens();
    Activate_Obj_Screen(0, true);
    Autotroph_Activate_Screen(0, true);
    kit::ShowAll(child_btns, false);
    kit::Show(headingUseCase, false);
    EnableSpecificGuidance(0);
    if (isInstructionStarted) Interactable(pause_waterBtn, false);
}

void ButtonsScript::Light_Screen() {
    SetCameraValues();
    DeactivateAllScreens();
    Activate_Obj_Screen(0, true);
    Autotroph_Activate_Screen(1, true);
    ParentBtnActiveState(false);
    kit::Show(headingUseCase, false);
    currentScreen = GameState::Light_Screen;
    EnableSpecificGuidance(1);
    if (isInstructionStarted) Interactable(pause_lightBtn, false);
}

void ButtonsScript::CO2_Screen() {
    SetCameraValues();
    DeactivateAllScreens();
    Activate_Obj_Screen(0, true);
    Autotroph_Activate_Screen(2, true);
    kit::Show(CO2_Setup, true);
    ShowLabelButton();
    kit::Show(headingUseCase, true);
    ParentBtnActiveState(true);
    currentScreen = GameState::CO2_SetupScreen;
    EnableSpecificGuidance(2);
}

void ButtonsScript::Chlorophyll_Screen() {
    SetCameraValues();
    DeactivateAllScreens();
    Activate_Obj_Screen(0, true);
    Autotroph_Activate_Screen(3, true);
    kit::Show(chlorophyllSetup, true);
    ShowLabelButton();
    kit::Show(headingUseCase, true);
    ParentBtnActiveState(true);
    currentScreen = GameState::Chlorophyll_SetupScreen;
    EnableSpecificGuidance(3);
}

void ButtonsScript::Heterotroph_Screen() {
    SetCameraValues();
    DeactivateAllScreens();
    Activate_Obj_Screen(1, true);
    kit::Show(headingUseCase, false);
    currentScreen = GameState::Hetero_MainScreen;
    EnableSpecificGuidance(4);
    if (isInstructionStarted) Interactable(pause_heteroBtn, false);
}

void ButtonsScript::Saprotroph_Screen() {
    SetCameraValues();
    DeactivateAllScreens();
    Activate_Obj_Screen(2, true);
    kit::Show(headingUseCase, true);
    EnableSpecificGuidance(5);
}

// Opens the set-up screen first and then overrides it, so the lines after CO2_Screen can't move
// above it: that call sets currentScreen to CO2_SetupScreen, shows the lab and set-up, locks
// orbiting and, outside the demonstration, opens guidance panel 2.
void ButtonsScript::CO2_to_leaf_Screen() {
    SetCameraValues();
    DeactivateAllScreens();
    CO2_Screen();
    ParentBtnActiveState(false);
    currentScreen = GameState::CO2_LeafScreen;
    kit::Show(lab, false);
    kit::Show(CO2_Setup, false);
    kit::Show(CO2_leaf, true);
    kit::Show(co2_leaf_panel, true);
    kit::Show(cl_leaf_panel, false);
    SetOrbit(!isInstructionStarted);  // the student may orbit round the leaves
    kit::Show(cameraViewBtns, true);
    ShowLabelButton();
    GuidanceFalse();
}

void ButtonsScript::Chlorophyll_to_leaf_Screen() {
    engine::Log::Info("Chlorophyll_to_leaf_Screen");
    SetCameraValues();
    if (auto* c = cameraSwitch.get()) c->FrontView();
    DeactivateAllScreens();
    Chlorophyll_Screen();
    ParentBtnActiveState(false);
    // Set after Chlorophyll_Screen, which records the set-up screen; the other way round, back
    // would skip a level and go to the main view.
    currentScreen = GameState::Chlorophyll_LeafScreen;
    kit::Show(lab, false);
    kit::Show(chlorophyllSetup, false);
    kit::Show(chlorophyll_leaf, true);
    kit::Show(co2_leaf_panel, false);
    kit::Show(cl_leaf_panel, true);
    SetOrbit(!isInstructionStarted);
    kit::Show(cameraViewBtns, true);
    ShowLabelButton();
    GuidanceFalse();
}

void ButtonsScript::Screens_to_Main_Autotrophs() {
    SetCameraValues();
    DeactivateAllScreens();
    kit::Show(lab, true);
    kit::Show(headingUseCase, true);
}

void ButtonsScript::Leaf_to_Chlorophyll_back() {
    SetCameraValues();
    DeactivateAllScreens();
    kit::Show(lab, true);
    Chlorophyll_Screen();
}

void ButtonsScript::Leaf_To_CO2_back() {
    SetCameraValues();
    DeactivateAllScreens();
    kit::Show(lab, true);
    CO2_Screen();
}

// Goes back one level: a leaf screen returns to its set-up, a set-up to the bare lab. The light
// and heterotroph screens only need clearing, since DeactivateAllScreens leaves the lab shown.
void ButtonsScript::CheckState() {
    engine::Log::Info(std::string("currentScreen ") + NameOf(currentScreen));
    switch (currentScreen) {
        case GameState::MainScreen:
        case GameState::Chlorophyll_SetupScreen:
        case GameState::CO2_SetupScreen:
            Screens_to_Main_Autotrophs();
            break;
        case GameState::Chlorophyll_LeafScreen:
            Leaf_to_Chlorophyll_back();
            break;
        case GameState::CO2_LeafScreen:
            Leaf_To_CO2_back();
            break;
        case GameState::Hetero_MainScreen:
        case GameState::Light_Screen:
            DeactivateAllScreens();
            break;
    }
    kit::Show(backButton, false);
    // Light_Screen and Heterotroph_Screen hid the heading, and their case above doesn't bring it
    // back.
    kit::Show(headingUseCase, true);
    engine::Time::timeScale = 1;  // a paused video holds it at 0
}

void ButtonsScript::LeafReset() {
    SetCameraValues();
    // SetCameraValues has just locked orbiting; it comes back here except during the
    // demonstration.
    SetOrbit(!isInstructionStarted);
}

// --- shared helpers ---------------------------------------------------------------------------

bool InDemonstration() {
    // Without a switcher the answer is false.
    auto* b = ButtonsScript::instance.get();
    return b && b->isInstructionStarted;
}

void SlideWindow(float x, float seconds) {
    auto* b = ButtonsScript::instance.get();
    if (!b || !b->window) return;
    // A slide asked for during another ends where it was last asked to.
    engine::DOKill(b->window.get());
    engine::DOLocalMoveX(b->window.get(), x, seconds);
}

// An empty reference is skipped, so callers may pass buttons that were never assigned.
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}

}  // namespace Nutrients_In_Plants
