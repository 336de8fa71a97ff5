// The prism bench headless, as a student uses it: the traced beam obeys the sine law at both faces
// and the board's angles are the beam's; white light fans out violet most, red least; the prisms,
// the water and the critical angle; the measuring view with its protractor; the angle check judged
// as text; the instruction cards and the video's controls.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/Input.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/window/Legibility.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/prism/Camera.h"
#include "experiments/physics/prism/CheckAngleValues.h"
#include "experiments/physics/prism/GameManager.h"
#include "experiments/physics/prism/InstructionsManager.h"
#include "experiments/physics/prism/Light.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace Prism;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/prism/scenes/Prism.json";
constexpr float kDeg = 180.f / std::numbers::pi_v<float>;
const std::string kHandle = "Canvas/BottomPanel/VariableControls/TorchControls/TorchHeight/Handle Slide Area/Handle";
const std::string kIndexHandle =
    "Canvas/BottomPanel/VariableControls/IndexControls/IndexSlider/Handle Slide Area/Handle";

// The angle between a ray and a face's normal on the ray's side (the tracer's normals face back along
// the ray).
float FromNormal(Vector3 ray, Vector3 normal) {
    return std::acos(std::clamp(-Vector3::Dot(ray.normalized(), normal.normalized()), -1.f, 1.f)) * kDeg;
}
float Between(Vector3 a, Vector3 b) {
    return std::acos(std::clamp(Vector3::Dot(a.normalized(), b.normalized()), -1.f, 1.f)) * kDeg;
}
float Board(const std::string& s) { return std::stof(s); }
// How far apart two colours stand for the eye: the contrast ratio of their relative luminances, from 1
// (the same) to 21 (black on white).
float Contrast(engine::Color a, engine::Color b) {
    auto lum = [](engine::Color c) {
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    const float x = lum(a), y = lum(b);
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

struct PrismLab : ::testing::Test {
    engine::testkit::TestWorld world;
    GameManager* gm = nullptr;
    LightSource* light = nullptr;
    void SetUp() override {
        engine::HeadlessInput::Reset();
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        gm = GameManager::instance.get();
        light = LightSource::instance.get();
        ASSERT_TRUE(gm && light);
        // The guidance's plan, shown on a first visit, closed as a student closes it.
        if (Shown("ContextualHelp/GamePlan/GamePlanBox")) Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        Click("VideoCanvas/VideoPanel/CloseVideo");
    }
    void TearDown() override { engine::HeadlessInput::Reset(); }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    // Drags a slider's handle by `dx` pixels, as the student does, and lets the bench settle.
    void DragHandle(const std::string& path, float dx) {
        GameObject* h = Any(path);
        ASSERT_NE(h, nullptr) << path;
        ASSERT_TRUE(engine::UiTestDriver::DragUI(h, {dx, 0}, 8, [&] { world.Step(); })) << path;
        world.RunFor(1.f);
    }
    void ToTorch() { Click("Canvas/BottomPanel/BottomTab2"); }
    const std::vector<LightSegment>& Trace() { return light->segments(); }
    engine::LineRenderer* Ray(int k) { return light->lineRenderers[k].get(); }
    float ScreenX() { return GameObject::Find("ScreenFace")->transform()->position().x - 0.01f; }
    float Stand() { return gm->torchStandTrans->localPosition.y; }
};

TEST_F(PrismLab, TheBeamBendsByTheSineLawAtBothFacesAndTheBoardReadsItsAngles) {
    ToTorch();
    for (float drag : {0.f, 120.f, 120.f, 120.f}) {
        if (drag != 0) DragHandle(kHandle, drag);
        const auto& s = Trace();
        ASSERT_EQ(s.size(), 3u) << "torch at " << gm->standValue();
        ASSERT_EQ(Ray(5)->positionCount(), 4);
        const float n = 1.5f;
        const float i = FromNormal(s[0].direction, s[0].normal), r1 = FromNormal(s[1].direction, s[0].normal);
        const float r2 = FromNormal(s[1].direction, s[1].normal), e = FromNormal(s[2].direction, s[1].normal);
        const std::string at = "torch at " + std::to_string(gm->standValue());
        EXPECT_NEAR(std::sin(i / kDeg), n * std::sin(r1 / kDeg), 1e-4f) << at;
        EXPECT_NEAR(n * std::sin(r2 / kDeg), std::sin(e / kDeg), 1e-4f) << at;
        EXPECT_NEAR(r1 + r2, 60.f, 0.01f) << at << ": the normals of the two faces meet at the prism's angle";
        EXPECT_NEAR(s[2].end.x, ScreenX(), 1e-3f) << at << ": the beam ends on the screen";
        EXPECT_NEAR(Board(gm->iString), i, 0.01f) << at;
        EXPECT_NEAR(Board(gm->r1String), r1, 0.02f) << at;
        EXPECT_NEAR(Board(gm->r2String), r2, 0.02f) << at;
        EXPECT_NEAR(Board(gm->eString), e, 0.05f) << at;
        EXPECT_NEAR(Board(gm->dString), Between(s[0].direction, s[2].direction), 0.05f) << at;
        EXPECT_EQ(TextOf("Canvas/AngleBoard/Row_i/Value"), gm->iString + "\u00B0");
    }
}

// The sliders on the navy panel, as a student looks for them: each knob is shown where its value is
// (the torch at its lowest: the left end), stands out above and below its track, contrasts with the
// panel and the fill it lies on and carries a grip that contrasts with the knob (the track's light
// grey), and follows the student's drag.
TEST_F(PrismLab, EachSlidersKnobStandsOutOnTheNavyPanelAndFollowsTheDrag) {
    const struct {
        const char* tab;
        std::string knob;
    } bars[] = {{"Canvas/BottomPanel/BottomTab2", kHandle}, {"Canvas/BottomPanel/BottomTab3", kIndexHandle}};
    auto colour = [](const std::string& path) { return Any(path)->GetComponent<engine::Image>()->color; };
    const engine::Color panel = colour("Canvas/BottomPanel/VariableControls");
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.knob);
        Click(bar.tab);
        world.Step();
        ASSERT_TRUE(Shown(bar.knob));
        const std::string slider = bar.knob.substr(0, bar.knob.find("/Handle Slide Area"));
        const engine::Rect knob = on_screen::Laid(bar.knob), track = on_screen::Laid(slider + "/Background");
        EXPECT_GT(knob.height, track.height) << "the knob stands out of its track";
        EXPECT_TRUE(knob.Overlaps(track));
        const engine::Color face = colour(bar.knob);
        for (const engine::Color& under : {panel, colour(slider + "/Fill Area/Fill")})
            EXPECT_GE(Contrast(face, under), 3.f);
        ASSERT_TRUE(Shown(bar.knob + "/Grip"));
        EXPECT_GE(Contrast(colour(bar.knob + "/Grip"), face), 3.f);
        EXPECT_GE(Contrast(colour(bar.knob + "/Grip"), colour(slider + "/Background")), 3.f);
        auto* value = Any(slider)->GetComponent<engine::Slider>();
        const float before = value->value();
        DragHandle(bar.knob, 120);
        EXPECT_GT(value->value(), before);
        EXPECT_NEAR(on_screen::Laid(bar.knob).x - knob.x, 120, 2) << "the knob under the pointer";
    }
}

