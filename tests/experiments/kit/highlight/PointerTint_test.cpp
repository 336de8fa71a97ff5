// The organism modules' pointer tints and the sprite blink, on two models that share a material
// (seen by the main camera), a leaf pair on one shared material and a blinking sprite: the pointer
// moved over and off them and pressed on them as a student does.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/highlight/ImageBlink.h"
#include "experiments/kit/highlight/PointerTint.h"

namespace {

// Ids tie the scene together: Sponge's tint points to label 3 and Leaf1's to object 5, both
// inactive at load. Spot's alpha of 0.5 and its highlight's alpha of 0 both differ from 1, so the
// blink test can tell an opaque phase from a restored colour.
const char* kModels = R"({'objects': [
  {'id': 1, 'name': 'Main Camera', 'tag': 'MainCamera', 'transform': {'position': [0, 0, -6]}, 'components': [{'type': 'Camera'}]},
  {'name': 'Sponge', 'transform': {'position': [-1.5, 0, 0]}, 'components': [
     {'type': 'MeshFilter', 'mesh': 'cube'}, {'type': 'BoxCollider'},
     {'type': 'MeshRenderer', 'material': {'name': 'Body', 'colors': {'_Color': [0.9, 0.7, 0.2, 1]}}},
     {'type': 'kit.ModelTint', 'label': {'ref': 3}}]},
  {'id': 3, 'name': 'SpongeLabel', 'active': false, 'transform': {'position': [-1.5, 1, 0]}},
  {'name': 'Leaf1', 'transform': {'position': [1.5, 1, 0]}, 'components': [
     {'type': 'MeshFilter', 'mesh': 'cube'}, {'type': 'BoxCollider'}, {'type': 'MeshRenderer'},
     {'type': 'kit.LeafTint', 'LeafImages': {'ref': 5}}]},
  {'id': 5, 'name': 'LeafImages', 'active': false},
  {'name': 'Spot', 'transform': {'position': [1.5, -1.5, 0]}, 'components': [
     {'type': 'SpriteRenderer', 'color': [0.2, 0.4, 0.6, 0.5]},
     {'type': 'kit.ImageBlink', 'highlightColor': [1, 0, 1, 0]}]}
]})";

// Checks with EXPECT rather than ASSERT, so one wrong colour reports all its failing channels at
// once.
void ExpectColour(engine::Color c, engine::Color want, const char* what) {
    EXPECT_NEAR(c.r, want.r, 1e-3) << what;
    EXPECT_NEAR(c.g, want.g, 1e-3) << what;
    EXPECT_NEAR(c.b, want.b, 1e-3) << what;
    EXPECT_NEAR(c.a, want.a, 1e-3) << what;
}

struct PointerTints : ::testing::Test {
    engine::testkit::TestWorld world;
    // Gives null for an inactive object, so callers that may ask for a hidden one must check
    // before using it.
    engine::GameObject* Obj(const char* name) { return engine::GameObject::Find(name); }
    // The time scale is static and outlives a test, so it is set before the scene runs. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void Load() {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneText(kModels);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // Derives the pointer position from the object's place in the main camera's view, so moving a
    // model in the scene text needs no new pixel numbers. Needs Load first, and an active object.
    engine::Vector2 ScreenOf(const char* name) {
        engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(Obj(name)->transform()->position());
        return {p.x, p.y};
    }
    // Runs two frames after the move, so callers look at the colours only once the frames have had
    // time to answer it.
    void PointAt(engine::Vector2 at) {
        engine::HeadlessInput::MoveMouse(at);
        world.Step();
        world.Step();
    }
    void PressAt(engine::Vector2 at) {
        engine::HeadlessInput::Click(at);
        for (int i = 0; i < 3; ++i) world.Step();
    }
    engine::Color ModelColour(const char* name) {
        return Obj(name)->GetComponent<engine::Renderer>()->material()->color();
    }
};

