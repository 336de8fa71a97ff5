// The refraction bench: Snell's law, the critical angle, the lateral shift and the judgement of the
// typed values as tables of cases, then the bench's own scene headless, as a student uses it: the
// laser turned by a drag, the beam's real path through each medium, total internal reflection, the
// measuring and its check, the views and the guided mode's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/bending_of_light/Beam.h"
#include "experiments/physics/bending_of_light/CameraSwitchBendingOfLight.h"
#include "experiments/physics/bending_of_light/InstructionDataScriptBendingOfLight.h"
#include "experiments/physics/bending_of_light/Laser.h"
#include "experiments/physics/bending_of_light/Optics.h"
#include "experiments/physics/bending_of_light/Panel.h"
#include "experiments/physics/bending_of_light/ProtractorDrag.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace BendingOfLight;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/bending_of_light/scenes/BendingOfLight.json";
constexpr float kDeg = 3.14159265f / 180.f;

// ---- the numbers ----

TEST(BendingOfLightOptics, SnellsLawAndTheCriticalAngleOfEachMedium) {
    const float kNone = std::nanf("");
    struct Case {
        const char* medium;
        float n;
        float i;
        float intoMedium;   // degrees, from air into the medium
        float outOfMedium;  // from the medium into air (NaN: cannot leave)
        float critical;
    } cases[] = {
        {"glass", 1.5f, 30, 19.47f, 48.59f, 41.81f},
        {"water", 1.33f, 30, 22.08f, 41.68f, 48.75f},
        {"boiling water", 1.31f, 30, 22.43f, 40.92f, 49.76f},
        {"vegetable oil", 1.5f, 45, 28.13f, kNone, 41.81f},
        {"water", 1.33f, 48.6f, 34.33f, 86.07f, 48.75f},
        {"water", 1.33f, 48.8f, 34.45f, kNone, 48.75f},
        {"boiling water", 1.31f, -20, -15.14f, -26.62f, 49.76f},
    };
    for (const Case& c : cases) {
        const auto in = RefractionAngle(c.i, 1, c.n);
        ASSERT_TRUE(in.has_value()) << c.medium;
        EXPECT_NEAR(*in, c.intoMedium, 0.01f) << c.medium << " at " << c.i;
        const auto out = RefractionAngle(c.i, c.n, 1);
        if (std::isnan(c.outOfMedium)) {
            EXPECT_FALSE(out.has_value()) << c.medium << " at " << c.i << " reflects totally";
        } else {
            ASSERT_TRUE(out.has_value()) << c.medium << " at " << c.i;
            EXPECT_NEAR(*out, c.outOfMedium, 0.01f) << c.medium << " at " << c.i;
        }
        EXPECT_NEAR(CriticalAngle(c.n), c.critical, 0.01f) << c.medium;
    }
    EXPECT_EQ(CriticalAngle(1), 90.f);  // air into air never reflects totally
}

TEST(BendingOfLightOptics, TheLateralShiftOfASlab) {
    struct Case {
        float t, i, n, shift;
    } cases[] = {{5, 30, 1.5f, 0.9695f},
                 {5, 50, 1.5f, 1.9211f},
                 {5, 40, 1.33f, 1.0994f},
                 {5, -30, 1.5f, 0.9695f},
                 {5, 0, 1.5f, 0}};
    for (const Case& c : cases) {
        const float r = *RefractionAngle(c.i, 1, c.n);
        EXPECT_NEAR(LateralShift(c.t, c.i, r), c.shift, 1e-3f) << c.i << " in " << c.n;
    }
}

TEST(BendingOfLightOptics, TypedAnglesAndShiftsAreJudgedAsTheirText) {
    struct Angle {
        const char* typed;
        float expected;
        bool right;
    } angles[] = {{"30", 30.4f, true},   {"31", 30.4f, true},  {"29", 30.4f, true},   {"30.4", 30.4f, false},
                  {"32", 30.4f, false},  {"28", 30.4f, false}, {"abc", 30.4f, false}, {" 30 ", 30.4f, true},
                  {"-30", 30.4f, false}, {"1e1", 10.f, false}, {"", 30.f, false},     {" ", 30.f, false}};
    for (const Angle& a : angles)
        EXPECT_EQ(AngleEntryRight(a.typed, a.expected), a.right) << "'" << a.typed << "'";
    struct Shift {
        const char* typed;
        bool right;
    } shifts[] = {{"1", true},    {"1.3", true}, {"1.4", true},  {"1.2", true}, {"1.26", false},
                  {"1.5", false}, {"2", false},  {"1.1", false}, {"x", false},  {"1,3", false}};
    for (const Shift& s : shifts)
        EXPECT_EQ(ShiftEntryRight(s.typed, 1.26f), s.right) << "'" << s.typed << "'";
    EXPECT_TRUE(EntryEmpty(" "));
    EXPECT_TRUE(EntryEmpty(""));
    EXPECT_FALSE(EntryEmpty(" 3"));
}

// ---- the bench ----

const std::string kMedia = "Canvas/MediumPanel/";
const std::string kRare = "Canvas/AngleMeasure/RarerEntries/";
const std::string kDense = "Canvas/AngleMeasure/DenserEntries/";

