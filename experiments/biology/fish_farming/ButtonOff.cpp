/*
 * Carries out a requested switch once and then clears the request; a button named in both lists
 * ends up interactable, because the on list is walked second.
 */
#include "experiments/biology/fish_farming/ButtonOff.h"

#include "engine/ui/Button.h"

namespace FishFarming {

void ButtonOff::Update() {
    if (!Onclick) return;
    for (i = 0; i < static_cast<int>(ButtonElementOff.size()); ++i)
        if (ButtonElementOff[i]) ButtonElementOff[i]->interactable = false;
    for (i = 0; i < static_cast<int>(ButtonElementOn.size()); ++i)
        if (ButtonElementOn[i]) ButtonElementOn[i]->interactable = true;
    Onclick = false;
}

}  // namespace FishFarming
