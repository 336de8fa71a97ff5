// The DC motor bench: its speed steps and display cases as tables, the tour's order, then the
// bench's own scene headless: the battery seated, reversed, the magnets turned and taken out, the
// tour's gate, the first-visit key, and what the bench leaves behind when it goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/window/Legibility.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/dc_motor/LabFrame.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using kit::MotorStep;
using namespace DCMotor;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/dc_motor/scenes/DCMotor.json";

TEST(MotorRules, SpeedStepAndLabelDelayBySelection) {
    struct Case {
        bool twelve, largeCoil, largeMagnets;
        int step;
        float delay;
    } cases[] = {
        {false, false, false, 1, 1.0f}, {false, false, true, 2, 0.5f}, {false, true, false, 2, 0.5f},
        {true, false, false, 2, 0.5f},  {false, true, true, 3, 0.25f}, {true, false, true, 3, 0.25f},
        {true, true, false, 3, 0.25f},  {true, true, true, 4, 0.1f},
    };
    for (const Case& c : cases) {
        const int step = kit::MotorSpeedStep(c.twelve, c.largeCoil, c.largeMagnets);
        EXPECT_EQ(step, c.step) << c.twelve << c.largeCoil << c.largeMagnets;
        EXPECT_FLOAT_EQ(kit::LabelDelayOf(step), c.delay) << step;
    }
}

TEST(MotorRules, TheEightDisplayCases) {
    struct Case {
        bool sideAB, turned, reversed;
        const char *code, *motion, *path;
        bool coilArrows1, circuitArrow1, clockwise;
    } cases[] = {
        {true, false, false, "22", "AB", "ABCD", false, false, false},
        {true, false, true, "21", "AB", "DCBA", true, true, true},
        {true, true, false, "12", "AB", "ABCD", false, false, true},
        {true, true, true, "11", "AB", "DCBA", true, true, false},
        {false, false, false, "44", "DC", "DCBA", true, false, false},
        {false, false, true, "43", "DC", "ABCD", false, true, true},
        {false, true, false, "34", "DC", "DCBA", true, false, true},
        {false, true, true, "33", "DC", "ABCD", false, true, false},
    };
    for (const Case& c : cases) {
        const kit::CoilDisplay d = kit::DisplayFor(c.sideAB, c.turned, c.reversed);
        EXPECT_EQ(d.code, c.code);
        EXPECT_EQ(d.motion, c.motion) << c.code;
        EXPECT_EQ(d.path, c.path) << c.code;
        EXPECT_EQ(d.coilArrows1, c.coilArrows1) << c.code;
        EXPECT_EQ(d.circuitArrow1, c.circuitArrow1) << c.code;
        EXPECT_EQ(d.clockwise, c.clockwise) << c.code;
    }
}

TEST(MotorRules, TheToursOrder) {
    using S = MotorStep;
    const std::vector<S> dc = {
        S::Objective,    S::LeftView,    S::FrontView,     S::ZoomIn,       S::Orbit,         S::HideField,
        S::ShowField,    S::BatteryDrag, S::BatteryRotate, S::MagnetRotate, S::Container,     S::Battery12,
        S::LargeMagnets, S::LargeCoil,   S::MagnetsDrag,   S::Horseshoe,    S::HorseshoeDrag, S::Done};
    EXPECT_EQ(kit::MotorTourSteps({}), dc);
    kit::MotorProfile older;
    older.fieldLineTour = false;
    std::vector<S> without = dc;
    std::erase(without, S::HideField);
    std::erase(without, S::ShowField);
    EXPECT_EQ(kit::MotorTourSteps(older), without);
    EXPECT_EQ(without.size(), 16u);
}

struct MotorBench : ::testing::Test {
    engine::testkit::TempFolder data;
    engine::testkit::TestWorld world;
    Motor::UIManagerMotor* ui = nullptr;
    void SetUp() override {
        engine::Prefs::DeleteKey("openContainerPanel");
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        ui = Motor::UIManagerMotor::instance.get();
        ASSERT_TRUE(ui && Motor::MotorRotator::instance && Motor::MagneticArea::instance &&
                    Motor::BatteryMoveMotor::instance);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60.f) world.Step();
    }
    void Click(const std::string& path) {
        GameObject* go = Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        ASSERT_TRUE(b && b->IsInteractable() && go->activeInHierarchy()) << path << " cannot be clicked";
        b->onClick.Invoke();
        world.Step();
    }
    bool Usable(const std::string& path) {
        GameObject* go = Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->IsInteractable() && go->activeInHierarchy();
    }
    // The battery put where a drag leaves it: in its holder, or back at the front of the bench.
    void SeatBattery() {
        Any("Battery")->transform()->localPosition = Any("BatterySeat")->transform()->localPosition;
        Run(0.2f);
    }
    float CoilAngle() { return Any("Coil")->transform()->localEulerAngles().z; }
    engine::Vector2 OnScreen(const std::string& path) {
        GameObject* go = Any(path);
        engine::Vector3 at = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>()) at = c->bounds().center;
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
        return {s.x, s.y};
    }
    // The pointer pressed on the battery where the student sees it, carried to `to` and let go.
    void DragBatteryTo(engine::Vector2 to) {
        engine::HeadlessInput::Drag(OnScreen("Battery"), to, 20);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        Run(0.2f);
    }
    std::string Path() { return kit::GetText(kit::FindTextComponent(Any("Canvas/PathLabel/PathValue"))); }
};

