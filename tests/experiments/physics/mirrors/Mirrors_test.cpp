// The mirrors lab: its tables (the guidance steps of the scenario buttons, the markers, the camera's
// angle limits) as tables of cases, then the lab's own scene headless, as a student uses it: the
// root switching, the command broadcast, the ray bench's places, images and rays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/optics/ThinLens.h"
#include "experiments/physics/mirrors/CamController.h"
#include "experiments/physics/mirrors/Frame.h"
#include "experiments/physics/mirrors/InstructionMode.h"
#include "experiments/physics/mirrors/RayBench.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/physics/mirrors/MirrorsScene.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace Mirrors;

// Each daily-life root's buttons and the steps they do, and the step shown after any of them done in
// any order: the first one not done, in the hints' order, and past the root once all are.
TEST(MirrorsTables, TheScenarioButtonsDoTheirRootsStepsInAnyOrder) {
    using D = ScenarioDeed;
    struct Deeds {
        int root, place2, convex, concave;
    } deeds[] = {{0, -1, -1, -1}, {1, 5, 6, 7},    {2, -1, 8, 9},
                 {3, 10, 11, 12}, {4, -1, -1, -1}, {-1, -1, -1, -1}};
    for (const Deeds& d : deeds) {
        EXPECT_EQ(DeedStep(d.root, D::Place2), d.place2) << d.root;
        EXPECT_EQ(DeedStep(d.root, D::Convex), d.convex) << d.root;
        EXPECT_EQ(DeedStep(d.root, D::Concave), d.concave) << d.root;
    }
    struct Case {
        int root;
        std::vector<int> done;
        int next;
    } cases[] = {{1, {}, 5},        {1, {6}, 5},           {1, {5}, 6},   {1, {7, 5}, 6},
                 {1, {6, 7}, 5},    {1, {7, 6, 5}, 8},     {2, {}, 8},    {2, {9}, 8},
                 {2, {9, 8}, 11},   {3, {}, 10},           {3, {12}, 10}, {3, {12, 10}, 11},
                 {3, {11, 10}, 12}, {3, {10, 11, 12}, 13}, {0, {}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "root " << c.root << ", " << c.done.size() << " done");
        EXPECT_EQ(NextDeedStep(c.root, c.done), c.next);
    }
    // The first step of each root, kept for a restart after a reset; none past the rear mirror.
    const int starts[] = {0, 5, 8, 10, -1, -1};
    for (int root = 0; root < 6; ++root) EXPECT_EQ(RootStartStep(root), starts[root]) << root;
    EXPECT_EQ(RootStartStep(-1), -1);
}

TEST(MirrorsTables, MarkersArePickedByTheirColliderNameInAnyCase) {
    struct Case {
        const char* name;
        int position;
    } cases[] = {{"pos_1", 0},   {"POS_2", 1},  {"pos_3", 2},  {"Pos_4", 3},    {"pos_5", 4}, {"POS_6_A", 5},
                 {"pos_6_b", 6}, {"pos_6", -1}, {"pos_7", -1}, {"Candle1", -1}, {"", -1}};
    for (const Case& c : cases) EXPECT_EQ(MarkerPosition(c.name), c.position) << c.name;
    EXPECT_EQ(RayLabel(true, 2), "Hide Ray 2");
    EXPECT_EQ(RayLabel(false, 3), "Show Ray 3");
}

TEST(MirrorsTables, TheCameraKeepsItsAnglesWithinTheLimits) {
    struct Case {
        float angle, min, max, clamped;
    } cases[] = {{-370, 0, 90, 0}, {400, 0, 90, 40}, {45, 0, 90, 45}, {-30, -60, 90, -30},
                 {100, 0, 90, 90}, {-10, 0, 90, 0},  {725, 0, 90, 90}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CamController::ClampAngle(c.angle, c.min, c.max), c.clamped) << c.angle;
}

struct MirrorsLab : mirrors_test::MirrorsScene {
    CustomSceneManager* Lab() { return Any("LabBench")->GetComponent<CustomSceneManager>(); }
    ReflectionAndMirrorController* Bench(const std::string& mirror) {
        return Any("LabBench/" + mirror + "/Controller")->GetComponent<ReflectionAndMirrorController>();
    }
    // A press of the primary button where the marker is seen, as a student clicks it.
    void PressMarker(const std::string& mirror, int n) {
        GameObject* marker = Any("LabBench/" + mirror + "/Markers/pos_" + std::to_string(n));
        ASSERT_TRUE(marker && engine::Camera::main());
        Bench(mirror)->PressAt(engine::Camera::main()->WorldToScreenPoint(marker->transform()->position()));
        world.Step();
    }
    bool ImageShown(const std::string& mirror, int n) {
        return Shown("LabBench/" + mirror + "/Images/Image" + std::to_string(n));
    }
};

