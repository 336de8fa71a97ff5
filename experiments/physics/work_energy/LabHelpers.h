#pragma once
// Small helpers the lab's experiments share: the tour flag, clearing the guidance's highlighting,
// locking controls that the scene may have left unset.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/common/Children.h"

namespace engine {
class InputField;
class Selectable;
class Image;
}  // namespace engine

namespace Work_Power_And_Energy {

// The lab's guided tour is running.
bool TourOn();
// Clears the guidance engine's highlighting, when there is one.
void ResetGuidanceHighlights();

using kit::Show;
void Clickable(engine::Selectable* s, bool on);
template <class T>
void Clickable(const engine::Ref<T>& s, bool on) {
    Clickable(static_cast<engine::Selectable*>(s.get()), on);
}
// A judged answer's field, in every experiment of the lab: green when right; when wrong a light red
// the dark digits typed in it stay readable on (full red under them could hardly be read).
inline constexpr engine::Color kRightAnswerTint{0, 1, 0, 1};
inline constexpr engine::Color kWrongAnswerTint{1, 0.62f, 0.62f, 1};
// The answer field's colours: normal, highlighted and disabled (and pressed when asked).
void SetFieldColours(engine::InputField* field, engine::Color c, bool pressedToo = false);
// The image of child `index` of a graph object (null when missing).
engine::Image* ChildImage(engine::GameObject* go, int index);
// Writes a text into any text component of the object (screen, 3D or formula text).
void SetLabel(engine::Component* label, const std::string& text);
void SetLabel(engine::GameObject* label, const std::string& text);

}  // namespace Work_Power_And_Energy
