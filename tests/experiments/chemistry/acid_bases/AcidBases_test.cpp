// The acids and bases bench on its own scene, headless with a fixed step, as a student works it:
// the pH bench chosen from its toggle, a universal indicator added by clicks, the probe dragged
// into each beaker and read, what Reset puts back, the probe springing home, the camera holding
// still under a drag, and a press on the screen's controls never reaching the bench behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "experiments/chemistry/acid_bases/Conductivity.h"
#include "experiments/chemistry/acid_bases/DragObject.h"
#include "experiments/chemistry/acid_bases/FormulaDisplayBase.h"
#include "experiments/chemistry/acid_bases/FormulaDisplayScript.h"
#include "experiments/chemistry/acid_bases/MouseMovement.h"
#include "experiments/chemistry/acid_bases/RaycastHitScript.h"
#include "experiments/chemistry/acid_bases/SaltShaker.h"
#include "experiments/chemistry/acid_bases/SolubilityManager.h"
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

// The macro has to expand to a string literal or something else std::string can be built from;
// wrapping it first makes the + a string concatenation and not an addition of two pointers.
const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/acid_bases/scenes/AcidBases.json";
// The trailing slash lets a child's path be appended directly. kProbe must stay below kPh:
// namespace-scope objects in one translation unit are initialised in the order they are written,
// so the other way round it would be built from a string not yet constructed.
const std::string kPh = std::string(kPhValues) + "/";
const std::string kProbe = kPh + "Ph_Meter";

// Looks the liquid up afresh on each call, so a colour can be compared across a Reset without
// holding a pointer over it. It reads the colour the renderer draws with. A liquid that is not
// found gives a default colour, while one that is found has to carry a MeshRenderer.
engine::Color LiquidColour(const std::string& beaker) {
    GameObject* go = Any(kPh + "Beakers/" + beaker + "/" + beaker + "Liquid");
    return go ? go->GetComponent<engine::MeshRenderer>()->GetDrawnColor("_Color") : engine::Color{};
}

// Fixture for the pH tests. The bench is not in the scene until its toggle is chosen, so the click
// has to come after the load, and the short run afterwards lets the new bench settle before a test
// looks up its beakers or its probe.
struct AcidBasesPhBench : lab_test::LabScene {
    void SetUp() override {
        LoadLab(kScene, 0.3f);
        Click("Canvas/SubOptions/Tog - pHValue Tests");
        Run(0.2f);
    }
    // Takes the centre of the collider's bounds when there is one, because an object's origin can
    // lie at its foot or edge, where a press might miss it. The z of the result is the depth given
    // by the camera; the drag uses only x and y.
    Vector3 ScreenOf(GameObject* go) {
        Vector3 at = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>()) at = c->bounds().center;
        return engine::Camera::main()->WorldToScreenPoint(at);
    }
    // The probe pressed where the student sees it, carried to where the beaker shows, let go.
    void DragProbeTo(const std::string& beaker, bool release = true) {
        // Both ends of the path are measured before the button goes down. Once the probe is held
        // it moves with the pointer, so its own position could no longer serve as the start of the
        // line.
        Vector3 from = ScreenOf(Obj(kProbe)), to = ScreenOf(Obj(kPh + "Beakers/" + beaker));
        // The pointer gets a step of its own over the probe before the press, so that the press
        // begins where the probe is and not where the previous action left the mouse.
        engine::HeadlessInput::MoveMouse({from.x, from.y});
        world.Step();
        engine::HeadlessInput::PressMouse();
        world.Step();
        // Carries the pointer in eight equal moves with a step after each, so the drag is seen as
        // a movement and not as a jump. At i = 4, t is 0.5 and the pointer is halfway; at i = 8, t
        // is exactly 1 and it stands on the beaker.
        for (int i = 1; i <= 8; ++i) {
            float t = i / 8.f;
            engine::HeadlessInput::MoveMouse({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            world.Step();
        }
        // Holds the probe over the beaker for a moment before letting go. Releasing sends it home,
        // so the reading has to be taken while it is still there.
        world.RunFor(0.1f);
        // With release set to false the button is still down on return, and the caller has to call
        // ReleaseMouse itself before pressing anything else.
        if (!release) return;
        engine::HeadlessInput::ReleaseMouse();
        world.RunFor(0.1f);
    }
    std::string Reading() { return TextOf(kPh + "PhMeterBox/PhReading"); }
};

// One probe visits fourteen beakers in a row without a Reset. The readings are all different, so a
// value left over from the previous beaker fails the next comparison. The beaker's number says
// nothing about its pH: Beaker1 reads 12 and Beaker12 reads 0.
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
    // The numbering ends at Beaker13, so this is the first name past the end of the table. It gets
    // an empty string, just like an object that is no beaker.
    EXPECT_EQ(Conductivity::ReadingFor("Beaker14"), "");
}

TEST_F(AcidBasesPhBench, AClickedBeakerTakesItsIndicatorColourAndResetClearsThem) {
    // The untouched colour is read before the first press, as the later checks for an untouched
    // beaker and for the Reset both compare with it.
    const engine::Color clear = LiquidColour("Beaker");
    PressPart(kPh + "Beakers/Beaker");
    // Short enough to catch the drop while it is still shown. The next wait brings the total to
    // 1.9 s, by which time the liquid has taken its colour; merging the two waits would lose the
    // check on the drop.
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
    // Both coloured beakers are checked, since a Reset that only cleared the last one clicked
    // would leave the first one red.
    for (const char* b : {"Beaker", "Beaker3"}) {
        EXPECT_NEAR(LiquidColour(b).r, clear.r, 1e-4f) << b;
        EXPECT_NEAR(LiquidColour(b).g, clear.g, 1e-4f) << b;
    }
}

