#include "experiments/physics/surface_tension_viscocity/LabFrame.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/labframe/MatterLabFrames.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/HighligtingObjectsData.h"

namespace Surface_Tension_Viscocity {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s = kit::StressLabFrame(kModule);
    s.tourLocksExperimentTabs = true;  // every bench is a tab on the bar: one opened under the camera lesson
    s.tourSequence = {kConcept, kViscosity, kAirplane, kCapillary};
    // Every bench runs its own steps; the experiment object only builds it.
    s.selfRunExperiments = {kConcept, kViscosity, kAirplane, kCapillary};
    // The matter labs' frame names a titration speed panel and a temperature quiz; this lab has
    // neither (its benches' panels are their own), so the frame looks for none.
    s.controlPanelName.clear();
    s.quizName.clear();
    return s;
}

void Controller::ShowCameraControls() {
    engine::GameObject* main = engine::GameObject::Find("Main");
    Controller* c = main ? main->GetComponent<Controller>() : nullptr;
    if (!c) return;
    kit::Show(c->SwitchButtons, true);
    kit::Show(c->ZoomSlider, true);
}

namespace {
// A screen element's size in screen pixels (none without a screen box).
engine::Vector2 PixelSize(engine::GameObject* go) {
    engine::Rect r;
    if (!go || !engine::RectTransformUtility::GetScreenRect(go->transform(), r)) return {0, 0};
    return {r.width, r.height};
}
}  // namespace

void KeepBubbleOnScreen(engine::GameObject* bubble) {
    engine::GameObject* pointer = kit::ChildIfAny(bubble, 0);
    engine::GameObject* card = kit::ChildIfAny(bubble, 1);
    engine::GameObject* actions = kit::ChildIfAny(bubble, 2);
    if (!pointer || !card) return;
    constexpr float kMargin = 8, kOffset = 100;  // the card's offset from the pointer, as placed
    const engine::Vector2 size = PixelSize(card), below = PixelSize(actions);
    float right = static_cast<float>(engine::Screen::width()) - kMargin;
    const float height = static_cast<float>(engine::Screen::height());
    // The column of view buttons at the right stays clear.
    engine::Rect views;
    if (engine::GameObject* v = engine::GameObject::Find("CamViewButtons");
        v && engine::RectTransformUtility::GetScreenRect(v->transform(), views))
        right = std::min(right, views.x - kMargin);
    const engine::Vector3 p = pointer->transform()->position();
    engine::Vector3 at = card->transform()->position();
    // Off the right or the top: to the pointer's left, or below it, then inside the screen.
    if (at.x + size.x > right) at.x = p.x - kOffset - size.x;
    if (at.y + size.y > height - kMargin) at.y = p.y - kOffset - size.y;
    at.x = std::clamp(at.x, kMargin, std::max(kMargin, right - size.x));
    at.y = std::clamp(at.y, kMargin + below.y, std::max(kMargin + below.y, height - kMargin - size.y));
    card->transform()->SetPosition(at);
    // The button goes with its card (just under it), not where the bubble was made.
    if (actions) actions->transform()->SetPosition(at);
}

engine::GameObject* ExperimentObject::StepBubble(const std::string& text, engine::Vector3 anchor,
                                                 std::function<void()> action) {
    engine::Button* button = nullptr;
    engine::GameObject* bubble = OpenBubble(text, anchor, &button);
    if (button && action) button->onClick.AddListener(std::move(action));
    KeepBubbleOnScreen(bubble);
    return bubble;
}

ExperimentObject* ExperimentObject::Above(engine::GameObject* go) {
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* e = t->gameObject()->GetComponent<ExperimentObject>()) return e;
    return nullptr;
}

bool ExperimentObject::OnApparatusCreated() {
    Controller::ShowCameraControls();
    // The bench's own numbered steps go to the guidance as it is built, so that its first hint shows
    // at once and a reset starts them again. In the tour the tour's cards and bubbles lead instead:
    // the guidance holds the steps the benches still report but shows none (leaving the tour reloads
    // the scene, and the guidance shows again), and no hint of an earlier bench stays on the screen.
    auto* help = framework::ContextualHelpSystem::instance.get();
    if (help && TourOn()) {
        ClearGuidanceStep();
        help->isShowContextualHelp = false;
    }
    if (auto* steps = childObject() ? childObject()->GetComponent<framework::HighligtingObjectsData>() : nullptr)
        steps->SendToContextualHelpSystemAndStartHighlighting();
    return false;
}

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

void FreeModeHint::OnEnable() {
    if (TourOn()) gameObject()->SetActive(false);
}

void ClearGuidanceStep() {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->ResetPreviousThings();
}

void FinishGuidance() {
    constexpr int kPastTheLastStep = 1000;
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->StopIfShowingAndMoveToShowNext(kPastTheLastStep);
}

void Fire(const std::string& event, const std::string& argument) { Lab::Bus::TriggerEvent(event, argument); }

void PaintField(engine::InputField* field, engine::Color colour) {
    if (!field) return;
    field->colors.normalColor = colour;
    field->colors.highlightedColor = colour;
    field->colors.pressedColor = colour;
    field->colors.selectedColor = colour;
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& o : objects) kit::Show(o, on);
}

void Unlock(engine::Button* button, bool on) {
    if (button) button->interactable = on;
}
void Unlock(const engine::Ref<engine::Button>& button, bool on) { Unlock(button.get(), on); }

}  // namespace Surface_Tension_Viscocity
