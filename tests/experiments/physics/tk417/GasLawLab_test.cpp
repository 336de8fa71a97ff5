// The gas-law lab as a student meets it, on its own built scene: Boyle's law's computed readings,
// the ideal gas chamber, degrees of freedom, the tyre, and the faults the activities guard against.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/kit/holders/ControlsHint.h"
#include "tests/experiments/physics/tk417/GasLab.h"

namespace {

using namespace tk417_test;
using engine::GameObject;

struct Boyle : GasLab {
    TK417::Boyleslaw_UIController* panel = nullptr;
    void SetUp() override {
        GasLab::SetUp();
        Tab("1.3");
        panel = TK417::Boyleslaw_UIController::instance.get();
        ASSERT_NE(panel, nullptr);
    }
    void Pour() {
        PressPart(kBoyleBench + "MercuryBeaker");
        Run(14);
    }
    void TypeDeltah(const std::string& text) {
        engine::testkit::Type(world, kBoyleUI + "BoyleControls/TypedDeltah", text);
        Click(kBoyleUI + "BoyleControls/SubmitDeltah");
    }
};

TEST_F(Boyle, TheTrappedAirKeepsPTimesVAsTheLevelDifferenceChanges) {
    EXPECT_NEAR(panel->Volume, 15.7f, 1e-4f) << "20 cm of air in a tube of radius 0.5 cm";
    EXPECT_FLOAT_EQ(panel->Pressure, 76);
    Pour();
    ASSERT_TRUE(TK417::BoyleslawController::instance->mercuryfilluped);
    Click(kBoyleUI + "BoyleControls/TakeReading");
    Click(kBoyleUI + "BoyleArrows/ArrowPanel/Up");
    Run(1.2f);
    EXPECT_FLOAT_EQ(panel->Pressure, 77);
    EXPECT_NEAR(panel->Volume, 15.496f, 1e-3f);
    Click(kBoyleUI + "BoyleControls/TakeReading");
    ASSERT_EQ(panel->tableEntries.size(), 2u);
    for (auto& row : panel->tableEntries) EXPECT_NEAR(row[5], 1193.2, 0.01) << "P x V";
    EXPECT_EQ(TextOf(kBoyleBench + "BoyleGauge/BoylePressureText"), "77 cm of Hg");
}

TEST_F(Boyle, TypedLevelDifferencesAreWholeCentimetresWithinFourAndTheArrowsNeverPassThem) {
    Pour();
    Click(kBoyleUI + "BoyleArrows/ArrowPanel/Up");
    Run(1.2f);
    engine::Transform* limb = Obj(kBoyleBench + "OpenLimb")->transform();
    // What the student reads after each submit: the read-out, the box, the open limb's height and
    // the gauge show the Δh set, never a refused number as if it had been taken. Δh is set in whole
    // centimetres, as the arrows step it: a typed half would stand the limb and the gauge elsewhere.
    struct Case {
        const char* typed;
        float deltah;         // mm after the submit
        const char* readout;  // "Δh (cm)"
        const char* box;      // the typed box: the number kept, or its placeholder once emptied
        const char* gauge;
    };
    const Case cases[] = {{"4.5", 10, "1", "\u0394h = 1", "77 cm of Hg"},
                          {"-8", 10, "1", "\u0394h = 1", "77 cm of Hg"},
                          {"abc", 10, "1", "\u0394h = 1", "77 cm of Hg"},
                          {"4", 40, "4", "4", "80 cm of Hg"},
                          {"-4", -40, "-4", "-4", "72 cm of Hg"},
                          {"-3", -30, "-3", "-3", "73 cm of Hg"},
                          {"2.5", -30, "-3", "\u0394h = -3", "73 cm of Hg"},
                          {"0.4", -30, "-3", "\u0394h = -3", "73 cm of Hg"},
                          {"2", 20, "2", "2", "78 cm of Hg"},
                          {"1.0", 10, "1", "1.0", "77 cm of Hg"},
                          {"2", 20, "2", "2", "78 cm of Hg"}};
    for (const Case& c : cases) {
        TypeDeltah(c.typed);
        Run(1.2f);
        EXPECT_FLOAT_EQ(panel->deltah, c.deltah) << c.typed;
        EXPECT_EQ(engine::testkit::ShownTextOf(kBoyleUI + "BoyleControls/DeltahValue"), c.readout) << c.typed;
        const bool kept = panel->userDeltah->text() == c.box;
        EXPECT_TRUE(kept || (panel->userDeltah->text().empty() &&
                             engine::testkit::ShownTextOf(
                                 kBoyleUI + "BoyleControls/TypedDeltah/TypedDeltahPlaceholder") == c.box))
            << c.typed << ": the box holds '" << panel->userDeltah->text() << "'";
        EXPECT_NEAR(limb->localPosition.y, 0.195f + 0.005f * c.deltah, 1e-4f)
            << c.typed << ": the limb's height";
        EXPECT_EQ(TextOf(kBoyleBench + "BoyleGauge/BoylePressureText"), c.gauge) << c.typed;
    }
    // A reading at the typed 2 cm reads 2 and 78 in the table.
    Click(kBoyleUI + "BoyleControls/TakeReading");
    ASSERT_FALSE(panel->tableEntries.empty());
    EXPECT_DOUBLE_EQ(panel->tableEntries.back()[2], 2);
    EXPECT_DOUBLE_EQ(panel->tableEntries.back()[3], 78);
    // From 2 cm two raises reach 4 and the arrow locks; a third step is refused.
    for (int k = 0; k < 2; ++k) {
        Click(kBoyleUI + "BoyleArrows/ArrowPanel/Up");
        Run(1.2f);
    }
    EXPECT_FLOAT_EQ(panel->deltah, 40);
    EXPECT_NEAR(limb->localPosition.y, 0.195f + 0.2f, 1e-4f)
        << "the arrows and the typed value stand the limb alike";
    EXPECT_FALSE(TK417::BoylesLaw_World_UI_Controller::instance->up->interactable);
    EXPECT_FALSE(panel->Step(+1));
    EXPECT_FLOAT_EQ(panel->deltah, 40);
}

// A fresh copy of Boyle's law (a reset, or its tab opened again) puts the guidance back at the
// pour: the reset bench, its tube empty, still asked for a reading after each change.
// The guidance asks for the first reading once the poured mercury has settled and a reading can be
// taken ("Take the first reading." stood over the J-tube while the mercury still ran in).
TEST_F(Boyle, TheFirstReadingIsAskedForOnceTheMercuryHasSettled) {
    PressPart(kBoyleBench + "MercuryBeaker");
    for (float t = 0; !TK417::BoyleslawController::instance->mercuryfilluped && t < 20; t += 0.5f) {
        const std::string hint = engine::testkit::TextOfNamed("SideHintText");
        EXPECT_EQ(hint.find("first reading"), std::string::npos) << t << " s into the pour: " << hint;
        Run(0.5f);
    }
    ASSERT_TRUE(TK417::BoyleslawController::instance->mercuryfilluped);
    Run(0.6f);
    EXPECT_NE(engine::testkit::TextOfNamed("SideHintText").find("Take the first reading"), std::string::npos);
}

// The beaker gives its mercury to the J-tube: after the pour its mercury stands well below where it
// stood (it looked as full after the pour as before).
TEST_F(Boyle, ThePourLowersTheMercuryInTheBeaker) {
    auto top = [&] {
        return Obj(kBoyleBench + "MercuryBeaker/MercuryBeakerLiquid")
            ->GetComponent<engine::MeshRenderer>()
            ->bounds()
            .max()
            .y;
    };
    const float floor = Obj(kBoyleBench + "MercuryBeaker")->transform()->position().y;
    const float before = top() - floor;
    Pour();
    const float after = top() - floor;
    EXPECT_LT(after, before * 0.5f) << "the mercury's depth before " << before << ", after " << after;
    EXPECT_GT(after, 0) << "some mercury stays in the beaker";
}

TEST_F(Boyle, AFreshCopyPutsTheGuidanceBackAtThePour) {
    struct Case {
        const char* how;
        std::function<void()> rebuild;
    };
    const Case cases[] = {{"a reset",
                           [&] {
                               Click("UICanvas/ResetButton");
                               Run(0.5f);
                           }},
                          {"the tab opened again", [&] {
                               Tab("1.1");
                               Tab("1.3");
                           }}};
    for (const Case& c : cases) {
        Pour();
        Click(kBoyleUI + "BoyleControls/TakeReading");
        Click(kBoyleUI + "BoyleArrows/ArrowPanel/Up");
        Run(1.2f);
        const std::string on = engine::testkit::TextOfNamed("SideHintText");
        ASSERT_EQ(on.find("beaker"), std::string::npos)
            << c.how << ": the guidance is still at the pour: " << on;
        c.rebuild();
        const std::string hint = engine::testkit::TextOfNamed("SideHintText");
        EXPECT_NE(hint.find("click the beaker"), std::string::npos) << c.how << ": " << hint;
        EXPECT_FALSE(TK417::BoyleslawController::instance->mercuryfilluped) << c.how << ": the copy is fresh";
    }
}

// Another tab opened in the middle of Boyle's law takes the guidance to that activity's first step
// (the Boyle hint stood over the other bench until Boyle's tab came back), and Boyle's tab opened
// again brings its own first step back with its fresh copy.
TEST_F(Boyle, AnotherTabOpenedMidBoyleGuidesThatActivityFromItsStart) {
    struct Case {
        const char* tab;
        const char* firstHint;
    } cases[] = {{"1.1", "lower red valve"},
                 {"1.2", "choose the monoatomic molecule"},
                 {"1.4", "set the temperature the tyre is filled at"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Pour();
        Click(kBoyleUI + "BoyleControls/TakeReading");
        Click(kBoyleUI + "BoyleArrows/ArrowPanel/Up");
        Run(1.2f);
        ASSERT_EQ(engine::testkit::TextOfNamed("SideHintText").find("beaker"), std::string::npos)
            << "the guidance is past the pour";
        Tab(c.tab);
        std::string hint = engine::testkit::TextOfNamed("SideHintText");
        EXPECT_NE(hint.find(c.firstHint), std::string::npos) << hint;
        Tab("1.3");
        hint = engine::testkit::TextOfNamed("SideHintText");
        EXPECT_NE(hint.find("click the beaker"), std::string::npos) << "Boyle's law again: " << hint;
    }
}

// The J-tube's gauge and its pressure reading stand clear of the panel the student works it from.
// The J-tube is one tube at every level difference the student sets: the open limb's glass reaches
// down into the bend's end (raised, it stood in the air above it) and the bend's foot stands above
// the base (sunk into it, the bend showed as two stubs).
TEST_F(Boyle, TheJTubeStaysOneTubeAtEveryLevelDifference) {
    using on_screen::WorldBox;
    Pour();
    const engine::Bounds bend = WorldBox(kBoyleBench + "Bend"), base = WorldBox(kBoyleBench + "BoyleBase");
    EXPECT_GE(bend.min().y, base.max().y - 1e-3f) << "the bend's foot sunk into the base";
    Click(kBoyleUI + "BoyleArrows/ArrowPanel/Up");  // first a step with the arrow, as the walk takes it
    Run(1.2f);
    for (const char* dh : {"-4", "-2", "0", "2", "4"}) {
        SCOPED_TRACE(std::string("delta h ") + dh);
        TypeDeltah(dh);
        Run(0.2f);
        EXPECT_LE(WorldBox(kBoyleBench + "OpenLimb/OpenGlass").min().y, bend.max().y + 1e-3f)
            << "the open limb stands above the bend's end";
        EXPECT_LE(WorldBox(kBoyleBench + "OpenLimb/RightColumnFoot").min().y, bend.max().y + 1e-3f)
            << "the open limb's mercury hangs above the bend's";
    }
}

// Δh is the difference of the two mercury levels: they meet at 0 once poured (the open level stood
// 4 cm up) and stand Δh centimetres apart, open above closed for a positive Δh.
TEST_F(Boyle, TheMercuryLevelsStandDeltaHApart) {
    using on_screen::WorldBox;
    auto levels = [&] {
        return WorldBox(kBoyleBench + "OpenLimb/RightColumn/RightColumnMercury").max().y -
               WorldBox(kBoyleBench + "ClosedLimb/LeftColumn/LeftColumnMercury").max().y;
    };
    Pour();
    const float limb0 = Obj(kBoyleBench + "OpenLimb")->transform()->position().y;
    EXPECT_NEAR(levels(), 0, 0.01f) << "after the pour";
    Click(kBoyleUI + "BoyleArrows/ArrowPanel/Up");
    Run(1.2f);
    const float cm = Obj(kBoyleBench + "OpenLimb")->transform()->position().y - limb0;
    ASSERT_GT(cm, 0);
    EXPECT_NEAR(levels(), cm, 0.2f * cm) << "one step up by the arrow";
    for (int dh : {3, -2, -4, 0}) {
        SCOPED_TRACE(dh);
        TypeDeltah(std::to_string(dh));
        Run(1.2f);
        EXPECT_NEAR(levels(), dh * cm, 0.2f * cm);
    }
}

// The mercury that joins the open limb's column to the bend's comes with the pour, not before it.
TEST_F(Boyle, TheOpenLimbsMercuryComesWithThePour) {
    EXPECT_FALSE(Obj(kBoyleBench + "OpenLimb/RightColumnFoot")->GetComponent<engine::Renderer>()->enabled())
        << "mercury in the open limb before the pour";
    Pour();
    EXPECT_TRUE(Obj(kBoyleBench + "OpenLimb/RightColumnFoot")->GetComponent<engine::Renderer>()->enabled())
        << "the poured mercury stops short of the bend";
}

TEST_F(Boyle, TheGaugeAndItsReadingStandClearOfThePanel) {
    Pour();
    EXPECT_EQ(engine::testkit::ShownTextOf(kBoyleBench + "BoyleGauge/BoylePressureText"), "76 cm of Hg");
    const engine::Rect panelBox =
        engine::RectTransformUtility::ScreenRect(Obj(kBoyleUI + "BoyleControls")->transform());
    const engine::Vector3 centre =
        engine::Camera::main()->WorldToScreenPoint(Obj(kBoyleBench + "BoyleGauge")->transform()->position());
    const engine::Vector3 rim = engine::Camera::main()->WorldToScreenPoint(
        Obj(kBoyleBench + "BoyleGauge")->transform()->position() + engine::Vector3(0.2f, 0.2f, 0));
    const engine::Rect gauge{2 * centre.x - rim.x, 2 * centre.y - rim.y, 2 * (rim.x - centre.x),
                             2 * (rim.y - centre.y)};
    EXPECT_FALSE(gauge.Overlaps(panelBox)) << "the panel covers the gauge";
}

TEST_F(Boyle, TheRaiseAndLowerArrowsCoverNeitherTheTableNorTheGraph) {
    // The arrows stay up while the student reads the table and the graph they make.
    Pour();
    Click(kBoyleUI + "BoyleControls/TakeReading");
    Run(0.2f);
    auto box = [](const std::string& path) {
        return engine::RectTransformUtility::ScreenRect(Any(path)->transform());
    };
    const engine::Rect arrows = box(kBoyleUI + "BoyleArrows/ArrowPanel");
    ASSERT_TRUE(Obj(kBoyleUI + "BoyleArrows/ArrowPanel")->activeInHierarchy());
    ASSERT_TRUE(Obj(kBoyleUI + "ReadingTable")->activeInHierarchy());
    EXPECT_FALSE(arrows.Overlaps(box(kBoyleUI + "ReadingTable")))
        << "the arrows cover the table's last column";
    EXPECT_FALSE(arrows.Overlaps(box(kBoyleUI + "BoyleGraph"))) << "the arrows cover the graph";
    EXPECT_LE(arrows.x + arrows.width, static_cast<float>(engine::Screen::width()))
        << "the arrows are on the screen";
}

// The table of readings shows the whole J-tube beside it, both limbs and the bend at their foot
// (in the middle of the screen it covered the bend, the mercury's levels just above it), and leaves
// the graph's place clear, as the two are read together.
TEST_F(Boyle, TheReadingTableLeavesTheJTubeAndTheGraphsPlaceClear) {
    Pour();
    Click(kBoyleUI + "BoyleControls/TakeReading");  // shows the table with its new row
    Run(0.2f);
    ASSERT_TRUE(Obj(kBoyleUI + "ReadingTable")->activeInHierarchy());
    auto box = [](const std::string& path) {
        return engine::RectTransformUtility::ScreenRect(Any(path)->transform());
    };
    const engine::Rect table = box(kBoyleUI + "ReadingTable");
    EXPECT_FALSE(table.Overlaps(box(kBoyleUI + "BoyleGraph"))) << "the table covers the graph's place";
    struct Point {
        const char* what;
        const char* part;
        engine::Vector3 local;
    } points[] = {{"the closed limb's top", "ClosedLimb/ClosedGlass", {0, 1, 0}},
                  {"the closed limb's foot", "ClosedLimb/ClosedGlass", {0, -1, 0}},
                  {"the open limb's top", "OpenLimb/OpenGlass", {0, 1, 0}},
                  {"the open limb's foot", "OpenLimb/OpenGlass", {0, -1, 0}},
                  {"the bend's closed side", "Bend", {-0.25f, 0.02f, 0}},
                  {"the bend's lowest point", "Bend", {0, -0.05f, 0}},
                  {"the bend's open side", "Bend", {0.25f, 0.02f, 0}}};
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        const engine::Vector3 world = Obj(kBoyleBench + p.part)->transform()->TransformPoint(p.local);
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        EXPECT_FALSE(s.x >= table.x && s.x <= table.x + table.width && s.y >= table.y &&
                     s.y <= table.y + table.height)
            << "under the table, at " << s.x << ", " << s.y;
    }
}

TEST_F(Boyle, GoingUpAndDownAgainPutsTheOpenColumnBackWhereItWas) {
    Pour();
    float before = panel->rightside_liq_norm;
    for (int k = 0; k < 3; ++k) panel->Step(+1);
    for (int k = 0; k < 3; ++k) panel->Step(-1);
    EXPECT_FLOAT_EQ(panel->rightside_liq_norm, before);
}

TEST_F(Boyle, AReadingTwiceAtTheSameLevelIsStoredOnceAndTheTableShowsTheRows) {
    Pour();
    Click(kBoyleUI + "BoyleControls/TakeReading");
    Click(kBoyleUI + "BoyleControls/TakeReading");
    EXPECT_EQ(panel->tableEntries.size(), 1u);
    Run(0.2f);
    GameObject* content = Obj(kBoyleUI + "ReadingTable/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->transform()->childCount(), 1);
    EXPECT_FALSE(panel->plotgraph_button->interactable) << "the graph waits for four readings";
}

// The table of readings is a panel over the bench: a press back on the bench puts it away.
TEST_F(Boyle, APressOnTheBenchClosesTheTableOfReadings) {
    Pour();
    Click(kBoyleUI + "BoyleControls/TakeReading");  // shows the table with its new row
    ASSERT_TRUE(panel->Table->activeSelf());
    PressPart(kBoyleBench + "Scale");
    EXPECT_FALSE(panel->Table->activeSelf());
}

TEST_F(Boyle, TheTourTableHoldsReadingsTheLawGivesNotFixedNumbers) {
    Pour();
    TK417::Enable_RunSomeMethodIn_Boyles gate;
    gate.bus = TK417::kModule;
    gate.AddFivedatinTable();
    ASSERT_EQ(panel->tableEntries.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& row = panel->tableEntries[k];
        EXPECT_DOUBLE_EQ(row[2], static_cast<double>(k)) << "delta h";
        EXPECT_NEAR(row[3], 76.0 + k, 1e-4);
        EXPECT_NEAR(row[5], 1193.2, 0.01) << "P x V of row " << k;
        EXPECT_NEAR(row[6], 1 / row[4], 1e-6);
    }
}

struct Ideal : GasLab {
    TK417::IdealGasUIController* gas = nullptr;
    void SetUp() override {
        GasLab::SetUp();
        gas = TK417::IdealGasUIController::instance.get();
        ASSERT_NE(gas, nullptr);
    }
};

TEST_F(Ideal, TheValvesLetMoleculesInAndThePressureFollowsTheGasLaw) {
    EXPECT_FLOAT_EQ(gas->n, 1);
    Click(kIdealUI + "HoldPressure");
    EXPECT_FALSE(gas->ispressureConstant) << "no gas yet: nothing to hold";
    PressPart(kIdealBench + "Chamber/Nob");
    Run(0.5f);
    EXPECT_FLOAT_EQ(gas->n, 30);
    EXPECT_EQ(TK417::GameController::instance->hydrogens.size(), 30u);
    // n = 30, T = 300 K, V = 25 cubic feet: P = 30 x 0.0821 x 300 / 707.92.
    EXPECT_NEAR(gas->pressure, 30 * 0.0821f * 300 / (25 * 28.3168f), 1e-3f);
    EXPECT_EQ(TextOf(kIdealUI + "PressureValue"), "1.04");
}

TEST_F(Ideal, HoldingThePressureWhileHeatingRaisesThePlate) {
    PressPart(kIdealBench + "Chamber/Nob");
    Run(0.5f);
    Click(kIdealUI + "HoldPressure");
    ASSERT_TRUE(gas->ispressureConstant);
    float p = gas->pressure, v = gas->volume;
    Click(kIdealUI + "Heat");
    Run(0.5f);
    EXPECT_GT(gas->tempature, 320);
    EXPECT_NEAR(gas->pressure, p, 1e-4f);
    EXPECT_GT(gas->volume, v);
    // V = nRT / P as of the last whole ten of kelvin.
    EXPECT_NEAR(gas->volume, gas->n * gas->r * gas->tempature / gas->pressure, gas->volume * 0.03f);
    // Heated on, the volume stops at the chamber's largest.
    Run(3);
    EXPECT_FLOAT_EQ(gas->volume, kit::gaslaw::IdealGasPanel::kVolumeMax);
}

TEST_F(Ideal, AbsoluteZeroFreezesTheMoleculesAndLeavesOnlyItsOwnButton) {
    PressPart(kIdealBench + "Chamber/Nob");
    Run(0.5f);
    Click(kIdealUI + "AbsoluteZero");
    EXPECT_FLOAT_EQ(gas->pressure, 0);
    EXPECT_FLOAT_EQ(gas->tempature, 0);
    for (std::size_t k = 0; k < gas->Downbutton.size(); ++k)
        EXPECT_EQ(gas->Downbutton[k]->interactable, k == 4) << k;
    Run(0.5f);
    for (auto& h : TK417::GameController::instance->hydrogens)
        EXPECT_LT(h->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 1e-4f);
    Click(kIdealUI + "AbsoluteZero");
    Run(2);
    EXPECT_NEAR(gas->t_slider->value(), 27, 1);
}

// The gauge's two numbers, the pressure over the temperature, read apart where the camera shows
// them: each line's band on the screen clear of the other's.
TEST_F(Ideal, TheGaugesPressureAndTemperatureReadApart) {
    PressPart(kIdealBench + "Chamber/Nob");
    Run(0.5f);
    struct Band {
        float low, high;
    };
    auto band = [](const std::string& path) {
        GameObject* go = Obj(path);
        if (!go) {
            ADD_FAILURE() << path << " is not shown";
            return Band{0, 0};
        }
        auto* line = go->GetComponent<engine::TextMesh>();
        const float half = line->characterSize * line->fontSize / 20 * go->transform()->lossyScale().y;
        const engine::Vector3 up = go->transform()->up() * half, at = go->transform()->position();
        const float a = engine::Camera::main()->WorldToScreenPoint(at - up).y;
        const float b = engine::Camera::main()->WorldToScreenPoint(at + up).y;
        return Band{std::min(a, b), std::max(a, b)};
    };
    const Band pressure = band(kIdealBench + "Gauge/GaugePressure");
    const Band temperature = band(kIdealBench + "Gauge/GaugeTemperature");
    EXPECT_EQ(TextOf(kIdealBench + "Gauge/GaugeTemperature"), "300");
    EXPECT_GT(pressure.high - pressure.low, 12) << "letters a student can read";
    EXPECT_GT(pressure.low, temperature.high) << "the pressure's line runs into the temperature's";
}

TEST_F(Ideal, TheChamberTakesNoMoreMoleculesThanItHolds) {
    auto* box = TK417::GameController::instance.get();
    for (int k = 0; k < 12; ++k) {
        PressPart(kIdealBench + "Chamber/Nob");
        Run(0.7f);
    }
    EXPECT_EQ(static_cast<int>(box->hydrogens.size()), box->maxMolecules);
}

TEST_F(Ideal, TheDoorAStudentClicksOpenCanBeClosedAgain) {
    PressPart(kIdealBench + "Chamber/Nob");
    Run(0.5f);
    auto* bench = TK417::IdealGasBehaviourController::instance.get();
    // The lab camera's ray finds the door, once a press, through the glass beside it.
    world.log().Clear();
    PressPart(kIdealBench + "Chamber/door");
    EXPECT_TRUE(bench->DoorOpen);
    EXPECT_EQ(std::count(world.log().Lines().begin(), world.log().Lines().end(), std::string("door_ hit")),
              1);
    Run(1.5f);
    PressPart(kIdealBench + "Chamber/door");
    EXPECT_FALSE(bench->DoorOpen);
    PressPart(kIdealBench + "Chamber/Back");
    EXPECT_FALSE(bench->DoorOpen) << "the glass is not the door";
    PressPart(kIdealBench + "Chamber/door");
    EXPECT_TRUE(bench->DoorOpen);
    Run(1.5f);
    PressPart(kIdealBench + "Chamber/door");
    EXPECT_FALSE(bench->DoorOpen);
    // Opened by the over-pressure warning, the first click closes it.
    bench->lid_open();
    PressPart(kIdealBench + "Chamber/door");
    EXPECT_FALSE(bench->DoorOpen);
}

// The panel's see-through chamber parts live in the bench's copy: the glass turns amber while the
// door stands open and clears when it is shut.
TEST_F(Ideal, TheChamberGlassShowsTheDoorIsOpen) {
    auto* gas = Obj("UICanvas/Panel1.1/IdealPanel(Clone)");
    ASSERT_NE(gas, nullptr);
    auto* panel = gas->GetComponent<TK417::IdealGasUIController>();
    ASSERT_EQ(panel->Transparent.size(), 5u);
    auto* bench = Obj(kIdealBench.substr(0, kIdealBench.size() - 1));
    for (auto& t : panel->Transparent) {
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->transform()->IsChildOf(bench->transform()))
            << t->name << " is the copy's, not the template's";
    }
    auto amber = [&] {
        auto c = panel->Transparent[2]->GetComponent<engine::Renderer>()->GetDrawnColor("_Color");
        return c.r > 0.95f && c.b < 0.5f;
    };
    PressPart(kIdealBench + "Chamber/Nob");
    Run(0.5f);
    EXPECT_FALSE(amber());
    PressPart(kIdealBench + "Chamber/door");
    ASSERT_TRUE(TK417::IdealGasBehaviourController::instance->DoorOpen);
    Run(1);
    EXPECT_TRUE(amber());
    PressPart(kIdealBench + "Chamber/door");
    Run(1);
    EXPECT_FALSE(amber());
}

// The pause button's face says what a press does next: pause while the drive runs, play while paused.
TEST_F(Ideal, ThePauseButtonsFaceFollowsTheDrive) {
    auto* panel = Obj("UICanvas/Panel1.1/IdealPanel(Clone)")->GetComponent<TK417::IdealGasUIController>();
    auto* face = Obj(kIdealUI + "PauseDrive/PauseFace")->GetComponent<engine::Image>();
    ASSERT_TRUE(face && face->sprite);
    EXPECT_EQ(face->sprite->name, "pause");
    EXPECT_EQ(panel->playpause.get(), face);
    PressPart(kIdealBench + "Chamber/Nob");
    Run(0.5f);
    Click(kIdealUI + "Heat");
    Click(kIdealUI + "PauseDrive");
    EXPECT_TRUE(panel->pause_temp);
    EXPECT_EQ(face->sprite->name, "play");
    Click(kIdealUI + "PauseDrive");
    EXPECT_EQ(face->sprite->name, "pause");
}

// The graph opened over the chamber leaves its pair buttons clear of the guidance's hint at the top
// right (the hint lay over P-V), and its horizontal axis's caption clear of the axis's numbers (it
// read "400V (L)"), at both screen sizes.
TEST_F(Ideal, TheOpenGraphsButtonsAndCaptionsStandClear) {
    PressPart(kIdealBench + "Chamber/Nob");
    Run(0.5f);
    Click(kIdealUI + "Heat");
    Run(2);
    Click(kIdealUI + "GraphButton");
    Run(0.5f);
    const std::string graph = "UICanvas/Panel1.1/IdealPanel(Clone)/IdealGraph";
    ASSERT_GT(on_screen::Laid(graph).width, 0) << "the graph did not open";
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect hint = on_screen::Laid("ContextualHelp/SideHint/SideHintBox");
            for (const char* kind : {"KindPV", "KindPT", "KindVT", "KindVn", "KindPn"})
                EXPECT_FALSE(on_screen::Laid(graph + "/" + kind).Overlaps(hint)) << kind << " under the hint";
            const engine::Rect caption = on_screen::Laid(graph + "/GraphYCaption");
            ASSERT_FALSE(engine::testkit::TextOf(graph + "/GraphYCaption").empty());
            for (auto* t : Obj(graph)->GetComponentsInChildren<engine::Text>()) {
                if (t->gameObject() == Obj(graph + "/GraphYCaption") || t->text.empty()) continue;
                EXPECT_FALSE(on_screen::Laid(t->gameObject()).Overlaps(caption))
                    << "the caption over \"" << t->text << "\"";
            }
        },
        [&] { world.Step(); });
}