// Coffee, tomato juice and milk show their own colours before the indicator goes in (they stood
// as clear as water), take the indicator's colour, and get their own back on a reset.
TEST_F(AcidBasesPhBench, ColouredDrinksShowTheirOwnColourUntilTheIndicator) {
    // The first beaker serves as the example of a colourless solution; nothing in this test
    // presses it, so it stays a valid reference throughout.
    const engine::Color clear = LiquidColour("Beaker");
    struct Case {
        const char* beaker;
        const char* drink;
        // A predicate for each drink, because the three looks need different tests: an ordering of
        // the channels for the brown, two low channels for the red, and a high minimum for the
        // white.
        std::function<bool(engine::Color)> looks;
    } cases[] = {
        {"Beaker4", "coffee, dark brown",
         [](engine::Color c) { return c.r > c.g && c.g > c.b && c.r < 0.5f; }},
        {"Beaker8", "tomato juice, red",
         [](engine::Color c) { return c.r > 0.6f && c.g < 0.3f && c.b < 0.3f; }},
        {"Beaker10", "milk, white",
         [](engine::Color c) {
             // If the smallest channel is above 0.85 then so are the other two, which is what
             // makes the colour nearly white and not merely bright in one channel.
             return std::min({c.r, c.g, c.b}) > 0.85f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drink);
        const engine::Color own = LiquidColour(c.beaker);
        EXPECT_TRUE(c.looks(own)) << own.r << " " << own.g << " " << own.b;
        EXPECT_GT(own.a, 0.9f) << "not see-through";
        // The distance is the sum of the differences in the four channels, alpha included, so
        // opacity counts towards it. With equal red, green and blue, an alpha of 0.9 against 0.2
        // would already give 0.7, well over the limit.
        EXPECT_GT(std::abs(own.r - clear.r) + std::abs(own.g - clear.g) + std::abs(own.b - clear.b) +
                      std::abs(own.a - clear.a),
                  0.3f)
            << "unlike the clear solutions";
        PressPart(kPh + "Beakers/" + c.beaker);
        Run(1.9f);
        const engine::Color tinted = LiquidColour(c.beaker);
        // Alpha is left out this time. The drink is opaque already, so what has to change is the
        // hue itself.
        EXPECT_GT(std::abs(tinted.r - own.r) + std::abs(tinted.g - own.g) + std::abs(tinted.b - own.b), 0.2f)
            << "the indicator's colour takes over";
        // The Reset sits inside the loop, so each drink is restored and checked before the next
        // one is pressed.
        Click("Canvas/ResetButton");
        Run(0.3f);
        EXPECT_NEAR(LiquidColour(c.beaker).r, own.r, 1e-4f) << "a reset gives it its own colour back";
        EXPECT_NEAR(LiquidColour(c.beaker).b, own.b, 1e-4f);
    }
}

// Walks the guidance through one full round. The order of actions is what is tested: the indicator
// first, then the probe, then a beaker other than the first. The last action is only required to
// leave its step, and Reset has to return to the beginning from there.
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
    // Dragged without letting go, because the checks that follow concern the time while the probe
    // is held. The home position and the camera's position had to be taken before this call.
    DragProbeTo("Beaker9", false);
    EXPECT_GT((probe->transform()->position() - home).magnitude(), 0.3f) << "the probe follows the pointer";
    EXPECT_FALSE(MouseMovement::instance->move) << "the orbit is off while the probe is held";
    // A pointer gives two coordinates only, so the depth has to be fixed by the dragging code. If
    // z drifted, the probe could pass in front of or behind a beaker that it covers on the screen.
    EXPECT_NEAR(probe->transform()->position().z, 0.f, 1e-4f) << "it moves in the beakers' plane";
    EXPECT_LT((cam->transform()->position() - camAt).magnitude(), 1e-4f) << "the drag does not turn the view";
    engine::HeadlessInput::ReleaseMouse();
    Run(0.1f);
    EXPECT_LT((probe->transform()->position() - home).magnitude(), 1e-4f) << "let go, it is back in its clip";
    EXPECT_TRUE(MouseMovement::instance->move);
    // Its box: a lower bound above the upper one wins.
    auto* drag = probe->GetComponent<DragObject>();
    // Turns the box inside out to show which limit is applied last. If Xmax were 1.0, Xmin would
    // become 1.2, and the probe has to end at 1.2. The mouse is already up, so this also shows
    // that the limits act on a probe nobody is holding.
    drag->Xmin = drag->Xmax + 0.2f;
    Run(0.05f);
    EXPECT_NEAR(probe->transform()->position().x, drag->Xmin, 1e-4f);
}

TEST_F(AcidBasesPhBench, APressOnAScreenButtonNeverReachesTheBeakerBehindIt) {
    // The first beaker moved under the Top view button, where the student sees the button.
    GameObject* button = Obj("Canvas/CameraButtons/TopViewButton");
    // An ASSERT and not an EXPECT, as the button's transform is used a few lines below and the
    // test has to stop here if it is not found.
    ASSERT_NE(button, nullptr);
    GameObject* beaker = Obj(kPh + "Beakers/Beaker");
    engine::Camera* cam = engine::Camera::main();
    // Only z matters here: the beaker's distance from the camera. It is passed back to
    // ScreenToWorldPoint so that the beaker moves sideways in the view and keeps its depth.
    const Vector3 depth = cam->WorldToScreenPoint(beaker->transform()->position());
    const engine::Rect box = engine::RectTransformUtility::ScreenRect(button->transform());
    Vector3 under = cam->ScreenToWorldPoint(Vector3(box.x + box.width / 2, box.y + box.height / 2, depth.z));
    // Puts the beaker's origin 0.055 below the point behind the button's centre, so a ray through
    // that centre passes a little above the origin, through the beaker's body and not its foot.
    beaker->transform()->SetPosition(under - Vector3(0, 0.055f, 0));
    Run(0.05f);
    const engine::Color clear = LiquidColour("Beaker");
    Click("Canvas/CameraButtons/TopViewButton");
    // Longer than the 1.9 s in which a clicked beaker takes its colour in the indicator test. With
    // a shorter wait a press that did get through might not have shown yet.
    Run(2.0f);
    EXPECT_NEAR(LiquidColour("Beaker").r, clear.r, 1e-4f) << "the view button's press coloured the beaker";
    // A second witness besides the colour: a press that reached the beaker would have moved the
    // guidance on from its first step.
    EXPECT_TRUE(kit::AtStep(kAddIndicator));
}

// Counts the objects in the current world with this exact name. One that has been asked to go but
// is still present is skipped, so a bench being replaced is not counted along with its successor.
int Copies(const std::string& name) {
    int n = 0;
    engine::World::Current().ForEachObject([&](GameObject* go) {
        if (go->name == name && !go->IsDestroyRequested()) ++n;
    }, false);
    return n;
}

// Loads the scene and chooses nothing, for tests that are about the choice itself. Tests that need
// a bench click its toggle themselves.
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
    // Waits until the indicator's colour is complete. If it were sampled while still changing, the
    // comparison after the second press would fail although the bench had stayed.
    Run(2.0f);
    const engine::Color red = LiquidColour("Beaker");
    Click("Canvas/SubOptions/Tog - pHValue Tests");
    Run(0.2f);
    EXPECT_EQ(Copies(kPhValues), 1);
    EXPECT_TRUE(Obj("Canvas/SubOptions/Tog - pHValue Tests")->GetComponent<engine::Toggle>()->isOn());
    // The count alone cannot tell the old bench from a new one put in its place. The colour can: a
    // replaced bench would have a clear first beaker.
    EXPECT_NEAR(LiquidColour("Beaker").r, red.r, 1e-4f) << "the coloured beaker was not replaced";
}

}  // namespace