TEST_F(MotorBench, OpensOnTheComponentPanelAndStoresTheFirstVisit) {
    EXPECT_TRUE(Shown("LessonCanvas/ComponentPanel"));
    EXPECT_EQ(engine::Prefs::GetInt("openContainerPanel", -1), 1);
}

// Inside the app the scene carries the app's Back (top left), which leaves the lab. The start
// panel's video and assessment views have their own Back, to the panel: while one is open it is the
// only Back on screen, and the app's is there again on the panel and on the bench.
TEST_F(MotorBench, AViewWithItsOwnBackIsTheOnlyBackOnScreen) {
    GameObject* appBack = GameObject::Create("BackButton");
    ASSERT_NE(appBack->AddComponent("ExperimentBackButton"), nullptr);
    struct Case {
        const char* press;
        bool appBackShown;
        const char* what;
    } cases[] = {{"LessonCanvas/ComponentPanel/VideoButton", false, "the video playing"},
                 {"LessonCanvas/VideoPanel/VideoBackButton", true, "back on the start panel"},
                 {"LessonCanvas/ComponentPanel/AssessmentButton", false, "the assessment view"},
                 {"LessonCanvas/AssessmentPanel/AssessmentBackButton", true, "back from the assessment"},
                 {"LessonCanvas/ComponentPanel/VideoButton", false, "the video again"},
                 {"LessonCanvas/VideoPanel/VideoBackButton", true, "back again"},
                 {"LessonCanvas/ComponentPanel/SimulationButton", true, "on the bench"},
                 {"Canvas/TimeBar/LessonButton", true, "the start panel from the bench"}};
    for (const Case& c : cases) {
        Click(c.press);
        Run(0.3f);
        EXPECT_EQ(appBack->activeSelf(), c.appBackShown) << c.what;
        int backs = 0;
        for (const char* own : {"LessonCanvas/VideoPanel/VideoBackButton",
                                "LessonCanvas/AssessmentPanel/AssessmentBackButton"})
            backs += Shown(own) ? 1 : 0;
        EXPECT_EQ(backs + (appBack->activeInHierarchy() ? 1 : 0), 1) << "one Back on screen, " << c.what;
    }
}

TEST_F(MotorBench, TheCoilTurnsOnlyWithTheBatterySeatedAndBothMagnetsInTheField) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Run(1.2f);
    const float still = CoilAngle();
    Run(0.5f);
    EXPECT_FLOAT_EQ(CoilAngle(), still) << "no battery, no turning";
    SeatBattery();
    EXPECT_TRUE(Motor::BatteryMoveMotor::instance->isBatteryConnected);
    EXPECT_EQ(Motor::MotorRotator::instance->speedStep, 1);
    EXPECT_FLOAT_EQ(Motor::MotorRotator::instance->speedM, Motor::MotorRotator::instance->coilRotationSpeed1);
    bool labelsSeen = false;
    for (int i = 0; i < 360; ++i) {
        world.Step();
        labelsSeen |= Shown("Canvas/PathLabel");
    }
    EXPECT_NE(CoilAngle(), still);
    EXPECT_TRUE(labelsSeen) << "the labels come back after each half turn";
    Motor::CoilCollisionCheckABCD& sides = *Motor::CoilCollisionCheckABCD::instance;
    EXPECT_EQ(Path(), sides.isABCDTrack ? "ABCD" : "DCBA") << "normal current: AB passing is ABCD";
    EXPECT_TRUE(Motor::MotorRotator::instance->motionArrowAntiC->activeSelf());

    // Reversing the current reverses the sense; turning the magnets over as well restores it.
    Click("Canvas/Controls/ReverseBatteryButton");
    Run(2);
    EXPECT_TRUE(Motor::CollisionCheck::instance->reverseCurrent);
    EXPECT_TRUE(Motor::MotorRotator::instance->motionArrowClockWise->activeSelf());
    Click("Canvas/Controls/TurnMagnetsButton");
    Run(0.5f);
    EXPECT_TRUE(Motor::MotorRotator::instance->motionArrowAntiC->activeSelf());

    // One bar magnet out stops the coil and rests the needle although the other is inside.
    Any("BarMagnets/NorthMagnet")->transform()->localPosition =
        Any("NorthMagnetOut")->transform()->localPosition;
    Run(1.5f);
    EXPECT_FALSE(Motor::MagneticArea::instance->isMagnetinRange);
    EXPECT_FLOAT_EQ(Motor::MotorRotator::instance->speedM, 0);
    EXPECT_NEAR(Any("SpeedMeter/NeedlePivot")->transform()->localEulerAngles().z, 60, 0.5f);
    Any("BarMagnets/NorthMagnet")->transform()->localPosition = {-0.4f, 0.35f, 0};
    Run(0.2f);
    EXPECT_TRUE(Motor::MagneticArea::instance->isMagnetinRange);
    EXPECT_GT(Motor::MotorRotator::instance->speedM, 0);
}

TEST_F(MotorBench, TheLargestSelectionsGiveTheFourthStep) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    SeatBattery();
    Click("Canvas/ContainerButton");
    Run(1.1f);
    Click("Canvas/Container/TwelveVoltButton");
    Click("Canvas/Container/LargeMagnetButton");
    Click("Canvas/Container/LargeCoilButton");
    Run(0.2f);
    EXPECT_EQ(Motor::MotorRotator::instance->speedStep, 4);
    EXPECT_FLOAT_EQ(Motor::CoilCollisionCheckABCD::instance->invokeDelay, 0.1f);
}

