/*
 * On enabling, writes "hello" and the game time into the first world text on its own object,
 * passing over screen texts; `changetextUI` does nothing while `textDemo` is empty.
 */
#include "framework/scripts/TestTextScript.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace framework {

void TestTextScript::OnEnable() {
    for (auto* t : GetComponents<engine::Text>())
        if (t->isWorldText()) {
            t->text = "hello" + engine::ShortestFloat(engine::Time::time);
            return;
        }
}

void TestTextScript::changetextUI() {
    if (auto* t = textDemo.get()) t->text = "hi there working";
}

}  // namespace framework
