// The changes-around-us shell's own controls and aids, headless on the module's scene: the sound
// button, the back button on a browser build, the instruction zoom, and the lab's countdown clock
// and question-only activity on small fixtures.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "experiments/chemistry/changes_around_us/ExperimentObjectQuestionaire.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/zoom/InstructionZoom.h"

namespace {

using engine::GameObject;
using engine::RuntimePlatform;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/changes_around_us/scenes/ChangesAroundUs.json";

using engine::testkit::ShownTextOf;

// The platform, the listener volume and the time scale are process-wide statics, so TearDown puts
// all three back; without that a muted or browser setting would leak into the next test. Loading
// is left to the test body instead of SetUp, which lets a parametrised test pick its platform
// first.
struct Shell : ::testing::Test {
    engine::testkit::TestWorld world;
    void Load(RuntimePlatform platform = RuntimePlatform::LinuxPlayer) {
        // The platform has to be set before the scene loads, so that whatever reads it while the
        // scene starts up already sees the right one.
        engine::Application::SetPlatform(platform);
        engine::AudioListener::volume = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override {
        engine::Application::SetPlatform(RuntimePlatform::LinuxPlayer);
        engine::AudioListener::volume = 1;
        engine::Time::timeScale = 1;
    }
    // The step after the press gives the scene a frame to react before the test looks at it.
    void Click(const std::string& button) {
        engine::testkit::PressShown(button);
        world.Step();
    }
};

TEST_F(Shell, TheSoundButtonMutesFirstAndSoundsAgainOnTheSecondPress) {
    Load();
    auto* ui = ChangesAroundUs::UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(ui->isMuted);
    Click("SoundButton");
    EXPECT_TRUE(ui->isMuted);
    EXPECT_EQ(engine::AudioListener::volume, 0);
    // The sprites run crosswise to the state: a muted lab carries the one held in unMuted, a
    // sounding lab the one held in muted. Swapping the two fields to match their names would break
    // both checks.
    EXPECT_EQ(GameObject::Find("SoundButton")->GetComponent<engine::Image>()->sprite, ui->unMuted);
    // Pausing and resuming keeps the lab muted.
    Click("PauseButton");
    Click("PauseButton");
    EXPECT_EQ(engine::AudioListener::volume, 0);
    Click("SoundButton");
    EXPECT_FALSE(ui->isMuted);
    EXPECT_EQ(engine::AudioListener::volume, 1);
    EXPECT_EQ(GameObject::Find("SoundButton")->GetComponent<engine::Image>()->sprite, ui->muted);
}

// The parameter pairs a platform with whether the button should be found there. Find returning
// null is read as hidden throughout these tests.
struct BackButton : Shell, ::testing::WithParamInterface<std::pair<RuntimePlatform, bool>> {};

// The app adds its back button to the lab's scene (as the bundle does).
TEST_P(BackButton, IsHiddenOnlyOnABrowserBuild) {
    // Load is not used here because the scene is edited as JSON before it is loaded, so the
    // platform must be set by hand, again ahead of the load.
    engine::Application::SetPlatform(GetParam().first);
    std::ifstream in(kScene);
    nlohmann::json scene = nlohmann::json::parse(in);
    scene["objects"].push_back(
        {{"id", 900000}, {"name", "BackButton"}, {"components", {{{"type", "Button"}}}}});
    auto r = world.LoadSceneText(scene.dump());
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    EXPECT_EQ(GameObject::Find("BackButton") != nullptr, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Platforms, BackButton,
                         ::testing::Values(std::pair{RuntimePlatform::LinuxPlayer, true},
                                           std::pair{RuntimePlatform::Android, true},
                                           std::pair{RuntimePlatform::WebGLPlayer, false}));

struct Zoom : Shell, ::testing::WithParamInterface<RuntimePlatform> {};

// The handlers are called directly on the component, so no pointer position or hit test is
// involved. Both platforms get the same press and release, and what differs is whether a panel
// exists in between.
TEST_P(Zoom, AHeldInstructionShowsEnlargedOnlyOnAPhone) {
    Load(GetParam());
    bool phone = GetParam() == RuntimePlatform::Android;
    GameObject* text = GameObject::Find("ObjectiveText");
    ASSERT_NE(text, nullptr);
    auto* zoom = text->GetComponent<kit::InstructionZoom>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(GameObject::Find("ZoomPanel"), nullptr);
    engine::PointerEventData press;
    zoom->OnPointerDown(press);
    world.Step();
    EXPECT_EQ(GameObject::Find("ZoomPanel") != nullptr, phone);
    // Off the phone there is no ZoomText to compare, so the texts are matched just where the panel
    // is expected.
    if (phone) {
        EXPECT_EQ(ShownTextOf("ZoomText"), ShownTextOf("ObjectiveText"));
    }
    zoom->OnPointerUp(press);
    world.Step();
    EXPECT_EQ(GameObject::Find("ZoomPanel"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Platforms, Zoom,
                         ::testing::Values(RuntimePlatform::Android, RuntimePlatform::LinuxPlayer));

// Loads scenes from text in the test itself. The fixtures are written with single quotes, which
// LoadSceneText takes but nlohmann::json::parse would reject, so they cannot be edited the way the
// back-button test edits its scene.
struct Fixture : ::testing::Test {
    engine::testkit::TestWorld world;
    void TearDown() override { engine::Time::timeScale = 1; }
    void Load(const std::string& json) {
        auto r = world.LoadSceneText(json);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
};

TEST_F(Fixture, TheCountdownClockShowsItsDurationThenCountsDownAtSpeed) {
    Load(
        "{'objects': [{'id': 1, 'name': 'Clock', 'components': [{'type': "
        "'ChangesAroundUs.ClockControllerCountdown', 'isCountDown': true, 'haveToSpeedUp': true, "
        "'countDownDuration': 60, 'defaultDuration': 125}], 'children': [{'id': 2, 'name': 'Reading', "
        "'components': [{'type': 'TextMesh', 'text': ''}]}]}]}");
    // Before the start the reading comes from defaultDuration, not countDownDuration: 125 s is 2 ×
    // 60 + 5, hence 02:05.
    EXPECT_EQ(ShownTextOf("Reading"), "02:05");
    GameObject::Find("Clock")->GetComponent<ChangesAroundUs::ClockControllerCountdown>()->StartClock();
    // The two runs add up to 36 s, less than either duration in the scene, so reaching 00:00
    // depends on the clock having raised the time scale to 3. It must also put the scale back to 1
    // when it finishes.
    world.RunFor(6);
    EXPECT_EQ(engine::Time::timeScale, 3);
    world.RunFor(30);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(ShownTextOf("Reading"), "00:00");
}

// Two lab rooms, a camera panel, the reset button with its two prompts, the activity with its
// apparatus template, and the "Canvas" whose child 1 is a pop-up.
const char* kQuestionLab =
    "{'objects': ["
    "{'id': 1, 'name': 'EventManager', 'components': [{'type': 'ChangesAroundUs.EventManager'}]},"
    "{'id': 2, 'name': 'Outdoors', 'tag': 'Labs'},"
    "{'id': 3, 'name': 'Laboratory', 'tag': 'Labs', 'active': false},"
    "{'id': 4, 'name': 'CameraPanel'},"
    "{'id': 5, 'name': 'Reset', 'components': [{'type': 'Button'}], 'children': ["
    "  {'id': 6, 'name': 'FirstPrompt', 'active': false}, {'id': 7, 'name': 'ResetHint', 'active': false}]},"
    "{'id': 8, 'name': 'Canvas', 'children': [{'id': 9, 'name': 'C0'}, {'id': 10, 'name': 'Popup'}]},"
    "{'id': 11, 'name': 'Weighing objects', 'active': false, 'components': [{'type': "
    "'ChangesAroundUs.ExperimentObjectQuestionaire', 'ExperimentPrefab': {'ref': 12}, "
    "'currentSimulationLab': {'ref': 3}, 'UIElementsOFCamera': [{'ref': 4}], "
    "'resetButton': {'ref': 5, 'component': 'Button'}}], 'children': ["
    "  {'id': 12, 'name': 'Apparatus', 'active': false}]}]}";

TEST_F(Fixture, TheQuestionActivityShowsItsLabAndAfterThePopupPointsAtReset) {
    Load(kQuestionLab);
    // Checked before the start, so that the null expected later means the activity switched this
    // room off.
    ASSERT_NE(GameObject::Find("Outdoors"), nullptr);
    ChangesAroundUs::ExperimentObjectQuestionaire* q = nullptr;
    // The activity's object is inactive in the scene, so it is looked for by walking the world
    // with inactive objects included (the final true). The first match is kept.
    engine::World::Current().ForEachObject(
        [&q](GameObject* go) {
            if (!q) q = go->GetComponent<ChangesAroundUs::ExperimentObjectQuestionaire>();
        },
        true);
    ASSERT_NE(q, nullptr);
    q->Enable();
    world.Step();
    EXPECT_EQ(GameObject::Find("Outdoors"), nullptr);
    EXPECT_NE(GameObject::Find("Laboratory"), nullptr);
    EXPECT_EQ(GameObject::Find("CameraPanel"), nullptr);
    EXPECT_NE(GameObject::Find("Apparatus(Clone)"), nullptr);
    EXPECT_TRUE(q->isWeigingObjectsEnabled);
    q->Enable();  // a second start keeps the one copy
    // The two children are the inactive template and its single clone; a second clone would make
    // three.
    EXPECT_EQ(q->transform()->childCount(), 2);

    // The wait for the hint starts when the pop-up closes, not at this call. The 20 s with the
    // pop-up open therefore count for nothing; 9 s after closing there is still no hint, and at 11
    // s it is there.
    q->WOExpOver();
    world.RunFor(20);
    EXPECT_EQ(GameObject::Find("ResetHint"), nullptr) << "waits while the pop-up is up";
    GameObject::Find("Popup")->SetActive(false);
    world.RunFor(9);
    EXPECT_EQ(GameObject::Find("ResetHint"), nullptr) << "10 s after the pop-up";
    world.RunFor(2);
    EXPECT_NE(GameObject::Find("ResetHint"), nullptr);
    // Of the reset button's two children, the second is the one switched on; the first stays
    // hidden.
    EXPECT_EQ(GameObject::Find("FirstPrompt"), nullptr);

    // Disabling has to remove the clone and also clear the pointer to it, so that nothing keeps a
    // reference to a destroyed object.
    q->Disable();
    EXPECT_EQ(GameObject::Find("Apparatus(Clone)"), nullptr);
    EXPECT_EQ(q->childObject, nullptr);
}

}  // namespace