TEST_F(PrismLab, TheTorchRisesOnlyAsFarAsTheBeamCanStillLeaveTheSixtyDegreePrism) {
    struct Case {
        const char* prismButton;  // empty: the 60 degree prism of the start
        const char* topTab;
        float reached;  // share of the stand's range
    } cases[] = {{"", "Canvas/TopTab0", 0.78f},
                 {"", "Canvas/TopTab3", 0.28f},
                 {"Canvas/BottomPanel/VariableControls/PrismControls/Prism30Button", "Canvas/TopTab0", 1.f},
                 {"Canvas/BottomPanel/VariableControls/PrismControls/Prism75Button", "Canvas/TopTab0", 1.f}};
    for (const Case& c : cases) {
        Click(c.topTab);
        if (*c.prismButton) {
            Click("Canvas/BottomPanel/BottomTab1");
            Click(c.prismButton);
        }
        ToTorch();
        DragHandle(kHandle, 800);
        EXPECT_NEAR(Stand(), gm->minY + (gm->maxY - gm->minY) * c.reached, 1e-4f) << c.topTab << c.prismButton;
        DragHandle(kHandle, -800);
        EXPECT_NEAR(Stand(), gm->minY, 1e-4f);
    }
}

TEST_F(PrismLab, WhiteLightFansOutOnTheScreenVioletLowestRedHighest) {
    const Vector3 single = Trace().back().end;
    Click("Canvas/TopTab2");
    world.Step();
    EXPECT_TRUE(light->drawingWhite());
    EXPECT_EQ(Ray(0)->positionCount(), 0) << "white is drawn as its seven colours";
    // Up to the prism the seven share one piece, drawn white over them.
    ASSERT_EQ(light->whiteBeamLR->positionCount(), 2);
    EXPECT_NEAR((light->whiteBeamLR->GetPosition(1) - Ray(1)->GetPosition(1)).magnitude(), 0, 1e-6f);
    float below = -1e9f;
    for (int k = 1; k <= 7; ++k) {
        ASSERT_EQ(Ray(k)->positionCount(), 4) << light->lightColors[k].name;
        const Vector3 end = Ray(k)->GetPosition(3);
        EXPECT_NEAR(end.x, ScreenX(), 1e-3f) << light->lightColors[k].name;
        EXPECT_GT(end.y, below + 1e-3f) << light->lightColors[k].name << " lands above the colour before it";
        below = end.y;
    }
    EXPECT_NEAR(Ray(5)->GetPosition(3).y, single.y, 1e-5f) << "the refraction beam's colour falls where it fell";
    EXPECT_GT(Ray(7)->GetPosition(3).y - Ray(1)->GetPosition(3).y, 0.02f) << "a spectrum a student can see";
    EXPECT_TRUE(Shown("Canvas/DispersionNotes"));
    // One colour of white light picked: its beam alone.
    Click("Canvas/ColourSelector/Colour7");
    world.Step();
    EXPECT_FALSE(light->drawingWhite());
    EXPECT_EQ(Ray(7)->positionCount(), 4);
    EXPECT_EQ(Ray(1)->positionCount(), 0);
    EXPECT_EQ(light->whiteBeamLR->positionCount(), 0);
    // Back to refraction: the single colour again, the notes away.
    Click("Canvas/TopTab0");
    world.Step();
    EXPECT_EQ(light->savedIndex(), 5);
    EXPECT_FALSE(Shown("Canvas/DispersionNotes"));
}

