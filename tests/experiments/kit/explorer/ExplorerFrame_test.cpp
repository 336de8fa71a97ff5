// The reproduction explorers' frame and video panels, bound the way the three modules bind them
// (the organs, plants and modes profiles), on a small bench headless at a fixed step: the tabs open
// their topic through the activity switcher, the back control hides on the browser build, the
// stage slider shows one stage at a time and its buttons stop at the last stage, the video panels
// start over when shown again, stop and stop looping when hidden, keep their own finished flag,
// pause and resume, and the scene freezes with its video.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/AppFolders.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/explorer/ExplorerFrame.h"
#include "experiments/kit/explorer/MoviePanel.h"
#include "experiments/kit/explorer/SceneFreeze.h"
#include "experiments/kit/explorer/UrlVideoPanel.h"

namespace OrgansRef {
// The same text is the first half of the type names in the scenes below, as in
// 'OrgansRef.TopicActivity', and the key that MoviePanel::Published is asked with.
inline constexpr char kModule[] = "OrgansRef";
// Handed to kit::Module as a function, not called here. Lab carries the module's name and this
// profile together to the classes built on it.
inline kit::ExplorerProfile Settings() { return kit::ExplorerProfile::Organs(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Explorer = kit::ExplorerFrame<Lab>;
// Thin is given the class itself, the kit class that does the work and the name that scenes use
// for it. What is left to write here is the choice of profile.
class videoScript : public Lab::Thin<videoScript, kit::MoviePanel, "videoScript"> {
  public:
    // Set in the constructor, so the profile is in place before any of the panel's other methods
    // can run.
    videoScript() { movie = kit::MoviePanelProfile::Organs(); }
};
// On the "Knight" object this opens TheKnight.mp4 from the shipped media and leaves it standing.
// The modes module's VideoScript below has the same base, but another profile makes its clip play.
class PlayVideo : public Lab::Thin<PlayVideo, kit::UrlVideoPanel, "PlayVideo"> {
  public:
    PlayVideo() { url = kit::UrlPanelProfile::Organs(); }
};
// Adds nothing of its own: ScenePause and ScenePlay, which the freeze test calls, come from
// kit::SceneFreeze.
class VideoPlayerInitControl : public Lab::Thin<VideoPlayerInitControl, kit::SceneFreeze, "VideoPlayerInitControl"> {};
}  // namespace OrgansRef

namespace PlantsRef {
inline constexpr char kModule[] = "PlantsRef";
// This profile is what sets the plants slider's return to its first stage apart from the organs
// bench, since both use the same kit::ExplorerFrame.
inline kit::ExplorerProfile Settings() { return kit::ExplorerProfile::Plants(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Explorer = kit::ExplorerFrame<Lab>;
}  // namespace PlantsRef

namespace ModesRef {
inline constexpr char kModule[] = "ModesRef";
inline kit::ExplorerProfile Settings() { return kit::ExplorerProfile::Modes(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Explorer = kit::ExplorerFrame<Lab>;
// A panel whose video part ends by opening its activity's next screen.
class videoScript2 : public Lab::Thin<videoScript2, kit::MoviePanel, "videoScript2"> {
  public:
    // Filled from the scene's 'nextScreen' reference under the name registered below. The bench
    // sets it on Pollination and leaves it out on Fertilisation.
    engine::Ref<engine::GameObject> nextScreen;
    videoScript2() { movie = kit::MoviePanelProfile::Modes(true); }

  protected:
    // The hook that the base panel calls at the end of its video part. With the 2 s clip on
    // Pollination this is what brings NextScreen into sight.
    void VideoPartOver() override { kit::Show(nextScreen, true); }
};
class VideoScript : public Lab::Thin<VideoScript, kit::UrlVideoPanel, "VideoScript"> {
  public:
    // With this profile the folder depends on the platform: on Android the clip is opened from the
    // persistent data folder, on the Linux player from the shipped media.
    VideoScript() { url = kit::UrlPanelProfile::Modes(); }
};
}  // namespace ModesRef

// Scenes name their components by text, so each module class named in the benches has to be
// registered before a scene that uses it is loaded. Explorer::Register() covers the frame's own
// classes, such as SliderScript and UIManager.
QUILLET_REGISTER(ExplorerRefModules) {
    OrgansRef::Explorer::Register();
    // These three declare no scene field of their own, so one call can take them together.
    kit::RegisterThin<OrgansRef::Lab, OrgansRef::videoScript, OrgansRef::PlayVideo, OrgansRef::VideoPlayerInitControl>();
    PlantsRef::Explorer::Register();
    ModesRef::Explorer::Register();
    // Registered apart from the thin classes because it has a field of its own. The text
    // "nextScreen" must match the key in the scene, or the reference would not reach the member.
    kit::ClassOf<ModesRef::Lab, ModesRef::videoScript2>().Field("nextScreen", &ModesRef::videoScript2::nextScreen);
    kit::RegisterThin<ModesRef::Lab, ModesRef::VideoScript>();
}

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;

// Sets the platform for the length of a scope. The destructor puts the old one back even when a
// failed ASSERT leaves the test early, so the next test does not inherit it.
struct PlatformAs {
    // A member's initialiser runs before the constructor's body, so this reads the platform as it
    // was before SetPlatform changes it.
    engine::RuntimePlatform was = engine::Application::platform();
    explicit PlatformAs(engine::RuntimePlatform p) { engine::Application::SetPlatform(p); }
    ~PlatformAs() { engine::Application::SetPlatform(was); }
};

// The organs bench: two topics under the switcher and three tab buttons (two named "Male"), the
// back control, two stage sliders (the first running to 6), their step buttons, two video panels
// (the second created last, so the published one) and the scene freeze.
const char* kOrgans = R"({'objects':[
  {'name':'EventManager','components':[{'type':'EventManager'}]},
  {'name':'Topics','components':[{'type':'Controller'}],'children':[
    {'name':'Male','components':[{'type':'OrgansRef.TopicActivity'}]},
    {'name':'Female','active':false,'components':[{'type':'OrgansRef.TopicActivity'}]}]},
  {'name':'Bar','children':[
    {'id':6,'name':'Male','components':[{'type':'Button'}]},
    {'id':7,'name':'Female','components':[{'type':'Button'}]}]},
  {'name':'Bar2','children':[{'id':9,'name':'Male','components':[{'type':'Button'}]}]},
  {'id':11,'name':'Back','components':[{'type':'Button'}]},
  {'name':'Relay','components':[{'type':'OrgansRef.UIManager','backButton':{'ref':11},
     'tabularButtons':[{'ref':6,'component':'Button'},{'ref':7,'component':'Button'},{'ref':9,'component':'Button'}]}]},
  {'id':12,'name':'Stage','components':[{'type':'Slider','minValue':0,'maxValue':6}]},
  {'id':13,'name':'Stage2','components':[{'type':'Slider','minValue':0,'maxValue':4}]},
  {'name':'Panels','children':[{'id':20,'name':'P0'},{'id':21,'name':'P1','active':false},
     {'id':22,'name':'P2','active':false},{'id':23,'name':'P3','active':false},
     {'id':24,'name':'P4','active':false},{'id':25,'name':'P5','active':false}]},
  {'name':'Texts','children':[{'id':30,'name':'D0'},{'id':31,'name':'D1','active':false},
     {'id':32,'name':'D2','active':false}]},
  {'name':'Second','children':[{'id':40,'name':'Q0'},{'id':41,'name':'Q1','active':false}]},
  {'id':50,'name':'Slides','components':[{'type':'OrgansRef.SliderScript',
     'mainSlider1':{'ref':12,'component':'Slider'},'mainSlider2':{'ref':13,'component':'Slider'},
     'panels1':[{'ref':20},{'ref':21},{'ref':22},{'ref':23},{'ref':24},{'ref':25}],
     'discriptions1':[{'ref':30},{'ref':31},{'ref':32}],
     'panels2':[{'ref':40},{'ref':41}],'discriptions2':[]}]},
  {'name':'Up','components':[{'type':'Button','onClick':[
     {'target':{'ref':50,'component':'OrgansRef.SliderScript'},'method':'valueIncreace1'}]}]},
  {'name':'Down','components':[{'type':'Button','onClick':[
     {'target':{'ref':50,'component':'OrgansRef.SliderScript'},'method':'valueDecreace1'}]}]},
  {'name':'Up2','components':[{'type':'Button','onClick':[
     {'target':{'ref':50,'component':'OrgansRef.SliderScript'},'method':'valueIncreace2'}]}]},
  {'name':'Film','components':[{'type':'VideoPlayer','source':'Url','playOnAwake':false},
     {'type':'OrgansRef.videoScript','videoName':'Clip','videoImage':{'ref':61},'playPause':{'ref':62}}],
   'children':[{'id':61,'name':'Picture'},{'id':62,'name':'PlayPause','active':false}]},
  {'name':'Film2','components':[{'type':'VideoPlayer','source':'Url','playOnAwake':false},
     {'type':'OrgansRef.videoScript','videoName':'Long','videoImage':{'ref':71}}],
   'children':[{'id':71,'name':'Picture'}]},
  {'name':'Freeze','components':[{'type':'OrgansRef.VideoPlayerInitControl'}]},
  {'name':'Knight','components':[{'type':'VideoPlayer','source':'Url','playOnAwake':false},{'type':'OrgansRef.PlayVideo'}]}]})";

// A plants bench: one stage slider whose panel is hidden and shown again.
const char* kPlants = R"({'objects':[
  {'id':1,'name':'Stage','components':[{'type':'Slider','minValue':0,'maxValue':4}]},
  {'name':'Panels','children':[{'id':2,'name':'P0'},{'id':3,'name':'P1','active':false}]},
  {'name':'Slides','components':[{'type':'PlantsRef.SliderScript','mainSlider1':{'ref':1,'component':'Slider'},
     'panels1':[{'ref':2},{'ref':3}],'discriptions1':[]}]}]})";

