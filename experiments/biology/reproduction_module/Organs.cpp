/*
 * Runs the organs scene as a menu with three levels below it: the system, the organ and the germ
 * cell. ButtonsScript sets what a level shows, its zoom range, title and backdrop, and where the
 * back button leads. A click on a part reaches it through ObjectClick, which goes one level deeper
 * by Screen1_Obj or Screen2_Obj, while the back button climbs one level by the Display methods.
 * OpenSystem chooses male or female once, and the levels below read that choice from which organ
 * parent is active. The small classes at the end place the camera, step the zoom and reset
 * objects.
 */
#include "experiments/biology/reproduction_module/Organs.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/reproduction_module/Guided.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/common/WayBack.h"

namespace Reproduction_Module {

using kit::Show;

// ----- the screens -------------------------------------------------------------------------------

void ButtonsScript::Awake() {
    Thin::Awake();
    Show(maleOrganParent, false);
    Show(femaleOrganParent, false);
    // The scene opens on the menu, where going back to the menu would be a button that does nothing.
    BindBack(Back::None);
    Backdrop(false, true);
    if (labelButton) labelButton->gameObject()->SetActive(false);
    if (auto* cam = mainCam ? mainCam->GetComponent<kit::OrbitZoomCamera>() : nullptr) {
        cam->minZoomV = static_cast<float>(min_slider_val);
        cam->maxZoomV = static_cast<float>(max_slider_val);
    }
    if (nameTab) {
        // The first text found under the tab becomes the title; the true finds it even if it is
        // inactive.
        auto texts = nameTab->GetComponentsInChildren<engine::Text>(true);
        if (!texts.empty()) nameTabTxt = texts.front();
    }
    Show(nameTab, false);
}

// False both with the female system open and on the menu, so a caller that must tell these apart
// has to look at femaleOrganParent too, as Reset does.
bool ButtonsScript::MaleShown() const { return maleOrganParent && maleOrganParent->activeSelf(); }

void ButtonsScript::Title(const char* male, const char* female) {
    Show(nameTab, true);
    kit::SetText(nameTabTxt.get(), MaleShown() ? male : female);
}

void ButtonsScript::SliderValue(int v) {
    if (slider) slider->set_value(static_cast<float>(v));
}

void ButtonsScript::ZoomRange(int low, int high) {
    if (slider) {
        slider->minValue = static_cast<float>(low);
        slider->maxValue = static_cast<float>(high);
        // A new range clamps the value into it, and the camera follows the slider's new value.
        float before = slider->value();
        slider->Rebuild();
        // For example, a value of 60 under a new range of 20 to 40 becomes 40 and the listeners
        // are told; a value of 30 stays and nothing is sent.
        if (slider->value() != before) slider->onValueChanged.Invoke(slider->value());
    }
    // The camera holds limits of its own, so they change together with the slider's; otherwise the
    // two would disagree about the range.
    if (auto* cam = mainCam ? mainCam->GetComponent<kit::OrbitZoomCamera>() : nullptr) {
        cam->minZoomV = static_cast<float>(low);
        cam->maxZoomV = static_cast<float>(high);
    }
}

void ButtonsScript::Backdrop(bool bio, bool chemistry) {
    Show(bioLabenvironment, bio);
    Show(chemistryLabEnvironment, chemistry);
}

// At most one level listener is on the back button: the old one goes before the new one is added,
// or a single press would climb several levels. Binding the same level twice is therefore
// harmless. The listener of Guidance_On has its own id and is not touched here.
void ButtonsScript::BindBack(Back to) {
    back_ = to;
    if (!backBtn) return;
    if (backListener_ >= 0) backBtn->onClick.RemoveListener(backListener_);
    backListener_ = -1;
    // On the menu there is no level to go up to: the app's Back is the way out, and a second Back
    // there did nothing. Elsewhere it says which level it leads to.
    Show(backBtn->gameObject(), to != Back::None);
    if (to == Back::None) return;
    if (auto* words = backBtn->gameObject()->GetComponentInChildren<engine::Text>(true))
        words->SetText(to == Back::ToMain ? "Back to menu" : to == Back::ToSystem ? "Back to system" : "Back to organ");
    engine::Ref<ButtonsScript> self(this);
    // The target is captured by value, because back_ changes as soon as the called method binds
    // the next level.
    backListener_ = backBtn->onClick.AddListener([self, to] {
        if (!self) return;
        if (to == Back::ToMain) self->Display1ToMain_Btn();
        if (to == Back::ToSystem) self->Display2ToDisplay1_Btn();
        if (to == Back::ToOrgan) self->Display3ToDisplay2_Btn();
    });
}

void ButtonsScript::CamReset() {
    SliderValue(init_slider_val);
    if (auto* views = mainCam ? mainCam->GetComponent<kit::ViewSwitch>() : nullptr) views->FrontView();
}

// The callers here pass the same flag for male and female of a level; the choice between the two
// is left to the organ parents that OpenSystem switches.
void ButtonsScript::ActiveState(bool m1, bool f1, bool m2, bool f2, bool m3, bool f3) {
    Show(male_screen_1_obj, m1);
    Show(female_screen_1_obj, f1);
    Show(male_screen_2_obj, m2);
    Show(female_screen_2_obj, f2);
    Show(male_screen_3_obj, m3);
    Show(female_screen_3_obj, f3);
}

void ButtonsScript::OpenSystem(bool male) {
    Show(nameTab, true);
    // The title is set directly, not through Title, because the organ parents are switched further
    // down and MaleShown would still report the previous choice. The system screens are not
    // switched on here: the ways back to the system level leave them on.
    kit::SetText(nameTabTxt.get(), male ? "Male" : "Female");
    CamReset();
    Show(parentButtonObj, false);
    Show(childButtonObj, false);
    Show(maleOrganParent, male);
    Show(femaleOrganParent, !male);
    BindBack(Back::ToMain);
    Backdrop(true, false);
}

void ButtonsScript::Screen1_Obj() {
    CamReset();
    // The slider goes to the lowest value first and ZoomRange then clamps it, so the organ opens
    // at the low end of its own range if min_slider_val lies below that.
    SliderValue(min_slider_val);
    ZoomRange(secondScreen_minsliderval, secondScreen_maxsliderval);
    Title("Male Reproductive Organ", "Female Reproductive Organ");
    if (labelButton) labelButton->gameObject()->SetActive(true);
    ActiveState(false, false, true, true, false, false);
    BindBack(Back::ToSystem);
    Backdrop(true, false);
}

void ButtonsScript::Screen2_Obj() {
    // The full range comes back before CamReset writes init_slider_val, which the organ level's
    // limits could otherwise cut.
    ZoomRange(min_slider_val, max_slider_val);
    CamReset();
    Title("Sperm", "Ovum");
    ActiveState(false, false, false, false, true, true);
    BindBack(Back::ToOrgan);
    Backdrop(false, false);
    // The germ cell has neither backdrop nor view buttons; each way out of this level has to bring
    // back what it needs.
    Show(cameraViewButtons, false);
    if (labelButton) labelButton->gameObject()->SetActive(true);
}

void ButtonsScript::Display3ToDisplay2_Btn() {
    engine::Log::Info("Screen 2");
    CamReset();
    SliderValue(min_slider_val);
    ZoomRange(secondScreen_minsliderval, secondScreen_maxsliderval);
    Title("Male Reproductive Organ", "Female Reproductive Organ");
    ActiveState(false, false, true, true, false, false);
    BindBack(Back::ToSystem);
    Show(cameraViewButtons, true);
    if (labelButton) labelButton->gameObject()->SetActive(true);
    // The chemistry lab needs no call, since Screen2_Obj has already hidden it.
    Show(bioLabenvironment, true);
}

void ButtonsScript::Display2ToDisplay1_Btn() {
    engine::Log::Info("screen1");
    ZoomRange(min_slider_val, max_slider_val);
    CamReset();
    if (labelButton) labelButton->gameObject()->SetActive(false);
    Title("Male", "Female");
    ActiveState(true, true, false, false, false, false);
    BindBack(Back::ToMain);
    Backdrop(true, false);
}

void ButtonsScript::Display1ToMain_Btn() {
    engine::Log::Info("main menu");
    CamReset();
    Show(nameTab, false);
    Show(maleOrganParent, false);
    Show(femaleOrganParent, false);
    // A guided step such as EnableMaleParent may have locked this button, and the menu needs it
    // usable.
    if (instructionScript && instructionScript->childBtn2) instructionScript->childBtn2->interactable = true;
    Show(parentButtonObj, true);
    Show(childButtonObj, true);
    BindBack(Back::None);
    Show(backToScreenB, false);
    Backdrop(false, true);
    Show(cameraViewButtons, true);
}

void ButtonsScript::Reset() {
    // On the menu no system is open to go back to: a reset there would put up the biology lab's empty
    // board and a title under the menu's buttons.
    if (!MaleShown() && !(femaleOrganParent && femaleOrganParent->activeSelf())) {
        CamReset();
        return;
    }
    // From the germ cell, whose level hides them, the system's views come back with the system.
    Show(cameraViewButtons, true);
    Backdrop(true, false);
    ActiveState(true, true, false, false, false, false);
    CamReset();
    if (labelButton) labelButton->gameObject()->SetActive(false);
    BindBack(Back::ToMain);
    ZoomRange(min_slider_val, max_slider_val);
    // Set a second time on purpose: CamReset wrote it under the limits of the level being left,
    // which may have cut it.
    SliderValue(init_slider_val);
    Title("Male", "Female");
}

// Climbs all the levels whatever the current one is; the last call decides the result, so the
// order must stay from deepest to menu. The child button is hidden afterwards because
// Display1ToMain_Btn shows it.
void ButtonsScript::InstructionReset() {
    Display3ToDisplay2_Btn();
    Display2ToDisplay1_Btn();
    Display1ToMain_Btn();
    Show(childButtonObj, false);
}

// Without an instructionScript this opens the guidance each time.
void ButtonsScript::ParentBtn() {
    if (instructionScript && instructionScript->isInstructionsOn)
        Guidance_Off();
    else
        Guidance_On();
}

void ButtonsScript::Guidance_On() {
    engine::Log::Info("Called");
    if (instructionScript) {
        if (instructionScript->childBtn1) instructionScript->childBtn1->interactable = false;
        if (instructionScript->childBtn2) instructionScript->childBtn2->interactable = false;
    }
    // This listener sits beside the level listener of BindBack, so a back press can do both. The
    // id check prevents a second one when the guidance is opened twice.
    if (backBtn && guidanceListener_ < 0) {
        engine::Ref<ButtonsScript> self(this);
        guidanceListener_ = backBtn->onClick.AddListener([self] {
            if (self) self->Guidance_Off();
        });
    }
    Show(guidancePanel, true);
}

void ButtonsScript::Guidance_Off() {
    Show(guidancePanel, false);
    if (instructionScript) {
        if (instructionScript->childBtn1) instructionScript->childBtn1->interactable = true;
        if (instructionScript->childBtn2) instructionScript->childBtn2->interactable = true;
    }
    if (backBtn && guidanceListener_ >= 0) backBtn->onClick.RemoveListener(guidanceListener_);
    guidanceListener_ = -1;
}

// ----- the clickable parts ----------------------------------------------------------------------

void ObjectClick::Awake() {
    Thin::Awake();
    // The scene's one controller: awoken before the parts, which sit under its model sets.
    if (!buttonsScript) buttonsScript = ButtonsScript::instance;
    if (buttonsScript) instructionScript = buttonsScript->instructionScript;
}

// The level follows from which of the four screens the part's parent is. Any other parent gives
// None, and such a part neither glows nor changes the level, though a click on it still moves the
// cards on.
ObjectClick::Level ObjectClick::LevelOf() const {
    auto* b = buttonsScript.get();
    if (!b || !parent) return Level::None;
    if (parent == b->male_screen_1_obj) return Level::SystemMale;
    if (parent == b->female_screen_1_obj) return Level::SystemFemale;
    if (parent == b->male_screen_2_obj) return Level::OrganMale;
    if (parent == b->female_screen_2_obj) return Level::OrganFemale;
    return Level::None;
}

std::vector<std::shared_ptr<engine::Material>> ObjectClick::Lit() {
    auto* r = gameObject()->GetComponent<engine::Renderer>();
    if (!r) return {};
    if (LevelOf() == Level::OrganFemale) {
        auto shared = r->sharedMaterials();
        // At most the first two materials glow: of three the last is left out, and a single one is
        // used as it is.
        if (shared.size() > 2) shared.resize(2);
        return shared;
    }
    return {r->material()};
}

void ObjectClick::Light(bool on) {
    // Lighting a lit part again would store the glowing colour as the original, and the part would
    // never return to its own.
    if (on == lit_) return;
    lit_ = on;
    if (on) {
        was_.clear();
        for (auto& m : Lit()) {
            if (!m) continue;
            m->EnableKeyword("_EMISSION");
            engine::Color c = m->color();
            // The colour is saved before it changes. Each channel then moves part of the way to 1:
            // a grey of 0.2 becomes red 0.2 + 0.8 * 0.45 = 0.56, green 0.52 and blue 0.4, with
            // alpha kept. A channel already at 1 stays there.
            was_.emplace_back(m, c);
            // The glow as a student sees it: the part's colour raised toward a warm white.
            m->set_color({c.r + (1 - c.r) * 0.45f, c.g + (1 - c.g) * 0.4f, c.b + (1 - c.b) * 0.25f, c.a});
        }
    } else {
        // Restores the very materials that were changed, from the saved list, without asking the
        // renderer again.
        for (auto& [m, c] : was_) {
            m->DisableKeyword("_EMISSION");
            m->set_color(c);
        }
        was_.clear();
    }
}

void ObjectClick::HighlightPart() {
    Level l = LevelOf();
    if (l == Level::None) return;
    if (l == Level::SystemFemale && !lit_) engine::Log::Info("Inside");
    Light(true);
}

void ObjectClick::UnhighlightPart() {
    if (!lit_) return;
    if (LevelOf() == Level::OrganFemale) engine::Log::Info("Inside");
    Light(false);
}

void ObjectClick::OnMouseDown() {
    // The glow goes first, since the level change hides this part and it would otherwise come back
    // still lit.
    UnhighlightPart();
    if (instructionScript && instructionScript->instructionNext) instructionScript->instructionNext->onClick.Invoke();
    auto* b = buttonsScript.get();
    if (!b) return;
    Level l = LevelOf();
    if (l == Level::SystemMale || l == Level::SystemFemale) {
        b->Screen1_Obj();
        b->BindBack(ButtonsScript::Back::ToSystem);
    } else if (l == Level::OrganMale || l == Level::OrganFemale) {
        auto* script = instructionScript.get();
        auto* femaleRoot = b->female_screen_2_obj ? b->female_screen_2_obj->transform()->parent() : nullptr;
        // An inactive female root means that the male system is open; only there, and in guided
        // mode, does the click free the label button.
        if (script && script->isInstructionsOn && femaleRoot && !femaleRoot->gameObject()->activeSelf()) {
            script->EnableToggle();
            // The label button is usable once: its press locks it again (one listener, however many clicks).
            if (b->labelButton && toggleListener_ < 0) {
                engine::Ref<SexualInstructionScript> s(script);
                toggleListener_ = b->labelButton->onClick.AddListener([s] {
                    if (s) s->DisableToggle();
                });
            }
        }
        b->Screen2_Obj();
        b->BindBack(ButtonsScript::Back::ToOrgan);
    }
}

// ----- the helpers ---------------------------------------------------------------------------------

void DifferentViewScript::PutAt(const engine::Ref<engine::GameObject>& pose) {
    // The camera jumps to the pose's world position and rotation at once; its field of view is
    // left alone.
    if (!pose || !mainCamera) return;
    mainCamera->transform()->SetPosition(pose->transform()->position());
    mainCamera->transform()->SetRotation(pose->transform()->rotation());
}

// Until Start has found the slider, both zoom steps do nothing.
void ZoomInOut::Start() { zoom = gameObject()->GetComponent<engine::Slider>(); }
// A smaller value is nearer: from 60 a step in gives 58, a step out 62.
void ZoomInOut::zoomIn() {
    if (zoom) zoom->set_value(zoom->value() - 2);
}
void ZoomInOut::zoomOut() {
    if (zoom) zoom->set_value(zoom->value() + 2);
}

void ReturnPosition::Start() { originalPosition = transform()->position(); }
void ReturnPosition::resetPosition() {
    transform()->SetPosition(originalPosition);
    // The scale goes to 1, not to a remembered one; just the position is recorded in Start.
    transform()->localScale = {1, 1, 1};
}

void Reset::SetChildFalse() {
    if (!parent) return;
    // Only the direct children are switched off; the parent itself stays active.
    for (auto* child : parent->transform()->children()) child->gameObject()->SetActive(false);
}

void ResetScene::RestartScene() { kit::TakeTheWayBack(kModule); }

void UI_Manager::camViewReset() {
    if (cam) cam->fieldOfView = 60;
}

}  // namespace Reproduction_Module
