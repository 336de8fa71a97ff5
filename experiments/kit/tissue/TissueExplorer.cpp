/*
 * Runs the plant tissue screens by switching scene objects on and off and by pointing the back and
 * cross buttons at the return that fits the screen in sight. Opening a branch, choosing a label
 * and going back each set the objects they need outright instead of undoing earlier steps. That is
 * why P_Reset and InstructionBegin can call several returns in a row, with the last one deciding
 * what stays in sight. While isInstructionsOn is set, some of these steps also lock or unlock the
 * back button and set the guide's labels.
 */
#include "experiments/kit/tissue/TissueExplorer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tissue/GuardCellLoop.h"
#include "experiments/kit/tissue/TissueGuidance.h"
#include "experiments/kit/tissue/TissueGuide.h"
#include "framework/labels/Label.h"
#include "framework/labels/LabelsManager.h"

namespace kit {

using engine::GameObject;
using ScreenList = std::vector<engine::Ref<GameObject>>;

namespace {

// Flags match entries by position from 0, and entries past the last flag keep their state.
void ShowEntries(const ScreenList& list, std::initializer_list<bool> on) {
    int i = 0;
    for (bool shown : on) Show(TissueExplorer::Entry(list, i++), shown);
}

// Screens are compared by address, so a null screen, or one outside the first `count` entries,
// leaves all of those entries hidden.
void ShowOnly(const ScreenList& list, int count, const GameObject* screen) {
    for (int i = 0; i < count; ++i)
        if (auto* s = TissueExplorer::Entry(list, i)) s->SetActive(s == screen);
}

void HideAll(const ScreenList& list, int count) {
    for (int i = 0; i < count; ++i) Show(TissueExplorer::Entry(list, i), false);
}

void ShowButton(const engine::Ref<engine::Button>& b, bool on) {
    if (auto* button = b.get()) button->gameObject()->SetActive(on);
}

void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (auto* button = b.get()) button->interactable = on;
}

}  // namespace

TissueExplorer* TissueExplorer::InScene() {
    TissueExplorer* found = nullptr;
    if (auto* w = engine::World::CurrentOrNull())
        w->ForEachObject(
            [&](GameObject* go) {
                // The first explorer met is kept; the walk still visits the remaining objects but
                // no longer searches them.
                if (!found) found = go->GetComponent<TissueExplorer>();
            },
            true);
    return found;
}

