#pragma once
// The tour cards of the friction benches: an ordered list of cards, a step counter and the bench's
// controls. Entering a step locks every listed control, shows the step's card and unlocks only the
// control that step asks for; the card's own button (its child 2's child 0) does the step's action.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace Static_Kinetic_Friction::cards {

using Cards = std::vector<engine::Ref<engine::GameObject>>;
using Buttons = std::vector<engine::Ref<engine::Button>>;
using Sliders = std::vector<engine::Ref<engine::Slider>>;

void LockAll(const Buttons& buttons, const Sliders& sliders);
void Unlock(const Buttons& buttons, int index);
void Unlock(const Sliders& sliders, int index);
// Shows card `index` (an index the list lacks shows nothing) and gives its button the action.
void ShowCard(const Cards& cards, int index, std::function<void()> action = nullptr);
void HideCard(const Cards& cards, int index);
engine::Button* CardButton(const Cards& cards, int index);

}  // namespace Static_Kinetic_Friction::cards
