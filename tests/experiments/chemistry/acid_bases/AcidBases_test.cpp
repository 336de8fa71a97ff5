// The acids and bases bench on its own scene, headless with a fixed step, as a student works it:
// the pH bench chosen from its toggle, a universal indicator added by clicks, the probe dragged
// into each beaker and read, what Reset puts back, the probe springing home, the camera holding
// still under a drag, and a press on the screen's controls never reaching the bench behind them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "experiments/chemistry/acid_bases/Conductivity.h"
#include "experiments/chemistry/acid_bases/DragObject.h"
#include "experiments/chemistry/acid_bases/MouseMovement.h"
#include "experiments/chemistry/acid_bases/UIManager.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/LabScene.h"

namespace {

using namespace AcidBases;
using engine::GameObject;
using engine::Vector3;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/acid_bases/scenes/AcidBases.json";
const std::string kPh = std::string(kPhValues) + "/";
const std::string kProbe = kPh + "Ph_Meter";

engine::Color LiquidColour(const std::string& beaker) {
    GameObject* go = Any(kPh + "Beakers/" + beaker + "/" + beaker + "Liquid");
    return go ? go->GetComponent<engine::MeshRenderer>()->GetDrawnColor("_Color") : engine::Color{};
}

struct AcidBasesPhBench : lab_test::LabScene {
    void SetUp() override {
        LoadLab(kScene, 0.3f);
        Click("Canvas/SubOptions/Tog - pHValue Tests");
        Run(0.2f);
    }
    Vector3 ScreenOf(GameObject* go) {
        Vector3 at = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>()) at = c->bounds().center;
        return engine::Camera::main()->WorldToScreenPoint(at);
    }
    // The probe pressed where the student sees it, carried to where the beaker shows, let go.
    void DragProbeTo(const std::string& beaker, bool release = true) {
        Vector3 from = ScreenOf(Obj(kProbe)), to = ScreenOf(Obj(kPh + "Beakers/" + beaker));
        engine::HeadlessInput::MoveMouse({from.x, from.y});
        world.Step();
        engine::HeadlessInput::PressMouse();
        world.Step();
        for (int i = 1; i <= 8; ++i) {
            float t = i / 8.f;
            engine::HeadlessInput::MoveMouse({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            world.Step();
        }
        world.RunFor(0.1f);
        if (!release) return;
        engine::HeadlessInput::ReleaseMouse();
        world.RunFor(0.1f);
    }
    std::string Reading() { return TextOf(kPh + "PhMeterBox/PhReading"); }
};

TEST_F(AcidBasesPhBench, TheProbeInEachBeakerReadsItsPh) {
    struct Case {
        const char* beaker;
        const char* reading;
    } cases[] = {{"Beaker", "pH ~ 1"},   {"Beaker1", "pH ~ 12"},  {"Beaker2", "pH ~ 9"},  {"Beaker3", "pH ~ 7"},
                 {"Beaker4", "pH ~ 5"},  {"Beaker5", "pH ~ 3"},   {"Beaker6", "pH ~ 2"},  {"Beaker7", "pH ~ 8"},
                 {"Beaker8", "pH ~ 4"},  {"Beaker9", "pH ~ 10"},  {"Beaker10", "pH ~ 6"}, {"Beaker11", "pH ~ 13"},
                 {"Beaker12", "pH ~ 0"}, {"Beaker13", "pH ~ 14"}};
    EXPECT_EQ(Reading(), "pH --") << "nothing measured yet";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beaker);
        DragProbeTo(c.beaker);
        EXPECT_EQ(Reading(), c.reading);
    }
    // Anything but a beaker leaves the reading as it is.
    EXPECT_EQ(Conductivity::ReadingFor("Shelf"), "");
    EXPECT_EQ(Conductivity::ReadingFor("Beaker14"), "");
}

TEST_F(AcidBasesPhBench, AClickedBeakerTakesItsIndicatorColourAndResetClearsThem) {
    const engine::Color clear = LiquidColour("Beaker");
    PressPart(kPh + "Beakers/Beaker");
    Run(0.3f);
    EXPECT_TRUE(engine::testkit::Shown(kPh + "Beakers/Beaker/BeakerDrop")) << "a drop of indicator falls";
    Run(1.6f);
    engine::Color red = LiquidColour("Beaker");
    EXPECT_GT(red.r, 0.8f);
    EXPECT_LT(red.g, 0.2f) << "dilute hydrochloric acid turns the indicator red";
    PressPart(kPh + "Beakers/Beaker3");
    Run(1.8f);
    engine::Color green = LiquidColour("Beaker3");
    EXPECT_GT(green.g, green.r) << "pure water turns it green";
    EXPECT_NEAR(LiquidColour("Beaker").r, red.r, 1e-4f) << "the first beaker keeps its colour";
    EXPECT_NEAR(LiquidColour("Beaker5").r, clear.r, 1e-4f) << "an untouched beaker stays clear";
    Click("Canvas/ResetButton");
    Run(0.3f);
    for (const char* b : {"Beaker", "Beaker3"}) {
        EXPECT_NEAR(LiquidColour(b).r, clear.r, 1e-4f) << b;
        EXPECT_NEAR(LiquidColour(b).g, clear.g, 1e-4f) << b;
    }
}

