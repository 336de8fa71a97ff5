// The mirror bench: the focus feedback, the rough-value judgement, the positions
// and the table rows as tables of cases, then the bench's own scene headless, as a student uses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/optics/SphericalMirror.h"
#include "experiments/physics/focal_length_of_mirrors/BenchPieces.h"
#include "experiments/physics/focal_length_of_mirrors/GraphsManager.h"
#include "experiments/physics/focal_length_of_mirrors/InsetCameras.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorExperiment.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorImage.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorMaths.h"
#include "experiments/physics/focal_length_of_mirrors/ObservationTables.h"
#include "experiments/physics/focal_length_of_mirrors/RealFocalLength.h"
#include "experiments/physics/focal_length_of_mirrors/RoughFocalLength.h"
#include "experiments/physics/focal_length_of_mirrors/WorldGraph.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace FocalLengthOfMirrors;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/physics/focal_length_of_mirrors/scenes/FocalLengthOfMirrors.json";

std::string F(std::optional<float> v, int decimals = 2) {
    return v ? engine::FormatFixed(*v, decimals) : "none";
}

TEST(RoughStage, TheImageSharpensTowardsTheFocusMark) {
    struct Case {
        float d, alpha;
    } cases[] = {{0, 1}, {0.02f, 0.98f}, {0.1f, 0.5f}, {0.3f, -0.5f}, {0.5f, -1.5f}, {0.6f, 0.1f}, {5, 0.1f}};
    for (const Case& c : cases) EXPECT_NEAR(RoughImageAlpha(c.d), c.alpha, 1e-5f) << c.d;
}

TEST(RoughStage, AFocalLengthOffTheScaleHasNoMark) {
    struct Case {
        float f;
        int marks;
        int index;  // -1: none
    } cases[] = {{7, 34, 0},   {20.7f, 34, 13}, {40.9f, 34, 33}, {6.9f, 34, -1},
                 {41, 34, -1}, {-3, 34, -1},    {10, 0, -1}};
    for (const Case& c : cases) EXPECT_EQ(ScaleMarkIndex(c.f, c.marks).value_or(-1), c.index) << c.f;
}

TEST(ObservationTable, TheRoughValueIsRightWithinOneCentimetreEndsIncluded) {
    struct Case {
        const char* typed;
        bool isNumber, right;
    } cases[] = {{"11.2", true, true},  {"12", true, true},    {"12.99", true, true},
                 {"13.0", true, true},  {"11", true, true},    {"13.01", true, false},
                 {"10.9", true, false}, {"abc", false, false}, {"", false, false}};
    for (const Case& c : cases) {
        RoughVerdict v = JudgeRoughFocalLength(c.typed, 12);
        EXPECT_EQ(v.isNumber, c.isNumber) << c.typed;
        EXPECT_EQ(v.right, c.right) << c.typed;
    }
}

std::vector<std::string> Texts(const std::vector<float>& v) {
    std::vector<std::string> out;
    for (float x : v) out.push_back(engine::ToString(x));
    return out;
}

TEST(ObservationTable, PositionsFollowTheTypedRoughValue) {
    EXPECT_EQ(Texts(ConcavePositions(11.2f)),
              (std::vector<std::string>{"20.04", "21.04", "22.04", "16.04", "17.04", "18.04"}));
    EXPECT_EQ(Texts(ConcavePositions(12)),
              (std::vector<std::string>{"21.4", "22.4", "23.4", "17.4", "18.4", "19.4"}));
    EXPECT_EQ(Texts(ConvexPositions(15)), (std::vector<std::string>{"26", "25", "24"}));
}

TEST(ObservationTable, RowsAndMeans) {
    struct Concave {
        float p, r;
        const char *v, *oneByV, *f;
    } concave[] = {{20, 70, "-20.000", "-0.050", "10.000"},
                   {21.4f, 72.6f, "-22.600", "-0.044", "10.992"},
                   // The image needle at the mirror, or at the object's distance behind it: no f.
                   {20, 50, "0.000", "none", "none"},
                   {20, 30, "20.000", "0.050", "none"}};
    for (const Concave& c : concave) {
        ConcaveReading row = ConcaveRow(c.p, c.r);
        EXPECT_EQ(engine::FormatFixed(row.v, 3), c.v) << c.r;
        EXPECT_EQ(F(row.oneByV, 3), c.oneByV) << c.r;
        EXPECT_EQ(F(row.f, 3), c.f) << c.r;
    }
    ConvexReading convex = ConvexRow(60, 100);
    EXPECT_FLOAT_EQ(convex.radius, 40);
    EXPECT_FLOAT_EQ(convex.f, 20);

    EXPECT_EQ(ConcaveMeanText({10, 10.5f, 9.5f, 10, 10, 10}).value_or("none"),
              "Mean f = (f1 +f2 +f3 +f4 +f5 +f6) /6 = 60/6 = 10.00cm");
    EXPECT_EQ(ConcaveMeanText({10, 0, 0, 12, 0, 0}).value_or("none"),
              "Mean f = (f1 +f4) /2 = 22/2 = 11.00cm");  // the heading names the rows read
    EXPECT_EQ(ConvexMeanText({20, 21, 0}).value_or("none"), "Mean f = (f1 +f2) /2 = 41/2 = 20.50 cm");
    EXPECT_EQ(ConvexMeanText({20, 20, 20}).value_or("none"), "Mean f = (f1 +f2 +f3) /3 = 60/3 = 20.00 cm");
    // No readings: no mean to divide out.
    EXPECT_FALSE(ConcaveMeanText({0, 0, 0, 0, 0, 0}).has_value());
    EXPECT_FALSE(ConvexMeanText({}).has_value());
}

TEST(MirrorExperiment, EachObjectsMirrorHasItsCaptionAndScale) {
    using T = RealLifeObjectType;
    using X = MirrorExperimentType;
    struct Case {
        X experiment;
        T object;
        const char* caption;
        float scale;
    } cases[] = {{X::ConcaveMirror, T::Spoon, "Spoon Mirror", 1.3f},
                 {X::ConcaveMirror, T::Microscope, "Microscope Mirror", 1.0f},
                 {X::ConcaveMirror, T::MakeupMirror, "Makeup Mirror", 1.6f},
                 {X::ConcaveMirror, T::BulletBike, "None", 0},
                 {X::ConvexMirror, T::Microscope, "Microscope Mirror", 1.3f},
                 {X::ConvexMirror, T::MakeupMirror, "Makeup Mirror", 1.7f},
                 {X::ConvexMirror, T::ParkingLight, "Parking Mirror", 1.6f},
                 {X::ConvexMirror, T::BulletBike, "Bike Mirror", 1.0f}};
    for (const Case& c : cases) {
        MirrorExpController::MirrorLook look = MirrorExpController::LookFor(c.experiment, c.object);
        EXPECT_STREQ(look.caption, c.caption);
        EXPECT_FLOAT_EQ(look.scale, c.scale) << c.caption;
    }
}

TEST(Guidance, EachBenchInteractionReportsItsStepsForTheCounter) {
    struct Case {
        bool concave;
        int counter;
        std::vector<int> rough, piece;
    } cases[] = {
        {true, 0, {7}, {4}},   {true, 4, {7}, {4}},     {true, 5, {7}, {}},          {true, 7, {7}, {9}},
        {true, 8, {}, {9}},    {true, 10, {}, {9}},     {true, 11, {13}, {}},        {true, 13, {13}, {}},
        {true, 14, {}, {}},    {false, 0, {21}, {19}},  {false, 12, {21, 13}, {19}}, {false, 19, {21}, {19}},
        {false, 20, {21}, {}}, {false, 21, {21}, {23}}, {false, 22, {}, {23}},       {false, 23, {}, {23}},
        {false, 24, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoughStageSteps(c.concave, c.counter), c.rough) << c.concave << " at " << c.counter;
        EXPECT_EQ(TablePieceSteps(c.concave, c.counter), c.piece) << c.concave << " at " << c.counter;
    }
}

struct MirrorBench : ::testing::Test {
    engine::testkit::TestWorld world;

    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        // The game plan of the first visit, read and closed.
        const std::string close = "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan";
        if (Shown(close)) Click(close);
    }
    void SetUp() override {
        // The image needle starts a random way off the image: a start that happened to round to the
        // reading a test then moves it to would take no move at all. The starts repeat from a seed.
        NeedleStand::seed = 7;
        engine::Prefs::DeleteKey(kConcaveOrConvexKey);
        Load();
    }
    void TearDown() override { NeedleStand::seed = 0; }
    // A click on a shown and interactable button, then a frame.
    void Click(const std::string& path) {
        engine::testkit::PressInteractable(path);
        world.Step();
    }
    void Press(const std::string& path) { engine::testkit::PressPart(world, path); }
    // A piece on the table clicked and carried to its place on the bench.
    void Carry(const std::string& path) {
        Press(path);
        world.RunFor(3);
    }
    void Type(const std::string& path, const std::string& text) { engine::testkit::Type(world, path, text); }
    ConcaveMirExpController* Concave() { return ConcaveMirExpController::instance.get(); }
    // The convex tab, its spoon (20 cm) and the right rough value: the real stage open, its table
    // closed.
    void ConvexRealStage() {
        Click("Canvas/ConvexTab");
        Press("ConvexMirrorExperiment/RealLifeObjects/Spoon");
        world.RunFor(1.6f);
        Click("Canvas/ConvexUI/ReadingTableButton");
        Type("Canvas/ConvexUI/ConvexTable/RoughField", "20");
        Click("Canvas/ConvexUI/ConvexTable/SubmitButton");
        world.RunFor(1.2f);
        Click("Canvas/ConvexUI/ConvexTable/CloseButton");
    }
    // The spoon chosen (11 cm with seed 1), the rough value typed and submitted.
    void RoughStage(const std::string& typed) {
        Any("ConcaveMirrorExperiment/RealLifeObjects/Spoon")->GetComponent<RealLifeObjects>()->SeedDraws(1);
        Press("ConcaveMirrorExperiment/RealLifeObjects/Spoon");
        world.RunFor(1.6f);
        Click("Canvas/ConcaveUI/ReadingTableButton");
        Type("Canvas/ConcaveUI/ConcaveTable/RoughField", typed);
        Click("Canvas/ConcaveUI/ConcaveTable/SubmitButton");
    }
};

