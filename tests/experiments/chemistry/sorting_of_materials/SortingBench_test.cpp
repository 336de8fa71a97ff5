// The sorting bench on its own scene, headless with a fixed step: choosing an object, the order of
// the trials the animations drive, the bench's reset, the quiz's records and the answer table, and
// the guided tour's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Asset.h"
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/Toggle.h"
#include "experiments/chemistry/sorting_of_materials/Bench.h"
#include "experiments/chemistry/sorting_of_materials/Frame.h"
#include "experiments/chemistry/sorting_of_materials/Quiz.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/instructions/InstructionsManager.h"
#include "shell/TileLayout.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace SortingOfMaterials_TR417;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/sorting_of_materials/scenes/SortingOfMaterials_TR417.json";

// Every screen text, shown or hidden, takes the screen font of the app's resources as the scene
// starts; the objects' labels in the world keep theirs; an app without the font says so and its
// texts keep the font they had.
TEST(SortingScreenFont, EveryScreenTextTakesTheResourcesFontAndAMissingOneIsSaid) {
    struct Case {
        const char* what;
        std::string folder;
        bool carried;
    } cases[] = {
        {"the app's resources", std::string(QUILLET_CONTENT_DIR) + "/resources", true},
        {"no resources", "", false},
    };
    struct Restore {
        ~Restore() { engine::Resources::SetFolder(""); }
    } restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Resources::SetFolder(c.folder);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        auto* changer = ChangingScreenTextFont::instance.get();
        ASSERT_NE(changer, nullptr);
        EXPECT_EQ(ScreenFontFile().has_value(), c.carried);
        EXPECT_EQ(world.log().Contains("the app's resources have no font 'Fonts & Materials/Fonts/OpenSans-Regular SDF 1'"),
                  !c.carried);
        size_t hidden = 0;
        for (auto& t : changer->texts) {
            ASSERT_TRUE(t);
            if (!t->gameObject()->activeInHierarchy()) ++hidden;
            if (c.carried) {
                ASSERT_TRUE(t->font) << t->gameObject()->name;
                EXPECT_EQ(t->font->path, "Fonts & Materials/Fonts/OpenSans-Regular SDF 1.ttf");
            } else {
                EXPECT_FALSE(t->font) << t->gameObject()->name;
            }
        }
        EXPECT_GT(changer->texts.size(), 20u);
        EXPECT_GT(hidden, 0u) << "hidden texts (the quiz, the tour's cards) are given it too";
        GameObject* label = engine::testkit::AnyNamed("BookLabelText");
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->GetComponent<engine::Text>()->font) << "a label in the world keeps its font";
    }
}

class SortingBench : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        // The game plan of a first visit and the objective stand over the table at first.
        Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(0.5f);
        Click("Canvas/ObjectivePanel/ObjectiveNext");
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void PressPart(const std::string& path) { engine::testkit::PressPart(world, path); }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    // A component at the path; a path into the hidden bench is found by its last name.
    template <class T>
    static T* Comp(const std::string& path) {
        GameObject* go = Any(path);
        if (!go) go = engine::testkit::AnyNamed(path.substr(path.rfind('/') + 1));
        return go ? go->GetComponent<T>() : nullptr;
    }
    static bool CanBeClicked(const std::string& path) {
        auto* c = Comp<ExperimentChildObject>(path);
        return c && c->canBeClicked;
    }
    static int Counter() {
        auto* g = framework::ContextualHelpSystem::instance.get();
        return g ? g->indexCounter : -1;
    }
    // Tries the chosen object's tools in their order, each to the end of its animation.
    void Trial(const std::string& object, bool hammer, bool stirrer) {
        PressPart("Rack/Torch");
        world.RunFor(4.3f);
        if (hammer) {
            PressPart("Rack/Hammer");
            world.RunFor(3.3f);
        }
        PressPart("Rack/" + object + "Sample");
        world.RunFor(3.3f);
        if (stirrer) {
            PressPart("Rack/" + object + "Stirrer");
            world.RunFor(3.0f);
        }
    }
};

TEST_F(SortingBench, ChoosingAnObjectOpensItsBenchUnderADimmedLight) {
    PressPart("TableObjects/Coin");
    auto* manager = ExperimentManager::instance.get();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(Obj("TableObjects")) << "the table's objects make way for the bench";
    EXPECT_TRUE(Obj("Rack/Torch") && Obj("Rack/Hammer") && Obj("Rack/WaterBowl") && Obj("Rack/CoinSample"));
    EXPECT_FALSE(Obj("Rack/BookSample")) << "only the chosen object's sample";
    EXPECT_EQ(manager->experimentObjType, ExperimentObjectType::Coin);
    EXPECT_FLOAT_EQ(manager->dircectionalLight->intensity, 0.7f);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TogglePanel/PanelName"), "Coin");
    auto* hammer = Comp<Hammer>("Rack/Hammer");
    auto* coin = engine::testkit::AnyNamed("Coin")->GetComponent<Coin>();
    ASSERT_TRUE(hammer && coin);
    EXPECT_EQ(hammer->_animator->runtimeAnimatorController, coin->hammerController)
        << "the hammer strikes with the coin's own animation";
    for (const char* g : {"MadeOfGroup", "HardnessGroup", "ShineGroup", "TransparencyGroup", "SolubilityGroup",
                          "FloatOrSinkGroup"})
        EXPECT_TRUE(Any(std::string("Canvas/TogglePanel/Questions/") + g)->activeSelf()) << g;
}