namespace {

// Returns -1 when the light or its object is not found, a value that none of the tests expect. A
// check for 0 therefore means that the lamp was found and is dark.
float LightIntensity(const std::string& name) {
    GameObject* go = engine::GameObject::Find(name);
    auto* l = go ? go->GetComponent<engine::Light>() : nullptr;
    return l ? l->intensity : -1;
}

// Both the holder and the bulb take the name, so "Bulb1" is looked up as Bulb1Holder/Bulb1. The
// glow is read from the material's emission keyword, separately from the colour. A bulb that is
// not found counts as not glowing.
bool Glows(const std::string& bulb) {
    GameObject* go = Obj(std::string(kConductivity) + "/" + bulb + "Holder/" + bulb);
    auto* r = go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
    return r && r->material()->IsKeywordEnabled("_EMISSION");
}

// Fixture for the conductivity bench. h does not own the script; it is fetched once, after the
// bench is chosen, and tests go on using it after a Reset, so the script has to outlive one.
struct AcidBasesConductivity : lab_test::LabScene {
    RaycastHitScript* h = nullptr;
    void SetUp() override {
        LoadLab(kScene, 0.3f);
        Click("Canvas/SubOptions/Tog - Conductivity");
        Run(0.2f);
        h = RaycastHitScript::instance.get();
    }
    void PressIn(const std::string& name) {
        PressPart(std::string(kConductivity) + "/" + name);
        Run(0.3f);
    }
};

TEST_F(AcidBasesConductivity, EachSolutionLightsItsCircuitAsItConducts) {
    struct Case {
        const char* beaker;
        // Decides where the result is looked for: 1 writes TextA and lights Bulb1 with the yellow
        // lamp, 2 writes TextB and lights Bulb2 with the blue lamp, 3 writes TextC and lights
        // nothing.
        int circuit;  // 1, 2 or 3
        const char* label;
        float light;
        bool strong;
    } cases[] = {
        {"Cond_bkr1", 1, "HCl", 10, true},
        {"Cond_bkr2", 1, "H<sub>2</sub>SO<sub>4</sub>", 10, true},
        {"Cond_bkr3", 1, "CH<sub>3</sub>COOH", 5, false},
        {"Cond_bkr4", 1, "H<sub>2</sub>C<sub>2</sub>O<sub>4</sub>", 5, false},
        {"Cond_bkr5", 2, "Na<sub>2</sub>CO<sub>3</sub>", 10, true},
        {"Cond_bkr6", 2, "NH<sub>4</sub>OH", 5, false},
        {"Cond_bkr8", 2, "NaOH", 10, true},
        {"Cond_bkr7", 3, "Alcohol", 0, false},
        {"Cond_bkr7 (1)", 3, "Sugar", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beaker);
        // Each solution starts from a dark bench with open switches. Without the Reset, a lamp or
        // a label left by the previous solution could stand in for this one's. The circuit then
        // has to be closed again before the beaker is pressed.
        Click("Canvas/ResetButton");
        Run(0.2f);
        PressIn("Electric_Circuit");
        PressIn(c.beaker);
        // Picks one letter by index: for circuit 2, "ABC"[1] is 'B' and the path ends in TextB. A
        // circuit outside 1 to 3 would not give a letter.
        const std::string text = std::string(kConductivity) + "/Text" + "ABC"[c.circuit - 1];
        EXPECT_EQ(TextOf(text), c.label);
        const char* lamp = c.circuit == 2 ? RaycastHitScript::kBlueLight : RaycastHitScript::kYellowLight;
        if (c.circuit < 3) {
            EXPECT_FLOAT_EQ(LightIntensity(lamp), c.light);
            const std::string bulb = c.circuit == 1 ? "Bulb1" : "Bulb2";
            EXPECT_TRUE(Glows(bulb));
            auto* r = Obj(std::string(kConductivity) + "/" + bulb + "Holder/" + bulb)->GetComponent<engine::MeshRenderer>();
            // The bulb's colour has to agree with the lamp's strength: light 10 goes with
            // yellowHigh, light 5 with yellowMid. Comparing the green channel is enough for this
            // check.
            const engine::Color want = c.strong ? h->yellowHigh : h->yellowMid;
            EXPECT_NEAR(r->material()->color().g, want.g, 1e-4f);
        } else {
            // For a solution that does not conduct, the label still appears and the inference
            // still opens; only the light is withheld. The yellow lamp is checked for exactly 0.
            EXPECT_FLOAT_EQ(LightIntensity(RaycastHitScript::kYellowLight), 0) << "nothing conducts";
            EXPECT_FALSE(Glows("Bulb1"));
            EXPECT_FALSE(Glows("Bulb2"));
        }
        EXPECT_TRUE(engine::testkit::Shown("Canvas/ConductivityInference"));
    }
}

TEST_F(AcidBasesConductivity, TheInferenceComesOncePerCircuitClickAndResetDarkensTheBench) {
    PressIn("Electric_Circuit");
    EXPECT_TRUE(kit::AtStep(kCondAcid));
    // A weak acid on purpose: the guidance was waiting at the acids' step, and one acid beaker of
    // either strength is enough to move it on to the bases.
    PressIn("Cond_bkr3");
    EXPECT_TRUE(engine::testkit::Shown("Canvas/ConductivityInference"));
    EXPECT_FALSE(h->firstCall);
    EXPECT_TRUE(kit::AtStep(kCondBase)) << "jumped to the acids' step and reported it";
    // Hidden by hand, so that if it is seen again the next press must have opened it.
    engine::testkit::Obj("Canvas/ConductivityInference")->SetActive(false);
    // Pressed soon after the first pour, before the longer wait used in
    // AFilledCellShowsTheInferenceAgainUntilTheNextCircuitClick. Once the first cell counts as
    // filled, a further pour does show the inference, so a longer pause above could change this
    // result.
    PressIn("Cond_bkr1");
    EXPECT_FALSE(engine::testkit::Shown("Canvas/ConductivityInference")) << "no second inference";
    PressIn("Electric_Circuit");
    PressIn("Cond_bkr8");
    EXPECT_TRUE(engine::testkit::Shown("Canvas/ConductivityInference")) << "a new circuit click: a new inference";
    Click("Canvas/ResetButton");
    Run(0.2f);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/ConductivityInference"));
    EXPECT_FLOAT_EQ(LightIntensity(RaycastHitScript::kYellowLight), 0);
    EXPECT_FLOAT_EQ(LightIntensity(RaycastHitScript::kBlueLight), 0);
    EXPECT_FALSE(Glows("Bulb1"));
    EXPECT_FALSE(Glows("Bulb2"));
    EXPECT_EQ(TextOf(std::string(kConductivity) + "/TextA"), "");
    EXPECT_FALSE(h->firstCall);
    // Another activity takes the inference away with its bench.
    PressIn("Electric_Circuit");
    // Brings the inference up again after the Reset, so that the change of activity has something
    // to take away.
    PressIn("Cond_bkr1");
    Click("Canvas/SubOptions/Tog - pHValue Tests");
    Run(0.2f);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/ConductivityInference"));
}

const std::string kAcidBench = std::string(kAcidMetals) + "/reaction_Of_an_Acids/";
const std::string kBaseBench = std::string(kBaseMetals) + "/reaction_Of_bace/";
// The name ends in a space that belongs to it. Trim it and the path to BoardText no longer
// matches. The acid's bench and the base's both have their board under this name, which is why
// Board takes only the bench.
const std::string kBoard = "Reaction of a Acid with Metal - Acids ";

// Fixture for the reactions with metals. A test has to call Choose before it presses anything,
// since the bench depends on whether the acid or the base is picked.
struct AcidBasesMetals : lab_test::LabScene {
    void SetUp() override {
        LoadLab(kScene, 0.3f);
        Click("Canvas/MainToggles/Tog - Acid Bases Reac with Metals");
        Run(0.2f);
    }
    void Choose(const char* substance) {
        Click(std::string("Canvas/AcidBasePanel/Tog - ") + substance);
        Run(0.2f);
    }
    // The default wait gives a pour or a dropped metal time to finish, so the next press finds the
    // tube ready. The cap is pressed with a shorter wait of 1.3 s, after which the board is read.
    void PressIn(const std::string& bench, const std::string& name, float wait = 2.2f) {
        PressPart(bench + name);
        Run(wait);
    }
    std::string Board(const std::string& bench) { return TextOf(bench + kBoard + "/BoardText"); }
};

TEST_F(AcidBasesMetals, TheClosedTubeShowsTheEquationOfTheChosenAcidAndMetal) {
    Choose("Acid");
    ASSERT_NE(Obj(std::string(kAcidMetals)), nullptr);
    const std::string before = Board(kAcidBench);
    PressIn(kAcidBench, "tube_cap", 1.3f);
    EXPECT_EQ(Board(kAcidBench), before) << "no acid, no metal: the board keeps its words";
    // The cap has been closed on an empty tube, so the bench is put back before the real sequence:
    // acid, then metal, then cap. The metal would be refused without the acid, and the cap writes
    // the equation only when both are in.
    Click("Canvas/ResetButton");
    Run(0.2f);
    PressIn(kAcidBench, "baker2");
    PressIn(kAcidBench, "baker6");
    EXPECT_TRUE(engine::testkit::Shown(kAcidBench + "BubbleSource")) << "hydrogen rises from the metal";
    PressIn(kAcidBench, "tube_cap", 1.3f);
    EXPECT_EQ(Board(kAcidBench), "REACTION OF METALS WITH ACIDS: \n\nCa + 2HNO<sub>3</sub> -> Ca(NO<sub>3</sub>)<sub>2</sub> + "
                                 "H<sub>2</sub>");
    Choose("Base");
    // Checked before the base's beakers are pressed, and fatal, because the two benches must not
    // stand on the table together.
    ASSERT_EQ(Obj(std::string(kAcidMetals)), nullptr) << "the acid's bench went with the choice";
    PressIn(kBaseBench, "baker2base");
    PressIn(kBaseBench, "baker6base");
    PressIn(kBaseBench, "tube_capbase", 1.3f);
    EXPECT_EQ(Board(kBaseBench),
              "REACTION OF METALS WITH BASES: \n\nZn + 2NaOH  ->  Na<sub>2</sub>ZnO<sub>2</sub> + H<sub>2</sub>");
}

TEST_F(AcidBasesMetals, TheBoardsTablesAndTheirGaps) {
    struct Case {
        // In the acid rows the first number selects the acid and the second the metal, whatever
        // the fields are called. 2 with 3 is magnesium in sulphuric acid, 2 with 2 is calcium in
        // the same acid, and 4 with 1 is sodium in acetic acid.
        int metal, salt;
        const char* equation;  // empty: nothing rendered
    } acids[] = {{2, 3, "Mg + H<sub>2</sub>SO<sub>4</sub> -> MgSO<sub>4</sub>  + H<sub>2</sub>"},
                 {2, 2, " Ca + H<sub>2</sub>SO<sub>4</sub> -> CaSO<sub>4</sub> + H<sub>2</sub>"},
                 {1, 1, "2Na + 2HCL -> 2NaCl + H<sub>2</sub>"},
                 {4, 1, "2Na + 2CH<sub>3</sub>COOH -> 2CH<sub>3</sub>COONA + H<sub>2</sub>"},
                 {1, 0, ""},
                 {5, 1, ""}},
      bases[] = {{1, 1, "Al + NaOH  ->  NaAlO<sub>2</sub> + H<sub>2</sub>"}, {2, 1, ""}, {1, 3, ""}};
    for (const Case& c : acids) {
        // Puts the pair into one number for the failure message: 2 and 3 show as 23.
        SCOPED_TRACE(c.metal * 10 + c.salt);
        // The first character decides: in an empty equation it is the terminating zero, and then
        // the whole expected text is empty, heading included. Otherwise it is heading, blank line,
        // equation. The equations are compared to the letter, so their odd spaces and capitals are
        // part of what is expected.
        std::string want = *c.equation ? std::string(FormulaDisplayScript::kHeading) + "\n\n" + c.equation : "";
        EXPECT_EQ(FormulaDisplayScript::BoardTextFor(c.metal, c.salt), want);
    }
    for (const Case& c : bases) {
        SCOPED_TRACE(c.metal * 10 + c.salt);
        std::string want = *c.equation ? std::string(FormulaDisplayBase::kHeading) + "\n\n" + c.equation : "";
        EXPECT_EQ(FormulaDisplayBase::BoardTextFor(c.metal, c.salt), want);
    }
    // A base board asked to render with no base chosen keeps what it shows.
    Choose("Base");
    // The function returns an empty string for a pair it does not know, but the board on the bench
    // is not blanked by it. Here the metal is pressed without a base, and the words have to stay
    // as they were.
    const std::string before = Board(kBaseBench);
    PressIn(kBaseBench, "baker6base");
    PressIn(kBaseBench, "tube_capbase", 1.3f);
    EXPECT_EQ(Board(kBaseBench), before);
}

TEST_F(AcidBasesMetals, AMetalWaitsForTheAcidOrTheBaseInTheTube) {
    struct Case {
        const char* substance;
        // A pointer to the path at namespace scope, which avoids a copy and stays valid for the
        // whole test. pourStep likewise points to the step itself.
        const std::string* bench;
        const char *pour, *metal;
        const Lab::Step* pourStep;
    } cases[] = {{"Acid", &kAcidBench, "baker", "baker6", &kAcidPour},
                 {"Base", &kBaseBench, "baker2base", "baker6base", &kBasePour}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.substance);
        Choose(c.substance);
        const std::string& bench = *c.bench;
        // Before anything is poured, and again after a Reset of a tube that had its acid.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "a fresh tube" : "after a reset");
            // The metal is tried first in each round, in a tube with nothing in it. It must
            // neither give gas nor move the hint, or the student would be led past the pour.
            PressIn(bench, c.metal);
            EXPECT_FALSE(engine::testkit::Shown(bench + "BubbleSource"))
                << "no gas from a metal in an empty tube";
            EXPECT_TRUE(kit::AtStep(*c.pourStep)) << "the hint still asks for the pour";
            // Ends each round with a pour and a Reset. The first pass thus prepares the second,
            // where the tube has held its acid and been emptied, and the second leaves an empty
            // tube for the proper order below.
            PressIn(bench, c.pour);
            Click("Canvas/ResetButton");
            Run(0.5f);
        }
        PressIn(bench, c.pour);
        PressIn(bench, c.metal);
        EXPECT_TRUE(engine::testkit::Shown(bench + "BubbleSource"))
            << "poured first, the metal gives off hydrogen";
    }
}

