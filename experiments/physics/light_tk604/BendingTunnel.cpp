#include "experiments/physics/light_tk604/BendingTunnel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"

namespace Light_TK604 {

float TunnelShape::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(weights.size()) ? weights[index] : 0.f;
}

void TunnelShape::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= static_cast<int>(weights.size())) return;
    weights[index] = weight;
    if (FurtherJoint) FurtherJoint->transform()->SetLocalEulerAngles({0, weights[2] * degreesPerWeight, 0});
    if (CloserJoint) CloserJoint->transform()->SetLocalEulerAngles({0, weights[3] * degreesPerWeight, 0});
}

void ObjectDrag::Update() {
    if (!clicked || !target) return;
    const float w = target->GetBlendShapeWeight(indexOfBlendShape);
    // A held point stops at the end of its bend.
    if (name == "Bend" && w < 130) target->SetBlendShapeWeight(indexOfBlendShape, w + speed);
    if (name == "normal" && w > -120) target->SetBlendShapeWeight(indexOfBlendShape, w - speed);
}

void ObjectDrag::OnMouseDown() {
    clicked = true;
    kit::PartGrab::Take(this);  // the tunnel bends, the view stays
}

void ObjectDrag::OnMouseUp() {
    clicked = false;
    kit::PartGrab::Let(this);
}

void ObjectDrag::OnDisable() {
    clicked = false;
    kit::PartGrab::Let(this);
}

void BendingLightController::Start() {
    OpenActivity(kObjective, kHeading, kInference);
    SetCamera();
    if (RayDiagram) RayDiagram->onClick.AddListener([this] { RayDiagramActive(); });
    if (BendTunnel) BendTunnel->onClick.AddListener([this] { BendTunned(); });
    kit::Show(Emitter, true);
    // In the tour the bench opens without its objective: the hint at "Bend tunnel" says what to do.
    if (TourOn()) kit::Show(BendHint(), true);
}

engine::GameObject* BendingLightController::BendHint() const {
    return BendTunnel ? kit::ChildIfAny(BendTunnel->gameObject(), 1) : nullptr;
}

void BendingLightController::SetCamera() { HoldCamera(eyePosition, eyeEuler); }

void BendingLightController::RayDiagramActive() {
    SetCamera();
    kit::ShowAll(BendButtons, false);
    kit::Show(lighttext, true);
}

void BendingLightController::BendTunned() {
    SetCamera();
    kit::Show(BendHint(), false);
    kit::ShowAll(BendButtons, true);
    kit::Show(lighttext, false);
}

void BendingLightController::Update() {
    if (!Tunnel || count != 0) return;
    auto beyond = [](float w) { return w > 70 || w < -70; };
    if (beyond(Tunnel->GetBlendShapeWeight(2)) && beyond(Tunnel->GetBlendShapeWeight(3))) {
        ++count;
        kit::Show(BendHint(), false);
        if (auto* run = GetComponentInParent<ExperimentObject>()) run->Advance();
    }
}

}  // namespace Light_TK604
