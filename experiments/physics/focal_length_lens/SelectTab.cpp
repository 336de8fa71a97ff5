#include "experiments/physics/focal_length_lens/SelectTab.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/focal_length_lens/LensManenger.h"
#include "framework/instructions/InstructionsManager.h"

namespace focalLengthLens {

using kit::Show;

using kit::GuidanceCounter;
using kit::JumpToStep;
using kit::ReportStep;
using kit::ReportStepAtGate;

namespace {
void Colour(const engine::Ref<engine::Button>& b, engine::Color c) {
    if (b && b->image()) b->image()->color = c;
}
void Lock(const engine::Ref<engine::Button>& b) {
    if (b) b->interactable = false;
}
// Only the first device of a tab stays clickable in guided mode: the cards walk that one.
void FirstDeviceOnly(const std::vector<engine::Ref<engine::GameObject>>& devices) {
    for (size_t i = 0; i < devices.size(); ++i)
        if (auto* go = devices[i].get())
            if (auto* c = go->GetComponent<engine::Collider>()) c->set_enabled(i == 0);
}
}  // namespace

int SelectTab::TabFor(const std::string& stored) { return stored == "2" || stored == "4" ? 2 : 1; }

void SelectTab::Start() {
    if (!engine::Prefs::HasKey(kSelectedEventKey)) {
        ConvexLensSelect();
        return;
    }
    const std::string stored = engine::Prefs::GetString(kSelectedEventKey);
    if (TabFor(stored) == 2)
        ConcaveLensSelect();
    else
        ConvexLensSelect();
    if (stored == "3") InstructionClick();
    if (stored == "4") InstructionClickConcave();
    // Guided mode is asked for once: ending its cards (which reloads the scene) opens the tab
    // without them. The reset button asks again while guided mode runs.
    if (stored == "3" || stored == "4")
        engine::Prefs::SetString(kSelectedEventKey, stored == "3" ? "1" : "2");
    // A reload onto anything but the plain convex tab goes on from the bench's later guidance.
    if (stored == "0" || stored == "2" || stored == "3" || stored == "4") JumpToStep(kTabReopened);
}

void SelectTab::ClearAllObjects() {
    isConvexLens = false;
    Show(lensCommonAppl, false);
    Show(centerTable, false);
    Show(concaveContexPop, false);
    for (auto& a : lensApplications) Show(a, false);
    for (auto& b : tabButtons) Colour(b, unSelectColor);
    if (auto* m = LensManenger::instance.get()) m->ResetApplications();
}

void SelectTab::ConvexLensSelect() {
    engine::Prefs::SetString(kSelectedEventKey, "1");
    ClearAllObjects();
    isConvexLens = true;
    if (title && !convexTitle.empty()) kit::SetText(title.get(), convexTitle);
    Show(lensCommonAppl, true);
    if (!lensApplications.empty()) Show(lensApplications[0], true);
    if (!tabButtons.empty()) Colour(tabButtons[0], selectColor);
    Show(concaveLens, false);
    Show(concaveLensStand, false);
    Show(instButton, true);
    Show(instButtonConcave, false);
}

void SelectTab::ConcaveLensSelect() {
    engine::Prefs::SetString(kSelectedEventKey, "2");
    ClearAllObjects();
    isConvexLens = false;
    if (title && !concaveTitle.empty()) kit::SetText(title.get(), concaveTitle);
    Show(lensCommonAppl, true);
    if (lensApplications.size() > 1) Show(lensApplications[1], true);
    if (tabButtons.size() > 1) Colour(tabButtons[1], selectColor);
    Show(concaveLens, true);
    Show(concaveLensStand, true);
    Show(concaveContexPop, true);
    Show(instButton, false);
    Show(instButtonConcave, true);
}

void SelectTab::EmptyLabScene() {
    ClearAllObjects();
    Show(centerTable, true);
    engine::Prefs::SetString(kSelectedEventKey, "0");
}

void SelectTab::StartGuided(bool convex) {
    engine::Prefs::SetString(kSelectedEventKey, convex ? "3" : "4");
    LensManenger* m = LensManenger::instance.get();
    // The cards start from a bench as it opens: on one already worked, the first card would ask
    // for a device that is gone while reset and the tabs are locked, so the tab reloads into them.
    if (m && m->ApplicationChosen()) {
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
        return;
    }
    if (auto* cards = m ? (convex ? m->instMang : m->instMangConcave).get() : nullptr)
        cards->OnClick_StartToShowInstruction();
    Show(instructionConvex, convex);
    Show(instructionConcave, !convex);
    Invoke(convex ? "DelayForInst" : "DelayForInstConcave", 0.8f);
}

void SelectTab::LockForGuided(bool convex) {
    LensManenger* m = LensManenger::instance.get();
    if (!m) return;
    Show(convex ? m->instructionB : m->instructionB_Concave, false);
    Show(convex ? m->endInsB : m->endInsB_Concave, true);
    Show(convex ? m->instImage : m->instImage_Concave, true);
    // The views (the convex cards keep the left one), the tabs, reset and back wait until the
    // cards call for them.
    for (size_t i = 0; i < viewButtons.size(); ++i)
        if (!convex || i != 1) Lock(viewButtons[i]);
    for (auto& b : tabButtons) Lock(b);
    Lock(resetB);
    Lock(backB);
    FirstDeviceOnly(convex ? applicationCol : applicationColConcave);
    auto* cards = (convex ? m->instMang : m->instMangConcave).get();
    if (cards && cards->instructionCounter < 0) cards->ShowNextInstruction();
}

void SelectTab::TabMoveUpDown() {
    const bool wasUp = isTabMove;
    isTabMove = !isTabMove;
    Show(tabUpMove, wasUp);
    Show(tabDownMove, !wasUp);
    if (auto* bar = tabParent ? dynamic_cast<engine::RectTransform*>(tabParent->transform()) : nullptr)
        engine::DOAnchorPos(bar, wasUp ? engine::Vector2(0, 0) : engine::Vector2(0, 250), 1);
}

void SelectTab::UnlockRightView() {
    if (viewButtons.size() > 2 && viewButtons[2]) viewButtons[2]->interactable = true;
}

void SelectTab::EndInstructions() {
    LensManenger* m = LensManenger::instance.get();
    engine::Prefs::SetString(kSelectedEventKey, isConvexLens ? "1" : "2");
    framework::InstructionsManager* running = nullptr;
    if (m) running = isConvexLens ? m->instMang.get() : m->instMangConcave.get();
    if (running)
        running->OnClick_EndToShowInstruction();
    else if (m)
        m->ResetScene();
}

}  // namespace focalLengthLens