// A modes bench: the relay's two video panels (one hidden), the pollination panel ending its video
// part on its next screen, and a panel on the address player.
const char* kModes = R"({'objects':[
  {'id':1,'name':'Pollination','components':[{'type':'VideoPlayer','source':'Url','playOnAwake':false},
     {'type':'ModesRef.videoScript2','videoName':'Clip','videoImage':{'ref':2},'nextScreen':{'ref':3},
      'pauseBtn':{'ref':4},'playBtn':{'ref':5}}],
   'children':[{'id':2,'name':'Picture'}]},
  {'id':3,'name':'NextScreen','active':false},
  {'id':4,'name':'Pause'},{'id':5,'name':'Play'},
  {'id':6,'name':'Fertilisation','active':false,'components':[{'type':'VideoPlayer','source':'Url','playOnAwake':false},
     {'type':'ModesRef.videoScript2','videoName':'Long','videoImage':{'ref':7}}],
   'children':[{'id':7,'name':'Picture'}]},
  {'name':'Relay','components':[{'type':'ModesRef.UIManager','tabularButtons':[],
     'videoScript2':{'ref':1,'component':'ModesRef.videoScript2'},
     'videoScript3':{'ref':6,'component':'ModesRef.videoScript2'}}]},
  {'name':'Planaria','components':[{'type':'VideoPlayer','source':'Url','playOnAwake':false},
     {'type':'ModesRef.VideoScript','videoName':'Clip'}]}]})";

