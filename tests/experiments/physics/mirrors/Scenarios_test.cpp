// The mirrors lab's everyday scenarios, the simulator, the instruction mode and the camera, on the
// lab's own scene headless, as a student uses them; and the guidance tour's order through them.
#include "experiments/physics/mirrors/Scenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/core/Bounds.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/mirrors/CamController.h"
#include "experiments/physics/mirrors/Frame.h"
#include "experiments/physics/mirrors/HeadLight.h"
#include "experiments/physics/mirrors/InstructionMode.h"
#include "experiments/physics/mirrors/RayBench.h"
#include "experiments/physics/mirrors/Simulator.h"
#include "experiments/physics/mirrors/SmallComponents.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/physics/mirrors/MirrorsScene.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace Mirrors;

struct MirrorsScenarios : mirrors_test::MirrorsScene {
    void Scenario(const std::string& button) {
        Click("Canvas/DailyLifeButton");
        world.RunFor(0.3f);
        Click("Canvas/ScenarioControls/Scene_Button_Panel/" + button);
        world.RunFor(0.3f);
    }
    template <class T>
    T* Activity(const std::string& root) {
        return Any(root + "/Activity")->GetComponent<T>();
    }
    std::string TextureOn(GameObject* mirror) {
        auto* r = mirror->GetComponentInChildren<engine::Renderer>(true);
        auto tex = r ? r->materials()[0]->mainTexture() : nullptr;
        return tex ? tex->name : "";
    }
    HeadLightActivity* Light() { return Activity<HeadLightActivity>("HeadLight"); }
    // A press in the daily-life scenarios and what the guidance then shows.
    struct HintStep {
        const char* root;   // "" : stay
        const char* click;  // below Canvas/ScenarioControls/
        int counter;        // afterwards
        const char* hint;   // what the side hint then asks for
    };
    void WalkTheHints(const std::vector<HintStep>& steps) {
        const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
        Click("Canvas/DailyLifeButton");
        world.RunFor(0.3f);
        for (const HintStep& s : steps) {
            if (*s.root) {
                Click(std::string("Canvas/ScenarioControls/Scene_Button_Panel/") + s.root);
                world.RunFor(0.2f);
            }
            // The head light's buttons wait for its sequence.
            world.RunUntil([&] { return Clickable(std::string("Canvas/ScenarioControls/") + s.click); }, 6);
            Click(std::string("Canvas/ScenarioControls/") + s.click);
            EXPECT_EQ(kit::GuidanceCounter(), s.counter) << s.click;
            EXPECT_TRUE(
                world.RunUntil([&] { return TextOf(Any(hint)).find(s.hint) != std::string::npos; }, 6))
                << s.click << " leaves the hint at \"" << TextOf(Any(hint)) << "\"";
        }
    }
    // Runs until the head light's sequence has ended (at most 6 s).
    bool SequenceEnds() {
        return world.RunUntil([&] { return !Light()->animationRunning; }, 6);
    }
};

// The girl is a person a student would name: at each place she stands on the floor (clear of the
// stool) with her face to the mirror, her back to the camera that looks over her shoulder.
TEST_F(MirrorsScenarios, TheGirlStandsOnTheFloorFacingTheMirrorAtEachPlace) {
    Scenario("Dressing_Table");
    for (const char* place : {"Position1", "Position2", "Position3"}) {
        Click(std::string("Canvas/ScenarioControls/Position_Panel/") + place);
        engine::GameObject* girl = Any("DressingTable/Girl");
        ASSERT_NE(girl, nullptr);
        engine::GameObject* shoe = engine::testkit::AnyNamed("GirlBodyLeftShoe");
        ASSERT_NE(shoe, nullptr) << "the girl has no shoes: not a whole person";
        const engine::Bounds feet = shoe->GetComponent<engine::Renderer>()->bounds();
        EXPECT_NEAR(feet.min().y, 0, 0.03f) << place;
        const engine::Bounds stool = Any("DressingTable/Stool")->GetComponent<engine::Renderer>()->bounds();
        EXPECT_FALSE(stool.Intersects(feet)) << place;
        // The scene library's people face -z in their own frame.
        const engine::Vector3 face = girl->transform()->rotation() * engine::Vector3{0, 0, -1};
        const engine::Vector3 mirror =
            Any("DressingTable/PlaneMirror")->transform()->position() - girl->transform()->position();
        EXPECT_GT(face.x * mirror.x + face.z * mirror.z, 0) << place;
    }
}

TEST_F(MirrorsScenarios, TheDressingTableShowsTheMirrorChosenAndMovesTheGirl) {
    Scenario("Dressing_Table");
    auto* table = Activity<MirrorActivity>("DressingTable");
    EXPECT_EQ(MainController::instance->sceneIndex, 1);
    EXPECT_TRUE(Shown("DressingTable/PlaneMirror"));
    EXPECT_FALSE(Shown("Canvas/CameraControls"));
    EXPECT_TRUE(Shown("Canvas/ScenarioControls/Position_Panel/Position1"));
    const engine::Vector3 start = Any("DressingTable/Girl")->transform()->position();
    // Position 1 right after the start is the position already there: nothing moves.
    Click("Canvas/ScenarioControls/Position_Panel/Position1");
    EXPECT_EQ(Any("DressingTable/Girl")->transform()->position(), start);
    Click("Canvas/ScenarioControls/Position_Panel/Position3");
    EXPECT_NEAR(Any("DressingTable/Girl")->transform()->position().z,
                Any("DressingTable/Place3")->transform()->position().z, 1e-4f);
    Click("Canvas/ScenarioControls/Scenario_Mirror_Panel/ConvexButton");
    EXPECT_TRUE(Shown("DressingTable/ConvexMirror"));
    EXPECT_FALSE(Shown("DressingTable/PlaneMirror"));
    EXPECT_NE(TextOf("DressingTable/ConvexMirror/MirrorWords").find("smaller"), std::string::npos);
    // Reset brings the plane mirror back, the girl still at the place in use.
    table->Reset();
    EXPECT_TRUE(Shown("DressingTable/PlaneMirror"));
    EXPECT_EQ(table->currentPositionIndex, 2);
}

