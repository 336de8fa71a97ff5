/*
 * Switches the activity's whole object on and off, so the per-frame check for a press runs only
 * while it is shown.
 */
#include "experiments/kit/labframe/ShownActivity.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "experiments/kit/labframe/Model.h"

namespace kit {

void ShownActivity::Enable() { gameObject()->SetActive(true); }

void ShownActivity::Disable() { gameObject()->SetActive(false); }

void ShownActivity::Update() {
    if (notePicks && engine::Input::GetButtonDown("Fire1")) Model::Instance().NoteObjectAtCentre();
}

}  // namespace kit