TEST_F(AcidBasesMetals, BubblesRiseFromTheMetalAndBurstAtTheSurface) {
    Choose("Acid");
    PressIn(kAcidBench, "baker");
    PressIn(kAcidBench, "baker4", 1.3f);
    // Counts sightings and not bubbles: one bubble alive for five samples adds five. That is
    // enough, as the test only asks whether there were any.
    int seen = 0;
    float highest = 0;
    // The object that plays the burst stands at the liquid's surface, so its height is used as the
    // level that bubbles may not pass.
    const float surface = Obj(kAcidBench + "Burst")->transform()->position().y;
    // Forty samples 0.1 s apart watch the tube for 4 s, long enough to follow bubbles up and not
    // just see them start.
    for (int i = 0; i < 40; ++i) {
        Run(0.1f);
        engine::World::Current().ForEachObject([&](GameObject* go) {
            // A burst bubble may still be in the world until its removal is carried out, so it is
            // passed over and cannot raise the highest point.
            if (go->name != "Bubble(Clone)" || go->IsDestroyRequested()) return;
            ++seen;
            highest = std::max(highest, go->transform()->position().y);
        }, false);
    }
    EXPECT_GT(seen, 0) << "the metal gives off bubbles";
    // The margin of 0.02 allows for a bubble that moves in steps and may end one slightly above
    // the surface before it bursts.
    EXPECT_LT(highest, surface + 0.02f) << "a bubble bursts at the liquid's surface";
    auto* pop = Obj(kAcidBench + "Burst")->GetComponent<engine::AudioSource>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->lastPlayedClip(), "pop") << "each burst pops";
    Click("Canvas/ResetButton");
    Run(0.2f);
    EXPECT_FALSE(engine::testkit::Shown(kAcidBench + "BubbleSource")) << "Reset stops the gas";
}

// Fixture for the indicators. Choosing this activity puts the acid's bench on the table, so tests
// begin with the acid and click Base when they need the other one.
struct AcidBasesIndicators : lab_test::LabScene {
    void SetUp() override {
        LoadLab(kScene, 0.3f);
        Click("Canvas/SubOptions/Tog - Indicator Tests");
        Run(0.2f);
    }
};