// Outside the tour a pick from More controls closes the container, which would otherwise stay over
// the back of the bench and the model motor on the shelf.
TEST_F(MotorBench, APickOutsideTheTourClosesMoreControls) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    for (const char* pick : {"TwelveVoltButton", "LargeMagnetButton", "LargeCoilButton", "SmallCoilButton"}) {
        SCOPED_TRACE(pick);
        Click("Canvas/ContainerButton");
        Run(1.2f);
        ASSERT_TRUE(on_screen::Laid("Canvas/Container").Overlaps(screen));
        engine::testkit::Click(world, std::string("Canvas/Container/") + pick);
        Run(1.2f);
        EXPECT_FALSE(ui->isVisible);
        EXPECT_FALSE(on_screen::Laid("Canvas/Container").Overlaps(screen)) << "the container stays open";
    }
}

TEST_F(MotorBench, TheBarMagnetCountStaysWithinThePair) {
    // Exits without entries (magnets switched off inside the field, then taken out) must not leave
    // the counter below zero, where two magnets coming back would not count as both.
    Motor::MagneticArea& area = *Motor::MagneticArea::instance;
    area.BarMagnetsCounted(area.magnets - 5);
    EXPECT_EQ(area.magnets, 0);
    area.BarMagnetsCounted(7);
    EXPECT_EQ(area.magnets, 2);
}

TEST_F(MotorBench, AHorseshoeDraggedOutStaysOutWhenTheMagnetsAreTurned) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Click("Canvas/Controls/HorseshoeButton");
    Run(0.2f);
    EXPECT_TRUE(Motor::MagneticArea::instance->isHMagnetR);
    Any("HorseshoeMagnet")->transform()->localPosition = Any("HorseshoeOut")->transform()->localPosition;
    Run(0.2f);
    EXPECT_FALSE(Motor::MagneticArea::instance->isMagnetinRange);
    Click("Canvas/Controls/TurnMagnetsButton");
    EXPECT_FALSE(Motor::MagneticArea::instance->isMagnetinRange);
}

// The field lines go with the field: a magnet dragged out (the north bar, or the horseshoe up) takes
// every line and arrow with it, the large magnets' extra lines among them, and dragged back it
// brings its own kind's lines back.
TEST_F(MotorBench, AMagnetDraggedOutOfTheFieldTakesItsFieldLinesWithIt) {
    struct Case {
        const char* what;
        bool horseshoe, large;
        const char *magnet, *out;  // where the drag takes it, or (none) well up over the bench
        const char *lines, *moreLines;
    } cases[] = {
        {"the small bars", false, false, "BarMagnets/NorthMagnet", "NorthMagnetOut", "FieldLinesBar",
         "MoreFieldLinesBar"},
        {"the large bars", false, true, "BarMagnets/NorthMagnet", "NorthMagnetOut", "FieldLinesBar",
         "MoreFieldLinesBar"},
        {"the large horseshoe", true, true, "HorseshoeMagnet", nullptr, "FieldLinesHorseshoe",
         "MoreFieldLinesHorseshoe"},
    };
    const char* allLines[] = {"FieldLinesBar", "MoreFieldLinesBar", "FieldLinesHorseshoe",
                              "MoreFieldLinesHorseshoe", "FieldArrows"};
    auto drag = [&](const std::string& part, engine::Vector2 to) {
        engine::HeadlessInput::Drag(OnScreen(part), to, 20);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        Run(0.3f);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Click("LessonCanvas/ComponentPanel/SimulationButton");
        Run(1.2f);
        if (c.large) {
            Click("Canvas/ContainerButton");
            Run(1.1f);
            Click("Canvas/Container/LargeMagnetButton");
        }
        if (c.horseshoe) Click("Canvas/Controls/HorseshoeButton");
        Run(0.3f);
        ASSERT_TRUE(Shown(c.lines)) << "the field's lines before";
        EXPECT_EQ(Shown(c.moreLines), c.large);
        const engine::Vector2 home = OnScreen(c.magnet);
        drag(c.magnet, c.out ? OnScreen(c.out) : engine::Vector2{home.x, home.y + 300});
        ASSERT_FALSE(Motor::MagneticArea::instance->isMagnetinRange) << "the magnet is out of the field";
        for (const char* lines : allLines) EXPECT_FALSE(Shown(lines)) << lines << " with the field empty";
        drag(c.magnet, home);
        ASSERT_TRUE(Motor::MagneticArea::instance->isMagnetinRange) << "the magnet is back";
        EXPECT_TRUE(Shown(c.lines)) << "back with the magnet";
        EXPECT_EQ(Shown(c.moreLines), c.large);
        EXPECT_TRUE(Shown("FieldArrows"));
    }
}