// The place buttons show the place chosen, by pictures the window draws (two looks with a picture
// each, not only names), and the two scenarios that share them each light their own place: back at the
// dressing table, the place the rear mirror left lit does not stay lit.
TEST_F(MirrorsScenarios, ThePlaceButtonsLightThePlaceOfTheScenarioShown) {
    auto looks = [] {
        std::string lit;
        for (int i = 1; i <= 3; ++i) {
            auto* image = Any("Canvas/ScenarioControls/Position_Panel/Position" + std::to_string(i))
                              ->GetComponent<engine::Image>();
            auto sprite = image ? image->activeSprite() : nullptr;
            EXPECT_TRUE(sprite && sprite->texture && !sprite->texture->IsEmpty()) << "Position" << i;
            lit += sprite ? (sprite->texture ? sprite->texture->name : sprite->name) + " " : "none ";
        }
        return lit;
    };
    Scenario("Dressing_Table");
    Click("Canvas/ScenarioControls/Position_Panel/Position2");
    EXPECT_EQ(looks(), "PlaceButton PlaceButtonChosen PlaceButton ");
    Click("Canvas/ScenarioControls/Scene_Button_Panel/Rear_Mirror");
    world.RunFor(0.3f);
    EXPECT_EQ(looks(), "PlaceButtonChosen PlaceButton PlaceButton ");
    Click("Canvas/ScenarioControls/Position_Panel/Position3");
    EXPECT_EQ(looks(), "PlaceButton PlaceButton PlaceButtonChosen ");
    Click("Canvas/ScenarioControls/Scene_Button_Panel/Dressing_Table");
    world.RunFor(0.3f);
    EXPECT_EQ(looks(), "PlaceButton PlaceButtonChosen PlaceButton ");
}

// A mirror shows the reflection only: at every place and in every mirror of the dressing table the
// glass is plain (no drawn picture of a face on it) and the girl's reflected figure is in it, facing
// out of the glass towards her, smaller in the convex mirror and larger in the concave one.
TEST_F(MirrorsScenarios, TheDressingTableMirrorShowsTheGirlsReflectionOnly) {
    Scenario("Dressing_Table");
    const char* kinds[] = {"Plane", "Convex", "Concave"};
    const char* buttons[] = {"PlainButton", "ConvexButton", "ConcaveButton"};
    float height[3] = {};
    for (int m = 0; m < 3; ++m) {
        Click(std::string("Canvas/ScenarioControls/Scenario_Mirror_Panel/") + buttons[m]);
        for (const char* place : {"Position1", "Position2", "Position3"}) {
            Click(std::string("Canvas/ScenarioControls/Position_Panel/") + place);
            SCOPED_TRACE(std::string(kinds[m]) + " at " + place);
            const std::string mirror = std::string("DressingTable/") + kinds[m] + "Mirror";
            ASSERT_TRUE(Shown(mirror));
            EXPECT_EQ(TextureOn(Any(mirror)), "") << "a drawn picture on the glass";
            ASSERT_TRUE(Shown(mirror + "/Reflection"));
        }
        GameObject* reflection = Any(std::string("DressingTable/") + kinds[m] + "Mirror/Reflection");
        const engine::Vector3 out = reflection->transform()->rotation() * engine::Vector3{0, 0, -1};
        const engine::Vector3 toGirl =
            Any("DressingTable/Girl")->transform()->position() - reflection->transform()->position();
        EXPECT_GT(out.x * toGirl.x + out.z * toGirl.z, 0) << kinds[m] << ": the reflection faces away";
        auto parts = reflection->GetComponentsInChildren<engine::Renderer>();
        ASSERT_FALSE(parts.empty());
        engine::Bounds figure = parts[0]->bounds();
        for (auto* part : parts) figure.Encapsulate(part->bounds());
        height[m] = figure.size().y;
    }
    EXPECT_LT(height[1], height[0]) << "the convex mirror's image is the smaller";
    EXPECT_GT(height[2], height[0]) << "the concave mirror's image close up is the larger";
}

// The rear mirrors' glass shows a picture of the road behind at every place, none left blank.
TEST_F(MirrorsScenarios, EachRearMirrorShowsItsOwnPictureAtEachPlace) {
    Scenario("Dressing_Table");
    Click("Canvas/ScenarioControls/Scene_Button_Panel/Rear_Mirror");
    world.RunFor(0.3f);
    auto* rear = Activity<BikeMirrorActivity>("RearMirror");
    ASSERT_NE(rear, nullptr);
    for (const auto& record : rear->MirrorTex)
        for (const auto& t : record.texture) EXPECT_TRUE(t && !t->IsEmpty());
}

// What the rear mirror shows is its picture for the place chosen: nothing stands between the rider's
// eye and the glass (a fixed model of the car there hid the picture and kept one size at every place),
// and a light falls on the glass's face, not only on its back (the sun lit the back, the face was dark).
TEST_F(MirrorsScenarios, TheRearMirrorsPictureIsInSightAndLitFromTheRidersSide) {
    Scenario("Rear_Mirror");
    for (const std::string kind : {"Plane", "Convex", "Concave"}) {
        // The scenario opens on the plane mirror, whose button is then the one chosen.
        if (kind != "Plane") Click("Canvas/ScenarioControls/Scenario_Mirror_Panel/" + kind + "Button");
        world.RunFor(0.3f);
        engine::Camera* cam = engine::Camera::main();
        GameObject* glass = Any("RearMirror/" + kind + "Mirror/Glass");
        ASSERT_TRUE(cam && glass && glass->activeInHierarchy()) << kind;
        const engine::Vector3 eye = cam->transform()->position(), at = glass->transform()->position();
        for (auto* r : Any("RearMirror")->GetComponentsInChildren<engine::Renderer>()) {
            if (r->gameObject() == glass || !r->enabled()) continue;
            // In the part's own space its mesh (a unit cube, sphere or cylinder) lies within +-0.5 (a
            // cylinder +-1 along its height): the part's turned box, not the world's box round it.
            bool between = false;
            for (int i = 0; i <= 1000 && !between; ++i) {
                const engine::Vector3 p =
                    r->transform()->InverseTransformPoint(eye + (at - eye) * (0.99f * i / 1000));
                between = std::abs(p.x) <= 0.5f && std::abs(p.y) <= 1.f && std::abs(p.z) <= 0.5f;
            }
            EXPECT_FALSE(between) << kind << ": " << r->transform()->GetPath() << " stands before the glass";
        }
        // The glass's face is the side the eye looks at.
        const engine::Vector3 face = eye - at;
        bool lit = false;
        std::vector<engine::Light*> lights = Any("RearMirror")->GetComponentsInChildren<engine::Light>();
        if (GameObject* sun = Any("Directional Light")) lights.push_back(sun->GetComponent<engine::Light>());
        for (engine::Light* l : lights) {
            if (!l || !l->enabled() || l->intensity <= 0) continue;
            const engine::Vector3 from = l->transform()->position();
            if (l->type == engine::LightType::Directional)
                lit |= engine::Vector3::Dot(l->transform()->forward() * -1.f, face) > 0;
            else
                lit |= engine::Vector3::Dot(from - at, face) > 0 && (from - at).magnitude() < l->range;
        }
        EXPECT_TRUE(lit) << kind << ": no light falls on the face of the glass";
    }
}

