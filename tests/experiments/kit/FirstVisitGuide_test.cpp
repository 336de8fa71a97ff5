// The kit's one-load guided mode bound the way a module binds it: a first visit creates the key at
// "0" and starts normally, the button reloads into the mode once (the module's controls locked, the
// objective slid to the profile's target), a later reload and the exit start normally, and a scene
// binds the family's fields under its profile's names.
#include "experiments/kit/tour/FirstVisitGuide.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/core/Transform.h"
#include "experiments/kit/common/Children.h"

namespace GuideRef {

inline constexpr char kModule[] = "GuideRef";
using Lab = kit::Module<kModule>;

// A bench whose guided mode locks its one control and whose chain has one step.
class Guide : public Lab::Thin<Guide, kit::FirstVisitGuide, "Guide"> {
  public:
    Guide() { settings = kit::FirstVisitProfile::Momentum(); }
    engine::Ref<engine::Button> control;
    engine::Ref<engine::GameObject> firstHint;
    void ObjectiveNextClick() {
        if (!At(1)) return;
        kit::Show(objectivePanel, false);
        kit::Show(firstHint, true);
        Usable(control.get(), true);
        MoveTo(2);
    }

  protected:
    void LockLab() override { Usable(control.get(), false); }
};

}  // namespace GuideRef

QUILLET_REGISTER(GuideRefModule) {
    using G = GuideRef::Guide;
    kit::FirstVisitGuideFields(kit::ClassOf<GuideRef::Lab, G>(), kit::FirstVisitProfile::Momentum())
        .Field("control", &G::control)
        .Field("firstHint", &G::firstHint)
        .Method("ObjectiveNextClick", &G::ObjectiveNextClick);
}

namespace {

// The scene spells the fields the way the momentum bench's scene does.
const char* kBench = R"({'objects':[
  {'id':1,'name':'Guide','components':[{'type':'GuideRef.Guide','objectivePanel':{'ref':3},
     'objeciveTransform':{'ref':3,'component':'RectTransform'},'instructionButton':{'ref':4,'component':'Button'},
     'exitInstructionButton':{'ref':5},'instructionImage':{'ref':6},'control':{'ref':7,'component':'Button'},
     'firstHint':{'ref':8}}]},
  {'id':3,'name':'Objective','rect':{'anchoredPosition':[0,0],'sizeDelta':[400,200]}},
  {'id':4,'name':'GuideMe','components':[{'type':'Button','onClick':[
     {'target':{'ref':1,'component':'GuideRef.Guide'},'method':'InstructionClick'}]}]},
  {'id':5,'name':'Leave','active':false,'components':[{'type':'Button','onClick':[
     {'target':{'ref':1,'component':'GuideRef.Guide'},'method':'ExitInstructionClick'}]}]},
  {'id':6,'name':'Banner','active':false},
  {'id':7,'name':'Control','components':[{'type':'Button'}]},
  {'id':8,'name':'Hint','active':false}]})";

