// The radioactivity bench: the typed answers, the chain's numbers, the curved track's points, and the
// bench on its own scene, headless, with a fixed time step: the answer and the periodic table, the rays
// bending each way in each field, the chain from uranium-238 to lead-206 broken off by a field, the
// camera after a zoom in free use, and the guided tour's key, start and order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/radioactivity/Decay.h"
#include "experiments/physics/radioactivity/Frame.h"
#include "experiments/physics/radioactivity/Isotopes.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace Radioactivity;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/radioactivity/scenes/Radioactivity.json";

TEST(RadioactivityAnswers, AWholeNumberIsReadWithBlanksRoundItAndNothingElse) {
    struct Case {
        const char* typed;
        std::optional<int> read;
    } cases[] = {{"234", 234}, {" 234", 234}, {"234 ", 234}, {"  90\t", 90}, {"0", 0},     {"", std::nullopt},
                 {" ", std::nullopt}, {"23 4", std::nullopt}, {"2a", std::nullopt}, {"-2", std::nullopt},
                 {"+90", std::nullopt}, {"23400", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        EXPECT_EQ(AnswerNumber(c.typed), c.read);
    }
}

TEST(RadioactivityTrack, TheCurveHasItsPointsInsideTheSpanAndNoneWithoutACount) {
    const engine::Vector3 a(0, 0, 0), b(1, 2, 0), c(2, 0, 0);
    const std::vector<engine::Vector3> p = BezierPoints(a, b, c, 4);
    ASSERT_EQ(p.size(), 4u) << "t = 1/8, 3/8, 5/8, 7/8";
    EXPECT_NEAR(p[0].x, 0.25f, 1e-5f);
    EXPECT_NEAR(p[0].y, 2 * 2 * 0.125f * 0.875f, 1e-5f);
    EXPECT_NEAR(p[3].x, 1.75f, 1e-5f);
    EXPECT_NEAR(p[1].y, p[2].y, 1e-5f) << "symmetric about the bend";
    EXPECT_TRUE(BezierPoints(a, b, c, 0).empty());
    EXPECT_TRUE(BezierPoints(a, b, c, -3).empty());
}

struct RadioactivityBench : lab_test::LabScene {
    void SetUp() override {
        engine::HeadlessInput::Reset();
        engine::Prefs::DeleteKey("radioactivity");
        LoadLab(kScene, 0.5f);
    }
    void TearDown() override {
        engine::Prefs::DeleteKey("radioactivity");
        engine::HeadlessInput::Reset();
        lab_test::LabScene::TearDown();
    }
    bool Usable(const std::string& path) {
        engine::GameObject* go = engine::testkit::Any(path);
        return go && go->GetComponent<engine::Selectable>()->interactable;
    }
    void Answer(const std::string& x, const std::string& y) {
        engine::testkit::Type(world, "Canvas/AnswerPanel/InputValueX", x);
        engine::testkit::Type(world, "Canvas/AnswerPanel/InputValueY", y);
        Click("Canvas/AnswerPanel/OkButton");
    }
    void AnswerAndPick(const std::string& x, const std::string& y, const std::string& tile) {
        Answer(x, y);
        ASSERT_TRUE(Shown("Canvas/PeriodicTable")) << x << ", " << y;
        Click("Canvas/PeriodicTable/" + tile);
    }
    std::string Nucleus() { return TextOf("Canvas/NucleusPanel/ComponentName"); }
    engine::Color FieldColour(const char* field) {
        return Obj(std::string("Canvas/AnswerPanel/") + field)->GetComponent<engine::Image>()->color;
    }
    // Where a flown particle rests, above (+) or below (-) the rays' line.
    float EndHeight(const std::string& particle) {
        engine::GameObject* body = Obj(particle + "/Body");
        EXPECT_NE(body, nullptr) << particle << " never flew";
        return body ? body->transform()->position().y - 0.2f : 0;
    }
};

TEST_F(RadioactivityBench, TheAnswerIsTheProductsNumbersAndOnlyThenTheTableAndTheDecayButtonCome) {
    EXPECT_EQ(Nucleus(), "Uranium-238");
    EXPECT_FALSE(Usable("Canvas/StartDecayButton"));
    EXPECT_EQ(engine::testkit::Any("Canvas/AnswerPanel/InputValueX")->GetComponent<engine::InputField>()->text(), "")
        << "nothing in the field but what the student types";

    // A right X with a wrong Y: X green, Y red, no table, OK waits for the reset.
    Answer("234", "92");
    EXPECT_EQ(FieldColour("InputValueX").g, RadioactiveComponentSelection::Get()->rightAnsColor.g);
    EXPECT_EQ(FieldColour("InputValueY").r, RadioactiveComponentSelection::Get()->wrongAnsColor.r);
    EXPECT_FALSE(Shown("Canvas/PeriodicTable"));
    EXPECT_FALSE(Usable("Canvas/AnswerPanel/OkButton"));
    Click("Canvas/AnswerPanel/ResetAnswerButton");
    EXPECT_TRUE(Usable("Canvas/AnswerPanel/OkButton"));

    // Blanks round a right number do not make it wrong.
    Answer("234 ", " 90");
    ASSERT_TRUE(Shown("Canvas/PeriodicTable"));
    EXPECT_EQ(TextOf("Blackboard/DecayEquation/UraniumEquation/UraniumEquationProductMass"), "234");
    EXPECT_EQ(TextOf("Blackboard/DecayEquation/UraniumEquation/UraniumEquationProductSymbol"), "?");

    // Hovering the thorium tile shows its card; a tile that is not the product does nothing.
    const engine::Rect tile = engine::RectTransformUtility::ScreenRect(Obj("Canvas/PeriodicTable/TileTh")->transform());
    engine::HeadlessInput::MoveMouse({tile.x + tile.width / 2, tile.y + tile.height / 2});
    Run(0.1f);
    EXPECT_TRUE(Shown("Canvas/PeriodicTable/ThoriumCard"));
    Click("Canvas/PeriodicTable/TileN");
    EXPECT_TRUE(Shown("Canvas/PeriodicTable"));
    EXPECT_FALSE(Usable("Canvas/StartDecayButton"));
    Click("Canvas/PeriodicTable/TileTh");
    EXPECT_FALSE(Shown("Canvas/PeriodicTable"));
    EXPECT_EQ(TextOf("Blackboard/DecayEquation/UraniumEquation/UraniumEquationProductSymbol"), "Th");
    EXPECT_TRUE(Usable("Canvas/StartDecayButton"));

    // A new choice asks again.
    Click("Canvas/IsotopePanel/CobaltButton");
    EXPECT_EQ(Nucleus(), "Cobalt-60");
    EXPECT_FALSE(Usable("Canvas/StartDecayButton"));
    EXPECT_EQ(TextOf("Blackboard/DecayEquation/CobaltEquation/CobaltEquationProductMass"), "X");
}

// The X and Y fields stand out from the white answer panel, as the bench opens and after Reset answer
// (on it in white, a student did not see where to type).
TEST_F(RadioactivityBench, TheAnswerFieldsStandOutFromTheirPanel) {
    const engine::Color panel = Obj("Canvas/AnswerPanel")->GetComponent<engine::Image>()->color;
    auto stand_out = [&](const char* when) {
        for (const char* field : {"InputValueX", "InputValueY"})
            EXPECT_GE(on_screen::Darkest(panel) - on_screen::Darkest(FieldColour(field)), 0.1f)
                << field << ", " << when;
    };
    stand_out("as the bench opens");
    Answer("1", "2");
    Click("Canvas/AnswerPanel/ResetAnswerButton");
    stand_out("after Reset answer");
}

// The table opened by a right answer holds all its rows, thorium's among the f rows, clear of the
// hint that asks for it, of the blackboard's equation above and of the chain's chart below.
TEST_F(RadioactivityBench, ThePeriodicTableStandsWholeAndClearOfTheHintTheEquationAndTheChart) {
    Run(10.5f);  // the first hint's look at the bench
    Answer("234", "90");
    ASSERT_TRUE(Shown("Canvas/PeriodicTable"));
    const std::string hint = "ContextualHelp/SideHint/SideHintBox";
    ASSERT_TRUE(Shown(hint));
    ASSERT_EQ(TextOf(hint + "/SideHintText"), "Pick the product, thorium (Th), in the periodic table.");
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect table = on_screen::Laid("Canvas/PeriodicTable");
            for (const char* tile : {"TileH", "TileHe", "TileLa", "TileLu", "TileTh", "TileLr", "TileOg"}) {
                const engine::Rect t = on_screen::Laid(std::string("Canvas/PeriodicTable/") + tile);
                EXPECT_TRUE(table.Contains({t.x, t.y}) && table.Contains({t.x + t.width, t.y + t.height})) << tile;
            }
            EXPECT_FALSE(table.Overlaps(on_screen::Laid(hint))) << "the hint over the table";
            EXPECT_FALSE(table.Overlaps(on_screen::Laid("Canvas/ChainChart"))) << "the table over the chart";
            const engine::Rect mass = on_screen::Drawn("Blackboard/DecayEquation/UraniumEquation/"
                                                       "UraniumEquationProductMass");
            EXPECT_FALSE(table.Overlaps(mass)) << "the table over the equation";
        },
        [&] { Run(0.2f); });
}