TEST_F(MirrorsScenarios, TheRearMirrorsResetReturnsToTheFirstPlaceAndHiddenRootsIgnoreCommands) {
    Scenario("Rear_Mirror");
    auto* rear = Activity<BikeMirrorActivity>("RearMirror");
    Click("Canvas/ScenarioControls/Position_Panel/Position2");
    Click("Canvas/ScenarioControls/Scenario_Mirror_Panel/ConcaveButton");
    EXPECT_EQ(TextureOn(Any("RearMirror/ConcaveMirror")), "RearMirror_Concave_2");
    EXPECT_EQ(Any("Canvas/ScenarioControls/Scenario_Mirror_Panel/ConcaveButton")
                  ->GetComponent<engine::Image>()
                  ->color,
              MainController::instance->SubActivityButtonSelectedColor);
    rear->Reset();
    EXPECT_EQ(rear->currentPositionIndex, 0);
    EXPECT_EQ(rear->mirrorIndex, 0);
    EXPECT_EQ(TextureOn(Any("RearMirror/PlaneMirror")), "RearMirror_Plane_1");
    // Back on the dressing table, the rear mirror's root is hidden: its commands are ignored there.
    Click("Canvas/ScenarioControls/Scene_Button_Panel/Dressing_Table");
    UIManager::instance->BroadCastSubActivityEvent("show_lab_mirror_convex");
    EXPECT_EQ(rear->mirrorIndex, 0);
    EXPECT_EQ(Activity<MirrorActivity>("DressingTable")->mirrorIndex, 1);
}

TEST_F(MirrorsScenarios, AHeadLightSequenceFliesOpensPlacesClosesAndCannotBeInterrupted) {
    Scenario("Head_Light");
    HeadLightActivity* light = Light();
    // Sequence 0 starts by itself: the flight in takes 1 / CameraSpeed = 0.5 s, the cover opens after.
    ASSERT_TRUE(light->animationRunning);
    EXPECT_FALSE(Clickable("Canvas/ScenarioControls/Scenario_Mirror_Panel/ConvexButton"));
    ASSERT_TRUE(SequenceEnds());
    EXPECT_TRUE(Shown("HeadLight/PlaneLit"));
    EXPECT_TRUE(Shown("HeadLight/PlaneCone"));
    EXPECT_TRUE(Shown("HeadLight/PlaneReflector"));
    const engine::Vector3 home = Any("HeadLight/CamDefaultPose")->transform()->position();
    EXPECT_NEAR((Any("HeadLight/CamObject")->transform()->position() - home).magnitude(), 0, 1e-3f);
    EXPECT_TRUE(Any("HeadLight/CamObject")->GetComponent<CamController>()->active);
    // The concave reflector: the cover does not open before the flight in has ended.
    Click("Canvas/ScenarioControls/Scenario_Mirror_Panel/ConcaveButton");
    auto* cover = Any("HeadLight/Cover")->GetComponent<engine::Animator>();
    world.RunFor(0.45f);
    EXPECT_FALSE(cover->GetBool("open"));
    EXPECT_FALSE(Shown("HeadLight/PlaneLit"));
    // A command during the sequence is ignored, and the buttons are locked.
    UIManager::instance->BroadCastSubActivityEvent("show_lab_mirror_convex");
    EXPECT_EQ(light->headlightIndex, 2);
    EXPECT_FALSE(Clickable("Canvas/ScenarioControls/Scenario_Mirror_Panel/PlainButton"));
    world.RunFor(0.3f);
    EXPECT_TRUE(cover->GetBool("open"));
    ASSERT_TRUE(SequenceEnds());
    EXPECT_TRUE(Shown("HeadLight/ConcaveCone"));
    EXPECT_NE(TextOf("HeadLight/ConcaveCone/ConeWords").find("parallel beam"), std::string::npos);
    // The concave reflector again plays nothing.
    Click("Canvas/ScenarioControls/Scenario_Mirror_Panel/ConcaveButton");
    EXPECT_FALSE(light->animationRunning);
}

TEST_F(MirrorsScenarios, AResetOfTheHeadLightLightsItAgain) {
    Scenario("Head_Light");
    HeadLightActivity* light = Light();
    ASSERT_TRUE(SequenceEnds());
    ASSERT_TRUE(Shown("HeadLight/PlaneLit"));
    // Reset while sequence 0 was the last one, and once more in the middle of a flight: each time
    // the head light ends lit, not dark.
    for (float after : {0.f, 0.2f}) {
        MainController::instance->ResetScene();
        world.RunFor(after);
        ASSERT_TRUE(SequenceEnds()) << after;
        world.RunFor(0.2f);
        EXPECT_TRUE(Shown("HeadLight/PlaneLit")) << after;
        EXPECT_TRUE(Shown("HeadLight/PlaneCone")) << after;
        EXPECT_TRUE(Clickable("Canvas/ScenarioControls/Scenario_Mirror_Panel/ConvexButton")) << after;
    }
    // Leaving the scenario forgets the sequence; coming back plays it again.
    Click("Canvas/ScenarioControls/Scene_Button_Panel/Rear_Mirror");
    EXPECT_EQ(light->headlightIndex, -1);
}