TEST_F(MirrorsLab, TheLabBenchOpensOnThePlaneMirrorWithItsFirstPlace) {
    EXPECT_EQ(MainController::instance->sceneIndex, 0);
    EXPECT_TRUE(Shown("LabBench/PlaneMirror"));
    EXPECT_FALSE(Shown("LabBench/ConcaveMirror"));
    EXPECT_TRUE(ImageShown("PlaneMirror", 1));
    EXPECT_FALSE(ImageShown("PlaneMirror", 2));
    EXPECT_TRUE(Shown("LabBench/PlaneMirror/CandleLight"));
    EXPECT_TRUE(Shown("Canvas/CameraControls"));
    EXPECT_EQ(Lab()->Activity(), static_cast<IActivity*>(Bench("PlaneMirror")));
    // The mirror button of the plane mirror is the selected one.
    auto colour = [](const std::string& path) { return Any(path)->GetComponent<engine::Image>()->color; };
    EXPECT_EQ(colour("Canvas/LabControls/PlaneMirrorButton"),
              MainController::instance->SubActivityButtonSelectedColor);
    EXPECT_EQ(colour("Canvas/LabControls/ConvexMirrorButton"),
              MainController::instance->SubActivityButtonDefaultColor);
}

TEST_F(MirrorsLab, AMirrorCommandSwitchesTheSubActivityOnceAndReachesTheActivityEachTime) {
    Click("Canvas/LabControls/ConcaveMirrorButton");
    EXPECT_TRUE(Shown("LabBench/ConcaveMirror"));
    EXPECT_EQ(Lab()->subActivityIndex, 2);
    PressMarker("ConcaveMirror", 3);
    ASSERT_EQ(Bench("ConcaveMirror")->positionIndex, 2);
    // The same command again keeps the sub-activity (and its place), and still colours the buttons.
    UIManager::instance->ShowLabButtonSelected(0);
    Click("Canvas/LabControls/ConcaveMirrorButton");
    EXPECT_EQ(Bench("ConcaveMirror")->positionIndex, 2);
    EXPECT_EQ(Any("Canvas/LabControls/ConcaveMirrorButton")->GetComponent<engine::Image>()->color,
              MainController::instance->SubActivityButtonSelectedColor);
    // A command nobody knows changes nothing.
    UIManager::instance->BroadCastSubActivityEvent("show_lab_mirror_CONCAVE_and_more");
    EXPECT_EQ(Lab()->subActivityIndex, 2);
    // RESET puts the candle back at its first place.
    UIManager::instance->BroadCastSubActivityEvent("reset");
    EXPECT_EQ(Bench("ConcaveMirror")->positionIndex, 0);
}

TEST_F(MirrorsLab, TheImagesStandWhereTheMirrorFormulaPutsThem) {
    // u and v in cm from the pole at x = 0.3 m; f 20 cm (concave), -20 cm (convex), a plane mirror
    // v = -u. None: the candle at F has no image.
    struct Case {
        const char* mirror;
        int place;
        float f, u;
        bool image;
    } cases[] = {{"PlaneMirror", 1, 0, 30, true},    {"PlaneMirror", 3, 0, 10, true},
                 {"ConvexMirror", 1, -20, 60, true}, {"ConvexMirror", 3, -20, 10, true},
                 {"ConcaveMirror", 1, 20, 60, true}, {"ConcaveMirror", 2, 20, 40, true},
                 {"ConcaveMirror", 3, 20, 30, true}, {"ConcaveMirror", 4, 20, 20, false},
                 {"ConcaveMirror", 5, 20, 10, true}};
    const char* buttons[] = {"PlaneMirrorButton", "ConvexMirrorButton", "ConcaveMirrorButton"};
    for (const Case& c : cases) {
        const std::string m = c.mirror;
        Click(std::string("Canvas/LabControls/") + buttons[m == "PlaneMirror"    ? 0
                                                           : m == "ConvexMirror" ? 1
                                                                                 : 2]);
        PressMarker(m, c.place);
        EXPECT_TRUE(ImageShown(m, c.place)) << m << " " << c.place;
        GameObject* image = Any("LabBench/" + m + "/Images/Image" + std::to_string(c.place) + "/ImageCandle");
        EXPECT_EQ(image != nullptr, c.image) << m << " " << c.place;
        auto v = c.f == 0 ? std::optional<float>(-c.u) : kit::ImageDistance(c.f, c.u);
        EXPECT_EQ(v.has_value(), c.image) << m << " " << c.place;
        if (image && v) {
            EXPECT_NEAR(image->transform()->position().x, 0.3f - *v / 100, 1e-3f) << m << " " << c.place;
        }
        // The candle at the place is the lit one.
        GameObject* candle = Any("LabBench/" + m + "/Candles/Candle" + std::to_string(c.place));
        EXPECT_NEAR(Any("LabBench/" + m + "/CandleLight")->transform()->position().x,
                    candle->transform()->position().x, 1e-4f);
    }
    EXPECT_NE(TextOf("LabBench/ConcaveMirror/Images/Image4/ImageText").find("no image"), std::string::npos);
}

