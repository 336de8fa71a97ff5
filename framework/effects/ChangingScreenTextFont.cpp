/*
 * At start, collects the matching text components of the world's objects, loads one font asset and
 * assigns it to them all. Texts created later are not touched.
 */
#include "framework/effects/ChangingScreenTextFont.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/TMP_FontAsset.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace framework {

void ChangingScreenTextFont::Start() {
    // Keeps entries already in the list from being mixed with the fresh search.
    screenTextComps.clear();
    engine::World::Current().ForEachObject(
        [&](engine::GameObject* go) {
            for (auto* t : go->GetComponents<engine::TextMeshProUGUI>()) screenTextComps.emplace_back(t);
        },
        true);
    openSansFont = engine::Assets::Load<engine::TMP_FontAsset>(kFontPath);
    for (auto& ref : screenTextComps)
        if (auto* t = ref.get()) t->font = openSansFont;
}

}  // namespace framework