// The note on white light reads on a laptop in letters as large as the tabs' captions: it was the
// smallest text on the screen, its letters about 12 px high there.
TEST_F(PrismLab, TheWhiteLightNoteReadsOnALaptopAsLargeAsTheTabs) {
    const on_screen::LaptopScreen laptop;
    world.Step();  // the screen laid out anew at its size
    Click("Canvas/TopTab2");
    world.Step();
    ASSERT_TRUE(Shown("Canvas/DispersionNotes"));
    const float scale = Any("Canvas")->GetComponent<engine::CanvasScaler>()->ComputeScaleFactor();
    auto letters = [&](const std::string& path) {
        return Any(path)->GetComponentInChildren<engine::Text>(true)->fontSize * scale;
    };
    const float tabs = letters("Canvas/TopTab2"), note = letters("Canvas/DispersionNotes");
    EXPECT_GE(note, tabs);
    EXPECT_GE(note, engine::window::kLeastLetterHeight);
}

TEST_F(PrismLab, EachPrismSetsItsAngleAndCastOffsetAndWithoutOneTheBeamGoesStraight) {
    Click("Canvas/BottomPanel/BottomTab1");
    struct Case {
        const char* button;
        int angle;
        float offset;
    } cases[] = {{"Prism30Button", 30, 0.05f}, {"Prism75Button", 75, 0.15f}, {"Prism60Button", 60, 0.1f}};
    for (const Case& c : cases) {
        Click(std::string("Canvas/BottomPanel/VariableControls/PrismControls/") + c.button);
        world.Step();
        EXPECT_EQ(TextOf("Canvas/AngleBoard/Row_A/Value"), std::to_string(c.angle) + "\u00B0");
        EXPECT_NEAR(light->adjustedCastDistance(), c.offset, 1e-6f) << c.button;
        // The white screen stands where every prism's beam lands; the bench's canvas stays put (the
        // prism change once slid it, taking it for the screen).
        EXPECT_NEAR(GameObject::Find("PrismScreen")->transform()->localPosition.x, -0.393f, 1e-5f)
            << c.button;
        EXPECT_NEAR(Any("Canvas")->transform()->localPosition.x, 0, 1e-5f) << c.button;
        ASSERT_EQ(Trace().size(), 3u) << c.button;
        EXPECT_NEAR(Trace().back().end.x, ScreenX(), 1e-3f) << c.button << ": the beam ends on the screen";
        EXPECT_NEAR(FromNormal(Trace()[1].direction, Trace()[0].normal) + FromNormal(Trace()[1].direction, Trace()[1].normal),
                    static_cast<float>(c.angle), 0.01f)
            << c.button;
    }
    Click("Canvas/BottomPanel/VariableControls/PrismControls/RemovePrismButton");
    world.Step();
    // Nothing in its way: one straight piece as long as the casts reach, from the torch's lens.
    ASSERT_EQ(Trace().size(), 1u);
    EXPECT_NEAR((Trace()[0].start - light->origin->position()).magnitude(), 0, 1e-5f);
    EXPECT_NEAR((Trace()[0].end - Trace()[0].start).magnitude(), 10.f, 1e-4f);
    EXPECT_NEAR(Between(Trace()[0].direction, light->origin->forward()), 0, 1e-3f);
    EXPECT_EQ(Ray(5)->positionCount(), 2);
    EXPECT_EQ(gm->iString, "180.00") << "no beam through a prism: the board has nothing to read";
    EXPECT_NEAR(light->adjustedCastDistance(), 0.05f, 1e-6f);
}

TEST_F(PrismLab, WaterRoundThePrismBendsTheBeamLessAndTheBoardSaysSo) {
    Click("Canvas/LabControls/WaterToggle");
    world.Step();
    EXPECT_TRUE(Shown("Water"));
    EXPECT_EQ(TextOf("Canvas/AngleBoard/Row_n1/Value"), "1.33");
    const auto& s = Trace();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_NEAR(1.33f * std::sin(FromNormal(s[0].direction, s[0].normal) / kDeg),
                1.5f * std::sin(FromNormal(s[1].direction, s[0].normal) / kDeg), 1e-4f);
    Click("Canvas/LabControls/WaterToggle");
    world.Step();
    EXPECT_EQ(TextOf("Canvas/AngleBoard/Row_n1/Value"), "1.00");
    EXPECT_FALSE(Shown("Water"));
}

// In water the beam bends less and leaves the prism rising: from the torch's lowest place to its
// highest it still lands on the screen, where from the lowest it passed over the screen's top.
TEST_F(PrismLab, InWaterTheBeamLandsOnTheScreenFromEveryTorchHeight) {
    Click("Canvas/LabControls/WaterToggle");
    world.Step();
    ToTorch();
    for (int step = 0; step <= 8; ++step) {
        if (step > 0) DragHandle(kHandle, 100);  // up the torch's pillar, a ninth of the slider at a time
        SCOPED_TRACE("torch at " + std::to_string(Stand()));
        const auto& s = Trace();
        ASSERT_EQ(s.size(), 3u);
        EXPECT_NEAR(s[2].end.x, ScreenX(), 1e-3f) << "the beam ends on the screen";
    }
}

TEST_F(PrismLab, PastTheCriticalAngleTheBeamStopsAtTheSecondFace) {
    Click("Canvas/BottomPanel/BottomTab3");
    DragHandle(kIndexHandle, 800);  // the largest index, 1.70
    EXPECT_EQ(TextOf("Canvas/BottomPanel/VariableControls/IndexControls/IndexValue"), "1.70");
    ToTorch();
    DragHandle(kHandle, 800);  // as high as the torch goes: the smallest angle of incidence
    const auto& s = Trace();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_NEAR((s[2].end - s[2].start).magnitude(), 0, 1e-6f) << "nothing leaves the second face";
    EXPECT_EQ(gm->eString, "--");
    EXPECT_EQ(TextOf("Canvas/AngleBoard/Row_e/Value"), "--");
    EXPECT_EQ(TextOf("Canvas/AngleBoard/Row_d/Value"), "--");
}