// The guidance's next hint comes while the student still sees the activity before: once the other
// molecules are tried it asks for the J-tube's beaker, which is in Boyle's law, so it names that tab
// (it asked for a beaker on a bench that has none).
TEST_F(GasLab, TheNextActivitysFirstHintNamesTheTabItIsIn) {
    Tab("1.2");
    Click(kDofUI + "Diatomic");
    Run(0.5f);
    const std::string hint = engine::testkit::TextOfNamed("SideHintText");
    ASSERT_NE(hint.find("beaker"), std::string::npos) << hint;
    const std::string tab = engine::testkit::ShownTextOf("UICanvas/TabBar/1.3/1.3Text");
    EXPECT_NE(hint.find("Open " + tab), std::string::npos) << hint;
    EXPECT_TRUE(engine::testkit::Shown("Experiments/1.2/DofBench(Clone)"))
        << "the student is still in " << tab;
}

TEST_F(GasLab, DegreesOfFreedomJudgeEachMoleculeByItsCountsAndAxes) {
    Tab("1.2");
    auto* dof = TK417::DegreeofFreedom_UI_Controller::instance.get();
    ASSERT_NE(dof, nullptr);
    struct Case {
        const char* molecule;
        std::vector<std::pair<const char*, std::string>> motions;  // motion button, axes clicked
        bool right;
    };
    const Case cases[] = {
        {"Monoatomic", {{"Translational", "XYZ"}}, true},
        {"Monoatomic", {{"Translational", "XY"}}, false},
        {"Diatomic", {{"Translational", "XYZ"}, {"Rotational", "YZ"}}, true},
        {"Diatomic", {{"Translational", "XYZ"}, {"Rotational", "XYZ"}}, false},
        {"Triatomic", {{"Translational", "XYZ"}, {"Rotational", "YZ"}}, true},
        {"Triatomic", {{"Translational", "XXYZ"}}, false},
    };
    for (const Case& c : cases) {
        Click(kDofUI + c.molecule);
        for (auto& [motion, axes] : c.motions) {
            Click(kDofUI + motion);
            for (char a : axes) PressPart("Experiments/1.2/DofBench(Clone)/" + std::string(1, a));
        }
        EXPECT_EQ(dof->AnswerRight(), c.right) << c.molecule;
        Click(kDofUI + std::string(c.molecule).substr(0, c.molecule[0] == 'M' ? 4 : 3) + "Submit");
        if (!c.right) {
            EXPECT_TRUE(
                Obj(kDofUI + std::string(c.molecule).substr(0, c.molecule[0] == 'M' ? 4 : 3) + "Hint"))
                << c.molecule;
        }
    }
    EXPECT_EQ(dof->triCount[2], 2) << "the vibrational part is given";
}

