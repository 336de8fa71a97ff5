// The gas-law tabs of the current electricity lab, on its own built scene: the ideal gas box with
// its amount slider and lid, Boyle's law to 12 cm, the tyre's winter of 4 degrees and its rides by
// the change of pressure, and the faults the lab's copy mends (its molecules spawned on opening, a
// tyre pumped before the ride).
#include <cmath>
#include <limits>

#include "engine/core/Bounds.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/kit/holders/ControlsHint.h"
#include "tests/experiments/physics/current_electricity/ElecLab.h"

namespace {

using namespace elec_test;
using kit::gaslaw::GasLawProfile;
using kit::gaslaw::TyrePanel;
using kit::gaslaw::TyreRide;

const std::string kIdealUI = "UICanvas/Panel1.3/IdealPanel(Clone)/IdealControls/";
const std::string kIdealBench = "Experiments/1.3/IdealGasBench(Clone)/";
const std::string kBoyleUI = "UICanvas/Panel1.4/BoylePanel(Clone)/";
const std::string kBoyleBench = "Experiments/1.4/BoyleBench(Clone)/";
const std::string kTyreUI = "UICanvas/Panel1.6/TyrePanel(Clone)/";
const std::string kTyreBench = "Experiments/1.6/TyreBench(Clone)/";

TEST(GasLawsMeasuringBench, TheTyresRideFollowsTheChangeFromItsFillingPressure) {
    const GasLawProfile lab = GasLawProfile::MeasuringBench();
    struct Case {
        float fillCelsius, roadCelsius, psi;
        const char* ride;
    };
    // Filled to 45 psi; P = P0 x T / T0 in kelvin.
    for (const Case& c :
         {Case{4, 45, 51.66f, "Bike_Cr"}, Case{4, 27, 48.74f, "Bike_1"}, Case{27, 16, 43.35f, "Bike_2"},
          Case{27, 4, 41.55f, "Bike_2"}, Case{45, 4, 39.20f, "Bike_3"}, Case{16, 16, 45, "Bike_1"}}) {
        float p = TyrePanel::RoadPressure(45, c.fillCelsius + 273, c.roadCelsius + 273);
        EXPECT_NEAR(p, c.psi, 0.005f) << c.fillCelsius << " -> " << c.roadCelsius;
        EXPECT_STREQ(TyreRide::OutcomeByChange(45, p, lab.rideChange).state, c.ride)
            << c.fillCelsius << " -> " << c.roadCelsius;
    }
    // The edges: exactly 5 psi up shows nothing, exactly 5 down is soft, no number shows nothing.
    struct Edge {
        float p;
        const char* ride;
    };
    for (const Edge& e :
         {Edge{50, "Bike_1"}, Edge{40, "Bike_2"}, Edge{std::numeric_limits<float>::quiet_NaN(), "Bike_1"}})
        EXPECT_STREQ(TyreRide::OutcomeByChange(45, e.p, 5).state, e.ride) << e.p;
    // Winter is 4 degrees here; the gas-law lab's -10 is no weather of this lab.
    TyrePanel::Weather w{};
    ASSERT_TRUE(TyrePanel::WeatherOf(4, w, lab.weathers));
    EXPECT_EQ(w, TyrePanel::Weather::Winter);
    EXPECT_FALSE(TyrePanel::WeatherOf(-10, w, lab.weathers));
}

struct GasTabs : ElecLab {
    void Open(const std::string& tab) {
        Click("UICanvas/TabBar/" + tab);
        Run(1.5f);
    }
};

TEST_F(GasTabs, EachGasLawTabWritesItsObjectiveAndKeepsTheBenchesSideHintAway) {
    const std::string board = "BackBoardText", hint = "ContextualHelp/SideHint/SideHintBox";
    OpenBench();
    Run(1);
    ASSERT_TRUE(Any(hint) && Any(board));
    ASSERT_TRUE(Any(hint)->activeSelf()) << "the V-I bench's first step";
    const std::string step = TextOf(hint + "/SideHintText");
    struct Case {
        const char* tab;
        const char* objective;  // the start of its board's text
    };
    for (const Case& c : {Case{"1.3", "Objective:\nTo see how P, V, n and T of a gas"},
                          Case{"1.4", "Objective:\nTo verify Boyle's law"},
                          Case{"1.5", "Objective:\nTo count the degrees of freedom"},
                          Case{"1.6", "Objective:\nTo see how a tyre's pressure"}}) {
        Open(c.tab);
        EXPECT_EQ(TextOf(board).rfind(c.objective, 0), 0u) << c.tab << ": " << TextOf(board);
        EXPECT_FALSE(Any(hint)->activeSelf()) << c.tab << " shows the V-I bench's hint";
    }
    // Back on the V-I bench its step is hinted again, where the student had left it.
    OpenBench();
    Run(1);
    EXPECT_TRUE(Any(hint)->activeSelf());
    EXPECT_EQ(TextOf(hint + "/SideHintText"), step);
    EXPECT_EQ(TextOf(board).rfind("Objective:\nTo determine resistance per cm", 0), 0u);
}

TEST_F(GasTabs, TheIdealGasStartsWithThirtyMoleculesAndItsPressureFromTheAmountVolumeAndTemperature) {
    Open("1.3");
    auto* gas = CurrentElectricity::IdealGasUIController::instance.get();
    auto* box = CurrentElectricity::GameController::instance.get();
    ASSERT_NE(gas, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->hydrogens.size(), 30u) << "the box spawns its thirty as it opens";
    // 20 mol in 10 cubic feet at 27 degrees.
    EXPECT_FLOAT_EQ(gas->n, 20);
    EXPECT_NEAR(gas->pressure, 20 * 0.0821f * 300 / (10 * 28.3168f), 1e-4f);
    EXPECT_EQ(TextOf(kIdealUI + "PressureValue"), "1.74");
    // The molecules move at pressure / 20 once the gas has a pressure of an atmosphere or more.
    Run(1);
    float fastest = 0;
    for (auto& h : box->hydrogens)
        fastest = std::max(fastest, h->GetComponent<engine::Rigidbody>()->velocity().magnitude());
    EXPECT_GT(fastest, 0);
    // The amount slider: any amount is a gas, one mole included; P = nRT / V with nothing held.
    struct Case {
        float mol;
    };
    for (Case c : {Case{1}, Case{7}, Case{50}}) {
        gas->n_slider->set_value(c.mol);
        EXPECT_FLOAT_EQ(gas->n, c.mol);
        EXPECT_NEAR(gas->pressure, c.mol * 0.0821f * 300 / gas->volume, 1e-3f) << c.mol;
    }
}

TEST_F(GasTabs, TheMoleculesStandStillBelowAnAtmosphereAndMoveAtAPressureOfOneOrMore) {
    Open("1.3");
    auto* gas = CurrentElectricity::IdealGasUIController::instance.get();
    auto* box = CurrentElectricity::GameController::instance.get();
    ASSERT_TRUE(gas && box);
    // 3 mol in the smallest box (141.584 L), nothing held: P = 3 x 0.0821 x T / 141.584.
    gas->v_slider->set_value(5);
    gas->n_slider->set_value(3);
    struct Case {
        float celsius;
        bool still;
    };
    for (Case c : {Case{296, true}, Case{303, false}, Case{-100, true}, Case{527, false}}) {
        gas->t_slider->set_value(c.celsius);
        Run(0.5f);
        const float p = 3 * 0.0821f * (c.celsius + 273) / 141.584f;
        // The temperature the student set stays there (only the burner's Off takes it back to 27).
        ASSERT_FLOAT_EQ(gas->tempature, c.celsius + 273);
        ASSERT_NEAR(gas->pressure, p, 1e-3f) << c.celsius;
        EXPECT_FLOAT_EQ(box->speed, gas->pressure / 20) << c.celsius;
        int standing = 0;
        for (auto& h : box->hydrogens) {
            auto* rb = h->GetComponent<engine::Rigidbody>();
            if (rb->constraints == engine::RigidbodyConstraints::FreezePosition &&
                rb->velocity().magnitude() == 0)
                ++standing;
        }
        EXPECT_EQ(standing, c.still ? 30 : 0) << c.celsius << " degrees, " << p << " atm";
    }
}

TEST_F(GasTabs, EachMoleculeIsHeldAtTheSpeedThePressureSetsUnlessASlideSuspendsIt) {
    Open("1.3");
    auto* gas = CurrentElectricity::IdealGasUIController::instance.get();
    auto* box = CurrentElectricity::GameController::instance.get();
    ASSERT_TRUE(gas && box);
    auto* rb = box->hydrogens.at(0)->GetComponent<engine::Rigidbody>();
    struct Case {
        float atm;
        engine::Vector3 before, after;
        bool sliding;
    };
    // Too fast: its x and y brought to the speed together, its z dropped; too slow: sped up along
    // its way; at rest it stays so (only the pushes move it); while a slide suspends the hold it
    // keeps what it has.
    for (const Case& c :
         {Case{5, {0.3f, 0.4f, 1.0f}, {0.15f, 0.2f, 0}, false}, Case{10, {0.1f, 0, 0}, {0.5f, 0, 0}, false},
          Case{10, {0, 0, 0}, {0, 0, 0}, false}, Case{5, {3, 4, 0}, {3, 4, 0}, true}}) {
        if (c.sliding) box->movingwhilesliding();
        gas->pressure = c.atm;
        rb->SetVelocity(c.before);
        box->Update();
        engine::Vector3 v = rb->velocity();
        EXPECT_NEAR(v.x, c.after.x, 1e-5f) << c.atm << " atm";
        EXPECT_NEAR(v.y, c.after.y, 1e-5f) << c.atm << " atm";
        EXPECT_NEAR(v.z, c.after.z, 1e-5f) << c.atm << " atm";
        box->Stopmovingwhilesliding();
    }
}

TEST_F(GasTabs, AtConstantVolumeThePressureFollowsEachTemperature) {
    Open("1.3");
    auto* gas = CurrentElectricity::IdealGasUIController::instance.get();
    ASSERT_NE(gas, nullptr);
    Click(kIdealUI + "HoldVolume");
    ASSERT_TRUE(gas->isVolumeConstant);
    const float v = gas->volume;
    // The temperature slider in degrees Celsius, P in atm: each move recomputes P, not only a whole
    // ten of kelvin passed.
    for (float celsius : {-200.f, -73.f, 0.f, 1.f, 127.f, 131.f, 327.f, 526.f, 527.f}) {
        gas->t_slider->set_value(celsius);
        float t = celsius + 273;
        EXPECT_FLOAT_EQ(gas->tempature, t);
        EXPECT_NEAR(gas->pressure, 20 * 0.0821f * t / v, 2e-3f) << celsius;
        EXPECT_FLOAT_EQ(gas->volume, v);
    }
}

// The amount n reads beside its slider as it is dragged, as P, V and T read above (it had no
// readout). The two arrows beside Graph are pictures of arrows, hidden until the first change, and
// then point the way it went: the flat one (captioned "T or V") right as the student raises the
// temperature or the plate, left as they lower it; the upright one ("P") up as the pressure rises.
TEST_F(GasTabs, TheAmountReadsBesideItsSliderAndTheArrowsShowWhichWayTheChangeWent) {
    Open("1.3");
    EXPECT_EQ(TextOf(kIdealUI + "AmountValue"), "20");
    ASSERT_TRUE(
        engine::UiTestDriver::DragUI(Any(kIdealUI + "AmountSlider"), {90, 0}, 5, [&] { world.Step(); }));
    const auto* gas = CurrentElectricity::IdealGasUIController::instance.get();
    ASSERT_NE(gas, nullptr);
    ASSERT_GT(gas->n, 20.f);
    EXPECT_EQ(TextOf(kIdealUI + "AmountValue"), std::to_string(static_cast<int>(gas->n)));

    const std::string arrows = kIdealUI + "ChangeArrows/";
    EXPECT_FALSE(engine::testkit::Shown(kIdealUI + "ChangeArrows")) << "no change yet, no arrow";
    EXPECT_EQ(TextOf(arrows + "DownArrowCaption"), "T or V");
    EXPECT_EQ(TextOf(arrows + "UpArrowCaption"), "P");
    for (const char* arrow : {"DownArrow", "UpArrow"})
        EXPECT_TRUE(Any(arrows + arrow)->GetComponent<engine::Image>()->sprite)
            << arrow << ": an arrow, not a bar";
    // Where an arrow picture (drawn pointing right) points on the screen after its turn.
    auto points = [&](const char* arrow) {
        engine::Vector3 d = Any(arrows + arrow)->transform()->localRotation * engine::Vector3::right();
        return engine::Vector2{std::round(d.x), std::round(d.y)};
    };
    const struct {
        const char* button;
        engine::Vector2 flat, upright;
    } changes[] = {{"Heat", {1, 0}, {0, 1}},
                   {"HeaterOff", {-1, 0}, {0, -1}},
                   {"PlateUp", {1, 0}, {0, -1}},
                   {"PlateDown", {-1, 0}, {0, 1}},
                   {"Cool", {-1, 0}, {0, -1}}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.button);
        Run(4);  // the temperature back at 27 degrees C, its buttons free again
        Click(kIdealUI + c.button);
        Run(1.2f);  // a plate step comes half a second (up) or a second (down) after its press
        EXPECT_TRUE(engine::testkit::Shown(kIdealUI + "ChangeArrows"));
        EXPECT_EQ(points("DownArrow"), c.flat);
        EXPECT_EQ(points("UpArrow"), c.upright);
    }
}