TEST_F(SortingBench, TheTrialsRunInTheirOrderAndTheLastOpensTheQuiz) {
    PressPart("TableObjects/Book");
    EXPECT_FALSE(CanBeClicked("Rack/BookSample")) << "the sample waits for the tools";
    PressPart("Rack/Torch");
    EXPECT_FALSE(CanBeClicked("Rack/Hammer")) << "a trial locks the bench";
    world.RunFor(4.3f);
    EXPECT_TRUE(CanBeClicked("Rack/Hammer"));
    EXPECT_FALSE(CanBeClicked("Rack/BookSample")) << "the sample still waits while the hammer is to be used";
    PressPart("Rack/Hammer");
    world.RunFor(3.3f);
    EXPECT_TRUE(CanBeClicked("Rack/BookSample"));
    EXPECT_FALSE(CanBeClicked("Rack/Hammer"));
    EXPECT_FALSE(Obj("Canvas/TogglePanel"));
    PressPart("Rack/BookSample");
    world.RunFor(3.3f);
    EXPECT_TRUE(Obj("Canvas/TogglePanel")) << "the sample in the water ends the trial";
}


// Help turns the guidance off and says so in a toast longer than a line (by the wide measure a test
// has): its lines stand inside its box.
TEST_F(SortingBench, TheToastOfTurningTheGuidanceOffStandsWhollyInItsBox) {
    Click("Canvas/HelpButton");
    world.RunFor(0.5f);
    GameObject* box = Obj("ContextualHelp/Toast/ToastBox");
    ASSERT_NE(box, nullptr) << "the toast is shown";
    auto* text = Obj("ContextualHelp/Toast/ToastBox/ToastText")->GetComponent<engine::Text>();
    ASSERT_NE(text->text.find("Contextual Help is turned OFF"), std::string::npos) << text->text;
    const engine::Rect room = on_screen::Laid(text->gameObject());
    const size_t lines = shell::WrapTileText(text->text, room.width, text->fontSize, false).size();
    EXPECT_GE(lines, 2u) << "a toast of more than one line";
    EXPECT_LE(lines * engine::TextMeasure::LineHeight(text->fontSize), room.height) << lines << " lines";
    const engine::Rect drawn = on_screen::Laid(box);
    EXPECT_TRUE(drawn.Contains({room.x, room.y}) && drawn.Contains({room.x + room.width, room.y + room.height}))
        << "the text's room inside the box";
}

// The world box round everything the object's tree draws, or would draw when shown.
engine::Bounds DrawnBounds(const GameObject* go) {
    engine::Bounds b;
    bool any = false;
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true)) {
        if (any) b.Encapsulate(r->bounds());
        else b = r->bounds();
        any = true;
    }
    EXPECT_TRUE(any) << go->name << " draws nothing";
    return b;
}

// How high the sample stands (as it was before the strike hid it, when it breaks) under a round
// footprint: its highest drawn point within `radius` of `at` across, else (a flat top with no point
// under the footprint) its drawn top when `at` is over it; below everything when the footprint
// misses it.
float TopUnder(const GameObject* sample, engine::Vector3 at, float radius) {
    float top = -1e9f;
    for (auto* mf : sample->GetComponentsInChildren<engine::MeshFilter>(true))
        if (mf->sharedMesh)
            for (const engine::Vector3& v : mf->sharedMesh->vertices) {
                engine::Vector3 w = mf->transform()->TransformPoint(v);
                float dx = w.x - at.x, dz = w.z - at.z;
                if (dx * dx + dz * dz <= radius * radius) top = std::max(top, w.y);
            }
    if (top > -1e9f) return top;
    engine::Bounds b = DrawnBounds(sample);
    bool over = at.x > b.min().x && at.x < b.max().x && at.z > b.min().z && at.z < b.max().z;
    return over ? b.max().y : top;
}

// The hammer a student sees: lying with its face and its grip on the table, and on each struck
// object its face coming down flat on the sample, neither short of it nor sunk into it (on the
// beaker, on its rim).
TEST_F(SortingBench, TheHammerRestsOnTheTableAndItsFaceMeetsEachSamplesTop) {
    GameObject* hammer = nullptr;
    for (const char* object : {"Book", "Beaker", "Chalk", "Soap", "Coin", "Eraser", "Sponge", "MatchBox"}) {
        SCOPED_TRACE(object);
        PressPart(std::string("TableObjects/") + object);
        hammer = Obj("Rack/Hammer");
        ASSERT_NE(hammer, nullptr);
        GameObject* face = Obj("Rack/Hammer/HammerFace");
        GameObject* grip = Obj("Rack/Hammer/HammerGrip");
        ASSERT_TRUE(face && grip);
        for (GameObject* part : {face, grip}) {
            float foot = DrawnBounds(part).min().y;
            EXPECT_NEAR(foot, 0.f, 0.004f) << part->name << " rests on the table";
        }
        EXPECT_GT(DrawnBounds(hammer).min().y, -0.003f) << "no part of the hammer sinks into the table";
        GameObject* sample = Obj(std::string("Rack/") + object + "Sample");
        ASSERT_NE(sample, nullptr);
        PressPart("Rack/Torch");
        world.RunFor(4.3f);
        PressPart("Rack/Hammer");
        world.RunFor(1.1f);
        // The lowest the face comes, frame by frame through the strike.
        engine::Bounds lowest = DrawnBounds(face);
        for (int frame = 0; frame < 30; ++frame) {
            world.Step();
            engine::Bounds f = DrawnBounds(face);
            if (f.min().y < lowest.min().y) lowest = f;
        }
        float top = TopUnder(sample, lowest.center, lowest.extents.z);
        EXPECT_NEAR(lowest.min().y, top, 0.004f)
            << "the face comes down on the sample, at " << lowest.center.x << ", " << lowest.center.z;
        world.RunFor(2.5f);
        ExperimentManager::instance->ResetAll();
        world.Step();
    }
}