// The magnet-turning buttons picture the magnets they turn: the bar magnets, or the horseshoe once
// it is chosen, on both buttons (each picture drawn, not left white).
TEST_F(MotorBench, TheTurnButtonsPictureTheMagnetsInUse) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    auto icon = [](const std::string& button) {
        return Any("Canvas/Controls/" + button + "/MagnetIcon")->GetComponent<engine::Image>()->sprite;
    };
    for (const auto& picture : {ui->hMagnetRotImage, ui->bMagnetRotImage}) {
        ASSERT_TRUE(picture && picture->texture);
        EXPECT_EQ(picture->texture->width, 64);
    }
    EXPECT_EQ(icon("TurnMagnetsButton"), ui->bMagnetRotImage);
    struct Step {
        const char* button;
        bool horseshoe;
    } steps[] = {{"HorseshoeButton", true}, {"TurnMagnetsButton", true}, {"BarMagnetButton", false}};
    for (const Step& st : steps) {
        Click(std::string("Canvas/Controls/") + st.button);
        const auto& want = st.horseshoe ? ui->hMagnetRotImage : ui->bMagnetRotImage;
        EXPECT_EQ(icon("TurnMagnetsButton"), want) << st.button;
        EXPECT_EQ(icon("TurnBackButton"), want) << st.button;
    }
}

TEST_F(MotorBench, TheTourMovesOnOnlyFromTheStepShown) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    auto* volume = Any("PostFX")->GetComponent<engine::PostProcessVolume>();
    ASSERT_TRUE(volume);
    EXPECT_NE(volume->profile()->name, "Instruction");
    Click("Canvas/TourButton");
    Run(1.1f);
    Motor::InstructionDataScript& tour = *Motor::InstructionDataScript::instance;
    EXPECT_EQ(volume->profile()->name, "Instruction") << "the tour's look";
    EXPECT_FALSE(tour.isInstructionClick) << "the objective card comes first";
    EXPECT_FALSE(Usable("Canvas/Controls/ReverseBatteryButton"));
    Click("Canvas/ObjectiveHolder/ObjectiveCard/ObjectiveNext");
    EXPECT_TRUE(tour.isInstructionClick);
    EXPECT_EQ(tour.current(), MotorStep::LeftView);
    // A handler reached out of order (here by name) does not skip the steps before it.
    ui->SwapBatteryPolarity();
    EXPECT_EQ(tour.current(), MotorStep::LeftView);
    EXPECT_FALSE(Shown("Canvas/TourPanel/magnetRotateI"));
    Click("Canvas/Views/LeftViewButton");
    EXPECT_EQ(tour.current(), MotorStep::FrontView);
    tour.LeftViewChosen();
    EXPECT_EQ(tour.current(), MotorStep::FrontView) << "the same step twice counts once";
    Click("Canvas/Views/FrontViewButton");
    Click("Canvas/TourPanel/cameraZoomInI/cameraZoomInIShowMe");
    EXPECT_TRUE(tour.isScrollFuntionClick);
    EXPECT_EQ(tour.current(), MotorStep::Orbit);
}

// The tour walked card by card by each card's own Show me: once the container's last card is done
// the container slides away, and at the horseshoe's card the view (the right one) shows the horseshoe
// magnet whole, its arch and its place once dragged up out of the field, clear of the card.
TEST_F(MotorBench, PastItsCardsTheContainerClosesAndTheHorseshoesCardShowsTheHorseshoe) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Click("Canvas/TourButton");
    Run(1.1f);
    Click("Canvas/ObjectiveHolder/ObjectiveCard/ObjectiveNext");
    Motor::InstructionDataScript& tour = *Motor::InstructionDataScript::instance;
    // Each card and what the student presses for it (the field lines' cards have no Show me).
    const std::pair<const char*, const char*> cards[] = {{"cameraViewLeftI", ""},
                                                         {"cameraViewFrontI", ""},
                                                         {"cameraZoomInI", ""},
                                                         {"cameraOrbitI", ""},
                                                         {"hideFluxI", "Canvas/Controls/HideFieldButton"},
                                                         {"showFluxI", "Canvas/Controls/ShowFieldButton"},
                                                         {"batteryDragI", ""},
                                                         {"batteryRotateI", ""},
                                                         {"magnetRotateI", ""},
                                                         {"buttonCotainerPanelI", ""},
                                                         {"batteryClickI", ""},
                                                         {"magnetClickI", ""},
                                                         {"coilClickI", ""},
                                                         {"magnetsDragI", ""},
                                                         {"horsheoMagnetI", ""}};
    // The horseshoe's cards lie clear of the battery, low at the front of the view.
    auto clearOfTheBattery = [](const std::string& hint) {
        const engine::Rect card = on_screen::Laid(hint);
        for (const engine::Rect& part : on_screen::EachDrawn(Any("Battery")))
            EXPECT_FALSE(card.Overlaps(part)) << hint << " covers the battery";
    };
    for (auto [card, press] : cards) {
        SCOPED_TRACE(card);
        const std::string hint = std::string("Canvas/TourPanel/") + card;
        for (int i = 0; i < 300 && !Shown(hint); ++i) world.Step();
        ASSERT_TRUE(Shown(hint));
        if (std::string(card) == "horsheoMagnetI") clearOfTheBattery(hint);
        // The container's three cards keep it open: a pick in the tour does not close it.
        if (std::string(card) == "magnetClickI" || std::string(card) == "coilClickI") {
            EXPECT_TRUE(ui->isVisible) << "the container closed before its last card";
        }
        Click(*press ? std::string(press) : hint + "/" + card + "ShowMe");
        Run(1.2f);
        if (tour.current() == MotorStep::MagnetsDrag) {
            EXPECT_FALSE(ui->isVisible) << "the container stays open";
        }
    }
    ASSERT_EQ(tour.current(), MotorStep::HorseshoeDrag);
    Run(1.5f);
    ASSERT_TRUE(Shown("Canvas/TourPanel/horshoeMagnetDragI"));
    clearOfTheBattery("Canvas/TourPanel/horshoeMagnetDragI");
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    const engine::Vector3 out =
        Any("HorseshoeOut")->transform()->position() - Any("HorseshoeStart")->transform()->position();
    for (const char* part : {"HorseshoeNorth", "HorseshoeSouth", "HorseshoeBend"}) {
        SCOPED_TRACE(part);
        const engine::Vector3 at = Any(part)->transform()->position();
        for (const engine::Vector3& p : {at, at + out}) {
            const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(p);
            EXPECT_GT(s.x, 0.2f * w);
            EXPECT_LT(s.x, 0.8f * w);
            EXPECT_GT(s.y, 0.35f * h) << "down behind the card";
            EXPECT_LT(s.y, 0.9f * h) << "up at the top of the view";
        }
    }
}