TEST_F(MirrorsScenarios, TheSimulatorGlidesThePenAndItsImageTogether) {
    Scenario("Pen_Simulator");
    auto* sim = Activity<SimController>("PenSimulator");
    world.RunFor(1.5f);  // the first place, from where the pen stood
    ASSERT_FALSE(sim->objectMove);
    EXPECT_EQ(sim->currentPosIndex, 0);
    // No size is chosen before the root's first reset, so no reflection either; the reset at the
    // place already reached starts no glide, and shows size 0 with its texture.
    EXPECT_EQ(sim->currentSizeIndex, -1);
    EXPECT_EQ(TextureOn(Any("PenSimulator/PlaneMirrorGlass")), "");
    MainController::instance->ResetScene();
    EXPECT_FALSE(sim->objectMove);
    EXPECT_EQ(sim->currentSizeIndex, 0);
    EXPECT_EQ(TextureOn(Any("PenSimulator/PlaneMirrorGlass")), "Pen_Small_1");
    // From 10 cm to 40 cm at 0.25 m/s: 1.2 s; the image covers its own 30 cm in the same time.
    sim->ChangePosition(3);
    EXPECT_EQ(TextureOn(Any("PenSimulator/PlaneMirrorGlass")), "Pen_Small_4");
    world.RunFor(0.6f);
    EXPECT_TRUE(sim->objectMove);
    const float pen = sim->PEN->position().x, image = sim->PEN2->position().x;
    EXPECT_NEAR(pen, -image, 1e-3f);
    sim->ChangePosition(1);  // refused during a glide
    EXPECT_EQ(sim->currentPosIndex, 3);
    world.RunFor(0.7f);
    EXPECT_FALSE(sim->objectMove);
    EXPECT_NEAR(sim->PEN->position().x, -0.4f, 0.011f);
    EXPECT_NEAR(sim->PEN2->position().x, 0.4f, 0.011f);
    // The place already chosen, the size commands and negative places change nothing.
    sim->ChangePosition(3);
    sim->ChangePosition(-1);
    UIManager::instance->BroadCastSubActivityEvent("LARGE");
    EXPECT_FALSE(sim->objectMove);
    EXPECT_TRUE(Shown("PenSimulator/PEN/PenSmall"));
    EXPECT_FALSE(Shown("PenSimulator/PEN/PenLarge"));
    // A place off the pen's line is still reached, so later presses are not refused for ever.
    Any("PenSimulator/PenPlace5")->transform()->SetPosition({-0.5f, 0.05f, 0.02f});
    sim->ChangePosition(4);
    world.RunFor(1.5f);
    EXPECT_FALSE(sim->objectMove);
    sim->ChangePosition(0);
    EXPECT_TRUE(sim->objectMove);
}

// Seen aslant, the pen and its image each stand on the table's line of their own distance, in
// front of and behind the mirror, so the figures read where each stands, at both screen sizes.
TEST_F(MirrorsScenarios, ThePenAndItsImageStandOnTheLinesOfTheirDistance) {
    Scenario("Pen_Simulator");
    auto* sim = Activity<SimController>("PenSimulator");
    world.RunFor(1.5f);
    // How far a point of the screen stands from a line on the table as the camera draws it.
    auto fromLine = [](engine::Vector3 foot, const GameObject* line) {
        if (!line) return 1e9f;  // no such line on the table
        engine::Camera* cam = engine::Camera::main();
        const engine::Transform* t = line->transform();
        const engine::Vector3 p = cam->WorldToScreenPoint(foot),
                              a = cam->WorldToScreenPoint(t->TransformPoint({0, 0, -0.5f})),
                              b = cam->WorldToScreenPoint(t->TransformPoint({0, 0, 0.5f}));
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float k = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
        return std::hypot(a.x + k * dx - p.x, a.y + k * dy - p.y);
    };
    for (int place = 0; place < 5; ++place) {
        sim->ChangePosition(place);
        world.RunFor(2.5f);
        ASSERT_FALSE(sim->objectMove);
        on_screen::AtBothSizes(
            [&] {
                for (const char* side : {"Front", "Behind"}) {
                    SCOPED_TRACE(std::string(side) + ", " + std::to_string(10 * (place + 1)) + " cm");
                    const engine::Vector3 foot =
                        (std::string(side) == "Front" ? sim->PEN : sim->PEN2)->position();
                    const float own =
                        fromLine(foot, Any("PenSimulator/Tick" + std::to_string(place + 1) + side));
                    EXPECT_LT(own, 3.f);
                    for (int other = 0; other < 5; ++other)
                        if (other != place)
                            EXPECT_LT(own, fromLine(foot, Any("PenSimulator/Tick" +
                                                              std::to_string(other + 1) + side)))
                                << "nearer the line of " << 10 * (other + 1) << " cm";
                }
            },
            [&] { world.Step(); });
    }
}

