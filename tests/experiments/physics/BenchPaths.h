#pragma once
// Objects of a loaded bench scene by their path from a scene root, inactive ones included, as the
// lens benches' tests look at them.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace bench_paths {

inline engine::GameObject* Any(const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    if (slash == std::string::npos || !root) return root;
    engine::Transform* below = root->transform()->Find(path.substr(slash + 1));
    return below ? below->gameObject() : nullptr;
}

// Shown to the student: the object and all its parents active.
inline bool Shown(const std::string& path) {
    engine::GameObject* go = Any(path);
    return go && go->activeInHierarchy();
}

// What a student does on a bench, each followed by a frame: a click on a screen button (false when
// it cannot be clicked), a press on a 3D object where the student sees it (the middle of its
// collider, else a little above its foot), typing into an input field.
inline bool ClickButton(engine::testkit::TestWorld& world, const std::string& path) {
    engine::GameObject* go = Any(path);
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!b || !b->IsInteractable() || !go->activeInHierarchy()) return false;
    b->onClick.Invoke();
    world.Step();
    return true;
}

inline bool PressObject(engine::testkit::TestWorld& world, const std::string& path) {
    engine::GameObject* go = Any(path);
    if (!go) return false;
    auto* col = go->GetComponent<engine::Collider>();
    engine::Vector3 s =
        engine::Camera::main()->WorldToScreenPoint(col ? col->bounds().center : go->transform()->position());
    engine::HeadlessInput::Click({s.x, s.y + (col ? 0 : 20)});
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    return true;
}

inline bool TypeText(engine::testkit::TestWorld& world, const std::string& path, const std::string& text) {
    engine::GameObject* go = Any(path);
    if (!go || !engine::UiTestDriver::TypeInto(go->GetComponent<engine::InputField>(), text)) return false;
    world.Step();
    return true;
}

}  // namespace bench_paths
