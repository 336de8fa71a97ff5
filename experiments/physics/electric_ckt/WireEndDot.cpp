/*
 * Turns mouse presses on a dot into onClick events and keeps the disc's colour in step with
 * interactable. Mouse down only notes that the dot takes the press and claims PartGrab; mouse up
 * gives the grab back and fires. A short press fires this dot alone, while a longer drag ended on
 * another dot fires this one and then that one.
 */
#include "experiments/physics/electric_ckt/WireEndDot.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "experiments/kit/camera/PartGrab.h"

namespace electricCkt {

namespace {
const engine::Color kLive{1.f, 0.78f, 0.1f, 1};
const engine::Color kLocked{0.55f, 0.55f, 0.55f, 1};
}  // namespace

void WireEndDot::Start() { Paint(); }

void WireEndDot::Light(bool on) {
    if (auto* go = image.get()) go->SetActive(on);
    if (on) interactable = true;
    Paint();
}

void WireEndDot::SetInteractable(bool on) {
    interactable = on;
    Paint();
}

bool WireEndDot::Lit() const {
    const auto* go = image.get();
    return !go || go->activeSelf();
}

bool WireEndDot::Takes() const { return gameObject()->activeInHierarchy() && Lit() && interactable; }

void WireEndDot::Press() {
    if (Takes()) onClick.Invoke();
}

void WireEndDot::Paint() {
    auto* go = image.get();
    if (!go) return;
    if (auto* r = go->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->set_color(interactable ? kLive : kLocked);
}

void WireEndDot::OnMouseDown() {
    pressed_ = Takes();
    if (!pressed_) return;
    pressMouse_ = engine::Input::mousePosition;
    kit::PartGrab::Take(this);
}

void WireEndDot::OnMouseUp() {
    if (!pressed_) return;
    pressed_ = false;
    kit::PartGrab::Let(this);
    const engine::Vector3 mouse = engine::Input::mousePosition;
    const float scale = static_cast<float>(engine::Screen::height()) / 1080.f;
    WireEndDot* other = nullptr;
    // The threshold grows with the screen height: 6 pixels at 1080, 12 at 2160. Below it other
    // stays null and the gesture counts as a plain press.
    if ((mouse - pressMouse_).magnitude() >= 6 * scale)
        if (engine::Camera* cam = engine::Camera::main()) {
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(cam->ScreenPointToRay(mouse), hit, 1000.f))
                other = hit.gameObject() ? hit.gameObject()->GetComponent<WireEndDot>() : nullptr;
            if (!other) return;  // a drag let go off any dot joins nothing
        }
    Press();
    // The other dot tests Takes only now, after this dot's handlers have run. A drag back to the
    // starting dot presses it once.
    if (other && other != this) other->Press();
}

}  // namespace electricCkt