// Each graph's horizontal caption stands under its axis's numbers, not over one of them (it read
// "400V (L)").
TEST_F(GasTabs, TheIdealGasGraphsCaptionsStandClearOfTheirNumbers) {
    Open("1.3");
    Click(kIdealUI + "HoldVolume");
    Click(kIdealUI + "Heat");
    Run(2);
    Click(kIdealUI + "HeaterOff");
    Click(kIdealUI + "GraphButton");
    Run(0.5f);
    const std::string graph = "UICanvas/Panel1.3/IdealPanel(Clone)/IdealGraph";
    ASSERT_GT(on_screen::Laid(graph).width, 0) << "the graph did not open";
    for (const char* kind : {"KindPV", "KindPT", "KindVT", "KindVn", "KindPn"}) {
        SCOPED_TRACE(kind);
        Click(graph + "/" + kind);
        Run(0.3f);
        on_screen::AtBothSizes(
            [&] {
                const engine::Rect caption = on_screen::Laid(graph + "/GraphYCaption");
                ASSERT_FALSE(TextOf(graph + "/GraphYCaption").empty());
                for (auto* t : Obj(graph)->GetComponentsInChildren<engine::Text>()) {
                    if (t->gameObject() == Obj(graph + "/GraphYCaption") || t->text.empty()) continue;
                    EXPECT_FALSE(on_screen::Laid(t->gameObject()).Overlaps(caption))
                        << "the caption \"" << TextOf(graph + "/GraphYCaption") << "\" over \"" << t->text
                        << "\"";
                }
            },
            [&] { world.Step(); });
    }
}

