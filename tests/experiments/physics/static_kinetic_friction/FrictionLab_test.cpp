// The static and kinetic friction lab's own scene, headless at a fixed step: the tab tree and the
// tour's order, the concept bench's limit, graph and quiz (with the mended faults: a slip before any
// point is plotted, a slide carried far past its stop by a long frame, a reset hint on the wrong
// experiment), and the playground's readouts and start-zone watcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/static_kinetic_friction/ConceptController.h"
#include "experiments/physics/static_kinetic_friction/PlaygroundController.h"
#include "experiments/physics/static_kinetic_friction/Window_Graph.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Press;
using engine::testkit::Shown;
using namespace Static_Kinetic_Friction;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/physics/static_kinetic_friction/scenes/Static_Kinetic_Friction.json";
const std::string kConcept = "Controller/Concept/ConceptBench(Clone)/ConceptCanvas/";
const std::string kPlay = "Controller/Playground/PlaygroundBench(Clone)/PlaygroundCanvas/PlaygroundPanel/";

struct FrictionLab : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    ConceptController* OpenConcept() {
        Press("Canvas/TabBar/Concept");
        world.RunFor(0.5f);
        return ConceptController::instance.get();
    }
    PlaygroundController* OpenPlayground() {
        Press("Canvas/TabBar/Playground");
        world.RunFor(0.5f);
        return PlaygroundController::instance.get();
    }
    void Load(float m2) {
        engine::testkit::SetSlider(kConcept + "ConceptPanel/M2SliderRow/M2Slider", m2);
        world.Step();
    }
    engine::Color FieldColour(const std::string& name) {
        return engine::testkit::Any(kConcept + "CoefficientQuiz/" + name)->GetComponent<engine::Image>()->color;
    }
};

TEST_F(FrictionLab, TabsAreTheTwoExperimentsAndTheTourWalksThemInOrder) {
    EXPECT_NE(engine::testkit::Any("Canvas/TabBar/Concept"), nullptr);
    EXPECT_NE(engine::testkit::Any("Canvas/TabBar/Playground"), nullptr);
    const std::vector<std::string> order = {"Concept", "Playground"};
    EXPECT_EQ(UIManager::instance->experimentSequence, order);
}

// In the tour's camera lesson the tabs are locked: a tab pressed there opens no bench under the
// lesson's hints.
TEST_F(FrictionLab, TheTabsTakeNoPressInTheToursCameraLesson) {
    Press("Canvas/TourButton");
    world.RunFor(1);
    Press("Canvas/ObjectivePanel/ObjectiveNext");
    world.RunFor(0.5f);
    for (const char* tab : {"Canvas/TabBar/Concept", "Canvas/TabBar/Playground"}) {
        SCOPED_TRACE(tab);
        GameObject* go = engine::testkit::Any(tab);
        ASSERT_NE(go, nullptr);
        EXPECT_FALSE(go->GetComponent<engine::Button>()->interactable);
        engine::UiTestDriver::ClickUI(go, [this] { world.Step(); });
        world.RunFor(1);
    }
    EXPECT_EQ(engine::testkit::Any("Controller/Concept/ConceptBench(Clone)"), nullptr);
    EXPECT_EQ(engine::testkit::Any("Controller/Playground/PlaygroundBench(Clone)"), nullptr);
    EXPECT_TRUE(Shown("Canvas/leftClickI")) << "the lesson still asks for the left view";
}

TEST_F(FrictionLab, TheBlockHoldsUntilTheLoadPassesTheLimitThenSlidesToTheQuiz) {
    ConceptController* c = OpenConcept();
    ASSERT_NE(c, nullptr);
    // Granite and M1 = 3: the limit is 1.29 kg.
    Press(kConcept + "ConceptPanel/ApplyLoadButton");
    world.Step();
    EXPECT_FLOAT_EQ(c->Resultvalue, 3 * 0.43f);
    Load(1.29f);
    EXPECT_FALSE(c->Sliding());
    EXPECT_TRUE(Shown("Controller/Concept/ConceptBench(Clone)/NotMovingLabel"));
    Load(1.3f);
    EXPECT_TRUE(c->Sliding());
    // Once it slides the load can no longer be changed.
    world.Step();
    EXPECT_FALSE(c->SmallSlider->interactable);
    world.RunFor(40);
    EXPECT_FALSE(c->Sliding());
    EXPECT_LE(c->bigTravel, 100);
    EXPECT_TRUE(Shown(kConcept + "CoefficientQuiz"));
}

