// The potato osmometer and the frame around it, headless from the module's own scene: the lab
// objects in their order (a click out of turn does nothing), each clip's result on the bench, the
// clock, the liquid rising and the conclusion, the reset in the middle of the last steps, the way
// back, the tab groups and the labels button's guidance reports.
#include "experiments/biology/transportation/Osmometer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "experiments/biology/transportation/Frame.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/biology/transportation/TransportLab.h"

namespace {

using namespace TransportationInAnimalsAndPlants;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

using transport_test::kScene;
const std::string kBench = "PotatoWorld/PotatoBench/";
const std::string kUi = "UICanvas/PotatoUI/";

class TransportationPotatoBench : public transport_test::TransportLab {
  protected:
    void Open() {
        Click("UICanvas/TabBar/PlantsTab");
        Click("UICanvas/TabBar/PlantsRow/PotatoTab");
    }
    void Press(const std::string& object) { engine::testkit::PressPart(world, kBench + object); }
    // Clicks the object and lets its clip run to its end.
    void Play(const std::string& object) {
        Press(object);
        world.RunFor(3.5f);
    }
    TransportationActivity* Bench() { return Obj(kBench)->GetComponent<TransportationActivity>(); }
    engine::Vector3 At(const std::string& object) { return Obj(kBench + object)->transform()->localPosition; }
};

using on_screen::Word;
using on_screen::WordOnScreen;

TEST_F(TransportationPotatoBench, OpensOnTheUntouchedBenchWithItsFirstStep) {
    Open();
    EXPECT_FALSE(Shown("UICanvas/TabBar"));
    EXPECT_TRUE(Shown(kBench + "Potato/PotatoCap"));
    EXPECT_FALSE(Shown(kBench + "Potato/PotatoLiquid"));
    EXPECT_FALSE(Shown(kBench + "PetriDish/PetriWater"));
    EXPECT_FALSE(Shown(kUi + "Conclusion"));
    EXPECT_FALSE(Shown("ConceptCirculatoryWorld"));
    EXPECT_EQ(Bench()->nextAnimation, NextAnimationIs::KnifeCuttingPotato);
    EXPECT_TRUE(kit::AtStep(kPotatoActivity));
}

TEST_F(TransportationPotatoBench, AClickOutOfTurnPlaysNothingAndReportsNothing) {
    Open();
    const int counter = kit::GuidanceCounter();
    for (const char* object : {"WaterBeaker", "Potato", "SugarSolution", "Pin"}) {
        const engine::Vector3 before = At(object);
        Press(object);
        world.RunFor(1.5f);
        EXPECT_EQ(At(object).x, before.x) << object;
        EXPECT_EQ(At(object).y, before.y) << object;
        EXPECT_EQ(Bench()->nextAnimation, NextAnimationIs::KnifeCuttingPotato) << object;
        EXPECT_EQ(kit::GuidanceCounter(), counter) << object;
    }
    EXPECT_FALSE(Shown(kBench + "PetriDish/PetriWater"));
}

TEST_F(TransportationPotatoBench, EachObjectInTurnDoesItsStepAndTheGuidanceFollows) {
    Open();
    // (object, what the bench waits for after its clip, the step the guidance shows, what shows the step done)
    const struct {
        const char* object;
        NextAnimationIs next;
        const Lab::Step& shows;
        const char* seen;
        bool shown;
    } kCases[] = {
        {"Knife", NextAnimationIs::WaterFillingToPetridish, kPourWater, "Potato/PotatoPlug", false},
        {"WaterBeaker", NextAnimationIs::PotatoMoveToPetridish, kPotatoInDish, "PetriDish/PetriWater", true},
        {"Potato", NextAnimationIs::SugarSolutionFilling, kPourSugar, "Potato/PotatoBack", true},
        {"SugarSolution", NextAnimationIs::PinSticking, kMarkLevel, "Potato/PotatoLiquid", true},
    };
    for (const auto& c : kCases) {
        Play(c.object);
        EXPECT_EQ(Bench()->nextAnimation, c.next) << c.object;
        EXPECT_TRUE(kit::AtStep(c.shows)) << c.object;
        EXPECT_EQ(Shown(kBench + c.seen), c.shown) << c.object;
    }
    // The potato stands in the dish; the streams are gone; the front half is off, showing the hollow.
    EXPECT_NEAR(At("Potato").x, At("PetriDish").x, 1e-3f);
    EXPECT_FALSE(Shown(kBench + "WaterStream"));
    EXPECT_FALSE(Shown(kBench + "SugarStream"));
    EXPECT_FALSE(Shown(kBench + "Potato/PotatoFront"));
    EXPECT_FALSE(Shown(kBench + "Potato/PotatoCap"));
}

TEST_F(TransportationPotatoBench, AfterThePinTheClockTheRiseAndTheConclusionComeInTime) {
    Open();
    for (const char* object : {"Knife", "WaterBeaker", "Potato", "SugarSolution"}) Play(object);
    auto* liquid = Obj(kBench + "Potato/PotatoLiquid")->transform();
    const float firstLevel = liquid->localScale.y;
    Press("Pin");
    ASSERT_TRUE(world.RunUntil([] { return Shown(kUi + "ClockHost/ClockPanel"); }, 3));
    world.RunFor(1.f);
    EXPECT_NE(ShownTextOf(kUi + "ClockHost/ClockPanel/ClockReading"), "00:00");
    world.RunFor(1.5f);
    EXPECT_FALSE(Shown(kUi + "ClockHost/ClockPanel")) << "the clock shows for 2 s";
    EXPECT_EQ(Bench()->nextAnimation, NextAnimationIs::None);
    world.RunFor(5);
    EXPECT_FALSE(Shown(kUi + "Conclusion"));
    world.RunFor(5);
    EXPECT_GT(liquid->localScale.y, firstLevel + 0.1f) << "the liquid rises above the pin";
    EXPECT_FALSE(Shown(kUi + "Conclusion"));
    world.RunFor(4);
    EXPECT_TRUE(Shown(kUi + "Conclusion"));
    EXPECT_FALSE(Shown(kUi + "BenchPrompt")) << "the bench's how-to is put away under the conclusion";
    // Done: the objects ignore clicks.
    const engine::Vector3 knife = At("Knife");
    Press("Knife");
    world.RunFor(1);
    EXPECT_EQ(At("Knife").y, knife.y);
    Click("UICanvas/ResetButton");
    EXPECT_TRUE(Shown(kUi + "BenchPrompt")) << "the reset brings the how-to back with the bench";
    EXPECT_FALSE(Shown(kUi + "Conclusion"));
}

// On the laptop's screen the pin's name goes along with the pin's head into the potato, its line
// still on the head, and its word stays clear of the potato's.
TEST_F(TransportationPotatoBench, ThePinsNameKeepsBesideItsHeadClearOfThePotatosName) {
    on_screen::LaptopScreen laptop;
    world.Step();
    Open();
    world.Step();
    const std::string pinName = "PotatoWorld/BenchLabels/PinName",
                      potatoName = "PotatoWorld/BenchLabels/PotatoName";
    auto besideHead = [&] {
        return Obj(pinName)->transform()->position() - Obj(kBench + "Pin/PinHead")->transform()->position();
    };
    const engine::Vector3 atRest = besideHead();
    for (const char* object : {"Knife", "WaterBeaker", "Potato", "SugarSolution", "Pin"}) Play(object);
    ASSERT_EQ(Bench()->nextAnimation, NextAnimationIs::None) << "the pin is in the potato";
    const engine::Vector3 inPotato = besideHead();
    for (float engine::Vector3::*axis : {&engine::Vector3::x, &engine::Vector3::y, &engine::Vector3::z})
        EXPECT_NEAR(inPotato.*axis, atRest.*axis, 1e-3f) << "the name's line stays on the pin's head";
    // Where each word starts on the screen: a word's length of "Potato" and more apart.
    auto wordAt = [](const std::string& label) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
            Obj(label + "/" + label.substr(label.rfind('/') + 1) + "Shown")
                ->transform()
                ->GetChild(0)
                ->position());
        return engine::Vector2{p.x, p.y};
    };
    const engine::Vector2 pinAt = wordAt(pinName), potatoAt = wordAt(potatoName);
    EXPECT_GT(std::hypot(pinAt.x - potatoAt.x, pinAt.y - potatoAt.y), 120.f)
        << "the pin's name stands on the potato's";
}

