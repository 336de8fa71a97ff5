// The scenario's pointer, field and key drivers, on the engine's headless input.
#include <cmath>
#include <optional>

#include "Scenario.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"

namespace quillet {
namespace {

// Shared first step of the drivers that take a path. The error is filled in here on a miss, so the
// caller just returns false; on success the error text stays untouched.
engine::GameObject* Target(const std::string& path, std::string& error) {
    engine::GameObject* go = engine::GameObject::Find(path);
    if (!go) error = "no active object '" + path + "'";
    return go;
}

// One object is the other or holds it.
bool Related(engine::GameObject* a, engine::GameObject* b) {
    // A null counts as unrelated, so a caller may hand over what HitAt returned without testing it
    // first, as hold does.
    if (!a || !b) return false;
    // The walk starts at the object itself, so an object is related to itself. With a =
    // Panel/Button/Label and b = Panel/Button, the second step meets b. Two buttons side by side
    // in one panel are not related, since neither lies on the other's way to the root.
    for (engine::Transform* t = a->transform(); t; t = t->parent())
        if (t == b->transform()) return true;
    // The same walk from the other end, for when b is the deeper of the two, such as a click
    // target inside the object that was hit.
    for (engine::Transform* t = b->transform(); t; t = t->parent())
        if (t == a->transform()) return true;
    return false;
}

// Where a student presses a 3D object: the middle of its collider (else its origin) on the screen.
// None when it is behind the main camera or a screen element lies on top of it there: a student's
// press reaches what lies first under the pointer, not something else unseen.
std::optional<engine::Vector3> ScreenPointOf(engine::GameObject* go, const std::string& path,
                                             std::string& error) {
    // Looked up and tested first, because press and drag use the main camera themselves once a
    // point has come back and rely on this test for it.
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        error = "no main camera to press through";
        return std::nullopt;
    }
    engine::Vector3 point = go->transform()->position();
    if (auto* c = go->GetComponent<engine::Collider>()) point = c->bounds().center;
    engine::Vector3 screen = cam->WorldToScreenPoint(point);
    // The z of a screen point is its depth in front of the camera. A point behind the camera still
    // gets an x and y, so the depth has to be tested before those are used for anything.
    if (screen.z <= 0) {
        error = "'" + path + "' is behind the main camera";
        return std::nullopt;
    }
    // Whatever screen element is hit here blocks the press; there is no Related test as in click,
    // since the object asked for is a 3D one.
    if (engine::GameObject* ui = engine::UiTestDriver::HitAt({screen.x, screen.y})) {
        error = "'" + path + "' lies under the screen element '" + ui->transform()->GetPath() + "'";
        return std::nullopt;
    }
    return screen;
}

// The control's own state decides whether a click does anything: a greyed button takes none.
engine::Selectable* ControlOf(engine::GameObject* go) { return go->GetComponent<engine::Selectable>(); }

// Steps the current player by a fixed 1/60 s a frame, whatever frame step the scenario itself runs
// at. Without a current player no frame runs. The drivers use it to let the app take in the input
// they have just fed.
void StepFrames(int n) {
    if (engine::Player* p = engine::Player::Current())
        for (int i = 0; i < n; ++i) p->Step(1.f / 60.f);
}

}  // namespace