struct Tyre : GasLab {
    TK417::GasLaw_UI_Controller* tyre = nullptr;
    void SetUp() override {
        GasLab::SetUp();
        Tab("1.4");
        tyre = TK417::GasLaw_UI_Controller::instance.get();
        ASSERT_NE(tyre, nullptr);
    }
};

TEST_F(Tyre, ASummerRideOfATyreFilledAtFourDegreesBlowsOut) {
    Click(kTyreUI + "GaragePanel/SetTemperature");
    PressPart(kTyreBench + "Garage/AirPump");
    Run(7);
    EXPECT_FLOAT_EQ(tyre->initial_pressure, 50);
    EXPECT_EQ(TextOf(kTyreBench + "Garage/PumpGauge"), "50 psi");
    Click(kTyreUI + "GaragePanel/Summer");
    EXPECT_EQ(TextOf(kTyreUI + "RoadPanel/RoadP"), "Pressure : 57.40psi");
    EXPECT_TRUE(TK417::GasLawController::instance->Riding());
    // A second weather during the ride is refused.
    float p = tyre->pressure;
    tyre->SeassionChange(-10);
    EXPECT_FLOAT_EQ(tyre->pressure, p);
    Run(26);
    EXPECT_EQ(TK417::GasLawController::instance->CurentClip, "Bike_Cr");
    EXPECT_EQ(TextOf(kTyreUI + "RoadPanel/RoadP"), "Pressure : -");
    EXPECT_FALSE(TK417::GasLawController::instance->Riding());
}

