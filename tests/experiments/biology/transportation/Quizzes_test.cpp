// Transportation in animals and plants: its four quizzes, headless from the module's own scene, by
// the clicks a student makes: the heartbeat quiz's cards, paces, lock and marks; the kidney quiz's
// paging, score and fresh start; the blood activity quiz's hint and its scores of 5 and 10; the
// xylem and phloem cards turned, sorted, flown to their box and revealed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "experiments/biology/transportation/Cards.h"
#include "experiments/biology/transportation/Frame.h"
#include "experiments/biology/transportation/Heartbeat.h"
#include "experiments/biology/transportation/Quizzes.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/biology/transportation/TransportLab.h"

namespace {

using namespace TransportationInAnimalsAndPlants;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

using transport_test::kScene;
// These prefixes end in a slash so that a child's name can be appended directly. Some tests also
// pass a prefix by itself, slash included, to Obj or Shown to reach the panel.
const std::string kHeart = "UICanvas/HeartbeatQuizUI/HeartbeatPanel/";
const std::string kKidney = "UICanvas/KidneyQuizUI/KidneyQuizPanel/";
const std::string kBlood = "UICanvas/BloodQuizUI/BloodQuizPanel/";
const std::string kCards = "UICanvas/CardQuizUI/CardQuizPanel/";

// Adds to the lab fixture what the quizzes share: a way in through the tab bar, and readers for
// outlines, which serve here both as the sign of a choice and, by their colour, as a mark.
class TransportationQuizzes : public transport_test::TransportLab {
  protected:
    // The topic is clicked first and then a tab inside that topic's row. Tests that open a quiz
    // more than once leave it by its done or back button in between, so the tab bar is showing
    // again when this is called.
    void Open(const std::string& topic, const std::string& row, const std::string& tab) {
        Click("UICanvas/TabBar/" + topic);
        Click("UICanvas/TabBar/" + row + "/" + tab);
    }
    // A missing object, a missing Outline and a disabled Outline all read as false; true means the
    // outline exists and is enabled.
    static bool Outlined(const std::string& path) {
        auto* go = Obj(path);
        auto* o = go ? go->GetComponent<engine::Outline>() : nullptr;
        return o && o->enabled();
    }
    // Precondition: the path names an object that has an Outline, since both pointers are followed
    // unchecked. Outlined is the reader to use where that is in doubt.
    static engine::Color OutlineColour(const std::string& path) {
        return Obj(path)->GetComponent<engine::Outline>()->effectColor;
    }
};

// --- the heartbeat quiz --------------------------------------------------------------------------

const char* const kPeople[] = {"CyclistCard", "KidCard", "WomanCard", "PatientCard", "OldManCard"};

TEST_F(TransportationQuizzes, EachPersonShowsTheirPictureDescriptionAndPace) {
    Open("CirculatoryTab", "CirculatoryRow", "HeartbeatTab");
    EXPECT_FALSE(Shown("UICanvas/LabelsButton"));
    // The component is fetched once and read again after each card, because choosing a person
    // changes the pace of this same heart.
    auto* heart = Obj(kHeart + "BeatingHeart")->GetComponent<AnimateUIImageFrameByFrame>();
    // Opened on the cyclist.
    EXPECT_EQ(ShownTextOf(kHeart + "PersonDescription"), "Cyclist");
    EXPECT_TRUE(Outlined(kHeart + "CyclistCard"));
    // The cyclist comes last because the quiz opens on him: by then another card has been chosen,
    // so his row tests a real change back. A smaller pace is a faster beat, as the next test shows
    // with 3 for the patient against 9 for the woman.
    const struct {
        const char* card;
        const char* picture;
        const char* words;
        float pace;
    } kCases[] = {{"KidCard", "KidPicture", "10 Years Old Kid", 7.5f},
                  {"WomanCard", "WomanPicture", "35 Years Old Women Watching TV", 9},
                  {"PatientCard", "PatientPicture", "Heart Patient", 3},
                  {"OldManCard", "OldManPicture", "75 Years Old Man", 6},
                  {"CyclistCard", "CyclistPicture", "Cyclist", 4}};
    for (const auto& c : kCases) {
        Click(kHeart + c.card);
        EXPECT_EQ(ShownTextOf(kHeart + "PersonDescription"), c.words);
        EXPECT_TRUE(Shown(kHeart + c.picture)) << c.card;
        EXPECT_FLOAT_EQ(heart->animatingSpeed, c.pace) << c.card;
        int pictures = 0;
        // A bool adds 0 or 1, so the sum is the number of outlined cards, not of pictures. A sum
        // of 2 would mean that the card chosen before had kept its outline.
        for (const char* other : kPeople) pictures += Outlined(kHeart + other);
        EXPECT_EQ(pictures, 1) << "only the chosen card is outlined";
    }
}

TEST_F(TransportationQuizzes, TheHeartPatientsHeartBeatsFastestAndAPauseHoldsIt) {
    Open("CirculatoryTab", "CirculatoryRow", "HeartbeatTab");
    auto* heart = Obj(kHeart + "BeatingHeart")->GetComponent<AnimateUIImageFrameByFrame>();
    // Counts the steps, out of sixty, after which the animation's counter differs from the step
    // before. The starting value is read after the click, so a change made by choosing the card is
    // not counted as a beat, and several advances within one step would count once.
    auto changesInASecond = [&](const char* card) {
        Click(kHeart + card);
        int changes = 0, last = heart->counter;
        for (int k = 0; k < 60; ++k) {
            world.Step();
            if (heart->counter != last) ++changes;
            last = heart->counter;
        }
        return changes;
    };
    const int patient = changesInASecond("PatientCard");
    const int cyclist = changesInASecond("CyclistCard");
    const int woman = changesInASecond("WomanCard");
    // Only the order is compared, not exact counts, so the test survives small changes of timing.
    // With paces 3, 4 and 9 the patient must show the most changes and the woman the fewest.
    EXPECT_GT(patient, cyclist);
    EXPECT_GT(cyclist, woman);
    // The slowest of the three must still move; a count of zero would also satisfy the comparisons
    // above.
    EXPECT_GT(woman, 0);
    engine::Time::timeScale = 0;
    // Read after the time scale drops to 0, so a full second of running must leave the counter
    // exactly here. This holds only while the animation follows scaled time.
    const int held = heart->counter;
    world.RunFor(1);
    EXPECT_EQ(heart->counter, held);
}

TEST_F(TransportationQuizzes, TheLastAnswerLocksTheQuizAndSubmitMarksEachCard) {
    Open("CirculatoryTab", "CirculatoryRow", "HeartbeatTab");
    // (card, rate chosen): the cyclist's and the patient's right, the others wrong.
    const struct {
        const char* card;
        int rate;
        bool right;
    } kAnswers[] = {{"CyclistCard", 2, true},
                    {"KidCard", 1, false},
                    {"WomanCard", 3, false},
                    {"PatientCard", 1, true},
                    {"OldManCard", 5, false}};
    for (const auto& a : kAnswers) {
        // Checked before each of the five answers, so with none to four cards answered the submit
        // button must stay hidden; the fifth answer brings it up.
        EXPECT_FALSE(Shown(kHeart + "HeartSubmit"));
        Click(kHeart + a.card);
        Click(kHeart + "Rate" + std::to_string(a.rate));
        EXPECT_TRUE(Shown(kHeart + a.card + "/ItAnsweredSign")) << a.card;
    }
    EXPECT_TRUE(Shown(kHeart + "HeartSubmit"));
    // Locked before submit: another card or rate changes nothing.
    Click(kHeart + "KidCard");
    // The old man was answered last, so his description must remain; an unlocked quiz would now
    // read "10 Years Old Kid".
    EXPECT_EQ(ShownTextOf(kHeart + "PersonDescription"), "75 Years Old Man");
    Click(kHeart + "Rate4");
    // Rate 4 was chosen for none of the five cards, so an outline on it could come only from this
    // click.
    EXPECT_FALSE(Outlined(kHeart + "Rate4"));
    Click(kHeart + "HeartSubmit");
    EXPECT_FALSE(Shown(kHeart + "HeartSubmit"));
    EXPECT_TRUE(Shown(kHeart + "RightRates"));
    EXPECT_TRUE(Shown(kHeart + "HeartRestart"));
    for (const auto& a : kAnswers) {
        // While answering, one card at a time is outlined; after submit all five are, and the
        // colour carries the mark. A right card has green 1 and red 0, a wrong one green 0 and red
        // 1.
        EXPECT_TRUE(Outlined(kHeart + a.card));
        const engine::Color c = OutlineColour(kHeart + a.card);
        EXPECT_EQ(c.g, a.right ? 1.f : 0.f) << a.card;
        EXPECT_EQ(c.r, a.right ? 0.f : 1.f) << a.card;
    }
    Click(kHeart + "HeartRestart");
    EXPECT_FALSE(Shown(kHeart + "HeartRestart"));
    EXPECT_FALSE(Shown(kHeart + "RightRates"));
    EXPECT_EQ(ShownTextOf(kHeart + "PersonDescription"), "Cyclist");
    for (const auto& a : kAnswers) EXPECT_FALSE(Shown(kHeart + a.card + "/ItAnsweredSign"));
    // The same click was ignored while the quiz was locked, so the new description shows that the
    // restart lifted the lock.
    Click(kHeart + "KidCard");
    EXPECT_EQ(ShownTextOf(kHeart + "PersonDescription"), "10 Years Old Kid");
}

TEST_F(TransportationQuizzes, ACardAnsweredEarlierShowsItsRateAgainAndPagingDoesNothing) {
    Open("CirculatoryTab", "CirculatoryRow", "HeartbeatTab");
    // No card is clicked first: the quiz opens on the cyclist, so this rate becomes his answer.
    Click(kHeart + "Rate2");
    Click(kHeart + "KidCard");
    // The kid has no answer yet, so the cyclist's rate must not stay outlined on his card.
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(Outlined(kHeart + "Rate" + std::to_string(k)));
    Click(kHeart + "CyclistCard");
    EXPECT_TRUE(Outlined(kHeart + "Rate2"));
    auto* quiz = Obj(kHeart)->GetComponent<HeartBeatQuiz>();
    // Called on the component directly rather than through a button. Index 0 is the cyclist,
    // chosen again just above.
    quiz->Button_Next();
    quiz->Button_Previous();
    EXPECT_EQ(quiz->selectedCardIndex, 0);
}

// --- the kidney quiz -----------------------------------------------------------------------------

const std::string kKidneyQ = kKidney + "KidneyQuestions/";

TEST_F(TransportationQuizzes, TheKidneyQuizPagesKeepsEachChoiceAndScoresTenARightAnswer) {
    // The options chosen for the four questions, and the score they make (right: 2, 3, 1, 4).
    const struct {
        // Ten for each match with 2, 3, 1, 4. The last row, 2, 1, 1, 3, matches at the first and
        // third questions and so makes 20; the middle row matches nowhere and makes 0.
        int options[4];
        int score;
    } kCases[] = {{{2, 3, 1, 4}, 40}, {{1, 1, 2, 2}, 0}, {{2, 1, 1, 3}, 20}};
    // The cases run one after another in the same scene, so the second and third also depend on
    // the done button having cleared the run before.
    for (const auto& c : kCases) {
        Open("ExcretoryTab", "ExcretoryRow", "KidneyQuizTab");
        const std::string first = ShownTextOf(kKidneyQ + "QuestionText");
        Click(kKidneyQ + "KidneyQuestionsPrevious");
        EXPECT_EQ(ShownTextOf(kKidneyQ + "QuestionText"), first) << "nothing before the first question";
        for (int q = 0; q < 4; ++q) {
            EXPECT_FALSE(Shown(kKidney + "KidneySubmit"));
            Click(kKidneyQ + "KidneyQuestionsOption" + std::to_string(c.options[q]));
            // No next after the fourth answer, so the quiz stays on the last question and one
            // press of previous lands on the third, whose choice is options[2].
            if (q < 3) Click(kKidneyQ + "KidneyQuestionsNext");
        }
        // Back a question: its choice is outlined again.
        Click(kKidneyQ + "KidneyQuestionsPrevious");
        EXPECT_TRUE(Outlined(kKidneyQ + "KidneyQuestionsOption" + std::to_string(c.options[2])));
        ASSERT_TRUE(Shown(kKidney + "KidneySubmit"));
        Click(kKidney + "KidneySubmit");
        EXPECT_FALSE(Shown(kKidney + "KidneyQuestions"));
        EXPECT_EQ(ShownTextOf(kKidney + "KidneyResults/KidneyTotal"), "Total Score : " + std::to_string(c.score));
        EXPECT_EQ(ShownTextOf(kKidney + "KidneyResults/KidneyRow1/RightAns"), "Right Ans : Kidney");
        // The right answer's text is the same in all three cases, but the two signs follow the
        // choice and exclude each other. Option 2 is right for question one.
        EXPECT_EQ(Shown(kKidney + "KidneyResults/KidneyRow1/RightSign"), c.options[0] == 2);
        EXPECT_EQ(Shown(kKidney + "KidneyResults/KidneyRow1/WrongSign"), c.options[0] != 2);
        // Done: the tab list, and the quiz afresh when entered again.
        Click(kKidney + "KidneyDone");
        EXPECT_TRUE(Shown("UICanvas/TabBar/ExcretoryTab"));
        EXPECT_TRUE(Shown("UICanvas/LabelsButton"));
    }
    // One more entry after the last case, which had chosen options 1, 2 and 3: none of the four
    // may still be outlined on the first question.
    Open("ExcretoryTab", "ExcretoryRow", "KidneyQuizTab");
    EXPECT_TRUE(Shown(kKidneyQ + "QuestionText"));
    EXPECT_FALSE(Shown(kKidney + "KidneySubmit"));
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(Outlined(kKidneyQ + "KidneyQuestionsOption" + std::to_string(k)));
}

// --- the blood activity quiz ---------------------------------------------------------------------

const std::string kPictures = kBlood + "PictureQuestions/";

// Pictures and parts are numbered from 1. This path ends in a slash and is used as a prefix as
// well as by itself, while Part gives the path of the clickable part with no slash.
std::string Panel(int k) { return kPictures + "PictureQuizPanel/PictureQuestion" + std::to_string(k) + "/"; }
std::string Part(int k, int option) { return Panel(k) + "BloodPicture/Part" + std::to_string(option); }

TEST_F(TransportationQuizzes, TheBloodQuizsHintShowsTheNamesAndHalvesARightAnswer) {
    // (hint presses before the answer, the answer, the score of the first picture question).
    const struct {
        // The hint button is a toggle, so two presses leave the names hidden and a right answer
        // earns the full 10. One press leaves them showing and halves it to 5; a wrong answer
        // makes 0 in either state.
        int hints;
        int option;
        int score;
    } kCases[] = {{0, 1, 10}, {1, 1, 5}, {2, 1, 10}, {1, 2, 0}};
    for (const auto& c : kCases) {
        Open("CirculatoryTab", "CirculatoryRow", "BloodTab");
        // Also a check on the reopening: the case before the third leaves the hint on, and the
        // names must be hidden again on entry.
        EXPECT_FALSE(Shown(Part(1, 1) + "/RedCellLabel")) << "the names start hidden";
        for (int h = 0; h < c.hints; ++h) Click(kPictures + "HintButton");
        EXPECT_EQ(Shown(Part(1, 1) + "/RedCellLabel"), c.hints % 2 == 1);
        Click(Part(1, c.option));
        // The rest right without the hint: 10 each.
        Click(kPictures + "PictureNext");
        Click(Part(2, 2));
        Click(kPictures + "PictureNext");
        Click(Part(3, 3));
        Click(kPictures + "PictureNext");
        ASSERT_TRUE(Shown(kBlood + "BloodQuestions/QuestionText"));
        Click(kBlood + "BloodQuestions/BloodQuestionsOption2");
        // Four of the five questions are answered here, three pictures and one text; submit waits
        // for the last.
        EXPECT_FALSE(Shown(kBlood + "BloodSubmit"));
        Click(kBlood + "BloodQuestions/BloodQuestionsNext");
        Click(kBlood + "BloodQuestions/BloodQuestionsOption3");
        ASSERT_TRUE(Shown(kBlood + "BloodSubmit"));
        Click(kBlood + "BloodSubmit");
        // The 40 is the other four questions at 10 each, giving totals of 50, 45, 50 and 40. The
        // 45 also shows that a hint used on the first picture takes nothing from the later ones.
        EXPECT_EQ(ShownTextOf(kBlood + "BloodResults/BloodTotal"), "Total Score : " + std::to_string(c.score + 40));
        EXPECT_EQ(ShownTextOf(kBlood + "BloodResults/BloodRow1/RightAns"), "Right Ans : Red blood cell");
        Click(kBlood + "BloodDone");
        EXPECT_TRUE(Shown("UICanvas/TabBar/CirculatoryTab"));
    }
}

TEST_F(TransportationQuizzes, PagingPastTheLastPictureGoesToTheTextQuestionsAndBack) {
    Open("CirculatoryTab", "CirculatoryRow", "BloodTab");
    // Fetched while the pictures are showing and read later, after the whole group has been
    // hidden.
    auto* pictures = Obj(kPictures)->GetComponent<PictureWithOptionsQuiz>();
    Click(kPictures + "PicturePrevious");
    EXPECT_TRUE(Shown(Panel(1)));
    Click(kPictures + "PictureNext");
    Click(kPictures + "PictureNext");
    EXPECT_TRUE(Shown(Panel(3)));
    EXPECT_FALSE(Shown(Panel(1)));
    Click(kPictures + "PictureNext");
    EXPECT_FALSE(Shown(kPictures));
    EXPECT_TRUE(Shown(kBlood + "BloodQuestions"));
    // The counter is zero-based and stops at 2, the third picture, instead of running past the
    // end. Previous from the text questions then returns to that picture.
    EXPECT_EQ(pictures->questionCounter, 2);
    Click(kBlood + "BloodQuestions/BloodQuestionsPrevious");
    EXPECT_TRUE(Shown(Panel(3)));
    EXPECT_FALSE(Shown(kBlood + "BloodQuestions"));
}

TEST_F(TransportationQuizzes, AnswersChangedAfterTheHintKeepTheLastHintStateAndResetHidesSubmit) {
    Open("CirculatoryTab", "CirculatoryRow", "BloodTab");
    Click(kPictures + "HintButton");
    Click(Part(1, 2));
    // The second press turns the hint off before the answer is changed. What is stored must be the
    // state at the latest answer, not whether the hint was ever on.
    Click(kPictures + "HintButton");
    Click(Part(1, 1));
    auto* pictures = Obj(kPictures)->GetComponent<PictureWithOptionsQuiz>();
    // The questions are indexed from 0 but the stored option counts from 1, as the part names do:
    // this is picture one with Part1 chosen.
    EXPECT_EQ(pictures->questions[0].answeredOptionIndex, 1);
    EXPECT_FALSE(pictures->questions[0].wasHintOn);
    EXPECT_TRUE(Outlined(Part(1, 1)));
    EXPECT_FALSE(Outlined(Part(1, 2)));
    for (int k = 2; k <= 3; ++k) {
        Click(kPictures + "PictureNext");
        Click(Part(k, k));
    }
    Click(kPictures + "PictureNext");
    // Option 1 is not the right answer to either text question, yet submit still appears: it needs
    // every question answered, not answered well.
    Click(kBlood + "BloodQuestions/BloodQuestionsOption1");
    Click(kBlood + "BloodQuestions/BloodQuestionsNext");
    Click(kBlood + "BloodQuestions/BloodQuestionsOption1");
    ASSERT_TRUE(Shown(kBlood + "BloodSubmit"));
    Click("UICanvas/ResetButton");
    EXPECT_FALSE(Shown(kBlood + "BloodSubmit"));
    EXPECT_TRUE(Shown(Panel(1)));
    EXPECT_FALSE(Outlined(Part(1, 1)));
    EXPECT_TRUE(kit::AtStep(kBloodQuiz));
}

// --- the xylem and phloem cards ------------------------------------------------------------------

std::string Card(int k) { return kCards + "Card" + std::to_string(k); }

TEST_F(TransportationQuizzes, ACardTurnsUpPulsesAndOnlyOneIsChosenAtATime) {
    Open("PlantsTab", "PlantsRow", "CardQuizTab");
    auto* quiz = Obj(kCards)->GetComponent<TransportationQuiz>();
    EXPECT_EQ(quiz->allCards.size(), 6u);
    // A box with no card chosen does nothing.
    Click(kCards + "XylemBox");
    // The card is still in its place and no copy is flying, so the box took nothing.
    EXPECT_TRUE(Shown(Card(1)));
    EXPECT_FALSE(Shown(kCards + "MovingCard"));
    Click(Card(1));
    EXPECT_FALSE(Shown(Card(1) + "/CardBack"));
    EXPECT_TRUE(Obj(Card(1))->GetComponent<HighlightOutline>()->isHighlighting);
    // Chosen again: the pulse stops, the card stays face up.
    Click(Card(1));
    EXPECT_FALSE(Obj(Card(1))->GetComponent<HighlightOutline>()->isHighlighting);
    EXPECT_FALSE(Shown(Card(1) + "/CardBack"));
    // Another chosen: the one before turns face down.
    Click(Card(2));
    // Unlike a second click on the same card, which leaves it face up, moving the choice to
    // another card must hide the first one's face and stop its pulse.
    Click(Card(3));
    EXPECT_TRUE(Shown(Card(2) + "/CardBack"));
    EXPECT_FALSE(Obj(Card(2))->GetComponent<HighlightOutline>()->isHighlighting);
    EXPECT_TRUE(Obj(Card(3))->GetComponent<HighlightOutline>()->isHighlighting);
}

TEST_F(TransportationQuizzes, SortedCardsFlyToTheirBoxAndSubmitShowsEachRightBoxAndMark) {
    Open("PlantsTab", "PlantsRow", "CardQuizTab");
    // Cards 1, 3, 5 belong in the xylem; card 2 is put there wrongly.
    const struct {
        // Here named is the box the card belongs in, shown after submit, not the one it was put
        // in: card 2 goes into the xylem box but must be named PHLOEM. Card 5 is the other wrong
        // one, put in the phloem box.
        int card;
        const char* box;
        bool right;
        const char* named;
    } kSorts[] = {{1, "XylemBox", true, "XYLEM"},  {2, "XylemBox", false, "PHLOEM"}, {3, "XylemBox", true, "XYLEM"},
                  {4, "PhloemBox", true, "PHLOEM"}, {5, "PhloemBox", false, "XYLEM"}, {6, "PhloemBox", true, "PHLOEM"}};
    for (const auto& s : kSorts) {
        Click(Card(s.card));
        Click(kCards + s.box);
        // The card itself disappears at once and the moving copy stands in for it during the
        // flight.
        EXPECT_FALSE(Shown(Card(s.card)));
        EXPECT_TRUE(Shown(kCards + "MovingCard"));
        // This matters most on the sixth card: all are sorted by then, but submit must wait until
        // the last copy has landed.
        EXPECT_FALSE(Shown(kCards + "CardSubmit")) << "not before the copy reaches the box";
        // Long enough for the copy to arrive and be hidden. The sorts share one MovingCard object,
        // so the next begins only after this one has ended.
        world.RunFor(4);
        EXPECT_FALSE(Shown(kCards + "MovingCard"));
    }
    EXPECT_TRUE(Shown(kCards + "CardSubmit"));
    Click(kCards + "CardSubmit");
    EXPECT_FALSE(Shown(kCards + "XylemBox"));
    EXPECT_TRUE(Shown(kCards + "CardRestart"));
    for (const auto& s : kSorts) {
        EXPECT_EQ(ShownTextOf(Card(s.card) + "/Answer/RightBox"), s.named);
        const engine::Color c = Obj(Card(s.card) + "/Answer/Mark")->GetComponent<engine::Image>()->color;
        EXPECT_EQ(c.g, s.right ? 1.f : 0.f) << s.card;
    }
    Click(kCards + "CardRestart");
    EXPECT_TRUE(Shown(kCards + "XylemBox"));
    EXPECT_FALSE(Shown(kCards + "CardRestart"));
    // A restart must undo both the turning and the marking, so the six cards are back, face down
    // and without their answers.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(Shown(Card(k) + "/CardBack"));
        EXPECT_FALSE(Shown(Card(k) + "/Answer"));
    }
}