// The hand of the left-hand rule under its caption, from the front and both sides: no finger reaches
// into the words. (From the top the upright caption is seen edge on, over the hand.)
TEST_F(MotorBench, TheHandsCaptionStandsClearOfTheHandInEachView) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Run(1.2f);
    engine::Camera* cam = engine::Camera::main();
    for (const char* view : {"Front", "Left", "Right"}) {
        SCOPED_TRACE(view);
        Click(std::string("Canvas/Views/") + view + "ViewButton");
        Run(1.5f);
        engine::Transform* caption = Any("MotorHand/MotorHandCaption")->transform();
        const auto* words = caption->gameObject()->GetComponent<engine::TextMesh>();
        ASSERT_NE(words, nullptr);
        const float wordsBottom = on_screen::LineOnScreen(*words, cam).first;
        for (const engine::Rect& part : on_screen::EachDrawn(Any("MotorHand/MotorHandPose")))
            EXPECT_LT(part.y + part.height, wordsBottom) << "a finger reaches into the caption";
    }
}

// The caption "Left-hand rule" reads on a laptop's 1366 x 768 screen from the front and from both
// sides, in letters no smaller than those of the view buttons the student just pressed: from the left,
// where the camera stands farthest from the hand, they were the smallest words on the screen.
TEST_F(MotorBench, TheHandsCaptionReadsOnALaptopInEachView) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Run(1.2f);
    const on_screen::LaptopScreen laptop;
    const float scale = Any("Canvas")->GetComponent<engine::CanvasScaler>()->ComputeScaleFactor();
    for (const char* view : {"Front", "Left", "Right"}) {
        SCOPED_TRACE(view);
        const std::string button = std::string("Canvas/Views/") + view + "ViewButton";
        Click(button);
        Run(1.5f);
        const float buttonLetters = Any(button)->GetComponentInChildren<engine::Text>(true)->fontSize * scale;
        ASSERT_GE(buttonLetters, engine::window::kLeastLetterHeight);
        const auto* words = Any("MotorHand/MotorHandCaption")->GetComponent<engine::TextMesh>();
        ASSERT_NE(words, nullptr);
        ASSERT_EQ(words->text, "Left-hand rule");
        const on_screen::Word seen = on_screen::WordOnScreen(*words);
        EXPECT_GE(seen.high, buttonLetters) << "letters " << seen.high << " px high";
        // Its letters whole on the screen.
        EXPECT_GE(seen.box.x, 0.f);
        EXPECT_LE(seen.box.x + seen.box.width, static_cast<float>(engine::Screen::width()));
        const auto [low, high] = on_screen::LineOnScreen(*words);
        EXPECT_GE(low, 0.f);
        EXPECT_LE(high, static_cast<float>(engine::Screen::height()));
    }
}

// The rule's hand is a hand a student names: each arrow runs out along a finger of it, leaving from
// inside the finger past the fingertip (a palm block with three arrows stuck to it read as a box; its
// second finger's arrow started in the air in front of it).
TEST_F(MotorBench, EachArrowOfTheRuleRunsOutAlongAFingerOfTheHand) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Run(1.2f);
    const std::string pose = "MotorHand/MotorHandPose/";
    const auto* hand = Any(pose + "MotorHandPalm")->GetComponent<engine::Renderer>();
    ASSERT_NE(hand, nullptr);
    const engine::Bounds skin = hand->bounds();
    for (const char* finger : {"Thumb", "FirstFinger", "SecondFinger"}) {
        SCOPED_TRACE(finger);
        const std::string arrow = pose + "MotorHand" + finger + "/MotorHand" + finger;
        const engine::Vector3 shaft = Any(arrow + "Shaft")->transform()->position();
        const engine::Vector3 head = Any(arrow + "Head")->transform()->position();
        const engine::Vector3 tail = shaft * 2.f - head;  // the shaft's other end
        EXPECT_TRUE(skin.Contains(tail)) << "the arrow leaves from the hand";
        EXPECT_FALSE(skin.Contains(head)) << "the arrow points on past the fingertip";
        // Halfway from the tail to the tip the arrow still lies along the finger.
        EXPECT_TRUE(skin.Contains(tail + (shaft - tail) * 0.5f)) << "a finger along the arrow";
    }
}

