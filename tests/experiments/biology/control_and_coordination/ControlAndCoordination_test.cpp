// The control and coordination lab, headless from its own scene: the back button's levels, the
// reflex arc's videos and captions, the brain models and the brain-parts quiz, and the faults a
// scene's data or a left scene could cause (video names, the clock, the shared glow, the skin).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/VideoPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/control_and_coordination/Brain.h"
#include "experiments/biology/control_and_coordination/BrainQuiz.h"
#include "experiments/biology/control_and_coordination/Frame.h"
#include "experiments/biology/control_and_coordination/Neuron.h"
#include "experiments/biology/control_and_coordination/Reflex.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace ControlAndCoordination;
using engine::GameObject;
using engine::Time;
using engine::testkit::Obj;
using engine::testkit::ShownTextOf;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/biology/control_and_coordination/scenes/ControlAndCoordination.json";

class CoordinationLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        Time::timeScale = 1;
        Load();
    }
    // The lab as it opens, its objective read.
    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        Click("UICanvas/ObjectivePanel/ObjectiveNext");  // the student's first click
    }
    void TearDown() override { Time::timeScale = 1; }
    // Clicks a screen element by its path, as the pointer would.
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    // Presses a 3D part where the main camera sees it.
    void Press(const std::string& path) { engine::testkit::PressPart(world, path); }
    void Back() { Click("UICanvas/BackButton"); }
    Back_Button_Functioning* Frame() {
        return Obj("ControlAndCoordinationFrame")->GetComponent<Back_Button_Functioning>();
    }
    void OpenBrainModel() {
        Click("UICanvas/TabsContainer/AnimalsTab");
        Click("UICanvas/TabsContainer/AnimalChildTab/BrainTab");
        Click("UICanvas/BrainUI/BrainFirstScreen/BrainModelButton");
    }
    // The hand's two clicks, the second where the camera's path has taken it.
    void OpenConnectedNeurons() {
        Click("UICanvas/TabsContainer/AnimalsTab");
        Click("UICanvas/TabsContainer/AnimalChildTab/NeuronTab");
        Press("Hand");
        world.RunFor(2.2f);
        GameObject::Find("Bench/StructureOfNeuronParent/Hand")->GetComponent<Hand_Movement>()->OnMouseDown();
        world.RunFor(1.6f);
    }
};

// --- back, level by level --------------------------------------------------------------------

TEST_F(CoordinationLab, BackLeavesTheBrainLevelByLevel) {
    OpenBrainModel();
    Press("BrainInBody");
    EXPECT_EQ(ShownTextOf("UICanvas/SubHeading"), "Structure of Brain");
    Back();  // the structure (coloured brain) back to the brain in the body, as it first stood
    EXPECT_EQ(engine::Camera::main()->fieldOfView, 60);
    EXPECT_TRUE(Obj("Bench/SimulationLab")) << "the body is left floating with no room round it";
    EXPECT_EQ(ShownTextOf("UICanvas/SubHeading"), "Brain");
    EXPECT_TRUE(Obj("Bench/BrainParent/BrainWithBody"));
    Back();  // the brain in the body back to the first screen
    EXPECT_EQ(engine::Camera::main()->fieldOfView, 60);
    EXPECT_TRUE(Obj("UICanvas/BrainUI/BrainFirstScreen"));
    EXPECT_EQ(Frame()->i, 2);
    Back();  // the first screen back to the tab bar
    EXPECT_FALSE(Obj("Bench/BrainParent"));
    EXPECT_TRUE(Obj("UICanvas/TabsContainer"));
    EXPECT_EQ(Frame()->i, 1);
}

TEST_F(CoordinationLab, WithNothingShowingBackRepeatsItsStepOrClosesTheRows) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Frame()->i = 1;
    Back();
    EXPECT_TRUE(Obj("UICanvas/TabsContainer/AnimalChildTab")) << "with i = 1 the animal row stays";
    Back();
    EXPECT_TRUE(Obj("UICanvas/TabsContainer/AnimalChildTab"));
    Frame()->i = 2;
    Back();
    EXPECT_FALSE(Obj("UICanvas/TabsContainer/AnimalChildTab"));
}