// Fills the one table that Drivers() hands out, so it has to run before RunScenario, which
// otherwise reports a missing driver. A driver returns true when its input went through, or false
// with the reason in error. The lambdas capture nothing and find their objects anew at each call,
// so they stay usable across scene changes.
void InstallDrivers() {
    auto& d = Drivers();
    d.click = [](const std::string& path, std::string& error) {
        engine::GameObject* go = Target(path, error);
        if (!go) return false;
        // What lies on top is named, so a walk that fails in the app says what is in the way. It is
        // named before the click: the click reaches what lies on top, and that may take the scene
        // (and both objects) away, as the app's Back does.
        if (engine::Selectable* control = ControlOf(go); control && !control->IsInteractable()) {
            error = "'" + path + "' is disabled: a student's click does nothing (click-disabled says so)";
            return false;
        }
        std::string cover;
        engine::Rect box;
        // Looks at the middle of the box: x 100 and width 40 give 120. The name of a covering
        // object is just kept for the message here; ClickUI below decides whether the click goes
        // through. Without a screen box the name stays empty.
        if (engine::RectTransformUtility::GetScreenRect(go->transform(), box))
            if (engine::GameObject* top = engine::UiTestDriver::HitAt({box.x + box.width / 2, box.y + box.height / 2});
                top && !Related(top, go))
                cover = top->transform()->GetPath();
        // After this call only the strings path and cover are used, not go or its control, since
        // the click may have destroyed them.
        if (!engine::UiTestDriver::ClickUI(go)) {
            error = "'" + path + "' has no screen box, or something lies on top of it";
            if (!cover.empty()) error += " ('" + cover + "')";
            return false;
        }
        return true;
    };
    d.clickDisabled = [](const std::string& path, std::string& error) {
        engine::GameObject* go = Target(path, error);
        if (!go) return false;
        engine::Selectable* control = ControlOf(go);
        // A plain text or panel has no Selectable and so no disabled state to check; it is refused
        // rather than taken as disabled.
        if (!control) {
            error = "'" + path + "' is no control that can be disabled";
            return false;
        }
        // The mirror of the test in click: a control that passes here would be turned down there,
        // and the other way round.
        if (control->IsInteractable()) {
            error = "'" + path + "' is enabled: a student's click would do something";
            return false;
        }
        // Clicked all the same, as the student does, so a control that only looks disabled shows it.
        if (!engine::UiTestDriver::ClickUI(go)) {
            error = "'" + path + "' has no screen box, or something lies on top of it";
            return false;
        }
        return true;
    };
    d.choose = [](const std::string& path, const std::string& option, std::string& error) {
        engine::GameObject* go = Target(path, error);
        if (!go) return false;
        auto* list = go->GetComponent<engine::Dropdown>();
        if (!list) {
            error = "'" + path + "' has no drop-down";
            return false;
        }
        if (!list->IsInteractable()) {
            error = "'" + path + "' is disabled: a student cannot open it";
            return false;
        }
        // The loop has no early exit because the error message needs the full list of options.
        // With options A, B, A a search for A therefore ends at index 2, the last match.
        int index = -1;
        std::string known;
        for (size_t i = 0; i < list->options.size(); ++i) {
            if (list->options[i].text == option) index = static_cast<int>(i);
            known += (known.empty() ? "\"" : ", \"") + list->options[i].text + "\"";
        }
        // Tested before the list is opened, so an unknown option fails without having changed
        // anything on the screen.
        if (index < 0) {
            error = "'" + path + "' has no option \"" + option + "\" (it has " + (known.empty() ? "none" : known) + ")";
            return false;
        }
        // A list that is already open gets no click; the left side of the && skips it.
        if (!list->IsExpanded() && !engine::UiTestDriver::ClickUI(go)) {
            error = "'" + path + "' has no screen box, or something lies on top of it";
            return false;
        }
        // A click that went through does not prove that the list opened, so its state is read
        // again before an option is chosen.
        if (!list->IsExpanded()) {
            error = "'" + path + "' did not open on a click";
            return false;
        }
        // The option is picked by its index on the component, not by a pointer click on its row.
        // The frame after it lets the app react before the next line runs.
        list->Choose(index);
        StepFrames(1);
        return true;
    };
    d.press = [](const std::string& path, std::string& error) {
        engine::GameObject* go = Target(path, error);
        if (!go) return false;
        // May be null here. ScreenPointOf tests the main camera too and gives no point without
        // one, so cam is first used after that return.
        engine::Camera* cam = engine::Camera::main();
        std::optional<engine::Vector3> at = ScreenPointOf(go, path, error);
        if (!at) return false;
        const engine::Vector3 screen = *at;
        engine::RaycastHit hit;
        // The ray's length is the depth between the clip planes: near 0.3 and far 1000 give 999.7.
        // What lies far beyond the camera's view is not hit.
        float reach = cam->farClipPlane - cam->nearClipPlane;
        // Layers the camera does not draw are masked out, so an undrawn object cannot stand in the
        // way. Trigger colliders do count. An object without a collider can pass ScreenPointOf by
        // its origin and still fail here.
        if (!engine::Physics::Raycast(cam->ScreenPointToRay(screen), hit, reach,
                                      cam->cullingMask & engine::Physics::DefaultRaycastLayers,
                                      engine::QueryTriggerInteraction::Collide)) {
            error = "'" + path + "' takes no press now (nothing to click where it is)";
            return false;
        }
        // The first collider on the ray may belong to a child or a parent of the object, which
        // Related accepts; something else in front fails and is named.
        if (!Related(hit.gameObject(), go)) {
            error = "'" + path + "' lies behind '" + hit.gameObject()->transform()->GetPath() + "'";
            return false;
        }
        engine::HeadlessInput::Click({screen.x, screen.y});
        StepFrames(3);
        return true;
    };
    d.hold = [](const std::string& path, const std::function<void()>& whileHeld, std::string& error) {
        engine::GameObject* go = Target(path, error);
        if (!go) return false;
        engine::Rect box;
        if (!engine::RectTransformUtility::GetScreenRect(go->transform(), box)) {
            error = "'" + path + "' has no screen box";
            return false;
        }
        const engine::Vector2 c{box.x + box.width / 2, box.y + box.height / 2};
        engine::GameObject* top = engine::UiTestDriver::HitAt(c);
        // Tested before the pointer is touched, so a failed hold leaves no button pressed.
        if (!Related(top, go)) {
            error = "'" + path + "' lies under '" + (top ? top->transform()->GetPath() : std::string("nothing")) + "'";
            return false;
        }
        // The pointer moves first so that the press lands on the element. One frame then shows the
        // app the press before the held time starts: a hold of 60 frames keeps the button down for
        // 61.
        engine::HeadlessInput::MoveMouse(c);
        engine::HeadlessInput::PressMouse();
        StepFrames(1);
        whileHeld();
        // The release needs frames of its own to be seen by the app, so that the next line starts
        // with the pointer up.
        engine::HeadlessInput::ReleaseMouse();
        StepFrames(2);
        return true;
    };
    d.dragBy = [](const std::string& path, float dx, float dy, std::string& error) {
        engine::GameObject* go = Target(path, error);
        if (!go) return false;
        // The pixels are a 1080-high screen's, so that a walk moves things as far in any window:
        // the canvases scale with the window's height, and so does what a camera shows.
        const float scale = static_cast<float>(engine::Screen::height()) / 1080.f;
        // In a window 540 high the scale is 0.5 and a dx of 200 becomes 100. Both directions take
        // the height's scale, so the angle of the drag stays the same in a window of another
        // shape.
        dx *= scale;
        dy *= scale;
        constexpr int kFrames = 10;
        // A RectTransform marks a screen element, which goes through the UI driver. Other objects
        // are dragged by raw pointer input from where the camera shows them.
        if (dynamic_cast<engine::RectTransform*>(go->transform())) {
            if (!engine::UiTestDriver::DragUI(go, {dx, dy}, kFrames)) {
                error = "'" + path + "' has no screen box, or something lies on top of it";
                return false;
            }
            return true;
        }
        std::optional<engine::Vector3> at = ScreenPointOf(go, path, error);
        if (!at) return false;
        const engine::Vector3 screen = *at;
        // Drag queues a movement over several frames; the loop steps until it is used up, and one
        // more frame lets the app handle the release. It needs a current player, as the stepped
        // frames are what bring the pending count down.
        engine::HeadlessInput::Drag({screen.x, screen.y}, {screen.x + dx, screen.y + dy}, kFrames);
        while (engine::HeadlessInput::PendingFrames() > 0) StepFrames(1);
        StepFrames(1);
        return true;
    };
    d.drag = [](const std::string& path, const std::string& onto, std::string& error) {
        engine::GameObject* go = Target(path, error);
        if (!go) return false;
        // Both ends are looked up before the pointer moves, so a wrong target name fails with
        // nothing picked up.
        engine::GameObject* target = Target(onto, error);
        if (!target) return false;
        if (!dynamic_cast<engine::RectTransform*>(go->transform())) {
            // A 3D part carried onto another (a battery into its holder): pressed where the student
            // sees it, let go where the student sees the other.
            std::optional<engine::Vector3> from = ScreenPointOf(go, path, error);
            if (!from) return false;
            // The end point is worked out like the start, from the collider's centre or else the
            // origin, but without the test for a screen element on top of it.
            engine::Vector3 at = target->transform()->position();
            if (auto* c = target->GetComponent<engine::Collider>()) at = c->bounds().center;
            // The main camera is there: ScreenPointOf has just found it, and no frame has run
            // since.
            const engine::Vector3 to = engine::Camera::main()->WorldToScreenPoint(at);
            if (to.z <= 0) {
                error = "'" + onto + "' is behind the main camera";
                return false;
            }
            engine::HeadlessInput::Drag({from->x, from->y}, {to.x, to.y}, 6);
            while (engine::HeadlessInput::PendingFrames() > 0) StepFrames(1);
            StepFrames(1);
            return true;
        }
        if (!engine::UiTestDriver::DragUITo(go, target)) {
            error = "'" + path + "' or '" + onto + "' has no screen box, or something lies on top of '" +
                    path + "'";
            return false;
        }
        StepFrames(1);
        return true;
    };
    d.type = [](const std::string& path, const std::string& text, std::string& error) {
        engine::GameObject* go = Target(path, error);
        if (!go) return false;
        auto* field = go->GetComponent<engine::InputField>();
        if (!field) {
            error = "'" + path + "' has no input field";
            return false;
        }
        // The field itself may refuse, which is a different failure from an object without a
        // field, so it has its own message.
        if (!engine::UiTestDriver::TypeInto(field, text)) {
            error = "'" + path + "' does not take typing now";
            return false;
        }
        StepFrames(1);
        return true;
    };
    d.key = [](const std::string& name, std::string& error) {
        engine::KeyCode k = engine::KeyCodeFromName(name);
        // An unknown name comes back as None and is refused before a key event is made.
        if (k == engine::KeyCode::None) {
            error = "no key named '" + name + "'";
            return false;
        }
        engine::HeadlessInput::TapKey(k);
        StepFrames(3);
        return true;
    };
    d.scroll = [](float notches, std::string&) {
        // One notch a frame, as a wheel turns.
        const float sign = notches < 0 ? -1.f : 1.f;
        // Rounds to whole notches, halves away from zero: 2.6 turns three, -1.4 turns one
        // backwards, and 0.4 turns none, so that just the two closing frames run.
        for (int i = 0; i < static_cast<int>(std::fabs(notches) + 0.5f); ++i) {
            engine::HeadlessInput::Scroll(sign);
            StepFrames(1);
        }
        StepFrames(2);
        return true;
    };
}

}  // namespace quillet