// Each everyday mirror on a stick shows a mirror's silver-grey glass, so a student names it a
// mirror: the parking mirror's glass was all orange, a round sign on a post.
TEST_F(MirrorBench, EachEverydayMirrorOnAStickHasASilverGlass) {
    struct Case {
        const char *tab, *glass;
    } cases[] = {
        {"Canvas/ConcaveTab", "ConcaveMirrorExperiment/RealLifeObjects/MakeupMirror/MakeupMirrorGlass"},
        {"Canvas/ConvexTab", "ConvexMirrorExperiment/RealLifeObjects/ParkingMirror/ParkingMirrorGlass"},
        {"Canvas/ConvexTab", "ConvexMirrorExperiment/RealLifeObjects/BikeMirror/BikeMirrorGlass"}};
    for (const Case& c : cases) {
        const char* glass = c.glass;
        if (Shown(c.tab)) Click(c.tab);
        world.RunFor(0.5f);
        GameObject* go = Any(glass);
        ASSERT_NE(go, nullptr) << glass;
        const engine::Color k = go->GetComponent<engine::Renderer>()->GetDrawnColor("_Color");
        EXPECT_GT(std::min({k.r, k.g, k.b}), 0.7f) << glass;
        EXPECT_LT(std::max({k.r, k.g, k.b}) - std::min({k.r, k.g, k.b}), 0.25f) << glass << " is tinted";
    }
}

TEST_F(MirrorBench, TheTabStoredForTheNextLoadOpens) {
    // First visit: the scene stays as built (the concave experiment) and the key becomes 0.
    world.RunFor(0.2f);
    EXPECT_TRUE(UIManager::IsConcaveMirrorExpActive());
    EXPECT_FALSE(UIManager::IsConvexMirrorExpActive());
    EXPECT_EQ(engine::Prefs::GetInt(kConcaveOrConvexKey, -1), 0);
    Click("Canvas/ConvexTab");
    EXPECT_EQ(engine::Prefs::GetInt(kConcaveOrConvexKey), 2);
    Load();
    world.RunFor(0.2f);
    EXPECT_TRUE(UIManager::IsConvexMirrorExpActive());
    EXPECT_FALSE(UIManager::IsConcaveMirrorExpActive());
    EXPECT_EQ(TextOf("Canvas/ConvexUI/Hint"), "Click an everyday object with a convex mirror");
}

TEST_F(MirrorBench, AChoiceDrawsOneFocalLengthAndOpensTheRoughStage) {
    auto* spoon = Any("ConcaveMirrorExperiment/RealLifeObjects/Spoon")->GetComponent<RealLifeObjects>();
    spoon->SeedDraws(1);
    Press("ConcaveMirrorExperiment/RealLifeObjects/Spoon");
    EXPECT_FLOAT_EQ(Concave()->currentFocalLength, 11);
    // A second click while the stage opens draws nothing and schedules nothing more.
    spoon->SeedDraws(3);
    for (int i = 0; i < 5; ++i) spoon->OnMouseDownOnThisObject();
    EXPECT_FLOAT_EQ(Concave()->currentFocalLength, 11);
    world.RunFor(1.6f);
    EXPECT_EQ(Concave()->experimentState, ExperimentState::FindingRoughFocalLengths);
    EXPECT_FALSE(Shown("ConcaveMirrorExperiment/RealLifeObjects"));
    EXPECT_TRUE(Shown("ConcaveMirrorExperiment/RoughSetup"));
    EXPECT_EQ(TextOf("ConcaveMirrorExperiment/ConcaveMirrorText"), "Spoon Mirror");
    // The focus mark is the 11 cm mark; the image is sharp with the screen 11 cm from the mirror.
    auto* rough = Concave()->roughFocalLength.get();
    ASSERT_NE(rough->focalLengthValueTransform.get(), nullptr);
    EXPECT_EQ(rough->focalLengthValueTransform->name, "Cm11");
    auto* screen = Any("ConcaveMirrorExperiment/RoughSetup/ConcaveScreen")->GetComponent<DragableObject>();
    screen->DragSelfTo(11 * kUnitsPerCm);
    world.Step();
    EXPECT_NEAR(rough->ImageAlpha(), 1, 1e-4f);
    screen->DragSelfTo(11 * kUnitsPerCm + 0.1f);
    world.Step();
    EXPECT_NEAR(rough->ImageAlpha(), 0.5f, 1e-3f);
    // A focal length off the scale leaves no mark rather than reading past the marks.
    for (int cm : {6, 41, -2}) {
        rough->SetCurrentFocalLengthValueTransform(cm);
        EXPECT_EQ(rough->focalLengthValueTransform.get(), nullptr) << cm;
        world.Step();
        EXPECT_NEAR(rough->ImageAlpha(), 0.1f, 1e-5f);
    }
}

