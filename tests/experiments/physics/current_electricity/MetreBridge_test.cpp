// The metre bridge as a student uses it: the box's plugs, the key before the jockey, the
// galvanometer following the jockey, and the wire's resistance judged from the balance.
#include <cmath>
#include <cstdio>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/MeterBridge_Controller.h"
#include "tests/experiments/physics/current_electricity/ElecLab.h"

namespace elec_test {
namespace {

using CurrentElectricity::MeterBridge_Controller;

const std::string kBridge = "Experiments/1.2/BridgeBench(Clone)/";
const std::string kBridgeUI = "UICanvas/Panel1.2/BridgePanel(Clone)/";

struct MetreBridge : ElecLab {
    MeterBridge_Controller* Bridge() { return MeterBridge_Controller::instance.get(); }
    void Open() {
        Click("UICanvas/TabBar/1.2");
        Run(1.2f);
    }
};

TEST_F(MetreBridge, ThePlugsSetTheBoxAndTheJockeyWaitsForTheKey) {
    Open();
    EXPECT_EQ(TextOf(kBridge + "ResistanceBox/BoxTotal/BoxTotalText"), "0");
    Click(kBridgeUI + "ResistanceBoxPanel/PlugFiveButton");
    Click(kBridgeUI + "ResistanceBoxPanel/PlugTwoButton");
    EXPECT_EQ(TextOf(kBridge + "ResistanceBox/BoxTotal/BoxTotalText"), "7");
    Click(kBridgeUI + "ResistanceBoxPanel/PlugTwoButton");
    EXPECT_EQ(TextOf(kBridge + "ResistanceBox/BoxTotal/BoxTotalText"), "5");
    Run(0.1f);
    EXPECT_FLOAT_EQ(Bridge()->R1, 5.f);
    EXPECT_GE(Bridge()->ResistanceInwire, 2.f);
    EXPECT_LE(Bridge()->ResistanceInwire, 10.f);
    // The jockey takes no press until the key is in.
    Bridge()->EnableJockey();
    EXPECT_FALSE(Any(kBridge + "Jockey1")->activeSelf());
    Press(kBridge + "BridgeKey/BridgeKeyGrip");
    Run(1.f);
    EXPECT_FALSE(Bridge()->keyIn) << "the key takes 2 s";
    Run(1.2f);
    ASSERT_TRUE(Bridge()->keyIn);
    Press(kBridge + "Jockey/JockeyGrip");
    EXPECT_TRUE(Obj(kBridge + "Jockey1"));
}

TEST_F(MetreBridge, TheGalvanometerFollowsTheJockeyAndTheBalanceGivesTheWire) {
    Open();
    Click(kBridgeUI + "ResistanceBoxPanel/PlugFiveButton");
    Press(kBridge + "BridgeKey/BridgeKeyGrip");
    Run(2.2f);
    Press(kBridge + "Jockey/JockeyGrip");
    Click(kBridgeUI + "JockeyPosition");
    const float X = Bridge()->ResistanceInwire;
    struct Case {
        float l;
    } cases[] = {{10}, {34}, {90}};
    for (const auto& c : cases) {
        SetSlider(kBridgeUI + "PositionSlider/JockeySlider", c.l);
        Run(0.1f);
        float expected = CurrentElectricity::BridgeDeflection(X, 5, c.l);
        EXPECT_NEAR(Bridge()->DeflectionNeedle, expected, 1e-4f) << c.l;
        EXPECT_NEAR(Obj(kBridge + "Galvanometer/GalvanometerNeedle")->transform()->localEulerAngles().z,
                    std::fmod(90.f + expected * 6.f + 360.f, 360.f), 1e-2f);
        EXPECT_NEAR(Obj(kBridge + "Jockey1")->transform()->localPosition.x, -0.5f + c.l / 100.f, 1e-4f);
    }
    // The balance: the student's X from l to two decimals passes, the gaps the wrong way round do not.
    const float l = std::round(100 * X / (5 + X));
    SetSlider(kBridgeUI + "PositionSlider/JockeySlider", l);
    Click(kBridgeUI + "BridgeCalculate");
    char right[32], wrong[32];
    std::snprintf(right, sizeof right, "%.2f", 5 * l / (100 - l));
    std::snprintf(wrong, sizeof wrong, "%.2f", (100 - l) * 5 / l);
    const std::string q = kBridgeUI + "BridgeResistancePanel/";
    Type(q + "BridgeAnswer", wrong);
    Click(q + "BridgeSubmit");
    EXPECT_EQ(Obj(q + "BridgeSubmit")->GetComponent<engine::Image>()->color, engine::Color::red());
    EXPECT_TRUE(Obj(q + "BridgeShowAnswer"));
    Type(q + "BridgeAnswer", right);
    Click(q + "BridgeSubmit");
    EXPECT_EQ(Obj(q + "BridgeSubmit")->GetComponent<engine::Image>()->color, engine::Color::green());
}

}  // namespace
}  // namespace elec_test