// On the laptop's screen the petri dish's name keeps off the potato once the potato stands in the
// dish, by half a letter's height at least (the word's box from its letters' height on the screen, a
// letter a little under half as wide as high): above it, the word stood on the potato's top.
TEST_F(TransportationPotatoBench, TheDishsNameKeepsOffThePotatoStandingInTheDish) {
    on_screen::LaptopScreen laptop;
    world.Step();
    Open();
    world.Step();
    for (const char* object : {"Knife", "WaterBeaker", "Potato"}) Play(object);
    ASSERT_EQ(Bench()->nextAnimation, NextAnimationIs::SugarSolutionFilling) << "the potato is in the dish";
    auto* word =
        Obj("PotatoWorld/BenchLabels/DishName/DishNameShown/DishNameText")->GetComponent<engine::TextMesh>();
    ASSERT_NE(word, nullptr);
    const engine::Rect box = WordOnScreen(*word).box;
    const engine::Rect potato = on_screen::Drawn(kBench + "Potato");
    ASSERT_GT(potato.width, 0.f);
    EXPECT_FALSE(box.Overlaps(potato))
        << "the dish's name runs onto the potato: word " << box.x << "," << box.y << " " << box.width << "x"
        << box.height << ", potato " << potato.x << "," << potato.y << " " << potato.width << "x"
        << potato.height;
}

