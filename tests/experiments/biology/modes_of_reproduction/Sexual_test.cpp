// Pollination and double fertilisation on the explorer's own scene: the videos play to their end
// and open their questions, the options are marked and submitted, the arrows of the matching
// question drawn and judged, the picture questions answered and their marks coloured.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Text.h"
#include "experiments/biology/modes_of_reproduction/Activity.h"
#include "experiments/biology/modes_of_reproduction/Pollination.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/modes_of_reproduction/ModesLab.h"

namespace {

using namespace modes_test;
using namespace Modes_Of_Reproduction;

const std::string kQuestion = kUi + "PollinationQuestion/";
const std::string kMatch = kUi + "MatchingQuestion/";
const std::string kQuiz = kUi + "FertilisationQuiz/";

struct SexualLab : ModesLab {
    void OpenPollination() { Open("SexualTab", "PollinationButton"); }
    // The video watched to its end: the six options come up.
    void WatchPollination() {
        OpenPollination();
        Run(12.5f);
    }
    void OpenFertilisation() { Open("SexualTab", "DoubleFertilisationButton"); }
};

TEST_F(SexualLab, ThePollinationVideoChangesItsCaptionAndItsEndOpensTheQuestion) {
    OpenPollination();
    EXPECT_TRUE(Shown(kUi + "PollinationVideo"));
    auto* player = Any(kUi + "PollinationVideo")->GetComponent<engine::VideoPlayer>();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(Shown(kUi + "TabBar"));
    EXPECT_TRUE(Shown(kUi + "PollinationVideo/PollinationCaption1"));
    Run(8.2f);
    EXPECT_FALSE(Shown(kUi + "PollinationVideo/PollinationCaption1"));
    EXPECT_TRUE(Shown(kUi + "PollinationVideo/PollinationCaption2"));
    // Pause holds the clip: its end and the question wait for Play.
    Click(kUi + "PollinationPause");
    EXPECT_FALSE(player->isPlaying());
    Run(6);
    EXPECT_FALSE(Shown(kUi + "PollinationQuestion"));
    Click(kUi + "PollinationPlay");
    Run(4.5f);
    EXPECT_FALSE(Shown(kUi + "PollinationVideo"));
    EXPECT_TRUE(Shown(kUi + "PollinationQuestion"));
    EXPECT_FALSE(Shown(kUi + "PollinationPause")) << "the video's controls go with it";
}

TEST_F(SexualLab, MarkedOptionsAreColouredByTheKeyAndTheMatchingQuestionFollows) {
    WatchPollination();
    ASSERT_TRUE(Shown(kUi + "PollinationQuestion"));
    EXPECT_FALSE(Shown(kQuestion + "PollSubmit"));
    // Marked and unmarked again, option 5 is white; 1 and 2 stay marked.
    for (const char* o : {"PollOption1", "PollOption2", "PollOption5", "PollOption5"}) Click(kQuestion + o);
    EXPECT_TRUE(Same(Colour(kQuestion + "PollOption1"), kMarked));
    EXPECT_TRUE(Same(Colour(kQuestion + "PollOption5"), kUnmarked));
    Click(kQuestion + "PollSubmit");
    EXPECT_TRUE(Same(Colour(kQuestion + "PollOption1"), kRightMark));
    EXPECT_TRUE(Same(Colour(kQuestion + "PollOption2"), kWrongMark));
    EXPECT_TRUE(Same(Colour(kQuestion + "PollOption3"), kUnmarked)) << "an unmarked option is not judged";
    Run(2.8f);
    EXPECT_FALSE(Shown(kUi + "MatchingQuestion"));
    Run(0.4f);
    EXPECT_TRUE(Shown(kUi + "MatchingQuestion"));
}

TEST_F(SexualLab, EachBoxTakesOneArrowAndSubmittingJudgesThem) {
    WatchPollination();
    Click(kQuestion + "PollOption3");
    Click(kQuestion + "PollOption3");
    Click(kQuestion + "PollSubmit");
    Run(3.2f);
    ASSERT_TRUE(Shown(kUi + "MatchingQuestion"));
    // An option before any box of its pair draws nothing.
    Click(kMatch + "MatchOption1");
    EXPECT_FALSE(Shown(kMatch + "ArrowTop0"));
    // Box 1 to option 1 (the crossing arrow, right); a second option for box 1 draws nothing more.
    Click(kMatch + "MatchBox1");
    Click(kMatch + "MatchOption2");
    EXPECT_TRUE(Shown(kMatch + "ArrowTop1"));
    Click(kMatch + "MatchOption1");
    EXPECT_FALSE(Shown(kMatch + "ArrowTop0"));
    // Box 3 to option 4 (the crossing arrow, wrong in the lower pair).
    Click(kMatch + "MatchBox3");
    Click(kMatch + "MatchOption4");
    EXPECT_TRUE(Shown(kMatch + "ArrowBottom1"));
    Click(kMatch + "MatchSubmit");
    EXPECT_FALSE(Shown(kMatch + "ArrowTop1"));
    EXPECT_TRUE(Shown(kMatch + "GreenArrowTop1"));
    EXPECT_TRUE(Shown(kMatch + "RedArrowBottom1"));
    EXPECT_FALSE(Shown(kMatch + "RedArrowTop0"));
    // Start again: the video anew, the options and the arrows cleared.
    Click(kUi + "PollinationActivity/PollReset");
    EXPECT_TRUE(Shown(kUi + "PollinationVideo"));
    EXPECT_FALSE(Shown(kUi + "MatchingQuestion"));
    for (const char* control : {"PollinationPause", "PollinationPlay"})
        EXPECT_TRUE(Shown(kUi + control)) << control << ": the video's controls, as its tab opens it";
    Run(12.5f);
    EXPECT_TRUE(Same(Colour(kQuestion + "PollOption3"), kUnmarked));
    EXPECT_FALSE(Shown(kQuestion + "PollSubmit"));
}

TEST_F(SexualLab, BackMidVideoLeavesNoQuestionBehind) {
    OpenPollination();
    Run(4);
    Click(kUi + "PollinationActivity/PollBack");
    EXPECT_TRUE(Shown(kUi + "TabBar"));
    EXPECT_FALSE(Shown(kUi + "PollinationVideo"));
    EXPECT_FALSE(Shown(kUi + "PollinationPause"));
    Run(10);
    EXPECT_FALSE(Any(kUi + "PollinationQuestion")->activeSelf());
    OpenPollination();
    EXPECT_TRUE(Shown(kUi + "PollinationVideo/PollinationCaption1")) << "the first caption again";
}

TEST_F(SexualLab, EachAnswerMovesToTheNextPictureAndTheMarksFollowTheAnswers) {
    OpenFertilisation();
    EXPECT_TRUE(Shown(kUi + "FertilisationVideo"));
    Run(20.2f);
    EXPECT_TRUE(Shown(kUi + "FertilisationVideo/FertilisationCaption2"));
    Run(4.5f);
    ASSERT_TRUE(Shown(kUi + "FertilisationQuiz"));
    EXPECT_FALSE(Shown(kUi + "FertilisationVideo"));
    // Answers: right, wrong, none (moved past by Next), right, wrong.
    const char* answers[] = {"FertilisationAnswer", "FertilisationAnswer", nullptr,
                             "DoubleFertilisationAnswer", "FertilisationAnswer"};
    for (int q = 0; q < 5; ++q) {
        SCOPED_TRACE(q);
        EXPECT_TRUE(Shown(kQuiz + "FertilisationPages/FertilisationQuestion" + std::to_string(q + 1)));
        if (!answers[q]) {
            Click(kQuiz + "FertilisationNext");
            continue;
        }
        Click(kQuiz + "FertilisationOptions/" + answers[q]);
        if (q < 4) Run(0.6f);
    }
    EXPECT_TRUE(Shown(kQuiz + "FertilisationSubmit"));
    Click(kQuiz + "FertilisationSubmit");
    ASSERT_TRUE(Shown(kUi + "FertilisationResults"));
    const std::string r = kUi + "FertilisationResults/FertilisationResult";
    EXPECT_TRUE(Same(Colour(r + "1"), kRightMark));
    EXPECT_TRUE(Same(Colour(r + "2"), kWrongMark));
    EXPECT_TRUE(Same(Colour(r + "3"), engine::Color::white())) << "an unanswered question stays white";
    EXPECT_TRUE(Same(Colour(r + "4"), kRightMark));
    EXPECT_TRUE(Same(Colour(r + "5"), kWrongMark));
}

// The two answers read on the white board before a choice and after either: each face is dark under
// its white letters, and the chosen one stands apart from the other.
TEST_F(SexualLab, TheAnswersReadBeforeAndAfterAChoice) {
    OpenFertilisation();
    Run(24.7f);
    ASSERT_TRUE(Shown(kQuiz + "FertilisationOptions"));
    const char* buttons[] = {"FertilisationAnswer", "DoubleFertilisationAnswer"};
    auto readable = [&](const char* button) {
        const std::string path = kQuiz + "FertilisationOptions/" + button;
        const engine::Color face = Colour(path);
        const engine::Color letters = Any(path + "/" + button + "Text")->GetComponent<engine::Text>()->color;
        return on_screen::Lightest(face) < 0.75f && on_screen::Darkest(letters) > 0.85f;
    };
    const struct {
        const char* choose;  // nothing chosen yet, then each in turn
    } moments[] = {{nullptr}, {"FertilisationAnswer"}, {"DoubleFertilisationAnswer"}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.choose ? m.choose : "before a choice");
        if (m.choose) {
            Click(kQuiz + "Fertilisation" + std::string("Previous"));  // back to the first question
            Click(kQuiz + "FertilisationOptions/" + m.choose);
        }
        for (const char* b : buttons) EXPECT_TRUE(readable(b)) << b;
        if (m.choose) {
            const char* other = std::string(m.choose) == buttons[0] ? buttons[1] : buttons[0];
            EXPECT_FALSE(Same(Colour(kQuiz + "FertilisationOptions/" + m.choose),
                              Colour(kQuiz + "FertilisationOptions/" + other)))
                << "the choice does not show";
        }
    }
}

TEST_F(SexualLab, AnswersDoNotOutliveTheVisit) {
    OpenFertilisation();
    Run(24.7f);
    Click(kQuiz + "FertilisationOptions/FertilisationAnswer");
    Run(0.6f);
    Click(kUi + "FertilisationActivity/FertilisationBack");
    EXPECT_FALSE(Shown(kUi + "FertilisationQuiz"));
    EXPECT_TRUE(Shown(kUi + "TabBar"));
    OpenFertilisation();
    Run(24.7f);
    ASSERT_TRUE(Shown(kUi + "FertilisationQuiz"));
    EXPECT_TRUE(Shown(kQuiz + "FertilisationPages/FertilisationQuestion1"))
        << "the quiz opens on its first picture";
    for (int q = 0; q < 4; ++q) Click(kQuiz + "FertilisationNext");
    Click(kQuiz + "FertilisationSubmit");
    EXPECT_TRUE(Same(Colour(kUi + "FertilisationResults/FertilisationResult1"), engine::Color::white()))
        << "the last visit's answer is not marked in this one";
}

}  // namespace