TEST_F(RadioactivityBench, AlphaAndBetaBendOppositeWaysAndTheMagnetTurnsThemTheOtherWayGammaGoesStraight) {
    struct Case {
        const char* field;  // "" for the electric field the bench opens with
        const char* isotope;
        const char *x, *y, *tile, *particle, *product;
        int sign;  // where the particle lands: above (+1), below (-1) or on (0) the line
    } cases[] = {
        {"", "", "234", "90", "TileTh", "Alpha1", "Thorium", +1},
        {"", "CarbonButton", "14", "7", "TileN", "BetaCarbon", "Nitrogen", -1},
        {"", "CobaltButton", "60", "28", "TileNi", "Gamma", "Nickel", 0},
        {"MagneticFieldButton", "", "234", "90", "TileTh", "Alpha1", "Thorium", -1},
        {"MagneticFieldButton", "CarbonButton", "14", "7", "TileN", "BetaCarbon", "Nitrogen", +1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.particle) + " " + c.field);
        Click(std::string("Canvas/FieldPanel/") + (*c.field ? c.field : "ElectricFieldButton"));
        if (*c.isotope) Click(std::string("Canvas/IsotopePanel/") + c.isotope);
        AnswerAndPick(c.x, c.y, c.tile);
        Click("Canvas/StartDecayButton");
        Run(2.5f);
        EXPECT_EQ(Nucleus(), c.product);
        const float h = EndHeight(c.particle);
        if (c.sign == 0) {
            EXPECT_NEAR(h, 0, 1e-3f);
        } else {
            EXPECT_GT(h * c.sign, 0.02f);
        }
        EXPECT_GT(Obj(std::string(c.particle) + "/Body")->transform()->position().x, 0.4f) << "at the screen";
        EXPECT_FALSE(Usable("Canvas/StartDecayButton")) << "one decay a choice";
    }
}

