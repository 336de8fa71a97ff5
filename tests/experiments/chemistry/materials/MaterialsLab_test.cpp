// The metals and non-metals lab on its own scene, headless at a fixed step: the hammer's flattening
// per material and its sound, the furnace, the wax's order on the heat bench, the bulb per sample,
// the rusting's day count and rusted nails, the sodium on water and its hydrogen test, the frame's
// selections and reset, the guided tour's order, and the mended faults (timers cancelled by a reset,
// fast forward that does not square the rusting or the burning, resets that report no step, numbers
// read the same in a comma-decimal locale).
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Mesh.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/materials/CameraSwitchMaterials.h"
#include "experiments/chemistry/materials/Conduction.h"
#include "experiments/chemistry/materials/Displacement.h"
#include "experiments/chemistry/materials/Ductility.h"
#include "experiments/chemistry/materials/Frame.h"
#include "experiments/chemistry/materials/Malleability.h"
#include "experiments/chemistry/materials/Rusting.h"
#include "experiments/chemistry/materials/Samples.h"
#include "experiments/chemistry/materials/Tour.h"
#include "experiments/chemistry/materials/Water.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace Materials;
namespace tk = engine::testkit;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/materials/scenes/Materials.json";
const std::string kBar = "Canvas/ActivityScreen/PhysicalBar/Physical";
const std::string kHammer = "Bench/MeleabilityObjects/";

struct MaterialsLab : ::testing::Test {
    tk::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        // The game plan of a first visit lies over the first screen until it is closed.
        if (tk::Shown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            tk::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(0.5f);
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void OpenPhysical() {
        tk::Click(world, "Canvas/MaterialFScreen/PhysicalButton");
        world.RunFor(1.2f);
    }
    void Activity(int k) {
        tk::Click(world, kBar + std::to_string(k));
        world.RunFor(1.2f);
    }
    void Press(const std::string& part) { tk::PressPart(world, part); }
    // The hammer run on a chosen block until its test has ended.
    void Hammer(const std::string& block) {
        Press(kHammer + block);
        world.RunFor(1.2f);
        Press(kHammer + "StartControl");
        world.RunFor(4);
    }
    static bool Bool(const std::string& path, const char* name) {
        GameObject* go = tk::Any(path);
        auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
        return a && a->GetBool(name);
    }
    static std::string Step() {
        int k = kit::GuidanceCounter();
        for (const char* name : {"ChoosePhysical", "ChooseBlock", "StartHammer", "ChooseCoal", "StartAgain",
                                 "ChooseRod", "ClickFurnace", "ObserveFurnace", "AnotherRod", "ChooseHeat",
                                 "SetCandle", "AllCandles", "TiltCamera", "LightBurner", "WatchWax", "PutSample",
                                 "ObserveBulb", "CompareBulbs", "BackFromPhysical", "ChooseChemical",
                                 "ObserveChemical", "HoverTube", "SetNails", "ObserveNails", "ZoomTube",
                                 "ZoomAnotherTube", "NinetyDays", "ReadInference", "ReadBoard", "TurnPage",
                                 "DoneRusting", "SodiumInKerosene", "ClickSodium", "CutSodium", "PressPiece",
                                 "DryPiece", "WrapCotton", "DropInWater", "GasTest", "ObserveHydrogen", "DoneWater",
                                 "ChooseDisplacement", "OpenSeries", "OpenInference", "CloseInference",
                                 "ObserveSeries", "AddCopperSulphate", "AddZinc", "WatchBeakerA", "NextBeaker",
                                 "WatchBeakerB"})
            if (kit::StepIndex(name) == k) return name;
        return "#" + std::to_string(k);
    }
};

// Each counted blow widens and thins a metal by the blow's number of increments: fifteen blows make
// 120 of them. Wood and coal break at the first strike and end the test.
TEST_F(MaterialsLab, TheHammerFlattensEachMetalByItsOwnIncrementAndBreaksWoodAndCoal) {
    struct Case {
        const char* block;
        float increment;
        const char* fracture;
    } cases[] = {{"GoldBlock", 0.0002f, nullptr},    {"SilverBlock", 0.0001f, nullptr},
                 {"IronBlock", 0.00005f, nullptr},   {"AluminiumBlock", 0.000025f, nullptr},
                 {"WoodBlock", 0, "WoodFracture"},   {"CoalBlock", 0, "CoalFracture"}};
    OpenPhysical();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        Vector3 start = tk::Any(kHammer + c.block)->transform()->localScale;
        Hammer(c.block);
        HammerController* h = HammerController::instance.get();
        EXPECT_GE(h->hammerCount, 15);
        EXPECT_TRUE(h->isHammerStart) << "the finished test keeps the hammer inert until the next sample";
        EXPECT_TRUE(tk::Shown(kHammer + "StartControl/HammerOn"));
        if (c.fracture) {
            EXPECT_FALSE(tk::Shown(kHammer + c.block));
            EXPECT_TRUE(tk::Shown(kHammer + c.fracture));
        } else {
            Vector3 s = tk::Any(kHammer + c.block)->transform()->localScale;
            EXPECT_NEAR(s.x - start.x, 120 * c.increment, 1e-6f);
            EXPECT_NEAR(s.y - start.y, -120 * c.increment, 1e-6f);
        }
        std::string sample = std::string(c.block).substr(0, std::string(c.block).size() - 5);
        EXPECT_FALSE(tk::Shown("Canvas/ActivityScreen/CompareMalleability/CompareMalleability" + sample + "Question"))
            << "the result is uncovered";
    }
    // The next choice sends the last sample back whole.
    Press(kHammer + "GoldBlock");
    world.RunFor(1.2f);
    EXPECT_TRUE(tk::Shown(kHammer + "CoalBlock"));
    EXPECT_FALSE(tk::Shown(kHammer + "CoalFracture"));
}

TEST_F(MaterialsLab, TheHammerWaitsForASampleAndASecondStartDoesNothing) {
    OpenPhysical();
    Press(kHammer + "StartControl");
    world.RunFor(1);
    HammerController* h = HammerController::instance.get();
    EXPECT_FALSE(h->isHammerStart);
    EXPECT_EQ(h->hammerCount, 0);
    EXPECT_TRUE(tk::Shown("Canvas/HammerChoose")) << "a hover with no sample says to choose one";

    Press(kHammer + "IronBlock");
    world.RunFor(1.2f);
    Press(kHammer + "StartControl");
    world.RunFor(0.3f);
    int count = h->hammerCount;
    Press(kHammer + "StartControl");
    EXPECT_LE(h->hammerCount, count + 1) << "a second start counts no extra blow";
    // Stopped by hand the count stays and the start waits for the next choice.
    world.RunFor(0.5f);
    Press(kHammer + "StopControl");
    count = h->hammerCount;
    EXPECT_GT(count, 1);
    Press(kHammer + "StartControl");
    world.RunFor(0.5f);
    EXPECT_EQ(h->hammerCount, count);
    // The iron clicked again repeats the whole choice: the hammer count starts again.
    Press(kHammer + "IronBlock");
    EXPECT_EQ(h->hammerCount, 0);
    EXPECT_FALSE(h->isHammerStart);
}

TEST_F(MaterialsLab, GoldAndSilverIgnoreASecondClickTheOthersChooseAgain) {
    struct Case {
        const char* block;
        bool repeats;
    } cases[] = {{"GoldBlock", false}, {"SilverBlock", false}, {"IronBlock", true}, {"AluminiumBlock", true}};
    OpenPhysical();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        Press(kHammer + c.block);
        world.RunFor(1.2f);
        Press(kHammer + "StartControl");
        world.RunFor(0.2f);
        ASSERT_TRUE(HammerController::instance->isHammerStart);
        Press(kHammer + c.block);
        EXPECT_EQ(HammerController::instance->isHammerStart, !c.repeats);
        world.RunFor(4);
    }
}