TEST_F(GasTabs, TheLidOpensByAClickOrAbove20AtmAndLetsNoMoleculeOut) {
    Open("1.3");
    auto* gas = CurrentElectricity::IdealGasUIController::instance.get();
    auto* bench = CurrentElectricity::IdealGasBehaviourController::instance.get();
    auto* box = CurrentElectricity::GameController::instance.get();
    ASSERT_TRUE(gas && bench && box);
    PressPart(kIdealBench + "Chamber/door");
    EXPECT_TRUE(bench->DoorOpen);
    Run(1.5f);
    PressPart(kIdealBench + "Chamber/door");
    EXPECT_FALSE(bench->DoorOpen);
    Run(1.5f);
    // 50 mol in the smallest volume: 20 atm at 690 K keeps the lid shut; past it, it blows open.
    gas->v_slider->set_value(5);
    gas->n_slider->set_value(50);
    Click(kIdealUI + "HoldVolume");
    gas->t_slider->set_value(416);  // 689 K: 19.98 atm
    Run(0.2f);
    EXPECT_LT(gas->pressure, 20);
    EXPECT_FALSE(bench->DoorOpen);
    gas->t_slider->set_value(427);  // 700 K: 20.3 atm
    Run(0.2f);
    EXPECT_GT(gas->pressure, 20);
    EXPECT_TRUE(bench->DoorOpen);
    Run(2);
    EXPECT_EQ(box->hydrogens.size(), 30u) << "nothing takes molecules out of this box";
}

