// Guidance steps and tour cards by name: the names a module declares are checked against its scene
// when the scene loads, calls reach the step or card of that name wherever it sits, and a name the
// scene lacks is an error, not a shift.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/instructions/InstructionsManager.h"

namespace NamedRef {

inline constexpr char kModule[] = "NamedRef";
using Lab = kit::Module<kModule>;
class Bench : public Lab::Thin<Bench, engine::Behaviour, "Bench"> {};

inline const Lab::Step kTurn{"Turn"};
inline const Lab::Step kSeat{"Seat"};
inline const Lab::Step kLost{"LostStep"};
inline const Lab::Card kCatalyst{"Catalyst"};
inline const Lab::Card kLostCard{"LostCard"};

}  // namespace NamedRef

QUILLET_REGISTER(NamedRefModule) { kit::RegisterThin<NamedRef::Lab, NamedRef::Bench>(); }

namespace {

// Two tabs of guidance (the second tab's steps come after the first's), a tour of three cards, and
// two objects of the module.
const char* kScene = R"({'objects':[
  {'name':'Help','components':[{'type':'ContextualHelpSystem','isStartBySSOAuth':true,'mainTabs':[
    {'tabName':'One','tabSpecificData':{'highlightingData':[{'objectName':'Seat'},{'objectName':'Wire'}]},
     'childs':[{'tabName':'OneA','tabSpecificData':{'highlightingData':[{'objectName':'Turn'}]}}]},
    {'tabName':'Two','tabSpecificData':{'highlightingData':[{'objectName':'Done'}]}}]}]},
  {'name':'InstructionsManager','components':[{'type':'InstructionsManager','allInstructions':[
    {'name':'Intro','instruction':'Hello'},{'name':'Catalyst','instruction':'Add it'},
    {'name':'End','instruction':'Bye'}]}]},
  {'name':'Bench','components':[{'type':'NamedRef.Bench'}]},
  {'name':'Bench2','components':[{'type':'NamedRef.Bench'}]}]})";

long Count(const engine::Log::Capture& log, const std::string& fragment) {
    const auto& lines = log.Lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

struct NamedSteps : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneText(kScene, "NamedLab").ok);
        world.Step();
    }
};

TEST_F(NamedSteps, TheLoadNamesEachDeclaredNameTheSceneLacksOnce) {
    EXPECT_EQ(
        Count(world.log(), "guidance step 'LostStep' that module NamedRef names is not in scene 'NamedLab'"),
        1);
    EXPECT_EQ(
        Count(world.log(), "tour card 'LostCard' that module NamedRef names is not in scene 'NamedLab'"), 1);
    EXPECT_EQ(Count(world.log(), "'Turn'"), 0);
    EXPECT_EQ(Count(world.log(), "'Catalyst'"), 0);
}

TEST_F(NamedSteps, AStepIsFoundByItsNameAcrossTabs) {
    EXPECT_EQ(kit::StepIndex(NamedRef::kSeat), 0);
    EXPECT_EQ(kit::StepIndex(NamedRef::kTurn), 2);
    EXPECT_EQ(kit::StepIndex("Done"), 3);

    auto& help = *framework::ContextualHelpSystem::instance;
    help.indexCounter = 2;
    EXPECT_TRUE(kit::AtStep(NamedRef::kTurn));
    kit::ReportStep(NamedRef::kTurn);
    EXPECT_EQ(help.indexCounter, 3);
    EXPECT_FALSE(kit::AtStep(NamedRef::kTurn));
}

TEST_F(NamedSteps, ACallWithANameTheSceneLacksIsAnErrorOnceAndMovesNothing) {
    auto& help = *framework::ContextualHelpSystem::instance;
    int before = help.indexCounter;
    world.log().Clear();
    for (int i = 0; i < 3; ++i) kit::ReportStep(NamedRef::kLost);
    EXPECT_EQ(help.indexCounter, before);
    EXPECT_EQ(Count(world.log(), "guidance step 'LostStep' is not in scene"), 1);
    EXPECT_EQ(kit::StepIndex(NamedRef::kLost), -1);
}

TEST_F(NamedSteps, ACardIsShownByItsName) {
    auto* tour = kit::SceneTour();
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(kit::CardIndex(NamedRef::kCatalyst), 1);
    kit::JumpTourToCard(NamedRef::kCatalyst);
    EXPECT_EQ(tour->instructionCounter, 1);
    EXPECT_TRUE(kit::AtCard(NamedRef::kCatalyst));

    world.log().Clear();
    kit::JumpTourToCard(NamedRef::kLostCard);
    EXPECT_EQ(tour->instructionCounter, 1);
    EXPECT_EQ(Count(world.log(), "tour card 'LostCard' is not in the tour of 'InstructionsManager'"), 1);
}

TEST(NamedStepsDeclared, AModuleKeepsEachNameOnceInDeclarationOrder) {
    auto steps = kit::DeclaredNames(kit::NameKind::Step, "NamedRef");
    EXPECT_EQ(steps, (std::vector<std::string>{"Turn", "Seat", "LostStep"}));
    EXPECT_EQ(kit::DeclaredNames(kit::NameKind::Card, "NamedRef"),
              (std::vector<std::string>{"Catalyst", "LostCard"}));
    EXPECT_TRUE(kit::DeclaredNames(kit::NameKind::Step, "NoSuchModule").empty());
}

}  // namespace