struct RefractionBench : ::testing::Test {
    engine::testkit::TestWorld world;
    LaserRotation* laser = nullptr;
    ::BendingOfLight::BendingOfLight* beam = nullptr;
    UIManagerBendingOfLight* ui = nullptr;
    CameraSwitchBendingOfLight* views = nullptr;
    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.2f);
        laser = LaserRotation::instance.get();
        beam = ::BendingOfLight::BendingOfLight::instance.get();
        ui = UIManagerBendingOfLight::instance.get();
        views = CameraSwitchBendingOfLight::instance.get();
        ASSERT_TRUE(laser && beam && ui && views);
        Click("LessonCanvas/ComponentPanel/SimulationButton");
        world.RunFor(1.0f);
        if (Shown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(0.5f);
    }
    void Click(const std::string& path) {
        engine::testkit::Click(world, path);
        world.RunFor(0.1f);
    }
    // A press on the laser where the camera sees it, moved `dy` pixels up the screen, let go.
    void DragLaser(float dy) {
        auto* box = laser->laserObject->GetComponent<engine::Collider>();
        ASSERT_NE(box, nullptr);
        const Vector3 at = engine::Camera::main()->WorldToScreenPoint(box->bounds().center);
        engine::HeadlessInput::Drag({at.x, at.y}, {at.x, at.y + dy}, 12);
        world.RunFor(0.3f);
    }
    // Turns the laser by drags until its angle of incidence passes `want` (same sign).
    void TurnLaserPast(float want) {
        for (int k = 0; k < 40 && std::fabs(laser->incidentAngle) < std::fabs(want); ++k)
            DragLaser(want > 0 ? 40.f : -40.f);
    }
    const std::array<Vector3, 4>& Points() { return beam->GetLinePointsInWorldSpace(); }
    Vector3 O() { return beam->incidencePoint->position(); }
    // The signed angle (degrees) of a direction from the bench's normal, as the laser's angles run.
    float AngleFromNormal(Vector3 d, float baseSign = 1) {
        const Vector3 n = beam->Normal() * baseSign;
        d.y = 0;
        d = d.normalized();
        const float c = Vector3::Dot(d, n);
        const float s = Vector3::Dot(Vector3::Cross(n, d), Vector3::up());
        return std::atan2(s, c) / kDeg;
    }
    engine::Color FieldColour(const std::string& path) {
        return engine::testkit::Any(path)->GetComponent<engine::Image>()->color;
    }
};

TEST_F(RefractionBench, TheLaserTurnsByADragInTheTopViewAndItsAngleOfIncidenceIsRead) {
    EXPECT_NEAR(laser->incidentAngle, 0, 0.01f);
    DragLaser(80);
    const float i = laser->incidentAngle;
    EXPECT_GT(i, 3);
    // The incident ray runs from the laser's nose to the point of incidence at that angle.
    EXPECT_NEAR(AngleFromNormal(Points()[1] - Points()[0]), i, 0.05f);
    EXPECT_EQ(TextOf("Canvas/Readouts/IncidentAngleText"),
              "Incident Angle=" + engine::FormatFixed(std::fabs(i), 2));
    EXPECT_TRUE(Shown("RefractionBench/AngleWorldUI/IAndRAngle/IAngleUp"));
    EXPECT_EQ(TextOf("RefractionBench/AngleWorldUI/IAndRAngle/IAngleUp/IAngleUpText"),
              "i = " + Whole(std::fabs(i)) + "\xC2\xB0");
    // The turn stops at 50 degrees either way.
    TurnLaserPast(60);
    EXPECT_LE(laser->incidentAngle, 50.01f);
    TurnLaserPast(-60);
    EXPECT_GE(laser->incidentAngle, -50.01f);
    // In the front view a drag does not turn it, and the hint says where it turns.
    Click("Canvas/CamButtons/FrontViewButton");
    world.RunFor(1.0f);
    const float before = laser->incidentAngle;
    DragLaser(60);
    EXPECT_NEAR(laser->incidentAngle, before, 0.01f);
    EXPECT_TRUE(Shown("Canvas/UseTopViewHint"));
    world.RunFor(3.0f);
    EXPECT_FALSE(Shown("Canvas/UseTopViewHint"));
}

TEST_F(RefractionBench, TheBeamBendsByEachMediumsIndexAndLeavesTheSlabShiftedSideways) {
    struct Case {
        const char* button;
        float n;
        const char* index;
    } cases[] = {
        {"GlassButton", 1.5f, "1.5"}, {"WaterButton", 1.33f, "1.33"}, {"BoilingWaterButton", 1.31f, "1.31"}};
    for (const Case& c : cases) {
        Click(kMedia + c.button);
        EXPECT_EQ(TextOf("Canvas/IndexRow/IndexText"), c.index) << c.button;
        for (float turn : {90.f, -150.f}) {
            DragLaser(turn);
            world.RunFor(0.1f);
            const float i = laser->incidentAngle;
            ASSERT_GT(std::fabs(i), 5) << c.button;
            const auto& p = Points();
            const float r = std::asin(std::sin(i * kDeg) / c.n) / kDeg;
            // Into the medium at the point of incidence, bent towards the normal by Snell's law.
            EXPECT_NEAR(Vector3::Distance(p[1], O()), 0, 1e-4f) << c.button;
            EXPECT_NEAR(AngleFromNormal(p[2] - p[1]), r, 0.05f) << c.button << " at " << i;
            // Out at the far face, 5 cm on, parallel to the incident ray again.
            EXPECT_NEAR(p[2].x - O().x, 0.5f, 0.002f) << c.button;
            EXPECT_NEAR(AngleFromNormal(p[3] - p[2]), i, 0.05f) << c.button;
            // Shifted sideways by t sin(i - r) / cos r (in the bench's units, 10 cm each).
            const Vector3 d = (p[1] - p[0]).normalized();
            const Vector3 gap = p[2] - p[1];
            const float shift = std::fabs(Vector3::Dot(Vector3::Cross(d, gap), Vector3::up()));
            EXPECT_NEAR(shift * 10, LateralShift(5, i, r), 0.01f) << c.button << " at " << i;
            EXPECT_NEAR(AngleCalculations::instance->anglerefraction1Case, r, 0.01f);
        }
        laser->ResetLaserRotation();
        world.RunFor(0.1f);
    }
    // Without a medium the beam runs straight on whatever the laser's angle.
    Click(kMedia + "WithoutMediumButton");
    DragLaser(90);
    const auto& p = Points();
    EXPECT_NEAR(AngleFromNormal(p[3] - p[1]), laser->incidentAngle, 0.05f);
    EXPECT_EQ(TextOf("Canvas/IndexRow/IndexText"), "1");
    EXPECT_FALSE(Shown("Canvas/MediumName"));
    EXPECT_NEAR(beam->criticalAngle, 49.8f, 1e-4f);  // kept from the last medium, boiling water
}