TEST_F(GasTabs, BoylesGaugeReadsAtmospheresAndTheLevelDifferenceGoesTo12Centimetres) {
    Open("1.4");
    auto* panel = CurrentElectricity::Boyleslaw_UIController::instance.get();
    ASSERT_NE(panel, nullptr);
    // The bend holds no mercury until the beaker pours it.
    auto* bend = Any(kBoyleBench + "BendMercury/BendMercury1")->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(bend, nullptr);
    EXPECT_FALSE(bend->enabled());
    PressPart(kBoyleBench + "MercuryBeaker");
    Run(14);
    EXPECT_TRUE(bend->enabled());
    EXPECT_EQ(TextOf(kBoyleBench + "BoyleGauge/BoylePressureText"), "1.00 atm") << "76 cm of mercury";
    // The first raise of the open limb brings out the typed level difference.
    Click(kBoyleUI + "BoyleArrows/ArrowPanel/Up");
    Run(1.2f);
    EXPECT_EQ(TextOf(kBoyleBench + "BoyleGauge/BoylePressureText"), "1.01 atm") << "77 cm";
    struct Case {
        const char* typed;
        float pressure;  // cm of mercury after the submit
        const char* gauge;
    };
    for (const Case& c : {Case{"12", 88, "1.16 atm"}, Case{"13", 88, "1.16 atm"}, Case{"-12", 64, "0.84 atm"},
                          Case{"-12.5", 64, "0.84 atm"}, Case{"3", 79, "1.04 atm"}}) {
        engine::testkit::Type(world, kBoyleUI + "BoyleControls/TypedDeltah", c.typed);
        Click(kBoyleUI + "BoyleControls/SubmitDeltah");
        Run(1.2f);
        EXPECT_FLOAT_EQ(panel->Pressure, c.pressure) << c.typed;
        EXPECT_EQ(TextOf(kBoyleBench + "BoyleGauge/BoylePressureText"), c.gauge) << c.typed;
    }
    // P x V keeps the trapped air's value: 20 x 3.14 x 0.25 cm3 at 76 cm.
    EXPECT_NEAR(panel->Pressure * panel->Volume, 76 * 15.7f, 0.05f);
}