// On the laptop's screen, from each of the bench's views, every name reads left to right facing the
// student, its letters tall enough to read, clear of the other names and inside the window (facing
// the front alone, from a side they stood edge-on and crowded into one another at the window's middle).
TEST_F(TransportationPotatoBench, FromEachViewTheBenchNamesFaceTheStudentClearOfEachOtherAndTheEdges) {
    on_screen::LaptopScreen laptop;
    world.Step();
    Open();
    world.Step();
    const char* names[] = {"KnifeName", "WaterName", "DishName", "PotatoName", "SugarName", "PinName"};
    for (const char* view : {"BenchLeftView", "BenchFrontView", "BenchRightView", "BenchTopView"}) {
        SCOPED_TRACE(view);
        Click(kUi + "BenchViews/" + view);
        world.RunFor(3);
        engine::Camera* cam = engine::Camera::main();
        std::vector<std::pair<std::string, engine::Rect>> boxes;
        for (const char* name : names) {
            const std::string n = name;
            auto* word = Obj("PotatoWorld/BenchLabels/" + n + "/" + n + "Shown/" + n + "Text")
                             ->GetComponent<engine::TextMesh>();
            ASSERT_NE(word, nullptr) << name;
            const Word w = WordOnScreen(*word, cam);
            // The window draws a word as tall as its up line shows: square to the line of sight, whole.
            const engine::Vector3 sight =
                (cam->transform()->position() - word->transform()->position()).normalized();
            EXPECT_LT(std::fabs(engine::Vector3::Dot(word->transform()->up(), sight)), 0.2f)
                << name << " leans from the student";
            EXPECT_GE(w.high, 12.f) << name << " too small to read";
            EXPECT_TRUE(w.box.x >= 0 && w.box.y >= 0 && w.box.x + w.box.width <= 1366 &&
                        w.box.y + w.box.height <= 768)
                << name << " cut at the window's edge: " << w.box.x << "," << w.box.y;
            // The word's letters alone, without the box's margin of half a letter round them.
            const engine::Rect letters{w.box.x + w.high / 2, w.box.y + w.high / 2, w.box.width - w.high,
                                       w.box.height - w.high};
            for (const auto& [other, box] : boxes)
                EXPECT_FALSE(letters.Overlaps(box)) << name << " runs onto " << other;
            boxes.emplace_back(name, letters);
            // Nor over the pin cushion, which has no name of its own (from above "Sugar solution"
            // stood partly over it).
            EXPECT_FALSE(letters.Overlaps(on_screen::Drawn(kBench + "PinCushion")))
                << name << " stands over the pin cushion";
            // No lab object nearer the camera stands over the word (the window leaves out what it covers).
            const float away =
                engine::Vector3::Distance(cam->transform()->position(), word->transform()->position());
            for (const char* object : {"Knife", "WaterBeaker", "PetriDish", "Potato", "SugarSolution", "Pin"})
                if (engine::Vector3::Distance(cam->transform()->position(),
                                              Obj(kBench + object)->transform()->position()) < away)
                    EXPECT_FALSE(transport_test::Covers(w.box, kBench + object, cam))
                        << object << " stands over " << name;
        }
        // Each name's pointer line is short and crosses no name, its own among them (in front of the
        // knife its line ran long and, seen from the right, across its word; from above, the water's
        // line ran under "Water", from the right the sugar's under "Sugar solution"): the points along
        // it on the screen, from the label's point to the line's far end (the rod round its middle).
        for (const char* name : names) {
            const std::string n = name;
            engine::GameObject* label = Obj("PotatoWorld/BenchLabels/" + n);
            auto* rod = Obj("PotatoWorld/BenchLabels/" + n + "/" + n + "Shown/" + n + "Line")
                            ->GetComponent<engine::Renderer>();
            ASSERT_NE(rod, nullptr) << name;
            const engine::Vector3 from = label->transform()->position(), to = rod->bounds().center * 2 - from;
            const engine::Vector3 a = cam->WorldToScreenPoint(from), b = cam->WorldToScreenPoint(to);
            EXPECT_LE(std::hypot(b.x - a.x, b.y - a.y), 60.f) << name << "'s line runs long";
            for (int k = 1; k < 20; ++k) {
                const float t = float(k) / 20;
                const engine::Rect dot{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0.5f, 0.5f};
                for (const auto& [other, box] : boxes)
                    EXPECT_FALSE(dot.Overlaps(box)) << name << "'s line crosses " << other;
            }
        }
    }
}

