// The human-body helpers on a small body model of the kind a scene places (no plant topic opens
// them): the see-through body, the close view, the hotspots' panels and side views, one level
// out per back press, and the breathing panel's see-through body.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/biology/reproduction_in_plants/Body.h"
#include "experiments/biology/reproduction_in_plants/Frame.h"

namespace {

using namespace ReproductionInPlants;
using engine::testkit::Obj;
using engine::testkit::Shown;

// Objects point to each other by id, so a changed id must be changed in each ref to it. Hotspots
// and HotspotsInfo run in parallel, in the order of the hotspots' own ids: 0 is Lungs with
// LungsInfo, 1 is Nose with NoseInfo. Lungs gives no hotspotSide and gets the left view; Nose
// gives 1 and gets the right one. The two panels and Breathing start inactive.
const char* kBody = R"({'objects': [
  {'id': 1, 'name': 'Main Camera', 'tag': 'MainCamera', 'transform': {'position': [0, 1, -3]},
   'components': [{'type': 'Camera', 'fieldOfView': 50}]},
  {'id': 2, 'name': 'Frame', 'components': [{'type': 'ReproductionInPlants.BackButtonHandler'},
                                           {'type': 'ReproductionInPlants.GameManager'}]},
  {'id': 3, 'name': 'BodyModel', 'transform': {'position': [0, 1, 0]}, 'components': [
     {'type': 'BoxCollider', 'size': [0.6, 1.6, 0.3]},
     {'type': 'ReproductionInPlants.OutlineManager'},
     {'type': 'ReproductionInPlants.RespiratorySystem', 'ModelOutline': {'ref': 3, 'component': 'ReproductionInPlants.OutlineManager'},
      'Humanbody': {'ref': 4}, 'MainCamera': {'ref': 1}, 'camfocusPosition': {'ref': 10}, 'camMoveSpeed': 0.5,
      'LFTR': {'ref': 13}},
     {'type': 'ReproductionInPlants.HotSpotManager', 'Hotspots': [{'ref': 5, 'component': 'ReproductionInPlants.Hotspot'},
                                                                   {'ref': 6, 'component': 'ReproductionInPlants.Hotspot'}],
      'HotspotsInfo': [{'ref': 7}, {'ref': 8}], 'leftView': {'ref': 11}, 'rightView': {'ref': 12}}],
   'children': [
     {'id': 4, 'name': 'Humanbody', 'components': [
        {'type': 'MeshRenderer', 'material': {'colors': {'_Color': [0.9, 0.7, 0.6, 1]}}}, {'type': 'MeshOutline'},
        {'type': 'ReproductionInPlants.BodyTransparent'}]},
     {'id': 5, 'name': 'Lungs', 'transform': {'position': [0.1, 0.3, -0.2]},
      'components': [{'type': 'SphereCollider', 'radius': 0.05}, {'type': 'ReproductionInPlants.Hotspot', 'id': 0}]},
     {'id': 6, 'name': 'Nose', 'transform': {'position': [0, 0.7, -0.2]},
      'components': [{'type': 'SphereCollider', 'radius': 0.05}, {'type': 'ReproductionInPlants.Hotspot', 'id': 1,
                                                                   'hotspotSide': 1}]}]},
  {'id': 7, 'name': 'LungsInfo', 'active': false},
  {'id': 8, 'name': 'NoseInfo', 'active': false},
  {'id': 10, 'name': 'Focus', 'transform': {'position': [0, 1.3, -1.5]}},
  {'id': 11, 'name': 'LeftView', 'transform': {'position': [-0.8, 1.3, -1.2]}},
  {'id': 12, 'name': 'RightView', 'transform': {'position': [0.8, 1.3, -1.2]}},
  {'id': 13, 'name': 'LFTR'},
  {'id': 14, 'name': 'Breathing', 'active': false,
   'components': [{'type': 'ReproductionInPlants.LungsInAction', 'Body': {'ref': 4, 'component': 'ReproductionInPlants.BodyTransparent'}}]}
]})";

class ReproductionInPlantsBody : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        // The time scale is shared by the whole program, so it is set here in case an earlier test
        // left another value; the waits below count on normal speed.
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneText(kBody);
        // Stops the test if the scene did not load, before the lines below use objects from it.
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        // This scene has no menu that leads to the body, so the state is set by hand, after the
        // first frame so that nothing done in that frame can replace it. RespiratorySystem is the
        // overview; the body's click leads to RespiratorySystem1 and a hotspot's to
        // RespiratorySystem2.
        GameManager::instance->currentState = GameState::RespiratorySystem;
    }
    void Press(const std::string& part) { engine::testkit::PressPart(world, part); }
    // Calls the handler directly, as the scene has no back button to press, then runs one frame so
    // the tests see its effects.
    void Back() {
        BackButtonHandler::instance->BackButtonPressed();
        world.Step();
    }
    GameState State() { return GameManager::instance->currentState; }
    // Takes the first material from BodyTransparent's own list, the ones that component changes.
    // at(0) throws if the list is empty, which fails the test with a clear cause.
    engine::Material* Skin() { return Obj("BodyModel/Humanbody")->GetComponent<BodyTransparent>()->materials.at(0).get(); }
    engine::Vector3 CameraAt() { return engine::Camera::main()->transform()->position(); }
};