TEST_F(MirrorsScenarios, TheInstructionModeWalksTheGeneralCardsThenTheRootsAndHoldsTheCamera) {
    Scenario("Head_Light");
    Click("Canvas/InstructionButton");
    EXPECT_EQ(MainController::instance->sceneIndex, 0);
    world.RunFor(0.3f);
    EXPECT_TRUE(InstructionMode::instance->InstructionModeON);
    EXPECT_TRUE(Shown("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard1"));
    auto* cam = Any("LabBench/CamObject")->GetComponent<CamController>();
    EXPECT_FALSE(cam->active);
    auto* volume = Any("PostFX")->GetComponent<engine::PostProcessVolume>();
    EXPECT_EQ(volume->activeProfile()->name, "Instruction");
    Click("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard1/GeneralCard1Next");
    EXPECT_TRUE(Shown("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard2"));
    Click("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard2/GeneralCard2Next");
    EXPECT_FALSE(Shown("InstructionMode/InstructionCanvas/GeneralCards"));
    EXPECT_TRUE(Shown("LabBenchCards/LabBenchCard1"));
    Click("LabBenchCards/LabBenchCard1/LabBenchCard1Next");
    Click("LabBenchCards/LabBenchCard2/LabBenchCard2Next");
    // After the last card of the root the cards go, the mode stays: camera held, instruction look.
    EXPECT_FALSE(Shown("LabBenchCards"));
    EXPECT_TRUE(InstructionMode::instance->InstructionModeON);
    EXPECT_FALSE(cam->active);
    EXPECT_EQ(volume->activeProfile()->name, "Instruction");
    // A scenario shown in the mode opens its own cards at once.
    Click("Canvas/DailyLifeButton");
    world.RunFor(0.3f);
    EXPECT_TRUE(Shown("DressingTableCards/DressingTableCard1"));
    Click("InstructionMode/InstructionCanvas/InstructionPanel/LeaveInstructions");
    EXPECT_FALSE(InstructionMode::instance->InstructionModeON);
    EXPECT_EQ(volume->activeProfile()->name, "Default");
    EXPECT_TRUE(Shown("Canvas/InstructionButton"));
    // Any case of "instruction" picks the instruction look; any other name the normal one.
    auto* fx = Any("PostFX")->GetComponent<PostFX>();
    for (auto [name, look] : {std::pair{"Instruction", "Instruction"},
                              {"INSTRUCTION", "Instruction"},
                              {"default", "Default"},
                              {"tour", "Default"}}) {
        fx->ChangePostFXto(name);
        EXPECT_EQ(volume->activeProfile()->name, look) << name;
    }
}

// The instructions asked for from Daily life bring the lab bench up: its tab is the lit one.
TEST_F(MirrorsScenarios, TheInstructionsFromDailyLifeLightTheLabBenchsTab) {
    Scenario("Head_Light");
    auto colour = [](const std::string& path) { return Any(path)->GetComponent<engine::Image>()->color; };
    ASSERT_EQ(colour("Canvas/DailyLifeButton"), MainController::instance->ActivityButtonSelectedColor);
    Click("Canvas/InstructionButton");
    world.RunFor(0.3f);
    ASSERT_EQ(MainController::instance->sceneIndex, 0);
    EXPECT_EQ(colour("Canvas/LabBenchButton"), MainController::instance->ActivityButtonSelectedColor);
    EXPECT_EQ(colour("Canvas/DailyLifeButton"), MainController::instance->ActivityButtonDefaultColor);
    Click("InstructionMode/InstructionCanvas/InstructionPanel/LeaveInstructions");
    EXPECT_EQ(colour("Canvas/LabBenchButton"), MainController::instance->ActivityButtonSelectedColor)
        << "the bench stays, and so does its tab";
}

// Each root's instruction card stands above the bottom, left of the views and the zoom.
TEST_F(MirrorsScenarios, TheRootsCardsLeaveTheViewsAndTheZoomFree) {
    Click("Canvas/InstructionButton");
    world.RunFor(0.3f);
    Click("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard1/GeneralCard1Next");
    Click("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard2/GeneralCard2Next");
    for (const std::string card : {"LabBenchCard1", "LabBenchCard2"}) {
        ASSERT_TRUE(Shown("LabBenchCards/" + card));
        for (const char* c : {"Canvas/CameraControls", "Canvas/ZoomControls"})
            EXPECT_FALSE(on_screen::Laid("LabBenchCards/" + card).Overlaps(on_screen::Laid(c)))
                << card << " covers " << c;
        Click("LabBenchCards/" + card + "/" + card + "Next");
    }
}

// The lab bench's cards stand below the places a student clicks and the letters that name them: a
// card over the markers hid where to put the candle while it talked of the bench.
TEST_F(MirrorsScenarios, TheLabBenchsCardsLeaveItsMarkersAndLettersInSight) {
    Click("Canvas/InstructionButton");
    world.RunFor(0.3f);
    Click("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard1/GeneralCard1Next");
    Click("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard2/GeneralCard2Next");
    world.RunFor(0.3f);
    ASSERT_TRUE(Shown("LabBenchCards/LabBenchCard1"));
    on_screen::AtBothSizes(
        [] {
            const engine::Rect card = on_screen::Laid("LabBenchCards/LabBenchCard1");
            for (int i = 1; i <= 3; ++i) {
                const std::string marker = "LabBench/PlaneMirror/Markers/pos_" + std::to_string(i);
                ASSERT_TRUE(Shown(marker)) << marker;
                const engine::Rect drawn = on_screen::Drawn(marker);
                ASSERT_GT(drawn.width, 0) << marker << " draws nothing";
                EXPECT_FALSE(card.Overlaps(drawn)) << "the card covers " << marker;
            }
            // The letter P, a text drawn about its middle, characterSize x fontSize / 10 high.
            GameObject* pole = Any("LabBench/PlaneMirror/PoleMark");
            ASSERT_TRUE(pole && pole->activeInHierarchy());
            const auto* letter = pole->GetComponent<engine::TextMesh>();
            ASSERT_TRUE(letter);
            const engine::Vector3 at = pole->transform()->position();
            const float half = letter->characterSize * letter->fontSize / 10 / 2;
            engine::Camera* cam = engine::Camera::main();
            const float low = cam->WorldToScreenPoint({at.x, at.y - half, at.z}).y;
            EXPECT_GT(low, card.y + card.height) << "the card covers the letter P";
        },
        [this] { world.RunFor(0.1f); });
}

// In the mode each scenario shows its own card alone: the dressing table's card stood on under the
// pen's (its words showing through) once the pen and its image were chosen.
TEST_F(MirrorsScenarios, InTheInstructionModeEachScenarioShowsItsOwnCardAlone) {
    Click("Canvas/InstructionButton");
    world.RunFor(0.3f);
    Click("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard1/GeneralCard1Next");
    Click("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard2/GeneralCard2Next");
    Click("Canvas/DailyLifeButton");
    world.RunFor(0.3f);
    ASSERT_TRUE(Shown("DressingTableCards/DressingTableCard1"));
    struct Case {
        const char *button, *card;
    } cases[] = {{"Pen_Simulator", "PenSimulatorCards/PenSimulatorCard1"},
                 {"Rear_Mirror", "RearMirrorCards/RearMirrorCard1"},
                 {"Dressing_Table", "DressingTableCards/DressingTableCard1"}};
    const char* all[] = {"DressingTableCards", "HeadLightCards", "RearMirrorCards", "PenSimulatorCards",
                         "LabBenchCards"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(std::string("Canvas/ScenarioControls/Scene_Button_Panel/") + c.button);
        world.RunFor(0.5f);
        EXPECT_TRUE(Shown(c.card));
        const std::string own = std::string(c.card).substr(0, std::string(c.card).find('/'));
        for (const char* canvas : all)
            if (own != canvas) EXPECT_FALSE(Shown(canvas)) << canvas << " stands on";
    }
}