// The way back leaves an activity's top screen under the tab bar (the brain's first screen, the hand,
// the reflex bench); a tab chosen from there opens its own activity alone, not over the one left.
TEST_F(CoordinationLab, ATabChosenAfterTheWayBackOpensItsActivityAlone) {
    auto brainFirstScreen = [this] {
        OpenBrainModel();
        Back();  // the brain in the body back to the first screen, the tab bar open over it
    };
    auto hand = [this] {
        OpenConnectedNeurons();
        Back();  // the connected neurons back to the hand
        EXPECT_TRUE(Obj("Bench/SimulationLab")) << "the hand is left in the air with no bench under it";
    };
    auto reflexBench = [this] {
        Click("UICanvas/TabsContainer/AnimalsTab");
        Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
        Press("Burner");
        ASSERT_TRUE(
            world.RunUntil([] { return GameObject::Find("UICanvas/ReflexVideoParent") != nullptr; }, 12));
        Click("UICanvas/ReflexVideoParent/VideoBack");  // the videos back to the bench
    };
    const std::string brain = "UICanvas/BrainUI/BrainFirstScreen",
                      handOnBench = "Bench/StructureOfNeuronParent/Hand", bench = "Bench/ReflexactionParent",
                      plants = "UICanvas/PlantsParent/PlantsUI";
    const struct {
        const char* what;
        std::function<void()> leave;
        std::string left, row, tab, opened;
    } cases[] = {
        {"the brain, then the reflex arc", brainFirstScreen, brain, "AnimalsTab", "AnimalChildTab/ReflexTab",
         bench},
        {"the brain, then a plant video", brainFirstScreen, brain, "PlantsTab", "PlantChildTab/PlantTab1",
         plants},
        {"the hand, then the brain", hand, handOnBench, "AnimalsTab", "AnimalChildTab/BrainTab", brain},
        {"the reflex arc, then the neurons", reflexBench, bench, "AnimalsTab", "AnimalChildTab/NeuronTab",
         handOnBench},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load();
        c.leave();
        ASSERT_TRUE(Obj(c.left));
        ASSERT_TRUE(Obj("UICanvas/TabsContainer"));
        if (!Obj("UICanvas/TabsContainer/" + c.tab.substr(0, c.tab.find('/'))))
            Click("UICanvas/TabsContainer/" + c.row);
        Click("UICanvas/TabsContainer/" + c.tab);
        world.Step();
        EXPECT_TRUE(Obj(c.opened));
        EXPECT_FALSE(Obj(c.left)) << "the activity left by the way back stands under the new one";
        if (c.opened == brain) EXPECT_EQ(ShownTextOf("UICanvas/SubHeading"), "Brain");
        // Back from the new activity's top screen leaves nothing of either behind.
        for (int k = 0; k < 4 && Obj("UICanvas/BackButton"); ++k) {
            Back();
            world.Step();
        }
        EXPECT_FALSE(Obj(c.opened));
        EXPECT_FALSE(Obj(c.left));
    }
}

// On the top screen with no row open there is nothing to step back to, so no back button; it comes
// with a row or an activity and goes when Back has closed the row.
TEST_F(CoordinationLab, TheBackButtonShowsOnlyWhereItStepsBack) {
    world.Step();
    EXPECT_FALSE(Obj("UICanvas/BackButton")) << "the top screen";
    Click("UICanvas/TabsContainer/PlantsTab");
    world.Step();
    ASSERT_TRUE(Obj("UICanvas/BackButton")) << "a row is open";
    Back();
    world.Step();
    EXPECT_FALSE(Obj("UICanvas/TabsContainer/PlantChildTab"));
    EXPECT_FALSE(Obj("UICanvas/BackButton")) << "the row is closed";
    OpenBrainModel();
    world.Step();
    EXPECT_TRUE(Obj("UICanvas/BackButton")) << "an activity";
}

TEST_F(CoordinationLab, BackOnTheReflexBenchWithoutItsFireSetUpDoesNothing) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
    Obj("Bench/ReflexactionParent/FireSetup")->SetActive(false);
    Back();
    EXPECT_TRUE(Obj("Bench/ReflexactionParent"));
}

// A restless student: the burner, then the dry ice at once, then Back. The bench goes, the tabs are
// free again, and neither stimulus opens its video window later over the next activity.
TEST_F(CoordinationLab, BackMidStimulusLeavesTheReflexBenchForGood) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
    EXPECT_FALSE(Obj("UICanvas/TabsContainer/AnimalChildTab"))
        << "the choice closes its row: the bench is not left under a list of buttons";
    Press("Burner");
    Press("DryIce");
    Back();
    EXPECT_FALSE(Obj("Bench/ReflexactionParent"));
    EXPECT_FALSE(Obj("UICanvas/ReflexactionUI"));
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/BrainTab");  // fails on a locked tab
    world.RunFor(12);
    EXPECT_FALSE(Obj("UICanvas/ReflexVideoParent")) << "a stimulus's window opened after Back";
    EXPECT_TRUE(Obj("UICanvas/BrainUI/BrainFirstScreen"));
    Back();
    EXPECT_FALSE(Obj("Bench/ReflexactionParent")) << "the reflex bench came back over the next activity";
    EXPECT_FALSE(Obj("UICanvas/ReflexactionUI/SlowMotionButton"));
}

// Two stimuli in quick succession: the last one chosen is the one whose window opens, once.
TEST_F(CoordinationLab, TwoQuickStimuliOpenTheLastOnesWindowOnce) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
    Press("Burner");
    Press("DryIce");
    ASSERT_TRUE(world.RunUntil([] { return GameObject::Find("UICanvas/ReflexVideoParent") != nullptr; }, 12));
    EXPECT_TRUE(Obj("UICanvas/ReflexVideoParent/Reflex_Ice_Full"));
    EXPECT_FALSE(Obj("UICanvas/ReflexVideoParent/Reflex_Burner_Full"));
    Click("UICanvas/ReflexVideoParent/VideoBack");
    world.RunFor(8);
    EXPECT_FALSE(Obj("UICanvas/ReflexVideoParent")) << "the first stimulus's window opened after all";
    EXPECT_TRUE(Obj("Bench/ReflexactionParent"));
}

// --- the reflex arc --------------------------------------------------------------------------

