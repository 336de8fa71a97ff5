/*
 * Drives the eye model's guided texts, its part labels and the two kinds of leader line. The
 * scrubbed model sends its texts to the instruction panel and its conclusion to the inference
 * panel, and the events it raises let waiting messages be dropped and the tour go on. A label's
 * press reaches back into that model to drop its pending second text. The ring labels work apart
 * from this: a group fixes a radius from the central mesh, and each layout pass projects every
 * point onto that circle, then anchors its label there.
 */
#include "experiments/physics/eye/EyeModel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Mesh.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/eye/ExperimentObject.h"

namespace Eye {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// ---- the model scrubbed by its slider ----

void SliderControlledAnimation::Start() {
    engine::Log::Info("Instantiated");
    kit::SliderControlledAnimation::Start();
    if (InstructionParent) InstructionParent->SetActive(TourOn());
    // The reset goes out before the first text is handed over: in the other order it would cancel
    // the very message that is about to wait.
    EventManager::TriggerEvent("ResetInstruction", firstGuidedText);
    ShowGuidedText(firstGuidedText);
    // Emptied only after it was shown. The slider listener below reads the member at each move, so
    // its event no longer carries the first text.
    firstGuidedText.clear();
    if (slider)
        slider->onValueChanged.AddListener(
            [this](float) { EventManager::TriggerEvent("ResetInstruction", firstGuidedText); });
}

void SliderControlledAnimation::Update() {
    kit::SliderControlledAnimation::Update();
    // An empty inference skips the whole block, so such a model does not end its turn here either.
    if (!shownInfrenceText && !infrenceText.empty() && slider && slider->normalizedValue() >= 1) {
        // Set before the panel is looked up, so the end of the slider counts once even when there
        // is no panel, and sliding back and forth does not repeat it.
        shownInfrenceText = true;
        if (auto* panel = InferencePanelSetText::instance.get()) {
            panel->ShowInference(ExperimentName(), infrenceText, 0.5f);
            panel->FirstClick = true;
        }
        ShowResetInstruction();
    }
}

std::string SliderControlledAnimation::ExperimentName() const {
    auto* experiment = gameObject()->GetComponentInParent<ExperimentObject>();
    return experiment ? experiment->gameObject()->name : std::string();
}

void SliderControlledAnimation::ShowGuidedText(const std::string& text) {
    if (TourOn() || text.empty()) return;
    engine::Log::Info("Showing guided text: " + text);
    if (auto* panel = StartInstructions::instance.get()) {
        panel->StartInstruction(text, 1);
        panel->FirstClick = true;
    }
}

void SliderControlledAnimation::ShowSecondGuidedText() {
    ShowGuidedText(secondGuidedText);
    // Emptied so that a second call shows nothing; the guidance step below is still reported each
    // time.
    secondGuidedText.clear();
    kit::ReportStep(kLook);
}

void SliderControlledAnimation::ContextualSliderFar() { kit::ReportStep(kLook); }
void SliderControlledAnimation::ContextualShowRay() { kit::ReportStep(kFirstLens); }

void SliderControlledAnimation::ShowResetInstruction() {
    // The end of the turn is announced in the tour alone; outside it this call does nothing.
    if (!TourOn()) return;
    // The slider's hint is done: the reset prompt that follows is the one card.
    kit::Show(InstructionParent, false);
    const std::string name = ExperimentName();
    engine::Log::Info(name);
    EventManager::TriggerEvent("instructionEnd", name);
}

// ---- labels on the screen over the model's parts ----

bool LabeledObject::NameOnly(const std::string& sector) {
    // The match is exact, capitals and spaces included: a part whose sector name differs in one
    // letter keeps a button that takes presses.
    static const char* kNames[] = {"Choroid", "Sclera", "Fovea Centralis", "Optic Nerve", "Suspensory Ligament",
                                   "Blood Vessels"};
    return std::find(std::begin(kNames), std::end(kNames), sector) != std::end(kNames);
}

void LabeledObject::IconMade(GameObject*, engine::Button* b) {
    if (!b) return;
    // Copied when the label is made, so a later change of InfoText does not reach this button. The
    // part itself is held by a reference that is checked at each press.
    const std::string info = InfoText;
    engine::Ref<LabeledObject> self(this);
    b->onClick.AddListener([info, self] {
        if (!info.empty()) EventManager::TriggerEvent("ShowInfo", info);
        if (self)
            if (auto* model = self->gameObject()->GetComponentInParent<SliderControlledAnimation>())
                model->secondGuidedText.clear();
        EventManager::TriggerEvent("ResetInstruction", std::string());
    });
    if (NameOnly(SectorName)) {
        b->interactable = false;
        // A button that is not interactable is drawn in its disabled colour, so the dark grey has
        // to be set there; white text keeps the name readable on it.
        b->colors.disabledColor = engine::Color(0.23f, 0.23f, 0.23f, 1);
        if (auto* text = dynamic_cast<engine::Text*>(kit::FindTextComponent(kit::ChildIfAny(b->gameObject(), 0))))
            text->color = engine::Color::white();
    }
}

void LabeledObject::ShowInfo() {
    if (!InfoText.empty()) EventManager::TriggerEvent("ShowInfo", InfoText);
}

void LabeledObject::ShowInfoPopup(const std::any& a) {
    // The tour's hints are found by name at each call and moved on before the container is
    // checked, so the walk continues even without a pop-up.
    if (GameObject* tour = GameObject::Find("WorldSpaceInstruction2D_2")) {
        engine::Log::Info("Setting instruction inactive");
        tour->SetActive(false);
    } else {
        engine::Log::Info("Not instruction mode");
    }
    if (GameObject* parent = GameObject::Find("InstructionsParent")) {
        engine::Log::Info("Setting last instruction active");
        kit::Show(kit::ChildIfAny(parent, 2), true);
    } else {
        engine::Log::Info("Not instruction mode");
    }
    if (!InfoTextContainer) return;
    if (engine::Transform* popup = InfoTextContainer->transform()->parent()) popup->gameObject()->SetActive(true);
    // Only a payload holding exactly a std::string changes the text; with anything else the pop-up
    // still opens, with its earlier text.
    if (const auto* s = std::any_cast<std::string>(&a)) kit::SetText(InfoTextContainer.get(), *s);
}

void RenderLine::Update() {
    auto* line = gameObject()->GetComponent<engine::LineRenderer>();
    if (!line || !targetPoint) return;
    line->useWorldSpace = true;
    line->SetPositions({transform()->position(), targetPoint->position()});
}

// ---- labels on a ring round the model ----

RingAlign RingAlignment(Vector2 place, Vector2 centre) {
    // Both comparisons are strict, so a tie counts as left or below. With the centre at (0.5,
    // 0.5), a place at (0.7, 0.6) gives LowerLeft: the text starts at its lower left corner and
    // grows right and up, away from the centre.
    const bool right = place.x > centre.x, up = place.y > centre.y;
    if (right) return up ? RingAlign::LowerLeft : RingAlign::UpperLeft;
    return up ? RingAlign::LowerRight : RingAlign::UpperRight;
}

InterestPoint::InterestPoint(const std::string& t, GameObject* p, GameObject* l) : text(t), point(p), label(l) {
    if (label) {
        if (auto* r = dynamic_cast<engine::RectTransform*>(label->transform())) {
            // With no offset and no size the label collapses onto its anchors, so moving the
            // anchors alone places it.
            r->anchoredPosition = {0, 0};
            r->sizeDelta = {0, 0};
        }
        if (auto* tc = kit::FindTextComponent(label.get())) kit::SetText(tc, text);
    }
    if (point) {
        auto* line = point->GetComponent<engine::LineRenderer>();
        if (!line) line = point->AddComponent<engine::LineRenderer>();
        // In local space the first position, zero, stays on the point however it moves; only the
        // second has to be rewritten.
        line->useWorldSpace = false;
        line->SetPositions({Vector3{0, 0, 0}, Vector3{0, 0, 0}});
        line->startWidth = 0.1f;
        line->endWidth = 0.1f;
        lineRenderer = line;
    }
}

Vector3 InterestPoint::target() const { return point ? point->transform()->position() : Vector3{}; }

Vector2 InterestPoint::viewportPosition(const engine::Camera* cam) const {
    if (!cam) return {};
    const Vector3 v = cam->WorldToViewportPoint(target());
    return {v.x, v.y};
}

Vector3 InterestPoint::CirclePosition(const engine::Camera* cam, const GameObject* centre, float r) {
    if (!cam || !centre) return circlePoint;
    const Vector3 c = centre->transform()->position();
    const Vector3 forward = cam->transform()->forward();
    Vector3 off = target() - c;
    // Removes the part of the offset along the view, leaving it in the plane facing the camera.
    // With the centre at the origin, forward (0, 0, 1), a target at (3, 4, 5) and r = 10, the
    // offset becomes (3, 4, 0) of length 5, and the place is (6, 8, 0).
    off = off - forward * Vector3::Dot(off, forward);
    const float len = off.magnitude();
    // A point straight before or behind the centre has no direction across the view; it gets the
    // centre itself instead of a division by zero.
    circlePoint = len > 0 ? c + off * (r / len) : c;
    if (lineRenderer && point) lineRenderer->SetPosition(1, point->transform()->InverseTransformPoint(circlePoint));
    return circlePoint;
}

void InterestPoint::MoveLabel(InterestPoint& p, Vector2 viewport, Vector2 centreViewport) {
    p.align = RingAlignment(viewport, centreViewport);
    if (!p.label) return;
    if (auto* r = dynamic_cast<engine::RectTransform*>(p.label->transform())) {
        // Both anchors take the same viewport point, pinning the label to one spot of its parent
        // as a fraction of the parent's size.
        r->anchorMin = viewport;
        r->anchorMax = viewport;
    }
    if (auto* t = dynamic_cast<engine::Text*>(kit::FindTextComponent(p.label.get()))) {
        switch (p.align) {
            case RingAlign::LowerLeft: t->alignment = engine::TextAnchor::LowerLeft; break;
            case RingAlign::UpperLeft: t->alignment = engine::TextAnchor::UpperLeft; break;
            case RingAlign::LowerRight: t->alignment = engine::TextAnchor::LowerRight; break;
            case RingAlign::UpperRight: t->alignment = engine::TextAnchor::UpperRight; break;
        }
    }
}

InterestPointGroup::InterestPointGroup(GameObject* centre, float scale, std::vector<InterestPoint> ps)
    : radiusScale(scale), points(std::move(ps)) {
    // The radius and the camera must both be set before the first layout, which does nothing
    // without a camera.
    SetCentralObject(centre);
    camera = engine::Camera::main();
    OnMove();
}

InterestPointGroup::InterestPointGroup(GameObject* centre, float scale, const std::vector<InterestPointConstructor>& ps)
    : radiusScale(scale) {
    SetCentralObject(centre);
    camera = engine::Camera::main();
    for (const auto& c : ps) points.emplace_back(c);
    OnMove();
}

void InterestPointGroup::SetCentralObject(GameObject* centre) {
    c = centre;
    radius = 0;
    if (!centre) return;
    if (auto* f = centre->GetComponent<engine::MeshFilter>(); f && f->sharedMesh) {
        const Vector3 half = f->sharedMesh->bounds.extents;
        // The radius is the scaled half diagonal of the mesh's bounds: extents (1, 2, 2) have
        // length 3, so a scale of 1.5 gives 4.5. Without a mesh it stays 0 and the labels gather
        // at the centre. Labels keep their places until OnMove runs.
        radius = radiusScale * half.magnitude();
    }
}

void InterestPointGroup::OnMove() {
    engine::Camera* cam = camera.get();
    if (!cam || !c) return;
    const Vector3 cv = cam->WorldToViewportPoint(c->transform()->position());
    for (auto& p : points) {
        // CirclePosition also moves the line's far end, so line and label are updated from the
        // same place.
        const Vector3 place = cam->WorldToViewportPoint(p.CirclePosition(cam, c.get(), radius));
        InterestPoint::MoveLabel(p, {place.x, place.y}, {cv.x, cv.y});
    }
}

}  // namespace Eye