// In the mode the activity tabs stay in sight: the mode's bar lies over neither, and a student's
// click on Daily life (through the pointer, which a covering bar would take) opens its cards.
TEST_F(MirrorsScenarios, TheInstructionsBarLeavesTheActivityTabsToBeReadAndPressed) {
    Click("Canvas/InstructionButton");
    world.RunFor(0.3f);
    Click("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard1/GeneralCard1Next");
    Click("InstructionMode/InstructionCanvas/GeneralCards/GeneralCard2/GeneralCard2Next");
    const std::string bar = "InstructionMode/InstructionCanvas/InstructionPanel";
    ASSERT_TRUE(Shown(bar));
    for (const char* tab : {"Canvas/LabBenchButton", "Canvas/DailyLifeButton"})
        EXPECT_FALSE(on_screen::Laid(bar).Overlaps(on_screen::Laid(tab))) << "the bar covers " << tab;
    engine::testkit::Click(world, "Canvas/DailyLifeButton");
    world.RunFor(0.3f);
    EXPECT_EQ(MainController::instance->sceneIndex, 1);
    EXPECT_TRUE(Shown("DressingTableCards/DressingTableCard1"));
}

TEST_F(MirrorsScenarios, WithTheInstructionModeOnTheHeadLightPlaysNothing) {
    InstructionMode::instance->InstructionModeON = true;
    Click("Canvas/DailyLifeButton");
    world.RunFor(0.3f);
    Click("Canvas/ScenarioControls/Scene_Button_Panel/Head_Light");
    world.RunFor(1.5f);
    EXPECT_FALSE(Light()->animationRunning);
    EXPECT_EQ(Light()->headlightIndex, -1);
    EXPECT_NEAR((Any("HeadLight/CamObject")->transform()->position() -
                 Any("HeadLight/CamDefaultPose")->transform()->position())
                    .magnitude(),
                0, 1e-3f);
}

TEST_F(MirrorsScenarios, TheCameraTakesItsViewsAndZoomsWithinItsBounds) {
    auto* cam = Any("LabBench/CamObject")->GetComponent<CamController>();
    world.RunFor(0.5f);
    // The front view is refused right after the start: it is the view already there.
    cam->currentAngle = 0;
    cam->SetViewFront(0.5f);
    EXPECT_FALSE(cam->changeView);
    Click("Canvas/CameraControls/TopView");
    EXPECT_TRUE(cam->changeView);
    Click("Canvas/CameraControls/LeftView");  // refused while turning
    EXPECT_EQ(cam->currentAngle, 1);
    world.RunFor(2.2f);
    EXPECT_FALSE(cam->changeView);
    EXPECT_NEAR(cam->y, 90, 0.5f);
    Click("Canvas/CameraControls/FrontView");
    world.RunFor(2.2f);
    EXPECT_NEAR(cam->transform()->eulerAngles().x, 0, 0.5f);
    // The zoom buttons: a degree a press, not past 20 and 80.
    struct Case {
        float fov;
        bool in;
        float after;
    } cases[] = {{80, false, 80},   {79.5f, false, 80.5f}, {20, true, 20},
                 {20.5f, true, 20}, {50, true, 49},        {50, false, 51}};
    for (const Case& c : cases) {
        cam->SetFieldOfView(c.fov);
        if (c.in)
            UIManager::instance->CameraZoomIn();
        else
            UIManager::instance->CameraZoomOut();
        EXPECT_FLOAT_EQ(cam->FieldOfView(), c.after) << c.fov << (c.in ? " in" : " out");
    }
    // The slider sets the field of view.
    UIManager::instance->CameraZoomInOutSlider->set_value(70);
    EXPECT_FLOAT_EQ(cam->FieldOfView(), 70);
}

TEST_F(MirrorsScenarios, TheRootButtonsKeepTheirRestartStepAndTheActivityButtons) {
    struct Case {
        int root, stored;
    } cases[] = {{1, 5}, {2, 8}, {3, 10}, {0, 0}};
    for (const Case& c : cases) {
        engine::Prefs::SetInt("ResetButtonIndex", -7);
        Any("UIEvents")->GetComponent<UIEventHandler>()->LoadScene(c.root);
        world.Step();
        EXPECT_EQ(engine::Prefs::GetInt("ResetButtonIndex"), c.stored) << c.root;
        EXPECT_EQ(engine::Prefs::GetInt("IsSceneReloadAfterResetPress"), 0) << c.root;
        const auto& buttons = UIManager::instance->AcitivityButtons;
        EXPECT_EQ(buttons[c.root == 0 ? 0 : 1]->image()->color,
                  MainController::instance->ActivityButtonSelectedColor)
            << c.root;
    }
    // The simulator (root 4) keeps no restart step, and still selects the second activity button.
    engine::Prefs::SetInt("ResetButtonIndex", -7);
    Any("UIEvents")->GetComponent<UIEventHandler>()->LoadScene(4);
    EXPECT_EQ(engine::Prefs::GetInt("ResetButtonIndex"), -7);
    EXPECT_EQ(UIManager::instance->AcitivityButtons[1]->image()->color,
              MainController::instance->ActivityButtonSelectedColor);
}