GameObject* TissueExplorer::Entry(const ScreenList& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

void TissueExplorer::Awake() {
    // A short list would leave a screen the student can open but never close: say so at load.
    struct Need {
        const char* name;
        const ScreenList* list;
        int count;
    };
    // Null entries are reported as well as absent ones: an m_Tissues list of three filled entries
    // gives "no screen 3 in m_Tissues".
    for (const Need& n :
         {Need{"m_Tissues", &m_Tissues, kMeristemScreens}, Need{"p_Tissues", &p_Tissues, kPermanentScreens},
          Need{"simple_p_tissues", &simple_p_tissues, kSimpleScreens},
          Need{"complex_p_tissues", &complex_p_tissues, kComplexScreens}})
        for (int i = 0; i < n.count; ++i)
            if (!Entry(*n.list, i))
                ReportMissing(std::string("no screen ") + std::to_string(i) + " in " + n.name, this);
    // References already set are kept. Only empty ones are looked up: the text from nameLabel, the
    // two companions on this explorer's own object.
    if (!nameLabelTxt && nameLabel) nameLabelTxt = nameLabel->GetComponentInChildren<engine::Text>(true);
    if (!instructionScript) instructionScript = gameObject()->GetComponent<TissueGuide>();
    if (!animateScript) animateScript = gameObject()->GetComponent<GuardCellLoop>();

    // From here Awake builds the main screen, whatever state the scene's objects were saved in.
    Show(cameraViewBtn, true);
    ShowButton(crossBtn, false);
    ShowLabelsButton(false);
    HideAll(m_Tissues, kMeristemScreens);
    HideAll(p_Tissues, kPermanentScreens);
    HideAll(simple_p_tissues, kSimpleScreens);
    HideAll(complex_p_tissues, kComplexScreens);
    Show(permanent_Cell, false);
    Show(m_Tissues_PlantObj, false);
    Show(p_Tissues_PlantObj, false);
    // -45 is the main screen's limit; OpenBranch changes it to -90 and TreeScreen1ToMain_backBtn
    // puts -45 back.
    SetCamMovementLimit(-45);
    if (auto* g = guidanceScript.get()) g->Deactivate_Panel();
    if (settings.mainScreenHidesReturns) ShowReturns(false);
}

// The labels are the plant model's alone: the close-up, group and final screens have none, so the
// labels button shows on the two trees only (elsewhere it would be a button that does nothing).
void TissueExplorer::ShowLabelsButton(bool on) { ShowButton(toggleLabelBtn, on); }

void TissueExplorer::LabelsAsTheButtonSays() {
    if (auto* labels = labelsManager.get()) labels->ShowAsTheButtonSays();
}

void TissueExplorer::ShowReturns(bool on) {
    ShowButton(backBtn, on);
    ShowButton(resetBtn, on);
}

// The operation is recorded before the button is tested, so BackHandler and CrossHandler answer
// even without a button. `id` is 0 until a listener is added and then holds the latest one's
// number, which the next call removes; without that removal one press would run old and new
// returns together.
void TissueExplorer::SetHandler(engine::Button* button, Operation op, Operation& held, int& id) {
    held = op;
    if (!button) return;
    // Only the explorer's own handler is replaced: a listener another component added at run time
    // (the instruction card that waits for this button) stays.
    if (id) button->onClick.RemoveListener(id);
    engine::Ref<TissueExplorer> self(this);
    id = button->onClick.AddListener([self, op] {
        if (auto* e = self.get()) (e->*op)();
    });
}

void TissueExplorer::SetBackButton(Operation op) {
    SetHandler(backBtn.get(), op, backHandler_, backListener_);
}
void TissueExplorer::SetCrossButton(Operation op) {
    SetHandler(crossBtn.get(), op, crossHandler_, crossListener_);
}

void TissueExplorer::ShowCaption(const std::string& caption) {
    // The main screen hides the label, so a caption has to show it again as well as set its text.
    Show(nameLabel, true);
    ObjectName(caption);
}

void TissueExplorer::ObjectName(std::string name) {
    if (auto* t = nameLabelTxt.get()) t->text = name;
}

// A locked button stays in sight but takes no press; hiding it is the work of ShowReturns and
// ShowButton.
void TissueExplorer::LockBack(bool interactable) { Interactable(backBtn, interactable); }

void TissueExplorer::CamReset() {
    if (auto* s = slider.get()) s->set_value(static_cast<float>(init_slider_val));
    if (auto* cam = mainCam.get()) {
        if (auto* views = cam->gameObject()->GetComponent<ViewSwitch>()) views->FrontView();
        // Written last, so that 60 stands whatever the slider's listeners or FrontView may have
        // done to the field of view.
        cam->fieldOfView = 60;
    }
}

void TissueExplorer::SetCamMovementLimit(float value) {
    if (auto* cam = mainCam.get())
        if (auto* orbit = cam->gameObject()->GetComponent<OrbitCamera>()) orbit->yMinLimit = value;
}

void TissueExplorer::M_T_ActiveState(bool a, bool b, bool c, bool d) { ShowEntries(m_Tissues, {a, b, c, d}); }
void TissueExplorer::P_T_ActiveState(bool a, bool b, bool c) { ShowEntries(p_Tissues, {a, b, c}); }
void TissueExplorer::Simple_PT_ActiveState(bool a, bool b, bool c) {
    ShowEntries(simple_p_tissues, {a, b, c});
}
void TissueExplorer::Complex_PT_ActiveState(bool a, bool b) { ShowEntries(complex_p_tissues, {a, b}); }

// Both trees open through this one path, with the flag choosing the root object, the help, the
// caption and the plant model. The root object shown here also serves as the record of the open
// branch, which Reset_Btn reads later.
void TissueExplorer::OpenBranch(bool meristem) {
    Show(main_Meristem_Obj, meristem);
    Show(main_Permanent_Obj, !meristem);
    auto* guide = instructionScript.get();
    auto* panels = guidanceScript.get();
    // Guided mode prepares the guide's controls for the branch; otherwise the guidance panels are
    // called, so one press does not start both kinds of help.
    if (isInstructionsOn) {
        if (meristem) {
            if (guide) guide->EnableToggleBtn();
        } else if (guide) {
            guide->Set_P_labels_ActiveState(true, false, false);
            guide->Set_Complex_labels_ActiveState(true, false);
        }
    } else if (panels) {
        if (meristem)
            panels->Meristem_Guidance();
        else
            panels->Permanent_Guidance();
    }
    SetCamMovementLimit(-90);
    if (auto* s = slider.get()) s->set_value(static_cast<float>(init_slider_val));
    ShowCaption(meristem ? settings.meristemCaption : "Permanent Tissues");
    CamReset();
    ShowLabelsButton(true);
    Show(meristem ? m_Tissues_PlantObj : p_Tissues_PlantObj, true);
    Show(cameraViewBtn, false);
    Show(parent_btn, false);
    Show(child_btn, false);
    SetBackButton(&TissueExplorer::TreeScreen1ToMain_backBtn);
    Show(environmentObj, false);
    // The main screen hides back and reset under this same setting, so the tree must show them
    // again or it would have no visible way back.
    if (settings.mainScreenHidesReturns) ShowReturns(true);
    LabelsAsTheButtonSays();
}

void TissueExplorer::M_Tissues_Btn() { OpenBranch(true); }
void TissueExplorer::P_Tissues_Btn() { OpenBranch(false); }

void TissueExplorer::Parent_Guidance_OnBtn() {
    if (!isInstructionsOn)
        if (auto* panels = guidanceScript.get()) panels->Plant_Guidance();
}

void TissueExplorer::PressInstructionNext() {
    // Fires the button's own click event, so the listeners on Next run as they would for a press
    // by the student.
    if (auto* next = instructionNext.get()) next->onClick.Invoke();
}

void TissueExplorer::M_ChooseLabel(GameObject* screen) {
    // In guided mode only the screen at index 2 unlocks the back button. The null test on `screen`
    // matters because a missing entry is null too and would otherwise match a null argument.
    if (isInstructionsOn && screen && screen == Entry(m_Tissues, 2)) LockBack(true);
    SetBackButton(&TissueExplorer::M_ScreenToTree_backbtn);
    ShowOnly(m_Tissues, kMeristemScreens, screen);
    Show(m_Tissues_PlantObj, false);
    ShowLabelsButton(false);
    // Back and cross get the same return, but only the cross is in sight on a detail screen: back
    // and reset are hidden below until M_ScreenToTree_backbtn shows them.
    SetCrossButton(&TissueExplorer::M_ScreenToTree_backbtn);
    ShowButton(crossBtn, true);
    ShowButton(backBtn, false);
    ShowButton(resetBtn, false);
}

// Unlike a meristem detail screen, a group screen leaves the back and reset buttons as they are
// and does not bring out the cross.
void TissueExplorer::P_ChooseLabel(GameObject* screen) {
    SetBackButton(&TissueExplorer::P_ScreenToTree_backbtn);
    ShowOnly(p_Tissues, kPermanentScreens, screen);
    Show(p_Tissues_PlantObj, false);
    ShowLabelsButton(false);
}

// The shared step from a final screen up to its group: it hides the finals, shows the group's mesh
// and points the back button one level higher, at the permanent tree. It leaves p_Tissues alone,
// so the group screen opened by P_ChooseLabel stays as it was.
void TissueExplorer::FinalToGroup(const ScreenList& finals, GameObject* mesh, const std::string& caption,
                                  const std::string& log) {
    if (isInstructionsOn) LockBack(true);
    ShowCaption(caption);
    CamReset();
    engine::Debug::Log(log);
    HideAll(finals, static_cast<int>(finals.size()));
    Show(mesh, true);
    SetBackButton(&TissueExplorer::P_ScreenToTree_backbtn);
    ShowButton(crossBtn, false);
    ShowButton(backBtn, true);
    ShowButton(resetBtn, true);
}

void TissueExplorer::FinalToSimpleScreen_bckbtn() {
    FinalToGroup(simple_p_tissues, simple_mesh.get(), "Simple Tissues", "simple screen");
}

void TissueExplorer::FinalToComplexScreen_bckbtn() {
    FinalToGroup(complex_p_tissues, complex_mesh.get(), "Complex Tissues", "complex screen");
    if (isInstructionsOn)
        if (auto* guide = instructionScript.get()) guide->Set_P_labels_ActiveState(false, false, true);
}

void TissueExplorer::FinalToGuardScreen_bckbtn() {
    // The single cell is passed as a list of one, made just for this call, so that the shared step
    // can hide it like the other finals.
    FinalToGroup({permanent_Cell}, guard_mesh.get(), "Guard Cell /Epidermal Cell", "guard screen");
    if (!isInstructionsOn) return;
    if (auto* guide = instructionScript.get()) guide->Set_P_labels_ActiveState(false, false, false);
    // With the colliders off, the two guard cells can stay in sight without answering presses on
    // them. Either cell may be missing and is then passed over.
    if (auto* loop = animateScript.get())
        for (auto* cell : {loop->guard_opening1.get(), loop->guard_opening2.get()})
            if (cell)
                for (auto* c : cell->GetComponentsInChildren<engine::Collider>(true)) c->set_enabled(false);
}

// Sets the whole meristem tree state without asking which screen was open, so the cross button,
// the resets and InstructionBegin can all use it.
void TissueExplorer::M_ScreenToTree_backbtn() {
    CamReset();
    ShowCaption("Merismetic Tissues");
    engine::Debug::Log("Tree screen");
    HideAll(m_Tissues, kMeristemScreens);
    Show(m_Tissues_PlantObj, true);
    Show(p_Tissues_PlantObj, false);
    ShowLabelsButton(true);
    SetBackButton(&TissueExplorer::TreeScreen1ToMain_backBtn);
    Show(environmentObj, false);
    ShowButton(crossBtn, false);
    ShowButton(backBtn, true);
    ShowButton(resetBtn, true);
    LabelsAsTheButtonSays();
}

void TissueExplorer::P_ScreenToTree_backbtn() {
    if (isInstructionsOn) {
        // The first four guided returns, at counts 0 to 3, lock the back button and raise the
        // count; at 4 the count stops and the button is unlocked. P_Reset and InstructionBegin
        // also come through here, so in guided mode each of them uses up one of the four.
        if (p_back_counter < 4) {
            engine::Debug::Log(std::to_string(p_back_counter));
            LockBack(false);
            ++p_back_counter;
        } else {
            LockBack(true);
        }
    }
    ShowCaption("Permanent Tissues");
    CamReset();
    HideAll(p_Tissues, kPermanentScreens);
    Show(m_Tissues_PlantObj, false);
    Show(p_Tissues_PlantObj, true);
    ShowLabelsButton(true);
    SetBackButton(&TissueExplorer::TreeScreen1ToMain_backBtn);
    Show(environmentObj, false);
    LabelsAsTheButtonSays();
}

void TissueExplorer::TreeScreen1ToMain_backBtn() {
    // With both roots hidden, no branch counts as open, and Reset_Btn does nothing on the main
    // screen.
    Show(main_Meristem_Obj, false);
    Show(main_Permanent_Obj, false);
    if (isInstructionsOn) LockBack(false);
    SetCamMovementLimit(-45);
    if (auto* s = slider.get()) s->set_value(static_cast<float>(init_slider_val));
    Show(child_btn, true);
    Show(nameLabel, false);
    Show(cameraViewBtn, true);
    CamReset();
    engine::Debug::Log("main screen");
    ShowLabelsButton(false);
    Show(m_Tissues_PlantObj, false);
    Show(p_Tissues_PlantObj, false);
    Show(parent_btn, true);
    Show(environmentObj, true);
    if (settings.backApplication) Show(backApplicationB, true);
    if (settings.mainScreenHidesReturns) ShowReturns(false);
}

void TissueExplorer::Reset_Btn() {
    if (Shown(main_Meristem_Obj))
        M_ScreenToTree_backbtn();
    else if (Shown(main_Permanent_Obj))
        P_Reset();
}

void TissueExplorer::M_Reset() { M_ScreenToTree_backbtn(); }

// Clears the finals of all three groups, whichever is open. The tree return must come last: the
// earlier calls point back at the tree itself and unlock it in guided mode, while the last points
// back at the main screen and applies the count. At a count of 2, for example, the button ends
// locked and the count becomes 3.
void TissueExplorer::P_Reset() {
    FinalToSimpleScreen_bckbtn();
    FinalToComplexScreen_bckbtn();
    FinalToGuardScreen_bckbtn();
    P_ScreenToTree_backbtn();
}

// Goes from the deepest screens up to the main one, which must come last to hide the plant model
// and caption the tree returns show. In guided mode the order of the group returns matters too:
// the complex one runs after the guard one, so the guide's P labels are left at false, false,
// true, whereas P_Reset leaves them all false.
void TissueExplorer::InstructionBegin() {
    FinalToGuardScreen_bckbtn();
    FinalToComplexScreen_bckbtn();
    FinalToSimpleScreen_bckbtn();
    M_ScreenToTree_backbtn();
    P_ScreenToTree_backbtn();
    TreeScreen1ToMain_backBtn();
}

}  // namespace kit