// Each stimulus is seen to do its part: it slides under the hand (the burner lit), the hand comes
// down to it and pulls away, and with the videos it is back at its place, the flame out.
TEST_F(CoordinationLab, AChosenStimulusMeetsTheHandAndGoesBack) {
    struct Case {
        const char* press;
        const char* stimulus;  // the part that moves
        const char* lit;       // what it shows under the hand, or nothing
    };
    const Case cases[] = {{"Burner", "Bench/ReflexactionParent/FireSetup/Burner", "Flame"},
                          {"DryIce", "Bench/ReflexactionParent/DryIceSetup/DryIce", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        Click("UICanvas/TabsContainer/AnimalsTab");
        Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
        engine::Transform* part = Obj(c.stimulus)->transform();
        engine::Transform* hand = Obj("Bench/ReflexactionParent/ReflexHand")->transform();
        const engine::Vector3 rest = part->position(), up = hand->position();
        EXPECT_GT(std::abs(rest.x - up.x), 0.3f) << "at rest the stimulus stands aside";
        Press(c.press);
        world.RunFor(2.9f);  // its own animation, and the second before the hand's
        EXPECT_NEAR(part->position().x, hand->position().x, 0.02f) << "not under the hand";
        if (c.lit) EXPECT_TRUE(Obj(std::string(c.stimulus) + "/" + c.lit)) << "the burner is not lit";
        world.RunFor(0.9f);
        EXPECT_LT(hand->position().y, up.y - 0.1f) << "the hand did not come down to it";
        ASSERT_TRUE(
            world.RunUntil([] { return GameObject::Find("UICanvas/ReflexVideoParent") != nullptr; }, 8));
        Click("UICanvas/ReflexVideoParent/VideoBack");
        world.Step();
        EXPECT_NEAR(engine::Vector3::Distance(part->position(), rest), 0, 1e-3f);
        if (c.lit) EXPECT_FALSE(Obj(std::string(c.stimulus) + "/" + c.lit)) << "the flame burns on at rest";
        Back();
    }
}

// Back in the middle of the ice's slide, then the bench again: every part stands where it stood,
// none left in the air.
TEST_F(CoordinationLab, BackMidSlideLeavesTheBenchAsItWas) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
    const char* parts[] = {"DryIceSetup/DryIce", "DryIceSetup/Steam", "FireSetup/Burner", "ReflexHand"};
    std::vector<engine::Vector3> at;
    for (const char* p : parts)
        at.push_back(Obj(std::string("Bench/ReflexactionParent/") + p)->transform()->position());
    Press("DryIce");
    world.RunFor(1.5f);
    Back();
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
    world.Step();
    for (size_t k = 0; k < std::size(parts); ++k) {
        SCOPED_TRACE(parts[k]);
        engine::Vector3 now =
            Obj(std::string("Bench/ReflexactionParent/") + parts[k])->transform()->position();
        EXPECT_NEAR(engine::Vector3::Distance(now, at[k]), 0, 1e-3f);
    }
}

TEST_F(CoordinationLab, AtNormalSpeedTheCaptionsChangeByTime) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
    Press("Burner");
    EXPECT_FALSE(Obj("UICanvas/TabsContainer/AnimalsTab")->GetComponent<engine::Button>()->interactable);
    ASSERT_TRUE(
        world.RunUntil([] { return GameObject::Find("UICanvas/ReflexVideoParent/Reflex_Burner_Full"); }, 8));
    const std::string caption = "UICanvas/ReflexVideoParent/ReflexTextPanel/ReflexCaption";
    EXPECT_EQ(ShownTextOf(caption), Reflex_Videos_script::kCaptions[0]);
    world.RunFor(8.4f);
    EXPECT_EQ(ShownTextOf(caption), Reflex_Videos_script::kCaptions[1]);
    world.RunFor(1.8f);
    EXPECT_EQ(ShownTextOf(caption), Reflex_Videos_script::kCaptions[2]);
}

TEST_F(CoordinationLab, InSlowMotionTheIcePartsGoForwardAndBack) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
    Click("UICanvas/ReflexactionUI/SlowMotionButton");
    EXPECT_EQ(Time::timeScale, 0.5f);
    Press("DryIce");
    ASSERT_TRUE(
        world.RunUntil([] { return GameObject::Find("UICanvas/ReflexVideoParent/Reflex_Ice_1"); }, 20));
    const std::string v = "UICanvas/ReflexVideoParent/";
    struct Step {
        const char* button;
        const char* shown;
        int caption;
        bool previous, next;
    };
    const Step steps[] = {{"NextVideo", "Reflex_Ice_2", 1, true, true},
                          {"NextVideo", "Reflex_Ice_3", 2, true, false},
                          {"PreviousVideo", "Reflex_Ice_2", 1, true, true},
                          {"PreviousVideo", "Reflex_Ice_1", 0, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to " + s.shown);
        Click(v + s.button);
        EXPECT_TRUE(Obj(v + s.shown));
        EXPECT_EQ(ShownTextOf(v + "ReflexTextPanel/ReflexCaption"),
                  Reflex_Videos_script::kCaptions[s.caption]);
        EXPECT_EQ(Obj(v + "PreviousVideo") != nullptr, s.previous);
        EXPECT_EQ(Obj(v + "NextVideo") != nullptr, s.next);
    }
    // The way back puts the clock and the part number back.
    Click(v + "VideoBack");
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(Obj("ReflexController")->GetComponent<Reflex_Videos_script>()->Video_Number, 1);
}