TEST_F(AcidBasesIndicators, EachIndicatorShowsWhatItDoesInAcidAndInBase) {
    struct Case {
        bool base;
        const char* indicator;
        // The place in the row, from 0, which names the note to read. It does not follow the
        // indicator: blue litmus stands at station 0 in the acid and at station 1 in the base.
        int station;
        const char* note;
    } cases[] = {
        {false, "Blue_Litmus_Paper_Bunch", 0, "Blue litmus\nturns red"},
        {false, "Red_Litmus_Paper_Bunch", 1, "Red litmus\nstays red"},
        {false, "Conical_Flask", 2, "Phenolphthalein\nstays colourless"},
        {false, "Conical_Flask1", 3, "Methyl orange\nturns red"},
        {true, "Red_Litmus_Paper_Bunch1", 0, "Red litmus\nturns blue"},
        {true, "Blue_Litmus_Paper_Bunch1", 1, "Blue litmus\nstays blue"},
        {true, "Conical_Flask11", 2, "Phenolphthalein\nturns pink"},
        {true, "Conical_Flask12", 3, "Methyl orange\nturns yellow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.indicator);
        // Switches benches once, at the first base row, because afterwards the base's bench is
        // found. The acid rows have to come first in the table; nothing here switches back.
        if (c.base && !Obj(kBaseIndicators)) {
            Click("Canvas/AcidBasePanel/Tog - Base");
            Run(0.2f);
        }
        // The two benches are built differently: the acid's stations lie one level deeper, under
        // an animator object, and the base's directly under the bench.
        const std::string bench = c.base ? std::string(kBaseIndicators) + "/"
                                         : std::string(kAcidIndicators) + "/" + kAcidIndicatorsAnimator + "/";
        ASSERT_NE(Obj(bench + c.indicator), nullptr);
        const std::string note = bench + "Station" + std::to_string(c.station) + "Note";
        // The note has to be hidden before the press, so that its appearance afterwards is the
        // work of this indicator.
        EXPECT_FALSE(engine::testkit::Shown(note));
        PressPart(bench + c.indicator);
        Run(2.8f);
        EXPECT_TRUE(engine::testkit::Shown(note));
        EXPECT_EQ(TextOf(note), c.note);
    }
    EXPECT_EQ(Obj(kAcidIndicators), nullptr) << "the base's bench replaced the acid's";
    Click("Canvas/ResetButton");
    Run(0.2f);
    EXPECT_FALSE(engine::testkit::Shown(std::string(kBaseIndicators) + "/Station0Note"));
}

// The indicators tested in any order: the hint asks for the first one not yet tested, and the
// summary comes only once all four are (the methyl orange tested second brought it after two).
TEST_F(AcidBasesIndicators, TheSummaryComesOnlyAfterAllFourIndicators) {
    const struct {
        const char* indicator;
        // The step expected after each press. Blue litmus leaves red litmus as the next one;
        // methyl orange out of turn changes nothing; red litmus then leaves phenolphthalein; and
        // phenolphthalein completes the four, since methyl orange was already counted.
        const char* stepAfter;
    } order[] = {{"Blue_Litmus_Paper_Bunch", "AcidRedLitmus"},
                 {"Conical_Flask1", "AcidRedLitmus"},
                 {"Red_Litmus_Paper_Bunch", "AcidPhenolphthalein"},
                 {"Conical_Flask", "AcidIndicatorsDone"}};
    const std::string bench = std::string(kAcidIndicators) + "/" + kAcidIndicatorsAnimator + "/";
    EXPECT_TRUE(kit::AtStep(kAcidBlueLitmus));
    for (const auto& c : order) {
        SCOPED_TRACE(c.indicator);
        PressPart(bench + c.indicator);
        Run(2.8f);
        EXPECT_TRUE(kit::AtStep(c.stepAfter));
    }
    // Reset: nothing is tested on the bench again, so the methyl orange first is no summary.
    Click("Canvas/ResetButton");
    Run(0.2f);
    EXPECT_TRUE(kit::AtStep(kAcidBlueLitmus));
    // Run against the cleared record: if Reset had kept the four tests, this press would lead to
    // the summary or to some other step.
    PressPart(bench + "Conical_Flask1");
    Run(2.8f);
    EXPECT_TRUE(kit::AtStep(kAcidBlueLitmus));
}

// Each indicator's name stands just over the indicator it names (the strips' bunch, the flask), not
// floating high over the row where it reads as no one's.
TEST_F(AcidBasesIndicators, EachIndicatorsNameStandsJustOverIt) {
    const struct {
        bool base;
        const char* indicators[4];
    } benches[] = {{false, {"Blue_Litmus_Paper_Bunch", "Red_Litmus_Paper_Bunch", "Conical_Flask", "Conical_Flask1"}},
                   {true, {"Red_Litmus_Paper_Bunch1", "Blue_Litmus_Paper_Bunch1", "Conical_Flask11", "Conical_Flask12"}}};
    for (const auto& b : benches) {
        if (b.base) {
            Click("Canvas/AcidBasePanel/Tog - Base");
            Run(0.2f);
        }
        const std::string bench = b.base ? std::string(kBaseIndicators) + "/"
                                         : std::string(kAcidIndicators) + "/" + kAcidIndicatorsAnimator + "/";
        // k picks both the indicator and the station whose label must name it, so the order of the
        // names in the table has to be the order of the stations.
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(b.indicators[k]);
            GameObject* indicator = Obj(bench + b.indicators[k]);
            GameObject* label = Obj(bench + "Station" + std::to_string(k) + "IndicatorLabel");
            ASSERT_TRUE(indicator && label);
            engine::Bounds shape;
            // The first renderer's box replaces the default one. Growing the default box instead
            // would take in whatever point it starts at and make the shape larger than the
            // indicator.
            bool any = false;
            for (auto* r : indicator->GetComponentsInChildren<engine::Renderer>()) {
                if (!any) shape = r->bounds();
                shape.Encapsulate(r->bounds());
                any = true;
            }
            ASSERT_TRUE(any);
            // The label's origin is compared with the top of the whole shape: it must be above it,
            // but by less than 0.06, and close to the shape's centre in x and z.
            const Vector3 at = label->transform()->position();
            EXPECT_GT(at.y, shape.max().y) << "over the indicator, not on it";
            EXPECT_LT(at.y - shape.max().y, 0.06f) << "just over it";
            EXPECT_NEAR(at.x, shape.center.x, 0.02f) << "over this indicator, not between two";
            EXPECT_NEAR(at.z, shape.center.z, 0.03f);
        }
    }
}

