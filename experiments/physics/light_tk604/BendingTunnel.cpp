/*
 * Lets the student bend a tunnel by holding its points, and tells the activity when both parts are
 * bent enough. A held ObjectDrag changes one weight of TunnelShape each frame, which turns the two
 * joints; BendingLightController watches weights 2 and 3 and leads the tour's bubbles from one
 * bend to the next. The activity can be finished by the weights in Update or by the end of the
 * bubble chain in ExitInstruction, and both share count so that Advance is called once.
 */
#include "experiments/physics/light_tk604/BendingTunnel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"

namespace Light_TK604 {

// An index outside the list reads as 0 here and is ignored by the setter.
float TunnelShape::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(weights.size()) ? weights[index] : 0.f;
}

void TunnelShape::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= static_cast<int>(weights.size())) return;
    weights[index] = weight;
    // Weight 2 turns the further joint and weight 3 the closer one, about y only; at 0.5 degrees
    // per weight, 80 gives 40 degrees.
    if (FurtherJoint) FurtherJoint->transform()->SetLocalEulerAngles({0, weights[2] * degreesPerWeight, 0});
    if (CloserJoint) CloserJoint->transform()->SetLocalEulerAngles({0, weights[3] * degreesPerWeight, 0});
}

void ObjectDrag::Update() {
    if (!clicked || !target) return;
    const float w = target->GetBlendShapeWeight(indexOfBlendShape);
    // A held point stops at the end of its bend.
    if (name == "Bend" && w < 130) target->SetBlendShapeWeight(indexOfBlendShape, w + speed);
    // The limit is tested before the step, so a weight of -119 at speed 2 still goes to -121 and
    // then stops.
    if (name == "normal" && w > -120) target->SetBlendShapeWeight(indexOfBlendShape, w - speed);
}

void ObjectDrag::OnMouseDown() {
    clicked = true;
    kit::PartGrab::Take(this);  // the tunnel bends, the view stays
    // The open tour bubble goes while the student bends.
    if (TourOn() && gameObject()->name != "Plane")
        EventManager::TriggerEvent("instructionNext", std::string("WorldSpaceInstruction(Clone)"));
}

void ObjectDrag::OnMouseUp() {
    // Read before it is cleared: a point disabled while held has already lost clicked, so a later
    // mouse-up doesn't count as a release in the tour.
    const bool held = clicked;
    clicked = false;
    kit::PartGrab::Let(this);
    if (held && TourOn())
        if (auto* bench = GetComponentInParent<BendingLightController>()) bench->PointReleased(this);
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
    if (TourOn()) CreateUpOneInstruction();
}

// Shows one bubble and hands ChainBubble the step to run next; the Ref check keeps that step from
// running on a destroyed controller. Nothing shows once the chain is done.
void BendingLightController::Bubble(const char* text, engine::GameObject* anchor,
                                    void (BendingLightController::*next)()) {
    if (chainDone_) return;
    engine::Ref<BendingLightController> self(this);
    if (auto* run = GetComponentInParent<ExperimentObject>())
        run->ChainBubble(text, anchor, [self, next] {
            if (self) (self.get()->*next)();
        });
}

void BendingLightController::CreateUpOneInstruction() {
    Bubble("Click here to bend the further part of the tunnel to the right", LeftArrowUp.get(),
           &BendingLightController::CreateDownOneInstruction);
}

void BendingLightController::CreateDownOneInstruction() {
    Bubble("Click here to bend the further part of the tunnel to the left", LeftArrowdown.get(),
           &BendingLightController::CreateUpTwoInstruction);
}

void BendingLightController::CreateUpTwoInstruction() {
    Bubble("Click here to bend the closer part of the tunnel to the right", RightArrowup.get(),
           &BendingLightController::CreateDownTwoInstruction);
}

void BendingLightController::CreateDownTwoInstruction() {
    Bubble("Click here to bend the closer part of the tunnel to the left", RightArrowdown.get(),
           &BendingLightController::ExitInstruction);
}

void BendingLightController::ExitInstruction() {
    // Set before the count check, so no more bubbles come even when Update has already ended the
    // activity.
    chainDone_ = true;
    // The bend itself may have ended the activity already: its end is told once.
    if (count != 0) return;
    ++count;
    kit::Show(BendHint(), false);
    if (auto* run = GetComponentInParent<ExperimentObject>()) run->Advance();
}

// Letting go of a point moves the chain on just as its bubble's callback does: releasing up1 calls
// CreateDownOneInstruction.
void BendingLightController::PointReleased(ObjectDrag* point) {
    const std::string& n = point->gameObject()->name;
    void (BendingLightController::*next)() = n == "up1"   ? &BendingLightController::CreateDownOneInstruction
                                             : n == "down1" ? &BendingLightController::CreateUpTwoInstruction
                                             : n == "up2"   ? &BendingLightController::CreateDownTwoInstruction
                                             : n == "down2" ? &BendingLightController::ExitInstruction
                                                            : nullptr;
    if (!next) return;
    (this->*next)();
    // In the tour each of the four points is used up by its release; other names have returned
    // above and keep their colliders.
    kit::SetColliders(point->gameObject(), false);
}

void BendingLightController::Update() {
    if (!Tunnel || count != 0) return;
    auto beyond = [](float w) { return w > 70 || w < -70; };
    // Either direction counts for each part: 71 and -80 end the activity, 70 and -80 do not.
    if (beyond(Tunnel->GetBlendShapeWeight(2)) && beyond(Tunnel->GetBlendShapeWeight(3))) {
        ++count;
        kit::Show(BendHint(), false);
        if (auto* run = GetComponentInParent<ExperimentObject>()) run->Advance();
    }
}

}  // namespace Light_TK604
