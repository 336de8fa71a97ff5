// The sound lab, headless, on its own scene, as a student uses it: the activity buttons and the
// command routing of the frame; the camera rig's views, orbit and zoom; the tuning forks struck by
// the hammer, their tones and waves; the park's voices and the child's reaction; the elephants'
// calls and walk; the concept video; the instruction mode. With the faults a restless student
// would meet mended: a voice cut short leaves its buttons alive, a turn pending from the last run
// does not send the elephant away, a glide of no length divides by nothing, a video name that is not
// a plain file name is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/sound/CamController.h"
#include "experiments/physics/sound/CustomSceneManager.h"
#include "experiments/physics/sound/ElephantActivity.h"
#include "experiments/physics/sound/ForkTunningController.h"
#include "experiments/physics/sound/InstructionMode.h"
#include "experiments/physics/sound/ParkActivityController.h"
#include "experiments/physics/sound/UIManager.h"
#include "experiments/physics/sound/VideoPlane.h"
#include "experiments/physics/sound/Visuals.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace Sound;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
using engine::testkit::TextOfNamed;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/sound/scenes/Sound.json";

struct SoundLab : lab_test::LabScene {
    // The lab's tones, voices and video come from the app's resources, as the app ships them.
    void SetUp() override {
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        LoadLab(kScene, 1.5f);
    }
    void TearDown() override {
        engine::Resources::SetFolder("");
        LabScene::TearDown();
    }

