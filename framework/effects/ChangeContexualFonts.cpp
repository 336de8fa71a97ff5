/*
 * Runs once at start and skips references whose text no longer exists.
 */
#include "framework/effects/ChangeContexualFonts.h"

#include "engine/ui/Text.h"

namespace framework {

void ChangeContexualFonts::Start() {
    for (auto& ref : textArray)
        if (auto* t = ref.get()) t->font = fontToSet;
}

}  // namespace framework
