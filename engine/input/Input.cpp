/*
 * Answers questions about keys, touches, named axes and buttons from the shared InputState.
 * UpdateFrame runs after a batch is applied: it copies the frame's values into the public statics
 * and moves the smoothed key axes one step. The Get functions read InputState directly, not those
 * copies. Axes and buttons share one fixed table of names, so a button query accepts an axis name
 * and the other way round.
 */
#include "engine/input/Input.h"

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {

enum class AxisSource { Keys, MouseX, MouseY, Wheel };

// Mouse and wheel entries have empty key lists, so a button query on "Mouse X" is false.
struct AxisDef {
    const char* name;
    AxisSource source;
    std::vector<KeyCode> positive;
    std::vector<KeyCode> negative;
};

const std::vector<AxisDef>& Axes() {
    static const std::vector<AxisDef> axes = {
        {"Horizontal", AxisSource::Keys, {KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A}},
        {"Vertical", AxisSource::Keys, {KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S}},
        {"Mouse X", AxisSource::MouseX, {}, {}},
        {"Mouse Y", AxisSource::MouseY, {}, {}},
        {"Mouse ScrollWheel", AxisSource::Wheel, {}, {}},
        {"Fire1", AxisSource::Keys, {KeyCode::Mouse0, KeyCode::LeftControl}, {}},
        {"Fire2", AxisSource::Keys, {KeyCode::Mouse1, KeyCode::LeftAlt}, {}},
        {"Fire3", AxisSource::Keys, {KeyCode::Mouse2, KeyCode::LeftShift}, {}},
        {"Jump", AxisSource::Keys, {KeyCode::Space}, {}},
        {"Submit", AxisSource::Keys, {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space}, {}},
        {"Cancel", AxisSource::Keys, {KeyCode::Escape}, {}},
    };
    return axes;
}

// Key axes move towards their target at this many units a second, and snap to 0 on reversal.
constexpr float kAxisSensitivity = 3.f;
constexpr float kAxisGravity = 3.f;
constexpr float kWheelSensitivity = 0.1f;

const AxisDef* FindAxis(const std::string& name) {
    for (auto& a : Axes())
        if (name == a.name) return &a;
    // Lives as long as the process, so a script asking for an unknown name every frame logs it
    // once.
    static std::set<std::string> reported;
    if (reported.insert(name).second) Log::Error("Input axis '" + name + "' is not set up");
    return nullptr;
}

// None has the value 0 and reads as not pressed. The range test comes first because the bitset's
// operator[] does no check of its own.
bool Bit(const std::bitset<kKeyCodeCount>& b, KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeyCodeCount && b[i];
}

bool AnyOf(const std::bitset<kKeyCodeCount>& b, const AxisDef& a) {
    for (KeyCode k : a.positive)
        if (Bit(b, k)) return true;
    for (KeyCode k : a.negative)
        if (Bit(b, k)) return true;
    return false;
}

// Each side counts once, however many of its keys are held: D with the right arrow gives 1, D with
// A gives 0.
float RawKeys(const AxisDef& a) {
    auto& s = InputState::Get();
    float v = 0;
    for (KeyCode k : a.positive)
        if (Bit(s.held, k)) {
            v += 1;
            break;
        }
    for (KeyCode k : a.negative)
        if (Bit(s.held, k)) {
            v -= 1;
            break;
        }
    return v;
}

float RawValue(const AxisDef& a) {
    auto& s = InputState::Get();
    switch (a.source) {
        case AxisSource::Keys:
            return RawKeys(a);
        case AxisSource::MouseX:
            return s.mouseDelta.x * Input::mouseSensitivity;
        case AxisSource::MouseY:
            return s.mouseDelta.y * Input::mouseSensitivity;
        case AxisSource::Wheel:
            return s.scrollDelta.y * kWheelSensitivity;
    }
    return 0;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Bit(InputState::Get().held, key); }
bool Input::GetKeyDown(KeyCode key) { return Bit(InputState::Get().down, key); }
bool Input::GetKeyUp(KeyCode key) { return Bit(InputState::Get().up, key); }

// A button outside 0 to 6 becomes None, which Bit reports as not pressed. HeadlessInput clamps
// such numbers instead.
static KeyCode MouseKey(int button) {
    if (button < 0 || button > 6) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }

Touch Input::GetTouch(int index) {
    auto& t = InputState::Get().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
                   std::to_string(t.size()) + " touches)");
        return Touch{};
    }
    return t[index];
}