    // A screen control clicked where the student sees it (it must not be covered).
    void ClickUI(const std::string& path) {
        GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path << " is not shown";
        ASSERT_TRUE(engine::UiTestDriver::ClickUI(go, [this] { world.Step(); })) << path << " is covered";
        world.Step();
    }
    static bool Active(const std::string& path) { return Obj(path) != nullptr; }
    static engine::Button* ButtonAt(const std::string& path) {
        GameObject* go = Any(path);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    static bool Selected(const std::string& path) {
        auto* b = ButtonAt(path);
        auto* main = MainController::instance.get();
        return b && main && b->image() && b->image()->sprite == main->ActivityButtonSelectedSprite;
    }
    // A drag across empty sky, from the screen's middle-top by (dx, dy) pixels.
    void DragView(float dx, float dy) {
        const engine::Vector2 from{900, 900};
        engine::HeadlessInput::MoveMouse(from);
        world.Step();
        engine::HeadlessInput::PressMouse();
        world.Step();
        for (int i = 1; i <= 10; ++i) {
            engine::HeadlessInput::MoveMouse({from.x + dx * i / 10, from.y + dy * i / 10});
            world.Step();
        }
        engine::HeadlessInput::ReleaseMouse();
        world.Step();
    }
    static engine::AudioSource* Tone() { return ForkTunningController::instance->gameObject()->GetComponent<engine::AudioSource>(); }
    void OpenPlayground() {
        ClickUI("Canvas/ActivityBar/PlaygroundButton");
        Run(0.5f);
    }
    void OpenPark() {
        ClickUI("Canvas/ActivityBar/ScenarioButton");
        Run(0.5f);
    }
    void OpenElephants() {
        OpenPark();
        ClickUI("Canvas/ParkUI/ParkElephantTab");
        Run(0.5f);
    }
};

// ---- the frame ----------------------------------------------------------------------------------

TEST_F(SoundLab, EachActivityButtonShowsItsActivityAndLeavesTheOthersToPress) {
    struct Row {
        const char* press;  // "" for the lab as it opens
        const char* root;
        const char* ui;
        int index;
        const char* selected;
    };
    const std::vector<const char*> buttons = {"Canvas/ActivityBar/ConceptButton", "Canvas/ActivityBar/PlaygroundButton",
                                              "Canvas/ActivityBar/ScenarioButton"};
    const std::vector<Row> rows = {
        {"", "ConceptStage", "Canvas/ConceptUI", kConcept, "Canvas/ActivityBar/ConceptButton"},
        {"Canvas/ActivityBar/PlaygroundButton", "Playground", "Canvas/PlaygroundUI", kPlayground,
         "Canvas/ActivityBar/PlaygroundButton"},
        {"Canvas/ActivityBar/ScenarioButton", "Park", "Canvas/ParkUI", kPark, "Canvas/ActivityBar/ScenarioButton"},
        {"Canvas/ParkUI/ParkElephantTab", "ElephantField", "Canvas/ElephantCanvas", kElephant,
         "Canvas/ActivityBar/ScenarioButton"},
        {"Canvas/ElephantCanvas/ElephantParkTab", "Park", "Canvas/ParkUI", kPark, "Canvas/ActivityBar/ScenarioButton"},
        {"Canvas/ActivityBar/ConceptButton", "ConceptStage", "Canvas/ConceptUI", kConcept,
         "Canvas/ActivityBar/ConceptButton"}};
    const std::vector<const char*> roots = {"ConceptStage", "Playground", "Park", "ElephantField"};
    for (const Row& r : rows) {
        if (*r.press) ClickUI(r.press);
        Run(0.5f);
        for (const char* root : roots) EXPECT_EQ(Active(root), std::string(root) == r.root) << r.press << " " << root;
        EXPECT_TRUE(Active(r.ui)) << r.press;
        EXPECT_EQ(MainController::instance->sceneIndex, r.index) << r.press;
        for (const char* b : buttons) {
            EXPECT_EQ(Selected(b), std::string(b) == r.selected) << r.press << " " << b;
            EXPECT_EQ(ButtonAt(b)->interactable, std::string(b) != r.selected) << r.press << " " << b;
        }
    }
}

TEST_F(SoundLab, CommandsReachOnlyActiveGroupsAndTheMirrorWordsAreCaseSensitive) {
    auto* ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    OpenPark();
    auto* park = Any("Park")->GetComponent<CustomSceneManager>();
    ASSERT_TRUE(park->registered());
    const int groups = ui->SubscriberCount();
    ui->RegisterSubscriber(park);
    EXPECT_EQ(ui->SubscriberCount(), groups) << "registered twice";
    // A group with sub-activities switches them on the exact words only, and still forwards.
    auto* a = GameObject::Create("SubA");
    auto* b = GameObject::Create("SubB");
    park->subActivity = {a, b};
    park->UpdateUI("show_lab_mirror_concave");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    park->UpdateUI("SHOW_LAB_MIRROR_PLANE");
    EXPECT_TRUE(b->activeSelf()) << "capitals switch nothing";
    park->subActivity.clear();
    // The park's voices come through the broadcast; once the park is hidden its group forwards nothing.
    ui->BroadCastSubActivityEvent("male_high");
    EXPECT_TRUE(ParkActivityController::instance->wavePlaying) << "commands are upper-cased by the activity";
    Run(3.5f);
    OpenPlayground();
    ui->BroadCastSubActivityEvent("MALE_LOW");
    EXPECT_FALSE(ParkActivityController::instance->wavePlaying);
    EXPECT_EQ(MainController::instance->GetSceneNameAt(7), "");
    EXPECT_EQ(MainController::instance->GetSceneNameAt(0), "Sound");
}

TEST_F(SoundLab, TheLabsQuitControlsTakeTheWayBackAndNeverEndTheApp) {
    // On its own scene there is no way back: the lab stays open and says why.
    UIManager::instance->CloseMe();
    MainController::instance->ExitApplication();
    Run(0.2f);
    EXPECT_TRUE(world.log().Contains("no way back to the app"));
    EXPECT_NE(Obj("Canvas"), nullptr);
}

// ---- the camera rig -----------------------------------------------------------------------------

TEST(SoundCamera, ClampAngleWrapsOnceThenClamps) {
    struct Row {
        float angle, min, max, want;
    };
    for (const Row& r : std::vector<Row>{{30, 0, 90, 30}, {-30, 0, 90, 0}, {120, 0, 90, 90}, {-400, -90, 90, -40},
                                         {400, -90, 90, 40}, {350, 0, 90, 90}, {-370, -60, 60, -10}})
        EXPECT_FLOAT_EQ(CamController::ClampAngle(r.angle, r.min, r.max), r.want) << r.angle;
}

TEST_F(SoundLab, ViewsRotateOnceAtATimeTheParkAndDefaultViewsAlways) {
    auto* rig = SceneRig();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->active) << "the instruction mode's close at start frees the rig";
    rig->SetViewTop();
    EXPECT_TRUE(rig->isViewChanging());
    rig->SetViewLeft();  // refused during the rotation
    EXPECT_EQ(rig->currentAngle, kTopView);
    Run(2.5f);
    EXPECT_FALSE(rig->isViewChanging());
    EXPECT_NEAR(rig->y, 90, 0.5f);
    rig->SetViewTop();  // the view already shown
    EXPECT_FALSE(rig->isViewChanging());
    rig->SetViewFrontIn(0.01f);
    Run(0.1f);
    EXPECT_NEAR(rig->y, 0, 0.5f);
    rig->SetDefaultCameraForParkScene(0.01f);
    Run(0.1f);
    EXPECT_NEAR(rig->x, -50, 0.5f);
    rig->SetDefaultCameraForParkScene(0.01f);  // never refused
    EXPECT_TRUE(rig->isViewChanging());
}

TEST_F(SoundLab, ADragOffTheControlsTurnsTheViewAndOneOverThemDoesNot) {
    auto* rig = SceneRig();
    const float x0 = rig->x;
    DragView(120, 0);
    EXPECT_GT(rig->x, x0 + 1) << "the drag turned the view";
    EXPECT_EQ(rig->currentAngle, kFreeView);
    const float x1 = rig->x;
    // A drag that starts on a button turns nothing.
    GameObject* button = Obj("Canvas/ActivityBar/PlaygroundButton");
    ASSERT_TRUE(engine::UiTestDriver::DragUI(button, {150, 0}, 8, [this] { world.Step(); }));
    EXPECT_FLOAT_EQ(rig->x, x1);
    // With the rig held (the elephants' glide, the instruction mode) the mouse turns nothing.
    rig->active = false;
    DragView(120, 0);
    EXPECT_FLOAT_EQ(rig->x, x1);
}

TEST_F(SoundLab, ZoomButtonsStopAtTwentyAndEightyAndTheSliderFollows) {
    auto* cam = engine::Camera::main();
    auto* slider = UIManager::instance->GetCameraZoomInOutSlider();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40);
    for (int i = 0; i < 40; ++i) ClickUI("Canvas/ZoomControls/ZoomIn");
    EXPECT_FLOAT_EQ(cam->fieldOfView, 20);
    EXPECT_FLOAT_EQ(slider->value(), 20);
    for (int i = 0; i < 80; ++i) ClickUI("Canvas/ZoomControls/ZoomOut");
    EXPECT_FLOAT_EQ(cam->fieldOfView, 80);
    EXPECT_FLOAT_EQ(slider->value(), 80);
}