// The J-tube reads as one tube through the whole 12 cm either way: its bend stands on the base (it
// sank into it as two stubs), the open limb's glass and its mercury reach the bend's end however high
// it is raised (they stood in the air above it), that mercury coming with the pour.
TEST_F(GasTabs, TheJTubeStaysOneTubeAtEveryLevelDifference) {
    using on_screen::WorldBox;
    Open("1.4");
    const std::string foot = kBoyleBench + "OpenLimb/RightColumnFoot";
    ASSERT_TRUE(Any(foot)) << "no mercury joins the open limb's column to the bend's";
    EXPECT_FALSE(Obj(foot)->GetComponent<engine::Renderer>()->enabled())
        << "mercury in the open limb before the pour";
    PressPart(kBoyleBench + "MercuryBeaker");
    Run(14);
    EXPECT_TRUE(Obj(foot)->GetComponent<engine::Renderer>()->enabled())
        << "the poured mercury stops short of the bend";
    const engine::Bounds bend = WorldBox(kBoyleBench + "Bend"), base = WorldBox(kBoyleBench + "BoyleBase");
    EXPECT_GE(bend.min().y, base.max().y - 1e-3f) << "the bend's foot sunk into the base";
    Click(kBoyleUI + "BoyleArrows/ArrowPanel/Up");  // the first raise brings out the typed level difference
    Run(1.2f);
    for (const char* dh : {"12", "11", "6", "0", "-6", "-12"}) {
        SCOPED_TRACE(std::string("delta h ") + dh);
        engine::testkit::Type(world, kBoyleUI + "BoyleControls/TypedDeltah", dh);
        Click(kBoyleUI + "BoyleControls/SubmitDeltah");
        Run(1.2f);
        EXPECT_LE(WorldBox(kBoyleBench + "OpenLimb/OpenGlass").min().y, bend.max().y + 1e-3f)
            << "the open limb stands above the bend's end";
        EXPECT_LE(WorldBox(foot).min().y, bend.max().y + 1e-3f)
            << "the open limb's mercury hangs above the bend's";
    }
}