// The button's face says whether the bench is slowed: a picture of its own for on and for off,
// each drawn (not a white square), back to off with the way back.
TEST_F(CoordinationLab, TheSlowMotionButtonShowsWhetherItIsOn) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
    const std::string button = "UICanvas/ReflexactionUI/SlowMotionButton";
    auto face = [&] { return Obj(button)->GetComponent<engine::Image>()->sprite; };
    auto* reflex = Obj("ReflexController")->GetComponent<AnimationControlScript>();
    for (const auto& picture : {reflex->SlowMotionONImage, reflex->SlowMotionOffImage}) {
        ASSERT_TRUE(picture);
        ASSERT_TRUE(picture->texture) << "the picture is drawn with the scene";
        EXPECT_EQ(picture->texture->width, 64);
    }
    EXPECT_EQ(face(), reflex->SlowMotionOffImage) << "off as the bench opens";
    Click(button);
    EXPECT_EQ(face(), reflex->SlowMotionONImage);
    Click(button);
    EXPECT_EQ(face(), reflex->SlowMotionOffImage);
    Click(button);
    Press("DryIce");
    ASSERT_TRUE(
        world.RunUntil([] { return GameObject::Find("UICanvas/ReflexVideoParent/Reflex_Ice_1"); }, 20));
    Click("UICanvas/ReflexVideoParent/VideoBack");
    EXPECT_EQ(face(), reflex->SlowMotionOffImage);
}

TEST_F(CoordinationLab, SlowMotionDoesNotOutliveTheScene) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
    Click("UICanvas/ReflexactionUI/SlowMotionButton");
    ASSERT_EQ(Time::timeScale, 0.5f);
    auto r = world.LoadSceneText("{'objects': [{'id': 1, 'name': 'Empty'}]}", "Next");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    EXPECT_EQ(Time::timeScale, 1);
}

