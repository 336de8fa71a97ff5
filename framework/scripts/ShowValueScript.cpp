/*
 * Rounds the value it is handed, so 2.5 shows as 2 and 3.5 as 4.
 */
#include "framework/scripts/ShowValueScript.h"

#include <string>

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"

namespace framework {

void ShowValueScript::TextUpdate(float value) {
    if (auto* t = valueText.get()) t->text = std::to_string(engine::RoundToInt(value));
}

}  // namespace framework