// Allows 0.01 on each axis, since a camera moved over many frames need not end on exactly the same
// floats.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
    EXPECT_NEAR(a.z, b.z, 0.01f) << what;
}

TEST_F(ReproductionInPlantsBody, AClickOnTheBodyMakesItSeeThroughWhiteAndBackMakesItOpaqueWhite) {
    Press("BodyModel");
    EXPECT_EQ(State(), GameState::RespiratorySystem1);
    EXPECT_EQ(Skin()->renderQueue, 3000);
    EXPECT_EQ(Skin()->GetInt("_DstBlend"), 10);
    EXPECT_EQ(Skin()->GetInt("_ZWrite"), 0);
    EXPECT_TRUE(Skin()->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    // The scene gives the skin the colour 0.9, 0.7, 0.6, so white here shows that the tint is
    // replaced and not just its alpha lowered to 0.05.
    EXPECT_EQ(Skin()->color(), (engine::Color{1, 1, 1, 0.05f}));
    // The body's box is off in the close view, so a press there goes to the hotspots and not to
    // the body around them; Back turns it on again for the next click.
    EXPECT_FALSE(Obj("BodyModel")->GetComponent<engine::Collider>()->enabled());
    // The camera goes from (0, 1, -3) to (0, 1.3, -1.5), about 1.5 units, within these 0.6 s.
    // camMoveSpeed 0.5 is thus not units per second, which would cover only 0.3.
    world.RunFor(0.6f);
    ExpectNear(CameraAt(), {0, 1.3f, -1.5f}, "the close view");
    Back();
    EXPECT_EQ(State(), GameState::RespiratorySystem);
    EXPECT_EQ(Skin()->renderQueue, -1);
    EXPECT_EQ(Skin()->GetInt("_ZWrite"), 1);
    EXPECT_FALSE(Skin()->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_EQ(Skin()->color(), engine::Color::white()) << "opaque white, whatever its colour was";
    EXPECT_TRUE(Obj("BodyModel")->GetComponent<engine::Collider>()->enabled());
}

TEST_F(ReproductionInPlantsBody, AHotspotOpensItsPanelAtItsSideAndEachBackPressStepsOutOneLevel) {
    // The body comes first: its click leads to the close view, and the hotspots are opened from
    // there.
    Press("BodyModel");
    world.RunFor(0.6f);
    Press("BodyModel/Lungs");
    EXPECT_EQ(State(), GameState::RespiratorySystem2);
    EXPECT_TRUE(Shown("LungsInfo")) << "the first hotspot opens at its first click";
    // While one hotspot is open the other one and LFTR are hidden; the step back out must show
    // both again.
    EXPECT_FALSE(Shown("BodyModel/Nose"));
    EXPECT_FALSE(Shown("LFTR"));
    world.RunFor(0.6f);
    ExpectNear(CameraAt(), {-0.8f, 1.3f, -1.2f}, "the left view");
    Press("BodyModel/Lungs");
    EXPECT_TRUE(Shown("LungsInfo")) << "a second click changes only the state";
    // Another hotspot chosen while one shows: its panel and its side at once.
    HotSpotManager::instance->SelectHotspot(1, 1);
    // The selection above went straight to the manager because Nose is hidden while Lungs is open
    // and cannot be pressed. Its arguments are the hotspot's id and its side.
    EXPECT_TRUE(Shown("NoseInfo"));
    EXPECT_FALSE(Shown("LungsInfo"));
    world.RunFor(0.6f);
    ExpectNear(CameraAt(), {0.8f, 1.3f, -1.2f}, "the right view");
    // Two hotspots were chosen one after the other, yet a single press must close the panel:
    // changing hotspots adds no level to step back through.
    Back();
    EXPECT_EQ(State(), GameState::RespiratorySystem1) << "one level out, not two";
    EXPECT_TRUE(Shown("BodyModel/Lungs"));
    EXPECT_TRUE(Shown("BodyModel/Nose"));
    EXPECT_FALSE(Shown("NoseInfo"));
    EXPECT_TRUE(Shown("LFTR"));
    Press("BodyModel/Nose");
    EXPECT_TRUE(Shown("NoseInfo")) << "released, the same hotspot opens again";
    // The first press leaves the hotspot for the close view, the second leaves the close view for
    // the overview.
    Back();
    Back();
    EXPECT_EQ(State(), GameState::RespiratorySystem);
}

TEST_F(ReproductionInPlantsBody, TheBreathingPanelShownMakesTheBodySeeThroughInTheOverview) {
    // Breathing starts inactive, and activating it is all that happens here. The skin is checked
    // with no frame run in between, so the change must come with the activation itself, and the
    // state must stay at the overview because no one clicked the body.
    engine::testkit::AnyNamed("Breathing")->SetActive(true);
    EXPECT_EQ(Skin()->color(), (engine::Color{1, 1, 1, 0.05f}));
    EXPECT_EQ(State(), GameState::RespiratorySystem);
}

}  // namespace