TEST_F(TransportationPotatoBench, TheKnifeClickedAgainMidClipGoesOnAndAfterItsClipIsIgnored) {
    Open();
    Press("Knife");
    world.RunFor(1);
    const float midway = At("Knife").y;
    Press("Knife");  // a second press: the clip goes on, the step is reported again (it stays done)
    world.RunFor(0.2f);
    EXPECT_NE(At("Knife").y, midway);
    EXPECT_TRUE(kit::AtStep(kPourWater));
    world.RunFor(3);
    EXPECT_EQ(Bench()->nextAnimation, NextAnimationIs::WaterFillingToPetridish);
    const engine::Vector3 rest = At("Knife");
    Press("Knife");
    world.RunFor(1);
    EXPECT_EQ(At("Knife").y, rest.y);
}

TEST_F(TransportationPotatoBench, ResetAfterThePinCancelsTheRestAndPutsTheBenchBack) {
    Open();
    const engine::Vector3 potatoAt = At("Potato"), beakerAt = At("WaterBeaker");
    for (const char* object : {"Knife", "WaterBeaker", "Potato", "SugarSolution"}) Play(object);
    Press("Pin");
    world.RunFor(3);
    Click("UICanvas/ResetButton");
    world.RunFor(16);
    EXPECT_FALSE(Shown(kUi + "Conclusion"));
    EXPECT_FALSE(Shown(kBench + "Potato/PotatoLiquid"));
    EXPECT_FALSE(Shown(kUi + "ClockHost/ClockPanel"));
    EXPECT_EQ(engine::testkit::TextOf(kUi + "ClockHost/ClockPanel/ClockReading"), "00:00");
    EXPECT_TRUE(Shown(kBench + "Potato/PotatoCap"));
    EXPECT_TRUE(Shown(kBench + "Potato/PotatoPlug"));
    EXPECT_TRUE(Shown(kBench + "Potato/PotatoFront"));
    EXPECT_FALSE(Shown(kBench + "PetriDish/PetriWater"));
    EXPECT_NEAR(At("Potato").x, potatoAt.x, 1e-4f);
    EXPECT_NEAR(At("WaterBeaker").y, beakerAt.y, 1e-4f);
    EXPECT_EQ(Bench()->nextAnimation, NextAnimationIs::KnifeCuttingPotato);
    EXPECT_TRUE(kit::AtStep(kPotatoActivity));
    // And it plays again from the knife.
    Play("Knife");
    EXPECT_FALSE(Shown(kBench + "Potato/PotatoCap"));
    EXPECT_EQ(Bench()->nextAnimation, NextAnimationIs::WaterFillingToPetridish);
}