// A video's name is scene data: only a plain file name in the app's folder is opened.
TEST_F(CoordinationLab, AVideoNameLeavingItsFolderIsRefusedAndAMissingFileIsSaid) {
    struct Case {
        std::string name;
        bool refused;
    };
    const Case cases[] = {
        {"Reflex_Ice_1", false}, {"../../etc/passwd", true}, {"sub/video", true}, {"..", true}, {"", true},
        {"a\\b", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create("Video");
        auto* text = GameObject::CreateUI("Missing")->AddComponent<engine::Text>();
        go->SetActive(false);
        auto* v = go->AddComponent<videoScript>();
        v->videoName = c.name;
        v->missingText = text;
        go->SetActive(true);
        world.Step();
        EXPECT_EQ(v->VideoPath().empty(), c.refused);
        EXPECT_FALSE(v->opened());
        EXPECT_FALSE(text->text.empty()) << "the student is told";
    }
}

// --- the brain models ------------------------------------------------------------------------

TEST_F(CoordinationLab, AHalfFadesAndReturnsByAlternateClicks) {
    OpenBrainModel();
    Press("BrainInBody");
    auto* half = Obj("Bench/BrainParent/StructureOfBrain/BrainModel/LeftHemisphere")
                     ->GetComponent<BrainAnimationLeft>();
    std::vector<bool> seen;
    for (int k = 0; k < 3; ++k) {
        Press("LeftHemisphere");
        seen.push_back(half->anim->GetBool("BrainAlphaLeft"));
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    half->ReturnAnimation();
    Press("LeftHemisphere");
    EXPECT_TRUE(half->anim->GetBool("BrainAlphaLeft"));
}

// The cerebellum is drawn with its folia: they fade with it, and both come back in their own
// colours (not white, which would wipe the folia's lines out).
TEST_F(CoordinationLab, AFadedPartTakesItsDetailsAlongAndComesBackInItsOwnColours) {
    OpenBrainModel();
    Press("BrainInBody");
    GameObject* part = Obj("Bench/BrainParent/StructureOfBrain/BrainModel/Cerebellum");
    GameObject* folium =
        Obj("Bench/BrainParent/StructureOfBrain/BrainModel/Cerebellum/CerebellumFolia/"
            "CerebellumFolium1/CerebellumFolium11");
    ASSERT_TRUE(part && folium);
    auto colourOf = [](GameObject* o) { return o->GetComponent<engine::Renderer>()->material()->color(); };
    const engine::Color body = colourOf(part), line = colourOf(folium);
    ASSERT_NE(body, line);
    Press("Bench/BrainParent/StructureOfBrain/BrainModel/Cerebellum");
    world.RunFor(1.2f);
    EXPECT_LT(colourOf(part).a, 0.05f);
    EXPECT_LT(colourOf(folium).a, 0.05f);
    Press("Bench/BrainParent/StructureOfBrain/BrainModel/Cerebellum");
    EXPECT_EQ(colourOf(part), body);
    EXPECT_EQ(colourOf(folium), line);
}

// The spinal cord answers nothing and fades nothing: a click on it is not taken by a part behind it
// (the cerebellum's box reaches below the cerebellum, behind the cord, as the camera sees them).
TEST_F(CoordinationLab, AClickOnTheSpinalCordTakesNoPartBehindIt) {
    const std::string structure = "Bench/BrainParent/StructureOfBrain/BrainModel/";
    OpenBrainModel();
    Press("BrainInBody");
    GameObject* cerebellum = Obj(structure + "Cerebellum");
    ASSERT_TRUE(cerebellum);
    Press(structure + "SpinalCord");
    world.RunFor(1.2f);
    EXPECT_EQ(cerebellum->GetComponent<engine::Renderer>()->material()->color().a, 1)
        << "a click on the cord faded the cerebellum";

    Load();
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/BrainTab");
    Click("UICanvas/BrainUI/BrainFirstScreen/BrainQuizButton");
    auto* marks = Obj("Bench/BrainQuiz")->GetComponent<AnswerAssesmentControl>();
    Press("Bench/BrainParent/BrainForActivity/QuizBrain/QuizSpinalCord");
    EXPECT_EQ(marks->currentQuestionNo, 1) << "the cord answered as " << marks->AnswersToBeDisplayed[0]->text;
    EXPECT_EQ(marks->AnswersToBeDisplayed[0]->text, "");
}

// Each label's lines end on the parts it names (in the part's own mesh, a little round it).
TEST_F(CoordinationLab, EachLabelPointsAtThePartsItNames) {
    OpenBrainModel();
    Press("BrainInBody");
    Click("UICanvas/BrainUI/ToggleLabelsButton");
    const std::string model = "Bench/BrainParent/StructureOfBrain/BrainModel/";
    const struct {
        const char* label;
        std::vector<std::string> parts;
    } cases[] = {{"CerebrumLabel", {"LeftHemisphere", "RightHemisphere"}},
                 {"CerebellumLabel", {"Cerebellum"}},
                 {"MedullaLabel", {"MedullaOblongata"}},
                 {"SpinalCordLabel", {"SpinalCord"}}};
    for (const auto& c : cases)
        for (size_t k = 0; k < c.parts.size(); ++k) {
            std::string line = std::string("Bench/BrainParent/StructureOfBrain/BrainLabels/") + c.label +
                               "/" + c.label + "Line" + std::to_string(k + 1);
            GameObject* l = Obj(line);
            GameObject* part = Obj(model + c.parts[k]);
            ASSERT_TRUE(l && part) << c.label << " " << c.parts[k];
            engine::Vector3 end = l->transform()->TransformPoint({0, 1, 0});  // the far end of the line
            engine::Vector3 in = part->transform()->InverseTransformPoint(end);
            engine::Bounds mesh = part->GetComponent<engine::Renderer>()->localBounds();
            engine::Vector3 lo = mesh.min() * 1.2f, hi = mesh.max() * 1.2f;
            EXPECT_TRUE(in.x >= lo.x && in.x <= hi.x && in.y >= lo.y && in.y <= hi.y && in.z >= lo.z &&
                        in.z <= hi.z)
                << c.label << " does not point at " << c.parts[k];
        }
}

// The glow is a keyword on shared materials: leaving the scene must not leave it on.
TEST_F(CoordinationLab, AGlowUnderThePointerEndsWithTheScene) {
    OpenBrainModel();
    Press("BrainInBody");
    GameObject* part = Obj("Bench/BrainParent/StructureOfBrain/BrainModel/Cerebellum");
    auto shared = part->GetComponent<engine::Renderer>()->sharedMaterials();
    ASSERT_FALSE(shared.empty());
    part->GetComponent<Emission_On_Hover>()->OnMouseOver();
    ASSERT_TRUE(shared[0]->IsKeywordEnabled("_EMISSION"));
    auto r = world.LoadSceneText("{'objects': [{'id': 1, 'name': 'Empty'}]}", "Next");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    EXPECT_FALSE(shared[0]->IsKeywordEnabled("_EMISSION"));
}

TEST_F(CoordinationLab, TheHandsTwoClicksEndOnTheConnectedNeurons) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/NeuronTab");
    Press("Hand");
    EXPECT_FALSE(Obj("UICanvas/CameraButtons"));
    world.RunFor(2.2f);
    auto* hand = GameObject::Find("Bench/StructureOfNeuronParent/Hand")->GetComponent<Hand_Movement>();
    hand->OnMouseDown();  // the second click, where the camera's path has taken it
    world.Step();
    EXPECT_EQ(ShownTextOf("UICanvas/SubHeading"), "Connected Neurons");
    EXPECT_FALSE(Obj("UICanvas/TabsContainer"));
    EXPECT_TRUE(Obj("UICanvas/CameraButtons"));
    EXPECT_TRUE(Obj("Bench/StructureOfNeuronParent/ConnectedNeurons"));
    EXPECT_EQ(hand->SkinMaterial->color().a, 1);
}

// The junction's neurons stand in a row, each one's endings at the next one's dendrites (no cell
// body on another's axon), and the way back to the neurons leaves the junction where it was.
TEST_F(CoordinationLab, TheJunctionsChainStandsInARowAndWhereItWasAfterTheWayBack) {
    OpenConnectedNeurons();
    auto x = [](const char* name) { return GameObject::Find(name)->transform()->position().x; };
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first visit" : "after Back to neurons");
        Press("ConnectedNeurons");
        world.RunFor(1.1f);
        ASSERT_EQ(ShownTextOf("UICanvas/SubHeading"), "Neuromuscular Junction");
        const engine::Vector3 detailed = GameObject::Find("DetailedNeuron1")->transform()->position(),
                              muscle = GameObject::Find("Muscle")->transform()->position();
        EXPECT_NEAR(detailed.y, 1.1f, 1e-4f);  // at the height the camera's front view looks at
        EXPECT_NEAR(muscle.y, 1.1f, 1e-4f);
        Press("DetailedNeuron1");
        world.Step();
        ASSERT_TRUE(Obj("Neuron1"));
        ASSERT_TRUE(Obj("Neuron2"));
        const float neuron = 0.85f;  // from a dendrite's tip to an ending's knob, less their meeting
        EXPECT_GT(x("Neuron1") - x("DetailedNeuron1"), neuron);
        EXPECT_GT(x("Neuron2") - x("Neuron1"), neuron);
        EXPECT_LT(x("Neuron2") - x("Neuron1"), 1.0f);  // near enough for the endings to reach
        EXPECT_GT(x("Muscle"), x("Neuron2") + 0.6f);   // the muscle past the second's axon
        Click("UICanvas/NeuronUI/NeuronBack");
        world.Step();
        EXPECT_EQ(ShownTextOf("UICanvas/SubHeading"), "Connected Neurons");
    }
}