TEST_F(PrismLab, TheMeasuringViewIsAFlatCloseUpThatPansAndZoomsAndGivesTheCameraBack) {
    engine::Camera* cam = engine::Camera::main();
    world.RunFor(1.5f);  // the camera at rest
    const Vector3 pos = cam->transform()->position(), rot = cam->transform()->eulerAngles();
    Click("Canvas/MeasureButton");
    EXPECT_TRUE(cam->orthographic);
    EXPECT_NEAR(cam->orthographicSize, 0.46f, 1e-6f);
    EXPECT_TRUE(Shown("Canvas/MeasureButton/Marker"));
    EXPECT_FALSE(Shown("LabObj"));
    EXPECT_NEAR(Ray(5)->startWidth, 0.005f, 1e-7f);
    // Without the protractor the close-up holds still under a drag.
    engine::HeadlessInput::Drag({900, 500}, {700, 400}, 6);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    EXPECT_NEAR(cam->transform()->position().x, -2.54f, 1e-5f);
    Click("Canvas/ProtractorButton");
    EXPECT_TRUE(Shown("Protractor"));
    EXPECT_TRUE(GameManager::ifDrawNormals);
    EXPECT_FALSE(Shown("PrismStand"));
    world.Step();
    EXPECT_EQ(light->normalLR->positionCount(), 2);
    EXPECT_NEAR(light->normalLR->startWidth, 0.001f, 1e-7f);
    // With it, a drag on empty space pans, within the box.
    engine::HeadlessInput::Drag({1500, 200}, {300, 900}, 8);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    EXPECT_NEAR(cam->transform()->position().x, -2.1f, 1e-4f);
    EXPECT_NEAR(cam->transform()->position().y, -0.3f, 1e-4f);
    EXPECT_NEAR(cam->transform()->position().z, -6.96f, 1e-5f);
    // The wheel: size 0.46 out to the limit 0.4, the rays as wide as a hundredth of it.
    engine::HeadlessInput::Scroll(-1.f);
    world.Step();
    EXPECT_NEAR(cam->orthographicSize, 0.4f, 1e-5f);
    EXPECT_NEAR(Ray(5)->startWidth, 0.004f, 1e-6f);
    for (int k = 0; k < 4; ++k) {
        engine::HeadlessInput::Scroll(1.f);
        world.Step();
    }
    EXPECT_NEAR(cam->orthographicSize, 0.1f, 1e-5f);
    // Two fingers closing by 20 pixels widen the view by 0.2.
    engine::HeadlessInput::Pinch({960, 540}, 220, 200, 4);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    EXPECT_NEAR(cam->orthographicSize, 0.3f, 1e-4f);
    EXPECT_NEAR(Ray(5)->startWidth, 0.003f, 1e-6f);
    Click("Canvas/MeasureButton");
    EXPECT_FALSE(cam->orthographic);
    EXPECT_NEAR((cam->transform()->position() - pos).magnitude(), 0, 1e-5f);
    EXPECT_NEAR((cam->transform()->eulerAngles() - rot).magnitude(), 0, 1e-3f);
    EXPECT_FALSE(Shown("Protractor"));
    EXPECT_FALSE(GameManager::ifDrawNormals);
    EXPECT_TRUE(Shown("LabObj"));
    EXPECT_TRUE(Shown("PrismStand"));
    EXPECT_FALSE(Shown("Canvas/MeasureButton/Marker"));
}

TEST_F(PrismLab, TheProtractorDraggedOntoTheFirstFaceShowsItsNormalWhileTheViewStaysPut) {
    Click("Canvas/MeasureButton");
    Click("Canvas/ProtractorButton");
    engine::Camera* cam = engine::Camera::main();
    const Vector3 view = cam->transform()->position();
    engine::Transform* p = GameObject::Find("Protractor")->transform();
    const Vector3 spot = GameObject::Find("PTrigger")->transform()->position();
    auto screenOf = [&](Vector3 w) {
        const Vector3 s = cam->WorldToScreenPoint(w);
        return Vector2{s.x, s.y};
    };
    // The pointer's travel in pixels that carries the protractor onto the spot.
    auto* drag = ProtractorDrag::instance.get();
    const float perPixel = drag->rotSpeedP * std::numbers::pi_v<float> / 180.f * engine::Input::mouseSensitivity;
    const Vector3 by = spot - p->position();
    const Vector2 from = screenOf(p->position() + Vector3(0.05f, 0.05f, 0));
    engine::HeadlessInput::Drag(from, {from.x + by.x / perPixel, from.y + by.y / perPixel}, 10);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    EXPECT_NEAR(p->position().x, spot.x, 2e-3f);
    EXPECT_NEAR(p->position().y, spot.y, 2e-3f);
    EXPECT_NEAR((cam->transform()->position() - view).magnitude(), 0, 1e-6f) << "the drag moved the protractor only";
    EXPECT_TRUE(Shown("Protractor/NormalLine"));
    // Stepped round to its vertical normal, its printing switched: a student lines it up on the face.
    Click("Canvas/RotatorButtons/StepTurn");
    Click("Canvas/RotatorButtons/StepTurn");
    EXPECT_EQ(drag->protCount, 2);
    EXPECT_TRUE(Shown("Protractor/Rot/Vertical"));
    Click("Canvas/RotatorButtons/ScaleSwitch");
    EXPECT_EQ(drag->protractorScale->sprite, drag->scale180);
}