// While the torch shines, its beam's axis comes down on the sample, not on the table beside it.
TEST_F(SortingBench, TheTorchsBeamFallsOnTheSample) {
    PressPart("TableObjects/Book");
    PressPart("Rack/Torch");
    world.RunFor(2.0f);
    GameObject* beam = Obj("Rack/Torch/Beam");
    ASSERT_NE(beam, nullptr) << "the beam is lit";
    engine::Vector3 from = beam->transform()->position(), along = beam->transform()->up();
    ASSERT_LT(along.y, -0.1f) << "the torch points down at the bench";
    engine::Vector3 lands = from + along * (-from.y / along.y);
    engine::Bounds page = DrawnBounds(Obj("Rack/BookSample"));
    EXPECT_TRUE(lands.x > page.min().x && lands.x < page.max().x && lands.z > page.min().z && lands.z < page.max().z)
        << "the beam lands at " << lands.x << ", " << lands.z;
}


// The torch lights the sample and not the floor under the table: the table casts no shadow of the
// torch's light, which reached the floor as a bright patch below the table's edge. Its strength where
// it lands, as the window draws a spot light: its intensity over 1 + 25 (distance / range)^2.
TEST_F(SortingBench, TheTorchLightsTheSampleAndNotTheFloor) {
    PressPart("TableObjects/Book");
    PressPart("Rack/Torch");
    world.RunFor(2.0f);
    GameObject* go = Obj("Rack/Torch/TorchLight");
    ASSERT_NE(go, nullptr);
    auto* light = go->GetComponent<engine::Light>();
    ASSERT_TRUE(light && light->enabled()) << "the torch shines";
    const engine::Vector3 from = go->transform()->position(), along = go->transform()->forward();
    ASSERT_LT(along.y, -0.1f);
    auto strength = [&](engine::Vector3 at) {
        const float d = (at - from).magnitude() / std::max(light->range, 0.01f);
        return light->intensity / (1 + 25 * d * d);
    };
    engine::Bounds page = DrawnBounds(Obj("Rack/BookSample"));
    EXPECT_GT(strength(engine::Vector3{page.center.x, page.max().y, page.center.z}), 0.5f)
        << "the page in its light";
    const float floor = DrawnBounds(Obj("Floor")).max().y;
    EXPECT_LT(strength(from + along * ((floor - from.y) / along.y)), 0.025f)
        << "the floor where the beam runs on";
}