// P, F and C stand on the table before the rail where they belong, each letter wholly above the
// table's top and, as the front view shows them, clear of the mirror stand's foot: the window leaves
// out a letter the table cuts into, and a letter over the black foot cannot be read.
TEST_F(MirrorsLab, ThePoleTheFocusAndTheCentreReadOnTheTableBeforeEachMirror) {
    struct Case {
        const char *mirror, *button;
        float f;  // m; 0: the plane mirror, which marks only its pole
    } cases[] = {{"PlaneMirror", "PlaneMirrorButton", 0},
                 {"ConvexMirror", "ConvexMirrorButton", -0.2f},
                 {"ConcaveMirror", "ConcaveMirrorButton", 0.2f}};
    auto boundsOf = [](const std::string& path) {
        GameObject* go = Any(path);
        auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
        EXPECT_TRUE(r) << path;
        return r ? r->bounds() : engine::Bounds{};
    };
    const engine::Bounds table = boundsOf("LabBench/Table");
    for (const Case& c : cases) {
        Click(std::string("Canvas/LabControls/") + c.button);
        world.RunFor(0.2f);
        engine::Camera* cam = engine::Camera::main();
        ASSERT_TRUE(cam);
        const std::string root = std::string("LabBench/") + c.mirror + "/";
        const engine::Bounds foot = boundsOf(root + "MirrorStand/Foot");
        // The foot's box on the screen.
        float fx0 = 1e9f, fx1 = -1e9f, fy0 = 1e9f, fy1 = -1e9f;
        for (int k = 0; k < 8; ++k) {
            const engine::Vector3 lo = foot.min(), hi = foot.max();
            engine::Vector3 p =
                cam->WorldToScreenPoint({k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z});
            fx0 = std::min(fx0, p.x), fx1 = std::max(fx1, p.x), fy0 = std::min(fy0, p.y),
            fy1 = std::max(fy1, p.y);
        }
        struct Mark {
            const char* name;
            float fromPole;
        } marks[] = {{"PoleMark", 0}, {"FMark", c.f}, {"CMark", 2 * c.f}};
        for (const Mark& m : marks) {
            GameObject* go = Any(root + m.name);
            if (c.f == 0 && std::string(m.name) != "PoleMark") {
                EXPECT_FALSE(go) << c.mirror << " " << m.name;
                continue;
            }
            ASSERT_TRUE(go && go->activeInHierarchy()) << c.mirror << " " << m.name;
            auto* letter = go->GetComponent<engine::TextMesh>();
            ASSERT_TRUE(letter) << c.mirror << " " << m.name;
            const engine::Vector3 at = go->transform()->position();
            EXPECT_NEAR(at.x, 0.3f - m.fromPole, 0.03f) << c.mirror << " " << m.name;
            // A letter is characterSize x fontSize / 10 high, drawn about its middle.
            const float half = letter->characterSize * letter->fontSize / 10 / 2;
            EXPECT_GT(at.y - half, table.max().y) << c.mirror << " " << m.name;
            EXPECT_LT(at.z, table.max().z) << c.mirror << " " << m.name;
            EXPECT_GT(at.z, table.min().z) << c.mirror << " " << m.name;
            EXPECT_GT(at.x - half, table.min().x) << c.mirror << " " << m.name;
            EXPECT_LT(at.x + half, table.max().x) << c.mirror << " " << m.name;
            const engine::Vector3 mid = cam->WorldToScreenPoint(at);
            const float px = std::abs(cam->WorldToScreenPoint({at.x, at.y + half, at.z}).y - mid.y);
            const bool overFoot =
                mid.x + px > fx0 && mid.x - px < fx1 && mid.y + px > fy0 && mid.y - px < fy1;
            EXPECT_FALSE(overFoot) << c.mirror << " " << m.name << " at " << mid.x << ", " << mid.y;
        }
    }
}