TEST_F(PrismLab, TheGuidanceWaitsUntilStartedThenMovesOnlyForTheStepThatIsDue) {
    EXPECT_EQ(kit::GuidanceCounter(), kGuidanceParked) << "no step is due before the student starts";
    Click("Canvas/LabControls/WaterToggle");  // nothing is due: nothing moves
    Click("Canvas/LabControls/WaterToggle");
    EXPECT_EQ(kit::GuidanceCounter(), kGuidanceParked);
    kit::JumpToStep(kChooseRefraction);
    struct Step {
        std::vector<std::string> clicks;
        const Lab::Step* due;  // the step due after the clicks
    } steps[] = {
        {{"Canvas/LabControls/WaterToggle", "Canvas/LabControls/WaterToggle"}, &kChooseRefraction},  // out of order
        {{"Canvas/TopTab0"}, &kMoveTorch},
        {{"Canvas/BottomPanel/BottomTab1", "Canvas/BottomPanel/VariableControls/PrismControls/RemovePrismButton"},
         &kMoveTorch},  // out of order
        {{"Canvas/BottomPanel/VariableControls/PrismControls/Prism60Button"}, &kMoveTorch},
    };
    for (const Step& st : steps) {
        for (const std::string& c : st.clicks) Click(c);
        EXPECT_TRUE(kit::AtStep(*st.due)) << st.clicks.front() << ": due " << st.due->name();
    }
    gm->ShowBoard(false);
    ToTorch();
    DragHandle(kHandle, 80);
    EXPECT_TRUE(kit::AtStep(kRemovePrism));
    EXPECT_TRUE(Shown("Canvas/AngleBoard")) << "the board comes with the torch's step";
    Click("Canvas/BottomPanel/BottomTab1");
    Click("Canvas/BottomPanel/VariableControls/PrismControls/RemovePrismButton");
    Click("Canvas/BottomPanel/VariableControls/PrismControls/Prism60Button");
    EXPECT_TRUE(kit::AtStep(kShowNormals));
    Click("Canvas/LabControls/NormalsToggle");
    EXPECT_TRUE(kit::AtStep(kAddWater));
    Click("Canvas/LabControls/WaterToggle");
    EXPECT_TRUE(kit::AtStep(kOpenMeasuring));
    EXPECT_TRUE(Shown("Water"));
    world.RunFor(3.2f);
    EXPECT_FALSE(Shown("Water")) << "the water of its step is taken away again after a moment";
    EXPECT_EQ(TextOf("Canvas/AngleBoard/Row_n1/Value"), "1.00");
    Click("Canvas/MeasureButton");
    EXPECT_TRUE(kit::AtStep(kCloseMeasuring));
    Click("Canvas/MeasureButton");
    EXPECT_TRUE(kit::AtStep(kChooseDispersion));
}

TEST(PrismAngleCheck, ATypedAngleIsRightToTheWholeDegreeOneEitherWay) {
    struct Case {
        const char* typed;
        const char* board;
        bool right;
    } cases[] = {{"45", "44.62", true}, {"46", "44.62", true},  {"44", "44.62", true},  {"43", "44.62", false},
                 {"44.6", "44.62", false}, {"45.0", "44.62", false}, {" 45", "44.62", false}, {"3", "-3.40", true},
                 {"4", "-3.40", true},  {"2", "-3.40", true},  {"-3", "-3.40", false}, {"abc", "44.62", false},
                 {"45", "--", false},   {"", "44.62", false},  {"180", "180.00", true}};
    for (const Case& c : cases)
        EXPECT_EQ(AngleAccepted(c.typed, c.board), c.right) << "'" << c.typed << "' for " << c.board;
}

TEST_F(PrismLab, TheCheckPanelJudgesTheTypedAnglesAndTheTorchClearsThem) {
    Click("Canvas/MeasureButton");
    Click("Canvas/ProtractorButton");
    Click("Canvas/MeasureInputs/CheckAnglesButton");
    ASSERT_TRUE(Shown("CheckCanvas/AngleCheck"));
    auto* check = CheckAngleValues::instance.get();
    const std::string base = "CheckCanvas/AngleCheck/";
    // One field left empty: nothing is judged.
    engine::testkit::Type(world, base + "IField", "57");
    Click(base + "CheckAnswers");
    EXPECT_FALSE(Shown(base + "CorrectedFields"));
    auto whole = [](const std::string& s) { return std::to_string(static_cast<int>(std::lround(std::fabs(std::stof(s))))); };
    const std::string typed[] = {whole(gm->iString), "abc", std::to_string(std::stoi(whole(gm->r2String)) + 1),
                                 whole(gm->eString) + ".0", std::to_string(std::stoi(whole(gm->dString)) - 1)};
    const bool right[] = {true, false, true, false, true};
    const char* fields[] = {"IField", "R1Field", "R2Field", "EField", "DField"};
    for (int k = 0; k < 5; ++k) engine::testkit::Type(world, base + fields[k], typed[k]);
    Click(base + "CheckAnswers");
    EXPECT_TRUE(Shown(base + "CorrectedFields"));
    EXPECT_FALSE(Shown(base + "CheckAnswers"));
    EXPECT_TRUE(Shown(base + "CheckAlert"));
    for (int k = 0; k < 5; ++k) {
        const engine::Color c = Any(base + fields[k])->GetComponent<engine::Image>()->color;
        EXPECT_EQ(c, right[k] ? kRightField : kWrongField) << fields[k] << " '" << typed[k] << "'";
    }
    EXPECT_EQ(TextOf(base + "CorrectedFields/Correct_i/Text"), "Incident Angle(~) =" + gm->iString);
    world.RunFor(3.1f);
    EXPECT_FALSE(Shown(base + "CheckAlert"));
    // The torch moved: the typed angles no longer fit the beam, so they go.
    Click("Canvas/MeasureButton");
    ToTorch();
    DragHandle(kHandle, 100);
    EXPECT_EQ(check->iField->text(), "");
    EXPECT_EQ(Any(base + "IField")->GetComponent<engine::Image>()->color, engine::Color::white());
    EXPECT_FALSE(Shown(base + "CorrectedFields"));
}

