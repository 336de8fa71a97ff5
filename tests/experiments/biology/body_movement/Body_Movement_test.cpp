// The body-movement scene, headless from its own scene file, by the student's clicks and drags:
// the joint movements of the human skeleton and their pose reset, the drop-down, the joint-type
// screens moved with the joystick and the pointer, the fixed-joint text that follows the labels,
// the quizzes' judgements, and the guided tour's gates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "experiments/biology/body_movement/JointModels.h"
#include "experiments/biology/body_movement/Quiz.h"
#include "experiments/biology/body_movement/Screens.h"
#include "experiments/biology/body_movement/Skeleton.h"
#include "experiments/biology/body_movement/Tour.h"
#include "framework/instructions/InstructionsManager.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace Body_Movement;
using engine::GameObject;
using engine::HeadlessInput;
using engine::Vector2;
using engine::Vector3;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/body_movement/scenes/Body_Movement.json";
const std::string kDrop = "Canvas/HumanSkeletonChildRow/JointMovements/";
const std::string kLabels = "JointsSet/LabelledSkeletonSet/";
const std::string kQuiz1 = "Canvas/Playground/QuestionsHolder/Quiz1Panel/";

class BodyMovementLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    void Press(const std::string& part) { engine::testkit::PressPart(world, part); }
    void Wait(float s) { world.RunFor(s); }
    bool Usable(const std::string& path) {
        GameObject* go = Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable && go->activeInHierarchy();
    }
    engine::Animator* Model(int n) {
        return Any("HumanSkeleton/SkeletonModel" + std::to_string(n))->GetComponent<engine::Animator>();
    }
    std::string State(int n) { return Model(n)->GetCurrentAnimatorStateInfo(0).name; }
    float Played(int n) { return Model(n)->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    GameObject* Part(const std::string& path) {
        GameObject* go = Any(path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    Vector3 At(const std::string& path) {
        GameObject* go = Part(path);
        return go ? go->transform()->position() : Vector3{};
    }
    Vector3 Turn(const std::string& path) {
        GameObject* go = Part(path);
        return go ? go->transform()->localEulerAngles() : Vector3{};
    }
    void OpenDropDown() {
        Click("Canvas/HumanSkeletonButton");
        Click(kDrop + "DropDownArrow");
        Wait(1.2f);
    }
    void OpenJointLabels() {
        Click("Canvas/JointsButton");
        Click("Canvas/JointsChildRow/TypesOfJointsButton");
    }
    // Presses the joystick at its centre and holds it pushed by (dx, dy) screen pixels.
    void HoldJoystick(float dx, float dy) {
        Vector2 c =
            engine::RectTransformUtility::ScreenCenter(Any("Canvas/JoystickPanel/Joystick")->transform());
        HeadlessInput::MoveMouse(c);
        world.Step();
        HeadlessInput::PressMouse();
        world.Step();
        for (int i = 1; i <= 6; ++i) {
            HeadlessInput::MoveMouse({c.x + dx * i / 6, c.y + dy * i / 6});
            world.Step();
        }
    }
    void LetGo() {
        HeadlessInput::ReleaseMouse();
        world.Step();
        world.Step();
    }
    void RunInput() {
        while (HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
    // The wheel turned over the lab.
    void ZoomByWheel() {
        HeadlessInput::MoveMouse({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f});
        world.Step();
        HeadlessInput::Scroll(2);
        world.Step();
        world.Step();
    }
    // A drag across the open lab, as the student turns round it.
    void TurnTheCamera() {
        Vector2 from{engine::Screen::width() * 0.3f, engine::Screen::height() * 0.5f};
        HeadlessInput::Drag(from, {from.x + 200, from.y}, 10);
        RunInput();
    }
    // From the tour button to the card that asks for a zoom.
    void TourToTheZoomCard() {
        Click("Canvas/TourButton");
        Click("Canvas/TourCard/GuideNext");
        Wait(2.3f);
        Click("Canvas/CameraControls/CameraButtons/LeftViewButton");
        Click("Canvas/CameraControls/CameraButtons/FrontViewButton");
        Wait(1.5f);
    }
    std::string CardText() { return ShownTextOf("Canvas/TourCard/GuideText"); }
};

float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

// --- the human skeleton's joint movements ----------------------------------------------------------

TEST_F(BodyMovementLab, AJointPressedWhileAnotherWaitsStartsAtOnceAndTheFirstNeverReplays) {
    OpenDropDown();
    Click(kDrop + "ShoulderButton");
    EXPECT_EQ(State(1), "Shoulder_anim");
    Wait(2);
    Click(kDrop + "KneeButton");
    EXPECT_EQ(State(1), "Knee_anim");
    EXPECT_LT(Played(1), 0.1f);
    // Past the shoulder's wait (4 s from its start): the knee goes on; its own second play comes
    // one clip length (3 s) after its first.
    Wait(2.5f);
    EXPECT_EQ(State(1), "Knee_anim");
    EXPECT_GT(Played(1), 0.7f);
    Wait(1.0f);
    EXPECT_EQ(State(1), "Knee_anim");
    EXPECT_LT(Played(1), 0.3f);
    EXPECT_TRUE(Shown("HumanSkeleton/SkeletonModel1"));
    EXPECT_FALSE(Shown("HumanSkeleton/SkeletonModel2"));
}

TEST_F(BodyMovementLab, TheNeckMovesOnceWhereEveryOtherJointMovesTwice) {
    struct Case {
        const char* button;
        int model;
        float clip;
        bool twice;
    };
    for (const Case& c : {Case{"NeckButton", 1, 4, false}, Case{"ElbowButton", 1, 3, true},
                          Case{"PelvisButton", 2, 3, true}}) {
        SCOPED_TRACE(c.button);
        SetUp();
        OpenDropDown();
        Click(kDrop + c.button);
        Wait(c.clip + 0.5f);
        if (c.twice)
            EXPECT_NEAR(Played(c.model), 0.5f / c.clip, 0.05f);
        else
            EXPECT_GE(Played(c.model), 1.f);
    }
}

TEST_F(BodyMovementLab, TheBackboneShowsTheSecondModelAndResetPutsItsBonesBack) {
    OpenDropDown();
    const std::string spine = "HumanSkeleton/SkeletonModel2/Hips/Spine";
    Vector3 rest = Turn(spine);
    Click(kDrop + "BackboneButton");
    EXPECT_FALSE(Shown("HumanSkeleton/SkeletonModel1"));
    EXPECT_TRUE(Shown("HumanSkeleton/SkeletonModel2"));
    Wait(0.8f);
    ASSERT_GT(Distance(Turn(spine), rest), 5.f) << "the backbone bends";
    // Reset mid-movement: the model stands straight again and stays so.
    Click("Canvas/ResetButton");
    Wait(0.5f);
    EXPECT_LT(Distance(Turn(spine), rest), 0.01f);
}

TEST_F(BodyMovementLab, TheDropDownIsClosedAgainAfterGoingBack) {
    auto* panel = dynamic_cast<engine::RectTransform*>(Any(kDrop.substr(0, kDrop.size() - 1))->transform());
    OpenDropDown();
    EXPECT_FLOAT_EQ(panel->anchoredPosition.y, 430);
    Click("Canvas/BackButton");
    EXPECT_FALSE(Shown("Canvas/BackButton")) << "the main screen leaves by the app's Back";
    Click("Canvas/HumanSkeletonButton");
    EXPECT_FLOAT_EQ(panel->anchoredPosition.y, 58);
    EXPECT_FLOAT_EQ(Any(kDrop + "DropDownArrow")->transform()->localEulerAngles().z, 270);  // -90: up
    Click(kDrop + "DropDownArrow");
    Wait(1.2f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition.y, 430);
}

// The lab's own Back sits a screen's height below the app's Back: each says where it leads, and goes there.
TEST_F(BodyMovementLab, TheLabsBackSaysWhichScreenItLeadsToAndGoesThere) {
    struct Case {
        const char* what;
        std::vector<std::string> clicks, presses;
        const char* says;
        const char* reached;  // shown after the press
    };
    const std::vector<Case> cases = {
        {"the skeleton", {"Canvas/HumanSkeletonButton"}, {}, "Back to menu", "Canvas/JointsButton"},
        {"the joint types", {"Canvas/JointsButton", "Canvas/JointsChildRow/TypesOfJointsButton"}, {},
         "Back to menu", "Canvas/HumanSkeletonButton"},
        {"a joint's screen", {"Canvas/JointsButton", "Canvas/JointsChildRow/TypesOfJointsButton"},
         {kLabels + "PivotLabel/PivotLabelClickArea"}, "Back to joints", "JointsSet/LabelledSkeletonSet"},
        {"a quiz", {"Canvas/JointsButton", "Canvas/JointsChildRow/PlaygroundButton",
                    "Canvas/Playground/QuizMenu/Quiz1Button"}, {}, "Back to quizzes",
         "Canvas/Playground/QuizMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (const auto& path : c.clicks) Click(path);
        for (const auto& part : c.presses) Press(part);
        ASSERT_TRUE(Shown("Canvas/BackButton"));
        auto* text = Any("Canvas/BackButton")->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.says);
        Click("Canvas/BackButton");
        EXPECT_TRUE(Shown(c.reached));
    }
}

// Each screen's help shows on it and goes with it: back at the menu (from the skeleton, the joints
// or the playground, by the lab's Back) no help speaks of the screen just left.
TEST_F(BodyMovementLab, EachScreensHelpGoesWhenBackLeavesItForTheMenu) {
    struct Case {
        const char* what;
        std::vector<std::string> clicks;
        const char* help;
    };
    const std::vector<Case> cases = {
        {"the skeleton", {"Canvas/HumanSkeletonButton"}, "Canvas/HumanSkeletonHelp"},
        {"the joint types",
         {"Canvas/JointsButton", "Canvas/JointsChildRow/TypesOfJointsButton"},
         "Canvas/JointsHelp"},
        {"the playground",
         {"Canvas/JointsButton", "Canvas/JointsChildRow/PlaygroundButton"},
         "Canvas/PlaygroundHelp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (const auto& path : c.clicks) Click(path);
        EXPECT_TRUE(Shown(c.help));
        Click("Canvas/BackButton");
        ASSERT_TRUE(Shown("Canvas/HumanSkeletonButton")) << "back at the menu";
        for (const char* help : {"Canvas/HumanSkeletonHelp", "Canvas/JointsHelp", "Canvas/PlaygroundHelp"})
            EXPECT_FALSE(Shown(help)) << help;
    }
}

// The playground's help stands over its board: drawn under the board, which fills the screen, the
// student never saw "Choose a quiz…".
TEST_F(BodyMovementLab, ThePlaygroundsHelpShowsOverItsBoard) {
    Click("Canvas/JointsButton");
    Click("Canvas/JointsChildRow/PlaygroundButton");
    ASSERT_TRUE(Shown("Canvas/PlaygroundHelp") && Shown("Canvas/Playground/PlaygroundBoard"));
    EXPECT_TRUE(on_screen::DrawnOver("Canvas/PlaygroundHelp", "Canvas/Playground/PlaygroundBoard"));
    for (const char* b : {"Canvas/Playground/QuizMenu/Quiz1Button", "Canvas/Playground/QuizMenu/QuizMenuTitle",
                          "Canvas/BackButton"})
        EXPECT_FALSE(on_screen::Laid("Canvas/PlaygroundHelp").Overlaps(on_screen::Laid(b))) << b;
}

// --- the joint-type screens --------------------------------------------------------------------------

TEST_F(BodyMovementLab, TheJoystickCarriesTheTargetWithinItsBoundsAndTheArmFollows) {
    OpenJointLabels();
    Press(kLabels + "BallSocketLabel/BallSocketLabelClickArea");
    ASSERT_EQ(ShownTextOf("Canvas/ScreenName/ScreenNameText"), "Ball & Socket Joint");
    const std::string target = "JointsSet/BallAndSocketScreen/HandTarget";
    const std::string hand =
        "JointsSet/BallAndSocketScreen/BallSocketModel/Hips/Spine/Chest/RightUpperArm/"
        "RightLowerArm/RightHand";
    Vector3 start = At(target);
    // Half right: half a unit to the right.
    HoldJoystick(55, 0);
    EXPECT_NEAR(At(target).x, start.x + 0.5f, 0.02f);
    EXPECT_NEAR(At(target).y, start.y, 1e-3f);
    LetGo();
    // Fully up (the handle held on the base's rim): up to the bound, 1.95, not a whole unit.
    HoldJoystick(0, 300);
    EXPECT_NEAR(At(target).x, start.x, 1e-3f);
    EXPECT_NEAR(At(target).y, 1.95f, 1e-3f);
    EXPECT_NEAR(At(target).z, start.z, 1e-4f);
    // The hand reaches as far towards it as the arm is long.
    Vector3 shoulder = At("JointsSet/BallAndSocketScreen/BallSocketModel/Hips/Spine/Chest/RightUpperArm");
    Vector3 toTarget = (At(target) - shoulder).normalized();
    EXPECT_GT(Vector3::Dot((At(hand) - shoulder).normalized(), toTarget), 0.99f);
    LetGo();
    EXPECT_LT(Distance(At(target), start), 1e-4f);
    EXPECT_LT(Distance(At(hand), start), 0.03f);
}

TEST_F(BodyMovementLab, AScreenLeftAndOpenedAgainShowsItsModelInTheStartingPose) {
    OpenJointLabels();
    Press(kLabels + "PivotLabel/PivotLabelClickArea");
    const std::string head = "JointsSet/PivotScreen/PivotModel/Hips/Spine/Chest/Neck/Head";
    engine::Quaternion rest = Any(head)->transform()->rotation();
    HoldJoystick(-110, 0);
    EXPECT_GT(engine::Quaternion::Angle(rest, Any(head)->transform()->rotation()), 20.f) << "the head turns";
    LetGo();
    Click("Canvas/BackButton");
    EXPECT_TRUE(Shown("JointsSet/LabelledSkeletonSet"));
    Press(kLabels + "PivotLabel/PivotLabelClickArea");
    EXPECT_LT(engine::Quaternion::Angle(rest, Any(head)->transform()->rotation()), 0.5f);
}

// The pivot screen shows the skeleton turning its head, its stand and the red ball the head looks
// at, nothing more: its skeleton draws the same parts as the ball-and-socket screen's (a sight line
// from the skull stood out of it), and the follower the ball turns draws nothing.
TEST_F(BodyMovementLab, ThePivotScreenDrawsOnlyTheSkeletonItsStandAndTheBall) {
    OpenJointLabels();
    Press(kLabels + "PivotLabel/PivotLabelClickArea");
    auto drawn = [](const std::string& path) {
        std::vector<std::string> parts;
        GameObject* root = Any(path);
        EXPECT_NE(root, nullptr) << path;
        if (!root) return parts;
        for (auto* r : root->GetComponentsInChildren<engine::Renderer>())
            if (r->enabled() && r->gameObject()->activeInHierarchy()) parts.push_back(r->gameObject()->name);
        return parts;
    };
    const std::vector<std::string> pivot = drawn("JointsSet/PivotScreen/PivotModel");
    Click("Canvas/BackButton");
    Press(kLabels + "BallSocketLabel/BallSocketLabelClickArea");
    const std::vector<std::string> ballSocket = drawn("JointsSet/BallAndSocketScreen/BallSocketModel");
    EXPECT_EQ(pivot.size(), ballSocket.size()) << "the pivot skeleton draws a part the other has not";
    auto* follower = Any("JointsSet/PivotScreen/LookTarget")->GetComponent<IKtest>();
    ASSERT_NE(follower, nullptr);
    ASSERT_TRUE(follower->target);
    EXPECT_TRUE(follower->target->GetComponentsInChildren<engine::Renderer>().empty())
        << "what the ball turns is drawn";
}

TEST_F(BodyMovementLab, ADraggedBallStaysUnderThePointerAndTheCameraHoldsStill) {
    OpenJointLabels();
    Press(kLabels + "BallSocketLabel/BallSocketLabelClickArea");
    const std::string ball = "JointsSet/BallAndSocketScreen/LeftHandTarget";
    engine::Camera* cam = engine::Camera::main();
    Vector3 camAt = cam->transform()->position();
    // Grabbed off its centre, dragged 150 pixels left and 100 up.
    Vector3 s = cam->WorldToScreenPoint(At(ball));
    Vector2 grab{s.x + 4, s.y - 3};
    Vector3 offset = At(ball) - cam->ScreenToWorldPoint({grab.x, grab.y, s.z});
    HeadlessInput::Drag(grab, {grab.x - 150, grab.y + 100}, 8);
    while (HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    Vector3 under = cam->ScreenToWorldPoint({grab.x - 150, grab.y + 100, s.z}) + offset;
    EXPECT_LT(Distance(At(ball), under), 0.01f);
    EXPECT_LT(Distance(cam->transform()->position(), camAt), 1e-4f);
    EXPECT_TRUE(ButtonsScript::instance->mouseMovement->canCamMove) << "free again after the release";
}

TEST_F(BodyMovementLab, TheFixedJointTextFollowsTheLabelsAndResetLeavesAJointScreen) {
    OpenJointLabels();
    Press(kLabels + "FixedLabel/FixedLabelClickArea");
    EXPECT_TRUE(Shown("Canvas/FixedJointText"));
    EXPECT_FALSE(Shown("Canvas/JoystickPanel"));
    Click("Canvas/LabelButton");
    EXPECT_FALSE(Shown("Canvas/FixedJointText"));
    EXPECT_EQ(ShownTextOf("Canvas/LabelButton/LabelButtonText"), "Show Labels");
    Click("Canvas/LabelButton");
    EXPECT_TRUE(Shown("Canvas/FixedJointText"));
    // Reset on a joint's screen: back to the labelled skeleton, the labels shown.
    Click("Canvas/LabelButton");
    Click("Canvas/ResetButton");
    EXPECT_TRUE(Shown("JointsSet/LabelledSkeletonSet"));
    EXPECT_FALSE(Shown("JointsSet/FixedScreen"));
    Press(kLabels + "FixedLabel/FixedLabelClickArea");
    EXPECT_EQ(ShownTextOf("Canvas/LabelButton/LabelButtonText"), "Hide Labels");
    EXPECT_TRUE(Shown("JointsSet/FixedScreen/SutureLabel/SutureLabelShown"));
}

// The labels button turns the names of the screen in sight, and a screen opened next shows its names
// as the button left them: the skeleton's had none (the button changed nothing there), and the
// skull's came up named under "Show Labels" after the student had hidden them elsewhere.
TEST_F(BodyMovementLab, TheLabelsButtonTurnsTheNamesInSightAndTheNextScreenFollowsIt) {
    const std::string kBones = "HumanSkeleton/";
    const std::string kSkull = "JointsSet/FixedScreen/";
    Click("Canvas/HumanSkeletonButton");
    for (const char* bone :
         {"SkullLabel", "BackboneLabel", "RibCageLabel", "HipBonesLabel", "ThighBoneLabel", "ShinBoneLabel"})
        EXPECT_TRUE(Shown(kBones + bone + "/" + bone + "Shown")) << bone;
    Click("Canvas/LabelButton");
    EXPECT_FALSE(Shown(kBones + "SkullLabel/SkullLabelShown"));
    EXPECT_EQ(ShownTextOf("Canvas/LabelButton/LabelButtonText"), "Show Labels");
    Click("Canvas/BackButton");
    OpenJointLabels();
    // The joints' labels open their screens and stay; with nothing to hide the button goes.
    EXPECT_TRUE(Shown(kLabels + "FixedLabel"));
    EXPECT_FALSE(Shown("Canvas/LabelButton"));
    Press(kLabels + "FixedLabel/FixedLabelClickArea");
    EXPECT_FALSE(Shown(kSkull + "SutureLabel/SutureLabelShown"));
    EXPECT_FALSE(Shown("Canvas/FixedJointText"));
    EXPECT_EQ(ShownTextOf("Canvas/LabelButton/LabelButtonText"), "Show Labels");
    Click("Canvas/LabelButton");
    EXPECT_TRUE(Shown(kSkull + "SutureLabel/SutureLabelShown"));
    EXPECT_TRUE(Shown("Canvas/FixedJointText"));
    Click("Canvas/BackButton");
    Click("Canvas/BackButton");
    Click("Canvas/HumanSkeletonButton");
    EXPECT_TRUE(Shown(kBones + "SkullLabel/SkullLabelShown"));
    EXPECT_EQ(ShownTextOf("Canvas/LabelButton/LabelButtonText"), "Hide Labels");
}

// The labelled skeleton's help asks for a label: on a joint's screen, where no such label is, it goes,
// and it comes back with the labels.
TEST_F(BodyMovementLab, TheJointsHelpGoesOnAJointsScreenAndComesBackWithTheLabels) {
    for (const char* label : {"BallSocketLabel", "HingeLabel", "PivotLabel", "FixedLabel"}) {
        SCOPED_TRACE(label);
        SetUp();
        OpenJointLabels();
        EXPECT_TRUE(Shown("Canvas/JointsHelp"));
        Press(kLabels + label + "/" + label + "ClickArea");
        EXPECT_FALSE(Shown("Canvas/JointsHelp"));
        Click("Canvas/BackButton");
        EXPECT_TRUE(Shown("Canvas/JointsHelp"));
        Press(kLabels + label + "/" + label + "ClickArea");
        Click("Canvas/ResetButton");
        EXPECT_TRUE(Shown("Canvas/JointsHelp")) << "after Reset";
    }
}

// The names stand clear of the controls beside them: the skeleton's left of it above the open
// drop-down; the suture's below the Joints row (which the tour keeps open there) and above the
// skull's text.
TEST_F(BodyMovementLab, TheNamesLieClearOfTheControlsAndTextBesideThem) {
    OpenDropDown();
    for (const char* bone : {"SkullLabel", "BackboneLabel", "RibCageLabel", "HipBonesLabel", "ThighBoneLabel",
                             "ShinBoneLabel"}) {
        SCOPED_TRACE(bone);
        const engine::Rect plate =
            on_screen::Drawn(std::string("HumanSkeleton/") + bone + "/" + bone + "Shown/" + bone + "Plate");
        for (const char* ui : {"Canvas/HumanSkeletonChildRow/JointMovements", "Canvas/HumanSkeletonHelp",
                               "Canvas/HumanSkeletonButton", "Canvas/JointsButton", "Canvas/ResetButton",
                               "Canvas/LabelButton", "Canvas/CameraControls/CameraButtons"})
            EXPECT_FALSE(plate.Overlaps(on_screen::Laid(ui))) << ui;
    }
    Click("Canvas/BackButton");
    OpenJointLabels();
    Press(kLabels + "FixedLabel/FixedLabelClickArea");
    Click("Canvas/JointsButton");
    ASSERT_TRUE(Shown("Canvas/JointsChildRow") && Shown("Canvas/FixedJointText"));
    const engine::Rect suture =
        on_screen::Drawn("JointsSet/FixedScreen/SutureLabel/SutureLabelShown/SutureLabelPlate");
    for (const char* ui : {"Canvas/JointsChildRow/TypesOfJointsButton",
                           "Canvas/JointsChildRow/PlaygroundButton", "Canvas/FixedJointText"})
        EXPECT_FALSE(suture.Overlaps(on_screen::Laid(ui))) << ui;
}

// --- the quizzes ---------------------------------------------------------------------------------------

engine::Color BoxOf(const std::string& option) {
    return Any(option + "/Box")->GetComponent<engine::Image>()->color;
}

TEST_F(BodyMovementLab, AQuizIsRightOnlyWithEveryKeyOptionTicked) {
    const engine::Color kWhite{1, 1, 1, 1}, kGreen{0.3f, 0.8f, 0.35f, 1}, kRed{0.9f, 0.3f, 0.25f, 1};
    struct Case {
        const char* what;
        std::vector<int> ticks;  // the option (from 1) ticked in each question, 0 for none
        bool right;
    };
    for (const Case& c : {Case{"the key", {3, 4, 1}, true}, Case{"one wrong", {3, 4, 2}, false},
                          Case{"one missing", {3, 0, 1}, false}, Case{"none", {0, 0, 0}, false}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        Click("Canvas/JointsButton");
        Click("Canvas/JointsChildRow/PlaygroundButton");
        Click("Canvas/Playground/QuizMenu/Quiz1Button");
        for (int q = 0; q < 3; ++q)
            if (c.ticks[q])
                Click(kQuiz1 + "Quiz1Question" + std::to_string(q + 1) + "/Quiz1Q" + std::to_string(q + 1) +
                      "Option" + std::to_string(c.ticks[q]));
        Click(kQuiz1 + "Quiz1Submit");
        EXPECT_EQ(Shown(kQuiz1 + "Quiz1Correct"), c.right);
        EXPECT_EQ(Shown(kQuiz1 + "Quiz1Incorrect"), !c.right);
        EXPECT_FALSE(Shown(kQuiz1 + "Quiz1Submit"));
        const int keys[3] = {3, 4, 1};
        for (int q = 0; q < 3; ++q) {
            for (int o = 1; o <= 4; ++o) {
                engine::Color box = BoxOf(kQuiz1 + "Quiz1Question" + std::to_string(q + 1) + "/Quiz1Q" +
                                          std::to_string(q + 1) + "Option" + std::to_string(o));
                engine::Color want = o != c.ticks[q] ? kWhite : o == keys[q] ? kGreen : kRed;
                EXPECT_EQ(box, want) << "question " << q + 1 << " option " << o;
            }
        }
        // Retry: the result gone, Submit back, every box clear.
        Click(kQuiz1 + "Quiz1Retry");
        EXPECT_FALSE(Shown(kQuiz1 + "Quiz1Correct") || Shown(kQuiz1 + "Quiz1Incorrect"));
        EXPECT_TRUE(Shown(kQuiz1 + "Quiz1Submit"));
        EXPECT_EQ(BoxOf(kQuiz1 + "Quiz1Question1/Quiz1Q1Option3"), kWhite);
    }
}

TEST_F(BodyMovementLab, EachQuizLiesClearOfTheLabsButtonsBesideIt) {
    // The Human Skeleton and Joints buttons stay on the screen over the playground: a quiz panel
    // reaching under them hid its first question's opening words.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("quiz " + std::to_string(n));
        SetUp();
        Click("Canvas/JointsButton");
        Click("Canvas/JointsChildRow/PlaygroundButton");
        Click("Canvas/Playground/QuizMenu/Quiz" + std::to_string(n) + "Button");
        GameObject* panel = Any("Canvas/Playground/QuestionsHolder/Quiz" + std::to_string(n) + "Panel");
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        const engine::Rect quiz = engine::RectTransformUtility::ScreenRect(panel->transform());
        for (const char* button : {"Canvas/HumanSkeletonButton", "Canvas/JointsButton"}) {
            GameObject* b = Any(button);
            ASSERT_TRUE(b && b->activeInHierarchy()) << button;
            EXPECT_FALSE(quiz.Overlaps(engine::RectTransformUtility::ScreenRect(b->transform()))) << button;
        }
    }
}

TEST_F(BodyMovementLab, AJointScreensNameLiesClearOfTheJointsRow) {
    // The Types of Joints and Playground row opens over a joint's screen when Joints is pressed there
    // (and the tour leaves it open): the screen's name banner ran under Playground, its words cut.
    OpenJointLabels();
    Press(kLabels + "FixedLabel/FixedLabelClickArea");
    Click("Canvas/JointsButton");
    ASSERT_TRUE(Shown("Canvas/ScreenName") && Shown("Canvas/JointsChildRow"));
    const engine::Rect name = engine::RectTransformUtility::ScreenRect(Any("Canvas/ScreenName")->transform());
    for (const char* b : {"Canvas/JointsChildRow/TypesOfJointsButton", "Canvas/JointsChildRow/PlaygroundButton"})
        EXPECT_FALSE(name.Overlaps(engine::RectTransformUtility::ScreenRect(Any(b)->transform()))) << b;
}

TEST_F(BodyMovementLab, TheJointLabelsLieClearOfTheJointsRow) {
    // The row opens over the labelled skeleton too when Joints is pressed there (and the tour shows it
    // while it asks for a label): the Fixed Joint label, over the skull, lay half under it.
    OpenJointLabels();
    Click("Canvas/JointsButton");
    ASSERT_TRUE(Shown("Canvas/JointsChildRow") && Shown(kLabels + "FixedLabel"));
    for (const char* label : {"FixedLabel", "BallSocketLabel", "HingeLabel", "PivotLabel"}) {
        SCOPED_TRACE(label);
        const engine::Rect plate = on_screen::Drawn(kLabels + label + "/" + label + "Plate");
        for (const char* b : {"Canvas/JointsChildRow/TypesOfJointsButton",
                              "Canvas/JointsChildRow/PlaygroundButton", "Canvas/JointsHelp"})
            EXPECT_FALSE(plate.Overlaps(on_screen::Laid(b))) << b;
    }
}

TEST_F(BodyMovementLab, JointsPressedOnTheSkeletonLeavesItsNamesClearAndNoHelpForTheHiddenArrow) {
    // Joints opens its row over the human skeleton and takes the joint movements away: the Skull's
    // name lay under Types of Joints, and the help still asked for the arrow that had gone.
    OpenDropDown();
    Click("Canvas/JointsButton");
    ASSERT_TRUE(Shown("Canvas/JointsChildRow") && Shown("HumanSkeleton"));
    ASSERT_FALSE(Shown("Canvas/HumanSkeletonChildRow/JointMovements")) << "the arrow's drop-down goes";
    EXPECT_FALSE(Shown("Canvas/HumanSkeletonHelp")) << "a help asking for the arrow that is not there";
    for (const char* bone : {"SkullLabel", "BackboneLabel", "RibCageLabel", "HipBonesLabel", "ThighBoneLabel",
                             "ShinBoneLabel"}) {
        SCOPED_TRACE(bone);
        const engine::Rect plate =
            on_screen::Drawn(std::string("HumanSkeleton/") + bone + "/" + bone + "Shown/" + bone + "Plate");
        for (const char* b : {"Canvas/JointsChildRow/TypesOfJointsButton", "Canvas/JointsChildRow/PlaygroundButton"})
            EXPECT_FALSE(plate.Overlaps(on_screen::Laid(b))) << b;
    }
    Click("Canvas/HumanSkeletonButton");
    EXPECT_TRUE(Shown("Canvas/HumanSkeletonHelp")) << "the help comes back with the arrow";
}

TEST(BodyMovementQuizKeys, TheKeysAreTheQuizzesRightOptions) {
    // Counted from 0: quiz 1 wants 2, 3, 0; quiz 2 1, 2, 3; quiz 3 3, 1, 2.
    const QuizKey want[3] = {{2, 3, 0}, {1, 2, 3}, {3, 1, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kQuizKeys[i].q1, want[i].q1);
        EXPECT_EQ(kQuizKeys[i].q2, want[i].q2);
        EXPECT_EQ(kQuizKeys[i].q3, want[i].q3);
    }
}

// --- the guided tour ------------------------------------------------------------------------------------

TEST_F(BodyMovementLab, TheTourFreesEachControlAtItsStep) {
    auto* cards = Any("InstructionsManager")->GetComponent<framework::InstructionsManager>();
    // Outside the tour the tour's Next does nothing.
    BodyMovements_Instructions::instance->NextInstruction();
    EXPECT_EQ(cards->instructionCounter, -1);
    Click("Canvas/TourButton");
    EXPECT_EQ(cards->instructionCounter, 0);
    EXPECT_FALSE(Usable("Canvas/HumanSkeletonButton"));
    EXPECT_FALSE(Usable("Canvas/CameraControls/CameraButtons/LeftViewButton"));
    Click("Canvas/TourCard/GuideNext");
    // The left view is freed 2.1 s after the first card.
    Wait(2.0f);
    EXPECT_FALSE(Usable("Canvas/CameraControls/CameraButtons/LeftViewButton"));
    Wait(0.2f);
    EXPECT_TRUE(Usable("Canvas/CameraControls/CameraButtons/LeftViewButton"));
    EXPECT_FALSE(Usable("Canvas/TourCard/GuideNext")) << "the card waits for the view button";
    Click("Canvas/CameraControls/CameraButtons/LeftViewButton");
    Click("Canvas/CameraControls/CameraButtons/FrontViewButton");
    ZoomByWheel();
    Click("Canvas/TourCard/GuideNext");
    TurnTheCamera();
    Click("Canvas/TourCard/GuideNext");
    Click("Canvas/TourCard/GuideNext");
    Click("Canvas/HumanSkeletonButton");
    Click("Canvas/TourCard/GuideNext");
    Click(kDrop + "DropDownArrow");
    Click("Canvas/TourCard/GuideNext");
    // Only the neck is free; pressing it moves the neck and frees only the elbow.
    for (const char* b : {"ShoulderButton", "ElbowButton", "KneeButton"})
        EXPECT_FALSE(Usable(kDrop + b)) << b;
    ASSERT_TRUE(Usable(kDrop + "NeckButton"));
    Click(kDrop + "NeckButton");
    EXPECT_EQ(State(1), "Neck_anim");
    EXPECT_FALSE(Usable(kDrop + "NeckButton"));
    EXPECT_TRUE(Usable(kDrop + "ElbowButton"));
    EXPECT_FALSE(Usable(kDrop + "WristButton"));
}

// A card that asks for a gesture held a free Next, so the student could pass it without trying the
// gesture; each such card frees its Next once the gesture is made.
TEST_F(BodyMovementLab, ATourCardAskingForAZoomFreesItsNextOnlyOnceTheStudentZooms) {
    struct Way {
        const char* name;
        bool wheel;  // else the Zoom slider
    };
    for (const Way& way : {Way{"the wheel", true}, Way{"the slider", false}}) {
        SCOPED_TRACE(way.name);
        SetUp();
        TourToTheZoomCard();
        ASSERT_NE(CardText().find("zoom in and out"), std::string::npos) << CardText();
        Wait(1.0f);
        EXPECT_FALSE(Usable("Canvas/TourCard/GuideNext")) << "the card waits for a zoom";
        if (way.wheel)
            ZoomByWheel();
        else
            engine::testkit::SetSlider("Canvas/ZoomPanel/ZoomSlider", 30);
        world.Step();
        EXPECT_TRUE(Usable("Canvas/TourCard/GuideNext"));
        Click("Canvas/TourCard/GuideNext");
        EXPECT_NE(CardText().find("turn round it"), std::string::npos) << CardText();
    }
}

TEST_F(BodyMovementLab, TheTurnAndJoystickCardsFreeTheirNextOnlyOnceTheStudentMakesTheirGesture) {
    TourToTheZoomCard();
    ZoomByWheel();
    Click("Canvas/TourCard/GuideNext");
    ASSERT_NE(CardText().find("turn round it"), std::string::npos) << CardText();
    Wait(1.0f);
    EXPECT_FALSE(Usable("Canvas/TourCard/GuideNext")) << "the card waits for a turn";
    // A click on the lab is no turn.
    HeadlessInput::Click({engine::Screen::width() * 0.3f, engine::Screen::height() * 0.5f});
    RunInput();
    EXPECT_FALSE(Usable("Canvas/TourCard/GuideNext")) << "a click is no turn";
    TurnTheCamera();
    EXPECT_TRUE(Usable("Canvas/TourCard/GuideNext"));
    Click("Canvas/TourCard/GuideNext");
    Click("Canvas/TourCard/GuideNext");
    Click("Canvas/HumanSkeletonButton");
    Click("Canvas/TourCard/GuideNext");
    Click(kDrop + "DropDownArrow");
    Wait(1.2f);
    Click("Canvas/TourCard/GuideNext");
    Click(kDrop + "NeckButton");
    Click(kDrop + "ElbowButton");
    OpenJointLabels();
    Press(kLabels + "FixedLabel/FixedLabelClickArea");
    Click("Canvas/TourCard/GuideNext");
    Press(kLabels + "BallSocketLabel/BallSocketLabelClickArea");
    ASSERT_NE(CardText().find("Drag the joystick"), std::string::npos) << CardText();
    Wait(1.0f);
    EXPECT_FALSE(Usable("Canvas/TourCard/GuideNext")) << "the card waits for the joystick";
    HoldJoystick(50, 40);
    LetGo();
    EXPECT_TRUE(Usable("Canvas/TourCard/GuideNext"));
    Click("Canvas/TourCard/GuideNext");
    EXPECT_NE(CardText().find("Press Playground"), std::string::npos) << CardText();
}

// Right answers count as right in the tour as out of it: the tour held them wrong until the quiz was
// filled in for the student, and called all-green answers wrong.
TEST_F(BodyMovementLab, InTheTourRightAnswersAreRightAndLeavingTheQuizFreesOnlyTheSecond) {
    auto* b = ButtonsScript::instance.get();
    b->InstructionStarted();
    b->PlaygroundBtn();
    b->EnableQuiz1();
    for (int q = 1; q <= 3; ++q) {
        static const int keys[3] = {3, 4, 1};
        Click(kQuiz1 + "Quiz1Question" + std::to_string(q) + "/Quiz1Q" + std::to_string(q) + "Option" +
              std::to_string(keys[q - 1]));
    }
    Click(kQuiz1 + "Quiz1Submit");
    EXPECT_TRUE(Shown(kQuiz1 + "Quiz1Correct"));
    EXPECT_FALSE(Shown(kQuiz1 + "Quiz1Incorrect"));
    auto* quiz = Any(kQuiz1 + "Quiz1Script")->GetComponent<QuizButtonScript>();
    quiz->RetryBtn();
    Click(kQuiz1 + "Quiz1Submit");
    EXPECT_TRUE(Shown(kQuiz1 + "Quiz1Incorrect")) << "an empty quiz is not right";
    quiz->RetryBtn();
    quiz->AutoFill1();
    EXPECT_TRUE(Shown(kQuiz1 + "Quiz1Correct"));
    quiz->RetryBtn();
    for (int q = 1; q <= 3; ++q) {
        static const int keys[3] = {3, 4, 1};
        Click(kQuiz1 + "Quiz1Question" + std::to_string(q) + "/Quiz1Q" + std::to_string(q) + "Option" +
              std::to_string(keys[q - 1]));
    }
    Click(kQuiz1 + "Quiz1Submit");
    EXPECT_TRUE(Shown(kQuiz1 + "Quiz1Correct"));
    // The tour keeps Back locked; its step back to the quiz menu is this one.
    b->QScreens_To_QMain();
    EXPECT_FALSE(Usable("Canvas/Playground/QuizMenu/Quiz1Button"));
    EXPECT_TRUE(Usable("Canvas/Playground/QuizMenu/Quiz2Button"));
    EXPECT_FALSE(Usable("Canvas/Playground/QuizMenu/Quiz3Button"));
}

}  // namespace