// ---- the tuning forks ----------------------------------------------------------------------------

TEST_F(SoundLab, EachForkAndStrikeHasItsToneAndWave) {
    struct Row {
        const char* fork;
        const char* strike;
        int wave;
        const char* clip;
    };
    OpenPlayground();
    auto* forks = ForkTunningController::instance.get();
    ASSERT_NE(forks, nullptr);
    for (const Row& r : std::vector<Row>{{"Fork1", "HitSoftly", 0, "sound-fork-small-soft"},
                                         {"Fork1", "HitHard", 1, "sound-fork-small-hard"},
                                         {"Fork2", "HitSoftly", 2, "sound-fork-medium-soft"},
                                         {"Fork3", "HitHard", 5, "sound-fork-large-hard"},
                                         {"Fork3", "HitSoftly", 4, "sound-fork-large-soft"}}) {
        ClickUI(std::string("Canvas/PlaygroundUI/") + r.fork);
        ClickUI(std::string("Canvas/PlaygroundUI/") + r.strike);
        EXPECT_TRUE(forks->hammerAnimRunning) << r.clip;
        EXPECT_FALSE(Tone()->isPlaying()) << "the tone waits for the hammer to meet the fork";
        Run(0.9f);
        EXPECT_TRUE(Tone()->isPlaying()) << r.clip;
        EXPECT_NE(Tone()->lastPlayedClip().find(r.clip), std::string::npos) << Tone()->lastPlayedClip();
        Run(0.5f);
        EXPECT_FALSE(forks->hammerAnimRunning);
        EXPECT_EQ(forks->waveIndex, r.wave);
        for (int w = 0; w < kForkWaves; ++w) EXPECT_EQ(forks->waves[w]->activeSelf(), w == r.wave) << r.clip << " " << w;
        // The struck fork's prongs vibrate while it sounds.
        auto* ring = forks->forks[forks->forkSize]->GetComponent<ForkRing>();
        EXPECT_TRUE(ring->ringing());
        Run(5);
        EXPECT_FALSE(forks->waveAnimRunning) << "the wave ran to its end and stays shown";
        EXPECT_TRUE(forks->waves[r.wave]->activeSelf());
    }
}

TEST_F(SoundLab, AStrikeOrForkChangeDuringTheSwingIsIgnoredAndPauseHoldsTheWave) {
    OpenPlayground();
    auto* forks = ForkTunningController::instance.get();
    ClickUI("Canvas/PlaygroundUI/HitHard");
    Run(0.2f);
    ClickUI("Canvas/PlaygroundUI/HitSoftly");
    ClickUI("Canvas/PlaygroundUI/Fork3");
    EXPECT_EQ(forks->hitIndex, 1);
    EXPECT_EQ(forks->forkSize, 0);
    // Play and pause before a wave runs do nothing.
    forks->OnUIUpdate("pause");
    EXPECT_FALSE(forks->Paused);
    Run(1.4f);
    ASSERT_TRUE(forks->waveAnimRunning);
    ClickUI("Canvas/PlaygroundUI/PlayPause/PauseButton");
    EXPECT_TRUE(forks->Paused);
    EXPECT_TRUE(Tone()->isPaused());
    auto* trace = forks->waves[1]->GetComponent<WaveTrace>();
    const float phase = trace->phase();
    Run(1);
    EXPECT_FLOAT_EQ(trace->phase(), phase) << "a paused wave stands still";
    ClickUI("Canvas/PlaygroundUI/PlayPause/PlayButton");
    Run(0.5f);
    EXPECT_GT(trace->phase(), phase);
    EXPECT_FALSE(Tone()->isPaused());
    // The comparison graph freezes the picture, not the tone.
    ClickUI("Canvas/PlaygroundUI/CompareGraph");
    EXPECT_TRUE(Active("GraphCanvas/Graph"));
    EXPECT_EQ(Any("GraphCanvas")->GetComponent<engine::Canvas>()->sortingOrder, 2);
    EXPECT_FLOAT_EQ(forks->waves[1]->GetComponent<engine::Animator>()->speed, 0);
    EXPECT_TRUE(Tone()->isPlaying());
    ClickUI("GraphCanvas/Graph/CloseGraph");
    EXPECT_FLOAT_EQ(forks->waves[1]->GetComponent<engine::Animator>()->speed, 1);
    // Choosing the fork already shown changes nothing: the wave goes on.
    ClickUI("Canvas/PlaygroundUI/Fork1");
    EXPECT_TRUE(forks->waves[1]->activeSelf());
}

// The forks' comparison graph goes with the forks: another activity chosen while it is open shows
// that activity, not the graph over it, and the forks come back without it.
TEST_F(SoundLab, LeavingTheForksTakesTheirComparisonGraphAway) {
    for (const char* other : {"Canvas/ActivityBar/ScenarioButton", "Canvas/ActivityBar/ConceptButton"}) {
        SCOPED_TRACE(other);
        OpenPlayground();
        ClickUI("Canvas/PlaygroundUI/CompareGraph");
        ASSERT_TRUE(Active("GraphCanvas/Graph"));
        ClickUI(other);
        Run(0.5f);
        EXPECT_FALSE(Active("GraphCanvas/Graph"));
        OpenPlayground();
        EXPECT_FALSE(Active("GraphCanvas/Graph")) << "the forks come back without it";
        ClickUI("Canvas/PlaygroundUI/CompareGraph");
        EXPECT_TRUE(Active("GraphCanvas/Graph")) << "and it opens again";
        ClickUI("GraphCanvas/Graph/CloseGraph");
    }
}