TEST_F(MirrorsLab, TheRayButtonsSayWhatTheNextPressDoesAndARayThatIsNotThereCannotBePressed) {
    Click("Canvas/LabControls/ConcaveMirrorButton");
    PressMarker("ConcaveMirror", 3);
    const std::string ray2 = "LabBench/ConcaveMirror/Images/Image3/Ray2";
    EXPECT_TRUE(Shown(ray2));
    Click("Canvas/LabControls/RayButton2");
    EXPECT_EQ(TextOf("Canvas/LabControls/RayButton2/dummyText"), "Show Ray 2");
    EXPECT_FALSE(Shown(ray2));
    Click("Canvas/LabControls/RayButton2");
    EXPECT_EQ(TextOf("Canvas/LabControls/RayButton2/dummyText"), "Hide Ray 2");
    EXPECT_TRUE(Shown(ray2));
    // At F the ray through the focus does not exist: its button is locked with the "none" look.
    Click("Canvas/LabControls/RayButton2");
    PressMarker("ConcaveMirror", 4);
    engine::Button* b3 = Any("Canvas/LabControls/RayButton3")->GetComponent<engine::Button>();
    EXPECT_FALSE(b3->IsInteractable());
    EXPECT_EQ(b3->image()->sprite ? b3->image()->sprite->name : "", "RayNone");
    // A new place shows every ray again and every label says "Hide".
    EXPECT_EQ(TextOf("Canvas/LabControls/RayButton2/dummyText"), "Hide Ray 2");
    EXPECT_TRUE(Shown("LabBench/ConcaveMirror/Images/Image4/Ray2"));
    // Its command changes nothing (the ray is not there), and a ray index past the buttons is refused.
    UIManager::instance->BroadCastSubActivityEvent("LAB_RAY_3");
    EXPECT_EQ(TextOf("Canvas/LabControls/RayButton3/dummyText"), "Hide Ray 3");
    Bench("ConcaveMirror")->ShowHideRay(7);
    Bench("ConcaveMirror")->ShowHideRay(-1);
}

TEST_F(MirrorsLab, APlacePastTheBenchsListsShowsNothingAndLeavesTheGlassBare) {
    // The plane mirror has three places: "pos_6_a" (place 5) and a reset index past the lists read
    // no entry.
    ReflectionAndMirrorController* bench = Bench("PlaneMirror");
    for (int index : {5, 6, 3, -1}) {
        bench->ChangePosition(index);
        for (int n = 1; n <= 3; ++n) EXPECT_FALSE(ImageShown("PlaneMirror", n)) << index;
        EXPECT_FALSE(Shown("LabBench/PlaneMirror/CandleLight")) << index;
        auto materials = bench->mirrorGlass->materials();
        ASSERT_FALSE(materials.empty());
        EXPECT_EQ(materials[0]->mainTexture(), nullptr) << index;
        for (int r = 1; r <= 3; ++r)
            EXPECT_FALSE(Any("Canvas/LabControls/RayButton" + std::to_string(r))
                             ->GetComponent<engine::Button>()
                             ->IsInteractable());
    }
    bench->ChangePosition(1);
    EXPECT_TRUE(ImageShown("PlaneMirror", 2));
    EXPECT_NE(bench->mirrorGlass->materials()[0]->mainTexture(), nullptr);
}

TEST_F(MirrorsLab, TheMarkersBetweenCAndFReportTheirGuidanceStepsOnEveryPress) {
    Click("Canvas/LabControls/ConcaveMirrorButton");
    ASSERT_EQ(kit::GuidanceCounter(), 0);
    PressMarker("ConcaveMirror", 3);
    EXPECT_EQ(kit::GuidanceCounter(), 3);
    PressMarker("ConcaveMirror", 2);  // an older step: the counter stays
    EXPECT_EQ(kit::GuidanceCounter(), 3);
    // The instruction mode takes the bench's presses away.
    InstructionMode::instance->InstructionModeON = true;
    PressMarker("ConcaveMirror", 5);
    EXPECT_EQ(Bench("ConcaveMirror")->positionIndex, 1);
}