TEST_F(RefractionBench, OutOfTheTankTheBeamBendsAwayOrIsTotallyReflectedPastTheCriticalAngle) {
    Click("Canvas/DenserToRarerButton");
    EXPECT_TRUE(Shown(kMedia + "VegetableOilButton"));
    EXPECT_FALSE(Shown(kMedia + "GlassButton"));
    struct Case {
        const char* button;
        const char* name;
        float n;
        float critical;
    } cases[] = {{"VegetableOilButton", "Vegetable Oil", 1.5f, 41.8f},
                 {"WaterButton", "Water", 1.33f, 48.7f},
                 {"BoilingWaterButton", "Boiling Water", 1.31f, 49.8f}};
    for (const Case& c : cases) {
        Click(kMedia + c.button);
        EXPECT_EQ(TextOf("Canvas/MediumName/MediumNameText"), c.name);
        EXPECT_TRUE(Shown(std::string("RefractionBench/") + (c.n == 1.5f    ? "OilTankLarge"
                                                             : c.n == 1.33f ? "WaterTankLarge"
                                                                            : "BoilingWaterTankLarge")));
        EXPECT_NEAR(beam->criticalAngle, c.critical, 1e-4f);
        laser->ResetLaserRotation();
        DragLaser(40);
        float i = laser->incidentAngle;
        ASSERT_GT(i, 2);
        ASSERT_LT(i, c.critical);
        // Out into air, bent away from the normal.
        const float out = std::asin(c.n * std::sin(i * kDeg)) / kDeg;
        EXPECT_FALSE(beam->totalReflection);
        EXPECT_NEAR(AngleFromNormal(Points()[3] - O()), out, 0.05f) << c.name;
        EXPECT_GT(out, i);
        EXPECT_FALSE(Shown("Canvas/Controls/CriticalAngleButton"));
        // Past the critical angle: back into the tank, at the angle it came.
        TurnLaserPast(50);
        i = laser->incidentAngle;
        ASSERT_GE(i, c.critical) << c.name;
        EXPECT_TRUE(beam->totalReflection) << c.name;
        EXPECT_NEAR(AngleFromNormal(Points()[3] - O(), -1), -i, 0.05f) << c.name;
        EXPECT_LT(Points()[3].x, O().x);
        EXPECT_TRUE(Shown("Canvas/Controls/CriticalAngleButton"));
        EXPECT_EQ(kit::GetText(ui->rAngleTextDown.get()), "r = " + Whole(i) + "\xC2\xB0");
        // A negative angle reflects on the other side.
        TurnLaserPast(-50);
        i = laser->incidentAngle;
        EXPECT_TRUE(beam->totalReflection) << c.name;
        EXPECT_NEAR(AngleFromNormal(Points()[3] - O(), -1), -i, 0.05f) << c.name;
    }
}

// The notes that slide down from the top edge while measuring come one at a time, each long enough
// to read: a check a few seconds after the laser locked once had the lock's note, going up, take the
// tolerance note with it as it came down (both crossing the title), then the note on Close beside it.
TEST_F(RefractionBench, TheMeasuringNotesComeOneAtATimeEachLongEnoughToRead) {
    Click("Canvas/Controls/MeasureButton");
    DragLaser(120);
    world.RunFor(0.7f);
    ASSERT_TRUE(Shown("Canvas/AngleMeasure"));
    world.RunFor(3.8f);  // reading the protractor and the scale
    engine::testkit::Type(world, kRare + "IncidenceField", "25");
    engine::testkit::Type(world, kRare + "RefractionField", "18");
    engine::testkit::Type(world, kRare + "EmergenceField", "24");
    engine::testkit::Type(world, kRare + "ShiftField", "0.7");
    world.Step();
    Click(kRare + "CheckRareButton");
    const char* notes[] = {"Canvas/LaserLockMessage", "Canvas/ToleranceMessage", "Canvas/CloseMessage"};
    float seen[3] = {0, 0, 0};
    for (float t = 0; t < 10; t += 1.f / 60.f) {
        world.Step();
        int down = 0;
        for (int n = 0; n < 3; ++n) {
            const engine::Rect r =
                engine::RectTransformUtility::ScreenRect(engine::testkit::Any(notes[n])->transform());
            // In sight when more than a sliver of it is inside the screen's top edge.
            const float inside =
                std::min(r.y + r.height, static_cast<float>(engine::Screen::height())) - std::max(r.y, 0.f);
            if (inside > 4) ++down, seen[n] += 1.f / 60.f;
        }
        ASSERT_LE(down, 1) << "two notes at once " << t << " s after the check";
    }
    EXPECT_GE(seen[1], 3.5f) << "the tolerance note stays to be read";
    EXPECT_GE(seen[2], 3.5f) << "then the note on Close";
}