// The test framework builds a new fixture for each test, so worlds and media folders are not
// shared. The time scale and the resources folder are static, though, and have to be set and put
// back by hand.
struct ExplorerKit : ::testing::Test {
    // Declared before the world, so it is built first and destroyed last: the folder object
    // outlives the scene whose players have its files open.
    engine::testkit::TempFolder media;
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        // Two clips that this device plays by their description: 2 s and 20 s at 10 frames a second.
        for (auto [name, seconds] : {std::pair{"Clip", 2}, {"Long", 20}, {"TheKnight", 5}}) {
            // The stream is a temporary, closed at the end of the statement, so the file is
            // complete on disk before any scene is loaded. TheKnight, 5 s long, is for the organs
            // address panel.
            std::ofstream(media.path() / (std::string(name) + ".mp4")) << "not a real film";
            // The description's name is the whole file name with .json added, as in Clip.mp4.json.
            // For Clip it gives a length of 2 at 10 frames a second, so 20 frames.
            std::ofstream(media.path() / (std::string(name) + ".mp4.json"))
                << "{\"length\": " << seconds << ", \"frameRate\": 10}";
        }
        engine::Resources::SetFolder(media.path().string());
    }
    // Runs before the fixture's members are destroyed, so the shared folder setting no longer
    // names the temporary folder when that goes. The pace is reset here too, because the freeze
    // test may stop at a failure with it at 3 or 0.
    void TearDown() override {
        engine::Resources::SetFolder("");
        engine::Time::timeScale = 1;
    }
    // A failed load is recorded as a fatal failure, but the ASSERT returns from this helper and
    // not from the test that called it.
    void Load(const char* scene) {
        auto r = world.LoadSceneText(scene, "Bench");
        ASSERT_TRUE(r.ok) << r.error;
        // Gives the panels their first frames, in which they open and start their clips. The
        // tests' timings therefore begin about 0.2 s into a clip, not at 0.
        world.RunFor(0.2f);
    }
    static void Press(const std::string& path) { engine::testkit::Press(path); }
    // The path must name an object in the loaded scene, since the result of the lookup is used
    // without a check.
    static engine::Slider* SliderAt(const std::string& path) { return Any(path)->GetComponent<engine::Slider>(); }
    // Takes a path or, when no object stands at that path, a plain name. The result is null when
    // there is no such object or it has no player.
    static engine::VideoPlayer* PlayerAt(const std::string& path) {
        GameObject* go = Any(path) ? Any(path) : engine::testkit::AnyNamed(path);
        return go ? go->GetComponent<engine::VideoPlayer>() : nullptr;
    }
};