TEST_F(MirrorsScenarios, TheGuidanceTourGoesThroughTheLabAndTheScenariosInOrder) {
    // The steps a student's clicks report, in the tour's order: the markers at C and between C and
    // F, then each scenario's place and mirror buttons.
    Click("Canvas/LabControls/ConcaveMirrorButton");
    Any("LabBench/ConcaveMirror/Controller")
        ->GetComponent<ReflectionAndMirrorController>()
        ->ChangePosition(1);
    kit::ReportStep(1);  // the marker at C (a press reports it, see the lab bench's test)
    EXPECT_EQ(kit::GuidanceCounter(), 2);
    kit::ReportStep(2);
    kit::ReportStep(4);  // the bench's last steps: rays and mirrors
    EXPECT_EQ(kit::GuidanceCounter(), 5);
    WalkTheHints({
        {"Dressing_Table", "Position_Panel/Position2", 6, "her image is smaller"},
        {"", "Scenario_Mirror_Panel/ConvexButton", 7, "her face looks larger"},
        {"", "Scenario_Mirror_Panel/ConcaveButton", 8, "Choose the head light"},
        {"Head_Light", "Scenario_Mirror_Panel/ConvexButton", 9, "the concave reflector"},
        {"", "Scenario_Mirror_Panel/ConcaveButton", 11, "Open Rear mirror"},
        {"Rear_Mirror", "Position_Panel/Position2", 11, "Open Rear mirror"},
        {"", "Scenario_Mirror_Panel/ConvexButton", 12, "looks upside down"},
        {"", "Scenario_Mirror_Panel/ConcaveButton", 13, "the pen and its image"},
    });
}

// Out of order the side hint asks for what is still to do in the scenario shown (not for a step
// already done), and goes past the scenario once all of it is done.
TEST_F(MirrorsScenarios, OutOfOrderTheHintAsksForWhatIsStillToDoInTheScenarioShown) {
    kit::JumpToStep(5);
    WalkTheHints({
        {"Dressing_Table", "Scenario_Mirror_Panel/ConcaveButton", 5, "Move the girl to Position 2"},
        {"", "Scenario_Mirror_Panel/ConvexButton", 5, "Move the girl to Position 2"},
        {"", "Position_Panel/Position2", 8, "Choose the head light"},
        {"Head_Light", "Scenario_Mirror_Panel/ConcaveButton", 8, "Choose the head light"},
        {"", "Scenario_Mirror_Panel/ConvexButton", 11, "Open Rear mirror"},
        {"Rear_Mirror", "Scenario_Mirror_Panel/ConcaveButton", 11, "Open Rear mirror"},
        {"", "Position_Panel/Position2", 11, "Open Rear mirror"},
        {"", "Scenario_Mirror_Panel/ConvexButton", 13, "the pen and its image"},
    });
}

// A scenario opened while the steps before it are still to do brings the hint to its own first
// step: the hint never asks for the girl's place over the head light or the rear mirror.
TEST_F(MirrorsScenarios, AScenarioOpenedAheadOfTheHintsBringsTheHintToItsOwnSteps) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    struct Case {
        int counter;        // where the guidance stands
        const char* root;   // the scenario opened ("" : Daily life alone)
        const char* asked;  // what the hint then asks for
    } cases[] = {{5, "Head_Light", "Choose the head light"},
                 {5, "Rear_Mirror", "move the car behind to Position 2"},
                 {8, "Rear_Mirror", "move the car behind to Position 2"},
                 {1, "", "Move the girl to Position 2"},
                 {5, "Pen_Simulator", "the pen and its image"},
                 // Behind the guidance a scenario leaves it where it is.
                 {11, "Dressing_Table", "Open Rear mirror"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " from step " + std::to_string(c.counter));
        Click("Canvas/LabBenchButton");
        world.RunFor(0.3f);
        kit::JumpToStep(c.counter);
        Click("Canvas/DailyLifeButton");
        world.RunFor(0.3f);
        if (*c.root) Click(std::string("Canvas/ScenarioControls/Scene_Button_Panel/") + c.root);
        EXPECT_TRUE(world.RunUntil([&] { return TextOf(Any(hint)).find(c.asked) != std::string::npos; }, 2))
            << "the hint says \"" << TextOf(Any(hint)) << "\"";
        world.RunFor(6.f);  // the head light's sequence plays out
    }
}

// The guidance's last hint, shown in Pen and image itself, asks for a marker there and goes once a
// marker is pressed: it once asked to open Pen and image while it was open, and stayed for good.
TEST_F(MirrorsScenarios, ThePensHintAsksForAMarkerAndGoesWhenOneIsPressed) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    kit::JumpToStep(13);
    Scenario("Pen_Simulator");
    world.RunFor(1.5f);  // the pen glides to its first place by itself: that is no press
    ASSERT_EQ(kit::GuidanceCounter(), 13);
    EXPECT_TRUE(world.RunUntil([&] { return TextOf(Any(hint)).find("click a marker") != std::string::npos; }, 2))
        << "the hint says \"" << TextOf(Any(hint)) << "\"";
    engine::testkit::PressPart(world, "PenSimulator/Markers/Pos_4");
    world.RunFor(1.5f);
    EXPECT_EQ(Activity<SimController>("PenSimulator")->currentPosIndex, 3) << "the press moved the pen";
    EXPECT_EQ(kit::GuidanceCounter(), 14);
    EXPECT_FALSE(Shown("ContextualHelp/SideHint/SideHintBox")) << "the hint stays: \"" << TextOf(Any(hint)) << "\"";
}

// Each reflector's words stand clear of the person in the road and of the head light, as the camera
// shows them when the light falls, on the laptop's screen and on the large one.
TEST_F(MirrorsScenarios, TheHeadLightsWordsStandClearOfThePersonAndTheLight) {
    Scenario("Head_Light");
    for (const char* kind : {"Plane", "Convex", "Concave"}) {
        SCOPED_TRACE(kind);
        if (std::string(kind) != "Plane")
            Click(std::string("Canvas/ScenarioControls/Scenario_Mirror_Panel/") + kind + "Button");
        ASSERT_TRUE(SequenceEnds());
        const std::string cone = std::string("HeadLight/") + kind + "Cone/ConeWords";
        ASSERT_TRUE(Shown(cone));
        on_screen::AtBothSizes(
            [&] {
                const engine::Rect words =
                    on_screen::WordOnScreen(*Any(cone)->GetComponent<engine::TextMesh>()).box;
                for (const char* part : {"HeadLight/Person", "HeadLight/Motorbike"})
                    EXPECT_FALSE(words.Overlaps(on_screen::Drawn(part))) << part;
                EXPECT_GE(words.x, 0);
                EXPECT_LE(words.x + words.width, float(engine::Screen::width()));
            },
            [&] { world.Step(); });
    }
}