TEST_F(FrictionLab, ALongFrameEndsTheSlideWithItsQuiz) {
    // A frame that carries the travel far past the stop (a fast clock) still ends at the stop and
    // opens the quiz, rather than ending the run without it.
    ConceptController* c = OpenConcept();
    Press(kConcept + "ConceptPanel/ApplyLoadButton");
    world.Step();
    Load(3.0f);
    world.Step(2.0f);
    world.Step(2.0f);
    world.Step();
    EXPECT_FLOAT_EQ(c->bigTravel, 100);
    world.RunFor(4);
    EXPECT_TRUE(Shown(kConcept + "CoefficientQuiz"));
}

TEST_F(FrictionLab, TheHangingBlockAndItsStringFallBesideTheTableNotThroughIt) {
    // Hidden under the table's top the hanging block could not be seen until it had dropped, and the
    // string ran through the wood.
    ConceptController* c = OpenConcept();
    const std::string bench = "Controller/Concept/ConceptBench(Clone)/";
    engine::Transform* table = engine::testkit::Any(bench + "ConceptTable")->transform();
    const float edge = table->localPosition.x + table->localScale.x / 2;
    auto leftSide = [](GameObject* go) {
        return go->transform()->localPosition.x - go->transform()->localScale.x / 2;
    };
    Press(kConcept + "ConceptPanel/ApplyLoadButton");
    world.Step();
    for (float m2 : {0.2f, 1.0f, 3.0f}) {
        Load(m2);
        world.RunFor(m2 < 3 ? 0.2f : 40);
        EXPECT_GT(leftSide(c->WoodblockSmall.get()), edge) << "hanging block at m2 = " << m2;
        EXPECT_GT(c->RopeDown->transform()->localPosition.x, edge) << "string down at m2 = " << m2;
    }
}

// From the view the bench opens on, the hanging block is in sight as the load is applied and while
// it is raised: a look from the camera at its corners meets the block before the table's top. Beside
// the table's end but under its near corner, it was hidden for the whole of the experiment.
TEST_F(FrictionLab, TheHangingBlockIsInSightFromTheFrontView) {
    ConceptController* c = OpenConcept();
    const std::string bench = "Controller/Concept/ConceptBench(Clone)/";
    const auto* top = engine::testkit::Any(bench + "ConceptTable")->GetComponent<engine::Renderer>();
    ASSERT_NE(top, nullptr);
    Press(kConcept + "ConceptPanel/ApplyLoadButton");
    world.Step();
    for (float m2 : {0.2f, 1.0f}) {
        SCOPED_TRACE(m2);
        Load(m2);
        world.RunFor(0.2f);
        engine::Camera* cam = engine::Camera::main();
        const engine::Bounds block = c->WoodblockSmall->GetComponent<engine::Renderer>()->bounds();
        const engine::Vector3 eye = cam->transform()->position();
        for (float fx : {0.f, 1.f})
            for (float fy : {0.f, 1.f}) {
                const engine::Vector3 corner{fx ? block.max().x : block.min().x,
                                             fy ? block.max().y : block.min().y, block.min().z};
                const engine::Vector3 to = corner - eye;
                const engine::Ray look{eye, to.normalized()};
                const float hit = on_screen::EntersBox(look, top->bounds());
                EXPECT_TRUE(hit < 0 || hit > to.magnitude())
                    << "the table's top hides the block's corner " << fx << ", " << fy;
            }
    }
}