TEST_F(MirrorsLab, LeavingTheLabTakesTheAppsWayBackAndNeverEndsTheApp) {
    // On its own the lab has no way back: it stays open, and the app keeps running.
    MainController::instance->ExitApplication();
    UIManager::instance->CloseMe();
    world.Step();
    EXPECT_FALSE(engine::Application::isQuitting());
    EXPECT_TRUE(Shown("LabBench"));
    EXPECT_TRUE(world.log().Contains("no way back"));
    // Inside the app (or the partner build) the scene carries the app's back button: leaving the lab
    // takes it, as the Back button does.
    GameObject* back = GameObject::Create("BackButton");
    ASSERT_NE(back->AddComponent("ExperimentBackButton"), nullptr);
    world.log().Clear();
    MainController::instance->ExitApplication();
    EXPECT_FALSE(engine::Application::isQuitting());
    EXPECT_TRUE(world.log().Contains("inside go back"));
}

TEST_F(MirrorsLab, ARootThatDoesNotExistLeavesTheShownRootInPlace) {
    MainController::instance->LoadScene(7);
    EXPECT_EQ(MainController::instance->sceneIndex, 0);
    EXPECT_TRUE(Shown("LabBench"));
    EXPECT_EQ(MainController::instance->GetSceneNameAt(7), "");
    EXPECT_EQ(MainController::instance->GetSceneNameAt(-1), "");
    EXPECT_EQ(MainController::instance->GetSceneNameAt(0), "LabBench");
    // The root already shown is not shown again until the lab has been reset once.
    Bench("PlaneMirror")->ChangePosition(2);
    MainController::instance->LoadScene(0);
    EXPECT_EQ(Bench("PlaneMirror")->positionIndex, 2);
    MainController::instance->Reset();
    EXPECT_EQ(Bench("PlaneMirror")->positionIndex, 0);
    EXPECT_TRUE(MainController::instance->appReset);
}

TEST(MirrorsWaits, ARootWithoutItsCompanionsGivesUpWaitingWithADiagnostic) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(
        R"({'objects': [{'id': 1, 'name': 'Root', 'components': [{'type': 'Mirrors.CustomSceneManager'}]},
        {'id': 2, 'name': 'Main', 'components': [{'type': 'Mirrors.MainController'}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(1);
    const int waiting = world.player().world().RoutineCount();
    EXPECT_GT(waiting, 0);
    world.RunFor(kCompanionWait + 1);
    EXPECT_TRUE(world.log().Contains("'Root' found no UIManager"));
    EXPECT_TRUE(world.log().Contains("MainController found no UIManager"));
    EXPECT_EQ(world.player().world().RoutineCount(), 0);
}

// Seen from the right the image's description stands behind the mirror's name: the two keep apart
// up the screen for each mirror, on the laptop's screen and on the large one. A label's letters are
// its characterSize times its font size over 10 high.
TEST_F(MirrorsLab, FromTheRightTheMirrorsNameAndTheImagesWordsKeepApart) {
    auto span = [](const char* path) {
        const GameObject* go = Any(path);
        EXPECT_NE(go, nullptr) << path;
        auto* text = go ? go->GetComponent<engine::TextMesh>() : nullptr;
        EXPECT_NE(text, nullptr) << path;
        engine::Camera* cam = engine::Camera::main();
        if (!text || !cam) return std::pair<float, float>{0, 0};
        const float half = text->characterSize * text->fontSize / 10 / 2;
        const engine::Vector3 at = go->transform()->position(), up = cam->transform()->up() * half;
        const float a = cam->WorldToScreenPoint(at - up).y, b = cam->WorldToScreenPoint(at + up).y;
        return std::pair<float, float>{std::min(a, b), std::max(a, b)};
    };
    for (bool laptop : {true, false}) {
        std::optional<on_screen::LaptopScreen> small;
        if (laptop) small.emplace();
        for (const char* mirror : {"Plane", "Convex", "Concave"}) {
            SCOPED_TRACE(std::string(laptop ? "1366 x 768, " : "1920 x 1080, ") + mirror);
            Click(std::string("Canvas/LabControls/") + mirror + "MirrorButton");
            Click("Canvas/CameraControls/RightView");
            world.RunFor(2.5f);
            const std::string root = std::string("LabBench/") + mirror + "Mirror/";
            std::string words;
            for (int k = 1; k <= 5 && words.empty(); ++k) {
                const std::string p = root + "Images/Image" + std::to_string(k) + "/ImageText";
                if (Any(p) && Shown(p)) words = p;
            }
            ASSERT_FALSE(words.empty());
            const auto name = span((root + "MirrorName").c_str()), text = span(words.c_str());
            EXPECT_TRUE(name.second < text.first || text.second < name.first)
                << "name " << name.first << ".." << name.second << ", words " << text.first << ".."
                << text.second;
            Click("Canvas/CameraControls/FrontView");
            world.RunFor(2.5f);
        }
    }
}

}  // namespace