TEST_F(TransportationPotatoBench, TheWayBackMidPourResetsTheBenchAndRestsTheGuidance) {
    Open();
    Play("Knife");
    Press("WaterBeaker");
    world.RunFor(1.5f);
    engine::Time::timeScale = 0;  // a paused scene comes back running
    Click("UICanvas/TabsBackButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(Shown("UICanvas/TabBar/PlantsTab"));
    EXPECT_FALSE(Shown("PotatoWorld"));
    EXPECT_FALSE(Shown("UICanvas/PotatoUI"));
    EXPECT_EQ(kit::GuidanceCounter(), kGuidanceAtRest);
    Open();
    world.RunFor(3);
    EXPECT_FALSE(Shown(kBench + "WaterStream"));
    EXPECT_FALSE(Shown(kBench + "PetriDish/PetriWater"));
    EXPECT_TRUE(Shown(kBench + "Potato/PotatoCap"));
    EXPECT_EQ(Bench()->nextAnimation, NextAnimationIs::KnifeCuttingPotato);
}

TEST_F(TransportationPotatoBench, ATabShowsItsTopicsGroupAndItsOwnOnly) {
    auto* tabs = TabsObjectsController::instance.get();
    ASSERT_NE(tabs, nullptr);
    // (the tab's operation, the groups' objects shown, the ones hidden)
    const struct {
        void (TabsObjectsController::*tab)();
        std::vector<const char*> shown, hidden;
    } kCases[] = {
        {&TabsObjectsController::Button_TransportSystemInPlants, {"UICanvas/PlantsTopicUI"},
         {"UICanvas/PotatoUI", "PotatoWorld", "ConceptCirculatoryWorld", "UICanvas/CirculatoryTopicUI"}},
        {&TabsObjectsController::Button_TransportationActivity, {"UICanvas/PlantsTopicUI", "PotatoWorld", "UICanvas/PotatoUI"},
         {"ConceptCirculatoryWorld", "UICanvas/CirculatoryTopicUI"}},
        {&TabsObjectsController::Button_ConceptAndSystem_Circulatory,
         {"UICanvas/CirculatoryTopicUI", "ConceptCirculatoryWorld"}, {"PotatoWorld", "UICanvas/PlantsTopicUI"}},
        {&TabsObjectsController::Button_CirculatorySystem, {"UICanvas/CirculatoryTopicUI"},
         {"ConceptCirculatoryWorld", "PotatoWorld"}},
        // A tab whose groups the scene does not hold yet hides every group and shows nothing.
        {&TabsObjectsController::Button_KidneyQuiz, {},
         {"ConceptCirculatoryWorld", "PotatoWorld", "UICanvas/CirculatoryTopicUI", "UICanvas/PlantsTopicUI"}},
    };
    for (const auto& c : kCases) {
        (tabs->*c.tab)();
        for (const char* p : c.shown) EXPECT_TRUE(Shown(p)) << p;
        for (const char* p : c.hidden) EXPECT_FALSE(Shown(p)) << p;
    }
}

TEST_F(TransportationPotatoBench, TheLabelsButtonFinishesTheLabelsStepOfWhereTheGuidanceIs) {
    const int circulatory = kit::StepIndex(kCirculatoryLabels), plants = kit::StepIndex(kPlantLabels);
    ASSERT_LT(circulatory, plants);
    // (the counter before the press, the counter after)
    const struct {
        int before, after;
    } kCases[] = {
        {0, circulatory + 1},
        {circulatory, circulatory + 1},
        {circulatory + 1, plants + 1},
        {plants, plants + 1},
        {plants + 1, plants + 1},  // past the plants' labels step: left alone
    };
    auto* toggle = Obj("UICanvas/LabelsButton")->GetComponent<HideContextualsByLabelsToggle>();
    for (const auto& c : kCases) {
        kit::JumpToStep(c.before);
        toggle->HideContextualByLabelsToggleButton();
        EXPECT_EQ(kit::GuidanceCounter(), c.after) << "from " << c.before;
    }
}

TEST_F(TransportationPotatoBench, TheDemonstrationsGateLeavesOnlyTheButtonsItNamesInteractable) {
    auto* gate = InstruSpecifiButtonsControl::instance.get();
    ASSERT_NE(gate, nullptr);
    using G = InstruSpecifiButtonsControl;
    const std::vector<std::pair<const char*, engine::Ref<engine::Button> G::*>> all = {
        {"left", &G::leftButton},
        {"top", &G::topButton},
        {"front", &G::frontButton},
        {"right", &G::rightButton},
        {"circulatory", &G::circularSystem_parentButton},
        {"concept", &G::concept_CircuSyst_childButton},
        {"plants", &G::transportationSystem_parentButton},
        {"potato", &G::transportationActivity_childButton},
        {"zoom in", &G::zoomIn_Button},
        {"zoom out", &G::zoomOut_Button},
        {"back", &G::tabsBackButton},
        {"reset", &G::restartButton},
        {"labels", &G::contextualToggleButton}};
    // (the operation, the buttons it leaves interactable)
    const struct {
        void (G::*op)();
        std::vector<std::string> free;
    } kCases[] = {
        {&G::Activate_LEFT, {"left"}},
        {&G::Activate_All_LTFR, {"left", "top", "front", "right"}},
        {&G::Activate_CirculatorySystem, {"circulatory"}},
        {&G::Activate_Concept_CirculatorySystem, {"concept"}},
        {&G::Activate_TransportationSystem, {"plants"}},
        {&G::Activate_TransportationActivity, {"potato"}},
        {&G::Activate_RestartButton, {"reset"}},
        {&G::Activate_BackButton, {"back"}},
        // A button the scene does not hold: everything locked.
        {&G::Activate_KidneyQuiz, {}},
        {&G::SetAllButtonsInteractable_True,
         {"left", "top", "front", "right", "circulatory", "concept", "plants", "potato", "zoom in", "zoom out", "back",
          "reset", "labels"}},
    };
    for (const auto& c : kCases) {
        (gate->*c.op)();
        for (const auto& [name, field] : all) {
            auto* b = (gate->*field).get();
            ASSERT_NE(b, nullptr) << name;
            const bool free = std::find(c.free.begin(), c.free.end(), name) != c.free.end();
            EXPECT_EQ(b->interactable, free) << name;
        }
    }
}

// The demonstration walked as a student to the bench: each bench card leaves every object on the bench
// in sight, and the last one the conclusion beside it.
TEST_F(TransportationPotatoBench, TheDemonstrationsBenchCardsLeaveTheBenchAndTheConclusionInSight) {
    WalkDemonstration(std::size(transport_test::kDemonstrationToBench));
    const std::string card = "UICanvas/DemonstrationCard";
    const char* objects[] = {"Knife", "WaterBeaker", "PetriDish", "Potato", "SugarSolution", "Pin"};
    auto expectInSight = [&](const std::string& at) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(Shown(card));
        const engine::Rect box = engine::RectTransformUtility::ScreenRect(Obj(card)->transform());
        for (const char* o : objects)
            EXPECT_FALSE(transport_test::Covers(box, kBench + o)) << "the card covers the " << o;
        for (const char* panel : {"Conclusion", "BenchPrompt"}) {
            if (!Shown(kUi + panel)) continue;
            EXPECT_FALSE(
                box.Overlaps(engine::RectTransformUtility::ScreenRect(Obj(kUi + panel)->transform())))
                << "the card covers the " << panel;
        }
    };
    expectInSight("the knife's card");
    for (const char* o : {"Knife", "WaterBeaker", "Potato", "SugarSolution", "Pin"}) {
        Press(o);
        world.RunFor(std::string(o) == "Pin" ? 18.f : 3.5f);
        expectInSight(std::string("after the ") + o);
    }
    ASSERT_TRUE(Shown(kUi + "Conclusion")) << "the last card stands beside the conclusion";
    auto* words = Obj(card)->GetComponentInChildren<engine::Text>();
    ASSERT_NE(words, nullptr);
    EXPECT_NE(words->text.find("That was the demonstration"), std::string::npos);
}