// --- the brain-parts quiz --------------------------------------------------------------------

TEST_F(CoordinationLab, SixAnswersAreMarkedAndASeventhChangesNothing) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/BrainTab");
    Click("UICanvas/BrainUI/BrainFirstScreen/BrainQuizButton");
    auto* marks = Obj("Bench/BrainQuiz")->GetComponent<AnswerAssesmentControl>();
    const char* presses[] = {"QuizCerebellum", "QuizCerebellum", "QuizMedulla",
                             "QuizCerebrum",   "QuizCerebellum", "QuizMedulla"};
    for (const char* p : presses) Press(p);
    EXPECT_EQ(marks->currentQuestionNo, 7);
    EXPECT_TRUE(Obj("UICanvas/BrainUI/QuestionsPanel/SubmitButton"));
    EXPECT_EQ(marks->results[0]->sprite, marks->rightAnswer);  // the cerebellum for question 1
    EXPECT_EQ(marks->results[1]->sprite, marks->wrongAnswer);  // the cerebellum, the key says cerebrum
    EXPECT_EQ(marks->AnswersToBeDisplayed[2]->text, "Medulla oblongata");  // as a student writes it
    EXPECT_EQ(marks->points[5]->sprite, marks->Greencolor);
    // Without art the marks still read: right and wrong in different colours, answered points alike.
    EXPECT_NE(marks->results[0]->color, marks->results[1]->color);
    EXPECT_EQ(marks->results[0]->color, marks->results[2]->color);
    EXPECT_EQ(marks->points[0]->color, marks->points[5]->color);
    const engine::Color answered = marks->points[0]->color;
    Press("QuizCerebrum");
    EXPECT_EQ(marks->AnswersToBeDisplayed[5]->text, "Medulla oblongata");
    // A restart starts afresh: no marks or names of the earlier run.
    Obj("Bench/BrainQuiz")->GetComponent<QuestionsNextPlay>()->OnpressActivityButton();
    EXPECT_EQ(marks->currentQuestionNo, 1);
    EXPECT_EQ(marks->results[0]->sprite, nullptr);
    EXPECT_EQ(marks->AnswersToBeDisplayed[0]->text, "");
    EXPECT_EQ(marks->points[0]->sprite, marks->Greycolor);
    EXPECT_NE(marks->points[0]->color, answered);
    EXPECT_EQ(marks->results[0]->color.a, 0);
}

// After Submit no question asks to click a brain that has gone; Back from the results starts again
// at question 1, its words shown.
TEST_F(CoordinationLab, TheResultsStandWithoutAQuestionAndARestartAsksTheFirst) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/BrainTab");
    Click("UICanvas/BrainUI/BrainFirstScreen/BrainQuizButton");
    for (const char* p :
         {"QuizCerebellum", "QuizCerebrum", "QuizMedulla", "QuizCerebrum", "QuizCerebellum", "QuizMedulla"})
        Press(p);
    Click("UICanvas/BrainUI/QuestionsPanel/SubmitButton");
    EXPECT_TRUE(Obj("UICanvas/BrainUI/ResultsPanel"));
    EXPECT_FALSE(Obj("Bench/BrainParent/BrainForActivity"));
    for (int k = 1; k <= 6; ++k)
        EXPECT_FALSE(Obj("UICanvas/BrainUI/QuestionsPanel/QuestionVideo" + std::to_string(k)))
            << "question " << k << " is still asked over the results";
    EXPECT_FALSE(Obj("UICanvas/BrainUI/QuestionsPanel/QuestionImage")) << "an empty card over the results";
    Back();
    EXPECT_TRUE(Obj("UICanvas/BrainUI/QuestionsPanel/QuestionImage"));
    EXPECT_TRUE(Obj("Bench/BrainParent/BrainForActivity"));
    EXPECT_TRUE(Obj("UICanvas/BrainUI/QuestionsPanel/QuestionVideo1/Question1Text"));
    EXPECT_FALSE(Obj("UICanvas/BrainUI/QuestionsPanel/QuestionVideo6"));
}

TEST_F(CoordinationLab, TheHintGoesAfterFiveSeconds) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/BrainTab");
    Click("UICanvas/BrainUI/BrainFirstScreen/BrainQuizButton");
    Click("UICanvas/BrainUI/QuestionsPanel/HintButton");
    EXPECT_TRUE(Obj("UICanvas/BrainUI/QuestionsPanel/HintImage"));
    world.RunFor(5.1f);
    EXPECT_FALSE(Obj("UICanvas/BrainUI/QuestionsPanel/HintImage"));
}