// The J-tube's gauge stands clear of everything of Boyle's panel the student works it with: the
// controls, the table of readings, the Raise and Lower arrows and the graph of the readings (which
// once covered the gauge's face).
TEST_F(GasTabs, BoylesGaugeStandsClearOfItsPanelItsTableItsArrowsAndItsGraph) {
    Open("1.4");
    PressPart(kBoyleBench + "MercuryBeaker");
    Run(14);
    const engine::Camera* eye = engine::Camera::main();
    const engine::Vector3 at = Obj(kBoyleBench + "BoyleGauge")->transform()->position();
    const engine::Vector3 centre = eye->WorldToScreenPoint(at),
                          rim = eye->WorldToScreenPoint(at + engine::Vector3(0.2f, 0.2f, 0));
    const engine::Rect gauge{2 * centre.x - rim.x, 2 * centre.y - rim.y, 2 * (rim.x - centre.x),
                             2 * (rim.y - centre.y)};
    EXPECT_GT(gauge.x, 0) << "the gauge is cut at the window's edge";
    auto clear = [&](const char* part) {
        ASSERT_TRUE(engine::testkit::Shown(kBoyleUI + part)) << part;
        EXPECT_FALSE(
            gauge.Overlaps(engine::RectTransformUtility::ScreenRect(Obj(kBoyleUI + part)->transform())))
            << part << " covers the gauge";
    };
    // Four readings, the arrow raised between them: the table comes out with the first.
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            Click(kBoyleUI + "BoyleArrows/ArrowPanel/Up");
            Run(1.2f);
        }
        Click(kBoyleUI + "BoyleControls/TakeReading");
        Run(0.5f);
    }
    for (const char* part : {"BoyleControls", "ReadingTable", "BoyleArrows/ArrowPanel"}) clear(part);
    Click(kBoyleUI + "BoyleControls/ShowTable");
    Click(kBoyleUI + "BoyleControls/PlotGraph");
    Run(1.5f);
    for (const char* part : {"BoyleGraph", "BoyleArrows/ArrowPanel"}) clear(part);
}

