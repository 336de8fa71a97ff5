// The respiration lab, headless from its own scene: the back chain level by level, the body and
// its markers, the breathing patterns and their markers, the breathing quiz's marks and score, the
// label panel, and the faults a stale release or a second set of markers could cause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/VideoPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "experiments/biology/respiration/BreatheQuiz.h"
#include "experiments/biology/respiration/Frame.h"
#include "experiments/biology/respiration/LungInAction.h"
#include "experiments/biology/respiration/RespiratorySystem.h"
#include "experiments/biology/respiration/SceneHelpers.h"

namespace {

using namespace Respiration;
using engine::GameObject;
using engine::Vector3;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/respiration/scenes/Respiration.json";
const std::string kQuiz = "UICanvas/HowToBreatheUI/QuizBack/BreatheQuiz/";

class RespirationLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void Click(const std::string& path) {
        engine::testkit::Click(world, path);
        world.Step();
    }
    void Press(const std::string& part) {
        engine::testkit::PressPart(world, part);
        world.Step();
    }
    void Back() { Click("UICanvas/BackButton"); }
    void Wait(float s) { world.RunFor(s); }
    GameState State() { return GameManager::instance->currentState; }
    Vector3 CameraAt() { return engine::Camera::main()->transform()->position(); }
    Vector3 At(const std::string& path) { return Obj(path)->transform()->position(); }
    void OpenBodyMarkers() {
        Click("UICanvas/BioLab1/RespiratorySystemButton");
        Press("BodyModel");
        Wait(1.1f);
    }
    void OpenPattern(const std::string& button) {
        Click("UICanvas/BioLab1/LungsInActionButton");
        Click("UICanvas/LungsInActionUI/BottomPanel/" + button);
        Wait(0.4f);
    }
    // The see-through body's first material.
    engine::Material* Skin() {
        return Obj("RespiratorySystemRoot/BodyModel")
            ->GetComponent<RespiratorySystem>()
            ->bodyTransparent->materials.at(0)
            .get();
    }
};

// The videos from the app's own folder where the content build puts them, for one test.
struct ContentMedia {
    ContentMedia() { engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources"); }
    ~ContentMedia() { engine::Resources::SetFolder(""); }
};

// The organ a look from the camera through `point` meets first, among the shown shapes below `root`
// whose names start with `organs` (the organs, not the beads, the names or the body round them).
// `before`: only what it meets on the way to the point.
std::string FirstOrganSeenThrough(const std::string& root, const std::string& organs, Vector3 point,
                                  bool before = false) {
    const Vector3 eye = engine::Camera::main()->transform()->position();
    const engine::Ray look(eye, (point - eye).normalized());
    std::string first = "nothing";
    float nearest = before ? (point - eye).magnitude() : engine::Physics::Infinity;
    for (auto* r : Obj(root)->GetComponentsInChildren<engine::MeshRenderer>()) {
        GameObject* go = r->gameObject();
        if (!go->activeInHierarchy() || go->name.rfind(organs, 0) != 0) continue;
        auto* shape = go->GetComponent<engine::MeshCollider>();
        if (!shape) shape = go->AddComponent<engine::MeshCollider>();
        engine::RaycastHit hit;
        if (shape->RaycastTriangles(look, hit, nearest)) {
            nearest = hit.distance;
            first = go->name;
        }
    }
    return first;
}

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
    EXPECT_NEAR(a.z, b.z, 0.01f) << what;
}

// --- the frame and the back chain ----------------------------------------------------------------