// The hint belongs to the questions: Submit takes it and its button away with them (a hint read just
// before included), and the quiz asked again, from the results or opened anew, has its button back.
TEST_F(CoordinationLab, TheHintGoesWithTheQuestionsAndComesBackWithThem) {
    const char* hint = "UICanvas/BrainUI/QuestionsPanel/HintImage";
    const char* button = "UICanvas/BrainUI/QuestionsPanel/HintButton";
    const char* answers[] = {"QuizCerebellum", "QuizCerebrum",   "QuizMedulla",
                             "QuizCerebrum",   "QuizCerebellum", "QuizMedulla"};
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/BrainTab");
    Click("UICanvas/BrainUI/BrainFirstScreen/BrainQuizButton");
    for (const char* p : answers) Press(p);
    Click(button);
    Click("UICanvas/BrainUI/QuestionsPanel/SubmitButton");
    EXPECT_FALSE(Obj(hint)) << "the hint stands over the results";
    EXPECT_FALSE(Obj(button)) << "a hint offered with no question asked";
    Back();  // from the results: the quiz again
    EXPECT_TRUE(Obj(button));
    Back();  // out of the quiz, then into it again
    Click("UICanvas/BrainUI/BrainFirstScreen/BrainQuizButton");
    EXPECT_TRUE(Obj(button)) << "the quiz opened again has no hint";
    Click(button);
    EXPECT_TRUE(Obj(hint));
}

}  // namespace

namespace {

using namespace ControlAndCoordination;

using engine::testkit::AnyNamed;

// The camera tour in this lab's own scene: its button steps the lab back to the tab bar and locks
// it (tabs, parts, reset, back button and zoom), then asks left, front, zoom and turn in that order.
TEST_F(CoordinationLab, TheTourLocksTheLabAndAsksLeftFrontZoomAndTurnInThatOrder) {
    Click("UICanvas/TabsContainer/AnimalsTab");
    ASSERT_TRUE(Obj("UICanvas/TabsContainer/AnimalChildTab")->activeInHierarchy());
    Click("UICanvas/TourButton");
    EXPECT_FALSE(AnyNamed("AnimalChildTab")->activeSelf()) << "the lab steps back first";
    for (const char* tab : {"AnimalsTab", "PlantsTab", "BrainTab", "PlantTab1", "ResetButton"})
        EXPECT_FALSE(AnyNamed(tab)->GetComponent<engine::Button>()->interactable) << tab;
    for (const char* part : {"BrainInBody", "Hand", "DryIce", "Burner"})
        EXPECT_FALSE(AnyNamed(part)->GetComponent<engine::BoxCollider>()->enabled()) << part;
    EXPECT_FALSE(AnyNamed("BackButton")->activeSelf());
    EXPECT_FALSE(AnyNamed("ZoomPanel")->activeSelf());
    EXPECT_TRUE(Obj("UICanvas/CameraButtons")->activeSelf());
    EXPECT_TRUE(Obj("UICanvas/TourBanner")->activeSelf());
    EXPECT_TRUE(Obj("UICanvas/ExitTour")->activeSelf());
    auto* cam = MouseMovement::instance.get();
    EXPECT_FALSE(cam->enabled());

    world.RunFor(1.1f);
    Click("UICanvas/TourBanner/TourStart");
    EXPECT_TRUE(AnyNamed("Hint_left")->activeSelf());
    EXPECT_FALSE(Obj("UICanvas/CameraButtons/FrontViewButton")->GetComponent<engine::Button>()->interactable)
        << "out of order: locked";
    Click("UICanvas/CameraButtons/LeftViewButton");
    world.RunFor(1.1f);
    EXPECT_TRUE(AnyNamed("Hint_front")->activeSelf());
    // The Start went as it took the lesson on, so a restless student has no second Start to press:
    // the first hint stays down under the second one, and the banner still says the tour is on.
    EXPECT_FALSE(Obj("UICanvas/TourBanner/TourStart")) << "the Start stays up asking again for the lesson";
    EXPECT_TRUE(Obj("UICanvas/TourBanner/TourBannerText"));
    EXPECT_FALSE(AnyNamed("Hint_left")->activeSelf()) << "a second Start gave the first hint again";
    EXPECT_TRUE(AnyNamed("Hint_front")->activeSelf());
    float fov = engine::Camera::main()->fieldOfView;
    engine::HeadlessInput::Scroll(1);
    world.Step();
    world.Step();
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, fov) << "no zoom while the front view is asked for";
    Click("UICanvas/CameraButtons/FrontViewButton");
    world.RunFor(1.1f);
    EXPECT_TRUE(AnyNamed("Hint_zoom")->activeSelf());
    engine::HeadlessInput::Scroll(1);
    world.Step();
    world.Step();
    EXPECT_TRUE(AnyNamed("Hint_orbit")->activeSelf());
    EXPECT_LT(engine::Camera::main()->fieldOfView, fov);
    engine::HeadlessInput::Drag({900, 500}, {1100, 450}, 8);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    EXPECT_TRUE(AnyNamed("Hint_cube")->activeSelf());
    EXPECT_FALSE(AnyNamed("Hint_orbit")->activeSelf());
    EXPECT_FALSE(cam->enabled());

    Click("UICanvas/ExitTour");
    world.Step();
    EXPECT_TRUE(AnyNamed("TourButton")->activeSelf()) << "leaving reloads the lab";
    EXPECT_TRUE(Obj("UICanvas/TabsContainer/AnimalsTab")->GetComponent<engine::Button>()->interactable);
    Click("UICanvas/TabsContainer/AnimalsTab");
    world.Step();
    EXPECT_TRUE(AnyNamed("BackButton")->activeSelf()) << "the back button is free again";
}

