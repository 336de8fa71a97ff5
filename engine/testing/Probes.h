#pragma once
// What lab tests read and do on a loaded scene, by object path ("Canvas/Panel/Title"): find an
// object (active only, or inactive included), read the text a student sees on it, press a button,
// move a slider. The press and slider helpers fail the test when the object is not there.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace engine::testkit {

// The active object at the path, or null.
GameObject* Obj(const std::string& path);
// The object is there and active.
bool Shown(const std::string& path);
// Inactive objects included: the root by name, then the path below it; null when there is none.
GameObject* Any(const std::string& path);
// The text of the first text component (screen, 3D or formula text) in the object's tree, inactive
// children included; "<missing PATH>" when there is no such object.
std::string TextOf(const std::string& path);
// The text of a component through its registered "text" field; empty when it has none.
std::string TextOfComponent(const Component* c);

// Invokes the button's click listeners, as a click on it does (inactive objects included).
inline void Press(const std::string& path) {
    GameObject* go = Any(path);
    ASSERT_NE(go, nullptr) << path;
    Button* b = go->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << path << " has no button";
    b->onClick.Invoke();
}

// Moves the slider to the value, as dragging its handle does (change listeners included).
inline void SetSlider(const std::string& path, float value) {
    GameObject* go = Any(path);
    ASSERT_NE(go, nullptr) << path;
    Slider* s = go->GetComponent<Slider>();
    ASSERT_NE(s, nullptr) << path << " has no slider";
    s->set_value(value);
}

}  // namespace engine::testkit