TEST_F(RespirationLab, OpensHomeAndEachBackPressStepsBackOneLevel) {
    EXPECT_EQ(State(), GameState::HomeScreen);
    EXPECT_TRUE(Shown("UICanvas/BioLab1"));
    // At home "Back a step" is not offered (a press did nothing there); the chain pressed anyway
    // moves nothing.
    EXPECT_FALSE(Shown("UICanvas/BackButton"));
    Respiration::BackButtonHandler::Press();
    world.Step();
    EXPECT_EQ(State(), GameState::HomeScreen);
    OpenBodyMarkers();
    EXPECT_TRUE(Shown("UICanvas/BackButton"));
    EXPECT_EQ(State(), GameState::RespiratorySystem1);
    EXPECT_FALSE(Shown("UICanvas/BioLab1"));
    Back();  // the markers go; the activity stays open
    EXPECT_EQ(State(), GameState::RespiratorySystem);
    EXPECT_TRUE(Shown("RespiratorySystemRoot"));
    EXPECT_FALSE(Shown("RespiratorySystemRoot/BodyModel/Hotspots"));
    Back();
    EXPECT_EQ(State(), GameState::HomeScreen);
    EXPECT_TRUE(Shown("UICanvas/BioLab1"));
    EXPECT_FALSE(Shown("RespiratorySystemRoot"));
}

TEST_F(RespirationLab, ChoosingAnActivityShowsItAloneAndUnwindsTheOneOpen) {
    struct Case {
        const char* button;
        GameState state;
        const char* root;
        const char* screen;
    };
    const Case cases[] = {
        {"RespiratorySystemButton", GameState::RespiratorySystem, "RespiratorySystemRoot",
         "RespirationSystemUI"},
        {"LungsInActionButton", GameState::LungsInAction, "LungsInActionRoot", "LungsInActionUI"},
        {"HowToBreatheButton", GameState::HowToBreathe, "HowToBreatheRoot", "HowToBreatheUI"},
    };
    for (const Case& c : cases) {
        Click(std::string("UICanvas/BioLab1/") + c.button);
        EXPECT_EQ(State(), c.state) << c.button;
        for (const Case& o : cases) {
            EXPECT_EQ(Shown(o.root), &o == &c) << c.button << ": " << o.root;
            EXPECT_EQ(Shown(std::string("UICanvas/") + o.screen), &o == &c) << c.button << ": " << o.screen;
        }
        EXPECT_TRUE(Shown("UICanvas/BackButton")) << c.button << ": the way back a step";
        Back();
        EXPECT_EQ(State(), GameState::HomeScreen) << c.button;
        EXPECT_FALSE(Shown("UICanvas/BackButton")) << c.button << ": at home it would do nothing";
    }
}

TEST_F(RespirationLab, TheCameraTourWalksLeftFrontZoomAndTurnInThatOrder) {
    Click("UICanvas/TourButton");
    EXPECT_TRUE(Shown("UICanvas/TourBanner"));
    EXPECT_FALSE(MouseMovement::instance->enabled()) << "the tour holds the camera";
    struct Step {
        const char* control;  // what the student clicks
        const char* hint;     // the hint shown after it
    };
    const Step steps[] = {{"UICanvas/TourBanner/TourStart", "UICanvas/Hint_left"},
                          {"UICanvas/LFTR/CameraButtons/LeftViewButton", "UICanvas/Hint_front"},
                          {"UICanvas/LFTR/CameraButtons/FrontViewButton", "UICanvas/Hint_zoom"},
                          {"UICanvas/Hint_zoom/Hint_zoomButton", "UICanvas/Hint_orbit"},
                          {"UICanvas/Hint_orbit/Hint_orbitButton", "UICanvas/Hint_cube"}};
    const char* hints[] = {"UICanvas/Hint_left", "UICanvas/Hint_front", "UICanvas/Hint_zoom",
                           "UICanvas/Hint_orbit", "UICanvas/Hint_cube"};
    for (const Step& step : steps) {
        Click(step.control);
        Wait(1.1f);
        for (const char* h : hints)
            EXPECT_EQ(Shown(h), std::string(h) == step.hint) << step.control << ": " << h;
        // The lesson is on the home screen, where no body stands: its words name the room it shows.
        EXPECT_FALSE(Shown("RespiratorySystemRoot")) << step.control;
        EXPECT_FALSE(Shown("LungsInActionRoot")) << step.control;
        const std::string hint = step.hint, words = hint + "/" + hint.substr(hint.rfind('/') + 1) + "Text";
        EXPECT_EQ(ShownTextOf(words).find("body"), std::string::npos)
            << hint << " speaks of a body the student does not see";
    }
    ExpectNear(CameraAt(), At("CameraPoses/CamFrontPos"), "the lesson ends at the front view");
}