// Each indicator's dropper stands in its flask: the teat rests on the flask's mouth and its glass
// stem reaches down inside (a teat alone over the neck was a red ball hanging in the air).
TEST_F(AcidBasesIndicators, EachDropperStandsInItsFlasksNeck) {
    const struct {
        bool base;
        const char* flask;
    } flasks[] = {{false, "Conical_Flask"}, {false, "Conical_Flask1"}, {true, "Conical_Flask11"}, {true, "Conical_Flask12"}};
    // Gives the world bounds of one part, or a default box if it has no renderer. The assertion in
    // the loop makes sure beforehand that the three parts exist.
    auto bounds = [](const std::string& path) {
        GameObject* go = Obj(path);
        auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
        return r ? r->bounds() : engine::Bounds{};
    };
    for (const auto& f : flasks) {
        SCOPED_TRACE(f.flask);
        if (f.base && !Obj(kBaseIndicators)) {
            Click("Canvas/AcidBasePanel/Tog - Base");
            Run(0.2f);
        }
        // The flask's name appears twice because its parts carry it as a prefix: for Conical_Flask
        // the glass is Conical_Flask/Conical_FlaskGlass.
        const std::string at = (f.base ? std::string(kBaseIndicators) + "/"
                                       : std::string(kAcidIndicators) + "/" + kAcidIndicatorsAnimator + "/") +
                               f.flask + "/" + f.flask;
        ASSERT_TRUE(Obj(at + "Glass") && Obj(at + "Teat") && Obj(at + "DropperStem"));
        const engine::Bounds glass = bounds(at + "Glass"), teat = bounds(at + "Teat"), stem = bounds(at + "DropperStem");
        EXPECT_NEAR(teat.min().y, glass.max().y, 0.006f) << "the teat rests on the flask's mouth";
        EXPECT_NEAR(teat.center.x, glass.center.x, 0.003f);
        EXPECT_NEAR(teat.center.z, glass.center.z, 0.003f);
        EXPECT_GT(stem.max().y, teat.min().y) << "the stem goes up into the teat";
        // The stem's lower end must be more than 0.06 below the mouth. Together with the check
        // above, this means it spans the neck, from inside the teat to inside the flask.
        EXPECT_LT(stem.min().y, glass.max().y - 0.06f) << "the stem reaches down into the flask";
        EXPECT_LT(std::abs(stem.center.x - glass.center.x), 0.003f) << "down the neck, not beside it";
    }
}

TEST_F(AcidBasesBench, OneBenchAtATimeAndTheActivitiesNeverAllOff) {
    struct Case {
        const char* toggle;
        const char* bench;  // the one bench on the table after it
    } cases[] = {
        {"Canvas/SubOptions/Tog - pHValue Tests", kPhValues},
        {"Canvas/SubOptions/Tog - Conductivity", kConductivity},
        {"Canvas/SubOptions/Tog - Indicator Tests", kAcidIndicators},
        {"Canvas/AcidBasePanel/Tog - Base", kBaseIndicators},
        {"Canvas/MainToggles/Tog - Acid Bases Reac with Metals", kBaseMetals},
        {"Canvas/AcidBasePanel/Tog - Acid", kAcidMetals},
        {"Canvas/MainToggles/Tog - Acid Bases Basic Properties", kBaseIndicators},
    };
    const char* all[] = {kAcidIndicators, kBaseIndicators, kAcidMetals, kBaseMetals, kPhValues, kConductivity};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        Click(c.toggle);
        Run(0.2f);
        // Counts each of the six benches after each click: the expected one must be there exactly
        // once and the other five not at all. The names are compared as strings, because comparing
        // the pointers would not compare the text.
        for (const char* b : all) EXPECT_EQ(Copies(b), std::string(b) == c.bench ? 1 : 0) << b;
        EXPECT_EQ(UIManager::instance->lastIntantiatedPrefab, c.bench);
    }
    auto* group = Obj("Canvas/MainToggles")->GetComponent<engine::ToggleGroup>();
    EXPECT_FALSE(group->allowSwitchOff) << "once chosen, an activity is always on";
}

TEST(AcidBasesGuidedVisit, LastsOneVisit) {
    struct Case {
        const char* stored;
        bool guided;
    } visits[] = {{"true", true}, {"false", false}};
    // Carries the preference from one visit to the next outside the world, which is made anew in
    // each pass. The first visit reads "true" and leaves "false"; the second reads that "false".
    std::string stored = "true";  // as the guided button left it before the next visit
    for (const Case& v : visits) {
        SCOPED_TRACE(v.stored);
        ASSERT_EQ(stored, v.stored);
        engine::testkit::TestWorld world;
        // Has to be set before the scene is loaded, because the scene turns the preference into
        // isInstructionOn and then stores "false" in its place.
        engine::Prefs::SetString("InstructionON", stored);  // the store carried over to this visit
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.1f);
        EXPECT_EQ(UIManager::instance->isInstructionOn, v.guided);
        stored = engine::Prefs::GetString("InstructionON");
        EXPECT_EQ(stored, "false");
    }
}

}  // namespace