// In the tour, the card that names what the bench shows stands clear of it: the bench's own label
// over the slab ("The load pulls the block", "Not moving") was under the card, its ends peeking out;
// and the graph and the controls beside it leave the label whole.
TEST_F(FrictionLab, TheTourCardsLeaveTheBenchLabelsInSight) {
    for (const char* step :
         {"Canvas/TourButton", "Canvas/ObjectivePanel/ObjectiveNext", "Canvas/CamViewButtons/LeftViewButton",
          "Canvas/CamViewButtons/FrontViewButton", "Canvas/camZoomClickI/ZoomHintButton",
          "Canvas/camOrbitClickI/OrbitHintButton",
          "Canvas/TabBar/Concept/TabHint/TabHintActions/TabHintStart",
          "Controller/Concept/ConceptBench(Clone)/ConceptCanvas/ConceptPanel/GraniteButton"}) {
        SCOPED_TRACE(step);
        Press(step);
        world.RunFor(1.5f);
    }
    engine::testkit::SetSlider(kConcept + "ConceptPanel/M1SliderRow/M1Slider", 4);
    world.RunFor(1.5f);
    Press(kConcept + "ConceptPanel/ApplyLoadButton");
    world.RunFor(1.5f);
    const auto shownCard = [] {
        for (int i = 0; i < 12; ++i)
            if (GameObject* c =
                    engine::testkit::Obj(kConcept + "ConceptCards/ConceptCard" + std::to_string(i)))
                return c;
        return static_cast<GameObject*>(nullptr);
    };
    struct Case {
        float m2;
        const char* label;
    };
    for (Case c : {Case{0.2f, "LoadLabel"}, Case{1.1f, "NotMovingLabel"}}) {
        SCOPED_TRACE(c.label);
        Load(c.m2);
        world.RunFor(1.5f);
        GameObject* card = shownCard();
        GameObject* label =
            engine::testkit::Obj(std::string("Controller/Concept/ConceptBench(Clone)/") + c.label);
        ASSERT_TRUE(card && label) << "a card and the label are up";
        const auto* words = label->GetComponent<engine::TextMesh>();
        ASSERT_NE(words, nullptr);
        // The words' box, as wide as their longest line (the helper measures one line).
        const on_screen::Word one = on_screen::WordOnScreen(*words);
        std::size_t longest = 0, from = 0;
        for (std::size_t end; (end = words->text.find('\n', from)) != std::string::npos; from = end + 1)
            longest = std::max(longest, end - from);
        longest = std::max(longest, words->text.size() - from);
        const float wide = (one.box.width - one.high) * float(longest) / float(words->text.size()) + one.high;
        const engine::Rect said{one.box.x + (one.box.width - wide) / 2, one.box.y, wide, one.box.height};
        EXPECT_FALSE(on_screen::Laid(card).Overlaps(said))
            << "the card " << card->name << " covers the label";
        for (const char* panel : {"Window_Graph", "ConceptPanel"})
            if (GameObject* p = engine::testkit::Obj(kConcept + panel)) {
                EXPECT_FALSE(on_screen::Laid(p).Overlaps(said)) << panel << " covers the label";
            }
    }
}

TEST_F(FrictionLab, TheGraphClimbsByAcceptedLoadsAndDropsWhenTheBlockSlips) {
    ConceptController* c = OpenConcept();
    Window_Graph* g = Window_Graph::instance.get();
    ASSERT_NE(g, nullptr);
    Press(kConcept + "ConceptPanel/ApplyLoadButton");
    world.Step();
    struct Case {
        float m2;
        int points;
    } cases[] = {{0.35f, 1}, {0.44f, 1}, {0.46f, 2}, {0.5f, 2}, {0.6f, 3}};
    for (const Case& k : cases) {
        Load(k.m2);
        EXPECT_EQ(g->PointCount(), k.points) << "after m2 = " << k.m2;
    }
    Load(2.0f);
    world.Step();
    EXPECT_TRUE(g->doonce);
    // The static line ends at the limit (1.29 kg), the drop 30 px below it.
    EXPECT_EQ(g->PointCount(), 5);
    EXPECT_EQ(g->a, static_cast<int>(GraphX(3 * 0.43f)) - 30);
    EXPECT_FALSE(c->SmallSlider->interactable);
    // Reset empties the plot.
    Press("Canvas/ResetButton");
    world.RunFor(0.5f);
    EXPECT_EQ(Window_Graph::instance->PointCount(), 0);
}

TEST_F(FrictionLab, ASlipOnTheFirstLoadStillDrawsTheLevelsFromTheLimit) {
    OpenConcept();
    Window_Graph* g = Window_Graph::instance.get();
    Press(kConcept + "ConceptPanel/ApplyLoadButton");
    world.Step();
    Load(2.5f);
    world.Step();
    ASSERT_NE(g->latest(), nullptr);
    // Two level lines and their labels, static friction's at the limit and kinetic friction's, each
    // named as on the axis and the readout (the limit's read "fi", a letter the lab names nothing by);
    // the drop point below the limit's.
    std::vector<std::string> labels;
    for (engine::Transform* t : g->graphContainer->children())
        if (t->gameObject()->name == "fk") labels.push_back(engine::testkit::TextOf(t->gameObject()));
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].rfind("f<sub>s</sub>= ", 0), 0u) << labels[0];
    EXPECT_EQ(labels[1].rfind("f<sub>k</sub>= ", 0), 0u) << labels[1];
    EXPECT_EQ(g->a, static_cast<int>(GraphX(3 * 0.43f)) - 30);
}

