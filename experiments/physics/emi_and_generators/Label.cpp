/*
 * Keeps a label at a fixed distance from its target, turned to the camera and joined to it by a
 * line. Enabling measures the offset and fills in the text, then each frame turns the label,
 * redraws the line and moves the label after its target. Without a target the label only turns.
 */
#include "experiments/physics/emi_and_generators/Label.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "experiments/kit/common/TextField.h"

namespace emiAndgenerators {

void Label::OnEnable() {
    if (!firstChild && transform()->childCount() > 0) firstChild = transform()->GetChild(0);
    SetLabelTextAndLineRend();
    PersistOffsetWithTarget();
}

void Label::Start() { GetInStart(); }

void Label::Update() {
    LookTowardsMainCam();
    SetLineRendPositions();
    PersistOffsetWithTarget();
}

void Label::SetLabelTextAndLineRend() {
    // Clearing the flag first makes CalculateOffset measure again, so a label moved while hidden
    // keeps its new distance.
    offSetCalculated = false;
    CalculateOffset();
    GetInStart();
    if (text) kit::SetText(text.get(), textValue);
    SetLineRendPositions();
}

void Label::CalculateOffset() {
    if (offSetCalculated || !target) return;
    offset = target->position() - transform()->position();
    offSetCalculated = true;
}

void Label::GetInStart() {
    // Each reference is looked up only while it is null, so repeated calls are cheap and a camera
    // missing at first is found later.
    if (!mainCam) mainCam = engine::Camera::main();
    // The label's own text: the first 3D text among its children.
    if (!text)
        for (engine::Transform* child : transform()->children())
            if (auto* c = kit::FindTextComponent(child->gameObject())) {
                text = c;
                break;
            }
    if (!lineRend) lineRend = gameObject()->GetComponent<engine::LineRenderer>();
    lineRendPositions = {transform()->position(), target ? target->position() : transform()->position()};
}

void Label::LookTowardsMainCam() {
    if (lookTowardsCamera && mainCam) transform()->LookAt(mainCam->transform()->position());
}

void Label::SetLineRendPositions() {
    if (!target) return;
    lineRendPositions = {transform()->position(), target->position()};
    if (lineRend) lineRend->SetPositions(lineRendPositions);
}

void Label::PersistOffsetWithTarget() {
    // With the target at x 5 and the label at x 3 the offset is 2, so a target moved to 9 puts the
    // label at 7.
    if (target && offSetCalculated) transform()->SetPosition(target->position() - offset);
}

void Label::ToogleAppearDisappear(bool isActive) {
    if (firstChild) firstChild->gameObject()->SetActive(isActive);
    if (lineRend) lineRend->set_enabled(isActive);
}

}  // namespace emiAndgenerators
