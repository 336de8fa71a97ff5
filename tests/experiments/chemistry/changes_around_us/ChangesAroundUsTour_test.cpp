// The guided tour of the changes-around-us bench, headless: the camera lessons, then every
// experiment in tour order with its bubbles pointing at the awaited part, the reset button offering
// the next experiment, and the congratulations message reloading the scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/chemistry/changes_around_us/ExperimentObject.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace {

using namespace ChangesAroundUs;
using engine::GameObject;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/changes_around_us/scenes/ChangesAroundUs.json";
const std::string kBubble = "UICanvas/ExperimentInstructions/WorldSpaceInstruction(Clone)";

using engine::testkit::Obj;
using engine::testkit::PressInteractable;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
engine::Button* PromptAction(engine::Button* b) {
    return kit::TabbedLabUI::HintStartButton(kit::Child(b->gameObject(), 1));
}
bool Awaited(const std::string& part) {
    GameObject* go = Obj(part);
    auto* c = go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
    return c && c->enabled();
}

struct Step {
    const char* part;
    const char* bubble;  // the bubble's text
};

struct Tour {
    const char* experiment;
    const char* group;
    std::vector<Step> steps;
    const char* inference;  // "" when the experiment has none
};

// The tour order, with what each bubble says.
const std::vector<Tour> kTour = {
    {"Making pizza base",
     "Reversible & Irreversible Changes",
     {{"Wheat_Powder", "Click the wheat flour to put it in the strainer"},
      {"BeakerPizza", "Click the beaker to pour water"},
      {"Stianer_2", "Click the strainer to sift the flour"},
      {"bowl", "Click the bowl to pour the flour"},
      {"DoughMaker", "Click the dough maker to knead the dough"},
      {"PizzaMakingHand", "Click the rolling pin to roll the pizza base"},
      {"OvenDoor", "Click the oven door to bake the base"}},
     "Baking the dough is an irreversible change."},
    {"Weighing objects",
     "Reversible & Irreversible Changes",
     {{"SpringPart", "Click the spring to start weighing"}},
     ""},
    {"Filtering sand",
     "Reversible & Irreversible Changes",
     {{"Spoon", "Click the spoon to add soil to the water"},
      {"Splinter", "Click the splinter to stir"},
      {"Beaker", "Click the beaker to pour the muddy water"},
      {"Beaker1", "Click the beaker to pour the water on"},
      {"Filter_Funnel", "Click the funnel to lift it"},
      {"PaperPart", "Click the filter paper to see the sand"}},
     "Sand mixed in water is separated again by filtering."},
    {"Melting & Freezing",
     "Changes by temperature",
     {{"BeakerMelting", "Click the beaker to pour water into the containers"},
      {"Refrigerator01", "Click the refrigerator to freeze the water"},
      {"BurnerSwitch", "Click the burner to melt the ice"},
      {"Thermo1Part", "Click the thermometer to read the ice"},
      {"Thermo2Part", "Click the thermometer to put it in the water"},
      {"Thermo2Part", "Click the thermometer to take it out"}},
     "Water freezes into ice and ice melts into water again."},
    {"Evaporation & Condensation",
     "Changes by temperature",
     {{"Beaker4", "Click the beaker to pour water into the china dish"},
      {"China_dish", "Click the china dish to put it on the stand"},
      {"Burner", "Click the burner to heat the water"},
      {"ThermoPart", "Click the thermometer to take it out"}},
     "Water evaporates on heating and condenses on cooling."},
    {"Expansion & Contraction: Cartwheel",
     "Changes by temperature",
     {{"Pliers", "Click the pliers to put the hot rim on the wheel"},
      {"Bucket", "Click the bucket to cool the rim"}},
     "The rim expands on heating and contracts on cooling."},
    // No steps: the third train run ends it.
    {kRailTracks, "Changes by temperature", {}, "Rails expand in summer and contract in winter."},
};

struct ChangesTour : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    // Fails the test when the run shows the free-play hint bubble or the reversible question.
    bool Until(const std::function<bool()>& c, float limit) {
        return world.RunUntil(
            [&] {
                EXPECT_FALSE(Shown("UICanvas/GuidedText/GuidedBubble")) << "the free-play hint in the tour";
                EXPECT_FALSE(Shown("UICanvas/ReversableQuiz")) << "no question in the tour";
                return c();
            },
            limit);
    }
    // After the camera lesson: the first tab's hint alone, the lesson's closing hint stood down.
    void ExpectOneNextStep() {
        EXPECT_TRUE(Shown("UICanvas/TabBar/Reversible & Irreversible Changes/TabHint"));
        EXPECT_FALSE(Shown("UICanvas/cubeClickI")) << "two next steps at once";
    }
    void EnterTourAndWalkTheCamera() {
        PressInteractable("UICanvas/TourButton");
        ASSERT_TRUE(TourOn());
        EXPECT_TRUE(Shown("UICanvas/TourBanner"));
        EXPECT_TRUE(Shown("UICanvas/ExitTourButton"));
        EXPECT_FALSE(Shown("UICanvas/TourButton"));
        PressInteractable("UICanvas/ObjectivePanel/ObjectiveNext");
        PressInteractable("UICanvas/CamViewButtons/LeftViewButton");
        EXPECT_TRUE(Shown("UICanvas/frontClickI"));
        PressInteractable("UICanvas/CamViewButtons/FrontViewButton");
        EXPECT_TRUE(Shown("UICanvas/camZoomClickI"));
        PressInteractable("UICanvas/camZoomClickI/ZoomHintButton");
        PressInteractable("UICanvas/camOrbitClickI/OrbitHintButton");
        world.Step();
        ExpectOneNextStep();
    }
};

