/*
 * Switches the object that carries the component on and off when the switcher calls it.
 */
#include "experiments/kit/explorer/TopicActivity.h"

#include "engine/core/GameObject.h"

namespace kit {

void TopicActivity::Enable() { gameObject()->SetActive(true); }
void TopicActivity::Disable() { gameObject()->SetActive(false); }

}  // namespace kit