TEST_F(FrictionLab, TheQuizJudgesEachCoefficientWithinFivePercent) {
    ConceptController* c = OpenConcept();
    c->Co_Staticfriction = 0.43f;
    c->co_kninaticfrition = 0.35f;
    auto* s = engine::testkit::Any(kConcept + "CoefficientQuiz/MuStaticRow/MuStaticInput")->GetComponent<engine::InputField>();
    auto* k = engine::testkit::Any(kConcept + "CoefficientQuiz/MuKineticRow/MuKineticInput")->GetComponent<engine::InputField>();
    struct Case {
        const char *mus, *muk;
        bool sGreen, kGreen, sRed, kRed;
    } cases[] = {{"0.41", "0.35", true, true, false, false}, {"0.40", "0.36", false, true, true, false},
                 {"0.45", "", false, false, false, true},    {"", "", false, false, true, true},
                 {"x", "0.34", false, true, true, false}, {"0.43", "0.33", true, false, false, true}};
    for (const Case& q : cases) {
        s->SetTextWithoutNotify(q.mus);
        k->SetTextWithoutNotify(q.muk);
        s->GetComponent<engine::Image>()->color = k->GetComponent<engine::Image>()->color = engine::Color(1, 1, 1, 1);
        c->submit();
        const engine::Color sc = s->GetComponent<engine::Image>()->color, kc = k->GetComponent<engine::Image>()->color;
        EXPECT_EQ(sc.g > 0.8f && sc.r < 0.6f, q.sGreen) << q.mus << " / " << q.muk;
        EXPECT_EQ(kc.g > 0.8f && kc.r < 0.6f, q.kGreen) << q.mus << " / " << q.muk;
        EXPECT_EQ(sc.r == 1 && sc.g < 0.5f, q.sRed) << q.mus << " / " << q.muk;
        EXPECT_EQ(kc.r == 1 && kc.g < 0.5f, q.kRed) << q.mus << " / " << q.muk;
        EXPECT_TRUE(c->showanswer->interactable);
    }
}

// The sliding label stays up after the slide, behind the quiz that follows it: the quiz's card is
// opaque, so the label does not show through it.
TEST_F(FrictionLab, TheSlidingLabelDoesNotShowThroughTheQuiz) {
    OpenConcept();
    Press(kConcept + "ConceptPanel/ApplyLoadButton");
    world.Step();
    Load(3.0f);
    world.RunFor(40);
    ASSERT_TRUE(Shown(kConcept + "CoefficientQuiz"));
    EXPECT_TRUE(Shown("Controller/Concept/ConceptBench(Clone)/MovingLabel"));
    EXPECT_EQ(engine::testkit::Any(kConcept + "CoefficientQuiz")->GetComponent<engine::Image>()->color.a, 1.f);
}

// The quiz's answer fields stand out from its card, so the student sees where to type: as the quiz
// opens, and again once an answer was shown and the quiz closed.
TEST_F(FrictionLab, TheQuizAnswerFieldsStandOutFromTheirCard) {
    ConceptController* c = OpenConcept();
    const engine::Color card = engine::testkit::Any(kConcept + "CoefficientQuiz")->GetComponent<engine::Image>()->color;
    auto apart = [&](const std::string& field) {
        const engine::Color f = FieldColour(field);
        return std::max({std::abs(card.r - f.r), std::abs(card.g - f.g), std::abs(card.b - f.b)});
    };
    for (const char* stage : {"opened", "closed"}) {
        EXPECT_GT(apart("MuStaticRow/MuStaticInput"), 0.08f) << stage;
        EXPECT_GT(apart("MuKineticRow/MuKineticInput"), 0.08f) << stage;
        c->Hint();
        world.RunFor(11);
    }
}

TEST_F(FrictionLab, TheResetHintAfterTheQuizResetsTheConceptNotTheLastExperimentBuilt) {
    ConceptController* c = OpenConcept();
    c->cross();
    world.RunFor(7);
    GameObject* hint = engine::testkit::Any("Canvas/ResetButton/ResetHint");
    ASSERT_TRUE(hint && hint->activeInHierarchy());
    Press("Canvas/ResetButton/ResetHint/ResetHintActions/ResetHintStart");
    world.RunFor(0.5f);
    EXPECT_NE(ConceptController::instance.get(), c);  // a fresh bench
    EXPECT_NE(ConceptController::instance.get(), nullptr);
}