TEST_F(MotorBench, LeavingTheTourOpensTheBenchNextTime) {
    Motor::InstructionDataScript::instance->ExitInstructionMode();
    EXPECT_EQ(engine::Prefs::GetInt("openContainerPanel", -1), 0);
    Run(0.1f);
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    Run(0.1f);
    EXPECT_FALSE(Shown("LessonCanvas/ComponentPanel"));
    // The bench opens with the battery out: the coil at rest names no path of a current.
    Run(1.5f);
    EXPECT_FALSE(Shown("Canvas/PathLabel"));
    EXPECT_FALSE(Shown("Canvas/MotionLabel"));
    Motor::InstructionDataScript::instance->ResetingPlayerPref();
    EXPECT_EQ(engine::Prefs::GetInt("openContainerPanel", -1), 1);
}

// With the battery out of its holder no arrow tells of a current in the circuit, however the bench
// was opened: from the start panel, after a run and Reset, or straight after the tour was left with
// the battery seated (the orange arrow stood over the empty holder there).
TEST_F(MotorBench, NoCircuitArrowWhileTheBatteryIsOut) {
    auto circuitArrowShown = [] {
        for (const char* arrow : {"CircuitArrowNormal", "CircuitArrowReversed"})
            if (Shown(arrow)) return std::string(arrow);
        return std::string();
    };
    auto watch = [&](const char* what) {
        for (int i = 0; i < 4 * 60; ++i) {
            world.Step();
            ASSERT_FALSE(Motor::BatteryMoveMotor::instance->isBatteryConnected) << what;
            ASSERT_EQ(circuitArrowShown(), "") << what << ", " << i / 60.f << " s on";
        }
    };
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    watch("the bench from the start panel");
    SeatBattery();
    Run(2);
    EXPECT_NE(circuitArrowShown(), "") << "the seated battery's current";
    Click("Canvas/TimeBar/ResetButton");
    watch("after Reset");
    SeatBattery();
    Run(2);
    Click("Canvas/TourButton");
    Run(1.2f);
    Motor::InstructionDataScript::instance->ExitInstructionMode();
    Run(0.1f);
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    ASSERT_FALSE(Shown("LessonCanvas/ComponentPanel"));
    watch("the bench straight after the tour");
}

TEST_F(MotorBench, PauseAndSlowMotionEndWithTheBench) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Click("Canvas/TimeBar/PauseButton");
    Click("Canvas/TimeBar/SlowButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.25f);
    EXPECT_TRUE(Shown("Canvas/TimeBar/ResumeButton")) << "slow motion leaves the resume button shown";
    auto r = world.LoadSceneText("{'objects': []}");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(kit::Motor().screen) << "the parts go with their scene";
}

TEST_F(MotorBench, TheBatteryLooksItsVoltageAndTheHandFollowsCurrentAndMagnets) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Run(1.2f);
    auto body = [&] {
        return Any("Battery/BatteryBody")->GetComponent<engine::Renderer>()->sharedMaterial()->name;
    };
    EXPECT_EQ(body(), "Battery9V");
    Click("Canvas/ContainerButton");
    Run(1.1f);
    Click("Canvas/Container/TwelveVoltButton");
    EXPECT_EQ(body(), "Battery12V");
    Click("Canvas/Container/NineVoltButton");
    EXPECT_EQ(body(), "Battery9V");

    // The hand's pose by the current and the magnets: half a turn about the field's finger, the
    // current's finger, or (both reversed) the thumb.
    auto* hand = Any("MotorHand/MotorHandPose")->GetComponent<engine::Animator>();
    ASSERT_TRUE(hand);
    auto pose = [&] {
        Run(0.8f);
        return Any("MotorHand/MotorHandPose")->transform()->localRotation;
    };
    auto near = [](engine::Quaternion a, engine::Vector3 euler) {
        return std::fabs(engine::Quaternion::Dot(a, engine::Quaternion::Euler(euler))) > 0.999f;
    };
    SeatBattery();
    EXPECT_FALSE(hand->GetBool("CurrentChanged"));
    EXPECT_TRUE(near(pose(), {0, 0, 0}));
    Click("Canvas/Controls/ReverseBatteryButton");
    Run(0.2f);
    EXPECT_TRUE(hand->GetBool("CurrentChanged")) << "the current reversed";
    EXPECT_TRUE(near(pose(), {180, 0, 0}));
    Click("Canvas/Controls/TurnMagnetsButton");
    EXPECT_TRUE(hand->GetBool("ChangeInMagneticField"));
    EXPECT_TRUE(near(pose(), {0, 180, 0}));
    Click("Canvas/Controls/ReverseBatteryButton");
    EXPECT_TRUE(near(pose(), {0, 0, 180})) << "the magnets alone turned";
    Click("Canvas/Controls/TurnBackButton");
    EXPECT_FALSE(hand->GetBool("ChangeInMagneticField"));
    EXPECT_TRUE(near(pose(), {0, 0, 0}));
}