float Input::GetAxisRaw(const std::string& name) {
    const AxisDef* a = FindAxis(name);
    if (!a) return 0;
    float v = RawValue(*a);
    // Mouse and wheel values pass through unclamped: 30 pixels at a sensitivity of 0.1 gives 3.
    return a->source == AxisSource::Keys ? (v > 0 ? 1.f : v < 0 ? -1.f : 0.f) : v;
}

float Input::GetAxis(const std::string& name) {
    const AxisDef* a = FindAxis(name);
    if (!a) return 0;
    // Mouse and wheel axes are not smoothed, so here they equal GetAxisRaw.
    if (a->source != AxisSource::Keys) return RawValue(*a);
    auto& m = InputState::Get().smoothedAxes;
    auto it = m.find(name);
    // An axis has no entry before the first UpdateFrame or just after ResetInputAxes, and then
    // reads as 0.
    return it == m.end() ? 0.f : it->second;
}

bool Input::GetButton(const std::string& name) {
    const AxisDef* a = FindAxis(name);
    return a && AnyOf(InputState::Get().held, *a);
}
// Looks at single keys, not at the button as a whole: pressing left Ctrl while Mouse0 is held
// gives "Fire1" a new down.
bool Input::GetButtonDown(const std::string& name) {
    const AxisDef* a = FindAxis(name);
    return a && AnyOf(InputState::Get().down, *a);
}
bool Input::GetButtonUp(const std::string& name) {
    const AxisDef* a = FindAxis(name);
    return a && AnyOf(InputState::Get().up, *a);
}

// Held keys stay held, so an axis whose key is still down climbs again from 0 at the next
// UpdateFrame.
void Input::ResetInputAxes() {
    auto& s = InputState::Get();
    s.smoothedAxes.clear();
    s.mouseDelta = {};
    s.scrollDelta = {};
    mouseScrollDelta = {};
}

void Input::UpdateFrame(float dt) {
    auto& s = InputState::Get();
    mousePosition = Vector3(s.mousePosition.x, s.mousePosition.y, 0);
    mouseScrollDelta = s.scrollDelta;
    touches = s.touches;
    touchCount = static_cast<int>(touches.size());
    inputString = s.typed;
    // A touch that ended this frame still counts, since it stays in the list until the next frame
    // start. anyKeyDown below looks at keys and mouse buttons only.
    anyKey = s.held.any() || touchCount > 0;
    anyKeyDown = s.down.any();
    for (auto& a : Axes()) {
        if (a.source != AxisSource::Keys) continue;
        float target = RawKeys(a);
        // The first visit creates the entry at 0; writing through the reference stores the new
        // value for GetAxis.
        float& v = s.smoothedAxes[a.name];
        // Going from D at 0.6 to A with a step of 0.3, the value drops to 0 here and ends this
        // same frame at -0.3.
        if (target != 0 && v != 0 && (target > 0) != (v > 0)) v = 0;  // snap on reversal
        float rate = target != 0 ? kAxisSensitivity : kAxisGravity;
        float step = rate * dt;
        // Landing exactly on the target avoids swinging around it. With dt 0.1 the step is 0.3, so
        // a held key gives 0.3, 0.6, 0.9, then 1.
        if (std::fabs(target - v) <= step)
            v = target;
        else
            v += target > v ? step : -step;
    }
}

}  // namespace engine
