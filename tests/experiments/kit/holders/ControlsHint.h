#pragma once
// The tab-holder frame's one-time controls hint as a student reads it: the pointer's hits at nine
// points of the hint, on whatever tab the lab has open.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/experiments/OnScreen.h"

namespace holders_test {

inline const std::string kControlsHint = "UICanvas/ControlsHint";

// What keeps the hint from being read whole: at each point, anything but the hint on top, or a
// piece of `panel` (the open tab's panel holder) under it. Empty when the hint reads whole.
inline std::vector<std::string> HintCovers(const std::string& panel) {
    std::vector<std::string> faults;
    const engine::GameObject* hint = engine::testkit::Obj(kControlsHint);
    if (!hint) return {"the hint is not shown"};
    const engine::Transform* card = hint->transform();
    const engine::GameObject* under = engine::testkit::Obj(panel);
    const engine::Rect r = engine::RectTransformUtility::ScreenRect(card);
    for (float fx : {0.05f, 0.5f, 0.95f})
        for (float fy : {0.05f, 0.5f, 0.95f}) {
            engine::PointerEventData at;
            at.position = {r.x + fx * r.width, r.y + fy * r.height};
            std::vector<engine::RaycastResult> hits;
            engine::EventSystem::RaycastAll(at, hits);
            const std::string where = " at " + std::to_string(fx) + ", " + std::to_string(fy);
            if (hits.empty()) {
                faults.push_back("nothing" + where);
                continue;
            }
            const engine::Transform* top = hits.front().gameObject->transform();
            if (top != card && !top->IsChildOf(card)) faults.push_back(hits.front().gameObject->name + " over the hint" + where);
            for (const auto& h : hits)
                if (under && h.gameObject->transform()->IsChildOf(under->transform()))
                    faults.push_back(h.gameObject->name + " under the hint" + where);
        }
    return faults;
}

// What of the tour's card is drawn outside it: a marker over its edge points at nothing the card
// names.
inline std::vector<std::string> DrawnOutsideTheCard(const std::string& card = "UICanvas/InstructionCard") {
    std::vector<std::string> faults;
    const engine::GameObject* c = engine::testkit::Obj(card);
    if (!c) return faults;
    const engine::Rect box = on_screen::Laid(c);
    for (const engine::Graphic* g : c->GetComponentsInChildren<engine::Graphic>()) {
        const engine::Rect r = on_screen::Laid(g->gameObject());
        if (r.x < box.x - 1 || r.y < box.y - 1 || r.x + r.width > box.x + box.width + 1 ||
            r.y + r.height > box.y + box.height + 1)
            faults.push_back(g->gameObject()->name + " drawn outside the card");
    }
    return faults;
}

inline std::string Listed(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& f : faults) out += "\n  " + f;
    return out;
}

// A tab as the student leaves it for the next: opened, then what `then` does there.
struct TabAsLeft {
    const char* tab;
    std::function<void()> then;
};

// `scene` loaded as on a first visit (the hint not yet seen, the guidance's game plan closed), then
// each tab opened by `open` and left as its `then` leaves it: what keeps the hint from being read
// whole, tab by tab (the panel under it the tab's panel holder, "UICanvas/Panel<tab>").
inline std::vector<std::string> HintFaultsOnEachTab(engine::testkit::TestWorld& world, const std::string& scene,
                                                    const std::function<void(const std::string&)>& open,
                                                    const std::vector<TabAsLeft>& tabs) {
    engine::Prefs::SetInt("seenMobileInputInfo", 0);
    if (!world.LoadSceneFile(scene).ok) return {"the scene does not load"};
    world.RunFor(1.2f);
    if (engine::testkit::Shown("ContextualHelp/GamePlan"))
        engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    std::vector<std::string> faults;
    for (const TabAsLeft& t : tabs) {
        open(t.tab);
        if (t.then) t.then();
        for (const std::string& f : HintCovers("UICanvas/Panel" + std::string(t.tab)))
            faults.push_back(std::string(t.tab) + ": " + f);
    }
    return faults;
}

// A student's move in the tour: what it is, and doing it.
struct Move {
    const char* what;
    std::function<void()> does;
};

// `scene` loaded as on a first visit (the hint not yet seen, the guidance's game plan closed),
// `before` done, the tour started by its button and then each of `inTour` done, two seconds of
// frames after each: every moment the controls hint stood on the screen beside the tour's card,
// which should be the one next step there (the hint's drag and wheel are the tour's later cards),
// and whatever of the card was drawn outside it.
inline std::vector<std::string> HintBesideTheTourCard(engine::testkit::TestWorld& world,
                                                      const std::string& scene,
                                                      const std::function<void()>& before,
                                                      const std::vector<Move>& inTour) {
    using engine::testkit::Shown;
    engine::Prefs::SetInt("seenMobileInputInfo", 0);
    if (!world.LoadSceneFile(scene).ok) return {"the scene does not load"};
    world.RunFor(1.2f);
    if (Shown("ContextualHelp/GamePlan"))
        engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    if (!Shown(kControlsHint)) return {"the first visit shows no controls hint"};
    if (before) before();
    std::vector<std::string> faults;
    auto watch = [&](const std::string& when) {
        const bool beside =
            world.RunUntil([] { return Shown(kControlsHint) && Shown("UICanvas/InstructionCard"); }, 2.f);
        if (beside) faults.push_back("the hint beside the card " + when);
        for (const std::string& f : DrawnOutsideTheCard()) faults.push_back(f + " " + when);
    };
    engine::testkit::Click(world, "UICanvas/TourButton");
    if (!Shown("UICanvas/InstructionCard")) return {"the tour shows no card"};
    watch("as the tour starts");
    for (const Move& m : inTour) {
        if (m.does) m.does();
        watch(std::string("after ") + m.what);
    }
    return faults;
}

}  // namespace holders_test