// The magnet turns the rays the way its poles say: seen from the front, the force on a positive
// charge is qv x B (the ray going right, the field from the N pole to the S pole), so alpha lands on
// that side of the straight way and beta on the other.
TEST_F(RadioactivityBench, TheMagnetsPolesTurnAlphaTheWayTheForceOnAPositiveChargeGoes) {
    Click("Canvas/FieldPanel/MagneticFieldButton");
    engine::GameObject *north = engine::testkit::AnyNamed("PoleN"),
                       *south = engine::testkit::AnyNamed("PoleS");
    ASSERT_TRUE(north && south);
    const engine::Transform* eye = engine::Camera::main()->transform();
    // The student's frame: right, up and towards the student (right-handed).
    const engine::Vector3 right = eye->right(), up = eye->up(), toward = eye->forward() * -1.f;
    auto seen = [&](engine::Vector3 v) {
        return engine::Vector3{engine::Vector3::Dot(v, right), engine::Vector3::Dot(v, up),
                               engine::Vector3::Dot(v, toward)};
    };
    const engine::Vector3 field = seen(south->transform()->position() - north->transform()->position());
    const engine::Vector3 going = seen({1, 0, 0});  // from the lead block to the screen
    const float push = engine::Vector3::Cross(going, field).y;
    ASSERT_GT(std::abs(push), 1e-3f) << "the field does not cross the rays";
    AnswerAndPick("234", "90", "TileTh");
    Click("Canvas/StartDecayButton");
    Run(2.5f);
    EXPECT_GT(EndHeight("Alpha1") * push, 0.f) << "alpha bends against the force on a positive charge";
}