TEST_F(FrictionLab, ThePlaygroundReadsOutThePullAndOffersTheResetOnceTheBlockLeaves) {
    PlaygroundController* p = OpenPlayground();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->co_static, 0.8f);
    Press(kPlay + "GraniteButton");
    world.Step();
    EXPECT_FLOAT_EQ(p->co_static, 0.43f);
    Press(kPlay + "SetMassButton");
    Press(kPlay + "SetAngleButton");
    engine::testkit::SetSlider(kPlay + "ForceSliderRow/ForceSlider", 200);
    world.RunFor(0.5f);
    EXPECT_EQ(engine::testkit::TextOf("Controller/Playground/PlaygroundBench(Clone)/PlaygroundCanvas/Readouts/NormalText"),
              "N : 500 N");
    EXPECT_FALSE(p->last().moves);
    GameObject* hint = engine::testkit::Any("Canvas/ResetButton/ResetHint");
    EXPECT_FALSE(hint->activeSelf());
    engine::testkit::SetSlider(kPlay + "ForceSliderRow/ForceSlider", 600);
    world.RunFor(2);
    EXPECT_TRUE(p->last().moves);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_FALSE(p->Allslider[2]->interactable);
}

// A push shows what pushes: the hand on the block's far face and the push's arrow pointing into the
// block, with no rope lying through the hand and no pull arrow left pointing the other way; back to a
// pull, the rope, its hand and the pull's arrow return.
TEST_F(FrictionLab, APushShowsTheHandAndItsArrowNotTheRopeAndThePull) {
    PlaygroundController* p = OpenPlayground();
    ASSERT_NE(p, nullptr);
    Press(kPlay + "SetMassButton");
    Press(kPlay + "SetAngleButton");
    struct Case {
        float force;
        bool pulling;
    };
    for (Case c : {Case{-300, false}, Case{200, true}}) {
        SCOPED_TRACE(c.force);
        engine::testkit::SetSlider(kPlay + "ForceSliderRow/ForceSlider", c.force);
        world.RunFor(0.3f);
        EXPECT_EQ(p->Rope->activeInHierarchy(), c.pulling) << "the rope";
        EXPECT_EQ(p->RF->activeInHierarchy(), c.pulling) << "the pulling hand";
        EXPECT_EQ(p->LF->activeInHierarchy(), !c.pulling) << "the pushing hand";
        EXPECT_EQ(p->Righyaroow->activeInHierarchy(), c.pulling) << "the pull's arrow";
        ASSERT_FALSE(p->PushFreebody.empty());
        EXPECT_EQ(p->PushFreebody[0]->activeInHierarchy(), !c.pulling) << "the push's arrow";
    }
    // Each hand is a hand's shape, made for it, not a primitive ball on its sleeve.
    for (const char* part : {"Rope/PullHand/PullHandPalm", "PushHand/PushHandPalm"}) {
        SCOPED_TRACE(part);
        GameObject* hand = engine::testkit::Any("Controller/Playground/PlaygroundBench(Clone)/FloorHolder/" +
                                                std::string(part));
        ASSERT_NE(hand, nullptr);
        const auto* shape = hand->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(shape && shape->sharedMesh);
        EXPECT_NE(shape->sharedMesh->path.find(".glb"), std::string::npos) << shape->sharedMesh->path;
    }
}

TEST_F(FrictionLab, AnAngleOfNinetyStandsTheBlockAtTheWall) {
    PlaygroundController* p = OpenPlayground();
    Press(kPlay + "SetMassButton");
    engine::testkit::SetSlider(kPlay + "AngleSliderRow/AngleSlider", 90);
    world.Step();
    EXPECT_TRUE(p->liftdown);
    EXPECT_NEAR(p->Block->transform()->localPosition.x, -2.626f, 1e-3f);
    engine::testkit::SetSlider(kPlay + "AngleSliderRow/AngleSlider", 40);
    world.Step();
    EXPECT_FALSE(p->liftdown);
    EXPECT_NEAR(p->Block->transform()->localPosition.x, -3.119f, 1e-3f);
}

}  // namespace
