#pragma once
// The bench's small shared pieces: answer fields tinted and read, animators switched and played
// from their start, the tints a field takes.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class InputField;
}

namespace Mole {

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kRed{1, 0.55f, 0.55f, 1};
inline constexpr engine::Color kGreen{0.55f, 0.92f, 0.55f, 1};
// The scale's display: its ink, and the weighed mass in green.
inline constexpr engine::Color kDisplayInk{0.05f, 0.07f, 0.05f, 1};
inline constexpr engine::Color kDisplayGreen{0.0f, 0.26f, 0.05f, 1};

// A field's picture tinted (its Image on the same object).
void Tint(engine::InputField* field, engine::Color c);
// The field's text, or "" without a field.
std::string TextOf(const engine::InputField* field);
bool Empty(const engine::InputField* field);
// Every empty field of the list tinted red; true when one was empty.
bool MarkEmpty(std::initializer_list<engine::InputField*> fields);
// Emptied, white and usable again.
void ClearField(engine::InputField* field);
void Usable(engine::InputField* field, bool on);
// A button's picture tinted (its Image on the same object).
void TintButton(engine::GameObject* go, engine::Color c);
// The object's animator switched on or off; with a state, that state played from its start.
void Animate(engine::GameObject* go, bool on, const char* state = nullptr);

}  // namespace Mole
