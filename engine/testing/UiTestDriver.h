#pragma once
// What a student does with the screen, for tests and the scenario runner: click an element
// through the pointer, type into a field, pick a drop-down option, and list the texts on screen.
// The helpers that take frames step the current player (or call `step` when given).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class InputField;
class Dropdown;
class Text;

struct VisibleText {
    std::string path;  // "Canvas/Panel/Title"
    std::string text;  // as written, rich-text tags included
    Text* component = nullptr;
};

class UiTestDriver {
  public:
    using Step = std::function<void()>;

    // Moves the pointer to the element's screen centre, presses in one frame and releases in the
    // next (two frames stepped). False, with nothing done, when the element has no screen box;
    // false after clicking when something else lies on top of it at that point.
    static bool ClickUI(GameObject* target, const Step& step = {});
    // Drags from the element's centre by `by` pixels over `frames` frames (frames + 2 stepped).
    static bool DragUI(GameObject* target, Vector2 by, int frames = 5, const Step& step = {});
    // Drags from the element's centre to the centre of `onto` over `frames` frames (frames + 2
    // stepped). False, with nothing done, when either has no screen box; false after dragging when
    // something else lies on top of the element at its centre.
    static bool DragUITo(GameObject* target, GameObject* onto, int frames = 10, const Step& step = {});
    // The element the pointer would hit at a screen point (topmost), or null.
    static GameObject* HitAt(Vector2 screenPoint);
    // Focuses the field, types the text character by character (each accepted one notifies
    // onValueChanged; a non-empty field is replaced, as focusing selects all), then ends the edit
    // (onEndEdit). No frames are stepped. False when the field is not interactable.
    static bool TypeInto(InputField* field, const std::string& text);
    // Opens the drop-down and picks option `index`, as the student would. False when it cannot.
    static bool ChooseOption(Dropdown* dropdown, int index);
    // Every text the student can see: active and enabled, on an enabled canvas (or a 3D text),
    // visible colour alpha above 0 after canvas groups. In hierarchy order.
    static std::vector<VisibleText> VisibleTexts();
};

}  // namespace engine