// The answer table: each recorded answer against the right one, cases by object and answers.
TEST(SortingAnswerTable, MarksEachWrongAnswerAndOnlyThePropertiesItCompares) {
    using P = Property;
    struct Case {
        const char* what;
        ResultList record;
        std::vector<P> wrong;
    } cases[] = {
        {"the coin answered right", {"Coin", "Metal", "Hard", "Lustrous", "Opaque", "InSoluble", "Sink"}, {}},
        {"the coin called soft", {"Coin", "Metal", "Soft", "Lustrous", "Opaque", "InSoluble", "Sink"}, {P::Hardness}},
        {"the book's solubility is not compared", {"Book", "Paper", "Hard", "Non Lustrous", "Opaque", "", "Sink"}, {}},
        {"the salt's hidden groups are not compared", {"Salt", "Other", "", "Non Lustrous", "", "Soluble", ""}, {}},
        {"the match box floats", {"Match Box", "Wood", "Soft", "Non Lustrous", "Opaque", "InSoluble", "Sink"},
         {P::FloatOrSink}},
        {"answers compare by their exact text", {"Beaker", "glass", "Hard", "Lustrous", "Transparent", "Insoluble",
                                                 "Sink"}, {P::MadeOf, P::Solubility}},
        {"a compared property left empty", {"Vinegar", "Other", "", "", "", "Soluble", ""}, {P::Transparency}},
        {"a name the table lacks is not marked", {"MatchBox", "Glass", "Hard", "", "", "", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WrongAnswers(c.record), c.wrong);
    }
    for (const char* name : {"Beaker", "Book", "Coin", "Chalk", "Soap", "Eraser", "Sponge", "Mud", "Salt", "Cloth",
                             "Match Box", "Coconut Oil", "Vinegar"})
        EXPECT_TRUE(ExpectedAnswers(name).has_value()) << name;
}

class SortingQuiz : public SortingBench {
  protected:
    ExperimentQuizManager* quiz = nullptr;
    void SetUp() override {
        SortingBench::SetUp();
        quiz = ExperimentQuizManager::instance.get();
        ASSERT_TRUE(quiz);
    }
    // Chooses the object and runs its trials to the quiz.
    void Open(const std::string& object, bool hammer = true, bool stirrer = false) {
        PressPart("TableObjects/" + object);
        Trial(object, hammer, stirrer);
        ASSERT_TRUE(Obj("Canvas/TogglePanel")) << object << "'s quiz";
    }
    void Answer(const std::string& group, const std::string& answer) {
        Click("Canvas/TogglePanel/Questions/" + group + "Group/" + group + "Answers/" + group + answer);
    }
    static engine::Color ColourOf(const std::string& path) {
        auto* t = Any(path) ? Any(path)->GetComponent<engine::Text>() : nullptr;
        return t ? t->color : engine::Color(0, 0, 0, 0);
    }
};

TEST_F(SortingQuiz, ASubmitNeedsEveryAskedGroupAndRecordsNothingForOneHidden) {
    Open("Salt", false, true);
    EXPECT_FALSE(Obj("Canvas/TogglePanel/Questions/HardnessGroup")) << "the salt is not asked its hardness";
    Answer("MadeOf", "Other");
    Answer("Shine", "NonLustrous");
    Click("Canvas/TogglePanel/SubmitButton");
    EXPECT_TRUE(Obj("Canvas/TogglePanel/WarningMessage"));
    EXPECT_TRUE(quiz->resultLists.empty());
    Answer("Solubility", "Soluble");
    Click("Canvas/TogglePanel/SubmitButton");
    ASSERT_EQ(quiz->resultLists.size(), 1u);
    const ResultList& r = quiz->resultLists[0];
    EXPECT_EQ(r.objectName, "Salt");
    EXPECT_EQ(r.objectMadeUpOf, "Other");
    EXPECT_EQ(r.hardness, "");
    EXPECT_EQ(r.solubility, "Soluble");
    EXPECT_FALSE(Obj("Canvas/TogglePanel/WarningMessage"));
    EXPECT_FALSE(quiz->submitButton->interactable);
    EXPECT_TRUE(quiz->showResultButton->interactable);
    Click("Canvas/TogglePanel/ShowResultButton");
    EXPECT_TRUE(Obj("Canvas/ScoreUI/ResultRows/ResultRow Salt/RowHardnessNA")) << "not asked: the N/A button";
    EXPECT_FALSE(Obj("Canvas/ScoreUI/ResultRows/ResultRow Salt/RowHardnessText"));
}

// The warning of a submit with questions unanswered stands apart from what is round it: the last
// question's answers above it (an object asked all six, "What is it made of?" on two lines), Submit
// and Results below, all within the panel and the panel clear of the bench's controls under it.
TEST_F(SortingQuiz, TheWarningStandsApartFromTheLastAnswersAndTheButtons) {
    const on_screen::LaptopScreen laptop;
    Open("Coin");
    Click("Canvas/TogglePanel/SubmitButton");
    ASSERT_TRUE(Obj("Canvas/TogglePanel/WarningMessage"));
    world.Step();
    const engine::Rect warning = on_screen::Laid("Canvas/TogglePanel/WarningMessage");
    // How far apart two rects stand up and down (negative: they overlap by that much).
    auto gap = [](const engine::Rect& a, const engine::Rect& b) {
        return std::max(a.y - (b.y + b.height), b.y - (a.y + a.height));
    };
    const std::string last = "Canvas/TogglePanel/Questions/FloatOrSinkGroup/FloatOrSinkAnswers/FloatOrSink";
    for (const std::string& other :
         {last + "Float", last + "Sink", std::string("Canvas/TogglePanel/SubmitButton"),
          std::string("Canvas/TogglePanel/ShowResultButton")}) {
        SCOPED_TRACE(other);
        ASSERT_TRUE(Obj(other));
        EXPECT_GT(gap(warning, on_screen::Laid(other)), 4.f);
    }
    const engine::Rect panel = on_screen::Laid("Canvas/TogglePanel");
    EXPECT_GT(gap(panel, on_screen::Laid("Canvas/PlayPauseButton")), 0.f)
        << "the panel over the bench's controls";
}

// The questions an object is asked stand one under another from the top of the panel, in their
// order, with no gap where a question it is not asked would be.
TEST_F(SortingQuiz, TheAskedQuestionsStandTogetherWithNoGap) {
    struct Case {
        const char* object;
        bool hammer, stirrer;
        std::vector<const char*> asked;
    } cases[] = {
        {"Salt", false, true, {"MadeOfGroup", "ShineGroup", "SolubilityGroup"}},
        {"Book", true, false, {"MadeOfGroup", "HardnessGroup", "ShineGroup", "TransparencyGroup", "FloatOrSinkGroup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        Open(c.object, c.hammer, c.stirrer);
        world.Step();
        float below = 0;  // the previous question's foot, from the top of the list
        for (size_t i = 0; i < c.asked.size(); ++i) {
            GameObject* row = Obj(std::string("Canvas/TogglePanel/Questions/") + c.asked[i]);
            ASSERT_NE(row, nullptr) << c.asked[i];
            auto* rect = static_cast<engine::RectTransform*>(row->transform());
            float top = -rect->anchoredPosition.y;  // its top, below the list's top (pivot and anchor at the top)
            if (i > 0) EXPECT_NEAR(top, below + 8, 1.f) << c.asked[i] << " follows the question before it";
            else EXPECT_NEAR(top, 0, 1.f) << "the first question at the top";
            below = top + rect->sizeDelta.y;
        }
        // Reset reloads the lab for the next object; its objective stands over the table again.
        Click("Canvas/ResetButton");
        world.RunFor(1);
        Click("Canvas/ObjectivePanel/ObjectiveNext");
        world.RunFor(0.3f);
    }
}

// The quiz opens beside the bench, not over it: the student answers looking at the object (the book
// lies closed behind its torn page) and at the water its sample went into.
TEST_F(SortingQuiz, TheQuizStandsClearOfTheObjectItAsksAbout) {
    const on_screen::LaptopScreen laptop;
    struct Case {
        const char* object;
        bool hammer, stirrer;
        std::vector<const char*> inSight;
    } cases[] = {
        {"Book", true, false, {"Rack/BookOnBench", "Rack/WaterBowl"}},
        {"Salt", false, true, {"Rack/WaterBowl", "Rack/SaltStirrer"}},
        {"Coin", true, false, {"Rack/WaterBowl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        Open(c.object, c.hammer, c.stirrer);
        world.Step();
        const engine::Rect quiz = on_screen::Laid(Obj("Canvas/TogglePanel"));
        EXPECT_GE(quiz.x, 0);
        EXPECT_LE(quiz.y + quiz.height, engine::Screen::height());
        for (const char* part : c.inSight) {
            GameObject* go = Obj(part);
            ASSERT_NE(go, nullptr) << part;
            EXPECT_FALSE(quiz.Overlaps(on_screen::Drawn(go))) << "the quiz over " << part;
        }
        Click("Canvas/ResetButton");
        world.RunFor(1);
        Click("Canvas/ObjectivePanel/ObjectiveNext");
        world.RunFor(0.3f);
    }
}

TEST_F(SortingQuiz, AnAnswerTurnedOffOrLeftFromTheObjectBeforeIsNotRecorded) {
    Open("Coin");
    Answer("MadeOf", "Metal");
    Answer("Hardness", "Hard");
    Answer("Hardness", "Hard");  // turned off again: the hardness is no longer answered
    EXPECT_EQ(quiz->hardness, "");
    Answer("Hardness", "Soft");
    Answer("Hardness", "Hard");  // the group turns Soft off for Hard: Hard is the answer
    EXPECT_EQ(quiz->hardness, "Hard");
    for (auto [g, a] : {std::pair{"Shine", "Lustrous"}, {"Transparency", "Opaque"}, {"Solubility", "InSoluble"},
                        {"FloatOrSink", "Sink"}})
        Answer(g, a);
    Click("Canvas/TogglePanel/SubmitButton");
    Click("Canvas/TogglePanel/ShowResultButton");
    Click("Canvas/ScoreUI/ResultBackButton");
    EXPECT_EQ(quiz->objectMadeUpOf, "") << "the next object starts unanswered";
    Open("Eraser");
    Click("Canvas/TogglePanel/SubmitButton");
    EXPECT_EQ(quiz->resultLists.size(), 1u) << "the coin's answers are not the eraser's";
}

TEST_F(SortingQuiz, TheTableListsEveryObjectSubmittedAndPaintsOnlyWrongAnswers) {
    auto submit = [&](const std::string& object, const std::vector<std::pair<std::string, std::string>>& answers) {
        Open(object);
        for (auto& [g, a] : answers) Answer(g, a);
        Click("Canvas/TogglePanel/SubmitButton");
        Click("Canvas/TogglePanel/ShowResultButton");
    };
    const std::vector<std::pair<std::string, std::string>> coin = {
        {"MadeOf", "Metal"}, {"Hardness", "Soft"}, {"Shine", "Lustrous"}, {"Transparency", "Opaque"},
        {"Solubility", "InSoluble"}, {"FloatOrSink", "Sink"}};
    submit("Coin", coin);
    EXPECT_EQ(quiz->scoreTable.size(), 1u);
    EXPECT_EQ(ColourOf("Canvas/ScoreUI/ResultRows/ResultRow Coin/RowHardnessText"), kWrongAnswerColor);
    EXPECT_NE(ColourOf("Canvas/ScoreUI/ResultRows/ResultRow Coin/RowShineText"), kWrongAnswerColor);
    EXPECT_NE(ColourOf("Canvas/ScoreUI/ResultRows/ResultRow Coin/RowMadeOf"), kWrongAnswerColor);
    Click("Canvas/ScoreUI/ResultBackButton");
    EXPECT_TRUE(quiz->scoreTable.empty());
    EXPECT_FALSE(engine::testkit::AnyNamed("Coin")->activeSelf()) << "the coin once tried stays off the table";
    submit("Eraser", {{"MadeOf", "Rubber"}, {"Hardness", "Soft"}, {"Shine", "NonLustrous"},
                      {"Transparency", "Opaque"}, {"Solubility", "InSoluble"}, {"FloatOrSink", "Sink"}});
    Click("Canvas/ScoreUI/ResultBackButton");
    submit("Sponge", {{"MadeOf", "Other"}, {"Hardness", "Soft"}, {"Shine", "NonLustrous"},
                      {"Transparency", "Opaque"}, {"Solubility", "InSoluble"}, {"FloatOrSink", "Float"}});
    ASSERT_EQ(quiz->scoreTable.size(), 3u) << "every object since the lab opened, the newest last";
    std::vector<std::string> names;
    for (auto& row : quiz->scoreTable) names.push_back(row->name);
    EXPECT_EQ(names, (std::vector<std::string>{"ResultRow Coin", "ResultRow Eraser", "ResultRow Sponge"}));
    auto bg = [&](int i) { return quiz->scoreTable[i]->GetComponent<engine::Image>()->color; };
    EXPECT_EQ(bg(1), quiz->experimentRowColour);
    EXPECT_NE(bg(0), quiz->experimentRowColour);
    EXPECT_NE(bg(2), quiz->experimentRowColour);
    EXPECT_EQ(ColourOf("Canvas/ScoreUI/ResultRows/ResultRow Sponge/RowFloatORSinkText"), kWrongAnswerColor);
    EXPECT_EQ(ColourOf("Canvas/ScoreUI/ResultRows/ResultRow Coin/RowHardnessText"), kWrongAnswerColor);
}

// The top bar says what to do where the student is: on the table, to click an object; on its bench,
// to try the tools (it kept "Click an object on the table" over the bench's tools and its quiz).
TEST_F(SortingQuiz, TheTopBarSaysWhatToDoOnTheTableAndOnTheBench) {
    auto shown = [](const char* name) {
        const std::string path = std::string("Canvas/") + name;
        return Obj(path) ? engine::testkit::ShownTextOf(path) : std::string();
    };
    const std::string table = "Click an object on the table to test it with the torch, the hammer and water.";
    const std::string bench = "Try the tools one at a time, the torch first; then answer the questions.";
    EXPECT_EQ(shown("TablePrompt"), table);
    EXPECT_EQ(shown("BenchPrompt"), "");
    PressPart("TableObjects/Coin");
    EXPECT_EQ(shown("TablePrompt"), "") << "the table's line is gone with the table";
    EXPECT_EQ(shown("BenchPrompt"), bench);
    Trial("Coin", true, false);
    ASSERT_TRUE(Obj("Canvas/TogglePanel"));
    EXPECT_EQ(shown("BenchPrompt"), bench) << "over the quiz too";
    for (auto [g, a] : {std::pair<const char*, const char*>{"MadeOf", "Metal"},
                        {"Hardness", "Hard"},
                        {"Shine", "Lustrous"},
                        {"Transparency", "Opaque"},
                        {"Solubility", "InSoluble"},
                        {"FloatOrSink", "Sink"}})
        Answer(g, a);
    Click("Canvas/TogglePanel/SubmitButton");
    Click("Canvas/TogglePanel/ShowResultButton");
    Click("Canvas/ScoreUI/ResultBackButton");
    EXPECT_EQ(shown("TablePrompt"), table) << "back at the table";
    EXPECT_EQ(shown("BenchPrompt"), "");
}

// The quiz and the results are opaque: the torch behind the quiz showed through as a faint shape.
TEST_F(SortingQuiz, NothingOfTheBenchShowsThroughTheQuizOrTheResults) {
    Open("Coin");
    for (const char* panel : {"Canvas/TogglePanel", "Canvas/ScoreUI"}) {
        GameObject* go = Any(panel);
        ASSERT_NE(go, nullptr) << panel;
        EXPECT_FLOAT_EQ(go->GetComponent<engine::Image>()->color.a, 1.f) << panel;
    }
}

// The book's quiz answered and its results open: the hint has moved on from "answer it, press
// Submit, then Results" (it stood over the results table asking for them) to the next objects.
TEST_F(SortingQuiz, TheResultsMoveTheHintOnFromTheQuiz) {
    Open("Book");
    ASSERT_TRUE(kit::AtStep("AnswerQuiz"));
    for (auto [g, a] : {std::pair<const char*, const char*>{"MadeOf", "Paper"},
                        {"Hardness", "Soft"},
                        {"Shine", "NonLustrous"},
                        {"Transparency", "Opaque"},
                        {"FloatOrSink", "Sink"}})
        Answer(g, a);
    Click("Canvas/TogglePanel/SubmitButton");
    EXPECT_TRUE(kit::AtStep("AnswerQuiz")) << "Results is still to press";
    Click("Canvas/TogglePanel/ShowResultButton");
    EXPECT_TRUE(kit::AtStep(kOtherObject));
}

TEST_F(SortingBench, TheBenchsResetLeavesTheTorchFirstAndEveryToolAway) {
    PressPart("TableObjects/Beaker");
    auto* torch = Comp<Torch>("Rack/Torch");
    ASSERT_TRUE(torch && torch->beakerMat);
    PressPart("Rack/Torch");
    world.RunFor(1.5f);
    EXPECT_TRUE(torch->beakerMat->IsKeywordEnabled("_EMISSION")) << "the beaker's glass glows in the light";
    world.RunFor(3.0f);
    EXPECT_FALSE(torch->beakerMat->IsKeywordEnabled("_EMISSION"));
    PressPart("Rack/Hammer");
    world.RunFor(0.5f);
    ExperimentManager::instance->ResetAll();
    world.Step();
    EXPECT_TRUE(torch->canBeClicked);
    EXPECT_FALSE(Comp<Hammer>("Rack/Hammer")->canBeClicked);
    EXPECT_FALSE(Obj("Rack"));
    EXPECT_FLOAT_EQ(ExperimentManager::instance->dircectionalLight->intensity, 1.f);
    EXPECT_FALSE(Any("Canvas/TogglePanel/Questions/MadeOfGroup")->activeSelf());
    world.RunFor(16);  // the cancelled calls of the tour do not come after the reset
    // Another object, the torch shines with no glow: only the beaker's glass glows.
    PressPart("TableObjects/Coin");
    PressPart("Rack/Torch");
    world.RunFor(1.5f);
    EXPECT_FALSE(torch->beakerMat->IsKeywordEnabled("_EMISSION"));
}

TEST_F(SortingBench, TheWaterTakesEachSamplesColourOnlyFromItsOwnObject) {
    auto* bowl = Comp<WaterBowl>("Rack/WaterBowl");
    ASSERT_TRUE(bowl);
    auto colour = [&] { return bowl->waterInsideBowl->sharedMaterial()->color(); };
    const engine::Color plain = colour();
    PressPart("TableObjects/Coin");
    bowl->ChangeWaterColorToVinegar();
    bowl->ChangeWaterColorToMud();
    EXPECT_EQ(colour(), plain) << "the coin's bench has no vinegar or mud";
    ExperimentManager::instance->ResetAll();
    world.Step();
    PressPart("TableObjects/Vinegar");
    Trial("Vinegar", false, true);
    auto* vinegar = engine::testkit::AnyNamed("Vinegar")->GetComponent<Vinegar>();
    EXPECT_EQ(colour(), vinegar->vinegarMat->color());
    EXPECT_TRUE(Obj("Canvas/TogglePanel")) << "the stirrer ends the vinegar's trial";
    ExperimentManager::instance->ResetAll();
    EXPECT_EQ(colour(), plain) << "the bench's reset clears the water";
}

// A sample that sinks lies on the bowl's bottom under the water's surface, and the clear water over
// it (its surface and its body, one over the other) lets more than half its light through: the sunk
// sponge shows in the bowl instead of vanishing into it.
TEST_F(SortingBench, ASunkSampleShowsThroughTheClearWater) {
    PressPart("TableObjects/Sponge");
    Trial("Sponge", true, false);
    auto* bowl = Comp<WaterBowl>("Rack/WaterBowl");
    ASSERT_TRUE(bowl && bowl->waterInsideBowl && bowl->waterDayTimePro);
    GameObject* sample = Obj("Rack/SpongeSample");
    ASSERT_TRUE(sample) << "the sample stays in sight in the bowl";
    const engine::Bounds water = bowl->waterInsideBowl->bounds();
    const engine::Vector3 at = sample->transform()->position();
    EXPECT_LT(at.y, water.max().y) << "under the surface";
    EXPECT_GT(at.y, water.min().y - 0.01f);
    EXPECT_LT(std::abs(at.x - water.center.x), water.extents.x);
    EXPECT_LT(std::abs(at.z - water.center.z), water.extents.z);
    const float through = (1 - bowl->waterInsideBowl->sharedMaterial()->color().a) *
                          (1 - bowl->waterDayTimePro->sharedMaterial()->color().a);
    EXPECT_GT(through, 0.5f) << "the water hides what sank in it";
}

// The guided tour, in its order: each step unlocks the next and moves the cards on.
TEST_F(SortingBench, TheTourUnlocksEachStepAfterTheOneBefore) {
    auto* tour = InstructionDataScript::instance.get();
    auto* cards = tour->instructionsManager.get();
    auto* left = Comp<engine::Button>("Canvas/CamViewButtons/LeftViewButton");
    auto* front = Comp<engine::Button>("Canvas/CamViewButtons/FrontViewButton");
    auto* labels = Comp<engine::Button>("Canvas/LabelsButton");
    auto boxOn = [](const std::string& name) {
        return engine::testkit::AnyNamed(name)->GetComponent<engine::BoxCollider>()->enabled();
    };
    Click("Canvas/TourButton");
    world.RunFor(1.2f);
    EXPECT_TRUE(InTour());
    EXPECT_FALSE(left->interactable || front->interactable || labels->interactable);
    EXPECT_FALSE(boxOn("Book")) << "the table waits for the tour";
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    world.RunFor(1.5f);
    EXPECT_FALSE(left->interactable) << "the left view is freed 2 s after the objective";
    world.RunFor(0.7f);
    EXPECT_TRUE(left->interactable);
    Click("Canvas/CamViewButtons/LeftViewButton");
    EXPECT_TRUE(front->interactable);
    Click("Canvas/CamViewButtons/FrontViewButton");
    world.RunFor(1.2f);
    EXPECT_TRUE(Obj("Canvas/camZoomClickI"));
    EXPECT_EQ(cards->instructionCounter, -1);
    engine::HeadlessInput::MoveMouse({960, 500});
    engine::HeadlessInput::Scroll(1);
    world.Step();
    world.Step();
    EXPECT_EQ(cards->instructionCounter, 0) << "the zoom moves the cards on";
    EXPECT_TRUE(Obj("Canvas/camOrbitClickI"));
    EXPECT_FALSE(labels->interactable);
    engine::HeadlessInput::Drag({900, 600}, {1000, 600}, 6);
    world.RunFor(1.2f);
    EXPECT_EQ(cards->instructionCounter, 1) << "the turn moves the cards on once";
    EXPECT_TRUE(labels->interactable);
    Click("Canvas/LabelsButton");
    EXPECT_EQ(cards->instructionCounter, 2);
    EXPECT_TRUE(boxOn("Book"));
    EXPECT_FALSE(boxOn("Coin")) << "only the book";
    PressPart("TableObjects/Book");
    EXPECT_EQ(cards->instructionCounter, 3);
    EXPECT_FALSE(boxOn("Hammer"));
    PressPart("Rack/Torch");
    EXPECT_EQ(cards->instructionCounter, 4);
    world.RunFor(11.5f);
    EXPECT_FALSE(boxOn("Hammer")) << "the hammer is freed 12 s after the torch";
    world.RunFor(0.7f);
    EXPECT_TRUE(boxOn("Hammer"));
    EXPECT_FALSE(boxOn("Torch"));
    PressPart("Rack/Hammer");
    EXPECT_EQ(cards->instructionCounter, 5);
    world.RunFor(14.5f);
    EXPECT_FALSE(boxOn("BookSample"));
    world.RunFor(0.7f);
    EXPECT_TRUE(boxOn("BookSample"));
    PressPart("Rack/BookSample");
    EXPECT_EQ(cards->instructionCounter, 6);
    world.RunFor(3.3f);
    EXPECT_TRUE(Obj("Canvas/TogglePanel"));
    EXPECT_FALSE(Obj("Canvas/HelpButton")) << "the guidance's switch waits out the tour";
    // Reset in the tour rewinds the bench and keeps the tour.
    tour->resetButton->interactable = true;
    Click("Canvas/ResetButton");
    world.Step();
    EXPECT_TRUE(InTour());
    EXPECT_TRUE(engine::testkit::AnyNamed("Book")->activeSelf());
    EXPECT_FALSE(Obj("Canvas/TogglePanel"));
    EXPECT_FALSE(tour->resetButton->interactable);
}

// The tour locks Reset until the trial's results are closed; locked, it looks it: grey, where a
// darker red still read as a Reset to press. Free, it is red.
TEST_F(SortingBench, TheResetLooksLockedWhileTheTourLocksIt) {
    auto drawn = [this] {
        const engine::Color tint = Comp<engine::Button>("Canvas/ResetButton")->currentTransitionColor();
        const engine::Color face = Comp<engine::Image>("Canvas/ResetButton")->color;
        return engine::Color{face.r * tint.r, face.g * tint.g, face.b * tint.b, 1};
    };
    auto red = [](engine::Color c) { return c.r > c.g + 0.3f && c.r > c.b + 0.3f; };
    auto grey = [](engine::Color c) { return std::abs(c.r - c.g) < 0.08f && std::abs(c.r - c.b) < 0.08f; };
    EXPECT_TRUE(red(drawn())) << "free before the tour";
    Click("Canvas/TourButton");
    world.RunFor(1.2f);
    ASSERT_FALSE(Comp<engine::Button>("Canvas/ResetButton")->interactable);
    EXPECT_TRUE(grey(drawn())) << "locked by the tour";
    ExperimentQuizManager::instance->OnClickBackButton();
    ASSERT_TRUE(Comp<engine::Button>("Canvas/ResetButton")->interactable) << "Back to the table frees it";
    EXPECT_TRUE(red(drawn()));
}

TEST_F(SortingBench, TheOrbitHintsOwnButtonAlsoFreesTheLabels) {
    Click("Canvas/TourButton");
    world.RunFor(1.2f);
    auto* tour = InstructionDataScript::instance.get();
    tour->CameraZoomInOut();
    tour->CameraOrbitClick();
    EXPECT_TRUE(Comp<engine::Button>("Canvas/LabelsButton")->interactable);
}

TEST_F(SortingBench, PauseStopsTheBenchAndPlayRunsItAtNormalSpeed) {
    Click("Canvas/PlayPauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_TRUE(Obj("Canvas/PlayPauseButton/PlayIcon"));
    engine::Time::timeScale = 3;  // whatever it was before the pause
    Click("Canvas/PlayPauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_TRUE(Obj("Canvas/PlayPauseButton/PauseIcon"));
}

}  // namespace

// The hammer breaks the chalk in two; the first piece is the sample from then on. A click on it
// sends it to the water and opens the chalk's quiz (it answered nothing, so the chalk's bench could
// not be finished).
TEST_F(SortingBench, TheBrokenChalkGoesOnToTheWaterAndItsQuiz) {
    PressPart("TableObjects/Chalk");
    PressPart("Rack/Torch");
    world.RunFor(4.3f);
    PressPart("Rack/Hammer");
    world.RunFor(3.3f);
    ASSERT_FALSE(Obj("Rack/ChalkSample")) << "the hammer broke the chalk";
    ASSERT_TRUE(Obj("Rack/ChalkBroken/ChalkPiece0"));
    EXPECT_FALSE(Obj("Canvas/TogglePanel/Questions")) << "no quiz before the water";
    PressPart("Rack/ChalkBroken/ChalkPiece0");
    world.RunFor(3.3f);
    EXPECT_TRUE(Obj("Canvas/TogglePanel/Questions/FloatOrSinkGroup")) << "the chalk's quiz after the water";
}
