#include "experiments/physics/focal_length_lens/SelectTab.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/focal_length_lens/LensManenger.h"

namespace focalLengthLens {

using kit::GuidanceCounter;
using kit::JumpToStep;
using kit::ReportStep;
using kit::ReportStepAtGate;

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Colour(const engine::Ref<engine::Button>& b, engine::Color c) {
    if (b && b->image()) b->image()->color = c;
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
    // A reload onto anything but the plain convex tab goes on from the bench's later guidance.
    if (stored == "0" || stored == "2" || stored == "3" || stored == "4") JumpToStep(23);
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
    Show(lensCommonAppl, true);
    if (!lensApplications.empty()) Show(lensApplications[0], true);
    if (!tabButtons.empty()) Colour(tabButtons[0], selectColor);
    Show(concaveLens, false);
    Show(concaveLensStand, false);
}

void SelectTab::ConcaveLensSelect() {
    engine::Prefs::SetString(kSelectedEventKey, "2");
    ClearAllObjects();
    isConvexLens = false;
    Show(lensCommonAppl, true);
    if (lensApplications.size() > 1) Show(lensApplications[1], true);
    if (tabButtons.size() > 1) Colour(tabButtons[1], selectColor);
    Show(concaveLens, true);
    Show(concaveLensStand, true);
    Show(concaveContexPop, true);
}

void SelectTab::EmptyLabScene() {
    ClearAllObjects();
    Show(centerTable, true);
    engine::Prefs::SetString(kSelectedEventKey, "0");
}

}  // namespace focalLengthLens