// After a check the note that slides down and the guidance name the same next step: outside the
// guided mode Stop measuring, with no hand at Close (the note once said "Press Close on the entry
// panel to measure again" while the guidance said "Press Stop measuring.").
TEST_F(RefractionBench, AfterACheckTheNoteAndTheGuidanceNameOneNextStep) {
    Click("Canvas/Controls/MeasureButton");
    DragLaser(120);
    world.RunFor(0.7f);
    ASSERT_TRUE(Shown("Canvas/AngleMeasure"));
    for (const char* f : {"IncidenceField", "RefractionField", "EmergenceField"})
        engine::testkit::Type(world, kRare + f, "20");
    engine::testkit::Type(world, kRare + "ShiftField", "0.5");
    world.Step();
    Click(kRare + "CheckRareButton");
    world.RunFor(6);
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kLeaveMeasure)) << "the guidance: Press Stop measuring.";
    EXPECT_EQ(TextOf("Canvas/CloseMessage"), "Press Stop measuring to go on");
    EXPECT_NE(laser->closeBWarningMssg->anchoredPosition, laser->messageHiddenAt) << "the note is down";
    EXPECT_FALSE(Shown("Canvas/AngleMeasure/RarerEntries/HandRare"));
    // That step taken, the note goes and the guidance moves on.
    Click("Canvas/Controls/MeasureExitButton");
    EXPECT_GT(kit::GuidanceCounter(), kit::StepIndex(kLeaveMeasure));
    EXPECT_FALSE(Shown("Canvas/AngleMeasure"));
    world.RunFor(1);
    EXPECT_EQ(laser->closeBWarningMssg->anchoredPosition, laser->messageHiddenAt);
}

// The critical-angle picture names its angle where the student can read it: the caption's letters
// stand clear of the laser lying in the tank, for each liquid and the laser turned either way.
TEST_F(RefractionBench, TheCriticalAnglesCaptionStandsClearOfTheLaser) {
    struct Case {
        const char* medium;
        float past;
        const char* picture;
    } cases[] = {{"VegetableOilButton", 50, "CriticalAngleOilDown"},
                 {"WaterButton", 52, "CriticalAngleWaterDown"},
                 {"BoilingWaterButton", -52, "CriticalAngleBoilingWaterUp"}};
    // The screen rectangle round a set of world points.
    struct Rect {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        void Add(Vector3 w) {
            const Vector3 s = engine::Camera::main()->WorldToScreenPoint(w);
            x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
        }
        bool Meets(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medium);
        SetUp();
        Click("Canvas/DenserToRarerButton");
        Click(kMedia + c.medium);
        TurnLaserPast(c.past);
        Click("Canvas/Controls/CriticalAngleButton");
        world.RunFor(0.5f);
        ASSERT_TRUE(Shown(std::string("RefractionBench/") + c.picture));
        GameObject* caption =
            engine::testkit::Any(std::string("RefractionBench/") + c.picture + "/CriticalText");
        ASSERT_NE(caption, nullptr);
        EXPECT_NE(TextOf(caption).find("Critical angle c ="), std::string::npos);
        // The caption's letters: about 0.3 either side of its middle along the paper, 0.04 across.
        Rect words, laserBox;
        const Vector3 mid = caption->transform()->position();
        for (float dx : {-0.33f, 0.33f})
            for (float dz : {-0.04f, 0.04f}) words.Add(mid + Vector3{dx, 0, dz});
        const engine::Bounds b = laser->laserObject->GetComponent<engine::Collider>()->bounds();
        for (float sx : {-1.f, 1.f})
            for (float sy : {-1.f, 1.f})
                for (float sz : {-1.f, 1.f})
                    laserBox.Add(b.center + Vector3{sx * b.extents.x, sy * b.extents.y, sz * b.extents.z});
        EXPECT_FALSE(words.Meets(laserBox))
            << "the caption at " << words.x0 << ".." << words.x1 << ", " << words.y0 << ".." << words.y1
            << " lies under the laser at " << laserBox.x0 << ".." << laserBox.x1 << ", " << laserBox.y0
            << ".." << laserBox.y1;
    }
}

TEST_F(RefractionBench, TheCriticalAngleViewShowsTheGrazingRayAndGivesTheLaserBack) {
    Click("Canvas/DenserToRarerButton");
    Click(kMedia + "WaterButton");
    TurnLaserPast(50);
    Click("Canvas/Controls/CriticalAngleButton");
    EXPECT_TRUE(Shown("RefractionBench/CriticalAngleWaterDown"));
    EXPECT_FALSE(Shown("RefractionBench/LaserBeam"));
    world.RunFor(0.3f);
    EXPECT_FALSE(Shown("RefractionBench/FlareGlow")) << "no glow where no beam ends";
    EXPECT_FALSE(laser->Draggable());
    EXPECT_FALSE(Shown("RefractionBench/Target"));
    EXPECT_NEAR(laser->incidentAngle, CriticalAngle(1.33f), 0.05f);  // posed at the critical angle
    EXPECT_FALSE(ui->glassB->interactable || ui->vegetableOilB->interactable || ui->hotWaterB->interactable);
    EXPECT_FALSE(ui->laserInRarerB->interactable);
    Click("Canvas/Controls/ExitCriticalButton");
    EXPECT_FALSE(Shown("RefractionBench/CriticalAngleWaterDown"));
    EXPECT_TRUE(Shown("RefractionBench/LaserBeam"));
    world.RunFor(0.3f);
    EXPECT_TRUE(Shown("RefractionBench/FlareGlow")) << "the beam's glow back where it ends";
    EXPECT_TRUE(Shown("RefractionBench/Target"));
    EXPECT_TRUE(laser->Draggable());
    EXPECT_FALSE(ui->isLaserInRarer);
    EXPECT_TRUE(ui->vegetableOilB->interactable && ui->laserInRarerB->interactable);
}

// The measuring tools' buttons stand inside their panel: the scale's row hung below the panel's foot.
TEST_F(RefractionBench, TheMeasuringToolsButtonsStandInsideTheirPanel) {
    Click("Canvas/Controls/MeasureButton");
    ASSERT_TRUE(Shown("Canvas/MeasureTools"));
    const engine::Rect panel =
        engine::RectTransformUtility::ScreenRect(engine::testkit::Any("Canvas/MeasureTools")->transform());
    for (const char* b : {"ProtractorButton", "ProtractorNumberButton", "ProtractorTurnButton", "ScaleButton",
                          "ScaleMoveButton", "ScaleTurnButton"}) {
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(
            engine::testkit::Any(std::string("Canvas/MeasureTools/") + b)->transform());
        EXPECT_TRUE(panel.Contains({r.x, r.y}) && panel.Contains({r.x + r.width, r.y + r.height}))
            << b << " from y " << r.y << " to " << r.y + r.height << ", the panel from " << panel.y << " to "
            << panel.y + panel.height;
    }
}