namespace {

const std::string kSalts = std::string(kSaltSolubility) + "/";

struct AcidBasesSalts : lab_test::LabScene {
    void SetUp() override {
        LoadLab(kScene, 0.3f);
        Click("Canvas/MainToggles/Tog - Salts: Soluability");
        Run(0.2f);
    }
    GameObject* Shaker(int k) { return Obj(kSalts + "Shakers/Salt_" + std::to_string(k)); }
    // The place the manager recorded for this salt, found by its name. For a name it does not hold
    // the result is a default vector, and AtHome would then compare with that.
    Vector3 Home(int k) {
        for (auto& d : SolubilityManager::instance->allChildrenVectors)
            if (d.nameSalt == "Salt_" + std::to_string(k)) return d.posSalt;
        return {};
    }
    bool AtHome(int k) { return (Shaker(k)->transform()->position() - Home(k)).magnitude() < 1e-4f; }
    // Opens the tap and waits for it to finish. The salts are refused while the water runs, so a
    // test that shortens this wait would find its next press ignored.
    void Fill() {
        PressPart(kSalts + "FillKnob");
        Run(4.0f);
    }
    std::string Status() { return TextOf(kSalts + "LiquidStatus"); }
    // Reads the material's own colour, unlike LiquidColour, which asks the renderer for the colour
    // it draws.
    engine::Color Water() {
        return Obj(kSalts + "WaterLevel/WaterBody")->GetComponent<engine::MeshRenderer>()->material()->color();
    }
    // The water rises by stretching its object upwards, so the y scale is the level: above 0.9 the
    // tests take the beaker as full, below 0.1 as empty.
    float Level() { return Obj(kSalts + "WaterLevel")->transform()->localScale.y; }
};

// The tap reads as a tap from the student's seat: its standpipe beside the beaker (not standing in
// it), its nozzle over the beaker's mouth, and none of it up among the words over the bench.
TEST_F(AcidBasesSalts, TheTapStandsBesideTheBeakerWithItsNozzleOverIt) {
    auto screen = [](const std::string& path) {
        return engine::Camera::main()->WorldToScreenPoint(Obj(path)->transform()->position());
    };
    const Vector3 beaker = screen(kSalts + "SaltBeaker");
    const GameObject* glass = Obj(kSalts + "SaltBeaker");
    // A point 0.08 to the side of the beaker's origin, projected to the screen. Its distance from
    // the origin becomes the unit for the checks below, so they do not depend on the window's
    // size. If it were 50 pixels, the nozzle would have to be within 25 and the pipe beyond 60.
    const Vector3 rim = engine::Camera::main()->WorldToScreenPoint(glass->transform()->position() +
                                                                   Vector3{0.08f, 0, 0});
    const float halfWidth = std::abs(rim.x - beaker.x);
    const Vector3 nozzle = engine::Camera::main()->WorldToScreenPoint(
        Obj(kSalts + "Faucet/TapNozzle")->GetComponent<engine::Renderer>()->bounds().center);
    EXPECT_LT(std::abs(nozzle.x - beaker.x), halfWidth * 0.5f) << "the nozzle is over the beaker's mouth";
    const Vector3 pipe = engine::Camera::main()->WorldToScreenPoint(
        Obj(kSalts + "Faucet/TapPipe")->GetComponent<engine::Renderer>()->bounds().center);
    EXPECT_GT(std::abs(pipe.x - beaker.x), halfWidth * 1.2f) << "the standpipe stands beside the beaker";
    // The height on the screen where the text begins to count. The tap's parts must stay at least
    // 10 pixels below it.
    const float words = screen(kSalts + "Inf").y;
    for (const char* part : {"TapPipe", "TapSpout", "TapNozzle"}) {
        const engine::Bounds b = Obj(kSalts + "Faucet/" + part)->GetComponent<engine::Renderer>()->bounds();
        for (const Vector3 corner : {b.min(), b.max()})
            EXPECT_LT(engine::Camera::main()->WorldToScreenPoint(corner).y, words - 10) << part << " reaches the words";
    }
}

TEST_F(AcidBasesSalts, ASaltWaitsForWaterAndASecondClickSendsItHome) {
    PressPart(kSalts + "Shakers/Salt_1");
    Run(0.5f);
    EXPECT_TRUE(AtHome(1)) << "an empty beaker takes no salt";
    // The tap is left running for only 0.5 s, so that the next press falls while the stream is
    // still shown.
    PressPart(kSalts + "FillKnob");
    Run(0.5f);
    EXPECT_TRUE(engine::testkit::Shown(kSalts + "WaterStream"));
    PressPart(kSalts + "Shakers/Salt_1");
    Run(0.5f);
    EXPECT_TRUE(AtHome(1)) << "nor one while the tap runs";
    Run(3.5f);
    EXPECT_GT(Level(), 0.9f);
    EXPECT_FALSE(engine::testkit::Shown(kSalts + "WaterStream")) << "the tap stops when the beaker is full";
    EXPECT_TRUE(kit::AtStep(kPickSalt));
    PressPart(kSalts + "Shakers/Salt_1");
    // Short, to find the salt on its way: it has left home, and the hint has already moved on at
    // the click and not at the pour.
    Run(0.3f);
    EXPECT_FALSE(AtHome(1)) << "full: the salt glides over the beaker";
    EXPECT_TRUE(kit::AtStep(kSecondSalt));
    Run(1.5f);
    EXPECT_TRUE(Shaker(1)->GetComponent<SaltShaker>()->dispensing) << "over the beaker it pours";
    // The same salt pressed a second time. The three checks that follow belong together: the
    // shaker is home, the glide is over and the pouring has stopped. If one lagged behind, grains
    // could fall with no shaker over the beaker.
    PressPart(kSalts + "Shakers/Salt_1");
    Run(0.3f);
    EXPECT_TRUE(AtHome(1));
    EXPECT_FALSE(SolubilityManager::instance->isSaltClicked) << "the glide stops";
    EXPECT_FALSE(Shaker(1)->GetComponent<SaltShaker>()->dispensing);
}

TEST_F(AcidBasesSalts, ASolubleSaltSaturatesAndAnotherSaltStartsAfresh) {
    Fill();
    PressPart(kSalts + "Shakers/Salt_1");
    Run(0.7f);
    EXPECT_EQ(Status(), "Unsaturated");
    Run(6.0f);
    EXPECT_EQ(Status(), "Saturated") << "copper sulphate has coloured the water fully";
    const engine::Color blue = Water();
    EXPECT_GT(blue.b, blue.r + 0.5f);
    // The sediment is not due when the water first reads saturated but with the grains that fall
    // afterwards, so the shaker is left pouring for a while longer.
    Run(2.5f);
    auto* soluble = Obj(kSalts + "SoluableSediment")->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(soluble->enabled()) << "saturated and still pouring: it settles";
    PressPart(kSalts + "Shakers/Salt_2");
    // Read almost at once, to show that the first salt goes home on the click itself and does not
    // wait until the second has arrived.
    Run(0.1f);
    EXPECT_TRUE(AtHome(1)) << "the other salt sends the first one home";
    Run(0.6f);
    EXPECT_EQ(Status(), "Unsaturated");
    // Brings the time since the second click to 1.2 s, just past the clearing. The status had
    // already changed back before that.
    Run(0.5f);
    EXPECT_FALSE(soluble->enabled()) << "the solution is cleared a second after";
    EXPECT_GT(Water().r, blue.r + 0.3f) << "no longer the copper sulphate's blue";
}

// The hint after the copper sulphate moves on with whichever salt comes next (it stayed on "click
// the sodium chloride" when another was picked).
TEST_F(AcidBasesSalts, TheHintFollowsWhicheverSaltComesFirst) {
    // A student need not start with the copper sulphate the hint names: the hint moves on with
    // any first salt, to what insoluble salts do when the first one does not dissolve; the same
    // salt pressed again (sent home) moves nothing.
    struct Case {
        int salt;
        // Points to the expected step. Salts 1 to 4 lead on to a second salt, while 5 and 6 lead
        // straight to the closing step.
        const Lab::Step* next;
    } cases[] = {{1, &kSecondSalt}, {2, &kSecondSalt}, {3, &kSecondSalt},
                 {4, &kSecondSalt}, {5, &kSaltsDone},  {6, &kSaltsDone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.salt);
        // Loads the scene again for each salt, so that each one is the first on a fresh bench. For
        // the opening case this repeats the load the test framework has just done.
        SetUp();
        Fill();
        ASSERT_TRUE(kit::AtStep(kPickSalt));
        PressPart(kSalts + "Shakers/Salt_" + std::to_string(c.salt));
        Run(0.5f);
        EXPECT_TRUE(kit::AtStep(*c.next));
        PressPart(kSalts + "Shakers/Salt_" + std::to_string(c.salt));
        Run(0.5f);
        EXPECT_TRUE(kit::AtStep(*c.next)) << "sent home, the same salt is not another";
    }
}

TEST_F(AcidBasesSalts, TheHintMovesOnWithAnySecondSalt) {
    // The second salt may be soluble or not; both kinds are in the list, and both have to end at
    // the same step. The scene is loaded afresh for each, since only the first change of salt
    // after the copper sulphate is of interest.
    for (int second : {2, 3, 4, 5, 6}) {
        SCOPED_TRACE(second);
        SetUp();
        Fill();
        PressPart(kSalts + "Shakers/Salt_1");
        Run(0.5f);
        ASSERT_TRUE(kit::AtStep(kSecondSalt));
        PressPart(kSalts + "Shakers/Salt_" + std::to_string(second));
        Run(0.5f);
        EXPECT_TRUE(kit::AtStep(kSaltsDone));
    }
}

TEST_F(AcidBasesSalts, AnInsolubleSaltCloudsTheWaterAndDrainingClearsIt) {
    Fill();
    const engine::Color clear = Water();
    PressPart(kSalts + "Shakers/Salt_5");
    Run(1.5f);
    EXPECT_EQ(Status(), "Insoluble") << "with its first grains";
    Run(3.0f);
    EXPECT_GT(Water().a, clear.a + 0.2f) << "the grains cloud the water while the shaker still pours";
    // Sends the shaker home, which starts the settling. The checks at 2.5 s and at 3.5 s after it
    // lie on either side of the 3 s at which the sediment appears.
    PressPart(kSalts + "Shakers/Salt_5");
    Run(2.5f);
    EXPECT_FALSE(engine::testkit::Shown(kSalts + "Sediment")) << "not before 3 s";
    Run(1.0f);
    EXPECT_TRUE(engine::testkit::Shown(kSalts + "Sediment"));
    const engine::Color cloudy = Water();
    EXPECT_GT(cloudy.r, 0.85f);
    PressPart(kSalts + "EmptyKnob");
    Run(5.0f);
    EXPECT_LT(Level(), 0.1f);
    EXPECT_FALSE(engine::testkit::Shown(kSalts + "Sediment"));
    // The beaker's collider is the lock: switched off once the water is drained, it keeps salts
    // from being taken until there is water again.
    EXPECT_FALSE(Obj(kSalts + "SaltBeaker")->GetComponent<engine::Collider>()->enabled()) << "the salts are locked";
    PressPart(kSalts + "Shakers/Salt_3");
    Run(0.5f);
    EXPECT_TRUE(AtHome(3));
    // Red is compared because the clouding had pushed it above 0.85, so a fall shows that the
    // cloud has gone.
    EXPECT_LT(Water().r, cloudy.r) << "drained, the water is clear again";
}

TEST_F(AcidBasesSalts, ResetGivesAFreshBenchOfSalts) {
    Fill();
    PressPart(kSalts + "Shakers/Salt_3");
    Run(6.0f);
    // Kept only to be compared as an address. After the Reset the object may be gone, so it must
    // not be used for anything else.
    GameObject* used = Obj(std::string(kSaltSolubility));
    Click("Canvas/ResetButton");
    Run(0.2f);
    GameObject* fresh = Obj(std::string(kSaltSolubility));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, used);
    EXPECT_EQ(Copies(kSaltSolubility), 1);
    EXPECT_LT(Level(), 0.1f) << "the fresh beaker is empty";
    EXPECT_TRUE(AtHome(3));
    EXPECT_TRUE(kit::AtStep(kFillBeaker));
    // Longer than the one second after which a solution is cleared, so a status written late by
    // the old bench would show up here.
    Run(1.2f);
    EXPECT_EQ(Status(), "");
}

}  // namespace