// The ride's popup goes at the student's next press on any control, not only when its time is up.
TEST_F(Tyre, APressOnAnyControlAnswersTheRidesPopup) {
    const std::string box = kTyreUI + "RidePopup/RidePopupBox";
    tyre->Popup();
    Run(0.5f);
    ASSERT_TRUE(Obj(box)) << "the popup shows";
    PressPart(kTyreBench + "Garage/AirPump");  // the bench: the popup stays
    Run(0.2f);
    EXPECT_TRUE(Obj(box));
    Click(kTyreUI + "GaragePanel/SetTemperature");
    Run(0.2f);
    EXPECT_FALSE(Obj(box)) << "well before its four seconds are up";
}

// The whole ride, from the start line to the finish, is seen beside the road's panel, not under it.
TEST_F(Tyre, TheBicycleRidesInSightOfTheRoadPanel) {
    Click(kTyreUI + "GaragePanel/SetTemperature");
    PressPart(kTyreBench + "Garage/AirPump");
    Run(7);
    Click(kTyreUI + "GaragePanel/Summer");
    ASSERT_TRUE(TK417::GasLawController::instance->Riding());
    const engine::Rect panel = on_screen::Laid(kTyreUI + "RoadPanel");
    for (int second = 0; second <= 22; second += 2) {
        const engine::Rect bike = on_screen::Drawn(kTyreBench + "Bicycle");
        EXPECT_FALSE(bike.Overlaps(panel)) << second << " s into the ride";
        EXPECT_GT(bike.width, 0) << second << " s into the ride";
        Run(2);
    }
}