TEST_F(TransportationQuizzes, ResettingTheCardQuizMidFlightLeavesNothingChosenOrFlying) {
    Open("PlantsTab", "PlantsRow", "CardQuizTab");
    Click(Card(1));
    Click(kCards + "XylemBox");
    // Chosen while the first card's copy is still in flight, so the reset has two things to clear:
    // a flight and a choice.
    Click(Card(2));
    Click("UICanvas/ResetButton");
    // The same wait that lets a flight finish in the sorting test, so a flight that outlived the
    // reset would have had time to land and show its effects.
    world.RunFor(4);
    EXPECT_FALSE(Shown(kCards + "MovingCard"));
    EXPECT_FALSE(Shown(kCards + "CardSubmit"));
    // Had the reset left card 2 chosen, this click would send it to the box and hide it.
    Click(kCards + "PhloemBox");
    EXPECT_TRUE(Shown(Card(2)));
    EXPECT_TRUE(kit::AtStep(kCardQuiz));
}

// --- the frame around the quizzes ----------------------------------------------------------------

TEST_F(TransportationQuizzes, EachQuizsResetShowsItsOwnStepAndTheWayBackLeavesTheGuidanceAtRest) {
    const struct {
        const char* topic;
        const char* row;
        const char* tab;
        const Lab::Step* step;
    } kCases[] = {{"CirculatoryTab", "CirculatoryRow", "BloodTab", &kBloodQuiz},
                  {"CirculatoryTab", "CirculatoryRow", "HeartbeatTab", &kHeartbeatQuiz},
                  {"ExcretoryTab", "ExcretoryRow", "KidneyQuizTab", &kKidneyQuizStep},
                  {"PlantsTab", "PlantsRow", "CardQuizTab", &kCardQuiz}};
    for (const auto& c : kCases) {
        Open(c.topic, c.row, c.tab);
        EXPECT_TRUE(kit::AtStep(*c.step)) << c.tab << ": chosen, the quiz shows its step";
        // Moves the guidance to another step first; otherwise the check after the reset would pass
        // on the step left there by opening the quiz.
        kit::JumpToStep(kCirculatoryConcept);
        Click("UICanvas/ResetButton");
        EXPECT_TRUE(kit::AtStep(*c.step)) << c.tab << ": its reset shows it again";
        // Going back shows the topic tabs again, which the next case needs in order to open its
        // own quiz.
        Click("UICanvas/TabsBackButton");
        EXPECT_EQ(kit::GuidanceCounter(), kGuidanceAtRest) << c.tab;
        EXPECT_TRUE(Shown("UICanvas/TabBar/" + std::string(c.topic)));
        EXPECT_TRUE(Shown("UICanvas/LabelsButton")) << "the way back brings the labels button back";
    }
}

}  // namespace