TEST_F(ChangesTour, WalksEveryExperimentWithItsBubblesAndEndsWithAReload) {
    EnterTourAndWalkTheCamera();
    auto* ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    // The inference panel is hidden until an experiment reaches its inference.
    auto* panel = kit::FindAny("InferencePanel")->GetComponent<InferencePanelSetText>();
    for (const Tour& t : kTour) {
        SCOPED_TRACE(t.experiment);
        // Announced: the group tab and the experiment button carry prompts; nothing else opens.
        EXPECT_TRUE(world.log().Contains(std::string("Start experiment name ") + t.experiment));
        engine::Button* tab = ui->TabButton(t.group);
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->interactable);
        EXPECT_TRUE(kit::Child(tab->gameObject(), 1)->activeSelf()) << "the group's prompt";
        for (auto& b : ui->experimentTabs)
            EXPECT_EQ(b->interactable, b->gameObject()->name == t.experiment) << b->gameObject()->name;
        EXPECT_FALSE(ui->pauseButton->interactable) << "the bench controls stay locked in the tour";
        EXPECT_FALSE(ui->resetButton->interactable);
        EXPECT_FALSE(Shown("UICanvas/ResetButton/FirstPrompt"));
        PromptAction(tab)->onClick.Invoke();
        engine::Button* exp = ui->ExperimentButton(t.experiment);
        ASSERT_NE(exp, nullptr);
        ASSERT_TRUE(exp->gameObject()->activeInHierarchy()) << "the group's row opened";
        ASSERT_TRUE(kit::Child(exp->gameObject(), 1)->activeSelf()) << "the experiment's prompt";
        PromptAction(exp)->onClick.Invoke();
        world.Step();
        ASSERT_TRUE(Shown(std::string("Controller/") + t.experiment));
        EXPECT_FALSE(tab->interactable) << "group tabs lock while an experiment runs";
        EXPECT_FALSE(exp->gameObject()->activeInHierarchy()) << "the row closed over the chosen bench";

        for (size_t i = 0; i < t.steps.size(); ++i) {
            const Step& s = t.steps[i];
            SCOPED_TRACE(std::string(s.part) + " (step " + std::to_string(i) + ")");
            ASSERT_TRUE(
                Until([&] { return Awaited(s.part) && ShownTextOf(kBubble + "/Panel") == s.bubble; }, 30));
            world.Step();  // the bubble's text panel has had its first frame
            // The bubble points at the awaited part; its text stays on the screen.
            engine::Vector3 at = kit::ScreenPoint(Obj(s.part)->transform()->position());
            engine::Vector3 pointer = Obj(kBubble + "/Pointer")->transform()->position();
            EXPECT_NEAR(pointer.x, at.x, 0.5f);
            EXPECT_NEAR(pointer.y, at.y, 0.5f);
            // ... where the screen draws it, too.
            engine::Vector2 drawn;
            ASSERT_TRUE(engine::RectTransformUtility::LocalToScreen(Obj(kBubble + "/Pointer")->transform(),
                                                                    {0, 0}, drawn));
            EXPECT_NEAR(drawn.x, at.x, 0.5f);
            EXPECT_NEAR(drawn.y, at.y, 0.5f);
            // Its "Do it" button does not lie where it points (hanging under the words, it lay over
            // every part the tour asked for, the wheat flour first).
            world.Step();  // the bubble kept on the screen
            GameObject* actions = Obj(kBubble + "/BubbleActions");
            for (GameObject* hit = engine::UiTestDriver::HitAt({at.x, at.y}); hit;
                 hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr)
                EXPECT_NE(hit, actions) << "the bubble's button over the part";
            auto* words = dynamic_cast<engine::RectTransform*>(Obj(kBubble + "/Panel")->transform());
            ASSERT_NE(words, nullptr);
            engine::Vector3 text = words->position();
            EXPECT_GE(text.x, 300);
            EXPECT_LE(text.x, 1000);
            // The words stand wholly on the screen and clear of the part's point, above it or, for a
            // part high on the screen (the strainer held up, the dough maker, the thermometers),
            // under it: held below a fixed height, they lay over it.
            const float scale = words->lossyScale().y;
            const float bottom = text.y + words->rect().y * scale;
            const float top = bottom + words->rect().height * scale;
            EXPECT_GE(bottom, 0);
            EXPECT_LE(top, engine::Screen::height());
            EXPECT_TRUE(bottom >= at.y + 14 * scale || top <= at.y - 14 * scale)
                << "the words over the part's point: " << bottom << ".." << top << " about " << at.y;
            // The bubble's button acts for the student and goes with its click.
            PressInteractable(kBubble + "/BubbleActions/BubbleButton");
            world.Step();
            EXPECT_FALSE(Shown(kBubble));
            EXPECT_FALSE(Awaited(s.part)) << "a part takes one click";
        }
        if (t.steps.empty()) {
            // The rail tracks: the third run of the train ends the experiment.
            for (int run = 0; run < 3; ++run) {
                ASSERT_TRUE(Until(
                    [] { return Obj("UICanvas/TrainButton")->GetComponent<engine::Button>()->interactable; },
                    20))
                    << run;
                PressInteractable("UICanvas/TrainButton");
                world.Step();
            }
        }
        if (*t.inference) {
            ASSERT_TRUE(Until([&] { return panel->UP; }, 30)) << "the inference";
            EXPECT_EQ(ShownTextOf("UICanvas/InferencePanel/Message"), t.inference);
        }
        // The reset button offers what comes next; the free-play reset hint stays hidden.
        ASSERT_TRUE(Until(
            [&] { return Shown("UICanvas/ResetButton/FirstPrompt") && ui->resetButton->interactable; }, 30));
        EXPECT_FALSE(Shown("UICanvas/ResetButton/ResetHint"));
        PressInteractable("UICanvas/ResetButton");
        world.Step();
        EXPECT_FALSE(Shown(std::string("Controller/") + t.experiment)) << "the bench is cleared";
    }
    EXPECT_TRUE(Shown("UICanvas/Congratulations"));
    // This lab removes the bubbles of the walk without the other labs' "Destroying" line.
    EXPECT_FALSE(world.log().Contains("Destroying "));
    for (auto& b : ui->experimentTabs) EXPECT_FALSE(b->interactable) << b->gameObject()->name;
    PressInteractable("UICanvas/Congratulations/CongratsActions/CongratsOK");
    world.Step();
    world.Step();
    ASSERT_NE(InstructionDataScript::instance.get(), nullptr);
    EXPECT_FALSE(InstructionDataScript::instance->isInstructionClick)
        << "the reloaded scene is outside the tour";
    EXPECT_FALSE(Shown("UICanvas/Congratulations"));
    EXPECT_TRUE(Shown("UICanvas/TourButton"));
}