namespace {

TEST_F(AcidBasesBench, TheInformationPagesOpenEachActivity) {
    struct Case {
        const char* button;
        // A null pointer marks the page that leads to no bench at once. In that case the guidance
        // has to ask for the acid or the base instead.
        const char* bench;  // what stands on the table after it (none: acid or base still to choose)
    } cases[] = {{"InfopHInfo", kPhValues},
                 {"InfoConductivityInfo", kConductivity},
                 {"InfoMetalReactionInfo", nullptr},
                 {"InfoSaltSolutionInfo", kSaltSolubility},
                 {"InfoBasicInfo", kBaseIndicators}};
    auto* pages = engine::testkit::Any("Info1 (2)")->GetComponent<engine::Canvas>();
    EXPECT_FALSE(pages->enabled()) << "the pages wait for their button";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The pages have closed after the previous row, so they are opened again for each button.
        // The bench left by that row is still on the table and has to give way.
        Click("Canvas/InfoButton");
        ASSERT_TRUE(pages->enabled());
        Click(std::string("Info1 (2)/InfoPage/") + c.button);
        Run(0.2f);
        EXPECT_FALSE(pages->enabled()) << "the pages close on the way to the bench";
        if (c.bench)
            EXPECT_EQ(Copies(c.bench), 1);
        else
            EXPECT_TRUE(kit::AtStep(kChooseAcidOrBase));
    }
}

TEST_F(AcidBasesConductivity, ASolutionWaitsForTheClosedCircuit) {
    // Clicked before the circuit, a beaker is not poured: no formula, no lamp, no glowing bulb in
    // an open circuit, the hint still on the circuit.
    for (const char* beaker : {"Cond_bkr3", "Cond_bkr8", "Cond_bkr7"}) {
        // The three beakers belong to the three circuits: Cond_bkr3 to the first, Cond_bkr8 to the
        // second and Cond_bkr7 to the third, so each text field has one solution that could have
        // written to it.
        SCOPED_TRACE(beaker);
        PressIn(beaker);
        // Waits well beyond the time a pour needs, so that a delayed effect would have appeared
        // before the checks.
        Run(2.0f);
        EXPECT_EQ(TextOf(std::string(kConductivity) + "/TextA"), "");
        EXPECT_EQ(TextOf(std::string(kConductivity) + "/TextB"), "");
        EXPECT_EQ(TextOf(std::string(kConductivity) + "/TextC"), "");
        EXPECT_FLOAT_EQ(LightIntensity(RaycastHitScript::kYellowLight), 0);
        EXPECT_FLOAT_EQ(LightIntensity(RaycastHitScript::kBlueLight), 0);
        EXPECT_FALSE(Glows("Bulb1"));
        EXPECT_FALSE(Glows("Bulb2"));
        EXPECT_FALSE(engine::testkit::Shown("Canvas/ConductivityInference"));
        EXPECT_TRUE(kit::AtStep(kCondCircuit));
    }
    PressIn("Electric_Circuit");
    PressIn("Cond_bkr3");
    EXPECT_EQ(TextOf(std::string(kConductivity) + "/TextA"), "CH<sub>3</sub>COOH");
    // Reset opens the switches again.
    Click("Canvas/ResetButton");
    Run(0.2f);
    // Cond_bkr1 would light the bulb in a closed circuit, so a dark bulb and an empty label show
    // that the Reset really opened it.
    PressIn("Cond_bkr1");
    EXPECT_EQ(TextOf(std::string(kConductivity) + "/TextA"), "");
    EXPECT_FALSE(Glows("Bulb1"));
}

TEST_F(AcidBasesConductivity, AFilledCellShowsTheInferenceAgainUntilTheNextCircuitClick) {
    PressIn("Electric_Circuit");
    PressIn("Cond_bkr1");
    // The flag is set by an event during the pour and not by the click, so the test waits for it
    // before reading it.
    Run(1.0f);
    EXPECT_TRUE(h->isFirstContainerFilled) << "the pour's event: the first cell is filled";
    EXPECT_FALSE(h->isSecondContainerFilled);
    engine::testkit::Obj("Canvas/ConductivityInference")->SetActive(false);
    PressIn("Cond_bkr2");
    EXPECT_TRUE(engine::testkit::Shown("Canvas/ConductivityInference")) << "a filled first cell shows it again";
    // The same click that closes the circuit also clears the record of filled cells, so the next
    // solution starts as if none had been poured.
    PressIn("Electric_Circuit");
    EXPECT_FALSE(h->isFirstContainerFilled) << "a circuit click empties the flags";
}

}  // namespace

namespace {

float Fov() { return engine::Camera::main()->fieldOfView; }

TEST_F(AcidBasesPhBench, TheCameraZoomsWithinItsGuardsAndATapNeverTurnsIt) {
    MouseMovement* mm = MouseMovement::instance.get();
    ASSERT_NE(mm, nullptr);
    struct Case {
        // The starting field of view, set directly. Zooming changes it by 1, from 40 to 39 or from
        // 60 to 61. At 20 or below zooming in does nothing, and at 80 or above zooming out does
        // nothing; a value already outside, such as 85, is not pulled back.
        float from;
        bool in;
        float to;
    } cases[] = {{20, true, 20}, {19, true, 19}, {40, true, 39}, {80, false, 80}, {85, false, 85}, {60, false, 61}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        engine::Camera::main()->fieldOfView = c.from;
        c.in ? mm->CameraZoomIn() : mm->CameraZoomOut();
        EXPECT_FLOAT_EQ(Fov(), c.to);
    }
    // Well between the two guards, so that a zoom in either direction would be visible in what
    // follows.
    engine::Camera::main()->fieldOfView = 50;
    // A click on the bench (press and release where it was pressed) leaves the view as it is.
    GameObject* cam = Obj("Main Camera");
    const Vector3 at = cam->transform()->position();
    PressPart(kPh + "Beakers/Beaker4");
    Run(0.2f);
    EXPECT_LT((cam->transform()->position() - at).magnitude(), 1e-5f);
    // While the probe is held the wheel still zooms.
    DragProbeTo("Beaker4", false);
    // The drag above left the button down, so this turn of the wheel comes while the probe is
    // held. A positive scroll narrows the field of view.
    engine::HeadlessInput::Scroll(1);
    Run(0.05f);
    EXPECT_LT(Fov(), 50.f);
    engine::HeadlessInput::ReleaseMouse();
    Run(0.1f);
}

}  // namespace