TEST(TransportationClock, ReadsMinutesAndSecondsAndStopsAtThreeMinutes) {
    // (seconds shown, the reading)
    const struct {
        float seconds;
        const char* reading;
    } kCases[] = {{0, "00:00"}, {127.4f, "02:07"}, {59.99f, "00:59"}, {180, "03:00"}};
    for (const auto& c : kCases) EXPECT_EQ(Timer::Reading(c.seconds), c.reading) << c.seconds;
}

TEST_F(TransportationPotatoBench, TheClockRunsTenTimesRealTimeToThreeMinutesAndTwiceAsFastWhenStartedTwice) {
    Open();
    auto* clock = Obj(kUi + "ClockHost")->GetComponent<Timer>();
    ASSERT_NE(clock, nullptr);
    // (times started, seconds of real time, the seconds the clock shows then)
    const struct {
        int starts;
        float seconds, shows;
    } kCases[] = {{1, 6.f, 60}, {1, 18.5f, 180}, {1, 30.f, 180}, {2, 3.f, 60}, {2, 9.5f, 180}};
    for (const auto& c : kCases) {
        clock->ResetTimer();
        for (int k = 0; k < c.starts; ++k) clock->IncrementTimerBy180Minutes();
        world.RunFor(c.seconds);
        EXPECT_NEAR(clock->timeToDisplay, c.shows, 0.5f) << c.starts << " x " << c.seconds << " s";
        clock->PauseTimer();
        clock->ResetTimer();
        world.Step();
    }
}

}  // namespace