// When the light falls the camera is back at its pose: the motorbike and the person in the road stand
// whole in the window and clear of the lab's panels (the bike's tail ran off the window's edge).
TEST_F(MirrorsScenarios, TheHeadLightsMotorbikeAndPersonStandWholeInTheWindow) {
    Scenario("Head_Light");
    ASSERT_TRUE(SequenceEnds());
    on_screen::AtBothSizes(
        [&] {
            const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
            for (const char* part : {"HeadLight/Motorbike", "HeadLight/Person"}) {
                SCOPED_TRACE(part);
                const engine::Rect seen = on_screen::Drawn(part);
                EXPECT_GT(seen.width, 0);
                EXPECT_GE(seen.x, 0);
                EXPECT_LE(seen.x + seen.width, w);
                EXPECT_GE(seen.y, 0);
                EXPECT_LE(seen.y + seen.height, h);
                for (const char* panel : {"Canvas/ScenarioControls/Scene_Button_Panel",
                                          "Canvas/ScenarioControls/Scenario_Mirror_Panel"})
                    EXPECT_FALSE(seen.Overlaps(on_screen::Laid(panel))) << panel;
            }
        },
        [&] { world.Step(); });
}

TEST_F(MirrorsScenarios, EachScenarioShowsOnlyTheButtonsItUsesAndLightsItsOwn) {
    const std::string controls = "Canvas/ScenarioControls/";
    struct Case {
        const char* scenario;
        bool mirrors, places;
    } cases[] = {{"Rear_Mirror", true, true},
                 {"Pen_Simulator", false, false},
                 {"Head_Light", true, false},
                 {"Dressing_Table", true, true}};
    for (const Case& c : cases) {
        Scenario(c.scenario);
        EXPECT_EQ(Shown(controls + "Scenario_Mirror_Panel"), c.mirrors) << c.scenario;
        EXPECT_EQ(Shown(controls + "Position_Panel"), c.places) << c.scenario;
        for (const char* other : {"Dressing_Table", "Head_Light", "Rear_Mirror", "Pen_Simulator"})
            EXPECT_EQ(Any(controls + "Scene_Button_Panel/" + other)->GetComponent<engine::Image>()->color ==
                          MainController::instance->SubActivityButtonSelectedColor,
                      std::string(other) == c.scenario)
                << other << " on " << c.scenario;
        world.RunFor(std::string(c.scenario) == "Head_Light" ? 6.f : 0.5f);  // its sequence plays out
    }
}

TEST(MirrorsSmallParts, ColoursFromWholeChannels) {
    struct Case {
        float r, g, b;
        engine::Color c;
    } cases[] = {
        {255, 128, 0, {1, 0.50196f, 0, 1}}, {0, 0, 0, {0, 0, 0, 1}}, {51, 102, 204, {0.2f, 0.4f, 0.8f, 1}}};
    for (const Case& c : cases) {
        engine::Color got = GameUtils::ConvertColor(c.r, c.g, c.b);
        EXPECT_NEAR(got.r, c.c.r, 1e-4f);
        EXPECT_NEAR(got.g, c.c.g, 1e-4f);
        EXPECT_NEAR(got.b, c.c.b, 1e-4f);
        EXPECT_EQ(got.a, 1);
    }
}

TEST_F(MirrorsScenarios, TheAnglesOverlayShowsWithLeftShiftAndF1AndFollowsTheOrbit) {
    const std::string panel = "Canvas/CameraAnglesDebugger/AnglesPanel";
    EXPECT_FALSE(Shown(panel));
    // F1 alone does nothing; released while Left Shift is held it shows, then hides the panel.
    engine::HeadlessInput::TapKey(engine::KeyCode::F1);
    world.RunFor(0.1f);
    EXPECT_FALSE(Shown(panel));
    engine::HeadlessInput::PressKey(engine::KeyCode::LeftShift);
    engine::HeadlessInput::TapKey(engine::KeyCode::F1);
    world.RunFor(0.1f);
    EXPECT_TRUE(Shown(panel));
    engine::HeadlessInput::ReleaseKey(engine::KeyCode::LeftShift);
    world.Step();
    // A drag outside the controls turns the camera: the overlay shows its yaw and pitch.
    auto* cam = Any("LabBench/CamObject")->GetComponent<CamController>();
    // (in the open above the bench, clear of the controls)
    engine::HeadlessInput::Drag({800, 880}, {900, 900}, 10);
    world.RunFor(0.4f);
    auto whole = [](float v) { return std::to_string(static_cast<int>(std::nearbyint(v))); };
    EXPECT_EQ(TextOf(panel + "/AnglesYaw"), whole(cam->x));
    EXPECT_EQ(TextOf(panel + "/AnglesPitch"), whole(cam->y));
    EXPECT_NE(TextOf(panel + "/AnglesYaw"), "");
    engine::HeadlessInput::PressKey(engine::KeyCode::LeftShift);
    engine::HeadlessInput::TapKey(engine::KeyCode::F1);
    world.RunFor(0.1f);
    engine::HeadlessInput::ReleaseKey(engine::KeyCode::LeftShift);
    EXPECT_FALSE(Shown(panel));
}

TEST(MirrorsTouchHint, OnAndroidTheTouchHintShowsOnTheFirstVisitOnly) {
    struct Platform {
        engine::RuntimePlatform platform;
        bool shown;
    } cases[] = {{engine::RuntimePlatform::LinuxPlayer, false}, {engine::RuntimePlatform::Android, true}};
    for (const Platform& c : cases) {
        engine::testkit::TestWorld world;
        engine::Prefs::DeleteKey("seenMobileInputInfo");
        engine::Application::SetPlatform(c.platform);
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_TRUE(world.LoadSceneFile(mirrors_test::kScene).ok);
            world.RunFor(0.6f);
            EXPECT_EQ(Shown("Canvas/MobileControlMessage"), c.shown && visit == 0) << visit;
        }
    }
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