// The field on is the one marked, from the bench as it opens (the electric field) through each
// choice, in the colour the decay type and the nucleus chosen are marked in; the other is plain.
TEST_F(RadioactivityBench, TheFieldThatIsOnIsMarkedOnItsButton) {
    auto colour = [&](const std::string& path) { return Obj("Canvas/" + path)->GetComponent<engine::Image>()->color; };
    auto same = [](engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    const engine::Color marked = colour("DecayTypePanel/SingleStageButton"), plain = colour("DecayTypePanel/MultiStageButton");
    ASSERT_FALSE(same(marked, plain));
    const struct {
        const char* press;  // nothing: the bench as it opens
        bool electric;
    } steps[] = {{nullptr, true},
                 {"FieldPanel/MagneticFieldButton", false},
                 {"FieldPanel/ElectricFieldButton", true},
                 {"DecayTypePanel/MultiStageButton", true},
                 {"FieldPanel/MagneticFieldButton", false}};
    for (const auto& step : steps) {
        if (step.press) Click(std::string("Canvas/") + step.press);
        SCOPED_TRACE(step.press ? step.press : "as it opens");
        EXPECT_EQ(TypesFields::Electric(), step.electric);
        EXPECT_TRUE(same(colour("FieldPanel/ElectricFieldButton"), step.electric ? marked : plain));
        EXPECT_TRUE(same(colour("FieldPanel/MagneticFieldButton"), step.electric ? plain : marked));
    }
}

TEST_F(RadioactivityBench, TheTravelPathsAreTheChosenFieldsAndANewChoiceTakesThemAway) {
    Click("Canvas/TravelPathButton");
    EXPECT_TRUE(Shown("alphaRay_Electric"));
    EXPECT_TRUE(Shown("gammaRay_Electric"));
    EXPECT_FALSE(Shown("alphaRay_Magnetic"));
    EXPECT_EQ(TextOf("Canvas/TravelPathButton/TravelPathButtonText"),
              "Disable Alpha, Beta and Gamma Particles Travel path");
    Click("Canvas/FieldPanel/MagneticFieldButton");
    EXPECT_FALSE(Shown("alphaRay_Electric"));
    EXPECT_EQ(TextOf("Canvas/TravelPathButton/TravelPathButtonText"),
              "Enable Alpha, Beta and Gamma Particles Travel path")
        << "the button offers the paths again";
    Click("Canvas/TravelPathButton");
    EXPECT_TRUE(Shown("betaRay_Magnetic"));
    EXPECT_FALSE(Shown("betaRay_Electric"));
    Click("Canvas/TravelPathButton");
    for (const char* p : {"alphaRay_Magnetic", "betaRay_Magnetic", "gammaRay_Magnetic"}) EXPECT_FALSE(Shown(p)) << p;
}

TEST_F(RadioactivityBench, TheChainRunsFromUranium238ToLead206AndAFieldStartsItAgain) {
    // Each step leaves the nucleus the last one's alpha (4, 2) or beta (0, -1) leads to.
    int mass = 238, number = 92;
    for (int k = 1; k <= 14; ++k) {
        const auto [a, z] = ChainNumbers(k);
        const ChainStep& s = Chain()[k - 1];
        SCOPED_TRACE(s.nucleus);
        EXPECT_EQ(a, mass - (s.alpha ? 4 : 0));
        EXPECT_EQ(z, number + (s.alpha ? -2 : 1));
        mass = a;
        number = z;
    }
    EXPECT_EQ(mass, 206);
    EXPECT_EQ(number, 82);

    Click("Canvas/DecayTypePanel/MultiStageButton");
    EXPECT_TRUE(Shown("Canvas/ChainChart"));
    EXPECT_FALSE(Shown("Canvas/IsotopePanel/CarbonButton"));
    Answer("234", "90");
    EXPECT_FALSE(Shown("Canvas/PeriodicTable")) << "the single decay's product is no answer for the chain";
}

TEST_F(RadioactivityBench, TheChainsPressesShowEachNucleusAndEndAtLead) {
    Click("Canvas/DecayTypePanel/MultiStageButton");
    Answer("206", "82");
    ASSERT_TRUE(Shown("Canvas/PeriodicTable"));
    Click("Canvas/PeriodicTable/TileTh");
    EXPECT_FALSE(Usable("Canvas/StartDecayButton")) << "thorium is not the chain's end";
    Click("Canvas/PeriodicTable/TilePb");
    ASSERT_TRUE(Usable("Canvas/StartDecayButton"));
    for (int k = 1; k <= 14; ++k) {
        Click("Canvas/StartDecayButton");
        Run(0.2f);
        SCOPED_TRACE(k);
        EXPECT_EQ(Nucleus(), Chain()[k - 1].nucleus);
        EXPECT_EQ(TextOf("Canvas/NucleusPanel/AtomicMass"), std::to_string(ChainNumbers(k).first));
        EXPECT_TRUE(Shown("Canvas/ChainChart/ChainEntry" + std::to_string(k)));
        if (k == 7) {
            EXPECT_TRUE(Shown("alphaRay_Electric"));
        }
        if (k == 9) {
            EXPECT_TRUE(Shown("betaRay_Electric"));
        }
    }
    EXPECT_EQ(Nucleus(), "Lead-206");
    EXPECT_FALSE(Usable("Canvas/StartDecayButton")) << "the chain is over";

    // The chart doubles and comes back exactly.
    engine::Transform* chart = Obj("Canvas/ChainChart")->transform();
    const engine::Vector3 small = chart->localScale;
    Click("Canvas/ChainChart");
    EXPECT_GT(chart->localScale.x, small.x);
    Click("Canvas/ChainChart");
    EXPECT_EQ(chart->localScale.x, small.x);

    // Single stage and back: the chain remembers its place; a field starts it again.
    Click("Canvas/DecayTypePanel/SingleStageButton");
    Click("Canvas/DecayTypePanel/MultiStageButton");
    EXPECT_EQ(Decay::Get()->decaySteps, 15);
    Click("Canvas/FieldPanel/MagneticFieldButton");
    EXPECT_EQ(Decay::Get()->decaySteps, 1);
    EXPECT_FALSE(Shown("Canvas/ChainChart/ChainEntry1"));
    EXPECT_EQ(Nucleus(), "Uranium-238");
}

TEST_F(RadioactivityBench, TheGuidanceFollowsTheUraniumAnswer) {
    Run(10.5f);
    ASSERT_TRUE(kit::AtStep(kThoriumAnswerStep)) << "the first step passes by itself";
    Answer("238", "90");
    EXPECT_TRUE(kit::AtStep(kThoriumRetryStep));
    Click("Canvas/AnswerPanel/ResetAnswerButton");
    EXPECT_TRUE(kit::AtStep(kThoriumAnswerStep)) << "the reset goes back to the answer's step";
    Answer("234", "90");
    EXPECT_TRUE(kit::AtStep(kThoriumPickStep));
    Click("Canvas/PeriodicTable/TileTh");
    EXPECT_TRUE(kit::AtStep(kPathsStep));
}

TEST_F(RadioactivityBench, AZoomInFreeUseLeavesTheCameraFreeToTurn) {
    MouseMovement* cam = MouseMovement::instance.get();
    engine::HeadlessInput::MoveMouse({960, 700});
    engine::HeadlessInput::Scroll(1);
    Run(0.2f);
    EXPECT_LT(engine::Camera::main()->fieldOfView, 60) << "the wheel zoomed in";
    const engine::Vector3 before = cam->transform()->position();
    engine::HeadlessInput::Drag({960, 700}, {1100, 700}, 8);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    Run(0.2f);
    EXPECT_TRUE(cam->enabled());
    EXPECT_GT((cam->transform()->position() - before).magnitude(), 0.05f);
    engine::HeadlessInput::Drag({960, 700}, {820, 700}, 8);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    EXPECT_TRUE(cam->enabled()) << "the release after a zoom is the tour's lesson only";
}

TEST_F(RadioactivityBench, TheTourStartsOnTheReloadWithTheBenchReadyAndGoesInOrder) {
    EXPECT_EQ(engine::Prefs::GetString("radioactivity"), "0") << "a first visit creates the key";
    EXPECT_EQ(InstructionDataScriptRadioactivity::On(), nullptr);
    Click("Canvas/TourButton");
    Run(1.5f);
    auto* tour = InstructionDataScriptRadioactivity::On();
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(engine::Prefs::GetString("radioactivity"), "0");
    // The bench's own first choices came before the tour's locks.
    EXPECT_EQ(Nucleus(), "Uranium-238");
    EXPECT_TRUE(DecayTypes::Get()->isSingleStageD);
    EXPECT_TRUE(TypesFields::Get()->isElectricField);
    EXPECT_EQ(TextOf("Canvas/ViewCaption"), "Front View");
    for (const char* c : {"Canvas/AnswerPanel/OkButton", "Canvas/AnswerPanel/InputValueX", "Canvas/ResetButton",
                          "Canvas/IsotopePanel/CarbonButton", "Canvas/FieldPanel/MagneticFieldButton",
                          "Canvas/TravelPathButton", "Canvas/FrontViewButton", "Canvas/ZoomIn"})
        EXPECT_FALSE(Usable(c)) << c;
    EXPECT_FALSE(MouseMovement::instance->enabled());

    // Out of order nothing moves.
    Click("Canvas/ObjectivePanel/ObjectiveButton");
    EXPECT_TRUE(Shown("Canvas/LeftHint"));
    tour->FrontViewShown();
    tour->CarbonChosen();
    EXPECT_TRUE(Shown("Canvas/LeftHint"));
    Click("Canvas/LeftViewButton");
    EXPECT_TRUE(Shown("Canvas/FrontHint"));
    Click("Canvas/FrontViewButton");
    EXPECT_TRUE(Shown("Canvas/ZoomHint"));
    EXPECT_TRUE(MouseMovement::instance->enabled());
    Click("Canvas/ZoomHint/ZoomForMe");
    EXPECT_TRUE(Shown("Canvas/OrbitHint"));
    Click("Canvas/OrbitHint/TurnForMe");
    EXPECT_TRUE(Shown("Canvas/ShowLabelsHint"));
    EXPECT_TRUE(Usable("Canvas/LabelButtons/ShowLabelsButton"));
    EXPECT_FALSE(MouseMovement::instance->enabled());

    Click("Canvas/ExitTourButton");
    Run(1);
    EXPECT_EQ(InstructionDataScriptRadioactivity::On(), nullptr);
    EXPECT_TRUE(Usable("Canvas/ResetButton"));
}

// The tour shows the periodic-table hint from carbon-14 on, while the student still works X and Y out
// from the blackboard's equation: the hint stands above the board, not over the equation.
TEST_F(RadioactivityBench, TheTourHintForTheTableLeavesTheBlackboardsEquationInSight) {
    Click("Canvas/TourButton");
    Run(1.5f);
    ASSERT_NE(InstructionDataScriptRadioactivity::On(), nullptr);
    Click("Canvas/ObjectivePanel/ObjectiveButton");
    Click("Canvas/LeftViewButton");
    Run(2.5f);
    Click("Canvas/FrontViewButton");
    Run(2.5f);
    Click("Canvas/ZoomHint/ZoomForMe");
    Click("Canvas/OrbitHint/TurnForMe");
    Run(2.5f);
    Click("Canvas/LabelButtons/ShowLabelsButton");
    Click("Canvas/LabelButtons/HideLabelsButton");
    Click("Canvas/IsotopePanel/CarbonButton");
    Run(0.5f);
    ASSERT_TRUE(Shown("Canvas/PathsOnHint"));
    ASSERT_TRUE(Shown("Canvas/NitrogenHint"));
    const engine::Bounds board = Obj("Blackboard/BoardFace")->GetComponent<engine::Renderer>()->bounds();
    const float boardTop =
        engine::Camera::main()->WorldToScreenPoint({board.center.x, board.max().y, board.center.z}).y;
    for (const char* hint : {"Canvas/NitrogenHint", "Canvas/LeadHint"}) {
        const engine::Rect r =
            engine::RectTransformUtility::ScreenRect(engine::testkit::Any(hint)->transform());
        EXPECT_GE(r.y, boardTop) << hint << " reaches down over the blackboard";
    }
}

// Show labels names each part where the front view sees the whole name: no part of the lead block
// stands between the camera and either end of a label (the power supply's name stood behind the
// lead block, only its "supply" in sight).
TEST_F(RadioactivityBench, EachLabelIsSeenWholeOverTheLeadBlock) {
    Click("Canvas/LabelButtons/ShowLabelsButton");
    Run(0.5f);
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 eye = cam->transform()->position();
    for (const char* label : {"Labels/LeadBlockLabel", "Labels/SourceLabel", "Labels/ScreenLabel",
                              "Labels/PowerSupplyLabel/PowerSupplyName", "Labels/PowerSupplyLabel/PlatesLabel"}) {
        ASSERT_TRUE(Shown(label)) << label;
        const engine::Rect word = on_screen::WordOnScreen(*Obj(label)->GetComponent<engine::TextMesh>()).box;
        const float far = (Obj(label)->transform()->position() - eye).magnitude();
        for (float along : {0.15f, 0.5f, 0.85f}) {
            const engine::Ray ray =
                cam->ScreenPointToRay({word.x + along * word.width, word.y + word.height / 2, 0});
            for (const engine::Renderer* shape : Obj("LeadBlock")->GetComponentsInChildren<engine::Renderer>()) {
                const float hit = on_screen::EntersBox(ray, shape->bounds());
                EXPECT_FALSE(hit >= 0 && hit < far)
                    << shape->gameObject()->name << " hides " << label << " at " << along << " of its length";
            }
        }
    }
}

}  // namespace
