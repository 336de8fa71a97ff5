/*
 * Keeps a caption beside a moving part by storing the vector from label to part once and
 * subtracting it from the part's position every frame. Enabling the label measures that vector
 * afresh from where both stand, then Update turns the caption, redraws the line and moves the
 * label.
 */
#include "experiments/physics/electric_ckt/Label.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"

namespace electricCkt {

void Label::OnEnable() {
    if (!firstChild && transform()->childCount() > 0) firstChild = transform()->GetChild(0)->gameObject();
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
    // Clearing the flag first is what lets CalculateOffset measure again; otherwise it returns
    // early with the old offset.
    offSetCalculated = false;
    CalculateOffset();
    GetInStart();
    if (auto* t = captionText.get()) t->text = textValue;
    SetLineRendPositions();
}

void Label::CalculateOffset() {
    if (offSetCalculated || !target) return;
    offset = target->position() - transform()->position();
    offSetCalculated = true;
}

// Runs from both OnEnable and Start; references already set are kept, so ones assigned beforehand
// win over the lookup.
void Label::GetInStart() {
    if (!mainCam) mainCam = engine::Camera::main();
    if (!captionText) captionText = GetComponentInChildren<engine::Text>(true);
    if (!lineRend) lineRend = GetComponent<engine::LineRenderer>();
    lineRendPositions = {transform()->position(), target ? target->position() : transform()->position()};
}

void Label::LookTowardsMainCam() {
    if (!lookTowardsCamera) return;
    if (auto* cam = mainCam.get()) {
        // The text faces the student: its back towards the camera, as screen text reads.
        const engine::Vector3 away = transform()->position() * 2.f - cam->transform()->position();
        transform()->LookAt(away);
    }
}

void Label::SetLineRendPositions() {
    if (lineRendPositions.size() != 2) lineRendPositions.resize(2);
    lineRendPositions[0] = transform()->position();
    // Without a target both ends coincide and the line has no length.
    lineRendPositions[1] = target ? target->position() : transform()->position();
    if (auto* l = lineRend.get()) l->SetPositions(lineRendPositions);
}

void Label::PersistOffsetWithTarget() {
    // With the label at y = 3 and the part at y = 1 the offset is -2; if the part rises to 2, the
    // label goes to 4.
    if (target && offSetCalculated) transform()->SetPosition(target->position() - offset);
}

void Label::ToogleAppearDisappear(bool isActive) {
    if (auto* go = firstChild.get()) go->SetActive(isActive);
    if (auto* l = lineRend.get()) l->set_enabled(isActive);
}

}  // namespace electricCkt
