/*
 * Covers the interface and scene scripts: readouts, button marks, timed effects, a video seek bar,
 * timeline speed, grid cells, layer names and scene loading. Most tests call a script's public
 * methods or step the world, then read the engine component that the script writes to. The Seekbar
 * and Timeline fixtures prepare a stopped player or director, so that each test decides when
 * playback begins. Layer names are static and not part of the world, which is why their test
 * resets them itself. The last test loads many scripts from one scene text and runs them together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "framework/scripts/ArrowAnimation.h"
#include "framework/scripts/ButtonSelected.h"
#include "framework/scripts/CustomMessage.h"
#include "framework/scripts/EffectDestroy.h"
#include "framework/scripts/ElementData.h"
#include "framework/scripts/GridLayoutGroup.h"
#include "framework/scripts/LayerNames.h"
#include "framework/scripts/ResizeCell.h"
#include "framework/scripts/SetLayerForThisObject.h"
#include "framework/scripts/ShowValueScript.h"
#include "framework/scripts/TestTextScript.h"
#include "framework/scripts/TimelineTimeScale.h"
#include "framework/scripts/VideoTracking.h"
#include "framework/scripts/VolumeSlider.h"
#include "framework/scripts/boundaries.h"

using engine::GameObject;

namespace {

TEST(SceneScripts, ValueReadoutsRoundAsStudentsExpect) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::CreateUI("Readout");
    auto* text = go->AddComponent<engine::Text>();
    auto* show = go->AddComponent<framework::ShowValueScript>();
    show->valueText = text;
    struct Case {
        float value;
        const char* shown;
    };
    // Halves go to the even neighbour, so 2.5 shows 2 while 3.5 shows 4. Rounding -0.5 this way
    // gives negative zero, which must appear without its sign.
    for (const Case& c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{3.49f, "3"}, Case{-0.5f, "0"}}) {
        show->TextUpdate(c.value);
        EXPECT_EQ(text->text, c.shown) << c.value;
    }
    auto* volume = go->AddComponent<framework::VolumeSlider>();
    auto* slider = GameObject::CreateUI("Volume")->AddComponent<engine::Slider>();
    volume->volumeSlider = slider;
    world.Step();
    EXPECT_EQ(slider->maxValue, 250);
    EXPECT_FALSE(slider->interactable);
    // The script was given a slider but no text, and writes to the Text on its own object. The
    // readout is cut to one decimal while the log keeps the full value.
    volume->textUpdate(12.345f);
    EXPECT_EQ(text->text, "12.3");
    EXPECT_TRUE(world.log().Contains("value:12.345"));
}

TEST(SceneScripts, ButtonRowMarksOneAndIgnoresIndicesPastTheRow) {
    engine::testkit::TestWorld world;
    auto* row = GameObject::Create("Row")->AddComponent<framework::ButtonSelected>();
    std::vector<engine::Image*> images;
    for (int i = 0; i < 3; ++i) {
        images.push_back(GameObject::CreateUI("B" + std::to_string(i))->AddComponent<engine::Image>());
        row->Button.emplace_back(images.back());
    }
    world.Step();
    row->Selected_Button(1);
    EXPECT_FLOAT_EQ(images[1]->color.a, 0.5f);
    EXPECT_FLOAT_EQ(images[0]->color.a, 1);
    // An index past the row marks nothing but still clears the earlier mark, so button 1 returns
    // to full alpha.
    row->Selected_Button(7);
    for (auto* i : images) EXPECT_FLOAT_EQ(i->color.a, 1);
}

TEST(SceneScripts, EffectGoesHalfASecondAfterItStarts) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::Create("Sparks");
    go->AddComponent<framework::EffectDestroy>();
    // The checks at 0.4 s and 0.6 s bracket the half second. The object is looked up by name
    // because go dangles once the effect has destroyed it.
    world.RunFor(0.4f);
    EXPECT_NE(GameObject::Find("Sparks"), nullptr);
    world.RunFor(0.2f);
    EXPECT_EQ(GameObject::Find("Sparks"), nullptr);
}

TEST(SceneScripts, ArrowGrowsThenPulsesBetweenOneAndOneAndAHalf) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::Create("Arrow");
    auto* arrow = go->AddComponent<framework::ArrowAnimation>();
    world.RunFor(2.6f);  // about 155 frames: past 1.5 and on the way back
    // Both start outside the expected range, so the first sample replaces them. The growing phase
    // has to be over by now, or lo would catch a scale below 1.
    float lo = 10, hi = 0;
    for (int i = 0; i < 200; ++i) {
        world.Step();
        lo = std::min(lo, arrow->scaleValue);
        hi = std::max(hi, arrow->scaleValue);
    }
    EXPECT_NEAR(lo, 1, 0.02f);
    // Growing to 1.5 in about 150 frames is 0.01 a frame, and the arrow turns one step past the
    // limit, at 1.51. A pulse down and up takes about 100 frames, so 200 frames see both ends.
    EXPECT_NEAR(hi, 1.51f, 0.02f);
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, arrow->scaleValue);
}

// The slider and the tracking script share one object, which lets the script find the slider
// without being told. Clip and player are assigned before the first step, and playOnAwake is off
// so that the video waits for Play.
struct Seekbar : ::testing::Test {
    engine::testkit::TestWorld world;
    GameObject* bar = GameObject::CreateUI("Seek");
    engine::Slider* slider = bar->AddComponent<engine::Slider>();
    framework::VideoTracking* tracking = bar->AddComponent<framework::VideoTracking>();
    engine::VideoPlayer* video = GameObject::Create("Screen")->AddComponent<engine::VideoPlayer>();
    engine::PointerEventData pointer;

    void SetUp() override {
        auto clip = std::make_shared<engine::VideoClip>();
        clip->length = 10;
        clip->frameRate = 30;  // 300 frames
        video->playOnAwake = false;
        video->set_clip(clip);
        tracking->videoPlayer = video;
        world.Step();
    }
};

TEST_F(Seekbar, ReleaseJumpsToTheFrameUnderTheHandle) {
    EXPECT_EQ(tracking->videoTrack.get(), slider);
    video->Play();
    world.RunFor(0.2f);
    tracking->OnPointerDown(pointer);
    EXPECT_TRUE(tracking->slide);
    // Stands for the user dragging the handle. The step that follows would overwrite it with the
    // video's own position if the held state were not respected.
    slider->set_value(0.5f);
    world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "the video does not move the bar while it is held";
    tracking->OnPointerUp(pointer);
    EXPECT_FALSE(tracking->slide);
    // Half of 10 s * 30 frames a second = 300 frames is frame 150.
    EXPECT_EQ(video->frame(), 150);
}

TEST_F(Seekbar, BarFollowsThePlayingVideo) {
    video->Play();
    world.RunFor(2.f);
    ASSERT_TRUE(video->isPlaying());
    EXPECT_NEAR(slider->value(), static_cast<float>(video->frame()) / 300.f, 2.5f / 300.f)
        << "the bar is at most a frame behind";
    // After 2 s the video is near frame 60, a value of about 0.2. This bound rules out a bar and a
    // video that agree merely because both are still at zero.
    EXPECT_GT(slider->value(), 0.15f);
    video->Pause();
    slider->set_value(0.9f);
    world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.9f) << "a paused video leaves the bar alone";
}

TEST_F(Seekbar, AVideoOfUnknownLengthLeavesTheBarAlone) {
    video->set_clip(std::make_shared<engine::VideoClip>());  // length 0: no frames
    video->Play();
    slider->set_value(0.3f);
    world.RunFor(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    long long playing = video->frame();
    // The video has to be past frame 0, or the last check could not tell an untouched position
    // from a rewind. With a frame count of 0, the handle's 0.3 would map to 0.3 * 0 = 0.
    ASSERT_GT(playing, 0);
    tracking->OnPointerUp(pointer);
    EXPECT_EQ(video->frame(), playing) << "a release does not rewind it";
}

struct Timeline : ::testing::Test {
    engine::testkit::TestWorld world;
    GameObject* go = GameObject::Create("Timeline");
    engine::PlayableDirector* director = nullptr;
    void SetUp() override {
        director = go->AddComponent<engine::PlayableDirector>();
        director->duration = 10;
        director->Stop();  // it played when added; these timelines start later
        director->playOnAwake = false;
    }
    // Calls SetSpeed by hand, so the scale takes effect without a world step. If the director is
    // not playing yet, its speed stays as it is until Play.
    framework::TimelineTimeScale* Scale(float s) {
        auto* scale = go->AddComponent<framework::TimelineTimeScale>();
        scale->timeScale = s;
        scale->SetSpeed();
        return scale;
    }
};

TEST_F(Timeline, PlaysAtItsScaleFromTheMomentItStarts) {
    Scale(2);
    EXPECT_DOUBLE_EQ(director->speed, 1) << "not started yet";
    director->Play();
    EXPECT_DOUBLE_EQ(director->speed, 2);
    director->Stop();
    // Puts the speed back to 1 so that the second start has something to change; otherwise the 2
    // from the first start would pass unnoticed.
    director->speed = 1;
    director->Play();
    EXPECT_DOUBLE_EQ(director->speed, 2) << "every start";
}

TEST_F(Timeline, AlreadyPlayingTakesTheScaleAtOnceAndAfterAnEdit) {
    director->Play();
    auto* scale = Scale(0.5f);
    EXPECT_DOUBLE_EQ(director->speed, 0.5);
    scale->timeScale = 3;
    // An edit to timeScale is applied by calling SetSpeed again, here while the director is still
    // playing.
    scale->SetSpeed();
    EXPECT_DOUBLE_EQ(director->speed, 3);
}

TEST_F(Timeline, ARemovedScaleNoLongerHearsTheTimeline) {
    auto* scale = Scale(4);
    // SetSpeed has already run with 4, so the scale was waiting for the director to start.
    // Destroying it must end that link, or Play would call into a destroyed component.
    engine::DestroyImmediate(scale);
    director->Play();
    EXPECT_DOUBLE_EQ(director->speed, 1);
    EXPECT_FALSE(world.log().Contains("Exception"));
}

TEST(TestTextScript, GreetsWithTheGameTimeAndWritesItsLine) {
    engine::testkit::TestWorld world;
    // Moves the clock off zero first, so that the greeting can be told from one written with a
    // time of 0.
    world.RunFor(0.5f);
    auto* go = GameObject::Create("Sign");
    // The object is inactive while it is assembled, so the script does not start before textDemo
    // is set. Activating it writes the greeting at once, with no step in between.
    go->SetActive(false);
    auto* sign = go->AddComponent<engine::TextMesh>();
    auto* script = go->AddComponent<framework::TestTextScript>();
    auto* screen = GameObject::CreateUI("Screen")->AddComponent<engine::Text>();
    script->textDemo = screen;
    go->SetActive(true);
    EXPECT_EQ(sign->text, "hello" + engine::ShortestFloat(engine::Time::time));
    EXPECT_NE(sign->text, "hello0");
    script->changetextUI();
    EXPECT_EQ(screen->text, "hi there working");
}

TEST(ResizeCell, CellsAreSquareHalfTheBoxWideTwoToARow) {
    engine::testkit::TestWorld world;
    auto* panel = GameObject::CreateUI("Grid");
    auto* box = static_cast<engine::RectTransform*>(panel->transform());
    box->sizeDelta = {400, 300};
    auto* grid = panel->AddComponent<framework::GridLayoutGroup>();
    panel->AddComponent<framework::ResizeCell>();
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 3; ++i) {
        auto* cell = GameObject::CreateUI("Cell" + std::to_string(i));
        cell->transform()->SetParent(panel->transform(), false);
        cells.push_back(static_cast<engine::RectTransform*>(cell->transform()));
    }
    world.Step();
    // The cell side is half the box width, 400 / 2 = 200, and the height of 300 plays no part.
    EXPECT_EQ(grid->cellSize, (engine::Vector2{200, 200}));
    struct Place {
        float x, y;
    };
    // Cell centres, measured from the top left with y going down. The third cell does not fit
    // beside two cells of 200 and starts a second row at y = -(200 + 100) = -300.
    const Place places[] = {{100, -100}, {300, -100}, {100, -300}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->sizeDelta, (engine::Vector2{200, 200})) << i;
        EXPECT_EQ(cells[i]->anchoredPosition, (engine::Vector2{places[i].x, places[i].y})) << i;
    }
    box->sizeDelta = {100, 300};
    world.Step();
    EXPECT_EQ(grid->cellSize, (engine::Vector2{50, 50}));
}

TEST(SetLayerForThisObject, NamedLayersAreSetUnknownNamesKeepTheLayer) {
    engine::testkit::TestWorld world;
    framework::LayerNames::Reset();
    ASSERT_TRUE(framework::LayerNames::Define("Glassware", 8));
    // UI already names layer 5, so it cannot be given to 9 as well. Layer 32 is refused too, since
    // layers run from 0 to 31.
    EXPECT_FALSE(framework::LayerNames::Define("UI", 9)) << "a name belongs to one layer";
    EXPECT_FALSE(framework::LayerNames::Define("Far", 32));
    struct Case {
        const char* name;
        int layer;
    };
    const Case cases[] = {{"Default", 0},   {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
                          {"Glassware", 8}, {"Nowhere", 3},        {"", 3}};
    for (const Case& c : cases) {
        auto* go = GameObject::Create(std::string("Obj ") + c.name);
        // Layer 3 belongs to none of the known names in the table, so finding it afterwards shows
        // that the script left the layer alone.
        go->layer = 3;
        go->AddComponent<framework::SetLayerForThisObject>()->layerName = c.name;
        world.Step();
        EXPECT_EQ(go->layer, c.layer) << c.name;
    }
    EXPECT_TRUE(world.log().Contains("no layer is named 'Nowhere'"));
    framework::LayerNames::Reset();
    EXPECT_EQ(framework::LayerNames::NameToLayer("Glassware"), -1);
}

TEST(SceneScripts, SceneFilesCarryEveryScriptWithItsFields) {
    engine::testkit::TestWorld world;
    // Object 1 refers to itself through 'ref': 1, so the wire's hub and its point, and both ends
    // of the line, coincide. The run below therefore also covers zero distances and scripts whose
    // companion components are absent.
    auto r = world.LoadSceneText(R"({'objects': [
      {'id': 1, 'name': 'Na', 'components': [
        {'type': 'ElementData', 'symbolElement': 'Na', 'nameElement': 'Sodium', 'KLMNElement': '2,8,1', 'Valency': 1},
        {'type': 'CustomMessage', 'text': 'Well done'},
        {'type': 'boundaries', 'x_minMax': [-3, 3], 'y_minMax': [0, 2]},
        {'type': 'BilboardS'}, {'type': 'LayoutStyleChanger'}, {'type': 'MaterialsController'},
        {'type': 'NewBehaviourScript'}, {'type': 'ScenarioController'}, {'type': 'ScreenSettings'},
        {'type': 'AnimateArrow'}, {'type': 'Balancer', 'colors': [[1, 0, 0, 1]]},
        {'type': 'Laser'}, {'type': 'LerpTest', 'targetPos': [1, 2, 3], 'timeDuration': 4, 'move': true},
        {'type': 'LineByTwoPoints', 'executeInEditMode': true, 'tipPoint': {'ref': 1}, 'pivotPoint': {'ref': 1}},
        {'type': 'MovementController', 'speed': 2}, {'type': 'SetLayerForThisObject', 'layerName': 'UI'},
        {'type': 'SlowMotion', 'Sun': {'ref': 1}}, {'type': 'TestTextScript'},
        {'type': 'TimelineTimeScale', 'timeScale': 0.5}, {'type': 'ToggleKinematic'},
        {'type': 'VideoTracking'}, {'type': 'Wire', 'radius': 0.2, 'mainPoint': {'ref': 1}, 'points': [{'ref': 1}]}]},
      {'id': 2, 'name': 'Grid', 'rect': {'sizeDelta': [200, 200]}, 'components': [
        {'type': 'GridLayoutGroup', 'cellSize': [10, 10], 'spacing': [2, 2]}, {'type': 'ResizeCell'}]}]})");
    // Stops here if loading fails, because the lines below use the found object without a null
    // check.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(world.log().Contains("unknown field"));
    auto* na = GameObject::Find("Na");
    auto* element = na->GetComponent<framework::ElementData>();
    EXPECT_EQ(element->nameElement, "Sodium");
    EXPECT_EQ(element->KLMNElement, "2,8,1");
    EXPECT_EQ(element->Valency, 1);
    EXPECT_EQ(na->GetComponent<framework::CustomMessage>()->text, "Well done");
    EXPECT_EQ(na->GetComponent<framework::boundaries>()->x_minMax, (engine::Vector2{-3, 3}));
    world.RunFor(0.1f);
    // The layer named UI is number 5. The script applies it while running, so this has to follow
    // the run.
    EXPECT_EQ(na->layer, 5);
    EXPECT_FALSE(world.log().Contains("Exception"));
}

}  // namespace