// The rows run on one scene, each starting from the topic the last one left. Male is open at load,
// so the first press has to change something, and the third row goes back to Female so that
// Bar2/Male has a change to show as well.
TEST_F(ExplorerKit, EachTabButtonOpensTheTopicOfItsName) {
    Load(kOrgans);
    struct Case {
        const char* button;
        bool male, female;
    } cases[] = {{"Bar/Female", false, true}, {"Bar/Male", true, false}, {"Bar/Female", false, true},
                 {"Bar2/Male", true, false}};  // a second button of the same name opens the same topic
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Press(c.button);
        world.Step();
        EXPECT_EQ(engine::testkit::Shown("Topics/Male"), c.male);
        EXPECT_EQ(engine::testkit::Shown("Topics/Female"), c.female);
    }
}

TEST_F(ExplorerKit, ATabWithoutTheSceneBusSaysSoAndOpensNothing) {
    std::string bench = kOrgans;
    // Must match the first entry of kOrgans to the letter, with its trailing comma. If it did not,
    // find would return npos and erase would throw std::out_of_range.
    const std::string bus = "{'name':'EventManager','components':[{'type':'EventManager'}]},";
    bench.erase(bench.find(bus), bus.size());
    Load(bench.c_str());
    // Cleared after the load, so the message looked for below can come only from the press or the
    // step after it.
    world.log().Clear();
    Press("Bar/Female");
    world.Step();
    EXPECT_TRUE(world.log().Contains("There needs to be one active EventManager script on a gameobject in your scene."));
    EXPECT_TRUE(engine::testkit::Shown("Topics/Male"));
    EXPECT_FALSE(engine::testkit::Shown("Topics/Female"));
}

TEST_F(ExplorerKit, TheBackControlHidesOnTheBrowserBuildOnly) {
    struct Case {
        engine::RuntimePlatform platform;
        bool shown;
    } cases[] = {{engine::RuntimePlatform::WebGLPlayer, false},
                 {engine::RuntimePlatform::Android, true},
                 {engine::RuntimePlatform::LinuxPlayer, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::RuntimePlatformName(c.platform));
        // Set before the load, so the scene starts on this platform. It goes out of scope at the
        // end of each round, so the next round again saves the platform the test began with.
        PlatformAs as(c.platform);
        Load(kOrgans);
        EXPECT_EQ(engine::testkit::Shown("Back"), c.shown);
    }
}

