/*
 * Rewrites the text from `i`, which is only read here.
 */
#include "framework/scripts/clock.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"

namespace framework {

void clock::Update() {
    if (auto* t = textMesh.get()) t->text = engine::ShortestFloat(i);
}

}  // namespace framework
