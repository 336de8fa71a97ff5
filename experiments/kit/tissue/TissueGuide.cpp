/*
 * Runs the explorer's guided mode as a series of steps, each of which unlocks the control or label
 * the student needs next, or opens a screen for them. The steps act on the explorer found by
 * Lookups, and those that need it do nothing to it when it is absent. Some steps also lead on by
 * themselves: ChainOnce hangs the next method on a button, so a left press leads to the front
 * button, a front press to the slider, and a parent press to the child buttons. InstructionStart
 * comes first, because it locks the controls that later steps release one by one.
 */
#include "experiments/kit/tissue/TissueGuide.h"

#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tissue/TissueExplorer.h"
#include "experiments/kit/tissue/TissueLabel.h"
#include "framework/labels/LabelsManager.h"

namespace kit {

using ColliderRef = engine::Ref<engine::Collider>;

namespace {

// Pairs colliders with flags by position. Colliders beyond the end of the flags are switched off:
// three colliders with the single flag true end up on, off, off.
void Switch(std::initializer_list<const ColliderRef*> colliders, std::initializer_list<bool> on) {
    auto flag = on.begin();
    for (const ColliderRef* c : colliders) {
        // The flag is taken before the collider is checked, so an unset collider still uses up its
        // own flag and the later pairs do not shift.
        bool enable = flag != on.end() && *flag++;
        if (auto* collider = c->get()) collider->set_enabled(enable);
    }
}

// Takes the common base class so that the slider can be passed as well as buttons; null is
// accepted, which lets callers hand over lookups unchecked.
void Interactable(engine::Selectable* control, bool on) {
    if (control) control->interactable = on;
}

void Interactable(const engine::Ref<engine::Button>& b, bool on) { Interactable(b.get(), on); }

// Gives null both for an unset object and for one without a Button, and Interactable accepts that.
engine::Button* ButtonOn(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void TissueGuide::Start() { Lookups(); }

void TissueGuide::Lookups() {
    uImanager = gameObject();
    // An explorer assigned in the scene is kept; only an empty reference is looked up on this
    // object.
    if (!buttonsScript) buttonsScript = gameObject()->GetComponent<TissueExplorer>();
    if (!buttonsScript) {
        ReportMissing("no tissue explorer (ButtonsScript) on this object", this);
        return;
    }
    // The camera comes from the explorer, so this has to follow the check above. The orbit and
    // view switch are then read from the camera's own object and stay unset without a camera.
    mainCam = buttonsScript->mainCam;
    if (auto* cam = mainCam.get()) {
        mouseMovement = cam->gameObject()->GetComponent<OrbitZoomCamera>();
        cameraSwitch = cam->gameObject()->GetComponent<ViewSwitch>();
    }
}

void TissueGuide::Set_M_labels_ActiveState(bool a, bool b, bool c, bool d) {
    Switch({&m_label1, &m_label2, &m_label3, &m_label4}, {a, b, c, d});
}
void TissueGuide::Set_P_labels_ActiveState(bool a, bool b, bool c) {
    Switch({&p_label1, &p_label2, &p_label3}, {a, b, c});
}
void TissueGuide::Set_Simple_labels_ActiveState(bool a, bool b, bool c) {
    Switch({&simple_label1, &simple_label2, &simple_label3}, {a, b, c});
}
void TissueGuide::Set_Complex_labels_ActiveState(bool a, bool b) {
    Switch({&complex_label1, &complex_label2}, {a, b});
}

void TissueGuide::Disable_Labels() {
    Set_Complex_labels_ActiveState(false, false);
    Set_M_labels_ActiveState(false, false, false, false);
    Set_P_labels_ActiveState(false, false, false);
    Set_Simple_labels_ActiveState(false, false, false);
}

void TissueGuide::Enable_Labels() {
    Set_Complex_labels_ActiveState(true, true);
    Set_M_labels_ActiveState(true, true, true, true);
    Set_P_labels_ActiveState(true, true, true);
    Set_Simple_labels_ActiveState(true, true, true);
}

// Leaves the first label of each set clickable and the others off.
void TissueGuide::Enable_Required_Labels() {
    Set_M_labels_ActiveState(true, false, false, false);
    Set_Complex_labels_ActiveState(true, false);
    Set_P_labels_ActiveState(true, false, false);
    Set_Simple_labels_ActiveState(true, false, false);
}

// Every meristem screen opens through the label component on m_label1's object, whichever index is
// asked for, so m_label1 has to be set even to open the fourth screen. The index only picks the
// entry of m_Tissues.
void TissueGuide::OpenMeristemScreen(int index) {
    auto* collider = m_label1.get();
    auto* label = collider ? collider->GetComponent<TissueLabel>() : nullptr;
    if (!label) {
        ReportMissing("no label (LabelButtonScript) on the object of m_label1", this);
        return;
    }
    if (auto* e = buttonsScript.get()) label->M_ChooseLabel(TissueExplorer::Entry(e->m_Tissues, index));
}

// The second and third labels open each other's screens: the plant model's order of labels is not
// the order of the detail screens.
void TissueGuide::Activate_M_Label1() { OpenMeristemScreen(0); }
void TissueGuide::Activate_M_Label2() { OpenMeristemScreen(2); }
void TissueGuide::Activate_M_Label3() { OpenMeristemScreen(1); }
void TissueGuide::Activate_M_Label4() { OpenMeristemScreen(3); }

void TissueGuide::DisableAllButtons() {
    auto* e = buttonsScript.get();
    // Without an explorer the camera buttons keep their state too, although they belong to this
    // class.
    if (!e) return;
    // parent_btn is a GameObject, not a Button, hence the lookup.
    Interactable(ButtonOn(e->parent_btn), false);
    Interactable(e->childBtn1, false);
    Interactable(e->childBtn2, false);
    Interactable(e->toggleLabelBtn, false);
    Interactable(e->slider.get(), false);
    Interactable(e->backBtn, false);
    Interactable(e->resetBtn, false);
    CameraBtnActiveState(false, false, false, false);
}

// The order is left, right, top, front: L_Interactable passes false, false, false, true and so
// leaves only the front button usable.
void TissueGuide::CameraBtnActiveState(bool left, bool right, bool top, bool front) {
    Interactable(leftBtn, left);
    Interactable(rightBtn, right);
    Interactable(topBtn, top);
    Interactable(frontBtn, front);
}

void TissueGuide::EnableBackBtn() {
    if (auto* e = buttonsScript.get()) Interactable(e->backBtn, true);
}
void TissueGuide::DisableBackBtn() {
    if (auto* e = buttonsScript.get()) Interactable(e->backBtn, false);
}
void TissueGuide::EnableToggleBtn() {
    if (auto* e = buttonsScript.get()) Interactable(e->toggleLabelBtn, true);
}
void TissueGuide::DisableToggleBtn() {
    if (auto* e = buttonsScript.get()) Interactable(e->toggleLabelBtn, false);
}
void TissueGuide::EnableMouseMovement() {
    if (auto* m = mouseMovement.get()) m->set_enabled(true);
}
void TissueGuide::DisableMouseMovement() {
    if (auto* m = mouseMovement.get()) m->set_enabled(false);
}

// Runs as the press listener on the first child button, handing the turn from that button to the
// second.
void TissueGuide::Change_ChildBtns_interactable_State() {
    if (auto* e = buttonsScript.get()) {
        Interactable(e->childBtn1, false);
        Interactable(e->childBtn2, true);
    }
}

void TissueGuide::ChildButtonParent_activeState() {
    if (auto* e = buttonsScript.get()) Show(e->child_btn, true);
}

void TissueGuide::GOTO_next_instruction() {
    if (auto* e = buttonsScript.get()) e->PressInstructionNext();
}

void TissueGuide::ChainOnce(engine::Button* button, engine::Ref<engine::Button>& on, int& id,
                            void (TissueGuide::*op)()) {
    // An id of 0 means nothing is chained yet. A step that runs twice with the same button returns
    // here, so one press does not run op twice. The op is not compared, so each on and id pair
    // must serve a single op.
    if (!button || (id && on.get() == button)) return;
    // When the button has changed, the listener is taken off the old one before the new id
    // overwrites the only record of it.
    if (auto* old = on.get(); old && id) old->onClick.RemoveListener(id);
    // The listener keeps a Ref and tests it at each press instead of holding a bare this pointer.
    engine::Ref<TissueGuide> self(this);
    id = button->onClick.AddListener([self, op] {
        if (auto* g = self.get()) (g->*op)();
    });
    on = button;
}

void TissueGuide::L_Interactable() {
    CameraBtnActiveState(false, false, false, true);
    ChainOnce(frontBtn.get(), frontChainOn_, frontChain_, &TissueGuide::F_Interactable);
}

void TissueGuide::F_Interactable() {
    // The order matters: DisableAllButtons also locks the slider, and Ins_Three then frees it
    // again. The other way round the student would be left without a slider.
    DisableAllButtons();
    EnableMouseMovement();
    Ins_Three();
    if (auto* m = mouseMovement.get()) m->is_test_scrolling = true;
}

void TissueGuide::InstructionStart() {
    // A second chance for the lookup, in case the explorer was not found at Start.
    if (!buttonsScript) Lookups();
    auto* e = buttonsScript.get();
    if (!e) return;
    e->InstructionBegin();
    e->isInstructionsOn = true;
    Enable_Required_Labels();
    DisableAllButtons();
    if (auto* m = mouseMovement.get()) {
        // The scrolling flag is always cleared, while the orbit component itself is switched off
        // only in modules that set guidedModeHoldsOrbit.
        m->is_test_scrolling = false;
        if (settings.guidedModeHoldsOrbit) m->set_enabled(false);
    }
}

engine::Routine TissueGuide::WaitFor_L_interactable() {
    // Nothing changes during the 2.05 second wait; the left button is released and chained only
    // afterwards.
    co_await engine::WaitForSeconds(2.05f);
    if (auto* left = leftBtn.get()) left->set_enabled(true);
    CameraBtnActiveState(true, false, false, false);
    ChainOnce(leftBtn.get(), leftChainOn_, leftChain_, &TissueGuide::L_Interactable);
}

// The routine is started by name, so this string has to follow any renaming of it.
void TissueGuide::Ins_Zero() { StartCoroutine("WaitFor_L_interactable"); }

// Turns the view itself and then goes on as a left press would, so it does not depend on Ins_Zero
// having chained the left button.
void TissueGuide::Ins_One() {
    if (auto* views = cameraSwitch.get()) views->LeftView();
    L_Interactable();
}

void TissueGuide::Ins_Two() {
    if (auto* views = cameraSwitch.get()) views->FrontView();
    F_Interactable();
}

void TissueGuide::Ins_Three() {
    if (auto* e = buttonsScript.get()) Interactable(e->slider.get(), true);
}

// Ends the slider step: the slider locks and the scrolling flag is cleared, but the orbit stays
// enabled.
void TissueGuide::Ins_Four() {
    if (auto* e = buttonsScript.get()) Interactable(e->slider.get(), false);
    if (auto* m = mouseMovement.get()) {
        m->is_test_scrolling = false;
        m->set_enabled(true);
    }
}

void TissueGuide::Ins_Five() {
    DisableMouseMovement();
    auto* e = buttonsScript.get();
    if (!e) return;
    auto* parent = ButtonOn(e->parent_btn);
    Interactable(parent, true);
    // Both chains are laid now, although the first child button is unlocked only by Ins_Six. A
    // parent press therefore runs Ins_Six, and a first child press then swaps the two child
    // buttons.
    ChainOnce(parent, parentChainOn_, parentChain_, &TissueGuide::Ins_Six);
    ChainOnce(e->childBtn1.get(), childChainOn_, childChain_,
              &TissueGuide::Change_ChildBtns_interactable_State);
}

void TissueGuide::Ins_Six() {
    Disable_Labels();
    ChildButtonParent_activeState();
    auto* e = buttonsScript.get();
    if (!e) return;
    Interactable(ButtonOn(e->parent_btn), false);
    Interactable(e->childBtn1, true);
    Interactable(e->childBtn2, false);
}

void TissueGuide::Ins_Seven() {
    Enable_Required_Labels();
    auto* e = buttonsScript.get();
    if (!e) return;
    Interactable(e->toggleLabelBtn, false);
    Interactable(e->backBtn, false);
    // The call is a toggle, so it is made only while the labels are hidden; otherwise it would
    // hide labels that already show.
    if (auto* labels = e->labelsManager.get(); labels && !labels->isShowingLabel)
        labels->OnClick_ToggleShowHideLabels();
}

void TissueGuide::Ins_Eight() { Set_M_labels_ActiveState(true, false, false, false); }

void TissueGuide::Ins_Nine() {
    engine::Debug::Log("nine");
    // Runs the next step's label change first, so the second meristem label is already the only
    // one of its set left on when the first screen is opened below.
    Ins_Ten();
    DisableBackBtn();
    DisableToggleBtn();
    Activate_M_Label1();
}

void TissueGuide::Ins_Ten() {
    engine::Debug::Log("Ten");
    Set_M_labels_ActiveState(false, true, false, false);
}

// The second label opens entry 2 of m_Tissues, and after that no label is left clickable.
void TissueGuide::Ins_Eleven() {
    Activate_M_Label2();
    Disable_Labels();
}

void TissueGuide::Ins_Twelve() {
    if (auto* e = buttonsScript.get()) e->M_ScreenToTree_backbtn();
}

void TissueGuide::Ins_Thirteen() {
    if (auto* e = buttonsScript.get()) e->TreeScreen1ToMain_backBtn();
}

// Mirrors Ins_Six, but leaves the second child button usable instead of the first.
void TissueGuide::Ins_Fourteen() {
    engine::Debug::Log("14");
    ChildButtonParent_activeState();
    auto* e = buttonsScript.get();
    if (!e) return;
    Interactable(ButtonOn(e->parent_btn), false);
    Interactable(e->childBtn1, false);
    Interactable(e->childBtn2, true);
}

void TissueGuide::Ins_Fifteen() {
    if (auto* e = buttonsScript.get()) e->P_Tissues_Btn();
    Set_P_labels_ActiveState(true, false, false);
}

void TissueGuide::ShowScreen(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    Show(TissueExplorer::Entry(list, index), true);
}

// Opens the first permanent tissue screen in place of the plant model, then prepares two ways on:
// the second permanent label and the first simple one.
void TissueGuide::Ins_Sixteen() {
    auto* e = buttonsScript.get();
    if (!e) return;
    Show(e->p_Tissues_PlantObj, false);
    ShowScreen(e->p_Tissues, 0);
    Set_P_labels_ActiveState(false, true, false);
    Set_Simple_labels_ActiveState(true, false, false);
}

void TissueGuide::Ins_Seventeen() {
    auto* e = buttonsScript.get();
    if (!e) return;
    Set_Simple_labels_ActiveState(false, false, false);
    ShowScreen(e->simple_p_tissues, 1);
    Show(e->simple_mesh, false);
}

void TissueGuide::Ins_Eighteen() {
    if (auto* e = buttonsScript.get()) e->FinalToSimpleScreen_bckbtn();
}

void TissueGuide::Ins_Nineteen() {
    if (auto* e = buttonsScript.get()) e->P_ScreenToTree_backbtn();
    Set_P_labels_ActiveState(false, true, false);
}

void TissueGuide::Ins_Twenty() {
    // Clears every set first, since the two calls at the end touch only the permanent and complex
    // labels. Moved to the end, it would switch off the very labels this step offers.
    Disable_Labels();
    auto* e = buttonsScript.get();
    if (!e) return;
    Show(e->p_Tissues_PlantObj, false);
    ShowScreen(e->p_Tissues, 1);
    Set_P_labels_ActiveState(false, false, true);
    Set_Complex_labels_ActiveState(true, false);
}

// Swaps the complex mesh for the first complex detail screen and locks the permanent and complex
// labels; the meristem and simple ones are not touched.
void TissueGuide::Ins_TwentyOne() {
    auto* e = buttonsScript.get();
    if (!e) return;
    ShowScreen(e->complex_p_tissues, 0);
    Show(e->complex_mesh, false);
    Set_P_labels_ActiveState(false, false, false);
    Set_Complex_labels_ActiveState(false, false);
}

void TissueGuide::Ins_TwentyTwo() {
    auto* e = buttonsScript.get();
    if (!e) return;
    ShowScreen(e->p_Tissues, 2);
    Show(e->p_Tissues_PlantObj, false);
}

void TissueGuide::Ins_TwentyThree() {
    auto* e = buttonsScript.get();
    if (!e) return;
    Show(e->guard_mesh, false);
    Show(e->permanent_Cell, true);
}

}  // namespace kit