TEST_F(SoundLab, LeavingMidSwingLeavesTheForksReadyToStrikeAndTheHammerAtRest) {
    OpenPlayground();
    ClickUI("Canvas/PlaygroundUI/HitSoftly");
    Run(0.3f);
    ClickUI("Canvas/ActivityBar/ConceptButton");
    Run(0.5f);
    OpenPlayground();
    auto* forks = ForkTunningController::instance.get();
    EXPECT_FALSE(forks->hammerAnimRunning);
    // Back, the hammer hangs at rest, not held up where the swing was cut short.
    Run(1.f);
    for (engine::GameObject* hammer : {forks->hammerSlow.get(), forks->hammerFast.get()}) {
        const engine::Vector3 e = hammer->transform()->localEulerAngles();
        EXPECT_NEAR(std::abs(e.z > 180 ? e.z - 360 : e.z), 0, 0.5f) << hammer->name;
    }
    ClickUI("Canvas/PlaygroundUI/Fork2");
    EXPECT_EQ(forks->forkSize, 1);
    ClickUI("Canvas/PlaygroundUI/HitHard");
    Run(1.5f);
    EXPECT_EQ(forks->waveIndex, 3);
}

// ---- the park ------------------------------------------------------------------------------------

TEST_F(SoundLab, AVoicePlaysItsWaveAndTheChildReactsOnlyToHighVoices) {
    struct Row {
        const char* button;
        int voice;
        bool high;
        engine::AudioSource* (*source)(ParkActivityController*);
    };
    auto male = [](ParkActivityController* p) { return p->MaleAudio.get(); };
    auto female = [](ParkActivityController* p) { return p->FemaleAudio.get(); };
    OpenPark();
    auto* park = ParkActivityController::instance.get();
    ASSERT_NE(park, nullptr);
    EXPECT_NE(TextOfNamed("SideHintText").find("Park: press a voice"), std::string::npos) << "the guidance moved to the park";
    for (const Row& r : std::vector<Row>{{"VoiceMaleLow", 0, false, male},
                                         {"VoiceMaleHigh", 1, true, male},
                                         {"VoiceFemaleLow", 2, false, female},
                                         {"VoiceFemaleHigh", 3, true, female}}) {
        ClickUI(std::string("Canvas/ParkUI/") + r.button);
        EXPECT_TRUE(park->wavePlaying);
        EXPECT_TRUE(r.source(park)->isPlaying()) << r.button;
        EXPECT_TRUE(park->waves[r.voice]->activeSelf());
        EXPECT_TRUE(Active("Park/Child")) << "the child stands normally while the voice plays";
        for (auto& b : park->wavesButtons) EXPECT_FALSE(b->interactable);
        // A second voice meanwhile is refused.
        park->OnUIUpdate("MALE_LOW");
        EXPECT_EQ(park->waveIndex, r.voice);
        Run(3);
        EXPECT_FALSE(park->wavePlaying);
        for (auto& b : park->wavesButtons) EXPECT_TRUE(b->interactable);
        EXPECT_EQ(Active("Park/ChildResponse"), r.high) << r.button;
        EXPECT_EQ(Active("Park/Child"), !r.high) << r.button;
    }
}

TEST_F(SoundLab, AVoiceCutShortByAResetOrAnotherActivityLeavesItsButtonsAlive) {
    for (const char* away : {"Canvas/ElephantCanvas/ElephantParkTab", "Canvas/ActivityBar/PlaygroundButton"}) {
        OpenPark();
        auto* park = ParkActivityController::instance.get();
        ClickUI("Canvas/ParkUI/VoiceFemaleHigh");
        Run(0.5f);
        if (std::string(away).find("Elephant") != std::string::npos) {
            ClickUI("Canvas/ParkUI/ParkElephantTab");
            Run(0.3f);
        }
        ClickUI(away);
        Run(0.5f);
        EXPECT_FALSE(park->wavePlaying) << away;
        EXPECT_FALSE(park->FemaleAudio->isPlaying()) << away;
        OpenPark();
        EXPECT_TRUE(park->wavesButtons[0]->interactable) << away;
        ClickUI("Canvas/ParkUI/VoiceMaleLow");
        EXPECT_TRUE(park->MaleAudio->isPlaying()) << away;
        Run(3);
    }
}

TEST_F(SoundLab, TheChartOpensAndClosesEvenDuringAVoice) {
    OpenPark();
    ClickUI("Canvas/ParkUI/VoiceMaleHigh");
    ClickUI("Canvas/ParkUI/ShowChart_Panel/ShowChart");
    EXPECT_TRUE(Active("Canvas/ParkUI/Chart"));
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/ParkUI/Chart/Cell41"), "");
    auto* image = Any("Canvas/ParkUI/ShowChart_Panel/ShowChart")->GetComponent<engine::Image>();
    EXPECT_EQ(image->color, MainController::instance->SubActivityButtonSelectedColor);
    ClickUI("Canvas/ParkUI/Chart/HideChart");
    EXPECT_FALSE(Active("Canvas/ParkUI/Chart"));
    EXPECT_EQ(image->color, MainController::instance->SubActivityButtonDefaultColor);
    EXPECT_TRUE(ParkActivityController::instance->wavePlaying);
}