// The rows are one continuous run: each starts from the value the row before it left, so their
// order matters. The stage is the whole part of the slider's value: 2.7 shows P2, not P3, and a
// step up to 3.7 shows P3.
TEST_F(ExplorerKit, TheStageSliderShowsOneStageAndItsButtonsStopAtTheEnds) {
    Load(kOrgans);
    // Nothing is forced at load: the scene's own first stage stands.
    EXPECT_TRUE(engine::testkit::Shown("Panels/P0"));
    struct Case {
        const char* what;
        // -1 can stand for no drag because this slider starts at 0. A drag to 0 is a real one, and
        // the loop's test for >= 0 lets it through.
        float drag;           // a drag of the handle to this value (-1: none)
        const char* press;    // then this button ("": none)
        // The steps add or take 1 and keep the fraction, as in 2.7 to 3.7. The slider itself runs
        // to 6, so a drag reaches 5, but a step up from 4 or from 5 changes nothing.
        float value;          // the slider's value after
        const char* panel;    // the stage object shown ("": none)
        // The bench has three descriptions for six stages, so from stage 3 on none is expected to
        // show.
        const char* text;     // the description shown ("": none)
    } cases[] = {
        {"a drag to 2.7 shows stage 2", 2.7f, "", 2.7f, "P2", "D2"},
        {"the step up from 2.7", -1, "Up", 3.7f, "P3", ""},
        {"a drag beyond the step buttons' last stage", 5, "", 5, "P5", ""},
        {"the step up at 5 does nothing", -1, "Up", 5, "P5", ""},
        {"a drag to 4", 4, "", 4, "P4", ""},
        {"the step up at 4 does nothing", -1, "Up", 4, "P4", ""},
        {"the step down", -1, "Down", 3, "P3", ""},
        {"a drag to 0", 0, "", 0, "P0", "D0"},
        {"the step down at 0 does nothing", -1, "Down", 0, "P0", "D0"},
        {"a drag to 1", 1, "", 1, "P1", "D1"},
    };
    const char* panels[] = {"P0", "P1", "P2", "P3", "P4", "P5"};
    const char* texts[] = {"D0", "D1", "D2"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.drag >= 0) engine::testkit::SetSlider("Stage", c.drag);
        if (*c.press) Press(c.press);
        world.Step();
        EXPECT_FLOAT_EQ(SliderAt("Stage")->value(), c.value);
        // Checks all six panels, not just the expected one, so a stage left showing beside the new
        // one fails the row.
        for (const char* p : panels)
            EXPECT_EQ(engine::testkit::Shown(std::string("Panels/") + p), std::string(p) == c.panel) << p;
        // With "" in the row no name matches, so all three descriptions must be hidden.
        for (const char* t : texts)
            EXPECT_EQ(engine::testkit::Shown(std::string("Texts/") + t), std::string(t) == c.text) << t;
    }
    // The second set is its own: its step moves only its stage.
    Press("Up2");
    world.Step();
    // Stage2 starts at its least value, 0, so one step up leads to Q1. The first set still stands
    // at 1 from the last row, which is why P1 is expected to remain.
    EXPECT_TRUE(engine::testkit::Shown("Second/Q1"));
    EXPECT_FALSE(engine::testkit::Shown("Second/Q0"));
    EXPECT_TRUE(engine::testkit::Shown("Panels/P1"));
    // DisableModels hides the first set's stage objects and leaves its descriptions.
    Any("Slides")->GetComponent<OrgansRef::Explorer::SliderScript>()->DisableModels();
    EXPECT_FALSE(engine::testkit::Shown("Panels/P1"));
    EXPECT_TRUE(engine::testkit::Shown("Texts/D1"));
}

// The object switched off and on holds the script, while the slider is on Stage and stays active.
// The value's return from 1 to 0 is therefore the script's doing, and the panels have to follow
// it.
TEST_F(ExplorerKit, ThePlantsSliderOpensAgainOnItsFirstStage) {
    Load(kPlants);
    engine::testkit::SetSlider("Stage", 1);
    world.Step();
    EXPECT_TRUE(engine::testkit::Shown("Panels/P1"));
    GameObject* slides = Any("Slides");
    slides->SetActive(false);
    slides->SetActive(true);
    world.Step();
    EXPECT_FLOAT_EQ(SliderAt("Stage")->value(), 0);
    EXPECT_TRUE(engine::testkit::Shown("Panels/P0"));
    EXPECT_FALSE(engine::testkit::Shown("Panels/P1"));
}