struct KitFirstVisitGuide : ::testing::Test {
    engine::testkit::TestWorld world;
    int source = -1;
    void SetUp() override {
        engine::Prefs::DeleteKey("momentum");
        engine::SceneSource src;
        src.name = "Bench";
        src.path = "scenes/Bench.json";
        src.read = [](std::string&) -> std::optional<std::string> {
            std::string text = kBench;
            for (char& c : text)
                if (c == '\'') c = '"';
            return text;
        };
        source = engine::SceneManager::AddSource(std::move(src));
        const engine::SceneLoadResult r = world.LoadSceneText(kBench, "Bench");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override {
        engine::SceneManager::RemoveSource(source);
        engine::Prefs::DeleteKey("momentum");
    }
    GuideRef::Guide* guide() { return GuideRef::Guide::instance.get(); }
    void Press(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::Button>()->Press();
        world.Step();
        world.Step();
    }
};

TEST_F(KitFirstVisitGuide, TheButtonEntersTheModeForOneLoadOnly) {
    EXPECT_EQ(engine::Prefs::GetString("momentum"), "0") << "a first visit creates the key";
    EXPECT_FALSE(guide()->isInstructionClick);
    EXPECT_TRUE(guide()->control->interactable);

    Press("GuideMe");
    ASSERT_TRUE(guide()->isInstructionClick) << "the reload entered the mode";
    EXPECT_EQ(engine::Prefs::GetString("momentum"), "0") << "consumed by the load";
    EXPECT_FALSE(guide()->instructionButton->gameObject()->activeSelf());
    EXPECT_TRUE(guide()->exitControl->activeSelf());
    EXPECT_TRUE(guide()->guidedImage->activeSelf());
    EXPECT_FALSE(guide()->control->interactable) << "the module's lock";
    world.RunFor(1.2f);
    EXPECT_FLOAT_EQ(guide()->objectiveRect->anchoredPosition.y, -1350);
    EXPECT_EQ(guide()->Stage(), 1);

    // The chain's first step, once: a second call out of place does nothing.
    guide()->ObjectiveNextClick();
    guide()->ObjectiveNextClick();
    EXPECT_EQ(guide()->Stage(), 2);
    EXPECT_TRUE(guide()->firstHint->activeSelf());
    EXPECT_TRUE(guide()->control->interactable);

    // Any other reload is normal again; so is the one the exit makes.
    engine::SceneManager::LoadScene("Bench");
    world.Step();
    world.Step();
    EXPECT_FALSE(guide()->isInstructionClick);
    Press("GuideMe");
    ASSERT_TRUE(guide()->isInstructionClick);
    Press("Leave");
    EXPECT_FALSE(guide()->isInstructionClick);
    EXPECT_EQ(engine::Prefs::GetString("momentum"), "0");
    EXPECT_TRUE(guide()->control->interactable);
}

TEST_F(KitFirstVisitGuide, OutsideTheModeTheChainDoesNothing) {
    guide()->ObjectiveNextClick();
    EXPECT_EQ(guide()->Stage(), 0);
    EXPECT_FALSE(guide()->firstHint->activeSelf());
}

TEST(KitFirstVisitProfile, ThePresetsAreTheThreeBenches) {
    struct Case {
        kit::FirstVisitProfile p;
        const char* key;
        float targetY;
        const char* objectiveRect;
        const char* exit;
    } cases[] = {{kit::FirstVisitProfile::Momentum(), "momentum", -1350, "objeciveTransform", "ExitInstructionClick"},
                 {kit::FirstVisitProfile::TerminalVelocity(), "tv", -550, "objectiveTransform", "ExitInstructionMode"},
                 {kit::FirstVisitProfile::MerryGoRound(), "centripetal", -1000, "objectivePanelRect",
                  "ExitInstructionMode"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.p.key, c.key);
        EXPECT_EQ(c.p.objectiveTarget.x, 0);
        EXPECT_EQ(c.p.objectiveTarget.y, c.targetY);
        EXPECT_EQ(c.p.names.objectiveRect, c.objectiveRect);
        EXPECT_EQ(c.p.names.exit, c.exit);
    }
}

// A bench whose profile does not create its key: a fresh install starts normally and the store
// stays without the key; the button's "1" still enters the mode for one load.
TEST(KitFirstVisitProfile, ABenchThatCreatesNoKeyLeavesAFreshStoreAlone) {
    kit::FirstVisitProfile p = kit::FirstVisitProfile::Manometer();
    EXPECT_FALSE(p.createMissingKey);
    EXPECT_EQ(p.key, "manometer");
    EXPECT_EQ(p.objectiveTarget.y, -1250);
    EXPECT_TRUE(kit::FirstVisitProfile::HydraulicLift().createMissingKey);
    EXPECT_EQ(kit::FirstVisitProfile::HydraulicLift().objectiveTarget.y, -400);

    engine::testkit::TestWorld world;
    engine::Prefs::DeleteKey("manometer");
    ASSERT_TRUE(world.LoadSceneText(R"({"objects":[{"id":1,"name":"Guide","components":[{"type":"GuideRef.Guide"}]}]})",
                                    "Bench").ok);
    GuideRef::Guide* g = GuideRef::Guide::instance.get();
    ASSERT_NE(g, nullptr);
    g->settings = p;
    world.Step();
    EXPECT_FALSE(engine::Prefs::HasKey("manometer"));
    EXPECT_FALSE(g->isInstructionClick);
    engine::Prefs::SetString("manometer", "1");
    EXPECT_TRUE(kit::ConsumeFirstVisitKey("manometer"));
    EXPECT_EQ(engine::Prefs::GetString("manometer"), "0");
    engine::Prefs::DeleteKey("manometer");
}

// A mode with no key cannot survive its reload: it says so and the bench starts normally.
TEST(KitFirstVisitKey, AKeyHoldsForOneLoad) {
    engine::Prefs::DeleteKey("guideref.key");
    EXPECT_FALSE(kit::ConsumeFirstVisitKey("guideref.key"));
    EXPECT_EQ(engine::Prefs::GetString("guideref.key"), "0");
    engine::Prefs::SetString("guideref.key", "1");
    EXPECT_TRUE(kit::ConsumeFirstVisitKey("guideref.key"));
    EXPECT_FALSE(kit::ConsumeFirstVisitKey("guideref.key"));
    engine::Prefs::DeleteKey("guideref.key");
}

}  // namespace
