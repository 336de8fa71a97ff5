/*
 * Keeps a label at a fixed distance from its target, turns its first child to the camera and draws
 * its lines. The offset is taken once, on Awake, and the later position updates depend on it.
 * Enabling the label looks up missing references, then sets the text and lines; after that, Update
 * repeats only the turning and the positioning.
 */
#include "framework/labels/Label.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/labels/LabelLine.h"
#include "framework/labels/LabelsManager.h"

namespace framework {

void Label::Awake() { CalculateOffset(); }

// Stores target minus label, once. A label at height 2 over a target at height 1 gets -1, so when
// the target rises to 4 the label goes to 4 - (-1) = 5. Without a target the flag stays false and
// the call can be repeated later.
void Label::CalculateOffset() {
    if (offSetCalculated || !target) return;
    offset = target->transform()->position() - transform()->position();
    offSetCalculated = true;
}

void Label::OnEnable() {
    if (!firstChild && transform()->childCount() > 0) firstChild = transform()->GetChild(0)->gameObject();
    SetLabel();
    PersistOffsetWithTarget();
}

void Label::Start() { GetInStart(); }

void Label::Update() {
    LookTowardsMainCam();
    PersistOffsetWithTarget();
}

void Label::SetLabel() {
    if (!target || labelText.empty()) {
        engine::Debug::Log("Set Label Target and Label Text.");
        return;
    }
    GetInStart();
    if (auto* t = textComponent.get()) t->text = labelText;
    // This colour and width apply only when no LabelsManager was found.
    engine::Color colour{0, 0, 1, 1};
    float width = 0.025f;
    if (auto* m = labelsManager.get()) {
        colour = m->lineColor;
        width = m->lineWidth;
    }
    for (auto& line : labelUnits)
        if (auto* l = line.get()) l->ShowLabelLine(colour, width);
}

// Searches only for references that are still empty, so those set in the scene are kept. The list
// of lines is rebuilt on each call.
void Label::GetInStart() {
    if (!firstChild && transform()->childCount() > 0) firstChild = transform()->GetChild(0)->gameObject();
    if (!labelsManager) {
        engine::World::Current().ForEachObject(
            [&](engine::GameObject* go) {
                // The walk goes on over the remaining objects, so this test keeps the first
                // manager found.
                if (!labelsManager)
                    if (auto* m = go->GetComponent<LabelsManager>()) labelsManager = m;
            },
            false);
    }
    if (!mainCam) mainCam = engine::Camera::main();
    if (!textComponent) {
        for (auto* child : transform()->children()) {
            if (auto* t = child->gameObject()->GetComponentInChildren<engine::Text>(true)) {
                textComponent = t;
                break;
            }
        }
    }
    GetAllLabelUnits();
}

void Label::GetAllLabelUnits() {
    // Cleared first because several methods call this; a line listed twice would be toggled twice
    // by ShowHideMiddlePoint and end up unchanged.
    labelUnits.clear();
    for (auto* child : transform()->children())
        for (auto* l : child->gameObject()->GetComponentsInChildren<LabelLine>(true))
            labelUnits.emplace_back(l);
}

void Label::PersistOffsetWithTarget() {
    if (auto* t = target.get()) transform()->SetPosition(t->transform()->position() - offset);
}

void Label::LookTowardsMainCam() {
    if (!lookTowardsCamera || !firstChild || !mainCam) return;
    firstChild->transform()->LookAt(mainCam->transform()->position());
}

// Hides the first child and the lines but not the label's own object, so it keeps following its
// target. The lines are switched separately, as they may sit outside the first child.
void Label::ToogleAppearDisappear(bool isActive) {
    if (!firstChild && transform()->childCount() > 0) firstChild = transform()->GetChild(0)->gameObject();
    GetAllLabelUnits();
    if (auto* f = firstChild.get()) f->SetActive(isActive);
    for (auto& line : labelUnits)
        if (auto* l = line.get()) l->gameObject()->SetActive(isActive);
}

void Label::ShowHideMiddlePoint() {
    for (auto& line : labelUnits)
        if (auto* l = line.get()) l->ToggleMiddlePoint();
}

}  // namespace framework
