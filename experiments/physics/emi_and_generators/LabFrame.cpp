/*
 * Answers what the benches share (which bench is live, whether the tour runs, which tint to use)
 * by reading the selection, tour and screen singletons afresh at each call, with a fallback when
 * one is absent. The camera, view and hand classes pass those answers to the kit's hooks, so a
 * view or a hand follows the flags as they stand at that moment. Nothing is cached here.
 */
#include "experiments/physics/emi_and_generators/LabFrame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/emi_and_generators/Screen.h"
#include "experiments/physics/emi_and_generators/Tour.h"

namespace emiAndgenerators {

using engine::GameObject;
using engine::Ref;

// isInduction picks the pair and the second flag picks within it, so isAC has no say while
// induction is selected. With isInduction and isAC both false the result is DC.
Bench LiveBench() {
    auto* sel = InductionAndGeneratorSelection::instance.get();
    if (!sel) return Bench::Coil;
    if (sel->isInduction) return sel->isCoilM ? Bench::Coil : Bench::Rod;
    return sel->isAC ? Bench::AC : Bench::DC;
}

bool InTour() {
    auto* t = InstructionDataScriptGenerator::instance.get();
    return t && t->isInstructionClick;
}

engine::Color ClickColor() {
    auto* ui = UIManagerGenerator::instance.get();
    return ui ? ui->clickColor : engine::Color{0.05f, 0.3f, 0.15f, 1};
}

engine::Color UnClickColor() {
    auto* ui = UIManagerGenerator::instance.get();
    return ui ? ui->unClickColor : engine::Color{0.42f, 0.45f, 0.52f, 1};
}

void Lock(const Ref<GameObject>& go, bool interactable) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::Button>()) b->set_interactable(interactable);
}

void Lock(const Ref<engine::Button>& b, bool interactable) {
    if (b) b->set_interactable(interactable);
}

void Tint(const Ref<GameObject>& go, engine::Color c) {
    if (!go) return;
    if (auto* img = go->GetComponent<engine::Image>()) img->color = c;
}

void Caption(const Ref<engine::Component>& text, const char* caption) {
    if (text) kit::SetText(text.get(), caption);
}

void TextOn(const Ref<engine::Component>& text, bool on) {
    if (!text) return;
    // A text component may be a Behaviour or a Renderer, and each has its own enabled switch. A
    // component that is neither is left as it is.
    if (auto* b = dynamic_cast<engine::Behaviour*>(text.get()))
        b->set_enabled(on);
    else if (auto* r = dynamic_cast<engine::Renderer*>(text.get()))
        r->set_enabled(on);
}

void RendererOn(const Ref<GameObject>& go, bool on) {
    if (!go) return;
    if (auto* r = go->GetComponent<engine::Renderer>()) r->set_enabled(on);
}

float Element(const std::vector<float>& table, size_t i, const char* name, float fallback) {
    // A table of one value asked for element 1 gives the fallback and a warning instead of reading
    // past the end.
    if (i < table.size()) return table[i];
    engine::Log::Warning(std::string("emiAndgenerators: the needle table ") + name + " has no element " +
                         std::to_string(i) + "; the needle stays where it is");
    return fallback;
}

// ---- camera ----

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p;
    p.skipWhilePointerFlag = true;
    p.pinchWithinBounds = true;
    p.pinchMarksScrolling = true;
    p.hint = kit::CameraProfile::When::OnAndroid;
    p.zoomButtonGuards = std::pair<float, float>{20, 120};
    return p;
}

void MouseMovement::FrontViewForTour() {
    // A pause drops this view request through ViewsHeld, while the zoom and the tour's step below
    // are called without that check.
    if (auto* views = CameraSwitchGenerator::instance.get()) views->FrontView();
    TourZoom(60);
    if (auto* tour = InstructionDataScriptGenerator::instance.get()) tour->AfterOrbitLesson();
}

bool CameraSwitchGenerator::ViewsHeld() const {
    auto* ui = UIManagerGenerator::instance.get();
    return ui && ui->isPause;
}

engine::GameObject* CameraSwitchGenerator::PoseFor(kit::CameraView view) const {
    // The coil bench, the other views and a scene without camRightPosG all take the kit's own
    // pose.
    if (view == kit::CameraView::Right && LiveBench() != Bench::Coil && camRightPosG)
        return camRightPosG.get();
    return kit::CameraViews::PoseFor(view);
}

// ---- hands ----

void CamRotTriggCheck::ShowHands(bool on) {
    auto* sel = InductionAndGeneratorSelection::instance.get();
    if (!sel) return;
    // The wire hand is touched only when isCoilM is false, while the generator hand is chosen by
    // isAC alone.
    if (!sel->isCoilM) Show(handWire, on);
    Show(sel->isAC ? handAC : handDC, on);
}

void CamRotTriggCheck::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->name == "Main Camera") ShowHands(false);
}

void CamRotTriggCheck::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->name == "Main Camera") ShowHands(true);
}

}  // namespace emiAndgenerators