TEST_F(ExplorerKit, APanelShownAgainStartsOverAndHiddenStopsAndStopsLooping) {
    Load(kOrgans);
    auto* film = PlayerAt("Film");
    ASSERT_TRUE(film->isPlaying()) << "the panel opens its clip on its first frame and it plays";
    // PlayPause is inactive in the bench, so seeing it here means the panel has switched it on.
    EXPECT_TRUE(engine::testkit::Shown("Film/PlayPause"));
    // Turned on by hand, so that finding it off after the panel is hidden shows a real change.
    film->isLooping = true;
    world.RunFor(1);
    // About 1.2 s into a 2 s clip: far enough from 0 for the restart below to be visible, and
    // short of the end.
    EXPECT_GT(film->time(), 0.5);
    GameObject* panel = Any("Film");
    panel->SetActive(false);
    world.Step();
    EXPECT_FALSE(film->isPlaying());
    EXPECT_FALSE(film->isLooping) << "a hidden panel's clip loops no more";
    EXPECT_FALSE(engine::testkit::Shown("Film/Picture"));
    panel->SetActive(true);
    world.Step();
    EXPECT_TRUE(film->isPlaying());
    // Without a restart the time would still be above 0.5, so a value under 0.2 after one step
    // tells a fresh start from a resumed clip.
    EXPECT_LT(film->time(), 0.2) << "shown again, the clip plays from its beginning";
    EXPECT_TRUE(engine::testkit::Shown("Film/Picture"));
}

// Uses two panels of the same class with clips of 2 s and 20 s, so a flag shared between them
// would show up as soon as the short one ends.
TEST_F(ExplorerKit, EachPanelsFinishedFlagFollowsItsOwnClip) {
    Load(kOrgans);
    auto* first = Any("Film")->GetComponent<OrgansRef::videoScript>();
    auto* second = Any("Film2")->GetComponent<OrgansRef::videoScript>();
    // Asked by module name. Film2 comes after Film in the scene, so it is the one that holds the
    // place.
    EXPECT_EQ(kit::MoviePanel::Published("OrgansRef"), second) << "the panel created last is the scene's";
    EXPECT_FALSE(first->isVideoFinish);
    world.RunFor(2.5f);  // the 2 s clip is over, the 20 s one is not
    EXPECT_TRUE(first->isVideoFinish);
    EXPECT_FALSE(second->isVideoFinish);
    // Hidden and shown again: the flag is down until the clip ends again.
    first->gameObject()->SetActive(false);
    world.Step();
    EXPECT_FALSE(first->isVideoFinish);
    first->gameObject()->SetActive(true);
    // One second into the restarted 2 s clip, so the flag has to be down still.
    world.RunFor(1);
    EXPECT_FALSE(first->isVideoFinish);
    // A clip that ends with its picture switched off leaves the flag down.
    Any("Film/Picture")->SetActive(false);
    // Brings the restarted clip to about 2.5 s, past its end at 2 s. The flag staying down is thus
    // due to the hidden picture and not to a clip still running.
    world.RunFor(1.5f);
    EXPECT_FALSE(first->isVideoFinish);
}

// Works on the 20 s clip, so that a player found standing is a paused one and not one that has
// reached its end.
TEST_F(ExplorerKit, PauseAndPlayPausesAndASecondPressResumes) {
    Load(kOrgans);
    auto* panel = Any("Film2")->GetComponent<OrgansRef::videoScript>();
    auto* film = PlayerAt("Film2");
    panel->PauseAndplay();
    world.RunFor(0.5f);
    EXPECT_FALSE(film->isPlaying());
    // Read while the clip is paused, as the mark that the time must pass once it runs again.
    double at = film->time();
    panel->PauseAndplay();
    world.RunFor(0.5f);
    EXPECT_TRUE(film->isPlaying());
    EXPECT_GT(film->time(), at);
}

TEST_F(ExplorerKit, TheSceneFreezesWithItsVideoAndPlaysOnAtNormalPace) {
    Load(kOrgans);
    auto* freeze = Any("Freeze")->GetComponent<OrgansRef::VideoPlayerInitControl>();
    auto* film = PlayerAt("Film2");
    // A pace other than 1, so the test can tell setting the pace to 1 from restoring the old one:
    // it goes 3, 0, 1 and not 3, 0, 3.
    engine::Time::timeScale = 3;
    freeze->ScenePause();
    // Checked before any step, so the pace has to change within the call itself. The clip is
    // looked at later, after the world has run.
    EXPECT_EQ(engine::Time::timeScale, 0);
    world.RunFor(0.5f);
    EXPECT_FALSE(film->isPlaying());
    freeze->ScenePlay();
    EXPECT_EQ(engine::Time::timeScale, 1) << "the play is at normal pace, whatever the pace before";
    world.Step();
    EXPECT_TRUE(film->isPlaying());
}