TEST_F(MirrorBench, TheRoughValueOneAwayIsRightAndOpensTheRealStage) {
    RoughStage("13");
    EXPECT_EQ(TextOf("Canvas/ConcaveUI/ConcaveTable/Verdict"), "Incorrect Value");
    Type("Canvas/ConcaveUI/ConcaveTable/RoughField", "12");
    Click("Canvas/ConcaveUI/ConcaveTable/SubmitButton");
    EXPECT_EQ(TextOf("Canvas/ConcaveUI/ConcaveTable/Verdict"), "Right");
    EXPECT_FALSE(Any("Canvas/ConcaveUI/ConcaveTable/RoughField")
                     ->GetComponent<engine::InputField>()
                     ->IsInteractable());
    EXPECT_EQ(TextOf("Canvas/ConcaveUI/ConcaveTable/Row0/ObjectNeedle0"), "71.4");
    EXPECT_EQ(TextOf("Canvas/ConcaveUI/ConcaveTable/Row3/U3"), "-17.4");
    EXPECT_EQ(TextOf("Canvas/ConcaveUI/ConcaveTable/Row0/OneByU0"), "-0.047");
    world.RunFor(1.2f);
    EXPECT_FALSE(Shown("ConcaveMirrorExperiment/RoughSetup"));
    // The mirror is carried from the table to its bench stand.
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    Press("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    world.RunFor(2.5f);
    EXPECT_TRUE(Shown("ConcaveMirrorExperiment/RealSetup/ConcaveBenchMirror"));
    EXPECT_FALSE(Shown("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable"));
    EXPECT_EQ(Concave()->experimentState, ExperimentState::FindingRealFocalLengths);
    Carry("ConcaveMirrorExperiment/ObjectsOnTable/ObjectNeedleOnTable");
    // Option 1: the object needle at 22 cm (whole cm) from the mirror, the image needle near v once
    // it is carried from the table.
    Click("Canvas/ConcaveUI/ConcavePositions/PositionHeading");
    Click("Canvas/ConcaveUI/ConcavePositions/Options/Option1");
    Carry("ConcaveMirrorExperiment/ObjectsOnTable/ImageNeedleOnTable");
    EXPECT_EQ(TextOf("Canvas/ConcaveUI/ConcavePositions/PositionHeading"), "Object Position = 72.4 cm");
    EXPECT_NEAR(Any("ConcaveMirrorExperiment/RealSetup/ObjectNeedle")->transform()->position().x,
                22 * kUnitsPerCm, 1e-4f);
    auto* needle = Any("ConcaveMirrorExperiment/RealSetup/ImageNeedle")->GetComponent<NeedleStand>();
    const float sharp = *kit::MirrorImageDistance(11, 22.4f) * kUnitsPerCm;
    EXPECT_NEAR(needle->sharpImageNeedlePos, sharp, 1e-4f);
    EXPECT_NEAR(needle->transform()->position().x, sharp, 0.25f + 1e-4f);
    // The needle view: parallax off the image, none at it.
    auto* view = NewWay_ParallexSystem::instance.get();
    view->ApplyPanning(1);
    needle->MoveToReading(90);
    world.Step();
    EXPECT_GT(std::fabs(view->resultShift), 10);
    needle->OnNiddleSliderValueChanged(50 + sharp / kUnitsPerCm);
    world.Step();
    EXPECT_NEAR(view->resultShift, 0, 0.5f);
}

// The real stage starts with the stands on the table: nothing stands on the bench until the student
// carries it there, and each new object position sends the image needle back to the table.
TEST_F(MirrorBench, TheNeedlesStandOnTheBenchOnlyOnceCarriedThere) {
    RoughStage("12");
    world.RunFor(1.2f);
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    const std::string objectOnTable = "ConcaveMirrorExperiment/ObjectsOnTable/ObjectNeedleOnTable",
                      imageOnTable = "ConcaveMirrorExperiment/ObjectsOnTable/ImageNeedleOnTable",
                      objectOnBench = "ConcaveMirrorExperiment/RealSetup/ObjectNeedle",
                      imageOnBench = "ConcaveMirrorExperiment/RealSetup/ImageNeedle";
    EXPECT_TRUE(Shown(objectOnTable));
    EXPECT_TRUE(Shown(imageOnTable));
    EXPECT_FALSE(Shown(objectOnBench)) << "the first position is chosen with the rough value";
    EXPECT_FALSE(Shown(imageOnBench));
    Carry("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    Carry(objectOnTable);
    EXPECT_TRUE(Shown(objectOnBench));
    EXPECT_FALSE(Shown(objectOnTable));
    EXPECT_NEAR(Any(objectOnBench)->transform()->position().x, 21 * kUnitsPerCm, 1e-4f);
    const engine::Vector3 lay = Any(imageOnTable)->transform()->position();
    Carry(imageOnTable);
    EXPECT_TRUE(Shown(imageOnBench));
    // A new position: the image needle back on the table, beside where it lay, to be carried again.
    Click("Canvas/ConcaveUI/ConcavePositions/PositionHeading");
    Click("Canvas/ConcaveUI/ConcavePositions/Options/Option3");
    EXPECT_FALSE(Shown(imageOnBench));
    ASSERT_TRUE(Shown(imageOnTable));
    EXPECT_NEAR(Any(imageOnTable)->transform()->position().z, lay.z + NeeddleStand_OnTable::kResetOffset,
                1e-4f);
    EXPECT_TRUE(Shown(objectOnBench)) << "the object needle moves on the bench";
    EXPECT_NEAR(Any(objectOnBench)->transform()->position().x, 17 * kUnitsPerCm, 1e-4f);
    Carry(imageOnTable);
    auto* needle = Any(imageOnBench)->GetComponent<NeedleStand>();
    EXPECT_NEAR(needle->sharpImageNeedlePos, *kit::MirrorImageDistance(11, 17.4f) * kUnitsPerCm, 1e-4f);
}

// The convex bench: the lens, the object needle, the image needle and the mirror each carried from
// the table; at a new position the image needle cannot be picked up while the mirror stands on the
// bench, and can once the mirror is taken off.
TEST_F(MirrorBench, TheConvexImageNeedleIsCarriedOnlyWithTheMirrorOffTheBench) {
    ConvexRealStage();
    const std::string mirrorOnTable = "ConvexMirrorExperiment/ObjectsOnTable/ConvexMirrorOnTable",
                      mirrorOnBench = "ConvexMirrorExperiment/RealSetup/ConvexMirrorStand",
                      imageOnTable = "ConvexMirrorExperiment/ObjectsOnTable/ImageNeedleOnTable",
                      imageOnBench = "ConvexMirrorExperiment/RealSetup/ImageNeedle";
    EXPECT_TRUE(Shown(mirrorOnTable));
    EXPECT_FALSE(Shown(mirrorOnBench));
    Carry("ConvexMirrorExperiment/ObjectsOnTable/ConvexOnTable");
    Carry("ConvexMirrorExperiment/ObjectsOnTable/ObjectNeedleOnTable");
    Carry(imageOnTable);
    Carry(mirrorOnTable);
    EXPECT_TRUE(Shown(mirrorOnBench));
    EXPECT_TRUE(Shown(imageOnBench));
    Click("Canvas/ConvexUI/ConvexPositions/PositionHeading");
    Click("Canvas/ConvexUI/ConvexPositions/Options/Option2");
    ASSERT_TRUE(Shown(imageOnTable));
    Carry(imageOnTable);
    EXPECT_TRUE(Shown(imageOnTable)) << "the mirror on the bench is in the way";
    EXPECT_FALSE(Shown(imageOnBench));
    Press(mirrorOnBench);
    world.Step();
    Carry(imageOnTable);
    EXPECT_TRUE(Shown(imageOnBench));
    Carry(mirrorOnTable);
    EXPECT_TRUE(Shown(mirrorOnBench));
}

// The chosen mirror's name stands over that mirror while it stands on the bench, and nowhere while
// it does not: not over the bench's empty place, nor over the convex experiment's lens.
TEST_F(MirrorBench, TheMirrorsNameStandsOverItsMirrorOnlyWhileItIsOnTheBench) {
    struct Where {
        std::string name, over;  // "" : the name hidden
    };
    auto check = [&](const Where& w, const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(Shown(w.name), !w.over.empty());
        if (w.over.empty()) return;
        const engine::Vector3 name = Any(w.name)->transform()->position(),
                              at = Any(w.over)->transform()->position();
        EXPECT_NEAR(name.x, at.x, 0.01f);
        EXPECT_NEAR(name.z, at.z + 0.2f, 0.01f);
        EXPECT_GT(name.y, at.y + 0.4f) << "above it";
    };
    const std::string concave = "ConcaveMirrorExperiment/ConcaveMirrorText",
                      convex = "ConvexMirrorExperiment/ConvexMirrorText";
    world.Step();
    check({concave, ""}, "before a choice");
    RoughStage("12");
    check({concave, "ConcaveMirrorExperiment/RoughSetup/ConcaveRoughElement"}, "the rough stage");
    EXPECT_EQ(TextOf(concave), "Spoon Mirror");
    world.RunFor(1.2f);
    check({concave, ""}, "the mirror on the table");
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    Carry("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    check({concave, "ConcaveMirrorExperiment/RealSetup/ConcaveBenchMirror"}, "the mirror on the bench");

    Click("Canvas/ConvexTab");
    Press("ConvexMirrorExperiment/RealLifeObjects/Spoon");
    world.RunFor(1.6f);
    const std::string onTable = "ConvexMirrorExperiment/ObjectsOnTable/ConvexMirrorOnTable",
                      onBench = "ConvexMirrorExperiment/RealSetup/ConvexMirrorStand";
    check({convex, ""}, "the convex rough stage: the lens on the bench, the mirror on the table");
    Click("Canvas/ConvexUI/ReadingTableButton");
    Type("Canvas/ConvexUI/ConvexTable/RoughField", "20");
    Click("Canvas/ConvexUI/ConvexTable/SubmitButton");
    world.RunFor(1.2f);
    Click("Canvas/ConvexUI/ConvexTable/CloseButton");
    check({convex, ""}, "the convex mirror on the table");
    Carry("ConvexMirrorExperiment/ObjectsOnTable/ConvexOnTable");
    check({convex, ""}, "the lens carried, the mirror still on the table");
    EXPECT_EQ(TextOf(convex), "Spoon Mirror");
    Carry(onTable);
    check({convex, onBench}, "the convex mirror on the bench");
    Press(onBench);
    world.RunFor(0.5f);
    check({convex, ""}, "the convex mirror taken back to the table");
}

// A reading goes into the row of the object position chosen (where the needles stand), never into
// a row whose position has not been chosen.
TEST_F(MirrorBench, OnlyTheRowOfTheChosenPositionTakesAReading) {
    RoughStage("12");
    auto open = [](int row) {
        const std::string field =
            "Canvas/ConcaveUI/ConcaveTable/Row" + std::to_string(row) + "/ImageNeedle" + std::to_string(row);
        return Any(field)->GetComponent<engine::InputField>()->interactable;
    };
    EXPECT_TRUE(open(0)) << "the first position is chosen with the rough value";
    EXPECT_FALSE(open(2));
    Any("Canvas/ConcaveUI/ConcavePositions/Options/Option2")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    world.Step();
    EXPECT_TRUE(open(2));
    EXPECT_FALSE(open(0));
    EXPECT_FALSE(open(5));
}

TEST_F(MirrorBench, AMeanOfNoReadingsShowsNoNumberAndKeepsTheGraphsLocked) {
    RoughStage("12");
    Click("Canvas/ConcaveUI/ConcaveTable/CalculateButton");
    EXPECT_EQ(TextOf("Canvas/ConcaveUI/ConcaveTable/Result"), "Read the image needle for a row first");
    EXPECT_FALSE(
        Any("Canvas/ConcaveUI/ConcaveTable/GraphUVButton")->GetComponent<engine::Button>()->IsInteractable());
    Type("Canvas/ConcaveUI/ConcaveTable/Row0/ImageNeedle0", "72.6");
    EXPECT_EQ(TextOf("Canvas/ConcaveUI/ConcaveTable/Row0/F0"), "10.992");
    // Text that is no number leaves the row as it was.
    Type("Canvas/ConcaveUI/ConcaveTable/Row0/ImageNeedle0", "-");
    EXPECT_EQ(TextOf("Canvas/ConcaveUI/ConcaveTable/Row0/F0"), "10.992");
    Click("Canvas/ConcaveUI/ConcaveTable/CalculateButton");
    EXPECT_EQ(TextOf("Canvas/ConcaveUI/ConcaveTable/Result"), "Mean f = (f1) /1 = 10.992/1 = 10.99cm");
    EXPECT_TRUE(
        Any("Canvas/ConcaveUI/ConcaveTable/GraphUVButton")->GetComponent<engine::Button>()->IsInteractable());
}

TEST_F(MirrorBench, AnObjectAtTheFocusLeavesTheImageNeedleWhereItIs) {
    auto* needle = Any("ConcaveMirrorExperiment/RealSetup/ImageNeedle")->GetComponent<NeedleStand>();
    const float before = needle->transform()->position().x;
    EXPECT_FALSE(needle->SetSharpImageNeedlePosition_ForConcaveMirror(10, 10, 0));
    EXPECT_FALSE(needle->SetSharpImageNeedlePosition_ForConcaveMirror(10, 5, 0));  // virtual image: no needle
    EXPECT_FLOAT_EQ(needle->transform()->position().x, before);
    EXPECT_TRUE(needle->SetSharpImageNeedlePosition_ForConcaveMirror(10, 20, 0));
    EXPECT_NEAR(needle->sharpImageNeedlePos, 20 * kUnitsPerCm, 1e-4f);
}

TEST_F(MirrorBench, ATabChosenAgainShowsItsExperimentAsItWasLeft) {
    RoughStage("12");
    world.RunFor(1.2f);
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    Press("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    world.RunFor(2.5f);
    ASSERT_EQ(Concave()->experimentState, ExperimentState::FindingRealFocalLengths);
    // The convex tab opens on its objects: no bench, no needle view.
    Click("Canvas/ConvexTab");
    world.Step();
    EXPECT_TRUE(Shown("ConvexMirrorExperiment/RealLifeObjects"));
    EXPECT_FALSE(Shown("OpticalBench"));
    EXPECT_FALSE(Shown("Canvas/InsetView/NeedleView"));
    // Back on the concave tab the bench, the mirror on it and the needle view are there again.
    Click("Canvas/ConcaveTab");
    world.Step();
    EXPECT_TRUE(Shown("OpticalBench"));
    EXPECT_TRUE(Shown("ConcaveMirrorExperiment/RealSetup/ConcaveBenchMirror"));
    EXPECT_TRUE(Shown("Canvas/InsetView/NeedleView"));
    EXPECT_EQ(NewWay_ParallexSystem::instance->imgNeedle.get(),
              Any("ConcaveMirrorExperiment/RealSetup/ImageNeedle")->GetComponent<NeedleStand>());
}

// The side hint of a tab chosen again names the step the student had reached there, not the first
// step of that experiment's stage.
TEST_F(MirrorBench, ATabChosenAgainHintsTheStepItWasLeftAt) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    Any("ConcaveMirrorExperiment/RealLifeObjects/Spoon")->GetComponent<RealLifeObjects>()->SeedDraws(1);
    Press("ConcaveMirrorExperiment/RealLifeObjects/Spoon");
    world.RunFor(1.6f);
    Click("Canvas/ConcaveUI/ConcaveUIRough/InfinityButton");
    world.RunFor(3.5f);
    Click("Canvas/ConcaveUI/ConcaveUIRough/MeasureButton");
    world.RunFor(0.5f);
    const std::string reached = TextOf(hint);
    ASSERT_EQ(reached, "Click Zoom in to see the mirror, the screen and the scale.");
    Click("Canvas/ConvexTab");
    world.RunFor(0.5f);
    EXPECT_NE(TextOf(hint), reached);
    Click("Canvas/ConcaveTab");
    world.RunFor(0.5f);
    EXPECT_EQ(TextOf(hint), reached);
    // The convex tab, left before its first step was done, opens at that first step again.
    Click("Canvas/ConvexTab");
    world.RunFor(0.5f);
    EXPECT_EQ(
        TextOf(hint),
        "Click an everyday object with a convex mirror: the spoon, the parking mirror or the bike mirror.");
}

TEST_F(MirrorBench, TheCardsMoveOnWithWhatTheyAskFor) {
    Click("Canvas/GuideButton");
    EXPECT_EQ(UIManager::CurrentCard(), 0);
    EXPECT_TRUE(Shown("Canvas/EndGuideButton"));
    auto* spoon = Any("ConcaveMirrorExperiment/RealLifeObjects/Spoon")->GetComponent<RealLifeObjects>();
    spoon->SeedDraws(1);
    Press("ConcaveMirrorExperiment/RealLifeObjects/Spoon");
    world.RunFor(1.2f);
    EXPECT_EQ(UIManager::CurrentCard(), 0) << "the card moves on with the bench, not ahead of it";
    world.RunFor(0.4f);
    EXPECT_EQ(UIManager::CurrentCard(), 1);
    Click("Canvas/ConcaveUI/ConcaveUIRough/InfinityButton");
    EXPECT_EQ(UIManager::CurrentCard(), 2);
    Click("Canvas/ConcaveUI/ConcaveUIRough/MeasureButton");
    EXPECT_EQ(UIManager::CurrentCard(), 3);
    Click("Canvas/InstructionCard/GuideNext");
    Click("Canvas/ConcaveUI/ReadingTableButton");
    EXPECT_EQ(UIManager::CurrentCard(), 5);
    // A wrong value does not move the card on; the right one does.
    Type("Canvas/ConcaveUI/ConcaveTable/RoughField", "14");
    Click("Canvas/ConcaveUI/ConcaveTable/SubmitButton");
    EXPECT_EQ(UIManager::CurrentCard(), 5);
    Type("Canvas/ConcaveUI/ConcaveTable/RoughField", "11");
    Click("Canvas/ConcaveUI/ConcaveTable/SubmitButton");
    EXPECT_EQ(UIManager::CurrentCard(), 6);
    world.RunFor(1.2f);
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    Press("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    world.RunFor(2.5f);
    EXPECT_EQ(UIManager::CurrentCard(), 7);
    Click("Canvas/ConcaveUI/ConcavePositions/PositionHeading");
    EXPECT_EQ(UIManager::CurrentCard(), 8);
    // The tabs are locked while the guide runs: a press on either, through the pointer, leaves the
    // card where it was and the bench on the concave experiment.
    for (const char* tab : {"Canvas/ConvexTab", "Canvas/ConcaveTab"}) {
        SCOPED_TRACE(tab);
        engine::GameObject* go = Any(tab);
        ASSERT_TRUE(go);
        EXPECT_FALSE(go->GetComponent<engine::Button>()->interactable);
        engine::UiTestDriver::ClickUI(go, [this] { world.Step(); });
        world.RunFor(0.5f);
        EXPECT_EQ(UIManager::CurrentCard(), 8);
        EXPECT_TRUE(Shown("Canvas/InstructionCard"));
        EXPECT_TRUE(UIManager::IsConcaveMirrorExpActive());
    }
    // The guide's end reloads the lab, its tabs free again.
    Click("Canvas/EndGuideButton");
    world.RunFor(0.5f);
    EXPECT_TRUE(Any("Canvas/ConvexTab")->GetComponent<engine::Button>()->interactable);
}

// "Guide me" pressed part-way through starts at the card of the stage reached; where no card fits,
// on the bench started afresh. It started at "Click the spoon..." with the object long chosen.
TEST_F(MirrorBench, TheGuideStartsAtTheCardOfTheStageReached) {
    struct Case {
        const char* name;
        bool convex;
        int steps;  // 0 nothing done, 1 the object chosen, 2 the tree sent off, 3 the rough value accepted
        const char* card;
        bool afresh;             // the bench started again, the objects back on the table
        float chosenFor = 1.6f;  // seconds from the object's click to "Guide me" (its bench comes at 1.5 s)
    };
    const Case cases[] = {
        {"concave, nothing done", false, 0, "Click the spoon, the microscope or the make-up mirror.", false},
        {"concave, object chosen", false, 1, "Click Send the tree to infinity.", false},
        {"concave, tree sent off", false, 2, "Click the spoon, the microscope or the make-up mirror.", true},
        {"concave, rough value accepted", false, 3, "Click the spoon, the microscope or the make-up mirror.",
         true},
        {"convex, object chosen", true, 1, "Click Send the tree to infinity.", false},
        // Pressed before the bench arrives: the card asks for the tree's button the bench brings, and
        // stays there when the bench comes (it asked for the object just clicked, then moved on).
        {"concave, object clicked, bench on its way", false, 1, "Click Send the tree to infinity.", false,
         0.6f},
        {"convex, object clicked, bench on its way", true, 1, "Click Send the tree to infinity.", false,
         0.3f},
        {"convex, rough value accepted", true, 3, "Click the spoon, the parking mirror or the bike mirror.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteKey(kConcaveOrConvexKey);
        Load();
        world.RunFor(0.2f);
        const std::string exp = c.convex ? "Convex" : "Concave";
        if (c.convex) Click("Canvas/ConvexTab");
        if (c.steps >= 1) {
            Press(exp + "MirrorExperiment/RealLifeObjects/Spoon");
            world.RunFor(c.chosenFor);
        }
        if (c.steps == 2) Click("Canvas/" + exp + "UI/" + exp + "UIRough/InfinityButton");
        if (c.steps == 3) {
            // The right rough value, whatever the draw: the stage's own focal length.
            MirrorExpController* e = ActiveExperiment();
            ASSERT_TRUE(e);
            Click("Canvas/" + exp + "UI/ReadingTableButton");
            Type("Canvas/" + exp + "UI/" + exp + "Table/RoughField",
                 std::to_string(static_cast<int>(e->currentFocalLength)));
            Click("Canvas/" + exp + "UI/" + exp + "Table/SubmitButton");
            world.RunFor(1.2f);
            Click("Canvas/" + exp + "UI/" + exp + "Table/CloseButton");
        }
        Click("Canvas/GuideButton");
        world.RunFor(1.3f);  // past the bench of an object clicked just before
        EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/InstructionCard/GuideText"), c.card);
        EXPECT_TRUE(Shown("Canvas/EndGuideButton")) << "the guide runs";
        EXPECT_EQ(c.convex ? UIManager::IsConvexMirrorExpActive() : UIManager::IsConcaveMirrorExpActive(),
                  true)
            << "the guide stays with the experiment it was asked for in";
        EXPECT_EQ(Shown(exp + "MirrorExperiment/RealLifeObjects"), c.steps == 0 || c.afresh)
            << "the objects the first card names are on the table";
        if (c.steps == 1) EXPECT_TRUE(Shown("Canvas/" + exp + "UI/" + exp + "UIRough/InfinityButton"));
        EXPECT_EQ(engine::Prefs::GetString(kGuideOnLoadKey, "0"), "0") << "the request is used once";
    }
}

TEST_F(MirrorBench, TheBenchComesForwardOnce) {
    GameObject* bench = Concave()->opticalBenchSetup.get();
    ASSERT_NE(bench, nullptr);
    const float z = bench->transform()->localPosition.z;
    Concave()->Show_FindingRealFocalLenghtSetup();
    Concave()->Show_FindingRealFocalLenghtSetup();
    EXPECT_NEAR(bench->transform()->localPosition.z, z - 0.5f, 1e-5f);
    Concave()->ResetSetup();
    EXPECT_NEAR(bench->transform()->localPosition.z, z + 0.5f, 1e-5f);
    EXPECT_FALSE(bench->activeSelf());
    Concave()->Show_FindingRealFocalLenghtSetup();
    EXPECT_NEAR(bench->transform()->localPosition.z, z + 0.5f, 1e-5f);
}

int Counter() { return kit::GuidanceCounter(); }

TEST_F(MirrorBench, TheGuidanceFollowsTheConcaveExperimentStepByStep) {
    ASSERT_NE(framework::ContextualHelpSystem::instance.get(), nullptr);
    EXPECT_EQ(Counter(), 0);
    Any("ConcaveMirrorExperiment/RealLifeObjects/Spoon")->GetComponent<RealLifeObjects>()->SeedDraws(1);
    Press("ConcaveMirrorExperiment/RealLifeObjects/Spoon");
    // The hint moves on with the bench: while the choice opens its stage, it still asks for a choice.
    world.RunFor(1.2f);
    EXPECT_EQ(Counter(), 0) << "the hint runs ahead of the bench";
    world.RunFor(0.4f);
    EXPECT_EQ(Counter(), 1);
    // Each control the step names moves it on by one.
    const char* rough[] = {"InfinityButton", "MeasureButton", "ZoomInButton", "ZoomOutButton"};
    for (int i = 0; i < 4; ++i) {
        Click(std::string("Canvas/ConcaveUI/ConcaveUIRough/") + rough[i]);
        EXPECT_EQ(Counter(), 2 + i) << rough[i];
    }
    Click("Canvas/ConcaveUI/ReadingTableButton");
    EXPECT_EQ(Counter(), 6);
    // A wrong rough value leaves the step; the right one finishes it.
    Type("Canvas/ConcaveUI/ConcaveTable/RoughField", "14");
    Click("Canvas/ConcaveUI/ConcaveTable/SubmitButton");
    EXPECT_EQ(Counter(), 6);
    Type("Canvas/ConcaveUI/ConcaveTable/RoughField", "11.5");
    Click("Canvas/ConcaveUI/ConcaveTable/SubmitButton");
    EXPECT_EQ(Counter(), 7);
    world.RunFor(1.2f);
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    EXPECT_EQ(Counter(), 8);
    Click("Canvas/ConcaveUI/ConcaveBenchZoom/BenchZoomIn");
    EXPECT_EQ(Counter(), 9);
    Press("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    EXPECT_EQ(Counter(), 10);
    world.RunFor(3);
    EXPECT_EQ(Counter(), 11);  // the mirror stands on the bench
    Click("Canvas/ConcaveUI/ConcavePositions/PositionHeading");
    Click("Canvas/ConcaveUI/ConcavePositions/Options/Option1");
    EXPECT_EQ(Counter(), 12);
    engine::testkit::SetSlider("Canvas/ConcaveUI/ConcaveNeedleControls/NeedleSlider", 72);
    EXPECT_EQ(Counter(), 13);
    Click("Canvas/ConcaveUI/ReadingTableButton");
    Type("Canvas/ConcaveUI/ConcaveTable/Row1/ImageNeedle1", "72");
    EXPECT_EQ(Counter(), 14);
    // The convex tab takes the guidance to its own first step; back on the concave tab, to the step
    // the student had reached there.
    Click("Canvas/ConvexTab");
    EXPECT_EQ(Counter(), 15);
    Click("Canvas/ConcaveTab");
    EXPECT_EQ(Counter(), 14);
}

TEST_F(MirrorBench, TheConvexGuidanceRunsFromItsOwnSteps) {
    Click("Canvas/ConvexTab");
    EXPECT_EQ(Counter(), 15);
    Press("ConvexMirrorExperiment/RealLifeObjects/ParkingMirror");
    world.RunFor(1.2f);
    EXPECT_EQ(Counter(), 15) << "the hint runs ahead of the bench";
    world.RunFor(0.4f);
    EXPECT_EQ(Counter(), 16);
    Click("Canvas/ConvexUI/ConvexUIRough/InfinityButton");
    EXPECT_EQ(Counter(), 17);
    Click("Canvas/ConvexUI/ConvexUIRough/MeasureButton");
    EXPECT_EQ(Counter(), 17);
    Click("Canvas/ConvexUI/ReadingTableButton");
    EXPECT_EQ(Counter(), 18);
    Type("Canvas/ConvexUI/ConvexTable/RoughField", "25");
    Click("Canvas/ConvexUI/ConvexTable/SubmitButton");
    EXPECT_EQ(Counter(), 19);
    world.RunFor(1.2f);
    Click("Canvas/ConvexUI/ConvexTable/CloseButton");
    Press("ConvexMirrorExperiment/ObjectsOnTable/ConvexOnTable");
    EXPECT_EQ(Counter(), 20);
    world.RunFor(3);
    EXPECT_EQ(Counter(), 21);  // the lens stands on the bench
    Click("Canvas/ConvexUI/ConvexPositions/PositionHeading");
    // Each option names the object needle's bench reading that choosing it gives (the list is filled
    // while still hidden: it read the concave bench's readings).
    const std::string option = TextOf("Canvas/ConvexUI/ConvexPositions/Options/Option0");
    Click("Canvas/ConvexUI/ConvexPositions/Options/Option0");
    const std::string heading = TextOf("Canvas/ConvexUI/ConvexPositions/PositionHeading");
    ASSERT_EQ(heading.rfind("Object Position = ", 0), 0u) << heading;
    EXPECT_FLOAT_EQ(std::stof(option), std::stof(heading.substr(18))) << option << " / " << heading;
    EXPECT_EQ(Counter(), 22);
    engine::testkit::SetSlider("Canvas/ConvexUI/ConvexNeedleControls/NeedleSlider", 105);
    EXPECT_EQ(Counter(), 23);
    Click("Canvas/ConvexUI/ReadingTableButton");
    Type("Canvas/ConvexUI/ConvexTable/Row0/Mirror0", "66");
    EXPECT_EQ(Counter(), 23);
    Type("Canvas/ConvexUI/ConvexTable/Row0/ImageNeedle0", "116");
    EXPECT_EQ(Counter(), 24);
    EXPECT_EQ(TextOf("Canvas/ConvexUI/ConvexTable/Row0/F0"), "25.00");
    Click("Canvas/ConvexUI/ConvexTable/CalculateButton");
    EXPECT_EQ(Counter(), 25);
}

TEST_F(MirrorBench, TheHintNamesTheRangeOfTheFocalLength) {
    RoughStage("20");
    Click("Canvas/ConcaveUI/ConcaveTable/HintButton");
    world.RunFor(0.5f);
    EXPECT_TRUE(Shown("ContextualHelp/Toast/ToastBox"));
    EXPECT_EQ(TextOf("ContextualHelp/Toast/ToastBox/ToastText"), "Focal Length would be between 10 and 12");
    world.RunFor(3.5f);
    EXPECT_FALSE(Shown("ContextualHelp/Toast/ToastBox"));
}

TEST_F(MirrorBench, TheLabelsHideAndShowTogether) {
    auto shownLabels = [] {
        int n = 0;
        for (const char* p : {"ConcaveMirrorExperiment/RoughSetup/ConcaveRoughElement/ConcaveMirrorLabel",
                              "ConcaveMirrorExperiment/RoughSetup/ConcaveScreen/ScreenLabel"})
            n += Any(p) && Any(p)->activeSelf();
        return n;
    };
    EXPECT_EQ(shownLabels(), 2);
    for (int expected : {0, 2, 0}) {
        Click("Canvas/LabelsButton");
        EXPECT_EQ(shownLabels(), expected);
    }
}

// The view along the bench sees the labels and the scale's figures end on, one over the other and
// cut by the pieces: it puts them away, and the other views bring back what the Labels button chose.
TEST_F(MirrorBench, TheRightViewPutsTheLabelsAndTheScalesFiguresAway) {
    auto on = [](const char* p) { return Any(p) && Any(p)->activeSelf(); };
    const char* needleLabel = "ConcaveMirrorExperiment/RealSetup/ObjectNeedle/ObjectNeedleLabel";
    const char* mirrorLabel = "ConcaveMirrorExperiment/RealSetup/ConcaveBenchMirror/ConcaveBenchMirrorLabel";
    GameObject* figures = ToggleLabels::instance ? ToggleLabels::instance->scaleNumbers.get() : nullptr;
    ASSERT_TRUE(figures && figures->name == "ScaleNumbers");
    const struct {
        const char* view;
        bool labelsButton;  // pressed before the view
        bool labels, figures;
    } cases[] = {
        {"Right", false, false, false}, {"Front", false, true, true},  {"Right", true, false, false},
        {"Left", false, false, true},   {"Right", true, false, false}, {"Top", false, true, true},
    };
    for (const auto& c : cases) {
        if (c.labelsButton) Click("Canvas/LabelsButton");
        Click(std::string("Canvas/Views/") + c.view + "ViewButton");
        world.RunFor(1.2f);
        SCOPED_TRACE(c.view);
        EXPECT_EQ(on(needleLabel), c.labels);
        EXPECT_EQ(on(mirrorLabel), c.labels);
        EXPECT_EQ(figures->activeSelf(), c.figures);
    }
}

// The convex bench with every piece on it: the view along the bench puts the convex mirror's label
// and the chosen mirror's name away with the others (the label stayed, and the image needle's pin
// crossed it: "Convex mirr r").
TEST_F(MirrorBench, TheRightViewPutsTheConvexBenchsNamesAwayTheMirrorsToo) {
    ConvexRealStage();
    Press("ConvexMirrorExperiment/ObjectsOnTable/ConvexOnTable");
    world.RunFor(3);
    Carry("ConvexMirrorExperiment/ObjectsOnTable/ObjectNeedleOnTable");
    Click("Canvas/ConvexUI/ConvexPositions/PositionHeading");
    Click("Canvas/ConvexUI/ConvexPositions/Options/Option0");
    Carry("ConvexMirrorExperiment/ObjectsOnTable/ImageNeedleOnTable");
    Carry("ConvexMirrorExperiment/ObjectsOnTable/ConvexMirrorOnTable");
    ASSERT_TRUE(Shown("ConvexMirrorExperiment/RealSetup/ConvexMirrorStand"));
    const char* names[] = {"ConvexMirrorExperiment/RealSetup/ObjectNeedle/ObjectNeedleLabel",
                           "ConvexMirrorExperiment/RealSetup/ImageNeedle/ImageNeedleLabel",
                           "ConvexMirrorExperiment/RealSetup/ConvexBenchLens/ConvexBenchLensLabel",
                           "ConvexMirrorExperiment/RealSetup/ConvexMirrorStand/ConvexMirrorLabel",
                           "ConvexMirrorExperiment/ConvexMirrorText"};
    for (const char* view : {"Right", "Front", "Right", "Top"}) {
        Click(std::string("Canvas/Views/") + view + "ViewButton");
        world.RunFor(1.2f);
        for (const char* name : names)
            EXPECT_EQ(Shown(name), std::string(view) != "Right") << name << " in the " << view << " view";
    }
}

TEST_F(MirrorBench, TheGraphBoardHidesTheBenchZoomUntilItCloses) {
    RoughStage("11");
    world.RunFor(1.2f);
    Type("Canvas/ConcaveUI/ConcaveTable/Row0/ImageNeedle0", "72.6");
    Click("Canvas/ConcaveUI/ConcaveTable/CalculateButton");
    EXPECT_TRUE(Shown("Canvas/ConcaveUI/ConcaveBenchZoom/BenchZoomIn"));
    Click("Canvas/ConcaveUI/ConcaveTable/GraphUVButton");
    EXPECT_FALSE(Shown("Canvas/ConcaveUI/ConcaveBenchZoom/BenchZoomIn"));
    EXPECT_FALSE(Shown("Canvas/ConcaveUI/ConcaveBenchZoom/BenchZoomOut"));
    Click("Canvas/GraphControls/CloseGraph");
    EXPECT_TRUE(Shown("Canvas/ConcaveUI/ConcaveBenchZoom/BenchZoomIn"));
    EXPECT_FALSE(Shown("Canvas/ConcaveUI/ConcaveBenchZoom/BenchZoomOut"));
}

TEST_F(MirrorBench, AClickOnTheConvexMirrorTakesItBackToTheTableAHoldDoesNot) {
    ConvexRealStage();
    Press("ConvexMirrorExperiment/ObjectsOnTable/ConvexOnTable");
    world.RunFor(3);
    Carry("ConvexMirrorExperiment/ObjectsOnTable/ObjectNeedleOnTable");
    Click("Canvas/ConvexUI/ConvexPositions/PositionHeading");
    Click("Canvas/ConvexUI/ConvexPositions/Options/Option1");
    Carry("ConvexMirrorExperiment/ObjectsOnTable/ImageNeedleOnTable");
    const std::string onBench = "ConvexMirrorExperiment/RealSetup/ConvexMirrorStand";
    const std::string onTable = "ConvexMirrorExperiment/ObjectsOnTable/ConvexMirrorOnTable";
    Carry(onTable);
    ASSERT_TRUE(Shown(onBench));
    EXPECT_FALSE(Shown(onTable));
    const float benchX = Any(onBench)->transform()->position().x;
    auto* stand = Any(onBench)->GetComponent<Convex_MirrorStand>();
    // Held 0.6 s: a look, the mirror stays.
    stand->OnMouseDown();
    world.RunFor(0.6f);
    stand->OnMouseUp();
    EXPECT_TRUE(Shown(onBench));
    // A click: back to the table, and a click there carries it to its place on the bench again.
    Press(onBench);
    EXPECT_FALSE(Shown(onBench));
    ASSERT_TRUE(Shown(onTable));
    Press(onTable);
    world.RunFor(4);
    EXPECT_TRUE(Shown(onBench));
    EXPECT_FALSE(Shown(onTable));
    EXPECT_NEAR(Any(onBench)->transform()->position().x, benchX, 1e-4f);
}

// The real stage through the camera rig: the object's camera heights and parallax speeds per
// position, the inset camera per view, the needle's image where the mirror forms it.
TEST_F(MirrorBench, EachPositionTakesTheObjectsCameraHeightAndParallaxSpeed) {
    RoughStage("11");
    world.RunFor(1.2f);
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    Press("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    world.RunFor(3);
    Click("Canvas/Views/RightViewButton");
    world.RunFor(1.2f);
    GameObject* cam = Any("Main Camera");
    GameObject* pivot = Any("InsetPivotBase/InsetPivot");
    auto* view = NewWay_ParallexSystem::instance.get();
    Click("Canvas/ConcaveUI/ConcavePositions/PositionHeading");
    auto* spoon = Any("ConcaveMirrorExperiment/RealLifeObjects/Spoon")->GetComponent<RealLifeObjects>();
    const std::vector<float> heights = spoon->mainCam_Y_pos_Right,
                             speeds = spoon->parallexSpeeds_ParentPanningSpeed;
    ASSERT_EQ(heights.size(), 6u);
    ASSERT_EQ(speeds.size(), 6u);
    for (int k : {0, 3, 5}) {
        Click("Canvas/ConcaveUI/ConcavePositions/Options/Option" + std::to_string(k));
        EXPECT_NEAR(pivot->transform()->position().y, heights[k], 1e-4f) << k;
        EXPECT_NEAR(cam->transform()->position().y, heights[k], 1e-4f) << k;
        EXPECT_NEAR(view->panningFactor, speeds[k], 1e-4f) << k;
    }
    // Lists shorter than the options: that position keeps the height and the speed it had.
    spoon->mainCam_Y_pos_Right.resize(2);
    spoon->parallexSpeeds_ParentPanningSpeed.clear();
    Click("Canvas/ConcaveUI/ConcavePositions/Options/Option4");
    EXPECT_NEAR(pivot->transform()->position().y, heights[5], 1e-4f);
    EXPECT_NEAR(view->panningFactor, speeds[5], 1e-4f);
    Click("Canvas/ConcaveUI/ConcavePositions/Options/Option1");
    EXPECT_NEAR(pivot->transform()->position().y, heights[1], 1e-4f);
}

TEST_F(MirrorBench, TheInsetCameraLooksAlongTheBenchFromTheRightInTheRealStage) {
    auto* inset = CameraInsetManager::instance.get();
    ASSERT_NE(inset, nullptr);
    // Before the real stage there is no needle view, so the inset camera does not draw.
    Click("Canvas/Views/RightViewButton");
    EXPECT_FALSE(Shown("InsetCamera"));
    EXPECT_FALSE(inset->isControlInsetCameraRot);
    RoughStage("11");
    world.RunFor(1.2f);
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    world.RunFor(1.5f);  // the camera back from the right view to the bench's front
    Press("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    world.RunFor(3);
    ASSERT_TRUE(Shown("Canvas/InsetView/NeedleView"));
    EXPECT_TRUE(Shown("Canvas/InsetView/NeedleView/NeedlePicture"));
    Click("Canvas/Views/RightViewButton");
    world.RunFor(1.2f);
    EXPECT_TRUE(Shown("InsetCamera"));
    EXPECT_FALSE(Shown("Canvas/InsetView/NeedleView/NeedlePicture"));
    EXPECT_TRUE(inset->isControlInsetCameraRot);
    EXPECT_FLOAT_EQ(Any("InsetCamera")->GetComponent<engine::Camera>()->fieldOfView, 2);
    EXPECT_EQ(TextOf("Canvas/InsetView/NeedleView/NeedleViewTop/InsetCaption"), "Right View");
    // The eye slider turns the camera: its yaw off the bench's line is the eye's move in the view.
    Click("Canvas/ConcaveUI/ConcavePositions/PositionHeading");
    Click("Canvas/ConcaveUI/ConcavePositions/Options/Option2");
    engine::testkit::SetSlider("Canvas/InsetView/NeedleView/NeedleViewBottom/EyeSlider", 0.5f);
    world.Step();
    const float yaw = Any("Main Camera")->transform()->eulerAngles().y;
    EXPECT_NEAR(NewWay_ParallexSystem::instance->panningRange, std::remainder(270 - yaw, 360.f), 1e-3f);
    EXPECT_GT(std::fabs(NewWay_ParallexSystem::instance->panningRange), 1);
    // The front view hands the inset back to the drawn picture.
    Click("Canvas/Views/FrontViewButton");
    EXPECT_FALSE(Shown("InsetCamera"));
    EXPECT_TRUE(Shown("Canvas/InsetView/NeedleView/NeedlePicture"));
    EXPECT_FALSE(inset->isControlInsetCameraRot);
    // A tab change takes the needle view and its camera away.
    Click("Canvas/Views/RightViewButton");
    Click("Canvas/ConvexTab");
    EXPECT_FALSE(Shown("InsetCamera"));
}

TEST_F(MirrorBench, TheInsetCameraOfEachViewAsItsTableSays) {
    auto* inset = CameraInsetManager::instance.get();
    GameObject* camera = engine::testkit::AnyNamed("InsetCamera");
    ASSERT_NE(camera, nullptr);
    auto* fov = camera->GetComponent<engine::Camera>();
    Click("Canvas/ConvexTab");
    auto* exp = ConvexMirExpController::instance.get();
    exp->experimentState = ExperimentState::FindingRealFocalLengths;
    UIManager::instance->ToggleInsetViewCont(true);
    struct Case {
        int index;
        bool controlled;
        float rot, fieldOfView;
    } cases[] = {{1, true, 90, 5}, {2, true, 270, 2}, {3, false, 270, 8}, {4, false, 270, 8}};
    for (const Case& c : cases) {
        inset->LTFR_Set_InsetCam(c.index);
        EXPECT_EQ(inset->isControlInsetCameraRot, c.controlled) << c.index;
        EXPECT_FLOAT_EQ(inset->rotToCompareWith, c.rot) << c.index;
        EXPECT_FLOAT_EQ(fov->fieldOfView, c.fieldOfView) << c.index;
    }
    // Any other index changes nothing.
    inset->LTFR_Set_InsetCam(7);
    EXPECT_FLOAT_EQ(fov->fieldOfView, 8);
}

TEST_F(MirrorBench, TheNeedlesImageFormsWhereTheImageIsSharp) {
    RoughStage("11");
    world.RunFor(1.2f);
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    Press("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    world.RunFor(3);
    Click("Canvas/ConcaveUI/ConcavePositions/PositionHeading");
    Click("Canvas/ConcaveUI/ConcavePositions/Options/Option0");
    auto* needle = Any("ConcaveMirrorExperiment/RealSetup/ImageNeedle")->GetComponent<NeedleStand>();
    GameObject* image = Any("ConcaveMirrorExperiment/RealSetup/ConcaveImageOfNeedle");
    EXPECT_FALSE(image->activeInHierarchy()) << "no image of a needle still on the table";
    Carry("ConcaveMirrorExperiment/ObjectsOnTable/ObjectNeedleOnTable");
    Carry("ConcaveMirrorExperiment/ObjectsOnTable/ImageNeedleOnTable");
    ASSERT_TRUE(image->activeInHierarchy());
    EXPECT_NEAR(image->transform()->position().x, needle->sharpImageNeedlePos, 1e-4f);
    auto* formation = image->GetComponent<MirrorImageFromation>();
    // From the front the image keeps still; along the bench it moves with the eye unless the needle
    // stands at it.
    EXPECT_FALSE(formation->isDoParallexMove);
    Click("Canvas/Views/RightViewButton");
    EXPECT_TRUE(formation->isDoParallexMove);
    needle->MoveToReading(kBenchCentre + needle->sharpImageNeedlePos / kUnitsPerCm + 3);
    engine::testkit::SetSlider("Canvas/InsetView/NeedleView/NeedleViewBottom/EyeSlider", 0.8f);
    world.RunFor(0.3f);
    EXPECT_GT(std::fabs(Any("ConcaveMirrorExperiment/RealSetup/ConcaveImageOfNeedle/ImagePin")
                            ->transform()
                            ->localPosition.x),
              0.005f);
    needle->MoveToReading(kBenchCentre + needle->sharpImageNeedlePos / kUnitsPerCm);
    world.RunFor(0.3f);
    EXPECT_NEAR(
        Any("ConcaveMirrorExperiment/RealSetup/ConcaveImageOfNeedle/ImagePin")->transform()->localPosition.x,
        0, 0.002f);
}

TEST_F(MirrorBench, TheRoughStageInsetShowsTheScreenFromBehindTheMirrorWhileThatStageLasts) {
    const std::string panel = "Canvas/InsetView/RoughInset", needles = "Canvas/InsetView/NeedleView";
    EXPECT_FALSE(Shown(panel));
    Any("ConcaveMirrorExperiment/RealLifeObjects/Spoon")->GetComponent<RealLifeObjects>()->SeedDraws(1);
    Press("ConcaveMirrorExperiment/RealLifeObjects/Spoon");
    world.RunFor(1.7f);
    EXPECT_TRUE(Shown(panel));
    EXPECT_FALSE(Shown(needles));
    GameObject* cam = Any("ConcaveMirrorExperiment/RoughSetup/ConcaveScreen/ConcaveScreenInsetCamera");
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->activeInHierarchy());
    // It looks through the mirror (and its stand) at the screen, and moves with the screen.
    const int mask = cam->GetComponent<engine::Camera>()->cullingMask;
    EXPECT_EQ(mask & (1 << Any("ConcaveMirrorExperiment/RoughSetup/ConcaveRoughElement")->layer), 0);
    EXPECT_NE(mask & (1 << Any("ConcaveMirrorExperiment/RoughSetup/ConcaveScreen/ScreenBoard")->layer), 0);
    auto* screen = Any("ConcaveMirrorExperiment/RoughSetup/ConcaveScreen")->GetComponent<DragableObject>();
    screen->DragSelfTo(11 * kUnitsPerCm);
    world.Step();
    EXPECT_NEAR(cam->transform()->position().x, 11 * kUnitsPerCm - 1.3f, 1e-4f);
    // Away on the other tab and back: the stage and its inset as they were.
    Click("Canvas/ConvexTab");
    EXPECT_FALSE(Shown(panel));
    Click("Canvas/ConcaveTab");
    world.RunFor(0.2f);
    EXPECT_TRUE(Shown(panel));
    // The accepted rough value closes the stage and its inset; the needle view comes with the mirror.
    Click("Canvas/ConcaveUI/ReadingTableButton");
    Type("Canvas/ConcaveUI/ConcaveTable/RoughField", "11");
    Click("Canvas/ConcaveUI/ConcaveTable/SubmitButton");
    world.RunFor(1.2f);
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(cam->activeInHierarchy());
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    Press("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    world.RunFor(3);
    EXPECT_TRUE(Shown(needles));
    EXPECT_FALSE(Shown(panel));
}

TEST_F(MirrorBench, TheConvexBenchIsSeenAlongFromBothEndsEachWithItsInsetCamera) {
    Click("Canvas/ConvexTab");
    world.RunFor(2.2f);
    Press("ConvexMirrorExperiment/RealLifeObjects/Spoon");
    world.RunFor(1.7f);
    auto* cam = CameraController::instance.get();
    EXPECT_EQ(cam->camLeftPos->name, "CamLeftPos");
    Click("Canvas/ConvexUI/ReadingTableButton");
    Type("Canvas/ConvexUI/ConvexTable/RoughField", "20");
    Click("Canvas/ConvexUI/ConvexTable/SubmitButton");
    // The accepted value: the left view looks along the bench from its near end, also after a
    // visit to the other tab.
    EXPECT_EQ(cam->camLeftPos->name, "ConvexLeftPos");
    Click("Canvas/ConcaveTab");
    EXPECT_EQ(cam->camLeftPos->name, "CamLeftPos");
    Click("Canvas/ConvexTab");
    EXPECT_EQ(cam->camLeftPos->name, "ConvexLeftPos");
    world.RunFor(1.2f);
    Click("Canvas/ConvexUI/ConvexTable/CloseButton");
    Press("ConvexMirrorExperiment/ObjectsOnTable/ConvexOnTable");
    world.RunFor(3);
    ASSERT_TRUE(Shown("Canvas/InsetView/NeedleView"));
    GameObject* main = engine::testkit::AnyNamed("InsetCamera");
    GameObject* opposite = engine::testkit::AnyNamed("InsetOppositeCamera");
    ASSERT_NE(opposite, nullptr);
    Click("Canvas/Views/LeftViewButton");
    EXPECT_TRUE(main->activeInHierarchy());
    EXPECT_FALSE(opposite->activeInHierarchy());
    EXPECT_EQ(TextOf("Canvas/InsetView/NeedleView/NeedleViewTop/InsetCaption"), "Left View");
    world.RunFor(1.2f);
    // Steered from the near end's pivot.
    EXPECT_NEAR(main->transform()->position().x, Any("ConvexInsetPivotBase")->transform()->position().x,
                1e-4f);
    Click("Canvas/Views/RightViewButton");
    EXPECT_FALSE(main->activeInHierarchy());
    EXPECT_TRUE(opposite->activeInHierarchy());
    EXPECT_EQ(TextOf("Canvas/InsetView/NeedleView/NeedleViewTop/InsetCaption"), "Right View");
    world.RunFor(1.2f);
    // It looks where the eye looks.
    engine::Transform* eye = Any("Main Camera")->transform();
    EXPECT_NEAR((opposite->transform()->position() - eye->position()).magnitude(), 0, 1e-4f);
    // From the front the convex inset is left as it was.
    Click("Canvas/Views/FrontViewButton");
    EXPECT_TRUE(opposite->activeInHierarchy());
    // Back on the concave tab the left view is the bench's own again.
    Click("Canvas/ConcaveTab");
    EXPECT_EQ(cam->camLeftPos->name, "CamLeftPos");
}

TEST_F(MirrorBench, TheEyeComesBackToTheMiddleOnlyWithADoubleClick) {
    RoughStage("11");
    world.RunFor(1.2f);
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    Press("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    world.RunFor(3);
    const std::string slider = "Canvas/InsetView/NeedleView/NeedleViewBottom/EyeSlider",
                      reset = "Canvas/InsetView/NeedleView/NeedleViewBottom/EyeReset";
    auto* s = Any(slider)->GetComponent<engine::Slider>();
    engine::Transform* eye = Any("Main Camera")->transform();
    const float yaw = eye->eulerAngles().y;
    struct Case {
        float gap;  // seconds between the two clicks; < 0: one click only
        bool back;
    } cases[] = {{-1, false}, {1.2f, false}, {0.5f, true}, {0, true}};
    for (const Case& c : cases) {
        engine::testkit::SetSlider(slider, 0.6f);
        world.RunFor(1.1f);
        ASSERT_GT(std::fabs(std::remainder(eye->eulerAngles().y - yaw, 360.f)), 1) << c.gap;
        Click(reset);
        if (c.gap >= 0) {
            world.RunFor(c.gap);
            Click(reset);
        }
        EXPECT_EQ(s->value() == 0, c.back) << c.gap;
        EXPECT_EQ(std::fabs(std::remainder(eye->eulerAngles().y - yaw, 360.f)) < 1e-3f, c.back) << c.gap;
    }
}

TEST_F(MirrorBench, TheZoomSliderSetsTheFieldOfViewAndFarInOffersTheWayBack) {
    auto* zoom = ToggleZoomInOutButtons::instance.get();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->sliderValue, 36);  // the slider's minimum 20 x 1.8
    auto* fov = Any("Main Camera")->GetComponent<engine::Camera>();
    struct Case {
        float value;
        bool zoomBack;
    } cases[] = {{35.9f, true}, {36, false}, {20, true}, {90, false}};
    for (const Case& c : cases) {
        engine::testkit::SetSlider("Canvas/ZoomControls/ZoomSlider", c.value);
        world.Step();
        EXPECT_FLOAT_EQ(fov->fieldOfView, c.value);
        EXPECT_EQ(Shown("Canvas/ZoomControls/ResetZoom"), c.zoomBack) << c.value;
        EXPECT_EQ(Shown("Canvas/ZoomControls/ZoomLabel"), !c.zoomBack) << c.value;
    }
    // The wheel moves the slider with the field of view.
    engine::testkit::SetSlider("Canvas/ZoomControls/ZoomSlider", 50);
    engine::HeadlessInput::MoveMouse({960, 900});
    engine::HeadlessInput::Scroll(-1);
    world.Step();
    world.Step();
    EXPECT_FLOAT_EQ(fov->fieldOfView, 51);
    EXPECT_FLOAT_EQ(Any("Canvas/ZoomControls/ZoomSlider")->GetComponent<engine::Slider>()->value(), 51);
    // Far in, the way back; a view takes the zoom back to the bench's own as well.
    engine::testkit::SetSlider("Canvas/ZoomControls/ZoomSlider", 25);
    Click("Canvas/ZoomControls/ResetZoom");
    EXPECT_FLOAT_EQ(fov->fieldOfView, zoom->defaultFieldOfView);
    EXPECT_FALSE(Shown("Canvas/ZoomControls/ResetZoom"));
    engine::testkit::SetSlider("Canvas/ZoomControls/ZoomSlider", 30);
    Click("Canvas/Views/TopViewButton");
    EXPECT_FLOAT_EQ(fov->fieldOfView, zoom->defaultFieldOfView);
    EXPECT_TRUE(Shown("Canvas/ZoomControls/ZoomLabel"));
}

// The slider along the bench comes with the needle stage and slides the camera from the view it
// stands at by the slider's cm (easing in); a view puts it back in the middle without moving the
// camera off the view's pose, and the next slide starts from there.
TEST_F(MirrorBench, TheBenchSliderSlidesTheCameraFromTheViewItStandsAt) {
    const std::string slider = "Canvas/ConcaveUI/ConcaveBenchSlide/CameraPosSlider";
    EXPECT_FALSE(Shown(slider)) << "no slide before the needles' stage";
    RoughStage("12");
    world.RunFor(1.2f);
    Click("Canvas/ConcaveUI/ConcaveTable/CloseButton");
    Carry("ConcaveMirrorExperiment/ObjectsOnTable/ConcaveOnTable");
    ASSERT_TRUE(Shown(slider));
    EXPECT_FALSE(Shown("Canvas/ConvexUI/ConvexBenchSlide/CameraPosSlider"));
    engine::Transform* cam = Any("Main Camera")->transform();
    world.RunFor(2.5f);  // any timed move of the stage over
    const engine::Vector3 start = cam->position();
    engine::testkit::SetSlider(slider, 30);
    world.Step();
    const float target = start.x + 30 * kUnitsPerCm;
    EXPECT_GT(cam->position().x, start.x) << "the camera moves at once";
    EXPECT_LT(cam->position().x, target - 0.5f) << "easing, not jumping";
    world.RunFor(6);
    EXPECT_NEAR(cam->position().x, target, 0.1f);
    EXPECT_NEAR(cam->position().y, start.y, 1e-4f);
    EXPECT_NEAR(cam->position().z, start.z, 1e-4f);
    // A view: the slider back in the middle, the camera at the view's pose and left there.
    Click("Canvas/Views/FrontViewButton");
    world.RunFor(3);
    EXPECT_FLOAT_EQ(Any(slider)->GetComponent<engine::Slider>()->value(), 0);
    const engine::Vector3 front = cam->position();
    world.RunFor(2);
    EXPECT_NEAR(cam->position().x, front.x, 1e-4f) << "the middle does not slide the camera";
    engine::testkit::SetSlider(slider, -20);
    world.RunFor(6);
    EXPECT_NEAR(cam->position().x, front.x - 20 * kUnitsPerCm, 0.1f);
}

// The graph board as a student reads it: two rows read (the second position's image needle read
// further off than the first's, a slip the graph should show where it was made), then the u-v graph.
struct MirrorGraph : MirrorBench {
    WorldGraph* graph = nullptr;
    void TwoRowsOnTheUVGraph() {
        RoughStage("11");  // positions 19.7, 20.7, 21.7, 15.7, 16.7, 17.7
        world.RunFor(1.2f);
        Type("Canvas/ConcaveUI/ConcaveTable/Row0/ImageNeedle0", "80");
        Any("Canvas/ConcaveUI/ConcavePositions/Options/Option3")
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
        world.Step();
        Type("Canvas/ConcaveUI/ConcaveTable/Row3/ImageNeedle3", "70");
        Click("Canvas/ConcaveUI/ConcaveTable/CalculateButton");
        Click("Canvas/ConcaveUI/ConcaveTable/GraphUVButton");
        world.RunFor(1.2f);
        graph = Any("ObservationTables")->GetComponent<WorldGraph>();
        ASSERT_NE(graph, nullptr);
    }
    std::string Label(const std::string& point) { return TextOf("GraphBoard/" + point + "/Label"); }
    bool LabelShown(const std::string& point) { return Shown("GraphBoard/" + point + "/Label"); }
};

TEST_F(MirrorGraph, EachReadingIsPlottedAtItsOwnRowsObjectDistance) {
    TwoRowsOnTheUVGraph();
    // Row 3 (u 15.7, v 20) comes first along u; row 0 keeps its own v of 30.
    EXPECT_EQ(Label("StudentPoint0"), "15.7, 20");
    EXPECT_EQ(Label("StudentPoint1"), "19.7, 30");
    EXPECT_FALSE(Shown("GraphBoard/StudentPoint2"));
    const engine::Vector3 at = Any("GraphBoard/StudentPoint1")->transform()->position();
    const engine::Vector3 want = graph->PlotPoint(19.7f, 30);
    EXPECT_NEAR(at.x, want.x, 1e-4f);
    EXPECT_NEAR(at.y, want.y, 1e-4f);
    // The line runs through the shown markers only.
    EXPECT_EQ(Any("GraphBoard/StudentLine")->GetComponent<engine::LineRenderer>()->positionCount(), 2);
    // The formula's curve for the mirror's 11 cm: v = uf/(u - f).
    EXPECT_EQ(Label("ReferencePoint0").substr(0, 10), "15.7, 36.7");
    EXPECT_TRUE(Shown("GraphBoard/TitleUV"));
    EXPECT_FALSE(Shown("GraphBoard/TitleInverse"));
    EXPECT_EQ(graph->currentGraph, 2);
}

TEST_F(MirrorGraph, ThePointValuesShowAndHideTogether) {
    TwoRowsOnTheUVGraph();
    EXPECT_FALSE(LabelShown("StudentPoint0")) << "the labels wait for their button";
    Click("Canvas/GraphControls/TogglePointLabels");
    EXPECT_TRUE(LabelShown("StudentPoint0"));
    EXPECT_TRUE(LabelShown("ReferencePoint1"));
    Click("Canvas/GraphControls/TogglePointLabels");
    EXPECT_FALSE(LabelShown("ReferencePoint0"));
    // Only the student's first label shown: the button hides every label.
    Any("GraphBoard/StudentPoint0/Label")->SetActive(true);
    Click("Canvas/GraphControls/TogglePointLabels");
    EXPECT_FALSE(LabelShown("StudentPoint0"));
    EXPECT_FALSE(LabelShown("ReferencePoint1"));
    // The reference curve off and on again.
    Click("Canvas/GraphControls/ToggleReference");
    EXPECT_FALSE(Shown("GraphBoard/ReferenceLine"));
    EXPECT_FALSE(Shown("GraphBoard/ReferencePoint0"));
    Click("Canvas/GraphControls/ToggleReference");
    EXPECT_TRUE(Shown("GraphBoard/ReferenceLine"));
    EXPECT_TRUE(Shown("GraphBoard/ReferencePoint0"));
}

TEST_F(MirrorGraph, TheZoomStandsMidwayBetweenTheThirdPointsAndComesBack) {
    RoughStage("11");
    world.RunFor(1.2f);
    // All six rows read, so both curves have a third point.
    const char* readings[] = {"80.6", "78.4", "76.6", "90.1", "86", "82.9"};
    for (int row = 0; row < 6; ++row) {
        GameObject* option = Any("Canvas/ConcaveUI/ConcavePositions/Options/Option" + std::to_string(row));
        ASSERT_NE(option, nullptr) << row;
        option->GetComponent<engine::Button>()->onClick.Invoke();
        world.Step();
        Type("Canvas/ConcaveUI/ConcaveTable/Row" + std::to_string(row) + "/ImageNeedle" + std::to_string(row),
             readings[row]);
    }
    Click("Canvas/ConcaveUI/ConcaveTable/CalculateButton");
    Click("Canvas/ConcaveUI/ConcaveTable/GraphInverseButton");
    world.RunFor(1.2f);
    EXPECT_TRUE(Shown("GraphBoard/TitleInverse"));
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 whole = cam->transform()->position();
    Click("Canvas/GraphControls/ToggleZoom");
    world.RunFor(0.8f);
    ASSERT_NE(Any("GraphBoard/ReferencePoint2"), nullptr);
    ASSERT_NE(Any("GraphBoard/StudentPoint2"), nullptr);
    const engine::Vector3 a = Any("GraphBoard/ReferencePoint2")->transform()->position();
    const engine::Vector3 b = Any("GraphBoard/StudentPoint2")->transform()->position();
    const engine::Vector3 at = cam->transform()->position();
    EXPECT_NEAR(at.x, (a.x + b.x) / 2, 1e-3f);
    EXPECT_NEAR(at.y, (a.y + b.y) / 2, 1e-3f);
    EXPECT_GT(at.z, whole.z) << "closer to the board";
    WorldGraph* g = Any("ObservationTables")->GetComponent<WorldGraph>();
    EXPECT_FALSE(g->graphCam->activeSelf());
    EXPECT_TRUE(g->zoomedCam->activeSelf());
    Click("Canvas/GraphControls/ToggleZoom");
    world.RunFor(0.8f);
    EXPECT_NEAR(cam->transform()->position().z, whole.z, 1e-3f);
    EXPECT_TRUE(g->graphCam->activeSelf());
    EXPECT_FALSE(g->zoomedCam->activeSelf());
}

TEST_F(MirrorGraph, ACurvedLineCarriesItsMarkersAtEvenSteps) {
    TwoRowsOnTheUVGraph();
    auto* line = Any("GraphBoard/StudentLine")->GetComponent<engine::LineRenderer>();
    auto* keeper = Any("GraphBoard/StudentLine")->GetComponent<GraphLine>();
    keeper->ovveridePointsPosForCurvedGraph = true;
    keeper->pointTransformsList.resize(2);
    std::vector<engine::Vector3> curve;
    for (int i = 0; i < 11; ++i) curve.push_back({0.1f * i, 3, 5});
    line->SetPositions(curve);
    world.Step();
    // Eleven positions for two markers: the first at position 0, the last at the line's end.
    EXPECT_NEAR(Any("GraphBoard/StudentPoint0")->transform()->position().x, 0, 1e-5f);
    EXPECT_NEAR(Any("GraphBoard/StudentPoint1")->transform()->position().x, 1.0f, 1e-5f);
}

// The convex table's graph: locked until a mean is written, then each reading's focal length at its
// object needle's place (a row not read is no point), in the table's place until "Back to the table".
TEST_F(MirrorBench, TheConvexGraphPlotsEachReadingsFocalLength) {
    ConvexRealStage();
    Click("Canvas/ConvexUI/ReadingTableButton");
    const std::string graphButton = "Canvas/ConvexUI/ConvexTable/GraphButton";
    EXPECT_FALSE(Any(graphButton)->GetComponent<engine::Button>()->IsInteractable());
    Type("Canvas/ConvexUI/ConvexTable/Row0/Mirror0", "60");
    Type("Canvas/ConvexUI/ConvexTable/Row0/ImageNeedle0", "100");  // f 20
    Any("Canvas/ConvexUI/ConvexPositions/Options/Option2")->GetComponent<engine::Button>()->onClick.Invoke();
    world.Step();
    Type("Canvas/ConvexUI/ConvexTable/Row2/Mirror2", "60");
    Type("Canvas/ConvexUI/ConvexTable/Row2/ImageNeedle2", "104");  // f 22
    Click("Canvas/ConvexUI/ConvexTable/CalculateButton");
    ASSERT_TRUE(Any(graphButton)->GetComponent<engine::Button>()->IsInteractable());
    Click(graphButton);
    EXPECT_FALSE(Shown("Canvas/ConvexUI/ConvexTable"));
    ASSERT_TRUE(Shown("Canvas/ConvexUI/ConvexGraph"));
    auto* drawer = Any("Canvas/ConvexUI/ConvexGraph")->GetComponent<GraphDrawer>();
    ASSERT_EQ(drawer->pointsPositions.size(), 2u);
    // Reading 3 (object at 17 cm) stands right of reading 1 (15 cm), and higher (22 against 20).
    EXPECT_GT(drawer->pointsPositions[1].x, drawer->pointsPositions[0].x);
    EXPECT_GT(drawer->pointsPositions[1].y, drawer->pointsPositions[0].y);
    Click("Canvas/ConvexUI/ConvexGraph/CloseConvexGraph");
    EXPECT_FALSE(Shown("Canvas/ConvexUI/ConvexGraph"));
    EXPECT_TRUE(Shown("Canvas/ConvexUI/ConvexTable"));
}

}  // namespace
