// The kit's light quiz bound the way a module binds it: a tile is picked, then a category; submit
// marks every tile and keeps the right ones locked; unless all six are right the others are freed
// again 3 s later, and all right the quiz closes 3 s later. It puts the lab's bottom bar away on
// the lab's bus while it is open.
#include "experiments/kit/quiz/Basic2dQuiz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace QuizRef {

inline constexpr char kModule[] = "QuizRef";
using Lab = kit::Module<kModule>;

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class Basic2dQuiz : public Lab::Thin<Basic2dQuiz, kit::Basic2dQuiz, "Basic2dQuiz"> {};

}  // namespace QuizRef

QUILLET_REGISTER(QuizRefModule) {
    kit::RegisterThin<QuizRef::Lab, QuizRef::EventManager, QuizRef::Basic2dQuiz>();
}

namespace {

using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;

const std::vector<std::string> kTiles = {"Aluminium Sheet", "Mirror",       "CD",
                                         "Polythene",       "Wooden Board", "Cloth"};
const std::vector<std::string> kCategories = {"Transparent", "Translucent", "Opaque"};

std::string Scene() {
    std::string s = R"({"objects":[{"name":"Bus","components":[{"type":"QuizRef.EventManager"}]},)";
    int id = 10;
    std::string lhs, rhs;
    for (const std::string& t : kTiles) {
        s += R"({"id":)" + std::to_string(id) + R"(,"name":")" + t + R"(","components":[{"type":"Button"}],
            "children":[{"name":"Answer","components":[{"type":"Text","text":""}]},
                        {"name":"Right","active":false},{"name":"Wrong","active":false}]},)";
        lhs += std::string(lhs.empty() ? "" : ",") + R"({"ref":)" + std::to_string(id++) +
               R"(,"component":"Button"})";
    }
    for (const std::string& c : kCategories) {
        s +=
            R"({"id":)" + std::to_string(id) + R"(,"name":")" + c + R"(","components":[{"type":"Button"}]},)";
        rhs += std::string(rhs.empty() ? "" : ",") + R"({"ref":)" + std::to_string(id++) +
               R"(,"component":"Button"})";
    }
    s += R"({"name":"Quiz","components":[{"type":"QuizRef.Basic2dQuiz","LHSButtons":[)" + lhs +
         R"(],"RHSButtons":[)" + rhs + R"(]}]}]})";
    return s;
}

struct KitBasic2dQuiz : ::testing::Test {
    engine::testkit::TestWorld world;
    std::vector<std::string> bottomBar;
    kit::Basic2dQuiz* quiz = nullptr;
    void SetUp() override {
        auto r = world.LoadSceneText(Scene());
        ASSERT_TRUE(r.ok) << r.error;
        kit::ModuleEventBus::StartListening(QuizRef::kModule, "ShowHideBottomUI", [this](const std::any& a) {
            bottomBar.push_back(std::any_cast<std::string>(a));
        });
        world.Step();
        quiz = Any("Quiz")->GetComponent<kit::Basic2dQuiz>();
    }
    void Sort(const std::string& tile, const std::string& category) {
        quiz->SelectLHS(tile);
        quiz->SelectRHS(category);
    }
    bool Locked(const std::string& name) { return !Any(name)->GetComponent<engine::Button>()->interactable; }
};

TEST_F(KitBasic2dQuiz, RightTilesStayLockedAndTheOthersAreFreedAgain) {
    EXPECT_EQ(bottomBar, std::vector<std::string>{"false"});
    EXPECT_TRUE(Locked("Opaque"));  // no category before a tile
    quiz->SelectLHS("Cloth");
    EXPECT_FALSE(Locked("Opaque"));
    EXPECT_TRUE(Locked("Mirror"));
    quiz->SelectRHS("Opaque");
    EXPECT_EQ(TextOf("Cloth/Answer"), "Opaque");
    Sort("Polythene", "Translucent");
    quiz->SubmitAnswers();
    EXPECT_TRUE(Shown("Cloth/Wrong"));   // the cloth lets some light through
    EXPECT_TRUE(Shown("Mirror/Wrong"));  // an empty label is wrong
    EXPECT_TRUE(Shown("Polythene/Right"));
    world.RunFor(3.2f);
    EXPECT_FALSE(Shown("Cloth/Wrong"));
    EXPECT_FALSE(Locked("Cloth"));
    EXPECT_TRUE(Locked("Polythene"));
    EXPECT_EQ(TextOf("Cloth/Answer"), "Opaque");  // the wrong label stays until relabelled
    EXPECT_EQ(bottomBar, std::vector<std::string>{"false"});
}

TEST_F(KitBasic2dQuiz, AllSixRightBringTheBarBackAndCloseTheQuiz) {
    for (const std::string& t : kTiles) Sort(t, kit::Basic2dQuiz::CategoryOf(t));
    quiz->SubmitAnswers();
    for (const std::string& t : kTiles) EXPECT_TRUE(Shown(t + "/Right")) << t;
    EXPECT_EQ(bottomBar, (std::vector<std::string>{"false", "true"}));
    EXPECT_TRUE(Shown("Quiz"));
    world.RunFor(3.2f);
    EXPECT_FALSE(Shown("Quiz"));
    // Closing, it asks for the bar (and the glass controls) again.
    EXPECT_EQ(bottomBar.back(), "true");
}

}  // namespace