TEST_F(MotorBench, TheModelMotorTurnsAssembledStopsWithoutItsSMagnetAndTurnsByHand) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Run(1.2f);
    if (Shown("ContextualHelp/GamePlan")) Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    engine::Transform* coil = Any("ModelCoil")->transform();
    auto yaw = [&] { return coil->eulerAngles().y; };
    EXPECT_TRUE(kit::AssembledMotor::motorIsFixed) << "frame touched by its base, magnets and battery";
    EXPECT_EQ(kit::NorthZone::magnetsInNorth, 1);
    EXPECT_EQ(kit::SouthZone::magnetsInSouth, 1);
    float before = yaw();
    Run(0.25f);
    EXPECT_GT(std::fabs(yaw() - before), 5) << "assembled, a magnet in each zone: it turns";

    ASSERT_NO_FATAL_FAILURE(engine::testkit::PressPart(world, "ModelSouthMagnet"));
    Run(1.3f);
    EXPECT_EQ(kit::SouthZone::magnetsInSouth, 0);
    EXPECT_FALSE(kit::AssembledMotor::motorIsFixed) << "the S magnet no longer touches the frame";
    before = yaw();
    Run(0.5f);
    EXPECT_FLOAT_EQ(yaw(), before) << "without its S magnet it stands still";
    EXPECT_NEAR(Any("ModelSouthMagnet")->transform()->position().x,
                Any("ModelSouthMagnetAway")->transform()->position().x, 1e-3f);

    // By hand: 0.2 degrees a pixel of horizontal drag about the downward axis.
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(coil->position());
    before = yaw();
    engine::HeadlessInput::Drag({s.x, s.y + 8}, {s.x + 100, s.y + 8}, 10);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    EXPECT_NEAR(std::remainder(yaw() - before + 20, 360.f), 0, 1) << yaw() << " from " << before;

    ASSERT_NO_FATAL_FAILURE(engine::testkit::PressPart(world, "ModelSouthMagnet"));
    Run(1.5f);
    EXPECT_EQ(kit::SouthZone::magnetsInSouth, 1);
    EXPECT_TRUE(kit::AssembledMotor::motorIsFixed) << "back against the frame";
    before = yaw();
    Run(0.25f);
    EXPECT_GT(std::fabs(yaw() - before), 5) << "turning again";
}

TEST(LessonPanel, ClockOfTheVideoBar) {
    struct Case {
        double seconds;
        const char* shown;
    } cases[] = {{65.4, "01 : 05"}, {59.9, "00 : 59"}, {3600, "60 : 00"}, {0, "00 : 00"}};
    for (const Case& c : cases) EXPECT_EQ(kit::VideoBar::Clock(c.seconds), c.shown) << c.seconds;
}

TEST(LessonPanel, OnlyAWebPageIsHandedToTheBrowser) {
    struct Case {
        const char* address;
        bool web;
    } cases[] = {{"https://assessments.quillet.example/dc-motor", true},
                 {"http://example.org/a", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"DC+Motor/Assessments/index.html", false},
                 {"https://", false}};
    for (const Case& c : cases) EXPECT_EQ(kit::LessonPanel::IsWebPage(c.address), c.web) << c.address;
}

TEST_F(MotorBench, SeatingTheBatteryMovesTheGuidanceOn) {
    auto& help = *framework::ContextualHelpSystem::instance;
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Run(1.2f);
    EXPECT_EQ(help.indexCounter, 0);
    SeatBattery();
    EXPECT_EQ(help.indexCounter, 1);
    EXPECT_EQ(
        kit::GetText(kit::FindTextComponent(Any("ContextualHelp/SideHint/SideHintBox/SideHintText"))),
        "The coil turns. Reverse the battery, turn the magnets over, or open More controls for a bigger "
        "battery, magnets and coil.");
    // Reset takes the battery out: the guidance goes back to seating it.
    Click("Canvas/TimeBar/ResetButton");
    Run(1.5f);
    EXPECT_EQ(help.indexCounter, 0);
    EXPECT_EQ(
        kit::GetText(kit::FindTextComponent(Any("ContextualHelp/SideHint/SideHintBox/SideHintText"))),
        "Drag the battery into its holder to close the circuit.");
    SeatBattery();
    EXPECT_EQ(help.indexCounter, 1) << "and moves on again at the next seating";
}

// A bar magnet dragged out of the field stops the coil: the guidance asks for it back, whether the
// battery was seated before or after, and either size button puts the magnet back with its field
// lines, the turning coil and the turning step.
TEST_F(MotorBench, AMagnetOutOfTheFieldIsWhatTheGuidanceSaysUntilASizeButtonPutsItBack) {
    struct Case {
        const char* what;
        bool seatFirst;
        const char* sizeButton;
    } cases[] = {
        {"seated, then the magnet out, then Large magnets", true, "LargeMagnetButton"},
        {"the magnet out, then seated, then Small magnets", false, "SmallMagnetButton"},
    };
    const std::string turning =
        "The coil turns. Reverse the battery, turn the magnets over, or open More controls for a bigger "
        "battery, magnets and coil.";
    auto hint = [&] {
        return kit::GetText(kit::FindTextComponent(Any("ContextualHelp/SideHint/SideHintBox/SideHintText")));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Click("LessonCanvas/ComponentPanel/SimulationButton");
        Run(1.2f);
        if (c.seatFirst) SeatBattery();
        const engine::Vector2 home = OnScreen("BarMagnets/NorthMagnet");
        engine::HeadlessInput::Drag(home, OnScreen("NorthMagnetOut"), 20);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        Run(0.3f);
        if (!c.seatFirst) SeatBattery();
        ASSERT_FALSE(Motor::MagneticArea::instance->isMagnetinRange);
        EXPECT_EQ(hint().rfind("A magnet is out of the field", 0), 0u) << hint();
        const float stood = CoilAngle();
        Run(0.5f);
        EXPECT_NEAR(CoilAngle(), stood, 1e-3f) << "the coil stands";
        Click("Canvas/ContainerButton");
        Run(1.1f);
        Click("Canvas/Container/" + std::string(c.sizeButton));
        Run(0.3f);
        EXPECT_NEAR(OnScreen("BarMagnets/NorthMagnet").x, home.x, 1.f) << "the magnet is back";
        EXPECT_TRUE(Motor::MagneticArea::instance->isMagnetinRange);
        EXPECT_TRUE(Shown("FieldLinesBar"));
        EXPECT_EQ(hint(), turning);
        const float before = CoilAngle();
        Run(0.5f);
        EXPECT_GT(std::abs(CoilAngle() - before), 1.f) << "the coil turns again";
    }
}