// The forks' comparison and the park's chart as the student opens them: each stands clear of its
// activity's hint and of the guidance card (which speaks of the activity shown), the comparison's
// labels each at the height of its own wave in the drawing (a fifth, a half and four fifths down it).
TEST_F(SoundLab, TheComparisonAndTheChartStandClearOfTheHintsAndNameTheirOwnWaves) {
    using engine::RectTransformUtility;
    auto rect = [](const std::string& path) { return RectTransformUtility::ScreenRect(Obj(path)->transform()); };
    struct Case {
        void (SoundLab::*open)();
        const char* button;
        const char* panel;
        const char* hint;
        const char* card;  // the guidance's words for the activity
    } cases[] = {{&SoundLab::OpenPlayground, "Canvas/PlaygroundUI/CompareGraph", "GraphCanvas/Graph",
                  "Canvas/PlaygroundUI/ForkHint", "Compare graph"},
                 {&SoundLab::OpenPark, "Canvas/ParkUI/ShowChart_Panel/ShowChart", "Canvas/ParkUI/Chart",
                  "Canvas/ParkUI/ParkHint", "Park: press a voice"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        (this->*c.open)();
        Run(1);
        ClickUI(c.button);
        Run(0.5f);
        ASSERT_TRUE(Active(c.panel));
        EXPECT_NE(TextOfNamed("SideHintText").find(c.card), std::string::npos) << TextOfNamed("SideHintText");
        EXPECT_FALSE(rect(c.panel).Overlaps(rect(c.hint))) << "the panel runs under the activity's hint";
        EXPECT_FALSE(rect(c.panel).Overlaps(rect("ContextualHelp/SideHint/SideHintBox")))
            << "two cards over each other";
    }
    OpenPlayground();
    ClickUI("Canvas/PlaygroundUI/CompareGraph");
    const engine::Rect picture = rect("GraphCanvas/Graph/GraphPicture");
    const float rows[] = {0.2f, 0.5f, 0.8f};
    int k = 0;
    for (const char* label : {"GraphSmall", "GraphMedium", "GraphLarge"}) {
        const engine::Rect r = rect(std::string("GraphCanvas/Graph/") + label);
        const float wave = picture.y + picture.height * (1 - rows[k++]);  // screen y runs up
        EXPECT_NEAR(r.y + r.height / 2, wave, picture.height * 0.05f) << label << " beside another wave";
    }
}

// ---- the elephants ---------------------------------------------------------------------------------

TEST_F(SoundLab, TheLowCallTurnsTheLeaderAwayAfterADelayThatScalesWithItsDistance) {
    OpenElephants();
    auto* e = ElephantActivity::instance.get();
    ASSERT_NE(e, nullptr);
    const float start = e->StartDistanceToFire;
    ASSERT_GT(start, 10);
    ClickUI("Canvas/ElephantCanvas/Reset_Panel/StartButton");
    EXPECT_TRUE(Active("ElephantField/Fire"));
    EXPECT_TRUE(e->Elephant->move);
    // Walk until the leader has half its way left, then the low call: the turn comes about 4 s later.
    ASSERT_TRUE(world.RunUntil([&] { return e->DistanceToFire() <= start / 2; }, 30));
    ClickUI("Canvas/ElephantCanvas/FrequencyPanel/LowFreqButton");
    EXPECT_FALSE(ButtonAt("Canvas/ElephantCanvas/FrequencyPanel/LowFreqButton")->interactable);
    EXPECT_TRUE(Active("Canvas/ElephantCanvas/LowWave"));
    EXPECT_FALSE(e->Elephant2->GetComponent<engine::AudioSource>()->isPlaying()) << "the low call is not heard";
    Run(3.5f);
    EXPECT_EQ(e->Elephant->Target.get(), e->TargetFire.get());
    Run(1.0f);
    EXPECT_EQ(e->Elephant->Target.get(), e->TargetSafe.get());
    EXPECT_FALSE(Active("Canvas/ElephantCanvas/ConclusionButton"));
    // The high call is heard and sends it back to the fire; both calls tried: the conclusion.
    ClickUI("Canvas/ElephantCanvas/FrequencyPanel/HighFreqButton");
    EXPECT_TRUE(e->Elephant2->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(e->Elephant->Target.get(), e->TargetFire.get());
    ClickUI("Canvas/ElephantCanvas/ConclusionButton");
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/ElephantCanvas/ConclusionPopup/ConclusionText").find("low frequencies"),
              std::string::npos);
    ClickUI("Canvas/ElephantCanvas/ConclusionPopup/CloseConclusion");
    EXPECT_FALSE(Active("Canvas/ElephantCanvas/ConclusionPopup"));
}

// The person walks to the fire beside the elephants, never inside the leading one: with no call, a
// high call or a low call 3 s into the walk (both walked to one point by the fire and stood there
// inside each other).
TEST_F(SoundLab, ThePersonKeepsClearOfTheLeadingElephantAllTheWalk) {
    const char* calls[] = {nullptr, "Canvas/ElephantCanvas/FrequencyPanel/HighFreqButton",
                           "Canvas/ElephantCanvas/FrequencyPanel/LowFreqButton"};
    OpenElephants();
    auto* e = ElephantActivity::instance.get();
    ASSERT_NE(e, nullptr);
    for (const char* call : calls) {
        SCOPED_TRACE(call ? call : "no call");
        ClickUI("Canvas/ElephantCanvas/Reset_Panel/StartButton");
        float nearest = 1e9f;
        for (int k = 0; k < 64; ++k) {  // 16 s: at the fire, and turned away after a low call
            Run(0.25f);
            if (k == 12 && call) ClickUI(call);
            engine::Vector3 apart = e->Human->transform()->position() - e->Elephant->transform()->position();
            apart.y = 0;
            nearest = std::min(nearest, apart.magnitude());
        }
        // The leader's body is 1.7 m wide and its head and trunk reach well ahead of its middle.
        EXPECT_GT(nearest, 2.f);
        ClickUI("Canvas/ElephantCanvas/Reset_Panel/ResetWalk");
    }
}

TEST_F(SoundLab, AResetStopsTheCallAndCancelsAPendingTurn) {
    OpenElephants();
    auto* e = ElephantActivity::instance.get();
    const engine::Vector3 home = e->Elephant->transform()->position();
    ClickUI("Canvas/ElephantCanvas/Reset_Panel/StartButton");
    Run(2);
    ClickUI("Canvas/ElephantCanvas/FrequencyPanel/HighFreqButton");
    ClickUI("Canvas/ElephantCanvas/FrequencyPanel/LowFreqButton");
    ClickUI("Canvas/ElephantCanvas/Reset_Panel/ResetWalk");
    EXPECT_FALSE(e->Elephant2->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_NEAR(engine::Vector3::Distance(e->Elephant->transform()->position(), home), 0, 0.3f);
    EXPECT_TRUE(Active("Canvas/ElephantCanvas/Reset_Panel/StartButton"));
    ClickUI("Canvas/ElephantCanvas/Reset_Panel/StartButton");
    Run(12);
    EXPECT_EQ(e->Elephant->Target.get(), e->TargetFire.get()) << "no turn without a new low call";
    // The visited calls are kept: the first call of the new run brings the conclusion back.
    ClickUI("Canvas/ElephantCanvas/FrequencyPanel/HighFreqButton");
    EXPECT_TRUE(Active("Canvas/ElephantCanvas/ConclusionButton"));
}

TEST_F(SoundLab, EnteringAgainGlidesNowhereWhenTheRigIsHomeAndFreesTheRig) {
    OpenElephants();
    ClickUI("Canvas/ElephantCanvas/ElephantParkTab");
    Run(0.3f);
    ClickUI("Canvas/ParkUI/ParkElephantTab");
    Run(0.3f);
    auto* rig = SceneRig();
    const engine::Vector3 p = rig->transform()->position();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    EXPECT_NEAR(p.y, 1.1f, 1e-3f);
    EXPECT_FALSE(ElephantActivity::instance->PlayCameraTransform) << "the glide of no length has arrived";
    EXPECT_TRUE(rig->active);
}

TEST_F(SoundLab, WalkersKeepTheirClearanceOverTheRollingGround) {
    OpenElephants();
    auto* e = ElephantActivity::instance.get();
    ClickUI("Canvas/ElephantCanvas/Reset_Panel/StartButton");
    for (int k = 0; k < 6; ++k) {
        Run(1.5f);
        for (Movement* w : {e->Elephant.get(), e->Elephant2.get(), e->Human.get()}) {
            float d = 0;
            engine::Vector3 at;
            ASSERT_TRUE(GroundBelow(w->obj->transform()->position(), d, at)) << w->gameObject()->name;
            EXPECT_NEAR(d, w->startYoffset, 0.05f) << w->gameObject()->name << " at step " << k;
        }
    }
}

TEST_F(SoundLab, AWalkerWithNoGroundUnderItOrNoSlopeStaysAsItIs) {
    OpenElephants();
    float d = 0;
    engine::Vector3 at;
    EXPECT_FALSE(GroundBelow({500, 5, 500}, d, at)) << "off the field there is nothing within reach";
    ASSERT_TRUE(GroundBelow({0, 5, 10}, d, at));
    EXPECT_GT(d, 4);
    struct Row {
        engine::Vector3 body, front, back;
        bool moves;
        float pitch;
    };
    // Off the field nothing moves; a back feeler straight under the body gives no slope, so the
    // body stays level instead of dividing by a zero length.
    for (const Row& r : std::vector<Row>{{{500, 2, 500}, {500, 2, 501}, {500, 2, 499}, false, 0},
                                         {{0, 2, 10}, {0, 2, 11}, {0, 1.5f, 10}, true, 0}}) {
        auto* body = GameObject::Create("Body")->transform();
        auto* front = GameObject::Create("Front")->transform();
        auto* back = GameObject::Create("Back")->transform();
        body->SetPosition(r.body);
        front->SetPosition(r.front);
        back->SetPosition(r.back);
        const float clearance[3] = {1, 1, 1};
        FollowGround(body, front, back, clearance, 0, true, 0, 0);
        EXPECT_EQ(body->position().y != r.body.y, r.moves) << r.body.x;
        EXPECT_FALSE(std::isnan(body->eulerAngles().x));
        EXPECT_NEAR(body->eulerAngles().x, r.pitch, 1e-3f) << r.body.x;
        if (r.moves) {
            ASSERT_TRUE(GroundBelow(body->position(), d, at));
            EXPECT_NEAR(d, 1, 1e-3f) << "the body settles at its clearance";
        }
    }
}

// ---- the concept video ----------------------------------------------------------------------------

TEST_F(SoundLab, TheVideoPlaysByItselfAndItsButtonsToggleIt) {
    auto* v = VideoPlane::instance.get();
    ASSERT_NE(v, nullptr);
    auto* player = v->videoPlayer.get();
    ASSERT_TRUE(player->isPlaying()) << "the concept video starts by itself";
    ClickUI("Canvas/ConceptUI/PauseButton");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(Active("Canvas/ConceptUI/PlayButton"));
    ClickUI("Canvas/ConceptUI/PlayButton");
    EXPECT_TRUE(player->isPlaying());
    v->OnUIUpdate("instruction_start");
    EXPECT_FALSE(player->isPlaying()) << "the command toggles like the pause button";
    v->OnUIUpdate("instruction_start");
    EXPECT_TRUE(player->isPlaying());
    // At its end the pause button is dead until restart; play still works.
    v->EndReached();
    EXPECT_FALSE(v->PauseButton->interactable);
    ClickUI("Canvas/ConceptUI/RestartButton");
    EXPECT_TRUE(v->PauseButton->interactable);
    EXPECT_TRUE(player->isPlaying());
    // Coming back to the concept plays it again from the start.
    OpenPlayground();
    ClickUI("Canvas/ActivityBar/ConceptButton");
    Run(1.5f);
    EXPECT_TRUE(player->isPlaying());
}

TEST(SoundVideo, OnlyAPlainFileNameInTheVideosFolderIsOpened) {
    for (const char* bad : {"", "..", "../SoundConcept.mp4", "sub/SoundConcept.mp4", "/etc/passwd"})
        EXPECT_EQ(VideoPlane::PathOf(bad), "") << bad;
    EXPECT_NE(VideoPlane::PathOf("SoundConcept.mp4"), "");
}

TEST_F(SoundLab, ARefusedVideoNameSaysSoOnTheScreen) {
    auto* v = VideoPlane::instance.get();
    v->PlayVideoFile("../../secret.mp4");
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/ConceptUI/VideoScreen/VideoNotice").find("cannot be shown"),
              std::string::npos);
    v->PlayVideoFile("NotMade.mp4");
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/ConceptUI/VideoScreen/VideoNotice").find("not on this device"),
              std::string::npos);
}