TEST_F(AcidBasesPhBench, TheGuidanceFollowsTheIndicatorTheProbeAndTheSecondBeaker) {
    EXPECT_TRUE(kit::AtStep(kAddIndicator)) << "choosing the pH bench starts its guidance";
    PressPart(kPh + "Beakers/Beaker");
    Run(0.2f);
    EXPECT_TRUE(kit::AtStep(kMeasurePh));
    DragProbeTo("Beaker");
    EXPECT_TRUE(kit::AtStep(kSecondBeaker));
    PressPart(kPh + "Beakers/Beaker1");
    Run(0.2f);
    EXPECT_FALSE(kit::AtStep(kSecondBeaker));
    Click("Canvas/ResetButton");
    EXPECT_TRUE(kit::AtStep(kAddIndicator)) << "Reset starts the bench's guidance again";
}

TEST_F(AcidBasesPhBench, TheProbeSpringsBackAndTheViewHoldsStillWhileItIsCarried) {
    GameObject* probe = Obj(kProbe);
    const Vector3 home = probe->transform()->position();
    GameObject* cam = Obj("Main Camera");
    const Vector3 camAt = cam->transform()->position();
    DragProbeTo("Beaker9", false);
    EXPECT_GT((probe->transform()->position() - home).magnitude(), 0.3f) << "the probe follows the pointer";
    EXPECT_FALSE(MouseMovement::instance->move) << "the orbit is off while the probe is held";
    EXPECT_NEAR(probe->transform()->position().z, 0.f, 1e-4f) << "it moves in the beakers' plane";
    EXPECT_LT((cam->transform()->position() - camAt).magnitude(), 1e-4f) << "the drag does not turn the view";
    engine::HeadlessInput::ReleaseMouse();
    Run(0.1f);
    EXPECT_LT((probe->transform()->position() - home).magnitude(), 1e-4f) << "let go, it is back in its clip";
    EXPECT_TRUE(MouseMovement::instance->move);
    // Its box: a lower bound above the upper one wins.
    auto* drag = probe->GetComponent<DragObject>();
    drag->Xmin = drag->Xmax + 0.2f;
    Run(0.05f);
    EXPECT_NEAR(probe->transform()->position().x, drag->Xmin, 1e-4f);
}

TEST_F(AcidBasesPhBench, APressOnAScreenButtonNeverReachesTheBeakerBehindIt) {
    // The first beaker moved under the Top view button, where the student sees the button.
    GameObject* button = Obj("Canvas/CameraButtons/TopViewButton");
    ASSERT_NE(button, nullptr);
    GameObject* beaker = Obj(kPh + "Beakers/Beaker");
    engine::Camera* cam = engine::Camera::main();
    const Vector3 depth = cam->WorldToScreenPoint(beaker->transform()->position());
    const engine::Rect box = engine::RectTransformUtility::ScreenRect(button->transform());
    Vector3 under = cam->ScreenToWorldPoint(Vector3(box.x + box.width / 2, box.y + box.height / 2, depth.z));
    beaker->transform()->SetPosition(under - Vector3(0, 0.055f, 0));
    Run(0.05f);
    const engine::Color clear = LiquidColour("Beaker");
    Click("Canvas/CameraButtons/TopViewButton");
    Run(2.0f);
    EXPECT_NEAR(LiquidColour("Beaker").r, clear.r, 1e-4f) << "the view button's press coloured the beaker";
    EXPECT_TRUE(kit::AtStep(kAddIndicator));
}

int Copies(const std::string& name) {
    int n = 0;
    engine::World::Current().ForEachObject([&](GameObject* go) {
        if (go->name == name && !go->IsDestroyRequested()) ++n;
    }, false);
    return n;
}

struct AcidBasesBench : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
};

TEST_F(AcidBasesBench, ResetBeforeAnyChoiceDoesNothingAndASecondPressKeepsTheBench) {
    Click("Canvas/ResetButton");
    Run(0.2f);
    EXPECT_EQ(Copies(kPhValues), 0) << "nothing chosen: nothing to reset";
    Click("Canvas/SubOptions/Tog - pHValue Tests");
    Run(0.2f);
    EXPECT_EQ(Copies(kPhValues), 1);
    // A second press on the chosen activity: it is locked while chosen, so the bench stays as it is.
    PressPart(kPh + "Beakers/Beaker");
    Run(2.0f);
    const engine::Color red = LiquidColour("Beaker");
    Click("Canvas/SubOptions/Tog - pHValue Tests");
    Run(0.2f);
    EXPECT_EQ(Copies(kPhValues), 1);
    EXPECT_TRUE(Obj("Canvas/SubOptions/Tog - pHValue Tests")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_NEAR(LiquidColour("Beaker").r, red.r, 1e-4f) << "the coloured beaker was not replaced";
}

}  // namespace