TEST_F(MaterialsLab, TheFurnaceTurnsSeeThroughAndTheResetMakesItOpaqueWithoutAStep) {
    OpenPhysical();
    Activity(2);
    ASSERT_EQ(Step(), "ChooseRod");
    Press("Bench/DuctilityObjects/GoldRod");
    world.RunFor(0.2f);
    EXPECT_TRUE(Bool("Bench/DuctilityObjects/GoldRod", "DGSet"));
    EXPECT_EQ(Step(), "ClickFurnace");
    Press("Bench/DuctilityObjects/Furnace");
    EXPECT_TRUE(Furnance::instance->isFurnanceTran);
    EXPECT_EQ(Step(), "ObserveFurnace");
    world.RunFor(3.5f);
    EXPECT_EQ(Step(), "AnotherRod") << "the observation follows after the delay";
    Press("Bench/DuctilityObjects/SilverRod");
    world.RunFor(0.2f);
    EXPECT_FALSE(Bool("Bench/DuctilityObjects/GoldRod", "DGSet")) << "one rod at a time";
    EXPECT_TRUE(Bool("Bench/DuctilityObjects/SilverRod", "DSSet"));
    std::string before = Step();
    tk::Click(world, "Canvas/ActivityScreen/GameControls/ResetButton");
    EXPECT_FALSE(Furnance::instance->isFurnanceTran);
    EXPECT_FALSE(Bool("Bench/DuctilityObjects/SilverRod", "DSSet"));
    EXPECT_EQ(Step(), before) << "turning the furnace back is not the student's click";
}

// The heat bench's counter grows by time scale / 150 a frame: silver's wax drops at 8, gold's at
// 10, aluminium's at 12, iron's at 14 with the burner going out; wood's never.
TEST_F(MaterialsLab, TheWaxDropsInTheOrderHeatTravelsAndTheBurnerGoesOutWithTheIron) {
    struct Case {
        int frames;
        float timeScale;
        bool silver, gold, aluminium, iron, burner;
    } cases[] = {
        {1190, 1, false, false, false, false, true}, {1210, 1, true, false, false, false, true},
        {1510, 1, true, true, false, false, true},   {1810, 1, true, true, true, false, true},
        {2110, 1, true, true, true, true, false},    {401, 3, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        SetUp();
        OpenPhysical();
        Activity(3);
        Press("Bench/ConductionHeatObject/Burner");
        EXPECT_FALSE(ConductionOfHeat::instance->isBurnerOn) << "no wax set: the burner stays out";
        for (const char* candle : {"SilverCandle", "GoldCandle", "WoodCandle", "IronCandle", "AluminiumCandle"}) {
            Press(std::string("Bench/ConductionHeatObject/") + candle);
            world.RunFor(1.1f);  // each candle's setting opens the next rod
        }
        ASSERT_TRUE(ConductionOfHeat::instance->AllCandlesSet());
        Press("Bench/ConductionHeatObject/Burner");
        ASSERT_TRUE(ConductionOfHeat::instance->isBurnerOn);
        ConductionOfHeat::instance->dropCount = 0;
        engine::Time::timeScale = c.timeScale;
        for (int i = 0; i < c.frames; ++i) world.Step();
        const std::string at = "Bench/ConductionHeatObject/";
        EXPECT_EQ(Bool(at + "SilverCandle", "SCHeatDrop"), c.silver);
        EXPECT_EQ(Bool(at + "GoldCandle", "GCHeatDrop"), c.gold);
        EXPECT_EQ(Bool(at + "AluminiumCandle", "ACHeatDrop"), c.aluminium);
        EXPECT_EQ(Bool(at + "IronCandle", "ICHeatDrop"), c.iron);
        EXPECT_EQ(ConductionOfHeat::instance->isBurnerOn, c.burner);
        EXPECT_TRUE(Bool(at + "WoodCandle", "WCHeatSet")) << "the wood's wax stays on its rod";
        engine::Time::timeScale = 1;
    }
}

TEST_F(MaterialsLab, EverySampleLightsTheBulbAsBrightlyAsItConducts) {
    struct Case {
        const char* sample;
        float range, intensity;
        bool lit;
        const char* uncovered;
    } cases[] = {{"GoldCE", 1, 1, true, "Gold"},
                 {"SilverCE", 1.5f, 5, true, "Silver"},
                 {"AluminiumCE", 1.25f, 3, true, "Aluminium"},
                 {"IronCE", 0.8f, 0.25f, true, "Iron"},
                 {"WoodCE", 0, 0, false, "Wood"}};
    OpenPhysical();
    Activity(4);
    ConductionOfElectricity* e = ConductionOfElectricity::instance.get();
    std::map<std::string, float> width;  // of the glow round the bulb
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        Press(std::string("Bench/CElectricityObject/") + c.sample);
        world.RunFor(1.5f);
        EXPECT_EQ(tk::Shown("Bench/CElectricityObject/Bulb/BulbGlow"), c.lit);
        EXPECT_FLOAT_EQ(e->bulbHaloLight->range, c.range);
        EXPECT_FLOAT_EQ(tk::Any("Bench/CElectricityObject/Bulb/BulbGlow")->GetComponent<engine::Light>()->intensity,
                        c.intensity);
        EXPECT_EQ(e->bulbGlowMat->IsKeywordEnabled("_EMISSION"), c.lit);
        EXPECT_EQ(tk::Shown("Bench/CElectricityObject/Bulb/BulbHaloGlow"), c.lit);
        width[c.uncovered] = tk::Any("Bench/CElectricityObject/Bulb/BulbHaloGlow")->transform()->localScale.x;
        EXPECT_FALSE(tk::Shown(std::string("Canvas/ActivityScreen/ElectricityCompare/ElectricityCompare") +
                               c.uncovered + "Question"));
    }
    // The glow is as wide as the bulb shines: silver's widest, iron's a thin rim round the glass.
    EXPECT_GT(width["Silver"], width["Aluminium"]);
    EXPECT_GT(width["Aluminium"], width["Gold"]);
    EXPECT_GT(width["Gold"], width["Iron"]);
    EXPECT_GT(width["Iron"], 0.06f) << "wider than the bulb's glass";
    // The wood sits in its own place; a metal taken out leaves the bulb dark but its light's values.
    Press("Bench/CElectricityObject/SilverCE");
    world.RunFor(1.5f);
    e->ResetCElectricity();
    world.RunFor(1.5f);
    EXPECT_FALSE(tk::Shown("Bench/CElectricityObject/Bulb/BulbGlow"));
    EXPECT_FLOAT_EQ(e->bulbHaloLight->range, 1.5f);
}

TEST_F(MaterialsLab, ChoosingAnActivityResetsTheOneBeforeAndShowsOnlyItsOwnBench) {
    struct Case {
        int button;
        const char* shown;
        const char* room;
    } cases[] = {{0, "Bench/HardnessObject", "Bench/SmallFactory"},
                 {1, "Bench/MeleabilityObjects", "Bench/SmallFactory"},
                 {2, "Bench/DuctilityObjects", "Bench/SmallFactory"},
                 {3, "Bench/ConductionHeatObject", "Bench/SmallFactory"},
                 {4, "Bench/CElectricityObject", "Bench/ChemistryLab"},
                 {1, "Bench/MeleabilityObjects", "Bench/SmallFactory"}};
    const char* benches[] = {"Bench/HardnessObject", "Bench/MeleabilityObjects", "Bench/DuctilityObjects",
                             "Bench/ConductionHeatObject", "Bench/CElectricityObject"};
    OpenPhysical();
    Hammer("GoldBlock");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Activity(c.button);
        for (const char* b : benches) EXPECT_EQ(tk::Shown(b), std::string(b) == c.shown) << b;
        EXPECT_TRUE(tk::Shown(c.room));
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    }
    EXPECT_FALSE(MalleabilityController::instance->isMGold) << "leaving the hammer sent the gold back";
    EXPECT_EQ(HammerController::instance->hammerCount, 0);
}

