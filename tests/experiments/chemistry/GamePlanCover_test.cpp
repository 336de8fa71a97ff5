// The game plan a chemistry or biology lab shows on a first visit, as a student meets it: each
// control of the screen beneath lies wholly under the plan or wholly clear of it. A control half
// under it showed as a strip of colour at the plan's edges, or a button cut in two by it (the
// materials lab's first screen, wider than its plan).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/experiments/chemistry/EachLabScene.h"

namespace {

using engine::GameObject;
using engine::Rect;

bool Holds(const Rect& outer, const Rect& r) {
    constexpr float kSlack = 1;  // a pixel of rounding
    return r.x >= outer.x - kSlack && r.y >= outer.y - kSlack && r.x + r.width <= outer.x + outer.width + kSlack &&
           r.y + r.height <= outer.y + outer.height + kSlack;
}
bool Below(const GameObject* go, const GameObject* root) {
    for (const engine::Transform* t = go->transform(); t; t = t->parent())
        if (t == root->transform()) return true;
    return false;
}
// Drawn: no canvas above it switched off (a page kept ready until its button opens it).
bool Drawn(const GameObject* go) {
    for (const engine::Transform* t = go->transform(); t; t = t->parent()) {
        const auto* c = t->gameObject()->GetComponent<engine::Canvas>();
        if (c && !c->enabled()) return false;
    }
    return true;
}

TEST(LabsGamePlan, CoversEachControlBeneathItWhollyOrNotAtAll) {
    int seen = 0;
    labscenes::EachLabScene([&](engine::testkit::TestWorld&, const std::string&) {
        GameObject* plan = engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox");
        if (!plan) return;
        ++seen;
        const Rect box = engine::RectTransformUtility::ScreenRect(plan->transform());
        for (const auto& go : engine::SceneManager::GetActiveScene().objects) {
            if (!go->activeInHierarchy() || !go->GetComponent<engine::Button>() || Below(go.get(), plan) ||
                !Drawn(go.get()))
                continue;
            const Rect b = engine::RectTransformUtility::ScreenRect(go->transform());
            if (b.width <= 0 || b.height <= 0) continue;
            EXPECT_FALSE(box.Overlaps(b) && !Holds(box, b)) << go->name << " lies half under the game plan";
        }
    });
    EXPECT_GT(seen, 0) << "no lab showed its game plan";
}

}  // namespace