// The Raise and Lower arrows stand beside the J-tube, not over it: over the closed limb they hid
// the top of its mercury, the level the student reads the trapped air by, at every level difference.
TEST_F(GasTabs, BoylesArrowsStandClearOfBothLimbsAtEveryLevelDifference) {
    Open("1.4");
    PressPart(kBoyleBench + "MercuryBeaker");
    Run(14);
    Click(kBoyleUI + "BoyleArrows/ArrowPanel/Up");  // the first raise brings out the typed level difference
    Run(1.2f);
    for (const char* typed : {"-12", "0", "12"}) {
        SCOPED_TRACE(typed);
        engine::testkit::Type(world, kBoyleUI + "BoyleControls/TypedDeltah", typed);
        Click(kBoyleUI + "BoyleControls/SubmitDeltah");
        Run(1.5f);
        ASSERT_TRUE(engine::testkit::Shown(kBoyleUI + "BoyleArrows/ArrowPanel"));
        const engine::Rect arrows = on_screen::Laid(kBoyleUI + "BoyleArrows/ArrowPanel");
        for (const char* limb : {"ClosedLimb", "OpenLimb"})
            EXPECT_FALSE(arrows.Overlaps(on_screen::Drawn(kBoyleBench + limb)))
                << "the arrows cover the " << limb;
    }
}

// The tour started from a gas-law tab opens in the laboratory as the lab opened: not under the open
// sky round an empty table, with the board's opening objective (the tab's stayed up beside the
// tour's first cards) and the camera's front view (the tyre's road view stayed).
TEST_F(GasTabs, TheTourStartedFromAGasLawTabOpensInTheLaboratoryAsTheLabOpened) {
    const std::string board = TextOf("BackBoardText");
    const engine::Vector3 front = engine::Camera::main()->transform()->position();
    for (const char* tab : {"1.6", "1.3"}) {
        SCOPED_TRACE(tab);
        Open(tab);
        ASSERT_NE(TextOf("BackBoardText"), board);
        if (std::string(tab) == "1.6") {
            ASSERT_TRUE(engine::testkit::Shown("Environment/Sky"));
            ASSERT_FALSE(engine::testkit::Shown("Environment/PhysicsLab"));
        }
        Click("UICanvas/TourButton");
        Run(2);
        EXPECT_FALSE(engine::testkit::Shown("Environment/Sky"));
        EXPECT_TRUE(engine::testkit::Shown("Environment/PhysicsLab"));
        EXPECT_EQ(CardName(), "Welcome") << "the tour itself starts as before";
        EXPECT_EQ(TextOf("BackBoardText"), board);
        EXPECT_LT((engine::Camera::main()->transform()->position() - front).magnitude(), 0.01f);
        Click("UICanvas/ExitTourButton");
        Run(2);
    }
}

TEST_F(GasTabs, TheChosenMotionIsMarkedBesideItsOwnButtonForEachMolecule) {
    Open("1.5");
    const std::string controls = "UICanvas/Panel1.5/DofPanel(Clone)/DofControls/";
    auto heightOf = [&](const std::string& path) {
        return static_cast<engine::RectTransform*>(Any(controls + path)->transform())->anchoredPosition.y;
    };
    struct Case {
        const char* molecule;
        const char* motion;
    };
    for (const Case& c : {Case{"Monoatomic", "Translational"}, Case{"Diatomic", "Translational"},
                          Case{"Diatomic", "Rotational"}, Case{"Triatomic", "Translational"},
                          Case{"Triatomic", "Rotational"}, Case{"Triatomic", "Vibrational"}}) {
        Click(controls + c.molecule);
        Click(controls + c.motion);
        int shown = 0;
        for (int k = 0; k < 6; ++k) {
            const std::string frame = "MotionFrame" + std::to_string(k);
            if (!Any(controls + frame)->activeSelf()) continue;
            ++shown;
            EXPECT_FLOAT_EQ(heightOf(frame), heightOf(c.motion)) << c.molecule << ", " << c.motion;
        }
        EXPECT_EQ(shown, 1) << c.molecule << ", " << c.motion;
    }
}

