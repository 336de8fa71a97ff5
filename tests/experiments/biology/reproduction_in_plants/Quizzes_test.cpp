// The spore question, the pollinators and their quizzes, and the seed matching quiz, by the
// student's clicks on the module's scene.
#include "experiments/biology/reproduction_in_plants/Quizzes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bounds.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "experiments/biology/reproduction_in_plants/Pollination.h"
#include "experiments/biology/reproduction_in_plants/SporeFormation.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/reproduction_in_plants/PlantsLab.h"

namespace PlantsTest {
namespace {

// Each prefix ends in a slash, so a child's path is appended to it directly. kBee lies inside
// kPoll's part of the scene, one level deeper.
const std::string kSpore = "UICanvas/SpareFormationUI/";
const std::string kPoll = "UICanvas/PollinationUI/";
const std::string kBee = "UICanvas/PollinationUI/HoneybeeQuiz/";
const std::string kSeed = "UICanvas/SeedDispersalUI/";

// --- spore formation --------------------------------------------------------------------------

TEST_F(ReproductionInPlantsLab, TheSporeQuestionMarksEachChosenOptionAndNothingElse) {
    OpenAsexual("SporeButton");
    Click(kSpore + "SporePlantScreen/MouldBread");
    // Chosen: 0 (right), 2 (wrong); 3 chosen twice is not chosen; 1 (right) left out.
    for (int i : {0, 2, 3, 3}) Click(kSpore + "SporeQuestion/SporeOption" + std::to_string(i));
    // An option's click toggles it: option 0 was clicked once and carries its chosen mark, while
    // the second click on option 3 took its mark away again.
    EXPECT_TRUE(Shown(kSpore + "SporeQuestion/SporeOption0/SporeOption0Chosen"));
    EXPECT_FALSE(Shown(kSpore + "SporeQuestion/SporeOption3/SporeOption3Chosen"));
    Click(kSpore + "SporeQuestion/SporeCheck");
    // Each option has its own result row, and the row and the mark both carry the option's number.
    // Only the two options still chosen at the check are expected to light one.
    const std::pair<int, const char*> marks[] = {{0, "SporeRight0"}, {2, "SporeWrong2"}};
    for (auto [i, mark] : marks) EXPECT_TRUE(Shown(kSpore + "SporeResult/SporeResultRow" + std::to_string(i) + "/" + mark));
    // Three cases must stay dark: option 1, right but left out; option 3, chosen and then
    // unchosen; and the wrong mark of option 0, whose right mark is lit.
    for (const char* none : {"SporeResultRow1/SporeRight1", "SporeResultRow1/SporeWrong1", "SporeResultRow3/SporeRight3",
                             "SporeResultRow3/SporeWrong3", "SporeResultRow0/SporeWrong0"})
        EXPECT_FALSE(Shown(kSpore + "SporeResult/" + none)) << none;
    // Finish leaves the topic by itself, so no Back() comes before the menu is used again.
    Click(kSpore + "SporeResult/SporeFinish");
    EXPECT_EQ(State(), GameState::HomeScreen);
    OpenAsexual("SporeButton");
    EXPECT_TRUE(Shown(kSpore + "SporePlantScreen")) << "the next visit starts on the plant";
    // The stored choices are read as well as the screen, because an old answer left in the options
    // would not show on the plant screen but would count at the next check.
    for (auto& o : SporeFormation::instance->Options) EXPECT_FALSE(o.answerInput);
}

TEST_F(ReproductionInPlantsLab, CheckingWithNothingChosenShowsTheResultWithNoMark) {
    OpenAsexual("SporeButton");
    Click(kSpore + "SporePlantScreen/MouldBread");
    Click(kSpore + "SporeQuestion/SporeCheck");
    EXPECT_TRUE(Shown(kSpore + "SporeResult"));
    // activeSelf() looks at the mark's own switch. Shown() would also be false for a lit mark
    // under a hidden parent, and would let a wrongly lit one pass.
    for (auto& t : SporeFormation::instance->TickMarks) EXPECT_FALSE(t->activeSelf());
    EXPECT_FALSE(Shown("UICanvas/TopMenu")) << "the menu is away while the question shows";
}

// --- pollination -------------------------------------------------------------------------------

TEST_F(ReproductionInPlantsLab, AnotherAgentChosenMidFlightStartsAloneAndOnlyItsButtonIsMarked) {
    OpenSexual("PollinationButton");
    Click(kPoll + "AgentButtons/ButterflyButton");
    // The switch comes 2 s into the butterfly's flight, so that time carried over from it would
    // show in the checks on the sparrow's end below.
    Wait(2);
    Click(kPoll + "AgentButtons/SparrowButton");
    EXPECT_EQ(Title(), "Pollination Agent- Sparrow");
    EXPECT_FALSE(Obj("PollinationRoot/Butterfly"));
    EXPECT_TRUE(Shown("PollinationRoot/Sparrow"));
    EXPECT_TRUE(Shown(kPoll + "AgentButtons/SparrowButton/SparrowButtonBG"));
    EXPECT_FALSE(Shown(kPoll + "AgentButtons/ButterflyButton/ButterflyButtonBG"));
    // The two waits bracket the 6 s flight: 5.8 s after the sparrow's start the end screen is
    // still away, and at 6.2 s it is up. A clock running on from the butterfly's start would read
    // 7.8 s at the first check and fail it.
    Wait(5.8f);
    EXPECT_FALSE(Shown(kPoll + "AnimationEndScreen")) << "the sparrow's flight is 6 s from its own start";
    Wait(0.4f);
    EXPECT_TRUE(Shown(kPoll + "AnimationEndScreen"));
    EXPECT_FALSE(Shown(kPoll + "AgentButtons"));
}

// "Choose a pollinator" asks for a choice: once one is chosen it goes while the agent flies (the
// title names the agent), and it comes back with the choice after a reset.
TEST_F(ReproductionInPlantsLab, ChooseAPollinatorGoesWhileTheChosenOneFlies) {
    OpenSexual("PollinationButton");
    EXPECT_EQ(ShownTextOf(kPoll + "AgentTitle"), "Choose a pollinator");
    EXPECT_TRUE(Shown(kUi + "Guidance6")) << "the topic's card asks for a pollinator";
    Click(kPoll + "AgentButtons/ButterflyButton");
    EXPECT_FALSE(Shown(kPoll + "AgentTitle")) << "asks for a choice during the flight";
    EXPECT_FALSE(Shown(kUi + "Guidance6")) << "its card still asks for one during the flight";
    EXPECT_EQ(Title(), "Pollination Agent- Butterfly");
    Wait(2);
    // Stopping the first agent must not bring the heading back as a reset does, so the switch is
    // made while the butterfly is still flying.
    Click(kPoll + "AgentButtons/HoneybeeButton");  // another, mid-flight
    EXPECT_FALSE(Shown(kPoll + "AgentTitle"));
    // Runs until the end screen shows, up to a limit, so the test does not depend on the
    // honeybee's exact flight time. It asserts because the click on "Watch again" below needs that
    // screen.
    ASSERT_TRUE(world.RunUntil([] { return Shown(kPoll + "AnimationEndScreen"); }, 8));
    EXPECT_FALSE(Shown(kPoll + "AgentTitle"));
    Click(kPoll + "AnimationEndScreen/WatchAgain");
    EXPECT_FALSE(Shown(kPoll + "AgentTitle")) << "watched again";
    Reset();
    EXPECT_EQ(ShownTextOf(kPoll + "AgentTitle"), "Choose a pollinator") << "the choice again after a reset";
}

// The butterfly as a student knows one, not a beetle: a thin body, two broad pairs of coloured wings,
// one pair each side, that beat as it flies.
TEST_F(ReproductionInPlantsLab, TheButterflyHasAThinBodyAndTwoBroadPairsOfColouredWingsThatBeat) {
    OpenSexual("PollinationButton");
    Click(kPoll + "AgentButtons/ButterflyButton");
    const std::string model = "PollinationRoot/Butterfly/ButterflyModel/";
    // The lambda returns a value, so it can't use ASSERT, which returns void from the function it
    // stands in. It notes a missing object with EXPECT and gives null, and each caller asserts on
    // the pointer before using it.
    auto part = [&](const std::string& path) {
        engine::GameObject* go = Obj(model + path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<engine::Renderer>() : nullptr;
    };
    engine::Renderer* abdomen = part("ButterflyAbdomen");
    ASSERT_NE(abdomen, nullptr);
    const engine::Bounds body = abdomen->bounds();
    // The longer of the two horizontal sides is taken as the body's length, whichever way the
    // model faces. It is the yardstick for the wing and beat checks below, so these hold at any
    // scale of the model.
    const float length = std::max(body.size().x, body.size().z);
    EXPECT_LT(body.size().y, 0.25f * length) << "a thin body";
    const engine::Color bodyColour = abdomen->GetDrawnColor("_Color");
    // The area a box shows on its broadest face.
    auto face = [](const engine::Bounds& b) {
        // Sorted ascending, the last two entries are the longest sides, and their product is the
        // broadest face. A box of 2 by 0.1 by 1 sorts to 0.1, 1, 2 and gives 2, so a wing's
        // thinness does not count against it however it is turned.
        float d[3] = {b.size().x, b.size().y, b.size().z};
        std::sort(d, d + 3);
        return d[1] * d[2];
    };
    // Side and wing names are joined into the part's path, for example
    // "ButterflyWingsLeft/ButterflyLeftForewing", so the scene's names must keep this pattern.
    for (const char* side : {"Left", "Right"}) {
        float wings = 0;
        for (const char* wing : {"Forewing", "Hindwing"}) {
            SCOPED_TRACE(std::string(side) + wing);
            engine::Renderer* r = part(std::string("ButterflyWings") + side + "/Butterfly" + side + wing);
            ASSERT_NE(r, nullptr);
            const engine::Bounds b = r->bounds();
            EXPECT_GT(std::max({b.size().x, b.size().y, b.size().z}), 0.6f * length) << "a broad wing";
            wings += face(b);
            // Left wings lie toward greater z than the body and right wings toward smaller z.
            // Turning the sign for the right side lets one comparison serve both, but it ties the
            // check to the model's heading when the flight starts.
            const float out = b.center.z - body.center.z;
            EXPECT_GT(std::string(side) == "Left" ? out : -out, 0.f) << "on its own side of the body";
            const engine::Color c = r->GetDrawnColor("_Color");
            EXPECT_GT(std::max({c.r, c.g, c.b}), 0.5f) << "coloured, not dark like a beetle's wing cases";
            // Only the red and blue differences are added up. A wing differing from the body in
            // green alone would fail here.
            EXPECT_GT(std::abs(c.b - bodyColour.b) + std::abs(c.r - bodyColour.r), 0.3f) << "another colour than the body";
        }
        // The sum covers the forewing and hindwing of one side, so each side must pass by itself
        // and a broad left pair can't make up for a narrow right one.
        EXPECT_GT(wings, 3 * face(body)) << side << ": its wings far broader than its body";
    }
    engine::Renderer* fore = part("ButterflyWingsLeft/ButterflyLeftForewing");
    ASSERT_NE(fore, nullptr);
    // The starting values lie beyond any real height, so the first sample replaces both.
    float low = 1e9f, high = -1e9f;
    // Thirty samples 0.02 s apart cover 0.6 s of flight. The wing's top is measured from the
    // abdomen's centre, so the rise and fall of the whole butterfly does not pass for a wing beat.
    for (int i = 0; i < 30; ++i) {
        Wait(0.02f);
        const float lift = fore->bounds().max().y - abdomen->bounds().center.y;
        low = std::min(low, lift);
        high = std::max(high, lift);
    }
    EXPECT_GT(high - low, 0.3f * length) << "the wings beat while it flies";
}

TEST_F(ReproductionInPlantsLab, TheAgentsQuizScoresTenARightAnswerAndMarksOnlyTheAnswersGiven) {
    OpenSexual("PollinationButton");
    Click(kPoll + "AgentButtons/HoneybeeButton");
    ASSERT_TRUE(world.RunUntil([] { return Shown(kPoll + "AnimationEndScreen"); }, 8));
    Click(kPoll + "AnimationEndScreen/TakeQuiz");
    EXPECT_TRUE(Shown(kBee + "HoneybeeQuestionPanel/HoneybeeQuestion1"));
    EXPECT_FALSE(Shown(kUi + "LFTR")) << "the quiz hides the camera's buttons";
    Click(kBee + "HoneybeeQuestionPanel/HoneybeeQuestion1/HoneybeeQ1OptionB");  // wrong
    Click(kBee + "HoneybeeQuestionPanel/HoneybeeQuizNext");
    // The first press moved on to question 2. This one, on the last question, opens the result
    // even though no answer was given.
    Click(kBee + "HoneybeeQuestionPanel/HoneybeeQuizNext");  // question 2 left unanswered
    EXPECT_EQ(ShownTextOf(kBee + "HoneybeeResultPanel/HoneybeeScore"), "0");
    EXPECT_TRUE(Shown(kBee + "HoneybeeResultPanel/HoneybeeResultQ1/HoneybeeQ1MarkBWrong"));
    // An unanswered question scores nothing, as a wrong one does, but must not be marked wrong:
    // all four of its marks stay dark.
    for (const char* m : {"HoneybeeQ2MarkARight", "HoneybeeQ2MarkAWrong", "HoneybeeQ2MarkBRight", "HoneybeeQ2MarkBWrong"})
        EXPECT_FALSE(Shown(kBee + std::string("HoneybeeResultPanel/HoneybeeResultQ2/") + m)) << m;
    Click(kBee + "HoneybeeResultPanel/HoneybeeQuizFinish");
    EXPECT_EQ(State(), GameState::HomeScreen) << "finish presses back";
}

// The quiz's white board stands over the flowers: opening it closes the end screen (no "Watch
// again" under it), and a flight started with a quiz open closes the quiz.
TEST_F(ReproductionInPlantsLab, NoFlightRunsUnderAQuizBoard) {
    OpenSexual("PollinationButton");
    Click(kPoll + "AgentButtons/ButterflyButton");
    ASSERT_TRUE(world.RunUntil([] { return Shown(kPoll + "AnimationEndScreen"); }, 8));
    Click(kPoll + "AnimationEndScreen/TakeQuiz");
    EXPECT_TRUE(Shown(kPoll + "ButterflyQuiz"));
    EXPECT_FALSE(Shown(kPoll + "AnimationEndScreen/WatchAgain")) << "watch again is not left beside the quiz";
    // Called directly because the button for it is hidden with the end screen, as just checked.
    // The call must close the quiz itself.
    Pollination::instance->AnimateAgain();
    EXPECT_TRUE(Shown("PollinationRoot/Butterfly"));
    EXPECT_FALSE(Shown(kPoll + "ButterflyQuiz")) << "the butterfly flies in sight";
}

// Reopened, a quiz starts with no answers: an answer of the last visit is not scored again.
TEST_F(ReproductionInPlantsLab, AQuizTakenAgainScoresOnlyTheAnswersGivenThisTime) {
    OpenSexual("PollinationButton");
    auto* pollination = Pollination::instance.get();
    // Agent 0 is the honeybee, whose quiz is used below. Ending the flight by a direct call brings
    // up the end screen without waiting for the flight.
    pollination->AnimateBird(0);
    pollination->AnimationEnded();
    Click(kPoll + "AnimationEndScreen/TakeQuiz");
    Click(kBee + "HoneybeeQuestionPanel/HoneybeeQuestion1/HoneybeeQ1OptionA");
    Click(kBee + "HoneybeeQuestionPanel/HoneybeeQuizNext");
    Click(kBee + "HoneybeeQuestionPanel/HoneybeeQuestion2/HoneybeeQ2OptionA");
    Click(kBee + "HoneybeeQuestionPanel/HoneybeeQuizNext");
    // Both A answers are right, at ten points each: 2 x 10 = 20.
    EXPECT_EQ(ShownTextOf(kBee + "HoneybeeResultPanel/HoneybeeScore"), "20");
    Reset();  // the reset button closes the quiz, with its answers still recorded
    pollination->AnimateBird(0);
    pollination->AnimationEnded();
    Click(kPoll + "AnimationEndScreen/TakeQuiz");
    // Both questions are passed without an answer. Answers kept from the first visit would bring
    // the score to 20 again instead of 0.
    Click(kBee + "HoneybeeQuestionPanel/HoneybeeQuizNext");
    Click(kBee + "HoneybeeQuestionPanel/HoneybeeQuizNext");
    EXPECT_EQ(ShownTextOf(kBee + "HoneybeeResultPanel/HoneybeeScore"), "0");
}

TEST_F(ReproductionInPlantsLab, AMarkForAnAnswerBeyondTheLayoutLightsNothingOfTheNextQuestion) {
    OpenSexual("PollinationButton");
    auto* ticks = engine::testkit::Any(kBee + "HoneybeeTicks")->GetComponent<TicksHandler>();
    ASSERT_NE(ticks, nullptr);
    struct Case {
        // The first three fields are passed to SetTick in this order.
        int index, answer, value, lit;  // lit: the mark shown, -1 none
    };
    // The lit marks follow index * 4 + answer * 2 + value: {0, 1, 1} gives 3 and {1, 0, 1} gives
    // 5. Unchecked, {0, 2, 0} would give 4, the first mark of the next question, and the negative
    // inputs would fall before the list's start. These last three must light nothing.
    const Case cases[] = {{0, 0, 0, 0}, {0, 1, 1, 3}, {1, 0, 1, 5}, {0, 2, 0, -1}, {0, -1, 0, -1}, {-1, 0, 0, -1}};
    for (const auto& c : cases) {
        // Clears the mark of the case before, so that each case is judged by its own call alone.
        ticks->TurnOffAll();
        ticks->SetTick(c.index, c.answer, c.value);
        // All the marks are compared, not only the expected one. With lit at -1 no m is equal to
        // it, so each mark must be off.
        for (int m = 0; m < static_cast<int>(ticks->Ticks.size()); ++m)
            EXPECT_EQ(ticks->Ticks[m]->activeSelf(), m == c.lit) << c.index << "," << c.answer << "," << c.value << " mark " << m;
    }
}

TEST_F(ReproductionInPlantsLab, ThePollinationTopicHidesTheMenuUntilItIsLeft) {
    OpenSexual("PollinationButton");
    EXPECT_EQ(Title(), "Pollination");
    EXPECT_FALSE(Shown("UICanvas/TopMenu")) << "the menu goes while the pollinators show";
    // The menu has to return here, since opening any further topic goes through its buttons.
    Back();
    EXPECT_TRUE(Shown("UICanvas/TopMenu")) << "and comes back with the front view";
    EXPECT_EQ(State(), GameState::HomeScreen);
}

// --- seed dispersal ----------------------------------------------------------------------------

TEST_F(ReproductionInPlantsLab, TheSeedQuizTakesADescriptionThenItsPicturesAndScoresTenAPicture) {
    OpenSexual("SeedDispersalButton");
    auto* quiz = SeedQuizUI::instance.get();
    ASSERT_NE(quiz, nullptr);
    Click(kSeed + "SeedGrid/SeedOption0/Seed0Picture");
    EXPECT_EQ(quiz->Manager->questions[0].answerInput.get(), nullptr) << "no description chosen yet";
    // Indexed by picture. Three right answers and one wrong give 3 x 10 = 30 below. "wind" is used
    // twice, so a description must stay available after it has been given to a picture.
    const char* ways[] = {"wind", "water", "animals", "wind"};  // the last one wrong
    for (int i = 0; i < 4; ++i) {
        // Checked at the start of each pass, with 0, 1, 2 and then 3 pictures answered. The submit
        // button may appear only after the fourth.
        EXPECT_FALSE(Shown(kSeed + "SeedSubmit"));
        Click(kSeed + std::string("SeedOptionPanel/WayButtons/") + ways[i]);
        Click(kSeed + "SeedGrid/SeedOption" + std::to_string(i) + "/Seed" + std::to_string(i) + "Picture");
    }
    EXPECT_TRUE(Shown(kSeed + "SeedSubmit"));
    // Picture 3 was the last one paired, with "wind", so its background is compared with that
    // button's colour.
    auto bg = Obj(kSeed + "SeedGrid/SeedOption3/Seed3BG")->GetComponent<engine::Image>()->color;
    auto wind = Obj(kSeed + "SeedOptionPanel/WayButtons/wind")->GetComponent<engine::Image>()->color;
    EXPECT_EQ(bg, wind) << "the picture takes its description's colour";
    Click(kSeed + "SeedSubmit");
    EXPECT_EQ(ShownTextOf(kSeed + "SeedScore"), "Your Score: 30");
    EXPECT_TRUE(Shown(kSeed + "SeedGrid/SeedOption3/Seed3Cross"));
    EXPECT_TRUE(Shown(kSeed + "SeedGrid/SeedOption0/Seed0Check"));
    // Showing the right answers takes the cross off the wrongly answered picture and brings up the
    // top label.
    Click(kSeed + "SeedResultPanel/SeedShowRight");
    EXPECT_FALSE(Shown(kSeed + "SeedGrid/SeedOption3/Seed3Cross"));
    EXPECT_TRUE(Shown(kSeed + "SeedTopLabel"));
    // Trying again must undo the pairing too: the submit button goes and the background, coloured
    // by "wind" until now, is white again.
    Click(kSeed + "SeedResultPanel/SeedTryAgain");
    EXPECT_FALSE(Shown(kSeed + "SeedSubmit"));
    EXPECT_EQ(Obj(kSeed + "SeedGrid/SeedOption3/Seed3BG")->GetComponent<engine::Image>()->color, engine::Color::white());
}

// The meadow's dandelion clock stands in sight beside the seed cards, the ways' words and a seed's
// hint shown: behind a card only its bare stalk showed under it.
TEST_F(ReproductionInPlantsLab, TheMeadowsDandelionStandsInSightBesideTheSeedScreen) {
    OpenSexual("SeedDispersalButton");
    // A description and a hint are opened first so that the overlap check runs with the screen at
    // its fullest.
    Click(kSeed + "SeedOptionPanel/WayButtons/wind");
    Click(kSeed + "SeedGrid/SeedOption0/Seed0Hint");
    on_screen::AtBothSizes(
        [&] {
            for (const char* part : {"SeedDispersal/DandelionStem", "SeedDispersal/DandelionClock"}) {
                const engine::Rect seen = on_screen::Drawn(part);
                // An empty rectangle could slip through the edge and overlap checks below without
                // the part being in sight, so its area is checked first.
                EXPECT_GT(seen.width * seen.height, 0.f) << part;
                EXPECT_GE(seen.x, 0.f) << part << " off the screen's left";
                EXPECT_LE(seen.x + seen.width, float(engine::Screen::width()))
                    << part << " off the screen's right";
                for (const engine::Graphic* g : Obj("UICanvas")->GetComponentsInChildren<engine::Graphic>()) {
                    // Graphics that are inactive or disabled draw nothing and can't cover the
                    // plant. The rest count whatever their transparency, so a see-through panel
                    // laid over the dandelion fails as well.
                    if (!g->gameObject()->activeInHierarchy() || !g->enabled()) continue;
                    EXPECT_FALSE(seen.Overlaps(on_screen::Laid(g->gameObject())))
                        << part << " behind " << g->gameObject()->name;
                }
            }
        },
        [&] { world.Step(); });
}

TEST_F(ReproductionInPlantsLab, ClosingTheSeedQuizResetsItAndGivesTheCameraButtonsBack) {
    OpenSexual("SeedDispersalButton");
    EXPECT_FALSE(Shown(kUi + "LFTR"));
    // One picture is answered before leaving, so that the null answer at the end shows a real
    // reset and not a quiz that was never touched.
    Click(kSeed + "SeedOptionPanel/WayButtons/wind");
    Click(kSeed + "SeedGrid/SeedOption0/Seed0Picture");
    Back();
    EXPECT_TRUE(Shown(kUi + "LFTR"));
    EXPECT_EQ(SeedQuizUI::instance->Manager->questions[0].answerInput.get(), nullptr);
}

TEST_F(ReproductionInPlantsLab, AHintStaysItsTimeAfterTheLastAskAndAnotherRestartsIt) {
    OpenSexual("SeedDispersalButton");
    // The time is read from the component, so the waits below scale with its setting.
    const float hold = HintShowUI::instance->HintTime;
    Click(kSeed + "SeedGrid/SeedOption0/Seed0Hint");
    EXPECT_TRUE(Shown(kSeed + "SeedHintPanel/SeedHint0"));
    Wait(hold * 0.6f);
    Click(kSeed + "SeedGrid/SeedOption2/Seed2Hint");
    EXPECT_FALSE(Shown(kSeed + "SeedHintPanel/SeedHint0"));
    EXPECT_TRUE(Shown(kSeed + "SeedHintPanel/SeedHint2"));
    // Now 1.2 holds have passed since the first ask but only 0.6 since the second. With a hold of
    // 5 s that is 6 s and 3 s: a timer left running from the first ask would have closed the panel
    // already.
    Wait(hold * 0.6f);
    EXPECT_TRUE(Shown(kSeed + "SeedHintPanel")) << "restarted by the second ask";
    // Brings the time since the second ask to 1.1 holds, just past its end.
    Wait(hold * 0.5f);
    EXPECT_FALSE(Shown(kSeed + "SeedHintPanel"));
}

}  // namespace
}  // namespace PlantsTest
