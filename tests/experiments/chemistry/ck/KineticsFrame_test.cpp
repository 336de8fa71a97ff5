// The kinetics lab's frame as a student meets it: the tab holders that build a fresh copy of each
// experiment, pause, sound and reset, the tab bar's slider, and the tour's per-card switching.
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/experiments/chemistry/ck/KineticsLab.h"
#include "tests/experiments/kit/holders/ControlsHint.h"

namespace {

using namespace ck_test;
using engine::GameObject;

TEST_F(KineticsLab, EachTabBuildsAFreshCopyNamedAfterItsTemplate) {
    GameObject* first = Obj("Experiments/1.1/Thiosulphate(Clone)");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(Obj("UICanvas/Panel1.1/ConcPanel(Clone)"), nullptr);
    EXPECT_NE(Any("Experiments/1.1/Thiosulphate(Clone)/1.1.1"), nullptr);
    engine::Ref<GameObject> old(first);

    Click("UICanvas/TabBar/TabRow/1.2");
    EXPECT_FALSE(old) << "leaving a tab destroys its copy";
    EXPECT_EQ(Obj("UICanvas/Panel1.1"), nullptr);
    ASSERT_NE(Obj("Experiments/1.2/1.2.1(Clone)"), nullptr);
    EXPECT_NE(Obj("UICanvas/Panel1.2/TempPanel(Clone)"), nullptr);
    EXPECT_FALSE(Interactable("UICanvas/TabBar/TabRow/1.2")) << "the open tab is locked";
    EXPECT_TRUE(Interactable("UICanvas/TabBar/TabRow/1.1"));

    // Opening the same tab again replaces its copy.
    engine::Ref<GameObject> temp(Obj("Experiments/1.2/1.2.1(Clone)"));
    CK::TabMethods* tabs = Obj("Experiments")->GetComponent<CK::TabMethods>();
    tabs->SetExperimentobjectOn(Any("Experiments/1.1"));
    world.Step();
    tabs->SetExperimentobjectOn(Any("Experiments/1.2"));
    world.Step();
    EXPECT_FALSE(temp);
    EXPECT_NE(Obj("Experiments/1.2/1.2.1(Clone)"), nullptr);
    EXPECT_EQ(Obj("Experiments/1.1/Thiosulphate(Clone)"), nullptr);
}

TEST_F(KineticsLab, PauseStopsTimeAndSoundTogetherAndTheSoundButtonMutesAlone) {
    Click("UICanvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(engine::AudioListener::volume, 0);
    Click("UICanvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(engine::AudioListener::volume, 1);
    Click("UICanvas/SoundButton");
    EXPECT_EQ(engine::AudioListener::volume, 0);
    EXPECT_EQ(engine::Time::timeScale, 1);
    Click("UICanvas/SoundButton");
    EXPECT_EQ(engine::AudioListener::volume, 1);
}

TEST_F(KineticsLab, ResetRebuildsTheOpenExperimentAndPutsTheTimeScaleBack) {
    engine::Ref<GameObject> old(Obj("Experiments/1.1/Thiosulphate(Clone)"));
    engine::Time::timeScale = 3;
    Click("UICanvas/ResetButton");
    EXPECT_FALSE(old);
    EXPECT_NE(Obj("Experiments/1.1/Thiosulphate(Clone)"), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(KineticsLab, AResetDuringTheTourShowsTheNextCardButTheTourHandlersResetDoesNot) {
    Click("UICanvas/TourButton");
    ASSERT_TRUE(MainCamera()->instructionstart);
    EXPECT_EQ(Obj("Experiments/1.1"), nullptr) << "starting the tour removes every experiment";
    EXPECT_FALSE(Interactable("UICanvas/TabBar/TabRow/1.1"));
    EXPECT_FALSE(MainCamera()->cameraZoomInOutSlider->interactable);
    EXPECT_EQ(Cards()->instructionCounter, 0);

    auto* ui = CK::UIManager::instance.get();
    Obj("Experiments")->transform()->Find("1.1")->gameObject()->SetActive(true);
    world.Step();
    ui->resetexperiment_instruction();
    world.Step();
    EXPECT_EQ(Cards()->instructionCounter, 0);
    ui->resetexperiment();
    world.Step();
    EXPECT_EQ(Cards()->instructionCounter, 1);
    EXPECT_NE(Obj("Experiments/1.1/Thiosulphate(Clone)"), nullptr);
}

// Per-card switching: each card frees its own control and shows its own object; from the second
// card on, the previous card's are taken back.
struct CardCase {
    int card;
    bool leftFree, frontFree, zoomCardShown, orbitCardShown;
};

class CardSwitching : public KineticsLab, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardSwitching, FreesTheCardsControlAndTakesThePreviousOneBack) {
    const CardCase& c = GetParam();
    Click("UICanvas/TourButton");
    auto* m = Cards();
    for (auto* b : {ButtonAt("UICanvas/LeftViewButton"), ButtonAt("UICanvas/FrontViewButton")})
        b->interactable = false;
    m->instructionCounter = c.card;
    world.Step();
    EXPECT_EQ(Interactable("UICanvas/LeftViewButton"), c.leftFree);
    EXPECT_EQ(Interactable("UICanvas/FrontViewButton"), c.frontFree);
    EXPECT_EQ(Obj("InstructionsManager/ZoomCard") != nullptr, c.zoomCardShown);
    EXPECT_EQ(Obj("InstructionsManager/OrbitCard") != nullptr, c.orbitCardShown);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardSwitching,
    // Card 1 sets the flasks out; the camera cards follow it.
    ::testing::Values(CardCase{2, true, false, false, false}, CardCase{3, false, true, false, false},
                      CardCase{4, false, false, true, false}, CardCase{5, false, false, false, true},
                      // Past the end of the card lists: nothing is switched.
                      CardCase{40, false, false, false, false}, CardCase{-1, false, false, false, false}));

TEST_F(KineticsLab, AnObjectListShorterThanTheButtonListIsSkippedNotRead) {
    auto* revert = Obj("InstructionsManager")->GetComponent<CK::RevertInstruction>();
    revert->CurrentOB.resize(2);
    Click("UICanvas/TourButton");
    Cards()->instructionCounter = 5;  // the orbit card's, past the shortened list
    world.Step();
    EXPECT_EQ(revert->i, 5);
    EXPECT_EQ(Obj("InstructionsManager/OrbitCard"), nullptr);
}

// The tour clears the table, sets the flasks up first, and its camera cards then turn round them.
TEST_F(KineticsLab, TheTourRunsItsCardsInOrder) {
    Click("UICanvas/TourButton");
    EXPECT_EQ(Card(), "The guided tour shows you round the kinetics lab. Press Next.");
    EXPECT_EQ(Obj("Experiments/1.1/Thiosulphate(Clone)"), nullptr) << "the tour clears the table";
    Click("UICanvas/InstructionCard/CardNext");
    EXPECT_EQ(Card(), "Press Concentration to set up the thiosulphate bench.");
    Click("UICanvas/TabBar/TabRow/1.1");
    EXPECT_NE(Obj("Experiments/1.1/Thiosulphate(Clone)"), nullptr);
    Run(1.2f);
    // Every flask's middle on the screen, in front of the camera.
    auto flasksInSight = [] {
        int seen = 0;
        for (char f : std::string("ABCDE")) {
            GameObject* flask = Obj("Experiments/1.1/Thiosulphate(Clone)/Flask" + std::string(1, f));
            if (!flask) return false;
            const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(flask->transform()->position());
            seen += s.z > 0 && s.x > 0 && s.y > 0 && s.x < engine::Screen::width() && s.y < engine::Screen::height();
        }
        return seen == 5;
    };
    EXPECT_EQ(Card(), "Press the Left view button to look from the left.");
    EXPECT_TRUE(flasksInSight()) << "the left view lesson looks at an empty table";
    EXPECT_FALSE(Interactable("UICanvas/FrontViewButton")) << "only the card's own control is free";
    Click("UICanvas/LeftViewButton");
    EXPECT_EQ(Card(), "Press the Front view button to look from the front again.");
    Run(1.2f);
    EXPECT_TRUE(flasksInSight()) << "from the left";
    Click("UICanvas/FrontViewButton");
    EXPECT_EQ(Card(), "Turn the mouse wheel to zoom in on the flasks.");
    Run(1.2f);
    EXPECT_TRUE(flasksInSight()) << "the zoom card names the flasks";
    ASSERT_TRUE(MainCamera()->cameraScroll);
    float before = Fov();
    Wheel(1);
    EXPECT_FLOAT_EQ(Fov(), before - 1);
    EXPECT_EQ(Card(), "Drag on the bench to turn the camera round it.");
    EXPECT_FALSE(MainCamera()->cameraScroll);
    Wheel(1);
    EXPECT_FLOAT_EQ(Fov(), before - 1) << "the wheel does nothing more in the tour";
    ASSERT_TRUE(MainCamera()->cameraOrbit);
    DragBench({960, 600}, {1500, 600});
    EXPECT_EQ(Card(), "The tab bar hides while you work; Show tabs brings it back.");
    Run(1.2f);
    // Leaving the orbit card takes the camera back to the front view of the flasks.
    EXPECT_LT((MainCamera()->transform()->position() - Obj("CameraPoses/CamFrontPos")->transform()->position())
                  .magnitude(),
              0.01f);
    EXPECT_TRUE(flasksInSight()) << "the camera stays where the student turned it";
    EXPECT_EQ(Obj("UICanvas/TabBar/TabRow"), nullptr) << "card 6 hides the tabs after its wait";
    Click("UICanvas/InstructionCard/CardNext");
    EXPECT_EQ(Card(), "Press Show tabs to bring the tab bar back.");
    Run(1.2f);
    EXPECT_TRUE(Interactable("UICanvas/TabBar/TabRow/1.1")) << "card 7 frees the first tab";
    EXPECT_FALSE(Interactable("UICanvas/TabBar/TabRow/1.2"));
    Click("UICanvas/TabsToggle");
    EXPECT_NE(Obj("UICanvas/TabBar/TabRow"), nullptr);
    EXPECT_EQ(Card(), "Press Thiosulphate to start the first experiment: the effect of concentration.");
}

// The tab bar hides while the zoom slider stands below 1.8 x its minimum (towards zero).
struct SliderCase {
    float min, value;
    int threshold;
    bool shown;
};

class TabBarSlider : public KineticsLab, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(TabBarSlider, HidesTheTabsBelowTheThreshold) {
    const SliderCase& c = GetParam();
    GameObject* go = Obj("UICanvas/ZoomSlider");
    auto* slider = go->GetComponent<engine::Slider>();
    auto* hide = go->GetComponent<CK::HideTabsBySlider>();
    slider->minValue = c.min;
    hide->Start();
    EXPECT_EQ(hide->sliderValue, c.threshold);
    slider->SetValueWithoutNotify(c.value);
    hide->OnSliderValueChanged(c.value);
    Run(0.5f);
    EXPECT_EQ(hide->isShowingTabs, c.shown);
    EXPECT_EQ(Obj("UICanvas/TabBar/TabRow") != nullptr, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, TabBarSlider,
                         ::testing::Values(SliderCase{10, 17, 18, false}, SliderCase{10, 18, 18, true},
                                           SliderCase{20, 35, 36, false}, SliderCase{20, 60, 36, true},
                                           // A negative minimum rounds towards zero: the slider never
                                           // reaches below its threshold.
                                           SliderCase{-5, -5, -9, true}));

// The tab bar's button says what a press does, by the button and by the zoom slider alike: "Tabs"
// alone read the same with the bar shown or hidden.
TEST_F(KineticsLab, TheTabsButtonSaysWhatItsPressDoes) {
    const std::string button = "UICanvas/TabsToggle";
    auto caption = [&] { return Obj(button)->GetComponentInChildren<engine::Text>()->text; };
    auto* slider = Obj("UICanvas/ZoomSlider")->GetComponent<engine::Slider>();
    struct Case {
        const char* action;
        bool shown;
        const char* says;
    } cases[] = {{"", true, "Hide\ntabs"},        {"press", false, "Show\ntabs"},
                 {"press", true, "Hide\ntabs"},   {"zoom in far", false, "Show\ntabs"},
                 {"press", true, "Hide\ntabs"},   {"press", false, "Show\ntabs"},
                 {"zoom out", true, "Hide\ntabs"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        if (std::string(c.action) == "press") Click(button);
        if (std::string(c.action) == "zoom in far") slider->set_value(slider->minValue);
        if (std::string(c.action) == "zoom out") slider->set_value(slider->maxValue);
        Run(0.5f);
        EXPECT_EQ(Obj("UICanvas/TabBar/TabRow") != nullptr, c.shown);
        EXPECT_EQ(caption(), c.says);
    }
}

// The concentration panel's sub-tabs (Thiosulphate, Acid) go and come with the tab bar, also on the
// panel Reset builds afresh: hidden while the bar is, back when the student shows the bar again.
TEST_F(KineticsLab, TheSubTabsGoAndComeWithTheTabBarThroughAReset) {
    const std::string panel = "UICanvas/Panel1.1/ConcPanel(Clone)/SubTabs/";
    auto subTabs = [&] {
        return std::make_pair(Obj(panel + "Left") != nullptr, Obj(panel + "Right") != nullptr);
    };
    struct Case {
        const char* action;
        bool shown;
    } cases[] = {{"", true},          {"Hide tabs", false}, {"Reset", false},
                 {"Show tabs", true}, {"Reset", true},      {"Hide tabs", false},
                 {"Reset", false},    {"Reset", false},     {"Show tabs", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const std::string action = c.action;
        if (action == "Hide tabs" || action == "Show tabs") Click("UICanvas/TabsToggle");
        if (action == "Reset") Click("UICanvas/ResetButton");
        Run(1.2f);
        EXPECT_EQ(Obj("UICanvas/TabBar/TabRow") != nullptr, c.shown) << "the tab bar";
        EXPECT_EQ(subTabs(), std::make_pair(c.shown, c.shown)) << "the sub-tabs with it";
    }
}

TEST_F(KineticsLab, EachOpenedExperimentFindsTheLabSurroundingsAndTheFrontView) {
    EXPECT_NE(Obj("Environment/ChemistryLab"), nullptr);
    EXPECT_EQ(Obj("Environment/Sky"), nullptr);
    EXPECT_NE(Obj("Environment/Floor"), nullptr);
    Click("UICanvas/LeftViewButton");
    Run(1.2f);
    Click("UICanvas/TabBar/TabRow/1.2");
    Run(1.2f);
    engine::Vector3 p = MainCamera()->transform()->position();
    engine::Vector3 front = Obj("CameraPoses/CamFrontPos")->transform()->localPosition;
    EXPECT_LT((p - front).magnitude(), 0.01f);
}

// A first visit's controls hint is read whole over every tab's bench and panel: it was drawn under
// the panels the canvas lists after it.
TEST_F(KineticsLab, TheControlsHintStandsOverEveryTabsPanels) {
    const std::vector<std::string> faults = holders_test::HintFaultsOnEachTab(
        world, kScene,
        [&](const std::string& tab) {
            Click("UICanvas/TabBar/TabRow/" + tab);
            Run(1.2f);
        },
        {{"1.2", {}}, {"1.3", {}}, {"1.4", {}}, {"1.5", {}}, {"1.6", {}}, {"1.1", {}}});
    EXPECT_TRUE(faults.empty()) << holders_test::Listed(faults);
}

// On a first visit the tour's card is the one next step: the controls hint gives way as the tour
// starts (it stood just under the card, the two read as one) and stays away through its cards.
TEST_F(KineticsLab, TheControlsHintGivesWayToTheTourCard) {
    const std::vector<std::string> faults = holders_test::HintBesideTheTourCard(
        world, kScene, {},
        {{"the first Next", [&] { Click("UICanvas/InstructionCard/CardNext"); }},
         {"the tab the card asks for", [&] { Click("UICanvas/TabBar/TabRow/1.1"); }}});
    EXPECT_TRUE(faults.empty()) << holders_test::Listed(faults);
}

}  // namespace