// The last part's step plays out before the next experiment is offered: while the oven door's
// animation still runs, the reset button offers nothing.
TEST_F(ChangesTour, TheNextExperimentWaitsForTheLastStepToPlayOut) {
    EnterTourAndWalkTheCamera();
    auto* ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    const Tour& t = kTour[0];
    PromptAction(ui->TabButton(t.group))->onClick.Invoke();
    PromptAction(ui->ExperimentButton(t.experiment))->onClick.Invoke();
    world.Step();
    for (const Step& s : t.steps) {
        ASSERT_TRUE(Until([&] { return Awaited(s.part) && ShownTextOf(kBubble + "/Panel") == s.bubble; }, 30))
            << s.part;
        world.Step();
        PressInteractable(kBubble + "/BubbleActions/BubbleButton");
        world.Step();
    }
    // The last part's animator, or the nearest above it.
    engine::Animator* animator = nullptr;
    for (engine::Transform* x = Obj(t.steps.back().part)->transform(); x && !animator; x = x->parent())
        animator = x->gameObject()->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    int playing = 0;
    ASSERT_TRUE(Until(
        [&] {
            if (animator->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1) {
                ++playing;
                EXPECT_FALSE(Shown("UICanvas/ResetButton/FirstPrompt"))
                    << "offered while the oven still bakes";
            }
            return Shown("UICanvas/ResetButton/FirstPrompt");
        },
        40));
    EXPECT_GT(playing, 10) << "the last step played for a while after its click";
}

// Finishing the orbit lesson with the mouse announces the first experiment as its button does.
TEST_F(ChangesTour, TheOrbitLessonByMouseAnnouncesTheFirstExperiment) {
    PressInteractable("UICanvas/TourButton");
    PressInteractable("UICanvas/ObjectivePanel/ObjectiveNext");
    PressInteractable("UICanvas/CamViewButtons/LeftViewButton");
    PressInteractable("UICanvas/CamViewButtons/FrontViewButton");
    ASSERT_TRUE(Shown("UICanvas/camZoomClickI"));
    engine::HeadlessInput::Scroll(1);
    world.Step();
    world.Step();
    ASSERT_TRUE(Shown("UICanvas/camOrbitClickI"));
    engine::HeadlessInput::Drag({900, 500}, {1000, 520}, 3);
    for (int i = 0; i < 6; ++i) world.Step();
    ExpectOneNextStep();
    EXPECT_TRUE(world.log().Contains("Start experiment name Making pizza base"));
    EXPECT_TRUE(UIManager::instance->TabButton("Reversible & Irreversible Changes")->interactable);
}

}  // namespace