TEST_F(RefractionBench, MeasuredAnglesAndTheShiftAreCheckedWithinTheirTolerance) {
    Click("Canvas/Controls/MeasureButton");
    EXPECT_TRUE(ui->isMeasure);
    EXPECT_TRUE(Shown("Canvas/MeasureTools"));
    EXPECT_FALSE(Shown("Canvas/CamButtons"));
    DragLaser(120);
    world.RunFor(0.7f);
    // Let go, the laser locks for measuring and the entry panel opens.
    ASSERT_TRUE(Shown("Canvas/AngleMeasure"));
    EXPECT_FALSE(laser->Draggable());
    const float i = std::fabs(laser->incidentAngle);
    const float r = std::fabs(AngleCalculations::instance->anglerefraction1Case);
    const float shift = LateralShift(5, i, r);
    // A student who misreads by one degree is still right; by two, or a word, is not.
    engine::testkit::Type(world, kRare + "IncidenceField", Whole(i + 1));
    engine::testkit::Type(world, kRare + "RefractionField", Whole(r + 2));
    engine::testkit::Type(world, kRare + "EmergenceField", "abc");
    EXPECT_FALSE(laser->checkValueButton_Rarer->interactable);  // the shift is still empty
    engine::testkit::Type(world, kRare + "ShiftField", OneDecimal(shift));
    world.Step();
    EXPECT_TRUE(laser->checkValueButton_Rarer->interactable);
    Click(kRare + "CheckRareButton");
    EXPECT_EQ(FieldColour(kRare + "IncidenceField"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(FieldColour(kRare + "RefractionField"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(FieldColour(kRare + "EmergenceField"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(FieldColour(kRare + "ShiftField"), engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(Shown("Canvas/CorrectedRarer"));
    EXPECT_EQ(TextOf("Canvas/CorrectedRarer/Corrected1"), "Refracted Angle(~) =  " + Whole(r) + " \xC2\xB0");
    EXPECT_EQ(TextOf("Canvas/CorrectedRarer/Corrected3"), "Lateral Shift(~) =  " + OneDecimal(shift) + " cm");
    EXPECT_NEAR(laser->lateralShift, shift, 1e-4f);
    EXPECT_FALSE(Shown(kRare + "CheckRareButton"));
    // Close: the fields empty and white, the laser free again and back at rest.
    Click("Canvas/AngleMeasure/CloseEntriesButton");
    EXPECT_FALSE(Shown("Canvas/AngleMeasure"));
    EXPECT_TRUE(laser->Draggable());
    EXPECT_EQ(FieldColour(kRare + "IncidenceField"), engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(EntryEmpty(laser->incidentText->text()));
    EXPECT_NEAR(laser->incidentAngle, 0, 0.01f);
    // The check's messages still to come are dropped with the panel: none slides down later.
    world.RunFor(2.0f);
    EXPECT_EQ(laser->closeBWarningMssg->anchoredPosition, laser->messageHiddenAt);
    EXPECT_FALSE(Shown("Canvas/AngleMeasure/RarerEntries/HandRare"));
    // A release after a turn of 2 degrees or less does not lock it.
    DragLaser(4);
    world.RunFor(0.7f);
    EXPECT_FALSE(Shown("Canvas/AngleMeasure"));
    // Leaving the measure mode gives the views back.
    Click("Canvas/Controls/MeasureExitButton");
    EXPECT_FALSE(ui->isMeasure);
    EXPECT_TRUE(Shown("Canvas/CamButtons"));
}

TEST_F(RefractionBench, InTheTankTheSecondEntryIsTheReflectedAngleOnceTheBeamCannotLeave) {
    Click("Canvas/DenserToRarerButton");
    Click(kMedia + "WaterButton");
    Click("Canvas/Controls/MeasureButton");
    DragLaser(450);  // one turn past the critical angle, then let go
    world.RunFor(0.7f);
    ASSERT_GE(laser->incidentAngle, 48.8f);
    ASSERT_TRUE(Shown("Canvas/AngleMeasure"));
    EXPECT_TRUE(Shown(kDense));
    EXPECT_FALSE(Shown(kRare));
    const float i = std::fabs(laser->incidentAngle);
    engine::testkit::Type(world, kDense + "IncidenceDenseField", Whole(i));
    engine::testkit::Type(world, kDense + "ReflectiveField", Whole(i - 1));
    world.Step();
    Click(kDense + "CheckDenseButton");
    EXPECT_EQ(FieldColour(kDense + "ReflectiveField"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(TextOf("Canvas/CorrectedDenser/CorrectedDense1"),
              "Reflective Angle(~) =  " + Whole(i) + " \xC2\xB0");
}

// The corrected value of the tank's second entry names the ray as the student sees it leave: refracted
// out into the air below the critical angle, reflected back past it.
TEST_F(RefractionBench, InTheTankTheCorrectedValueNamesTheRayAsItLeaves) {
    struct Turn {
        float drag;
        bool reflected;
        const char* label;
    };
    for (const Turn& turn :
         {Turn{250, false, "Refracted Angle(~) =  "}, Turn{450, true, "Reflective Angle(~) =  "}}) {
        SCOPED_TRACE(turn.label);
        Click("Canvas/Controls/ResetButton");
        Click("Canvas/DenserToRarerButton");
        Click(kMedia + "WaterButton");
        Click("Canvas/Controls/MeasureButton");
        DragLaser(turn.drag);
        world.RunFor(0.7f);
        ASSERT_TRUE(Shown("Canvas/AngleMeasure"));
        EXPECT_EQ(beam->totalReflection, turn.reflected);
        const float i = std::fabs(laser->incidentAngle);
        const float leaving = turn.reflected ? i : std::asin(1.33f * std::sin(i * kDeg)) / kDeg;
        engine::testkit::Type(world, kDense + "IncidenceDenseField", Whole(i));
        engine::testkit::Type(world, kDense + "ReflectiveField", Whole(leaving));
        world.Step();
        Click(kDense + "CheckDenseButton");
        EXPECT_EQ(FieldColour(kDense + "ReflectiveField"), engine::Color(0, 1, 0, 1));
        EXPECT_EQ(TextOf("Canvas/CorrectedDenser/CorrectedDense1"),
                  turn.label + Whole(leaving) + " \xC2\xB0");
        Click("Canvas/AngleMeasure/CloseEntriesButton");
        Click("Canvas/Controls/MeasureExitButton");
    }
}

TEST_F(RefractionBench, TheTopViewZoomsWithTheWheelAndTheBeamKeepsItsWidthOnTheScreen) {
    auto* cam = engine::Camera::main();
    EXPECT_TRUE(cam->orthographic);
    EXPECT_NEAR(cam->orthographicSize, 1.25f, 1e-4f);
    engine::HeadlessInput::MoveMouse({683, 384});
    engine::HeadlessInput::Scroll(-1);
    world.RunFor(0.1f);
    EXPECT_NEAR(cam->orthographicSize, 1.35f, 1e-4f);
    EXPECT_NEAR(beam->lrLeserBeam->startWidth, 0.027f, 1e-4f);
    for (int k = 0; k < 30; ++k) {
        engine::HeadlessInput::Scroll(-1);
        world.Step();
    }
    world.RunFor(0.1f);
    EXPECT_NEAR(cam->orthographicSize, 2.95f, 1e-4f);
    // The front view is perspective, turned by the orbit control; the wheel's top-view zoom stops.
    Click("Canvas/CamButtons/FrontViewButton");
    world.RunFor(1.0f);
    EXPECT_FALSE(cam->orthographic);
    EXPECT_EQ(TextOf("Canvas/CamButtons/CamViewText"), "Front View");
    EXPECT_FALSE(Shown("RefractionBench/NormalLine"));
    Click("Canvas/CamButtons/TopViewButton");
    world.RunFor(1.0f);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_NEAR(cam->orthographicSize, 1.25f, 1e-4f);
}

TEST_F(RefractionBench, WhileMeasuringADragOnThePaperPansTheTopViewWithinItsBox) {
    auto* cam = engine::Camera::main();
    const Vector3 start = cam->transform()->position();
    // Before a tool is out a drag on the paper moves nothing.
    engine::HeadlessInput::Drag({1500, 300}, {1200, 300}, 10);
    world.RunFor(0.3f);
    EXPECT_NEAR(cam->transform()->position().x, start.x, 1e-4f);
    Click("Canvas/Controls/MeasureButton");
    Click("Canvas/MeasureTools/ScaleButton");
    // A drag to the left moves the view to the right, as far as its box allows.
    for (int k = 0; k < 6; ++k) {
        engine::HeadlessInput::Drag({1500, 250}, {700, 250}, 10);
        world.RunFor(0.3f);
    }
    EXPECT_NEAR(cam->transform()->position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(cam->transform()->position().y, 3.f, 1e-4f);
    EXPECT_GE(cam->transform()->position().z, 0.f);
    EXPECT_LE(cam->transform()->position().z, 2.f);
}

TEST_F(RefractionBench, TheTargetStepsThroughItsPosesAndTheLabelsNameTheParts) {
    std::vector<float> z;
    for (int k = 0; k < 7; ++k) {
        Click("Canvas/Controls/SetTargetButton");
        z.push_back(ui->target->transform()->position().z);
    }
    // Poses 1 to 6, then 1 again.
    EXPECT_NEAR(z[6], z[0], 1e-4f);
    for (int k = 1; k < 6; ++k) EXPECT_GT(std::fabs(z[k] - z[k - 1]), 0.05f);
    Click("Canvas/Controls/ShowLabelsButton");
    EXPECT_TRUE(Shown("RefractionBench/Laser/LaserLabel"));
    EXPECT_TRUE(Shown("RefractionBench/Target/TargetLabel"));
    EXPECT_TRUE(Shown("Canvas/Controls/HideLabelsButton"));
    Click("Canvas/Controls/HideLabelsButton");
    EXPECT_FALSE(Shown("RefractionBench/Laser/LaserLabel"));
}

TEST_F(RefractionBench, HoveringAMediumButtonExplainsIt) {
    auto* hover = engine::testkit::Any(kMedia + "WaterButton")->GetComponent<WaterMouseHover>();
    ASSERT_NE(hover, nullptr);
    engine::PointerEventData e;
    hover->OnPointerEnter(e);
    EXPECT_TRUE(Shown("Canvas/WaterButtonInfo"));
    hover->OnPointerExit(e);
    EXPECT_FALSE(Shown("Canvas/WaterButtonInfo"));
}

// A button's explanation comes up clear of the side hint and of every other control, whole on the
// screen: the settings' cards once hung under the hint (its first letter hidden) and under the
// controls panel (their last line cut), and the glass card's corner under the hint.
TEST_F(RefractionBench, AHoverCardStandsClearOfTheHintAndTheControls) {
    const char* clearOf[] = {"ContextualHelp/SideHint/SideHintBox",
                             "Canvas/Controls",
                             "Canvas/MediumPanel",
                             "Canvas/RarerToDenserButton",
                             "Canvas/DenserToRarerButton",
                             "Canvas/Readouts",
                             "Canvas/CamButtons",
                             "Canvas/ZoomControls"};
    struct Case {
        const char* button;
        const char* card;
    } cases[] = {
        {"Canvas/RarerToDenserButton", "Canvas/RarerInfo"},
        {"Canvas/DenserToRarerButton", "Canvas/DenserInfo"},
        {"Canvas/MediumPanel/GlassButton", "Canvas/GlassButtonInfo"},
        {"Canvas/MediumPanel/WaterButton", "Canvas/WaterButtonInfo"},
        {"Canvas/MediumPanel/BoilingWaterButton", "Canvas/BoilingWaterButtonInfo"},
        {"Canvas/MediumPanel/WithoutMediumButton", "Canvas/WithoutMediumButtonInfo"},
    };
    DragLaser(120);  // the zoom controls come up with the first turn
    world.RunFor(0.5f);
    ASSERT_TRUE(Shown("ContextualHelp/SideHint/SideHintBox")) << "the hint the cards must leave readable";
    on_screen::AtBothSizes(
        [&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.card);
                auto* hover = engine::testkit::Any(c.button)->GetComponent<InfoHover>();
                ASSERT_NE(hover, nullptr);
                engine::PointerEventData e;
                hover->OnPointerEnter(e);
                world.Step();
                ASSERT_TRUE(Shown(c.card));
                const engine::Rect card =
                    engine::RectTransformUtility::ScreenRect(engine::testkit::Any(c.card)->transform());
                EXPECT_GE(card.x, 0);
                EXPECT_GE(card.y, 0);
                EXPECT_LE(card.x + card.width, engine::Screen::width());
                EXPECT_LE(card.y + card.height, engine::Screen::height());
                for (const char* other : clearOf) {
                    if (!Shown(other)) continue;
                    const engine::Rect r =
                        engine::RectTransformUtility::ScreenRect(engine::testkit::Any(other)->transform());
                    EXPECT_FALSE(card.Overlaps(r)) << "over " << other;
                }
                hover->OnPointerExit(e);
                world.Step();
            }
        },
        [&] { world.RunFor(0.2f); });
}

TEST_F(RefractionBench, TheGuidedModeLeadsOneHintAtATime) {
    auto* tour = InstructionDataScriptBendingOfLight::instance.get();
    ASSERT_NE(tour, nullptr);
    Click("Canvas/Controls/GuideButton");
    EXPECT_TRUE(tour->isInstructionClick);
    EXPECT_TRUE(Shown("Canvas/ObjectivePanel"));
    EXPECT_FALSE(ui->waterB->interactable);
    EXPECT_FALSE(views->topButton->interactable);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    EXPECT_TRUE(Shown("Canvas/HintLeftView"));
    Click("Canvas/CamButtons/LeftViewButton");
    world.RunFor(1.0f);
    EXPECT_FALSE(Shown("Canvas/HintLeftView"));
    EXPECT_TRUE(Shown("Canvas/HintTopView"));
    Click("Canvas/CamButtons/TopViewButton");
    world.RunFor(1.0f);
    EXPECT_TRUE(Shown("Canvas/HintShowLabels"));
    Click("Canvas/Controls/ShowLabelsButton");
    EXPECT_TRUE(Shown("Canvas/HintHideLabels"));
    Click("Canvas/Controls/HideLabelsButton");
    EXPECT_TRUE(Shown("Canvas/HintSetTarget"));
    // The first press shows pose 1, the second pose 2 and opens the laser.
    Click("Canvas/Controls/SetTargetButton");
    EXPECT_TRUE(Shown("Canvas/HintSetTarget"));
    Click("Canvas/Controls/SetTargetButton");
    EXPECT_FALSE(Shown("Canvas/HintSetTarget"));
    EXPECT_TRUE(Shown("Canvas/HintDragLaser"));
    // Turning the laser until the emergent ray meets the target.
    for (int k = 0; k < 30 && Shown("Canvas/HintDragLaser"); ++k) DragLaser(30);
    EXPECT_TRUE(Shown("Canvas/HintZoom"));
    Click("Canvas/HintZoom/HintZoomButton");
    world.RunFor(0.2f);
    EXPECT_TRUE(Shown("Canvas/HintObserveRefraction"));
    Click("Canvas/HintObserveRefraction/HintObserveRefractionButton");
    EXPECT_TRUE(Shown("Canvas/HintWater"));
    Click(kMedia + "WaterButton");
    EXPECT_TRUE(Shown("Canvas/HintDenser"));
    Click("Canvas/DenserToRarerButton");
    EXPECT_TRUE(Shown("Canvas/HintSetTarget"));
    EXPECT_EQ(TextOf("Canvas/MediumName/MediumNameText"), "Vegetable Oil");
    Click("Canvas/HintSetTarget/HintSetTargetButton");
    EXPECT_TRUE(Shown("Canvas/HintDragLaser"));
    Click("Canvas/HintDragLaser/HintDragLaserButton");
    world.RunFor(0.2f);
    EXPECT_TRUE(beam->totalReflection);
    EXPECT_TRUE(Shown("Canvas/HintObserveReflection"));
    Click("Canvas/HintObserveReflection/HintObserveReflectionButton");
    EXPECT_TRUE(Shown("Canvas/HintCritical"));
    Click("Canvas/Controls/CriticalAngleButton");
    EXPECT_TRUE(Shown("Canvas/HintExitCritical"));
    Click("Canvas/Controls/ExitCriticalButton");
    EXPECT_TRUE(Shown("Canvas/HintRarer"));
    Click("Canvas/RarerToDenserButton");
    EXPECT_TRUE(Shown("Canvas/HintMeasure"));
    Click("Canvas/Controls/MeasureButton");
    EXPECT_TRUE(Shown("Canvas/HintDragLaser"));
    // Leaving mid-tour reloads the bench, the guided mode off.
    Click("Canvas/Controls/ExitGuideButton");
    world.RunFor(0.5f);
    auto* fresh = InstructionDataScriptBendingOfLight::instance.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isInstructionClick);
}

// The guided mode's "Do it" turns the laser for the student; the card after it speaks of i and r, so
// their arcs and labels show as they do after a drag, into the slab and out of the tank alike.
TEST_F(RefractionBench, TheGuidedModesTurnOfTheLaserShowsTheMarksOfTheAngles) {
    const std::string marks = "RefractionBench/AngleWorldUI/IAndRAngle/";
    auto markShown = [&](const std::string& letter) {
        const bool up = Shown(marks + letter + "AngleUp"), down = Shown(marks + letter + "AngleDown");
        return up != down;
    };
    auto iArcFill = [&] {
        return std::max(laser->iAngleDraw ? laser->iAngleDraw->fillAmount : 0.f,
                        laser->iAngleDrawMinus ? laser->iAngleDrawMinus->fillAmount : 0.f);
    };
    Click("Canvas/Controls/GuideButton");
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Click("Canvas/CamButtons/LeftViewButton");
    world.RunFor(1.0f);
    Click("Canvas/CamButtons/TopViewButton");
    world.RunFor(1.0f);
    Click("Canvas/Controls/ShowLabelsButton");
    Click("Canvas/Controls/HideLabelsButton");
    Click("Canvas/Controls/SetTargetButton");
    Click("Canvas/Controls/SetTargetButton");
    auto turnByTheHint = [&](const std::string& nextCard) {
        ASSERT_TRUE(Shown("Canvas/HintDragLaser"));
        Click("Canvas/HintDragLaser/HintDragLaserButton");
        world.RunFor(0.2f);
        EXPECT_TRUE(Shown(nextCard));
        EXPECT_GT(std::fabs(laser->incidentAngle), 5);
        EXPECT_TRUE(markShown("I"));
        EXPECT_TRUE(markShown("R"));
        EXPECT_NEAR(iArcFill() * 360, std::fabs(laser->incidentAngle), 0.5f);
    };
    {
        SCOPED_TRACE("into the slab");
        turnByTheHint("Canvas/HintZoom");
    }
    Click("Canvas/HintZoom/HintZoomButton");
    world.RunFor(0.2f);
    Click("Canvas/HintObserveRefraction/HintObserveRefractionButton");
    Click(kMedia + "WaterButton");
    Click("Canvas/DenserToRarerButton");
    Click("Canvas/HintSetTarget/HintSetTargetButton");
    {
        SCOPED_TRACE("out of the tank");
        turnByTheHint("Canvas/HintObserveReflection");
    }
}

TEST_F(RefractionBench, TheGuidanceHearsTheStudentsSteps) {
    Click(kMedia + "WaterButton");
    EXPECT_GE(kit::GuidanceCounter(), kit::StepIndex(kChooseWater) + 1);
    Click("Canvas/Controls/ShowLabelsButton");
    EXPECT_GE(kit::GuidanceCounter(), kit::StepIndex(kShowLabels) + 1);
    DragLaser(80);
    EXPECT_GE(kit::GuidanceCounter(), kit::StepIndex(kTurnLaser) + 1);
    Click("Canvas/DenserToRarerButton");
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kChooseOil));
    Click(kMedia + "VegetableOilButton");
    EXPECT_GE(kit::GuidanceCounter(), kit::StepIndex(kChooseOil) + 1);
}

// Measure pressed first of all: the hint leads through the measuring in its order, the laser, the
// protractor, its placing, and only then the angles to type (it went straight to typing the angle of
// incidence, with no entry to type it in, as the zoomed-in top view counted as the zoom's step).
TEST_F(RefractionBench, MeasuringFirstLeadsThroughTheLaserAndTheProtractorBeforeTheAngles) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    Click("Canvas/Controls/MeasureButton");
    world.RunFor(0.5f);
    EXPECT_EQ(TextOf(hint), "Turn the laser, then let go to lock it for measuring.");
    DragLaser(120);
    world.RunFor(0.5f);
    EXPECT_EQ(TextOf(hint), "Press Protractor.");
    Click("Canvas/MeasureTools/ProtractorButton");
    world.RunFor(0.5f);
    EXPECT_EQ(TextOf(hint), "Drag the protractor onto the point of incidence.");
    if (auto* p = ProtractorDrag::instance.get()) p->PlacedByGuide();
    world.RunFor(0.5f);
    EXPECT_EQ(TextOf(hint), "Type the angle of incidence i.") << "the view is zoomed in already";
}

// The start panel's video, with the app's own folder (where the content build draws it): the video
// view shows its pictures, a new one each second, under its own clock and length. It was a white
// screen under a running clock.
struct RefractionLesson : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override { engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources"); }
    void TearDown() override { engine::Resources::SetFolder(""); }
};

TEST_F(RefractionLesson, TheStartPanelsVideoPlaysPictures) {
    ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
    world.Step();
    engine::testkit::Click(world, "LessonCanvas/ComponentPanel/VideoButton");
    world.RunFor(0.1f);  // the player prepares its file
    auto* screen =
        engine::testkit::Any("LessonCanvas/VideoPanel/VideoPlayer")->GetComponent<engine::RawImage>();
    std::vector<std::vector<unsigned char>> seen;
    for (const char* clock : {"00 : 01", "00 : 02", "00 : 03"}) {
        world.RunFor(1);
        ASSERT_TRUE(screen->texture) << "no picture on the video view at " << clock;
        EXPECT_EQ(screen->texture->width, 640);
        EXPECT_EQ(TextOf("LessonCanvas/VideoPanel/CurrentTime"), clock);
        for (const auto& before : seen)
            EXPECT_NE(screen->texture->rgba, before) << "the picture stood still at " << clock;
        seen.push_back(screen->texture->rgba);
    }
    EXPECT_EQ(TextOf("LessonCanvas/VideoPanel/TotalTime"), "00 : 08");
}

}  // namespace