// The angle check is the measuring view's: leaving the view, by Measure or by the dispersion tab,
// takes it away with its judged fields, off the board and the colour buttons it stood over.
TEST_F(PrismLab, LeavingTheMeasuringViewTakesTheAngleCheckWithIt) {
    const std::string base = "CheckCanvas/AngleCheck/";
    for (const char* way_out : {"Canvas/MeasureButton", "Canvas/TopTab2"}) {
        SCOPED_TRACE(way_out);
        Click("Canvas/TopTab1");
        Click("Canvas/MeasureButton");
        Click("Canvas/ProtractorButton");
        Click("Canvas/MeasureInputs/CheckAnglesButton");
        for (const char* f : {"IField", "R1Field", "R2Field", "EField", "DField"})
            engine::testkit::Type(world, base + f, "40");
        Click(base + "CheckAnswers");
        ASSERT_TRUE(Shown(base + "CorrectedFields"));
        Click(way_out);
        world.RunFor(0.5f);
        EXPECT_FALSE(Shown("CheckCanvas/AngleCheck"));
        EXPECT_TRUE(Shown("Canvas/AngleBoard"));
        Click("Canvas/TopTab1");
        Click("Canvas/MeasureButton");
        Click("Canvas/ProtractorButton");
        Click("Canvas/MeasureInputs/CheckAnglesButton");
        EXPECT_EQ(CheckAngleValues::instance->iField->text(), "") << "opened again, the check starts empty";
        EXPECT_FALSE(Shown(base + "CorrectedFields"));
        Click("Canvas/MeasureButton");
    }
}

TEST_F(PrismLab, TheCardsWalkRefractionThenTurnTheTorchToWhiteLightAndClose) {
    Click("Canvas/TopTab2");
    Click("Canvas/InstructionsButton");
    EXPECT_FALSE(light->drawingWhite()) << "the cards start on the refraction bench";
    EXPECT_EQ(light->savedIndex(), 5);
    auto* cards = InstructionsManager::instance.get();
    for (int k = 0; k < 15; ++k) {
        EXPECT_TRUE(Shown("CardsCanvas/InstructionCards/Card" + std::to_string(k))) << k;
        EXPECT_EQ(light->drawingWhite(), k >= 12) << k;
        Click("CardsCanvas/InstructionCards/CardButtons/NextCard");
    }
    EXPECT_FALSE(cards->open());
    EXPECT_FALSE(Shown("CardsCanvas/InstructionCards/CardsBackground"));
    EXPECT_TRUE(light->drawingWhite());
}

// The cards switch the bench to refraction, then to white light: the lit top tab names the bench they
// show, from whichever tab the student opened them (from In water its tab stayed lit out of water),
// and the white light's colour buttons come with the Dispersion tab (lit, it stood without them) and
// leave with it (opened from it, they stood on the refraction bench).
TEST_F(PrismLab, TheCardsLightTheTabOfTheBenchTheyShow) {
    auto lit = [&] {
        std::string tabs;
        for (size_t k = 0; k < gm->topButtonImages.size(); ++k)
            if (gm->topButtonImages[k] && gm->topButtonImages[k]->sprite == gm->selectedSprite)
                tabs += std::to_string(k);
        return tabs;
    };
    for (const char* from : {"Canvas/TopTab3", "Canvas/TopTab2", "Canvas/TopTab1", "Canvas/TopTab0"}) {
        SCOPED_TRACE(from);
        Click(from);
        world.RunFor(0.3f);
        Click("Canvas/InstructionsButton");
        EXPECT_EQ(lit(), "0") << "the refraction cards";
        EXPECT_FALSE(Shown("Canvas/ColourSelector")) << "the refraction cards";
        for (int k = 0; k < 12; ++k) Click("CardsCanvas/InstructionCards/CardButtons/NextCard");
        EXPECT_EQ(lit(), "2") << "the white light's cards";
        EXPECT_TRUE(Shown("Canvas/ColourSelector")) << "the white light's cards";
        for (int k = 12; k < 15; ++k) Click("CardsCanvas/InstructionCards/CardButtons/NextCard");
        ASSERT_FALSE(InstructionsManager::instance->open());
        EXPECT_TRUE(Shown("Canvas/ColourSelector")) << "the cards closed on the Dispersion tab";
    }
}

