// A tour's chain of hints as data: one hint at a time, only its controls unlocked, moved on by the
// bench's actions and by nothing out of turn; two waits of a row in either order; a wait whose
// action passed while an earlier hint was up is met as its row opens; a control the bench unlocks
// on its own is locked again while another hint is up.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/HintChain.h"

namespace {

const char* kScene = R"({'objects':[
  {'name':'Canvas','components':[{'type':'Canvas'}],'children':[
    {'name':'LowerButton','ui':true,'components':[{'type':'Image'},{'type':'Button'}]},
    {'name':'ResetButton','ui':true,'components':[{'type':'Image'},{'type':'Button'}]},
    {'name':'lowerI','ui':true},{'name':'plateI','ui':true},{'name':'anodeI','ui':true},
    {'name':'cathodeI','ui':true},{'name':'doneI','ui':true}]},
  {'name':'Plate','components':[{'type':'BoxCollider'}]}]})";

bool Shown(const char* name) { return kit::FindAny(name)->activeSelf(); }
bool Interactable(const char* name) { return kit::FindAny(name)->GetComponent<engine::Button>()->interactable; }
bool Clickable(const char* name) { return kit::FindAny(name)->GetComponent<engine::Collider>()->enabled(); }

struct Chain : ::testing::Test {
    engine::testkit::TestWorld world;
    kit::HintChain chain;
    bool tipped = false;
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneText(kScene, "Chain").ok);
        chain.Begin({{{"plateI", "PlateTipped", {"Plate"}, [this] { return tipped; }}},
                     {{"lowerI", "RodDown", {"LowerButton"}}},
                     {{"", "RunEnded"}},
                     {{"anodeI", "AnodeTest"}, {"cathodeI", "CathodeTest"}},
                     {{"doneI", ""}}},
                    {"ResetButton"});
    }
};

TEST_F(Chain, OneHintAtATimeWithOnlyItsControlFree) {
    EXPECT_TRUE(Shown("plateI"));
    EXPECT_FALSE(Shown("lowerI"));
    EXPECT_TRUE(Clickable("Plate"));
    EXPECT_FALSE(Interactable("LowerButton"));
    EXPECT_FALSE(Interactable("ResetButton"));
    // Out of turn: nothing moves.
    EXPECT_FALSE(chain.Saw("RodDown"));
    EXPECT_TRUE(Shown("plateI"));
    EXPECT_TRUE(chain.Saw("PlateTipped"));
    EXPECT_FALSE(Shown("plateI"));
    EXPECT_FALSE(Clickable("Plate"));
    EXPECT_TRUE(Shown("lowerI"));
    EXPECT_TRUE(Interactable("LowerButton"));
}

TEST_F(Chain, TwoWaitsOfARowInEitherOrderThenTheLastHintStays) {
    chain.Saw("PlateTipped");
    chain.Saw("RodDown");
    // The unseen row waits for the run's end, showing nothing.
    EXPECT_FALSE(Shown("lowerI"));
    EXPECT_FALSE(Shown("anodeI"));
    chain.Saw("RunEnded");
    EXPECT_TRUE(Shown("anodeI"));
    EXPECT_TRUE(Shown("cathodeI"));
    chain.Saw("CathodeTest");
    EXPECT_FALSE(Shown("cathodeI"));
    EXPECT_TRUE(Shown("anodeI"));
    EXPECT_FALSE(chain.Saw("CathodeTest"));  // done once is done
    chain.Saw("AnodeTest");
    EXPECT_TRUE(Shown("doneI"));
    EXPECT_FALSE(chain.Done());  // the last hint waits for the student to leave
}

TEST(HintChainAlready, AWaitAlreadyMetAsItsRowOpensIsPassed) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(kScene, "Chain").ok);
    kit::HintChain chain;
    bool ended = false;
    chain.Begin({{{"lowerI", "RodDown", {"LowerButton"}}},
                 {{"plateI", "RunEnded", {}, [&] { return ended; }}},
                 {{"doneI", ""}}},
                {});
    // The run ended while the student was still on the first hint: its hint is not left waiting.
    ended = true;
    chain.Saw("RunEnded");  // not awaited yet
    chain.Saw("RodDown");
    EXPECT_FALSE(Shown("plateI"));
    EXPECT_TRUE(Shown("doneI"));
}

TEST_F(Chain, AControlTheBenchUnlocksOnItsOwnIsLockedAgain) {
    kit::FindAny("ResetButton")->GetComponent<engine::Button>()->interactable = true;
    kit::FindAny("LowerButton")->GetComponent<engine::Button>()->interactable = true;
    chain.Enforce();
    EXPECT_FALSE(Interactable("ResetButton"));
    EXPECT_FALSE(Interactable("LowerButton"));
    EXPECT_TRUE(Clickable("Plate"));
}

TEST(HintChainNames, ANameTheSceneLacksIsReportedOnce) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(kScene, "Chain").ok);
    kit::HintChain chain;
    chain.Begin({{{"kettleI", "Boil", {"KettleSwitch"}}}}, {});
    int misses = 0;
    for (const std::string& l : world.log().Lines())
        if (l.find("no object 'kettleI'") != std::string::npos || l.find("no object 'KettleSwitch'") != std::string::npos)
            ++misses;
    EXPECT_EQ(misses, 2);
    EXPECT_TRUE(chain.Saw("Boil"));  // a missing hint does not stall the chain
}

}  // namespace