TEST_F(GasTabs, TheTyreIsPumpedTo45PsiAndASummerRideBurstsIt) {
    Open("1.6");
    auto* tyre = CurrentElectricity::GasLaw_UI_Controller::instance.get();
    auto* ride = CurrentElectricity::GasLawController::instance.get();
    ASSERT_TRUE(tyre && ride);
    // No ride before the pump, and the pump waits for the filling temperature.
    Click(kTyreUI + "GaragePanel/Summer");
    Run(1.5f);
    EXPECT_FALSE(ride->Riding());
    tyre->TempGarage->set_value(5);
    tyre->TempGarage->set_value(4);
    PressPart(kTyreBench + "Garage/AirPump");
    Run(7);
    EXPECT_FLOAT_EQ(tyre->initial_pressure, 45);
    EXPECT_FLOAT_EQ(tyre->initial_temp, 277);
    Click(kTyreUI + "GaragePanel/Summer");
    Run(1.5f);
    EXPECT_NEAR(tyre->pressure, 51.66f, 0.005f);
    EXPECT_EQ(ride->CurentClip, "Bike_Cr");
    EXPECT_EQ(TextOf(kTyreUI + "RoadPanel/RoadP"), "Pressure : 51.66psi");
    // Round on the way; at the ride's end the tyres collapse, their bottoms still on the road.
    engine::Transform* tyreShape = Any(kTyreBench + "Bicycle/BackWheel/BackWheelTyre")->transform();
    EXPECT_FLOAT_EQ(tyreShape->localScale.z, 0.7f);
    Run(22);
    EXPECT_EQ(TextOf(kTyreUI + "RoadPanel/RoadP"), "Pressure : -");
    EXPECT_NEAR(tyreShape->localScale.z, 0.44f, 1e-3f);
    EXPECT_NEAR(tyreShape->localPosition.y - tyreShape->localScale.z / 2, -0.35f, 1e-3f);
}

// A first visit's controls hint is read whole on every tab: nothing of a tab's panels (the tyre's
// road panel, Boyle's table) lies over any part of it, nor under it (it once lay under both).
TEST_F(GasTabs, TheControlsHintStandsOverAndClearOfEveryTabsPanels) {
    // Boyle's with its table out, the tyre's after a burst ride (its road panel filled).
    const std::function<void()> boyleTable = [&] { Click(kBoyleUI + "BoyleControls/ShowTable"); },
                                tyreRide = [&] {
                                    SetSlider(kTyreUI + "GaragePanel/FillingTemperature", 5);
                                    SetSlider(kTyreUI + "GaragePanel/FillingTemperature", 4);
                                    PressPart(kTyreBench + "Garage/AirPump");
                                    Run(7);
                                    Click(kTyreUI + "GaragePanel/Summer");
                                    Run(3);
                                };
    const std::vector<std::string> faults = holders_test::HintFaultsOnEachTab(
        world, kScene, [&](const std::string& tab) { Open(tab); },
        {{"1.2", {}}, {"1.3", {}}, {"1.4", boyleTable}, {"1.5", {}}, {"1.6", tyreRide}});
    EXPECT_TRUE(faults.empty()) << holders_test::Listed(faults);
}

// On a first visit the tour's card is the one next step: the controls hint gives way as the tour
// starts (it stood just under the card, the two read as one), also one that was waiting for the
// V-I bench's set-up panel, which the tour takes away, and stays away as the tour opens the bench.
TEST_F(GasTabs, TheControlsHintGivesWayToTheTourCard) {
    struct Case {
        const char* before;
        std::function<void()> does;
    };
    for (const Case& c :
         {Case{"from the lab's first view", {}}, Case{"from the V-I bench's set-up", [&] { OpenBench(); }}}) {
        const std::vector<std::string> faults = holders_test::HintBesideTheTourCard(
            world, kScene, c.does,
            {{"the first Next", [&] { Click("UICanvas/InstructionCard/CardNext"); }},
             {"the bench the card asks for", [&] { OpenBench(); }}});
        EXPECT_TRUE(faults.empty()) << c.before << holders_test::Listed(faults);
    }
}

}  // namespace
