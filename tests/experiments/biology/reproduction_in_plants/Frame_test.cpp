// The topic switcher and the back and reset events on the module's own scene: each menu button's
// topic, title, state and guidance text; back from the yeast model; a topic opened over another;
// the events' raise-time list.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/biology/reproduction_in_plants/VegetativePropogation.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/reproduction_in_plants/PlantsLab.h"

namespace PlantsTest {
namespace {

struct TopicCase {
    bool sexual;
    const char* button;
    const char* title;
    GameState state;
    std::vector<int> guidance;
    const char* shownRoot;
    // Fragmentation's card saying what to watch: the topic has no guidance text, and without it a
    // student got no word there. No other topic shows it.
    bool fragmentationCard = false;
};

TEST_F(ReproductionInPlantsLab, EachMenuButtonOpensItsTopicWithItsTitleStateAndGuidance) {
    const TopicCase cases[] = {
        {false,
         "VegetativeButton",
         "Vegetative propagation in sugarcane",
         GameState::AsexualReproduction1,
         {0},
         "VegetativePropagationRoot"},
        {false,
         "FragmentationButton",
         "Fragmentation",
         GameState::AsexualReproduction2,
         {},
         "FragmentationRoot",
         true},
        {false,
         "FragmentationNoteButton",
         "Fragmentation",
         GameState::AsexualReproduction2,
         {3},
         "UICanvas/FragmentationNote"},
        {false,
         "SporeButton",
         "Spore Formation",
         GameState::AsexualReproduction3,
         {4},
         "UICanvas/SpareFormationUI"},
        {false, "BuddingButton", "Create a Yeast Cell", GameState::AsexualReproduction4, {5}, "BuddingRoot"},
        {true, "PollinationButton", "Pollination", GameState::SexualReproduction1, {6}, "PollinationRoot"},
        {true,
         "FertilizationButton",
         "Reproduction in Plants",
         GameState::SexualReproduction2,
         {},
         "UICanvas/Fertilization"},
        {true,
         "FertilizationNoteButton",
         "Reproduction in Plants",
         GameState::SexualReproduction2,
         {7},
         "UICanvas/FertilizationNote"},
        {true,
         "SeedDispersalButton",
         "Reproduction in Plants",
         GameState::SexualReproduction3,
         {8},
         "UICanvas/SeedDispersalUI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.sexual)
            OpenSexual(c.button);
        else
            OpenAsexual(c.button);
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(GuidanceShown(), c.guidance);
        EXPECT_TRUE(Shown(c.shownRoot));
        world.Step();
        EXPECT_EQ(Shown(kUi + "FragmentationCard"), c.fragmentationCard);
        if (c.fragmentationCard)
            EXPECT_NE(ShownTextOf(kUi + "FragmentationCard/FragmentationCardText").find("spirogyra"),
                      std::string::npos);
        Back();
        world.Step();
        EXPECT_FALSE(Shown(kUi + "FragmentationCard")) << "after back";
        EXPECT_EQ(State(), GameState::HomeScreen);
        EXPECT_EQ(Title(), "Reproduction in Plants");
        EXPECT_TRUE(GuidanceShown().empty());
        EXPECT_TRUE(Shown("BioLab1"));
    }
}

// A head's topics open beside it, starting at its own row, and cover neither head: the asexual
// topics do not stand under "Sexual reproduction" as if they were its.
TEST_F(ReproductionInPlantsLab, EachMenuHeadsTopicsOpenBesideIt) {
    auto rect = [](const std::string& path) {
        return engine::RectTransformUtility::ScreenRect(Obj(path)->transform());
    };
    const std::string heads = kUi + "TopMenu/ParentButtons/";
    const std::pair<const char*, std::string> cases[] = {{"AsexualButton", kAsexual + "VegetativeButton"},
                                                         {"SexualButton", kSexual + "PollinationButton"}};
    for (const auto& [head, first] : cases) {
        SCOPED_TRACE(head);
        Click(heads + head);
        ASSERT_TRUE(Shown(first));
        const engine::Rect h = rect(heads + head), f = rect(first);
        EXPECT_NEAR(f.y + f.height, h.y + h.height, 2.f) << "the first topic stands at its head's row";
        EXPECT_GE(f.x, h.x + h.width) << "beside the head";
        for (const char* other : {"AsexualButton", "SexualButton"}) {
            const engine::Rect o = rect(heads + other);
            EXPECT_GE(f.x, o.x + o.width) << "clear of " << other;
        }
    }
}

// A note's screen at both sizes: its card, the picture it goes with and the guidance card stand
// apart, each inside the window.
TEST_F(ReproductionInPlantsLab, EachNotesCardsStandApartInsideTheWindow) {
    const struct {
        const char* head;
        const char* menu;
        const char* button;
        std::vector<const char*> cards;
    } notes[] = {{"AsexualButton",
                  "AsexualChildButtons",
                  "FragmentationNoteButton",
                  {"FragmentationNote", "Guidance3"}},
                 {"SexualButton",
                  "SexualMenu/SexualChildButtons",
                  "FertilizationNoteButton",
                  {"FertilizationNote", "Fertilization/FertPicturePanel", "Guidance7"}}};
    for (const auto& n : notes) {
        SCOPED_TRACE(n.button);
        Click(kUi + "TopMenu/ParentButtons/" + n.head);
        Click(kUi + "TopMenu/" + n.menu + "/" + n.button);
        on_screen::AtBothSizes(
            [&] {
                std::vector<std::pair<std::string, engine::Rect>> boxes;
                for (const char* card : n.cards) {
                    ASSERT_TRUE(Shown(kUi + card)) << card;
                    const engine::Rect box =
                        engine::RectTransformUtility::ScreenRect(Obj(kUi + card)->transform());
                    EXPECT_GE(box.x, 0) << card;
                    EXPECT_LE(box.x + box.width, engine::Screen::width()) << card;
                    for (const auto& [other, seen] : boxes)
                        EXPECT_FALSE(box.Overlaps(seen)) << card << " lies over " << other;
                    boxes.emplace_back(card, box);
                }
            },
            [&] { Wait(0.1f); });
        Back();
    }
}

TEST_F(ReproductionInPlantsLab, BackOnTheHomeScreenOnlyHidesTheLabelsButton) {
    EXPECT_FALSE(Shown(kUi + "LabelButton"));
    Back();
    EXPECT_EQ(State(), GameState::HomeScreen);
    EXPECT_TRUE(Shown("BioLab1"));
    EXPECT_EQ(Title(), "Reproduction in Plants");
}

TEST_F(ReproductionInPlantsLab, OpeningATopicOverAnotherClosesTheFirstThroughBack) {
    OpenAsexual("VegetativeButton");
    Press("VegetativePropagationRoot/Pot1");
    Wait(5);
    ASSERT_EQ(VegetativePropogation::instance->potcount, 1);
    // The menu is away while the sugarcane is open (the tour opens topics so).
    EXPECT_FALSE(Shown(kUi + "TopMenu/ParentButtons"));
    GameManager::instance->SpareFormationClicked();
    EXPECT_EQ(Title(), "Spore Formation");
    EXPECT_EQ(GuidanceShown(), std::vector<int>{4});
    EXPECT_EQ(State(), GameState::AsexualReproduction3);
    EXPECT_FALSE(Obj("VegetativePropagationRoot"));
    // The sugarcane topic's closing put its pot back: opened again, no pot is cut.
    GameManager::instance->VegetativePropagationClicked();
    EXPECT_EQ(VegetativePropogation::instance->potcount, 0);
}

TEST_F(ReproductionInPlantsLab, BackFromTheYeastModelReturnsToTheBench) {
    auto* gm = GameManager::instance.get();
    OpenAsexual("BuddingButton");
    gm->BuddingModelScreen();  // the model's button shows once the bench is done (walked in Budding_test)
    EXPECT_EQ(State(), GameState::YeastScreen);
    EXPECT_EQ(Title(), "Process of Budding in Yeast");
    EXPECT_TRUE(Shown(kUi + "LabelButton"));
    Back();
    EXPECT_EQ(State(), GameState::AsexualReproduction4);
    EXPECT_EQ(GuidanceShown(), std::vector<int>{5});
    EXPECT_EQ(Title(), "Create a Yeast Cell");
    Back();
    EXPECT_EQ(State(), GameState::HomeScreen);
}

TEST_F(ReproductionInPlantsLab, AGuidanceTextClosedByItsButtonStaysClosedAndClearsTheFlag) {
    OpenAsexual("SporeButton");
    ASSERT_TRUE(GameManager::instance->isGuidance);
    Click(kUi + "Guidance4/Guidance4Close");
    EXPECT_TRUE(GuidanceShown().empty());
    EXPECT_FALSE(GameManager::instance->isGuidance);
}

// A probe of the events: it counts its calls and, on its first, subscribes a second handler.
class Probe : public engine::Behaviour {
  public:
    int calls = 0, later = 0;
};

TEST_F(ReproductionInPlantsLab, ARaiseRunsTheSubscribersAsTheyStoodWhenItBegan) {
    auto* go = engine::GameObject::Create("Probe");
    auto* probe = go->AddComponent<Probe>();
    BackButtonHandler::Event event;
    event.Add(probe, [&] {
        ++probe->calls;
        if (probe->calls == 1) event.Add(probe, [&] { ++probe->later; });
    });
    event.Raise();
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->later, 0) << "added during the raise: runs from the next one";
    event.Raise();
    EXPECT_EQ(probe->later, 1);
    // A destroyed subscriber is skipped.
    engine::Destroy(go);
    world.Step();
    event.Raise();
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(ReproductionInPlantsLab, EveryResetPressRunsTheOpenTopicsResetOnce) {
    OpenAsexual("BuddingButton");
    const int subscribers = BackButtonHandler::instance->ResetAction.Count();
    Reset();
    Reset();
    EXPECT_EQ(BackButtonHandler::instance->ResetAction.Count(), subscribers) << "a reset adds no subscriber";
    Back();
    EXPECT_EQ(BackButtonHandler::instance->ResetAction.Count(), subscribers - 1)
        << "the bench left its reset";
}

}  // namespace
}  // namespace PlantsTest
