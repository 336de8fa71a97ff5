/*
 * Polls the left button each frame and deactivates its own object on a press.
 */
#include "framework/camera/UiClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace framework {

void UiClick::Update() {
    if (engine::Input::GetMouseButtonDown(0)) gameObject()->SetActive(false);
}

}  // namespace framework
