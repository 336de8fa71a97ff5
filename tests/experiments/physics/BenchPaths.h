#pragma once
// What a student does on the lens and mirror benches, for their tests: objects found by the
// probes (engine/testing/Probes.h), clicks, presses on 3D objects and typing.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace bench_paths {

// Inactive objects included; shown: the object and all its parents active.
using engine::testkit::Any;
using engine::testkit::Shown;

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
