/*
 * Runs the scene's surroundings: tabs that ask for an activity by name, the tint of the chosen
 * tab, a sliding panel, an object that swaps two others, and labels that turn with the camera. A
 * tab press goes from the button's listener through Showing to the "iAmEvent" event, while the
 * tint is set separately through SelectButton.
 */
#include "experiments/biology/nutrients_animal/Frame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "framework/events/EventManager.h"

namespace NutrientsAnimal {

void UIManager::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void UIManager::Start() {
    for (auto& b : tabularButtons) {
        if (!b) continue;
        std::string name = b->gameObject()->name;
        // The name is captured by value, so the listener keeps its own copy after this loop ends.
        b->onClick.AddListener([this, name] {
            if (Showing(name)) return;
            framework::EventManager::TriggerEvent("iAmEvent", name);
        });
    }
}

bool UIManager::Showing(const std::string& name) const {
    // With no activities object nothing counts as showing, so the press still fires its event.
    if (!activities) return false;
    engine::Transform* activity = activities->transform()->Find(name);
    return activity && activity->gameObject()->activeSelf();
}

void ButtonSelect::Start() {
    // Taken before a tab is tinted; read later, it could pick up the grey as the normal colour.
    if (!Button.empty() && Button[0]) Unselected = Button[0]->color;
    Selected = {0.5f, 0.5f, 0.5f, 1};
}

void ButtonSelect::SelectButton(int n) {
    // An index out of range is reported, and the loop below then gives every tab the Unselected
    // colour.
    if (n < 0 || n >= static_cast<int>(Button.size()))
        kit::ReportMissing("tab " + std::to_string(n) + " of " + std::to_string(Button.size()), this);
    for (int i = 0; i < static_cast<int>(Button.size()); ++i)
        if (Button[i]) Button[i]->color = i == n ? Selected : Unselected;
}

void ButtonSelect::ResetSelectedButton() {
    for (auto& b : Button)
        if (b) b->color = Unselected;
}

void CenterMoveUI::OnEntry() {
    engine::Transform* t = transform();
    t->SetPosition(engine::Vector3::MoveTowards(t->position(), targetEnd, speed * engine::Time::deltaTime));
}

void CenterMoveUI::OnExit() {
    engine::Transform* t = transform();
    // With the default speed1 a frame of 1/60 s allows about 1667 units, and MoveTowards stops at
    // the target rather than passing it.
    t->SetPosition(
        engine::Vector3::MoveTowards(t->position(), targetStart, speed1 * engine::Time::deltaTime));
}

void ImageContoller::OnMouseDown() {
    kit::Show(EnableLeaf, true);
    kit::Show(DisableLeaf, false);
}

void LabelsLookCamera::FixedUpdate() {
    if (!target) return;
    for (auto& label : allLbls) {
        if (!label) continue;
        lookPos = label->position() - target->position();
        if (lookPos.sqrMagnitude() < 1e-12f) continue;  // a label at the camera has no way to face
        engine::Quaternion to = engine::Quaternion::LookRotation(lookPos);
        // The turn is a fraction of what remains: at rotSpeed 2 and a 0.02 s step, 4% of the angle
        // each time.
        label->SetRotation(
            engine::Quaternion::Slerp(label->rotation(), to, rotSpeed * engine::Time::fixedDeltaTime));
    }
}

}  // namespace NutrientsAnimal