TEST_F(ExplorerKit, AMissingVideoIsSaidAndCountsAsOverSoNothingWaitsOnIt) {
    // Removed before the load, because the panel opens its clip on its first frames. Long.mp4.json
    // stays behind, so a description without its film still counts as a missing video.
    std::filesystem::remove(media.path() / "Long.mp4");
    Load(kOrgans);
    auto* second = Any("Film2")->GetComponent<OrgansRef::videoScript>();
    EXPECT_TRUE(world.log().Contains("no video file"));
    // Only about 0.2 s have passed and the clip would have lasted 20 s, so the flag cannot be up
    // because the clip played to its end.
    EXPECT_TRUE(second->isVideoFinish);
}

// Clip lies in both folders in each round, so finding the file proves nothing about where it came
// from. The player's own address is what tells the two folders apart.
TEST_F(ExplorerKit, TheAddressPanelsOpenTheirFileWhereTheirModuleKeepsIt) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* scene;
        const char* object;
        bool persistent;  // opened from the persistent data folder, else from the shipped media
        const char* file;
        // Looked at about 0.2 s after the load. The clips last 2 s and 5 s, so false means that
        // the clip was not started, not that it is over.
        bool playing;
    } cases[] = {
        {engine::RuntimePlatform::Android, kOrgans, "Knight", false, "TheKnight.mp4", false},
        {engine::RuntimePlatform::LinuxPlayer, kOrgans, "Knight", false, "TheKnight.mp4", false},
        {engine::RuntimePlatform::Android, kModes, "Planaria", true, "Clip.mp4", true},
        {engine::RuntimePlatform::LinuxPlayer, kModes, "Planaria", false, "Clip.mp4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " on " + engine::RuntimePlatformName(c.platform));
        PlatformAs as(c.platform);
        // The clip downloaded into the persistent data folder too.
        for (const char* f : {"Clip.mp4", "Clip.mp4.json"})
            std::filesystem::copy_file(media.path() / f, std::filesystem::path(engine::AppFolders::PersistentDataPath()) / f,
                                       std::filesystem::copy_options::overwrite_existing);
        Load(c.scene);
        auto* player = PlayerAt(c.object);
        std::filesystem::path folder =
            c.persistent ? engine::AppFolders::PersistentDataPath() : engine::Resources::Folder();
        // Compared as paths and not as text, so a doubled separator between folder and file makes
        // no difference.
        EXPECT_EQ(std::filesystem::path(player->url()), folder / c.file);
        EXPECT_EQ(player->isPlaying(), c.playing);
    }
}

// Fertilisation is inactive from the start. The relay holds references to both panels, so it has
// to look at whether each one is showing before it passes a call on.
TEST_F(ExplorerKit, TheModesRelayPlaysAndPausesOnlyThePanelsShowing) {
    Load(kModes);
    auto* relay = Any("Relay")->GetComponent<ModesRef::Explorer::UIManager>();
    auto* shown = PlayerAt("Pollination");
    auto* hidden = PlayerAt("Fertilisation");
    // PlayerAt gives null for an object or player it does not find, so both are checked before
    // they are used.
    ASSERT_TRUE(shown && hidden);
    relay->PauseVideo();
    world.Step();
    EXPECT_FALSE(shown->isPlaying());
    // Asks for isPaused and not isPlaying: a hidden panel's player is not playing anyway, so only
    // the paused state would show that the relay had touched it.
    EXPECT_FALSE(hidden->isPaused());
    relay->PlayVideo();
    world.Step();
    EXPECT_TRUE(shown->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());
}

TEST_F(ExplorerKit, TheEndOfAModesClipEndsItsVideoPart) {
    Load(kModes);
    EXPECT_FALSE(engine::testkit::Shown("NextScreen"));
    // With the 0.2 s of the load this is about 1.2 s into the 2 s clip. The next run takes it to
    // about 2.7 s, past the end.
    world.RunFor(1);
    EXPECT_FALSE(engine::testkit::Shown("NextScreen")) << "not before the clip ends";
    world.RunFor(1.5f);
    EXPECT_TRUE(engine::testkit::Shown("NextScreen"));
    // Pause and Play are active in the bench and named by the panel as its buttons, so the end of
    // the video part has to hide them as well as open the next screen.
    EXPECT_FALSE(engine::testkit::Shown("Pause"));
    EXPECT_FALSE(engine::testkit::Shown("Play"));
}

}  // namespace