// --- the body and its markers --------------------------------------------------------------------

TEST_F(RespirationLab, TheBodyTurnsSeeThroughInItsOwnColourAndBackMakesItOpaque) {
    Click("UICanvas/BioLab1/RespiratorySystemButton");
    engine::Color skin = Skin()->color();
    Press("BodyModel");
    EXPECT_NEAR(Skin()->color().a, 0.16f, 1e-4);
    EXPECT_EQ(Skin()->renderQueue, 3000);
    EXPECT_TRUE(Skin()->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_FALSE(Obj("RespiratorySystemRoot/BodyModel")->GetComponent<engine::Collider>()->enabled());
    Press("BodyModel");  // its collider is off: a second click does nothing
    EXPECT_EQ(State(), GameState::RespiratorySystem1);
    Back();
    EXPECT_EQ(Skin()->color().a, 1);
    EXPECT_NEAR(Skin()->color().r, skin.r, 1e-4) << "opaque again in its own colour, not white";
    EXPECT_NEAR(Skin()->color().g, skin.g, 1e-4);
    EXPECT_EQ(Skin()->GetInt("_DstBlend"), 0);
    EXPECT_EQ(Skin()->GetInt("_ZWrite"), 1);
    EXPECT_FALSE(Skin()->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_TRUE(Obj("RespiratorySystemRoot/BodyModel")->GetComponent<engine::Collider>()->enabled());
}

TEST_F(RespirationLab, AMarkerBringsTheCameraBesideItAndOpensItsPanelOnItsSide) {
    struct Case {
        const char* marker;
        const char* panel;
        float side;  // the camera's side of the marker: -1 left, +1 right
        const char* anchor;
    };
    const Case cases[] = {{"NoseMarker", "NoseInfo", +1, "RightViewUI"},
                          {"TracheaMarker", "TracheaInfo", -1, "LeftViewUI"},
                          {"LungsMarker", "LungsInfo", -1, "LeftViewUI"},
                          {"DiaphragmMarker", "DiaphragmInfo", +1, "RightViewUI"}};
    OpenBodyMarkers();
    const std::string markers = "RespiratorySystemRoot/BodyModel/Hotspots/";
    for (const Case& c : cases) {
        Vector3 m = At(markers + c.marker);
        Press(c.marker);
        EXPECT_EQ(State(), GameState::RespiratorySystem2) << c.marker;
        Wait(0.6f);
        ExpectNear(CameraAt(), {m.x + c.side * 0.25f, m.y, m.z - 0.9f}, c.marker);
        std::string panel = std::string("UICanvas/RespirationSystemUI/") + c.panel;
        ASSERT_TRUE(Shown(panel)) << c.panel;
        auto* rect = dynamic_cast<engine::RectTransform*>(Obj(panel)->transform());
        auto* anchor = dynamic_cast<engine::RectTransform*>(
            Obj(std::string("UICanvas/RespirationSystemUI/") + c.anchor)->transform());
        EXPECT_EQ(rect->anchorMin.x, anchor->anchorMin.x) << c.panel;
        EXPECT_FALSE(Shown("UICanvas/LFTR")) << c.marker;
        EXPECT_FALSE(Shown(markers + "BronchiMarker")) << "the other markers hide";
        Back();
        // The release waits: for a moment the markers are hidden and the state still reads 3.
        EXPECT_EQ(State(), GameState::RespiratorySystem2) << c.marker;
        EXPECT_FALSE(Shown(markers + c.marker));
        Wait(0.2f);
        EXPECT_EQ(State(), GameState::RespiratorySystem1) << c.marker;
        EXPECT_TRUE(Shown(markers + "BronchiMarker"));
        EXPECT_FALSE(Shown(panel));
        EXPECT_TRUE(Shown("UICanvas/LFTR"));
    }
}

// Each bead, and each name's line on the lungs' stand, is on its organ as the student sees it: the
// first organ a look through it meets is the one it names, and a line runs in sight all the way, the
// lungs swollen or not (the bronchi's bead and name once sat on a lung, where the bronchus runs hidden
// inside it, the name's line behind the lung).
TEST_F(RespirationLab, EachBeadAndEachNamesLineIsOnTheOrganItNames) {
    struct Case {
        const char* where;  // the bead, or the name's line, below its pattern's or the body's root
        const char* organ;  // a word of the organ's shapes' names
    };
    const Case body[] = {{"Hotspots/NoseMarker", "NasalPassage"},
                         {"Hotspots/TracheaMarker", "Trachea"},
                         {"Hotspots/BronchiMarker", "Bronchus"},
                         {"Hotspots/LungsMarker", "Lung"},
                         {"Hotspots/DiaphragmMarker", "Diaphragm"}};
    auto expectOn = [&](const std::string& root, const std::string& organs, const std::string& where,
                        const std::string& organ, Vector3 point) {
        const std::string met = FirstOrganSeenThrough(root, organs, point);
        EXPECT_NE(met.find(organ), std::string::npos)
            << where << " shows on " << met << ", not on the " << organ;
    };
    OpenBodyMarkers();
    for (const Case& c : body)
        expectOn("RespiratorySystemRoot/BodyModel", "Organs", c.where, c.organ,
                 At("RespiratorySystemRoot/BodyModel/" + std::string(c.where)));
    Back();  // the markers go
    Back();  // home, where "Back a step" is not offered
    ASSERT_EQ(State(), GameState::HomeScreen);
    const std::string key = "Fast";
    const std::string pattern = "LungsInActionRoot/" + key + "Pattern/";
    const Case stand[] = {{"Hotspots/FastTracheaMarker", "Trachea"},
                          {"Hotspots/FastBronchiMarker", "Bronchus"},
                          {"Hotspots/FastLungsMarker", "Lung"},
                          {"Hotspots/FastDiaphragmMarker", "Diaphragm"},
                          {"Names/FastTracheaLabel/FastTracheaLabelLine", "Trachea"},
                          {"Names/FastBronchusLabel/FastBronchusLabelLine", "Bronchus"},
                          {"Names/FastLungLabel/FastLungLabelLine", "Lung"},
                          {"Names/FastDiaphragmLabel/FastDiaphragmLabelLine", "Diaphragm"}};
    OpenPattern(key + "Button");
    for (float breath : {0.f, 0.675f}) {  // at rest, then the lungs at their fullest (0.45 of the breath)
        SCOPED_TRACE(breath);
        Wait(breath);
        for (const Case& c : stand) {
            const std::string where = pattern + key + c.where;
            // A bead's middle; a line's end at the organ (its cylinder's top, its far end from the name).
            const bool line = std::string(c.where).rfind("Names/", 0) == 0;
            engine::Transform* t = Obj(where)->transform();
            const Vector3 point = line ? t->TransformPoint({0, 1, 0}) : At(where);
            expectOn(pattern, key + "Lungs", c.where, c.organ, point);
            if (!line) continue;
            for (float along : {0.f, 0.2f, 0.4f, 0.6f}) {  // from the name (-1) towards the organ (+1)
                const std::string hides =
                    FirstOrganSeenThrough(pattern, key + "Lungs", t->TransformPoint({0, along, 0}), true);
                EXPECT_EQ(hides, "nothing") << c.where << " runs behind " << hides << " at " << along;
            }
        }
    }
}

TEST_F(RespirationLab, AnActivityChosenWhileAMarkerIsSelectedIsNotTakenBackByTheRelease) {
    OpenBodyMarkers();
    Press("LungsMarker");
    // The home screen is away while an activity shows; a control bound to the switch makes it.
    GameManager::instance->LungsInActionClicked();
    world.Step();
    EXPECT_EQ(State(), GameState::LungsInAction);
    Wait(0.3f);
    EXPECT_EQ(State(), GameState::LungsInAction) << "the delayed release left the new activity alone";
    Back();
    EXPECT_EQ(State(), GameState::HomeScreen);
}

TEST_F(RespirationLab, OnlyTheSetWhoseMarkerIsSelectedReleasesIt) {
    OpenPattern("SlowButton");  // the slow pattern's markers register their manager
    Back();
    Back();
    OpenBodyMarkers();
    Press("TracheaMarker");
    Wait(0.6f);
    Back();
    Wait(0.6f);
    ExpectNear(CameraAt(), At("RespiratorySystemRoot/CamFocusPosition"), "the body's focus, not the lungs'");
    EXPECT_EQ(State(), GameState::RespiratorySystem1);
}

// --- lungs in action -----------------------------------------------------------------------------

TEST_F(RespirationLab, EachPaceShowsItsOwnPatternAndDescriptionOnTheLungs) {
    const std::vector<std::string> keys = {"Slow", "Medium", "Fast", "Smoke"};
    Click("UICanvas/BioLab1/LungsInActionButton");
    for (std::size_t k = 0; k < keys.size(); ++k) {
        Click("UICanvas/LungsInActionUI/BottomPanel/" + keys[k] + "Button");
        Wait(0.4f);
        EXPECT_EQ(State(), GameState::LungsInAction1) << keys[k];
        for (std::size_t j = 0; j < keys.size(); ++j) {
            EXPECT_EQ(Shown("LungsInActionRoot/" + keys[j] + "Pattern"), j == k) << keys[k] << " " << keys[j];
            EXPECT_EQ(Shown("UICanvas/LungsInActionUI/" + keys[j] + "Description"), j == k) << keys[k];
        }
        EXPECT_FALSE(Shown("LungsInActionRoot/LungsBody"));
        EXPECT_FALSE(Shown("UICanvas/LungsInActionUI/BottomPanel"));
        ExpectNear(CameraAt(), At("LungsInActionRoot/CameraZoomedPosition"), keys[k]);
        if (k + 1 < keys.size()) Back();  // the menu is away while a pattern shows
    }
    Back();
    EXPECT_EQ(State(), GameState::LungsInAction);
    EXPECT_TRUE(Shown("LungsInActionRoot/LungsBody"));
    EXPECT_TRUE(Shown("UICanvas/LungsInActionUI/BottomPanel"));
    EXPECT_FALSE(Shown("LungsInActionRoot/SmokePattern"));
}

TEST_F(RespirationLab, AMarkerOnTheLungsHidesTheDescriptionUntilItIsReleased) {
    OpenPattern("FastButton");
    Press("FastLungsMarker");
    EXPECT_EQ(State(), GameState::LungsInAction2);
    EXPECT_FALSE(Shown("UICanvas/LungsInActionUI/FastDescription"));
    EXPECT_TRUE(Shown("UICanvas/LungsInActionUI/LungLungsInfo"));
    Back();
    Wait(0.2f);
    EXPECT_EQ(State(), GameState::LungsInAction1);
    EXPECT_TRUE(Shown("UICanvas/LungsInActionUI/FastDescription"));
    EXPECT_FALSE(Shown("UICanvas/LungsInActionUI/LungLungsInfo"));
    Back();
    EXPECT_EQ(State(), GameState::LungsInAction);
}

TEST_F(RespirationLab, GoingHomeFromAPatternLeavesTheMenuForNextTime) {
    OpenPattern("MediumButton");
    Back();
    Back();
    Click("UICanvas/BioLab1/LungsInActionButton");
    EXPECT_TRUE(Shown("UICanvas/LungsInActionUI/BottomPanel"));
    EXPECT_TRUE(Shown("LungsInActionRoot/LungsBody"));
    EXPECT_FALSE(Shown("LungsInActionRoot/MediumPattern"));
    LungInAction::instance->LungUIOn();  // never hidden by a marker: the first description
    EXPECT_TRUE(Shown("UICanvas/LungsInActionUI/SlowDescription"));
}

// Each pace's video, from the app's own folder where the content build puts it: it plays round
// while its description shows, and from its start again when the pace is chosen again.
TEST_F(RespirationLab, APacesVideoPlaysRoundAndStartsAgainWhenShownAgain) {
    ContentMedia media;
    const std::string path = "UICanvas/LungsInActionUI/FastDescription/FastVideo";
    OpenPattern("FastButton");
    auto* player = Obj(path)->GetComponent<engine::VideoPlayer>();
    ASSERT_TRUE(world.RunUntil([&] { return player->isPlaying() && player->time() > 1; }, 3))
        << player->url();
    EXPECT_NE(player->url().find("BreathingFast.mp4"), std::string::npos);
    EXPECT_TRUE(player->isLooping);
    EXPECT_FALSE(Shown(path + "/FastVideoMissing") && !ShownTextOf(path + "/FastVideoMissing").empty());
    world.RunFor(player->length() + 0.5f);
    EXPECT_TRUE(player->isPlaying()) << "round and round";
    Back();
    Click("UICanvas/LungsInActionUI/BottomPanel/FastButton");
    EXPECT_LT(player->time(), 0.5) << "from its start";
}

// The description comes back after the pace is left and chosen again, or after a marker on the
// lungs is released: its video screen comes back with it, playing, not an empty frame.
TEST_F(RespirationLab, APacesVideoIsOnItsDescriptionEachTimeTheDescriptionComesBack) {
    ContentMedia media;
    const std::string description = "UICanvas/LungsInActionUI/FastDescription";
    const std::string screen = description + "/FastVideo";
    struct Case {
        const char* how;
        std::vector<std::string> clicks;  // after the pace is open; "" presses the lungs' marker
    };
    const Case cases[] = {
        {"the pace left and chosen again",
         {"UICanvas/BackButton", "UICanvas/LungsInActionUI/BottomPanel/FastButton"}},
        {"a marker selected and released", {"", "UICanvas/BackButton"}},
        {"both, one after the other",
         {"", "UICanvas/BackButton", "UICanvas/BackButton",
          "UICanvas/LungsInActionUI/BottomPanel/FastButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
        world.Step();
        OpenPattern("FastButton");
        ASSERT_TRUE(Shown(screen));
        for (const std::string& click : c.clicks) {
            if (click.empty())
                Press("FastLungsMarker");
            else
                Click(click);
            Wait(0.5f);
        }
        ASSERT_TRUE(Shown(description));
        EXPECT_TRUE(Shown(screen)) << "the video's screen on its description";
        auto* player = Obj(screen)->GetComponent<engine::VideoPlayer>();
        EXPECT_TRUE(world.RunUntil([&] { return player->isPlaying() && player->time() > 0.2; }, 2))
            << "the video plays on it";
    }
}

// --- the quiz ------------------------------------------------------------------------------------

TEST_F(RespirationLab, ScoreCountsTenForARightAnswerAndFiveWithItsHint) {
    struct Case {
        std::vector<int> inputs;
        std::vector<bool> hints;
        int score;
    };
    const std::vector<int> rights = {2, 2, 3, 1, 4};
    const Case cases[] = {
        {{2, 2, 0, 0, 0}, {false, true, false, false, false}, 15},
        {{2, 2, 3, 1, 4}, {}, 50},
        {{1, 1, 1, 2, 3}, {true, true, true, true, true}, 0},
        {{-1, 0, 5, 1, 4}, {false, false, false, true, false}, 15},  // none chosen is not option A
    };
    for (const Case& c : cases) EXPECT_EQ(BreatheQuizUI::Score(c.inputs, rights, c.hints), c.score);
}

// The hint's card stands in the question's place: on every page it still says what is asked.
TEST_F(RespirationLab, TheHintKeepsItsQuestionInSight) {
    Click("UICanvas/BioLab1/HowToBreatheButton");
    for (int q = 1; q <= 5; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        const std::string page = kQuiz + "QuestionPanel/Question" + std::to_string(q) + "/Question" + std::to_string(q);
        const std::string asked = ShownTextOf(page + "Ask");
        ASSERT_NE(asked.find("Question " + std::to_string(q) + " of 5"), std::string::npos) << asked;
        Click(kQuiz + "QuestionPanel/HintButton");
        ASSERT_TRUE(Shown(page + "Hint"));
        EXPECT_NE(ShownTextOf(page + "Hint").find(asked), std::string::npos)
            << "the hint shows without its question: " << ShownTextOf(page + "Hint");
        EXPECT_NE(ShownTextOf(page + "Hint").find("Hint: "), std::string::npos);
        if (q < 5) Click(kQuiz + "QuestionPanel/NextButton");
    }
}

TEST_F(RespirationLab, TheQuizMarksRightWrongAndSkippedAndFinishGoesHome) {
    Click("UICanvas/BioLab1/HowToBreatheButton");
    EXPECT_FALSE(Shown("UICanvas/LFTR"));
    Click(kQuiz + "QuestionPanel/Question1/Question1OptionB");
    Click(kQuiz + "QuestionPanel/Question1/Question1OptionD");  // a later choice replaces it
    auto* ui = Obj(kQuiz)->GetComponent<BreatheQuizUI>();
    EXPECT_EQ(ui->QuizManager->questions[0].answerInput, 4);
    auto* group = Obj(kQuiz + "QuestionPanel/Question1")->GetComponent<ButtonGroup>();
    EXPECT_EQ(Obj(kQuiz + "QuestionPanel/Question1/Question1OptionD")->GetComponent<engine::Image>()->color,
              group->SelectColor);
    EXPECT_EQ(Obj(kQuiz + "QuestionPanel/Question1/Question1OptionB")->GetComponent<engine::Image>()->color,
              group->defaultColor);
    Click(kQuiz + "QuestionPanel/NextButton");
    Click(kQuiz + "QuestionPanel/HintButton");
    EXPECT_TRUE(Shown(kQuiz + "QuestionPanel/Question2/Question2Hint"));
    Click(kQuiz + "QuestionPanel/Question2/Question2OptionB");
    Click(kQuiz + "QuestionPanel/LastButton");
    EXPECT_TRUE(Shown(kQuiz + "QuestionPanel/SubmitButton"));
    EXPECT_FALSE(Shown(kQuiz + "QuestionPanel/NextButton"));
    Click(kQuiz + "QuestionPanel/SubmitButton");
    EXPECT_EQ(ShownTextOf(kQuiz + "ResultPanel/ScoreText"), "5");
    auto mark = [&](int q) {
        return Obj(kQuiz + "ResultPanel/Result" + std::to_string(q))->GetComponent<engine::Image>()->color;
    };
    EXPECT_EQ(mark(1), ui->WrongAnswer);
    EXPECT_EQ(mark(2), ui->CorrectAnswer);
    EXPECT_EQ(mark(3), ui->SkippedAnswer);
    // Try again: the hints and choices go; nothing right reads 0.
    Click(kQuiz + "ResultPanel/TryAgainButton");
    EXPECT_TRUE(Shown(kQuiz + "QuestionPanel/Question1"));
    EXPECT_EQ(ui->QuizManager->questions[1].answerInput, -1);
    Click(kQuiz + "QuestionPanel/LastButton");
    Click(kQuiz + "QuestionPanel/SubmitButton");
    EXPECT_EQ(ShownTextOf(kQuiz + "ResultPanel/ScoreText"), "0");
    EXPECT_EQ(mark(2), ui->SkippedAnswer);
    Click(kQuiz + "ResultPanel/FinishButton");
    EXPECT_EQ(State(), GameState::HomeScreen);
    EXPECT_TRUE(Shown("UICanvas/BioLab1"));
    EXPECT_TRUE(Shown("UICanvas/LFTR"));
    EXPECT_TRUE(ui->IsHintUsed.empty());
}

TEST_F(RespirationLab, TheRightAnswersPageLeadsToATryOrHome) {
    Click("UICanvas/BioLab1/HowToBreatheButton");
    Click(kQuiz + "QuestionPanel/LastButton");
    Click(kQuiz + "QuestionPanel/SubmitButton");
    Click(kQuiz + "ResultPanel/ShowAnswersButton");
    EXPECT_TRUE(Shown(kQuiz + "CorrectAnswerPanel"));
    EXPECT_FALSE(Shown(kQuiz + "ResultPanel"));
    EXPECT_EQ(ShownTextOf(kQuiz + "CorrectAnswerPanel/Answer2"),
              "2.  What does the diaphragm do when we breathe in?  B It moves down and flattens");
    Click(kQuiz + "CorrectAnswerPanel/AnswersTryAgainButton");
    EXPECT_TRUE(Shown(kQuiz + "QuestionPanel/Question1"));
    EXPECT_FALSE(Shown(kQuiz + "CorrectAnswerPanel"));
    Click(kQuiz + "QuestionPanel/LastButton");
    Click(kQuiz + "QuestionPanel/SubmitButton");
    Click(kQuiz + "ResultPanel/ShowAnswersButton");
    Click(kQuiz + "CorrectAnswerPanel/AnswersFinishButton");
    EXPECT_EQ(State(), GameState::HomeScreen);
    EXPECT_FALSE(engine::testkit::Any(kQuiz + "CorrectAnswerPanel")->activeSelf())
        << "put away for next time";
}

// --- the label panel and the body's switches -----------------------------------------------------

TEST_F(RespirationLab, AStaticLabelHiddenByThePanelComesBackWithBack) {
    OpenPattern("SlowButton");
    const std::string names = "LungsInActionRoot/SlowPattern/SlowNames";
    ASSERT_TRUE(Shown("UICanvas/LabelPanel"));
    EXPECT_EQ(ShownTextOf("UICanvas/LabelPanel/LabelButton"), "Hide Label");
    Click("UICanvas/LabelPanel/LabelButton");
    EXPECT_FALSE(Shown(names));
    EXPECT_EQ(ShownTextOf("UICanvas/LabelPanel/LabelButton"), "Show Label");
    Back();
    EXPECT_FALSE(Shown("UICanvas/LabelPanel"));
    EXPECT_TRUE(engine::testkit::Any(names)->activeSelf()) << "a static label is put back";
    // The names shown again with the pattern: registered afresh, the panel back, its caption
    // "Hide Label" though the student had hidden the last names; its first press keeps them shown.
    Click("UICanvas/LungsInActionUI/BottomPanel/SlowButton");
    EXPECT_TRUE(Shown("UICanvas/LabelPanel"));
    EXPECT_EQ(ShownTextOf("UICanvas/LabelPanel/LabelButton"), "Hide Label");
    Click("UICanvas/LabelPanel/LabelButton");
    EXPECT_TRUE(Shown(names));
    EXPECT_EQ(ShownTextOf("UICanvas/LabelPanel/LabelButton"), "Hide Label");
    Click("UICanvas/LabelPanel/LabelButton");
    EXPECT_FALSE(Shown(names));
    EXPECT_EQ(ShownTextOf("UICanvas/LabelPanel/LabelButton"), "Show Label");
}

// Back from a bead of the lungs releases the bead alone: the pattern's names stay on screen and so
// does the button that hides them; the next back leaves the pattern and closes the panel.
TEST_F(RespirationLab, ReleasingABeadKeepsTheButtonThatHidesTheNames) {
    OpenPattern("FastButton");
    const std::string names = "LungsInActionRoot/FastPattern/FastNames";
    Press("FastLungsMarker");
    ASSERT_EQ(State(), GameState::LungsInAction2);
    Back();
    Wait(0.3f);
    ASSERT_EQ(State(), GameState::LungsInAction1);
    EXPECT_TRUE(Shown(names));
    EXPECT_EQ(ShownTextOf("UICanvas/LabelPanel/LabelButton"), "Hide Label");
    Click("UICanvas/LabelPanel/LabelButton");
    EXPECT_FALSE(Shown(names));
    Back();
    EXPECT_EQ(State(), GameState::LungsInAction);
    EXPECT_FALSE(Shown("UICanvas/LabelPanel"));
}

TEST_F(RespirationLab, SeeThroughTwiceIsSeeThroughOnce) {
    Click("UICanvas/BioLab1/RespiratorySystemButton");
    auto* body = Obj("RespiratorySystemRoot/BodyModel/Humanbody")->GetComponent<BodyTransparent>();
    body->MakeTransparent();
    engine::Material once = *Skin();
    body->MakeTransparent();
    EXPECT_EQ(Skin()->color(), once.color());
    EXPECT_EQ(Skin()->renderQueue, once.renderQueue);
    EXPECT_EQ(Skin()->GetInt("_DstBlend"), once.GetInt("_DstBlend"));
}

}  // namespace
