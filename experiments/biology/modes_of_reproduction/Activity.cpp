/*
 * Gives the module's activities their shared helpers: reading a press on the bench, and switching
 * objects, outlines, colliders, animator flags and buttons that may be unset. OptionMarks keeps a
 * question's marks apart from the colours on screen: Toggle changes both, Submit only recolours,
 * and Clear resets both.
 */
#include "experiments/biology/modes_of_reproduction/Activity.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "experiments/biology/modes_of_reproduction/LabFrame.h"
#include "experiments/kit/common/Children.h"

namespace Modes_Of_Reproduction {

bool Activity::Open() const { return Shown(active); }

void Activity::DisableParentAndLab() { ShowAll(parentAndChildTabsAndLab, false); }

engine::GameObject* Activity::PressedPart() {
    // The button counts as down only in the frame it is pressed, so this has to be asked every
    // frame or clicks are lost.
    if (!engine::Input::GetMouseButtonDown(0)) return nullptr;
    if (engine::EventSystem::IsPointerOverGameObject()) return nullptr;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    // Triggers are ignored, so a trigger volume in front of a part does not take its press.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit,
                                  engine::Physics::Infinity, engine::Physics::DefaultRaycastLayers,
                                  engine::QueryTriggerInteraction::Ignore))
        return nullptr;
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

void Activity::ShowAll(const Objects& objects, bool on) {
    for (const auto& o : objects) kit::Show(o.get(), on);
}

// An object that is switched on under a hidden parent counts as not shown.
bool Activity::Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

void Activity::Outline(const engine::Ref<engine::MeshOutline>& o, bool on) {
    if (o) o->set_enabled(on);
}

void Activity::Collide(const engine::Ref<engine::Collider>& c, bool on) {
    if (c) c->set_enabled(on);
}

void Activity::SetBool(const engine::Ref<engine::Animator>& a, const char* name, bool on) {
    if (a) a->SetBool(name, on);
}

void Activity::Tint(const engine::Ref<engine::GameObject>& o, engine::Color c) {
    if (auto* image = o ? o->GetComponent<engine::Image>() : nullptr) image->color = c;
}

void Activity::Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}

void OptionMarks::Toggle(const Objects& options, int index) {
    if (index < 0 || index >= int(options.size())) return;
    // The marks grow to fit on the first press, keeping those already set. With five options and
    // no marks yet, Toggle(2) makes five entries and turns the third light blue; a second press
    // turns it white.
    if (int(marked.size()) < int(options.size())) marked.resize(options.size(), false);
    marked[index] = !marked[index];
    if (auto* image = options[index] ? options[index]->GetComponent<engine::Image>() : nullptr)
        image->color = marked[index] ? kMarked : kUnmarked;
}

void OptionMarks::Submit(const Objects& options, const std::vector<bool>& right) const {
    for (size_t i = 0; i < options.size() && i < marked.size(); ++i) {
        // Only marked options are coloured, so a right answer the student missed is not given
        // away. `marked` stays as it was, and a later Toggle still works from it.
        if (!marked[i] || !options[i]) continue;
        if (auto* image = options[i]->GetComponent<engine::Image>())
            image->color = i < right.size() && right[i] ? kRightMark : kWrongMark;
    }
}

void OptionMarks::Clear(const Objects& options) {
    // Sized to the options given, so marks left from a longer list go too.
    marked.assign(options.size(), false);
    for (const auto& o : options)
        if (auto* image = o ? o->GetComponent<engine::Image>() : nullptr) image->color = kUnmarked;
}

}  // namespace Modes_Of_Reproduction