// Each view of the room, at both screen sizes, shows the room out to the window's edges: the tour's
// left view looked past the back wall's end onto the empty sky. The tour asks for the left and the
// front view; the right and the top view are taken from their poses.
TEST_F(CoordinationLab, EachViewShowsTheRoomOutToTheWindowsEdges) {
    const auto look = [&](const std::function<void()>& settle) {
        on_screen::AtBothSizes([] { on_screen::ExpectTheEdgesShow({"Bench/SimulationLab"}); }, settle);
    };
    Click("UICanvas/TourButton");
    world.RunFor(1.1f);
    Click("UICanvas/TourBanner/TourStart");
    for (const char* view : {"LeftViewButton", "FrontViewButton"}) {
        SCOPED_TRACE(view);
        Click(std::string("UICanvas/CameraButtons/") + view);
        world.RunFor(1.5f);
        look([&] { world.RunFor(0.1f); });
    }
    for (const char* pose : {"CamRightPos", "CamTopPos"}) {
        SCOPED_TRACE(pose);
        look([&] {
            world.Step();
            engine::Transform* cam = engine::Camera::main()->transform();
            const engine::Transform* at = Obj(std::string("Bench/CameraPoses/") + pose)->transform();
            cam->SetPosition(at->position());
            cam->SetRotation(at->rotation());
        });
    }
}

// Zoomed out as far as the zoom slider goes (dragged to its end), each view still shows the room
// out to the window's edges: the walls' tops stood in the view with the sky over them, and past the
// side walls' front ends the world outside, the room having no ceiling and no front wall.
TEST_F(CoordinationLab, ZoomedFarOutEachViewShowsOnlyTheRoom) {
    auto* zoom = Obj("UICanvas/ZoomPanel/ZoomSlider")->GetComponent<engine::Slider>();
    ASSERT_NE(zoom, nullptr);
    const engine::Rect track = engine::RectTransformUtility::ScreenRect(zoom->transform());
    const engine::Rect handle = engine::RectTransformUtility::ScreenRect(zoom->handleRect->transform());
    const engine::Vector2 from{handle.x + handle.width / 2, handle.y + handle.height / 2};
    engine::HeadlessInput::Drag(from, {track.x + track.width + 60, from.y}, 10);
    world.RunFor(0.5f);
    ASSERT_EQ(zoom->value(), zoom->maxValue) << "the slider at its far end";
    ASSERT_GE(engine::Camera::main()->fieldOfView, 100.f) << "the view zoomed far out";
    for (const char* view : {"FrontViewButton", "LeftViewButton", "RightViewButton", "TopViewButton"}) {
        SCOPED_TRACE(view);
        Click(std::string("UICanvas/CameraButtons/") + view);
        world.RunFor(1.5f);
        on_screen::AtBothSizes([] { on_screen::ExpectTheEdgesShow({"Bench/SimulationLab"}); },
                               [&] { world.RunFor(0.1f); });
    }
}

// Outside the tour the objective's button only closes the objective.
TEST_F(CoordinationLab, TheObjectiveClosesWithoutStartingTheTour) {
    ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
    world.Step();
    ASSERT_TRUE(Obj("UICanvas/ObjectivePanel")->activeSelf());
    Click("UICanvas/ObjectivePanel/ObjectiveNext");
    EXPECT_FALSE(AnyNamed("ObjectivePanel")->activeSelf());
    EXPECT_FALSE(AnyNamed("Hint_left")->activeSelf());
    EXPECT_TRUE(Obj("UICanvas/TabsContainer/AnimalsTab")->GetComponent<engine::Button>()->interactable);
}

}  // namespace

// The reflex video itself, from the app's own folder where the content build puts it: its
// pictures follow the player's clock, and no notice covers it.
TEST_F(CoordinationLab, TheReflexVideoPlaysFromTheAppsFolder) {
    engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
    struct Restore {
        ~Restore() { engine::Resources::SetFolder(""); }
    } restore;
    Click("UICanvas/TabsContainer/AnimalsTab");
    Click("UICanvas/TabsContainer/AnimalChildTab/ReflexTab");
    Press("Burner");
    const std::string path = "UICanvas/ReflexVideoParent/Reflex_Burner_Full";
    ASSERT_TRUE(world.RunUntil([&] { return GameObject::Find(path); }, 8));
    auto* player = Obj(path)->GetComponent<engine::VideoPlayer>();
    auto* screen = Obj(path)->GetComponent<engine::RawImage>();
    ASSERT_TRUE(world.RunUntil([&] { return player->isPlaying() && player->time() > 1; }, 3))
        << player->isPrepared() << player->isPlaying() << " " << player->time() << " " << player->url()
        << "\n"
        << (world.log().Lines().empty() ? "" : world.log().Lines().back());
    EXPECT_FALSE(Obj(path + "/Reflex_Burner_FullMissing") &&
                 Obj(path + "/Reflex_Burner_FullMissing")->activeSelf());
    ASSERT_TRUE(screen->texture);
    EXPECT_EQ(screen->texture->width, 640);
    EXPECT_EQ(screen->texture->height, 360);
    std::vector<std::vector<uint8_t>> seen;
    for (int second = 0; second < 3; ++second) {
        EXPECT_NEAR(*player->frameTime(), player->time(), 1.0 / player->frameRate() + 1e-6)
            << "the frame due now";
        seen.push_back(screen->texture->rgba);
        world.RunFor(1);
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_NEAR(player->length(), 14, 0.1);
}
