/*
 * Reads, tints and locks the answer fields and drives animators, with each function accepting a
 * null object. TextOf is the reader beneath Empty and MarkEmpty, so a missing field counts as an
 * empty one.
 */
#include "experiments/chemistry/mole/Fields.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace Mole {

void Tint(engine::InputField* field, engine::Color c) {
    if (!field) return;
    if (auto* image = field->gameObject()->GetComponent<engine::Image>()) image->color = c;
}

std::string TextOf(const engine::InputField* field) { return field ? field->text() : std::string(); }

bool Empty(const engine::InputField* field) { return TextOf(field).empty(); }

bool MarkEmpty(std::initializer_list<engine::InputField*> fields) {
    bool any = false;
    // The loop does not stop at the first empty field, so one press shows the student all that is
    // still to fill in.
    for (engine::InputField* f : fields)
        if (Empty(f)) {
            Tint(f, kRed);
            any = true;
        }
    return any;
}

void ClearField(engine::InputField* field) {
    if (!field) return;
    // Set without notifying, so that a reset does not run the handlers meant for typing.
    field->SetTextWithoutNotify("");
    Tint(field, kWhite);
    field->interactable = true;
}

void Usable(engine::InputField* field, bool on) {
    if (field) field->interactable = on;
}

void TintButton(engine::GameObject* go, engine::Color c) {
    if (!go) return;
    if (auto* image = go->GetComponent<engine::Image>()) image->color = c;
}

void Animate(engine::GameObject* go, bool on, const char* state) {
    auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
    if (!a) return;
    a->set_enabled(on);
    // Time 0 restarts the state even if it is already playing.
    if (state) a->Play(state, 0, 0);
}

}  // namespace Mole
