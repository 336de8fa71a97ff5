// The heat-transfer quiz's pages and the lab's small scripts, headless.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/QuizController.h"
#include "experiments/physics/work_energy/SmallScripts.h"

namespace {

using engine::GameObject;
using namespace Work_Power_And_Energy;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/work_energy/scenes/Quiz.json";

using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;

// Loads the quiz scene afresh for each test and keeps a borrowed pointer to its controller. The
// scene owns that object, so the pointer is good only until the quiz is closed. If the scene fails
// to load, SetUp returns before the lookup and the test body does not run.
struct Quiz : ::testing::Test {
    engine::testkit::TestWorld world;
    QuizController* quiz = nullptr;
    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        quiz = GameObject::Find("QuizController")->GetComponent<QuizController>();
    }
    // Invokes the button's click event directly rather than sending a pointer, so a pass does not
    // show that the button can be reached on screen. The step afterwards gives the scene a frame
    // to react before anything is checked. A missing name ends only this helper, not the calling
    // test.
    void Click(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::Button>()->onClick.Invoke();
        world.Step();
    }
    // The order matters: the first click makes the answer the current pick, and the second drops
    // that pick into a box. Place("Convection", "Radiation") therefore presses Convection, then
    // RadiationFillArea, which is a wrong placement.
    void Place(const std::string& answer, const std::string& slot) {
        Click(answer);
        Click(slot + "FillArea");
    }
};

// Two answers are swapped and one is right, so a single submit shows both outcomes side by side.
TEST_F(Quiz, APartlyRightAnswerKeepsTheTicksAndReturnsOnlyTheWrongButton) {
    Place("Convection", "Radiation");
    Place("Radiation", "Convection");
    // Two of the three boxes are filled here; submit opens only with the third.
    EXPECT_FALSE(quiz->submitButton->interactable);
    Place("Conduction", "Conduction");
    EXPECT_TRUE(quiz->submitButton->interactable);
    Click("QuizSubmit");
    EXPECT_EQ(TextOf("Canvas/AnswerPanel/AnswerPanelText"), "That's not Correct!");
    EXPECT_TRUE(quiz->conductionTickMark->activeSelf());
    EXPECT_FALSE(quiz->radiationTickMark->activeSelf());
    // A placed answer's button is hidden, so seeing these two again means they can be picked for
    // another try. Conduction was right and stays used up.
    EXPECT_TRUE(Shown("Convection"));
    EXPECT_TRUE(Shown("Radiation"));
    EXPECT_FALSE(Shown("Conduction"));
    EXPECT_EQ(TextOf("Canvas/Quiz1/RadiationFillArea/Q1RadiationLabel"), "");
    EXPECT_EQ(TextOf("Canvas/Quiz1/ConductionFillArea/Q1ConductionLabel"), "Conduction");
    // The show-answer button fills every box with its right name.
    Click("ShowAnswer");
    EXPECT_EQ(TextOf("Canvas/AnswerPanel/AnswerPanelText"), "This is the correct Answer!");
    EXPECT_EQ(TextOf("Canvas/Quiz1/RadiationFillArea/Q1RadiationLabel"), "Radiation");
    EXPECT_EQ(TextOf("Canvas/Quiz1/ConvectionFillArea/Q1ConvectionLabel"), "Convection");
    // Revealing the answer also opens the way to the next page, without a correct submit.
    EXPECT_TRUE(Shown("QuizNext"));
}

// A right answer's tick stands at its box's right end, clear of the answer's word (the headless
// measure is a wide one).
TEST_F(Quiz, EachTickStandsBesideTheAnswerItMarks) {
    for (const char* mode : {"Radiation", "Convection", "Conduction"}) Place(mode, mode);
    Click("QuizSubmit");
    for (const std::string mode : {"Radiation", "Convection", "Conduction"}) {
        SCOPED_TRACE(mode);
        const std::string box = "Canvas/Quiz1/" + mode + "FillArea";
        ASSERT_TRUE(Shown(box + "/Q1" + mode + "Tick"));
        engine::Transform* label = Any(box + "/Q1" + mode + "Label")->transform();
        const engine::Rect area = engine::RectTransformUtility::ScreenRect(Any(box)->transform());
        const engine::Rect said = engine::RectTransformUtility::ScreenRect(label);
        const engine::Rect tick =
            engine::RectTransformUtility::ScreenRect(Any(box + "/Q1" + mode + "Tick")->transform());
        const auto* text = label->gameObject()->GetComponent<engine::Text>();
        // Screen size per layout unit, needed because the text is measured in layout units while
        // the rectangles compared below are on screen. A label 30 units high shown 60 high gives
        // 2, so a word 80 units wide covers 160.
        const float scale = said.height / dynamic_cast<engine::RectTransform*>(label)->rect().height;
        const float word = engine::TextMeasure::Width(text->text, text->fontSize, false) * scale;
        // The word's right end, taking it as centred in its label: with the label at 100, 200
        // wide, and a word 80 wide, it is 100 + (200 + 80) / 2 = 240.
        EXPECT_GE(tick.x, said.x + (said.width + word) / 2) << "the tick over the word";
        EXPECT_LE(tick.x + tick.width, area.x + area.width + 1) << "the tick out of its box";
        EXPECT_GE(tick.y, area.y - 1);
        EXPECT_LE(tick.y + tick.height, area.y + area.height + 1);
    }
}