// The concept video starts under the game plan and, left there, runs out before the student sees
// it: the plan's Start plays it from its start. A video the student paused under the plan stays
// paused, and one the student left for another activity stays left.
TEST(SoundOpening, ThePlansStartGivesTheConceptVideoFromItsStart) {
    engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
    struct Unset {
        ~Unset() { engine::Resources::SetFolder(""); }
    } unset;
    struct Cases {
        const char* what;
        const char* pressed;  // under the plan, or none
        bool playing;
    } cases[] = {
        {"left to run out", nullptr, true},
        {"paused under the plan", "Canvas/ConceptUI/PauseButton", false},
        {"the forks chosen under the plan", "Canvas/ActivityBar/PlaygroundButton", false},
    };
    for (const Cases& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(1.5f);
        ASSERT_TRUE(Shown("ContextualHelp/GamePlan/GamePlanBox"));
        engine::VideoPlayer* player = VideoPlane::instance->videoPlayer.get();
        ASSERT_TRUE(player->isPlaying()) << "the concept opens on its video";
        if (c.pressed) engine::testkit::Click(world, c.pressed);
        world.RunFor(30);  // longer than the video
        if (!c.pressed) ASSERT_FALSE(player->isPlaying()) << "the video ran out under the plan";
        engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(1);
        EXPECT_EQ(player->isPlaying(), c.playing);
        if (c.playing) EXPECT_LT(player->time(), 2) << "from its start";
    }
}