// The cards talk of the torch, the prism and the screen: each card and its buttons leave them in sight,
// on the refraction bench and on the white-light one, and the angle board and the white light's notes
// too.
TEST_F(PrismLab, TheCardsLeaveTheTorchThePrismAndTheScreenInSight) {
    Click("Canvas/TopTab2");
    Click("Canvas/InstructionsButton");
    world.RunFor(0.5f);
    for (int k = 0; k < 15; ++k) {
        SCOPED_TRACE("card " + std::to_string(k));
        for (const std::string& card : {"CardsCanvas/InstructionCards/Card" + std::to_string(k),
                                        std::string("CardsCanvas/InstructionCards/CardButtons/NextCard"),
                                        std::string("CardsCanvas/InstructionCards/CardButtons/CloseCards")}) {
            for (const char* part : {"Torch", "Prism60", "PrismStand", "ScreenRail"})
                EXPECT_FALSE(on_screen::Laid(card).Overlaps(on_screen::Drawn(part)))
                    << card << " covers " << part;
            for (const char* panel : {"Canvas/AngleBoard", "Canvas/DispersionNotes", "Canvas/InstructionsButton"})
                EXPECT_FALSE(on_screen::Laid(card).Overlaps(on_screen::Laid(panel)))
                    << card << " covers " << panel;
        }
        Click("CardsCanvas/InstructionCards/CardButtons/NextCard");
        world.RunFor(0.2f);
    }
}

// The opening toast is a long sentence: its box has room for three lines of its letters, which at
// its old height of one and a bit ran out over the torch's slider.
TEST(PrismOpening, TheToastsBoxHoldsItsSentence) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(3.2f);
    ASSERT_TRUE(Shown("ContextualHelp/Toast/ToastBox"));
    EXPECT_NE(TextOf("ContextualHelp/Toast/ToastBox/ToastText").find("first part of the simulation"),
              std::string::npos);
    auto* box = dynamic_cast<engine::RectTransform*>(Any("ContextualHelp/Toast")->transform());
    ASSERT_NE(box, nullptr);
    const float letters =
        Any("ContextualHelp/Toast/ToastBox/ToastText")->GetComponent<engine::Text>()->fontSize;
    EXPECT_GE(box->sizeDelta.y, 3 * 1.17f * letters) << "three lines of " << letters << " high letters";
}

// The opening toast shows while the student may already be at the bench: it covers none of the
// controls nor the board, on the laptop's screen and on the large one; with the video closed before
// it is due it does not come at all.
TEST(PrismOpening, TheToastCoversNoControl) {
    for (bool laptop : {true, false}) {
        std::optional<on_screen::LaptopScreen> small;
        if (laptop) small.emplace();
        for (bool videoClosed : {false, true}) {
            SCOPED_TRACE(std::string(laptop ? "1366 x 768" : "1920 x 1080") +
                         (videoClosed ? ", video closed" : ""));
            engine::testkit::TestWorld world;
            auto r = world.LoadSceneFile(kScene);
            ASSERT_TRUE(r.ok) << r.error;
            world.RunFor(0.5f);
            if (videoClosed) engine::testkit::Click(world, "VideoCanvas/VideoPanel/CloseVideo");
            world.RunFor(2.8f);
            if (videoClosed) {
                EXPECT_FALSE(Shown("ContextualHelp/Toast/ToastBox")) << "it asks to watch a closed video";
                continue;
            }
            ASSERT_TRUE(Shown("ContextualHelp/Toast/ToastBox"));
            const engine::Rect toast = on_screen::Laid("ContextualHelp/Toast/ToastBox");
            for (const char* control :
                 {"Canvas/BottomPanel/VariableControls", "Canvas/BottomPanel/BottomTab0",
                  "Canvas/BottomPanel/BottomTab3", "Canvas/AngleBoard", "Canvas/LabControls/NormalsToggle",
                  "Canvas/TopTab0", "Canvas/TopTab3", "VideoCanvas/VideoPanel/PlayPause",
                  "VideoCanvas/VideoPanel/CloseVideo"}) {
                if (!Shown(control)) continue;
                EXPECT_FALSE(toast.Overlaps(on_screen::Laid(control))) << "the toast covers " << control;
            }
        }
    }
}