TEST_F(Quiz, ASecondPickReplacesTheFirstAndAFilledBoxTakesNoMore) {
    Click("Radiation");
    Click("Convection");
    EXPECT_EQ(quiz->currentAnswer, "Convection");
    Click("RadiationFillArea");
    // The replaced pick goes back on offer, while the one that was placed is gone.
    EXPECT_TRUE(Shown("Radiation"));
    EXPECT_FALSE(Shown("Convection"));
    Click("Radiation");
    Click("RadiationFillArea");
    // The refused click changes neither side: the box keeps its first answer and the new pick
    // stays in hand for another box.
    EXPECT_EQ(TextOf("Canvas/Quiz1/RadiationFillArea/Q1RadiationLabel"), "Convection");
    EXPECT_EQ(quiz->currentAnswer, "Radiation");
}

TEST_F(Quiz, FourPagesThenTheExitButtonAndTheLastButtonHandsTheTourOn) {
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(quiz->currentQuiz, page);
        EXPECT_TRUE(Shown("Quiz" + std::to_string(page)));
        Place("Radiation", "Radiation");
        Place("Convection", "Convection");
        Place("Conduction", "Conduction");
        Click("QuizSubmit");
        EXPECT_EQ(TextOf("Canvas/AnswerPanel/AnswerPanelText"), "That's Correct!");
        if (page < 4) {
            EXPECT_TRUE(Shown("QuizNext"));
            Click("QuizNext");
        }
    }
    EXPECT_TRUE(Shown("QuizExit"));
    EXPECT_FALSE(Shown("QuizNext"));
    EXPECT_TRUE(Shown("Quiz4Reveal"));
    std::vector<std::string> events;
    // The listeners append to one shared list, so the check below covers the order of the events
    // as well as their arguments.
    for (const char* name : {"instructionEnd", "instructionStart", "resetScene"})
        EventManager::StartListening(name, [&events, name](const std::any& a) {
            events.push_back(std::string(name) + " " + kit::ArgText(a));
        });
    Click("QuizDone");
    EXPECT_EQ(events, (std::vector<std::string>{"instructionEnd Quiz", "instructionStart Congratulations",
                                                "resetScene Congratulations"}));
    // Leaving removes the controller's object, so the fixture's pointer must not be used after
    // this.
    Click("QuizExit");
    EXPECT_EQ(GameObject::Find("QuizController"), nullptr);
}

// Both ends of the range are accepted, and a number outside it empties the field. Text that is not
// a number is left as typed.
TEST(SmallScripts, TheAnswerRangeCheckKeepsTenToThreeThousand) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::CreateUI("Answer");
    auto* field = go->AddComponent<engine::InputField>();
    auto* check = go->AddComponent<CheckAnswerValid>();
    check->answer = field;
    const std::pair<const char*, const char*> cases[] = {{"10", "10"},   {"3000", "3000"}, {"9.99", ""},
                                                         {"3000.5", ""}, {"500", "500"},   {"abc", "abc"}};
    for (auto [typed, kept] : cases) {
        field->set_text(typed);
        check->valuecheck();
        EXPECT_EQ(field->text(), kept) << typed;
    }
}

TEST(SmallScripts, ABlockerIsRemovedWithinAFrame) {
    engine::testkit::TestWorld world;
    GameObject::Create("Canvas")->AddComponent<FormulaoffonClickcanvas>();
    // The script is already running when the blocker appears, so it has to notice one that arrives
    // later.
    world.Step();
    GameObject::Create("Blocker");
    world.Step();
    world.Step();
    EXPECT_EQ(GameObject::Find("Blocker"), nullptr);
}

}  // namespace