// The battery goes into its holder by the student's drag, from the front view and from a turned
// one, and a short drag leaves it out; the view holds still while the battery is carried.
TEST_F(MotorBench, DraggingTheBatteryIntoItsHolderClosesTheCircuit) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Run(1.2f);
    auto* holder = Motor::BatteryMoveMotor::instance.get();
    const engine::Vector2 start = OnScreen("Battery");
    DragBatteryTo({start.x, start.y + 8});
    EXPECT_FALSE(holder->isBatteryConnected) << "a short drag leaves the battery out";
    const engine::Vector3 camBefore = engine::Camera::main()->transform()->position();
    DragBatteryTo(OnScreen("BatterySeat"));
    EXPECT_EQ((engine::Camera::main()->transform()->position() - camBefore).magnitude(), 0)
        << "the drag of the battery does not turn the view";
    ASSERT_TRUE(holder->isBatteryConnected);
    EXPECT_NEAR(Any("Battery")->transform()->position().z, Any("BatterySeat")->transform()->position().z,
                1e-4f);
    const float still = CoilAngle();
    Run(1);
    EXPECT_NE(CoilAngle(), still) << "the coil turns";
    // Out again and back in, from the left view.
    DragBatteryTo({start.x, start.y});
    EXPECT_FALSE(holder->isBatteryConnected);
    Click("Canvas/Views/LeftViewButton");
    Run(1.5f);
    DragBatteryTo(OnScreen("BatterySeat"));
    EXPECT_TRUE(holder->isBatteryConnected);
}

// Whether a drag turns the view depends on where it starts: on the battery it carries the battery
// and the view holds still; on empty space (no screen control, no part under the pointer) the view
// turns and the battery stays.
TEST_F(MotorBench, ADragOnTheBatteryMovesItAndADragOnEmptySpaceTurnsTheView) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Run(1.2f);
    auto empty = []() -> engine::Vector2 {
        engine::Camera* cam = engine::Camera::main();
        const float w = static_cast<float>(engine::Screen::width()),
                    h = static_cast<float>(engine::Screen::height());
        for (float y = h * 0.2f; y < h * 0.8f; y += 24)
            for (float x = w * 0.2f; x < w * 0.8f; x += 24) {
                engine::RaycastHit hit;
                if (!engine::UiTestDriver::HitAt({x, y}) &&
                    !engine::Physics::Raycast(cam->ScreenPointToRay({x, y, 0}), hit))
                    return {x, y};
            }
        ADD_FAILURE() << "no empty space on the bench";
        return {0, 0};
    };
    struct Case {
        const char* name;
        bool onBattery;
    } cases[] = {{"on the battery", true}, {"on empty space", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector3 view = engine::Camera::main()->transform()->position();
        const engine::Vector3 battery = Any("Battery")->transform()->position();
        const engine::Vector2 from = c.onBattery ? OnScreen("Battery") : empty();
        engine::HeadlessInput::Drag(from, {from.x + 160, from.y + 60}, 20);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        Run(0.2f);
        const float viewMoved = (engine::Camera::main()->transform()->position() - view).magnitude();
        const float batteryMoved = (Any("Battery")->transform()->position() - battery).magnitude();
        EXPECT_EQ(viewMoved > 0.01f, !c.onBattery) << viewMoved;
        EXPECT_EQ(batteryMoved > 0.001f, c.onBattery) << batteryMoved;
    }
}

// The tour's battery card leaves the battery free to be pressed, and its drag moves the tour on.
TEST_F(MotorBench, TheToursBatteryCardLeavesTheBatteryToTheDrag) {
    Click("LessonCanvas/ComponentPanel/SimulationButton");
    Run(1.2f);
    auto* tour = Motor::InstructionDataScript::instance.get();
    ASSERT_NE(tour, nullptr);
    Click("Canvas/TourButton");
    Run(1.2f);
    Click("Canvas/ObjectiveHolder/ObjectiveCard/ObjectiveNext");
    // The cards before the battery's, each done as its control would.
    for (int guard = 0; guard < 10 && tour->current() != MotorStep::BatteryDrag; ++guard) {
        tour->Complete(tour->current());
        Run(1.2f);
    }
    ASSERT_EQ(tour->current(), MotorStep::BatteryDrag);
    ASSERT_TRUE(Shown("Canvas/TourPanel/batteryDragI"));
    EXPECT_EQ(engine::UiTestDriver::HitAt(OnScreen("Battery")), nullptr) << "a card lies over the battery";
    DragBatteryTo(OnScreen("BatterySeat"));
    EXPECT_TRUE(Motor::BatteryMoveMotor::instance->isBatteryConnected);
    EXPECT_FALSE(Shown("Canvas/TourPanel/batteryDragI"));
}

}  // namespace