// The opening toast asks the student to watch the refraction video: closing the video takes it
// away, whether the student closes it before the toast is due or while it shows; left open, the
// video keeps its toast. The refraction video opened again later brings no toast back.
TEST(PrismOpening, ClosingTheOpeningVideoTakesItsToastAway) {
    struct Case {
        const char* what;
        float closeAt;  // seconds after the lab opens; 0: never
        float lookAt;
        bool shown;
    } cases[] = {
        {"left open, at 3.5 s", 0, 3.5f, true},
        {"closed at 0.5 s, at 3.5 s", 0.5f, 3.5f, false},
        {"closed at 0.5 s, at 6 s", 0.5f, 6, false},
        {"closed at 4 s while it shows, at 4.5 s", 4, 4.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        if (c.closeAt > 0) {
            world.RunFor(c.closeAt);
            engine::testkit::Click(world, "VideoCanvas/VideoPanel/CloseVideo");
        }
        world.RunFor(c.lookAt - c.closeAt);
        EXPECT_EQ(Shown("ContextualHelp/Toast/ToastBox"), c.shown);
        if (c.closeAt == 0 || c.closeAt > 3) continue;
        engine::testkit::Click(world, "Canvas/LabControls/RefractionVideoButton");
        world.RunFor(4);
        EXPECT_TRUE(Shown("VideoCanvas/VideoPanel"));
        EXPECT_FALSE(Shown("ContextualHelp/Toast/ToastBox")) << "the opening's toast came back";
    }
}

// The videos the app ships, played from their folder for one test.
struct ShippedVideos {
    ShippedVideos() { engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources"); }
    ~ShippedVideos() { engine::Resources::SetFolder(""); }
    ShippedVideos(const ShippedVideos&) = delete;
    ShippedVideos& operator=(const ShippedVideos&) = delete;
};

// The bench opens on the refraction video under the game plan: the plan's Start gives it from its
// start, left to run out unseen while the student read; a video the student already closed or
// paused stays as the student left it.
TEST(PrismOpening, ThePlansStartGivesTheVideoTheStudentCouldNotSee) {
    struct Case {
        const char* what;
        const char* pressed;  // the video's control pressed under the plan, or none
        bool panel, playing;
    } cases[] = {
        {"left to run out", nullptr, true, true},
        {"closed under the plan", "VideoCanvas/VideoPanel/CloseVideo", false, false},
        {"paused under the plan", "VideoCanvas/VideoPanel/PlayPause", true, false},
    };
    const ShippedVideos videos;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(1);
        ASSERT_TRUE(Shown("ContextualHelp/GamePlan/GamePlanBox"));
        ASSERT_TRUE(GameManager::instance->videoPlayer->isPlaying()) << "the bench opens on the video";
        if (c.pressed) engine::testkit::Click(world, c.pressed);
        world.RunFor(14);  // longer than the video
        engine::VideoPlayer* player = GameManager::instance->videoPlayer.get();
        ASSERT_NE(player, nullptr);
        if (!c.pressed) ASSERT_FALSE(player->isPlaying()) << "the video ran out under the plan";
        engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(1);
        EXPECT_EQ(Shown("VideoCanvas/VideoPanel"), c.panel);
        EXPECT_EQ(player->isPlaying(), c.playing);
        if (c.playing) EXPECT_LT(player->time(), 2) << "from its start";
    }
}

// A video's button plays it from its start whatever the student did before: let it run out, paused
// it, or watched the other one (the button of a video that had run out left it on its last frame).
TEST(PrismOpening, EachVideosButtonPlaysItFromItsStart) {
    const ShippedVideos videos;
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    engine::VideoPlayer* player = GameManager::instance->videoPlayer.get();
    const std::string caption = "VideoCanvas/VideoPanel/PlayPause/PlayPauseText";
    struct Step {
        const char* what;
        const char* before;  // pressed first, or none
        float wait;          // seconds before the button
        const char* button;
    } steps[] = {
        {"the refraction video run out", nullptr, 14, "Canvas/LabControls/RefractionVideoButton"},
        {"the refraction video paused", "VideoCanvas/VideoPanel/PlayPause", 1,
         "Canvas/LabControls/RefractionVideoButton"},
        {"after the refraction video", nullptr, 3, "Canvas/LabControls/DispersionVideoButton"},
        {"the dispersion video run out", nullptr, 14, "Canvas/LabControls/DispersionVideoButton"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.before) engine::testkit::Click(world, s.before);
        world.RunFor(s.wait);
        engine::testkit::Click(world, s.button);
        world.RunFor(1);
        EXPECT_TRUE(player->isPlaying());
        EXPECT_LT(player->time(), 2) << "from its start";
        EXPECT_EQ(TextOf(caption), "Pause");
    }
}

// Either video, open, leaves the angle board's rows and the controls down the left to be read and
// pressed beside it, on the laptop's screen and on the large one.
TEST_F(PrismLab, TheOpenVideoStandsClearOfTheBoardAndTheControls) {
    for (bool laptop : {true, false}) {
        std::optional<on_screen::LaptopScreen> small;
        if (laptop) small.emplace();
        world.Step();  // laid out on this screen
        for (const char* video :
             {"Canvas/LabControls/DispersionVideoButton", "Canvas/LabControls/RefractionVideoButton"}) {
            SCOPED_TRACE(std::string(laptop ? "1366 x 768, " : "1920 x 1080, ") + video);
            ASSERT_TRUE(Shown(video)) << video;
            Click(video);
            world.Step();
            ASSERT_TRUE(Shown("VideoCanvas/VideoPanel"));
            const engine::Rect panel = on_screen::Laid("VideoCanvas/VideoPanel");
            for (const char* part : {"Canvas/AngleBoard/Row_n1/Label", "Canvas/AngleBoard/Row_d/Label",
                                     "Canvas/AngleBoard/BoardTitle", "Canvas/LabControls/NormalsToggle",
                                     "Canvas/LabControls/DispersionVideoButton", "Canvas/MeasureButton"}) {
                ASSERT_TRUE(Shown(part)) << part;
                EXPECT_FALSE(panel.Overlaps(on_screen::Laid(part))) << "the video covers " << part;
            }
            Click("VideoCanvas/VideoPanel/CloseVideo");
        }
    }
}

TEST_F(PrismLab, PlayAndPauseTakeTurnsOnTheVideosButton) {
    Click("Canvas/LabControls/DispersionVideoButton");
    ASSERT_TRUE(Shown("VideoCanvas/VideoPanel"));
    const std::string caption = "VideoCanvas/VideoPanel/PlayPause/PlayPauseText";
    std::string last = TextOf(caption);
    for (int press = 0; press < 4; ++press) {
        Click("VideoCanvas/VideoPanel/PlayPause");
        const std::string now = TextOf(caption);
        EXPECT_TRUE(now == "Play" || now == "Pause") << now;
        EXPECT_NE(now, last) << "press " << press;
        last = now;
    }
    Click("VideoCanvas/VideoPanel/Restart");
    EXPECT_EQ(TextOf(caption), "Pause");
    Click("VideoCanvas/VideoPanel/CloseVideo");
    EXPECT_FALSE(Shown("VideoCanvas/VideoPanel"));
}

}  // namespace
