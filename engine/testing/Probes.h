#pragma once
// What lab tests read and do on a loaded scene. Objects are found by path ("Canvas/Panel/Title")
// or, where the name says so, by name anywhere in the world. Each probe says which objects it
// finds: active ones only (`Obj`, `Shown...`), or inactive ones too (`Any`, `...Named`). The press
// and slider probes fail the test when the object or its control is not there. `Click` and
// `PressPart` go through the pointer as a student's click does, stepping the world's frames.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace engine::testkit {

class TestWorld;

// ---- finding ----
// The active object at the path, or null.
GameObject* Obj(const std::string& path);
// The object is there and active.
bool Shown(const std::string& path);
// Inactive objects below the first name included: the first active object of that name, then the
// path below it; null when there is none.
GameObject* Any(const std::string& path);
// The first object of the world with this name, inactive ones included (no path); null when none.
GameObject* AnyNamed(const std::string& name);

// ---- texts ----
// The text of the first text component (screen, 3D or formula text) in the object's tree, inactive
// children included; "<missing>" for no object.
std::string TextOf(const GameObject* go);
// The same, of the object at the path (`Any`: inactive included); "<missing PATH>" when there is none.
std::string TextOf(const std::string& path);
// The same, of the active object at the path (`Obj`); "<missing PATH>" when it is not shown.
std::string ShownTextOf(const std::string& path);
// The same, of the first object of the world with this name (`AnyNamed`); "<missing NAME>" when none.
std::string TextOfNamed(const std::string& name);
// The text of a component through its registered "text" field; empty when it has none.
std::string TextOfComponent(const Component* c);

// ---- pressing ----
// Invokes the button's click listeners, as a click on it does, whatever its state.
inline void Press(GameObject* go, const std::string& what) {
    ASSERT_NE(go, nullptr) << what;
    Button* b = go->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << what << " has no button";
    b->onClick.Invoke();
}
// The button at the path, inactive objects included.
inline void Press(const std::string& path) { Press(Any(path), path); }
// The active button at the path: fails the test when it is hidden.
inline void PressShown(const std::string& path) { Press(Obj(path), path); }
// The active and interactable button at the path, as only a student's click can: fails the test
// when it is hidden or not interactable.
inline void PressInteractable(const std::string& path) {
    GameObject* go = Obj(path);
    ASSERT_NE(go, nullptr) << path;
    Button* b = go->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << path << " has no button";
    ASSERT_TRUE(b->interactable) << path << " is not interactable";
    b->onClick.Invoke();
}
// The button of the first object of the world with this name, inactive ones included.
inline void PressNamed(const std::string& name) { Press(AnyNamed(name), name); }

// ---- the pointer ----
// Clicks the active screen element at its centre through the pointer (press in one frame, release
// in the next, then one frame more): fails the test when it is hidden, has no screen box or lies
// under something else.
void Click(TestWorld& world, const std::string& path);
// Clicks the active 3D object where the main camera sees it (its collider's centre, else its
// position), then steps three frames: fails the test when there is no camera or the object is
// behind it.
void PressPart(TestWorld& world, const std::string& path);

// Types the text into the active input field at the path, as a student does (it takes the focus,
// the characters come, the edit ends), then steps a frame: fails the test when it cannot be typed
// into (hidden, locked, no input field).
void Type(TestWorld& world, const std::string& path, const std::string& text);

// Moves the slider to the value, as dragging its handle does (change listeners included).
inline void SetSlider(const std::string& path, float value) {
    GameObject* go = Any(path);
    ASSERT_NE(go, nullptr) << path;
    Slider* s = go->GetComponent<Slider>();
    ASSERT_NE(s, nullptr) << path << " has no slider";
    s->set_value(value);
}

// What a sound file output (`AudioFileOutput`) holds from sample frame `from` on: the seconds of
// sound above -60 dB on its first channel, and the frames written in all (0 and 0 for no file).
std::pair<float, long long> SecondsHeard(const std::string& wavFile, long long from = 0);

}  // namespace engine::testkit