// On a phone the concept video comes after sign-in and may still be on its way when the lab opens:
// the screen says so, and the video starts once its file has come, the student still on the screen.
struct SoundLabOnAPhone : SoundLab {
    engine::RuntimePlatform was = engine::Application::platform();
    void SetUp() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        SoundLab::SetUp();
    }
    void TearDown() override {
        SoundLab::TearDown();
        engine::Application::SetPlatform(was);
    }
};

TEST_F(SoundLabOnAPhone, AVideoStillOnItsWayPlaysWhenItHasCome) {
    const std::string notice = "Canvas/ConceptUI/VideoScreen/VideoNotice";
    const std::filesystem::path arrived =
        std::filesystem::path(engine::AppFolders::PersistentDataPath()) / "SoundConcept.mp4";
    ASSERT_FALSE(std::filesystem::exists(arrived));
    auto* player = VideoPlane::instance->videoPlayer.get();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ShownTextOf(notice),
              "The video SoundConcept.mp4 is on its way to this device; it plays when it has come.");

    // The catalogue's download brings it while the concept is open.
    std::filesystem::copy_file(std::string(QUILLET_CONTENT_DIR) + "/resources/SoundConcept.mp4", arrived);
    Run(1.5f);
    EXPECT_TRUE(player->isPlaying()) << "the video did not start once it had come";
    EXPECT_FALSE(Shown(notice)) << "the notice is gone";
    EXPECT_TRUE(Active("Canvas/ConceptUI/PauseButton"));
}