// The hardness bench has no step of its own: the card says what the nail's marks show instead of
// keeping the hammer's hint, and the hammer's bench brings its own hint back.
TEST_F(MaterialsLab, TheHardnessBenchSaysWhatTheNailsMarksShowAndRestsOnTheBench) {
    const std::string card = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    OpenPhysical();
    const std::string hammerHint = tk::ShownTextOf(card);
    ASSERT_FALSE(hammerHint.empty());
    Activity(0);
    const std::string said = MetalPropertiesTypes::instance->hardnessHint;
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(tk::ShownTextOf(card), said);
    Activity(1);
    EXPECT_EQ(tk::ShownTextOf(card), hammerHint);

    // Every sample, the nail and every name card stands on the bench top; the scratches lie on the
    // tops of the samples the nail marked, and the iron has none.
    Activity(0);
    auto lowest = [](const std::string& path) {
        GameObject* go = tk::Any("Bench/HardnessObject/" + path);
        auto* r = go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
        return r ? r->bounds().min().y : -1.f;
    };
    for (const char* part : {"HardIron", "HardAluminium", "HardWood", "HardCoal", "ScratchNail",
                             "HardIronLabel/HardIronLabelCard", "HardCoalLabel/HardCoalLabelCard",
                             "ScratchNailLabel/ScratchNailLabelCard"}) {
        SCOPED_TRACE(part);
        EXPECT_NEAR(lowest(part), 0, 0.004f);
    }
    struct Case {
        const char* sample;
        bool scratched;
    } cases[] = {{"Iron", false}, {"Aluminium", true}, {"Wood", true}, {"Coal", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        GameObject* block = tk::Any(std::string("Bench/HardnessObject/Hard") + c.sample);
        const float top = block->GetComponent<engine::MeshRenderer>()->bounds().max().y;
        GameObject* scratch = tk::Any(std::string("Bench/HardnessObject/Hard") + c.sample + "Scratch0");
        EXPECT_EQ(scratch != nullptr, c.scratched);
        if (scratch) { EXPECT_NEAR(lowest(std::string("Hard") + c.sample + "Scratch0"), top, 0.002f); }
    }
}

TEST_F(MaterialsLab, PauseFastForwardAndResetBringTimeBack) {
    OpenPhysical();
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    tk::Click(world, "Canvas/ActivityScreen/GameControls/PlayPauseButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(tk::Shown("Canvas/ActivityScreen/GameControls/PlayPauseButton/PlayImg"));
    tk::Click(world, "Canvas/ActivityScreen/GameControls/FastForwardButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 3);
    EXPECT_TRUE(ui->isPause);
    tk::Click(world, "Canvas/ActivityScreen/GameControls/ResetButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(ui->isPause) << "after a reset the button pauses again, it does not resume";
    tk::Click(world, "Canvas/ActivityScreen/GameControls/PlayPauseButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
}

TEST_F(MaterialsLab, TheFirstScreenHoldsTheCameraAndTheBenchesUntilAGroupIsChosen) {
    EXPECT_TRUE(UIManagerMaterials::instance->isbackToMScreen);
    EXPECT_FALSE(tk::Shown("Canvas/ActivityScreen"));
    Vector3 cam = tk::Any("Main Camera")->transform()->position();
    engine::HeadlessInput::Drag({300, 300}, {700, 500}, 10);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    EXPECT_LT((tk::Any("Main Camera")->transform()->position() - cam).magnitude(), 1e-4f)
        << "the camera waits while the first screen shows";
    OpenPhysical();
    EXPECT_FALSE(UIManagerMaterials::instance->isbackToMScreen);
    EXPECT_TRUE(tk::Shown("Bench/MeleabilityObjects"));
    tk::Click(world, "Canvas/ActivityScreen/PropertiesButton");
    EXPECT_TRUE(tk::Shown("Canvas/MaterialFScreen"));
    EXPECT_TRUE(MetalPropertiesTypes::instance->isMalleability) << "the activity stays until the next choice";
}

// The first screen stands over the benches: a sample block behind it must not show through.
TEST_F(MaterialsLab, TheFirstScreenHidesTheBenchBehindIt) {
    GameObject* first = tk::Obj("Canvas/MaterialFScreen");
    ASSERT_NE(first, nullptr);
    const engine::Rect box = engine::RectTransformUtility::ScreenRect(first->transform());
    int behind = 0;
    for (const char* block : {"GoldBlock", "CoalBlock"}) {
        GameObject* part = tk::Any(kHammer + block);
        ASSERT_NE(part, nullptr) << block;
        const Vector3 at = engine::Camera::main()->WorldToScreenPoint(part->transform()->position());
        if (at.z > 0 && box.Contains({at.x, at.y})) ++behind;
    }
    ASSERT_GT(behind, 0) << "the hammer's samples stand behind the first screen";
    auto* image = first->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->VisibleColor().a, 1.f) << "the first screen is opaque over the bench";
}

// The camera's step of the heat bench: a release seen from above while the guidance waits at it.
TEST_F(MaterialsLab, LookingDownAtTheHeatBenchFinishesItsCameraStepOnce) {
    OpenPhysical();
    Activity(3);
    kit::JumpToStep("TiltCamera");
    MouseMovement* cam = MouseMovement::instance.get();
    // A click on the bench's empty floor: a press and a release that turns nothing.
    auto release = [&] {
        engine::HeadlessInput::Click({960, 960});
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    };
    cam->transform()->SetRotation(engine::Quaternion::Euler(350, 0, 0));  // looking up: not from above
    release();
    EXPECT_EQ(Step(), "TiltCamera");
    cam->transform()->SetRotation(engine::Quaternion::Euler(55, 0, 0));
    release();
    EXPECT_EQ(Step(), "LightBurner");
    kit::JumpToStep("TiltCamera");
    release();
    EXPECT_EQ(Step(), "TiltCamera") << "once a scene";
}

// In each tube's close-up the rack's names stand between the zoom buttons and the bench's controls,
// behind neither (from the first close-up's pose, low and near, they stood large behind Reset, Pause
// and Fast).
TEST_F(MaterialsLab, InATubesCloseUpTheRacksNamesStandClearOfTheButtons) {
    const on_screen::LaptopScreen laptop;
    tk::Click(world, "Canvas/MaterialFScreen/ChemicalButton");
    world.RunFor(1.2f);
    tk::Click(world, "Canvas/ActivityScreen/RustingControls/SetNailsButton");
    world.RunFor(3);
    const char* keys[] = {"WaterAndAir", "BoiledWaterOil", "Chloride", "SaltMixture", "Aluminium"};
    std::vector<std::string> buttons = {"Canvas/ActivityScreen/GameControls/ResetButton",
                                        "Canvas/ActivityScreen/GameControls/PlayPauseButton",
                                        "Canvas/ActivityScreen/GameControls/FastForwardButton"};
    for (int k = 0; k < 5; ++k)
        buttons.push_back("Canvas/ActivityScreen/RustingControls/ZoomTube" + std::to_string(k));
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("tube " + std::to_string(k));
        const std::string zoom = "Canvas/ActivityScreen/RustingControls/ZoomTube" + std::to_string(k);
        tk::Click(world, zoom);
        world.RunFor(1.5f);
        for (const char* key : keys) {
            GameObject* label = tk::Obj(std::string("Bench/ReactionWOxygen/Tube") + key + "Label");
            ASSERT_TRUE(label && label->activeInHierarchy()) << key;
            const engine::Rect name = on_screen::WordOnScreen(*label->GetComponent<engine::TextMesh>()).box;
            for (const std::string& b : buttons)
                EXPECT_FALSE(name.Overlaps(on_screen::Laid(b))) << key << "'s name behind " << b;
        }
        tk::Click(world, zoom);
        world.RunFor(1.5f);
    }
}

TEST_F(MaterialsLab, TheDaysCountOnePerEightyPhysicsStepsWhateverTheTimeScale) {
    tk::Click(world, "Canvas/MaterialFScreen/ChemicalButton");
    world.RunFor(1.2f);
    RustingController* r = RustingController::instance.get();
    tk::Click(world, "Canvas/ActivityScreen/RustingControls/SetNailsButton");
    world.RunFor(2.1f);
    ASSERT_TRUE(r->isRusting) << "corked two seconds after the nails were set";
    struct Case {
        float timeScale;
    } cases[] = {{1}, {3}};
    for (const Case& c : cases) {
        engine::Time::timeScale = c.timeScale;
        float before = r->rustingCount;
        for (int i = 0; i < 160; ++i) r->FixedUpdate();
        EXPECT_NEAR(r->rustingCount - before, 2.f, 1e-3f) << "fast forward runs the days three times as fast, not nine";
    }
    engine::Time::timeScale = 1;
    r->rustingCount = 89.99f;
    world.RunFor(0.1f);
    EXPECT_EQ(tk::TextOf("Canvas/ActivityScreen/RustingControls/DayCount"), "90 Days");
    EXPECT_TRUE(tk::Shown("Canvas/ActivityScreen/CorrosionBoard/BoardText/InferenceC"));
    EXPECT_TRUE(Bool("Bench/ReactionWOxygen/NailWaterAndAir", "MNw&AToPForm"));
    EXPECT_TRUE(UIManagerMaterials::instance->allRustingCHelp);
}

// A reset in the two seconds before the cork leaves nothing pending: the nails stay on the bench.
TEST_F(MaterialsLab, AResetCancelsTheCorkAndTheRustStillToCome) {
    tk::Click(world, "Canvas/MaterialFScreen/ChemicalButton");
    world.RunFor(1.2f);
    RustingController* r = RustingController::instance.get();
    tk::Click(world, "Canvas/ActivityScreen/RustingControls/SetNailsButton");
    world.RunFor(0.5f);
    tk::Click(world, "Canvas/ActivityScreen/GameControls/ResetButton");
    world.RunFor(3);
    EXPECT_FALSE(r->isRusting);
    EXPECT_EQ(r->rustingCount, 0);
    EXPECT_FALSE(Bool("Bench/ReactionWOxygen/Corks", "IsCorkSet"));
    EXPECT_EQ(tk::TextOf("Canvas/ActivityScreen/RustingControls/DayCount"), "0 Days");

    // Mid-rust: the water clears, the nails are plain, and the colour routine stops.
    auto waterColour = [] {
        return tk::Any("Bench/ReactionWOxygen/TubeWaterAndAir/TubeWaterAndAirWater")
            ->GetComponent<engine::MeshRenderer>()
            ->material()
            ->color();
    };
    const engine::Color clear = waterColour();
    tk::Click(world, "Canvas/ActivityScreen/RustingControls/SetNailsButton");
    world.RunFor(8);
    ASSERT_GT(r->nailrust, 0);
    EXPECT_LT(waterColour().b, clear.b) << "the water turns brown as the student watches";
    tk::Click(world, "Canvas/ActivityScreen/GameControls/ResetButton");
    world.RunFor(3);
    EXPECT_EQ(r->nailrust, 0);
    EXPECT_FLOAT_EQ(r->setNailColor.a, 0);
    EXPECT_FLOAT_EQ(waterColour().b, clear.b);
}

TEST_F(MaterialsLab, TheBoardTurnsItsThreePagesAndTheResetTurnsNoPageForTheGuidance) {
    struct Case {
        const char* button;
        int page;
    } cases[] = {{"NextPage", 1}, {"NextPage", 2}, {"PreviousPage", 1}, {"PreviousPage", 0}};
    tk::Click(world, "Canvas/MaterialFScreen/ChemicalButton");
    world.RunFor(1.2f);
    const std::string board = "Canvas/ActivityScreen/CorrosionBoard/";
    RustingController::instance->rustingCount = 90;
    world.RunFor(0.2f);
    for (const Case& c : cases) {
        tk::Click(world, board + c.button);
        EXPECT_EQ(RustingController::instance->bullets, c.page) << c.button;
        EXPECT_EQ(tk::Shown(board + "PreviousPage"), c.page > 0);
        EXPECT_EQ(tk::Shown(board + "NextPage"), c.page < 2);
    }
    kit::JumpToStep("HoverTube");
    tk::Click(world, "Canvas/ActivityScreen/GameControls/ResetButton");
    EXPECT_EQ(Step(), "HoverTube");
}

// The tour's objective stands clear of the first screen's title, its question and its two groups, at
// the laptop's size and the suite's (it lay over the title and the question).
TEST_F(MaterialsLab, TheToursObjectiveLeavesTheFirstScreenReadable) {
    tk::Click(world, "Canvas/MaterialFScreen/GuidedTourButton");
    world.RunFor(1.1f);
    ASSERT_TRUE(tk::Shown("Canvas/Objective"));
    for (bool laptop : {true, false}) {
        SCOPED_TRACE(laptop ? "1366 x 768" : "1920 x 1080");
        if (laptop) engine::Screen::SetResolution(1366, 768);
        world.RunFor(0.1f);
        const engine::Rect card = engine::RectTransformUtility::ScreenRect(tk::Obj("Canvas/Objective")->transform());
        for (const char* part : {"FirstTitle", "FirstSub", "PhysicalButton", "ChemicalButton"}) {
            GameObject* go = tk::Obj(std::string("Canvas/MaterialFScreen/") + part);
            ASSERT_TRUE(go && go->activeInHierarchy()) << part;
            EXPECT_FALSE(card.Overlaps(engine::RectTransformUtility::ScreenRect(go->transform())))
                << "the objective over " << part;
        }
        EXPECT_TRUE(engine::RectTransformUtility::ScreenRect(tk::Obj("Canvas/MaterialFScreen")->transform())
                        .Contains({card.x + card.width / 2, card.y + card.height / 2}));
        engine::Screen::SetResolution(1920, 1080);
    }
}

TEST_F(MaterialsLab, TheTourOpensOneControlAtATimeAlongThePhysicalPath) {
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::instance.get();
    tk::Click(world, "Canvas/MaterialFScreen/GuidedTourButton");
    world.RunFor(1.1f);
    ASSERT_TRUE(tour->isInstructionClick);
    EXPECT_FALSE(tk::Any("Canvas/MaterialFScreen/PhysicalButton")->GetComponent<engine::Button>()->interactable)
        << "before the objective is closed neither group reacts";
    tk::Click(world, "Canvas/Objective/ObjectiveNext");
    EXPECT_TRUE(tk::Any("Canvas/MaterialFScreen/PhysicalButton")->GetComponent<engine::Button>()->interactable);
    tk::Click(world, "Canvas/MaterialFScreen/PhysicalButton");
    world.RunFor(1.2f);
    // The hints in the order the path shows them, each after the action the one before asked for.
    EXPECT_TRUE(tk::Shown("Canvas/camLeftI"));
    for (int b = 0; b < 5; ++b)
        EXPECT_FALSE(tk::Any(kBar + std::to_string(b))->GetComponent<engine::Button>()->interactable);
    tk::Click(world, "Canvas/ActivityScreen/CamViewButtons/LeftViewButton");
    EXPECT_TRUE(tk::Shown("Canvas/camFrontI"));
    tk::Click(world, "Canvas/ActivityScreen/CamViewButtons/FrontViewButton");
    EXPECT_TRUE(tk::Shown("Canvas/camZoomI"));
    tk::Click(world, "Canvas/camZoomI/camZoomIButton");
    EXPECT_TRUE(tk::Shown("Canvas/camOrbitI"));
    tk::Click(world, "Canvas/camOrbitI/camOrbitIButton");
    EXPECT_TRUE(tk::Shown("Canvas/goldClickI"));
    world.RunFor(1.1f);
    Press(kHammer + "GoldBlock");
    EXPECT_TRUE(tk::Shown("Canvas/startHammerI"));
    world.RunFor(1.2f);
    Press(kHammer + "StartControl");
    EXPECT_TRUE(tk::Shown("Canvas/observeMalleabilityI"));
    tk::Click(world, "Canvas/observeMalleabilityI/observeMalleabilityIButton");
    world.RunFor(0.2f);
    // The mark sits on the compare panel, and slides away with it when the bench is left.
    EXPECT_TRUE(tk::Shown("Canvas/ActivityScreen/CompareMalleability/CompareM0"));
    EXPECT_TRUE(tk::Shown("Canvas/coalClickI"));
    tk::Click(world, "Canvas/ExitTour");
    world.RunFor(0.5f);
    EXPECT_FALSE(InstructionDataScriptMaterials::instance->isInstructionClick) << "the tour ends with a reload";
}

// Scene numbers (decimal fractions in the scene file) read alike whatever the machine's locale.
TEST_F(MaterialsLab, ACommaDecimalLocaleReadsTheSameBench) {
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    if (!comma) GTEST_SKIP() << "no comma-decimal locale on this machine";
    SetUp();
    EXPECT_NEAR(tk::Any("Bench/MeleabilityObjects/HammerStartPos")->transform()->localPosition.y, 0.56f, 1e-6f);
    OpenPhysical();
    Vector3 start = tk::Any(kHammer + "GoldBlock")->transform()->localScale;
    Hammer("GoldBlock");
    EXPECT_NEAR(tk::Any(kHammer + "GoldBlock")->transform()->localScale.x - start.x, 0.024f, 1e-6f);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

// ---- sodium and water ----

namespace {
const std::string kWater = "Bench/ReactionWWater/";

// A student's drag of a bench part onto another, pressed where the part is seen and let go where
// the other is seen, as the scenario's drag does.
void DragOnto(tk::TestWorld& world, const std::string& part, const std::string& onto) {
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    auto at = [&](const std::string& path) {
        GameObject* go = tk::Any(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go) return Vector3{};
        Vector3 p = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>(); c && c->enabled()) p = c->bounds().center;
        return cam->WorldToScreenPoint(p);
    };
    Vector3 from = at(part), to = at(onto);
    engine::HeadlessInput::Drag({from.x, from.y}, {to.x, to.y}, 6);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
}
}  // namespace

struct SodiumBench : MaterialsLab {
    void SetUp() override {
        MaterialsLab::SetUp();
        tk::Click(world, "Canvas/MaterialFScreen/ChemicalButton");
        world.RunFor(1.2f);
        tk::Click(world, "Canvas/ActivityScreen/ChemicalBar/Chemical1");
        world.RunFor(1.5f);
    }
    void Cut() {
        Press(kWater + "SodiumBlock");
        DragOnto(world, kWater + "Knife", kWater + "SodiumBlock");
        world.RunFor(0.2f);
    }
    void Drop(const std::vector<std::string>& via) {
        for (const std::string& on : via) {
            DragOnto(world, kWater + "SodiumPiece", kWater + on);
            world.RunFor(0.2f);
        }
        DragOnto(world, kWater + "SodiumPiece", kWater + "DropZone");
        world.RunFor(1);
    }
};

// Whatever the student carries the piece over first, it burns on the water, the gas test opens while
// it burns and closes when it has burnt, and the guidance goes on by what the student did.
TEST_F(SodiumBench, ThePieceBurnsOnTheWaterByWhateverWayItCame) {
    struct Case {
        std::vector<std::string> via;
        bool dried, wrapped;
    } cases[] = {{{"FilterPaper", "CottonPlate/Cotton"}, true, true},
                 {{"FilterPaper"}, true, false},
                 {{}, false, false}};  // lifted straight over the paper and the cotton
    for (const Case& c : cases) {
        SCOPED_TRACE(c.via.size());
        SetUp();
        ReactionWithWater* w = ReactionWithWater::instance.get();
        EXPECT_FALSE(tk::Any("Canvas/ActivityScreen/WaterControls/HydrogenTest")->GetComponent<engine::Button>()->interactable);
        const Vector3 view = engine::Camera::main()->transform()->position();
        Cut();
        ASSERT_TRUE(KnifePickUpAndCut::instance->isSodiumCut);
        EXPECT_EQ(Step(), "PressPiece");
        Drop(c.via);
        SodiumPieceController* piece = SodiumPieceController::instance.get();
        EXPECT_EQ(piece->isfilterP, c.dried);
        EXPECT_EQ(piece->isCottonInst, c.wrapped);
        EXPECT_TRUE(piece->isDrop);
        EXPECT_FALSE(tk::Shown(kWater + "SodiumPiece")) << "the piece has gone into the water";
        EXPECT_TRUE(tk::Shown(kWater + "BurningSodium"));
        EXPECT_TRUE(Bool(kWater + "BurningSodium", "isCottonSet"));
        EXPECT_TRUE(w->isFireStart);
        EXPECT_TRUE(tk::Any("Canvas/ActivityScreen/WaterControls/HydrogenTest")->GetComponent<engine::Button>()->interactable);
        Vector3 flame = tk::Any(kWater + "BurningSodium")->transform()->position();
        EXPECT_NEAR(flame.x, tk::Any(kWater + "BeakerWater")->transform()->position().x, 0.08f) << "on the beaker's water";
        EXPECT_LT((engine::Camera::main()->transform()->position() - view).magnitude(), 1e-4f)
            << "carrying the parts turned no view";
    }
}

// The burning lasts 500 physics steps (ten seconds at the bench's step), fast forward or not: the
// steps follow the time scale, so the window is not shortened by its square. Its end closes the gas
// test and reports the test's step once.
TEST_F(SodiumBench, TheBurningLastsFiveHundredPhysicsStepsWhateverTheTimeScale) {
    struct Case {
        float timeScale;
        int steps;
        bool burning;
    } cases[] = {{1, 499, true}, {1, 500, false}, {3, 499, true}, {3, 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        ReactionWithWater* w = ReactionWithWater::instance.get();
        w->ResetReactionWater();
        UIManagerMaterials::instance->gasTestCHelp = false;
        w->FireStarted();
        engine::Time::timeScale = c.timeScale;
        for (int i = 0; i < c.steps; ++i) w->FixedUpdate();
        engine::Time::timeScale = 1;
        EXPECT_EQ(w->isFireStart, c.burning);
        EXPECT_EQ(UIManagerMaterials::instance->gasTestCHelp, !c.burning) << "reported once the window ends";
        EXPECT_EQ(tk::Any("Canvas/ActivityScreen/WaterControls/HydrogenTest")->GetComponent<engine::Button>()->interactable,
                  c.burning);
    }
}

TEST_F(SodiumBench, TheHydrogenTestFillsTheTubeAndPutsTheCandleOutWithAPop) {
    engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
    SetUp();
    Cut();
    Drop({"FilterPaper", "CottonPlate/Cotton"});
    world.RunFor(3);
    ASSERT_EQ(Step(), "GasTest");
    engine::Transform* tube = tk::Any(kWater + "GasTestTube")->transform();
    const Vector3 inClamp = tube->position();
    tk::Click(world, "Canvas/ActivityScreen/WaterControls/HydrogenTest");
    EXPECT_FALSE(tk::Shown("Canvas/ActivityScreen/WaterControls/HydrogenTest"));
    EXPECT_EQ(Step(), "ObserveHydrogen");
    world.RunFor(2);
    EXPECT_TRUE(tk::Shown(kWater + "GasTestTube/HydrogenGas")) << "the tube over the water holds the gas";
    EXPECT_TRUE(tk::Shown(kWater + "Candle/CandleFlame"));
    world.RunFor(2);
    EXPECT_FALSE(tk::Shown(kWater + "Candle/CandleFlame")) << "the flame goes out";
    EXPECT_FALSE(tk::Shown(kWater + "GasTestTube/HydrogenGas"));
    EXPECT_EQ(tk::Any(kWater + "GasTestTube")->GetComponent<engine::AudioSource>()->lastPlayedClip(), "pop");
    // The test done, the tube goes back into the stand's clamp it was taken from, and stays there
    // (it once stayed hanging in the air over the candle).
    world.RunFor(1.5f);
    EXPECT_LT((tube->position() - inClamp).magnitude(), 1e-3f) << "back in its stand";
    world.RunFor(3);
    EXPECT_LT((tube->position() - inClamp).magnitude(), 1e-3f) << "resting in its stand";
    engine::Resources::SetFolder("");
}

// With no test done the burning's end still moves the guidance on, over a lit candle and a tube
// that never left its stand: the card it shows then may not say a pop was heard (it once said "The
// gas burns with a pop").
TEST_F(SodiumBench, TheCardAfterAnUntestedBurningClaimsNoPop) {
    const std::string card = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    Cut();
    Drop({"FilterPaper", "CottonPlate/Cotton"});
    world.RunFor(3);
    ASSERT_EQ(Step(), "GasTest");
    world.RunFor(8);  // past the ten seconds of burning, short of the next step's eight
    ASSERT_EQ(Step(), "ObserveHydrogen") << "the guidance went on by itself";
    EXPECT_TRUE(tk::Shown(kWater + "Candle/CandleFlame")) << "nothing put the candle out";
    const std::string said = tk::ShownTextOf(card);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.find("gas burns with a pop"), std::string::npos) << said;
}

// Choosing the activity again (the bench's reset) puts the block back whole in its dish, the cotton
// on its plate and the candle alight, cancels the guidance's pending checks, and the knife cuts anew.
TEST_F(SodiumBench, TheResetPutsTheBlockBackWholeAndTheKnifeCutsAgain) {
    Cut();
    GameObject* block = tk::Any(kWater + "SodiumBlock");
    world.RunFor(0.1f);
    EXPECT_EQ(block->tag, "Untagged") << "cut once, the block takes the knife no more";
    Drop({"CottonPlate/Cotton"});
    world.RunFor(1);
    tk::Click(world, "Canvas/ActivityScreen/ChemicalBar/Chemical1");
    world.RunFor(1.5f);
    ReactionWithWater* w = ReactionWithWater::instance.get();
    EXPECT_EQ(block->tag, "Sodium");
    EXPECT_FALSE(w->isSodiumSet);
    EXPECT_FALSE(w->isFireStart);
    EXPECT_FLOAT_EQ(w->hGasCount, 0);
    EXPECT_FALSE(tk::Shown(kWater + "BurningSodium"));
    GameObject* piece = tk::Any(kWater + "SodiumBlock/SodiumPiece");
    ASSERT_NE(piece, nullptr) << "the piece is part of the block again";
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_FALSE(SodiumPieceController::instance->enabled());
    EXPECT_NE(tk::Any(kWater + "CottonPlate/Cotton"), nullptr) << "the cotton lies on its plate again";
    EXPECT_NEAR((block->transform()->localPosition - tk::Any(kWater + "SodiumOriginalPos")->transform()->localPosition)
                    .magnitude(),
                0, 1e-5f);
    world.RunFor(4);
    EXPECT_EQ(Step(), "ClickSodium") << "the check scheduled before the reset reported nothing";
    Cut();
    EXPECT_TRUE(KnifePickUpAndCut::instance->isSodiumCut);
    EXPECT_EQ(Step(), "PressPiece");
}

// The knife tilts to cut only right of its line, and let go it lies back flat where it started.
TEST_F(SodiumBench, TheKnifeTiltsOverTheBlockAndLiesBackWhereItStarted) {
    KnifePickUpAndCut* knife = KnifePickUpAndCut::instance.get();
    const Vector3 home = knife->transform()->position();
    struct Case {
        float x;
        bool tilted;
    } cases[] = {{-0.3f, false}, {-0.11f, false}, {-0.1f, true}, {0.05f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        knife->transform()->SetPosition({c.x, 0.05f, 0});
        knife->Update();
        EXPECT_NEAR(knife->transform()->eulerAngles().x, c.tilted ? knife->knifeRot.x : knife->knifeRotOriginal.x, 0.01f);
    }
    knife->OnMouseUp();
    EXPECT_NEAR((knife->transform()->position() - home).magnitude(), 0, 1e-5f);
    // Carried short of the block it cuts nothing.
    Press(kWater + "SodiumBlock");
    DragOnto(world, kWater + "Knife", kWater + "FilterPaper");
    EXPECT_FALSE(knife->isSodiumCut);
}

// The board's one button turns between its two pages, saying which it leads to; the inference
// button opens the second page.
TEST_F(SodiumBench, TheBoardTurnsBetweenItsTwoPages) {
    const std::string board = "Canvas/ActivityScreen/WaterBoard/";
    struct Case {
        const char* button;
        int page;
        const char* caption;
    } cases[] = {{"WaterNextPage", 1, "Previous"}, {"WaterNextPage", 0, "Next"}, {"WaterInference", 1, "Next"},
                 {"WaterNextPage", 1, "Previous"}, {"WaterNextPage", 0, "Next"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tk::Click(world, board + c.button);
        EXPECT_EQ(tk::Shown(board + "WaterBoardText/WaterBullets0"), c.page == 0);
        EXPECT_EQ(tk::Shown(board + "WaterBoardText/WaterBullets1"), c.page == 1);
        EXPECT_EQ(tk::TextOf(board + "WaterNextPage"), c.caption);
    }
}

// ---- the hammer's sound and the rusted nails ----

TEST_F(MaterialsLab, TheHammerRingsOnAMetalAndCracksWoodAndCoal) {
    engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
    SetUp();
    struct Case {
        const char* block;
        const char* sound;
    } cases[] = {{"GoldBlock", "anvil"}, {"WoodBlock", "crack"}, {"CoalBlock", "crack"}};
    OpenPhysical();
    auto* source = tk::Any(kHammer + "Hammer")->GetComponent<engine::AudioSource>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        Hammer(c.block);
        EXPECT_EQ(source->lastPlayedClip(), c.sound);
    }
    engine::Resources::SetFolder("");
}

TEST_F(MaterialsLab, TheNailsInWaterAndAirAndInSaltWaterComeOutRusted) {
    tk::Click(world, "Canvas/MaterialFScreen/ChemicalButton");
    world.RunFor(1.2f);
    auto mesh = [](const char* nail) {
        return tk::Any(std::string("Bench/ReactionWOxygen/Nail") + nail)->GetComponent<engine::MeshFilter>()->sharedMesh;
    };
    const auto plain = mesh("WaterAndAir");
    tk::Click(world, "Canvas/ActivityScreen/RustingControls/SetNailsButton");
    world.RunFor(2.5f);
    RustingController::instance->rustingCount = 90;
    world.RunFor(2.5f);
    struct Case {
        const char* nail;
        bool rusted;
    } cases[] = {{"WaterAndAir", true}, {"SaltMixture", true}, {"BoiledWaterOil", false}, {"Chloride", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nail);
        ASSERT_NE(mesh(c.nail), nullptr);
        EXPECT_EQ(mesh(c.nail) != plain, c.rusted);
    }
    EXPECT_GT(mesh("WaterAndAir")->vertexCount(), plain->vertexCount()) << "the rust's flakes are shaped";
    tk::Click(world, "Canvas/ActivityScreen/GameControls/ResetButton");
    EXPECT_EQ(mesh("WaterAndAir"), plain);
    EXPECT_EQ(mesh("SaltMixture"), plain);
}

// Each nail's name stands on a card behind it while it waits and moves to the rack under its tube
// once the nails are in; the reset brings the cards back to the nails.
TEST_F(MaterialsLab, TheNailsNamesFollowThemIntoTheRackAndBackAtTheReset) {
    tk::Click(world, "Canvas/MaterialFScreen/ChemicalButton");
    world.RunFor(1.2f);
    const char* keys[] = {"WaterAndAir", "BoiledWaterOil", "Chloride", "SaltMixture", "Aluminium"};
    auto labels = [&](bool waiting) {
        for (const char* k : keys) {
            SCOPED_TRACE(k);
            EXPECT_EQ(tk::Shown(std::string("Bench/ReactionWOxygen/Nail") + k + "Label"), waiting);
            EXPECT_EQ(tk::Shown(std::string("Bench/ReactionWOxygen/Tube") + k + "Label"), !waiting);
        }
    };
    labels(true);
    tk::Click(world, "Canvas/ActivityScreen/RustingControls/SetNailsButton");
    world.RunFor(0.5f);
    labels(false);
    tk::Click(world, "Canvas/ActivityScreen/GameControls/ResetButton");
    world.RunFor(0.5f);
    labels(true);
    EXPECT_EQ(tk::TextOf(tk::Any("Bench/ReactionWOxygen/NailChlorideLabel")), "Calcium\nchloride");
}

// ---- displacement ----

namespace {
const std::string kDisp = "Bench/DispalcementReaction/";
}  // namespace

struct DisplacementBench : MaterialsLab {
    DisplacementController* d = nullptr;
    void SetUp() override {
        MaterialsLab::SetUp();
        tk::Click(world, "Canvas/MaterialFScreen/ChemicalButton");
        world.RunFor(1.2f);
        tk::Click(world, "Canvas/ActivityScreen/ChemicalBar/Chemical2");
        world.RunFor(1.5f);
        d = DisplacementController::instance.get();
    }
    void Pour(int spoon, char beaker) {
        DragOnto(world, kDisp + "Spoon" + std::to_string(spoon), kDisp + "Beaker" + beaker + "Trigger");
    }
    void Next() {
        tk::Click(world, "Canvas/ActivityScreen/DisplacementControls/NextBeaker");
        world.RunFor(1.2f);
    }
    engine::Color Water(int k) const { return d->beakerWater[k]->material()->GetColor("_TopColor"); }
    float Copper(char beaker) const {
        GameObject* c = tk::Any(kDisp + "Beaker" + beaker + "/Beaker" + beaker + "Copper");
        return c ? c->transform()->localScale.x : -1;
    }
};

// Each beaker's salt and then its metal, by their spoons: where the metal is the more reactive one
// the colour changes and copper settles; where it is not, the solution stays as the salt left it.
TEST_F(DisplacementBench, EachBeakerShowsWhetherItsMetalDisplacesTheOther) {
    struct Case {
        char beaker;
        int nexts, salt, metal;
        float saltWait;
        const char* hue;  // the water's colour at the end, and its alpha
        float alpha;
        bool copper;
        const char* inference;
    } cases[] = {
        {'A', 0, 0, 1, 4.5f, "#0454FA", 0, true, "Beaker A Inference"},
        {'B', 1, 0, 2, 4.5f, "#00FF51", 0.4f, true, "Beaker B Inference"},
        {'C', 2, 3, 4, 10, nullptr, 0, false, "Beaker C Inference"},
        {'D', 3, 5, 4, 4.5f, "#00F5AD", 0.6f, false, "Beaker D Inference"},
        {'E', 4, 3, 2, 10, nullptr, 0, false, "Beaker E Inference"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beaker);
        SetUp();
        for (int i = 0; i < c.nexts; ++i) Next();
        const int k = c.beaker - 'A';
        ASSERT_EQ(d->Current(), k);
        EXPECT_FALSE(tk::Any(kDisp + "Spoon" + std::to_string(c.metal))->GetComponent<engine::BoxCollider>()->enabled())
            << "the metal waits for the salt";
        Pour(c.salt, c.beaker);
        world.RunFor(c.saltWait);
        EXPECT_TRUE(tk::Any(kDisp + "Spoon" + std::to_string(c.metal))->GetComponent<engine::BoxCollider>()->enabled());
        Pour(c.metal, c.beaker);
        world.RunFor(1);
        EXPECT_EQ(tk::TextOf("Canvas/ActivityScreen/DisplacementControls/ReactionInfo/BeakerLable"), c.inference);
        world.RunFor(14);
        engine::Color w = Water(k);
        if (c.hue) {
            engine::Color h = HtmlColour(c.hue, c.alpha);
            EXPECT_NEAR(w.r, h.r, 1e-3f);
            EXPECT_NEAR(w.g, h.g, 1e-3f);
            EXPECT_NEAR(w.b, h.b, 1e-3f);
            EXPECT_NEAR(w.a, c.alpha, 0.051f);
        } else {
            EXPECT_FLOAT_EQ(w.a, 0) << "a colourless salt, and no change";
        }
        if (c.copper) { EXPECT_NEAR(Copper(c.beaker), 0.1f, 1e-3f) << "the copper has settled in full"; }
    }
}

// Over any beaker but the current one a spoon stays upright and pours nothing.
TEST_F(DisplacementBench, OnlyTheCurrentBeakersZoneTipsASpoon) {
    struct Case {
        char over;
        bool pours;
    } cases[] = {{'B', false}, {'C', false}, {'A', true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        SetUp();
        Pour(0, c.over);
        world.RunFor(0.5f);
        GameObject* salt = d->substanceOne[0].get();
        EXPECT_EQ(salt->transform()->parent() != d->spoonObject[0]->transform(), c.pours);
        EXPECT_EQ(d->isCSulphate, c.pours);
    }
}

// The next button walks the five beakers and locks after E; the reset, mid-colour, puts the bench
// back at A: clear water, no copper, every reagent in its spoon or jar, both boards shut, and no
// guidance step for closing them.
TEST_F(DisplacementBench, TheResetPutsTheBenchBackAtBeakerAWhateverWasUnderWay) {
    Pour(0, 'A');
    world.RunFor(4.5f);
    Pour(1, 'A');
    world.RunFor(2);
    ASSERT_GT(Copper('A'), 0);
    ASSERT_TRUE(d->isZGranule) << "the colour routine is under way";
    tk::Click(world, "Canvas/ActivityScreen/DisplacementControls/DInferenceButton");
    for (int i = 0; i < 4; ++i) Next();
    EXPECT_EQ(d->Current(), 4);
    EXPECT_FALSE(d->nextButton->interactable);
    kit::JumpToStep("AddCopperSulphate");
    tk::Click(world, "Canvas/ActivityScreen/ChemicalBar/Chemical2");  // the bench's reset
    world.RunFor(2);
    EXPECT_EQ(d->Current(), 0);
    EXPECT_EQ(d->stepsCount, 0);
    EXPECT_TRUE(d->nextButton->interactable);
    EXPECT_FALSE(d->isZGranule || d->isCSulphate);
    EXPECT_FLOAT_EQ(Water(0).a, 0);
    EXPECT_FLOAT_EQ(Copper('A'), 0);
    for (size_t i = 0; i < d->substanceOne.size(); ++i)
        EXPECT_EQ(d->substanceOne[i]->transform()->parent(), d->spoonObject[i]->transform()) << i;
    for (size_t i = 0; i < d->substanceTwo.size(); ++i)
        EXPECT_EQ(d->substanceTwo[i]->transform()->parent(), d->substanceTwoParent[i]->transform()) << i;
    EXPECT_NEAR(d->substanceOne[1]->transform()->localScale.x, d->substanceOnePos[1]->transform()->localScale.x, 1e-6f)
        << "the dissolving zinc is whole again";
    EXPECT_FALSE(tk::Shown("Canvas/ActivityScreen/DisplacementControls/DInferenceBoard"));
    EXPECT_EQ(Step(), "ChooseDisplacement") << "the bench's reset closed the board: no step of the student's";
}

// Opening one board closes the other; the guidance hears the openings and the inference's closing.
TEST_F(DisplacementBench, TheBoardsOpenOneAtATime) {
    const std::string at = "Canvas/ActivityScreen/DisplacementControls/";
    struct Case {
        const char* button;
        bool series, inference;
        const char* step;
    } cases[] = {{"ReactivitySeriesButton", true, false, "OpenInference"},
                 {"DInferenceButton", false, true, "CloseInference"},
                 {"DInferenceBoard/CloseDInference", false, false, "ObserveSeries"},
                 {"ReactivitySeriesButton", true, false, "ObserveSeries"},
                 {"ReactivitySeries/CloseSeries", false, false, "ObserveSeries"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tk::Click(world, at + c.button);
        world.RunFor(0.3f);
        EXPECT_EQ(tk::Shown(at + "ReactivitySeries"), c.series);
        EXPECT_EQ(tk::Shown(at + "DInferenceBoard"), c.inference);
        EXPECT_EQ(Step(), c.step);
    }
}

TEST(DisplacementColours, HtmlColoursReadAsTheirBytes) {
    struct Case {
        const char* hex;
        float r, g, b;
    } cases[] = {{"#0454FA", 4 / 255.f, 84 / 255.f, 250 / 255.f},
                 {"#00FF51", 0, 1, 81 / 255.f},
                 {"#ff6000", 1, 96 / 255.f, 0},
                 {"0454FA", 1, 1, 1},   // not a colour: white, never a crash
                 {"#04", 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        engine::Color k = HtmlColour(c.hex, 0.5f);
        EXPECT_FLOAT_EQ(k.r, c.r);
        EXPECT_FLOAT_EQ(k.g, c.g);
        EXPECT_FLOAT_EQ(k.b, c.b);
        EXPECT_FLOAT_EQ(k.a, 0.5f);
    }
}

// The chemical path of the tour by its own buttons where it offers them (the cut, the drying, the
// drop, the spoons): one hint at a time, each after what the one before asked for, to the end.
TEST_F(MaterialsLab, TheTourLeadsTheChemicalPathToItsEnd) {
    tk::Click(world, "Canvas/MaterialFScreen/GuidedTourButton");
    world.RunFor(1.1f);
    tk::Click(world, "Canvas/Objective/ObjectiveNext");
    tk::Click(world, "Canvas/MaterialFScreen/ChemicalButton");
    world.RunFor(1.2f);
    tk::Click(world, "Canvas/ActivityScreen/CamViewButtons/LeftViewButton");
    tk::Click(world, "Canvas/ActivityScreen/CamViewButtons/FrontViewButton");
    tk::Click(world, "Canvas/camZoomI/camZoomIButton");
    tk::Click(world, "Canvas/camOrbitI/camOrbitIButton");
    ASSERT_TRUE(tk::Shown("Canvas/setNailANdCorkI"));
    tk::Click(world, "Canvas/ActivityScreen/RustingControls/SetNailsButton");
    tk::Click(world, "Canvas/ActivityScreen/GameControls/FastForwardButton");
    tk::Click(world, "Canvas/observeRWithoxyI/observeRWithoxyIButton");
    world.RunFor(0.5f);
    tk::Click(world, "Canvas/ActivityScreen/RustingControls/ZoomTube0");
    world.RunFor(1.2f);
    tk::Click(world, "Canvas/ActivityScreen/RustingControls/ZoomTube0");
    world.RunFor(1.2f);
    ASSERT_TRUE(tk::Shown("Canvas/reactionWithWaterI"));
    for (int b : {0, 2})
        EXPECT_FALSE(tk::Any("Canvas/ActivityScreen/ChemicalBar/Chemical" + std::to_string(b))
                         ->GetComponent<engine::Button>()->interactable);
    tk::Click(world, "Canvas/ActivityScreen/ChemicalBar/Chemical1");
    world.RunFor(1.5f);
    EXPECT_TRUE(tk::Shown("Canvas/sodiumClickI"));
    Press(kWater + "SodiumBlock");
    // The cards that ask for a drag wait for it: none offers a button that does it (they placed the
    // knife and the piece, and passed over the cotton wool).
    for (const char* card : {"Canvas/knifClickI", "Canvas/sodiumDragI", "Canvas/cottonDragI",
                             "Canvas/spoonCopperI", "Canvas/spoonGranuleI"})
        EXPECT_TRUE(tk::Any(card)->GetComponentsInChildren<engine::Button>(true).empty()) << card;
    EXPECT_TRUE(tk::Shown("Canvas/knifClickI"));
    DragOnto(world, kWater + "Knife", kWater + "SodiumBlock");
    world.RunFor(0.2f);
    EXPECT_TRUE(KnifePickUpAndCut::instance->isSodiumCut) << "the knife dragged onto the block cuts it";
    EXPECT_TRUE(tk::Shown("Canvas/sodiumDragI"));
    DragOnto(world, kWater + "SodiumPiece", kWater + "FilterPaper");
    world.RunFor(0.2f);
    EXPECT_TRUE(SodiumPieceController::instance->isfilterP) << "dried on the filter paper";
    EXPECT_TRUE(tk::Shown("Canvas/cottonDragI"));
    DragOnto(world, kWater + "SodiumPiece", kWater + "CottonPlate/Cotton");
    world.RunFor(0.2f);
    DragOnto(world, kWater + "SodiumPiece", kWater + "DropZone");
    world.RunFor(1);
    EXPECT_TRUE(ReactionWithWater::instance->isFireStart) << "placed over the beaker, it fell in";
    EXPECT_TRUE(tk::Shown("Canvas/h2GassTestI"));
    tk::Click(world, "Canvas/ActivityScreen/WaterControls/HydrogenTest");
    EXPECT_TRUE(tk::Shown("Canvas/observeRWithWaterI"));
    world.RunFor(4);
    EXPECT_TRUE(tk::Shown("Canvas/displacementRI")) << "the pop moves the path on";
    tk::Click(world, "Canvas/ActivityScreen/ChemicalBar/Chemical2");
    world.RunFor(1.5f);
    DisplacementController* d = DisplacementController::instance.get();
    EXPECT_FALSE(d->nextButton->interactable);
    EXPECT_TRUE(tk::Shown("Canvas/spoonCopperI"));
    world.RunFor(5);
    EXPECT_TRUE(tk::Shown("Canvas/spoonCopperI")) << "nothing pours until the student drags";
    DragOnto(world, kDisp + "Spoon0", kDisp + "BeakerATrigger");
    world.RunFor(5);
    EXPECT_TRUE(tk::Shown("Canvas/spoonGranuleI")) << "the blue has formed";
    DragOnto(world, kDisp + "Spoon1", kDisp + "BeakerATrigger");
    world.RunFor(1);
    EXPECT_TRUE(d->isZGranule);
    EXPECT_TRUE(tk::Shown("Canvas/observeEffectI"));
    tk::Click(world, "Canvas/observeEffectI/observeEffectIButton");
    EXPECT_TRUE(tk::Shown("Canvas/clickNextI"));
    tk::Click(world, "Canvas/ActivityScreen/DisplacementControls/NextBeaker");
    EXPECT_TRUE(tk::Shown("Canvas/instructionDoneMI"));
    EXPECT_FALSE(d->nextButton->interactable) << "the path ends at beaker B";
}

// The step panel names the beaker to work on; in each view it leaves that beaker and the spoons of
// its salt and metal in sight (at the foot it lay over beaker A seen from the left), on the laptop's
// screen and on the suite's wide one, and it stays clear of the view buttons and the other controls.
TEST_F(DisplacementBench, TheStepPanelLeavesTheBeakerItNamesInSightInEachView) {
    const std::string controls = "Canvas/ActivityScreen/";
    const std::string panel = controls + "DisplacementControls/DStepPanel";
    ASSERT_NE(tk::TextOf(panel + "/DStepsText").find("Beaker A"), std::string::npos)
        << tk::TextOf(panel + "/DStepsText");
    struct Screen {
        int width, height;
    } screens[] = {{1366, 768}, {1920, 1080}};
    for (const Screen& screen : screens)
        for (const char* view : {"Front", "Left", "Right"}) {
            SCOPED_TRACE(std::string(view) + " at " + std::to_string(screen.width));
            engine::Screen::SetResolution(screen.width, screen.height);
            world.RunFor(0.1f);
            tk::Click(world, controls + "CamViewButtons/" + view + "ViewButton");
            world.RunFor(1.5f);
            const engine::Rect laid = on_screen::Laid(tk::Obj(panel));
            for (const char* part : {"BeakerA", "Spoon0", "Spoon1"})
                EXPECT_FALSE(laid.Overlaps(on_screen::Drawn(tk::Obj(kDisp + part)))) << "over " << part;
            for (const char* control : {"CamViewButtons/LeftViewButton", "CamViewButtons/FrontViewButton",
                                        "DisplacementControls/DInferenceButton", "ChemicalBar/Chemical0"})
                EXPECT_FALSE(laid.Overlaps(on_screen::Laid(tk::Obj(controls + control))))
                    << "over " << control;
            EXPECT_GE(laid.y, 0);
            EXPECT_LE(laid.y + laid.height, static_cast<float>(screen.height));
        }
    engine::Screen::SetResolution(1920, 1080);
}

// A beaker's inference rises beside the bench, not over it: from the front the student reads it with
// all five beakers in sight (the one it is about and those it is set against), and turning to either
// side while reading it, with the beaker nearest in that view; when it sinks after its five seconds
// only its heading stays in sight, clear of the step panel and the zoom.
TEST_F(DisplacementBench, TheInferenceStandsClearOfTheBeakersInEachView) {
    const on_screen::LaptopScreen laptop;
    const std::string card = "Canvas/ActivityScreen/DisplacementControls/ReactionInfo";
    struct Case {
        const char* view;
        const char* inSight;  // the beakers the card must leave in sight
    } cases[] = {{"Front", "ABCDE"}, {"Left", "A"}, {"Right", "E"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        SetUp();
        Pour(0, 'A');
        world.RunFor(4.5f);
        Pour(1, 'A');
        world.RunFor(1);
        tk::Click(world, std::string("Canvas/ActivityScreen/CamViewButtons/") + c.view + "ViewButton");
        world.RunFor(1.5f);
        ASSERT_EQ(tk::TextOf(card + "/BeakerLable"), "Beaker A Inference");
        const engine::Rect up = on_screen::Laid(tk::Obj(card));
        EXPECT_GE(up.y, 0);
        for (const char* b = c.inSight; *b; ++b)
            EXPECT_FALSE(up.Overlaps(on_screen::Drawn(tk::Obj(kDisp + "Beaker" + *b))))
                << "over beaker " << *b;
    }
    world.RunFor(6);
    const engine::Rect sunk = on_screen::Laid(tk::Obj(card));
    const engine::Rect heading = on_screen::Laid(tk::Obj(card + "/BeakerLable"));
    EXPECT_GE(heading.y, 0) << "its heading stays in sight";
    EXPECT_GE(on_screen::Laid(tk::Obj(card + "/InfoShow")).y, 0) << "and the button that raises it again";
    for (const char* control : {"ZoomIn", "ZoomOut", "ZoomSlider", "DisplacementControls/DStepPanel"})
        EXPECT_FALSE(sunk.Overlaps(on_screen::Laid(tk::Obj(std::string("Canvas/ActivityScreen/") + control))))
            << "over " << control;
}