TEST_F(Tyre, NoRideStartsBeforeTheTyreIsPumped) {
    EXPECT_FALSE(tyre->allbutton[0]->interactable);
    tyre->SeassionChange(45);
    EXPECT_FALSE(TK417::GasLawController::instance->Riding());
}

TEST_F(GasLab, PauseStopsTimeButLeavesTheSoundAsTheSoundButtonSetIt) {
    Click("UICanvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(engine::AudioListener::volume, 1);
    Click("UICanvas/SoundButton");
    EXPECT_EQ(engine::AudioListener::volume, 0) << "the sound button works while paused";
    Click("UICanvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(engine::AudioListener::volume, 0);
    Click("UICanvas/SoundButton");
}

TEST_F(GasLab, ResettingBoylesLawRebuildsItWithoutMovingTheTour) {
    Tab("1.3");
    engine::Ref<GameObject> old(Obj("Experiments/1.3/BoyleBench(Clone)"));
    Click("UICanvas/ResetButton");
    Run(0.2f);
    EXPECT_FALSE(old);
    EXPECT_NE(Obj("Experiments/1.3/BoyleBench(Clone)"), nullptr);
}

// The tour starts on a cleared table; its camera lessons come once the student has set up the gas
// chamber, and each of them looks at it: the chamber is on the screen from the left view to the orbit.
TEST_F(GasLab, TheToursCameraLessonsTurnRoundTheGasChamber) {
    Tab("1.4");
    Click("UICanvas/TourButton");
    Run(0.5f);
    EXPECT_EQ(CardName(), "Welcome");
    EXPECT_EQ(Obj(kIdealBench + "Chamber"), nullptr) << "the tour clears the table";
    Click("UICanvas/InstructionCard/CardNext");
    Run(2.5f);
    EXPECT_EQ(CardName(), "IdealOpenTab");
    Click("UICanvas/TabBar/1.1");
    Run(2.5f);
    auto chamberInSight = [] {
        GameObject* chamber = Obj(kIdealBench + "Chamber");
        if (!chamber) return false;
        const engine::Vector3 s =
            engine::Camera::main()->WorldToScreenPoint(chamber->transform()->position());
        return s.z > 0 && s.x > 0 && s.y > 0 && s.x < engine::Screen::width() &&
               s.y < engine::Screen::height();
    };
    struct Lesson {
        const char* card;
        const char* press;  // the student's press that moves the card on
        const char* names;  // what the card's words name on the bench
    };
    const Lesson lessons[] = {{"LeftView", "UICanvas/LeftViewButton", "Left view"},
                              {"FrontView", "UICanvas/FrontViewButton", "Front view"},
                              {"Zoom", "UICanvas/InstructionCard/CardNext", "the gas chamber"},
                              {"Orbit", nullptr, "the bench"}};
    for (const Lesson& l : lessons) {
        EXPECT_EQ(CardName(), l.card);
        EXPECT_TRUE(chamberInSight()) << "the " << l.card << " lesson looks at an empty table";
        EXPECT_NE(engine::testkit::ShownTextOf("UICanvas/InstructionCard/CardText").find(l.names),
                  std::string::npos)
            << l.card;
        if (l.press) Click(l.press);
        Run(2.5f);
    }
}

TEST_F(GasLab, TheTourRunsItsCardsInOrderAndEachGateFreesItsCardsControls) {
    Click("UICanvas/TourButton");
    Run(0.5f);
    ASSERT_TRUE(TK417::CameraController::instance->instructionstart);
    // The chamber is set up before the camera's lessons, which then turn round it.
    const char* order[] = {"Welcome", "IdealOpenTab", "LeftView",      "FrontView",     "Zoom",
                           "Orbit",   "IdealChamber", "IdealReadouts", "IdealTurnValve"};
    auto& all = Cards()->allInstructions;
    for (std::size_t k = 0; k < std::size(order); ++k) EXPECT_EQ(all[k].name, order[k]) << k;
    EXPECT_EQ(all.back().name, "TyreDone");
    EXPECT_EQ(all.size(), 41u);
    auto* r = Obj("InstructionsManager")->GetComponent<TK417::RevertInstruction>();
    r->ShowNextInstruction_instruction(1);
    Run(0.5f);
    Click("UICanvas/TabBar/1.1");
    Run(2.5f);
    r->ShowNextInstruction_instruction(8);
    auto* knob = Obj(kIdealBench + "Chamber/Nob")->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(knob->enabled()) << "locked until its card has appeared";
    Run(0.5f);
    EXPECT_EQ(CardName(), "IdealTurnValve");
    EXPECT_TRUE(knob->enabled());
    PressPart(kIdealBench + "Chamber/Nob");
    Run(0.5f);
    EXPECT_EQ(CardName(), "IdealHoldTemperature") << "the valve's turn is the card's action";
}

// A tab's press lights the other tabs; the later cards lock them again, so the tour's last card
// leaves no tab that opens a bench under it (Finish starts the lab afresh).
TEST_F(GasLab, TheToursLastCardLeavesNoTabLit) {
    Click("UICanvas/TourButton");
    Run(0.5f);
    auto* r = Obj("InstructionsManager")->GetComponent<TK417::RevertInstruction>();
    for (auto [tab, at] : {std::pair{"1.2", "DofOpenTab"}, {"1.3", "BoyleOpenTab"}, {"1.4", "TyreOpenTab"}}) {
        r->ShowNextInstruction_instruction(CardAt(at));
        Run(0.5f);
        Click(std::string("UICanvas/TabBar/") + tab);
        Run(2.5f);
    }
    r->ShowNextInstruction_instruction(CardAt("TyreDone"));
    Run(0.5f);
    ASSERT_EQ(CardName(), "TyreDone");
    for (const char* tab : {"1.1", "1.2", "1.3", "1.4"})
        EXPECT_FALSE(Obj(std::string("UICanvas/TabBar/") + tab)->GetComponent<engine::Button>()->interactable)
            << tab << " at the tour's end";
}

// A tab's press lights the other tabs; while an activity's cards show, the other activities' tabs
// look locked and do nothing, from the card's first frame (pressed, one opened its bench under the
// card: Boyle's cards left Ideal gas, Degrees of freedom and Tyre pressure lit).
TEST_F(GasLab, EachActivitysCardsKeepTheOtherTabsLocked) {
    Click("UICanvas/TourButton");
    Run(0.5f);
    auto& all = Cards()->allInstructions;
    struct Activity {
        const char* tab;
        const char* opens;  // the card that asks for the tab's press
        const char* next;   // the next activity's first card (the tour's last card for the tyre)
    };
    // The ideal gas's tab is pressed before the camera's lessons, which are among its cards.
    const Activity activities[] = {{"1.1", "IdealOpenTab", "DofOpenTab"},
                                   {"1.2", "DofOpenTab", "BoyleOpenTab"},
                                   {"1.3", "BoyleOpenTab", "TyreOpenTab"},
                                   {"1.4", "TyreOpenTab", ""}};
    struct Moment {
        float after;
        const char* words;
    };
    const Moment moments[] = {{0.05f, "on the first frame of"}, {2.5f, "after the wait of"}};
    auto* r = Obj("InstructionsManager")->GetComponent<TK417::RevertInstruction>();
    auto tabLit = [](const std::string& tab) {
        return Obj("UICanvas/TabBar/" + tab)->GetComponent<engine::Button>()->interactable;
    };
    for (const Activity& a : activities) {
        const std::string own = a.tab;
        r->ShowNextInstruction_instruction(CardAt(a.opens));
        Run(0.5f);
        Click("UICanvas/TabBar/" + own);
        Run(2.5f);
        const int to = *a.next ? CardAt(a.next) : static_cast<int>(all.size());
        for (int k = CardAt(a.opens) + 1; k < to; ++k) {
            r->ShowNextInstruction_instruction(k);
            for (const Moment& m : moments) {
                Run(m.after);
                for (const char* tab : {"1.1", "1.2", "1.3", "1.4"})
                    if (tab != own)
                        EXPECT_FALSE(tabLit(tab)) << tab << " lit " << m.words << " " << all[k].name;
            }
        }
    }
}

// A first visit's controls hint is read whole on every tab, each left as the student leaves it for
// the next (Boyle's with its readings taken and table out, the tyre's after a summer ride): it was
// drawn under the tabs' panels.
TEST_F(GasLab, TheControlsHintStandsOverEveryTabsPanels) {
    const std::function<void()> boyleTable = [&] {
        PressPart(kBoyleBench + "MercuryBeaker");
        Run(14);
        Click(kBoyleUI + "BoyleControls/TakeReading");
        Click(kBoyleUI + "BoyleControls/ShowTable");
        Run(0.5f);
    };
    const std::function<void()> tyreRide = [&] {
        Click(kTyreUI + "GaragePanel/SetTemperature");
        PressPart(kTyreBench + "Garage/AirPump");
        Run(7);
        Click(kTyreUI + "GaragePanel/Summer");
        Run(3);
    };
    const std::vector<std::string> faults =
        holders_test::HintFaultsOnEachTab(world, kScene, [&](const std::string& tab) { Tab(tab); },
                                          {{"1.1", {}}, {"1.2", {}}, {"1.3", boyleTable}, {"1.4", tyreRide}});
    EXPECT_TRUE(faults.empty()) << holders_test::Listed(faults);
}

// On a first visit the tour's card is the one next step: the controls hint gives way as the tour
// starts (it stood just under the card, the two read as one) and stays away through its cards.
TEST_F(GasLab, TheControlsHintGivesWayToTheTourCard) {
    const std::vector<std::string> faults = holders_test::HintBesideTheTourCard(
        world, kScene, {}, {{"the first Next", [&] { Click("UICanvas/InstructionCard/CardNext"); }}});
    EXPECT_TRUE(faults.empty()) << holders_test::Listed(faults);
}

// While the tour runs the student sees its way out, "Exit tour", and neither the tour's own button
// nor the camera lesson's (each would start what is running); leaving puts both back.
TEST_F(GasLab, TheTourButtonGivesWayToExitTourAndTheCameraLessonsButtonGoes) {
    ASSERT_TRUE(engine::testkit::Shown("UICanvas/TourButton"));
    Click("UICanvas/TourButton");
    Run(0.5f);
    EXPECT_FALSE(engine::testkit::Shown("UICanvas/TourButton"))
        << "the tour's own button is still there to press";
    EXPECT_FALSE(engine::testkit::Shown("UICanvas/CameraTutorialButton"))
        << "the camera lesson would start inside the tour";
    ASSERT_TRUE(engine::testkit::Shown("UICanvas/ExitTourButton"))
        << "no way out of the tour but its last card";
    Click("UICanvas/InstructionCard/CardNext");
    Run(0.5f);
    EXPECT_EQ(CardName(), "IdealOpenTab") << "the press moved the tour on once";
    Click("UICanvas/ExitTourButton");
    Run(1);
    EXPECT_FALSE(TK417::CameraController::instance->instructionstart);
    EXPECT_FALSE(engine::testkit::Shown("UICanvas/InstructionCard"));
    EXPECT_FALSE(engine::testkit::Shown("UICanvas/ExitTourButton"));
    EXPECT_TRUE(engine::testkit::Shown("UICanvas/TourButton")) << "the tour can be taken again";
    EXPECT_TRUE(engine::testkit::Shown("UICanvas/CameraTutorialButton"));
}

// The camera lesson takes the tour's button away while it runs.
TEST_F(GasLab, TheCameraLessonTakesTheToursButtonAway) {
    Click("UICanvas/CameraTutorialButton");
    Run(0.5f);
    EXPECT_FALSE(engine::testkit::Shown("UICanvas/TourButton"));
    EXPECT_TRUE(engine::testkit::Shown("UICanvas/ExitInstructionMode"));
}

}  // namespace
