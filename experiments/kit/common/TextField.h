#pragma once
// Texts of any kind (screen text, 3D text, formula board) through their registered "text" field,
// so kit components can write a display without knowing which text component the scene uses.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

namespace kit {

// True when the component has a "text" field and it was written.
bool SetText(engine::Component* c, const std::string& text);
// The component's text, or the empty text when it has none.
std::string GetText(const engine::Component* c);
// The first component with a "text" field in the object's tree (depth-first, root first).
engine::Component* FindTextComponent(engine::GameObject* go, bool includeInactive = true);
// A control's screen caption: the first screen text in its object's tree, shown or not (null for none).
engine::Text* Caption(const engine::Component* control);

}  // namespace kit