TEST_F(PointerTints, AModelIsRedOnlyWhileThePointerIsOverItAndAPressShowsItsLabelUntilThePointerLeaves) {
    Load();
    const engine::Color own{0.9f, 0.7f, 0.2f, 1};
    PointAt(ScreenOf("Sponge"));
    ExpectColour(ModelColour("Sponge"), {1, 0, 0, 1}, "red under the pointer");
    // The null check comes first because a hidden label is not found at all; either a null or an
    // inactive label passes.
    EXPECT_FALSE(Obj("SpongeLabel") && Obj("SpongeLabel")->activeSelf()) << "hovering shows no label";
    PointAt({5, 5});
    ExpectColour(ModelColour("Sponge"), own, "its own colour back once the pointer leaves");

    PressAt(ScreenOf("Sponge"));
    // Keep this pointer: once the label is hidden again, a new Find would give null and the check
    // on its active flag could not be made.
    auto* label = engine::GameObject::Find("SpongeLabel");
    // The label object is inactive, so Find reaches it only once shown.
    ASSERT_NE(label, nullptr) << "a press shows the model's label";
    EXPECT_TRUE(label->activeSelf());
    PointAt({5, 5});
    EXPECT_FALSE(label->activeSelf()) << "leaving the model hides its label";
    // The press came while the model was red, so a tint that took the current colour for its own
    // at that moment would fail here.
    ExpectColour(ModelColour("Sponge"), own, "and gives its colour back, not the red it showed");
}

TEST_F(PointerTints, ALeafTintsItsSharedMaterialAndAPressTagsItsImagesForTheSortingGame) {
    Load();
    auto shared = std::make_shared<engine::Material>();
    shared->set_color({0.1f, 0.8f, 0.1f, 1});
    auto* tint = Obj("Leaf1")->GetComponent<kit::LeafTint>();
    tint->rendererd = shared;
    // The material is swapped in after the component has started, so the colour to return to must
    // be set along with it; the last check of this test relies on it.
    tint->startcolor = shared->color();
    PointAt(ScreenOf("Leaf1"));
    ExpectColour(shared->color(), {1, 0, 0, 1}, "the shared material turns red");
    PressAt(ScreenOf("Leaf1"));
    auto* images = engine::GameObject::Find("LeafImages");
    ASSERT_NE(images, nullptr) << "the press shows the leaf images";
    EXPECT_EQ(images->tag, "Select");
    tint->ResetTag();
    EXPECT_EQ(images->tag, "Untagged");
    EXPECT_TRUE(images->activeSelf()) << "untagging leaves the images shown";
    PointAt(ScreenOf("Leaf1"));
    // The pointer is still on the leaf and no frame runs before the check, so the colour must come
    // back from the switching off itself, not from the pointer leaving.
    tint->set_enabled(false);
    ExpectColour(shared->color(), {0.1f, 0.8f, 0.1f, 1}, "switched off, the material's colour is back");
}

TEST_F(PointerTints, ASpriteBlinksOpaqueAndACopyThatDoesNotRestoreKeepsTheLastColourWhenOff) {
    Load();
    auto* sprite = Obj("Spot")->GetComponent<engine::SpriteRenderer>();
    auto* blink = Obj("Spot")->GetComponent<kit::ImageBlink>();
    // Forty frames of 1/64 s make 0.625 s. A 64th is exact in binary, so the summed times carry no
    // rounding error that could shift a switch by a frame.
    for (int i = 0; i < 40; ++i) world.Step(1.f / 64);
    ExpectColour(sprite->color, {1, 0, 1, 1}, "the blink colour, opaque although its alpha is 0");
    blink->set_enabled(false);
    ExpectColour(sprite->color, {0.2f, 0.4f, 0.6f, 0.5f}, "the sprite copy gives its colour back when off");

    blink->set_enabled(true);
    blink->restoresOnDisable = false;
    for (int i = 0; i < 32; ++i) world.Step(1.f / 64);
    // Half a second after switching on, the colour matches the sprite's own but with alpha 1
    // instead of 0.5, which tells a blink phase from a restored sprite.
    ExpectColour(sprite->color, {0.2f, 0.4f, 0.6f, 1}, "its own colour, opaque, at the next switch");
    for (int i = 0; i < 32; ++i) world.Step(1.f / 64);
    blink->set_enabled(false);
    ExpectColour(sprite->color, {1, 0, 1, 1}, "without restoring, the last colour stays");
    // Called while the blink is off, so the original colour, alpha 0.5 included, must have
    // outlived the switching off.
    blink->SetOriginalColor();
    ExpectColour(sprite->color, {0.2f, 0.4f, 0.6f, 0.5f}, "until its own colour is asked for");
}

}  // namespace