// ---- the instruction mode -------------------------------------------------------------------------

TEST_F(SoundLab, TheInstructionModeOpensOnTheConceptAndWalksItsCards) {
    OpenPark();
    ClickUI("Canvas/InstructionsButton");
    Run(0.5f);
    EXPECT_EQ(MainController::instance->sceneIndex, kConcept) << "opened from the park, it goes to the concept";
    auto* mode = SceneInstructionMode();
    EXPECT_TRUE(mode->InstructionModeON);
    EXPECT_FALSE(SceneRig()->active);
    EXPECT_EQ(Any("PostFX")->GetComponent<engine::PostProcessVolume>()->activeProfile()->name, "Instruction");
    Run(1.5f);
    EXPECT_FALSE(VideoPlane::instance->videoPlayer->isPlaying()) << "paused while the mode is on";
    // The backdrop dims the bench and leaves it in sight, and the lab's buttons stand over the dim at
    // full strength: the cards speak of them (it hid it all, then dimmed them past reading).
    EXPECT_TRUE(Shown("InstructionDimCanvas/InstructionDim"));
    const float dim = Any("InstructionDimCanvas/InstructionDim")->GetComponent<engine::Image>()->color.a;
    EXPECT_GT(dim, 0.3f);
    EXPECT_LT(dim, 0.8f) << "the lab the cards speak of is hidden";
    EXPECT_LT(Any("InstructionDimCanvas")->GetComponent<engine::Canvas>()->sortingOrder,
              Any("Canvas")->GetComponent<engine::Canvas>()->sortingOrder)
        << "the dim is drawn over the lab's buttons";
    EXPECT_EQ(Any("InstructionCanvas/InstructionBG")->GetComponent<engine::Image>()->color.a, 0.f)
        << "the clear sheet over the buttons dims them";
    EXPECT_FALSE(Shown("InstructionCanvas/InstructionPanel/DoneText"));
    ClickUI("InstructionCanvas/InstructionPanel/Objectives/ObjectivesNext");
    for (size_t k = 0; k < mode->instructions.size(); ++k) {
        EXPECT_TRUE(mode->instructions[k]->activeSelf()) << k;
        ClickUI("InstructionCanvas/InstructionPanel/InstrctionMode/PanelNext");
    }
    // The scene cards: clicks on the lab's screen are off until the mode closes.
    EXPECT_TRUE(Active("SceneCardCanvas"));
    EXPECT_FALSE(Any("Canvas")->GetComponent<engine::GraphicRaycaster>()->enabled());
    // Their Next stands in the card's panel, where the panel's own Next stood (under it, it covered
    // the video's Restart).
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect next = on_screen::Laid("SceneCardCanvas/SceneCardNext"),
                               panel = on_screen::Laid("InstructionCanvas/InstructionPanel");
            EXPECT_TRUE(panel.Contains({next.x, next.y}) &&
                        panel.Contains({next.x + next.width - 1, next.y + next.height - 1}))
                << "the scene cards' Next stands off their panel";
            for (const char* control : {"Canvas/ConceptUI/PauseButton", "Canvas/ConceptUI/RestartButton"})
                EXPECT_FALSE(next.Overlaps(on_screen::Laid(control))) << "the scene cards' Next over " << control;
        },
        [this] { Run(0.2f); });
    for (size_t k = 0; k < mode->instructions.size(); ++k) ClickUI("SceneCardCanvas/SceneCardNext");
    EXPECT_FALSE(Active("SceneCardCanvas"));
    // The cards through, the panel says what is left to do (it stood empty but for its Close).
    EXPECT_NE(ShownTextOf("InstructionCanvas/InstructionPanel/DoneText").find("Close"), std::string::npos);
    EXPECT_FALSE(Any("Canvas")->GetComponent<engine::GraphicRaycaster>()->enabled());
    ClickUI("InstructionCanvas/InstructionPanel/CloseInstructions");
    EXPECT_FALSE(mode->InstructionModeON);
    EXPECT_TRUE(Any("Canvas")->GetComponent<engine::GraphicRaycaster>()->enabled());
    EXPECT_TRUE(SceneRig()->active);
    EXPECT_FALSE(Shown("InstructionDimCanvas/InstructionDim")) << "the bench stays dimmed after Close";
    EXPECT_EQ(Any("PostFX")->GetComponent<engine::PostProcessVolume>()->activeProfile()->name, "Default");
}

TEST_F(SoundLab, ThePostLookWordIsReadWithoutCase) {
    auto* fx = Any("PostFX")->GetComponent<PostFX>();
    auto* volume = Any("PostFX")->GetComponent<engine::PostProcessVolume>();
    struct Row {
        const char* word;
        const char* look;
    };
    for (const Row& r : std::vector<Row>{{"INSTRUCTION", "Instruction"}, {"instruction", "Instruction"},
                                         {"default", "Default"}, {"Instructions", "Default"}, {"", "Default"}}) {
        fx->ChangePostFXto(r.word);
        EXPECT_EQ(volume->activeProfile()->name, r.look) << r.word;
    }
}

}  // namespace
